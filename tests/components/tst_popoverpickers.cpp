/*
 * Loads small QML scenes into a real 800 by 600 window and checks the pop-over frame, the string
 * and font lists, the authorisation picker and the login field from outside. A test builds its
 * scene text with windowWith(), loads it through m_host, finds items by objectName, sets
 * properties or sends input, then compares properties, signal counts and geometry. The platform
 * name and the scene width go in before the load, while direction, point and model are set on the
 * live item. One handler object serves the whole run, but the host is rebuilt around each test,
 * and any QML warning it collected fails that test.
 */
#include "componenthost.h"
#include "sceneitems.h"
#include "testenvironment.h"

#include <QFont>
#include <QGuiApplication>
#include <QStyleHints>
#include <QQmlContext>
#include <QtTest>

// The in-scene pop-over frame and the lists built on it, from the program's
// resources in a real window: where the frame places itself, what it lets
// through, how the lists mark and scroll to a row, and the rows' colours.

// Stands in for the task view controller the pickers call as "QtHandler":
// the fonts and the width of the scene's root.
class PickerSceneHandler : public QObject
{
    Q_OBJECT

public:
    // Both font methods raise the requested size to at least 6, because QFont::setPixelSize() does
    // not accept zero or negative sizes. A request for 0 therefore yields a 6 pixel font, and one
    // for 15 stays at 15.
    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font(QStringLiteral("Segoe UI Light"));
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }

    Q_INVOKABLE QFont regularFont(int pixelSize)
    {
        QFont font(QStringLiteral("Segoe UI Semilight"));
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }

    // Plain state without a change signal: QML that has called rootObjectWidth() is not told when
    // this changes. Tests therefore set it before they load their scene. The value 0 plays the
    // case in which the scene has no root.
    int sceneWidth = 800;

public slots:
    int rootObjectWidth() const { return sceneWidth; }
};

namespace {
// A window of 800 by 600 holding the given items inside an item "hostRoot".
QByteArray windowWith(const QByteArray &items, const QByteArray &imports = QByteArray())
{
    // The imports must come ahead of the Window element, as QML accepts them nowhere else. The two
    // braces at the end close hostRoot and the Window, so the items passed in have to be balanced
    // themselves.
    return imports + "Window { width: 800; height: 600; visible: true\n"
           "  Item { objectName: \"hostRoot\"; anchors.fill: parent\n" + items + "\n} }";
}

// Returns scene coordinates, which are the window's own, so the result can be handed straight to
// QTest::mouseClick(). The item must already be laid out, or the click goes to where it stood
// before.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void typeInto(QWindow *window, const QString &text)
{
    // The keys go to the window and so to whatever item has the focus there; callers have to focus
    // the field first. A character outside Latin-1 would turn into 0, so the texts used here stay
    // within ASCII.
    for (QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// Reads the scroll offset, in pixels from the top of the content, through the flickable that the
// list exposes as a property. The list must have that property set, since the pointer is used
// without a check.
qreal contentY(QQuickItem *list)
{
    return list->property("flickableItem").value<QObject *>()->property("contentY").toReal();
}

// Entries count from 0, so the number in a text equals its row index: numbered(10) ends with
// "Entry 9".
QStringList numbered(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("Entry %1").arg(i);
    return entries;
}
} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// "_data", and calls init() and cleanup() around every such row. No scene state can therefore leak
// from one row to the next.
class TestPopOverPickers : public QObject
{
    Q_OBJECT

private slots:
    // The handler has to be registered before a test loads its scene, because the bindings look up
    // "QtHandler" while the items are created. The width is put back to 800 because m_handler
    // outlives the host and placement() changes it.
    void init()
    {
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_handler);
        m_handler.sceneWidth = 800;
    }

    // A test whose comparisons all held still fails here if its scene left a warning, for instance
    // from a binding that could not be evaluated. The joined text becomes the failure message.
    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join(QLatin1Char('\n'))));
        m_host.reset();
    }

    // Expected x for a frame 200 wide. For directions 0 and 1 it is centred on the point and then
    // kept 4 pixels inside the scene: 400 - 100 = 300; 780 - 100 = 680 is cut to 800 - 200 - 4 =
    // 596; 20 - 100 = -80 is raised to 4. The x literals need their decimal point, as the column
    // is qreal and Qt Test checks the type.
    void placement_data()
    {
        QTest::addColumn<int>("sceneWidth");
        QTest::addColumn<int>("pointToX");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qreal>("x");
        for (int direction : {0, 1}) {
            const QByteArray d = QByteArray::number(direction);
            QTest::newRow("centred " + d) << 800 << 400 << direction << 300.0;
            QTest::newRow("right edge 4 inside " + d) << 800 << 780 << direction << 596.0;
            QTest::newRow("left edge at 4 " + d) << 800 << 20 << direction << 4.0;
            // When the scene is narrower than the frame, the two limits contradict each other: 150
            // - 200 - 4 is -54, yet x must be at least 4. The left limit wins whatever the point
            // is, and a scene width of 0 ends the same way.
            for (int point : {400, 780, 20}) {
                QTest::newRow("wider than the scene " + d + " " + QByteArray::number(point))
                    << 150 << point << direction << 4.0;
                QTest::newRow("no scene root " + d + " " + QByteArray::number(point)) << 0 << point << direction << 4.0;
            }
        }
        // Direction 2 puts the frame's right edge on the point and applies no limit: 150 - 200 =
        // -50 may leave the scene on the left, and 790 - 200 = 590 is kept as it is.
        QTest::newRow("right edge on the point") << 800 << 150 << 2 << -50.0;
        QTest::newRow("right edge on the point, not clamped") << 800 << 790 << 2 << 590.0;
    }

    // The frame is loaded hidden so that the properties can be set in any order without moving it:
    // x is still 0 until it is shown. Becoming visible is what makes it take its place.
    void placement()
    {
        QFETCH(int, sceneWidth);
        QFETCH(int, pointToX);
        QFETCH(int, direction);
        QFETCH(qreal, x);
        m_handler.sceneWidth = sceneWidth;
        QVERIFY(m_host->load(windowWith("PopOver4Picker { objectName: \"frame\"; width: 200; height: 100; "
                                        "visible: false }")));
        QQuickItem *frame = m_host->item(QStringLiteral("frame"));
        frame->setProperty("direction", direction);
        frame->setProperty("pointToX", pointToX);
        QCOMPARE(frame->x(), 0.0);
        frame->setVisible(true);
        QCOMPARE(frame->x(), x);
        // Hidden, it ignores new points and widths.
        frame->setVisible(false);
        // Both changes would move a visible frame: the point shifts by 100 and the width shrinks
        // from 200 to 150. Comparing with the kept value shows that a hidden frame holds its last
        // position.
        const qreal kept = frame->x();
        frame->setProperty("pointToX", pointToX + 100);
        frame->setWidth(150);
        QCOMPARE(frame->x(), kept);
    }

    // Two directions with one expected position: on this platform the direction must make no
    // difference to where the frame goes.
    void androidCentresOverItsTarget_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("pointer up") << 0;
        QTest::newRow("pointer right") << 2;
    }

    // Here the target decides and the point is ignored. A 200 by 100 frame centred in a 600 by 400
    // target sits at (600 - 200) / 2 = 200 and (400 - 100) / 2 = 150, although pointToX says 700.
    void androidCentresOverItsTarget()
    {
        QFETCH(int, direction);
        m_host->globals.setPlatformName(QStringLiteral("android"));
        QVERIFY(m_host->load(windowWith("Item { id: target; objectName: \"target\"; width: 600; height: 400 }\n"
                                        "PopOver4Picker { objectName: \"frame\"; width: 200; height: 100; "
                                        "pointToX: 700; positioningTarget: target; visible: false }")));
        QQuickItem *frame = m_host->item(QStringLiteral("frame"));
        frame->setProperty("direction", direction);
        frame->setVisible(true);
        QCOMPARE(frame->position(), QPointF(200, 150));
    }

    // A list inside a panel at the scene's right keeps inside the scene in
    // the panel's own coordinates.
    void listInsideAPanelKeepsInsideTheScene()
    {
        // The panel starts at scene x 600, so the list's own x differs from its scene x by that
        // much. The limits belong to the scene, and a clamp done in the panel's coordinates alone
        // would let the list run out on the right.
        QVERIFY(m_host->load(windowWith("Item { x: 600; width: 200; height: 600\n"
                                        "  PickerForStringList { objectName: \"list\"; width: 72; visible: false;"
                                        "    model: [\"1\", \"2\", \"3\"] } }")));
        QQuickItem *list = m_host->item(QStringLiteral("list"));
        list->setProperty("pointToX", 190);
        list->setVisible(true);
        // The furthest scene x for a width of 72 is 800 - 72 - 4 = 724, which is 124 inside the
        // panel. Centring on 190 would have given 154, so the limit is what acts here.
        QCOMPARE(list->x(), 800.0 - 600 - 72 - 4);
        QVERIFY(list->mapToScene(QPointF(list->width(), 0)).x() <= 796);
        // The list is visible now, so the new point moves it at once. To stand at scene x 4 it
        // needs a negative x of -596 within its panel.
        list->setProperty("pointToX", -700);
        QCOMPARE(list->mapToScene(QPointF(0, 0)).x(), 4.0);
    }

    // The placeholder is the area left for content inside a 200 by 100 frame. On "osx" 10 pixels
    // go to the side with the pointer: at the top for direction 0, at the bottom for 1. Directions
    // 2 and 3 take 30 from the width, split as 10 left and 20 right or the reverse. Without a
    // handle on "linux" 3.5 goes at top and bottom, leaving 93.
    void contentsMargins_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QRectF>("placeholder");
        QTest::newRow("windows with a handle asked") << "windows" << 0 << QRectF(0, 0, 200, 100);
        QTest::newRow("osx pointer up") << "osx" << 0 << QRectF(0, 10, 200, 90);
        QTest::newRow("osx pointer down") << "osx" << 1 << QRectF(0, 0, 200, 90);
        QTest::newRow("osx pointer right") << "osx" << 2 << QRectF(10, 0, 170, 100);
        QTest::newRow("osx left reserve") << "osx" << 3 << QRectF(20, 0, 170, 100);
        QTest::newRow("other, no handle") << "linux" << 1 << QRectF(0, 3.5, 200, 93);
    }

    // The frame stays hidden throughout, which works because the margins, unlike the position, do
    // not wait for it to be shown.
    void contentsMargins()
    {
        QFETCH(QString, platform);
        QFETCH(int, direction);
        QFETCH(QRectF, placeholder);
        m_host->globals.setPlatformName(platform);
        QVERIFY(m_host->load(windowWith("PopOver4Picker { objectName: \"frame\"; width: 200; height: 100; "
                                        "showHandle: true; visible: false }")));
        QQuickItem *frame = m_host->item(QStringLiteral("frame"));
        // Overrides the handle that the scene text asks for, so that the "linux" row measures the
        // frame without one. The other rows keep showHandle true.
        if (platform == QLatin1String("linux"))
            frame->setProperty("showHandle", false);
        frame->setProperty("direction", direction);
        QQuickItem *inner = ComponentHost::part(frame, "placeholder");
        QCOMPARE(QRectF(inner->position(), inner->size()), placeholder);
    }

    // The outline the frame paints: a plain rectangle without a handle, else
    // the panel with its pointer at the point, with arcs for a radius.
    void outline_data()
    {
        // A step is a list whose first entry is a command letter, followed by its numbers. The
        // "points" column counts all steps, arcs included, and "corners" counts the arcs alone. An
        // empty "first" means that no starting step is expected.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVariantList>("first");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("corners");
        QTest::newRow("windows, no pointer whatever asked") << "windows" << 0 << QVariantList{"p", 0, 0} << 4 << 0;
        // With the pointer up the outline starts at the tip, x 100 being the pointToX set by the
        // test. Eleven steps with four arcs describe the rounded panel and its pointer; the
        // downward pointer takes one step more.
        QTest::newRow("osx pointer up") << "osx" << 0 << QVariantList{"p", 100, 0} << 11 << 4;
        QTest::newRow("osx pointer down") << "osx" << 1 << QVariantList{"p", 100, 0} << 12 << 4;
        QTest::newRow("osx pointer right") << "osx" << 2 << QVariantList{"p", 10, 0} << 12 << 4;
        // Direction 3 keeps room at the left, as the margins test shows, but yields an empty
        // outline, so nothing is to be painted for it.
        QTest::newRow("osx left reserve: none") << "osx" << 3 << QVariantList() << 0 << 0;
        QTest::newRow("other pointer right, square") << "linux" << 2 << QVariantList{"p", 0, 0} << 7 << 0;
    }

    void outline()
    {
        QFETCH(QString, platform);
        QFETCH(int, direction);
        QFETCH(QVariantList, first);
        QFETCH(int, points);
        QFETCH(int, corners);
        m_host->globals.setPlatformName(platform);
        QVERIFY(m_host->load(windowWith("PopOver4Picker { objectName: \"frame\"; width: 200; height: 100; "
                                        "showHandle: true; visible: false }")));
        QQuickItem *frame = m_host->item(QStringLiteral("frame"));
        frame->setProperty("direction", direction);
        frame->setProperty("pointToX", 100);
        frame->setProperty("pointToY", 50);
        if (platform == QLatin1String("windows"))
            frame->setProperty("showHandle", false);
        QVariant outline;
        // A function written in QML without type annotations takes and returns QVariant in the
        // meta-object system. The argument and return types have to be spelled that way, or the
        // call does not find the function.
        QMetaObject::invokeMethod(frame, "outline_", Q_RETURN_ARG(QVariant, outline));
        const QVariantList steps = outline.toList();
        QCOMPARE(steps.size(), points);
        if (!first.isEmpty())
            QCOMPARE(steps.first().toList(), first);
        int arcs = 0;
        // value(0) returns an invalid variant for an empty step where at(0) would assert, so a
        // malformed step counts as no arc.
        for (const QVariant &step : steps)
            arcs += step.toList().value(0).toString() == QLatin1String("c") ? 1 : 0;
        QCOMPARE(arcs, corners);
    }

    // Presses, releases, clicks and the wheel over a free part of an open
    // frame reach nothing beneath it.
    void freePartsSwallowInput()
    {
        // The MouseArea is declared first and so lies below the frame. Centred on 400, the frame
        // covers x 300 to 500 and y 100 to 200, and the point (400, 150) is its middle, where it
        // has no child content of its own.
        QVERIFY(m_host->load(windowWith(
            "MouseArea { objectName: \"beneath\"; anchors.fill: parent; property int seen: 0\n"
            "  onPressed: ++seen; onReleased: ++seen; onClicked: ++seen; onWheel: ++seen }\n"
            "PopOver4Picker { objectName: \"frame\"; y: 100; width: 200; height: 100; pointToX: 400; "
            "visible: true }")));
        QQuickItem *beneath = m_host->item(QStringLiteral("beneath"));
        const QPoint inside(400, 150);
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, inside);
        // The wheel event is built by hand and sent straight to the window. The angle delta of 120
        // is one notch of an ordinary wheel.
        QWheelEvent wheel(inside, m_host->window->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_host->window, &wheel);
        QCOMPARE(beneath->property("seen").toInt(), 0);
        // Beside the frame the same gestures arrive.
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, QPoint(50, 50));
        // Three is the press, the release and the click. This counterpart matters: without it a
        // MouseArea that never reacted would also give the 0 expected above.
        QCOMPARE(beneath->property("seen").toInt(), 3);
    }

    // "topRow" is the first row in view when six rows are shown. The marked row goes to the top if
    // enough rows follow it; otherwise scrolling stops at the end: with 10 rows the last top row
    // is 10 - 6 = 4, so index 8 gives 4 and index 2 gives 2. Four rows fit without scrolling. An
    // index of -1 or equal to the count marks nothing and leaves the list at the top.
    void listMarksAndScrolls_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<int>("topRow");
        QTest::newRow("10 rows, index 2") << 10 << 2 << QList<int>{2} << 2;
        QTest::newRow("10 rows, index 8") << 10 << 8 << QList<int>{8} << 4;
        QTest::newRow("4 rows, last") << 4 << 3 << QList<int>{3} << 0;
        QTest::newRow("4 rows, first") << 4 << 0 << QList<int>{0} << 0;
        QTest::newRow("negative") << 10 << -1 << QList<int>{} << 0;
        QTest::newRow("the count") << 10 << 10 << QList<int>{} << 0;
    }

    // The model is set after loading and the selection follows at once, before the window has
    // drawn the new rows. The offset must be right immediately and must also survive the later
    // layout, hence the same comparison twice.
    void listMarksAndScrolls()
    {
        QFETCH(int, rows);
        QFETCH(int, index);
        QFETCH(QList<int>, marked);
        QFETCH(int, topRow);
        QVERIFY(m_host->load(windowWith("PickerForStringList { objectName: \"list\"; width: 280; lineCount: 6; "
                                        "visible: true }")));
        QQuickItem *list = m_host->item(QStringLiteral("list"));
        list->setProperty("model", numbered(rows));
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, index));
        QCOMPARE(markedListRows(list), marked);
        QCOMPARE(contentY(list), topRow * 28.0);
        // Still there once the new rows are laid out and drawn.
        QTest::qWait(100);
        QCOMPARE(contentY(list), topRow * 28.0);
        QMetaObject::invokeMethod(list, "resetSelection");
        QCOMPARE(markedListRows(list), QList<int>());
    }

    // A list that shows fewer rows than six still shows the marked one.
    void shortListKeepsTheMarkedRowInView()
    {
        // With three rows in view and ten in the model the last top row is 10 - 3 = 7, so marking
        // index 9 scrolls to 7 * 28 = 196. Scrolling by a fixed six rows would stop at 4 and leave
        // row 9 out of sight.
        QVERIFY(m_host->load(windowWith("PickerForStringList { objectName: \"list\"; width: 280; lineCount: 3; "
                                        "visible: true }")));
        QQuickItem *list = m_host->item(QStringLiteral("list"));
        list->setProperty("model", numbered(10));
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, 9));
        QCOMPARE(contentY(list), 7 * 28.0);
    }

    // The height follows the number of rows: three rows give 3 * 28 + 2 = 86, and a displayed
    // title adds one more row for 114. The width and y are fixed, so the rows can be clicked at
    // their real places.
    void listSizeAndClicks()
    {
        QVERIFY(m_host->load(windowWith("PickerForStringList { objectName: \"list\"; width: 280; y: 20; "
                                        "pointToX: 300; visible: true }")));
        QQuickItem *list = m_host->item(QStringLiteral("list"));
        // No model: two rows tall, on the desktop 28 each and 2 for the frame's lines.
        QCOMPARE(list->height(), 2 * 28.0 + 2);
        list->setProperty("model", QStringList{"Name", "Priority", "Status"});
        QCOMPARE(list->height(), 3 * 28.0 + 2);
        // A title text by itself takes no space; the height grows when displayTitle is switched
        // on.
        list->setProperty("title", QStringLiteral("Sort"));
        QCOMPARE(list->height(), 3 * 28.0 + 2);
        list->setProperty("displayTitle", true);
        QCOMPARE(list->height(), 4 * 28.0 + 2);
        // The title is hidden again before the clicks, so that the list has its three model rows
        // and nothing else.
        list->setProperty("displayTitle", false);

        QSignalSpy choices(list, SIGNAL(listSelectionChanged(int, QString)));
        // The rows are laid out in their column when the window is drawn.
        QTest::qWait(100);
        for (int row : {1, 2}) {
            // The row is looked up again for each click rather than kept, so its position is the
            // one valid at that moment.
            QQuickItem *shown = listPickerRows(list).at(row);
            QTest::mouseClick(m_host->window, Qt::LeftButton, {}, centreOf(shown));
            // Apart, so the second click is no double click.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        }
        QCOMPARE(choices.count(), 2);
        QCOMPARE(choices.at(0), (QList<QVariant>{1, QStringLiteral("Priority")}));
        QCOMPARE(choices.at(1), (QList<QVariant>{2, QStringLiteral("Status")}));
        // Without a reset by its host both rows stay marked.
        QCOMPARE(markedListRows(list), (QList<int>{1, 2}));
        // Choosing a row does not close the list: hiding it, like resetting the marks, is left to
        // the host.
        QCOMPARE(list->property("visible").toBool(), true);
    }

    // The order of precedence is pressed, selected, hovered, idle. "blue" selects the accent
    // colours and otherwise uiStyle picks the grey set (0) or the dark set (1). "indicator" must
    // be on for hovering to show.
    void rowColours_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("mouseOver");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<int>("uiStyle");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::newRow("idle") << false << false << false << true << true << 0 << "transparent" << "#404040";
        QTest::newRow("idle, style 1") << false << false << false << true << false << 1 << "transparent" << "white";
        // All three states are on at once here, so the expected colour is the pressed one and
        // proves that it beats the other two. The next row does the same for selected over
        // hovered.
        QTest::newRow("pressed wins") << true << true << true << true << true << 0 << "#0a5ac4" << "white";
        QTest::newRow("selected") << false << true << true << true << true << 0 << "#0064dc" << "white";
        QTest::newRow("hovered") << false << false << true << true << true << 0 << "#1770dd" << "white";
        QTest::newRow("hover not shown") << false << false << true << false << true << 0 << "transparent" << "#404040";
        QTest::newRow("grey selected") << false << true << false << true << false << 0 << "#6d6c6d" << "white";
        QTest::newRow("dark selected") << false << true << false << true << false << 1 << "#545454" << "white";
        // In the grey set the text turns white for a selected row but stays dark when pressed or
        // hovered, as those backgrounds are light. In the dark set it is white throughout.
        QTest::newRow("grey pressed") << true << false << false << true << false << 0 << "#e5e5e5" << "#404040";
        QTest::newRow("dark pressed") << true << false << false << true << false << 1 << "#707070" << "white";
        QTest::newRow("grey hovered") << false << false << true << true << false << 0 << "#f0f0f0" << "#404040";
    }

    void rowColours()
    {
        // The states are written straight into the properties instead of being caused by the
        // mouse, which allows combinations that are awkward to reach by hand.
        QFETCH(bool, pressed);
        QFETCH(bool, selected);
        QFETCH(bool, mouseOver);
        QFETCH(bool, indicator);
        QFETCH(bool, blue);
        QFETCH(int, uiStyle);
        QFETCH(QString, background);
        QFETCH(QString, text);
        QVERIFY(m_host->load(windowWith("PickerForStringListButton { objectName: \"row\"; height: 28; "
                                        "text: \"Row\" }")));
        QQuickItem *row = m_host->item(QStringLiteral("row"));
        row->setProperty("pressed", pressed);
        row->setProperty("selected", selected);
        row->setProperty("mouseOver", mouseOver);
        row->setProperty("showMouseOverIndicator", indicator);
        row->setProperty("blueSelectorStyle", blue);
        row->setProperty("uiStyle", uiStyle);
        // Both the computed backgroundColor and the item's actual color are compared, so a row
        // that works out the right colour but does not paint it fails too.
        QCOMPARE(row->property("backgroundColor").value<QColor>(), QColor(background));
        QCOMPARE(row->property("color").value<QColor>(), QColor(background));
        QCOMPARE(row->property("activatedTextColor").value<QColor>(), QColor(text));
    }

    // Leaving the row with the button held ends the press.
    void leavingWithTheButtonHeldClearsThePress()
    {
        QVERIFY(m_host->load(windowWith("PickerForStringListButton { objectName: \"row\"; width: 200; height: 28; "
                                        "showMouseOverIndicator: true; text: \"Row\" }")));
        QQuickItem *row = m_host->item(QStringLiteral("row"));
        // The pointer is moved onto the row before the press, so that the row has seen it enter
        // and can notice it leaving.
        QTest::mouseMove(m_host->window, QPoint(100, 14));
        QTest::mousePress(m_host->window, Qt::LeftButton, {}, QPoint(100, 14));
        QVERIFY(row->property("pressed").toBool());
        QTest::mouseMove(m_host->window, QPoint(100, 300));
        // Polls while events are processed, because the leave need not have taken effect when
        // mouseMove() returns. The button is still down at this point, so it cannot be the release
        // that clears the press.
        QTRY_VERIFY(!row->property("pressed").toBool());
        QTest::mouseRelease(m_host->window, Qt::LeftButton, {}, QPoint(100, 300));
        QVERIFY(!row->property("selected").toBool());
    }


    // The two states of the authorisation picker, chosen by the level alone,
    // and the confirm action of each.
    void authorisationPickerStates_data()
    {
        // Level 0 is the locked state and any other level the authorised one. Level 7 has no name
        // of its own: its line falls back to "L0: Unclassified", yet header and button remain
        // those of the authorised state.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("levelLine");
        QTest::addColumn<QString>("button");
        QTest::newRow("locked") << 0 << "SECURITY" << QString() << "AUTHORIZE";
        QTest::newRow("level 3") << 3 << "AUTHORIZED" << "L3: Confidential" << "DE-AUTHORIZE";
        QTest::newRow("universal") << 99 << "AUTHORIZED" << "L99: Universal" << "DE-AUTHORIZE";
        QTest::newRow("unknown level") << 7 << "AUTHORIZED" << "L0: Unclassified" << "DE-AUTHORIZE";
    }

    // Runs the same steps for both states and branches on the level. The spies are created before
    // any input, so that they count every confirmation made.
    void authorisationPickerStates()
    {
        QFETCH(int, level);
        QFETCH(QString, header);
        QFETCH(QString, levelLine);
        QFETCH(QString, button);
        QVERIFY(m_host->load(windowWith("PickerAuthorize { objectName: \"picker\"; y: 10; width: 330; height: 264; "
                                        "pointToX: 400; visible: true }")));
        QQuickItem *picker = m_host->item(QStringLiteral("picker"));
        picker->setProperty("authenticationLevel", level);
        QSignalSpy authorise(picker, SIGNAL(authorizeButtonPressed(QString)));
        QSignalSpy deauthorise(picker, SIGNAL(deauthorizeButtonPressed()));
        QCOMPARE(m_host->item(QStringLiteral("pageHeaderText"))->property("text").toString(), header);
        QQuickItem *line = m_host->item(QStringLiteral("levelLineText"));
        QQuickItem *field = m_host->item(QStringLiteral("inputPasswordTextField"));
        // The level line and the password field exclude each other: exactly one of them shows for
        // a given level.
        QCOMPARE(line->isVisible(), level != 0);
        QCOMPARE(field->isVisible(), level == 0);
        if (level != 0)
            QCOMPARE(line->property("text").toString(), levelLine);
        QCOMPARE(m_host->item(QStringLiteral("signupButtonText"))->property("text").toString(), button);
        QVERIFY(!m_host->item(QStringLiteral("inputAlertRect"))->isVisible());

        if (level == 0) {
            // Return and the keypad's Enter confirm as the button does.
            QTest::mouseClick(m_host->window, Qt::LeftButton, {}, centreOf(field));
            typeInto(m_host->window, QStringLiteral("s3cret"));
            QCOMPARE(field->property("text").toString(), QStringLiteral("s3cret"));
            QTest::keyClick(m_host->window, Qt::Key_Return);
            QTest::keyClick(m_host->window, Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier));
        }
        QTest::mouseClick(m_host->window, Qt::LeftButton, {},
                          centreOf(m_host->item(QStringLiteral("signupButtonRect"))));
        // In the locked state three confirmations arrive: Return, the keypad's Enter and the click
        // on the button. In the authorised state the one click must raise the other signal, and
        // neither state may raise both.
        QCOMPARE(authorise.count(), level == 0 ? 3 : 0);
        QCOMPARE(deauthorise.count(), level == 0 ? 0 : 1);
        if (level == 0) {
            QCOMPARE(authorise.at(0).at(0).toString(), QStringLiteral("s3cret"));
            // Confirming leaves the text in the field; it goes when the host calls resetInput().
            QMetaObject::invokeMethod(picker, "resetInput");
            QCOMPARE(field->property("text").toString(), QString());
            // A message that is not empty brings up the alert, which was checked above to be
            // hidden without one.
            picker->setProperty("message", QStringLiteral("Refused"));
            QVERIFY(m_host->item(QStringLiteral("inputAlertRect"))->isVisible());
        }
        // The support link is tried last and for every row, as it has to work in both states.
        QSignalSpy support(picker, SIGNAL(supportButtonPressed()));
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, centreOf(m_host->item(QStringLiteral("supportLinkText"))));
        QCOMPARE(support.count(), 1);
    }

    // The login field's hint shows while it is empty and unfocused; the
    // password mask hides what is typed but keeps the text. The inspector's
    // field is the one implementation; the pop-overs' one only takes the
    // hint's font from the typed text's.
    void loginFieldPlaceholder_data()
    {
        // Both types have the same name, so the scene text qualifies them with the import aliases
        // Inspector and Widgets. They also take their font differently: the first through its own
        // fontSize, fontFamily and fontBold, the second through the ordinary font group.
        QTest::addColumn<QByteArray>("fieldType");
        QTest::addColumn<QByteArray>("fontSettings");
        QTest::addColumn<int>("hintPixelSize");
        QTest::addColumn<bool>("hintBold");
        QTest::newRow("inspector") << QByteArray("Inspector.AICloudLoginInputField")
                                   << QByteArray("fontSize: 18; fontFamily: \"Open Sans\"; fontBold: true") << 18 << true;
        QTest::newRow("pop-overs") << QByteArray("Widgets.AICloudLoginInputField")
                                   << QByteArray("font.pixelSize: 15; font.family: \"Open Sans\"") << 15 << false;
    }

    void loginFieldPlaceholder()
    {
        // Follows one field through a fixed series of focus and text changes. Later steps rely on
        // the state left by earlier ones, such as the field being empty and focused when the keys
        // are tested, so the order cannot be changed freely.
        QFETCH(QByteArray, fieldType);
        QFETCH(QByteArray, fontSettings);
        QFETCH(int, hintPixelSize);
        QFETCH(bool, hintBold);
        QVERIFY(m_host->load(windowWith(
            fieldType + " { objectName: \"field\"; width: 200; height: 30; placeholder: \"password\"; "
            "passwordInput: true; " + fontSettings + "\n"
            "property int returns: 0; property int tabs: 0; property int backtabs: 0\n"
            "onReturnPressed: ++returns; onTabPressed: ++tabs; onBacktabPressed: ++backtabs }\n"
            "TextInput { objectName: \"other\"; y: 100; width: 100; height: 30 }",
            "import \"Map/Widgets\" as Widgets\nimport \"Inspector\" as Inspector\n")));
        QQuickItem *field = m_host->item(QStringLiteral("field"));
        QQuickItem *hint = m_host->item(QStringLiteral("inputPlaceholder"));
        QQuickItem *input = m_host->item(QStringLiteral("inputField"));
        QCOMPARE(hint->property("text").toString(), QStringLiteral("password"));
        // The hint has to take over size, family and weight. In the pop-overs' row no weight is
        // set, so bold is expected to be false.
        const QFont hintFont = hint->property("font").value<QFont>();
        QCOMPARE(hintFont.pixelSize(), hintPixelSize);
        QCOMPARE(hintFont.family(), QStringLiteral("Open Sans"));
        QCOMPARE(hintFont.bold(), hintBold);
        QVERIFY(hint->isVisible());
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, QPoint(100, 15));
        QVERIFY(input->hasActiveFocus());
        QVERIFY(!hint->isVisible());
        typeInto(m_host->window, QStringLiteral("ab3"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("ab3"));
        QCOMPARE(input->property("displayText").toString(), QStringLiteral("***"));
        // One Backspace for each of the three characters typed, which leaves the field empty but
        // still focused.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_host->window, Qt::Key_Backspace);
        // Emptied while focused, the hint is back over the cursor.
        QVERIFY(hint->isVisible());
        QTest::keyClick(m_host->window, Qt::Key_Return);
        QTest::keyClick(m_host->window, Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier));
        QCOMPARE(field->property("returns").toInt(), 2);
        // Tab and Backtab only signal: the host decides where focus goes.
        QTest::keyClick(m_host->window, Qt::Key_Tab);
        QTest::keyClick(m_host->window, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(field->property("tabs").toInt(), 1);
        QCOMPARE(field->property("backtabs").toInt(), 1);
        QVERIFY(input->hasActiveFocus());
        // Text set by the program must hide the hint just as typed text does.
        field->setProperty("text", QStringLiteral("set"));
        QVERIFY(!hint->isVisible());
        // Moves the focus away to separate the two conditions: the field still holds text, so the
        // hint stays hidden, and it returns once the text is cleared.
        m_host->item(QStringLiteral("other"))->forceActiveFocus();
        QVERIFY(!hint->isVisible());
        field->setProperty("text", QString());
        QVERIFY(hint->isVisible());
        // This setFocus is the field's own function, called through the meta-object, and it has to
        // pass the focus on to the inner input. Gaining focus hides the hint even though the field
        // is empty.
        QMetaObject::invokeMethod(field, "setFocus");
        QVERIFY(input->hasActiveFocus());
        QVERIFY(!hint->isVisible());
        // Without the password echo the typed text shows as it is.
        field->setProperty("passwordInput", false);
        typeInto(m_host->window, QStringLiteral("ab"));
        QCOMPARE(input->property("displayText").toString(), QStringLiteral("ab"));
    }

    // Both pickers share one test body; they differ in the type loaded and in the signal that
    // reports the choice.
    void fontPickers_data()
    {
        QTest::addColumn<QByteArray>("picker");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("size") << QByteArray("PickerFontSize") << QByteArray("fontSizeSelectionChanged(QString)");
        QTest::newRow("family") << QByteArray("PickerFontFamily") << QByteArray("fontFamilySelectionChanged(QString)");
    }

    void fontPickers()
    {
        QFETCH(QByteArray, picker);
        QFETCH(QByteArray, chosen);
        // A model of 0 stands for no entries, so the list must come up with no rows and without a
        // warning. With a pixelScaleFactor of 1 a row is 24 pixels high.
        QVERIFY(m_host->load(windowWith(picker + " { objectName: \"list\"; width: 200; height: 200; pixelScaleFactor: 1; "
                                                 "visible: true; model: 0 }")));
        QQuickItem *list = m_host->item(QStringLiteral("list"));
        QQuickItem *rows = ComponentHost::part(list, "scopeFieldSelectionRow");
        QCOMPARE(rows->property("count").toInt(), 0);

        // "Default" takes index 0, so the sizes are shifted by one: 8 is at index 1, 10 at index 3
        // and 52 at index 26.
        QStringList sizes{QStringLiteral("Default")};
        for (int size : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 44,
                         48, 52})
            sizes << QString::number(size);
        QCOMPARE(sizes.size(), 27);
        list->setProperty("model", sizes);
        QCOMPARE(rows->property("count").toInt(), 27);
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, 26));
        // Marking the last row scrolls to 22 * 24 = 528, which puts row 22 at the top with rows 23
        // to 26 after it.
        QCOMPARE(contentY(list), 22 * 24.0);
        // 27 equals the count and -1 lies below the range. Both calls must be ignored completely:
        // the offset stays at 528 and, as the marks compared below show, nothing is added.
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, 27));
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, -1));
        QCOMPARE(contentY(list), 22 * 24.0);
        QMetaObject::invokeMethod(list, "setSelectedForIndex", Q_ARG(QVariant, 3));
        QCOMPARE(contentY(list), 3 * 24.0);
        // Marks add up in the order in which they were set, because selecting a row does not clear
        // the one before.
        QCOMPARE(list->property("marked_").toList(), (QVariantList{26, 3}));

        // A click reports the entry as the model holds it and marks the row.
        QSignalSpy reported(list, chosen.prepend("2").constData());
        // The list is scrolled to row 3, so a click 12 pixels below its top hits the middle of
        // that row and reports "10". The spy takes its signal name from the data, which is why the
        // "2" that the SIGNAL() macro normally adds is put in front by hand.
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, QPoint(list->x() + 50, list->y() + 12));
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("10"));
        QMetaObject::invokeMethod(list, "resetSelection");
        QCOMPARE(list->property("marked_").toList(), QVariantList());
        // The rows are made for what is in view, not for the whole list.
        QVERIFY(rows->property("contentItem").value<QQuickItem *>()->childItems().size() < 27);
    }

private:
    // Declared before m_host and therefore destroyed after it, so the handler is still there while
    // a remaining host and its scene are taken down.
    PickerSceneHandler m_handler;
    std::unique_ptr<ComponentHost> m_host;
};

// The .moc file included next holds the meta-object code for the two Q_OBJECT classes of this
// source. As they are declared in a .cpp and not in a header, the program would not link without
// it.
QUORVANE_TEST_MAIN(TestPopOverPickers)
#include "tst_popoverpickers.moc"
