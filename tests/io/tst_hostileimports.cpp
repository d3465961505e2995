// Files made to hurt the importers: forged zip headers, zip bombs, oversized
// values, too many nodes or attributes, entity expansion, halves of
// characters. Each is answered with the "not importable" message and its
// reason, stores nothing and stays within a memory and a time bound; the
// control rows, made by the same helpers, are imported.
#include "hostilenames.h"
#include "importfixture.h"
#include "maptextprescan.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QSettings>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

using namespace ImportFixture;

using HostileFile = QString (*)();
Q_DECLARE_METATYPE(HostileFile)

class TestHostileImports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generatedBombInflatesToOneGiB();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void hostileNamesAreCleaned_data();
    void hostileNamesAreCleaned();
    void deeplyNestedNoteStaysAboutItsSize_data();
    void deeplyNestedNoteStaysAboutItsSize();
};

namespace {
constexpr qint64 MaxGrowthBytes = 200 << 20;
// Far below the minutes an unbounded case takes, far above a refusal's time.
constexpr qint64 MaxImportMs = 15000;
constexpr quint32 TwoGiB = 0x80000000u;
constexpr int BombMebibytes = 1024;
const QByteArray MindManagerOpen = "<ap:Map xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\">";
const QByteArray SmallMindManagerMap =
    MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"Hostile\"/></ap:Topic></ap:OneTopic></ap:Map>";

QString hostilePath(const QString &name)
{
    const QString folder = QDir::homePath() + QStringLiteral("/hostile");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

QString written(const QString &name, const QByteArray &bytes)
{
    const QString path = hostilePath(name);
    return writeFile(path, bytes) ? path : QString();
}

QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

quint32 checksum(const QByteArray &bytes)
{
    return quint32(crc32(0L, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size())));
}

// Raw deflate data: qCompress gives a size, a zlib header, the data and a
// checksum.
QByteArray rawDeflate(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(6).chopped(4);
}

// Deflate data for mebibytes MiB of zeros, at some 1000 to one: one fully
// flushed MiB stands on its own, so copies of it can follow each other, and
// an empty final block ends the stream.
QByteArray zerosDeflated(int mebibytes)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray zeros(1 << 20, '\0');
    QByteArray out(int(deflateBound(&stream, uLong(zeros.size()))) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
    stream.avail_in = uInt(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FULL_FLUSH);
    const int pieceSize = int(stream.total_out);
    deflate(&stream, Z_FINISH);
    const QByteArray end = out.mid(pieceSize, int(stream.total_out) - pieceSize);
    deflateEnd(&stream);
    return out.left(pieceSize).repeated(mebibytes) + end;
}

// One entry named Document.xml, as stored, with what its headers say.
struct ZipEntry
{
    QByteArray data;
    quint16 method = 8;
    quint32 crc = 0;
    quint32 compressedSize = 0;
    quint32 declaredSize = 0;
};

ZipEntry deflatedEntry(const QByteArray &document)
{
    ZipEntry entry;
    entry.data = rawDeflate(document);
    entry.crc = checksum(document);
    entry.compressedSize = quint32(entry.data.size());
    entry.declaredSize = quint32(document.size());
    return entry;
}

ZipEntry bombEntry(quint32 declaredSize)
{
    ZipEntry entry;
    entry.data = zerosDeflated(BombMebibytes);
    entry.compressedSize = quint32(entry.data.size());
    entry.declaredSize = declaredSize;
    return entry;
}

// The archive, with the local and central headers saying what entry says.
QByteArray mapArchive(const ZipEntry &entry)
{
    const QByteArray name = "Document.xml";
    const QByteArray sizes = le32(entry.crc) + le32(entry.compressedSize) + le32(entry.declaredSize);
    const QByteArray local = le32(0x04034b50) + le16(20) + le16(0) + le16(entry.method) + le32(0) + sizes
        + le16(quint16(name.size())) + le16(0) + name;
    const QByteArray central = le32(0x02014b50) + le16(20) + le16(20) + le16(0) + le16(entry.method) + le32(0)
        + sizes + le16(quint16(name.size())) + le16(0) + le16(0) + le16(0) + le16(0) + le32(0) + le32(0) + name;
    const QByteArray end = le32(0x06054b50) + le16(0) + le16(0) + le16(1) + le16(1) + le32(quint32(central.size()))
        + le32(quint32(local.size() + entry.data.size())) + le16(0);
    return local + entry.data + central + end;
}

QString archive(const QString &name, const ZipEntry &entry)
{
    return written(name, mapArchive(entry));
}

QString honestArchive()
{
    return archive(QStringLiteral("honest.mmap"), deflatedEntry(SmallMindManagerMap));
}

QString storedArchive()
{
    ZipEntry entry = deflatedEntry(SmallMindManagerMap);
    entry.method = 0;
    entry.data = SmallMindManagerMap;
    entry.compressedSize = entry.declaredSize;
    return archive(QStringLiteral("stored.mmap"), entry);
}

QString archiveDeclaringTwoGiB()
{
    ZipEntry entry = deflatedEntry(SmallMindManagerMap);
    entry.declaredSize = TwoGiB;
    return archive(QStringLiteral("two-gib.mmap"), entry);
}

QString archiveWithStreamClaimingTwoGiB()
{
    ZipEntry entry = deflatedEntry(SmallMindManagerMap);
    entry.compressedSize = TwoGiB - 16;
    return archive(QStringLiteral("two-gib-stream.mmap"), entry);
}

QString bombDeclaredHonestly()
{
    return archive(QStringLiteral("bomb.mmap"), bombEntry(quint32(BombMebibytes) << 20));
}

QString bombDeclaredSmall()
{
    return archive(QStringLiteral("bomb-small.mmap"), bombEntry(1024));
}

QString bombDeclaredAtTheLimit()
{
    return archive(QStringLiteral("bomb-limit.mmap"), bombEntry(quint32(XAImportManager::MaxImportFileBytes)));
}

QString archiveWithWrongChecksum()
{
    ZipEntry entry = deflatedEntry(SmallMindManagerMap);
    entry.crc ^= 1;
    return archive(QStringLiteral("checksum.mmap"), entry);
}

QString archiveWithStreamCutShort()
{
    ZipEntry entry = deflatedEntry(SmallMindManagerMap);
    entry.data.chop(entry.data.size() / 2);
    entry.compressedSize = quint32(entry.data.size());
    return archive(QStringLiteral("cut.mmap"), entry);
}

QString archiveWithOversizedAttribute()
{
    const QByteArray text(XAImportManager::MaxFieldLength + 1, 'x');
    return archive(QStringLiteral("attribute.mmap"),
                   deflatedEntry(MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"" + text
                                 + "\"/></ap:Topic></ap:OneTopic></ap:Map>"));
}

QString archiveWithTooManyNodes()
{
    return archive(QStringLiteral("nodes.mmap"),
                   deflatedEntry(MindManagerOpen + QByteArray("<x/>").repeated(XAImportManager::MaxMapNodes)
                                 + "</ap:Map>"));
}

QString freeMindWithHundredMegabyteAttribute()
{
    const QString path = hostilePath(QStringLiteral("attribute-100mb.mm"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray megabyte(1000 * 1000, 'x');
    file.write("<map><node TEXT=\"");
    for (int i = 0; i < 100; ++i)
        file.write(megabyte);
    file.write("\"/></map>");
    return file.error() == QFile::NoError ? path : QString();
}

// The long value is the node's id: a name that long is refused for itself.
QString freeMindWithAttribute(int length)
{
    return written(QStringLiteral("attribute-%1.mm").arg(length),
                   "<map><node TEXT=\"root\" ID=\"" + QByteArray(length, 'x') + "\"/></map>");
}

QString freeMindWithOversizedAttribute()
{
    return freeMindWithAttribute(XAImportManager::MaxFieldLength + 1);
}

QString freeMindWithAttributeAtTheLimit()
{
    return freeMindWithAttribute(XAImportManager::MaxFieldLength);
}

QString freeMindWithOversizedNote()
{
    return written(QStringLiteral("note.mm"), "<map><node TEXT=\"p\"><node TEXT=\"c\"><richcontent TYPE=\"NOTE\">"
                                              "<html><body><p>"
                                                  + QByteArray(XAImportManager::MaxFieldLength + 1, 'x')
                                                  + "</p></body></html></richcontent></node></node></map>");
}

QString freeMindWithTooManyNodes()
{
    return written(QStringLiteral("nodes.mm"),
                   "<map>" + QByteArray("<node/>").repeated(XAImportManager::MaxMapNodes) + "</map>");
}

// Ten entities, each ten of the one before: a billion characters.
QString freeMindWithEntityExpansion()
{
    QByteArray entities = "<!ENTITY e0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i) {
        entities += "<!ENTITY e" + QByteArray::number(i) + " \""
            + ("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    }
    return written(QStringLiteral("entities.mm"),
                   "<?xml version=\"1.0\"?><!DOCTYPE map [" + entities + "]><map><node TEXT=\"&e9;\"/></map>");
}

// An entity of 3,000 characters used 300 times in each of 3,000 names: a
// few KB that would expand to 2.7 billion characters.
QByteArray entityInEveryName(const QByteArray &open, const QByteArray &name, const QByteArray &close, int names)
{
    QByteArray xml = "<!DOCTYPE map [<!ENTITY e \"" + QByteArray(3000, 'x') + "\">]>" + open;
    const QByteArray text = QByteArray("&e;").repeated(300);
    for (int i = 0; i < names; ++i)
        xml += QByteArray(name).replace("%1", text);
    return xml + close;
}

QString mindManagerWithEntityInEveryName()
{
    return archive(QStringLiteral("entities.mmap"),
                   deflatedEntry(entityInEveryName(MindManagerOpen + "<ap:OneTopic>",
                                                   "<ap:Topic><ap:Text PlainText=\"%1\"/></ap:Topic>",
                                                   "</ap:OneTopic></ap:Map>", 3000)));
}

QString freeMindWithEntityInEveryName()
{
    return written(QStringLiteral("entity-names.mm"),
                   entityInEveryName("<map><node TEXT=\"root\">", "<node TEXT=\"%1\"/>", "</node></map>", 120));
}

QByteArray elementWithAttributes(int count)
{
    QByteArray xml = "<map><node TEXT=\"many\"";
    xml.reserve(count * 16);
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"v\"";
    return xml + "/></map>";
}

QString freeMindWith40000Attributes()
{
    return written(QStringLiteral("attributes-40k.mm"), elementWithAttributes(40000));
}

QString freeMindWith200000Attributes()
{
    return written(QStringLiteral("attributes-200k.mm"), elementWithAttributes(200000));
}

QString mindManagerWith40000Attributes()
{
    QByteArray attributes;
    for (int i = 0; i < 40000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"v\"";
    return archive(QStringLiteral("attributes.mmap"),
                   deflatedEntry(MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"t\"" + attributes
                                 + "/></ap:Topic></ap:OneTopic></ap:Map>"));
}

QString freeMindWithAttributesAtTheLimit()
{
    QByteArray xml = "<map><node TEXT=\"root\">";
    for (int node = 0; node < 200; ++node) {
        xml += "<node TEXT=\"n\"";
        for (int i = 1; i < MapTextPrescan::MaxAttributesPerElement; ++i)
            xml += " a" + QByteArray::number(i) + "=\"v\"";
        xml += "/>";
    }
    return written(QStringLiteral("attributes-limit.mm"), xml + "</node></map>");
}

QString freeMindWithLoneHalf()
{
    return written(QStringLiteral("lone.mm"), "<map>\n<node TEXT=\"Math &#xd835; sign\"/></map>");
}

QString freeMindWithReversedHalves()
{
    return written(QStringLiteral("reversed.mm"),
                   "<map>\n<node TEXT=\"a\">\n<richcontent TYPE=\"NOTE\"><html><body><p>&#xdecc;&#xd835;</p>"
                   "</body></html></richcontent></node></map>");
}

QString exportWithTooManyRecords()
{
    return written(QStringLiteral("records.csv"),
                   OmniFocusHeader + QByteArray("a\n").repeated(XAImportManager::MaxCSVRecords + 1));
}

QString exportWithTooManyFields()
{
    return written(QStringLiteral("fields.csv"),
                   OmniFocusHeader + QByteArray("1,Action,a") + QByteArray(",x").repeated(XAImportManager::MaxCSVFields));
}

QString exportOverTheSizeLimit()
{
    const QString path = written(QStringLiteral("large.csv"), OmniFocusHeader);
    // The rest is a hole in the file: its size is what counts.
    return !path.isEmpty() && QFile(path).resize(XAImportManager::MaxCSVFileBytes + 1) ? path : QString();
}

// XML 1.0 carries no control character but tab, line feed and carriage return.
bool xmlCarries(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
    });
}

// The text as an attribute's value; every character that is not plain
// ASCII as a character reference, so that line breaks survive.
QByteArray xmlAttribute(const QString &text)
{
    QByteArray value;
    value.reserve(text.size());
    for (uint c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f && c != '&' && c != '<' && c != '"')
            value += char(c);
        else
            value += "&#" + QByteArray::number(c) + ';';
    }
    return value;
}

// A file of the format with one task of that name.
QString fileWithTaskNamed(Format format, const QString &name)
{
    switch (format) {
    case Format::FreeMind:
        return written(QStringLiteral("named.mm"),
                       "<map><node TEXT=\"Root\"><node TEXT=\"" + xmlAttribute(name) + "\"/></node></map>");
    case Format::MindManager:
        return archive(QStringLiteral("named.mmap"),
                       deflatedEntry(MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"Root\"/>"
                                     + "<ap:SubTopics><ap:Topic><ap:Text PlainText=\"" + xmlAttribute(name)
                                     + "\"/></ap:Topic></ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>"));
    case Format::OmniFocus: {
        QString quoted = name;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return written(QStringLiteral("named.csv"), OmniFocusHeader + QByteArray("1,Action,\"") + quoted.toUtf8()
                                                          + "\",Project,Context,,,,,,\n");
    }
    }
    return QString();
}

QString formatName(Format format)
{
    switch (format) {
    case Format::FreeMind:
        return QStringLiteral("FreeMind map");
    case Format::MindManager:
        return QStringLiteral("MindManager map");
    case Format::OmniFocus:
        return QStringLiteral("OmniFocus CSV export");
    }
    return QString();
}

QMap<QString, int> rowCounts()
{
    QMap<QString, int> counts;
    for (const QString &table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog"})
        counts.insert(table, count(table));
    return counts;
}
} // namespace

void TestHostileImports::init()
{
    QSettings().clear();
}

void TestHostileImports::cleanup()
{
    TestDatabase::closeMaster();
}

// The bomb rows prove nothing unless the bomb is real.
void TestHostileImports::generatedBombInflatesToOneGiB()
{
    QByteArray bomb = zerosDeflated(BombMebibytes);
    QVERIFY2(bomb.size() < 2 << 20, qPrintable(QString::number(bomb.size())));
    z_stream stream{};
    QCOMPARE(inflateInit2(&stream, -MAX_WBITS), Z_OK);
    stream.next_in = reinterpret_cast<Bytef *>(bomb.data());
    stream.avail_in = uInt(bomb.size());
    QByteArray out(1 << 20, Qt::Uninitialized);
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const qint64 inflated = qint64(stream.total_out);
    inflateEnd(&stream);
    QCOMPARE(status, Z_STREAM_END);
    QCOMPARE(inflated, qint64(BombMebibytes) << 20);
}

void TestHostileImports::hostileFilesAreRefused_data()
{
    QTest::addColumn<HostileFile>("make");
    QTest::addColumn<Format>("format");
    // The reason the message gives; empty for a file that is imported.
    QTest::addColumn<QString>("reason");
    // An export's action without a name is left out, and the user told so.
    QTest::addColumn<bool>("leftOut");
    const auto mindManager = Format::MindManager;
    const auto freeMind = Format::FreeMind;
    const auto omniFocus = Format::OmniFocus;
    const auto n = [](qint64 number) { return QLocale().toString(number); };
    const QString damaged = QStringLiteral("its archive is damaged");
    const QString mapTooLarge = QStringLiteral("its map is larger than 64 MB");
    const QString valueTooLong = QStringLiteral("a text or value in line 1 is longer than %1 characters")
                                     .arg(n(XAImportManager::MaxFieldLength));
    const QString ownDocumentType = QStringLiteral("it declares a document type of its own (line 1), which is not read");
    const QString manyAttributes = QStringLiteral("an element in line 1 has more than %1 attributes")
                                       .arg(n(MapTextPrescan::MaxAttributesPerElement));
    const QString manyNodes = QStringLiteral("it has more than %1 elements, attributes and texts (line 1)")
                                  .arg(n(XAImportManager::MaxMapNodes));
    QTest::newRow("control: archive made by the same helper") << &honestArchive << mindManager << QString();
    QTest::newRow("control: map stored uncompressed") << &storedArchive << mindManager << QString();
    QTest::newRow("tiny archive whose map declares 2 GiB") << &archiveDeclaringTwoGiB << mindManager << mapTooLarge;
    QTest::newRow("tiny archive whose map's stream claims 2 GiB")
        << &archiveWithStreamClaimingTwoGiB << mindManager << damaged;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared as 1 GiB") << &bombDeclaredHonestly << mindManager
                                                                      << mapTooLarge;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared as 1 KiB") << &bombDeclaredSmall << mindManager << damaged;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared at the limit")
        << &bombDeclaredAtTheLimit << mindManager << damaged;
    QTest::newRow("map with a wrong checksum") << &archiveWithWrongChecksum << mindManager << damaged;
    QTest::newRow("map whose stream is cut short") << &archiveWithStreamCutShort << mindManager << damaged;
    QTest::newRow("map in an archive with a 1 MiB + 1 attribute") << &archiveWithOversizedAttribute << mindManager
                                                                   << valueTooLong;
    QTest::newRow("map in an archive with too many nodes") << &archiveWithTooManyNodes << mindManager << manyNodes;
    QTest::newRow("map in an archive with an entity in every name") << &mindManagerWithEntityInEveryName
                                                                     << mindManager << ownDocumentType;
    QTest::newRow("map in an archive with 40,000 attributes on an element") << &mindManagerWith40000Attributes
                                                                             << mindManager << manyAttributes;
    QTest::newRow("control: FreeMind attribute at the limit") << &freeMindWithAttributeAtTheLimit << freeMind
                                                              << QString();
    QTest::newRow("control: FreeMind nodes with as many attributes as allowed") << &freeMindWithAttributesAtTheLimit
                                                                                << freeMind << QString();
    QTest::newRow("FreeMind attribute of 100 MB") << &freeMindWithHundredMegabyteAttribute << freeMind
                                                  << QStringLiteral("it is larger than 64 MB");
    QTest::newRow("FreeMind attribute of 1 MiB + 1") << &freeMindWithOversizedAttribute << freeMind << valueTooLong;
    QTest::newRow("FreeMind note of 1 MiB + 1") << &freeMindWithOversizedNote << freeMind << valueTooLong;
    QTest::newRow("FreeMind map with too many nodes") << &freeMindWithTooManyNodes << freeMind << manyNodes;
    QTest::newRow("FreeMind map expanding entities to 1 GB") << &freeMindWithEntityExpansion << freeMind
                                                             << ownDocumentType;
    QTest::newRow("FreeMind map with an entity in every name") << &freeMindWithEntityInEveryName << freeMind
                                                               << ownDocumentType;
    QTest::newRow("FreeMind element with 40,000 attributes") << &freeMindWith40000Attributes << freeMind
                                                             << manyAttributes;
    QTest::newRow("FreeMind element with 200,000 attributes") << &freeMindWith200000Attributes << freeMind
                                                              << manyAttributes;
    QTest::newRow("FreeMind character reference to a lone half")
        << &freeMindWithLoneHalf << freeMind
        << QStringLiteral("a character reference in line 2 is only one half of a character");
    QTest::newRow("FreeMind note with the halves of a character reversed")
        << &freeMindWithReversedHalves << freeMind
        << QStringLiteral("a character reference in line 3 is only one half of a character");
    QTest::newRow("OmniFocus export over the size limit") << &exportOverTheSizeLimit << omniFocus
                                                          << QStringLiteral("it is larger than %1 MB").arg(n(1024));
    QTest::newRow("OmniFocus export with too many records")
        << &exportWithTooManyRecords << omniFocus
        << QStringLiteral("it has more than %1 records").arg(n(XAImportManager::MaxCSVRecords));
    QTest::newRow("OmniFocus record with too many fields")
        << &exportWithTooManyFields << omniFocus
        << QStringLiteral("a record in line 2 has more than %1 fields").arg(n(XAImportManager::MaxCSVFields));
}

void TestHostileImports::hostileFilesAreRefused()
{
    QFETCH(HostileFile, make);
    QFETCH(Format, format);
    QFETCH(QString, reason);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
    const QString path = make();
    QVERIFY(!path.isEmpty());
    const QMap<QString, int> before = rowCounts();
    FakeDialogPresenter dialogs;

    QElapsedTimer timer;
    timer.start();
    const PeakMemoryGrowth growth;
    const QString uid = importFile(manager, format, path);
    const qint64 grown = growth.bytes();
    const qint64 elapsed = timer.elapsed();
    qInfo("%lld bytes", static_cast<long long>(QFileInfo(path).size()));
    QFile::remove(path);

    if (!growth.peakWasReset())
        qWarning("The peak memory cannot be reset here; only a new peak counts.");
    qInfo("%lld ms, peak +%lld KiB", static_cast<long long>(elapsed), static_cast<long long>(grown >> 10));
    QVERIFY2(growth.isKnown() && grown < MaxGrowthBytes, qPrintable(QStringLiteral("%1 MiB").arg(grown >> 20)));
    QVERIFY2(elapsed < MaxImportMs, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    if (reason.isEmpty()) {
        QVERIFY(!uid.isEmpty());
        QCOMPARE(dialogs.messageHeadings, QStringList());
        QCOMPARE(rowCounts().value(QStringLiteral("aiprojects")), before.value(QStringLiteral("aiprojects")) + 1);
    } else {
        QCOMPARE(uid, QString());
        QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
        QCOMPARE(dialogs.messageTexts, QStringList({QStringLiteral("The file \"%1\" is not a %2 that can be imported: "
                                                                   "%3. Nothing was imported.")
                                                        .arg(QFileInfo(path).fileName(), formatName(format), reason)}));
        QCOMPARE(rowCounts(), before);
    }
}

// Names pages and other programs write into maps and exports: each is
// cleaned before it becomes a task's; one beyond the bound refuses the file
// with that reason, and so does XML that cannot carry the characters.
void TestHostileImports::hostileNamesAreCleaned_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    // The reason the message gives; empty for a file that is imported.
    QTest::addColumn<QString>("reason");
    // An export's action without a name is left out, and the user told so.
    QTest::addColumn<bool>("leftOut");
    const QString tooLong = QStringLiteral("a name is longer than %1 characters").arg(QLocale().toString(ItemName::MaxLength));
    for (const Format format : {Format::FreeMind, Format::MindManager, Format::OmniFocus}) {
        for (const HostileName &name : hostileNames()) {
            QString reason;
            if (format != Format::OmniFocus && !xmlCarries(name.sent))
                reason = QStringLiteral("it is not well-formed XML (line 1)");
            else if (name.verdict == ItemName::Verdict::TooLong)
                reason = format == Format::OmniFocus ? QStringLiteral("a name in line 2 is longer than %1 characters")
                                                           .arg(QLocale().toString(ItemName::MaxLength))
                                                     : tooLong;
            QTest::addRow("%s, %s", qPrintable(formatName(format)), name.tag.constData())
                << format << name.sent << name.stored << reason
                << (format == Format::OmniFocus && name.verdict == ItemName::Verdict::Blank);
        }
    }
}

void TestHostileImports::hostileNamesAreCleaned()
{
    QFETCH(Format, format);
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    QFETCH(bool, leftOut);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    const QString path = fileWithTaskNamed(format, name);
    QVERIFY(!path.isEmpty());
    const QMap<QString, int> before = rowCounts();
    FakeDialogPresenter dialogs;

    const QString uid = importFile(manager, format, path);
    if (leftOut) {
        QVERIFY(!uid.isEmpty());
        QCOMPARE(dialogs.messageHeadings, QStringList(QStringLiteral("Import Done")));
        QVERIFY2(dialogs.messageTexts.constFirst().contains(QStringLiteral("without a task name were left out (1, lines: 2)")),
                 qPrintable(dialogs.messageTexts.constFirst()));
        QCOMPARE(value(QStringLiteral("select count(*) from aiitems")).toInt(), 0);
    } else if (reason.isEmpty()) {
        QVERIFY(!uid.isEmpty());
        QCOMPARE(dialogs.messageHeadings, QStringList());
        // The one task of the file.
        QCOMPARE(value(QStringLiteral("select name from aiitems")).toString(), stored);
        QCOMPARE(value(QStringLiteral("select count(*) from aiitems where name is null")).toInt(), 0);
    } else {
        QCOMPARE(uid, QString());
        QCOMPARE(dialogs.messageTexts.size(), 1);
        QVERIFY2(dialogs.messageTexts.constFirst().contains(reason), qPrintable(dialogs.messageTexts.constFirst()));
        QCOMPARE(rowCounts(), before);
    }
}

void TestHostileImports::deeplyNestedNoteStaysAboutItsSize_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("depth");
    QTest::newRow("MindManager, a few levels: indented") << Format::MindManager << 3;
    QTest::newRow("MindManager, 990 levels in a few hundred bytes") << Format::MindManager << 990;
    QTest::newRow("FreeMind, a few levels: indented") << Format::FreeMind << 3;
    QTest::newRow("FreeMind, 990 levels") << Format::FreeMind << 990;
}

// Indented by 4 spaces a level, such a note would grow with the square of
// its depth (3.9 million characters from 310 bytes).
void TestHostileImports::deeplyNestedNoteStaysAboutItsSize()
{
    QFETCH(Format, format);
    QFETCH(int, depth);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QByteArray nested = "<html><body>" + QByteArray("<div>").repeated(depth) + "deepest"
        + QByteArray("</div>").repeated(depth) + "</body></html>";
    QString path;
    if (format == Format::MindManager) {
        const QByteArray map = MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"p\"/><ap:SubTopics>"
                                                 "<ap:Topic><ap:Text PlainText=\"nested\"/><ap:NotesGroup>"
                                                 "<ap:NotesXhtmlData>"
            + nested + "</ap:NotesXhtmlData></ap:NotesGroup></ap:Topic></ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>";
        path = archive(QStringLiteral("nested.mmap"), deflatedEntry(map));
        if (depth > 100)
            QVERIFY2(QFileInfo(path).size() < 400, qPrintable(QString::number(QFileInfo(path).size())));
    } else {
        path = written(QStringLiteral("nested.mm"), "<map><node TEXT=\"p\"><node TEXT=\"nested\"><richcontent "
                                                    "TYPE=\"NOTE\">"
                                                        + nested + "</richcontent></node></node></map>");
    }
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    QVERIFY(!importFile(manager, format, path).isEmpty());

    QCOMPARE(dialogs.messageHeadings, QStringList());
    const QString note = tasksByName().value(QStringLiteral("nested")).comment;
    qInfo("file %lld bytes, nested HTML %d bytes, stored note %d characters",
          static_cast<long long>(QFileInfo(path).size()), nested.size(), note.size());
    QVERIFY2(note.contains(QLatin1String("deepest")), qPrintable(note.left(200)));
    // A note of a few levels keeps the indented form; a deep one about its size.
    QCOMPARE(note.contains(QLatin1String("\n        <div>")), depth < 10);
    if (depth > 100)
        QVERIFY2(note.size() < 2 * nested.size(), qPrintable(QString::number(note.size())));
}

QUORVANE_TEST_MAIN(TestHostileImports)
#include "tst_hostileimports.moc"
