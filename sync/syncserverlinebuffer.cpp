/*
 * Collects a peer's bytes and cuts them into lines by moving an offset, so that the buffer is
 * shortened once, when no complete line is left, and not for each line.
 */
#include "syncserverlinebuffer.h"

void SyncServerLineBuffer::append(const QByteArray &bytes)
{
    _data += bytes;
}

bool SyncServerLineBuffer::takeLine(QString *line)
{
    // With "ab\ncd" the first call takes "ab" and sets _offset to 3; the next finds no break,
    // keeps "cd" and sets _scanned to 2, where the following search resumes.
    const int end = _data.indexOf('\n', qMax(_offset, _scanned));
    if (end < 0) {
        // Taken lines go at once, the rest is not searched again.
        _data.remove(0, _offset);
        _offset = 0;
        _scanned = _data.size();
        return false;
    }
    int length = end - _offset;
    if (length > 0 && _data.at(end - 1) == '\r')
        --length;
    *line = QString::fromUtf8(_data.constData() + _offset, length);
    _offset = end + 1;
    return true;
}

bool SyncServerLineBuffer::takeRestIf(const QByteArray &text, QString *line)
{
    if (size() != text.size() || QByteArray::fromRawData(_data.constData() + _offset, size()) != text)
        return false;
    *line = QString::fromUtf8(text);
    clear();
    return true;
}

void SyncServerLineBuffer::clear()
{
    _data.clear();
    _offset = 0;
    _scanned = 0;
}
