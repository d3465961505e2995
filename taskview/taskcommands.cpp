/*
 * Completes, reopens, deletes and restores tasks, asking the user first where open subtasks or a
 * repeat template are involved. A command checks whether the task may be changed, asks, finds the
 * row again by its uid because the list may have changed while the dialog was open, and then
 * writes. Changes made through a row are announced as undo records; those made by uid through the
 * model's checkAndMark calls get no record here. Signals tell the view which rows, lists and
 * counts to read again. The commands work on the model and list given by setModel() and setList().
 */
#include "taskcommands.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "guardedwrite.h"
#include "reserveduids.h"
#include "taskmoves.h"
#include "taskviewlogging.h"
#include "undoredoobject.h"
#include "xahelper.h"

#include <QDateTime>
#include <QSet>
#include <QTimer>

namespace {
const QString CompletedField = QStringLiteral("completed_dt");
const QString DeletedField = QStringLiteral("deleted_flag");

// The texts of one dialog, only marked for translation here: these constants are built at program
// start, before a translator can be relied on. confirmed() translates them each time it asks.
struct Question
{
    const char *heading;
    const char *message;
    const char *confirm;
};

const Question OpenSubtasks = {
    QT_TRANSLATE_NOOP("TaskCommands", "Open subtasks found"),
    QT_TRANSLATE_NOOP("TaskCommands",
                      "There are still open subtasks for the task you want to complete.\n\nClick 'Auto-Complete' "
                      "to automatically mark all open subtasks as completed. This action cannot be undone."),
    QT_TRANSLATE_NOOP("TaskCommands", "Auto-Complete")};
const Question CompleteTemplate = {
    QT_TRANSLATE_NOOP("TaskCommands", "You are completing a repeat template"),
    QT_TRANSLATE_NOOP("TaskCommands",
                      "This is a repeat template. By completing this entry all occurences will be marked as completed."),
    QT_TRANSLATE_NOOP("TaskCommands", "Complete Template")};
const Question DeleteMultiple = {
    QT_TRANSLATE_NOOP("TaskCommands", "Delete multiple items"),
    QT_TRANSLATE_NOOP("TaskCommands",
                      "There are multiple items selected for deletion.\n\nClick 'Auto-Delete' to automatically "
                      "delete all selected tasks and open subtasks. This action cannot be undone."),
    QT_TRANSLATE_NOOP("TaskCommands", "Auto-Delete")};
const Question UndeletedSubtasks = {
    QT_TRANSLATE_NOOP("TaskCommands", "Undeleted subtasks found"),
    QT_TRANSLATE_NOOP("TaskCommands",
                      "There are still undeleted subtasks for the task you want to delete.\n\nClick 'Auto-Delete' "
                      "to automatically delete all open subtasks. This action cannot be undone."),
    QT_TRANSLATE_NOOP("TaskCommands", "Auto-Delete")};
const Question DeleteTemplate = {
    QT_TRANSLATE_NOOP("TaskCommands", "You are deleting a repeat template"),
    QT_TRANSLATE_NOOP("TaskCommands",
                      "This is a repeat template. By deleting this entry all occurences will be marked as deleted."),
    QT_TRANSLATE_NOOP("TaskCommands", "Delete Template")};

bool confirmed(const Question &question)
{
    const QString heading = TaskCommands::tr(question.heading);
    // Every result other than Confirm counts as a no.
    return DialogPresenter::current()->execDialog(heading, heading, TaskCommands::tr(question.message), QString(),
                                                  QString(), TaskCommands::tr("Cancel"),
                                                  TaskCommands::tr(question.confirm))
        == DialogPresenter::Confirm;
}

// A node shows any completion text as ticked; the same test decides here.
bool isCompletedText(const QString &completed)
{
    return !completed.isEmpty();
}
} // namespace

TaskCommands::TaskCommands(QObject *parent)
    : QObject(parent)
{
}

void TaskCommands::setModel(ActionModel *model)
{
    m_model = model;
}

ActionModel *TaskCommands::model() const
{
    return m_model;
}

void TaskCommands::setList(const QString &listUID, bool readOnly)
{
    // The uid is used to test and explain a read-only project; the flag refuses changes before a
    // task's own rights are looked at.
    m_listUID = listUID;
    m_listReadOnly = readOnly;
}

ActionModel *TaskCommands::listOf(const QModelIndex &index)
{
    // The index knows its own list, which need not be m_model. The result is null for an invalid
    // index and for a model of another type, so callers test it before writing.
    return qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

void TaskCommands::setRowFinder(RowFinder finder)
{
    m_rowFinder = std::move(finder);
}

QModelIndex TaskCommands::rowOnShow(const QString &uid) const
{
    // A finder, once set, decides alone: when it finds no row, the model is not searched as well.
    if (m_rowFinder)
        return m_rowFinder(uid);
    return m_model ? m_model->indexForUID(uid, QString()) : QModelIndex();
}

QModelIndex TaskCommands::rowAfterQuestion(ActionModel *list, const QString &uid) const
{
    // Callers hold the list in a QPointer during the dialog, so it arrives here as null if it was
    // destroyed meanwhile. The row is then looked for in what is on show.
    return list ? list->indexForUID(uid, QString()) : rowOnShow(uid);
}

QString TaskCommands::fieldText(const QModelIndex &index, const char *fieldName)
{
    const int column = ActionModel::columnForFieldName(QString::fromLatin1(fieldName));
    // An invalid index gives an empty string, so callers can read a uid before they test the
    // index.
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

bool TaskCommands::mayChange(const QString &uid) const
{
    return TaskMoves::taskAllowsChanges(m_model, uid);
}

bool TaskCommands::makeEditable(const QModelIndex &index)
{
    // These tests come before anything is stored, so a refused change leaves no new task behind.
    if (!m_model || !index.isValid() || XAHelper::isProjectReadOnly(m_model, false, m_listUID)
        || !mayChange(fieldText(index, "uid")))
        return false;
    const QString repeatSuperUID = fieldText(index, "repeat_super_uid");
    const QString repeatDate = fieldText(index, "repeat_dt");
    // Only a row with a repeat date and no repeat_super_uid is a computed occurrence. Without a
    // date it is an ordinary task or a template, and with a repeat_super_uid it is already stored;
    // both can be changed as they are.
    if (repeatDate.isEmpty() || !repeatSuperUID.isEmpty())
        return true;
    // A computed occurrence of a repeating task: stored as a task of its own first.
    const QString repeatingUID = fieldText(index, "uid");
    // The uid read above is that of the repeating task. After createRepeatPatternInstance() the
    // same index gives the stored task's own uid, so the old one has to be taken first.
    ActionModel *list = listOf(index);
    if (!list || !list->createRepeatPatternInstance(index))
        return false;
    // The change that asked for it takes the stored task back on undo; a
    // record made later, for another change, does not.
    m_madeOccurrence = {fieldText(index, "uid"), repeatingUID, repeatDate};
    // A timer of 0 ms fires when control is back in the event loop, so a change recorded within
    // this turn still finds the occurrence.
    QTimer::singleShot(0, this, [this] { m_madeOccurrence = MadeOccurrence(); });
    emit occurrenceStored(index);
    return true;
}

bool TaskCommands::userMayChange(const QModelIndex &index)
{
    if (!m_model || !index.isValid())
        return false;
    // The read-only flag is tested first because makeEditable() may store a task; in a read-only
    // list it is not called at all.
    if (!m_listReadOnly && makeEditable(index))
        return true;
    explainRefusal(fieldText(index, "uid"));
    return false;
}

bool TaskCommands::userMayChangeTask(const QString &uid)
{
    // Asks by uid alone, without a row, so no computed occurrence is stored here.
    if (!m_listReadOnly && mayChange(uid))
        return true;
    explainRefusal(uid);
    return false;
}

void TaskCommands::explainRefusal(const QString &uid)
{
    const QList<QVariant> row = m_model ? m_model->loadItemByUID(uid) : QList<QVariant>();
    // In a read-only list the list itself is the reason for the refusal, otherwise the task's own
    // project may be. Without a model the row is empty and so is the project.
    const QString project = m_listReadOnly ? m_listUID : row.value(ActionModel::ProjectUIDColumn).toString();
    if (XAHelper::isProjectReadOnly(m_model, true, project))
        return;
    const QString protection = row.value(ActionModel::columnForFieldName(QStringLiteral("protectionlevel"))).toString();
    // The message appears only for a level above the user's: a task of level 2 is explained to a
    // user authorized for level 1, a task of level 1 is not. A task without a level gets no
    // message.
    if (m_model && !protection.isEmpty() && protection.toInt() > m_model->topLevel().authenticationLevel)
        DialogPresenter::current()->showMessage(
            tr("Protected Task"),
            tr("This task is protected above the level you are authorized for. Authorize with the password of its "
               "level to change it."),
            tr("Close"));
}

void TaskCommands::recordUndo(int kind, const QString &uid, const QString &field, const QVariant &before,
                              const QVariant &after)
{
    auto *record = new UndoRedoObject(kind, uid, field, before, after, this);
    // The stored occurrence goes with the first record that names its uid and is then forgotten,
    // so a second change to the same task does not carry it too.
    if (!uid.isEmpty() && uid == m_madeOccurrence.uid) {
        record->setProperty(UndoRedoObject::MadeOccurrenceProperty,
                            QStringList{m_madeOccurrence.repeatingUID, m_madeOccurrence.occurrence});
        m_madeOccurrence = MadeOccurrence();
    }
    emit undoableActionTriggered(record);
}

QString TaskCommands::toggleCompleted(const QModelIndex &index)
{
    // Taken before userMayChange(), which may store an occurrence and so change the uid. A refused
    // row is still on show under this one.
    const QString shownUID = index.isValid() ? fieldText(index, "uid") : QString();
    if (!userMayChange(index)) {
        // The row's checkbox shows the stored state again.
        if (!shownUID.isEmpty())
            emit rowNeedsReload(shownUID);
        return QString();
    }
    // Allowed without a question; a computed occurrence has been stored as a
    // task of its own meanwhile, under a new uid.
    const QString uid = fieldText(index, "uid");
    if (isCompletedText(fieldText(index, "completed_dt"))) {
        reopenRow(index);
    } else if (m_model->hasOpenSubtasks(uid)) {
        // The dialog lets events through, so the list may be gone when it closes. The pointer then
        // reads null, and the row is looked up again before use.
        const QPointer<ActionModel> list = listOf(index);
        const bool autoComplete = confirmed(OpenSubtasks);
        const QModelIndex current = rowAfterQuestion(list, uid);
        // Completing the row also completes the rows below it in this list. The loop then goes
        // through the subtasks by uid, including those that have no row here. If either question
        // is declined, the row is reloaded instead, so its checkbox shows the stored state.
        if (autoComplete && current.isValid() && completeItemAtIndex(current, true)) {
            for (const QString &subtaskUID : m_model->getSubtasksUIDListForTaskUID(uid, QString()))
                m_model->checkAndMarkAsCompleted(subtaskUID);
        } else {
            QTimer::singleShot(1, this, [this, uid] { emit rowNeedsReload(uid); });
        }
    } else {
        completeItemAtIndex(index, false);
    }
    // The uid is returned even when a question was declined; an empty string means the change was
    // not allowed.
    return uid;
}

bool TaskCommands::completeItemAtIndex(const QModelIndex &index, bool autoCompleteSubs)
{
    const QString uid = fieldText(index, "uid");
    // False means that the change was refused, the question declined or the row gone;
    // toggleCompleted() then leaves the subtasks alone.
    if (!index.isValid() || m_listReadOnly || !mayChange(uid))
        return false;
    if (fieldText(index, "repeat").isEmpty()) {
        completeRow(index, autoCompleteSubs);
        return true;
    }
    const QPointer<ActionModel> list = listOf(index);
    if (!confirmed(CompleteTemplate))
        return false;
    const QModelIndex current = rowAfterQuestion(list, uid);
    if (!current.isValid())
        return false;
    completeRow(current, autoCompleteSubs);
    return true;
}

void TaskCommands::completeRow(const QModelIndex &index, bool autoCompleteSubs)
{
    ActionModel *list = listOf(index);
    if (!list)
        return;
    const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::DisplayRole).toString();
    // Subtasks completed earlier keep their own completion time.
    if (!isCompletedText(fieldText(index, "completed_dt"))) {
        // One time is used for both the write and the undo record, so the two agree.
        const QDateTime now = QDateTime::currentDateTime();
        // A tick over a task changed elsewhere writes nothing, and has nothing to undo.
        if (list->setData(index.sibling(index.row(), ActionModel::columnForFieldName(CompletedField)), now))
            recordUndo(UndoRedoObject::KindCompleted, uid, CompletedField, QString(), now);
    }
    if (!autoCompleteSubs)
        return;
    // Child rows hang under the first column, while the index given may be of another one.
    const QModelIndex first = index.sibling(index.row(), 0);
    // Each child is completed with its own children, parent before child, and gets an undo record
    // of its own. With an open task, one open and one completed subtask, two rows are written.
    for (int row = 0; row < list->rowCount(first); ++row) {
        const QModelIndex child = list->index(row, 0, first);
        if (child.isValid())
            completeRow(child, true);
    }
}

void TaskCommands::uncompleteItemAtIndex(const QModelIndex &index)
{
    // makeEditable() stores a computed occurrence first, so the completion is taken off a task of
    // its own.
    if (!index.isValid() || m_listReadOnly || !makeEditable(index))
        return;
    if (isCompletedText(fieldText(index, "completed_dt")))
        reopenRow(index);
}

void TaskCommands::reopenRow(const QModelIndex &index)
{
    const QString uid = fieldText(index, "uid");
    // The old completion time is read before the write clears it, as the undo record needs it.
    const QString completed = fieldText(index, "completed_dt");
    ActionModel *list = listOf(index);
    // A null date clears the field. The row is reloaded below whether or not this write was
    // stored, so it shows what the list now holds.
    if (list && list->setData(index.sibling(index.row(), ActionModel::columnForFieldName(CompletedField)),
                              QVariant(QVariant::Date)))
        recordUndo(UndoRedoObject::KindCompleted, uid, CompletedField, completed, QString());
    QTimer::singleShot(1, this, [this, uid] { emit rowNeedsReload(uid); });
}

void TaskCommands::deleteTasks(const QStringList &uids)
{
    // A single task goes through deleteItem(), which asks only about its subtasks or its template.
    // Several tasks share one question.
    if (uids.size() == 1) {
        if (userMayChangeTask(uids.constFirst()))
            deleteItem(uids.constFirst());
        return;
    }
    // The model is tested after the question, as it may have been taken away while the dialog was
    // open.
    if (uids.isEmpty() || !confirmed(DeleteMultiple) || !m_model)
        return;
    for (const QString &each : uids) {
        // Tasks that may not be changed are passed over without a message: of three selected with
        // one protected, two are deleted.
        if (!mayChange(each))
            continue;
        markDeletedWithSubtasks(each);
        emit itemCountInListChanged(each, QString());
    }
    // The list and the Trash count are refreshed once for the whole selection; only the task's own
    // count is announced per task.
    emit itemListNeedsReload();
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void TaskCommands::markDeletedWithSubtasks(const QString &uid)
{
    for (const QString &subtaskUID : subtasksToDeleteWith(uid))
        m_model->checkAndMarkAsDeleted(subtaskUID);
    m_model->checkAndMarkAsDeleted(uid);
}

QStringList TaskCommands::subtasksToDeleteWith(const QString &uid) const
{
    // A subtask above the user's access level, and all below it, is not
    // shown, and stays as it is; so do the subtasks of a read-only share.
    const QStringList subtasks = m_model->getSubtasksUIDListForTaskUID(uid, QString());
    const QHash<QString, ActionModel::TaskPlace> places = m_model->getPlacesForUIDs(subtasks);
    const QStringList allowed = TaskMoves::tasksAllowingChanges(m_model, subtasks);
    // Holds the tasks below which the walk may go on. If B under A is not allowed, it stays out,
    // and so does C under B. If B is allowed but already deleted, it is entered without being
    // listed, and a live C below it is still deleted.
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

void TaskCommands::deleteItem(const QString &uid)
{
    if (uid.isEmpty() || !m_model)
        return;
    // The question names only subtasks the user sees and may delete.
    if (subtasksToDeleteWith(uid).isEmpty()) {
        // With no subtasks to delete, the row is removed through its list, which brings an undo
        // record. A task without a row on show gives an invalid index, and nothing is deleted.
        deleteItemAtIndex(rowOnShow(uid));
        return;
    }
    // The right to change is tested before the question, so the user is not asked about a deletion
    // that would be refused.
    if (!mayChange(uid) || !confirmed(UndeletedSubtasks) || !m_model)
        return;
    markDeletedWithSubtasks(uid);
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void TaskCommands::deleteItemAtIndex(const QModelIndex &index)
{
    const QString uid = fieldText(index, "uid");
    if (!index.isValid() || m_listReadOnly || !mayChange(uid))
        return;
    QPointer<ActionModel> list = listOf(index);
    if (!list)
        return;
    // Without a question no events run in between, so the index given is still good; only the
    // template's question calls for a new lookup.
    QModelIndex row = index;
    if (!fieldText(index, "repeat").isEmpty()) {
        if (!confirmed(DeleteTemplate))
            return;
        row = rowAfterQuestion(list, uid);
        if (!row.isValid())
            return;
    }
    // The list is taken from the row once more, because the row may have come from the list on
    // show if the first one is gone.
    deleteRow(*listOf(row), row);
    emit itemCountInListChanged(QString(), ReservedUID::Deleted);
}

void TaskCommands::deleteRow(ActionModel &list, const QModelIndex &index)
{
    // What is needed of the row is read before the removal, since the index no longer stands for
    // it afterwards.
    const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::DisplayRole).toString();
    const bool shownLive = GuardedWrite::isLive(index.sibling(index.row(), ActionModel::DeletedFlagColumn).data());
    const QModelIndex parent = index.parent();
    // A header's row (a section's, a context's) has a type; a task's has none.
    const bool lastUnderAHeader = parent.isValid() && list.rowCount(parent) == 1
        && !parent.sibling(parent.row(), ActionModel::TypeColumn).data().toString().isEmpty();
    // A removal the list refuses leaves no undo record, as there is nothing to take back.
    if (!list.removeRows(index.row(), 1, parent)) {
        changeNotStored(uid, "moved to the Trash");
        return;
    }
    recordUndo(UndoRedoObject::KindDeleted, uid, DeletedField, QStringLiteral("0"), QStringLiteral("1"));
    // The list on show has followed the removal in place. It is read again
    // only where it still differs from the list as stored: another row of
    // the task (an occurrence, a second context) or a header left without rows.
    const bool followed = &list == m_model && shownLive && !lastUnderAHeader
        && !list.indexForUID(uid, QString()).isValid();
    // For example, a task shown under two contexts is still found by its uid after one row went,
    // so the list is read again. A live task with a single row among others needs no new read.
    if (!followed)
        emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
}

void TaskCommands::undeleteItem(const QString &uid)
{
    if (!mayChange(uid))
        return;
    const QModelIndex index = rowOnShow(uid);
    ActionModel *list = listOf(index);
    // The task is restored through its row. If it has none on show, the list is null and the user
    // gets the stored list again.
    if (!list || !list->setData(index.sibling(index.row(), ActionModel::DeletedFlagColumn), QStringLiteral("0"))) {
        changeNotStored(uid, "taken back from the Trash");
        return;
    }
    // A restored subtask goes back under its parent while the parent is
    // live, else it becomes a top-level task of its project.
    const QModelIndex superUID = index.sibling(index.row(), ActionModel::SuperUIDColumn);
    const QString parent = superUID.data(Qt::DisplayRole).toString();
    // An empty parent uid means the task is at top level already, so nothing more is written.
    if (!parent.isEmpty() && !isLiveTask(parent))
        list->setData(superUID, QString());
    recordUndo(UndoRedoObject::KindDeleted, uid, DeletedField, QStringLiteral("1"), QString());
    emit itemListNeedsReload();
    emit itemCountInListChanged(uid, QString());
}

void TaskCommands::changeNotStored(const QString &uid, const char *change)
{
    // The text given completes the sentence, as in "was not moved to the Trash". The list is then
    // read again, so that it shows the stored state.
    qCWarning(lcTaskView).noquote() << "The task" << uid << "was not" << change << "- the change was not stored";
    emit itemListNeedsReload();
}

bool TaskCommands::isLiveTask(const QString &uid) const
{
    const QList<QVariant> row = m_model->loadItemByUID(uid);
    // A uid without a stored task gives an empty row and counts as not live. An empty deleted flag
    // reads as 0, so that task is live.
    return !row.isEmpty() && row.value(ActionModel::DeletedFlagColumn).toInt() == 0;
}
