// The rows on show: every row of the shown list has a record, laid out
// without a scene (RowsOnShow); a row scene is made, or taken from the
// spares, only for the rows in view and a margin around it. Here is what
// the rows ask of the view (making, binding, placing and parking row scenes
// and lines) and the records' lookups the rest of the controller uses.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "viewstyles.h"
#include "xahelper.h"
#include "xaquickitemclickbase.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace {
// Model columns a record is read from.
constexpr int NameColumn = 0;
constexpr int TypeColumn = 1;
constexpr int NoteColumn = 14;

// The lock and header bits sit below the setup's generation in a row's kind.
constexpr int KindBits = 4;

bool flagSet(const QQuickItem *node, const char *name)
{
    return SceneProperties::read(node, name).toBool();
}

// Writes the default of a state the row may have taken while it showed another record.
void resetState(QQuickItem *node, const char *name, const QVariant &value)
{
    if (SceneProperties::indexOf(node->metaObject(), name) >= 0)
        SceneProperties::setIfChanged(node, name, value);
}
} // namespace

RowSetup AIActionMapWidget::currentNodeSetup() const
{
    RowSetup setup;
    setup.componentPath = nodeComponentPath();
    setup.mapStyle = int(mapStyle());
    setup.nodeStyle = _nodeStyle;
    setup.colorMarkerStyle = _colorMarkerStyle;
    setup.notePreviewLines = _notePreviewLines;
    setup.pixelScale = pixelScaleFactor();
    setup.fontRenderType = globalFontRenderType();
    setup.notesFontName = XAHelper::taskNotesFontName();
    setup.notesFontSize = XAHelper::taskNotesFontSize();
    setup.notesFontFlag = XAHelper::taskNotesFontFlag();
    return setup;
}

quint64 AIActionMapWidget::rowLocks(const QString &nodeType, const QString &projectUID) const
{
    const bool mapNode = viewStyle().drawsMap;
    if (_projectIsReadOnly)
        return EditLocked | DragLocked | (mapNode ? 0 : DropLocked);
    if (!nodeType.isEmpty())
        return ReservedUID::isReserved(projectUID) ? EditLocked : 0;
    // The trash and the completed list accept no drops on tasks; map nodes take no drops of their own.
    if (!mapNode && _currentProjectUID.startsWith(ReservedUID::GlobalPrefix) && _currentProjectUID != ReservedUID::Inbox)
        return DropLocked;
    return 0;
}

RowsOnShow &AIActionMapWidget::rows() const
{
    return *_rows;
}

RowsOnShow::Owner AIActionMapWidget::rowOwner()
{
    RowsOnShow::Owner owner;
    owner.createRow = [this](quint64 kind) { return createRowScene(kind); };
    owner.rowKind = [this](const RowRecord &record) { return rowKind(record); };
    owner.bindRow = [this](QQuickItem *scene, const RowRecord &record, bool fresh) {
        bindRowScene(scene, record, fresh);
    };
    owner.placeRow = [this](QQuickItem *scene, const RowRecord &record) { placeRowScene(scene, record); };
    owner.rowBusy = &AIActionMapWidget::rowSceneBusy;
    owner.parkRow = [](QQuickItem *scene) {
        scene->setVisible(false);
        // A parked scene names no row: a call its script makes now is refused.
        SceneProperties::setIfChanged(scene, RowFields::propertyName(RowFields::ModelIndex),
                                      RowFields::sceneIndex(QModelIndex()));
    };
    owner.shownHeightKey = [this](const QQuickItem *scene, const RowRecord &record) {
        return shownHeightKey(scene, record);
    };
    owner.expectedHeightKey = [this](const RowRecord &record) { return expectedHeightKey(record); };
    owner.prepareRows = [this](const QVector<const RowRecord *> &records) { prepareRows(records); };
    owner.createLine = [this]() -> QQuickItem * {
        return viewStyle().drawsMap ? createMapConnection(0, 0, 0, 0, 0) : nullptr;
    };
    owner.placeLine = [this](QQuickItem *line, const RowRecord &record) { placeLineScene(line, record); };
    owner.viewport = [this] { return visibleMapRect(); };
    owner.scrollToTop = [this](double top) {
        callScene(sceneItem(QStringLiteral("mapScrollView")), "mapSetY", {int(top)});
    };
    owner.sizeChanged = [this](const QSize &size) {
        _mapHeight = size.height();
        if (!viewStyle().listsRows)
            _mapWidth = size.width();
        setMapSizeByMax(_mapWidth, _mapHeight, false, true);
    };
    return owner;
}

QQmlContext *AIActionMapWidget::rowContext()
{
    if (!_engine)
        return nullptr;
    if (!_rowContext || _rowContext->engine() != _engine) {
        // It lives as long as the engine, so the rows never outlive it.
        _rowContext = new QQmlContext(_engine->rootContext(), _engine);
        updateRowContext();
    }
    return _rowContext;
}

void AIActionMapWidget::updateRowContext()
{
    QQmlContext *context = rowContext();
    if (!context)
        return;
    const QList<QPair<QString, QVariant>> properties = {
        {QStringLiteral("XAGlobalsHandler"), QVariant::fromValue(globalsHandlerObject())},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("QtWindow"), QVariant::fromValue<QObject *>(_sceneRoot ? _sceneRoot->window() : nullptr)},
        {QStringLiteral("qtLayoutExpanded"), _notePreviewLines > 0},
        {QStringLiteral("qtLayoutDisplayNotePreviewLines"), _notePreviewLines},
        {QStringLiteral("qtPlatformID"), QStringLiteral("WIN")},
        {QStringLiteral("qtCurrentProjectType"), _model ? _model->loadflag() : 0},
        {QStringLiteral("qtInputDisplayDateSetting"),
         PreferenceStore::intValue(QStringLiteral("itemListDisplayDate"), 0)},
        {QStringLiteral("mapContainer"), QVariant::fromValue<QObject *>(sceneItem(QStringLiteral("mapContainer")))},
    };
    for (const auto &property : properties) {
        // An unchanged value is not set again: every row's bindings would run.
        if (context->contextProperty(property.first) != property.second)
            context->setContextProperty(property.first, property.second);
    }
}

quint64 AIActionMapWidget::rowSceneKind(const QString &nodeType, const QString &projectUID) const
{
    return rowLocks(nodeType, projectUID) | (nodeType.isEmpty() ? 0 : HeaderRow);
}

quint64 AIActionMapWidget::rowKind(const RowRecord &record) const
{
    return (_rowSetups.generation() << KindBits) | rowSceneKind(record.type, record.projectUID);
}

void AIActionMapWidget::bindRowScene(QQuickItem *scene, const RowRecord &record, bool fresh)
{
    using SceneProperties::setIfChanged;
    const QScopedValueRollback<bool> binding(_bindingRow, true);
    // A scene that showed another row, or this row before a new build of
    // the list, leaves what the user did with it there.
    if (fresh || _documentIsLoading) {
        if (flagSet(scene, "isSelected") || flagSet(scene, "isPartOfMultiselection"))
            callScene(scene, "deselect");
        if (flagSet(scene, "accessoryButtonVisible"))
            callScene(scene, "hideAccessoryButtons");
        resetState(scene, "itemCollapseIsTemporaryForDrag", false);
    }
    // The values it gets now are the model's: a reset marked them loading.
    resetState(scene, "itemIsLoading", false);
    if (fresh) {
        scene->setObjectName(record.uid);
        // A click on the task it showed before makes no double click of the first on this one.
        for (XAQuickItemClickBase *clicks : scene->findChildren<XAQuickItemClickBase *>())
            clicks->forgetClicks();
    }
    // The list decides whether its rows leave room for a tree's marks.
    setIfChanged(scene, "isFlatModel", !_model || _model->isFlatModel());
    setIfChanged(scene, "itemUID", record.uid);
    setIfChanged(scene, "itemType", record.type);
    setIfChanged(scene, "itemProjectUID", record.projectUID);
    const bool root = record.parent < 0;
    const QString title = root ? rootTitle()
                               : record.index.sibling(record.index.row(), NameColumn).data(Qt::EditRole).toString();
    // A new row's editor shows its title; a row shown again shows a changed one by itself.
    if (fresh)
        callScene(scene, "setTitle", {title});
    else
        setIfChanged(scene, "itemTitle", title);
    fillNode(scene, record.type, record.index, record.projectUID);
    if (!root) {
        setIfChanged(scene, "itemHasChildren", record.hasChildren);
        setIfChanged(scene, "itemIsCollapsed", record.collapsed);
        if (viewStyle().listsRows)
            setIfChanged(scene, "_itemLevel", record.level);
        applyTreeFontSettingsToNode(scene, !record.type.isEmpty(), record.level == 1, record.hasChildren,
                                    record.level);
    }
    if (record.selected) {
        if (!flagSet(scene, "isSelected") || flagSet(scene, "isPartOfMultiselection") != record.inMultiSelection)
            callScene(scene, "select", {record.inMultiSelection});
    } else if (flagSet(scene, "isSelected")) {
        callScene(scene, "deselect");
    }
    resetState(scene, "showDragOverMarker", record.dropMarker != RowRecord::NoDropMarker);
    resetState(scene, "showDragOverMarkerInSegment", qMax(0, int(record.dropMarker) - 1));
    // The list's own row is hidden in the list.
    scene->setVisible(!(root && viewStyle().listsRows));
}

void AIActionMapWidget::placeRowScene(QQuickItem *scene, const RowRecord &record)
{
    scene->setX(record.place.x());
    scene->setY(record.place.y());
    if (viewStyle().listsRows && _mapWidth > 0)
        adjustNodeToWidth(scene, _mapWidth);
}

bool AIActionMapWidget::rowSceneBusy(const QQuickItem *scene)
{
    return flagSet(scene, "isEditing") || flagSet(scene, "inDragOperation") || flagSet(scene, "inLongPressOperation")
           || flagSet(scene, "swipeOngoing");
}

RowHeights::Key AIActionMapWidget::shownHeightKey(const QQuickItem *scene, const RowRecord &record) const
{
    return {!record.isTask(),
            _notePreviewLines > 0 && !SceneProperties::read(scene, "itemNotePreview").toString().isEmpty(),
            SceneProperties::read(scene, "isSelected").toBool()};
}

RowHeights::Key AIActionMapWidget::expectedHeightKey(const RowRecord &record) const
{
    return {!record.isTask(), _notePreviewLines > 0 && record.hasNote};
}

void AIActionMapWidget::placeLineScene(QQuickItem *line, const RowRecord &record)
{
    line->setX(record.line.x1());
    line->setY(record.line.y1());
    line->setWidth(record.line.dx());
    line->setHeight(record.line.dy());
    line->setProperty("lineStyle", record.lineStyle);
    line->setVisible(true);
}

void AIActionMapWidget::prepareRows(const QVector<const RowRecord *> &records)
{
    if (_model)
        _rowFacts.prepare(*_model, records);
}

RowRecord AIActionMapWidget::rootRecord(int x, int y) const
{
    RowRecord root;
    root.index = _model->index(-1, 0);
    root.place = QRect(x, y, 0, 0);
    const QString selected = _model->selectedProjectUID();
    switch (_model->loadflag()) {
    case ActionModel::LoadByProjectUID:
    case ActionModel::LoadBySharedProjectUID:
        root.uid = ReservedUID::SectionHeader;
        root.projectUID = selected;
        root.type = QStringLiteral("I");
        break;
    case ActionModel::LoadByContextUID:
        root.uid = ReservedUID::SectionHeader;
        root.projectUID = selected;
        root.type = QStringLiteral("C");
        break;
    default:
        root.uid = QStringLiteral("puid");
        root.projectUID = QStringLiteral("puid");
        root.type = QStringLiteral("I");
        break;
    }
    return root;
}

QString AIActionMapWidget::rootTitle() const
{
    const QString selected = _model->selectedProjectUID();
    switch (_model->loadflag()) {
    case ActionModel::LoadByProjectUID:
    case ActionModel::LoadBySharedProjectUID:
        return _model->getProjectNameForProjectUID(selected, false);
    case ActionModel::LoadByContextUID:
        return _model->getContextNameForContextUID(selected);
    default:
        return QStringLiteral("ROOT");
    }
}

RowRecords::Walk AIActionMapWidget::recordWalk() const
{
    RowRecords::Walk walk;
    walk.columns.type = TypeColumn;
    walk.columns.uid = ActionModel::UIDColumn;
    walk.columns.projectUID = ActionModel::ProjectUIDColumn;
    walk.columns.note = NoteColumn;
    walk.collapsedKeys = QSet<QString>(_collapsedItemKeys.cbegin(), _collapsedItemKeys.cend());
    // The mind map and the WBS leave the recently completed section out.
    if (viewStyle().drawsMap)
        walk.leftOutUID = ReservedUID::RecentlyCompleted;
    return walk;
}

RowMetrics AIActionMapWidget::rowMetrics() const
{
    RowMetrics metrics;
    metrics.pixelScale = pixelScaleFactor();
    metrics.nodeWidth = _nodeWidth;
    metrics.nodeHeight = _nodeHeight;
    metrics.treeIndent = _treeItemSpacingX;
    metrics.rowInset = _nodeInset;
    metrics.itemSpacingX = _itemSpacingX;
    metrics.itemSpacingY = _itemSpacingY;
    metrics.wbsIndentX = _wbsIndentX;
    metrics.wbsSpacingY = _wbsSpacingY;
    return metrics;
}

bool AIActionMapWidget::buildRows(int rootX, int rootY)
{
    _rowsStale = false;
    const RowSetups::Change change = _rowSetups.adopt(currentNodeSetup());
    const bool newSetup = change != RowSetups::Change::None;
    updateRowContext();
    // Records put aside earlier have the heights of the look before; a list
    // of the same look (a tree after a flat list) takes its own back.
    if (change == RowSetups::Change::Look)
        rows().forgetKeptRecords();
    rows().rebuild(*_model, rootRecord(rootX, rootY), recordWalk());
    // Scenes of another look would never be taken again.
    if (change == RowSetups::Change::Look)
        rows().letSparesGo();
    if (rows().records().isEmpty())
        return false;
    // The list's own node gives the size the layout places the others by.
    if (QQuickItem *root = rows().bind(0)) {
        _nodeWidth = int(root->width());
        _nodeHeight = int(root->height());
    }
    if (newSetup)
        rows().resetHeights(_nodeHeight);
    const ViewStyleRow &style = viewStyle();
    rows().setLayout(style.placeRows, style.listsRows ? RowsOnShow::Arrangement::List : RowsOnShow::Arrangement::Map,
                     rowMetrics());
    return true;
}

void AIActionMapWidget::markRowsStale()
{
    rows().markRecordsOutOfDate();
    if (rows().records().isEmpty())
        return;
    _rowsStale = true;
    _staleRowsTimer.start();
}

void AIActionMapWidget::rowsArrived(const QModelIndex &parent, int first, int last)
{
    if (_rowsStale || _documentIsLoading || parent.isValid() || !_model || showsPanelRows()
        || rows().records().isEmpty() || last != _model->rowCount(QModelIndex()) - 1) {
        markRowsStale();
        return;
    }
    for (int row = first; row <= last; ++row)
        collapseRecentlyCompleted(_model->index(row, 0));
    if (!rows().append(*_model, first, recordWalk())) {
        markRowsStale();
        return;
    }
    // Each new size draws the scroll bar and the window again: the blocks
    // of a list still coming in share one, set when the last is in. Until
    // then the rows on show keep the width they were fitted to.
    if (_model->isLoading()) {
        _mapSizeAwaited = true;
        return;
    }
    takeRecordedMapSize();
}

void AIActionMapWidget::publishAwaitedMapSize()
{
    // Records made stale meanwhile set the size when they are built again.
    if (!std::exchange(_mapSizeAwaited, false) || _rowsStale)
        return;
    takeRecordedMapSize();
}

void AIActionMapWidget::takeRecordedMapSize()
{
    _mapWidth = rows().size().width();
    _mapHeight = rows().size().height();
    setMapSizeByMax(_mapWidth, _mapHeight, true, true);
}

void AIActionMapWidget::collapseRecentlyCompleted(const QModelIndex &row)
{
    for (const QModelIndex &index : _model->listOfAllRecentlyCompletedIndexes(row)) {
        if (index.isValid())
            _collapsedItemKeys << collapsedKey(
                ReservedUID::RecentlyCompleted,
                index.sibling(index.row(), ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString());
    }
}

void AIActionMapWidget::refreshRowsIfStale() const
{
    if (!_rowsStale || _documentIsLoading)
        return;
    // Only the records and the scenes on show change: a lookup may do it.
    auto *self = const_cast<AIActionMapWidget *>(this);
    self->_rowsStale = false;
    if (!_model || rows().records().isEmpty() || showsPanelRows())
        return;
    const QPoint origin = rows().records().origin();
    if (!self->buildRows(origin.x(), origin.y())) {
        rows().clear();
        return;
    }
    const QSize size = rows().place();
    self->_mapWidth = size.width();
    self->_mapHeight = size.height();
    self->setMapSizeByMax(_mapWidth, _mapHeight, true, true);
}

const RowRecords &AIActionMapWidget::rowRecords() const
{
    refreshRowsIfStale();
    return rows().records();
}

bool AIActionMapWidget::rowsPending() const
{
    return rows().pending() || _dashboard->pending();
}

int AIActionMapWidget::rowScenesMade() const
{
    return rows().rowScenesMade();
}

int AIActionMapWidget::rowScenesAlive() const
{
    return rows().rowScenesAlive();
}

int AIActionMapWidget::recordOf(const QModelIndex &index) const
{
    refreshRowsIfStale();
    return rows().records().find(index);
}

int AIActionMapWidget::recordOf(const QQuickItem *node) const
{
    return node ? rows().recordOf(node) : -1;
}

QQuickItem *AIActionMapWidget::sceneOnShow(int record) const
{
    if (record < 0)
        return nullptr;
    if (QQuickItem *scene = rows().sceneOf(record))
        return scene;
    // A row of the view whose scene is still to come gets it now.
    return rows().inView(record) ? rows().bind(record) : nullptr;
}

QQuickItem *AIActionMapWidget::showRecord(int record)
{
    if (record < 0 || record >= rows().records().size())
        return nullptr;
    if (record > 0 || !viewStyle().listsRows)
        ensureVisible(rows().records().at(record).place);
    showRowsInView();
    return rows().bind(record);
}

QQuickItem *AIActionMapWidget::showNodeForUID(const QString &uid)
{
    refreshRowsIfStale();
    return showRecord(rows().records().find(uid));
}

void AIActionMapWidget::showRowsInView()
{
    refreshRowsIfStale();
    if (!showsPanelRows())
        rows().show();
}

bool AIActionMapWidget::showsPanelRows() const
{
    return !viewStyle().listsRows && !viewStyle().drawsMap;
}

int AIActionMapWidget::makePanelRows(ActionModel &model, QQuickItem *panel, int top)
{
    RowRecords::Walk walk = recordWalk();
    walk.topLevelOnly = true;
    RowRecord root;
    root.index = model.index(-1, 0);
    root.place = QRect(0, top, 0, 0);
    RowRecords records;
    records.build(model, root, walk);
    const double psf = pixelScaleFactor();
    // Each row is made at once and measured; then the panel's layout places them.
    QHash<int, QQuickItem *> made;
    for (int record = 1; record < records.size(); ++record) {
        const RowRecord &row = records.at(record);
        const QString title = row.index.sibling(row.index.row(), NameColumn).data(Qt::EditRole).toString();
        QQuickItem *node = createMapNode(row.index, row.uid, row.projectUID, row.type, title, 1, top);
        if (!node)
            continue;
        _panelRows.append(node);
        node->setParent(panel);
        node->setParentItem(panel);
        node->setWidth(_dashboardPanelWidth - psf * 28);
        node->setX(psf);
        applyTreeFontSettingsToNode(node, !row.type.isEmpty(), true, false, 1);
        records[record].place.setHeight(int(node->height()));
        records[record].heightMeasured = true;
        made.insert(record, node);
    }
    RowMetrics metrics = rowMetrics();
    metrics.nodeWidth = int(_dashboardPanelWidth - psf * 28);
    const QSize size = RowLayouts::placePanelRows(records, metrics,
                                                  [](const RowRecord &row) { return row.place.height(); });
    for (auto it = made.constBegin(); it != made.constEnd(); ++it)
        it.value()->setY(records.at(it.key()).place.y());
    return size.height();
}

QList<QQuickItem *> AIActionMapWidget::nodeList() const
{
    // The view's rows whose scenes are still to come are given them now.
    if (!showsPanelRows())
        rows().completeView();
    return rowScenesOnShow();
}

QList<QQuickItem *> AIActionMapWidget::rowScenesOnShow() const
{
    if (!showsPanelRows())
        return rows().rowScenes();
    return panelRowScenes();
}

QList<QQuickItem *> AIActionMapWidget::connectionList() const
{
    return rows().lineScenes();
}
