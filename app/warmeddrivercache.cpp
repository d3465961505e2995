/*
 * Points Mesa at databases kept beside the program by setting two environment variables. The path
 * leads from the numbered databases that are complete, through the cache folder Mesa would choose,
 * to a list of names relative to that folder. The variables are set last, so a result of false
 * leaves the environment as it was. The processor count of a warm-up is kept in a small text file
 * next to the databases.
 */
#include "warmeddrivercache.h"

#include "realpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sched.h>
#include <unistd.h>

#include <vector>

namespace {
const char *const SingleFileVariable = "MESA_DISK_CACHE_SINGLE_FILE";
const char *const ReadOnlyDatabasesVariable = "MESA_DISK_CACHE_READ_ONLY_FOZ_DBS";
// Each of these set is the user's own choice about the driver's cache.
const char *const UsersChoices[] = {"MESA_SHADER_CACHE_DISABLE", SingleFileVariable, ReadOnlyDatabasesVariable,
                                    "MESA_DISK_CACHE_DATABASE"};

QString userHomeOfRecord()
{
    // Mesa takes the home of the user's entry, not $HOME.
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() returns -1 when it has no size to suggest; the fixed size serves then.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // A missing entry is no error to getpwuid_r(): it returns 0 and leaves the result null, so
    // both are checked. The found strings lie in the buffer and are copied out before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return QDir::homePath();
    return QString::fromLocal8Bit(found->pw_dir);
}
} // namespace

bool WarmedDriverCache::use(const QString &programFolder)
{
    for (const char *choice : UsersChoices) {
        // A variable set to an empty value counts as a choice too. As this function sets two of
        // them itself, a second call in the process, or one in a child that inherits them, returns
        // false.
        if (qEnvironmentVariableIsSet(choice))
            return false;
    }
    const QStringList bases = databaseBases(programFolder);
    if (bases.isEmpty())
        return false;
    const QString cacheFolder = singleFileCacheFolder();
    // The driver makes it too; made here, its real path is known.
    QDir().mkpath(cacheFolder);
    const QString list = readOnlyDatabaseList(cacheFolder, bases);
    if (list.isEmpty())
        return false;
    qputenv(SingleFileVariable, "1");
    qputenv(ReadOnlyDatabasesVariable, QFile::encodeName(list));
    return true;
}

QString WarmedDriverCache::databaseBase(const QString &programFolder, int number)
{
    const QString base = programFolder + QStringLiteral("/driver-cache/quorvane");
    return number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
}

namespace {
QString processorsFile(const QString &programFolder)
{
    return programFolder + QStringLiteral("/driver-cache/processors");
}
} // namespace

int WarmedDriverCache::processors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask counts only the processors allowed to this process: 4 when it is bound to
    // 4 of 16. The number online is the fallback when the mask cannot be read.
    if (sched_getaffinity(0, sizeof(set), &set) != 0)
        return int(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&set);
}

bool WarmedDriverCache::keepWarmedProcessors(const QString &programFolder)
{
    QFile file(processorsFile(programFolder));
    // Truncating matters when the number gets shorter: 8 written over 16 must not leave a digit
    // behind.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(QByteArray::number(processors())) > 0;
}

int WarmedDriverCache::warmedProcessors(const QString &programFolder)
{
    QFile file(processorsFile(programFolder));
    // Text that is no number also gives 0, so a damaged file reads like a missing one.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

QStringList WarmedDriverCache::databaseBases(const QString &programFolder)
{
    QStringList bases;
    for (int number = 1; number <= MostDatabases; ++number) {
        const QString base = databaseBase(programFolder, number);
        // The first number lacking either file ends the search: with "quorvane" and "quorvane-3"
        // present, only the first is listed.
        if (!QFileInfo::exists(base + QStringLiteral(".foz")) || !QFileInfo::exists(base + QStringLiteral("_idx.foz")))
            break;
        bases << base;
    }
    return bases;
}

QString WarmedDriverCache::singleFileCacheFolder()
{
    const QString name = QStringLiteral("mesa_shader_cache_sf");
    // The first variable with a non-empty value wins, so the order of the names is their
    // precedence.
    for (const char *variable : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty())
            return folder + QLatin1Char('/') + name;
    }
    return userHomeOfRecord() + QStringLiteral("/.cache/") + name;
}

QString WarmedDriverCache::readOnlyDatabaseName(const QString &cacheFolder, const QString &databaseBase)
{
    // Both sides by their real paths: the two levels up from the driver's
    // folder are taken in the file system, through any link on the way.
    const QFileInfo database(databaseBase);
    const QString target = realOrAbsolutePath(database.absolutePath()) + QLatin1Char('/') + database.fileName();
    // From "/home/u/.cache/mesa_shader_cache_sf" to "/opt/q/driver-cache/quorvane" the relative
    // path climbs four levels; the two added in front make it six, counted from the folder of one
    // driver's cache.
    const QString name = QStringLiteral("../../") + QDir(realOrAbsolutePath(cacheFolder)).relativeFilePath(target);
    // A comma in the path would split the entry in two when the list is read.
    return name.contains(QLatin1Char(',')) ? QString() : name;
}

QString WarmedDriverCache::readOnlyDatabaseList(const QString &cacheFolder, const QStringList &databaseBases)
{
    QStringList names;
    for (const QString &base : databaseBases) {
        const QString name = readOnlyDatabaseName(cacheFolder, base);
        // One database that cannot be named empties the whole list, and use() then sets nothing.
        if (name.isEmpty())
            return QString();
        names << name;
    }
    return names.join(QLatin1Char(','));
}
