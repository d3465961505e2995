#include "aiactionmapwidget.h"
#include "pixelscale.h"
#include "taskviewscenemetrics.h"
#include "testenvironment.h"
#include "xagraphicslineitem.h"

#include <QGuiApplication>
#include <QSGGeometryNode>
#include <QScreen>
#include <QtTest>

// Runs once per screen density (QT_FONT_DPI set by CTest); the rows of other
// densities are skipped in each run.
class TestTaskViewMetrics : public QObject
{
    Q_OBJECT

private slots:
    void metricsFollowTheScreen_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("factor");
        QTest::newRow("144 dpi") << 144 << 1;
        // The thresholds are strict: 148 and 248 stay on the lower factor.
        QTest::newRow("148 dpi") << 148 << 1;
        QTest::newRow("192 dpi") << 192 << 2;
        QTest::newRow("248 dpi") << 248 << 2;
    }

    void metricsFollowTheScreen()
    {
        QFETCH(int, dpi);
        QFETCH(int, factor);
        if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()) != dpi)
            QSKIP("runs under another screen density");
        QCOMPARE(pixelScaleFactor(), double(factor));

        AIActionMapWidget controller;
        QCOMPARE(controller.nodeWidth(), 300 * factor);
        QCOMPARE(controller.nodeHeight(), 40 * factor);
        QCOMPARE(controller.nodeInset(), 4 * factor);
        QCOMPARE(controller.wbsIndentX(), 32 * factor);
        QCOMPARE(controller.wbsSpacingY(), 20 * factor);
        // The getters answer the metrics before pixel scaling, with the
        // small-screen indentation the constructor computes.
        QCOMPARE(controller.itemSpacingX(), 40);
        QCOMPARE(controller.itemSpacingY(), 20);
        QCOMPARE(controller.treeItemSpacingX(), 16);

        // The node style's inset ignores the pixel scale factor.
        controller.setScaleFactor(1.5, false);
        controller.setNodeStyle(0);
        QCOMPARE(controller.nodeInset(), 6);
        controller.setNodeStyle(1);
        QCOMPARE(controller.nodeInset(), 0);
        QCOMPARE(controller.nodeWidth(), 300 * int(factor * 1.5));

        // Lines are one scale factor wide.
        XAGraphicsLineItem line;
        line.setSize(QSizeF(10, 10));
        std::unique_ptr<QSGNode> node(line.updatePaintNode(nullptr, nullptr));
        QCOMPARE(static_cast<QSGGeometryNode *>(node->firstChild())->geometry()->lineWidth(), float(factor));
    }

    // The metrics alone, for a scale, a screen and a node style: the scenes
    // get the spacings in logical pixels whatever the screen's density.
    void metricsForAScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("tinyScreen");
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<int>("itemSpacingX");
        QTest::addColumn<int>("treeSpacingX");
        QTest::addColumn<int>("insetPerScale");
        QTest::newRow("tiny screen") << 1.0 << true << 0 << 40 << 16 << 4;
        QTest::newRow("wide screen") << 1.0 << false << 0 << 40 << 18 << 4;
        QTest::newRow("flat nodes") << 1.0 << false << 1 << 40 << 18 << 0;
        QTest::newRow("double scale") << 2.0 << false << 0 << 80 << 36 << 4;
    }

    void metricsForAScale()
    {
        QFETCH(double, scale);
        QFETCH(bool, tinyScreen);
        QFETCH(int, nodeStyle);
        QFETCH(int, itemSpacingX);
        QFETCH(int, treeSpacingX);
        QFETCH(int, insetPerScale);
        TaskViewSceneMetrics metrics;
        metrics.scaleMetrics(scale, tinyScreen, nodeStyle);
        QCOMPARE(metrics.scaleFactor(), scale);
        QCOMPARE(metrics.itemSpacingX(), itemSpacingX);
        QCOMPARE(metrics.treeItemSpacingX(), treeSpacingX);
        QCOMPARE(metrics.sceneTreeItemSpacingX(), int(treeSpacingX * pixelScaleFactor()));
        QCOMPARE(metrics.nodeInset(), int(insetPerScale * scale * pixelScaleFactor()));

        // A node built in the scene gives the size the layout goes by; a
        // later node style keeps it.
        metrics.takeNodeSize(123, 45);
        metrics.setNodeStyle(nodeStyle);
        QCOMPARE(metrics.nodeWidth(), 123);
        QCOMPARE(metrics.nodeHeight(), 45);
        QCOMPARE(metrics.nodeInset(), int(insetPerScale * scale));
    }

    void fontsHaveAMinimumPixelSize_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("4 is raised") << 4 << 6;
        QTest::newRow("6 stays") << 6 << 6;
        QTest::newRow("13 stays") << 13 << 13;
    }

    void fontsHaveAMinimumPixelSize()
    {
        QFETCH(int, requested);
        QFETCH(int, pixelSize);
        AIActionMapWidget controller;
        QCOMPARE(controller.regularFont(requested).pixelSize(), pixelSize);
        QCOMPARE(controller.baseFont(requested).pixelSize(), pixelSize);
        QCOMPARE(controller.semiBoldFont(requested).pixelSize(), pixelSize);
    }
};

QUORVANE_TEST_MAIN(TestTaskViewMetrics)
#include "tst_taskviewmetrics.moc"
