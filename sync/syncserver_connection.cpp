#include "syncserver.h"

#include "dbhandler.h"
#include "logging.h"

#include <QNetworkProxy>

#include <memory>

namespace {
const QByteArray kBareEndOfExchange = QByteArrayLiteral("-PUSH ATTACHMENTS");
// Data is taken from the socket in pieces of at most this size.
constexpr qint64 kSocketReadBufferSize = 4 * 1024 * 1024;
// The bound the phones' own waits keep.
constexpr int kDefaultIdleTimeoutMs = 200000;
} // namespace

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    _idleTimer.setSingleShot(true);
    _idleTimer.setInterval(kDefaultIdleTimeoutMs);
    connect(&_idleTimer, &QTimer::timeout, this, [this] {
        if (_socket)
            dropConnection("the partner went silent");
    });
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

void SyncServer::setIdleTimeout(int milliseconds)
{
    _idleTimer.setInterval(milliseconds);
}

bool SyncServer::exchangeRunning()
{
    QTcpSocket *const socket = _socket;
    if (!socket || !_partnerApproved)
        return false;
    // The partner may have sent its last lines, or left, just before the
    // newcomer arrived: take that in first.
    socket->waitForReadyRead(0);
    return _socket == socket && _partnerApproved && socket->state() == QAbstractSocket::ConnectedState;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        qCWarning(lcSync) << "SyncServer Connection error: " << socket->errorString();
        return;
    }
    // One client at a time: a running exchange is never cut short by a
    // newcomer; a connection that has not started one yet gives way.
    if (exchangeRunning()) {
        qCInfo(lcSync) << "SyncServer: refused a connection while an exchange runs";
        socket->abort();
        return;
    }
    if (_socket) {
        qCInfo(lcSync) << "SyncServer: a new connection replaces the current one";
        _socket->abort();
        _socket->deleteLater();
    }

    _database = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), true);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket->setReadBufferSize(kSocketReadBufferSize);
    socket->setParent(this);
    _socket = socket.release();
    resetConnectionState();

    connect(_socket, &QTcpSocket::readyRead, this, &SyncServer::readFortune);
    connect(_socket, &QAbstractSocket::bytesWritten, &_idleTimer, qOverload<>(&QTimer::start));
    connect(_socket, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(_socket, &QAbstractSocket::disconnected, _socket, &QObject::deleteLater);
    _idleTimer.start();
    readFortune();
}

void SyncServer::resetConnectionState()
{
    _receivedMessage.clear();
    _pendingLines.clear();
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
    case QAbstractSocket::SocketTimeoutError: // a look for pending data found none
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
    _pendingLines.clear();
    _pushInProgress = false;
    _partnerApproved = false;
    _idleTimer.stop();
    if (_socket) {
        _socket->abort();
        _socket->deleteLater();
    }
    _socket = nullptr;
}

void SyncServer::endExchange()
{
    _pushInProgress = false;
    _partnerApproved = false;
    _idleTimer.stop();
    if (_socket) {
        // Pending replies are written before the connection closes.
        _socket->disconnectFromHost();
    }
    _socket = nullptr;
    emit closeConnection();
}

bool SyncServer::takeNextLine(QString *line)
{
    // Some peers end the exchange without a final line break.
    return _pendingLines.takeLine(line) || _pendingLines.takeRestIf(kBareEndOfExchange, line);
}

void SyncServer::write(const QString &text)
{
    if (_socket)
        _socket->write(text.toUtf8());
}
