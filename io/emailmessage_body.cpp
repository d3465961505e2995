/*
 * Turns what follows the mail header into body text and a list of attachments. parseBody copies
 * the header's part state into a BodyState, because the fields of later parts overwrite the
 * members, and picks a path by kind. parseMultipart walks the lines as a small state machine,
 * either in a part header or in content, with nested multiparts kept as a stack of boundaries.
 * Attachment contents are not stored, only names and stream positions. finishBody decodes the
 * collected bytes once, at the end.
 */
#include "emailmessage.h"

#include "emailparsing.h"
#include "jstringtokenizer.h"

#include <QTextCodec>

#include <cstring>

using namespace EmailParsing;

namespace {
// Body lines are read into buffers of this capacity.
const long LineCapacity = 65536;
// readLineInto asks for one byte more, 65536, which fits the 65537 bytes of a
// StackText<LineCapacity>.
const int MaxLineBytes = 65535;

// The whole line must match, so "--x1--" is not taken for "--x1".
bool equals(const JBufferString &line, const QByteArray &text)
{
    return line.isEqual(text.constData(), text.size());
}

// The bytes of a line up to its first zero byte.
void appendUpToZero(QByteArray &out, const char *data, long size)
{
    const void *zero = std::memchr(data, '\0', size_t(size));
    out.append(data, int(zero ? static_cast<const char *>(zero) - data : size));
}
} // namespace

// What one body parse keeps beside the message's own state.
struct EmailMessage::BodyState
{
    QByteArray bytes;
    QByteArray charset;
    QByteArray transferEncoding;
    QByteArray boundary;
    QByteArray closingBoundary;
    // The line that ends the current part header: empty for an ordinary part, whose header ends at
    // a blank line, or a boundary that must be reached before the next part header can start.
    QByteArray expectedOpener;
    // Boundaries of the enclosing multiparts, innermost last.
    QVector<QByteArray> outerBoundaries;
    bool inHeader = true;
    bool isAttachment = false;
    bool plainTaken = false;
    bool htmlTaken = false;
    int attachmentCounter = 0;
    // Where the current part begins; an attachment named in its header gets this position.
    qint64 partStart = 0;

    void enterBoundary(const QByteArray &value)
    {
        boundary = value;
        closingBoundary = value + "--";
    }

    // Back to the enclosing multipart; false when there is none.
    bool leaveBoundary()
    {
        if (outerBoundaries.isEmpty())
            return false;
        enterBoundary(outerBoundaries.takeLast());
        // Text after an inner closing line belongs to no part, so the outer boundary has to come
        // before a new part header starts.
        expectedOpener = boundary;
        isAttachment = false;
        return true;
    }
};

bool EmailMessage::parseBody()
{
    m_bodyContentType = m_partContentType;
    BodyState state;
    state.charset = m_charset;
    state.transferEncoding = m_transferEncoding;
    state.enterBoundary(m_boundary);
    state.partStart = m_headerEnd;
    switch (m_partKind) {
    case PartKind::Text:
        return parseSinglePart(state);
    case PartKind::Multipart:
        return parseMultipart(state);
    // Neither text nor multipart: the parse succeeds with an empty body.
    case PartKind::Other:
        break;
    }
    return true;
}

bool EmailMessage::parseSinglePart(BodyState &state)
{
    StackText<LineCapacity> line;
    QString uuName;
    while (!m_reader.atEnd()) {
        const qint64 position = m_reader.pos();
        readLineInto(line.text, MaxLineBytes);
        if (line.text.startsWith("begin ") && parseUuBeginLine(line.text, uuName)) {
            m_attachments.append({plainFileName(uuName), position});
            skipUuencodedData();
            continue;
        }
        appendUpToZero(state.bytes, line.text.data(), line.text.size());
        // A line that still has its line feed is kept as it is; one without gets CR LF, unless the
        // text already ends in a blank line.
        if (!line.text.endsWith('\n') && !state.bytes.endsWith("\r\n\r\n"))
            state.bytes += "\r\n";
    }
    return finishBody(state, true);
}

// A header field is held back in field until the next line shows that it is complete. The result
// is false when the stream ends with the first line read here or with the line after a boundary.
bool EmailMessage::parseMultipart(BodyState &state)
{
    StackText<LineCapacity> field;
    StackText<LineCapacity> line;
    readLineInto(field.text, MaxLineBytes);
    field.text.trim();
    if (m_reader.atEnd())
        return false;
    if (equals(field.text, state.closingBoundary))
        return true;

    while (!m_reader.atEnd()) {
        const qint64 position = m_reader.pos();
        readLineInto(line.text, MaxLineBytes);
        // Copied before trim moves the start of the line, so appendContentLine can work out the
        // leading blanks.
        const JBufferString rawLine = line.text;
        const bool continuation = line.text.startsWith(' ') || line.text.startsWith('\t');
        line.text.trim();

        if (state.inHeader) {
            if (continuation) {
                field.text.add(line.text);
            } else {
                // The held field must be processed before the line is compared. If it is a
                // multipart Content-Type it sets expectedOpener, and the blank line after it then
                // no longer ends the header.
                processPartHeaderField(state, field.text);
                field.text.assign(line.text);
            }
            if (equals(line.text, state.expectedOpener)) {
                endPartHeader(state, true);
                if (state.expectedOpener == state.boundary) {
                    // The boundary of a multipart part opens its first nested part.
                    state.partStart = position;
                    field.text.clear();
                    state.expectedOpener.clear();
                } else {
                    // A blank line ended an ordinary part's header, so content follows.
                    state.inHeader = false;
                }
            } else if (equals(line.text, state.closingBoundary)) {
                endPartHeader(state, false);
                state.partStart = position;
                if (!state.leaveBoundary())
                    return finishBody(state, true);
            } else if (equals(line.text, state.boundary)) {
                // A part with a header and no content.
                endPartHeader(state, true);
                state.partStart = position;
            }
            continue;
        }

        if (equals(line.text, state.closingBoundary)) {
            state.partStart = position;
            if (!state.leaveBoundary())
                return finishBody(state, true);
            // With the outer boundary now expected, the lines up to it are read as header lines
            // and not as content.
            state.inHeader = true;
        } else if (equals(line.text, state.boundary)) {
            state.partStart = position;
            state.isAttachment = false;
            state.inHeader = true;
            // The next line starts the part header as it stands.
            readLineInto(field.text, MaxLineBytes);
            // The text gathered so far is still decoded, though the parse reports failure.
            if (m_reader.atEnd())
                return finishBody(state, false);
        } else if (m_partKind == PartKind::Text && !state.isAttachment) {
            appendContentLine(state, rawLine, line.text, position);
        }
    }
    return finishBody(state, true);
}

// A part header ended (or a part closed without content): a text part that
// would become the body is not saved as an attachment.
void EmailMessage::endPartHeader(BodyState &state, bool textIsNotAttachment)
{
    // Empty bytes mean that no body text is there yet. processPartHeaderField clears them when it
    // picks a part, so an HTML part that replaces plain text counts here too.
    if (state.bytes.isEmpty() && m_partKind == PartKind::Text) {
        if (textIsNotAttachment)
            state.isAttachment = false;
        m_attachmentPending = false;
    }
    commitAttachment();
}

void EmailMessage::appendContentLine(BodyState &state, const JBufferString &rawLine, const JBufferString &trimmedLine, qint64 position)
{
    QString uuName;
    if (trimmedLine.startsWith("begin ") && parseUuBeginLine(trimmedLine, uuName)) {
        m_attachments.append({plainFileName(uuName), position});
        skipUuencodedData();
        return;
    }
    // Leading blanks stay; trailing blanks and the line end go.
    if (trimmedLine.size() > 0) {
        // Both lines must lie in the same buffer for this subtraction. "  hi  " gives leading 2
        // and a trimmed size of 2, so the 4 bytes "  hi" are added.
        const long leading = long(trimmedLine.data() - rawLine.data());
        appendUpToZero(state.bytes, rawLine.data(), leading + trimmedLine.size());
    }
    // Keeps at most one blank line in a row: once the text ends in two CR LF pairs, a further
    // empty line adds nothing.
    if (!state.bytes.endsWith("\r\n\r\n"))
        state.bytes += "\r\n";
}

void EmailMessage::processPartHeaderField(BodyState &state, const JBufferString &field)
{
    JBufferString name;
    QByteArray value;
    if (!splitField(field, name, value))
        return;
    if (name.compareNoCase("Content-Type")) {
        resetPartState();
        parseContentType(value);
        if (m_partKind == PartKind::Multipart) {
            // The enclosing boundary is stacked for leaveBoundary to restore.
            state.outerBoundaries.append(state.boundary);
            state.enterBoundary(m_boundary);
            state.expectedOpener = state.boundary;
        } else if (value.startsWith("text/plain") || value.startsWith("message/rfc822")) {
            // Plain text is taken only when no text part was taken before; otherwise the part
            // becomes Other and its lines are skipped.
            if (state.plainTaken || state.htmlTaken) {
                m_partKind = PartKind::Other;
            } else {
                m_bodyContentType = m_partContentType;
                state.charset = m_charset;
                state.plainTaken = true;
                state.bytes.clear();
            }
        } else if (value.startsWith("text/html")) {
            // HTML replaces plain text already gathered. Plain then HTML, or HTML then plain, both
            // leave the HTML, and a second HTML part is skipped.
            if (state.htmlTaken) {
                m_partKind = PartKind::Other;
            } else {
                m_bodyContentType = m_partContentType;
                state.charset = m_charset;
                state.htmlTaken = true;
                state.bytes.clear();
            }
        }
    } else if (name.compareNoCase("Content-Disposition")) {
        parseContentDisposition(value, state.isAttachment, state.bytes.isEmpty(), state.partStart, state.attachmentCounter);
    } else if (name.compareNoCase("Content-Transfer-Encoding")) {
        // Once there are body bytes, a later part's encoding must not replace the one finishBody
        // decodes them with.
        if (state.bytes.isEmpty())
            state.transferEncoding = unquoted(value);
    }
}

bool EmailMessage::finishBody(BodyState &state, bool result)
{
    decodeTransferEncoding(state.bytes, state.transferEncoding, false);
    m_body = textFromBytes(state.bytes, state.charset);
    return result;
}

// Each call drops the earlier pending entry, and only "attachment" and "inline" make a new one.
// The entry stays pending until endPartHeader decides whether the part is the body instead. The
// counter runs through the whole message, so unnamed parts get different numbers.
void EmailMessage::parseContentDisposition(const QByteArray &value, bool &isAttachment, bool bodyEmpty, qint64 position, int &counter)
{
    isAttachment = false;
    m_pendingAttachment = EmailAttachment();
    m_attachmentPending = false;

    JStringTokenizer tokens(value, ";");
    StackText<LineCapacity> token;
    if (!tokens.nextToken(token.text))
        return;
    token.text.trim();
    isAttachment = token.text.compareNoCase("attachment") || token.text.compareNoCase("inline");

    QByteArray parameter;
    QByteArray parameterValue;
    while (isAttachment && tokens.nextToken(token.text)) {
        if (splitParameter(token.text, parameter, parameterValue) && parameter.toLower() == "filename")
            setPendingAttachment(decodeEncodedWords(parameterValue), position);
    }
    if (!isAttachment || m_attachmentPending)
        return;
    if (m_partKind == PartKind::Text && bodyEmpty) {
        // An unnamed text part before any body text is the body.
        isAttachment = false;
        return;
    }
    ++counter;
    // The first unnamed part of type image/png becomes "1.png".
    setPendingAttachment(QString::number(counter) + QLatin1Char('.')
                             + QString::fromUtf8(extensionForContentType(m_partContentType)),
                         position);
}

// Text and image types give their subtype, so "text/html" gives "html", except that plain text
// gives "txt". Types not matched here, such as "application/pdf", also give "txt".
QByteArray EmailMessage::extensionForContentType(const QByteArray &type)
{
    const QByteArray mediaType = type.left(type.indexOf(';') >= 0 ? type.indexOf(';') : type.size());
    const QByteArray subtype = mediaType.mid(mediaType.indexOf('/') + 1);
    if (mediaType.startsWith("text/"))
        return mediaType == "text/plain" ? QByteArray("txt") : subtype;
    if (mediaType.toLower() == "message/rfc822")
        return "msg";
    if (mediaType.startsWith("image/"))
        return subtype;
    return "txt";
}

void EmailMessage::setPendingAttachment(const QString &name, qint64 position)
{
    m_pendingAttachment = {plainFileName(name), position};
    m_attachmentPending = true;
}

void EmailMessage::commitAttachment()
{
    if (!m_attachmentPending)
        return;
    m_attachments.append(m_pendingAttachment);
    m_attachmentPending = false;
}

// "begin <mode> <name>" with a mode of decimal digits and a one-word name.
bool EmailMessage::parseUuBeginLine(const JBufferString &line, QString &name)
{
    QTextCodec *codec = QTextCodec::codecForLocale();
    const QByteArray bytes = bytesOf(line);
    const QString text = codec ? codec->toUnicode(bytes) : QString::fromUtf8(bytes);
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() != 3 || pieces.at(1).isEmpty())
        return false;
    // "begin 644 photo.jpg" passes, while prose such as "begin with care" fails at the mode and
    // stays body text.
    for (const QChar c : pieces.at(1)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // parseSinglePart passes the line untrimmed, so its line end still hangs on the name.
    name = pieces.at(2).trimmed();
    return true;
}

// Leaves the reader after the "end" line, or at the end of the stream. Uuencoded data has no
// lower-case letters, so a data line cannot be taken for "end".
void EmailMessage::skipUuencodedData()
{
    StackText<4096> line;
    while (!m_reader.atEnd()) {
        readLineInto(line.text, 4095);
        if (line.text.startsWith("end"))
            return;
    }
}
