#include "undohistory.h"

#include "actionmodel.h"
#include "undoredoobject.h"

namespace {
// The task and its subtasks go to the project together.
void moveBranchToProject(ActionModel &model, const QString &uid, const QString &project)
{
    model.setProjectUIDForTasks(model.getSubtasksUIDListForTaskUID(uid, QString()) << uid, project);
}

// projects holds the task's project before and after the move, when the move
// crossed projects; the task's subtasks went along and come back with it.
// The rows are not read here: whoever replays shows the outcome.
void replayParentMove(ActionModel &model, const QString &uid, const QString &parent, const QStringList &projects,
                      bool isUndo)
{
    if (projects.size() == 2)
        moveBranchToProject(model, uid, isUndo ? projects.at(0) : projects.at(1));
    model.setSuperUIDForUID(parent, uid, QString(), true);
}

// Several tasks given new parents by one drop on a project: value1 the old
// parents, value2 the tasks, value3 the new parents; the record's uid names
// the project they were dropped on, and its "oldProjects" the project each
// task came from.
void replayParentsMove(ActionModel &model, const UndoRedoObject &record, bool isUndo)
{
    const QStringList uids = record.value2().toStringList();
    const QStringList parents = (isUndo ? record.value1() : record.value3()).toStringList();
    const QStringList oldProjects = record.property("oldProjects").toStringList();
    const bool knowsProjects = oldProjects.size() == uids.size() && !record.text1().isEmpty();
    for (int i = 0; i < uids.size(); ++i) {
        if (knowsProjects && oldProjects.at(i) != record.text1())
            moveBranchToProject(model, uids.at(i), isUndo ? oldProjects.at(i) : record.text1());
        model.setSuperUIDForUID(parents.value(i), uids.at(i), QString(), true);
    }
}

// The order rows the drop wrote as they were, and the parent the drop gave or took.
void replayManualOrder(ActionModel &model, const UndoRedoObject &record, bool isUndo)
{
    const QStringList parents = record.property("parents").toStringList();
    if (parents.size() == 2)
        replayParentMove(model, record.text1(), parents.at(isUndo ? 0 : 1), record.property("projects").toStringList(),
                         isUndo);
    const QStringList list = record.value3().toStringList();
    if (list.size() == 4)
        model.restoreManualOrderRows({list.at(0), list.at(1), list.at(2), list.at(3)},
                                     (isUndo ? record.value1() : record.value2()).toList(),
                                     (isUndo ? record.value2() : record.value1()).toList());
}

// Undoing a reopening writes the old completion time back; completing again
// (redo) takes the current time. A completion that stored an occurrence of a
// repeating task as a task of its own takes that task back with it.
void replayCompletion(ActionModel &model, const UndoRedoObject &record, const QVariant &target, bool isUndo)
{
    const QString uid = record.text1();
    const QStringList occurrence = record.property(UndoRedoObject::MadeOccurrenceProperty).toStringList();
    if (occurrence.size() == 2) {
        if (isUndo) {
            model.removeMaterialisedOccurrence(uid);
            return;
        }
        if (model.materialiseOccurrence(occurrence.at(0), occurrence.at(1), uid).isEmpty())
            return;
    }
    if (target.toString().isEmpty())
        model.uncompleteItem(uid);
    else if (isUndo)
        model.completeItem(uid, target.toString());
    else
        model.checkAndMarkAsCompleted(uid);
}
} // namespace

void UndoHistory::add(UndoRedoObject *record)
{
    m_undo.append(record);
    m_redo.clear();
}

bool UndoHistory::undo(const Replay &replay)
{
    return step(m_undo, m_redo, replay, true);
}

bool UndoHistory::redo(const Replay &replay)
{
    return step(m_redo, m_undo, replay, false);
}

bool UndoHistory::step(QList<UndoRedoObject *> &from, QList<UndoRedoObject *> &to, const Replay &replay, bool isUndo)
{
    if (from.isEmpty())
        return false;
    replay(from.last(), isUndo);
    to.append(from.takeLast());
    return true;
}

void UndoHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

bool UndoHistory::replay(ActionModel &model, const UndoRedoObject &record, bool isUndo)
{
    const QString uid = record.text1();
    const QVariant target = isUndo ? record.value1() : record.value2();
    switch (record.kind()) {
    case UndoRedoObject::KindDeleted:
        if (target.toString() == QLatin1String("1"))
            model.checkAndMarkAsDeleted(uid);
        else
            model.undeleteItem(uid);
        break;
    case UndoRedoObject::KindCompleted:
        replayCompletion(model, record, target, isUndo);
        break;
    case UndoRedoObject::KindField:
        if (record.text2() == QLatin1String("review_dt"))
            model.setReviewDateForUID(target.toString(), uid);
        else if (record.text2() == QLatin1String("duration"))
            model.setDurationForUID(target.toString(), uid);
        break;
    case UndoRedoObject::KindParent:
        replayParentMove(model, uid, target.toString(), record.value3().toStringList(), isUndo);
        break;
    case UndoRedoObject::KindParents:
        replayParentsMove(model, record, isUndo);
        break;
    case UndoRedoObject::KindManualOrder:
        replayManualOrder(model, record, isUndo);
        break;
    default:
        return false;
    }
    return true;
}
