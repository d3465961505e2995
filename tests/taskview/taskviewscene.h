#pragma once

#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

// The task view controller bound to the stand-in container scene in a real
// offscreen window, over task models of the real "MASTER" database. Every
// warning of the process (QML ones included) is collected (SceneWarnings).
class TaskViewScene
{
public:
    TaskViewScene()
    {
        // The stand-in scenes live under their own prefix, apart from the
        // program's scenes of the same names.
        controller.setSceneComponentFolder(QStringLiteral("qrc:/fixtures/"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("qrc:/fixtures/TaskViewFixture.qml")));
        resize(QSize(1000, 700));
        view.show();
        controller.initSceneView(view.engine(), view.rootObject());
    }

    // The controller's nodes go before the scene they live in.
    ~TaskViewScene()
    {
        controller.resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Once per process, before any scene exists.
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerTaskViewSceneTypes();
        SceneWarnings::install();
    }

    // Once per process: prepares it and opens a fresh SQLite "MASTER"
    // database, filled by the given fixture if any; false when a step fails.
    static bool prepareOnFreshMaster(const std::function<bool(QSqlDatabase)> &fill = {})
    {
        prepareProcess();
        return TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
            && (!fill || fill(TestDatabase::master()));
    }

    ActionModel *load(const ViewCase &view)
    {
        models.push_back(view.build(TestDatabase::master()));
        return models.back().get();
    }

    QQuickItem *item(const char *name) const
    {
        return view.rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    QQuickItem *container() const { return item("mapLayoutItem"); }

    void resize(const QSize &size)
    {
        view.resize(size);
        QTRY_COMPARE(view.rootObject()->size().toSize(), size);
    }

    // Each node as "uid x,y", root first.
    QStringList nodePositions() const
    {
        QStringList positions;
        for (const QQuickItem *node : controller.nodeList())
            positions << QStringLiteral("%1 %2,%3").arg(node->property("itemUID").toString()).arg(node->x()).arg(node->y());
        return positions;
    }

    // Each line as "x1,y1 x2,y2 style".
    QStringList linePositions() const
    {
        QStringList lines;
        for (const QQuickItem *line : controller.connectionList())
            lines << QStringLiteral("%1,%2 %3,%4 %5")
                         .arg(line->x())
                         .arg(line->y())
                         .arg(line->x() + line->width())
                         .arg(line->y() + line->height())
                         .arg(line->property("lineStyle").toInt());
        return lines;
    }

    QQuickView view;
    AIActionMapWidget controller;
    std::vector<std::unique_ptr<ActionModel>> models;
};

// A project of three levels with a recently completed task, a context, and
// tasks reviewed in the next days: the lists the layout tests show.
namespace TaskViewFixture {

inline bool build(QSqlDatabase db)
{
    using namespace TaskFixture;
    auto task = [](const char *uid, const char *name, const char *superUID = "") {
        return TaskFixture::task(uid, "P-MAP", superUID, name);
    };
    Task alpha = task("T1", "Alpha");
    alpha.review = at(1, 9);
    Task beta = task("T2", "Beta");
    beta.review = at(2, 10);
    Task done = task("T3", "Gamma done");
    done.completed = at(-1, 12);
    bool ok = insertProject(db, QStringLiteral("P-MAP"), QStringLiteral("Map project"))
        && insertProject(db, QStringLiteral("P-EMPTY"), QStringLiteral("Empty project"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"));
    for (const Task &t : {alpha, task("T1a", "Alpha one", "T1"), task("T1a1", "Alpha deep", "T1a"),
                          task("T1b", "Alpha two", "T1"), beta, done})
        ok = ok && insertTask(db, t);
    return ok && linkContext(db, QStringLiteral("T2"), QStringLiteral("C-HOME"))
        && linkContext(db, QStringLiteral("T1b"), QStringLiteral("C-HOME"));
}

inline ViewCase project(const QString &uid = QStringLiteral("P-MAP"))
{
    ViewCase view;
    view.uid = uid;
    view.sortOrder = 4;
    return view;
}

inline ViewCase context()
{
    ViewCase view;
    view.uid = QStringLiteral("C-HOME");
    view.loadflag = 1;
    view.sortOrder = 4;
    return view;
}

inline ViewCase nextSteps()
{
    ViewCase view;
    view.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    view.from = TaskFixture::at(0, 0);
    view.till = TaskFixture::at(20, 23, 59);
    view.reviewScope = 1;
    view.sortOrder = 4;
    return view;
}

} // namespace TaskViewFixture
