/*
 * Passes links to XAImportHelper and compares the subject, body and local path it derives from
 * them. The suite first fills a "mails" folder under the home directory with fixture copies and a
 * text file, using names with blanks, an umlaut or an upper-case suffix. A data-driven test then
 * gives each link to a new helper, and a last test uses a fixture where it lies in the test data.
 * The rows depend on those copies being there and on names such as gone.eml being absent.
 */
#include "testenvironment.h"
#include "xaimporthelper.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

class TestXAImportHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void droppedLink_data();
    void droppedLink();
    void fixtureFileUrl();
};

namespace {

// Subject expected from plain_qp_utf8.eml, behind the "MAIL: " that the helper puts in front.
const QString Greeting = QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen");
// Body expected from the same mail. The long sentence stays one line, so soft line breaks of the
// transfer encoding must be gone, while the real CRLF line ends are kept.
const QString GreetingBody = QStringLiteral("Hallo Ben,\r\ndie B\u00fccher sind da. Dieser Satz ist etwas l\u00e4nger "
                                            "und wird weich umbrochen.\r\n\r\nViele Gr\u00fc\u00dfe\r\nAnna\r\n");

// An empty name gives the folder itself, which is how initTestCase() creates it.
QString mailPath(const QString &name)
{
    return QDir::homePath() + QStringLiteral("/mails/") + name;
}

// "file:///..." with blanks as "%20".
QString fileUrl(const QString &name)
{
    // Non-ASCII letters are escaped too: "Anna Müller.vcf" ends as Anna%20M%C3%BCller.vcf, so the
    // helper has to decode the link before it can find the file.
    return QUrl::fromLocalFile(mailPath(name)).toString(QUrl::FullyEncoded);
}

void copyFixture(const QString &fixture, const QString &name)
{
    // QFile::copy() does not overwrite, so a file left under the target name makes this fail.
    QVERIFY(QFile::copy(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture), mailPath(name)));
}

} // namespace

void TestXAImportHelper::initTestCase()
{
    // The folder has to exist before the first copy, because QFile::copy() creates no directories.
    QVERIFY(QDir().mkpath(mailPath(QString())));
    copyFixture(QStringLiteral("plain_qp_utf8.eml"), QStringLiteral("Brief an Ben.EML"));
    copyFixture(QStringLiteral("html_only_1252.eml"), QStringLiteral("html.eml"));
    copyFixture(QStringLiteral("alternative_plain_html.eml"), QStringLiteral("alternative.eml"));
    copyFixture(QStringLiteral("plain_qp_utf8.eml"), QStringLiteral("read only.eml"));
    // Reading a mail must not need write access to it. The permission is set after the copy, which
    // brings its own.
    QVERIFY(QFile::setPermissions(mailPath(QStringLiteral("read only.eml")), QFile::ReadOwner));
    copyFixture(QStringLiteral("contact.vcf"), QStringLiteral("Anna M\u00fcller.vcf"));
    // Closed and flushed by its destructor when this function ends, so the text is on disk before
    // the first row runs.
    QFile notes(mailPath(QStringLiteral("my notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("notes\n");
}

void TestXAImportHelper::droppedLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<bool>("localFileExists");

    const QString letter = QStringLiteral("Brief an Ben.EML");
    QTest::newRow("file URL of a plain mail, %20, .EML")
        << fileUrl(letter) << "MAIL: " + Greeting << GreetingBody << mailPath(letter) << true;
    QTest::newRow("read-only mail")
        << fileUrl(QStringLiteral("read only.eml")) << "MAIL: " + Greeting << GreetingBody
        << mailPath(QStringLiteral("read only.eml")) << true;
    // A mail without a usable body still gives its decoded subject; the empty body column also
    // means that hasParsedBody() must be false.
    QTest::newRow("HTML-only mail has no body")
        << fileUrl(QStringLiteral("html.eml")) << QStringLiteral("MAIL: Preis 80 \u20ac") << QString()
        << mailPath(QStringLiteral("html.eml")) << true;
    QTest::newRow("alternative mail takes the HTML, so no body")
        << fileUrl(QStringLiteral("alternative.eml")) << QStringLiteral("MAIL: Alternative") << QString()
        << mailPath(QStringLiteral("alternative.eml")) << true;
    // Without a file to read, a mail or card is named by its bare file name, and the suffix test
    // ignores case, as gone.VCF shows.
    QTest::newRow("missing mail") << fileUrl(QStringLiteral("gone.eml")) << QStringLiteral("MAIL: gone.eml")
                                  << QString() << mailPath(QStringLiteral("gone.eml")) << false;
    QTest::newRow("missing card") << fileUrl(QStringLiteral("gone.VCF")) << QStringLiteral("VCF: gone.VCF")
                                  << QString() << mailPath(QStringLiteral("gone.VCF")) << false;
    // Other missing files show the link as dropped, then the decoded path in brackets.
    const QString pdf = fileUrl(QStringLiteral("report.pdf"));
    QTest::newRow("missing PDF") << pdf << "FILE: " + pdf + " [" + mailPath(QStringLiteral("report.pdf")) + "]"
                                 << QString() << mailPath(QStringLiteral("report.pdf")) << false;
    // Unlike the missing card above, an existing one gets "FILE: " and its full path, without the
    // link.
    const QString card = QStringLiteral("Anna M\u00fcller.vcf");
    QTest::newRow("existing card is only named")
        << fileUrl(card) << "FILE: " + mailPath(card) << QString() << mailPath(card) << true;
    QTest::newRow("existing file with a blank")
        << fileUrl(QStringLiteral("my notes.txt")) << "FILE: " + mailPath(QStringLiteral("my notes.txt"))
        << QString() << mailPath(QStringLiteral("my notes.txt")) << true;
    // The scheme is matched in any case, but the link is shown as it was written and yields no
    // local path.
    QTest::newRow("https any case") << QStringLiteral("HTTPS://example.org/a?b=c")
                                    << QStringLiteral("WEB: HTTPS://example.org/a?b=c") << QString() << QString()
                                    << false;
    QTest::newRow("http") << QStringLiteral("http://example.org") << QStringLiteral("WEB: http://example.org")
                          << QString() << QString() << false;
    QTest::newRow("plain path of a mail") << mailPath(letter) << "MAIL: " + Greeting << GreetingBody
                                          << mailPath(letter) << true;
    QTest::newRow("plain text") << QStringLiteral("Buy milk") << QStringLiteral("Buy milk") << QString()
                                << QString() << false;
    // With nothing behind the third slash there is no path, so the link is kept as plain text.
    QTest::newRow("eight characters are no file URL") << QStringLiteral("file:///") << QStringLiteral("file:///")
                                                      << QString() << QString() << false;
    QTest::newRow("file URL with a host") << QStringLiteral("file://host/x.txt")
                                          << QStringLiteral("FILE: file://host/x.txt [//host/x.txt]") << QString()
                                          << QStringLiteral("//host/x.txt") << false;
}

void TestXAImportHelper::droppedLink()
{
    QFETCH(QString, link);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, localPath);
    QFETCH(bool, localFileExists);

    XAImportHelper helper(link, nullptr);
    QCOMPARE(helper.parsedSubject(), subject);
    QCOMPARE(helper.parsedBody(), body);
    // Ties the flag to the text: it may be true just when a body was found.
    QCOMPARE(helper.hasParsedBody(), !body.isEmpty());
    QCOMPARE(helper.localFilePath(), localPath);
    QCOMPARE(helper.localFileExists(), localFileExists);
}

// "file://" followed by the fixture's own path, as a file manager drops it.
void TestXAImportHelper::fixtureFileUrl()
{
    const QString path = QFINDTESTDATA("fixtures/plain_qp_utf8.eml");
    QVERIFY(path.startsWith(QLatin1Char('/')));
    XAImportHelper helper(QStringLiteral("file://") + path, nullptr);
    QCOMPARE(helper.parsedSubject(), "MAIL: " + Greeting);
    QVERIFY(helper.hasParsedBody());
    QCOMPARE(helper.parsedBody(), GreetingBody);
    QVERIFY(helper.localFileExists());
}

QUORVANE_TEST_MAIN(TestXAImportHelper)
#include "tst_xaimporthelper.moc"
