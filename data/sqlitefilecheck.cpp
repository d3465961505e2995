#include "sqlitefilecheck.h"

#include <QFile>
#include <QtEndian>

namespace {
// The file format's header: its magic text, the page size at 16 (1 stands
// for 65536), the change counter at 24, the page count at 28, which holds
// only while the number at 92 equals the change counter.
constexpr int HeaderSize = 100;
const char Magic[] = "SQLite format 3";
constexpr int PageSizeOffset = 16;
constexpr int ChangeCounterOffset = 24;
constexpr int PageCountOffset = 28;
constexpr int ValidForOffset = 92;

quint32 bigEndian32(const QByteArray &header, int offset)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(header.constData() + offset));
}
} // namespace

SqliteFileCheck::Verdict SqliteFileCheck::of(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Verdict::Missing;
    if (file.size() == 0)
        return Verdict::Empty;
    if (!file.open(QIODevice::ReadOnly))
        return Verdict::Whole; // unreadable here: SQLite's own open tells why
    const QByteArray header = file.read(HeaderSize);
    if (!header.startsWith(QByteArray(Magic, sizeof(Magic))))
        return Verdict::NotSQLite;
    if (header.size() < HeaderSize)
        return Verdict::Truncated;
    const quint32 pageSizeField = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(header.constData() + PageSizeOffset));
    const qint64 pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
    const bool countHolds = bigEndian32(header, ValidForOffset) == bigEndian32(header, ChangeCounterOffset);
    const qint64 pages = bigEndian32(header, PageCountOffset);
    if (countHolds && pages > 0 && file.size() < pages * pageSize)
        return Verdict::Truncated;
    return Verdict::Whole;
}
