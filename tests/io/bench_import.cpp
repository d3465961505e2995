// Import benchmark: a generated OmniFocus CSV export and FreeMind map of the
// same size, and a CSV export whose every row names a project and a context
// of its own, each imported into a fresh SQLite database, printed as a ratio
// to inserting as many rows (each with its change-log row) in one plain
// transaction through the same driver. Then maps made to hurt the reader
// (an entity in every name, one element with every attribute, elements with
// as many attributes as allowed), each of the plain map's byte size, with
// their time and peak memory as ratios to the plain map's. Last, a Google
// Tasks account of 20 lists of 500 tasks, read from a Google of our own on
// 127.0.0.1: the import's writing of what it read, against the plain insert,
// and the whole import from the click to the stored rows.
//
//   bench_import [rows [distinct rows]]
//
// rows defaults to 10000; distinct rows to 100000, or to rows when only that
// is given.

#include "actionmodel.h"
#include "fakegoogle.h"
#include "googletasksmapping.h"
#include "importfixture.h"
#include "maptextprescan.h"
#include "projectlistmodel.h"
#include "testenvironment.h"
#include "xagoogletasksimportmanager.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {
QByteArray generatedCSV(int rows)
{
    QByteArray text = ImportFixture::OmniFocusHeader;
    for (int i = 0; i < rows; ++i) {
        // Groups of ten: one parent action and nine subtasks below it.
        const QByteArray id = i % 10 == 0 ? QByteArray::number(1000 + i / 10) + ".1"
                                          : QByteArray::number(1000 + i / 10) + ".1." + QByteArray::number(i % 10);
        text += id + ",Action,\"Task " + QByteArray::number(i) + ", with comma\",Project " + QByteArray::number(i % 20)
            + ",Context " + QByteArray::number(i % 7) + ",2024-03-01,2024-03-05 17:30 +0100,,90m," + QByteArray::number(i % 2)
            + ",\"A note\nover two lines\"\n";
    }
    return text;
}

QByteArray generatedMap(int nodes)
{
    QByteArray text = "<map version=\"1.0.1\"><node TEXT=\"Benchmark\">";
    for (int i = 0; i < nodes - 1; i += 10) {
        text += "<node TEXT=\"Group " + QByteArray::number(i) + "\">";
        for (int j = 1; j < 10 && i + j < nodes - 1; ++j)
            text += "<node TEXT=\"Node " + QByteArray::number(i + j) + "\" LINK=\"\"/>";
        text += "</node>";
    }
    return text + "</node></map>";
}

// Grows text by pieces until it is size bytes long, then closes it.
QByteArray filledTo(int size, QByteArray text, const QByteArray &piece, const QByteArray &close)
{
    while (text.size() + piece.size() + close.size() <= size)
        text += piece;
    return text + close;
}

QByteArray entityInEveryName(int size)
{
    return filledTo(size,
                    "<!DOCTYPE map [<!ENTITY e \"" + QByteArray(3000, 'x') + "\">]><map><node TEXT=\"Benchmark\">",
                    "<node TEXT=\"" + QByteArray("&e;").repeated(300) + "\"/>", "</node></map>");
}

QByteArray oneElementWithEveryAttribute(int size)
{
    QByteArray text = "<map><node TEXT=\"Benchmark\"";
    for (int i = 0; text.size() < size - 16; ++i)
        text += " a" + QByteArray::number(i) + "=\"v\"";
    return text + "/></map>";
}

QByteArray attributesAtTheLimit(int size)
{
    QByteArray node = "<node TEXT=\"n\"";
    for (int i = 1; i < MapTextPrescan::MaxAttributesPerElement; ++i)
        node += " a" + QByteArray::number(i) + "=\"v\"";
    return filledTo(size, "<map><node TEXT=\"Benchmark\">", node + "/>", "</node></map>");
}

QString written(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// As many rows and change-log rows, bound and inserted in one transaction.
qint64 plainInsertMs(int rows)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    QSqlDatabase db = TestDatabase::master();
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    QSqlQuery task(db);
    task.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, task_type, created_dt) "
                                "values (?, ?, ?, 0, ?)"));
    QSqlQuery log(db);
    log.prepare(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values ('INSERT', 'aiitems', ?, ?)"));
    for (int i = 0; i < rows; ++i) {
        const QString uid = QStringLiteral("T%1").arg(i);
        task.addBindValue(uid);
        task.addBindValue(QStringLiteral("P"));
        task.addBindValue(QStringLiteral("Task %1").arg(i));
        task.addBindValue(QStringLiteral("2024-03-01 10:00:00 +0000"));
        log.addBindValue(uid);
        log.addBindValue(QStringLiteral("2024-03-01 10:00:00 +0000"));
        if (!task.exec() || !log.exec())
            qFatal("plain insert failed");
    }
    db.commit();
    return timer.elapsed();
}

// The time of the import and the rows it wrote (one change-log row each).
template<typename Import>
QPair<qint64, int> importMs(Import import)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    QSqlQuery count(TestDatabase::master());
    count.exec(QStringLiteral("select count(*) from aisynclog"));
    const int before = count.next() ? count.value(0).toInt() : 0;
    QElapsedTimer timer;
    timer.start();
    if (import().isEmpty())
        qFatal("import failed");
    const qint64 elapsed = timer.elapsed();
    count.exec(QStringLiteral("select count(*) from aisynclog"));
    return {elapsed, (count.next() ? count.value(0).toInt() : 0) - before};
}

struct MapRun
{
    qint64 ms = 0;
    qint64 peakBytes = 0;
    bool imported = false;
};

constexpr char MapRunOption[] = "--map-run";

// One import of the map into a fresh database, in a process of its own so
// that the peak memory is the import's: "ms peak-bytes imported".
int runOneMap(const QString &path)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    XAImportManager manager;
    FakeDialogPresenter dialogs; // refusals are expected here
    QElapsedTimer timer;
    timer.start();
    const PeakMemoryGrowth growth;
    const bool imported = !manager.processMindMapFile(path).isEmpty();
    std::printf("%lld %lld %d\n", static_cast<long long>(timer.elapsed()), static_cast<long long>(growth.bytes()),
                imported ? 1 : 0);
    TestDatabase::closeMaster();
    return 0;
}

// The medians of three such runs.
MapRun mapRun(const QString &path)
{
    QVector<qint64> times;
    QVector<qint64> peaks;
    MapRun run;
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(MapRunOption), path});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            qFatal("map run failed");
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3)
            qFatal("map run gave no figures");
        times << figures.at(0).toLongLong();
        peaks << figures.at(1).toLongLong();
        run.imported = figures.at(2) == "1";
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    run.ms = times.at(1);
    run.peakBytes = peaks.at(1);
    return run;
}

void reportMap(const char *name, const MapRun &run, const MapRun &plain, int bytes)
{
    std::printf("%s (%d bytes, %s): %lld ms, peak +%lld KiB; %.2fx the time, %.2fx the memory of the plain map "
                "(target 2x)\n",
                name, bytes, run.imported ? "imported" : "refused", static_cast<long long>(run.ms),
                static_cast<long long>(run.peakBytes >> 10), double(run.ms) / std::max<qint64>(1, plain.ms),
                double(run.peakBytes) / std::max<qint64>(1, plain.peakBytes));
}

void report(const char *name, const QPair<qint64, int> &import)
{
    const qint64 plain = std::max<qint64>(1, plainInsertMs(import.second));
    std::printf("%s: %d rows in %lld ms; plain insert %lld ms; %.2fx (target 5x)\n", name, import.second,
                static_cast<long long>(import.first), static_cast<long long>(plain), double(import.first) / plain);
}
// An account as a busy user's: every tenth task a parent of the nine after
// it, a note on every third, a due date on every fourth.
void fillAccount(FakeGoogle &google, int lists, int tasksPerList)
{
    for (int l = 0; l < lists; ++l) {
        const QString id = QStringLiteral("list%1").arg(l);
        FakeGoogle::List list{id, QStringLiteral("List %1").arg(l), {}};
        for (int t = 0; t < tasksPerList; ++t) {
            QJsonObject fields;
            if (t % 10 != 0)
                fields.insert(QStringLiteral("parent"), QStringLiteral("t%1").arg(t - t % 10));
            if (t % 3 == 0)
                fields.insert(QStringLiteral("notes"), QStringLiteral("A note\nover two lines"));
            if (t % 4 == 0)
                fields.insert(QStringLiteral("due"), QStringLiteral("2024-03-05T00:00:00.000Z"));
            list.tasks.append(google.task(id, QStringLiteral("t%1").arg(t), QStringLiteral("Task %1").arg(t), fields));
        }
        google.lists.append(list);
    }
}

int loggedRows()
{
    QSqlQuery count(TestDatabase::master());
    count.exec(QStringLiteral("select count(*) from aisynclog"));
    return count.next() ? count.value(0).toInt() : 0;
}

// The whole import, signed in through the browser stand-in; then, on a fresh
// database, the writing of what was read alone.
void reportGoogle(int lists, int tasksPerList)
{
    FakeGoogle google;
    if (!google.start())
        qFatal("no fake Google");
    google.useInSettings();
    fillAccount(google, lists, tasksPerList);
    FakeBrowser browser;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    const auto models = [] {
        return std::make_pair(std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 0,
                                                                 ProjectListModel::ProjectModelType),
                              std::make_unique<ActionModel>(TestDatabase::master(), QString(), 0, QString(),
                                                            QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0,
                                                            0, 0, 7, -1, -1, 0, true));
    };
    auto whole = models();
    XAGoogleTasksImportManager manager;
    manager.setLibraryModel(whole.first.get());
    manager.setTaskModel(whole.second.get());
    QElapsedTimer timer;
    timer.start();
    manager.startLogin(nullptr, false);
    if (!QTest::qWaitFor([&] { return manager.state() == XAGoogleTasksImportManager::State::Done; }, 600000))
        qFatal("Google import failed");
    const qint64 wholeMs = timer.elapsed();

    // What the import read, read again with its token.
    QNetworkAccessManager network;
    GoogleTasksFetch fetch(&network, google.issuedAccessTokens().last());
    QVector<GoogleTaskList> read;
    QObject::connect(&fetch, &GoogleTasksFetch::finished, [&read](const QVector<GoogleTaskList> &lists) { read = lists; });
    timer.restart();
    fetch.start();
    if (!QTest::qWaitFor([&] { return !read.isEmpty(); }, 600000))
        qFatal("Google fetch failed");
    const qint64 fetchMs = timer.elapsed();

    whole.first.reset();
    whole.second.reset();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    auto fresh = models();
    const int before = loggedRows();
    GoogleTasksMapping mapping(fresh.first.get(), fresh.second.get());
    timer.restart();
    if (!mapping.write(read))
        qFatal("Google rows not stored");
    const qint64 writeMs = timer.elapsed();
    const int rows = loggedRows() - before;
    const qint64 plain = std::max<qint64>(1, plainInsertMs(rows));
    std::printf("Google Tasks import (%d lists x %d tasks): %d rows written in %lld ms; plain insert %lld ms; "
                "%.2fx (target 5x); the whole import %lld ms, of which reading the fake's pages %lld ms\n",
                lists, tasksPerList, rows, static_cast<long long>(writeMs), static_cast<long long>(plain),
                double(writeMs) / plain, static_cast<long long>(wholeMs), static_cast<long long>(fetchMs));
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    if (argc == 3 && qstrcmp(argv[1], MapRunOption) == 0)
        return runOneMap(QString::fromLocal8Bit(argv[2]));
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int distinctRows = argc > 2 ? QByteArray(argv[2]).toInt() : argc > 1 ? rows : 100000;

    const QString csv = written(QStringLiteral("bench.csv"), generatedCSV(rows));
    const QString map = written(QStringLiteral("bench.mm"), generatedMap(rows));
    const QString distinct = written(QStringLiteral("distinct.csv"), ImportFixture::distinctNamesCSV(distinctRows));
    XAImportManager manager;
    report("CSV import", importMs([&] { return manager.processOmniFocusCSVFile(csv); }));
    report("FreeMind import", importMs([&] { return manager.processMindMapFile(map); }));
    report("CSV import, distinct project and context names",
           importMs([&] { return manager.processOmniFocusCSVFile(distinct); }));

    const QByteArray plainMap = generatedMap(rows);
    const MapRun plain = mapRun(map);
    reportMap("Plain FreeMind map", plain, plain, plainMap.size());
    const QVector<QPair<const char *, QByteArray>> crafted{
        {"Entity in every name", entityInEveryName(plainMap.size())},
        {"One element with every attribute", oneElementWithEveryAttribute(plainMap.size())},
        {"Elements with as many attributes as allowed", attributesAtTheLimit(plainMap.size())},
    };
    for (const auto &craftedMap : crafted) {
        const QString path = written(QStringLiteral("crafted.mm"), craftedMap.second);
        reportMap(craftedMap.first, mapRun(path), plain, craftedMap.second.size());
    }
    // 20 lists of 500 tasks at the default size, fewer on small runs.
    reportGoogle(20, std::max(1, std::min(500, rows / 20)));
    TestDatabase::closeMaster();
    return 0;
}
