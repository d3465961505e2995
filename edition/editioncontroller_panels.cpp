// The edition's panels: the settings menu's entries, the cloud login panel
// over the program's cloud login handler, and the about pages' texts.
#include "editioncontroller.h"

#include "aicloudinspectorhandlers.h"
#include "cloudaccountsettings.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "editionlogging.h"
#include "namedcalls.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "xaprivatecloudsynccontroller.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

namespace {
// The panel is looked up by this object name, so it must match the objectName the scene gives the
// login panel; with a different name no call from here reaches it.
const QString LoginPanel = QStringLiteral("skarnel2Login_");
} // namespace

QString EditionController::termsPageAddress()
{
    // The stored setting wins over the address given here. It is read at each call, but the
    // property is CONSTANT, so a binding in the scene is not told when the setting changes.
    return PreferenceStore::stringValue(QStringLiteral("termsPageAddress"),
                                        QStringLiteral("https://www.zanderwick.example/privacy.php"));
}

QString EditionController::productSiteAddress()
{
    return PreferenceStore::stringValue(QStringLiteral("zanwickPageURL"), QStringLiteral("https://www.zanwick.example/"));
}

QString EditionController::productSiteDomain()
{
    QString host = QUrl(productSiteAddress()).host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    return host;
}

QString EditionController::getFullVersionString() const
{
    return ProductIdentity::fullVersionString();
}

void EditionController::setCloudSyncController(XAPrivateCloudSyncController *client)
{
    // The old client is cut off before the pointer moves on; otherwise the end of its sync would
    // still reload the deck. A client already destroyed reads as null here and needs no
    // disconnect.
    if (m_cloudClient)
        disconnect(m_cloudClient, nullptr, this, nullptr);
    m_cloudClient = client;
    if (client)
        connect(client, &XAPrivateCloudSyncController::reloadAfterSyncCompleted, this,
                &EditionController::reloadAfterSync);
    // The client may come before or after the login handler: an existing handler gets it here, a
    // later one takes it from m_cloudClient when it is made.
    if (m_cloudLogin)
        m_cloudLogin->setCloudSyncController(client);
}

void EditionController::connectCloudLogin()
{
    // Each login panel button comes through here first, so the handler is made on first use and
    // its signals are connected only once; a second round of connections would run every answer
    // twice.
    if (m_cloudLogin)
        return;
    m_cloudLogin = std::make_unique<AICloudLoginInspectorHandler>();
    AICloudLoginInspectorHandler *login = m_cloudLogin.get();
    login->setCloudSyncController(m_cloudClient);
    // The handler's token is the marker the scenes may hold.
    connect(login, &CloudPopOverHandler::baseTokenChanged, this, [this, login] {
        if (m_window)
            m_window->setProperty("baseToken", login->baseToken());
    });
    connect(login, &CloudPopOverHandler::baseEmailChanged, this, [this, login] {
        if (m_window)
            m_window->setProperty("baseEmail", login->baseEmail());
    });
    connect(login, &CloudPopOverHandler::baseLoginMessageChanged, this, [this, login] {
        if (m_window)
            m_window->setProperty("baseLoginMessage", login->baseLoginMessage());
    });
    connect(login, &AICloudLoginInspectorHandler::pickerResetLogin, this, [this] { callLoginPanel("resetLogin"); });
    connect(login, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
            &EditionController::replaceLocalData);
    // The client is read when the signal comes, not when it is connected, so a client set later
    // gets the reload.
    connect(login, &CloudPopOverHandler::reloadPrivateSyncConnectionRequested, this, [this](int mergeType) {
        if (m_cloudClient)
            m_cloudClient->reloadForAccountChange(mergeType);
    });
    connect(login, &CloudPopOverHandler::pickerShowPage, this,
            [this](const QString &page) { callLoginPanel("showPage", {page}); });
    connect(login, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail, this,
            [this](const QString &email) { callLoginPanel("resetLoginWithEmail", {email}); });
}

// "Replace" was chosen at the login: the local lists go, and the account's
// come with its next sync.
void EditionController::replaceLocalData()
{
    if (!DBHandler().resetAllTables(DBHandler::masterDatabase())) {
        qCWarning(lcEdition) << "the local data could not be emptied for the account's";
        DialogPresenter::current()->showMessage(tr("Replace failed"),
                                                tr("The local data could not be emptied; it stays as it was."),
                                                tr("Close"));
        // Nothing is reloaded after a failure, so the deck and the task map keep showing the data
        // that is still there.
        return;
    }
    reloadLibraries();
    m_taskList.showList(ReservedUID::Inbox);
    showListTitle();
}

void EditionController::reloadAfterSync()
{
    reloadLibraries();
    // No entry was deleted by name here, so the empty uid leaves the decision to the project
    // check: a built-in list stays on show, a project that no longer exists gives way to the
    // Inbox.
    if (m_taskList.model())
        showInboxInstead(QString());
}

void EditionController::reloadLibraries()
{
    for (ProjectListModel *library : {m_focusModel.get(), m_projectModel.get()}) {
        if (library)
            library->reloadProjects();
    }
    if (m_contextModel)
        m_contextModel->reloadContexts();
}

void EditionController::callLoginPanel(const char *function, const QVariantList &arguments)
{
    // The panel is searched for at each call rather than kept, so no pointer to it can outlive the
    // scene.
    invokeSceneFunction(m_window ? m_window->findChild<QQuickItem *>(LoginPanel) : nullptr, function, arguments);
}

// The message of an earlier answer goes first, so that the same answer
// again shows again.
void EditionController::loginButtonPressed(const QString &email, const QString &password)
{
    // Only the slot's name is traced; the email and password must stay out of the log.
    qCDebug(lcEdition) << "loginButtonPressed";
    connectCloudLogin();
    m_cloudLogin->setBaseLoginMessage(QString());
    m_cloudLogin->loginButtonPressed(email, password);
}

void EditionController::logoutButtonPressed()
{
    qCDebug(lcEdition) << "logoutButtonPressed";
    connectCloudLogin();
    m_cloudLogin->logoutButtonPressed();
}

void EditionController::signupButtonPressed(const QString &email, const QString &password)
{
    qCDebug(lcEdition) << "signupButtonPressed";
    connectCloudLogin();
    m_cloudLogin->setBaseLoginMessage(QString());
    m_cloudLogin->signupButtonPressed(email, password);
}

// The edition starts no sync pass of its own: the account's next sync reads
// the whole account again.
void EditionController::resyncButtonPressed()
{
    qCDebug(lcEdition) << "resyncButtonPressed";
    connectCloudLogin();
    m_cloudLogin->setBaseLoginMessage(QString());
    if (!CloudAccountSettings::isLoggedIn()) {
        m_cloudLogin->setBaseLoginMessage(tr("Not logged in: nothing to resync."));
        return;
    }
    // The stored id is reset only after the login check, so a press while logged out leaves it
    // untouched, and success is reported only once the zero is stored.
    if (!PreferenceStore::setValue(CloudAccountSettings::LastSyncIdKey, 0)) {
        m_cloudLogin->setBaseLoginMessage(tr("The resync could not be stored."));
        return;
    }
    m_cloudLogin->setBaseLoginMessage(tr("The next sync reads the whole account again."));
}

void EditionController::hide()
{
    qCDebug(lcEdition) << "hide";
    callWindow("hideSkarnel2Login");
}
