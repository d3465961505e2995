// Drops of tasks on the task view, on the filter bar and on the library
// rows: where a drop lands, the task's new parent, position and project, the
// undo record, and the pending hand-over of drops the dock finishes.
#include "mapdrops.h"

#include "actionmodel.h"
#include "aiactionmapwidget_values.h"
#include "librarylists.h"
#include "reserveduids.h"
#include "rows/rowrecords.h"
#include "taskcommands.h"
#include "taskmoves.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"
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

// Positions of moveInManualOrder.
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
// Stores the dropped task's place in the user's order: below the target,
// beside it, or at the list's end.
ActionModel::ManualOrderChange saveManualOrderForDrop(ActionModel &model, const ActionModel::ManualOrderScope &scope,
                                                      const QString &itemUID, const QString &targetUID, int segment)
{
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
    return model.moveInManualOrder(scope, {itemUID}, relative, position);
}

} // namespace

MapDrops::MapDrops(std::unique_ptr<MapDropsView> view, TaskViewSceneAccess &scene,
                   const TaskViewSceneMetrics &metrics, ShownModel shownList)
    : m_view(std::move(view))
    , m_scene(scene)
    , m_metrics(metrics)
    , m_shownList(std::move(shownList))
{
    m_handOverTimer.setSingleShot(true);
    connect(&m_handOverTimer, &QTimer::timeout, this, &MapDrops::handOver);
}

MapDrops::~MapDrops() = default;

bool MapDrops::projectAcceptsDrops(const QString &projectUID) const
{
    return TaskMoves::projectAcceptsTasks(model(), projectUID);
}

int MapDrops::dropSegmentForNode(const QQuickItem *node, int y) const
{
    if (!node)
        return ActionModel::DroppedOnNodeSegmentNone;
    return dropSegmentForPlace(QRect(0, node->property("y").toInt(), 0, node->property("height").toInt()), y);
}

int MapDrops::dropSegmentForPlace(const QRect &place, int y) const
{
    const int top = place.y();
    const int height = place.height();
    const int quarter = height / 4;
    const int half = height / 2;
    if (model() && model()->isManuallySorted()) {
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

bool MapDrops::draggedTaskIsUsable(const QString &uid) const
{
    return TaskMoves::taskMayMove(model(), uid);
}

bool MapDrops::isFlatList() const
{
    return model()
        && (model()->selectedProjectUID().startsWith(ReservedUID::InternalPrefix)
            || model()->loadflag() == ActionModel::LoadByContextUID);
}

void MapDrops::dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                                      const QString &projectUID, int modelType)
{
    Q_UNUSED(dragNode)
    qCDebug(lcTaskView) << "dropItemOnMap" << x << y << itemUID << projectUID << modelType;
    if (!model() || !isTaskTab(modelType) || m_view->listIsReadOnly() || itemUID.isEmpty() || !draggedTaskIsUsable(itemUID))
        return;

    // The row under the drop, on show or not (a drop may come from a program that scrolled meanwhile).
    RowRecords &records = m_view->freshRecords();
    const int target = m_view->recordAtPos(QPoint(x, y), -1);
    const bool background = target < 0 || (x < 0 && y < 0);
    QString targetUID;
    QString targetProject = projectUID;
    int segment = ActionModel::DroppedOnNodeSegmentNone;
    if (!background) {
        const RowRecord &row = records.at(target);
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
    if (!targetUID.isEmpty() && (targetUID == itemUID || model()->isUIDSuperOfUID(itemUID, targetUID)))
        return;

    const QString oldProject = model()->getProjectUIDForUID(itemUID);
    const QString oldParent = model()->getSuperUIDForUID(itemUID);
    QString newParent;
    if (segment == ActionModel::DroppedOnNodeSegmentBelow)
        newParent = targetUID;
    else if (!targetUID.isEmpty())
        newParent = model()->getSuperUIDForUID(targetUID);

    const bool manual = model()->isManuallySorted();
    // A flat list keeps parents, but a drop on a library row still moves the task there.
    const bool reparents = !isFlatList() || (background && oldProject != targetProject);
    if (reparents) {
        if (!model()->setSuperUIDForUID(newParent, itemUID, targetProject, true))
            return;
        if (oldProject != targetProject)
            TaskMoves::moveSubtasksToProject(model(), itemUID, targetProject);
    }
    const bool moved = reparents && (oldParent != newParent || oldProject != targetProject);
    UndoRedoObject *reorder = nullptr;
    const QString nextBefore = nextRowUID(itemUID);
    if (manual) {
        const ActionModel::ManualOrderScope scope = model()->manualOrderScopeForProject(targetProject);
        const ActionModel::ManualOrderChange order = saveManualOrderForDrop(*model(), scope, itemUID, targetUID, segment);
        // One undo takes the whole drop back: the place in the order and the parent.
        auto *record = new UndoRedoObject(UndoRedoObject::KindManualOrder, itemUID, QStringLiteral("sorting"),
                                          order.before, order.after, this,
                                          QStringList{scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill});
        if (moved) {
            record->setProperty("parents", QStringList{oldParent, newParent});
            record->setProperty("projects", projectChange(oldProject, targetProject));
        }
        reorder = record;
        emit undoableActionTriggered(record);
    } else if (moved) {
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, itemUID, SuperUIDField, oldParent,
                                                        newParent, this, projectChange(oldProject, targetProject)));
    }

    emit itemCountInListChanged(QString(), targetProject);
    if (oldProject != targetProject)
        emit itemCountInListChanged(QString(), oldProject);
    showDropInList(itemUID, targetUID, segment, moved, manual);
    // The task goes back (and again) before the row it stood before, in the
    // rows on show.
    if (reorder && m_shownInPlace)
        reorder->setProperty(UndoRedoObject::NextRowsProperty, QStringList{nextBefore, nextRowUID(itemUID)});
}

QString MapDrops::nextRowUID(const QString &uid) const
{
    const QModelIndex row = model()->indexForUID(uid, QString());
    const QModelIndex next = row.sibling(row.row() + 1, ActionModel::UIDColumn);
    return next.isValid() ? next.data().toString() : QString();
}

bool MapDrops::showTaskBefore(const QString &uid, const QString &nextUID)
{
    if (!model())
        return false;
    const QModelIndex row = model()->indexForUID(uid, QString());
    const QModelIndex next = nextUID.isEmpty() ? QModelIndex() : model()->indexForUID(nextUID, QString());
    if (!row.isValid() || (!nextUID.isEmpty() && !next.isValid()))
        return false;
    // Without a next row the task is the last of its level.
    return showTaskAt(uid, row, next.isValid() ? next.parent() : row.parent(), next.isValid() ? next.row() : -1);
}

bool MapDrops::showTaskLastBelow(const QString &uid, const QString &parentUID)
{
    if (!model() || parentUID.isEmpty())
        return false;
    const QModelIndex row = model()->indexForUID(uid, QString());
    const QModelIndex parent = model()->indexForUID(parentUID, QString());
    return row.isValid() && parent.isValid() && showTaskAt(uid, row, parent, -1);
}

bool MapDrops::showTaskAt(const QString &uid, const QModelIndex &row, const QModelIndex &parent, int position)
{
    if (!model()->showRowAt(row, parent, position))
        return false;
    m_view->selectTaskInPlace(uid);
    return true;
}

void MapDrops::showDropInList(const QString &itemUID, const QString &targetUID, int segment, bool moved,
                                       bool reordered)
{
    m_targetNode = nullptr;
    if (!model())
        return;
    // A flat list keeps the task's row where it is: a new project shows in it.
    const bool flat = isFlatList();
    if (moved && flat)
        m_view->reloadNode(itemUID);
    if ((moved && !flat) || reordered) {
        const QModelIndex row = model()->indexForUID(itemUID, QString());
        const QModelIndex target = targetUID.isEmpty() ? QModelIndex() : model()->indexForUID(targetUID, QString());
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
        if (!row.isValid() || !model()->showRowAt(row, parent, position)) {
            // A row the model cannot move in place: the list is read again.
            m_view->selectTaskAfterRebuild(itemUID);
            reloadAfterDrag();
            return;
        }
    }
    // The dragged row's scene asks for the list again once its drag is over:
    // this drop needs no read.
    m_shownInPlace = true;
    // The dragged task stays the selected one, in its new place; the records
    // follow the moved row first, so that the selection marks the rows where they are.
    m_view->selectTaskInPlace(itemUID);
}

void MapDrops::dropNodeAt(QQuickItem *node, int x, int y)
{
    if (m_view->listIsReadOnly() || !node || !model())
        return;
    const QString sourceUID = node->property("itemUID").toString();
    const RowRecords &records = m_view->freshRecords();
    const int target = m_view->recordAtPos(QPoint(int(node->x()) + x, int(node->y()) + y), -1);
    if (target < 0)
        return;
    QString targetUID = records.at(target).uid;
    if (targetUID.isEmpty() || targetUID == sourceUID || !draggedTaskIsUsable(sourceUID))
        return;
    const QString oldProject = model()->getProjectUIDForUID(sourceUID);
    QString targetProject = records.at(target).projectUID;
    if (targetProject.isEmpty())
        targetProject = oldProject;
    if (targetUID.startsWith(ReservedUID::InternalPrefix))
        targetUID.clear();
    if (!projectAcceptsDrops(targetProject)
        || (!targetUID.isEmpty() && model()->isUIDSuperOfUID(sourceUID, targetUID)))
        return;
    const QString oldParent = model()->getSuperUIDForUID(sourceUID);
    if (!model()->setSuperUIDForUID(targetUID, sourceUID, targetProject, false))
        return;
    if (oldProject != targetProject)
        TaskMoves::moveSubtasksToProject(model(), sourceUID, targetProject);
    // A branch moved in the map is taken back like one moved in the list.
    if (oldParent != targetUID || oldProject != targetProject)
        emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, sourceUID, SuperUIDField,
                                                        oldParent, targetUID, this,
                                                        projectChange(oldProject, targetProject)));
    if (oldProject != targetProject) {
        emit itemCountInListChanged(QString(), oldProject);
        emit itemCountInListChanged(QString(), targetProject);
    }
    QTimer::singleShot(MapDropReloadDelayMs, this, [this] { m_view->reload(); });
}

void MapDrops::dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                                    const QString &projectUID, int modelType)
{
    qCDebug(lcTaskView) << "dropMultiSelectionUIDsOnMap" << x << y << count << uids.size() << projectUID << modelType;
    // The count comes with the drag: only the uids actually present are read.
    bool isNumber = false;
    const int declared = count.toInt(&isNumber);
    if (!model() || !isNumber || declared <= 0)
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
    if (m_view->listIsReadOnly())
        return;
    m_view->deselectAll();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
    data->setData(QStringLiteral("xa-uidcount"), QByteArray::number(usable.size()));
    for (int i = 0; i < usable.size(); ++i)
        data->setData(QStringLiteral("xa-uid-") + QString::number(i), usable.at(i).toUtf8());
    setLibraryRowOverride(QString(), ProjectsTab);
    setPendingDrop(data, x, y, Qt::MoveAction);
}

void MapDrops::dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                          const QString &itemUID, const QString &projectUID)
{
    // The task's own project decides (draggedTaskIsUsable), not the source
    // the drag names.
    Q_UNUSED(projectUID)
    if (m_view->listIsReadOnly() || itemUID.isEmpty() || !model())
        return;
    QString uid = itemUID;
    const QModelIndex index = model()->indexForUID(itemUID, QString());
    if (index.isValid()) {
        // A computed repeat occurrence is stored as a task of its own first.
        if (!m_view->makeEditable(index))
            return;
        uid = TaskCommands::fieldText(index, "uid");
    }
    if (!draggedTaskIsUsable(uid))
        return;
    // A bar spans a range: the task is reviewed on its last day, or its only one.
    const QDateTime day = end.isValid() ? end : start;
    // A date bar without dates (Someday) takes the review date away; the
    // task's duration is no business of a date list.
    if (day.isValid() || m_view->showsDateFilteredList()) {
        const QString review = day.isValid() ? XAHelper::sqlStringFromDateTime(QDateTime(day.date(), QTime(9, 0)))
                                             : QString();
        const QString old = model()->getReviewDateForUID(uid);
        if (model()->setReviewDateForUID(review, uid))
            m_view->recordFieldUndo(uid, QStringLiteral("review_dt"), old, review);
        return;
    }
    const int minutes = durationEnd >= 0 ? durationEnd : duration;
    if (minutes < 0)
        return;
    const QString old = model()->getDurationForUID(uid);
    const QString minutesText = QString::number(minutes);
    if (model()->setDurationForUID(minutesText, uid))
        m_view->recordFieldUndo(uid, QStringLiteral("duration"), old, minutesText);
}

void MapDrops::moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                              const QString &oldprojectuid)
{
    m_pendingProjectMoves.append({rowuid, projectuid, oldprojectuid});
    QTimer::singleShot(ProjectMoveDelayMs, this, &MapDrops::moveNextTaskToProject);
}

void MapDrops::moveNextTaskToProject()
{
    if (m_pendingProjectMoves.isEmpty())
        return;
    const PendingProjectMove move = m_pendingProjectMoves.takeFirst();
    if (!model())
        return;
    const QString task = move.taskUID;
    const QString project = move.projectUID;
    // The stored project is the one undo restores, whatever the caller named;
    // unless a project picker has written the new one already, just before.
    QString oldProject = model()->getProjectUIDForUID(task);
    if (oldProject == project && !move.oldProjectUID.isEmpty())
        oldProject = move.oldProjectUID;
    const QString oldParent = model()->getSuperUIDForUID(task);
    if (!TaskMoves::moveTaskToProject(model(), task, project))
        return;
    emit undoableActionTriggered(new UndoRedoObject(UndoRedoObject::KindParent, task, SuperUIDField, oldParent,
                                                    model()->getSuperUIDForUID(task), this,
                                                    projectChange(oldProject, project)));

    const QStringList loadedProjects = model()->getProjectUIDListForModel();
    const bool needsFullReload = loadedProjects.contains(oldProject) || loadedProjects.contains(project);
    if (!needsFullReload)
        m_view->reloadTask(task);
    if (task == m_view->currentUID())
        m_view->selectionSetFieldToValue(ProjectField, project);
    if (project != oldProject) {
        const QStringList subtasks = model()->getSubtasksUIDListForTaskUID(task, QString());
        model()->setProjectUIDForTasks(subtasks, project);
        for (const QString &subtask : subtasks) {
            const QModelIndex index = model()->indexForUID(subtask, QString());
            if (index.isValid())
                m_view->update(index);
            if (!needsFullReload)
                m_view->reloadTask(subtask);
        }
    }
    emit itemCountInListChanged(QString(), oldProject);
    emit itemCountInListChanged(QString(), project);
    if (needsFullReload) {
        model()->reloadItems();
        m_view->reload();
    }
}

void MapDrops::reloadAfterDrag()
{
    m_targetNode = nullptr;
    if (!model() || std::exchange(m_shownInPlace, false))
        return;
    model()->reloadItems();
    // The reset left the nodes stale: one prompt rebuild.
    m_view->rebuildSoon();
}

void MapDrops::setPendingDrop(QMimeData *data, int x, int y, Qt::DropActions actions)
{
    // The event refers to its data: it goes first.
    m_event.reset();
    m_data.reset(data);
    m_event =
        std::make_shared<QDropEvent>(QPointF(x, y), actions, data, Qt::LeftButton, Qt::NoModifier, QEvent::Drop);
    m_handOverTimer.start(HandOverDelayMs);
}

bool MapDrops::rowTakesNewTasks(const QString &projectUID) const
{
    return model() && model()->acceptsNewTaskIn(projectUID) && projectAcceptsDrops(projectUID);
}

bool MapDrops::setLibraryRowOverride(const QString &projectUID, int modelType)
{
    QString overrideProject;
    if (!projectUID.isEmpty()) {
        if (modelType == 2)
            overrideProject = ReservedUID::Inbox;
        else if (isTaskTab(modelType) && rowTakesNewTasks(projectUID))
            overrideProject = projectUID;
        else
            return false;
    }
    m_overrideProject = overrideProject;
    m_onTopView = !projectUID.isEmpty();
    m_overrideReview = QDateTime();
    m_overrideDuration = 0;
    return true;
}

void MapDrops::setSidebarOverride(const QDateTime &start, const QDateTime &end, int duration,
                                           int durationEnd)
{
    m_overrideProject = ReservedUID::Inbox;
    m_onTopView = true;
    const QDateTime day = end.isValid() ? end : start;
    m_overrideReview = day.isValid() ? QDateTime(day.date(), QTime(9, 0)) : QDateTime();
    m_overrideDuration = durationEnd >= 0 ? durationEnd : qMax(duration, 0);
}

void MapDrops::handOver()
{
    if (!m_event)
        return;
    const QString duration = m_overrideDuration != 0 ? QString::number(m_overrideDuration) : QString();
    emit newItemDropped(m_event.get(), m_onTopView, m_overrideProject, m_overrideReview,
                        duration);
    m_overrideProject.clear();
    m_overrideReview = QDateTime();
    m_overrideDuration = 0;
    m_onTopView = false;
    removeDropTargetMarker();
}

// Drops on library rows: the row names a project (Focus and Projects tabs) or
// a context (Contexts tab); the tasks are moved or created here, not by the dock.

void MapDrops::dropMultiSelectionOnLibraryRow(const QStringList &uids, const QString &projectUID,
                                                       int modelType)
{
    if ((modelType != 0 && modelType != 1) || !projectAcceptsDrops(projectUID))
        return;
    // A selected task may hang below another selected one: the parents are read before any move.
    QStringList oldParents;
    for (const QString &uid : uids)
        oldParents << model()->getSuperUIDForUID(uid);
    QStringList movedParents;
    QStringList moved;
    QStringList newParents;
    QStringList oldProjects;
    for (int i = 0; i < uids.size(); ++i) {
        const QString &uid = uids.at(i);
        const QString oldProject = model()->getProjectUIDForUID(uid);
        if (!model()->setSuperUIDForUID(QString(), uid, projectUID, true))
            continue;
        movedParents << oldParents.at(i);
        moved << uid;
        newParents << model()->getSuperUIDForUID(uid);
        oldProjects << oldProject;
        if (oldProject != projectUID)
            TaskMoves::moveSubtasksToProject(model(), uid, projectUID);
        emit itemCountInListChanged(QString(), oldProject);
    }
    if (moved.isEmpty())
        return;
    auto *record = new UndoRedoObject(UndoRedoObject::KindParents, projectUID, QStringLiteral("super_uid"),
                                      movedParents, moved, this, newParents);
    // Undo puts each task back into its own project.
    record->setProperty("oldProjects", oldProjects);
    emit undoableActionTriggered(record);
    emit itemCountInListChanged(QString(), projectUID);
    reloadAfterDrag();
}

QString MapDrops::createTaskOnLibraryRow(const QString &name, const QString &url, const QString &rowUID,
                                                  int modelType)
{
    const bool contextRow = modelType == LibraryTab::Contexts;
    if (!model() || (!contextRow && modelType != 0 && modelType != 1))
        return QString();
    const QString project = contextRow ? ReservedUID::Inbox : rowUID;
    if (!rowTakesNewTasks(project))
        return QString();
    if (contextRow && model()->getContextValueForContextUID(rowUID, QStringLiteral("uid")) != rowUID)
        return QString();
    const QString uid = model()->appendRowAsSibling(-1, QModelIndex(), -1, name, url, QString(), project, true);
    if (uid.isEmpty())
        return QString();
    if (contextRow)
        model()->assignContextToUID(rowUID, uid, QString());
    emit itemCountInListChanged(uid, project);
    if (contextRow)
        emit itemCountForContextUIDChanged(rowUID);
    return uid;
}
