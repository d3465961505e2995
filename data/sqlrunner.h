#pragma once

#include "sqlrows.h"
#include "sqlstatement.h"
#include "sqltextrow.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

class QSqlQuery;
class WriteKeeper;

// The one place that runs statements: it prepares, binds and runs them, and
// reads their rows whole before it returns, so that no statement ever runs
// while another's rows are still being read on the connection. Statements
// stay prepared on their connection (see PreparedStatements): run again, a
// statement is one round trip. Failures go to the data log with the
// driver's error text, never the bound values. A connection is used on the
// thread that opened it; what is kept per connection is kept per thread. A
// write that the database refuses for a passing reason is kept by the
// connection's WriteKeeper, when it has one, and counts as done. A write
// stores names as they are cleaned, and one that would leave a record
// without a name, or with one too long, is refused (see NameCheck).
class SqlRunner
{
public:
    static bool exec(QSqlDatabase db, const SqlStatement &statement, SqlRows *result = nullptr);
    // Runs a read and hands each row to eachRow as it comes, its values as
    // texts (see SqlTextRow), none kept: for long reads that keep the rows
    // in a shape of their own. eachRow must run no statement on the
    // connection; it may end the read early (SqlTextRow::stopReading). An
    // SQLite connection's rows are read past the driver's value objects (see
    // SQLiteTextReader).
    using RowReader = std::function<void(SqlTextRow &row)>;
    static bool readEach(QSqlDatabase db, const SqlStatement &statement, const RowReader &eachRow);
    // First column of the first row; an invalid QVariant when there is none.
    static QVariant value(QSqlDatabase db, const SqlStatement &statement);
    static QStringList column(QSqlDatabase db, const SqlStatement &statement);
    // Rows changed by the write; -1 when it failed or the count is unknown.
    // A kept write counts as the one row it is meant to change.
    static int execCountingRows(QSqlDatabase db, const SqlStatement &statement);

    // Grows with every write and commit run here, on any connection and
    // thread: a reader on another connection compares it before and after to
    // know whether what it read may be out of date.
    static quint64 writeGeneration();

    // The error of the last statement that failed on the connection; none
    // after clearLastFailure().
    static QSqlError lastFailure(const QSqlDatabase &db);
    static void clearLastFailure(const QSqlDatabase &db);
    // Call before a connection is closed and opened again: the new session
    // knows none of the statements prepared on the old one.
    static void forgetPreparedStatements(const QSqlDatabase &db);

    // Statements run and statements prepared so far, on every connection,
    // and the CPU time the statements took on the application's thread (the
    // one that draws the windows and takes the input), how many ran there and
    // how many rows they read.
    struct Totals
    {
        quint64 statements = 0;
        quint64 prepares = 0;
        quint64 applicationThreadNs = 0;
        quint64 applicationThreadStatements = 0;
        quint64 applicationThreadRows = 0;
    };
    static Totals totals();

private:
    friend class ScopedTransaction;
    friend class WriteKeeper;
    enum class Outcome { Failed, Ran, Kept };
    static Outcome run(QSqlDatabase db, const SqlStatement &given, SqlRows *result,
                       const RowReader *eachRow = nullptr);
    static bool readTexts(QSqlDatabase db, const SqlStatement &statement, const RowReader &eachRow,
                          QSqlError *error);
    static void noteFailure(const QSqlDatabase &db, const QSqlError &error);
    // Writes stored past the runner (kept writes, once stored) count as well.
    static void noteWritesStored();
};

// Raised by a long write while it lets the event loop run (to show progress):
// whatever that loop runs (a sync reply, a timer) would otherwise write into
// the long write's open transaction and share its fate, a cancel included.
// While it is raised such writes are refused; their owners retry later, as
// after any failed write. Reads go on.
class ForeignWriteBarrier
{
public:
    explicit ForeignWriteBarrier(QSqlDatabase db);
    ~ForeignWriteBarrier();
    ForeignWriteBarrier(const ForeignWriteBarrier &) = delete;
    ForeignWriteBarrier &operator=(const ForeignWriteBarrier &) = delete;

    static bool isRaised(const QSqlDatabase &db);

private:
    QString m_connection;
};

// One transaction per connection: the outermost scope begins and commits,
// nested scopes join it. A scope left without commit() rolls the whole
// transaction back.
class ScopedTransaction
{
public:
    explicit ScopedTransaction(QSqlDatabase db);
    ~ScopedTransaction();
    ScopedTransaction(const ScopedTransaction &) = delete;
    ScopedTransaction &operator=(const ScopedTransaction &) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    void rollback();

private:
    // The outermost scope ends without storing: the database and the keeper forget it.
    void abandon();

    QSqlDatabase m_db;
    // The keeper of the connection when the outermost scope began.
    QPointer<WriteKeeper> m_keeper;
    bool m_active = false;
    bool m_outermost = false;
    // The database's own transaction was begun (a kept one has none).
    bool m_begun = false;
    bool m_done = false;
};
