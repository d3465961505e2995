/*
 * Runs the registrar, the browser and the sync server against the system's DNS-SD library while
 * the D-Bus system address points at a path that does not exist. Failures must arrive as error
 * signals, not as a hang or a success. The environment check comes first, and when it fails QtTest
 * skips the remaining tests, so nothing is announced on a real network.
 */
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "localsyncfixture.h"
#include "phonepeer.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSignalSpy>

// The real DNS-SD library with no daemon within reach: announcing and
// browsing fail cleanly and the sync server still serves its phones.
class TestBonjourNoDaemon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registrationFailsAndServerStillSyncs();
    void browsingFails();
};

void TestBonjourNoDaemon::initTestCase()
{
    // The test must never reach a daemon of the machine's real network.
    QVERIFY(qgetenv("DBUS_SYSTEM_BUS_ADDRESS").startsWith("unix:path=/nonexistent"));
}

void TestBonjourNoDaemon::registrationFailsAndServerStillSyncs()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    SyncServer server;
    server.setDatabase(TestDatabase::master());
    // Port 0 lets the system pick a free port, which serverPort() then reports.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));

    AIBonjourRegistrar registrar;
    QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    registrar.registerService(AIBonjourRecord(QStringLiteral("Quorvane:Win test"), QStringLiteral("_vellomarin1._tcp"),
                                              QString()),
                              server.serverPort());
    QTRY_VERIFY(errors.count() >= 1);
    // Checked only after the error has arrived; before that, a zero count would prove nothing.
    QCOMPARE(registered.count(), 0);
    QVERIFY(errors.first().first().toInt() != 0);

    // Nobody answers an approval request here, so the partner is set up before the phone connects.
    LocalSyncFixture::setKnownPartner(QStringLiteral("PHONE"));
    PhonePeer phone;
    QVERIFY(phone.connectTo(server.serverPort()));
    QVERIFY(phone.getSync(QStringLiteral("PHONE")).contains(QStringLiteral("<SYNC")));
    registrar.unregisterService();
    TestDatabase::closeMaster();
}

void TestBonjourNoDaemon::browsingFails()
{
    AIBonjourBrowser browser;
    QSignalSpy errors(&browser, &AIBonjourBrowser::error);
    browser.browseForServiceType(QStringLiteral("_vellomarin1._tcp"));
    QTRY_VERIFY(errors.count() >= 1);
}

QUORVANE_TEST_MAIN(TestBonjourNoDaemon)
#include "tst_bonjour_nodaemon.moc"
