#pragma once

#include <QString>
#include <QStringList>

// The native ends of the main window's file browser. The browser hands over
// "file://" texts built by plain concatenation, so they are turned into
// local paths without percent-decoding: names with "#" or "%" stay intact.
class FileBrowserHandler
{
public:
    // "file:///C:/a.pdf" gives "C:/a.pdf", "file:///home/a.pdf" gives
    // "/home/a.pdf"; a text without "file://" is returned unchanged.
    static QString localPathFromBrowserUrl(const QString &text);

    // The last path component of an attachment's name, the only part used
    // when it is saved into a folder; empty for ".", ".." and drive names.
    static QString plainFileName(const QString &name);

    // Stores a picked file whole (Base64, type "FILE", the link unchanged),
    // or any other text as a web link, as an attachment of the task.
    static bool addAttachment(const QString &browserText, const QString &taskUID);

    // Writes the attachments of the tasks into the folder, each under a plain
    // file name inside it. True when every task gave a written file.
    static bool saveAttachments(const QStringList &taskUIDs, const QString &folderText);
};
