/*
 * Runs the loopback listener from listen() to a single outcome, a code or a Failure. Bytes gather
 * for each socket in m_received until the request line is complete; readRequest() then judges it,
 * finish() sends the page and close() clears up. finish() has to run before close() or fail(),
 * because close() aborts the sockets still in m_received. Both outcomes close the listener before
 * they emit, so a slot finds isListening() false and the state empty.
 */
#include "googlesignin.h"

#include "googleservice.h"
#include "webbrowser.h"
#include "windowslogging.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {
// A request line and its headers; a browser's is far shorter.
constexpr int LongestRequest = 16 * 1024;

// Fills 24 bytes as six 32-bit words from the system's generator. They become 32 characters of
// URL-safe Base64, which percent-encoding leaves as they are. The buffer size must stay a multiple
// of 4, or the last bytes would remain unset.
QString randomState()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The body is turned into UTF-8 before it is measured, since Content-Length counts bytes and a
// translated text may need several for one character.
QByteArray signInPage(const QString &text)
{
    const QByteArray body = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Quorvane</title></head>"
                            "<body style=\"font-family: sans-serif; text-align: center; margin-top: 80px\"><p>"
        + text.toHtmlEscaped().toUtf8() + "</p></body></html>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
           "Connection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}
} // namespace

GoogleSignIn::GoogleSignIn(QObject *parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(DefaultTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] { fail(Failure::TimedOut); });
}

GoogleSignIn::~GoogleSignIn()
{
    close();
}

void GoogleSignIn::start()
{
    if (!listen())
        return;
    const QUrl address(authorizationAddress(), QUrl::StrictMode);
    // Connected before open(), so that an answer given at once is not missed.
    // WebBrowser::current() may report on other addresses too, hence the comparison. The
    // connection is kept in m_browserAnswer for close() to cut, or each further sign-in would add
    // another.
    m_browserAnswer = connect(WebBrowser::current(), &WebBrowser::notOpened, this, [this, address](const QUrl &url) {
        if (url == address && isListening())
            emit browserNotOpened(address.toString(QUrl::FullyEncoded));
    });
    WebBrowser::current()->open(address);
}

// Closing first drops a sign-in that still waits, without a signal for it, and gives the new one a
// fresh state.
bool GoogleSignIn::listen()
{
    close();
    m_state = randomState();
    m_server = new QTcpServer(this);
    // Port 0 lets the system choose a free port, which is known only after listen() succeeded.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        fail(Failure::NoListener, m_server->errorString());
        return false;
    }
    m_port = m_server->serverPort();
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server ? m_server->nextPendingConnection() : nullptr) {
            // The page it gets must outlive the listener, which closes at once.
            socket->setParent(this);
            m_received.insert(socket, QByteArray());
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_received.remove(socket);
                socket->deleteLater();
            });
        }
    });
    m_timeout.start();
    qCDebug(lcWindows) << "Google sign-in waits on port" << m_port;
    return true;
}

QString GoogleSignIn::redirectAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port);
}

// Depends on the port and state of the current listener, so it is of use only between listen() and
// the end of the sign-in. In redirect_uri each ':' and '/' goes out as %3A and %2F, which keeps
// the inner address one value of the query.
QString GoogleSignIn::authorizationAddress() const
{
    const QByteArray query = GoogleService::formEncoded({
        {QStringLiteral("client_id"), GoogleService::clientId()},
        {QStringLiteral("redirect_uri"), redirectAddress()},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("scope"), GoogleService::scope()},
        {QStringLiteral("state"), m_state},
        {QStringLiteral("approval_prompt"), QStringLiteral("force")},
        {QStringLiteral("access_type"), QStringLiteral("offline")},
    });
    return GoogleService::authorizationAddress() + QLatin1Char('?') + QString::fromLatin1(query);
}

QString GoogleSignIn::failureText(Failure failure, const QString &detail)
{
    switch (failure) {
    case Failure::WrongState:
        return tr("The answer that reached this program did not come from this sign-in.");
    case Failure::NoCode:
        return tr("Google sent no authorization code.");
    case Failure::Refused:
        return tr("Google did not grant access to your tasks (%1).").arg(detail);
    case Failure::Cancelled:
        return tr("The Google Tasks import was cancelled.");
    case Failure::TimedOut:
        return tr("The sign-in at Google took too long.");
    case Failure::NoListener:
        return tr("The program could not wait for Google's answer (%1).").arg(detail);
    }
    return QString();
}

bool GoogleSignIn::isListening() const
{
    return m_server && m_server->isListening();
}

// Does nothing once the sign-in has ended, so no second outcome follows the first.
void GoogleSignIn::cancel()
{
    if (isListening())
        fail(Failure::Cancelled);
}

// Runs for each piece that arrives, as TCP may split a request anywhere. A socket that finish()
// has answered is no longer in m_received, so headers that come after the request line are
// ignored.
void GoogleSignIn::readRequest(QTcpSocket *socket)
{
    if (!m_received.contains(socket))
        return;
    QByteArray &received = m_received[socket];
    received += socket->readAll();
    const int lineEnd = received.indexOf("\r\n");
    // Without a line end the data is kept for the next call, up to 16384 bytes; one byte more ends
    // the sign-in. Only the request line is needed, so the headers are not waited for.
    if (lineEnd < 0) {
        if (received.size() > LongestRequest) {
            finish(socket, false);
            fail(Failure::NoCode);
        }
        return;
    }
    // "GET /?code=...&state=... HTTP/1.1"
    const QList<QByteArray> parts = received.left(lineEnd).split(' ');
    const QUrl target(QString::fromLatin1(parts.value(1)), QUrl::StrictMode);
    const QUrlQuery query(target.query(QUrl::FullyEncoded));
    auto value = [&query](const char *name) {
        return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    // The state is checked before anything else in the query is believed, so an error or a code
    // counts only when it comes with this sign-in's state.
    if (parts.value(0) != "GET" || value("state") != m_state) {
        finish(socket, false);
        fail(Failure::WrongState);
        return;
    }
    if (!value("error").isEmpty()) {
        finish(socket, false);
        fail(Failure::Refused, value("error"));
        return;
    }
    const QString code = value("code");
    if (code.isEmpty()) {
        finish(socket, false);
        fail(Failure::NoCode);
        return;
    }
    finish(socket, true);
    const QString redirect = redirectAddress();
    close();
    emit codeReceived(code, redirect);
}

void GoogleSignIn::finish(QTcpSocket *socket, bool signedIn)
{
    socket->write(signInPage(signedIn ? QCoreApplication::translate(
                                      "XAGoogleTasksImportManager",
                                      "You are signed in. You can close this page and return to Quorvane.")
                                : QCoreApplication::translate("XAGoogleTasksImportManager",
                                                              "The sign-in did not succeed. Nothing was imported.")));
    // Answered: no longer one of the connections the closing listener drops.
    m_received.remove(socket);
    // Closes only after the page has been written out; the disconnected handler set in listen()
    // then deletes the socket.
    socket->disconnectFromHost();
}

void GoogleSignIn::fail(Failure failure, const QString &detail)
{
    close();
    qCDebug(lcWindows) << "Google sign-in ended:" << failure;
    emit failed(failure, detail);
}

void GoogleSignIn::close()
{
    disconnect(m_browserAnswer);
    m_timeout.stop();
    m_state.clear();
    // The list is a copy, so m_received can be emptied before the sockets are touched.
    const QList<QTcpSocket *> open = m_received.keys();
    m_received.clear();
    for (QTcpSocket *socket : open) {
        // abort() emits disconnected at once, so the handlers are cut first and the clean-up stays
        // in this loop.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_server) {
        m_server->close();
        // Deleted later, since close() can run inside a call that a signal of the server or a
        // socket started. The null pointer makes a repeated close() harmless.
        m_server->deleteLater();
        m_server = nullptr;
    }
}
