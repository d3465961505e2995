#include "journeytest.h"
#include "libraryscreen.h"
#include "reserveduids.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>

using namespace LibraryScreen;

namespace {
// The sort code of the library's hand-made order.
constexpr int ManualOrder = 0;
// The other program's window: its place left of the main window's lower
// right corner, and its middle.
const QPoint DragSourceOffset(-200, -160);
const QPoint DragSourceMiddle(60, 60);
// A window wide enough for a map of two levels beside the inspector.
const QSize MapRoom(1500, 900);
// Well past the moment a move the library asked for is carried out.
constexpr int MoveSettleMs = 600;

// Another window of the program, such as a drag's card, shown over that span of the screen.
bool windowOver(const QRect &span)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (window->isVisible() && !qobject_cast<QQuickWindow *>(window) && window->geometry().intersects(span))
            return true;
    }
    return false;
}

// The rows' titles in the order the library list shows them, top to bottom.
QStringList shownOrder(QQuickWindow *window, const QStringList &titles)
{
    QList<QPair<qreal, QString>> placed;
    for (const QString &title : titles) {
        if (QQuickItem *row = libraryRow(window, title))
            placed << qMakePair(row->mapToScene(QPointF(0, 0)).y(), title);
    }
    std::sort(placed.begin(), placed.end());
    QStringList order;
    for (const auto &entry : placed)
        order << entry.second;
    return order;
}

// The indentation of a shown row: where its title starts.
qreal titleStart(QQuickWindow *window, const QString &title)
{
    QQuickItem *row = libraryRow(window, title);
    return row ? row->mapToScene(QPointF(0, 0)).x() : -1;
}
} // namespace

// Things dragged onto the library sidebar: tasks from the task view onto a
// project, and projects onto other projects to nest or reorder them.
class LibraryDropJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void taskDraggedOntoAProjectRowMovesThere()
    {
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        const QString house = keptProject(m_journey->controller(), QStringLiteral("House"));
        THEN(showProject(QStringLiteral("Garden"), garden));
        THEN(addTaskWithButton(seeds));
        const QString uid = m_journey->rows().tasksNamed(seeds).value(0).uid;
        QCOMPARE(m_journey->rows().task(uid).projectUID, garden);
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 1);
        QCOMPARE(shownCount(libraryRow(m_journey->window(), QStringLiteral("House"))), 0);

        QQuickItem *houseRow = libraryRow(m_journey->window(), QStringLiteral("House"));
        STEP(m_journey->drag(m_journey->screen().task(seeds).titleItem, houseRow,
                             QPointF(houseRow->width() / 2, houseRow->height() / 2)));
        SEEN(m_journey->rows().task(uid).projectUID == house);
        SEEN(!m_journey->screen().task(seeds).isShown());
        // Both counters follow the task.
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("House"))) == 1);
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 0);

        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("House"))));
        SEEN(m_journey->screen().list().uid == house);
        SEEN(m_journey->screen().task(seeds).isShown());
    }

    // A task dragged out of the mind map or the work breakdown goes on to a
    // project of the library, as one dragged out of the list does.
    void taskDraggedFromTheMindMapOntoAProjectRowMovesThere()
    {
        THEN(dragTaskOutOfTheMapOntoAProject(ViewStyle::Map));
    }

    void taskDraggedFromTheWorkBreakdownOntoAProjectRowMovesThere()
    {
        THEN(dragTaskOutOfTheMapOntoAProject(ViewStyle::WorkBreakdown));
    }

    // The trash and the completed list hold no task by its project: a task
    // dragged onto either stays in its project and in view, from the list,
    // the mind map and the work breakdown alike.
    void taskDraggedFromTheListOntoTheTrashStaysInItsProject()
    {
        THEN(dragTaskOntoABuiltInList(QStringLiteral("TRASH"), ViewStyle::List));
    }

    void taskDraggedFromTheMindMapOntoTheCompletedListStaysInItsProject()
    {
        THEN(dragTaskOntoABuiltInList(QStringLiteral("COMPLETED"), ViewStyle::Map));
    }

    void taskDraggedFromTheWorkBreakdownOntoTheTrashStaysInItsProject()
    {
        THEN(dragTaskOntoABuiltInList(QStringLiteral("TRASH"), ViewStyle::WorkBreakdown));
    }

    void projectDroppedOnAnothersBottomStripNests()
    {
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        const QString house = keptProject(m_journey->controller(), QStringLiteral("House"));
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("House")));
        const qreal topLevelStart = titleStart(m_journey->window(), QStringLiteral("House"));
        QCOMPARE(shownOrder(m_journey->window(), {"Garden", "House"}), QStringList({"Garden", "House"}));

        QQuickItem *gardenRow = libraryRow(m_journey->window(), QStringLiteral("Garden"));
        // Low in the row, where the bar along its bottom tells that a drop nests.
        STEP(m_journey->drag(libraryRow(m_journey->window(), QStringLiteral("House")), gardenRow,
                             QPointF(gardenRow->width() / 2, gardenRow->height() - 12)));
        SEEN(m_journey->rows().projectParent(house) == garden);
        // House shows indented below Garden.
        SEEN(titleStart(m_journey->window(), QStringLiteral("House")) > topLevelStart);
        QCOMPARE(shownOrder(m_journey->window(), {"Garden", "House"}), QStringList({"Garden", "House"}));
        QVERIFY(m_journey->rows().changesLoggedOn(QStringLiteral("aiprojects")) > 0);

        STEP(m_journey->restart());
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("House")));
        SEEN(titleStart(m_journey->window(), QStringLiteral("House")) > topLevelStart);
        QCOMPARE(m_journey->rows().projectParent(house), garden);
    }

    void manualReorderHoldsAfterARestart()
    {
        const QStringList titles{"Alpha", "Beta", "Gamma"};
        STEP(m_journey->start());
        for (const QString &title : titles)
            keptProject(m_journey->controller(), title);
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(shownOrder(m_journey->window(), titles) == titles);
        // The user keeps the projects in an order of their own.
        STEP(m_journey->click(descendantNamed(library(m_journey->window()), QStringLiteral("sort_button_"))));
        SEEN(m_journey->screen().text(QStringLiteral("Manual")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Manual"))));
        SEEN(library(m_journey->window())->property("projectSortOrder").toInt() == ManualOrder);
        SEEN(shownOrder(m_journey->window(), titles) == titles);

        QQuickItem *alphaRow = libraryRow(m_journey->window(), QStringLiteral("Alpha"));
        // High in the top row: the dragged row takes its place.
        STEP(m_journey->drag(libraryRow(m_journey->window(), QStringLiteral("Gamma")), alphaRow,
                             QPointF(alphaRow->width() / 2, -1)));
        const QStringList reordered{"Gamma", "Alpha", "Beta"};
        SEEN(shownOrder(m_journey->window(), titles) == reordered);
        SEEN(m_journey->rows().changesLoggedOn(QStringLiteral("aiitemsorting")) > 0);
        // Gamma stays at the top level.
        QCOMPARE(titleStart(m_journey->window(), QStringLiteral("Gamma")),
                 titleStart(m_journey->window(), QStringLiteral("Alpha")));

        STEP(m_journey->restart());
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Gamma")));
        SEEN(shownOrder(m_journey->window(), titles) == reordered);
    }

    void linksDraggedOntoLibraryRowsAreFiledThere()
    {
        const QString plan = QStringLiteral("https://example.org/garden-plan");
        const QString shop = QStringLiteral("https://example.org/hardware-store");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        keptContext(m_journey->controller(), QStringLiteral("Errands"));

        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Garden")));
        THEN(dragLinkOntoRow(plan, QStringLiteral("Garden")));
        SEEN(m_journey->rows().tasksLinkedTo(plan).size() == 1);
        QCOMPARE(m_journey->rows().tasksLinkedTo(plan).constFirst().projectUID, garden);

        // A context names no project: the link is filed into the Inbox.
        STEP(m_journey->click(tab(m_journey->window(), "context")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Errands")));
        THEN(dragLinkOntoRow(shop, QStringLiteral("Errands")));
        SEEN(m_journey->rows().tasksLinkedTo(shop).size() == 1);
        QCOMPARE(m_journey->rows().tasksLinkedTo(shop).constFirst().projectUID, QString(ReservedUID::Inbox));
    }

private:
    // The project's tasks, shown by a click on its row of the library.
    void showProject(const QString &title, const QString &uid)
    {
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), title));
        STEP(m_journey->click(libraryRow(m_journey->window(), title)));
        SEEN(m_journey->screen().list().uid == uid);
    }

    // Garden shown in that style, with room for a map beside the inspector,
    // and the task added to it with the button.
    void showGardenWithTask(const QString &garden, const QString &task, ViewStyle style)
    {
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), MapRoom));
        SEEN(m_journey->window()->width() == MapRoom.width());
        THEN(showProject(QStringLiteral("Garden"), garden));
        THEN(addTaskWithButton(task));
        if (style != ViewStyle::List)
            STEP(m_journey->runCommand(style == ViewStyle::Map ? MainWindowQMLIntegrated::ActionTaskMap
                                                               : MainWindowQMLIntegrated::ActionTaskWBS));
        SEEN(m_journey->screen().viewStyle() == style);
        SEEN(m_journey->screen().task(task).isShown());
    }

    // The map shown in that style, its task's card is seen over the library
    // all the way to the project row; Ctrl+Z brings the task back.
    void dragTaskOutOfTheMapOntoAProject(ViewStyle style)
    {
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        const QString house = keptProject(m_journey->controller(), QStringLiteral("House"));
        THEN(showGardenWithTask(garden, seeds, style));
        const QString uid = m_journey->rows().tasksNamed(seeds).value(0).uid;

        QQuickItem *houseRow = libraryRow(m_journey->window(), QStringLiteral("House"));
        const QRect librarySpan(library(m_journey->window())->mapToGlobal(QPointF(0, 0)).toPoint(),
                                library(m_journey->window())->size().toSize());
        bool cardOverLibrary = false;
        QTimer look;
        look.setInterval(30);
        QObject::connect(&look, &QTimer::timeout, [&] { cardOverLibrary |= windowOver(librarySpan); });
        look.start();
        STEP(m_journey->drag(m_journey->screen().task(seeds).node, houseRow,
                             QPointF(houseRow->width() / 2, houseRow->height() / 2)));
        look.stop();
        QVERIFY2(cardOverLibrary, "no dragged card was seen over the library");
        SEEN(m_journey->rows().task(uid).projectUID == house);
        SEEN(!m_journey->screen().task(seeds).isShown());
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("House"))) == 1);
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 0);

        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        SEEN(m_journey->rows().task(uid).projectUID == garden);
        SEEN(m_journey->screen().task(seeds).isShown());
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 1);
    }

    // A task of Garden, shown in that style, dragged onto the row of a built-in list.
    void dragTaskOntoABuiltInList(const QString &row, ViewStyle style)
    {
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        THEN(showGardenWithTask(garden, seeds, style));
        const QString uid = m_journey->rows().tasksNamed(seeds).value(0).uid;
        const int changes = m_journey->rows().changesLoggedOn(QStringLiteral("aiitems"));

        QQuickItem *target = libraryRow(m_journey->window(), row);
        QVERIFY(target);
        const int shownBefore = shownCount(target);
        QQuickItem *dragged = style == ViewStyle::List ? m_journey->screen().task(seeds).titleItem
                                                       : m_journey->screen().task(seeds).node;
        STEP(m_journey->drag(dragged, target, QPointF(target->width() / 2, target->height() / 2)));
        // Longer than the controller takes to carry out a move.
        QTest::qWait(MoveSettleMs);
        const StoredTask stored = m_journey->rows().task(uid);
        QCOMPARE(stored.projectUID, garden);
        QVERIFY(stored.deleted.toInt() == 0 && stored.completed.isEmpty());
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitems")), changes);
        SEEN(m_journey->screen().task(seeds).isShown());
        QCOMPARE(shownCount(libraryRow(m_journey->window(), row)), shownBefore);
        QCOMPARE(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))), 1);
    }


    // Another program shows a window that drags a link; the user presses in
    // it and lets go over a row of the library.
    void dragLinkOntoRow(const QString &link, const QString &title)
    {
        QQuickItem *row = libraryRow(m_journey->window(), title);
        QVERIFY(row);
        const QPoint at = m_journey->window()->geometry().bottomRight() + DragSourceOffset;
        QProcess source;
        source.start(QStringLiteral(DRAG_SOURCE), {QString::number(at.x()), QString::number(at.y()),
                                                   QStringLiteral("url"), link});
        QVERIFY2(source.waitForStarted(), qPrintable(source.errorString()));
        QVERIFY2(QTest::qWaitFor([&source] { return source.canReadLine(); }, StepTimeoutMs),
                 "the other program did not show its window");
        const QPoint onto = row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint();
        ON_WINDOW(m_journey->input().drag(at + DragSourceMiddle, onto));
        QVERIFY2(QTest::qWaitFor([&source] { return source.state() == QProcess::NotRunning; }, StepTimeoutMs),
                 "the drag did not end");
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QQuickItem *sidebar = library(m_journey->window());
        return QStringLiteral("The library shows tab %1 with selection %2; the task view shows list %3 (\"%4\"); "
                              "texts: %5")
            .arg(sidebar ? sidebar->property("selectedTab").toString() : QStringLiteral("(none)"),
                 sidebar ? sidebar->property("selectedUID").toString() : QString(), m_journey->screen().list().uid,
                 m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(" | ")));
    }
};

JOURNEY_MAIN(LibraryDropJourneys)

#include "tst_librarydropjourneys.moc"
