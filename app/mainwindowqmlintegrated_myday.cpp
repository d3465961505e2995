// The main controller's side of the My Day window.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "actionmodel.h"
#include "xamydayhandler.h"
#include "xaprivatecloudsynccontroller.h"
#include "xaqmlhelper.h"

// Ties the My Day handler to the main controller in both directions: its invalidations reload
// tasks and projects here, and propagated changes make it reload. A null handler is ignored.
void MainWindowQMLIntegrated::attachMyDayHandler(XAMyDayHandler *handler)
{
    if (!handler)
        return;
    _myDayHandler = handler;
    handler->setPrivateCloudSyncController(_privateCloudSyncController);
    connect(handler, &XAMyDayHandler::invalidateProject, this,
            &MainWindowQMLIntegrated::projectWithUIDInvalidated);
    connect(handler, &XAMyDayHandler::invalidateTask, this, &MainWindowQMLIntegrated::taskWithUIDInvalidated);
    connect(this, &MainWindowQMLIntegrated::propagateChangesToTask, handler, &XAMyDayHandler::reloadModelRequested);
    // With the handler as context object, the connection ends when it is destroyed, so the
    // captured pointer is not used afterwards.
    connect(this, &MainWindowQMLIntegrated::propagateChangesToAllProjects, handler,
            [handler] { handler->reloadModelRequested(); });
}

void MainWindowQMLIntegrated::taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound)
{
    // The task's row can only be reloaded while a list is loaded.
    if (_dock && _dock->actionModel())
        _dock->actionModel()->reloadItemWithUID(taskUID, fullReloadIfNotFound);
}

void MainWindowQMLIntegrated::showMyDayView()
{
    XAQMLHelper::showMyDayView();
}
