/*
 * Carries one login from the request to the stored token. start sends the request, replyFinished
 * judges the answer, and tokenReceived tries the secret store, asks about the local data and
 * writes the settings. Each judged attempt ends in one finished signal, with failures going
 * through fail. m_reply marks the awaited request and m_asking the open question; together they
 * make up isRunning.
 */
#include "cloudaccountlogin.h"

#include "cloudaccountrequest.h"
#include "cloudaccountsettings.h"
#include "dialogpresenter.h"
#include "logging.h"
#include "preferencestore.h"
#include "secretstore.h"
#include "xahelper.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace CloudAccountSettings;

CloudAccountLogin::CloudAccountLogin(QObject *parent)
    : QObject(parent)
    , m_network(CloudAccountRequest::newManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, &CloudAccountLogin::replyFinished);
}

void CloudAccountLogin::start(const QString &configuredServer, const QString &email, const QString &password)
{
    // While the question is open a second login is ignored, as its token would overwrite the one
    // being decided on.
    if (m_asking)
        return;
    if (m_reply) {
        // Its answer is no longer awaited.
        QNetworkReply *earlier = m_reply;
        // Cleared before abort, which emits finished at once. replyFinished then sees a reply that
        // is not awaited and only disposes of it; otherwise the replaced attempt would be reported
        // as a failed login.
        m_reply = nullptr;
        earlier->abort();
    }
    // Kept for tokenReceived, which stores it only when the login succeeds.
    m_server = CloudAccountRequest::server(configuredServer);
    m_reply = CloudAccountRequest::get(
        m_network, CloudAccountRequest::address(m_server, QStringLiteral("/skarnel4/loginuser.php"),
                                                {{QStringLiteral("EMAIL"), email}, {QStringLiteral("PASSWORD"), password}}));
}

QString CloudAccountLogin::signUpRefusal()
{
    bool answers = false;
    // The value read is discarded; only the flag telling whether the store answered counts.
    SecretStore::current()->readSecret(TokenKey, &answers);
    if (answers)
        return QString();
    return tr("No account was made: no secret service (such as GNOME Keyring or KWallet) is running to keep the "
              "access token of its login.");
}

void CloudAccountLogin::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    // Cleared before any result is emitted, so a receiver of finished may start the next login.
    m_reply = nullptr;
    bool answered = false;
    const QVariantMap answer = CloudAccountRequest::answer(reply, &answered);
    if (!answered) {
        fail(tr("No reply on login request. Check your network connection and Proxy setup."));
        return;
    }
    // "success" is sent too; the token decides.
    const QString token = answer.value(QStringLiteral("token")).toString();
    // For example, an answer with "success" true but no token and no error text fails with the
    // advice to check the inbox; with an error text the general login message is shown.
    if (token.isEmpty() || token == DeactivatedToken) {
        fail(answer.value(QStringLiteral("error")).toString().isEmpty()
                 ? tr("Please check your email inbox and verify your login credentials.")
                 : tr("Login failed. Please verify your login credentials."));
        return;
    }
    tokenReceived(token);
}

void CloudAccountLogin::tokenReceived(const QString &token)
{
    const QString noSecretStore =
        tr("Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token.");
    // The store is tried before the question: a login it cannot keep is not
    // offered as a success. Until the answer the token counts as not stored.
    if (!SecretStore::current()->writeSecret(TokenKey, token)) {
        qCWarning(lcSync) << "Cloud login not kept: the secret store did not take the token";
        fail(noSecretStore);
        return;
    }
    // Set before accepted is emitted: m_reply is already null, so this alone keeps isRunning true
    // during the question.
    m_asking = true;
    emit accepted();
    const int choice = DialogPresenter::current()->execDialog(
        tr("Cloud Login Successful"), tr("Cloud Login Successful"), tr("What do you want to do with your local data?"),
        QString(), tr("Replace"), tr("Cancel"), tr("Merge"));
    m_asking = false;
    // Any answer other than these two counts as cancelling and takes back the token written above.
    if (choice != DialogPresenter::Confirm && choice != DialogPresenter::Info) {
        SecretStore::current()->removeSecret(TokenKey);
        emit finished(Result::Cancelled, QString(), -1);
        return;
    }
    // This write can still fail although the first one worked, so a login may end as Failed even
    // after accepted.
    if (!PreferenceStore::setValue(TokenKey, token)) {
        PreferenceStore::remove(TokenKey);
        fail(noSecretStore);
        return;
    }
    // Confirm gives Merge (1) and Info gives Replace (0).
    const int mergeType = choice == DialogPresenter::Confirm ? Merge : Replace;
    if (mergeType == Replace)
        emit resetAllTablesRequested();
    // The settings from here on are written before finished, because its receiver has the cloud
    // connection reloaded.
    PreferenceStore::remove(QStringLiteral("prefPrivateCloudLastSync"));
    // A new access uid is a new device to the cloud: it starts from the first change.
    PreferenceStore::setValue(LastSyncIdKey, 0);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudAccessUID"), XAHelper::createUID(QStringLiteral("DESKTOP/")));
    // The cloud client syncs with the server the login went to.
    PreferenceStore::setValue(ServerKey, m_server);
    emit finished(Result::LoggedIn, QString(), mergeType);
}

// Removes the token before reporting, so no earlier token outlives a failed login.
void CloudAccountLogin::fail(const QString &message)
{
    PreferenceStore::remove(TokenKey);
    emit finished(Result::Failed, message, -1);
}
