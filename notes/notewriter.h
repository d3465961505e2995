#pragma once

#include <QString>

class ActionModel;

// Reads and writes the note of a task, project or context by its uid.
namespace NoteWriter {

enum ItemType { Task = 0, Project = 1, Context = 2 };
enum WriteResult { Unchanged, Written, Failed };

QString storedNote(ActionModel *model, int itemType, const QString &uid);
// Writes text when it differs from the stored note; a task's note is marked
// as HTML in the same write. A write the database refuses, or one for no item, is Failed.
WriteResult writeIfChanged(ActionModel *model, int itemType, const QString &uid, const QString &text);

} // namespace NoteWriter
