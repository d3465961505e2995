#include "componenthost.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {
// The background picture of the task view under a bar's frosted glass, as
// the container declares them; the picture hidden, as the glass alone shows it.
const QByteArray GlassOverPicture = R"(
Window {
    width: 300; height: 200; color: "white"; visible: true
    Image { id: picture; objectName: "picture"; anchors.fill: parent; visible: false; fillMode: Image.Tile }
    MapExtFrostedGlass {
        objectName: "glass"; width: 300; height: 100
        sourceItem: picture; sourceRect: Qt.rect(0, 0, width, height); radius: 20; blurVisible: true
    }
}
)";

const QRgb PictureColour = qRgb(200, 30, 30);

// Pixels far from white in the middle of the area.
bool showsColour(const QImage &window, const QRect &area)
{
    const QColor middle = window.pixelColor(area.center());
    return middle.red() > 150 && middle.green() < 100 && middle.blue() < 100;
}
} // namespace

// In a real X display, drawn by OpenGL as the program draws its blur: the
// frosted glass behind a bar over the task view's background picture.
class TestFrostedGlassDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Without a picture the glass draws nothing; a picture chosen later is
    // blurred behind the bar at once.
    void blursAPictureThatComesLater()
    {
        QTemporaryDir folder;
        QImage plain(40, 40, QImage::Format_RGB32);
        plain.fill(PictureColour);
        const QString path = folder.filePath(QStringLiteral("background.png"));
        QVERIFY(plain.save(path));

        ComponentHost host;
        QQuickWindow *window = host.load(GlassOverPicture);
        QVERIFY2(window, qPrintable(host.warnings.join(QLatin1Char('\n'))));
        const QRect glassArea(0, 0, 300, 100);
        const QRect belowGlass(0, 100, 300, 100);
        QVERIFY(!showsColour(window->grabWindow(), glassArea));

        host.item(QStringLiteral("picture"))->setProperty("source", QUrl::fromLocalFile(path));
        QTRY_VERIFY(showsColour(window->grabWindow(), glassArea));
        QVERIFY(!showsColour(window->grabWindow(), belowGlass));
    }
};

QUORVANE_TEST_MAIN(TestFrostedGlassDrawing)

#include "tst_frostedglassdrawing.moc"
