// quorvane-driver-cache FOLDER
// quorvane-driver-cache --start   (one start, on the home the environment gives)
// Makes a user's first start of the program, in the X server of DISPLAY,
// and keeps what Mesa's OpenGL compiled for its windows in FOLDER, as the
// warmed cache the program reads from beside itself (see
// warmeddrivercache.h). Where the driver keeps nothing (another OpenGL, or
// none), FOLDER is left without a cache and the reason printed.
#include "startuntildrawn.h"
#include "warmeddrivercache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const char *const StartOption = "--start";
constexpr int StartLimitMs = 180000;

// A first start's home of its own, the driver's cache in a single file of
// the warm-up's own and the databases kept so far read-only: a choice about
// the driver's cache made before the start, so the program reads nothing else
// meanwhile.
QProcessEnvironment startEnvironment(const QString &home, const QString &driverFolder, const QStringList &kept)
{
    QProcessEnvironment environment = firstStartEnvironment(home);
    environment.insert(QStringLiteral("MESA_SHADER_CACHE_DIR"), driverFolder);
    environment.insert(QStringLiteral("MESA_DISK_CACHE_SINGLE_FILE"), QStringLiteral("1"));
    if (!kept.isEmpty()) {
        const QString cacheFolder = driverFolder + QStringLiteral("/mesa_shader_cache_sf");
        QDir().mkpath(cacheFolder);
        environment.insert(QStringLiteral("MESA_DISK_CACHE_READ_ONLY_FOZ_DBS"),
                           WarmedDriverCache::readOnlyDatabaseList(cacheFolder, kept));
    }
    return environment;
}

// One first start in a process of its own; the reason when it failed.
QString startOnce(const QString &home, const QString &driverFolder, const QStringList &kept)
{
    QProcess start;
    start.setProcessEnvironment(startEnvironment(home, driverFolder, kept));
    start.setProcessChannelMode(QProcess::ForwardedChannels);
    start.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(StartOption)});
    if (!start.waitForFinished(StartLimitMs) || start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
        start.kill();
        start.waitForFinished();
        return QStringLiteral("the first start in %1 failed").arg(home);
    }
    return QString();
}

// Both files copied, or the reason.
QString copyDatabase(const QString &from, const QString &to)
{
    for (const char *suffix : {".foz", "_idx.foz"}) {
        if (!QFile::copy(from + QLatin1String(suffix), to + QLatin1String(suffix)))
            return QStringLiteral("cannot write %1%2").arg(to, QLatin1String(suffix));
    }
    return QString();
}

// The folder's databases replaced by those kept, or the reason.
QString replaceDatabases(const QString &programFolder, const QStringList &kept)
{
    const QString folder = QFileInfo(WarmedDriverCache::databaseBase(programFolder)).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot make %1").arg(folder);
    for (int number = 1; number <= WarmedDriverCache::MostDatabases; ++number) {
        const QString base = WarmedDriverCache::databaseBase(programFolder, number);
        QFile::remove(base + QStringLiteral(".foz"));
        QFile::remove(base + QStringLiteral("_idx.foz"));
    }
    for (int number = 1; number <= kept.size(); ++number) {
        const QString failure = copyDatabase(kept.at(number - 1), WarmedDriverCache::databaseBase(programFolder, number));
        if (!failure.isEmpty())
            return failure;
    }
    return QString();
}

int start(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QString error;
    if (!runStartUntilDrawn(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

// Each start reads the databases of those before it as the program reads
// them, and keeps what the driver still compiled: a driver that finds a
// program in a read-only database looks up others than one that compiled
// it. Done once a start compiled nothing.
int warmUp(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString programFolder = QFile::decodeName(argv[1]);
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no driver cache warmed: no folder for the starts\n");
        return 1;
    }
    QStringList kept;
    qint64 bytes = 0;
    for (int start = 1; start <= WarmedDriverCache::MostDatabases; ++start) {
        const QString driverFolder = work.path() + QStringLiteral("/driver-%1").arg(start);
        const QString failure = startOnce(work.path() + QStringLiteral("/home-%1").arg(start), driverFolder, kept);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "no driver cache warmed: %s\n", qPrintable(failure));
            return 1;
        }
        const QString written = writtenDriverDatabase(driverFolder);
        const qint64 size = QFileInfo(written + QStringLiteral(".foz")).size();
        if (written.isEmpty() || size <= WarmedDriverCache::EmptyDatabaseBytes)
            break;
        kept << written;
        bytes += size;
    }
    QString failure = replaceDatabases(programFolder, kept);
    if (failure.isEmpty() && !WarmedDriverCache::keepWarmedProcessors(programFolder))
        failure = QStringLiteral("cannot write the number of processors beside the databases");
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "no driver cache warmed: %s\n", qPrintable(failure));
        return 1;
    }
    if (kept.isEmpty())
        std::printf("no driver cache to warm: the OpenGL driver kept no single-file cache\n");
    else
        std::printf("driver cache warmed: %lld databases, %lld bytes, in %s\n", qint64(kept.size()), bytes,
                    qPrintable(QFileInfo(WarmedDriverCache::databaseBase(programFolder)).absolutePath()));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], StartOption) == 0)
        return start(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    return warmUp(argc, argv);
}
