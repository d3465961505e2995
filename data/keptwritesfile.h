#pragma once

#include "writekeeper.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The writes a program ends with while its database refuses them (see
// WriteKeeper), on disk: a file per database in a folder of the program's
// data, which the next start on that database stores before anything else.
// The file names its database (never with a password) and is the user's
// alone to read, as it holds the user's data.
class KeptWritesFile
{
public:
    // The folder this program keeps them in.
    static QString defaultFolder();

    // The file of the database that db points to.
    KeptWritesFile(const QString &folder, const QSqlDatabase &db);

    QString path() const { return m_path; }
    // Replaces what the file held; false, with error(), when it could not.
    bool save(const QList<WriteKeeper::KeptWrite> &writes);
    // What the file holds, oldest first; empty when there is none. A file
    // that cannot be read is put aside under another name, never
    // overwritten, and error() says why.
    QList<WriteKeeper::KeptWrite> read();
    void remove();
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_database;
    QString m_error;
};
