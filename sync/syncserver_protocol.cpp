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
} // namespace

QString SyncServer::makePairingCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(9999), 4, 10, QLatin1Char('0'));
}

bool SyncServer::isExchangeLine(const QString &line)
{
    return line == kPushSync || line == kPushSyncEnd || line == kGetAttachments || line.endsWith(kPushNextAttachment)
        || line.endsWith(kPushAttachmentsEnd);
}

SyncServer::LineOutcome SyncServer::handleLine(Connection *connection, const QString &line)
{
    if (line == kFirstSync)
        return answerFirstSync(connection);
    if (line.startsWith(kGetSync))
        return answerGetSync(connection, line);
    if (connection == _exchange)
        return handleExchangeLine(line);
    // Only the partner whose change document was served on this connection
    // may push or fetch attachments.
    if (isExchangeLine(line)) {
        dropConnection(connection, "no approved sync partner on this connection");
        return LineOutcome::Stop;
    }
    qCDebug(lcSync) << "Data Transfer: unknown line of" << line.size() << "characters";
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::handleExchangeLine(const QString &line)
{
    if (line == kPushSync) {
        _pushInProgress = true;
        return LineOutcome::Continue;
    }
    if (line == kPushSyncEnd) {
        _pushInProgress = false;
        qCDebug(lcSync) << "SyncServer: pushed document of" << _receivedMessage.size() << "characters";
        return applyPushed(QStringLiteral("-REQUEST ATTACHMENTS\n"));
    }
    if (line == kGetAttachments)
        return answerGetAttachments();
    if (line.endsWith(kPushNextAttachment) || (_pushInProgress && collectedTextEndsWith(line, kPushNextAttachment))) {
        qCDebug(lcSync) << "SyncServer: pushed attachment document of" << _receivedMessage.size() << "characters";
        const LineOutcome outcome = applyPushed(QStringLiteral("+PUSH ATTACHMENTS\n"));
        _receivedMessage.clear();
        return outcome;
    }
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

SyncServer::LineOutcome SyncServer::answerFirstSync(Connection *connection)
{
    connection->pairingCode = makePairingCode();
    qCDebug(lcSync) << "SyncServer: pairing requested";
    startPairing(connection);
    write(connection, QStringLiteral("\n-FIRST SYNC %1\n").arg(connection->pairingCode));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerGetSync(Connection *connection, const QString &line)
{
    // Alone, "+GET SYNC" names the partner named before on this connection.
    QString partner = connection == _exchange ? _syncPartner : QString();
    if (line.size() > kPartnerOffset)
        partner = line.mid(kPartnerOffset);
    // A pairing moves on from its code: to its question, or to its exchange.
    const bool codeOnShow = connection == _codeOwner;
    if (codeOnShow)
        _codeOwner = nullptr;
    _waitingPairings.removeOne(connection);

    const Approval approval = approvalOf(partner, connection->host);
    if (approval != Approval::Approved) {
        // A new partner is asked about only once it was given a code to
        // compare; a known one on a new host is asked about again.
        const bool ask = approval == Approval::NewHost
            || (approval == Approval::NewPartner && !connection->pairingCode.isEmpty());
        if (ask)
            queueApprovalQuestion(
                {partner, connection->host, connection->pairingCode, approval == Approval::NewHost, codeOnShow});
        else
            qCInfo(lcSync) << "SyncServer: a new sync partner must pair first";
        showPrompt();
        // Nobody waits for the answer: the peer may connect again once allowed.
        dropConnection(connection, "the sync partner is not approved on this host");
        return LineOutcome::Stop;
    }
    showPrompt();
    if (connection != _exchange) {
        // One exchange at a time: a newcomer never takes the place of one.
        if (exchangeRunning()) {
            dropConnection(connection, "an exchange is running");
            return LineOutcome::Stop;
        }
        startExchange(connection);
    }
    _syncPartner = partner;

    // Changes made from now on are offered at the partner's next exchange.
    _syncTime = XAHelper::currentSQLDateTime();
    const QString document = getChangesForSyncPartner(_syncPartner);
    _serverSideAttachmentList = getAttachmentListForSyncPartner(_syncPartner);
    qCDebug(lcSync) << "SyncServer: change document of" << document.size() << "characters,"
                    << _serverSideAttachmentList.size() << "attachments offered";
    write(connection, document + QStringLiteral("\n-GET SYNC\n"));
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::answerGetAttachments()
{
    if (_serverSideAttachmentList.isEmpty()) {
        _receivedMessage.clear();
        _pushInProgress = true;
        write(_exchange, QStringLiteral("-GET ATTACHMENTS\n+PUSH ATTACHMENTS\n"));
        return LineOutcome::Continue;
    }
    const QString document = getChangedAttachment(_serverSideAttachmentList.takeFirst());
    qCDebug(lcSync) << "SyncServer: attachment document of" << document.size() << "characters";
    write(_exchange, document + QStringLiteral("-GETNEXT ATTACHMENT\n"));
    return LineOutcome::Continue;
}

// A document that could not be stored is answered by closing the
// connection: the phone keeps its changes and sends them again next time.
SyncServer::LineOutcome SyncServer::applyPushed(const QString &reply)
{
    if (processPushedMessage(_syncPartner, _receivedMessage, _syncTime) == PushResult::NotWritten) {
        dropConnection(_exchange, "the pushed document could not be stored");
        return LineOutcome::Stop;
    }
    write(_exchange, reply);
    return LineOutcome::Continue;
}

SyncServer::LineOutcome SyncServer::collectLine(const QString &line)
{
    if (_receivedMessage.size() + line.size() > _maximumMessageSize) {
        dropConnection(_exchange, "the pushed document exceeds the size limit");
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
