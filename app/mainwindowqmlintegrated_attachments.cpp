// The scene's file browser: opening it, and storing what the user picked.
#include "mainwindowqmlintegrated.h"

#include "applogging.h"
#include "filebrowserhandler.h"
#include "sceneinvoke.h"
#include "xaqmlhelper.h"

#include <QQuickItem>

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

void MainWindowQMLIntegrated::_addAttachmentOnMobileToItem(const QString &uid)
{
    openFilePicker(QStringLiteral("ADDFILEPICKER"), uid);
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionOnMobile()
{
    openFilePicker(QStringLiteral("SAVETOFOLDERPICKER"), QString());
}

void MainWindowQMLIntegrated::_addAttachmentWithPathToItem(const QString &filename, const QString &uid)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_addAttachmentWithPathToItem" << filename << uid;
    if (filename.isEmpty())
        return;
    if (FileBrowserHandler::addAttachment(filename, uid)) {
        changePropagatorForTasks(uid);
        return;
    }
    XAQMLHelper helper;
    helper.execDialogForApplication(tr("Add Attachment"), tr("Attachment not added"),
                                    tr("The file could not be read. Please check that it exists and is not empty."),
                                    QString(), QString(), tr("Close"), QString());
}

void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath(const QString &dir)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::_saveAttachmentsForSelectionWithPath" << dir;
    if (dir.isEmpty())
        return;
    const bool saved = FileBrowserHandler::saveAttachments(selectedTaskUIDs(), dir);
    const QString heading = saved ? tr("Attachments saved") : tr("Error saving attachments");
    const QString message =
        saved ? tr("Your attachments have been saved successfully at ") + FileBrowserHandler::localPathFromBrowserUrl(dir)
              : tr("An error occurred while saving attachments. Please check write privileges and available space.");
    XAQMLHelper helper;
    helper.execDialogForApplication(tr("Save attachments"), heading, message, QString(), QString(), tr("Close"),
                                    QString());
}

QStringList MainWindowQMLIntegrated::selectedTaskUIDs() const
{
    // The task view offers no selection to read yet; nothing is selected.
    return QStringList();
}
