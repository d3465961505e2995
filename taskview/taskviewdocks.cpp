/*
 * Keeps the two side docks and the ribbon in step between the QML scene, the stored preferences
 * and the ribbon's perspective button. Once a scene root exists its properties answer the
 * visibility questions, and the dock members stand in until then. The set methods for dock
 * visibility write member, scene and preference and then refresh the ribbon, while the toggles
 * write just member and scene. Widths are kept unscaled and multiplied by the pixel scale on their
 * way into the scene.
 */
#include "taskviewdocks.h"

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

const QString RibbonOnStartupKey = QStringLiteral("displayRibbonUIShowOnStartup");
const QString RibbonVisibleKey = QStringLiteral("RibbonBarVisible");
const QString RibbonExpandedKey = QStringLiteral("RibbonBarShowExpanded");
// These numbers are what the startup setting stores, so renumbering them would change the meaning
// of settings already saved.
enum RibbonOnStartup { HideRibbon = 0, ShowRibbon = 1, RestoreRibbon = 2 };
// The first two values are exchanged with the ribbon's currentPerspective property.
// DerivedPerspective is a request to work the state out from the docks and is never written to the
// ribbon.
enum Perspective { SidebarsShown = 0, SidebarsHidden = 1, DerivedPerspective = -1 };

// The user's width of the dock in scene pixels; the scene keeps it within the
// window and shows it narrower where the task list needs the room.
void setDockWidth(QQuickItem *dock, int unscaledWidth)
{
    // The product is cut to a whole pixel: at a factor of 1.25, a width of 225 becomes 281. A
    // scene without the dock is left alone.
    if (dock)
        dock->setProperty("userWidth", int(unscaledWidth * pixelScaleFactor()));
}
} // namespace

bool TaskViewDocks::projectDockIsVisible() const
{
    return _sceneRoot ? _sceneRoot->property("projectDockVisible").toBool() : m_projectDockVisible;
}

bool TaskViewDocks::calendarDockIsVisible() const
{
    return _sceneRoot ? _sceneRoot->property("calendarDockVisible").toBool() : m_calendarDockVisible;
}

// Visible is what was asked for, shown is what the scene has room for. Without a scene the two are
// the same. QObject::property gives false here for an unknown name, so a misspelt one fails
// silently.
bool TaskViewDocks::projectDockIsShown() const
{
    return _sceneRoot ? _sceneRoot->property("projectDockShown_").toBool() : m_projectDockVisible;
}

bool TaskViewDocks::calendarDockIsShown() const
{
    return _sceneRoot ? _sceneRoot->property("calendarDockShown_").toBool() : m_calendarDockVisible;
}

void TaskViewDocks::sidePanelRoomChanged()
{
    // The ribbon is refreshed first, so directly connected receivers of the signal find it up to
    // date.
    updateQMLPerspectiveButtonState();
    emit sidePanelsShownChanged();
}

void TaskViewDocks::setProjectDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setProjectDockVisible" << visible;
    m_projectDockVisible = visible;
    if (_sceneRoot)
        _sceneRoot->setProperty("projectDockVisible", visible);
    PreferenceStore::setValue(ProjectDockKey, visible);
    // Must follow the scene write, because the refresh reads the docks' state back from the scene.
    updateQMLPerspectiveButtonState();
}

void TaskViewDocks::toggleProjectDockVisible(bool forceVisible)
{
    qCDebug(lcTaskView) << "toggleProjectDockVisible" << forceVisible;
    // True forces the dock visible; false inverts the current state, which is the scene's when
    // there is one, not the member's.
    m_projectDockVisible = forceVisible || !projectDockIsVisible();
    if (_sceneRoot)
        _sceneRoot->setProperty("projectDockVisible", m_projectDockVisible);
}

void TaskViewDocks::setCalendarDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setCalendarDockVisible" << visible;
    m_calendarDockVisible = visible;
    if (_sceneRoot)
        _sceneRoot->setProperty("calendarDockVisible", visible);
    PreferenceStore::setValue(CalendarDockKey, visible);
    updateQMLPerspectiveButtonState();
}

int TaskViewDocks::getProjectDockWidthFromSettings() const
{
    return PreferenceStore::intValue(ProjectDockWidthKey, ProjectDockDefaultWidth);
}

void TaskViewDocks::loadProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadProjectDockWidth" << width;
    setDockWidth(sceneItem(QStringLiteral("projectDock_")), width);
}

void TaskViewDocks::saveProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveProjectDockWidth" << width;
    // Stored as given, so the width must be unscaled: at a factor of 1.5, saving 360 for a 240
    // dock would load back as 540.
    PreferenceStore::setValue(ProjectDockWidthKey, width);
    emit projectDockResized();
}

// Announces the resize without storing anything; the width is just logged.
void TaskViewDocks::updateLayoutForProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "updateLayoutForProjectDockWidth" << width;
    emit projectDockResized();
}

int TaskViewDocks::getCalendarDockWidthFromSettings() const
{
    return PreferenceStore::intValue(CalendarDockWidthKey, CalendarDockDefaultWidth);
}

void TaskViewDocks::loadCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadCalendarDockWidth" << width;
    setDockWidth(sceneItem(QStringLiteral("calendarDock_")), width);
}

void TaskViewDocks::saveCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveCalendarDockWidth" << width;
    PreferenceStore::setValue(CalendarDockWidthKey, width);
}

void TaskViewDocks::toggleCalendarDockVisible(bool forceVisible)
{
    m_calendarDockVisible = forceVisible || !calendarDockIsVisible();
    if (_sceneRoot)
        _sceneRoot->setProperty("calendarDockVisible", m_calendarDockVisible);
}

// The perspective: both sidebars shown (0) or not (1).

void TaskViewDocks::qmlPerspectiveButtonPressed(int perspective)
{
    if (perspective != SidebarsShown && perspective != SidebarsHidden)
        return;
    const bool shown = perspective == SidebarsShown;
    // Each setter refreshes the ribbon itself, so the second call's refresh is the one that sees
    // both docks in their new state.
    setCalendarDockVisible(shown);
    setProjectDockVisible(shown);
}

int TaskViewDocks::qmlPerspectiveButtonState() const
{
    const QObject *ribbon = sceneObject(QStringLiteral("mapExtRibbonBar"));
    return ribbon ? ribbon->property("currentPerspective").toInt() : SidebarsShown;
}

void TaskViewDocks::updateQMLPerspectiveButtonState(int perspective)
{
    QObject *ribbon = sceneObject(QStringLiteral("mapExtRibbonBar"));
    if (!ribbon)
        return;
    // One hidden dock is enough for SidebarsHidden. This goes by visible, not shown, so a dock
    // that gave way for lack of room does not change the perspective.
    if (perspective == DerivedPerspective)
        perspective = calendarDockIsVisible() && projectDockIsVisible() ? SidebarsShown : SidebarsHidden;
    // The button shows what is on screen: a calendar that gave way is off.
    ribbon->setProperty("calendarSidebarVisible", calendarDockIsShown());
    ribbon->setProperty("currentPerspective", perspective);
    qCDebug(lcTaskView) << "set perspective to " << perspective;
}

// The ribbon's state lives in the container's properties; the settings keep
// it across starts.

void TaskViewDocks::initRibbonUIFromSettings()
{
    QQuickItem *container =
        _mainSceneRoot ? _mainSceneRoot->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
    if (!container)
        return;
    // With no stored choice the ribbon is shown. RibbonVisibleKey counts for RestoreRibbon alone.
    switch (PreferenceStore::intValue(RibbonOnStartupKey, ShowRibbon)) {
    case HideRibbon: container->setProperty("ribbonBarVisible", false); break;
    case ShowRibbon: container->setProperty("ribbonBarVisible", true); break;
    case RestoreRibbon:
        container->setProperty("ribbonBarVisible", PreferenceStore::value(RibbonVisibleKey, true).toBool());
        break;
    // An unknown number leaves the container's own visibility as it is.
    default: break;
    }
    // A ribbon the user collapsed stays collapsed at the next start.
    container->setProperty("ribbonBarShowExpanded", PreferenceStore::value(RibbonExpandedKey, true).toBool());
}

void TaskViewDocks::setQMLRibbonUIVisible(bool visible)
{
    // Without a scene the preference is not written either, unlike the dock setters.
    if (!_sceneRoot)
        return;
    _sceneRoot->setProperty("ribbonBarVisible", visible);
    qCDebug(lcTaskView) << "RIBBON BAR ENABLED " << visible;
    PreferenceStore::setValue(RibbonVisibleKey, visible);
}

void TaskViewDocks::setQMLRibbonUIShowExpanded(bool expanded)
{
    if (!_sceneRoot)
        return;
    _sceneRoot->setProperty("ribbonBarShowExpanded", expanded);
    qCDebug(lcTaskView) << "RIBBON BAR EXPANDED " << expanded;
    PreferenceStore::setValue(RibbonExpandedKey, expanded);
}

bool TaskViewDocks::qmlRibbonUIVisible() const
{
    return _sceneRoot && _sceneRoot->property("ribbonBarVisible").toBool();
}

bool TaskViewDocks::qmlRibbonUIExpanded() const
{
    return _sceneRoot && _sceneRoot->property("ribbonBarShowExpanded").toBool();
}
