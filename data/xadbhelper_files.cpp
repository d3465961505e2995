/*
 * Finds, checks, creates and copies the local database file and its folders. The preferences are
 * the state these methods share: a file picked in a dialog is stored there only after
 * databaseFileProblem() has nothing against it, and the path methods read it back, with a default
 * when nothing is on disk. Backups and checks open the file through a short-lived connection of
 * their own, apart from the program's. Failures come back as a reason text or are shown to the
 * user.
 */
#include "xadbhelper.h"

#include "dbhandler.h"
#include "dialogpresenter.h"
#include "filechooser.h"
#include "logging.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "storagenames.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QWidget>

namespace {
using StorageNames::DatabaseNameKey;
const QString BackupPathKey = QStringLiteral("prefBackupPath");

// The stored path when the key exists, else the default. A path with nothing
// on disk gives the default as well; the preference keeps its value, so the
// stored path is used again once it reappears.
QString storedOrDefaultPath(const QString &key, QString (*defaultPath)(bool), bool createIfNotExists)
{
    // A key that exists with an empty value counts as stored, but the test for an empty path below
    // still sends it to the default.
    const bool stored = PreferenceStore::contains(key);
    const QString storedPath = PreferenceStore::stringValue(key);
    QString path = stored ? storedPath : defaultPath(createIfNotExists);
    qCDebug(lcData) << "PREFERENCES PATH for database file: " << storedPath;
    qCDebug(lcData) << "EFFECTIVE PATH for database file: " << path;

    const QFileInfo found(path);
    // Tests for existence alone, as the path may be a file or a folder: both the database and the
    // backup folder are looked up here.
    if (!path.isEmpty() && found.exists()) {
        qCDebug(lcData) << "DB FILE FOUND: " << path << found.permissions();
        return path;
    }
    qCDebug(lcData) << "DB FILE NOT FOUND: " << path;
    // The default is returned without a look at the disk, so callers have to be ready for a path
    // that does not exist. Asking for creation makes folders only, not the database file.
    path = defaultPath(createIfNotExists);
    qCDebug(lcData) << "FALLBACK TO DEFAULT" << path;
    return path;
}

QString createdFolder(const QString &folder, bool createIfNotExists)
{
    // mkpath() makes missing parent folders too. Its result is not passed on, so a returned path
    // is no proof that the folder exists.
    if (createIfNotExists && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString databaseFileFilter()
{
    return XADBHelper::tr("Quorvane Database Files (*.qvd)");
}

QString databaseDialogStartPath()
{
    // The false matters: merely opening a file dialog creates no folder.
    return PreferenceStore::stringValue(DatabaseNameKey, XADBHelper::defaultDatabaseFilePath(false));
}

void tellUser(QWidget *parent, const QString &heading, const QString &text)
{
    // The parent may be a widget deep inside a page, so the message is placed over its top-level
    // window.
    if (parent)
        DialogPresenter::current()->showMessageOver(parent->window(), heading, text, XADBHelper::tr("Close"));
    else
        DialogPresenter::current()->showMessage(heading, text, XADBHelper::tr("Close"));
}

// A connection of its own for a look at, or a copy of, a database file.
class FileConnection
{
public:
    // All instances use the same connection name, so only one may exist at a time; a second would
    // replace the first one's connection in Qt's list.
    FileConnection(const QString &path, const QString &options)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        m_open = db.open();
    }
    ~FileConnection()
    {
        // Closed through a temporary that is gone before the next line, as removeDatabase() wants
        // no handle or query left in use. Users of this class therefore declare their handles and
        // queries after it, so that those are destroyed first.
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    bool isOpen() const { return m_open; }
    QSqlDatabase database() const { return QSqlDatabase::database(Name, false); }

private:
    static const QString Name;
    bool m_open = false;
};
const QString FileConnection::Name = QStringLiteral("DATABASE FILE");

// Beside the name taken: " (2)", " (3)" ... before ".qvd".
QString freeBackupName(const QString &folder, const QString &stem)
{
    QString target = folder + QLatin1Char('/') + stem + QStringLiteral(".qvd");
    // With the plain name and " (2)" both taken, the loop tries " (2)", then " (3)", and returns
    // the latter. The number is put into the suffix alone, so a "%1" in the folder's name stays as
    // it is.
    for (int copy = 2; QFileInfo::exists(target); ++copy)
        target = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1).qvd").arg(copy);
    return target;
}
} // namespace

QString XADBHelper::baseName()
{
    return QStringLiteral("QuorvaneMe");
}

QString XADBHelper::defaultDataFolderPath()
{
    return QDir::homePath() + QStringLiteral("/Documents/") + baseName();
}

QString XADBHelper::defaultDatabaseFilePath(bool createIfNotExists)
{
    const QString folder = createdFolder(defaultDataFolderPath(), createIfNotExists);
    // The folder keeps the case of baseName() while the file name is lower case. Changing either
    // would leave an existing default database unfound where the file system tells case apart.
    return folder + QLatin1Char('/') + baseName().toLower() + QStringLiteral(".qvd");
}

QString XADBHelper::defaultBackupFolderPath(bool createIfNotExists)
{
    return createdFolder(defaultDataFolderPath() + QStringLiteral("/Backup"), createIfNotExists);
}

QString XADBHelper::pathForActiveDatabaseFile(bool createIfNotExists)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    return storedOrDefaultPath(DatabaseNameKey, &XADBHelper::defaultDatabaseFilePath, createIfNotExists);
}

QString XADBHelper::pathForBackupFolder(bool createIfNotExists)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    return storedOrDefaultPath(BackupPathKey, &XADBHelper::defaultBackupFolderPath, createIfNotExists);
}

bool XADBHelper::checkBackupPath(const QString &folder)
{
    qCDebug(lcData) << Q_FUNC_INFO << folder;
    return true;
}

bool XADBHelper::backupDatabase(QString *problem)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    // Taken once, so the file name and the stored time of the last backup agree.
    const QDateTime now = QDateTime::currentDateTime();
    // Logs the reason, hands it over if the caller asked for one, and returns false, so that each
    // refusal below is a single return.
    auto refuse = [problem](const QString &reason) {
        qCDebug(lcData) << "NO BACKUP:" << reason;
        if (problem)
            *problem = reason;
        return false;
    };

    // A server database has no file to copy.
    if (PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection")) != 0)
        return refuse(tr("The database is kept on a server, which makes its own backups. Backups here are made of "
                         "a local database file only."));

    // A chosen folder that is gone is made again, as the storage page promises.
    const QString folder = PreferenceStore::contains(BackupPathKey) ? PreferenceStore::stringValue(BackupPathKey)
                                                                    : defaultBackupFolderPath(true);
    const QString source = pathForActiveDatabaseFile(false);
    // The path may be a default with nothing behind it, and a folder of that name is no database
    // either.
    if (!QFileInfo(source).isFile())
        return refuse(tr("The database file \"%1\" does not exist.").arg(QDir::toNativeSeparators(source)));
    // SQLite creates the target file but not its folder, so this has to come before the copy. A
    // failure here shows up as a failed copy.
    QDir().mkpath(folder);
    // The time is written with dashes because Windows allows no colon in a file name. The name has
    // to be free, as VACUUM INTO refuses a file that already holds data.
    const QString target =
        freeBackupName(folder, baseName() + QStringLiteral(" Backup ") + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    qCDebug(lcData) << "BACKUP " + source + " TO " + target;

    // Copied by the database itself, so that a write under way is not half in the copy.
    bool copied = false;
    {
        // Opened for reading only, so the source is not changed, nor created should it vanish
        // after the check above.
        FileConnection file(source, QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (file.isOpen()) {
            QSqlQuery query(file.database());
            query.prepare(QStringLiteral("VACUUM INTO ?"));
            // Bound as a value, so a quote in the folder's name cannot break the statement.
            query.addBindValue(target);
            copied = query.exec();
        }
    }
    if (!copied) {
        // Clears away a partly written copy. The connection is closed by now, which Windows needs
        // for the removal, and the name was free when chosen, so no earlier backup is meant by it.
        QFile::remove(target);
        return refuse(tr("The backup file \"%1\" could not be written. Please check that the backup folder exists "
                         "and can be written to.").arg(QDir::toNativeSeparators(target)));
    }
    qCDebug(lcData) << "BACKUP COMPLETED.";
    PreferenceStore::setValue(QStringLiteral("lastBackup"), now.toLocalTime().toString(Qt::TextDate));
    return true;
}

// Runs from the cheap tests to those that need the file open, and returns the first reason found.
// The order counts: the version is read only once the tables have shown whose file it is.
QString XADBHelper::databaseFileProblem(const QString &path)
{
    const QFileInfo found(path);
    if (!found.isFile())
        return tr("The file does not exist.");
    // An empty file is asked about when it is opened: it becomes a database once the user agrees.
    if (found.size() == 0)
        return QString();
    FileConnection file(path, QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!file.isOpen())
        return tr("The file cannot be opened.");
    QSqlDatabase db = file.database();
    QSqlQuery tables(db);
    // SQLite opens a file without reading it, so a file of another kind passes isOpen() and fails
    // only at this first query.
    if (!tables.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return tr("The file is no Quorvane database.");
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    // One of the two tables is enough; the file is turned down only when both are missing.
    if (!names.contains(QStringLiteral("aiitems")) && !names.contains(QStringLiteral("aiconfig")))
        return tr("The file is no Quorvane database.");
    const int version = DBHandler().storedSchemaVersion(db);
    // Older schemas pass. If the current version were 12, a file with 11 or 12 would be accepted
    // and one with 13 refused.
    if (version == DBHandler::UnknownVersion || version > DBHandler::CurrentSchemaVersion)
        return tr("The database was made by a newer version of Quorvane, which this version cannot read safely.");
    return QString();
}

QString XADBHelper::createDatabaseFile(QWidget *parent)
{
    const QString path = FileChooser::current()->saveFileName(parent, tr("Create Quorvane Database"),
                                                              databaseDialogStartPath(), databaseFileFilter());
    qCDebug(lcData) << "file:" << path;
    if (path.isEmpty())
        return QString();

    QString problem;
    // A file just created goes through the same check as a selected one, and the preferences stay
    // untouched until both steps have succeeded.
    if (!PreferencesDBHandlerLocal().createDatabaseWithPath(path))
        problem = tr("The file cannot be created or opened, or it holds other data.");
    else
        problem = databaseFileProblem(path);
    if (!problem.isEmpty()) {
        // Both values go into one arg() call, which fills the places in a single pass; a path that
        // contains "%2" is therefore not mistaken for the place of the reason.
        tellUser(parent, tr("Database Not Created"),
                 tr("\"%1\" could not be made a Quorvane database: %2\nThe database in use is unchanged.")
                     .arg(QDir::toNativeSeparators(path), problem));
        return QString();
    }
    storeDatabaseFileChoice(path);
    return path;
}

QString XADBHelper::selectDatabaseFile(QWidget *parent)
{
    qCDebug(lcData) << "SELECT DB: " << defaultDataFolderPath();
    const QString path = FileChooser::current()->openFileName(parent, tr("Open Quorvane Database"),
                                                              databaseDialogStartPath(), databaseFileFilter());
    qCDebug(lcData) << "file:" << path;
    if (path.isEmpty())
        return QString();

    // Checked before anything is stored, so a refused file leaves the earlier choice in force.
    const QString problem = databaseFileProblem(path);
    if (!problem.isEmpty()) {
        tellUser(parent, tr("Database Not Selected"),
                 tr("\"%1\" cannot be used: %2\nThe database in use is unchanged.")
                     .arg(QDir::toNativeSeparators(path), problem));
        return QString();
    }
    storeDatabaseFileChoice(path);
    return path;
}

void XADBHelper::revealDatabaseFolder(QWidget *parent)
{
    // When the stored file is missing, the path falls back to the default, and so the folder shown
    // is the default one. Nothing is created by looking.
    const QString folder = QFileInfo(pathForActiveDatabaseFile(false)).absolutePath();
    qCDebug(lcData) << "PATH: " << folder;
    if (QFileInfo(folder).isDir()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    tellUser(parent, tr("Database Folder does not exist"),
             tr("The currently selected Database folder does not exist. It seems the database file or location has "
                "been modified outside Quorvane. Please create a new database or select an existing database."));
}

void XADBHelper::revealBackupFolder(QWidget *parent, const QString &folder)
{
    qCDebug(lcData) << "PATH: " << folder;
    // The folder is the caller's, not the stored preference. An empty one is no directory and
    // leads to the message.
    if (QFileInfo(folder).isDir()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    tellUser(parent, tr("Backup Folder does not exist"),
             tr("The currently selected Backup folder does not exist. It will be automatically created when you "
                "create a backup."));
}

void XADBHelper::storeDatabaseFileChoice(const QString &path)
{
    // 0 stands for a local file; backupDatabase() takes any other value for a server. The server's
    // address, user and password are emptied along with it, so no login stays behind in the
    // preferences. Callers pass only paths that databaseFileProblem() has accepted.
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    PreferenceStore::setValue(DatabaseNameKey, path);
    PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), QString());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), QString());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), QString());
}
