#pragma once

#include <QString>

class QWidget;

// File dialogs behind one seam, so tests can script the user's choice.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // Both return the empty text when the user cancels.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                 const QString &filter) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &startPath,
                                 const QString &filter) = 0;
    // A folder, without resolving symbolic links.
    virtual QString existingDirectory(QWidget *parent, const QString &caption, const QString &startPath) = 0;

    static FileChooser *current();
    // Takes no ownership; nullptr restores the platform dialogs.
    static void install(FileChooser *chooser);
};
