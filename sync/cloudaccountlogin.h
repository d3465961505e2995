#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;

// One login to the private-cloud account, the same from the login pop-over
// and from the preferences' cloud page: the login script of the configured
// server, the answer judged, the Merge/Replace question, and the token kept
// in the secret store with the account's settings. A token the secret store
// cannot keep is a failed login, told before anything is asked. The password
// goes out in the request only; neither it nor the token is traced.
class CloudAccountLogin : public QObject
{
    Q_OBJECT

public:
    enum class Result { LoggedIn, Cancelled, Failed };
    Q_ENUM(Result)
    // What the user chose for the local data; the cloud connection is
    // reloaded with it.
    enum MergeType { Replace = 0, Merge = 1 };

    explicit CloudAccountLogin(QObject *parent = nullptr);

    // configuredServer: as the user set it; empty for the account host.
    void start(const QString &configuredServer, const QString &email, const QString &password);
    bool isRunning() const { return m_reply || m_asking; }
    // Why a sign-up must not make an account here: no secret service answers
    // to keep the token its login brings. Empty while one answers.
    static QString signUpRefusal();

signals:
    // The cloud took the login; the question about the local data comes next.
    void accepted();
    // Replace was chosen: the local tables are emptied before the token is used.
    void resetAllTablesRequested();
    // message says why a login failed; mergeType is set for LoggedIn only.
    void finished(CloudAccountLogin::Result result, const QString &message, int mergeType);

private:
    void replyFinished(QNetworkReply *reply);
    void tokenReceived(const QString &token);
    void fail(const QString &message);

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QString m_server;
    bool m_asking = false;
};
