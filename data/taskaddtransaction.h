#pragma once

#include "sqlrunner.h"

#include <QPointer>

class ActionModel;

// The add of one task and the writes that complete it (its note, flags,
// links, attachment) as one transaction: begin it before the add, finish it
// after the last write. An add cut off half-way (the program killed, a write
// refused) leaves no task without its note or flags.
class TaskAddTransaction
{
public:
    explicit TaskAddTransaction(ActionModel *model);

    // True when the add (uid, empty when it failed) and every further write
    // are stored or kept for later; otherwise none of them is, and the model
    // drops what it showed of the new task.
    bool finish(const QString &uid, bool everythingElseWritten = true);

private:
    QPointer<ActionModel> m_model;
    ScopedTransaction m_transaction;
};
