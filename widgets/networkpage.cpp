#include "networkpage.h"

#include "preferencecontrols.h"
#include "preferencestore.h"
#include "proxyport.h"
#include "widgetslogging.h"
#include "xaupdatemanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
const QString NetworkSelectionKey = QStringLiteral("networkUseSystemProxy");
const QString NetworkAddressKey = QStringLiteral("networkManualProxyConnectionAddress");
const QString NetworkPortKey = QStringLiteral("networkManualProxyConnectionPort");
const QString NetworkNeedsLoginKey = QStringLiteral("networkManualProxyConnectionNeedsAuthentication");
const QString NetworkUserKey = QStringLiteral("networkManualProxyConnectionUser");
const QString NetworkPasswordKey = QStringLiteral("networkManualProxyConnectionPassword");
constexpr int NetworkManualProxy = 2;
const QString NetworkTokenTag = QStringLiteral("<token=");
constexpr int NetworkShortestTestReply = 9;
} // namespace

NetworkPage::NetworkPage(QWidget *parent)
    : QWidget(parent)
    , _address(new QLineEdit(this))
    , _port(new QLineEdit(this))
    , _user(new QLineEdit(this))
    , _password(new QLineEdit(this))
    , _result(new QLabel(this))
    , _network(new QNetworkAccessManager(this))
{
    auto announce = [this] {
        validateProxySettings();
        emit networkSettingsChanged();
    };
    _proxySelection = keyComboBox(this, NetworkSelectionKey, 1, {tr("Disabled"), tr("System"), tr("Manual")}, announce);
    _proxyType = keyComboBox(this, QStringLiteral("networkManualProxyConnectionType"), 0,
                             {tr("HTTP/HTTPS"), tr("SOCKS5")}, announce);
    const QList<QPair<QWidget *, QString>> names = {{_address, NetworkAddressKey}, {_port, NetworkPortKey},
                                                    {_user, NetworkUserKey}, {_password, NetworkPasswordKey}};
    for (const auto &named : names)
        named.first->setObjectName(named.second);
    _address->setText(PreferenceStore::stringValue(NetworkAddressKey));
    _port->setText(PreferenceStore::stringValue(NetworkPortKey));
    connect(_address, &QLineEdit::textChanged, this, &NetworkPage::updateProxyAddressSettings);
    connect(_port, &QLineEdit::textChanged, this, &NetworkPage::updateProxyAddressSettings);
    _needsLogin = new QCheckBox(tr("Requires Login"), this);
    _needsLogin->setObjectName(NetworkNeedsLoginKey);
    _needsLogin->setChecked(PreferenceStore::intValue(NetworkNeedsLoginKey, 0) != 0);
    connect(_needsLogin, &QCheckBox::stateChanged, this, [this, announce](int state) {
        qCDebug(lcWidgets) << "updateProxyAuthenticationNeeded:" << state;
        PreferenceStore::setValue(NetworkNeedsLoginKey, state == Qt::Unchecked ? 0 : 1);
        announce();
    });
    _user->setText(PreferenceStore::stringValue(NetworkUserKey));
    _password->setEchoMode(QLineEdit::Password);
    _password->setText(PreferenceStore::stringValue(NetworkPasswordKey));
    connect(_user, &QLineEdit::textChanged, this, &NetworkPage::updateProxyUserSettings);
    connect(_password, &QLineEdit::textChanged, this, &NetworkPage::updateProxyUserSettings);
    auto *test = new QPushButton(tr("Test Connection"), this);
    test->setAutoDefault(false);
    test->setDefault(false);
    connect(test, &QPushButton::clicked, this, &NetworkPage::testProxySettings);
    connect(_network, &QNetworkAccessManager::finished, this, &NetworkPage::connectionTestRequestFinished);

    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = addGroup(page, group(this, tr("Network Access")), 160);
    grid->setColumnMinimumWidth(1, 190);
    grid->setColumnMinimumWidth(3, 60);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(4, 100);
    addRowLabel(grid, 0, tr("Proxy Server:"));
    grid->addWidget(_proxySelection, 0, 1);
    addRowLabel(grid, 1, tr("Proxy Type:"));
    grid->addWidget(_proxyType, 1, 1);
    addRowLabel(grid, 2, tr("Proxy Address:"));
    grid->addWidget(_address, 2, 1);
    grid->addWidget(new QLabel(tr("Port:"), this), 2, 2, Qt::AlignRight);
    grid->addWidget(_port, 2, 3);
    grid->addWidget(_needsLogin, 3, 1);
    addRowLabel(grid, 4, tr("Proxy User:"));
    grid->addWidget(_user, 4, 1);
    grid->addWidget(new QLabel(tr("Password:"), this), 4, 2, Qt::AlignRight);
    grid->addWidget(_password, 4, 3);
    grid->addWidget(test, 5, 1);
    grid->addWidget(_result, 5, 2, 1, 3);
    page->addStretch();
    validateProxySettings();
}

bool NetworkPage::isUsablePort(const QString &text)
{
    return ProxyPort::isStorable(text);
}

QString NetworkPage::resultText() const
{
    return _result->text();
}

void NetworkPage::showResult(const QString &text, const char *style)
{
    _result->setStyleSheet(QString::fromLatin1(style));
    _result->setText(text);
}

void NetworkPage::updateProxyAddressSettings()
{
    qCDebug(lcWidgets) << "updateProxyAddressSettings:" << _address->text() << _port->text();
    // A port no proxy can have is not stored: the proxy in force stays.
    if (!isUsablePort(_port->text())) {
        showResult(tr("The port must be a number from 1 to 65535."), "color: red");
        return;
    }
    if (_result->text() == tr("The port must be a number from 1 to 65535."))
        _result->clear();
    PreferenceStore::setValue(NetworkAddressKey, _address->text());
    PreferenceStore::setValue(NetworkPortKey, _port->text());
    validateProxySettings();
    emit networkSettingsChanged();
}

void NetworkPage::updateProxyUserSettings()
{
    qCDebug(lcWidgets) << "updateProxyUserSettings";
    PreferenceStore::setValue(NetworkUserKey, _user->text());
    if (!PreferenceStore::setValue(NetworkPasswordKey, _password->text()))
        showResult(PreferenceStore::isHeldForThisRun(NetworkPasswordKey)
                       ? PreferenceStore::heldForThisRunText(NetworkPasswordKey)
                       : tr("The password could not be stored in the secret store."),
                   "color: red");
    validateProxySettings();
    emit networkSettingsChanged();
}

void NetworkPage::validateProxySettings()
{
    const int selection = _proxySelection->currentIndex();
    if (selection < 0 || selection > NetworkManualProxy)
        return;
    const bool manual = selection == NetworkManualProxy;
    for (QWidget *widget : {static_cast<QWidget *>(_proxyType), static_cast<QWidget *>(_address),
                            static_cast<QWidget *>(_port), static_cast<QWidget *>(_needsLogin)})
        widget->setEnabled(manual);
    _user->setEnabled(manual && _needsLogin->isChecked());
    _password->setEnabled(manual && _needsLogin->isChecked());
}

void NetworkPage::testProxySettings()
{
    qCDebug(lcWidgets) << Q_FUNC_INFO;
    showResult(tr("Requesting Test Page..."), "color: black");
    qCDebug(lcWidgets) << "USING PROXY for Connection Test: " << _network->proxy().hostName()
                       << QNetworkProxy::applicationProxy().hostName();
    _network->get(QNetworkRequest(QUrl(XAUpdateManager::baseAddress() + QStringLiteral("/cloud/connectiontest.php"))));
}

void NetworkPage::connectionTestRequestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const QString text = QString::fromUtf8(reply->readAll());
    if (text.size() >= NetworkShortestTestReply && text.startsWith(NetworkTokenTag))
        showResult(tr("Test successful."), "color: black");
    else
        showResult(tr("Test failed."), "color: red");
}
