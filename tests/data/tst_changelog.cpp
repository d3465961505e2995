/*
 * Exercises the path from an SQL write on the task database to its row in aisynclog and the notice
 * a sync client gets. A test opens a fresh master database, writes through XADBHelper, ChangeLog
 * or a sync controller, and then reads the tables back through changeLog(), taskName() or
 * SyncRows. Three properties recur: a statement and its log row stand or fall together, changes
 * keep their written order, and text with quotes survives as data. Where a backend column exists,
 * the same body runs once for each backend row. The database must be open before a helper runs,
 * and cleanup() closes it after each row.
 */
#include "syncrows.h"
#include "changelog.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "schemainspector.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

namespace {
struct LogRow
{
    QString changetype;
    QString table;
    QString uid;
    QString dts;
};

// Ordering by id returns the rows in the order they were written, which the tests compare by
// position. A failed select also gives an empty list, because next() returns false on a query that
// did not execute.
QList<LogRow> changeLog()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select changetype, tablename, uid, dts from aisynclog order by id"));
    QList<LogRow> rows;
    while (query.next())
        rows << LogRow{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toString()};
    return rows;
}

// Gives a null string when no task has the uid. QCOMPARE treats null and empty strings as equal,
// so a missing task and one with an empty name look the same here.
QString taskName(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name from aiitems where uid=?"));
    query.addBindValue(uid);
    query.exec();
    return query.next() ? query.value(0).toString() : QString();
}

// For setup statements that take no bound values. QVERIFY2 returns from this helper alone, so a
// failure marks the test as failed while the calling test still runs on to its next line.
void exec(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    QVERIFY2(query.exec(sql), qPrintable(sql));
}

// The sync client as the change log sees it: what it was told.
class RecordingDispatcher : public SyncDispatcher
{
public:
    // Keeps one entry for each call in call order, with the parts in the order change type, table,
    // uid. Tests compare the whole list, so a repeated or reordered notice fails as surely as a
    // missing one.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override
    {
        changes << QStringList{changetype, table, uid};
    }

    QList<QStringList> changes;
};
} // namespace

class TestChangeLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void changeWithDatabaseWritesLogAndDispatch_data();
    void changeWithDatabaseWritesLogAndDispatch();
    void emptyUidWritesNothing();
    void dispatchSurvivesAMissingChangeLog();
    void statementAndLogRowCommitTogether_data();
    void statementAndLogRowCommitTogether();
    void failedChangeLogRollsTheStatementBack();
    void runnersReadAndWrite_data();
    void runnersReadAndWrite();
    void webAttachmentKeepsItsLink_data();
    void webAttachmentKeepsItsLink();
    void dispatchRequestPushesOnlyWithACloudLogin_data();
    void dispatchRequestPushesOnlyWithACloudLogin();
    void unchangedRowRules_data();
    void unchangedRowRules();
    void changeOfNoRecordIsWrittenUnlogged_data();
    void changeOfNoRecordIsWrittenUnlogged();
    void clientHearsOfAChangeWhoseLogRowFailed();
    void keptWritesRunAgainWithNewValues_data();
    void keptWritesRunAgainWithNewValues();
    void bulkWriteLogsEveryChangeInOrder_data();
    void bulkWriteLogsEveryChangeInOrder();
    void failedStatementRollsTheBulkWriteBack_data();
    void failedStatementRollsTheBulkWriteBack();
};

void TestChangeLog::init()
{
    // Qt Test calls this before each data row, not just once for each test function, so settings
    // written by one row do not reach the next.
    QSettings().clear();
}

void TestChangeLog::cleanup()
{
    // Runs after failing rows too. A failed QVERIFY returns from the test at once, so closing the
    // database at the end of each test body would be skipped in just those cases.
    TestDatabase::closeMaster();
}

void TestChangeLog::changeWithDatabaseWritesLogAndDispatch_data()
{
    // The shared helper supplies the rows, and the test body reads its backend name from their
    // "backend" column.
    TestDatabase::addBackendRows();
}

void TestChangeLog::changeWithDatabaseWritesLogAndDispatch()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // The logged time has whole seconds only, so the lower bound is moved back by one. A call at
    // 10:00:00.700 is logged as 10:00:00, which would lie before an unshifted bound of
    // 10:00:00.700 but lies after 09:59:59.700.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    // The apostrophe would end an SQL string literal if the uid were pasted into the statement, so
    // finding it whole in both tables shows that it was handled as a value.
    XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("UPDATE"), QStringLiteral("aiitems"),
                                                 QStringLiteral("O'Brien's task"), TestDatabase::master());

    const QList<LogRow> log = changeLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().changetype, QStringLiteral("UPDATE"));
    QCOMPARE(log.first().table, QStringLiteral("aiitems"));
    QCOMPARE(log.first().uid, QStringLiteral("O'Brien's task"));
    // Stored in UTC whatever the local zone is.
    QCOMPARE(log.first().dts.size(), 25);
    // The length of 25 is made of 19 characters for "yyyy-MM-dd HH:mm:ss" and 6 for the suffix "
    // +0000". That is why left(19) below yields just the part that fits the parse pattern.
    QVERIFY(log.first().dts.endsWith(QLatin1String(" +0000")));
    const QDateTime logged = QDateTime::fromString(log.first().dts.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QDateTime loggedUtc = logged;
    // fromString() without a zone yields local time. setTimeSpec() keeps the digits and changes
    // only their meaning, whereas toUTC() would shift them: in a zone two hours ahead, 12:00 would
    // become 10:00 and miss the window checked next.
    loggedUtc.setTimeSpec(Qt::UTC);
    QVERIFY(loggedUtc >= before && loggedUtc <= QDateTime::currentDateTimeUtc().addSecs(1));
    // This entry point writes two records of one change, the log row checked above and this
    // dispatch row. Compare statementAndLogRowCommitTogether(), where the variant that runs a
    // statement leaves the dispatch table empty.
    QCOMPARE(SyncRows::dispatch(), QList<QStringList>({{"UPDATE", "aiitems", "O'Brien's task"}}));
}

void TestChangeLog::emptyUidWritesNothing()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // A null uid here and an empty but non-null one in the next call must be treated alike,
    // because a change that names no record cannot be replayed by uid.
    XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QString(),
                                                 TestDatabase::master());
    XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QLatin1String(""),
                                                 TestDatabase::master());
    QVERIFY(changeLog().isEmpty());
    QVERIFY(SyncRows::dispatch().isEmpty());
}

void TestChangeLog::dispatchSurvivesAMissingChangeLog()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // Without the table the log insert has to fail. The dispatch row is still expected below, so
    // in this path the second write must not depend on the first one succeeding.
    exec(QStringLiteral("drop table aisynclog"));
    XADBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("DELETE"), QStringLiteral("aiprojects"),
                                                 QStringLiteral("p1"), TestDatabase::master());
    QCOMPARE(SyncRows::dispatch(), QList<QStringList>({{"DELETE", "aiprojects", "p1"}}));
}

void TestChangeLog::statementAndLogRowCommitTogether_data()
{
    // "result" is the return value, "logRows" the size of the log afterwards and "name" the task
    // name left in the database. Together they show whether the statement and its log row were
    // both kept or both dropped.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("logRows");
    QTest::addColumn<QString>("name");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: update logged", backend)
            << b << "update aiitems set name=? where uid='t1'" << "aiitems" << true << 1 << "Renamed";
        // An empty table name means that there is nothing to log, which is no error: the statement
        // still runs and is kept, and the call returns true.
        QTest::addRow("%s: no table, no log row", backend)
            << b << "update aiitems set name=? where uid='t1'" << "" << true << 0 << "Renamed";
        QTest::addRow("%s: failing statement", backend)
            << b << "update aiitems set no_such_column=? where uid='t1'" << "aiitems" << false << 0 << "Task";
        // Valid SQL that touches no row counts as a failure here. Logging it would announce an
        // update of a task that was not changed, so the result is false and the log stays empty.
        QTest::addRow("%s: no row matched", backend)
            << b << "update aiitems set name=? where uid='missing'" << "aiitems" << false << 0 << "Task";
    }
}

void TestChangeLog::statementAndLogRowCommitTogether()
{
    QFETCH(QString, backend);
    QFETCH(QString, sql);
    QFETCH(QString, table);
    QFETCH(bool, result);
    QFETCH(int, logRows);
    QFETCH(QString, name);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')"));

    // The uid for the log row is passed apart from the SQL and is not derived from the where
    // clause. In the "no row matched" case the statement looks for 'missing' while the change
    // names t1, and still nothing may be logged for t1.
    QCOMPARE(XADBHelper::addChangeOnTableForUID(SqlStatement(sql, {QStringLiteral("Renamed")}), QStringLiteral("UPDATE"),
                                                table, QStringLiteral("t1")),
             result);
    QCOMPARE(changeLog().size(), logRows);
    QCOMPARE(taskName(QStringLiteral("t1")), name);
    // Writing through addChangeOnTableForUID() fills the change log alone, so no dispatch row may
    // appear, not even for the successful rows.
    QVERIFY(SyncRows::dispatch().isEmpty());
}

void TestChangeLog::failedChangeLogRollsTheStatementBack()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')"));
    exec(QStringLiteral("drop table aisynclog"));
    // The update is valid and matches t1, so the false result can come only from the log insert.
    // The name read afterwards shows that the update, although already executed, was undone with
    // it.
    QVERIFY(!XADBHelper::addChangeOnTableForUID(
        SqlStatement(QStringLiteral("update aiitems set name=? where uid='t1'"), {QStringLiteral("Renamed")}),
        QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t1")));
    QCOMPARE(taskName(QStringLiteral("t1")), QStringLiteral("Task"));
}

void TestChangeLog::runnersReadAndWrite_data()
{
    TestDatabase::addBackendRows();
}

void TestChangeLog::runnersReadAndWrite()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // If this text were spliced into the insert, its quote and bracket would close the statement
    // and the delete would empty aiprojects. It must come back unchanged below, and the row count
    // at the end of the test checks that the projects are still there.
    const QString evil = QStringLiteral("x'); delete from aiprojects; --");
    QVERIFY(XADBHelper::runSQLNoLog(
        SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"), {QStringLiteral("a"), evil})));
    QVERIFY(XADBHelper::runSQLOnDatabase(
        SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"), {QStringLiteral("b"), "Second"}),
        TestDatabase::master()));
    QVERIFY(!XADBHelper::runSQLNoLog(SqlStatement(QStringLiteral("insert into no_table values (1)"))));
    // Two writes succeeded and one failed by now, and none of them may have left a log row. These
    // runners are for writes that are not to be synced.
    QVERIFY(changeLog().isEmpty());

    QCOMPARE(XADBHelper::getValueFromSQL(SqlStatement(QStringLiteral("select name from aiitems where uid=?"),
                                                      {QStringLiteral("a")})).toString(),
             evil);
    // An invalid QVariant marks "no row", which a caller can tell apart from a row that holds an
    // empty text.
    QVERIFY(!XADBHelper::getValueFromSQL(SqlStatement(QStringLiteral("select name from aiitems where uid='none'")))
                 .isValid());
    // The query matches two rows, a and b, and the single value returned belongs to the first one.
    // The order by clause is what makes that result predictable.
    QCOMPARE(XADBHelper::getValueFromSQL(SqlStatement(QStringLiteral("select uid from aiitems order by uid")))
                 .toString(),
             QStringLiteral("a"));
    const QStringList uids = {QStringLiteral("a"), QStringLiteral("b")};
    QCOMPARE(XADBHelper::getStringListFromSQL(SqlStatement(QStringLiteral("select uid from aiitems order by uid"))),
             uids);
    QCOMPARE(XADBHelper::getStringListFromSQLVerbose(
                 SqlStatement(QStringLiteral("select uid from aiitems order by uid"))),
             uids);
    // A failed select gives an empty list, the same as a select without matches, so callers cannot
    // tell the two apart from the return value.
    QVERIFY(XADBHelper::getStringListFromSQL(SqlStatement(QStringLiteral("select uid from no_table"))).isEmpty());
    // A fresh database starts with three reserved projects, so three rows here mean that the
    // delete inside the stored text was never executed.
    QCOMPARE(SchemaInspector(TestDatabase::master()).rowCount(QStringLiteral("aiprojects")), 3);
}

void TestChangeLog::webAttachmentKeepsItsLink_data()
{
    TestDatabase::addBackendRows();
}

void TestChangeLog::webAttachmentKeepsItsLink()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // The apostrophe, the question mark and the ampersand are characters that quoting,
    // placeholders or URL encoding could alter. The stored link has to match this text character
    // for character.
    const QString url = QStringLiteral("https://example.org/o'reilly?a=1&b=2");
    QVERIFY(XADBHelper::addWebAttachmentToUID(url, QStringLiteral("task-1")));

    QSqlQuery query(TestDatabase::master());
    QVERIFY(query.exec(QStringLiteral("select uid, itemuid, link, att_type from aiattachments")));
    QVERIFY(query.next());
    // The call makes up the uid of the attachment and does not return it, so the test takes it
    // from the stored row and later expects the same uid in the log. Logging the uid of the task
    // instead would fail there.
    const QString attachmentUid = query.value(0).toString();
    QVERIFY(!attachmentUid.isEmpty());
    QCOMPARE(query.value(1).toString(), QStringLiteral("task-1"));
    QCOMPARE(query.value(2).toString(), url);
    QCOMPARE(query.value(3).toString(), QStringLiteral("URL"));
    QVERIFY(!query.next());

    const QList<LogRow> log = changeLog();
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().changetype, QStringLiteral("INSERT"));
    QCOMPARE(log.first().table, QStringLiteral("aiattachments"));
    QCOMPARE(log.first().uid, attachmentUid);
}

void TestChangeLog::dispatchRequestPushesOnlyWithACloudLogin_data()
{
    // The column holds the token to store and, where it is empty, stands for no stored token at
    // all. "pushes" says whether the change is expected to start a sync pass.
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("pushes");
    QTest::newRow("logged in") << "token-123" << true;
    QTest::newRow("deactivated") << "deactivated" << false;
    QTest::newRow("no token") << "" << false;
}

void TestChangeLog::dispatchRequestPushesOnlyWithACloudLogin()
{
    QFETCH(QString, token);
    QFETCH(bool, pushes);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // The key is left unset for the empty row, so that row covers a missing preference and not one
    // stored as an empty text.
    if (!token.isEmpty())
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), token);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), QStringLiteral("127.0.0.1"));
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudAccessUID"), QStringLiteral("member-1"));

    XAPrivateCloudSyncController controller;
    // The pass a change starts asks the cloud first; no server listens there.
    QSignalSpy request(&controller, &XAPrivateCloudSyncController::cloudSyncFailed);
    // The spy has to be connected before this call, or a failure signalled early would be missed.
    // The failure signal serves as proof that a pass was started, since the pass cannot succeed
    // without a server.
    controller.dispatchSyncRequest(QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("t'1"));

    // Holds for all three rows: the change is queued whether or not there is a login. The token
    // decides only if it is also pushed right away.
    QCOMPARE(SyncRows::dispatch(), QList<QStringList>({{"INSERT", "aiitems", "t'1"}}));
    // The positive wait ends as soon as the signal arrives, so 5000 ms is just an upper limit. The
    // negative wait has to use up its full 400 ms, because the absence of a signal shows only once
    // that time has passed.
    if (pushes)
        QVERIFY(request.wait(5000));
    else
        QVERIFY(!request.wait(400));
    // The token was handed to PreferenceStore above, yet it must not show up as a key in the plain
    // settings.
    QVERIFY(!QSettings().allKeys().contains(QStringLiteral("prefPrivateCloudToken")));
}

void TestChangeLog::unchangedRowRules_data()
{
    QTest::addColumn<QString>("backend");
    // The enum value travels as an int and is cast back in the test, so the column needs no
    // metatype for ChangeLog::Unchanged.
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("name");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // The unchanged write follows a logged rename inside one enclosing transaction.
        QTest::addRow("%s: fails", backend) << b << int(ChangeLog::Unchanged::Fails) << false << QStringList() << "Task";
        // The write reports false, but the transaction around it stays usable: the earlier rename
        // and its log row are committed, and only the delete goes unlogged.
        QTest::addRow("%s: skipped", backend)
            << b << int(ChangeLog::Unchanged::Skipped) << false << QStringList{"UPDATE aiitems t1"} << "Renamed";
        // The delete is logged although it removed nothing, and it counts as a success. The log
        // therefore holds two entries, the rename first.
        QTest::addRow("%s: logged", backend) << b << int(ChangeLog::Unchanged::Logged) << true
                                             << QStringList{"UPDATE aiitems t1", "DELETE aiitems gone"} << "Renamed";
    }
}

void TestChangeLog::unchangedRowRules()
{
    QFETCH(QString, backend);
    QFETCH(int, rule);
    QFETCH(bool, result);
    QFETCH(QStringList, log);
    QFETCH(QString, name);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')"));
    // This local name hides the free function changeLog() of this file, so the test reads the log
    // through SyncRows::changeLog(), which gives each row as one text such as "UPDATE aiitems t1".
    const ChangeLog changeLog(TestDatabase::master());
    {
        ScopedTransaction transaction(TestDatabase::master());
        QVERIFY(changeLog.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid='t1'"),
                                             {QStringLiteral("Renamed")}),
                                {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t1")}));
        // No task with the uid 'gone' was ever inserted, so the delete is valid but changes no
        // row. That is the one case in which the rule passed as the last argument matters.
        QCOMPARE(changeLog.write(SqlStatement(QStringLiteral("delete from aiitems where uid='gone'")),
                                 {QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("gone")},
                                 ChangeLog::Unchanged(rule)),
                 result);
        // Under the Fails rule this commit must not save the rename made earlier: the expected log
        // is empty and the name is back to "Task". The commit result differs between the rules and
        // is judged by the tables read below.
        transaction.commit();
    }
    QCOMPARE(SyncRows::changeLog(), log);
    QCOMPARE(taskName(QStringLiteral("t1")), name);
}

void TestChangeLog::changeOfNoRecordIsWrittenUnlogged_data()
{
    // Each row leaves out exactly one of the three parts of a change, since lacking a single one
    // is enough to make it a change of no record.
    QTest::addColumn<QString>("changetype");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::newRow("no uid") << "UPDATE" << "aiitems" << "";
    QTest::newRow("no table") << "UPDATE" << "" << "t1";
    QTest::newRow("no change type") << "" << "aiitems" << "t1";
}

void TestChangeLog::changeOfNoRecordIsWrittenUnlogged()
{
    QFETCH(QString, changetype);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')"));
    RecordingDispatcher client;
    // The log keeps using the client through this pointer, so the client is declared first and is
    // destroyed after the log.
    const ChangeLog changeLog(TestDatabase::master(), &client);

    QVERIFY(changeLog.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid='t1'"),
                                         {QStringLiteral("Renamed")}),
                            {changetype, table, uid}));
    QCOMPARE(taskName(QStringLiteral("t1")), QStringLiteral("Renamed"));
    // write() succeeds because its statement did its work, while record() has nothing but the log
    // row to offer and so reports false for the same incomplete change.
    QVERIFY(!changeLog.record({changetype, table, uid}));
    QVERIFY(SyncRows::changeLog().isEmpty());
    QVERIFY(client.changes.isEmpty());
}

void TestChangeLog::clientHearsOfAChangeWhoseLogRowFailed()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    RecordingDispatcher client;
    const ChangeLog changeLog(TestDatabase::master(), &client);
    QVERIFY(changeLog.record({QStringLiteral("INSERT"), QStringLiteral("aicontexts"), QStringLiteral("c1")}));
    exec(QStringLiteral("drop table aisynclog"));
    QVERIFY(!changeLog.record({QStringLiteral("DELETE"), QStringLiteral("aicontexts"), QStringLiteral("c1")}));
    // The second notice belongs to the call that returned false. The client is told of the change
    // in both cases, so a broken log table does not keep it from being synced.
    QCOMPARE(client.changes, QList<QStringList>({{"INSERT", "aicontexts", "c1"}, {"DELETE", "aicontexts", "c1"}}));
    // No dispatch rows of its own: writing them is the client's business.
    QVERIFY(SyncRows::dispatch().isEmpty());
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class
// declaration. Slot bodies may still follow, because the class is already complete at this point.
QUORVANE_TEST_MAIN(TestChangeLog)
#include "tst_changelog.moc"

void TestChangeLog::keptWritesRunAgainWithNewValues_data()
{
    TestDatabase::addBackendRows();
}

void TestChangeLog::keptWritesRunAgainWithNewValues()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'One')"));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t2', 'Two')"));
    const ChangeLog log(TestDatabase::master());
    // Each call sends the same SQL text and changes only the bound values, which is the condition
    // for running a kept statement again. Values left over from the previous run would rename the
    // wrong task.
    const auto rename = [&log](const char *uid, const char *name) {
        const QString task = QString::fromLatin1(uid);
        return log.write(
            SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"), {QString::fromLatin1(name), task}),
            {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), task});
    };
    {
        ScopedTransaction transaction(TestDatabase::master());
        QVERIFY(rename("t1", "First"));
        // A read in between runs as its own statement.
        QCOMPARE(XADBHelper::getStringListFromSQL(SqlStatement(QStringLiteral("select name from aiitems order by uid"))),
                 QStringList({QStringLiteral("First"), QStringLiteral("Two")}));
        QVERIFY(rename("t2", "Second"));
        // The kept statement counts the rows of its own run only.
        QCOMPARE(SqlRunner::execCountingRows(TestDatabase::master(),
                                             SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"),
                                                          {QStringLiteral("Nobody"), QStringLiteral("gone")})),
                 0);
        // Returns to t1 after a run for t2 and a run that matched nothing. Had the count of zero
        // or the old uid stuck to the statement, this call would fail or t1 would keep "First".
        QVERIFY(rename("t1", "Again"));
        QVERIFY(transaction.commit());
    }
    QCOMPARE(taskName(QStringLiteral("t1")), QStringLiteral("Again"));
    QCOMPARE(taskName(QStringLiteral("t2")), QStringLiteral("Second"));
    // The three renames are logged. The counting run in the middle went through SqlRunner directly
    // and adds no row.
    QCOMPARE(changeLog().size(), 3);
}

void TestChangeLog::bulkWriteLogsEveryChangeInOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("tasks");
    // Around the rows one insert of the log (four values a row) and of the
    // backlog (three) takes, and an IN list longer than one insert binds.
    const int logRows = SqlInList::rowsPerInsert(4);
    // Both limits are asked from SqlInList and not written as numbers, so the sizes below stay on
    // the edges if those limits change.
    const int backlogRows = SqlInList::rowsPerInsert(3);
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: one", backend) << b << 1;
        QTest::addRow("%s: one log insert full", backend) << b << logRows;
        QTest::addRow("%s: one row into a second log insert", backend) << b << logRows + 1;
        QTest::addRow("%s: one row into a second backlog insert", backend) << b << backlogRows + 1;
        QTest::addRow("%s: a long IN list", backend) << b << SqlInList::ChunkSize + 1;
    }
}

void TestChangeLog::bulkWriteLogsEveryChangeInOrder()
{
    QFETCH(QString, backend);
    QFETCH(int, tasks);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QStringList uids;
    QList<RecordChange> changes;
    QStringList logged;
    QList<QStringList> dispatched;
    QList<QVariantList> rows;
    for (int i = 0; i < tasks; ++i) {
        // Descending, so that an order by uid would differ from the order written.
        const QString uid = QStringLiteral("O'Brien %1").arg(tasks - i, 4, 10, QLatin1Char('0'));
        // With three tasks the uids run "O'Brien 0003", "O'Brien 0002", "O'Brien 0001". The
        // padding to four digits makes text order equal number order, so sorting by uid would
        // exactly reverse the list. All the lists are filled in this one loop and so share one
        // order.
        uids << uid;
        rows << QVariantList{uid, QStringLiteral("Task")};
        changes << RecordChange{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid};
        logged << QStringLiteral("UPDATE aiitems ") + uid;
        dispatched << QStringList{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid};
    }
    {
        ScopedTransaction transaction(db);
        // The rows may need several insert statements. They run through SqlRunner, so the setup
        // leaves no log rows that would mix with those expected later.
        for (const SqlStatement &insert :
             SqlInList::insertStatements(QStringLiteral("insert into aiitems (uid, name) values %1"), rows))
            QVERIFY(SqlRunner::exec(db, insert));
        QVERIFY(transaction.commit());
    }
    RecordingDispatcher client;
    const ChangeLog log(db, &client);
    // The changes are passed beside the statements because one statement covers many uids, while
    // the log needs a row for each of them. The new name is bound ahead of the uids, matching the
    // order of the placeholders.
    QVERIFY(log.writeAll(SqlInList::statements(db, QStringLiteral("update aiitems set name=? where uid in (%1)"), uids,
                                               {QStringLiteral("Renamed")}),
                         changes));
    QCOMPARE(SyncRows::changeLog(), logged);
    QCOMPARE(client.changes, dispatched);
    // Counts the renamed tasks in the table itself. A log with all its entries would not reveal
    // that the last part of a split IN list was never executed.
    QCOMPARE(SqlRunner::value(db, SqlStatement(QStringLiteral("select count(*) from aiitems where name=?"),
                                               {QStringLiteral("Renamed")}))
                 .toInt(),
             tasks);

    // The backlog keeps the same changes in the same order.
    QVERIFY(SyncDispatchBacklog::append(db, changes));
    // The recording client stores its notices in memory and not in the database, so the dispatch
    // table holds only what append() wrote and can be compared as a whole.
    QCOMPARE(SyncRows::dispatch(), dispatched);
}

void TestChangeLog::failedStatementRollsTheBulkWriteBack_data()
{
    TestDatabase::addBackendRows();
}

void TestChangeLog::failedStatementRollsTheBulkWriteBack()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')"));
    RecordingDispatcher client;
    const ChangeLog log(TestDatabase::master(), &client);
    // The first statement is valid and renames t1, and the second names a column that does not
    // exist. The order matters: with the failing one first, there would be nothing to roll back.
    const QList<SqlStatement> statements{
        SqlStatement(QStringLiteral("update aiitems set name=? where uid in (?)"), {QStringLiteral("Renamed"), "t1"}),
        SqlStatement(QStringLiteral("update aiitems set no_such_column=? where uid in (?)"), {1, "t1"})};

    QVERIFY(!log.writeAll(statements, {{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("t1")}}));
    QCOMPARE(taskName(QStringLiteral("t1")), QStringLiteral("Task"));
    QVERIFY(SyncRows::changeLog().isEmpty());
    // A client told before the outcome was known would push a change that the rollback has
    // removed, so it must have heard nothing.
    QVERIFY(client.changes.isEmpty());
}
