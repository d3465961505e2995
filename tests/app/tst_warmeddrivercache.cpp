// The driver's cache warmed at the build: where the program points Mesa's
// software OpenGL to it, and a first start of the program beside the build's
// warmed cache, in a process of its own on a fresh home, against the same
// start without it. In an X server.
#include "startuntildrawn.h"
#include "warmeddrivercache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using WarmedDriverCache::EmptyDatabaseBytes;
constexpr int RunLimitMs = 180000;
const QByteArrayList DriverCacheVariables{"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME",
                                          "MESA_SHADER_CACHE_DISABLE", "MESA_DISK_CACHE_SINGLE_FILE",
                                          "MESA_DISK_CACHE_READ_ONLY_FOZ_DBS", "MESA_DISK_CACHE_DATABASE"};

// The environment's driver cache variables as they were, again at the end.
class KeptEnvironment
{
public:
    KeptEnvironment()
    {
        for (const QByteArray &name : DriverCacheVariables) {
            m_values.insert(name, qgetenv(name.constData()));
            m_set.insert(name, qEnvironmentVariableIsSet(name.constData()));
            qunsetenv(name.constData());
        }
    }
    ~KeptEnvironment()
    {
        for (const QByteArray &name : DriverCacheVariables) {
            if (m_set.value(name))
                qputenv(name.constData(), m_values.value(name));
            else
                qunsetenv(name.constData());
        }
    }

private:
    QHash<QByteArray, QByteArray> m_values;
    QHash<QByteArray, bool> m_set;
};

bool writeFile(const QString &path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// A warmed database's two files in the program's folder.
bool makeDatabase(const QString &programFolder)
{
    const QString base = WarmedDriverCache::databaseBase(programFolder);
    return writeFile(base + QStringLiteral(".foz")) && writeFile(base + QStringLiteral("_idx.foz"));
}

// The file a read-only name leads to from a driver's folder in the cache
// folder, as Mesa opens it.
QString databaseOpenedBy(const QString &cacheFolder, const QString &name)
{
    const QString driverFolder = cacheFolder + QStringLiteral("/0123abcd/llvmpipe");
    if (!QDir().mkpath(driverFolder))
        return QString();
    return QFileInfo(driverFolder + QLatin1Char('/') + name + QStringLiteral(".foz")).canonicalFilePath();
}

// One first start of the program (the warm-up's own start, beside the
// build's warmed cache), in a child process on a home of its own: the bytes it
// left in the driver's own database, -1 without one. Where the single file is
// chosen, the child starts as a user who chose the driver's cache himself: no
// warmed cache is read.
qint64 firstStartBytes(const QString &home, bool singleFileChosen, QString *error)
{
    QProcessEnvironment environment = firstStartEnvironment(home);
    if (singleFileChosen)
        environment.insert(QStringLiteral("MESA_DISK_CACHE_SINGLE_FILE"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(WARM_UP_BINARY), {QStringLiteral("--start")});
    if (!child.waitForFinished(RunLimitMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        *error = QStringLiteral("the first start failed: ") + QString::fromLocal8Bit(child.readAll().right(2000));
        return -1;
    }
    const QString kept = writtenDriverDatabase(environment.value(QStringLiteral("XDG_CACHE_HOME")));
    return kept.isEmpty() ? -1 : QFileInfo(kept + QStringLiteral(".foz")).size();
}
} // namespace

class TestWarmedDriverCache : public QObject
{
    Q_OBJECT

private slots:
    void cacheFolderIsMesasChoice_data();
    void cacheFolderIsMesasChoice();
    void readOnlyNameLeadsFromTheDriversFolderToTheDatabase_data();
    void readOnlyNameLeadsFromTheDriversFolderToTheDatabase();
    void driverIsPointedOnlyAtAWarmedDatabase_data();
    void driverIsPointedOnlyAtAWarmedDatabase();
    void firstStartBesideTheWarmedCacheFindsItsPrograms();
};

void TestWarmedDriverCache::cacheFolderIsMesasChoice_data()
{
    QTest::addColumn<QByteArrayList>("variables");
    QTest::addColumn<QString>("folder");
    const QByteArrayList none;
    QTest::newRow("the driver's own folder first")
        << QByteArrayList{"MESA_SHADER_CACHE_DIR=/d", "MESA_GLSL_CACHE_DIR=/g", "XDG_CACHE_HOME=/x"}
        << QStringLiteral("/d/mesa_shader_cache_sf");
    QTest::newRow("its older name") << QByteArrayList{"MESA_GLSL_CACHE_DIR=/g", "XDG_CACHE_HOME=/x"}
                                    << QStringLiteral("/g/mesa_shader_cache_sf");
    QTest::newRow("the user's cache folder") << QByteArrayList{"XDG_CACHE_HOME=/x"}
                                             << QStringLiteral("/x/mesa_shader_cache_sf");
    QTest::newRow("an empty one is no choice")
        << QByteArrayList{"MESA_SHADER_CACHE_DIR=", "XDG_CACHE_HOME=/x"} << QStringLiteral("/x/mesa_shader_cache_sf");
}

void TestWarmedDriverCache::cacheFolderIsMesasChoice()
{
    QFETCH(QByteArrayList, variables);
    QFETCH(QString, folder);
    const KeptEnvironment kept;
    for (const QByteArray &variable : qAsConst(variables)) {
        const int equals = variable.indexOf('=');
        qputenv(variable.left(equals).constData(), variable.mid(equals + 1));
    }
    QCOMPARE(WarmedDriverCache::singleFileCacheFolder(), folder);
}

void TestWarmedDriverCache::readOnlyNameLeadsFromTheDriversFolderToTheDatabase_data()
{
    QTest::addColumn<bool>("cacheThroughALink");
    QTest::addColumn<bool>("programThroughALink");
    QTest::newRow("real folders") << false << false;
    QTest::newRow("the cache folder through a link") << true << false;
    QTest::newRow("the program's folder through a link") << false << true;
}

void TestWarmedDriverCache::readOnlyNameLeadsFromTheDriversFolderToTheDatabase()
{
    QFETCH(bool, cacheThroughALink);
    QFETCH(bool, programThroughALink);
    QTemporaryDir work;
    const QString program = work.path() + QStringLiteral("/lib/quorvane");
    const QString cache = work.path() + QStringLiteral("/home/user/.cache/mesa_shader_cache_sf");
    QVERIFY(makeDatabase(program));
    QVERIFY(QDir().mkpath(cache));
    QString cacheSeen = cache;
    QString programSeen = program;
    if (cacheThroughALink) {
        cacheSeen = work.path() + QStringLiteral("/elsewhere/cache");
        QVERIFY(QDir().mkpath(work.path() + QStringLiteral("/elsewhere")));
        QVERIFY(QFile::link(cache, cacheSeen));
    }
    if (programThroughALink) {
        programSeen = work.path() + QStringLiteral("/bin/quorvane");
        QVERIFY(QDir().mkpath(work.path() + QStringLiteral("/bin")));
        QVERIFY(QFile::link(program, programSeen));
    }

    const QString name =
        WarmedDriverCache::readOnlyDatabaseName(cacheSeen, WarmedDriverCache::databaseBase(programSeen));

    QVERIFY2(!QDir::isAbsolutePath(name), qPrintable(name));
    QCOMPARE(databaseOpenedBy(cache, name),
             QFileInfo(WarmedDriverCache::databaseBase(program) + QStringLiteral(".foz")).canonicalFilePath());
}

void TestWarmedDriverCache::driverIsPointedOnlyAtAWarmedDatabase_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<bool>("pointed");
    const QStringList both{QStringLiteral("quorvane.foz"), QStringLiteral("quorvane_idx.foz")};
    QTest::newRow("a warmed database") << both << QByteArray() << true;
    QTest::newRow("none") << QStringList() << QByteArray() << false;
    QTest::newRow("its index missing") << QStringList{QStringLiteral("quorvane.foz")} << QByteArray() << false;
    QTest::newRow("its entries missing") << QStringList{QStringLiteral("quorvane_idx.foz")} << QByteArray() << false;
    for (const char *choice : {"MESA_SHADER_CACHE_DISABLE", "MESA_DISK_CACHE_SINGLE_FILE",
                               "MESA_DISK_CACHE_READ_ONLY_FOZ_DBS", "MESA_DISK_CACHE_DATABASE"})
        QTest::newRow(choice) << both << QByteArray(choice) << false;
}

void TestWarmedDriverCache::driverIsPointedOnlyAtAWarmedDatabase()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, choice);
    QFETCH(bool, pointed);
    const KeptEnvironment kept;
    QTemporaryDir work;
    const QString program = work.path() + QStringLiteral("/program");
    const QString cache = work.path() + QStringLiteral("/cache");
    for (const QString &file : qAsConst(files))
        QVERIFY(writeFile(program + QStringLiteral("/driver-cache/") + file));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    if (!choice.isEmpty())
        qputenv(choice.constData(), "0");

    QCOMPARE(WarmedDriverCache::use(program), pointed);

    if (!pointed) {
        for (const char *name : {"MESA_DISK_CACHE_SINGLE_FILE", "MESA_DISK_CACHE_READ_ONLY_FOZ_DBS"})
            QCOMPARE(qgetenv(name), choice == name ? QByteArray("0") : QByteArray());
        return;
    }
    QCOMPARE(qgetenv("MESA_DISK_CACHE_SINGLE_FILE"), QByteArray("1"));
    QCOMPARE(databaseOpenedBy(cache + QStringLiteral("/mesa_shader_cache_sf"),
                              QFile::decodeName(qgetenv("MESA_DISK_CACHE_READ_ONLY_FOZ_DBS"))),
             QFileInfo(program + QStringLiteral("/driver-cache/quorvane.foz")).canonicalFilePath());
}

void TestWarmedDriverCache::firstStartBesideTheWarmedCacheFindsItsPrograms()
{
    QTemporaryDir work;
    QString error;
    const qint64 cold = firstStartBytes(work.path() + QStringLiteral("/cold"), true, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (cold < 0)
        QSKIP("the OpenGL driver keeps no single-file cache here: the build warms none");
    const QString program = QFileInfo(QStringLiteral(WARM_UP_BINARY)).absolutePath();
    QVERIFY2(!WarmedDriverCache::databaseBases(program).isEmpty(),
             qPrintable(QStringLiteral("the build warmed no driver cache in %1").arg(program)));
    // Mesa's software renderer keys its cache on the processors the process
    // may run on (LP_NUM_THREADS does not change that key): a first start on
    // another number of them compiles its programs, as without the cache.
    const int warmedOn = WarmedDriverCache::warmedProcessors(program);
    QVERIFY2(warmedOn > 0, "the warm-up kept no number of processors beside its databases");
    if (warmedOn != WarmedDriverCache::processors())
        QSKIP(qPrintable(QStringLiteral("the driver keys its cache on the number of processors: warmed on %1, "
                                        "running on %2")
                             .arg(warmedOn)
                             .arg(WarmedDriverCache::processors())));
    const qint64 warmed = firstStartBytes(work.path() + QStringLiteral("/warmed"), false, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    qInfo("kept by a first start: %lld bytes without the warmed cache, %lld beside it", cold, warmed);
    // Without it the driver compiles and keeps the first frames' programs;
    // beside it, it finds them (on a busy machine a start can draw a frame
    // the warm-up did not, which compiles a program or two).
    QVERIFY2(cold > 10 * EmptyDatabaseBytes, qPrintable(QString::number(cold)));
    QVERIFY2(warmed >= EmptyDatabaseBytes && warmed < cold / 10,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(warmed).arg(cold)));
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestWarmedDriverCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_warmeddrivercache.moc"
