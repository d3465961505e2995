/*
 * Keeps the view state its callers set, such as the model, filter, sort order, dock visibility and
 * perspective, and hands it back unchanged. The library's selected tab and uid are not stored:
 * they are read from the QML scene at each call, through one lookup by object name. That lookup
 * needs the scene root from initSceneView, and until then the library readers return empty
 * strings.
 */
#include "aiactionmapwidget.h"

#include <QVariant>

AIActionMapWidget::AIActionMapWidget(QObject *parent)
    : QObject(parent)
{
}

void AIActionMapWidget::setPrivateCloudSyncController(XAPrivateCloudSyncController *controller)
{
    _privateCloudSyncController = controller;
}

void AIActionMapWidget::initSceneView(QQmlEngine *engine, QObject *mainSceneRoot)
{
    _engine = engine;
    _mainSceneRoot = mainSceneRoot;
}

// The second argument has no effect: the model is replaced the same way for either value.
void AIActionMapWidget::setModel(ActionModel *model, bool)
{
    _model = model;
}

ActionModel *AIActionMapWidget::model() const
{
    return _model;
}

void AIActionMapWidget::changeDB(QSqlDatabase)
{
}

ProjectListModel *AIActionMapWidget::projectModel() const
{
    return _projectModel;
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

// Searches the whole tree below the scene root at every call, so a library that is created later
// is found as well. The result is null without a root or a matching child, and callers must check
// for it.
QObject *AIActionMapWidget::libraryScene() const
{
    return _mainSceneRoot ? _mainSceneRoot->findChild<QObject *>(QStringLiteral("menu_content_")) : nullptr;
}

QString AIActionMapWidget::selectedLibraryTabType() const
{
    const QObject *library = libraryScene();
    if (!library)
        return QString();
    // Tab 2 gives "C" and every other value "P". A missing selectedTab property converts to 0 and
    // so gives "P" too.
    return library->property("selectedTab").toInt() == 2 ? QStringLiteral("C") : QStringLiteral("P");
}

QString AIActionMapWidget::selectedLibraryUID() const
{
    const QObject *library = libraryScene();
    // An empty string can mean that there is no library scene or that the scene has nothing
    // selected; callers cannot tell the two apart.
    return library ? library->property("selectedUID").toString() : QString();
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

QString AIActionMapWidget::rootItemSectionProjectUID() const
{
    return QString();
}

bool AIActionMapWidget::calendarDockIsVisible() const
{
    return _calendarDockVisible;
}

bool AIActionMapWidget::projectDockIsVisible() const
{
    return _projectDockVisible;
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

bool AIActionMapWidget::qmlRibbonUIVisible() const
{
    return _ribbonVisible;
}

void AIActionMapWidget::selectLibraryTab(int)
{
}

void AIActionMapWidget::prepareModelChange()
{
}

void AIActionMapWidget::deselectAll(const QString &)
{
}

void AIActionMapWidget::reloadRootNode()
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

// Records the state that calendarDockIsVisible reports; it neither resizes nor redraws anything
// itself.
void AIActionMapWidget::setCalendarDockVisible(bool visible)
{
    _calendarDockVisible = visible;
}

void AIActionMapWidget::setProjectDockVisible(bool visible)
{
    _projectDockVisible = visible;
}

void AIActionMapWidget::loadProjectDockWidth(int)
{
}

void AIActionMapWidget::loadCalendarDockWidth(int)
{
}

// Stores the number unchecked, and qmlPerspectiveButtonState returns it as it is.
void AIActionMapWidget::qmlPerspectiveButtonPressed(int perspective)
{
    _perspective = perspective;
}

// Changes only the flag behind qmlRibbonUIVisible and emits no signal, so a reader sees the new
// value when it next asks.
void AIActionMapWidget::setQMLRibbonUIVisible(bool visible)
{
    _ribbonVisible = visible;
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

void AIActionMapWidget::saveCachedUpdate()
{
}

void AIActionMapWidget::hideContextMenu()
{
}
