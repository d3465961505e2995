#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "localsyncfixture.h"
#include "phonepeer.h"
#include "reserveduids.h"
#include "syncserver.h"
#include "xadbhelper.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>

namespace {
const QString KnownPhone = QStringLiteral("KITCHEN-PHONE");
const QString NewPhone = QStringLiteral("NEW-PHONE");
const QString StrangePhone = QStringLiteral("STRANGE-PHONE");
const QString EarlierSync = QStringLiteral("2020-01-01 00:00:00 +0000");
const QString AlertTitle = QStringLiteral("New Sync Partner");
// Another device of the network: another loopback address.
const QString ImpostorHost = QStringLiteral("127.0.0.7");
const QString AllowButton = QStringLiteral("Allow");
const QString DenyButton = QStringLiteral("Deny");
// How long a phone waits for the server to hang up: well before the server
// drops a connection that went silent (5 s), so that a hang-up seen is the
// server's answer, not its timeout, however busy the machine.
constexpr int HangUpMs = 3000;
// What a session's end gives a program before it ends it by force.
constexpr int EndWithinMs = 5000;

// As the user left it on an earlier run: the program's settings file (under
// the organisation and application names the start-up gives) says that the
// Wi-Fi sync server is on.
void turnOnWiFiSync()
{
    QSettings settings(QStringLiteral("zanderwick"), XADBHelper::baseName());
    settings.setValue(QStringLiteral("enableWiFiServer"), 1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

// The task a phone brings along in its change document.
QString phoneTask(const QString &uid, const QString &name)
{
    return PhoneDocument()
        .update(QStringLiteral("aiitems"), {{QStringLiteral("uid"), uid},
                                            {QStringLiteral("name"), name},
                                            {QStringLiteral("aiprojects_uid"), QString(ReservedUID::Inbox)},
                                            {QStringLiteral("deleted_flag"), QStringLiteral("0")}})
        .text();
}
} // namespace

// Phones sync with the program over the local network (Wi-Fi sync, turned
// on earlier), each journey in a real X display with the real program.
class TestSyncJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // A known phone is served while a new one waits for the user's answer;
    // the user allows one new phone and denies another in the alert window,
    // and a device that sends the allowed phone's name from another host.
    void pairNewPhonesWhileAKnownPhoneSyncs()
    {
        const QString kitchenTask = QStringLiteral("Buy coffee beans");
        const QString newPhoneTask = QStringLiteral("Call the plumber");
        const QString strangeTask = QStringLiteral("Planted by a stranger");
        THEN(turnOnWiFiSync());
        // Every trace of the program is read for the codes at the end.
        ProgramLog::enableTraces();
        STEP(m_journey->start());
        SyncServer *server = m_journey->controller()->syncServer();
        QVERIFY2(server && server->isListening(), "the Wi-Fi sync server does not listen");
        m_port = server->serverPort();
        // The kitchen phone synced before and was allowed on this host.
        THEN(LocalSyncFixture::setKnownPartner(KnownPhone));
        QVERIFY2(!m_journey->windowShowing(AlertTitle), "an alert shows before any phone came");

        // A new phone asks to pair: the program shows the code to type on it.
        PhonePeer newPhone;
        QVERIFY(newPhone.connectTo(m_port));
        const QString newPhoneCode = pairingCode(newPhone.firstSync());
        QVERIFY2(!newPhoneCode.isEmpty(), "the new phone got no pairing code");
        SEEN(alertShows(newPhoneCode));
        QVERIFY2(!alert().text(AllowButton), "the alert asks to allow before the phone asked to sync");
        QVERIFY2(!m_journey->screenPicture(QStringLiteral("pairing-code")).isEmpty(), "the screen was not drawn");
        QStringList shownWithCodes = alert().texts().filter(newPhoneCode);

        // The code typed, the phone asks to sync; the program asks the user
        // and hangs up meanwhile.
        newPhone.sendLine(QStringLiteral("+GET SYNC ") + NewPhone);
        QVERIFY2(newPhone.waitForDisconnected(HangUpMs), "the new phone is kept waiting for the answer");
        SEEN(asksAbout(NewPhone, newPhoneCode));
        QVERIFY2(!m_journey->screenPicture(QStringLiteral("pairing-question")).isEmpty(), "the screen was not drawn");
        shownWithCodes << alert().texts().filter(newPhoneCode);

        // Meanwhile the known phone syncs as always: served at all, as the
        // question waits for an answer that does not come, it is served
        // beside the question, not after it.
        THEN(syncWholeExchange(KnownPhone, phoneTask(QStringLiteral("KITCHEN-T1"), kitchenTask)));
        SEEN(isNewer(m_journey->rows().partnerLastSync(KnownPhone), EarlierSync));
        THEN(expectStoredInInbox(kitchenTask));
        QVERIFY2(asksAbout(NewPhone, newPhoneCode), qPrintable(report()));

        // The user allows the new phone; it connects again and is served.
        STEP(m_journey->click(alert().text(AllowButton)));
        SEEN(!m_journey->windowShowing(AlertTitle));
        QCOMPARE(m_journey->rows().partnerLastSync(NewPhone), QString());
        THEN(syncWholeExchange(NewPhone, phoneTask(QStringLiteral("NEW-T1"), newPhoneTask)));
        SEEN(!m_journey->rows().partnerLastSync(NewPhone).isEmpty());
        THEN(expectStoredInInbox(newPhoneTask));
        SEEN(m_journey->screen().task(newPhoneTask).isShown());
        SEEN(m_journey->screen().task(kitchenTask).isShown());
        QVERIFY2(!m_journey->windowShowing(AlertTitle), "the served phone is asked about again");

        // A strange phone asks, and at once tries to push its document; the
        // user denies it.
        PhonePeer strangePhone;
        QVERIFY(strangePhone.connectTo(m_port));
        const QString strangeCode = pairingCode(strangePhone.firstSync());
        QVERIFY2(!strangeCode.isEmpty(), "the strange phone got no pairing code");
        THEN(pushUnasked(strangePhone, StrangePhone, phoneTask(QStringLiteral("STRANGE-T1"), strangeTask)));
        SEEN(asksAbout(StrangePhone, strangeCode));
        shownWithCodes << alert().texts().filter(strangeCode);
        STEP(m_journey->click(alert().text(DenyButton)));
        SEEN(!m_journey->windowShowing(AlertTitle));

        // Denied, it is refused when it comes back, and the user is asked
        // again once it paired again.
        PhonePeer strangeAgain;
        QVERIFY(strangeAgain.connectTo(m_port));
        const QString strangeAgainCode = pairingCode(strangeAgain.firstSync());
        THEN(pushUnasked(strangeAgain, StrangePhone, phoneTask(QStringLiteral("STRANGE-T1"), strangeTask)));
        SEEN(asksAbout(StrangePhone, strangeAgainCode));
        shownWithCodes << alert().texts().filter(strangeAgainCode);
        STEP(m_journey->click(alert().text(DenyButton)));
        SEEN(!m_journey->windowShowing(AlertTitle));
        QCOMPARE(m_journey->rows().partnerLastSync(StrangePhone), QString());
        QVERIFY2(m_journey->rows().tasksNamed(strangeTask).isEmpty(), "the denied phone's task was stored");
        QVERIFY2(!m_journey->screen().task(strangeTask).isShown(), "the denied phone's task is shown");

        // Another device of the network that sends the allowed phone's name
        // gets nothing; the user is asked about that host, names it and denies.
        PhonePeer impostor;
        QVERIFY(impostor.connectTo(m_port, QHostAddress(ImpostorHost)));
        THEN(pushUnasked(impostor, NewPhone, phoneTask(QStringLiteral("NEW-T1"), strangeTask)));
        SEEN(alertShows(ImpostorHost) && asksAbout(NewPhone, QString()));
        QVERIFY2(!m_journey->screenPicture(QStringLiteral("pairing-new-host")).isEmpty(), "the screen was not drawn");
        STEP(m_journey->click(alert().text(DenyButton)));
        SEEN(!m_journey->windowShowing(AlertTitle));
        QVERIFY2(m_journey->rows().tasksNamed(strangeTask).isEmpty(), "the impostor's task was stored");
        QCOMPARE(m_journey->rows().tasksNamed(newPhoneTask).size(), 1);
        THEN(syncWholeExchange(NewPhone, phoneTask(QStringLiteral("NEW-T2"), QStringLiteral("Still my phone"))));
        THEN(expectStoredInInbox(QStringLiteral("Still my phone")));

        // The codes were for the user's eyes only.
        for (const QString &shown : qAsConst(shownWithCodes)) {
            const QStringList leaks = m_journey->log().linesWith(shown);
            QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        }
        for (const QString &code : {newPhoneCode, strangeCode, strangeAgainCode}) {
            const QStringList leaks = tracesNaming(code);
            QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        }
    }

    // Half a new name typed in a row when the kitchen phone syncs a task of
    // its own: the editor stays open with what was typed, and the Return
    // stores the whole name; the phone's task shows once the edit is done.
    void aPhoneSyncLeavesTheRowEditorAlone()
    {
        THEN(turnOnWiFiSync());
        STEP(m_journey->start());
        SyncServer *server = m_journey->controller()->syncServer();
        QVERIFY2(server && server->isListening(), "the Wi-Fi sync server does not listen");
        m_port = server->serverPort();
        THEN(LocalSyncFixture::setKnownPartner(KnownPhone));
        const QString kiwi = QStringLiteral("kiwi");
        THEN(addTaskWithButton(kiwi));
        const QString uid = m_journey->screen().task(kiwi).uid;
        THEN(selectTask(kiwi));
        for (const char *keys : {"F2", "ctrl+a"})
            STEP(m_journey->press(QString::fromLatin1(keys)));
        const QString half = QStringLiteral("kiwi renamed slowl");
        STEP(m_journey->type(half));
        const auto typed = [this] {
            QQuickItem *field = m_journey->screen().focusedTextField();
            return field ? field->property("text").toString() : QString();
        };
        SEEN(typed() == half);

        const QString kitchenTask = QStringLiteral("Buy coffee beans");
        THEN(syncWholeExchange(KnownPhone, phoneTask(QStringLiteral("KITCHEN-T1"), kitchenTask)));
        THEN(expectStoredInInbox(kitchenTask));
        QVERIFY2(typed() == half, qPrintable(report()));
        QCOMPARE(m_journey->rows().task(uid).name, kiwi);

        STEP(m_journey->type(QStringLiteral("y")));
        STEP(m_journey->press(QStringLiteral("Return")));
        const QString whole = QStringLiteral("kiwi renamed slowly");
        SEEN(m_journey->rows().task(uid).name == whole);
        SEEN(m_journey->screen().task(whole).isShown() && m_journey->screen().task(kitchenTask).isShown());
        QCOMPARE(m_journey->controller()->mapWidget()->currentUID(), uid);
    }

    // The program, a process of its own, with phones of as many hosts asking
    // to pair while their questions wait, one on show and the others behind
    // it: closing the main window ends the program with 0 within five
    // seconds.
    void closingTheWindowWithPairingQuestionsWaitingEnds()
    {
        THEN(turnOnWiFiSync());
        Journey::markReturningUser();
        XInput &input = m_journey->input();
        for (const int phones : {0, 2, 5}) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            // The trace that names the sync server's port.
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.app.debug=true"));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(QUORVANE_BINARY), QStringList());
            QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
            const WId window = input.findWindow(program.processId(), QStringLiteral("Quorvane:Me"));
            ON_WINDOW(window);
            ON_WINDOW(!input.waitForStillPicture(window).isNull());
            QByteArray log;
            const QRegularExpression portLine(QStringLiteral("Bonjour Server started on Port\\s+(\\d+)"));
            QVERIFY2(QTest::qWaitFor([&] {
                         log += program.readAllStandardError();
                         return portLine.match(QString::fromUtf8(log)).hasMatch();
                     }, StepTimeoutMs),
                     "the sync server does not listen");
            const quint16 port = quint16(portLine.match(QString::fromUtf8(log)).captured(1).toUInt());
            for (int phone = 0; phone < phones; ++phone) {
                PhonePeer peer;
                QVERIFY(peer.connectTo(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(20 + phone))));
                QVERIFY(!pairingCode(peer.firstSync()).isEmpty());
                peer.sendLine(QStringLiteral("+GET SYNC WAITING-PHONE-%1").arg(phone));
                QVERIFY2(peer.waitForDisconnected(HangUpMs), "the phone is kept waiting for the answer");
            }

            QElapsedTimer closing;
            closing.start();
            ON_WINDOW(input.pressCloseKey(window));
            QVERIFY2(QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; }, 3 * EndWithinMs),
                     qPrintable(QStringLiteral("with %1 questions waiting the program did not end").arg(phones)));
            QVERIFY2(closing.elapsed() < EndWithinMs,
                     qPrintable(QStringLiteral("with %1 questions waiting the program took %2 ms to end")
                                    .arg(phones)
                                    .arg(closing.elapsed())));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        }
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const QQuickWindow *shown = m_journey->windowShowing(AlertTitle);
        const QStringList alertTexts = shown ? alert().texts() : QStringList();
        QStringList partners;
        for (const QString &partner : {KnownPhone, NewPhone, StrangePhone})
            partners << partner + QLatin1Char('=') + m_journey->rows().partnerLastSync(partner);
        return QStringLiteral("The alert window %1; aisync: %2; the main window shows tasks: %3")
            .arg(shown ? QStringLiteral("shows \"%1\"").arg(alertTexts.join(QStringLiteral("\" \"")))
                       : QStringLiteral("is not shown"),
                 partners.join(QStringLiteral(", ")), m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    ShownScreen alert() const
    {
        return ShownScreen(m_journey->windowShowing(AlertTitle));
    }

    bool alertShows(const QString &text) const
    {
        return m_journey->windowShowing(AlertTitle)
            && !alert().texts().filter(text).isEmpty();
    }

    // The alert names the phone, shows its code (when it gave one) and offers both answers.
    bool asksAbout(const QString &partner, const QString &code) const
    {
        return alertShows(partner) && (code.isEmpty() || alertShows(code)) && alert().text(AllowButton)
            && alert().text(DenyButton);
    }

    // The four digits of the server's answer to "+FIRST SYNC"; empty when the answer is not one.
    static QString pairingCode(const QString &answer)
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("\\A\\n-FIRST SYNC (\\d{4})\\n\\z")).match(answer);
        return match.captured(1);
    }

    // A phone's exchange from its first line to the server's hang-up.
    void syncWholeExchange(const QString &partner, const QString &document)
    {
        PhonePeer phone;
        QVERIFY(phone.connectTo(m_port));
        const QString answer = phone.getSync(partner);
        ServerDocument changes;
        QVERIFY2(changes.parse(answer.left(answer.lastIndexOf(QStringLiteral("-GET SYNC")))),
                 qPrintable(partner + QStringLiteral(" got no change document")));
        QVERIFY2(!phone.pushSync(document).isEmpty(), qPrintable(partner + QStringLiteral(" could not push")));
        QVERIFY2(phone.getNextAttachment().endsWith(QStringLiteral("+PUSH ATTACHMENTS\n")),
                 qPrintable(partner + QStringLiteral(" got no end of the attachments")));
        phone.finish();
        QVERIFY2(phone.waitForDisconnected(HangUpMs), qPrintable(partner + QStringLiteral(" was not let go")));
    }

    // A phone that is not allowed asks for the changes and pushes its own
    // document in the same breath; the server hangs up without an answer.
    void pushUnasked(PhonePeer &phone, const QString &partner, const QString &document)
    {
        QStringList lines{QStringLiteral("+GET SYNC ") + partner, QStringLiteral("+PUSH SYNC")};
        lines << document.split(QLatin1Char('\n'), Qt::SkipEmptyParts) << QStringLiteral("-PUSH SYNC");
        phone.sendLines(lines);
        QVERIFY2(phone.waitForDisconnected(HangUpMs), "the server kept talking to a phone it does not know");
        QCOMPARE(phone.receivedAfter(0), QString());
    }

    void expectStoredInInbox(const QString &title)
    {
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const StoredTask row = m_journey->rows().tasksNamed(title).constFirst();
        QCOMPARE(row.projectUID, QString(ReservedUID::Inbox));
        QVERIFY(!row.isDeleted());
    }

    // The traces of the sync server and of the alert window that hold the
    // code as a number of its own. Elsewhere (dates, sizes, SQL) four digits
    // may match by chance; so may the sizes these traces give.
    QStringList tracesNaming(const QString &code) const
    {
        const QRegularExpression number(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(code));
        const QRegularExpression size(QStringLiteral("\\d+ characters"));
        QStringList found;
        for (const char *category : {"quorvane.sync", "quorvane.widgets"}) {
            for (const QString &message : m_journey->log().messagesOf(QLatin1String(category))) {
                if (QString(message).remove(size).contains(number))
                    found << message;
            }
        }
        return found;
    }

    static bool isNewer(const QString &sqlTime, const QString &than)
    {
        return !sqlTime.isEmpty() && sqlTime > than;
    }

    quint16 m_port = 0;
};

JOURNEY_MAIN(TestSyncJourneys)

#include "tst_syncjourneys.moc"
