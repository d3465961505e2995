/*
 * Drives the Wi-Fi sync and proxy settings of a running main controller: a test stores
 * preferences, has the controller reload them, and looks at the listening port, the DNS-SD calls a
 * fake recorded, or the application's proxy. One controller serves all tests, and Qt Test runs
 * them in the order they are declared. Some begin where an earlier one stopped: the tests that
 * reload and turn off Wi-Fi sync need the server that turningWiFiSyncOnListensAndAnnounces opened.
 * Stored preferences and the proxy also outlive a test. The last tests cover a failed cloud
 * reconnection and the reload after a sync.
 */
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "controllerfixture.h"
#include "fakednssd.h"
#include "localhttpserver.h"
#include "logcapture.h"
#include "mainwindowqmlintegrated.h"
#include "preferencesdialog.h"
#include "wifipage.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "xaprivatecloudsynccontroller.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"

#include <algorithm>
#include <QApplication>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkProxyFactory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

namespace {
// Makes a real connection over the loopback interface and waits up to three seconds for it; the
// socket closes on return. A QTcpSocket follows the application's proxy by default, so the answer
// is about the port itself only while no proxy is in force. Its callers run before the proxy
// tests.
bool canConnect(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(3000);
}

// Picks one function's calls from the fake's log, in the order they were recorded. The log goes
// back to the last FakeDnsSd::reset(), so a test that expects an exact number resets first.
QList<FakeDnsSd::Call> callsOf(const QByteArray &function)
{
    QList<FakeDnsSd::Call> found;
    for (const FakeDnsSd::Call &call : FakeDnsSd::calls()) {
        if (call.function == function)
            found << call;
    }
    return found;
}
} // namespace

class TestSyncNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Reset before the controller starts, so that serverIsOffByDefault reads a log that covers
        // the whole start.
        FakeDnsSd::reset();
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
    }

    void serverIsOffByDefault()
    {
        // The server object exists even while sync is off and just does not listen. The registrar
        // and the browser are null until sync is turned on.
        QVERIFY(m_controller->syncServer());
        QVERIFY(!m_controller->syncServer()->isListening());
        QVERIFY(!m_controller->bonjourRegistrar());
        QVERIFY(!m_controller->bonjourBrowser());
        QVERIFY(callsOf("DNSServiceRegister").isEmpty());
    }

    void serviceRecordNamesTheHost()
    {
        // The record is made by a static function, so it can be checked while no server is
        // listening.
        const AIBonjourRecord record = MainWindowQMLIntegrated::bonjourServiceRecord();
        QCOMPARE(record.serviceName, QStringLiteral("Quorvane:Win ") + QHostInfo::localHostName());
        QCOMPARE(record.registeredType, QStringLiteral("_vellomarin1._tcp"));
        QVERIFY(record.replyDomain.isEmpty());
    }

    void turningWiFiSyncOnListensAndAnnounces()
    {
        // Drops earlier calls, so that the single registration and the single browse counted below
        // come from this reload.
        FakeDnsSd::reset();
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 1);
        m_controller->reloadWiFiSettings();

        SyncServer *server = m_controller->syncServer();
        QVERIFY(server->isListening());
        const quint16 port = server->serverPort();
        // serverPort() is 0 for a server that does not listen. The test fixes no number: what is
        // announced is compared with the port the server reports.
        QVERIFY(port != 0);
        QVERIFY(canConnect(port));

        const QList<FakeDnsSd::Call> registrations = callsOf("DNSServiceRegister");
        QCOMPARE(registrations.size(), 1);
        QCOMPARE(registrations.first().name, (QStringLiteral("Quorvane:Win ") + QHostInfo::localHostName()).toUtf8());
        QCOMPARE(registrations.first().type, QByteArray("_vellomarin1._tcp"));
        // The record's empty reply domain must arrive as a null pointer, which DNS-SD takes as its
        // default domains.
        QVERIFY(registrations.first().domainIsNull);
        // DNS-SD wants the port in network byte order. On a little-endian machine port 8080
        // (0x1F90) is passed as 0x901F, which is 36895; passed unswapped, it would announce a
        // different port.
        QCOMPARE(registrations.first().portAsPassed, qToBigEndian(port));
        QCOMPARE(callsOf("DNSServiceBrowse").size(), 1);
        QVERIFY(m_controller->bonjourRegistrar());
        QVERIFY(m_controller->bonjourBrowser());
    }

    void reloadingWhileOnChangesNothing()
    {
        // Needs sync to be on already. Equal pointers alone could also come from new objects at
        // the old addresses; the unchanged number of DNS-SD calls shows that nothing was withdrawn
        // and registered again.
        const int callsBefore = FakeDnsSd::calls().size();
        AIBonjourRegistrar *registrar = m_controller->bonjourRegistrar();
        AIBonjourBrowser *browser = m_controller->bonjourBrowser();
        const quint16 port = m_controller->syncServer()->serverPort();
        m_controller->reloadWiFiSettings();
        QCOMPARE(m_controller->bonjourRegistrar(), registrar);
        QCOMPARE(m_controller->bonjourBrowser(), browser);
        QCOMPARE(m_controller->syncServer()->serverPort(), port);
        QCOMPARE(FakeDnsSd::calls().size(), callsBefore);
    }

    void turningWiFiSyncOffClosesAndWithdraws()
    {
        // Read before the server closes, as it reports port 0 afterwards and the last check needs
        // the old number.
        const quint16 port = m_controller->syncServer()->serverPort();
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 0);
        m_controller->reloadWiFiSettings();
        QVERIFY(!m_controller->syncServer()->isListening());
        QVERIFY(!m_controller->bonjourRegistrar());
        QVERIFY(!m_controller->bonjourBrowser());
        // The registration and the browse each hold a DNS-SD reference. Releasing it is what ends
        // the announcement, so none may be left.
        QCOMPARE(FakeDnsSd::liveReferences(), 0);
        QVERIFY(!canConnect(port));
    }

    void preferenceSignalSwitchesTheServer()
    {
        // The preferences announce the change; the controller follows it.
        auto *preferences = qobject_cast<PreferencesHandler *>(
            qmlContext(m_fixture.root())->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>());
        // This is the handler the scene's QML gets from its context, so a signal sent from it
        // takes the same connection as a change made there.
        QVERIFY(preferences);
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 1);
        // The signal carries no value: the controller reads the stored preference, which must
        // therefore be set first. The check follows at once, with no wait, so the server has to
        // switch within the emit.
        emit preferences->wifiSettingsChanged();
        QVERIFY(m_controller->syncServer()->isListening());
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 0);
        emit preferences->wifiSettingsChanged();
        QVERIFY(!m_controller->syncServer()->isListening());
    }

    void wifiPageShowsTheServer()
    {
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 1);
        m_controller->reloadWiFiSettings();
        m_controller->showCloudSyncPreferences();
        // The controller is not asked for its dialog; the loop takes the first PreferencesDialog
        // among the top-level widgets and keeps it.
        PreferencesDialog *dialog = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            dialog = dialog ? dialog : qobject_cast<PreferencesDialog *>(widget);
        QVERIFY(dialog);
        QCOMPARE(dialog->currentPage(), int(PreferencesDialog::Cloud));
        QVERIFY(dialog->wifiPage()->statusText().contains(QString::number(m_controller->syncServer()->serverPort())));

        // The dialog's own notice switches the server off again.
        PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 0);
        // This signal is the dialog's own, apart from the one of PreferencesHandler tested above;
        // the controller has to follow both.
        emit dialog->wifiSettingsChanged();
        QVERIFY(!m_controller->syncServer()->isListening());
        m_controller->showCalendarPreferences();
        // The pointer found earlier is used again: the second request must turn the page of the
        // same dialog, not open another.
        QCOMPARE(dialog->currentPage(), int(PreferencesDialog::Review));
        dialog->hide();
    }

    void proxyModes_data()
    {
        // The mode is the stored networkUseSystemProxy: 0 for none, 1 for the system's, 2 for the
        // manual one. Enum values travel as int, which needs no metatype of its own.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<bool>("useSystemConfiguration");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");

        QTest::newRow("no proxy") << 0 << int(QNetworkProxy::NoProxy) << false << QString() << 0 << QString()
                                  << QString();
        // The application's proxy reads NoProxy here as in mode 0; what tells the two apart is
        // that Qt is set to use the system's configuration.
        QTest::newRow("system proxy") << 1 << int(QNetworkProxy::NoProxy) << true << QString() << 0 << QString()
                                      << QString();
        QTest::newRow("manual http with login") << 2 << int(QNetworkProxy::HttpProxy) << false
                                                << QStringLiteral("proxy.example") << 3128
                                                << QStringLiteral("alice") << QStringLiteral("s3cret");
    }
    void proxyModes()
    {
        QFETCH(int, mode);
        QFETCH(int, proxyType);
        QFETCH(bool, useSystemConfiguration);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);

        // Every row stores a complete manual proxy. Modes 0 and 1 must therefore ignore it, and do
        // not pass merely because there was none to use.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), mode);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("proxy.example"));
        // The port is stored as text and must come out of the proxy as the number 3128.
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("3128"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("alice"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPassword"), QStringLiteral("s3cret"));
        m_controller->reloadNetworkSettings();

        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(int(proxy.type()), proxyType);
        QCOMPARE(QNetworkProxyFactory::usesSystemConfiguration(), useSystemConfiguration);
        // The host, port and login columns mean something only for the manual proxy; the other
        // rows leave them empty.
        if (mode == 2) {
            QCOMPARE(proxy.hostName(), host);
            QCOMPARE(int(proxy.port()), port);
            QCOMPARE(proxy.user(), user);
            QCOMPARE(proxy.password(), password);
        }
        // The password lives in the secret store, never in the settings file.
        QVERIFY(!QSettings().contains(QStringLiteral("networkManualProxyConnectionPassword")));
    }

    // A proxy password no secret service took is held for this run: the
    // proxy in force gets it.
    void proxyPasswordHeldForThisRunReachesTheProxy()
    {
        // Stands in for the secret store as long as it is in scope, so it comes before the
        // password is stored.
        UnavailableSecretStore noService;
        const QString key = QStringLiteral("networkManualProxyConnectionPassword");
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("proxy.example"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPort"), QStringLiteral("3128"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        // False says that the password was not stored for good. The value is still held in memory,
        // and the reload below must find it.
        QVERIFY(!PreferenceStore::setValue(key, QStringLiteral("held-only")));
        m_controller->reloadNetworkSettings();
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QStringLiteral("held-only"));
        QVERIFY(!QSettings().contains(key));
        // Takes the held password away again, so that it does not reach the tests that follow.
        PreferenceStore::remove(key);
    }

    void socksProxyAndUnknownMode()
    {
        // This test stores no address or port. It uses those left by the tests above, and the last
        // check relies on that host.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 1);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0);
        m_controller->reloadNetworkSettings();
        QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);
        // proxyModes left a user name in the settings. With authentication at 0 it must not reach
        // the proxy.
        QVERIFY(proxy.user().isEmpty());
        QVERIFY(proxy.password().isEmpty());

        // An unknown mode leaves the proxy as it was.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 3);
        // The type changes along with the mode on purpose: if mode 3 were treated as manual, the
        // proxy would turn into an HTTP one. That it is still Socks5 shows that nothing was
        // applied.
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
        m_controller->reloadNetworkSettings();
        proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(proxy.hostName(), QStringLiteral("proxy.example"));
    }

    // A manual proxy applies only with a host and a port a proxy can have;
    // otherwise the proxy in force stays.
    void incompleteManualProxyKeepsTheProxyInForce_data()
    {
        // The port is a text here because the preference is one, which also allows rows such as
        // 80a and an empty port.
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("applied");
        QTest::newRow("host and port") << "proxy.example" << "8080" << true;
        QTest::newRow("lowest port") << "proxy.example" << "1" << true;
        // Ports run from 1 to 65535. The rows take both ends and the first value beyond each, and
        // 65536 no longer fits the 16 bits of a port.
        QTest::newRow("highest port") << "proxy.example" << "65535" << true;
        QTest::newRow("port 0") << "proxy.example" << "0" << false;
        QTest::newRow("port 65536") << "proxy.example" << "65536" << false;
        QTest::newRow("port no number") << "proxy.example" << "80a" << false;
        QTest::newRow("no port") << "proxy.example" << "" << false;
        QTest::newRow("no host") << "" << "8080" << false;
    }
    void incompleteManualProxyKeepsTheProxyInForce()
    {
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, applied);
        // Each row first puts no proxy in force. A refused manual proxy then shows as NoProxy;
        // without this step the proxy of the row before would stay and look as if it had been
        // applied.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 0);
        m_controller->reloadNetworkSettings();
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionAddress"), host);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPort"), port);
        m_controller->reloadNetworkSettings();
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        // For port 65535 the type becomes HttpProxy; for 65536 the reload leaves the NoProxy set
        // above.
        QCOMPARE(proxy.type(), applied ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy);
        if (applied) {
            QCOMPARE(proxy.hostName(), host);
            QCOMPARE(int(proxy.port()), port.toInt());
        }
    }

    // The stored login reaches the proxy, and the password is in no log.
    void requestsThroughTheProxyCarryItsLogin()
    {
        // A server in this test plays the proxy. A plain http request goes to the proxy whole, so
        // this server answers it and service.example need not exist.
        LocalHttpServer proxyServer;
        QVERIFY(proxyServer.start());
        proxyServer.requireProxyCredentials("alice", "pr0xy-Secret");
        proxyServer.reply(200, "<token=abc123>");
        // Starts before the password is stored and loaded, so that the log covers those steps as
        // well as the request.
        LogCapture log;
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionType"), 0);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionAddress"), QStringLiteral("127.0.0.1"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPort"),
                                  QString::number(proxyServer.serverPort()));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionUser"), QStringLiteral("alice"));
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionPassword"), QStringLiteral("pr0xy-Secret"));
        m_controller->reloadNetworkSettings();

        QNetworkAccessManager network;
        // The caller owns the reply. It is declared after the access manager and so is destroyed
        // before it.
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(QStringLiteral("http://service.example/cloud/connectiontest.php")))));
        // The wait keeps the event loop running, without which the reply could not finish.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
        QCOMPARE(reply->readAll(), QByteArray("<token=abc123>"));
        // The program's own requests (its update check) may pass the proxy too.
        const auto requests = proxyServer.requests();
        // Searched from the end: if the request was first sent without a login and then repeated
        // with one, the later of the two is found.
        const auto test = std::find_if(requests.crbegin(), requests.crend(), [](const LocalHttpServer::Request &request) {
            return request.requestLine.contains("/cloud/connectiontest.php");
        });
        QVERIFY(test != requests.crend());
        // Basic authentication sends the user name and password, joined by a colon, in Base64.
        QCOMPARE(test->header("Proxy-Authorization"), "Basic " + QByteArray("alice:pr0xy-Secret").toBase64());
        QVERIFY(!log.text().contains(QLatin1String("pr0xy-Secret")));
        // The file is read as plain bytes, so the password would be found whatever key it stood
        // under.
        QFile settingsFile(QSettings().fileName());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        QVERIFY(!settingsFile.readAll().contains("pr0xy-Secret"));
        // Goes back to no proxy while the local server still exists; later requests would
        // otherwise be sent to a port that has closed.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 0);
        m_controller->reloadNetworkSettings();
    }

    void failedCloudReconnection_data()
    {
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<bool>("sharesRemoved");
        QTest::newRow("leaving the cloud removes joined shares") << -1 << true;
        QTest::newRow("a failed regular reconnection keeps them") << 0 << false;
        QTest::newRow("a failed full push keeps them") << 1 << false;
    }
    void failedCloudReconnection()
    {
        QFETCH(int, mergeType);
        QFETCH(bool, sharesRemoved);
        // No cloud account is set up, so every reconnection fails.
        QSqlQuery insert(TestDatabase::master());
        QVERIFY(insert.prepare(QStringLiteral("insert into aiprojects (uid, name, informonprogress, deleted_flag) "
                                              "values (?, ?, ?, 0)")));
        // Gives each row its own uid, so that projects kept by earlier rows do not clash: -1 makes
        // JOINED-0, 0 makes JOINED-1 and 1 makes JOINED-2.
        insert.addBindValue(QStringLiteral("JOINED-%1").arg(mergeType + 1));
        insert.addBindValue(QStringLiteral("Joined"));
        insert.addBindValue(QStringLiteral("owner@example.com"));
        QVERIFY(insert.exec());

        // The result is read right after this call, so the reconnection has to fail, and the
        // shares have to go, before it returns.
        m_controller->reloadPrivateSyncConnectionRequested(mergeType);

        QSqlQuery count(TestDatabase::master());
        // Counts the rows themselves and does not look at deleted_flag, so a removed share must be
        // gone from the table. Projects kept by earlier rows are counted too, which is why the
        // kept case asks for more than 0 and not for exactly 1.
        QVERIFY(count.exec(QStringLiteral("select count(*) from aiprojects where uid like 'JOINED-%'")));
        QVERIFY(count.next());
        if (sharesRemoved)
            QCOMPARE(count.value(0).toInt(), 0);
        else
            QVERIFY(count.value(0).toInt() > 0);
    }

    void reloadAfterSyncReloadsTheShownList()
    {
        // A sync that ends reloads the library and the list; start-up is over.
        QSignalSpy reloaded(m_controller, &MainWindowQMLIntegrated::propagateChangesToAllProjects);
        // The sync controller is found among the main controller's children, and its signal plays
        // the end of a sync without any network. One propagateChangesToAllProjects must follow
        // directly, not two.
        emit m_controller->findChild<XAPrivateCloudSyncController *>()->reloadAfterSyncCompleted();
        QCOMPARE(reloaded.count(), 1);
    }

private:
    ControllerFixture m_fixture;
    // Set in initTestCase and not owned here: it comes from m_fixture, and every test after that
    // uses it.
    MainWindowQMLIntegrated *m_controller = nullptr;
};

QUORVANE_TEST_MAIN(TestSyncNetwork)
#include "tst_syncnetwork.moc"
