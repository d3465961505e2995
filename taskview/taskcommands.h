#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class ActionModel;
class UndoRedoObject;

// Completing, reopening and deleting tasks, as every task view does it: a
// task changes only when its own project is no read-only share and its
// protection lies within the level open (a refusal the user asked for says
// why), a computed occurrence of a repeating task is stored as a task of its
// own first, open subtasks and repeat templates are asked about, and every
// change stored hands on its undo record. Each question runs its own event
// loop, in which the list may be read again: tasks are known by uid across it.
class TaskCommands : public QObject
{
    Q_OBJECT

public:
    explicit TaskCommands(QObject *parent = nullptr);

    void setModel(ActionModel *model);
    ActionModel *model() const;
    // The list on show; a read-only one (a project joined read-only) refuses every change.
    void setList(const QString &listUID, bool readOnly);
    // The task's row where the view shows it: in the list on show or a
    // dashboard panel's; none when it shows no row of the task. Without a
    // finder the row is looked for in the list on show.
    using RowFinder = std::function<QModelIndex(const QString &uid)>;
    void setRowFinder(RowFinder finder);

    // The cell of the row's field, as stored.
    static QString fieldText(const QModelIndex &index, const char *fieldName);
    // The row's own list, which writes its cells: a dashboard panel's row is
    // not in the list on show.
    static ActionModel *listOf(const QModelIndex &index);

    // The row may be written: a computed occurrence of a repeating task is
    // stored as a task of its own first (its row is told by occurrenceStored).
    bool makeEditable(const QModelIndex &index);
    // The same for a change the user asked for: a refusal is explained in a
    // dialog of its own event loop, after which index may name no row.
    bool userMayChange(const QModelIndex &index);
    bool userMayChangeTask(const QString &uid);
    // Tells the user why the task may not change, as the question "Read Only
    // Access" or the notice "Protected Task".
    void explainRefusal(const QString &uid);

    // Completes the row's task, or reopens it when it is completed; the uid
    // of the task it worked on (an occurrence has its own by then), empty
    // when the change was refused.
    QString toggleCompleted(const QModelIndex &index);
    bool completeItemAtIndex(const QModelIndex &index, bool autoCompleteSubs);
    void uncompleteItemAtIndex(const QModelIndex &index);
    // The tasks to the trash: one after the checks and the questions its
    // subtasks or its repeat template ask, several after one question.
    void deleteTasks(const QStringList &uids);
    void deleteItem(const QString &uid);
    void deleteItemAtIndex(const QModelIndex &index);
    void undeleteItem(const QString &uid);

    // The undo record of a change stored, handed on by undoableActionTriggered.
    void recordUndo(int kind, const QString &uid, const QString &field, const QVariant &before, const QVariant &after);

signals:
    void undoableActionTriggered(UndoRedoObject *record);
    // The task's row shows its stored state again (a change refused or declined).
    void rowNeedsReload(const QString &uid);
    // A computed occurrence was stored as a task of its own, under a new uid.
    void occurrenceStored(const QModelIndex &index);
    void itemCountInListChanged(const QString &uid, const QString &listUID);
    void itemListNeedsReload();

private:
    QModelIndex rowOnShow(const QString &uid) const;
    // The task's row after a question: in the list the row was in, or, when
    // a read while asked took that list away, where the view shows it now.
    QModelIndex rowAfterQuestion(ActionModel *list, const QString &uid) const;
    bool mayChange(const QString &uid) const;
    void completeRow(const QModelIndex &index, bool autoCompleteSubs);
    void reopenRow(const QModelIndex &index);
    void deleteRow(ActionModel &list, const QModelIndex &index);
    void markDeletedWithSubtasks(const QString &uid);
    // The undeleted subtasks, at every level, that deleting the task takes
    // along: those the user sees and may change.
    QStringList subtasksToDeleteWith(const QString &uid) const;
    // A change the database did not take leaves nothing to undo: it is
    // traced, and the list is read again to show what is stored.
    void changeNotStored(const QString &uid, const char *change);
    // The task is stored and not in the trash.
    bool isLiveTask(const QString &uid) const;

    QPointer<ActionModel> m_model;
    RowFinder m_rowFinder;
    QString m_listUID;
    bool m_listReadOnly = false;
    // The occurrence of a repeating task that makeEditable stored as a task
    // of its own in this turn of the event loop.
    struct MadeOccurrence
    {
        QString uid;
        QString repeatingUID;
        QString occurrence;
    };
    MadeOccurrence m_madeOccurrence;
};
