#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class SyncServer;

// Preferences page "WiFi Sync": switches the local-network sync server on or
// off and shows where it can be reached. The switch always ends up showing,
// and storing, whether the server really listens.
class WiFiPage : public QWidget
{
    Q_OBJECT

public:
    explicit WiFiPage(QWidget *parent = nullptr);

    void setSyncServer(SyncServer *server);
    QString statusText() const;

public slots:
    void changeWiFiEnabledSelection(int index);
    void verifyServerStatusLabel();

signals:
    void wifiSettingsChanged();

private:
    QComboBox *_switch;
    QLabel *_status;
    QPointer<SyncServer> _syncServer;
};
