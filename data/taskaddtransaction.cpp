/*
 * Wraps the add of a task in a transaction that lives as long as the object and that finish
 * commits or rolls back; addToInbox runs the whole sequence for a title and a note.
 */
#include "taskaddtransaction.h"

#include "actionmodel.h"
#include "reserveduids.h"
#include "xahelper.h"

namespace {
// The delegatedto column marks a note stored as HTML.
constexpr int NoteIsHTML = 1;
} // namespace

TaskAddTransaction::TaskAddTransaction(ActionModel *model)
    : m_model(model)
    , m_transaction(model->database())
{
}

bool TaskAddTransaction::finish(const QString &uid, bool everythingElseWritten)
{
    // A commit that fails falls through to the rollback, like a failed add or write.
    if (!uid.isEmpty() && everythingElseWritten && m_transaction.commit())
        return true;
    m_transaction.rollback();
    // A failed add showed nothing; a later write's failure took back a task on show.
    if (!uid.isEmpty() && m_model)
        m_model->reloadItems();
    return false;
}

QString TaskAddTransaction::addToInbox(ActionModel *model, bool shown, const QModelIndex &besides, const QString &title,
                                       const QString &note, bool noteIsHTML)
{
    if (!model || title.isEmpty() || XAHelper::isProjectReadOnly(model, false, ReservedUID::Inbox))
        return QString();
    TaskAddTransaction add(model);
    const QString uid = model->appendRowAsSibling(-1, shown ? besides : QModelIndex(), -1, title, QString(), QString(),
                                                  shown ? QString() : QString(ReservedUID::Inbox), shown);
    // Without a note this is true even when the add failed; finish tests uid for that. The HTML
    // mark is written only after the note itself was stored.
    const bool written = note.isEmpty()
        || (!uid.isEmpty() && model->setCommentForUID(uid, note)
            && (!noteIsHTML || model->setValueForUID(uid, QStringLiteral("delegatedto"), NoteIsHTML)));
    return add.finish(uid, written) ? uid : QString();
}
