/*
 * Keeps at most one task note and one list note, each with a flag that says it is waiting, and
 * writes both into the model in one call. Holding a new note replaces the one waiting in the same
 * slot, so a caller has to ask holdsTaskNoteOtherThan or holdsListNoteOtherThan first and call
 * write if the answer is true.
 */
#include "pendingnotes.h"

#include "actionmodel.h"

namespace {
int noteColumn(const char *fieldName)
{
    return ActionModel::columnForFieldName(QString::fromLatin1(fieldName));
}
} // namespace

void PendingNotes::holdTaskNote(const QString &uid, const QString &note)
{
    m_taskUID = uid;
    m_taskNote = note;
    m_taskPending = true;
}

void PendingNotes::holdListNote(const QString &uid, const QString &note, bool isContext)
{
    m_listUID = uid;
    m_listNote = note;
    m_listIsContext = isContext;
    m_listPending = true;
}

void PendingNotes::dropListNote()
{
    m_listNote.clear();
    m_listPending = false;
}

void PendingNotes::write(ActionModel &model)
{
    if (m_taskPending) {
        // Cleared before the model is touched, so that a write called again from a change signal
        // finds this note no longer waiting.
        m_taskPending = false;
        const QModelIndex row = model.indexForUID(m_taskUID, QString());
        const QString stored = row.isValid()
            ? row.sibling(row.row(), noteColumn("comment")).data(Qt::EditRole).toString()
            : model.getCommentForUID(m_taskUID);
        if (stored != m_taskNote)
            writeTaskNote(model, m_taskUID, m_taskNote);
    }
    if (m_listPending) {
        m_listPending = false;
        if (m_listIsContext)
            model.setContextCommentForContextUID(m_listUID, m_listNote);
        else
            model.setProjectCommentForProjectUID(m_listUID, m_listNote);
    }
}

void PendingNotes::writeTaskNote(ActionModel &model, const QString &uid, const QString &note)
{
    // Setting the comment can move or remove the row; the persistent index follows it, and the
    // check before the second write catches a removed one.
    const QPersistentModelIndex row = model.indexForUID(uid, QString());
    if (!row.isValid()) {
        // The task is not in the list shown (any more).
        model.setValueForUID(uid, QStringLiteral("comment"), note);
        model.setValueForUID(uid, QStringLiteral("delegatedto"), QStringLiteral("1"));
        return;
    }
    model.setData(row.sibling(row.row(), noteColumn("comment")), note);
    if (row.isValid())
        model.setData(row.sibling(row.row(), noteColumn("delegatedto")), QStringLiteral("1"));
}
