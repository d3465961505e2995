/*
 * Turns the texts of the file browser into local paths, which then serve as stored links or as the
 * folder to save into. Saving first collects the attachments of the tasks and then has the model
 * write them one by one.
 */
#include "filebrowserhandler.h"

#include "actionmodel.h"
#include "applogging.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QString FileScheme = QStringLiteral("file://");
} // namespace

QString FileBrowserHandler::localPathFromBrowserUrl(const QString &text)
{
    if (!text.startsWith(FileScheme, Qt::CaseInsensitive))
        return text;
    const QString rest = text.mid(FileScheme.size());
    static const QRegularExpression drivePath(QStringLiteral("^/[A-Za-z]:/"));
    return drivePath.match(rest).hasMatch() ? rest.mid(1) : rest;
}

QString FileBrowserHandler::attachmentLinkFromBrowserText(const QString &text)
{
    if (!text.startsWith(FileScheme, Qt::CaseInsensitive))
        return text;
    return QUrl::fromLocalFile(localPathFromBrowserUrl(text)).toString(QUrl::FullyEncoded);
}

QString FileBrowserHandler::plainFileName(const QString &name)
{
    return ActionModel::plainAttachmentFileName(name);
}

QStringList FileBrowserHandler::attachmentUIDsOfTasks(ActionModel *model, const QStringList &taskUIDs)
{
    QStringList attachments;
    if (!model)
        return attachments;
    for (const QString &taskUID : taskUIDs)
        attachments << model->getAttachmentListForUID(taskUID, false);
    // Keeps the first of equal entries, so the task order holds.
    attachments.removeDuplicates();
    return attachments;
}

bool FileBrowserHandler::saveAttachments(ActionModel *model, const QStringList &taskUIDs, const QString &folderText)
{
    const QString folder = localPathFromBrowserUrl(folderText);
    if (!model || folder.isEmpty())
        return false;
    bool everyWritten = true;
    for (const QString &attachmentUID : attachmentUIDsOfTasks(model, taskUIDs)) {
        // An empty result counts as not written. The loop goes on, so one failure does not hold
        // back the other attachments.
        if (model->saveAttachmentToFolderForUID(attachmentUID, folder, false).isEmpty()) {
            qCDebug(lcApp) << "attachment not written:" << attachmentUID;
            everyWritten = false;
        }
    }
    return everyWritten;
}
