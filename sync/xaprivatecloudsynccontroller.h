#pragma once

#include "cloudchangedfields.h"
#include "cloudsentrecords.h"
#include "syncdispatcher.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSslError>
#include <QVariantMap>

#include <memory>
#include <set>

class QNetworkAccessManager;
class QNetworkConfigurationManager;
class QTimer;

// Whether the machine is online; a pass is not started while it is not.
class OnlineState
{
public:
    virtual ~OnlineState() = default;
    virtual bool isOnline() const = 0;
};

// The bearer's answer; a machine of which the bearer knows nothing counts as
// online, so that a pass is never blocked by missing information.
class NetworkOnlineState : public OnlineState
{
public:
    NetworkOnlineState();
    ~NetworkOnlineState() override;
    bool isOnline() const override;

private:
    std::unique_ptr<QNetworkConfigurationManager> m_manager;
};

// The client of the private cloud: pushes the aisyncdispatch backlog to the
// server's scripts and pulls the changes of other devices and shared projects,
// in passes driven by the automatic-update timer. Everything runs on the GUI
// thread, chained by network replies and single-shot timers.
class XAPrivateCloudSyncController : public QObject, public SyncDispatcher
{
    Q_OBJECT

public:
    // How often a connected client looks for changes in the cloud.
    static constexpr int UpdateIntervalMs = 10000;

    explicit XAPrivateCloudSyncController(QObject *parent = nullptr);
    ~XAPrivateCloudSyncController() override;

    // The connection the client's SQL runs on; "MASTER" until one is set.
    void setDatabase(const QSqlDatabase &database);
    QSqlDatabase database() const;
    void setOnlineState(std::unique_ptr<OnlineState> onlineState);

    // Connection settings (request frame, reply judging).
    bool verifySyncConnection(bool autoOpenConnection = false);
    bool hasValidConnection();
    bool reloadSyncConnection();
    // The account changed: a login that replaced (0) or merges (1) the local
    // data, or a logout (-1). The connection is read again; a login's starts
    // syncing, a merge by sending every local record; a logout clears the
    // backlog, the sync members and the projects shared with the account.
    // True when the client is connected.
    bool reloadForAccountChange(int mergeType);
    bool accessCloud(const QString &restScript, const QString &json);
    // Sends what waits in the backlog now, after the cloud's changes came in;
    // false when no pass can start (no connection, the machine offline).
    // waitingChangesSent() or waitingChangesNotSent() tells how it ended.
    bool sendWaitingChanges();
    // Whether the server answered the last request that went out: one that
    // could not reach it (refused, timed out, no route, the proxy) makes it
    // unreachable until the next answer.
    bool cloudIsReachable() const { return _cloudReachable; }

    // Push of the backlog.
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;
    void dispatchSyncRequests(const QList<RecordChange> &changes) override;
    bool transferRecordFromTableToCloud(const QString &table, const QString &uid, const QString &changetype,
                                        const QString &restScript);
    int backlogCount() const;

    // Pull of remote changes.
    QString processInsertOrUpdateOnTable(const QString &table, const QVariantMap &recordmap);
    void storeLastSyncId(qint64 lid);
    bool isUIDOnTable(const QString &uid, const QString &table) const;

    // Passes, timer, full push and resets.
    void enableAutoUpdate(int checkFrequency);
    void disableAutoUpdate();
    QStringList uidListForTable(const QString &table) const;
    void clearSyncBacklog();
    void removeSharedProjects();
    void resetSyncMember();

    // Invitations of the account (xaprivatecloudsynccontroller_invitations.cpp).
    // The model fills its rows from the list reply; an answer makes it ask again.

signals:
    void cloudSyncConnectionStatusChanged();
    void cloudSyncStarted();
    void cloudSyncStatusUpdate(int pull, int push);
    void cloudSyncFailed(int errorCode);
    void cloudReachabilityChanged(bool reachable);
    void cloudSyncCompleted();
    void reloadAfterSyncCompleted();
    void invitationListUpdated(QByteArray json);
    void invitationListChanged();
    void waitingChangesSent();
    void waitingChangesNotSent();

public slots:
    void networkReplyCleanUp(QNetworkReply *pReply);
    void dispatchProcessNextPushRequest();
    void checkCloudForUpdates();
    void dispatchProcessNextPullRequest();
    void processCloudMergeList();
    void checkForInvitations();
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);

private slots:
    void replyCheckForInvitationsRequestFinished(QNetworkReply *pReply);
    void _processInvitation(const QString &actionType, const QString &aisyncmembers_uid,
                            const QString &targetdbname);
    void replyProcessInvitationRequestFinished(QNetworkReply *pReply);
    void _clearSyncBacklogCompleted();
    void replyAccessCloudRequestFinished(QNetworkReply *pReply);
    void replyPushRecordReadFinished(QNetworkReply *pReply);
    void replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply);
    void replyCheckCloudForUpdatesRequestSslErrors(QNetworkReply *pReply, const QList<QSslError> &errors);
    void processCloudUpdateList();
    void replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply);
    void _processCloudMergeListForTable(const QString &table);
    void processCloudMergeListPull();
    void replyProcessCloudMergeListRequestFinished(QNetworkReply *pReply);
    void processCloudPullRecord(const QString &table, const QString &uid, const QString &userdbname = QString());
    void replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply);
    void replyprocessCloudPullRecordSslErrors(QNetworkReply *pReply, const QList<QSslError> &errors);
    void finalizeProcessOngoing(const QString &actiontable, const QString &processedUID);
    void finalizeProcessNextPullRequest();

private:
    using QueryItems = QList<QPair<QString, QString>>;

    // A queued change, a pass or a refused row waits a little, so that a burst
    // of edits of one record goes out once; the next row or entry after a
    // reply follows at once, paced by the server's replies.
    static constexpr int QueuedStepDelayMs = 200;
    static constexpr int ChainedStepDelayMs = 0;
    static constexpr int RequestTimeoutMs = 60000;
    // Attempts of a row the server refuses before it is set aside.
    static constexpr int MaxPushAttempts = 3;

    struct BacklogRow
    {
        qint64 id = -1;
        QString action;
        QString tablename;
        QString uid;
    };

    // Request frame and replies.
    QNetworkAccessManager *createManager();
    QUrl scriptUrl(const QString &scriptPath, const QueryItems &items) const;
    QNetworkReply *postScript(QNetworkAccessManager *manager, const QString &scriptPath,
                              const QueryItems &items = {}, const QByteArray &body = QByteArray());
    QueryItems versionAndLastIdItems() const;
    // True (and the reply ended) when the reply carries a network error.
    bool endedWithNetworkError(QNetworkReply *pReply);
    static QVariantMap decodeReply(QNetworkReply *pReply);
    static bool replySucceeded(const QVariantMap &reply);
    static void rejectSslErrors(QNetworkReply *pReply, const QList<QSslError> &errors);
    static void finishReply(QNetworkReply *pReply);
    void noteCloudReached(bool reached);

    // Script table.
    static QString pushScriptFor(const QString &table, const QString &action);
    static bool isSynchronisedTable(const QString &table);

    // Push.
    bool nextPendingBacklogRow(BacklogRow *row, bool *ok) const;
    // A row not set aside waits (false also when the backlog cannot be read).
    bool hasPendingBacklogRow() const;
    void dropBacklogRowsOfRecord(const QString &table, const QString &uid);
    void removeConfirmedBacklogRows(const QString &action, const QString &table, const QString &uid);
    // An update of named columns first reads the cloud's record, so that the
    // columns not changed here go out as the cloud holds them; false when the
    // row goes out without.
    bool readCloudRecordBeforePush();
    // The cloud confirmed the record sent: what it replaced is watched.
    void rememberSentRecord(const QString &action, const QString &table, const QString &uid);
    void handlePushRejection();
    void finishPushStep(int nextStepDelayMs);
    void endPushChain();
    // The end of a send asked for by sendWaitingChanges(), if one is under way.
    void endSendingWaitingChanges(bool sent);
    void restartAutoUpdateAfterPush();

    // Records.
    enum class RecordRead { Found, Missing, Failed };
    // The columns of a record changed here and not yet confirmed: those a
    // pull leaves as they are.
    CloudChangedFields::Pending localChangesOf(const QString &table, const QString &uid);
    // What a record read from the cloud does to this device's changes of it.
    struct PullMerge
    {
        // The local columns the pull leaves as they are: the changes waiting
        // here, and those this device sent that a device which had not seen
        // them sent back undone.
        CloudChangedFields::Pending kept;
        CloudSentRecords::Reading reading;
        // The undone change moved the task to the Trash: it goes out whole.
        bool sendAgainWhole = false;
        // The changes made here are not kept: the task is in the Trash there.
        bool trashedElsewhere = false;
    };
    PullMerge mergeOnPull(const QString &table, const QString &uid, const QVariantMap &record);
    // Once the record is written: the undone changes go out again, a change
    // that met the Trash leaves the backlog and its user is told.
    void finishPullMerge(const QString &table, const QString &uid, const QVariantMap &record, const PullMerge &merge);
    bool changeMeetsTrash(const QString &table, const QString &uid, const QVariantMap &record,
                          const CloudChangedFields::Pending &kept, const CloudSentRecords::Reading &reading) const;
    bool hasBacklogRows(const QString &table, const QString &uid) const;
    RecordRead readRecord(const QString &table, const QString &uid, QVariantMap *record) const;
    void removeJoinedProject(const QString &projectUID);
    bool deleteRowByUID(const QString &table, const QString &uid);

    // Passes: the cloud's changes come in before this device's go out.
    void schedulePass();
    void pushIfBacklogPending();

    // Pull.
    void takeChangeList(QNetworkReply *pReply, const QDateTime &requestTime);
    void resolvePullEntry(qint64 id);
    void endPull();

    std::unique_ptr<OnlineState> _onlineState;
    QSqlDatabase _database;

    QString _token;
    QString _server;
    QString _accessUID;
    int _ignoreProxy = 0;
    int _useSSL = 0;

    QNetworkAccessManager *_updateCheckManager = nullptr;
    QNetworkAccessManager *_updateListManager = nullptr;
    QNetworkAccessManager *_mergeListManager = nullptr;
    QNetworkAccessManager *_pushManager = nullptr;
    QNetworkAccessManager *_recordManager = nullptr;
    QNetworkAccessManager *_pushReadManager = nullptr;
    QNetworkAccessManager *_invitationListManager = nullptr;
    QNetworkAccessManager *_invitationProcessManager = nullptr;

    QList<QVariantMap> _pullQueue;
    QList<QVariantMap> _pullInFlight;
    // Change ids of the current list not yet applied or skipped; the stored
    // last sync id never passes the lowest of them.
    std::set<qint64> _pullUnresolvedIds;
    qint64 _pullHighestListId = 0;

    int _restoreAutoUpdateInterval = -1;
    QTimer *_autoUpdateTimer = nullptr;

    bool _updateCheckOngoing = false;
    bool _updateListOngoing = false;
    bool _fullPushOngoing = false;
    QDateTime _lastUpdateListRequest;
    QDateTime _lastMergeListRequest;
    bool _pushOngoing = false;
    // From the first row a push step takes until the backlog runs dry or a
    // row stops it: a pass does not start in between.
    bool _pushChainUnderWay = false;
    bool _pullOngoing = false;
    bool _pushAfterCheckScheduled = false;
    bool _sendingWaitingChanges = false;
    bool _cloudReachable = true;

    // The backlog row under way, rows the server refused and how often, and
    // refused rows set aside until the next update check.
    BacklogRow _pushRow;
    QHash<qint64, int> _pushRejections;
    QSet<qint64> _pushSetAside;
    // The newest backlog row when the record under way was read: later rows
    // hold changes the send did not carry.
    qint64 _pushCoveredId = 0;
    CloudChangedFields _changedFields;
    // The row under way: the cloud's record read before it, what went out
    // (as the cloud's JSON carries both) and the columns changed here.
    QVariantMap _pushCloudRecord;
    QVariantMap _pushSentRecord;
    QSet<QString> _pushSentColumns;
    CloudSentRecords _sentRecords;
};
