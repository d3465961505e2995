#include "overlayscene.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QtTest>

// In a real X display, on a fresh settings folder: the first-run overlay over
// the blurred task view, pictured into the build folder.
class TestFirstRunScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ContainerScene::prepareProcess();
        // The blur is a shader effect: draw with OpenGL (Mesa's software renderer under Xvfb).
        QQuickWindow::setSceneGraphBackend(QString());
    }

    void firstRunOverlayOverTheBlurredTaskView()
    {
        QVERIFY(!PreferenceStore::contains(QStringLiteral("firstRunDialog2Disabled")));
        MainWindowQMLIntegrated start;
        QVERIFY(start.isFirstRun());
        CallLog log;
        OverlayTaskController controller(&log);
        ContainerOptions options;
        options.windowSize = QSize(1100, 700);
        ContainerScene scene(options, &controller);
        QVERIFY(scene.root);
        QVERIFY(QTest::qWaitForWindowExposed(scene.window));
        QTest::qWait(300);
        scene.window->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/taskviewbeforefirstrun.png"));
        scene.call(scene.root, "showFirstRunOverlay");
        QQuickItem *overlay = scene.item("firstRunOverlay_");
        QVERIFY(overlay && overlay->isVisible());
        QVERIFY(overlay->property("wideLayoutMode").toBool());
        QTest::qWait(300);
        const QImage picture = scene.window->grabWindow();
        QVERIFY(!picture.isNull());
        const QString path = QStringLiteral(SCREENSHOT_DIR "/firstrunoverlay.png");
        QVERIFY(picture.save(path));
        // The shade darkens the task view: the picture is dark almost everywhere.
        const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        QVERIFY2(middle.lightness() < 110, qPrintable(middle.name()));
        // Beneath the shade the blurred task view still shows: the picture is not one flat colour.
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width() / 2; x += 7)
                colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        SceneWarnings::verifyNone();
    }
};

QUORVANE_TEST_MAIN(TestFirstRunScreenshot)
#include "tst_firstrunscreenshot.moc"
