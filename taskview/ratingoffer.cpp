/*
 * Decides from stored settings whether the library may offer a rating, and carries one rating from
 * the click to the service. rateCurrentVersion parks the number and returns; a timer then opens
 * the form, and only a confirmed answer is sent, as a GET request with its values in the query.
 * Sending also marks the offer as used for the running version and has the menu scene load its
 * rating state again. The mark lives in the settings, so it holds across runs.
 */
#include "ratingoffer.h"

#include "dialogpresenter.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {
const QString RateMeDisabledKey = QStringLiteral("rateMeDisabled");
const QString LastRatedVersionKey = QStringLiteral("lastRatedVersion");
const QString OpenCounterKey = QStringLiteral("currentVersionOpenCounter");
const QString LastOpenedVersionKey = QStringLiteral("lastOpenedVersion");
// Where ratings go: settings, so that another service (or a test's) can take them.
const QString RatingHostKey = QStringLiteral("ratingServiceHost");
const QString RatingUseSSLKey = QStringLiteral("ratingServiceUseSSL");
const QString DefaultRatingHost = QStringLiteral("www.zanderwick.example");
const QString RatingPath = QStringLiteral("/skarnel4/review/process.php");

// The stored count must exceed this: at 2 there is no offer yet, at 3 there is.
constexpr int OpeningsBeforeOffer = 2;
constexpr int RatingDelayMs = 1;
constexpr int MinimumAnswerLength = 9;

// Every reserved character is escaped, "+" too, which the service would
// otherwise read as a blank.
QString queryItem(const char *key, const QString &value)
{
    // The encoded value is pure ASCII, so fromLatin1 loses nothing: "a+b c" becomes "a%2Bb%20c",
    // and a "&" typed in a review cannot split the query.
    return QString::fromLatin1(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

RatingOffer::RatingOffer(const TaskViewSceneAccess &scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
}

bool RatingOffer::featureCheckForRateMe() const
{
    // The flag alone blocks nothing: it counts only for the version stored with it, so a new
    // version string lifts the block without the flag being cleared.
    if (PreferenceStore::value(RateMeDisabledKey, false).toBool()
        && PreferenceStore::stringValue(LastRatedVersionKey) == ProductIdentity::shortVersionString())
        return false;
    return PreferenceStore::intValue(OpenCounterKey, 0) > OpeningsBeforeOffer;
}

void RatingOffer::rateCurrentVersion(int rating)
{
    m_pendingRating = rating;
    QTimer::singleShot(RatingDelayMs, this, &RatingOffer::askAndSendRating);
}

void RatingOffer::askAndSendRating()
{
    const QString version = ProductIdentity::shortVersionString();
    const DialogPresenter::RatingAnswer answer = DialogPresenter::current()->execRatingInput(
        tr("Rate ") + version,
        tr("Your rating and review go to the makers of this program. Add an e-mail address if you would like an "
           "answer."),
        tr("Review (Optional)"), tr("Email for Reply (Optional)"), m_pendingRating);
    qCDebug(lcTaskView) << "RATING DIALOG RETURN VALUE: " << answer.result;
    // A form closed in another way stores nothing, so the offer stays.
    if (answer.result != DialogPresenter::Confirm)
        return;

    // Made for the first confirmed rating and then kept, so that finished is connected once and a
    // reply is traced once.
    if (!m_ratingNetworkManager) {
        m_ratingNetworkManager = new QNetworkAccessManager(this);
        connect(m_ratingNetworkManager, &QNetworkAccessManager::finished, this,
                &RatingOffer::traceRatingAnswer);
    }
    const bool useSSL = PreferenceStore::value(RatingUseSSLKey, true).toBool();
    QUrl url(QLatin1String(useSSL ? "https://" : "http://")
             + PreferenceStore::stringValue(RatingHostKey, DefaultRatingHost) + RatingPath);
    // The address only: the query carries the user's review and e-mail address.
    qCDebug(lcTaskView) << "Accessing: " << url.toString();
    const QStringList query = {
        queryItem("ACTION", QStringLiteral("RATING")),
        queryItem("PRODUCT", QCoreApplication::applicationName()),
        queryItem("VERSION", QCoreApplication::applicationVersion()),
        queryItem("ARCH", QSysInfo::currentCpuArchitecture()),
        queryItem("PLATFORM", QSysInfo::productType()),
        queryItem("PLATFORMVERSION", QSysInfo::productVersion()),
        queryItem("UUID", PreferenceStore::stringValue(QStringLiteral("UUID"))),
        queryItem("RATING", answer.rating),
        queryItem("REPLYTO", answer.replyTo),
        queryItem("REVIEW", answer.review),
    };
    // The items are encoded already; strict mode takes them as they stand, where the tolerant mode
    // would try to mend stray percent signs.
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
    m_ratingNetworkManager->get(QNetworkRequest(url));

    // The offer goes away whatever the service answers.
    disableRateMeForCurrentVersion();
}

void RatingOffer::disableRateMeForCurrentVersion()
{
    // Both values are needed, as featureCheckForRateMe compares the version too. They are stored
    // before the timer starts, so the menu's reload finds them.
    PreferenceStore::setValue(RateMeDisabledKey, true);
    PreferenceStore::setValue(LastRatedVersionKey, ProductIdentity::shortVersionString());
    QTimer::singleShot(RatingDelayMs, this, &RatingOffer::reloadRatingInLibrary);
}

void RatingOffer::clearRatingData()
{
    // The service's host and SSL settings stay. Without its key the counter reads as 0, so the
    // offer stays away until the count passes 2 again.
    for (const QString &key : {RateMeDisabledKey, LastRatedVersionKey, OpenCounterKey, LastOpenedVersionKey})
        PreferenceStore::remove(key);
    QTimer::singleShot(RatingDelayMs, this, &RatingOffer::reloadRatingInLibrary);
}

void RatingOffer::reloadRatingInLibrary()
{
    TaskViewSceneAccess::callScene(m_scene.sceneObject(QStringLiteral("menu_content_")), "reloadRating");
}

// The answer is only traced; a failed request is not tried again.
void RatingOffer::traceRatingAnswer(QNetworkReply *reply)
{
    // The deletion waits until this slot has returned, so the body can still be read below.
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    qCDebug(lcTaskView) << "NETWORK SIGNUP REPLY:" << body;
    if (body.size() < MinimumAnswerLength)
        return;
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    qCDebug(lcTaskView) << answer.value(QStringLiteral("success")) << answer.value(QStringLiteral("message"))
                        << answer.value(QStringLiteral("error"));
}

bool RatingOffer::processRatingOnAppStore(int)
{
    // Ratings stay local reviews: there is no store to send the user to.
    return false;
}
