#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "storedrows.h"
#include "xadbhelper.h"
#include "xahelper.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>

namespace {
constexpr int ProgramEndTimeoutMs = 20000;
// Long enough for a second effect of one key to show.
constexpr int SecondLookMs = 700;
const QString MainWindowTitle = QStringLiteral("Quorvane:Me");
// A window wide enough for a map of two levels beside the inspector.
const QSize MapRoom(1500, 900);
const QString SoftwareRendererLine = QStringLiteral("drawn by the software renderer");
const QString TrashQuestion =
    QStringLiteral("Do you really want to permanently delete all items from the Trash? This action cannot be undone.");
// A purged task stays as a row with this flag.
const QString PurgedFlag = QStringLiteral("2");
// How often a journey looks at a question that waits for its answer, and
// how long it waits for one step of the answer before it gives up.
constexpr int AnswerPollMs = 50;
constexpr int QuestionPatienceMs = 20000;
} // namespace

// What a new user does with the program, end to end, in a real X display:
// each journey starts the real program with a new database and checks what
// the window shows and what the database file holds after every step.
class TestJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void freshStartShowsTheInboxAndAddsTasks()
    {
        const QString milk = QStringLiteral("Buy milk");
        const QString bob = QStringLiteral("Call Bob");
        STEP(m_journey->start());
        const ShownList inbox = m_journey->screen().list();
        QCOMPARE(inbox.uid, QString(ReservedUID::Inbox));
        QCOMPARE(inbox.title, QStringLiteral("Inbox"));
        QVERIFY2(!inbox.readOnly, "the Inbox is shown read-only");

        THEN(addTaskWithButton(milk));
        THEN(expectStoredIn(milk, ReservedUID::Inbox));

        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        THEN(typeTitle(bob));
        THEN(expectStoredIn(bob, ReservedUID::Inbox));
        SEEN(m_journey->screen().task(milk).isShown());
    }

    void completeUndoAndRedo()
    {
        const QString plants = QStringLiteral("Water plants");
        const QString rent = QStringLiteral("Pay rent");
        STEP(m_journey->start());
        THEN(addTaskWithButton(plants));
        THEN(addTaskWithButton(rent));

        STEP(m_journey->click(m_journey->screen().task(plants).checkbox));
        THEN(expectCompleted(plants, true));

        STEP(m_journey->click(m_journey->screen().task(rent).titleItem));
        STEP(m_journey->press(QStringLiteral("x")));
        THEN(expectCompleted(rent, true));
        THEN(expectCompleted(plants, true));

        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        THEN(expectCompleted(rent, false));
        THEN(expectCompleted(plants, true));

        STEP(m_journey->press(QStringLiteral("ctrl+y")));
        THEN(expectCompleted(rent, true));

        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        THEN(expectCompleted(rent, false));
        // The next undo takes back the step before, once.
        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        THEN(expectCompleted(plants, false));
        QTest::qWait(SecondLookMs);
        THEN(expectCompleted(rent, false));
        THEN(expectCompleted(plants, false));
    }

    // After the Inbox was left and shown again, a row's check box completes
    // the task the row shows, and no other.
    void completeByCheckBoxAfterTheListWasShownAgain()
    {
        const QString plants = QStringLiteral("Water plants");
        const QString rent = QStringLiteral("Pay rent");
        STEP(m_journey->start());
        THEN(addTaskWithButton(plants));
        THEN(addTaskWithButton(rent));

        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Deleted);
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        SEEN(m_journey->screen().task(rent).isShown());

        STEP(m_journey->click(m_journey->screen().task(rent).checkbox));
        THEN(expectCompleted(rent, true));
        QTest::qWait(SecondLookMs);
        THEN(expectCompleted(plants, false));
        THEN(expectCompleted(rent, true));
    }

    void deleteAndRestoreFromTheTrash()
    {
        const QString receipt = QStringLiteral("Old receipt");
        const QString keep = QStringLiteral("Keep me");
        STEP(m_journey->start());
        THEN(addTaskWithButton(receipt));
        THEN(addTaskWithButton(keep));
        const QString uid = storedTask(receipt).uid;

        SEEN(shownFocusCount(ReservedUID::Inbox) == 2);

        STEP(m_journey->click(m_journey->screen().task(receipt).titleItem));
        STEP(m_journey->press(QStringLiteral("Delete")));
        SEEN(!m_journey->screen().task(receipt).isShown());
        SEEN(m_journey->rows().task(uid).isDeleted());
        SEEN(m_journey->screen().task(keep).isShown());
        QVERIFY(!storedTask(keep).isDeleted());
        // The side bar counts what is stored: one task left.
        SEEN(shownFocusCount(ReservedUID::Inbox) == 1);
        QTest::qWait(SecondLookMs);
        QVERIFY(m_journey->screen().task(keep).isShown());
        QVERIFY(!m_journey->screen().task(receipt).isShown());

        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Deleted);
        SEEN(m_journey->screen().task(receipt).isShown());

        // Undoing the deletion restores the task: it leaves the trash at once.
        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        SEEN(!m_journey->rows().task(uid).isDeleted());
        SEEN(!m_journey->screen().task(receipt).isShown());

        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        SEEN(m_journey->screen().task(receipt).isShown());
    }

    // The question before the trash is emptied, answered with the keyboard
    // alone: "Empty Trash" has the keyboard when it opens, Tab goes round to
    // Cancel and back, Return presses the focused button. Cancel keeps the
    // deleted task; "Empty Trash" purges it.
    void emptyTheTrashAnsweringWithTabAndReturn()
    {
        const QString title = QStringLiteral("Old receipt");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = storedTask(title).uid;
        STEP(m_journey->click(m_journey->screen().task(title).titleItem));
        STEP(m_journey->press(QStringLiteral("Delete")));
        SEEN(m_journey->rows().task(uid).isDeleted());

        THEN(emptyTheTrashWithKeys({"=confirmButton", "Tab", "=cancelButton", "Return"}));
        QTest::qWait(SecondLookMs);
        QVERIFY(m_journey->rows().task(uid).isDeleted());

        THEN(emptyTheTrashWithKeys({"=confirmButton", "Tab", "=cancelButton", "shift+Tab", "=confirmButton",
                                    "Return"}));
        SEEN(m_journey->rows().task(uid).deleted == PurgedFlag);
        QVERIFY(m_journey->allWell());
    }

    // A task added while the trash is shown is no deleted task: it is stored
    // in the Inbox and shown there.
    void taskAddedInTheTrashGoesToTheInbox()
    {
        const QString title = QStringLiteral("Added in the trash");
        STEP(m_journey->start());
        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Deleted);

        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        SEEN(m_journey->screen().focusedTextField());
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        QCOMPARE(storedTask(title).projectUID, QString(ReservedUID::Inbox));
        QVERIFY(!storedTask(title).isDeleted());

        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        SEEN(m_journey->screen().task(title).isShown());
    }

    void addSubtaskAndDragUnderAnotherTask()
    {
        const QString trip = QStringLiteral("Plan trip");
        const QString hotel = QStringLiteral("Book hotel");
        const QString bags = QStringLiteral("Pack bags");
        STEP(m_journey->start());
        THEN(addTaskAndSubtask(trip, hotel));
        const QString tripUID = storedTask(trip).uid;
        SEEN(isShownUnder(hotel, trip));

        THEN(addTaskWithButton(bags));
        QCOMPARE(storedTask(bags).superUID, QString());
        // Dropped on the lower part of a task's row, a task goes under it.
        const ShownTask target = m_journey->screen().task(trip);
        QVERIFY2(target.isShown(), qPrintable(report()));
        STEP(m_journey->drag(m_journey->screen().task(bags).titleItem, target.node,
                             QPointF(target.node->width() / 4, target.node->height() * 4 / 5)));
        SEEN(storedTask(bags).superUID == tripUID);
        SEEN(isShownUnder(bags, trip));
        SEEN(isShownUnder(hotel, trip));
    }

    // In a list sorted by hand, a task dragged to another place stays
    // selected there; Ctrl+Z puts the order back, Ctrl+Y the new one.
    void reorderByDragAndUndo()
    {
        const QStringList titles = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
        const QString gamma = titles.last();
        STEP(m_journey->start());
        for (const QString &title : titles)
            THEN(addTaskWithButton(title));
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionSortManually));
        const QStringList before = m_journey->screen().titles();
        QCOMPARE(sorted(before), titles);

        THEN(selectTask(gamma));
        // Dropped on the upper quarter of the first row, a task goes before it.
        const ShownTask first = m_journey->screen().task(before.first());
        STEP(m_journey->drag(m_journey->screen().task(gamma).titleItem, first.node,
                             QPointF(first.node->width() / 4, first.node->height() / 8)));
        QStringList after = before;
        after.removeOne(gamma);
        after.prepend(gamma);
        SEEN(m_journey->rows().manualOrderOf(ReservedUID::Inbox) == after);
        SEEN(m_journey->screen().titles() == after);
        SEEN(m_journey->controller()->mapWidget()->selectedItemUIDs() == QStringList{storedTask(gamma).uid});
        SEEN(inspector()->property("itemTitle").toString() == gamma);
        m_journey->picture(QStringLiteral("journey-reorder-dropped"));

        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        SEEN(m_journey->rows().manualOrderOf(ReservedUID::Inbox) == before);
        SEEN(m_journey->screen().titles() == before);
        SEEN(m_journey->controller()->mapWidget()->selectedItemUIDs() == QStringList{storedTask(gamma).uid});

        // Ctrl+Y puts the task first again.
        STEP(m_journey->press(QStringLiteral("ctrl+y")));
        SEEN(m_journey->rows().manualOrderOf(ReservedUID::Inbox) == after);
        SEEN(m_journey->screen().titles() == after);
        SEEN(m_journey->controller()->mapWidget()->selectedItemUIDs() == QStringList{storedTask(gamma).uid});
    }

    // In the mind map a branch dropped on another task goes under it; Ctrl+Z
    // puts it back with its subtask, Ctrl+Y moves it there again.
    void branchDraggedInTheMapIsUndone()
    {
        const QString trip = QStringLiteral("Plan trip");
        const QString hotel = QStringLiteral("Book hotel");
        const QString bags = QStringLiteral("Pack bags");
        STEP(m_journey->start());
        THEN(addTaskAndSubtask(trip, hotel));
        const QString tripUID = storedTask(trip).uid;
        THEN(addTaskWithButton(bags));
        const QString bagsUID = storedTask(bags).uid;

        // The user makes room for the map beside the inspector.
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), MapRoom));
        SEEN(m_journey->window()->width() == MapRoom.width());
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionTaskMap));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::Map);
        SEEN(m_journey->screen().task(bags).isShown() && m_journey->screen().task(trip).isShown());
        const qreal topLevel = m_journey->screen().task(bags).titlePosition.x();
        SEEN(m_journey->screen().task(trip).titlePosition.x() == topLevel);
        const ShownTask target = m_journey->screen().task(bags);
        STEP(m_journey->drag(m_journey->screen().task(trip).node, target.node,
                             QPointF(target.node->width() / 2, target.node->height() / 2)));
        SEEN(storedTask(trip).superUID == bagsUID);
        // A branch under a task of the map stands right of it.
        SEEN(m_journey->screen().task(trip).titlePosition.x() > topLevel);
        m_journey->picture(QStringLiteral("map-branch-dropped"));

        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        SEEN(storedTask(trip).superUID.isEmpty());
        SEEN(m_journey->screen().task(trip).titlePosition.x() == topLevel);
        QCOMPARE(storedTask(hotel).superUID, tripUID);
        QCOMPARE(storedTask(trip).projectUID, QString(ReservedUID::Inbox));
        m_journey->picture(QStringLiteral("map-branch-undone"));

        STEP(m_journey->press(QStringLiteral("ctrl+y")));
        SEEN(storedTask(trip).superUID == bagsUID);
        SEEN(m_journey->screen().task(trip).titlePosition.x() > topLevel);
        QCOMPARE(storedTask(hotel).superUID, tripUID);
    }

    void switchListMapAndWorkBreakdownViews()
    {
        const QStringList titles = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
        STEP(m_journey->start());
        for (const QString &title : titles)
            THEN(addTaskWithButton(title));
        const struct
        {
            MainWindowQMLIntegrated::MenuAction command;
            ViewStyle style;
        } views[] = {
            {MainWindowQMLIntegrated::ActionTaskMap, ViewStyle::Map},
            {MainWindowQMLIntegrated::ActionTaskWBS, ViewStyle::WorkBreakdown},
            {MainWindowQMLIntegrated::ActionTaskList, ViewStyle::List},
        };
        for (const auto &view : views) {
            STEP(m_journey->runCommand(view.command));
            SEEN(m_journey->screen().viewStyle() == view.style);
            SEEN(sorted(m_journey->screen().titles()) == titles);
            m_journey->picture(QString::fromLatin1(viewStyleName(view.style)).replace(QLatin1Char(' '), QLatin1Char('-')));
        }
    }

    void showTheFocusListsAndAProject()
    {
        const QString agenda = QStringLiteral("Draft agenda");
        STEP(m_journey->start());
        const struct
        {
            const char *keys;
            QLatin1String list;
        } focusLists[] = {
            {"ctrl+2", ReservedUID::ReviewNextSteps}, {"ctrl+3", ReservedUID::ProjectDashboard},
            {"ctrl+4", ReservedUID::ReviewDuration},  {"ctrl+5", ReservedUID::Projects},
            {"ctrl+6", ReservedUID::Contexts},        {"ctrl+7", ReservedUID::Completed},
            {"ctrl+8", ReservedUID::Deleted},         {"ctrl+1", ReservedUID::Inbox},
        };
        for (const auto &focusList : focusLists) {
            STEP(m_journey->press(QString::fromLatin1(focusList.keys)));
            SEEN(m_journey->screen().list().uid == focusList.list);
        }

        // A project kept from earlier work: the Projects command shows the
        // first project of the library.
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString garden = library->appendProject(QStringLiteral("Garden"));
        QVERIFY(isStoredProject(garden));
        library->reloadProjects();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == garden);
        const ShownList project = m_journey->screen().list();
        QCOMPARE(project.title, m_journey->rows().projectName(project.uid));
        THEN(addTaskWithButton(agenda));
        THEN(expectStoredIn(agenda, project.uid));
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        SEEN(!m_journey->screen().task(agenda).isShown());
    }

    // The review lists open on their preselected bars: today's tasks in Next
    // Steps, the tasks of 11 to 30 minutes by duration.
    void reviewListsShowThePreselectedBars()
    {
        const QString dentist = QStringLiteral("Call dentist");
        const QString trip = QStringLiteral("Plan trip");
        const QString email = QStringLiteral("Quick email");
        const QString longTask = QStringLiteral("Write report");
        STEP(m_journey->start());
        for (const QString &title : {dentist, trip, email, longTask})
            THEN(addTaskWithButton(title));

        // Review dates and durations the user gave these tasks earlier.
        ActionModel *tasks = m_journey->controller()->mapWidget()->model();
        const QDate today = QDate::currentDate();
        QVERIFY(tasks->setReviewDateForUID(QDateTime(today, QTime(10, 0)), storedTask(dentist).uid));
        QVERIFY(tasks->setReviewDateForUID(QDateTime(today.addDays(3), QTime(10, 0)), storedTask(trip).uid));
        QVERIFY(tasks->setDurationForUID(QStringLiteral("20"), storedTask(email).uid));
        QVERIFY(tasks->setDurationForUID(QStringLiteral("90"), storedTask(longTask).uid));

        const AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        SEEN(m_journey->screen().titles() == QStringList{dentist});
        QCOMPARE(taskView->filterBar()->getStartDateFilter(), QDateTime(today, QTime(0, 0)));
        QCOMPARE(taskView->filterBar()->getEndDateFilter(), QDateTime(today, QTime(23, 59)));
        m_journey->picture(QStringLiteral("next-steps-today"));

        STEP(m_journey->press(QStringLiteral("ctrl+4")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewDuration);
        SEEN(m_journey->screen().titles() == QStringList{email});
        QCOMPARE(taskView->filterBar()->humanReadableDurationFilter(), QStringLiteral("30 Mins"));
        QCOMPARE(storedTask(email).duration, QStringLiteral("20"));
        QCOMPARE(storedTask(dentist).reviewDate,
                 QDateTime(today, QTime(10, 0)).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
        m_journey->picture(QStringLiteral("duration-eleven-to-thirty"));

        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(sorted(m_journey->screen().titles()) == sorted({dentist, trip, email, longTask}));
    }

    // A task repeating twice a week shows once per occurrence in the next
    // two weeks, each row with the date of its own occurrence.
    void upcomingShowsEachOccurrenceOnItsDate()
    {
        const QString yoga = QStringLiteral("Yoga class");
        STEP(m_journey->start());
        THEN(addTaskWithButton(yoga));
        const QString uid = storedTask(yoga).uid;
        // The rule and first date the user gave it earlier: from tomorrow, on
        // tomorrow's weekday and the one three days later.
        const QDate today = QDate::currentDate();
        QString weekdays = QStringLiteral("0000000");
        weekdays[today.addDays(1).dayOfWeek() % 7] = QLatin1Char('1');
        weekdays[today.addDays(4).dayOfWeek() % 7] = QLatin1Char('1');
        ActionModel *tasks = m_journey->controller()->mapWidget()->model();
        QVERIFY(tasks->setValueForUID(uid, QStringLiteral("repeat"), QStringLiteral("w01:") + weekdays));
        QVERIFY(tasks->setStartDateForUID(QDateTime(today.addDays(1), QTime(18, 0)), uid));

        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        SEEN(m_journey->screen().text(QStringLiteral("Upcoming")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Upcoming"))));
        SEEN(occurrenceDates(yoga).size() == 4);
        QStringList expected;
        for (int days : {1, 4, 8, 11})
            expected << XAHelper::localeStringFromSQLString(
                XAHelper::sqlStringFromDateTime(QDateTime(today.addDays(days), QTime(18, 0))), false, false);
        SEEN(sorted(occurrenceDates(yoga)) == sorted(expected));
        m_journey->picture(QStringLiteral("upcoming-occurrences"));
        // Shown, none of them is stored as a task of its own.
        QCOMPARE(m_journey->rows().tasksNamed(yoga).size(), 1);
    }

    void addAProjectAndAContextFromTheKeyboard()
    {
        const QString plan = QStringLiteral("Sketch the plan");
        STEP(m_journey->start());
        const QString untitled = QStringLiteral("untitled");

        STEP(m_journey->press(QStringLiteral("ctrl+shift+m")));
        SEEN(isStoredProject(m_journey->screen().list().uid));
        const ShownList project = m_journey->screen().list();
        QCOMPARE(project.title, untitled);
        QCOMPARE(m_journey->rows().projectName(project.uid), untitled);
        // The new project is the list shown: a task added now lands in it.
        THEN(addTaskWithButton(plan));
        THEN(expectStoredIn(plan, project.uid));

        STEP(m_journey->press(QStringLiteral("ctrl+shift+j")));
        SEEN(!m_journey->rows().contextName(m_journey->screen().list().uid).isEmpty());
        const ShownList context = m_journey->screen().list();
        QCOMPARE(context.title, untitled);
        QCOMPARE(m_journey->rows().contextName(context.uid), untitled);
        SEEN(!m_journey->screen().task(plan).isShown());
        // Back to the project: it was stored once and keeps its task.
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project.uid);
        SEEN(m_journey->screen().task(plan).isShown());
    }

    // The first run is the built program in a process of its own, so that its
    // exit code is real; the second start is in this process.
    void closeWithTheWindowButtonAndStartAgain()
    {
        Journey::markReturningUser();
        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        first.setProcessEnvironment(environment);
        first.start(QStringLiteral(QUORVANE_BINARY), QStringList());
        QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
        XInput &input = m_journey->input();
        const WId window = input.findWindow(first.processId(), MainWindowTitle);
        ON_WINDOW(window);
        // As a user does: wait for the window to show the list, add a task,
        // wait for its title field, type.
        const QImage started = input.waitForStillPicture(window);
        ON_WINDOW(!started.isNull());
        ON_WINDOW(input.activate(window) && input.key(QStringLiteral("ctrl+n")));
        ON_WINDOW(!input.waitForStillPicture(window, started).isNull());
        ON_WINDOW(input.type(QStringLiteral("Remember me")) && input.key(QStringLiteral("Return")));
        const QImage added = input.waitForStillPicture(window);
        ON_WINDOW(!added.isNull());
        const QSize size(1250, 760);
        ON_WINDOW(input.resize(window, size));
        ON_WINDOW(!input.waitForStillPicture(window, added).isNull());
        ON_WINDOW(input.pressCloseKey(window));
        QVERIFY2(QTest::qWaitFor([&first] { return first.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the program did not end after its window was closed");
        const QByteArray firstLog = first.readAllStandardError();
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QVERIFY2(SceneErrors::inLog(firstLog).isEmpty(), firstLog.constData());

        STEP(m_journey->start());
        // The settings are the program's: named once it has started.
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("MainWindow/width")).toInt(), size.width());
        QCOMPARE(settings.value(QStringLiteral("MainWindow/height")).toInt(), size.height());
        QCOMPARE(m_journey->window()->size(), size);
        QCOMPARE(m_journey->screen().list().uid, QString(ReservedUID::Inbox));
        THEN(expectStoredIn(QStringLiteral("Remember me"), ReservedUID::Inbox));
        SEEN(m_journey->screen().task(QStringLiteral("Remember me")).isShown());
    }

    // A machine without a display and without OpenGL: the program draws with
    // the software renderer and works.
    void startOffscreenWithoutOpenGL()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_BINARY), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        QByteArray log;
        const QString databaseFile = XADBHelper::defaultDatabaseFilePath(false);
        StoredRows rows;
        const auto running = [&] {
            log += program.readAllStandardError();
            return QFile::exists(databaseFile) && log.contains(SoftwareRendererLine.toUtf8());
        };
        QVERIFY2(QTest::qWaitFor(running, ProgramEndTimeoutMs), log.constData());
        QVERIFY2(rows.open(databaseFile), qPrintable(rows.error()));
        QVERIFY(QTest::qWaitFor([&] { return rows.projectName(ReservedUID::Inbox) == QLatin1String("Inbox"); },
                                StepTimeoutMs));
        // Past the first frames of the main window.
        QTest::qWait(2 * SecondLookMs);
        log += program.readAllStandardError();
        QVERIFY2(program.state() == QProcess::Running, log.constData());
        QVERIFY2(SceneErrors::inLog(log).isEmpty(), log.constData());
        program.kill();
        program.waitForFinished();
    }

private:
    // Empties the trash, answering its question from the loop it waits in:
    // "=name" waits until that button of the dialog has the keyboard and
    // wears its focus frame, any other step is a key pressed there.
    void emptyTheTrashWithKeys(const QStringList &walk)
    {
        int next = 0;
        QString stuck;
        QDeadlineTimer patience(QuestionPatienceMs);
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = m_journey->windowShowing(TrashQuestion);
            // Keys reach the dialog once the window manager has given it the keyboard.
            const bool takesKeys = dialog && dialog->isExposed() && dialog->isActive();
            QQuickItem *focused = takesKeys ? dialog->activeFocusItem() : nullptr;
            const QString focusedName = focused ? focused->objectName() : QStringLiteral("(nothing)");
            while (next < walk.size() && walk.at(next).startsWith(QLatin1Char('='))) {
                QQuickItem *mark = focused ? descendantNamed(focused, QStringLiteral("keyboardFocusMark")) : nullptr;
                if (focusedName == walk.at(next).mid(1) && mark && mark->isVisible()) {
                    ++next;
                    continue;
                }
                // A step never met would hold the question open for good.
                if (patience.hasExpired()) {
                    stuck = walk.at(next) + QStringLiteral(" not met, the keyboard is on ") + focusedName;
                    answer.stop();
                    if (dialog)
                        dialog->close();
                }
                return;
            }
            if (next == walk.size()) {
                answer.stop();
                return;
            }
            if (!takesKeys)
                return;
            m_journey->input().key(walk.at(next++));
            patience.setRemainingTime(QuestionPatienceMs);
        });
        answer.start();
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionEmptyTrash));
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck));
        QCOMPARE(next, walk.size());
        SEEN(!m_journey->windowShowing(TrashQuestion));
    }

    // The count the library's focus list shows beside a list of its own (the Inbox's alone has one).
    int shownFocusCount(const QString &uid) const
    {
        return LibraryScreen::shownCount(LibraryScreen::focusRow(m_journey->window(), uid));
    }

    // One line on what the screen shows, for a failed step.
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const ShownScreen screen = m_journey->screen();
        const ShownList list = screen.list();
        QStringList tasks;
        for (const ShownTask &task : screen.tasks()) {
            const StoredTask row = m_journey->rows().task(task.uid);
            tasks << QStringLiteral("\"%1\" %2 (row: \"%3\"%4%5%6)")
                         .arg(task.title, task.ticked ? QStringLiteral("[x]") : QStringLiteral("[ ]"), row.name,
                              row.isCompleted() ? QStringLiteral(" completed") : QString(),
                              row.isDeleted() ? QStringLiteral(" deleted") : QString(),
                              row.superUID.isEmpty() ? QString() : QStringLiteral(" under ") + row.superUID);
        }
        return QStringLiteral("The screen shows list \"%1\" (%2) as %3 with tasks: %4")
            .arg(list.title, list.uid, QLatin1String(viewStyleName(screen.viewStyle())), tasks.join(QStringLiteral(", ")));
    }

    StoredTask storedTask(const QString &name) const
    {
        return m_journey->rows().tasksNamed(name).value(0);
    }

    // A new task of the Inbox, and a subtask added under it with Ctrl+N.
    void addTaskAndSubtask(const QString &parent, const QString &child)
    {
        THEN(addTaskWithButton(parent));
        STEP(m_journey->click(m_journey->screen().task(parent).titleItem));
        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        THEN(typeTitle(child));
        SEEN(storedTask(child).superUID == storedTask(parent).uid);
    }

    // Stored once, in that list, and the node showing the title stands for that row.
    void expectStoredIn(const QString &title, const QString &list)
    {
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const StoredTask row = storedTask(title);
        QCOMPARE(row.projectUID, list);
        QVERIFY(!row.isDeleted());
        SEEN(m_journey->screen().task(title).uid == row.uid);
    }

    // A completed task shows its tick, or has gone to the list's collapsed
    // "Recently Completed" section; an open one shows without the tick.
    void expectCompleted(const QString &title, bool completed)
    {
        if (completed)
            SEEN(isShownCompleted(title));
        else
            SEEN(m_journey->screen().task(title).isShown() && !m_journey->screen().task(title).ticked);
        SEEN(storedTask(title).isCompleted() == completed);
    }

    bool isShownCompleted(const QString &title) const
    {
        const ShownScreen screen = m_journey->screen();
        const ShownTask task = screen.task(title);
        return task.isShown() ? task.ticked : screen.text(QStringLiteral("Recently Completed")) != nullptr;
    }

    // Shown after the parent, indented deeper, with only deeper tasks between.
    bool isShownUnder(const QString &child, const QString &parent) const
    {
        const QList<ShownTask> tasks = m_journey->screen().tasks();
        int parentRow = -1;
        for (int row = 0; row < tasks.size(); ++row) {
            if (tasks.at(row).title == parent) {
                parentRow = row;
                continue;
            }
            if (parentRow < 0)
                continue;
            if (tasks.at(row).titlePosition.x() <= tasks.at(parentRow).titlePosition.x())
                return false;
            if (tasks.at(row).title == child)
                return true;
        }
        return false;
    }

    // A project of the user's: a stored row that is none of the built-in lists.
    bool isStoredProject(const QString &uid) const
    {
        return !uid.startsWith(QLatin1String("GLOBAL ")) && !uid.startsWith(QLatin1String("INTERNAL "))
            && !m_journey->rows().projectName(uid).isEmpty();
    }

    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

JOURNEY_MAIN(TestJourneys)

#include "tst_journeys.moc"
