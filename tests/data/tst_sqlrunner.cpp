// The statement runner on both backends: rows read whole, statements kept
// prepared per connection and run again in one round trip, and what happens
// to kept statements when the connection or the schema changes under them.
#include "hostilenames.h"
#include "itemname.h"
#include "lockholder.h"
#include "preparedstatements.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "wiringfaults.h"

#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
// The uid is bound and not written into the text, so reads of different tasks share one kept
// statement. The prepare counts checked below depend on that.
const QString SelectName = QStringLiteral("select name from aiitems where uid=?");

// Stores T0 to T(count-1) one by one, so that ordering by id follows the numbers. It also leaves
// its insert among the kept statements, which some tests build on: one that runs the same insert
// text again expects no further prepare.
bool insertTasks(QSqlDatabase db, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                              {QStringLiteral("T%1").arg(i), QStringLiteral("Task %1").arg(i)})))
            return false;
    }
    return true;
}

// Besides reading a name, this is the probe the tests use to see that the connection still
// answers, and it makes SelectName a kept statement.
QString nameOf(QSqlDatabase db, int task)
{
    return SqlRunner::value(db, SqlStatement(SelectName, {QStringLiteral("T%1").arg(task)})).toString();
}
} // namespace

// Each test opens its own fresh master database, so that statements, rows and failures of one do
// not reach the next. Tests with a backend column run once for each backend, the others name the
// one they need. Where prepares are counted, the StatementCounter is made after the setup, because
// the inserts of the setup would count as well.
class TestSqlRunner : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each data row of each test, also when a failed check has left the
    // test function early, so the tests need not close the master themselves.
    void cleanup() { TestDatabase::closeMaster(); }

    void aStatementRunAgainIsPreparedOnce_data() { TestDatabase::addBackendRows(); }
    void aStatementRunAgainIsPreparedOnce();
    void rowsStayWholeWhileOtherStatementsRun_data() { TestDatabase::addBackendRows(); }
    void rowsStayWholeWhileOtherStatementsRun();
    void rowsHandedOnAsTheyComeAreEveryRowInOrder_data() { TestDatabase::addBackendRows(); }
    void rowsHandedOnAsTheyComeAreEveryRowInOrder();
    void aReadStoppedByItsReaderEndsThereAndFreesTheConnection_data() { TestDatabase::addBackendRows(); }
    void aReadStoppedByItsReaderEndsThereAndFreesTheConnection();
    void rowsHandedOnAsTextsAreTheDriversValuesAsTexts_data() { TestDatabase::addBackendRows(); }
    void rowsHandedOnAsTextsAreTheDriversValuesAsTexts();
    void keptStatementsWorkAfterTheConnectionOpensAgain_data();
    void keptStatementsWorkAfterTheConnectionOpensAgain();
    void aKeptSelectFollowsAChangedTable_data() { TestDatabase::addBackendRows(); }
    void aKeptSelectFollowsAChangedTable();
    void aFailedStatementLeavesTheConnectionUsable_data() { TestDatabase::addBackendRows(); }
    void aFailedStatementLeavesTheConnectionUsable();
    void theLeastRecentlyRunStatementMakesRoom();
    void schemaChangesRunUnprepared();
    void aWriteThatLeavesARecordWithoutANameIsRefused_data();
    void aWriteThatLeavesARecordWithoutANameIsRefused();
    void aWriteStoresNamesCleanAndNoneTooLong_data();
    void aWriteStoresNamesCleanAndNoneTooLong();
    void aKeptWriteRefusedForAWhileIsNotRunTwice();
    void aConnectionOfAnotherThreadKeepsNothingHere();
    void rowsReadOnTheApplicationsThreadAreCounted_data() { TestDatabase::addBackendRows(); }
    void rowsReadOnTheApplicationsThreadAreCounted();
    void theDriversLostRowsWarningFailsATest();
};

void TestSqlRunner::aStatementRunAgainIsPreparedOnce()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 20));

    // Made after the inserts, so it sees nothing but the reads below.
    const StatementCounter counter;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i)
            QCOMPARE(nameOf(db, i), QStringLiteral("Task %1").arg(i));
    }
    // Three rounds of 20 reads are 60 runs. The first one prepares SelectName and the other 59 run
    // it again with another uid bound.
    QCOMPARE(counter.count(), 60);
    QCOMPARE(counter.prepares(), 1);
}

void TestSqlRunner::rowsStayWholeWhileOtherStatementsRun()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 300));

    const SqlStatement all(QStringLiteral("select uid, name from aiitems where name like ? order by id"),
                           {QStringLiteral("Task%")});
    // These rows must not lean on the kept query that produced them: the loop below runs that same
    // query again while they are still being walked.
    SqlRows outer;
    QVERIFY(SqlRunner::exec(db, all, &outer));
    int read = 0;
    while (outer.next()) {
        // The same statement, another read and a write, each on the same
        // connection, while the first statement's rows are being walked.
        SqlRows inner;
        // Same text and values as the outer read, so the one kept statement is executed again in
        // the middle of the walk. Rows fetched lazily would be cut off or start over here.
        QVERIFY(SqlRunner::exec(db, all, &inner));
        QCOMPARE(inner.size(), 300);
        QCOMPARE(nameOf(db, read), QStringLiteral("Task %1").arg(read));
        // Each task gets its own number as priority, T0 gets 0 and T299 gets 299, which the sum
        // after the loop relies on.
        QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiitems set priority=? where uid=?"),
                                                 {read, outer.value(0)})));
        // The outer row is read again only after the inner statements have run, by position and by
        // column name, to show that none of them moved or emptied it.
        QCOMPARE(outer.value(1).toString(), QStringLiteral("Task %1").arg(read));
        QCOMPARE(outer.value(QStringLiteral("uid")).toString(), QStringLiteral("T%1").arg(read));
        ++read;
    }
    QCOMPARE(read, 300);
    // 0 + 1 + ... + 299 is 44850. A write that was lost or went to another row would give a
    // different sum.
    QCOMPARE(SqlRunner::value(db, SqlStatement(QStringLiteral("select sum(priority) from aiitems"))).toInt(),
             300 * 299 / 2);
}

void TestSqlRunner::rowsHandedOnAsTheyComeAreEveryRowInOrder()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 300));

    // Newest first, so T299 is handed on first and T0 last. The order differs from that of the
    // numbers, which shows that the rows come as the statement sorts them.
    const SqlStatement all(QStringLiteral("select uid, name from aiitems where name like ? order by id desc"),
                           {QStringLiteral("Task%")});
    // Run twice: the statement rests between its runs.
    for (int run = 0; run < 2; ++run) {
        // Made anew in each run, so rows left over from the first run would show in the size of
        // the second.
        QStringList names;
        QVERIFY(SqlRunner::readEach(db, all, [&names](SqlTextRow &row) {
            names << row.text(0).toString() + QLatin1Char(' ') + row.text(1).toString();
        }));
        QCOMPARE(names.size(), 300);
        QCOMPARE(names.first(), QStringLiteral("T299 Task 299"));
        QCOMPARE(names.last(), QStringLiteral("T0 Task 0"));
    }
    // The connection is free again at once.
    QCOMPARE(nameOf(db, 7), QStringLiteral("Task 7"));

    // Has to be announced before the statement runs. QtTest also fails the test if the message
    // never comes, so this checks that the failure is logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL FAILED: select nosuchcolumn")));
    int handed = 0;
    QVERIFY(!SqlRunner::readEach(db, SqlStatement(QStringLiteral("select nosuchcolumn from aiitems")),
                                 [&handed](SqlTextRow &) { ++handed; }));
    // A statement that fails must not call the reader even once, and the failure has to stay
    // readable from the connection afterwards.
    QCOMPARE(handed, 0);
    QVERIFY(SqlRunner::lastFailure(db).isValid());
}

// A reader with the rows it wants gets no other, and the connection writes
// and reads at once after it: the statement ended with the read.
void TestSqlRunner::aReadStoppedByItsReaderEndsThereAndFreesTheConnection()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 50));

    const SqlStatement all(QStringLiteral("select uid from aiitems order by id desc"));
    // The second run uses the same statement again. It must start at T49 and not go on at T46,
    // where the first run stopped.
    for (int run = 0; run < 2; ++run) {
        QStringList uids;
        QVERIFY(SqlRunner::readEach(db, all, [&uids](SqlTextRow &row) {
            uids << row.text(0).toString();
            // Stops from inside the third call: that row is still taken, and the 47 rows after it
            // must not arrive.
            if (uids.size() == 3)
                row.stopReading();
        }));
        QCOMPARE(uids, QStringList({QStringLiteral("T49"), QStringLiteral("T48"), QStringLiteral("T47")}));
    }
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"),
                                             {QStringLiteral("Renamed"), QStringLiteral("T7")})));
    QCOMPARE(nameOf(db, 7), QStringLiteral("Renamed"));
    // The stop belongs to the one read that asked for it: the same statement, run by a reader that
    // never stops, hands on all 50 rows again.
    int read = 0;
    QVERIFY(SqlRunner::readEach(db, all, [&read](SqlTextRow &) { ++read; }));
    QCOMPARE(read, 50);
}

// Values of every kind a column can hold, stored and bound: a row handed on
// as texts holds what the driver's values read as texts hold, type and
// all, also where a column repeats its value (one text shared) or changes
// its kind from row to row.
void TestSqlRunner::rowsHandedOnAsTextsAreTheDriversValuesAsTexts()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // SQLite lets a column without a declared type hold another kind of value in each row, so m
    // mixes them there. A PostgreSQL column has a single type, so m is text on that side.
    const bool sqlite = SqlDialect::of(db) == SqlDialect::SQLite;
    QVERIFY(SqlRunner::exec(db, SqlStatement(sqlite ? QStringLiteral("create table kinds (id integer, t text, "
                                                                     "i integer, r real, b blob, m)")
                                                    : QStringLiteral("create table kinds (id integer, t text, "
                                                                     "i bigint, r double precision, b bytea, m text)"))));
    // A null that still carries the type text. It serves as a null in the stored rows and among
    // the bound values.
    const QVariant none(QVariant::String);
    // The rows run from all nulls, through empty texts and zeros, to values that are easily
    // damaged. 9007199254740993 is 2^53 + 1, which a double cannot hold, 0.1 + 0.2 needs 17
    // digits, and "A\0B" is given with its length so that the bytes after the zero are kept.
    // Neighbouring rows repeat a value in some columns, such as 7 and "xy" in the last two, while
    // m goes from number to text to null.
    const QList<QVariantList> stored = {
        {none, QVariant(QVariant::LongLong), QVariant(QVariant::Double), QVariant(QVariant::ByteArray), none},
        {QString(QLatin1String("")), 0, 0.0, QByteArray(""), 5},
        {QStringLiteral("plain"), -42, 0.1 + 0.2, QByteArray("A\0B", 3), QStringLiteral("5")},
        {QStringLiteral("Gr\u00fc\u00dfe \u2713 \u65e5\u672c"), qlonglong(9007199254740993LL), 1e20,
         QByteArray("\xc3\xa9"), 5.0},
        {QStringLiteral("plain"), -42, 0.1 + 0.2, QByteArray("A\0B", 3), 5.5},
        {QStringLiteral("tab\there"), 7, 2.5, QByteArray("xy"), none},
        {QStringLiteral("plain"), 7, -0.0, QByteArray("xy"), QStringLiteral("plain")},
    };
    for (int row = 0; row < stored.size(); ++row) {
        // The row number becomes the id, so "order by id" returns the rows in the order of this
        // list.
        QVariantList values = {row};
        values += stored.at(row);
        // For the text column of PostgreSQL, 5.5 is bound as "5.5", while a null stays a null and
        // does not become an empty text.
        if (!sqlite)
            values.last() = values.last().isNull() ? none : QVariant(values.last().toString());
        QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into kinds (id, t, i, r, b, m) "
                                                                "values (?, ?, ?, ?, ?, ?)"),
                                                 values)));
    }
    if (sqlite) {
        // A text that is no valid UTF-8, as another program may store one,
        // and one with a zero inside.
        QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into kinds (id, t, m) values "
                                                                "(99, cast(x'ff41c3' as text), cast(x'80' as text))"))));
        // Three characters with the zero in the middle. A text handled as zero-terminated would
        // come back as "a" alone.
        QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into kinds (id, t) values (100, ?)"),
                                                 {QStringLiteral("a") + QChar(0) + QStringLiteral("b")})));
    }
    // 14 columns: five stored ones, seven bound values that are the same in every row, and t and i
    // a second time. The bound values show that columns without a table behind them are turned
    // into texts the same way, and the repeated ones that a column can be selected twice.
    const SqlStatement read(QStringLiteral("select t, i, r, b, m, ?, ?, ?, ?, ?, ?, ?, t, i from kinds order by id"),
                            {none, QString(QLatin1String("")), 3, true, 0.25, qlonglong(1) << 40,
                             QStringLiteral("bound \u00e9")});
    // The reference: the same statement read whole, with the values as the driver delivers them.
    // It runs before readEach, so the second read uses the statement again.
    SqlRows expected;
    QVERIFY(SqlRunner::exec(db, read, &expected));
    QVector<QVariantList> handed;
    QVERIFY(SqlRunner::readEach(db, read, [&handed](SqlTextRow &row) {
        QVariantList texts;
        for (int column = 0; column < row.count(); ++column)
            texts << row.text(column);
        handed << texts;
    }));
    QCOMPARE(handed.size(), expected.size());
    for (int row = 0; expected.next(); ++row) {
        QCOMPARE(handed.at(row).size(), expected.columnNames().size());
        for (int column = 0; column < handed.at(row).size(); ++column) {
            // textOf turns the driver's value into a text, so both sides are compared as texts and
            // not as the number, bytes or null the driver gave.
            const QVariant want = SqlTextRow::textOf(expected.value(column));
            const QVariant got = handed.at(row).at(column);
            // A null column has to arrive as a QString as well, empty but not null. The first row,
            // with nothing but nulls after its id, checks this for each stored column.
            QCOMPARE(got.userType(), int(QMetaType::QString));
            QCOMPARE(got.isNull(), false);
            QCOMPARE(got.toString(), want.toString());
            QCOMPARE(got.toString().size(), want.toString().size());
        }
    }
}

void TestSqlRunner::keptStatementsWorkAfterTheConnectionOpensAgain_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("forgotten");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        // The name of the row says whether the runner is told of the close beforehand. Both ways
        // must end with working statements, but they get there differently.
        QTest::addRow("%s: forgotten before the close", backend) << QString::fromLatin1(backend) << true;
        QTest::addRow("%s: not forgotten", backend) << QString::fromLatin1(backend) << false;
    }
}

void TestSqlRunner::keptStatementsWorkAfterTheConnectionOpensAgain()
{
    QFETCH(QString, backend);
    QFETCH(bool, forgotten);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 3));
    // Makes sure the select is prepared in the session about to end. Without it there would be no
    // kept select to go stale.
    QCOMPARE(nameOf(db, 1), QStringLiteral("Task 1"));

    // A server that went away and came back: the same registration, a new session.
    if (forgotten)
        SqlRunner::forgetPreparedStatements(db);
    // Prepared statements belong to the session: on PostgreSQL the server drops them with it, on
    // SQLite they belong to the closed handle. What the runner kept for this connection name now
    // points at nothing.
    db.close();
    QVERIFY(db.open());

    // Forgotten, nothing of the old session is addressed, not even inside
    // a transaction (where one failed statement on PostgreSQL fails all).
    // Not forgotten, a kept statement fails once and is prepared anew.
    std::unique_ptr<ScopedTransaction> transaction;
    // Only the forgotten case may run in a transaction. In the other one the first run of a stale
    // statement fails, and on PostgreSQL that would make the rest of the transaction fail too.
    if (forgotten) {
        transaction = std::make_unique<ScopedTransaction>(db);
        QVERIFY(transaction->isActive());
    }
    QCOMPARE(nameOf(db, 2), QStringLiteral("Task 2"));
    // The same text as in insertTasks, so this is a second statement kept from the old session,
    // this time a write. It has to recover just as the select did.
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                             {QStringLiteral("T9"), QStringLiteral("Task 9")})));
    if (transaction)
        QVERIFY(transaction->commit());
    QCOMPARE(nameOf(db, 9), QStringLiteral("Task 9"));
}

void TestSqlRunner::aKeptSelectFollowsAChangedTable()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // A table of its own, so that its columns can change without touching those that the other
    // statements use.
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("create table aiscratch (id integer, label text)"))));
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiscratch (id, label) values (?, ?)"),
                                             {1, QStringLiteral("one")})));
    // With "*" the columns are settled when the statement is prepared, so a kept one can be out of
    // date after the table changes. PostgreSQL then refuses to run it, because its result type is
    // no longer the same.
    const SqlStatement everything(QStringLiteral("select * from aiscratch where id=?"), {1});
    SqlRows rows;
    QVERIFY(SqlRunner::exec(db, everything, &rows));
    QCOMPARE(rows.columnNames(), QStringList({QStringLiteral("id"), QStringLiteral("label")}));

    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("alter table aiscratch add column extra text"))));
    // Reads into the same SqlRows as before. The three column names show that the earlier result
    // was replaced, and next() below has to begin at the first row again.
    QVERIFY(SqlRunner::exec(db, everything, &rows));
    QCOMPARE(rows.columnNames(),
             QStringList({QStringLiteral("id"), QStringLiteral("label"), QStringLiteral("extra")}));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(1).toString(), QStringLiteral("one"));
}

void TestSqlRunner::aFailedStatementLeavesTheConnectionUsable()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 2));

    // It fails because of its column and not its value, so it can never succeed however often it
    // is prepared.
    const SqlStatement broken(QStringLiteral("select nosuchcolumn from aiitems where uid=?"), {QStringLiteral("T0")});
    const StatementCounter counter;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // One call covers one message, so it stands inside the loop: each of the three attempts
        // must log its own failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL FAILED: select nosuchcolumn")));
        // Made anew each time, so the error and the emptiness checked below come from this
        // attempt.
        SqlRows rows;
        QVERIFY(!SqlRunner::exec(db, broken, &rows));
        QVERIFY(rows.lastError().isValid());
        QVERIFY(rows.isEmpty());
        // Prepared in the first attempt and kept through the failures of the next two. This is the
        // 1 in the count of prepares below, the 3 being the broken select.
        QCOMPARE(nameOf(db, 1), QStringLiteral("Task 1"));
    }
    // Nothing failed is kept: each attempt prepares again.
    QCOMPARE(counter.prepares(), 3 + 1);
    QVERIFY(PreparedStatements::of(db)->size() >= 1);
}

void TestSqlRunner::theLeastRecentlyRunStatementMakesRoom()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    // Each number makes a different text and so a kept statement of its own, while the result, the
    // number plus the bound 1, shows that the right one ran.
    auto numbered = [](int i) { return SqlStatement(QStringLiteral("select %1 + ?").arg(i), {1}); };
    for (int i = 0; i < PreparedStatements::Capacity; ++i)
        QCOMPARE(SqlRunner::value(db, numbered(i)).toInt(), i + 1);
    // The loop ran exactly as many different statements as there is room for, so the next new one
    // must push one out.
    QCOMPARE(PreparedStatements::of(db)->size(), PreparedStatements::Capacity);

    const StatementCounter counter;
    SqlRunner::value(db, numbered(0)); // now the most recently run
    SqlRunner::value(db, numbered(PreparedStatements::Capacity)); // takes the place of statement 1
    // The newcomer did not make the store grow: one statement went for it.
    QCOMPARE(PreparedStatements::of(db)->size(), PreparedStatements::Capacity);
    SqlRunner::value(db, numbered(0));
    // Only the newcomer was prepared, so statement 0 was still kept. Had the one prepared first
    // been dropped instead, statement 0 would have gone and this count would be 2.
    QCOMPARE(counter.prepares(), 1);
    SqlRunner::value(db, numbered(1));
    // Statement 1 was the least recently run when the newcomer came, so it has to be prepared
    // again.
    QCOMPARE(counter.prepares(), 2);
}

void TestSqlRunner::schemaChangesRunUnprepared()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 1));
    // insertTasks has left its insert in the store. Without a kept statement the zero checked in
    // the loop would prove nothing.
    QVERIFY(PreparedStatements::of(db)->size() > 0);
    // Creating a table, creating an index and a vacuum stand for statements that change the file
    // under the kept ones. SQLite also refuses a vacuum while another statement is still running
    // on the connection.
    for (const char *change : {"create table aiscratch (id integer)", "create index aiscratch_id on aiscratch(id)",
                               "vacuum"}) {
        QVERIFY(SqlRunner::exec(db, SqlStatement(QString::fromLatin1(change))));
        // Zero shows two things: the statements kept before were dropped, and the change itself
        // was not kept.
        QCOMPARE(PreparedStatements::of(db)->size(), 0);
        // Reading works after the change, and it puts one statement back into the store, so the
        // next change again has something to drop.
        QCOMPARE(nameOf(db, 0), QStringLiteral("Task 0"));
    }
}

// Another program's lock outlasts the wait for it: the kept insert fails
// once, after one wait, and is not prepared anew to wait all over again.
void TestSqlRunner::aWriteThatLeavesARecordWithoutANameIsRefused_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("refused");
    struct Case
    {
        const char *name;
        const char *text;
        QVariantList values;
        bool refused;
    };
    // A null QString, bound as a text variant that is null. It differs from QVariant(), which has
    // no type, and from QString(""), which is empty but not null. The first two are refused as
    // names, the last is accepted.
    const QString none;
    // The refused cases put the null where a name is stored: bound, written out, in a later row,
    // in an update, or in the subject of a context. The upper-case NAME shows that the spelling of
    // the column does not matter. The accepted ones only look similar: the null goes to another
    // column, another table, a comparison or a coalesce, or the words stand inside a quoted text.
    const QList<Case> cases = {
        {"task with a null name", "insert into aiitems (uid, name) values (?, ?)", {"T9", none}, true},
        {"task with no value for its name", "insert into aiitems (uid, name) values (?, ?)", {"T9", QVariant()}, true},
        {"task with NULL written out", "insert into aiitems (uid, name) values (?, NULL)", {"T9"}, true},
        {"project with a null name", "insert into aiprojects (uid, name) values (?, ?)", {"P9", none}, true},
        {"context with a null subject", "insert into aicontexts (uid, subject) values (?, ?)", {"C9", none}, true},
        {"the second of two rows", "insert into aiitems (uid, name) values (?, ?), (?, ?)", {"T8", "Eight", "T9", none},
         true},
        {"rename to null", "update aiitems set name = ? where uid = ?", {none, "T0"}, true},
        {"NULL among other columns", "update aiitems set comment = ?, NAME = null where uid = ?", {"Note", "T0"}, true},
        {"task with an empty name", "insert into aiitems (uid, name) values (?, ?)", {"T9", QString("")}, false},
        {"name the statement works out", "insert into aiitems (uid, name) values (?, coalesce(?, ''))", {"T9", none},
         false},
        {"a quoted text that reads like columns",
         "insert into aiitems (uid, comment, name) values (?, 'name, NULL', ?)", {"T9", "Nine"}, false},
        {"other columns set to null", "update aiitems set comment = ? where uid = ?", {none, "T0"}, false},
        {"a null the name is compared with", "update aiitems set comment = ? where name = ?", {"Note", none}, false},
        {"a name of another table", "insert into aikanbanstreams (uid, name) values (?, ?)", {"K9", none}, false},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", backend, c.name) << QString::fromLatin1(backend) << QString::fromLatin1(c.text)
                                                    << c.values << c.refused;
    }
}

// A task or project without a name, or a context without a subject, could
// not be shown, found or told apart: no writer may store one.
void TestSqlRunner::aWriteThatLeavesARecordWithoutANameIsRefused()
{
    QFETCH(QString, backend);
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    QFETCH(bool, refused);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 1));
    // Adds up the three tables the refused cases write to, so one number shows a row that slipped
    // into any of them.
    const auto rows = [db] {
        return SqlRunner::value(db, SqlStatement(QStringLiteral("select (select count(*) from aiitems) + (select "
                                                                "count(*) from aiprojects) + (select count(*) from "
                                                                "aicontexts)")))
            .toInt();
    };
    const int before = rows();

    QCOMPARE(SqlRunner::exec(db, SqlStatement(text, values)), !refused);
    // For an accepted write, success is all that is checked. The update that compares the name
    // with a null even changes no row, since such a comparison is never true, and it still counts
    // as done.
    if (!refused)
        return;
    // exec also returns false for a mistake in the SQL. The text makes sure that the write was
    // turned down for its missing name.
    QVERIFY2(SqlRunner::lastFailure(db).text().contains(QStringLiteral("needs a name")),
             qPrintable(SqlRunner::lastFailure(db).text()));
    // A refused statement stores nothing at all: in the case with two rows, T8 must stay out
    // together with T9, although its own name is fine.
    QCOMPARE(rows(), before);
    // The count cannot show a rename, so the name of T0 is read to see that the refused updates
    // left it alone.
    QCOMPARE(nameOf(db, 0), QStringLiteral("Task 0"));
}

void TestSqlRunner::aWriteStoresNamesCleanAndNoneTooLong_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("stored");
    // Each case brings its own query for reading the result back, because the cases write to
    // different tables and columns.
    struct Case
    {
        const char *name;
        const char *text;
        QVariantList values;
        QString read;
        QString stored; // null: refused, nothing changed
    };
    // The longest name allowed. One more letter is refused, but one more escape character is not:
    // cleaning drops it before the length is measured, and exactly this text is stored.
    const QString bound(ItemName::MaxLength, QLatin1Char('x'));
    const QString taskName = QStringLiteral("select name from aiitems where uid = 'T9'");
    // Tabs and the line and paragraph separators between words become a space, as in
    // "Pay\trent\n", which is stored as "Pay rent" without its final break. Invisible and control
    // characters such as U+202E, U+200B and U+0085 vanish, so "Of", U+0085, "fice" becomes
    // "Office". The renamed task also sets a comment with a tab, which must keep it: only names
    // are cleaned.
    const QList<Case> cases = {
        {"new task", "insert into aiitems (uid, name) values (?, ?)", {"T9", QString("Pay\trent\n")},
         taskName, QStringLiteral("Pay rent")},
        {"the second of two rows", "insert into aiitems (uid, name) values (?, ?), (?, ?)",
         {"T8", "Eight", "T9", QStringLiteral("Nine") + QChar(0x202e)}, taskName, QStringLiteral("Nine")},
        {"renamed task", "update aiitems set comment = ?, name = ? where uid = ?",
         {QString("a\tnote"), QStringLiteral("Re") + QChar(0x200b) + QStringLiteral("named"), "T0"},
         QStringLiteral("select name || '|' || comment from aiitems where uid = 'T0'"), QStringLiteral("Renamed|a\tnote")},
        {"new project", "insert into aiprojects (uid, name) values (?, ?)",
         {"P9", QString(QChar(0xfeff)) + QStringLiteral("Plan") + QChar(0)},
         QStringLiteral("select name from aiprojects where uid = 'P9'"), QStringLiteral("Plan")},
        {"renamed context", "update aicontexts set subject = ? where uid = ?",
         {QStringLiteral("Of") + QChar(0x85) + QStringLiteral("fice"), "C0"},
         QStringLiteral("select subject from aicontexts where uid = 'C0'"), QStringLiteral("Office")},
        {"a name at the bound", "insert into aiitems (uid, name) values (?, ?)", {"T9", bound + QChar(0x1b)},
         taskName, bound},
        {"a name beyond the bound", "insert into aiitems (uid, name) values (?, ?)", {"T9", bound + QLatin1Char('y')},
         taskName, QString()},
        {"a rename beyond the bound", "update aiitems set name = ? where uid = ?", {bound + QLatin1Char('y'), "T0"},
         taskName, QString()},
        // Characters, not UTF-16 units: a rocket counts one, as the server counts it.
        {"an astral name at the bound", "insert into aiitems (uid, name) values (?, ?)",
         {"T9", rockets(ItemName::MaxLength)}, taskName, rockets(ItemName::MaxLength)},
        {"an astral name beyond the bound", "insert into aiitems (uid, name) values (?, ?)",
         {"T9", rockets(ItemName::MaxLength + 1)}, taskName, QString()},
        {"line and paragraph separators", "update aiitems set name = ? where uid = ?",
         {QStringLiteral("Pay") + QChar(0x2028) + QStringLiteral("the") + QChar(0x2029) + QStringLiteral("rent"), "T0"},
         QStringLiteral("select name from aiitems where uid = 'T0'"), QStringLiteral("Pay the rent")},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const Case &c : cases)
            QTest::addRow("%s, %s", backend, c.name) << QString::fromLatin1(backend) << QString::fromLatin1(c.text)
                                                    << c.values << c.read << c.stored;
    }
}

// However a writer got a name, it is stored as ItemName cleans it, and no
// name longer than a name may be is stored at all.
void TestSqlRunner::aWriteStoresNamesCleanAndNoneTooLong()
{
    QFETCH(QString, backend);
    QFETCH(QString, text);
    QFETCH(QVariantList, values);
    QFETCH(QString, read);
    QFETCH(QString, stored);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 1));
    // The context that one of the cases renames. insertTasks stores tasks only, and an update
    // without a matching row would succeed and change nothing.
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aicontexts (uid, subject) values ('C0', 'Home')"))));

    // Asks for null and not for empty, since a null text is how the data marks a case as refused.
    const bool refused = stored.isNull();
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL REFUSED, it stores a name longer")));
    // The result alone does not show whether the name was cleaned, so an accepted write is read
    // back at the end of the test.
    QCOMPARE(SqlRunner::exec(db, SqlStatement(text, values)), !refused);
    if (refused) {
        QVERIFY2(SqlRunner::lastFailure(db).text().contains(QStringLiteral("too long")),
                 qPrintable(SqlRunner::lastFailure(db).text()));
        // No row with the refused uid is there, so the read gives no text.
        QCOMPARE(SqlRunner::value(db, SqlStatement(read)).toString(), QString());
        // Covers the refused rename, which would have changed this very task.
        QCOMPARE(nameOf(db, 0), QStringLiteral("Task 0"));
        return;
    }
    QCOMPARE(SqlRunner::value(db, SqlStatement(read)).toString(), stored);
}

void TestSqlRunner::aKeptWriteRefusedForAWhileIsNotRunTwice()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    // Leaves the insert prepared. The write below has the same text and so runs as a kept
    // statement, the case in which the runner could be tempted to prepare anew.
    QVERIFY(insertTasks(db, 1));
    // Held until let go: a second wait for it would fail as well, after as long again.
    LockHolder otherProgram(db.databaseName(), QStringLiteral("begin immediate"), SqlDialect::BusyTimeoutMs * 3);
    // "begin immediate" takes SQLite's write lock, so another connection can no longer write to
    // the file until it is let go.
    otherProgram.hold();

    const StatementCounter counter;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^SQL FAILED: insert into aiitems")));
    QElapsedTimer waited;
    waited.start();
    // Waits for the lock as long as the connection's busy timeout allows and then fails.
    QVERIFY(!SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                              {QStringLiteral("T1"), QStringLiteral("Task 1")})));
    // No prepare at all: a lock that did not go in time is no sign of a stale statement, unlike
    // the failure after a connection was closed and opened again.
    QCOMPARE(counter.prepares(), 0);
    // One wait takes about BusyTimeoutMs and a second would bring the total to twice that. The
    // lock is set to last three times as long, so it cannot end by itself and hide a second wait.
    QVERIFY2(waited.elapsed() < 2 * SqlDialect::BusyTimeoutMs, qPrintable(QString::number(waited.elapsed())));
    otherProgram.letGo();
}

void TestSqlRunner::aConnectionOfAnotherThreadKeepsNothingHere()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // Only the path is passed on to the worker. Qt allows a connection to be used only in the
    // thread that created it, so the worker has to open the file for itself.
    const QString path = TestDatabase::master().databaseName();
    QVERIFY(insertTasks(TestDatabase::master(), 5));

    // A worker opens, uses and closes a connection of its own.
    int keptThere = -1;
    QString readThere;
    // The lambda writes to the locals of this function by reference. They are read only after
    // wait() has returned, so no lock is needed.
    QThread *worker = QThread::create([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("WORKER"));
            db.setDatabaseName(path);
            if (db.open()) {
                for (int i = 0; i < 5; ++i)
                    readThere += nameOf(db, i);
                // Has to be read before the close. It stays -1 if the connection could not be
                // opened, which the check below tells apart from an empty store.
                keptThere = PreparedStatements::of(db)->size();
            }
            db.close();
        }
        // Comes after the inner block, where the last QSqlDatabase copy goes out of scope. Qt
        // warns when a connection is removed while a copy of it still exists.
        QSqlDatabase::removeDatabase(QStringLiteral("WORKER"));
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(readThere, QStringLiteral("Task 0Task 1Task 2Task 3Task 4"));
    // The five reads share the text of SelectName, so the worker kept a single statement.
    QCOMPARE(keptThere, 1);

    // The GUI thread's connection to the same file keeps its own.
    QCOMPARE(nameOf(TestDatabase::master(), 0), QStringLiteral("Task 0"));
    QVERIFY(PreparedStatements::of(TestDatabase::master())->size() >= 1);
}

// The rows the application's thread reads count however they are read: read
// whole, handed on one by one, or until the reader has enough; a statement
// whose rows nobody reads counts none, and a worker's reads count nothing.
void TestSqlRunner::rowsReadOnTheApplicationsThreadAreCounted()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 30));
    const SqlStatement all(QStringLiteral("select uid from aiitems order by id"));
    // The total goes on growing for as long as the program runs, so only the difference from a
    // value noted just before a read says something about that read.
    const auto rowsSince = [](quint64 before) { return int(SqlRunner::totals().applicationThreadRows - before); };

    quint64 before = SqlRunner::totals().applicationThreadRows;
    SqlRows rows;
    QVERIFY(SqlRunner::exec(db, all, &rows));
    QCOMPARE(rowsSince(before), 30);
    before = SqlRunner::totals().applicationThreadRows;
    // The same select without an SqlRows to fill: it runs, but its rows go to nobody and add
    // nothing.
    QVERIFY(SqlRunner::exec(db, all));
    QCOMPARE(rowsSince(before), 0);
    before = SqlRunner::totals().applicationThreadRows;
    QVERIFY(SqlRunner::readEach(db, all, [](SqlTextRow &) {}));
    QCOMPARE(rowsSince(before), 30);
    before = SqlRunner::totals().applicationThreadRows;
    int handed = 0;
    QVERIFY(SqlRunner::readEach(db, all, [&handed](SqlTextRow &row) {
        if (++handed == 4)
            row.stopReading();
    }));
    // The fourth row, in which the reader stops, was handed on and counts; the 26 after it do not.
    QCOMPARE(rowsSince(before), 4);

    // The worker opens the database by its file name, which only SQLite has.
    if (backend != QLatin1String(TestDatabase::SQLite))
        return;
    const QString path = db.databaseName();
    int readThere = -1;
    before = SqlRunner::totals().applicationThreadRows;
    QThread *worker = QThread::create([&] {
        {
            QSqlDatabase there = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("WORKER"));
            there.setDatabaseName(path);
            SqlRows rowsThere;
            // Stays -1 when opening or reading fails. The check for 30 rows below proves that the
            // worker did read, since otherwise an unchanged total would mean nothing.
            if (there.open() && SqlRunner::exec(there, all, &rowsThere))
                readThere = rowsThere.size();
            there.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("WORKER"));
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QCOMPARE(readThere, 30);
    // The 30 rows read by the worker must not show in the total of the application's thread.
    QCOMPARE(rowsSince(before), 0);
}

void TestSqlRunner::theDriversLostRowsWarningFailsATest()
{
    // The warning comes from Qt's PostgreSQL driver, so no other backend can bring it about.
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::PostgreSQL)));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 5));

    // Walking a query's rows straight from the driver while another runs:
    // the driver drops the rest and warns, and the warning fails a test.
    WiringFaults::expect(QStringLiteral("QPSQLDriver::getResult: Query results lost"));
    QSqlQuery walked(db);
    // Forward-only makes the driver fetch the rows from the connection as they are asked for.
    // Otherwise it would hold the whole result in memory, and a second query could not make it
    // lose any.
    walked.setForwardOnly(true);
    QVERIFY(walked.exec(QStringLiteral("select uid from aiitems order by id")));
    // Takes the first of the five rows and leaves four waiting on the connection.
    QVERIFY(walked.next());
    QSqlQuery other(db);
    // Uses the same connection, so the driver has to throw away the four waiting rows before it
    // can run this.
    QVERIFY(other.exec(QStringLiteral("select 1")));
    int rest = 0;
    while (walked.next())
        ++rest;
    // Without an error from next() the walk simply ends, with none of the four rows. This is the
    // loss that SqlRunner's whole reads are compared against in the tests above.
    QCOMPARE(rest, 0);
    // Nothing is pending any more, so the expected warning did arrive.
    QCOMPARE(WiringFaults::pendingExpectations(), 0);
}

QUORVANE_TEST_MAIN(TestSqlRunner)
#include "tst_sqlrunner.moc"
