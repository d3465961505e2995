#include "importfixture.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>

using namespace ImportFixture;

Q_DECLARE_METATYPE(QList<QStringList>)

class TestOmniFocusImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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
};

namespace {
const QByteArray Header = OmniFocusHeader;

QByteArray fixtureBytes()
{
    QFile file(fixturePath(QStringLiteral("omnifocus.csv")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writtenExport(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::homePath() + QStringLiteral("/exports/") + name;
    QDir().mkpath(QFileInfo(path).path());
    return writeFile(path, bytes) ? path : QString();
}

QString storedLocalMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}
} // namespace

void TestOmniFocusImport::init()
{
    QSettings().clear();
}

void TestOmniFocusImport::cleanup()
{
    TestDatabase::closeMaster();
}

void TestOmniFocusImport::recordSplitter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<bool>("wellFormed");
    using R = QList<QStringList>;
    QTest::newRow("plain fields, last line without line end") << "a,b,c\nd,e" << R{{"a", "b", "c"}, {"d", "e"}} << true;
    QTest::newRow("quoted comma and line break") << "\"x, y\nz\",w\n" << R{{"x, y\nz", "w"}} << true;
    QTest::newRow("doubled quotes inside quotes") << "\"say \"\"hi\"\"\",2\n" << R{{"say \"hi\"", "2"}} << true;
    QTest::newRow("empty quoted field") << "a,\"\",b\n" << R{{"a", "", "b"}} << true;
    QTest::newRow("carriage return and line feed end one line") << "a,b\r\nc\r\n" << R{{"a", "b"}, {"c"}} << true;
    QTest::newRow("blank line between line feeds") << "a\n\nb\n" << R{{"a"}, {"b"}} << true;
    QTest::newRow("blank line between CR LF") << "a\r\n\r\nb\r\n" << R{{"a"}, {"b"}} << true;
    QTest::newRow("lone carriage return is text") << "a\rb,c\n" << R{{"a\rb", "c"}} << true;
    QTest::newRow("form feed ends a record") << "a\fb" << R{{"a"}, {"b"}} << true;
    QTest::newRow("comma before the line end") << "a,\n" << R{{"a", ""}} << true;
    QTest::newRow("empty text") << "" << R{} << true;
    QTest::newRow("quote left open") << "a,\"b\nc" << R{{"a", "b\nc"}} << false;
    QTest::newRow("field over the limit")
        << QString(XAImportManager::MaxFieldLength + 2, QLatin1Char('x')) + "\nnext" << R{} << false;
    QTest::newRow("fields at the limit")
        << QString(",").repeated(XAImportManager::MaxCSVFields - 1)
        << R{QVector<QString>(XAImportManager::MaxCSVFields).toList()} << true;
    QTest::newRow("fields over the limit") << QString(",").repeated(XAImportManager::MaxCSVFields) + "\nnext" << R{}
                                           << false;
}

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
        bool ok = true;
        found << XAImportManager::parseCSVRecord(text, position, &ok);
        allWellFormed = allWellFormed && ok;
        QVERIFY(position > before);
    }
    QCOMPARE(allWellFormed, wellFormed);
    if (wellFormed || !records.isEmpty())
        QCOMPARE(found, records);
    QCOMPARE(XAImportManager::parseCSVRecord(text, position), QStringList());
}

void TestOmniFocusImport::exportBecomesProjectsContextsAndTasks_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QByteArray>("bytes");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QByteArray lf = fixtureBytes();
        QTest::addRow("%s, line feeds", backend) << QString::fromLatin1(backend) << lf;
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
    const int projectsBefore = count(QStringLiteral("aiprojects"));
    const int contextsBefore = count(QStringLiteral("aicontexts"));

    const QString top = manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("omnifocus.csv"), bytes));

    QVERIFY(!top.isEmpty());
    QCOMPARE(completed.count(), 1);
    QCOMPARE(dialogs.messageHeadings, QStringList());

    // One top project and context named after the file; sub-rows per name,
    // letter case counting.
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + 3);
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {top}).toString(),
             QStringLiteral("CSV Import - omnifocus.csv"));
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
    QCOMPARE(tasks.keys(), QStringList({"", "Call aunt", "Choose \"white\" paint", "Late parent",
                                        "Orphan before parent", "Paint fence", "Sand boards", "Self A", "Self B"}));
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
        {"", top, "", "", "", "", QVariant(), 0, "", {}},
    };
    for (const Expected &e : expected) {
        const Task task = tasks.value(e.name);
        QVERIFY2(task.project == e.project, qPrintable(e.name));
        QCOMPARE(task.parentName, e.parent);
        QCOMPARE(task.startDT, e.start);
        QCOMPARE(task.endDT, e.end);
        QCOMPARE(task.completedDT, e.completed);
        QCOMPARE(task.duration.isNull(), e.duration.isNull());
        if (!e.duration.isNull())
            QCOMPARE(task.duration.toInt(), e.duration.toInt());
        QCOMPARE(task.flagged, e.flagged);
        QCOMPARE(QString(task.comment).replace(QLatin1String("\r\n"), QLatin1String("\n")), e.note);
        QCOMPARE(task.delegatedto, QString());
        QCOMPARE(task.contexts, e.contexts);
    }
    QCOMPARE(changeLog(), (QMap<QString, int>{{"INSERT aiprojects", 3},
                                              {"INSERT aicontexts", 3},
                                              {"INSERT aiitems", 9},
                                              {"INSERT aiitemcontext", 4}}));
}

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
    files.paths << (chosenName.isEmpty() ? QString() : writtenExport(chosenName, fixtureBytes()));
    XAImportManager manager;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    manager.startOmniFocusImport();

    QCOMPARE(files.captions, QStringList({"Import"}));
    QCOMPARE(completed.count(), imported ? 1 : 0);
    QCOMPARE(count(QStringLiteral("aiitems")), imported ? 9 : 0);
    QCOMPARE(dialogs.messageHeadings, QStringList());
}

void TestOmniFocusImport::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("heading");
    QByteArray lowerCase = Header;
    lowerCase.replace("Task ID", "task id");
    QTest::newRow("header in other letter case") << writtenExport("lower.csv", lowerCase + "1,Action,a\n")
                                                 << "Import failed";
    QTest::newRow("header with twelve fields")
        << writtenExport("twelve.csv", Header.trimmed() + ",Extra\n1,Action,a\n") << "Import failed";
    QTest::newRow("empty file") << writtenExport("empty.csv", QByteArray()) << "Import failed";
    QTest::newRow("quote left open") << writtenExport("open.csv", Header + "1,Action,\"a\n2,Action,b\n")
                                     << "Import failed";
    QTest::newRow("field over the limit")
        << writtenExport("huge.csv", Header + "1,Action,a,,,,,,,," + QByteArray(XAImportManager::MaxFieldLength + 1, 'n'))
        << "Import failed";
    QTest::newRow("missing file") << QDir::homePath() + "/exports/gone.csv" << "error";
}

void TestOmniFocusImport::badFilesChangeNothing()
{
    QFETCH(QString, path);
    QFETCH(QString, heading);
    QVERIFY(!path.isEmpty());
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processOmniFocusCSVFile(writtenExport(QStringLiteral("first.csv"), fixtureBytes())).isEmpty());
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    QCOMPARE(manager.processOmniFocusCSVFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({heading}));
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
    QVERIFY(installFaultOnTaskName(backend));
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);

    const QString path = writtenExport(QStringLiteral("fault.csv"),
                                       Header + "1,Action,A,P,C\n2,Action,BOOM,P,C\n3,Action,C,P,C\n");
    QCOMPARE(manager.processOmniFocusCSVFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(snapshot(), before);
}

QUORVANE_TEST_MAIN(TestOmniFocusImport)
#include "tst_omnifocusimport.moc"
