#include "backgroundreader.h"

#include "logging.h"
#include "sqldialect.h"
#include "sqlitehandle.h"

#include <QFileInfo>

#include <sqlite3.h>

#ifdef Q_OS_LINUX
#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_LINUX
// Beside a busy thread of the same niceness, a thread this much nicer gets
// about a tenth of a processor.
constexpr int BehindNiceness = 10;
constexpr int NicestNiceness = 19;
#endif

// A new connection on the path of a database file that was moved or
// deleted would make an empty database there.
bool fileIsGone(const QSqlDatabase &db)
{
    const QString name = db.databaseName();
    return SqlDialect::of(db) == SqlDialect::SQLite && !name.isEmpty() && name != QLatin1String(":memory:")
           && !QFileInfo::exists(name);
}

// SQLite's own test on the source's open file: its path names it no longer
// (moved, deleted, or another file put there), so a copy opened by that
// path would read another file, or none.
bool sourceFileMoved(const QString &source)
{
    if (!QSqlDatabase::contains(source))
        return false;
    sqlite3 *handle = sqliteHandleOf(QSqlDatabase::database(source, false));
    int moved = 0;
    return handle && sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}
} // namespace

bool BackgroundReader::readsSameData(const QSqlDatabase &source)
{
    const QString name = source.databaseName();
    return !name.isEmpty() && name != QLatin1String(":memory:") && !name.startsWith(QLatin1String("file::memory:"));
}

BackgroundReader::BackgroundReader(const QString &sourceConnection, QObject *parent)
    : QObject(parent)
    , m_source(sourceConnection)
    , m_connection(QStringLiteral("BACKGROUND-%1").arg(quintptr(this), 0, 16))
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("background reads"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

void BackgroundReader::readBehindOtherThreads()
{
#ifdef Q_OS_LINUX
    // Linux weighs threads of the usual policy by their niceness alone, not
    // by the priority the worker was started with.
    QMetaObject::invokeMethod(
        m_worker,
        [] {
            const auto thread = id_t(syscall(SYS_gettid));
            errno = 0;
            const int niceness = getpriority(PRIO_PROCESS, thread);
            if (errno == 0)
                setpriority(PRIO_PROCESS, thread, std::min(NicestNiceness, niceness + BehindNiceness));
        },
        Qt::QueuedConnection);
#endif
}

BackgroundReader::~BackgroundReader()
{
    m_thread.quit();
    m_thread.wait();
}

void BackgroundReader::run(const Work &work, QObject *receiver)
{
    const QPointer<QObject> target(receiver);
    const bool sourceMoved = sourceFileMoved(m_source);
    QMetaObject::invokeMethod(
        m_worker,
        [this, work, target, sourceMoved] {
            std::function<void()> answer;
            {
                // A copy of the source as it is now: a database opened anew since is read.
                QSqlDatabase db = QSqlDatabase::cloneDatabase(m_source, m_connection);
                if (sourceMoved || fileIsGone(db) || !db.open())
                    qCWarning(lcData) << "A background read could not open its connection";
                else
                    SqlDialect::setUpForReads(db);
                answer = work(db);
            }
            QSqlDatabase::removeDatabase(m_connection);
            // Posted to the reader, which outlives this call; the receiver may not.
            QMetaObject::invokeMethod(
                this,
                [target, answer] {
                    if (target)
                        answer();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
