/*
 * Checks line reading, skipping and seeking through a buffered reader, the file and byte-array
 * streams, and the fixed-buffer string JBufferString. Input comes from memory or from a file
 * written moments earlier, and the buffered reader is laid over either one as a JInputStream, so a
 * single line loop serves both kinds of source. A source is declared ahead of the reader over it
 * and so outlives it. The string tests hand in a char array one byte longer than the stated
 * capacity, then compare contents, sizes and data pointers.
 */
#include "jbufferedinputstream.h"
#include "jbufferstring.h"
#include "jbyteoutputstream.h"
#include "jfilestream.h"
#include "memoryinputstream.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

using BufferedReader = JBufferedInputStream<JInputStream, 65535>;

// QTest runs the private slots in the order declared here and calls a slot named X_data first to
// fill the rows for X, so the two names must keep matching.
class TestJStreams : public QObject
{
    Q_OBJECT

private slots:
    void bufferedReadLine_data();
    void bufferedReadLine();
    void bufferedReadLine_fileSource();
    void singleByteRead_data();
    void singleByteRead();
    void skip();
    void bufferedSeek();

    void fileStreamOpen_data();
    void fileStreamOpen();
    void fileStreamOpenReadOnly();
    void fileStreamReadAtEnd();
    void fileStreamWriteAndResize();
    void byteOutputStream();

    void bufferStringCapacity();
    void bufferStringTrimAndClear();
    void bufferStringMidResetRemove();
    void bufferStringOutOfRange();
    void bufferStringCompare_data();
    void bufferStringCompare();
    void bufferStringSearch();
    void bufferStringOrder_data();
    void bufferStringOrder();
    void bufferStringDefaultConstructed();
};

namespace {

// File names differ from test to test, so no test reads what another left behind; missing.eml in
// particular must stay a name that nothing writes.
QString homeFile(const QString &name)
{
    return QDir::homePath() + QLatin1Char('/') + name;
}

// The check macros return from the enclosing function without a value, which is why this helper is
// void. A failure marks the test as failed, but the calling test carries on. The file is closed,
// and so flushed, when it goes out of scope, before the caller opens the path again.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Collects lines until readLine returns 0 or less, so the end of the stream and a maxSize too
// small to hold a byte both end the loop. Line ends stay in the result, which lets the rows tell
// LF, CR LF and CR apart. maxSize has to fit an int because it also sizes the buffer.
QList<QByteArray> readLines(JInputStream &stream, qint64 maxSize)
{
    QList<QByteArray> lines;
    QByteArray buffer(int(maxSize), '\0');
    for (qint64 n = stream.readLine(buffer.data(), maxSize); n > 0; n = stream.readLine(buffer.data(), maxSize))
        lines << buffer.left(int(n));
    return lines;
}

// The reader is large, so it lives on the heap as in the parser.
std::unique_ptr<BufferedReader> readerOver(JInputStream *source)
{
    auto reader = std::make_unique<BufferedReader>();
    // The reader is given a plain pointer to an object on the caller's stack, so the source stays
    // the caller's.
    reader->setSource(source);
    return reader;
}

} // namespace

void TestJStreams::bufferedReadLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<QList<QByteArray>>("lines");

    // A call yields at most maxSize - 1 bytes: with 5, the first call gives the four bytes "abcd"
    // and the next one goes on with "ef\n".
    QTest::newRow("line longer than maxSize") << QByteArray("abcdef\n") << qint64(5)
                                              << QList<QByteArray>{"abcd", "ef\n"};
    QTest::newRow("LF, CR LF and lone CR") << QByteArray("a\rb\r\nc") << qint64(100)
                                           << QList<QByteArray>{"a\r", "b\r\n", "c"};
    QTest::newRow("empty lines") << QByteArray("\n\r\n\n") << qint64(100)
                                 << QList<QByteArray>{"\n", "\r\n", "\n"};
    QTest::newRow("empty stream") << QByteArray() << qint64(100) << QList<QByteArray>{};
    // One byte of room leaves none for text, so the first call returns 0, the list stays empty and
    // "abc" remains unread.
    QTest::newRow("maxSize 1 reads nothing") << QByteArray("abc") << qint64(1) << QList<QByteArray>{};
    // Three bytes fit, so "ab\r" fills the first call. The LF left behind then comes out as a line
    // of its own instead of being joined to the CR or dropped.
    QTest::newRow("CR LF only one byte of room") << QByteArray("ab\r\ncd") << qint64(4)
                                                 << QList<QByteArray>{"ab\r", "\n", "cd"};

    // CR is the last byte of the first 65535-byte chunk, LF the first of the next.
    const QByteArray head(65534, 'x');
    // The limit of 70000 is above the line's 65536 bytes, so the chunk edge is the one place where
    // the line could be split.
    QTest::newRow("CR LF split across chunks") << head + "\r\nz" << qint64(70000)
                                               << QList<QByteArray>{head + "\r\n", "z"};
    // A line of two chunks comes out whole.
    const QByteArray longLine(100000, 'y');
    // The line has 100001 bytes with its LF: 65535 come from the first chunk and 34466 from the
    // second.
    QTest::newRow("line across chunks") << longLine + "\nend" << qint64(200000)
                                        << QList<QByteArray>{longLine + "\n", "end"};
}

void TestJStreams::bufferedReadLine()
{
    QFETCH(QByteArray, input);
    QFETCH(qint64, maxSize);
    QFETCH(QList<QByteArray>, lines);

    MemoryInputStream source(input);
    auto reader = readerOver(&source);
    QCOMPARE(readLines(*reader, maxSize), lines);
    // With maxSize 1 nothing was consumed, so the end is expected only for larger sizes.
    QVERIFY(maxSize <= 1 || reader->atEnd());
    char byte;
    QCOMPARE(reader->readLine(&byte, 1), qint64(0));
}

void TestJStreams::bufferedReadLine_fileSource()
{
    const QString path = homeFile(QStringLiteral("chunks.txt"));
    const QByteArray head(65534, 'x');
    writeFile(path, head + "\r\nsecond\r\n");
    JFileStream file;
    QVERIFY(file.openReadOnly(path));
    auto reader = readerOver(&file);
    QCOMPARE(readLines(*reader, 70000), (QList<QByteArray>{head + "\r\n", "second\r\n"}));
    // The position counts bytes handed out, not bytes fetched: 65534 for the head, 2 for its CR LF
    // and 8 for "second\r\n" make 65544.
    QCOMPARE(reader->pos(), qint64(head.size() + 10));
}

void TestJStreams::singleByteRead_data()
{
    QTest::addColumn<bool>("buffered");
    QTest::newRow("file stream") << false;
    QTest::newRow("buffered reader") << true;
}

void TestJStreams::singleByteRead()
{
    QFETCH(bool, buffered);
    const QString path = homeFile(QStringLiteral("bytes.bin"));
    // The length is passed because the second byte is zero and would otherwise end the array after
    // one byte.
    writeFile(path, QByteArray("\xff\x00\x7f", 3));
    JFileStream file;
    QVERIFY(file.openReadOnly(path));
    auto reader = readerOver(&file);
    // The cast gives both arms the same base type, so the reference binds to the chosen object
    // itself and not to a copy.
    JInputStream &stream = buffered ? static_cast<JInputStream &>(*reader) : file;

    // A byte of 0xff must come back as 255; as a signed char it would be -1 and look like the end
    // of the stream checked below.
    QCOMPARE(stream.read(), 255);
    QCOMPARE(stream.read(), 0);
    QCOMPARE(stream.read(), 127);
    QCOMPARE(stream.read(), -1);
    QVERIFY(stream.atEnd());
}

void TestJStreams::skip()
{
    MemoryInputStream plain("abcdefgh");
    QCOMPARE(plain.skip(5), qint64(5));
    // Three of the eight bytes are left, and the plain stream reports the 3 it really passed over.
    // Zero and negative counts move nothing and give 0.
    QCOMPARE(plain.skip(5), qint64(3));
    QCOMPARE(plain.skip(0), qint64(0));
    QCOMPARE(plain.skip(-2), qint64(0));

    MemoryInputStream source("abc");
    auto reader = readerOver(&source);
    // The buffered reader returns the count asked for, not the distance covered: 5 on a source of
    // three bytes, and -2 for -2 further down.
    QCOMPARE(reader->skip(5), qint64(5));
    QVERIFY(reader->atEnd());
    QCOMPARE(reader->skip(-2), qint64(-2));
}

void TestJStreams::bufferedSeek()
{
    MemoryInputStream source("first\nsecond\nthird\n");
    auto reader = readerOver(&source);
    char line[64];
    QCOMPARE(reader->readLine(line, sizeof line), qint64(6));
    QCOMPARE(reader->readLine(line, sizeof line), qint64(7));
    // Both lines are in the buffer by now, so this count must still hold after seeking back and
    // reading the second line again.
    const int readsBefore = source.reads;

    // Offsets 0 and 6 lie inside the buffered bytes, so the reader moves its own position and the
    // source sees no seek.
    QVERIFY(reader->seek(0));
    QVERIFY(reader->seek(6));
    QCOMPARE(source.seeks, 0);
    QCOMPARE(reader->pos(), qint64(6));
    // The length argument is the readLine call itself, so the line is filled before the array
    // copies from it.
    QCOMPARE(QByteArray(line, int(reader->readLine(line, sizeof line))), QByteArray("second\n"));
    QCOMPARE(source.reads, readsBefore);

    // The last buffered byte counts as outside: the source is asked.
    QVERIFY(reader->seek(18));
    QCOMPARE(source.seeks, 1);
    // The source holds 6 + 7 + 6 = 19 bytes, so offset 18 is the final LF.
    QCOMPARE(reader->read(), int('\n'));
    QVERIFY(!reader->seek(500));

    // After the refused seek to 500, reset must still bring the reader back to the first byte.
    reader->reset();
    QCOMPARE(reader->pos(), qint64(0));
    QCOMPARE(reader->read(), int('f'));
}

void TestJStreams::fileStreamOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("opened");
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("directory") << QDir::homePath() << false;
    // Size 0 is asserted for this row, so nothing else may put data into created.txt.
    QTest::newRow("missing file is created") << homeFile(QStringLiteral("created.txt")) << true;
}

void TestJStreams::fileStreamOpen()
{
    QFETCH(QString, path);
    QFETCH(bool, opened);
    JFileStream stream;
    QCOMPARE(stream.open(path), opened);
    if (opened) {
        QVERIFY(QFile::exists(path));
        QCOMPARE(stream.size(), qint64(0));
    }
}

void TestJStreams::fileStreamOpenReadOnly()
{
    const QString missing = homeFile(QStringLiteral("missing.eml"));
    JFileStream stream;
    // Unlike open, the read-only variant must not create a missing file. The stream then acts as
    // an ended one and can be used again for the next open.
    QVERIFY(!stream.openReadOnly(missing));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(stream.read(), -1);
    QVERIFY(stream.atEnd());

    const QString readOnly = homeFile(QStringLiteral("readonly.txt"));
    writeFile(readOnly, "kept\n");
    // Without write permission, an open that also asked for write access would fail for an
    // ordinary user.
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
    QVERIFY(stream.openReadOnly(readOnly));
    QCOMPARE(stream.readLine(), QByteArray("kept\n"));
    QCOMPARE(stream.write("x", 1), qint64(-1));
}

void TestJStreams::fileStreamReadAtEnd()
{
    const QString path = homeFile(QStringLiteral("two.txt"));
    writeFile(path, "ab");
    JFileStream stream(path);
    char data[8];
    // A short read gives the bytes there are, 2 of 8; the next one gives -1 and not 0, so callers
    // can tell the end apart.
    QCOMPARE(stream.read(data, 8), qint64(2));
    QCOMPARE(stream.read(data, 8), qint64(-1));
    QVERIFY(stream.atEnd());
}

// The inner block closes the stream before QFile reads the path, so the check sees what reached
// the disk. Twelve bytes are written and cut to five, leaving "hello".
void TestJStreams::fileStreamWriteAndResize()
{
    const QString path = homeFile(QStringLiteral("written.txt"));
    {
        JFileStream stream(path);
        QCOMPARE(stream.write("hello world"), qint64(11));
        QCOMPARE(stream.write('!'), 1);
        stream.resize(5);
        QCOMPARE(stream.size(), qint64(5));
        stream.reset();
        QCOMPARE(stream.pos(), qint64(0));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("hello"));

    QFile existing(path);
    // A stream can also be built from a QFile that has not been opened; the QFile is declared
    // first and so outlives it.
    JFileStream fromFile(existing);
    QCOMPARE(fromFile.readLine(), QByteArray("hello"));
}

void TestJStreams::byteOutputStream()
{
    QByteArray array;
    JByteOutputStream stream(array, QIODevice::WriteOnly);
    QCOMPARE(stream.write("abc"), qint64(3));
    QCOMPARE(stream.write('d'), 1);
    // The bytes show up in the caller's array at once, without a flush or close.
    QCOMPARE(array, QByteArray("abcd"));
    QCOMPARE(stream.pos(), qint64(4));
    // Writing in the middle overwrites instead of inserting: "abcd" with X at offset 1 becomes
    // "aXcd", still four bytes long.
    QVERIFY(stream.seek(1));
    stream.write("X");
    QCOMPARE(array, QByteArray("aXcd"));
    stream.resize(2);
    QCOMPARE(array, QByteArray("aX"));
    QCOMPARE(stream.size(), qint64(2));
}

void TestJStreams::bufferStringCapacity()
{
    char buffer[6];
    // The sixth byte of the buffer is left for the closing zero, which the length-free QByteArray
    // below relies on once five characters are stored.
    JBufferString text(buffer, 5, false);
    text.assign("abcd", 4);
    // Whatever does not fit is refused whole, not cut: six characters exceed five, so "abcd"
    // stays, and adding "ef" to it fails for the same reason. Negative lengths are ignored too.
    text.assign("123456", 6);
    QCOMPARE(QByteArray(text.data(), int(text.size())), QByteArray("abcd"));
    text.add("ef", 2);
    QCOMPARE(text.size(), 4L);
    text.add('e');
    QCOMPARE(QByteArray(text.data()), QByteArray("abcde"));
    text.add('f');
    QCOMPARE(text.size(), 5L);
    text.setSize(6);
    QCOMPARE(text.size(), 5L);
    text.assign("xy", -1);
    QCOMPARE(text.size(), 5L);
}

void TestJStreams::bufferStringTrimAndClear()
{
    char buffer[16];
    JBufferString text(buffer, 15, false);
    text.assign("   ", 3);
    text.trim();
    QCOMPARE(text.size(), 0L);
    // Size 0 and isEmpty differ: trimming blanks away leaves a text of length 0 that does not
    // count as empty, while clear makes it empty.
    QVERIFY(!text.isEmpty());
    text.clear();
    QCOMPARE(text.size(), 0L);
    QVERIFY(text.isEmpty());

    text.assign("\t a b \r\n", 8);
    text.trim();
    QCOMPARE(QByteArray(text.data()), QByteArray("a b"));
    // Vertical tab is not white space.
    text.assign("\va\v", 3);
    text.trim();
    QCOMPARE(text.size(), 3L);
}

void TestJStreams::bufferStringMidResetRemove()
{
    char buffer[16];
    JBufferString text(buffer, 15, false);
    text.assign("abcdefg", 7);
    text.mid(2, 3);
    QCOMPARE(QByteArray(text.data(), int(text.size())), QByteArray("cde"));
    // mid copies nothing; it moves the start of the view forward and sets a new end.
    QCOMPARE(text.data(), buffer + 2);
    // reset moves the start back to the buffer but keeps the end that mid set: offset 2 plus
    // length 3 gives the five characters "abcde", and "fg" stays cut off.
    text.reset();
    QCOMPARE(QByteArray(text.data(), int(text.size())), QByteArray("abcde"));

    text.assign("abcdefg", 7);
    text.remove(1, 2);
    QCOMPARE(QByteArray(text.data()), QByteArray("adefg"));
    text.toLower();
    text.assign("MiXeD", 5);
    text.toLower();
    QCOMPARE(QByteArray(text.data()), QByteArray("mixed"));
}

// Offsets outside the text never reach outside the buffer.
void TestJStreams::bufferStringOutOfRange()
{
    char buffer[8];
    JBufferString text(buffer, 7, false);
    text.assign("abc", 3);
    QCOMPARE(text.at(3), '\0');
    QCOMPARE(text.at(-1), '\0');
    QCOMPARE(text.at(1), 'b');
    // A negative start, a negative length and a start beyond the end each leave the text alone,
    // whereas a length that is too long is clamped: mid(1, 100) on "abc" gives "bc".
    text.mid(-1, 2);
    text.mid(1, -2);
    text.mid(5, 1);
    QCOMPARE(QByteArray(text.data()), QByteArray("abc"));
    text.mid(1, 100);
    QCOMPARE(QByteArray(text.data(), int(text.size())), QByteArray("bc"));
    text.reset();
    text.remove(1, 100);
    QCOMPARE(QByteArray(text.data()), QByteArray("a"));
    text.remove(4, 1);
    QCOMPARE(text.size(), 1L);
    // A negative start searches from 0, and a start at the end of the text finds nothing.
    QCOMPARE(text.indexOf('a', -5), 0L);
    QCOMPARE(text.indexOf('a', 1), -1L);
}

void TestJStreams::bufferStringCompare_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("equalNoCase");

    QTest::newRow("any case") << QByteArray("content-TYPE") << QByteArray("Content-Type") << true;
    QTest::newRow("longer") << QByteArray("Content-Types") << QByteArray("Content-Type") << false;
    // Two empty texts do not match in compareNoCase, though isEqual must agree with QByteArray and
    // call them equal.
    QTest::newRow("empty name on empty text") << QByteArray() << QByteArray() << false;
    QTest::newRow("high bytes") << QByteArray("\xc4\xe4") << QByteArray("\xc4\xe4") << true;
}

void TestJStreams::bufferStringCompare()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, name);
    QFETCH(bool, equalNoCase);
    char buffer[32];
    JBufferString string(buffer, 31, false);
    string.assign(text.constData(), text.size());
    QCOMPARE(string.compareNoCase(name.constData()), equalNoCase);
    QCOMPARE(string.isEqual(name.constData(), name.size()), text == name);
}

void TestJStreams::bufferStringSearch()
{
    char buffer[32];
    JBufferString text(buffer, 31, false);
    // Nothing has been assigned yet and the test does not fill the buffer, so the answers must
    // follow the text's size and not what lies in memory.
    QVERIFY(!text.startsWith('b'));
    QVERIFY(!text.startsWith("begin"));
    QVERIFY(!text.endsWith('\n'));
    QCOMPARE(text.indexOf("x"), -1L);
    QCOMPARE(text.lastIndexOf('x'), -1L);

    text.assign("begin 644 a=b=c\n", 16);
    QVERIFY(text.startsWith('b'));
    QVERIFY(text.startsWith("begin "));
    // The sought text is one character longer than the 16 stored, so the match must fail on
    // length.
    QVERIFY(!text.startsWith("begin 644 a=b=c\n+"));
    QVERIFY(text.endsWith('\n'));
    QCOMPARE(text.indexOf('=', 0), 11L);
    QCOMPARE(text.indexOf('=', 12), 13L);
    QCOMPARE(text.indexOf("644"), 6L);
    QCOMPARE(text.indexOf("645"), -1L);
    QCOMPARE(text.lastIndexOf('='), 13L);
    QVERIFY(JBufferString::isAlpha('Q') && !JBufferString::isAlpha('1'));
    QVERIFY(JBufferString::isDigit('7') && !JBufferString::isDigit('a'));
    QVERIFY(JBufferString::isWhiteSpace('\f') && !JBufferString::isWhiteSpace('\v'));
}

void TestJStreams::bufferStringOrder_data()
{
    QTest::addColumn<QByteArray>("left");
    QTest::addColumn<QByteArray>("right");
    QTest::addColumn<bool>("less");
    QTest::newRow("prefix first") << QByteArray("ab") << QByteArray("abc") << true;
    QTest::newRow("longer after") << QByteArray("abc") << QByteArray("ab") << false;
    QTest::newRow("equal") << QByteArray("ab") << QByteArray("ab") << false;
    // Compared as unsigned, 0x61 is 97 and 0xe4 is 228; as signed chars 0xe4 would be -28 and the
    // order would flip.
    QTest::newRow("unsigned bytes") << QByteArray("a") << QByteArray("\xe4") << true;
    QTest::newRow("up to zero byte") << QByteArray("a\0z", 3) << QByteArray("a\0b", 3) << false;
}

void TestJStreams::bufferStringOrder()
{
    QFETCH(QByteArray, left);
    QFETCH(QByteArray, right);
    QFETCH(bool, less);
    char leftBuffer[8];
    char rightBuffer[8];
    JBufferString a(leftBuffer, 7, false);
    JBufferString b(rightBuffer, 7, false);
    a.assign(left.constData(), left.size());
    b.assign(right.constData(), right.size());
    QCOMPARE(a < b, less);
}

void TestJStreams::bufferStringDefaultConstructed()
{
    // With no buffer supplied there is no room, so adding and assigning are ignored, yet data()
    // must still point to a readable zero byte.
    JBufferString empty;
    empty.add('x');
    empty.assign("abc", 3);
    QCOMPARE(empty.size(), 0L);
    QVERIFY(empty.isEmpty());
    empty.setSize(0);
    QCOMPARE(empty.data()[0], '\0');

    // A copy views its own byte, so it outlives the original safely.
    std::unique_ptr<JBufferString> original = std::make_unique<JBufferString>();
    JBufferString copy(*original);
    // This is the reset of unique_ptr: it destroys the original string, not its view.
    original.reset();
    copy.trim();
    QCOMPARE(copy.size(), 0L);

    char buffer[8];
    JBufferString viewed(buffer, 7, false);
    viewed.assign("abc", 3);
    // A copy made over a supplied buffer looks into that same buffer, so mid on the copy ends up
    // at buffer + 1.
    JBufferString shared = viewed;
    shared.mid(1, 1);
    QCOMPARE(shared.data(), buffer + 1);
    QCOMPARE(shared.size(), 1L);
}

QUORVANE_TEST_MAIN(TestJStreams)
#include "tst_jstreams.moc"
