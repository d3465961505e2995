#pragma once

#include <QString>
#include <QStringList>

class ActionModel;

// The native ends of the main window's file browser. The browser hands over
// "file://" texts built by plain concatenation, so they are turned into
// local paths without percent-decoding: names with "#" or "%" stay intact.
// Storing and writing attachments is the task model's work.
class FileBrowserHandler
{
public:
    // "file:///C:/a.pdf" gives "C:/a.pdf", "file:///home/a.pdf" gives
    // "/home/a.pdf"; a text without "file://" is returned unchanged.
    static QString localPathFromBrowserUrl(const QString &text);

    // The link stored for a text of the browser: a file URL made from the
    // local path, any other text unchanged.
    static QString attachmentLinkFromBrowserText(const QString &text);

    // The last path component of an attachment's name, the only part used
    // when it is saved into a folder.
    static QString plainFileName(const QString &name);

    // Every attachment of the tasks, links included, in task order and each
    // once.
    static QStringList attachmentUIDsOfTasks(ActionModel *model, const QStringList &taskUIDs);

    // Writes the attachments of the tasks into the folder, each under a plain
    // file name inside it. True when every attachment was written; no
    // attachment at all is no failure.
    static bool saveAttachments(ActionModel *model, const QStringList &taskUIDs, const QString &folderText);
};
