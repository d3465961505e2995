// Scene layout: the rebuild of the task view from the task model: the rows'
// records laid out by the style (RowsOnShow), the scenes of the rows in view,
// and the restore of the selection, the scroll position and an open edit.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <utility>

QString AIActionMapWidget::collapsedKey(const QString &uid, const QString &projectUID)
{
    return uid + QLatin1Char(';') + projectUID;
}

bool AIActionMapWidget::currentListIsBuiltIn() const
{
    return (_currentProjectUID.startsWith(ReservedUID::GlobalPrefix) && _currentProjectUID != ReservedUID::Inbox)
        || (_currentProjectUID.startsWith(ReservedUID::InternalPrefix)
            && !_currentProjectUID.startsWith(ReservedUID::ReviewPrefix));
}

void AIActionMapWidget::reloadTaskmap(bool restore)
{
    qCDebug(lcTaskView) << "reloadTaskmap" << restore;
    // This build serves any rebuild that a model reset asked for.
    _staleRebuildTimer.stop();

    // What a rebuild with restore brings back; a task picked for this
    // rebuild is selected whatever was selected before.
    const bool restoring = restore || !_selectAfterRebuildUID.isEmpty();
    QString restoreUID = _selectAfterRebuildUID;
    _selectAfterRebuildUID.clear();
    bool wasEditing = false;
    int restoreX = 0;
    int restoreY = 0;
    // The first build of this list in this view style starts at its root.
    const QString view = (_model ? _model->selectedProjectUID() : QString()) + QLatin1Char('\n')
        + QString::number(int(mapStyle()));
    const bool firstPlacement = view != std::exchange(_placedView, view);
    if (restore) {
        const QModelIndex current = selectionCount() == 1 ? currentIndex() : QModelIndex();
        if (current.isValid() && restoreUID.isEmpty()) {
            restoreUID = uidForIndex(current);
            wasEditing = isEditing();
        }
    } else if (_selectionModel) {
        _selectionModel->clear();
    }
    if (std::exchange(_keepPlaceThroughRebuild, false) || restore) {
        QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
        restoreX = callSceneInt(scrollView, "mapX");
        restoreY = callSceneInt(scrollView, "mapY");
    }

    // Rows of dashboard panels go with their panels; the rows of the list stay for the next build.
    retireDashboardPanels();
    resetSceneForList();

    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer"))) {
        container->setProperty("swipeActionOngoing_", false);
        callScene(container, _projectIsReadOnly ? "disableDropMode" : "enableDropMode");
    }
    initScopeBar();
    initTopBar();
    updateInboxCounter();
    if (sceneRoot())
        sceneRoot()->setProperty("isValidDropTarget", !_projectIsReadOnly && !currentListIsBuiltIn());
    if (_model)
        setLeftSideBarForList(_model->selectedProjectUID());

    _rowFacts.startBuild();
    _documentIsLoading = true;
    _mapWidth = 0;
    _mapHeight = 0;

    const ViewStyleRow &style = viewStyle();
    const double psf = pixelScaleFactor();
    bool hasRows = false;
    if (_model && _model->rowCount(QModelIndex()) >= 1) {
        int rootX = int(psf * 12);
        if (style.listsRows) {
            setupFlickableForList();
            rootX = int(psf * (_runsOnTinyScreen ? 4 : 12)) - _metrics.sceneTreeItemSpacingX();
        } else {
            setupFlickableForMap();
        }
        const int rootY = int(psf * 12);
        if (showsPanelRows()) {
            rows().clear();
            const RowRecord root = rootRecord(rootX, rootY);
            if (QQuickItem *node = createMapNode(root.index, root.uid, root.projectUID, root.type, rootTitle(), rootX,
                                                 rootY)) {
                _panelRows.append(node);
                makePanelRows(*_model, node, rootY);
            }
        } else {
            hasRows = buildRows(rootX, rootY);
        }
    }
    if (hasRows) {
        const QSize size = rows().place();
        _mapWidth = size.width();
        _mapHeight = size.height();
    } else if (!showsPanelRows()) {
        rows().clear();
        // An empty mind map still has room for one node.
        if (style.placeRows == &RowLayouts::placeMindMap) {
            _mapWidth = _metrics.nodeWidth();
            _mapHeight = _metrics.nodeHeight();
        }
    }
    _documentIsLoading = false;
    setMapSizeByMax(_mapWidth, _mapHeight, true, true);

    const int restored = restoreUID.isEmpty() || !_model ? -1 : rows().records().find(restoreUID);
    if (restoring) {
        if (restored >= 0) {
            RowRecord &row = rows().records()[restored];
            row.selected = true;
            row.inMultiSelection = false;
            _markedRecords.insert(restored);
            callScene(rows().sceneOf(restored), "select", {false});
            emit selectionChanged(rows().records().at(restored).type == QLatin1String("I")
                                      ? QModelIndex()
                                      : reselectTask(restoreUID));
        }
        if (QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"))) {
            // A list or style shown anew starts at its root.
            if (scrollView->width() < _mapWidth)
                callScene(scrollView, "mapSetX", {firstPlacement ? 0 : restoreX});
            if (scrollView->height() < _mapHeight)
                callScene(scrollView, "mapSetY", {restoreY});
        }
        if (restored >= 0 && firstPlacement)
            ensureVisibleVertically(rows().records().at(restored).place);
        else if (restored >= 0)
            ensureVisible(rows().records().at(restored).place);
    }
    showRowsInView();
    if (restoring) {
        setFocus(false);
        if (restored >= 0 && wasEditing)
            edit();
    }
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

void AIActionMapWidget::setLeftSideBarForList(const QString &list)
{
    QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarLeft"));
    if (!sideBar)
        return;
    // The map is sized once the list's rows are built: the side bar shown
    // or hidden resizes it only then, not once for each of its edges first,
    // nor the rows of the list shown before.
    const QScopedValueRollback<bool> sizing(_mapSizedAfterTheBuild, true);
    if (list == ReservedUID::ReviewDuration) {
        sideBar->setProperty("sideBarButtonType", 1);
        callScene(sideBar, "showSideBarLeft", {_reviewByDurationPreSelection, false});
    } else if (list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewSomeday) {
        sideBar->setProperty("sideBarButtonType", 0);
        if (_filterBar->pickedDay().size() >= 10) {
            callScene(sideBar, "expandSideBarLeft", {false, _filterBar->pickedDay()});
        } else {
            if (list == ReservedUID::ReviewSomeday)
                _reviewPreSelection = 0;
            callScene(sideBar, "showSideBarLeft", {_reviewPreSelection, true});
        }
    } else {
        callScene(sideBar, "hideSideBarLeft");
    }
}

void AIActionMapWidget::resetSceneView()
{
    // The panels' row scenes go back to the rows, which let every scene go.
    retireDashboardPanels();
    rows().letScenesGo();
    resetSceneForList();
}

void AIActionMapWidget::retireDashboardPanels()
{
    for (const QPointer<QQuickItem> &node : qAsConst(_panelRows))
        retireNode(node);
    _panelRows.clear();
    _dashboard->retirePanels();
}

void AIActionMapWidget::resetSceneForList()
{
    unlockScrollInList();
    if (sceneRoot()) {
        const bool dashboard = _currentProjectUID == ReservedUID::ProjectDashboard;
        const bool builtIn = ReservedUID::isReserved(_currentProjectUID);
        callScene(sceneRoot(), "setProjectSettingsOverlayEnabled", {!builtIn && _currentListKind == 0});
        callScene(sceneRoot(), "setContextSettingsOverlayEnabled", {!builtIn && _currentListKind == 1});
        callScene(sceneRoot(), "setDashboardSettingsOverlayEnabled", {dashboard});
    }
    loadProjectDashboardMenuFromSettings();
    callScene(sceneItem(QStringLiteral("mapSideBarRight")), "initSideBar",
              {PreferenceStore::value(QStringLiteral("SideBarInspectorVisible"), false).toBool()});
    for (const QString &bar : {QStringLiteral("mapExtRibbonBar"), QStringLiteral("mapExtTopBar")}) {
        if (QQuickItem *item = sceneItem(bar))
            item->setProperty("currentMapStyle", int(mapStyle()));
    }
    loadBarUIStyle();
    loadInspectorUIStyle();
    _cloudStatus->showLoginState();
}
