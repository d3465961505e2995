// The main controller's side of the My Day window.
#include "mainwindowqmlintegrated.h"

#include "xamydayhandler.h"
#include "xaprivatecloudsynccontroller.h"

void MainWindowQMLIntegrated::attachMyDayHandler(XAMyDayHandler *handler)
{
    if (!handler)
        return;
    _myDayHandler = handler;
    handler->setPrivateCloudSyncController(_privateCloudSyncController);
    connect(handler, &XAMyDayHandler::invalidateProject, this,
            &MainWindowQMLIntegrated::projectWithUIDInvalidated);
    connect(this, &MainWindowQMLIntegrated::propagateChangesToTask, handler, &XAMyDayHandler::reloadModelRequested);
    connect(this, &MainWindowQMLIntegrated::propagateChangesToAllProjects, handler,
            [handler] { handler->reloadModelRequested(); });
}
