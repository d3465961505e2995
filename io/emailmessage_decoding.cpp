/*
 * Undoes quoted-printable and base64, both in bodies and in the encoded words of header values.
 * decodeTransferEncoding works on bytes and serves both uses; decodeEncodedWords finds the words
 * in a header value, decodes each through it and converts the joined bytes to Unicode at the end.
 * Quoted-printable takes two passes, first joining soft-broken lines, then decoding.
 */
#include "emailmessage.h"

#include "emailparsing.h"

using namespace EmailParsing;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHexText(const char *text, int n)
{
    for (int i = 0; i < n; ++i) {
        if (hexValue(text[i]) < 0)
            return false;
    }
    return true;
}

// Soft line breaks end in CR LF or, in files with bare line feeds, in LF.
QByteArray withoutSoftLineBreaks(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    const char *data = bytes.constData();
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        if (data[i] == '=') {
            if (i + 2 < size && data[i + 1] == '\r' && data[i + 2] == '\n') {
                i += 2;
                continue;
            }
            if (i + 1 < size && data[i + 1] == '\n') {
                i += 1;
                continue;
            }
        }
        out += data[i];
    }
    return out;
}

QByteArray decodeQuotedPrintable(const QByteArray &bytes, bool headerMode)
{
    // Must come first: the loop below drops a stray "=" but would keep the line end after it.
    // "ab=", CR LF, "cd" becomes "abcd".
    const QByteArray text = withoutSoftLineBreaks(bytes);
    QByteArray out;
    out.reserve(text.size());
    const char *data = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '=') {
            if (i + 2 < size && isHexText(data + i + 1, 2)) {
                // "=41" gives 4 * 16 + 1 = 65, the letter A.
                const char decoded = char(hexValue(data[i + 1]) * 16 + hexValue(data[i + 2]));
                // A zero byte is left out, since textFromBytes would end the text there.
                if (decoded != '\0')
                    out += decoded;
                i += 2;
            }
            // Any other "=" is dropped; scanning goes on after it.
        } else if (headerMode && c == '_') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void EmailMessage::decodeTransferEncoding(QByteArray &bytes, const QByteArray &encoding, bool headerMode)
{
    const QByteArray name = encoding.toLower();
    if (name == "quoted-printable")
        bytes = decodeQuotedPrintable(bytes, headerMode);
    else if (name == "base64")
        bytes = QByteArray::fromBase64(bytes);
}

QString EmailMessage::decodeEncodedWords(const QByteArray &text)
{
    QByteArray out;
    QByteArray charset;
    int from = 0;
    for (int start = text.indexOf("=?"); start >= 0; start = text.indexOf("=?", from)) {
        out += text.mid(from, start - from);
        // =?charset?X?encoded text?=
        const int charsetEnd = text.indexOf('?', start + 2);
        // "=?utf-8?Q?a_b?=" has charsetEnd 7 and encodingEnd 9; the word is the 3 bytes from 10
        // and decodes to "a b".
        const int encodingEnd = charsetEnd >= 0 ? charsetEnd + 2 : -1;
        const char encoding = charsetEnd >= 0 && charsetEnd + 1 < text.size() ? text.at(charsetEnd + 1) : '\0';
        const bool knownEncoding = encoding == 'Q' || encoding == 'q' || encoding == 'B' || encoding == 'b';
        const bool wellFormedStart = knownEncoding && encodingEnd < text.size() && text.at(encodingEnd) == '?';
        // Starts past the "?" before the word; otherwise a word beginning with "=", as in
        // "?Q?=41?=", would seem to end at once.
        const int wordEnd = wellFormedStart ? text.indexOf("?=", encodingEnd + 1) : -1;
        if (wordEnd < 0) {
            // A malformed word stays as it was written.
            out += "=?";
            // Moves past this "=?" so the search cannot find it again.
            from = start + 2;
            continue;
        }
        charset = text.mid(start + 2, charsetEnd - start - 2);
        QByteArray word = text.mid(encodingEnd + 1, wordEnd - encodingEnd - 1);
        decodeTransferEncoding(word, (encoding == 'Q' || encoding == 'q') ? "quoted-printable" : "base64", true);
        out += word;
        from = wordEnd + 2;
    }
    out += text.mid(from);
    // Bytes are joined before conversion, so a character split between two words survives. Without
    // a well-formed word the charset is empty and the locale's codec serves.
    return textFromBytes(out, charset);
}
