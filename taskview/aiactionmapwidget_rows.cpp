// The rows on show: every row of the shown list has a record, laid out
// without a scene (RowsOnShow); a row scene is made, or taken from the
// spares, only for the rows in view and a margin around it. Here are the
// list's build, its root row and the records' lookups the rest of the
// controller uses; what the rows ask of their scenes is RowScenes'.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QQuickItem>
#include <utility>

namespace {
// Model columns a record is read from.
constexpr int NameColumn = 0;
constexpr int TypeColumn = 1;
constexpr int NoteColumn = 14;
} // namespace

// The style, looks and row calls of this view that the rows' scenes use.
class AIActionMapWidget::RowScenesRows final : public RowScenesView
{
public:
    explicit RowScenesRows(AIActionMapWidget &view)
        : m_view(view)
    {
    }

    QString nodeComponentPath() const override { return m_view.nodeComponentPath(); }
    int mapStyle() const override { return int(m_view.mapStyle()); }
    int rowSetupStyle() const override
    {
        const XA_MapStyles style = m_view.mapStyle();
        return int(style == XA_MapStyleDashboard ? XA_MapStyleList : style);
    }
    int nodeStyle() const override { return m_view._nodeStyle; }
    int colorMarkerStyle() const override { return m_view._colorMarkerStyle; }
    int notePreviewLines() const override { return m_view._notePreviewLines; }
    bool drawsMap() const override { return m_view.viewStyle().drawsMap; }
    bool listsRows() const override { return m_view.viewStyle().listsRows; }
    bool listIsReadOnly() const override { return m_view._projectIsReadOnly; }
    QString currentListUID() const override { return m_view._currentProjectUID; }
    bool documentIsLoading() const override { return m_view._documentIsLoading; }
    int mapWidth() const override { return m_view._mapWidth; }
    QString rootTitle() const override { return m_view.rootTitle(); }
    QRectF visibleMapRect() const override { return m_view.visibleMapRect(); }

    QQuickItem *createRowScene(quint64 kind) override { return m_view.createRowScene(kind); }
    QQuickItem *createMapLine() override { return m_view.createMapConnection(0, 0, 0, 0, 0); }
    void fillNode(QQuickItem *node, const QString &nodeType, const QModelIndex &index,
                  const QString &projectUID) override
    {
        m_view.fillNode(node, nodeType, index, projectUID);
    }
    void applyTreeFontSettingsToNode(QQuickItem *node, bool isSectionHeader, bool isTopLevel, bool hasChildren,
                                     int level) override
    {
        m_view.applyTreeFontSettingsToNode(node, isSectionHeader, isTopLevel, hasChildren, level);
    }
    void adjustNodeToWidth(QQuickItem *node, int width) override { m_view.adjustNodeToWidth(node, width); }
    void prepareRows(const QVector<const RowRecord *> &records) override
    {
        if (m_view._model)
            m_view._rowFacts.prepare(*m_view._model, records);
    }
    void takeLaidOutSize(const QSize &size) override
    {
        m_view._mapHeight = size.height();
        if (!m_view.viewStyle().listsRows)
            m_view._mapWidth = size.width();
        m_view.setMapSizeByMax(m_view._mapWidth, m_view._mapHeight, false, true);
    }

private:
    AIActionMapWidget &m_view;
};

std::unique_ptr<RowScenesView> AIActionMapWidget::makeRowScenesView()
{
    return std::make_unique<RowScenesRows>(*this);
}

RowsOnShow &AIActionMapWidget::rows() const
{
    return *_rows;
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

RowRecords::Columns AIActionMapWidget::recordColumns()
{
    RowRecords::Columns columns;
    columns.type = TypeColumn;
    columns.uid = ActionModel::UIDColumn;
    columns.projectUID = ActionModel::ProjectUIDColumn;
    columns.note = NoteColumn;
    return columns;
}

RowRecords::Walk AIActionMapWidget::recordWalk() const
{
    RowRecords::Walk walk;
    walk.columns = recordColumns();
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
    metrics.nodeWidth = _metrics.nodeWidth();
    metrics.nodeHeight = _metrics.nodeHeight();
    metrics.treeIndent = _metrics.sceneTreeItemSpacingX();
    metrics.rowInset = _metrics.nodeInset();
    metrics.itemSpacingX = _metrics.sceneItemSpacingX();
    metrics.itemSpacingY = _metrics.sceneItemSpacingY();
    metrics.wbsIndentX = _metrics.wbsIndentX();
    metrics.wbsSpacingY = _metrics.wbsSpacingY();
    return metrics;
}

bool AIActionMapWidget::buildRows(int rootX, int rootY)
{
    _rowsStale = false;
    const RowSetups::Change change = _rowScenes.adoptSetup();
    const bool newSetup = change != RowSetups::Change::None;
    // Records put aside earlier have the heights of the look before; a list
    // of the same look (a tree after a flat list) takes its own back.
    if (change == RowSetups::Change::Look) {
        rows().forgetKeptRecords();
        rows().markRecordsOutOfDate();
    }
    rows().rebuild(*_model, rootRecord(rootX, rootY), recordWalk());
    // Scenes of another look would never be taken again.
    if (change == RowSetups::Change::Look)
        rows().letSparesGo();
    if (rows().records().isEmpty())
        return false;
    // The list's own node gives the size the layout places the others by.
    if (QQuickItem *root = rows().bind(0))
        _metrics.takeNodeSize(int(root->width()), int(root->height()));
    if (newSetup)
        rows().resetHeights(_metrics.nodeHeight());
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

bool AIActionMapWidget::rowsFollowable() const
{
    return !_rowsStale && !_documentIsLoading && _model && !showsPanelRows() && !rows().records().isEmpty();
}

void AIActionMapWidget::followRows(const std::function<bool()> &follow)
{
    if (!rowsFollowable()) {
        markRowsStale();
        return;
    }
    // The marks name records by their place: they are found again by their rows.
    QVector<QPair<QString, QString>> marked;
    for (const int record : qAsConst(_markedRecords)) {
        if (record < rows().records().size())
            marked << qMakePair(rows().records().at(record).uid, rows().records().at(record).projectUID);
    }
    if (!follow()) {
        markRowsStale();
        return;
    }
    _markedRecords.clear();
    for (const auto &row : qAsConst(marked)) {
        const int record = rows().records().find(row.first, row.second);
        if (record > 0)
            _markedRecords.insert(record);
    }
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
    sizeMapToRecords();
}

void AIActionMapWidget::rowsArrived(const QModelIndex &parent, int first, int last)
{
    if (!rowsFollowable()) {
        markRowsStale();
        return;
    }
    for (int row = first; row <= last; ++row)
        collapseRecentlyCompleted(_model->index(row, 0, parent));
    const bool atTheEnd = !parent.isValid() && last == _model->rowCount(QModelIndex()) - 1;
    if (atTheEnd && rows().append(*_model, first, recordWalk())) {
        sizeMapToRecords();
        return;
    }
    followRows([&] { return rows().insertRows(*_model, parent, first, last, recordWalk()); });
}

void AIActionMapWidget::sizeMapToRecords()
{
    // Each new size draws the scroll bar and the window again: the blocks
    // of a list still coming in share one, set when the last is in. Until
    // then the rows on show keep the width they were fitted to.
    if (_model->isLoading()) {
        _mapSizeAwaited = true;
        return;
    }
    takeRecordedMapSize();
}

void AIActionMapWidget::rowsLeft(const QModelIndex &parent, int first, int last)
{
    followRows([&] { return rows().removeRows(*_model, parent, first, last, recordWalk()); });
}

void AIActionMapWidget::rowsMovedInModel(const QModelIndex &from, int first, int last, const QModelIndex &to, int row)
{
    followRows([&] { return rows().moveRows(*_model, from, first, last, to, row, recordWalk()); });
}

void AIActionMapWidget::rowsLaidOutAgain()
{
    if (!rowsFollowable() || !rows().records().followModel(*_model, recordWalk()))
        markRowsStale();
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
