// Figures of the task inspector: from selecting a task to the filled
// inspector in the real container, for a task with N progress entries and
// one with N context pills, each timed against a plain scan of the same rows
// through the same driver. Sizes on the command line (default 10 100 1000);
// prints figures, never fails on time.
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Repeats = 5;
const QString Project = QStringLiteral("P-BENCH");

QString progressTask(int n)
{
    return QStringLiteral("T-PROGRESS-%1").arg(n);
}

QString pillTask(int n)
{
    return QStringLiteral("T-PILLS-%1").arg(n);
}

bool generate(QSqlDatabase db, const QList<int> &sizes)
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertProject(db, Project, Project);
    for (int n : sizes) {
        ok = ok && insertTask(db, task(qPrintable(progressTask(n)), qPrintable(Project)))
            && insertTask(db, task(qPrintable(pillTask(n)), qPrintable(Project)));
        for (int i = 0; i < n && ok; ++i) {
            const QString context = QStringLiteral("C-%1-%2").arg(n).arg(i);
            ok = exec(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                         "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("E-%1-%2").arg(n).arg(i), progressTask(n), QStringLiteral("me"),
                       QStringLiteral("Step %1").arg(i), i % 100, QStringLiteral("2026-01-01 09:00:00 +0000")})
                && insertContext(db, context, QStringLiteral("Context %1").arg(i))
                && linkContext(db, pillTask(n), context);
        }
    }
    return ok && db.commit();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The raw operation: the same rows read through the same driver.
double scanMs(const QString &sql, const QString &uid)
{
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(TestDatabase::master());
        query.prepare(sql);
        query.addBindValue(uid);
        query.exec();
        while (query.next())
            query.value(0);
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

double loadMs(AIActionMapWidget &controller, ActionModel &model, const QString &uid)
{
    const QModelIndex index = model.indexForUID(uid, QString());
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        controller.clearSelection();
        QElapsedTimer timer;
        timer.start();
        controller.changeSelectionByIndex(QString(), index, 0);
        controller.loadInspectorValues();
        QCoreApplication::processEvents();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {10, 100, 1000};
    ContainerScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !generate(TestDatabase::master(), sizes)) {
        std::fprintf(stderr, "the benchmark database could not be made\n");
        return 1;
    }
    AIActionMapWidget controller;
    ContainerScene scene(ContainerOptions(), &controller);
    controller.initSceneView(&scene.engine, scene.window);
    controller.setCurrentProjectUID(Project, 0);
    controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);
    controller.setReadOnly(false);
    ViewCase view;
    view.uid = Project;
    std::unique_ptr<ActionModel> model = view.build(TestDatabase::master());
    controller.setModel(model.get());

    std::printf("%8s %22s %22s\n", "N", "progress (x scan)", "pills (x scan)");
    for (int n : sizes) {
        const double progress = loadMs(controller, *model, progressTask(n));
        const double progressScan =
            scanMs(QStringLiteral("select * from aiitemprogress where itemuid=?"), progressTask(n));
        const double pills = loadMs(controller, *model, pillTask(n));
        const double pillScan = scanMs(QStringLiteral("select * from aiitemcontext where itemuid=?"), pillTask(n));
        std::printf("%8d %10.2f ms (%6.1fx) %10.2f ms (%6.1fx)\n", n, progress, progress / std::max(progressScan, 1e-3),
                    pills, pills / std::max(pillScan, 1e-3));
    }
    // The rows go before the scene they live in.
    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
