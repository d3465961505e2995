/*
 * Checks the mailto links that XASendMessage builds from recipients, subject and body, without
 * starting a mail program. A recorder takes over the mailto scheme before each test and gives it
 * back afterwards, so what send() opens ends up in a list of URLs. The tests compare the encoded
 * form, because the escapes are what matters here.
 */
#include "testenvironment.h"
#include "xasendmessage.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>

// Stands in for the user's mail program.
class MailtoRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Found by its name at run time, so the name has to match the string given in init().
    void openUrl(const QUrl &url) { urls << url; }
};

class TestXASendMessage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void send_data();
    void send();
    void sendTwice();

private:
    // One recorder serves all tests and outlives each registration, so the handler never points to
    // a destroyed object.
    MailtoRecorder m_recorder;
};

void TestXASendMessage::init()
{
    // Drops the links of the row before; send() expects exactly one.
    m_recorder.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_recorder, "openUrl");
}

void TestXASendMessage::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

void TestXASendMessage::send_data()
{
    QTest::addColumn<QStringList>("recipients");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("link");

    QTest::newRow("subject only") << QStringList() << QStringLiteral("Hello World") << QString()
                                  << QByteArray("mailto:?subject=Hello%20World");
    // The subject key is written even when empty, while an empty body leaves its key out.
    QTest::newRow("empty subject is still written") << QStringList() << QString() << QString()
                                                    << QByteArray("mailto:?subject=");
    // Addresses are compared without regard to case, and the spelling added first is kept.
    QTest::newRow("same recipient in other case")
        << QStringList{QStringLiteral("Anna@Example.org"), QStringLiteral("anna@example.ORG")}
        << QStringLiteral("Hi") << QString() << QByteArray("mailto:Anna@Example.org?subject=Hi");
    // Recipients keep the order in which they were added, joined by a plain comma.
    QTest::newRow("two recipients")
        << QStringList{QStringLiteral("a@example.org"), QStringLiteral("b@example.org")}
        << QStringLiteral("Hi") << QString() << QByteArray("mailto:a@example.org,b@example.org?subject=Hi");
    // Escapes are made from the UTF-8 bytes: ü becomes C3 BC and ß becomes C3 9F.
    QTest::newRow("umlaut in body") << QStringList() << QStringLiteral("Hi") << QStringLiteral("Gr\u00fc\u00dfe")
                                    << QByteArray("mailto:?subject=Hi&body=Gr%C3%BC%C3%9Fe");
    // A line feed becomes %0A as it is, without a carriage return.
    QTest::newRow("two lines") << QStringList() << QStringLiteral("Task") << QStringLiteral("one\ntwo")
                               << QByteArray("mailto:?subject=Task&body=one%0Atwo");
    // A raw & or # would end the subject early, and a raw % would start an escape. The characters
    // - . _ ~ need none.
    QTest::newRow("reserved characters")
        << QStringList() << QStringLiteral("a&b=c?d#e") << QStringLiteral("100% -._~ +")
        << QByteArray("mailto:?subject=a%26b%3Dc%3Fd%23e&body=100%25%20-._~%20%2B");
}

void TestXASendMessage::send()
{
    QFETCH(QStringList, recipients);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QByteArray, link);

    XASendMessage message(nullptr);
    for (const QString &recipient : recipients)
        message.addRecipient(recipient);
    message.setSubject(subject);
    message.setBody(body);
    message.send();

    // Checked first, as first() needs a list that is not empty.
    QCOMPARE(m_recorder.urls.size(), 1);
    QCOMPARE(m_recorder.urls.first().toEncoded(), link);
}

// An object can be used again: a new subject replaces the old one, and the body set in between
// shows up in the second link alone.
void TestXASendMessage::sendTwice()
{
    XASendMessage message(nullptr);
    message.setSubject(QStringLiteral("First"));
    message.send();
    message.setSubject(QStringLiteral("Second"));
    message.setBody(QStringLiteral("Text"));
    message.send();

    QCOMPARE(m_recorder.urls.size(), 2);
    QCOMPARE(m_recorder.urls.at(0).toEncoded(), QByteArray("mailto:?subject=First"));
    QCOMPARE(m_recorder.urls.at(1).toEncoded(), QByteArray("mailto:?subject=Second&body=Text"));
}

QUORVANE_TEST_MAIN(TestXASendMessage)
#include "tst_xasendmessage.moc"
