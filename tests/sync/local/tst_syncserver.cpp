#include "benchfigures.h"
#include "localsyncfixture.h"
#include "lockholder.h"
#include "peakmemory.h"
#include "phonepeer.h"
#include "syncpartnerbindings.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "xahelper.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

using namespace LocalSyncFixture;

namespace {
const QString kKnownPartner = QStringLiteral("PHONE-KNOWN");
const QString kThisHost = QStringLiteral("127.0.0.1");

// Another host of the network: another loopback address.
QHostAddress host(int last)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(last));
}

// A document the server accepts but that carries no record. Tests push it to get past the +PUSH
// SYNC step and reach the attachments.
QString rootOnlyDocument()
{
    return QStringLiteral("<SYNC Sender=\"PHONE\" Version=\"1.1\">\n</SYNC>");
}

QString newContextDocument(const QString &uid, const QString &subject)
{
    return PhoneDocument()
        .update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), uid}, {QStringLiteral("subject"), subject}})
        .text();
}

// An empty partner gives the bare command without a trailing space, which is how the tests send a
// request that names nobody.
QString getSyncLine(const QString &partner)
{
    return partner.isEmpty() ? QStringLiteral("+GET SYNC") : QStringLiteral("+GET SYNC ") + partner;
}

// A new peer asks for the partner's changes; true when it was served.
bool servedOnNewConnection(quint16 port, const QString &partner, const QHostAddress &from = host(1))
{
    // The peer is a local, so its connection ends on return although the exchange was not
    // finished; left open, it would hold the exchange and the next probe would be turned away. The
    // result is also false when the connection itself fails, so a negated check does not tell a
    // refusal from a failed connect.
    PhonePeer peer;
    if (!peer.connectTo(port, from))
        return false;
    peer.sendLine(getSyncLine(partner));
    return !peer.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty();
}

// A new phone pairs and asks to be served, and is turned away to wait for
// the answer; the code it was given.
QString pairAndAsk(quint16 port, const QString &partner, const QHostAddress &from = host(1))
{
    PhonePeer peer;
    if (!peer.connectTo(port, from))
        return QString();
    // "\n-FIRST SYNC 1234\n" is trimmed and its last four characters are taken, giving "1234". The
    // result below is empty if the server did not close the connection in time, so a caller that
    // checks for a non-empty code also checks that the phone was turned away rather than kept
    // waiting.
    const QString code = peer.firstSync().trimmed().right(4);
    peer.sendLine(getSyncLine(partner));
    return peer.waitForDisconnected(PhonePeer::DefaultTimeout) ? code : QString();
}

// A second connection to the database file that holds its write lock.
class WriteLock
{
public:
    WriteLock()
    {
        // The connection opens the same file as the master, under a name of its own. "begin
        // immediate" takes SQLite's write lock at once, where a plain "begin" would wait for the
        // first write. If either the open or the statement fails m_held stays false, which is why
        // tests check isHeld() before relying on the lock.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(TestDatabase::master().databaseName());
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("begin immediate"));
    }
    ~WriteLock()
    {
        // The transaction has to be over and the connection closed before removeDatabase, which
        // complains about a connection still in use. For the same reason no QSqlDatabase handle is
        // kept as a member: the methods look it up by name.
        release();
        QSqlDatabase::removeDatabase(kName);
    }
    bool isHeld() const { return m_held; }
    void release()
    {
        // Rolls back rather than commits, so the lock leaves no trace in the file. A second call
        // skips the rollback because m_held is already false.
        if (m_held)
            QSqlQuery(QSqlDatabase::database(kName)).exec(QStringLiteral("rollback"));
        m_held = false;
        QSqlDatabase::database(kName).close();
    }

private:
    // The name is shared by all instances, and adding a connection under a name in use replaces
    // the old one. Two locks must therefore not be alive together; the tests keep each in a block
    // of its own.
    static const QString kName;
    bool m_held = false;
};
const QString WriteLock::kName = QStringLiteral("LOCKER");

// A document of one attachment with bytes characters of data.
QString attachmentDocument(const QString &uid, int bytes)
{
    return PhoneDocument()
        .update(QStringLiteral("aiattachments"),
                {{QStringLiteral("uid"), uid}, {QStringLiteral("attachment"), QString(bytes, QLatin1Char('x'))}})
        .text();
}

void seedTasks(int count)
{
    QSqlQuery query(TestDatabase::master());
    // One transaction around the loop spares SQLite a commit for each row, which with thousands of
    // tasks would take far longer than the inserts. A failing QVERIFY returns from this helper
    // only: the test is marked as failed, but its caller goes on.
    TestDatabase::master().transaction();
    query.prepare(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"));
    for (int i = 0; i < count; ++i) {
        query.addBindValue(QStringLiteral("T-%1").arg(i));
        query.addBindValue(QStringLiteral("Task %1").arg(i));
        QVERIFY(query.exec());
    }
    QVERIFY(TestDatabase::master().commit());
}
} // namespace

// The line protocol of the sync server against phone peers on 127.0.0.x:
// each loopback address stands for another host of the network.
class TestSyncServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSyncAnswersWithAFourDigitCode();
    void pairingCodesStayInRange();
    void partnerNeedsApprovalOnItsHost_data();
    void partnerNeedsApprovalOnItsHost();
    void approvalIsKeptWithTheDatabase();
    void hostsAreNamedAlike_data();
    void hostsAreNamedAlike();
    void replayedPartnerFromAnotherHostGetsNothing();
    void questionCarriesTheCodeOfItsConnection();
    void pairingSurvivesAKnownPhonesExchange();
    void unknownPeerLeavesKnownPartnerServed_data();
    void unknownPeerLeavesKnownPartnerServed();
    void questionsWaitTheirTurn();
    void oneHostAsksOneQuestionAtATime();
    void stoppedPairingRefusesWhatWaitsAndAsksNoMore();
    void manyHostsNeverCrowdOutANewPhone_data();
    void manyHostsNeverCrowdOutANewPhone();
    void pairingsHeldOpenNeverHideANewPhone();
    void partnerIdentifierIsTakenAfterTenCharacters_data();
    void partnerIdentifierIsTakenAfterTenCharacters();
    void requestsWithoutServedPartnerCloseTheConnection_data();
    void requestsWithoutServedPartnerCloseTheConnection();
    void splitAndGluedLinesAreRead();
    void textBeforeGluedTerminatorIsNotPartOfTheDocument();
    void bareFinalTerminatorEndsTheExchange();
    void lineBeforeTheExchangeIsCutShort_data();
    void lineBeforeTheExchangeIsCutShort();
    void oversizeInputClosesAndChangesNothing_data();
    void oversizeInputClosesAndChangesNothing();
    void unusablePushChangesNothing_data();
    void unusablePushChangesNothing();
    void pushThatCannotBeStoredAnswersFailure();
    void pushWhileTheFileIsLockedForAMomentIsStored();
    void stateDoesNotLeakIntoTheNextConnection();
    void newcomerNeverTakesAnExchangesPlace_data();
    void newcomerNeverTakesAnExchangesPlace();
    void silentConnectionsLeavePhoneSyncsWhole();
    void connectionFloodLetsAFirstSyncComplete();
    void floodFromManyHostsLeavesAPairingPhone();
    void silentExchangeGivesWay();
    void pushInShortLinesCollectsInLinearTime();
    void endOfExchangeClosesOnce();
    void unknownLinesOutsideAPushAreIgnored();
    void attachmentThatCannotBeStoredAnswersFailure();

private:
    std::unique_ptr<SyncServer> m_server;
    std::unique_ptr<FakeDialogPresenter> m_dialogs;
    std::unique_ptr<PhonePeer> m_peer;
};

void TestSyncServer::init()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    setKnownPartner(kKnownPartner, kThisHost);
    m_dialogs = std::make_unique<FakeDialogPresenter>();
    m_server = std::make_unique<SyncServer>();
    m_server->setDatabase(TestDatabase::master());
    // Port 0 lets the system pick a free port, so parallel runs do not collide; peers ask
    // serverPort() for the number.
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_peer = std::make_unique<PhonePeer>();
    QVERIFY(m_peer->connectTo(m_server->serverPort()));
}

void TestSyncServer::cleanup()
{
    // The reverse of init: the peer goes before the server it talks to, and the server before the
    // database it reads and writes is closed.
    m_peer.reset();
    m_server.reset();
    m_dialogs.reset();
    TestDatabase::closeMaster();
}

void TestSyncServer::firstSyncAnswersWithAFourDigitCode()
{
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    const QString answer = m_peer->firstSync();
    // The pattern is anchored at both ends, so the line break before the answer counts as much as
    // the code. The captured digits are then compared with those in the alert, which ties what the
    // phone got to what the user sees.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\n-FIRST SYNC (\\d{4})\\n$")).match(answer);
    QVERIFY2(match.hasMatch(), qPrintable(answer));
    QCOMPARE(alerts.count(), 1);
    QCOMPARE(alerts.at(0).at(0).toString(), QStringLiteral("New Sync Partner"));
    QCOMPARE(alerts.at(0).at(1).toString(),
             QStringLiteral("To authorize the new sync partner enter the confirmation code: ") + match.captured(1));
    QCOMPARE(dismissed.count(), 0);

    // The partner's request hides the code, once.
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    // A second request on the same connection is answered again, but the code is already hidden,
    // so the dismissal must not be signalled a second time.
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QCOMPARE(dismissed.count(), 1);
}

void TestSyncServer::pairingCodesStayInRange()
{
    // Codes have four digits, with leading zeros where needed, and 9999 is not among them. Drawn
    // evenly from 0000 to 9998, 3,000 codes would hold about 2,590 different values, so the limit
    // of 1,000 leaves a wide margin for chance and still catches a generator that keeps to a few
    // values.
    QSet<QString> seen;
    for (int i = 0; i < 3000; ++i) {
        const QString code = SyncServer::makePairingCode();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}$")).match(code).hasMatch(), qPrintable(code));
        QVERIFY(code != QLatin1String("9999"));
        seen << code;
    }
    QVERIFY(seen.size() > 1000); // not one repeated value
}

void TestSyncServer::partnerNeedsApprovalOnItsHost_data()
{
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<bool>("servedAtOnce");
    QTest::addColumn<bool>("servedAfterAnswer");
    // Counts the questions over both requests of the test, the one before the answer and the one
    // after it. A refused partner that pairs twice is asked about twice; an allowed one is asked
    // about once and then served.
    QTest::addColumn<int>("questions");
    const QString stranger = QStringLiteral("STRANGER");
    // A refused partner is asked about again when it pairs again.
    QTest::newRow("new, paired, refused") << stranger << true << false << false << false << 2;
    QTest::newRow("new, paired, allowed") << stranger << true << true << false << true << 1;
    // A new partner that was given no code to compare is never asked about.
    QTest::newRow("new, not paired") << stranger << false << true << false << false << 0;
    // Pairing and a willing user are not enough without a name: there is nothing to ask about, so
    // the request is turned away both times.
    QTest::newRow("unnamed") << QString() << true << true << false << false << 0;
    QTest::newRow("known on this host") << kKnownPartner << false << false << true << true << 0;
    // Synced before partners were bound to hosts: asked about once, no code needed.
    QTest::newRow("known from before, on no host yet, allowed") << QStringLiteral("EARLIER") << false << true
                                                                 << false << true << 1;
    QTest::newRow("known from before, on no host yet, refused") << QStringLiteral("EARLIER") << false << false
                                                                 << false << false << 2;
}

void TestSyncServer::partnerNeedsApprovalOnItsHost()
{
    QFETCH(QString, partner);
    QFETCH(bool, pairs);
    QFETCH(bool, allow);
    QFETCH(bool, servedAtOnce);
    QFETCH(bool, servedAfterAnswer);
    QFETCH(int, questions);
    // Gives EARLIER a time of its last sync but no host, which makes it a partner that is known
    // and not yet bound. The row is there for each data set, and matters to those that use the
    // name.
    setPartnerLastSync(QStringLiteral("EARLIER"), QStringLiteral("2020-01-01 00:00:00 +0000"));
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")},
                                          {QStringLiteral("name"), QStringLiteral("secret task")}});
    // The logged change puts T1 into the document for a served partner. For the others it is the
    // data that must not be sent.
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"), XAHelper::currentSQLDateTime());
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    // Sends the request with or without pairing first. Without pairing the returned code is empty,
    // which the check on the question's ending below makes use of.
    const auto ask = [&](PhonePeer &peer) {
        const QString code = pairs ? peer.firstSync().trimmed().right(4) : QString();
        peer.sendLine(getSyncLine(partner));
        return code;
    };

    const QString code = ask(*m_peer);
    if (servedAtOnce) {
        ServerDocument document;
        const QString text = m_peer->receiveThrough(QStringLiteral("-GET SYNC"));
        // receiveThrough returns the text up to and including the terminator, so the terminator is
        // cut off before parsing. The last occurrence is taken, as the same words could also stand
        // in the data.
        QVERIFY(document.parse(text.left(text.lastIndexOf(QStringLiteral("-GET SYNC")))));
        QVERIFY(document.updatesByUid(QStringLiteral("aiitems")).contains(QStringLiteral("T1")));
        QVERIFY(m_peer->isConnected());
    } else {
        // Closed at once, before anybody answers, with nothing sent but the code.
        QVERIFY(m_peer->waitForDisconnected(1000));
        // The code was already taken out of the stream by firstSync, so whatever is left here
        // would be something a refused peer should not have got.
        QCOMPARE(m_peer->receivedAfter(0), QString());
    }
    // After the first request at most one question can have been asked: a row with 2 expects 1
    // here, a row with 1 expects 1, and a row with 0 expects none.
    QCOMPARE(asked.count(), qMin(questions, 1));
    if (!asked.isEmpty()) {
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("New Sync Partner"));
        const QString question = asked.at(0).at(1).toString();
        QVERIFY2(question.contains(QLatin1Char('"') + partner + QLatin1Char('"')), qPrintable(question));
        QVERIFY2(question.contains(kThisHost), qPrintable(question));
        // With pairing, the question has to end in "Confirmation code: 1234" or whatever the code
        // was. Without it, code is empty and the test is that the question does not end in
        // "Confirmation code: ", so no label stands there without a code.
        QCOMPARE(question.endsWith(QStringLiteral("Confirmation code: ") + code), pairs);
    }

    // A served peer still holds the exchange, so it has to go before the second request can be
    // served.
    m_peer.reset();
    // Called for each row, also where nothing was asked. An answer without a question changes
    // nothing: the known partner stays served although the row says false, and the unpaired
    // newcomer stays refused although it says true.
    m_server->answerPartnerApproval(allow);
    PhonePeer again;
    QVERIFY(again.connectTo(m_server->serverPort()));
    ask(again);
    QCOMPARE(!again.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty(), servedAfterAnswer);
    QCOMPARE(asked.count(), questions);
    QVERIFY(m_dialogs->askedTitles.isEmpty()); // nothing modal ever waits inside the server
}

// The approval is the database's: a restarted program serves the partner
// from its host without asking.
void TestSyncServer::approvalIsKeptWithTheDatabase()
{
    const QString partner = QStringLiteral("NEW-PHONE");
    m_peer.reset();
    QVERIFY(!pairAndAsk(m_server->serverPort(), partner, host(2)).isEmpty());
    m_server->answerPartnerApproval(true);
    // The assignment destroys the old server, so whatever the new one knows about the partner can
    // only come from the database. The spy below has to be attached to the new object, as
    // connections to the old one ended with it.
    m_server = std::make_unique<SyncServer>();
    m_server->setDatabase(TestDatabase::master());
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);

    QVERIFY(servedOnNewConnection(m_server->serverPort(), partner, host(2)));
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), partner, host(3)));
    // The one question belongs to host 3. Had the served request from host 2 raised one too, the
    // count would be 2.
    QCOMPARE(asked.count(), 1);
}

void TestSyncServer::hostsAreNamedAlike_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::newRow("IPv4") << "192.168.1.5" << "192.168.1.5";
    // As a server listening on every address sees an IPv4 peer.
    QTest::newRow("IPv4 mapped into IPv6") << "::ffff:192.168.1.5" << "192.168.1.5";
    QTest::newRow("IPv6") << "2001:db8::5" << "2001:db8::5";
    // The part after the percent sign names a network interface of the local machine, not the
    // peer, so it is left out of the host's name.
    QTest::newRow("IPv6 with an interface scope") << "fe80::1%eth0" << "fe80::1";
}

// A phone is the same host whichever way its address reaches the server.
void TestSyncServer::hostsAreNamedAlike()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    // hostText is called on the class and needs no server, which lets the rows use addresses that
    // no loopback peer could connect from.
    QCOMPARE(SyncPartnerBindings::hostText(QHostAddress(address)), host);
}

// A partner's identifier travels in clear at every exchange; another host
// that sends it is neither served nor heard.
void TestSyncServer::replayedPartnerFromAnotherHostGetsNothing()
{
    // Host 2 pairs, is approved and completes an exchange; host 3 then sends the same identifier.
    // The test ends with the user allowing host 3, which shows that a partner is bound to one host
    // at a time.
    const QString partner = QStringLiteral("PHONE-ON-2");
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")},
                                          {QStringLiteral("name"), QStringLiteral("secret task")}});
    m_peer.reset();
    QVERIFY(!pairAndAsk(m_server->serverPort(), partner, host(2)).isEmpty());
    m_server->answerPartnerApproval(true);
    {
        PhonePeer phone;
        QVERIFY(phone.connectTo(m_server->serverPort(), host(2)));
        QVERIFY(!phone.getSync(partner).isEmpty());
        QVERIFY(!phone.pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("from the phone"))).isEmpty());
        phone.finish();
        QVERIFY(phone.waitForDisconnected());
    }
    // Whole rows are compared, so a change to anything partnerRows reports about a partner would
    // show, not just an added or lost row. The snapshot is taken after the phone's own exchange,
    // which may change them.
    const QString partnersBefore = partnerRows().join(QLatin1Char(';'));
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);

    PhonePeer intruder;
    QVERIFY(intruder.connectTo(m_server->serverPort(), host(3)));
    // Sends a complete exchange in one go, without waiting for an answer. The server therefore has
    // the later lines on hand when it refuses the first, and has to drop them: if the push were
    // still handled, T1 would be deleted.
    intruder.sendLines({getSyncLine(partner), QStringLiteral("+PUSH SYNC"),
                        PhoneDocument().remove(QStringLiteral("aiitems"), QStringLiteral("T1")).text(),
                        QStringLiteral("-PUSH SYNC"), QStringLiteral("+GET ATTACHMENTS")});
    QVERIFY(intruder.waitForDisconnected(1000));

    QCOMPARE(intruder.receivedAfter(0), QString());
    QCOMPARE(count(QStringLiteral("aiitems"), QStringLiteral("where uid = 'T1'")), 1);
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("from the phone"));
    QCOMPARE(partnerRows().join(QLatin1Char(';')), partnersBefore);
    // The user hears of the new host, and the phone is still served on its own.
    QCOMPARE(asked.count(), 1);
    const QString question = asked.at(0).at(1).toString();
    QVERIFY2(question.contains(QStringLiteral("\"PHONE-ON-2\" now connects from 127.0.0.3")), qPrintable(question));
    // The question about host 3 is still open here. Until it is answered the old binding holds, so
    // the real phone is not locked out by someone else's request.
    QVERIFY(servedOnNewConnection(m_server->serverPort(), partner, host(2)));
    // Allowed there, the partner moves: its old host is no longer served.
    m_server->answerPartnerApproval(true);
    QVERIFY(servedOnNewConnection(m_server->serverPort(), partner, host(3)));
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), partner, host(2)));
}

// Follows the one window through its contents: a code, the question in its place, another
// pairing's code over it, the question again, then nothing. The signals are counted at each step,
// since a dismissal in between would make the window vanish and come back.
void TestSyncServer::questionCarriesTheCodeOfItsConnection()
{
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    const QString code = m_peer->firstSync().trimmed().right(4);
    // A partner's name is text from the network. The tags have to appear in the question as they
    // were sent, neither interpreted nor stripped.
    m_peer->sendLine(QStringLiteral("+GET SYNC <b>NEW</b>"));
    QVERIFY(m_peer->waitForDisconnected(1000));

    QCOMPARE(asked.count(), 1);
    const QString question = asked.at(0).at(1).toString();
    QVERIFY2(question.contains(QStringLiteral("\"<b>NEW</b>\"")), qPrintable(question));
    QVERIFY2(question.endsWith(QStringLiteral("Confirmation code: ") + code), qPrintable(question));
    // The question took the code's place.
    QCOMPARE(dismissed.count(), 0);
    // A later pairing shows its code over the question, which comes back
    // once that pairing moved on.
    PhonePeer other;
    QVERIFY(other.connectTo(m_server->serverPort()));
    const QString otherCode = other.firstSync().trimmed().right(4);
    QCOMPARE(alerts.count(), 2);
    QVERIFY(alerts.at(1).at(1).toString().endsWith(otherCode));
    m_server->answerPartnerApproval(true); // the question is not on show: no answer
    // Serving the other phone takes its code off the window, and the question returns word for
    // word. Had the stray answer above been accepted, there would be no question left to repeat
    // and the count would stay at 1.
    QVERIFY(!other.getSync(kKnownPartner).isEmpty());
    QCOMPARE(asked.count(), 2);
    QCOMPARE(asked.at(1).at(1).toString(), question);
    m_server->answerPartnerApproval(false);
    // One dismissal for the whole sequence: the window is told to hide when nothing is left to
    // show, not at each change of its contents.
    QCOMPARE(dismissed.count(), 1);
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), QStringLiteral("<b>NEW</b>")));
}

// A known phone's whole exchange between a new phone's two steps leaves the
// pairing as it was: its connection, its code on show, its question.
void TestSyncServer::pairingSurvivesAKnownPhonesExchange()
{
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    const QString code = m_peer->firstSync().trimmed().right(4);
    QCOMPARE(alerts.count(), 1);

    PhonePeer known;
    QVERIFY(known.connectTo(m_server->serverPort()));
    QVERIFY(!known.getSync(kKnownPartner).isEmpty());
    QVERIFY(!known.pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("known"))).isEmpty());
    // This is the full answer when the server has no attachment for the phone: it ends its own
    // list and asks for the phone's.
    QCOMPARE(known.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
    known.finish();
    QVERIFY(known.waitForDisconnected());

    QVERIFY(m_peer->isConnected());
    QCOMPARE(alerts.count(), 1);
    // A code is taken down by the request of the connection it was given to. This exchange ran on
    // another connection, so the code stays.
    QCOMPARE(dismissed.count(), 0);
    m_peer->sendLine(getSyncLine(QStringLiteral("NEW-PHONE")));
    QVERIFY(m_peer->waitForDisconnected(1000));
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.at(0).at(1).toString().endsWith(QStringLiteral("Confirmation code: ") + code));
}

// Each row is something a stranger may do before the known partner arrives. staysConnected tells
// whether the server keeps the stranger waiting or closes it at once; the known partner has to be
// served either way.
void TestSyncServer::unknownPeerLeavesKnownPartnerServed_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("staysConnected");
    QTest::newRow("asks as a new partner") << QStringList{QStringLiteral("+GET SYNC STRANGER")} << false;
    QTest::newRow("pairs and waits") << QStringList{QStringLiteral("+FIRST SYNC")} << true;
    QTest::newRow("pairs, then asks") << QStringList{QStringLiteral("+FIRST SYNC"), QStringLiteral("+GET SYNC STRANGER")}
                                      << false;
    QTest::newRow("pushes unasked") << QStringList{QStringLiteral("+PUSH SYNC"), QStringLiteral("<SYNC>")} << false;
    QTest::newRow("says nothing") << QStringList() << true;
}

void TestSyncServer::unknownPeerLeavesKnownPartnerServed()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, staysConnected);
    // The stranger is dropped for its silence or idleness only long after
    // the known partner gave up waiting: served at all, it was served
    // beside the stranger, not after it.
    constexpr int strangerKeptMs = 6 * PhonePeer::DefaultTimeout;
    m_server->setSilentConnectionTimeout(strangerKeptMs);
    m_server->setIdleTimeout(strangerKeptMs);
    // The peer from init connected while the default timeouts were in force. A new one is opened
    // after they are raised, so its whole life falls under the long ones.
    m_peer = std::make_unique<PhonePeer>();
    QVERIFY(m_peer->connectTo(m_server->serverPort()));
    m_peer->sendLines(lines);
    // The server has read the stranger's lines: it answered them or closed.
    if (!staysConnected)
        QVERIFY(m_peer->waitForDisconnected());
    else if (!lines.isEmpty())
        QVERIFY(m_peer->waitForAnswer());

    // The probe comes after the waits above, when the stranger's lines have been dealt with.
    // Otherwise the known partner might be served merely because it was read first.
    QVERIFY(servedOnNewConnection(m_server->serverPort(), kKnownPartner));
    QCOMPARE(m_peer->isConnected(), staysConnected);
    QVERIFY(m_dialogs->askedTitles.isEmpty());
}

void TestSyncServer::questionsWaitTheirTurn()
{
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    const quint16 port = m_server->serverPort();
    m_peer.reset();
    // The two phones come from different hosts on purpose: two questions of one host would not
    // queue, as the later one takes the place of the earlier.
    QVERIFY(!pairAndAsk(port, QStringLiteral("FIRST"), host(2)).isEmpty());
    QVERIFY(!pairAndAsk(port, QStringLiteral("SECOND"), host(3)).isEmpty());
    // The first pairing's question, in its code's place, stays until it is
    // answered; the second waits.
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.at(0).at(1).toString().contains(QStringLiteral("\"FIRST\"")));

    m_server->answerPartnerApproval(true);
    // Answering the first question brings up the second within the same call, so the count can be
    // checked without waiting.
    QCOMPARE(asked.count(), 2);
    QVERIFY(asked.at(1).at(1).toString().contains(QStringLiteral("\"SECOND\"")));
    m_server->answerPartnerApproval(false);
    QCOMPARE(asked.count(), 2);
    // Each answer must go to the question that was on show when it was given: yes to FIRST, no to
    // SECOND. Had they been swapped or merged, one of these two probes would fail.
    QVERIFY(servedOnNewConnection(port, QStringLiteral("FIRST"), host(2)));
    QVERIFY(!servedOnNewConnection(port, QStringLiteral("SECOND"), host(3)));

    // An answer without a question allows nobody.
    m_server->answerPartnerApproval(true);
    QVERIFY(!servedOnNewConnection(port, QStringLiteral("SECOND"), host(3)));
}

// However many partners one host names, one question of it waits: its
// latest.
void TestSyncServer::oneHostAsksOneQuestionAtATime()
{
    constexpr int names = 40;
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    m_peer.reset();
    // Each pass closes its connection and leaves its question behind, so what is limited here is
    // waiting questions, not open connections. The last name is NAME-39, and that is the one on
    // show after the loop.
    for (int i = 0; i < names; ++i)
        QVERIFY(!pairAndAsk(m_server->serverPort(), QStringLiteral("NAME-%1").arg(i), host(2)).isEmpty());
    QVERIFY(asked.last().at(1).toString().contains(QStringLiteral("\"NAME-%1\"").arg(names - 1)));
    const int askedBefore = asked.count();

    m_server->answerPartnerApproval(false);
    // Refusing the question on show empties the window at once, which proves that none of the 39
    // earlier names was queued behind it.
    QCOMPARE(dismissed.count(), 1);
    // Forty more approvals, one for each name, would reveal any question still held without being
    // shown: it would be asked, or its partner would be allowed.
    for (int i = 0; i < names; ++i)
        m_server->answerPartnerApproval(true);
    QCOMPARE(asked.count(), askedBefore);
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), QStringLiteral("NAME-0"), host(2)));
}

// The program ends: the question on show and those behind it are refused,
// the window is told to hide once, and nothing is shown or asked any more.
void TestSyncServer::stoppedPairingRefusesWhatWaitsAndAsksNoMore()
{
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    const quint16 port = m_server->serverPort();
    m_peer.reset();
    // Five phones on hosts 2 to 6. The first gets its code and then its question on show; the
    // other four wait behind it.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!pairAndAsk(port, QStringLiteral("WAITING-%1").arg(i), host(2 + i)).isEmpty());
    QCOMPARE(asked.count(), 1);

    m_server->stopPairing();
    QCOMPARE(dismissed.count(), 1);
    // Comes after stopPairing has refused the question, so it must find nothing to approve.
    m_server->answerPartnerApproval(true);
    PhonePeer latecomer;
    QVERIFY(latecomer.connectTo(port, host(9)));
    // Neither the answer nor the closing is checked for the latecomer. What counts is that its
    // attempt raises no signal.
    latecomer.firstSync();
    latecomer.sendLine(QStringLiteral("+GET SYNC LATECOMER"));
    latecomer.waitForDisconnected(1000);
    QCOMPARE(asked.count(), 1);
    // The one alert is the first phone's code. The codes of the other four stayed behind the
    // question on show, and the latecomer's is not shown at all.
    QCOMPARE(alerts.count(), 1);
    QCOMPARE(dismissed.count(), 1);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!servedOnNewConnection(port, QStringLiteral("WAITING-%1").arg(i), host(2 + i)));
}

void TestSyncServer::manyHostsNeverCrowdOutANewPhone_data()
{
    QTest::addColumn<int>("hosts");
    QTest::newRow("8 hosts") << 8;
    // Goes past the limit, so some of the strangers' questions have to be dropped; the first row
    // keeps a small crowd for comparison.
    QTest::newRow("more hosts than questions may wait") << SyncServer::MaximumWaitingQuestions + 8;
}

// Strangers that asked before keep the phone waiting for one answer at
// most, the question on show; then the phone's code and question come,
// and theirs wait.
void TestSyncServer::manyHostsNeverCrowdOutANewPhone()
{
    QFETCH(int, hosts);
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer.reset();
    for (int i = 0; i < hosts; ++i) {
        // The peer is destroyed at the end of each pass. Its question outlives the connection, so
        // the strangers go on competing for the window after they have left.
        PhonePeer stranger;
        QVERIFY(stranger.connectTo(m_server->serverPort(), host(10 + i)));
        stranger.sendLine(QStringLiteral("+FIRST SYNC"));
        QVERIFY(stranger.waitForAnswer());
        stranger.sendLine(getSyncLine(QStringLiteral("STRANGER-%1").arg(i)));
        QVERIFY(stranger.waitForDisconnected());
    }
    QCOMPARE(asked.count(), 1);

    // The phone's code shows once the question on show is answered.
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort(), host(2)));
    const QString code = phone.firstSync().trimmed().right(4);
    QVERIFY(!alerts.last().at(1).toString().endsWith(code));
    // Refuses the first stranger. The phone's code comes up next, ahead of the strangers'
    // questions that were there before it.
    m_server->answerPartnerApproval(false);
    QVERIFY(alerts.last().at(1).toString().endsWith(code));
    // Taken after the code has come up, so the difference of one is the phone's own question. Had
    // a stranger's question come first, the name check below would fail.
    const int askedBefore = asked.count();
    phone.sendLine(getSyncLine(QStringLiteral("MY-PHONE")));
    QVERIFY(phone.waitForDisconnected());
    QCOMPARE(asked.count(), askedBefore + 1);
    QVERIFY(asked.last().at(1).toString().contains(QStringLiteral("\"MY-PHONE\" at 127.0.0.2")));
    // Created here so that it counts from the phone's approval onwards: it stays empty while
    // strangers' questions keep following, and ends the loop below when the window has nothing
    // more to show.
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    m_server->answerPartnerApproval(true);
    QVERIFY(servedOnNewConnection(m_server->serverPort(), QStringLiteral("MY-PHONE"), host(2)));
    // The other strangers' questions waited, as many as may wait beside
    // the one on show, the newest kept.
    int waited = 0;
    // Refuses one question after another until the window is dismissed, counting the answers. The
    // bound on waited ends the loop if the dismissal does not come.
    for (; dismissed.isEmpty() && waited <= hosts; ++waited)
        m_server->answerPartnerApproval(false);
    // One stranger was refused before the phone's turn. With 8 hosts that leaves 7, if the limit
    // allows as many; with the limit plus 8 hosts, one less than the limit is left, because the
    // question then on show took one of the places.
    QCOMPARE(waited, qMin(hosts - 1, SyncServer::MaximumWaitingQuestions - 1));
    QVERIFY(asked.last().at(1).toString().contains(QStringLiteral("\"STRANGER-%1\"").arg(hosts - 1)));
}

// Strangers that pair and never go on, before and after the phone, hold
// the code on show for a while at most, and cannot push the phone's
// question away.
void TestSyncServer::pairingsHeldOpenNeverHideANewPhone()
{
    constexpr int before = 3;
    constexpr int after = 8;
    constexpr int holdMs = 1000;
    m_server->setPairingCodeHold(holdMs);
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer.reset();
    std::vector<std::unique_ptr<PhonePeer>> held;
    // Hosts start at 10 plus the stranger's number: the first call uses 10 to 12, the second 13 to
    // 20, and the phone has host 2 to itself. The peers are stored in held so that their
    // connections stay open until the test ends.
    const auto pairAndHold = [&](int first, int strangers) {
        for (int i = first; i < first + strangers; ++i) {
            held.push_back(std::make_unique<PhonePeer>());
            QVERIFY(held.back()->connectTo(m_server->serverPort(), host(10 + i)));
            QVERIFY(!held.back()->firstSync().isEmpty());
        }
    };
    pairAndHold(0, before);

    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort(), host(2)));
    const QString code = phone.firstSync().trimmed().right(4);
    // Each earlier pairing held the window for its while, then gave way.
    QTRY_VERIFY_WITH_TIMEOUT(alerts.last().at(1).toString().endsWith(code), (before + 2) * holdMs);
    // These eight pair while the phone's code is on show and before it has asked. Its question
    // must still be the first one, which the count of 1 below confirms.
    pairAndHold(before, after);
    phone.sendLine(getSyncLine(QStringLiteral("MY-PHONE")));
    QVERIFY(phone.waitForDisconnected());

    QCOMPARE(asked.count(), 1);
    QVERIFY2(asked.last().at(1).toString().contains(QStringLiteral("\"MY-PHONE\" at 127.0.0.2")),
             qPrintable(asked.last().at(1).toString()));
    QVERIFY(asked.last().at(1).toString().endsWith(code));
    // The question stays on show for the user's answer, however long it takes.
    QTest::qWait(2 * holdMs);
    QCOMPARE(asked.count(), 1);
    m_server->answerPartnerApproval(true);
    QVERIFY(servedOnNewConnection(m_server->serverPort(), QStringLiteral("MY-PHONE"), host(2)));
    // Losing the window is all that happens to a pairing whose time is up: its connection is still
    // open and can go on later.
    for (const auto &stranger : held)
        QVERIFY(stranger->isConnected());
}

// The command has nine characters and the tenth is dropped whatever it is, so the identifier
// starts at index 10. That is why "+GET SYNCPHONE-1" names "HONE-1". The last row checks that
// letters outside ASCII arrive intact.
void TestSyncServer::partnerIdentifierIsTakenAfterTenCharacters_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("partner");

    QTest::newRow("space separator") << QStringLiteral("+GET SYNC PHONE-1") << QStringLiteral("PHONE-1");
    QTest::newRow("other separator") << QStringLiteral("+GET SYNC:PHONE-1") << QStringLiteral("PHONE-1");
    QTest::newRow("no separator drops a letter") << QStringLiteral("+GET SYNCPHONE-1") << QStringLiteral("HONE-1");
    QTest::newRow("non-ASCII") << QStringLiteral("+GET SYNC Téléphone") << QStringLiteral("Téléphone");
}

void TestSyncServer::partnerIdentifierIsTakenAfterTenCharacters()
{
    QFETCH(QString, line);
    QFETCH(QString, partner);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer->firstSync();
    m_peer->sendLine(line);
    QVERIFY(m_peer->waitForDisconnected(1000));
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.at(0).at(1).toString().contains(QLatin1Char('"') + partner + QLatin1Char('"')));
    m_server->answerPartnerApproval(true);

    PhonePeer again;
    QVERIFY(again.connectTo(m_server->serverPort()));
    // The same line without pairing is now served, so the identifier is read the same way when it
    // is approved and when it is looked up.
    again.sendLine(line);
    QVERIFY(!again.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());
    QVERIFY(!again.pushSync(rootOnlyDocument()).isEmpty());
    // The partner is stored under exactly the expected identifier, and once: approval and exchange
    // together leave a single row.
    QCOMPARE(count(QStringLiteral("aisync"), QStringLiteral("where syncpartner = ?"), {partner}), 1);
}

void TestSyncServer::requestsWithoutServedPartnerCloseTheConnection_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("push") << QStringList{QStringLiteral("+PUSH SYNC"), newContextDocument("C1", "pushed"),
                                         QStringLiteral("-PUSH SYNC")};
    QTest::newRow("end of push") << QStringList{QStringLiteral("-PUSH SYNC")};
    QTest::newRow("attachments") << QStringList{QStringLiteral("+GET ATTACHMENTS")};
    // Sends a document and its closing line without an opening command. The document alone would
    // be ignored outside a push; it is the closing line that ends the connection.
    QTest::newRow("attachment push") << QStringList{newContextDocument("C1", "pushed"),
                                                    QStringLiteral("-PUSHNEXT ATTACHMENT")};
}

void TestSyncServer::requestsWithoutServedPartnerCloseTheConnection()
{
    QFETCH(QStringList, lines);
    insertRow(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("A1")},
                                                {QStringLiteral("attachment"), QByteArray("data")}});
    m_peer->sendLines(lines);
    QVERIFY(m_peer->waitForDisconnected());
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 0);
    QVERIFY(m_dialogs->askedTitles.isEmpty());
}

void TestSyncServer::splitAndGluedLinesAreRead()
{
    // The first half of the command has no line break, so it must be kept until the rest arrives;
    // the pause makes the server read it by itself. The second half ends in "\r\n", and the "\r"
    // must not become part of the partner's name.
    m_peer->send("+GET SY");
    QTest::qWait(50);
    m_peer->send("NC " + kKnownPartner.toUtf8() + "\r\n");
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());

    // A whole push and the next request in one write; the document split mid-line.
    const QString document = newContextDocument(QStringLiteral("C1"), QStringLiteral("Grün"));
    const QByteArray bytes = "+PUSH SYNC\n" + document.toUtf8() + "\n-PUSH SYNC\n+GET ATTACHMENTS\n";
    // indexOf finds the "G", and three bytes from there cover "G", "r" and the first byte of "ü".
    // Decoding each read on its own would damage the letter, so bytes have to be collected up to a
    // line break first.
    const int middle = bytes.indexOf("Gr") + 3; // inside the two-byte "ü"
    m_peer->send(bytes.left(middle));
    QTest::qWait(50);
    m_peer->send(bytes.mid(middle));
    // Both answers come from one stream of bytes: the attachment request was already there when
    // the push ended, and must be handled without waiting for more input.
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("-REQUEST ATTACHMENTS")).isEmpty());
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("+PUSH ATTACHMENTS")).isEmpty());
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("Grün"));
}

void TestSyncServer::textBeforeGluedTerminatorIsNotPartOfTheDocument()
{
    // These three steps bring the exchange to the point where the phone sends its attachment
    // documents. Such a document may carry other tables as well, here a context.
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QVERIFY(!m_peer->pushSync(rootOnlyDocument()).isEmpty());
    QVERIFY(m_peer->getNextAttachment().endsWith(QStringLiteral("+PUSH ATTACHMENTS\n")));

    QStringList lines = newContextDocument(QStringLiteral("C1"), QStringLiteral("kept")).split(QLatin1Char('\n'));
    // The terminator is recognised at the end of a line that has other text before it. Were
    // "<broken" added to the document, it would follow the closing root tag, the XML would not
    // parse and C1 would not be stored.
    lines << QStringLiteral("<broken-PUSHNEXT ATTACHMENT");
    m_peer->sendLines(lines);
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("+PUSH ATTACHMENTS")).isEmpty());
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("kept"));
}

void TestSyncServer::bareFinalTerminatorEndsTheExchange()
{
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    // Sent without a line break. A server that waited for a whole line would keep the connection
    // open, so this last terminator has to be recognised in the unfinished line.
    m_peer->send("-PUSH ATTACHMENTS");
    QVERIFY(m_peer->waitForDisconnected());
    QCOMPARE(closed.count(), 1);
}

void TestSyncServer::lineBeforeTheExchangeIsCutShort_data()
{
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<int>("pieces");
    QTest::newRow("64 MB without a line break") << QByteArray(1 << 20, 'x') << 64;
    QTest::newRow("one line of 5,000 bytes") << QByteArray(5000, 'x') + '\n' << 1;
    // Starts with a valid command, yet has to be refused for its length before it is read as one:
    // an answer with a code would fail the check for silence.
    QTest::newRow("a pairing of 5,000 bytes") << "+FIRST SYNC" + QByteArray(5000, ' ') + '\n' << 1;
}

// A peer that has not been served is closed as soon as a line grows beyond
// what a command and a partner need, before it takes the memory.
void TestSyncServer::lineBeforeTheExchangeIsCutShort()
{
    QFETCH(QByteArray, piece);
    QFETCH(int, pieces);
    const PeakMemoryGrowth growth;
    int sent = 0;
    // Stops as soon as the server has closed, so normally not all of the 64 pieces are sent. The
    // short wait gives the server its turn to read; without it the pieces would only pile up on
    // the sending side.
    for (; sent < pieces && m_peer->isConnected(); ++sent) {
        m_peer->send(piece);
        QTest::qWait(1);
    }
    QVERIFY(m_peer->waitForDisconnected());
    const qint64 grown = growth.bytes();
    qInfo("%d pieces sent, peak +%lld KiB", sent, static_cast<long long>(grown >> 10));

    QCOMPARE(m_peer->receivedAfter(0), QString());
    // The limit is 16 MiB, a quarter of what the longest row offers. Peer and server run in the
    // same process, so the sender's own buffers count towards the figure too.
    QVERIFY2(growth.isKnown() && grown < (16 << 20), qPrintable(QStringLiteral("%1 MiB").arg(grown >> 20)));
    QVERIFY(servedOnNewConnection(m_server->serverPort(), kKnownPartner));
}

void TestSyncServer::oversizeInputClosesAndChangesNothing_data()
{
    QTest::addColumn<bool>("asOneLine");
    QTest::newRow("document of many lines") << false;
    QTest::newRow("one endless line") << true;
}

void TestSyncServer::oversizeInputClosesAndChangesNothing()
{
    QFETCH(bool, asOneLine);
    m_server->setMaximumMessageSize(4096);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    // Taken once the partner has been served, so a difference at the end could only come from the
    // push.
    const QString before = partnerRows().join(QLatin1Char(';'));

    PhoneDocument document;
    for (int i = 0; i < 300; ++i) // about 11 KB
        document.update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("C%1").arg(i)},
                                                       {QStringLiteral("subject"), QStringLiteral("context")}});
    QString text = document.text();
    // Spaces are as good as line breaks between XML elements, so the document stays valid and only
    // its shape changes. It is then sent without a line break or terminator, and the size limit
    // has to act on a line that has not ended.
    if (asOneLine)
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_peer->sendLine(QStringLiteral("+PUSH SYNC"));
    m_peer->send(text.toUtf8() + (asOneLine ? QByteArray() : QByteArray("\n-PUSH SYNC\n")));
    QVERIFY(m_peer->waitForDisconnected());
    QCOMPARE(count(QStringLiteral("aicontexts")), 0);
    QCOMPARE(partnerRows().join(QLatin1Char(';')), before);
}

void TestSyncServer::unusablePushChangesNothing_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("malformed") << newContextDocument(QStringLiteral("C1"), QStringLiteral("x")).remove(
        QStringLiteral("</INSERT_UPDATE>"));
    // Replaces the word in the opening and closing tags alike, so the document is well-formed and
    // only its root is not the expected one.
    QTest::newRow("wrong root") << newContextDocument(QStringLiteral("C1"), QStringLiteral("x"))
                                       .replace(QStringLiteral("SYNC"), QStringLiteral("CHANGES"));
    QTest::newRow("not xml") << QStringLiteral("hello phone");
}

void TestSyncServer::unusablePushChangesNothing()
{
    QFETCH(QString, document);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    const QString before = partnerRows().join(QLatin1Char(';'));
    // The phone does get an answer here, unlike when the database refuses a good document. Yet
    // nothing is stored and the partner's row keeps its state, so the exchange does not count as a
    // sync.
    QVERIFY(!m_peer->pushSync(document).isEmpty());
    QCOMPARE(count(QStringLiteral("aicontexts")), 0);
    QCOMPARE(partnerRows().join(QLatin1Char(';')), before);
}

// A document the database refuses (its file locked by another program) is
// not answered as stored: the connection closes without "-REQUEST
// ATTACHMENTS", nothing of it stays, and the phone's next exchange stores it.
void TestSyncServer::pushThatCannotBeStoredAnswersFailure()
{
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    const QString before = partnerRows().join(QLatin1Char(';'));
    const QString document = newContextDocument(QStringLiteral("C1"), QStringLiteral("from the phone"));
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    {
        WriteLock lock;
        QVERIFY(lock.isHeld());
        m_peer->sendLines(QStringList{QStringLiteral("+PUSH SYNC")}
                          + document.split(QLatin1Char('\n')) + QStringList{QStringLiteral("-PUSH SYNC")});
        // The server waits for a lock for a while before it gives up, as the next test relies on,
        // so the closing may take much longer than other waits. The lock has to stay in force
        // until then, hence the block.
        QVERIFY(m_peer->waitForDisconnected(30000));
        QVERIFY(!m_peer->receivedAfter(0).contains(QStringLiteral("-REQUEST ATTACHMENTS")));
    }
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 0);
    QCOMPARE(partnerRows().join(QLatin1Char(';')), before);
    // closeConnection reports an exchange that reached its end. This one was broken off, so the
    // signal must not come although the connection is closed.
    QCOMPARE(closed.count(), 0);

    PhonePeer retry;
    QVERIFY(retry.connectTo(m_server->serverPort()));
    QVERIFY(!retry.getSync(kKnownPartner).isEmpty());
    QVERIFY(!retry.pushSync(document).isEmpty());
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("from the phone"));
    // The counterpart of the comparison above: a stored push does change the partner's row, so the
    // earlier equality was not simply a row that never changes.
    QVERIFY(partnerRows().join(QLatin1Char(';')) != before);
}

// Another program's lock of a moment (a backup tool's, on a thread of its
// own) is waited for: the push is stored and answered as stored.
void TestSyncServer::pushWhileTheFileIsLockedForAMomentIsStored()
{
    const QString document = newContextDocument(QStringLiteral("C1"), QStringLiteral("from the phone"));
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    // WriteLock would not do here. The server waits for the lock on this same thread, so nothing
    // on it could release the lock in the meantime; the holder lets go after 1,500 ms from a
    // thread of its own.
    LockHolder backup(TestDatabase::master().databaseName(), QStringLiteral("begin immediate"), 1500);
    backup.hold();
    QVERIFY(m_peer->pushSync(document).contains(QStringLiteral("-REQUEST ATTACHMENTS")));
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("from the phone"));
}

void TestSyncServer::stateDoesNotLeakIntoTheNextConnection()
{
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    m_peer->sendLines({QStringLiteral("+PUSH SYNC"), QStringLiteral("<SYNC Sender=\"PHONE\" Version=\"1.1\">")});
    // Lets the server read the half document before the peer disappears. Otherwise the connection
    // might close with nothing collected, and there would be no leftover state to check.
    QTest::qWait(50);
    m_peer.reset(); // gone in the middle of a push

    PhonePeer second;
    QVERIFY(second.connectTo(m_server->serverPort()));
    QVERIFY(!second.getSync(kKnownPartner).isEmpty());
    // If the first peer's opening tag were still in the buffer, this document would come after it,
    // the XML would be malformed and C1 would not be stored.
    QVERIFY(!second.pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("second"))).isEmpty());
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("second"));
    second.finish();
    QVERIFY(second.waitForDisconnected());

    // A third peer inherits neither the partner nor its approval.
    PhonePeer third;
    QVERIFY(third.connectTo(m_server->serverPort()));
    third.sendLines({QStringLiteral("+PUSH SYNC"), newContextDocument(QStringLiteral("C2"), QStringLiteral("third")),
                     QStringLiteral("-PUSH SYNC")});
    QVERIFY(third.waitForDisconnected());
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C2'")), 0);
}

void TestSyncServer::newcomerNeverTakesAnExchangesPlace_data()
{
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<bool>("newcomerServed");
    QTest::newRow("connected only") << QStringList() << true;
    QTest::newRow("paired only") << QStringList{QStringLiteral("+FIRST SYNC")} << true;
    // The first connection has been served and holds the exchange. The newcomer names the same
    // known partner from the same host, so its being turned away has nothing to do with approval.
    QTest::newRow("exchange running") << QStringList{getSyncLine(kKnownPartner)} << false;
}

// Connections wait beside each other; the one holding the exchange keeps it.
void TestSyncServer::newcomerNeverTakesAnExchangesPlace()
{
    QFETCH(QStringList, firstLines);
    QFETCH(bool, newcomerServed);
    m_peer->sendLines(firstLines);
    QVERIFY(firstLines.isEmpty() || m_peer->waitForAnswer());

    PhonePeer second;
    QVERIFY(second.connectTo(m_server->serverPort()));
    second.sendLine(getSyncLine(kKnownPartner));
    QCOMPARE(!second.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty(), newcomerServed);
    // Whatever became of the newcomer, the first connection must still be open a moment later.
    QVERIFY(!m_peer->waitForDisconnected(200));
    if (!newcomerServed) {
        // The running exchange goes on untouched.
        QVERIFY(!m_peer->receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());
        QVERIFY(!m_peer->pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("kept"))).isEmpty());
        QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 1);
    }
}

// A connection that says nothing, opened just after a phone's, and a flood
// of them during its syncs, cut none of them short; they are closed soon.
void TestSyncServer::silentConnectionsLeavePhoneSyncsWhole()
{
    constexpr int silentTimeoutMs = 500;
    constexpr int syncs = 10;
    constexpr int floodPerSync = 30;
    m_server->setSilentConnectionTimeout(silentTimeoutMs);
    m_peer.reset();
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    const auto openSilent = [&](int count) {
        for (int i = 0; i < count; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->bind(host(20 + int(silent.size()) % 50));
            silent.back()->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
        }
    };
    for (int round = 0; round < syncs; ++round) {
        PhonePeer phone;
        QVERIFY(phone.connectTo(m_server->serverPort()));
        openSilent(round == 0 ? 1 : floodPerSync);
        // In the first round the phone stays quiet for 300 ms, less than the timeout of 500 ms,
        // with one silent connection opened after its own. The later rounds start at once, beside
        // a flood of 30.
        QTest::qWait(round == 0 ? 300 : 0);
        QVERIFY2(!phone.getSync(kKnownPartner).isEmpty(), qPrintable(QString::number(round)));
        openSilent(floodPerSync);
        const QString context = QStringLiteral("C%1").arg(round);
        QVERIFY(!phone.pushSync(newContextDocument(context, QStringLiteral("whole"))).isEmpty());
        QCOMPARE(phone.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        phone.finish();
        QVERIFY(phone.waitForDisconnected());
    }
    // One signal for each of the phone's ten exchanges. The silent connections, 571 in all, are
    // closed as well but do not count as exchanges.
    QTRY_COMPARE(closed.count(), syncs);
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where subject = 'whole'")), syncs);
    // Allows 2 seconds for each, four times the timeout, so that closing hundreds of sockets on a
    // busy machine does not fail the test.
    for (const auto &socket : silent)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, silentTimeoutMs * 4);
}

void TestSyncServer::connectionFloodLetsAFirstSyncComplete()
{
    constexpr int tasks = 20000;
    constexpr int floodSize = 60;
    const QString partner = QStringLiteral("FIRST-PHONE");
    seedTasks(tasks);
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer.reset();
    QVERIFY(!pairAndAsk(m_server->serverPort(), partner).isEmpty());
    QCOMPARE(asked.count(), 1);
    m_server->answerPartnerApproval(true);

    std::vector<std::unique_ptr<QTcpSocket>> flood;
    const auto floodServer = [&] {
        for (int i = 0; i < floodSize; ++i) {
            // The sockets are not bound, so they come from the phone's own address and compete
            // with it for the places of one host. Writing before the connection stands is fine:
            // QTcpSocket keeps the bytes until it does.
            flood.push_back(std::make_unique<QTcpSocket>());
            flood.back()->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
            // Odd sockets ask for a code, even ones ask as the known partner. That partner is
            // approved on this host, so only the phone's running exchange keeps those from being
            // served.
            flood.back()->write(i % 2 ? "+FIRST SYNC\n" : "+GET SYNC " + kKnownPartner.toUtf8() + '\n');
        }
    };

    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort()));
    phone.sendLine(getSyncLine(partner));
    QVERIFY(phone.waitForAnswer());
    // The first flood falls between the phone's request and the reading of its document; the
    // others come before the push has been sent and before the attachments are asked for.
    floodServer();
    ServerDocument changes;
    const QString text = phone.receiveThrough(QStringLiteral("-GET SYNC"));
    QVERIFY(changes.parse(text.left(text.lastIndexOf(QStringLiteral("-GET SYNC")))));
    // A partner that has not synced before gets the whole table, so the document has to match the
    // row count exactly. The next check makes sure the two did not agree on a much smaller number.
    QCOMPARE(changes.updates.value(QStringLiteral("aiitems")).size(), count(QStringLiteral("aiitems")));
    QVERIFY(changes.updates.value(QStringLiteral("aiitems")).size() >= tasks);

    floodServer();
    QVERIFY(!phone.pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("from the phone"))).isEmpty());
    floodServer();
    QCOMPARE(phone.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
    // Every newcomer was turned away without a change document or a
    // question; those that paired got no more than their code, and only the
    // latest few of one host wait.
    QTest::qWait(100);
    int waiting = 0;
    for (const auto &socket : flood) {
        // Looks for the terminator that ends a change document. A code may be in the buffer, since
        // half of the sockets asked for one.
        QVERIFY(!socket->readAll().contains("-GET SYNC"));
        waiting += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    }
    QVERIFY2(waiting <= SyncServer::MaximumConnectionsPerHost, qPrintable(QString::number(waiting)));
    QCOMPARE(asked.count(), 1);
    QVERIFY(phone.isConnected());
    phone.finish();
    QVERIFY(phone.waitForDisconnected());
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 1);
    QCOMPARE(partnerRows().filter(partner + QLatin1Char('|')).size(), 1);
}

// Connections from many hosts, as many as the server keeps, make room
// among themselves: a phone waiting with its code keeps its connection.
void TestSyncServer::floodFromManyHostsLeavesAPairingPhone()
{
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer.reset();
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort(), host(2)));
    const QString code = phone.firstSync().trimmed().right(4);

    // Two hosts more than would fill the server, each at its full allowance, so the flood exceeds
    // the limit even after the division rounds down. With made-up limits of 30 and 4 that is 7 + 2
    // = 9 hosts and 36 connections.
    constexpr int floodHosts = SyncServer::MaximumConnections / SyncServer::MaximumConnectionsPerHost + 2;
    std::vector<std::unique_ptr<PhonePeer>> flood;
    for (int i = 0; i < floodHosts * SyncServer::MaximumConnectionsPerHost; ++i) {
        flood.push_back(std::make_unique<PhonePeer>());
        QVERIFY(flood.back()->connectTo(m_server->serverPort(), host(10 + i % floodHosts)));
        // An unknown line is ignored, but it means that these connections are not silent ones.
        // They have to give way because of the limit, not because of the timeout for silence.
        flood.back()->sendLine(QStringLiteral("HELLO"));
    }
    // One place less than the maximum, because the phone keeps its own. The cast gives both sides
    // the same type, which QCOMPARE requires.
    QTRY_COMPARE(std::count_if(flood.begin(), flood.end(), [](const auto &peer) { return peer->isConnected(); }),
                 long(SyncServer::MaximumConnections - 1));

    QVERIFY(phone.isConnected());
    phone.sendLine(getSyncLine(QStringLiteral("MY-PHONE")));
    QVERIFY(phone.waitForDisconnected());
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.last().at(1).toString().endsWith(QStringLiteral("Confirmation code: ") + code));
}

void TestSyncServer::silentExchangeGivesWay()
{
    constexpr int idleTimeoutMs = 1000;
    m_server->setIdleTimeout(idleTimeoutMs);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    // The exchange is idle but its time is not up, so it still keeps others out. The same request
    // succeeds at the end of the test, after the timeout.
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), kKnownPartner));

    // A partner that keeps talking keeps its exchange past the timeout. Its
    // pauses are short beside the timeout, so that a busy machine's late
    // turns do not make one of them as long.
    constexpr int pauseMs = idleTimeoutMs / 5;
    // Six pauses of 200 ms make at least 1,200 ms, more than the timeout of 1,000 ms. "HELLO" has
    // no meaning to the server, yet any line received starts the idle time anew.
    for (int talked = 0; talked <= idleTimeoutMs; talked += pauseMs) {
        QTest::qWait(pauseMs);
        m_peer->sendLine(QStringLiteral("HELLO"));
    }
    QVERIFY(m_peer->isConnected());

    QVERIFY(m_peer->waitForDisconnected(idleTimeoutMs * 4));
    QVERIFY(servedOnNewConnection(m_server->serverPort(), kKnownPartner));
}

// Compares the cost of collecting 1 MB and 8 MB sent in lines of 80 characters, roughly 13,000 and
// 105,000 of them. Linear work gives a ratio near 8; copying the collected text again for each
// line would push it towards 64. The limit of 12 lies between the two.
void TestSyncServer::pushInShortLinesCollectsInLinearTime()
{
    constexpr int lineWidth = 80;
    constexpr int smallBytes = 1024 * 1024;
    constexpr int largeBytes = 8 * smallBytes;
    const auto timedPush = [this](const QString &uid, int bytes) -> qint64 {
        const QString document = PhoneDocument::wrapped(attachmentDocument(uid, bytes), lineWidth);
        PhonePeer peer;
        // The exchange is opened before the clock starts, so the figure covers the push alone. A
        // failure is reported as -1, which the callers' checks for more than 0 catch.
        if (!peer.connectTo(m_server->serverPort()) || peer.getSync(kKnownPartner).isEmpty())
            return -1;
        // The server reads on this thread: its own clock counts the
        // collecting, not the turns a busy machine gives other programs.
        ThreadClock clock;
        clock.start();
        if (peer.pushSync(document).isEmpty())
            return -1;
        const qint64 elapsed = clock.nsecsElapsed();
        // Ends the exchange and waits for the closing; the next push would otherwise find it still
        // occupied and not be served.
        peer.finish();
        peer.waitForDisconnected();
        return elapsed;
    };
    m_peer.reset();
    // A first push of 128 KiB that is not counted, so that one-time costs do not fall on the first
    // small measurement.
    QVERIFY(timedPush(QStringLiteral("WARM"), smallBytes / 8) > 0);
    // The median of three interleaved pushes of each size: one push's
    // figure swings with what the allocator and the caches hold.
    QVector<double> smallNs;
    QVector<double> largeNs;
    for (int round = 0; round < 3; ++round) {
        smallNs << timedPush(QStringLiteral("SMALL-%1").arg(round), smallBytes);
        largeNs << timedPush(QStringLiteral("LARGE-%1").arg(round), largeBytes);
        QVERIFY(smallNs.constLast() > 0 && largeNs.constLast() > 0);
    }
    // Exactly the number of characters generated, so the line breaks put in by the wrapping have
    // not ended up in the stored data.
    QCOMPARE(value(QStringLiteral("aiattachments"), QStringLiteral("LARGE-0"), QStringLiteral("attachment")).toByteArray().size(),
             largeBytes);
    const double small = BenchFigures::median(smallNs);
    const double large = BenchFigures::median(largeNs);
    const double ratio = large / small;
    qInfo("1 MB: %.1f ms, 8 MB: %.1f ms, ratio %.2f", small / 1e6, large / 1e6, ratio);
    QVERIFY2(ratio < 12.0, qPrintable(QString::number(ratio)));
}

void TestSyncServer::endOfExchangeClosesOnce()
{
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    m_peer->finish();
    QVERIFY(m_peer->waitForDisconnected());
    // Gives a second signal the time to arrive; without the pause the count would be taken too
    // early to notice it.
    QTest::qWait(50);
    QCOMPARE(closed.count(), 1);
}

void TestSyncServer::unknownLinesOutsideAPushAreIgnored()
{
    m_peer->sendLines({QStringLiteral("HELLO"), QStringLiteral("<SYNC/>")});
    // Waits 100 ms for an answer that must not come. The document line is harmless here because no
    // push was opened; a "+PUSH SYNC" at this point would close the connection.
    QCOMPARE(m_peer->receivedAfter(100), QString());
    QVERIFY(m_peer->isConnected());
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
}

// An attachment document the database refuses is answered by closing, not
// by "+PUSH ATTACHMENTS": the phone keeps it and sends it again.
void TestSyncServer::attachmentThatCannotBeStoredAnswersFailure()
{
    const QString attachment = attachmentDocument(QStringLiteral("A1"), 64);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QVERIFY(!m_peer->pushSync(rootOnlyDocument()).isEmpty());
    // The attachment can be pushed only after this step, so the lock is taken afterwards: the
    // earlier parts of the exchange must not be the ones that fail.
    QCOMPARE(m_peer->getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
    {
        WriteLock lock;
        QVERIFY(lock.isHeld());
        QCOMPARE(m_peer->pushAttachment(attachment), QString());
        QVERIFY(m_peer->waitForDisconnected(30000));
    }
    QCOMPARE(count(QStringLiteral("aiattachments"), QStringLiteral("where uid = 'A1'")), 0);

    PhonePeer retry;
    // The new connection starts from the beginning, since the state of the broken exchange is
    // gone. The same document is then accepted, which shows that the lock alone was the cause.
    QVERIFY(retry.connectTo(m_server->serverPort()));
    QVERIFY(!retry.getSync(kKnownPartner).isEmpty());
    QVERIFY(!retry.pushSync(rootOnlyDocument()).isEmpty());
    QCOMPARE(retry.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
    QCOMPARE(retry.pushAttachment(attachment), QStringLiteral("+PUSH ATTACHMENTS\n"));
    QCOMPARE(count(QStringLiteral("aiattachments"), QStringLiteral("where uid = 'A1'")), 1);
}

QUORVANE_TEST_MAIN(TestSyncServer)
#include "tst_syncserver.moc"
