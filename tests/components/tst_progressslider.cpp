/*
 * Shows a progress slider in a small window and checks its look and its reaction to clicks by
 * inspecting the rectangles it is made of. The helpers find those cells in the item tree and order
 * them by position, so that an index in a test is the segment's number from the left. Each test
 * creates its own host and scene, so they share no state. The value divided by ten, rounded down,
 * is the step on which the expected fill and outline rest.
 */
#include "componenthost.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
// The eleven cells of the slider, left to right.
QList<QQuickItem *> cellsOf(QQuickItem *slider)
{
    // A cell is recognised by its place in the tree: a rectangle whose parent is a segment and
    // whose grandparent is a Row. Other rectangles in the slider are passed over. A change to that
    // nesting makes this list come back empty.
    QList<QQuickItem *> cells;
    for (QQuickItem *item : descendantItems(slider)) {
        QQuickItem *segment = item->parentItem();
        if (item->inherits("QQuickRectangle") && segment->parentItem()
            && segment->parentItem()->inherits("QQuickRow"))
            cells << item;
    }
    // The order of the item tree need not be the order on screen, so the cells are sorted by scene
    // x. They must have been laid out by then.
    std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
    });
    return cells;
}

// Returns null for an index without a cell and then leaves *point untouched, so callers check the
// result before they click.
QQuickItem *segmentCentre(QQuickItem *slider, int index, QPoint *point)
{
    QQuickItem *cell = cellsOf(slider).value(index);
    if (cell)
        *point = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    return cell;
}

int borderWidth(QQuickItem *cell)
{
    // The border is a grouped property, an object of its own, so its width and colour are read in
    // two stages through the meta-object.
    return cell->property("border").value<QObject *>()->property("width").toInt();
}

QColor borderColor(QQuickItem *cell)
{
    return cell->property("border").value<QObject *>()->property("color").value<QColor>();
}
} // namespace

// The progress slider in a real scene: its eleven segments for a value, and
// clicks that set the value in steps of ten.
class TestProgressSlider : public QObject
{
    Q_OBJECT

private slots:
    // From 10 upwards the filled cells run from 0 to value / 10: 35 fills cells 0 to 3 and
    // outlines cell 3 strongly. Below 10 nothing is filled but cell 0 has the strong outline. 120
    // gives step 12, beyond the last cell, so all are filled and none is outlined.
    void segmentsShowTheValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("lastFilled"); // -1: none
        QTest::addColumn<int>("strong");     // the strongly outlined segment, -1: none
        QTest::newRow("0") << 0 << -1 << 0;
        QTest::newRow("9") << 9 << -1 << 0;
        QTest::newRow("10") << 10 << 1 << 1;
        QTest::newRow("35") << 35 << 3 << 3;
        QTest::newRow("55") << 55 << 5 << 5;
        QTest::newRow("100") << 100 << 10 << 10;
        QTest::newRow("120") << 120 << 10 << -1;
    }
    void segmentsShowTheValue()
    {
        QFETCH(int, value);
        QFETCH(int, lastFilled);
        QFETCH(int, strong);
        ComponentHost host;
        QVERIFY(host.load("Window { width: 200; height: 40\n XAProgressSlider { objectName: \"slider\"; "
                          "markerActiveColor: \"#ff8000\"; value: " + QByteArray::number(value) + " } }"));
        QQuickItem *slider = host.item("slider");
        const QList<QQuickItem *> cells = cellsOf(slider);
        QCOMPARE(cells.size(), 11);
        const int adjusted = value / 10;
        for (int i = 0; i < 11; ++i) {
            const QColor fill = cells[i]->property("color").value<QColor>();
            QCOMPARE(fill, i <= lastFilled ? QColor("#ff8000") : QColor("#30000000"));
            // Cells below the current step have no border, so their border colour is not compared.
            // The step itself and those above it have one pixel, strong for the former and faint
            // for the latter.
            QCOMPARE(borderWidth(cells[i]), i >= adjusted ? 1 : 0);
            if (i == strong)
                QCOMPARE(borderColor(cells[i]), QColor("black"));
            else if (i > adjusted)
                QCOMPARE(borderColor(cells[i]), QColor("#20000000"));
        }
        // There is no cleanup() in this class, so the warnings of the local host are checked here.
        QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join('\n')));
    }

    void geometryFollowsTheScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("firstCell");
        QTest::addColumn<int>("lastCellRight");
        // The first cell ends at 13 and the last at 173, ten steps further on, which makes 16
        // pixels per step. At scale 2 every number doubles.
        QTest::newRow("1") << 1.0 << QRect(3, 5, 10, 22) << 173;
        QTest::newRow("2") << 2.0 << QRect(6, 10, 20, 44) << 346;
    }
    void geometryFollowsTheScale()
    {
        QFETCH(qreal, scale);
        QFETCH(QRect, firstCell);
        QFETCH(int, lastCellRight);
        ComponentHost host;
        // Must be set before the load, so that the scene is built with this scale from the start.
        host.engine.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
        QVERIFY(host.load("Window { width: 400; height: 80\n XAProgressSlider { objectName: \"slider\" } }"));
        QQuickItem *slider = host.item("slider");
        QCOMPARE(slider->size(), QSizeF(180 * scale, 32 * scale));
        const QList<QQuickItem *> cells = cellsOf(slider);
        QCOMPARE(cells.first()->mapRectToScene(QRectF(0, 0, cells.first()->width(), cells.first()->height())).toRect(),
                 firstCell);
        QCOMPARE(int(cells.last()->mapToScene(QPointF(cells.last()->width(), 0)).x()), lastCellRight);
    }

    // A click sets the segment's number times ten. Clicking segment 3 at 35 changes the value to
    // 30 and notifies once, while clicking segment 6 at 60 changes nothing and must stay silent.
    void clickSetsTheStep_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("notifications");
        QTest::newRow("segment 4") << 0 << 4 << 40 << 1;
        QTest::newRow("segment 0 from 70") << 70 << 0 << 0 << 1;
        QTest::newRow("segment 10") << 20 << 10 << 100 << 1;
        QTest::newRow("35 becomes 30") << 35 << 3 << 30 << 1;
        QTest::newRow("the current step") << 60 << 6 << 60 << 0;
    }
    void clickSetsTheStep()
    {
        QFETCH(int, start);
        QFETCH(int, segment);
        QFETCH(int, result);
        QFETCH(int, notifications);
        ComponentHost host;
        QQuickWindow *window = host.load("Window { width: 200; height: 40\n XAProgressSlider { objectName: \"slider\"; "
                                         "value: " + QByteArray::number(start) + " } }");
        QVERIFY(window);
        QQuickItem *slider = host.item("slider");
        QSignalSpy changed(slider, SIGNAL(valueChanged()));
        QPoint point;
        QVERIFY(segmentCentre(slider, segment, &point));
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        QCOMPARE(slider->property("value").toInt(), result);
        QCOMPARE(changed.count(), notifications);
        // A click in a segment's margin counts for that segment too.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(1, 16));
        // The first cell starts at x 3, so the click at x 1 lies beside it, within segment 0, and
        // still sets 0.
        QCOMPARE(slider->property("value").toInt(), 0);
    }

    void disabledSliderIgnoresClicks()
    {
        ComponentHost host;
        QQuickWindow *window = host.load("Window { width: 200; height: 40\n XAProgressSlider { objectName: \"slider\"; "
                                         "value: 30; enabled: false } }");
        QVERIFY(window);
        QQuickItem *slider = host.item("slider");
        QPoint point;
        // Segment 7 would give 70 on an enabled slider; the value has to stay at 30.
        QVERIFY(segmentCentre(slider, 7, &point));
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        QCOMPARE(slider->property("value").toInt(), 30);
        // The look still follows the value.
        slider->setProperty("value", 80);
        // 80 / 10 = 8, so cell 8 now carries the strong outline. Being disabled blocks input, not
        // changes made by the program.
        QCOMPARE(borderColor(cellsOf(slider).at(8)), QColor("black"));
    }

    void darkBackground()
    {
        ComponentHost host;
        QVERIFY(host.load("Window { width: 200; height: 40\n XAProgressSlider { objectName: \"slider\"; "
                          "value: 20; darkBackgroundStyle: true } }"));
        // With a value of 20, cell 5 is unfilled and cell 2 is the current step. Both use white
        // here where the normal style uses black.
        const QList<QQuickItem *> cells = cellsOf(host.item("slider"));
        QCOMPARE(cells.at(5)->property("color").value<QColor>(), QColor("#30ffffff"));
        QCOMPARE(borderColor(cells.at(2)), QColor("white"));
    }
};

QUORVANE_TEST_MAIN(TestProgressSlider)
#include "tst_progressslider.moc"
