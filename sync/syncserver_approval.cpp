#include "syncserver.h"

#include "logging.h"
#include "syncpartnerbindings.h"

#include <algorithm>

namespace {
// Partner identifiers come from the network: the question shows at most this much.
constexpr int kShownPartnerLength = 40;
const QString kCodePrompt = QStringLiteral("code:");
const QString kQuestionPrompt = QStringLiteral("question:");
// Whatever shows next is announced, even the same question again.
const QString kAnswered = QStringLiteral("answered");

QString shownPartnerName(const QString &partner)
{
    const QString name = partner.simplified();
    return name.size() > kShownPartnerLength ? name.left(kShownPartnerLength) + QChar(0x2026) : name;
}
} // namespace

SyncServer::Approval SyncServer::approvalOf(const QString &partner, const QString &host)
{
    // An unnamed partner cannot be told apart from any other.
    if (partner.isEmpty())
        return Approval::Unnamed;
    QString boundHost = _unstoredBindings.value(partner);
    if (boundHost.isEmpty())
        boundHost = SyncPartnerBindings::hostOf(_database, partner);
    if (!boundHost.isEmpty())
        return boundHost == host ? Approval::Approved : Approval::NewHost;
    // Known from an exchange of its own before partners were bound to hosts.
    return getLastSyncDateForSyncPartner(partner).isValid() ? Approval::NewHost : Approval::NewPartner;
}

void SyncServer::bindPartner(const QString &partner, const QString &host)
{
    if (SyncPartnerBindings::bind(_database, partner, host))
        _unstoredBindings.remove(partner);
    else
        _unstoredBindings.insert(partner, host);
}

// One question per host, so that no host can crowd out another: a newer
// question takes the place of its host's waiting one; the one on show stays.
// The question of the pairing whose code was on show comes first.
void SyncServer::queueApprovalQuestion(ApprovalQuestion question)
{
    if (_pairingStopped)
        return;
    const bool first = question.followsItsCode;
    question.order = ++_questionCount;
    const bool questionOnShow = _promptShown.startsWith(kQuestionPrompt);
    for (int i = 0; i < _approvalQuestions.size(); ++i) {
        if (_approvalQuestions.at(i).host != question.host)
            continue;
        if (i == 0 && questionOnShow) {
            qCInfo(lcSync) << "SyncServer: a question about this host is open; not asking another";
            return;
        }
        _approvalQuestions.removeAt(i);
        break;
    }
    if (first)
        _approvalQuestions.prepend(question);
    else
        _approvalQuestions.append(question);
    if (_approvalQuestions.size() > MaximumWaitingQuestions) {
        qCInfo(lcSync) << "SyncServer: too many questions wait for an answer; the oldest waiting one goes";
        // Neither the one on show (or about to show) nor the newcomer.
        const int waitingFrom = questionOnShow || first ? 1 : 0;
        int oldest = waitingFrom;
        for (int i = waitingFrom; i < _approvalQuestions.size(); ++i) {
            if (_approvalQuestions.at(i).order < _approvalQuestions.at(oldest).order)
                oldest = i;
        }
        _approvalQuestions.removeAt(oldest);
    }
}

// The newest pairing of a host takes the place of its host's earlier one.
// Another host's pairing waits while the alert window serves one: its code
// not yet held for long, or its question open.
void SyncServer::startPairing(Connection *connection)
{
    if (_pairingStopped)
        return;
    const QString &host = connection->host;
    _waitingPairings.erase(std::remove_if(_waitingPairings.begin(), _waitingPairings.end(),
                                          [&host](const Connection *waiting) { return waiting->host == host; }),
                           _waitingPairings.end());
    if (pairingHoldsTheWindowAgainst(host)) {
        _waitingPairings.append(connection);
        qCInfo(lcSync) << "SyncServer: another pairing is on show; this one waits";
    } else {
        _codeOwner = connection;
        _codeHold.start(_pairingCodeHoldMs);
    }
    showPrompt();
}

bool SyncServer::questionFollowsItsCode() const
{
    return !_approvalQuestions.isEmpty() && _approvalQuestions.first().followsItsCode;
}

bool SyncServer::pairingHoldsTheWindowAgainst(const QString &host) const
{
    if (_codeOwner)
        return _codeOwner->host != host && _codeHold.isActive();
    return questionFollowsItsCode() && _approvalQuestions.first().host != host;
}

void SyncServer::showPrompt()
{
    if (_pairingStopped) {
        if (!_promptShown.isEmpty()) {
            _promptShown.clear();
            emit pairingAlertDismissed();
        }
        return;
    }
    // A code held for long gives way to what waits.
    if (_codeOwner && !_codeHold.isActive() && !(_waitingPairings.isEmpty() && _approvalQuestions.isEmpty()))
        _codeOwner = nullptr;
    if (!_codeOwner && !questionFollowsItsCode() && !_waitingPairings.isEmpty()) {
        _codeOwner = _waitingPairings.takeFirst();
        _codeHold.start(_pairingCodeHoldMs);
    }
    if (_codeOwner) {
        const QString prompt = kCodePrompt + QString::number(_codeOwner->order) + _codeOwner->pairingCode;
        if (prompt != _promptShown) {
            _promptShown = prompt;
            emit pairingAlertRequested(tr("New Sync Partner"),
                                       tr("To authorize the new sync partner enter the confirmation code: %1")
                                           .arg(_codeOwner->pairingCode));
        }
        return;
    }
    if (!_approvalQuestions.isEmpty()) {
        const ApprovalQuestion &question = _approvalQuestions.first();
        const QString prompt = kQuestionPrompt + question.partner + QLatin1Char('\n') + question.host
            + QLatin1Char('\n') + question.pairingCode;
        if (prompt == _promptShown)
            return;
        _promptShown = prompt;
        QString message =
            question.newHost
                ? tr("The device \"%1\" now connects from %2. Allow it to exchange all tasks, projects and contexts "
                     "with this database from there?")
                      .arg(shownPartnerName(question.partner), question.host)
                : tr("Allow the device \"%1\" at %2 to exchange all tasks, projects and contexts with this database?")
                      .arg(shownPartnerName(question.partner), question.host);
        if (!question.pairingCode.isEmpty())
            message += QLatin1Char('\n') + tr("Confirmation code: %1").arg(question.pairingCode);
        emit partnerApprovalRequested(tr("New Sync Partner"), message);
        return;
    }
    if (!_promptShown.isEmpty()) {
        _promptShown.clear();
        emit pairingAlertDismissed();
    }
}

void SyncServer::answerPartnerApproval(bool allowed)
{
    // An answer counts only for the question on show.
    if (!_promptShown.startsWith(kQuestionPrompt))
        return;
    const ApprovalQuestion question = _approvalQuestions.takeFirst();
    qCInfo(lcSync) << "SyncServer: the user" << (allowed ? "allowed" : "refused") << "a sync partner";
    if (allowed)
        bindPartner(question.partner, question.host);
    _promptShown = kAnswered;
    showPrompt();
}

void SyncServer::stopPairing()
{
    if (_pairingStopped)
        return;
    qCInfo(lcSync) << "SyncServer: ending; refused the partners still waiting for an answer:" << _approvalQuestions.size();
    _pairingStopped = true;
    _approvalQuestions.clear();
    _waitingPairings.clear();
    _codeOwner = nullptr;
    _codeHold.stop();
    showPrompt();
}
