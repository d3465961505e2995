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

QStringList deletedUIDs(const QString &table)
{
    return column(QStringLiteral("select uid from ") + table + QStringLiteral(" where deleted_flag=1 order by uid"));
}
} // namespace

class TestLibraryTrees : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { TestDatabase::closeMaster(); }

    void projectTreeGoesToTheTrashWhole_data() { TestDatabase::addBackendRows(); }
    void projectTreeGoesToTheTrashWhole()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QVERIFY(addTrees());
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
        QVERIFY(model.indexForUID("beds").isValid());
        const int logged = changeLog().size();

        QVERIFY(model.trashProjectTree("garden"));

        QCOMPARE(deletedUIDs("aiprojects"), QStringList({"beds", "garden", "seeds", "tools"}));
        // The task already in the trash keeps its row as it was; the other tasks follow.
        QCOMPARE(deletedUIDs("aiitems"), QStringList({"t1", "t2", "t3", "t4", "t6"}));
        QCOMPARE(count("select count(*) from aiitems where deleted_flag=1 and deleted_dt is not null and uid<>'t4'"),
                 4);
        const QStringList log = changeLog().mid(logged);
        QCOMPARE(log.size(), 8);
        for (const char *row : {"UPDATE aiitems t1", "UPDATE aiitems t2", "UPDATE aiitems t3", "UPDATE aiitems t6",
                                "UPDATE aiprojects seeds", "UPDATE aiprojects beds", "UPDATE aiprojects tools",
                                "UPDATE aiprojects garden"})
            QVERIFY2(log.contains(QString::fromLatin1(row)), row);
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
        const QStringList logBefore = changeLog();
        // A uid with no row: the last write matches nothing, so nothing at all is kept.
        QVERIFY(run("update aiprojects set super_uid='nowhere' where uid='tools'"));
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
        QCOMPARE(deletedUIDs("aiitemcontext"), QStringList({"l1", "l2"}));
        QCOMPARE(deletedUIDs("aiprojectcontext"), QStringList({"pl1"}));
        QCOMPARE(deletedUIDs("aiitems"), QStringList({"t4"}));
        const QStringList log = changeLog().mid(logged);
        for (const char *row : {"UPDATE aicontexts home", "UPDATE aicontexts kitchen", "UPDATE aicontexts sink",
                                "UPDATE aiitemcontext l1", "UPDATE aiitemcontext l2", "UPDATE aiprojectcontext pl1"})
            QVERIFY2(log.contains(QString::fromLatin1(row)), row);
        QCOMPARE(log.size(), 6);
        QVERIFY(model.indexForUID("work").isValid());
        QVERIFY(!model.indexForUID("kitchen").isValid());
    }
};

QUORVANE_TEST_MAIN(TestLibraryTrees)
#include "tst_librarytrees.moc"
