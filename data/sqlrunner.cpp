#include "sqlrunner.h"

#include "logging.h"
#include "namecheck.h"
#include "preparedstatements.h"
#include "sqldialect.h"
#include "sqlitetextreader.h"
#include "threadclock.h"
#include "writekeeper.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {
// A connection is used by the thread that opened it only, so the state kept
// per connection lives with its thread.
QHash<QString, int> &raisedBarriers()
{
    thread_local QHash<QString, int> barriers;
    return barriers;
}

// Statements run and prepared so far, on every connection and thread.
std::atomic<quint64> s_statementsRun{0};
std::atomic<quint64> s_statementsPrepared{0};
std::atomic<quint64> s_applicationThreadNs{0};
std::atomic<quint64> s_applicationThreadStatements{0};
std::atomic<quint64> s_applicationThreadRows{0};
// Writes and commits so far, on every connection of the process.
QAtomicInteger<quint64> writesSoFar;

// The application thread's own CPU time from construction to destruction,
// added to its total (and the statement and the rows it read to their
// counts) when made on that thread. CPU time, not the clock's: the
// figure says how much work the statements gave that thread, whatever else
// the machine is doing.
class ApplicationThreadTime
{
public:
    ApplicationThreadTime()
    {
        const QCoreApplication *application = QCoreApplication::instance();
        m_counting = application && QThread::currentThread() == application->thread();
        if (m_counting)
            m_startNs = ThreadClock::nowNs();
    }
    ~ApplicationThreadTime()
    {
        if (!m_counting)
            return;
        s_applicationThreadNs += quint64(ThreadClock::nowNs() - m_startNs);
        ++s_applicationThreadStatements;
        s_applicationThreadRows += m_rows;
    }

    bool isCounting() const { return m_counting; }
    void addRows(int rows) { m_rows += quint64(rows); }

private:
    bool m_counting = false;
    qint64 m_startNs = 0;
    quint64 m_rows = 0;
};

bool isReadOnlyStatement(const QString &text)
{
    const QStringRef verb = SqlDialect::verbOf(text);
    return verb.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0
           || verb.compare(QLatin1String("pragma"), Qt::CaseInsensitive) == 0
           || verb.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0;
}

bool bindAndExecute(QSqlQuery &query, const SqlStatement &statement)
{
    for (int i = 0; i < statement.values.size(); ++i)
        query.bindValue(i, statement.values.at(i));
    return query.exec();
}

QHash<QString, QSqlError> &lastFailures()
{
    thread_local QHash<QString, QSqlError> failures;
    return failures;
}

// A new query of the connection, prepared for the text.
bool prepareNew(QSqlDatabase db, const QString &text, QSqlQuery *query)
{
    *query = QSqlQuery(db);
    // Rows are read once, in order: the driver keeps no copy of them.
    query->setForwardOnly(true);
    ++s_statementsPrepared;
    return query->prepare(text);
}

// Runs the statement on the connection's kept query of its text, prepared
// here the first time. Statements that cannot be prepared (schema changes)
// run directly, and the kept ones are set aside first: a kept statement
// whose table changed could return other columns than it was prepared for,
// which the SQLite driver does not expect of a prepared statement.
bool execute(QSqlDatabase db, const SqlStatement &statement, QSqlQuery *query)
{
    if (!SqlDialect::isPreparable(statement.text)) {
        PreparedStatements::forget(db);
        *query = QSqlQuery(db);
        query->setForwardOnly(true);
        if (statement.values.isEmpty())
            return query->exec(statement.text);
        return prepareNew(db, statement.text, query) && bindAndExecute(*query, statement);
    }
    PreparedStatements *kept = PreparedStatements::of(db);
    if (kept && kept->find(statement.text, query)) {
        if (bindAndExecute(*query, statement))
            return true;
        // Prepared on an earlier session, perhaps: prepared anew it runs
        // once more, and a statement that fails for its own sake fails again.
        // A refusal that passes by itself (a full disk, another program's
        // lock already waited for, a lost server) is not run into twice.
        kept->retire(statement.text);
        if (SqlDialect::isPassing(SqlDialect::troubleOf(SqlDialect::of(db), query->lastError())))
            return false;
    }
    if (!prepareNew(db, statement.text, query) || !bindAndExecute(*query, statement))
        return false;
    if (kept)
        kept->keep(statement.text, *query);
    return true;
}
} // namespace

ForeignWriteBarrier::ForeignWriteBarrier(QSqlDatabase db)
    : m_connection(db.connectionName())
{
    ++raisedBarriers()[m_connection];
}

ForeignWriteBarrier::~ForeignWriteBarrier()
{
    int &count = raisedBarriers()[m_connection];
    if (--count <= 0)
        raisedBarriers().remove(m_connection);
}

bool ForeignWriteBarrier::isRaised(const QSqlDatabase &db)
{
    return raisedBarriers().contains(db.connectionName());
}

bool SqlRunner::exec(QSqlDatabase db, const SqlStatement &statement, SqlRows *result)
{
    return run(db, statement, result) != Outcome::Failed;
}

bool SqlRunner::readEach(QSqlDatabase db, const SqlStatement &statement, const RowReader &eachRow)
{
    return run(db, statement, nullptr, &eachRow) != Outcome::Failed;
}

SqlRunner::Outcome SqlRunner::run(QSqlDatabase db, const SqlStatement &given, SqlRows *result,
                                  const RowReader *eachRow)
{
    ApplicationThreadTime time;
    const bool write = !isReadOnlyStatement(given.text);
    // A write runs with the names it binds cleaned; a read as it is given.
    SqlStatement cleaned;
    NameCheck::Verdict names = NameCheck::Verdict::Writable;
    if (write) {
        cleaned = given;
        names = NameCheck::cleanNames(cleaned);
    }
    const SqlStatement &statement = write ? cleaned : given;
    if (ForeignWriteBarrier::isRaised(db) && write) {
        qCWarning(lcData) << "Write refused while a long write is open; it is retried later";
        if (result)
            *result = SqlRows::failed(QSqlError(QStringLiteral("Write refused while a long write is open"),
                                                QString(), QSqlError::TransactionError));
        return Outcome::Failed;
    }
    if (names != NameCheck::Verdict::Writable) {
        const bool null = names == NameCheck::Verdict::NullName;
        qCWarning(lcData).noquote() << (null ? "SQL REFUSED, it stores a record without a name:"
                                             : "SQL REFUSED, it stores a name longer than a name may be:")
                                    << statement.text;
        const QSqlError refusal(null ? QStringLiteral("A task, project or context needs a name")
                                     : QStringLiteral("A name of a task, project or context is too long"),
                                QString(), QSqlError::StatementError);
        noteFailure(db, refusal);
        if (result)
            *result = SqlRows::failed(refusal);
        return Outcome::Failed;
    }
    WriteKeeper *keeper = WriteKeeper::of(db);
    if (keeper && write) {
        switch (keeper->turnOfWrite(statement)) {
        case WriteKeeper::Turn::Kept:
            qCDebug(lcData).noquote() << "SQL KEPT:" << statement.text;
            if (result)
                *result = SqlRows();
            return Outcome::Kept;
        case WriteKeeper::Turn::Refused:
            qCWarning(lcData).noquote() << "SQL REFUSED while earlier writes wait:" << statement.text;
            if (result)
                *result = SqlRows::failed(QSqlError(QStringLiteral("Refused while earlier writes wait"), QString(),
                                                    QSqlError::TransactionError));
            return Outcome::Failed;
        case WriteKeeper::Turn::Run:
            break;
        }
    }
    ++s_statementsRun;
    if (eachRow) {
        QSqlError error;
        const RowReader countingRows = [&time, eachRow](SqlTextRow &row) {
            time.addRows(1);
            (*eachRow)(row);
        };
        if (readTexts(db, statement, time.isCounting() ? countingRows : *eachRow, &error))
            return Outcome::Ran;
        qCWarning(lcData).noquote() << "SQL FAILED:" << statement.text << ">>" << error.text();
        noteFailure(db, error);
        if (keeper)
            keeper->afterFailedRead(error);
        return Outcome::Failed;
    }
    QSqlQuery query;
    const bool ok = execute(db, statement, &query);
    if (ok) {
        qCDebug(lcData).noquote() << "SQL:" << statement.text;
        if (write)
            ++writesSoFar;
        if (result) {
            *result = SqlRows::readAll(query);
            time.addRows(result->size());
        }
        // A kept statement rests between its runs: no rows pending, no lock held.
        query.finish();
        if (keeper && write)
            keeper->afterWrite(statement, QSqlError());
        return Outcome::Ran;
    }
    const QSqlError error = query.lastError();
    qCWarning(lcData).noquote() << "SQL FAILED:" << statement.text << ">>" << error.text();
    query.finish();
    noteFailure(db, error);
    if (keeper && write && keeper->afterWrite(statement, error)) {
        if (result)
            *result = SqlRows();
        return Outcome::Kept;
    }
    if (keeper && !write)
        keeper->afterFailedRead(error);
    if (result)
        *result = SqlRows::failed(error);
    return Outcome::Failed;
}

bool SqlRunner::readTexts(QSqlDatabase db, const SqlStatement &statement, const RowReader &eachRow, QSqlError *error)
{
    if (SQLiteTextReader::canRead(db, statement)) {
        ++s_statementsPrepared;
        const bool ok = SQLiteTextReader::read(db, statement, eachRow, error);
        if (ok)
            qCDebug(lcData).noquote() << "SQL:" << statement.text;
        return ok;
    }
    QSqlQuery query;
    if (!execute(db, statement, &query)) {
        *error = query.lastError();
        query.finish();
        return false;
    }
    qCDebug(lcData).noquote() << "SQL:" << statement.text;
    SqlTextRow row;
    const int columns = query.record().count();
    // Each row's texts go into the same block.
    row.m_texts.resize(columns);
    while (!row.m_stopped && query.next()) {
        for (int column = 0; column < columns; ++column)
            row.m_texts[column] = SqlTextRow::textOf(query.value(column));
        eachRow(row);
    }
    // A kept statement rests between its runs: no rows pending, no lock held.
    query.finish();
    return true;
}

void SqlRunner::noteFailure(const QSqlDatabase &db, const QSqlError &error)
{
    lastFailures().insert(db.connectionName(), error);
}

QSqlError SqlRunner::lastFailure(const QSqlDatabase &db)
{
    return lastFailures().value(db.connectionName());
}

void SqlRunner::clearLastFailure(const QSqlDatabase &db)
{
    lastFailures().remove(db.connectionName());
}

void SqlRunner::noteWritesStored()
{
    ++writesSoFar;
}

void SqlRunner::forgetPreparedStatements(const QSqlDatabase &db)
{
    PreparedStatements::forget(db);
}

SqlRunner::Totals SqlRunner::totals()
{
    return {s_statementsRun.load(), s_statementsPrepared.load(), s_applicationThreadNs.load(),
            s_applicationThreadStatements.load(), s_applicationThreadRows.load()};
}

QVariant SqlRunner::value(QSqlDatabase db, const SqlStatement &statement)
{
    SqlRows rows;
    if (exec(db, statement, &rows) && rows.next())
        return rows.value(0);
    return QVariant();
}

QStringList SqlRunner::column(QSqlDatabase db, const SqlStatement &statement)
{
    QStringList values;
    SqlRows rows;
    if (exec(db, statement, &rows)) {
        while (rows.next())
            values << rows.value(0).toString();
    }
    return values;
}

quint64 SqlRunner::writeGeneration()
{
    return writesSoFar.loadAcquire();
}

int SqlRunner::execCountingRows(QSqlDatabase db, const SqlStatement &statement)
{
    SqlRows rows;
    switch (run(db, statement, &rows)) {
    case Outcome::Failed:
        return -1;
    case Outcome::Kept:
        // Kept for later, it counts as changing the rows it is meant to.
        return std::max(1, statement.rowsOverReadValues);
    case Outcome::Ran:
        break;
    }
    // A write that returns its rows ("returning id") counts them: PostgreSQL's
    // driver reads such a result row by row and reports no count.
    if (!rows.columnNames().isEmpty())
        return rows.size();
    return rows.numRowsAffected();
}

namespace {
// Open transactions per connection name, kept by the connection's thread.
QHash<QString, int> &transactionDepth()
{
    thread_local QHash<QString, int> depth;
    return depth;
}
QHash<QString, bool> &transactionFailed()
{
    thread_local QHash<QString, bool> failed;
    return failed;
}
} // namespace

ScopedTransaction::ScopedTransaction(QSqlDatabase db)
    : m_db(db)
{
    const QString name = m_db.connectionName();
    if (ForeignWriteBarrier::isRaised(m_db)) {
        qCWarning(lcData) << "Transaction refused while a long write is open; it is retried later";
        return;
    }
    int &depth = transactionDepth()[name];
    if (depth == 0) {
        m_keeper = WriteKeeper::of(m_db);
        const WriteKeeper::Turn turn = m_keeper ? m_keeper->transactionBegins() : WriteKeeper::Turn::Run;
        QSqlError error;
        if (turn == WriteKeeper::Turn::Run)
            m_begun = SqlDialect::beginWriteTransaction(m_db, &error);
        // Kept from its start (earlier writes wait), or kept after the database refused to begin it.
        const bool kept = turn == WriteKeeper::Turn::Kept
                          || (turn == WriteKeeper::Turn::Run && !m_begun && m_keeper
                              && m_keeper->keepsOpenTransaction(error));
        if (!m_begun && !kept) {
            qCWarning(lcData) << "BEGIN failed:" << error.text();
            if (error.type() != QSqlError::NoError)
                SqlRunner::noteFailure(m_db, error);
            transactionDepth().remove(name);
            if (m_keeper)
                m_keeper->transactionDropped();
            return;
        }
        m_outermost = true;
        transactionFailed()[name] = false;
    }
    ++depth;
    m_active = true;
}

ScopedTransaction::~ScopedTransaction()
{
    if (m_active && !m_done)
        rollback();
}

bool ScopedTransaction::commit()
{
    if (!m_active || m_done)
        return false;
    m_done = true;
    const QString name = m_db.connectionName();
    int &depth = transactionDepth()[name];
    --depth;
    if (!m_outermost)
        return !transactionFailed().value(name);
    transactionDepth().remove(name);
    if (transactionFailed().take(name)) {
        abandon();
        return false;
    }
    if (m_keeper && m_keeper->isTransactionKept()) {
        // What ran of it is kept with the rest; the database forgets it.
        if (m_begun)
            SqlDialect::rollbackTransaction(m_db);
        m_keeper->transactionKept();
        return true;
    }
    QSqlError error;
    if (!SqlDialect::commitTransaction(m_db, &error)) {
        qCWarning(lcData) << "COMMIT failed:" << error.text();
        SqlRunner::noteFailure(m_db, error);
        SqlDialect::rollbackTransaction(m_db);
        if (m_keeper && m_keeper->keepsAfterFailedCommit(error))
            return true;
        if (m_keeper)
            m_keeper->transactionDropped();
        return false;
    }
    ++writesSoFar;
    if (m_keeper)
        m_keeper->transactionStored();
    return true;
}

void ScopedTransaction::rollback()
{
    if (!m_active || m_done)
        return;
    m_done = true;
    const QString name = m_db.connectionName();
    transactionFailed()[name] = true;
    int &depth = transactionDepth()[name];
    --depth;
    if (m_outermost) {
        transactionDepth().remove(name);
        transactionFailed().remove(name);
        abandon();
    }
}

void ScopedTransaction::abandon()
{
    if (m_begun)
        SqlDialect::rollbackTransaction(m_db);
    if (m_keeper)
        m_keeper->transactionDropped();
}
