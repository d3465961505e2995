#include "syncserver.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "xahelper.h"

#include <QRandomGenerator>
#include <QTimer>

namespace {
const QString kFirstSync = QStringLiteral("+FIRST SYNC");
const QString kGetSync = QStringLiteral("+GET SYNC");
const QString kPushSync = QStringLiteral("+PUSH SYNC");
const QString kPushSyncEnd = QStringLiteral("-PUSH SYNC");
const QString kGetAttachments = QStringLiteral("+GET ATTACHMENTS");
const QString kPushNextAttachment = QStringLiteral("-PUSHNEXT ATTACHMENT");
const QString kPushAttachmentsEnd = QStringLiteral("-PUSH ATTACHMENTS");
// "+GET SYNC", one separator character, then the partner identifier.
constexpr int kPartnerOffset = 10;
} // namespace

QString SyncServer::makePairingCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(9999), 4, 10, QLatin1Char('0'));
}

void SyncServer::readFortune()
{
    // The approval question runs a nested event loop; the peer's data waits.
    if (_awaitingApproval || !_socket)
        return;
    QTcpSocket *const socket = _socket;
    while (_socket == socket && socket->bytesAvailable() > 0) {
        _pendingData += socket->readAll();
        if (_pendingData.size() > _maximumMessageSize) {
            dropConnection("a line exceeds the size limit");
            return;
        }
        QString line;
        while (_socket == socket && takeNextLine(&line)) {
            if (handleLine(line) == LineOutcome::Stop)
                break;
        }
    }
    if (_socket && _socket != socket)
        QTimer::singleShot(0, this, &SyncServer::readFortune); // a newer peer arrived meanwhile
}

SyncServer::LineOutcome SyncServer::handleLine(const QString &line)
{
    if (line == kFirstSync)
        return answerFirstSync();
    if (line.startsWith(kGetSync))
        return answerGetSync(line);
    if (line == kPushSync) {
        if (!ensurePartnerApproved())
            return LineOutcome::Stop;
        _pushInProgress = true;
        return LineOutcome::Continue;
    }
    if (line == kPushSyncEnd) {
        if (!ensurePartnerApproved())
            return LineOutcome::Stop;
        _pushInProgress = false;
        qCDebug(lcSync) << "SyncServer: pushed document of" << _receivedMessage.size() << "characters";
        processPushedMessage(_syncPartner, _receivedMessage, _syncTime);
        write(QStringLiteral("-REQUEST ATTACHMENTS\n"));
        return LineOutcome::Continue;
    }
    if (line == kGetAttachments)
        return answerGetAttachments();
    if (line.endsWith(kPushNextAttachment)
        || (_pushInProgress && (_receivedMessage + line).endsWith(kPushNextAttachment)))
        return applyPushedAttachment();
    if (line.endsWith(kPushAttachmentsEnd)) {
        qCDebug(lcSync) << "SyncServer: end of exchange";
        endExchange();
        return LineOutcome::Stop;
    }
    if (_pushInProgress)
        return collectLine(line);
    qCDebug(lcSync) << "Data Transfer: unknown line of" << line.size() << "characters";
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerFirstSync()
{
    _pairingCode = makePairingCode();
    qCDebug(lcSync) << "SyncServer: pairing requested";
    emit pairingAlertRequested(
        tr("New Sync Partner"),
        tr("To authorize the new sync partner enter the confirmation code: %1").arg(_pairingCode));
    write(QStringLiteral("\n-FIRST SYNC %1\n").arg(_pairingCode));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerGetSync(const QString &line)
{
    emit pairingAlertDismissed();
    if (line.size() > kPartnerOffset) {
        const QString partner = line.mid(kPartnerOffset);
        if (partner != _syncPartner)
            _partnerApproved = false;
        _syncPartner = partner;
    }
    if (!approvePartner())
        return LineOutcome::Stop;

    // Changes made from now on are offered at the partner's next exchange.
    _syncTime = XAHelper::currentSQLDateTime();
    const QString document = getChangesForSyncPartner(_syncPartner);
    _serverSideAttachmentList = getAttachmentListForSyncPartner(_syncPartner);
    qCDebug(lcSync) << "SyncServer: change document of" << document.size() << "characters,"
                    << _serverSideAttachmentList.size() << "attachments offered";
    write(document + QStringLiteral("\n-GET SYNC\n"));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerGetAttachments()
{
    if (!ensurePartnerApproved())
        return LineOutcome::Stop;
    if (_serverSideAttachmentList.isEmpty()) {
        _receivedMessage.clear();
        _pushInProgress = true;
        write(QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        return LineOutcome::Continue;
    }
    const QString document = getChangedAttachment(_serverSideAttachmentList.takeFirst());
    qCDebug(lcSync) << "SyncServer: attachment document of" << document.size() << "characters";
    write(document + QStringLiteral("-GETNEXT ATTACHMENT\n"));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::applyPushedAttachment()
{
    if (!ensurePartnerApproved())
        return LineOutcome::Stop;
    qCDebug(lcSync) << "SyncServer: pushed attachment document of" << _receivedMessage.size() << "characters";
    processPushedMessage(_syncPartner, _receivedMessage, _syncTime);
    _receivedMessage.clear();
    write(QStringLiteral("+PUSH ATTACHMENTS\n"));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::collectLine(const QString &line)
{
    if (_receivedMessage.size() + line.size() > _maximumMessageSize) {
        dropConnection("the pushed document exceeds the size limit");
        return LineOutcome::Stop;
    }
    _receivedMessage += line;
    return LineOutcome::Continue;
}

bool SyncServer::ensurePartnerApproved()
{
    // Only a partner whose change document was served on this connection may
    // push or fetch attachments.
    if (!_partnerApproved)
        dropConnection("no approved sync partner on this connection");
    return _partnerApproved;
}

bool SyncServer::approvePartner()
{
    if (_partnerApproved)
        return true;
    QTcpSocket *const socket = _socket;
    const bool known = !_syncPartner.isEmpty() && getLastSyncDateForSyncPartner(_syncPartner).isValid();
    const bool approved = known || askUserToApprove(_syncPartner);
    if (_socket != socket)
        return false; // this peer was replaced while the question was open
    _partnerApproved = approved;
    if (!approved)
        dropConnection("the sync partner is not approved");
    return approved;
}

bool SyncServer::askUserToApprove(const QString &partner)
{
    const QPointer<QTcpSocket> socket = _socket;
    _awaitingApproval = true;
    const QString code = _pairingCode.isEmpty() ? QString() : tr("Confirmation code: %1").arg(_pairingCode);
    const int answer = DialogPresenter::current()->execDialog(
        tr("New Sync Partner"), tr("Allow a new device to sync with this database?"),
        tr("The device \"%1\" asks to exchange all tasks, projects and contexts with this database. "
           "Allow it only if you started the sync on your own device.")
            .arg(partner),
        code, QString(), tr("Deny"), tr("Allow"));
    _awaitingApproval = false;
    // The peer may have been replaced or gone while the question was open.
    return answer == DialogPresenter::Confirm && socket && socket == _socket && partner == _syncPartner;
}
