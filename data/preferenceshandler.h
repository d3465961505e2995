#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

// The scenes' way to the user's preferences: reads and writes keys, announces
// that a group of options changed, and offers the database file operations
// and the protection-level passwords. Holds no data of its own.
class PreferencesHandler : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    Q_INVOKABLE int getIntFromSettings(const QString &key, int defaultValue = 0);
    // Secrets read as the empty text; a set level password reads as a fixed marker.
    Q_INVOKABLE QString getStringFromSettings(const QString &key, const QString &defaultValue);
    Q_INVOKABLE void setIntForSettings(const QString &key, int value);
    Q_INVOKABLE void setStringForSettings(const QString &key, const QString &value);
    // Whether a proxy password is stored; the password itself never reaches a scene.
    Q_INVOKABLE bool hasProxyPassword();
    // A port the proxy port field may store: 1 to 65535, or empty.
    Q_INVOKABLE bool isUsableProxyPort(const QString &text);
    Q_INVOKABLE QString pathForActiveDatabaseFile();
    Q_INVOKABLE void revealDatabaseFile();
    Q_INVOKABLE void selectDatabaseFile();
    Q_INVOKABLE void createDatabaseFile();
    Q_INVOKABLE void backupDatabase();
    Q_INVOKABLE void revealBackupPath();
    Q_INVOKABLE bool authenticatePasswordForLevel(const QString &password, int level);
    // False when the settings file could not be written.
    Q_INVOKABLE bool setPasswordForLevel(const QString &password, int level);
    Q_INVOKABLE void printNow(int printLayout, int fontSize, int noteSize, bool noteBlack);

signals:
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void iconSettingsChanged();
    void notificationSettingsChanged();
    void quickAddSettingsChanged();
    void dropFrameSettingsChanged();
    void databasePreferencesChanged();
    void networkSettingsChanged();
    void wifiSettingsChanged();
    void displaySettingsChanged();
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void fullPushSyncWithCloudRequested();
    void syncNowWithCloudRequested();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

public slots:
    void defaultIconSettingsChanged();
    void defaultQuickAddSettingsChanged();
    void defaultReviewSettingsChanged();
    void defaultCalSidebarSettingsChanged();
    void defaultNotificationSettingsChanged();
    void defaultDropFrameSettingsChanged();
    void defaultNetworkSettingsChanged();
    void defaultWiFiSettingsChanged();
    void defaultDisplaySettingsChanged();
    void defaultDatabaseChanged();
    void defaultResetAllTablesRequested();
    void defaultResetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultFullPushSyncWithCloudRequested();
    void defaultSyncWithCloudRequested();

    // Changes no preference and announces nothing; true when the file holds
    // the task tables afterwards.
    bool createDatabaseWithPath(const QString &path);

private:
    // Writes and flushes the value; a write that fails is told to the user.
    void store(const QString &key, const QVariant &value);
};
