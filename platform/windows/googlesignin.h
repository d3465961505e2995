#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpServer;
class QTcpSocket;

// One sign-in at Google by the loopback redirect: a listener on a free port
// of 127.0.0.1 waits for the browser to come back with the authorization
// code. The browser is sent to Google's authorization address, which names
// that port as the redirect and a random state; the first request that
// arrives ends the sign-in: it succeeds only when it carries that state and
// a code. The listener answers with a short page and closes. Browsers open
// connections ahead of need, so every connection is listened to until one
// of them brings a request. When no browser could take the address, the
// listener goes on waiting: the user may open the address by hand.
class GoogleSignIn : public QObject
{
    Q_OBJECT

public:
    enum class Failure { WrongState, NoCode, Refused, Cancelled, TimedOut, NoListener };
    Q_ENUM(Failure)

    static constexpr int DefaultTimeoutMs = 5 * 60 * 1000;

    explicit GoogleSignIn(QObject *parent = nullptr);
    ~GoogleSignIn() override;

    void setTimeout(int ms) { m_timeout.setInterval(ms); }
    // Opens the port and the browser; the end comes as one of the signals.
    void start();
    // Opens the port with a new state, for a sign-in page that someone else
    // shows; the wait and its time limit begin. False, after failed(), when
    // no port could be opened.
    bool listen();
    void cancel();
    bool isListening() const;
    quint16 port() const { return m_port; }
    // What the authorization address names as the state; empty once the
    // sign-in ended.
    QString state() const { return m_state; }
    // The redirect address Google sends the browser back to.
    QString redirectAddress() const;
    QString authorizationAddress() const;

    // Why a sign-in ended, for the user: one sentence, with Google's error
    // text for a refusal.
    static QString failureText(Failure failure, const QString &detail);

signals:
    void codeReceived(const QString &code, const QString &redirectAddress);
    // No browser took the authorization address; the sign-in still waits.
    void browserNotOpened(const QString &authorizationAddress);
    // detail is Google's error text for a refusal.
    void failed(GoogleSignIn::Failure failure, const QString &detail);

private:
    void readRequest(QTcpSocket *socket);
    void finish(QTcpSocket *socket, bool signedIn);
    void fail(Failure failure, const QString &detail = QString());
    void close();

    QTcpServer *m_server = nullptr;
    // What each open connection has sent so far.
    QHash<QTcpSocket *, QByteArray> m_received;
    QTimer m_timeout;
    QMetaObject::Connection m_browserAnswer;
    QString m_state;
    quint16 m_port = 0;
};
