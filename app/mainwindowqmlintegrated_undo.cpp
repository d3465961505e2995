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

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *undoObject)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject undo) with action: "
                   << undoObject->kind() << " on " << undoObject->text1();
    qCDebug(lcApp) << "old value: " << undoObject->value1() << " changed to: " << undoObject->value2();
    _history.add(undoObject);
    updateMenuEdit();
}

void MainWindowQMLIntegrated::undo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::undo() with " << _history.undoCount() << " items on stack";
    if (routeToTextEditor(true) || !_history.undo([this](UndoRedoObject *record, bool isUndo) {
            qCDebug(lcApp) << "UNDO ITEM: " << record->kind() << record->text2() << record->value1()
                           << record->value2() << record->text1();
            replay(record, isUndo);
        }))
        return;
    reloadAfterReplay();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::redo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::redo()";
    if (routeToTextEditor(false) || !_history.redo([this](UndoRedoObject *record, bool isUndo) {
            qCDebug(lcApp) << "REDO ITEM: " << record->kind() << record->text2() << record->value1()
                           << record->value2() << record->text1();
            replay(record, isUndo);
        }))
        return;
    reloadAfterReplay();
    updateMenuEdit();
}

void MainWindowQMLIntegrated::clearUndoHistory()
{
    _history.clear();
}

int MainWindowQMLIntegrated::undoStackSize() const
{
    return _history.undoCount();
}

int MainWindowQMLIntegrated::redoStackSize() const
{
    return _history.redoCount();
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
    if (!model || !UndoHistory::replay(*model, *record, isUndo))
        return;
    if (followsInPlace(*model, *record, isUndo)) {
        refreshCountsAfterReplay(record);
        return;
    }
    // The changed task stays selected where the list shows it.
    _dock->mapWidget()->selectTaskAfterRebuild(record->text1());
    _dock->reloadWithFilterApplied(true, true);
    refreshCountsAfterReplay(record);
}

// A drop in the list on show is followed in the rows on show, as the drop
// itself was: the list is not read again. A task given another parent goes
// back (and again) before the row that followed it there, or last below its
// parent task; a last one of the top level is placed by a read of the list,
// among the list's sections.
bool MainWindowQMLIntegrated::followsInPlace(ActionModel &model, const UndoRedoObject &record, bool isUndo)
{
    const QStringList nextRows = record.property(UndoRedoObject::NextRowsProperty).toStringList();
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (record.kind() != UndoRedoObject::KindManualOrder || nextRows.size() != 2 || taskView->model() != &model
        || !model.isManuallySorted())
        return false;
    // The order's scope is that of the project the drop put the task in.
    const QStringList projects = record.property("projects").toStringList();
    const ActionModel::ManualOrderScope scope = model.manualOrderScopeForProject(
        projects.size() == 2 ? projects.at(1) : model.getProjectUIDForUID(record.text1()));
    if (QStringList{scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill} != record.value3().toStringList())
        return false;
    const QString nextRow = nextRows.at(isUndo ? 0 : 1);
    const QStringList parents = record.property("parents").toStringList();
    if (nextRow.isEmpty() && parents.size() == 2)
        return taskView->showTaskLastBelow(record.text1(), parents.at(isUndo ? 0 : 1));
    return taskView->showTaskBefore(record.text1(), nextRow);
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

void MainWindowQMLIntegrated::reloadAfterReplay()
{
    if (_dock && _dock->mapWidget()->selectedLibraryUID() == ReservedUID::ProjectDashboard)
        reloadCurrentProjectSelection();
}
