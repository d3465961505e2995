#include "syncserver.h"

#include "dbhandler.h"
#include "logging.h"
#include "syncpartnerbindings.h"

#include <QNetworkProxy>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace {
const QByteArray kBareEndOfExchange = QByteArrayLiteral("-PUSH ATTACHMENTS");
// Data is taken from a socket in pieces of at most this size: larger for
// the exchange, which carries documents, than for the others, whose lines
// are short.
constexpr qint64 kExchangeReadBufferSize = 4 * 1024 * 1024;
constexpr qint64 kWaitingReadBufferSize = 16 * 1024;
// The bound the phones' own waits keep.
constexpr int kDefaultIdleTimeoutMs = 200000;
// A phone speaks as soon as it has connected.
constexpr int kDefaultSilentTimeoutMs = 5000;
// Time enough to read four digits and type them on the phone.
constexpr int kDefaultPairingCodeHoldMs = 60000;
} // namespace

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
    , _silentTimeoutMs(kDefaultSilentTimeoutMs)
    , _idleTimeoutMs(kDefaultIdleTimeoutMs)
    , _pairingCodeHoldMs(kDefaultPairingCodeHoldMs)
{
    setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    _codeHold.setSingleShot(true);
    connect(&_codeHold, &QTimer::timeout, this, &SyncServer::showPrompt);
}

SyncServer::~SyncServer()
{
    for (const auto &connection : _connections)
        connection->socket->disconnect(this);
}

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
    _idleTimeoutMs = milliseconds;
}

void SyncServer::setSilentConnectionTimeout(int milliseconds)
{
    _silentTimeoutMs = milliseconds;
}

void SyncServer::setPairingCodeHold(int milliseconds)
{
    _pairingCodeHoldMs = milliseconds;
}

void SyncServer::incomingConnection(qintptr socketDescriptor)
{
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->setSocketDescriptor(socketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        qCWarning(lcSync) << "SyncServer Connection error: " << socket->errorString();
        return;
    }
    _database = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), true);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    socket->setReadBufferSize(kWaitingReadBufferSize);
    admitConnection(std::move(socket));
}

void SyncServer::admitConnection(std::unique_ptr<QTcpSocket> socket)
{
    auto connection = std::make_unique<Connection>();
    connection->host = SyncPartnerBindings::hostText(socket->peerAddress());
    connection->socket = std::move(socket);
    connection->order = ++_connectionCount;
    makeRoomFrom(connection->host);

    Connection *const admitted = connection.get();
    QTcpSocket *const peer = admitted->socket.get();
    connect(peer, &QTcpSocket::readyRead, this, &SyncServer::readFortune);
    connect(peer, &QAbstractSocket::bytesWritten, &admitted->timer, qOverload<>(&QTimer::start));
    connect(peer, &QAbstractSocket::errorOccurred, this, &SyncServer::displayError);
    connect(peer, &QAbstractSocket::disconnected, this, [this, admitted] { connectionEnded(admitted); });
    admitted->timer.setSingleShot(true);
    admitted->timer.setInterval(_silentTimeoutMs);
    connect(&admitted->timer, &QTimer::timeout, this, [this, admitted] {
        dropConnection(admitted, admitted->heard ? "the peer went silent" : "the peer sent nothing");
    });
    admitted->timer.start();
    _connections.push_back(std::move(connection));
    readFrom(admitted);
}

// A host may keep only so many connections waiting, and so may all hosts
// together: the oldest of the host, or of the host that keeps the most,
// gives way; the one holding the exchange never.
void SyncServer::makeRoomFrom(const QString &host)
{
    QHash<QString, std::pair<Connection *, int>> waitingByHost; // the oldest, and how many
    int waiting = 0;
    for (const auto &connection : _connections) {
        if (connection->closed || connection.get() == _exchange)
            continue;
        ++waiting;
        auto &ofHost = waitingByHost[connection->host];
        ++ofHost.second;
        if (!ofHost.first || connection->order < ofHost.first->order)
            ofHost.first = connection.get();
    }
    const auto fromHost = waitingByHost.value(host);
    if (fromHost.second >= MaximumConnectionsPerHost) {
        dropConnection(fromHost.first, "too many connections from one host");
        return;
    }
    if (waiting < MaximumConnections)
        return;
    std::pair<Connection *, int> busiest{nullptr, 0};
    for (const auto &ofHost : qAsConst(waitingByHost)) {
        if (ofHost.second > busiest.second
            || (ofHost.second == busiest.second && ofHost.first->order < busiest.first->order))
            busiest = ofHost;
    }
    dropConnection(busiest.first, "too many connections");
}

void SyncServer::readFortune()
{
    std::vector<Connection *> open;
    for (const auto &connection : _connections) {
        if (!connection->closed)
            open.push_back(connection.get());
    }
    for (Connection *connection : open)
        readFrom(connection);
}

void SyncServer::readFrom(Connection *connection)
{
    // Lines of one connection are handled in order, never from inside the
    // handling of another of its lines.
    if (connection->reading)
        return;
    const QScopedValueRollback<bool> reading(connection->reading, true);
    QTcpSocket *const socket = connection->socket.get();
    while (!connection->closed && socket->bytesAvailable() > 0) {
        connection->heard = true;
        connection->timer.start(_idleTimeoutMs);
        connection->lines.append(socket->readAll());
        QString line;
        while (!connection->closed && takeNextLine(connection, &line)) {
            if (line.size() > lineLimit(connection)) {
                dropConnection(connection, "a line exceeds the size limit");
                return;
            }
            if (handleLine(connection, line) == LineOutcome::Stop)
                break;
        }
        // What is left is the start of a line.
        if (!connection->closed && connection->lines.size() > lineLimit(connection))
            dropConnection(connection, "a line exceeds the size limit");
    }
}

int SyncServer::lineLimit(const Connection *connection) const
{
    return connection == _exchange ? _maximumMessageSize : MaximumLineBeforeExchange;
}

bool SyncServer::exchangeRunning()
{
    if (!_exchange)
        return false;
    // The partner may have sent its last lines, or left, just before the
    // newcomer arrived: take that in first.
    Connection *const exchange = _exchange;
    {
        const QSignalBlocker quiet(exchange->socket.get());
        exchange->socket->waitForReadyRead(0);
    }
    readFrom(exchange);
    if (!exchange->closed && exchange->socket->state() != QAbstractSocket::ConnectedState)
        connectionEnded(exchange);
    return _exchange == exchange;
}

void SyncServer::startExchange(Connection *connection)
{
    _exchange = connection;
    resetExchangeState();
    connection->socket->setReadBufferSize(kExchangeReadBufferSize);
}

void SyncServer::resetExchangeState()
{
    _receivedMessage.clear();
    _pushInProgress = false;
    _syncPartner.clear();
    _serverSideAttachmentList.clear();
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

void SyncServer::dropConnection(Connection *connection, const char *reason)
{
    if (!connection || connection->closed)
        return;
    qCInfo(lcSync) << "SyncServer: closing a connection:" << reason;
    connection->socket->abort();
    connectionEnded(connection);
}

// The connection is closed: it leaves the exchange or the pairing it held,
// and goes when the event loop next turns (it may be in use further up).
void SyncServer::connectionEnded(Connection *connection)
{
    if (connection->closed)
        return;
    connection->closed = true;
    connection->timer.stop();
    connection->socket->disconnect(this);
    if (connection == _exchange) {
        _exchange = nullptr;
        resetExchangeState();
    }
    _waitingPairings.removeOne(connection);
    if (connection == _codeOwner) {
        _codeOwner = nullptr;
        showPrompt();
    }
    QMetaObject::invokeMethod(this, &SyncServer::freeClosedConnections, Qt::QueuedConnection);
}

void SyncServer::freeClosedConnections()
{
    const auto closed = std::stable_partition(_connections.begin(), _connections.end(),
                                              [](const auto &connection) { return !connection->closed; });
    for (auto it = closed; it != _connections.end(); ++it) {
        QTcpSocket *const socket = (*it)->socket.release();
        // A connection closed at the end of an exchange still writes its
        // last replies; it goes once they are out.
        if (socket->state() == QAbstractSocket::UnconnectedState) {
            socket->deleteLater();
        } else {
            socket->setParent(this);
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    _connections.erase(closed, _connections.end());
}

void SyncServer::endExchange()
{
    Connection *const exchange = _exchange;
    // Pending replies are written before the connection closes.
    exchange->socket->disconnectFromHost();
    connectionEnded(exchange);
    emit closeConnection();
}

bool SyncServer::takeNextLine(Connection *connection, QString *line)
{
    // Some peers end the exchange without a final line break.
    return connection->lines.takeLine(line) || connection->lines.takeRestIf(kBareEndOfExchange, line);
}

void SyncServer::write(Connection *connection, const QString &text)
{
    if (!connection->closed)
        connection->socket->write(text.toUtf8());
}
