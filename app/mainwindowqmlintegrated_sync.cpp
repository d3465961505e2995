// The local-network sync server and its DNS-SD announcement, the network
// proxy, the private-cloud status and the reloads after a sync or a reset.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aialertviewer.h"
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "applogging.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "preferencestore.h"
#include "proxyport.h"
#include "reserveduids.h"
#include "startup.h"
#include "syncserver.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"
#include "xaprivatecloudsynccontroller.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSqlDatabase>

namespace {
// Used for the announcement and for browsing alike; with two different types the programs would
// not find each other.
const QString ServiceType = QStringLiteral("_vellomarin1._tcp");
constexpr int CloudStatusConnected = 0;
constexpr int CloudStatusNoConnection = -1;

// The window that shows a new partner's pairing code and asks whether to
// allow it; it lives as long as the server.
void attachPairingAlert(SyncServer *server)
{
    // Created without a parent, so the connection below is what deletes it together with the
    // server.
    auto *alert = new AIAlertViewer(nullptr, globalsHandler());
    // The alert is also the context of this connection, so if it were destroyed first the lambda
    // would not run and nothing would be deleted twice.
    QObject::connect(server, &QObject::destroyed, alert, [alert] {
        alert->disconnect(); // no answer reaches the server being destroyed
        delete alert;
    });
    QObject::connect(server, &SyncServer::pairingAlertRequested, alert, &AIAlertViewer::showAlertWithMessage);
    QObject::connect(server, &SyncServer::pairingAlertDismissed, alert, &QWidget::hide);
    // The approval goes full circle: the server asks, the window shows the question, and its
    // answer returns through the connection below.
    QObject::connect(server, &SyncServer::partnerApprovalRequested, alert, &AIAlertViewer::showQuestionWithMessage);
    QObject::connect(alert, &AIAlertViewer::questionAnswered, server, &SyncServer::answerPartnerApproval);
}
} // namespace

// On a computer named "desk" the service name is "Quorvane:Win desk". The name tells several
// computers on one network apart.
AIBonjourRecord MainWindowQMLIntegrated::bonjourServiceRecord()
{
    return AIBonjourRecord(QStringLiteral("Quorvane:Win %1").arg(QHostInfo::localHostName()), ServiceType,
                           QString());
}

// Null until createSyncServer() has run. The window keeps ownership, so callers must not delete
// it.
SyncServer *MainWindowQMLIntegrated::syncServer() const
{
    return _syncServer.get();
}

// Null while nothing is announced. Do not store the pointer, as deregisterBonjourService() deletes
// the object.
AIBonjourRegistrar *MainWindowQMLIntegrated::bonjourRegistrar() const
{
    return _bonjourRegistrar;
}

// Null while browsing is off, and deleted by disableBonjourBrowser(), so ask for it each time.
AIBonjourBrowser *MainWindowQMLIntegrated::bonjourBrowser() const
{
    return _bonjourBrowser;
}

// The controller must exist before this call, as the pointer is not tested.
void MainWindowQMLIntegrated::connectCloudSyncSignals()
{
    XAPrivateCloudSyncController *cloud = _privateCloudSyncController;
    connect(cloud, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
            &MainWindowQMLIntegrated::reloadAfterSync);
    // Connected after the reload and therefore run after it, as Qt calls directly connected slots
    // in the order of their connection.
    connect(cloud, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
            [this] { changePropagatorForProjects(); });
    connect(cloud, &XAPrivateCloudSyncController::cloudSyncStarted, this,
            &MainWindowQMLIntegrated::privatecloudSyncStarted);
    // Success and failure end in the same method. Success passes no code and leaves it to the
    // default, while a failure hands over its own.
    connect(cloud, &XAPrivateCloudSyncController::cloudSyncCompleted, this,
            [this] { privatecloudSyncCompleted(); });
    connect(cloud, &XAPrivateCloudSyncController::cloudSyncFailed, this,
            &MainWindowQMLIntegrated::privatecloudSyncCompleted);
    connect(cloud, &XAPrivateCloudSyncController::cloudSyncConnectionStatusChanged, this,
            &MainWindowQMLIntegrated::privateCloudSyncConnectionChanged);
}

// The server object is created even when the preference is off; whether it listens is decided by
// the last call. Switching the preference on later then needs no new object.
void MainWindowQMLIntegrated::createSyncServer()
{
    _syncServer = std::make_unique<SyncServer>();
    attachPairingAlert(_syncServer.get());
    connect(_syncServer.get(), &QTcpServer::newConnection, this, &MainWindowQMLIntegrated::newSyncConnection);
    connect(_syncServer.get(), &SyncServer::closeConnection, this, &MainWindowQMLIntegrated::closeSyncConnection);
    // Both pointers must be null before the settings are read, because enableBonjourBrowser()
    // takes any other value for a running browser.
    _bonjourRegistrar = nullptr;
    _bonjourBrowser = nullptr;
    reloadWiFiSettings();
}

// Expects a server that is not listening yet, which reloadWiFiSettings() checks before the call.
void MainWindowQMLIntegrated::registerBonjourService()
{
    if (!_syncServer)
        return;
    // Set before listening starts, so that the first connection already finds its database.
    _syncServer->setDatabase(DBHandler::masterDatabase());
    // Port 0 lets the system pick a free port. The number is known only after this call succeeds,
    // so it is read back below and announced to the partners.
    if (!_syncServer->listen(QHostAddress::Any, 0)) {
        qCDebug(lcApp) << ">>>>>>>>>>>>>>>>>>>>>> Bonjour Server startup failed. Bailing out.";
        DialogPresenter::current()->showMessage(
            tr("Sync Server not started"),
            tr("The WiFi Sync Server has not been started. Please check that no firewall or security solution is "
               "blocking Quorvane from waiting for incoming network connections or turn off the WiFi Sync Server.")
                + QStringLiteral("\n\nError: ") + _syncServer->errorString(),
            tr("Close"));
        // No registrar is created on this path, so deregisterBonjourService() has nothing to
        // withdraw.
        return;
    }
    const quint16 port = _syncServer->serverPort();
    qCDebug(lcApp) << ">>>>>>>>>>>>>>>>>>>>>> Bonjour Server started on Port " << port;
    _bonjourRegistrar = new AIBonjourRegistrar(this);
    _bonjourRegistrar->registerService(bonjourServiceRecord(), port);
    qCDebug(lcApp) << ">>>>>>>>>>>>>>>>>>>>>> Bonjour service announced.";
}

// The announcement goes first and the port is closed after it, so that partners are not sent to a
// port that no longer answers.
void MainWindowQMLIntegrated::deregisterBonjourService()
{
    if (!_bonjourRegistrar) {
        qCDebug(lcApp) << "bonjour registrar not running";
        return;
    }
    _bonjourRegistrar->unregisterService();
    if (_syncServer && _syncServer->isListening())
        _syncServer->close();
    delete _bonjourRegistrar;
    // Reset because the accessor and the test at the top of this method take any other value for a
    // live registrar.
    _bonjourRegistrar = nullptr;
}

void MainWindowQMLIntegrated::enableBonjourBrowser()
{
    if (_bonjourBrowser)
        return;
    _bonjourBrowser = new AIBonjourBrowser(this);
    // Connected before browsing starts, so that the first records found are not missed.
    connect(_bonjourBrowser, &AIBonjourBrowser::currentBonjourRecordsChanged, this,
            &MainWindowQMLIntegrated::updateBonjourBrowserRecords);
    _bonjourBrowser->browseForServiceType(ServiceType);
}

void MainWindowQMLIntegrated::disableBonjourBrowser()
{
    if (!_bonjourBrowser)
        return;
    // Cut off before the deletion, so that nothing the browser emits while it is being destroyed
    // reaches this window.
    _bonjourBrowser->disconnect(this);
    delete _bonjourBrowser;
    _bonjourBrowser = nullptr;
}

// The records are only logged; no list of partners is kept here.
void MainWindowQMLIntegrated::updateBonjourBrowserRecords(const QList<AIBonjourRecord> &list)
{
    for (const AIBonjourRecord &record : list) {
        qCDebug(lcApp).noquote() << "Found Service Announcement:"
                                 << record.serviceName + QLatin1Char('/') + record.registeredType + QLatin1Char('/')
                                        + record.replyDomain;
    }
}

// Compares the preference with what the server really does, so calling it again without a change
// does nothing. After a failed start the server is still not listening and the next call tries
// again; the browser's own guard prevents a second browser.
void MainWindowQMLIntegrated::reloadWiFiSettings()
{
    if (!_syncServer)
        return;
    // A preference that was never stored counts as off.
    const bool enabled = PreferenceStore::intValue(QStringLiteral("enableWiFiServer"), 0) != 0;
    if (enabled && !_syncServer->isListening()) {
        registerBonjourService();
        enableBonjourBrowser();
    } else if (!enabled && _syncServer->isListening()) {
        deregisterBonjourService();
        disableBonjourBrowser();
    }
}

// Can be called at any time to apply changed settings. Without a stored choice the system's proxy
// is used.
void MainWindowQMLIntegrated::reloadNetworkSettings()
{
    switch (PreferenceStore::intValue(QStringLiteral("networkUseSystemProxy"), 1)) {
    case 0:
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        qCDebug(lcApp) << "network proxy: none";
        break;
    case 1:
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // Must come after setApplicationProxy(), which turns the use of the system configuration
        // off.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        qCDebug(lcApp) << "network proxy: system configuration";
        break;
    case 2: {
        // A manual proxy without a host or with an impossible port would cut every request off.
        const QString host = PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress"));
        const QString port = PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort"));
        // The checks come before any proxy is touched, so leaving here keeps the former one
        // working.
        if (host.isEmpty() || !ProxyPort::isValid(port)) {
            qCDebug(lcApp) << "network proxy: manual proxy incomplete, the proxy in force stays";
            break;
        }
        QNetworkProxy proxy;
        // 0, also the default, means HTTP; any other value means SOCKS5.
        proxy.setType(PreferenceStore::intValue(QStringLiteral("networkManualProxyConnectionType"), 0) == 0
                          ? QNetworkProxy::HttpProxy
                          : QNetworkProxy::Socks5Proxy);
        proxy.setHostName(host);
        // The cast loses nothing, as a text that is no valid port has been turned away above.
        proxy.setPort(quint16(port.toInt()));
        // Without this setting the proxy carries no user or password, even if some are still
        // stored.
        if (PreferenceStore::intValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 0) > 0) {
            proxy.setUser(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionUser")));
            // Read from the secret store, never from the settings file.
            proxy.setPassword(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPassword")));
        }
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        // The finished proxy is set as a whole, because setApplicationProxy() takes a copy and
        // later changes to the local object would have no effect.
        QNetworkProxy::setApplicationProxy(proxy);
        qCDebug(lcApp) << "network proxy:" << proxy.hostName() << proxy.port();
        break;
    }
    default:
        // An unknown value leaves the proxy in force as it is.
        break;
    }
}

void MainWindowQMLIntegrated::newSyncConnection()
{
    qCDebug(lcApp) << "Network Connection to SyncServer opened.";
}

// The partner may have changed tasks during the connection, so the lists are read again when it
// ends.
void MainWindowQMLIntegrated::closeSyncConnection()
{
    qCDebug(lcApp) << "Network Connection to SyncServer closing.";
    reloadAfterSync();
}

// Shared by the sync server, the cloud and the kept writes. It may call itself later: with a title
// being edited it leaves at once and runs again in full when the edit ends.
void MainWindowQMLIntegrated::reloadAfterSync()
{
    // Before the start is over or without the dock there are no lists to refresh, so the request
    // is dropped and not repeated.
    if (_startingUp || !_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    // Rebuilding the rows now would close the title being typed and store
    // half of it: the reload waits for the edit's end.
    if (taskView->reloadWhenEditEnds(this, [this] { reloadAfterSync(); }))
        return;
    // The focus list holds the joined projects a pull may have brought.
    taskView->reloadLibrary();
    // A project the sync took away (a removal from its share, a logout's
    // clean-up of the joined projects) gives way to the Inbox: its list would
    // show a header without a name.
    ActionModel *model = _dock->actionModel();
    // A list loaded by context is exempt, since its UID need not belong to a project and the test
    // would wrongly send the user to the Inbox.
    if (model && model->loadflag() != ActionModel::LoadByContextUID && !model->projectExists(_dock->currentListUID()))
        goToInbox();
    else {
        // The list read again shows the task the user was at.
        taskView->keepSelectionThroughRebuild();
        _dock->reloadWithFilterApplied(true, false);
    }
    // Tasks from a phone, the cloud or an import may come past the change log.
    reloadReminders();
    // A hidden window is left alone, which saves reading its model for nobody.
    if (_myDayHandler && _myDayHandler->isWindowVisible()) {
        qCDebug(lcApp) << "MyDay Window is on screen > reloading";
        _myDayHandler->reloadModelRequested(QString());
    }
}

// Without the dock the status is dropped, not remembered for later.
void MainWindowQMLIntegrated::setCloudStatus(int status)
{
    if (_dock)
        _dock->mapWidget()->cloudStatus()->loadBarSyncStatus(status);
}

void MainWindowQMLIntegrated::privateCloudSyncConnectionChanged()
{
    // The pointer is not tested, as connectCloudSyncSignals() ties this method to a signal of the
    // controller itself.
    setCloudStatus(_privateCloudSyncController->hasValidConnection() ? CloudStatusConnected
                                                                     : CloudStatusNoConnection);
}

void MainWindowQMLIntegrated::privatecloudSyncStarted()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::privatecloudSyncStarted()";
}

// Reloads nothing, because the lists follow the separate signal reloadAfterSyncCompleted.
void MainWindowQMLIntegrated::privatecloudSyncCompleted(int errorCode)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::privatecloudSyncCompleted(int errorCode)" << errorCode;
}

void MainWindowQMLIntegrated::reloadPrivateSyncConnectionRequested(int mergeType)
{
    if (!_privateCloudSyncController)
        return;
    // Success shows the connected state for any merge type. A failure shows "no connection" only
    // for -1; with any other type the status on show stays.
    if (_privateCloudSyncController->reloadForAccountChange(mergeType))
        setCloudStatus(CloudStatusConnected);
    else if (mergeType == -1)
        setCloudStatus(CloudStatusNoConnection);
}

// The tables are reset and the history cleared even without the dock; only the refresh of the
// views depends on it.
void MainWindowQMLIntegrated::resetAllTablesRequested()
{
    DBHandler().resetAllTables(DBHandler::masterDatabase());
    // The history names rows that no longer exist.
    clearUndoHistory();
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    taskView->dbConnectionDidChange();
    // The list on show may have gone with the reset, so the view moves to the Inbox, a reserved
    // list.
    projectSelectionChanged(QStringLiteral("P"), ReservedUID::Inbox, QString());
    // Besides the Inbox, the reserved lists for completed and deleted tasks need their counters
    // read again, as they would otherwise show the numbers from before the reset.
    for (QLatin1String uid : {ReservedUID::Inbox, ReservedUID::Completed, ReservedUID::Deleted})
        taskView->updateProjectCounterForUID(uid);
}

void MainWindowQMLIntegrated::resetSyncWithPartnerRequested(const QString &syncPartnerUID,
                                                             QWidget *confirmDialogAttachedTo)
{
    DBHandler().resetSyncWithPartner(DBHandler::masterDatabase(), syncPartnerUID, confirmDialogAttachedTo);
}

void MainWindowQMLIntegrated::cloudSyncIconRotate()
{
    // No status bar cloud button exists; the action bar shows the cloud status.
    _cloudSyncIconFrame = (_cloudSyncIconFrame + 1) % 4;
}
