#pragma once

#include <QString>

class ActionModel;

// Reads and writes the note of a task, project or context by its uid.
namespace NoteWriter {

enum ItemType { Task = 0, Project = 1, Context = 2 };
enum WriteResult { Unchanged, Written, Failed, ChangedElsewhere };

QString storedNote(ActionModel *model, int itemType, const QString &uid);
// The name of the note's task, project or context.
QString itemName(ActionModel *model, int itemType, const QString &uid);
// Writes text when it differs from the note the editor opened (asOpened),
// over that note only: a note changed elsewhere since is not replaced
// (ChangedElsewhere). A task's note is marked as HTML in the same write. A
// write the database refuses, or one for no item, is Failed.
WriteResult writeIfChanged(ActionModel *model, int itemType, const QString &uid, const QString &text,
                           const QString &asOpened);

// What the user makes of a note that was changed elsewhere while it was
// being edited here; an editor that is closing cannot keep editing, and
// the stored note then stays unless the user replaces it.
enum ChangedNoteChoice { ReplaceStoredNote, ShowStoredNote, KeepEditing };
// writeIfChanged, asking about a note changed elsewhere: on "Replace It" the
// text is written over the note stored now, otherwise the result stays
// ChangedElsewhere and *choice (when given) says what the user chose.
WriteResult writeOrAsk(ActionModel *model, int itemType, const QString &uid, const QString &text,
                       const QString &asOpened, bool editorStaysOpen, ChangedNoteChoice *choice = nullptr);

} // namespace NoteWriter
