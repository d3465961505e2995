/*
 * Plays a phone against the running main controller: peers talk to its sync server over a local
 * socket while the checks read the alert window's scene properties and click its buttons.
 * initTestCase starts the controller once, turns the server on and keeps its port and alert window
 * for the tests that follow. Because the controller and its partners outlive a single test, an
 * approval given in one still holds in the next, so the order of the data rows and the choice of
 * partner names matter.
 */
#include "aialertviewer.h"
#include "alertscene.h"
#include "controllerfixture.h"
#include "localsyncfixture.h"
#include "logcapture.h"
#include "mainwindowqmlintegrated.h"
#include "phonepeer.h"
#include "preferencestore.h"
#include "syncserver.h"
#include "testenvironment.h"

#include <QApplication>
#include <algorithm>
#include <QPointer>

namespace {
const QString kKnownPartner = QStringLiteral("KNOWN-PHONE");
const QString kNewPartner = QStringLiteral("NEW-PHONE");
} // namespace

// A phone pairs with the running program: the main controller's sync server
// shows the code in its alert window, and the user's answer there decides.
class TestPairingPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void codeIsShownAndHiddenByTheExchange();
    void answerInTheWindowDecides_data();
    void answerInTheWindowDecides();
    void knownPartnerOnAnotherHostIsAskedAbout();

private:
    QQuickView *scene() const { return alertSceneOf(m_alert); }
    // Reads a property of the scene's root object as text. There is no null check here: the
    // QVERIFY(scene()) in initTestCase ends the run before a test could get this far without a
    // scene.
    QString sceneText(const char *property) const { return scene()->rootObject()->property(property).toString(); }
    bool served(const QString &partner) const;

    ControllerFixture m_fixture;
    quint16 m_port = 0;
    QPointer<AIAlertViewer> m_alert;
};

void TestPairingPrompt::initTestCase()
{
    QVERIFY(m_fixture.start());
    LocalSyncFixture::setKnownPartner(kKnownPartner);
    // The preference has to be stored before reloadWiFiSettings, since the server is expected to
    // listen as soon as that call returns.
    PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), 1);
    m_fixture.controller()->reloadWiFiSettings();
    QVERIFY(m_fixture.controller()->syncServer()->isListening());
    m_port = m_fixture.controller()->syncServer()->serverPort();

    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto alert = std::find_if(windows.cbegin(), windows.cend(),
                                    [](QWidget *window) { return qobject_cast<AIAlertViewer *>(window); });
    QVERIFY(alert != windows.cend());
    m_alert = qobject_cast<AIAlertViewer *>(*alert);
    QVERIFY(scene());
    QVERIFY(!m_alert->isVisible());
}

void TestPairingPrompt::cleanup()
{
    m_alert->hide();
}

bool TestPairingPrompt::served(const QString &partner) const
{
    PhonePeer peer;
    if (!peer.connectTo(m_port))
        return false;
    peer.sendLine(QStringLiteral("+GET SYNC ") + partner);
    return !peer.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty();
}

void TestPairingPrompt::codeIsShownAndHiddenByTheExchange()
{
    const LogCapture log;
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_port));
    const QString reply = phone.firstSync();
    // "\n-FIRST SYNC 1234\n" trims to "-FIRST SYNC 1234", whose last four characters are the code.
    // The next check rebuilds the whole answer from them, so a longer code or a differently framed
    // answer fails.
    const QString code = reply.trimmed().right(4);
    QVERIFY2(reply == QStringLiteral("\n-FIRST SYNC %1\n").arg(code), qPrintable(reply));

    QVERIFY(m_alert->isVisible());
    QCOMPARE(sceneText("alertTitle"), QStringLiteral("New Sync Partner"));
    const QString message = sceneText("alertMessage");
    QCOMPARE(message, QStringLiteral("To authorize the new sync partner enter the confirmation code: ") + code);
    QVERIFY(!scene()->rootObject()->property("asksAnswer").toBool());

    QVERIFY(!phone.getSync(kKnownPartner).isEmpty());
    QVERIFY(!m_alert->isVisible());
    // The code must not reach the log. It is searched for together with its words, because four
    // bare digits could turn up in a log by chance.
    for (const QString &secret : {message, reply.trimmed(), QStringLiteral("code: ") + code})
        QVERIFY2(!log.text().contains(secret), qPrintable(secret));
}

void TestPairingPrompt::answerInTheWindowDecides_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("allowed");
    // Deny has to run first: once NEW-PHONE is allowed it stays allowed, and a deny run after that
    // would be served at once without a question.
    QTest::newRow("deny") << "denyButton" << false;
    QTest::newRow("allow") << "allowButton" << true;
}

void TestPairingPrompt::answerInTheWindowDecides()
{
    QFETCH(QString, button);
    QFETCH(bool, allowed);
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_port));
    const QString code = phone.firstSync().trimmed().right(4);
    phone.sendLine(QStringLiteral("+GET SYNC ") + kNewPartner);
    QVERIFY(phone.waitForDisconnected(1000));

    // The code's window now asks about the partner, the code beside it.
    QVERIFY(m_alert->isVisible());
    QVERIFY(scene()->rootObject()->property("asksAnswer").toBool());
    const QString question = sceneText("alertMessage");
    QVERIFY2(question.contains(kNewPartner) && question.endsWith(code), qPrintable(question));
    // A known partner is served while the question is open, and the question stays.
    QVERIFY(served(kKnownPartner));
    QVERIFY(m_alert->isVisible());
    QVERIFY(scene()->rootObject()->property("asksAnswer").toBool());

    QTest::mouseClick(scene(), Qt::LeftButton, Qt::NoModifier, alertSceneCentre(scene(), button));
    QVERIFY(!m_alert->isVisible());
    // This probe sends no +FIRST SYNC, so a denied partner is turned away here without raising a
    // new question.
    QCOMPARE(served(kNewPartner), allowed);
    // Refused, the partner is asked about again when it pairs again.
    PhonePeer again;
    QVERIFY(again.connectTo(m_port));
    again.firstSync();
    again.sendLine(QStringLiteral("+GET SYNC ") + kNewPartner);
    QCOMPARE(again.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty(), !allowed);
    // After an allow, the exchange itself has hidden the code that again.firstSync() put up, so
    // the window is closed; after a deny it is open with the question.
    QCOMPARE(m_alert->isVisible() && scene()->rootObject()->property("asksAnswer").toBool(), !allowed);
}

// A known phone that connects from another host of the network is asked
// about again, naming that host, in the same window.
void TestPairingPrompt::knownPartnerOnAnotherHostIsAskedAbout()
{
    const QString partner = QStringLiteral("MOVED-PHONE");
    LocalSyncFixture::setKnownPartner(partner, QStringLiteral("127.0.0.9"));
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_port));
    phone.sendLine(QStringLiteral("+GET SYNC ") + partner);
    QVERIFY(phone.waitForDisconnected(1000));

    QVERIFY(m_alert->isVisible());
    QVERIFY(scene()->rootObject()->property("asksAnswer").toBool());
    const QString question = sceneText("alertMessage");
    QVERIFY2(question.contains(QStringLiteral("\"%1\" now connects from 127.0.0.1").arg(partner)), qPrintable(question));
    QTest::mouseClick(scene(), Qt::LeftButton, Qt::NoModifier, alertSceneCentre(scene(), "allowButton"));
    QVERIFY(!m_alert->isVisible());
    QVERIFY(served(partner));
}

QUORVANE_TEST_MAIN(TestPairingPrompt)
#include "tst_pairingprompt.moc"
