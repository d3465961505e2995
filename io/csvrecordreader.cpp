#include "csvrecordreader.h"

#include "xaimportmanager.h"

#include <QIODevice>
#include <QLocale>
#include <QTextCodec>
#include <QTextDecoder>

#include <algorithm>

namespace {
constexpr qint64 ReadPieceBytes = 1 << 20;
// A record ends only where the text after it is known: after its line end a
// second one (up to two characters) still belongs to it.
constexpr int LineEndLookahead = 2;
constexpr int Utf8Mib = 106;
constexpr int Windows1252Mib = 2252;
const QByteArray Utf8Mark("\xef\xbb\xbf");

// A byte that is no part of valid UTF-8 is kept as a lone low surrogate
// (U+DC80 to U+DCFF), which valid UTF-8 never yields, so that its record can
// be read again from its bytes.
constexpr ushort EscapeBase = 0xdc00;

bool isEscapedByte(QChar c)
{
    return c.unicode() >= EscapeBase + 0x80 && c.unicode() <= EscapeBase + 0xff;
}

// The length of the UTF-8 sequence led by this byte, and the range its
// second byte must lie in; 0 for a byte that cannot lead one.
int sequenceLength(uchar lead, uchar *low, uchar *high)
{
    *low = 0x80;
    *high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf)
        return 2;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (lead == 0xe0)
            *low = 0xa0; // no overlong forms
        else if (lead == 0xed)
            *high = 0x9f; // no surrogates
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (lead == 0xf0)
            *low = 0x90;
        else if (lead == 0xf4)
            *high = 0x8f; // nothing beyond U+10FFFF
        return 4;
    }
    return 0;
}
} // namespace

CSVRecordReader::CSVRecordReader(QIODevice &device, QTextCodec *codec)
    : m_device(device)
{
    if (codec->mibEnum() != Utf8Mib)
        m_decoder.reset(codec->makeDecoder());
}

CSVRecordReader::~CSVRecordReader() = default;

bool CSVRecordReader::next(QStringList *record)
{
    using Reason = ImportRefusal::Reason;
    for (;;) {
        if (m_position >= m_text.size() && !fill())
            return false;
        int position = m_position;
        bool wellFormed = true;
        Reason reason = Reason::None;
        QStringList fields = XAImportManager::parseCSVRecord(m_text, position, &wellFormed, &reason);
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
        m_recordLine = m_line;
        m_line += std::count(m_text.constBegin() + m_position, m_text.constBegin() + position, QLatin1Char('\n'));
        const bool notUtf8 = std::any_of(m_text.constBegin() + m_position, m_text.constBegin() + position, isEscapedByte);
        m_position = position;
        if (notUtf8)
            readAsWindows1252(&fields);
        *record = fields;
        return true;
    }
}

void CSVRecordReader::readAsWindows1252(QStringList *fields)
{
    QTextCodec *windows1252 = QTextCodec::codecForMib(Windows1252Mib);
    for (QString &field : *fields) {
        QByteArray bytes;
        int run = 0;
        for (int i = 0; i <= field.size(); ++i) {
            if (i < field.size() && !isEscapedByte(field.at(i)))
                continue;
            bytes += field.mid(run, i - run).toUtf8();
            if (i < field.size())
                bytes += char(field.at(i).unicode() - EscapeBase);
            run = i + 1;
        }
        field = windows1252->toUnicode(bytes);
    }
    m_windows1252.add(m_recordLine);
}

void CSVRecordReader::RecordLines::add(qint64 line)
{
    if (firstLines.size() < LinesNamed)
        firstLines << line;
    ++count;
}

QString CSVRecordReader::RecordLines::text() const
{
    QStringList lines;
    for (const qint64 line : firstLines)
        lines << QLocale().toString(line);
    if (count > firstLines.size())
        lines << QStringLiteral("…");
    return lines.join(QStringLiteral(", "));
}

QString CSVRecordReader::decodeUtf8(const QByteArray &piece, bool last)
{
    QByteArray bytes = m_pendingBytes + piece;
    m_pendingBytes.clear();
    if (m_skipMark && (bytes.size() >= Utf8Mark.size() || last)) {
        if (bytes.startsWith(Utf8Mark))
            bytes.remove(0, Utf8Mark.size());
        m_skipMark = false;
    }
    QString text;
    text.reserve(bytes.size());
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i < size;) {
        const uchar lead = data[i];
        if (lead < 0x80) {
            text += QChar(lead);
            ++i;
            continue;
        }
        uchar low = 0;
        uchar high = 0;
        const int length = sequenceLength(lead, &low, &high);
        if (length > 0 && i + length > size && !last) {
            m_pendingBytes = bytes.mid(i);
            break;
        }
        bool valid = length > 0 && i + length <= size && data[i + 1] >= low && data[i + 1] <= high;
        for (int k = 2; valid && k < length; ++k)
            valid = data[i + k] >= 0x80 && data[i + k] <= 0xbf;
        if (!valid) {
            text += QChar(ushort(EscapeBase + lead));
            ++i;
            continue;
        }
        uint code = lead & (0x7f >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (data[i + k] & 0x3f);
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(ushort(code));
        }
        i += length;
    }
    return text;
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
    m_atEnd = piece.isEmpty();
    m_text += m_decoder ? m_decoder->toUnicode(piece) : decodeUtf8(piece, m_atEnd);
    return !m_atEnd || !m_text.isEmpty();
}
