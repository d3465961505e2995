/*
 * Supplies default behaviour for the byte stream interfaces. Single-byte calls go through the
 * virtual block calls and reset() through seek(), while the other defaults do nothing or report
 * that there is nothing.
 */
#include "jstream.h"

JInputStream::~JInputStream() = default;

qint64 JInputStream::skip(qint64 n)
{
    qint64 skipped = 0;
    // Stops at the first byte that cannot be read, so the result may be less than n.
    while (skipped < n && read() != -1)
        ++skipped;
    return skipped;
}

int JInputStream::read()
{
    // Being unsigned, a byte of 255 is returned as 255 and cannot be mistaken for -1.
    unsigned char byte = 0;
    if (read(reinterpret_cast<char *>(&byte), 1) != 1)
        return -1;
    return byte;
}

QByteArray JInputStream::readLine()
{
    return QByteArray();
}

qint64 JInputStream::readLine(char *, qint64)
{
    return 0;
}

bool JInputStream::atEnd() const
{
    return true;
}

qint64 JInputStream::pos() const
{
    return -1;
}

void JInputStream::reset()
{
    seek(0);
}

void JInputStream::close()
{
}

JOutputStream::~JOutputStream() = default;

qint64 JOutputStream::write(const char *text)
{
    return write(text, text ? qstrlen(text) : 0);
}

int JOutputStream::write(char value)
{
    return int(write(&value, 1));
}

qint64 JOutputStream::pos() const
{
    return -1;
}

void JOutputStream::reset()
{
    seek(0);
}

void JOutputStream::close()
{
}

void JOutputStream::flush()
{
}

void JOutputStream::resize(qint64)
{
}
