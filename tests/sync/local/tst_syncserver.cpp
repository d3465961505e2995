#include "localsyncfixture.h"
#include "phonepeer.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <memory>

using namespace LocalSyncFixture;

namespace {
const QString kKnownPartner = QStringLiteral("PHONE-KNOWN");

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

QString getSyncLine(const QString &partner)
{
    return partner.isEmpty() ? QStringLiteral("+GET SYNC") : QStringLiteral("+GET SYNC ") + partner;
}

// A new peer asks for the partner's changes; true when it was served.
bool servedOnNewConnection(quint16 port, const QString &partner)
{
    PhonePeer peer;
    if (!peer.connectTo(port))
        return false;
    peer.sendLine(getSyncLine(partner));
    return !peer.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty();
}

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

// The line protocol of the sync server against a phone peer on 127.0.0.1.
class TestSyncServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSyncAnswersWithAFourDigitCode();
    void pairingCodesStayInRange();
    void partnerNeedsApprovalUnlessKnown_data();
    void partnerNeedsApprovalUnlessKnown();
    void questionCarriesTheCodeOfItsConnection();
    void unknownPeerLeavesKnownPartnerServed_data();
    void unknownPeerLeavesKnownPartnerServed();
    void questionsWaitTheirTurn();
    void manyNewPartnersAskBoundedQuestions();
    void partnerIdentifierIsTakenAfterTenCharacters_data();
    void partnerIdentifierIsTakenAfterTenCharacters();
    void requestsWithoutServedPartnerCloseTheConnection_data();
    void requestsWithoutServedPartnerCloseTheConnection();
    void splitAndGluedLinesAreRead();
    void textBeforeGluedTerminatorIsNotPartOfTheDocument();
    void bareFinalTerminatorEndsTheExchange();
    void oversizeInputClosesAndChangesNothing_data();
    void oversizeInputClosesAndChangesNothing();
    void unusablePushChangesNothing_data();
    void unusablePushChangesNothing();
    void stateDoesNotLeakIntoTheNextConnection();
    void newcomerReplacesOnlyAnIdleConnection_data();
    void newcomerReplacesOnlyAnIdleConnection();
    void connectionFloodLetsAFirstSyncComplete();
    void silentExchangeGivesWay();
    void pushInShortLinesCollectsInLinearTime();
    void endOfExchangeClosesOnce();
    void unknownLinesOutsideAPushAreIgnored();

private:
    std::unique_ptr<SyncServer> m_server;
    std::unique_ptr<FakeDialogPresenter> m_dialogs;
    std::unique_ptr<PhonePeer> m_peer;
};

void TestSyncServer::init()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    setPartnerLastSync(kKnownPartner, QStringLiteral("2020-01-01 00:00:00 +0000"));
    m_dialogs = std::make_unique<FakeDialogPresenter>();
    m_server = std::make_unique<SyncServer>();
    m_server->setDatabase(TestDatabase::master());
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    m_peer = std::make_unique<PhonePeer>();
    QVERIFY(m_peer->connectTo(m_server->serverPort()));
}

void TestSyncServer::cleanup()
{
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
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QCOMPARE(dismissed.count(), 1);
}

void TestSyncServer::pairingCodesStayInRange()
{
    QSet<QString> seen;
    for (int i = 0; i < 3000; ++i) {
        const QString code = SyncServer::makePairingCode();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}$")).match(code).hasMatch(), qPrintable(code));
        QVERIFY(code != QLatin1String("9999"));
        seen << code;
    }
    QVERIFY(seen.size() > 1000); // not one repeated value
}

void TestSyncServer::partnerNeedsApprovalUnlessKnown_data()
{
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("allow");
    QTest::addColumn<bool>("servedAtOnce");
    QTest::addColumn<bool>("servedAfterAnswer");
    QTest::addColumn<int>("questions");

    // A refused partner is asked about again when it comes back.
    QTest::newRow("unknown, refused") << QStringLiteral("STRANGER") << false << false << false << 2;
    QTest::newRow("unknown, allowed") << QStringLiteral("STRANGER") << true << false << true << 1;
    QTest::newRow("unnamed") << QString() << true << false << false << 0;
    QTest::newRow("known") << kKnownPartner << false << true << true << 0;
}

void TestSyncServer::partnerNeedsApprovalUnlessKnown()
{
    QFETCH(QString, partner);
    QFETCH(bool, allow);
    QFETCH(bool, servedAtOnce);
    QFETCH(bool, servedAfterAnswer);
    QFETCH(int, questions);
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")},
                                          {QStringLiteral("name"), QStringLiteral("secret task")}});
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"), XAHelper::currentSQLDateTime());
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);

    m_peer->sendLine(getSyncLine(partner));
    if (servedAtOnce) {
        ServerDocument document;
        const QString text = m_peer->receiveThrough(QStringLiteral("-GET SYNC"));
        QVERIFY(document.parse(text.left(text.lastIndexOf(QStringLiteral("-GET SYNC")))));
        QVERIFY(document.updatesByUid(QStringLiteral("aiitems")).contains(QStringLiteral("T1")));
        QVERIFY(m_peer->isConnected());
    } else {
        // Closed at once, before anybody answers.
        QVERIFY(m_peer->waitForDisconnected(1000));
        QCOMPARE(m_peer->receivedAfter(0), QString());
    }
    QCOMPARE(asked.count(), qMin(questions, 1));
    if (!asked.isEmpty()) {
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("New Sync Partner"));
        QVERIFY(asked.at(0).at(1).toString().contains(QLatin1Char('"') + partner + QLatin1Char('"')));
    }

    m_peer.reset();
    m_server->answerPartnerApproval(allow);
    QCOMPARE(servedOnNewConnection(m_server->serverPort(), partner), servedAfterAnswer);
    QCOMPARE(asked.count(), questions);
    QVERIFY(m_dialogs->askedTitles.isEmpty()); // nothing modal ever waits inside the server
}

void TestSyncServer::questionCarriesTheCodeOfItsConnection()
{
    QSignalSpy alerts(m_server.get(), &SyncServer::pairingAlertRequested);
    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    const QString code = m_peer->firstSync().trimmed().right(4);
    m_peer->sendLine(QStringLiteral("+GET SYNC <b>NEW</b>"));
    QVERIFY(m_peer->waitForDisconnected(1000));

    QCOMPARE(asked.count(), 1);
    const QString question = asked.at(0).at(1).toString();
    QVERIFY2(question.contains(QStringLiteral("\"<b>NEW</b>\"")), qPrintable(question));
    QVERIFY2(question.endsWith(QStringLiteral("Confirmation code: ") + code), qPrintable(question));
    // The question took the code's place; a later code waits for the answer.
    QCOMPARE(dismissed.count(), 0);
    PhonePeer other;
    QVERIFY(other.connectTo(m_server->serverPort()));
    QVERIFY(other.firstSync().startsWith(QStringLiteral("\n-FIRST SYNC ")));
    QCOMPARE(alerts.count(), 1);
    m_server->answerPartnerApproval(false);
    QVERIFY(!other.getSync(kKnownPartner).isEmpty());
    QCOMPARE(dismissed.count(), 0);
}

void TestSyncServer::unknownPeerLeavesKnownPartnerServed_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("asks as a new partner") << QStringList{QStringLiteral("+GET SYNC STRANGER")};
    QTest::newRow("pairs and waits") << QStringList{QStringLiteral("+FIRST SYNC")};
    QTest::newRow("pairs, then asks") << QStringList{QStringLiteral("+FIRST SYNC"), QStringLiteral("+GET SYNC STRANGER")};
    QTest::newRow("pushes unasked") << QStringList{QStringLiteral("+PUSH SYNC"), QStringLiteral("<SYNC>")};
    QTest::newRow("says nothing") << QStringList();
}

void TestSyncServer::unknownPeerLeavesKnownPartnerServed()
{
    QFETCH(QStringList, lines);
    m_peer->sendLines(lines);
    QTest::qWait(50); // the server has read the stranger's lines

    QElapsedTimer timer;
    timer.start();
    QVERIFY(servedOnNewConnection(m_server->serverPort(), kKnownPartner));
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(m_peer->waitForDisconnected(1000));
    QVERIFY(m_dialogs->askedTitles.isEmpty());
}

void TestSyncServer::questionsWaitTheirTurn()
{
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    const auto ask = [this](const QString &partner) {
        PhonePeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        peer.sendLine(getSyncLine(partner));
        QVERIFY(peer.waitForDisconnected(1000));
    };
    m_peer.reset();
    ask(QStringLiteral("FIRST"));
    ask(QStringLiteral("SECOND"));
    ask(QStringLiteral("FIRST"));
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.at(0).at(1).toString().contains(QStringLiteral("\"FIRST\"")));

    m_server->answerPartnerApproval(false);
    QCOMPARE(asked.count(), 2);
    QVERIFY(asked.at(1).at(1).toString().contains(QStringLiteral("\"SECOND\"")));
    m_server->answerPartnerApproval(true);
    QCOMPARE(asked.count(), 2);
    QVERIFY(servedOnNewConnection(m_server->serverPort(), QStringLiteral("SECOND")));
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), QStringLiteral("FIRST")));

    // An answer without a question allows nobody.
    m_server->answerPartnerApproval(false);
    m_server->answerPartnerApproval(true);
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), QStringLiteral("FIRST")));
}

void TestSyncServer::manyNewPartnersAskBoundedQuestions()
{
    constexpr int names = 40;
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    m_peer.reset();
    for (int i = 0; i < names; ++i) {
        PhonePeer peer;
        QVERIFY(peer.connectTo(m_server->serverPort()));
        peer.sendLine(getSyncLine(QStringLiteral("NAME-%1").arg(i)));
        QVERIFY(peer.waitForDisconnected(1000));
    }
    for (int i = 0; i < names; ++i)
        m_server->answerPartnerApproval(false);
    QVERIFY(asked.count() >= 1);
    QVERIFY2(asked.count() < names / 2, qPrintable(QString::number(asked.count())));
}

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
    m_peer->sendLine(line);
    QVERIFY(m_peer->waitForDisconnected(1000));
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.at(0).at(1).toString().contains(QLatin1Char('"') + partner + QLatin1Char('"')));
    m_server->answerPartnerApproval(true);

    PhonePeer again;
    QVERIFY(again.connectTo(m_server->serverPort()));
    again.sendLine(line);
    QVERIFY(!again.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());
    QVERIFY(!again.pushSync(rootOnlyDocument()).isEmpty());
    QCOMPARE(count(QStringLiteral("aisync"), QStringLiteral("where syncpartner = ?"), {partner}), 1);
}

void TestSyncServer::requestsWithoutServedPartnerCloseTheConnection_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("push") << QStringList{QStringLiteral("+PUSH SYNC"), newContextDocument("C1", "pushed"),
                                         QStringLiteral("-PUSH SYNC")};
    QTest::newRow("end of push") << QStringList{QStringLiteral("-PUSH SYNC")};
    QTest::newRow("attachments") << QStringList{QStringLiteral("+GET ATTACHMENTS")};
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
    m_peer->send("+GET SY");
    QTest::qWait(50);
    m_peer->send("NC " + kKnownPartner.toUtf8() + "\r\n");
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());

    // A whole push and the next request in one write; the document split mid-line.
    const QString document = newContextDocument(QStringLiteral("C1"), QStringLiteral("Grün"));
    const QByteArray bytes = "+PUSH SYNC\n" + document.toUtf8() + "\n-PUSH SYNC\n+GET ATTACHMENTS\n";
    const int middle = bytes.indexOf("Gr") + 3; // inside the two-byte "ü"
    m_peer->send(bytes.left(middle));
    QTest::qWait(50);
    m_peer->send(bytes.mid(middle));
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("-REQUEST ATTACHMENTS")).isEmpty());
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("+PUSH ATTACHMENTS")).isEmpty());
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("C1"), QStringLiteral("subject")).toString(),
             QStringLiteral("Grün"));
}

void TestSyncServer::textBeforeGluedTerminatorIsNotPartOfTheDocument()
{
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QVERIFY(!m_peer->pushSync(rootOnlyDocument()).isEmpty());
    QVERIFY(m_peer->getNextAttachment().endsWith(QStringLiteral("+PUSH ATTACHMENTS\n")));

    QStringList lines = newContextDocument(QStringLiteral("C1"), QStringLiteral("kept")).split(QLatin1Char('\n'));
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
    m_peer->send("-PUSH ATTACHMENTS");
    QVERIFY(m_peer->waitForDisconnected());
    QCOMPARE(closed.count(), 1);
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
    const QString before = partnerRows().join(QLatin1Char(';'));

    PhoneDocument document;
    for (int i = 0; i < 300; ++i) // about 11 KB
        document.update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("C%1").arg(i)},
                                                       {QStringLiteral("subject"), QStringLiteral("context")}});
    QString text = document.text();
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
    QTest::newRow("wrong root") << newContextDocument(QStringLiteral("C1"), QStringLiteral("x"))
                                       .replace(QStringLiteral("SYNC"), QStringLiteral("CHANGES"));
    QTest::newRow("not xml") << QStringLiteral("hello phone");
}

void TestSyncServer::unusablePushChangesNothing()
{
    QFETCH(QString, document);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    const QString before = partnerRows().join(QLatin1Char(';'));
    QVERIFY(!m_peer->pushSync(document).isEmpty());
    QCOMPARE(count(QStringLiteral("aicontexts")), 0);
    QCOMPARE(partnerRows().join(QLatin1Char(';')), before);
}

void TestSyncServer::stateDoesNotLeakIntoTheNextConnection()
{
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    m_peer->sendLines({QStringLiteral("+PUSH SYNC"), QStringLiteral("<SYNC Sender=\"PHONE\" Version=\"1.1\">")});
    QTest::qWait(50);
    m_peer.reset(); // gone in the middle of a push

    PhonePeer second;
    QVERIFY(second.connectTo(m_server->serverPort()));
    QVERIFY(!second.getSync(kKnownPartner).isEmpty());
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

void TestSyncServer::newcomerReplacesOnlyAnIdleConnection_data()
{
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("connected only") << QStringList() << true;
    QTest::newRow("paired only") << QStringList{QStringLiteral("+FIRST SYNC")} << true;
    QTest::newRow("exchange running") << QStringList{getSyncLine(kKnownPartner)} << false;
}

void TestSyncServer::newcomerReplacesOnlyAnIdleConnection()
{
    QFETCH(QStringList, firstLines);
    QFETCH(bool, replaced);
    m_peer->sendLines(firstLines);
    QVERIFY(firstLines.isEmpty() || m_peer->waitForAnswer());

    PhonePeer second;
    QVERIFY(second.connectTo(m_server->serverPort()));
    second.sendLine(getSyncLine(kKnownPartner));
    QCOMPARE(second.receiveThrough(QStringLiteral("-GET SYNC")).isEmpty(), !replaced);
    QCOMPARE(m_peer->waitForDisconnected(replaced ? PhonePeer::DefaultTimeout : 200), replaced);
    if (!replaced) {
        // The running exchange goes on untouched.
        QVERIFY(!m_peer->receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());
        QVERIFY(!m_peer->pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("kept"))).isEmpty());
        QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 1);
    }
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
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), partner));
    QCOMPARE(asked.count(), 1);
    m_server->answerPartnerApproval(true);

    std::vector<std::unique_ptr<QTcpSocket>> flood;
    const auto floodServer = [&] {
        for (int i = 0; i < floodSize; ++i) {
            flood.push_back(std::make_unique<QTcpSocket>());
            flood.back()->connectToHost(QHostAddress::LocalHost, m_server->serverPort());
            flood.back()->write(i % 2 ? "+FIRST SYNC\n" : "+GET SYNC " + kKnownPartner.toUtf8() + '\n');
        }
    };

    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort()));
    phone.sendLine(getSyncLine(partner));
    QVERIFY(phone.waitForAnswer());
    floodServer();
    ServerDocument changes;
    const QString text = phone.receiveThrough(QStringLiteral("-GET SYNC"));
    QVERIFY(changes.parse(text.left(text.lastIndexOf(QStringLiteral("-GET SYNC")))));
    QCOMPARE(changes.updates.value(QStringLiteral("aiitems")).size(), count(QStringLiteral("aiitems")));
    QVERIFY(changes.updates.value(QStringLiteral("aiitems")).size() >= tasks);

    floodServer();
    QVERIFY(!phone.pushSync(newContextDocument(QStringLiteral("C1"), QStringLiteral("from the phone"))).isEmpty());
    floodServer();
    QCOMPARE(phone.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
    // Every newcomer was turned away without an answer or a question.
    for (const auto &socket : flood) {
        QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(socket->readAll(), QByteArray());
    }
    QCOMPARE(asked.count(), 1);
    QVERIFY(phone.isConnected());
    phone.finish();
    QVERIFY(phone.waitForDisconnected());
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C1'")), 1);
    QCOMPARE(partnerRows().filter(partner + QLatin1Char('|')).size(), 1);
}

void TestSyncServer::silentExchangeGivesWay()
{
    constexpr int idleTimeoutMs = 300;
    m_server->setIdleTimeout(idleTimeoutMs);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    QVERIFY(!servedOnNewConnection(m_server->serverPort(), kKnownPartner));

    // A partner that keeps talking keeps its exchange past the timeout.
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(idleTimeoutMs / 2);
        m_peer->sendLine(QStringLiteral("HELLO"));
    }
    QVERIFY(m_peer->isConnected());

    QVERIFY(m_peer->waitForDisconnected(idleTimeoutMs * 4));
    QVERIFY(servedOnNewConnection(m_server->serverPort(), kKnownPartner));
}

void TestSyncServer::pushInShortLinesCollectsInLinearTime()
{
    constexpr int lineWidth = 80;
    constexpr int smallBytes = 1024 * 1024;
    constexpr int largeBytes = 8 * smallBytes;
    const auto timedPush = [this](const QString &uid, int bytes) -> qint64 {
        const QString document = PhoneDocument::wrapped(attachmentDocument(uid, bytes), lineWidth);
        PhonePeer peer;
        if (!peer.connectTo(m_server->serverPort()) || peer.getSync(kKnownPartner).isEmpty())
            return -1;
        QElapsedTimer timer;
        timer.start();
        if (peer.pushSync(document).isEmpty())
            return -1;
        const qint64 elapsed = timer.nsecsElapsed();
        peer.finish();
        peer.waitForDisconnected();
        return elapsed;
    };
    m_peer.reset();
    QVERIFY(timedPush(QStringLiteral("WARM"), smallBytes / 8) > 0);
    const qint64 small = timedPush(QStringLiteral("SMALL"), smallBytes);
    const qint64 large = timedPush(QStringLiteral("LARGE"), largeBytes);
    QVERIFY(small > 0 && large > 0);
    QCOMPARE(value(QStringLiteral("aiattachments"), QStringLiteral("LARGE"), QStringLiteral("attachment")).toByteArray().size(),
             largeBytes);
    const double ratio = double(large) / double(small);
    qInfo("1 MB: %.1f ms, 8 MB: %.1f ms, ratio %.2f", small / 1e6, large / 1e6, ratio);
    QVERIFY2(ratio < 12.0, qPrintable(QString::number(ratio)));
}

void TestSyncServer::endOfExchangeClosesOnce()
{
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
    m_peer->finish();
    QVERIFY(m_peer->waitForDisconnected());
    QTest::qWait(50);
    QCOMPARE(closed.count(), 1);
}

void TestSyncServer::unknownLinesOutsideAPushAreIgnored()
{
    m_peer->sendLines({QStringLiteral("HELLO"), QStringLiteral("<SYNC/>")});
    QCOMPARE(m_peer->receivedAfter(100), QString());
    QVERIFY(m_peer->isConnected());
    QVERIFY(!m_peer->getSync(kKnownPartner).isEmpty());
}

QUORVANE_TEST_MAIN(TestSyncServer)
#include "tst_syncserver.moc"
