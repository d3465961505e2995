/*
 * Exercises the sync server from both sides: the XML it builds for a phone out of the database and
 * change log, and the documents a phone pushes back into it. Tests open a fresh seeded database
 * and a new server through openSeeded(), and cleanup() tears both down, so no state passes from
 * one data row to the next. Some call the server's document methods directly, while others run the
 * socket protocol with a PhonePeer in a fixed order: fetch changes, push changes, fetch
 * attachments, push attachments, finish. The expected uids, counts and stored XML files all rest
 * on the seed data, so a change to a seed row usually means changing several tests.
 */
#include "dbschema.h"
#include "hostilenames.h"
#include "localsyncfixture.h"
#include "phonepeer.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <algorithm>
#include <memory>

using namespace LocalSyncFixture;

namespace {
const QString kPartner = QStringLiteral("PHONE-7");
// The three times share one fixed-width layout and the same offset, so comparing them as text also
// orders them by time: kOld < kLastSync < kRecent. Rows logged at kOld must stay out of an
// incremental document, and rows logged at kRecent must be in it.
const QString kOld = QStringLiteral("2021-03-01 10:00:00 +0000");
const QString kLastSync = QStringLiteral("2021-06-01 10:00:00 +0000");
const QString kRecent = QStringLiteral("2021-06-02 08:30:00 +0000");

// Gives the form in which attribute values are expected in a change document: the UTF-8 bytes as
// Base64. For example "T2" becomes "VDI=" and "3" becomes "Mw==".
QString encoded(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Two projects, three tasks, a context, assignments and attachments, each
// with a change-log row: P1, T1 and C1 changed before the last sync, the rest after.
void seedDatabase()
{
    insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("P1")}, {QStringLiteral("name"), QStringLiteral("Home")}});
    // The ampersand and angle brackets would break the XML if the name reached it unencoded.
    insertRow(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("P2")}, {QStringLiteral("name"), QStringLiteral("Work & <Life>")}});
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")}, {QStringLiteral("name"), QStringLiteral("Old task")},
                                          {QStringLiteral("aiprojects_uid"), QStringLiteral("P1")}});
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T2")}, {QStringLiteral("name"), QStringLiteral("Kaffee kaufen ☕")},
                                          {QStringLiteral("priority"), 3}, {QStringLiteral("comment"), QStringLiteral("line 1\nline \"2\"")},
                                          {QStringLiteral("start_dt"), QStringLiteral("2021-06-03 07:00:00 +0000")}});
    // T3 gets no change-log row below. It is still expected in a full document but not in an
    // incremental one, and editDuringExchangeIsOfferedNextTime() relies on that absence.
    insertRow(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T3")}, {QStringLiteral("name"), QStringLiteral("No dates")}});
    insertRow(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("C1")}, {QStringLiteral("subject"), QStringLiteral("@phone")}});
    insertRow(QStringLiteral("aiitemcontext"), {{QStringLiteral("uid"), QStringLiteral("IC1")}, {QStringLiteral("itemuid"), QStringLiteral("T2")},
                                                {QStringLiteral("contextuid"), QStringLiteral("C1")}});
    // The explicit length keeps the bytes after the embedded zero: 4 for "\x89PNG", 2 control
    // bytes and 7 for " binary" make 13. Without it the array would end after 4 bytes and the
    // round trip would no longer cover binary data.
    insertRow(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("A1")}, {QStringLiteral("itemuid"), QStringLiteral("T2")},
                                                {QStringLiteral("attachment"), QByteArray("\x89PNG\x00\x01 binary", 13)}});
    // A2 carries a link and no bytes. The tests expect it among the changed rows, while A1 and A3,
    // which do have bytes, appear in the attachment list and are fetched one by one.
    insertRow(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("A2")}, {QStringLiteral("itemuid"), QStringLiteral("T2")},
                                                {QStringLiteral("link"), QStringLiteral("https://example.org/")}});
    insertRow(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("A3")}, {QStringLiteral("itemuid"), QStringLiteral("T3")},
                                                {QStringLiteral("attachment"), QByteArray("second")}});
    for (const QString &uid : {QStringLiteral("P1")})
        logChange(QStringLiteral("INSERT"), QStringLiteral("aiprojects"), uid, kOld);
    logChange(QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), QStringLiteral("P2"), kRecent);
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T1"), kOld);
    // T2 is logged three times and out of time order: kOld, kRecent, then kLastSync. The kRecent
    // row must be enough to select it, even though the row written last is not newer than the last
    // sync.
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("T2"), kOld);
    logChange(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T2"), kRecent);
    logChange(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T2"), kLastSync);
    logChange(QStringLiteral("INSERT"), QStringLiteral("aicontexts"), QStringLiteral("C1"), kOld);
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitemcontext"), QStringLiteral("IC1"), kRecent);
    logChange(QStringLiteral("UPDATE"), QStringLiteral("aiattachments"), QStringLiteral("A2"), kRecent);
    logChange(QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("GONE-OLD"), kOld);
    // The same deletion is logged twice on purpose, since a document must name each deleted uid
    // once.
    logChange(QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("GONE-NEW"), kRecent);
    logChange(QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("GONE-NEW"), kRecent);
}

// Replaces a list holding just "*" with all uids now in the table, which includes rows the schema
// itself brings along. It therefore has to be called after the database is open and seeded. The
// result is sorted so that the database's row order does not matter; other lists come back
// unchanged and must already be in ascending order to match.
QStringList expandedUids(const QString &table, const QStringList &uids)
{
    if (uids != QStringList{QStringLiteral("*")})
        return uids;
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select uid from %1").arg(table));
    QStringList all;
    while (query.next())
        all << query.value(0).toString();
    all.sort();
    return all;
}

// Rows in the tables the seed leaves empty, so that every table of the
// document carries a record.
void seedRemainingTables()
{
    // These rows refer to P2, T2, T3 and C1, so seedDatabase() has to run first. They are kept
    // apart from it because pushedDocumentWritesOnlySynchronisedTables() counts on an empty
    // aiitempredecessors table.
    insertRow(QStringLiteral("aiprojectcontext"), {{QStringLiteral("uid"), QStringLiteral("PC1")}, {QStringLiteral("projectuid"), QStringLiteral("P2")},
                                                   {QStringLiteral("contextuid"), QStringLiteral("C1")}, {QStringLiteral("type"), QStringLiteral("C")}});
    insertRow(QStringLiteral("aiitemprogress"), {{QStringLiteral("uid"), QStringLiteral("PR1")}, {QStringLiteral("itemuid"), QStringLiteral("T2")},
                                                 {QStringLiteral("results"), QStringLiteral("Half way")}, {QStringLiteral("progresspercent"), 50}});
    insertRow(QStringLiteral("aiitempredecessors"), {{QStringLiteral("uid"), QStringLiteral("IP1")}, {QStringLiteral("itemuid"), QStringLiteral("T2")},
                                                     {QStringLiteral("predecessoruid"), QStringLiteral("T3")}});
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiprojectcontext"), QStringLiteral("PC1"), kRecent);
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), QStringLiteral("PR1"), kRecent);
    logChange(QStringLiteral("INSERT"), QStringLiteral("aiitempredecessors"), QStringLiteral("IP1"), kRecent);
    // PR0 never had a row here; its log entry alone supplies a deletion outside aiitems.
    logChange(QStringLiteral("DELETE"), QStringLiteral("aiitemprogress"), QStringLiteral("PR0"), kRecent);
}

// Reads a fixture without text translation, so line endings arrive as stored. A file that cannot
// be opened gives an empty string, which the caller has to check before comparing.
QString storedDocument(const QString &name)
{
    QFile file(QStringLiteral(QUORVANE_LOCALSYNC_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Cuts the protocol terminator, and whatever follows it, off an answer so that the XML alone goes
// to the parser. Searching from the end keeps the same text inside the document from cutting it
// short. Without a terminator the index is -1 and left() returns the whole answer.
QString documentOf(const QString &answer, const QString &terminator)
{
    return answer.left(answer.lastIndexOf(terminator));
}
} // namespace

// The change documents and a whole exchange against a real database.
class TestLocalSync : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void fullExchange_data();
    void fullExchange();
    void changeDocumentSelectsRows_data();
    void changeDocumentSelectsRows();
    void changeDocumentEncodesValues_data();
    void changeDocumentEncodesValues();
    void attachmentDocumentCarriesOneRow();
    void documentsKeepTheirBytes_data();
    void documentsKeepTheirBytes();
    void documentCarriesTheSchemasPhoneTables();
    void pushedRecordsFollowTheRules_data();
    void pushedRecordsFollowTheRules();
    void pushedNamesAreCleaned_data();
    void pushedNamesAreCleaned();
    void pushedDocumentWritesOnlySynchronisedTables_data();
    void pushedDocumentWritesOnlySynchronisedTables();
    void failedStatementRollsBackAndRecordsNoSyncTime_data();
    void failedStatementRollsBackAndRecordsNoSyncTime();
    void attachmentListUidsArePlainOrBase64_data();
    void attachmentListUidsArePlainOrBase64();
    void editDuringExchangeIsOfferedNextTime();

private:
    bool openSeeded(const QString &backend);
    // Created by openSeeded() and destroyed by cleanup(); null in between, so a test must call
    // openSeeded() before using it.
    std::unique_ptr<SyncServer> m_server;
};

// Opens an empty database, fills it and only then builds the server on that connection. It reports
// failure through its result because a QVERIFY in here would leave just this helper and let the
// test run on; callers wrap the call in QVERIFY instead. The server does not listen yet, so a test
// can still adjust partners first.
bool TestLocalSync::openSeeded(const QString &backend)
{
    if (!TestDatabase::openFreshMaster(backend))
        return false;
    seedDatabase();
    m_server = std::make_unique<SyncServer>();
    m_server->setDatabase(TestDatabase::master());
    return true;
}

// QtTest calls this after every data row, also when a check has ended the test early. The server
// goes before the database because it works on that connection. Resetting is harmless when no
// server was made.
void TestLocalSync::cleanup()
{
    m_server.reset();
    TestDatabase::closeMaster();
}

void TestLocalSync::fullExchange_data()
{
    TestDatabase::addBackendRows();
}

// Plays a complete first exchange over a real socket: a phone is refused, approved, connects
// again, fetches the changes, pushes its own, and trades attachments both ways. The database is
// checked only after the server has reported the connection closed.
void TestLocalSync::fullExchange()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openSeeded(backend));
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    QSignalSpy closed(m_server.get(), &SyncServer::closeConnection);
    QSignalSpy asked(m_server.get(), &SyncServer::partnerApprovalRequested);
    // Taken after seeding, so the comparison at the end sees only log rows added by the exchange
    // itself.
    const int logRowsBefore = count(QStringLiteral("aisynclog"));

    // The new phone pairs and is turned away until the user allows it.
    PhonePeer pairing;
    QVERIFY(pairing.connectTo(m_server->serverPort()));
    QVERIFY(pairing.firstSync().startsWith(QStringLiteral("\n-FIRST SYNC ")));
    // The request is sent as a bare line because no document is expected in reply; the server has
    // to drop the connection within a second.
    pairing.sendLine(QStringLiteral("+GET SYNC ") + kPartner);
    QVERIFY(pairing.waitForDisconnected(1000));
    QCOMPARE(asked.count(), 1);
    // The answer comes when the asking phone has already been disconnected, so the approval has to
    // hold for its next connection.
    m_server->answerPartnerApproval(true);

    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort()));
    QVERIFY(phone.firstSync().startsWith(QStringLiteral("\n-FIRST SYNC ")));
    // These two readings enclose the moment the change document is built. The sync time stored for
    // the partner must lie between them, even though the pushes and attachments that follow take
    // place later.
    const QString before = XAHelper::currentSQLDateTime();
    ServerDocument changes;
    QVERIFY(changes.parse(documentOf(phone.getSync(kPartner), QStringLiteral("-GET SYNC"))));
    const QString after = XAHelper::currentSQLDateTime();
    // Still one request: the approved phone gets its document without the user being asked again.
    QCOMPARE(asked.count(), 1);
    QCOMPARE(changes.updatesByUid(QStringLiteral("aiitems")).keys(),
             (QStringList{QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3")}));
    // A2 is missing because it has only a link and no bytes to fetch.
    QCOMPARE(changes.attachmentUids, (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));

    // The phone changes a task, adds one, removes an assignment and holds A3 already.
    const QString pushed = PhoneDocument()
                               .update(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("T1")},
                                                                   {QStringLiteral("name"), QStringLiteral("Renamed on phone")},
                                                                   {QStringLiteral("completed_dt"), QStringLiteral("2021-06-05 09:00:00 +0000")}})
                               .update(QStringLiteral("aiitems"), {{QStringLiteral("uid"), QStringLiteral("PT1")},
                                                                   {QStringLiteral("name"), QStringLiteral("From the phone")},
                                                                   {QStringLiteral("aiprojects_uid"), QStringLiteral("P2")}})
                               .remove(QStringLiteral("aiitemcontext"), QStringLiteral("IC1"))
                               .holdsAttachment(QStringLiteral("A3"))
                               .text();
    // With A3 reported as held, only A1 is left to offer out of A1 and A3. The loop of attachment
    // requests below therefore yields one document and then the end.
    QVERIFY(!phone.pushSync(pushed).isEmpty());

    ServerDocument attachment;
    QVERIFY(attachment.parse(documentOf(phone.getNextAttachment(), QStringLiteral("-GETNEXT ATTACHMENT"))));
    // The record has to survive with its zero byte intact, so the Base64 value is decoded and
    // compared as bytes, not as text.
    const ServerDocument::Record a1 = attachment.updatesByUid(QStringLiteral("aiattachments")).value(QStringLiteral("A1"));
    QCOMPARE(QByteArray::fromBase64(a1.value(QStringLiteral("attachment")).toLatin1()), QByteArray("\x89PNG\x00\x01 binary", 13));
    // With nothing left to offer, the server closes its attachment phase and tells the phone to
    // start sending its own.
    QCOMPARE(phone.getNextAttachment(), QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));

    // PA1 belongs to PT1, a task that exists only since the push a few steps earlier, so the order
    // of the two pushes matters.
    const QString phoneAttachment =
        PhoneDocument()
            .update(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), QStringLiteral("PA1")},
                                                      {QStringLiteral("itemuid"), QStringLiteral("PT1")},
                                                      {QStringLiteral("attachment"), QStringLiteral("photo-bytes")}})
            .text();
    QVERIFY(!phone.pushAttachment(phoneAttachment).isEmpty());
    phone.finish();
    QVERIFY(phone.waitForDisconnected());
    // The phone may see the disconnection before the server has emitted its signal, so the count
    // is polled rather than read once.
    QTRY_COMPARE(closed.count(), 1);

    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("T1"), QStringLiteral("name")).toString(), QStringLiteral("Renamed on phone"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("T1"), QStringLiteral("completed_dt")).toString(),
             QStringLiteral("2021-06-05 09:00:00 +0000"));
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("PT1"), QStringLiteral("aiprojects_uid")).toString(), QStringLiteral("P2"));
    // IC1 was the only assignment seeded, so removing it leaves the table empty.
    QCOMPARE(count(QStringLiteral("aiitemcontext")), 0);
    QCOMPARE(value(QStringLiteral("aiattachments"), QStringLiteral("PA1"), QStringLiteral("attachment")).toByteArray(),
             QByteArray("photo-bytes"));
    QCOMPARE(count(QStringLiteral("aisynclog")), logRowsBefore); // pushed changes are not offered back
    const QStringList partners = partnerRows();
    QCOMPARE(partners.size(), 1);
    // A partner row reads "PHONE-7|<time>". Section 1 onwards is everything after the first bar,
    // which leaves the time alone.
    const QString lastSync = partners.first().section(QLatin1Char('|'), 1);
    // Plain string comparison is enough here because the three times have the same layout.
    QVERIFY2(partners.first().startsWith(kPartner + QLatin1Char('|')) && lastSync >= before && lastSync <= after,
             qPrintable(partners.first()));
}

void TestLocalSync::changeDocumentSelectsRows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("lastSync");
    // The "attachments" column lists uids expected as records in the document, not those in its
    // attachment list. That is why it holds only A2 in every row. Its values are compared as
    // given, without "*" being expanded.
    QTest::addColumn<QStringList>("projects");
    QTest::addColumn<QStringList>("tasks");
    QTest::addColumn<QStringList>("contexts");
    QTest::addColumn<QStringList>("attachments");
    QTest::addColumn<QStringList>("deletedTasks");

    // "*" stands for every row of the table, reserved rows included.
    const QStringList all{QStringLiteral("*")};
    const QStringList allTasks = all;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // An empty partner asks for the whole database, whatever sync times are stored.
        QTest::addRow("%s: empty partner", backend)
            << b << QString() << QString() << all << allTasks << all
            << QStringList{QStringLiteral("A2")} << QStringList{QStringLiteral("GONE-OLD"), QStringLiteral("GONE-NEW")};
        QTest::addRow("%s: first exchange", backend)
            << b << kPartner << QString() << all << allTasks << all
            << QStringList{QStringLiteral("A2")} << QStringList{QStringLiteral("GONE-OLD"), QStringLiteral("GONE-NEW")};
        // Only changes after kLastSync count: P2 and T2 were logged at kRecent, whereas P1, T1 and
        // C1 were logged at kOld. T3 has no log row at all. No context qualifies, hence the empty
        // list.
        QTest::addRow("%s: incremental", backend)
            << b << kPartner << kLastSync << QStringList{QStringLiteral("P2")} << QStringList{QStringLiteral("T2")}
            << QStringList() << QStringList{QStringLiteral("A2")} << QStringList{QStringLiteral("GONE-NEW")};
        // OTHER has no sync time of its own and must get everything, although a different partner
        // has one.
        QTest::addRow("%s: other partner's sync ignored", backend)
            << b << QStringLiteral("OTHER") << QString() << all << allTasks << all
            << QStringList{QStringLiteral("A2")} << QStringList{QStringLiteral("GONE-OLD"), QStringLiteral("GONE-NEW")};
    }
}

void TestLocalSync::changeDocumentSelectsRows()
{
    QFETCH(QString, backend);
    QFETCH(QString, partner);
    QFETCH(QString, lastSync);
    QFETCH(QStringList, projects);
    QFETCH(QStringList, tasks);
    QFETCH(QStringList, contexts);
    QFETCH(QStringList, attachments);
    QFETCH(QStringList, deletedTasks);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openSeeded(backend));
    // When a row has no last sync, a time is stored for an unrelated partner instead. A server
    // that took any stored time, and not the one of the asking partner, would then send too little
    // and fail the row.
    if (!lastSync.isEmpty())
        setPartnerLastSync(partner, lastSync);
    else
        setPartnerLastSync(QStringLiteral("SOMEONE-ELSE"), kLastSync);

    ServerDocument document;
    QVERIFY(document.parse(m_server->getChangesForSyncPartner(partner)));
    QCOMPARE(document.rootTag, QStringLiteral("SYNC"));
    QCOMPARE(document.rootAttributes.value(QStringLiteral("Sender")), QStringLiteral("ME"));
    QCOMPARE(document.rootAttributes.value(QStringLiteral("Version")), QStringLiteral("1.1"));
    QCOMPARE(document.sections, (QStringList{QStringLiteral("INSERT_UPDATE"), QStringLiteral("DELETE"), QStringLiteral("ATTACHMENT_LIST")}));
    // Every table is present, in order, even without rows.
    QCOMPARE(document.updateTables, SyncServer::synchronisedTables());
    QCOMPARE(document.deleteTables, SyncServer::synchronisedTables());
    QCOMPARE(document.updatesByUid(QStringLiteral("aiprojects")).keys(), expandedUids(QStringLiteral("aiprojects"), projects));
    QCOMPARE(document.updatesByUid(QStringLiteral("aiitems")).keys(), expandedUids(QStringLiteral("aiitems"), tasks));
    QCOMPARE(document.updatesByUid(QStringLiteral("aicontexts")).keys(), expandedUids(QStringLiteral("aicontexts"), contexts));
    QCOMPARE(document.updatesByUid(QStringLiteral("aiattachments")).keys(), attachments);
    // No predecessor rows are seeded, so this element has to be empty. Its name is singular,
    // unlike the table aiitempredecessors.
    QVERIFY(document.updates.value(QStringLiteral("aiitempredecessor")).isEmpty());
    QStringList deleted = document.deletes.value(QStringLiteral("aiitems"));
    // The sizes are compared as well as the contents, because GONE-NEW is logged twice and a
    // repeated uid would show up here first.
    QCOMPARE(deleted.size(), deletedTasks.size()); // each uid once
    deleted.sort();
    deletedTasks.sort();
    QCOMPARE(deleted, deletedTasks);
    // The list is the same for every row of the table, the incremental one included: it names the
    // attachments with bytes even though A1 and A3 have no log entry.
    QCOMPARE(document.attachmentUids, (QStringList{QStringLiteral("A1"), QStringLiteral("A3")}));
}

void TestLocalSync::changeDocumentEncodesValues_data()
{
    // "raw" is the attribute exactly as it stands in the XML, before any decoding. With "present"
    // false the attribute must be absent and "raw" is not looked at.
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("raw");

    QTest::newRow("text as Base64") << "T2" << "name" << true << encoded(QStringLiteral("Kaffee kaufen ☕"));
    QTest::newRow("line breaks and quotes") << "T2" << "comment" << true << encoded(QStringLiteral("line 1\nline \"2\""));
    QTest::newRow("number in decimal") << "T2" << "priority" << true << encoded(QStringLiteral("3"));
    QTest::newRow("uid as Base64") << "T2" << "uid" << true << encoded(QStringLiteral("T2"));
    QTest::newRow("date") << "T2" << "start_dt" << true << encoded(QStringLiteral("2021-06-03 07:00:00 +0000"));
    // Null columns come in two kinds. For start_dt, deleted_flag and super_uid the attribute is
    // written with an empty value, while for comment and url it is omitted, so the phone can tell
    // the two cases apart.
    QTest::newRow("null start_dt is empty") << "T3" << "start_dt" << true << "";
    QTest::newRow("null deleted_flag is empty") << "T3" << "deleted_flag" << true << "";
    QTest::newRow("null super_uid is empty") << "T3" << "super_uid" << true << "";
    QTest::newRow("null comment is left out") << "T3" << "comment" << false << "";
    QTest::newRow("null url is left out") << "T3" << "url" << false << "";
}

void TestLocalSync::changeDocumentEncodesValues()
{
    QFETCH(QString, uid);
    QFETCH(QString, column);
    QFETCH(bool, present);
    QFETCH(QString, raw);
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    ServerDocument document;
    // The empty partner yields the full document, which is needed because T3 would not appear in
    // an incremental one.
    QVERIFY(document.parse(m_server->getChangesForSyncPartner(QString())));
    const ServerDocument::Record record = document.updatesByUid(QStringLiteral("aiitems")).value(uid);
    // Without this check the rows that expect a missing attribute would also pass if the whole
    // task were missing.
    QVERIFY(!record.isEmpty());
    QCOMPARE(record.contains(column), present);
    if (present)
        QCOMPARE(record.value(column), raw);
    // Delete and attachment-list uids stay plain.
    QVERIFY(document.deletes.value(QStringLiteral("aiitems")).contains(QStringLiteral("GONE-OLD")));
    QVERIFY(document.attachmentUids.contains(QStringLiteral("A1")));
}

// A document for a single attachment has just the INSERT_UPDATE section with the aiattachments
// table, and no deletions or attachment list. An unknown uid is not an error: the same frame comes
// back without a record.
void TestLocalSync::attachmentDocumentCarriesOneRow()
{
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    ServerDocument document;
    QVERIFY(document.parse(m_server->getChangedAttachment(QStringLiteral("A3"))));
    QCOMPARE(document.sections, QStringList{QStringLiteral("INSERT_UPDATE")});
    QCOMPARE(document.updateTables, QStringList{QStringLiteral("aiattachments")});
    QCOMPARE(document.updatesByUid(QStringLiteral("aiattachments")).keys(), QStringList{QStringLiteral("A3")});

    ServerDocument missing;
    QVERIFY(missing.parse(m_server->getChangedAttachment(QStringLiteral("NO-SUCH"))));
    QCOMPARE(missing.updateTables, QStringList{QStringLiteral("aiattachments")});
    QVERIFY(missing.updates.isEmpty());
}

void TestLocalSync::documentsKeepTheirBytes_data()
{
    // A filled "attachment" selects the single-attachment document; otherwise the change document
    // for "partner" is used. "stored" names the fixture to compare with.
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("attachment");
    QTest::addColumn<QString>("stored");
    QTest::newRow("whole database") << "" << "" << "changes-all.xml";
    QTest::newRow("since the partner's last sync") << kPartner << "" << "changes-since.xml";
    QTest::newRow("one attachment") << "" << "A3" << "attachment-A3.xml";
}

// Phones parse these documents as they are: a change in the program must not
// change a single byte of them.
void TestLocalSync::documentsKeepTheirBytes()
{
    QFETCH(QString, partner);
    QFETCH(QString, attachment);
    QFETCH(QString, stored);
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    // With both seeds in place every table carries a record, so a change in the format of any of
    // them shows. The fixtures mirror these seed values, and editing either seed function makes
    // them differ.
    seedRemainingTables();
    // The sync time is stored for all rows, but only the row that asks as kPartner is narrowed by
    // it.
    setPartnerLastSync(kPartner, kLastSync);

    const QString document = attachment.isEmpty() ? m_server->getChangesForSyncPartner(partner)
                                                  : m_server->getChangedAttachment(attachment);
    const QString expected = storedDocument(stored);
    // A missing fixture reads as empty; checking it separately makes that failure distinct from a
    // changed document.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(document, expected);
}

// Works out the expected table order from the schema alone and compares it with the document.
// changeDocumentSelectsRows() checks against the server's own list, so this test is the one that
// notices when that list and the schema drift apart.
void TestLocalSync::documentCarriesTheSchemasPhoneTables()
{
    // Holds pointers into the container behind DBSchema::tables(), and so relies on that container
    // outliving the loop.
    QList<const DBTable *> marked;
    for (const DBTable &table : DBSchema::tables()) {
        if (table.sync.phoneOrder != DBSync::NotSynchronised)
            marked << &table;
    }
    // std::sort does not keep the order of equal elements, so the expected list is well defined
    // only while each phoneOrder is used once.
    std::sort(marked.begin(), marked.end(),
              [](const DBTable *a, const DBTable *b) { return a->sync.phoneOrder < b->sync.phoneOrder; });
    QStringList elements;
    // A table appears under its own name unless the schema gives it a separate element name for
    // phones.
    for (const DBTable *table : marked)
        elements << (table->sync.phoneElement.isEmpty() ? table->name : table->sync.phoneElement);

    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    ServerDocument document;
    QVERIFY(document.parse(m_server->getChangesForSyncPartner(QString())));
    QCOMPARE(document.updateTables, elements);
    QCOMPARE(document.deleteTables, elements);
}

void TestLocalSync::pushedRecordsFollowTheRules_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");

    // A null string variant, as opposed to the non-null empty text expected for "comment". The
    // test tells the two apart by isNull().
    const QVariant null = QVariant(QVariant::String);
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // T2 is already seeded and so takes the update path, while NEW does not exist and is
        // inserted. Both have to follow the same rules.
        for (const QString &uid : {QStringLiteral("T2"), QStringLiteral("NEW")}) {
            const QByteArray kind = uid == QLatin1String("T2") ? "update" : "insert";
            QTest::addRow("%s %s: empty start_dt is NULL", backend, kind.constData()) << b << uid << "start_dt" << "" << "start_dt" << null;
            // Attribute names are matched without regard to case, so START_DT must end up in
            // start_dt and still turn an empty value into NULL.
            QTest::addRow("%s %s: empty START_DT is NULL", backend, kind.constData()) << b << uid << "START_DT" << "" << "start_dt" << null;
            QTest::addRow("%s %s: empty comment is empty text", backend, kind.constData()) << b << uid << "comment" << "" << "comment" << QVariant(QStringLiteral(""));
            QTest::addRow("%s %s: plain value", backend, kind.constData()) << b << uid << "name" << "Ünïcode & <b>" << "name" << QVariant(QStringLiteral("Ünïcode & <b>"));
            QTest::addRow("%s %s: quote in value", backend, kind.constData()) << b << uid << "name" << "it's" << "name" << QVariant(QStringLiteral("it's"));
        }
    }
}

void TestLocalSync::pushedRecordsFollowTheRules()
{
    QFETCH(QString, backend);
    QFETCH(QString, uid);
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openSeeded(backend));
    // T2's local id is remembered because the pushed record carries a foreign one, 9999, which
    // must not replace it.
    const int idBefore = value(QStringLiteral("aiitems"), QStringLiteral("T2"), QStringLiteral("id")).toInt();

    const QString document = PhoneDocument()
                                 .update(QStringLiteral("aiitems"), {{QStringLiteral("uid"), uid},
                                                                     {QStringLiteral("id"), QStringLiteral("9999")},
                                                                     {attribute, text}})
                                 .text();
    QCOMPARE(m_server->processPushedMessage(kPartner, document, kRecent), SyncServer::PushResult::Applied);
    const QVariant stored = value(QStringLiteral("aiitems"), uid, column);
    // Nullness is compared first, since toString() gives an empty string for both NULL and empty
    // text and would hide the difference.
    QCOMPARE(stored.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(stored.toString(), expected.toString());
    // "id" is local to each database and never written.
    QCOMPARE(count(QStringLiteral("aiitems"), QStringLiteral("where id = 9999")), 0);
    QCOMPARE(value(QStringLiteral("aiitems"), QStringLiteral("T2"), QStringLiteral("id")).toInt(), idBefore);
    // An update must change the existing row and not add a second one with the same uid.
    QCOMPARE(count(QStringLiteral("aiitems"), QStringLiteral("where uid = ?"), {uid}), 1);
    // No partner row was stored beforehand; the applied push creates it with the time it was
    // given.
    QCOMPARE(partnerRows(), QStringList{kPartner + QLatin1Char('|') + kRecent});
}

// A phone pushes names it was given anywhere: each is cleaned before it is
// stored; a record whose name is beyond the bound is left out, and the rest
// of the push applies.
void TestLocalSync::pushedNamesAreCleaned_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("leftOut");
    // Each entry gives the text sent and the text that should be stored. Only a verdict of TooLong
    // drops the record; other verdicts still store a cleaned name.
    for (const HostileName &name : hostileNames()) {
        const bool leftOut = name.verdict == ItemName::Verdict::TooLong;
        QTest::addRow("task: %s", name.tag.constData()) << "aiitems" << "name" << name.sent << name.stored << leftOut;
    }
    // U+202E is the invisible right-to-left override, which can make a name display differently
    // from what it contains. The seven characters sent must be stored as the six of "abcdef".
    const QString override = QStringLiteral("abc") + QChar(0x202e) + QStringLiteral("def");
    QTest::newRow("project") << "aiprojects" << "name" << override << "abcdef" << false;
    QTest::newRow("context") << "aicontexts" << "subject" << override << "abcdef" << false;
    // location is not a name column, so the same text has to be kept there unchanged, override
    // included.
    QTest::newRow("not a name") << "aiitems" << "location" << override << QString(override) << false;
}

void TestLocalSync::pushedNamesAreCleaned()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    QFETCH(bool, leftOut);
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    const QString document = PhoneDocument()
                                 .update(table, {{QStringLiteral("uid"), QStringLiteral("NEW")}, {column, sent}})
                                 .update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("GOOD")},
                                                                        {QStringLiteral("subject"), QStringLiteral("Good")}})
                                 .text();
    // The result is Applied even when the long name is left out, since a dropped record does not
    // fail the push. GOOD follows NEW in the document and shows that processing went on.
    QCOMPARE(m_server->processPushedMessage(kPartner, document, kRecent), SyncServer::PushResult::Applied);
    QCOMPARE(count(table, QStringLiteral("where uid = 'NEW'")), leftOut ? 0 : 1);
    if (!leftOut)
        QCOMPARE(value(table, QStringLiteral("NEW"), column).toString(), stored);
    QCOMPARE(value(QStringLiteral("aicontexts"), QStringLiteral("GOOD"), QStringLiteral("subject")).toString(),
             QStringLiteral("Good"));
}

void TestLocalSync::pushedDocumentWritesOnlySynchronisedTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");

    // The first three rows aim at real tables that do not take part in the exchange. The others
    // use an element or table name that is not accepted, or a real table with a column it does not
    // have.
    QTest::newRow("aiconfig") << "aiconfig" << "ckey" << "database.tables.version";
    QTest::newRow("aisync") << "aisync" << "syncpartner" << "INTRUDER";
    QTest::newRow("aisyncdispatch") << "aisyncdispatch" << "action" << "DELETE";
    QTest::newRow("predecessor element") << "aiitempredecessor" << "itemuid" << "T1";
    QTest::newRow("no such table") << "sqlite_master" << "name" << "x";
    QTest::newRow("unknown column") << "aiitems" << "drop_table_aiitems" << "x";
}

void TestLocalSync::pushedDocumentWritesOnlySynchronisedTables()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    // This local hides the fixture function value(), so the checks in this test go through
    // count().
    QFETCH(QString, value);
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    // Counted after seeding, as the schema may fill these tables with rows of its own.
    const int configRows = count(QStringLiteral("aiconfig"));
    const int taskRows = count(QStringLiteral("aiitems"));

    // The refused element sits between two good records, which still apply.
    QString document = PhoneDocument()
                           .update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("GOOD1")}})
                           .update(table, {{QStringLiteral("uid"), QStringLiteral("X1")}, {column, value}})
                           .update(QStringLiteral("aiprojects"), {{QStringLiteral("uid"), QStringLiteral("GOOD2")}})
                           .remove(table, QStringLiteral("X1"))
                           .text();
    // Refused elements are skipped, not treated as errors, so the push as a whole succeeds.
    QCOMPARE(m_server->processPushedMessage(kPartner, document, kRecent), SyncServer::PushResult::Applied);
    QCOMPARE(count(QStringLiteral("aiconfig")), configRows);
    QCOMPARE(count(QStringLiteral("aiitems")), taskRows);
    // The single row is the sync time recorded for kPartner by this push. In the "aisync" data row
    // a stored INTRUDER would make it two.
    QCOMPARE(count(QStringLiteral("aisync")), 1);
    QCOMPARE(count(QStringLiteral("aisyncdispatch")), 0);
    QCOMPARE(count(QStringLiteral("aiitempredecessors")), 0);
    QCOMPARE(count(QStringLiteral("aicontexts"), QStringLiteral("where uid = 'GOOD1'")), 1);
    QCOMPARE(count(QStringLiteral("aiprojects"), QStringLiteral("where uid = 'GOOD2'")), 1);
}

void TestLocalSync::failedStatementRollsBackAndRecordsNoSyncTime_data()
{
    TestDatabase::addBackendRows();
}

// Makes the second statement of a push fail and checks that the first is undone, the third has no
// effect and the partner's sync time stays as it was. Both backends matter: PostgreSQL refuses
// further statements in a failed transaction until it is rolled back.
void TestLocalSync::failedStatementRollsBackAndRecordsNoSyncTime()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openSeeded(backend));
    setPartnerLastSync(kPartner, kLastSync);
    // The index turns a repeated subject into a database error. C1 already holds "@phone", so C2
    // with "@new" goes in and C3 with "@phone" fails.
    exec(QStringLiteral("create unique index test_unique_subject on aicontexts(subject)"));

    const QString document =
        PhoneDocument()
            .update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("C2")}, {QStringLiteral("subject"), QStringLiteral("@new")}})
            .update(QStringLiteral("aicontexts"), {{QStringLiteral("uid"), QStringLiteral("C3")}, {QStringLiteral("subject"), QStringLiteral("@phone")}})
            .remove(QStringLiteral("aiitems"), QStringLiteral("T1"))
            .text();
    QCOMPARE(m_server->processPushedMessage(kPartner, document, kRecent), SyncServer::PushResult::NotWritten);
    // Only C1 remains, which means that C2 was rolled back although its own insert had succeeded.
    QCOMPARE(count(QStringLiteral("aicontexts")), 1);
    QCOMPARE(count(QStringLiteral("aiitems"), QStringLiteral("where uid = 'T1'")), 1);
    // Keeping kLastSync rather than recording kRecent means the next exchange still starts from
    // the last successful one.
    QCOMPARE(partnerRows(), QStringList{kPartner + QLatin1Char('|') + kLastSync});

    // The connection stays usable for the next document.
    QCOMPARE(m_server->processPushedMessage(
                 kPartner, PhoneDocument().remove(QStringLiteral("aiitems"), QStringLiteral("T1")).text(), kRecent),
             SyncServer::PushResult::Applied);
    // The same deletion that was lost with the failed push now goes through on its own.
    QCOMPARE(count(QStringLiteral("aiitems"), QStringLiteral("where uid = 'T1'")), 0);
}

void TestLocalSync::attachmentListUidsArePlainOrBase64_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("firstOffered");

    // The server offers A1 before A3, so the first one offered shows whether A1 was recognised as
    // held. "A1" and its Base64 form "QTE=" must both count, while the unknown A9 must not hold
    // anything back.
    QTest::newRow("nothing held") << QString() << "A1";
    QTest::newRow("plain uid") << "A1" << "A3";
    QTest::newRow("Base64 uid") << encoded(QStringLiteral("A1")) << "A3";
    QTest::newRow("other uid") << "A9" << "A1";
}

void TestLocalSync::attachmentListUidsArePlainOrBase64()
{
    QFETCH(QString, listed);
    QFETCH(QString, firstOffered);
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    // The partner is prepared before the server listens, so the phone gets its document at once,
    // with no approval step.
    setPartnerLastSync(kPartner, kLastSync);
    bindPartner(kPartner);
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort()));
    QVERIFY(!phone.getSync(kPartner).isEmpty());
    PhoneDocument document;
    // For the row with nothing held, the pushed document stays empty instead of listing an empty
    // uid.
    if (!listed.isEmpty())
        document.holdsAttachment(listed);
    QVERIFY(!phone.pushSync(document.text()).isEmpty());
    ServerDocument attachment;
    QVERIFY(attachment.parse(documentOf(phone.getNextAttachment(), QStringLiteral("-GETNEXT ATTACHMENT"))));
    QCOMPARE(attachment.updatesByUid(QStringLiteral("aiattachments")).keys(), QStringList{firstOffered});
}

// Guards against losing an edit made between the change document and the end of the push. Suppose
// the document is built at 10:00:05, the edit is logged in that same second and the push ends at
// 10:00:06. Recording 10:00:06 would hide the edit from then on. Recording the document's time
// keeps it, provided that changes logged in the recorded second itself are offered again.
void TestLocalSync::editDuringExchangeIsOfferedNextTime()
{
    QVERIFY(openSeeded(QString::fromLatin1(TestDatabase::SQLite)));
    setPartnerLastSync(kPartner, kLastSync);
    bindPartner(kPartner);
    QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    PhonePeer phone;
    QVERIFY(phone.connectTo(m_server->serverPort()));
    ServerDocument first;
    QVERIFY(first.parse(documentOf(phone.getSync(kPartner), QStringLiteral("-GET SYNC"))));
    // T3 must be absent at first, otherwise its presence in the second document would prove
    // nothing.
    QVERIFY(!first.updatesByUid(QStringLiteral("aiitems")).contains(QStringLiteral("T3")));

    // The desktop edits T3 while the phone is still pushing.
    exec(QStringLiteral("update aiitems set name = 'edited meanwhile' where uid = 'T3'"));
    // Incremental documents are selected through the change log, so the direct update above would
    // go unnoticed without this entry.
    logChange(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("T3"), XAHelper::currentSQLDateTime());
    QTest::qWait(1100); // the push ends in a later second than the edit
    // The phone has nothing to push, yet the push must still be completed for the exchange to
    // count.
    QVERIFY(!phone.pushSync(PhoneDocument().text()).isEmpty());
    phone.finish();
    QVERIFY(phone.waitForDisconnected());

    // The second connection uses the same partner name and so starts from the time recorded by the
    // first exchange.
    PhonePeer again;
    QVERIFY(again.connectTo(m_server->serverPort()));
    ServerDocument next;
    QVERIFY(next.parse(documentOf(again.getSync(kPartner), QStringLiteral("-GET SYNC"))));
    const ServerDocument::Record t3 = next.updatesByUid(QStringLiteral("aiitems")).value(QStringLiteral("T3"));
    // The name is compared too, to show that the edited text is sent and not merely the uid.
    QCOMPARE(ServerDocument::decoded(t3.value(QStringLiteral("name"))), QStringLiteral("edited meanwhile"));
}

QUORVANE_TEST_MAIN(TestLocalSync)
#include "tst_localsync.moc"
