// The push of the aisyncdispatch backlog, one row at a time, oldest first.
#include "xaprivatecloudsynccontroller.h"

#include "dbschema.h"
#include "json.h"
#include "logging.h"
#include "sqlrunner.h"

#include <QTimer>

namespace {
const QString Insert = QStringLiteral("INSERT");
const QString Update = QStringLiteral("UPDATE");
const QString Delete = QStringLiteral("DELETE");
} // namespace

QString XAPrivateCloudSyncController::pushScriptFor(const QString &table, const QString &action)
{
    if (!isSynchronisedTable(table))
        return QString();
    const DBCloudScripts &scripts = DBSchema::table(table)->sync.cloud;
    if (action == Insert)
        return scripts.insert;
    if (action == Update)
        return scripts.update;
    if (action == Delete)
        return scripts.remove;
    return QString();
}

bool XAPrivateCloudSyncController::isSynchronisedTable(const QString &table)
{
    const DBTable *schema = DBSchema::table(table);
    return schema && schema->isCloudSynchronised();
}

void XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table,
                                                       const QString &uid)
{
    dispatchSyncRequests({{changetype, table, uid}});
}

void XAPrivateCloudSyncController::dispatchSyncRequests(const QList<RecordChange> &changes)
{
    if (changes.isEmpty())
        return;
    qCDebug(lcSync) << Q_FUNC_INFO << changes.size() << changes.constFirst().changetype << changes.constFirst().table;
    SyncDispatchBacklog::append(database(), changes);
    if (!verifySyncConnection())
        return;
    // Only for an account: without one, a login sends every record whole.
    _changedFields.note(database(), changes);
    // One pass takes the cloud's changes, then the whole backlog, row after row.
    schedulePass();
}

int XAPrivateCloudSyncController::backlogCount() const
{
    return SqlRunner::value(database(), SqlStatement(QStringLiteral("select count(*) from aisyncdispatch"))).toInt();
}

bool XAPrivateCloudSyncController::nextPendingBacklogRow(BacklogRow *row, bool *ok) const
{
    // Rows set aside are skipped; asking for one more row than there are set
    // aside always reaches the first pending one.
    SqlRows query;
    *ok = SqlRunner::exec(database(),
                          SqlStatement(QStringLiteral("select id, action, tablename, uid from aisyncdispatch "
                                                      "order by id asc limit %1")
                                           .arg(_pushSetAside.size() + 1)),
                          &query);
    while (*ok && query.next()) {
        const qint64 id = query.value(0).toLongLong();
        if (_pushSetAside.contains(id))
            continue;
        *row = BacklogRow{id, query.value(1).toString(), query.value(2).toString(), query.value(3).toString()};
        return true;
    }
    return false;
}

bool XAPrivateCloudSyncController::hasPendingBacklogRow() const
{
    BacklogRow row;
    bool ok = false;
    return nextPendingBacklogRow(&row, &ok);
}

void XAPrivateCloudSyncController::dispatchProcessNextPushRequest()
{
    if (_pushOngoing)
        return;
    _pushOngoing = true;
    _pushChainUnderWay = true;
    emit cloudSyncStatusUpdate(_pullQueue.size(), backlogCount());

    bool ok = false;
    if (!nextPendingBacklogRow(&_pushRow, &ok)) {
        endPushChain();
        if (!ok) {
            endSendingWaitingChanges(false);
            return; // the backlog could not be read; the next pass tries again
        }
        if (_fullPushOngoing) {
            _fullPushOngoing = false;
            _updateListOngoing = false;
        }
        qCDebug(lcSync) << "PROCESS SYNC BACKLOG: EMPTY";
        restartAutoUpdateAfterPush();
        // Rows the server refused stay; they were not sent.
        endSendingWaitingChanges(backlogCount() == 0);
        emit cloudSyncCompleted();
        return;
    }

    const QString script = pushScriptFor(_pushRow.tablename, _pushRow.action);
    if (script.isEmpty()) {
        dropBacklogRowsOfRecord(_pushRow.tablename, _pushRow.uid);
        finishPushStep(ChainedStepDelayMs);
        return;
    }
    transferRecordFromTableToCloud(_pushRow.tablename, _pushRow.uid, _pushRow.action, script);
}

bool XAPrivateCloudSyncController::transferRecordFromTableToCloud(const QString &table, const QString &uid,
                                                                  const QString &changetype,
                                                                  const QString &restScript)
{
    QString body;
    if (changetype == Delete) {
        body = Json::encode({{QStringLiteral("table"), table}, {QStringLiteral("uid"), uid}});
    } else if (changetype == Insert || changetype == Update) {
        QVariantMap record;
        switch (readRecord(table, uid, &record)) {
        case RecordRead::Failed:
            // A failed read is no proof that the record is gone: keep its rows.
            endPushChain();
            endSendingWaitingChanges(false);
            return false;
        case RecordRead::Missing:
            dropBacklogRowsOfRecord(table, uid);
            finishPushStep(ChainedStepDelayMs);
            return true;
        case RecordRead::Found:
            body = Json::encode(record);
            // The row under way is covered even when the newest id cannot be read.
            _pushCoveredId = qMax(
                _pushRow.id,
                SqlRunner::value(database(), SqlStatement(QStringLiteral("select max(id) from aisyncdispatch")))
                    .toLongLong());
            break;
        }
    } else {
        dropBacklogRowsOfRecord(table, uid);
        finishPushStep(ChainedStepDelayMs);
        return true;
    }

    if (!accessCloud(restScript, body)) {
        endPushChain();
        endSendingWaitingChanges(false);
        return false;
    }
    return true;
}

void XAPrivateCloudSyncController::dropBacklogRowsOfRecord(const QString &table, const QString &uid)
{
    qCDebug(lcSync) << "DROPPING BACKLOG ROWS:" << table;
    if (SqlRunner::exec(database(), SqlStatement(QStringLiteral("delete from aisyncdispatch where tablename = ? and uid = ?"),
                                                 {table, uid})))
        _changedFields.forget(database(), table, uid);
}

bool XAPrivateCloudSyncController::hasBacklogRows(const QString &table, const QString &uid) const
{
    return SqlRunner::value(database(),
                            SqlStatement(QStringLiteral("select count(*) from aisyncdispatch where tablename = ? and uid = ?"),
                                         {table, uid}))
               .toInt()
           > 0;
}

void XAPrivateCloudSyncController::removeConfirmedBacklogRows(const QString &action, const QString &table,
                                                              const QString &uid)
{
    // One confirmed send carries the state read for it, so it confirms the
    // record's inserts and updates up to that read; a change made while the
    // send was under way waits for its own.
    if (action == Insert || action == Update) {
        SqlRunner::exec(database(),
                        SqlStatement(QStringLiteral("delete from aisyncdispatch where tablename = ? and uid = ? "
                                                    "and action in ('INSERT', 'UPDATE') and id <= ?"),
                                     {table, uid, _pushCoveredId}));
    } else {
        SqlRunner::exec(database(),
                        SqlStatement(QStringLiteral("delete from aisyncdispatch where action = ? and tablename = ? "
                                                    "and uid = ?"),
                                     {action, table, uid}));
    }
    // A change made while the send was under way keeps the columns for its own.
    if (_changedFields.holds(database(), table, uid) && !hasBacklogRows(table, uid))
        _changedFields.forget(database(), table, uid);
}

void XAPrivateCloudSyncController::replyAccessCloudRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (endedWithNetworkError(pReply)) {
        // The row stays at the head; the next pass or queued change sends it again.
        endPushChain();
        return;
    }
    const QVariantMap reply = decodeReply(pReply);
    finishReply(pReply);
    if (!replySucceeded(reply)) {
        handlePushRejection();
        return;
    }
    _pushRejections.remove(_pushRow.id);
    removeConfirmedBacklogRows(reply.value(QStringLiteral("action")).toString(),
                               reply.value(QStringLiteral("table")).toString(),
                               reply.value(QStringLiteral("uid")).toString());
    finishPushStep(ChainedStepDelayMs);
}

// A refused row is tried again a few times, then set aside until the next
// update check, so that it holds up neither the later rows nor the pull.
void XAPrivateCloudSyncController::handlePushRejection()
{
    const int attempts = ++_pushRejections[_pushRow.id];
    if (attempts >= MaxPushAttempts) {
        qCWarning(lcSync) << "PUSH REFUSED - SETTING ASIDE:" << _pushRow.action << _pushRow.tablename;
        _pushRejections.remove(_pushRow.id);
        _pushSetAside.insert(_pushRow.id);
    }
    finishPushStep(QueuedStepDelayMs);
}

void XAPrivateCloudSyncController::endPushChain()
{
    _pushOngoing = false;
    _pushChainUnderWay = false;
}

void XAPrivateCloudSyncController::finishPushStep(int nextStepDelayMs)
{
    _pushOngoing = false;
    QTimer::singleShot(nextStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPushRequest);
}

bool XAPrivateCloudSyncController::sendWaitingChanges()
{
    if (!verifySyncConnection() || !_onlineState->isOnline())
        return false;
    if (backlogCount() == 0) {
        QTimer::singleShot(0, this, [this] { emit waitingChangesSent(); });
        return true;
    }
    _sendingWaitingChanges = true;
    // Asked for now: rows refused earlier are tried again too.
    _pushSetAside.clear();
    // A pass under way ends with the push; this one starts when none is.
    checkCloudForUpdates();
    return true;
}

void XAPrivateCloudSyncController::endSendingWaitingChanges(bool sent)
{
    if (!_sendingWaitingChanges)
        return;
    _sendingWaitingChanges = false;
    if (sent)
        emit waitingChangesSent();
    else
        emit waitingChangesNotSent();
}

void XAPrivateCloudSyncController::restartAutoUpdateAfterPush()
{
    if (_autoUpdateTimer->isActive())
        return;
    if (_restoreAutoUpdateInterval == 0)
        enableAutoUpdate(UpdateIntervalMs);
    else if (_restoreAutoUpdateInterval > 0)
        enableAutoUpdate(_restoreAutoUpdateInterval);
}
