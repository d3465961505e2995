// The private cloud's sync state in the action bar: logged out, logged in,
// a small animation while a sync runs, and the backlog of both directions.
#include "aiactionmapwidget.h"

#include "preferencestore.h"

#include <QQuickItem>
#include <QTimer>

namespace {
constexpr int StatusLoggedOut = -1;
constexpr int StatusLoggedIn = 0;
constexpr int AnimationFrames = 4;
constexpr int AnimationStepMs = 100;
} // namespace

void AIActionMapWidget::reloadCloudSyncStatus()
{
    // The token decides only whether the user is logged in; it is never traced.
    const QString token = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudToken"));
    setCloudStatus(token.isEmpty() || token == QLatin1String("deactivated") ? StatusLoggedOut : StatusLoggedIn);
}

void AIActionMapWidget::setCloudStatus(int status)
{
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
    if (QQuickItem *actionBar = sceneItem(QStringLiteral("mapExtActionBar"))) {
        actionBar->setProperty("cloudSyncPushBacklog", push);
        actionBar->setProperty("cloudSyncPullBacklog", pull);
    }
}

void AIActionMapWidget::privateCloudSyncStarted()
{
    _syncAnimationFrame = 0;
    if (!_syncAnimationTimer) {
        _syncAnimationTimer = new QTimer(this);
        _syncAnimationTimer->setInterval(AnimationStepMs);
        connect(_syncAnimationTimer, &QTimer::timeout, this, &AIActionMapWidget::_privateCloudSyncStatusUpdate);
    }
    _syncAnimationTimer->start();
}

void AIActionMapWidget::_privateCloudSyncStatusUpdate()
{
    setCloudStatus(_syncAnimationFrame);
    _syncAnimationFrame = (_syncAnimationFrame + 1) % AnimationFrames;
}

void AIActionMapWidget::privateCloudSyncStatusUpdated(int pull, int push)
{
    if ((pull > 0 || push > 0) && (!_syncAnimationTimer || !_syncAnimationTimer->isActive()))
        privateCloudSyncStarted();
    loadBarSyncBacklog(push, pull);
}

void AIActionMapWidget::privateCloudSyncCompleted()
{
    if (_syncAnimationTimer)
        _syncAnimationTimer->stop();
    loadBarSyncBacklog(0, 0);
    reloadCloudSyncStatus();
}
