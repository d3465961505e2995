/*
 * Checks that changes queued in the controller reach a fake cloud server as the right requests,
 * and leave the queue only when they should. A test opens a fresh database, starts the client,
 * queues rows and then watches three places: the controller's signals, the requests the server
 * recorded and the rows left in the dispatch queue. The work runs asynchronously, so the tests
 * poll with a timeout, and wait a fixed time where nothing further may happen. The database must
 * be open before the client starts, because starting it may insert a task.
 */
#include "cloudtestsupport.h"
#include "../../taskmodel/taskfixture.h"
#include "../../taskmodel/viewcase.h"
#include "dbschema.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>

namespace {
// The account the server is told of and the client is configured with. The member is also named as
// the author of a cloud change in one test, which marks that change as this client's own.
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
} // namespace

class TestCloudPush : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs init and cleanup around every data row, so each row gets its own server,
    // controller and database, and no queue carries over from one row to the next.
    void threeUpdatesGiveOneRequest_data();
    void threeUpdatesGiveOneRequest();
    void rowsGoToTheirScript_data();
    void rowsGoToTheirScript();
    void everyCloudTableReachesItsScripts_data();
    void everyCloudTableReachesItsScripts();
    void dateColumnsGoOutInUtc_data();
    void dateColumnsGoOutInUtc();
    void networkErrorKeepsRow_data();
    void networkErrorKeepsRow();
    void successFlagDecidesConfirmation_data();
    void successFlagDecidesConfirmation();
    void readErrorKeepsRow_data();
    void readErrorKeepsRow();
    void changeQueuedDuringPushWaits();
    void changeOfTheRecordDuringItsPushIsSentAfterIt();
    void updateTakesTheCloudsOtherColumns_data();
    void updateTakesTheCloudsOtherColumns();
    void aDropSendsTheRowsWhosePlaceChanged();

private:
    // Creates the controller on the open database. Tests that insert their own "t-1", or need it
    // absent, pass false.
    void startClient(bool withRecordOfTask = true);

    // Declared before the controller, so that it is destroyed after it, the same order that
    // cleanup uses.
    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    // The controller's online state is given the address of this flag, so the flag has to stay in
    // place while a controller exists.
    bool m_online = true;
};

void TestCloudPush::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudPush::init()
{
    // Settings outlive a single test. They are cleared before configureClient runs, since clearing
    // afterwards would also wipe anything it had stored there.
    QSettings().clear();
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    m_server->addAccount(Token, Member);
    CloudTest::configureClient(*m_server, Token, Member);
}

void TestCloudPush::cleanup()
{
    // The controller goes first because it works with both the server and the database; the
    // connection is closed last, when neither object is left.
    m_controller.reset();
    m_server.reset();
    TestDatabase::closeMaster();
}

void TestCloudPush::startClient(bool withRecordOfTask)
{
    if (withRecordOfTask) {
        // The apostrophe in the name would break a statement or body pasted together without
        // escaping, and the name is compared again in the request that arrives.
        QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"),
                                     {{"uid", "t-1"}, {"name", "O'Brien's task"}, {"priority", 2}}));
    }
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
}

void TestCloudPush::threeUpdatesGiveOneRequest_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudPush::threeUpdatesGiveOneRequest()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    startClient();
    // The spy is set up before the first dispatch, as it records only signals emitted after its
    // construction.
    QSignalSpy completed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);
    // The loop does not return to the event loop between calls, so the three rows for one record
    // pile up before a reply can be handled.
    for (int i = 0; i < 3; ++i)
        m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));

    QTRY_VERIFY_WITH_TIMEOUT(completed.count() >= 1, 5000);
    QVERIFY(CloudTest::dispatchRows().isEmpty());
    // Together with the empty queue this shows that one request settled all three rows, not that
    // two of them are still waiting.
    QCOMPARE(m_server->pushRequests().size(), 1);
    const QVariantMap body = CloudTest::parseJson(m_server->requestsTo(QStringLiteral("/task/update.php")).value(0).body);
    QCOMPARE(body.value(QStringLiteral("name")).toString(), QStringLiteral("O'Brien's task"));
    QCOMPARE(body.value(QStringLiteral("priority")).toInt(), 2);
    QVERIFY(body.contains(QStringLiteral("id")));
    // value() gives a null variant for a missing key as well as for a JSON null, so this accepts
    // either form.
    QVERIFY(body.value(QStringLiteral("comment")).isNull());
}

void TestCloudPush::rowsGoToTheirScript_data()
{
    // Each row describes what is queued for one record and what should arrive. The test adds a
    // further row for "s-1" after them, which the expected counts include.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("script"); // empty: nothing is sent
    QTest::addColumn<QStringList>("bodyKeys"); // empty: the record's columns

    // The two rows merge into one request, and the earlier INSERT decides the script: the cloud
    // has not seen the record yet, so it is created, not updated.
    QTest::newRow("insert then update sends the latest state once")
        << "aiitems" << QStringList{"INSERT", "UPDATE"} << "t-1" << "/task/create.php" << QStringList();
    QTest::newRow("deletion sends table and uid only")
        << "aiitems" << QStringList{"DELETE"} << "t-gone" << "/task/delete.php" << QStringList{"table", "uid"};
    QTest::newRow("deleted context assignment is dropped")
        << "aiitemcontext" << QStringList{"DELETE"} << "ic-1" << QString() << QStringList();
    QTest::newRow("missing record is dropped")
        << "aiitems" << QStringList{"UPDATE", "UPDATE"} << "t-gone" << QString() << QStringList();
    // This is the same record as the row the test itself adds, so both end in a single request.
    QTest::newRow("sorting update goes to its create script")
        << "aiitemsorting" << QStringList{"UPDATE"} << "s-1" << "/sorting/create.php" << QStringList();
    QTest::newRow("table outside the push table is dropped")
        << "aiconfig" << QStringList{"INSERT"} << "c-1" << QString() << QStringList();
    QTest::newRow("unknown action is dropped")
        << "aiitems" << QStringList{"MERGE"} << "t-1" << QString() << QStringList();
}

void TestCloudPush::rowsGoToTheirScript()
{
    QFETCH(QString, table);
    QFETCH(QStringList, actions);
    QFETCH(QString, uid);
    QFETCH(QString, script);
    QFETCH(QStringList, bodyKeys);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // The record must exist here, or the closing row for "s-1" would be dropped like that of any
    // missing record and prove nothing.
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitemsorting"), {{"uid", "s-1"}, {"sorting", 4}}));
    startClient();
    QSignalSpy completed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);
    for (const QString &action : actions)
        m_controller->dispatchSyncRequest(action, table, uid);
    // A later row of another record follows the dropped or confirmed ones.
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitemsorting"), QStringLiteral("s-1"));

    QTRY_VERIFY_WITH_TIMEOUT(completed.count() >= 1, 5000);
    QVERIFY(CloudTest::dispatchRows().isEmpty());
    const QList<TestCloudServer::Request> requests = m_server->pushRequests();
    // A dropped case leaves only the closing "s-1" request, so 1. The sorting case merges with
    // that closing row, so again 1. Otherwise there are 2: for example "/task/create.php" followed
    // by "/sorting/create.php".
    QCOMPARE(requests.size(), script.isEmpty() ? 1 : (script == "/sorting/create.php" ? 1 : 2));
    if (script.isEmpty())
        return;
    // Recorded paths carry the server's base folder, whereas requestsTo, failScript and
    // answerScript take the path without it.
    QCOMPARE(requests.first().path, QStringLiteral("/skarnel4") + script);
    const QVariantMap body = CloudTest::parseJson(requests.first().body);
    if (!bodyKeys.isEmpty()) {
        // QVariantMap returns its keys sorted, so the expected keys have to be listed in
        // alphabetical order. Comparing the whole list also shows that a deletion carries no other
        // column.
        QCOMPARE(body.keys(), bodyKeys);
        QCOMPARE(body.value(QStringLiteral("table")).toString(), table);
    } else {
        QCOMPARE(body.value(QStringLiteral("uid")).toString(), uid);
        // More than three keys tells a full record from a body that only identifies one.
        QVERIFY(body.size() > 3);
    }
}

void TestCloudPush::everyCloudTableReachesItsScripts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("script");
    // Read from the schema: a table marked there is pushed with no other edit
    // of the client, and the server's protocol must know its scripts.
    for (const DBTable &table : DBSchema::tables()) {
        if (!table.isCloudSynchronised())
            continue;
        const DBCloudScripts &scripts = table.sync.cloud;
        // Each synchronised table yields three rows, one per action. A script may be empty, which
        // means that the action is not sent for that table.
        const QList<QPair<QString, QString>> actions = {
            {QStringLiteral("INSERT"), scripts.insert},
            {QStringLiteral("UPDATE"), scripts.update},
            {QStringLiteral("DELETE"), scripts.remove}};
        for (const auto &action : actions) {
            QTest::addRow("%s %s", qPrintable(table.name), qPrintable(action.first))
                << table.name << action.first << action.second;
        }
    }
}

void TestCloudPush::everyCloudTableReachesItsScripts()
{
    QFETCH(QString, table);
    QFETCH(QString, action);
    QFETCH(QString, script);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // Only the uid is set, so the other columns go out with whatever the schema gives them, and
    // each table can be filled by the same line.
    QVERIFY(CloudTest::insertRow(table, {{"uid", "r-1"}}));
    startClient(false);
    QSignalSpy completed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);
    m_controller->dispatchSyncRequest(action, table, QStringLiteral("r-1"));

    QTRY_VERIFY_WITH_TIMEOUT(completed.count() >= 1, 5000);
    QVERIFY(CloudTest::dispatchRows().isEmpty());
    // An action without a script must still leave the queue, otherwise its row would block those
    // behind it.
    if (script.isEmpty()) {
        QVERIFY(m_server->pushRequests().isEmpty());
        return;
    }
    // The total and the count for the script are both 1, so the request went to this script and to
    // no other. The schema's script names have no leading slash, hence the one added below.
    QCOMPARE(m_server->pushRequests().size(), 1);
    QCOMPARE(m_server->requestsTo(QLatin1Char('/') + script).size(), 1);
    // Only an insert or update has to leave the record on the server; after a deletion there is
    // nothing to look for.
    QVERIFY(action == QLatin1String("DELETE") || m_server->hasRecord(table, QStringLiteral("r-1")));
}

void TestCloudPush::dateColumnsGoOutInUtc_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudPush::dateColumnsGoOutInUtc()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // Three forms of a stored date: with an offset, without one, and empty. A fourth column,
    // completed_dt, is left unset.
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t-1"},
                                                             {"name", "Dated"},
                                                             {"start_dt", "2024-03-01 10:15:00 +0000"},
                                                             {"review_dt", "2024-03-02 08:00:00"},
                                                             {"end_dt", ""}}));
    startClient(false);
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->pushRequests().size(), 1, 5000);

    const QVariantMap body = CloudTest::parseJson(m_server->pushRequests().first().body);
    QCOMPARE(body.value(QStringLiteral("start_dt")).toString(), QStringLiteral("2024-03-01 10:15:00 +0000"));
    // A date stored without an offset is taken as UTC already: 08:00:00 gains "+0000" and its hour
    // does not move, whatever the time zone of the machine.
    QCOMPARE(body.value(QStringLiteral("review_dt")).toString(), QStringLiteral("2024-03-02 08:00:00 +0000"));
    // The key is checked first, because a null value alone could also mean that the column was
    // left out. An emptied date has to be sent as null for the cloud to clear it.
    QVERIFY(body.contains(QStringLiteral("end_dt")));
    QVERIFY(body.value(QStringLiteral("end_dt")).isNull());
    QVERIFY(body.value(QStringLiteral("completed_dt")).isNull());
}

void TestCloudPush::networkErrorKeepsRow_data()
{
    // The enum travels as an int, which a data column can hold without registering a metatype, and
    // is cast back in the test.
    QTest::addColumn<int>("failure");
    QTest::newRow("no reply") << int(TestCloudServer::Failure::NoReply);
    QTest::newRow("server error") << int(TestCloudServer::Failure::HttpError);
}

void TestCloudPush::networkErrorKeepsRow()
{
    QFETCH(int, failure);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    startClient();
    // Set before the dispatch, so that the very first attempt meets the failure.
    m_server->failScript(QStringLiteral("/task/update.php"), TestCloudServer::Failure(failure));
    QSignalSpy failed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncFailed);
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));

    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    QTest::qWait(500); // nothing is retried until the next trigger
    QCOMPARE(failed.count(), 1);
    // The row is kept with its action, table and uid unchanged, which is all that a later attempt
    // needs to read the record again.
    QCOMPARE(CloudTest::dispatchRows(), QList<QStringList>({{"UPDATE", "aiitems", "t-1"}}));
    QVERIFY(!m_server->hasRecord(QStringLiteral("aiitems"), QStringLiteral("t-1")));

    // The next queued change sends the row again.
    m_server->clearFailures();
    // The kept row and this one name the same record. The queue has to end empty, so the
    // successful send must settle the old row as well as the new one.
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    QVERIFY(m_server->hasRecord(QStringLiteral("aiitems"), QStringLiteral("t-1")));
}

void TestCloudPush::successFlagDecidesConfirmation_data()
{
    // Raw JSON that is pasted into the reply. The inner quotes belong to it: 0 is a number, while
    // "0" in quotes is a text, and both have to count as a refusal.
    QTest::addColumn<QByteArray>("success");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("one") << QByteArray("1") << true;
    QTest::newRow("text yes") << QByteArray("\"yes\"") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("text false") << QByteArray("\"false\"") << false;
    QTest::newRow("text FALSE") << QByteArray("\"FALSE\"") << false;
    QTest::newRow("text zero") << QByteArray("\"0\"") << false;
    QTest::newRow("empty text") << QByteArray("\"\"") << false;
    QTest::newRow("null") << QByteArray("null") << false;
}

void TestCloudPush::successFlagDecidesConfirmation()
{
    QFETCH(QByteArray, success);
    QFETCH(bool, confirmed);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    startClient();
    // Replaces the server's own answer, so that only the success value differs between the rows;
    // action, table and uid always match the row that was sent.
    m_server->answerScript(QStringLiteral("/task/update.php"),
                           "{\"success\": " + success + ", \"action\": \"UPDATE\", \"table\": \"aiitems\", "
                                                        "\"uid\": \"t-1\"}");
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));

    QTRY_VERIFY_WITH_TIMEOUT(!m_server->pushRequests().isEmpty(), 5000);
    // The request is recorded when it reaches the server, before the client has handled the reply.
    // Without this pause the queue could be inspected too early, and a confirmed row would still
    // be there.
    QTest::qWait(300);
    QCOMPARE(CloudTest::dispatchRows().isEmpty(), confirmed);
}

void TestCloudPush::readErrorKeepsRow_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudPush::readErrorKeepsRow()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    startClient();
    // Neither success nor failure is awaited here; one status update serves as the sign that the
    // controller has acted on the row.
    QSignalSpy step(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncStatusUpdate);
    // The table cannot be read for a moment: that is no proof the record is gone.
    QVERIFY(SqlRunner::exec(TestDatabase::master(), SqlStatement(QStringLiteral("alter table aiitems rename to aiitems_away"))));
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    QTRY_COMPARE_WITH_TIMEOUT(step.count(), 1, 5000);
    QTest::qWait(300);
    QVERIFY(m_server->pushRequests().isEmpty());
    // A failed read must be told apart from a read that finds no record: the latter drops the row,
    // as the "missing record" case above expects, and the change would be lost.
    QCOMPARE(CloudTest::dispatchRows(), QList<QStringList>({{"UPDATE", "aiitems", "t-1"}}));

    QVERIFY(SqlRunner::exec(TestDatabase::master(), SqlStatement(QStringLiteral("alter table aiitems_away rename to aiitems"))));
    // Starts the push again without queuing a second row, so the request that follows can only
    // come from the row that was kept.
    m_controller->checkCloudForUpdates();
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    QCOMPARE(m_server->requestsTo(QStringLiteral("/task/update.php")).size(), 1);
}

void TestCloudPush::changeQueuedDuringPushWaits()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t-2"}, {"name", "Second"}}));
    startClient();
    // The delay holds the first push open long enough to queue something during it. The 300 ms
    // wait below ends well inside these 600 ms.
    m_server->setReplyDelay(600);
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    // Once the server has the request, the first push is certain to be under way when the second
    // row is queued.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->pushRequests().size(), 1, 5000);
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-2"));
    QTest::qWait(300); // the queued step finds the first row still under way
    QCOMPARE(m_server->pushRequests().size(), 1);

    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    const QList<TestCloudServer::Request> requests = m_server->pushRequests();
    QCOMPARE(requests.size(), 2);
    // Requests are listed in order of arrival, so the second belongs to the row that had to wait.
    QCOMPARE(CloudTest::parseJson(requests.at(1).body).value(QStringLiteral("uid")).toString(), QStringLiteral("t-2"));
}

// The send under way carries the record as it was read: a change made
// meanwhile goes in a send of its own, so the cloud ends with it.
void TestCloudPush::changeOfTheRecordDuringItsPushIsSentAfterIt()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    startClient();
    m_server->setReplyDelay(600);
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    // The rename must come after the first request has arrived. Made earlier, it could be read
    // into that request, and both bodies would hold the new name.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->pushRequests().size(), 1, 5000);
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("update aiitems set name = ? where uid = ?"),
                                         {QStringLiteral("Renamed"), QStringLiteral("t-1")})));
    // This queues a row equal to the one being sent. The reply to the first send must not clear it
    // as well, or the cloud would keep the old name.
    m_controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"));

    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    const QList<TestCloudServer::Request> requests = m_server->requestsTo(QStringLiteral("/task/update.php"));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(CloudTest::parseJson(requests.at(0).body).value(QStringLiteral("name")).toString(),
             QStringLiteral("O'Brien's task"));
    QCOMPARE(CloudTest::parseJson(requests.at(1).body).value(QStringLiteral("name")).toString(),
             QStringLiteral("Renamed"));
}

void TestCloudPush::updateTakesTheCloudsOtherColumns_data()
{
    // Besides the failure of the read, a row states whether the task exists here, whether an
    // update goes out, and which name is then found in the request and in the local table.
    QTest::addColumn<int>("readFailure"); // -1: the read is answered
    QTest::addColumn<bool>("storedHere");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("nameSent");
    QTest::addColumn<QString>("nameHere"); // empty: no such task here
    const QString local = QStringLiteral("O'Brien's task");
    const QString cloud = QStringLiteral("Renamed elsewhere");
    // Here the task has the old name and priority 3, the cloud the new name and priority 2. Only
    // priority was changed here, so the request carries the cloud's name with priority 3, and the
    // local name follows the cloud's.
    QTest::newRow("the cloud's record") << -1 << true << true << cloud << cloud;
    QTest::newRow("no reply: the row waits") << int(TestCloudServer::Failure::NoReply) << true << false << QString()
                                              << local;
    // Unlike a missing reply, a refusal is an answer: waiting would not change it, so the local
    // record is sent without merging.
    QTest::newRow("refused: the row goes out as it is")
        << int(TestCloudServer::Failure::SuccessFalse) << true << true << local << local;
    // The task was removed here after its change: the cloud's copy is not brought back.
    QTest::newRow("removed here") << -1 << false << false << QString() << QString();
}

// A change of one column reads the cloud's record before it goes out: the
// columns not changed here go out, and stay here, as the cloud holds them.
void TestCloudPush::updateTakesTheCloudsOtherColumns()
{
    QFETCH(int, readFailure);
    QFETCH(bool, storedHere);
    QFETCH(bool, sent);
    QFETCH(QString, nameSent);
    QFETCH(QString, nameHere);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    startClient(storedHere);
    // Listed as this device's own, so that no pull brings it in.
    m_server->addChange(QStringLiteral("aiitems"), QStringLiteral("t-1"), QStringLiteral("INSERT"), Member,
                        {{"uid", "t-1"}, {"name", "Renamed elsewhere"}, {"priority", 2}});
    // The -1 of an answered read is no value of the enum and must not be passed on as a failure.
    if (readFailure >= 0)
        m_server->failScript(QStringLiteral("/readupdate.php"), TestCloudServer::Failure(readFailure));
    QSignalSpy failed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncFailed);
    // The local priority becomes 3 while the cloud has 2, so the value in the request shows which
    // side supplied the changed column.
    if (storedHere) {
        QVERIFY(SqlRunner::exec(TestDatabase::master(),
                                SqlStatement(QStringLiteral("update aiitems set priority = 3 where uid = 't-1'"))));
    }
    // The fourth field names the changed columns. The single-row dispatch used by the other tests
    // passes no such list.
    m_controller->dispatchSyncRequests({{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t-1"),
                                         {QStringLiteral("priority")}}});
    // The batch call is followed by an explicit start of the push, which the tests that queue
    // single rows do without.
    m_controller->dispatchProcessNextPushRequest();

    if (readFailure == int(TestCloudServer::Failure::NoReply)) {
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
        QCOMPARE(CloudTest::dispatchRows(), QList<QStringList>({{"UPDATE", "aiitems", "t-1"}}));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
    }
    const QList<TestCloudServer::Request> updates = m_server->requestsTo(QStringLiteral("/task/update.php"));
    QCOMPARE(updates.size(), sent ? 1 : 0);
    // The cloud's record is read only if the task is still stored here; for a removed one the row
    // is dropped before any request.
    QCOMPARE(!m_server->requestsTo(QStringLiteral("/readupdate.php")).isEmpty(), storedHere);
    if (sent) {
        const QVariantMap body = CloudTest::parseJson(updates.constFirst().body);
        QCOMPARE(body.value(QStringLiteral("name")).toString(), nameSent);
        QCOMPARE(body.value(QStringLiteral("priority")).toInt(), 3);
    }
    // For the removed task this expects an empty text, so it also shows that the cloud's copy was
    // not inserted here.
    QCOMPARE(CloudTest::columnValue(QStringLiteral("aiitems"), QStringLiteral("t-1"), QStringLiteral("name")).toString(),
             nameHere);
}

// A drop in a list in the user's order sends the cloud the order rows of the
// tasks whose place changed, no others, each position a whole number as the
// cloud's records hold them: before the list's first task, and after its
// last, below which the tasks without a stored position come first.
void TestCloudPush::aDropSendsTheRowsWhosePlaceChanged()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    constexpr int Tasks = 200;
    QVERIFY(TaskFixture::insertProject(db, QStringLiteral("P-LIST"), QStringLiteral("List")));
    // The numbers are padded to three digits, T000 to T199, so that sorting the uids as text gives
    // the same order as their numbers.
    for (int i = 0; i < Tasks; ++i) {
        TaskFixture::Task task = TaskFixture::task("", "P-LIST");
        task.uid = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(TaskFixture::insertTask(db, task));
    }
    startClient(false);
    ViewCase view;
    view.uid = QStringLiteral("P-LIST");
    view.sortOrder = 5;
    const auto model = view.build(db);
    // The test dispatches nothing itself: the model passes the order rows it writes to this
    // controller.
    model->setSyncController(m_controller.get());
    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(QStringLiteral("P-LIST"));
    QSignalSpy completed(m_controller.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);

    constexpr int InjectBefore = 0;
    constexpr int InjectLast = 3;
    // The first drop moves T150 in front of T000. The second moves T003 to the end, which needs no
    // neighbour, so its reference uid is empty.
    QVERIFY(model->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill,
                                                 {QStringLiteral("T150")}, QStringLiteral("T000"), InjectBefore));
    QVERIFY(model->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill,
                                                 {QStringLiteral("T003")}, QString(), InjectLast));

    // Both conditions are needed: a completion may be signalled after the first drop's rows, while
    // those of the second are still queued.
    QTRY_VERIFY_WITH_TIMEOUT(completed.count() >= 1 && CloudTest::dispatchRows().isEmpty(), 10000);
    const QList<TestCloudServer::Request> creates = m_server->requestsTo(QStringLiteral("/sorting/create.php"));
    // Equal counts mean that every push went to the sorting script, so a drop does not send the
    // tasks themselves.
    QCOMPARE(m_server->pushRequests().size(), creates.size());
    QStringList sent;
    for (const TestCloudServer::Request &request : creates) {
        const QVariantMap body = CloudTest::parseJson(request.body);
        const QString sorting = body.value(QStringLiteral("sorting")).toString();
        // Digits only: a position such as "-1" or "2.5" would fail. This matters most for T150,
        // which needs a place before the first task.
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+$")).match(sorting).hasMatch(), qPrintable(sorting));
        sent << body.value(QStringLiteral("itemuid")).toString();
    }
    // Two rows for 200 tasks, in the order of the drops. Renumbering the whole list would show up
    // here as extra uids.
    QCOMPARE(sent, (QStringList{"T150", "T003"}));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QUORVANE_TEST_MAIN(TestCloudPush)
#include "tst_cloudpush.moc"
