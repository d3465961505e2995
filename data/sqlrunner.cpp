#include "sqlrunner.h"

#include "logging.h"
#include "sqldialect.h"
#include "writekeeper.h"

#include <QAtomicInteger>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// A connection is used by the thread that opened it only, so the state kept
// per connection lives with its thread.
QHash<QString, int> &raisedBarriers()
{
    thread_local QHash<QString, int> barriers;
    return barriers;
}

// Writes and commits so far, on every connection of the process.
QAtomicInteger<quint64> writesSoFar;

bool isReadOnlyStatement(const QString &text)
{
    // Only the first word is read: a statement can carry a long list of values.
    const QStringRef trimmed = QStringRef(&text).trimmed();
    const QStringRef verb = trimmed.left(trimmed.indexOf(QLatin1Char(' ')));
    return verb.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0
           || verb.compare(QLatin1String("pragma"), Qt::CaseInsensitive) == 0
           || verb.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0;
}

// Per connection with a PreparedWrites scope: its open scopes and the writes
// prepared so far, by statement text.
struct PreparedWritesOfConnection
{
    int scopes = 0;
    QHash<QString, QSqlQuery> queries;
};

QHash<QString, PreparedWritesOfConnection> &preparedWrites()
{
    thread_local QHash<QString, PreparedWritesOfConnection> writes;
    return writes;
}

QHash<QString, QSqlError> &lastFailures()
{
    thread_local QHash<QString, QSqlError> failures;
    return failures;
}

// The query to run the statement on: a write already prepared in an open
// scope, or a new one, prepared here (and kept when a scope is open).
bool preparedQuery(QSqlDatabase db, const QString &text, QSqlQuery *query)
{
    auto scope = isReadOnlyStatement(text) ? preparedWrites().end() : preparedWrites().find(db.connectionName());
    if (scope != preparedWrites().end()) {
        auto kept = scope->queries.constFind(text);
        if (kept != scope->queries.constEnd()) {
            *query = *kept;
            return true;
        }
    }
    if (!query->prepare(text))
        return false;
    if (scope != preparedWrites().end())
        scope->queries.insert(text, *query);
    return true;
}
} // namespace

PreparedWrites::PreparedWrites(QSqlDatabase db)
    : m_connection(db.connectionName())
{
    ++preparedWrites()[m_connection].scopes;
}

PreparedWrites::~PreparedWrites()
{
    auto scope = preparedWrites().find(m_connection);
    if (scope != preparedWrites().end() && --scope->scopes <= 0)
        preparedWrites().erase(scope);
}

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

SqlRunner::Outcome SqlRunner::run(QSqlDatabase db, const SqlStatement &statement, SqlRows *result)
{
    const bool write = !isReadOnlyStatement(statement.text);
    if (ForeignWriteBarrier::isRaised(db) && write) {
        qCWarning(lcData) << "Write refused while a long write is open; it is retried later";
        if (result)
            *result = SqlRows::failed(QSqlError(QStringLiteral("Write refused while a long write is open"),
                                                QString(), QSqlError::TransactionError));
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
    QSqlQuery query(db);
    // Rows are read once, in order: the driver keeps no copy of them.
    query.setForwardOnly(true);
    bool ok = false;
    if (statement.values.isEmpty()) {
        // Statements without values run directly: PostgreSQL cannot prepare DDL.
        ok = query.exec(statement.text);
    } else if (preparedQuery(db, statement.text, &query)) {
        for (int i = 0; i < statement.values.size(); ++i)
            query.bindValue(i, statement.values.at(i));
        ok = query.exec();
    }
    if (ok) {
        qCDebug(lcData).noquote() << "SQL:" << statement.text;
        if (write)
            ++writesSoFar;
        if (result)
            *result = SqlRows::readAll(query);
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

void SqlRunner::forgetPreparedStatements(const QSqlDatabase &db)
{
    auto scope = preparedWrites().find(db.connectionName());
    if (scope != preparedWrites().end())
        scope->queries.clear();
}

void SqlRunner::noteWritesStored()
{
    ++writesSoFar;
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
        return 1;
    case Outcome::Ran:
        break;
    }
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
            m_db.rollback();
        m_keeper->transactionKept();
        return true;
    }
    if (!m_db.commit()) {
        const QSqlError error = m_db.lastError();
        qCWarning(lcData) << "COMMIT failed:" << error.text();
        SqlRunner::noteFailure(m_db, error);
        m_db.rollback();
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
        m_db.rollback();
    if (m_keeper)
        m_keeper->transactionDropped();
}
