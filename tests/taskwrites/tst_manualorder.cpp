#include "testenvironment.h"
#include "reserveduids.h"
#include "writesfixture.h"

#include <QSettings>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
const QString Project = QStringLiteral("P-M");

// Top-level A, B, C (A with the child A1) in that manual order, X and Y in
// another project, and a completed task for the recently-completed section.
std::unique_ptr<ActionModel> buildOrderedList(bool withRecentlyCompleted)
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = insertProject(db, Project, QStringLiteral("Ordered"))
        && insertProject(db, QStringLiteral("P-OTHER"), QStringLiteral("Other"));
    int position = 0;
    for (const char *uid : {"A", "B", "C"}) {
        Task task = plainTask(QString::fromLatin1(uid), Project);
        ok = ok && insertTask(db, task) && insertSorting(db, QStringLiteral("P"), Project, task.uid, position++);
    }
    ok = ok && insertTask(db, plainTask(QStringLiteral("A1"), Project, QStringLiteral("A")))
        && insertTask(db, plainTask(QStringLiteral("X"), QStringLiteral("P-OTHER")))
        && insertTask(db, plainTask(QStringLiteral("Y"), QStringLiteral("P-OTHER")));
    Task done = plainTask(QStringLiteral("DONE"), Project);
    done.completed = at(-1, 9);
    ok = ok && insertTask(db, done);
    if (!ok)
        return nullptr;
    auto model = projectView(Project, 5, withRecentlyCompleted);
    // The view keeps its loaded order; the stored rows start empty.
    if (!execDirect(QStringLiteral("delete from aiitemsorting")))
        return nullptr;
    return model;
}

// The order rows by their positions: "item:parent".
QStringList orderRows()
{
    return column(QStringLiteral("select itemuid || ':' || coalesce(super_uid, '<null>') from aiitemsorting "
                                 "order by sorting, id"));
}

QStringList storedOrder(const QStringList &tasks)
{
    return inStoredOrder(TestDatabase::master(), QStringLiteral("P"), Project, tasks);
}
} // namespace

class TestManualOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void injectionNumbersTheLevel_data();
    void injectionNumbersTheLevel();
    void rowsCarryTheListScope_data();
    void rowsCarryTheListScope();
    void reorderKeepsTheOldRowsWithoutAPlace_data();
    void reorderKeepsTheOldRowsWithoutAPlace();
    void removalsFollowTheScope_data();
    void removalsFollowTheScope();
    void scopeFollowsTheView_data();
    void scopeFollowsTheView();
};

void TestManualOrder::init()
{
    QSettings().clear();
}

void TestManualOrder::cleanup()
{
    TestDatabase::closeMaster();
}

void TestManualOrder::injectionNumbersTheLevel_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("recentlyCompleted");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("order");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        const QStringList x{"X"};
        // The list starts without stored positions: the tasks before the
        // place get positions, those after it keep none and follow.
        QTest::addRow("%s: before B", backend) << b << x << "B" << 0 << false << QStringList{"A:", "X:"}
                                               << QStringList{"A", "X", "B", "C"};
        QTest::addRow("%s: after B", backend) << b << x << "B" << 1 << false << QStringList{"X:", "C:"}
                                              << QStringList{"A", "B", "X", "C"};
        QTest::addRow("%s: two after B keep their order", backend)
            << b << QStringList{"X", "Y"} << "B" << 1 << false << QStringList{"X:", "Y:", "C:"}
            << QStringList{"A", "B", "X", "Y", "C"};
        QTest::addRow("%s: first without a reference", backend)
            << b << x << "" << 2 << false << QStringList{"X:"} << QStringList{"X", "A", "B", "C"};
        QTest::addRow("%s: last without a reference", backend)
            << b << x << "" << 3 << false << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: before nothing is last", backend)
            << b << x << "" << 0 << false << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: a listed task moves up", backend)
            << b << QStringList{"C"} << "A" << 0 << false << QStringList{"C:"} << QStringList{"C", "A", "B"};
        QTest::addRow("%s: last with the recently-completed section", backend)
            << b << x << "" << 3 << true << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: after C with the recently-completed section", backend)
            << b << x << "C" << 1 << true << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: onto the recently-completed heading", backend)
            << b << x << QString(ReservedUID::RecentlyCompleted) << 0 << true << QStringList{"X:"}
            << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: first among children", backend)
            << b << x << "A" << 2 << false << QStringList{"X:A"} << QStringList{"X", "A1"};
        QTest::addRow("%s: last among children", backend)
            << b << x << "A" << 3 << false << QStringList{"X:A"} << QStringList{"A1", "X"};
        QTest::addRow("%s: first below a task without children", backend)
            << b << x << "B" << 2 << false << QStringList() << QStringList();
        QTest::addRow("%s: reference not loaded", backend)
            << b << x << "Y" << 0 << false << QStringList() << QStringList();
        QTest::addRow("%s: nothing to move", backend)
            << b << QStringList() << "B" << 0 << false << QStringList() << QStringList();
    }
}

void TestManualOrder::injectionNumbersTheLevel()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, moved);
    QFETCH(QString, reference);
    QFETCH(int, position);
    QFETCH(bool, recentlyCompleted);
    QFETCH(QStringList, written);
    QFETCH(QStringList, order);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(recentlyCompleted);
    QVERIFY(model);
    QCOMPARE(describe(*model).mid(0, 4), QStringList({"A", ">A1", "B", "C"}));

    const bool wrote = model->saveManualSortOrderForTasksIn(QStringLiteral("P"), Project, QString(), QString(),
                                                            moved, reference, position);

    QCOMPARE(wrote, !written.isEmpty());
    QCOMPARE(orderRows(), written);
    if (!order.isEmpty())
        QCOMPARE(storedOrder(order), order);
    // One "INSERT" row per order row, in the same order.
    const QStringList uids = column(QStringLiteral("select uid from aiitemsorting order by sorting"));
    QStringList logged;
    for (const QString &uid : uids)
        logged << QStringLiteral("INSERT aiitemsorting ") + uid;
    QCOMPARE(SyncRows::changeLog(), logged);
}

void TestManualOrder::rowsCarryTheListScope_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::rowsCarryTheListScope()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(false);
    QVERIFY(model);

    QVERIFY(model->saveManualSortOrderIn(QStringLiteral("I"), QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QString(),
                                         QStringLiteral("20240105"), QString(), QStringLiteral("A"), 7));

    const QString uid = column(QStringLiteral("select uid from aiitemsorting")).value(0);
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AITYPE")), QStringLiteral("I"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AI_FROM")), QStringLiteral("<null>"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AI_TILL")), QStringLiteral("20240105"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("super_uid")), QString());
    QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiitemsorting " + uid});
}

void TestManualOrder::reorderKeepsTheOldRowsWithoutAPlace_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::reorderKeepsTheOldRowsWithoutAPlace()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(false);
    QVERIFY(model);
    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(Project);
    QVERIFY(model->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill,
                                                 {QStringLiteral("X")}, QStringLiteral("B"), 1));
    const QStringList before = orderRows();
    clearChangeLog();

    // The reference is not loaded: nothing is removed, nothing written.
    QVERIFY(!model->reorderManualSortingForTasksIn(scope, {QStringLiteral("Y")}, QStringLiteral("NOT-LOADED"), 0));
    QCOMPARE(orderRows(), before);
    QVERIFY(SyncRows::changeLog().isEmpty());

    // With a place only the moved task gets a row: the others keep theirs.
    QVERIFY(model->reorderManualSortingForTasksIn(scope, {QStringLiteral("Y")}, QStringLiteral("A"), 0));
    QCOMPARE(orderRows(), QStringList({"Y:"}) + before);
    QCOMPARE(storedOrder({"A", "B", "C", "Y"}), QStringList({"Y", "A", "B", "C"}));
    QCOMPARE(SyncRows::changeLog().size(), 1);

    // Without a change log nothing of a renumbering stays.
    const QStringList renumbered = orderRows();
    QVERIFY(breakChangeLog());
    QVERIFY(!model->reorderManualSortingForTasksIn(scope, {QStringLiteral("X")}, QStringLiteral("C"), 1));
    QCOMPARE(orderRows(), renumbered);
}

void TestManualOrder::removalsFollowTheScope_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::removalsFollowTheScope()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, Project, QStringLiteral("Ordered")));
    auto row = [&](const char *uid, const QVariant &type, const char *list, const QVariant &superUID, const char *item) {
        return exec(db, QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, sorting) "
                                       "values (?, ?, ?, ?, ?, 0)"),
                    {QString::fromLatin1(uid), type, QString::fromLatin1(list), superUID, QString::fromLatin1(item)});
    };
    const QVariant none(QVariant::String);
    QVERIFY(row("top-A", "P", "P-M", "", "A"));
    QVERIFY(row("top-B", "P", "P-M", none, "B"));
    QVERIFY(row("child-X", "P", "P-M", "A", "X"));
    QVERIFY(row("child-B", "P", "P-M", "A", "B"));
    QVERIFY(row("untyped-B", "", "P-M", "C", "B"));
    QVERIFY(row("context-B", "C", "P-M", "", "B"));
    QVERIFY(row("other-list", "P", "P-OTHER", "", "B"));
    const auto model = projectView(Project);

    model->removeManualSortingForTasksIn(QStringLiteral("P"), Project, QString(), QString(), QString(), QStringLiteral("B"));

    QCOMPARE(column(QStringLiteral("select uid from aiitemsorting order by id")),
             QStringList({"child-X", "context-B", "other-list"}));
    QStringList deleted = SyncRows::changeLog();
    deleted.sort();
    QCOMPARE(deleted, QStringList({"DELETE aiitemsorting child-B", "DELETE aiitemsorting top-A",
                                   "DELETE aiitemsorting top-B", "DELETE aiitemsorting untyped-B"}));

    model->removeManualSortingForProjectUID(Project);
    QCOMPARE(column(QStringLiteral("select uid from aiitemsorting order by id")), QStringList{"other-list"});
    model->removeAllManualSorting();
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitemsorting")), 0);
    QCOMPARE(SyncRows::changeLog().size(), 7);
}

void TestManualOrder::scopeFollowsTheView_data()
{
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QString>("expected");
    ViewCase project;
    project.uid = QStringLiteral("P-M");
    ViewCase shared = project;
    shared.loadflag = ActionModel::LoadBySharedProjectUID;
    ViewCase context = project;
    context.uid = QStringLiteral("C-1");
    context.loadflag = ActionModel::LoadByContextUID;
    ViewCase nextSteps = project;
    nextSteps.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextSteps.from = QDateTime(QDate(2024, 1, 5), QTime(0, 0));
    nextSteps.till = QDateTime(QDate(2024, 1, 11), QTime(23, 59));
    ViewCase duration = project;
    duration.uid = QStringLiteral("INTERNAL REVIEW DURATION");
    duration.durationMin = 15;
    duration.durationMax = 0;
    ViewCase dashboard = project;
    dashboard.uid = QStringLiteral("P-M");
    dashboard.loadflag = ActionModel::LoadDashboardList;
    QTest::newRow("project") << project << "P/P-TASK//";
    QTest::newRow("shared project") << shared << "S/P-TASK//";
    QTest::newRow("context") << context << "C/C-1//";
    QTest::newRow("next steps") << nextSteps << "I/INTERNAL REVIEW NEXT STEPS/20240105/20240111";
    QTest::newRow("duration") << duration << "I/INTERNAL REVIEW DURATION/15/";
    QTest::newRow("dashboard") << dashboard << "I/P-TASK//";
}

void TestManualOrder::scopeFollowsTheView()
{
    QFETCH(ViewCase, view);
    QFETCH(QString, expected);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const auto model = view.build(TestDatabase::master());

    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(QStringLiteral("P-TASK"));

    QCOMPARE(QStringList({scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill}).join(QLatin1Char('/')), expected);
}

QUORVANE_TEST_MAIN(TestManualOrder)
#include "tst_manualorder.moc"
