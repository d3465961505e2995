/*
 * Reads HTTP requests from each accepted socket, records them and answers on the same connection,
 * which stays open for further requests unless the server is told to hang up. Bytes gather in a
 * buffer per connection until a request is complete; it then goes to answer(), where a handler
 * takes precedence over the hang-up, the 407 and the fixed reply, in that order. An answer the
 * handler marks as held is kept with its socket until answerHeld(). All of this runs from socket
 * signals, so the server's thread needs a running event loop.
 */
#include "localhttpserver.h"

#include <memory>

QByteArray LocalHttpServer::Request::header(const QByteArray &name) const
{
    // The first header of that name wins, in any letter case. A missing one gives an empty array,
    // which the body length parsing turns into 0.
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

LocalHttpServer::LocalHttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool LocalHttpServer::start()
{
    // Port 0 lets the system pick a free port, so baseAddress() is meaningful only after this has
    // succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(serverPort());
}

void LocalHttpServer::reply(int status, const QByteArray &body, const QByteArray &contentType)
{
    m_status = status;
    m_body = body;
    m_contentType = contentType;
    // Setting a reply also ends an earlier closeWithoutReply().
    m_closeWithoutReply = false;
}

void LocalHttpServer::requireProxyCredentials(const QByteArray &user, const QByteArray &password)
{
    // Stored as the whole header value a client sends, so that answer() can compare directly: "u"
    // and "p" give "Basic dTpw".
    m_proxyCredentials = "Basic " + (user + ':' + password).toBase64();
}

void LocalHttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto *socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Shared with the lambda, so that the bytes of an unfinished request survive from one
    // readyRead to the next.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        int end;
        // One read may bring part of a request or several at once: whole ones are taken off the
        // front, the rest stays.
        while ((end = buffer->indexOf("\r\n\r\n")) >= 0) {
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            Request request;
            request.requestLine = lines.value(0).trimmed();
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.append({lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed()});
            }
            // The body follows the headers; wait until all of it is here.
            const int length = request.header("Content-Length").toInt();
            // The 4 counts the "\r\n\r\n": with end at 60 and a length of 10, 74 bytes are needed.
            // Returning here removes nothing, so the next read parses the same headers again.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->remove(0, end + 4 + length);
            m_requests << request;
            answer(socket, request);
        }
    });
}

void LocalHttpServer::answer(QTcpSocket *socket, const Request &request)
{
    if (m_handler) {
        const Answer answer = m_handler(request);
        // The socket is held through a QPointer, which turns null once the closed connection
        // deletes it.
        if (answer.held)
            m_held.append({socket, request});
        else
            send(socket, answer);
        return;
    }
    if (m_closeWithoutReply) {
        socket->disconnectFromHost();
        return;
    }
    // The connection stays open after the 407, so the client can repeat the request on it with
    // credentials.
    if (!m_proxyCredentials.isEmpty() && request.header("Proxy-Authorization") != m_proxyCredentials) {
        socket->write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
                      "Content-Length: 0\r\n\r\n");
        return;
    }
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\nContent-Type: " + m_contentType
                  + "\r\nContent-Length: " + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
}

void LocalHttpServer::send(QTcpSocket *socket, const Answer &answer)
{
    // The length comes from the body itself: on a connection left open, it is how the client finds
    // the reply's end.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\nContent-Type: "
        + answer.contentType + "\r\nContent-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    for (const auto &header : answer.headers)
        head += header.first + ": " + header.second + "\r\n";
    socket->write(head + "\r\n" + answer.body);
}

QList<LocalHttpServer::Request> LocalHttpServer::heldRequests() const
{
    QList<Request> held;
    for (const auto &entry : m_held)
        held << entry.second;
    return held;
}

void LocalHttpServer::answerHeld(int index, const Answer &answer)
{
    // Taking an entry moves the later ones down: after index 0 is answered, the former 1 is 0. The
    // index must exist.
    const auto entry = m_held.takeAt(index);
    // A client that gave up waiting has closed its connection.
    if (entry.first)
        send(entry.first, answer);
}
