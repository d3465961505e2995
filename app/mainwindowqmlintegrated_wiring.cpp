// The connections from the dock and the task view to the main controller,
// made once during the start-up, in this order.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"

namespace {
enum class Party { Controller, Dock, TaskView };

struct Connection
{
    Party sender;
    const char *signal;
    Party receiver;
    const char *slot;
};

const Connection UIConnections[] = {
    {Party::Dock, SIGNAL(uistyleChanged(int)), Party::Controller, SLOT(setUIStyle(int))},
    {Party::Dock, SIGNAL(filterCompletedMenuStatusChanged()), Party::Controller, SLOT(filterCompletedRefresh())},
    {Party::Dock, SIGNAL(filterTaskStructureMenuStatusChanged()), Party::Controller, SLOT(filterTaskStructureRefresh())},
    {Party::Dock, SIGNAL(filterShareMenuStatusChanged()), Party::Controller, SLOT(filterShareRefresh())},
    {Party::Dock, SIGNAL(deactivateFirstRun()), Party::Controller, SLOT(disableFirstRun())},
    {Party::Dock, SIGNAL(itemListNeedsReload()), Party::Controller, SLOT(reloadCurrentProjectSelection())},
    {Party::Dock, SIGNAL(toggleCompletedTriggered()), Party::Controller, SLOT(viewToggleCompletedButtonTriggered())},
    {Party::Dock, SIGNAL(toggleTaskStructureTriggered()), Party::Controller, SLOT(viewToggleTaskStructureButtonTriggered())},
    {Party::Dock, SIGNAL(actionListDisplayTypeChanged()), Party::Controller, SLOT(showActionsAsDidChange())},
    {Party::TaskView, SIGNAL(deactivateFirstRun()), Party::Controller, SLOT(disableFirstRun())},
    {Party::TaskView, SIGNAL(itemListNeedsReload()), Party::Controller, SLOT(reloadCurrentProjectSelection())},
    {Party::TaskView, SIGNAL(projectInvalidated(QString)), Party::Controller, SLOT(projectWithUIDInvalidated(QString))},
    {Party::TaskView, SIGNAL(contextInvalidated(QString)), Party::Controller, SLOT(contextWithUIDInvalidated(QString))},
    {Party::TaskView, SIGNAL(contextModelInvalidated()), Party::Controller, SLOT(reloadContexts())},
    {Party::TaskView, SIGNAL(closeActionBarPickerRequested()), Party::Controller, SLOT(mapRequestsClosePicker())},
    {Party::TaskView, SIGNAL(projectDashboardSettingsChanged()), Party::Controller, SLOT(loadProjectDashboardMenuFromSettings())},
    {Party::TaskView, SIGNAL(goToProjectRequested(QString)), Party::Controller, SLOT(goToProject(QString))},
    {Party::TaskView, SIGNAL(goToContextRequested(QString)), Party::Controller, SLOT(goToContext(QString))},
    {Party::TaskView, SIGNAL(goToReviewNextStepsForDateRequested(QString)), Party::Controller, SLOT(goToReviewNextStepsForDate(QString))},
    {Party::TaskView, SIGNAL(projectSelectionChanged(QString,QString)), Party::Controller, SLOT(projectSelectionChanged(QString,QString))},
    {Party::TaskView, SIGNAL(actionListDisplayTypeChanged()), Party::Controller, SLOT(showActionsAsDidChange())},
    {Party::TaskView, SIGNAL(toggleProjectDashboardRequested(int)), Party::Controller, SLOT(toggleProjectDashboard(int))},
    {Party::TaskView, SIGNAL(toggleViewCalendar()), Party::Controller, SLOT(toggleCalendarDock())},
    {Party::TaskView, SIGNAL(toggleViewLibrary()), Party::Controller, SLOT(toggleProjectDock())},
    {Party::TaskView, SIGNAL(projectSortOrderChanged(int)), Party::Controller, SLOT(setProjectsSortOrder(int))},
    {Party::TaskView, SIGNAL(contextSortOrderChanged(int)), Party::Controller, SLOT(setContextsSortOrder(int))},
    {Party::TaskView, SIGNAL(taskSortOrderChanged(int)), Party::Controller, SLOT(setItemSorting(int))},
    {Party::TaskView, SIGNAL(aidFilterChanged(int)), Party::Controller, SLOT(setAIDFilter(int))},
    {Party::TaskView, SIGNAL(showActionsCompact()), Party::Controller, SLOT(toggleShowActionsCompact())},
    {Party::TaskView, SIGNAL(showActionsExpanded()), Party::Controller, SLOT(toggleShowActionsExpanded())},
    {Party::TaskView, SIGNAL(exitButtonPressed()), Party::Controller, SLOT(quit())},
    {Party::TaskView, SIGNAL(appWindowClosing()), Party::Controller, SLOT(closingAppWindow())},
    {Party::TaskView, SIGNAL(itemNeedsReload(QString)), Party::Controller, SLOT(changePropagatorForTasks(QString))},
    {Party::TaskView, SIGNAL(reloadAfterImportRequested()), Party::Controller, SLOT(changePropagatorForProjects())},
    {Party::TaskView, SIGNAL(undoableActionTriggered(UndoRedoObject*)), Party::Controller, SLOT(gotNewUndoObject(UndoRedoObject*))},
};
} // namespace

void MainWindowQMLIntegrated::createUIConnections()
{
    const auto party = [this](Party which) -> QObject * {
        switch (which) {
        case Party::Controller:
            return this;
        case Party::Dock:
            return _dock;
        case Party::TaskView:
            return _dock->mapWidget();
        }
        return nullptr;
    };
    for (const Connection &connection : UIConnections) {
        if (!connect(party(connection.sender), connection.signal, party(connection.receiver), connection.slot))
            qCWarning(lcApp) << "connection failed:" << connection.signal << connection.slot;
    }
}
