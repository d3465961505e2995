#include "databasefilelock.h"

#include "logging.h"
#include "realpath.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <memory>

namespace {
struct HeldLock
{
    QString databaseFile;
    std::unique_ptr<QLockFile> lock;
};

HeldLock &heldLock()
{
    static HeldLock held;
    return held;
}

} // namespace

QString DatabaseFileLock::lockFileFor(const QString &databaseFile)
{
    // One lock for every path that names the file.
    const QFileInfo info(realOrAbsolutePath(databaseFile));
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".lock"));
}

DatabaseFileLock::Result DatabaseFileLock::holdFor(const QString &databaseFile, Holder *holder)
{
    HeldLock &held = heldLock();
    const QString identity = realOrAbsolutePath(databaseFile);
    if (held.lock && held.databaseFile == identity)
        return Result::Held;
    auto lock = std::make_unique<QLockFile>(lockFileFor(databaseFile));
    // Only a program that is gone leaves a lock that may be taken over.
    lock->setStaleLockTime(0);
    const bool locked = lock->tryLock(0);
    // The file held before is this program's database no more, whatever follows.
    release();
    if (locked) {
        held.lock = std::move(lock);
        held.databaseFile = identity;
        return Result::Held;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        Holder other;
        QString application;
        lock->getLockInfo(&other.processId, &other.hostName, &application);
        qCWarning(lcData) << "The database file is in use by process" << other.processId << "on" << other.hostName;
        if (holder)
            *holder = other;
        return Result::HeldByAnotherProgram;
    }
    qCWarning(lcData) << "No lock file beside the database:" << int(lock->error());
    return Result::NotPossible;
}

void DatabaseFileLock::release()
{
    HeldLock &held = heldLock();
    held.lock.reset();
    held.databaseFile.clear();
}
