// Install-time tool: writes the program's desktop entry and the MIME package
// of its document type below a "share" folder, for the program installed at
// the given path. The user's own registration at start-up writes the same
// text (DesktopRegistration) and finds these files instead.
// Usage: desktopfiles <installed program> <share folder>

#include "desktopentryfiles.h"
#include "xawinsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool write(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size()
        && file.commit())
        return true;
    QTextStream(stderr) << "desktopfiles: cannot write " << path << ": " << file.errorString() << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: desktopfiles <installed program> <share folder>\n";
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString share = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    const QString documentType = DesktopEntryFiles::mimeTypeForDocument(XAWinSupport::documentId());
    const QByteArray entry = DesktopEntryFiles::desktopEntry(
        program, {documentType, DesktopEntryFiles::mimeTypeForScheme(XAWinSupport::urlScheme())});
    const QByteArray package = DesktopEntryFiles::mimePackage(documentType, XAWinSupport::documentTypeName(),
                                                              XAWinSupport::documentExtension());
    const bool written = write(share + DesktopEntryFiles::entryFile(), entry)
        && write(share + DesktopEntryFiles::mimePackageFile(), package);
    return written ? 0 : 1;
}
