// Writes the task nodes ask for: a new title, completion, the flag, a pill's
// assignment taken away, a task to the trash; and the history that takes
// them back. Each runs the task view's checks on the task's stored row
// first (a refusal the user asked for says why) and goes through the list's
// ActionModel, which logs the change with it; the node shows the result
// when the model hands it back.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "namedcalls.h"
#include "taskmoves.h"
#include "typedname.h"
#include "undoredoobject.h"

#include <QQuickItem>

namespace {
const QString TitleField = QStringLiteral("name");
const QString CommentField = QStringLiteral("comment");
} // namespace

QModelIndex EditionController::taskIndex(const QString &uid) const
{
    const ActionModel *model = m_taskList.model();
    if (!model || uid.isEmpty())
        return QModelIndex();
    // A row below a folded one has no record: the model finds it.
    const int record = m_taskList.recordOfTask(uid);
    return record >= 0 ? m_taskList.records().at(record).index : model->indexForUID(uid, QString());
}

QString EditionController::taskCell(const QString &uid, int column) const
{
    const QModelIndex index = taskIndex(uid);
    return index.isValid() ? index.sibling(index.row(), column).data(Qt::EditRole).toString() : QString();
}

TaskCommands &EditionController::commands()
{
    m_commands.setModel(m_taskList.model());
    return m_commands;
}

bool EditionController::mayChange(const QString &uid) const
{
    return m_taskList.model() && TaskMoves::taskAllowsChanges(m_taskList.model(), uid);
}

bool EditionController::userMayChange(const QString &uid)
{
    return m_taskList.model() && commands().userMayChangeTask(uid);
}

bool EditionController::writeTaskCell(const QString &uid, int column, const QVariant &value)
{
    const QModelIndex index = taskIndex(uid);
    if (!index.isValid() || !userMayChange(uid))
        return false;
    if (m_taskList.model()->setData(index.sibling(index.row(), column), value))
        return true;
    qCWarning(lcEdition) << "The change of" << ActionModel::fieldNameForColumn(column) << "of" << uid
                         << "was not stored";
    return false;
}

void EditionController::dataChanged(const QString &type, const QString &uid, const QString &field,
                                    const QString &value)
{
    // The note sheet names neither the kind nor the task: the one it was opened for.
    if (field == CommentField && type.isEmpty() && uid.isEmpty()) {
        storeOpenNote(value);
        return;
    }
    if (field != TitleField || !type.isEmpty()) {
        // A note may belong to a protected task: its length, never its text.
        qCDebug(lcEdition) << "dataChanged" << type << uid << field << value.size() << "characters";
        return;
    }
    const QString stored = taskCell(uid, ActionModel::NameColumn);
    const QString title = TypedName::take(value, TypedName::Use::Rename);
    // The node holds the title as saved before the write: a node that ends
    // its edit while the write is told (another row was picked meanwhile)
    // has nothing left to send.
    if (!title.isEmpty())
        invokeSceneFunction(m_taskList.nodeOf(m_taskList.recordOfTask(uid)), "setTitle", {title});
    const bool kept = !title.isEmpty() && writeTaskCell(uid, ActionModel::NameColumn, title);
    // A new task with its title stored is no longer taken away by Escape.
    if (kept && uid == m_newTaskUID)
        m_newTaskUID.clear();
    // The node shows the stored title: the new one, or the old one again.
    if (!kept)
        invokeSceneFunction(m_taskList.nodeOf(m_taskList.recordOfTask(uid)), "setTitle", {stored});
}

void EditionController::toggleCompletedForItem(const QString &uid)
{
    commands().toggleCompleted(taskIndex(uid));
}

void EditionController::completeSwipeAction(const QString &uid)
{
    qCDebug(lcEdition) << "completeSwipeAction" << uid;
    toggleCompletedForItem(uid);
}

void EditionController::setFlaggedForItem(const QString &uid, int value)
{
    constexpr int FlaggedAndBurning = 3;
    if (value < 0 || value > FlaggedAndBurning)
        return;
    writeTaskCell(uid, ActionModel::FlaggedColumn, value);
}

void EditionController::removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                     const QString &itemUID)
{
    if (!userMayChange(itemUID))
        return;
    m_taskList.model()->removeContextForTypeFromUID(pillUID, itemUID, pillType);
    m_taskList.refreshPills(itemUID);
}

void EditionController::keysDeletePressed()
{
    const QStringList uids = m_taskList.selectedTaskUIDs();
    if (!uids.isEmpty())
        commands().deleteTasks(uids);
}

void EditionController::undo()
{
    replayHistory(true);
}

void EditionController::redo()
{
    replayHistory(false);
}

void EditionController::replayHistory(bool isUndo)
{
    ActionModel *model = m_taskList.model();
    if (!model)
        return;
    QString changed;
    const auto replay = [model, &changed](UndoRedoObject *record, bool undo) {
        qCDebug(lcEdition) << (undo ? "undo" : "redo") << record->kind() << record->text1();
        if (UndoHistory::replay(*model, *record, undo))
            changed = record->text1();
    };
    if (!(isUndo ? m_history.undo(replay) : m_history.redo(replay)) || changed.isEmpty())
        return;
    // The rows show what is stored again, the task selected where it shows.
    m_taskList.readAgain(changed);
}
