// Map geometry and scrolling: document sizing, scrolling to nodes, hit tests,
// node lookups, list widths, collapsing and expanding, and the map image.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "sceneproperties.h"
#include "taskviewlogging.h"
#include "viewstyles.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

namespace {
// Delay before the reloads armed by collapseItem, expandItem and update, which lets the calling
// handler return first.
constexpr int CollapseRebuildDelayMs = 100;
constexpr int GrabTimeoutMs = 5000;

// Both edges count: a place at x 10 with width 50 takes in 10 to 60.
bool withinX(const QRect &place, int x)
{
    return place.x() <= x && x <= place.x() + place.width();
}

// The new scroll offset that shows [start, start + size) inside a view of
// viewSize over content of contentSize.
int revealOffset(int start, int size, int offset, int viewSize, int contentSize)
{
    // An item before the view gets 10 of space ahead of it, any other gets 20 behind it. With
    // start 500, size 40 and a view of 300 the offset is 260, so the view ends at 560 and the item
    // at 540.
    int newOffset = start < offset ? start - 10 : start + size - viewSize + 20;
    // Up to 10 past the end of the content is tolerated. In the example above, content of 540
    // allows 550, but the view would reach 560, so the offset becomes 240.
    if (newOffset + viewSize > contentSize + 10)
        newOffset = contentSize - viewSize;
    // Content smaller than the view would give a negative offset.
    return qMax(newOffset, 0);
}

// Centre 500 in a view of 300 asks for offset 350; content of 600 limits that to 300. A centre of
// 100 would give -50 and ends at 0.
int centeredOffset(int centre, int viewSize, int contentSize)
{
    int offset = centre - viewSize / 2;
    if (offset + viewSize > contentSize)
        offset = contentSize - viewSize;
    return qMax(offset, 0);
}

// A list row reaches to the list's right edge; unchanged values are not written again.
void fitNodeToWidth(QQuickItem *node, int width, int containerWidth)
{
    // The indent of the row comes off its width: a row at x 40 in a list of 600 becomes 560 wide.
    const double nodeWidth = width - node->x();
    if (node->width() != nodeWidth)
        node->setWidth(nodeWidth);
    SceneProperties::setIfChanged(node, "_itemContainerWidth", containerWidth);
}
} // namespace

// The view style holds a pointer to the member function that sizes its map, so all sizing
// functions must keep one signature. Nothing is sized until both scene items exist.
void AIActionMapWidget::setMapSizeByMax(int maxX, int maxY, bool forceXAdjust, bool forceYAdjust)
{
    QQuickItem *container = sceneItem(QStringLiteral("mapContainer"));
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!container || !scrollView)
        return;
    (this->*viewStyle().sizeMap)(container, scrollView, maxX, maxY, forceXAdjust, forceYAdjust);
}

void AIActionMapWidget::sizeListMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY,
                                    bool forceXAdjust, bool forceYAdjust)
{
    if (maxY < 0 || !sceneRoot())
        return;
    const double psf = pixelScaleFactor();
    const double viewportWidth = scrollView->property("viewportWidth").toDouble();
    const double viewportHeight = scrollView->property("viewportHeight").toDouble();
    // The flag is raised while several sizes are written and lowered at the end, so a return added
    // in between would leave it raised.
    scrollView->setProperty("__readjustingSize", true);
    if (forceYAdjust)
        container->setHeight(maxY);
    if (forceXAdjust)
        container->setWidth(maxX);
    // With a viewport of 400 and a scale of 1, the rows get 388 and the container 366; on a tiny
    // screen they get 396 and 374.
    const int w = int(viewportWidth - psf * (_runsOnTinyScreen ? 4 : 12));
    if (maxY > viewportHeight) {
        container->setHeight(maxY);
    } else {
        // A list that fits gets the viewport height less the action bar. If the bar has no height,
        // the container keeps the height it had.
        const double h = viewportHeight - sceneRoot()->property("actionBarHeight").toDouble();
        if (h != viewportHeight)
            container->setHeight(h);
    }
    container->setWidth(w - psf * 22);
    // Refitting touches each row scene, so it is done only for a new width or on request.
    if (w != _mapWidth || forceXAdjust) {
        _mapWidth = w;
        adjustNodemapToWidth(w);
    }
    scrollView->setProperty("__readjustingSize", false);
}

void AIActionMapWidget::sizeDashboardMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool,
                                         bool)
{
    const double psf = pixelScaleFactor();
    const double viewportWidth = scrollView->property("viewportWidth").toDouble();
    scrollView->setProperty("__readjustingSize", true);
    _dashboardPanelWidth = int(viewportWidth);
    // Panels are narrower than the viewport and their rows narrower again: at scale 1 a viewport
    // of 1000 gives panels of 976 and rows of 972.
    const int panelWidth = int(viewportWidth - psf * 24);
    for (const QPointer<QQuickItem> &node : qAsConst(_panelRows)) {
        // The list holds guarded pointers, which turn null when a row scene is destroyed.
        if (node)
            node->setWidth(panelWidth - psf * 4);
    }
    _dashboard->resizePanels(panelWidth);
    container->setWidth(maxX);
    container->setHeight(maxY);
    scrollView->setProperty("__readjustingSize", false);
}

void AIActionMapWidget::sizeTreeMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool, bool)
{
    // A map smaller than the view still fills it.
    const double viewportWidth = scrollView->property("viewportWidth").toDouble();
    const double viewportHeight = scrollView->property("viewportHeight").toDouble();
    const int margin = int(pixelScaleFactor() * 32);
    // At scale 1 and a viewport width of 800, a map 500 wide gets 768, while one 900 wide keeps
    // its 900 and can be scrolled.
    container->setWidth(maxX < viewportWidth ? viewportWidth - margin : maxX);
    container->setHeight(maxY < viewportHeight ? viewportHeight - margin : maxY);
}

// A negative override keeps the stored size; zero is taken as a real size. While the flag tested
// first is set, the overrides are dropped, not stored for later.
void AIActionMapWidget::mapSizeChanged(int maxXOverride, int maxYOverride)
{
    if (_mapSizedAfterTheBuild)
        return;
    closeAllPickers(nullptr);
    if (maxXOverride >= 0)
        _mapWidth = maxXOverride;
    if (maxYOverride >= 0)
        _mapHeight = maxYOverride;
    setMapSizeByMax(_mapWidth, _mapHeight, false, false);
    // The view may reach more rows now.
    showRowsInView();
}

// Takes map coordinates. The scene root gives the view size here, and the offsets are limited to
// the content, so a point near an edge does not end up in the centre.
void AIActionMapWidget::centerOn(int x, int y)
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView || !sceneRoot())
        return;
    const int width = int(sceneRoot()->width());
    const int height = int(sceneRoot()->height());
    callScene(scrollView, "mapSetX", {centeredOffset(x, width, callSceneInt(scrollView, "mapWidth"))});
    callScene(scrollView, "mapSetY", {centeredOffset(y, height, callSceneInt(scrollView, "mapHeight"))});
    showRowsInView();
}

void AIActionMapWidget::ensureVisible(QQuickItem *node)
{
    if (node)
        ensureVisible(QRect(int(node->x()), int(node->y()), int(node->width()), int(node->height())));
}

void AIActionMapWidget::ensureVisible(const QRect &place)
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const int x = place.x();
    const int w = place.width();
    const QRectF view = visibleMapRect();
    const int mapX = int(view.x());
    const int vw = int(view.width());

    // The comparison is strict, so an item flush with an edge of the view counts as not visible.
    const bool visibleX = x > mapX && x + w < mapX + vw;
    // Views that list rows never scroll sideways here; only their height is adjusted.
    if (!viewStyle().listsRows && !visibleX)
        callScene(scrollView, "mapSetX", {revealOffset(x, w, mapX, vw, callSceneInt(scrollView, "mapWidth"))});
    ensureVisibleVertically(place);
}

void AIActionMapWidget::ensureVisibleVertically(const QRect &place)
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const QRectF view = visibleMapRect();
    const int y = place.y();
    const int h = place.height();
    if (!(y > view.y() && y + h < view.y() + view.height()))
        callScene(scrollView, "mapSetY",
                  {revealOffset(y, h, int(view.y()), int(view.height()), callSceneInt(scrollView, "mapHeight"))});
    // Runs even when no scrolling was needed, so the rows in view are brought up to date in either
    // case.
    showRowsInView();
}

// The part of the map on show, in map coordinates: the scroll offset with the viewport size. It is
// empty without a scroll view.
QRectF AIActionMapWidget::visibleMapRect() const
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return QRectF();
    return QRectF(callSceneInt(scrollView, "mapX"), callSceneInt(scrollView, "mapY"),
                  scrollView->property("viewportWidth").toDouble(), scrollView->property("viewportHeight").toDouble());
}

int AIActionMapWidget::firstHitRecord() const
{
    // The hidden root of a list is never hit.
    return viewStyle().listsRows ? 1 : 0;
}

// Turns a point in the view into a point on the map: (20, 30) with the map scrolled to (0, 500)
// becomes (20, 530).
QPoint AIActionMapWidget::adjustPointByScrollPosition(const QPoint &pos) const
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return pos;
    return pos + QPoint(callSceneInt(scrollView, "mapX"), callSceneInt(scrollView, "mapY"));
}

// Expects map coordinates and returns the first record under the point, or -1. Record numbers
// start at zero, so an ignore of -1 skips nothing.
int AIActionMapWidget::recordAtPos(const QPoint &pos, int ignore) const
{
    const RowRecords &records = rows().records();
    // The rows of a list are stacked: the search starts at the row of that height.
    int first = firstHitRecord();
    if (viewStyle().listsRows)
        first = qMax(first, RowLayouts::listRowAt(records, pos.y()));
    for (int record = first; record < records.size(); ++record) {
        const QRect place = records.at(record).place;
        // Stacked rows are ordered by height, so none after this one can be hit. In other views
        // the search goes through the remaining records.
        if (viewStyle().listsRows && place.y() > pos.y())
            break;
        if (record == ignore || !withinX(place, pos.x()))
            continue;
        if (place.y() <= pos.y() && pos.y() <= place.y() + place.height())
            return record;
    }
    return -1;
}

int AIActionMapWidget::recordAbovePos(const QPoint &pos, int ignore) const
{
    const RowRecords &records = rows().records();
    // Going backwards finds the last matching record, which in a list is the nearest row above the
    // point.
    for (int record = records.size() - 1; record >= firstHitRecord(); --record) {
        const QRect place = records.at(record).place;
        if (record == ignore || !withinX(place, pos.x()))
            continue;
        // The point must lie beyond the inset as well: a row at 100 with height 30 and inset 5
        // matches from 136 on.
        if (place.y() + place.height() + _metrics.nodeInset() < pos.y())
            return record;
    }
    return -1;
}

int AIActionMapWidget::recordBelowPos(const QPoint &pos, int ignore) const
{
    const RowRecords &records = rows().records();
    for (int record = firstHitRecord(); record < records.size(); ++record) {
        const QRect place = records.at(record).place;
        if (record == ignore || !withinX(place, pos.x()))
            continue;
        // The band starts one row height and the inset above the row and ends at its lower edge. A
        // row at 100 with height 30 and inset 5 matches from 66 to 130, so a point on the row
        // itself counts too.
        if (place.y() - _metrics.nodeInset() - place.height() < pos.y() && pos.y() <= place.y() + place.height())
            return record;
    }
    return -1;
}

// The flag is for points relative to the view; a point already in map coordinates must be passed
// without it, or the scroll offset is added twice. The two lookups below follow the same rule.
QQuickItem *AIActionMapWidget::nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                         QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? adjustPointByScrollPosition(pos) : pos;
    return sceneOnShow(recordAtPos(p, ignoreNode ? recordOf(ignoreNode) : -1));
}

QQuickItem *AIActionMapWidget::nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? adjustPointByScrollPosition(pos) : pos;
    return sceneOnShow(recordAbovePos(p, ignoreNode ? recordOf(ignoreNode) : -1));
}

QQuickItem *AIActionMapWidget::nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement,
                                            QQuickItem *ignoreNode) const
{
    const QPoint p = adjustScrollViewDisplacement ? adjustPointByScrollPosition(pos) : pos;
    return sceneOnShow(recordBelowPos(p, ignoreNode ? recordOf(ignoreNode) : -1));
}

// Panel rows have no record, so their scenes are compared by parent and row, leaving the column
// out. Other views go from the index to its record and then to the scene.
QQuickItem *AIActionMapWidget::nodeForIndex(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    if (showsPanelRows()) {
        for (QQuickItem *node : panelRowScenes()) {
            const QModelIndex nodeIndex = SceneProperties::read(node, "itemModelIndex").value<QModelIndex>();
            if (nodeIndex.isValid() && nodeIndex.parent() == index.parent() && nodeIndex.row() == index.row())
                return node;
        }
        return nullptr;
    }
    return sceneOnShow(recordOf(index));
}

QQuickItem *AIActionMapWidget::nodeForUID(const QString &uid) const
{
    if (showsPanelRows()) {
        for (QQuickItem *node : panelRowScenes()) {
            if (SceneProperties::read(node, "itemUID").toString() == uid)
                return node;
        }
        return nullptr;
    }
    // Record numbers are only good for the current rows, so stale ones are refreshed before the
    // search.
    refreshRowsIfStale();
    return sceneOnShow(rows().records().find(uid));
}

// Adds the offsets reported by the scroll view to the node's place on the map. An object that is
// no QQuickItem gives an empty rectangle; without a scroll view the map place is returned
// unchanged.
QRect AIActionMapWidget::visualRect(QObject *node) const
{
    auto *item = qobject_cast<QQuickItem *>(node);
    if (!item)
        return QRect();
    const int x = int(item->x());
    const int y = int(item->y());
    const int w = int(item->width());
    const int h = int(item->height());
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return QRect(x, y, w, h);
    return QRect(x + callSceneInt(scrollView, "mapItemX", {x}), y + callSceneInt(scrollView, "mapItemY", {y}), w, h);
}

// The scroll offset is not added here, so the point must be in map coordinates. The project is
// passed along with the row's UID to find the model index.
QModelIndex AIActionMapWidget::indexAt(const QPoint &pos) const
{
    const int record = recordAtPos(pos, -1);
    if (record < 0 || !_model)
        return QModelIndex();
    const RowRecord &row = rows().records().at(record);
    return _model->indexForUID(row.uid, row.projectUID);
}

void AIActionMapWidget::adjustNodeToWidth(QQuickItem *node, int width)
{
    if (!node || viewStyle().drawsMap)
        return;
    // A width of -1 stands for the stored map width.
    fitNodeToWidth(node, width == -1 ? _mapWidth : width, listContainerWidth());
}

void AIActionMapWidget::adjustNodemapToWidth(int width)
{
    // Read once ahead of the loop, since it is the same for all rows.
    const int containerWidth = listContainerWidth();
    for (QQuickItem *node : rows().rowScenes())
        fitNodeToWidth(node, width == -1 ? _mapWidth : width, containerWidth);
}

int AIActionMapWidget::listContainerWidth() const
{
    QQuickItem *scrollView = sceneItem(QStringLiteral("mapScrollView"));
    return scrollView ? int(scrollView->width()) : _mapWidth + 22;
}

void AIActionMapWidget::collapseItem(const QString &uid, const QString &projectuid)
{
    const QString key = collapsedKey(uid, projectuid);
    // Each key is kept once, so the single removal in expandItem is enough to undo a collapse.
    if (_collapsedItemKeys.contains(key))
        return;
    _collapsedItemKeys << key;

    refreshRowsIfStale();
    const int own = rows().records().find(uid, projectuid);
    // Only an ordinary row with a known record can be collapsed in place. Section headers, the
    // recently completed row and views without listed rows need the full reload.
    if (!viewStyle().listsRows || uid == ReservedUID::SectionHeader || uid == ReservedUID::RecentlyCompleted
        || own < 0 || !_model) {
        QTimer::singleShot(CollapseRebuildDelayMs, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    // In the list the rows go in place, without a rebuild.
    rows().collapse(own);
    const QSize size = rows().size();
    _mapHeight = size.height();
    // The height is forced because the list has just become shorter. The rows in view are worked
    // out last, from the new size.
    setMapSizeByMax(_mapWidth, _mapHeight, false, true);
    showRowsInView();
}

// Expanding goes through the delayed reload in every view, unlike collapsing. An item that was not
// collapsed causes none.
void AIActionMapWidget::expandItem(const QString &uid, const QString &projectuid)
{
    if (_collapsedItemKeys.removeOne(collapsedKey(uid, projectuid)))
        QTimer::singleShot(CollapseRebuildDelayMs, this, &AIActionMapWidget::reloadAndFocusDocument);
}

// The scene function is called by its name as text, here and in the three methods below, so
// renaming it in QML means changing the string too.
void AIActionMapWidget::setupFlickableForList()
{
    callScene(sceneItem(QStringLiteral("mapScrollView")), "setupFlickableForList");
}

void AIActionMapWidget::setupFlickableForMap()
{
    callScene(sceneItem(QStringLiteral("mapScrollView")), "setupFlickableForMap");
}

void AIActionMapWidget::lockScrollInList()
{
    callScene(sceneItem(QStringLiteral("mapScrollView")), "lockFlickable");
}

void AIActionMapWidget::unlockScrollInList()
{
    callScene(sceneItem(QStringLiteral("mapScrollView")), "unlockFlickable");
}

// The position passed in is not used; showRowsInView works from the scene. Pickers and the context
// menu are closed first.
void AIActionMapWidget::scrollBarMoved(int)
{
    closeAllPickers(nullptr);
    hideContextMenu();
    showRowsInView();
}

void AIActionMapWidget::zoomSliderValueChanged(int)
{
}

int AIActionMapWidget::rootObjectWidth() const
{
    return sceneRoot() ? int(sceneRoot()->width()) : 0;
}

// Asks the window for a new frame and returns at once. The root item has no window until it is
// placed in one.
void AIActionMapWidget::repaint()
{
    if (sceneRoot() && sceneRoot()->window())
        sceneRoot()->window()->update();
}

void AIActionMapWidget::update(const QModelIndex &index)
{
    // An update that arrives during editing is dropped, not queued.
    if (isEditing())
        return;
    // Comes before both kinds of reload, so the cached update is dealt with before nodes are
    // filled again.
    saveCachedUpdate();
    if (index.isValid())
        reloadNode(index);
    else
        QTimer::singleShot(CollapseRebuildDelayMs, this, [this] { reload(); });
}

void AIActionMapWidget::update()
{
}

// Runs from the event loop, after the caller has finished its own changes to the selection.
void AIActionMapWidget::syncDisplayWithSelectionModel()
{
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

// Waits for an asynchronous grab and returns a null image if it cannot start or is not ready in
// time. The local event loop handles other events meanwhile, so other slots of this widget may run
// before it returns.
QImage AIActionMapWidget::grabMapImage()
{
    QQuickItem *container = sceneItem(QStringLiteral("mapContainer"));
    if (!container || !container->window() || container->width() <= 0 || container->height() <= 0)
        return QImage();
    // The shared pointer must live until the image is read, as it keeps the grab result alive
    // while the loop runs.
    const QSharedPointer<QQuickItemGrabResult> grab = container->grabToImage();
    if (!grab)
        return QImage();
    // The scene graph renders the grab on its next frame.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(grab.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
    timeout.start(GrabTimeoutMs);
    // An idle scene may draw no frame by itself, and the grab would then wait until the timeout.
    container->window()->update();
    loop.exec();
    // A single-shot timer is inactive once it has fired, so one still running means that the ready
    // signal ended the loop.
    if (timeout.isActive())
        return grab->image();
    qCWarning(lcTaskView) << "grabMapImage: the scene did not render the map";
    return QImage();
}
