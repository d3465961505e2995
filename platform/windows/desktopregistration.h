#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <QStringList>

// Makes the program known to the user's freedesktop desktop, the way the
// Windows shell learns it from the registry: its desktop entry lists the
// document type and the link schemes it opens, a shared-mime-info package
// binds the document extension to that type, and the desktop's own tools
// refresh their caches in the background. An entry installed with this very
// program is used as it is; nothing is written twice. Every write compares
// first, so a second start changes nothing. A failure is traced and
// reported as false, never shown. The tools start in later turns, one a
// turn, each once for the writes before it.
class DesktopRegistration
{
public:
    // The user's data folder (XDG_DATA_HOME), the installed ones
    // (XDG_DATA_DIRS) and the icon the entry shows where none is installed.
    DesktopRegistration(const QString &program, const QString &dataHome, const QStringList &dataDirs,
                        const QIcon &icon);
    // This program, in the folders the desktop names.
    static DesktopRegistration forThisProgram();
    // The program file the desktop starts; the running one's when empty. A
    // program run inside another (the journeys run it in the test) names
    // the real program.
    static void setProgramFile(const QString &path);

    // An extension the desktop binds to another type already keeps that
    // binding; the entry lists the type all the same.
    bool registerDocumentType(const QString &mimeType, const QString &comment, const QString &extension);
    bool registerUrlScheme(const QString &scheme);

    // The desktop's tools refresh their caches while the program goes on:
    // how many are still to start or at work.
    static int pendingRefreshes();

    // The type the desktop's globs give files of that extension; empty when none does.
    QString boundMimeType(const QString &extension) const;

private:
    bool listInEntry(const QString &mimeType);
    // An installed entry that starts this program and lists the type.
    bool installedEntryLists(const QString &mimeType) const;
    bool isInstalled(const QString &relativePath) const;
    QString userFile(const QString &relativePath) const;
    // False when the file could not be written; *changed tells whether it had to be.
    bool writeIfChanged(const QString &path, const QByteArray &contents, bool *changed) const;
    bool removeUserEntry() const;
    // Starts the tool on the folder in a later turn of the event loop.
    static void refresh(const QString &tool, const QString &folder);
    static void startNextRefresh();
    static void startRefresh(const QString &tool, const QString &folder);

    QString m_program;
    QString m_dataHome;
    QStringList m_dataDirs;
    QIcon m_icon;
};
