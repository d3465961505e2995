// The connections from the quick-add window, the dock, the task view, their
// context menus and the clipboard to the main controller, made once during
// the start-up, in this order. A row that cannot connect is a warning, unless
// it is marked as waiting for the class that will offer its missing end.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockcontextmenuproxy.h"
#include "aiactiondockwidget.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "namedcalls.h"
#include "wiringlogging.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// The table below is constant data that exists before the window and its dock, so it names the
// ends of a connection instead of pointing to them. createUIConnections() turns each name into an
// object when it runs. A new enumerator needs a case in the switch there; without one it yields
// null, and the rows that use it are reported as unable to connect.
enum class Party { Controller, Dock, TaskView, TaskMenuProxy, LibraryMenuProxy, Clipboard };

// One row of the table. It stays a plain aggregate, so that a row can be written as a braced list:
// sender, signal, receiver, slot. The order of the fields is therefore the order of the values in
// each row.
struct Connection
{
    Party sender;
    // Text made by SIGNAL(), a literal that lives as long as the program, so the bare pointer is
    // enough. The text is looked up at run time, and the compiler does not notice a misspelt name.
    // The signature must be in Qt's normalized form, because the lookup compares it as written:
    // QString rather than const QString &, and no space after a comma.
    const char *signal;
    Party receiver;
    // The same form as the signal, made by SLOT(). The receiver may be the sender itself: the
    // dock's shareTriggered() leads to the dock's own sendCurrentListByEmail().
    const char *slot;
    // Set while one end is not built yet: the work that builds it.
    const char *pendingOn = nullptr;
};

// A row of four values leaves pendingOn null, as all the rows here do, so each is expected to
// connect. The order of rows counts where one signal has several receivers, since Qt calls
// directly connected slots in the order of connecting: on the task view's
// reloadAfterImportRequested(), reloadAfterSync() comes before changePropagatorForProjects().
// Several senders may also share a slot: undo records from the dock and from the task view both
// reach gotNewUndoObject(). When adding a row, look for the same signal under both senders, as
// itemDateChanged() and itemCountInListChanged() are listed for each.
const Connection UIConnections[] = {
    {Party::Controller, SIGNAL(requestUpdateAppBadgeOnUIThread()), Party::Controller, SLOT(updateAppBadge())},
    {Party::Dock, SIGNAL(itemSelectionChanged(QModelIndex,bool,bool)), Party::Controller, SLOT(itemSelectionChanged(QModelIndex,bool,bool))},
    {Party::Dock, SIGNAL(undoableActionTriggered(UndoRedoObject*)), Party::Controller, SLOT(gotNewUndoObject(UndoRedoObject*))},
    {Party::Dock, SIGNAL(uistyleChanged(int)), Party::Controller, SLOT(setUIStyle(int))},
    {Party::Dock, SIGNAL(resetAllTablesRequested()), Party::Controller, SLOT(resetAllTablesRequested())},
    {Party::Dock, SIGNAL(reloadPrivateSyncConnectionRequested(int)), Party::Controller, SLOT(reloadPrivateSyncConnectionRequested(int))},
    {Party::Dock, SIGNAL(showPrivateSyncSettingsRequested()), Party::Controller, SLOT(showCloudSyncPreferences())},
    {Party::TaskMenuProxy, SIGNAL(showTaskInspectorRequested()), Party::Controller, SLOT(showActionDetailsWindow())},
    {Party::TaskMenuProxy, SIGNAL(showCommentInspectorRequested(QString)), Party::Controller, SLOT(showCommentInspector(QString))},
    {Party::TaskMenuProxy, SIGNAL(addAttachmentToSelection()), Party::Controller, SLOT(addAttachmentToSelection())},
    {Party::TaskMenuProxy, SIGNAL(saveAttachmentsForSelectionRequested()), Party::Controller, SLOT(saveAttachmentsForSelection())},
    {Party::TaskMenuProxy, SIGNAL(newItemAsAction()), Party::Controller, SLOT(addNewItemAsAction())},
    {Party::TaskMenuProxy, SIGNAL(newItemAsInformation()), Party::Controller, SLOT(addNewItemAsInformation())},
    {Party::TaskMenuProxy, SIGNAL(newItemAsDecision()), Party::Controller, SLOT(addNewItemAsDecision())},
    {Party::TaskMenuProxy, SIGNAL(goToProjectRequested(QString)), Party::Controller, SLOT(goToProject(QString))},
    {Party::TaskMenuProxy, SIGNAL(convertItemToProjectRequested(QString)), Party::Controller, SLOT(convertItemToProject(QString))},
    {Party::LibraryMenuProxy, SIGNAL(projectStatusChanged(QString)), Party::Controller, SLOT(projectDataChanged(QString))},
    {Party::LibraryMenuProxy, SIGNAL(reloadAfterImportRequested()), Party::Controller, SLOT(reloadAfterSync())},
    {Party::LibraryMenuProxy, SIGNAL(editCurrentItem()), Party::TaskView, SLOT(editCurrentProject())},
    {Party::LibraryMenuProxy, SIGNAL(addProject()), Party::TaskView, SLOT(addProject())},
    {Party::LibraryMenuProxy, SIGNAL(addProjectFromTemplate()), Party::TaskView, SLOT(addProjectFromTemplate())},
    {Party::LibraryMenuProxy, SIGNAL(exportSelectedProject()), Party::TaskView, SLOT(exportSelectedProject())},
    {Party::LibraryMenuProxy, SIGNAL(addContext()), Party::TaskView, SLOT(addContext())},
    {Party::LibraryMenuProxy, SIGNAL(emptyTrash()), Party::Dock, SLOT(emptyTrash())},
    {Party::LibraryMenuProxy, SIGNAL(moveAllCompletedToTrash()), Party::Dock, SLOT(moveAllCompletedToTrash())},
    {Party::LibraryMenuProxy, SIGNAL(delSelectedItem()), Party::TaskView, SLOT(deleteSelectedItemFromLibrary())},
    {Party::LibraryMenuProxy, SIGNAL(showInspector()), Party::Controller, SLOT(showCollectionDetailsEditor())},
    {Party::LibraryMenuProxy, SIGNAL(shareOnCloud()), Party::Controller, SLOT(shareCurrentListOnCloud())},
    {Party::Dock, SIGNAL(filterCompletedMenuStatusChanged()), Party::Controller, SLOT(filterCompletedRefresh())},
    {Party::Dock, SIGNAL(filterTaskStructureMenuStatusChanged()), Party::Controller, SLOT(filterTaskStructureRefresh())},
    {Party::Dock, SIGNAL(filterShareMenuStatusChanged()), Party::Controller, SLOT(filterShareRefresh())},
    {Party::Dock, SIGNAL(itemCountInListChanged(QString,QString)), Party::Controller, SLOT(itemCountInCurrentListChanged(QString,QString))},
    {Party::Dock, SIGNAL(itemCountForContextUIDChanged(QString)), Party::Controller, SLOT(itemCountForContextUIDChanged(QString))},
    {Party::Dock, SIGNAL(itemDateChanged()), Party::Controller, SLOT(updateAppBadge())},
    {Party::Dock, SIGNAL(shareTriggered()), Party::Dock, SLOT(sendCurrentListByEmail())},
    {Party::Dock, SIGNAL(previewQuickAdd()), Party::Controller, SLOT(toggleQuickAddWindow())},
    {Party::Dock, SIGNAL(deactivateFirstRun()), Party::Controller, SLOT(disableFirstRun())},
    {Party::Dock, SIGNAL(rescheduleDisplayBarTypeChanged()), Party::Controller, SLOT(updateMenuView())},
    {Party::Dock, SIGNAL(itemListNeedsReload()), Party::Controller, SLOT(reloadCurrentProjectSelection())},
    {Party::Dock, SIGNAL(toggleCompletedTriggered()), Party::Controller, SLOT(viewToggleCompletedButtonTriggered())},
    {Party::Dock, SIGNAL(toggleTaskStructureTriggered()), Party::Controller, SLOT(viewToggleTaskStructureButtonTriggered())},
    {Party::Dock, SIGNAL(requestAuthenticationTriggered()), Party::Controller, SLOT(viewAuthenticateTriggered())},
    {Party::Dock, SIGNAL(closeInputPickerRequested()), Party::Controller, SLOT(closeInputPicker())},
    {Party::Dock, SIGNAL(actionListDisplayTypeChanged()), Party::Controller, SLOT(showActionsAsDidChange())},
    {Party::TaskView, SIGNAL(selectionChanged(QModelIndex)), Party::Controller, SLOT(itemSelectionChanged(QModelIndex))},
    {Party::TaskView, SIGNAL(deactivateFirstRun()), Party::Controller, SLOT(disableFirstRun())},
    {Party::TaskView, SIGNAL(addAttachmentToItemRequested(QString)), Party::Controller, SLOT(addAttachmentToItem(QString))},
    {Party::TaskView, SIGNAL(itemCountInListChanged(QString,QString)), Party::Controller, SLOT(itemCountInCurrentListChanged(QString,QString))},
    {Party::TaskView, SIGNAL(itemListNeedsReload()), Party::Controller, SLOT(reloadCurrentProjectSelection())},
    {Party::TaskView, SIGNAL(undoableActionTriggered(UndoRedoObject*)), Party::Controller, SLOT(gotNewUndoObject(UndoRedoObject*))},
    {Party::TaskView, SIGNAL(projectInvalidated(QString)), Party::Controller, SLOT(projectWithUIDInvalidated(QString))},
    {Party::TaskView, SIGNAL(contextInvalidated(QString)), Party::Controller, SLOT(contextWithUIDInvalidated(QString))},
    {Party::TaskView, SIGNAL(showTaskInspectorRequested()), Party::Controller, SLOT(showActionDetailsWindow())},
    {Party::TaskView, SIGNAL(showLibraryInspectorRequested()), Party::Controller, SLOT(showCollectionDetailsEditor())},
    {Party::TaskView, SIGNAL(showCommentInspectorRequested(QString)), Party::Controller, SLOT(showCommentInspector(QString))},
    {Party::TaskView, SIGNAL(showCommentInspectorForProjectRequested(QString)), Party::Controller, SLOT(showCommentInspectorForProject(QString))},
    {Party::TaskView, SIGNAL(showCommentInspectorForContextRequested(QString)), Party::Controller, SLOT(showCommentInspectorForContext(QString))},
    {Party::TaskView, SIGNAL(itemDateChanged()), Party::Controller, SLOT(updateAppBadge())},
    {Party::TaskView, SIGNAL(itemCountForContextUIDChanged(QString)), Party::Controller, SLOT(itemCountForContextUIDChanged(QString))},
    {Party::TaskView, SIGNAL(contextModelInvalidated()), Party::Controller, SLOT(reloadContexts())},
    {Party::TaskView, SIGNAL(closeActionBarPickerRequested()), Party::Controller, SLOT(mapRequestsClosePicker())},
    {Party::TaskView, SIGNAL(projectDashboardSettingsChanged()), Party::Controller, SLOT(loadProjectDashboardMenuFromSettings())},
    {Party::TaskView, SIGNAL(goToProjectRequested(QString)), Party::Controller, SLOT(goToProject(QString))},
    {Party::TaskView, SIGNAL(myDayViewRequested()), Party::Controller, SLOT(showMyDayView())},
    {Party::TaskView, SIGNAL(goToContextRequested(QString)), Party::Controller, SLOT(goToContext(QString))},
    {Party::TaskView, SIGNAL(goToReviewNextStepsForDateRequested(QString)), Party::Controller, SLOT(goToReviewNextStepsForDate(QString))},
    {Party::TaskView, SIGNAL(projectSelectionChanged(QString,QString)), Party::Controller, SLOT(projectSelectionChanged(QString,QString))},
    {Party::TaskView, SIGNAL(actionListDisplayTypeChanged()), Party::Controller, SLOT(showActionsAsDidChange())},
    {Party::TaskView, SIGNAL(toggleProjectDashboardRequested(int)), Party::Controller, SLOT(toggleProjectDashboard(int))},
    {Party::TaskView, SIGNAL(toggleViewCalendar()), Party::Controller, SLOT(toggleCalendarDock())},
    {Party::TaskView, SIGNAL(sidePanelsShownChanged()), Party::Controller, SLOT(updateSidePanelChecks())},
    {Party::TaskView, SIGNAL(toggleViewLibrary()), Party::Controller, SLOT(toggleProjectDock())},
    {Party::TaskView, SIGNAL(reloadAfterImportRequested()), Party::Controller, SLOT(reloadAfterSync())},
    {Party::TaskView, SIGNAL(projectSortOrderChanged(int)), Party::Controller, SLOT(setProjectsSortOrder(int))},
    {Party::TaskView, SIGNAL(contextSortOrderChanged(int)), Party::Controller, SLOT(setContextsSortOrder(int))},
    {Party::TaskView, SIGNAL(taskSortOrderChanged(int)), Party::Controller, SLOT(setItemSorting(int))},
    {Party::TaskView, SIGNAL(aidFilterChanged(int)), Party::Controller, SLOT(setAIDFilter(int))},
    {Party::TaskView, SIGNAL(showActionsCompact()), Party::Controller, SLOT(toggleShowActionsCompact())},
    {Party::TaskView, SIGNAL(showActionsExpanded()), Party::Controller, SLOT(toggleShowActionsExpanded())},
    {Party::TaskView, SIGNAL(requestDuplicate()), Party::Controller, SLOT(duplicate())},
    {Party::TaskView, SIGNAL(requestDuplicatePlain()), Party::Controller, SLOT(duplicatePlain())},
    {Party::TaskView, SIGNAL(requestShowPreferences(int)), Party::Controller, SLOT(preferences(int))},
    {Party::TaskView, SIGNAL(exitButtonPressed()), Party::Controller, SLOT(quit())},
    {Party::TaskView, SIGNAL(printButtonPressed()), Party::Controller, SLOT(print())},
    {Party::TaskView, SIGNAL(shareButtonPressed()), Party::Controller, SLOT(shareCurrentListOnCloud())},
    {Party::TaskView, SIGNAL(exportAsReportButtonPressed()), Party::Dock, SLOT(exportWithManager())},
    {Party::TaskView, SIGNAL(sendListByMailButtonPressed()), Party::Dock, SLOT(sendCurrentListByEmail())},
    {Party::TaskView, SIGNAL(sendCurrentTaskByMailButtonPressed()), Party::Dock, SLOT(sendCurrentTaskByEmail())},
    {Party::TaskView, SIGNAL(importFromOSXReminderButtonPressed()), Party::Controller, SLOT(importFromOSXReminders())},
    {Party::TaskView, SIGNAL(importFromOutlookButtonPressed()), Party::Controller, SLOT(importFromOutlookTasks())},
    {Party::TaskView, SIGNAL(importFromGoogleTasksButtonPressed()), Party::Controller, SLOT(importFromGoogleTasks())},
    {Party::TaskView, SIGNAL(importMindMapButtonPressed()), Party::Controller, SLOT(importMindMap())},
    {Party::TaskView, SIGNAL(importMindManagerMapButtonPressed()), Party::Controller, SLOT(importMindManagerMap())},
    {Party::TaskView, SIGNAL(showOnlineManualButtonPressed()), Party::Controller, SLOT(showOnlineManual())},
    {Party::TaskView, SIGNAL(showOnlineSupportButtonPressed()), Party::Controller, SLOT(showOnlineSupportSystem())},
    {Party::TaskView, SIGNAL(checkForUpdatesButtonPressed()), Party::Controller, SLOT(checkForUpdate())},
    {Party::TaskView, SIGNAL(convertItemToProjectRequested(QString)), Party::Controller, SLOT(convertItemToProject(QString))},
    {Party::TaskView, SIGNAL(automateMoveAllOverdueToToday()), Party::Controller, SLOT(moveAllOverdueToToday())},
    {Party::TaskView, SIGNAL(automateMoveAllCompletedToTrash()), Party::Dock, SLOT(moveAllCompletedToTrash())},
    {Party::TaskView, SIGNAL(automateEmptyTrash()), Party::Dock, SLOT(emptyTrash())},
    {Party::TaskView, SIGNAL(appWindowClosing()), Party::Controller, SLOT(closingAppWindow())},
    {Party::TaskView, SIGNAL(openViewerForAttachment(QString)), Party::Controller, SLOT(openViewerForAttachment(QString))},
    {Party::TaskView, SIGNAL(attachmentsChangedForUID(QString)), Party::Controller, SLOT(attachmentsChangedForUID(QString))},
    {Party::TaskView, SIGNAL(saveAllAttachmentsRequested()), Party::Controller, SLOT(saveAttachmentsForSelection())},
    {Party::TaskView, SIGNAL(itemNeedsReload(QString)), Party::Controller, SLOT(changePropagatorForTasks(QString))},
    {Party::TaskView, SIGNAL(reloadAfterImportRequested()), Party::Controller, SLOT(changePropagatorForProjects())},
    {Party::Clipboard, SIGNAL(changed(QClipboard::Mode)), Party::Controller, SLOT(clipboardContentChanged(QClipboard::Mode))},
    {Party::Clipboard, SIGNAL(dataChanged()), Party::Controller, SLOT(updateMenuEdit())},
    {Party::Clipboard, SIGNAL(selectionChanged()), Party::Controller, SLOT(updateMenuEdit())},
};
} // namespace

// Goes through the table once: find both objects, check that both names exist, then connect or
// record the row. The dock must exist before this runs, because the task view and both menu
// proxies are reached through it. Connections of an earlier run are not removed here, so this
// belongs at one place in the start-up. A row that fails does not stop the rows after it.
void MainWindowQMLIntegrated::createUIConnections()
{
    // The return type is spelled out because the cases return pointers to different classes;
    // without it the lambda's type could not be deduced. Each becomes the common QObject base,
    // which is all that the lookup by name needs.
    const auto party = [this](Party which) -> QObject * {
        switch (which) {
        case Party::Controller:
            return this;
        case Party::Dock:
            return _dock;
        case Party::TaskView:
            return _dock->mapWidget();
        case Party::TaskMenuProxy:
            return _dock->contextMenuProxy();
        case Party::LibraryMenuProxy:
            return _dock->projectDockContextMenuProxy();
        // The clipboard belongs to the application object, so that object must exist already; this
        // class only borrows the pointer.
        case Party::Clipboard:
            return QGuiApplication::clipboard();
        }
        // The switch has no default, so a compiler can warn about an enumerator without a case.
        // This line serves a value that no case handles, and the null it returns makes the row
        // unresolved instead of leading to a call on no object.
        return nullptr;
    };
    // Emptied first, so that the list describes the latest run alone and a repeated run does not
    // report a row twice.
    _unresolvedConnections.clear();
    for (const Connection &connection : UIConnections) {
        // Both ends are looked up anew for each row, and either may be null; the test below checks
        // the pointers before it asks for a meta object.
        QObject *sender = party(connection.sender);
        QObject *receiver = party(connection.receiver);
        // SIGNAL() and SLOT() prefix the signature with a kind code.
        const bool resolves = sender && receiver && sender->metaObject()->indexOfSignal(connection.signal + 1) >= 0
                              && receiver->metaObject()->indexOfMethod(connection.slot + 1) >= 0;
        // The text for the log and the lists, for example "itemDateChanged() -> updateAppBadge()".
        // It names no party, so the dock's and the task view's rows for that pair read the same.
        // pendingConnections() builds its text in the same way, so entries of the two lists can be
        // compared; change both together.
        const QString row = QString::fromLatin1(connection.signal + 1) + QLatin1String(" -> ")
                            + QString::fromLatin1(connection.slot + 1);
        // The check covers only the presence of the two names. It does not compare their
        // arguments, so a row whose slot wants other arguments than the signal offers passes here
        // and goes on to the connect call.
        if (!resolves) {
            // The second field tells the two sorts of failure apart: fromLatin1() turns a null
            // pendingOn into a null string, so an empty field means a row that was expected to
            // connect.
            _unresolvedConnections << UnresolvedConnection{row, QString::fromLatin1(connection.pendingOn)};
            // An expected gap is only a debug line in the application's category; an unexpected
            // one is a warning in the wiring category, where it stands out.
            if (connection.pendingOn)
                qCDebug(lcApp) << "waits for" << connection.pendingOn << ":" << row;
            else
                qCWarning(lcWiring) << "wiring row cannot connect:" << row;
            // The connect call is skipped for both sorts, as at least one end is known to be
            // absent.
            continue;
        }
        // Both ends exist now, so the mark is out of date and can be taken off the row. The row is
        // connected all the same: the mark changes what is reported, not what is wired.
        if (connection.pendingOn)
            qCWarning(lcWiring) << "wiring row connects but is still marked as waiting:" << row;
        connectNamed(sender, connection.signal, receiver, connection.slot);
    }
}

// Empty before createUIConnections() has run as well as after a run in which every row resolved,
// so an empty list says something only after the start-up. The caller gets a list of its own,
// which a later run does not change.
QList<MainWindowQMLIntegrated::UnresolvedConnection> MainWindowQMLIntegrated::unresolvedConnections() const
{
    return _unresolvedConnections;
}

// Reads the marks in the table and touches no object, so the answer is the same before and after
// the connections are made. It lists what is marked, whether or not the row connects by now;
// unresolvedConnections() tells what really failed. With no marked row in the table the list is
// empty.
QList<MainWindowQMLIntegrated::PendingConnection> MainWindowQMLIntegrated::pendingConnections()
{
    QList<PendingConnection> rows;
    for (const Connection &connection : UIConnections) {
        // Only a row with a mark gets this far, so the second field is built from a real text
        // here. As in createUIConnections(), the + 1 steps over the kind code in front of each
        // signature, which would otherwise show as a digit before the name.
        if (connection.pendingOn)
            rows << PendingConnection{QString::fromLatin1(connection.signal + 1) + QLatin1String(" -> ")
                                          + QString::fromLatin1(connection.slot + 1),
                                      QString::fromLatin1(connection.pendingOn)};
    }
    return rows;
}
