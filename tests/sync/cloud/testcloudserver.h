#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrlQuery>
#include <QVariantMap>

class QTcpSocket;

// A private cloud of our own for the tests: HTTP or HTTPS on 127.0.0.1,
// speaking the synchronisation scripts under "/skarnel4". It keeps records
// and a numbered change list per server, so that several clients can be
// synchronised through it, and it can be told to fail.
class TestCloudServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class Failure {
        NoReply,      // the connection is closed without an answer
        SuccessFalse, // {"success": false}
        NotJson,      // a body that is no JSON
        HttpError,    // status 500
        FixedBody,    // the body given to answerScript
    };

    struct Request
    {
        QString path;
        QByteArray rawQuery;
        QUrlQuery query;
        QByteArray contentType;
        QByteArray body;
    };

    struct Change
    {
        qint64 id = 0;
        QString tablename;
        QString uid;
        QString syncpartner;
        QString ownerdbname;
        QString changetype;
    };

    explicit TestCloudServer(bool secure, QObject *parent = nullptr);
    ~TestCloudServer() override;

    bool start();
    // Host and port as the client's server setting holds them.
    QString address() const;

    // An empty access uid lets every device of the account in.
    void addAccount(const QString &token, const QString &accessUID);

    // The account scripts: a user who logs in with e-mail and password gets
    // the token; the token "deactivated" stands for a closed account. A
    // signed-up user gets a token of the server's making.
    void addUser(const QString &email, const QString &password, const QString &token,
                 const QString &taskByMailAddress = QString());
    QString tokenOf(const QString &email) const { return m_users.value(email.toLower()).token; }
    bool hasUser(const QString &email) const { return m_users.contains(email.toLower()); }

    // An invitation for the account of the token. Accepting it makes the
    // owner's project (and its other records) a shared change of the owner's
    // database, which the next pull brings.
    struct Invitation
    {
        QString invitedby;
        QString name;
        QString invited;
        QString status = QStringLiteral("UNVERIFIED");
        QString accessuid;
        QString targetdbname;
        QString aisyncmembers_uid;
        // table -> records of the shared project
        QList<QPair<QString, QVariantMap>> records;
        // Sent only when set.
        QString membertype;
    };
    void addInvitation(const QString &token, const Invitation &invitation);
    QList<Invitation> invitations(const QString &token) const { return m_invitations.value(token); }

    // Makes requests of a script fail; with a uid only those naming it (the
    // UID query item or the body's "uid"); times < 0 means every request.
    void failScript(const QString &scriptPath, Failure failure, int times = -1, const QString &uid = QString());
    // Answers every request of the script with this body.
    void answerScript(const QString &scriptPath, const QByteArray &body);
    void clearFailures();
    void setReplyDelay(int milliseconds);

    // A change made by another client; id < 0 takes the next free id.
    qint64 addChange(const QString &table, const QString &uid, const QString &changetype, const QString &syncpartner,
                     const QVariantMap &record = QVariantMap(), qint64 id = -1,
                     const QString &ownerdbname = QString());
    QVariantMap record(const QString &table, const QString &uid) const;
    bool hasRecord(const QString &table, const QString &uid) const;
    QList<Change> changes() const { return m_changes; }

    QList<Request> requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &scriptPath) const;
    // The requests that sent a record or a deletion, in order.
    QList<Request> pushRequests() const;
    // The paths of the requests, in order, for a failure's report.
    QStringList requestPaths() const
    {
        QStringList paths;
        for (const Request &request : m_requests)
            paths << request.path;
        return paths;
    }
    void clearRequests();
    // Time between a request's first bytes and its answer, summed over all requests.
    double replySeconds() const { return m_replyNanoseconds / 1e9; }

    // The CA the clients must trust for the secure server.
    static QSslCertificate certificate();
    static void trustCertificate(bool trusted);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct FailureRule
    {
        QString scriptPath;
        Failure failure;
        int times;
        QString uid;
        QByteArray body;
    };

    void readRequests(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request, qint64 receivedAt);
    bool applyFailure(QTcpSocket *socket, const Request &request, qint64 receivedAt);
    QVariantMap handle(const Request &request);
    // An account script's answer; false when the request is none.
    bool handleAccountScript(const Request &request, QVariantMap *reply);
    QVariantMap processInvitation(const QString &token, const QVariantMap &answer);
    void write(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, qint64 receivedAt);

    bool m_secure;
    QHash<QString, QString> m_accounts; // token to access uid
    struct User
    {
        QString password;
        QString token;
        QString taskByMail;
    };
    QHash<QString, User> m_users; // by e-mail in lower case
    QHash<QString, QList<Invitation>> m_invitations; // by token
    QList<FailureRule> m_failures;
    int m_replyDelay = 0;
    QHash<QString, QHash<QString, QVariantMap>> m_records;
    QList<Change> m_changes;
    qint64 m_nextChangeId = 1;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, qint64> m_requestStarted;
    QElapsedTimer m_clock;
    qint64 m_replyNanoseconds = 0;
};
