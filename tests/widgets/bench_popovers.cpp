// Keystroke figures of the context and project pop-overs: one typed key
// rebuilds the filtered list over N contexts or N projects, timed against a
// plain scan of the same rows through the same driver. Sizes on the command
// line (default 1000 5000); prints figures, never fails on time.
#include "aicontextinspector.h"
#include "aiprojectinspector.h"
#include "contextmodel.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QtTest>
#include <cstdio>
#include <functional>

namespace {
constexpr int Repeats = 10;

bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// n contexts and n projects named with their number.
bool generate(int n, const QString &prefix)
{
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    bool ok = db.transaction();
    for (int i = 0; i < n && ok; ++i) {
        const QString name = QStringLiteral("%1 %2").arg(prefix).arg(i, 6, 10, QLatin1Char('0'));
        ok = exec(query, QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, '0')"),
                  {prefix + QStringLiteral("-C%1").arg(i), name})
             && exec(query, QStringLiteral("insert into aiprojects (uid, name, colorder, type) values (?, ?, 0, 'P')"),
                     {prefix + QStringLiteral("-P%1").arg(i), name});
    }
    return ok && db.commit();
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i) {
        work();
        QCoreApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1e6 / Repeats;
}

// Every row of a table read through the driver, as a list would.
double scanMs(const QString &sql)
{
    return msOf([&sql] {
        QSqlQuery query(TestDatabase::master());
        query.exec(sql);
        int rows = 0;
        while (query.next())
            rows += query.value(0).toString().isEmpty() ? 0 : 1;
        Q_UNUSED(rows);
    });
}

// A key and its Backspace, each a keystroke of the pop-over's filter field.
double keystrokeMs(QWindow *popOver)
{
    return msOf([popOver] {
        QTest::keyClick(popOver, Qt::Key_1);
        QTest::keyClick(popOver, Qt::Key_Backspace);
    }) / 2;
}

struct Figures
{
    int rows = 0;
    double contextScanMs = 0;
    double contextKeyMs = 0;
    double projectScanMs = 0;
    double projectKeyMs = 0;
};

Figures measure(int rows, AIContextInspector &contexts, AIProjectInspector &projects)
{
    Figures figures;
    figures.rows = rows;
    if (!generate(rows, QStringLiteral("S%1").arg(rows))) {
        std::fprintf(stderr, "could not build %d rows\n", rows);
        return figures;
    }
    figures.contextScanMs = scanMs(QStringLiteral("select uid, super_uid, subject, type, viewsettings from aicontexts"));
    figures.projectScanMs = scanMs(QStringLiteral("select uid, super_uid, name, type from aiprojects"));
    contexts.setSelectedTaskForContextType(QModelIndex(), ContextModel::QuickAddPlaceholderUID, QString());
    figures.contextKeyMs = keystrokeMs(&contexts);
    // The project list's keys go to its search field, which the project
    // list picker owns: the keystroke is its filter change.
    projects.setSelectedTask(QStringLiteral("T"), QString());
    figures.projectKeyMs = msOf([&projects] {
        projects.resetProjectModelForSelector(QString(), QStringLiteral("1"));
        projects.resetProjectModelForSelector(QString(), QString());
    }) / 2;
    return figures;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QGuiApplication app(argc, argv);
    environment.configureApplication();
    registerTaskViewSceneTypes();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};

    AIContextInspector contexts;
    AIProjectInspector projects;
    QList<Figures> all;
    int total = 0;
    for (int size : qAsConst(sizes)) {
        // The tables grow to the size asked for.
        Figures f = measure(size - total, contexts, projects);
        f.rows = size;
        total = size;
        all << f;
        std::printf("%6d rows: context key %8.2f ms (%.2fx a scan of %.2f ms) | project key %8.2f ms "
                    "(%.2fx a scan of %.2f ms)\n",
                    f.rows, f.contextKeyMs, f.contextKeyMs / f.contextScanMs, f.contextScanMs, f.projectKeyMs,
                    f.projectKeyMs / f.projectScanMs, f.projectScanMs);
    }
    if (all.size() >= 2) {
        const Figures &small = all.first();
        const Figures &large = all.last();
        std::printf("growth %d -> %d rows (%.1fx): context key %.2fx, project key %.2fx\n", small.rows, large.rows,
                    double(large.rows) / small.rows, large.contextKeyMs / small.contextKeyMs,
                    large.projectKeyMs / small.projectKeyMs);
    }
    return 0;
}
