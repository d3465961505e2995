#pragma once

#include "sqlstatement.h"
#include "syncserverlinebuffer.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class QDomElement;
struct SyncDocument;

// The local-network sync server of the phone applications: a line protocol
// over one TCP connection at a time, with XML change documents in both
// directions. Everything runs on the GUI thread and nothing waits for the
// user: a partner that needs the user's approval is asked through a signal
// and served when it connects again after the answer.
class SyncServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit SyncServer(QObject *parent = nullptr);
    ~SyncServer() override;

    void setDatabase(const QSqlDatabase &database);

    // A line, or a document collected from the peer, longer than this many
    // bytes drops the connection.
    void setMaximumMessageSize(int bytes);
    // A connection that neither sends nor receives for this long is dropped,
    // so that a vanished phone does not keep others out.
    void setIdleTimeout(int milliseconds);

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
    // partner's sync time (the time its change document was built) is recorded
    // with it. False, and nothing changed, when any part fails.
    bool processPushedMessage(const QString &partner, const QString &message, const QString &syncTime);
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
    // The user is to allow or refuse a new partner; answerPartnerApproval
    // takes the answer. One question is open at a time.
    void partnerApprovalRequested(const QString &title, const QString &message);

public slots:
    void displayError(QAbstractSocket::SocketError socketError);
    void readFortune();
    // The answer to the open question of partnerApprovalRequested.
    void answerPartnerApproval(bool allowed);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    enum class LineOutcome { Continue, Stop };

    struct ApprovalQuestion
    {
        QString partner;
        QString pairingCode; // the code given on the asking connection, if any
    };

    // Connection handling.
    bool exchangeRunning();
    void resetConnectionState();
    void dropConnection(const char *reason);
    void endExchange();
    bool takeNextLine(QString *line);
    void write(const QString &text);

    // Protocol.
    LineOutcome handleLine(const QString &line);
    LineOutcome answerFirstSync();
    LineOutcome answerGetSync(const QString &line);
    LineOutcome answerGetAttachments();
    LineOutcome applyPushedAttachment();
    LineOutcome collectLine(const QString &line);
    bool collectedTextEndsWith(const QString &line, const QString &terminator) const;
    bool ensurePartnerApproved();

    // Approval of new partners.
    bool isPartnerAllowed(const QString &partner);
    void queueApprovalQuestion(const QString &partner);
    void askNextApprovalQuestion();
    void dismissPairingCode();

    // Change document helpers.
    QString syncSinceText(const QString &partner);
    bool applyDocumentElements(const QDomElement &root);

    QString _receivedMessage;
    QSqlDatabase _database;
    QPointer<QTcpSocket> _socket;
    bool _pushInProgress = false;
    QString _syncPartner;
    QStringList _serverSideAttachmentList;

    // Per connection: the peer's data not yet taken as lines, whether the
    // current partner may be served, the code shown for this connection and
    // the time at which the partner's change document was built.
    SyncServerLineBuffer _pendingLines;
    bool _partnerApproved = false;
    QString _pairingCode;
    QString _syncTime;
    int _maximumMessageSize = 256 * 1024 * 1024;
    QTimer _idleTimer;

    // Partners the user allowed while the program runs (their first pushed
    // document makes them known for good), the questions waiting for an
    // answer (the first one is asked) and whether the pairing code is on show.
    QSet<QString> _approvedPartners;
    QList<ApprovalQuestion> _approvalQuestions;
    bool _pairingCodeShown = false;
};
