// Every list change of the task view, the go-to commands and the relays of
// project, context and task changes.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "notewriter.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAction>
#include <QTimer>

namespace {
// Brings the ways of choosing a list together in the string overload of projectSelectionChanged,
// which loads the list and adjusts quick add and the dashboard menu. The goTo commands mostly pick
// a library tab and pass a list id through goToUID, while library rows supply their type and id
// from the model. Changes run the other way: an invalidated project or context is reloaded in the
// task view and in its open note window, or a change is sent on as a signal. The dock, the task
// view and the quick-add window may be absent, and the steps that need them are then skipped.
constexpr int ReloadSelectionDelayMs = 100;

enum LibraryTab { FocusTab = 0, ProjectsTab = 1, ContextsTab = 2 };

// C gives 1 and S gives 4; anything else, P and an empty type included, gives 0.
int loadKindForType(const QString &typeIdentifier)
{
    if (typeIdentifier == QLatin1String("C"))
        return 1;
    if (typeIdentifier == QLatin1String("S"))
        return 4;
    return 0;
}

// List ids of older versions, still found in stored links and settings.
QString currentListUID(const QString &uid)
{
    // An id that is not a key comes back unchanged, so callers can pass current and old ids alike.
    // The table is built once, on the first call.
    static const QHash<QString, QString> renamed = {
        {ReservedUID::LegacyReviewByDate, ReservedUID::ReviewNextSteps},
        {ReservedUID::LegacyReviewByDuration, ReservedUID::ReviewDuration},
        {ReservedUID::LegacyProjectDashboard, ReservedUID::ProjectDashboard},
        {ReservedUID::LegacyReviewSomeday, ReservedUID::ReviewSomeday},
        {ReservedUID::LegacyReviewFlagged, ReservedUID::ReviewFlagged},
        {ReservedUID::LegacyReviewAll, ReservedUID::ReviewEverything},
        {ReservedUID::LegacyReviewRepeating, ReservedUID::ReviewRepeating},
    };
    return renamed.value(uid, uid);
}
} // namespace

// The other overloads end here. The old list is prepared for the change and its search reset
// before the dock loads the new one; quick add and the dashboard actions follow last, because they
// depend on the list that was really opened.
void MainWindowQMLIntegrated::projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID,
                                                      const QString &loadFilter)
{
    qCDebug(lcApp) << "projectSelectionChanged" << typeIdentifier << loadByUID << loadFilter;
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    taskView->prepareModelChange();
    _dock->resetSearch(false);

    const int loadKind = loadKindForType(typeIdentifier);
    // Filter 0 puts the check mark on the Off entry and clears the others, so the menu starts each
    // list unfiltered.
    setAIDFilterActions(0);

    QString uid = loadByUID;
    ActionModel *model = _dock->actionModel();
    // Only kind 0 is checked: a project the model does not know opens the Inbox instead. From here
    // on uid, not loadByUID, names the list that is shown.
    if (loadKind == 0 && model && !model->projectExists(uid))
        uid = ReservedUID::Inbox;
    _dock->reloadItemsBySelection(uid, true, loadKind, 0, taskView->itemSortOrder(), loadFilter);
    taskView->deselectAll(QString());

    // The dock may have replaced its model for the new list.
    model = _dock->actionModel();
    // S lists load as kind 4 but still count as project lists here. A new task cannot go into a
    // read-only project, so quick add is then aimed at the Inbox, as it is for contexts.
    const bool projectList = typeIdentifier == QLatin1String("P") || typeIdentifier == QLatin1String("S");
    const bool readOnly = projectList && model && XAHelper::isProjectReadOnly(model, false, uid);
    if (_quickAddInspector)
        _quickAddInspector->showForProject(projectList && !readOnly ? uid : ReservedUID::Inbox, false, 0, 0, false);

    // Relies on the dashboard enumerators lying side by side from ActionDashboardDaily to
    // ActionDashboardPriority; one inserted between them would be switched here too.
    for (int action = ActionDashboardDaily; action <= ActionDashboardPriority; ++action)
        menuAction(MenuAction(action))->setEnabled(uid == ReservedUID::ProjectDashboard);
}

// The type and id are read from sibling columns, so the index may point at any column of the row.
// A non-empty uid replaces the row's id, but the type still comes from the row.
void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi, const QString &uid)
{
    const QString type = qmi.sibling(qmi.row(), ProjectListModel::TypeColumn).data().toString();
    const QString rowUID = qmi.sibling(qmi.row(), ProjectListModel::IDColumn).data().toString();
    projectSelectionChanged(type, uid.isEmpty() ? rowUID : uid, QString());
}

void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi)
{
    projectSelectionChanged(qmi, QString());
}

// Fits signals that pass the current and the previous index; the previous one has no effect.
void MainWindowQMLIntegrated::projectSelectionChanged(const QModelIndex &qmi, const QModelIndex &)
{
    projectSelectionChanged(qmi, QString());
}

namespace {
// The first entry of a kind ("P" projects, "C" contexts) in a library whose
// rows are one flat list; empty when there is none.
QString firstEntryOfKind(const ProjectListModel *library, const QString &kind)
{
    if (!library)
        return QString();
    for (int row = 0; row < library->rowCount(); ++row) {
        if (library->index(row, ProjectListModel::TypeColumn).data(Qt::EditRole).toString() == kind)
            return library->index(row, ProjectListModel::IDColumn).data(Qt::EditRole).toString();
    }
    return QString();
}
} // namespace

// With selectFirstChild, the Contexts id looks for the first C row in the context library, and any
// other id for the first P row in the project library. Without it, the given id is opened
// directly.
void MainWindowQMLIntegrated::goToUID(const QString &projectUID, const QString &, bool selectFirstChild)
{
    // The library's rows are one flat list: the group of projects or contexts
    // opens its first entry, of its own kind, when there is one.
    if (selectFirstChild && mapWidget()) {
        const bool contexts = projectUID == ReservedUID::Contexts;
        const QString kind = contexts ? QStringLiteral("C") : QStringLiteral("P");
        const QString first =
            firstEntryOfKind(contexts ? mapWidget()->contextModel() : mapWidget()->projectModel(), kind);
        if (!first.isEmpty()) {
            projectSelectionChanged(kind, first, QString());
            return;
        }
    }
    // Also reached when a group has no entry. The id then passes the existence check for type P
    // and can end in the Inbox.
    projectSelectionChanged(QStringLiteral("P"), projectUID, QString());
}

void MainWindowQMLIntegrated::_reloadCurrentProjectSelection()
{
    if (!_dock)
        return;
    // Selecting a list shows it as a plain list; the style shown before comes back.
    AIActionMapWidget *taskView = _dock->mapWidget();
    // Style and preview have to be read before the selection below changes them.
    const AIActionMapWidget::XA_MapStyles style = taskView->mapStyle();
    const bool withPreview = taskView->notePreviewLines() != 0;
    // The filter is empty, so a date set by goToReviewNextStepsForDate does not survive this
    // reload.
    projectSelectionChanged(taskView->selectedLibraryTabType(), taskView->selectedLibraryUID(), QString());
    _dock->viewAsMenuStyle(style, withPreview);
}

// Returns at once; the reload runs 100 ms later from the event loop and is dropped if the
// controller is destroyed before. Calls are not merged: two within the delay cause two reloads.
void MainWindowQMLIntegrated::reloadCurrentProjectSelection()
{
    QTimer::singleShot(ReloadSelectionDelayMs, this, &MainWindowQMLIntegrated::_reloadCurrentProjectSelection);
}

void MainWindowQMLIntegrated::selectLibraryTab(int tab)
{
    if (mapWidget())
        mapWidget()->selectLibraryTab(tab);
}

// Old ids are translated first, so a stored LegacyReviewFlagged becomes ReviewFlagged and runs
// goToReviewFlagged, which also switches the library tab. Ids outside the table are opened without
// touching the tab.
void MainWindowQMLIntegrated::goToProject(const QString &uid)
{
    const QString listUID = currentListUID(uid);
    using GoTo = void (MainWindowQMLIntegrated::*)();
    static const QList<QPair<QString, GoTo>> fixedLists = {
        {ReservedUID::Inbox, &MainWindowQMLIntegrated::goToInbox},
        {ReservedUID::ReviewEverything, &MainWindowQMLIntegrated::goToReviewEverything},
        {ReservedUID::ReviewFlagged, &MainWindowQMLIntegrated::goToReviewFlagged},
        {ReservedUID::ReviewPriority, &MainWindowQMLIntegrated::goToReviewPriority},
        {ReservedUID::ReviewRepeating, &MainWindowQMLIntegrated::goToReviewRepeating},
        {ReservedUID::ReviewDuration, &MainWindowQMLIntegrated::goToReviewDuration},
        {ReservedUID::ProjectDashboard, &MainWindowQMLIntegrated::goToProjectDashboard},
    };
    // Exact matches are tried before the prefix test below, which would otherwise catch those that
    // carry the prefix and open ReviewNextSteps for them.
    for (const auto &fixed : fixedLists) {
        if (listUID == fixed.first) {
            (this->*fixed.second)();
            return;
        }
    }
    if (listUID.startsWith(ReservedUID::ReviewPrefix))
        goToUID(ReservedUID::ReviewNextSteps, listUID, false);
    else
        goToUID(listUID, QString(), false);
}

void MainWindowQMLIntegrated::goToContext(const QString &uid)
{
    selectLibraryTab(ContextsTab);
    goToUID(ReservedUID::Contexts, QString(), true);
    // Has to come last: the call above may have opened the first context, and this one replaces it
    // with the wanted context.
    projectSelectionChanged(QStringLiteral("C"), uid, QString());
}

void MainWindowQMLIntegrated::goToReviewNextStepsForDate(const QString &sqlDate)
{
    selectLibraryTab(FocusTab);
    // Calls projectSelectionChanged directly because the date is passed as the load filter, and
    // goToUID sends an empty one.
    projectSelectionChanged(QStringLiteral("P"), ReservedUID::ReviewNextSteps, sqlDate);
}

void MainWindowQMLIntegrated::goToInbox()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::Inbox);
}

void MainWindowQMLIntegrated::goToProjectDashboard()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ProjectDashboard);
}

void MainWindowQMLIntegrated::goToReviewNextSteps()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewNextSteps);
}

void MainWindowQMLIntegrated::goToReviewNextStepsToday()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewNextSteps, ReservedUID::ReviewToday);
}

void MainWindowQMLIntegrated::goToReviewForTask(const QString &)
{
    // A reminder's task is found in Next Actions, not among a search's results.
    if (mapWidget())
        mapWidget()->endSearch();
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewNextSteps);
}

void MainWindowQMLIntegrated::goToReviewDuration()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewDuration);
}

void MainWindowQMLIntegrated::goToReviewEverything()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewEverything);
}

void MainWindowQMLIntegrated::goToReviewFlagged()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewFlagged);
}

void MainWindowQMLIntegrated::goToReviewPriority()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewPriority);
}

void MainWindowQMLIntegrated::goToReviewRepeating()
{
    selectLibraryTab(FocusTab);
    goToUID(ReservedUID::ReviewRepeating);
}

void MainWindowQMLIntegrated::goToProjects()
{
    selectLibraryTab(ProjectsTab);
    goToUID(ReservedUID::Projects, QString(), true);
}

void MainWindowQMLIntegrated::goToCompleted()
{
    selectLibraryTab(ProjectsTab);
    goToUID(ReservedUID::Completed);
}

void MainWindowQMLIntegrated::goToTrash()
{
    selectLibraryTab(ProjectsTab);
    goToUID(ReservedUID::Deleted);
}

void MainWindowQMLIntegrated::goToContexts()
{
    selectLibraryTab(ContextsTab);
    goToUID(ReservedUID::Contexts, QString(), true);
}

// Takes a project id, for example from a note window that has saved a project note. The root node
// is reloaded only if it shows this project; the top view and the settings inspector are refreshed
// for any id.
void MainWindowQMLIntegrated::projectDataChanged(const QString &uid)
{
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (taskView->rootItemSectionProjectUID() == uid)
        taskView->reloadRootNode();
    _dock->updateTopView();
    taskView->reloadValuesForCurrentSettingsInspector();
}

// Gets the project's id from the changed row. Unlike the overload that takes an id, it leaves the
// values in the settings inspector alone.
void MainWindowQMLIntegrated::projectDataChanged(const QModelIndex &qmi, const QModelIndex &)
{
    if (!_dock)
        return;
    const QString uid = qmi.sibling(qmi.row(), ProjectListModel::IDColumn).data().toString();
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (taskView->rootItemSectionProjectUID() == uid)
        taskView->reloadRootNode();
    _dock->updateTopView();
}

void MainWindowQMLIntegrated::contextDataChanged(const QString &)
{
    if (!_dock)
        return;
    _dock->updateTopView();
    _dock->mapWidget()->reloadValuesForCurrentSettingsInspector();
}

void MainWindowQMLIntegrated::projectWithUIDInvalidated(const QString &projectUID)
{
    if (mapWidget())
        mapWidget()->reloadProject(projectUID);
    // Runs without a task view too, since note windows are kept apart from it.
    showStoredNote(projectUID, NoteWriter::Project);
}

void MainWindowQMLIntegrated::contextWithUIDInvalidated(const QString &contextuid)
{
    if (mapWidget())
        mapWidget()->reloadContext(contextuid);
    showStoredNote(contextuid, NoteWriter::Context);
}

// An open note window of the project or context shows its note as stored now
// (after a clear, say), unless it holds an edit of its own.
void MainWindowQMLIntegrated::showStoredNote(const QString &uid, int itemType)
{
    AICommentInspector *note = commentInspectorForUID(uid);
    // The item type is compared as well as the id, because windows are stored by id alone and one
    // of another kind must not be loaded as this one.
    if (!note || note->itemType() != itemType || note->hasCachedUpdate())
        return;
    if (itemType == NoteWriter::Context)
        note->showForContext(uid, false);
    else
        note->showForProject(uid, false);
}

void MainWindowQMLIntegrated::recountItemsForAllContexts()
{
    reloadContexts();
}

void MainWindowQMLIntegrated::reloadContexts()
{
    // The empty id stands for all contexts, not for one.
    if (mapWidget())
        mapWidget()->reloadContext(QString());
}

void MainWindowQMLIntegrated::changePropagatorForTasks(const QString &modifiedTaskUID)
{
    emit propagateChangesToTask(modifiedTaskUID);
}

// An empty id stands for all projects and emits the general signal, which also makes an attached
// My Day handler reload; otherwise only the one project is announced.
void MainWindowQMLIntegrated::changePropagatorForProjects(const QString &modifiedProjectUID)
{
    if (modifiedProjectUID.isEmpty())
        emit propagateChangesToAllProjects();
    else
        emit propagateChangesToProject(modifiedProjectUID);
}

// A null model skips only the sync controller. It is still handed to quick add, the note windows
// and the note handler, so that none of them goes on with the previous list's model.
void MainWindowQMLIntegrated::changeModel(ActionModel *newModel)
{
    if (newModel)
        newModel->setSyncController(_privateCloudSyncController);
    if (_quickAddInspector)
        _quickAddInspector->setModel(newModel);
    // Open note windows read and write by uid, so each goes on with the new
    // list's model; its typed note is written through that model.
    for (AICommentInspector *inspector : qAsConst(_commentInspectors))
        inspector->setModel(newModel);
    if (_commentHandler)
        _commentHandler->setModel(newModel);
}

// Without a task view the result is 0, which is also the code of the flagged order, so a caller
// cannot tell the two apart.
int MainWindowQMLIntegrated::itemSorting() const
{
    return mapWidget() ? mapWidget()->itemSortOrder() : 0;
}

void MainWindowQMLIntegrated::projectTreeExpandAll()
{
    if (mapWidget())
        mapWidget()->projectTreeExpandAll();
}

void MainWindowQMLIntegrated::projectTreeExpandActive()
{
    if (mapWidget())
        mapWidget()->projectTreeExpandActive();
}

void MainWindowQMLIntegrated::projectTreeCollapseAll()
{
    if (mapWidget())
        mapWidget()->projectTreeCollapseAll();
}

void MainWindowQMLIntegrated::contextTreeExpandAll()
{
    if (mapWidget())
        mapWidget()->contextTreeExpandAll();
}

void MainWindowQMLIntegrated::contextTreeCollapseAll()
{
    if (mapWidget())
        mapWidget()->contextTreeCollapseAll();
}
