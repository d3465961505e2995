// What a user waits for in the real program: main's own start (the real main
// controller, dock, task view and scenes) in a private X server with a
// window manager, its scenes drawn as the system draws them, driven with
// real keys and clicks, over a long-time user's library (that of
// `bench_startup --generate`: 1,000 projects, 200 contexts, repeating tasks
// with years of history) of each size, the tasks of every second project in
// the Inbox. In each run, in a process of its own started on an empty cache
// folder, as a first start meets it:
//  - the start: from the process's start to the first frame of the main
//    window that shows the Inbox's rows;
//  - Ctrl+2 (Next Steps, on its Upcoming segment), Ctrl+1 (the Inbox),
//    Ctrl+T (Today), Ctrl+3 (the Project Dashboard) and Ctrl+1 back, a task
//    of the Inbox clicked and deleted with the Delete key, and a search
//    typed into the search field: from the key's arrival to the first frame
//    that shows every row of the view (every panel of the view, on the
//    dashboard; the rows without the deleted task's, after the delete);
//  - between Ctrl+1 back and the delete, the Inbox's sixth task dragged with
//    the mouse above its third (the Inbox is in the user's own order), and
//    Ctrl+Z that takes the drop back: from the button's release (the key's
//    arrival) to the first frame that shows the task at its new (old) place;
//  - right after the start, the first click on a task of the Inbox: from the
//    button's release to the first frame whose inspector shows the task;
//  - after Ctrl+1 back, a click on the scope bar's Contexts: from the
//    button's release to the first frame that shows the list's contexts;
//  - after the search, a click on the library's Projects tab and on the
//    first project with six tasks or more, then the same drop and Ctrl+Z in
//    its list (a small library's projects hold too few open tasks);
//  - then My Day's tabs INBOX, OVERDUE and TODAY clicked in the
//    My Day window: from the button's release to the first frame that shows
//    the tab's list (its first rows, or "No tasks");
//  - last, a large paste into a note: the last task clicked has a note of
//    900,000 characters, its note window opened, and 100,000 characters of
//    plain text pasted at its end with Ctrl+V: from the key's arrival to the
//    first frame that shows the whole note;
// then, each in a process of its own on the same folders, a returning start
// and the edition's start (to the first frame with its task nodes), and,
// where the benchmark may use two processors or more, a first start and a
// returning start on a home of their own, pinned (as taskset pins them) to
// half of them: the graphics driver keys its cache on the number of
// processors, and a user's machine seldom has the build's. Beside the
// returning start, a bare Qt Quick window of the main window's size, started
// and timed the same way (to its first frame), on the same folders. One start
// before the rounds goes unmeasured: every measured start finds the system's
// libraries in memory, and each finds its library written to the disk. For
// each: the first content (ms), the longest turn of the GUI thread's event
// loop from the input (from the process's launch, for a start: the
// start's work before its event loop first runs is one turn) until the
// program is idle again (read from the program's turn meter, in the turn's own time: what it worked and what
// it waited for of its own, not what other programs took of the CPU; the
// clock's and the CPU's figures beside it), and resident memory once idle.
// The sizes take turns over the rounds; figures are medians with their
// spread, each beside its target: every longest turn within 50 ms, every
// first content of a list within 150 ms, a first start within 1.2 times a
// returning start on the same processors, a returning start within 0.3 s
// of the bare window, memory of the larger libraries within 1.3 times the
// first size's after the same step.
// Apart from these, and only when asked: memory over random input, the
// program itself (as built beside this benchmark) over a 10,000-task library
// driven by the team's random-input tool for 2,000 actions of one seed, its
// resident memory then against its memory once started (target 1.3 times).
//   bench_program [tasks ...]     (default 20 100000; the first is the reference)
//   bench_program --monkey MONKEY.PY [tasks [program]]    (default 10000, the program built beside it)
#include "../taskmodel/longtimeuser.h"
#include "../taskview/listonshow.h"
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aicommentinspector.h"
#include "benchfigures.h"
#include "editioncontroller.h"
#include "mainscene.h"
#include "mainwindowqmlintegrated.h"
#include "libraryscreen.h"
#include "monkeymemory.h"
#include "mydaywindow.h"
#include "notewriter.h"
#include "preferencestore.h"
#include "privatehome.h"
#include "programstart.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testdatabase.h"
#include "threadtimes.h"
#include "turnmeter.h"
#include "xinput.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <sched.h>
#include <unistd.h>

namespace {
const int Rounds = BenchFigures::rounds(3);
constexpr double TurnTargetMs = 50;
constexpr double FirstContentTargetMs = 150;
constexpr double FirstStartTarget = 1.2;
constexpr double MemoryTarget = 1.3;
constexpr double BareWindowTargetS = 0.3;
constexpr double MonkeyMemoryTarget = 1.3;
constexpr int MonkeyTasks = 10000;
constexpr int MonkeyActions = 2000;
// One seed for every round, so that the rounds differ by the machine's pace
// alone; it is named in the figures.
constexpr int MonkeySeed = 4711;
// Next Steps opens on its Upcoming segment (today and the next two weeks).
constexpr int UpcomingSegment = 4;
const QString SearchedText = QStringLiteral("Repeating 1");
// The program is idle once a window this long passes with less of the GUI
// thread's CPU than this and nothing of the list is still to come; a step
// is watched this long at least (the start's later steps come seconds after
// its first frame).
constexpr int IdleWindowMs = 250;
constexpr qint64 IdleCpuNs = 8 * 1000000LL;
constexpr int StepWatchMs = 1500;
constexpr int StartWatchMs = 4500;
constexpr int EditionWatchMs = 2000;
constexpr int WaitLimitMs = 60000;
constexpr int RunLimitMs = 300000;
// How often the benchmark looks whether the content is there.
constexpr int LookMs = 5;

// The steps of a run, in their order, with the key that asks for each.
struct Step
{
    enum Kind { List, Click, Contexts, Dashboard, Drop, Undo, Delete, Search };
    const char *name;
    const char *key;
    Kind kind;
};
const Step ListSteps[] = {
    {"click", nullptr, Step::Click},
    {"nextsteps", "ctrl+2", Step::List},
    {"inbox", "ctrl+1", Step::List},
    {"today", "ctrl+t", Step::List},
    {"dashboard", "ctrl+3", Step::Dashboard},
    {"back", "ctrl+1", Step::List},
    {"contexts", nullptr, Step::Contexts},
    {"drop", nullptr, Step::Drop},
    {"undo", "ctrl+z", Step::Undo},
    {"delete", "Delete", Step::Delete},
    {"search", "Return", Step::Search},
};
// The same drop and its undo in a project of the library, opened with a click.
const Step ProjectSteps[] = {
    {"projectdrop", nullptr, Step::Drop},
    {"projectundo", "ctrl+z", Step::Undo},
};
// My Day's tabs, each clicked once the one before is done: the step and the
// tab's item in the My Day window.
struct MyDayStep
{
    const char *name;
    const char *tab;
    int index;
};
const MyDayStep MyDaySteps[] = {
    {"mydayinbox", "tabCenter_", 1},
    {"mydayoverdue", "tabRight_", 2},
    {"mydaytoday", "tabLeft_", 0},
};
// Printed by a run whose library has no project of six tasks on show.
const char *const NoProjectLine = "noproject";
const char *const PasteStep = "paste";
// The note that the paste goes into, and the paste: up to a note's bound.
constexpr int LongNoteCharacters = 900000;
constexpr int PastedCharacters = 100000;
const char *const StartStep = "start";
const char *const EditionStep = "edition";
const char *const FirstStartName = "first start";
const char *const PinnedFirstStartName = "first start, pinned";
const char *const PinnedStartName = "start, pinned";
const char *const BareStep = "bare";
// The main window's size, printed by a returning start for the bare window.
const char *const SizeLine = "size";

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs the event loop for that long, as the program's own loop runs: no
// sleeps between its turns that a turn meter would count.
void runLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds, looking every few
// milliseconds; false when it does not hold in time.
bool runLoopUntil(const std::function<bool()> &condition, int limitMs = WaitLimitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        runLoop(LookMs);
    }
    return true;
}

// When the next key that is not a modifier reaches the program, or the next
// release of a mouse button.
class InputArrival : public QObject
{
public:
    InputArrival() { qApp->installEventFilter(this); }
    ~InputArrival() override { qApp->removeEventFilter(this); }
    void expect(bool release)
    {
        m_atNs = -1;
        m_release = release;
    }
    qint64 atNs() const { return m_atNs; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_atNs < 0 && m_release && event->type() == QEvent::MouseButtonRelease)
            m_atNs = monotonicNs();
        if (m_atNs < 0 && !m_release
            && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
                m_atNs = monotonicNs();
        }
        return false;
    }

private:
    qint64 m_atNs = 0;
    bool m_release = false;
};

// The first frame that shows what is expected: the content is looked for
// before each frame is synchronised (and every few milliseconds, asking for
// a frame when one is due), and the frame synchronised after it was seen
// is timed when it is swapped.
class ContentFrame : public QObject
{
public:
    explicit ContentFrame(QQuickWindow *window)
        : m_window(window)
    {
        connect(window, &QQuickWindow::afterAnimating, this, [this] { look(); }, Qt::DirectConnection);
        connect(window, &QQuickWindow::afterSynchronizing, this, [this] {
            if (m_seen)
                m_inFrame = true;
        }, Qt::DirectConnection);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (m_inFrame && m_swappedNs < 0)
                m_swappedNs = monotonicNs();
        }, Qt::DirectConnection);
        m_looks.setInterval(LookMs);
        connect(&m_looks, &QTimer::timeout, this, [this] {
            if (!m_seen && look())
                m_window->update();
        });
    }
    void expect(const std::function<bool()> &shown)
    {
        m_shown = shown;
        m_seen = false;
        m_inFrame = false;
        m_swappedNs = -1;
        m_looks.start();
    }
    // Waits for the frame; its time, or -1.
    qint64 waitForFrame()
    {
        runLoopUntil([this] { return m_swappedNs >= 0; });
        m_looks.stop();
        return m_swappedNs;
    }
    bool seen() const { return m_seen; }

private:
    bool look()
    {
        if (!m_seen && m_shown && m_shown())
            m_seen = true;
        return m_seen;
    }

    QQuickWindow *m_window;
    std::function<bool()> m_shown;
    QTimer m_looks;
    std::atomic<bool> m_seen{false};
    std::atomic<bool> m_inFrame{false};
    std::atomic<qint64> m_swappedNs{-1};
};

// One run of the program, in this process: prints a line per step, "name
// firstContentMs ownMs wallMs cpuMs residentKB".
class Run
{
public:
    Run(const QString &library, qint64 spawnedNs)
        : m_library(library)
        , m_spawnedNs(spawnedNs)
    {
    }

    bool start(bool edition)
    {
        const TurnMeter::Watch turns = m_program.turnMeter()->watchFromLaunch(m_spawnedNs);
        ProgramStart::setApplicationIdentity();
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), m_library);
        PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), m_library);
        PreferenceStore::setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
        PreferenceStore::setValue(QStringLiteral("reviewPreSelection"), UpcomingSegment);
        if (edition)
            m_program.setMainScene(MainScene::names().constFirst());
        if (!m_program.start({}) || !m_program.mainWindow())
            return fail("the program did not start");
        m_window = m_program.mainWindow();
        m_frames = std::make_unique<ContentFrame>(m_window);
        if (edition) {
            EditionTaskList &list = m_program.editionController()->taskList();
            m_frames->expect([&list] { return nodesShown(list); });
            return measure(EditionStep, m_spawnedNs, EditionWatchMs, turns);
        }
        m_view = m_program.controller()->mapWidget();
        m_dock = m_program.controller()->dock();
        const auto inboxShown = [this] {
            m_container = m_container ? m_container : descendantNamed(m_window->contentItem(), QStringLiteral("mapContainer"));
            return m_container && m_view->model() && m_view->model()->selectedProjectUID() == ReservedUID::Inbox
                && listShown();
        };
        m_frames->expect(inboxShown);
        std::printf("%s %d %d\n", SizeLine, m_window->width(), m_window->height());
        return measure(StartStep, m_spawnedNs, StartWatchMs, turns);
    }

    // The steps a user takes after the start, each once the one before is done.
    bool takeSteps()
    {
        if (!m_input.activate(m_window->winId())
            || !runLoopUntil([this] { return QGuiApplication::focusWindow() == m_window; }))
            return fail("the main window did not get the keyboard focus: " + m_input.error());
        for (const Step &step : ListSteps) {
            if (!takeStep(step))
                return false;
        }
        bool projectOpened = false;
        if (!openAProject(&projectOpened))
            return false;
        for (const Step &step : ProjectSteps) {
            if (projectOpened && !takeStep(step))
                return false;
        }
        return clickMyDayTabs() && pasteIntoALongNote();
    }

private:
    static bool nodesShown(const EditionTaskList &list)
    {
        const QList<QQuickItem *> nodes = list.rows().rowScenes();
        return std::any_of(nodes.cbegin(), nodes.cend(), [](const QQuickItem *node) { return node->isVisible(); });
    }

    bool listShown() const { return !m_dock->isAwaitingList() && ListOnShow::viewportRowsMade(*m_view, m_container); }

    bool busy() const { return m_view && (m_view->rowsPending() || m_dock->isLoadingList()); }

    // A click into the search field and the text typed, then idle: the
    // search itself is the Return that follows.
    bool typeSearch()
    {
        QQuickItem *field = descendantNamed(m_window->contentItem(), QStringLiteral("searchFieldFrame"));
        if (!field)
            return fail("no search field");
        const QPoint centre = field->mapToGlobal(QPointF(field->width() / 2, field->height() / 2)).toPoint();
        if (!m_input.start({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                            QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"),
                            QStringLiteral("0.2"), QStringLiteral("type"), QStringLiteral("--delay"),
                            QStringLiteral("20"), SearchedText}))
            return fail(m_input.error());
        QQuickItem *input = descendantNamed(m_window->contentItem(), QStringLiteral("searchFieldInput"));
        if (!input || !runLoopUntil([input] { return input->property("text").toString() == SearchedText; }))
            return fail("the search text was not typed");
        waitUntilIdle(monotonicNs(), StepWatchMs);
        return true;
    }

    // A click on the first task of the list on show without subtasks or a
    // repeat (whose delete asks a question first), then idle: it is the
    // task the Delete key that follows takes to the trash.
    bool selectTaskToDelete()
    {
        return selectFirstTask(true, &m_deleted);
    }

    // The first task of the list on show (without subtasks or a repeat, for a delete).
    QQuickItem *firstTaskOnShow(bool deletable, QString *uid) const
    {
        const RowRecords &records = m_view->rowRecords();
        QQuickItem *node = nullptr;
        for (int record = 1; record < records.size() && !node; ++record) {
            const RowRecord &row = records.at(record);
            const QModelIndex index = row.index;
            if (!row.isTask()
                || (deletable
                    && (row.hasChildren
                        || !index.sibling(index.row(), ActionModel::RepeatColumn).data().toString().isEmpty())))
                continue;
            node = m_view->nodeForUID(row.uid);
            if (node && node->isVisible())
                *uid = row.uid;
            else
                node = nullptr;
        }
        return node;
    }

    // A click on the first task of the list on show (without subtasks or a
    // repeat, for a delete), then idle.
    bool selectFirstTask(bool deletable, QString *uid)
    {
        QQuickItem *node = firstTaskOnShow(deletable, uid);
        if (!node)
            return fail("no task to select on show");
        if (!click(node))
            return false;
        if (!runLoopUntil([this, uid] { return m_view->currentUID() == *uid; }))
            return fail(QStringLiteral("the click did not select %1").arg(*uid));
        waitUntilIdle(monotonicNs(), StepWatchMs);
        return true;
    }

    bool click(const QQuickItem *item)
    {
        if (!m_input.start(clickArguments(item)))
            return fail(m_input.error());
        return true;
    }

    static QStringList clickArguments(const QQuickItem *item)
    {
        const QPoint centre = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        return {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                QStringLiteral("click"), QStringLiteral("1")};
    }

    // The inspector shows the task of that uid.
    bool inspectorShows(const QString &uid) const
    {
        QQuickItem *inspector = descendantNamed(m_window->contentItem(), QStringLiteral("mapExtInspector"));
        const QModelIndex index = m_view->model() ? m_view->model()->indexForUID(uid, QString()) : QModelIndex();
        return inspector && inspector->isVisible() && index.isValid() && m_view->currentUID() == uid
            && inspector->property("itemTitle").toString()
                   == index.sibling(index.row(), ActionModel::NameColumn).data().toString();
    }

    // The scope bar shows Contexts chosen with the names of the list's
    // contexts beside "All" and "None", their read done.
    bool contextsShown() const
    {
        QQuickItem *button = descendantNamed(m_window->contentItem(), QStringLiteral("scopeSelectorButtonContexts"));
        QQuickItem *names = descendantNamed(m_window->contentItem(), QStringLiteral("scopeFieldSelectionRepeater"));
        return button && names && button->property("selected").toBool() && !m_view->isReadingScopeNames()
            && names->property("count").toInt() >= 2;
    }

    // A step on the main window: its key or click (a search typed first, a
    // task selected for a delete, the rows of a drop picked), timed to the
    // first frame that shows its outcome.
    bool takeStep(const Step &step)
    {
        if (step.kind == Step::Search && !typeSearch())
            return false;
        if (step.kind == Step::Delete && !selectTaskToDelete())
            return false;
        if (step.kind == Step::Drop && !pickRowsOfTheDrop())
            return false;
        QQuickItem *clicked = step.kind == Step::Click ? firstTaskOnShow(false, &m_clicked)
            : step.kind == Step::Contexts
            ? descendantNamed(m_window->contentItem(), QStringLiteral("scopeSelectorButtonContexts"))
            : nullptr;
        if ((step.kind == Step::Click || step.kind == Step::Contexts) && (!clicked || !clicked->isVisible()))
            return fail(QStringLiteral("nothing to click for %1").arg(QLatin1String(step.name)));
        const ActionModel *before = m_view->model();
        m_frames->expect([this, before, kind = step.kind] {
            switch (kind) {
            case Step::Click:
                return inspectorShows(m_clicked);
            case Step::Contexts:
                return contextsShown();
            case Step::Drop:
            case Step::Undo:
                return m_view->rowRecords().find(m_dragged) == (kind == Step::Drop ? m_droppedRecord : m_draggedRecord)
                    && listShown();
            case Step::Dashboard:
                return m_dock->actionModel() != before && ListOnShow::dashboardShown(*m_view, m_container);
            case Step::Delete:
                return m_view->rowRecords().find(m_deleted) < 0 && listShown();
            case Step::List:
            case Step::Search:
                break;
            }
            const ActionModel *model = m_view->model();
            if (!model || model != m_dock->actionModel() || model == before)
                return false;
            return (kind != Step::Search || model->searchstring() == SearchedText) && listShown();
        });
        m_keys.expect(step.kind == Step::Drop || clicked);
        const TurnMeter::Watch turns = m_program.turnMeter()->watch();
        const QStringList input = step.kind == Step::Drop ? XInput::dragArguments(m_dragFrom, m_dragTo)
            : clicked                                     ? clickArguments(clicked)
                                                          : QStringList{QStringLiteral("key"),
                                                                        QStringLiteral("--clearmodifiers"),
                                                                        QString::fromLatin1(step.key)};
        if (!m_input.start(input))
            return fail(m_input.error());
        if (!runLoopUntil([this] { return m_keys.atNs() >= 0; }))
            return fail(QStringLiteral("the input of %1 did not come").arg(QLatin1String(step.name)));
        return measure(step.name, m_keys.atNs(), StepWatchMs, turns);
    }

    // The library's Projects tab clicked, then the first project on show with
    // six tasks or more: its list shown in the user's own order, then idle.
    // A library without one (a small library's projects hold completed tasks)
    // says so with a line of its own.
    bool openAProject(bool *opened)
    {
        *opened = false;
        QQuickItem *projects = LibraryScreen::tab(m_window, "project");
        if (!projects || !click(projects))
            return fail("no Projects tab in the library");
        QQuickItem *row = nullptr;
        runLoopUntil([this, &row] {
            const QList<QQuickItem *> items = descendantItems(LibraryScreen::library(m_window));
            const auto found = std::find_if(items.cbegin(), items.cend(), [](QQuickItem *item) {
                return item->objectName() == QLatin1String("menu_item_title_") && LibraryScreen::isShown(item)
                    && LibraryScreen::shownCount(item) >= 6;
            });
            row = found == items.cend() ? nullptr : *found;
            return row != nullptr;
        }, StepWatchMs);
        if (!row) {
            std::printf("%s 1\n", NoProjectLine);
            return true;
        }
        if (!click(row))
            return false;
        const ActionModel *before = m_view->model();
        if (!runLoopUntil([this, before] {
                const ActionModel *model = m_view->model();
                return model && model != before && model == m_dock->actionModel()
                    && model->selectedProjectUID() != QLatin1String(ReservedUID::Inbox) && listShown();
            }))
            return fail("the project's list did not show");
        waitUntilIdle(monotonicNs(), StepWatchMs);
        *opened = true;
        return true;
    }

    // My Day's tabs clicked in the My Day window, each from the button's
    // release to the first frame that shows the tab's new list: its rows, or
    // "No tasks"; then the main window takes the keyboard again.
    bool clickMyDayTabs()
    {
        MyDayWindow *myDay = m_program.myDayWindow();
        QQuickItem *panel =
            myDay && myDay->rootItem() ? descendantNamed(myDay->rootItem(), QStringLiteral("taskPanel_")) : nullptr;
        if (!panel || !myDay->view()->isExposed())
            return fail("no My Day window on show");
        if (!m_input.activate(myDay->view()->winId())
            || !runLoopUntil([myDay] { return QGuiApplication::focusWindow() == myDay->view(); }))
            return fail("the My Day window did not come in front: " + m_input.error());
        waitUntilIdle(monotonicNs(), StepWatchMs);
        for (const MyDayStep &step : MyDaySteps) {
            QQuickItem *tab = descendantNamed(panel, QString::fromLatin1(step.tab));
            if (!tab || !tab->isVisible())
                return fail(QStringLiteral("no tab to click for %1").arg(QLatin1String(step.name)));
            ContentFrame frames(myDay->view());
            const int lists = panel->property("listNumber").toInt();
            frames.expect([panel, step, lists] {
                return myDayListShown(panel, step.index, lists);
            });
            m_keys.expect(true);
            const TurnMeter::Watch turns = m_program.turnMeter()->watch();
            if (!m_input.start(clickArguments(tab)))
                return fail(m_input.error());
            if (!runLoopUntil([this] { return m_keys.atNs() >= 0; }))
                return fail(QStringLiteral("the click of %1 did not come").arg(QLatin1String(step.name)));
            if (!measure(step.name, m_keys.atNs(), StepWatchMs, turns, &frames)) {
                QQuickItem *list = descendantNamed(panel, QStringLiteral("taskListView_"));
                return fail(QStringLiteral("My Day shows tab %1, list %2 of %3, %4 rows")
                                .arg(panel->property("selectedTab").toInt())
                                .arg(panel->property("listNumber").toInt())
                                .arg(lists)
                                .arg(list ? list->property("count").toInt() : -1));
            }
        }
        if (!m_input.activate(m_window->winId())
            || !runLoopUntil([this] { return QGuiApplication::focusWindow() == m_window; }))
            return fail("the main window did not get the keyboard focus back: " + m_input.error());
        return true;
    }

    // The My Day panel shows a list set after `listsBefore` for that tab: its
    // first rows made (the rows are laid out with the list), or "No tasks".
    static bool myDayListShown(QQuickItem *panel, int tab, int listsBefore)
    {
        if (panel->property("selectedTab").toInt() != tab || panel->property("listNumber").toInt() == listsBefore)
            return false;
        QQuickItem *list = descendantNamed(panel, QStringLiteral("taskListView_"));
        if (!list)
            return false;
        if (list->property("count").toInt() == 0) {
            const QQuickItem *none = descendantNamed(panel, QStringLiteral("noTasksLabel_"));
            return none && none->isVisible();
        }
        const QQuickItem *rows = list->property("contentItem").value<QQuickItem *>();
        const QList<QQuickItem *> made = rows ? rows->childItems() : QList<QQuickItem *>();
        // Rows kept for use again are hidden.
        return std::any_of(made.cbegin(), made.cend(), [](const QQuickItem *row) {
            return row->objectName() == QLatin1String("taskListViewItem_") && row->isVisible();
        });
    }

    // The paste step: a task's note window open on a long note with the
    // cursor at its end, then the paste.
    bool pasteIntoALongNote()
    {
        QString uid;
        if (!selectFirstTask(false, &uid))
            return false;
        ActionModel *model = m_view->model();
        QString note = QStringLiteral("<html><body>");
        for (int item = 1, characters = 0; characters < LongNoteCharacters; ++item) {
            const QString text = QStringLiteral("Entry %1 of the project log, written at the end of a day.").arg(item);
            note += QStringLiteral("<p>") + text + QStringLiteral("</p>");
            characters += text.size() + 1;
        }
        note += QStringLiteral("</body></html>");
        if (model->writeNoteOver(QStringLiteral("aiitems"), uid, note, NoteWriter::storedNote(model, NoteWriter::Task, uid))
            != GuardedWrite::Outcome::Written)
            return fail("the long note was not stored");
        QQuickItem *noteButton = descendantNamed(m_window->contentItem(), QStringLiteral("extInspectorNotePicker"));
        if (!noteButton || !noteButton->isVisible() || !click(noteButton))
            return fail("no note button in the inspector");
        QQuickWindow *noteWindow = nullptr;
        QQuickItem *textArea = nullptr;
        const bool opened = runLoopUntil([&] {
            noteWindow = m_program.controller()->commentInspectorForUID(uid);
            textArea = noteWindow && noteWindow->isExposed() && noteWindow->isActive()
                ? descendantNamed(noteWindow->contentItem(), QStringLiteral("textArea"))
                : nullptr;
            return textArea && textArea->property("length").toInt() >= LongNoteCharacters;
        });
        if (!opened)
            return fail("the note window did not open on the long note");
        const int length = textArea->property("length").toInt();
        if (!click(textArea) || !m_input.key(QStringLiteral("ctrl+End"))
            || !runLoopUntil([&] { return textArea->property("cursorPosition").toInt() == length; }))
            return fail("the cursor did not go to the note's end: " + m_input.error());
        waitUntilIdle(monotonicNs(), StepWatchMs);

        QString pasted;
        while (pasted.size() < PastedCharacters)
            pasted += QStringLiteral("Follow-up: call the supplier about the delivery.\n");
        QGuiApplication::clipboard()->setText(pasted);
        QQuickItem *notice = descendantNamed(noteWindow->contentItem(), QStringLiteral("pastingNotice"));
        ContentFrame frames(noteWindow);
        frames.expect([textArea, notice, whole = length + pasted.size()] {
            return textArea->property("length").toInt() == whole && notice && !notice->isVisible();
        });
        m_keys.expect(false);
        const TurnMeter::Watch turns = m_program.turnMeter()->watch();
        if (!m_input.start({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+v")}))
            return fail(m_input.error());
        if (!runLoopUntil([this] { return m_keys.atNs() >= 0; }))
            return fail("the paste key did not come");
        return measure(PasteStep, m_keys.atNs(), StepWatchMs, turns, &frames);
    }

    // The list's sixth task row, to be dragged above its third: where the
    // drag goes, and the records the task has before and after the drop.
    bool pickRowsOfTheDrop()
    {
        const RowRecords &records = m_view->rowRecords();
        QList<int> tasks;
        for (int record = 1; record < records.size() && tasks.size() < 6; ++record) {
            if (records.at(record).isTask())
                tasks << record;
        }
        if (tasks.size() < 6)
            return fail("fewer than six tasks on show for the drop");
        const int target = tasks.at(2);
        m_dragged = records.at(tasks.at(5)).uid;
        m_draggedRecord = tasks.at(5);
        m_droppedRecord = target;
        QQuickItem *dragged = m_view->nodeForUID(m_dragged);
        QQuickItem *above = m_view->nodeForUID(records.at(target).uid);
        if (!dragged || !above || !dragged->isVisible() || !above->isVisible())
            return fail("the rows of the drop are not on show");
        m_dragFrom = dragged->mapToGlobal(QPointF(dragged->width() / 2, dragged->height() / 2)).toPoint();
        // The row's upper part: the task goes before it.
        m_dragTo = above->mapToGlobal(QPointF(above->width() / 4, above->height() / 8)).toPoint();
        return true;
    }

    bool waitUntilIdle(qint64 sinceNs, int watchMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WaitLimitMs) {
            const qint64 cpu = ThreadClock::nowNs();
            runLoop(IdleWindowMs);
            if (ThreadClock::nowNs() - cpu < IdleCpuNs && !busy() && monotonicNs() - sinceNs >= watchMs * 1000000LL)
                return true;
        }
        return false;
    }

    // From `fromNs` to the first frame that shows what the frames expect
    // (asked for before the input was sent; the main window's frames unless
    // `frames` names others), then until idle; the turns of `turns` (made
    // before the input, or at the launch).
    bool measure(const char *name, qint64 fromNs, int watchMs, const TurnMeter::Watch &turns,
                 ContentFrame *frames = nullptr)
    {
        const qint64 frameNs = (frames ? frames : m_frames.get())->waitForFrame();
        if (frameNs < 0)
            return fail(QStringLiteral("%1: the content did not show (%2)").arg(QLatin1String(name), whatShows()));
        if (!waitUntilIdle(frameNs, watchMs))
            return fail(QStringLiteral("%1: the program did not come to rest").arg(QLatin1String(name)));
        const TurnMeter::Turn longest = turns.longestOwn();
        std::printf("%s %.2f %.2f %.2f %.2f %ld\n", name, (frameNs - fromNs) / 1e6, longest.ownNs() / 1e6,
                    turns.longest().wallNs / 1e6, turns.longestCpuNs() / 1e6, BenchFigures::residentKB());
        std::fflush(stdout);
        return true;
    }

    // For a run that failed: what the task view shows.
    QString whatShows() const
    {
        if (!m_view)
            return QStringLiteral("no task view");
        const ActionModel *model = m_view->model();
        return QStringLiteral("list %1, %2 the dock's, %3 rows in the view, %4, %5")
            .arg(model ? model->selectedProjectUID() : QStringLiteral("none"))
            .arg(model == m_dock->actionModel() ? QStringLiteral("that of") : QStringLiteral("not"))
            .arg(m_container ? ListOnShow::shownRows(m_container).size() : -1)
            .arg(m_dock->isAwaitingList() ? QStringLiteral("awaiting a list") : QStringLiteral("no list awaited"))
            .arg(m_frames->seen() ? QStringLiteral("seen") : QStringLiteral("not seen"));
    }

    bool fail(const QString &why)
    {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return false;
    }

    QString m_library;
    qint64 m_spawnedNs;
    ProgramStart m_program;
    QQuickWindow *m_window = nullptr;
    AIActionMapWidget *m_view = nullptr;
    AIActionDockWidget *m_dock = nullptr;
    QQuickItem *m_container = nullptr;
    // The task the first click selects, and the one the delete step takes to the trash.
    QString m_clicked;
    QString m_deleted;
    // The task the drop step drags, its record before the drop and after it,
    // and the drag's screen points.
    QString m_dragged;
    int m_draggedRecord = -1;
    int m_droppedRecord = -1;
    QPoint m_dragFrom;
    QPoint m_dragTo;
    std::unique_ptr<ContentFrame> m_frames;
    InputArrival m_keys;
    // Input through the X server, sent without waiting for xdotool: the
    // event loop keeps its own turns meanwhile, and xdotool is spawned, not
    // forked (see XInput).
    XInput m_input;
};

// A bare Qt Quick window of that size in this process, to its first frame:
// "bare firstFrameMs 0 0 0 residentKB".
int runBareWindow(const QSize &size, qint64 spawnedNs)
{
    QQuickWindow window;
    window.resize(size);
    window.setColor(Qt::white);
    std::atomic<qint64> swappedNs{-1};
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&swappedNs] {
        if (swappedNs < 0)
            swappedNs = monotonicNs();
    }, Qt::DirectConnection);
    window.show();
    if (!runLoopUntil([&swappedNs] { return swappedNs >= 0; }))
        return 1;
    std::printf("%s %.2f 0 0 0 %ld\n", BareStep, (swappedNs - spawnedNs) / 1e6, BenchFigures::residentKB());
    return 0;
}

// The library of a long-time user, with the tasks of every second project
// in the Inbox; "generated N" once it is stored.
int generateLibrary(const QString &path, int tasks)
{
    if (!TestDatabase::createSQLiteFile(path))
        return 1;
    const bool generated = TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path)
        && LongTimeUser::generate(TestDatabase::master(), tasks, LongTimeUser::RealisticLibrary)
        && LongTimeUser::moveEverySecondProjectIntoTheInbox(TestDatabase::master(), QString(ReservedUID::Inbox));
    TestDatabase::closeMaster();
    if (!generated)
        return 1;
    std::printf("generated %d\n", tasks);
    return 0;
}

// A HOME of its own for the runs of one library in one round.
struct RunHome
{
    QString path;
    QString library;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path);
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QString::fromLatin1(name), path + QLatin1Char('/') + QString::fromLatin1(name).toLower());
        return environment;
    }
    bool make(const QString &generated)
    {
        for (const char *name : {"xdg_config_home", "xdg_data_home", "xdg_cache_home", "xdg_runtime_dir"}) {
            const QString folder = path + QLatin1Char('/') + QLatin1String(name);
            if (!QDir().mkpath(folder))
                return false;
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        library = path + QStringLiteral("/library.qvd");
        return QFile::copy(generated, library) && writtenThrough(library);
    }

    // On the disk, so that no start shares the machine with the copy's
    // write-back.
    static bool writtenThrough(const QString &file)
    {
        QFile copy(file);
        return copy.open(QIODevice::ReadWrite) && ::fsync(copy.handle()) == 0;
    }
};

// Half of the processors this process may run on, as taskset names them
// ("0,1,2"); empty with fewer than two.
QString halfOfTheProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0 || CPU_COUNT(&set) < 2)
        return QString();
    QStringList half;
    for (int cpu = 0; cpu < CPU_SETSIZE && half.size() < CPU_COUNT(&set) / 2; ++cpu) {
        if (CPU_ISSET(cpu, &set))
            half << QString::number(cpu);
    }
    return half.join(QLatin1Char(','));
}

// The lines of one run in a process of its own, started now; pinned to the
// processors named, when named. A run takes the home's library, or what is
// named instead (the bare window's size).
QByteArray runProgram(const RunHome &home, const char *mode, const QString &processors = QString(),
                      const QString &instead = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(home.environment());
    QStringList arguments{QStringLiteral("--run"), QString::fromLatin1(mode), instead.isEmpty() ? home.library : instead};
    QString program = QCoreApplication::applicationFilePath();
    if (!processors.isEmpty()) {
        arguments = QStringList{QStringLiteral("-c"), processors, program} + arguments;
        program = QStringLiteral("taskset");
    }
    process.start(program, arguments << QString::number(monotonicNs()));
    if (!process.waitForFinished(RunLimitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "the %s run on %s failed\n", mode, qPrintable(home.library));
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// A step's figures over the rounds.
struct Figures
{
    QVector<double> firstContentMs;
    QVector<double> turnMs;
    QVector<double> turnWallMs;
    QVector<double> turnCpuMs;
    QVector<double> residentKB;
};

struct Library
{
    int tasks = 0;
    QString path;
    QMap<QString, Figures> steps;
};

bool takeFigures(const QByteArray &output, const char *step, const char *as, Library *library)
{
    const QVector<double> values = BenchFigures::valuesOfLine(output, step);
    if (values.size() != 5) {
        std::fprintf(stderr, "no figures of %s\n", step);
        return false;
    }
    Figures &figures = library->steps[QString::fromLatin1(as)];
    figures.firstContentMs << values.at(0);
    figures.turnMs << values.at(1);
    figures.turnWallMs << values.at(2);
    figures.turnCpuMs << values.at(3);
    figures.residentKB << values.at(4);
    std::printf("  %d tasks, %s: first content %.1f ms, longest turn %.1f ms (%.1f ms on the clock, %.1f ms on "
                "the CPU), %.0f MiB\n",
                library->tasks, as, values.at(0), values.at(1), values.at(2), values.at(3), values.at(4) / 1024);
    std::fflush(stdout);
    return true;
}

// A run of every step on a first start, a returning start and the edition's;
// then a first and a returning start pinned to those processors, when named.
bool runRound(Library &library, const QString &folder, const QString &pinnedTo)
{
    RunHome home{folder};
    if (!home.make(library.path))
        return false;
    const QByteArray first = runProgram(home, "all");
    if (!takeFigures(first, StartStep, FirstStartName, &library))
        return false;
    for (const Step &step : ListSteps) {
        if (!takeFigures(first, step.name, step.name, &library))
            return false;
    }
    const bool withProject = BenchFigures::valuesOfLine(first, NoProjectLine).isEmpty();
    for (const Step &step : ProjectSteps) {
        if (withProject && !takeFigures(first, step.name, step.name, &library))
            return false;
    }
    for (const MyDayStep &step : MyDaySteps) {
        if (!takeFigures(first, step.name, step.name, &library))
            return false;
    }
    if (!takeFigures(first, PasteStep, PasteStep, &library))
        return false;
    const QByteArray returning = runProgram(home, StartStep);
    const QVector<double> size = BenchFigures::valuesOfLine(returning, SizeLine);
    if (!takeFigures(returning, StartStep, StartStep, &library) || size.size() != 2)
        return false;
    const QString windowSize = QStringLiteral("%1x%2").arg(size.at(0)).arg(size.at(1));
    if (!takeFigures(runProgram(home, BareStep, QString(), windowSize), BareStep, BareStep, &library)
        || !takeFigures(runProgram(home, EditionStep), EditionStep, EditionStep, &library))
        return false;
    if (pinnedTo.isEmpty())
        return true;
    RunHome pinned{folder + QStringLiteral("-pinned")};
    return pinned.make(library.path)
        && takeFigures(runProgram(pinned, StartStep, pinnedTo), StartStep, PinnedFirstStartName, &library)
        && takeFigures(runProgram(pinned, StartStep, pinnedTo), StartStep, PinnedStartName, &library);
}

// Each round's first start against its returning start.
QVector<double> firstAgainstReturning(const Library &library, const char *first, const char *returning)
{
    const QVector<double> &firsts = library.steps.value(QString::fromLatin1(first)).firstContentMs;
    const QVector<double> &returnings = library.steps.value(QString::fromLatin1(returning)).firstContentMs;
    QVector<double> ratios;
    for (int round = 0; round < firsts.size(); ++round)
        ratios << firsts.at(round) / qMax(1e-3, returnings.value(round));
    return ratios;
}

void printTargets(const QList<Library> &libraries)
{
    QStringList steps{QString::fromLatin1(StartStep), QString::fromLatin1(FirstStartName)};
    for (const Step &step : ListSteps)
        steps << QString::fromLatin1(step.name);
    for (const Step &step : ProjectSteps)
        steps << QString::fromLatin1(step.name);
    for (const MyDayStep &step : MyDaySteps)
        steps << QString::fromLatin1(step.name);
    steps << QString::fromLatin1(PasteStep) << QString::fromLatin1(EditionStep);
    const bool pinned = libraries.constFirst().steps.contains(QString::fromLatin1(PinnedStartName));
    if (pinned)
        steps << QString::fromLatin1(PinnedFirstStartName) << QString::fromLatin1(PinnedStartName);
    const Library &reference = libraries.constFirst();
    for (const Library &library : libraries) {
        const QString size = QStringLiteral("%1 tasks").arg(library.tasks);
        for (const QString &step : qAsConst(steps)) {
            const Figures &figures = library.steps.value(step);
            if (figures.firstContentMs.isEmpty()) {
                std::printf("%s, %s: not measured, no project with six open tasks\n", qPrintable(size), qPrintable(step));
                continue;
            }
            std::printf("%s, %s: first content %s, longest turn %s on the clock, %s on the CPU\n", qPrintable(size),
                        qPrintable(step), qPrintable(BenchFigures::spreadText(figures.firstContentMs, " ms")),
                        qPrintable(BenchFigures::spreadText(figures.turnWallMs, " ms")),
                        qPrintable(BenchFigures::spreadText(figures.turnCpuMs, " ms")));
            BenchFigures::printAgainstTarget(QStringLiteral("%1, %2: longest turn").arg(size, step), figures.turnMs,
                                             TurnTargetMs, " ms");
            const bool list = std::any_of(std::begin(ListSteps), std::end(ListSteps),
                                          [&step](const Step &listStep) { return step == QLatin1String(listStep.name); })
                || std::any_of(std::begin(ProjectSteps), std::end(ProjectSteps),
                               [&step](const Step &listStep) { return step == QLatin1String(listStep.name); })
                || std::any_of(std::begin(MyDaySteps), std::end(MyDaySteps),
                               [&step](const MyDayStep &tabStep) { return step == QLatin1String(tabStep.name); });
            if (list)
                BenchFigures::printAgainstTarget(QStringLiteral("%1, %2: first content").arg(size, step),
                                                 figures.firstContentMs, FirstContentTargetMs, " ms");
            if (&library == &reference)
                continue;
            const Figures &referenceFigures = reference.steps.value(step);
            if (referenceFigures.residentKB.isEmpty())
                continue;
            QVector<double> memory;
            for (int round = 0; round < figures.residentKB.size(); ++round)
                memory << figures.residentKB.at(round) / qMax(1.0, referenceFigures.residentKB.value(round));
            BenchFigures::printAgainstTarget(
                QStringLiteral("%1, %2: memory against %3 tasks").arg(size, step).arg(reference.tasks), memory,
                MemoryTarget);
        }
        BenchFigures::printAgainstTarget(QStringLiteral("%1: first start against a returning start").arg(size),
                                         firstAgainstReturning(library, FirstStartName, StartStep), FirstStartTarget);
        if (pinned)
            BenchFigures::printAgainstTarget(
                QStringLiteral("%1: first start against a returning start, pinned").arg(size),
                firstAgainstReturning(library, PinnedFirstStartName, PinnedStartName), FirstStartTarget);
        const QVector<double> &returning = library.steps.value(QString::fromLatin1(StartStep)).firstContentMs;
        const QVector<double> &bare = library.steps.value(QString::fromLatin1(BareStep)).firstContentMs;
        QVector<double> behindBare;
        for (int round = 0; round < returning.size(); ++round)
            behindBare << (returning.at(round) - bare.value(round)) / 1000;
        BenchFigures::printAgainstTarget(QStringLiteral("%1: returning start behind a bare window").arg(size),
                                         behindBare, BareWindowTargetS, " s");
    }
}

// Memory after random input over the rounds, each on a fresh copy of one
// generated library; the tool brings an X server of its own.
int measureMonkeyMemory(const QString &monkey, int tasks, const QString &program)
{
    // Not a private home: the tool runs the program as another user (when
    // started as root), who must reach the folder, and it makes the homes.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/bench_program-monkey-XXXXXX"));
    if (!work.isValid() || !QFile::setPermissions(work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                     | QFile::ReadOther | QFile::ExeOther)) {
        std::fprintf(stderr, "no folder for the random input\n");
        return 1;
    }
    const QString library = work.path() + QStringLiteral("/library-%1.qvd").arg(tasks);
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (BenchFigures::valuesOfLine(BenchFigures::runOwnProcess({QStringLiteral("--generate"), library,
                                                                 QString::number(tasks)},
                                                                offscreen),
                                   "generated")
            .value(0)
        != tasks) {
        std::fprintf(stderr, "cannot generate %d tasks\n", tasks);
        return 1;
    }
    BenchFigures::printMachineLoad("at the start");
    const MonkeyMemory random(monkey, program, library);
    QVector<double> growth;
    for (int round = 1; round <= Rounds; ++round) {
        MonkeyMemory::Figures figures;
        if (!random.run(work.path() + QStringLiteral("/monkey-%1").arg(round), MonkeySeed, MonkeyActions, &figures))
            return 1;
        std::printf("  %d tasks, random input of seed %d: %.0f MiB once started, %.0f MiB after %d actions\n", tasks,
                    MonkeySeed, figures.startMiB, figures.afterMiB, MonkeyActions);
        std::fflush(stdout);
        growth << figures.afterMiB / qMax(1.0, figures.startMiB);
    }
    BenchFigures::printAgainstTarget(
        QStringLiteral("%1 tasks: memory after %2 random actions against the start").arg(tasks).arg(MonkeyActions),
        growth, MonkeyMemoryTarget);
    BenchFigures::printMachineLoad("at the end");
    return 0;
}

// Runs this program again inside a private X server with a window manager,
// unless it runs in one already.
int runInXServer(int argc, char *argv[])
{
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::perror("/proc/self/exe");
        return 1;
    }
    QByteArrayList arguments{"sh", XSERVER_SCRIPT, self};
    QVector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers << argument.data();
    for (int i = 1; i < argc; ++i)
        pointers << argv[i];
    pointers << nullptr;
    qputenv("QUORVANE_BENCH_IN_X", "1");
    execvp("sh", pointers.data());
    std::perror("sh");
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && qstrcmp(argv[1], "--monkey") == 0) {
        QCoreApplication application(argc, argv);
        return measureMonkeyMemory(QString::fromLocal8Bit(argv[2]), argc > 3 ? std::max(1, atoi(argv[3])) : MonkeyTasks,
                                   argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral(QUORVANE_PROGRAM));
    }
    const bool child = argc > 1 && (qstrcmp(argv[1], "--run") == 0 || qstrcmp(argv[1], "--generate") == 0);
    if (!child && qEnvironmentVariableIsEmpty("QUORVANE_BENCH_IN_X"))
        return runInXServer(argc, argv);
    // The runs get HOMEs of their own, below this one.
    std::unique_ptr<PrivateHome> home = child ? nullptr : std::make_unique<PrivateHome>();
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--generate"))
        return generateLibrary(arguments.at(1), arguments.at(2).toInt());
    if (arguments.size() == 4 && arguments.first() == QLatin1String("--run")) {
        const QString mode = arguments.at(1);
        if (mode == QLatin1String(BareStep)) {
            const QStringList size = arguments.at(2).split(QLatin1Char('x'));
            return runBareWindow(QSize(size.value(0).toInt(), size.value(1).toInt()), arguments.at(3).toLongLong());
        }
        Run run(arguments.at(2), arguments.at(3).toLongLong());
        if (!run.start(mode == QLatin1String(EditionStep)))
            return 1;
        return mode == QLatin1String("all") && !run.takeSteps() ? 1 : 0;
    }

    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << std::max(1, argument.toInt());
    if (sizes.isEmpty())
        sizes = {20, 100000};
    BenchFigures::printMachineLoad("at the start");
    QList<Library> libraries;
    for (const int tasks : sizes) {
        Library library;
        library.tasks = tasks;
        library.path = home->path() + QStringLiteral("/library-%1.qvd").arg(tasks);
        if (BenchFigures::valuesOfLine(BenchFigures::runOwnProcess({QStringLiteral("--generate"), library.path,
                                                                     QString::number(tasks)}),
                                       "generated")
                .value(0)
            != tasks)
            qFatal("cannot generate %d tasks", tasks);
        libraries << library;
    }
    // One start left unmeasured, so that every measured one finds the
    // system's libraries (the graphics driver's among them) in memory alike
    // and a first start differs from a returning one by its cache folder alone.
    RunHome warmUp{home->path() + QStringLiteral("/warm-up")};
    if (!warmUp.make(libraries.constFirst().path) || runProgram(warmUp, StartStep).isEmpty())
        return 1;
    const QString pinnedTo = halfOfTheProcessors();
    if (!pinnedTo.isEmpty())
        std::printf("pinned starts on processors %s\n", qPrintable(pinnedTo));
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        for (Library &library : libraries) {
            if (!runRound(library, home->path() + QStringLiteral("/run-%1-%2").arg(round).arg(library.tasks),
                          pinnedTo))
                return 1;
        }
    }
    printTargets(libraries);
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
