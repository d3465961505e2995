/*
 * Opens the "MASTER" connection on an SQLite file or a PostgreSQL server and keeps asking the user
 * until a usable database is open or they quit. createAndOpenMasterDBConnection() loops over
 * openMasterConnection(), which checks driver, folder, file lock, file contents and schema in turn
 * and reports an OpenResult; askAfterFailedOpen() turns that into a dialog and a next step. The
 * preferences carry the choice of database from one round to the next. Refusals over a version or
 * foreign tables fall before the first write to the database. Two further functions move the open
 * connection to another file or copy its data.
 */
#include "dbhandler.h"

#include "databasefilelock.h"
#include "dialogpresenter.h"
#include "logging.h"
#include "preferencestore.h"
#include "recordfieldsasread.h"
#include "sqldialect.h"
#include "sqlitebusywait.h"
#include "sqlitefilecheck.h"
#include "sqlitehandle.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "writekeeper.h"
#include "xadbhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

const char *const DBHandler::MasterConnectionName = "MASTER";

namespace {
const QString SelectionKey = QStringLiteral("prefDBDatabaseSelection");
const QString ServerAddressKey = QStringLiteral("prefDBServerAddress");
using StorageNames::DatabaseNameKey;
const QString LoginUserKey = QStringLiteral("prefDBLoginUser");
const QString LoginPasswordKey = QStringLiteral("prefDBLoginPassword");
const int DefaultPostgresPort = 5432;

QString masterName()
{
    return QString::fromLatin1(DBHandler::MasterConnectionName);
}

// Fills in only the keys that are absent, so choices made earlier survive although this runs on
// every attempt to open. Selection 0 means an SQLite file, 1 a PostgreSQL server.
void writeConnectionDefaults(const QString &defaultPath)
{
    const QList<QPair<QString, QVariant>> defaults = {
        {SelectionKey, 0},
        {ServerAddressKey, defaultPath},
        {DatabaseNameKey, defaultPath},
        {LoginUserKey, QStringLiteral("ai1")},
    };
    // The password has no stored default: an absent secret reads as empty.
    for (const auto &entry : defaults) {
        if (!PreferenceStore::contains(entry.first))
            PreferenceStore::setValue(entry.first, entry.second);
    }
}

// An SQLite file's statements wait for another program's lock as
// SqliteBusyWait lets them, so that a request to end cuts the wait short.
// Its errors carry SQLite's extended codes: a write refused because the
// file was moved away is told from a read-only file by them alone.
bool openConnection(QSqlDatabase &db)
{
    if (!db.open())
        return false;
    // The handle exists only after open(), so these settings cannot move up. PostgreSQL
    // connections pass through here too; the extended codes are set only where an SQLite handle
    // comes back.
    SqliteBusyWait::set(db, SqlDialect::BusyTimeoutMs);
    if (sqlite3 *handle = sqliteHandleOf(db))
        sqlite3_extended_result_codes(handle, 1);
    return true;
}

// Closes and forgets an earlier "MASTER" so the new one replaces it cleanly.
void dropMasterConnection()
{
    if (!QSqlDatabase::contains(masterName()))
        return;
    {
        // The inner block ends this copy before removeDatabase() runs: Qt warns that a connection
        // is still in use while a QSqlDatabase object refers to it. The false keeps Qt from
        // opening it just to close it.
        QSqlDatabase old = QSqlDatabase::database(masterName(), false);
        old.close();
    }
    QSqlDatabase::removeDatabase(masterName());
}

// Splits at the last colon, and only when a number follows it: "host:6000" gives "host" and 6000,
// while "host" and "host:abc" stay whole and get port 5432. A colon in first place does not count,
// so ":6000" stays whole as well.
void splitServerAddress(const QString &address, QString *host, int *port)
{
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    bool numeric = false;
    const int parsedPort = colon > 0 ? address.mid(colon + 1).toInt(&numeric) : 0;
    *host = numeric ? address.left(colon) : address;
    *port = numeric ? parsedPort : DefaultPostgresPort;
}
} // namespace

QString escapeSQLQuotes(const QString &value)
{
    // Works on a copy because replace() changes the string in place; "it's" becomes "it''s".
    QString escaped = value;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

QSqlDatabase DBHandler::masterDatabase()
{
    // Without the false, Qt would try to open a closed connection here. If no connection of this
    // name exists the result is invalid, which reopenMasterAt() checks for.
    return QSqlDatabase::database(QString::fromLatin1(MasterConnectionName), false);
}

bool DBHandler::reopenMasterAt(const QString &path)
{
    QSqlDatabase db = masterDatabase();
    if (!db.isValid() || SqlDialect::of(db) != SqlDialect::SQLite)
        return false;
    // Prepared statements belong to the handle that close() ends, so they are dropped while it
    // still exists.
    SqlRunner::forgetPreparedStatements(db);
    db.close();
    db.setDatabaseName(path);
    // A failed open returns before the file lock and the preference are touched; the connection
    // then stays closed, with the new path as its database name.
    if (!openConnection(db)) {
        qCWarning(lcData) << "The database could not be opened at" << path << db.lastError().text();
        return false;
    }
    DatabaseFileLock::holdFor(path);
    PreferenceStore::setValue(DatabaseNameKey, path);
    qCInfo(lcData) << "The database is now opened at" << path;
    return true;
}

bool DBHandler::copyMasterTo(const QString &path, QString *error)
{
    // The copy is built beside its target because rename() works only within one file system.
    // There it swaps the finished file in as one step, so the path holds either what it held
    // before or the complete copy.
    const QString part = path + QStringLiteral(".part");
    // VACUUM INTO refuses a target that already holds data, so the remains of an interrupted copy
    // have to go first.
    QFile::remove(part);
    // A statement kept prepared would hold the read that the copy needs alone.
    SqlRunner::forgetPreparedStatements(masterDatabase());
    QSqlQuery copy(masterDatabase());
    // SQLite refuses VACUUM inside a transaction, so none may be open on "MASTER" when this is
    // called. The path is bound as a value, so quotes in it need no care.
    copy.prepare(QStringLiteral("VACUUM INTO ?"));
    copy.addBindValue(part);
    if (!copy.exec()) {
        *error = copy.lastError().text();
        QFile::remove(part);
        return false;
    }
    // The C function replaces an existing file, which QFile::rename() would refuse to do. On
    // failure errno is turned into text before QFile::remove(), which could overwrite it.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        QFile::remove(part);
        return false;
    }
    return true;
}

bool DBHandler::createAndOpenMasterDBConnection(QWidget *)
{
    // Carries the user's consent into the next round. Only the AddTables step sets it, and
    // openMasterConnection() compares it with the name of the database it is about to open, so
    // consent given for one file does not count for another one chosen later.
    QString adoptedDatabase;
    // What was read over an earlier opening of the connection says nothing of this one.
    RecordFieldsAsRead::forgetConnection(QString::fromLatin1(MasterConnectionName));
    for (;;) {
        const OpenResult result = openMasterConnection(adoptedDatabase);
        if (result.state == DatabaseState::Usable)
            return true;

        // Every step but Quit leads to another full attempt, which reads the preferences afresh.
        switch (askAfterFailedOpen(result)) {
        case NextStep::SelectFile:
            XADBHelper::selectDatabaseFile(nullptr);
            break;
        case NextStep::CreateFile:
            XADBHelper::createDatabaseFile(nullptr);
            break;
        case NextStep::AddTables:
            adoptedDatabase = result.databaseName;
            break;
        case NextStep::Retry:
            break;
        case NextStep::Quit:
            return false;
        }
    }
}

// Each refusal explains itself and offers the ways on that fit it: three
// buttons, the cancel button always "Quit".
DBHandler::NextStep DBHandler::askAfterFailedOpen(const OpenResult &result)
{
    // Ties a button's label to the step it stands for, so that the two cannot drift apart when a
    // case below swaps the choices.
    struct Choice
    {
        NextStep step;
        QString label;
    };
    const Choice select{NextStep::SelectFile, tr("Select...")};
    const Choice create{NextStep::CreateFile, tr("Create...")};
    // These stand unless a case replaces them. For InUse, for example, confirm becomes Retry and
    // info becomes select, so the dialog offers "Retry", "Select..." and "Quit", and creating a
    // file is not offered.
    Choice confirm = select;
    Choice info = create;
    QString title = tr("Database Not Accessible");
    QString text = tr("Your previously selected database file cannot be accessed. Please select the file location "
                      "(if you moved the file) or create a new database file.\nIf you get this message after "
                      "upgrading make sure you installed the correct edition.");
    switch (result.state) {
    case DatabaseState::MadeByNewerVersion:
        title = tr("Database From a Newer Version");
        text = tr("The database \"%1\" was made by a newer version of this program, which this version cannot "
                  "read safely. It has been left exactly as it was.\nPlease install the newer version, or select "
                  "another database file or create a new one.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::VersionNotKnown:
        title = tr("Database Version Not Known");
        // Both values go in through one arg() call: with chained calls, a "%1" inside a file name
        // would be taken for the next place to fill.
        text = tr("The database \"%1\" gives its version as \"%2\", which is no version of this program. It "
                  "has been left exactly as it was.\nPlease select another database file or create a new one.")
                   .arg(result.databaseName, result.storedVersion);
        break;
    case DatabaseState::ReadOnly:
        title = tr("Database Is Read-Only");
        text = tr("The database \"%1\" can be read but not changed, so none of your changes could be saved. "
                  "The file or its folder may be read-only, or you may lack the right to change it. It has been "
                  "left exactly as it was.\nPlease allow changes to it and select it again, or select another "
                  "database file or create a new one.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::Incomplete:
        title = tr("Database Is Incomplete");
        text = tr("The database \"%1\" lacks parts that this program needs (%2), so none of your changes could "
                  "be saved. It has been left exactly as it was.\nPlease select a backup or another database "
                  "file, or create a new one.")
                   .arg(result.databaseName, result.missingParts.join(QStringLiteral(", ")));
        break;
    case DatabaseState::InUse:
        title = tr("Database In Use");
        text = tr("The database \"%1\" is in use by another program, which keeps it locked: it can be neither "
                  "read nor changed now. Nothing has been changed.\nPlease wait until the other program is done "
                  "with it, or close that program, and choose \"Retry\"; or select another database file.")
                   .arg(result.databaseName);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::OpenInAnotherProgram:
        title = tr("Database Open in Another Quorvane");
        // The process and host were filled in by DatabaseFileLock::holdFor() when it found the
        // file held.
        text = tr("The database \"%1\" is open in another Quorvane program (process %2 on %3). Two programs "
                  "writing one database would undo each other's changes, so this one leaves it alone. Nothing "
                  "has been changed.\nPlease close the other program and choose \"Retry\", or select another "
                  "database file.")
                   .arg(result.databaseName, QString::number(result.holder.processId), result.holder.hostName);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::Damaged:
        title = tr("Database Is Damaged");
        text = tr("The database \"%1\" is damaged: parts of it cannot be read. It has been left exactly as it "
                  "was, so that its data can still be rescued.\nPlease select a backup or another database file, "
                  "or create a new one.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::NotADatabase:
        title = tr("Not a Database");
        text = tr("The file \"%1\" is not a database that this program can read: it holds other data, or it is "
                  "damaged. It has been left exactly as it was.\nPlease select your database file or a backup, or "
                  "create a new database file.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::DiskFull:
        title = tr("Disk Full");
        text = tr("The disk that holds the database \"%1\" is full: there is no room for what opening it has to "
                  "write. Nothing has been changed.\nPlease free some space on the disk and choose \"Retry\", or "
                  "select a database file on another disk.")
                   .arg(result.databaseName);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::DriverMissing:
        title = tr("Database Driver Missing");
        // One arg() call fills both places marked "%1". Retry is not offered, since the text asks
        // for a new start of the program once the package is installed.
        text = tr("The database chosen in the preferences needs a database driver of Qt that is not installed, "
                  "so it cannot be opened. Nothing has been changed.\nPlease install the package \"%1\" (for "
                  "example with \"sudo apt install %1\") and start the program again; or select a database "
                  "file or create a new one.")
                   .arg(result.missingPackage);
        break;
    case DatabaseState::OtherProgram:
        title = tr("Database of Another Program");
        text = tr("The database \"%1\" holds tables of another program and none of this program's. Nothing has "
                  "been changed.\nChoose \"Add Tables\" to keep your tasks in it beside the other program's "
                  "data, or select another database file.")
                   .arg(result.databaseName);
        // The caller answers this step by recording the database name as adopted, and the next
        // attempt then skips the question and creates the tables.
        confirm = {NextStep::AddTables, tr("Add Tables")};
        info = select;
        break;
    case DatabaseState::ServerUnreachable:
        title = tr("Database Server Not Reachable");
        text = tr("No database server answers at \"%1\": it may be stopped, or the address or port in the "
                  "preferences may be wrong. Nothing has been changed.")
                   .arg(result.serverAddress);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::NoSuchDatabase:
        title = tr("Database Not Found on the Server");
        text = tr("The server \"%1\" has no database named \"%2\". Nothing has been changed.")
                   .arg(result.serverAddress, result.databaseName);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::LoginRefused:
        title = tr("Login Refused by the Server");
        text = tr("The server \"%1\" refused the login of the user \"%2\": the user name or the password in the "
                  "preferences is wrong. Nothing has been changed.")
                   .arg(result.serverAddress, result.userName);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::NoRights:
        title = tr("No Rights on the Database");
        text = tr("The user \"%1\" may not read or change the database \"%2\" on the server \"%3\". Nothing has "
                  "been changed.")
                   .arg(result.userName, result.databaseName, result.serverAddress);
        confirm = {NextStep::Retry, tr("Retry")};
        info = select;
        break;
    case DatabaseState::EmptyFile:
        title = tr("Database File Is Empty");
        text = tr("The file \"%1\" holds no data: no tasks and none of this program's tables. It has been left "
                  "exactly as it was.\nIf your tasks should be in it, select your database file or a backup; or "
                  "choose \"Make It a Database\" to start a new, empty database in this file.")
                   .arg(result.databaseName);
        // The same step as for another program's database, under another label: the recorded name
        // lets the next attempt past both checks that report EmptyFile.
        confirm = {NextStep::AddTables, tr("Make It a Database")};
        info = select;
        break;
    case DatabaseState::FolderNotWritable:
        title = tr("Folder Not Writable");
        text = tr("The folder \"%1\" cannot be written, so the database \"%2\" cannot be made there: your home "
                  "folder, or a folder in it, may be read-only, or you may lack the right to write to it. Nothing "
                  "has been changed.\nPlease allow writing there and choose \"Retry\", or create a database file "
                  "in another folder.")
                   .arg(result.folder, result.databaseName);
        confirm = {NextStep::Retry, tr("Retry")};
        break;
    // Usable does not reach this dialog, because the caller returns first; NotAccessible keeps the
    // general text and buttons set above. Without a default branch, a compiler can warn about a
    // state that has no case.
    case DatabaseState::Usable:
    case DatabaseState::NotAccessible:
        break;
    }
    // The server's own words name the cause: a stopped server, a host name
    // it could not find, the database or the right that is missing.
    if (!result.reason.isEmpty())
        text += QLatin1Char('\n') + tr("The server said: %1").arg(result.reason);
    const int answer = DialogPresenter::current()->execDialog(title, title, text, QString(), info.label, tr("Quit"),
                                                              confirm.label);
    qCDebug(lcData) << "DIALOG RETURN VALUE: " << answer;
    if (answer == DialogPresenter::Confirm)
        return confirm.step;
    // Whatever is neither Confirm nor Info counts as Quit, which makes the caller give up and
    // return false.
    return answer == DialogPresenter::Info ? info.step : NextStep::Quit;
}

// The order of the steps carries meaning: the lock is taken before the file is examined, the file
// is examined before SQLite opens it, and the schema comes last. The early returns all happen
// before the connection is opened; a refusal found later closes it at the end.
DBHandler::OpenResult DBHandler::openMasterConnection(const QString &adoptedDatabase)
{
    // A write of the open that the database refuses fails it, and the user
    // is asked: kept for later, it would leave the program on a database
    // without its tables.
    const WriteKeeper::UnkeptWrites openWrites(masterName());
    qCDebug(lcData) << "+ drivers available: " << QSqlDatabase::drivers();
    const QString defaultPath = XADBHelper::defaultDatabaseFilePath(true);
    qCDebug(lcData) << "DEFAULT PATH: " << defaultPath;
    writeConnectionDefaults(defaultPath);
    // Start-up reads its preferences here first: secrets that an older version
    // left in the settings file move to the secret store now.
    PreferenceStore::protectLegacySecrets();

    const int selection = PreferenceStore::intValue(SelectionKey, 0);
    const QString user = PreferenceStore::stringValue(LoginUserKey, QStringLiteral("ai1"));

    // Dropped before the first refusal can return, so that even an unknown selection or a missing
    // driver leaves no earlier database open under this name.
    dropMasterConnection();
    if (selection != 0 && selection != 1) {
        qCWarning(lcData) << "DB open error: unknown database selection" << selection;
        return {DatabaseState::NotAccessible, QString(), {}, {}};
    }
    const SqlDialect::Kind kind = selection == 1 ? SqlDialect::PostgreSQL : SqlDialect::SQLite;
    // Asked before addDatabase(), which would hand back an invalid connection for a missing driver
    // and hide the reason. The package name goes along for the dialog.
    if (!QSqlDatabase::isDriverAvailable(SqlDialect::driverName(kind))) {
        qCWarning(lcData) << "DB open error: no Qt driver" << SqlDialect::driverName(kind);
        return {DatabaseState::DriverMissing, QString(), {}, {}, SqlDialect::driverPackage(kind)};
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(SqlDialect::driverName(kind), masterName());
    // Qt applies connect options when a connection opens, so they are set ahead of
    // openConnection().
    db.setConnectOptions(SqlDialect::connectOptions(kind));
    if (kind == SqlDialect::PostgreSQL) {
        QString host;
        int port = DefaultPostgresPort;
        splitServerAddress(PreferenceStore::stringValue(ServerAddressKey), &host, &port);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(PreferenceStore::stringValue(DatabaseNameKey));
        db.setUserName(user);
        db.setPassword(PreferenceStore::stringValue(LoginPasswordKey));
    } else {
        db.setDatabaseName(XADBHelper::pathForActiveDatabaseFile(true));
    }
    qCDebug(lcData) << "OPENING " << db.hostName() << db.databaseName() << user;
    // The last recorded failure helps to choose the state further down; one left from an earlier
    // opening would be taken for the cause of this one.
    SqlRunner::clearLastFailure(db);

    // NotAccessible is the starting value and stands when the connection does not open or the
    // first read from it fails.
    OpenResult result{DatabaseState::NotAccessible, db.databaseName(), {}, {}};
    // A first start in a home that cannot be written has no file, and no
    // folder to make one in.
    if (kind == SqlDialect::SQLite && !QFileInfo::exists(db.databaseName())) {
        const QString folder = QFileInfo(db.databaseName()).absolutePath();
        // Tried, not judged by its permission bits, which an administrator passes.
        QTemporaryFile probe(folder + QStringLiteral("/.write-probe-XXXXXX"));
        // The probe is a real file with a unique name, which QTemporaryFile deletes at the end of
        // this block. A database file that already exists skips this test and is tried by
        // acceptsWrites() instead.
        if (!QFileInfo(folder).isDir() || !probe.open()) {
            qCWarning(lcData) << "DB open error: the folder cannot be written" << folder;
            result.state = DatabaseState::FolderNotWritable;
            result.folder = QDir::toNativeSeparators(folder);
            return result;
        }
    }
    // Two programs writing one file would undo each other's changes.
    if (kind == SqlDialect::SQLite
        && DatabaseFileLock::holdFor(db.databaseName(), &result.holder)
               == DatabaseFileLock::Result::HeldByAnotherProgram) {
        // Only this one result of the lock stops the opening. Nothing has been read from the file
        // yet, and the holder is already in the result for the dialog.
        qCWarning(lcData) << "DB open error: the file is open in another program";
        result.state = DatabaseState::OpenInAnotherProgram;
        return result;
    }
    // A server database has no file to guard, so a lock kept from an SQLite file used earlier is
    // given up.
    if (kind != SqlDialect::SQLite)
        DatabaseFileLock::release();
    // Taken before the connection opens, because SQLite creates a missing file and fileExisted
    // would then be wrong. For PostgreSQL, Missing stands for "no file", which keeps the two file
    // refusals below out of play.
    const SqliteFileCheck::Verdict file = kind == SqlDialect::SQLite ? SqliteFileCheck::of(db.databaseName())
                                                                     : SqliteFileCheck::Verdict::Missing;
    const bool adopted = adoptedDatabase == db.databaseName();
    result.fileExisted = file != SqliteFileCheck::Verdict::Missing;
    // These two verdicts are settled without opening the file. An empty file that the user has
    // agreed to use goes on to the last branch, like a missing one.
    if (file == SqliteFileCheck::Verdict::Truncated)
        result.state = DatabaseState::Damaged;
    else if (file == SqliteFileCheck::Verdict::Empty && !adopted)
        result.state = DatabaseState::EmptyFile;
    else if (openConnection(db) && isUsableDatabase(db))
        result.state = prepareSchema(db, &result, adopted);
    // A refusal that another program's lock, a broken file or a full disk
    // caused says so, whatever step met it. A file of another kind is no
    // damaged database.
    if (result.state == DatabaseState::NotAccessible || result.state == DatabaseState::ReadOnly
        || result.state == DatabaseState::Incomplete) {
        // Only the vague states are looked at again; precise ones such as VersionNotKnown stay.
        // For example, a file locked by another program makes the trial write fail,
        // prepareSchema() reports ReadOnly, and the recorded failure turns that into InUse.
        switch (SqlDialect::troubleOf(kind, SqlRunner::lastFailure(db))) {
        case SqlDialect::Trouble::InUse:
            result.state = DatabaseState::InUse;
            break;
        case SqlDialect::Trouble::Damaged:
            // The same kind of failure covers a broken database and a file that never was one; the
            // verdict taken before the opening tells them apart.
            result.state = file == SqliteFileCheck::Verdict::NotSQLite ? DatabaseState::NotADatabase
                                                                       : DatabaseState::Damaged;
            break;
        case SqlDialect::Trouble::DiskFull:
            result.state = DatabaseState::DiskFull;
            break;
        default:
            break;
        }
    }
    if (kind == SqlDialect::PostgreSQL
        && (result.state == DatabaseState::NotAccessible || result.state == DatabaseState::ReadOnly
            || result.state == DatabaseState::Incomplete))
        explainServerRefusal(db, &result);
    if (result.state != DatabaseState::Usable) {
        qCWarning(lcData) << "DB open error:" << int(result.state) << result.missingParts << db.lastError().text()
                          << SqlRunner::lastFailure(db).text();
        // Closed only now, because explainServerRefusal() asks whether the connection is open and
        // the warning above reads its last error.
        db.close();
        return result;
    }
    qCDebug(lcData) << "DB connection opened to: " << db.hostName() << "/" << db.databaseName();
    qCDebug(lcData) << (db.driver()->hasFeature(QSqlDriver::LastInsertId) ? "LastInsertID supported."
                                                                          : "LastInsertID not supported.");
    return result;
}

// A server's refusal names what failed, with the driver's words for it: of
// the connection when it did not open, else of the opening's statements.
void DBHandler::explainServerRefusal(QSqlDatabase db, OpenResult *result)
{
    result->serverAddress = QStringLiteral("%1:%2").arg(db.hostName()).arg(db.port());
    result->userName = db.userName();
    const QSqlError failure = db.isOpen() ? SqlRunner::lastFailure(db) : db.lastError();
    // The words of the refusal, without the statement the server quotes after them.
    QString reason = failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
    // Cut before simplified() runs, which turns line breaks into spaces, so the marker would no
    // longer be found. From "permission denied\nLINE 1: select" only "permission denied" is left.
    const int quoted = reason.indexOf(QLatin1String("\nLINE "));
    if (quoted >= 0)
        reason.truncate(quoted);
    result->reason = reason.simplified();
    switch (SqlDialect::serverRefusalOf(failure)) {
    case SqlDialect::Refusal::Unreachable:
        // An open connection proves that the server did answer at this address, so the state found
        // earlier is kept in that case.
        result->state = db.isOpen() ? result->state : DatabaseState::ServerUnreachable;
        break;
    case SqlDialect::Refusal::NoSuchDatabase:
        result->state = DatabaseState::NoSuchDatabase;
        break;
    case SqlDialect::Refusal::LoginRefused:
        result->state = DatabaseState::LoginRefused;
        break;
    case SqlDialect::Refusal::NoRights:
        result->state = DatabaseState::NoRights;
        break;
    // The state stays as it was, but the reason set above still reaches the dialog.
    case SqlDialect::Refusal::None:
        break;
    }
}

bool DBHandler::isUsableDatabase(QSqlDatabase db)
{
    // SQLite opens any file lazily; only a real read tells a database from other data.
    if (SqlDialect::of(db) == SqlDialect::PostgreSQL)
        return SqlRunner::exec(db, SqlStatement(QStringLiteral("select 1")));
    // An empty or newly made file passes as well, with a count of zero; what to do with it is
    // decided in prepareSchema().
    return SqlRunner::exec(db, SqlStatement(QStringLiteral("select count(*) from sqlite_master")));
}

DBHandler::DatabaseState DBHandler::prepareSchema(QSqlDatabase db, OpenResult *result, bool adoptTables)
{
    // A file that lost its task table but kept its version key is still ours:
    // the upgrade's schema check names what is missing.
    const bool existing = checkTableExists(db, QStringLiteral("aiitems"))
                          || checkTableExists(db, QStringLiteral("aiconfig"));
    // Settled before the first write, so that such a file keeps every byte.
    if (existing) {
        // With CurrentSchemaVersion at 5, a stored 6 is refused, while 5, anything lower, and a
        // missing version, which reads as 0, go on to the upgrade.
        const int version = storedSchemaVersion(db);
        // Has to be asked apart from the comparison below: UnknownVersion is -1, which is not
        // above 5 and would pass for an old database. The stored text itself is fetched for the
        // message.
        if (version == UnknownVersion) {
            result->storedVersion = getConfigValue(db, StorageNames::VersionKey);
            return DatabaseState::VersionNotKnown;
        }
        if (version > CurrentSchemaVersion)
            return DatabaseState::MadeByNewerVersion;
    } else if (!adoptTables) {
        // Comes before the check for an empty file, so that only a file without tables can be
        // reported as EmptyFile. A path where no file was found passes both and gets its tables
        // without a question.
        if (SqlRunner::value(db, SqlDialect::allTablesCountQuery(SqlDialect::of(db))).toInt() > 0)
            return DatabaseState::OtherProgram;
        // A file that was there is someone's: it becomes a database only when the user agrees.
        if (result->fileExisted && SqlDialect::of(db) == SqlDialect::SQLite)
            return DatabaseState::EmptyFile;
    }
    // Reached only after the refusals above, since even a write that is rolled back is a write. It
    // guards the upgrade and the creation of tables alike.
    if (!acceptsWrites(db))
        return DatabaseState::ReadOnly;
    if (existing) {
        qCDebug(lcData) << "ActionItem tables found at DB connection";
        return upgradeSchema(db, &result->missingParts);
    }
    qCDebug(lcData) << "DB connection does not contain ActionItem tables. Creating tables.\n\n";
    ScopedTransaction transaction(db);
    // Evaluation stops at the first failure, so commit() is reached only when the tables and the
    // reserved rows are all in place, and a half-made schema is not kept.
    const bool created = createSQLiteTablesOnConnection(db) && preloadTablesOnConnection(db) && transaction.commit();
    return created ? DatabaseState::Usable : DatabaseState::NotAccessible;
}

// SQLite opens a read-only file, or a file in a read-only folder, without a
// word and refuses only the first write. A write rolled back at once finds
// out and leaves the file as it was.
bool DBHandler::acceptsWrites(QSqlDatabase db)
{
    ScopedTransaction probe(db);
    // Without a running transaction the trial write would take effect at once and stay, so a
    // refused begin already counts as no.
    if (!probe.isActive())
        return false;
    // A database without aiconfig has no table of ours to write to, so one is created instead;
    // SQLite and PostgreSQL both undo a table creation on rollback.
    const bool written =
        checkTableExists(db, QStringLiteral("aiconfig"))
            ? SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                               {QStringLiteral("write.probe"), QString()}))
            : SqlRunner::exec(db, SqlStatement(QStringLiteral("create table aiwriteprobe (id integer)")));
    // Undone whether or not the write succeeded; the answer was taken before, so the rollback does
    // not change it.
    probe.rollback();
    return written;
}
