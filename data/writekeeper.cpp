/*
 * Queues writes that the database refused for a passing reason and stores them later in their
 * order. A write is checked by turnOfWrite before it runs and by afterWrite once it has; a
 * transaction starts with transactionBegins, gathers its statements in m_openUnit and ends as
 * stored, kept or dropped. While m_kept holds anything, new writes join its end or are refused, so
 * none overtakes an older one. A timer drives retry, which reconnects if needed and replays the
 * queue from the front, one database transaction per unit.
 */
#include "writekeeper.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlitebusywait.h"
#include "stalewrites.h"
#include "sqlrunner.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {
// While kept writes are stored, another program's lock is waited for only
// briefly: the retries come again, and the window must not freeze meanwhile.
constexpr int StoringBusyTimeoutMs = 250;

// Keepers by connection name, each with the thread that uses its connection.
QHash<QString, WriteKeeper *> &registry()
{
    // One registry per thread, as a Qt database connection is used from the thread that made it: a
    // lookup finds just the keepers created on the same thread.
    thread_local QHash<QString, WriteKeeper *> keepers;
    return keepers;
}

// Runs a statement past the keeper, so that a replay or a probe is not itself kept. error is
// written only on failure and rowsChanged only on success.
bool runDirectly(QSqlDatabase db, const SqlStatement &statement, QSqlError *error, int *rowsChanged = nullptr)
{
    QSqlQuery query(db);
    bool ok = false;
    if (statement.values.isEmpty()) {
        ok = query.exec(statement.text);
    } else if (query.prepare(statement.text)) {
        for (int i = 0; i < statement.values.size(); ++i)
            query.bindValue(i, statement.values.at(i));
        ok = query.exec();
    }
    if (!ok && error)
        *error = query.lastError();
    if (ok && rowsChanged)
        *rowsChanged = query.numRowsAffected();
    return ok;
}
} // namespace

WriteKeeper::WriteKeeper(const QString &connectionName, QObject *parent)
    : QObject(parent)
    , m_connection(connectionName)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &WriteKeeper::retry);
    registry().insert(m_connection, this);
}

WriteKeeper::~WriteKeeper()
{
    if (isKeeping())
        qCWarning(lcData) << "Changes not saved when their keeper ended:" << m_kept.size();
    // A newer keeper of the same connection may have taken the entry over; it must stay
    // registered.
    if (registry().value(m_connection) == this)
        registry().remove(m_connection);
}

WriteKeeper *WriteKeeper::of(const QSqlDatabase &db)
{
    return registry().isEmpty() ? nullptr : registry().value(db.connectionName());
}

// A reload now would read the database without the kept changes, or fail on the lost connection.
bool WriteKeeper::holdsBackReloads(const QSqlDatabase &db)
{
    const WriteKeeper *keeper = of(db);
    return keeper && (keeper->isKeeping() || keeper->isConnectionLost());
}

QStringList WriteKeeper::keptDescriptions() const
{
    QStringList descriptions;
    for (const KeptUnit &unit : m_kept)
        descriptions << describeUnit(unit);
    return descriptions;
}

// The first description given inside a transaction stays, and later ones are ignored. Outside a
// transaction the call does nothing.
void WriteKeeper::describe(const QSqlDatabase &db, const QString &what)
{
    WriteKeeper *keeper = of(db);
    if (keeper && keeper->m_open && keeper->m_openUnit.description.isEmpty())
        keeper->m_openUnit.description = what;
}

WriteKeeper::UnkeptWrites::UnkeptWrites(const QSqlDatabase &db)
    : UnkeptWrites(db.connectionName())
{
}

WriteKeeper::UnkeptWrites::UnkeptWrites(const QString &connectionName)
    : m_keeper(registry().value(connectionName))
{
    // A count and not a flag, so that scopes can nest.
    if (m_keeper)
        ++m_keeper->m_unkeptScopes;
}

WriteKeeper::UnkeptWrites::~UnkeptWrites()
{
    if (m_keeper)
        --m_keeper->m_unkeptScopes;
}

QSqlDatabase WriteKeeper::database() const
{
    // With false, Qt does not open a closed connection on lookup; passingTrouble takes a closed
    // server connection as a sign that the server is gone.
    return QSqlDatabase::database(m_connection, false);
}

WriteKeeper::Turn WriteKeeper::turnOfWrite(const SqlStatement &statement)
{
    // A write that may not be kept cannot join the queue, and running it would overtake the writes
    // waiting there. It is refused until the queue is empty.
    if (inUnkeptScope() || (m_open && m_openUnkept))
        return isKeeping() ? Turn::Refused : Turn::Run;
    if (m_open && m_openKept) {
        m_openUnit.statements << statement;
        return Turn::Kept;
    }
    if (!m_open && (isKeeping() || m_connectionLost)) {
        // The write was not tried, so it has no error of its own: it takes the reason of the lost
        // server or of the last kept unit.
        keep(statement, m_connectionLost ? SqlDialect::Trouble::ServerGone : m_kept.constLast().why);
        return Turn::Kept;
    }
    return Turn::Run;
}

// Returns true when the failed write was kept, and false when the result the caller has stands, be
// it a success or a final error.
bool WriteKeeper::afterWrite(const SqlStatement &statement, const QSqlError &error)
{
    if (inUnkeptScope() || (m_open && m_openUnkept))
        return false;
    if (error.type() == QSqlError::NoError) {
        // Journalled: a refusal later in the transaction keeps it whole.
        if (m_open)
            m_openUnit.statements << statement;
        return false;
    }
    const SqlDialect::Trouble trouble = passingTrouble(error);
    if (trouble == SqlDialect::Trouble::None)
        return false;
    qCWarning(lcData) << "Write kept for later:" << error.text();
    keep(statement, trouble);
    return true;
}

// A read is not kept, but it can be the first to meet a lost server. passingTrouble then sets
// m_connectionLost, and the scheduled retry reconnects even with an empty queue.
void WriteKeeper::afterFailedRead(const QSqlError &error)
{
    if (!m_connectionLost && passingTrouble(error) == SqlDialect::Trouble::ServerGone)
        scheduleRetry();
}

WriteKeeper::Turn WriteKeeper::transactionBegins()
{
    m_open = true;
    // Settled once for the whole transaction, even if the scope that forbids keeping ends before
    // it does.
    m_openUnkept = inUnkeptScope();
    m_openKept = false;
    m_openUnit = KeptUnit();
    if (m_openUnkept)
        return isKeeping() ? Turn::Refused : Turn::Run;
    if (isKeeping() || m_connectionLost) {
        m_openKept = true;
        m_openUnit.why = m_connectionLost ? SqlDialect::Trouble::ServerGone : m_kept.constLast().why;
        return Turn::Kept;
    }
    return Turn::Run;
}

// Marks the open transaction as kept from here on. Statements that already ran are in m_openUnit,
// so the unit can be replayed from its start.
bool WriteKeeper::keepsOpenTransaction(const QSqlError &error)
{
    const SqlDialect::Trouble trouble = m_openUnkept ? SqlDialect::Trouble::None : passingTrouble(error);
    if (trouble == SqlDialect::Trouble::None)
        return false;
    m_openKept = true;
    m_openUnit.why = trouble;
    return true;
}

void WriteKeeper::transactionStored()
{
    transactionDropped();
}

void WriteKeeper::transactionKept()
{
    // Copied first, as transactionDropped empties m_openUnit.
    const KeptUnit unit = m_openUnit;
    transactionDropped();
    startKeeping(unit);
}

bool WriteKeeper::keepsAfterFailedCommit(const QSqlError &error)
{
    if (!keepsOpenTransaction(error))
        return false;
    qCWarning(lcData) << "Transaction kept for later:" << error.text();
    transactionKept();
    return true;
}

void WriteKeeper::transactionDropped()
{
    m_open = false;
    m_openUnkept = false;
    m_openKept = false;
    m_openUnit = KeptUnit();
}

// The changes are not replayed: they serve to describe the unit and to find its record when it
// loses to a newer write.
void WriteKeeper::noteChanges(const QList<RecordChange> &changes)
{
    if (m_open && !m_openUnkept)
        m_openUnit.changes += changes;
}

// The trouble of a refusal when it passes by itself; None otherwise. A
// server that seems gone is asked once more: a live connection that refused
// the statement refused it for a reason of its own.
SqlDialect::Trouble WriteKeeper::passingTrouble(const QSqlError &error)
{
    QSqlDatabase db = database();
    const SqlDialect::Kind kind = SqlDialect::of(db);
    // The server driver closes a connection it found broken; what runs on it
    // then fails without a word.
    const bool closed = kind == SqlDialect::PostgreSQL && !db.isOpen();
    const SqlDialect::Trouble trouble = closed ? SqlDialect::Trouble::ServerGone : SqlDialect::troubleOf(kind, error);
    if (!SqlDialect::isPassing(trouble))
        return SqlDialect::Trouble::None;
    // Just the first sign of a gone server needs the probe below; other passing troubles, and a
    // loss already known, are returned as they are.
    if (trouble != SqlDialect::Trouble::ServerGone || m_connectionLost)
        return trouble;
    QSqlError probeError;
    // The loss is ruled out when the probe succeeds, or when it fails on an open connection with
    // another trouble than ServerGone. None then leaves the caller with the statement's own error.
    if (!closed
        && (runDirectly(db, SqlStatement(QStringLiteral("select 1")), &probeError)
            || (db.isOpen() && SqlDialect::troubleOf(kind, probeError) != SqlDialect::Trouble::ServerGone)))
        return SqlDialect::Trouble::None;
    qCWarning(lcData) << "The connection to the database server is lost:" << error.text();
    m_connectionLost = true;
    return trouble;
}

void WriteKeeper::keep(const SqlStatement &statement, SqlDialect::Trouble why)
{
    // Inside a transaction the refused statement turns the whole transaction into a kept one. It
    // joins the queue later, through transactionKept.
    if (m_open) {
        m_openUnit.statements << statement;
        m_openKept = true;
        m_openUnit.why = why;
        return;
    }
    KeptUnit unit;
    unit.statements << statement;
    unit.why = why;
    startKeeping(unit);
}

void WriteKeeper::startKeeping(const KeptUnit &unit)
{
    if (unit.statements.isEmpty())
        return;
    m_kept << unit;
    // The signal goes out once for a spell of keeping: m_told stays set until the queue has been
    // stored or taken away.
    if (!m_told) {
        m_told = true;
        // Told after the write that is under way has returned, never inside it.
        QTimer::singleShot(0, this, [this] {
            // The queue may have been emptied before this runs, and constFirst needs an entry.
            if (isKeeping())
                emit writesKept(keptDescriptions(), m_kept.constFirst().why);
        });
    }
    scheduleRetry();
}

void WriteKeeper::scheduleRetry()
{
    // A running timer is left alone; restarting it at each kept write would put the retry off for
    // as long as writes keep coming.
    if (!m_retryTimer.isActive())
        m_retryTimer.start(m_retryMs);
}

void WriteKeeper::retry()
{
    storeKeptWrites();
    if (isKeeping() || m_connectionLost) {
        // The wait doubles after each failed round up to LongestRetryMs: 1000 ms would be followed
        // by 2000 and then 4000. A round that clears everything sets it back to FirstRetryMs.
        m_retryMs = std::min(2 * m_retryMs, LongestRetryMs);
        scheduleRetry();
    } else {
        m_retryMs = FirstRetryMs;
    }
}

// Returns whether the queue is empty, which is also the answer when no round could be started.
bool WriteKeeper::storeKeptWrites()
{
    // Inside an open transaction (a dialog's loop during a long write) the
    // kept writes would join it; the next retry comes after it.
    if (m_storing || m_open || (!isKeeping() && !m_connectionLost))
        return !isKeeping();
    // A slot called from inside this round could ask for another one, which would replay a first
    // unit that is still being handled.
    m_storing = true;
    const bool reachable = !m_connectionLost || reconnect();
    QSqlDatabase db = database();
    const bool storing = reachable && isKeeping();
    if (storing)
        SqliteBusyWait::set(db, StoringBusyTimeoutMs);
    while (reachable && isKeeping()) {
        QSqlError error;
        // The unit stays at the front until its outcome is known, so a passing trouble leaves the
        // queue and its order untouched.
        const Replay replay = storeUnit(m_kept.constFirst(), &error);
        if (replay == Replay::Stored) {
            takeFirstUnit();
            ++m_storedSinceTold;
            continue;
        }
        if (replay == Replay::LostToNewerWrite) {
            tellLostToNewerWrite(takeFirstUnit());
            continue;
        }
        // The units behind this one wait as well, since they may build on what it writes.
        if (passingTrouble(error) != SqlDialect::Trouble::None)
            break;
        // The database refuses it for good now: telling is all that is left.
        const QString what = describeUnit(takeFirstUnit());
        qCWarning(lcData) << "A kept write was refused for good:" << error.text();
        QTimer::singleShot(0, this, [this, what, text = error.text()] { emit keptWriteRefused(what, text); });
    }
    // Later statements on this connection get the usual wait for a lock back.
    if (storing)
        SqliteBusyWait::set(db, SqlDialect::BusyTimeoutMs);
    m_storing = false;

    if (!isKeeping() && !m_connectionLost && (m_told || m_reconnected)) {
        // The count runs over several rounds: 2 units stored in one round and 3 in the next are
        // told as 5. Units that were refused or lost to a newer write are not in it.
        const int stored = m_storedSinceTold;
        const bool reconnected = m_reconnected;
        m_told = false;
        m_reconnected = false;
        m_storedSinceTold = 0;
        qCDebug(lcData) << "Kept writes stored:" << stored << "reconnected:" << reconnected;
        QTimer::singleShot(0, this, [this, stored, reconnected] { emit keptWritesStored(stored, reconnected); });
    }
    return !isKeeping();
}

WriteKeeper::KeptUnit WriteKeeper::takeFirstUnit()
{
    const KeptUnit unit = m_kept.takeFirst();
    // Units of the earlier run stand at the front, so the first takes are theirs. With 2 of them,
    // the first take leaves 1 and the second reaches 0 and emits the signal with the full count.
    if (m_ofEarlierRun > 0 && --m_ofEarlierRun == 0)
        emit earlierRunWritesStored(m_earlierRunCount);
    return unit;
}

// Empties the queue into the caller's hands. Each description is worked out now, as the record
// changes it may come from are not handed over.
QList<WriteKeeper::KeptWrite> WriteKeeper::takeKeptWrites()
{
    QList<KeptWrite> writes;
    for (const KeptUnit &unit : qAsConst(m_kept))
        writes << KeptWrite{unit.statements, describeUnit(unit), unit.why};
    m_kept.clear();
    m_ofEarlierRun = 0;
    m_told = false;
    m_storedSinceTold = 0;
    m_retryTimer.stop();
    return writes;
}

void WriteKeeper::keepWritesOfAnEarlierRun(const QList<KeptWrite> &writes)
{
    if (writes.isEmpty())
        return;
    QList<KeptUnit> units;
    for (const KeptWrite &write : writes) {
        KeptUnit unit;
        unit.statements = write.statements;
        unit.description = write.description;
        unit.why = write.why;
        units << unit;
    }
    // Behind those of the earlier run not stored yet, before everything kept since.
    for (int i = 0; i < units.size(); ++i)
        m_kept.insert(m_ofEarlierRun + i, units.at(i));
    m_ofEarlierRun += units.size();
    m_earlierRunCount = m_ofEarlierRun;
    // Unlike startKeeping, this does not emit writesKept; the timer just brings the first attempt.
    scheduleRetry();
}

// A server connection is opened anew on the same registration, so that
// every handle to it stays valid; statements prepared on the old one are
// forgotten, as the new session does not know them.
bool WriteKeeper::reconnect()
{
    QSqlDatabase db = database();
    if (!db.isValid())
        return false;
    SqlRunner::forgetPreparedStatements(db);
    db.close();
    // Opening alone does not count as being back: a statement must also have run on the new
    // session.
    if (!db.open() || !runDirectly(db, SqlStatement(QStringLiteral("select 1")), nullptr)) {
        qCDebug(lcData) << "The database server is not back yet:" << db.lastError().text();
        return false;
    }
    qCInfo(lcData) << "The connection to the database server is back";
    m_connectionLost = false;
    m_reconnected = true;
    return true;
}

// Replays the unit whole or not at all: each way out other than Stored leaves none of its
// statements in the database. error tells why only for Refused.
WriteKeeper::Replay WriteKeeper::storeUnit(const KeptUnit &unit, QSqlError *error)
{
    QSqlDatabase db = database();
    if (!SqlDialect::beginWriteTransaction(db, error))
        return Replay::Refused;
    for (const SqlStatement &statement : unit.statements) {
        // A statement with a rowsOverReadValues of 1 that changes 0 rows loses the whole unit,
        // even if the statements before it succeeded.
        int rowsChanged = -1;
        if (!runDirectly(db, statement, error, &rowsChanged)) {
            SqlDialect::rollbackTransaction(db);
            return Replay::Refused;
        }
        // Another program (or a sync) stored a newer value meanwhile: the
        // whole change is left out, its change-log row with it.
        if (rowsChanged < statement.rowsOverReadValues) {
            SqlDialect::rollbackTransaction(db);
            return Replay::LostToNewerWrite;
        }
    }
    if (!SqlDialect::commitTransaction(db, error)) {
        // A refused commit can leave the transaction open, and the next attempt could not begin
        // its own inside it.
        SqlDialect::rollbackTransaction(db);
        return Replay::Refused;
    }
    SqlRunner::noteWritesStored();
    return Replay::Stored;
}

// Told as a write of the window that met a newer value is: with the record
// as it is stored now.
void WriteKeeper::tellLostToNewerWrite(const KeptUnit &unit)
{
    // The first update that names a record stands for the whole unit.
    const auto updated = std::find_if(unit.changes.cbegin(), unit.changes.cend(), [](const RecordChange &change) {
        return change.namesRecord() && change.changetype == QLatin1String("UPDATE");
    });
    GuardedWrite::Outcome outcome = GuardedWrite::Outcome::ChangedElsewhere;
    if (updated != unit.changes.cend()) {
        // A table without the column gets null selected in its place, so that the same query still
        // shows whether the row exists.
        const bool trashable = DBSchema::isKnownColumn(updated->table, QStringLiteral("deleted_flag"));
        QSqlQuery stored(database());
        stored.prepare(QStringLiteral("select %1 from %2 where uid = ?")
                           .arg(trashable ? QStringLiteral("deleted_flag") : QStringLiteral("null"), updated->table));
        stored.addBindValue(updated->uid);
        // No row means the record is gone. If the query itself fails, isValid is false below and
        // the outcome stays ChangedElsewhere.
        if (stored.exec() && !stored.next())
            outcome = GuardedWrite::Outcome::Gone;
        else if (stored.isValid() && !GuardedWrite::isLive(stored.value(0)))
            outcome = GuardedWrite::Outcome::Trashed;
    }
    qCInfo(lcData) << "A kept write lost to a newer one stored since; it was not written";
    if (updated == unit.changes.cend())
        StaleWrites::announce(describeUnit(unit), outcome);
    else
        StaleWrites::announceRecord(database(), updated->table, updated->uid, describeUnit(unit), outcome);
}

// Prefers the description given by describe(), then the first change that names a record, then a
// general phrase.
QString WriteKeeper::describeUnit(const KeptUnit &unit) const
{
    if (!unit.description.isEmpty())
        return unit.description;
    const auto named = std::find_if(unit.changes.cbegin(), unit.changes.cend(),
                                    [](const RecordChange &change) { return change.namesRecord(); });
    if (named == unit.changes.cend())
        return tr("a change to your data");
    struct RecordKind
    {
        const char *table;
        const char *newRecord;
        const char *namedRecord;
        const char *someRecord;
    };
    // QT_TR_NOOP only marks the texts for translation; tr() translates the chosen one when it is
    // needed.
    static const RecordKind kinds[] = {
        {"aiitems", QT_TR_NOOP("a new task"), QT_TR_NOOP("a change to the task \"%1\""),
         QT_TR_NOOP("a change to a task")},
        {"aiprojects", QT_TR_NOOP("a new project"), QT_TR_NOOP("a change to the project \"%1\""),
         QT_TR_NOOP("a change to a project")},
        {"aicontexts", QT_TR_NOOP("a new context"), QT_TR_NOOP("a change to the context \"%1\""),
         QT_TR_NOOP("a change to a context")},
    };
    for (const RecordKind &kind : kinds) {
        if (named->table != QLatin1String(kind.table))
            continue;
        // A new record whose insert is still kept has no row yet to read a name from.
        if (named->changetype == QLatin1String("INSERT"))
            return tr(kind.newRecord);
        // The record is in the database already: its name is there to read.
        QSqlQuery query(database());
        // A table name cannot be bound as a value; here it equals one of those in kinds. An update
        // of an aiitems row named Report reads: a change to the task "Report".
        query.prepare(QStringLiteral("select name from %1 where uid = ?").arg(named->table));
        query.addBindValue(named->uid);
        if (query.exec() && query.next() && !query.value(0).toString().isEmpty())
            return tr(kind.namedRecord).arg(query.value(0).toString());
        // Reached when the query fails, the row is missing or its name is empty.
        return tr(kind.someRecord);
    }
    return tr("a change to your data");
}
