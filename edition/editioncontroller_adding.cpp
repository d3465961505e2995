// New tasks: "+" puts one into the list on show with its title open, and
// the links other programs hand over put theirs into the Inbox, both as the
// main window adds them.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "addlink.h"
#include "editionlogging.h"
#include "namedcalls.h"
#include "reserveduids.h"
#include "taskaddtransaction.h"

#include <QQuickItem>

void EditionController::addTask()
{
    qCDebug(lcEdition) << "addTask";
    ActionModel *model = m_taskList.model();
    if (!model)
        return;
    // A built-in list is no project: what is added while one shows goes into the Inbox.
    const QString list = model->selectedProjectUID();
    const QString project = ReservedUID::takesNoNewTasks(list) ? QString(ReservedUID::Inbox) : QString();
    // Refused before the title being typed is ended.
    if (!model->acceptsNewTaskIn(project.isEmpty() ? list : project))
        return;
    // A title being typed is stored before the new row comes.
    invokeSceneFunction(m_taskList.editingNode(), "endEdit", {true, true});
    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(), QString(), QString(), project, true);
    if (uid.isEmpty()) {
        qCWarning(lcEdition) << "No task was added to" << list;
        return;
    }
    m_newTaskUID = uid;
    editNewTask(uid);
}

void EditionController::editNewTask(const QString &uid)
{
    const int record = m_taskList.recordOfTask(uid);
    if (record < 0)
        return;
    m_taskList.select(record, EditionTaskList::Pick::Only);
    invokeSceneFunction(m_taskList.bringOnShow(record), "startEdit");
}

bool EditionController::cancelNewTask(QQuickItem *editing)
{
    const QString uid = editing ? editing->property("itemUID").toString() : QString();
    if (uid.isEmpty() || uid != m_newTaskUID || !taskCell(uid, ActionModel::NameColumn).isEmpty())
        return false;
    m_newTaskUID.clear();
    invokeSceneFunction(editing, "endEdit", {false, true});
    // It goes as a deletion does, into the trash, with nothing to undo.
    const QModelIndex index = taskIndex(uid);
    return index.isValid() && m_taskList.model()->removeRows(index.row(), 1, index.parent());
}

QString EditionController::addLinkedTask(const AddLink &link)
{
    ActionModel *model = m_taskList.model();
    // A list still being read takes the task with its next read.
    const bool shown = model && model->selectedProjectUID() == ReservedUID::Inbox && !model->isLoading();
    return TaskAddTransaction::addToInbox(model, shown, QModelIndex(), link.name, link.note, link.noteIsHTML);
}
