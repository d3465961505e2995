/*
 * Paints a red triangle on a white window for two platform names at scales 1 to 3, then checks its
 * size and samples pixels of a grabbed picture. The data rows give the expected size and apex, and
 * the sample points are worked out from them plus the item's offset of 10.
 */
#include "componenthost.h"
#include "testenvironment.h"

namespace {
const QColor Shown("#ff0000");

// The limits leave room for smoothed edges: red over white passes once it covers a bit more than
// 41 percent of the pixel.
bool isShown(const QImage &image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    return pixel.red() > 200 && pixel.green() < 150 && pixel.blue() < 150;
}

// Red is not tested, as it is 255 in both white and the triangle's colour. A pixel with green
// between the two helpers' limits, say 180, counts as neither.
bool isBackground(const QImage &image, int x, int y)
{
    const QColor pixel = image.pixelColor(x, y);
    return pixel.green() > 200 && pixel.blue() > 200;
}
} // namespace

// The pointer triangle of the in-place pickers: its size on the desktop and
// on phones at each scale, and the upward point it paints.
class TestPickerTriangle : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndApex_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("apexX");
        QTest::newRow("windows 1") << "windows" << 1 << 14 << 7 << 7;
        QTest::newRow("windows 2") << "windows" << 2 << 28 << 14 << 14;
        QTest::newRow("windows 3") << "windows" << 3 << 42 << 21 << 21;
        QTest::newRow("android 1") << "android" << 1 << 20 << 10 << 10;
        QTest::newRow("android 2") << "android" << 2 << 40 << 20 << 20;
        QTest::newRow("android 3") << "android" << 3 << 60 << 30 << 30;
    }

    void sizeAndApex()
    {
        QFETCH(QString, platform);
        QFETCH(int, scale);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, apexX);
        ComponentHost host;
        host.globals.setPlatformName(platform);
        QVERIFY2(host.load("Window { width: 100; height: 60; color: \"white\"\n"
                           "PickerTriangle { objectName: \"triangle\"; x: 10; y: 10; pixelScaleFactor: "
                           + QByteArray::number(scale) + "; strokeColor: \"" + Shown.name().toLatin1()
                           + "\"; fillColor: strokeColor } }"),
                 qPrintable(host.warnings.join('\n')));
        QQuickItem *triangle = host.item(QStringLiteral("triangle"));
        QVERIFY(triangle);
        QCOMPARE(int(triangle->width()), width);
        QCOMPARE(int(triangle->height()), height);
        // Scale 3 expects the same suffix as scale 2.
        QCOMPARE(triangle->property("hidpi").toString(), scale >= 2 ? QStringLiteral("@2x") : QString());

        QMetaObject::invokeMethod(triangle, "requestPaint");
        QImage picture;
        // Painting may finish later than the request, so each try grabs a new picture, and the
        // last one serves the checks below. For "windows 1" the awaited pixel is 17, 15.
        QTRY_VERIFY((picture = host.grab(), isShown(picture, 10 + apexX, 10 + height - 2)));
        // Pointing up: the apex on the top centre, the base along the bottom.
        QVERIFY(!isBackground(picture, 10 + apexX, 10 + 1));
        QVERIFY(isBackground(picture, 10 + 1, 10 + 1));
        QVERIFY(isBackground(picture, 10 + width - 2, 10 + 1));
        QVERIFY(isShown(picture, 10 + 2, 10 + height - 1));
        QVERIFY(isShown(picture, 10 + width - 3, 10 + height - 1));
        // Nothing may spill below the base: with height 7 the item ends at 17 and this samples row
        // 19.
        QVERIFY(isBackground(picture, 10 + apexX, 10 + height + 2));
        QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join('\n')));
    }
};

QUORVANE_TEST_MAIN(TestPickerTriangle)

#include "tst_pickertriangle.moc"
