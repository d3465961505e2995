#pragma once

#include <QString>

class ActionModel;

// Reads and writes the note of a task, project or context by its uid.
namespace NoteWriter {

enum ItemType { Task = 0, Project = 1, Context = 2 };

QString storedNote(ActionModel *model, int itemType, const QString &uid);
// Writes text when it differs from the stored note; a task's note is marked
// as HTML. True when something was written.
bool writeIfChanged(ActionModel *model, int itemType, const QString &uid, const QString &text);

} // namespace NoteWriter
