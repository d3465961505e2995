#include "cloudstatus.h"

#include "aicloudinspectorhandlers.h"
#include "preferencestore.h"
#include "taskviewsceneaccess.h"

#include <QQuickItem>
#include <QTimer>

namespace {
constexpr int StatusLoggedOut = -1;
constexpr int StatusLoggedIn = 0;
constexpr int AnimationFrames = 4;
constexpr int AnimationStepMs = 100;
} // namespace

CloudStatus::CloudStatus(TaskViewSceneAccess &scene)
    : m_scene(scene)
{
}

CloudStatus::~CloudStatus() = default;

void CloudStatus::makeHandlers(XAPrivateCloudSyncController *controller, ActionModel *model)
{
    m_loginHandler = new AICloudLoginInspectorHandler(this);
    m_loginHandler->setCloudSyncController(controller);
    m_shareHandler = new AICloudShareInspectorHandler(this);
    m_activityHandler = new AICloudActivityInspectorHandler(this);
    setModel(model);
    connectHandlers();
}

void CloudStatus::setSyncController(XAPrivateCloudSyncController *controller)
{
    if (m_loginHandler)
        m_loginHandler->setCloudSyncController(controller);
}

void CloudStatus::setModel(ActionModel *model)
{
    if (m_shareHandler) {
        m_shareHandler->setModel(model);
        m_activityHandler->setModel(model);
    }
}

void CloudStatus::setShownList(const QString &uid, bool isProject)
{
    if (m_shareHandler)
        m_shareHandler->setCurrentProjectUID(isProject ? uid : QString(), isProject ? 0 : 1);
}

void CloudStatus::reloadCloudSyncStatus()
{
    showLoginState();
    // A login or logout changes what the share pop-over may show for the same project.
    if (m_shareHandler)
        m_shareHandler->refreshMemberModel();
}

void CloudStatus::showLoginState()
{
    // The token decides only whether the user is logged in; it is never traced.
    const QString token = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudToken"));
    loadBarSyncStatus(token.isEmpty() || token == QLatin1String("deactivated") ? StatusLoggedOut : StatusLoggedIn);
}

void CloudStatus::setActionBarProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *actionBar = m_scene.sceneItem(QStringLiteral("mapExtActionBar")))
        actionBar->setProperty(name, value);
}

void CloudStatus::loadBarSyncStatus(int status)
{
    setActionBarProperty("cloudSyncStatus", status);
}

void CloudStatus::loadBarSyncBacklog(int push, int pull)
{
    setActionBarProperty("cloudSyncPushBacklog", push);
    setActionBarProperty("cloudSyncPullBacklog", pull);
}

void CloudStatus::privateCloudSyncStarted()
{
    m_animationFrame = 0;
    if (!m_animationTimer) {
        m_animationTimer = new QTimer(this);
        m_animationTimer->setInterval(AnimationStepMs);
        connect(m_animationTimer, &QTimer::timeout, this, &CloudStatus::showNextAnimationFrame);
    }
    m_animationTimer->start();
}

void CloudStatus::showNextAnimationFrame()
{
    loadBarSyncStatus(m_animationFrame);
    m_animationFrame = (m_animationFrame + 1) % AnimationFrames;
}

void CloudStatus::privateCloudSyncStatusUpdated(int pull, int push)
{
    if ((pull > 0 || push > 0) && (!m_animationTimer || !m_animationTimer->isActive()))
        privateCloudSyncStarted();
    loadBarSyncBacklog(push, pull);
}

void CloudStatus::privateCloudReachabilityChanged(bool reachable)
{
    setActionBarProperty("cloudUnreachable", !reachable);
}

void CloudStatus::privateCloudSyncCompleted()
{
    if (m_animationTimer)
        m_animationTimer->stop();
    loadBarSyncBacklog(0, 0);
    showLoginState();
}

// The cloud handlers turn pages of their pickers in the container; a picker
// the container has not made yet misses the request.

void CloudStatus::callCloudPicker(const QString &picker, const char *function, const QVariantList &arguments)
{
    if (QQuickItem *item = m_scene.sceneItem(picker))
        TaskViewSceneAccess::callScene(item, function, arguments);
}

void CloudStatus::cloudLoginPickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "showPage", {page});
}

void CloudStatus::cloudPickerResetLogin()
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "resetLogin");
}

void CloudStatus::cloudPickerResetLoginWithEmail(const QString &email, bool flag)
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "resetLoginWithEmail", {email, flag});
}

void CloudStatus::cloudSharePickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudSharePicker"), "showPage", {page});
}

void CloudStatus::cloudActivityPickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudActivityPicker"), "showPage", {page});
}

// Account requests of the login handler go on to the main controller, through the task view.

void CloudStatus::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void CloudStatus::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void CloudStatus::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void CloudStatus::connectHandlers()
{
    connect(m_loginHandler, &AICloudLoginInspectorHandler::pickerShowPage, this,
            &CloudStatus::cloudLoginPickerShowPage);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::pickerResetLogin, this,
            &CloudStatus::cloudPickerResetLogin);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail, this,
            &CloudStatus::cloudPickerResetLoginWithEmail);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested, this,
            &CloudStatus::defaultShowPrivateSyncSettingsRequested);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
            &CloudStatus::defaultResetAllTablesRequested);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested, this,
            &CloudStatus::defaultReloadPrivateSyncConnectionRequested);
    connect(m_loginHandler, &AICloudLoginInspectorHandler::hidePickersRequested, this,
            &CloudStatus::hidePickersRequested);
    connect(m_shareHandler, &AICloudShareInspectorHandler::pickerShowPage, this,
            &CloudStatus::cloudSharePickerShowPage);
    connect(m_activityHandler, &AICloudActivityInspectorHandler::pickerShowPage, this,
            &CloudStatus::cloudActivityPickerShowPage);
}
