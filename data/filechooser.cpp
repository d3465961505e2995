/*
 * Hands out the installed file chooser, or one built on Qt's static QFileDialog functions while
 * none is installed.
 */
#include "filechooser.h"

#include <QFileDialog>

namespace {
class PlatformFileChooser : public FileChooser
{
public:
    QString saveFileName(QWidget *parent, const QString &caption, const QString &startPath,
                         const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
    }
    QString openFileName(QWidget *parent, const QString &caption, const QString &startPath,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, startPath, filter);
    }
    QString existingDirectory(QWidget *parent, const QString &caption, const QString &startPath) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, startPath,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    }
};

// Returns a reference so that install() assigns the very pointer current() reads; it is null until
// something is installed.
FileChooser *&installedChooser()
{
    static FileChooser *chooser = nullptr;
    return chooser;
}
} // namespace

FileChooser *FileChooser::current()
{
    static PlatformFileChooser platformChooser;
    return installedChooser() ? installedChooser() : &platformChooser;
}

// The pointer is kept without ownership, so a chooser must stay alive until it is replaced or
// nullptr is installed; otherwise current() would return a dangling pointer.
void FileChooser::install(FileChooser *chooser)
{
    installedChooser() = chooser;
}
