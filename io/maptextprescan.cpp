/*
 * Makes a map's bytes ready for the XML reader in one forward scan. UTF-16 and UTF-32 are turned
 * into UTF-8 first, because the scanner compares single bytes. run() then picks a branch by the
 * bytes at m_pos, and the branches move m_pos and m_line on together, so a refusal can name its
 * line. Other broken XML is passed over here and left to the reader. Joined surrogate pairs go
 * through replace() into a second buffer, which output() completes after a run that ended in
 * Ready.
 */
#include "maptextprescan.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {
using Reason = ImportRefusal::Reason;
using PrescanResult = MapTextPrescan::Result;

constexpr int ProgressStepBytes = 1 << 20;
constexpr int Utf8Mib = 106;
constexpr uint HighSurrogateFirst = 0xD800;
constexpr uint LowSurrogateFirst = 0xDC00;
constexpr uint LowSurrogateLast = 0xDFFF;
// Digits of the longest reference to a character ("1114111").
constexpr int MaxReferenceDigits = 7;

// UTF-16 or UTF-32, by byte-order mark or by the way the first "<?" is written.
QTextCodec *wideCodec(const QByteArray &bytes)
{
    // A UTF-8 mark also yields a codec; it counts as not wide, so those bytes are scanned as they
    // are.
    if (QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr))
        return codec->mibEnum() == Utf8Mib ? nullptr : codec;
    // The length is given because the pattern holds zero bytes, at which a plain C string would
    // end.
    if (bytes.startsWith(QByteArray("<\0?\0", 4)))
        return QTextCodec::codecForName("UTF-16LE");
    if (bytes.startsWith(QByteArray("\0<\0?", 4)))
        return QTextCodec::codecForName("UTF-16BE");
    return nullptr;
}

// The text as UTF-8, its declaration naming UTF-8 instead of the encoding it had.
QByteArray asUtf8(const QByteArray &bytes, QTextCodec *codec)
{
    // Group 1 runs up to the equals sign, group 2 is the opening quote, and the same quote must
    // close the value. Anchored at the start of the text, so an attribute named encoding further
    // down is left alone. Without the change the reader would decode the new UTF-8 bytes by the
    // old name.
    static const QRegularExpression declaredEncoding(
        QStringLiteral("^(<\\?xml[^>]*?\\sencoding\\s*=\\s*)([\"'])[^\"']*\\2"));
    return codec->toUnicode(bytes).replace(declaredEncoding, QStringLiteral("\\1\\2UTF-8\\2")).toUtf8();
}

// Holds references to the data and the callback, so both must outlive it. Meant for one run() and,
// if that was Ready, one output().
class Scanner
{
public:
    Scanner(const QByteArray &data, const MapTextPrescan::Progress &progress)
        : m_data(data)
        , m_bytes(data.constData())
        , m_size(data.size())
        , m_progress(progress)
    {
    }

    PrescanResult run();
    QByteArray output();
    const ImportRefusal &refusal() const { return m_refusal; }

private:
    bool at(const char *text) const
    {
        const int length = int(std::strlen(text));
        return m_size - m_pos >= length && std::memcmp(m_bytes + m_pos, text, size_t(length)) == 0;
    }
    // The result is false in every case, so that a check can record the reason and fail in one
    // statement.
    bool refuse(Reason reason, qint64 line, qint64 limit = 0)
    {
        m_refusal = ImportRefusal(reason, line, limit);
        return false;
    }
    bool progressed();
    // Covers from up to but not including to; for jumps that do not look at single characters.
    void countLines(int from, int to) { m_line += std::count(m_bytes + from, m_bytes + to, '\n'); }
    void skipPast(const char *terminator, int from);
    bool documentType();
    bool startTag();
    bool quotedValue();
    bool reference();
    // The character reference at position i ("&#...;"), its value and the
    // position behind it; false when there is none.
    bool characterReference(int i, uint *value, int *end) const;
    void replace(int from, int to, const QByteArray &with);

    const QByteArray &m_data;
    const char *const m_bytes;
    const int m_size;
    const MapTextPrescan::Progress &m_progress;
    int m_pos = 0;
    qint64 m_line = 1;
    int m_nextProgress = ProgressStepBytes;
    // Stays set once the callback has said stop. The nested scan methods may return true after
    // that, so run() has to look at this flag too.
    bool m_cancelled = false;
    // The rewritten text, once a pair was joined; m_copied is where the
    // input is not yet in it.
    QByteArray m_rewritten;
    bool m_hasRewritten = false;
    int m_copied = 0;
    ImportRefusal m_refusal;
};

// The order of the tests matters: the longer openings beginning with "<!" must be tried before the
// bare "<!", which would match them all.
PrescanResult Scanner::run()
{
    while (m_pos < m_size) {
        if (!progressed())
            return PrescanResult::Cancelled;
        const char c = m_bytes[m_pos];
        bool sound = true;
        if (c == '\n') {
            ++m_line;
            ++m_pos;
        } else if (c == '&') {
            sound = reference();
        } else if (c != '<') {
            ++m_pos;
        } else if (at("<!--")) {
            // The search starts behind the four characters of the opening, so its own dashes
            // cannot serve as part of the terminator, as they would in "<!-->".
            skipPast("-->", m_pos + 4);
        } else if (at("<![CDATA[")) {
            skipPast("]]>", m_pos + 9);
        } else if (at("<?")) {
            skipPast("?>", m_pos + 2);
        } else if (at("</")) {
            skipPast(">", m_pos + 2);
        } else if (at("<!DOCTYPE")) {
            sound = documentType();
        } else if (at("<!")) {
            ++m_pos; // not well-formed: the reader stops there
        } else {
            sound = startTag();
        }
        // Comes before the test of sound: when a value is cancelled halfway, startTag() goes on
        // from the middle of it and may still report a refusal, which must not hide the
        // cancellation.
        if (m_cancelled)
            return PrescanResult::Cancelled;
        if (!sound)
            return PrescanResult::Refused;
    }
    return PrescanResult::Ready;
}

// Without a joined pair the input is handed back, shared and not copied. Otherwise the stretch
// behind the last pair is still missing and is added here; a second call would add it again.
QByteArray Scanner::output()
{
    if (!m_hasRewritten)
        return m_data;
    m_rewritten.append(m_bytes + m_copied, m_size - m_copied);
    return m_rewritten;
}

bool Scanner::progressed()
{
    // After a cancellation the callback is not asked again.
    if (m_pos < m_nextProgress || m_cancelled)
        return !m_cancelled;
    m_nextProgress = m_pos + ProgressStepBytes;
    // An empty callback neither reports nor cancels.
    m_cancelled = m_progress && !m_progress(m_pos);
    return !m_cancelled;
}

void Scanner::skipPast(const char *terminator, int from)
{
    // Without a terminator the rest of the input is skipped, and the reader is left to complain
    // about the open construct.
    const int found = m_data.indexOf(terminator, from);
    const int end = found < 0 ? m_size : found + int(std::strlen(terminator));
    countLines(m_pos, end);
    m_pos = end;
}

// A document type without declarations of its own ("<!DOCTYPE map>", or
// one naming an outside file, which is never read) is let through.
bool Scanner::documentType()
{
    // Kept because m_line moves on; a refusal names the line where the declaration starts.
    const qint64 line = m_line;
    for (m_pos += 9; m_pos < m_size; ++m_pos) {
        const char c = m_bytes[m_pos];
        if (c == '\n') {
            ++m_line;
        } else if (c == '"' || c == '\'') {
            // Quoted identifiers are jumped over as a whole, so a "[" or ">" inside one does not
            // count. m_pos lands on the closing quote and the loop steps past it.
            const int close = m_data.indexOf(c, m_pos + 1);
            const int end = close < 0 ? m_size : close;
            countLines(m_pos, end);
            m_pos = end;
        } else if (c == '[') {
            return refuse(Reason::DeclaresDocumentType, line);
        } else if (c == '>') {
            ++m_pos;
            return true;
        }
    }
    return true;
}

// Counts the attributes of a start tag by their "=" outside quoted values;
// stops at its end or at anything the reader will find not well-formed.
bool Scanner::startTag()
{
    const qint64 line = m_line;
    int attributes = 0;
    for (++m_pos; m_pos < m_size;) {
        const char c = m_bytes[m_pos];
        if (c == '>') {
            ++m_pos;
            return true;
        }
        // The "<" is not consumed, so run() takes it up as the start of the next tag.
        if (c == '<')
            return true;
        // Values are consumed as a whole, so <a b="x=y"> counts one attribute, not two.
        if (c == '"' || c == '\'') {
            if (!quotedValue())
                return false;
            continue;
        }
        if (c == '\n')
            ++m_line;
        else if (c == '=' && ++attributes > MapTextPrescan::MaxAttributesPerElement)
            return refuse(Reason::TooManyAttributes, line, MapTextPrescan::MaxAttributesPerElement);
        ++m_pos;
    }
    return true;
}

// From the opening quote to behind the closing one; character references in
// the value are checked like those in text.
bool Scanner::quotedValue()
{
    const char quote = m_bytes[m_pos];
    for (++m_pos; m_pos < m_size;) {
        // True although the value is unfinished: this is no refusal, and run() finds m_cancelled
        // set.
        if (!progressed())
            return true;
        const char c = m_bytes[m_pos];
        if (c == quote) {
            ++m_pos;
            return true;
        }
        if (c == '&') {
            if (!reference())
                return false;
            continue;
        }
        if (c == '\n')
            ++m_line;
        ++m_pos;
    }
    return true;
}

// Expects m_pos on an "&" and moves behind whatever it accepts. Ordinary characters pass
// unchanged, a high surrogate must be followed by a low one, and a low one met first is refused.
bool Scanner::reference()
{
    uint value = 0;
    int end = 0;
    if (!characterReference(m_pos, &value, &end)) {
        ++m_pos; // an entity, or not well-formed
        return true;
    }
    if (value >= LowSurrogateFirst && value <= LowSurrogateLast)
        return refuse(Reason::BrokenCharacterReference, m_line);
    // Outside the surrogate range, thus a character of its own. What remains below is a high
    // surrogate, 0xD800 to 0xDBFF.
    if (value < HighSurrogateFirst || value > LowSurrogateLast) {
        m_pos = end;
        return true;
    }
    uint low = 0;
    int pairEnd = 0;
    // The low half must begin right behind the semicolon of the high one; even a space between
    // them makes the pair broken.
    if (!characterReference(end, &low, &pairEnd) || low < LowSurrogateFirst || low > LowSurrogateLast)
        return refuse(Reason::BrokenCharacterReference, m_line);
    // Each half carries ten bits. For "&#xd835;&#xdecc;" the high half gives 0x35 << 10 = 0xD400
    // and the low half 0x2CC; with 0x10000 that is 0x1D6CC, written as "&#x1d6cc;".
    const uint codePoint = 0x10000 + ((value - HighSurrogateFirst) << 10) + (low - LowSurrogateFirst);
    replace(m_pos, pairEnd, "&#x" + QByteArray::number(codePoint, 16) + ';');
    m_pos = pairEnd;
    return true;
}

bool Scanner::characterReference(int i, uint *value, int *end) const
{
    // Four bytes are the shortest reference, as in "&#9;". The test also keeps the reads of the
    // next bytes and the search below inside the data.
    if (m_size - i < 4 || m_bytes[i] != '&' || m_bytes[i + 1] != '#')
        return false;
    const bool hex = m_bytes[i + 2] == 'x';
    const int digits = i + (hex ? 3 : 2);
    // Looks at no more than eight bytes, seven digits and the semicolon, so a text full of "&"
    // costs a fixed amount for each.
    const auto *semicolon = static_cast<const char *>(
        std::memchr(m_bytes + digits, ';', size_t(std::min(MaxReferenceDigits + 1, m_size - digits))));
    if (!semicolon)
        return false;
    const int semicolonAt = int(semicolon - m_bytes);
    bool number = false;
    *value = QByteArray::fromRawData(m_bytes + digits, semicolonAt - digits).toUInt(&number, hex ? 16 : 10);
    *end = semicolonAt + 1;
    // False when the conversion failed, as for "&#x;" with no digits; the caller then treats the
    // "&" like that of an entity.
    return number;
}

// Appends the untouched input since the last replacement, then the new text. Calls must therefore
// come in ascending order without overlap. A pair at 10 to 26 copies the bytes before 10 and sets
// m_copied to 26.
void Scanner::replace(int from, int to, const QByteArray &with)
{
    if (!m_hasRewritten) {
        // The input size is enough: a joined reference takes at most ten bytes, fewer than the two
        // it replaces.
        m_rewritten.reserve(m_size);
        m_hasRewritten = true;
    }
    m_rewritten.append(m_bytes + m_copied, from - m_copied);
    m_rewritten.append(with);
    m_copied = to;
}
} // namespace

// Writes prepared only for Ready and refusal only for Refused; after a cancellation both are as
// the caller left them. Positions told to progress count bytes of the converted text.
MapTextPrescan::Result MapTextPrescan::prepare(const QByteArray &bytes, const Progress &progress,
                                              QByteArray *prepared, ImportRefusal *refusal)
{
    QTextCodec *wide = wideCodec(bytes);
    const QByteArray text = wide ? asUtf8(bytes, wide) : bytes;
    Scanner scanner(text, progress);
    const PrescanResult result = scanner.run();
    if (result == PrescanResult::Refused)
        *refusal = scanner.refusal();
    else if (result == PrescanResult::Ready)
        *prepared = scanner.output();
    return result;
}
