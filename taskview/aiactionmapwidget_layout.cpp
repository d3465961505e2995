// Scene layout: the full rebuild of the task view scene from the task model,
// with the list, mind map, WBS and dashboard placements.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "aiactionmapwidget_values.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <utility>

namespace {
// Nodes are painted with this marker just before they go.
using MapWidgetValues::RetiredNodeColor;

struct Row
{
    QString name;
    QString type;
    QString uid;
    QString projectUID;
};

void paintRetired(const QList<QQuickItem *> &nodes)
{
    for (QQuickItem *node : nodes) {
        if (node)
            node->setProperty("itemBackgroundColor", RetiredNodeColor);
    }
}

Row rowAt(const QModelIndex &index)
{
    const auto text = [&index](int column) { return index.sibling(index.row(), column).data(Qt::EditRole).toString(); };
    return {text(0), text(1), text(2), text(3)};
}
} // namespace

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

    // The rows a build still to finish would make are made anew.
    cancelSceneBuild();
    _buildRestore = BuildRestore();
    _buildRestore.restore = restore || !_selectAfterRebuildUID.isEmpty();
    const QString view = (_model ? _model->selectedProjectUID() : QString()) + QLatin1Char('\n')
        + QString::number(int(mapStyle()));
    _buildRestore.firstPlacement = view != std::exchange(_placedView, view);
    if (restore) {
        const QModelIndex current = selectionCount() == 1 ? currentIndex() : QModelIndex();
        if (current.isValid() && _selectAfterRebuildUID.isEmpty()) {
            _buildRestore.uid = current.sibling(current.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString();
            _buildRestore.wasEditing = isEditing();
        }
        QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
        _buildRestore.x = callSceneInt(scrollView, "mapX");
        _buildRestore.y = callSceneInt(scrollView, "mapY");
    } else if (_selectionModel) {
        _selectionModel->clear();
    }
    // Kept until a build gets to the end: a later build may cancel this one.
    if (!_selectAfterRebuildUID.isEmpty())
        _buildRestore.uid = _selectAfterRebuildUID;

    // A long list's rows go in slices after the reset; rows that dashboard
    // panels hold go ahead of the panels, which the reset retires.
    const QList<QQuickItem *> shownNodes = std::exchange(_nodeList, {});
    const bool rowsInPanels = !_dashboardPanelList.isEmpty();
    if (rowsInPanels) {
        paintRetired(shownNodes);
        for (QQuickItem *node : shownNodes)
            retireNode(node);
    }
    resetSceneView();
    _buildNodeSetup = currentNodeSetup();
    _buildToday = QDate::currentDate();
    const bool sameList = _buildNodeSetup == std::exchange(_lastBuildNodeSetup, _buildNodeSetup);
    if (!rowsInPanels) {
        if (sameList) {
            keepNodesForReuse(shownNodes);
        } else {
            paintRetired(shownNodes);
            retireNodesInSlices(shownNodes);
        }
    }

    if (QQuickItem *container = sceneItem(QStringLiteral("mapContainer"))) {
        container->setProperty("swipeActionOngoing_", false);
        callScene(container, _projectIsReadOnly ? "disableDropMode" : "enableDropMode");
    }
    initScopeBar();
    initTopBar();
    updateInboxCounter();
    if (_sceneRoot)
        _sceneRoot->setProperty("isValidDropTarget", !_projectIsReadOnly && !currentListIsBuiltIn());
    setLeftSideBarForList();

    _buildProjectFacts.clear();
    readBuildTaskFacts();
    _documentIsLoading = true;
    _mapWidth = 0;
    _mapHeight = 0;

    const ViewStyleRow &style = viewStyle();
    const double psf = pixelScaleFactor();
    if (_model && _model->rowCount(QModelIndex()) >= 1) {
        int rootX = int(psf * 12);
        if (style.listsRows) {
            setupFlickableForList();
            rootX = int(psf * (_runsOnTinyScreen ? 4 : 12)) - _treeItemSpacingX;
        } else {
            setupFlickableForMap();
        }
        const int rootY = int(psf * 12);
        if (QQuickItem *root = createRootNode(rootX, rootY)) {
            // The one node the layout gives no fonts.
            applyNotesFontToNode(root);
            root->setVisible(!style.listsRows);
            _wbsFirstRowY = _itemSpacingY + rootY + _nodeHeight;
            _layoutY = rootY;
            _layoutColumnX = rootX;
            _nodeList.append(root);
            if (style.lineStart)
                _buildRestore.lineStart = (this->*style.lineStart)(root);
            parseTree(_model->index(-1, 0), root, 0, _buildRestore.lineStart.x(), _buildRestore.lineStart.y());
        }
    }
    buildFirstBatch();
}

QQuickItem *AIActionMapWidget::createRootNode(int x, int y)
{
    const QString selected = _model->selectedProjectUID();
    switch (_model->loadflag()) {
    case ActionModel::LoadByProjectUID:
    case ActionModel::LoadBySharedProjectUID:
        return createMapNode(_model->index(-1, 0), ReservedUID::SectionHeader, selected, QStringLiteral("I"),
                             _model->getProjectNameForProjectUID(selected, false), x, y);
    case ActionModel::LoadByContextUID:
        return createMapNode(_model->index(-1, 0), ReservedUID::SectionHeader, selected, QStringLiteral("C"),
                             _model->getContextNameForContextUID(selected), x, y);
    default:
        return createMapNode(_model->index(-1, 0), QStringLiteral("puid"), QStringLiteral("puid"), QStringLiteral("I"),
                             QStringLiteral("ROOT"), x, y);
    }
}

void AIActionMapWidget::setLeftSideBarForList()
{
    QQuickItem *sideBar = sceneItem(QStringLiteral("mapSideBarLeft"));
    if (!sideBar || !_model)
        return;
    const QString list = _model->selectedProjectUID();
    if (list == ReservedUID::ReviewDuration) {
        sideBar->setProperty("sideBarButtonType", 1);
        callScene(sideBar, "showSideBarLeft", {_reviewByDurationPreSelection, false});
    } else if (list == ReservedUID::ReviewNextSteps || list == ReservedUID::ReviewSomeday) {
        sideBar->setProperty("sideBarButtonType", 0);
        if (_pickerBarCalendarDTS.size() >= 10) {
            callScene(sideBar, "expandSideBarLeft", {false, _pickerBarCalendarDTS});
        } else {
            if (list == ReservedUID::ReviewSomeday)
                _reviewPreSelection = 0;
            callScene(sideBar, "showSideBarLeft", {_reviewPreSelection, true});
        }
    } else {
        callScene(sideBar, "hideSideBarLeft");
    }
}

QPoint AIActionMapWidget::mindMapLineStart(const QQuickItem *root) const
{
    return {int(root->x()) + _nodeWidth, int(root->y()) + _nodeHeight / 2};
}

QPoint AIActionMapWidget::wbsLineStart(const QQuickItem *root) const
{
    return {int(root->x()) + _nodeWidth / 2, int(root->y()) + _nodeHeight};
}

void AIActionMapWidget::padMindMap(const QPoint &)
{
    // Room for the last node's own size right and below.
    _mapHeight += _nodeHeight;
    _mapWidth += _nodeWidth;
}

void AIActionMapWidget::centerWBSRoot(const QPoint &lineStart)
{
    QQuickItem *root = _nodeList.value(0);
    if (!root)
        return;
    const int rootStartY = lineStart.y();
    const int newX = _mapWidth / 2 - _nodeWidth / 2;
    const int shift = newX - int(root->x());
    root->setX(newX);
    // The lines to the top-level nodes keep their far ends.
    for (QQuickItem *line : qAsConst(_connectionList)) {
        if (int(line->y()) == rootStartY) {
            line->setX(_mapWidth / 2);
            line->setWidth(line->width() - shift);
        }
    }
}

void AIActionMapWidget::parseTree(const QModelIndex &parent, QQuickItem *parentNode, int level, int parentX,
                                  int parentY)
{
    // The children are placed by the batches, before the parent's next sibling.
    if (_model && _model->rowCount(parent) >= 1)
        _pendingRows.append({QPersistentModelIndex(parent), 0, parentNode, level + 1, parentX, parentY});
}

bool AIActionMapWidget::descendOrCollapse(const QModelIndex &child, QQuickItem *node, int level, int childX,
                                          int childY)
{
    // A kept row shows the marks of its last build. They are written only when
    // they change: a change makes the row's expand mark anew.
    const bool hasChildren = _model->rowCount(child) > 0;
    const Row row = hasChildren ? rowAt(child) : Row();
    const bool collapsed = hasChildren && _collapsedItemKeys.contains(collapsedKey(row.uid, row.projectUID));
    SceneProperties::setIfChanged(node, "itemHasChildren", hasChildren);
    SceneProperties::setIfChanged(node, "itemIsCollapsed", collapsed);
    if (!hasChildren || collapsed)
        return false;
    parseTree(child, node, level, childX, childY);
    return true;
}

void AIActionMapWidget::layoutMindMapRow(const QModelIndex &child, QQuickItem *, int level, int parentX, int parentY)
{
    const Row row = rowAt(child);
    if (row.uid == ReservedUID::RecentlyCompleted)
        return;
    const int x = (_itemSpacingX + _nodeWidth) * level;
    const int y = _layoutY;
    QQuickItem *node = createMapNode(child, row.uid, row.projectUID, row.type, row.name, x, y);
    if (!node)
        return;
    _nodeList.append(node);
    applyTreeFontSettingsToNode(node, !row.type.isEmpty(), level == 1, _model->rowCount(child) > 0, level);
    if (QQuickItem *line = createMapConnection(parentX, parentY, x, y + _nodeHeight / 2, 0))
        _connectionList.append(line);
    _mapHeight = qMax(_mapHeight, _layoutY);
    _mapWidth = qMax(_mapWidth, x);
    // The first child sits on its parent's row; the children move the cursor.
    if (!descendOrCollapse(child, node, level, x + _nodeWidth, _layoutY + _nodeHeight / 2))
        _layoutY = int(pixelScaleFactor() * _itemSpacingY + _nodeHeight + _layoutY);
}

void AIActionMapWidget::layoutWBSRow(const QModelIndex &child, QQuickItem *parentNode, int level, int parentX,
                                     int parentY)
{
    const Row row = rowAt(child);
    if (row.uid == ReservedUID::RecentlyCompleted)
        return;
    const double psf = pixelScaleFactor();
    int x;
    int y;
    if (level == 1) {
        x = _layoutColumnX;
        y = int((psf - 1) * (_wbsFirstRowY - _nodeHeight) + _wbsFirstRowY);
        _layoutY = y;
    } else {
        x = int(parentNode->x()) + _wbsIndentX;
        y = _layoutY;
    }
    QQuickItem *node = createMapNode(child, row.uid, row.projectUID, row.type, row.name, x, y);
    if (!node)
        return;
    _nodeList.append(node);
    applyTreeFontSettingsToNode(node, !row.type.isEmpty(), level == 1, _model->rowCount(child) > 0, level);
    QQuickItem *line = level == 1 ? createMapConnection(parentX, parentY, x + _nodeWidth / 2, y, 1)
                                  : createMapConnection(parentX, parentY, x, y + _nodeHeight / 2, 2);
    if (line)
        _connectionList.append(line);
    if (_layoutColumnX < _nodeWidth + x)
        _layoutColumnX = _wbsIndentX + _nodeWidth + x;
    _layoutY = int(psf * _wbsSpacingY + _nodeHeight + _layoutY);
    _mapHeight = qMax(_mapHeight, _layoutY);
    _mapWidth = qMax(_mapWidth, _layoutColumnX);
    descendOrCollapse(child, node, level, int(x + psf * 16), y + _nodeHeight);
}

void AIActionMapWidget::layoutListRow(const QModelIndex &child, QQuickItem *parentNode, int level, int, int)
{
    const Row row = rowAt(child);
    const int x = int(parentNode->x()) + _treeItemSpacingX;
    const int y = _layoutY;
    QQuickItem *node = createMapNode(child, row.uid, row.projectUID, row.type, row.name, x, y);
    if (!node)
        return;
    _nodeList.append(node);
    SceneProperties::setIfChanged(node, "_itemLevel", level);
    applyTreeFontSettingsToNode(node, !row.type.isEmpty(), level == 1, _model->rowCount(child) > 0, level);
    const int height = int(node->height());
    // The context pills were built with the node's values.
    if (_layoutColumnX < _nodeWidth + x)
        _layoutColumnX = _nodeWidth + x + _treeItemSpacingX;
    _layoutY += _nodeInset + height;
    _mapHeight = qMax(_mapHeight, _layoutY);
    _mapWidth = qMax(_mapWidth, _layoutColumnX);
    descendOrCollapse(child, node, level, x + _treeItemSpacingX / 2, y + _nodeHeight);
}

void AIActionMapWidget::layoutDashboardRow(const QModelIndex &child, QQuickItem *parentNode, int level, int, int)
{
    const Row row = rowAt(child);
    const double psf = pixelScaleFactor();
    QQuickItem *node = createMapNode(child, row.uid, row.projectUID, row.type, row.name, 1, _layoutY);
    if (!node)
        return;
    _nodeList.append(node);
    node->setParent(parentNode);
    node->setParentItem(parentNode);
    node->setWidth(_dashboardPanelWidth - psf * 28);
    node->setX(psf);
    applyTreeFontSettingsToNode(node, !row.type.isEmpty(), level == 1, false, level);
    _layoutY += int(node->height()) + 1;
}

void AIActionMapWidget::resetSceneView()
{
    cancelSceneBuild();
    flushRetiringNodes();
    paintRetired(_nodeList);
    for (QQuickItem *node : qAsConst(_nodeList))
        retireNode(node);
    _nodeList.clear();
    for (QQuickItem *line : qAsConst(_connectionList))
        retireNode(line);
    _connectionList.clear();
    for (QQuickItem *panel : qAsConst(_dashboardPanelList))
        retireNode(panel);
    _dashboardPanelList.clear();
    unlockScrollInList();

    if (_sceneRoot) {
        const bool dashboard = _currentProjectUID == ReservedUID::ProjectDashboard;
        const bool builtIn = ReservedUID::isReserved(_currentProjectUID);
        callScene(_sceneRoot, "setProjectSettingsOverlayEnabled", {!builtIn && _currentListKind == 0});
        callScene(_sceneRoot, "setContextSettingsOverlayEnabled", {!builtIn && _currentListKind == 1});
        callScene(_sceneRoot, "setDashboardSettingsOverlayEnabled", {dashboard});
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
    reloadCloudSyncStatus();
}
