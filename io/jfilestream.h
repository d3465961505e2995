#pragma once

#include "jstream.h"

#include <QFile>

// A stream over one file. Without an open file it behaves as a closed QFile:
// reads give -1 and atEnd is true.
class JFileStream : public JStream
{
public:
    JFileStream() = default;
    explicit JFileStream(const QString &path);
    // Opens the file's absolute path as a handle of its own.
    explicit JFileStream(const QFile &file);
    ~JFileStream() override;

    // Read-write: a missing file is created empty. False for an empty path
    // or a directory.
    bool open(const QString &path);
    // Read only: a missing file stays missing, a read-only file opens.
    bool openReadOnly(const QString &path);

    using JStream::read;
    using JStream::write;

    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 read(char *data, qint64 maxSize) override;
    QByteArray readLine() override;
    qint64 readLine(char *data, qint64 maxSize) override;
    bool atEnd() const override;
    qint64 write(const char *data, qint64 len) override;
    qint64 pos() const override;
    void reset() override;
    void close() override;
    void flush() override;
    void resize(qint64 size) override;

private:
    bool openWithMode(const QString &path, QIODevice::OpenMode mode);

    QFile m_file;
};
