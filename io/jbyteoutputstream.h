#pragma once

#include "jstream.h"

#include <QBuffer>

// Writes into a caller's byte array, which must outlive the stream.
class JByteOutputStream : public JOutputStream
{
public:
    JByteOutputStream(QByteArray &array, QIODevice::OpenMode mode);

    using JOutputStream::write;

    bool seek(qint64 pos) override;
    qint64 size() override;
    qint64 write(const char *data, qint64 len) override;
    qint64 pos() const override;
    void reset() override;
    void close() override;
    void resize(qint64 size) override;

private:
    QByteArray &m_array;
    QBuffer m_buffer;
};
