// Completion, deletion and restore of tasks, with their questions and undo
// records. Deleting only marks tasks (deleted_flag 1); restoring clears it.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "reserveduids.h"
#include "taskviewlogging.h"
#include "undoredoobject.h"

#include <QDateTime>
#include <QTimer>

namespace {
const QString CompletedField = QStringLiteral("completed_dt");
const QString DeletedField = QStringLiteral("deleted_flag");

struct Question
{
    const char *heading;
    const char *message;
    const char *confirm;
};

const Question OpenSubtasks = {
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Open subtasks found"),
    QT_TRANSLATE_NOOP("AIActionMapWidget",
                      "There are still open subtasks for the task you want to complete.\n\nClick 'Auto-Complete' "
                      "to automatically mark all open subtasks as completed. This action cannot be undone."),
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Auto-Complete")};
const Question CompleteTemplate = {
    QT_TRANSLATE_NOOP("AIActionMapWidget", "You are completing a repeat template"),
    QT_TRANSLATE_NOOP("AIActionMapWidget",
                      "This is a repeat template. By completing this entry all occurences will be marked as completed."),
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Complete Template")};
const Question DeleteMultiple = {
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete multiple items"),
    QT_TRANSLATE_NOOP("AIActionMapWidget",
                      "There are multiple items selected for deletion.\n\nClick 'Auto-Delete' to automatically "
                      "delete all selected tasks and open subtasks. This action cannot be undone."),
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Auto-Delete")};
const Question UndeletedSubtasks = {
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Undeleted subtasks found"),
    QT_TRANSLATE_NOOP("AIActionMapWidget",
                      "There are still undeleted subtasks for the task you want to delete.\n\nClick 'Auto-Delete' "
                      "to automatically delete all open subtasks. This action cannot be undone."),
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Auto-Delete")};
const Question DeleteTemplate = {
    QT_TRANSLATE_NOOP("AIActionMapWidget", "You are deleting a repeat template"),
    QT_TRANSLATE_NOOP("AIActionMapWidget",
                      "This is a repeat template. By deleting this entry all occurences will be marked as deleted."),
    QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete Template")};

bool confirmed(const Question &question)
{
    const QString heading = AIActionMapWidget::tr(question.heading);
    return DialogPresenter::current()->execDialog(heading, heading, AIActionMapWidget::tr(question.message), QString(),
                                                  QString(), AIActionMapWidget::tr("Cancel"),
                                                  AIActionMapWidget::tr(question.confirm))
        == DialogPresenter::Confirm;
}

// The node shows any completion text as ticked; the same test decides here.
bool isCompletedText(const QString &completed)
{
    return !completed.isEmpty();
}
} // namespace

QString AIActionMapWidget::fieldText(const QModelIndex &index, const char *fieldName) const
{
    if (!index.isValid() || !holdsModel(index.model()))
        return QString();
    const int column = ActionModel::columnForFieldName(QString::fromLatin1(fieldName));
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

void AIActionMapWidget::emitUndoRecord(int kind, const QString &uid, const QString &field, const QVariant &before,
                                       const QVariant &after)
{
    auto *record = new UndoRedoObject(kind, uid, field, before, after, this);
    if (!uid.isEmpty() && uid == _madeOccurrence.uid) {
        record->setProperty(UndoRedoObject::MadeOccurrenceProperty,
                            QStringList{_madeOccurrence.repeatingUID, _madeOccurrence.occurrence});
        _madeOccurrence = MadeOccurrence();
    }
    emit undoableActionTriggered(record);
}

// Every question here runs its own event loop, in which the list may be
// read again: the row is known by its uid across it and looked up after.
void AIActionMapWidget::toggleCompletedForIndex(const QModelIndex &sceneIndex)
{
    const QPersistentModelIndex itemindex = rowFromScene(sceneIndex, "toggleCompletedForIndex");
    if (!itemindex.isValid())
        return;
    const QString shownUID = fieldText(itemindex, "uid");
    if (!userMayChange(itemindex) || !itemindex.isValid()) {
        // The row's checkbox shows the stored state again.
        if (!shownUID.isEmpty())
            reloadNode(shownUID);
        return;
    }
    // Allowed without a question; a computed occurrence has been stored as a
    // task of its own meanwhile, under a new uid.
    const QString uid = fieldText(itemindex, "uid");
    if (isCompletedText(fieldText(itemindex, "completed_dt"))) {
        reopenItem(itemindex);
    } else if (_model->hasOpenSubtasks(uid)) {
        const bool autoComplete = confirmed(OpenSubtasks);
        const QModelIndex index = _model ? _model->indexForUID(uid, QString()) : QModelIndex();
        if (autoComplete && index.isValid() && completeItemAtIndex(index, true)) {
            for (const QString &subtaskUID : _model->getSubtasksUIDListForTaskUID(uid, QString()))
                _model->checkAndMarkAsCompleted(subtaskUID);
        } else {
            QTimer::singleShot(1, this, [this, uid] { reloadNode(uid); });
        }
    } else {
        completeItemAtIndex(itemindex, false);
    }
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Completed);
    // The dashboard's lists and charts count completions: they are built anew.
    if (showsDashboard())
        reloadDashboardSoon();
}

bool AIActionMapWidget::completeItemAtIndex(const QModelIndex &sceneIndex, bool autoCompleteSubs)
{
    const QModelIndex itemindex = rowFromScene(sceneIndex, "completeItemAtIndex");
    const QString uid = fieldText(itemindex, "uid");
    if (!itemindex.isValid() || _projectIsReadOnly || !taskAllowsChanges(uid))
        return false;
    if (fieldText(itemindex, "repeat").isEmpty()) {
        _completeItemAtIndex(itemindex, autoCompleteSubs);
        return true;
    }
    if (!confirmed(CompleteTemplate))
        return false;
    const QModelIndex index = _model ? _model->indexForUID(uid, QString()) : QModelIndex();
    if (!index.isValid())
        return false;
    _completeItemAtIndex(index, autoCompleteSubs);
    return true;
}

void AIActionMapWidget::_completeItemAtIndex(const QModelIndex &itemindex, bool autoCompleteSubs)
{
    const QString uid = itemindex.sibling(itemindex.row(), ActionModel::UIDColumn).data(Qt::DisplayRole).toString();
    // Subtasks completed earlier keep their own completion time.
    if (!isCompletedText(fieldText(itemindex, "completed_dt"))) {
        const QDateTime now = QDateTime::currentDateTime();
        _model->setData(itemindex.sibling(itemindex.row(), ActionModel::columnForFieldName(CompletedField)), now);
        emitUndoRecord(UndoRedoObject::KindCompleted, uid, CompletedField, QString(), now);
    }
    if (!autoCompleteSubs)
        return;
    const QModelIndex first = itemindex.sibling(itemindex.row(), 0);
    for (int row = 0; row < _model->rowCount(first); ++row) {
        const QModelIndex child = _model->index(row, 0, first);
        if (child.isValid())
            _completeItemAtIndex(child, true);
    }
}

void AIActionMapWidget::uncompleteItemAtIndex(const QModelIndex &sceneIndex)
{
    const QPersistentModelIndex itemindex = rowFromScene(sceneIndex, "uncompleteItemAtIndex");
    if (!itemindex.isValid() || _projectIsReadOnly || !makeEditable(itemindex) || !itemindex.isValid())
        return;
    if (isCompletedText(fieldText(itemindex, "completed_dt")))
        reopenItem(itemindex);
}

void AIActionMapWidget::reopenItem(const QModelIndex &itemindex)
{
    const QString uid = fieldText(itemindex, "uid");
    const QString completed = fieldText(itemindex, "completed_dt");
    _model->setData(itemindex.sibling(itemindex.row(), ActionModel::columnForFieldName(CompletedField)),
                    QVariant(QVariant::Date));
    emitUndoRecord(UndoRedoObject::KindCompleted, uid, CompletedField, completed, QString());
    QTimer::singleShot(1, this, [this, uid] { reloadNode(uid); });
}

void AIActionMapWidget::delSelectedItem()
{
    const QString uid = currentUID();
    if (uid.isEmpty())
        return;
    if (selectionCount() == 1) {
        if (!userMayChangeTask(uid))
            return;
        deleteItem(uid);
        return;
    }
    const QStringList uids = selectedItemUIDs();
    if (!confirmed(DeleteMultiple) || !_model)
        return;
    for (const QString &each : uids) {
        if (!taskAllowsChanges(each))
            continue;
        markDeletedWithSubtasks(each);
        emit itemCountInListChanged(each, QString());
    }
    emit itemListNeedsReload();
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void AIActionMapWidget::markDeletedWithSubtasks(const QString &uid)
{
    for (const QString &subtaskUID : subtasksToDeleteWith(uid))
        _model->checkAndMarkAsDeleted(subtaskUID);
    _model->checkAndMarkAsDeleted(uid);
}

QStringList AIActionMapWidget::subtasksToDeleteWith(const QString &uid) const
{
    // A subtask above the user's access level, and all below it, is not
    // shown, and stays as it is; so do the subtasks of a read-only share.
    const QStringList subtasks = _model->getSubtasksUIDListForTaskUID(uid, QString());
    const QHash<QString, ActionModel::TaskPlace> places = _model->getPlacesForUIDs(subtasks);
    const QStringList allowed = tasksAllowingChanges(_model, subtasks);
    QSet<QString> reachable{uid};
    QStringList deletable;
    // The walk gives each subtask after its parent.
    for (const QString &subtask : subtasks) {
        const ActionModel::TaskPlace place = places.value(subtask);
        if (!reachable.contains(place.superUID) || !allowed.contains(subtask))
            continue;
        reachable.insert(subtask);
        if (!place.deleted)
            deletable << subtask;
    }
    return deletable;
}

void AIActionMapWidget::deleteItem(const QString &uid)
{
    if (uid.isEmpty() || !_model)
        return;
    // The question names only subtasks the user sees and may delete.
    if (subtasksToDeleteWith(uid).isEmpty()) {
        deleteItemAtIndex(_model->indexForUID(uid, QString()));
        return;
    }
    if (!taskAllowsChanges(uid) || !confirmed(UndeletedSubtasks) || !_model)
        return;
    markDeletedWithSubtasks(uid);
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void AIActionMapWidget::deleteItemAtIndex(const QModelIndex &sceneIndex)
{
    const QModelIndex itemindex = rowFromScene(sceneIndex, "deleteItemAtIndex");
    const QString uid = fieldText(itemindex, "uid");
    if (!itemindex.isValid() || _projectIsReadOnly || !taskAllowsChanges(uid))
        return;
    QModelIndex index = itemindex;
    if (!fieldText(itemindex, "repeat").isEmpty()) {
        if (!confirmed(DeleteTemplate) || !_model)
            return;
        index = _model->indexForUID(uid, QString());
        if (!index.isValid())
            return;
    }
    _deleteItemAtIndex(index);
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void AIActionMapWidget::_deleteItemAtIndex(const QModelIndex &itemindex)
{
    const QString uid = itemindex.sibling(itemindex.row(), ActionModel::UIDColumn).data(Qt::DisplayRole).toString();
    _model->removeRows(itemindex.row(), 1, itemindex.parent());
    emitUndoRecord(UndoRedoObject::KindDeleted, uid, DeletedField, QStringLiteral("0"), QStringLiteral("1"));
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
}

void AIActionMapWidget::undeleteItem(const QString &uid)
{
    if (!taskAllowsChanges(uid))
        return;
    const QModelIndex index = _model->indexForUID(uid, QString());
    if (index.isValid()) {
        _model->setData(index.sibling(index.row(), ActionModel::DeletedFlagColumn), QStringLiteral("0"));
        // A restored subtask goes back under its parent while the parent is
        // live, else it becomes a top-level task of its project.
        const QModelIndex superUID = index.sibling(index.row(), ActionModel::SuperUIDColumn);
        const QString parent = superUID.data(Qt::DisplayRole).toString();
        if (!parent.isEmpty() && !isLiveTask(parent))
            _model->setData(superUID, QString());
    }
    emitUndoRecord(UndoRedoObject::KindDeleted, uid, DeletedField, QStringLiteral("1"), QString());
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
}

bool AIActionMapWidget::isLiveTask(const QString &uid) const
{
    const QList<QVariant> row = _model->loadItemByUID(uid);
    return !row.isEmpty() && row.value(ActionModel::DeletedFlagColumn).toInt() == 0;
}

void AIActionMapWidget::duplicateCurrentItem(bool autoEdit)
{
    closeAllPickers();
    if (autoEdit)
        emit requestDuplicate();
    else
        emit requestDuplicatePlain();
}
