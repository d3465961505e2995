#include "xaupdatemanager.h"

#include "dialogpresenter.h"
#include "preferencestore.h"
#include "windowslogging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace {
const QString FrequencyKey = QStringLiteral("updateCheckFrequency");
const QString LastCheckDateKey = QStringLiteral("lastUpdateCheckDate");
const QString LastCheckKey = QStringLiteral("lastUpdateCheck");
const QString BaseAddressKey = QStringLiteral("webServiceBaseURL");
const QString ReleaseTag = QStringLiteral("<release=");
const QString BetaTag = QStringLiteral("<beta=");
constexpr int VersionParts = 3;
// A longer reply is an error page or something else the service does not send.
constexpr int LongestReply = 4096;
} // namespace

XAUpdateManager::XAUpdateManager(QObject *parent)
    : QObject(parent)
{
}

QString XAUpdateManager::baseAddress()
{
    return PreferenceStore::stringValue(BaseAddressKey, QStringLiteral("https://www.zanderwick.example"));
}

XAUpdateManager::Versions XAUpdateManager::parseReply(const QString &text)
{
    Versions versions;
    // Each tag is "<name=version>"; a later tag of the same name wins.
    static const QRegularExpression tag(QStringLiteral("<(release|beta)=([^<>]*)>"));
    auto match = tag.globalMatch(text);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        (found.captured(1) == QLatin1String("release") ? versions.release : versions.beta) = found.captured(2).trimmed();
    }
    return versions;
}

bool XAUpdateManager::isNewer(const QString &version, const QString &running)
{
    const QStringList offered = version.split(QLatin1Char('.'));
    const QStringList current = running.split(QLatin1Char('.'));
    if (offered.size() < VersionParts || current.size() < VersionParts)
        return false;
    for (int part = 0; part < VersionParts; ++part) {
        const int left = offered.at(part).toInt();
        const int right = current.at(part).toInt();
        if (left != right)
            return left > right;
    }
    return false;
}

bool XAUpdateManager::isCheckDue(int frequency, const QVariant &lastCheckDate, const QDate &today)
{
    if (frequency == 0)
        return false;
    if (!lastCheckDate.isValid())
        return true;
    const QDate last = lastCheckDate.toDate();
    if (!last.isValid())
        return true;
    QDate due;
    switch (frequency) {
    case 1: due = last.addDays(1); break;
    case 2: due = last.addDays(7); break;
    case 3: due = last.addMonths(1); break;
    default: return true;
    }
    return today >= due;
}

void XAUpdateManager::autocheckForUpdates()
{
    const QVariant last = PreferenceStore::contains(LastCheckDateKey) ? PreferenceStore::value(LastCheckDateKey)
                                                                      : QVariant();
    if (isCheckDue(PreferenceStore::intValue(FrequencyKey, 1), last, QDate::currentDate()))
        checkForUpdate(false);
}

void XAUpdateManager::checkForUpdate(bool overrideShowDialog)
{
    if (overrideShowDialog)
        _overrideShowDialog = true;
    if (!_network) {
        _network = new QNetworkAccessManager(this);
        connect(_network, &QNetworkAccessManager::finished, this,
                &XAUpdateManager::replyCheckForUpdateRequestFinished);
    }
    const QUrl address(baseAddress() + QStringLiteral("/cloud/check/latestversion.php?PLATFORM=WINDOWS"));
    qCDebug(lcWindows) << "update check:" << address.toString(QUrl::RemoveQuery);
    _network->get(QNetworkRequest(address));
}

void XAUpdateManager::replyCheckForUpdateRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString text = QString::fromUtf8(reply->read(LongestReply));
    const Versions versions = failed ? Versions() : parseReply(text);
    const bool showAnyway = _overrideShowDialog;
    _overrideShowDialog = false;

    // Only an answer naming the release counts as a check.
    if (versions.release.isEmpty()) {
        qCDebug(lcWindows) << "No valid version information received.";
        if (showAnyway)
            DialogPresenter::current()->execDialog(
                tr("Quorvane Update Check"), tr("Update Check Failed"),
                tr("The update service could not be reached or gave no version information. Please check your "
                   "network connection and proxy settings, and try again later."),
                QString(), QString(), QString(), tr("Close"));
        emit updateCheckCompleted();
        return;
    }

    const QString running = QCoreApplication::applicationVersion();
    const bool newerRelease = isNewer(versions.release, running);
    const bool newerBeta = isNewer(versions.beta, running);
    PreferenceStore::setValue(LastCheckKey, QDateTime::currentDateTime().toString(Qt::TextDate));
    PreferenceStore::setValue(LastCheckDateKey, QDate::currentDate());

    if (!newerRelease && !showAnyway)
        return;
    showResult(versions, newerRelease, newerBeta);
    emit updateCheckCompleted();
}

void XAUpdateManager::showResult(const Versions &versions, bool newerRelease, bool newerBeta)
{
    const QString title = tr("Quorvane Update Check");
    if (!newerRelease) {
        DialogPresenter::current()->execDialog(
            title, tr("Latest release installed"),
            tr("You are already using the latest release of Quorvane. There is no update available."), QString(),
            QString(), QString(), tr("Close"));
        return;
    }
    const int answer = DialogPresenter::current()->execDialog(
        title, tr("Newer release available"),
        tr("You are using release %1. The current release available is %2.\n\nClick 'Download' to download the "
           "current release using your web browser. For more information on changes introduced with the new "
           "release, click 'Info'.")
            .arg(QCoreApplication::applicationVersion(), versions.release),
        QString(), tr("Info"), tr("Close"), tr("Download"));
    const QString base = baseAddress();
    if (answer == DialogPresenter::Confirm)
        QDesktopServices::openUrl(QUrl(base + QStringLiteral("/download.php")));
    else if (answer == DialogPresenter::Info)
        QDesktopServices::openUrl(QUrl(base + (newerBeta ? QStringLiteral("/blog") : QStringLiteral("/quorvanewin.php?INFO"))));
}
