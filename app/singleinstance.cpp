#include "singleinstance.h"

#include "applogging.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr char Acknowledgement = '\x06';
constexpr quint32 LargestMessage = 64 * 1024;
constexpr int RetryIntervalMs = 50;

QString privateFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool peerIsSameUser(const QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}
} // namespace

SingleInstance::SingleInstance(const QString &applicationId, QObject *parent)
    : QObject(parent)
{
    const QString base = privateFolder() + QLatin1Char('/') + applicationId + QLatin1Char('-')
                         + QString::number(getuid());
    _socketPath = base + QStringLiteral(".socket");
    _lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    _lock->setStaleLockTime(0);
    if (!_lock->tryLock(0)) {
        _otherInstanceRunning = true;
        return;
    }
    // The lock is ours, so a socket file left behind belongs to an instance that is gone.
    QLocalServer::removeServer(_socketPath);
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(_socketPath))
        qCWarning(lcApp) << "single-instance channel not available:" << _server->errorString();
    connect(_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isRunning() const
{
    return _otherInstanceRunning;
}

bool SingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    if (!_otherInstanceRunning)
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    QLocalSocket socket;
    // The running instance may still be setting up its channel.
    for (;;) {
        socket.connectToServer(_socketPath);
        if (socket.waitForConnected(qMax(1, int(timeoutMs - elapsed.elapsed()))))
            break;
        if (elapsed.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(RetryIntervalMs);
    }
    const QByteArray payload = message.toUtf8();
    QDataStream stream(&socket);
    stream << quint32(payload.size());
    stream.writeRawData(payload.constData(), payload.size());
    if (!socket.waitForBytesWritten(qMax(1, int(timeoutMs - elapsed.elapsed()))))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (elapsed.elapsed() >= timeoutMs || !socket.waitForReadyRead(qMax(1, int(timeoutMs - elapsed.elapsed()))))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == Acknowledgement;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket)) {
            qCWarning(lcApp) << "refused a single-instance connection from another user";
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    }
}

void SingleInstance::readMessage(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 size = 0;
    socket->peek(reinterpret_cast<char *>(&size), sizeof(size));
    size = qFromBigEndian(size);
    if (size > LargestMessage) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
        return;
    socket->skip(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(size));
    socket->putChar(Acknowledgement);
    socket->flush();
    emit messageReceived(message);
}
