// Load benchmark of the task model: for each size given on the command line
// (default 1000 10000 100000) it builds an SQLite database of that many tasks,
// and the same library in a database of the PostgreSQL test server when one
// is configured, and prints, for a project view, the Next Steps review and a
// search, the load time as a ratio to a plain scan of the same statement's
// rows through the same driver, the SQL statements per load and the memory
// used; and what the model adds to reading the rows on the server against
// what it adds on the file (each load over its own plain scan), so that the
// server's own speed, which the program does not make, is not counted.
//
// The data is a long-time user's (longtimeuser.h): daily, weekly and monthly
// repeats started years ago, each with its history of done occurrences.
//
// Each local time zone runs in a process of its own over the same file: TZ
// unset (as on most desktops, where the C library looks at /etc/localtime on
// every conversion), TZ=UTC and TZ=Europe/Berlin (daylight saving). The zones
// take turns over a few rounds; within a run the load and the scan take turns
// too, and each ratio is the median load over the median scan. The figures are
// the medians of the rounds with their spread, the Next Steps one against its
// target.
//
//   bench_taskmodel [tasks ...]
#include "actionmodel.h"
#include "benchfigures.h"
#include "longtimeuser.h"
#include "statementcounter.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <cstdio>

namespace {
constexpr int Rounds = 3;
constexpr int Repeats = 5;
constexpr double NextStepsTarget = 3.0;
// Over its plain scan, a view loads on the server within this much of its
// load over its plain scan on the file.
constexpr double ServerTarget = 1.5;

// Kilobytes of a /proc/self/status field (VmRSS, VmHWM).
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Reads every value of every row the statement returns, as the model does.
qint64 plainScanNs(QSqlDatabase db, const SqlStatement &statement, int *rows)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(statement.text);
    for (const QVariant &value : statement.values)
        query.addBindValue(value);
    query.exec();
    int count = 0;
    const int columns = ActionModel::ColumnCount;
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            query.value(column).toString();
        ++count;
    }
    *rows = count;
    return timer.nsecsElapsed();
}

struct Measure
{
    const char *key;
    const char *name;
    ViewCase view;
};

QList<Measure> views()
{
    ViewCase project;
    project.uid = QStringLiteral("P0");
    ViewCase nextSteps;
    nextSteps.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextSteps.from = TaskFixture::at(0, 0);
    nextSteps.till = TaskFixture::at(13, 23, 59);
    nextSteps.reviewScope = 1;
    ViewCase search;
    search.uid = QStringLiteral("P0");
    search.search = QStringLiteral("needle");
    search.showRecentlyCompleted = false;
    return {Measure{"project", "project", project}, Measure{"nextsteps", "next steps", nextSteps},
            Measure{"search", "search", search}};
}

const char *backendName(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL") ? "postgres" : "sqlite";
}

// One library generated into a fresh database of the backend; its name, or
// none when it cannot be made.
QString generatedDatabase(const QString &backend, int tasks)
{
    if (!TestDatabase::openFreshMaster(backend) || !LongTimeUser::generate(TestDatabase::master(), tasks)) {
        std::fprintf(stderr, "cannot generate %d tasks on %s\n", tasks, qPrintable(backend));
        return QString();
    }
    const QString name = TestDatabase::master().databaseName();
    TestDatabase::closeMaster();
    return name;
}

// One view in this process: the load and the plain scan in turns; prints the
// human line and "ratio-<key> <load/scan>" for the rounds.
void measure(QSqlDatabase db, int tasks, const Measure &m)
{
    // The same rows as the view's first statement, all levels at once.
    const auto probe = m.view.build(db);
    ActionModelQuery::Level level = probe->topLevel();
    if (ActionModelQuery::loadsSubtasks(level))
        level.showTaskStructureFlag = 1;
    QList<SqlStatement> statements{probe->queryComposer().composeModelSQL(false, level)};
    // Next Steps also reads its repeating tasks.
    if (level.selectedProjectUID == QLatin1String("INTERNAL REVIEW NEXT STEPS"))
        statements << probe->queryComposer().repeatingTasksSQL(level.fromDate, level.tillDate, level.completedflag,
                                                               level.authenticationLevel);

    QVector<double> scans;
    QVector<double> loads;
    int scannedRows = 0;
    int modelRows = 0;
    long modelKilobytes = 0;
    for (int run = 0; run < Repeats; ++run) {
        qint64 scan = 0;
        scannedRows = 0;
        for (const SqlStatement &statement : statements) {
            int rows = 0;
            scan += plainScanNs(db, statement, &rows);
            scannedRows += rows;
        }
        scans << scan / 1e6;
        const long before = statusKilobytes("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const auto model = m.view.build(db);
        loads << timer.nsecsElapsed() / 1e6;
        modelRows = model->flatListOfAllIndexes(QModelIndex()).size();
        modelKilobytes = qMax(modelKilobytes, statusKilobytes("VmRSS:") - before);
    }

    int statementCount = 0;
    {
        const StatementCounter counter;
        { const auto counted = m.view.build(db); }
        statementCount = counter.count();
    }

    const double scan = BenchFigures::median(scans);
    const double load = BenchFigures::median(loads);
    std::printf("%8d  %-10s %-12s %8d %8d %9.1f %9.1f %7.2f %6d %9ld %9ld\n", tasks, backendName(db), m.name,
                scannedRows, modelRows, scan, load, load / qMax(scan, 1e-6), statementCount, modelKilobytes,
                statusKilobytes("VmHWM:"));
    std::printf("ratio-%s %.4f\n", m.key, load / qMax(scan, 1e-6));
    std::fflush(stdout);
}

int measureDatabase(const QString &backend, const QString &name, int tasks)
{
    if (!TestDatabase::openMaster(backend, name)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(name));
        return 1;
    }
    for (const Measure &m : views())
        measure(TestDatabase::master(), tasks, m);
    TestDatabase::closeMaster();
    return 0;
}

struct Zone
{
    const char *name;
    const char *tz; // nullptr: unset
};
const Zone Zones[] = {{"TZ unset", nullptr}, {"TZ=UTC", "UTC"}, {"TZ=Europe/Berlin", "Europe/Berlin"}};
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 4 && arguments.first() == QLatin1String("--database"))
        return measureDatabase(arguments.at(1), arguments.at(2), arguments.at(3).toInt());

    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};
    QStringList backends{QString::fromLatin1(TestDatabase::SQLite)};
    if (TestDatabase::postgresConfigured())
        backends << QString::fromLatin1(TestDatabase::PostgreSQL);

    BenchFigures::printMachineLoad("at the start");
    for (int tasks : sizes) {
        QHash<QString, QString> databases;
        for (const QString &backend : backends) {
            QElapsedTimer generation;
            generation.start();
            databases.insert(backend, generatedDatabase(backend, tasks));
            if (databases.value(backend).isEmpty())
                return 1;
            std::fprintf(stderr, "generated %d tasks on %s in %lld ms\n", tasks, qPrintable(backend),
                         generation.elapsed());
        }

        // By zone and view; the ratios by backend too.
        QHash<QString, QVector<double>> ratios;
        QHash<QString, QVector<double>> serverAgainstFile;
        for (int round = 1; round <= Rounds; ++round) {
            for (const Zone &zone : Zones) {
                std::printf("round %d of %d, %s\n", round, Rounds, zone.name);
                std::printf("%8s  %-10s %-12s %8s %8s %9s %9s %7s %6s %9s %9s\n", "tasks", "backend", "view",
                            "scanned", "rows", "scan ms", "load ms", "ratio", "stmts", "model KB", "peak KB");
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                if (zone.tz)
                    env.insert(QStringLiteral("TZ"), QString::fromLatin1(zone.tz));
                else
                    env.remove(QStringLiteral("TZ"));
                QHash<QString, double> fileRatios;
                // The backends take turns within a round, so that both meet the same load.
                for (const QString &backend : backends) {
                    const QByteArray output = BenchFigures::runOwnProcess(
                        {QStringLiteral("--database"), backend, databases.value(backend), QString::number(tasks)}, env);
                    if (output.isEmpty())
                        return 1;
                    for (const QByteArray &line : output.split('\n')) {
                        if (!line.startsWith("ratio-") && !line.isEmpty())
                            std::printf("%s\n", line.constData());
                    }
                    for (const Measure &m : views()) {
                        const QString key = QString::fromLatin1(zone.name) + QLatin1Char('/') + QLatin1String(m.key);
                        const double ratio = BenchFigures::valuesOfLine(output, QByteArray("ratio-") + m.key).value(0);
                        ratios[backend + QLatin1Char('/') + key] << ratio;
                        if (backend == QLatin1String(TestDatabase::SQLite))
                            fileRatios.insert(key, ratio);
                        else
                            serverAgainstFile[key] << ratio / qMax(fileRatios.value(key), 1e-3);
                    }
                }
            }
        }
        std::printf("%d tasks, load against the plain scan, median of %d rounds:\n", tasks, Rounds);
        for (const QString &backend : backends) {
            for (const Zone &zone : Zones) {
                const QString prefix = backend + QLatin1Char('/') + QString::fromLatin1(zone.name) + QLatin1Char('/');
                std::printf("  %s, %s: project %s, search %s\n", qPrintable(backend), zone.name,
                            qPrintable(BenchFigures::spreadText(ratios.value(prefix + QStringLiteral("project")), "x")),
                            qPrintable(BenchFigures::spreadText(ratios.value(prefix + QStringLiteral("search")), "x")));
                BenchFigures::printAgainstTarget(
                    QStringLiteral("  %1 tasks, %2, %3: next steps").arg(tasks).arg(backend, QLatin1String(zone.name)),
                    ratios.value(prefix + QStringLiteral("nextsteps")), NextStepsTarget);
            }
        }
        if (backends.size() > 1) {
            std::printf("%d tasks, load over plain scan on the server against the same on the file, median of %d "
                        "rounds:\n",
                        tasks, Rounds);
            for (const Zone &zone : Zones) {
                for (const Measure &m : views()) {
                    BenchFigures::printAgainstTarget(
                        QStringLiteral("  %1 tasks, %2: %3").arg(tasks).arg(QLatin1String(zone.name), QLatin1String(m.name)),
                        serverAgainstFile.value(QString::fromLatin1(zone.name) + QLatin1Char('/') + QLatin1String(m.key)),
                        ServerTarget);
                }
            }
        }
        QFile::remove(databases.value(QString::fromLatin1(TestDatabase::SQLite)));
    }
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
