// Files made to hurt the importers: forged zip headers, zip bombs, oversized
// values, too many nodes, entity expansion. Each is answered with the "not
// importable" message, stores nothing and stays within a memory bound; the
// control rows, made by the same helpers, are imported.
#include "importfixture.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QSettings>
#include <QtEndian>

#include <zlib.h>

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
};

namespace {
constexpr qint64 MaxGrowthBytes = 200 << 20;
constexpr quint32 TwoGiB = 0x80000000u;
constexpr int BombMebibytes = 1024;
const QByteArray MindManagerOpen = "<ap:Map xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\">";
const QByteArray SmallMindManagerMap =
    MindManagerOpen + "<ap:OneTopic><ap:Topic><ap:Text PlainText=\"Hostile\"/></ap:Topic></ap:OneTopic></ap:Map>";

// Records the informative texts as well as the headings.
class MessageRecorder : public FakeDialogPresenter
{
public:
    QStringList texts;

    void showMessage(const QString &heading, const QString &text, const QString &confirmButton) override
    {
        texts << text;
        FakeDialogPresenter::showMessage(heading, text, confirmButton);
    }
};

// A field of /proc/self/status ("VmRSS", "VmHWM") in bytes.
qint64 statusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Lets the peak start again from the present resident size.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && clear.write("5") == 1;
}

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

QString freeMindWithAttribute(int length)
{
    return written(QStringLiteral("attribute-%1.mm").arg(length),
                   "<map><node TEXT=\"" + QByteArray(length, 'x') + "\"/></map>");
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
    return !path.isEmpty() && QFile(path).resize(XAImportManager::MaxImportFileBytes + 1) ? path : QString();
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
    QTest::addColumn<bool>("imported");
    const auto mindManager = Format::MindManager;
    const auto freeMind = Format::FreeMind;
    QTest::newRow("control: archive made by the same helper") << &honestArchive << mindManager << true;
    QTest::newRow("control: map stored uncompressed") << &storedArchive << mindManager << true;
    QTest::newRow("tiny archive whose map declares 2 GiB") << &archiveDeclaringTwoGiB << mindManager << false;
    QTest::newRow("tiny archive whose map's stream claims 2 GiB")
        << &archiveWithStreamClaimingTwoGiB << mindManager << false;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared as 1 GiB") << &bombDeclaredHonestly << mindManager << false;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared as 1 KiB") << &bombDeclaredSmall << mindManager << false;
    QTest::newRow("1 MB stream of 1 GiB of zeros, declared at the limit")
        << &bombDeclaredAtTheLimit << mindManager << false;
    QTest::newRow("map with a wrong checksum") << &archiveWithWrongChecksum << mindManager << false;
    QTest::newRow("map whose stream is cut short") << &archiveWithStreamCutShort << mindManager << false;
    QTest::newRow("map in an archive with a 1 MiB + 1 attribute") << &archiveWithOversizedAttribute << mindManager
                                                                   << false;
    QTest::newRow("map in an archive with too many nodes") << &archiveWithTooManyNodes << mindManager << false;
    QTest::newRow("control: FreeMind attribute at the limit") << &freeMindWithAttributeAtTheLimit << freeMind << true;
    QTest::newRow("FreeMind attribute of 100 MB") << &freeMindWithHundredMegabyteAttribute << freeMind << false;
    QTest::newRow("FreeMind attribute of 1 MiB + 1") << &freeMindWithOversizedAttribute << freeMind << false;
    QTest::newRow("FreeMind note of 1 MiB + 1") << &freeMindWithOversizedNote << freeMind << false;
    QTest::newRow("FreeMind map with too many nodes") << &freeMindWithTooManyNodes << freeMind << false;
    QTest::newRow("FreeMind map expanding entities to 1 GB") << &freeMindWithEntityExpansion << freeMind << false;
    QTest::newRow("OmniFocus export over the size limit") << &exportOverTheSizeLimit << Format::OmniFocus
                                                          << false;
    QTest::newRow("OmniFocus export with too many records") << &exportWithTooManyRecords << Format::OmniFocus
                                                            << false;
    QTest::newRow("OmniFocus record with too many fields") << &exportWithTooManyFields << Format::OmniFocus
                                                           << false;
}

void TestHostileImports::hostileFilesAreRefused()
{
    QFETCH(HostileFile, make);
    QFETCH(Format, format);
    QFETCH(bool, imported);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
    const QString path = make();
    QVERIFY(!path.isEmpty());
    const QMap<QString, int> before = rowCounts();
    MessageRecorder dialogs;

    const bool peakReset = resetPeak();
    const qint64 baseline = statusBytes(peakReset ? "VmRSS" : "VmHWM");
    const QString uid = importFile(manager, format, path);
    const qint64 growth = statusBytes("VmHWM") - baseline;
    QFile::remove(path);

    if (!peakReset)
        qWarning("The peak memory cannot be reset here; only a new peak counts.");
    QVERIFY2(baseline > 0 && growth < MaxGrowthBytes, qPrintable(QStringLiteral("%1 MiB").arg(growth >> 20)));
    if (imported) {
        QVERIFY(!uid.isEmpty());
        QCOMPARE(dialogs.messageHeadings, QStringList());
        QCOMPARE(rowCounts().value(QStringLiteral("aiprojects")), before.value(QStringLiteral("aiprojects")) + 1);
    } else {
        QCOMPARE(uid, QString());
        QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
        QCOMPARE(dialogs.texts, QStringList({QStringLiteral("The file \"%1\" is not a %2 that can be imported. "
                                                            "Nothing was imported.")
                                                 .arg(QFileInfo(path).fileName(), formatName(format))}));
        QCOMPARE(rowCounts(), before);
    }
}

QUORVANE_TEST_MAIN(TestHostileImports)
#include "tst_hostileimports.moc"
