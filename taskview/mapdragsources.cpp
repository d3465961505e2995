// While a drag is under way: the data of a multi-selection drag, the marker
// on the row or node under the pointer, scrolling near the edges, and the
// swipe actions of the rows.
#include "mapdrops.h"

#include "actionmodel.h"
#include "pixelscale.h"
#include "reserveduids.h"
#include "rows/rowrecords.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"
#include "dragformats.h"
#include "xaquickitemviewdrag.h"

#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
constexpr int MapScrollBand = 20;
constexpr int MapScrollStep = 10;
constexpr int ListScrollBand = 42;

// The new scroll position along one axis so that [pos, pos + size) keeps a
// band's distance from the visible edges, one step per call.
int scrolledPosition(int pos, int size, int scroll, int visible, int content, int band, double step)
{
    int scrolled = scroll;
    if (pos < scroll + band)
        scrolled = int(scroll - step);
    if (pos + size > scroll + visible - band)
        scrolled = int(scrolled + step);
    if (scrolled > content - visible)
        scrolled = content - visible;
    return qMax(scrolled, 0);
}
} // namespace

QQuickItem *MapDrops::dropTargetNode() const
{
    return m_targetNode;
}

void MapDrops::setDropMarker(QQuickItem *node, int segment)
{
    if (!node)
        return;
    node->setProperty("showDragOverMarker", segment >= 0);
    if (segment >= 0)
        node->setProperty("showDragOverMarkerInSegment", segment);
    // The record keeps the marker for a scene the row gets later.
    const int record = m_view->recordOf(node);
    if (record >= 0)
        m_view->freshRecords()[record].dropMarker =
            segment < 0 ? RowRecord::NoDropMarker : RowRecord::DropMarker(segment + 1);
}

void MapDrops::prepareMultiSelectionDrag()
{
    clearMultiSelectionDrag();
    m_dragSupportedActions =
        m_view->listIsReadOnly() ? int(Qt::CopyAction) : int(Qt::CopyAction | Qt::MoveAction);
    m_dragPreferredAction = m_view->listIsReadOnly() ? int(Qt::CopyAction) : int(Qt::MoveAction);
    auto add = [this](const QString &key, const QVariant &value) {
        m_dragKeys << key;
        m_dragData.insert(key, value);
    };
    add(DragFormats::SourceTypeFormat, model() ? model()->loadflag() : 0);
    const QStringList uids = m_view->selectedItemUIDs();
    add(QStringLiteral("xa-action"), QStringLiteral("MOVE TASKS"));
    add(QStringLiteral("xa-uidcount"), uids.size());
    for (int i = 0; i < uids.size(); ++i)
        add(QStringLiteral("xa-uid-") + QString::number(i), uids.at(i));
}

void MapDrops::clearMultiSelectionDrag()
{
    m_dragKeys.clear();
    m_dragData.clear();
}

QVariantMap MapDrops::multiSelectionDragData()
{
    if (m_dragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_dragData;
}

QStringList MapDrops::multiSelectionDragKeys()
{
    if (m_dragKeys.isEmpty())
        prepareMultiSelectionDrag();
    return m_dragKeys;
}

int MapDrops::multiSelectionDragSupportedActions()
{
    if (m_dragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_dragSupportedActions;
}

int MapDrops::multiSelectionDragPreferredAction()
{
    if (m_dragData.isEmpty())
        prepareMultiSelectionDrag();
    return m_dragPreferredAction;
}

void MapDrops::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    qCDebug(lcTaskView) << "initDropTargetMarker" << x << y << dragNode;
    // A new drag over the list: whatever it moves, the list is read again after it unless it lands here.
    m_shownInPlace = false;
    setDropMarker(m_targetNode, -1);
}

void MapDrops::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_view->listIsReadOnly())
        return;
    QQuickItem *ignore = dragNode ? qobject_cast<QQuickItem *>(dragNode->property("myItemView").value<QObject *>())
                                  : nullptr;
    QQuickItem *target = m_view->nodeAtPos(QPoint(x, y), ignore);
    if (!m_view->listsRows())
        return;
    if (target) {
        // The section row of recently completed tasks takes no drop: the last marker stays.
        if (target->property("itemUID").toString() == ReservedUID::RecentlyCompleted)
            return;
        const int segment = dropSegmentForNode(target, y);
        const int shown = segment == ActionModel::DroppedOnNodeSegmentAbove   ? 1
                          : segment == ActionModel::DroppedOnNodeSegmentBelow ? 2
                                                                              : 0;
        if (m_targetNode != target)
            setDropMarker(m_targetNode, -1);
        setDropMarker(target, shown);
    } else {
        setDropMarker(m_targetNode, -1);
    }
    m_targetNode = target;
    qCDebug(lcTaskView) << "updateDropTargetMarker" << x << y << target;
}

void MapDrops::removeDropTargetMarker()
{
    setDropMarker(m_targetNode, -1);
    m_targetNode = nullptr;
}

void MapDrops::initMapDragSource(QQuickItem *dragNode)
{
    qCDebug(lcTaskView) << "initMapDragSource" << dragNode;
    m_targetNode = nullptr;
}

void MapDrops::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    if (m_view->listIsReadOnly() || m_mapDragHandOverPending)
        return;
    setDropMarker(m_targetNode, -1);
    if (dragNode && mapDragLeavesTaskArea(dragNode, QPointF(x, y))) {
        m_targetNode = nullptr;
        handMapDragOver(dragNode);
        return;
    }
    m_targetNode = m_view->nodeAtPos(QPoint(x, y), dragNode);
    setDropMarker(m_targetNode, 0);
}

// x, y are in the coordinates of the node's parent, the map's content.
bool MapDrops::mapDragLeavesTaskArea(QQuickItem *dragNode, const QPointF &point) const
{
    QQuickItem *scrollView = m_scene.sceneItem(QStringLiteral("mapScrollView"));
    QQuickItem *content = dragNode->parentItem();
    return scrollView && content && !scrollView->contains(content->mapToItem(scrollView, point));
}

// The map's own drag lives inside the task area. Past its edge the task goes
// on as a list row's drag, which the library rows, the filter bars and other
// programs take; the node may be gone by then, so its values go along.
void MapDrops::handMapDragOver(QQuickItem *dragNode)
{
    m_mapDragHandOverPending = true;
    const QPointer<QQuickItem> node(dragNode);
    const QString uid = dragNode->property("itemUID").toString();
    const QString project = dragNode->property("itemProjectUID").toString();
    const QString title = dragNode->property("itemTitle").toString();
    QTimer::singleShot(0, this, [this, node, uid, project, title] {
        m_mapDragHandOverPending = false;
        if (node) {
            TaskViewSceneAccess::callScene(node, "cancelDrag");
            // The node's mouse area lets go of the pointer: its drag is over.
            if (QQuickWindow *window = node->window()) {
                if (QQuickItem *grabber = window->mouseGrabberItem())
                    grabber->ungrabMouse();
            }
        }
        dragTaskOutOfTheMap(uid, project, title);
    });
}

void MapDrops::dragTaskOutOfTheMap(const QString &uid, const QString &projectUID, const QString &title)
{
    // Let go before the drag could start: nothing to carry.
    if (uid.isEmpty() || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    auto *data = new QMimeData;
    data->setData(DragFormats::TaskFormat, uid.toUtf8());
    data->setData(DragFormats::TaskSourceProjectFormat, projectUID.toUtf8());
    data->setData(DragFormats::SourceTypeFormat, QByteArray::number(model() ? model()->loadflag() : 0));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const int scale = qMax(1, int(pixelScaleFactor()));
    drag->setPixmap(XAQuickItemViewDrag::dragCard(title, 1, scale));
    drag->setHotSpot(XAQuickItemViewDrag::dragCardHotSpot(scale));
    qCDebug(lcTaskView) << "a map drag goes on outside the task area" << uid;
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

void MapDrops::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode)
{
    if (!node || !node->property("inDragOperation").toBool())
        return;
    QQuickItem *scrollView = m_scene.sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const int scrollX = TaskViewSceneAccess::callSceneInt(scrollView, "mapX");
    const int scrollY = TaskViewSceneAccess::callSceneInt(scrollView, "mapY");
    const double f = pixelScaleFactor();
    const int band = int(MapScrollBand * f);
    const double step = MapScrollStep * f;
    const int newY = scrolledPosition(y, int(node->height()), scrollY, int(scrollView->height()),
                                      TaskViewSceneAccess::callSceneInt(scrollView, "mapHeight"), band, step);
    const int newX = scrolledPosition(x, int(node->width()), scrollX, int(scrollView->width()),
                                      TaskViewSceneAccess::callSceneInt(scrollView, "mapWidth"), band, step);
    TaskViewSceneAccess::callScene(scrollView, "mapSetX", {newX});
    TaskViewSceneAccess::callScene(scrollView, "mapSetY", {newY});
    // The frame under the pointer moves with the content.
    if (adjustDragNode) {
        if (scrollX != newX)
            adjustDragNode->setX(adjustDragNode->x() - (scrollX - newX));
        if (scrollY != newY)
            adjustDragNode->setY(adjustDragNode->y() - (scrollY - newY));
    }
}

void MapDrops::dragScrollTreeTrigger()
{
    if (!m_scene.sceneRoot() || !m_scene.sceneRoot()->window())
        return;
    const QPoint pointer = m_scene.sceneRoot()->window()->mapFromGlobal(QCursor::pos());
    const QRect root(int(m_scene.sceneRoot()->x()), int(m_scene.sceneRoot()->y()), int(m_scene.sceneRoot()->width()), int(m_scene.sceneRoot()->height()));
    if (!root.contains(pointer))
        return;
    QQuickItem *scrollView = m_scene.sceneItem(QStringLiteral("mapScrollView"));
    if (!scrollView)
        return;
    const int visible = int(scrollView->height());
    const int band = int(ListScrollBand * pixelScaleFactor());
    const int d = pointer.y() - scrollView->property("topInset").toInt();
    const int up = d > 0 && d < band ? band - d : 0;
    const int down = d > visible - band && d < visible ? d - (visible - band) : 0;
    const int scrollY = TaskViewSceneAccess::callSceneInt(scrollView, "mapY");
    int newY = scrollY;
    // A step that would pass an end of the list is not taken.
    if (up > 0 && scrollY - up > 0)
        newY = scrollY - up;
    else if (up == 0 && down > 0 && visible + scrollY + down <= TaskViewSceneAccess::callSceneInt(scrollView, "mapHeight"))
        newY = scrollY + down;
    if (newY == scrollY)
        return;
    TaskViewSceneAccess::callScene(scrollView, "mapSetY", {newY});
    TaskViewSceneAccess::callScene(scrollView, "mapRefresh");
    emit scrollDragViewUpdated();
}

void MapDrops::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    if (!dragNode)
        return;
    const int ignore =
        m_view->recordOf(qobject_cast<QQuickItem *>(dragNode->property("myItemView").value<QObject *>()));
    const QPoint point(x, y);
    const RowRecords &records = m_view->freshRecords();
    const int above = m_view->recordAbovePos(point, ignore);
    int minimum = 1;
    int maximum = 1;
    int preferred = 1;
    if (above >= 0 && !isFlatList()) {
        const RowRecord &row = records.at(above);
        const int level = row.level;
        minimum = level;
        maximum = level + 1;
        preferred = level + 1;
        const bool isChildOfAbove = dragNode->property("mySuperUID").toString() == row.uid;
        const int aboveChildren = row.index.isValid() ? row.index.model()->rowCount(row.index) : 0;
        const int below = m_view->recordBelowPos(point, ignore);
        if (row.hasChildren && (!isChildOfAbove || aboveChildren > 1)) {
            // Only a child of the row above is possible.
            minimum = level + 1;
        } else if (below >= 0) {
            minimum = records.at(below).level;
        }
    }
    dragNode->setProperty("_mobileDragInsetLevelMin", minimum);
    dragNode->setProperty("_mobileDragInsetLevelMax", maximum);
    dragNode->setProperty("_mobileDragInsetLevelDefault", preferred);
    const double moved = dragNode->property("_mobileDragInsetStartX").toDouble()
        - dragNode->property("_mobileDragInsetCurrentX").toDouble();
    const int indent = m_metrics.sceneTreeItemSpacingX();
    const int levels = indent > 0 ? int(moved / (2.0 * indent)) : 0;
    dragNode->setProperty("_mobileDragInsetLevelCurrent", qMin(qMax(preferred - levels, minimum), maximum));
}

void MapDrops::endSwipeForAllNodes(QQuickItem *except)
{
    // Only a row on show can be swiped.
    const bool panels = m_view->showsPanelRows();
    for (QQuickItem *node : m_view->rowScenesOnShow()) {
        // The list's own row takes no swipe; the dashboard's rows have no records.
        if (node == except || (!panels && m_view->recordOf(node) < m_view->firstHitRecord()))
            continue;
        TaskViewSceneAccess::callScene(node, "endSwipeAction");
        TaskViewSceneAccess::callScene(node, "hideAccessoryButtons");
    }
}
