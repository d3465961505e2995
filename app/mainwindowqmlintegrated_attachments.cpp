// Attachment commands: adding a file to a task, saving the attachments of the
// selected tasks into a folder and opening one attachment, each through the
// native dialogs or through the scene's file browser.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "applogging.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "filebrowserhandler.h"
#include "filechooser.h"
#include "namedcalls.h"
#include "taskmoves.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QStandardPaths>
#include <QUrl>

namespace {
// Links opened by the desktop directly; anything else is a stored file.
bool isWebLink(const QString &link)
{
    for (const char *scheme : {"http:", "https:", "message:", "ical:"}) {
        if (link.startsWith(QLatin1String(scheme)))
            return true;
    }
    return false;
}

QString firstLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::standardLocations(location).value(0);
}
} // namespace

ActionModel *MainWindowQMLIntegrated::attachmentModel()
{
    if (_dock)
        return _dock->actionModel();
    if (!_standaloneAttachmentModel)
        _standaloneAttachmentModel =
            new ActionModel(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false),
                            QString(), 0, QString(), QDateTime(), QDateTime(), 7, 0, 1, QString(), QString(), 0, 0, 0,
                            0, 0, 0, 0, false, this);
    return _standaloneAttachmentModel;
}

void MainWindowQMLIntegrated::openFilePicker(const QString &mode, const QString &uid)
{
    invokeSceneFunction(_rootObject, "loadFilePicker");
    QObject *picker = _rootObject ? _rootObject->findChild<QQuickItem *>(QStringLiteral("applicationFilePicker_"))
                                  : nullptr;
    if (!picker)
        return;
    picker->setProperty("operationMode", mode);
    if (!uid.isEmpty())
        picker->setProperty("itemUID", uid);
    invokeSceneFunction(picker, "show");
}

void MainWindowQMLIntegrated::addAttachmentToItem(const QString &uid)
{
    if (!uid.isEmpty())
        _addAttachmentOnDesktopToItem(uid);
}

void MainWindowQMLIntegrated::addAttachmentToSelection()
{
    const QString uid = _dock ? _dock->currentUID() : QString();
    if (uid.isEmpty())
        return;
    addAttachmentToItem(uid);
    // The dialog ran its own event loop: the current row is read again.
    const QModelIndex current = mapWidget()->currentIndex();
    mapWidget()->reloadNode(current);
    mapWidget()->selectIndex(current);
}

void MainWindowQMLIntegrated::_addAttachmentOnDesktopToItem(const QString &uid)
{
    const QString path = FileChooser::current()->openFileName(
        nullptr, tr("Add Attachment"), firstLocation(QStandardPaths::DocumentsLocation), tr("Files (*.*)"));
    if (!path.isEmpty())
        storeAttachment(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), uid);
}

void MainWindowQMLIntegrated::_addAttachmentOnMobileToItem(const QString &uid)
{
    openFilePicker(QStringLiteral("ADDFILEPICKER"), uid);
}

void MainWindowQMLIntegrated::_addAttachmentWithPathToItem(const QString &filename, const QString &uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_addAttachmentWithPathToItem" << filename << uid;
    if (!filename.isEmpty())
        storeAttachment(FileBrowserHandler::attachmentLinkFromBrowserText(filename), uid);
}

bool MainWindowQMLIntegrated::storeAttachment(const QString &link, const QString &uid)
{
    ActionModel *model = attachmentModel();
    // A task of a read-only share or above the access level is refused quietly,
    // as every other change to it.
    if (!TaskMoves::taskAllowsChanges(model, uid))
        return false;
    if (!model->addAttachmentToUID(link, uid, false)) {
        DialogPresenter::current()->execDialog(
            tr("Add Attachment"), tr("Attachment not added"),
            tr("The file could not be read. Please check that it exists and is not empty."), QString(), QString(),
            tr("Close"), QString());
        return false;
    }
    reloadTaskNode(uid);
    changePropagatorForTasks(uid);
    return true;
}

void MainWindowQMLIntegrated::reloadTaskNode(const QString &uid)
{
    if (!_dock || !_dock->actionModel())
        return;
    const QModelIndex index = _dock->actionModel()->indexForUID(uid, QString());
    if (index.isValid())
        mapWidget()->reloadNode(index);
}

void MainWindowQMLIntegrated::saveAttachmentsForSelection()
{
    if (!FileBrowserHandler::attachmentUIDsOfTasks(attachmentModel(), selectedTaskUIDs()).isEmpty())
        _saveAttachmentsForSelectionOnDesktop();
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnDesktop()
{
    saveAttachmentsOfTasks(selectedTaskUIDs());
}

void MainWindowQMLIntegrated::saveAttachmentsOfTasks(const QStringList &uids)
{
    const QString folder = FileChooser::current()->existingDirectory(
        nullptr, tr("Save Attachments to"), firstLocation(QStandardPaths::DownloadLocation));
    if (folder.isEmpty())
        return;
    const bool saved = saveAttachmentsTo(uids, folder);
    // A failed write is told, not hidden behind the opened folder.
    if (!saved)
        reportAttachmentSave(false, folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnMobile()
{
    openFilePicker(QStringLiteral("SAVETOFOLDERPICKER"), QString());
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath(const QString &dir)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath" << dir;
    if (dir.isEmpty())
        return;
    const QString folder = FileBrowserHandler::localPathFromBrowserUrl(dir);
    reportAttachmentSave(saveAttachmentsTo(selectedTaskUIDs(), folder), folder);
}

bool MainWindowQMLIntegrated::saveAttachmentsTo(const QStringList &uids, const QString &folder)
{
    return FileBrowserHandler::saveAttachments(attachmentModel(), uids, folder);
}

void MainWindowQMLIntegrated::reportAttachmentSave(bool saved, const QString &folder)
{
    DialogPresenter::current()->execDialog(
        tr("Save attachments"), saved ? tr("Attachments saved") : tr("Error saving attachments"),
        saved ? tr("Your attachments have been saved successfully at ") + folder
              : tr("An error occurred while saving attachments. Please check write privileges and available space."),
        QString(), QString(), tr("Close"), QString());
}

void MainWindowQMLIntegrated::openViewerForAttachment(const QString &uid)
{
    ActionModel *model = attachmentModel();
    const QString link = model->getAttachmentLinkForUID(uid);
    if (isWebLink(link)) {
        qCDebug(lcApp) << "URL Handler: " << link;
        QDesktopServices::openUrl(QUrl(link));
        return;
    }
    const QString path = model->saveAttachmentToTempForUID(uid);
    qCDebug(lcApp) << "BLOB Handler: " << path;
    if (path.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    _temporaryFiles << path;
}

void MainWindowQMLIntegrated::attachmentsChangedForUID(const QString &uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::attachmentsChangedForUID(QString uid)" << uid;
    if (!_dock)
        return;
    mapWidget()->reloadNode(mapWidget()->currentIndex());
    mapWidget()->loadInspectorValues();
}

QStringList MainWindowQMLIntegrated::selectedTaskUIDs() const
{
    return _dock ? _dock->selectedUIDs() : QStringList();
}

QStringList MainWindowQMLIntegrated::temporaryAttachmentFiles() const
{
    return _temporaryFiles;
}
