// Attachments of tasks as the scenes reach them: the list of a task, removal,
// opening, saving and adding. The file and window work is the main
// controller's; it is asked for by signal.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "dataobject.h"
#include "dialogpresenter.h"
#include "linkgate.h"
#include "taskviewlogging.h"

#include <QUrl>

QList<QObject *> AIActionMapWidget::attachmentModel(const QString &uid)
{
    QList<QObject *> attachments;
    if (!_model || uid.isEmpty())
        return attachments;
    // The objects have no parent: the scene that asked owns them.
    for (DataObject *attachment : _model->getAttachmentNameListForUID(uid))
        attachments << attachment;
    return attachments;
}

void AIActionMapWidget::removeAttachment(const QString &uid)
{
    qCDebug(lcTaskView) << "void AIActionMapWidget::removeAttachment(QString uid)" << uid;
    if (!_model)
        return;
    const QString ownerUID = _model->getTaskUIDForAttachmentUID(uid);
    // An attachment that names no task is gone already; the delete changes nothing.
    if (!ownerUID.isEmpty() && !taskAllowsChanges(ownerUID))
        return;
    _model->removeAttachment(uid);
    emit attachmentsChangedForUID(currentUID());
}

void AIActionMapWidget::openExternalViewerForAttachment(const QString &uid)
{
    emit openViewerForAttachment(uid);
}

void AIActionMapWidget::saveAllAttachments()
{
    emit saveAllAttachmentsRequested();
}

void AIActionMapWidget::addAttachmentToItem(const QString &uid)
{
    closeAllPickers(nullptr);
    if (uid.isEmpty() || !taskAllowsChanges(uid))
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), uid, 0);
    emit addAttachmentToItemRequested(uid);
}

void AIActionMapWidget::addAttachmentToCurrentItem()
{
    const QString uid = currentUID();
    if (selectionCount() == 1 && !uid.isEmpty())
        addAttachmentToItem(uid);
}

void AIActionMapWidget::goToAttachmentForItem(const QString &uid)
{
    closeAllPickers(nullptr);
    if (uid.isEmpty())
        return;
    if (selectionCount() != 1)
        changeSelectionByIndex(QString(), uid, 0);
    emit goToAttachmentForItemRequested(uid);
}

QStringList AIActionMapWidget::addAttachmentActionPickerList() const
{
    return {tr("Photo Library"), tr("Camera")};
}

int AIActionMapWidget::addAttachmentActionPickerSelection(int index, const QString &addToTaskUID)
{
    Q_UNUSED(index)
    Q_UNUSED(addToTaskUID)
    return 0;
}

void AIActionMapWidget::openUrl(const QString &url)
{
    LinkGate::open(QUrl(url, QUrl::TolerantMode));
}
