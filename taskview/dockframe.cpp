/*
 * Passes dock and ribbon state between the scene, whose properties count while it is loaded, and
 * PreferenceStore, which keeps it across starts. The visibility setters write both, and those of
 * the docks also recompute the ribbon's perspective button. Reads of a dock's state ask the scene
 * root first and fall back to the members when there is none. Widths are stored unscaled and
 * multiplied by the pixel scale only on their way to a dock item.
 */
#include "dockframe.h"

#include "pixelscale.h"
#include "preferencestore.h"
#include "taskviewlogging.h"
#include "taskviewsceneaccess.h"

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
enum RibbonOnStartup { HideRibbon = 0, ShowRibbon = 1, RestoreRibbon = 2 };
enum Perspective { SidebarsShown = 0, SidebarsHidden = 1, DerivedPerspective = -1 };

// The user's width of the dock in scene pixels; the scene keeps it within the
// window and shows it narrower where the task list needs the room.
void setDockWidth(QQuickItem *dock, int unscaledWidth)
{
    // An unscaled 240 at a pixel scale of 1.5 sets userWidth to 360; the cast drops any fraction.
    // A dock not found in the scene is skipped.
    if (dock)
        dock->setProperty("userWidth", int(unscaledWidth * pixelScaleFactor()));
}
} // namespace

DockFrame::DockFrame(const TaskViewSceneAccess &scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
}

bool DockFrame::projectDockIsVisible() const
{
    // The member answers only while there is no scene root; once there is one, its property counts
    // even where the two differ.
    return m_scene.sceneRoot() ? m_scene.sceneRoot()->property("projectDockVisible").toBool() : m_projectDockVisible;
}

bool DockFrame::calendarDockIsVisible() const
{
    return m_scene.sceneRoot() ? m_scene.sceneRoot()->property("calendarDockVisible").toBool() : m_calendarDockVisible;
}

bool DockFrame::projectDockIsShown() const
{
    // Without a scene no dock can give way, so what was asked for stands in for what is shown.
    return m_scene.sceneRoot() ? m_scene.sceneRoot()->property("projectDockShown_").toBool() : m_projectDockVisible;
}

bool DockFrame::calendarDockIsShown() const
{
    return m_scene.sceneRoot() ? m_scene.sceneRoot()->property("calendarDockShown_").toBool() : m_calendarDockVisible;
}

void DockFrame::sidePanelRoomChanged()
{
    // The button is brought up to date first, so slots of the signal find it matching the docks.
    updateQMLPerspectiveButtonState();
    emit sidePanelsShownChanged();
}

void DockFrame::setProjectDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setProjectDockVisible" << visible;
    m_projectDockVisible = visible;
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("projectDockVisible", visible);
    PreferenceStore::setValue(ProjectDockKey, visible);
    // Comes after the property is set, since the perspective is derived by reading it back.
    updateQMLPerspectiveButtonState();
}

void DockFrame::toggleProjectDockVisible(bool forceVisible)
{
    qCDebug(lcTaskView) << "toggleProjectDockVisible" << forceVisible;
    // With forceVisible the dock ends up asked for whatever its state; otherwise the current state
    // is flipped, read from the scene while there is one. The preference is not written here.
    m_projectDockVisible = forceVisible || !projectDockIsVisible();
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("projectDockVisible", m_projectDockVisible);
}

void DockFrame::setCalendarDockVisible(bool visible)
{
    qCDebug(lcTaskView) << "setCalendarDockVisible" << visible;
    m_calendarDockVisible = visible;
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("calendarDockVisible", visible);
    PreferenceStore::setValue(CalendarDockKey, visible);
    updateQMLPerspectiveButtonState();
}

int DockFrame::getProjectDockWidthFromSettings() const
{
    return PreferenceStore::intValue(ProjectDockWidthKey, ProjectDockDefaultWidth);
}

void DockFrame::loadProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadProjectDockWidth" << width;
    setDockWidth(m_scene.sceneItem(QStringLiteral("projectDock_")), width);
}

void DockFrame::saveProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveProjectDockWidth" << width;
    // Stored as given, with no scaling: loadProjectDockWidth() multiplies by the pixel scale, so
    // an already scaled width saved here would be scaled twice.
    PreferenceStore::setValue(ProjectDockWidthKey, width);
    emit projectDockResized();
}

void DockFrame::updateLayoutForProjectDockWidth(int width)
{
    qCDebug(lcTaskView) << "updateLayoutForProjectDockWidth" << width;
    // Emits the same signal as saveProjectDockWidth() but leaves the stored width alone.
    emit projectDockResized();
}

int DockFrame::getCalendarDockWidthFromSettings() const
{
    return PreferenceStore::intValue(CalendarDockWidthKey, CalendarDockDefaultWidth);
}

void DockFrame::loadCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "loadCalendarDockWidth" << width;
    setDockWidth(m_scene.sceneItem(QStringLiteral("calendarDock_")), width);
}

void DockFrame::saveCalendarDockWidth(int width)
{
    qCDebug(lcTaskView) << "saveCalendarDockWidth" << width;
    PreferenceStore::setValue(CalendarDockWidthKey, width);
}

void DockFrame::toggleCalendarDockVisible(bool forceVisible)
{
    m_calendarDockVisible = forceVisible || !calendarDockIsVisible();
    if (m_scene.sceneRoot())
        m_scene.sceneRoot()->setProperty("calendarDockVisible", m_calendarDockVisible);
}

// The perspective: both sidebars shown (0) or not (1).

void DockFrame::qmlPerspectiveButtonPressed(int perspective)
{
    if (perspective != SidebarsShown && perspective != SidebarsHidden)
        return;
    const bool shown = perspective == SidebarsShown;
    // Each setter derives the button anew. From both docks hidden, pressing 0 shows the calendar
    // first, which still gives perspective 1, and then the project dock, which gives 0.
    setCalendarDockVisible(shown);
    setProjectDockVisible(shown);
}

int DockFrame::qmlPerspectiveButtonState() const
{
    const QObject *ribbon = m_scene.sceneObject(QStringLiteral("mapExtRibbonBar"));
    // Without a ribbon this reports 0, as if both sidebars were shown.
    return ribbon ? ribbon->property("currentPerspective").toInt() : SidebarsShown;
}

void DockFrame::updateQMLPerspectiveButtonState(int perspective)
{
    QObject *ribbon = m_scene.sceneObject(QStringLiteral("mapExtRibbonBar"));
    if (!ribbon)
        return;
    // Derived from what was asked for, not from what is on screen: a calendar that gave way in a
    // narrow window leaves the perspective at 0, while calendarSidebarVisible below turns false.
    if (perspective == DerivedPerspective)
        perspective = calendarDockIsVisible() && projectDockIsVisible() ? SidebarsShown : SidebarsHidden;
    // The button shows what is on screen: a calendar that gave way is off.
    ribbon->setProperty("calendarSidebarVisible", calendarDockIsShown());
    ribbon->setProperty("currentPerspective", perspective);
    qCDebug(lcTaskView) << "set perspective to " << perspective;
}

// The ribbon's state lives in the container's properties; the settings keep
// it across starts.

void DockFrame::initRibbonUIFromSettings()
{
    QObject *mainSceneRoot = m_scene.mainSceneRoot();
    QQuickItem *container =
        mainSceneRoot ? mainSceneRoot->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
    if (!container)
        return;
    // With nothing stored the ribbon shows. A stored number other than 0, 1 or 2 leaves
    // ribbonBarVisible as the container has it.
    switch (PreferenceStore::intValue(RibbonOnStartupKey, ShowRibbon)) {
    case HideRibbon: container->setProperty("ribbonBarVisible", false); break;
    case ShowRibbon: container->setProperty("ribbonBarVisible", true); break;
    case RestoreRibbon:
        // Reads back what setQMLRibbonUIVisible() last stored, or true if nothing was.
        container->setProperty("ribbonBarVisible", PreferenceStore::value(RibbonVisibleKey, true).toBool());
        break;
    default: break;
    }
    // A ribbon the user collapsed stays collapsed at the next start.
    container->setProperty("ribbonBarShowExpanded", PreferenceStore::value(RibbonExpandedKey, true).toBool());
}

void DockFrame::setQMLRibbonUIVisible(bool visible)
{
    // Without a scene the call has no effect at all: the preference stays unwritten too, unlike
    // with the dock setters.
    if (!m_scene.sceneRoot())
        return;
    m_scene.sceneRoot()->setProperty("ribbonBarVisible", visible);
    qCDebug(lcTaskView) << "RIBBON BAR ENABLED " << visible;
    PreferenceStore::setValue(RibbonVisibleKey, visible);
}

void DockFrame::setQMLRibbonUIShowExpanded(bool expanded)
{
    if (!m_scene.sceneRoot())
        return;
    m_scene.sceneRoot()->setProperty("ribbonBarShowExpanded", expanded);
    qCDebug(lcTaskView) << "RIBBON BAR EXPANDED " << expanded;
    PreferenceStore::setValue(RibbonExpandedKey, expanded);
}

bool DockFrame::qmlRibbonUIVisible() const
{
    return m_scene.sceneRoot() && m_scene.sceneRoot()->property("ribbonBarVisible").toBool();
}

bool DockFrame::qmlRibbonUIExpanded() const
{
    return m_scene.sceneRoot() && m_scene.sceneRoot()->property("ribbonBarShowExpanded").toBool();
}
