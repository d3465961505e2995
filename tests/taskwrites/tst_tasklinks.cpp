/*
 * Drives the write methods of ActionModel and checks what they leave in the database: link rows,
 * field values and the change log that SyncRows reads back. Every test runs once per database
 * backend, opens a fresh master database, builds the view fixture, loads a model through
 * alphaFlat() and only then makes the calls under test. Results are read with SQL or through the
 * fixture helpers rather than from the model, so a test sees what was stored. The change log is
 * compared along with the data because a write and its log row belong together, and the last test
 * makes logging fail to show that neither is kept alone.
 */
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// Lists the links of a task that are not soft-deleted as context:role pairs joined by commas,
// sorted by context. A null role and an empty role both come out as nothing after the colon, so a
// responsible C-ANNA and a plain C-DESK give "C-ANNA:R,C-DESK:". Use stored() or a direct query
// where null and empty must be told apart. Two links of one context have no fixed order between
// them.
QString liveLinks(const QString &taskUID)
{
    return column(QStringLiteral("select contextuid || ':' || coalesce(type, '') from aiitemcontext where itemuid=? "
                                 "and (deleted_flag=0 or deleted_flag is null) order by contextuid"),
                  {taskUID})
        .join(QLatin1Char(','));
}

std::unique_ptr<ActionModel> alphaFlat()
{
    return projectView(QStringLiteral("P-ALPHA"), 4, false, 1);
}
} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// _data, which supplies its rows. init() and cleanup() run around every row, not once per test, so
// rows share no database connection.
class TestTaskLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void duplicateAssignmentKeepsOneLink_data();
    void duplicateAssignmentKeepsOneLink();
    void removingFindsTheRoleAsStored_data();
    void removingFindsTheRoleAsStored();
    void copiesFollowTheRoles_data();
    void copiesFollowTheRoles();
    void progressEntriesUpdateLoadedTasks_data();
    void progressEntriesUpdateLoadedTasks();
    void fieldUpdatesWriteAndLog_data();
    void fieldUpdatesWriteAndLog();
    void fieldUpdateAndItsLogCommitTogether_data();
    void fieldUpdateAndItsLogCommitTogether();
};

// Settings outlive a test row, so they are emptied first to keep one row from changing how the
// next model behaves.
void TestTaskLinks::init()
{
    QSettings().clear();
}

// Runs even when a QVERIFY or QCOMPARE has left the test early, so the connection is closed before
// the next row opens its own.
void TestTaskLinks::cleanup()
{
    TestDatabase::closeMaster();
}

void TestTaskLinks::duplicateAssignmentKeepsOneLink_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskLinks::duplicateAssignmentKeepsOneLink()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();

    QVERIFY(model->assignContextToUID(QStringLiteral("C-DESK"), QStringLiteral("T-A1"), QString()));
    // The repeated call still reports success. It must neither add a second row nor write a second
    // log entry.
    QVERIFY(model->assignContextToUID(QStringLiteral("C-DESK"), QStringLiteral("T-A1"), QString()));
    QCOMPARE(liveLinks(QStringLiteral("T-A1")), QStringLiteral("C-DESK:"));
    // Exactly one link exists at this point, so the query needs no filter on deleted rows. The uid
    // is kept because the removal further down must log this same row.
    const QString first = column(QStringLiteral("select uid from aiitemcontext where itemuid='T-A1'")).value(0);
    QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiitemcontext " + first});

    // A person who is responsible is not made accountable on top.
    QVERIFY(model->assignContextToUID(QStringLiteral("C-ANNA"), QStringLiteral("T-A1"), QStringLiteral("R")));
    // The call returns true although nothing is stored: C-ANNA keeps R, and the log stays at two
    // entries, one insert for C-DESK and one for C-ANNA.
    QVERIFY(model->assignContextToUID(QStringLiteral("C-ANNA"), QStringLiteral("T-A1"), QStringLiteral("A")));
    QCOMPARE(liveLinks(QStringLiteral("T-A1")), QStringLiteral("C-ANNA:R,C-DESK:"));
    QCOMPARE(SyncRows::changeLog().size(), 2);

    // After a removal the same context gets a new link row.
    QVERIFY(model->removeContextForTypeFromUID(QStringLiteral("C-DESK"), QStringLiteral("T-A1"), QString()));
    QVERIFY(model->assignContextToUID(QStringLiteral("C-DESK"), QStringLiteral("T-A1"), QString()));
    // Deleted rows are included on purpose. Removal only flags a row, so the old link is still
    // there, and ordering by id puts it ahead of its replacement.
    const QStringList desk = column(QStringLiteral("select uid from aiitemcontext where itemuid='T-A1' "
                                                   "and contextuid='C-DESK' order by id"));
    QCOMPARE(desk.size(), 2);
    QVERIFY(desk.at(0) != desk.at(1));
    // Skips the two inserts logged earlier. What remains is the update that flagged the first link
    // and the insert of the new one, which has a uid of its own.
    QCOMPARE(SyncRows::changeLog().mid(2), QStringList({"UPDATE aiitemcontext " + first, "INSERT aiitemcontext " + desk.at(1)}));
}

void TestTaskLinks::removingFindsTheRoleAsStored_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskLinks::removingFindsTheRoleAsStored()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    // T-A2 holds a plain link stored with a null role.
    const auto model = alphaFlat();

    // An empty role does not match a role stored as null. The call returns true, but the link
    // stays and nothing is logged. A link that the model itself assigned with an empty role is
    // found by the same call, as duplicateAssignmentKeepsOneLink shows.
    QVERIFY(model->removeContextForTypeFromUID(QStringLiteral("C-OFFICE"), QStringLiteral("T-A2"), QString()));
    QCOMPARE(liveLinks(QStringLiteral("T-A2")), QStringLiteral("C-OFFICE:"));
    QVERIFY(SyncRows::changeLog().isEmpty());

    // T-A4 has C-ANNA as A and C-OFFICE as R. Only the link matching both context and role goes,
    // and it is logged as an update because the row is flagged, not deleted.
    QVERIFY(model->removeContextForTypeFromUID(QStringLiteral("C-ANNA"), QStringLiteral("T-A4"), QStringLiteral("A")));
    QCOMPARE(liveLinks(QStringLiteral("T-A4")), QStringLiteral("C-OFFICE:R"));
    QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitemcontext T-A4-C-ANNA"});

    // Written with plain SQL, so this row adds no log entry and its deleted_flag starts as null,
    // which the next check relies on.
    QVERIFY(exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) values "
                                    "('PC-1', 'P-ALPHA', 'C-ANNA', 'I')")));
    // The stored role is I, so asking for R succeeds without touching the row. The second call
    // names the stored role and sets the flag.
    QVERIFY(model->removeContextForTypeFromProjectUID(QStringLiteral("C-ANNA"), QStringLiteral("P-ALPHA"), QStringLiteral("R")));
    QCOMPARE(stored(QStringLiteral("aiprojectcontext"), QStringLiteral("PC-1"), QStringLiteral("deleted_flag")),
             QStringLiteral("<null>"));
    QVERIFY(model->removeContextForTypeFromProjectUID(QStringLiteral("C-ANNA"), QStringLiteral("P-ALPHA"), QStringLiteral("I")));
    QCOMPARE(stored(QStringLiteral("aiprojectcontext"), QStringLiteral("PC-1"), QStringLiteral("deleted_flag")),
             QStringLiteral("1"));
    QCOMPARE(SyncRows::changeLog().last(), QStringLiteral("UPDATE aiprojectcontext PC-1"));
}

void TestTaskLinks::copiesFollowTheRoles_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskLinks::copiesFollowTheRoles()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    // Anna is both responsible and accountable on T-A1 (stored by a peer).
    QVERIFY(linkContext(db, QStringLiteral("T-A1"), QStringLiteral("C-ANNA"), QStringLiteral("R")));
    QVERIFY(exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values ('L-A', 'T-A1', 'C-ANNA', 'A')")));
    QVERIFY(linkContext(db, QStringLiteral("T-A1"), QStringLiteral("C-DESK")));
    const auto model = alphaFlat();

    for (const QString &role : {QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("I")})
        model->copyContextsFromUIDToUID(QStringLiteral("T-A1"), QStringLiteral("T-A5"), role);
    QCOMPARE(liveLinks(QStringLiteral("T-A5")), QStringLiteral("C-ANNA:R,C-DESK:"));

    // Takes no role: one call carries over both links of T-A4 with their roles. Together with the
    // two copies above this makes the four log rows expected below, since the links set up by the
    // test itself are not logged.
    model->transferInheritedContextsToItemUID(QStringLiteral("T-A4"), QStringLiteral("T-A7"));
    QCOMPARE(liveLinks(QStringLiteral("T-A7")), QStringLiteral("C-ANNA:A,C-OFFICE:R"));
    // One log row per new link, nothing for the skipped one.
    QCOMPARE(SyncRows::changeLog().size(), 4);
}

void TestTaskLinks::progressEntriesUpdateLoadedTasks_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskLinks::progressEntriesUpdateLoadedTasks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();

    // The apostrophe in the text checks that values reach the database unharmed by SQL quoting.
    QVERIFY(model->addProgressForUID(QStringLiteral("T-A2"), QStringLiteral("Me"), QStringLiteral("Talked to O'Hara"),
                                     QStringLiteral("Order"), 40));
    // T-B1 is not among the tasks loaded for P-ALPHA. Its progress entry is stored all the same,
    // but its progresspercent stays null.
    QVERIFY(model->addProgressForUID(QStringLiteral("T-B1"), QStringLiteral("Me"), QStringLiteral("Elsewhere"),
                                     QString(), 70));

    QCOMPARE(column(QStringLiteral("select results from aiitemprogress order by id")),
             QStringList({"Talked to O'Hara", "Elsewhere"}));
    QCOMPARE(task(QStringLiteral("T-A2"), QStringLiteral("progresspercent")), QStringLiteral("40"));
    QCOMPARE(task(QStringLiteral("T-B1"), QStringLiteral("progresspercent")), QStringLiteral("<null>"));
    const QStringList entries = column(QStringLiteral("select uid from aiitemprogress order by id"));
    // Each entry logs its own insert. Only T-A2 adds an update of the task row, and that follows
    // the insert.
    QCOMPARE(SyncRows::changeLog(), QStringList({"INSERT aiitemprogress " + entries.at(0), "UPDATE aiitems T-A2",
                                           "INSERT aiitemprogress " + entries.at(1)}));
}

// Each row names an operation, the stored value expected afterwards, whether one log entry is
// written and how many model resets it causes. The operation text selects the call in
// fieldUpdatesWriteAndLog(), so a new row needs a matching branch there.
void TestTaskLinks::fieldUpdatesWriteAndLog_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("logged");
    QTest::addColumn<int>("resets");

    // Built from the same date and time as "local" in the test function; the two must be changed
    // together.
    const QString utc = XAHelper::sqlStringFromDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        auto row = [&](const char *operation, bool result, const char *table, const char *uid, const char *field,
                       const QString &expected, bool logged, int resets) {
            QTest::addRow("%s: %s", backend, operation)
                << b << QString::fromLatin1(operation) << result << QString::fromLatin1(table)
                << QString::fromLatin1(uid) << QString::fromLatin1(field) << expected << logged << resets;
        };
        row("comment", true, "aiitems", "T-A2", "comment", "O'Brien's note", true, 1);
        row("flag", true, "aiitems", "T-A2", "flagged", "1", true, 1);
        row("priority", true, "aiitems", "T-A2", "priority", "3", true, 1);
        row("duration cleared", true, "aiitems", "T-A2", "duration", "<null>", true, 0);
        row("review date", true, "aiitems", "T-A2", "review_dt", utc, true, 0);
        row("review date cleared", true, "aiitems", "T-A2", "review_dt", "<null>", true, 0);
        row("start date", true, "aiitems", "T-A2", "start_dt", utc, true, 0);
        row("end date text", true, "aiitems", "T-A2", "end_dt", "2024-01-02 03:04:05 +0000", true, 0);
        row("sharing text", true, "aiitems", "T-A2", "informonprogress", "team", false, 0);
        // With no such task the setter returns false, and the lookup yields the "<no row>" marker
        // instead of a value.
        row("missing task", false, "aiitems", "NO-SUCH-TASK", "priority", "<no row>", false, 0);
        row("project name", true, "aiprojects", "P-DELTA", "name", "Delta's", true, 0);
        // Refused renames leave the old name in place and log nothing. The blank case passes two
        // spaces, so a name of whitespace alone counts as blank.
        row("reserved project name", false, "aiprojects", "GLOBAL INBOX", "name", "Inbox", false, 0);
        row("review list name", false, "aiprojects", "INTERNAL REVIEW TODAY", "name", "<no row>", false, 0);
        row("blank project name", false, "aiprojects", "P-DELTA", "name", "Delta", false, 0);
        // Writes the same column as the "project name" row but through another setter, which
        // resets the model once where that one does not.
        row("project title", true, "aiprojects", "P-DELTA", "name", "Renamed", true, 1);
        row("project flag off", true, "aiprojects", "P-DELTA", "flagged", "0", true, 0);
        row("default priority", true, "aiprojects", "P-DELTA", "task_priority", "4", true, 0);
        row("project start", true, "aiprojects", "P-DELTA", "start_dt", utc, true, 0);
        // The test stores 71 beforehand, which is 4 * 16 + 7. Setting the high bits to 3 keeps the
        // low four bits, giving 3 * 16 + 7 = 55. This write is not logged.
        row("project view options", true, "aiprojects", "P-DELTA", "viewsettings", "55", false, 0);
        row("context name", true, "aicontexts", "C-DESK", "subject", "Desk & chair", true, 0);
        row("context address field", true, "aicontexts", "C-DESK", "location_city", "Köln", true, 0);
        // The row is looked up by its uid, so a changed key would show up as a missing row rather
        // than as a different value.
        row("context key column", false, "aicontexts", "C-DESK", "uid", "C-DESK", false, 0);
        // The column argument here is a piece of SQL text, not a column name. It is refused, and
        // subject keeps its fixture value.
        row("context unknown column", false, "aicontexts", "C-DESK", "subject", "Desk", false, 0);
        row("context status", true, "aicontexts", "C-DESK", "status", "2", true, 0);
    }
}

void TestTaskLinks::fieldUpdatesWriteAndLog()
{
    QFETCH(QString, backend);
    QFETCH(QString, operation);
    QFETCH(bool, result);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(bool, logged);
    QFETCH(int, resets);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    QVERIFY(exec(db, QStringLiteral("update aiprojects set viewsettings='71' where uid='P-DELTA'")));
    const auto model = alphaFlat();
    // The spies are attached after the model has loaded, so only signals caused by the operation
    // are counted.
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 30));

    bool ok = false;
    if (operation == QLatin1String("comment"))
        ok = model->setCommentForUID(uid, QStringLiteral("O'Brien's note"));
    else if (operation == QLatin1String("flag"))
        ok = model->setFlagForUID(uid, true);
    else if (operation == QLatin1String("priority") || operation == QLatin1String("missing task"))
        ok = model->setPriorityForUID(uid, 3);
    else if (operation == QLatin1String("duration cleared"))
        ok = model->setDurationForUID(QString(), uid);
    else if (operation == QLatin1String("review date"))
        ok = model->setReviewDateForUID(local, uid);
    else if (operation == QLatin1String("review date cleared"))
        ok = model->setReviewDateForUID(QDateTime(), uid);
    else if (operation == QLatin1String("start date"))
        ok = model->setStartDateForUID(local, uid);
    else if (operation == QLatin1String("end date text"))
        ok = model->setEndDateForUID(QStringLiteral("2024-01-02 03:04:05 +0000"), uid);
    else if (operation == QLatin1String("sharing text"))
        ok = model->setInformOnProgressForUID(QStringLiteral("team"), uid);
    else if (operation == QLatin1String("project name") || operation.endsWith(QLatin1String("list name"))
             || operation == QLatin1String("reserved project name"))
        ok = model->setProjectNameForProjectUID(uid, QStringLiteral("Delta's"));
    else if (operation == QLatin1String("blank project name"))
        ok = model->setProjectNameForProjectUID(uid, QStringLiteral("  "));
    else if (operation == QLatin1String("project title"))
        ok = model->setProjectTitleForProjectUID(QStringLiteral("Renamed"), uid, false);
    else if (operation == QLatin1String("project flag off"))
        ok = model->setFlagForProjectUID(uid, false);
    else if (operation == QLatin1String("default priority"))
        ok = model->detDefaultTaskPriorityForProjectUID(uid, 4);
    else if (operation == QLatin1String("project start"))
        ok = model->setProjectStartDTSForProjectUID(uid, local);
    else if (operation == QLatin1String("project view options")) {
        // The outcome of this call is not looked at; ok is set by hand, and the stored value is
        // what proves the write.
        model->setProjectViewSettingsHighBitsForProjectUID(uid, 3);
        ok = true;
    } else if (operation == QLatin1String("context name"))
        ok = model->setContextNameForContextUID(uid, QStringLiteral("Desk & chair"));
    else if (operation == QLatin1String("context address field"))
        ok = model->setContextNameForContextUID(uid, QStringLiteral("location_city"), QStringLiteral("Köln"));
    else if (operation == QLatin1String("context key column"))
        ok = model->setContextNameForContextUID(uid, QStringLiteral("uid"), QStringLiteral("other"));
    else if (operation == QLatin1String("context unknown column"))
        ok = model->setContextNameForContextUID(uid, QStringLiteral("subject='x', comment"), QStringLiteral("y"));
    else if (operation == QLatin1String("context status"))
        ok = model->setContextStatusForContextUID(uid, 2);
    else
        QFAIL("unknown operation");

    QCOMPARE(ok, result);
    const QString value = stored(table, uid, field);
    if (field == QLatin1String("duration") || field == QLatin1String("viewsettings"))
        QCOMPARE(value == QLatin1String("<null>") ? value : QString::number(value.toDouble()), expected);
    else
        QCOMPARE(value, expected);
    // Compares the whole log, so an extra entry fails the test just as a missing one does.
    QCOMPARE(SyncRows::changeLog(), logged ? QStringList{"UPDATE " + table + QLatin1Char(' ') + uid} : QStringList());
    QCOMPARE(reset.size(), resets);
    // Row-reload fields refresh their loaded row.
    if (result && (field == QLatin1String("duration") || field == QLatin1String("review_dt")))
        QCOMPARE(changed.size(), 1);
}

void TestTaskLinks::fieldUpdateAndItsLogCommitTogether_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskLinks::fieldUpdateAndItsLogCommitTogether()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    // Comes after the fixture and the model are ready, so only the writes below meet the failing
    // log.
    QVERIFY(breakChangeLog());

    // Each setter has to report the failed log write. The checks that follow then find the
    // fixture's values unchanged: the data write was undone with the log entry.
    QVERIFY(!model->setFlagForUID(QStringLiteral("T-A2"), true));
    QVERIFY(!model->setProjectCommentForProjectUID(QStringLiteral("P-DELTA"), QStringLiteral("lost")));
    QVERIFY(!model->assignContextToUID(QStringLiteral("C-DESK"), QStringLiteral("T-A2"), QString()));
    QVERIFY(!model->addProgressForUID(QStringLiteral("T-A2"), QString(), QString(), QString(), 10));

    QCOMPARE(task(QStringLiteral("T-A2"), QStringLiteral("flagged")), QStringLiteral("0"));
    QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("P-DELTA"), QStringLiteral("comment")),
             QStringLiteral("<null>"));
    QCOMPARE(liveLinks(QStringLiteral("T-A2")), QStringLiteral("C-OFFICE:"));
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitemprogress")), 0);
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included at the end, after the
// class is defined.
QUORVANE_TEST_MAIN(TestTaskLinks)
#include "tst_tasklinks.moc"
