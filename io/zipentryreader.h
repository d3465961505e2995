#pragma once

#include <QByteArray>

class QIODevice;

// Reads one entry of a zip archive without trusting the archive: the
// declared size is checked against a cap before anything is read, the data
// is inflated in pieces that stop at the declared size, and the result must
// match the declared size and checksum. (Qt's zip reader allocates whatever
// the headers declare and grows its buffer until a stream ends.)
class ZipEntryReader
{
public:
    enum class Result { Read, NotAnArchive, NoSuchEntry, TooLarge, Damaged, Unreadable };

    // The first entry stored under exactly this name (bytes compared, so
    // letter case and any path count). Unreadable: encrypted, or compressed
    // by a method other than deflate.
    static Result read(QIODevice &archive, const QByteArray &entryName, qint64 maxSize, QByteArray *data);
};
