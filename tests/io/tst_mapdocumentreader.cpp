// The map reader builds the DOM itself, in pieces; the walks and the stored
// notes must see what QDomDocument::setContent would have built.
#include "importfixture.h"
#include "importprogress.h"
#include "mapdocumentreader.h"
#include "testenvironment.h"

#include <QDomDocument>

using namespace ImportFixture;

class TestMapDocumentReader : public QObject
{
    Q_OBJECT

private slots:
    void buildsWhatTheDomParserBuilds_data();
    void buildsWhatTheDomParserBuilds();
    void refusesWhatTheDomParserRefuses_data();
    void refusesWhatTheDomParserRefuses();
    void readsAcrossPieces();
};

namespace {
QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The root element as the importer stores notes: in a document of its own,
// indented by 4.
QString rootText(const QDomDocument &document)
{
    QDomDocument own;
    own.appendChild(own.importNode(document.documentElement(), true));
    return own.toString(4);
}

MapDocumentReader::Result read(const QByteArray &xml, QDomDocument *document, int *counted)
{
    ImportProgress progress(QStringLiteral("test"));
    return MapDocumentReader::read(xml, QLatin1String("node"), progress, document, counted);
}
} // namespace

void TestMapDocumentReader::buildsWhatTheDomParserBuilds_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("nodeElements");
    QTest::newRow("FreeMind fixture") << fixtureBytes(QStringLiteral("garden.mm")) << 8;
    QTest::newRow("MindManager fixture") << fixtureBytes(QStringLiteral("moving.xml")) << 0;
    QTest::newRow("mixed text, entities and character references")
        << QByteArray("<map><node><p>Every <b>morning</b> &amp; evening&#160;<i>x</i> &lt;y&gt; </p></node></map>") << 1;
    QTest::newRow("CDATA beside text") << QByteArray("<map><n><![CDATA[<b>raw</b>]]> tail</n></map>") << 0;
    QTest::newRow("comments and processing instructions")
        << QByteArray("<map><!-- a comment --><?target some data?><node/></map>") << 1;
    QTest::newRow("whitespace between elements") << QByteArray("<map>\n  <node/>\n  <b> </b>\n\t<c>\r\n</c></map>") << 1;
    QTest::newRow("prefixes and default namespace")
        << QByteArray("<ap:Map xmlns:ap=\"urn:a\" xmlns:cor=\"urn:c\"><ap:Topic cor:x=\"1\"/>"
                      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><p>t</p></html></ap:Map>")
        << 0;
    QTest::newRow("attribute values normalised") << QByteArray("<map><node A=\"x&#10;y\" C=\" s \"/></map>") << 1;
    QTest::newRow("internal entity") << QByteArray("<!DOCTYPE map [<!ENTITY co \"Company\">]>"
                                                   "<map><node TEXT=\"&co;\">&co; text</node></map>")
                                     << 1;
    QTest::newRow("undeclared entities")
        << QByteArray("<map><node TEXT=\"x&nbsp;y\"/><p>a&nbsp;b &copy; c &nbsp; &copy;</p></map>") << 1;
    QTest::newRow("Latin-1 named in the declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><map><node TEXT=\"K\xfcrbis\"/></map>") << 1;
}

void TestMapDocumentReader::buildsWhatTheDomParserBuilds()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, nodeElements);
    QDomDocument expected;
    QVERIFY(expected.setContent(xml, false));
    QDomDocument built;
    int counted = -1;

    QCOMPARE(read(xml, &built, &counted), MapDocumentReader::Result::Read);

    QCOMPARE(rootText(built), rootText(expected));
    QCOMPARE(counted, nodeElements);
}

void TestMapDocumentReader::refusesWhatTheDomParserRefuses_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("element left open") << QByteArray("<map><node></map>");
    QTest::newRow("document cut short") << QByteArray("<map><node/>");
    QTest::newRow("text after the root") << QByteArray("<map/>junk");
    QTest::newRow("two roots") << QByteArray("<map/><map/>");
}

void TestMapDocumentReader::refusesWhatTheDomParserRefuses()
{
    QFETCH(QByteArray, xml);
    QVERIFY(!QDomDocument().setContent(xml, false));
    QDomDocument built;
    int counted = 0;
    QCOMPARE(read(xml, &built, &counted), MapDocumentReader::Result::Refused);
    QVERIFY(built.documentElement().isNull());
}

// Pieces of the input end inside names, texts and attribute values.
void TestMapDocumentReader::readsAcrossPieces()
{
    QByteArray xml = "<map>";
    for (int i = 0; xml.size() < 300 * 1024; ++i) {
        xml += "<node TEXT=\"Node " + QByteArray::number(i) + "\"><p>Text " + QByteArray::number(i)
            + " &amp; more</p></node>";
    }
    xml += "</map>";
    QDomDocument expected;
    QVERIFY(expected.setContent(xml, false));
    QDomDocument built;
    int counted = 0;

    QCOMPARE(read(xml, &built, &counted), MapDocumentReader::Result::Read);

    QCOMPARE(rootText(built), rootText(expected));
    QCOMPARE(counted, expected.elementsByTagName(QStringLiteral("node")).size());
}

QUORVANE_TEST_MAIN(TestMapDocumentReader)
#include "tst_mapdocumentreader.moc"
