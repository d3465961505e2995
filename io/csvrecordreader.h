#pragma once

#include "importrefusal.h"

#include <QByteArray>
#include <QList>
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
//
// Without a byte-order mark of UTF-16 or UTF-32 the text is read as UTF-8,
// record by record: a record that is not valid UTF-8 is read as
// Windows-1252, the Latin-1 of Windows, and counted, while the records
// around it stay UTF-8.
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
    // Bytes read from the device so far.
    qint64 bytesRead() const { return m_bytesRead; }
    // The line the last record began in, counted from 1.
    qint64 recordLine() const { return m_recordLine; }

    // Records of some kind: how many, and the lines where the first of them
    // begin.
    struct RecordLines
    {
        qint64 count = 0;
        QList<qint64> firstLines;

        void add(qint64 line);
        // The lines for the user: "3, 17, …".
        QString text() const;
    };
    // The records read as Windows-1252 so far.
    const RecordLines &windows1252Records() const { return m_windows1252; }
    static constexpr int LinesNamed = 5;

    // Characters a record may span, so that an open quote or an endless line
    // cannot make the reader hold the file.
    static constexpr int MaxRecordLength = 4 << 20;

private:
    // Reads the next piece; false at the end of the file.
    bool fill();
    QString decodeUtf8(const QByteArray &piece, bool last);
    // A record with bytes that are not UTF-8 read again as Windows-1252.
    void readAsWindows1252(QStringList *fields);

    QIODevice &m_device;
    // For UTF-16 and UTF-32; null for UTF-8.
    std::unique_ptr<QTextDecoder> m_decoder;
    // The start of a UTF-8 sequence that the next piece completes.
    QByteArray m_pendingBytes;
    bool m_skipMark = true;
    QString m_text;
    int m_position = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 1;
    qint64 m_bytesRead = 0;
    bool m_atEnd = false;
    ImportRefusal m_refusal;
    RecordLines m_windows1252;
};
