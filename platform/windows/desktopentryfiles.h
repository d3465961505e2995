#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files that make the program known to a freedesktop desktop: its
// desktop entry (what starts it, for which types and link schemes) and the
// shared-mime-info package of its document type. The same text is installed
// with the program and written for the user at start-up.
namespace DesktopEntryFiles {

// The entry's file name without ".desktop"; docks name the program by it.
QString entryName();
// Where the entry and the MIME package go, below a data folder ("share").
QString entryFile();
QString mimePackageFile();
// "Quorvane.Document" gives "application/x-quorvane-document".
QString mimeTypeForDocument(const QString &documentId);
QString mimeTypeForScheme(const QString &scheme);

// The program as the first word of an Exec line: quoted when it holds a
// blank or another character the line gives a meaning, with the characters
// the line and its string value give a meaning escaped.
QString execProgram(const QString &program);
// The program of an entry's Exec line, unquoted; empty when it has none.
QString programOfEntry(const QByteArray &entry);
// The MIME types an entry lists, in its order.
QStringList mimeTypesOfEntry(const QByteArray &entry);

// An entry that starts the program with the file or link as its argument.
QByteArray desktopEntry(const QString &program, const QStringList &mimeTypes);
// One MIME type for the files of that extension (".qvd"): an SQLite file of ours.
QByteArray mimePackage(const QString &mimeType, const QString &comment, const QString &extension);

} // namespace DesktopEntryFiles
