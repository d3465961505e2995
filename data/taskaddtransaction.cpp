#include "taskaddtransaction.h"

#include "actionmodel.h"

TaskAddTransaction::TaskAddTransaction(ActionModel *model)
    : m_model(model)
    , m_transaction(model->database())
{
}

bool TaskAddTransaction::finish(const QString &uid, bool everythingElseWritten)
{
    if (!uid.isEmpty() && everythingElseWritten && m_transaction.commit())
        return true;
    m_transaction.rollback();
    // A failed add showed nothing; a later write's failure took back a task on show.
    if (!uid.isEmpty() && m_model)
        m_model->reloadItems();
    return false;
}
