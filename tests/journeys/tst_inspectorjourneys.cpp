#include "../taskmodel/longtimeuser.h"
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "journeytest.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testdatabase.h"
#include "userbounds.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

namespace {
const QString InspectorVisibleKey = QStringLiteral("SideBarInspectorVisible");
const QString InspectorAtStartKey = QStringLiteral("itemUIShowInspectorOnStartup");
constexpr int InspectorStartsAsLeft = 2;
constexpr int InspectorStartsShown = 1;
constexpr int AnswerPollMs = 200;
constexpr int SettleMs = 500;
constexpr int LibraryTasks = 20000;
// A Loader's status once its item is made.
constexpr int LoaderReady = 1;

// The visible items below an item that show exactly this text.
QList<QQuickItem *> showing(QQuickItem *root, const QString &text)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->property("text").toString() == text && root->width() > 0 && root->height() > 0)
        found << root;
    for (QQuickItem *child : root->childItems())
        found << showing(child, text);
    return found;
}
} // namespace

// The task inspector at the right edge: reading a task, changing it there.
class TestInspectorJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void readATaskInTheInspector()
    {
        const QString title = QStringLiteral("Water the plants");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        // The inspector shows the task's title and its empty sections.
        SEEN(inspectorShows(title));
        for (const QString &caption : {QStringLiteral("Review Date"), QStringLiteral("Note"),
                                       QStringLiteral("Attachment"), QStringLiteral("Timeline")})
            SEEN(inspectorShows(caption));
        // In a window of the first start's height the progress footer waits
        // behind its flap.
        STEP(m_journey->click(inspectorPart("extInspectorFooterFlap")));
        SEEN(inspectorShows(QStringLiteral("0%")));
        SEEN(!inspectorShows(QStringLiteral("Item deleted. Click to restore.")));
        QVERIFY(m_journey->rows().tasksNamed(title).size() == 1);
    }

    void renameCompleteAndFlagInTheInspector()
    {
        const QString title = QStringLiteral("Call the plumber");
        const QString renamed = QStringLiteral("Call the plumber about the boiler");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        STEP(m_journey->click(inspectorPart("itemTitleInput")));
        SEEN(m_journey->screen().focusedTextField());
        STEP(m_journey->type(renamed));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().task(uid).name == renamed);
        SEEN(m_journey->screen().task(renamed).isShown());
        SEEN(inspectorShows(renamed));

        STEP(m_journey->click(inspectorPart("itemFlaggedMouseArea")));
        SEEN((m_journey->rows().task(uid).flagged.toInt() & 1) == 1);

        STEP(m_journey->click(inspectorPart("itemCompletedMouseArea")));
        SEEN(m_journey->rows().task(uid).isCompleted());
        QCOMPARE(m_journey->rows().task(uid).name, renamed);
    }

    void addProgressWithANote()
    {
        const QString title = QStringLiteral("Paint the fence");
        const QString note = QStringLiteral("Front side done");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The flap unfolds the note field; the slider's middle is half done.
        STEP(m_journey->click(inspectorPart("extInspectorFooterFlap")));
        SEEN(inspectorPart("extInspectorProgressNotePreview")->isVisible());
        STEP(m_journey->click(inspectorPart("extInsptectorProgressSlider")));
        SEEN(inspectorShows(QStringLiteral("50%")));
        STEP(m_journey->click(inspectorPart("extInspectorProgressNotePreview")));
        STEP(m_journey->type(note));
        SEEN(inspectorPart("extInspectorProgressNotePreview")->property("text").toString() == note);
        STEP(m_journey->click(inspectorPart("extInspectorProgressAddButtonMouseArea")));

        SEEN(m_journey->rows().progressEntries(uid).size() == 1);
        const StoredProgress entry = m_journey->rows().progressEntries(uid).value(0);
        QCOMPARE(entry.results, note);
        QCOMPARE(entry.percent, 50);
        SEEN(inspectorPart("extInspectorProgressNotePreview")->property("text").toString().isEmpty());
    }

    void openAndClearTheNote()
    {
        const QString title = QStringLiteral("Plan the party");
        const QString note = QStringLiteral("Ask Anna about the music");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        QQuickItem *opener = inspectorPart("extInspectorNotePicker");
        SEEN(scrollBarMatchesTheColumn() && keepsItsPlace(opener));
        const QPoint openerSpot = opener->mapToGlobal(QPointF(opener->width() / 2, opener->height() / 2)).toPoint();
        THEN(keepNote(uid, note));
        SEEN(inspectorPart("extInspectorNotePreview")->property("text").toString().contains(note));
        // With a note, "X" comes to the left of "...", which stays where it
        // was: a user reopening the note by the same spot opens it.
        SEEN(inspectorPart("extInspectorNoteClearPicker")->isVisible());
        SEEN(scrollBarMatchesTheColumn() && keepsItsPlace(opener));
        QQuickItem *clear = inspectorPart("extInspectorNoteClearPicker");
        QVERIFY(clear->mapToGlobal(QPointF(clear->width(), 0)).x() < opener->mapToGlobal(QPointF()).x());
        STEP(m_journey->input().click(openerSpot));
        SEEN(noteWindowOf(uid));
        QCOMPARE(noteWindowOf(uid)->title(), title);
        noteWindowOf(uid)->close();

        // "X" asks first, then clears the note. The question waits in a loop
        // of its own, so the answer is given from there.
        const QString question = QStringLiteral(
            "Do you really want to clear the comment field for this task? This action cannot be undone.");
        bool answered = false;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = m_journey->windowShowing(question);
            if (!dialog)
                return;
            for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (button->property("text").toString() == QLatin1String("Clear comment")) {
                    answer.stop();
                    answered = m_journey->input().click(
                        button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                }
            }
        });
        answer.start();
        STEP(m_journey->click(inspectorPart("extInspectorNoteClearPicker")));
        SEEN(answered);
        SEEN(m_journey->rows().task(uid).note.isEmpty());
        SEEN(!inspectorPart("extInspectorNoteClearPicker")->isVisible());
    }

    void restoreADeletedTask()
    {
        const QString title = QStringLiteral("Renew the passport");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionDeleteItem));
        SEEN(m_journey->rows().task(uid).isDeleted());

        // In the trash the inspector offers the way back.
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionGoTrash));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Deleted));
        SEEN(m_journey->screen().task(title).isShown());
        // The trash is shown once its list has been built for good.
        SEEN(rowSettled(title));
        STEP(m_journey->click(m_journey->screen().task(title).node));
        SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
        const QString banner = QStringLiteral("Item deleted. Click to restore.");
        SEEN(inspectorShows(banner));
        STEP(m_journey->click(showing(inspector(), banner).value(0)));
        SEEN(!m_journey->rows().task(uid).isDeleted());
    }

    void hideTheInspectorAndStartAgain()
    {
        STEP(m_journey->start());
        SEEN(inspectorExpanded());
        // The menu's toggle closes and opens it without storing the state.
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionTaskInspector));
        SEEN(!inspectorExpanded());
        QVERIFY(QSettings().value(InspectorVisibleKey).toBool());
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionTaskInspector));
        SEEN(inspectorExpanded());
        // A click on its title bar hides it for good.
        SEEN(m_journey->screen().text(QStringLiteral("Task Details")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Task Details"))));
        SEEN(!inspectorExpanded());
        SEEN(!QSettings().value(InspectorVisibleKey).toBool());

        // Started as it was left: hidden.
        THEN(startAgainWith(InspectorStartsAsLeft));
        SEEN(!inspectorExpanded());

        // Started shown whatever it was left as.
        THEN(startAgainWith(InspectorStartsShown));
        SEEN(inspectorExpanded());
        QVERIFY(QSettings().value(InspectorVisibleKey).toBool());
    }

    // Over a long-time user's library the inspector is made once the start
    // rests, before any click: the first click on a row only shows the task
    // in it, without a turn a user notices.
    void theFirstClickOnARowFindsTheInspectorMade()
    {
        Journey::markReturningUser();
        const QString library = QDir::home().filePath(QStringLiteral("library.qvd"));
        QVERIFY(TestDatabase::createSQLiteFile(library));
        QVERIFY(TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), library));
        QVERIFY(LongTimeUser::generate(TestDatabase::master(), LibraryTasks, LongTimeUser::RealisticLibrary));
        QVERIFY(LongTimeUser::moveEverySecondProjectIntoTheInbox(TestDatabase::master(), QString(ReservedUID::Inbox)));
        TestDatabase::closeMaster();
        STEP(m_journey->start());
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        AIActionDockWidget *dock = m_journey->controller()->dock();
        SEEN(m_journey->screen().tasks().size() > 3 && !taskView->rowsPending() && !dock->isLoadingList());
        QQuickItem *loader = descendantNamed(m_journey->window()->contentItem(), QStringLiteral("sbrInspectorLoader_"));
        QVERIFY(loader);
        // Made without any input, once the start rests.
        SEEN(loader->property("status").toInt() == LoaderReady);

        const ShownTask task = m_journey->screen().tasks().at(2);
        const TurnMeter::Watch turns = m_journey->turnMeter()->watch();
        STEP(m_journey->click(task.titleItem));
        SEEN(inspector()->isVisible() && inspector()->property("itemTitle").toString() == task.title);
        const TurnMeter::Turn longest = turns.longestOwn();
        qInfo("first click: %d turns, the longest %.1f ms of its own (%.1f ms on the clock, %.1f ms on the CPU)",
              turns.turns(), longest.ownNs() / 1e6, turns.longest().wallNs / 1e6, turns.longestCpuNs() / 1e6);
        QVERIFY2(longest.ownNs() / 1e6 < UserBounds::TurnWithRoomMs, qPrintable(QString::number(longest.ownNs() / 1e6)));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QQuickItem *shown = inspector();
        return QStringLiteral("The screen shows list %1 with tasks %2; the inspector %3 shows \"%4\"")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 shown && shown->isVisible() ? QStringLiteral("(shown)") : QStringLiteral("(hidden)"),
                 shown ? shown->property("itemTitle").toString() : QString());
    }

    bool inspectorShows(const QString &text) const
    {
        return !showing(inspector(), text).isEmpty();
    }

    // The side bar stands open: the inspector or its word on the selection shows.
    bool inspectorExpanded() const
    {
        QQuickItem *shown = inspector();
        bool noSelection = false;
        for (const QString &text : m_journey->screen().texts())
            noSelection = noSelection || text.startsWith(QLatin1String("No item selected."));
        return m_journey->controller()->mapWidget()->isInspectorExpanded()
            && ((shown && shown->isVisible()) || noSelection);
    }

    // The task's row stays the same item for a while: the list is no longer rebuilt.
    bool rowSettled(const QString &title) const
    {
        QQuickItem *row = m_journey->screen().task(title).node;
        QTest::qWait(SettleMs);
        return row && row == m_journey->screen().task(title).node;
    }

    // The task's note window, when it is on the screen.
    QQuickWindow *noteWindowOf(const QString &uid) const
    {
        QQuickWindow *window = m_journey->controller()->commentInspectorForUID(uid);
        return window && window->isVisible() && window->isExposed() ? window : nullptr;
    }

    // A note kept from earlier work, as the note window stores it.
    // The inspector shows its scroll bar exactly when its column is taller
    // than its place: the column has its final width.
    bool scrollBarMatchesTheColumn() const
    {
        QQuickItem *scroller = inspectorPart("extInspectorScrollView");
        auto *viewport = scroller ? scroller->property("viewport").value<QQuickItem *>() : nullptr;
        auto *flickable = scroller ? scroller->property("flickableItem").value<QQuickItem *>() : nullptr;
        if (!viewport || !flickable)
            return false;
        const bool needsBar = flickable->property("contentHeight").toReal() > viewport->height();
        const bool hasBar = viewport->width() < scroller->width();
        return needsBar == hasBar;
    }

    static bool keepsItsPlace(const QQuickItem *item)
    {
        constexpr int StillMs = 300;
        const QPointF before = item->mapToGlobal(QPointF());
        QTest::qWait(StillMs);
        return item->mapToGlobal(QPointF()) == before;
    }

    void keepNote(const QString &uid, const QString &note)
    {
        ActionModel *model = m_journey->controller()->mapWidget()->model();
        const QModelIndex index = model->indexForUID(uid, QString());
        QVERIFY(model->setData(index.sibling(index.row(), ActionModel::CommentColumn), note));
        m_journey->controller()->mapWidget()->loadInspectorValues();
    }

    // The backstage's start-up choice for the inspector, then a new start.
    void startAgainWith(int inspectorAtStart)
    {
        QSettings().setValue(InspectorAtStartKey, inspectorAtStart);
        m_journey.reset();
        m_journey = std::make_unique<Journey>();
        STEP(m_journey->start());
    }
};

JOURNEY_MAIN(TestInspectorJourneys)

#include "tst_inspectorjourneys.moc"
