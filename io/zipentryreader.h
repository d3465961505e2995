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
    // The first entry stored under exactly this name (bytes compared, so
    // letter case and any path count); false, with the reason in the trace,
    // when there is none or it is too large, damaged or of an unknown kind.
    static bool read(QIODevice &archive, const QByteArray &entryName, qint64 maxSize, QByteArray *data);
};
