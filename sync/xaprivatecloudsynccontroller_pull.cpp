// The pull of remote changes: change list, one record request per entry, and
// the last sync id that never passes an entry that was not applied.
#include "xaprivatecloudsynccontroller.h"

#include "logging.h"
#include "preferencestore.h"

#include <QTimer>

#include <algorithm>

namespace {
// Fetches the cloud's change list and works through it one entry at a time. Entries wait in a
// queue; one that needs its record moves to the in-flight list until the reply has been applied,
// while skipped entries and deletions are settled on the spot. Beside them, the set of unresolved
// ids decides how far the stored last sync id may advance. Success or failure, each entry ends in
// the same finalising step, which starts the next entry or closes the pull and hands over to the
// push.
const QString LastSyncIdKey = QStringLiteral("prefPrivateCloudLastSyncID");
// The fields kept from a list entry, all as strings; one the server leaves out becomes an empty
// string.
const QStringList EntryKeys = {QStringLiteral("tablename"), QStringLiteral("uid"),         QStringLiteral("syncpartner"),
                               QStringLiteral("id"),        QStringLiteral("ownerdbname"), QStringLiteral("changetype")};

// Ids are held as text, so "42" gives 42; a missing or unreadable id gives 0.
qint64 entryId(const QVariantMap &entry)
{
    return entry.value(QStringLiteral("id")).toLongLong();
}
} // namespace

void XAPrivateCloudSyncController::processCloudUpdateList()
{
    // A new list replaces the queue and the unresolved ids, so none is requested while entries of
    // the last one are still being worked on.
    if (!verifySyncConnection() || !_pullQueue.isEmpty() || !_pullInFlight.isEmpty())
        return;
    _updateListOngoing = true;
    emit cloudSyncStarted();
    _lastUpdateListRequest = QDateTime::currentDateTime();
    postScript(_updateListManager, QStringLiteral("/updatelist.php"), versionAndLastIdItems());
}

void XAPrivateCloudSyncController::processCloudMergeListPull()
{
    if (!verifySyncConnection())
        return;
    _lastMergeListRequest = QDateTime::currentDateTime();
    // Uses the script of the update list, but sends neither version nor last sync id.
    postScript(_mergeListManager, QStringLiteral("/updatelist.php"));
}

void XAPrivateCloudSyncController::replyProcessCloudUpdateListRequestFinished(QNetworkReply *pReply)
{
    takeChangeList(pReply, _lastUpdateListRequest);
}

void XAPrivateCloudSyncController::replyProcessCloudMergeListRequestFinished(QNetworkReply *pReply)
{
    takeChangeList(pReply, _lastMergeListRequest);
}

// Takes the reply to either list request; the two differ only in the request time, which is stored
// as the time of the last sync instead of the reply's arrival.
void XAPrivateCloudSyncController::takeChangeList(QNetworkReply *pReply, const QDateTime &requestTime)
{
    if (!pReply)
        return;
    if (endedWithNetworkError(pReply)) {
        _updateListOngoing = false;
        return;
    }
    const QVariantMap reply = decodeReply(pReply);
    if (replySucceeded(reply)) {
        // Queue, unresolved ids and highest id describe one list and must be replaced together; an
        // old id left in the set would hold back the last sync id.
        _pullQueue.clear();
        _pullUnresolvedIds.clear();
        _pullHighestListId = 0;
        const QVariantList list = reply.value(QStringLiteral("list")).toList();
        for (const QVariant &item : list) {
            const QVariantMap source = item.toMap();
            QVariantMap entry;
            for (const QString &key : EntryKeys)
                entry.insert(key, source.value(key).toString());
            _pullQueue << entry;
            _pullUnresolvedIds.insert(entryId(entry));
            _pullHighestListId = std::max(_pullHighestListId, entryId(entry));
        }
        QTimer::singleShot(QueuedStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPullRequest);
    }
    finishReply(pReply);
    _updateListOngoing = false;
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSync"), requestTime);
}

void XAPrivateCloudSyncController::dispatchProcessNextPullRequest()
{
    // One entry at a time: the flag stays set until the finalising step, which each path below
    // must reach, at once or through the reply.
    if (_pullOngoing || _pullQueue.isEmpty())
        return;
    _pullOngoing = true;

    const QVariantMap entry = _pullQueue.first();
    const QString table = entry.value(QStringLiteral("tablename")).toString();
    const QString uid = entry.value(QStringLiteral("uid")).toString();
    const QString partner = entry.value(QStringLiteral("syncpartner")).toString();
    // Entries without table or uid cannot be fetched, and those carrying this client's own access
    // uid are its own changes coming back. Both are resolved all the same, or they would hold the
    // last sync id below them.
    if (!table.isEmpty() && !uid.isEmpty() && partner != _accessUID) {
        if (entry.value(QStringLiteral("changetype")).toString() == QLatin1String("DELETE")) {
            // Only sortings are deleted locally; other deletions arrive as records.
            const bool done = table != QLatin1String("aiitemsorting") || deleteRowByUID(table, uid);
            _pullQueue.removeFirst();
            // A failed delete leaves the queue but stays unresolved, so a later list can offer it
            // again.
            if (done)
                resolvePullEntry(entryId(entry));
            emit cloudSyncStatusUpdate(_pullQueue.size(), backlogCount());
            finalizeProcessNextPullRequest();
        } else {
            // Must be in flight before the request: the reply finds its entry there by table and
            // uid.
            _pullInFlight << _pullQueue.takeFirst();
            emit cloudSyncStatusUpdate(_pullQueue.size(), backlogCount());
            processCloudPullRecord(table, uid, entry.value(QStringLiteral("ownerdbname")).toString());
        }
        return;
    }
    qCDebug(lcSync) << (partner == _accessUID ? "OWN SYNC UID - Skipping record" : "NO SYNC ID - Skipping record");
    _pullQueue.removeFirst();
    resolvePullEntry(entryId(entry));
    emit cloudSyncStatusUpdate(_pullQueue.size(), backlogCount());
    finalizeProcessNextPullRequest();
}

void XAPrivateCloudSyncController::processCloudPullRecord(const QString &table, const QString &uid,
                                                          const QString &userdbname)
{
    if (!verifySyncConnection()) {
        // Nothing is posted; the entry stays unapplied.
        finalizeProcessNextPullRequest();
        return;
    }
    QueryItems items{{QStringLiteral("TABLE"), table},
                     {QStringLiteral("UID"), uid},
                     {QStringLiteral("VERSION"), QStringLiteral("4")}};
    if (!userdbname.isEmpty())
        items.append({QStringLiteral("shareddbname"), userdbname});
    postScript(_recordManager, QStringLiteral("/readupdate.php"), items);
}

void XAPrivateCloudSyncController::replyprocessCloudPullRecordRequestFinished(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    // A failed request leaves its entry in flight and unresolved, yet the queue goes on. The URL
    // is logged without its query, which keeps the request items out of the log.
    if (pReply->error() != QNetworkReply::NoError) {
        qCDebug(lcSync).noquote() << "FAILED TO GET: " << pReply->url().toString(QUrl::RemoveQuery);
        networkReplyCleanUp(pReply);
        finalizeProcessNextPullRequest();
        return;
    }
    const QVariantMap reply = decodeReply(pReply);
    const QString action = reply.value(QStringLiteral("ACTION")).toString();
    const QString actionTable = reply.value(QStringLiteral("ACTIONTABLE")).toString();
    const QString actionUID = reply.value(QStringLiteral("ACTIONUID")).toString();
    if (replySucceeded(reply) && isSynchronisedTable(actionTable)) {
        if (action == QLatin1String("DELETE")) {
            if (deleteRowByUID(actionTable, actionUID))
                finalizeProcessOngoing(actionTable, actionUID);
        } else if (action == QLatin1String("UPDATE")) {
            // An update without records has nothing to apply and settles the entry. Otherwise the
            // uid returned for each applied record settles it; an empty uid settles nothing, and
            // the entry counts as failed at the end of the pull.
            const QVariantList records = reply.value(QStringLiteral("record")).toList();
            if (records.isEmpty())
                finalizeProcessOngoing(actionTable, actionUID);
            for (const QVariant &record : records)
                finalizeProcessOngoing(actionTable, processInsertOrUpdateOnTable(actionTable, record.toMap()));
        }
    }
    finishReply(pReply);
    finalizeProcessNextPullRequest();
}

void XAPrivateCloudSyncController::finalizeProcessOngoing(const QString &actiontable, const QString &processedUID)
{
    if (processedUID.isEmpty())
        return;
    for (int i = 0; i < _pullInFlight.size(); ++i) {
        const QVariantMap &entry = _pullInFlight.at(i);
        if (entry.value(QStringLiteral("tablename")).toString() == actiontable
            && entry.value(QStringLiteral("uid")).toString() == processedUID) {
            // The id is copied first, because the entry is a reference into the list and is
            // invalid after the removal.
            const qint64 id = entryId(entry);
            _pullInFlight.removeAt(i);
            resolvePullEntry(id);
            return;
        }
    }
}

void XAPrivateCloudSyncController::finalizeProcessNextPullRequest()
{
    // Dropped before the next step is scheduled, or the dispatcher would return at once and the
    // pull would stand still.
    _pullOngoing = false;
    if (_pullQueue.isEmpty())
        endPull();
    else
        QTimer::singleShot(ChainedStepDelayMs, this, &XAPrivateCloudSyncController::dispatchProcessNextPullRequest);
}

// Failed entries leave the pull so that the next pass can start; the last
// sync id stays below them, so the next change list offers them again.
void XAPrivateCloudSyncController::endPull()
{
    emit cloudSyncCompleted();
    emit reloadAfterSyncCompleted();
    _sentRecords.forgetExpired(database());
    // What waits here goes out now, merged with what came in.
    pushIfBacklogPending();
    if (_pullInFlight.isEmpty())
        return;
    QStringList failed;
    for (const QVariantMap &entry : qAsConst(_pullInFlight))
        failed << entry.value(QStringLiteral("tablename")).toString() + QStringLiteral(" - ")
                      + entry.value(QStringLiteral("uid")).toString();
    qCDebug(lcSync).noquote() << "SYNC FAILED FOR: " << failed.join(QStringLiteral(", "));
    _pullInFlight.clear();
}

// Advances the last sync id to just below the smallest unresolved id, or to the list's highest id
// once none is left. With ids 11, 12 and 15, resolving 11 stores 11. If 12 fails, resolving 15
// still gives 11, so 12 is not passed over; had 12 been resolved too, 15 would be stored.
void XAPrivateCloudSyncController::resolvePullEntry(qint64 id)
{
    _pullUnresolvedIds.erase(id);
    if (_pullUnresolvedIds.empty())
        storeLastSyncId(_pullHighestListId);
    else
        storeLastSyncId(*_pullUnresolvedIds.begin() - 1);
}

void XAPrivateCloudSyncController::storeLastSyncId(qint64 lid)
{
    // The stored id only moves forward: resolving 15 before 11 yields 10, which must not replace a
    // higher value already stored.
    if (PreferenceStore::value(LastSyncIdKey, 0).toLongLong() >= lid)
        return;
    PreferenceStore::setValue(LastSyncIdKey, lid);
    qCDebug(lcSync) << "SAVING SKARNEL4 SYNC ID:" << lid;
}
