#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class XAPrivateCloudSyncController;

// The logout question of every window that logs out of the cloud: it counts
// the changes not yet sent, says what leaves this device with the account
// (the projects shared with it and their tasks), and offers to send the
// changes first. Nothing that waits is dropped unless the user chose to log
// out without it.
class CloudLogout : public QObject
{
    Q_OBJECT

public:
    // What the account leaves behind on this device when it goes.
    struct Leaving
    {
        // Records changed here that the cloud has not confirmed yet.
        int waitingChanges = 0;
        int sharedProjects = 0;
        int sharedTasks = 0;
    };
    static Leaving leavingOn(QSqlDatabase db);
    static QString questionText(const Leaving &leaving);

    explicit CloudLogout(QObject *parent = nullptr);
    void setCloudClient(XAPrivateCloudSyncController *client);

    // Asks, with logoutLabel on the button that logs out when nothing waits.
    // confirmed() follows at once for a logout, or once the changes are sent
    // when the user chose to send them first; a send that fails says so and
    // keeps the account.
    void ask(const QString &logoutLabel);

signals:
    void confirmed();
    // The changes are on their way; the logout follows them.
    void sending();

private:
    void sendFirst();
    void tellNotSent(const QString &why);
    void stopWaiting();

    QPointer<XAPrivateCloudSyncController> m_client;
    QMetaObject::Connection m_sent;
    QMetaObject::Connection m_notSent;
};
