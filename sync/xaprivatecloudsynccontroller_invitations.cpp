// The account's sharing invitations: the list and the answers to one of them.
#include "xaprivatecloudsynccontroller.h"

#include "json.h"
#include "logging.h"

#include <QNetworkAccessManager>

// Asks the server for the account's sharing invitations and sends the user's answer to one of
// them. A request is posted only with a verified connection, and its result arrives later in the
// matching reply method. The list goes out undecoded in a signal; accepting, declining and
// removing share one request and differ only in the action word. A finished answer emits a change
// signal, not a new list.
void XAPrivateCloudSyncController::checkForInvitations()
{
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    postScript(_invitationListManager, QStringLiteral("/invitationlist.php"));
}

void XAPrivateCloudSyncController::replyCheckForInvitationsRequestFinished(QNetworkReply *pReply)
{
    if (!pReply || endedWithNetworkError(pReply))
        return;
    // The body is read once and kept, because a second readAll() would return nothing: the same
    // bytes serve the success check and the signal.
    const QByteArray body = pReply->readAll();
    // The receiver decodes the list itself.
    if (replySucceeded(Json::rawdecode(body)))
        emit invitationListUpdated(body);
    finishReply(pReply);
}

void XAPrivateCloudSyncController::acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("ACCEPT"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("DECLINE"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    _processInvitation(QStringLiteral("REMOVE"), aisyncmembers_uid, targetdbname);
}

void XAPrivateCloudSyncController::_processInvitation(const QString &actionType, const QString &aisyncmembers_uid,
                                                      const QString &targetdbname)
{
    // An answer given without a connection is not queued for later.
    if (!verifySyncConnection()) {
        qCDebug(lcSync) << "no valid connection - bailing out.";
        return;
    }
    const QVariantMap answer{{QStringLiteral("actionType"), actionType},
                             {QStringLiteral("actionUID"), aisyncmembers_uid},
                             {QStringLiteral("actionDBName"), targetdbname}};
    // The action item only says that an answer follows; which answer, for which member and
    // database, is in the JSON body.
    postScript(_invitationProcessManager, QStringLiteral("/invitation/process.php"),
               {{QStringLiteral("ACTION"), QStringLiteral("PROCESS")}}, Json::encode(answer).toUtf8());
}

void XAPrivateCloudSyncController::replyProcessInvitationRequestFinished(QNetworkReply *pReply)
{
    if (!pReply || endedWithNetworkError(pReply))
        return;
    // A refused answer reloads the list as well: it shows what the server holds.
    qCDebug(lcSync) << "SUCCESS: " << replySucceeded(decodeReply(pReply));
    finishReply(pReply);
    emit invitationListChanged();
}
