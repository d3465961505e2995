#pragma once

#include "changelog.h"
#include "sqldialect.h"
#include "sqlstatement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QTimer>

// Keeps the writes that a connection's database refused for a passing
// reason (the disk full, the server gone, the file locked by another
// program) and stores them, in their order, once it accepts writes again.
// A write it keeps is a success for its caller: the edit stays on screen.
//
// The unit kept is what the database would have committed: one transaction
// of the program, whole, or one statement outside any. From the first kept
// write until everything is stored, every further write of the connection
// is kept behind it, so nothing overtakes an older change. Statements are
// kept with their bound values and replayed as they are; a server
// connection is opened anew first (bounded back-off).
//
// One keeper per connection, made and used on the connection's thread; the
// models never show dialogs, so it reports and the controller tells the user.
class WriteKeeper : public QObject
{
    Q_OBJECT

public:
    // The retries: the first soon after a refusal, then ever less often up
    // to the cap, so that a server back again is found within seconds.
    static constexpr int FirstRetryMs = 250;
    static constexpr int LongestRetryMs = 4000;

    explicit WriteKeeper(const QString &connectionName, QObject *parent = nullptr);
    ~WriteKeeper() override;
    WriteKeeper(const WriteKeeper &) = delete;
    WriteKeeper &operator=(const WriteKeeper &) = delete;

    // The keeper of that connection on the calling thread; null when none.
    static WriteKeeper *of(const QSqlDatabase &db);

    bool isKeeping() const { return !m_kept.isEmpty(); }
    bool isConnectionLost() const { return m_connectionLost; }
    // The rows a model shows include kept edits the database lacks, or the
    // server cannot be read: a reload would show less than is true.
    static bool holdsBackReloads(const QSqlDatabase &db);
    // What is kept, in the order it will be stored.
    QStringList keptDescriptions() const;
    int keptCount() const { return m_kept.size(); }
    // Why the first of them was kept.
    SqlDialect::Trouble keptBecause() const
    {
        return isKeeping() ? m_kept.constFirst().why : SqlDialect::Trouble::None;
    }
    // Tries to store everything kept now (a close asks before it ends the
    // program); true when nothing is kept afterwards.
    bool storeKeptWrites();

    // A kept write as it outlives the program (see KeptWritesFile).
    struct KeptWrite
    {
        QList<SqlStatement> statements;
        QString description;
        SqlDialect::Trouble why = SqlDialect::Trouble::None;
    };
    // Everything kept, in its order, taken out of the keeper: the program
    // ends and keeps it on disk instead.
    QList<KeptWrite> takeKeptWrites();
    // The writes an earlier run ended with, stored before everything kept
    // since; earlierRunWritesStored tells when the last of them is gone.
    void keepWritesOfAnEarlierRun(const QList<KeptWrite> &writes);

    // Names the write of the transaction open on db for the user ("the new
    // task "Call Anna""); the first name given to a transaction holds.
    static void describe(const QSqlDatabase &db, const QString &what);

    // Writes that are not kept: a write refused in this scope fails at once,
    // and while the user's writes are kept these are refused too, as they
    // may not overtake them. A peer's (a phone's push) is answered so and
    // sent again; the open's own (tables, upgrades, the write probe) make
    // the open fail and the user is asked, as a database kept without them
    // could not be read.
    class UnkeptWrites
    {
    public:
        explicit UnkeptWrites(const QSqlDatabase &db);
        explicit UnkeptWrites(const QString &connectionName);
        ~UnkeptWrites();
        UnkeptWrites(const UnkeptWrites &) = delete;
        UnkeptWrites &operator=(const UnkeptWrites &) = delete;

    private:
        QPointer<WriteKeeper> m_keeper;
    };

signals:
    // The first write kept since everything was stored: what was not saved
    // and why. Told once; later writes are kept behind it without a word.
    void writesKept(const QStringList &whatWasNotSaved, SqlDialect::Trouble why);
    // Everything kept is stored; reconnected when the server connection had
    // to be opened anew. Also sent when a lost connection is back with
    // nothing kept (count 0).
    void keptWritesStored(int count, bool reconnected);
    // A kept write the database now refuses for good; it is not kept further.
    void keptWriteRefused(const QString &what, const QString &error);
    // The last of the writes of an earlier run is stored (or refused for
    // good); sent as it goes, so its receiver shows nothing then.
    void earlierRunWritesStored(int count);

private:
    friend class SqlRunner;
    friend class ScopedTransaction;
    friend class ChangeLog;

    struct KeptUnit
    {
        QList<SqlStatement> statements;
        QList<RecordChange> changes;
        QString description;
        SqlDialect::Trouble why = SqlDialect::Trouble::None;
    };

    enum class Turn { Run, Kept, Refused };

    // SqlRunner, before a write runs: kept behind earlier kept writes, refused
    // while those wait when it may not be kept, or run.
    Turn turnOfWrite(const SqlStatement &statement);
    // SqlRunner, after a write ran; on a passing refusal it is kept and true
    // is answered.
    bool afterWrite(const SqlStatement &statement, const QSqlError &error);
    // SqlRunner, after a read failed: a lost server connection shows here first.
    void afterFailedRead(const QSqlError &error);

    // The outermost ScopedTransaction of the connection.
    Turn transactionBegins();
    // A passing refusal (of its begin, say) keeps the open transaction whole.
    bool keepsOpenTransaction(const QSqlError &error);
    bool isTransactionKept() const { return m_open && m_openKept; }
    // The transaction ended: stored on the database, kept, or given up by its owner.
    void transactionStored();
    void transactionKept();
    bool keepsAfterFailedCommit(const QSqlError &error);
    void transactionDropped();

    // ChangeLog: the records the open transaction changes, which name it
    // when nothing else does.
    void noteChanges(const QList<RecordChange> &changes);

    bool inUnkeptScope() const { return m_unkeptScopes > 0; }
    SqlDialect::Trouble passingTrouble(const QSqlError &error);
    void keep(const SqlStatement &statement, SqlDialect::Trouble why);
    void startKeeping(const KeptUnit &unit);
    void scheduleRetry();
    void retry();
    bool reconnect();
    enum class Replay { Stored, Refused, LostToNewerWrite };
    Replay storeUnit(const KeptUnit &unit, QSqlError *error);
    void tellLostToNewerWrite(const KeptUnit &unit);
    // The first kept unit is stored or refused for good.
    KeptUnit takeFirstUnit();
    QString describeUnit(const KeptUnit &unit) const;
    QSqlDatabase database() const;

    QString m_connection;
    QList<KeptUnit> m_kept;
    int m_storedSinceTold = 0;
    // The first this many of m_kept came from an earlier run, of earlierRunCount in all.
    int m_ofEarlierRun = 0;
    int m_earlierRunCount = 0;
    bool m_told = false;
    bool m_connectionLost = false;
    bool m_reconnected = false;
    // The outermost transaction open on the connection: one that may not be
    // kept, kept instead of run.
    bool m_open = false;
    bool m_openUnkept = false;
    bool m_openKept = false;
    KeptUnit m_openUnit;
    int m_unkeptScopes = 0;
    int m_retryMs = FirstRetryMs;
    bool m_storing = false;
    QTimer m_retryTimer;
};

Q_DECLARE_METATYPE(SqlDialect::Trouble)
