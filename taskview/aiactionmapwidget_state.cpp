// State and life cycle: construction, the model and database hand-over,
// deferred reload requests and the view-style switches.
#include "aiactionmapwidget.h"

#include "backgroundreader.h"


#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "projectlistmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskcommands.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QItemSelectionModel>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>

namespace {
// Time between choosing a view style and the rebuild of the rows in switchViewStyle.
constexpr int StyleSwitchDelayMs = 50;
// Quiet time after a model reset before the rows are rebuilt. Each further reset starts it anew.
constexpr int StaleRebuildDelayMs = 50;
} // namespace

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
    forwardPartSignals();
    setObjectName(QStringLiteral("ActionMapWidget"));
    _containerSceneFile = QStringLiteral("qrc:/QMLUI/Map/MapExtContainer.qml");
    // Must come before anything asks for the style: mapStyle() and viewStyle() dereference the
    // pointer set here without a check.
    setMapStyle(XA_MapStyleWBS);

    _reviewPreSelection = PreferenceStore::intValue(QStringLiteral("reviewPreSelection"), 6);
    _reviewByDurationPreSelection = PreferenceStore::intValue(QStringLiteral("reviewByDurationPreSelection"), 2);

    _filterBar->initPickerBarList();
    connect(_filterBar.get(), &ReviewFilterBar::reloadByDateBarSelection, this,
            &AIActionMapWidget::reloadByDateBarSelection);
    connect(_filterBar.get(), &ReviewFilterBar::reloadByDurationBarSelection, this,
            &AIActionMapWidget::reloadByDurationBarSelection);
    connect(_cloudStatus.get(), &CloudStatus::resetAllTablesRequested, this,
            &AIActionMapWidget::resetAllTablesRequested);
    connect(_cloudStatus.get(), &CloudStatus::reloadPrivateSyncConnectionRequested, this,
            &AIActionMapWidget::reloadPrivateSyncConnectionRequested);
    connect(_cloudStatus.get(), &CloudStatus::showPrivateSyncSettingsRequested, this,
            &AIActionMapWidget::showPrivateSyncSettingsRequested);
    connect(_cloudStatus.get(), &CloudStatus::hidePickersRequested, this, [this] { closeAllPickers(nullptr); });
    setScaleFactor(1.0, false);

    // Single-shot, and start() on a running timer begins the wait again. Five resets 10 ms apart,
    // the last at 40 ms, therefore lead to one rebuild at about 90 ms.
    _staleRebuildTimer.setSingleShot(true);
    _staleRebuildTimer.setInterval(StaleRebuildDelayMs);
    connect(&_staleRebuildTimer, &QTimer::timeout, this, [this] { reload(true); });
    RowsOnShow::Owner owner = _rowScenes.owner();
    // Set on the local owner before RowsOnShow is constructed from it.
    owner.keepsFollowedRecords = true;
    _rows = std::make_unique<RowsOnShow>(owner);
    // Rows inserted, removed or moved: the records follow before the next turn.
    _staleRowsTimer.setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop, so a burst of row signals
    // within one turn shares a single showRowsInView.
    _staleRowsTimer.setInterval(0);
    connect(&_staleRowsTimer, &QTimer::timeout, this, &AIActionMapWidget::showRowsInView);
    // Created before connectTaskCommands uses it, and needed by setModel, which calls it
    // unchecked. As a child of this object it is deleted with it.
    _commands = new TaskCommands(this);
    connectTaskCommands();
}

// Connects signals of the parts straight to signals of this class, so outside listeners deal with
// one object. A signal without arguments goes into the table of its part; the types of the
// pointers there do not admit one with arguments, which needs its own connect.
void AIActionMapWidget::forwardPartSignals()
{
    // The signals without arguments, by part.
    const struct
    {
        void (DockFrame::*from)();
        void (AIActionMapWidget::*to)();
    } dockSignals[] = {
        {&DockFrame::projectDockResized, &AIActionMapWidget::projectDockResized},
        {&DockFrame::sidePanelsShownChanged, &AIActionMapWidget::sidePanelsShownChanged},
    };
    // Both ends are signals: an emission of the part directly becomes an emission of this object,
    // with no slot in between.
    for (const auto &forward : dockSignals)
        connect(&_docks, forward.from, this, forward.to);

    const struct
    {
        void (CommandRelay::*from)();
        void (AIActionMapWidget::*to)();
    } commandSignals[] = {
        {&CommandRelay::addAndEditButtonPressed, &AIActionMapWidget::addAndEditButtonPressed},
        {&CommandRelay::addPlainButtonPressed, &AIActionMapWidget::addPlainButtonPressed},
        {&CommandRelay::addTopLevelButtonPressed, &AIActionMapWidget::addTopLevelButtonPressed},
        {&CommandRelay::quickAddButtonPressed, &AIActionMapWidget::quickAddButtonPressed},
        {&CommandRelay::deleteButtonPressed, &AIActionMapWidget::deleteButtonPressed},
        {&CommandRelay::showCompletedToggleButtonPressed, &AIActionMapWidget::showCompletedToggleButtonPressed},
        {&CommandRelay::printButtonPressed, &AIActionMapWidget::printButtonPressed},
        {&CommandRelay::exitButtonPressed, &AIActionMapWidget::exitButtonPressed},
        {&CommandRelay::shareButtonPressed, &AIActionMapWidget::shareButtonPressed},
        {&CommandRelay::exportAsReportButtonPressed, &AIActionMapWidget::exportAsReportButtonPressed},
        {&CommandRelay::sendCurrentTaskByMailButtonPressed, &AIActionMapWidget::sendCurrentTaskByMailButtonPressed},
        {&CommandRelay::sendListByMailButtonPressed, &AIActionMapWidget::sendListByMailButtonPressed},
        {&CommandRelay::showOnlineManualButtonPressed, &AIActionMapWidget::showOnlineManualButtonPressed},
        {&CommandRelay::showOnlineSupportButtonPressed, &AIActionMapWidget::showOnlineSupportButtonPressed},
        {&CommandRelay::checkForUpdatesButtonPressed, &AIActionMapWidget::checkForUpdatesButtonPressed},
        {&CommandRelay::appWindowClosing, &AIActionMapWidget::appWindowClosing},
    };
    for (const auto &forward : commandSignals)
        connect(&_relay, forward.from, this, forward.to);

    const struct
    {
        void (BarListPickers::*from)();
        void (AIActionMapWidget::*to)();
    } pickerSignals[] = {
        {&BarListPickers::showActionsCompact, &AIActionMapWidget::showActionsCompact},
        {&BarListPickers::showActionsExpanded, &AIActionMapWidget::showActionsExpanded},
        {&BarListPickers::automateMoveAllOverdueToToday, &AIActionMapWidget::automateMoveAllOverdueToToday},
        {&BarListPickers::automateMoveAllCompletedToTrash, &AIActionMapWidget::automateMoveAllCompletedToTrash},
        {&BarListPickers::automateEmptyTrash, &AIActionMapWidget::automateEmptyTrash},
        {&BarListPickers::importFromOutlookButtonPressed, &AIActionMapWidget::importFromOutlookButtonPressed},
        {&BarListPickers::importFromGoogleTasksButtonPressed, &AIActionMapWidget::importFromGoogleTasksButtonPressed},
        {&BarListPickers::importMindMapButtonPressed, &AIActionMapWidget::importMindMapButtonPressed},
        {&BarListPickers::importMindManagerMapButtonPressed, &AIActionMapWidget::importMindManagerMapButtonPressed},
    };
    for (const auto &forward : pickerSignals)
        connect(&_listPickers, forward.from, this, forward.to);

    connect(&_overlays, &ContainerOverlays::deactivateFirstRun, this, &AIActionMapWidget::deactivateFirstRun);
    // The signal name is overloaded in both classes, so qOverload<>() has to pick the version
    // without arguments; the plain address would be ambiguous.
    connect(&_librarySideBar, qOverload<>(&LibrarySideBar::authorizeButtonPressed), this,
            qOverload<>(&AIActionMapWidget::authorizeButtonPressed));

    // The signals with arguments.
    connect(&_relay, &CommandRelay::goToProjectRequested, this, &AIActionMapWidget::goToProjectRequested);
    connect(&_relay, &CommandRelay::goToContextRequested, this, &AIActionMapWidget::goToContextRequested);
    connect(&_relay, &CommandRelay::goToReviewNextStepsForDateRequested, this,
            &AIActionMapWidget::goToReviewNextStepsForDateRequested);
    connect(&_listPickers, &BarListPickers::taskSortOrderChanged, this, &AIActionMapWidget::taskSortOrderChanged);
    connect(&_listPickers, &BarListPickers::aidFilterChanged, this, &AIActionMapWidget::aidFilterChanged);
    connect(&_listPickers, &BarListPickers::convertItemToProjectRequested, this,
            &AIActionMapWidget::convertItemToProjectRequested);
    connect(&_librarySideBar, &LibrarySideBar::authenticationLevelChanged, this,
            &AIActionMapWidget::authenticationLevelChanged);
    connect(&_librarySideBar, &LibrarySideBar::projectSortOrderChanged, this,
            &AIActionMapWidget::projectSortOrderChanged);
    connect(&_librarySideBar, &LibrarySideBar::contextSortOrderChanged, this,
            &AIActionMapWidget::contextSortOrderChanged);
}

AIActionMapWidget::~AIActionMapWidget()
{
    // The row scenes outlive this controller in their scene: they stop calling it.
    _dashboard.reset();
    // The rows were built from an owner that _rowScenes supplied, so they go first, while
    // _rowScenes is still intact.
    _rows.reset();
    _rowScenes.forgetHandler();
}

ActionModel *AIActionMapWidget::model() const
{
    return _model;
}

QItemSelectionModel *AIActionMapWidget::selectionModel() const
{
    return _selectionModel;
}

// Can be null, which is why setProjectModelInvalidated tests it before use.
ProjectListModel *AIActionMapWidget::projectModel() const
{
    return libraryModels().projects();
}

ProjectListModel *AIActionMapWidget::contextModel() const
{
    return libraryModels().contexts();
}

// Swaps the list model and everything hanging on it: signals, commands, cloud status, selection
// and collapsed sections, and then reloads. Null is allowed and leaves the widget without a list.
// It saves no pending edits; prepareModelChange does that and has to run while the old model is
// still set.
void AIActionMapWidget::setModel(ActionModel *model, bool restore)
{
    qCDebug(lcTaskView) << "setModel" << model << restore;
    // Also removes the lambda connections, as they were made with this object as context. Without
    // it the old model would go on changing the records, and setting the same model twice would
    // handle each signal twice.
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        // layoutChanged has a second receiver below. Qt calls them in the order of connection, so
        // this one runs before rowsLaidOutAgain.
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { layoutChanged(); });
        connect(model, &QAbstractItemModel::modelReset, this, &AIActionMapWidget::markNodesStale);
        // The records name model rows by position: they follow the rows that
        // changed, or are built again before they are read.
        connect(model, &QAbstractItemModel::rowsInserted, this, &AIActionMapWidget::rowsArrived);
        // A list shown with its first rows lists every project and context once all are in.
        connect(model, &ActionModel::loaded, this, [this] {
            // The size held back while rows were still arriving can go out now that the model is
            // complete.
            publishAwaitedMapSize();
            reloadScopeBarAfterChanges(true, true);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, &AIActionMapWidget::rowsLeft);
        connect(model, &QAbstractItemModel::rowsMoved, this, &AIActionMapWidget::rowsMovedInModel);
        connect(model, &QAbstractItemModel::layoutChanged, this, &AIActionMapWidget::rowsLaidOutAgain);
    }
    _model = model;
    _commands->setModel(model);
    // A size still awaited for the previous model must not be published for this one.
    _mapSizeAwaited = false;
    _cloudStatus->setModel(model);

    // Others (the dock) may still hold the previous selection model until
    // they ask again, so it goes once control returns to the event loop.
    if (_selectionModel)
        _selectionModel->deleteLater();
    // The new selection model is in place at once, so selectionModel() does not return the one
    // waiting for deletion.
    _selectionModel = new QItemSelectionModel(model, this);

    // After every model change the recently completed sections start collapsed.
    _collapsedItemKeys.clear();
    // An invalid index stands for the root, so the search starts at the top level. It has to
    // happen before the reload, which builds the rows from the collapsed keys.
    if (model)
        collapseRecentlyCompleted(QModelIndex());
    // Runs for a null model too, so the view does not keep rows of the model that has gone.
    reloadFromModel(model, restore);
}

// Pairs with releaseInputAfterSwitch. Without a scene there is no window to hold, and the call
// does nothing.
void AIActionMapWidget::holdInputForSwitch()
{
    if (sceneRoot())
        _inputDuringSwitch.hold(sceneRoot()->window());
}

// Input comes back first; the garbage collection is requested afterwards, so the user does not
// wait for it.
void AIActionMapWidget::releaseInputAfterSwitch()
{
    _inputDuringSwitch.release();
    collectScriptGarbageAtRest();
}

void AIActionMapWidget::collectScriptGarbageAtRest()
{
    // The lambda tells whether work is still under way, that is, rows are pending or the model is
    // loading. It reads the current state when asked, not the state at this call.
    _garbageAtRest.afterWork(_scene.engine(), [this] { return rowsPending() || (_model && _model->isLoading()); });
}

// Call before setModel: edits under way belong to the list that is about to go. A read-only list
// has nothing to save, so only the library inspector is hidden for it.
void AIActionMapWidget::prepareModelChange()
{
    hideLibraryInspector();
    if (_projectIsReadOnly)
        return;
    saveCachedUpdate();
    endEdit(true);
}

void AIActionMapWidget::dbConnectionDidChange()
{
    QTimer::singleShot(50, this, &AIActionMapWidget::_dbConnectionDidChange);
}

void AIActionMapWidget::_dbConnectionDidChange()
{
    // Looked up when the timer fires, not when the change was reported, so it is the connection
    // registered under this name at that moment. Qt also opens it if it is closed.
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
    for (ProjectListModel *library : libraryModels().all()) {
        if (library)
            library->reloadItems(db);
    }
}

// Hands over the connection without calling reloadItems, which _dbConnectionDidChange does in a
// separate step.
void AIActionMapWidget::changeDB(QSqlDatabase db)
{
    for (ProjectListModel *library : libraryModels().all()) {
        if (library)
            library->setDatabase(db, false);
    }
}

void AIActionMapWidget::setProjectModelInvalidated()
{
    if (libraryModels().projects())
        libraryModels().projects()->reloadProjects();
}

// Unlike the project counterpart, this reloads nothing itself and leaves the work to whoever
// listens to the signal.
void AIActionMapWidget::setContextModelInvalidated()
{
    emit contextModelInvalidated();
}

// Nothing is rebuilt here; the reload happens in the receiver of the signal. reloadForScope takes
// the same way.
void AIActionMapWidget::_requestReload()
{
    emit requestReload();
}

ActionModel *AIActionMapWidget::shownList() const
{
    return _model;
}

void AIActionMapWidget::reloadForScope()
{
    _requestReload();
}

void AIActionMapWidget::_requestFullReload()
{
    closeAllPickers();
    emit reloadAfterImportRequested();
}

// Schedules a repaint of the map background. Despite the name it neither reads the model nor
// rebuilds a row.
void AIActionMapWidget::_reloadFromModel()
{
    if (QQuickItem *background = sceneItem(QStringLiteral("mapBackground")))
        background->update();
}

void AIActionMapWidget::markNodesStale()
{
    // The nodes' model indexes died with the reset: the scene shows them as
    // loading until the one rebuild that any number of resets share.
    const QList<QQuickItem *> shown = showsPanelRows() ? QList<QQuickItem *>() : rows().rowScenes();
    // The list is empty when the rows are shown in panels, so this loop marks nothing then. Those
    // rows are taken into account by the timer condition at the end.
    for (QQuickItem *node : shown)
        node->setProperty("itemIsLoading", true);
    // Their records name rows the reset freed: nothing is bound from them
    // until they are built again.
    if (!rows().records().isEmpty()) {
        // Both marks belong together: the records are told that their rows are gone, and
        // _rowsStale notes that they must be rebuilt before use. With no records there is nothing
        // to unbind, and the out-of-date mark is enough.
        rows().markRowsGone();
        _rowsStale = true;
    } else {
        rows().markRecordsOutOfDate();
    }
    // With no row scene on show there is nothing to redraw, so no rebuild is scheduled.
    if (!shown.isEmpty() || !panelRowScenes().isEmpty())
        _staleRebuildTimer.start();
}

// A change within one row refreshes that node at once; a wider change rebuilds the view later.
// Changes during a document load are ignored.
void AIActionMapWidget::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (_documentIsLoading || !topLeft.isValid())
        return;
    // What a record holds of its row is read again by the next build.
    const RowRecords::Columns recorded = recordColumns();
    // The changed range includes both ends: with columns 2 to 5 changed, a recorded column 4 marks
    // the records and a column 6 does not. A negative column number cannot match, as topLeft is
    // valid.
    for (const int column : {recorded.type, recorded.uid, recorded.projectUID, recorded.note}) {
        if (column >= topLeft.column() && column <= bottomRight.column())
            rows().markRecordsOutOfDate();
    }
    // Columns do not matter here: row 3 with columns 0 to 7 is a single node, while rows 3 to 5
    // take the delayed reload. That reload carries no index along, since an index could be
    // outdated by the time it runs.
    if (topLeft.parent() == bottomRight.parent() && topLeft.row() == bottomRight.row())
        reloadNode(topLeft);
    else
        QTimer::singleShot(50, this, [this] { reload(); });
}

// Only selects the style; the rows on show stay as they are until a reload, which switchViewStyle
// adds. A pointer is kept, so the entry that ViewStyles returns has to live as long as this
// object.
void AIActionMapWidget::setMapStyle(XA_MapStyles style)
{
    _viewStyle = &ViewStyles::of(style);
}

void AIActionMapWidget::setSceneComponentFolder(const QString &folder)
{
    // The folder must be set before the preload, which looks for its scenes there.
    _components.setFolder(folder);
    _components.preloadScenes(_scene.engine());
}

AIActionMapWidget::XA_MapStyles AIActionMapWidget::mapStyle() const
{
    return _viewStyle->style;
}

const ViewStyleRow &AIActionMapWidget::viewStyle() const
{
    return *_viewStyle;
}

// Depends on both the view style and the component folder, so the answer can change after either
// is set.
QString AIActionMapWidget::nodeComponentPath() const
{
    return _components.rowScene(viewStyle());
}

// mapStyle() gives the new style at once, while the rows follow 50 ms later. Of two quick switches
// both reloads run, and both build the style chosen last, because the lambda carries no style of
// its own.
void AIActionMapWidget::switchViewStyle(XA_MapStyles style)
{
    setMapStyle(style);
    QTimer::singleShot(StyleSwitchDelayMs, this, [this] { reload(); });
    emit actionListDisplayTypeChanged();
}

void AIActionMapWidget::viewAsList()
{
    switchViewStyle(XA_MapStyleList);
}

void AIActionMapWidget::viewAsMindMap()
{
    switchViewStyle(XA_MapStyleMindMap);
}

void AIActionMapWidget::viewAsWBS()
{
    switchViewStyle(XA_MapStyleWBS);
}

// Starts no reload itself, as setColorMarkerStyle does not either.
void AIActionMapWidget::setNodeStyle(int style)
{
    _nodeStyle = style;
    // Without the pixel scale factor, unlike the other metrics.
    _metrics.setNodeStyle(style);
}

void AIActionMapWidget::setColorMarkerStyle(int style)
{
    _colorMarkerStyle = style;
}

int AIActionMapWidget::notePreviewLines() const
{
    return _notePreviewLines;
}

void AIActionMapWidget::setMemberAccessLevel(int level)
{
    _memberAccessLevel = level;
}

void AIActionMapWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    _privateCloudSyncController = controller;
    // The status part gets the same controller, so both must be changed together through this
    // setter.
    _cloudStatus->setSyncController(controller);
}

// Without a scene or a window the point comes back unchanged, still in local coordinates.
QPoint AIActionMapWidget::mapToGlobal(const QPoint &p) const
{
    const QQuickWindow *window = sceneRoot() ? sceneRoot()->window() : nullptr;
    return window ? window->mapToGlobal(p) : p;
}
