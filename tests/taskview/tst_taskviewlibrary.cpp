#include "../library/libraryfixture.h"
#include "actionmodel.h"
#include "aicloudinspectorhandlers.h"
#include "outlookstore.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QDesktopServices>
#include <QDir>
#include <QQmlContext>
#include <QSignalSpy>
#include <QtTest>

using Controller = AIActionMapWidget;
using namespace LibraryFixture;

namespace {
// Set by the auto-hide test and removed in cleanup(), so a stored choice cannot leak into the next
// test.
const QString AutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");
// An upper bound where a reload is expected, since the wait ends at the signal. Where none may
// come, the wait runs its full time, so that check uses a quarter of it.
constexpr int ScopeReloadWaitMs = 1000;

// The file links the program asks the desktop to open.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by its name as text, so open() must stay a slot that takes one QUrl; a
    // rename would compile and fail only at run time. The registration holds for the whole
    // process, so two of these objects must not live at once.
    OpenedLinks() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Kept in the order of opening, one entry per request, so tests can check both the count and a
    // position.
    QList<QUrl> links;

public slots:
    void open(const QUrl &url) { links << url; }
};

// The contexts' names the scope bar offers once their read on the worker is in.
QStringList contextNamesRead(Controller &controller)
{
    // Remembered and put back at the end, because callers go on to check the selector themselves.
    const int selector = controller.currentFilterSelector();
    controller.setCurrentFilterSelector(1);
    // The result is dropped: the names are not expected yet, and the loop below picks them up.
    controller.currentViewContextNameList();
    QStringList names;
    // qWaitFor keeps the event loop running between tries, which lets the worker's result be
    // delivered. The list starts with the fixed entries "All" and "None", so a third name is the
    // sign that the read is in. A view whose tasks have no context would therefore wait until the
    // timeout.
    const bool read = QTest::qWaitFor([&] {
        names = controller.scopePickerList();
        return names.size() > 2;
    });
    // A timeout does not end the test here, as a helper cannot return from its caller; the short
    // list is handed back and the caller's own checks fail on it.
    if (!read)
        qWarning("the contexts' read on the worker never came in");
    controller.setCurrentFilterSelector(selector);
    return names;
}
} // namespace

// Qt Test runs the private slots as tests, except the four with reserved names. A slot ending in
// _data fills the table for the test of the same name, which then runs once per row, with init()
// and cleanup() around each row.
class TestTaskViewLibrary : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip all the tests, which spares a long list of follow-up
    // failures from a missing database.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        // A new scene per test row, so selection, tab and filter state start afresh even though
        // the database does not.
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setModel(m_scene->load(TaskViewFixture::project()));
    }

    void cleanup()
    {
        // The scene goes first: whatever it stores or warns about while closing is then still
        // caught by the removals and the warning check below.
        m_scene.reset();
        PreferenceStore::remove(AutoHideKey);
        PreferenceStore::remove(QStringLiteral("MainWindow/projectDock"));
        // A test that provokes a warning on purpose has to take it out before it ends, as the
        // template test does, or it fails here.
        SceneWarnings::verifyNone();
    }

    // The focus row expects "P": built-in lists travel under the same kind as projects, and only
    // contexts send "C".
    void picksSendTheirKind_data()
    {
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("kind");
        QTest::newRow("project") << "project" << "P";
        QTest::newRow("focus entry") << "focus" << "P";
        QTest::newRow("context") << "context" << "C";
    }

    void picksSendTheirKind()
    {
        QFETCH(QString, pick);
        QFETCH(QString, kind);
        Controller &controller = m_scene->controller;
        // The name is used both for the handler called below and for the signal, so the text form
        // with its two QString arguments is what picks the signal.
        QSignalSpy picks(&controller, SIGNAL(projectSelectionChanged(QString,QString)));
        if (pick == QLatin1String("project"))
            controller.projectSelectionChanged(QStringLiteral("P-MAP"));
        else if (pick == QLatin1String("focus"))
            controller.focusSelectionChanged(ReservedUID::ReviewNextSteps);
        else
            controller.contextSelectionChanged(QStringLiteral("C-HOME"));
        // Exactly one, so a pick that is passed on twice fails as well.
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).at(0).toString(), kind);
    }

    // The middle row is the exception: the setting is on, but a pick made with ignoreAutoHide
    // leaves the library open.
    void autoHideHidesTheLibraryAfterAPick_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("ignoreAutoHide");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("set, user pick") << 1 << false << true;
        QTest::newRow("set, own pick") << 1 << true << false;
        QTest::newRow("not set") << 0 << false << false;
    }

    void autoHideHidesTheLibraryAfterAPick()
    {
        QFETCH(int, setting);
        QFETCH(bool, ignoreAutoHide);
        QFETCH(bool, hidden);
        PreferenceStore::setValue(AutoHideKey, setting);
        // Shown first, so that a hidden dock afterwards can only come from the pick.
        m_scene->controller.setProjectDockVisible(true);
        m_scene->controller.projectSelectionChanged(QStringLiteral("P-MAP"), ignoreAutoHide);
        QCOMPARE(m_scene->container()->property("projectDockVisible").toBool(), !hidden);
        // The dock state is also stored as a preference, and the two must agree; otherwise the
        // next start would show something else than the user left.
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/projectDock")).toBool(), !hidden);
    }

    // Numbers outside 0 to 2 fall back to the focus tab, which the rows 3 and -1 pin down from
    // both sides.
    void tabsByNumber_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("0") << 0 << "FOCUS" << "P";
        QTest::newRow("1") << 1 << "PROJECT" << "P";
        QTest::newRow("2") << 2 << "CONTEXT" << "C";
        QTest::newRow("3") << 3 << "FOCUS" << "P";
        QTest::newRow("-1") << -1 << "FOCUS" << "P";
    }

    void tabsByNumber()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        // Starts from the context tab, so the rows that end on FOCUS prove a real change and not
        // just the initial state.
        m_scene->controller.selectLibraryTab(2);
        m_scene->controller.selectLibraryTab(tab);
        QCOMPARE(calls().last(), QStringLiteral("changeTabBarSelection ") + name);
        QCOMPARE(m_scene->controller.selectedLibraryTabType(), kind);
    }

    // The list type decides what can be shared. Types 0 and 4 both pass the project on as kind 0,
    // while type 1 passes an empty uid with kind 1.
    void theShownListReachesTheSharePickerAndTheGrid_data()
    {
        QTest::addColumn<int>("listType");
        QTest::addColumn<QString>("shared");
        QTest::addColumn<int>("sharedKind");
        QTest::newRow("project") << 0 << "P-MAP" << 0;
        QTest::newRow("context") << 1 << "" << 1;
        QTest::newRow("shared project") << 4 << "P-MAP" << 0;
    }

    void theShownListReachesTheSharePickerAndTheGrid()
    {
        QFETCH(int, listType);
        QFETCH(QString, shared);
        QFETCH(int, sharedKind);
        // The uid is P-MAP even in the context row, so the empty share selection there follows
        // from the type alone.
        m_scene->controller.setCurrentProjectUID(QStringLiteral("P-MAP"), listType);
        const auto *share = qobject_cast<AICloudShareInspectorHandler *>(
            m_scene->view.rootContext()->contextProperty(QStringLiteral("QtCloudShareHandler")).value<QObject *>());
        // The cast gives null if the context property is missing or of another class; stopping
        // here keeps the next lines from using it.
        QVERIFY(share);
        QCOMPARE(share->selectedUID(), shared);
        QCOMPARE(int(share->selectedType()), sharedKind);
        // Unlike the share picker, the grid gets the uid whatever the list type is.
        QCOMPARE(grid()->property("selectedUID").toString(), QStringLiteral("P-MAP"));
    }

    // The last row asks for a subproject while the focus tab is open: a uid is selected, but the
    // tab does not make it a parent, so the project lands at the top level.
    void addProjectStoresShowsAndEditsIt_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("asSubproject");
        QTest::addColumn<QString>("parent");
        QTest::newRow("top level") << 1 << false << "";
        QTest::newRow("subproject of the selection") << 1 << true << "P-MAP";
        QTest::newRow("subproject asked on the focus tab") << 0 << true << "";
    }

    void addProjectStoresShowsAndEditsIt()
    {
        QFETCH(int, tab);
        QFETCH(bool, asSubproject);
        QFETCH(QString, parent);
        Controller &controller = m_scene->controller;
        // The grid's properties are the selection the controller works from, so setting them
        // stands in for a click.
        grid()->setProperty("selectedTab", tab);
        grid()->setProperty("selectedUID", QStringLiteral("P-MAP"));
        controller.projectModel()->reloadProjects();
        QSignalSpy picks(&controller, SIGNAL(projectSelectionChanged(QString,QString)));

        controller.addProject(2, asSubproject);

        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).at(0).toString(), QStringLiteral("P"));
        // The new uid is made during the call, and the signal is where the test learns it; all
        // later checks depend on it.
        const QString uid = picks.at(0).at(1).toString();
        QCOMPARE(value("select name from aiprojects where uid=?", {uid}).toString(), QStringLiteral("untitled"));
        // coalesce makes a null parent read as an empty string, so both ways of storing "no
        // parent" pass.
        QCOMPARE(value("select coalesce(super_uid, '') from aiprojects where uid=?", {uid}).toString(), parent);
        QCOMPARE(value("select category from aiprojects where uid=?", {uid}).toInt(), 2);
        // The shift drops the four lowest bits, so this check leaves them open: values from 2640
        // (165 * 16) to 2655 pass.
        QCOMPARE(value("select viewsettings from aiprojects where uid=?", {uid}).toInt() >> 4, 165);
        QVERIFY(changeLog().contains(QStringLiteral("INSERT aiprojects ") + uid));
        QVERIFY(controller.projectModel()->indexForUID(uid).isValid());
        // The project tab is open afterwards, also in the row that started on tab 0; without that
        // the new entry would not be in view.
        QCOMPARE(grid()->property("selectedTab").toInt(), 1);
    }

    // Both rows ask for a subcontext. On the projects tab the selection is not used as a parent,
    // so that row ends at the top level.
    void addContextStoresShowsAndEditsIt_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("asSubcontext");
        QTest::addColumn<QString>("parent");
        QTest::newRow("top level from the projects tab") << 1 << true << "";
        QTest::newRow("subcontext of the selection") << 2 << true << "C-HOME";
    }

    void addContextStoresShowsAndEditsIt()
    {
        QFETCH(int, tab);
        QFETCH(bool, asSubcontext);
        QFETCH(QString, parent);
        Controller &controller = m_scene->controller;
        grid()->setProperty("selectedTab", tab);
        grid()->setProperty("selectedUID", QStringLiteral("C-HOME"));
        controller.contextModel()->reloadContexts();
        QSignalSpy picks(&controller, SIGNAL(projectSelectionChanged(QString,QString)));

        controller.addContext(asSubcontext);

        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).at(0).toString(), QStringLiteral("C"));
        const QString uid = picks.at(0).at(1).toString();
        QCOMPARE(value("select subject from aicontexts where uid=?", {uid}).toString(), QStringLiteral("untitled"));
        QCOMPARE(value("select coalesce(super_uid, '') from aicontexts where uid=?", {uid}).toString(), parent);
        QVERIFY(changeLog().contains(QStringLiteral("INSERT aicontexts ") + uid));
        QCOMPARE(controller.currentProjectUID(), uid);
        // The row that began on the projects tab has to be moved to the contexts tab.
        QCOMPARE(grid()->property("selectedTab").toInt(), 2);
    }

    void renameWritesTheLibraryRow()
    {
        Controller &controller = m_scene->controller;
        // Renames entries of its own, since the database outlives the test and other tests look
        // for the fixture's names.
        const QString uid = controller.projectModel()->appendProject(QStringLiteral("Old name"));
        const QString context = controller.contextModel()->appendContext(QStringLiteral("Old place"));
        controller.projectModel()->reloadProjects();
        controller.contextModel()->reloadContexts();
        controller.updateProjectTitle(uid, QStringLiteral("New name"));
        controller.updateContextTitle(context, QStringLiteral("New place"));
        QCOMPARE(value("select name from aiprojects where uid=?", {uid}).toString(), QStringLiteral("New name"));
        QCOMPARE(value("select subject from aicontexts where uid=?", {context}).toString(),
                 QStringLiteral("New place"));
        QVERIFY(changeLog().contains(QStringLiteral("UPDATE aiprojects ") + uid));
    }

    // The question depends on the project's direct contents: nothing means no question, and
    // sub-projects, tasks or both each have their own wording.
    void deletingAProjectAsksByWhatItHolds_data()
    {
        QTest::addColumn<bool>("subprojects");
        QTest::addColumn<bool>("tasks");
        QTest::addColumn<QString>("consequence");
        QTest::newRow("nothing") << false << false << "";
        QTest::newRow("sub-projects") << true << false
                                      << "This Project contains Sub-Projects that will also be deleted.";
        QTest::newRow("both") << true << true
                              << "This Project still has items and Sub-Projects. All items in this project and all "
                                 "Sub-Projects will also be deleted.";
        QTest::newRow("tasks") << false << true
                               << "This Project still has items. All items in this project will also be deleted.";
    }

    void deletingAProjectAsksByWhatItHolds()
    {
        QFETCH(bool, subprojects);
        QFETCH(bool, tasks);
        QFETCH(QString, consequence);
        FakeDialogPresenter dialogs;
        Controller &controller = m_scene->controller;
        ProjectListModel *library = controller.projectModel();
        // Each row creates its own project, because the deletion stays in the shared database.
        const QString uid = library->appendProject(QStringLiteral("Doomed"));
        const QString sub = subprojects ? library->appendProject(QStringLiteral("Doomed child"), uid) : QString();
        // Only the project's own tasks count for the question; the sub-project's go with it.
        if (tasks)
            QVERIFY(addTask({QStringLiteral("task-of-") + uid, uid}));
        // In the row "sub-projects" this task exists too, yet the expected text speaks of no
        // items.
        if (subprojects)
            QVERIFY(addTask({QStringLiteral("task-of-") + sub, sub}));
        library->reloadProjects();
        // Set up before the first attempt, so the count at the end covers the cancelled attempt as
        // well as the confirmed one.
        QSignalSpy picks(&controller, SIGNAL(projectSelectionChanged(QString,QString)));

        // Cancelled, the project stays; confirmed (or not asked), it goes.
        controller.deleteProject(uid);
        // No answer is queued yet, which the presenter treats as a cancel. In the row "nothing" no
        // question comes up and this first call already deletes.
        QCOMPARE(dialogs.askedTitles.size(), consequence.isEmpty() ? 0 : 1);
        if (!consequence.isEmpty()) {
            // Only the end of the text is compared: the consequence must stand as a paragraph of
            // its own after the question.
            QVERIFY(dialogs.askedTexts.at(0).endsWith(QStringLiteral("\n\n") + consequence));
            QCOMPARE(value("select deleted_flag from aiprojects where uid=?", {uid}).toInt(), 0);
            dialogs.answers << DialogPresenter::Confirm;
            controller.deleteProject(uid);
        }
        // Deleting sets a flag and leaves the row in place, so the checks read deleted_flag
        // instead of counting rows.
        QCOMPARE(value("select deleted_flag from aiprojects where uid=?", {uid}).toInt(), 1);
        if (subprojects) {
            // The deletion runs down the tree: the sub-project and the task inside it are flagged
            // along with the parent.
            QCOMPARE(value("select deleted_flag from aiprojects where uid=?", {sub}).toInt(), 1);
            QCOMPARE(value("select deleted_flag from aiitems where uid=?", {QStringLiteral("task-of-") + sub}).toInt(), 1);
        }
        if (tasks)
            QCOMPARE(value("select deleted_flag from aiitems where uid=?", {QStringLiteral("task-of-") + uid}).toInt(), 1);
        QVERIFY(!library->indexForUID(uid).isValid());
        // One pick in total, so the cancelled attempt moved nothing; after the real one the
        // selection goes to the inbox, sent as kind "P".
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0), QVariantList({QStringLiteral("P"), QString(ReservedUID::Inbox)}));
    }

    // A context is only linked to tasks, so deleting it flags the context and the link row, while
    // the task itself stays at 0. This differs from a project, which takes its tasks along.
    void deletingAContextKeepsItsTasks()
    {
        FakeDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Confirm;
        Controller &controller = m_scene->controller;
        const QString uid = controller.contextModel()->appendContext(QStringLiteral("Attic"));
        QVERIFY(addTask({QStringLiteral("attic-task"), QStringLiteral("P-EMPTY")}));
        QVERIFY(addLink(QStringLiteral("attic-link"), QStringLiteral("attic-task"), uid));
        controller.contextModel()->reloadContexts();
        controller.deleteContext(uid);
        QCOMPARE(dialogs.askedTitles, QStringList({QStringLiteral("Delete Context")}));
        QCOMPARE(value("select deleted_flag from aicontexts where uid=?", {uid}).toInt(), 1);
        QCOMPARE(value("select deleted_flag from aiitemcontext where uid='attic-link'").toInt(), 1);
        QCOMPARE(value("select deleted_flag from aiitems where uid='attic-task'").toInt(), 0);
    }

    // Two kinds of built-in entry are tried, the inbox and a review list, both from the focus tab.
    void builtInEntriesAreNeverDeleted_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("inbox") << QString(ReservedUID::Inbox);
        QTest::newRow("review list") << QString(ReservedUID::ReviewToday);
    }

    void builtInEntriesAreNeverDeleted()
    {
        QFETCH(QString, uid);
        FakeDialogPresenter dialogs;
        // The consent is queued in advance, so a question asked by mistake would be answered with
        // yes and show up as a deletion, not pass as a cancel.
        dialogs.answers << DialogPresenter::Confirm;
        grid()->setProperty("selectedTab", 0);
        grid()->setProperty("selectedUID", uid);
        const QStringList logBefore = changeLog();
        m_scene->controller.deleteSelectedItemFromLibrary();
        QVERIFY(dialogs.askedTitles.isEmpty());
        // An unchanged log shows that no logged write happened at all, which is stronger than the
        // deleted_flag check below.
        QCOMPARE(changeLog(), logBefore);
        QCOMPARE(countRows("select count(*) from aiprojects where uid=? and deleted_flag=1", {uid}), 0);
    }

    // The base lists have 4 project and 3 context entries. A selected project adds two to the
    // first, a selected context adds one to the second, and a built-in list adds none.
    void actionListsFollowTheSelection_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("projectEntries");
        QTest::addColumn<int>("contextEntries");
        QTest::newRow("nothing selected") << 1 << "" << 4 << 3;
        QTest::newRow("a built-in list") << 0 << QString(ReservedUID::Inbox) << 4 << 3;
        QTest::newRow("a project") << 1 << "P-MAP" << 6 << 3;
        QTest::newRow("a context") << 2 << "C-HOME" << 4 << 4;
    }

    void actionListsFollowTheSelection()
    {
        QFETCH(int, tab);
        QFETCH(QString, selected);
        QFETCH(int, projectEntries);
        QFETCH(int, contextEntries);
        Controller &controller = m_scene->controller;
        controller.projectModel()->reloadProjects();
        controller.contextModel()->reloadContexts();
        grid()->setProperty("selectedTab", tab);
        grid()->setProperty("selectedUID", selected);
        // The focus tab's list is the same in each row, whatever is selected.
        QCOMPARE(controller.focusActionPickerList(),
                 QStringList({"Add Project", "Add Project from Template...", "Add Context"}));
        QCOMPARE(controller.projectsActionPickerListSize(), projectEntries);
        QCOMPARE(controller.contextsActionPickerListSize(), contextEntries);
        // The first four entries are the base list, so mid(4) leaves just the two that need a
        // selected project.
        if (projectEntries == 6)
            QCOMPARE(controller.projectsActionPickerList().mid(4),
                     QStringList({"Save as Template...", "Delete Project"}));
        if (contextEntries == 4)
            QCOMPARE(controller.contextsActionPickerList().last(), QStringLiteral("Delete Context"));
    }

    // Stored values and picker positions are numbered differently, so each pair gives the stored
    // value first and the position second.
    void pickerPreselectionsMirrorTheChoices_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("preselected");
        // The task filter maps several values to one position, for example 8 and 9 both to 1. The
        // sort tables are one to one, for example project sort 0 to position 5, so they can be
        // checked in both directions.
        const struct
        {
            const char *picker;
            QList<QPair<int, int>> pairs;
        } tables[] = {
            {"task filter", {{0, 0}, {7, 0}, {8, 1}, {9, 1}, {1, 2}, {3, 2}, {2, 3}, {4, 4}}},
            {"project sort", {{0, 5}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 1}}},
            {"context sort", {{6, 0}, {7, 1}, {8, 2}, {0, 3}}},
        };
        for (const auto &table : tables)
            for (const auto &pair : table.pairs)
                QTest::addRow("%s %d", table.picker, pair.first)
                    << QString::fromLatin1(table.picker) << pair.first << pair.second;
    }

    void pickerPreselectionsMirrorTheChoices()
    {
        QFETCH(QString, picker);
        QFETCH(int, stored);
        QFETCH(int, preselected);
        Controller &controller = m_scene->controller;
        if (picker == QLatin1String("task filter")) {
            controller.setAIDFilter(stored);
            QCOMPARE(controller.taskFilterPickerSelection(), preselected);
            // Filter values that share a position cannot be told apart from it, so there is no way
            // back to check.
            return;
        }
        const bool projects = picker == QLatin1String("project sort");
        // The spy is in place before the preset; the single signal expected below therefore also
        // proves that presetting a value announces nothing.
        QSignalSpy choices(&controller, projects ? SIGNAL(projectSortOrderChanged(int))
                                                 : SIGNAL(contextSortOrderChanged(int)));
        if (projects) {
            controller.presetProjectSortOrder(stored);
            QCOMPARE(controller.sortProjectsPickerSelection(), preselected);
            QCOMPARE(grid()->property("projectSortOrder").toInt(), stored);
            // The way back: for stored 0 the picker shows 5, and choosing 5 must announce 0 again.
            controller.sortProjectsPickerSelectionChanged(preselected);
        } else {
            controller.presetContextSortOrder(stored);
            QCOMPARE(controller.sortContextsPickerSelection(), preselected);
            QCOMPARE(grid()->property("contextSortOrder").toInt(), stored);
            controller.sortContextsPickerSelectionChanged(preselected);
        }
        QCOMPARE(choices.size(), 1);
        QCOMPARE(choices.at(0).at(0).toInt(), stored);
    }

    void convertToProjectLeavesTheTaskToTheMainController()
    {
        QSignalSpy conversions(&m_scene->controller, SIGNAL(convertItemToProjectRequested(QString)));
        m_scene->controller.automatePickerSelectionChanged(0);
        QCOMPARE(conversions.size(), 1);
        // The uid is empty, so the receiver has to find out itself which task is meant.
        QCOMPARE(conversions.at(0).at(0).toString(), QString());
        // -1 means no entry is marked: the picker offers actions, not a lasting choice.
        QCOMPARE(m_scene->controller.automatePickerSelection(), -1);
    }

    // Covers name clashes, names that try to leave the folder, and the way back in by import.
    void savedTemplatesStayInTheTemplateFolder()
    {
        FakeDialogPresenter dialogs;
        OpenedLinks links;
        Controller &controller = m_scene->controller;
        const QDir folder(XADBHelper::getUDFTemplatePath());
        grid()->setProperty("selectedTab", 1);
        grid()->setProperty("selectedUID", QStringLiteral("P-MAP"));
        // Five names for five exports. The repeated "Plan" gets _0 and then _1, "../Plan" loses
        // its slash and becomes "..Plan", and ".." is refused.
        dialogs.typed << QStringLiteral("Plan") << QStringLiteral("Plan") << QStringLiteral("Plan")
                      << QStringLiteral("../Plan") << QStringLiteral("..");
        for (int i = 0; i < 5; ++i)
            controller._exportSelectedProject();
        QVERIFY(dialogs.presetInputs.at(0).startsWith(QStringLiteral("Map project ")));
        // The hidden files have to be listed too, as "..Plan.qvt" starts with a dot, which hides
        // it on Unix systems.
        const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(files, QStringList({"..Plan.qvt", "Plan.qvt", "Plan_0.qvt", "Plan_1.qvt"}));
        // Looks in the parent folder, where "../Plan" would have ended up if it had been used as a
        // path.
        QVERIFY(QDir(folder.filePath(QStringLiteral(".."))).entryList({QStringLiteral("*.qvt")}).isEmpty());
        // One link for each of the four saved templates and none for the refused name; the folder
        // is opened, not the file.
        QCOMPARE(links.links.size(), 4);
        QCOMPARE(links.links.at(0), QUrl::fromLocalFile(folder.absolutePath()));
        // A name that is no file name is refused with the failure notice.
        QCOMPARE(dialogs.messageHeadings, QStringList({QStringLiteral("Save as Template failed")}));

        // A saved template imports again as a new project.
        const int projects = countRows("select count(*) from aiprojects where name='Map project'");
        // The new project carries the exported project's name, not the template's, so it is found
        // by counting that name before and after.
        controller.importProjectFromTemplateFileRequested(folder.filePath(QStringLiteral("Plan.qvt")));
        QCOMPARE(countRows("select count(*) from aiprojects where name='Map project'"), projects + 1);
        // Still the one notice from the refused name, so the successful import reported no
        // failure.
        QCOMPARE(dialogs.messageHeadings.size(), 1);
        controller.importProjectFromTemplateFileRequested(folder.filePath(QStringLiteral("missing.qvt")));
        QCOMPARE(dialogs.messageHeadings.last(), QStringLiteral("Add Project from Template failed"));
        // Taking the warnings also empties them; left in place, this expected one would fail the
        // test in cleanup().
        QVERIFY(SceneWarnings::take().join(QString()).contains(QStringLiteral("IMPORT DB FILE OPEN FAILED")));
        QDir(folder).removeRecursively();
    }

    void cancellingTheTemplateNameWritesNothing()
    {
        FakeDialogPresenter dialogs;
        const QDir folder(XADBHelper::getUDFTemplatePath());
        const QStringList before = folder.entryList(QDir::Files);
        grid()->setProperty("selectedUID", QStringLiteral("P-MAP"));
        // No name was typed in advance, so the presenter answers the name question as a cancel.
        m_scene->controller._exportSelectedProject();
        QCOMPARE(dialogs.askedTitles, QStringList({QStringLiteral("Save Template")}));
        QCOMPARE(folder.entryList(QDir::Files), before);
    }

    void scopeNamesComeFromTheShownTasks()
    {
        Controller &controller = m_scene->controller;
        controller.setModel(m_scene->load(TaskViewFixture::nextSteps()));
        // Other cases of this run add projects with reviewed tasks: each name stands at its uid.
        const QStringList projects = controller.currentViewProjectNameList();
        const QStringList contexts = contextNamesRead(controller);
        QCOMPARE(projects.first(), QStringLiteral("All"));
        QCOMPARE(controller.projectFilterUID(0), QString(ReservedUID::DisplayAll));
        // The position is searched by uid, because the template test can leave a second project
        // with the same name in the database.
        int mapIndex = -1;
        for (int i = 0; i < projects.size(); ++i)
            if (controller.projectFilterUID(i) == QLatin1String("P-MAP"))
                mapIndex = i;
        QVERIFY(mapIndex > 0);
        QCOMPARE(projects.at(mapIndex), QStringLiteral("Map project"));
        // One past the end and -1 both give an empty uid, so a stale position does not reach a
        // wrong project.
        QCOMPARE(controller.projectFilterUID(projects.size()), QString());
        QCOMPARE(controller.projectFilterUID(-1), QString());
        QCOMPARE(contexts.mid(0, 2), QStringList({"All", "None"}));
        QCOMPARE(controller.contextFilterUID(1), QString(ReservedUID::DisplayNoContext));
        const int homeIndex = contexts.indexOf(QStringLiteral("Home"));
        // Positions 0 and 1 belong to "All" and "None"; the -1 of a missing name fails here as
        // well.
        QVERIFY(homeIndex > 1);
        QCOMPARE(controller.contextFilterUID(homeIndex), QStringLiteral("C-HOME"));

        controller.setCurrentFilterSelector(1);
        QCOMPARE(controller.scopePickerList(), contexts);
        QSignalSpy reloads(&controller, &Controller::requestReload);
        controller.scopePickerSelectionChanged(homeIndex);
        // The reload is posted and not sent during the call, so the event loop has to run before
        // it can be seen.
        QVERIFY(reloads.wait(ScopeReloadWaitMs));
        QCOMPARE(controller.currentFilterSelector(), 1);
        QCOMPARE(controller.currentFilterIndex(), homeIndex);
        // An entry past the end changes nothing and reloads nothing.
        controller.scopePickerSelectionChanged(contexts.size());
        // wait() counts only signals that come after it starts, so the earlier reload does not
        // disturb this check.
        QVERIFY(!reloads.wait(ScopeReloadWaitMs / 4));
        QCOMPARE(controller.currentFilterIndex(), homeIndex);

        // The choice survives the rebuild of the bar.
        controller.setCurrentFilterSelector(0);
        QCOMPARE(controller.scopePickerList(), projects);
        controller.initScopeBar();
        QCOMPARE(controller.currentFilterIndex(), homeIndex);
        // Neither projects (0) nor contexts (1): an unknown selector gives an empty list.
        controller.setCurrentFilterSelector(5);
        QVERIFY(controller.scopePickerList().isEmpty());
    }

    // A search, its reset and a scope choice ask for their list as soon as
    // the scene's handler has returned: in the next turn, with no timer between.
    void scopeReloadComesInTheNextTurn_data()
    {
        QTest::addColumn<QString>("ask");
        QTest::newRow("search") << "search";
        QTest::newRow("reset") << "reset";
        QTest::newRow("project") << "project";
        QTest::newRow("context") << "context";
    }

    void scopeReloadComesInTheNextTurn()
    {
        QFETCH(QString, ask);
        Controller &controller = m_scene->controller;
        // The two filter calls below take positions, so the name lists are asked for first.
        controller.currentViewProjectNameList();
        controller.currentViewContextNameList();
        QSignalSpy reloads(&controller, &Controller::requestReload);
        if (ask == QLatin1String("search"))
            controller.startSearch();
        else if (ask == QLatin1String("reset"))
            controller.resetSearch();
        else if (ask == QLatin1String("project"))
            controller.filterProjectByNameList(0);
        else
            controller.filterContextByNameList(1);
        // Nothing may come during the call itself, while the scene's handler is still running.
        QCOMPARE(reloads.count(), 0);
        // Posted events alone: a timer, however short, does not run here.
        QCoreApplication::sendPostedEvents();
        // Exactly one reload: none would mean that a timer is involved, two that the list is
        // loaded twice.
        QCOMPARE(reloads.count(), 1);
    }

    // A search result lists its tasks' real projects, not the search's own title.
    void scopeNamesOfASearchAreTheProjects()
    {
        // Works on a copy of the fixture's view, narrowed to the tasks the search finds.
        ViewCase search = TaskViewFixture::nextSteps();
        search.search = QStringLiteral("Alpha");
        Controller &controller = m_scene->controller;
        controller.setModel(m_scene->load(search));
        const QStringList projects = controller.currentViewProjectNameList();
        QVERIFY2(projects.contains(QStringLiteral("Map project")), qPrintable(projects.join(QLatin1Char('|'))));
        QVERIFY(!projects.contains(QStringLiteral("Search Results")));
        QVERIFY(contextNamesRead(controller).contains(QStringLiteral("Home")));
    }

    void outlookCalendarOpensAtNow()
    {
        InMemoryOutlookStore outlook;
        // The store is a local object, so it must be uninstalled before the test returns. The
        // checks come after that because a failing one returns at once and would leave a pointer
        // to a dead object behind.
        OutlookStore::install(&outlook);
        const QDateTime before = QDateTime::currentDateTime();
        m_scene->controller.showEventInCalendar();
        m_scene->controller.showEventInCalendar(QStringLiteral("entry-1"));
        OutlookStore::install(nullptr);
        // Two calls but one entry: only the call without an entry id opens the calendar at a time.
        QCOMPARE(outlook.calendarShownAt.size(), 1);
        QVERIFY(outlook.calendarShownAt.at(0) >= before);
        QVERIFY(outlook.calendarShownAt.at(0) <= QDateTime::currentDateTime());
    }

    // The top bar asks with an icon style; anything but 0 is the small set.
    void topBarIconFollowsStyleAndColour_data()
    {
        // The white full-size icon has "White" in both folder and file name; in the small sets the
        // folder alone tells the colour. Style 2 stands for the other non-zero values.
        QTest::addColumn<int>("iconStyle");
        QTest::addColumn<bool>("white");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");

        QTest::newRow("full size, white") << 0 << true << "Icon Set White" << "isbProjectWhite";
        QTest::newRow("full size, black") << 0 << false << "Icon Set Black" << "isbProject";
        QTest::newRow("small, white") << 1 << true << "Icon Set White Small" << "isbProject";
        QTest::newRow("small, black") << 2 << false << "Icon Set Black Small" << "isbProject";
    }
    void topBarIconFollowsStyleAndColour()
    {
        QFETCH(int, iconStyle);
        QFETCH(bool, white);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        const QString path = m_scene->controller.projectIconPath(QStringLiteral("p1"), QStringLiteral("P"),
                                                                 QStringLiteral("0"), QStringLiteral("0"), iconStyle,
                                                                 white);
        // For style 1 in white this gives "qrc:/ISB/icons/Icon Set White Small/isbProject", then
        // the suffix for the screen's scale, then ".png".
        QCOMPARE(path, QStringLiteral("qrc:/ISB/icons/%1/%2%3.png").arg(folder, file, pixelScaleSuffix()));
        // Kind "I" has no icon here, and the answer is an empty path, not a path to a file that
        // does not exist.
        QVERIFY(m_scene->controller.projectIconPath(QStringLiteral("x"), QStringLiteral("I"), QStringLiteral("0"),
                                                    QStringLiteral("0"), 0, true)
                    .isEmpty());
    }

private:
    // Looked up on each call, as the item belongs to the current scene and a kept pointer would
    // dangle after cleanup().
    QObject *grid() const { return m_scene->item("menu_content_"); }
    QStringList calls() const { return m_scene->container()->property("calls").toStringList(); }

    // A pointer and not a plain member, so that init() and cleanup() decide when the scene is
    // built and torn down.
    std::unique_ptr<TaskViewScene> m_scene;
};

// Both Q_OBJECT classes are defined in a source file and not a header, so their generated code has
// to be included at the end, after the definitions.
QUORVANE_TEST_MAIN(TestTaskViewLibrary)
#include "tst_taskviewlibrary.moc"
