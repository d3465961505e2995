/*
 * Drives a real XAPrivateCloudSyncController against a local TestCloudServer and checks what goes
 * over the wire, what stays in the queue and what reaches the log. Each test starts a server,
 * writes the client's settings for it and only then builds the controller, because the controller
 * keeps using a token it has once loaded. Requests run asynchronously, so the tests poll the
 * server's recorded requests, the failure signal or the dispatch table before they compare.
 * Settings, secret store, certificate trust and master database are shared by the whole process
 * and are put back around each data row.
 */
#include "cloudtestsupport.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "secretstore.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>

namespace {
// The characters are picked for their encoding. In the expected prefix "+", "/" and "=" stay as
// they are in the token while "&" turns into %26 and the space into %20; the "@" of the access uid
// turns into %40.
const QString Token = QStringLiteral("tok+en/=1&x y");
const QString AccessUID = QStringLiteral("a b@c");
const QString EncodedPrefix = QStringLiteral("TOKEN=tok+en/=1%26x%20y&ACCESSUID=a%20b%40c");
} // namespace

// Qt Test runs a slot once for each row of its _data partner, with init() before and cleanup()
// after each row, so no row sees the settings or the database of the one before.
class TestCloudConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sendsNothingWithoutConfiguredConnection_data();
    void sendsNothingWithoutConfiguredConnection();
    void cachedTokenStaysUntilReload();
    void reloadAnnouncesTokenChanges_data();
    void reloadAnnouncesTokenChanges();
    void requestFrameOfEachScript_data();
    void requestFrameOfEachScript();
    void tokenMovesFromPlainSettingsToSecretStore();
    void logNeverHoldsTokenOrQuery_data();
    void logNeverHoldsTokenOrQuery();
    void secureConnectionChecksCertificate_data();
    void secureConnectionChecksCertificate();

private:
    std::unique_ptr<XAPrivateCloudSyncController> newController();
    // FakeOnlineState holds a pointer to this flag, so the fixture has to outlive the controllers
    // it hands out.
    bool m_online = true;
};

void TestCloudConnection::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudConnection::init()
{
    QSettings().clear();
    // The token needs its own removal: it is kept in the secret store, which clearing QSettings
    // does not reach.
    PreferenceStore::remove(QStringLiteral("prefPrivateCloudToken"));
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    m_online = true;
}

void TestCloudConnection::cleanup()
{
    // The untrusted certificate row turns trust off. Restoring it here, and not at the end of that
    // test, also covers a row that failed and returned early.
    TestCloudServer::trustCertificate(true);
    TestDatabase::closeMaster();
}

std::unique_ptr<XAPrivateCloudSyncController> TestCloudConnection::newController()
{
    auto controller = std::make_unique<XAPrivateCloudSyncController>();
    controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
    return controller;
}

// Each row lacks one thing a connection needs: a token, an open account, a server address or an
// access uid. The token "deactivated" is not empty, yet must count as no connection.
void TestCloudConnection::sendsNothingWithoutConfiguredConnection_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<QString>("accessUID");
    QTest::newRow("no account") << QString() << true << QString();
    QTest::newRow("deactivated") << QStringLiteral("deactivated") << true << QStringLiteral("member-1");
    QTest::newRow("no server") << QStringLiteral("token-1") << false << QStringLiteral("member-1");
    QTest::newRow("no access uid") << QStringLiteral("token-1") << true << QString();
}

void TestCloudConnection::sendsNothingWithoutConfiguredConnection()
{
    QFETCH(QString, token);
    QFETCH(bool, withServer);
    QFETCH(QString, accessUID);
    TestCloudServer server(true);
    // The server listens in the rows without a valid connection too, so that an unwanted request
    // would be recorded and not just fail to connect.
    QVERIFY(server.start());
    server.addAccount(QStringLiteral("token-1"), QStringLiteral("member-1"));
    CloudTest::configureClient(server, token, accessUID);
    if (!withServer)
        PreferenceStore::remove(QStringLiteral("prefPrivateCloudServer"));
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t-1"}, {"name", "Task"}}));

    LogCapture log;
    auto controller = newController();
    QVERIFY(!controller->hasValidConnection());
    // Queues the change although nothing can be sent; the last check of this test expects the row
    // to be still waiting.
    controller->dispatchSyncRequest(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    controller->enableAutoUpdate(50);
    controller->processCloudMergeList();
    for (int tick = 0; tick < 3; ++tick) {
        QMetaObject::invokeMethod(controller.get(), "checkCloudForUpdates");
        QTest::qWait(150);
    }

    QVERIFY(server.requests().isEmpty());
    // Exactly three lines, one for each direct call in the loop. The dispatch, the merge list or
    // timer ticks during the 450 ms of waiting would push the count higher if they ran a check of
    // their own.
    QCOMPARE(log.text().count(QStringLiteral("no valid connection - bailing out.")), 3);
    QCOMPARE(CloudTest::dispatchRows(), QList<QStringList>({{"INSERT", "aiitems", "t-1"}}));
}

void TestCloudConnection::cachedTokenStaysUntilReload()
{
    TestCloudServer server(true);
    QVERIFY(server.start());
    server.addAccount(QStringLiteral("old-token"), QStringLiteral("member-1"));
    CloudTest::configureClient(server, QStringLiteral("old-token"), QStringLiteral("member-1"));
    auto controller = newController();
    QVERIFY(controller->verifySyncConnection());

    // A logout rewrites the settings; the cached token stays in use until the reload.
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QString());
    QVERIFY(controller->verifySyncConnection());
    controller->checkCloudForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(QStringLiteral("/updatecheck.php")).size(), 1, 5000);
    // Looks at the request itself, since verifySyncConnection() returning true does not show which
    // token is sent.
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("TOKEN")), QStringLiteral("old-token"));

    // The reload reads the emptied setting, reports that no connection is left and drops the
    // cached token, so the next verification fails as well.
    QVERIFY(!controller->reloadSyncConnection());
    QVERIFY(!controller->verifySyncConnection());
}

// A reload emits the signal once in any case. Replacing token-a by token-b adds a second emission,
// while replacing it by an empty token does not and only turns the result to false.
void TestCloudConnection::reloadAnnouncesTokenChanges_data()
{
    QTest::addColumn<QString>("newToken");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<bool>("configured");
    QTest::newRow("unchanged") << QStringLiteral("token-a") << 1 << true;
    QTest::newRow("changed") << QStringLiteral("token-b") << 2 << true;
    QTest::newRow("logged out") << QString() << 1 << false;
}

void TestCloudConnection::reloadAnnouncesTokenChanges()
{
    QFETCH(QString, newToken);
    QFETCH(int, emissions);
    QFETCH(bool, configured);
    TestCloudServer server(true);
    QVERIFY(server.start());
    CloudTest::configureClient(server, QStringLiteral("token-a"), QStringLiteral("member-1"));
    auto controller = newController();
    // Loads token-a into the controller before the setting changes; without it the reload would
    // have no earlier token to compare with. The spy is created later, so it counts the reload's
    // signals only.
    QVERIFY(controller->verifySyncConnection());

    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), newToken);
    QSignalSpy changed(controller.get(), &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged);
    QCOMPARE(controller->reloadSyncConnection(), configured);
    QCOMPARE(changed.count(), emissions);
}

void TestCloudConnection::requestFrameOfEachScript_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("query");
    QTest::newRow("update check") << "checkCloudForUpdates" << "/updatecheck.php"
                                  << EncodedPrefix + "&VERSION=4&LASTID=12";
    QTest::newRow("change list") << "processCloudUpdateList" << "/updatelist.php"
                                 << EncodedPrefix + "&VERSION=4&LASTID=12";
    // The merge pull asks for the list without VERSION and LASTID, so the stored sync id of 12
    // must not show up here.
    QTest::newRow("full change list") << "processCloudMergeListPull" << "/updatelist.php" << EncodedPrefix;
    // Unlike in the token, the slash of the uid is escaped: "t 1/ä" becomes t%201%2F%C3%A4, with
    // the "ä" as its two UTF-8 bytes.
    QTest::newRow("record") << "processCloudPullRecord" << "/readupdate.php"
                            << EncodedPrefix + "&TABLE=aiitems&UID=t%201%2F%C3%A4&VERSION=4&shareddbname=owner%20db";
    // An UPDATE on aiitems goes to /task/update.php, and its query carries the account only,
    // neither table nor uid.
    QTest::newRow("push") << "dispatchSyncRequest" << "/task/update.php" << EncodedPrefix;
}

void TestCloudConnection::requestFrameOfEachScript()
{
    QFETCH(QString, operation);
    QFETCH(QString, script);
    QFETCH(QString, query);
    TestCloudServer server(true);
    QVERIFY(server.start());
    server.addAccount(Token, AccessUID);
    CloudTest::configureClient(server, Token, AccessUID);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 12);
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t 1/ä"}, {"name", "Task"}}));
    auto controller = newController();
    QSignalSpy failed(controller.get(), &XAPrivateCloudSyncController::cloudSyncFailed);

    if (operation == QLatin1String("dispatchSyncRequest")) {
        controller->dispatchSyncRequest(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t 1/ä"));
    } else if (operation == QLatin1String("processCloudPullRecord")) {
        QVERIFY(QMetaObject::invokeMethod(controller.get(), "processCloudPullRecord", Q_ARG(QString, "aiitems"),
                                          Q_ARG(QString, QString::fromUtf8("t 1/ä")), Q_ARG(QString, "owner db")));
    } else {
        // The row names the slot to call. invokeMethod returns false for a name the controller
        // does not have, so a misspelt row fails at once and not after the timeout.
        QVERIFY(QMetaObject::invokeMethod(controller.get(), operation.toLatin1().constData()));
    }

    // A push follows the update check of its pass.
    const bool push = operation == QLatin1String("dispatchSyncRequest");
    QTRY_COMPARE_WITH_TIMEOUT((push ? server.pushRequests() : server.requests()).size(), 1, 5000);
    const TestCloudServer::Request request = (push ? server.pushRequests() : server.requests()).first();
    QCOMPARE(request.path, QStringLiteral("/skarnel4") + script);
    // Compares the raw query, because a parsed QUrlQuery would hide differences in escaping and
    // order.
    QCOMPARE(QString::fromLatin1(request.rawQuery), query);
    QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
    // The server records a request before the client has handled the answer; the pause lets a late
    // failure signal arrive before it is counted.
    QTest::qWait(100);
    QCOMPARE(failed.count(), 0);
}

void TestCloudConnection::tokenMovesFromPlainSettingsToSecretStore()
{
    TestCloudServer server(true);
    QVERIFY(server.start());
    server.addAccount(QStringLiteral("legacy-token"), QStringLiteral("member-1"));
    CloudTest::configureClient(server, QString(), QStringLiteral("member-1"));
    PreferenceStore::remove(QStringLiteral("prefPrivateCloudToken"));
    // Written through QSettings directly, as PreferenceStore would put the token into the secret
    // store. The removal above first takes away what configureClient left for the empty token.
    QSettings().setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("legacy-token"));

    auto controller = newController();
    QVERIFY(controller->verifySyncConnection());
    controller->checkCloudForUpdates();
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 5000);
    QCOMPARE(server.requests().first().query.queryItemValue(QStringLiteral("TOKEN")), QStringLiteral("legacy-token"));
    // The token has to be moved, not copied: a plain copy left behind would still be readable in
    // the settings.
    QVERIFY(!QSettings().contains(QStringLiteral("prefPrivateCloudToken")));
    QCOMPARE(SecretStore::current()->readSecret(QStringLiteral("prefPrivateCloudToken")), QStringLiteral("legacy-token"));
}

void TestCloudConnection::logNeverHoldsTokenOrQuery_data()
{
    QTest::addColumn<int>("failure"); // -1: none
    QTest::newRow("answered") << -1;
    QTest::newRow("server error") << int(TestCloudServer::Failure::HttpError);
    QTest::newRow("no reply") << int(TestCloudServer::Failure::NoReply);
}

void TestCloudConnection::logNeverHoldsTokenOrQuery()
{
    QFETCH(int, failure);
    // Made of characters that need no escaping, so a plain text search would also find it inside a
    // logged URL.
    const QString secret = QStringLiteral("s3cr3t-token-value");
    TestCloudServer server(true);
    QVERIFY(server.start());
    server.addAccount(secret, QStringLiteral("member-1"));
    if (failure >= 0) {
        server.failScript(QStringLiteral("/updatecheck.php"), TestCloudServer::Failure(failure));
        server.failScript(QStringLiteral("/task/create.php"), TestCloudServer::Failure(failure));
    }
    CloudTest::configureClient(server, secret, QStringLiteral("member-1"));
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t-1"}, {"name", "Task"}}));

    LogCapture log;
    auto controller = newController();
    QSignalSpy failed(controller.get(), &XAPrivateCloudSyncController::cloudSyncFailed);
    controller->checkCloudForUpdates();
    QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(QStringLiteral("/updatecheck.php")).isEmpty(), 5000);
    if (failure >= 0) {
        // Waits for the first failure before the rules are cleared, so that the failures counted
        // further down can be told apart: one from this check, the second from the push.
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 1, 5000);
        // The push's own pass asks again: its check is answered, the push fails.
        server.clearFailures();
        server.failScript(QStringLiteral("/task/create.php"), TestCloudServer::Failure(failure));
    }
    controller->dispatchSyncRequest(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    if (failure >= 0)
        QTRY_VERIFY_WITH_TIMEOUT(failed.count() >= 2 && !server.requestsTo(QStringLiteral("/task/create.php")).isEmpty(),
                                 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);

    // Shows that the push was logged at all; with an empty log the two checks for absence below
    // would pass without proving anything.
    QVERIFY(log.text().contains(QStringLiteral("/skarnel4/task/create.php")));
    if (failure >= 0)
        QVERIFY(log.text().contains(QStringLiteral("NETWORK ACCESS ERROR")));
    QVERIFY(!log.text().contains(secret));
    // Catches a logged query string even if the token in it were escaped or cut short.
    QVERIFY(!log.text().contains(QStringLiteral("TOKEN=")));
}

// An invalid QVariant means that the SSL setting is left unset. The last row pairs that default
// with a plain HTTP server: the client must fail there and not try again without encryption.
void TestCloudConnection::secureConnectionChecksCertificate_data()
{
    QTest::addColumn<QVariant>("useSSL");
    QTest::addColumn<bool>("secureServer");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("https by default") << QVariant() << true << true << true;
    QTest::newRow("untrusted certificate") << QVariant() << true << false << false;
    QTest::newRow("http only when turned off") << QVariant(0) << false << true << true;
    QTest::newRow("https never falls back") << QVariant() << false << true << false;
}

void TestCloudConnection::secureConnectionChecksCertificate()
{
    QFETCH(QVariant, useSSL);
    QFETCH(bool, secureServer);
    QFETCH(bool, trusted);
    QFETCH(bool, reaches);
    TestCloudServer::trustCertificate(trusted);
    TestCloudServer server(secureServer);
    QVERIFY(server.start());
    server.addAccount(QStringLiteral("token-1"), QStringLiteral("member-1"));
    CloudTest::configureClient(server, QStringLiteral("token-1"), QStringLiteral("member-1"));
    if (useSSL.isValid())
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), useSSL);
    QVERIFY(CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", "t-1"}, {"name", "Task"}}));

    auto controller = newController();
    QSignalSpy failed(controller.get(), &XAPrivateCloudSyncController::cloudSyncFailed);
    controller->dispatchSyncRequest(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("t-1"));
    if (reaches) {
        QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 5000);
        QVERIFY(server.hasRecord(QStringLiteral("aiitems"), QStringLiteral("t-1")));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
        // The connection breaks during the TLS handshake, before an HTTP request is sent, so the
        // server has seen no token. The change stays queued for a later pass.
        QVERIFY(server.requests().isEmpty());
        QCOMPARE(CloudTest::dispatchRows().size(), 1);
    }
}

// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QUORVANE_TEST_MAIN(TestCloudConnection)
#include "tst_cloudconnection.moc"
