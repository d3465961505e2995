/*
 * Starts, fills and resets the application's database through DBHandler and checks what the user,
 * the files, the settings and the log get to see of it. A typical test stores preferences, queues
 * answers in a FakeDialogPresenter, calls createAndOpenMasterDBConnection and then compares the
 * master connection, the questions asked and the bytes on disk. The master connection and the
 * QSettings are shared by the whole process, so init() resets both before each test. A fake
 * dialog, file chooser, secret store or log capture has to exist before the start it is meant to
 * observe. Some tests run once per backend, others need the PostgreSQL server, and the rest work
 * on SQLite files in the test's own home and paths.
 */
#include "dbhandler.h"
#include "databasefilelock.h"
#include "dbschema.h"
#include "fakedialogs.h"
#include "lockholder.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "readonlypath.h"
#include "schemainspector.h"
#include "sqldialect.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"
#include "xadbhelper.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTemporaryDir>

#include <future>
#include <memory>
#include <thread>

namespace {
// Digest of the whole file, used to show that a start left a file byte for byte as it was. Take it
// while no connection has the database open, so that it covers what is finally on disk.
QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The settings as they stand on disk, for tests that search them for a secret in clear text. The
// text comes from the file and not from QSettings, so a value is found under whatever key it was
// written.
QString settingsFileText()
{
    // Without sync() a change still pending in memory would be missing from the file, and a search
    // for a leaked password could pass too early.
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Table names as DBSchema declares them, sorted so that the order of declaration does not matter
// in the comparison with the inspector's list.
QStringList expectedTables()
{
    QStringList names;
    for (const DBTable &table : DBSchema::tables())
        names << table.name;
    names.sort();
    return names;
}

// Index names of every table in one sorted list. They are lowered before sorting, because the
// other order could leave mixed-case names such as aiitemsorting_manualOrder in a different place
// than in a list of lower-case names.
QStringList expectedIndexes()
{
    QStringList names;
    for (const DBTable &table : DBSchema::tables()) {
        for (const DBIndex &index : table.indexes)
            names << index.name.toLower();
    }
    names.sort();
    return names;
}

// What keeps a start from opening its server database.
enum class ServerFault { Down, NoSuchDatabase, WrongPassword, NoRights };

// Shared by the creation of a server role and the later login as that role; the two have to agree.
const QString RolePassword = QStringLiteral("role-password-of-the-test");

// Values of the first row of a result, in column order; further rows are ignored. A failed
// statement and a result without rows both give an empty list, so a comparison with a list of
// expected values fails in either case.
QVariantList row(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    query.exec(sql);
    QVariantList values;
    if (query.next()) {
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i);
    }
    return values;
}
} // namespace
// Lets QTest::addColumn and QFETCH carry a ServerFault inside a QVariant. The macro specialises a
// Qt template and therefore has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(ServerFault)

class TestDBHandler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after every test function, and for a data-driven
    // one around each of its rows.
    void init();
    void cleanup();

    // First: a driver that Qt loaded once stays available to the process.
    void missingServerDriverNamesItsPackage();
    // A slot whose name ends in _data is not a test: Qt Test calls it to get the rows for the slot
    // of the same name without the suffix. Both names must change together.
    void newDatabaseHasTheWholeSchema_data();
    void newDatabaseHasTheWholeSchema();
    void newDatabaseAppliesColumnDefaults_data();
    void newDatabaseAppliesColumnDefaults();
    void reopeningChangesNothing();
    void firstStartCreatesTheDefaultFile();
    void firstStartInAHomeThatCannotBeWrittenNamesTheFolder();
    void missingStoredFileFallsBackToDefault();
    void nonDatabaseFileIsRefusedAndLeftAlone();
    void otherProgramsDatabaseGetsTablesOnlyWhenAgreed();
    void fileWithoutDataIsMadeADatabaseOnlyWhenAgreed_data();
    void fileWithoutDataIsMadeADatabaseOnlyWhenAgreed();
    void databaseInUseOpensOnRetry();
    void fileOfAnotherRunningProgramIsLeftAlone();
    void unknownSelectionAsksUntilAFileIsSelected();
    void cancelledFileDialogAsksAgain();
    void wrongServerPasswordIsRefused();
    void serverStartFailureSaysWhatFailed_data();
    void serverStartFailureSaysWhatFailed();
    void roleWithTableRightsOpensADatabaseOfAnotherOwner_data();
    void roleWithTableRightsOpensADatabaseOfAnotherOwner();
    void aServerThatNeverAnswersIsGivenUpWithinSeconds();
    void passwordNeverReachesSettingsOrLog();
    void openMovesClearSecretsToTheSecretService();
    void clearServerPasswordStillOpensWithoutSecretService();
    void escapeSQLQuotesDoublesQuotes_data();
    void escapeSQLQuotesDoublesQuotes();
    void preloadInsertsOnlyMissingReservedRows();
    void resetAllTablesKeepsReservedRowsAndConfig_data();
    void resetAllTablesKeepsReservedRowsAndConfig();
    void resetSyncWithPartnerDeletesExactlyThatPartner_data();
    void resetSyncWithPartnerDeletesExactlyThatPartner();
};

// Gives each test a first start: no master connection and no stored preference. A path or
// selection left by an earlier test would otherwise decide which database the next one opens.
void TestDBHandler::init()
{
    TestDatabase::closeMaster();
    QSettings().clear();
}

void TestDBHandler::cleanup()
{
    TestDatabase::closeMaster();
}

void TestDBHandler::newDatabaseHasTheWholeSchema_data()
{
    TestDatabase::addBackendRows();
}

// Compares a new database with DBSchema and with fixed numbers. The expected lists are built from
// DBSchema itself, so a table or index lost there would vanish from both sides; the literal counts
// 17 and 61 notice it. Adding a table or an index means raising these numbers.
void TestDBHandler::newDatabaseHasTheWholeSchema()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const SchemaInspector inspector(TestDatabase::master());

    QCOMPARE(inspector.tables(), expectedTables());
    QCOMPARE(inspector.tables().size(), 17);
    for (const DBTable &table : DBSchema::tables()) {
        QStringList expected;
        for (const QString &name : table.columnNames())
            expected << name.toLower();
        // Neither list is sorted here, so the order of the columns counts as well as their names.
        QCOMPARE(inspector.columns(table.name), expected);
    }
    QCOMPARE(inspector.indexes(), expectedIndexes());
    QCOMPARE(inspector.indexes().size(), 61);
    // The order of columns in an index decides which queries it serves, so the list is compared as
    // it stands: sorting by uid first would make it a different index.
    QCOMPARE(inspector.indexColumns(QStringLiteral("aiitemsorting_manualOrder")),
             QStringList({"aitype", "aiprojects_uid", "super_uid", "uid"}));
    QCOMPARE(inspector.configVersion(), QStringLiteral("5"));
    QCOMPARE(inspector.rowCount(QStringLiteral("aiconfig")), 1);

    QSqlQuery query(TestDatabase::master());
    QVERIFY(query.exec(QStringLiteral("select id, uid, name, colorder, viewsettings, defaults_behaviour "
                                      "from aiprojects order by id")));
    // The reserved projects in the order of their ids, -1 first. Values are compared as text,
    // which makes the check independent of the number types a driver returns; a null and an empty
    // viewsettings both read as "".
    const QList<QStringList> expected = {
        {"-1", "GLOBAL INBOX", "Inbox", "-1", "2491", "0"},
        {"65534", "GLOBAL COMPLETED", "Completed", "65534", "", "0"},
        {"65535", "GLOBAL DELETED", "Trash", "65535", "", "0"},
    };
    for (const QStringList &reserved : expected) {
        QVERIFY(query.next());
        for (int column = 0; column < reserved.size(); ++column)
            QCOMPARE(query.value(column).toString(), reserved.at(column));
    }
    // No fourth project may follow. The reserved rows must also have left no entry in aisynclog,
    // which the next check covers.
    QVERIFY(!query.next());
    QCOMPARE(inspector.rowCount(QStringLiteral("aisynclog")), 0);
}

void TestDBHandler::newDatabaseAppliesColumnDefaults_data()
{
    TestDatabase::addBackendRows();
}

// Inserts rows that name few columns and reads back the ones left out, so the values seen are the
// defaults of the table and not of any program code.
void TestDBHandler::newDatabaseAppliesColumnDefaults()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')")));
    QVERIFY(query.exec(QStringLiteral("insert into aiprojects (uid, name) values ('p1', 'Project')")));
    QVERIFY(query.exec(QStringLiteral("insert into aiitemsorting (uid) values ('s1')")));
    QCOMPARE(row(db, QStringLiteral("select priority, flagged from aiitems where uid='t1'")),
             QVariantList({1, 0}));
    QCOMPARE(row(db, QStringLiteral("select defaults_behaviour from aiprojects where uid='p1'")).value(0).toInt(), 0);
    QCOMPARE(row(db, QStringLiteral("select aitype from aiitemsorting where uid='s1'")).value(0).toString(),
             QStringLiteral("P"));
    // New rows get ids above the reserved ones.
    QVERIFY(row(db, QStringLiteral("select id from aiprojects where uid='p1'")).value(0).toInt() > 65535);
    // A column without a default has to stay null: a duration of 0 would be a value, whereas null
    // says that none was given.
    QCOMPARE(row(db, QStringLiteral("select duration from aiitems where uid='t1'")).value(0).isNull(), true);
}

// Opens an up-to-date database a second time and expects not a single byte to change. Both digests
// are taken after closeMaster(), and the path compared in between shows that the second start
// really opened the same file.
void TestDBHandler::reopeningChangesNothing()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QString path = TestDatabase::master().databaseName();
    TestDatabase::closeMaster();
    const QByteArray before = fileDigest(path);

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(TestDatabase::master().databaseName(), path);
    TestDatabase::closeMaster();
    QCOMPARE(fileDigest(path), before);
}

// With the settings emptied by init() there is no stored path, so the start has to create the
// default file without a question and store the preferences that lead to it.
void TestDBHandler::firstStartCreatesTheDefaultFile()
{
    FakeDialogPresenter dialogs;
    const QString expectedPath = QDir::homePath() + QStringLiteral("/Documents/QuorvaneMe/quorvaneme.qvd");
    // The result is not checked, since on a new home there is no file to remove.
    QFile::remove(expectedPath);

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QVERIFY(dialogs.askedTitles.isEmpty());
    QCOMPARE(TestDatabase::master().databaseName(), expectedPath);
    QVERIFY(QFile::exists(expectedPath));
    QCOMPARE(SchemaInspector(TestDatabase::master()).configVersion(), QStringLiteral("5"));

    QSettings settings;
    QCOMPARE(settings.value("prefDBDatabaseSelection").toInt(), 0);
    // For a file database (selection 0) the server address and the database name both hold the
    // path of the file.
    QCOMPARE(settings.value("prefDBServerAddress").toString(), expectedPath);
    QCOMPARE(settings.value("prefDBDatabaseName").toString(), expectedPath);
    QCOMPARE(settings.value("prefDBLoginUser").toString(), QStringLiteral("ai1"));
    // The password must not even exist as an empty key in the settings, while reading it through
    // PreferenceStore gives an empty string.
    QVERIFY(!settings.contains("prefDBLoginPassword"));
    QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBLoginPassword")), QString());
}

// A first start whose home cannot be written: the question names the
// folder, and Retry opens once it can be written.
void TestDBHandler::firstStartInAHomeThatCannotBeWrittenNamesTheFolder()
{
    // Documents is emptied and made again, so the QuorvaneMe folder below it does not exist and
    // the start has to try to create it.
    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    QDir(documents).removeRecursively();
    QVERIFY(QDir().mkpath(documents));
    FakeDialogPresenter dialogs;
    // One answer is used up per question. Confirm stands for Retry and asks a second time because
    // the folder is still read-only; Cancel stands for Quit and ends the start with false.
    dialogs.answers << DialogPresenter::Confirm << DialogPresenter::Cancel;
    {
        ReadOnlyPath readOnly(documents);
        // Retry, still read-only; then Quit.
        QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    }
    QCOMPARE(dialogs.askedTitles, QStringList({"Folder Not Writable", "Folder Not Writable"}));
    const QString folder = documents + QStringLiteral("/QuorvaneMe");
    QVERIFY2(dialogs.askedTexts.constFirst().contains(QStringLiteral("\"%1\" cannot be written").arg(folder)),
             qPrintable(dialogs.askedTexts.constFirst()));
    QCOMPARE(dialogs.askedButtons.constFirst(), QStringList({"Create...", "Quit", "Retry"}));
    // A refused start must not leave a half-made folder behind.
    QVERIFY(!QFileInfo::exists(folder));

    // Made writable while the question is on show: Retry opens the new database there.
    auto readOnly = std::make_unique<ReadOnlyPath>(documents);
    dialogs.answers << DialogPresenter::Confirm;
    // The hook runs while the question is open, before its answer takes effect. Resetting the
    // pointer ends the read-only state at that moment, so the retry that follows finds the folder
    // writable. Ending it earlier would let the start succeed without asking.
    dialogs.meanwhile = [&readOnly] { readOnly.reset(); };
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    // The presenter keeps its list across starts: two questions from the first start plus one from
    // this one.
    QCOMPARE(dialogs.askedTitles.size(), 3);
    QCOMPARE(TestDatabase::master().databaseName(), folder + QStringLiteral("/quorvaneme.qvd"));
}

// A stored path that no longer exists leads to the default database without a question. The
// preference itself must keep the old path, so the user's choice is not overwritten by the
// fallback.
void TestDBHandler::missingStoredFileFallsBackToDefault()
{
    FakeDialogPresenter dialogs;
    const QString missing = QDir::homePath() + QStringLiteral("/moved-away/old.qvd");
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), missing);

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QVERIFY(dialogs.askedTitles.isEmpty());
    QCOMPARE(TestDatabase::master().databaseName(), XADBHelper::defaultDatabaseFilePath(false));
    QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), missing);
}

// A text file chosen as database is refused with one question, and its content stays as it was.
void TestDBHandler::nonDatabaseFileIsRefusedAndLeftAlone()
{
    FakeDialogPresenter dialogs;
    dialogs.answers << DialogPresenter::Cancel;
    const QString path = TestDatabase::freshSQLitePath();
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("These are my notes, not a database.\n");
    }
    // The QFile above is closed by the end of its block, so the text is completely written before
    // the digest is taken.
    const QByteArray before = fileDigest(path);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);

    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({"Not a Database"}));
    QCOMPARE(fileDigest(path), before);
}

// The file already holds a table of some other program. After Confirm the start adds its own
// tables beside it: the recipe "Bread" must still be there, next to the version 5 in aiconfig.
void TestDBHandler::otherProgramsDatabaseGetsTablesOnlyWhenAgreed()
{
    const QString path = TestDatabase::freshSQLitePath();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHERPROGRAM"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("create table recipes (id integer primary key, title text)")));
        QVERIFY(query.exec(QStringLiteral("insert into recipes (title) values ('Bread')")));
        query.finish();
        other.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when its name is removed; the
    // block above ends the lifetime of both first.
    QSqlDatabase::removeDatabase(QStringLiteral("OTHERPROGRAM"));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);

    FakeDialogPresenter dialogs;
    dialogs.answers << DialogPresenter::Confirm;
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({"Database of Another Program"}));
    QSqlDatabase db = TestDatabase::master();
    QCOMPARE(db.databaseName(), path);
    QCOMPARE(row(db, QStringLiteral("select title from recipes")), QVariantList({QStringLiteral("Bread")}));
    QCOMPARE(row(db, QStringLiteral("select value from aiconfig where ckey='database.tables.version'")),
             QVariantList({QStringLiteral("5")}));
}

void TestDBHandler::fileWithoutDataIsMadeADatabaseOnlyWhenAgreed_data()
{
    // Both rows describe a file without any table. They differ in whether SQLite has written its
    // header yet.
    QTest::addColumn<bool>("sqliteHeader");
    QTest::newRow("0 bytes") << false;
    QTest::newRow("SQLite without tables") << true;
}

// A file of no bytes, or an SQLite file without any table, stays exactly as
// it is until the user agrees to make it a database.
void TestDBHandler::fileWithoutDataIsMadeADatabaseOnlyWhenAgreed()
{
    QFETCH(bool, sqliteHeader);
    const QString path = TestDatabase::freshSQLitePath();
    // Opening for writing is enough to create a file of 0 bytes; the temporary QFile closes it
    // again at the end of the statement.
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    if (sqliteHeader) {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHERPROGRAM"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            // SQLite leaves a new file at 0 bytes until something is written. Setting user_version
            // writes the header page without creating a table, which gives a file that has a size
            // but no data.
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("pragma user_version = 7")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("OTHERPROGRAM"));
        QVERIFY(QFileInfo(path).size() > 0);
    }
    const QByteArray before = fileDigest(path);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);

    FakeDialogPresenter dialogs;
    // The first start declines and the digest must not change; the second start agrees to the same
    // question. That makes one question after the first start and two after the second.
    dialogs.answers << DialogPresenter::Cancel;
    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({"Database File Is Empty"}));
    QVERIFY2(dialogs.askedTexts.constFirst().contains(path), qPrintable(dialogs.askedTexts.constFirst()));
    QCOMPARE(dialogs.askedButtons.constFirst(), QStringList({"Select...", "Quit", "Make It a Database"}));
    QCOMPARE(fileDigest(path), before);

    dialogs.answers << DialogPresenter::Confirm;
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles.size(), 2);
    QSqlDatabase db = TestDatabase::master();
    QCOMPARE(db.databaseName(), path);
    QCOMPARE(SchemaInspector(db).configVersion(), QStringLiteral("5"));
    QCOMPARE(row(db, QStringLiteral("select count(*) from aiprojects where uid = 'GLOBAL INBOX'")),
             QVariantList({1}));
}

// Another holder has the file locked when the start comes. The start first waits its full busy
// timeout, then asks, and after the answer opens the same file.
void TestDBHandler::databaseInUseOpensOnRetry()
{
    const QString path = TestDatabase::freshSQLitePath();
    QVERIFY(TestDatabase::createSQLiteFile(path));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    TestDatabase::closeMaster();

    // Held until the user, asked, ends the other program: the first open
    // waits its whole time in vain, the retry finds the file free.
    LockHolder otherProgram(path, QStringLiteral("begin exclusive"), SqlDialect::BusyTimeoutMs * 3);
    otherProgram.hold();
    QElapsedTimer sinceHeld;
    sinceHeld.start();
    // Stays -1 if the question never comes, and then fails the check for the waiting time below.
    qint64 askedAfterMs = -1;
    FakeDialogPresenter dialogs;
    dialogs.answers << DialogPresenter::Confirm;
    // Runs while the question is open. The time is noted first, before the lock is given up;
    // wait() then makes sure that the holder has finished before the retry starts, which would
    // otherwise race against it.
    dialogs.meanwhile = [&] {
        askedAfterMs = sinceHeld.elapsed();
        otherProgram.letGo();
        otherProgram.wait();
    };
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({"Database In Use"}));
    // Asking sooner than BusyTimeoutMs would mean that a short lock, which would have passed by
    // itself, already bothers the user.
    QVERIFY2(askedAfterMs >= SqlDialect::BusyTimeoutMs, qPrintable(QString::number(askedAfterMs)));
    QCOMPARE(TestDatabase::master().databaseName(), path);
}

// Another program (here a stand-in process) holds the file's lock: its
// database is left alone, and the user learns who holds it. Once that
// program is gone, its lock is taken over.
void TestDBHandler::fileOfAnotherRunningProgramIsLeftAlone()
{
    // The file is opened once and closed before the digest, so anything a first open might still
    // write is in it already.
    const QString path = TestDatabase::freshSQLitePath();
    QVERIFY(TestDatabase::createSQLiteFile(path));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    TestDatabase::closeMaster();
    const QByteArray before = fileDigest(path);

    QProcess otherProgram;
    // A real process is needed, because its id must belong to something that runs while the start
    // looks at the lock.
    otherProgram.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(otherProgram.waitForStarted());
    QFile lock(DatabaseFileLock::lockFileFor(path));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // Three lines: process id, program name and host name. The id and the name fit the process
    // started above, and the host is this machine, so the lock describes a holder that is alive
    // here.
    lock.write(QByteArray::number(otherProgram.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8()
               + "\n");
    lock.close();

    // No answer is queued: the start asks once and ends with false.
    FakeDialogPresenter dialogs;
    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({"Database Open in Another Quorvane"}));
    QVERIFY2(dialogs.askedTexts.constFirst().contains(QString::number(otherProgram.processId())),
             qPrintable(dialogs.askedTexts.constFirst()));
    QCOMPARE(fileDigest(path), before);

    otherProgram.kill();
    // Waiting collects the ended process. Until then its id could still count as taken, and the
    // lock as held.
    QVERIFY(otherProgram.waitForFinished());
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    // Still the one question from the refused start: a lock whose holder is gone is taken over
    // silently.
    QCOMPARE(dialogs.askedTitles.size(), 1);
    QCOMPARE(TestDatabase::master().databaseName(), path);
}

// Selection 0 means a file and 1 the server; 2 is neither. Confirm leads to the file chooser,
// which returns the path, and the start then stores selection 0 and opens that file.
void TestDBHandler::unknownSelectionAsksUntilAFileIsSelected()
{
    FakeDialogPresenter dialogs;
    FakeFileChooser chooser;
    const QString path = TestDatabase::freshSQLitePath();
    QVERIFY(TestDatabase::createSQLiteFile(path));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 2);
    dialogs.answers << DialogPresenter::Confirm;
    chooser.paths << path;

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles.size(), 1);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection")), 0);
    QCOMPARE(TestDatabase::master().databaseName(), path);
}

// The chooser has no paths queued, so each file dialog counts as cancelled and the question
// returns. Info and Confirm both open a file dialog and Cancel ends the start, which makes three
// questions and two dialogs. The unknown selection 7 stays stored, since nothing was chosen.
void TestDBHandler::cancelledFileDialogAsksAgain()
{
    FakeDialogPresenter dialogs;
    FakeFileChooser chooser;
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 7);
    dialogs.answers << DialogPresenter::Info << DialogPresenter::Confirm << DialogPresenter::Cancel;

    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles.size(), 3);
    QCOMPARE(chooser.captions.size(), 2);
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection")), 7);
}

// The wrong password is stored after pointPreferencesAtServer, so that it is the one in force when
// the start logs in.
void TestDBHandler::wrongServerPasswordIsRefused()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    FakeDialogPresenter dialogs;
    TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), QStringLiteral("not-the-password"));

    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles.size(), 1);
}

// Each of the four faults appears with the password in the secret store and again with it in clear
// settings, which gives eight rows. The reason is a piece of the message the server or its client
// library gives.
void TestDBHandler::serverStartFailureSaysWhatFailed_data()
{
    QTest::addColumn<ServerFault>("fault");
    QTest::addColumn<bool>("clearPassword");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    const struct
    {
        const char *name;
        ServerFault fault;
        const char *title;
        const char *reason;
    } faults[] = {
        {"server down", ServerFault::Down, "Database Server Not Reachable", "Connection refused"},
        {"no such database", ServerFault::NoSuchDatabase, "Database Not Found on the Server", "does not exist"},
        {"wrong password", ServerFault::WrongPassword, "Login Refused by the Server", "password authentication failed"},
        {"role without rights", ServerFault::NoRights, "No Rights on the Database", "permission denied"},
    };
    for (const auto &fault : faults) {
        for (const bool clear : {false, true}) {
            QTest::addRow("%s%s", fault.name, clear ? ", after the secrets question" : "")
                << fault.fault << clear << fault.title << fault.reason;
        }
    }
}

// Each refusal of a server database names what failed and gives the
// server's own words, also when the start asked about clear secrets first.
void TestDBHandler::serverStartFailureSaysWhatFailed()
{
    // The switch breaks one thing in preferences that otherwise lead to a working database. It
    // either changes a preference or the local password, which is stored only afterwards, in the
    // way the row asks for.
    QFETCH(ServerFault, fault);
    QFETCH(bool, clearPassword);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const QString database = TestDatabase::createServerDatabase();
    TestDatabase::pointPreferencesAtServer(database);
    QString password = QString::fromLocal8Bit(qgetenv("QUORVANE_TEST_PG_PASSWORD"));
    switch (fault) {
    case ServerFault::Down: {
        QTcpServer closed;
        // Listening without a port number lets the system choose a free one. After close() nobody
        // listens there, so a connection to it is refused at once instead of timing out.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("127.0.0.1:%1").arg(port));
        break;
    }
    case ServerFault::NoSuchDatabase:
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), database + QStringLiteral("_missing"));
        break;
    case ServerFault::WrongPassword:
        password = QStringLiteral("not-the-password");
        break;
    case ServerFault::NoRights:
        // The database and its tables are another user's, granted to no one.
        QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
        TestDatabase::closeMaster();
        PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), TestDatabase::createServerRole(RolePassword));
        // The new role logs in correctly; what it lacks is the right to use the tables that the
        // start above created as another user.
        password = RolePassword;
        break;
    }
    const QString key = QStringLiteral("prefDBLoginPassword");
    std::unique_ptr<UnavailableSecretStore> noService;
    if (clearPassword) {
        // The password must be found in the clear settings and nowhere else. It is removed from
        // the PreferenceStore while the normal secret store is still in place, and the unavailable
        // one is set up last.
        PreferenceStore::remove(key);
        QSettings().setValue(key, password);
        noService = std::make_unique<UnavailableSecretStore>();
    } else {
        PreferenceStore::setValue(key, password);
    }
    // Made after the successful start of the NoRights case, so the lists hold the questions and
    // messages of the tested start alone.
    FakeDialogPresenter dialogs;

    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
    QCOMPARE(dialogs.askedTitles, QStringList({title}));
    const QString text = dialogs.askedTexts.constFirst();
    QVERIFY2(text.contains(QStringLiteral("The server said:")) && text.contains(reason, Qt::CaseInsensitive),
             qPrintable(text));
    QVERIFY(!text.contains(password));
    // Messages are recorded apart from questions. The notice about clear secrets may appear when
    // the password was in clear settings, and must not replace the question about the server.
    QCOMPARE(dialogs.messageHeadings,
             clearPassword ? QStringList({"Secrets Kept Without Protection"}) : QStringList());
}

void TestDBHandler::roleWithTableRightsOpensADatabaseOfAnotherOwner_data()
{
    // Name of an index to drop before the role's start; empty leaves the schema complete.
    QTest::addColumn<QString>("droppedIndex");
    QTest::newRow("every index there") << QString();
    QTest::newRow("an index of this version missing") << QStringLiteral("aiitems_super_uid");
}

// Several accounts may share one server database: one that may read and
// write the tables opens it without owning them. An index it may not make
// is named in the log and left to the owner.
void TestDBHandler::roleWithTableRightsOpensADatabaseOfAnotherOwner()
{
    QFETCH(QString, droppedIndex);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const QString database = TestDatabase::createServerDatabase();
    TestDatabase::pointPreferencesAtServer(database);
    // The owner's start has to come before the grants: "on all tables" covers the tables that
    // exist at that moment, not those made later.
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    TestDatabase::closeMaster();
    const QString role = TestDatabase::createServerRole(RolePassword);
    QVERIFY(TestDatabase::runOnServerDatabase(
        database, QStringLiteral("grant select, insert, update, delete on all tables in schema public to ") + role));
    // Rights on a table do not include its sequences; without these a role could not draw new ids
    // for the rows it inserts.
    QVERIFY(TestDatabase::runOnServerDatabase(
        database, QStringLiteral("grant usage, select on all sequences in schema public to ") + role));
    if (!droppedIndex.isEmpty())
        QVERIFY(TestDatabase::runOnServerDatabase(database, QStringLiteral("drop index ") + droppedIndex));
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), role);
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), RolePassword);
    FakeDialogPresenter dialogs;
    LogCapture log;

    QVERIFY2(DBHandler().createAndOpenMasterDBConnection(nullptr),
             qPrintable(dialogs.askedTexts.join(QLatin1Char('\n'))));
    QSqlQuery write(TestDatabase::master());
    // Setting name to itself changes no data but needs the right to update, and one affected row
    // shows that the reserved project is visible to the role.
    QVERIFY2(write.exec(QStringLiteral("update aiprojects set name=name where uid='GLOBAL INBOX'")),
             qPrintable(write.lastError().text()));
    QCOMPARE(write.numRowsAffected(), 1);
    // The start succeeded although the index could not be made, so the log is the place where its
    // name has to turn up.
    if (!droppedIndex.isEmpty())
        QVERIFY2(log.text().contains(droppedIndex), qPrintable(log.text().right(2000)));
}

// A server that takes the connection and never answers (a machine that
// froze, a port that swallows everything) is given up within seconds, not
// waited for: the open of the start asks what to do, a reconnect of kept
// writes tries again later. The open waits on a thread of its own here, so
// that one that never ends fails the test instead of holding it.
void TestDBHandler::aServerThatNeverAnswersIsGivenUpWithinSeconds()
{
    // The system completes the connection for a listening socket, but nothing here ever replies to
    // the client's first message. That is the difference from a closed port, which fails
    // immediately.
    QTcpServer blackHole;
    QVERIFY(blackHole.listen(QHostAddress::LocalHost));
    const quint16 port = blackHole.serverPort();
    // Shared by the test and the thread. The thread is detached and may outlive this function
    // after a failed check, so it must own its share of the promise and take the port by value.
    auto result = std::make_shared<std::promise<bool>>();
    std::future<bool> opened = result->get_future();
    QElapsedTimer clock;
    clock.start();
    std::thread([result, port] {
        const QString name = QStringLiteral("black hole");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(SqlDialect::driverName(SqlDialect::PostgreSQL), name);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port);
            db.setDatabaseName(QStringLiteral("nothing"));
            db.setUserName(QStringLiteral("nobody"));
            // The options the application itself uses. Nothing else in this connection sets a time
            // limit, so they alone have to end the wait.
            db.setConnectOptions(SqlDialect::connectOptions(SqlDialect::PostgreSQL));
            result->set_value(db.open());
        }
        // The connection is added, opened and removed in the same thread, as Qt requires, and the
        // inner block has released the handle before the name goes.
        QSqlDatabase::removeDatabase(name);
    }).detach();
    // Outer limit of the test itself: if open() is still blocked after 20 seconds the check
    // returns here, and get() is not reached, where it would block too.
    QVERIFY2(opened.wait_for(std::chrono::seconds(20)) == std::future_status::ready, "still waiting after 20 s");
    QVERIFY(!opened.get());
    qInfo("given up after %lld ms", clock.elapsed());
    // The constant is in seconds and the clock in milliseconds. A timeout of 5, for example, would
    // allow less than 10000 ms; the factor 2 leaves room for a slow machine.
    QVERIFY(clock.elapsed() < 2 * SqlDialect::ServerConnectTimeoutSeconds * 1000);
}

// Points Qt at an empty folder so that it finds no driver plugin, then starts with the server
// selected. The question has to name the package to install, and the selection must stay on the
// server.
void TestDBHandler::missingServerDriverNamesItsPackage()
{
    // Qt finds its database drivers as plugins below its library paths.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QTemporaryDir noPlugins;
    QCoreApplication::setLibraryPaths({noPlugins.path()});
    FakeDialogPresenter dialogs;
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    const bool opened = DBHandler().createAndOpenMasterDBConnection(nullptr);
    // Restored before the first check: a failing QVERIFY returns from the function, and every
    // later test would then be left without database drivers.
    QCoreApplication::setLibraryPaths(libraryPaths);

    QVERIFY(!opened);
    QCOMPARE(dialogs.askedTitles, QStringList({"Database Driver Missing"}));
    QVERIFY2(dialogs.askedTexts.constFirst().contains(QStringLiteral("\"libqt5sql5-psql\"")),
             qPrintable(dialogs.askedTexts.constFirst()));
    QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection")), 1);
}

// A successful login must leave no trace of the password in the log or the settings file. The
// capture starts before the preferences are set, so that it covers them too.
void TestDBHandler::passwordNeverReachesSettingsOrLog()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const QString password = QString::fromLocal8Bit(qgetenv("QUORVANE_TEST_PG_PASSWORD"));
    // Every text contains the empty string, so an unset password would make the checks below fail
    // for the wrong reason.
    QVERIFY(!password.isEmpty());
    LogCapture log;
    TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));

    // An empty log would pass the next check without proving anything.
    QVERIFY(!log.text().isEmpty());
    QVERIFY(!log.text().contains(password));
    QVERIFY(!settingsFileText().contains(password));
}

// The secret is written with QSettings directly, past PreferenceStore, to get it into the file in
// clear text. An ordinary start then has to move it: gone from the file, readable from the secret
// store, and without a message to the user.
void TestDBHandler::openMovesClearSecretsToTheSecretService()
{
    FakeDialogPresenter dialogs;
    const QString key = QStringLiteral("networkManualProxyConnectionPassword");
    const QString secret = QStringLiteral("proxy-secret-of-an-older-version");
    QSettings().setValue(key, secret);

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QVERIFY(!settingsFileText().contains(secret));
    QCOMPARE(SecretStore::current()->readSecret(key), secret);
    QVERIFY(dialogs.messageHeadings.isEmpty());
}

// Without a secret service the password cannot be moved, but the start must still log in with the
// clear one. It shows a message about it and asks no question.
void TestDBHandler::clearServerPasswordStillOpensWithoutSecretService()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const QString key = QStringLiteral("prefDBLoginPassword");
    const QString password = QString::fromLocal8Bit(qgetenv("QUORVANE_TEST_PG_PASSWORD"));
    TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
    PreferenceStore::remove(key);
    QSettings().setValue(key, password);
    FakeDialogPresenter dialogs;
    UnavailableSecretStore noService;

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QVERIFY(dialogs.askedTitles.isEmpty());
    QCOMPARE(dialogs.messageHeadings, QStringList({"Secrets Kept Without Protection"}));
}

// Each single quote is doubled on its own, without regard to its neighbours: the two in a''b
// become four. A value that was escaped before is therefore escaped again.
void TestDBHandler::escapeSQLQuotesDoublesQuotes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("one quote") << "it's" << "it''s";
    QTest::newRow("two adjacent") << "a''b" << "a''''b";
    QTest::newRow("no quote") << "plain" << "plain";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("double quotes untouched") << "say \"hi\"" << "say \"hi\"";
}

void TestDBHandler::escapeSQLQuotesDoublesQuotes()
{
    QFETCH(QString, value);
    QFETCH(QString, escaped);
    QCOMPARE(escapeSQLQuotes(value), escaped);
}

// Preloading twice must not add rows: the count stays at 3. After two of the reserved rows are
// deleted, the next call puts back exactly those and leaves the inbox as it is.
void TestDBHandler::preloadInsertsOnlyMissingReservedRows()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    DBHandler handler;
    QVERIFY(handler.preloadTablesOnConnection(db));
    QCOMPARE(SchemaInspector(db).rowCount(QStringLiteral("aiprojects")), 3);

    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("delete from aiprojects where id in (65535, 65534)")));
    QVERIFY(handler.preloadTablesOnConnection(db));
    QCOMPARE(SchemaInspector(db).rowCount(QStringLiteral("aiprojects")), 3);
    QCOMPARE(row(db, QStringLiteral("select uid, name from aiprojects where id=65535")),
             QVariantList({"GLOBAL DELETED", "Trash"}));
}

void TestDBHandler::resetAllTablesKeepsReservedRowsAndConfig_data()
{
    TestDatabase::addBackendRows();
}

// Puts one row into each of eight tables, resets and counts again. The project p1 goes while the
// three reserved ones stay, and five tables end up empty, the sync log included.
void TestDBHandler::resetAllTablesKeepsReservedRowsAndConfig()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    const QStringList fill = {
        "insert into aiprojects (uid, name) values ('p1', 'Project')",
        "insert into aiitems (uid, name, aiprojects_uid) values ('t1', 'Task', 'p1')",
        "insert into aicontexts (uid, subject) values ('c1', 'Home')",
        "insert into aiitemcontext (uid, itemuid, contextuid) values ('l1', 't1', 'c1')",
        "insert into aisynclog (uid, changetype, tablename) values ('t1', 'INSERT', 'aiitems')",
        "insert into aisync (syncpartner) values ('phone')",
        "insert into aiitemsorting (uid, itemuid) values ('o1', 't1')",
        "insert into aikanbanstreams (uid, name) values ('k1', 'Stream')",
    };
    for (const QString &statement : fill)
        QVERIFY2(query.exec(statement), qPrintable(statement));

    QVERIFY(DBHandler().resetAllTables(db));
    const SchemaInspector inspector(db);
    QCOMPARE(inspector.rowCount(QStringLiteral("aiprojects")), 3);
    for (const char *table : {"aiitems", "aicontexts", "aiitemcontext", "aisynclog", "aisync"})
        QCOMPARE(inspector.rowCount(QString::fromLatin1(table)), 0);
    // The sorting and the kanban streams are not part of the reset, so their rows remain, even the
    // sorting row of the deleted item t1.
    QCOMPARE(inspector.rowCount(QStringLiteral("aiitemsorting")), 1);
    QCOMPARE(inspector.rowCount(QStringLiteral("aikanbanstreams")), 1);
    QCOMPARE(inspector.configVersion(), QStringLiteral("5"));
}

void TestDBHandler::resetSyncWithPartnerDeletesExactlyThatPartner_data()
{
    TestDatabase::addBackendRows();
}

// Two rows share the partner "Ann's phone" and a third is just "Ann". The quote checks that the
// name reaches the statement properly, and the shared beginning that the match is exact: the first
// reset removes two rows and leaves "Ann".
void TestDBHandler::resetSyncWithPartnerDeletesExactlyThatPartner()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    FakeDialogPresenter dialogs;
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("insert into aisync (syncpartner) values ('Ann''s phone')")));
    QVERIFY(query.exec(QStringLiteral("insert into aisync (syncpartner) values ('Ann''s phone')")));
    QVERIFY(query.exec(QStringLiteral("insert into aisync (syncpartner) values ('Ann')")));

    DBHandler handler;
    QVERIFY(handler.resetSyncWithPartner(db, QStringLiteral("Ann's phone"), nullptr));
    QVERIFY(dialogs.askedTitles.isEmpty());
    QCOMPARE(row(db, QStringLiteral("select count(*), min(syncpartner) from aisync")), QVariantList({1, "Ann"}));

    // With a parent window the reset reports its completion; the call above passed nullptr and had
    // to stay silent.
    QWidget window;
    QVERIFY(handler.resetSyncWithPartner(db, QStringLiteral("Ann"), &window));
    QCOMPARE(dialogs.askedTitles, QStringList({"Application Sync Reset Completed"}));
    QCOMPARE(SchemaInspector(db).rowCount(QStringLiteral("aisync")), 0);
}

// The class with Q_OBJECT is declared in this .cpp file, so the output of moc has to be included
// at its end, after the full declaration.
QUORVANE_TEST_MAIN(TestDBHandler)
#include "tst_dbhandler.moc"
