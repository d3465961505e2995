/*
 * Feeds map archives to XAImportManager and checks what reaches the database and which messages
 * are shown. The archives are zip files built on the spot from a fixture document, some damaged on
 * purpose. A test opens a fresh master database, runs the import and then reads tables, change log
 * or a snapshot; cleanup closes the master again. The failure tests import a good map first and
 * snapshot the result, so that a bad import has existing rows it must leave unchanged.
 */
#include "importfixture.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QSettings>
#include <QtGui/private/qzipwriter_p.h>

using namespace ImportFixture;

class TestMindManagerImport : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after each data row, the latter even when the row
    // failed, so neither settings nor an open master carry over to the next one.
    void init();
    void cleanup();

    void mapBecomesProjectTasksNotesAndLinks_data();
    void mapBecomesProjectTasksNotesAndLinks();
    void startSlotTakesOnlyMapFiles_data();
    void startSlotTakesOnlyMapFiles();
    void badArchivesChangeNothing_data();
    void badArchivesChangeNothing();
    void faultInTheMiddleLeavesTheDatabaseAsItWas_data();
    void faultInTheMiddleLeavesTheDatabaseAsItWas();
};

namespace {
using Entries = QList<QPair<QString, QByteArray>>;

QByteArray fixtureDocument()
{
    QFile file(fixturePath(QStringLiteral("moving.xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ".mmap" as MindManager writes it: a zip archive around the map.
QString writtenArchive(const QString &name, const Entries &entries)
{
    const QString path = QDir::homePath() + QStringLiteral("/maps/") + name;
    QDir().mkpath(QFileInfo(path).path());
    QZipWriter writer(path);
    writer.setCompressionPolicy(QZipWriter::AutoCompress);
    for (const auto &entry : entries)
        writer.addFile(entry.first, entry.second);
    // Closing writes the zip's central directory, so the status is read only afterwards. An empty
    // path tells the caller that the archive could not be built.
    writer.close();
    return writer.status() == QZipWriter::NoError ? path : QString();
}

// Qt's writer cleans entry names, so hostile names are patched into the
// archive afterwards (same length, in local and central headers alike).
QString withEntryName(const QString &path, const QByteArray &written, const QByteArray &hostile)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    file.close();
    // One hit in the local header and one in the central directory are expected. Another number
    // means the patch would miss a header or touch other bytes, so the helper gives up with an
    // empty path.
    if (bytes.count(written) != 2)
        return QString();
    // The replacement must keep the length, since the headers store the name's length and the
    // offsets of what follows: "up/Document.xml" and "../Document.xml" both have 15 bytes.
    return writeFile(path, bytes.replace(written, hostile)) ? path : QString();
}

QString mapArchive(const QString &name = QStringLiteral("moving.mmap"))
{
    // The map is the second entry, so it has to be found by its name and not by its place in the
    // archive.
    return writtenArchive(name, {{"bin/preview.png", QByteArray(64, 'x')}, {"Document.xml", fixtureDocument()}});
}
} // namespace

void TestMindManagerImport::init()
{
    QSettings().clear();
}

void TestMindManagerImport::cleanup()
{
    TestDatabase::closeMaster();
}

void TestMindManagerImport::mapBecomesProjectTasksNotesAndLinks_data()
{
    TestDatabase::addBackendRows();
}

void TestMindManagerImport::mapBecomesProjectTasksNotesAndLinks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    FakeDialogPresenter dialogs;
    XAImportManager manager;
    // The count is taken beforehand because the test does not assume that a fresh master has no
    // projects.
    const int projectsBefore = count(QStringLiteral("aiprojects"));

    const QString projectUID = manager.processMindManagerMapFile(mapArchive());

    QVERIFY(!projectUID.isEmpty());
    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + 1);
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {projectUID}).toString(),
             QStringLiteral("Moving House"));

    // Floating topics, second "ap:Text" and second "ap:SubTopics" are not read.
    const QMap<QString, Task> tasks = tasksByName();
    // QMap sorts its keys, so the topic without a title comes first. Seven names against the seven
    // inserts checked at the end show that no two tasks share a name and hide each other here.
    QCOMPARE(tasks.keys(), QStringList({"", "Ask Pat's brother", "Call movers", "Loose end", "Other central topic",
                                        "Pack boxes", "Tape"}));
    struct Expected
    {
        QString name;
        QString parent;
        QStringList links;
        QString comment; // the whole plain note, or a text of the HTML note
        bool html;
    };
    // Parents are given by name, and the first three rows form a chain: "Pack boxes" holds "Tape",
    // which holds "Ask Pat's brother".
    const QList<Expected> expected{
        {"Pack boxes", "", {"https://boxes.example/order?id=1&size=L"}, "<p>Kitchen <b>first</b>", true},
        {"Tape", "Pack boxes", {}, "", false},
        {"Ask Pat's brother", "Tape", {}, "", false},
        {"Call movers", "", {}, "Plain preview only", false},
        {"", "", {"https://untitled.example"}, "", false},
        {"Loose end", "", {}, "", false},
        {"Other central topic", "", {}, "", false},
    };
    for (const Expected &e : expected) {
        const Task task = tasks.value(e.name);
        QVERIFY2(task.project == projectUID, qPrintable(e.name));
        QCOMPARE(task.parentName, e.parent);
        QCOMPARE(task.links, e.links);
        // An HTML note is checked by its start and one fragment, and its task carries "1" in
        // delegatedto; a plain note must match in full and leaves that field empty.
        if (e.html) {
            QVERIFY2(task.comment.startsWith(QLatin1String("<html")), qPrintable(task.comment));
            QVERIFY2(task.comment.contains(e.comment), qPrintable(task.comment));
            QCOMPARE(task.delegatedto, QStringLiteral("1"));
        } else {
            QCOMPARE(task.comment, e.comment);
            QCOMPARE(task.delegatedto, QString());
        }
    }
    // The central topic becomes the project, so its note must not turn up as the comment of a
    // task.
    QCOMPARE(value(QStringLiteral("select count(*) from aiitems where comment like '%Central note%'")).toInt(), 0);
    // The two attachments are the two links in the table above. The exact match also rules out
    // further logged changes, such as an insert followed by an update.
    QCOMPARE(changeLog(),
             (QMap<QString, int>{{"INSERT aiprojects", 1}, {"INSERT aiitems", 7}, {"INSERT aiattachments", 2}}));
}

void TestMindManagerImport::startSlotTakesOnlyMapFiles_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("imported");
    QTest::newRow("extension in capitals") << "Moving.MMAP" << true;
    // The file behind this name is a valid archive, so the extension alone decides.
    QTest::newRow("FreeMind extension") << "moving.mm" << false;
    QTest::newRow("dialog cancelled") << "" << false;
}

void TestMindManagerImport::startSlotTakesOnlyMapFiles()
{
    QFETCH(QString, chosenName);
    QFETCH(bool, imported);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    FakeDialogPresenter dialogs;
    FakeFileChooser files;
    // An empty path stands for a cancelled dialog.
    files.paths << (chosenName.isEmpty() ? QString() : mapArchive(chosenName));
    XAImportManager manager;
    const int tasksBefore = count(QStringLiteral("aiitems"));

    QCOMPARE(!manager.startMindManagerMapImport().isEmpty(), imported);

    QCOMPARE(files.captions, QStringList({"Select MindMap (*.mmap)"}));
    // The fixture yields seven tasks when imported; otherwise the count must not move, and no
    // message appears in either case.
    QCOMPARE(count(QStringLiteral("aiitems")), tasksBefore + (imported ? 7 : 0));
    QCOMPARE(dialogs.messageHeadings, QStringList());
}

void TestMindManagerImport::badArchivesChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("reason");
    const QString noMap = QStringLiteral("its archive holds no map (\"Document.xml\")");
    // The entry name is matched with its letter case, so "document.xml" is not taken for the map.
    QTest::newRow("no Document.xml, only other letter case")
        << writtenArchive("lower.mmap", {{"document.xml", fixtureDocument()}}) << "Import failed" << noMap;
    QTest::newRow("map entry stored with a path outside the folder")
        << withEntryName(writtenArchive("escape.mmap", {{"up/Document.xml", fixtureDocument()}}), "up/Document.xml",
                         "../Document.xml")
        << "Import failed" << noMap;
    QTest::newRow("map entry stored with an absolute path")
        << withEntryName(writtenArchive("absolute.mmap", {{"_Document.xml", fixtureDocument()}}), "_Document.xml",
                         "/Document.xml")
        << "Import failed" << noMap;
    // The expected line is worked out from the cut text, line feeds in its first 400 bytes plus
    // one, so it follows the fixture when that changes.
    QTest::newRow("map that is not well-formed")
        << writtenArchive("broken.mmap", {{"Document.xml", fixtureDocument().left(400)}}) << "Import failed"
        << QStringLiteral("it is not well-formed XML (line %1)").arg(fixtureDocument().left(400).count('\n') + 1);
    // The root is recognised by its literal name "ap:Map"; the same kind of root under the prefix
    // "mm" is turned down.
    QTest::newRow("namespace under another prefix")
        << writtenArchive("prefix.mmap", {{"Document.xml", "<mm:Map xmlns:mm=\"http://schemas.mindjet.com/"
                                                           "MindManager/Application/2003\"><mm:OneTopic/></mm:Map>"}})
        << "Import failed" << QStringLiteral("it does not begin with a \"ap:Map\" element");
    const QString plain = QDir::homePath() + QStringLiteral("/maps/plain.mmap");
    QTest::newRow("not a zip archive") << (writeFile(plain, fixtureDocument()) ? plain : QString()) << "Import failed"
                                       << QStringLiteral("it is not a zip archive");
    // The missing file has a heading of its own and no reason text, so the empty reason skips the
    // text check.
    QTest::newRow("missing file") << QDir::homePath() + "/maps/gone.mmap" << "error" << QString();
}

void TestMindManagerImport::badArchivesChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, heading);
    QFETCH(QString, reason);
    // An empty path means that the row's file could not be prepared, which must not pass for a
    // refused import.
    QVERIFY(!path.isEmpty());
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processMindManagerMapFile(mapArchive()).isEmpty());
    const QStringList before = snapshot();
    // The presenter is created after the good import, so the recorded headings belong to the bad
    // one.
    FakeDialogPresenter dialogs;

    QCOMPARE(manager.processMindManagerMapFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({heading}));
    // The reason must stand between a colon and a full stop. value(0) gives an empty string if no
    // message was recorded, where indexing would run out of range.
    if (!reason.isEmpty())
        QVERIFY2(dialogs.messageTexts.value(0).contains(": " + reason + ". "), qPrintable(dialogs.messageTexts.value(0)));
    QCOMPARE(snapshot(), before);
}

void TestMindManagerImport::faultInTheMiddleLeavesTheDatabaseAsItWas_data()
{
    TestDatabase::addBackendRows();
}

void TestMindManagerImport::faultInTheMiddleLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    XAImportManager manager;
    QVERIFY(!manager.processMindManagerMapFile(mapArchive()).isEmpty());
    QVERIFY(installFaultOnTaskName(backend));
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;

    QByteArray document = fixtureDocument();
    // "Tape" lies below "Pack boxes" in the tree, so the fault strikes inside the map and not at
    // its root. If the replacement found nothing, the import would succeed and the next check
    // would fail.
    document.replace("PlainText=\"Tape\"", "PlainText=\"BOOM\"");
    QCOMPARE(manager.processMindManagerMapFile(writtenArchive("fault.mmap", {{"Document.xml", document}})), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
    // The project and tasks of the failed run must be gone, while those of the first import
    // remain.
    QCOMPARE(snapshot(), before);
}

QUORVANE_TEST_MAIN(TestMindManagerImport)
#include "tst_mindmanagerimport.moc"
