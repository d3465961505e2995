/*
 * Passes the stream calls on to one QFile. Both ways of opening meet in openWithMode(), which
 * swaps the file, and the destructor flushes and closes whatever is still open.
 */
#include "jfilestream.h"

#include <QFileInfo>

#include <limits>

JFileStream::JFileStream(const QString &path)
{
    open(path);
}

JFileStream::JFileStream(const QFile &file)
{
    open(QFileInfo(file).absoluteFilePath());
}

JFileStream::~JFileStream()
{
    m_file.flush();
    m_file.close();
}

bool JFileStream::open(const QString &path)
{
    return openWithMode(path, QIODevice::ReadWrite);
}

bool JFileStream::openReadOnly(const QString &path)
{
    return openWithMode(path, QIODevice::ReadOnly);
}

bool JFileStream::openWithMode(const QString &path, QIODevice::OpenMode mode)
{
    // This check comes before the close, so an empty path or a directory leaves the previously
    // opened file in use.
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    // QFile does not allow its name to be changed while it is open.
    if (m_file.isOpen())
        m_file.close();
    m_file.setFileName(path);
    return m_file.open(mode);
}

bool JFileStream::seek(qint64 pos)
{
    return m_file.seek(pos);
}

qint64 JFileStream::size()
{
    return m_file.size();
}

qint64 JFileStream::read(char *data, qint64 maxSize)
{
    const qint64 count = m_file.read(data, qMin<qint64>(maxSize, std::numeric_limits<int>::max()));
    // QFile gives 0 at the end of a file; callers get -1 instead, and also when they ask for 0
    // bytes.
    return count == 0 ? -1 : count;
}

QByteArray JFileStream::readLine()
{
    return m_file.readLine();
}

qint64 JFileStream::readLine(char *data, qint64 maxSize)
{
    return m_file.readLine(data, maxSize);
}

bool JFileStream::atEnd() const
{
    return m_file.atEnd();
}

qint64 JFileStream::write(const char *data, qint64 len)
{
    return m_file.write(data, len);
}

qint64 JFileStream::pos() const
{
    return m_file.pos();
}

void JFileStream::reset()
{
    m_file.reset();
}

void JFileStream::close()
{
    m_file.close();
}

void JFileStream::flush()
{
    m_file.flush();
}

void JFileStream::resize(qint64 size)
{
    m_file.resize(size);
}
