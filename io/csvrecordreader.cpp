#include "csvrecordreader.h"

#include "xaimportmanager.h"

#include <QIODevice>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>

namespace {
constexpr qint64 ReadPieceBytes = 1 << 20;
// A record ends only where the text after it is known: after its line end a
// second one (up to two characters) still belongs to it.
constexpr int LineEndLookahead = 2;
} // namespace

CSVRecordReader::CSVRecordReader(QIODevice &device, QTextCodec *codec)
    : m_device(device)
    , m_decoder(codec->makeDecoder())
{
}

CSVRecordReader::~CSVRecordReader() = default;

bool CSVRecordReader::hadInvalidText() const
{
    return m_decoder->hasFailure();
}

bool CSVRecordReader::next(QStringList *record)
{
    using Reason = ImportRefusal::Reason;
    for (;;) {
        if (m_position >= m_text.size() && !fill())
            return false;
        int position = m_position;
        bool wellFormed = true;
        Reason reason = Reason::None;
        const QStringList fields = XAImportManager::parseCSVRecord(m_text, position, &wellFormed, &reason);
        // An open quote is only known at the end of the file.
        const bool refused = !wellFormed && (reason != Reason::QuoteNotClosed || m_atEnd);
        if (!refused && !m_atEnd && position + LineEndLookahead > m_text.size()) {
            if (m_text.size() - m_position > MaxRecordLength) {
                m_refusal = ImportRefusal(Reason::RecordTooLong, m_line, MaxRecordLength);
                return false;
            }
            fill();
            continue;
        }
        if (refused) {
            const qint64 limit = reason == Reason::TooManyFields ? XAImportManager::MaxCSVFields
                                                                   : XAImportManager::MaxFieldLength;
            m_refusal = ImportRefusal(reason, m_line, reason == Reason::QuoteNotClosed ? 0 : limit);
            return false;
        }
        m_line += std::count(m_text.constBegin() + m_position, m_text.constBegin() + position, QLatin1Char('\n'));
        m_position = position;
        *record = fields;
        return true;
    }
}

bool CSVRecordReader::fill()
{
    if (m_atEnd)
        return false;
    const QByteArray piece = m_device.read(ReadPieceBytes);
    m_bytesRead += piece.size();
    // What was split already goes; the record being split stays.
    m_text.remove(0, m_position);
    m_position = 0;
    m_text += m_decoder->toUnicode(piece);
    m_atEnd = piece.isEmpty();
    return !m_atEnd || !m_text.isEmpty();
}
