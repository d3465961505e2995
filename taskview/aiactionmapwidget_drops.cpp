// Drops of tasks on the task view and on the filter bar: where a drop lands,
// the task's new parent, position and project, the undo record, and the
// pending hand-over of drops the dock finishes. Every dragged uid and every
// target project is checked here: drag data can come from any program.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "aiactionmapwidget_values.h"
#include "reserveduids.h"
#include "taskcommands.h"
#include "taskviewlogging.h"
#include "undoredoobject.h"
#include "xahelper.h"

#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <utility>

namespace {
constexpr int HandOverDelayMs = 10;
constexpr int ProjectMoveDelayMs = 50;
constexpr int MapDropReloadDelayMs = 100;
using MapWidgetValues::ProjectsTab;
const QString SuperUIDField = QStringLiteral("super_uid");
const QString ProjectField = QStringLiteral("aiprojects_uid");

// Positions of saveManualSortOrderForTasksIn.
enum InjectPosition { InjectBefore = 0, InjectAfter = 1, InjectFirst = 2, InjectLast = 3 };

// A drop of tasks may come from the Focus or Projects tab of the library, never from Contexts.
bool isTaskTab(int modelType)
{
    return modelType == 0 || modelType == ProjectsTab;
}

// The old and new project of a move, kept with its undo record when they differ.
QVariant projectChange(const QString &oldProject, const QString &newProject)
{
    return oldProject == newProject ? QVariant() : QVariant(QStringList{oldProject, newProject});
}
} // namespace

bool AIActionMapWidget::draggedTaskIsUsable(const QString &uid) const
{
    return taskMayMove(_model, uid);
}

bool AIActionMapWidget::taskMayMove(ActionModel *model, const QString &uid)
{
    if (!taskAllowsChanges(model, uid))
        return false;
    const QList<QVariant> row = model->loadItemByUID(uid);
    const int deleted = row.value(ActionModel::columnForFieldName(QStringLiteral("deleted_flag"))).toInt();
    return deleted == 0;
}

bool AIActionMapWidget::projectAcceptsDrops(const QString &projectUID) const
{
    return projectAcceptsTasks(_model, projectUID);
}

bool AIActionMapWidget::projectAcceptsTasks(ActionModel *model, const QString &projectUID)
{
    // Of the built-in lists only the Inbox holds tasks by their project: a
    // task whose project named the trash or the completed list would show in
    // no list, and emptying the trash would purge it unseen.
    const bool builtIn = ReservedUID::isReserved(projectUID) && projectUID != ReservedUID::Inbox;
    if (!model || projectUID.isEmpty() || builtIn
        || !model->projectExists(projectUID) || XAHelper::isProjectReadOnly(model, false, projectUID))
        return false;
    return model->getProjectProtectionLevelForProjectUID(projectUID).toInt() <= model->topLevel().authenticationLevel;
}

bool AIActionMapWidget::moveTaskToProject(ActionModel *model, const QString &uid, const QString &projectUID)
{
    return taskMayMove(model, uid) && projectAcceptsTasks(model, projectUID)
        && model->setSuperUIDForUID(QString(), uid, projectUID, true);
}

bool AIActionMapWidget::isFlatList() const
{
    return _model
        && (_model->selectedProjectUID().startsWith(ReservedUID::InternalPrefix)
            || _model->loadflag() == ActionModel::LoadByContextUID);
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

void AIActionMapWidget::moveSubtasksToProject(ActionModel *model, const QString &uid, const QString &projectUID)
{
    for (const QString &subtask : model->getSubtasksUIDListForTaskUID(uid, QString()))
        model->setProjectUIDForUID(subtask, projectUID, false, true);
}

void AIActionMapWidget::dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                                      const QString &projectUID, int modelType)
{
    Q_UNUSED(dragNode)
    qCDebug(lcTaskView) << "dropItemOnMap" << x << y << itemUID << projectUID << modelType;
    if (!_model || !isTaskTab(modelType) || _projectIsReadOnly || itemUID.isEmpty() || !draggedTaskIsUsable(itemUID))
        return;

    // The row under the drop, on show or not (a drop may come from a program that scrolled meanwhile).
    refreshRowsIfStale();
    const int target = recordAtPos(QPoint(x, y), -1);
    const bool background = target < 0 || (x < 0 && y < 0);
    QString targetUID;
    QString targetProject = projectUID;
    int segment = ActionModel::DroppedOnNodeSegmentNone;
    if (!background) {
        const RowRecord &row = rows().records().at(target);
        segment = dropSegmentForPlace(row.place, y);
        targetUID = row.uid;
        targetProject = row.projectUID;
        if (isFlatList() && segment == ActionModel::DroppedOnNodeSegmentBelow)
            segment = ActionModel::DroppedOnNodeSegmentOnTop;
        // Section rows are no tasks: the drop goes to the top level of their project.
        if (!targetUID.isEmpty() && targetUID != itemUID) {
            if (targetUID == ReservedUID::RecentlyCompleted)
                targetProject = projectUID;
            if (targetUID.startsWith(ReservedUID::InternalPrefix))
                targetUID.clear();
        }
    }
    if (targetProject.isEmpty())
        targetProject = ReservedUID::Inbox;
    if (!projectAcceptsDrops(targetProject))
        return;
    // The task itself or a task of its own subtree can not take it.
    if (!targetUID.isEmpty() && (targetUID == itemUID || _model->isUIDSuperOfUID(itemUID, targetUID)))
        return;

    const QString oldProject = _model->getProjectUIDForUID(itemUID);
    const QString oldParent = _model->getSuperUIDForUID(itemUID);
    QString newParent;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        newParent = targetUID;
    else if (!targetUID.isEmpty())
        newParent = _model->getSuperUIDForUID(targetUID);

    const bool manual = _model->isManuallySorted();
    const ActionModel::ManualOrderScope scope = _model->manualOrderScopeForProject(targetProject);
    const QVariantList orderBefore = manual ? _model->manualOrderRows(scope) : QVariantList();
    // A flat list keeps parents, but a drop on a library row still moves the task there.
    const bool reparents = !isFlatList() || (background && oldProject != targetProject);
    if (reparents) {
        if (!_model->setSuperUIDForUID(newParent, itemUID, targetProject, true))
            return;
        if (oldProject != targetProject)
            moveSubtasksToProject(_model, itemUID, targetProject);
    }
    const bool moved = reparents && (oldParent != newParent || oldProject != targetProject);
    if (manual) {
        saveManualOrderForDrop(itemUID, targetUID, newParent, targetProject, segment);
        // One undo takes the whole drop back: the place in the order and the parent.
        auto *record = new UndoRedoObject(UndoRedoObject::KindManualOrder, itemUID, QStringLiteral("sorting"),
                                          orderBefore, _model->manualOrderRows(scope), this,
                                          QStringList{scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill});
        if (moved) {
            record->setProperty("parents", QStringList{oldParent, newParent});
            record->setProperty("projects", projectChange(oldProject, targetProject));
        }
        emit undoableActionTriggered(record);
    } else if (moved) {
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, itemUID, SuperUIDField, oldParent,
                                                        newParent, this, projectChange(oldProject, targetProject)));
    }

    emit itemCountInListChanged(QString(), targetProject);
    if (oldProject != targetProject)
        emit itemCountInListChanged(QString(), oldProject);
    showDropInList(itemUID, targetUID, segment, moved, manual);
}

void AIActionMapWidget::showDropInList(const QString &itemUID, const QString &targetUID, int segment, bool moved,
                                       bool reordered)
{
    _dropTargetNode = nullptr;
    if (!_model)
        return;
    // A flat list keeps the task's row where it is: a new project shows in it.
    const bool flat = isFlatList();
    if (moved && flat)
        reloadNode(itemUID);
    if ((moved && !flat) || reordered) {
        const QModelIndex row = _model->indexForUID(itemUID, QString());
        const QModelIndex target = targetUID.isEmpty() ? QModelIndex() : _model->indexForUID(targetUID, QString());
        // Where the stored drop put the task (saveManualOrderForDrop): below
        // the target or beside it, or at the list's end; in the user's order
        // at that place, otherwise after its new parent's rows.
        const bool below = target.isValid() && segment == ActionModel::DroppedOnNodeSegmentBelow;
        const bool above = segment == ActionModel::DroppedOnNodeSegmentAbove;
        const QModelIndex parent = below ? target : target.parent();
        int position = -1;
        if (reordered && below)
            position = 0;
        else if (reordered && target.isValid())
            position = target.row() + (above ? 0 : 1);
        else if (reordered && above)
            position = 0;
        if (!row.isValid() || !_model->showRowAt(row, parent, position)) {
            // A row the model cannot move in place: the list is read again.
            selectTaskAfterRebuild(itemUID);
            reloadAfterDrag();
            return;
        }
        // The records follow the moved row now, so that the selection marks the rows where they are.
        refreshRowsIfStale();
    }
    // The dragged row's scene asks for the list again once its drag is over:
    // this drop needs no read.
    _dropShownInPlace = true;
    // The dragged task stays the selected one, in its new place.
    const QModelIndex row = reselectTask(itemUID);
    syncDisplayWithSelectionModel();
    emit selectionChanged(row);
}

void AIActionMapWidget::saveManualOrderForDrop(const QString &itemUID, const QString &targetUID,
                                               const QString &newParent, const QString &targetProject, int segment)
{
    const ActionModel::ManualOrderScope scope = _model->manualOrderScopeForProject(targetProject);
    QString relative = targetUID;
    int position = InjectLast;
    switch (segment) {
    case ActionModel::DroppedOnNodeSegmentAbove:
        position = targetUID.isEmpty() ? InjectFirst : InjectBefore;
        break;
    case ActionModel::DroppedOnNodeSegmentOnTop:
        position = InjectAfter;
        break;
    case ActionModel::DroppedOnNodeSegmentBelow:
        position = InjectFirst;
        break;
    default:
        relative.clear();
        break;
    }
    _model->removeManualSortingForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill, newParent,
                                          itemUID);
    _model->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill, {itemUID},
                                          relative, position);
}

void AIActionMapWidget::dropNodeAt(QQuickItem *node, int x, int y)
{
    if (_projectIsReadOnly || !node || !_model)
        return;
    const QString sourceUID = node->property("itemUID").toString();
    const int target = recordAtPos(QPoint(int(node->x()) + x, int(node->y()) + y), -1);
    if (target < 0)
        return;
    QString targetUID = rows().records().at(target).uid;
    if (targetUID.isEmpty() || targetUID == sourceUID || !draggedTaskIsUsable(sourceUID))
        return;
    const QString oldProject = _model->getProjectUIDForUID(sourceUID);
    QString targetProject = rows().records().at(target).projectUID;
    if (targetProject.isEmpty())
        targetProject = oldProject;
    if (targetUID.startsWith(ReservedUID::InternalPrefix))
        targetUID.clear();
    if (!projectAcceptsDrops(targetProject)
        || (!targetUID.isEmpty() && _model->isUIDSuperOfUID(sourceUID, targetUID)))
        return;
    const QString oldParent = _model->getSuperUIDForUID(sourceUID);
    if (!_model->setSuperUIDForUID(targetUID, sourceUID, targetProject, false))
        return;
    if (oldProject != targetProject)
        moveSubtasksToProject(_model, sourceUID, targetProject);
    // A branch moved in the map is taken back like one moved in the list.
    if (oldParent != targetUID || oldProject != targetProject)
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, sourceUID, SuperUIDField,
                                                        oldParent, targetUID, this,
                                                        projectChange(oldProject, targetProject)));
    if (oldProject != targetProject) {
        emit itemCountInListChanged(QString(), oldProject);
        emit itemCountInListChanged(QString(), targetProject);
    }
    QTimer::singleShot(MapDropReloadDelayMs, this, [this] { reload(); });
}

void AIActionMapWidget::dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                                    const QString &projectUID, int modelType)
{
    qCDebug(lcTaskView) << "dropMultiSelectionUIDsOnMap" << x << y << count << uids.size() << projectUID << modelType;
    // The count comes with the drag: only the uids actually present are read.
    bool isNumber = false;
    const int declared = count.toInt(&isNumber);
    if (!_model || !isNumber || declared <= 0)
        return;
    QStringList usable;
    for (const QString &uid : uids.mid(0, declared)) {
        if (!usable.contains(uid) && draggedTaskIsUsable(uid))
            usable << uid;
    }
    if (usable.isEmpty())
        return;
    if (!projectUID.isEmpty()) {
        dropMultiSelectionOnLibraryRow(usable, projectUID, modelType);
        return;
    }
    if (_projectIsReadOnly)
        return;
    deselectAll(QString());
    auto *data = new QMimeData;
    data->setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
    data->setData(QStringLiteral("xa-uidcount"), QByteArray::number(usable.size()));
    for (int i = 0; i < usable.size(); ++i)
        data->setData(QStringLiteral("xa-uid-") + QString::number(i), usable.at(i).toUtf8());
    setLibraryRowOverride(QString(), ProjectsTab);
    setPendingDrop(data, x, y, Qt::MoveAction);
}

void AIActionMapWidget::dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                          const QString &itemUID, const QString &projectUID)
{
    // The task's own project decides (draggedTaskIsUsable), not the source
    // the drag names.
    Q_UNUSED(projectUID)
    if (_projectIsReadOnly || itemUID.isEmpty() || !_model)
        return;
    QString uid = itemUID;
    const QModelIndex index = _model->indexForUID(itemUID, QString());
    if (index.isValid()) {
        // A computed repeat occurrence is stored as a task of its own first.
        if (!makeEditable(index))
            return;
        uid = fieldText(index, "uid");
    }
    if (!draggedTaskIsUsable(uid))
        return;
    // A bar spans a range: the task is reviewed on its last day, or its only one.
    const QDateTime day = end.isValid() ? end : start;
    // A date bar without dates (Someday) takes the review date away; the
    // task's duration is no business of a date list.
    if (day.isValid() || showsDateFilteredList()) {
        const QString review = day.isValid() ? XAHelper::sqlStringFromDateTime(QDateTime(day.date(), QTime(9, 0)))
                                             : QString();
        const QString old = _model->getReviewDateForUID(uid);
        if (_model->setReviewDateForUID(review, uid))
            _commands->recordUndo(UndoRedoObject::KindField, uid, QStringLiteral("review_dt"), old, review);
        return;
    }
    const int minutes = durationEnd >= 0 ? durationEnd : duration;
    if (minutes < 0)
        return;
    const QString old = _model->getDurationForUID(uid);
    const QString minutesText = QString::number(minutes);
    if (_model->setDurationForUID(minutesText, uid))
        _commands->recordUndo(UndoRedoObject::KindField, uid, QStringLiteral("duration"), old, minutesText);
}

void AIActionMapWidget::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                              const QString &oldprojectuid)
{
    _pendingProjectMoves.append({rowuid, projectuid, oldprojectuid});
    QTimer::singleShot(ProjectMoveDelayMs, this, &AIActionMapWidget::_moveAIItemToAIProject);
}

void AIActionMapWidget::_moveAIItemToAIProject()
{
    if (_pendingProjectMoves.isEmpty())
        return;
    const PendingProjectMove move = _pendingProjectMoves.takeFirst();
    if (!_model)
        return;
    const QString task = move.taskUID;
    const QString project = move.projectUID;
    // The stored project is the one undo restores, whatever the caller named;
    // unless a project picker has written the new one already, just before.
    QString oldProject = _model->getProjectUIDForUID(task);
    if (oldProject == project && !move.oldProjectUID.isEmpty())
        oldProject = move.oldProjectUID;
    const QString oldParent = _model->getSuperUIDForUID(task);
    if (!moveTaskToProject(_model, task, project))
        return;
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, task, SuperUIDField, oldParent,
                                                    _model->getSuperUIDForUID(task), this,
                                                    projectChange(oldProject, project)));

    const QStringList loadedProjects = _model->getProjectUIDListForModel();
    const bool needsFullReload = loadedProjects.contains(oldProject) || loadedProjects.contains(project);
    if (!needsFullReload)
        reloadTask(task);
    if (task == currentUID())
        selectionSetFieldToValue(ProjectField, project);
    if (project != oldProject) {
        const int projectColumn = ActionModel::columnForFieldName(ProjectField);
        for (const QString &subtask : _model->getSubtasksUIDListForTaskUID(task, QString())) {
            const QModelIndex index = _model->indexForUID(subtask, QString());
            if (index.isValid()) {
                _model->setData(index.sibling(index.row(), projectColumn), project, Qt::EditRole);
                update(index);
            } else {
                _model->setProjectUIDForUID(subtask, project, false, true);
            }
            if (!needsFullReload)
                reloadTask(subtask);
        }
    }
    emit itemCountInListChanged(QString(), oldProject);
    emit itemCountInListChanged(QString(), project);
    if (needsFullReload) {
        _model->reloadItems();
        reload();
    }
}

void AIActionMapWidget::reloadAfterDrag()
{
    _dropTargetNode = nullptr;
    if (!_model || std::exchange(_dropShownInPlace, false))
        return;
    _model->reloadItems();
    // The reset left the nodes stale: one prompt rebuild.
    _staleRebuildTimer.start();
}

void AIActionMapWidget::setPendingDrop(QMimeData *data, int x, int y, Qt::DropActions actions)
{
    // The event refers to its data: it goes first.
    _lastDropEvent.reset();
    _lastDropData.reset(data);
    _lastDropEvent =
        std::make_shared<QDropEvent>(QPointF(x, y), actions, data, Qt::LeftButton, Qt::NoModifier, QEvent::Drop);
    _dropHandOverTimer.setSingleShot(true);
    connect(&_dropHandOverTimer, &QTimer::timeout, this, &AIActionMapWidget::processLastDropEvent,
            Qt::UniqueConnection);
    _dropHandOverTimer.start(HandOverDelayMs);
}

bool AIActionMapWidget::setLibraryRowOverride(const QString &projectUID, int modelType)
{
    QString overrideProject;
    if (!projectUID.isEmpty()) {
        if (modelType == 2)
            overrideProject = ReservedUID::Inbox;
        else if (isTaskTab(modelType) && projectAcceptsDrops(projectUID))
            overrideProject = projectUID;
        else
            return false;
    }
    _lastDropOverrideProject = overrideProject;
    _lastDropOnTopView = !projectUID.isEmpty();
    _lastDropOverrideReview = QDateTime();
    _lastDropOverrideDuration = 0;
    return true;
}

void AIActionMapWidget::setSidebarOverride(const QDateTime &start, const QDateTime &end, int duration,
                                           int durationEnd)
{
    _lastDropOverrideProject = ReservedUID::Inbox;
    _lastDropOnTopView = true;
    const QDateTime day = end.isValid() ? end : start;
    _lastDropOverrideReview = day.isValid() ? QDateTime(day.date(), QTime(9, 0)) : QDateTime();
    _lastDropOverrideDuration = durationEnd >= 0 ? durationEnd : qMax(duration, 0);
}

void AIActionMapWidget::processLastDropEvent()
{
    if (!_lastDropEvent)
        return;
    const QString duration = _lastDropOverrideDuration != 0 ? QString::number(_lastDropOverrideDuration) : QString();
    emit newItemDropped(_lastDropEvent.get(), _lastDropOnTopView, _lastDropOverrideProject, _lastDropOverrideReview,
                        duration);
    _lastDropOverrideProject.clear();
    _lastDropOverrideReview = QDateTime();
    _lastDropOverrideDuration = 0;
    _lastDropOnTopView = false;
    removeDropTargetMarker();
}
