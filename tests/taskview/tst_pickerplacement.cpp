#include "aipickerpopover.h"
#include "pickerplacement.h"

#include <QtTest>

using namespace PickerPlacement;

namespace {
constexpr int Below = AIPickerPopOver::PopDirectionUp;
constexpr int Above = AIPickerPopOver::PopDirectionDown;
} // namespace

// Where the field pickers open: the anchors of node, inspector and project
// buttons, and the window below or, near the screen's bottom, above them.
class TestPickerPlacement : public QObject
{
    Q_OBJECT

private slots:
    // The anchor on a screen whose origin is the scene's: insets 250 left and
    // 60 top, the button at (20, 5) of its control.
    void anchors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("expected");
        // The node's rectangle (100, 200, 300, 40); 9 pixels to the right, unscaled.
        QTest::newRow("node") << "node" << 1.0 << QPoint(379, 265);
        QTest::newRow("node at scale 2") << "node" << 2.0 << QPoint(379, 265);
        // A project button of a node has no top inset.
        QTest::newRow("project node") << "project node" << 1.0 << QPoint(379, 205);
        QTest::newRow("project node at scale 2") << "project node" << 2.0 << QPoint(379, 205);
        // The inspector stands at (-800, 40) from the document, the signs dropped;
        // its anchor is 10 right and 6 scaled pixels down.
        QTest::newRow("inspector") << "inspector" << 1.0 << QPoint(1080, 111);
        QTest::newRow("inspector at scale 2") << "inspector" << 2.0 << QPoint(1080, 117);
        // The project settings stand at y -30; no top inset.
        QTest::newRow("project inspector") << "project inspector" << 1.0 << QPoint(280, 41);
        QTest::newRow("project inspector at scale 2") << "project inspector" << 2.0 << QPoint(280, 47);
    }

    void anchors()
    {
        QFETCH(QString, kind);
        QFETCH(double, scale);
        QFETCH(QPoint, expected);
        const QRect node(100, 200, 300, 40);
        const QPoint button(20, 5);
        QPoint anchor;
        if (kind == QLatin1String("node"))
            anchor = nodeScenePoint(node, 250, 60, button);
        else if (kind == QLatin1String("project node"))
            anchor = projectNodeScenePoint(node, 250, button);
        else if (kind == QLatin1String("inspector"))
            anchor = inspectorAnchor(inspectorScenePoint(QPoint(-800, 40), 250, 60, button), scale);
        else
            anchor = inspectorAnchor(projectInspectorScenePoint(-30, 250, button), scale);
        QCOMPARE(anchor, expected);
    }

    void inspectorAnchorMovesRightAndDown_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("scale 1") << 1.0 << QPoint(510, 306);
        QTest::newRow("scale 1.5 truncated") << 1.5 << QPoint(510, 309);
        QTest::newRow("scale 2") << 2.0 << QPoint(510, 312);
    }

    void inspectorAnchorMovesRightAndDown()
    {
        QFETCH(double, scale);
        QFETCH(QPoint, expected);
        QCOMPARE(inspectorAnchor(QPoint(500, 300), scale), expected);
    }

    void gapWhenAbove_data()
    {
        QTest::addColumn<bool>("forInspector");
        QTest::addColumn<bool>("alwaysGap");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gap");
        QTest::newRow("node") << false << false << 1.0 << 0;
        QTest::newRow("node at scale 2") << false << false << 2.0 << 0;
        QTest::newRow("inspector") << true << false << 1.0 << 8;
        QTest::newRow("inspector at scale 2") << true << false << 2.0 << 16;
        QTest::newRow("duration in a node") << false << true << 1.0 << 8;
        QTest::newRow("duration in a node at scale 2") << false << true << 2.0 << 16;
    }

    void gapWhenAbove()
    {
        QFETCH(bool, forInspector);
        QFETCH(bool, alwaysGap);
        QFETCH(double, scale);
        QFETCH(int, gap);
        QCOMPARE(upwardGap(forInspector, alwaysGap, scale), gap);
    }

    void place_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("direction");
        // A window of 201 x 100 whose pop-over size is 201 x 108, on a screen 1000 high.
        QTest::newRow("below") << QPoint(500, 300) << 1.0 << 0 << QRect(400, 316, 201, 108) << Below;
        QTest::newRow("below at scale 2") << QPoint(500, 300) << 2.0 << 0 << QRect(400, 332, 201, 108) << Below;
        QTest::newRow("just fits below") << QPoint(500, 876) << 1.0 << 8 << QRect(400, 892, 201, 108) << Below;
        // The window fits the test of its own height, but not the pop-over shown below the anchor.
        QTest::newRow("would pass the bottom below") << QPoint(500, 900) << 1.0 << 8 << QRect(400, 792, 201, 108)
                                                     << Above;
        QTest::newRow("above, node") << QPoint(500, 901) << 1.0 << 0 << QRect(400, 801, 201, 108) << Above;
        QTest::newRow("above, gap 8") << QPoint(500, 950) << 1.0 << 8 << QRect(400, 842, 201, 108) << Above;
        QTest::newRow("above, gap 16 at scale 2") << QPoint(500, 950) << 2.0 << 16 << QRect(400, 834, 201, 108)
                                                  << Above;
        QTest::newRow("odd width truncated left of the anchor") << QPoint(7, 0) << 1.0 << 0
                                                                << QRect(-93, 16, 201, 108) << Below;
    }

    void place()
    {
        QFETCH(QPoint, anchor);
        QFETCH(double, scale);
        QFETCH(int, gap);
        QFETCH(QRect, geometry);
        QFETCH(int, direction);
        const Placement placement = PickerPlacement::place(anchor, QSize(201, 100), QSize(201, 108), 1000, scale, gap);
        QCOMPARE(placement.geometry, geometry);
        QCOMPARE(placement.direction, direction);
    }
};

QTEST_GUILESS_MAIN(TestPickerPlacement)
#include "tst_pickerplacement.moc"
