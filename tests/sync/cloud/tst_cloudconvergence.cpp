#include "cloudtestsupport.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>

namespace {
// One device: its database and its identity towards the cloud.
struct Client
{
    QString databaseName;
    QString token;
    QString accessUID;
    qint64 lastSyncId = 0;
};
} // namespace

class TestCloudConvergence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void twoClientsConverge_data();
    void twoClientsConverge();

private:
    // The program has one "MASTER" connection: the clients take turns.
    bool switchTo(Client *client, const QString &backend);
    void leave(Client *client);

    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    bool m_online = true;
};

void TestCloudConvergence::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudConvergence::cleanup()
{
    m_controller.reset();
    m_server.reset();
    TestDatabase::closeMaster();
}

bool TestCloudConvergence::switchTo(Client *client, const QString &backend)
{
    if (client->databaseName.isEmpty()) {
        if (!TestDatabase::openFreshMaster(backend))
            return false;
        client->databaseName = PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName"));
    } else {
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), client->databaseName);
        if (!DBHandler().createAndOpenMasterDBConnection(nullptr))
            return false;
    }
    CloudTest::configureClient(*m_server, client->token, client->accessUID);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), client->lastSyncId);
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
    m_controller->enableAutoUpdate(100);
    return true;
}

void TestCloudConvergence::leave(Client *client)
{
    m_controller->disableAutoUpdate();
    m_controller.reset();
    client->lastSyncId = CloudTest::lastSyncId();
    TestDatabase::closeMaster();
}

void TestCloudConvergence::twoClientsConverge_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudConvergence::twoClientsConverge()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QSettings().clear();
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    m_server->addAccount(a.token, a.accessUID);
    m_server->addAccount(b.token, b.accessUID);

    // A creates a project with a task and pushes them.
    QVERIFY(switchTo(&a, backend));
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-1"}, {"name", "Garden"}, {"type", "P"}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-1"}, {"name", "Dig"}, {"aiprojects_uid", "p-1"},
                                             {"start_dt", "2024-05-01 07:30:00 +0000"}, {"priority", 2}}));
    m_controller->dispatchSyncRequest("INSERT", "aiprojects", "p-1");
    m_controller->dispatchSyncRequest("INSERT", "aiitems", "t-1");
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 10000);
    leave(&a);

    // B receives them, edits the task and pushes the edit; its own echo is not fetched.
    QVERIFY(switchTo(&b, backend));
    QTRY_COMPARE_WITH_TIMEOUT(CloudTest::columnValue("aiitems", "t-1", "name").toString(), QStringLiteral("Dig"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::columnValue("aiprojects", "p-1", "name").isValid(), 10000);
    QVERIFY(CloudTest::insertRow("aisyncdispatch", {{"action", "UPDATE"}, {"tablename", "aiitems"}, {"uid", "t-1"}}));
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("update aiitems set name = ? where uid = ?"), {"Dig deeper", "t-1"})));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->record("aiitems", "t-1").value("name").toString(), QStringLiteral("Dig deeper"),
                              10000);
    m_server->clearRequests();
    QTest::qWait(600);
    for (const TestCloudServer::Request &request : m_server->requestsTo("/readupdate.php"))
        QVERIFY(request.query.queryItemValue("ACCESSUID") != b.accessUID);
    leave(&b);

    // A receives B's edit; both databases now hold the same task.
    QVERIFY(switchTo(&a, backend));
    QTRY_COMPARE_WITH_TIMEOUT(CloudTest::columnValue("aiitems", "t-1", "name").toString(), QStringLiteral("Dig deeper"),
                              10000);
    QCOMPARE(CloudTest::rowCount("aisyncdispatch"), 0);
    const QVariantList inA{CloudTest::columnValue("aiitems", "t-1", "aiprojects_uid"),
                           CloudTest::columnValue("aiitems", "t-1", "start_dt"),
                           CloudTest::columnValue("aiitems", "t-1", "priority").toInt()};
    leave(&a);
    QVERIFY(switchTo(&b, backend));
    const QVariantList inB{CloudTest::columnValue("aiitems", "t-1", "aiprojects_uid"),
                           CloudTest::columnValue("aiitems", "t-1", "start_dt"),
                           CloudTest::columnValue("aiitems", "t-1", "priority").toInt()};
    QCOMPARE(inB.at(0).toString(), inA.at(0).toString());
    QCOMPARE(inB.at(1).toString(), QStringLiteral("2024-05-01 07:30:00 +0000"));
    QCOMPARE(inB.at(2).toInt(), inA.at(2).toInt());
    leave(&b);
}

QUORVANE_TEST_MAIN(TestCloudConvergence)
#include "tst_cloudconvergence.moc"
