/*
 * Adapts a QBuffer over the caller's byte array to the output stream interface, so writes land in
 * that array at the buffer's position.
 */
#include "jbyteoutputstream.h"

#include <limits>

JByteOutputStream::JByteOutputStream(QByteArray &array, QIODevice::OpenMode mode)
    : m_array(array)
    , m_buffer(&array)
{
    m_buffer.open(mode);
}

bool JByteOutputStream::seek(qint64 pos)
{
    return m_buffer.seek(pos);
}

qint64 JByteOutputStream::size()
{
    return m_buffer.size();
}

qint64 JByteOutputStream::write(const char *data, qint64 len)
{
    return m_buffer.write(data, len);
}

qint64 JByteOutputStream::pos() const
{
    return m_buffer.pos();
}

void JByteOutputStream::reset()
{
    m_buffer.reset();
}

void JByteOutputStream::close()
{
    m_buffer.close();
}

void JByteOutputStream::resize(qint64 size)
{
    // QByteArray is given an int here, so the size is clamped first; a negative one empties the
    // array.
    m_array.resize(int(qBound<qint64>(0, size, std::numeric_limits<int>::max())));
}
