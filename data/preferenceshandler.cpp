#include "preferenceshandler.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "xadbhelper.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString LevelPasswordPrefix = QStringLiteral("PWLevel");
// Levels in the order their passwords are tried: the universal one first.
constexpr int LevelsByPrecedence[] = {99, 5, 4, 3, 2, 1, 0};
// Tells a scene that a level has a password without showing the digest.
const QString LevelPasswordSetMarker = QStringLiteral("********");

QString levelPasswordKey(int level)
{
    return LevelPasswordPrefix + QString::number(level);
}

// Stored settings rely on this form: SHA-1 of the UTF-8 bytes.
QByteArray levelPasswordDigest(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
}

// Looks at every byte, so the time taken does not tell how much matched.
bool equalInConstantTime(const QByteArray &left, const QByteArray &right)
{
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left.at(i) ^ right.at(i));
    return difference == 0;
}
} // namespace

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

int PreferencesHandler::getIntFromSettings(const QString &key, int defaultValue)
{
    qCDebug(lcData) << Q_FUNC_INFO << key << defaultValue;
    // A number under a secret key is the secret itself.
    const int value = PreferenceStore::isSecretKey(key) ? defaultValue : PreferenceStore::intValue(key, defaultValue);
    qCDebug(lcData) << "ACTIVE VALUE " << value;
    return value;
}

QString PreferencesHandler::getStringFromSettings(const QString &key, const QString &defaultValue)
{
    qCDebug(lcData) << Q_FUNC_INFO << key;
    if (PreferenceStore::isSecretKey(key))
        return QString();
    if (key.startsWith(LevelPasswordPrefix) && PreferenceStore::contains(key))
        return LevelPasswordSetMarker;
    return PreferenceStore::stringValue(key, defaultValue);
}

void PreferencesHandler::setIntForSettings(const QString &key, int value)
{
    if (PreferenceStore::isSecretKey(key))
        qCDebug(lcData) << Q_FUNC_INFO << key;
    else
        qCDebug(lcData) << Q_FUNC_INFO << key << value;
    PreferenceStore::setValue(key, value);
}

void PreferencesHandler::setStringForSettings(const QString &key, const QString &value)
{
    qCDebug(lcData) << Q_FUNC_INFO << key;
    PreferenceStore::setValue(key, value);
}

QString PreferencesHandler::pathForActiveDatabaseFile()
{
    return XADBHelper::pathForActiveDatabaseFile(false);
}

void PreferencesHandler::revealDatabaseFile()
{
    revealFolder(QFileInfo(XADBHelper::pathForActiveDatabaseFile(false)).absolutePath(),
                 tr("Database Folder does not exist"),
                 tr("The currently selected Database folder does not exist. It seems the database file or "
                    "location has been modified outside Quorvane. Please create a new database or select an "
                    "existing database."));
}

void PreferencesHandler::selectDatabaseFile()
{
    if (!XADBHelper::selectDatabaseFile(nullptr).isEmpty())
        defaultDatabaseChanged();
}

void PreferencesHandler::createDatabaseFile()
{
    if (!XADBHelper::createDatabaseFile(nullptr).isEmpty())
        defaultDatabaseChanged();
}

void PreferencesHandler::backupDatabase()
{
    if (XADBHelper::backupDatabase())
        return;
    DialogPresenter::current()->showMessage(
        tr("Backup Failed"),
        tr("The backup of the database could not be written. Backups are made of a database file only, "
           "into a backup folder that can be written to."),
        tr("Close"));
}

void PreferencesHandler::revealBackupPath()
{
    const QString folder =
        PreferenceStore::stringValue(QStringLiteral("prefBackupPath"), XADBHelper::defaultBackupFolderPath(false));
    revealFolder(folder,
                 tr("Backup Folder does not exist"),
                 tr("The currently selected Backup folder does not exist. It will be automatically created when "
                    "you create a backup."));
}

bool PreferencesHandler::authenticatePasswordForLevel(const QString &password, int level)
{
    qCDebug(lcData) << Q_FUNC_INFO << level;
    return levelDigestMatches(levelPasswordDigest(password), level);
}

bool PreferencesHandler::levelDigestMatches(const QByteArray &digest, int level)
{
    const QString key = levelPasswordKey(level);
    if (!PreferenceStore::contains(key))
        return false;
    return equalInConstantTime(digest, PreferenceStore::value(key).toByteArray());
}

int PreferencesHandler::levelForPassword(const QString &password)
{
    if (password.isEmpty())
        return NoPasswordLevel;
    const QByteArray digest = levelPasswordDigest(password);
    for (int level : LevelsByPrecedence) {
        if (levelDigestMatches(digest, level))
            return level;
    }
    return NoPasswordLevel;
}

void PreferencesHandler::setPasswordForLevel(const QString &password, int level)
{
    qCDebug(lcData) << Q_FUNC_INFO << level;
    const QString key = levelPasswordKey(level);
    if (password.isEmpty())
        PreferenceStore::remove(key);
    else
        PreferenceStore::setValue(key, levelPasswordDigest(password));
}

void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcData) << Q_FUNC_INFO << printLayout << fontSize << noteSize << noteBlack;
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

void PreferencesHandler::defaultIconSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit iconSettingsChanged();
}

void PreferencesHandler::defaultQuickAddSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit quickAddSettingsChanged();
}

void PreferencesHandler::defaultReviewSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit reviewSettingsChanged();
}

void PreferencesHandler::defaultCalSidebarSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit calSidebarSettingsChanged();
}

void PreferencesHandler::defaultNotificationSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit notificationSettingsChanged();
}

void PreferencesHandler::defaultDropFrameSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit dropFrameSettingsChanged();
}

void PreferencesHandler::defaultNetworkSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit networkSettingsChanged();
}

void PreferencesHandler::defaultWiFiSettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit wifiSettingsChanged();
}

void PreferencesHandler::defaultDisplaySettingsChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit displaySettingsChanged();
}

void PreferencesHandler::defaultDatabaseChanged()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit databasePreferencesChanged();
}

void PreferencesHandler::defaultResetAllTablesRequested()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit resetAllTablesRequested();
}

void PreferencesHandler::defaultResetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit resetSyncWithPartnerRequested(syncPartnerUID, confirmDialogAttachedTo);
}

void PreferencesHandler::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void PreferencesHandler::defaultFullPushSyncWithCloudRequested()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit fullPushSyncWithCloudRequested();
}

void PreferencesHandler::defaultSyncWithCloudRequested()
{
    qCDebug(lcData) << Q_FUNC_INFO;
    emit syncNowWithCloudRequested();
}

bool PreferencesHandler::createDatabaseWithPath(const QString &path)
{
    return PreferencesDBHandlerLocal().createDatabaseWithPath(path);
}

void PreferencesHandler::revealFolder(const QString &folder, const QString &missingHeading, const QString &missingText)
{
    qCDebug(lcData) << "PATH: " << folder;
    if (QFileInfo(folder).isDir()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    DialogPresenter::current()->showMessage(missingHeading, missingText, tr("Close"));
}
