// The library and calendar docks of the container: their visibility and
// their widths, stored unscaled in the settings.
#include "aiactionmapwidget.h"

#include "pixelscale.h"
#include "preferencestore.h"
#include "taskviewlogging.h"

#include <QQuickItem>

namespace {
const QString ProjectDockKey = QStringLiteral("MainWindow/projectDock");
const QString ProjectDockWidthKey = QStringLiteral("MainWindow/projectDockWidth");
const QString CalendarDockKey = QStringLiteral("MainWindow/calendarDock");
const QString CalendarDockWidthKey = QStringLiteral("MainWindow/calendarDockWidth");
constexpr int ProjectDockDefaultWidth = 240;
constexpr int CalendarDockDefaultWidth = 200;

// The user's width of the dock in scene pixels; the scene keeps it within the
// window and shows it narrower where the task list needs the room.
void setDockWidth(QQuickItem *dock, int unscaledWidth)
{
    // The product is cut, not rounded: the default 240 at a factor of 1.5 becomes 360, while 201
    // at 1.25 is 251.25 and becomes 251. A null dock is skipped.
    if (dock)
        dock->setProperty("userWidth", int(unscaledWidth * pixelScaleFactor()));
}
} // namespace

bool AIActionMapWidget::projectDockIsVisible() const
{
    // With a scene root its property decides; the member answers only while there is none. The
    // three getters below follow the same rule.
    return _sceneRoot ? _sceneRoot->property("projectDockVisible").toBool() : _projectDockVisible;
}

bool AIActionMapWidget::calendarDockIsVisible() const
{
    return _sceneRoot ? _sceneRoot->property("calendarDockVisible").toBool() : _calendarDockVisible;
}

bool AIActionMapWidget::projectDockIsShown() const
{
    // Reads another scene property than projectDockIsVisible(). Without a scene both fall back to
    // the same member, so they agree.
    return _sceneRoot ? _sceneRoot->property("projectDockShown_").toBool() : _projectDockVisible;
}

bool AIActionMapWidget::calendarDockIsShown() const
{
    return _sceneRoot ? _sceneRoot->property("calendarDockShown_").toBool() : _calendarDockVisible;
}

// Writes no visibility flag and no setting itself: it refreshes the buttons, then tells the
// listeners.
void AIActionMapWidget::sidePanelRoomChanged()
{
    updateQMLPerspectiveButtonState();
    emit sidePanelsShownChanged();
}

// Member, scene and setting are written before the buttons are refreshed, so a refresh that asks
// projectDockIsVisible() gets the new state.
void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setProjectDockVisible" << visible;
    _projectDockVisible = visible;
    if (_sceneRoot)
        _sceneRoot->setProperty("projectDockVisible", visible);
    PreferenceStore::setValue(ProjectDockKey, visible);
    updateQMLPerspectiveButtonState();
}

void AIActionMapWidget::toggleProjectDockVisible(bool forceVisible)
{
    qCDebug(lcTaskView) << "toggleProjectDockVisible" << forceVisible;
    // The flip starts from what the scene reports, not from the member: with the member true and
    // the scene at false, a call with false shows the dock. With true the dock is shown whatever
    // the state was. The setting is left as it is.
    _projectDockVisible = forceVisible || !projectDockIsVisible();
    if (_sceneRoot)
        _sceneRoot->setProperty("projectDockVisible", _projectDockVisible);
}

void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setCalendarDockVisible" << visible;
    _calendarDockVisible = visible;
    if (_sceneRoot)
        _sceneRoot->setProperty("calendarDockVisible", visible);
    PreferenceStore::setValue(CalendarDockKey, visible);
    updateQMLPerspectiveButtonState();
}

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    return PreferenceStore::intValue(ProjectDockWidthKey, ProjectDockDefaultWidth);
}

// Goes to the scene only, so loading a width does not write the setting again.
void AIActionMapWidget::loadProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadProjectDockWidth" << width;
    setDockWidth(sceneItem(QStringLiteral("projectDock_")), width);
}

void AIActionMapWidget::saveProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveProjectDockWidth" << width;
    PreferenceStore::setValue(ProjectDockWidthKey, width);
    // Sent after the width is stored, so a listener that reads the setting finds the new value.
    emit projectDockResized();
}

// The width is only logged: the signal carries none, and the setting is untouched.
void AIActionMapWidget::updateLayoutForProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "updateLayoutForProjectDockWidth" << width;
    emit projectDockResized();
}

int AIActionMapWidget::getCalendarDockWidthFromSettings() const
{
    return PreferenceStore::intValue(CalendarDockWidthKey, CalendarDockDefaultWidth);
}

void AIActionMapWidget::loadCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadCalendarDockWidth" << width;
    setDockWidth(sceneItem(QStringLiteral("calendarDock_")), width);
}

// Stores the width without a signal, unlike saveProjectDockWidth().
void AIActionMapWidget::saveCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveCalendarDockWidth" << width;
    PreferenceStore::setValue(CalendarDockWidthKey, width);
}
