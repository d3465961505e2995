/*
 * Serves a byte array through the JInputStream interface, with reads and seeks sharing one
 * position.
 */
#pragma once

#include "jstream.h"

#include <QByteArray>

#include <cstring>

// An input stream over bytes in memory that counts how often it is read
// and sought.
class MemoryInputStream : public JInputStream
{
public:
    explicit MemoryInputStream(const QByteArray &bytes) : m_bytes(bytes) {}

    using JInputStream::read;

    bool seek(qint64 pos) override
    {
        ++seeks;
        // A position equal to the size is accepted and puts the stream at its end. A refused seek
        // leaves the position alone but still counts.
        if (pos < 0 || pos > m_bytes.size())
            return false;
        m_pos = pos;
        return true;
    }
    qint64 size() override { return m_bytes.size(); }
    qint64 read(char *data, qint64 maxSize) override
    {
        ++reads;
        const qint64 count = qMin<qint64>(maxSize, m_bytes.size() - m_pos);
        // At the end the result is -1, not 0, and a maxSize of zero gives -1 too.
        if (count <= 0)
            return -1;
        std::memcpy(data, m_bytes.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    bool atEnd() const override { return m_pos >= m_bytes.size(); }
    qint64 pos() const override { return m_pos; }

    int reads = 0;
    int seeks = 0;

private:
    QByteArray m_bytes;
    qint64 m_pos = 0;
};
