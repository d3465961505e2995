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
    for (const RecordChange &change : changes)
        _sentRecords.noteLocalChange(database(), change.table, change.uid);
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
    _pushCloudRecord.clear();
    _pushSentRecord.clear();
    if (readCloudRecordBeforePush())
        return;
    transferRecordFromTableToCloud(_pushRow.tablename, _pushRow.uid, _pushRow.action, script);
}

bool XAPrivateCloudSyncController::readCloudRecordBeforePush()
{
    // Only a change of named columns merges with the cloud's record; any
    // other sends the local record whole. A record gone here is not brought
    // back by the read.
    if (_pushRow.action != Update || !verifySyncConnection() || !isUIDOnTable(_pushRow.uid, _pushRow.tablename))
        return false;
    const CloudChangedFields::Pending pending = _changedFields.pendingOf(database(), _pushRow.tablename, _pushRow.uid);
    if (pending.all || pending.isEmpty())
        return false;
    postScript(_pushReadManager, QStringLiteral("/readupdate.php"),
               {{QStringLiteral("TABLE"), _pushRow.tablename},
                {QStringLiteral("UID"), _pushRow.uid},
                {QStringLiteral("VERSION"), QStringLiteral("4")}});
    return true;
}

void XAPrivateCloudSyncController::replyPushRecordReadFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    if (endedWithNetworkError(pReply)) {
        // The row stays at the head, as after a failed send.
        endPushChain();
        endSendingWaitingChanges(false);
        return;
    }
    const QVariantMap reply = decodeReply(pReply);
    finishReply(pReply);
    const QString &table = _pushRow.tablename;
    const QString &uid = _pushRow.uid;
    // A record the cloud does not give (refused, not there, another owner's)
    // leaves the row to go out as it is.
    if (replySucceeded(reply) && reply.value(QStringLiteral("ACTION")).toString() == Update
        && reply.value(QStringLiteral("ACTIONTABLE")).toString() == table) {
        for (const QVariant &record : reply.value(QStringLiteral("record")).toList()) {
            if (record.toMap().value(QStringLiteral("uid")).toString() == uid)
                _pushCloudRecord = record.toMap();
        }
    }
    if (!_pushCloudRecord.isEmpty() && isUIDOnTable(uid, table)) {
        processInsertOrUpdateOnTable(table, _pushCloudRecord);
        // The cloud's record refused the change (its task is in the Trash there).
        if (!hasBacklogRows(table, uid)) {
            _pushCloudRecord.clear();
            finishPushStep(ChainedStepDelayMs);
            return;
        }
    }
    transferRecordFromTableToCloud(table, uid, _pushRow.action, pushScriptFor(table, _pushRow.action));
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
            if (!_pushCloudRecord.isEmpty()) {
                // What the cloud holds after this send, as its JSON carries it.
                _pushSentRecord = Json::rawdecode(body.toUtf8());
                _pushSentColumns = _changedFields.pendingOf(database(), table, uid).columns;
            }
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
    const QString action = reply.value(QStringLiteral("action")).toString();
    const QString table = reply.value(QStringLiteral("table")).toString();
    const QString uid = reply.value(QStringLiteral("uid")).toString();
    rememberSentRecord(action, table, uid);
    removeConfirmedBacklogRows(action, table, uid);
    finishPushStep(ChainedStepDelayMs);
}

void XAPrivateCloudSyncController::rememberSentRecord(const QString &action, const QString &table,
                                                      const QString &uid)
{
    if (action == Delete) {
        _sentRecords.forget(database(), table, uid);
    } else if (table == _pushRow.tablename && uid == _pushRow.uid) {
        // Without the cloud's record read before it, nothing of a send is watched.
        if (_pushSentRecord.isEmpty() || action != Update)
            _sentRecords.remember(database(), table, uid, {}, {}, {});
        else
            _sentRecords.remember(database(), table, uid, _pushSentRecord, _pushCloudRecord, _pushSentColumns);
    }
    _pushSentRecord.clear();
    _pushCloudRecord.clear();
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
