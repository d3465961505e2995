#include "localsyncfixture.h"
#include "phonepeer.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QRegularExpression>
#include <QSignalSpy>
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
    void newConnectionReplacesTheCurrentOne();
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
    const QString answer = m_peer->firstSync();
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^\\n-FIRST SYNC (\\d{4})\\n$")).match(answer);
    QVERIFY2(match.hasMatch(), qPrintable(answer));
    QCOMPARE(alerts.count(), 1);
    QCOMPARE(alerts.at(0).at(0).toString(), QStringLiteral("New Sync Partner"));
    QVERIFY(alerts.at(0).at(1).toString().endsWith(match.captured(1)));

    QSignalSpy dismissed(m_server.get(), &SyncServer::pairingAlertDismissed);
    m_dialogs->answers << DialogPresenter::Confirm;
    QVERIFY(!m_peer->getSync(QStringLiteral("NEWPHONE")).isEmpty());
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
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("served");
    QTest::addColumn<int>("questions");

    QTest::newRow("unknown, denied") << QStringLiteral("STRANGER") << int(DialogPresenter::Cancel) << false << 1;
    QTest::newRow("unknown, allowed") << QStringLiteral("STRANGER") << int(DialogPresenter::Confirm) << true << 1;
    QTest::newRow("empty, denied") << QString() << int(DialogPresenter::Cancel) << false << 1;
    QTest::newRow("known") << kKnownPartner << int(DialogPresenter::Cancel) << true << 0;
}

void TestSyncServer::partnerNeedsApprovalUnlessKnown()
{
    QFETCH(QString, partner);
    QFETCH(int, answer);
    QFETCH(bool, served);
    QFETCH(int, questions);
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")},
                                          {QStringLiteral("name"), QStringLiteral("secret task")}});
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"), XAHelper::currentSQLDateTime());
    m_dialogs->answers << answer;

    m_peer->sendLine(partner.isEmpty() ? QStringLiteral("+GET SYNC") : QStringLiteral("+GET SYNC ") + partner);
    if (served) {
        ServerDocument document;
        const QString text = m_peer->receiveThrough(QStringLiteral("-GET SYNC"));
        QVERIFY(document.parse(text.left(text.lastIndexOf(QStringLiteral("-GET SYNC")))));
        QVERIFY(document.updatesByUid(QStringLiteral("aiitems")).contains(QStringLiteral("T1")));
        QVERIFY(m_peer->isConnected());
    } else {
        QVERIFY(m_peer->waitForDisconnected());
        QCOMPARE(m_peer->receivedAfter(0), QString());
    }
    QCOMPARE(m_dialogs->askedTitles.size(), questions);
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
    m_dialogs->answers << DialogPresenter::Confirm;
    m_peer->sendLine(line);
    QVERIFY(!m_peer->receiveThrough(QStringLiteral("-GET SYNC")).isEmpty());
    QVERIFY(!m_peer->pushSync(rootOnlyDocument()).isEmpty());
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

    // A third peer inherits neither the partner nor its approval.
    PhonePeer third;
    QVERIFY(third.connectTo(m_server->serverPort()));
    QVERIFY(second.waitForDisconnected());
    third.sendLines({QStringLiteral("+PUSH SYNC"), newContextDocument(QStringLiteral("C2"), QStringLiteral("third")),
                     QStringLiteral("-PUSH SYNC")});
    QVERIFY(third.waitForDisconnected());
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'C2'")), 0);
}

void TestSyncServer::newConnectionReplacesTheCurrentOne()
{
    PhonePeer second;
    QVERIFY(second.connectTo(m_server->serverPort()));
    QVERIFY(m_peer->waitForDisconnected());
    QVERIFY(!second.getSync(kKnownPartner).isEmpty());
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
