#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// One running instance per user. The first instance holds a lock file and
// listens on a socket in the user's private runtime folder; a later start
// finds the lock and can hand its command line over through the socket.
// Only connections from the same user are accepted.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString &applicationId, QObject *parent = nullptr);
    ~SingleInstance() override;

    bool isRunning() const;
    // True when the running instance acknowledged the message in time.
    bool sendMessage(const QString &message, int timeoutMs);

signals:
    void messageReceived(const QString &message);

private:
    void acceptConnection();
    void readMessage(class QLocalSocket *socket);

    QString _socketPath;
    std::unique_ptr<QLockFile> _lock;
    std::unique_ptr<QLocalServer> _server;
    bool _otherInstanceRunning = false;
};
