#pragma once

#include "jstream.h"

#include <cstring>

// Reads its source in chunks of N bytes into a buffer inside the object, so
// an object holding one is large and belongs on the heap.
template <class Source, int N>
class JBufferedInputStream : public JInputStream
{
public:
    JBufferedInputStream() = default;
    JBufferedInputStream(const JBufferedInputStream &) = delete;
    JBufferedInputStream &operator=(const JBufferedInputStream &) = delete;

    // The source is not owned; reading starts at position 0.
    void setSource(Source *source)
    {
        m_source = source;
        m_index = 0;
        m_fill = 0;
        m_position = 0;
    }

    bool atEnd() const override
    {
        return bufferUsedUp() && (!m_source || m_source->atEnd());
    }

    qint64 pos() const override { return m_position; }

    qint64 size() override { return m_source ? m_source->size() : -1; }

    int read() override
    {
        if (atEnd() || (bufferUsedUp() && !refill()))
            return -1;
        ++m_position;
        return static_cast<unsigned char>(m_buffer[m_index++]);
    }

    qint64 read(char *data, qint64 maxSize) override
    {
        qint64 copied = 0;
        while (copied < maxSize) {
            if (bufferUsedUp() && (atEnd() || !refill()))
                break;
            const qint64 count = qMin<qint64>(maxSize - copied, m_fill - m_index);
            std::memcpy(data + copied, m_buffer + m_index, size_t(count));
            m_index += int(count);
            m_position += count;
            copied += count;
        }
        return copied;
    }

    using JInputStream::readLine;

    // Copies one line with its end (LF, CR LF or a lone CR), at most
    // maxSize - 1 bytes; the rest of a longer line stays for the next call.
    // No zero byte is written.
    qint64 readLine(char *data, qint64 maxSize) override
    {
        qint64 copied = 0;
        while (copied < maxSize - 1) {
            const int byte = read();
            if (byte == -1)
                break;
            data[copied++] = char(byte);
            if (byte == '\n')
                break;
            if (byte == '\r') {
                if (copied < maxSize - 1 && peek() == '\n')
                    data[copied++] = char(read());
                break;
            }
        }
        return copied;
    }

    bool seek(qint64 pos) override
    {
        const qint64 base = m_position - m_index;
        if (pos >= base && pos < base + m_fill - 1) {
            m_position = pos;
            m_index = int(pos - base);
            return true;
        }
        m_position = pos;
        m_index = 0;
        m_fill = 0;
        return m_source && m_source->seek(pos);
    }

    // Counts n also past the end, where nothing is read.
    qint64 skip(qint64 n) override
    {
        for (qint64 i = 0; i < n; ++i)
            read();
        return n;
    }

private:
    bool bufferUsedUp() const { return m_index >= m_fill; }

    // False when the source gave no byte.
    bool refill()
    {
        m_index = 0;
        m_fill = 0;
        if (!m_source)
            return false;
        const qint64 count = m_source->read(m_buffer, N);
        m_fill = count > 0 ? int(count) : 0;
        return m_fill > 0;
    }

    // The next byte without handing it out, or -1.
    int peek()
    {
        if (bufferUsedUp() && (atEnd() || !refill()))
            return -1;
        return static_cast<unsigned char>(m_buffer[m_index]);
    }

    Source *m_source = nullptr;
    char m_buffer[N + 1];
    int m_index = 0;
    int m_fill = 0;
    qint64 m_position = 0;
};
