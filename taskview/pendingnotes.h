#pragma once

#include <QString>

class ActionModel;

// The notes the inspectors report keystroke by keystroke, held until the
// task view's next commit point: one task's note, kept by uid so that a
// reload of the list in between neither loses it nor sends it to another
// row, and one project's or context's, its kind fixed when it was held (the
// list shown may change before the commit).
class PendingNotes
{
public:
    // Another task's note, or another list's, still waits: it is written first.
    bool holdsTaskNoteOtherThan(const QString &uid) const { return m_taskPending && m_taskUID != uid; }
    bool holdsListNoteOtherThan(const QString &uid, bool isContext) const
    {
        return m_listPending && (m_listUID != uid || m_listIsContext != isContext);
    }
    bool isEmpty() const { return !m_taskPending && !m_listPending; }
    void holdTaskNote(const QString &uid, const QString &note);
    void holdListNote(const QString &uid, const QString &note, bool isContext);
    // The list's note is cleared: the one waiting is dropped.
    void dropListNote();
    // Writes what waits where it differs from what is stored.
    void write(ActionModel &model);
    // "delegatedto" 1 marks the note as HTML, as every writer of a task note
    // does; the row is looked up now, as the model may have been reloaded
    // since the note was typed.
    static void writeTaskNote(ActionModel &model, const QString &uid, const QString &note);

private:
    bool m_taskPending = false;
    QString m_taskUID;
    QString m_taskNote;
    bool m_listPending = false;
    bool m_listIsContext = false;
    QString m_listUID;
    QString m_listNote;
};
