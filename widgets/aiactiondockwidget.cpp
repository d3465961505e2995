// The dock's construction, its accessors, the view styles and the relays of
// the task view's requests.
#include "aiactiondockwidget.h"

#include "actionmodel.h"
#include "aiactiondockcontextmenuproxy.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "backgroundreader.h"
#include "preferencestore.h"
#include "viewstyles.h"
#include "widgetslogging.h"
#include "xaprivatecloudsynccontroller.h"

#include <QDropEvent>
#include <QItemSelectionModel>

namespace {
// Given both to the first model and to the view's setAIDFilter, so that the filter the bar shows
// and the one the list starts with agree.
constexpr int AllAIDTypes = 7;
} // namespace

// The order matters: the view comes first, as the connections and setters below use it, and the
// model and both proxies must exist before they are handed to it. Whoever connects to
// actionModelChanged after construction has to ask actionModel() for the first model, since the
// signal for it is sent in here.
AIActionDockWidget::AIActionDockWidget(QSqlDatabase database, QObject *parent)
    : QObject(parent)
    , _database(database)
{
    setObjectName(QStringLiteral("AIActionDockWidget"));
    // The task view is the dock's sibling: both belong to the main controller.
    _mapWidget = new AIActionMapWidget(parent);
    _rescheduleDisplayBarType = PreferenceStore::intValue(QStringLiteral("rescheduleReview"), 0);
    _dashboardScope = PreferenceStore::intValue(QStringLiteral("dashboardScopeSelection"), 0);
    // Single shot, so one start of the timer gives one reload; a repeating timer would read the
    // list again and again after a single pick.
    _segmentReload.setSingleShot(true);
    connect(&_segmentReload, &QTimer::timeout, this, [this] {
        // The clock starts before the reload, so the time spent reloading counts towards the 100
        // ms pause: after a reload of 40 ms, another pick has 60 ms left to wait.
        _lastSegmentReload.start();
        reloadAndRebuildFilter();
    });

    // The first model shows no list until the main controller loads one.
    _model = new ActionModel(database, QString(), 0, QString(), QDateTime(), QDateTime(), AllAIDTypes, 1, 0, QString(),
                             QString(), 0, 0, 0, 7, -1, -1, 0, true);
    _currentListUID.clear();
    _mapWidget->setCurrentProjectUID(QString(), 0);

    // Both proxies are created without a parent, so no QObject tree frees them; the destructor
    // does.
    _contextMenuProxy = new AIActionDockContextMenuProxy;
    _projectDockContextMenuProxy = new AIProjectDockContextMenuProxy;
    connectContextMenuProxy();
    _mapWidget->setContextMenuProxy(_contextMenuProxy);
    _mapWidget->setLibraryContextMenuProxy(_projectDockContextMenuProxy);
    _mapWidget->setItemSortOrder(0);
    _mapWidget->setAIDFilter(AllAIDTypes);
    _mapWidget->updateRibbonAIDFilterIcon();

    _mapWidget->setModel(_model, false);
    // Connected only after the setup calls above, so a signal the view sends during them starts no
    // reload and adds no task here.
    connectTaskView();
    viewAsMap(AIActionMapWidget::XA_MapStyleList);
    emit actionModelChanged(_model);
}

// Frees what the dock alone owns. The task view is left out because it belongs to the main
// controller.
AIActionDockWidget::~AIActionDockWidget()
{
    delete _contextMenuProxy;
    delete _projectDockContextMenuProxy;
    // The task view may be gone already: no input of it to let go.
    delete _pendingModel.data();
    // A QPointer reads null once its object is gone, and deleting null does nothing, so a model
    // destroyed earlier does no harm here.
    delete _model;
}

// Needs both the proxy and the task view to exist. The proxy's other signals, such as
// goToProjectRequested and newItemAsAction, get no receiver here.
void AIActionDockWidget::connectContextMenuProxy()
{
    AIActionDockContextMenuProxy *proxy = _contextMenuProxy;
    connect(proxy, &AIActionDockContextMenuProxy::editSelectedItemRequested, this, &AIActionDockWidget::edit);
    connect(proxy, &AIActionDockContextMenuProxy::updateItemDisplay, this, &AIActionDockWidget::update);
    connect(proxy, &AIActionDockContextMenuProxy::delSelectedItemRequested, this,
            &AIActionDockWidget::delSelectedItem);
    connect(proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested, this,
            &AIActionDockWidget::setReviewDateForSelection);
    connect(proxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested, this,
            &AIActionDockWidget::updateDurationForSelection);
    connect(proxy, &AIActionDockContextMenuProxy::setProgressForSelectionRequested, this,
            &AIActionDockWidget::updateProgressForSelection);
    // Goes straight to the view, as the dock has no part in showing the inspector.
    connect(proxy, &AIActionDockContextMenuProxy::showTaskInspectorRequested, _mapWidget,
            &AIActionMapWidget::showTaskInspector);
}

void AIActionDockWidget::connectTaskView()
{
    AIActionMapWidget *view = _mapWidget;
    // Connected directly, so the signal has to carry all five arguments of addNewDropItem: the
    // slot's default values do not count in such a connection.
    connect(view, &AIActionMapWidget::newItemDropped, this, &AIActionDockWidget::addNewDropItem);
    // The lambda is there for the default argument: updateDateSegment() runs with newseg -1, which
    // a direct connection to the slot could not supply. The duration bar and addPlain below are
    // connected this way for the same reason.
    connect(view, &AIActionMapWidget::reloadByDateBarSelection, this, [this] { updateDateSegment(); });
    connect(view, &AIActionMapWidget::reloadByDurationBarSelection, this, [this] { updateDurationSegment(); });
    connect(view, &AIActionMapWidget::addAndEditButtonPressed, this, &AIActionDockWidget::addAndEdit);
    connect(view, &AIActionMapWidget::addPlainButtonPressed, this, [this] { addPlain(); });
    connect(view, &AIActionMapWidget::addTopLevelButtonPressed, this, &AIActionDockWidget::addTopLevelAndEdit);
    connect(view, &AIActionMapWidget::quickAddButtonPressed, this,
            &AIActionDockWidget::eventForwarderQuickAddTriggered);
    connect(view, &AIActionMapWidget::deleteButtonPressed, this, &AIActionDockWidget::delSelectedItem);
    connect(view, &AIActionMapWidget::showCompletedToggleButtonPressed, this,
            &AIActionDockWidget::toggleViewCompleted);
    // The signal is overloaded; qOverload<> picks the form without arguments, and without it the
    // compiler could not tell which one is meant.
    connect(view, qOverload<>(&AIActionMapWidget::authorizeButtonPressed), this,
            &AIActionDockWidget::requestViewAuthentication);
    connect(view, &AIActionMapWidget::uistylePickerRequested, this, &AIActionDockWidget::closeInputPicker);
    connect(view, &AIActionMapWidget::uistyleChanged, this, &AIActionDockWidget::eventForwarderUIStyleChanged);
    connect(view, &AIActionMapWidget::resetAllTablesRequested, this,
            &AIActionDockWidget::defaultResetAllTablesRequested);
    connect(view, &AIActionMapWidget::reloadPrivateSyncConnectionRequested, this,
            &AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested);
    connect(view, &AIActionMapWidget::showPrivateSyncSettingsRequested, this,
            &AIActionDockWidget::defaultShowPrivateSyncSettingsRequested);
    // A search or a scope chosen in the bar: a list asked for.
    connect(view, &AIActionMapWidget::requestReload, this, &AIActionDockWidget::reloadAndRebuildFilter);
    // Leaves the second parameter at its default of true, so a level changed in the view also asks
    // for a reload of the list.
    connect(view, &AIActionMapWidget::authenticationLevelChanged, this, [this](int level) {
        setAuthenticationLevel(level);
    });
    connect(view, &AIActionMapWidget::reloadPrevFromHistory, this, &AIActionDockWidget::reloadPrevFromHistory);
    connect(view, &AIActionMapWidget::reloadNextFromHistory, this, &AIActionDockWidget::reloadNextFromHistory);
}

AIActionMapWidget *AIActionDockWidget::mapWidget() const
{
    return _mapWidget;
}

// Asks the view instead of returning _model, so callers get the model the user is looking at. A
// list still being read waits in _pendingModel and is not returned.
ActionModel *AIActionDockWidget::actionModel() const
{
    return _mapWidget->model();
}

AIActionDockContextMenuProxy *AIActionDockWidget::contextMenuProxy() const
{
    return _contextMenuProxy;
}

AIProjectDockContextMenuProxy *AIActionDockWidget::projectDockContextMenuProxy() const
{
    return _projectDockContextMenuProxy;
}

QModelIndex AIActionDockWidget::currentIndex() const
{
    const QModelIndex index = _mapWidget->currentIndex();
    // An index without a model is an invalid one, as when no row is current. Callers must test
    // isValid() before they use the result.
    if (!index.model()) {
        qCDebug(lcWidgets) << "SELECTION MODEL IS NULL";
        return QModelIndex();
    }
    return index;
}

QString AIActionDockWidget::currentUID() const
{
    return _mapWidget->currentUID();
}

QString AIActionDockWidget::currentListUID() const
{
    return _currentListUID;
}

// Counts only rows selected across all their columns, and gives the index in column 0 for each.
// The indexes hold only until the model changes; keep selectedUIDs() where a reload may come in
// between. Empty when the view has no selection model yet.
QModelIndexList AIActionDockWidget::selectedRows() const
{
    const QItemSelectionModel *selection = _mapWidget->selectionModel();
    return selection ? selection->selectedRows() : QModelIndexList();
}

// Moves from each selected row to its uid column. The order is that of the selection model, which
// need not be the order on screen.
QStringList AIActionDockWidget::selectedUIDs() const
{
    QStringList uids;
    for (const QModelIndex &row : selectedRows())
        uids << row.sibling(row.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
    return uids;
}

QMenu *AIActionDockWidget::createContextMenuForIndex(const QModelIndex &contextMenuTarget)
{
    return _mapWidget->createContextMenuForIndex(contextMenuTarget);
}

// May be called again with another controller, or with null to detach the present one.
void AIActionDockWidget::setCloudSyncController(XAPrivateCloudSyncController *controller)
{
    CloudStatus *cloud = _mapWidget->cloudStatus();
    // The null signal and slot act as wildcards: every connection from the old controller to the
    // cloud status goes. Without this, setting the same controller twice would deliver each of its
    // signals twice.
    if (_cloudSyncController)
        disconnect(_cloudSyncController, nullptr, cloud, nullptr);
    _cloudSyncController = controller;
    if (controller) {
        connect(controller, &XAPrivateCloudSyncController::cloudSyncStarted, cloud,
                &CloudStatus::privateCloudSyncStarted);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncCompleted, cloud,
                &CloudStatus::privateCloudSyncCompleted);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged, cloud,
                &CloudStatus::reloadCloudSyncStatus);
        connect(controller, &XAPrivateCloudSyncController::cloudSyncStatusUpdate, cloud,
                &CloudStatus::privateCloudSyncStatusUpdated);
        connect(controller, &XAPrivateCloudSyncController::cloudReachabilityChanged, cloud,
                &CloudStatus::privateCloudReachabilityChanged);
    }
    // The signal connected above reports only later changes, so the present state is passed on
    // once by hand. Without a controller the cloud counts as reachable.
    cloud->privateCloudReachabilityChanged(!controller || controller->cloudIsReachable());
    if (_model)
        _model->setSyncController(controller);
}

// View styles: the task view holds the style; the dock only switches it.

bool AIActionDockWidget::displaysAs(AIActionMapWidget::XA_MapStyles style, bool withPreview) const
{
    // Only whether there are preview lines counts, not how many: 2 or 5 lines both match
    // withPreview true, 0 lines match false. So for one style, the check with preview and the one
    // without are never both true.
    return _mapWidget->mapStyle() == style && (_mapWidget->notePreviewLines() != 0) == withPreview;
}

bool AIActionDockWidget::displaysMenuStyle(bool withPreview) const
{
    // False for a style outside the View menu, even while it shows previews.
    return ViewStyles::of(_mapWidget->mapStyle()).inViewMenu() && (_mapWidget->notePreviewLines() != 0) == withPreview;
}

bool AIActionDockWidget::displaysAsList() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleList, false);
}

bool AIActionDockWidget::displaysAsListWithPreview() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleList, true);
}

bool AIActionDockWidget::displaysAsMap() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleMindMap, false);
}

bool AIActionDockWidget::displaysAsMapWithPreview() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleMindMap, true);
}

bool AIActionDockWidget::displaysAsWBS() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleWBS, false);
}

bool AIActionDockWidget::displaysAsWBSWithPreview() const
{
    return displaysAs(AIActionMapWidget::XA_MapStyleWBS, true);
}

// The project's uid is ignored: every project starts as a plain list, and the next method likewise
// answers no preview for all of them.
int AIActionDockWidget::defaultViewStyleForProject(const QString &) const
{
    return AIActionMapWidget::XA_MapStyleList;
}

bool AIActionDockWidget::defaultHasPreviewForProject(const QString &) const
{
    return false;
}

int AIActionDockWidget::notePreviewLinesForStyle(bool withPreview)
{
    // The added 1 keeps a stored 0 apart from no preview, since other methods read 0 lines as
    // previews off: stored 0 gives 1 line, the fallback 1 gives 2.
    return withPreview ? PreferenceStore::intValue(QStringLiteral("displayTaskNumberOfPreviewLinesSelection"), 1) + 1
                       : 0;
}

void AIActionDockWidget::setNotePreviewForStyle(bool withPreview)
{
    _mapWidget->setNotePreviewLines(notePreviewLinesForStyle(withPreview));
}

// The common path of the View menu commands. It sets the preview lines and the style, hands the
// view its model again only if one of them differs, and then tells the listeners.
void AIActionDockWidget::showStyle(AIActionMapWidget::XA_MapStyles style, bool withPreview)
{
    // The list shown in this style already keeps its rows, and a row the
    // user has just picked stays picked.
    const bool changed =
        _mapWidget->mapStyle() != style || _mapWidget->notePreviewLines() != notePreviewLinesForStyle(withPreview);
    // The comparison above has to come before this call and the next, which overwrite the values
    // it reads; made afterwards, it would find no difference and the model would not be set again.
    setNotePreviewForStyle(withPreview);
    _mapWidget->setMapStyle(style);
    if (changed)
        _mapWidget->setModel(_mapWidget->model(), false);
    // Sent even when nothing changed, so receivers must cope with a repeated notice.
    emit actionListDisplayTypeChanged();
}

// Takes any style, not only maps: the constructor and viewAsList() pass the list style. The mind
// map is merely the default argument.
void AIActionDockWidget::viewAsMap(AIActionMapWidget::XA_MapStyles style)
{
    showStyle(style, false);
}

void AIActionDockWidget::viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style)
{
    showStyle(style, true);
}

void AIActionDockWidget::viewAsList()
{
    viewAsMap(AIActionMapWidget::XA_MapStyleList);
}

void AIActionDockWidget::viewAsListWithPreview()
{
    viewAsMapWithPreview(AIActionMapWidget::XA_MapStyleList);
}

void AIActionDockWidget::viewAsMenuStyle(AIActionMapWidget::XA_MapStyles style, bool withPreview)
{
    // The fallback drops withPreview too: a style outside the menu asked for with previews ends as
    // the list without them.
    if (ViewStyles::of(style).inViewMenu())
        showStyle(style, withPreview);
    else
        viewAsList();
}

void AIActionDockWidget::viewAsListWithCurrentPreviewStyle()
{
    // The argument is worked out before showStyle changes anything, so it describes the style
    // being left. A mind map with previews becomes a list with previews; a style outside the View
    // menu always leads to a list without them.
    showStyle(AIActionMapWidget::XA_MapStyleList, displaysMenuStyle(true));
}

void AIActionDockWidget::viewAsMapWithCurrentPreviewStyle()
{
    showStyle(AIActionMapWidget::XA_MapStyleMindMap, displaysMenuStyle(true));
}

void AIActionDockWidget::viewAsWBSWithCurrentPreviewStyle()
{
    showStyle(AIActionMapWidget::XA_MapStyleWBS, displaysMenuStyle(true));
}

// Lighter than showStyle: it neither sets the model again nor sends actionListDisplayTypeChanged.
void AIActionDockWidget::viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle, bool withPreview)
{
    if (_mapWidget->mapStyle() != viewStyle)
        _mapWidget->setMapStyle(viewStyle);
    // Acts only when previews go on or off. With 2 lines on show and withPreview true, a
    // preference changed meanwhile to give 4 lines is not picked up here.
    if ((_mapWidget->notePreviewLines() > 0) != withPreview)
        setNotePreviewForStyle(withPreview);
}

// Pickers and relays.

void AIActionDockWidget::closeAllPicker()
{
    _mapWidget->closeAllPickers(nullptr);
}

void AIActionDockWidget::closeActionBarPicker()
{
    closeAllPicker();
}

void AIActionDockWidget::closeInputPicker()
{
    emit closeInputPickerRequested();
}

// Like the relays below, passes a request of the view on as the dock's own signal, so receivers
// outside need to know only the dock.
void AIActionDockWidget::eventForwarderQuickAddTriggered()
{
    emit previewQuickAdd();
}

void AIActionDockWidget::eventForwarderUIStyleChanged(int style)
{
    emit uistyleChanged(style);
}

void AIActionDockWidget::eventForwarderShareTriggered()
{
    emit shareTriggered();
}

void AIActionDockWidget::eventForwarderSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // Drops both selections and sends an invalid index with singleSelection false, so receivers
    // have to look up the selected rows themselves. The flag is written out because its default is
    // true.
    emit itemSelectionChanged(QModelIndex(), false, false);
}

void AIActionDockWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionDockWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionDockWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void AIActionDockWidget::eventCollapseLeftTriggered()
{
    // Carries no wanted state, so the receiver decides whether the library is shown or hidden; the
    // calendar relay below works the same way.
    emit toggleViewLibrary();
}

void AIActionDockWidget::eventCollapseRightTriggered()
{
    emit toggleViewCalendar();
}
