// Load benchmark of the task model: for each size given on the command line
// (default 1000 10000 100000) it builds an SQLite database of that many tasks
// and prints, for a project view, the Next Steps review and a search, the load
// time as a ratio to a plain scan of the same statement's rows through the
// same driver, the SQL statements per load and the memory used.
#include "actionmodel.h"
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
const int Projects = 10;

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

// Three levels (1 task, 2 subtasks, 4 sub-subtasks), contexts on every third
// task, 5% repeating, review dates spread over two months.
bool generate(QSqlDatabase db, int tasks)
{
    using namespace TaskFixture;
    bool ok = db.transaction();
    for (int p = 0; p < Projects; ++p)
        ok = ok && insertProject(db, QStringLiteral("P%1").arg(p), QStringLiteral("Project %1").arg(p));
    for (int c = 0; c < 20; ++c)
        ok = ok && insertContext(db, QStringLiteral("C%1").arg(c), QStringLiteral("Context %1").arg(c));
    QSqlQuery insert(db);
    ok = ok && insert.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, review_dt, "
                                             "start_dt, repeat, super_uid, comment, delegatedto) "
                                             "values (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, '0')"));
    QSqlQuery link(db);
    ok = ok && link.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"));
    for (int i = 0; ok && i < tasks; ++i) {
        const int group = i / 7;
        const int member = i % 7;
        const QString uid = QStringLiteral("T%1").arg(i);
        QString superUID;
        if (member == 1 || member == 2)
            superUID = QStringLiteral("T%1").arg(group * 7);
        else if (member >= 3)
            superUID = QStringLiteral("T%1").arg(group * 7 + 1 + (member - 3) / 2);
        const bool repeating = i % 20 == 0;
        insert.addBindValue(uid);
        insert.addBindValue(QStringLiteral("P%1").arg(group % Projects));
        insert.addBindValue(i % 100 == 0 ? QStringLiteral("Find the needle %1").arg(i) : QStringLiteral("Task %1").arg(i));
        insert.addBindValue(i % 4);
        insert.addBindValue(i % 3 == 0 ? dateValue(at(i % 60 - 10, 9)) : nullText());
        insert.addBindValue(repeating ? dateValue(at(-30, 9)) : nullText());
        insert.addBindValue(repeating ? weeklyRuleForToday() : QString());
        insert.addBindValue(superUID.isEmpty() ? nullText() : QVariant(superUID));
        insert.addBindValue(QStringLiteral("A note of some length for task %1").arg(i));
        ok = insert.exec();
        if (ok && i % 3 == 0) {
            link.addBindValue(uid + QStringLiteral("-C"));
            link.addBindValue(uid);
            link.addBindValue(QStringLiteral("C%1").arg(i % 20));
            ok = link.exec();
        }
    }
    return ok && db.commit();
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
    const char *name;
    ViewCase view;
};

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

    qint64 bestScan = std::numeric_limits<qint64>::max();
    qint64 bestLoad = std::numeric_limits<qint64>::max();
    int scannedRows = 0;
    int modelRows = 0;
    long modelKilobytes = 0;
    for (int run = 0; run < 3; ++run) {
        qint64 scan = 0;
        scannedRows = 0;
        for (const SqlStatement &statement : statements) {
            int rows = 0;
            scan += plainScanNs(db, statement, &rows);
            scannedRows += rows;
        }
        bestScan = qMin(bestScan, scan);
        const long before = statusKilobytes("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        const auto model = m.view.build(db);
        bestLoad = qMin(bestLoad, timer.nsecsElapsed());
        modelRows = model->flatListOfAllIndexes(QModelIndex()).size();
        modelKilobytes = qMax(modelKilobytes, statusKilobytes("VmRSS:") - before);
    }

    int statementCount = 0;
    {
        const StatementCounter statements;
        { const auto counted = m.view.build(db); }
        statementCount = statements.count();
    }

    std::printf("%8d  %-12s %8d %8d %9.1f %9.1f %7.2f %6d %9ld %9ld\n", tasks, m.name, scannedRows, modelRows,
                bestScan / 1e6, bestLoad / 1e6, double(bestLoad) / double(qMax<qint64>(bestScan, 1)), statementCount,
                modelKilobytes, statusKilobytes("VmHWM:"));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();

    QList<int> sizes;
    for (const QString &argument : app.arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};

    std::printf("%8s  %-12s %8s %8s %9s %9s %7s %6s %9s %9s\n", "tasks", "view", "scanned", "rows", "scan ms",
                "load ms", "ratio", "stmts", "model KB", "peak KB");
    for (int tasks : sizes) {
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))) {
            std::fprintf(stderr, "cannot open a database\n");
            return 1;
        }
        QSqlDatabase db = TestDatabase::master();
        QElapsedTimer generation;
        generation.start();
        if (!generate(db, tasks)) {
            std::fprintf(stderr, "cannot generate %d tasks\n", tasks);
            return 1;
        }
        std::fprintf(stderr, "generated %d tasks in %lld ms\n", tasks, generation.elapsed());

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
        for (const Measure &m : {Measure{"project", project}, Measure{"next steps", nextSteps},
                                 Measure{"search", search}})
            measure(db, tasks, m);
        db = QSqlDatabase();
        TestDatabase::closeMaster();
    }
    return 0;
}
