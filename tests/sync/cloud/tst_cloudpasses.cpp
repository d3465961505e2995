/*
 * Watches the sync controller through whole passes: check for updates, pull, push of the backlog,
 * full push and logout. The test server records each request and the backlog sits in a local
 * table, so most tests trigger a step and then compare both. Before each test init prepares the
 * server and the client settings; startClient then opens the database and builds the controller,
 * and must run before anything uses m_controller. The work goes on in the event loop, so results
 * are awaited, and where nothing may happen the test pauses before it looks.
 */
#include "cloudtestsupport.h"
#include "dbschema.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

namespace {
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
const QString Other = QStringLiteral("member-2");

// Gives the body of an update check reply, for example {"success": true, "updates": 0,
// "sharedupdates": 1}. The success value has no quotes, so it parses as a boolean.
QByteArray updateCheckAnswer(bool success, int updates, int sharedUpdates)
{
    return QStringLiteral("{\"success\": %1, \"updates\": %2, \"sharedupdates\": %3}")
        .arg(success ? "true" : "false")
        .arg(updates)
        .arg(sharedUpdates)
        .toUtf8();
}
} // namespace

class TestCloudPasses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tickDuringPushBails();
    void cloudChangesComeInBeforeTheBacklogGoesOut();
    void updateCheckAnswerStartsPull_data();
    void updateCheckAnswerStartsPull();
    void firstSuccessfulCheckSchedulesOnePushStep();
    void offlineTicksSendNothing();
    void theClientSaysWhetherTheServerCanBeReached();
    void refusedRowHoldsUpNeitherLaterRowsNorPull_data();
    void refusedRowHoldsUpNeitherLaterRowsNorPull();
    void fullPushQueuesRecordsInTableOrder_data();
    void fullPushQueuesRecordsInTableOrder();
    void fullPushTakesTheTablesTheSchemaPlaces();
    void logoutResetsBacklogMembersAndJoinedProjects_data();
    void logoutResetsBacklogMembersAndJoinedProjects();

private:
    void startClient(const QString &backend = QString::fromLatin1(TestDatabase::SQLite));
    QTimer *autoUpdateTimer() const;

    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    // The controller's online state reads this through a pointer, so a change takes effect at
    // once. init sets it back to true, because one test leaves it false.
    bool m_online = true;
};

void TestCloudPasses::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudPasses::init()
{
    // Must come before configureClient, which sets up the login that this call would wipe.
    QSettings().clear();
    m_online = true;
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    m_server->addAccount(Token, Member);
    CloudTest::configureClient(*m_server, Token, Member);
}

void TestCloudPasses::cleanup()
{
    // The controller goes first, while its server and its database are still there.
    m_controller.reset();
    m_server.reset();
    TestDatabase::closeMaster();
}

// Opens a fresh database with the tasks t-1 to t-3 and starts a controller on it. The rows go in
// before the controller exists. Tests that count tasks have to include these three.
void TestCloudPasses::startClient(const QString &backend)
{
    QVERIFY(TestDatabase::openFreshMaster(backend));
    for (const char *uid : {"t-1", "t-2", "t-3"})
        QVERIFY(CloudTest::insertRow("aiitems", {{"uid", uid}, {"name", "Task"}}));
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
}

QTimer *TestCloudPasses::autoUpdateTimer() const
{
    // Without a name, findChild gives the first QTimer it finds below the controller, or null.
    // Giving the controller another timer could change which one the test sees.
    return m_controller->findChild<QTimer *>();
}

void TestCloudPasses::tickDuringPushBails()
{
    startClient();
    // Holding back each reply for 800 ms keeps the push open long enough for the check below to
    // fall into it.
    m_server->setReplyDelay(800);
    m_controller->dispatchSyncRequest("UPDATE", "aiitems", "t-1");
    // Waits until the push has reached the server. A check made earlier might find the controller
    // idle.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->pushRequests().size(), 1, 5000);
    // A baseline, so that the last line can show that no check was added, whatever had been asked
    // before.
    const int checks = m_server->requestsTo("/updatecheck.php").size();

    LogCapture log;
    m_controller->checkCloudForUpdates();
    // The log line is the visible sign of the early return, and it is there as soon as the call
    // comes back.
    QVERIFY(log.text().contains(QStringLiteral("update or check ongoing - bailing out.")));
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    QCOMPARE(m_server->pushRequests().size(), 1);
    QCOMPARE(m_server->requestsTo("/updatecheck.php").size(), checks);
}

// What the cloud holds for this device is merged in before the backlog goes
// out, so that the records sent carry it.
void TestCloudPasses::cloudChangesComeInBeforeTheBacklogGoesOut()
{
    startClient();
    // The change is recorded under another member, so for this device it is news to be pulled.
    m_server->addChange("aiitems", "t-remote", "INSERT", Other, {{"uid", "t-remote"}, {"name", "Remote"}, {"priority", 1}});
    for (const char *uid : {"t-1", "t-2", "t-3"})
        m_controller->dispatchSyncRequest("UPDATE", "aiitems", uid);
    m_controller->checkCloudForUpdates();

    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    // One request for each of the three queued tasks: the pull in between neither drops nor
    // repeats a row.
    QCOMPARE(m_server->requestsTo("/task/update.php").size(), 3);
    QCOMPARE(CloudTest::columnValue("aiitems", "t-remote", "name").toString(), QStringLiteral("Remote"));
    const QStringList paths = m_server->requestPaths();
    const int pulled = paths.indexOf(QStringLiteral("/skarnel4/readupdate.php"));
    // The order must be check, pull, push. indexOf gives -1 for a path that was never asked, so
    // "pulled > 0" fails without a pull, and a missing update.php fails the last comparison.
    QVERIFY2(paths.indexOf(QStringLiteral("/skarnel4/updatecheck.php")) == 0 && pulled > 0
                 && pulled < paths.indexOf(QStringLiteral("/skarnel4/task/update.php")),
             qPrintable(paths.join(QStringLiteral(", "))));
}

void TestCloudPasses::updateCheckAnswerStartsPull_data()
{
    QTest::addColumn<int>("updates");
    QTest::addColumn<int>("sharedUpdates");
    QTest::addColumn<bool>("pulls");
    // The reply has two counters, and either of them above zero must be enough to start a pull.
    QTest::newRow("nothing new") << 0 << 0 << false;
    QTest::newRow("own account") << 2 << 0 << true;
    QTest::newRow("shared project") << 0 << 1 << true;
}

void TestCloudPasses::updateCheckAnswerStartsPull()
{
    QFETCH(int, updates);
    QFETCH(int, sharedUpdates);
    QFETCH(bool, pulls);
    startClient();
    m_server->answerScript("/updatecheck.php", updateCheckAnswer(true, updates, sharedUpdates));
    QSignalSpy started(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncStarted);
    m_controller->checkCloudForUpdates();

    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo("/updatecheck.php").size(), 1, 5000);
    // Expecting zero requests would pass at once, before a wrong pull had time to start. So that
    // case pauses for 400 ms first, while the others can go straight to the waiting comparison.
    QTest::qWait(pulls ? 0 : 400);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo("/updatelist.php").size(), pulls ? 1 : 0, 5000);
    QCOMPARE(started.count(), pulls ? 1 : 0);
}

void TestCloudPasses::firstSuccessfulCheckSchedulesOnePushStep()
{
    startClient();
    // The status signal stands in for a push step here. The backlog is empty, so no push request
    // would show up at the server.
    QSignalSpy pushSteps(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncStatusUpdate);
    const auto check = [this](bool success) {
        m_server->clearFailures();
        m_server->answerScript("/updatecheck.php", updateCheckAnswer(success, 0, 0));
        // Compared as before + 1, so the same lambda works on each round. The pause after it
        // leaves time for a scheduled push step to run.
        const int before = m_server->requestsTo("/updatecheck.php").size();
        m_controller->checkCloudForUpdates();
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo("/updatecheck.php").size(), before + 1, 5000);
        QTest::qWait(400);
    };
    check(true);
    QCOMPARE(pushSteps.count(), 1);
    check(true);
    QCOMPARE(pushSteps.count(), 1);
    // A failed check schedules nothing itself but arms the next successful one again. Over the
    // four checks the count goes 1, 1, 1, 2.
    check(false);
    QCOMPARE(pushSteps.count(), 1);
    check(true);
    QCOMPARE(pushSteps.count(), 2);
}

void TestCloudPasses::offlineTicksSendNothing()
{
    startClient();
    m_online = false;
    LogCapture log;
    // At 100 ms a tick, 550 ms leaves room for about five. Asking for only three tolerates a slow
    // machine.
    m_controller->enableAutoUpdate(100);
    QTest::qWait(550);
    m_controller->disableAutoUpdate();
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(log.text().count(QStringLiteral("network not accessible - bailing out.")) >= 3);
}

// A server that is down makes the cloud unreachable until a server answers
// again; the client says so each time it changes.
void TestCloudPasses::theClientSaysWhetherTheServerCanBeReached()
{
    startClient();
    QSignalSpy reachability(m_controller.get(), &XAPrivateCloudSyncController::cloudReachabilityChanged);
    m_server->answerScript("/updatecheck.php", updateCheckAnswer(true, 0, 0));
    m_controller->checkCloudForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo("/updatecheck.php").size(), 1, 5000);
    QTest::qWait(200);
    // The controller counts as reachable from the start, so a first good answer is no change and
    // gives no signal.
    QVERIFY(m_controller->cloudIsReachable());
    QCOMPARE(reachability.count(), 0);

    // With the server destroyed the next check finds nobody to answer, which must give one signal
    // carrying false.
    m_server.reset();
    m_controller->checkCloudForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(reachability.count(), 1, 5000);
    QCOMPARE(reachability.last().first().toBool(), false);
    QVERIFY(!m_controller->cloudIsReachable());

    // The new server knows nothing of the old one, so account and answer are set again. The client
    // also has to be pointed at it and told to reload before it can reach it.
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    m_server->addAccount(Token, Member);
    m_server->answerScript("/updatecheck.php", updateCheckAnswer(true, 0, 0));
    CloudTest::configureClient(*m_server, Token, Member);
    QVERIFY(m_controller->reloadSyncConnection());
    m_controller->checkCloudForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(reachability.count(), 2, 5000);
    QCOMPARE(reachability.last().first().toBool(), true);
    QVERIFY(m_controller->cloudIsReachable());
}

void TestCloudPasses::refusedRowHoldsUpNeitherLaterRowsNorPull_data()
{
    // The failure travels as an int, which needs no metatype declaration, and is cast back where
    // it is used.
    QTest::addColumn<int>("failure");
    QTest::newRow("success false") << int(TestCloudServer::Failure::SuccessFalse);
    QTest::newRow("not json") << int(TestCloudServer::Failure::NotJson);
}

void TestCloudPasses::refusedRowHoldsUpNeitherLaterRowsNorPull()
{
    QFETCH(int, failure);
    startClient();
    // The failure is tied to the uid t-1, so t-2 goes through the same script without trouble.
    m_server->failScript("/task/update.php", TestCloudServer::Failure(failure), -1, "t-1");
    m_server->addChange("aiitems", "t-remote", "INSERT", Other, {{"uid", "t-remote"}, {"name", "Remote"}, {"priority", 1}});
    m_controller->dispatchSyncRequest("UPDATE", "aiitems", "t-1");
    m_controller->dispatchSyncRequest("UPDATE", "aiitems", "t-2");
    m_controller->enableAutoUpdate(150);

    // Three things must hold together: the remote task has come in, t-2 has reached the cloud, and
    // one row is left in the backlog. The refused row keeps its place there instead of being
    // dropped.
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::columnValue("aiitems", "t-remote", "name").isValid()
                                 && m_server->hasRecord("aiitems", "t-2") && CloudTest::dispatchRows().size() == 1,
                             10000);
    m_controller->disableAutoUpdate();
    QCOMPARE(CloudTest::dispatchRows(), QList<QStringList>({{"UPDATE", "aiitems", "t-1"}}));
    // The refused row was tried a bounded number of times before the next row went out.
    int refusedBeforeNext = 0;
    // Counts the requests ahead of the first one for t-2. Only two rows were queued, so all of
    // these were for t-1.
    for (const TestCloudServer::Request &request : m_server->requestsTo("/task/update.php")) {
        if (CloudTest::parseJson(request.body).value("uid") == "t-2")
            break;
        ++refusedBeforeNext;
    }
    QCOMPARE(refusedBeforeNext, 3);
}

void TestCloudPasses::fullPushQueuesRecordsInTableOrder_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudPasses::fullPushQueuesRecordsInTableOrder()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    startClient(backend);
    // Only the rows of this test: a fresh database comes with preloaded records.
    for (const char *table : {"aicontexts", "aiprojects", "aiprojectcontext", "aiitemcontext", "aiattachments"})
        QVERIFY(SqlRunner::exec(TestDatabase::master(), SqlStatement(QStringLiteral("delete from %1").arg(table))));
    // With the three tasks from startClient, the rows to be sent are 4 contexts, 2 projects and 3
    // + 7 = 10 tasks: 16 in all.
    for (int i = 0; i < 4; ++i)
        QVERIFY(CloudTest::insertRow("aicontexts", {{"uid", QStringLiteral("c-%1").arg(i)}, {"subject", "Context"}}));
    for (int i = 0; i < 2; ++i)
        QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", QStringLiteral("p-%1").arg(i)}, {"name", "Project"}}));
    for (int i = 4; i <= 10; ++i)
        QVERIFY(CloudTest::insertRow("aiitems", {{"uid", QStringLiteral("t-%1").arg(i)}, {"name", "Task"}}));
    // One row in each of these tables shows that a full push leaves sorting, progress and members
    // out of the queue.
    QVERIFY(CloudTest::insertRow("aiitemsorting", {{"uid", "s-1"}}));
    QVERIFY(CloudTest::insertRow("aiitemprogress", {{"uid", "g-1"}}));
    QVERIFY(CloudTest::insertRow("aisyncmembers", {{"uid", "m-1"}}));
    QSignalSpy started(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncStarted);

    m_controller->processCloudMergeList();
    // Read straight after the call, before the event loop gets a chance to send and remove rows.
    const QList<QStringList> rows = CloudTest::dispatchRows();
    QCOMPARE(rows.size(), 16);
    QStringList tables;
    for (const QStringList &row : rows) {
        QCOMPARE(row.at(0), QStringLiteral("INSERT"));
        // Notes a table only when it differs from the one before. A table that came up twice with
        // another in between would appear twice, so the comparison also proves that the rows are
        // grouped.
        if (tables.isEmpty() || tables.last() != row.at(1))
            tables << row.at(1);
    }
    QCOMPARE(tables, QStringList({"aicontexts", "aiprojects", "aiitems"}));
    QCOMPARE(started.count(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 10000);
    QCOMPARE(m_server->requestsTo("/context/create.php").size(), 4);
    QCOMPARE(m_server->requestsTo("/list/create.php").size(), 2);
    QCOMPARE(m_server->requestsTo("/task/create.php").size(), 10);
    // The stopped automatic update starts again once the backlog has run empty.
    QTRY_VERIFY_WITH_TIMEOUT(autoUpdateTimer()->isActive(), 2000);
    // The restarted timer must run at an interval of ten seconds.
    QCOMPARE(autoUpdateTimer()->interval(), 10000);
}

void TestCloudPasses::fullPushTakesTheTablesTheSchemaPlaces()
{
    startClient();
    // One record in every table that has uids, so that only the schema's places decide.
    for (const DBTable &table : DBSchema::tables()) {
        if (!table.hasColumn(QStringLiteral("uid")))
            continue;
        // Emptied first, so that preloaded records and the tasks from startClient don't add to the
        // one row per table.
        QVERIFY(SqlRunner::exec(TestDatabase::master(), SqlStatement(QStringLiteral("delete from %1").arg(table.name))));
        QVERIFY(CloudTest::insertRow(table.name, {{"uid", table.name + QStringLiteral("-1")}}));
    }
    m_controller->processCloudMergeList();

    // The rows of tables, in order; the push's own marker row names none.
    QStringList tables;
    for (const QStringList &row : CloudTest::dispatchRows()) {
        if (!row.at(1).isEmpty())
            tables << row.at(1);
    }
    // Compares names and order at once. As each table has one row, a table queued twice or out of
    // place would show up here.
    QCOMPARE(tables, DBSchema::fullPushTables());
}

void TestCloudPasses::logoutResetsBacklogMembersAndJoinedProjects_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudPasses::logoutResetsBacklogMembersAndJoinedProjects()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    startClient(backend);
    // The two projects differ in informonprogress: a filled one marks the project as shared by
    // someone else, an empty one as the user's own. Each gets a task, to show that tasks go or
    // stay with their project.
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-shared"}, {"informonprogress", "owner-db"}}));
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-own"}, {"informonprogress", ""}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-s"}, {"aiprojects_uid", "p-shared"}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-o"}, {"aiprojects_uid", "p-own"}}));
    QVERIFY(CloudTest::insertRow("aisyncmembers", {{"uid", "m-1"}}));
    // Written straight into the table, so there is a backlog to clear without starting a push.
    QVERIFY(CloudTest::insertRow("aisyncdispatch", {{"action", "UPDATE"}, {"tablename", "aiitems"}, {"uid", "t-o"}}));
    // Emptied only after the controller was built, as in a logout, where a running client loses
    // its token.
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QString());
    QSignalSpy completed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);
    QSignalSpy reload(m_controller.get(), &XAPrivateCloudSyncController::reloadAfterSyncCompleted);

    m_controller->disableAutoUpdate();
    // Without a token there is no connection to set up, so the reload must report false.
    QVERIFY(!m_controller->reloadSyncConnection());
    m_controller->clearSyncBacklog();
    m_controller->resetSyncMember();
    m_controller->removeSharedProjects();

    QVERIFY(CloudTest::dispatchRows().isEmpty());
    QCOMPARE(CloudTest::rowCount("aisyncmembers"), 0);
    QVERIFY(!CloudTest::columnValue("aiprojects", "p-shared", "uid").isValid());
    QVERIFY(!CloudTest::columnValue("aiitems", "t-s", "uid").isValid());
    QVERIFY(CloudTest::columnValue("aiprojects", "p-own", "uid").isValid());
    QVERIFY(CloudTest::columnValue("aiitems", "t-o", "uid").isValid());
    // Nothing is announced while the calls are still running. The signals come later from the
    // event loop, and by the time the reload signal arrives, completion has been reported exactly
    // once.
    QCOMPARE(completed.count(), 0);
    QVERIFY(reload.wait(1000));
    QCOMPARE(completed.count(), 1);
    // The whole clean-up is local: not one request may reach the server.
    QVERIFY(m_server->requests().isEmpty());
}

QUORVANE_TEST_MAIN(TestCloudPasses)
#include "tst_cloudpasses.moc"
