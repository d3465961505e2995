// Synchronisation passes, the automatic-update timer, the full push and the
// resets after a logout.
#include "xaprivatecloudsynccontroller.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"

#include <QNetworkConfigurationManager>
#include <QTimer>

// Opens a synchronisation pass with an update check and decides what follows: reported changes
// lead to the pull, whose end pushes the waiting rows, while a check without changes may go
// straight to the push. The steps are chained by single-shot timers, and the flags and queues
// shared with pull and push keep a second pass from starting meanwhile. The full push uses the
// same backlog, filled with the records of whole tables. The resets empty the backlog, the pull
// state and the sharing data.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
NetworkOnlineState::NetworkOnlineState()
    : m_manager(std::make_unique<QNetworkConfigurationManager>())
{
    m_manager->updateConfigurations();
}

NetworkOnlineState::~NetworkOnlineState() = default;

bool NetworkOnlineState::isOnline() const
{
    // With no configuration known, the manager has nothing to judge by and would report offline,
    // which would block each pass; an empty list therefore counts as online.
    return m_manager->isOnline() || m_manager->allConfigurations().isEmpty();
}
QT_WARNING_POP

void XAPrivateCloudSyncController::checkCloudForUpdates()
{
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    if (!_pullInFlight.isEmpty() || !_pullQueue.isEmpty()) {
        qCDebug(lcSync).nospace() << "still processing - bailing out. (" << _pullInFlight.size() << "/"
                                  << _pullQueue.size() << ")";
        return;
    }
    // The chain flag is tested, not the flag of a single push step: that one drops between two
    // rows, and a check could slip into the gap.
    if (_updateCheckOngoing || _updateListOngoing || _pushChainUnderWay || _pullOngoing) {
        qCDebug(lcSync) << "update or check ongoing - bailing out.";
        return;
    }
    if (!_onlineState->isOnline()) {
        qCDebug(lcSync) << "network not accessible - bailing out.";
        return;
    }
    // The cloud's changes come in first, merged field by field into what
    // waits here; the push then sends records that carry both.
    _updateCheckOngoing = true;
    postScript(_updateCheckManager, QStringLiteral("/updatecheck.php"), versionAndLastIdItems());
}

void XAPrivateCloudSyncController::replyCheckCloudForUpdatesRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (endedWithNetworkError(pReply)) {
        _updateCheckOngoing = false;
        return;
    }
    const QVariantMap reply = decodeReply(pReply);
    // Cleared on each path that handles a reply; left set, it would make later checks bail out.
    _updateCheckOngoing = false;
    if (replySucceeded(reply)) {
        // Rows the server refused are offered again from this pass on.
        _pushSetAside.clear();
        // Own and shared changes count together: 3 and 2 give 5 and start the pull. A missing
        // field counts as 0.
        const int changes = reply.value(QStringLiteral("updates")).toInt()
                            + reply.value(QStringLiteral("sharedupdates")).toInt();
        if (changes > 0) {
            // The pull's end pushes what waits.
            QTimer::singleShot(0, this, &XAPrivateCloudSyncController::processCloudUpdateList);
        } else if (!_pushAfterCheckScheduled || hasPendingBacklogRow()) {
            // The first successful check starts the push even with an empty backlog, since the
            // push's end also restarts the automatic update and reports completion. Later checks
            // start it only for a pending row.
            _pushAfterCheckScheduled = true;
            QTimer::singleShot(QueuedStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
        }
    } else {
        // After a refused check, the next successful one starts the push unconditionally again.
        _pushAfterCheckScheduled = false;
        endSendingWaitingChanges(false);
    }
    finishReply(pReply);
}

void XAPrivateCloudSyncController::enableAutoUpdate(int checkFrequency)
{
    // Set before the connection check, so the timer has the new interval even if it is not started
    // here.
    _autoUpdateTimer->setInterval(checkFrequency);
    if (!verifySyncConnection())
        return;
    _autoUpdateTimer->start();
    // The timer first fires after a full interval; this pass does not wait for it.
    schedulePass();
}

void XAPrivateCloudSyncController::schedulePass()
{
    QTimer::singleShot(QueuedStepDelayMs, this, &XAPrivateCloudSyncController::checkCloudForUpdates);
}

void XAPrivateCloudSyncController::pushIfBacklogPending()
{
    // Rows set aside after refusals do not count as pending, so they alone start no push.
    if (hasPendingBacklogRow())
        QTimer::singleShot(ChainedStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

void XAPrivateCloudSyncController::disableAutoUpdate()
{
    _autoUpdateTimer->stop();
}

void XAPrivateCloudSyncController::processCloudMergeList()
{
    if (!verifySyncConnection())
        return;
    // Both flags stay set until the push finds no pending row; until then, update checks bail out.
    _updateListOngoing = true;
    _fullPushOngoing = true;
    emit cloudSyncStarted();
    {
        ScopedTransaction transaction(database());
        // In the order the server needs them: a record after those it refers to.
        for (const QString &table : DBSchema::fullPushTables())
            _processCloudMergeListForTable(table);
        transaction.commit();
    }
    // The caller stopped the automatic update; it restarts once the backlog is empty.
    _restoreAutoUpdateInterval = 0;
    if (verifySyncConnection())
        QTimer::singleShot(QueuedStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

void XAPrivateCloudSyncController::_processCloudMergeListForTable(const QString &table)
{
    QList<RecordChange> changes;
    // Each record is queued as an insert, whether or not the cloud already has it.
    for (const QString &uid : uidListForTable(table))
        changes << RecordChange{QStringLiteral("INSERT"), table, uid};
    ScopedTransaction transaction(database());
    // A failed statement leaves the scope uncommitted: the whole full push rolls back.
    if (SyncDispatchBacklog::append(database(), changes))
        transaction.commit();
}

QStringList XAPrivateCloudSyncController::uidListForTable(const QString &table) const
{
    // A table name cannot be bound as an SQL parameter and goes into the text, so only names found
    // in the schema get that far.
    if (!DBSchema::table(table))
        return {};
    return SqlRunner::column(database(), SqlStatement(QStringLiteral("select uid from %1").arg(table)));
}

void XAPrivateCloudSyncController::clearSyncBacklog()
{
    // The notes on changed fields and sent records belong to the backlog and go with it; the state
    // in memory follows in a later step.
    SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aisyncdispatch")));
    _changedFields.forgetAll(database());
    _sentRecords.forgetAll(database());
    QTimer::singleShot(QueuedStepDelayMs, this, &XAPrivateCloudSyncController::_clearSyncBacklogCompleted);
}

void XAPrivateCloudSyncController::_clearSyncBacklogCompleted()
{
    _pullInFlight.clear();
    _pullQueue.clear();
    _pullUnresolvedIds.clear();
    endPushChain();
    _pullOngoing = false;
    _pushRejections.clear();
    _pushSetAside.clear();
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
}

void XAPrivateCloudSyncController::removeSharedProjects()
{
    const QStringList projects = SqlRunner::column(
        database(), SqlStatement(QStringLiteral("select uid from aiprojects "
                                                "where (informonprogress is not null and informonprogress <> '')")));
    qCDebug(lcSync) << "FOUND SHARED PROJECTS: " << projects.size();
    // Items go before their project, and a failed delete returns without the commit, so either all
    // the shared projects found go or none.
    ScopedTransaction transaction(database());
    for (const QString &project : projects) {
        if (!SqlRunner::exec(database(),
                             SqlStatement(QStringLiteral("delete from aiitems where aiprojects_uid = ?"), {project}))
            || !SqlRunner::exec(database(),
                                SqlStatement(QStringLiteral("delete from aiprojects where uid = ?"), {project})))
            return;
    }
    transaction.commit();
}

void XAPrivateCloudSyncController::resetSyncMember()
{
    SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aisyncmembers")));
}
