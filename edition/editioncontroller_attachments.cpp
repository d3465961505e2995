// A task's attachments in the attachment preview window, and the quick look
// at the selected task: its note, or its attachments when it has no note
// (the preview window goes again with the same key).
#include "editioncontroller.h"

#include "actionmodel.h"
#include "aiattachmentspreview.h"
#include "dialogpresenter.h"


AIAttachmentsPreview &EditionController::attachmentsPreview()
{
    if (m_attachments)
        return *m_attachments;
    m_attachments = std::make_unique<AIAttachmentsPreview>(m_globals);
    AIAttachmentsPreview *preview = m_attachments.get();
    connect(preview, &AIAttachmentsPreview::openViewerForAttachment, this, &EditionController::openViewerForAttachment);
    connect(preview, &AIAttachmentsPreview::saveAllAttachmentsRequested, this,
            [this, preview] { emit saveAttachmentsOfTasks({preview->currentTaskUID()}); });
    // One removed in the window: the row's count follows.
    connect(preview, &AIAttachmentsPreview::attachmentsChangedForUID, this,
            [this](const QString &uid) { m_taskList.refreshTask(uid); });
    return *m_attachments;
}

void EditionController::goToAttachmentForItem(const QString &uid)
{
    ActionModel *model = m_taskList.model();
    if (!model || uid.isEmpty())
        return;
    if (model->getAttachmentCountsForUIDs({uid}).value(uid) == 0) {
        DialogPresenter::current()->showMessage(
            tr("No Attachments"), tr("The task \"%1\" has no attachments.").arg(taskCell(uid, ActionModel::NameColumn)),
            tr("Close"));
        return;
    }
    AIAttachmentsPreview &preview = attachmentsPreview();
    preview.setModel(model);
    preview.setCurrentTaskUID(uid);
    preview.show();
}

void EditionController::keysToggleQuickLook()
{
    const int record = m_taskList.currentRecord();
    if (record < 0 || !m_taskList.records().at(record).isTask())
        return;
    const QString uid = m_taskList.records().at(record).uid;
    if (m_taskList.records().at(record).hasNote)
        displayCommentPickerAt(0, 0, uid);
    else
        goToAttachmentForItem(uid);
}
