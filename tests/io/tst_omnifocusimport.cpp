/*
 * Runs the CSV import of XAImportManager from file bytes to database rows and checks what it
 * stored, reported and signalled. Apart from the splitter's own test, a test opens a fresh master
 * database, writes an export under the home directory, lets a manager import it and then reads the
 * tables back through the fixture's helpers. A successful import returns the uid of its top
 * project and emits importCompleted once; a refused one returns an empty string, emits nothing and
 * must leave the snapshot of the database as it was. The dialog and file chooser fakes have to
 * exist before the import runs, because they record what it shows and answer what it asks.
 */
#include "importfixture.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>

using namespace ImportFixture;

// Registers the type of the splitter's records column, which QFETCH reads back through its
// meta-type.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestOmniFocusImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // two rows of one test never share a database.
    void init();
    void cleanup();

    // Qt Test pairs a _data slot with the test of the same name by the suffix alone. Rename both
    // together, or the test runs without its rows and QFETCH finds no data.
    void recordSplitter_data();
    void recordSplitter();
    void exportBecomesProjectsContextsAndTasks_data();
    void exportBecomesProjectsContextsAndTasks();
    void headerOnlyGivesTheTopRows();
    void startSlotTakesOnlyCSVFiles_data();
    void startSlotTakesOnlyCSVFiles();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void faultInTheMiddleLeavesTheDatabaseAsItWas_data();
    void faultInTheMiddleLeavesTheDatabaseAsItWas();
    void valuesAreReadWithinBounds_data();
    void valuesAreReadWithinBounds();
    void textIsDecodedByItsEncoding_data();
    void textIsDecodedByItsEncoding();
    void exportLargerThanAMapIsReadInPieces();
    void oneBadByteFallsBackForItsRecordAlone();
    void characterAcrossAReadStaysWhole();
};

namespace {
const QByteArray Header = OmniFocusHeader;

// A fixture that can't be opened comes back as no bytes. The tests that need its rows then stop at
// their own checks, such as the one for a non-empty uid.
QByteArray fixtureBytes()
{
    QFile file(fixturePath(QStringLiteral("omnifocus.csv")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name matters beyond the path, since the import calls its top project and top context "CSV
// Import - " plus the file name. An empty result means that the file could not be written.
QString writtenExport(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::homePath() + QStringLiteral("/exports/") + name;
    QDir().mkpath(QFileInfo(path).path());
    return writeFile(path, bytes) ? path : QString();
}

// A date without a time is expected as midnight in the local zone, stored in UTC. One hour east of
// Greenwich, 2024-03-01 therefore becomes "2024-02-29 23:00:00 +0000". Reckoning it here, instead
// of writing the text out, lets the test pass in any time zone.
QString storedLocalMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}
} // namespace

void TestOmniFocusImport::init()
{
    // Settings outlive a database, so they are emptied before each row; otherwise a value stored
    // during one test could steer the next.
    QSettings().clear();
}

void TestOmniFocusImport::cleanup()
{
    // Runs after failed rows too, so that the next test can open its own fresh master.
    TestDatabase::closeMaster();
}

void TestOmniFocusImport::recordSplitter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("records");
    // True when every record of the text was read without a fault. One bad record makes the whole
    // row false.
    QTest::addColumn<bool>("wellFormed");
    using R = QList<QStringList>;
    QTest::newRow("plain fields, last line without line end") << "a,b,c\nd,e" << R{{"a", "b", "c"}, {"d", "e"}} << true;
    QTest::newRow("quoted comma and line break") << "\"x, y\nz\",w\n" << R{{"x, y\nz", "w"}} << true;
    // Inside quotes a doubled quote stands for one: the field \"say \"\"hi\"\"\" is read as say
    // \"hi\", and its last quote closes it.
    QTest::newRow("doubled quotes inside quotes") << "\"say \"\"hi\"\"\",2\n" << R{{"say \"hi\"", "2"}} << true;
    QTest::newRow("empty quoted field") << "a,\"\",b\n" << R{{"a", "", "b"}} << true;
    QTest::newRow("carriage return and line feed end one line") << "a,b\r\nc\r\n" << R{{"a", "b"}, {"c"}} << true;
    // A blank line gives no record at all, not an empty one. The splitter passes over it within
    // the same call that returns b.
    QTest::newRow("blank line between line feeds") << "a\n\nb\n" << R{{"a"}, {"b"}} << true;
    QTest::newRow("blank line between CR LF") << "a\r\n\r\nb\r\n" << R{{"a"}, {"b"}} << true;
    QTest::newRow("lone carriage return is text") << "a\rb,c\n" << R{{"a\rb", "c"}} << true;
    QTest::newRow("form feed ends a record") << "a\fb" << R{{"a"}, {"b"}} << true;
    QTest::newRow("comma before the line end") << "a,\n" << R{{"a", ""}} << true;
    QTest::newRow("empty text") << "" << R{} << true;
    // An open quote swallows the rest of the text, line break included. The record is still
    // returned as {a, \"b\\nc\"} but flagged, so here both the content and the flag are compared.
    QTest::newRow("quote left open") << "a,\"b\nc" << R{{"a", "b\nc"}} << false;
    // With no records given and the flag false, the test leaves the content open. It still checks
    // that the splitter gets past the long field and reaches the end of the text.
    QTest::newRow("field over the limit")
        << QString(XAImportManager::MaxFieldLength + 2, QLatin1Char('x')) + "\nnext" << R{} << false;
    // One comma fewer than the limit makes exactly the limit's number of fields, as three commas
    // make four. The next row has one comma more and so one field too many.
    QTest::newRow("fields at the limit")
        << QString(",").repeated(XAImportManager::MaxCSVFields - 1)
        << R{QVector<QString>(XAImportManager::MaxCSVFields).toList()} << true;
    QTest::newRow("fields over the limit") << QString(",").repeated(XAImportManager::MaxCSVFields) + "\nnext" << R{}
                                           << false;
}

// Calls the splitter as a reader would, again and again with the same position, until the text is
// used up. The position is both input and output: each call leaves it where the next record
// begins.
void TestOmniFocusImport::recordSplitter()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, records);
    QFETCH(bool, wellFormed);
    QList<QStringList> found;
    bool allWellFormed = true;
    int position = 0;
    while (position < text.size()) {
        const int before = position;
        // Set anew for each record, so that a fault in one is not carried over to the next;
        // allWellFormed gathers the answers.
        bool ok = true;
        found << XAImportManager::parseCSVRecord(text, position, &ok);
        allWellFormed = allWellFormed && ok;
        // A call that did not advance would repeat this loop forever, so it fails the test at
        // once.
        QVERIFY(position > before);
    }
    QCOMPARE(allWellFormed, wellFormed);
    // Faulty texts without an expected list are judged by the flag alone, because what is kept of
    // an oversized record is not laid down here.
    if (wellFormed || !records.isEmpty())
        QCOMPARE(found, records);
    // At the end of the text the splitter must answer with an empty record. For the empty text
    // this is the only call made, as the loop never runs.
    QCOMPARE(XAImportManager::parseCSVRecord(text, position), QStringList());
}

void TestOmniFocusImport::exportBecomesProjectsContextsAndTasks_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("bytes");
    // Three forms of one export on each of two backends give six rows, all of which must lead to
    // the same stored result.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QByteArray lf = fixtureBytes();
        QTest::addRow("%s, line feeds", backend) << QString::fromLatin1(backend) << lf;
        // QByteArray::replace changes its object, so it works on a copy and leaves lf whole for
        // the row with the mark. Line breaks inside quoted notes turn into CR LF as well.
        QTest::addRow("%s, CR LF", backend) << QString::fromLatin1(backend) << QByteArray(lf).replace("\n", "\r\n");
        QTest::addRow("%s, UTF-8 mark", backend) << QString::fromLatin1(backend) << "\xef\xbb\xbf" + lf;
    }
}

void TestOmniFocusImport::exportBecomesProjectsContextsAndTasks()
{
    QFETCH(QString, backend);
    QFETCH(QByteArray, bytes);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    FakeDialogPresenter dialogs;
    XAImportManager manager;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);
    // Counted before the import, because the checks below are on the growth and so don't depend on
    // rows that a new database may already hold.
    const int projectsBefore = count(QStringLiteral("aiprojects"));
    const int contextsBefore = count(QStringLiteral("aicontexts"));

    const QString top = manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("omnifocus.csv"), bytes));

    QVERIFY(!top.isEmpty());
    QCOMPARE(completed.count(), 1);
    // The last action has no task name: left out, and the user told so.
    QCOMPARE(dialogs.messageHeadings, QStringList({"Import Done"}));
    // The number in brackets counts the records left out and is followed by their lines in the
    // file. The whole phrase is compared, so a wrong count fails as much as a wrong line.
    QVERIFY2(dialogs.messageTexts.constFirst().contains(QStringLiteral("without a task name were left out (1, lines: 14)")),
             qPrintable(dialogs.messageTexts.constFirst()));

    // One top project and context named after the file; sub-rows per name,
    // letter case counting.
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + 3);
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {top}).toString(),
             QStringLiteral("CSV Import - omnifocus.csv"));
    // Home and home must stay two projects under the top one. With the top project itself that
    // makes the growth of three checked above; the contexts add up the same way with Errands and
    // Phone.
    QCOMPARE(rows(QStringLiteral("select name from aiprojects where super_uid = ? order by name"), {top}),
             QList<QVariantMap>({{{"name", "Home"}}, {{"name", "home"}}}));
    QCOMPARE(count(QStringLiteral("aicontexts")), contextsBefore + 3);
    const QString topContext =
        value(QStringLiteral("select uid from aicontexts where subject = ?"), {"CSV Import - omnifocus.csv"}).toString();
    QCOMPARE(rows(QStringLiteral("select subject from aicontexts where super_uid = ? order by subject"), {topContext}),
             QList<QVariantMap>({{{"subject", "Errands"}}, {{"subject", "Phone"}}}));
    const QString home = value(QStringLiteral("select uid from aiprojects where name = 'Home'")).toString();
    const QString lowerHome = value(QStringLiteral("select uid from aiprojects where name = 'home'")).toString();

    const QMap<QString, Task> tasks = tasksByName();
    // QMap hands out its keys sorted, so the expected names are in sorted order, not in that of
    // the file. Two tasks of one name would fall together here; the count of inserts at the end
    // tells them apart.
    QCOMPARE(tasks.keys(), QStringList({"Call aunt", "Choose \"white\" paint", "Late parent",
                                        "Orphan before parent", "Paint fence", "Sand boards", "Self A", "Self B"}));
    // An empty string means that the column is unset or the task has no parent. The duration is a
    // QVariant so that unset differs from 0 minutes. Parents are given by name, as the tasks are.
    struct Expected
    {
        QString name;
        QString project;
        QString parent;
        QString start;
        QString end;
        QString completed;
        QVariant duration;
        int flagged;
        QString note;
        QStringList contexts;
    };
    // Tasks that belong to no named project are expected directly in the top project. Self B shows
    // that a parent is also found there, while the orphan and the late parent stay without one.
    const QList<Expected> expected{
        {"Paint fence", home, "", storedLocalMidnight(QDate(2024, 3, 1)), "2024-03-05 16:30:00 +0000", "", 90, 1,
         "Buy paint, brushes\nand tape", {"Errands"}},
        {"Choose \"white\" paint", home, "Paint fence", "", "", "", 120, 1, "", {"Errands"}},
        {"Sand boards", home, "Paint fence", "", "", "2024-02-28 10:00:00 +0000", QVariant(), 0, "", {}},
        {"Call aunt", lowerHome, "", "", "", "", QVariant(), 0, "", {"Phone"}},
        {"Orphan before parent", top, "", "", "", "", QVariant(), 0, "", {"Phone"}},
        {"Late parent", top, "", "", "", "", QVariant(), 0, "", {}},
        {"Self A", top, "", "", "", "", QVariant(), 0, "", {}},
        {"Self B", top, "Self A", "", "", "", QVariant(), 0, "", {}},
    };
    for (const Expected &e : expected) {
        const Task task = tasks.value(e.name);
        // Projects are compared by uid, which says little in a failure, so the message names the
        // task instead.
        QVERIFY2(task.project == e.project, qPrintable(e.name));
        QCOMPARE(task.parentName, e.parent);
        QCOMPARE(task.startDT, e.start);
        QCOMPARE(task.endDT, e.end);
        QCOMPARE(task.completedDT, e.completed);
        // A null QVariant turns into 0 with toInt, so whether a value is there at all is compared
        // before the value itself.
        QCOMPARE(task.duration.isNull(), e.duration.isNull());
        if (!e.duration.isNull())
            QCOMPARE(task.duration.toInt(), e.duration.toInt());
        QCOMPARE(task.flagged, e.flagged);
        // The CR LF rows carry that line end into the note. Bringing both to a line feed lets one
        // expected text serve every row.
        QCOMPARE(QString(task.comment).replace(QLatin1String("\r\n"), QLatin1String("\n")), e.note);
        QCOMPARE(task.delegatedto, QString());
        QCOMPARE(task.contexts, e.contexts);
    }
    // The maps must be equal, so a kind of change not listed here fails too. The four context
    // links are those of Paint fence, Choose \"white\" paint, Call aunt and Orphan before parent.
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    QCOMPARE(changeLog(), (QMap<QString, int>{{"INSERT aiprojects", 3},
                                              {"INSERT aicontexts", 3},
                                              {"INSERT aiitems", 8},
                                              {"INSERT aiitemcontext", 4}}));
}

// A header without records is a valid, if empty, export and succeeds, unlike a file with no bytes
// at all. The name with a space and a capital extension must reach the top context unchanged.
void TestOmniFocusImport::headerOnlyGivesTheTopRows()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);
    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("empty list.CSV"), Header)).isEmpty());
    QCOMPARE(completed.count(), 1);
    QCOMPARE(changeLog(), (QMap<QString, int>{{"INSERT aiprojects", 1}, {"INSERT aicontexts", 1}}));
    QCOMPARE(value(QStringLiteral("select count(*) from aicontexts where subject = ?"), {"CSV Import - empty list.CSV"})
                 .toInt(),
             1);
}

void TestOmniFocusImport::startSlotTakesOnlyCSVFiles_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("imported");
    QTest::newRow("extension in capitals") << "List.CSV" << true;
    QTest::newRow("another extension") << "list.txt" << false;
    QTest::newRow("dialog cancelled") << "" << false;
}

void TestOmniFocusImport::startSlotTakesOnlyCSVFiles()
{
    QFETCH(QString, chosenName);
    QFETCH(bool, imported);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    FakeDialogPresenter dialogs;
    FakeFileChooser files;
    // The .txt row holds the same good export as the .CSV row, so only its extension can turn it
    // away. An empty path stands for a cancelled dialog.
    files.paths << (chosenName.isEmpty() ? QString() : writtenExport(chosenName, fixtureBytes()));
    XAImportManager manager;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    manager.startOmniFocusImport();

    QCOMPARE(files.captions, QStringList({"Import"}));
    QCOMPARE(completed.count(), imported ? 1 : 0);
    QCOMPARE(count(QStringLiteral("aiitems")), imported ? 8 : 0);
    // The fixture holds one action without a name, so a successful import has something to tell. A
    // refused choice ends without a word.
    QCOMPARE(dialogs.messageHeadings, imported ? QStringList({"Import Done"}) : QStringList());
}

// The files are written here, before the rows run and before any database is open. A path that
// came back empty is caught by the first check of the test.
void TestOmniFocusImport::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("reason");
    QByteArray lowerCase = Header;
    lowerCase.replace("Task ID", "task id");
    const QString notAnExport = QStringLiteral("its first line is not the header of an OmniFocus export");
    QTest::newRow("header in other letter case") << writtenExport("lower.csv", lowerCase + "1,Action,a\n")
                                                 << "Import failed" << notAnExport;
    // Trimming takes off the line feed, so the added column joins the header line instead of
    // becoming a record of its own.
    QTest::newRow("header with twelve fields")
        << writtenExport("twelve.csv", Header.trimmed() + ",Extra\n1,Action,a\n") << "Import failed" << notAnExport;
    QTest::newRow("empty file") << writtenExport("empty.csv", QByteArray()) << "Import failed"
                                << QStringLiteral("it is empty");
    QTest::newRow("quote left open") << writtenExport("open.csv", Header + "1,Action,b\n2,Action,\"a\n3,Action,b\n")
                                     << "Import failed"
                                     << QStringLiteral("a quoted field that begins in line 3 is never closed");
    // One character over the limit, and no line end after it, so the overrun must be noticed in
    // the last field of the file. The expected number is formatted by the same locale, because its
    // digit grouping varies.
    QTest::newRow("field over the limit")
        << writtenExport("huge.csv", Header + "1,Action,a,,,,,,,," + QByteArray(XAImportManager::MaxFieldLength + 1, 'n'))
        << "Import failed"
        << QStringLiteral("a field in line 2 is longer than %1 characters")
               .arg(QLocale().toString(XAImportManager::MaxFieldLength));
    QTest::newRow("missing file") << QDir::homePath() + "/exports/gone.csv" << "error" << QString();
}

void TestOmniFocusImport::badFilesChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, heading);
    QFETCH(QString, reason);
    QVERIFY(!path.isEmpty());
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    // A good import first fills the tables, so that the snapshot has rows which a failed import
    // could damage. The presenter and the spy are made after it and so record the failing import
    // alone.
    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("first.csv"), fixtureBytes())).isEmpty());
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    QCOMPARE(manager.processOmniFocusCSVFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({heading}));
    if (!reason.isEmpty())
        QVERIFY2(dialogs.messageTexts.value(0).contains(": " + reason + ". "), qPrintable(dialogs.messageTexts.value(0)));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(snapshot(), before);
}

void TestOmniFocusImport::faultInTheMiddleLeavesTheDatabaseAsItWas_data()
{
    TestDatabase::addBackendRows();
}

void TestOmniFocusImport::faultInTheMiddleLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    XAImportManager manager;
    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("first.csv"), fixtureBytes())).isEmpty());
    // The fault goes in after the first import, which must succeed, and before the snapshot, so
    // that the comparison covers the import alone.
    QVERIFY(installFaultOnTaskName(backend));
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    // BOOM stands between two good tasks, with a project and a context that the first import
    // didn't create. If A, P or C were left behind, the snapshots would differ.
    const QString path = writtenExport(QStringLiteral("fault.csv"),
                                       Header + "1,Action,A,P,C\n2,Action,BOOM,P,C\n3,Action,C,P,C\n");
    QCOMPARE(manager.processOmniFocusCSVFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(snapshot(), before);
}

void TestOmniFocusImport::valuesAreReadWithinBounds_data()
{
    QTest::addColumn<QByteArray>("due");
    QTest::addColumn<QByteArray>("duration");
    QTest::addColumn<QString>("storedDue");
    QTest::addColumn<QVariant>("storedDuration");
    const QVariant unset;
    const QByteArray day = "2024-03-05 17:30 ";
    // An hour is 60 minutes, so this count fits a 32-bit integer as hours but not once multiplied.
    // It must be refused, not wrapped around to some other number.
    QTest::newRow("hours that overflow minutes") << QByteArray() << QByteArray("2147483647h") << QString() << unset;
    QTest::newRow("minutes beyond the column") << QByteArray() << QByteArray("10000000m") << QString() << unset;
    QTest::newRow("the most minutes") << QByteArray() << QByteArray("9999999m") << QString() << QVariant(9999999);
    // 166666 hours are 9999960 minutes, still within the largest accepted 9999999. One hour more
    // gives 10000020 and leaves the column unset.
    QTest::newRow("the most whole hours") << QByteArray() << QByteArray("166666h") << QString() << QVariant(9999960);
    QTest::newRow("an hour too many") << QByteArray() << QByteArray("166667h") << QString() << unset;
    QTest::newRow("negative") << QByteArray() << QByteArray("-5m") << QString() << unset;
    // The stored time is UTC: 17:30 less 14 hours is 03:30 on the same day. In the next row 17:30
    // plus 12:30 is 30:00, which is 06:00 on the day after, and the offset there has no colon.
    QTest::newRow("offset +14:00") << day + "+14:00" << QByteArray() << "2024-03-05 03:30:00 +0000" << unset;
    QTest::newRow("offset -1230") << day + "-1230" << QByteArray() << "2024-03-06 06:00:00 +0000" << unset;
    QTest::newRow("offset +99:99") << day + "+99:99" << QByteArray() << QString() << unset;
    // Offsets end at 14 hours, so this one is refused although it is well formed. The next row is
    // refused for its minutes, which must stay below 60.
    QTest::newRow("offset +15:00") << day + "+15:00" << QByteArray() << QString() << unset;
    QTest::newRow("offset with 60 minutes") << day + "+0160" << QByteArray() << QString() << unset;
    QTest::newRow("hour 25") << QByteArray("2024-03-05 25:00 +0000") << QByteArray() << QString() << unset;
}

// Values out of range leave their column unset; the task is still imported.
void TestOmniFocusImport::valuesAreReadWithinBounds()
{
    QFETCH(QByteArray, due);
    QFETCH(QByteArray, duration);
    QFETCH(QString, storedDue);
    QFETCH(QVariant, storedDuration);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    // Due is the seventh field and duration the ninth. The commas around them keep the empty
    // columns in place; one too few would shift every later value.
    QVERIFY(!manager.processOmniFocusCSVFile(
                        writtenExport(QStringLiteral("bounds.csv"), Header + "1.1,Action,Bounded,,,," + due + ",,"
                                                                        + duration + ",0,\n"))
                 .isEmpty());

    const Task task = tasksByName().value(QStringLiteral("Bounded"));
    QVERIFY(!task.uid.isEmpty());
    QCOMPARE(task.endDT, storedDue);
    QCOMPARE(task.duration.isNull(), storedDuration.isNull());
    if (!storedDuration.isNull())
        QCOMPARE(task.duration.toInt(), storedDuration.toInt());
}

void TestOmniFocusImport::textIsDecodedByItsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const QString kurbis = QStringLiteral("K\u00fcrbis \u20ac 5");
    // Writes UTF-16 by hand, mark first, then two bytes for each code unit. The euro sign U+20AC
    // becomes 20 AC in big-endian order and AC 20 in little-endian.
    const auto wide = [](const QString &text, bool bigEndian) {
        QByteArray bytes(bigEndian ? "\xfe\xff" : "\xff\xfe");
        for (const QChar c : text) {
            const char high = char(c.unicode() >> 8);
            const char low = char(c.unicode() & 0xff);
            // For plain letters the high byte is 0. Building from single characters keeps that
            // byte, where a C string would end at it.
            bytes += bigEndian ? QByteArray(1, high) + low : QByteArray(1, low) + high;
        }
        return bytes;
    };
    const QString line = QString::fromLatin1(Header) + QStringLiteral("1.1,Action,") + kurbis + QStringLiteral(",,,,,,,0,\n");
    QTest::newRow("UTF-8") << line.toUtf8() << kurbis;
    QTest::newRow("UTF-8 with its mark") << "\xef\xbb\xbf" + line.toUtf8() << kurbis;
    QTest::newRow("UTF-16 little-endian with its mark") << wide(line, false) << kurbis;
    QTest::newRow("UTF-16 big-endian with its mark") << wide(line, true) << kurbis;
    // Byte 80 is the euro sign in Windows-1252 but a control character in strict Latin-1, so this
    // row tells the two apart. FC is the u with umlaut in both.
    QTest::newRow("Windows-1252, not valid UTF-8") << Header + "1.1,Action,K\xfcrbis \x80 5,,,,,,,0,\n" << kurbis;
    // Three notes of 500000 characters come to more than 1 MiB, so the byte that isn't UTF-8 turns
    // up only after text has already been read without trouble.
    QTest::newRow("Latin-1 after more than a read of plain text")
        << Header + QByteArray("1.1,Action,Plain,,,,,,,0," + QByteArray(500000, 'n') + "\n").repeated(3)
               + "1.2,Action,K\xfcrbis,,,,,,,0,\n"
        << QStringLiteral("K\u00fcrbis");
}

// By a byte-order mark, else as UTF-8, else (when that is not valid) as the
// Latin-1 of Windows.
void TestOmniFocusImport::textIsDecodedByItsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("encoded.csv"), bytes)).isEmpty());

    QVERIFY2(tasksByName().contains(name), qPrintable(tasksByName().keys().join(QLatin1Char('|'))));
    // U+FFFD is what a decoder puts in place of bytes it can't read; not one name may contain it.
    QCOMPARE(value(QStringLiteral("select count(*) from aiitems where name like ?"), {"%\ufffd%"}).toInt(), 0);
}

// A thousand UTF-8 records, one of them with a stray byte: only that record
// is read as Windows-1252, and the user is told which.
void TestOmniFocusImport::oneBadByteFallsBackForItsRecordAlone()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QString cafe = QString::fromUtf8("Caf\xc3\xa9 \xc3\xbc");
    QByteArray bytes = Header;
    for (int i = 1; i <= 1000; ++i) {
        // FF occurs nowhere in valid UTF-8, so record 500 can't be taken for it. The other 999
        // differ only in their numbers.
        bytes += "1." + QByteArray::number(i) + ",Action," + cafe.toUtf8() + ' ' + QByteArray::number(i)
                 + (i == 500 ? "\xff" : "") + ",Project,,,,,,0,\n";
    }
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("one-bad-byte.csv"), bytes)).isEmpty());

    const QMap<QString, Task> tasks = tasksByName();
    QCOMPARE(tasks.size(), 1000);
    for (int i = 1; i <= 1000; ++i) {
        if (i != 500)
            QVERIFY2(tasks.contains(cafe + QStringLiteral(" %1").arg(i)), qPrintable(QString::number(i)));
    }
    // Its bytes as Windows-1252 reads them.
    QVERIFY(tasks.contains(QString::fromUtf8("Caf\xc3\x83\xc2\xa9 \xc3\x83\xc2\xbc 500\xc3\xbf")));
    QCOMPARE(dialogs.messageHeadings, QStringList({"Import Done"}));
    QVERIFY2(dialogs.messageTexts.constFirst().contains(QStringLiteral("(1, lines: 501)")),
             qPrintable(dialogs.messageTexts.constFirst()));
}

// A character of three bytes cut by the reader's pieces of 1 MiB is read
// whole, and its record is UTF-8.
void TestOmniFocusImport::characterAcrossAReadStaysWhole()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QByteArray first = Header + "1.1,Action,Plain,,,,,,0,";
    const QByteArray second = "\n1.2,Action,Euro ";
    // The euro sign's first byte is the last one of the first piece.
    const QByteArray bytes = first + QByteArray((1 << 20) - 1 - first.size() - second.size(), 'n') + second
                             + "\xe2\x82\xac,,,,,,0,\n";
    // Guards the arithmetic above: were the sign a byte off, the test could pass without cutting
    // any character.
    QCOMPARE(bytes.indexOf("\xe2\x82\xac"), (1 << 20) - 1);
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("cut.csv"), bytes)).isEmpty());

    QVERIFY2(tasksByName().contains(QString::fromUtf8("Euro \xe2\x82\xac")),
             qPrintable(tasksByName().keys().join(QLatin1Char('|')).right(200)));
    // No message means that no record fell back to Windows-1252, as happens when half a character
    // is taken for a bad byte.
    QCOMPARE(dialogs.messageHeadings, QStringList());
}

// More than a map may hold, with records longer than one read: imported
// whole, without the file ever being held at once.
void TestOmniFocusImport::exportLargerThanAMapIsReadInPieces()
{
    // Seventy notes of a million bytes make some 70 MB; the check on the file size below proves
    // that this exceeds the limit.
    constexpr int tasks = 70;
    constexpr int noteLength = 1000000;
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QString path = writtenExport(QStringLiteral("large.csv"), Header);
    {
        // The block closes the file, and so flushes it, before its size is taken and the import
        // opens it. Rows are appended one at a time, so the test doesn't hold the whole export
        // either.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        for (int i = 0; i < tasks; ++i) {
            // The number has eight digits for every i, so the note is exactly noteLength long.
            // Task 1 gets 999992 times b and then 10000001; a note cut short or mixed with its
            // neighbour shows in its length or its ending.
            const QByteArray note = QByteArray(noteLength - 8, char('a' + i % 26)) + QByteArray::number(10000000 + i);
            QVERIFY(file.write("1." + QByteArray::number(i) + ",Action,Task " + QByteArray::number(i)
                               + ",Large,,,,,,0,\"" + note + "\"\r\n")
                    > 0);
        }
    }
    QVERIFY(QFileInfo(path).size() > XAImportManager::MaxImportFileBytes);
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    // Begun just before the import and read right after it, so that neither writing the file nor
    // fetching the notes back counts as growth.
    const PeakMemoryGrowth growth;
    QVERIFY(!manager.processOmniFocusCSVFile(path).isEmpty());
    const qint64 grown = growth.bytes();

    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(count(QStringLiteral("aiitems")), tasks);
    for (int i : {0, 1, 35, tasks - 1}) {
        const QString note = value(QStringLiteral("select comment from aiitems where name = ?"),
                                   {QStringLiteral("Task %1").arg(i)})
                                 .toString();
        QCOMPARE(note.size(), noteLength);
        QVERIFY(note.endsWith(QString::number(10000000 + i)));
    }
    // Half the file, about 35 MB, is the bound: holding the file at once would exceed it. A
    // platform on which the growth can't be measured fails here and doesn't pass unnoticed.
    QVERIFY2(growth.isKnown() && grown < QFileInfo(path).size() / 2,
             qPrintable(QStringLiteral("%1 MiB").arg(grown >> 20)));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included below, after
// the class.
QUORVANE_TEST_MAIN(TestOmniFocusImport)
#include "tst_omnifocusimport.moc"
