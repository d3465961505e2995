// The task map's selection, keys, title edits, folding and row drags: each
// works on the records of the list on show, whether or not the row has a
// node; a row that must show gets its node at once.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"
#include "namedcalls.h"

#include <QQuickItem>

void EditionController::selectionChanged(const QString &type, const QString &uid, bool selected, int modifiers)
{
    // The nodes only ever ask for a row to be selected.
    Q_UNUSED(selected)
    const int record = m_taskList.recordOf(type, uid);
    if (record < 0)
        return;
    const auto pick = modifiers & Qt::ShiftModifier ? EditionTaskList::Pick::Range
        : modifiers & (Qt::ControlModifier | Qt::MetaModifier) ? EditionTaskList::Pick::Toggle
                                                               : EditionTaskList::Pick::Only;
    m_taskList.select(record, pick);
    keepKeysInTheMap();
}

void EditionController::deselectAll()
{
    m_taskList.deselectAll();
    keepKeysInTheMap();
}

void EditionController::keepKeysInTheMap()
{
    // A title being typed keeps the keyboard; an edit that ended gives it back.
    if (!m_taskList.editingNode())
        m_taskMap.takeFocus();
}

void EditionController::adjustNodemapToActualNodeHeight()
{
    m_taskList.measureSoon();
}

void EditionController::edit()
{
    const int record = m_taskList.currentRecord();
    if (record < 0 || !userMayChange(m_taskList.records().at(record).uid))
        return;
    invokeSceneFunction(m_taskList.bringOnShow(record), "startEdit");
}

void EditionController::endEdit(bool success, bool hideKeyboard)
{
    invokeSceneFunction(m_taskList.editingNode(), "endEdit", {success, hideKeyboard});
}

void EditionController::keysEscapePressed()
{
    QQuickItem *editing = m_taskList.editingNode();
    if (!editing) {
        deselectAll();
        return;
    }
    // The title typed is dropped; the row stays selected.
    if (!cancelNewTask(editing))
        invokeSceneFunction(editing, "endEdit", {false, true});
    m_taskMap.takeFocus();
}

void EditionController::keysUpPressed()
{
    selectNextTask(false);
}

void EditionController::keysDownPressed()
{
    selectNextTask(true);
}

void EditionController::selectNextTask(bool down)
{
    const int record = m_taskList.nextTaskRecord(down);
    if (record < 0)
        return;
    m_taskList.select(record, EditionTaskList::Pick::Only);
    m_taskList.bringOnShow(record);
}

void EditionController::keysEditPressed()
{
    edit();
}

void EditionController::keysExpandPressed()
{
    const int record = m_taskList.currentRecord();
    if (record >= 0)
        m_taskList.expand(record);
}

void EditionController::keysCollapsePressed()
{
    const int record = m_taskList.currentRecord();
    if (record >= 0)
        m_taskList.collapse(record);
}

void EditionController::expandItem(const QString &uid, const QString &projectUID)
{
    m_taskList.expand(m_taskList.records().find(uid, projectUID));
}

void EditionController::collapseItem(const QString &uid, const QString &projectUID)
{
    m_taskList.collapse(m_taskList.records().find(uid, projectUID));
}

void EditionController::dragStarted(QObject *node, const QString &uid, double y)
{
    Q_UNUSED(node)
    qCDebug(lcEdition) << "dragStarted" << uid << y;
    m_draggedUID = uid;
}

void EditionController::dragItemMovedToPos(QObject *node, const QString &uid, double y)
{
    const auto *item = qobject_cast<const QQuickItem *>(node);
    if (!item || uid != m_draggedUID)
        return;
    // The held node follows the pointer: the row under the pointer is the target.
    const int target = m_taskList.recordAt(item->y() + y);
    m_taskList.markDropTarget(target == m_taskList.recordOfTask(uid) ? -1 : target);
}

void EditionController::dropItemOnPos(int ordinal, const QString &uid, int position)
{
    qCDebug(lcEdition) << "dropItemOnPos" << ordinal << uid << position;
    const int target = m_taskList.dropTarget();
    const int source = m_taskList.recordOfTask(uid);
    m_taskList.markDropTarget(-1);
    const bool dragged = !uid.isEmpty() && uid == std::exchange(m_draggedUID, QString());
    // The held node goes back to its row, or follows it below its new parent.
    m_taskList.placeRows();
    if (!dragged || source < 0 || target < 0 || target == source || !m_taskList.records().at(target).isTask())
        return;
    const RowRecord onto = m_taskList.records().at(target);
    const QModelIndex row = m_taskList.records().at(source).index;
    if (!userMayChange(uid) || !userMayChange(onto.uid))
        return;
    // The model refuses a parent below the task itself; the rows on show
    // follow the stored move without a read of the whole list.
    ActionModel *model = m_taskList.model();
    if (model->setSuperUIDForUID(onto.uid, uid, onto.projectUID, true) && !model->showRowBelow(row, onto.index))
        model->reloadItems();
}
