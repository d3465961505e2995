#include "syncserver.h"

#include "logging.h"
#include "xahelper.h"

#include <QRandomGenerator>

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
// A host of the network may name many partners; only so many questions wait.
constexpr int kMaximumWaitingQuestions = 8;
// Partner identifiers come from the network: the question shows at most this much.
constexpr int kShownPartnerLength = 40;

QString shownPartnerName(const QString &partner)
{
    const QString name = partner.simplified();
    return name.size() > kShownPartnerLength ? name.left(kShownPartnerLength) + QChar(0x2026) : name;
}
} // namespace

QString SyncServer::makePairingCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(9999), 4, 10, QLatin1Char('0'));
}

void SyncServer::readFortune()
{
    if (!_socket)
        return;
    QTcpSocket *const socket = _socket;
    while (_socket == socket && socket->bytesAvailable() > 0) {
        _idleTimer.start();
        _pendingLines.append(socket->readAll());
        if (_pendingLines.size() > _maximumMessageSize) {
            dropConnection("a line exceeds the size limit");
            return;
        }
        QString line;
        while (_socket == socket && takeNextLine(&line)) {
            if (handleLine(line) == LineOutcome::Stop)
                break;
        }
    }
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
    if (line.endsWith(kPushNextAttachment) || (_pushInProgress && collectedTextEndsWith(line, kPushNextAttachment)))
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
    // An open question keeps the window; the code comes with this peer's own question.
    if (_approvalQuestions.isEmpty()) {
        _pairingCodeShown = true;
        emit pairingAlertRequested(
            tr("New Sync Partner"),
            tr("To authorize the new sync partner enter the confirmation code: %1").arg(_pairingCode));
    }
    write(QStringLiteral("\n-FIRST SYNC %1\n").arg(_pairingCode));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerGetSync(const QString &line)
{
    if (line.size() > kPartnerOffset) {
        const QString partner = line.mid(kPartnerOffset);
        if (partner != _syncPartner)
            _partnerApproved = false;
        _syncPartner = partner;
    }
    if (!_partnerApproved && !isPartnerAllowed(_syncPartner)) {
        // Nobody waits for the answer: the peer may connect again once allowed.
        queueApprovalQuestion(_syncPartner);
        dropConnection("the sync partner is not approved");
        return LineOutcome::Stop;
    }
    _partnerApproved = true;
    dismissPairingCode();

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

bool SyncServer::collectedTextEndsWith(const QString &line, const QString &terminator) const
{
    // The terminator may span the end of the collected text and the line;
    // only that tail is compared, never a copy of the whole document.
    if (line.size() >= terminator.size())
        return line.endsWith(terminator);
    return terminator.endsWith(line)
        && _receivedMessage.endsWith(terminator.leftRef(terminator.size() - line.size()));
}

bool SyncServer::ensurePartnerApproved()
{
    // Only a partner whose change document was served on this connection may
    // push or fetch attachments.
    if (!_partnerApproved)
        dropConnection("no approved sync partner on this connection");
    return _partnerApproved;
}

bool SyncServer::isPartnerAllowed(const QString &partner)
{
    // An unnamed partner cannot be told apart from any other host.
    if (partner.isEmpty())
        return false;
    return _approvedPartners.contains(partner) || getLastSyncDateForSyncPartner(partner).isValid();
}

void SyncServer::queueApprovalQuestion(const QString &partner)
{
    if (partner.isEmpty())
        return;
    for (const ApprovalQuestion &question : qAsConst(_approvalQuestions)) {
        if (question.partner == partner)
            return;
    }
    if (_approvalQuestions.size() >= kMaximumWaitingQuestions) {
        qCInfo(lcSync) << "SyncServer: too many new partners wait for an answer; not asking";
        return;
    }
    _approvalQuestions.append({partner, _pairingCode});
    if (_approvalQuestions.size() == 1)
        askNextApprovalQuestion();
}

void SyncServer::askNextApprovalQuestion()
{
    const ApprovalQuestion &question = _approvalQuestions.first();
    QString message = tr("Allow the device \"%1\" to exchange all tasks, projects and contexts with this database?")
                          .arg(shownPartnerName(question.partner));
    if (!question.pairingCode.isEmpty())
        message += QLatin1Char('\n') + tr("Confirmation code: %1").arg(question.pairingCode);
    // The question takes the place of a code on show.
    _pairingCodeShown = false;
    emit partnerApprovalRequested(tr("New Sync Partner"), message);
}

void SyncServer::answerPartnerApproval(bool allowed)
{
    if (_approvalQuestions.isEmpty())
        return;
    const ApprovalQuestion question = _approvalQuestions.takeFirst();
    qCInfo(lcSync) << "SyncServer: the user" << (allowed ? "allowed" : "refused") << "a new sync partner";
    if (allowed)
        _approvedPartners.insert(question.partner);
    if (!_approvalQuestions.isEmpty())
        askNextApprovalQuestion();
}

void SyncServer::dismissPairingCode()
{
    if (!_pairingCodeShown)
        return;
    _pairingCodeShown = false;
    emit pairingAlertDismissed();
}
