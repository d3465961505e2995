/*
 * A lock file decides which process is the running instance, and a local socket beside it carries
 * messages from later starts. The constructor either takes the lock and listens, or only notes
 * that another instance holds it. sendMessage() is the blocking side of a later start: it
 * connects, writes one message and waits for one answer, all within a single time limit. On the
 * listening side acceptConnection() and readMessage() run from the event loop, gather the message
 * over as many turns as it needs and pass it to the handler. Both sides must agree on the byte
 * layout that writeAnswer() and sendMessage() write.
 */
#include "singleinstance.h"

#include "applogging.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
constexpr char Acknowledgement = '\x06';
constexpr char Refusal = '\x15';
constexpr char NotSavedYet = '\x16';
// A refusal's reason is a sentence or two.
constexpr quint32 LargestReasonBytes = 4096;
constexpr int RetryIntervalMs = 50;
// These properties keep a connection's state on its socket, so the state goes when the socket is
// deleted.
const char *const ReadingProperty = "quorvaneMessageRead";
const char *const DiscardingProperty = "quorvaneMessageDropped";
// How long a sender may go on writing a refused message.
constexpr int DiscardForMs = 10000;

// Both starts must arrive at the same folder, as the lock and the socket are found by path alone.
QString privateFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// The kernel reports the user at the other end, so nothing the peer sends counts here; when the
// query fails, the peer is treated as another user.
bool peerIsSameUser(const QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

// Taken is a single byte. Other answers are a kind byte, the reason's length as a big-endian
// quint32 and the reason in UTF-8, cut to the length sendMessage() accepts.
void writeAnswer(QLocalSocket *socket, const SingleInstance::Answer &answer)
{
    if (answer.kind == SingleInstance::Answer::Kind::Taken) {
        socket->putChar(Acknowledgement);
    } else {
        const QByteArray reason = answer.reason.toUtf8().left(LargestReasonBytes);
        QDataStream stream(socket);
        const char kind = answer.kind == SingleInstance::Answer::Kind::NotSavedYet ? NotSavedYet : Refusal;
        stream << qint8(kind) << quint32(reason.size());
        stream.writeRawData(reason.constData(), reason.size());
    }
    socket->flush();
}

// Waits until the socket holds bytes, or the time is up.
bool waitForBytes(QLocalSocket &socket, qint64 bytes, const QElapsedTimer &elapsed, int timeoutMs)
{
    // The limit covers the whole exchange, not each wait: with 1000 ms allowed and 300 ms gone,
    // this wait gets at most 700 ms.
    while (socket.bytesAvailable() < bytes) {
        const int left = int(timeoutMs - elapsed.elapsed());
        if (left <= 0 || !socket.waitForReadyRead(left))
            return false;
    }
    return true;
}
} // namespace

SingleInstance::SingleInstance(const QString &applicationId, QObject *parent)
    : QObject(parent)
{
    // The user's number keeps the names of different users apart where the folder is the shared
    // temporary one.
    const QString base = privateFolder() + QLatin1Char('/') + applicationId + QLatin1Char('-')
                         + QString::number(getuid());
    _socketPath = base + QStringLiteral(".socket");
    _lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // With 0 the lock does not go stale by age, however long the instance runs.
    _lock->setStaleLockTime(0);
    if (!_lock->tryLock(0)) {
        _otherInstanceRunning = true;
        return;
    }
    // The lock is ours, so a socket file left behind belongs to an instance that is gone.
    QLocalServer::removeServer(_socketPath);
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    // Without a channel the instance runs on and keeps its lock; later starts then get no answer.
    if (!_server->listen(_socketPath))
        qCWarning(lcApp) << "single-instance channel not available:" << _server->errorString();
    connect(_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isRunning() const
{
    return _otherInstanceRunning;
}

QString SingleInstance::tooLongText(qint64 bytes)
{
    return QCoreApplication::translate("SingleInstance",
                                       "The link is %1 bytes long; Quorvane takes links of at most %2 bytes. "
                                       "Nothing was added.")
        .arg(QLocale().toString(bytes), QLocale().toString(LargestMessageBytes));
}

SingleInstance::Answer SingleInstance::sendMessage(const QString &message, int timeoutMs)
{
    if (!_otherInstanceRunning)
        return {};
    const QByteArray payload = message.toUtf8();
    if (payload.size() > LargestMessageBytes)
        return Answer::refused(tooLongText(payload.size()));
    QElapsedTimer elapsed;
    elapsed.start();
    QLocalSocket socket;
    // The running instance may still be setting up its channel.
    for (;;) {
        socket.connectToServer(_socketPath);
        // At least 1 ms, since a negative time would make Qt wait without limit.
        if (socket.waitForConnected(qMax(1, int(timeoutMs - elapsed.elapsed()))))
            break;
        if (elapsed.elapsed() >= timeoutMs)
            return {};
        QThread::msleep(RetryIntervalMs);
    }
    QDataStream stream(&socket);
    // QDataStream writes big-endian by default: a message of 5 bytes goes out as 00 00 00 05 and
    // then its bytes.
    stream << quint32(payload.size());
    stream.writeRawData(payload.constData(), payload.size());
    if (!socket.waitForBytesWritten(qMax(1, int(timeoutMs - elapsed.elapsed()))))
        return {};
    if (!waitForBytes(socket, 1, elapsed, timeoutMs))
        return {};
    char kind = 0;
    socket.getChar(&kind);
    if (kind == Acknowledgement)
        return Answer::taken();
    quint32 size = 0;
    // An unknown kind byte, or a length that does not come in time, counts as no answer.
    if ((kind != Refusal && kind != NotSavedYet) || !waitForBytes(socket, sizeof(size), elapsed, timeoutMs))
        return {};
    socket.read(reinterpret_cast<char *>(&size), sizeof(size));
    size = qFromBigEndian(size);
    if (size > LargestReasonBytes || !waitForBytes(socket, size, elapsed, timeoutMs))
        return {};
    const QString reason = QString::fromUtf8(socket.read(size));
    return kind == NotSavedYet ? Answer::notSavedYet(reason) : Answer::refused(reason);
}

void SingleInstance::setMessageHandler(const Handler &handler)
{
    _handler = handler;
    if (!_server)
        return;
    // Messages that came before the handler.
    for (QLocalSocket *socket : _server->findChildren<QLocalSocket *>())
        readMessage(socket);
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        // The server is the socket's parent and would otherwise keep it until the server itself
        // goes; abort() below ends here too.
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
    // The rest of a message refused for its size is read and dropped, so
    // that the sender is not cut off before it has read the answer.
    if (socket->property(DiscardingProperty).toBool()) {
        socket->readAll();
        return;
    }
    // One message a connection; the sender waits for its answer.
    if (!_handler || socket->property(ReadingProperty).toBool()
        || socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 size = 0;
    // Only peeked at, so that the length is still in front when the rest of the message comes in a
    // later call.
    socket->peek(reinterpret_cast<char *>(&size), sizeof(size));
    size = qFromBigEndian(size);
    // A message of exactly 65536 bytes passes, one of 65537 is refused.
    if (size > quint32(LargestMessageBytes)) {
        socket->setProperty(ReadingProperty, true);
        socket->setProperty(DiscardingProperty, true);
        socket->readAll();
        writeAnswer(socket, Answer::refused(tooLongText(size)));
        // Bound to the socket, the timer does nothing once the sender has hung up and the socket
        // is deleted.
        QTimer::singleShot(DiscardForMs, socket, &QLocalSocket::abort);
        return;
    }
    // For a message of 5 bytes, 9 must have arrived; until then each readyRead tries again.
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + size))
        return;
    // Marked before the handler runs: if it lets the event loop turn, a further readyRead must not
    // start a second reading.
    socket->setProperty(ReadingProperty, true);
    socket->skip(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(size));
    // The handler may let the event loop turn (a question to the user);
    // the sender may have gone meanwhile.
    QPointer<QLocalSocket> guard(socket);
    const Answer answer = _handler(message);
    if (guard)
        writeAnswer(socket, answer);
}
