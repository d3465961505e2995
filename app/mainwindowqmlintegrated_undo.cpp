// The one history of undoable changes: records from the task view and the
// dock arrive here, undo and redo replay them on the dock's task model. A
// focused text editor takes the commands first.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "reserveduids.h"
#include "undoredoobject.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace {
// The task and its subtasks go to the project together.
void moveBranchToProject(ActionModel *model, const QString &uid, const QString &project)
{
    QStringList branch = model->getSubtasksUIDListForTaskUID(uid, QString());
    branch << uid;
    for (const QString &each : qAsConst(branch))
        model->setProjectUIDForUID(each, project, false, true);
}

// Several tasks given new parents by one drop on a project: value1 the old
// parents, value2 the tasks, value3 the new parents; the record's uid names
// the project they were dropped on, and its "oldProjects" the project each
// task came from.
void replayParentsMove(ActionModel *model, const UndoRedoObject *record, bool isUndo)
{
    const QStringList uids = record->value2().toStringList();
    const QStringList parents = (isUndo ? record->value1() : record->value3()).toStringList();
    const QStringList oldProjects = record->property("oldProjects").toStringList();
    const bool knowsProjects = oldProjects.size() == uids.size() && !record->text1().isEmpty();
    for (int i = 0; i < uids.size(); ++i) {
        if (knowsProjects && oldProjects.at(i) != record->text1())
            moveBranchToProject(model, uids.at(i), isUndo ? oldProjects.at(i) : record->text1());
        model->setSuperUIDForUID(parents.value(i), uids.at(i), QString(), false);
    }
}
} // namespace

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undoObject)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject undo) with action: "
                   << undoObject->kind() << " on " << undoObject->text1();
    qCDebug(lcApp) << "old value: " << undoObject->value1() << " changed to: " << undoObject->value2();
    _undoStack.append(undoObject);
    // A redo after a new change would apply an older state on top of it.
    _redoStack.clear();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::undo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::undo() with " << _undoStack.size() << " items on stack";
    if (routeToTextEditor(true) || _undoStack.isEmpty())
        return;
    UndoRedoObject *record = _undoStack.last();
    qCDebug(lcApp) << "UNDO ITEM: " << record->kind() << record->text2() << record->value1() << record->value2()
                   << record->text1();
    replay(record, true);
    _redoStack.append(_undoStack.takeLast());
    reloadAfterReplay();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::redo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::redo()";
    if (routeToTextEditor(false) || _redoStack.isEmpty())
        return;
    UndoRedoObject *record = _redoStack.last();
    qCDebug(lcApp) << "REDO ITEM: " << record->kind() << record->text2() << record->value1() << record->value2()
                   << record->text1();
    replay(record, false);
    _undoStack.append(_redoStack.takeLast());
    reloadAfterReplay();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::clearUndoHistory()
{
    _undoStack.clear();
    _redoStack.clear();
}

int MainWindowQMLIntegrated::undoStackSize() const
{
    return _undoStack.size();
}

int MainWindowQMLIntegrated::redoStackSize() const
{
    return _redoStack.size();
}

// A native line or text editor with the focus, or a title being edited in the
// task view, gets the command instead of the history.
bool MainWindowQMLIntegrated::routeToTextEditor(bool isUndo)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        isUndo ? line->undo() : line->redo();
        return true;
    }
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        isUndo ? text->undo() : text->redo();
        return true;
    }
    if (focus || !_dock)
        return false;
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (taskView->selectionCount() != 1 || !taskView->isEditing())
        return false;
    isUndo ? taskView->undoText() : taskView->redoText();
    return true;
}

void MainWindowQMLIntegrated::replay(UndoRedoObject *record, bool isUndo)
{
    ActionModel *model = _dock ? _dock->actionModel() : nullptr;
    if (!model)
        return;
    const QString uid = record->text1();
    const QVariant target = isUndo ? record->value1() : record->value2();
    switch (record->kind()) {
    case UndoRedoObject::KindDeleted:
        if (target.toString() == QLatin1String("1"))
            model->checkAndMarkAsDeleted(uid);
        else
            model->undeleteItem(uid);
        break;
    case UndoRedoObject::KindCompleted:
        replayCompletion(model, record, target, isUndo);
        break;
    case UndoRedoObject::KindField:
        if (record->text2() == QLatin1String("review_dt"))
            model->setReviewDateForUID(target.toString(), uid);
        else if (record->text2() == QLatin1String("duration"))
            model->setDurationForUID(target.toString(), uid);
        break;
    case UndoRedoObject::KindParent:
        replayParentMove(model, uid, target.toString(), record->value3().toStringList(), isUndo);
        break;
    case UndoRedoObject::KindParents:
        replayParentsMove(model, record, isUndo);
        break;
    case UndoRedoObject::KindManualOrder:
        replayManualOrder(model, record, isUndo);
        break;
    default:
        return;
    }
    // The changed task stays selected where the list shows it.
    _dock->mapWidget()->selectTaskAfterRebuild(uid);
    _dock->reloadWithFilterApplied(true, true);
    refreshCountsAfterReplay(record);
}

// The order of the list as it was, and the parent the drop gave or took.
void MainWindowQMLIntegrated::replayManualOrder(ActionModel *model, const UndoRedoObject *record, bool isUndo)
{
    const QStringList parents = record->property("parents").toStringList();
    if (parents.size() == 2)
        replayParentMove(model, record->text1(), parents.at(isUndo ? 0 : 1),
                         record->property("projects").toStringList(), isUndo);
    const QStringList list = record->value3().toStringList();
    if (list.size() == 4)
        model->restoreManualOrderRows({list.at(0), list.at(1), list.at(2), list.at(3)},
                                      (isUndo ? record->value1() : record->value2()).toList());
}

// The library's counts follow an undo or redo as they followed the change.
void MainWindowQMLIntegrated::refreshCountsAfterReplay(const UndoRedoObject *record)
{
    QStringList uids{record->text1()};
    QStringList lists;
    switch (record->kind()) {
    case UndoRedoObject::KindDeleted:
        lists << ReservedUID::Deleted;
        break;
    case UndoRedoObject::KindCompleted:
        lists << ReservedUID::Completed;
        break;
    case UndoRedoObject::KindParents:
        uids = record->value2().toStringList();
        lists << record->text1() << record->property("oldProjects").toStringList();
        break;
    case UndoRedoObject::KindParent:
        lists << record->value3().toStringList();
        break;
    case UndoRedoObject::KindManualOrder:
        lists << record->property("projects").toStringList();
        break;
    default:
        break;
    }
    lists.removeDuplicates();
    if (lists.isEmpty())
        lists << QString();
    for (const QString &uid : qAsConst(uids)) {
        for (const QString &list : qAsConst(lists))
            itemCountInCurrentListChanged(uid, list);
    }
}

// Undoing a reopening writes the old completion time back; completing again
// (redo) takes the current time. A completion that stored an occurrence of a
// repeating task as a task of its own takes that task back with it.
void MainWindowQMLIntegrated::replayCompletion(ActionModel *model, const UndoRedoObject *record,
                                               const QVariant &target, bool isUndo)
{
    const QString uid = record->text1();
    const QStringList occurrence = record->property(UndoRedoObject::MadeOccurrenceProperty).toStringList();
    if (occurrence.size() == 2) {
        if (isUndo) {
            model->removeMaterialisedOccurrence(uid);
            return;
        }
        if (model->materialiseOccurrence(occurrence.at(0), occurrence.at(1), uid).isEmpty())
            return;
    }
    if (target.toString().isEmpty())
        model->uncompleteItem(uid);
    else if (isUndo)
        model->completeItem(uid, target.toString());
    else
        model->checkAndMarkAsCompleted(uid);
}

// projects holds the task's project before and after the move, when the move
// crossed projects; the task's subtasks went along and come back with it.
void MainWindowQMLIntegrated::replayParentMove(ActionModel *model, const QString &uid, const QString &parent,
                                               const QStringList &projects, bool isUndo)
{
    if (projects.size() == 2)
        moveBranchToProject(model, uid, isUndo ? projects.at(0) : projects.at(1));
    model->setSuperUIDForUID(parent, uid, QString(), false);
}

void MainWindowQMLIntegrated::reloadAfterReplay()
{
    if (_dock && _dock->mapWidget()->selectedLibraryUID() == ReservedUID::ProjectDashboard)
        reloadCurrentProjectSelection();
}
