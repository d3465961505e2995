#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;

// Preferences page "Network": no proxy, the system's proxy configuration or
// a manual HTTP or SOCKS5 proxy with an optional login, and a connection
// test through the proxy in force. The proxy password lives in the secret
// store and is never traced.
class NetworkPage : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkPage(QWidget *parent = nullptr);

    // An empty port, or one from 1 to 65535.
    static bool isUsablePort(const QString &text);
    QString resultText() const;

public slots:
    void validateProxySettings();
    void testProxySettings();

signals:
    void networkSettingsChanged();

private slots:
    void updateProxyAddressSettings();
    void updateProxyUserSettings();
    void connectionTestRequestFinished(QNetworkReply *reply);

private:
    void showResult(const QString &text, const char *style);

    QComboBox *_proxySelection;
    QComboBox *_proxyType;
    QLineEdit *_address;
    QLineEdit *_port;
    QCheckBox *_needsLogin;
    QLineEdit *_user;
    QLineEdit *_password;
    QLabel *_result;
    QNetworkAccessManager *_network;
};
