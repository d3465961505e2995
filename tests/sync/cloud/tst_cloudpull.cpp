/*
 * Runs the pull half of the cloud sync against a local test server and checks what ends up in the
 * master database. A test opens a fresh database and a controller, seeds local rows where it needs
 * them, queues change entries on the server and then runs one pull. The controller reads the
 * change list, fetches a record for the entries that need one, writes it by uid and moves the last
 * sync id forward. Results are read back through the CloudTest helpers, mostly as column values,
 * row counts and that stored id. The server and controller live for one test or one data row, so
 * the entry ids and the stored id start over each time.
 */
#include "cloudtestsupport.h"
#include "hostilenames.h"
#include "../../library/libraryfixture.h"
#include "preferencestore.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>

namespace {
const QString Token = QStringLiteral("token-1");
// The account the client is signed in with. A change signed with this id is the client's own echo
// and is skipped, so entries meant to be applied are signed with Other.
const QString Member = QStringLiteral("member-1");
const QString Other = QStringLiteral("member-2");

// A task record as the server sends it. The id of 99 belongs to the server's row and must not
// reach the local one, which writesRecordsByUid() checks; rows are matched by uid alone.
QVariantMap task(const QString &uid, const QString &name)
{
    return {{"id", 99}, {"uid", uid}, {"name", name}, {"aiprojects_uid", "p-1"}, {"userdbname", "someone"}};
}
} // namespace

// Qt Test runs the private slots in the order declared and pairs a slot with its _data() namesake.
// init() and cleanup() run around each data row as well, so rows share neither database contents
// nor server state.
class TestCloudPull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void skipsOwnAndIncompleteEntries();
    void writesRecordsByUid_data();
    void writesRecordsByUid();
    void pulledNamesAreCleaned_data();
    void pulledNamesAreCleaned();
    void aNameSentAsNullIsStoredEmpty();
    void deletionEntries();
    void aPulledDeckDropShowsTheSameOrder();
    void attachmentIsDecodedOnInsertOnly();
    void unwritableRecordFailsItsEntry_data();
    void unwritableRecordFailsItsEntry();
    void watermarkNeverPassesFailedEntry_data();
    void watermarkNeverPassesFailedEntry();
    void storedIdNeverDecreases();
    void recordReplyWithTwoRecords();
    void endedMembershipRemovesJoinedProject_data();
    void endedMembershipRemovesJoinedProject();

private:
    // Not part of init(), because the backend comes from the data row and its requirement is
    // checked before a database is opened.
    void startClient(const QString &backend);
    bool pull();

    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    // Handed to the fake online state by address, so it has to outlive the controller. It stays
    // true in these tests.
    bool m_online = true;
};

void TestCloudPull::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudPull::init()
{
    // Settings outlast a test, so they are emptied before configureClient() writes the ones for
    // this server.
    QSettings().clear();
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    // The server has to know the same token and member that configureClient() gives the client on
    // the next line.
    m_server->addAccount(Token, Member);
    CloudTest::configureClient(*m_server, Token, Member);
}

void TestCloudPull::cleanup()
{
    // The controller goes first because it works with both the server and the open database, which
    // are taken down after it.
    m_controller.reset();
    m_server.reset();
    TestDatabase::closeMaster();
}

void TestCloudPull::startClient(const QString &backend)
{
    // The database is opened before the controller is built, so the controller finds the fresh
    // master from its first query on.
    QVERIFY(TestDatabase::openFreshMaster(backend));
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
}

// One change list and its entries, up to the end of the pull.
bool TestCloudPull::pull()
{
    // The spy is connected before the pull starts, so the closing signal cannot slip by unseen.
    QSignalSpy ended(m_controller.get(), &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
    // The slot is called by name, so the compiler does not notice if it is renamed; pull() would
    // then return false after the full ten seconds.
    QMetaObject::invokeMethod(m_controller.get(), "processCloudUpdateList");
    // wait() runs the event loop that the network replies need. It counts signals that arrive
    // while it waits, so a controller that emitted the signal directly inside the call above would
    // make this time out.
    return ended.wait(10000);
}

void TestCloudPull::skipsOwnAndIncompleteEntries()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    // Of the four entries, with ids 1 to 4, one can be applied: the first is the client's own, the
    // second has no uid and the last has no table.
    m_server->addChange("aiitems", "t-own", "INSERT", Member, task("t-own", "Echo"));
    m_server->addChange("aiitems", "", "INSERT", Other);
    m_server->addChange("aiitems", "t-new", "INSERT", Other, task("t-new", "New"));
    m_server->addChange("", "t-x", "UPDATE", Other);

    QVERIFY(pull());
    // Skipped entries cost no record request, so t-new accounts for the single one.
    QCOMPARE(m_server->requestsTo("/readupdate.php").size(), 1);
    QCOMPARE(CloudTest::columnValue("aiitems", "t-new", "name").toString(), QStringLiteral("New"));
    // An invalid value means that there is no such row, unlike a NULL column, which is valid but
    // null.
    QVERIFY(!CloudTest::columnValue("aiitems", "t-own", "name").isValid());
    // Skipped entries count as handled. If they held the id back at 3, the last one would be
    // listed again on the next pull.
    QCOMPARE(CloudTest::lastSyncId(), 4);
}

void TestCloudPull::writesRecordsByUid_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("localName"); // empty: no local row
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<QVariantMap>("expected"); // column to value; a null value means NULL
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        QVariantMap inserted = task("t-1", "Pulled");
        inserted.insert("priority", 3);
        QTest::newRow(qPrintable("insert/" + b)) << b << QString() << inserted
                                                 << QVariantMap{{"name", "Pulled"}, {"priority", 3}, {"aiprojects_uid", "p-1"}};
        // The seeded row has the comment "note", so an empty comment must overwrite it. An empty
        // end_dt, in contrast, has to become NULL, not an empty text.
        QVariantMap updated = task("t-1", "Renamed");
        updated.insert("end_dt", "");
        updated.insert("comment", "");
        updated.insert("start_dt", "2024-01-02 03:04:05 +0000");
        QTest::newRow(qPrintable("update with empty texts/" + b))
            << b << "Old" << updated
            << QVariantMap{{"name", "Renamed"}, {"end_dt", QVariant()}, {"comment", ""},
                           {"start_dt", "2024-01-02 03:04:05 +0000"}};
        // The record's key differs from the local column: repeatpattern is stored in repeat.
        QVariantMap repeating = task("t-1", "Weekly");
        repeating.insert("repeatpattern", "w01");
        QTest::newRow(qPrintable("repeat pattern/" + b)) << b << "Old" << repeating
                                                         << QVariantMap{{"repeat", "w01"}, {"name", "Weekly"}};
        QVariantMap nulls = task("t-1", "Nulls");
        // Becomes a JSON null in the reply, as opposed to the empty text used for super_uid; both
        // must end as NULL.
        nulls.insert("category", QVariant::fromValue(nullptr));
        nulls.insert("super_uid", "");
        QTest::newRow(qPrintable("json null/" + b)) << b << "Old" << nulls
                                                    << QVariantMap{{"category", QVariant()}, {"super_uid", QVariant()}};
    }
}

void TestCloudPull::writesRecordsByUid()
{
    QFETCH(QString, backend);
    QFETCH(QString, localName);
    QFETCH(QVariantMap, record);
    QFETCH(QVariantMap, expected);
    // Checked before startClient() opens a database of this backend.
    QUORVANE_REQUIRE_BACKEND(backend);
    startClient(backend);
    if (!localName.isEmpty())
        QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-1"}, {"name", localName}, {"comment", "note"}}));
    m_server->addChange("aiitems", "t-1", localName.isEmpty() ? "INSERT" : "UPDATE", Other, record);

    QVERIFY(pull());
    // An update must change the seeded row and an insert must add one, so both cases end with
    // exactly one row.
    QCOMPARE(CloudTest::rowCount("aiitems"), 1);
    QVERIFY(CloudTest::columnValue("aiitems", "t-1", "id").toInt() != 99);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const QVariant value = CloudTest::columnValue("aiitems", "t-1", it.key());
        // NULL is checked separately because toString() turns it into an empty text, which the
        // comparison below could not tell from a stored one.
        if (it.value().isNull())
            QVERIFY2(value.isNull(), qPrintable(it.key()));
        else
            QCOMPARE(value.toString(), it.value().toString());
    }
    // Pulled changes are neither logged nor pushed back.
    QCOMPARE(CloudTest::rowCount("aisynclog"), 0);
    QCOMPARE(CloudTest::rowCount("aisyncdispatch"), 0);
    QCOMPARE(CloudTest::lastSyncId(), 1);
}

// A member of a shared project names tasks as they like: each name is
// cleaned before it is stored; a record whose name is beyond the bound is
// left out, and the pull goes on past it.
void TestCloudPull::pulledNamesAreCleaned_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("leftOut");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        // Crosses the shared name list with both backends, so a name added to that list is tested
        // here without further work.
        for (const HostileName &name : hostileNames())
            QTest::addRow("%s, %s", backend, name.tag.constData())
                << QString::fromLatin1(backend) << name.sent << name.stored
                << (name.verdict == ItemName::Verdict::TooLong);
    }
}

void TestCloudPull::pulledNamesAreCleaned()
{
    QFETCH(QString, backend);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    QFETCH(bool, leftOut);
    QUORVANE_REQUIRE_BACKEND(backend);
    startClient(backend);
    m_server->addChange("aiitems", "t-1", "INSERT", Other, task("t-1", sent));
    // A plain task queued behind the one under test; its arrival shows that the pull went on.
    m_server->addChange("aiitems", "t-2", "INSERT", Other, task("t-2", "After it"));

    QVERIFY(pull());
    QCOMPARE(CloudTest::rowCount("aiitems"), leftOut ? 1 : 2);
    if (!leftOut)
        QCOMPARE(CloudTest::columnValue("aiitems", "t-1", "name").toString(), stored);
    QCOMPARE(CloudTest::columnValue("aiitems", "t-2", "name").toString(), QStringLiteral("After it"));
    // A record left out for its name still counts as handled: the id reaches 2 in both cases. This
    // differs from a record that cannot be written, which holds the id back.
    QCOMPARE(CloudTest::lastSyncId(), 2);
}

// Older versions stored a task without a name as NULL and push it so; a
// name is never stored as NULL, so the record comes with an empty one.
void TestCloudPull::aNameSentAsNullIsStoredEmpty()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    QVariantMap nameless = task("t-1", QString());
    // Replaces the name that task() put in the map, so the key is still sent, but with a null
    // value.
    nameless.insert(QStringLiteral("name"), QVariant());
    m_server->addChange("aiitems", "t-1", "INSERT", Other, nameless);

    QVERIFY(pull());
    QCOMPARE(CloudTest::rowCount("aiitems"), 1);
    const QVariant name = CloudTest::columnValue("aiitems", "t-1", "name");
    // Needed besides the comparison below, since a NULL name would also read as an empty text.
    QVERIFY(!name.isNull());
    QCOMPARE(name.toString(), QString());
    QCOMPARE(CloudTest::lastSyncId(), 1);
}

void TestCloudPull::deletionEntries()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    // Two tables with different rules: a pulled deletion removes an order row, but leaves a task
    // in place.
    QVERIFY(CloudTest::insertRow("aiitemsorting", {{"uid", "s-1"}, {"sorting", 1}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-1"}, {"name", "Kept"}}));
    m_server->addChange("aiitemsorting", "s-1", "DELETE", Other);
    m_server->addChange("aiitems", "t-1", "DELETE", Other);

    QVERIFY(pull());
    // A deletion needs nothing but the table and uid from the change list, so no record is
    // fetched.
    QVERIFY(m_server->requestsTo("/readupdate.php").isEmpty());
    QCOMPARE(CloudTest::rowCount("aiitemsorting"), 0);
    QCOMPARE(CloudTest::columnValue("aiitems", "t-1", "name").toString(), QStringLiteral("Kept"));
}

// A drop in another client's deck, sent as the order rows it wrote and
// deleted: this client, with the library as it was, shows the same order.
void TestCloudPull::aPulledDeckDropShowsTheSameOrder()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    // No room between p0101 and the project before it: the drop renumbers a neighbour too.
    QVERIFY(LibraryFixture::addLongLibrary(300, LibraryFixture::Spacing::Roomy, QStringLiteral("p0101")));
    const QString rows = QStringLiteral("select uid, aiprojects_uid, sorting from aiitemsorting");
    // The order rows as they were before the drop. They are put back later, so that one database
    // can play both clients in turn.
    QList<QVariantList> before;
    QSqlQuery read(TestDatabase::master());
    QVERIFY(read.exec(rows));
    while (read.next())
        before << QVariantList{read.value(0), read.value(1), read.value(2)};
    QStringList shownBefore;
    QStringList expected;
    {
        // The other client's side of the drop. The block ends this model before the order rows are
        // swapped underneath it.
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        shownBefore = LibraryFixture::shownEntries(model);
        QStringList order;
        // Shown entries have the form "p0250:0"; the part before the colon is the project's uid.
        for (const QString &entry : qAsConst(shownBefore))
            order << entry.section(QLatin1Char(':'), 0, 0);
        order.removeOne(QStringLiteral("p0250"));
        // The index is looked up after p0250 has been removed, so the dropped project takes the
        // place directly before p0101.
        order.insert(order.indexOf(QStringLiteral("p0101")), QStringLiteral("p0250"));
        QVERIFY(model.reorderProjects(order, QStringLiteral("p0250"), QStringLiteral("p0101")));
        expected = LibraryFixture::shownEntries(model);
    }
    // Makes sure that the drop itself worked, as otherwise the two clients could agree on an order
    // that never changed.
    QCOMPARE(expected.indexOf(QStringLiteral("p0250:0")), 101);
    const QStringList log = LibraryFixture::changeLog();
    // One new order row for the dropped project and one for the renumbered neighbour.
    QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting ")).size(), 2);
    for (const QString &change : log) {
        // A log line reads as type, table and uid, separated by spaces: "INSERT aiitemsorting s-1"
        // gives "INSERT" and "s-1".
        const QString type = change.section(QLatin1Char(' '), 0, 0);
        const QString uid = change.section(QLatin1Char(' '), 2);
        QVariantMap record;
        if (type == QLatin1String("INSERT")) {
            // The values are read from the rows as the drop left them, so this loop has to run
            // before the table is emptied below. Deletions are queued with an empty record.
            record = {{"uid", uid},
                      {"aiprojects_uid", LibraryFixture::value("select aiprojects_uid from aiitemsorting where uid=?", {uid})},
                      {"sorting", LibraryFixture::value("select sorting from aiitemsorting where uid=?", {uid})}};
        }
        m_server->addChange(QStringLiteral("aiitemsorting"), uid, type, Other, record);
    }
    // This client still has the library as it was before the drop.
    QVERIFY(LibraryFixture::run("delete from aiitemsorting") && LibraryFixture::run("delete from aisynclog"));
    // The values in a saved row follow the column order of the select above, which the
    // placeholders here rely on.
    for (const QVariantList &row : qAsConst(before))
        QVERIFY(LibraryFixture::run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)", row));

    QVERIFY(pull());

    // A new model reads the order from the database, so the comparison covers what the pull
    // stored.
    const ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    QCOMPARE(LibraryFixture::shownEntries(model), expected);
    // The same number of rows as before the drop: the pulled deletions took away the rows that the
    // inserts replace, so no project is left with two.
    QCOMPARE(CloudTest::rowCount("aiitemsorting"), before.size());
}

void TestCloudPull::attachmentIsDecodedOnInsertOnly()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    QVERIFY(CloudTest::insertRow("aiattachments", {{"uid", "a-old"}, {"itemuid", "t-1"}, {"attachment", "x"}}));
    // Percent-encoded UTF-8: %20 is a space and %C3%A9 is é, so the decoded text is "abc déf".
    const QString encoded = QStringLiteral("abc%20d%C3%A9f");
    m_server->addChange("aiattachments", "a-new", "INSERT", Other,
                        {{"uid", "a-new"}, {"itemuid", "t-1"}, {"attachment", encoded}});
    m_server->addChange("aiattachments", "a-old", "UPDATE", Other,
                        {{"uid", "a-old"}, {"itemuid", "t-1"}, {"attachment", encoded}});

    QVERIFY(pull());
    QCOMPARE(CloudTest::columnValue("aiattachments", "a-new", "attachment").toString(), QString::fromUtf8("abc déf"));
    // An update stores the text just as it was sent, still encoded.
    QCOMPARE(CloudTest::columnValue("aiattachments", "a-old", "attachment").toString(), encoded);
}

void TestCloudPull::unwritableRecordFailsItsEntry_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("record");
    // A single column that the table lacks fails the entire record; the rest of it is not stored
    // without that column.
    QVariantMap unknownColumn = task("t-1", "Bad");
    unknownColumn.insert("nosuchcolumn", "x");
    QTest::newRow("unknown column") << "aiitems" << unknownColumn;
    QTest::newRow("table outside the push table") << "aiconfig" << QVariantMap{{"uid", "t-1"}, {"ckey", "k"}, {"value", "v"}};
    QTest::newRow("table name with SQL") << "aiitems; drop table aiitems" << task("t-1", "Bad");
}

void TestCloudPull::unwritableRecordFailsItsEntry()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, record);
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    m_server->addChange(table, "t-1", "INSERT", Other, record);
    // A good entry behind the bad one, to show that a failure does not stop the pull.
    m_server->addChange("aiitems", "t-2", "INSERT", Other, task("t-2", "Good"));

    QVERIFY(pull());
    // Also shows that the aiitems table is still there after the row whose table name carries a
    // drop statement.
    QCOMPARE(CloudTest::rowCount("aiitems"), 1);
    QCOMPARE(CloudTest::columnValue("aiitems", "t-2", "name").toString(), QStringLiteral("Good"));
    QCOMPARE(CloudTest::rowCount("aiconfig"), 1); // only the schema version
    // Entry 1 failed, so the id stays at 0 although entry 2 was stored. Moving it to 2 would mean
    // that entry 1 is never asked for again.
    QCOMPARE(CloudTest::lastSyncId(), 0);
}

void TestCloudPull::watermarkNeverPassesFailedEntry_data()
{
    QTest::addColumn<int>("failure");
    // The enum value travels as an int because the column is declared as one; the test casts it
    // back.
    QTest::newRow("network error") << int(TestCloudServer::Failure::NoReply);
    QTest::newRow("success false") << int(TestCloudServer::Failure::SuccessFalse);
    QTest::newRow("not json") << int(TestCloudServer::Failure::NotJson);
}

void TestCloudPull::watermarkNeverPassesFailedEntry()
{
    QFETCH(int, failure);
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    for (int id = 1; id <= 8; ++id) {
        const QString uid = QStringLiteral("t-%1").arg(id);
        m_server->addChange("aiitems", uid, "INSERT", Other, task(uid, uid), id);
    }
    // The failure is tied to t-5; the other seven records are answered as usual.
    m_server->failScript("/readupdate.php", TestCloudServer::Failure(failure), -1, "t-5");

    QVERIFY(pull());
    // The id stops just below the first failure: 1 to 4 succeeded and 5 failed, so 4 is stored
    // even though 6 to 8 were written too.
    QCOMPARE(CloudTest::lastSyncId(), 4);
    QCOMPARE(CloudTest::rowCount("aiitems"), 7);
    QVERIFY(!CloudTest::columnValue("aiitems", "t-5", "name").isValid());

    // The failed entry does not block the next pass, which fetches it again.
    m_server->clearFailures();
    // Without this, first() below would return the list request of the first pull.
    m_server->clearRequests();
    QVERIFY(pull());
    QCOMPARE(m_server->requestsTo("/updatelist.php").first().query.queryItemValue("LASTID"), QStringLiteral("4"));
    QCOMPARE(CloudTest::columnValue("aiitems", "t-5", "name").toString(), QStringLiteral("t-5"));
    // Entries 6 to 8 come a second time, since the client asked from 4 on. Writing by uid keeps
    // them from being added twice.
    QCOMPARE(CloudTest::rowCount("aiitems"), 8);
    QCOMPARE(CloudTest::lastSyncId(), 8);
}

void TestCloudPull::storedIdNeverDecreases()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    // The ids are queued out of order, so a lower one follows a higher one; the largest, 9, must
    // be what remains.
    for (int id : {7, 5, 9}) {
        const QString uid = QStringLiteral("t-%1").arg(id);
        m_server->addChange("aiitems", uid, "INSERT", Other, task(uid, uid), id);
    }
    QVERIFY(pull());
    QCOMPARE(CloudTest::rowCount("aiitems"), 3);
    QCOMPARE(CloudTest::lastSyncId(), 9);
    // A direct attempt to go back from 9 to 3 has to be ignored, or entries already handled would
    // be pulled again.
    m_controller->storeLastSyncId(3);
    QCOMPARE(CloudTest::lastSyncId(), 9);
}

void TestCloudPull::recordReplyWithTwoRecords()
{
    startClient(QString::fromLatin1(TestDatabase::SQLite));
    m_server->addChange("aiitems", "t-a", "INSERT", Other, task("t-a", "A"));
    m_server->addChange("aiitems", "t-b", "INSERT", Other, task("t-b", "B"));
    // This fixed reply answers the requests for both entries. It says UPDATE although neither uid
    // has a local row, so the rows have to be created all the same.
    m_server->answerScript("/readupdate.php",
                           "{\"success\": true, \"ACTION\": \"UPDATE\", \"ACTIONTABLE\": \"aiitems\", "
                           "\"ACTIONUID\": \"t-a\", \"record\": [{\"uid\": \"t-a\", \"name\": \"A\", \"priority\": 1}, "
                           "{\"uid\": \"t-b\", \"name\": \"B\", \"priority\": 1}]}");

    QVERIFY(pull());
    QCOMPARE(CloudTest::rowCount("aiitems"), 2);
    // Both entries were applied by the first reply; the second reply changes nothing more.
    QCOMPARE(CloudTest::lastSyncId(), 2);
}

void TestCloudPull::endedMembershipRemovesJoinedProject_data()
{
    // Has to supply the backend column, as the test fetches it.
    TestDatabase::addBackendRows();
}

void TestCloudPull::endedMembershipRemovesJoinedProject()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    startClient(backend);
    // Two parallel sets of rows: the shared project with its task, attachment and context link has
    // to go, and the own project's task and attachment have to stay. The shared project carries
    // the same owner-db that the membership record names as its owner.
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-shared"}, {"name", "Shared"}, {"informonprogress", "owner-db"}}));
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-own"}, {"name", "Own"}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-s"}, {"name", "Shared task"}, {"aiprojects_uid", "p-shared"}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-o"}, {"name", "Own task"}, {"aiprojects_uid", "p-own"}}));
    QVERIFY(CloudTest::insertRow("aiattachments", {{"uid", "a-s"}, {"itemuid", "t-s"}}));
    QVERIFY(CloudTest::insertRow("aiattachments", {{"uid", "a-o"}, {"itemuid", "t-o"}}));
    QVERIFY(CloudTest::insertRow("aiitemcontext", {{"uid", "ic-s"}, {"itemuid", "t-s"}, {"contextuid", "c-1"}}));
    // The end of a membership arrives as an ordinary update with deleted_flag set; accessuid names
    // the project to remove.
    m_server->addChange("aisyncmembers", "m-1", "UPDATE", Other,
                        {{"uid", "m-1"}, {"accessuid", "p-shared"}, {"deleted_flag", 1}, {"name", "Bob"},
                         {"ownerdbname", "owner-db"}, {"informonprogress", "x"}});

    QVERIFY(pull());
    QVERIFY(!CloudTest::columnValue("aiprojects", "p-shared", "name").isValid());
    QVERIFY(!CloudTest::columnValue("aiitems", "t-s", "name").isValid());
    // Attachments and context links refer to the task, not the project, so they have to be found
    // through the project's tasks.
    QVERIFY(!CloudTest::columnValue("aiattachments", "a-s", "uid").isValid());
    QVERIFY(!CloudTest::columnValue("aiitemcontext", "ic-s", "uid").isValid());
    QCOMPARE(CloudTest::columnValue("aiitems", "t-o", "name").toString(), QStringLiteral("Own task"));
    QCOMPARE(CloudTest::columnValue("aiattachments", "a-o", "uid").toString(), QStringLiteral("a-o"));
    // The membership row itself is kept and stored with its flag, not deleted with the project.
    QCOMPARE(CloudTest::columnValue("aisyncmembers", "m-1", "deleted_flag").toInt(), 1);
    QCOMPARE(CloudTest::columnValue("aisyncmembers", "m-1", "name").toString(), QStringLiteral("Bob"));
    // The removal is local: logging it would queue deletions of rows that belong to the project's
    // owner.
    QCOMPARE(CloudTest::rowCount("aisynclog"), 0);
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included at the end,
// after the class.
QUORVANE_TEST_MAIN(TestCloudPull)
#include "tst_cloudpull.moc"
