#pragma once

#include "sqlrunner.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

class ActionModel;

// The add of one task and the writes that complete it (its note, flags,
// links, attachment) as one transaction: begin it before the add, finish it
// after the last write. An add cut off half-way (the program killed, a write
// refused) leaves no task without its note or flags.
class TaskAddTransaction
{
public:
    explicit TaskAddTransaction(ActionModel *model);

    // Adds a task of that title and note (HTML or plain text) to the Inbox
    // as one such transaction, the note written as a value (it may come
    // from outside): into the list the model shows, beside `besides`, when
    // `shown` holds, else at the Inbox's end. The new task's uid; empty for
    // an empty title, an Inbox that takes no tasks, or nothing stored.
    static QString addToInbox(ActionModel *model, bool shown, const QModelIndex &besides, const QString &title,
                              const QString &note, bool noteIsHTML);

    // True when the add (uid, empty when it failed) and every further write
    // are stored or kept for later; otherwise none of them is, and the model
    // drops what it showed of the new task.
    bool finish(const QString &uid, bool everythingElseWritten = true);

private:
    QPointer<ActionModel> m_model;
    ScopedTransaction m_transaction;
};
