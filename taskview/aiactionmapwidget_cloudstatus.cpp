// The private cloud's sync state in the action bar: logged out, logged in,
// a small animation while a sync runs, and the backlog of both directions;
// the cloud handlers' requests to their pickers and to the main controller.
#include "aiactionmapwidget.h"

#include "aicloudinspectorhandlers.h"
#include "preferencestore.h"

#include <QQuickItem>
#include <QTimer>

namespace {
// Negative, so it can't be mistaken for an animation frame, which runs from 0 to 3.
constexpr int StatusLoggedOut = -1;
// Equal to the first animation frame: a status of 0 occurs both at rest while logged in and during
// a running sync.
constexpr int StatusLoggedIn = 0;
constexpr int AnimationFrames = 4;
// Four frames of 100 ms make a full turn of 400 ms.
constexpr int AnimationStepMs = 100;
} // namespace

void AIActionMapWidget::reloadCloudSyncStatus()
{
    showCloudLoginState();
    // A login or logout changes what the share pop-over may show for the same project.
    if (_cloudShareHandler)
        _cloudShareHandler->refreshMemberModel();
}

void AIActionMapWidget::showCloudLoginState()
{
    // The token decides only whether the user is logged in; it is never traced.
    const QString token = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudToken"));
    // A stored "deactivated" counts as logged out just like an empty token; any other text counts
    // as logged in.
    setCloudStatus(token.isEmpty() || token == QLatin1String("deactivated") ? StatusLoggedOut : StatusLoggedIn);
}

void AIActionMapWidget::setCloudStatus(int status)
{
    // Kept in the widget even when the action bar is not there and loadBarSyncStatus has nothing
    // to set.
    _cloudStatus = status;
    loadBarSyncStatus(status);
}

void AIActionMapWidget::loadBarSyncStatus(int status)
{
    if (QQuickItem *actionBar = sceneItem(QStringLiteral("mapExtActionBar")))
        actionBar->setProperty("cloudSyncStatus", status);
}

void AIActionMapWidget::loadBarSyncBacklog(int push, int pull)
{
    // Push comes first in this signature, while privateCloudSyncStatusUpdated takes pull first.
    // Both are plain ints, so the compiler won't notice a swap.
    if (QQuickItem *actionBar = sceneItem(QStringLiteral("mapExtActionBar"))) {
        actionBar->setProperty("cloudSyncPushBacklog", push);
        actionBar->setProperty("cloudSyncPullBacklog", pull);
    }
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    // Each start begins again at frame 0. The first frame shows only after the timer's first
    // interval of 100 ms; until then the bar keeps its previous status.
    _syncAnimationFrame = 0;
    // The timer is made at the first sync, owned by the widget and used again for later ones. The
    // connection belongs inside this branch: made on each start, it would advance several frames
    // per tick.
    if (!_syncAnimationTimer) {
        _syncAnimationTimer = new QTimer(this);
        _syncAnimationTimer->setInterval(AnimationStepMs);
        connect(_syncAnimationTimer, &QTimer::timeout, this, &AIActionMapWidget::_privateCloudSyncStatusUpdate);
    }
    _syncAnimationTimer->start();
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    // Shows the frame and then advances it, so the bar sees 0, 1, 2, 3 and 0 again. This goes
    // through setCloudStatus, so _cloudStatus holds a frame number during a sync and no longer the
    // login state.
    setCloudStatus(_syncAnimationFrame);
    _syncAnimationFrame = (_syncAnimationFrame + 1) % AnimationFrames;
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    // A backlog in either direction starts the animation if no start was announced. The check for
    // an active timer keeps repeated reports from throwing a running animation back to frame 0. A
    // report of 0 and 0 neither starts nor stops it; stopping is left to
    // privateCloudSyncCompleted.
    if ((pull > 0 || push > 0) && (!_syncAnimationTimer || !_syncAnimationTimer->isActive()))
        privateCloudSyncStarted();
    // The arguments change places here: a report of pull 3 and push 5 goes on as (5, 3).
    loadBarSyncBacklog(push, pull);
}

void AIActionMapWidget::privateCloudReachabilityChanged(bool reachable)
{
    // The property has the opposite sense of the parameter. It is separate from cloudSyncStatus,
    // so losing the connection leaves the login state or the running animation as it is.
    if (QQuickItem *actionBar = sceneItem(QStringLiteral("mapExtActionBar")))
        actionBar->setProperty("cloudUnreachable", !reachable);
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    // The timer has to stop before the login state is shown, or its next tick would replace that
    // state with a frame. It is still null if no sync has started yet.
    if (_syncAnimationTimer)
        _syncAnimationTimer->stop();
    loadBarSyncBacklog(0, 0);
    // Read from the stored token again, as the animation has overwritten _cloudStatus; a logout
    // during the sync shows up here too.
    showCloudLoginState();
}

// The cloud handlers turn pages of their pickers in the container; a picker
// the container has not made yet misses the request.

void AIActionMapWidget::callCloudPicker(const QString &picker, const char *function, const QVariantList &arguments)
{
    if (QQuickItem *item = sceneItem(picker))
        callScene(item, function, arguments);
}

void AIActionMapWidget::cloudLoginPickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "showPage", {page});
}

void AIActionMapWidget::cloudPickerResetLogin()
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "resetLogin");
}

void AIActionMapWidget::cloudPickerResetLoginWithEmail(const QString &email, bool flag)
{
    callCloudPicker(QStringLiteral("cloudLoginPicker"), "resetLoginWithEmail", {email, flag});
}

void AIActionMapWidget::cloudSharePickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudSharePicker"), "showPage", {page});
}

void AIActionMapWidget::cloudActivityPickerShowPage(const QString &page)
{
    callCloudPicker(QStringLiteral("cloudActivityPicker"), "showPage", {page});
}

// Account requests of the login handler go on to the main controller.

void AIActionMapWidget::defaultResetAllTablesRequested()
{
    emit resetAllTablesRequested();
}

void AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    // The merge type is passed on unchanged; the widget doesn't interpret it.
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void AIActionMapWidget::defaultShowPrivateSyncSettingsRequested()
{
    emit showPrivateSyncSettingsRequested();
}

void AIActionMapWidget::connectCloudHandlers()
{
    // The three handlers must exist before this runs, and it must run once only: these are plain
    // connections, so a second call would deliver each request twice. With the widget as receiver,
    // Qt drops them when either end is destroyed.
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerShowPage, this,
            &AIActionMapWidget::cloudLoginPickerShowPage);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerResetLogin, this,
            &AIActionMapWidget::cloudPickerResetLogin);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail, this,
            &AIActionMapWidget::cloudPickerResetLoginWithEmail);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested, this,
            &AIActionMapWidget::defaultShowPrivateSyncSettingsRequested);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
            &AIActionMapWidget::defaultResetAllTablesRequested);
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested, this,
            &AIActionMapWidget::defaultReloadPrivateSyncConnectionRequested);
    // A lambda, because closeAllPickers takes an argument that is given here as null. Naming the
    // widget as context ends this connection with the widget as well.
    connect(_cloudLoginHandler, &AICloudLoginInspectorHandler::hidePickersRequested, this,
            [this] { closeAllPickers(nullptr); });
    connect(_cloudShareHandler, &AICloudShareInspectorHandler::pickerShowPage, this,
            &AIActionMapWidget::cloudSharePickerShowPage);
    connect(_cloudActivityHandler, &AICloudActivityInspectorHandler::pickerShowPage, this,
            &AIActionMapWidget::cloudActivityPickerShowPage);
}
