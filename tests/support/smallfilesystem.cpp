/*
 * Mounts a tmpfs of limited size over a temporary folder and eats its free space with one growing
 * filler file. The constructor keeps either the mount or the reason it failed, and the destructor
 * undoes the mount.
 */
#include "smallfilesystem.h"

#include <QFile>
#include <QProcess>
#include <QStorageInfo>

#include <unistd.h>

namespace {
const QString FillerName = QStringLiteral("filler.bin");
constexpr int FillerChunk = 64 * 1024;
} // namespace

SmallFilesystem::SmallFilesystem(qint64 bytes)
{
    if (::getuid() != 0) {
        m_error = QStringLiteral("mounting a file system needs root rights");
        return;
    }
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), path()});
    m_mounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    if (!m_mounted)
        m_error = QString::fromLocal8Bit(mount.readAllStandardError());
}

SmallFilesystem::~SmallFilesystem()
{
    // Detaches even while files there are still open. This runs before m_folder is destroyed,
    // which then removes the bare folder.
    if (m_mounted)
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path()});
}

qint64 SmallFilesystem::bytesFree() const
{
    return QStorageInfo(path()).bytesFree();
}

// Needs isMounted(): without the mount, path() lies on the ordinary disk and the filler would grow
// there.
bool SmallFilesystem::fill(qint64 bytesLeftFree)
{
    QFile filler(path() + QLatin1Char('/') + FillerName);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray chunk(FillerChunk, 'x');
    for (qint64 free = bytesFree(); free > bytesLeftFree; free = bytesFree()) {
        // With 100000 bytes free and 10000 to leave, the first write takes 65536 and the next
        // about 24464.
        const qint64 size = qMin<qint64>(chunk.size(), free - bytesLeftFree);
        // The flush hands the bytes to the file system, so that the next bytesFree() sees them.
        if (filler.write(chunk.constData(), size) != size || !filler.flush())
            break;
    }
    return bytesFree() <= bytesLeftFree + FillerChunk;
}

void SmallFilesystem::free()
{
    QFile::remove(path() + QLatin1Char('/') + FillerName);
}
