// Settings propagation, the database switch and the view options that the
// command registry mirrors.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "cloudpage.h"
#include "dashboardtiles.h"
#include "databaselocation.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "preferencesdialog.h"
#include "preferencestore.h"
#include "xawinsupport.h"
#include "reserveduids.h"
#include "syncserver.h"
#include "wifipage.h"
#include "viewstyles.h"
#include "writekeeper.h"
#include "xaauthenticatedialog.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAction>

namespace {
using Action = MainWindowQMLIntegrated::MenuAction;

using CodedAction = MainWindowQMLIntegrated::CodedAction;

// In the order that decides which code is stored when several are on.
const CodedAction ProjectSortActions[] = {
    {0, MainWindowQMLIntegrated::ActionProjectSortManually}, {4, MainWindowQMLIntegrated::ActionProjectSortDueDate},
    {3, MainWindowQMLIntegrated::ActionProjectSortStartDate}, {2, MainWindowQMLIntegrated::ActionProjectSortStatus},
    {5, MainWindowQMLIntegrated::ActionProjectSortPriority}, {1, MainWindowQMLIntegrated::ActionProjectSortName},
};
// Context codes 6 to 8 do not overlap with the project codes 1 to 5, while 0 means manual order in
// both. The entry by name stands last, so its code would win if several were checked.
const CodedAction ContextSortActions[] = {
    {0, MainWindowQMLIntegrated::ActionContextSortManually}, {8, MainWindowQMLIntegrated::ActionContextSortLocation},
    {7, MainWindowQMLIntegrated::ActionContextSortContact}, {6, MainWindowQMLIntegrated::ActionContextSortName},
};

// Joins the three names of a dashboard tile: the code the menu handlers pass, the list id kept in
// the stored tiles, and the menu action that shows the check mark.
struct DashboardTile
{
    int code;
    // Only refers to its text without owning it, so the constant behind it has to live as long as
    // the table.
    QLatin1String uid;
    Action action;
};
// Rows are found by code, not by position: code 100 is at index 8. A changed code has to be
// changed in the matching viewChangeProjectDashboard handler as well.
const DashboardTile DashboardTileActions[] = {
    {0, ReservedUID::Inbox, MainWindowQMLIntegrated::ActionDashboardInbox},
    {1, ReservedUID::ReviewOverdue, MainWindowQMLIntegrated::ActionDashboardOverdue},
    {2, ReservedUID::ReviewToday, MainWindowQMLIntegrated::ActionDashboardToday},
    {3, ReservedUID::ReviewThisWeek, MainWindowQMLIntegrated::ActionDashboardThisWeek},
    {4, ReservedUID::ReviewFlagged, MainWindowQMLIntegrated::ActionDashboardFlagged},
    {5, ReservedUID::ReviewSomeday, MainWindowQMLIntegrated::ActionDashboardSomeday},
    {6, ReservedUID::ReviewEverything, MainWindowQMLIntegrated::ActionDashboardEverything},
    {7, ReservedUID::ReviewPriority, MainWindowQMLIntegrated::ActionDashboardPriority},
    {100, ReservedUID::ReviewCompletedWeekly, MainWindowQMLIntegrated::ActionDashboardWeekly},
    {101, ReservedUID::ReviewCompletedDaily, MainWindowQMLIntegrated::ActionDashboardDaily},
};
// Checked only as long as no choice of tiles was ever stored; it does not store anything itself.
const QList<Action> DefaultDashboardMenu = {
    MainWindowQMLIntegrated::ActionDashboardDaily, MainWindowQMLIntegrated::ActionDashboardWeekly,
    MainWindowQMLIntegrated::ActionDashboardInbox, MainWindowQMLIntegrated::ActionDashboardOverdue,
    MainWindowQMLIntegrated::ActionDashboardToday, MainWindowQMLIntegrated::ActionDashboardThisWeek,
};

// The position in the result is the sort code used by setItemSorting, from 0 for flagged to 5 for
// manual. The enumerators must therefore stay side by side and in this order.
QList<Action> taskSortActions()
{
    QList<Action> actions;
    for (int action = MainWindowQMLIntegrated::ActionSortFlagged; action <= MainWindowQMLIntegrated::ActionSortManually;
         ++action)
        actions << Action(action);
    return actions;
}

QList<Action> aidFilterActions()
{
    return {MainWindowQMLIntegrated::ActionAIDFilterOff, MainWindowQMLIntegrated::ActionAIDFilterIntelligent,
            MainWindowQMLIntegrated::ActionAIDFilterActions, MainWindowQMLIntegrated::ActionAIDFilterInformation,
            MainWindowQMLIntegrated::ActionAIDFilterDecisions};
}
} // namespace

// Makes the entries behave like radio buttons: code 4 in the project table checks the due date and
// clears the other five. A code that is not in the table leaves them all unchecked. The end
// pointer is one past the last entry.
void MainWindowQMLIntegrated::selectCodedAction(const CodedAction *begin, const CodedAction *end, int code)
{
    for (const CodedAction *entry = begin; entry != end; ++entry)
        menuAction(entry->action)->setChecked(entry->code == code);
}

// Gives a result only inside a slot started by one of the table's actions. On a direct call
// sender() is null and so is the result, which callers take as nothing to do. The pointer leads
// into the table that was passed in.
const MainWindowQMLIntegrated::CodedAction *MainWindowQMLIntegrated::sendingAction(const CodedAction *begin,
                                                                                     const CodedAction *end) const
{
    for (const CodedAction *entry = begin; entry != end; ++entry) {
        if (sender() && menuAction(entry->action) == sender())
            return entry;
    }
    return nullptr;
}

void MainWindowQMLIntegrated::reviewSettingsChanged()
{
    if (!_dock)
        return;
    _dock->setRescheduleDisplayBarType(PreferenceStore::intValue(QStringLiteral("rescheduleReview"), 0));
    _dock->dayBreakUpdate(true);
    // -1 makes setItemSorting read the stored order again.
    setItemSorting(-1);
    loadTaskListSettings();
}

// Only a stored 0 selects this calendar; with nothing stored the value is 1 and the answer is
// false.
bool MainWindowQMLIntegrated::showsOutlookCalendar()
{
    return PreferenceStore::intValue(QStringLiteral("calsidebarScopeSelection"), 1) == 0;
}

void MainWindowQMLIntegrated::calSidebarSettingsChanged()
{
    // Done before the dock is checked, so the change handler follows the setting even when no task
    // view exists.
    if (_winSupport)
        _winSupport->registerEventStoreChangeHandler(showsOutlookCalendar());
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    taskView->setGlobalEventStoreDisplayEnabled(showsOutlookCalendar());
    taskView->reloadCalendar();
    taskView->reloadBackstageSettingsForCalendar();
}

void MainWindowQMLIntegrated::displaySettingsChanged()
{
    if (!_dock)
        return;
    // Read once because the same style is applied both before and after the reload.
    const int taskStyle = PreferenceStore::intValue(QStringLiteral("displayTaskUIStyle2Selection"), 25);
    _dock->setUIStyle(taskStyle, false);
    _dock->mapWidget()->setLibraryUIStyle(PreferenceStore::intValue(QStringLiteral("displayLibraryUIStyle2Selection"), 0));
    _dock->mapWidget()->setLibraryUISize(PreferenceStore::intValue(QStringLiteral("displayLibraryUISize2Selection"), 1));
    _dock->reload();
    _dock->reloadWithFilterApplied(false, false);
    _dock->setUIStyle(taskStyle);
}

// Runs after the new choice is already in the preferences. Everything that belongs to the open
// database is written before it is closed: the note in the task view, then kept writes, then open
// notes. If the new database does not open, the previous one is tried again, and in either case
// the rest of the program is connected anew.
void MainWindowQMLIntegrated::databasePreferencesChanged()
{
    // Taken from the open connection, since the preferences already name the new choice. Both ways
    // back, the refusal and the failed opening, depend on this copy.
    const DatabaseLocation previous = DatabaseLocation::ofConnection(DBHandler::masterDatabase());
    // A note still being typed in the task view belongs to the database that is open.
    if (_dock)
        _dock->mapWidget()->saveCachedUpdate();
    // Kept writes belong to the database that is open: it stays open until they are stored.
    if (_writeKeeper->isKeeping() && !_writeKeeper->storeKeptWrites()) {
        // The switch is refused, so the preferences have to name the database that stays open;
        // otherwise the next opening would use the new one.
        if (previous.isValid())
            previous.writeToPreferences();
        DialogPresenter::current()->showMessage(
            tr("Database Not Changed"),
            tr("%n change(s) to the open database are not saved yet. Quorvane keeps working with it until they "
               "are; please choose the other database again then.", "", _writeKeeper->keptCount()),
            tr("Close"));
        return;
    }
    // Open notes are written to the database they came from.
    for (const QString &uid : _commentInspectors.keys())
        closeCommentInspector(uid);
    // The old connection is gone from here on, so even a failed switch needs a reopening and all
    // the steps that follow.
    DBHandler::masterDatabase().close();
    if (reopenDatabase()) {
        qCDebug(lcApp) << "DB connection created.";
    } else {
        qCDebug(lcApp) << "db connection failed.";
        // The new choice cannot be used: go back to the database that was open.
        if (previous.isValid())
            previous.writeToPreferences();
        // Only tried when the previous location was valid, since just then do the preferences
        // point back to it. The result decides which of the two messages is shown.
        const bool restored = previous.isValid() && reopenDatabase();
        DialogPresenter::current()->showMessage(
            tr("Database Not Changed"),
            restored ? tr("The selected database could not be opened. Quorvane keeps working with the database "
                          "that was open before.")
                     : tr("The selected database could not be opened, and the database that was open before "
                          "could not be opened again."),
            tr("Close"));
    }
    // The undo steps came from the connection that was closed, so they are dropped even when the
    // same database was opened again.
    clearUndoHistory();
    if (_dock) {
        // Dock, task view, sync server and cloud controller are all given the master database
        // again, as the connection was closed and reopened in between.
        _dock->changeDB(DBHandler::masterDatabase());
        _dock->mapWidget()->changeDB(DBHandler::masterDatabase());
        reloadAfterSync();
        // Follows the reload, so the task view receives the model the dock has by then.
        _dock->mapWidget()->setModel(_dock->actionModel(), false);
    }
    if (_syncServer)
        _syncServer->setDatabase(DBHandler::masterDatabase());
    _privateCloudSyncController->setDatabase(DBHandler::masterDatabase());
    if (_databaseFileWatch)
        _databaseFileWatch->watchMasterFile();
    // Comes last, when the database in use is settled, so the reminders match it.
    reloadReminders();
}

// The dialog is built on first use and then kept, so its signals are connected once and its pages
// get their sync objects once, as they are at that moment.
void MainWindowQMLIntegrated::preferences(int preselect)
{
    if (!_preferencesDialog) {
        _preferencesDialog = std::make_unique<PreferencesDialog>();
        connectSettingsSignals(_preferencesDialog.get());
        _preferencesDialog->wifiPage()->setSyncServer(_syncServer.get());
        _preferencesDialog->cloudPage()->setCloudSyncController(_privateCloudSyncController);
    }
    _preferencesDialog->show();
    // An open dialog may lie behind other windows, so showing it is not enough.
    _preferencesDialog->raise();
    _preferencesDialog->setFocus(Qt::OtherFocusReason);
    _preferencesDialog->activateWindow();
    _preferencesDialog->selectPage(preselect);
}

void MainWindowQMLIntegrated::showCalendarPreferences()
{
    preferences(PreferencesDialog::Review);
}

void MainWindowQMLIntegrated::showCloudSyncPreferences()
{
    preferences(PreferencesDialog::Cloud);
}

void MainWindowQMLIntegrated::viewAuthenticateTriggered()
{
    XAAuthenticateDialog dialog;
    // exec() blocks until the dialog is closed and runs an event loop meanwhile, so the dock is
    // checked only afterwards. A cancelled dialog leaves the level as it was.
    if (dialog.exec() == QDialog::Accepted && _dock)
        _dock->setAuthenticationLevel(dialog.authenticationLevel(), true);
}

// Opens the database named in the preferences; databasePreferencesChanged relies on this when it
// writes the previous location back and calls again. Writes kept from the last run are stored only
// after a successful opening.
bool MainWindowQMLIntegrated::reopenDatabase()
{
    if (!DBHandler().createAndOpenMasterDBConnection(nullptr))
        return false;
    storeWritesKeptAtTheLastEnd();
    return true;
}

// Puts the stored settings into the menu and only then reloads, because
// reloadLibraryWithViewOptions reads the check marks and not the preferences. With nothing stored,
// projects sort by code 1 and contexts by code 6, both by name, and the three extra kinds of
// project stay hidden.
void MainWindowQMLIntegrated::loadLibrarySettings()
{
    menuAction(ActionShowOnHold)->setChecked(PreferenceStore::intValue(QStringLiteral("libraryShowPausedProjects"), 0) > 0);
    menuAction(ActionShowCancelled)
        ->setChecked(PreferenceStore::intValue(QStringLiteral("libraryShowCanceledProjects"), 0) > 0);
    menuAction(ActionShowCompletedProjects)
        ->setChecked(PreferenceStore::intValue(QStringLiteral("libraryShowCompletedProjects"), 0) > 0);

    selectCodedAction(std::begin(ProjectSortActions), std::end(ProjectSortActions),
                      PreferenceStore::intValue(QStringLiteral("libraryProjectsSortOrder"), 1));
    selectCodedAction(std::begin(ContextSortActions), std::end(ContextSortActions),
                      PreferenceStore::intValue(QStringLiteral("libraryContextsSortOrder"), 6));
    reloadLibraryWithViewOptions(true, true);
}

// The menu's check marks are the source here, so they must be right before the call. Each half can
// be left out when its options have not changed.
void MainWindowQMLIntegrated::reloadLibraryWithViewOptions(bool reloadProjects, bool reloadContexts)
{
    AIActionMapWidget *taskView = mapWidget();
    if (!taskView)
        return;
    if (reloadProjects) {
        // Filters and sort order are set before the reload, which then runs once with both in
        // effect.
        taskView->libraryModels().setProjectFilters(menuAction(ActionShowOnHold)->isChecked(),
                                                    menuAction(ActionShowCancelled)->isChecked(),
                                                    menuAction(ActionShowCompletedProjects)->isChecked());
        for (const CodedAction &entry : ProjectSortActions) {
            if (menuAction(entry.action)->isChecked())
                taskView->presetProjectSortOrder(entry.code);
        }
        // The empty id reloads all projects, as the empty id below does for contexts.
        taskView->reloadProject(QString());
    }
    if (reloadContexts) {
        for (const CodedAction &entry : ContextSortActions) {
            if (menuAction(entry.action)->isChecked())
                taskView->presetContextSortOrder(entry.code);
        }
        taskView->reloadContext(QString());
    }
}

// Meant for callers that know the code. It has to be one from ProjectSortActions; with another, no
// entry is checked and no order is preset for the reload.
void MainWindowQMLIntegrated::setProjectsSortOrder(int sortorder)
{
    selectCodedAction(std::begin(ProjectSortActions), std::end(ProjectSortActions), sortorder);
    PreferenceStore::setValue(QStringLiteral("libraryProjectsSortOrder"), sortorder);
    reloadLibraryWithViewOptions(true, false);
}

// Works like setProjectsSortOrder but with the context codes 0, 6, 7 and 8, and reloads only the
// contexts.
void MainWindowQMLIntegrated::setContextsSortOrder(int sortorder)
{
    selectCodedAction(std::begin(ContextSortActions), std::end(ContextSortActions), sortorder);
    PreferenceStore::setValue(QStringLiteral("libraryContextsSortOrder"), sortorder);
    reloadLibraryWithViewOptions(false, true);
}

// The chosen order is found from the action that sent the signal, so a direct call does nothing;
// use setProjectsSortOrder for that.
void MainWindowQMLIntegrated::toggleToggleProjectsSortOrder()
{
    if (const CodedAction *sent = sendingAction(std::begin(ProjectSortActions), std::end(ProjectSortActions))) {
        // Also checks the sending action again: choosing the entry that is already active would
        // otherwise leave it unchecked.
        selectCodedAction(std::begin(ProjectSortActions), std::end(ProjectSortActions), sent->code);
        PreferenceStore::setValue(QStringLiteral("libraryProjectsSortOrder"), sent->code);
        reloadLibraryWithViewOptions(true, false);
    }
}

void MainWindowQMLIntegrated::toggleToggleContextsSortOrder()
{
    if (const CodedAction *sent = sendingAction(std::begin(ContextSortActions), std::end(ContextSortActions))) {
        selectCodedAction(std::begin(ContextSortActions), std::end(ContextSortActions), sent->code);
        PreferenceStore::setValue(QStringLiteral("libraryContextsSortOrder"), sent->code);
        reloadLibraryWithViewOptions(false, true);
    }
}

// The action already has its new state when its signal arrives, so reloading from the check marks
// is enough. The next two slots work the same way.
void MainWindowQMLIntegrated::toggleToggleShowPausedProjects()
{
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::toggleToggleShowCanceledProjects()
{
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::toggleToggleShowCompletedProjects()
{
    reloadLibraryWithViewOptions(true, false);
}

void MainWindowQMLIntegrated::loadTaskListSettings()
{
    if (!_dock)
        return;
    menuAction(ActionShowCompleted)->setChecked(PreferenceStore::intValue(QStringLiteral("itemListInPlaceCompleted"), 0) == 1);
    _dock->updateCompletedByMenuSelection(menuAction(ActionShowCompleted)->isChecked());
    // One number holds both options: 1 is subprojects, 2 is subcontexts, 3 is both, and any other
    // value is neither. With nothing stored both are on.
    const int subfolders = PreferenceStore::intValue(QStringLiteral("itemListInPlaceSubfolders"), 3);
    menuAction(ActionInPlaceSubprojects)->setChecked(subfolders == 1 || subfolders == 3);
    menuAction(ActionInPlaceSubcontexts)->setChecked(subfolders == 2 || subfolders == 3);
    _dock->updateInPlaceSubfoldersByMenuSelection(menuAction(ActionInPlaceSubprojects)->isChecked(),
                                                  menuAction(ActionInPlaceSubcontexts)->isChecked());
    _dock->updateDashboardScopeByMenuSelection(PreferenceStore::intValue(QStringLiteral("dashboardScopeSelection"), 0));
}

// Takes a sort code from 0 to 5, or -1 for the stored order, which is 5, manual, when none is
// stored. A code passed in is applied but not stored here.
void MainWindowQMLIntegrated::setItemSorting(int order)
{
    AIActionMapWidget *taskView = mapWidget();
    if (!taskView)
        return;
    // Has to be read before the new order is set, or the comparison at the end would never find a
    // change.
    const int previous = taskView->itemSortOrder();
    if (order == -1)
        order = PreferenceStore::intValue(QStringLiteral("itemSortOrder2"), 5);
    const QList<Action> group = taskSortActions();
    // The position in the group is the code, so order 3 checks the fourth action, due next.
    for (int i = 0; i < group.size(); ++i)
        menuAction(group.at(i))->setChecked(i == order);
    taskView->setItemSortOrder(order);
    // The list is loaded again only for a real change, so applying unchanged settings costs no
    // reload.
    if (order != previous)
        _dock->reloadWithFilterApplied(true, false);
}

// This handler and the five after it pass the position of their action in taskSortActions.
void MainWindowQMLIntegrated::viewChangeSortToFlagged()
{
    setItemSorting(0);
}

void MainWindowQMLIntegrated::viewChangeSortToPrioritized()
{
    setItemSorting(1);
}

void MainWindowQMLIntegrated::viewChangeSortToMostRecent()
{
    setItemSorting(2);
}

void MainWindowQMLIntegrated::viewChangeSortToDueNext()
{
    setItemSorting(3);
}

void MainWindowQMLIntegrated::viewChangeSortToAlphabetically()
{
    setItemSorting(4);
}

void MainWindowQMLIntegrated::viewChangeSortToManually()
{
    setItemSorting(5);
}

// Only moves the check marks; the filter itself is set elsewhere. The bits are 1 for actions, 2
// for information, 4 for decisions and 8 for intelligent, so 3 checks actions and information.
void MainWindowQMLIntegrated::setAIDFilterActions(int filter)
{
    for (Action action : aidFilterActions())
        menuAction(action)->setChecked(false);
    // 7 has all three kinds switched on and so hides none of them, which is why it counts as off
    // just like 0.
    if (filter == 0 || filter == 7) {
        menuAction(ActionAIDFilterOff)->setChecked(true);
        return;
    }
    menuAction(ActionAIDFilterIntelligent)->setChecked(filter & 8);
    menuAction(ActionAIDFilterActions)->setChecked(filter & 1);
    menuAction(ActionAIDFilterInformation)->setChecked(filter & 2);
    menuAction(ActionAIDFilterDecisions)->setChecked(filter & 4);
}

// Keeps the task view, its ribbon icon and the menu on the same filter. With reload false the
// shown list is not loaded again here.
void MainWindowQMLIntegrated::setAIDFilter(int filter, bool reload)
{
    AIActionMapWidget *taskView = mapWidget();
    if (!taskView)
        return;
    taskView->setAIDFilter(filter);
    taskView->updateRibbonAIDFilterIcon();
    setAIDFilterActions(filter);
    if (reload)
        _dock->reloadWithFilterApplied(true, false);
}

void MainWindowQMLIntegrated::viewShowRefreshAllTriggered()
{
    reloadAfterSync();
}

// One slot serves all five filter actions and tells them apart by object name, so these names must
// match those given to the actions. An unknown sender changes no filter.
void MainWindowQMLIntegrated::viewToggleAIDFilter()
{
    if (!_dock)
        return;
    struct Selection
    {
        const char *objectName;
        bool actions, information, decisions, intelligent;
    };
    // Off switches on all three kinds, the same state as filter value 7.
    static const Selection selections[] = {
        {"viewAIDFilterOff", true, true, true, false},
        {"viewAIDFilterIntelligent", false, false, false, true},
        {"viewAIDFilterToggleAction", true, false, false, false},
        {"viewAIDFilterToggleInformation", false, true, false, false},
        {"viewAIDFilterToggleDecision", false, false, true, false},
    };
    const QString name = sender() ? sender()->objectName() : QString();
    for (const Selection &selection : selections) {
        if (name == QLatin1String(selection.objectName)) {
            _dock->updateAIDByMenuSelection(selection.actions, selection.information, selection.decisions,
                                            selection.intelligent);
            break;
        }
    }
    // Read back from the task view, because a clicked action has already changed its own check
    // mark and that need not agree with the resulting filter.
    setAIDFilterActions(_dock->mapWidget()->aidFilter());
}

// For a button outside the menu: the menu action has not changed yet, so it is switched first. The
// slot below serves the action itself, which has already changed, and switching there again would
// undo the click.
void MainWindowQMLIntegrated::viewToggleCompletedButtonTriggered()
{
    menuAction(ActionShowCompleted)->toggle();
    viewToggleCompletedTriggered();
}

void MainWindowQMLIntegrated::viewToggleCompletedTriggered()
{
    if (_dock)
        _dock->updateCompletedByMenuSelection(menuAction(ActionShowCompleted)->isChecked());
}

// Divided in two for the same reason as the pair for completed tasks.
void MainWindowQMLIntegrated::viewToggleTaskStructureButtonTriggered()
{
    menuAction(ActionShowStructure)->toggle();
    viewToggleTaskStructureTriggered();
}

void MainWindowQMLIntegrated::viewToggleTaskStructureTriggered()
{
    if (_dock)
        _dock->updateTaskStructureByMenuSelection(menuAction(ActionShowStructure)->isChecked());
}

// The dock takes both options in one call, so the unchanged one is sent along. The slot for
// subcontexts can therefore use this one.
void MainWindowQMLIntegrated::viewToggleInPlaceSubprojectsTriggered()
{
    if (_dock)
        _dock->updateInPlaceSubfoldersByMenuSelection(menuAction(ActionInPlaceSubprojects)->isChecked(),
                                                      menuAction(ActionInPlaceSubcontexts)->isChecked());
}

void MainWindowQMLIntegrated::viewToggleInPlaceSubcontextsTriggered()
{
    viewToggleInPlaceSubprojectsTriggered();
}

// Changes only whether the action can be used; its check mark stays, so the choice is still there
// when the action is enabled again.
void MainWindowQMLIntegrated::filterCompletedRefresh()
{
    if (_dock)
        menuAction(ActionShowCompleted)->setEnabled(_dock->completedFilterMenuEnabled());
}

void MainWindowQMLIntegrated::filterTaskStructureRefresh()
{
    if (_dock)
        menuAction(ActionShowStructure)->setEnabled(_dock->taskStructureFilterMenuEnabled());
}

// Both options depend on one answer from the dock and are enabled or disabled together.
void MainWindowQMLIntegrated::filterInPlaceSubfoldersRefresh()
{
    if (!_dock)
        return;
    const bool enabled = _dock->inPlaceSubfoldersFilterMenuEnabled();
    menuAction(ActionInPlaceSubprojects)->setEnabled(enabled);
    menuAction(ActionInPlaceSubcontexts)->setEnabled(enabled);
}

void MainWindowQMLIntegrated::filterShareRefresh()
{
    if (!_dock)
        return;
    menuAction(ActionShareProject)->setEnabled(_dock->shareProjectMenuEnabled());
    // Sharing a project and sharing a list are separate questions; the second decides for mail,
    // report and image export together.
    const bool listShareable = _dock->shareListMenuEnabled();
    for (Action action : {ActionSendListByEmail, ActionCreateReport, ActionExportAsImage})
        menuAction(action)->setEnabled(listShareable);
}

void MainWindowQMLIntegrated::loadProjectDashboardMenuFromSettings()
{
    for (const DashboardTile &tile : DashboardTileActions)
        menuAction(tile.action)->setChecked(false);
    // Asks whether tiles were ever stored, not whether the list is empty: a user who removed every
    // tile gets no check marks, not the defaults.
    if (!DashboardTiles::everStored()) {
        for (Action action : DefaultDashboardMenu)
            menuAction(action)->setChecked(true);
        return;
    }
    for (const QString &uid : DashboardTiles::stored()) {
        for (const DashboardTile &tile : DashboardTileActions) {
            // A stored id without a row in the table checks nothing.
            if (uid == tile.uid)
                menuAction(tile.action)->setChecked(true);
        }
    }
}

// Adds the tile if it is not stored and removes it if it is; code 101, for example, switches
// ReviewCompletedDaily. A code without a row is ignored. The choice is stored before the dock is
// checked, so it is kept without one.
void MainWindowQMLIntegrated::toggleProjectDashboard(int order)
{
    const auto tile = std::find_if(std::begin(DashboardTileActions), std::end(DashboardTileActions),
                                   [order](const DashboardTile &entry) { return entry.code == order; });
    if (tile == std::end(DashboardTileActions))
        return;
    const QString uid = tile->uid;
    QStringList tiles = DashboardTiles::stored();
    if (tiles.contains(uid))
        tiles.removeAll(uid);
    else
        tiles.append(uid);
    DashboardTiles::store(tiles);

    if (!_dock)
        return;
    // The list needs loading again only while the dashboard is on screen; the task view's own menu
    // is updated in any case.
    if (_dock->mapWidget()->selectedLibraryUID() == ReservedUID::ProjectDashboard)
        _dock->reloadItemsBySelection(ReservedUID::ProjectDashboard, false, 0, 0, 0, QString());
    _dock->mapWidget()->loadProjectDashboardMenuFromSettings();
}

// This handler and those after it pass the code of their row in DashboardTileActions, so a new
// tile needs both a row and a handler with the same code.
void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsDaily()
{
    toggleProjectDashboard(101);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardCompstatsWeekly()
{
    toggleProjectDashboard(100);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardInbox()
{
    toggleProjectDashboard(0);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardOverdue()
{
    toggleProjectDashboard(1);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardToday()
{
    toggleProjectDashboard(2);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardThisWeek()
{
    toggleProjectDashboard(3);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardFlagged()
{
    toggleProjectDashboard(4);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardSomeday()
{
    toggleProjectDashboard(5);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardEverything()
{
    toggleProjectDashboard(6);
}

void MainWindowQMLIntegrated::viewChangeProjectDashboardByPriority()
{
    toggleProjectDashboard(7);
}

// Asks the dock about each style, with and without preview, instead of remembering the last
// command, so the marks follow what is displayed. Combinations without an action are skipped.
void MainWindowQMLIntegrated::showActionsAsDidChange()
{
    if (!_dock)
        return;
    for (const ViewStyleRow &style : ViewStyles::rows()) {
        for (const bool withPreview : {false, true}) {
            if (QAction *action = viewStyleAction(style, withPreview))
                action->setChecked(_dock->displaysAs(style.style, withPreview));
        }
    }
}

// Acts only while displaysMenuStyle(true) holds, and the expanded command only while it holds for
// false; in other states they leave the display alone.
void MainWindowQMLIntegrated::toggleShowActionsCompact()
{
    if (_dock && _dock->displaysMenuStyle(true))
        _dock->viewAsList();
}

void MainWindowQMLIntegrated::toggleShowActionsExpanded()
{
    if (_dock && _dock->displaysMenuStyle(false))
        _dock->viewAsListWithPreview();
}

void MainWindowQMLIntegrated::toggleShowActionsAsList()
{
    if (_dock)
        _dock->viewAsList();
}

void MainWindowQMLIntegrated::toggleShowActionsAsMap()
{
    toggleShowActionsAsList();
}

void MainWindowQMLIntegrated::toggleShowActionsAsWBS()
{
    toggleShowActionsAsList();
}

void MainWindowQMLIntegrated::toggleShowActionsAsListWithPreview()
{
    if (_dock)
        _dock->viewAsListWithPreview();
}

void MainWindowQMLIntegrated::toggleShowActionsAsMapWithPreview()
{
    toggleShowActionsAsListWithPreview();
}

void MainWindowQMLIntegrated::toggleShowActionsAsWBSWithPreview()
{
    toggleShowActionsAsListWithPreview();
}

void MainWindowQMLIntegrated::toggleCalendarDock()
{
    if (!_dock)
        return;
    const bool visible = _dock->mapWidget()->calendarDockIsVisible();
    _dock->setCalendarDockVisible(!visible);
    // Read back rather than set from the value above, because a dock that was switched on may
    // still have to give way to the task list.
    updateSidePanelChecks();
}

void MainWindowQMLIntegrated::toggleProjectDock()
{
    if (!_dock)
        return;
    const bool visible = _dock->mapWidget()->projectDockIsVisible();
    // Handled like the calendar: the switch goes by visibility, the check mark by what is really
    // on screen.
    _dock->setLibraryVisible(!visible);
    updateSidePanelChecks();
}

void MainWindowQMLIntegrated::updateSidePanelChecks()
{
    if (!_dock)
        return;
    // A dock that gave way for the task list is not on screen: no check mark.
    const AIActionMapWidget *taskView = _dock->mapWidget();
    menuAction(ActionShowCalendar)->setChecked(taskView->calendarDockIsShown());
    menuAction(ActionShowLibrary)->setChecked(taskView->projectDockIsShown());
}

void MainWindowQMLIntegrated::togglePerspective()
{
    // State 0 changes to 1, and any other state goes back to 0.
    if (AIActionMapWidget *taskView = mapWidget())
        taskView->qmlPerspectiveButtonPressed(taskView->qmlPerspectiveButtonState() == 0 ? 1 : 0);
}

void MainWindowQMLIntegrated::toggleRibbonUI()
{
    if (AIActionMapWidget *taskView = mapWidget())
        taskView->setQMLRibbonUIVisible(!taskView->qmlRibbonUIVisible());
}

// Gives the stored number as it is, or 1 if none is stored; the library and ribbon versions below
// do the same with their own keys.
int MainWindowQMLIntegrated::onStartupShowCalendarStyle() const
{
    return PreferenceStore::intValue(QStringLiteral("displayCalSidebarUIShowOnStartup"), 1);
}

int MainWindowQMLIntegrated::onStartupShowLibraryStyle() const
{
    return PreferenceStore::intValue(QStringLiteral("displayLibraryUIShowOnStartup"), 1);
}

int MainWindowQMLIntegrated::onStartupShowRibbonStyle() const
{
    return PreferenceStore::intValue(QStringLiteral("displayRibbonUIShowOnStartup"), 1);
}

void MainWindowQMLIntegrated::setCalendarDockWidth(int width)
{
    qCDebug(lcApp) << "setCalendarDockWidth" << width;
}

void MainWindowQMLIntegrated::projectDockResized()
{
    qCDebug(lcApp) << "projectDockResized";
}
