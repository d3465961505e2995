/*
 * Checks ProjectListModel in its four model types (projects, picker, contexts, focus) against a
 * real master database. Most tests fill the tables with addLibrary(), build a model on them, call
 * one operation and then compare three things: the rows shown, the stored columns and the change
 * log. Models read the tables when they are built or reloaded, so the order of inserting, building
 * and reloading is part of what each test says. Collapse state goes through QSettings, which
 * init() clears before each run, while cleanup() closes the database after it.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QFont>
#include <QSettings>
#include <QSignalSpy>

using namespace LibraryFixture;

namespace {
// Alpha (Alpha One (Alpha Deep), Alpha Two: paused), Beta: completed
// (Beta child), a deleted project, a shared project; contexts Home, Work
// (Office).
bool addLibrary()
{
    // The && chain stops at the first insert that fails, so a false result may leave a half-filled
    // library. Parents are inserted before their children. "pd" goes in as a live project and is
    // flagged by the update, and the last argument of "ps" is what makes it a shared one.
    return addProject("pa", "Alpha") && addProject("pa1", "Alpha One", "pa") && addProject("pa1x", "Alpha Deep", "pa1")
           && addProject("pa2", "Alpha Two", "pa", 1) && addProject("pb", "Beta", QString(), 3)
           && addProject("pb1", "Beta child", "pb") && addProject("pd", "Deleted") && addProject("ps", "Shared", QString(), 0, "owner")
           && run("update aiprojects set deleted_flag=1 where uid='pd'") && addContext("ch", "Home")
           && addContext("cw", "Work") && addContext("co", "Office", "cw");
}

// Rows as "name/level", in row order.
QStringList rowsOf(const ProjectListModel &model)
{
    // Only top-level rows are walked, with no parent index, and still the sub-projects turn up: a
    // built list is flat, and nesting shows only in LevelRole. Children added later by
    // appendRowAsChildReturningUID() are real child nodes and would not appear here.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << index.data(ProjectListModel::NameRole).toString() + QLatin1Char('/')
                    + index.data(ProjectListModel::LevelRole).toString();
    }
    return rows;
}

// Reads the count from its column instead of CountRole. A uid that is not in the model gives an
// invalid index and so an empty string, which differs from the "0" of a row that was counted and
// has no tasks.
QString countOf(const ProjectListModel &model, const QString &uid)
{
    return model.indexForUID(uid).sibling(model.indexForUID(uid).row(), ProjectListModel::CountColumn).data().toString();
}

// Tasks open, completed, deleted, above level 3 and in the trash, and their
// context links (one task linked twice, a deleted link), over addLibrary().
bool addCountedTasks()
{
    // With a level limit of 3, "pa" counts open and level3 and so shows 2: done is completed, gone
    // is deleted and secret has level 4. The context "ch" counts only open, since the link of
    // level3 is deleted.
    return addTask({"open", "pa"}) && addTask({"done", "pa", true}) && addTask({"gone", "pa", false, 1})
           && addTask({"secret", "pa", false, 0, 4}) && addTask({"level3", "pa", false, 0, 3})
           && addTask({"inTrash", "pb", false, 0, 0, "GLOBAL DELETED"}) && addTask({"sharedTask", "ps"})
           && addLink("l1", "open", "ch") && addLink("l2", "open", "ch") && addLink("l3", "done", "ch")
           && addLink("l4", "level3", "ch", "", 1) && addLink("l5", "secret", "ch");
}

// Every row's uid with its count, in row order.
QStringList countedRowsOf(const ProjectListModel &model)
{
    // Gives entries such as "pa=2", or "pa=" while the count is not there yet. Keeping the uid in
    // the text lets a comparison catch a count that landed on the wrong row as well as a wrong
    // number.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, ProjectListModel::IDColumn).data().toString() + QLatin1Char('=')
                    + model.index(row, 0).data(ProjectListModel::CountRole).toString();
    return rows;
}
} // namespace

// A slot with a _data partner runs once per data row, the others once. Qt Test calls init() and
// cleanup() around every such run, also when a check has ended the test early, so each run starts
// with empty settings and no open master.
class TestProjectListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildOrderPerModelType_data();
    void buildOrderPerModelType();
    void runStatusFlagsHideProjectsAndTheirSubRows();
    void manualOrderPutsUnorderedRowsLast_data();
    void manualOrderPutsUnorderedRowsLast();
    void focusModelWithoutSharedProjectsIsEmpty();
    void sharedRowsHoldFourteenValues();
    void rolesAndFonts();
    void countsLeaveOutCompletedDeletedAndHigherLevels_data();
    void countsLeaveOutCompletedDeletedAndHigherLevels();
    void heldCountsComeOnRelease_data();
    void heldCountsComeOnRelease();
    void recountSlotsRunOnEveryModelType_data();
    void recountSlotsRunOnEveryModelType();
    void periodCounts();
    void collapseStateSurvivesANewModel();
    void collapseAllAndExpand();
    void subprojectListIsDepthFirst();
    void moveUnderOwnDescendantIsRefused_data();
    void moveUnderOwnDescendantIsRefused();
    void movesAndTransfersThatAreAllowed();
    void addingLogsEveryInsert();
    void childOfABuiltInRowWritesNothing();
    void renamingThroughSetData();
    void sortOrderRows();
    void purgeKeepsHigherLevelsAndRemovesOrphanAttachments_data();
    void purgeKeepsHigherLevelsAndRemovesOrphanAttachments();
    void completedToTrashAndOverdueToToday();
    void deletingProjectsAndContexts();
};

void TestProjectListModel::init()
{
    // Collapsed projects and contexts are remembered in the settings. Left over from an earlier
    // test, they would hide sub-rows here and make the row lists depend on the order in which the
    // tests run.
    QSettings().clear();
}

void TestProjectListModel::cleanup()
{
    TestDatabase::closeMaster();
}

void TestProjectListModel::buildOrderPerModelType_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("rows");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // Beta shows although it is completed, because no status filter is set. The deleted
        // project is left out, and so is the shared one, which belongs to the focus model. The
        // built-in rows come last, with ARCHIVES at level -2.
        QTest::addRow("%s projects", backend)
            << b << int(ProjectListModel::ProjectModelType) << QString()
            << QStringList{"Alpha/0", "Alpha One/1", "Alpha Deep/2", "Alpha Two/1", "Beta/0", "Beta child/1",
                           "ARCHIVES/-2", "COMPLETED/0", "TRASH/0"};
        // The search ignores case and flattens the tree: hits sit at level 0 and are sorted by
        // name, so Alpha Deep comes before its parent Alpha One. The built-in rows go away while
        // searching.
        QTest::addRow("%s projects searched", backend)
            << b << int(ProjectListModel::ProjectModelType) << "ALPHA"
            << QStringList{"Alpha/0", "Alpha Deep/0", "Alpha One/0", "Alpha Two/0"};
        QTest::addRow("%s picker", backend)
            << b << int(ProjectListModel::ProjectPickerModelType) << QString()
            << QStringList{"Inbox/0", "Alpha/0", "Alpha One/1", "Alpha Deep/2", "Alpha Two/1", "Beta/0",
                           "Beta child/1"};
        // Inbox stays on top of the picker even though it does not match "one". Alpha One is shown
        // at level 0, without its parent Alpha.
        QTest::addRow("%s picker searched", backend)
            << b << int(ProjectListModel::ProjectPickerModelType) << "one"
            << QStringList{"Inbox/0", "Alpha One/0"};
        QTest::addRow("%s contexts", backend)
            << b << int(ProjectListModel::ContextModelType) << QString()
            << QStringList{"Home/0", "Work/0", "Office/1"};
        // The search text does not narrow the top-level contexts: none contains "zzz", yet Home
        // and Work stay. Only the sub-row Office is gone, unlike in a project search, where
        // sub-projects are found too.
        QTest::addRow("%s contexts searched", backend)
            << b << int(ProjectListModel::ContextModelType) << "zzz" << QStringList{"Home/0", "Work/0"};
        QTest::addRow("%s focus", backend)
            << b << int(ProjectListModel::FocusModelType) << QString()
            << QStringList{"JOINED PROJECTS/-2", "Shared/0"};
        // The focus list takes no notice of the search text, so header and shared project are the
        // same as without one.
        QTest::addRow("%s focus searched", backend)
            << b << int(ProjectListModel::FocusModelType) << "nothing"
            << QStringList{"JOINED PROJECTS/-2", "Shared/0"};
    }
}

void TestProjectListModel::buildOrderPerModelType()
{
    QFETCH(QString, backend);
    QFETCH(int, modelType);
    QFETCH(QString, search);
    QFETCH(QStringList, rows);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    // Order code 1 sorts by name; sub-rows follow their parent directly.
    ProjectListModel model(TestDatabase::master(), QString(), search, 1, 0, modelType);
    QCOMPARE(rowsOf(model), rows);
}

void TestProjectListModel::runStatusFlagsHideProjectsAndTheirSubRows()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    // The flags leave the projects with status 0. Alpha Two (1) and Beta (3) go, and Beta child
    // goes with its parent although addLibrary() gives it no status of its own. The reload after
    // this call rebuilds the rows with the new flags.
    model.setProjectFilterFlags(false, true, false);
    model.reloadProjects();
    QCOMPARE(rowsOf(model), QStringList({"Alpha/0", "Alpha One/1", "Alpha Deep/2", "ARCHIVES/-2", "COMPLETED/0",
                                         "TRASH/0"}));
}

// Run on both backends because SQLite sorts nulls first and PostgreSQL sorts them last by default,
// so the place of rows without a saved position must not be left to the database.
void TestProjectListModel::manualOrderPutsUnorderedRowsLast_data()
{
    TestDatabase::addBackendRows();
}

void TestProjectListModel::manualOrderPutsUnorderedRowsLast()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addProject("p1", "First") && addProject("p2", "Second") && addProject("p3", "Third"));
    QVERIFY(addContext("c1", "One") && addContext("c2", "Two"));
    // Order code 0 asks for the saved manual order, where the other tests mostly pass 1 for names.
    // Both models are built before any position is saved, so the new order can only come from the
    // reloads below.
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ContextModelType);
    // The saved positions are the reverse of both the insert order and the name order, so neither
    // can pass by chance. First has no position and ends up last. For the contexts, position 0 is
    // a real position and puts Two ahead of the unordered One.
    projects.saveProjectSortOrder("p3", 1);
    projects.saveProjectSortOrder("p2", 2);
    contexts.saveContextSortOrder("c2", 0);
    projects.reloadProjects();
    contexts.reloadContexts();
    // mid(0, 3) cuts off the built-in rows that follow the projects.
    QCOMPARE(rowsOf(projects).mid(0, 3), QStringList({"Third/0", "Second/0", "First/0"}));
    QCOMPARE(rowsOf(contexts), QStringList({"Two/0", "One/0"}));
}

void TestProjectListModel::focusModelWithoutSharedProjectsIsEmpty()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addProject("p1", "Own"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::FocusModelType);
    // Not even the JOINED PROJECTS header is shown while there is no shared project, so row 0
    // cannot be taken for granted in a focus model.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.countSharedProjects(), 0);

    // The focus model rebuilds when asked for its shared projects again.
    QVERIFY(addProject("s1", "Joined", QString(), 0, "someone"));
    QSignalSpy reloaded(&model, &ProjectListModel::projectListDidReload);
    model.reloadSharedProjects();
    QCOMPARE(rowsOf(model), QStringList({"JOINED PROJECTS/-2", "Joined/0"}));
    // Only a lower bound, because one call may announce the reload more than once;
    // collapseProject() does so twice.
    QVERIFY(reloaded.count() >= 1);
}

void TestProjectListModel::sharedRowsHoldFourteenValues()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    // A member row whose accessuid is the project is what turns "pa" into a project shared by us.
    // It has to exist before the projects model below is built.
    QVERIFY(run("insert into aisyncmembers (uid, accesstype, accessuid) values ('m1', 'member', 'pa')"));
    ProjectListModel focus(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::FocusModelType);
    const QModelIndex shared = focus.indexForUID("ps");
    // Shared rows are put together with exactly 14 values. Columns are read by position, so a
    // value too many or too few would shift or cut off what the roles return.
    QCOMPARE(TreeItemModel::itemForIndex(shared)->columnCount(), 14);
    QCOMPARE(focus.index(shared.row(), ProjectListModel::TypeColumn).data().toString(), QStringLiteral("S"));
    QCOMPARE(shared.data(ProjectListModel::LevelRole).toInt(), 0);
    QCOMPARE(shared.data(ProjectListModel::IsOpenedRole).toBool(), false);
    // The parent of a shared row is an invalid variant and not an empty string, which toString()
    // alone could not tell apart.
    QVERIFY(!shared.data(ProjectListModel::SuperUidRole).isValid());
    QCOMPARE(shared.data(ProjectListModel::ModelTypeRole).toString(), QStringLiteral("F"));

    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    // A project owned by someone else stays out of the projects list even though its row is in the
    // same table.
    QVERIFY(!projects.indexForUID("ps").isValid());
    // An own project with members is shared by us.
    QCOMPARE(projects.indexForUID("pa").data(ProjectListModel::ISharedItRole).toString(), QStringLiteral("2"));
    // Without a member row the sharing state is an empty string, not "0".
    QCOMPARE(projects.indexForUID("pb").data(ProjectListModel::ISharedItRole).toString(), QString());
    QCOMPARE(projects.sharingStateForProjectUID("pa"), QStringLiteral("2"));
}

void TestProjectListModel::rolesAndFonts()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), 18);
    // Role numbers 258 and 259 have no name, and neither has DisplayRole. Together with the total
    // of 18 and the fixed number 276 this pins the numbering itself, not just the enum names.
    QVERIFY(!roles.contains(258) && !roles.contains(259) && !roles.contains(Qt::DisplayRole));
    QCOMPARE(roles.value(276), QByteArray("modeltype"));

    // An invalid index still gets a font, of size 11 instead of the 10 of a normal row, while
    // every other value asked for here is invalid. A view may therefore ask for the font without a
    // row.
    const QFont empty = model.data(QModelIndex(), Qt::FontRole).value<QFont>();
    QCOMPARE(empty.family(), QStringLiteral("Open Sans"));
    QCOMPARE(empty.pointSize(), 11);
    QCOMPARE(empty.weight(), 75);
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());

    const QModelIndex alpha = model.indexForUID("pa");
    QCOMPARE(alpha.data(Qt::FontRole).value<QFont>().pointSize(), 10);
    QCOMPARE(alpha.data(Qt::SizeHintRole).toSize().height(), 26);
    QCOMPARE(alpha.data(ProjectListModel::SubtitleRole).toString(), QString());
    QVERIFY(alpha.data(ProjectListModel::HasChildrenRole).toBool());
    // The last argument of iconPathForNode() follows the checked style flag: true here, false
    // after setCheckedStyleFlag(false) below. The selected path is the same as the plain one for
    // this row.
    QCOMPARE(alpha.data(ProjectListModel::IconPathRole).toString(),
             XAHelper::iconPathForNode("pa", "P", "0", "0", false, true));
    QCOMPARE(alpha.data(ProjectListModel::IconPathSelectedRole).toString(),
             XAHelper::iconPathForNode("pa", "P", "0", "0", false, true));

    // The compact style changes every row's font without a rebuild.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    const int rows = model.rowCount();
    model.setUIStyle(1);
    model.setCheckedStyleFlag(false);
    // alpha was fetched before the style change and is still used here. That works only because no
    // model reset happens, which would invalidate the index; the reset spy below holds the model
    // to it.
    QCOMPARE(alpha.data(Qt::FontRole).value<QFont>().pointSize(), 8);
    QCOMPARE(alpha.data(Qt::FontRole).value<QFont>().weight(), 100);
    QCOMPARE(alpha.data(ProjectListModel::IconPathRole).toString(),
             XAHelper::iconPathForNode("pa", "P", "0", "0", false, false));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(reset.count(), 0);

    QCOMPARE(ProjectListModel::fieldNameForColumn(0), QStringLiteral("name"));
    // Columns 18 and -1 have no field. The lookup answers with an empty string, which a caller has
    // to check before it puts the name into a statement.
    QCOMPARE(ProjectListModel::fieldNameForColumn(18), QString());
    QCOMPARE(ProjectListModel::fieldNameForColumn(-1), QString());
    ProjectListModel picker(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectPickerModelType);
    // Row 0 is Inbox, so the built-in row carries the model type as well.
    QCOMPARE(picker.index(0, 0).data(ProjectListModel::ModelTypeRole).toString(), QStringLiteral("P"));
}

void TestProjectListModel::countsLeaveOutCompletedDeletedAndHigherLevels_data()
{
    TestDatabase::addBackendRows();
}

void TestProjectListModel::countsLeaveOutCompletedDeletedAndHigherLevels()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    QVERIFY(addCountedTasks());

    // The fifth argument is the highest level that still counts. It is 3 here, so level3 counts
    // and secret, with level 4, does not.
    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 3, ProjectListModel::ProjectModelType);
    QCOMPARE(countOf(projects, "pa"), QStringLiteral("2"));
    QCOMPARE(countOf(projects, "pa1"), QStringLiteral("0"));
    QCOMPARE(countOf(projects, "GLOBAL COMPLETED"), QStringLiteral("1"));
    // The trash row adds up two kinds of task: gone, which has the deleted flag, and inTrash,
    // which was put into GLOBAL DELETED without it.
    QCOMPARE(countOf(projects, "GLOBAL DELETED"), QStringLiteral("2"));
    // A task linked twice counts once; deleted links and completed tasks do not count.
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 3, ProjectListModel::ContextModelType);
    QCOMPARE(countOf(contexts, "ch"), QStringLiteral("1"));
    // The limit passed in replaces the model's own. With 5, secret joins open and gives 2, while
    // the deleted link still keeps level3 out.
    QCOMPARE(contexts.countItemsForContext("ch", 5), QStringLiteral("2"));
    ProjectListModel focus(TestDatabase::master(), QString(), QString(), 1, 3, ProjectListModel::FocusModelType);
    QCOMPARE(countOf(focus, "ps"), QStringLiteral("1"));
    // Again a limit of 5 instead of 3: open, level3 and secret.
    QCOMPARE(projects.countItemsForProject("pa", 5), QStringLiteral("3"));
    // One, where the trash row shows 2, so this number cannot stand in for the count of that row.
    QCOMPARE(projects.countDeletedTasks(), 1);

    // A single-row refresh announces the new count.
    QVERIFY(addTask({"later", "pa"}));
    QSignalSpy changed(&projects, &QAbstractItemModel::dataChanged);
    // The model does not notice the new task by itself. This call recounts the one row, from 2 to
    // 3, and emits a single dataChanged instead of rebuilding the list.
    projects.updateCountForIndex(projects.indexForUID("pa"));
    QCOMPARE(countOf(projects, "pa"), QStringLiteral("3"));
    QCOMPARE(changed.count(), 1);
    // The archives row has no tasks of its own to count. Refreshing it must leave its "0" as it is
    // and not blank it.
    projects.updateCountForIndex(projects.indexForUID("INTERNAL ARCHIVES"));
    QCOMPARE(countOf(projects, "INTERNAL ARCHIVES"), QStringLiteral("0"));
}

void TestProjectListModel::heldCountsComeOnRelease_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("modelType");
    // The two loops give six rows, three model types on each backend. PostgreSQL matters here
    // because the counts are made on a worker and not by the thread that owns the model.
    const QList<QPair<const char *, int>> types = {{"focus", ProjectListModel::FocusModelType},
                                                   {"projects", ProjectListModel::ProjectModelType},
                                                   {"contexts", ProjectListModel::ContextModelType}};
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &type : types)
            QTest::addRow("%s %s", backend, type.first) << QString::fromLatin1(backend) << type.second;
    }
}

void TestProjectListModel::heldCountsComeOnRelease()
{
    QFETCH(QString, backend);
    QFETCH(int, modelType);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary() && addCountedTasks());
    // counted uses the default and has its numbers as soon as it is built, which makes it the
    // reference for held. Both read the same tables with the same order, limit and type, so the
    // rows line up one by one.
    const ProjectListModel counted(TestDatabase::master(), QString(), QString(), 1, 3, modelType);
    ProjectListModel held(TestDatabase::master(), QString(), QString(), 1, 3, modelType, nullptr,
                          ProjectListModel::Counting::OnRelease);
    const QStringList expected = countedRowsOf(counted);
    QVERIFY(!expected.isEmpty());

    // Held, the rows are there and the tasks uncounted; a rebuild holds them still.
    held.reloadProjects();
    const QStringList before = countedRowsOf(held);
    QCOMPARE(before.size(), expected.size());
    for (int row = 0; row < before.size(); ++row) {
        // Takes the uid back out of an entry: "pa=2" gives "pa", and the held row must then read
        // "pa=". The archives and joined projects marks are the exception and show their final
        // value at once, since there is nothing to wait for.
        const QString uid = expected.at(row).section(QLatin1Char('='), 0, 0);
        const bool builtInMark = uid == ReservedUID::Archives || uid == ReservedUID::JoinedProjects;
        QCOMPARE(before.at(row), builtInMark ? expected.at(row) : uid + QLatin1Char('='));
    }

    QSignalSpy changed(&held, &QAbstractItemModel::dataChanged);
    held.releaseCounts();
    // The counts arrive later through the event loop, so the check is repeated until they match or
    // the time runs out. A plain QCOMPARE right after releaseCounts() could run before the worker
    // is done.
    QTRY_COMPARE(countedRowsOf(held), expected);
    // All counts are announced by one signal that spans the first to the last row and names only
    // CountRole. A view can then repaint the numbers without reading names or icons again, and
    // does not get one signal per row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), held.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), held.index(held.rowCount() - 1, 0));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>({ProjectListModel::CountRole}));

    // Released, a rebuild counts on the worker too: its rows show the
    // counts they showed until the worker's come.
    QVERIFY(addTask({"later", "pa"}) && addTask({"laterShared", "ps"}) && addLink("l6", "later", "cw"));
    const ProjectListModel recounted(TestDatabase::master(), QString(), QString(), 1, 3, modelType);
    held.reloadProjects();
    // Must directly follow the reload, before the event loop runs again. It shows that the rebuilt
    // rows take over the old numbers and do not go blank while the worker counts.
    QCOMPARE(countedRowsOf(held), expected);
    QTRY_COMPARE(countedRowsOf(held), countedRowsOf(recounted));
    // Guards the wait above: had the new tasks changed nothing, it would have passed on the old
    // numbers.
    QVERIFY(countedRowsOf(held) != expected);
}

void TestProjectListModel::recountSlotsRunOnEveryModelType_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("expected");
    QTest::newRow("focus") << int(ProjectListModel::FocusModelType) << "ps" << "1";
    QTest::newRow("projects") << int(ProjectListModel::ProjectModelType) << "pa1" << "1";
    QTest::newRow("contexts") << int(ProjectListModel::ContextModelType) << "co" << "1";
    QTest::newRow("picker") << int(ProjectListModel::ProjectPickerModelType) << "GLOBAL INBOX" << "1";
}

void TestProjectListModel::recountSlotsRunOnEveryModelType()
{
    QFETCH(int, modelType);
    QFETCH(QString, uid);
    QFETCH(QString, expected);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    // Built before any task exists, so every count starts at zero and a later "1" can only come
    // from the recount slots. For the focus model the same order shows the opposite, that the
    // slots leave its count alone.
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, modelType);
    // Each uid in the data table gets one task: new for "pa1", and through its link for "co",
    // inbox for the picker's built-in row, and sharedNew for "ps".
    QVERIFY(addTask({"new", "pa1"}) && addTask({"inbox", "GLOBAL INBOX"}) && addTask({"sharedNew", "ps"}));
    QVERIFY(addLink("l1", "new", "co"));

    // All three slots are called on each type, also those meant for rows the model does not have.
    // Such a call must neither fail nor overwrite a count that another slot has set.
    model.recountItemsForAllProjects();
    model.recountItemsForAllContexts();
    model.recountItemsForAllArchives();
    if (modelType != ProjectListModel::FocusModelType)
        QCOMPARE(countOf(model, uid), expected);
    else
        QCOMPARE(countOf(model, uid), QStringLiteral("0")); // joined rows keep their count until a rebuild
}

void TestProjectListModel::periodCounts()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // r1 gets only a review time and due only an end_dt, while the completed r2 gets both. The
    // tasks are in a project "p" that has no row, as these counts do not depend on the list.
    QVERIFY(addTask({"r1", "p", false, 0, QVariant(), QString(), "2024-05-10 12:00:00 +0000"}));
    QVERIFY(addTask({"r2", "p", true, 0, QVariant(), QString(), "2024-05-11 12:00:00 +0000"}));
    QVERIFY(run("update aiitems set end_dt='2024-05-10 08:00:00 +0000' where uid='r2'"));
    QVERIFY(addTask({"due", "p"}));
    QVERIFY(run("update aiitems set end_dt='2024-05-12 09:00:00 +0000' where uid='due'"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::FocusModelType);
    const QDateTime start(QDate(2024, 5, 10), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(2024, 5, 12), QTime(23, 0), Qt::UTC);
    // The window runs from 10 May 00:00 to 12 May 23:00 UTC. r1 and due are both open, yet only
    // one of them counts, as due has no review time.
    QCOMPARE(model.countOpenTasks(start, end), 1);
    QCOMPARE(model.countDueTasks(start, end, false, false), 2);
    // With true as third argument all three tasks are counted, the completed r2 among them. As r1
    // has just a review time and due just an end_dt, either of the two must be enough to fall into
    // the window.
    QCOMPARE(model.countDueTasks(start, end, true, false), 3);
    // An invalid start leaves the period open at that side and does not empty it. In the next
    // check both ends are open, and r2 is the one completed task.
    QCOMPARE(model.countDueTasks(QDateTime(), end, false, false), 2);
    QCOMPARE(model.countCompletedTasks(QDateTime(), QDateTime(), false), 1);
}

void TestProjectListModel::collapseStateSurvivesANewModel()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    {
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
        QSignalSpy reloaded(&model, &ProjectListModel::projectListDidReload);
        model.collapseProject("pa");
        // Closing one project announces two reloads. The number is pinned so that the second call,
        // on a project already closed, can be seen to add none.
        QCOMPARE(reloaded.count(), 2);
        model.collapseProject("pa"); // already closed: no rebuild
        QCOMPARE(reloaded.count(), 2);
        QCOMPARE(rowsOf(model).mid(0, 3), QStringList({"Alpha/0", "Beta/0", "Beta child/1"}));
        QVERIFY(!model.indexForUID("pa").data(ProjectListModel::IsOpenedRole).toBool());
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ContextModelType);
        // The context is closed in the same settings, yet the projects count below stays 1: the
        // two lists are kept apart. The block ends here so that the next models can learn the
        // state only from the settings.
        contexts.collapseContext("cw");
    }
    QCOMPARE(QSettings().value("projectsCollapsedCount").toInt(), 1);

    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    // The new model knows the list right after construction. The rows are compared only after a
    // reload.
    QCOMPARE(model.collapsedProjectUIDList(), QStringList({"pa"}));
    model.reloadProjects();
    QCOMPARE(rowsOf(model).mid(0, 2), QStringList({"Alpha/0", "Beta/0"}));
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ContextModelType);
    QCOMPARE(contexts.collapsedContextUIDList(), QStringList({"cw"}));
    // The focus model keeps no list.
    ProjectListModel focus(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::FocusModelType);
    // "pa" is still stored as collapsed at this point, so the empty list shows that the focus
    // model does not take over the state of the projects model.
    QVERIFY(focus.collapsedProjectUIDList().isEmpty());
}

void TestProjectListModel::collapseAllAndExpand()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    model.collapseAllProjects();
    // Every sub-row is hidden, and the built-in rows stay since they are not under any project.
    QCOMPARE(rowsOf(model), QStringList({"Alpha/0", "Beta/0", "ARCHIVES/-2", "COMPLETED/0", "TRASH/0"}));
    // "pa" is listed twice on purpose. expandProject() has to take out both entries; with one
    // left, the project would stay closed after being opened.
    model.setCollapsedProjectUIDList({"pa", "pa", "pb"}, false);
    model.expandProject("pa");
    QCOMPARE(model.collapsedProjectUIDList(), QStringList({"pb"}));
    model.collapseInactiveProjects();
    // Alpha Two is paused and Beta completed, so these two are the inactive ones. Beta was in the
    // list already and must not be entered twice. Alpha is open again, which is why "pa1x" can be
    // found below.
    QCOMPARE(model.collapsedProjectUIDList(), QStringList({"pa2", "pb"}));
    QVERIFY(model.indexForUID("pa1x").isValid());
    QVERIFY(!model.indexForUID("pb1").isValid());
    model.expandAllProjects();
    QCOMPARE(QSettings().value("projectsCollapsedCount").toInt(), 0);
    QVERIFY(model.indexForUID("pb1").isValid());
}

void TestProjectListModel::subprojectListIsDepthFirst()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    // A parent cycle elsewhere ends its walk.
    QVERIFY(addProject("x", "X", "y") && addProject("y", "Y", "x"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    QCOMPARE(model.getSubprojectUIDListForProjectUID("pa"), QStringList({"pa1", "pa1x", "pa2"}));
    QCOMPARE(model.getSubprojectUIDListForProjectUID("x"), QStringList({"y"}));
    // An empty uid starts at the top level. The deleted "pd" is skipped, and x is missing because
    // neither half of the cycle has a top-level ancestor from which it could be reached.
    const QStringList all = model.getSubprojectUIDListForProjectUID(QString());
    QVERIFY(all.contains("pb1") && !all.contains("pd") && !all.contains("x"));
    QCOMPARE(model.getSubcontextUIDListForContextUID("cw"), QStringList({"co"}));
}

void TestProjectListModel::moveUnderOwnDescendantIsRefused_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // The two operations take their arguments in opposite order: a move names the new parent
        // first and the moved row second, a transfer names the moved row first. The last column is
        // always the moved row, whose parent must stay as it was.
        QTest::addRow("%s move project onto grandchild", backend) << b << "moveProject" << "pa1x" << "pa" << "aiprojects" << "pa";
        // pa would join the parent of pa1x, which is pa1, its own child.
        QTest::addRow("%s transfer project below grandchild", backend) << b << "transferProject" << "pa" << "pa1x" << "aiprojects" << "pa";
        // The parent of "pa2" is "pa", so the transfer would make "pa" its own parent.
        QTest::addRow("%s transfer project below child", backend) << b << "transferProject" << "pa" << "pa2" << "aiprojects" << "pa";
        QTest::addRow("%s move context onto child", backend) << b << "moveContext" << "co" << "cw" << "aicontexts" << "cw";
        // coSibling is added by the test as a child of "co". Joining its parent would put "cw"
        // under "co", its own child.
        QTest::addRow("%s transfer context below child", backend) << b << "transferContext" << "cw" << "coSibling" << "aicontexts" << "cw";
    }
}

void TestProjectListModel::moveUnderOwnDescendantIsRefused()
{
    QFETCH(QString, backend);
    QFETCH(QString, operation);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    QVERIFY(addContext("coSibling", "Desk", "co"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0,
                           table == "aiprojects" ? ProjectListModel::ProjectModelType
                                                 : ProjectListModel::ContextModelType);
    // Only the uid can be bound; a table name cannot be a placeholder in SQL, so it is joined in
    // from the data table. The parent is read from the database and not from the model, to catch a
    // write that the model does not show.
    const QVariant before = value("select super_uid from " + table + " where uid=?", {uid});
    QSignalSpy reloaded(&model, &ProjectListModel::projectListDidReload);

    // Starts as true so that the check below can pass only if an operation really ran and returned
    // false.
    bool result = true;
    if (operation == "moveProject")
        result = model.moveAIProjectUIDToAIProjectUID(first, second);
    else if (operation == "transferProject")
        result = model.transferAIProjectSuperUID(first, second);
    else if (operation == "moveContext")
        result = model.moveAIContextUIDToAIContextUID(first, second);
    else
        result = model.transferAIContextSuperUID(first, second);

    QVERIFY(!result);
    QCOMPARE(value("select super_uid from " + table + " where uid=?", {uid}), before);
    QVERIFY(changeLog().isEmpty());
    // A refusal also reloads the list, so a view that has already drawn the row in its new place
    // is put right again.
    QVERIFY(reloaded.count() >= 1);
}

void TestProjectListModel::movesAndTransfersThatAreAllowed()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    RecordingDispatcher dispatcher;
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    model.setCloudSyncController(&dispatcher);

    // The first uid is the new parent, the second the row that moves.
    QVERIFY(model.moveAIProjectUIDToAIProjectUID("pb", "pa1"));
    QCOMPARE(value("select super_uid from aiprojects where uid='pa1'").toString(), QStringLiteral("pb"));
    // Onto itself: to the top level.
    QVERIFY(model.moveAIProjectUIDToAIProjectUID("pa1", "pa1"));
    QVERIFY(value("select super_uid from aiprojects where uid='pa1'").isNull());
    // The uid of the contexts header stands for the top level and is stored as null, not as a
    // parent uid. The call goes through a projects model: moving contexts does not need a model of
    // that type.
    QVERIFY(model.moveAIContextUIDToAIContextUID("INTERNAL CONTEXTS", "co"));
    QVERIFY(value("select super_uid from aicontexts where uid='co'").isNull());
    // pa2 joins the parent of pa1x.
    QVERIFY(model.transferAIProjectSuperUID("pa2", "pa1x"));
    QCOMPARE(value("select super_uid from aiprojects where uid='pa2'").toString(), QStringLiteral("pa1"));
    // "pa" has no parent, so joining its parent means the top level: pa2 goes from "pa1" to null.
    QVERIFY(model.transferAIProjectSuperUID("pa2", "pa"));
    QVERIFY(value("select super_uid from aiprojects where uid='pa2'").isNull());
    // An empty uid is refused, and the log below has no entry for it: five allowed calls, five
    // entries.
    QVERIFY(!model.transferAIProjectSuperUID(QString(), "pa"));
    // Each entry names the moved row, not its new parent, as super_uid is the column that changes.
    QCOMPARE(changeLog(), QStringList({"UPDATE aiprojects pa1", "UPDATE aiprojects pa1", "UPDATE aicontexts co",
                                       "UPDATE aiprojects pa2", "UPDATE aiprojects pa2"}));
    // The dispatcher must get the same entries in the same order as the change log, so a write
    // that is logged but not passed on, or the reverse, fails here.
    QCOMPARE(dispatcher.requests, changeLog());
}

void TestProjectListModel::addingLogsEveryInsert()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);

    const QString project = model.appendProject("Gamma");
    QVERIFY(!project.isEmpty());
    QVERIFY(value("select super_uid from aiprojects where uid=?", {project}).isNull());
    QVERIFY(!model.indexForUID(project).isValid()); // shown after the caller's reload
    // The apostrophe would end a string literal if the name were pasted into the statement, so
    // this passes only when it is bound or escaped. The call works on a projects model too.
    const QString context = model.appendContext("O'Neil's", "cw");
    QCOMPARE(value("select subject from aicontexts where uid=?", {context}).toString(), QStringLiteral("O'Neil's"));

    // A child of a level-1 row: written under that project, its node one level deeper.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    const QModelIndex alphaTwo = model.indexForUID("pa2");
    // The type passed is "C", but the parent is a project and the new row lands in aiprojects: the
    // parent decides the table. Compare the call with an invalid index below, where the type is
    // all there is to go by and "C" writes a context.
    const QString child = model.appendRowAsChildReturningUID(alphaTwo, "untitled", "C", 4);
    QCOMPARE(value("select super_uid from aiprojects where uid=?", {child}).toString(), QStringLiteral("pa2"));
    QCOMPARE(value("select category from aiprojects where uid=?", {child}).toInt(), 4);
    QCOMPARE(inserted.count(), 1);
    const QModelIndex childIndex = model.indexForUID(child);
    QCOMPARE(childIndex.data(ProjectListModel::LevelRole).toInt(), 2);
    // The new node hangs below Alpha Two in the tree, unlike the flat rows of a rebuild. alphaTwo
    // is still valid because the row is inserted and the model not reset.
    QCOMPARE(childIndex.parent(), alphaTwo);

    // A sibling of a top-level row goes to the top level.
    QVERIFY(model.appendRowAsSibling(model.indexForUID("pb"), "Sibling", "P", 0));
    QCOMPARE(countRows("select count(*) from aiprojects where name='Sibling' and super_uid is null"), 1);
    QVERIFY(model.appendRowAsSibling(QModelIndex(), "Top context", "C", 0));
    QCOMPARE(countRows("select count(*) from aicontexts where subject='Top context' and super_uid is null"), 1);
    // One entry for each of the five rows added: Gamma, O'Neil's, untitled, Sibling and Top
    // context.
    QCOMPARE(changeLog().size(), 5);
    QCOMPARE(changeLog().first(), "INSERT aiprojects " + project);
}

void TestProjectListModel::childOfABuiltInRowWritesNothing()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    // Taken from the table beforehand, so the comparison also covers deleted and shared projects,
    // which the model does not list.
    const int projects = countRows("select count(*) from aiprojects");
    // Built-in rows have no record that could be a parent. The empty uid tells the caller that
    // nothing was added, and neither table nor log may show a trace of the attempt.
    QCOMPARE(model.appendRowAsChildReturningUID(model.indexForUID("GLOBAL COMPLETED"), "untitled", "P", 0), QString());
    QCOMPARE(countRows("select count(*) from aiprojects"), projects);
    QVERIFY(changeLog().isEmpty());
}

void TestProjectListModel::renamingThroughSetData()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ContextModelType);
    const QModelIndex home = contexts.indexForUID("ch");
    QSignalSpy changed(&contexts, &QAbstractItemModel::dataChanged);
    QVERIFY(contexts.setData(home, "Home's", Qt::DisplayRole));
    QCOMPARE(value("select subject from aicontexts where uid='ch'").toString(), QStringLiteral("Home's"));
    // The index taken before the rename shows the new name, so setData() updates the row in place,
    // with one dataChanged and no rebuild.
    QCOMPARE(home.data().toString(), QStringLiteral("Home's"));
    QCOMPARE(changed.count(), 1);
    // Blank names cancel the rename.
    QVERIFY(!contexts.setData(home, "  "));
    QCOMPARE(value("select subject from aicontexts where uid='ch'").toString(), QStringLiteral("Home's"));

    ProjectListModel projects(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    const QModelIndex alpha = projects.indexForUID("pa");
    // The level follows from the place in the tree and cannot be written, whereas the flag is a
    // stored column and can.
    QVERIFY(!projects.setData(alpha.sibling(alpha.row(), ProjectListModel::LevelColumn), 3));
    QVERIFY(projects.setData(alpha.sibling(alpha.row(), ProjectListModel::FlaggedColumn), 1));
    QCOMPARE(value("select flagged from aiprojects where uid='pa'").toInt(), 1);
    // Built-in rows and invalid indexes are refused. As the log below shows, only the two accepted
    // edits were written; the refused ones leave no entry.
    QVERIFY(!projects.setData(projects.indexForUID("GLOBAL DELETED"), "Bin"));
    QVERIFY(!projects.setData(QModelIndex(), "x"));
    QCOMPARE(changeLog(), QStringList({"UPDATE aicontexts ch", "UPDATE aiprojects pa"}));
}

void TestProjectListModel::sortOrderRows()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    model.saveProjectSortOrder("pa", 1);
    // Saving the same project again adds a second row and does not replace the first, so there are
    // two rows for "PSORT pa". Whoever reads this table has to expect duplicates.
    model.saveProjectSortOrder("pa", 2);
    model.saveContextSortOrder("ch", 1);
    QCOMPARE(countRows("select count(*) from aiitemsorting where aiprojects_uid='PSORT pa'"), 2);
    // Removes the context's row only; both project rows survive, although they are in the same
    // table.
    model.removeContextSortOrder();
    QCOMPARE(column("select aiprojects_uid from aiitemsorting order by aiprojects_uid"),
             QStringList({"PSORT pa", "PSORT pa"}));
    const QStringList log = changeLog();
    QCOMPARE(log.size(), 4);
    // Three saves and one delete make four entries. Only the start is compared, because the uid of
    // the sorting row is not chosen by the test.
    QVERIFY(log.at(3).startsWith("DELETE aiitemsorting "));
}

void TestProjectListModel::purgeKeepsHigherLevelsAndRemovesOrphanAttachments_data()
{
    TestDatabase::addBackendRows();
}

void TestProjectListModel::purgeKeepsHigherLevelsAndRemovesOrphanAttachments()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibrary());
    QVERIFY(addTask({"low", "pa", false, 1, 1}));
    QVERIFY(addTask({"high", "pa", false, 1, 5}));
    QVERIFY(addTask({"live", "pa"}));
    // "kept" belongs to the task that is about to be purged, "orphan" to an item that does not
    // exist.
    QVERIFY(run("insert into aiattachments (uid, itemuid, link) values ('kept', 'low', 'a'), ('orphan', 'none', 'b')"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 3, ProjectListModel::ProjectModelType);

    model.purgeDeletedItems();
    // Purging raises the flag from 1 to 2 and leaves the row in the table. Level 5 is above the
    // model's limit of 3, so high stays at 1, and live was never deleted.
    QCOMPARE(value("select deleted_flag from aiitems where uid='low'").toInt(), 2);
    QCOMPARE(value("select deleted_flag from aiitems where uid='high'").toInt(), 1);
    QCOMPARE(value("select deleted_flag from aiitems where uid='live'").toInt(), 0);
    // "kept" survives the purge of its task because the task's row is still there. The removal of
    // "orphan" is not logged: the log holds the one update of low.
    QCOMPARE(column("select uid from aiattachments"), QStringList({"kept"}));
    QCOMPARE(changeLog(), QStringList({"UPDATE aiitems low"}));
}

void TestProjectListModel::completedToTrashAndOverdueToToday()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // Both times pass through the helper that writes the stored format. It starts with the year
    // and has fixed widths, so the times can be compared as text further down.
    const QString yesterday = XAHelper::sqlStringFromDateTime(QDateTime::currentDateTime().addDays(-1));
    const QString startOfToday = XAHelper::sqlStringFromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    QVERIFY(addTask({"done", "p", true}));
    QVERIFY(addTask({"late1", "p", false, 0, QVariant(), QString(), yesterday}));
    QVERIFY(addTask({"late2", "p", false, 0, QVariant(), QString(), "2020-01-01 00:00:00 +0000"}));
    QVERIFY(addTask({"today", "p", false, 0, QVariant(), QString(), startOfToday}));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);

    model.moveAllCompletedToTrash();
    QCOMPARE(value("select deleted_flag from aiitems where uid='done'").toInt(), 1);
    // The bulk move sets the flag but no deletion time, unlike checkAndMarkItemAsDeleted(), which
    // does set deleted_dt. Code that reads the time has to cope with null.
    QVERIFY(value("select deleted_dt from aiitems where uid='done'").isNull());

    // The uids come in the order the database reads them, which the list
    // does not fix; so do the updates of the move.
    QStringList overdue = model.itemsOverdue();
    overdue.sort();
    // A review time exactly at the start of today is not overdue yet, so "today" is missing.
    // "done" has no review time and is in the trash by now.
    QCOMPARE(overdue, QStringList({"late1", "late2"}));
    model.moveAllOverdueToToday();
    const QStringList times = column("select distinct review_dt from aiitems where uid in ('late1', 'late2')");
    // distinct leaves one value, so both late tasks got the same new time, whatever their old one
    // was. The task that was not overdue keeps its time.
    QCOMPARE(times.size(), 1);
    QVERIFY(times.first() >= startOfToday);
    QCOMPARE(value("select review_dt from aiitems where uid='today'").toString(), startOfToday);
    QStringList logged = changeLog();
    // Read before sorting: the trash move ran first, so its entry must lead the log. Only the two
    // overdue updates may come in either order.
    QCOMPARE(logged.value(0), QStringLiteral("UPDATE aiitems done"));
    logged.sort();
    QCOMPARE(logged, QStringList({"UPDATE aiitems done", "UPDATE aiitems late1", "UPDATE aiitems late2"}));
}

void TestProjectListModel::deletingProjectsAndContexts()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibrary());
    QVERIFY(addTask({"t1", "pa"}) && addTask({"t2", "pa", false, 1}));
    // l2 is a link that is deleted already, on a task that is deleted already.
    QVERIFY(addLink("l1", "t1", "ch") && addLink("l2", "t2", "ch", "", 1));
    QVERIFY(run("insert into aiprojectcontext (uid, projectuid, contextuid) values ('pl', 'pa', 'ch')"));
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);

    model.checkAndMarkItemAsDeleted("t1");
    model.checkAndMarkItemAsDeleted("t2"); // already deleted: nothing written
    QVERIFY(!value("select deleted_dt from aiitems where uid='t1'").isNull());
    // Both links are written, l2 too, although it had the deleted flag before; the log below has
    // an entry for each. This differs from the task t2 above, where an existing flag means no
    // write. The project's link to the context is flagged as well.
    model.removeContextAssignments("ch");
    QCOMPARE(countRows("select count(*) from aiitemcontext where deleted_flag=1"), 2);
    QCOMPARE(countRows("select count(*) from aiprojectcontext where deleted_flag=1"), 1);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QVERIFY(model.removeProject("pa2"));
    QVERIFY(!model.indexForUID("pa2").isValid());
    QCOMPARE(reset.count(), 1);
    // An unknown uid gives false and no log entry, so the caller can tell it from a removal that
    // took place.
    QVERIFY(!model.removeContext("no such context"));
    QCOMPARE(changeLog(), QStringList({"UPDATE aiitems t1", "UPDATE aiitemcontext l1", "UPDATE aiitemcontext l2",
                                       "UPDATE aiprojectcontext pl", "UPDATE aiprojects pa2"}));

    // Only the row at the given position under a valid parent goes.
    QVERIFY(!model.removeRows(0, 1, QModelIndex()));
    // Looked up only now, since removeProject() has reset the model and an index from before would
    // be invalid.
    const QModelIndex beta = model.indexForUID("pb");
    for (const char *name : {"c0", "c1", "c2", "c3", "c4"})
        QVERIFY(!model.appendRowAsChildReturningUID(beta, name, "P", 0).isEmpty());
    // Rows count from zero, and only the five new children are real nodes below Beta; Beta child
    // is a flat row of its own and does not shift the position. The uid has to be read before the
    // removal.
    const QString third = model.index(3, 0, beta).data(ProjectListModel::UidRole).toString();
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The count of 2 is not followed: only the row at position 3 goes, leaving four of five
    // children, with one signal and one flagged project. To remove several rows, a caller has to
    // call once per row.
    QVERIFY(model.removeRows(3, 2, beta));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(beta), 4);
    QCOMPARE(countRows("select count(*) from aiprojects where deleted_flag=1 and super_uid='pb'"), 1);
    QCOMPARE(value("select uid from aiprojects where deleted_flag=1 and super_uid='pb'").toString(), third);
}

QUORVANE_TEST_MAIN(TestProjectListModel)
#include "tst_projectlistmodel.moc"
