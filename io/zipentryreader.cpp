/*
 * Looks up one named entry in a zip file and returns its uncompressed bytes. The path runs
 * backwards through the format: the end record gives the start of the directory, the directory
 * record gives sizes, checksum and method, and the local header gives the place where the data
 * begins. Each stage moves the device's position, so the data is read straight after the last
 * seek. Failures leave through a result code with a debug line, and the caller's buffer is written
 * only on success.
 */
#include "zipentryreader.h"

#include "iologging.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace {
// Record layouts of the zip format (PKWARE APPNOTE, sections 4.3.7-4.3.16).
constexpr quint32 EndOfDirectorySignature = 0x06054b50;
constexpr quint32 DirectoryEntrySignature = 0x02014b50;
constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr qint64 EndOfDirectorySize = 22;
constexpr qint64 DirectoryEntrySize = 46;
constexpr qint64 LocalHeaderSize = 30;
// The comment's length is a 16-bit field, so this is the furthest the end record can lie from the
// end of the file, beyond its own 22 bytes.
constexpr qint64 MaxArchiveCommentSize = 0xffff;
constexpr quint16 EncryptedFlag = 0x0001;
constexpr quint16 StoredMethod = 0;
constexpr quint16 DeflatedMethod = 8;
constexpr qint64 InflateInputChunk = 64 * 1024;

using EntryResult = ZipEntryReader::Result;

// Lets a check log its reason and leave in one statement; the result passes through unchanged.
EntryResult refused(EntryResult result, const char *reason)
{
    qCDebug(lcIo) << "Zip entry not read:" << reason;
    return result;
}

// No bounds check here: the caller must already hold offset + 2 bytes, as the fixed-size records
// read by readAt do.
quint16 u16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Exactly length bytes from offset, all inside the device.
bool readAt(QIODevice &device, qint64 offset, qint64 length, QByteArray *bytes)
{
    // Subtracting from the size avoids an overflowing sum. With 100 bytes, offset 90 and length
    // 20, 20 exceeds the 10 left; an offset past the end makes the difference negative and is
    // refused as well.
    if (offset < 0 || length < 0 || length > device.size() - offset || !device.seek(offset))
        return false;
    *bytes = device.read(length);
    return bytes->size() == length;
}

// Filled from the directory record alone. The 32-bit fields are widened to 64 bits so that later
// offset sums cannot wrap.
struct Entry
{
    quint16 method = 0;
    quint32 crc = 0;
    qint64 compressedSize = 0;
    qint64 size = 0;
    qint64 localHeaderOffset = 0;
};

// The end record: the entry count and where the directory starts.
bool findDirectory(QIODevice &device, int *entryCount, qint64 *directoryOffset)
{
    // At most 22 + 65535 = 65557 bytes are held; a shorter file is read whole.
    const qint64 tailSize = qMin(device.size(), EndOfDirectorySize + MaxArchiveCommentSize);
    QByteArray tail;
    if (!readAt(device, device.size() - tailSize, tailSize, &tail))
        return false;
    // Searches from the end, so the last signature wins. With a 100-byte comment the record is met
    // 100 steps below the start. A file under 22 bytes starts below zero and counts as no archive.
    for (int at = int(tailSize - EndOfDirectorySize); at >= 0; --at) {
        if (u32(tail, at) != EndOfDirectorySignature)
            continue;
        // Archives spread over several disks are not maps.
        if (u16(tail, at + 4) != 0 || u16(tail, at + 6) != 0 || u16(tail, at + 8) != u16(tail, at + 10))
            return false;
        *entryCount = u16(tail, at + 10);
        *directoryOffset = u32(tail, at + 16);
        return true;
    }
    return false;
}

// Walks the directory one record at a time, so that its declared sizes
// never decide how much is held.
EntryResult findEntry(QIODevice &device, const QByteArray &name, Entry *entry)
{
    int entryCount = 0;
    qint64 offset = 0;
    if (!findDirectory(device, &entryCount, &offset))
        return refused(EntryResult::NotAnArchive, "no zip archive");
    for (int i = 0; i < entryCount; ++i) {
        QByteArray record;
        // The signature is tested on every record, so a wrong offset or count is noticed before
        // its fields are used.
        if (!readAt(device, offset, DirectoryEntrySize, &record) || u32(record, 0) != DirectoryEntrySignature)
            return refused(EntryResult::Damaged, "directory damaged");
        const quint16 nameLength = u16(record, 28);
        QByteArray storedName;
        if (!readAt(device, offset + DirectoryEntrySize, nameLength, &storedName))
            return refused(EntryResult::Damaged, "directory damaged");
        qCDebug(lcIo) << "ZIP ARCHIVE CONTAINS " << storedName;
        if (storedName == name) {
            // Only the wanted entry's flag matters; encrypted neighbours do not stop the search.
            if (u16(record, 8) & EncryptedFlag)
                return refused(EntryResult::Unreadable, "encrypted");
            entry->method = u16(record, 10);
            entry->crc = u32(record, 16);
            entry->compressedSize = u32(record, 20);
            entry->size = u32(record, 24);
            entry->localHeaderOffset = u32(record, 42);
            return EntryResult::Read;
        }
        // The name, extra field and comment follow the fixed part: lengths 8, 4 and 0 move the
        // offset by 46 + 12 = 58.
        offset += DirectoryEntrySize + nameLength + u16(record, 30) + u16(record, 32);
    }
    return refused(EntryResult::NoSuchEntry, "no such entry");
}

// Inflates the raw deflate stream into exactly entry.size bytes; a stream
// that ends early, runs on past that size or is broken is damage.
bool inflated(QIODevice &device, const Entry &entry, QByteArray *data)
{
    z_stream stream{};
    // Negative window bits select raw deflate, because zip data carries no zlib header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    // One byte more than declared shows a stream that does not stop there.
    QByteArray output(int(entry.size) + 1, Qt::Uninitialized);
    stream.next_out = reinterpret_cast<Bytef *>(output.data());
    stream.avail_out = uInt(output.size());
    qint64 remaining = entry.compressedSize;
    QByteArray input;
    int status = Z_OK;
    while (status == Z_OK) {
        // Refills only once zlib has used the whole piece, since next_in points into input. The
        // qMin keeps bytes after this entry's data out of the stream.
        if (stream.avail_in == 0 && remaining > 0) {
            input = device.read(qMin(remaining, InflateInputChunk));
            if (input.isEmpty())
                break;
            remaining -= input.size();
            stream.next_in = reinterpret_cast<Bytef *>(input.data());
            stream.avail_in = uInt(input.size());
        }
        status = inflate(&stream, Z_NO_FLUSH);
        // A full buffer means too much output: 10 declared bytes give room for 11, and an 11th
        // fills it. The second test ends a stream whose input ran out before its end mark.
        if (stream.avail_out == 0 || (status == Z_OK && stream.avail_in == 0 && remaining == 0))
            break;
    }
    const qint64 produced = qint64(stream.total_out);
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != entry.size)
        return false;
    output.truncate(int(produced));
    *data = output;
    return true;
}
} // namespace

ZipEntryReader::Result ZipEntryReader::read(QIODevice &archive, const QByteArray &entryName, qint64 maxSize,
                                            QByteArray *data)
{
    // The end record is found by size and seek, which a sequential device cannot offer.
    if (!archive.isReadable() || archive.isSequential())
        return refused(EntryResult::NotAnArchive, "not a readable file");
    Entry entry;
    const EntryResult found = findEntry(archive, entryName, &entry);
    if (found != EntryResult::Read)
        return found;
    if (entry.size > maxSize) {
        qCDebug(lcIo) << "Zip entry declares" << entry.size << "bytes, more than" << maxSize;
        return EntryResult::TooLarge;
    }
    if (entry.method != StoredMethod && entry.method != DeflatedMethod)
        return refused(EntryResult::Unreadable, "unknown compression");

    QByteArray header;
    if (!readAt(archive, entry.localHeaderOffset, LocalHeaderSize, &header) || u32(header, 0) != LocalHeaderSignature)
        return refused(EntryResult::Damaged, "local header damaged");
    // The local header has its own name and extra lengths, which may differ from the directory's,
    // so they are read again. A header at 0 with lengths 8 and 0 puts the data at 38.
    const qint64 dataOffset = entry.localHeaderOffset + LocalHeaderSize + u16(header, 26) + u16(header, 28);
    if (entry.compressedSize > archive.size() - dataOffset || !archive.seek(dataOffset))
        return refused(EntryResult::Damaged, "data beyond the end of the file");

    QByteArray bytes;
    if (entry.method == StoredMethod) {
        if (entry.compressedSize != entry.size)
            return refused(EntryResult::Damaged, "stored data of another size");
        bytes = archive.read(entry.size);
        if (bytes.size() != entry.size)
            return refused(EntryResult::Damaged, "stored data cut short");
    } else if (!inflated(archive, entry, &bytes)) {
        return refused(EntryResult::Damaged, "stream broken, short or longer than declared");
    }
    // The checksum covers the uncompressed bytes, so one test serves both methods.
    if (crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())) != entry.crc)
        return refused(EntryResult::Damaged, "checksum differs");
    *data = bytes;
    return EntryResult::Read;
}
