/*
 * Reads a mail's header from a stream and hands the rest to the body parser. parseFile opens and
 * owns a stream, then joins parse, which clears old results, resets the stream and gathers folded
 * lines into one field at a time. parseHeaderField sends each finished field to the code for its
 * name, which fills the mail's fields or the part state: kind, boundary, charset and transfer
 * encoding. That part state decides where the header ends and how parseBody goes on, so it must be
 * reset before a parse.
 */
#include "emailmessage.h"

#include "emailparsing.h"
#include "jfilestream.h"
#include "jstringtokenizer.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <limits>

using namespace EmailParsing;

namespace {
// Header lines are read into buffers of this capacity.
const long HeaderCapacity = 32767;

// The leading integer of a text, as atoi reads it (0 without digits).
int leadingInteger(const QByteArray &text)
{
    int i = 0;
    while (i < text.size() && JBufferString::isWhiteSpace(text.at(i)))
        ++i;
    const bool negative = i < text.size() && text.at(i) == '-';
    if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+'))
        ++i;
    qint64 value = 0;
    // The cap applies at each digit, so a long run of digits cannot overflow: "99999999999" gives
    // 2147483647, and "1 (High)" stops at the blank and gives 1.
    for (; i < text.size() && JBufferString::isDigit(text.at(i)); ++i)
        value = qMin<qint64>(value * 10 + (text.at(i) - '0'), std::numeric_limits<int>::max());
    return int(negative ? -value : value);
}

// Seconds east of UTC for "+hhmm"/"-hhmm" and the universal names; false for
// anything else, which leaves the time local.
bool zoneOffset(const QByteArray &zone, int &seconds)
{
    if (zone == "GMT" || zone == "UT" || zone == "UTC" || zone == "Z") {
        seconds = 0;
        return true;
    }
    if (zone.size() != 5 || (zone.at(0) != '+' && zone.at(0) != '-'))
        return false;
    for (int i = 1; i < 5; ++i) {
        if (!JBufferString::isDigit(zone.at(i)))
            return false;
    }
    // "-0530" gives 5 * 60 + 30 = 330 minutes, so seconds becomes -19800.
    const int minutes = zone.mid(1, 2).toInt() * 60 + zone.mid(3, 2).toInt();
    seconds = (zone.at(0) == '-' ? -minutes : minutes) * 60;
    return true;
}
} // namespace

EmailMessage::EmailMessage()
{
    reset();
}

EmailMessage::~EmailMessage()
{
    releaseSource();
}

void EmailMessage::reset()
{
    releaseSource();
    clearParseState();
}

// Also drops the reader's pointer, which would otherwise outlive a stream owned here. A stream
// passed in by a caller is not closed.
void EmailMessage::releaseSource()
{
    if (m_ownedSource)
        m_ownedSource->close();
    m_ownedSource.reset();
    m_reader.setSource(nullptr);
}

void EmailMessage::clearParseState()
{
    resetPartState();
    clear();
    m_body.clear();
    m_attachments.clear();
    m_headerEnd = 0;
    m_pendingAttachment = EmailAttachment();
    m_attachmentPending = false;
}

// These defaults serve a mail that names no type: it is read as us-ascii text. Body parsing calls
// this again before it reads a part's Content-Type, so nothing from the previous type mixes into
// the new one.
void EmailMessage::resetPartState()
{
    m_boundary.clear();
    m_transferEncoding.clear();
    m_partContentType.clear();
    m_charset = "us-ascii";
    m_partKind = PartKind::Text;
}

bool EmailMessage::parseFile(const QString &path)
{
    reset();
    auto file = std::make_unique<JFileStream>();
    // A failed open reads as an empty stream, so parse reports false.
    file->openReadOnly(path);
    // Ownership moves before parse runs, so parse recognises the stream as its own and does not
    // close it.
    m_ownedSource = std::move(file);
    return parse(m_ownedSource.get());
}

bool EmailMessage::parse(JInputStream *stream)
{
    if (stream != m_ownedSource.get())
        releaseSource();
    clearParseState();
    if (!stream)
        return false;
    stream->reset();
    m_reader.setSource(stream);

    StackText<HeaderCapacity> field;
    StackText<HeaderCapacity> line;
    readLineInto(field.text, int(HeaderCapacity - 1));
    field.text.trim();
    // An empty or one-line stream is no mail. A header without a body still passes, with an empty
    // body, unless its type is multipart.
    if (m_reader.atEnd())
        return false;

    bool endedAtBoundary = false;
    while (!m_reader.atEnd()) {
        // Taken before the read, so it names the start of the line.
        const qint64 position = m_reader.pos();
        readLineInto(line.text, int(HeaderCapacity - 1));
        // Must be tested before trim removes the leading blanks.
        const bool continuation = line.text.startsWith(' ') || line.text.startsWith('\t');
        line.text.trim();
        // A blank line ends the header, or the first boundary line once a
        // multipart type named one.
        if (line.text.isEqual(m_boundary.constData(), m_boundary.size())) {
            m_headerEnd = position;
            parseHeaderField(field.text);
            endedAtBoundary = true;
            break;
        }
        if (continuation) {
            field.text.add(line.text);
        } else {
            parseHeaderField(field.text);
            field.text.assign(line.text);
        }
    }
    // The stream ran out with the last field still held back.
    if (!endedAtBoundary)
        parseHeaderField(field.text);
    return parseBody();
}

// The bytes go straight into the line's buffer, so its size must be set afterwards. The limit
// handed on is maxBytes + 1, so the buffer needs room for that many: 32767 for header lines, in a
// StackText of 32768 bytes.
void EmailMessage::readLineInto(JBufferString &line, int maxBytes)
{
    line.clear();
    line.setSize(long(m_reader.readLine(line.buffer(), qint64(maxBytes) + 1)));
}

void EmailMessage::parseHeaderField(const JBufferString &field)
{
    JBufferString name;
    QByteArray value;
    if (!splitField(field, name, value))
        return;
    if (name.compareNoCase("Content-Type")) {
        parseContentType(value);
    } else if (name.compareNoCase("From")) {
        parseFrom(value);
    } else if (name.compareNoCase("To")) {
        parseAddressList(m_to, value);
    } else if (name.compareNoCase("Message-Id")) {
        if (value.size() >= 2 && value.startsWith('<') && value.endsWith('>'))
            value = value.mid(1, value.size() - 2);
        m_messageId = QString::fromUtf8(value);
    } else if (name.compareNoCase("Subject")) {
        m_subject = decodeEncodedWords(value);
    } else if (name.compareNoCase("Content-Transfer-Encoding")) {
        m_transferEncoding = value;
    } else if (name.compareNoCase("Cc")) {
        parseAddressList(m_cc, value);
    } else if (name.compareNoCase("Bcc")) {
        parseAddressList(m_bcc, value);
    } else if (name.compareNoCase("X-Priority")) {
        m_priority = leadingInteger(value);
    } else if (name.compareNoCase("Date")) {
        parseDate(value);
    }
}

// The kind comes from the first token, before the parameters, because a boundary counts only for a
// multipart type. A type without a slash is read as text. The parameter boundary="x1" gives
// m_boundary "--x1", the form of the line in the body.
void EmailMessage::parseContentType(const QByteArray &value)
{
    JStringTokenizer tokens(value, ";");
    StackText<65536> token;
    if (!tokens.nextToken(token.text))
        return;
    m_partContentType = bytesOf(token.text);
    const int slash = m_partContentType.indexOf('/');
    const QByteArray lowerType = m_partContentType.toLower();
    if (slash < 0)
        m_partKind = PartKind::Text;
    else if (lowerType.left(slash) == "multipart")
        m_partKind = PartKind::Multipart;
    else if (lowerType == "text/plain" || lowerType == "text/html" || lowerType == "message/rfc822")
        m_partKind = PartKind::Text;
    else
        m_partKind = PartKind::Other;

    QByteArray parameter;
    QByteArray parameterValue;
    while (tokens.nextToken(token.text)) {
        if (!splitParameter(token.text, parameter, parameterValue))
            continue;
        parameter = parameter.toLower();
        if (parameter == "boundary" && m_partKind == PartKind::Multipart)
            m_boundary = "--" + parameterValue;
        else if (parameter == "charset")
            m_charset = parameterValue;
    }
}

// A value without a complete <...> pair is kept whole and undecoded. Otherwise the quotes around
// the name go first, then its encoded words are decoded.
void EmailMessage::parseFrom(const QByteArray &value)
{
    const int open = value.indexOf('<');
    const int close = open >= 0 ? value.indexOf('>', open + 1) : -1;
    if (close < 0) {
        m_from = QString::fromUtf8(value);
        return;
    }
    const QByteArray address = value.mid(open + 1, close - open - 1);
    const QString name = decodeEncodedWords(unquoted(value.left(open).trimmed()));
    m_from = name + QStringLiteral(" <") + QString::fromUtf8(address) + QLatin1Char('>');
}

// Appends, so a repeated To field extends the list. An entry with <...> is rebuilt from name and
// address, one with just an @ is kept as written, other text is decoded, and blank entries are
// dropped.
void EmailMessage::parseAddressList(QStringList &list, const QByteArray &value)
{
    JStringTokenizer tokens(value, ",");
    StackText<65536> token;
    while (tokens.nextToken(token.text)) {
        const QByteArray entry = bytesOf(token.text);
        const int open = entry.indexOf('<');
        const int close = open >= 0 ? entry.indexOf('>', open + 1) : -1;
        if (close >= 0) {
            const QString address = QString::fromUtf8(entry.mid(open + 1, close - open - 1));
            if (open == 0) {
                list << address;
            } else {
                const QString name = decodeEncodedWords(unquoted(entry.left(open).trimmed()));
                list << name + QStringLiteral(" <") + address + QLatin1Char('>');
            }
        } else if (entry.contains('@')) {
            list << QString::fromUtf8(entry);
        } else if (!entry.trimmed().isEmpty()) {
            list << decodeEncodedWords(entry.trimmed());
        }
    }
}

// "Tue, 15 Dec 2026 13:01:49 +0100": English month names whatever the
// locale, and the zone applied, so the result is the true UTC instant.
void EmailMessage::parseDate(const QByteArray &value)
{
    QByteArray text = value.mid(value.indexOf(',') + 1);
    QByteArray zone;
    const int lastColon = text.lastIndexOf(':');
    // Searching from the last colon skips the blanks inside the date: the one found follows the
    // seconds and separates the zone.
    const int blank = text.indexOf(' ', qMax(0, lastColon));
    if (blank >= 0) {
        zone = text.mid(blank + 1).trimmed();
        // Cuts a trailing remark, as in "+0100 (CET)".
        const int zoneEnd = zone.indexOf(' ');
        if (zoneEnd >= 0)
            zone.truncate(zoneEnd);
        text.truncate(blank);
    }
    const QString dateText = QString::fromLatin1(text.trimmed());
    QDateTime dateTime = QLocale::c().toDateTime(dateText, QStringLiteral("d MMM yyyy hh:mm:ss"));
    if (!dateTime.isValid()) {
        // The largest value marks a date that could not be read, such as one whose time lacks
        // seconds.
        m_date = std::numeric_limits<quint32>::max();
        return;
    }
    int offset = 0;
    if (zoneOffset(zone, offset)) {
        // Keeps the clock reading and only relabels it as UTC; the offset is then taken off, so
        // 13:01:49 +0100 becomes 12:01:49 UTC.
        dateTime.setTimeSpec(Qt::UTC);
        dateTime = dateTime.addSecs(-offset);
    }
    m_date = quint32(dateTime.toSecsSinceEpoch());
}
