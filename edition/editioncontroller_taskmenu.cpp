// A task's context menu: the entries of the main window's task menu that
// apply to one task, each going the way the task's own controls go. The
// menu runs its own event loop, in which the list may be read again: it acts
// on the task it was opened for, found by uid afterwards.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "xahelper.h"

#include <QMenu>
#include <QQuickItem>
#include <QTimer>

namespace {
const QString ReviewField = QStringLiteral("review_dt");

enum class Entry { Completed, Flagged, ReviewDate, MoveToProject, Note, Attachments, Delete };

struct MenuEntry
{
    Entry entry;
    const char *text;
    const char *objectName;
    // Shown only for a task the user may change; a project joined read-only
    // offers what reads, as the main window's menu does.
    bool changesTask;
};

const MenuEntry MenuEntries[] = {
    {Entry::Completed, QT_TRANSLATE_NOOP("EditionController", "Completed"), "editionTaskMenuCompleted", true},
    {Entry::Flagged, QT_TRANSLATE_NOOP("EditionController", "Flagged"), "editionTaskMenuFlagged", true},
    {Entry::ReviewDate, QT_TRANSLATE_NOOP("EditionController", "Set Next Review..."), "editionTaskMenuReview", true},
    {Entry::MoveToProject, QT_TRANSLATE_NOOP("EditionController", "Move to Project..."), "editionTaskMenuMove", true},
    {Entry::Note, QT_TRANSLATE_NOOP("EditionController", "Note Editor"), "editionTaskMenuNote", false},
    {Entry::Attachments, QT_TRANSLATE_NOOP("EditionController", "Attachments..."), "editionTaskMenuAttachments", false},
    {Entry::Delete, QT_TRANSLATE_NOOP("EditionController", "Delete"), "editionTaskMenuDelete", true},
};
} // namespace

void EditionController::showContextMenu(double x, double y, double nodeX, double nodeY, const QString &uid)
{
    QQuickItem *map = m_taskMap.nodeParent();
    if (!map || !m_taskList.model() || m_taskList.recordOfTask(uid) < 0)
        return;
    const QPointF at = map->mapToGlobal(QPointF(nodeX + x, nodeY + y));
    // Not inside the node's own click handler: the node may be rebound meanwhile.
    QTimer::singleShot(0, this, [this, uid, at] { runContextMenu(uid, at); });
}

void EditionController::runContextMenu(const QString &uid, const QPointF &globalPosition)
{
    ActionModel *model = m_taskList.model();
    if (!model)
        return;
    const bool readOnly = XAHelper::isTaskInReadOnlyProject(model, false, uid);
    QMenu menu;
    menu.setObjectName(QStringLiteral("editionTaskMenu"));
    for (const MenuEntry &entry : MenuEntries) {
        if (readOnly && entry.changesTask)
            continue;
        if (entry.entry == Entry::Delete)
            menu.addSeparator();
        QAction *action = menu.addAction(tr(entry.text));
        action->setObjectName(QLatin1String(entry.objectName));
        action->setData(int(entry.entry));
        if (entry.entry == Entry::Completed || entry.entry == Entry::Flagged) {
            action->setCheckable(true);
            action->setChecked(entry.entry == Entry::Completed ? !taskCell(uid, ActionModel::CompletedColumn).isEmpty()
                                                               : taskCell(uid, ActionModel::FlaggedColumn).toInt() & 1);
        }
    }
    const QAction *picked = menu.exec(globalPosition.toPoint());
    if (!picked)
        return;
    switch (Entry(picked->data().toInt())) {
    case Entry::Completed:
        toggleCompletedForItem(uid);
        break;
    case Entry::Flagged:
        // The flag as stored now; the burning mark stays as it is.
        setFlaggedForItem(uid, taskCell(uid, ActionModel::FlaggedColumn).toInt() ^ 1);
        break;
    case Entry::ReviewDate:
        displayDatePickerAt(ReviewField, 0, 0, uid);
        break;
    case Entry::MoveToProject:
        displayMoveToPickerAt(0, 0, uid);
        break;
    case Entry::Note:
        displayCommentPickerAt(0, 0, uid);
        break;
    case Entry::Attachments:
        goToAttachmentForItem(uid);
        break;
    case Entry::Delete:
        commands().deleteTasks({uid});
        break;
    }
}
