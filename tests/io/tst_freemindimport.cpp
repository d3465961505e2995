#include "actionmodel.h"
#include "importfixture.h"
#include "projectlistmodel.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QLocale>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

using namespace ImportFixture;

class TestFreeMindImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mapBecomesProjectTasksNotesAndLinks_data();
    void mapBecomesProjectTasksNotesAndLinks();
    void threeLevelsShowInTheLibraryAndTheTaskView();
    void richTitlesBecomeTheirVisibleText();
    void encodingFollowsTheDocument_data();
    void encodingFollowsTheDocument();
    void charactersWrittenAsTwoHalvesImport();
    void startSlotTakesOnlyMapFiles_data();
    void startSlotTakesOnlyMapFiles();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void faultInTheMiddleLeavesTheDatabaseAsItWas_data();
    void faultInTheMiddleLeavesTheDatabaseAsItWas();
    void sameFileTwiceGivesTwoProjects();
};

namespace {
QString writtenMap(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::homePath() + QStringLiteral("/maps/") + name;
    QDir().mkpath(QFileInfo(path).path());
    return writeFile(path, bytes) ? path : QString();
}
} // namespace

void TestFreeMindImport::init()
{
    QSettings().clear();
}

void TestFreeMindImport::cleanup()
{
    TestDatabase::closeMaster();
}

void TestFreeMindImport::mapBecomesProjectTasksNotesAndLinks_data()
{
    TestDatabase::addBackendRows();
}

void TestFreeMindImport::mapBecomesProjectTasksNotesAndLinks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    FakeDialogPresenter dialogs;
    XAImportManager manager;
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);
    const int projectsBefore = count(QStringLiteral("aiprojects"));

    const QString projectUID = manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm")));

    QVERIFY(!projectUID.isEmpty());
    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(completed.count(), 0); // only the CSV import announces itself
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + 1);
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {projectUID}).toString(),
             QStringLiteral("Garden Plan"));

    const QMap<QString, Task> tasks = tasksByName();
    QCOMPARE(tasks.keys(), QStringList({"Beds", "Buy seeds at O'Malley's", "K\u00fcrbis & Co", "Rich title", "Second root",
                                        "Sow carrots", "Water"}));
    struct Expected
    {
        QString name;
        QString parent;
        QStringList links;
        QString noteText; // a text the HTML note holds; empty for no note
    };
    const QList<Expected> expected{
        {"Beds", "", {}, ""},
        {"Sow carrots", "Beds", {"https://seeds.example/carrots?kind=early&pack=2"}, ""},
        {"Buy seeds at O'Malley's", "Sow carrots", {}, ""},
        {"Water", "Beds", {""}, "Every <b>morning</b> &amp; evening"},
        {"Rich title", "", {}, "Later note wins"},
        {"K\u00fcrbis & Co", "", {}, ""},
        {"Second root", "", {}, ""},
    };
    for (const Expected &e : expected) {
        const Task task = tasks.value(e.name);
        QVERIFY2(task.project == projectUID, qPrintable(e.name));
        QCOMPARE(task.parentName, e.parent);
        QCOMPARE(task.links, e.links);
        if (e.noteText.isEmpty()) {
            QVERIFY2(task.comment.isEmpty() && task.delegatedto.isEmpty(), qPrintable(e.name));
        } else {
            QVERIFY2(task.comment.startsWith(QLatin1String("<html>")), qPrintable(task.comment));
            QVERIFY2(task.comment.contains(e.noteText), qPrintable(task.comment));
            QCOMPARE(task.delegatedto, QStringLiteral("1"));
        }
    }
    // A rich title is the name, not the note; the root's note goes nowhere.
    QVERIFY(!tasks.value("Rich title").comment.contains(QLatin1String("Rich")));
    QCOMPARE(value(QStringLiteral("select count(*) from aiitems where comment like '%Root note%'")).toInt(), 0);
    QCOMPARE(count(QStringLiteral("aiattachments")), 2);

    // One change-log row per row written, and per note update.
    QCOMPARE(changeLog(), (QMap<QString, int>{{"INSERT aiprojects", 1},
                                              {"INSERT aiitems", 7},
                                              {"UPDATE aiitems", 2},
                                              {"INSERT aiattachments", 2}}));
    QSet<QString> uids{projectUID};
    for (const Task &task : tasks)
        uids.insert(task.uid);
    QCOMPARE(uids.size(), 8);
    for (const QVariantMap &row : rows(QStringLiteral("select created_dt from aiitems")))
        QVERIFY(QDateTime::fromString(row.value("created_dt").toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")).isValid());

    // The task model hands the stored HTML on unchanged.
    ActionModel model(TestDatabase::master(), projectUID, ActionModel::LoadByProjectUID, QString(), QDateTime(),
                      QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, true);
    QCOMPARE(model.getCommentForUID(tasks.value("Water").uid), tasks.value("Water").comment);
}

void TestFreeMindImport::threeLevelsShowInTheLibraryAndTheTaskView()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    const QString projectUID = manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm")));
    QVERIFY(!projectUID.isEmpty());

    ProjectListModel library(TestDatabase::master(), QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    const QModelIndex project = library.indexForUID(projectUID);
    QVERIFY(project.isValid());
    QCOMPARE(project.data(ProjectListModel::NameRole).toString(), QStringLiteral("Garden Plan"));

    ActionModel tasks(TestDatabase::master(), projectUID, ActionModel::LoadByProjectUID, QString(), QDateTime(),
                      QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, true);
    const QModelIndex beds = tasks.indexForUID(tasksByName().value("Beds").uid, projectUID);
    QVERIFY(beds.isValid());
    QModelIndex sow;
    for (int row = 0; row < tasks.rowCount(beds); ++row) {
        if (tasks.index(row, 0, beds).data().toString() == QLatin1String("Sow carrots"))
            sow = tasks.index(row, 0, beds);
    }
    QVERIFY(sow.isValid());
    QCOMPARE(tasks.rowCount(sow), 1);
    QCOMPARE(tasks.index(0, 0, sow).data().toString(), QStringLiteral("Buy seeds at O'Malley's"));
}

// A map as FreeMind saves it when titles are formatted: each rich title's
// visible text is the name (never NULL), a note stays the note.
void TestFreeMindImport::richTitlesBecomeTheirVisibleText()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    FakeDialogPresenter dialogs;
    XAImportManager manager;
    const QString projectUID = manager.processMindMapFile(fixturePath(QStringLiteral("richtitles.mm")));
    QVERIFY(!projectUID.isEmpty());
    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {projectUID}).toString(),
             QStringLiteral("Launch 2025"));
    const QMap<QString, Task> tasks = tasksByName();
    QCOMPARE(tasks.keys(), QStringList({QString::fromUtf8("Ask Zo\xc3\xab & Bob about the venue"), "Book the hall",
                                        QString::fromUtf8("Budget \xe2\x82\xac 500"), "Plain node"}));
    const Task asked = tasks.value(QString::fromUtf8("Ask Zo\xc3\xab & Bob about the venue"));
    QVERIFY2(asked.comment.contains(QLatin1String("Call before Friday")), qPrintable(asked.comment));
    QVERIFY(!asked.comment.contains(QLatin1String("venue")));
    QCOMPARE(asked.delegatedto, QStringLiteral("1"));
    QCOMPARE(tasks.value("Book the hall").parentName, QString::fromUtf8("Ask Zo\xc3\xab & Bob about the venue"));
    for (const QString &name : {QString::fromUtf8("Budget \xe2\x82\xac 500"), QStringLiteral("Plain node")}) {
        QVERIFY2(tasks.value(name).comment.isEmpty(), qPrintable(name));
        QVERIFY2(tasks.value(name).delegatedto.isEmpty(), qPrintable(name));
    }
    QCOMPARE(value(QStringLiteral("select count(*) from aiitems where name is null")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("select count(*) from aiprojects where name is null")).toInt(), 0);
}

void TestFreeMindImport::encodingFollowsTheDocument_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray body = "<map><node TEXT=\"Projekt\"><node TEXT=\"K\xc3\xbcrbis\"/></node></map>";
    QTest::newRow("UTF-8 without declaration or mark") << body;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf") + body;
    QTest::newRow("Latin-1 named in the declaration")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                      "<map><node TEXT=\"Projekt\"><node TEXT=\"K\xfcrbis\"/></node></map>");
    const QString wide = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><map><node TEXT=\"Projekt\">"
                                        "<node TEXT=\"K\u00fcrbis\"/></node></map>");
    QTest::newRow("UTF-16 with a byte-order mark, its declaration naming it")
        << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(wide.utf16()), 2 * wide.size());
}

// FreeMind writes every character beyond the first 65,536 (emoji, script
// letters) as two character references, one for each half of its UTF-16
// form; before, such a map was refused.
void TestFreeMindImport::charactersWrittenAsTwoHalvesImport()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QByteArray map =
        "<map version=\"1.0.1\">\n"
        "<!-- To view this file, download free mind mapping software FreeMind from http://freemind.sourceforge.net -->\n"
        "<node CREATED=\"1700000000000\" ID=\"ID_1\" MODIFIED=\"1700000000000\" TEXT=\"Ideas &#xd83d;&#xdca1;\">\n"
        "<node CREATED=\"1700000000001\" ID=\"ID_2\" MODIFIED=\"1700000000001\" POSITION=\"right\" "
        "TEXT=\"Plant &#xd83c;&#xdf31; and water &#xd83d;&#xdca7;\">\n"
        "<richcontent TYPE=\"NOTE\"><html>\n  <head>\n    \n  </head>\n  <body>\n    <p>\n"
        "      Sunny &#xd83c;&#xdf1e; mornings\n    </p>\n  </body>\n</html>\n</richcontent>\n"
        "</node>\n"
        "<node CREATED=\"1700000000002\" ID=\"ID_3\" MODIFIED=\"1700000000002\" POSITION=\"left\" "
        "TEXT=\"&#xd835;&#xdc9c; for K&#252;rbis\"/>\n"
        "</node>\n"
        "</map>\n";
    FakeDialogPresenter dialogs;
    XAImportManager manager;

    const QString projectUID = manager.processMindMapFile(writtenMap(QStringLiteral("emoji.mm"), map));

    QVERIFY(!projectUID.isEmpty());
    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = ?"), {projectUID}).toString(),
             QString::fromUtf8(u8"Ideas \U0001F4A1"));
    const QMap<QString, Task> tasks = tasksByName();
    const QString plant = QString::fromUtf8(u8"Plant \U0001F331 and water \U0001F4A7");
    QCOMPARE(tasks.keys(), QStringList({plant, QString::fromUtf8(u8"\U0001D49C for K\u00fcrbis")}));
    QVERIFY2(tasks.value(plant).comment.contains(QString::fromUtf8(u8"Sunny \U0001F31E mornings")),
             qPrintable(tasks.value(plant).comment));
}

void TestFreeMindImport::encodingFollowsTheDocument()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processMindMapFile(writtenMap(QStringLiteral("encoded.mm"), bytes)).isEmpty());
    QCOMPARE(tasksByName().keys(), QStringList({"K\u00fcrbis"}));
}

void TestFreeMindImport::startSlotTakesOnlyMapFiles_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<bool>("imported");
    QTest::newRow("extension in capitals") << "Garden.MM" << true;
    QTest::newRow("another extension") << "garden.xml" << false;
    QTest::newRow("dialog cancelled") << "" << false;
}

void TestFreeMindImport::startSlotTakesOnlyMapFiles()
{
    QFETCH(QString, chosenName);
    QFETCH(bool, imported);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QFile fixture(fixturePath(QStringLiteral("garden.mm")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QString path = chosenName.isEmpty() ? QString() : writtenMap(chosenName, fixture.readAll());
    FakeDialogPresenter dialogs;
    FakeFileChooser files;
    files.paths << path;
    XAImportManager manager;
    const int projectsBefore = count(QStringLiteral("aiprojects"));

    const QString projectUID = manager.startMindMapImport();

    QCOMPARE(files.captions, QStringList({"Select MindMap (*.mm)"}));
    QCOMPARE(!projectUID.isEmpty(), imported);
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + (imported ? 1 : 0));
    QCOMPARE(dialogs.messageHeadings, QStringList());
}

void TestFreeMindImport::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not well-formed") << "broken.mm" << QByteArray("<map>\n<node TEXT=\"a\">\n</map>") << "Import failed"
                                     << "it is not well-formed XML (line 3)";
    QTest::newRow("another root") << "other.mm" << QByteArray("<mindmap><node TEXT=\"a\"/></mindmap>")
                                  << "Import failed" << "it does not begin with a \"map\" element";
    QTest::newRow("empty file") << "empty.mm" << QByteArray() << "Import failed" << "it is empty";
    QTest::newRow("not XML at all") << "binary.mm" << QByteArray("\x00\x01\x02PK\x03\x04", 8) << "Import failed"
                                    << "it is not well-formed XML (line 1)";
    QTest::newRow("nested too deeply") << "deep.mm"
                                       << "<map>" + QByteArray("<node TEXT=\"n\">").repeated(2000)
                                              + QByteArray("</node>").repeated(2000) + "</map>"
                                       << "Import failed"
                                       << QStringLiteral("its elements are nested more than %1 levels deep (line 1)")
                                              .arg(QLocale().toString(XAImportManager::MaxMapDepth));
    QTest::newRow("missing file") << "" << QByteArray() << "error" << QString();
}

void TestFreeMindImport::badFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, heading);
    QFETCH(QString, reason);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;

    const QString path = name.isEmpty() ? QDir::homePath() + QStringLiteral("/maps/gone.mm") : writtenMap(name, bytes);
    QCOMPARE(manager.processMindMapFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({heading}));
    if (!reason.isEmpty())
        QVERIFY2(dialogs.messageTexts.value(0).contains(": " + reason + ". "), qPrintable(dialogs.messageTexts.value(0)));
    QCOMPARE(snapshot(), before);
}

void TestFreeMindImport::faultInTheMiddleLeavesTheDatabaseAsItWas_data()
{
    TestDatabase::addBackendRows();
}

void TestFreeMindImport::faultInTheMiddleLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    XAImportManager manager;
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
    QVERIFY(installFaultOnTaskName(backend));
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;

    const QString path = writtenMap(QStringLiteral("fault.mm"),
                                    "<map><node TEXT=\"Faulty\"><node TEXT=\"A\" LINK=\"https://a.example\">"
                                    "<richcontent TYPE=\"NOTE\"><html><body>a</body></html></richcontent></node>"
                                    "<node TEXT=\"BOOM\"/><node TEXT=\"C\"/></node></map>");
    QCOMPARE(manager.processMindMapFile(path), QString());

    QCOMPARE(dialogs.messageHeadings, QStringList({"Import failed"}));
    QCOMPARE(snapshot(), before);
    // The connection is usable again afterwards.
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
}

void TestFreeMindImport::sameFileTwiceGivesTwoProjects()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    XAImportManager manager;
    const QString first = manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm")));
    const QString second = manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm")));
    QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
    QCOMPARE(value(QStringLiteral("select count(*) from aiprojects where name = ?"), {"Garden Plan"}).toInt(), 2);
    QCOMPARE(count(QStringLiteral("aiitems")), 14);
}

QUORVANE_TEST_MAIN(TestFreeMindImport)
#include "tst_freemindimport.moc"
