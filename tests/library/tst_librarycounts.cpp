// The library's task counts read off the GUI thread: released counts come
// later, through the event loop, and equal those the GUI thread reads, also
// when the database changes while they are read; counts asked for rows that
// were built anew since are dropped.
#include "libraryfixture.h"
#include "librarycounter.h"
#include "projectlistmodel.h"
#include "sqlrunner.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <memory>

using namespace LibraryFixture;

namespace {
constexpr int Level = 3;

// Projects with sub-projects, a shared one, contexts, and tasks in all
// states with links (one task linked twice to one context).
bool addLibraryWithTasks()
{
    bool ok = addProject("pa", "Alpha") && addProject("pa1", "Alpha One", "pa") && addProject("pb", "Beta")
              && addProject("ps", "Shared", QString(), 0, "owner") && addContext("ch", "Home")
              && addContext("cw", "Work") && addContext("co", "Office", "cw");
    for (int i = 0; ok && i < 40; ++i) {
        const QString uid = QStringLiteral("t%1").arg(i);
        ok = addTask({uid, i % 3 == 0 ? "pa" : i % 3 == 1 ? "pa1" : "ps", i % 5 == 0, i % 7 == 0 ? 1 : 0,
                      i % 11 == 0 ? QVariant(5) : nullInt(), i % 13 == 0 ? "GLOBAL DELETED" : ""})
             && addLink(uid + QStringLiteral("-l"), uid, i % 2 ? "ch" : "co");
    }
    return ok && addLink("t1-again", "t1", "ch");
}

// Every row's uid with the count it shows, in row order.
QStringList countedRowsOf(const ProjectListModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, ProjectListModel::IDColumn).data().toString() + QLatin1Char('=')
                    + model.index(row, 0).data(ProjectListModel::CountRole).toString();
    return rows;
}

// The counts as a build on the GUI thread reads them now.
QStringList countedOnThisThread(int modelType)
{
    const ProjectListModel counted(TestDatabase::master(), QString(), QString(), 1, Level, modelType);
    return countedRowsOf(counted);
}

std::unique_ptr<ProjectListModel> heldModel(int modelType)
{
    return std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 1, Level, modelType,
                                              nullptr, ProjectListModel::Counting::OnRelease);
}

bool uncounted(const QStringList &rows)
{
    for (const QString &row : rows) {
        if (!row.endsWith(QLatin1Char('=')) && !row.endsWith(QLatin1String("=-1")))
            return false;
    }
    return true;
}

// A write of the program's own: through the statement runner, as every model writes.
bool write(const QString &sql)
{
    return SqlRunner::exec(TestDatabase::master(), SqlStatement(sql));
}

int countAnnouncements(const QSignalSpy &changed)
{
    int announced = 0;
    for (const QList<QVariant> &signal : changed)
        announced += signal.at(2).value<QVector<int>>() == QVector<int>({ProjectListModel::CountRole});
    return announced;
}
} // namespace

class TestLibraryCounts : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { TestDatabase::closeMaster(); }

    void countsComeLaterAndEqualThoseReadHere_data();
    void countsComeLaterAndEqualThoseReadHere();
    void countsReadBeforeAChangeAreReadAgain_data();
    void countsReadBeforeAChangeAreReadAgain();
    void countsForRowsBuiltAnewAreDropped();
    void aModelGoneBeforeItsCountsIsNoFault();
};

void TestLibraryCounts::countsComeLaterAndEqualThoseReadHere_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("modelType");
    const QList<QPair<const char *, int>> types = {{"focus", ProjectListModel::FocusModelType},
                                                   {"projects", ProjectListModel::ProjectModelType},
                                                   {"contexts", ProjectListModel::ContextModelType}};
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &type : types)
            QTest::addRow("%s %s", backend, type.first) << QString::fromLatin1(backend) << type.second;
    }
}

void TestLibraryCounts::countsComeLaterAndEqualThoseReadHere()
{
    QFETCH(QString, backend);
    QFETCH(int, modelType);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibraryWithTasks());
    const QStringList expected = countedOnThisThread(modelType);
    QVERIFY(!uncounted(expected));

    const auto held = heldModel(modelType);
    QSignalSpy changed(held.get(), &QAbstractItemModel::dataChanged);
    held->releaseCounts();
    // The GUI thread went on at once: nothing was counted on it.
    QVERIFY(uncounted(countedRowsOf(*held)));
    QCOMPARE(changed.count(), 0);
    QTRY_COMPARE(countedRowsOf(*held), expected);
    QCOMPARE(countAnnouncements(changed), 1);
}

void TestLibraryCounts::countsReadBeforeAChangeAreReadAgain_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("modelType");
    QTest::addColumn<QString>("change");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s, a task added", backend)
            << b << int(ProjectListModel::ProjectModelType)
            << QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('new', 'New', 'pa')");
        QTest::addRow("%s, a task done", backend) << b << int(ProjectListModel::ProjectModelType)
                                                  << QStringLiteral("update aiitems set completed_dt='2025-01-01 "
                                                                    "10:00:00 +0000' where uid='t1'");
        QTest::addRow("%s, a task to the trash", backend)
            << b << int(ProjectListModel::ProjectModelType)
            << QStringLiteral("update aiitems set deleted_flag=1 where uid='t2'");
        QTest::addRow("%s, a shared project's task added", backend)
            << b << int(ProjectListModel::FocusModelType)
            << QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('new', 'New', 'ps')");
        QTest::addRow("%s, a context linked", backend)
            << b << int(ProjectListModel::ContextModelType)
            << QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values ('new-l', 't4', 'cw')");
    }
}

// The counts were read, and are on their way, when the GUI thread changes
// the database: they are read again before they show.
void TestLibraryCounts::countsReadBeforeAChangeAreReadAgain()
{
    QFETCH(QString, backend);
    QFETCH(int, modelType);
    QFETCH(QString, change);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addLibraryWithTasks());
    const QStringList before = countedOnThisThread(modelType);

    const auto held = heldModel(modelType);
    held->releaseCounts();
    // Long enough for the worker to read and answer, while no event of this thread runs.
    QThread::msleep(500);
    QVERIFY(write(change));
    const QStringList after = countedOnThisThread(modelType);
    QVERIFY(after != before);
    QTRY_COMPARE(countedRowsOf(*held), after);
    // Nothing else is on its way.
    QTest::qWait(200);
    QCOMPARE(countedRowsOf(*held), after);
}

// Rows built anew while their counts are on the way: the counts asked for the
// rows before are dropped, those asked for the new rows show, once.
void TestLibraryCounts::countsForRowsBuiltAnewAreDropped()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibraryWithTasks());
    const auto held = heldModel(ProjectListModel::ProjectModelType);
    QSignalSpy changed(held.get(), &QAbstractItemModel::dataChanged);
    held->releaseCounts();
    QThread::msleep(500);
    // A project added (outside the program's writes) and the list read again.
    QVERIFY(addProject("pn", "New project") && addTask({"pn-task", "pn"}));
    held->reloadProjects();
    QVERIFY(uncounted(countedRowsOf(*held)));

    const QStringList expected = countedOnThisThread(ProjectListModel::ProjectModelType);
    QVERIFY(expected.contains(QStringLiteral("pn=1")));
    QTRY_COMPARE(countedRowsOf(*held), expected);
    QTest::qWait(200);
    QCOMPARE(countAnnouncements(changed), 1);
}

void TestLibraryCounts::aModelGoneBeforeItsCountsIsNoFault()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addLibraryWithTasks());
    LibraryCounter counter(QStringLiteral("MASTER"));
    QSignalSpy answers(&counter, &LibraryCounter::counted);
    {
        const auto held = heldModel(ProjectListModel::ContextModelType);
        held->setLibraryCounter(&counter);
        held->releaseCounts();
    }
    QTRY_COMPARE(answers.count(), 1);
    const auto answer = answers.at(0).at(0).value<LibraryCounts>();
    QVERIFY(answer.connected);
    const LibraryCountTable here =
        LibraryCountTable::readFrom(TestDatabase::master(), LibraryCountQueries::contextCounts(Level));
    QVERIFY(here.read && here.text(QStringLiteral("ch")).toInt() > 0);
    QCOMPARE(answer.contexts.counts, here.counts);
}

QUORVANE_TEST_MAIN(TestLibraryCounts)
#include "tst_librarycounts.moc"
