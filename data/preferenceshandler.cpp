/*
 * Passes calls from the scenes on to the preference store, the database file helper and the level
 * passwords, and turns other calls into signals. Reads mask secrets, and both setters go through
 * store, which tells the user in a dialog when a write fails. The setters emit nothing themselves:
 * after writing a group of settings, the caller has to call the matching default slot, or no
 * listener learns of the change.
 */
#include "preferenceshandler.h"

#include "dialogpresenter.h"
#include "levelpasswords.h"
#include "logging.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "proxyport.h"
#include "xadbhelper.h"


namespace {
// Every stored key that begins with this text reads as a level password, so an ordinary text
// setting must not begin with it.
const QString LevelPasswordPrefix = QStringLiteral("PWLevel");
// Tells a scene that a level has a password without showing the digest.
const QString LevelPasswordSetMarker = QStringLiteral("********");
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

// A secret yields the empty text and not defaultValue, whether it is set or not; hasProxyPassword
// answers that question for the proxy password.
QString PreferencesHandler::getStringFromSettings(const QString &key, const QString &defaultValue)
{
    qCDebug(lcData) << Q_FUNC_INFO << key;
    if (PreferenceStore::isSecretKey(key))
        return QString();
    // Only a stored password gives the marker. PWLevel2, for example, reads as the eight asterisks
    // once it is set and as defaultValue before, so a scene can tell the two cases apart.
    if (key.startsWith(LevelPasswordPrefix) && PreferenceStore::contains(key))
        return LevelPasswordSetMarker;
    return PreferenceStore::stringValue(key, defaultValue);
}

void PreferencesHandler::setIntForSettings(const QString &key, int value)
{
    // A number under a secret key must not reach the log, so only the key is written.
    if (PreferenceStore::isSecretKey(key))
        qCDebug(lcData) << Q_FUNC_INFO << key;
    else
        qCDebug(lcData) << Q_FUNC_INFO << key << value;
    store(key, value);
}

void PreferencesHandler::setStringForSettings(const QString &key, const QString &value)
{
    // Text values stay out of the log for every key, secret or not.
    qCDebug(lcData) << Q_FUNC_INFO << key;
    store(key, value);
}

void PreferencesHandler::store(const QString &key, const QVariant &value)
{
    if (PreferenceStore::setValue(key, value))
        return;
    // The running program keeps the value; the next start would not have it.
    qCWarning(lcData) << "setting not stored:" << key;
    // A false result has two causes. A secret that no secret service took is held in memory and
    // gets its own text here. A secret that was taken while the settings file failed to flush is
    // no longer held, so it falls through to the general message, as ordinary keys do.
    if (PreferenceStore::isSecretKey(key) && PreferenceStore::isHeldForThisRun(key)) {
        DialogPresenter::current()->showMessage(tr("Setting Not Saved"), PreferenceStore::heldForThisRunText(key),
                                                tr("Close"));
        return;
    }
    DialogPresenter::current()->showMessage(
        tr("Setting Not Saved"),
        tr("Quorvane could not write the setting to its settings file. The choice holds until Quorvane ends and is "
           "lost then. Please check that the settings folder can be written."),
        tr("Close"));
}

bool PreferencesHandler::hasProxyPassword()
{
    // A stored empty text counts as no password.
    return !PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPassword")).isEmpty();
}

bool PreferencesHandler::isUsableProxyPort(const QString &text)
{
    return ProxyPort::isStorable(text);
}

QString PreferencesHandler::pathForActiveDatabaseFile()
{
    return XADBHelper::pathForActiveDatabaseFile(false);
}

void PreferencesHandler::revealDatabaseFile()
{
    XADBHelper::revealDatabaseFolder(nullptr);
}

void PreferencesHandler::selectDatabaseFile()
{
    // An empty path means that no file came of the call, and then nothing is announced.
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
    QString problem;
    // The helper's problem text becomes the body of the dialog; a successful backup shows nothing
    // from here.
    if (!XADBHelper::backupDatabase(&problem))
        DialogPresenter::current()->showMessage(tr("Backup Failed"), problem, tr("Close"));
}

void PreferencesHandler::revealBackupPath()
{
    // The default folder stands in only while prefBackupPath is not stored; a stored empty text is
    // passed on as it is.
    XADBHelper::revealBackupFolder(
        nullptr,
        PreferenceStore::stringValue(QStringLiteral("prefBackupPath"), XADBHelper::defaultBackupFolderPath(false)));
}

bool PreferencesHandler::authenticatePasswordForLevel(const QString &password, int level)
{
    // The level alone is logged, never the password; the same holds for setPasswordForLevel.
    qCDebug(lcData) << Q_FUNC_INFO << level;
    return LevelPasswords::matches(level, password);
}

bool PreferencesHandler::setPasswordForLevel(const QString &password, int level)
{
    qCDebug(lcData) << Q_FUNC_INFO << level;
    return LevelPasswords::setPassword(level, password);
}

// The print options travel in the signal alone and are not stored as preferences here.
void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    qCDebug(lcData) << Q_FUNC_INFO << printLayout << fontSize << noteSize << noteBlack;
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}

// This slot and the similar ones below send no values along, so a receiver has to read the
// settings again. The caller must therefore have written them before it calls.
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

// Also called from selectDatabaseFile and createDatabaseFile once they have a path, so those two
// need no further call from the scene.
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

// The widget is neither owned nor checked here; the receiver gets the pointer as the caller gave
// it, null included.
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

// The helper object lives only for this statement, which is enough because the work is done before
// the call returns.
bool PreferencesHandler::createDatabaseWithPath(const QString &path)
{
    return PreferencesDBHandlerLocal().createDatabaseWithPath(path);
}
