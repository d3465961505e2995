// Drags and drops on the task view, which its part MapDrops (mapdrops.cpp,
// mapoutsidedrops.cpp, mapdragsources.cpp) serves; here where on a row a
// drop lands.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "mapdrops.h"
#include "taskmoves.h"
#include "taskviewlogging.h"

#include <QQuickItem>

bool AIActionMapWidget::projectAcceptsDrops(const QString &projectUID) const
{
    return TaskMoves::projectAcceptsTasks(_model, projectUID);
}

int AIActionMapWidget::getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const
{
    Q_UNUSED(x)
    if (!dropTargetNode)
        return ActionModel::DroppedOnNodeSegmentNone;
    return dropSegmentForPlace(QRect(0, dropTargetNode->property("y").toInt(), 0,
                                     dropTargetNode->property("height").toInt()),
                               y);
}

int AIActionMapWidget::dropSegmentForPlace(const QRect &place, int y) const
{
    const int top = place.y();
    const int height = place.height();
    const int quarter = height / 4;
    const int half = height / 2;
    if (_model && _model->isManuallySorted()) {
        if (top <= y && y < top + quarter)
            return ActionModel::DroppedOnNodeSegmentAbove;
        if (y > top + 3 * quarter)
            return ActionModel::DroppedOnNodeSegmentBelow;
        if (top + quarter <= y && y < top + 3 * quarter)
            return ActionModel::DroppedOnNodeSegmentOnTop;
        return ActionModel::DroppedOnNodeSegmentNone;
    }
    if (top <= y && y < top + half)
        return ActionModel::DroppedOnNodeSegmentOnTop;
    if (y > top + half)
        return ActionModel::DroppedOnNodeSegmentBelow;
    return ActionModel::DroppedOnNodeSegmentNone;
}

void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID, const QString &projectUID, int modelType)
{
    _drops->dropItemOnMap(x, y, dragNode, itemUID, projectUID, modelType);
}

bool AIActionMapWidget::showTaskBefore(const QString &uid, const QString &nextUID)
{
    return _drops->showTaskBefore(uid, nextUID);
}

void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids, const QString &projectUID, int modelType)
{
    _drops->dropMultiSelectionUIDsOnMap(x, y, count, uids, projectUID, modelType);
}

void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)
{
    _drops->dropNodeAt(node, x, y);
}

void AIActionMapWidget::dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &itemUID, const QString &projectUID)
{
    _drops->dropItemOnSidebar(start, end, duration, durationEnd, itemUID, projectUID);
}

void AIActionMapWidget::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid, const QString &oldprojectuid)
{
    _drops->moveAIItemToAIProject(rowuid, projectuid, oldprojectuid);
}

void AIActionMapWidget::_moveAIItemToAIProject()
{
    _drops->moveNextTaskToProject();
}

void AIActionMapWidget::reloadAfterDrag()
{
    _drops->reloadAfterDrag();
}

void AIActionMapWidget::dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType, const QString &comment)
{
    _drops->dropURLOnMap(x, y, uri, urlname, projectUID, modelType, comment);
}

void AIActionMapWidget::dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype, const QString &encodedurls, const QString &projectUID, int modelType)
{
    _drops->dropPromisedFileOnMap(x, y, urlcount, contenttype, encodedurls, projectUID, modelType);
}

void AIActionMapWidget::dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &url, const QString &urlname, const QString &comment)
{
    _drops->dropURLOnSidebar(start, end, duration, durationEnd, url, urlname, comment);
}

void AIActionMapWidget::dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd, const QString &urlcount, const QString &contenttype, const QString &encodedurls)
{
    _drops->dropPromisedFileOnSidebar(start, end, duration, durationEnd, urlcount, contenttype, encodedurls);
}

void AIActionMapWidget::dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
{
    _drops->dropOutlookMailOnMap(x, y, projectUID, modelType);
}

void AIActionMapWidget::dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID, int modelType)
{
    _drops->dropXACALOnMap(x, y, uri, urlname, projectUID, modelType);
}

void AIActionMapWidget::dropContextOnMap(int x, int y, const QString &uri)
{
    _drops->dropContextOnMap(x, y, uri);
}

void AIActionMapWidget::dropProjectOnMap(int x, int y, const QString &uri)
{
    _drops->dropProjectOnMap(x, y, uri);
}

void AIActionMapWidget::prepareMultiSelectionDrag()
{
    _drops->prepareMultiSelectionDrag();
}

void AIActionMapWidget::clearMultiSelectionDrag()
{
    _drops->clearMultiSelectionDrag();
}

QVariantMap AIActionMapWidget::multiSelectionDragData()
{
    return _drops->multiSelectionDragData();
}

QStringList AIActionMapWidget::multiSelectionDragKeys()
{
    return _drops->multiSelectionDragKeys();
}

int AIActionMapWidget::multiSelectionDragSupportedActions()
{
    return _drops->multiSelectionDragSupportedActions();
}

int AIActionMapWidget::multiSelectionDragPreferredAction()
{
    return _drops->multiSelectionDragPreferredAction();
}

void AIActionMapWidget::endSwipeForAllNodes(QQuickItem *except)
{
    _drops->endSwipeForAllNodes(except);
}

QQuickItem *AIActionMapWidget::dropTargetNode() const
{
    return _drops->dropTargetNode();
}

void AIActionMapWidget::setDropMarker(QQuickItem *node, int segment)
{
    _drops->setDropMarker(node, segment);
}

void AIActionMapWidget::initDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->initDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::updateDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->updateDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::removeDropTargetMarker()
{
    _drops->removeDropTargetMarker();
}

void AIActionMapWidget::initMapDragSource(QQuickItem *dragNode)
{
    _drops->initMapDragSource(dragNode);
}

void AIActionMapWidget::updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode)
{
    _drops->updateMapDropTargetMarker(x, y, dragNode);
}

void AIActionMapWidget::dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode)
{
    _drops->dragScrollTrigger(node, x, y, adjustDragNode);
}

void AIActionMapWidget::dragScrollTreeTrigger()
{
    _drops->dragScrollTreeTrigger();
}

void AIActionMapWidget::updateDragNode(int x, int y, QQuickItem *dragNode)
{
    _drops->updateDragNode(x, y, dragNode);
}

void AIActionMapWidget::removeMapDropTargetMarker()
{
    removeDropTargetMarker();
}

void AIActionMapWidget::startQMLDrag()
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::startQMLDrag()";
}
