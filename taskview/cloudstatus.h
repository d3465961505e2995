#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class ActionModel;
class AICloudActivityInspectorHandler;
class AICloudLoginInspectorHandler;
class AICloudShareInspectorHandler;
class QTimer;
class TaskViewSceneAccess;
class XAPrivateCloudSyncController;

// The private cloud as the task view shows it: the sync state in the action
// bar (logged out, logged in, a small animation while a sync runs, the
// backlog of both directions, an unreachable server), and the account,
// sharing and invitation handlers of the scenes with their pickers' pages.
// The task view owns it and passes its requests on; the dock feeds it the
// sync controller's news.
class CloudStatus : public QObject
{
    Q_OBJECT

public:
    explicit CloudStatus(TaskViewSceneAccess &scene);
    ~CloudStatus() override;

    // The scenes' handlers, made with the first scene set-up; null before.
    void makeHandlers(XAPrivateCloudSyncController *controller, ActionModel *model);
    AICloudLoginInspectorHandler *loginHandler() const { return m_loginHandler; }
    AICloudShareInspectorHandler *shareHandler() const { return m_shareHandler; }
    AICloudActivityInspectorHandler *activityHandler() const { return m_activityHandler; }
    void setSyncController(XAPrivateCloudSyncController *controller);
    void setModel(ActionModel *model);
    // The share picker lists the members of the project shown, and of nothing else.
    void setShownList(const QString &uid, bool isProject);
    // Logged in or out, as the stored token tells.
    void showLoginState();

public slots:
    void reloadCloudSyncStatus();
    void privateCloudSyncStarted();
    void privateCloudSyncCompleted();
    void privateCloudSyncStatusUpdated(int pull, int push);
    // The action bar marks the cloud button while the server cannot be reached.
    void privateCloudReachabilityChanged(bool reachable);
    void loadBarSyncStatus(int status);
    void loadBarSyncBacklog(int push, int pull);
    // The cloud handlers' pickers and account requests.
    void cloudLoginPickerShowPage(const QString &page);
    void cloudPickerResetLogin();
    void cloudPickerResetLoginWithEmail(const QString &email, bool flag);
    void cloudSharePickerShowPage(const QString &page);
    void cloudActivityPickerShowPage(const QString &page);
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();

signals:
    // The account requests of the login handler, for the main controller.
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    // The login handler asks for the open pickers to close.
    void hidePickersRequested();

private:
    void showNextAnimationFrame();
    void setActionBarProperty(const char *name, const QVariant &value);
    void callCloudPicker(const QString &picker, const char *function, const QVariantList &arguments = {});
    void connectHandlers();

    TaskViewSceneAccess &m_scene;
    int m_animationFrame = 0;
    QTimer *m_animationTimer = nullptr;
    AICloudLoginInspectorHandler *m_loginHandler = nullptr;
    AICloudShareInspectorHandler *m_shareHandler = nullptr;
    AICloudActivityInspectorHandler *m_activityHandler = nullptr;
};
