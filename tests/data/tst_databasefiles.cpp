/*
 * Checks where the task database and its backups are kept, how backups are written, and how a
 * database file is created or chosen. A test sets preferences and files under the home folder,
 * calls XADBHelper, PreferencesHandler or PreferencesDBHandlerLocal, and then examines the files,
 * the stored keys and the dialogs that were shown. init() empties the settings and both folders
 * used here, so a data row starts without a database, a backup or a choice. Databases are
 * inspected through queryRows() on a connection of its own, and fakes stand in for the file
 * chooser and message boxes.
 */
#include "dbhandler.h"
#include "fakedialogs.h"
#include "preferencesdbhandlerlocal.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "readonlypath.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {
const QString DatabaseNameKey = QStringLiteral("prefDBDatabaseName");
const QString BackupPathKey = QStringLiteral("prefBackupPath");
// The connection name under which a new database is set up. Several tests check that it is no
// longer registered afterwards, because a leftover would keep pointing at the previous file.
const QString SetupConnection = QStringLiteral("SETUP");

QString homePath(const QString &relative)
{
    return QDir::homePath() + QLatin1Char('/') + relative;
}

// A file that is missing or cannot be opened gives an empty array, which compares equal to the
// content of an empty file. Tests that care about existence check it separately.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, since QFile does not create one, and replaces earlier content. The file
// is closed when the function returns, so its bytes are on hand for whoever opens it next.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Rows of one query on the SQLite file at path, each row its values joined by "|".
QStringList queryRows(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("CHECK");
    QStringList rows;
    {
        // The inner block makes the database and query objects go out of scope before
        // removeDatabase(). Qt warns that a connection is still in use if such an object is alive
        // at that moment.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // An SQL error is turned into a row, so a comparison with expected rows fails and
            // shows the message. next() then returns false, and the error stays the only row.
            if (!query.exec(sql))
                rows << QStringLiteral("ERROR ") + query.lastError().text();
            while (query.next()) {
                QStringList values;
                // NULL is spelled out because value().toString() gives an empty text for it, which
                // would look like a stored empty text. A project without view settings thus reads
                // "65534|GLOBAL COMPLETED|Completed|65534|NULL".
                for (int i = 0; i < query.record().count(); ++i)
                    values << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
                rows << values.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// Meant for statements that return no rows, so any row that comes back is the error text from
// queryRows() and fails the check with that message.
void runStatement(const QString &path, const QString &sql)
{
    const QStringList rows = queryRows(path, sql);
    QVERIFY2(rows.isEmpty(), qPrintable(rows.join(QLatin1Char('\n'))));
}

// A small real SQLite database that is not one of ours.
void createPlainSQLiteFile(const QString &path)
{
    // SQLite creates a missing file when it opens it but not a missing folder, so the folder has
    // to exist before the first statement.
    QDir().mkpath(QFileInfo(path).absolutePath());
    runStatement(path, QStringLiteral("create table notes (body text)"));
    runStatement(path, QStringLiteral("insert into notes values ('first')"));
}

// Sorted by name, which secondBackupInSameSecondGetsItsOwnName() relies on. A folder that does not
// exist gives an empty list, so "no backup" can be checked without making the folder.
QStringList backupFilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The five preferences that together say which database is used. They are read, written and
// compared as one value, so a test notices when a choice updates some of them and forgets others.
struct DatabaseKeys
{
    int selection;
    QString serverAddress;
    QString databaseName;
    QString loginUser;
    QString loginPassword;

    static DatabaseKeys read()
    {
        // The values are listed in the order of the members, and the two must be changed together.
        // The fallbacks -1 and "absent" keep a missing key apart from one stored as an empty text.
        return {PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection"), -1),
                PreferenceStore::stringValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("absent")),
                PreferenceStore::stringValue(DatabaseNameKey, QStringLiteral("absent")),
                PreferenceStore::stringValue(QStringLiteral("prefDBLoginUser"), QStringLiteral("absent")),
                PreferenceStore::stringValue(QStringLiteral("prefDBLoginPassword"), QStringLiteral("absent"))};
    }

    void write() const
    {
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), selection);
        PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), serverAddress);
        PreferenceStore::setValue(DatabaseNameKey, databaseName);
        PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), loginUser);
        PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), loginPassword);
    }

    // QCOMPARE needs this operator, and a field added to the struct has to be added here too, or
    // differences in it would pass unseen.
    bool operator==(const DatabaseKeys &other) const
    {
        return selection == other.selection && serverAddress == other.serverAddress
               && databaseName == other.databaseName && loginUser == other.loginUser
               && loginPassword == other.loginPassword;
    }
};

// A complete server setup, with selection 1 for a database on a server. Tests store it first so
// that every field has a value which a wrong write or a forgotten reset would visibly change.
const DatabaseKeys ServerKeys = {1, QStringLiteral("db.example:5432"), QStringLiteral("tasks"), QStringLiteral("ann"),
                                 QStringLiteral("server-Passw0rd")};

// Qt Test finds this overload by the argument type and uses it to print a failed QCOMPARE, then
// frees the returned text. The password shows only as "empty" or "set", so two different passwords
// print alike. The texts go into one arg() call, so a "%1" inside a value is not replaced again.
char *toString(const DatabaseKeys &keys)
{
    return QTest::toString(QStringLiteral("%1 / %2 / %3 / %4 / password %5")
                               .arg(keys.selection)
                               .arg(keys.serverAddress, keys.databaseName, keys.loginUser,
                                    keys.loginPassword.isEmpty() ? QStringLiteral("empty") : QStringLiteral("set")));
}

QStringList expectedTables()
{
    QStringList tables = {"aiattachments", "aiconfig", "aicontexts", "aiitemcontext", "aiitemdependencies",
                          "aiitemprogress", "aiitempredecessors", "aiitems", "aiitemsorting", "aikanbanstreams",
                          "aiprojectcontext", "aiprojects", "aireminders", "aisync", "aisyncdispatch",
                          "aisynclog", "aisyncmembers"};
    // The query that this list is compared with sorts by name. As written above, "aiitemprogress"
    // stands before "aiitempredecessors", and sorting swaps the two.
    tables.sort();
    return tables;
}

QStringList expectedReservedRows()
{
    // The columns are id, uid, name, colorder and viewsettings, and the rows are in order of id,
    // so the one with id -1 comes first.
    return {"-1|GLOBAL INBOX|Inbox|-1|2491", "65534|GLOBAL COMPLETED|Completed|65534|NULL",
            "65535|GLOBAL DELETED|Trash|65535|NULL"};
}

// Passes when a file has all the expected tables, the reserved projects and the current version. A
// failed check returns from this helper only, and the calling test goes on although it is already
// marked as failed.
void verifyFullSchema(const QString &path)
{
    // The pattern limits the list to tables whose names start with "ai". An extra table of that
    // kind fails the comparison just as a missing one does.
    QCOMPARE(queryRows(path, QStringLiteral("select name from sqlite_master where type='table' and name like "
                                            "'ai%' order by name")),
             expectedTables());
    QCOMPARE(queryRows(path, QStringLiteral("select id, uid, name, colorder, viewsettings from aiprojects order by id")),
             expectedReservedRows());
    QCOMPARE(queryRows(path, QStringLiteral("select value from aiconfig where ckey='database.tables.version'")),
             QStringList{QString::number(DBHandler::CurrentSchemaVersion)});
}
} // namespace

class TestDatabaseFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void names();
    void defaultPathCreatesFolderOnlyWhenAsked_data();
    void defaultPathCreatesFolderOnlyWhenAsked();
    void activeDatabasePath_data();
    void activeDatabasePath();
    void reappearingDatabaseFileIsUsedAgain();
    void backupFolder_data();
    void backupFolder();
    void checkBackupPathAcceptsEveryFolder_data();
    void checkBackupPathAcceptsEveryFolder();

    void backupWritesNamedCopy();
    void secondBackupInSameSecondGetsItsOwnName();
    void backupRemakesMissingChosenFolder();
    void backupIntoReadOnlyFolderIsReported();
    void backupFailure_data();
    void backupFailure();
    void handlerBackupReportsFailure_data();
    void handlerBackupReportsFailure();

    void cancelledDialogChangesNothing_data();
    void cancelledDialogChangesNothing();
    void createDatabaseFileStoresChoice();
    void selectDatabaseFileStoresOnlyADatabaseOfOurs_data();
    void selectDatabaseFileStoresOnlyADatabaseOfOurs();
    void createDatabaseFileRefusesWhatItCannotMake_data();
    void createDatabaseFileRefusesWhatItCannotMake();
    void handlerAnnouncesChosenDatabase_data();
    void handlerAnnouncesChosenDatabase();

    void createDatabaseOnNewFile_data();
    void createDatabaseOnNewFile();
    void createDatabaseLeavesFileUnchanged_data();
    void createDatabaseLeavesFileUnchanged();
    void createDatabaseFailsWithoutFolder();
    void createDatabaseReplacesEarlierSetupConnection();
    void handlerCreateDatabaseWithPath_data();
    void handlerCreateDatabaseWithPath();
};

void TestDatabaseFiles::init()
{
    QSettings settings;
    settings.clear();
    // Writes the cleared state to disk now, because some tests look at the settings file itself
    // and not only through QSettings.
    settings.sync();
    // Clearing QSettings does not reach secrets that PreferenceStore keeps elsewhere, such as a
    // login password, so they are removed one by one through the store.
    for (const QString &key : PreferenceStore::secretKeys())
        PreferenceStore::remove(key);
    // Removes the default data folder with its backups and then the folder for test files. Tests
    // that check whether a folder was created depend on its being gone at the start.
    QDir(homePath(QStringLiteral("Documents"))).removeRecursively();
    QDir(homePath(QStringLiteral("files"))).removeRecursively();
}

void TestDatabaseFiles::names()
{
    QCOMPARE(XADBHelper::baseName(), QStringLiteral("QuorvaneMe"));
    // The expected values are absolute paths below the home folder. Passing false asks for a path
    // without creating anything, which is how the later checks can use these functions without
    // changing what they check.
    QCOMPARE(XADBHelper::defaultDataFolderPath(), homePath(QStringLiteral("Documents/QuorvaneMe")));
    QCOMPARE(XADBHelper::defaultDatabaseFilePath(false), homePath(QStringLiteral("Documents/QuorvaneMe/quorvaneme.qvd")));
    QCOMPARE(XADBHelper::defaultBackupFolderPath(false), homePath(QStringLiteral("Documents/QuorvaneMe/Backup")));
}

void TestDatabaseFiles::defaultPathCreatesFolderOnlyWhenAsked_data()
{
    // "backup" picks the function to call and "create" is the argument it gets. "folder" is the
    // folder that should exist afterwards only if "create" is true.
    QTest::addColumn<bool>("backup");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("folder");

    QTest::newRow("database file, not created") << false << false << "Documents/QuorvaneMe";
    QTest::newRow("database file, created") << false << true << "Documents/QuorvaneMe";
    QTest::newRow("backup folder, not created") << true << false << "Documents/QuorvaneMe/Backup";
    QTest::newRow("backup folder, created") << true << true << "Documents/QuorvaneMe/Backup";
}

void TestDatabaseFiles::defaultPathCreatesFolderOnlyWhenAsked()
{
    QFETCH(bool, backup);
    QFETCH(bool, create);
    QFETCH(QString, folder);

    // The returned path is dropped on purpose, because only the effect on the disk is checked
    // here. names() covers the returned values.
    backup ? XADBHelper::defaultBackupFolderPath(create) : XADBHelper::defaultDatabaseFilePath(create);
    QCOMPARE(QFileInfo(homePath(folder)).isDir(), create);
    // Even when the folder is created, the database file in it is not: asking for a path must not
    // leave an empty file that could pass for a database.
    QVERIFY(!QFileInfo::exists(XADBHelper::defaultDatabaseFilePath(false)));
}

void TestDatabaseFiles::activeDatabasePath_data()
{
    QTest::addColumn<QString>("stored");   // relative to HOME; null: no key; empty: empty text
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("expected"); // relative to HOME

    const QString defaultFile = QStringLiteral("Documents/QuorvaneMe/quorvaneme.qvd");
    // QString() is null and stands for a key that was never stored, while "" becomes an empty text
    // that is not null and is stored as such. The test tells them apart with isNull().
    QTest::newRow("no key") << QString() << false << false << defaultFile;
    QTest::newRow("no key, folder created") << QString() << false << true << defaultFile;
    QTest::newRow("empty text") << "" << false << false << defaultFile;
    QTest::newRow("empty text, folder created") << "" << false << true << defaultFile;
    // The key names a file that does not exist, so the default path is used in its place. The
    // stored choice itself has to survive, which the test checks afterwards.
    QTest::newRow("deleted file") << "files/old tasks.qvd" << false << false << defaultFile;
    QTest::newRow("deleted file, folder created") << "files/old tasks.qvd" << false << true << defaultFile;
    // The spaces and the "#" would be altered if the path were passed through URL handling on the
    // way, so it has to come back exactly as stored.
    QTest::newRow("existing file") << "files/my tasks #1.qvd" << true << false << "files/my tasks #1.qvd";
    QTest::newRow("existing file, create asked") << "files/my tasks #1.qvd" << true << true << "files/my tasks #1.qvd";
}

void TestDatabaseFiles::activeDatabasePath()
{
    QFETCH(QString, stored);
    QFETCH(bool, fileExists);
    QFETCH(bool, create);
    QFETCH(QString, expected);

    // homePath() is skipped for null and empty values. For an empty text it would give the home
    // folder with a trailing slash, and the row would no longer test an empty preference.
    const QString storedPath = stored.isEmpty() ? stored : homePath(stored);
    if (!stored.isNull())
        PreferenceStore::setValue(DatabaseNameKey, storedPath);
    if (fileExists)
        createPlainSQLiteFile(storedPath);

    QCOMPARE(XADBHelper::pathForActiveDatabaseFile(create), homePath(expected));
    // Looking up the path must neither add a missing key nor drop one whose file is gone.
    QCOMPARE(PreferenceStore::contains(DatabaseNameKey), !stored.isNull());
    if (!stored.isNull())
        QCOMPARE(PreferenceStore::stringValue(DatabaseNameKey), storedPath);
    // The default folder is made only when asked for and only when the default is used.
    QCOMPARE(QFileInfo::exists(XADBHelper::defaultDataFolderPath()), create && !fileExists);
    QVERIFY(!QFileInfo::exists(XADBHelper::defaultDatabaseFilePath(false)));
}

void TestDatabaseFiles::reappearingDatabaseFileIsUsedAgain()
{
    const QString path = homePath(QStringLiteral("files/tasks.qvd"));
    createPlainSQLiteFile(path);
    PreferenceStore::setValue(DatabaseNameKey, path);
    const QByteArray bytes = fileBytes(path);

    // Moves the file away and later back, as happens when a drive is unplugged for a while. This
    // works only because the fallback to the default path leaves the stored key alone.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
    QCOMPARE(XADBHelper::pathForActiveDatabaseFile(true), XADBHelper::defaultDatabaseFilePath(false));
    QVERIFY(QFile::rename(path + QStringLiteral(".moved"), path));
    QCOMPARE(XADBHelper::pathForActiveDatabaseFile(true), path);
    // The lookups in between were made with true and so could create folders, yet they must not
    // have written to the chosen file.
    QCOMPARE(fileBytes(path), bytes);
}

void TestDatabaseFiles::backupFolder_data()
{
    QTest::addColumn<QString>("stored"); // relative to HOME; null: no key; empty: empty text
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("expected");

    const QString defaultFolder = QStringLiteral("Documents/QuorvaneMe/Backup");
    QTest::newRow("no key") << QString() << false << false << defaultFolder;
    QTest::newRow("no key, created") << QString() << false << true << defaultFolder;
    QTest::newRow("empty text, created") << "" << false << true << defaultFolder;
    // A chosen backup folder that does not exist leads to the default one, and in the next row it
    // is the default folder that gets created, not the chosen one.
    QTest::newRow("missing folder") << "files/backups" << false << false << defaultFolder;
    QTest::newRow("missing folder, created") << "files/backups" << false << true << defaultFolder;
    QTest::newRow("existing folder") << "files/back ups #2" << true << true << "files/back ups #2";
}

void TestDatabaseFiles::backupFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, folderExists);
    QFETCH(bool, create);
    QFETCH(QString, expected);

    const QString storedPath = stored.isEmpty() ? stored : homePath(stored);
    if (!stored.isNull())
        PreferenceStore::setValue(BackupPathKey, storedPath);
    // Creates the chosen folder before the lookup, because its existence is what decides between
    // it and the default.
    if (folderExists)
        QVERIFY(QDir().mkpath(storedPath));

    QCOMPARE(XADBHelper::pathForBackupFolder(create), homePath(expected));
    QCOMPARE(QFileInfo(XADBHelper::defaultBackupFolderPath(false)).isDir(), create && !folderExists);
    if (!stored.isNull()) {
        QCOMPARE(PreferenceStore::stringValue(BackupPathKey), storedPath);
        // Shows that the lookup does not create a missing chosen folder even with create set.
        // backupDatabase() behaves differently, as backupRemakesMissingChosenFolder() checks.
        QCOMPARE(QFileInfo::exists(storedPath), folderExists);
    }
}

void TestDatabaseFiles::checkBackupPathAcceptsEveryFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("home") << QDir::homePath();
    QTest::newRow("missing") << homePath(QStringLiteral("files/missing"));
    QTest::newRow("empty") << QString();
}

void TestDatabaseFiles::checkBackupPathAcceptsEveryFolder()
{
    QFETCH(QString, folder);
    // True is expected for a folder that is missing and for an empty text as well, so a caller
    // learns nothing from this result about whether a backup can be written there.
    QVERIFY(XADBHelper::checkBackupPath(folder));
}

void TestDatabaseFiles::backupWritesNamedCopy()
{
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    const QString folder = homePath(QStringLiteral("files/backups"));
    createPlainSQLiteFile(source);
    QVERIFY(QDir().mkpath(folder));
    PreferenceStore::setValue(DatabaseNameKey, source);
    PreferenceStore::setValue(BackupPathKey, folder);

    // File names carry whole seconds. A backup made at 12:00:05.400 is named 12-00-05, which is
    // earlier than the real start, so the bound is moved back by 1000 ms to 12:00:04.400.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    QVERIFY(XADBHelper::backupDatabase());
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList files = backupFilesIn(folder);
    QCOMPARE(files.size(), 1);
    // The anchors make the pattern cover the whole name, so an added suffix would fail. The
    // captured part is the time stamp, which is parsed back below.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^QuorvaneMe Backup (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d)\\.qvd$"))
            .match(files.first());
    QVERIFY2(match.hasMatch(), qPrintable(files.first()));
    const QDateTime named = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QVERIFY(named > before && named <= after);
    // Opening the copy and reading its row shows that it is a working database and not merely a
    // file with the right name.
    QCOMPARE(queryRows(folder + QLatin1Char('/') + files.first(), QStringLiteral("select body from notes")),
             QStringList{"first"});

    const QString lastBackup = PreferenceStore::stringValue(QStringLiteral("lastBackup"));
    // The stored time has to be the very one in the file name. A second look at the clock while
    // storing it could give a later second.
    QCOMPARE(lastBackup, named.toString(Qt::TextDate));
    // Text dates depend on a format, so this makes sure that the stored text can be read back as
    // the same moment.
    QCOMPARE(QDateTime::fromString(lastBackup, Qt::TextDate), named);
}

void TestDatabaseFiles::secondBackupInSameSecondGetsItsOwnName()
{
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    const QString folder = homePath(QStringLiteral("files/backups"));
    createPlainSQLiteFile(source);
    QVERIFY(QDir().mkpath(folder));
    PreferenceStore::setValue(DatabaseNameKey, source);
    PreferenceStore::setValue(BackupPathKey, folder);

    // Start early in a second so that both backups fall into it.
    while (QTime::currentTime().msec() > 300)
        QThread::msleep(20);
    // Remembered to find out afterwards whether both backups really fell into one second, since
    // the early start makes that likely but cannot guarantee it.
    const QDateTime start = QDateTime::currentDateTime();
    QVERIFY(XADBHelper::backupDatabase());
    // Changes the source between the two backups, so that the content of each copy tells which of
    // them was made first.
    runStatement(source, QStringLiteral("insert into notes values ('second')"));
    QVERIFY(XADBHelper::backupDatabase());
    // Skips instead of failing when the second turned over, for then both names differ by their
    // time and no suffix is called for.
    if (QDateTime::currentDateTime().toSecsSinceEpoch() != start.toSecsSinceEpoch())
        QSKIP("the two backups did not fall into the same second");

    const QStringList files = backupFilesIn(folder);
    QCOMPARE(files.size(), 2);
    // A space sorts before a dot, so the name ending in " (2).qvd" comes ahead of the one ending
    // in ".qvd". The first entry in the list is therefore the second backup.
    QVERIFY2(files.at(0).endsWith(QLatin1String(" (2).qvd")), qPrintable(files.join(QLatin1Char(','))));
    // Cuts the 8 characters of " (2).qvd" from one name and the 4 of ".qvd" from the other. What
    // remains must be the same time stamp.
    QCOMPARE(files.at(0).left(files.at(0).size() - 8), files.at(1).left(files.at(1).size() - 4));
    // The copy without a suffix still has just the first row, so the later backup did not
    // overwrite it.
    QCOMPARE(queryRows(folder + QLatin1Char('/') + files.at(1), QStringLiteral("select body from notes")),
             QStringList{"first"});
    QCOMPARE(queryRows(folder + QLatin1Char('/') + files.at(0), QStringLiteral("select body from notes")),
             (QStringList{"first", "second"}));
}

void TestDatabaseFiles::backupRemakesMissingChosenFolder()
{
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    createPlainSQLiteFile(source);
    PreferenceStore::setValue(DatabaseNameKey, source);
    PreferenceStore::setValue(BackupPathKey, homePath(QStringLiteral("files/missing")));

    QVERIFY(XADBHelper::backupDatabase());

    // The backup goes into the chosen folder, which is created again, and does not fall back to
    // the default one. The user would otherwise look for it in the wrong place.
    QCOMPARE(backupFilesIn(homePath(QStringLiteral("files/missing"))).size(), 1);
    QCOMPARE(PreferenceStore::stringValue(BackupPathKey), homePath(QStringLiteral("files/missing")));
}

void TestDatabaseFiles::backupIntoReadOnlyFolderIsReported()
{
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    const QString folder = homePath(QStringLiteral("files/locked"));
    createPlainSQLiteFile(source);
    QVERIFY(QDir().mkpath(folder));
    PreferenceStore::setValue(DatabaseNameKey, source);
    PreferenceStore::setValue(BackupPathKey, folder);

    QString problem;
    // Starts as true so that the false expected below can only come from the call.
    bool written = true;
    {
        // The folder has to be read-only during the call alone, so the guard is confined to this
        // block and the checks run after it is gone.
        ReadOnlyPath locked(folder);
        written = XADBHelper::backupDatabase(&problem);
    }

    QVERIFY(!written);
    QVERIFY2(problem.contains(QLatin1String("could not be written")), qPrintable(problem));
    // No time may be recorded for a backup that was not written. init() removed the key, so its
    // absence shows that the failed call did not set it.
    QVERIFY(!PreferenceStore::contains(QStringLiteral("lastBackup")));
}

void TestDatabaseFiles::backupFailure_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("sourceExists");
    // The source file exists in this row, so the refusal must come from the selection. Copying the
    // local file would pass off old data as a backup of the server database.
    QTest::newRow("database on a server") << 1 << true;
    QTest::newRow("no database file") << 0 << false;
}

void TestDatabaseFiles::backupFailure()
{
    QFETCH(int, selection);
    QFETCH(bool, sourceExists);
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    const QString folder = homePath(QStringLiteral("files/backups"));
    if (sourceExists)
        createPlainSQLiteFile(source);
    QVERIFY(QDir().mkpath(folder));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), selection);
    PreferenceStore::setValue(DatabaseNameKey, source);
    PreferenceStore::setValue(BackupPathKey, folder);
    // An earlier value that a failed backup has to leave in place. It is no valid date, so it
    // cannot be confused with a time written by the call.
    PreferenceStore::setValue(QStringLiteral("lastBackup"), QStringLiteral("earlier"));

    QVERIFY(!XADBHelper::backupDatabase());

    QCOMPARE(backupFilesIn(folder), QStringList());
    // Looks in the default folder as well, in case the failed backup fell back to it.
    QCOMPARE(backupFilesIn(XADBHelper::defaultBackupFolderPath(false)), QStringList());
    QCOMPARE(PreferenceStore::stringValue(QStringLiteral("lastBackup")), QStringLiteral("earlier"));
}

void TestDatabaseFiles::handlerBackupReportsFailure_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("backups");

    QTest::newRow("written") << 0 << true << QStringList() << 1;
    // "messages" lists the headings of the dialogs that are expected. It is empty for the written
    // backup, so success is silent and only failures are reported.
    QTest::newRow("no database file") << 0 << false << QStringList{"Backup Failed"} << 0;
    QTest::newRow("database on a server") << 1 << true << QStringList{"Backup Failed"} << 0;
}

void TestDatabaseFiles::handlerBackupReportsFailure()
{
    QFETCH(int, selection);
    QFETCH(bool, sourceExists);
    QFETCH(QStringList, messages);
    QFETCH(int, backups);
    const QString source = homePath(QStringLiteral("files/tasks.qvd"));
    if (sourceExists)
        createPlainSQLiteFile(source);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), selection);
    PreferenceStore::setValue(DatabaseNameKey, source);
    // Created before the handler is used so that it is in place to record the message.
    FakeDialogPresenter dialogs;

    PreferencesHandler().backupDatabase();

    QCOMPARE(dialogs.messageHeadings, messages);
    // No backup folder is stored in this test, so the copy is expected in the default one, which
    // the backup has to create first.
    QCOMPARE(backupFilesIn(XADBHelper::defaultBackupFolderPath(false)).size(), backups);
}

void TestDatabaseFiles::cancelledDialogChangesNothing_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("caption");
    QTest::newRow("create") << true << "Create Quorvane Database";
    QTest::newRow("select") << false << "Open Quorvane Database";
}

void TestDatabaseFiles::cancelledDialogChangesNothing()
{
    QFETCH(bool, create);
    QFETCH(QString, caption);
    ServerKeys.write();
    // No path is queued in the chooser, which stands for a user who cancels the dialog.
    FakeFileChooser chooser;

    const QString result = create ? XADBHelper::createDatabaseFile(nullptr) : XADBHelper::selectDatabaseFile(nullptr);

    QVERIFY(result.isEmpty());
    QCOMPARE(chooser.captions, QStringList{caption});
    // The server settings were stored beforehand, so a reset done before the dialog was answered
    // would show up here.
    QCOMPARE(DatabaseKeys::read(), ServerKeys);
    // Opening a file dialog must not create the default folder as a side effect of finding a place
    // to start from.
    QVERIFY(!QFileInfo::exists(XADBHelper::defaultDataFolderPath()));
}

void TestDatabaseFiles::createDatabaseFileStoresChoice()
{
    ServerKeys.write();
    const QString path = homePath(QStringLiteral("files/new tasks.qvd"));
    // Only the folder is made. The file itself has to come from the call, with the complete schema
    // in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    FakeFileChooser chooser;
    chooser.paths << path;

    QCOMPARE(XADBHelper::createDatabaseFile(nullptr), path);

    QCOMPARE(chooser.captions, QStringList{"Create Quorvane Database"});
    verifyFullSchema(path);
    // Choosing a local file sets the selection to 0 and empties the server address, user and
    // password, so that no part of the old server setup is combined with the new file.
    QCOMPARE(DatabaseKeys::read(), (DatabaseKeys{0, QString(), path, QString(), QString()}));
    // Searches the raw settings file, because a password left there would be readable on disk even
    // if the preference functions no longer return it.
    QVERIFY(!fileBytes(QSettings().fileName()).contains(ServerKeys.loginPassword.toUtf8()));
    QVERIFY(!QSqlDatabase::contains(SetupConnection));
}

void TestDatabaseFiles::selectDatabaseFileStoresOnlyADatabaseOfOurs_data()
{
    QTest::addColumn<QString>("kind");
    // The text is a part of the message that should be shown, so each refused row also checks that
    // the right reason is given. An empty text means that the file is accepted.
    QTest::addColumn<QString>("refusal"); // empty: accepted
    QTest::newRow("database of ours") << "ours" << QString();
    QTest::newRow("text file named .qvd") << "text" << "no Quorvane database";
    QTest::newRow("SQLite database of another program") << "plain" << "no Quorvane database";
    QTest::newRow("made by version 99") << "newer" << "newer version";
    QTest::newRow("file gone") << "missing" << "does not exist";
    // SQLite treats a file of zero bytes as a database without tables, so it is accepted as a new
    // one. The plain database above has a table of its own and is refused.
    QTest::newRow("empty file, a new database") << "empty" << QString();
}

void TestDatabaseFiles::selectDatabaseFileStoresOnlyADatabaseOfOurs()
{
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    const QString path = homePath(QStringLiteral("files/chosen.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The "newer" file starts out as a complete database, and the next step changes only its
    // version. Its refusal can then have no other cause than the version.
    if (kind == QLatin1String("ours") || kind == QLatin1String("newer"))
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
    if (kind == QLatin1String("newer"))
        runStatement(path, QStringLiteral("update aiconfig set value = '99' where ckey = 'database.tables.version'"));
    if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("just some text\n"));
    if (kind == QLatin1String("plain"))
        createPlainSQLiteFile(path);
    if (kind == QLatin1String("empty"))
        writeFile(path, QByteArray());
    const QByteArray before = fileBytes(path);
    ServerKeys.write();
    FakeFileChooser chooser;
    FakeDialogPresenter dialogs;
    chooser.paths << path;

    const QString result = XADBHelper::selectDatabaseFile(nullptr);

    QCOMPARE(chooser.captions, QStringList{"Open Quorvane Database"});
    // Selecting only inspects the file. The empty one has to stay at zero bytes too, so the schema
    // is not written at this stage.
    QCOMPARE(fileBytes(path), before);
    if (refusal.isEmpty()) {
        QCOMPARE(result, path);
        QCOMPARE(DatabaseKeys::read(), (DatabaseKeys{0, QString(), path, QString(), QString()}));
        QVERIFY(dialogs.messageHeadings.isEmpty());
    } else {
        QVERIFY(result.isEmpty());
        // A refused file leaves the previous server setup fully in place, so the user can go on
        // working with it.
        QCOMPARE(DatabaseKeys::read(), ServerKeys);
        QCOMPARE(dialogs.messageHeadings, QStringList{"Database Not Selected"});
        QVERIFY2(dialogs.messageTexts.first().contains(refusal), qPrintable(dialogs.messageTexts.first()));
    }
}

void TestDatabaseFiles::createDatabaseFileRefusesWhatItCannotMake_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("text file named .qvd") << "text";
    QTest::newRow("read-only folder") << "read-only";
    // The dialog for creating can also be pointed at an existing file. One from a newer version
    // has to be refused and not taken for a finished database.
    QTest::newRow("made by version 99") << "newer";
}

void TestDatabaseFiles::createDatabaseFileRefusesWhatItCannotMake()
{
    QFETCH(QString, kind);
    const QString folder = homePath(QStringLiteral("files/target"));
    const QString path = folder + QStringLiteral("/new.qvd");
    QDir().mkpath(folder);
    if (kind == QLatin1String("text"))
        writeFile(path, QByteArray("A shopping list\n"));
    if (kind == QLatin1String("newer")) {
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
        runStatement(path, QStringLiteral("update aiconfig set value = '99' where ckey = 'database.tables.version'"));
    }
    ServerKeys.write();
    FakeFileChooser chooser;
    FakeDialogPresenter dialogs;
    chooser.paths << path;

    QString result;
    {
        // A pointer lets the lock be set up for one kind only. It is released at the end of this
        // block, also when the other kinds never set it, so the folder can be removed again by the
        // next init().
        std::unique_ptr<ReadOnlyPath> locked;
        if (kind == QLatin1String("read-only"))
            locked = std::make_unique<ReadOnlyPath>(folder);
        result = XADBHelper::createDatabaseFile(nullptr);
    }

    QVERIFY(result.isEmpty());
    // The choice is stored only after the database was made. If it were stored first, these three
    // rows would leave the program pointing at an unusable file.
    QCOMPARE(DatabaseKeys::read(), ServerKeys);
    QCOMPARE(dialogs.messageHeadings, QStringList{"Database Not Created"});
}

void TestDatabaseFiles::handlerAnnouncesChosenDatabase_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("create, chosen") << true << true;
    QTest::newRow("create, cancelled") << true << false;
    QTest::newRow("select, chosen") << false << true;
    QTest::newRow("select, cancelled") << false << false;
}

void TestDatabaseFiles::handlerAnnouncesChosenDatabase()
{
    QFETCH(bool, create);
    QFETCH(bool, chosen);
    const QString path = homePath(QStringLiteral("files/tasks.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The file is already a complete database in all four rows, so "select" finds something it
    // accepts and "create" succeeds without having to build it.
    QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
    FakeFileChooser chooser;
    if (chosen)
        chooser.paths << path;
    PreferencesHandler handler;
    QSignalSpy announced(&handler, &PreferencesHandler::databasePreferencesChanged);

    create ? handler.createDatabaseFile() : handler.selectDatabaseFile();

    // Listeners reload when they hear this signal, so it comes exactly once for a choice and not
    // at all after a cancelled dialog.
    QCOMPARE(announced.count(), chosen ? 1 : 0);
    QCOMPARE(PreferenceStore::contains(DatabaseNameKey), chosen);
}

void TestDatabaseFiles::createDatabaseOnNewFile_data()
{
    QTest::addColumn<bool>("emptyFileExists");
    QTest::newRow("no file") << false;
    QTest::newRow("empty file") << true;
}

void TestDatabaseFiles::createDatabaseOnNewFile()
{
    QFETCH(bool, emptyFileExists);
    const QString path = homePath(QStringLiteral("files/new.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (emptyFileExists)
        writeFile(path, QByteArray());
    // Compared at the end of the test to show that making a database does not choose it:
    // createDatabaseWithPath() works on the file and adds no preference.
    const QStringList keysBefore = QSettings().allKeys();

    QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));

    verifyFullSchema(path);
    QVERIFY(!QSqlDatabase::contains(SetupConnection));
    QCOMPARE(QSettings().allKeys(), keysBefore);
}

void TestDatabaseFiles::createDatabaseLeavesFileUnchanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("result");
    // A file that already holds the task tables is reported as a success, but nothing in it may be
    // rewritten.
    QTest::newRow("database with task tables") << "ours" << true;
    // The table aiitems alone is enough for the file to count as a task database. The other tables
    // are not added at this point, since the bytes are compared afterwards.
    QTest::newRow("old database with only aiitems") << "aiitems only" << true;
    QTest::newRow("text file") << "text" << false;
    QTest::newRow("binary junk") << "junk" << false;
}

void TestDatabaseFiles::createDatabaseLeavesFileUnchanged()
{
    QFETCH(QString, kind);
    QFETCH(bool, result);
    const QString path = homePath(QStringLiteral("files/existing.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == QLatin1String("ours")) {
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
        // The extra row makes the file differ from a newly created one, so building the database
        // again would change the bytes and be noticed.
        runStatement(path, QStringLiteral("insert into aiitems (uid) values ('marker')"));
    } else if (kind == QLatin1String("aiitems only")) {
        runStatement(path, QStringLiteral("create table aiitems (uid text)"));
    } else if (kind == QLatin1String("text")) {
        writeFile(path, QByteArray("A shopping list\nmilk\neggs\n"));
    } else {
        writeFile(path, QByteArray(4096, '\x5a'));
    }
    const QByteArray before = fileBytes(path);

    QCOMPARE(PreferencesDBHandlerLocal().createDatabaseWithPath(path), result);

    // Holds for the refused files as well. The content of a file that is no database belongs to
    // someone else and has to survive the attempt.
    QCOMPARE(fileBytes(path), before);
    QVERIFY(!QSqlDatabase::contains(SetupConnection));
}

void TestDatabaseFiles::createDatabaseFailsWithoutFolder()
{
    // The parent folder is left out on purpose. The call has to fail without creating it, and its
    // setup connection has to be removed on this path too.
    const QString path = homePath(QStringLiteral("files/missing folder/new.qvd"));

    QVERIFY(!PreferencesDBHandlerLocal().createDatabaseWithPath(path));

    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QSqlDatabase::contains(SetupConnection));
}

void TestDatabaseFiles::createDatabaseReplacesEarlierSetupConnection()
{
    const QString other = homePath(QStringLiteral("files/other.qvd"));
    const QString path = homePath(QStringLiteral("files/new.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Registers the name in advance with another file, as an interrupted setup might leave it. If
    // that connection were used again, the tables would end up in the other file.
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SetupConnection).setDatabaseName(other);

    QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));

    verifyFullSchema(path);
    // SQLite creates a missing file as soon as a connection to it is opened and written, so its
    // absence shows that the old connection was not used for the setup.
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(!QSqlDatabase::contains(SetupConnection));
}

void TestDatabaseFiles::handlerCreateDatabaseWithPath_data()
{
    // A null array means that no file is written before the call. The failing row compares the
    // file with this content afterwards to see that it was left as it was.
    QTest::addColumn<QByteArray>("content"); // null: no file yet
    QTest::addColumn<bool>("result");
    QTest::newRow("new file") << QByteArray() << true;
    QTest::newRow("text file") << QByteArray("not a database") << false;
}

void TestDatabaseFiles::handlerCreateDatabaseWithPath()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, result);
    const QString path = homePath(QStringLiteral("files/chosen.qvd"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!content.isNull())
        writeFile(path, content);
    // Names an active database different from the one being created. The call must not replace it,
    // and the file need not exist because only the stored text is compared.
    PreferenceStore::setValue(DatabaseNameKey, homePath(QStringLiteral("files/active.qvd")));
    const QStringList keysBefore = QSettings().allKeys();
    PreferencesHandler handler;
    QSignalSpy announced(&handler, &PreferencesHandler::databasePreferencesChanged);

    QCOMPARE(handler.createDatabaseWithPath(path), result);

    if (result)
        verifyFullSchema(path);
    else
        QCOMPARE(fileBytes(path), content);
    // There is no signal even when the call succeeds, because the active database stays the same.
    // createDatabaseFile() and selectDatabaseFile() differ in this, as they store the new choice.
    QCOMPARE(announced.count(), 0);
    QCOMPARE(QSettings().allKeys(), keysBefore);
    QCOMPARE(PreferenceStore::stringValue(DatabaseNameKey), homePath(QStringLiteral("files/active.qvd")));
}

QUORVANE_TEST_MAIN(TestDatabaseFiles)
#include "tst_databasefiles.moc"
