/*
 * Checks how the tutorial manager reads a catalogue of demo entries from the resources and writes
 * them to a fresh database. CatalogueResource compiles and registers either a shipped catalogue or
 * a small one built here, and the manager then runs against it. Rows, change log, sync requests
 * and message boxes are compared with what the catalogue calls for. With a bad catalogue or a
 * failing statement, the database has to look as it did before. A test opens its database and
 * installs its catalogue before it asks the manager to create anything.
 */
#include "importfixture.h"
#include "preferencestore.h"
#include "syncdispatcher.h"
#include "testenvironment.h"
#include "xatutorialmanager.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

using namespace ImportFixture;

using TableCounts = QMap<QString, int>;
// The alias keeps the comma of QMap<QString, int> out of macros such as this one and QFETCH, which
// would read it as two arguments.
Q_DECLARE_METATYPE(TableCounts)

namespace {
// Takes the place of the real sync and keeps each request as one line, such as "INSERT aiprojects
// MDEMOPROJECT001".
class RecordingDispatcher : public SyncDispatcher
{
public:
    QStringList requests;
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override
    {
        requests << changetype + QLatin1Char(' ') + table + QLatin1Char(' ') + uid;
    }
};

class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl &url) { urls << url; }
};

// The program's resources are not linked into these tests: the catalogue
// under test is compiled with rcc and registered at the path the program
// reads it from.
class CatalogueResource
{
public:
    // Writes the catalogue and a .qrc that describes it, compiles both with rcc and registers the
    // result. It returns false as soon as one of these steps fails, and then nothing is
    // registered.
    bool install(const QString &language, const QByteArray &catalogue)
    {
        // The old registration has to go first, because its file is deleted and written anew under
        // the same name.
        remove();
        const QString source = m_dir.filePath(QStringLiteral("DemoDatabase.plist"));
        const QString qrc = m_dir.filePath(QStringLiteral("catalogue.qrc"));
        m_rcc = m_dir.filePath(QStringLiteral("catalogue.rcc"));
        QFile::remove(m_rcc);
        // The alias decides the path in the resources. For "en" the temporary file appears as
        // :/QMLUI/Templates/en/Import/DemoDatabase.plist, wherever it lies on disk.
        const QByteArray description = "<RCC><qresource prefix=\"/\"><file alias=\"QMLUI/Templates/" + language.toUtf8()
            + "/Import/DemoDatabase.plist\">" + source.toUtf8() + "</file></qresource></RCC>";
        if (!writeFile(source, catalogue) || !writeFile(qrc, description))
            return false;
        // Takes rcc from the Qt installation in use, so that its output suits the library that has
        // to load it.
        const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
        // execute() waits for rcc to end. It gives a negative number when the program cannot start
        // or crashes, so comparing with 0 catches that as well.
        if (QProcess::execute(rcc, {QStringLiteral("--binary"), qrc, QStringLiteral("-o"), m_rcc}) != 0)
            return false;
        m_registered = QResource::registerResource(m_rcc);
        return m_registered;
    }
    void remove()
    {
        // The flag allows repeated calls: install(), cleanup() and the destructor each call this,
        // whether or not something is registered.
        if (m_registered)
            QResource::unregisterResource(m_rcc);
        m_registered = false;
    }
    // Runs before the members are destroyed, so the file is unregistered while its temporary
    // folder still exists.
    ~CatalogueResource() { remove(); }

private:
    QTemporaryDir m_dir;
    QString m_rcc;
    bool m_registered = false;
};

// Gives an empty array when the file cannot be opened.
QByteArray shippedCatalogue(const QString &language)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../../QMLUI/Templates/%1/Import/DemoDatabase.plist").arg(language)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The attributes follow "<plist" directly, so they must start with a blank of their own, as in "
// version=\"1.0\"". The entries are inserted without escaping and have to be valid XML already.
QByteArray catalogue(const QByteArray &rootAttributes, const QList<QByteArray> &dicts)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist" + rootAttributes + "><array>";
    for (const QByteArray &dict : dicts)
        text += "<dict>" + dict + "</dict>";
    return text + "</array></plist>";
}

// Builds an entry that inserts one project named "Entry" and its uid; targetsChooseTheEntries()
// finds its rows by that name.
QByteArray projectEntry(const QByteArray &uid, const QByteArray &target)
{
    QByteArray dict = "<key>table</key><string>aiprojects</string><key>uid</key><string>" + uid
        + "</string><key>type</key><string>INSERT</string><key>sql</key><string>insert into aiprojects (uid, name) "
          "values ('" + uid + "', 'Entry " + uid + "')</string>";
    // A null target leaves the key out altogether, which is not the same as a key with an empty
    // value.
    if (!target.isNull())
        dict += "<key>target</key><string>" + target + "</string>";
    return dict;
}
} // namespace

class TestXATutorialManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shippedCatalogueWritesItsRows_data();
    void shippedCatalogueWritesItsRows();
    void secondRunOnlyWarns();
    void confirmedBoxOpensTheTutorialPage();
    void targetsChooseTheEntries();
    void badCataloguesWriteNothing_data();
    void badCataloguesWriteNothing();
    void failingStatementLeavesNothing_data();
    void failingStatementLeavesNothing();

private:
    CatalogueResource m_resource;
};

void TestXATutorialManager::init()
{
    // Keeps preferences set by one test, such as the language or the tutorial page, out of the
    // next.
    QSettings().clear();
    // Value 1 goes with the "en" catalogue and 2 with "de". Tests that install "en" rely on this
    // default, so it has to be set after clear().
    PreferenceStore::setValue(QStringLiteral("appLanguage"), 1);
}

void TestXATutorialManager::cleanup()
{
    m_resource.remove();
    TestDatabase::closeMaster();
}

void TestXATutorialManager::shippedCatalogueWritesItsRows_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<TableCounts>("tables");
    // Numbers of rows the catalogue adds, not table totals, since a fresh database may hold rows
    // already. The English ones sum up to 37.
    const TableCounts english{
        {"aiprojects", 2}, {"aicontexts", 13}, {"aiitems", 12}, {"aiitemcontext", 9}, {"aiattachments", 1}};
    // The German catalogue differs in two tables, which brings its sum to 44.
    const TableCounts german{
        {"aiprojects", 2}, {"aicontexts", 13}, {"aiitems", 12}, {"aiitemcontext", 15}, {"aiattachments", 2}};
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s en", backend) << QString::fromLatin1(backend) << "en" << 1 << english;
        QTest::addRow("%s de", backend) << QString::fromLatin1(backend) << "de" << 2 << german;
    }
}

void TestXATutorialManager::shippedCatalogueWritesItsRows()
{
    QFETCH(QString, backend);
    QFETCH(QString, language);
    QFETCH(int, appLanguage);
    QFETCH(TableCounts, tables);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // Has to match the language installed next, or the manager would look for its catalogue under
    // another path.
    PreferenceStore::setValue(QStringLiteral("appLanguage"), appLanguage);
    QVERIFY(m_resource.install(language, shippedCatalogue(language)));
    QMap<QString, int> before;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        before[it.key()] = count(it.key());
    // Taken before the run, because the change log is compared by its growth too.
    const int logBefore = count(QStringLiteral("aisynclog"));
    XATutorialManager manager;
    RecordingDispatcher dispatcher;
    manager.setSyncController(&dispatcher);
    QSignalSpy created(&manager, &XATutorialManager::tutorialEntriesCreated);

    QVERIFY(manager.createTutorial(0));

    QCOMPARE(created.count(), 1);
    int rowCount = 0;
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        // Names the table on failure, since one check serves all five.
        QVERIFY2(count(it.key()) - before[it.key()] == it.value(), qPrintable(it.key()));
        rowCount += it.value();
    }
    // One INSERT change-log row per row, all with one time stamp.
    const QList<QVariantMap> log = rows(QStringLiteral("select changetype, tablename, uid, dts from aisynclog where id > "
                                                       "(select coalesce(max(id), 0) from aisynclog) - ?"),
                                        {rowCount});
    // The query above reads the ids above max(id) - rowCount: with 37 new rows and a highest id of
    // 40, those are 4 to 40. This count confirms that exactly that many were added, so the rows
    // read are the new ones.
    QCOMPARE(count(QStringLiteral("aisynclog")), logBefore + rowCount);
    QSet<QString> stamps;
    for (const QVariantMap &row : log) {
        QCOMPARE(row.value("changetype").toString(), QStringLiteral("INSERT"));
        // Each logged uid must stand exactly once in the table that its log row names. A table
        // name cannot be bound as a value, so it is joined into the statement.
        QCOMPARE(value(QStringLiteral("select count(*) from ") + row.value("tablename").toString() + " where uid = ?",
                       {row.value("uid")})
                     .toInt(),
                 1);
        stamps << row.value("dts").toString();
    }
    // A set holds equal stamps once, so a size of one means that all log rows share the same time.
    QCOMPARE(stamps.size(), 1);
    // One request per written row; a row that is logged but not sent on would show here.
    QCOMPARE(dispatcher.requests.size(), rowCount);
    QVERIFY(dispatcher.requests.contains("INSERT aiprojects MDEMOPROJECT001"));

    // Desktop entries only: no phone, tablet or Mac tasks (the target-less
    // MDEMO013 is one); the subtask is nested.
    QCOMPARE(value(QStringLiteral("select count(*) from aiitems where (uid like 'MDEMO0%' and uid <> 'MDEMO013') or uid like 'MAC%'")).toInt(), 0);
    QCOMPARE(value(QStringLiteral("select super_uid from aiitems where uid = 'DEMO006'")).toString(),
             QStringLiteral("DEMO010"));
    QCOMPARE(value(QStringLiteral("select name from aiprojects where uid = 'MDEMOPROJECT001'")).toString(),
             language == "de" ? QStringLiteral("Anleitung I (Grundlagen)") : QStringLiteral("Tutorial I (Basics)"));
}

void TestXATutorialManager::secondRunOnlyWarns()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(m_resource.install("en", shippedCatalogue("en")));
    XATutorialManager manager;
    QSignalSpy created(&manager, &XATutorialManager::tutorialEntriesCreated);
    FakeDialogPresenter dialogs;

    manager.createTutorialIfMissing(0);
    QCOMPARE(dialogs.askedTitles, QStringList({"Tutorial entries created"}));
    // Taken after the first run, so the last comparison shows that the second one changed nothing.
    const QStringList after = snapshot();

    manager.createTutorialIfMissing(0);
    // The second run answers with a plain message instead of the question, and the signal count
    // below stays at one.
    QCOMPARE(dialogs.messageHeadings, QStringList({"Tutorial entries already exist"}));
    QCOMPARE(dialogs.askedTitles.size(), 1);
    QCOMPARE(created.count(), 1);
    QCOMPARE(snapshot(), after);
}

void TestXATutorialManager::confirmedBoxOpensTheTutorialPage()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(m_resource.install("en", shippedCatalogue("en")));
    // An address of its own proves that the page comes from this preference.
    PreferenceStore::setValue(QStringLiteral("tutorialPageURL"), QStringLiteral("https://tutorial.test/desktop"));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "openUrl");
    FakeDialogPresenter dialogs;
    // Queued before the call, because the box is answered while createTutorialIfMissing() runs.
    dialogs.answers << DialogPresenter::Confirm;
    XATutorialManager manager;

    manager.createTutorialIfMissing(0);

    // Done before the comparison: a failing QCOMPARE leaves the function at once, and the handler
    // would then point to a recorder that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl("https://tutorial.test/desktop")}));
}

void TestXATutorialManager::targetsChooseTheEntries()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // Five entries that differ in their target. One has none, one lists Windows among others, two
    // name other systems, and the last writes "windows" in lower case.
    QVERIFY(m_resource.install("en", catalogue(" version=\"1.0\"",
                                               {projectEntry("NONE", QByteArray()), projectEntry("WINMAC", "Windows, Mac"),
                                                projectEntry("MAC", "Mac"), projectEntry("PHONE", "iPhone, iPad"),
                                                projectEntry("LOWER", "windows")})));
    XATutorialManager manager;
    QVERIFY(manager.createTutorial(0));
    // An entry without a target is taken, and so is one with "Windows" in its list. LOWER is
    // missing, so the comparison respects case. The name filter leaves out projects that did not
    // come from this catalogue.
    QCOMPARE(rows(QStringLiteral("select uid from aiprojects where name like 'Entry %' order by uid")),
             QList<QVariantMap>({{{"uid", "NONE"}}, {{"uid", "WINMAC"}}}));
}

void TestXATutorialManager::badCataloguesWriteNothing_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QStringList>("messages");
    const QStringList failed{"Tutorial entries not created"};
    // The entry itself is valid, so the version alone is the reason for refusing it.
    QTest::newRow("version 1.1") << catalogue(" version=\"1.1\"", {projectEntry("A", QByteArray())}) << failed;
    QTest::newRow("another root") << QByteArray("<dict><array/></dict>") << failed;
    // Breaks off inside the first entry, so the error shows up while reading.
    QTest::newRow("not well-formed") << QByteArray("<plist><array><dict>") << failed;
    QTest::newRow("empty file") << QByteArray() << failed;
    // No catalogue in the resources at all.
    QTest::newRow("missing catalogue") << QByteArray("missing") << QStringList{"error", "Tutorial entries not created"};
}

void TestXATutorialManager::badCataloguesWriteNothing()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QStringList, messages);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    // The word "missing" is a marker and not a catalogue: nothing is registered, so the manager
    // finds no file. That row expects a message of its own before the common one.
    if (catalogue != "missing")
        QVERIFY(m_resource.install("en", catalogue));
    const QStringList before = snapshot();
    XATutorialManager manager;
    QSignalSpy created(&manager, &XATutorialManager::tutorialEntriesCreated);
    FakeDialogPresenter dialogs;

    manager.createTutorialIfMissing(0);

    QCOMPARE(dialogs.messageHeadings, messages);
    // The question about the tutorial page belongs to success, so it must not appear here.
    QCOMPARE(dialogs.askedTitles, QStringList());
    QCOMPARE(created.count(), 0);
    QCOMPARE(snapshot(), before);
}

void TestXATutorialManager::failingStatementLeavesNothing_data()
{
    TestDatabase::addBackendRows();
}

void TestXATutorialManager::failingStatementLeavesNothing()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // The failing entry stands between two valid ones. DEMOPROJECT1 comes before the error, so
    // leaving nothing behind means that its insert has to be undone as well.
    QVERIFY(m_resource.install("en", catalogue(QByteArray(), {projectEntry("DEMOPROJECT1", QByteArray()),
                                                              "<key>table</key><string>aiitems</string><key>uid</key>"
                                                              "<string>X</string><key>type</key><string>insert</string>"
                                                              "<key>sql</key><string>insert into nosuchtable (uid) "
                                                              "values ('X')</string>",
                                                              projectEntry("DEMOPROJECT2", QByteArray())})));
    const QStringList before = snapshot();
    XATutorialManager manager;
    RecordingDispatcher dispatcher;
    manager.setSyncController(&dispatcher);
    FakeDialogPresenter dialogs;

    manager.createTutorialIfMissing(0);

    QCOMPARE(dialogs.messageHeadings, QStringList({"Tutorial entries not created"}));
    QCOMPARE(snapshot(), before);
    // No request may go out for DEMOPROJECT1 either, or the sync would be told about a row that
    // does not exist.
    QCOMPARE(dispatcher.requests, QStringList());
    // Nothing half-written blocks a later run.
    QVERIFY(m_resource.install("en", shippedCatalogue("en")));
    // The same manager runs again with a good catalogue. A leftover project could make it report
    // existing entries instead of creating them.
    manager.createTutorialIfMissing(0);
    QCOMPARE(dialogs.askedTitles, QStringList({"Tutorial entries created"}));
}

QUORVANE_TEST_MAIN(TestXATutorialManager)
#include "tst_xatutorialmanager.moc"
