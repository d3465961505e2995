#include "aiactiondockcontextmenuproxy.h"

#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "xahelper.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QPointer>

namespace {
QString uidOfRow(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data(Qt::EditRole).toString()
                           : QString();
}
} // namespace

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(AIActionMapWidget *taskView, QObject *parent)
    : QObject(parent)
    , _taskView(taskView)
{
}

QMenu *AIActionDockContextMenuProxy::createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                               QItemSelectionModel *selectionModel)
{
    auto *menu = new QMenu;
    ActionModel *model = _taskView->model();
    if (!model || (model->loadflag() == ActionModel::LoadBySharedProjectUID
                   && XAHelper::isProjectReadOnly(model, false, model->selectedProjectUID())))
        return menu;
    QStringList selected;
    if (selectionModel) {
        for (const QModelIndex &row : selectionModel->selectedRows())
            selected << uidOfRow(row);
    }
    const QString targetUID = contextMenuTarget.model() == model ? uidOfRow(contextMenuTarget) : QString();
    if (selected.size() == 1) {
        const QString uid = selected.constFirst();
        const QString projectUID = model->getProjectUIDForUID(uid);
        connect(menu->addAction(tr("Add Attachment...")), &QAction::triggered, this,
                &AIActionDockContextMenuProxy::addAttachmentToSelection);
        connect(menu->addAction(tr("Save Attachments...")), &QAction::triggered, this,
                &AIActionDockContextMenuProxy::saveAttachmentsForSelectionRequested);
        menu->addSeparator();
        connect(menu->addAction(tr("Go to Project")), &QAction::triggered, this,
                [this, projectUID] { emit goToProjectRequested(projectUID); });
        connect(menu->addAction(tr("Convert to Project...")), &QAction::triggered, this,
                [this, uid] { emit convertItemToProjectRequested(uid); });
    }
    if (!selected.isEmpty()) {
        menu->addSeparator();
        connect(menu->addAction(tr("Add Action")), &QAction::triggered, this,
                &AIActionDockContextMenuProxy::newItemAsAction);
    }
    if (!targetUID.isEmpty()) {
        QPointer<AIActionMapWidget> taskView = _taskView;
        connect(menu->addAction(tr("Delete")), &QAction::triggered, this, [taskView, targetUID] {
            if (taskView)
                taskView->deleteItem(targetUID);
        });
    }
    return menu;
}
