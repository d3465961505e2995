#pragma once

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "fakedialogs.h"
#include "mainwindowqmlintegrated.h"
#include "openedurls.h"
#include "programstart.h"
#include "quorvanemain.h"
#include "startup.h"
#include "testdatabase.h"
#include "xaglobalshandler.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>
#include <memory>

// The main controller after a real start: the main window scene loaded in
// the engine, the dock and the task view created, over the "MASTER" database.
class RunningController
{
public:
    // Started within timeoutMs: the window is on show with its first list.
    bool start(int timeoutMs = 5000)
    {
        registerSceneTypes();
        setGlobalsHandler(&globals);
        controller = std::make_unique<MainWindowQMLIntegrated>();
        engine = std::make_unique<QQmlApplicationEngine>();
        controller->setEngine(engine.get());
        QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, controller.get(),
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        if (sceneCreated)
            QObject::connect(engine.get(), &QQmlApplicationEngine::objectCreated, sceneCreated);
        ProgramStart::setMainSceneContext(engine->rootContext(), *controller, &globals, 1.0);
        engine->load(QUrl(mainQMLFileURL()));
        return QTest::qWaitFor(
            [this] {
                return window() && window()->isVisible() && controller->dock() && !controller->dock()->isLoadingList();
            },
            timeoutMs);
    }

    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(engine->rootObjects().value(0)); }

    // The window as a desktop gives it (the offscreen screen makes it small),
    // for what takes its measure from the rows' width.
    static constexpr QSize DesktopWindowSize{1280, 800};
    bool showAtDesktopSize()
    {
        window()->resize(DesktopWindowSize);
        return QTest::qWaitFor([this] { return window()->contentItem()->width() == DesktopWindowSize.width(); });
    }

    ~RunningController()
    {
        ProgramStart::releaseTaskViewNodes(controller.get());
        setMainWindowRootObject(nullptr);
    }

    // The dock shows the list as a library selection does, authorised up to
    // the protection level; answers the model the task view shows, which the
    // dock frees at its next reload.
    ActionModel *showList(const QString &uid, int authenticationLevel = 3, int loadflag = 0)
    {
        AIActionDockWidget *dock = controller->dock();
        dock->setAuthenticationLevel(authenticationLevel, true);
        const ActionModel *before = dock->actionModel();
        dock->reloadItemsBySelection(uid, true, loadflag, 0, taskView()->itemSortOrder(), QString());
        // The review lists load once their filter bar has been read.
        if (!QTest::qWaitFor([&] { return dock->actionModel() != before; }))
            qWarning() << "the dock did not load" << uid;
        return dock->actionModel();
    }

    AIActionMapWidget *taskView() const { return controller->mapWidget(); }

    // Selects the tasks in this order; the first is the current one.
    void select(const QStringList &uids)
    {
        taskView()->clearSelection();
        for (const QString &uid : uids) {
            const QModelIndex row = taskView()->model()->indexForUID(uid, QString());
            if (uid == uids.constFirst())
                taskView()->changeSelectionByIndex(QString(), uid, 0);
            else
                taskView()->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Called with the main window's scene as soon as the engine has made it.
    std::function<void(QObject *)> sceneCreated;
    XAGlobalsHandler globals;
    std::unique_ptr<MainWindowQMLIntegrated> controller;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

// Answers from a script like its base and records the headings asked.
class HeadingDialogPresenter : public FakeDialogPresenter
{
public:
    QStringList headings;

    int execDialog(const QString &title, const QString &heading, const QString &text, const QString &fourth,
                   const QString &info, const QString &cancel, const QString &confirm) override
    {
        headings << heading;
        return FakeDialogPresenter::execDialog(title, heading, text, fourth, info, cancel, confirm);
    }
};
