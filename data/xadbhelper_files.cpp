#include "xadbhelper.h"

#include "filechooser.h"
#include "logging.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "storagenames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
using StorageNames::DatabaseNameKey;
const QString BackupPathKey = QStringLiteral("prefBackupPath");

// The stored path when the key exists, else the default. A path with nothing
// on disk gives the default as well; the preference keeps its value, so the
// stored path is used again once it reappears.
QString storedOrDefaultPath(const QString &key, QString (*defaultPath)(bool), bool createIfNotExists)
{
    const bool stored = PreferenceStore::contains(key);
    const QString storedPath = PreferenceStore::stringValue(key);
    QString path = stored ? storedPath : defaultPath(createIfNotExists);
    qCDebug(lcData) << "PREFERENCES PATH for database file: " << storedPath;
    qCDebug(lcData) << "EFFECTIVE PATH for database file: " << path;

    const QFileInfo found(path);
    if (!path.isEmpty() && found.exists()) {
        qCDebug(lcData) << "DB FILE FOUND: " << path << found.permissions();
        return path;
    }
    qCDebug(lcData) << "DB FILE NOT FOUND: " << path;
    path = defaultPath(createIfNotExists);
    qCDebug(lcData) << "FALLBACK TO DEFAULT" << path;
    return path;
}

QString createdFolder(const QString &folder, bool createIfNotExists)
{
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
    return PreferenceStore::stringValue(DatabaseNameKey, XADBHelper::defaultDatabaseFilePath(false));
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

bool XADBHelper::backupDatabase()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    const QDateTime now = QDateTime::currentDateTime();

    // A server database has no file to copy.
    if (PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection")) == 1) {
        qCDebug(lcData) << "NO BACKUP: the database is on a server.";
        return false;
    }

    const QString folder = pathForBackupFolder(true);
    const QString source = pathForActiveDatabaseFile(false);
    const QString target = folder + QLatin1Char('/') + baseName() + QStringLiteral(" Backup ")
                           + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".qvd");
    qCDebug(lcData) << "BACKUP " + source + " TO " + target;

    // QFile::copy never overwrites, so a second backup in the same second fails.
    if (!QFile::copy(source, target))
        return false;
    qCDebug(lcData) << "BACKUP COMPLETED.";
    PreferenceStore::setValue(QStringLiteral("lastBackup"), now.toLocalTime().toString(Qt::TextDate));
    return true;
}

QString XADBHelper::createDatabaseFile(QWidget *parent)
{
    const QString path = FileChooser::current()->saveFileName(parent, tr("Create Quorvane Database"),
                                                              databaseDialogStartPath(), databaseFileFilter());
    qCDebug(lcData) << "file:" << path;
    if (path.isEmpty())
        return QString();

    // A failure here is reported by the next open of the database.
    PreferencesDBHandlerLocal().createDatabaseWithPath(path);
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

    storeDatabaseFileChoice(path);
    return path;
}

void XADBHelper::storeDatabaseFileChoice(const QString &path)
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    PreferenceStore::setValue(DatabaseNameKey, path);
    PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), QString());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), QString());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), QString());
}
