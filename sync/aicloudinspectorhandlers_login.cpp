// The cloud account: login with the Merge/Replace question, sign-up, logout
// and the task-by-mail address. The account scripts are GET requests to the
// account host; the password and the token travel only in their query and
// are never traced.
#include "aicloudinspectorhandlers.h"

#include "cloudaccountsettings.h"
#include "dialogpresenter.h"
#include "json.h"
#include "logging.h"
#include "preferencestore.h"
#include "xahelper.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

using namespace CloudAccountSettings;

namespace {
// A shorter body is no reply.
constexpr int ShortestReply = 9;

// The body of a finished account request, whatever its error state; empty
// when it is too short to be an answer.
QVariantMap takeReply(QNetworkReply *pReply, bool *answered)
{
    const QByteArray body = pReply ? pReply->readAll() : QByteArray();
    if (pReply) {
        pReply->manager()->deleteLater();
        pReply->deleteLater();
    }
    *answered = body.size() >= ShortestReply;
    return *answered ? Json::rawdecode(body) : QVariantMap();
}
} // namespace

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : CloudPopOverHandler(parent)
    , _server(CloudAccountSettings::accountHost())
{
}

void AICloudLoginInspectorHandler::setBaseToken(const QString &token)
{
    CloudAccountSettings::storeOrRemove(TokenKey, token);
    emit baseTokenChanged();
}

QString AICloudLoginInspectorHandler::taskByMailAddress() const
{
    return PreferenceStore::stringValue(TaskByMailKey);
}

void AICloudLoginInspectorHandler::setTaskByMailAddress(const QString &address)
{
    CloudAccountSettings::storeOrRemove(TaskByMailKey, address);
    emit taskByMailAddressChanged();
}

void AICloudLoginInspectorHandler::sendAccountRequest(const QString &path, const QList<QPair<QString, QString>> &items,
                                                      ReplySlot slot)
{
    QUrl url(QStringLiteral("https://") + _server + path);
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    url.setQuery(query);
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, slot);
    qCDebug(lcSync).noquote() << "GET" << url.toString(QUrl::RemoveQuery);
    manager->get(QNetworkRequest(url));
}

void AICloudLoginInspectorHandler::storeAccountServer()
{
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), _server);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), QStringLiteral("1"));
}

void AICloudLoginInspectorHandler::loginButtonPressed(const QString &email, const QString &password)
{
    storeAccountServer();
    setBaseEmail(email);
    sendAccountRequest(QStringLiteral("/skarnel4/loginuser.php"),
                       {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}},
                       &AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished);
}

void AICloudLoginInspectorHandler::replyPrivateLoginRequestFinished(QNetworkReply *pReply)
{
    bool answered = false;
    const QVariantMap reply = takeReply(pReply, &answered);
    if (!answered) {
        setBaseLoginMessage(tr("No reply on login request. Check your network connection and Proxy setup."));
        setBaseToken(QString());
        emit pickerResetLogin();
        return;
    }
    const QString token = reply.value(QStringLiteral("token")).toString();
    const QString error = reply.value(QStringLiteral("error")).toString();
    if (token.isEmpty() || token == DeactivatedToken) {
        setBaseToken(QString());
        emit pickerResetLogin();
        setBaseLoginMessage(error.isEmpty() ? tr("Please verify your login credentials.")
                                            : tr("Login failed. Please verify your login credentials."));
        return;
    }
    emit hidePickersRequested();
    const int choice = DialogPresenter::current()->execDialog(
        tr("Cloud Login Successful"), tr("Cloud Login Successful"), tr("What do you want to do with your local data?"),
        QString(), tr("Replace"), tr("Cancel"), tr("Merge"));
    if (choice != DialogPresenter::Confirm && choice != DialogPresenter::Info) {
        setBaseToken(QString());
        setBaseLoginMessage(QString());
        emit pickerResetLogin();
        return;
    }
    const int mergeType = choice == DialogPresenter::Confirm ? 1 : 0;
    if (mergeType == 0)
        emit resetAllTablesRequested();
    PreferenceStore::remove(QStringLiteral("prefPrivateCloudLastSync"));
    // A new access uid is a new device to the cloud: it starts from the first change.
    PreferenceStore::setValue(LastSyncIdKey, 0);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudAccessUID"), XAHelper::createUID(QStringLiteral("DESKTOP/")));
    emit pickerResetLogin();
    setBaseToken(token);
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AICloudLoginInspectorHandler::signupButtonPressed(const QString &email, const QString &password)
{
    _lastSignupEmail = email;
    sendAccountRequest(QStringLiteral("/skarnel4/createuser.php"),
                       {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}},
                       &AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished);
}

void AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished(QNetworkReply *pReply)
{
    bool answered = false;
    const QVariantMap reply = takeReply(pReply, &answered);
    if (!answered)
        return;
    const QString message = reply.value(QStringLiteral("message")).toString();
    if (reply.value(QStringLiteral("success")).toBool()) {
        emit pickerShowPage(QStringLiteral("LOGIN"));
        emit pickerResetLoginWithEmail(_lastSignupEmail, true);
        storeAccountServer();
        setBaseEmail(_lastSignupEmail);
        setBaseLoginMessage(tr("Signup successful. Please log in."));
    } else if (message == QLatin1String("User already exists.")) {
        setBaseLoginMessage(tr("User already exists."));
    } else if (message == QLatin1String("User creation failed.")) {
        setBaseLoginMessage(tr("User creation failed."));
    } else {
        setBaseLoginMessage(tr("Error signing up: ") + message);
    }
}

void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    const int answer = DialogPresenter::current()->execDialog(
        tr("Logout from Cloud"), tr("Logout from Cloud"),
        tr("This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be "
           "deleted, however any changes made locally will no longer be transferred to the Cloud or other devices."),
        QString(), QString(), tr("Cancel"), tr("Logout"));
    if (answer != DialogPresenter::Confirm)
        return;
    PreferenceStore::remove(TokenKey);
    PreferenceStore::remove(EmailKey);
    PreferenceStore::setValue(LastSyncIdKey, 0);
    emit reloadPrivateSyncConnectionRequested(-1);
    setBaseToken(QString());
    setBaseEmail(_lastSignupEmail);
    setTaskByMailAddress(QString());
    emit pickerResetLoginWithEmail(_lastSignupEmail, false);
    emit hidePickersRequested();
}

void AICloudLoginInspectorHandler::optionsButtonPressed()
{
    emit showPrivateSyncSettingsRequested();
}

void AICloudLoginInspectorHandler::retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token)
{
    Q_UNUSED(token)
    sendAccountRequest(QStringLiteral("/manage/getTaskByMailAddress.php"),
                       {{QStringLiteral("EMAIL"), email}, {QStringLiteral("TOKEN"), PreferenceStore::stringValue(TokenKey)}},
                       &AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished);
}

void AICloudLoginInspectorHandler::replyRetrieveTaskByMailAdressRequestFinished(QNetworkReply *pReply)
{
    bool answered = false;
    const QVariantMap reply = takeReply(pReply, &answered);
    if (!answered)
        return;
    if (reply.value(QStringLiteral("success")).toBool()) {
        setTaskByMailAddress(reply.value(QStringLiteral("taskbymail")).toString());
        setBaseLoginMessage(tr("Address retrieved."));
    } else {
        setBaseLoginMessage(tr("Error retrieving Task-by-Mail Address."));
    }
}
