// The sheets the task nodes open for a task, and the node calls that have
// no work in the edition yet.
#include "editioncontroller.h"

#include "actionmodel.h"
#include "editionlogging.h"

#include <QQuickItem>

namespace {
const QString ReviewField = QStringLiteral("review_dt");
} // namespace

QQuickItem *EditionController::showTask(const QString &uid)
{
    return m_taskList.bringOnShow(m_taskList.recordOfTask(uid));
}

void EditionController::openDialog(const QString &action, const QString &option, const QString &taskUID)
{
    closeDialog();
    m_sheetTaskUID = taskUID;
    callWindow("showDialog", {action, option});
}

void EditionController::closeDialog()
{
    auto *layer = m_window ? m_window->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_")) : nullptr;
    if (layer && layer->isVisible())
        callWindow("hideDialog");
}

void EditionController::displayMoveToPickerAt(double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (mayChange(uid) && showTask(uid))
        openDialog(QStringLiteral("MOVE"), taskCell(uid, ActionModel::ProjectUIDColumn), uid);
}

void EditionController::displayDatePickerAt(const QString &field, double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (field == ReviewField && mayChange(uid) && showTask(uid))
        openDialog(QStringLiteral("NEXTREVIEW"), taskCell(uid, ActionModel::ReviewColumn), uid);
}

void EditionController::displayCommentPickerAt(double x, double y, const QString &uid)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    // A note may be read in a list the user may not change.
    if (showTask(uid))
        openDialog(QStringLiteral("COMMENT"), taskCell(uid, ActionModel::CommentColumn), uid);
}

void EditionController::completeSwipeAction(const QString &uid)
{
    qCDebug(lcEdition) << "completeSwipeAction" << uid;
}

void EditionController::showContextMenu(double x, double y, double nodeX, double nodeY, const QString &uid)
{
    qCDebug(lcEdition) << "showContextMenu" << x << y << nodeX << nodeY << uid;
}

void EditionController::goToAttachmentForItem(const QString &uid)
{
    qCDebug(lcEdition) << "goToAttachmentForItem" << uid;
}
