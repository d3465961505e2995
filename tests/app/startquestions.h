#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A database file cut off in its header, which the program's start asks
// about and leaves as it is until the user answers.
inline bool writeDamagedDatabase(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray("SQLite format 3\0", 16) + QByteArray(40, 'x')) > 0;
}
