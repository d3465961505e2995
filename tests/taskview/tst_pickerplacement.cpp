#include "aipickerpopover.h"
#include "pickerplacement.h"

#include <QtTest>

using namespace PickerPlacement;

namespace {
constexpr int Below = AIPickerPopOver::PopDirectionUp;
constexpr int Above = AIPickerPopOver::PopDirectionDown;
} // namespace

// Where the field pickers open: the anchors of node, inspector and project
// buttons, and the window below or, near the free area's bottom, above
// them, always inside that area, near each of its edges.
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

    // A window of 201 x 100 whose pop-over size is 201 x 108, on a screen of
    // 1600 x 1000 whose free area leaves 24 pixels to panels at top and bottom.
    void place_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("direction");
        QTest::newRow("below") << QPoint(500, 300) << 1.0 << 0 << QRect(400, 316, 201, 108) << Below;
        QTest::newRow("below at scale 2") << QPoint(500, 300) << 2.0 << 0 << QRect(400, 332, 201, 108) << Below;
        QTest::newRow("just fits above the bottom panel") << QPoint(500, 852) << 1.0 << 8
                                                         << QRect(400, 868, 201, 108) << Below;
        QTest::newRow("a pixel lower opens above") << QPoint(500, 853) << 1.0 << 8 << QRect(400, 745, 201, 108)
                                                   << Above;
        QTest::newRow("above, node") << QPoint(500, 901) << 1.0 << 0 << QRect(400, 801, 201, 108) << Above;
        QTest::newRow("above at scale 2, gap 16") << QPoint(500, 950) << 2.0 << 16 << QRect(400, 834, 201, 108)
                                                  << Above;
        QTest::newRow("at scale 2 the larger gap below no longer fits")
            << QPoint(500, 850) << 2.0 << 16 << QRect(400, 734, 201, 108) << Above;
        QTest::newRow("top edge") << QPoint(500, 30) << 1.0 << 0 << QRect(400, 46, 201, 108) << Below;
        QTest::newRow("top edge at scale 2") << QPoint(500, 30) << 2.0 << 16 << QRect(400, 62, 201, 108) << Below;
        QTest::newRow("left edge moved right") << QPoint(7, 300) << 1.0 << 0 << QRect(0, 316, 201, 108) << Below;
        QTest::newRow("left edge at scale 2") << QPoint(7, 300) << 2.0 << 0 << QRect(0, 332, 201, 108) << Below;
        QTest::newRow("right edge moved left") << QPoint(1590, 300) << 1.0 << 0 << QRect(1399, 316, 201, 108)
                                               << Below;
        QTest::newRow("right edge at scale 2") << QPoint(1590, 300) << 2.0 << 0 << QRect(1399, 332, 201, 108)
                                               << Below;
        QTest::newRow("bottom right corner") << QPoint(1590, 960) << 1.0 << 0 << QRect(1399, 860, 201, 108)
                                             << Above;
        QTest::newRow("bottom left corner at scale 2") << QPoint(3, 960) << 2.0 << 16 << QRect(0, 844, 201, 108)
                                                       << Above;
        // An anchor on the top panel: the window still starts inside the free area.
        QTest::newRow("anchor above the free area") << QPoint(500, -60) << 1.0 << 0 << QRect(400, 24, 201, 108)
                                                    << Below;
    }

    void place()
    {
        QFETCH(QPoint, anchor);
        QFETCH(double, scale);
        QFETCH(int, gap);
        QFETCH(QRect, geometry);
        QFETCH(int, direction);
        const QRect area(0, 24, 1600, 952);
        const Placement placement =
            PickerPlacement::place(anchor, QSize(201, 100), QSize(201, 108), area, scale, gap);
        QCOMPARE(placement.geometry, geometry);
        QCOMPARE(placement.direction, direction);
        QVERIFY(area.contains(placement.geometry));
    }

    // A pop-over of 300 x 700 on a second screen right of the first, its free
    // area (1600, 0) to (2879, 999): where neither side holds it, the side
    // with more room, moved into the area.
    void fit_data()
    {
        QTest::addColumn<int>("anchorX");
        QTest::addColumn<int>("anchorY");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("direction");
        QTest::newRow("more room above") << 2000 << 500 << 300 << QRect(1850, 0, 300, 700) << Above;
        QTest::newRow("more room below") << 2000 << 400 << 300 << QRect(1850, 300, 300, 700) << Below;
        QTest::newRow("equal room goes below") << 2000 << 492 << 300 << QRect(1850, 300, 300, 700) << Below;
        QTest::newRow("left edge of the second screen") << 1610 << 100 << 300 << QRect(1600, 116, 300, 700)
                                                        << Below;
        QTest::newRow("right edge of the second screen") << 2870 << 900 << 300 << QRect(2580, 200, 300, 700)
                                                         << Above;
        QTest::newRow("wider than the screen") << 2000 << 100 << 1400 << QRect(1600, 116, 1400, 700) << Below;
    }

    void fit()
    {
        QFETCH(int, anchorX);
        QFETCH(int, anchorY);
        QFETCH(int, width);
        QFETCH(QRect, geometry);
        QFETCH(int, direction);
        const QSize size(width, 700);
        const QRect below(QPoint(anchorX - width / 2, anchorY + 16), size);
        const QRect above(QPoint(anchorX - width / 2, anchorY - 700), size);
        const Placement placement = PickerPlacement::fit(below, above, QRect(1600, 0, 1280, 1000));
        QCOMPARE(placement.geometry, geometry);
        QCOMPARE(placement.direction, direction);
    }

    // Without a screen the window stays where it was asked to be.
    void noAreaKeepsTheRectangleBelow()
    {
        const QRect below(-50, 900, 200, 300);
        const Placement placement = PickerPlacement::fit(below, QRect(-50, 100, 200, 300), QRect());
        QCOMPARE(placement.geometry, below);
        QCOMPARE(placement.direction, Below);
    }
};

QTEST_GUILESS_MAIN(TestPickerPlacement)
#include "tst_pickerplacement.moc"
