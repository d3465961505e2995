// The map reader builds the DOM itself, in pieces; the walks and the stored
// notes must see what QDomDocument::setContent would have built.
#include "importfixture.h"
#include "importprogress.h"
#include "mapdocumentreader.h"
#include "maptextprescan.h"
#include "testenvironment.h"

#include <QDomDocument>

using namespace ImportFixture;

// QDomDocument::setContent serves as the yardstick: accepted inputs are compared as serialised
// text, so a difference in names, attributes, text or nesting under the root shows up. Refused
// inputs are checked by reason and line instead.
class TestMapDocumentReader : public QObject
{
    Q_OBJECT

private slots:
    void buildsWhatTheDomParserBuilds_data();
    void buildsWhatTheDomParserBuilds();
    void refusesWithTheReason_data();
    void refusesWithTheReason();
    void readsAcrossPieces();
};

namespace {
// A fixture that cannot be opened gives an empty array, which then fails the setContent check in
// the test that uses it.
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
    // importNode makes a deep copy, so the document passed in keeps its root. A document type,
    // comments or processing instructions outside the root are left out of the comparison.
    own.appendChild(own.importNode(document.documentElement(), true));
    return own.toString(4);
}

// Runs the reader with "node" as the element name to count. A caller that expects success can
// leave out the refusal; a local one then takes its place, so the reader gets a valid pointer
// either way.
MapDocumentReader::Result read(const QByteArray &xml, QDomDocument *document, int *counted,
                               ImportRefusal *refusal = nullptr)
{
    ImportProgress progress(QStringLiteral("test"));
    ImportRefusal ignored;
    return MapDocumentReader::read(xml, QLatin1String("node"), progress, document, counted,
                                   refusal ? refusal : &ignored);
}

QByteArray elementWithAttributes(int count)
{
    QByteArray xml = "<map>\n<node";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    return xml + "/></map>";
}
} // namespace

void TestMapDocumentReader::buildsWhatTheDomParserBuilds_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("nodeElements");
    // What the DOM parser is given instead, where the reader reads otherwise.
    QTest::addColumn<QByteArray>("domXml");
    QTest::newRow("FreeMind fixture") << fixtureBytes(QStringLiteral("garden.mm")) << 8 << QByteArray();
    // MindManager's map has no element called "node", so the expected count is 0 although the
    // whole tree is built.
    QTest::newRow("MindManager fixture") << fixtureBytes(QStringLiteral("moving.xml")) << 0 << QByteArray();
    QTest::newRow("mixed text, entities and character references")
        << QByteArray("<map><node><p>Every <b>morning</b> &amp; evening&#160;<i>x</i> &lt;y&gt; </p></node></map>")
        << 1 << QByteArray();
    // The element here is "n", which must not be counted as "node".
    QTest::newRow("CDATA beside text") << QByteArray("<map><n><![CDATA[<b>raw</b>]]> tail</n></map>")
        << 0 << QByteArray();
    QTest::newRow("comments and processing instructions")
        << QByteArray("<map><!-- a comment --><?target some data?><node/></map>") << 1 << QByteArray();
    QTest::newRow("whitespace between elements") << QByteArray("<map>\n  <node/>\n  <b> </b>\n\t<c>\r\n</c></map>")
        << 1 << QByteArray();
    QTest::newRow("prefixes and default namespace")
        << QByteArray("<ap:Map xmlns:ap=\"urn:a\" xmlns:cor=\"urn:c\"><ap:Topic cor:x=\"1\"/>"
                      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><p>t</p></html></ap:Map>")
        << 0 << QByteArray();
    // By the XML rules a line feed written as a reference stays a line feed in an attribute value,
    // while a literal one would become a space.
    QTest::newRow("attribute values normalised") << QByteArray("<map><node A=\"x&#10;y\" C=\" s \"/></map>")
        << 1 << QByteArray();
    QTest::newRow("document type without declarations") << QByteArray("<!DOCTYPE map><map><node/></map>")
        << 1 << QByteArray();
    // The quoted name contains both '>' and '[', so a scan for the end of the document type or for
    // declarations has to skip quoted text.
    QTest::newRow("document type naming an outside file")
        << QByteArray("<!DOCTYPE map SYSTEM \"map>[1].dtd\"><map><node/></map>") << 1 << QByteArray();
    // References are not resolved in comments and CDATA, so these lone halves are plain characters
    // and no ground for refusal.
    QTest::newRow("surrogate reference inside a comment and CDATA is text")
        << QByteArray("<map><!-- &#xd835; --><node><![CDATA[&#xdecc;]]></node></map>") << 1 << QByteArray();
    // The limit is inclusive; the refusal rows use one attribute more.
    QTest::newRow("as many attributes as allowed")
        << elementWithAttributes(MapTextPrescan::MaxAttributesPerElement) << 1 << QByteArray();
    // With no document type these entities are undeclared, and the reader must treat them just as
    // the DOM parser does, in values and in text.
    QTest::newRow("undeclared entities")
        << QByteArray("<map><node TEXT=\"x&nbsp;y\"/><p>a&nbsp;b &copy; c &nbsp; &copy;</p></map>")
        << 1 << QByteArray();
    // The byte 0xfc alone is not valid UTF-8, so the text comes out right only if the declared
    // encoding is followed.
    QTest::newRow("Latin-1 named in the declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><map><node TEXT=\"K\xfcrbis\"/></map>")
        << 1 << QByteArray();
    // FreeMind writes a character beyond the first 65,536 as two references
    // to the halves of its UTF-16 form. (The DOM parser reads even a single
    // reference to such a character wrongly: it is given UTF-8.)
    QTest::newRow("halves of characters, hexadecimal, in an attribute and in text")
        << QByteArray("<map><node TEXT=\"Math &#xd835;&#xdecc; sign\"><p>&#xD83C;&#xDF31; sprout</p></node></map>") << 1
        << QString::fromUtf8(u8"<map><node TEXT=\"Math \U0001D6CC sign\"><p>\U0001F331 sprout</p></node></map>")
               .toUtf8();
    // 55357 is 0xD83D and 56832 is 0xDE00; (0x3D * 0x400) + 0x200 + 0x10000 gives U+1F600.
    QTest::newRow("halves of a character, decimal")
        << QByteArray("<map><node TEXT=\"&#55357;&#56832;\"/></map>") << 1
        << QString::fromUtf8(u8"<map><node TEXT=\"\U0001F600\"/></map>").toUtf8();
    QTest::newRow("halves of a character in a single-quoted value beside other references")
        << QByteArray("<map><node TEXT='&#228;&#xd83d;&#xde00;&amp;'/></map>") << 1
        << QString::fromUtf8(u8"<map><node TEXT='\u00e4\U0001F600&amp;'/></map>").toUtf8();
}

void TestMapDocumentReader::buildsWhatTheDomParserBuilds()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, nodeElements);
    QFETCH(QByteArray, domXml);
    QDomDocument expected;
    // The false turns namespace processing off, so a prefix stays part of the element name in the
    // expected tree.
    QVERIFY(expected.setContent(domXml.isEmpty() ? xml : domXml, false));
    QDomDocument built;
    // Starting at -1 makes sure that an expected 0 was really written by the reader.
    int counted = -1;

    QCOMPARE(read(xml, &built, &counted), MapDocumentReader::Result::Read);

    QCOMPARE(rootText(built), rootText(expected));
    QCOMPARE(counted, nodeElements);
}

void TestMapDocumentReader::refusesWithTheReason_data()
{
    using Reason = ImportRefusal::Reason;
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("line");
    // The reason travels as an int, so the test data needs no metatype for the enum.
    const auto row = [](const char *name, const QByteArray &xml, Reason reason, int line) {
        QTest::newRow(name) << xml << int(reason) << line;
    };
    row("element left open", "<map>\n<node>\n</map>", Reason::NotWellFormed, 3);
    row("document cut short", "<map><node/>", Reason::NotWellFormed, 1);
    row("text after the root", "<map/>\njunk", Reason::NotWellFormed, 2);
    row("two roots", "<map/><map/>", Reason::NotWellFormed, 1);
    row("internal entity", "<!DOCTYPE map [<!ENTITY co \"Company\">]>\n<map><node TEXT=\"&co;\"/></map>",
        Reason::DeclaresDocumentType, 1);
    row("attribute defaults", "<?xml version=\"1.0\"?>\n<!DOCTYPE map [<!ATTLIST node A CDATA \"x\">]><map/>",
        Reason::DeclaresDocumentType, 2);
    // The quoted '>' does not end the document type, so the declarations behind it must still be
    // found.
    row("declarations after a quoted '>'", "<!DOCTYPE map SYSTEM \">\" [<!ENTITY e \"x\">]><map/>",
        Reason::DeclaresDocumentType, 1);
    // The reported line is that of the value, 3, and not that of the tag's start, 2.
    row("lone high half", "<map>\n<node\nTEXT=\"a&#xd835;b\"/></map>", Reason::BrokenCharacterReference, 3);
    row("lone low half", "<map><p>&#xdecc;</p></map>", Reason::BrokenCharacterReference, 1);
    row("halves reversed", "<map><p>&#xdecc;&#xd835;</p></map>", Reason::BrokenCharacterReference, 1);
    row("high half before another character", "<map><p>&#xd835;&#x41;</p></map>",
        Reason::BrokenCharacterReference, 1);
    // 55349 is 0xD835, a high half, and the value ends before a low half can follow.
    row("high half at the end of a value", "<map><node TEXT=\"&#55349;\"/></map>",
        Reason::BrokenCharacterReference, 1);
    row("one attribute too many", elementWithAttributes(MapTextPrescan::MaxAttributesPerElement + 1),
        Reason::TooManyAttributes, 2);
    // The enclosing map element brings the nesting to one level more than MaxMapDepth.
    row("nested too deeply",
        "<map>" + QByteArray("<node>").repeated(XAImportManager::MaxMapDepth) + QByteArray("</node>").repeated(1000)
            + "</map>",
        Reason::NestedTooDeeply, 1);
    row("text too long", "<map>\n<p>" + QByteArray(XAImportManager::MaxFieldLength + 1, 'x') + "</p></map>",
        Reason::ValueTooLong, 2);
}

void TestMapDocumentReader::refusesWithTheReason()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, reason);
    QFETCH(int, line);
    QDomDocument built;
    int counted = 0;
    ImportRefusal refusal;
    QCOMPARE(read(xml, &built, &counted, &refusal), MapDocumentReader::Result::Refused);
    // A refused read must leave no root behind, or a caller could go on with a tree that is only
    // partly built.
    QVERIFY(built.documentElement().isNull());
    QCOMPARE(int(refusal.reason), reason);
    QCOMPARE(refusal.line, qint64(line));
}

// Pieces of the input end inside names, texts and attribute values.
void TestMapDocumentReader::readsAcrossPieces()
{
    QByteArray xml = "<map>";
    // The number in every node makes a lost, repeated or swapped piece visible in the comparison.
    // Entries are appended whole until the text reaches 307200 bytes.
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
