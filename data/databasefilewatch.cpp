/*
 * Compares the device and inode recorded when the master database was opened with what its path
 * names now. Both watcher signals lead to check(), which lets judge() classify the situation and
 * then emits fileMoved or fileLost. watchMasterFile() must run after each open, since it records
 * the identity and clears what was already reported.
 */
#include "databasefilewatch.h"

#include "dbhandler.h"
#include "logging.h"
#include "sqldialect.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

#include <sys/stat.h>

DatabaseFileWatch::DatabaseFileWatch(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { check(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { check(); });
}

DatabaseFileWatch::Identity DatabaseFileWatch::identityOf(const QString &path)
{
    struct stat info {};
    // stat follows links, so a descriptor entry yields the identity of the open file itself. An
    // empty path or a failed stat gives inode 0, which counts as invalid.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

QString DatabaseFileWatch::openPathOf(const Identity &identity)
{
    // Linux names every open descriptor's file, under its present path.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // Where this folder does not exist the list is empty, and a moved file is then judged deleted
    // or replaced.
    for (const QString &entry : descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        const QString link = descriptors.filePath(entry);
        if (!(identityOf(link) == identity))
            continue;
        const QString target = QFileInfo(link).symLinkTarget();
        // A deleted file keeps its old name, marked so; one that another
        // name replaced is no longer reached by that name either.
        if (!target.isEmpty() && identityOf(target) == identity)
            return target;
    }
    return QString();
}

void DatabaseFileWatch::watchMasterFile()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // Cleared before the early returns, so that without an open SQLite file the identity is
    // invalid and judge() answers InPlace.
    m_path.clear();
    m_movedTo.clear();
    m_identity = {};
    m_told = Situation::InPlace;
    const QSqlDatabase master = DBHandler::masterDatabase();
    if (!master.isOpen() || SqlDialect::of(master) != SqlDialect::SQLite)
        return;
    m_path = QFileInfo(master.databaseName()).absoluteFilePath();
    m_identity = identityOf(m_path);
    if (!m_identity.isValid())
        return;
    // The folder too: a file renamed over this one changes only the folder.
    m_watcher.addPath(m_path);
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    qCDebug(lcData) << "Watching the database file" << m_path;
}

DatabaseFileWatch::Situation DatabaseFileWatch::judge()
{
    if (!m_identity.isValid())
        return Situation::InPlace;
    const Identity atPath = identityOf(m_path);
    if (atPath == m_identity)
        return Situation::InPlace;
    // Looked up before the old path is considered: if inode 41 was recorded and the path now names
    // 77, the result is Moved when a descriptor still leads to 41 under another name, and Replaced
    // otherwise.
    m_movedTo = openPathOf(m_identity);
    if (!m_movedTo.isEmpty())
        return Situation::Moved;
    return atPath.isValid() ? Situation::Replaced : Situation::Deleted;
}

DatabaseFileWatch::Situation DatabaseFileWatch::check()
{
    const Situation situation = judge();
    if (situation == Situation::InPlace || situation == m_told)
        return situation;
    qCWarning(lcData) << "The open database file is no longer at" << m_path << int(situation) << m_movedTo;
    if (situation == Situation::Moved) {
        // A move is not noted in m_told, so later checks signal it again until watchMasterFile()
        // takes up the new path.
        emit fileMoved(m_path, m_movedTo);
        return situation;
    }
    // Set before the signal, so a slot that calls check() again does not get the same loss twice.
    m_told = situation;
    emit fileLost(m_path, situation == Situation::Replaced);
    return situation;
}
