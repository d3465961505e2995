#pragma once

#include <QByteArray>
#include <QtGlobal>

// Byte streams without QObject: results report failures (-1, false), nothing
// throws or logs.
class JInputStream
{
public:
    JInputStream() = default;
    JInputStream(const JInputStream &) = default;
    JInputStream &operator=(const JInputStream &) = default;
    virtual ~JInputStream();

    virtual bool seek(qint64 pos) = 0;
    virtual qint64 skip(qint64 n);
    virtual qint64 size() = 0;
    virtual qint64 read(char *data, qint64 maxSize) = 0;
    // The next byte as 0..255, or -1 when none can be had.
    virtual int read();
    virtual QByteArray readLine();
    virtual qint64 readLine(char *data, qint64 maxSize);
    virtual bool atEnd() const;
    virtual qint64 pos() const;
    virtual void reset();
    virtual void close();
};

class JOutputStream
{
public:
    JOutputStream() = default;
    JOutputStream(const JOutputStream &) = default;
    JOutputStream &operator=(const JOutputStream &) = default;
    virtual ~JOutputStream();

    virtual bool seek(qint64 pos) = 0;
    virtual qint64 size() = 0;
    virtual qint64 write(const char *data, qint64 len) = 0;
    // Writes the text without its terminating zero byte.
    virtual qint64 write(const char *text);
    virtual int write(char value);
    virtual qint64 pos() const;
    virtual void reset();
    virtual void close();
    virtual void flush();
    virtual void resize(qint64 size);
};

// Both sides at once; a concrete stream implements the shared operations once.
class JStream : public JInputStream, public JOutputStream
{
public:
    using JInputStream::read;
    using JOutputStream::write;

    bool seek(qint64 pos) override = 0;
    qint64 size() override = 0;
    qint64 pos() const override = 0;
    void reset() override = 0;
    void close() override = 0;
};
