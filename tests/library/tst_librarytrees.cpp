/*
 * Checks what happens to the database, the change log and the model's rows when a whole tree of
 * projects or contexts is trashed or moved. Each test row opens a fresh master database, fills it
 * through addTrees and only then builds the ProjectListModel on it. The trash tests read the
 * deleted flags and the log with plain queries, so they see what was stored and not just what the
 * model shows. The move test compares the model with itself, before and after a reload.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "sqlrunner.h"
#include "testenvironment.h"

#include <QSettings>

using namespace LibraryFixture;

namespace {
// Garden (Beds (Seeds), Tools), with open, completed and trashed (t4) tasks; a
// sibling project Other; contexts Home (Kitchen (Sink)) and Work, linked to
// tasks and a project.
bool addTrees()
{
    // Parents are added before their children, and links after the tasks and contexts they join.
    // The chain stops at the first insert that fails, so QVERIFY(addTrees()) catches a half-built
    // fixture.
    return addProject("garden", "Garden") && addProject("beds", "Beds", "garden")
           && addProject("seeds", "Seeds", "beds") && addProject("tools", "Tools", "garden")
           && addProject("other", "Other") && addTask({"t1", "garden"}) && addTask({"t2", "beds"})
           && addTask({"t3", "seeds", true}) && addTask({"t4", "tools", false, 1}) && addTask({"t5", "other"})
           && addTask({"t6", "tools"})
           && addContext("home", "Home") && addContext("kitchen", "Kitchen", "home")
           && addContext("sink", "Sink", "kitchen") && addContext("work", "Work") && addLink("l1", "t1", "home")
           && addLink("l2", "t2", "sink") && addLink("l3", "t5", "work")
           && run(QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, deleted_flag) "
                                 "values ('pl1', 'other', 'kitchen', 0)"));
}

// Every row with what it shows of the tree: uid, level, sub-rows, open, parent, count.
QStringList treeRowsOf(const ProjectListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        // The rows keep the model's order, so comparing two of these lists also compares the
        // sorting. The name is not among the values.
        for (int column : {ProjectListModel::IDColumn, ProjectListModel::LevelColumn,
                           ProjectListModel::HasChildrenColumn, ProjectListModel::IsOpenedColumn,
                           ProjectListModel::SuperUIDColumn, ProjectListModel::CountColumn})
            values << model.index(row, column).data().toString();
        rows << values.join(QLatin1Char('/'));
    }
    return rows;
}

QStringList deletedUIDs(const QString &table)
{
    // Sorting by uid lets the result be compared with a fixed list whatever order the database
    // returns rows in. The table name goes into the SQL as it is, so pass a literal.
    return column(QStringLiteral("select uid from ") + table + QStringLiteral(" where deleted_flag=1 order by uid"));
}
} // namespace

class TestLibraryTrees : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so a setting stored by one row cannot change what the next one
    // starts with.
    void init() { QSettings().clear(); }
    // Runs after the test function has returned, also when a check ended it early. The model is a
    // local there, so it is gone before the database closes.
    void cleanup() { TestDatabase::closeMaster(); }

    void movedRowsAreTheRowsOfARebuild_data();
    void movedRowsAreTheRowsOfARebuild();

    void projectTreeGoesToTheTrashWhole_data() { TestDatabase::addBackendRows(); }
    void projectTreeGoesToTheTrashWhole()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QVERIFY(addTrees());
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
        // Beds must be listed now, or its absence after the trashing would prove nothing.
        QVERIFY(model.indexForUID("beds").isValid());
        // The log length at this point, so that mid(logged) later leaves only the entries the
        // trashing wrote.
        const int logged = changeLog().size();

        QVERIFY(model.trashProjectTree("garden"));

        QCOMPARE(deletedUIDs("aiprojects"), QStringList({"beds", "garden", "seeds", "tools"}));
        // The task already in the trash keeps its row as it was; the other tasks follow.
        QCOMPARE(deletedUIDs("aiitems"), QStringList({"t1", "t2", "t3", "t4", "t6"}));
        QCOMPARE(countRows("select count(*) from aiitems where deleted_flag=1 and deleted_dt is not null and uid<>'t4'"),
                 4);
        const QStringList log = changeLog().mid(logged);
        // Four tasks and four projects make 8. With the size fixed, finding eight different
        // entries below means each was logged once and nothing else was, so t4 got no entry. Their
        // order is not checked.
        QCOMPARE(log.size(), 8);
        for (const char *row : {"UPDATE aiitems t1", "UPDATE aiitems t2", "UPDATE aiitems t3", "UPDATE aiitems t6",
                                "UPDATE aiprojects seeds", "UPDATE aiprojects beds", "UPDATE aiprojects tools",
                                "UPDATE aiprojects garden"})
            QVERIFY2(log.contains(QString::fromLatin1(row)), row);
        // No reload comes before this: the model itself has to drop the trashed rows and keep the
        // sibling.
        QVERIFY(!model.indexForUID("beds").isValid());
        QVERIFY(model.indexForUID("other").isValid());
    }

    void aFailedWriteLeavesTheTreeAsItWas_data() { TestDatabase::addBackendRows(); }
    void aFailedWriteLeavesTheTreeAsItWas()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QVERIFY(addTrees());
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
        // Taken before the direct update below, so the final comparison also relies on that update
        // adding no log entry.
        const QStringList logBefore = changeLog();
        // A uid with no row: the last write matches nothing, so nothing at all is kept.
        QVERIFY(run("update aiprojects set super_uid='nowhere' where uid='tools'"));
        // Tools, with its task t6, now hangs below a project that does not exist. Both must still
        // be out of the trash after the failure, which leaves t4 as the only deleted task.
        QVERIFY(!model.trashProjectTree("nowhere"));
        QVERIFY(deletedUIDs("aiprojects").isEmpty());
        QCOMPARE(deletedUIDs("aiitems"), QStringList({"t4"}));
        QCOMPARE(changeLog(), logBefore);
    }

    void contextTreeDropsItsLinksButKeepsTheTasks_data() { TestDatabase::addBackendRows(); }
    void contextTreeDropsItsLinksButKeepsTheTasks()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QVERIFY(addTrees());
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ContextModelType);
        const int logged = changeLog().size();

        QVERIFY(model.trashContextTree("home"));

        QCOMPARE(deletedUIDs("aicontexts"), QStringList({"home", "kitchen", "sink"}));
        // l1 hangs on Home itself and l2 on Sink two levels down, so links go at every depth. l3
        // belongs to Work and stays.
        QCOMPARE(deletedUIDs("aiitemcontext"), QStringList({"l1", "l2"}));
        QCOMPARE(deletedUIDs("aiprojectcontext"), QStringList({"pl1"}));
        QCOMPARE(deletedUIDs("aiitems"), QStringList({"t4"}));
        const QStringList log = changeLog().mid(logged);
        for (const char *row : {"UPDATE aicontexts home", "UPDATE aicontexts kitchen", "UPDATE aicontexts sink",
                                "UPDATE aiitemcontext l1", "UPDATE aiitemcontext l2", "UPDATE aiprojectcontext pl1"})
            QVERIFY2(log.contains(QString::fromLatin1(row)), row);
        // Three contexts, two task links and one project link make 6, so no task was logged as
        // changed.
        QCOMPARE(log.size(), 6);
        QVERIFY(model.indexForUID("work").isValid());
        QVERIFY(!model.indexForUID("kitchen").isValid());
    }
};

// Each row names a tree and one move in it. A target equal to the moved uid stands for a move to
// the top level, as with seeds and sink. The texts in the before column are matched literally by
// the test, so a new one needs its own branch there.
void TestLibraryTrees::movedRowsAreTheRowsOfARebuild_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<QString>("before"); // what the user did before the move
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("moved");
    const QString sqlite = QString::fromLatin1(TestDatabase::SQLite);
    const QString postgres = QString::fromLatin1(TestDatabase::PostgreSQL);
    QTest::newRow("below a sibling, by name") << sqlite << 1 << "" << "P" << "other" << "tools";
    QTest::newRow("below a sibling, by name, PostgreSQL") << postgres << 1 << "" << "P" << "other" << "tools";
    QTest::newRow("with its sub-rows below a sibling") << sqlite << 1 << "" << "P" << "other" << "beds";
    QTest::newRow("to the top level") << sqlite << 1 << "" << "P" << "seeds" << "seeds";
    // Seeds is the only project below Beds, so Beds must also stop reporting sub-rows.
    QTest::newRow("the last sub-row leaves") << sqlite << 1 << "" << "P" << "other" << "seeds";
    QTest::newRow("below a closed row") << sqlite << 1 << "collapse other" << "P" << "other" << "beds";
    QTest::newRow("from below a closed row") << sqlite << 1 << "collapse beds" << "P" << "other" << "seeds";
    QTest::newRow("in the hand-made order") << sqlite << 0 << "" << "P" << "garden" << "other";
    // By name, Tools then belongs between the new Apples and Zinnias, so the place has to be
    // worked out with the added row counted.
    QTest::newRow("after a project was added") << sqlite << 1 << "add below other" << "P" << "other" << "tools";
    QTest::newRow("after a project was renamed") << sqlite << 1 << "rename tools" << "P" << "other" << "beds";
    QTest::newRow("a context below another") << sqlite << 1 << "" << "C" << "work" << "kitchen";
    QTest::newRow("a context to the top level") << sqlite << 1 << "" << "C" << "sink" << "sink";
}

// A move's rows, worked out in place, are those the list shows when read again.
void TestLibraryTrees::movedRowsAreTheRowsOfARebuild()
{
    QFETCH(QString, backend);
    QFETCH(int, sortOrder);
    QFETCH(QString, before);
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, moved);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // The extra projects give a moved row neighbours to be sorted among: Tools below Other has to
    // land before Zinnias. Zinnias also gives Other a sub-row, without which collapsing it would
    // hide nothing.
    QVERIFY(addTrees() && addProject("allotment", "Allotment", "garden") && addProject("zinnias", "Zinnias", "other"));
    // The hand-made order puts Tools first and Other last.
    QVERIFY(run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('s1', 'PSORT tools', 1), "
                "('s2', 'PSORT garden', 2), ('s3', 'PSORT other', 9)"));
    const int type = kind == "P" ? ProjectListModel::ProjectModelType : ProjectListModel::ContextModelType;
    ProjectListModel model(TestDatabase::master(), QString(), QString(), sortOrder, 0, type);
    if (before.startsWith("collapse ")) {
        // Takes the text after the first space: "collapse beds" gives "beds".
        model.collapseProject(before.section(' ', 1));
    } else if (before == "add below other") {
        QVERIFY(!model.appendRowAsChildReturningUID(model.indexForUID("other"), "Apples", "P", 0).isEmpty());
    } else if (before == "rename tools") {
        QVERIFY(model.setData(model.indexForUID("tools"), QStringLiteral("A tool shed")));
    }

    QVERIFY(kind == "P" ? model.moveAIProjectUIDToAIProjectUID(target, moved)
                        : model.moveAIContextUIDToAIContextUID(target, moved));
    // Must be read before the reload, which replaces the rows worked out by the move.
    const QStringList shown = treeRowsOf(model);
    // Guards against two empty or nearly empty lists comparing as equal.
    QVERIFY(shown.size() > 3);
    kind == "P" ? model.reloadProjects() : model.reloadContexts();
    QCOMPARE(shown, treeRowsOf(model));
}

QUORVANE_TEST_MAIN(TestLibraryTrees)
#include "tst_librarytrees.moc"
