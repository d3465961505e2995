#pragma once

#include "sqlstatement.h"
#include "syncserverlinebuffer.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

class QDomElement;
struct SyncDocument;

// The local-network sync server of the phone applications: a line protocol
// over TCP, with XML change documents in both directions. One connection at
// a time holds the exchange; others may connect meanwhile, and pair, but
// never take its place. Everything runs on the GUI thread and nothing waits
// for the user: a partner that needs the user's approval is asked through a
// signal and served when it connects again after the answer.
//
// A partner is served only from the host the user approved it on: a new
// partner is asked about only after it paired on its connection ("+FIRST
// SYNC"), with the code shown beside the question; a known partner that
// connects from another host is asked about again.
//
// The alert window serves one pairing at a time, from its code to the
// user's answer: pairings of other hosts wait their turn, one per host,
// while its code is on show (for a while at most) and its question is open.
class SyncServer : public QTcpServer
{
    Q_OBJECT

public:
    enum class PushResult { Applied, Unusable, NotWritten };

    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    void setDatabase(const QSqlDatabase &database);

    // A line, or a document collected from the partner of the exchange,
    // longer than this many bytes drops the connection.
    void setMaximumMessageSize(int bytes);
    // A connection that holds the exchange, or is waiting to, and neither
    // sends nor receives for this long is dropped.
    void setIdleTimeout(int milliseconds);
    // A connection that sends nothing at all for this long is dropped.
    void setSilentConnectionTimeout(int milliseconds);
    // A pairing's code on show gives way to another host's pairing, or to a
    // question waiting, only after this long.
    void setPairingCodeHold(int milliseconds);

    // Before a connection holds the exchange its lines are short: a command
    // and a partner identifier.
    static constexpr int MaximumLineBeforeExchange = 4096;
    // Connections not holding the exchange, from one host and in all.
    static constexpr int MaximumConnectionsPerHost = 4;
    static constexpr int MaximumConnections = 64;
    // Questions waiting for an answer: one per host, the oldest waiting one
    // giving way to a newcomer beyond this many.
    static constexpr int MaximumWaitingQuestions = 32;

    // The tables of every change document, in document order.
    static const QStringList &synchronisedTables();
    // Four decimal digits, "0000" to "9998".
    static QString makePairingCode();

    // Change documents written from the database.
    QString getChangesForSyncPartner(const QString &partner);
    void getUpdatesOnTableForSyncPartner(SyncDocument &document, const QString &table, const QString &partner,
                                         const SqlStatement &condition);
    void getDeletesOnTableForSyncPartner(SyncDocument &document, const QString &table, const QString &partner,
                                         const SqlStatement &condition);
    void getLocalAttachmentList(SyncDocument &document);
    QStringList getAttachmentListForSyncPartner(const QString &partner);
    QString getChangedAttachment(const QString &uid);

    // Pushed documents. The whole document applies in one transaction; the
    // partner's sync time (the time its change document was built) is
    // recorded with it. Unusable: not a sync document; NotWritten: the
    // database refused a write. Either way nothing changed.
    PushResult processPushedMessage(const QString &partner, const QString &message, const QString &syncTime);
    bool processInsertUpdateOnTable(const QDomElement &element, const QString &table);
    bool processDeletesOnTable(const QDomElement &element, const QString &table);
    bool isUIDOnTable(const QString &uid, const QString &table);

    static QString encodeSyncValue(const QString &text);
    static QString decodeSyncValue(const QString &text);

    // Partner bookkeeping in aisync.
    QDateTime getLastSyncDateForSyncPartner(const QString &partner);
    bool updateSyncStatusForPartner(const QString &partner, const QString &syncTime);

signals:
    // The exchange ended and the connection was closed by the server.
    void closeConnection();
    // The pairing code is to be shown to the desktop user, and hidden again.
    void pairingAlertRequested(const QString &title, const QString &message);
    void pairingAlertDismissed();
    // The user is to allow or refuse a partner; answerPartnerApproval takes
    // the answer. One question is on show at a time.
    void partnerApprovalRequested(const QString &title, const QString &message);

public slots:
    void displayError(QAbstractSocket::SocketError socketError);
    // Reads and answers what every connection has sent.
    void readFortune();
    // The answer to the question on show.
    void answerPartnerApproval(bool allowed);
    // The program ends: every question waiting is answered no, the pairings
    // waiting are dropped, the alert window is told to hide, and nothing is
    // asked or shown any more.
    void stopPairing();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    enum class LineOutcome { Continue, Stop };
    enum class Approval { Approved, Unnamed, NewPartner, NewHost };

    // One peer connection: its socket, the data not yet taken as lines, the
    // host it comes from and the pairing code it was given. A dropped
    // connection is closed at once and freed when the event loop next turns.
    struct Connection
    {
        std::unique_ptr<QTcpSocket> socket;
        QString host;
        SyncServerLineBuffer lines;
        QString pairingCode;
        QTimer timer;
        quint64 order = 0;
        bool heard = false;
        bool reading = false;
        bool closed = false;
    };

    struct ApprovalQuestion
    {
        QString partner;
        QString host;
        QString pairingCode; // the code given on the asking connection, if any
        bool newHost = false;
        bool followsItsCode = false; // asked by the pairing whose code was on show
        quint64 order = 0;
    };

    // Connections.
    void admitConnection(std::unique_ptr<QTcpSocket> socket);
    void makeRoomFrom(const QString &host);
    void readFrom(Connection *connection);
    int lineLimit(const Connection *connection) const;
    bool exchangeRunning();
    void startExchange(Connection *connection);
    void resetExchangeState();
    void dropConnection(Connection *connection, const char *reason);
    void connectionEnded(Connection *connection);
    void freeClosedConnections();
    void endExchange();
    bool takeNextLine(Connection *connection, QString *line);
    void write(Connection *connection, const QString &text);

    // Protocol.
    LineOutcome handleLine(Connection *connection, const QString &line);
    LineOutcome handleExchangeLine(const QString &line);
    LineOutcome answerFirstSync(Connection *connection);
    LineOutcome answerGetSync(Connection *connection, const QString &line);
    LineOutcome answerGetAttachments();
    LineOutcome applyPushed(const QString &reply);
    LineOutcome collectLine(const QString &line);
    bool collectedTextEndsWith(const QString &line, const QString &terminator) const;
    static bool isExchangeLine(const QString &line);

    // Approval of partners and what the alert window shows.
    Approval approvalOf(const QString &partner, const QString &host);
    void bindPartner(const QString &partner, const QString &host);
    void queueApprovalQuestion(ApprovalQuestion question);
    void startPairing(Connection *connection);
    bool questionFollowsItsCode() const;
    bool pairingHoldsTheWindowAgainst(const QString &host) const;
    void showPrompt();

    // Change document helpers.
    QString syncSinceText(const QString &partner);
    bool applyDocumentElements(const QDomElement &root);

    QSqlDatabase _database;
    std::vector<std::unique_ptr<Connection>> _connections;
    quint64 _connectionCount = 0;
    int _silentTimeoutMs;
    int _idleTimeoutMs;
    int _maximumMessageSize = 256 * 1024 * 1024;

    // The exchange: its connection (the Part's one client socket) and state.
    Connection *_exchange = nullptr;
    QString _receivedMessage;
    bool _pushInProgress = false;
    QString _syncPartner;
    QStringList _serverSideAttachmentList;
    // The time at which the partner's change document was built.
    QString _syncTime;

    // The connection whose pairing code is on show and since when, the
    // pairings waiting for theirs, the questions waiting for an answer (the
    // first is asked when no code is on show), and what the alert window
    // shows now.
    Connection *_codeOwner = nullptr;
    QTimer _codeHold;
    int _pairingCodeHoldMs;
    QList<Connection *> _waitingPairings; // oldest first, one per host
    QList<ApprovalQuestion> _approvalQuestions;
    quint64 _questionCount = 0;
    QString _promptShown;
    bool _pairingStopped = false;
    // Approvals whose host could not be stored in the database.
    QHash<QString, QString> _unstoredBindings;
};
