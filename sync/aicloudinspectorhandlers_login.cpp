// The cloud account: login (the one login path, with the Merge/Replace
// question), sign-up, logout and the task-by-mail address. The account
// scripts are GET requests to the configured server; the password and the
// token travel only in their query and are never traced.
#include "aicloudinspectorhandlers.h"

#include "cloudaccountlogin.h"
#include "cloudaccountrequest.h"
#include "cloudaccountsettings.h"
#include "preferencestore.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace CloudAccountSettings;

namespace {
// The body of a finished account request; empty when it is too short to be
// an answer. The request's manager goes with it.
QVariantMap takeReply(QNetworkReply *pReply, bool *answered)
{
    // The answer is read first, while the reply still exists. Both deletions are deferred because
    // this runs inside the manager's finished signal. The callers can return early on an
    // unanswered request, as the cleanup is already arranged here.
    const QVariantMap answer = CloudAccountRequest::answer(pReply, answered);
    if (pReply) {
        pReply->manager()->deleteLater();
        pReply->deleteLater();
    }
    return answer;
}
} // namespace

// The login and logout helpers live as long as the handler and report back through signals.
// Nothing here is logged out until CloudLogout emits confirmed, and a login's outcome is handled
// in loginFinished alone.
AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : CloudPopOverHandler(parent)
    , _login(new CloudAccountLogin(this))
    , _logout(new CloudLogout(this))
{
    connect(_logout, &CloudLogout::confirmed, this, &AICloudLoginInspectorHandler::logOut);
    connect(_logout, &CloudLogout::sending, this,
            [this] { setBaseLoginMessage(tr("Sending the changes made here to the Cloud...")); });
    connect(_login, &CloudAccountLogin::accepted, this, &AICloudLoginInspectorHandler::hidePickersRequested);
    connect(_login, &CloudAccountLogin::resetAllTablesRequested, this,
            &AICloudLoginInspectorHandler::resetAllTablesRequested);
    connect(_login, &CloudAccountLogin::finished, this, &AICloudLoginInspectorHandler::loginFinished);
}

void AICloudLoginInspectorHandler::setCloudSyncController(XAPrivateCloudSyncController *client)
{
    _logout->setCloudClient(client);
}

// An empty token takes the removal path of storeOrRemove. The signal follows the write, so that a
// scene reading baseToken in response gets the new state.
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

// Each request gets a manager of its own, so its finished signal reaches only the slot passed
// here. That slot must call takeReply, which releases the manager; otherwise one would stay behind
// for every request. The server is read from the preferences at the time of the call.
void AICloudLoginInspectorHandler::sendAccountRequest(const QString &path, const QList<QPair<QString, QString>> &items,
                                                      ReplySlot slot)
{
    auto *manager = CloudAccountRequest::newManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, slot);
    CloudAccountRequest::get(
        manager, CloudAccountRequest::address(CloudAccountRequest::server(PreferenceStore::stringValue(ServerKey)), path,
                                              items));
}

void AICloudLoginInspectorHandler::loginButtonPressed(const QString &email, const QString &password)
{
    // The e-mail is stored before the server has answered, so it stays filled in after a failed
    // login.
    setBaseEmail(email);
    // The server the user configured stays: the login goes there.
    _login->start(PreferenceStore::stringValue(ServerKey), email, password);
}

// Brings the pop-over in line with the outcome of CloudAccountLogin. Failure and cancelling both
// drop the token and reset the page, but only a failure leaves a message. mergeType is passed on
// for a login that succeeded; in the other cases it is -1 and not used.
void AICloudLoginInspectorHandler::loginFinished(CloudAccountLogin::Result result, const QString &message,
                                                 int mergeType)
{
    switch (result) {
    case CloudAccountLogin::Result::Failed:
        setBaseToken(QString());
        // The page's reset hides the message strip: the message comes after it.
        emit pickerResetLogin();
        setBaseLoginMessage(message);
        break;
    case CloudAccountLogin::Result::Cancelled:
        setBaseToken(QString());
        setBaseLoginMessage(QString());
        emit pickerResetLogin();
        break;
    case CloudAccountLogin::Result::LoggedIn:
        emit pickerResetLogin();
        // Stored by the login.
        emit baseTokenChanged();
        // Comes last, when the token and the settings are already stored. The value is 0 for
        // Replace and 1 for Merge.
        emit reloadPrivateSyncConnectionRequested(mergeType);
        break;
    }
}

void AICloudLoginInspectorHandler::signupButtonPressed(const QString &email, const QString &password)
{
    // Checked before anything is sent: an account whose token could not be kept here would be of
    // no use to this program.
    const QString refusal = CloudAccountLogin::signUpRefusal();
    if (!refusal.isEmpty()) {
        setBaseLoginMessage(refusal);
        return;
    }
    // Remembered because the reply handler needs the address after the server has answered; logOut
    // also fills the login page with it.
    _lastSignupEmail = email;
    sendAccountRequest(QStringLiteral("/skarnel4/createuser.php"),
                       {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}},
                       &AICloudLoginInspectorHandler::replyPrivateSignUpRequestFinished);
}

// Judges the sign-up answer. An unanswered request ends silently, with the message line as it was.
// Signing up does not log in: success only leads to the login page with the address filled in.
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
        setBaseEmail(_lastSignupEmail);
        // Set after the page reset above, which would otherwise hide it.
        setBaseLoginMessage(tr("Signup successful. Please log in."));
    } else if (message == QLatin1String("User already exists.")) {
        setBaseLoginMessage(tr("User already exists."));
    } else if (message == QLatin1String("User creation failed.")) {
        setBaseLoginMessage(tr("User creation failed."));
    } else {
        setBaseLoginMessage(tr("Error signing up: ") + message);
    }
}

// Only asks; logOut runs when the confirmed signal comes back.
void AICloudLoginInspectorHandler::logoutButtonPressed()
{
    _logout->ask(tr("Logout"));
}

// Clears the stored account and then tells the scenes. The token, the e-mail and the sync position
// go first, so a directly connected receiver of the reload request already finds no account. The
// setters afterwards repeat some removals, but are needed for their change signals.
void AICloudLoginInspectorHandler::logOut()
{
    setBaseLoginMessage(QString());
    PreferenceStore::remove(TokenKey);
    PreferenceStore::remove(EmailKey);
    PreferenceStore::setValue(LastSyncIdKey, 0);
    // -1 is neither Replace (0) nor Merge (1): no choice about local data belongs to a logout.
    emit reloadPrivateSyncConnectionRequested(-1);
    setBaseToken(QString());
    // This is the address of the last sign-up made through this handler. Without one it is empty,
    // and the stored e-mail stays removed.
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

// On success the address is stored and announced through the setter. A refusal leaves the earlier
// address in place and changes only the message.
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
