#include "cloudpage.h"

#include "cloudaccountlogin.h"
#include "cloudaccountrequest.h"
#include "cloudaccountsettings.h"
#include "dialogpresenter.h"
#include "preferencecontrols.h"
#include "preferencestore.h"
#include "widgetslogging.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
const QString CloudTokenKey = CloudAccountSettings::TokenKey;
const QString CloudEmailKey = CloudAccountSettings::EmailKey;
const QString CloudServerKey = CloudAccountSettings::ServerKey;
const QString CloudLastSyncIdKey = CloudAccountSettings::LastSyncIdKey;
const QString CloudUseSSLKey = CloudAccountSettings::UseSSLKey;
// The form asks for at least this much of both, and an account so made counts as logged in.
constexpr int CloudShortestCredential = 6;
constexpr int CloudShortestToken = 11;
const char *const CloudGreyStyle = "color: rgb(100,100,100)";
const char *const CloudRedStyle = "color: red";
} // namespace

CloudPage::CloudPage(QWidget *parent)
    : QWidget(parent)
    , _email(new QLineEdit(this))
    , _password(new QLineEdit(this))
    , _status(new QLabel(this))
    , _signUp(new QPushButton(tr("Instant Sign Up"), this))
    , _logIn(new QPushButton(tr("Log In"), this))
    , _forgot(new QPushButton(tr("Forgot..."), this))
    , _server(new QLineEdit(this))
    , _login(new CloudAccountLogin(this))
    , _logout(new CloudLogout(this))
    , _signUpNetwork(CloudAccountRequest::newManager(this))
{
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = addGroup(page, group(this, tr("Zanderwick SKARNEL4")), 120);
    grid->setColumnMinimumWidth(2, 22);

    addRowLabel(grid, 0, tr("Email:"));
    _email->setText(PreferenceStore::stringValue(CloudEmailKey));
    grid->addWidget(_email, 0, 1);
    auto *settings = new QPushButton(this);
    settings->setFlat(true);
    settings->setFixedSize(22, 22);
    settings->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    settings->setStyleSheet(QStringLiteral(
        "QPushButton { border: none; } QPushButton:pressed { border: none; } QPushButton:flat { border: none; }"));
    grid->addWidget(settings, 0, 2, Qt::AlignRight);

    addRowLabel(grid, 1, tr("Password:"));
    _password->setEchoMode(QLineEdit::Password);
    grid->addWidget(_password, 1, 1);

    _status->setFont(QFont(QStringLiteral("Open Sans"), 8, QFont::Normal));
    grid->addWidget(_status, 2, 1);

    auto *info = new QPushButton(tr("Info..."), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {info, _signUp, _logIn, _forgot}) {
        if (button != info)
            buttons->addSpacing(12);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, 3, 1);

    QLabel *serverLabel = addRowLabel(grid, 4, tr("Server:"));
    _server->setText(PreferenceStore::stringValue(CloudServerKey));
    _server->setPlaceholderText(defaultServerName());
    grid->addWidget(_server, 4, 1);
    QCheckBox *ignoreProxy = keyCheckBox(this, tr("Direct Connect (Ignore Proxy Settings)"),
                                         CloudAccountSettings::IgnoreProxyKey, 1);
    grid->addWidget(ignoreProxy, 5, 1);
    QCheckBox *useSSL = keyCheckBox(this, tr("Secure Connection"), CloudUseSSLKey, 1);
    grid->addWidget(useSSL, 6, 1);
    QLabel *expertLabel = addRowLabel(grid, 7, tr("Expert:"));
    auto *resetSyncId = new QPushButton(tr("Reset Sync ID"), this);
    grid->addWidget(resetSyncId, 7, 1, Qt::AlignLeft);
    _advanced = {serverLabel, _server, ignoreProxy, useSSL, expertLabel, resetSyncId};

    auto *about = new QPushButton(tr("About Zanderwick SKARNEL4"), this);
    about->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: transparent; border-style: none; border-width: 0px; color: #498cf4; "
        "text-decoration:none; } QPushButton:hover {text-decoration:underline; }"));
    page->addWidget(about, 0, Qt::AlignLeft);
    page->addStretch();

    connect(_logIn, &QPushButton::clicked, this, &CloudPage::privateLogInPressed);
    // Return in the credentials logs in, as the form's own button does.
    for (QLineEdit *credential : {_email, _password})
        connect(credential, &QLineEdit::returnPressed, this, &CloudPage::privateLogInPressed);
    connect(_signUp, &QPushButton::clicked, this, &CloudPage::privateSignUpPressed);
    connect(_forgot, &QPushButton::clicked, this, &CloudPage::privateForgotPressed);
    connect(info, &QPushButton::clicked, this, &CloudPage::privateInfoPressed);
    connect(about, &QPushButton::clicked, this, &CloudPage::privateAboutSKARNEL2Pressed);
    connect(settings, &QPushButton::clicked, this, &CloudPage::privateAdvancedSettingsPressed);
    connect(resetSyncId, &QPushButton::pressed, this, &CloudPage::privateExpertResetSyncIDPressed);
    connect(_login, &CloudAccountLogin::resetAllTablesRequested, this, &CloudPage::resetAllTablesRequested);
    connect(_login, &CloudAccountLogin::finished, this, &CloudPage::loginFinished);
    connect(_logout, &CloudLogout::confirmed, this, &CloudPage::logOut);
    connect(_logout, &CloudLogout::sending, this,
            [this] { showStatus(tr("Sending the changes made here to the Cloud..."), false); });
    connect(_signUpNetwork, &QNetworkAccessManager::finished, this, &CloudPage::replyPrivateSignUpRequestFinished);
    for (QWidget *widget : _advanced)
        widget->hide();
    verifyPrivateSettings();
}

QString CloudPage::defaultServerName()
{
    return CloudAccountSettings::accountHost();
}

QString CloudPage::serverName() const
{
    return CloudAccountRequest::server(_server->text());
}

QString CloudPage::statusText() const
{
    return _status->text();
}

bool CloudPage::isLoggedIn() const
{
    return PreferenceStore::stringValue(CloudTokenKey).size() >= CloudShortestToken
           && PreferenceStore::stringValue(CloudEmailKey).size() >= CloudShortestCredential;
}

void CloudPage::showStatus(const QString &text, bool failed)
{
    _status->setText(text);
    _status->setStyleSheet(QString::fromLatin1(failed ? CloudRedStyle : CloudGreyStyle));
}

void CloudPage::verifyPrivateSettings()
{
    const bool loggedIn = isLoggedIn();
    if (loggedIn)
        showStatus(PreferenceStore::stringValue(CloudEmailKey) + tr(" logged in."), false);
    else
        showStatus(tr("Enter Email and Password to Login or Sign Up."), false);
    for (QWidget *widget : {static_cast<QWidget *>(_server), static_cast<QWidget *>(_email),
                            static_cast<QWidget *>(_password), static_cast<QWidget *>(_signUp),
                            static_cast<QWidget *>(_forgot)})
        widget->setEnabled(!loggedIn);
    _logIn->setText(loggedIn ? tr("Log Out") : tr("Log In"));
}

bool CloudPage::formIsValid()
{
    if (!_server->text().isEmpty() && !_server->text().contains(QLatin1Char('.'))) {
        showStatus(QStringLiteral("Enter valid server address (IP or Internet)."), true);
        return false;
    }
    if (_email->text().size() < CloudShortestCredential || _password->text().size() < CloudShortestCredential) {
        showStatus(tr("Enter valid email address and a password with at least 6 characters."), true);
        return false;
    }
    return true;
}

void CloudPage::sendAccountRequest(const QString &script, QNetworkAccessManager *manager)
{
    // The account server reads the credentials from the query; the query is never traced.
    CloudAccountRequest::get(manager, CloudAccountRequest::address(
                                          serverName(), QStringLiteral("/skarnel4/") + script,
                                          {{QStringLiteral("EMAIL"), _email->text()},
                                           {QStringLiteral("PASSWORD"), _password->text()}}));
}

void CloudPage::privateLogInPressed()
{
    if (isLoggedIn()) {
        _logout->ask(tr("Log Out"));
        return;
    }
    if (!formIsValid())
        return;
    PreferenceStore::setValue(CloudServerKey, _server->text());
    PreferenceStore::setValue(CloudEmailKey, _email->text());
    _login->start(_server->text(), _email->text(), _password->text());
}

void CloudPage::setCloudSyncController(XAPrivateCloudSyncController *client)
{
    _logout->setCloudClient(client);
}

void CloudPage::logOut()
{
    PreferenceStore::remove(CloudTokenKey);
    PreferenceStore::remove(CloudEmailKey);
    PreferenceStore::setValue(CloudLastSyncIdKey, 0);
    verifyPrivateSettings();
    emit reloadPrivateSyncConnectionRequested(-1);
}

void CloudPage::loginFinished(CloudAccountLogin::Result result, const QString &message, int mergeType)
{
    if (result == CloudAccountLogin::Result::Failed) {
        showStatus(message, true);
        return;
    }
    if (result == CloudAccountLogin::Result::LoggedIn) {
        _password->clear();
        emit reloadPrivateSyncConnectionRequested(mergeType);
    }
    verifyPrivateSettings();
}

void CloudPage::privateSignUpPressed()
{
    if (!formIsValid())
        return;
    // The sign-up logs in at once: an account whose login cannot be kept is not made.
    const QString refusal = CloudAccountLogin::signUpRefusal();
    if (!refusal.isEmpty()) {
        showStatus(refusal, true);
        return;
    }
    sendAccountRequest(QStringLiteral("createuser.php"), _signUpNetwork);
}

void CloudPage::replyPrivateSignUpRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    bool answered = false;
    const QVariantMap answer = CloudAccountRequest::answer(reply, &answered);
    if (!answered)
        return;
    if (answer.value(QStringLiteral("success")).toBool()) {
        privateLogInPressed();
        return;
    }
    const QString message = answer.value(QStringLiteral("message")).toString();
    if (message == QLatin1String("User already exists."))
        showStatus(tr("User already exists."), true);
    else if (message == QLatin1String("User creation failed."))
        showStatus(tr("User creation failed."), true);
    else
        showStatus(tr("Error signing up: ") + message, true);
}

void CloudPage::privateForgotPressed()
{
    CloudAccountRequest::Items items;
    if (_email->text().size() > 5)
        items.append({QStringLiteral("EMAIL"), _email->text()});
    QDesktopServices::openUrl(
        CloudAccountRequest::address(serverName(), QStringLiteral("/manage/manageforgot.php"), items));
}

void CloudPage::privateInfoPressed()
{
    QDesktopServices::openUrl(QUrl(tr("https://www.zanderwick.example/skarnel4/")));
}

void CloudPage::privateAboutSKARNEL2Pressed()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.zanderwick.example/skarnel4/")));
}

void CloudPage::privateAdvancedSettingsPressed()
{
    const bool show = !_server->isVisible();
    for (QWidget *widget : _advanced)
        widget->setVisible(show);
}

void CloudPage::privateExpertResetSyncIDPressed()
{
    PreferenceStore::setValue(CloudLastSyncIdKey, 0);
}
