#pragma once

#include "importrefusal.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QTextCodec;
class QTextDecoder;

// The records of a CSV file, read from the device in pieces, so that only
// the record being split and one piece are held, whatever the file's size.
// Records are split by XAImportManager::parseCSVRecord, with the same
// results as on the whole text.
class CSVRecordReader
{
public:
    // The text is decoded by codec; a byte-order mark of the codec's own is
    // skipped.
    CSVRecordReader(QIODevice &device, QTextCodec *codec);
    ~CSVRecordReader();

    // False at the end of the file, or when the record is refused (refusal()
    // tells why).
    bool next(QStringList *record);
    const ImportRefusal &refusal() const { return m_refusal; }
    // True once text was met that is not valid in the encoding read.
    bool hadInvalidText() const;
    // Bytes read from the device so far.
    qint64 bytesRead() const { return m_bytesRead; }

    // Characters a record may span, so that an open quote or an endless line
    // cannot make the reader hold the file.
    static constexpr int MaxRecordLength = 4 << 20;

private:
    // Reads the next piece; false at the end of the file.
    bool fill();

    QIODevice &m_device;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_text;
    int m_position = 0;
    qint64 m_line = 1;
    qint64 m_bytesRead = 0;
    bool m_atEnd = false;
    ImportRefusal m_refusal;
};
