#pragma once

#include "cloudaccountlogin.h"
#include "cloudlogout.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class XAPrivateCloudSyncController;

// Preferences page "Cloud Sync": signs up for, logs in to (through the same
// login as the cloud pop-over) and logs out of the private cloud, with the
// server and connection options. The access token is kept in the secret
// store; the password is sent, never stored or traced.
class CloudPage : public QWidget
{
    Q_OBJECT

public:
    explicit CloudPage(QWidget *parent = nullptr);

    // The server field's text, or the default server when it is empty.
    QString serverName() const;
    static QString defaultServerName();
    QString statusText() const;
    // The client that sends the waiting changes when a logout asks to.
    void setCloudSyncController(XAPrivateCloudSyncController *client);

public slots:
    void privateLogInPressed();
    void privateSignUpPressed();
    void privateForgotPressed();
    void privateInfoPressed();
    void privateAboutSKARNEL2Pressed();
    void privateAdvancedSettingsPressed();
    void privateExpertResetSyncIDPressed();
    void verifyPrivateSettings();

signals:
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void syncNowWithCloudRequested();
    void fullPushSyncWithCloudRequested();

private slots:
    void replyPrivateSignUpRequestFinished(QNetworkReply *reply);

private:
    void loginFinished(CloudAccountLogin::Result result, const QString &message, int mergeType);
    void logOut();
    bool isLoggedIn() const;
    bool formIsValid();
    void sendAccountRequest(const QString &script, QNetworkAccessManager *manager);
    void showStatus(const QString &text, bool failed);

    QLineEdit *_email;
    QLineEdit *_password;
    QLabel *_status;
    QPushButton *_signUp;
    QPushButton *_logIn;
    QPushButton *_forgot;
    QLineEdit *_server;
    QList<QWidget *> _advanced;
    CloudAccountLogin *_login;
    CloudLogout *_logout;
    QNetworkAccessManager *_signUpNetwork;
};
