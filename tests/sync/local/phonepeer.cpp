/*
 * Plays the phone in a sync conversation and builds and reads the documents exchanged. PhonePeer
 * sends command lines over a TCP socket and collects what arrives in m_buffer, from which the
 * receiving methods cut off complete answers and leave the rest for the next call. Its waits run
 * the event loop, so a server in the same thread can work meanwhile. PhoneDocument produces the
 * XML to push, and ServerDocument takes an answer apart, keeping attribute values undecoded until
 * decoded() is applied.
 */
#include "phonepeer.h"

#include <QDeadlineTimer>
#include <QDomDocument>
#include <QHostAddress>
#include <QtTest>

// The source address has to be bound before connecting, since it decides which host the server
// sees.
bool PhonePeer::connectTo(quint16 port, const QHostAddress &from)
{
    if (!m_socket.bind(from))
        return false;
    m_socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, DefaultTimeout);
}

void PhonePeer::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    // Hands the bytes to the system now instead of at the next turn of the event loop.
    m_socket.flush();
}

void PhonePeer::sendLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    send(bytes);
}

// True means that the buffer grew. False can mean a timeout or a closed connection, so callers
// check isConnected() to tell whether waiting longer makes sense.
bool PhonePeer::readMore(int timeout)
{
    const qint64 before = m_buffer.size();
    if (!QTest::qWaitFor([this] { return m_socket.bytesAvailable() > 0 || m_socket.state() != QAbstractSocket::ConnectedState; },
                         timeout))
        return false;
    m_buffer += m_socket.readAll();
    return m_buffer.size() > before;
}

QString PhonePeer::receiveThrough(const QString &terminator, int timeout)
{
    // Including the line break in the marker keeps a partly received terminator from matching.
    const QByteArray marker = terminator.toUtf8() + '\n';
    QDeadlineTimer deadline(timeout);
    while (true) {
        for (int at = m_buffer.indexOf(marker); at >= 0; at = m_buffer.indexOf(marker, at + 1)) {
            // A match counts at the start of a line alone: in "x-GET SYNC\n" the marker is found
            // at 1, after an "x", so the search goes on from 2.
            if (at == 0 || m_buffer.at(at - 1) == '\n') {
                const int end = at + marker.size();
                const QString text = QString::fromUtf8(m_buffer.left(end));
                // Bytes behind the terminator stay buffered for the next receive call.
                m_buffer.remove(0, end);
                return text;
            }
        }
        // Checked after the search, so an answer already in the buffer is returned even when the
        // time is up.
        if (deadline.hasExpired())
            return QString();
        // At least one millisecond is allowed, as the remaining time may have run down to 0 since
        // the check. If a closing connection still delivered bytes, readMore() is true and the
        // loop searches once more.
        if (!readMore(int(qMax<qint64>(1, deadline.remainingTime()))) && !isConnected())
            return QString();
    }
}

// Waits the full time even if an answer comes early, which also lets a test show that nothing
// arrives. The buffer is emptied, including bytes left from earlier answers.
QString PhonePeer::receivedAfter(int milliseconds)
{
    QTest::qWait(milliseconds);
    m_buffer += m_socket.readAll();
    const QString text = QString::fromUtf8(m_buffer);
    m_buffer.clear();
    return text;
}

// Bytes left unread from an earlier answer satisfy this at once.
bool PhonePeer::waitForAnswer(int timeout)
{
    const auto arrivedOrClosed = [this] {
        m_buffer += m_socket.readAll();
        return !m_buffer.isEmpty() || !isConnected();
    };
    return QTest::qWaitFor(arrivedOrClosed, timeout) && !m_buffer.isEmpty();
}

bool PhonePeer::waitForDisconnected(int timeout)
{
    return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, timeout);
}

// This answer is recognised by two line breaks instead of a terminator. After a timeout the text
// received so far is still returned, and the whole buffer is taken.
QString PhonePeer::firstSync()
{
    sendLine(QStringLiteral("+FIRST SYNC"));
    // A short answer shows in the caller's comparison of the text.
    if (!QTest::qWaitFor([this] { m_buffer += m_socket.readAll(); return m_buffer.count('\n') >= 2; }, DefaultTimeout))
        qInfo("the first sync's answer is short: %d lines", int(m_buffer.count('\n')));
    const QString text = QString::fromUtf8(m_buffer);
    m_buffer.clear();
    return text;
}

QString PhonePeer::getSync(const QString &partner)
{
    sendLine(QStringLiteral("+GET SYNC ") + partner);
    return receiveThrough(QStringLiteral("-GET SYNC"));
}

// Empty lines of the document are dropped before sending. The answer is read up to the server's
// request for attachments, so that text is part of the result.
QString PhonePeer::pushSync(const QString &document)
{
    QStringList lines{QStringLiteral("+PUSH SYNC")};
    lines << document.split(QLatin1Char('\n'), Qt::SkipEmptyParts) << QStringLiteral("-PUSH SYNC");
    sendLines(lines);
    return receiveThrough(QStringLiteral("-REQUEST ATTACHMENTS"));
}

// The answer ends in one of two ways: with an attachment, or with the line that starts the phone's
// own pushing. The attachment is looked for first, so if both are buffered the other line stays
// for a later call.
QString PhonePeer::getNextAttachment()
{
    sendLine(QStringLiteral("+GET ATTACHMENTS"));
    QDeadlineTimer deadline(DefaultTimeout);
    while (!deadline.hasExpired()) {
        if (m_buffer.contains("-GETNEXT ATTACHMENT\n"))
            return receiveThrough(QStringLiteral("-GETNEXT ATTACHMENT"));
        if (m_buffer.contains("+PUSH ATTACHMENTS\n"))
            return receiveThrough(QStringLiteral("+PUSH ATTACHMENTS"));
        if (!readMore(int(qMax<qint64>(1, deadline.remainingTime()))) && !isConnected())
            break;
    }
    return QString();
}

QString PhonePeer::pushAttachment(const QString &document)
{
    QStringList lines = document.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines << QStringLiteral("-PUSHNEXT ATTACHMENT");
    sendLines(lines);
    return receiveThrough(QStringLiteral("+PUSH ATTACHMENTS"));
}

void PhonePeer::finish()
{
    sendLine(QStringLiteral("-PUSH ATTACHMENTS"));
}

namespace {
QString escaped(const QString &value)
{
    QString text = value.toHtmlEscaped();
    // Replaced after the HTML escaping, or the ampersand of the character reference would be
    // escaped again. A raw line break would be read as a space in an XML attribute, and pushSync()
    // would split the record there.
    text.replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
    return text;
}
} // namespace

PhoneDocument &PhoneDocument::update(const QString &table, const Record &record)
{
    m_updates[table] << record;
    return *this;
}

PhoneDocument &PhoneDocument::remove(const QString &table, const QString &uid)
{
    m_deletes[table] << uid;
    return *this;
}

PhoneDocument &PhoneDocument::holdsAttachment(const QString &uid)
{
    m_attachments << uid;
    return *this;
}

// Tables come out in key order, whatever the order of the update() and remove() calls; records
// within a table keep the order they were added. Sections without content are still written as
// empty elements.
QString PhoneDocument::text() const
{
    QStringList lines{QStringLiteral("<SYNC Sender=\"PHONE\" Version=\"1.1\">"), QStringLiteral("<INSERT_UPDATE>")};
    for (auto table = m_updates.cbegin(); table != m_updates.cend(); ++table) {
        lines << QStringLiteral("<%1>").arg(table.key());
        for (const Record &record : table.value()) {
            QString line = QStringLiteral("<RECORD");
            // Both places are filled in one pass, so a value that itself contains "%1" is left as
            // it is.
            for (const auto &attribute : record)
                line += QStringLiteral(" %1=\"%2\"").arg(attribute.first, escaped(attribute.second));
            lines << line + QStringLiteral("/>");
        }
        lines << QStringLiteral("</%1>").arg(table.key());
    }
    lines << QStringLiteral("</INSERT_UPDATE>") << QStringLiteral("<DELETE>");
    for (auto table = m_deletes.cbegin(); table != m_deletes.cend(); ++table) {
        lines << QStringLiteral("<%1>").arg(table.key());
        for (const QString &uid : table.value())
            lines << QStringLiteral("<RECORD uid=\"%1\"/>").arg(escaped(uid));
        lines << QStringLiteral("</%1>").arg(table.key());
    }
    lines << QStringLiteral("</DELETE>") << QStringLiteral("<ATTACHMENT_LIST>") << QStringLiteral("<ATTACHMENT_UID_LIST>");
    for (const QString &uid : m_attachments)
        lines << QStringLiteral("<RECORD uid=\"%1\"/>").arg(escaped(uid));
    lines << QStringLiteral("</ATTACHMENT_UID_LIST>") << QStringLiteral("</ATTACHMENT_LIST>") << QStringLiteral("</SYNC>");
    return lines.join(QLatin1Char('\n'));
}

// Breaks may fall inside tags or values. With width 3, "abcd\nefg" is joined to "abcdefg" and
// becomes "abc\ndef\ng\n". The width must be above 0, as it is a divisor and the loop's step.
QString PhoneDocument::wrapped(const QString &text, int width)
{
    QString joined = text;
    joined.remove(QLatin1Char('\n'));
    QString lines;
    lines.reserve(joined.size() + joined.size() / width + 1);
    for (int at = 0; at < joined.size(); at += width) {
        lines += joined.midRef(at, width);
        lines += QLatin1Char('\n');
    }
    return lines;
}

// Adds to the members without clearing them, so use a fresh object for each document. Text that is
// not well-formed XML returns false and leaves the members alone.
bool ServerDocument::parse(const QString &text)
{
    QDomDocument document;
    if (!document.setContent(text))
        return false;
    const QDomElement root = document.documentElement();
    rootTag = root.tagName();
    for (int i = 0; i < root.attributes().count(); ++i) {
        const QDomAttr attribute = root.attributes().item(i).toAttr();
        rootAttributes.insert(attribute.name(), attribute.value());
    }
    for (QDomElement section = root.firstChildElement(); !section.isNull(); section = section.nextSiblingElement()) {
        sections << section.tagName();
        for (QDomElement table = section.firstChildElement(); !table.isNull(); table = table.nextSiblingElement()) {
            const QString name = table.tagName();
            // Noted before the records are read, so a table element without records is listed too.
            if (section.tagName() == QLatin1String("INSERT_UPDATE"))
                updateTables << name;
            else if (section.tagName() == QLatin1String("DELETE"))
                deleteTables << name;
            for (QDomElement record = table.firstChildElement(); !record.isNull(); record = record.nextSiblingElement()) {
                if (section.tagName() == QLatin1String("INSERT_UPDATE")) {
                    Record values;
                    for (int i = 0; i < record.attributes().count(); ++i) {
                        const QDomAttr attribute = record.attributes().item(i).toAttr();
                        values.insert(attribute.name(), attribute.value());
                    }
                    updates[name] << values;
                } else if (section.tagName() == QLatin1String("DELETE")) {
                    deletes[name] << record.attribute(QStringLiteral("uid"));
                } else {
                    // In other sections the second level is a list element, so ATTACHMENT_UID_LIST
                    // takes the place of a table here.
                    attachmentUids << record.attribute(QStringLiteral("uid"));
                }
            }
        }
    }
    return true;
}

// If two records share a uid, the later one replaces the earlier. Records whose uid cannot be
// decoded end up under the empty string.
QMap<QString, ServerDocument::Record> ServerDocument::updatesByUid(const QString &table) const
{
    QMap<QString, Record> records;
    for (const Record &record : updates.value(table))
        records.insert(decoded(record.value(QStringLiteral("uid"))), record);
    return records;
}

// Malformed Base64 gives an empty string instead of partly decoded text, so a value sent unencoded
// shows up in a comparison.
QString ServerDocument::decoded(const QString &raw)
{
    return QString::fromUtf8(QByteArray::fromBase64(raw.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
}
