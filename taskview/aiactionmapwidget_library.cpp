// The library sidebar, pickers and commands, as far as the main controller
// and the scene build call them so far.
#include "aiactionmapwidget.h"

#include "preferencestore.h"

#include <QQuickItem>

namespace {
const QString SectionHeaderUID = QStringLiteral("INTERNAL SECTION HEADER");
} // namespace

QObject *AIActionMapWidget::libraryScene() const
{
    return _mainSceneRoot ? _mainSceneRoot->findChild<QObject *>(QStringLiteral("menu_content_")) : nullptr;
}

void AIActionMapWidget::setCurrentProjectUID(const QString &uid, int listType)
{
    _currentProjectUID = uid;
    _currentListKind = listType;
    if (QObject *library = libraryScene())
        library->setProperty("selectedUID", uid);
}

void AIActionMapWidget::setNotePreviewLines(int lines)
{
    _notePreviewLines = lines;
}

int AIActionMapWidget::itemSortOrder() const
{
    return _itemSortOrder;
}

void AIActionMapWidget::setItemSortOrder(int order)
{
    _itemSortOrder = order;
}

int AIActionMapWidget::aidFilter() const
{
    return _aidFilter;
}

void AIActionMapWidget::setAIDFilter(int filter)
{
    _aidFilter = filter;
}

QString AIActionMapWidget::selectedLibraryTabType() const
{
    const QObject *library = libraryScene();
    if (!library)
        return QString();
    return library->property("selectedTab").toInt() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    const QObject *library = libraryScene();
    return library ? library->property("selectedUID").toString() : QString();
}

QString AIActionMapWidget::rootItemSectionProjectUID() const
{
    const QQuickItem *first = _nodeList.value(0);
    if (!first || first->property("itemUID").toString() != SectionHeaderUID)
        return QString();
    return first->property("itemProjectUID").toString();
}

int AIActionMapWidget::onStartupShowTaskInspectorStyle() const
{
    // 0 hides the inspector at start, 1 shows it, anything else keeps the last state.
    return PreferenceStore::intValue(QStringLiteral("itemUIShowInspectorOnStartup"), 2);
}

int AIActionMapWidget::reloadContextsForNode(QQuickItem *, const QString &, const QString &, const QString &, bool,
                                             bool)
{
    return 0;
}

bool AIActionMapWidget::calendarDockIsVisible() const
{
    return _calendarDockVisible;
}

bool AIActionMapWidget::projectDockIsVisible() const
{
    return _projectDockVisible;
}

void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    _calendarDockVisible = visible;
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    _projectDockVisible = visible;
}

int AIActionMapWidget::getProjectDockWidthFromSettings() const
{
    return 0;
}

int AIActionMapWidget::getCalendarDockWidthFromSettings() const
{
    return 0;
}

int AIActionMapWidget::qmlPerspectiveButtonState() const
{
    return _perspective;
}

void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    _perspective = perspective;
}

bool AIActionMapWidget::qmlRibbonUIVisible() const
{
    return _ribbonVisible;
}

void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    _ribbonVisible = visible;
}

void AIActionMapWidget::closeAllPickers(void *except)
{
    if (except)
        endEdit(true);
    saveCachedUpdate();
}

void AIActionMapWidget::presetProjectLoadOptions(bool, bool, bool)
{
}

void AIActionMapWidget::presetProjectSortOrder(int)
{
}

void AIActionMapWidget::presetContextSortOrder(int)
{
}

void AIActionMapWidget::hideLibraryInspector()
{
}

void AIActionMapWidget::initPickerBarList()
{
}

void AIActionMapWidget::initScopeBar()
{
}

void AIActionMapWidget::initRibbonUIFromSettings()
{
}

void AIActionMapWidget::updateInboxCounter()
{
}

void AIActionMapWidget::reloadCloudSyncStatus()
{
}

void AIActionMapWidget::loadInspectorValues()
{
}

void AIActionMapWidget::reloadDashboard()
{
}

void AIActionMapWidget::selectLibraryTab(int)
{
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
}

void AIActionMapWidget::reloadProject(const QString &)
{
}

void AIActionMapWidget::reloadContext(const QString &)
{
}

void AIActionMapWidget::reloadCalendar()
{
}

void AIActionMapWidget::reloadBackstageSettingsForCalendar()
{
}

void AIActionMapWidget::setGlobalEventStoreDisplayEnabled(bool)
{
}

void AIActionMapWidget::setLibraryUIStyle(int)
{
}

void AIActionMapWidget::setLibraryUISize(int)
{
}

void AIActionMapWidget::updateRibbonAIDFilterIcon()
{
}

void AIActionMapWidget::loadProjectDashboardMenuFromSettings()
{
}

void AIActionMapWidget::loadProjectDockWidth(int)
{
}

void AIActionMapWidget::loadCalendarDockWidth(int)
{
}

void AIActionMapWidget::projectTreeExpandAll()
{
}

void AIActionMapWidget::projectTreeExpandActive()
{
}

void AIActionMapWidget::projectTreeCollapseAll()
{
}

void AIActionMapWidget::contextTreeExpandAll()
{
}

void AIActionMapWidget::contextTreeCollapseAll()
{
}

void AIActionMapWidget::showStartHerePicker()
{
}

bool AIActionMapWidget::processRatingOnAppStore(int)
{
    // Ratings stay local reviews: there is no store to send the user to.
    return false;
}
