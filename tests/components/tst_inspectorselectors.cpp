/*
 * Loads the inspector's selectors into a small QML window and checks their geometry, captions,
 * highlight and reactions to the mouse. Most tests are table driven: a _data slot fills the rows,
 * and its partner builds the scene with loadSelector, finds the segments by object name and
 * compares what it reads with the row. Clicks and moves are sent in window coordinates, and signal
 * spies record what the selector reports back. init gives every run a fresh host, and cleanup
 * fails the run if that host has collected a warning. Segment counts and property names are
 * derived from the QML type name, so the helpers at the top and bottom have to know each type
 * under test.
 */
#include "aiactionmapwidget.h"
#include "componenthost.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
// These two are the only colours markedSegments accepts from a selector other than the traffic
// light, which has a pair of its own. The comparison is exact, so a changed shade in the QML has
// to be changed here too.
const QColor Highlighted("#1f6fbf");
const QColor Plain("#9dc3ed");
// Where the selectors sit in their window, so that reported positions show
// which frame they are in.
constexpr int SelectorX = 20;
// The 10 goes on the parent item while SelectorX goes on the selector itself. A reported y that
// contained it would therefore be in window coordinates, and one that lacks it is in the
// selector's or the parent's frame.
constexpr int SelectorY = 10;

// Gives the point QTest's mouse functions expect, in window coordinates and rounded to whole
// pixels. A segment at 76, 8 of 73 by 20, in a selector at x 0, has its centre at 112.5, 28 in the
// window, which becomes 113, 28.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The point may lie outside the item: the tests pass y 150 for a selector 36 high to move the
// pointer off it while it stays inside the window.
QPoint sceneAt(QQuickItem *item, qreal x, qreal y)
{
    return item->mapToScene(QPointF(x, y)).toPoint();
}

QByteArray number(qreal value)
{
    return QByteArray::number(value);
}

// Must know every type the tables name, because segmentsOf looks up exactly this many segments.
int segmentCountOf(const QByteArray &type)
{
    if (type.endsWith("1Element") || type.endsWith("InlineButton"))
        return 1;
    if (type.endsWith("8Elements"))
        return 8;
    if (type.endsWith("TrafficLightPicker"))
        return 3;
    if (type.endsWith("StatusPicker") || type.endsWith("4TabSelector"))
        return 4;
    // Reads the digit in front of "Elements", so "…InlinePicker3Elements" gives '3' - '0' = 3.
    // This works for one digit only, and a type without that word needs a branch above: indexOf
    // would return -1 and the index would be out of range.
    return type.at(type.indexOf("Elements") - 1) - '0';
}

// Maps each segment's origin into the selector's frame, whatever items lie between the two, so the
// result does not depend on SelectorY or on how the rows are nested. An x below 0 means that the
// segment starts left of the selector.
QList<QList<qreal>> geometryOf(const QList<QQuickItem *> &segments, QQuickItem *selector)
{
    QList<QList<qreal>> geometry;
    for (QQuickItem *segment : segments) {
        const QPointF at = segment->mapToItem(selector, QPointF(0, 0));
        geometry << QList<qreal>{at.x(), at.y(), segment->width(), segment->height()};
    }
    return geometry;
}
} // namespace

// The inspector's segment selectors, status selector and traffic light in a
// real scene over the real task view controller: their layouts at both
// scales, and that they only report what the user clicks and hovers.
class TestInspectorSelectors : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        // QTest checks the type of every streamed value against its column. That is why the rows
        // write QByteArray(...) around the type names, as a bare literal would count as a QString,
        // and 1.0 instead of 1 for the scale.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("extra");
        // x, y, width and height of each segment in the selector.
        QTest::addColumn<QList<QList<qreal>>>("segments");
        const QByteArray none;
        using G = QList<QList<qreal>>;
        QTest::newRow("one at 300") << QByteArray("MapExtInspectorInlinePicker1Element") << 1.0 << 300 << none
                                    << G{{1, 8, 298, 20}};
        // The vertical numbers follow from the height of 36 * 2 = 72 that layout() sets: a segment
        // of 20 * 2 = 40 centred in it starts at (72 - 40) / 2 = 16. At scale 1 the same sum gives
        // (36 - 20) / 2 = 8.
        QTest::newRow("one at 600, scale 2") << QByteArray("MapExtInspectorInlinePicker1Element") << 2.0 << 600 << none
                                             << G{{0, 16, 598, 40}};
        // The button's face reaches to both sides: in by a pixel at scale 1,
        // flush at 2, a pixel beyond at 3.
        QTest::newRow("button at 300") << QByteArray("MapExtInspectorInlineButton") << 1.0 << 300 << none
                                       << G{{1, 8, 298, 20}};
        QTest::newRow("button at 600, scale 2") << QByteArray("MapExtInspectorInlineButton") << 2.0 << 600 << none
                                                << G{{0, 16, 600, 40}};
        QTest::newRow("button at 600, scale 3") << QByteArray("MapExtInspectorInlineButton") << 3.0 << 600 << none
                                                << G{{-1, 24, 602, 60}};
        QTest::newRow("two at 300") << QByteArray("MapExtInspectorInlinePicker2Elements") << 1.0 << 300 << none
                                    << G{{1, 8, 148, 20}, {151, 8, 148, 20}};
        // Each width is 600 / 2 - 2 = 298. The first segment ends at -1 + 298 = 297 and the second
        // starts at 301, so the gap is 4, twice that at scale 1.
        QTest::newRow("two at 600, scale 2") << QByteArray("MapExtInspectorInlinePicker2Elements") << 2.0 << 600
                                             << none << G{{-1, 16, 298, 40}, {301, 16, 298, 40}};
        // Each width is 300 / 3 - 2 = 98 with gaps of 2. The row runs from 1 to 299 and leaves one
        // pixel free on both sides.
        QTest::newRow("three at 300") << QByteArray("MapExtInspectorInlinePicker3Elements") << 1.0 << 300 << none
                                      << G{{1, 8, 98, 20}, {101, 8, 98, 20}, {201, 8, 98, 20}};
        // The gaps scale, the 2 taken off each width does not: the row begins left of the selector.
        QTest::newRow("three at 600, scale 2") << QByteArray("MapExtInspectorInlinePicker3Elements") << 2.0 << 600
                                               << none << G{{-2, 16, 198, 40}, {200, 16, 198, 40}, {402, 16, 198, 40}};
        // Off the desktop the segments are 24 high instead of 20 and stay centred, so they start
        // at (36 - 24) / 2 = 6. Their x and width are those of the desktop row.
        QTest::newRow("three off the desktop") << QByteArray("MapExtInspectorInlinePicker3Elements") << 1.0 << 300
                                               << QByteArray("runsOnDesktop: false")
                                               << G{{1, 6, 98, 24}, {101, 6, 98, 24}, {201, 6, 98, 24}};
        QTest::newRow("four at 300") << QByteArray("MapExtInspectorInlinePicker4Elements") << 1.0 << 300 << none
                                     << G{{1, 8, 73, 20}, {76, 8, 73, 20}, {151, 8, 73, 20}, {226, 8, 73, 20}};
        // With widths of 600 / 4 - 2 = 148 and gaps of 4 the row needs 4 * 148 + 3 * 4 = 604
        // pixels in a selector of 600. It runs from -3 to 601 and so sticks out on both sides.
        QTest::newRow("four at 600, scale 2")
            << QByteArray("MapExtInspectorInlinePicker4Elements") << 2.0 << 600 << none
            << G{{-3, 16, 148, 40}, {149, 16, 148, 40}, {301, 16, 148, 40}, {453, 16, 148, 40}};
        // Two rows of four, segments 0 to 3 above 4 to 7. The selector is 96 high, so each row has
        // 48: a segment of 20 starts at (48 - 20) / 2 = 14 in the upper row and at 48 + 14 = 62 in
        // the lower one.
        QTest::newRow("eight at 400") << QByteArray("MapExtInspectorInlinePicker8Elements") << 1.0 << 400 << none
                                      << G{{1, 14, 98, 20},  {101, 14, 98, 20}, {201, 14, 98, 20}, {301, 14, 98, 20},
                                           {1, 62, 98, 20},  {101, 62, 98, 20}, {201, 62, 98, 20}, {301, 62, 98, 20}};
        // The eight-segment selector keeps its height off the desktop.
        QTest::newRow("eight off the desktop")
            << QByteArray("MapExtInspectorInlinePicker8Elements") << 1.0 << 400 << QByteArray("runsOnDesktop: false")
            << G{{1, 14, 98, 20}, {101, 14, 98, 20}, {201, 14, 98, 20}, {301, 14, 98, 20},
                 {1, 62, 98, 20}, {101, 62, 98, 20}, {201, 62, 98, 20}, {301, 62, 98, 20}};
        QTest::newRow("status at 300") << QByteArray("MapExtInspectorStatusPicker") << 1.0 << 300 << none
                                       << G{{1, 8, 73, 20}, {76, 8, 73, 20}, {151, 8, 73, 20}, {226, 8, 73, 20}};
        // Ends one pixel beyond its parent.
        QTest::newRow("status at 600, scale 2")
            << QByteArray("MapExtInspectorStatusPicker") << 2.0 << 600 << none
            << G{{-3, 16, 148, 40}, {149, 16, 148, 40}, {301, 16, 148, 40}, {453, 16, 148, 40}};
        QTest::newRow("four tabs at 300") << QByteArray("MapExtInspector4TabSelector") << 1.0 << 300 << none
                                          << G{{1, 8, 73, 20}, {76, 8, 73, 20}, {151, 8, 73, 20}, {226, 8, 73, 20}};
        // The gaps and the 2 taken off each width scale: the row stays inside its parent.
        QTest::newRow("four tabs at 600, scale 2")
            << QByteArray("MapExtInspector4TabSelector") << 2.0 << 600 << none
            << G{{1, 16, 146, 40}, {151, 16, 146, 40}, {301, 16, 146, 40}, {451, 16, 146, 40}};
        // 301 does not divide by three: the first two lights get 100 each and the last takes the
        // remaining 101, so the row fills the width with no gap and no fractional pixel.
        QTest::newRow("traffic light at 301") << QByteArray("MapExtInspectorTrafficLightPicker") << 1.0 << 301 << none
                                              << G{{0, 0, 100, 36}, {100, 0, 100, 36}, {200, 0, 101, 36}};
        // The same numbers as at scale 1: the traffic light ignores the scale in its geometry,
        // which is why layout() leaves its height at 36.
        QTest::newRow("traffic light at scale 2") << QByteArray("MapExtInspectorTrafficLightPicker") << 2.0 << 301
                                                  << none << G{{0, 0, 100, 36}, {100, 0, 100, 36}, {200, 0, 101, 36}};
    }
    void layout()
    {
        QFETCH(QByteArray, type);
        QFETCH(qreal, scale);
        QFETCH(int, width);
        QFETCH(QByteArray, extra);
        QFETCH(QList<QList<qreal>>, segments);
        // The eight-segment selector has a height of its own.
        const QByteArray height = type.endsWith("8Elements") ? QByteArray() : "height: " + number(36 * (
            type.endsWith("TrafficLightPicker") ? 1 : scale)) + "; ";
        // The pieces form one line of QML, for example "height: 72; pixelScaleFactor: 2; "
        // followed by the row's extra text. Each piece before the last brings its own semicolon,
        // and the extra text may be empty.
        QQuickItem *selector = loadSelector(type, width, height + "pixelScaleFactor: " + number(scale) + "; " + extra);
        QVERIFY(selector);
        if (type.endsWith("8Elements"))
            QCOMPARE(selector->height(), 96 * scale);
        // The inner lists are compared with ==, without the tolerance QCOMPARE gives to single
        // floating point values. A segment that is off by a fraction of a pixel, missing or out of
        // order fails the row.
        QCOMPARE(geometryOf(segmentsOf(selector, type), selector), segments);
        // The property is empty below scale 2 and "@2x" from 2 upwards, so the button's row at
        // scale 3 expects "@2x" as well.
        QCOMPARE(selector->property("hidpi").toString(), scale < 2 ? QString() : QStringLiteral("@2x"));
    }

    // A status selector narrower than its parent still spreads over the parent.
    void statusFollowsItsParentsWidth()
    {
        // The parent is 300 wide and the selector 120. The expected widths are 300 / 4 - 2 = 73; a
        // layout based on the selector's own width would give 120 / 4 - 2 = 28.
        QQuickItem *selector = loadSelector("MapExtInspectorStatusPicker", 300, "height: 36", 0, 120);
        QVERIFY(selector);
        const QList<QList<qreal>> expected{{1, 8, 73, 20}, {76, 8, 73, 20}, {151, 8, 73, 20}, {226, 8, 73, 20}};
        QCOMPARE(geometryOf(segmentsOf(selector, "MapExtInspectorStatusPicker"), selector), expected);
    }

    // Without a title a segment shows its own index. The selectors with one segment take
    // segmentTitle, while the status selector numbers its titles from segment0Title.
    void captions_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("one, default") << QByteArray("MapExtInspectorInlinePicker1Element") << QByteArray()
                                      << QStringList{"0"};
        QTest::newRow("one, titled") << QByteArray("MapExtInspectorInlinePicker1Element")
                                     << QByteArray("segmentTitle: \"Dashboard\"") << QStringList{"Dashboard"};
        QTest::newRow("button, default") << QByteArray("MapExtInspectorInlineButton") << QByteArray()
                                         << QStringList{"0"};
        QTest::newRow("button, titled") << QByteArray("MapExtInspectorInlineButton")
                                        << QByteArray("segmentTitle: \"Print Now\"") << QStringList{"Print Now"};
        QTest::newRow("eight, default") << QByteArray("MapExtInspectorInlinePicker8Elements") << QByteArray()
                                        << QStringList{"0", "1", "2", "3", "4", "5", "6", "7"};
        QTest::newRow("status, titled")
            << QByteArray("MapExtInspectorStatusPicker")
            << QByteArray("segment0Title: \"Active\"; segment1Title: \"On Hold\"; segment2Title: \"Cancelled\"; "
                          "segment3Title: \"Completed\"")
            << QStringList{"Active", "On Hold", "Cancelled", "Completed"};
        QTest::newRow("traffic light") << QByteArray("MapExtInspectorTrafficLightPicker") << QByteArray()
                                       << QStringList{"Green", "Yellow", "Red"};
    }
    // Reads the caption as the text of a segment's first child item. A QML change that puts
    // another item in front of the caption breaks this test and the other places that use
    // childItems().value(0), even if the picture on screen stays the same.
    void captions()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, properties);
        QFETCH(QStringList, captions);
        QQuickItem *selector = loadSelector(type, 400, "height: 36; " + properties);
        QVERIFY(selector);
        QStringList shown;
        for (QQuickItem *segment : segmentsOf(selector, type))
            shown << segment->childItems().value(0)->property("text").toString();
        QCOMPARE(shown, captions);
    }

    // The selectors with a single segment take a bool, the others an index. Values just outside
    // the range, such as -1 or 4 for four segments, must leave every segment plain instead of
    // falling back to the first or last one.
    void highlight_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QVariant>("selected");
        QTest::addColumn<QList<int>>("marked");
        const QList<int> nothing;
        QTest::newRow("one, true") << QByteArray("MapExtInspectorInlinePicker1Element") << QVariant(true)
                                   << QList<int>{0};
        QTest::newRow("one, false") << QByteArray("MapExtInspectorInlinePicker1Element") << QVariant(false) << nothing;
        QTest::newRow("button, true") << QByteArray("MapExtInspectorInlineButton") << QVariant(true) << QList<int>{0};
        QTest::newRow("button, false") << QByteArray("MapExtInspectorInlineButton") << QVariant(false) << nothing;
        QTest::newRow("two, 1") << QByteArray("MapExtInspectorInlinePicker2Elements") << QVariant(1) << QList<int>{1};
        QTest::newRow("three, 3") << QByteArray("MapExtInspectorInlinePicker3Elements") << QVariant(3) << nothing;
        QTest::newRow("three, -1") << QByteArray("MapExtInspectorInlinePicker3Elements") << QVariant(-1) << nothing;
        QTest::newRow("four, 3") << QByteArray("MapExtInspectorInlinePicker4Elements") << QVariant(3) << QList<int>{3};
        QTest::newRow("four, 4") << QByteArray("MapExtInspectorInlinePicker4Elements") << QVariant(4) << nothing;
        QTest::newRow("eight, 6") << QByteArray("MapExtInspectorInlinePicker8Elements") << QVariant(6)
                                  << QList<int>{6};
        QTest::newRow("eight, 8") << QByteArray("MapExtInspectorInlinePicker8Elements") << QVariant(8) << nothing;
        QTest::newRow("status, 2") << QByteArray("MapExtInspectorStatusPicker") << QVariant(2) << QList<int>{2};
        QTest::newRow("status, 4") << QByteArray("MapExtInspectorStatusPicker") << QVariant(4) << nothing;
        QTest::newRow("status, -1") << QByteArray("MapExtInspectorStatusPicker") << QVariant(-1) << nothing;
        QTest::newRow("four tabs, 2") << QByteArray("MapExtInspector4TabSelector") << QVariant(2) << QList<int>{2};
        QTest::newRow("four tabs, 4") << QByteArray("MapExtInspector4TabSelector") << QVariant(4) << nothing;
        QTest::newRow("traffic light, red") << QByteArray("MapExtInspectorTrafficLightPicker") << QVariant(2)
                                            << QList<int>{2};
        QTest::newRow("traffic light, 3") << QByteArray("MapExtInspectorTrafficLightPicker") << QVariant(3) << nothing;
        QTest::newRow("traffic light, -1") << QByteArray("MapExtInspectorTrafficLightPicker") << QVariant(-1)
                                           << nothing;
    }
    void highlight()
    {
        QFETCH(QByteArray, type);
        QFETCH(QVariant, selected);
        QFETCH(QList<int>, marked);
        QQuickItem *selector = loadSelector(type, 400, "height: 36");
        QVERIFY(selector);
        // Set after loading, so the test covers the change of a live selector and not just its
        // initial state. setProperty returns false when the item declares no property of that
        // name, which makes a wrong result of selectionOf fail here.
        QVERIFY(selector->setProperty(selectionOf(type), selected));
        QCOMPARE(markedSegments(selector, type), marked);
    }

    // A click reports the segment, also the highlighted one and whatever the
    // state flags say; the highlight waits for the host.
    void clicks_data()
    {
        // The clicks are segment indexes in the order they are made, and a repeated index means a
        // second click on the same segment. For eight segments 5 and 7 lie in the lower row and 0
        // in the upper one.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QVariant>("selected");
        QTest::addColumn<QList<int>>("clicks");
        QTest::newRow("one, highlighted") << QByteArray("MapExtInspectorInlinePicker1Element") << QVariant(true)
                                          << QList<int>{0, 0};
        QTest::newRow("one, plain") << QByteArray("MapExtInspectorInlinePicker1Element") << QVariant(false)
                                    << QList<int>{0};
        QTest::newRow("button, selected") << QByteArray("MapExtInspectorInlineButton") << QVariant(true)
                                          << QList<int>{0, 0};
        QTest::newRow("button, plain") << QByteArray("MapExtInspectorInlineButton") << QVariant(false)
                                       << QList<int>{0};
        QTest::newRow("two") << QByteArray("MapExtInspectorInlinePicker2Elements") << QVariant(0) << QList<int>{1, 1};
        QTest::newRow("three, re-click") << QByteArray("MapExtInspectorInlinePicker3Elements") << QVariant(2)
                                         << QList<int>{2, 2, 0};
        QTest::newRow("four") << QByteArray("MapExtInspectorInlinePicker4Elements") << QVariant(1)
                              << QList<int>{3, 0};
        QTest::newRow("eight, lower row") << QByteArray("MapExtInspectorInlinePicker8Elements") << QVariant(0)
                                          << QList<int>{5, 7, 0};
        QTest::newRow("status") << QByteArray("MapExtInspectorStatusPicker") << QVariant(1) << QList<int>{1, 3};
        QTest::newRow("four tabs") << QByteArray("MapExtInspector4TabSelector") << QVariant(1) << QList<int>{1, 2};
        QTest::newRow("traffic light") << QByteArray("MapExtInspectorTrafficLightPicker") << QVariant(2)
                                       << QList<int>{2, 0, 1};
    }
    void clicks()
    {
        QFETCH(QByteArray, type);
        QFETCH(QVariant, selected);
        QFETCH(QList<int>, clicks);
        // The selector is loaded as not editable, yet every click below is expected to be
        // reported. Refusing a choice is thus left to whoever handles the signal.
        QQuickItem *selector = loadSelector(type, 400, "height: 36; isEditable: false");
        QVERIFY(selector);
        QVERIFY(selector->setProperty(selectionOf(type), selected));
        // Taken before the clicks, so the last check shows that none of them moved the highlight.
        // In the row "three, re-click" the reports are 2, 2, 0 while segment 2 alone stays marked.
        const QList<int> markedBefore = markedSegments(selector, type);
        QSignalSpy triggered(selector, SIGNAL(triggered(int)));
        const QList<QQuickItem *> segments = segmentsOf(selector, type);
        for (int index : clicks)
            QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(segments.at(index)));
        // The spy keeps one argument list per emission, in order. Comparing the whole list with
        // the clicks catches a lost, doubled or swapped report.
        QList<int> reported;
        for (const QList<QVariant> &arguments : triggered)
            reported << arguments.at(0).toInt();
        QCOMPARE(reported, clicks);
        QCOMPARE(markedSegments(selector, type), markedBefore);
    }

    // Where a click counts: above and below a segment in the segment
    // selectors, only on the segment in the status selector; never in a gap.
    void clickAreas_data()
    {
        // At 300 pixels segment 1 of four covers x 76 to 149 and y 8 to 28, and segment 2 starts
        // at 151. So 100, 2 is above segment 1, 180, 33 is below segment 2, x 150 falls in the gap
        // and x 0 lies left of the first segment.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("x"); // in the selector, 300 wide and 36 high
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("reported");
        const QList<int> nothing;
        QTest::newRow("four, above segment 1") << QByteArray("MapExtInspectorInlinePicker4Elements") << 100 << 2
                                               << QList<int>{1};
        QTest::newRow("four, below segment 2") << QByteArray("MapExtInspectorInlinePicker4Elements") << 180 << 33
                                               << QList<int>{2};
        QTest::newRow("four, in a gap") << QByteArray("MapExtInspectorInlinePicker4Elements") << 150 << 18 << nothing;
        QTest::newRow("four, left inset") << QByteArray("MapExtInspectorInlinePicker4Elements") << 0 << 18 << nothing;
        QTest::newRow("status, above segment 1") << QByteArray("MapExtInspectorStatusPicker") << 100 << 2 << nothing;
        QTest::newRow("status, on segment 1") << QByteArray("MapExtInspectorStatusPicker") << 100 << 18
                                              << QList<int>{1};
        QTest::newRow("status, in a gap") << QByteArray("MapExtInspectorStatusPicker") << 150 << 18 << nothing;
        QTest::newRow("four tabs, above tab 1") << QByteArray("MapExtInspector4TabSelector") << 100 << 2 << nothing;
        QTest::newRow("four tabs, on tab 1") << QByteArray("MapExtInspector4TabSelector") << 100 << 18
                                             << QList<int>{1};
        QTest::newRow("four tabs, in a gap") << QByteArray("MapExtInspector4TabSelector") << 150 << 18 << nothing;
    }
    void clickAreas()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QList<int>, reported);
        QQuickItem *selector = loadSelector(type, 300, "height: 36");
        QVERIFY(selector);
        QSignalSpy triggered(selector, SIGNAL(triggered(int)));
        // Uses raw selector coordinates instead of a segment's centre, since most of these points
        // are deliberately outside the segments.
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, sceneAt(selector, x, y));
        QList<int> seen;
        for (const QList<QVariant> &arguments : triggered)
            seen << arguments.at(0).toInt();
        QCOMPARE(seen, reported);
    }

    // A pressed segment dims until the release, wherever that happens; a
    // release outside is no click. The status selector does not dim.
    void pressFeedback_data()
    {
        // An expected opacity of 1.0 stands for a selector that gives no feedback on a press.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<qreal>("pressedOpacity");
        QTest::newRow("three") << QByteArray("MapExtInspectorInlinePicker3Elements") << 0.8;
        QTest::newRow("eight") << QByteArray("MapExtInspectorInlinePicker8Elements") << 0.8;
        QTest::newRow("status") << QByteArray("MapExtInspectorStatusPicker") << 1.0;
        QTest::newRow("four tabs") << QByteArray("MapExtInspector4TabSelector") << 1.0;
    }
    void pressFeedback()
    {
        QFETCH(QByteArray, type);
        QFETCH(qreal, pressedOpacity);
        QQuickItem *selector = loadSelector(type, 300, "height: 36");
        QVERIFY(selector);
        QSignalSpy triggered(selector, SIGNAL(triggered(int)));
        QQuickItem *segment = segmentsOf(selector, type).at(1);
        QTest::mousePress(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(segment));
        QCOMPARE(segment->opacity(), pressedOpacity);
        // 150 pixels below the centre is well off the segment but still inside the window of 240.
        // The opacity must come back although the release lands elsewhere, and triggered must stay
        // silent.
        QTest::mouseRelease(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(segment) + QPoint(0, 150));
        QCOMPARE(segment->opacity(), 1.0);
        QCOMPARE(triggered.size(), 0);
    }

    // Hovering tells the host which tool tip to show and where: the segment
    // selectors give x in the frame of their parent and y in their own frame
    // plus the segment's offset; the status selector gives its own frame.
    void toolTips_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QPoint>("enterAt"); // in the selector
        QTest::addColumn<QPoint>("reported");
        QTest::newRow("three") << QByteArray("MapExtInspectorInlinePicker3Elements") << QPoint(110, 12)
                               << QPoint(110 + SelectorX, 12 + 8);
        // This selector sits at x 0 of its parent, so x cannot tell the two frames apart; y can.
        // The expected 12 is the pointer's own position, where the segment selectors would report
        // 12 + 8 = 20.
        QTest::newRow("status") << QByteArray("MapExtInspectorStatusPicker") << QPoint(80, 12) << QPoint(80, 12);
        QTest::newRow("four tabs") << QByteArray("MapExtInspector4TabSelector") << QPoint(80, 12) << QPoint(80, 12);
        // The lower row reads from the selector's top too.
        QTest::newRow("eight, lower row") << QByteArray("MapExtInspectorInlinePicker8Elements") << QPoint(110, 70)
                                          << QPoint(110 + SelectorX, 70 + 14);
    }
    void toolTips()
    {
        QFETCH(QByteArray, type);
        QFETCH(QPoint, enterAt);
        QFETCH(QPoint, reported);
        // The eight-segment selector gets no height, so it keeps its own 96 and the lower row
        // stays where the table's y of 70 expects it. Segment selectors stand at SelectorX, which
        // leaves them 300 - 20 = 280 wide; the status selector and the four tabs stand at 0 with
        // the full width.
        QQuickItem *selector = loadSelector(type, 300, QByteArray(type.endsWith("8Elements") ? "" : "height: 36; ")
                                        + "segment0ToolTip: \"First\"; segment1ToolTip: \"Second\"; "
                                          "segment2ToolTip: \"Third\"",
                                        type.endsWith("StatusPicker") || type.endsWith("4TabSelector") ? 0 : SelectorX);
        QVERIFY(selector);
        QSignalSpy texts(selector, SIGNAL(tooltipTextChanged(QString)));
        QSignalSpy moves(selector, SIGNAL(tooltipMousePositionChanged(int, int)));
        QSignalSpy exits(selector, SIGNAL(tooltipMouseExited()));
        // Entering, then a move inside.
        QTest::mouseMove(m_host->window, sceneAt(selector, enterAt.x() - 1, enterAt.y()));
        // The first move, one pixel to the left, only enters the segment; this one is the move
        // whose position is compared. Both stay on the same segment, so the text may be reported
        // once only.
        QTest::mouseMove(m_host->window, sceneAt(selector, enterAt.x(), enterAt.y()));
        QTRY_COMPARE(texts.size(), 1);
        // The point 110, 70 lies in the lower row, second column: the columns are 280 / 4 = 70
        // apart, and 4 + 1 gives segment 5. In the other selectors the point is on segment 1.
        const int segment = type.endsWith("8Elements") ? 5 : 1;
        // Only segments 0 to 2 are given tool tips in this scene. Segment 5 therefore shows its
        // default, which is its index as text.
        QCOMPARE(texts.last().at(0).toString(), type.endsWith("8Elements") ? QStringLiteral("5")
                                                                           : QStringLiteral("Second"));
        QVERIFY(!moves.isEmpty());
        QCOMPARE(QPoint(moves.last().at(0).toInt(), moves.last().at(1).toInt()), reported);
        QCOMPARE(exits.size(), 0);
        // Straight on to the next segment: an exit, then the next text.
        QQuickItem *next = segmentsOf(selector, type).at(segment + 1);
        QTest::mouseMove(m_host->window, centreOf(next));
        QTRY_COMPARE(exits.size(), 1);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.last().at(0).toString(), type.endsWith("8Elements") ? QStringLiteral("6")
                                                                           : QStringLiteral("Third"));
        // Off the selector: one more exit and nothing else.
        QTest::mouseMove(m_host->window, sceneAt(selector, 10, 150));
        // The exit counts add up over the test: one for leaving the first segment, a second for
        // leaving the next one. The text count must stay at 2, so leaving sends no further text.
        QTRY_COMPARE(exits.size(), 2);
        QCOMPARE(texts.size(), 2);
    }

    // Over a gap, or over the status selector's strip above a segment,
    // nothing is reported.
    void noToolTipOutsideTheSegments_data()
    {
        // For three segments at 300 pixels segment 0 ends at 99 and segment 1 starts at 101, so x
        // 100 is in the gap and x 0 is before the first segment. The status selector's segments
        // start at y 8, so y 3 is above them.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("three, gap") << QByteArray("MapExtInspectorInlinePicker3Elements") << QPoint(100, 18);
        QTest::newRow("three, left inset") << QByteArray("MapExtInspectorInlinePicker3Elements") << QPoint(0, 18);
        QTest::newRow("status, above a segment") << QByteArray("MapExtInspectorStatusPicker") << QPoint(100, 3);
    }
    void noToolTipOutsideTheSegments()
    {
        QFETCH(QByteArray, type);
        QFETCH(QPoint, at);
        QQuickItem *selector = loadSelector(type, 300, "height: 36");
        QVERIFY(selector);
        QSignalSpy texts(selector, SIGNAL(tooltipTextChanged(QString)));
        QSignalSpy moves(selector, SIGNAL(tooltipMousePositionChanged(int, int)));
        QTest::mouseMove(m_host->window, sceneAt(selector, at.x(), at.y()));
        // One pixel further down is still outside: 19 stays within the gap, and 4 stays above the
        // status segments. The second move makes sure that movement there is not reported either.
        QTest::mouseMove(m_host->window, sceneAt(selector, at.x(), at.y() + 1));
        QCOMPARE(texts.size(), 0);
        QCOMPARE(moves.size(), 0);
    }

    // The push button: square, its caption cut at the right, dimmed while
    // pressed; its tool tip positions read as the segment selectors' do. A
    // button that is not enabled takes no click.
    void inlineButton()
    {
        // The button is 80 wide in a parent of 120, narrow enough for the long caption not to fit.
        // It stands at SelectorX so that the tool tip position shows whose frame it is in.
        QQuickItem *button = loadSelector("MapExtInspectorInlineButton", 120,
                                          "height: 36; segmentToolTip: \"Prints the list\"; "
                                          "segmentTitle: \"A caption far too long for the button\"",
                                          SelectorX, 80);
        QVERIFY(button);
        QQuickItem *face = segmentsOf(button, "MapExtInspectorInlineButton").at(0);
        QCOMPARE(face->property("radius").toReal(), 0.0);
        QQuickItem *caption = face->childItems().value(0);
        QCOMPARE(caption->property("elide").toInt(), int(Qt::ElideRight));
        // The elide mode alone would pass for a short caption too. truncated is true only when the
        // text really did not fit.
        QVERIFY(caption->property("truncated").toBool());

        QSignalSpy triggered(button, SIGNAL(triggered(int)));
        QTest::mousePress(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(face));
        QCOMPARE(face->opacity(), 0.8);
        QTest::mouseRelease(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(face));
        QCOMPARE(face->opacity(), 1.0);
        QCOMPARE(triggered.size(), 1);

        // These spies start after the click, so hover signals from the press and release are not
        // counted. The pointer still rests on the button, so it is first moved to y 150, outside;
        // the next move is then a real entry.
        QSignalSpy texts(button, SIGNAL(tooltipTextChanged(QString)));
        QSignalSpy moves(button, SIGNAL(tooltipMousePositionChanged(int, int)));
        QTest::mouseMove(m_host->window, sceneAt(button, 30, 150));
        QTest::mouseMove(m_host->window, sceneAt(button, 30, 12));
        QTest::mouseMove(m_host->window, sceneAt(button, 31, 12));
        QTRY_COMPARE(texts.size(), 1);
        QCOMPARE(texts.last().at(0).toString(), QStringLiteral("Prints the list"));
        // The last move is at 31, 12 in the button. Its x gains the button's place in the parent,
        // 31 + 20 = 51, and its y the offset of the face, 12 + 8 = 20.
        QCOMPARE(QPoint(moves.last().at(0).toInt(), moves.last().at(1).toInt()), QPoint(31 + SelectorX, 12 + 8));

        button->setEnabled(false);
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(face));
        // The count is still the 1 from the click made while the button was enabled.
        QCOMPARE(triggered.size(), 1);
    }

    // A click on a tab takes the keyboard from a field being edited before
    // the tab is reported; the tabs are square and leave long captions whole.
    void fourTabsTakeTheFocus()
    {
        // Builds its own scene because it needs an editable field beside the selector.
        // focusAtTrigger starts as true and the handler stores the field's focus at the moment of
        // the signal, so the check below fails both when the focus moves too late and when the
        // handler never runs.
        if (!m_host->load("Window { width: 340; height: 240\n"
                          "Item { width: 300; height: 200\n"
                          "TextInput { id: field; objectName: \"field\"; y: 100; width: 100; height: 20; "
                          "property bool focusAtTrigger: true }\n"
                          "MapExtInspector4TabSelector { objectName: \"selector\"; width: 300; height: 36; "
                          "segment2Title: \"A caption far too long for its tab\"; "
                          "onTriggered: field.focusAtTrigger = field.activeFocus } } }"))
            QFAIL(qPrintable(m_host->warnings.join('\n')));
        // The field can hold the active focus only in an active window. The test confirms that it
        // has it before the click, as otherwise losing it would prove nothing.
        m_host->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_host->window));
        QQuickItem *field = m_host->item(QStringLiteral("field"));
        field->forceActiveFocus();
        QVERIFY(field->hasActiveFocus());
        QQuickItem *selector = m_host->item(QStringLiteral("selector"));
        const QList<QQuickItem *> segments = segmentsOf(selector, "MapExtInspector4TabSelector");
        QSignalSpy triggered(selector, SIGNAL(triggered(int)));
        QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(segments.at(2)));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(field->property("focusAtTrigger").toBool(), false);
        // The focus must end on the clicked tab itself; the check before only shows that it had
        // left the field.
        QVERIFY(segments.at(2)->hasActiveFocus());
        QCOMPARE(segments.at(2)->property("clip").toBool(), false);
        QCOMPARE(segments.at(2)->property("radius").toReal(), 0.0);
        QCOMPARE(segments.at(2)->childItems().value(0)->property("elide").toInt(), int(Qt::ElideRight));
    }

    void trafficLightIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("German") << "de" << QStringList{"Grün", "Gelb", "Rot"};
        QTest::newRow("French") << "fr" << QStringList{"Vert", "Jaune", "Rouge"};
    }
    // Finds the translation in the application's resources under the name qml_ plus the language
    // code. load returns false when there is none, which fails the row before anything is
    // installed.
    void trafficLightIsTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("qml_") + language, QStringLiteral(":/i18n/i18n/")));
        // Installed before loading because the captions are looked up while the scene is built. It
        // is removed straight after, ahead of the check of the result, so later tests load without
        // it.
        QCoreApplication::installTranslator(&translator);
        QQuickItem *selector = loadSelector("MapExtInspectorTrafficLightPicker", 300, "height: 36");
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(selector);
        QStringList shown;
        for (QQuickItem *segment : segmentsOf(selector, "MapExtInspectorTrafficLightPicker"))
            shown << segment->childItems().value(0)->property("text").toString();
        QCOMPARE(shown, captions);
    }

    // QTest calls this before each test function and again for each row of a table, so no scene or
    // warning carries over. The context object is set before the test loads its QML.
    void init()
    {
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
    }

    // Runs after failed tests too, so a warning from the QML fails a run whose own checks all
    // passed. When the check fails the function returns before the reset, and the next init
    // replaces the host.
    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    // A selector of that type at selectorX in a parent of the given width,
    // as wide as the rest of the parent unless told otherwise.
    QQuickItem *loadSelector(const QByteArray &type, int parentWidth, const QByteArray &properties, int selectorX = 0,
                             int selectorWidth = -1)
    {
        // Any negative width means the rest of the parent: 300 wide with the selector at 20 gives
        // 280.
        const int width = selectorWidth < 0 ? parentWidth - selectorX : selectorWidth;
        // Window, parent item and selector are nested, the window 40 pixels wider than the parent
        // so that there is room beside it. The properties come last in the selector's block and
        // must not repeat objectName, x or width, since QML rejects a second assignment. A failed
        // load gives null, which the callers check.
        if (!m_host->load("Window { width: " + number(parentWidth + 40) + "; height: 240\n"
                          "Item { y: " + number(SelectorY) + "; width: " + number(parentWidth) + "; height: 200\n"
                          + type + " { objectName: \"selector\"; x: " + number(selectorX) + "; width: " + number(width)
                          + "; " + properties + " } } }"))
            return nullptr;
        return m_host->item(QStringLiteral("selector"));
    }

    // Name of the property holding the choice. It is segmentSelected for the single-segment
    // selectors as well, although they take a bool there.
    static QByteArray selectionOf(const QByteArray &type)
    {
        return type.endsWith("TrafficLightPicker") ? "itemTrafficLight" : "segmentSelected";
    }

    // Looks the segments up as segment0, segment1 and so on, so a position in this list equals the
    // index the selector reports in triggered. The tests rely on that when they click
    // segments.at(index).
    static QList<QQuickItem *> segmentsOf(QQuickItem *selector, const QByteArray &type)
    {
        QList<QQuickItem *> segments;
        for (int k = 0; k < segmentCountOf(type); ++k)
            segments << descendantNamed(selector, QStringLiteral("segment%1").arg(k));
        return segments;
    }

    // Returns the indexes of the highlighted segments in rising order. A segment in neither
    // expected colour is added as a negative number, segment 2 as -102, so that it cannot pass for
    // plain or for an index.
    static QList<int> markedSegments(QQuickItem *selector, const QByteArray &type)
    {
        // All three lights share one marked and one plain colour here; the comparison does not
        // look at the green, yellow or red of a light.
        const bool trafficLight = type.endsWith("TrafficLightPicker");
        const QColor marked = trafficLight ? QColor("#c7c7cc") : Highlighted;
        const QColor plain = trafficLight ? QColor("#ebebeb") : Plain;
        QList<int> found;
        const QList<QQuickItem *> segments = segmentsOf(selector, type);
        for (int k = 0; k < segments.size(); ++k) {
            const QColor colour = segments.at(k)->property("color").value<QColor>();
            if (colour == marked)
                found << k;
            else if (colour != plain)
                found << -100 - k; // neither colour: shows in the comparison
        }
        return found;
    }

    // Shared by all tests, as the host only gets its address. It is declared before m_host so that
    // it is destroyed after it, and a loaded scene never outlives the controller it refers to.
    AIActionMapWidget m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the generated moc code
// has to be included at the end, after the class is complete.
QUORVANE_TEST_MAIN(TestInspectorSelectors)

#include "tst_inspectorselectors.moc"
