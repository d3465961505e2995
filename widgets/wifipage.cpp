/*
 * Lets the user switch the sync server on or off and reports its state. A change of the switch is
 * stored, announced with wifiSettingsChanged() and then compared with the server, which the page
 * only observes. verifyServerStatusLabel() may set the switch itself and so run the same path
 * again.
 */
#include "wifipage.h"

#include "preferencecontrols.h"
#include "preferencestore.h"
#include "syncserver.h"
#include "widgetslogging.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkInterface>
#include <QVBoxLayout>

using namespace PreferenceControls;

WiFiPage::WiFiPage(QWidget *parent)
    : QWidget(parent)
    , _switch(new QComboBox(this))
    , _status(new QLabel(this))
{
    auto *page = new QVBoxLayout(this);
    QGridLayout *grid = addGroup(page, group(this, tr("WiFi Sync Server")), 120);
    addRowLabel(grid, 0, tr("WiFi Sync:"));
    _switch->setObjectName(QStringLiteral("enableWiFiServer"));
    _switch->addItems({tr("Disabled"), tr("Enabled")});
    const int stored = PreferenceStore::intValue(QStringLiteral("enableWiFiServer"), 0);
    // A stored value outside the list, such as 2 with two entries, selects nothing (-1).
    _switch->setCurrentIndex(stored >= 0 && stored < _switch->count() ? stored : -1);
    // Connected after the list is filled, since adding the first entries moves the index from -1
    // to 0 and would store that.
    connect(_switch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WiFiPage::changeWiFiEnabledSelection);
    grid->addLayout(stretched(_switch, 55, 55), 0, 1);
    useStatusFont(_status);
    grid->addWidget(_status, 1, 1);
    page->addStretch();
    verifyServerStatusLabel();
}

void WiFiPage::setSyncServer(SyncServer *server)
{
    _syncServer = server;
    verifyServerStatusLabel();
}

QString WiFiPage::statusText() const
{
    return _status->text();
}

void WiFiPage::changeWiFiEnabledSelection(int index)
{
    if (index < 0)
        return;
    qCDebug(lcWidgets) << "changeWiFiEnabledSelection:" << index;
    PreferenceStore::setValue(QStringLiteral("enableWiFiServer"), index);
    // The main window starts or stops the server before the state is read.
    emit wifiSettingsChanged();
    verifyServerStatusLabel();
}

void WiFiPage::verifyServerStatusLabel()
{
    if (!_syncServer || !_syncServer->isListening() || _syncServer->serverAddress().isNull()) {
        _status->setText(tr("WiFi Sync Server not active."));
        // If the user chose 1 but the server did not start, this re-enters
        // changeWiFiEnabledSelection(0), which stores 0 and comes back here; the index is then
        // already 0, no signal follows and the recursion ends.
        _switch->setCurrentIndex(0);
        return;
    }
    if (_syncServer->serverAddress() != QHostAddress::Any && _syncServer->serverAddress() != QHostAddress::AnyIPv4
        && _syncServer->serverAddress() != QHostAddress::AnyIPv6)
        return;
    // A wildcard address tells other devices nothing, so the machine's own IPv4 addresses are
    // listed, without the loopback one.
    QStringList reachable;
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            reachable << address.toString() + QLatin1Char(':') + QString::number(_syncServer->serverPort());
    }
    _status->setText(tr("WiFi Sync Server active on: ") + reachable.join(QStringLiteral(", ")));
    qCDebug(lcWidgets) << _status->text();
    _switch->setCurrentIndex(1);
}
