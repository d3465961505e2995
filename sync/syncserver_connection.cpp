#include "syncserver.h"

#include "dbhandler.h"
#include "logging.h"

#include <QNetworkProxy>

namespace {
const QByteArray kBareEndOfExchange = QByteArrayLiteral("-PUSH ATTACHMENTS");
// While the user is asked about a new partner the peer's data waits in the socket.
constexpr qint64 kSocketReadBufferSize = 4 * 1024 * 1024;
} // namespace

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

SyncServer::~SyncServer() = default;

void SyncServer::setDatabase(const QSqlDatabase &database)
{
    _database = database;
}

void SyncServer::setMaximumMessageSize(int bytes)
{
    _maximumMessageSize = bytes;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    _database = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), true);

    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        qCWarning(lcSync) << "SyncServer Connection error: " << socket->errorString();
        delete socket;
        return;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket->setReadBufferSize(kSocketReadBufferSize);

    // One client at a time: a newer connection replaces the current one.
    if (_socket) {
        qCInfo(lcSync) << "SyncServer: a new connection replaces the current one";
        _socket->abort();
        _socket->deleteLater();
    }
    _socket = socket;
    resetConnectionState();

    connect(socket, &QTcpSocket::readyRead, this, &SyncServer::readFortune);
    connect(socket, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    readFortune();
}

void SyncServer::resetConnectionState()
{
    _receivedMessage.clear();
    _pendingData.clear();
    _pushInProgress = false;
    _syncPartner.clear();
    _serverSideAttachmentList.clear();
    _partnerApproved = false;
    _pairingCode.clear();
    _syncTime.clear();
}

void SyncServer::displayError(QAbstractSocket::SocketError socketError)
{
    switch (socketError) {
    case QAbstractSocket::RemoteHostClosedError:
        break;
    case QAbstractSocket::HostNotFoundError:
        qCWarning(lcSync) << "The host was not found. Please check the host name and port settings.";
        break;
    case QAbstractSocket::ConnectionRefusedError:
        qCWarning(lcSync) << "The connection was refused by the peer. ";
        break;
    default: {
        auto *socket = qobject_cast<QTcpSocket *>(sender());
        qCWarning(lcSync).noquote() << QStringLiteral("The following error occurred: %1.")
                                           .arg(socket ? socket->errorString() : QString());
    }
    }
}

void SyncServer::dropConnection(const char *reason)
{
    qCWarning(lcSync) << "SyncServer: closing the connection:" << reason;
    _receivedMessage.clear();
    _pendingData.clear();
    _pushInProgress = false;
    if (_socket) {
        _socket->abort();
        _socket->deleteLater();
    }
    _socket = nullptr;
}

void SyncServer::endExchange()
{
    _pushInProgress = false;
    if (_socket) {
        // Pending replies are written before the connection closes.
        _socket->disconnectFromHost();
    }
    _socket = nullptr;
    emit closeConnection();
}

bool SyncServer::takeNextLine(QString *line)
{
    const int end = _pendingData.indexOf('\n');
    QByteArray raw;
    if (end >= 0) {
        raw = _pendingData.left(end);
        _pendingData.remove(0, end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
    } else if (_pendingData == kBareEndOfExchange) {
        // Some peers end the exchange without a final line break.
        raw = _pendingData;
        _pendingData.clear();
    } else {
        return false;
    }
    *line = QString::fromUtf8(raw);
    return true;
}

void SyncServer::write(const QString &text)
{
    if (_socket)
        _socket->write(text.toUtf8());
}
