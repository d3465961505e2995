#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A small HTTP/1.1 server on 127.0.0.1 for tests: every request is recorded
// and answered with the reply set, or the connection is closed without one.
// As a proxy it can ask for Basic credentials first (407), as proxies do.
class LocalHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray requestLine;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
        QByteArray method() const { return requestLine.split(' ').value(0); }
        // The request target as sent, still percent-encoded.
        QByteArray target() const { return requestLine.split(' ').value(1); }
    };
    // A reply made for one request: status, extra header lines, body.
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        QList<QPair<QByteArray, QByteArray>> headers;
        // Not sent yet: the request waits among the held ones until the
        // test answers it, or for good.
        bool held = false;
    };
    using Handler = std::function<Answer(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);

    bool start();
    QString baseAddress() const;

    void reply(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    void closeWithoutReply() { m_closeWithoutReply = true; }
    // Every request is answered by the handler instead of the reply set.
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Answers 407 until a request carries these Basic credentials.
    void requireProxyCredentials(const QByteArray &user, const QByteArray &password);

    QList<Request> requests() const { return m_requests; }
    // The requests whose answer was held, in the order they came.
    QList<Request> heldRequests() const;
    // Sends the answer to the held request at that index, which leaves the held ones.
    void answerHeld(int index, const Answer &answer);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(QTcpSocket *socket, const Request &request);
    static void send(QTcpSocket *socket, const Answer &answer);

    int m_status = 200;
    QByteArray m_body;
    QByteArray m_contentType = "text/plain";
    bool m_closeWithoutReply = false;
    QByteArray m_proxyCredentials;
    QList<Request> m_requests;
    Handler m_handler;
    QList<QPair<QPointer<QTcpSocket>, Request>> m_held;
};
