#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QStackedWidget;
class SyncServer;

// The Wi-Fi sync page: shows whether the local-network sync server listens.
class WiFiPage : public QWidget
{
    Q_OBJECT

public:
    explicit WiFiPage(QWidget *parent = nullptr);

    void setSyncServer(SyncServer *server);
    QString statusText() const;

private:
    void refreshStatus();

    QPointer<SyncServer> _syncServer;
    QLabel *_status = nullptr;
};

// The preferences window. Its pages announce each group of changed options
// through the notifier signals.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // The page indexes selectPage accepts.
    enum Page { GeneralPage, DisplayPage, ReviewPage, CalendarPage, NotificationPage, NetworkPage, CloudPage,
                WifiPage, DatabasePage, PageCount };

    explicit PreferencesDialog(QWidget *parent = nullptr);

    WiFiPage *wifiPage() const { return _wifiPage; }
    int currentPage() const;

public slots:
    void selectPage(int page);

signals:
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void iconSettingsChanged();
    void notificationSettingsChanged();
    void quickAddSettingsChanged();
    void dropFrameSettingsChanged();
    void networkSettingsChanged();
    void displaySettingsChanged();
    void databasePreferencesChanged();
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void resetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void wifiSettingsChanged();

private:
    QStackedWidget *_pages = nullptr;
    WiFiPage *_wifiPage = nullptr;
};
