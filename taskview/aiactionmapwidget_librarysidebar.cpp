// The library sidebar as a whole: its hiding after a pick, its look, its
// sections opened and closed, the search that reloads the list, and the
// calendar of Outlook.
#include "aiactionmapwidget.h"

#include "librarylists.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "taskviewlogging.h"
#include "xawinhelper.h"

#include <QQuickItem>
#include <QTimer>

namespace {
// Applies the library's look to the scene and its models, and turns commands for the open tab into
// calls on the matching project or context model. Size and style are stored in the widget as well
// as set on the grids that exist. Commands on sections read the selected tab at each call and do
// nothing on a tab they do not cover. A search does not filter here: it only posts a reload
// request.
const QString AutoHideKey = QStringLiteral("displayLibraryUIAutohideSelection");
constexpr int AutoHideAfterPick = 1;
// The bright look of the grids shows checked rows in their own style.
constexpr int CheckedRowStyle = 1;
constexpr int SearchReloadDelayMs = 50;
} // namespace

void AIActionMapWidget::triggerProjectDockAutoHide()
{
    // Hiding is opt-in: without a stored preference the value is 0 and the dock stays open. The
    // pick methods call this unless told to ignore the auto-hide.
    if (PreferenceStore::intValue(AutoHideKey, 0) == AutoHideAfterPick)
        setProjectDockVisible(false);
}

void AIActionMapWidget::hideLibraryInspector()
{
    // The top bar serves as the test that the scene is loaded far enough; without it the overlays
    // are left alone.
    if (_sceneRoot && sceneItem(QStringLiteral("mapExtTopBar")))
        callScene(_sceneRoot, "hideSettingsOverlays");
}

void AIActionMapWidget::setLibraryUISize(int size)
{
    // Stored even if neither grid exists yet; the loop below reaches only those present at the
    // time of the call.
    _libraryUISize = size;
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiSize", size);
    }
}

// One style goes to four places: the main scene, the two grids, the library models and the
// inspector. A change made to just one of them would leave the parts of the sidebar looking
// different.
void AIActionMapWidget::setLibraryUIStyle(int style)
{
    _libraryUIStyle = style;
    if (_mainSceneRoot)
        _mainSceneRoot->setProperty("uiStyle", style);
    for (const char *grid : {"menu_content_", "calendar_content_"}) {
        if (QObject *item = sceneObject(QString::fromLatin1(grid)))
            item->setProperty("uiStyle", style);
    }
    for (ProjectListModel *library : _library.all()) {
        // The list of libraries can hold null entries, for models that are not set.
        if (!library)
            continue;
        // The flag follows the style both ways: style 1 turns it on, and any other value turns it
        // off again.
        library->setCheckedStyleFlag(style == CheckedRowStyle);
        library->setUIStyle(style);
    }
    // Comes last, when _libraryUIStyle and the models already have the new style.
    loadInspectorUIStyle();
}

void AIActionMapWidget::setGlobalEventStoreDisplayEnabled(bool enabled)
{
    if (QObject *calendar = sceneObject(QStringLiteral("calendar_content_")))
        calendar->setProperty("globalEventStoreEnabled", enabled);
}

// The same uid argument goes to a different model depending on the open tab, so it must be the uid
// of an entry on that tab. On the Focus tab nothing happens.
void AIActionMapWidget::expandLibrarySection(const QString &uid)
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && _library.projects())
        _library.projects()->expandProject(uid);
    else if (tab == LibraryTab::Contexts && _library.contexts())
        _library.contexts()->expandContext(uid);
}

void AIActionMapWidget::collapseLibrarySection(const QString &uid)
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects && _library.projects())
        _library.projects()->collapseProject(uid);
    else if (tab == LibraryTab::Contexts && _library.contexts())
        _library.contexts()->collapseContext(uid);
}

void AIActionMapWidget::libraryExpandAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeExpandAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeExpandAll();
}

void AIActionMapWidget::libraryCollapseAll()
{
    const int tab = selectedLibraryTabIndex();
    if (tab == LibraryTab::Projects)
        projectTreeCollapseAll();
    else if (tab == LibraryTab::Contexts)
        contextTreeCollapseAll();
}

// Works for projects only; on the Contexts tab the command has no effect.
void AIActionMapWidget::libraryExpandActive()
{
    if (selectedLibraryTabIndex() == LibraryTab::Projects)
        projectTreeExpandActive();
}

void AIActionMapWidget::projectTreeExpandAll()
{
    if (_library.projects())
        _library.projects()->expandAllProjects();
}

void AIActionMapWidget::projectTreeCollapseAll()
{
    if (_library.projects())
        _library.projects()->collapseAllProjects();
}

// Gets its result by closing the inactive projects, not by expanding the active ones.
void AIActionMapWidget::projectTreeExpandActive()
{
    // Only the active projects stay open.
    if (_library.projects())
        _library.projects()->collapseInactiveProjects();
}

void AIActionMapWidget::contextTreeExpandAll()
{
    if (_library.contexts())
        _library.contexts()->expandAllContexts();
}

void AIActionMapWidget::contextTreeCollapseAll()
{
    if (_library.contexts())
        _library.contexts()->collapseAllContexts();
}

void AIActionMapWidget::startSearch()
{
    // The reload starts 50 ms later, from the event loop. Each call posts its own request, and a
    // later call does not cancel an earlier one.
    QTimer::singleShot(SearchReloadDelayMs, this, &AIActionMapWidget::_requestReload);
}

void AIActionMapWidget::resetSearch()
{
    // The dock reads the emptied field: the same reload as a search.
    startSearch();
}

void AIActionMapWidget::showEventInCalendar()
{
    // Opens the calendar at the present moment; a false result is only logged, with no message to
    // the user.
    if (!_drops->outlookHelper()->eventShowInCalendar(QDateTime::currentDateTime()))
        qCDebug(lcTaskView) << "showEventInCalendar: no calendar to open";
}

void AIActionMapWidget::showEventInCalendar(const QString &itemIdentifier)
{
    // A single entry is not opened: only noted.
    qCDebug(lcTaskView) << "showEventInCalendar" << itemIdentifier;
}
