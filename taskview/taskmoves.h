#pragma once

#include <QString>
#include <QStringList>

class ActionModel;
struct SelectionReads;

// Whether a task may change or move, and its moves between projects, for
// every part that moves tasks (the task view's drops and commands, the dock,
// the edition's sheets).
namespace TaskMoves {
// The task's own project in the model allows changes: not a read-only
// share, not above the model's access level.
bool taskAllowsChanges(ActionModel *model, const QString &uid);
// A task that may move: it exists, is not deleted and allows changes.
bool taskMayMove(ActionModel *model, const QString &uid);
// A project that may receive tasks: the Inbox or a real, writable project within the model's access level.
bool projectAcceptsTasks(ActionModel *model, const QString &projectUID);
// Moves the task to the top level of a project after both checks above;
// false when a check refuses or nothing was stored. Its subtasks are the caller's.
bool moveTaskToProject(ActionModel *model, const QString &uid, const QString &projectUID);
// Gives the task's subtasks the task's new project.
void moveSubtasksToProject(ActionModel *model, const QString &uid, const QString &projectUID);
// The tasks among uids that taskAllowsChanges would pass, in their order, read at once.
QStringList tasksAllowingChanges(ActionModel *model, const QStringList &uids);
// The same from the tasks' places read before (reads.places).
QStringList tasksAllowingChanges(ActionModel *model, const QStringList &uids, const SelectionReads &reads);
} // namespace TaskMoves
