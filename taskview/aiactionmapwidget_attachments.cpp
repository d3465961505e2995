// Attachments of tasks as the scenes reach them: the list of a task, removal,
// opening, saving and adding. The file and window work is the main
// controller's; it is asked for by signal.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "dataobject.h"
#include "dialogpresenter.h"
#include "taskviewlogging.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
// Schemes opened without asking: web pages, mails and calendar entries.
bool opensWithoutAsking(const QUrl &url)
{
    static const QStringList schemes = {QStringLiteral("http"),    QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("message"), QStringLiteral("ical")};
    return schemes.contains(url.scheme().toLower());
}
} // namespace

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
    if (selectionCount() != 1 && _model)
        changeSelectionByIndex(QString(), _model->indexForUID(uid, QString()), 0);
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
    if (selectionCount() != 1 && _model)
        changeSelectionByIndex(QString(), _model->indexForUID(uid, QString()), 0);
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
    const QUrl parsed(url, QUrl::TolerantMode);
    // Links in notes and attachments come from other members too: a local
    // file or an unknown scheme may start a program, so the user decides.
    if (!opensWithoutAsking(parsed)
        && DialogPresenter::current()->execDialog(tr("Open Link"), tr("Open this link?"), url, QString(), QString(),
                                                  tr("Cancel"), tr("Open"))
               != DialogPresenter::Confirm)
        return;
    QDesktopServices::openUrl(parsed);
}
