/*
 * Checks EmailMessage by feeding it mails and comparing what it reports: header fields, decoded
 * body, attachments and the result of parsing. Several tests go through parseBytes, which wraps
 * the bytes in a MemoryInputStream and returns the message with the result; others hand a path to
 * parseFile. The table-driven tests name a header field or a fixture in each row, and headerValue
 * maps the field name to its getter. The last two tests differ: one only has to survive damaged
 * input, the other measures how the time grows with the size of the mail.
 */
#include "emailmessage.h"
#include "memoryinputstream.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <limits>
#include <memory>

class TestEmailMessage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a slot once for each row that the slot of the same name with _data added has set
    // up, so the two names must stay in step.
    void headerFields_data();
    void headerFields();
    void transferEncoding_data();
    void transferEncoding();
    void fixtures_data();
    void fixtures();
    void attachmentPositions();
    void parseFile_readOnlyFile();
    void parseFile_missingPathIsNotCreated();
    void parseAgainStartsFresh();
    void damagedInput_data();
    void damagedInput();
    void truncatedAndFlippedFixtures();
    void quotedPrintableTimeIsLinear();
};

namespace {

// A file that can't be found or opened gives an empty array, not an error, so callers have to
// check that they got something.
QByteArray fixtureBytes(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("fixtures/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pointer lets the pair be returned by value whether or not EmailMessage itself can be moved.
struct Parsed
{
    std::unique_ptr<EmailMessage> message = std::make_unique<EmailMessage>();
    bool result = false;
};

Parsed parseBytes(const QByteArray &bytes)
{
    Parsed parsed;
    // The stream lives only as long as this function, so callers see just what the message has
    // kept from it.
    MemoryInputStream stream(bytes);
    parsed.result = parsed.message->parse(&stream);
    return parsed;
}

QStringList attachmentNames(const EmailMessage &message)
{
    QStringList names;
    for (const EmailAttachment &attachment : message.attachments())
        names << attachment.fileName;
    return names;
}

QVariant headerValue(const EmailMessage &message, const QString &field)
{
    if (field == QLatin1String("subject"))
        return message.subject();
    if (field == QLatin1String("from"))
        return message.from();
    if (field == QLatin1String("to"))
        return message.to();
    if (field == QLatin1String("cc"))
        return message.cc();
    if (field == QLatin1String("bcc"))
        return message.bcc();
    if (field == QLatin1String("messageId"))
        return message.messageId();
    if (field == QLatin1String("priority"))
        return message.priority();
    if (field == QLatin1String("date"))
        return message.date();
    // An unknown field name gives an invalid variant, which reads as empty text, so a misspelt
    // name in a row fails against its non-empty expected value.
    return QVariant();
}

// Builds expected dates in UTC, so they do not depend on the time zone of the machine.
quint32 utcSeconds(int year, int month, int day, int hour, int minute, int second)
{
    return quint32(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

// A single-part quoted-printable mail of about the given size, with
// escapes and soft line breaks on every line.
QByteArray quotedPrintableMail(int bytes)
{
    QByteArray mail("Subject: big\r\nContent-Type: text/plain; charset=utf-8\r\n"
                    "Content-Transfer-Encoding: quoted-printable\r\n\r\n");
    // The equals sign at the end is a soft break, so the decoded body is one long line without any
    // line break. Each letter written as two escapes shrinks from six bytes to two.
    const QByteArray line("Gr=C3=BC=C3=9Fe aus M=C3=BCnchen, die Zeile ist lang genug f=C3=BCr =\r\n");
    // Whole lines are added until the size is reached, so the mail can exceed it by less than one
    // line.
    mail.reserve(bytes + line.size());
    while (mail.size() < bytes)
        mail += line;
    return mail;
}

} // namespace

void TestEmailMessage::headerFields_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");

    // Starts with an empty line: appended to a finished header line, it ends the header.
    const QByteArray body("\r\nbody\r\n");
    // A folded line is joined without its break and without the blank or tab that starts the next
    // line, so no space is left between the two words.
    QTest::newRow("folded subject") << "Subject: Hello\r\n World\r\n" + body << "subject" << QVariant("HelloWorld");
    QTest::newRow("tab folding") << "Subject: Hello\r\n\tWorld\r\n" + body << "subject" << QVariant("HelloWorld");
    // The bytes C3 BC and C3 9F are one letter each in UTF-8. The B word in the next row holds the
    // same text, so both must decode alike.
    QTest::newRow("Q word utf-8") << "Subject: =?utf-8?Q?Gr=C3=BC=C3=9Fe?=\r\n" + body << "subject"
                                  << QVariant(QStringLiteral("Gr\u00fc\u00dfe"));
    QTest::newRow("B word utf-8") << "Subject: =?UTF-8?b?R3LDvMOfZQ==?=\r\n" + body << "subject"
                                  << QVariant(QStringLiteral("Gr\u00fc\u00dfe"));
    // In Latin-1 one byte is one letter, FC and DF here, and in a Q word the underscore stands for
    // a blank.
    QTest::newRow("Q word latin-1 with underscore") << "Subject: =?iso-8859-1?q?Gr=FC=DFe_Anna?=\r\n" + body
                                                    << "subject" << QVariant(QStringLiteral("Gr\u00fc\u00dfe Anna"));
    // The blanks between encoded words and plain text must survive.
    QTest::newRow("text around words") << "Subject: Re: =?utf-8?Q?=C3=84?= und =?utf-8?Q?=C3=96?= ok\r\n" + body
                                       << "subject" << QVariant(QStringLiteral("Re: \u00c4 und \u00d6 ok"));
    QTest::newRow("unclosed word stays as written") << "Subject: Hello =?utf-8?Q?broken\r\n" + body << "subject"
                                                    << QVariant("Hello =?utf-8?Q?broken");
    QTest::newRow("unknown encoding stays as written") << "Subject: =?utf-8?X?abc?= end\r\n" + body << "subject"
                                                       << QVariant("=?utf-8?X?abc?= end");
    // The broken start stays as written, and the search for words goes on behind it, so the valid
    // word after it is still decoded.
    QTest::newRow("malformed then valid word") << "Subject: =?bad =?utf-8?Q?ok?=\r\n" + body << "subject"
                                               << QVariant("=?bad ok");
    // The list is split at each comma, also at the one inside the unquoted name, so three commas
    // give four entries. The entry that is only a bracketed address keeps a blank in front; as
    // first entry, in the next row, it has none.
    QTest::newRow("four recipients")
        << "To: a@example.org, <b@example.org>, Doe, J <j@example.org>\r\n" + body << "to"
        << QVariant(QStringList{"a@example.org", " <b@example.org>", "Doe", "J <j@example.org>"});
    QTest::newRow("address first in list") << "To: <a@example.org>\r\n" + body << "to"
                                           << QVariant(QStringList{"a@example.org"});
    // A repeated field adds to the list and does not replace it.
    QTest::newRow("To fields add up") << "To: a@example.org\r\nTo: b@example.org\r\n" + body << "to"
                                      << QVariant(QStringList{"a@example.org", "b@example.org"});
    QTest::newRow("Cc with encoded name") << "Cc: =?utf-8?Q?J=C3=BCrgen?= <j@example.org>\r\n" + body << "cc"
                                          << QVariant(QStringList{QStringLiteral("J\u00fcrgen <j@example.org>")});
    QTest::newRow("Bcc") << "Bcc: x@example.org\r\n" + body << "bcc" << QVariant(QStringList{"x@example.org"});
    // Unlike a lone address in To, a sender without a name is expected with a leading blank.
    QTest::newRow("From brackets only") << "From: <a@example.org>\r\n" + body << "from" << QVariant(" <a@example.org>");
    QTest::newRow("From bare address") << "From: a@example.org\r\n" + body << "from" << QVariant("a@example.org");
    // The quotes are removed, and the comma inside them does not split the name.
    QTest::newRow("From quoted name") << "From: \"Doe, Jane\" <jane@example.org>\r\n" + body << "from"
                                      << QVariant("Doe, Jane <jane@example.org>");
    // Only the leading number counts. The next two rows tell the remaining cases apart: a missing
    // field gives 3, a value that is no number gives 0.
    QTest::newRow("priority 1") << "X-Priority: 1 (Highest)\r\n" + body << "priority" << QVariant(1);
    QTest::newRow("no priority") << "Subject: x\r\n" + body << "priority" << QVariant(3);
    QTest::newRow("priority high") << "X-Priority: high\r\n" + body << "priority" << QVariant(0);
    // 13:01:49 at one hour east of UTC is 12:01:49 UTC.
    QTest::newRow("date with zone") << "Date: Tue, 15 Dec 2026 13:01:49 +0100\r\n" + body << "date"
                                    << QVariant(utcSeconds(2026, 12, 15, 12, 1, 49));
    // West of UTC the offset is added: 23:30 plus 3:30 is 03:00 on the next day. The row also
    // lacks a weekday and ends in a zone name in parentheses.
    QTest::newRow("date west of UTC") << "Date: 1 Mar 2026 23:30:00 -0330 (NST)\r\n" + body << "date"
                                      << QVariant(utcSeconds(2026, 3, 2, 3, 0, 0));
    QTest::newRow("date in GMT") << "Date: Wed, 2 Dec 2026 08:05:00 GMT\r\n" + body << "date"
                                 << QVariant(utcSeconds(2026, 12, 2, 8, 5, 0));
    // A date that can't be read gives the largest 32-bit value, which sets it apart from a missing
    // date, expected as 0 two rows on.
    QTest::newRow("date not English") << "Date: Di, 15 Dez 2026 13:01:49 +0100\r\n" + body << "date"
                                      << QVariant(std::numeric_limits<quint32>::max());
    QTest::newRow("no date") << "Subject: x\r\n" + body << "date" << QVariant(quint32(0));
    QTest::newRow("message id brackets") << "Message-Id: <1234@example.org>\r\n" + body << "messageId"
                                         << QVariant("1234@example.org");
    QTest::newRow("field name any case") << "sUbJeCt: lower\r\n" + body << "subject" << QVariant("lower");
    // No line break follows the last field. The explicit QByteArray is needed here: QtTest stores
    // a bare literal as a QString, which would not fit the column, while the other rows become
    // byte arrays by adding body.
    QTest::newRow("last field at end of file") << QByteArray("Subject: s\r\nTo: last@example.org") << "to"
                                               << QVariant(QStringList{"last@example.org"});
    QTest::newRow("line without colon ignored") << "Subject: kept\r\nno colon here\r\n" + body << "subject"
                                                << QVariant("kept");
}

void TestEmailMessage::headerFields()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);

    const Parsed parsed = parseBytes(header);
    QVERIFY(parsed.result);
    const QVariant actual = headerValue(*parsed.message, field);
    // Lists are compared as lists, because a variant holding several strings turns into empty text
    // and two different lists would look equal. Other values are compared as text, so an int and a
    // quint32 of the same value match.
    if (expected.userType() == QMetaType::QStringList)
        QCOMPARE(actual.toStringList(), expected.toStringList());
    else
        QCOMPARE(actual.toString(), expected.toString());
}

void TestEmailMessage::transferEncoding_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("headerMode");
    QTest::addColumn<QByteArray>("decoded");

    const QByteArray qp("quoted-printable");
    // Upper and lower case hex digits both count: 3d and 3D are the equals sign.
    QTest::newRow("escapes any case") << QByteArray("a=3db=3Dc") << qp << false << QByteArray("a=b=c");
    QTest::newRow("trailing equals removed") << QByteArray("abc=") << qp << false << QByteArray("abc");
    // Only one character follows the equals sign, too few for an escape, so the sign goes and the
    // character stays.
    QTest::newRow("equals before last character") << QByteArray("ab=c") << qp << false << QByteArray("abc");
    // G is not a hex digit, so again only the equals sign is dropped and the text behind it is
    // kept.
    QTest::newRow("not hex") << QByteArray("=G1x") << qp << false << QByteArray("G1x");
    // An escape for a zero byte is valid but leaves nothing in the output.
    QTest::newRow("decoded zero dropped") << QByteArray("a=00b") << qp << false << QByteArray("ab");
    QTest::newRow("soft break CR LF") << QByteArray("wei=\r\nch") << qp << false << QByteArray("weich");
    QTest::newRow("soft break LF only") << QByteArray("wei=\nch") << qp << false << QByteArray("weich");
    // Breaks without an equals sign before them stay, each in its own form, CR LF or LF.
    QTest::newRow("hard break kept") << QByteArray("a\r\nb\nc") << qp << false << QByteArray("a\r\nb\nc");
    // The same input in both modes: the underscore becomes a blank only in header mode, since in a
    // body it is an ordinary character.
    QTest::newRow("underscore in header") << QByteArray("a_b") << qp << true << QByteArray("a b");
    QTest::newRow("underscore in body") << QByteArray("a_b") << qp << false << QByteArray("a_b");
    QTest::newRow("name any case") << QByteArray("=C3=BC") << QByteArray("Quoted-Printable") << false
                                   << QByteArray("\xc3\xbc");
    QTest::newRow("base64") << QByteArray("R3LDvA==") << QByteArray("BASE64") << false << QByteArray("Gr\xc3\xbc");
    // The break falls inside a group of four characters, so the lines can't be decoded one by one;
    // the break must be skipped first.
    QTest::newRow("base64 over lines") << QByteArray("R3L\r\nDvA==\r\n") << QByteArray("base64") << false
                                       << QByteArray("Gr\xc3\xbc");
    // As quoted-printable this input would become a=b, so the row shows that the encoding name is
    // respected. The next row does the same for an empty name.
    QTest::newRow("7bit unchanged") << QByteArray("a=3Db") << QByteArray("7bit") << false << QByteArray("a=3Db");
    QTest::newRow("none unchanged") << QByteArray("a=3Db") << QByteArray() << false << QByteArray("a=3Db");
}

void TestEmailMessage::transferEncoding()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, headerMode);
    QFETCH(QByteArray, decoded);
    // Decodes in place, so afterwards input holds the result.
    EmailMessage::decodeTransferEncoding(input, encoding, headerMode);
    QCOMPARE(input, decoded);
}

void TestEmailMessage::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("attachments");

    // The expected bodies keep the line breaks of the mail: CR LF here, plain LF in the rows
    // marked LF only.
    QTest::newRow("plain, quoted-printable utf-8, folded")
        << "plain_qp_utf8.eml" << QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen") << QByteArray("text/plain")
        << QStringLiteral("Hallo Ben,\r\ndie B\u00fccher sind da. Dieser Satz ist etwas l\u00e4nger und wird "
                          "weich umbrochen.\r\n\r\nViele Gr\u00fc\u00dfe\r\nAnna\r\n")
        << QStringList();
    QTest::newRow("plain, base64 latin-1, LF only")
        << "latin1_base64.eml" << QStringLiteral("B\u00fccher f\u00fcr \u00c4rzte") << QByteArray("text/plain")
        << QStringLiteral("Sch\u00f6ne Gr\u00fc\u00dfe\nvon Bob\n") << QStringList();
    QTest::newRow("HTML only, windows-1252")
        << "html_only_1252.eml" << QStringLiteral("Preis 80 \u20ac") << QByteArray("text/html")
        << QStringLiteral("<html><body><p>Nur 80 \u20ac heute.</p></body></html>\r\n") << QStringList();
    // HTML is expected as the body whichever alternative comes first; the next row has the order
    // reversed.
    QTest::newRow("alternative, plain then HTML")
        << "alternative_plain_html.eml" << QStringLiteral("Alternative") << QByteArray("text/html")
        << QStringLiteral("<html><body><p>Sch\u00f6ne Gr\u00fc\u00dfe</p>\r\n</body></html>\r\n") << QStringList();
    QTest::newRow("alternative, HTML then plain")
        << "alternative_html_first.eml" << QStringLiteral("HTML first") << QByteArray("text/html")
        << QStringLiteral("<p>HTML</p>\r\n") << QStringList();
    QTest::newRow("mixed with nested alternative")
        << "mixed_nested.eml" << QStringLiteral("Bericht") << QByteArray("text/html")
        << QStringLiteral("<p>Sch\u00f6n</p>\r\n") << QStringList{"report.pdf", "1.png"};
    QTest::newRow("attachments with and without names")
        << "attachments.eml" << QStringLiteral("Anhang") << QByteArray("text/plain")
        << QStringLiteral("Line one\r\n\r\n   indented line\r\n")
        << QStringList{"1.png", "2.png", "3.txt", QStringLiteral("Notiz f\u00fcr Ben.txt"), "evil.txt"};
    // One begin line is expected to stay in the body as text while the attachment list holds only
    // data.bin, so a line that looks like the start of a block is not enough to make an
    // attachment.
    QTest::newRow("uuencoded block")
        << "uuencode.eml" << QStringLiteral("Alte Schule") << QByteArray("text/plain")
        << QStringLiteral("Hello,\nbegin 644 my file.txt\nBye\n") << QStringList{"data.bin"};
    QTest::newRow("quoted-printable, LF only")
        << "lf_only_qp.eml" << QStringLiteral("LF only") << QByteArray("text/plain")
        << QStringLiteral("Ein sehr langer Satz mit Umlaut \u00e4.\n") << QStringList();
    // Only the first plain part becomes the body; the second is neither added to it nor listed as
    // an attachment.
    QTest::newRow("two plain parts, koi8-r subject")
        << "two_plain_koi8r.eml" << QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442") << QByteArray("text/plain")
        << QStringLiteral("First part\r\n") << QStringList();
}

void TestEmailMessage::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QString, subject);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, body);
    QFETCH(QStringList, attachments);

    const auto message = std::make_unique<EmailMessage>();
    QVERIFY(message->parseFile(QFINDTESTDATA(QStringLiteral("fixtures/") + file)));
    QCOMPARE(message->subject(), subject);
    QCOMPARE(message->contentType(), contentType);
    QCOMPARE(message->body(), body);
    // Compares names, number and order of the attachments at once.
    QCOMPARE(attachmentNames(*message), attachments);
}

// Each attachment points at the boundary line of its part or at its
// uuencoded block.
void TestEmailMessage::attachmentPositions()
{
    for (const char *file : {"mixed_nested.eml", "attachments.eml", "uuencode.eml"}) {
        const QByteArray bytes = fixtureBytes(QString::fromLatin1(file));
        const Parsed parsed = parseBytes(bytes);
        // Without this check the loop below would pass without testing anything if no attachment
        // were found or the fixture could not be read.
        QVERIFY(!parsed.message->attachments().isEmpty());
        for (const EmailAttachment &attachment : parsed.message->attachments()) {
            // The position counts from the start of the whole mail, not of a part. Six bytes are
            // just enough for the word begin and its blank.
            const QByteArray at = bytes.mid(int(attachment.position), 6);
            QVERIFY2(at.startsWith("--") || at == "begin ", file);
        }
    }
    const Parsed nested = parseBytes(fixtureBytes(QStringLiteral("mixed_nested.eml")));
    const QVector<EmailAttachment> &found = nested.message->attachments();
    // Attachments are listed in the order in which they stand in the mail.
    QVERIFY(found.at(0).position < found.at(1).position);
}

void TestEmailMessage::parseFile_readOnlyFile()
{
    const QString path = QDir::homePath() + QStringLiteral("/read only.eml");
    // QFile::copy does not overwrite, so the path must be free when the test starts.
    QVERIFY(QFile::copy(QFINDTESTDATA("fixtures/plain_qp_utf8.eml"), path));
    // Without write permission an attempt to open the file for reading and writing would fail for
    // an ordinary user, so parseFile has to open it for reading only.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));

    const auto message = std::make_unique<EmailMessage>();
    QVERIFY(message->parseFile(path));
    QCOMPARE(message->subject(), QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen"));
    QCOMPARE(QFileInfo(path).size(), fixtureBytes(QStringLiteral("plain_qp_utf8.eml")).size());
}

void TestEmailMessage::parseFile_missingPathIsNotCreated()
{
    const QString path = QDir::homePath() + QStringLiteral("/no such mail.eml");
    const auto message = std::make_unique<EmailMessage>();
    QVERIFY(!message->parseFile(path));
    // Opening a missing file for writing would create it, so this shows that a failed parse leaves
    // nothing on disk.
    QVERIFY(!QFile::exists(path));
    QVERIFY(message->subject().isEmpty());
    QVERIFY(message->body().isEmpty());
}

void TestEmailMessage::parseAgainStartsFresh()
{
    const auto message = std::make_unique<EmailMessage>();
    QVERIFY(message->parseFile(QFINDTESTDATA("fixtures/mixed_nested.eml")));
    QCOMPARE(message->attachments().size(), 2);
    QVERIFY(message->parseFile(QFINDTESTDATA("fixtures/latin1_base64.eml")));
    QCOMPARE(message->subject(), QStringLiteral("B\u00fccher f\u00fcr \u00c4rzte"));
    QVERIFY(message->attachments().isEmpty());
    // Recipients add up within one mail, so exactly one entry here shows that the list was emptied
    // before the second parse.
    QVERIFY(message->to() == QStringList{"anna@example.org"});
}

void TestEmailMessage::damagedInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("body");

    QTest::newRow("empty") << QByteArray() << false << QString();
    // A single header line is refused, but two are accepted even without the empty line after the
    // header, as the next row shows.
    QTest::newRow("one line") << QByteArray("Subject: only\r\n") << false << QString();
    QTest::newRow("no blank line after header") << QByteArray("Subject: a\r\nTo: b@example.org\r\n") << true
                                                << QString();
    // Once the boundary is known, only the boundary line ends the header.
    QTest::newRow("boundary never occurs")
        << QByteArray("Content-Type: multipart/mixed; boundary=x\r\nSubject: s\r\n\r\ntext\r\nmore\r\n") << false
        << QString();
    QTest::newRow("multipart ends after first line")
        << QByteArray("Content-Type: multipart/mixed; boundary=x\r\nSubject: s\r\n\r\n--x\r\nContent-Type: text/plain")
        << false << QString();
    // Closing the multipart right after opening it gives an empty body but still counts as
    // success.
    QTest::newRow("multipart closes at once")
        << QByteArray("Content-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\n--x--\r\n") << true << QString();
    // The second part breaks off, so the result is false, yet the finished first part stays in the
    // body. A false result therefore does not mean an empty message.
    QTest::newRow("ends after a boundary's next line")
        << QByteArray("Content-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\nContent-Type: text/plain\r\n\r\n"
                      "kept\r\n--x\r\nContent-Type: text/plain")
        << false << QStringLiteral("kept\r\n");
    // The zero byte is added on its own because a QByteArray built from a literal ends at the
    // first zero. The rest of that line is lost with its break, so ab runs straight into next.
    QTest::newRow("zero byte cuts the line")
        << QByteArray("Subject: z\r\n\r\nab") + '\0' + "cd\r\nnext\r\n" << true << QStringLiteral("abnext\r\n");
    QTest::newRow("binary part type") << QByteArray("Content-Type: application/octet-stream\r\n\r\n\x01\x02\r\n")
                                      << true << QString();

    const QByteArray longHeader = "Subject: " + QByteArray(100000, 'h') + "\r\n\r\nbody\r\n";
    QTest::newRow("100 KB header line") << longHeader << true << QStringLiteral("body\r\n");

    QByteArray nested("Content-Type: multipart/mixed; boundary=b0\r\n\r\n--b0\r\n");
    // Each turn declares a boundary and opens it at once, so b1 to b50 lie inside b0. The closing
    // lines further down run from 50 to 0, innermost first.
    for (int depth = 1; depth <= 50; ++depth)
        nested += "Content-Type: multipart/mixed; boundary=b" + QByteArray::number(depth) + "\r\n\r\n--b"
                  + QByteArray::number(depth) + "\r\n";
    nested += "Content-Type: text/plain\r\n\r\ndeep\r\n";
    for (int depth = 50; depth >= 0; --depth)
        nested += "--b" + QByteArray::number(depth) + "--\r\n";
    QTest::newRow("multipart nested 50 deep") << nested << true << QStringLiteral("deep\r\n");

    const QByteArray longBodyLine = "Content-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\n"
                                    "Content-Type: text/plain\r\n\r\n" + QByteArray(70000, 'l') + "\r\n--x--\r\n";
    // The line is cut after 65535 characters and a break is put in, which leaves 70000 - 65535 =
    // 4465 characters for the second piece.
    QTest::newRow("body line over 64 KiB in pieces") << longBodyLine << true
                                                     << QString(QString(65535, 'l') + "\r\n" + QString(4465, 'l') + "\r\n");
}

void TestEmailMessage::damagedInput()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, result);
    QFETCH(QString, body);

    const Parsed parsed = parseBytes(input);
    QCOMPARE(parsed.result, result);
    // The body is compared for failed parses too, since text read before the damage can remain.
    QCOMPARE(parsed.message->body(), body);
}

// Every prefix of every fixture, copies with flipped bytes and random bytes:
// no crash and no read outside a buffer (checked in the sanitizer build).
void TestEmailMessage::truncatedAndFlippedFixtures()
{
    const QStringList files = QDir(QFINDTESTDATA("fixtures")).entryList({"*.eml"}, QDir::Files);
    // Guards against a fixture directory that isn't found, which would leave the loop below with
    // nothing to do.
    QVERIFY(files.size() >= 10);
    // The fixed seed gives the same bytes in each run, so a crash can be repeated. All draws share
    // this generator, so a new fixture or another number of rounds changes the bytes of those
    // after it.
    QRandomGenerator generator(42);
    // One message serves for all inputs, so whatever a damaged mail leaves behind is also put to
    // the test by the next parse.
    const auto message = std::make_unique<EmailMessage>();
    QByteArray garbage(65536 * 3, '\0');
    for (char &byte : garbage)
        byte = char(generator.bounded(256));
    MemoryInputStream garbageStream(garbage);
    // The result is ignored on purpose here and below: damaged input may parse or fail, it just
    // must not crash.
    message->parse(&garbageStream);
    for (const QString &file : files) {
        const QByteArray bytes = fixtureBytes(file);
        // The end is included, so both the empty prefix and the whole mail are parsed.
        for (int length = 0; length <= bytes.size(); ++length) {
            MemoryInputStream stream(bytes.left(length));
            message->parse(&stream);
        }
        for (int round = 0; round < 200; ++round) {
            // Each round starts from a new copy, so damage does not pile up. At most four bytes
            // differ, as a place can be drawn twice or get its old value again.
            QByteArray damaged = bytes;
            for (int flips = 0; flips < 4; ++flips)
                damaged[int(generator.bounded(damaged.size()))] = char(generator.bounded(256));
            MemoryInputStream stream(damaged);
            message->parse(&stream);
        }
    }
}

// Prints the figures of 1 MB and 10 MB; a quadratic decoder would need about
// a hundred times as long for the larger body.
void TestEmailMessage::quotedPrintableTimeIsLinear()
{
#ifdef QUORVANE_SANITIZED_BUILD
    QSKIP("timings mean nothing under the sanitizers");
#endif
    auto bestOfThree = [](const QByteArray &mail, QString &body) {
        // The fastest of three runs counts, because other load on the machine can only make a run
        // slower. The largest value as a start lets the first run always replace it.
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            const Parsed parsed = parseBytes(mail);
            // The time is taken before the body is copied out, so only building the stream and the
            // message and parsing are measured.
            best = qMin(best, timer.nsecsElapsed());
            body = parsed.message->body();
        }
        return best;
    };
    QString smallBody;
    QString largeBody;
    // The sizes are those of the encoded mail, 1048576 bytes and ten times that.
    const qint64 small = bestOfThree(quotedPrintableMail(1 << 20), smallBody);
    const qint64 large = bestOfThree(quotedPrintableMail(10 << 20), largeBody);
    // The lower bound of one nanosecond prevents a division by zero.
    const double ratio = double(large) / double(qMax<qint64>(small, 1));
    qInfo("quoted-printable body: 1 MB %.1f ms, 10 MB %.1f ms, ratio %.1f", small / 1e6, large / 1e6, ratio);

    // The expected start runs on into the next Gr, so it holds only if the soft break was removed
    // without a trace.
    QVERIFY(largeBody.startsWith(QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen, die Zeile ist lang genug f\u00fcr Gr")));
    // The mail has equals signs only in escapes and soft breaks, so one left over means that
    // something was not decoded.
    QVERIFY(!largeBody.contains(QLatin1Char('=')));
    QVERIFY(largeBody.size() > 9 * smallBody.size());
    // Linear decoding gives a ratio near 10 and quadratic decoding one near 100. The limit of 30
    // lies between them and leaves room for uneven timings.
    QVERIFY2(ratio < 30.0, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
}

// The generated moc code is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QUORVANE_TEST_MAIN(TestEmailMessage)
#include "tst_emailmessage.moc"
