#pragma once

#include <QList>

#include <functional>

class ActionModel;
class UndoRedoObject;

// A window's history of undoable changes: records come in as changes are
// stored, undo takes the last one back and redo makes it again. A new change
// forgets what was undone before it, as a redo would apply an older state on
// top of it. What a record changed is replayed on a task model of the same
// database.
class UndoHistory
{
public:
    using Replay = std::function<void(UndoRedoObject *record, bool isUndo)>;

    void add(UndoRedoObject *record);
    // Takes the last change back (makes the last one undone again) through
    // replay; false when there is none.
    bool undo(const Replay &replay);
    bool redo(const Replay &replay);
    void clear();
    int undoCount() const { return int(m_undo.size()); }
    int redoCount() const { return int(m_redo.size()); }

    // Writes what the record changed back (isUndo) or again on the model;
    // false for a record of a kind it does not know. A parent or an order
    // replayed leaves the rows as they are: the caller shows the outcome.
    static bool replay(ActionModel &model, const UndoRedoObject &record, bool isUndo);

private:
    // The last record of one list replayed and handed to the other.
    static bool step(QList<UndoRedoObject *> &from, QList<UndoRedoObject *> &to, const Replay &replay, bool isUndo);

    QList<UndoRedoObject *> m_undo;
    QList<UndoRedoObject *> m_redo;
};
