// The rebuild's node creation in batches: the first rows of a list come at
// once, so a short list is complete when the rebuild returns; a longer one
// goes on in time slices with the window's input handled between them. The
// nodes of a long list go the same way, a slice at a time.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <climits>

namespace {
// More than a window of rows, so the rows on show come with the rebuild.
constexpr int FirstBatchNodes = 120;
// Short enough that a key press or a scroll between two slices feels immediate.
constexpr qint64 BatchSliceMs = 25;
// Nodes that go together: their destruction runs after the slice, in the event loop.
constexpr int RetireSliceNodes = 20;

bool hasTreeItem(const QModelIndex &index)
{
    return index.isValid() && index.internalPointer();
}
} // namespace

void AIActionMapWidget::buildPendingRows(int maxNodes, qint64 budgetMs)
{
    const QScopedValueRollback<bool> placing(_placingRows, true);
    QElapsedTimer clock;
    clock.start();
    int made = 0;
    while (!_pendingRows.isEmpty() && made < maxNodes && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        PendingRows &rows = _pendingRows.last();
        // A parent gone since the last batch takes its rows along.
        const bool parentGone = !rows.parentNode || (rows.level > 1 && !rows.parent.isValid());
        const QModelIndex child = _model && !parentGone ? _model->index(rows.next, 0, rows.parent) : QModelIndex();
        if (!hasTreeItem(child)) {
            _pendingRows.removeLast();
            continue;
        }
        ++rows.next;
        // Placing the row may append its own children: the reference would not survive.
        const PendingRows place = rows;
        (this->*viewStyle().layoutRow)(child, place.parentNode, place.level, place.parentX, place.parentY);
        ++made;
    }
}

void AIActionMapWidget::buildFirstBatch()
{
    buildPendingRows(FirstBatchNodes, -1);
    if (_pendingRows.isEmpty()) {
        completeSceneBuild();
        return;
    }
    qCDebug(lcTaskView) << "rebuild goes on in batches after" << _nodeList.size() << "nodes";
    _buildRestore.wentOnInBatches = true;
    setMapSizeByMax(_mapWidth, _mapHeight, true, true);
    hideReusableNodesWithinReach();
    _sceneBatchTimer.start();
}

void AIActionMapWidget::buildNextBatch()
{
    const int firstNew = _nodeList.size();
    const int sizedWidth = _mapWidth;
    buildPendingRows(INT_MAX, BatchSliceMs);
    markSelectedAmong(firstNew);
    if (!_pendingRows.isEmpty()) {
        // The list grows under the scroll bar while it is built.
        if (viewStyle().sizeMap == &AIActionMapWidget::sizeListMap) {
            // Only the new rows take the list's width: fitting every row per
            // batch would make the whole build quadratic.
            _mapWidth = sizedWidth;
            for (int i = firstNew; i < _nodeList.size(); ++i)
                adjustNodeToWidth(_nodeList.at(i), sizedWidth);
            setMapSizeByMax(_mapWidth, _mapHeight, false, true);
        } else {
            setMapSizeByMax(_mapWidth, _mapHeight, true, true);
        }
        hideReusableNodesWithinReach();
        return;
    }
    _sceneBatchTimer.stop();
    completeSceneBuild();
}

const QList<QQuickItem *> &AIActionMapWidget::nodeList() const
{
    // Finishing the build changes nothing the list will show, only when it
    // shows it; so a lookup may do it.
    if (sceneBuildPending() && !_placingRows)
        const_cast<AIActionMapWidget *>(this)->finishSceneBuild();
    return _nodeList;
}

void AIActionMapWidget::finishSceneBuild()
{
    if (!sceneBuildPending() || _placingRows)
        return;
    _sceneBatchTimer.stop();
    buildPendingRows(INT_MAX, -1);
    completeSceneBuild();
}

void AIActionMapWidget::cancelSceneBuild()
{
    retireUnusedNodes();
    if (!sceneBuildPending() && !_sceneBatchTimer.isActive())
        return;
    _sceneBatchTimer.stop();
    _pendingRows.clear();
    _documentIsLoading = false;
    _buildProjectFacts.clear();
    _buildAttachmentCounts.clear();
    _buildCreatedDates.clear();
    _buildContextLists.clear();
}

void AIActionMapWidget::completeSceneBuild()
{
    if (viewStyle().finishLayout)
        (this->*viewStyle().finishLayout)(_buildRestore.lineStart);

    retireUnusedNodes();
    _documentIsLoading = false;
    _buildProjectFacts.clear();
    _buildAttachmentCounts.clear();
    _buildCreatedDates.clear();
    _buildContextLists.clear();
    setMapSizeByMax(_mapWidth, _mapHeight, true, true);

    _selectAfterRebuildUID.clear();
    if (_buildRestore.restore) {
        // The model may have gone while the batches ran.
        QQuickItem *node = _buildRestore.uid.isEmpty() || !_model ? nullptr : nodeForUID(_buildRestore.uid);
        // A row the user picked while the batches ran keeps the selection.
        const QQuickItem *picked = _buildRestore.wentOnInBatches ? currentItem() : nullptr;
        if (picked && picked != node)
            node = nullptr;
        if (node) {
            callScene(node, "select", {false});
            emit selectionChanged(node->property("itemType").toString() == QLatin1String("I")
                                      ? QModelIndex()
                                      : reselectTask(_buildRestore.uid));
        }
        if (QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"))) {
            // A list or style shown anew starts at its root.
            if (scrollView->width() < _mapWidth)
                callScene(scrollView, "mapSetX", {_buildRestore.firstPlacement ? 0 : _buildRestore.x});
            if (scrollView->height() < _mapHeight)
                callScene(scrollView, "mapSetY", {_buildRestore.y});
        }
        if (node && _buildRestore.firstPlacement)
            ensureVisibleVertically(node);
        else if (node)
            ensureVisible(node);
        setFocus(false);
        if (node && _buildRestore.wasEditing)
            edit();
    }
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

void AIActionMapWidget::retireNodesInSlices(const QList<QQuickItem *> &nodes)
{
    const bool slices = nodes.size() > FirstBatchNodes;
    for (QQuickItem *node : nodes) {
        if (!node)
            continue;
        if (!slices) {
            retireNode(node);
            continue;
        }
        node->setVisible(false);
        _retiringNodes.append(node);
    }
    if (slices)
        _retireSliceTimer.start();
}

void AIActionMapWidget::flushRetiringNodes()
{
    _retireSliceTimer.stop();
    for (QQuickItem *node : qAsConst(_retiringNodes))
        retireNode(node);
    _retiringNodes.clear();
}

void AIActionMapWidget::retireNextSlice()
{
    for (int i = 0; i < RetireSliceNodes && !_retiringNodes.isEmpty(); ++i) {
        // Deferred, so a node that runs script or a drag at the moment outlives it.
        if (QQuickItem *node = _retiringNodes.takeLast())
            node->deleteLater();
    }
    if (_retiringNodes.isEmpty())
        _retireSliceTimer.stop();
}
