#pragma once

#include "jbufferedinputstream.h"
#include "mailheader.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

class JBufferString;

// A part saved with the message: its file name (a plain name, never a path)
// and the stream position where its part or uuencoded block begins.
struct EmailAttachment
{
    QString fileName;
    qint64 position = 0;
};

// Reads one Internet mail (RFC 822 header, MIME body) from a stream: the
// header fields, one text part as the body (HTML before plain text) decoded
// to Unicode, and the attachments met on the way. Holds a 64 KiB read
// buffer, so it belongs on the heap.
class EmailMessage : public MailHeader
{
public:
    EmailMessage();
    ~EmailMessage() override;
    EmailMessage(const EmailMessage &) = delete;
    EmailMessage &operator=(const EmailMessage &) = delete;

    void reset();
    // Opens the file read only; the message owns that stream.
    bool parseFile(const QString &path);
    bool parse(JInputStream *stream);

    const QString &body() const { return m_body; }
    // The Content-Type of the part the body came from, as written.
    const QByteArray &contentType() const { return m_bodyContentType; }
    const QVector<EmailAttachment> &attachments() const { return m_attachments; }

    // RFC 2047 encoded words; a malformed word stays as literal text.
    static QString decodeEncodedWords(const QByteArray &text);
    // Quoted-printable or base64 in place; other encodings leave the bytes.
    static void decodeTransferEncoding(QByteArray &bytes, const QByteArray &encoding, bool headerMode);

private:
    enum class PartKind { Text, Other, Multipart };
    struct BodyState;

    void releaseSource();
    void clearParseState();
    void resetPartState();
    void readLineInto(JBufferString &line, int maxBytes);

    void parseHeaderField(const JBufferString &field);
    void parseContentType(const QByteArray &value);
    void parseFrom(const QByteArray &value);
    static void parseAddressList(QStringList &list, const QByteArray &value);
    void parseDate(const QByteArray &value);

    bool parseBody();
    bool parseSinglePart(BodyState &state);
    bool parseMultipart(BodyState &state);
    void processPartHeaderField(BodyState &state, const JBufferString &field);
    void appendContentLine(BodyState &state, const JBufferString &rawLine, const JBufferString &trimmedLine, qint64 position);
    void endPartHeader(BodyState &state, bool textIsNotAttachment);
    bool finishBody(BodyState &state, bool result);
    void parseContentDisposition(const QByteArray &value, bool &isAttachment, bool bodyEmpty, qint64 position, int &counter);
    static QByteArray extensionForContentType(const QByteArray &type);
    void setPendingAttachment(const QString &name, qint64 position);
    void commitAttachment();
    static bool parseUuBeginLine(const JBufferString &line, QString &name);
    void skipUuencodedData();

    PartKind m_partKind = PartKind::Text;
    JBufferedInputStream<JInputStream, 65535> m_reader;
    std::unique_ptr<JInputStream> m_ownedSource;
    QVector<EmailAttachment> m_attachments;
    QString m_body;
    QByteArray m_boundary;
    QByteArray m_transferEncoding;
    QByteArray m_bodyContentType;
    QByteArray m_partContentType;
    QByteArray m_charset;
    qint64 m_headerEnd = 0;
    EmailAttachment m_pendingAttachment;
    bool m_attachmentPending = false;
};
