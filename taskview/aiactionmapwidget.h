#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cloudstatus.h"
#include "contextmenus.h"
#include "fieldpickers.h"
#include "inputduringswitch.h"
#include "mapdrops.h"
#include "projectdashboard.h"
#include "reviewfilterbar.h"
#include "namedobjectlookup.h"
#include "pendingnotes.h"
#include "reloadafteredit.h"
#include "rowfacts.h"
#include "rowfields.h"
#include "scenecomponents.h"
#include "scriptgarbageatrest.h"
#include "rows/rowsonshow.h"
#include "rowscenes.h"
#include "barlistpickers.h"
#include "commandrelay.h"
#include "containeroverlays.h"
#include "dockframe.h"
#include "librarysidebar.h"
#include "panellooks.h"
#include "ratingoffer.h"
#include "scopebar.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"
#include "tooltipplacer.h"
#include "tumblerlists.h"

class ActionModel;
class QAbstractItemModel;
class ProjectListModel;
class QItemSelectionModel;
struct SelectionReads;
class QMenu;
class QQmlContext;
class QQmlEngine;
class QQuickItem;
class TaskCommands;
class AIAIDInspector;
class AICalendarInspector;
class AIContextInspector;
class AIDurationInspector;
class AIPickerPopOver;
class AIPriorityInspector;
class AIProgressInspector;
class AIProjectInspector;
class AIProtectionLevelInspector;
class AIRepeatInspector;
class XAPrivateCloudSyncController;
class QDropEvent;
class UndoRedoObject;
struct ViewStyleRow;

// The controller behind the task view: builds the list, mind map, WBS and
// dashboard scenes from the task model, keeps their geometry and styles, and
// serves the library sidebar, pickers and commands. The scenes call it by
// name. Its implementation is split by concern over the
// aiactionmapwidget_*.cpp files.
//
// The groups of scene calls that need nothing of the rest are parts it owns,
// each with its own state and handed only what it needs: the scene it works
// on (TaskViewSceneAccess), fonts and metrics (TaskViewSceneMetrics), tool
// tips (ToolTipPlacer), the tumbler lists (TumblerLists), the rating offer
// (RatingOffer), the bars' and panels' looks (PanelLooks), the docks and
// ribbon (DockFrame), the scope bar and search (ScopeBar), the commands
// relayed to the main controller (CommandRelay), the library side bar with
// its models (LibrarySideBar), the bars' list pickers (BarListPickers) and
// the container's overlays (ContainerOverlays). The scenes call their slots
// by name on this controller, which lists them as one-line forwards and
// passes their signals on under its own; what it tells the dock and the
// main controller are its own signals.
//
// The other groups that read on their own are parts it owns, which the
// scenes' calls forward to and C++ callers reach directly: the rows on show
// (rows/, with RowFacts), the project dashboard (ProjectDashboard), drags and
// drops (MapDrops), the pop-over pickers' windows (FieldPickers), the context
// menus (ContextMenus), the notes waiting for a commit point (PendingNotes),
// the private cloud's state (CloudStatus), the review lists' filter bar
// (ReviewFilterBar), the scene files (SceneComponents) and what the rows ask
// of their scenes (RowScenes). Each part is handed at its making the scene,
// the shown list and, where it needs more of this controller, a narrow view
// of it, made here (DropsView, DashboardRows, PickerRows, RowScenesRows), so
// that none reaches into the rest.
class AIActionMapWidget : public QObject
{
    Q_OBJECT

    // The scene and its metrics come first: the parts below are handed them,
    // and they outlive every other member.
    TaskViewSceneAccess _scene;
    TaskViewSceneMetrics _metrics;
    ToolTipPlacer _toolTips{_scene};
    TumblerLists _tumblers;
    RatingOffer _rating{_scene};
    PanelLooks _looks{_scene};
    DockFrame _docks{_scene};
    ScopeBar _scopeBar{_scene, [this] { return shownList(); }, [this] { reloadForScope(); }};
    CommandRelay _relay{[this] { closeOpenPickers(); }};
    LibrarySideBar _librarySideBar{_scene, _docks, _looks, [this] { closeOpenPickers(); }, *this};
    BarListPickers _listPickers{[this] { return notePreviewLines(); }};
    ContainerOverlays _overlays{_scene, {[this](bool success) { endEdit(success); }, [this] { closeOpenPickers(); }}};

    // The scene as the controller's own code and its views for the parts reach it.
    QQuickItem *sceneItem(const QString &objectName) const { return _scene.sceneItem(objectName); }
    QObject *sceneObject(const QString &objectName) const { return _scene.sceneObject(objectName); }
    QObject *libraryScene() const { return _scene.libraryScene(); }
    QObject *globalsHandlerObject() const { return _scene.globalsHandlerObject(); }
    int globalFontRenderType() const { return _scene.globalFontRenderType(); }
    static QVariant callScene(QObject *target, const char *function, const QVariantList &arguments = {})
    {
        return TaskViewSceneAccess::callScene(target, function, arguments);
    }
    static int callSceneInt(QObject *target, const char *function, const QVariantList &arguments = {})
    {
        return TaskViewSceneAccess::callSceneInt(target, function, arguments);
    }
    // Passes the parts' signals on under the controller's signals of the same names.
    void forwardPartSignals();

public:
    enum XA_MapStyles { XA_MapStyleMindMap = 0, XA_MapStyleWBS = 1, XA_MapStyleList = 2, XA_MapStyleDashboard = 3 };
    Q_ENUM(XA_MapStyles)

    enum AIActionBarButton {
        AddButton = 0,
        QuickAddButton = 1,
        DeleteButton = 2,
        ShowCompletedToggleButton = 3,
        AuthorizeButton = 4,
        UIStylePickerButton = 5
    };
    Q_ENUM(AIActionBarButton)

    explicit AIActionMapWidget(QObject *parent = nullptr);
    ~AIActionMapWidget() override;

    // The calls of the parts below, as the scenes (by name) and C++ callers
    // make them on the controller: one line each into the part.
    const TaskViewSceneAccess &sceneAccess() const { return _scene; }
    const TaskViewSceneMetrics &sceneMetrics() const { return _metrics; }
    // The scene.
    int actionBarTop() const { return _scene.actionBarTop(); }
    int topBarBottom() const { return _scene.topBarBottom(); }
    // Fonts and metrics.
    int nodeWidth() const { return _metrics.nodeWidth(); }
    int nodeHeight() const { return _metrics.nodeHeight(); }
    int nodeInset() const { return _metrics.nodeInset(); }
    int wbsIndentX() const { return _metrics.wbsIndentX(); }
    int wbsSpacingY() const { return _metrics.wbsSpacingY(); }
    // The bars' and panels' looks.
    void setUiStyle(int style) { _looks.setUiStyle(style); }
    void setInspectorUiStyle(int style) { _looks.setInspectorUiStyle(style); }
    void setInspectorUiBackgroundStyle(int style) { _looks.setInspectorUiBackgroundStyle(style); }
    void setFilterBarUiStyle(int style) { _looks.setFilterBarUiStyle(style); }
    void setFilterBarUiBackgroundStyle(int style) { _looks.setFilterBarUiBackgroundStyle(style); }
    void setTopBarBackgroundColor(const QString &htmlColor) { _looks.setTopBarBackgroundColor(htmlColor); }
    void setTopBarDarkColorMode(bool darkOnLightBackground) { _looks.setTopBarDarkColorMode(darkOnLightBackground); }
    void setDuration(const QString &duration) { _looks.setDuration(duration); }
    void setProgress(int progresspercent) { _looks.setProgress(progresspercent); }
    void setBackgroundColor(const QColor &color) { _looks.setBackgroundColor(color); }
    void setBackgroundImage(const QString &arg, bool repeats) { _looks.setBackgroundImage(arg, repeats); }
    // The docks and the ribbon.
    bool calendarDockIsVisible() const { return _docks.calendarDockIsVisible(); }
    bool projectDockIsVisible() const { return _docks.projectDockIsVisible(); }
    bool calendarDockIsShown() const { return _docks.calendarDockIsShown(); }
    bool projectDockIsShown() const { return _docks.projectDockIsShown(); }
    int getProjectDockWidthFromSettings() const { return _docks.getProjectDockWidthFromSettings(); }
    int getCalendarDockWidthFromSettings() const { return _docks.getCalendarDockWidthFromSettings(); }
    // The library side bar.
    LibraryModels &libraryModels() { return _librarySideBar.libraryModels(); }
    const LibraryModels &libraryModels() const { return _librarySideBar.libraryModels(); }
    QString selectedLibraryTabType() const { return _librarySideBar.selectedLibraryTabType(); }
    QString selectedLibraryUID() const { return _librarySideBar.selectedLibraryUID(); }
    void presetProjectSortOrder(int order) { _librarySideBar.presetProjectSortOrder(order); }
    void presetContextSortOrder(int order) { _librarySideBar.presetContextSortOrder(order); }
    // The bars' list pickers.
    int itemSortOrder() const { return _listPickers.itemSortOrder(); }
    void setItemSortOrder(int order) { _listPickers.setItemSortOrder(order); }
    int aidFilter() const { return _listPickers.aidFilter(); }
    void setAIDFilter(int filter) { _listPickers.setAIDFilter(filter); }
    // The scene.
    Q_INVOKABLE QQuickItem *sceneRoot() const { return _scene.sceneRoot(); }
    Q_INVOKABLE int leftMapInset() const { return _scene.leftMapInset(); }
    Q_INVOKABLE int topMapInset() const { return _scene.topMapInset(); }
    // Fonts and metrics.
    Q_INVOKABLE int itemSpacingX() const { return _metrics.itemSpacingX(); }
    Q_INVOKABLE int itemSpacingY() const { return _metrics.itemSpacingY(); }
    Q_INVOKABLE int treeItemSpacingX() const { return _metrics.treeItemSpacingX(); }
    Q_INVOKABLE QString platform() const { return _metrics.platform(); }
    Q_INVOKABLE QFont baseFont(int pixelSize) { return _metrics.baseFont(pixelSize); }
    Q_INVOKABLE QFont lightFont(int pixelSize) { return _metrics.lightFont(pixelSize); }
    Q_INVOKABLE QFont thinFont(int pixelSize) { return _metrics.thinFont(pixelSize); }
    Q_INVOKABLE QFont ultraLightFont(int pixelSize) { return _metrics.ultraLightFont(pixelSize); }
    Q_INVOKABLE QFont regularFont(int pixelSize) { return _metrics.regularFont(pixelSize); }
    Q_INVOKABLE QFont semiBoldFont(int pixelSize) { return _metrics.semiBoldFont(pixelSize); }
    Q_INVOKABLE QString qmlBaseFont() const { return _metrics.qmlBaseFont(); }
    Q_INVOKABLE QString qmlLightFont() const { return _metrics.qmlLightFont(); }
    Q_INVOKABLE QString qmlSemiBoldFont() const { return _metrics.qmlSemiBoldFont(); }
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const
    {
        return _metrics.addAlphaToColor(color, alpha);
    }
    // The bars' and panels' looks.
    Q_INVOKABLE int uiStyle() const { return _looks.uiStyle(); }
    Q_INVOKABLE int inspectorUiStyle() const { return _looks.inspectorUiStyle(); }
    Q_INVOKABLE int inspectorUiBackgroundStyle() const { return _looks.inspectorUiBackgroundStyle(); }
    Q_INVOKABLE int filterBarUiStyle() const { return _looks.filterBarUiStyle(); }
    Q_INVOKABLE int filterBarUiBackgroundStyle() const { return _looks.filterBarUiBackgroundStyle(); }
    Q_INVOKABLE void loadBarUIStyle() { _looks.loadBarUIStyle(); }
    Q_INVOKABLE void loadInspectorUIStyle() { _looks.loadInspectorUIStyle(); }
    Q_INVOKABLE void loadInspectorUIBackgroundStyle() { _looks.loadInspectorUIBackgroundStyle(); }
    Q_INVOKABLE void loadFilterBarUIStyle() { _looks.loadFilterBarUIStyle(); }
    Q_INVOKABLE void loadFilterBarUIBackgroundStyle() { _looks.loadFilterBarUIBackgroundStyle(); }
    Q_INVOKABLE int uiFeatureRenderStyle() const { return _looks.uiFeatureRenderStyle(); }
    // The docks and the ribbon.
    Q_INVOKABLE int qmlPerspectiveButtonState() const { return _docks.qmlPerspectiveButtonState(); }
    Q_INVOKABLE bool qmlRibbonUIVisible() const { return _docks.qmlRibbonUIVisible(); }
    // The scope bar and the search.
    Q_INVOKABLE int currentFilterSelector() const { return _scopeBar.currentFilterSelector(); }
    Q_INVOKABLE int currentFilterIndex() const { return _scopeBar.currentFilterIndex(); }
    Q_INVOKABLE QString projectFilterUID(int index) const { return _scopeBar.projectFilterUID(index); }
    Q_INVOKABLE QString contextFilterUID(int index) const { return _scopeBar.contextFilterUID(index); }
    Q_INVOKABLE QString searchFieldText() const { return _scopeBar.searchFieldText(); }

public slots:
    // The scene.
    bool isWideDevice() const { return _scene.isWideDevice(); }
    // Tool tips.
    void showToolTip(const QString &text, int x, int y) { _toolTips.showToolTip(text, x, y); }
    void showProjectInspectorToolTip(int x, int y, const QString &text)
    {
        _toolTips.showProjectInspectorToolTip(x, y, text);
    }
    void showHeaderToolTip(int x, int y, const QString &text) { _toolTips.showHeaderToolTip(x, y, text); }
    void showBarToolTip(int x, int y, const QString &text) { _toolTips.showBarToolTip(x, y, text); }
    void showSceneToolTip(int x, int y, const QString &text) { _toolTips.showSceneToolTip(x, y, text); }
    void hideToolTip() { _toolTips.hideToolTip(); }
    // The in-place pickers' tumbler lists.
    int dayPickerMaxDelta() const { return _tumblers.dayPickerMaxDelta(); }
    QStringList dayPickerModel() const { return _tumblers.dayPickerModel(); }
    QString weekdayHRForCode(int code) const { return _tumblers.weekdayHRForCode(code); }
    QString monthHRForCode(int code) const { return _tumblers.monthHRForCode(code); }
    QStringList dayPickerModel_Days(int year, int month) const { return _tumblers.dayPickerModel_Days(year, month); }
    QStringList dayPickerModel_Months() const { return _tumblers.dayPickerModel_Months(); }
    QStringList dayPickerModel_Years(int from, int to) const { return _tumblers.dayPickerModel_Years(from, to); }
    bool dayPickerModel_HasAMPM() const { return _tumblers.dayPickerModel_HasAMPM(); }
    QStringList dayPickerModel_Hours() const { return _tumblers.dayPickerModel_Hours(); }
    QStringList dayPickerModel_Minutes() const { return _tumblers.dayPickerModel_Minutes(); }
    QStringList dayPickerModel_AMPM() const { return _tumblers.dayPickerModel_AMPM(); }
    QStringList durationPickerModel_Days() const { return _tumblers.durationPickerModel_Days(); }
    QStringList durationPickerModel_Hours() const { return _tumblers.durationPickerModel_Hours(); }
    QStringList durationPickerModel_Minutes() const { return _tumblers.durationPickerModel_Minutes(); }
    // The rating offer.
    bool featureCheckForRateMe() const { return _rating.featureCheckForRateMe(); }
    void rateCurrentVersion(int rating) { _rating.rateCurrentVersion(rating); }
    void disableRateMeForCurrentVersion() { _rating.disableRateMeForCurrentVersion(); }
    void clearRatingData() { _rating.clearRatingData(); }
    bool processRatingOnAppStore(int rating) { return _rating.processRatingOnAppStore(rating); }
    // The docks and the ribbon.
    void setCalendarDockVisible(bool visible) { _docks.setCalendarDockVisible(visible); }
    void setProjectDockVisible(bool visible) { _docks.setProjectDockVisible(visible); }
    void toggleProjectDockVisible(bool forceVisible = false) { _docks.toggleProjectDockVisible(forceVisible); }
    void toggleCalendarDockVisible(bool forceVisible = false) { _docks.toggleCalendarDockVisible(forceVisible); }
    void loadProjectDockWidth(int width) { _docks.loadProjectDockWidth(width); }
    void loadCalendarDockWidth(int width) { _docks.loadCalendarDockWidth(width); }
    void saveProjectDockWidth(int width) { _docks.saveProjectDockWidth(width); }
    void updateLayoutForProjectDockWidth(int width) { _docks.updateLayoutForProjectDockWidth(width); }
    void saveCalendarDockWidth(int width) { _docks.saveCalendarDockWidth(width); }
    void qmlPerspectiveButtonPressed(int perspective) { _docks.qmlPerspectiveButtonPressed(perspective); }
    void updateQMLPerspectiveButtonState(int perspective = -1) { _docks.updateQMLPerspectiveButtonState(perspective); }
    void sidePanelRoomChanged() { _docks.sidePanelRoomChanged(); }
    void initRibbonUIFromSettings() { _docks.initRibbonUIFromSettings(); }
    void setQMLRibbonUIVisible(bool visible) { _docks.setQMLRibbonUIVisible(visible); }
    void setQMLRibbonUIShowExpanded(bool expanded = true) { _docks.setQMLRibbonUIShowExpanded(expanded); }
    bool qmlRibbonUIExpanded() const { return _docks.qmlRibbonUIExpanded(); }
    // The scope bar and the search.
    void initScopeBar() { _scopeBar.initScopeBar(); }
    void reloadScopeBarAfterChanges(bool projects = true, bool contexts = true)
    {
        _scopeBar.reloadScopeBarAfterChanges(projects, contexts);
    }
    QStringList currentViewProjectNameList() { return _scopeBar.currentViewProjectNameList(); }
    QStringList currentViewContextNameList() { return _scopeBar.currentViewContextNameList(); }
    bool isReadingScopeNames() const { return _scopeBar.isReadingContexts(); }
    QStringList scopePickerList() const { return _scopeBar.scopePickerList(); }
    void filterProjectByNameList(int index) { _scopeBar.filterProjectByNameList(index); }
    void filterContextByNameList(int index) { _scopeBar.filterContextByNameList(index); }
    void scopeSelectionChanged(int index) { _scopeBar.scopeSelectionChanged(index); }
    void scopePickerSelectionChanged(int index) { _scopeBar.scopePickerSelectionChanged(index); }
    void setCurrentFilterSelector(int index) { _scopeBar.setCurrentFilterSelector(index); }
    void setCurrentScopeFilter(int selector, int index) { _scopeBar.setCurrentScopeFilter(selector, index); }
    void setSearchText(const QString &text) { _scopeBar.setSearchText(text); }
    void startSearch() { _scopeBar.startSearch(); }
    void resetSearch() { _scopeBar.resetSearch(); }
    // The commands relayed to the main controller.
    void qmlAddButtonPressed(bool autoEdit = true) { _relay.qmlAddButtonPressed(autoEdit); }
    void qmlAddTopLevelButtonPressed() { _relay.qmlAddTopLevelButtonPressed(); }
    void qmlQuickAddButtonPressed() { _relay.qmlQuickAddButtonPressed(); }
    void qmlDeleteButtonPressed() { _relay.qmlDeleteButtonPressed(); }
    void qmlShowCompletedToggleButtonPressed() { _relay.qmlShowCompletedToggleButtonPressed(); }
    void qmlPrintButtonPressed() { _relay.qmlPrintButtonPressed(); }
    void qmlExitButtonPressed() { _relay.qmlExitButtonPressed(); }
    void qmlShareButtonPressed() { _relay.qmlShareButtonPressed(); }
    void qmlExportAsReportButtonPressed() { _relay.qmlExportAsReportButtonPressed(); }
    void qmlSendListByMailButtonPressed() { _relay.qmlSendListByMailButtonPressed(); }
    void qmlShareCurrentTaskButtonPressed() { _relay.qmlShareCurrentTaskButtonPressed(); }
    void qmlShowOnlineManualButtonPressed() { _relay.qmlShowOnlineManualButtonPressed(); }
    void qmlShowOnlineSupportButtonPressed() { _relay.qmlShowOnlineSupportButtonPressed(); }
    void qmlCheckForUpdatesButtonPressed() { _relay.qmlCheckForUpdatesButtonPressed(); }
    void closingWindow() { _relay.closingWindow(); }
    void goToContext(const QString &uid) { _relay.goToContext(uid); }
    void goToProject(const QString &uid) { _relay.goToProject(uid); }
    void goToReviewNextStepsForDate(const QString &sqldate) { _relay.goToReviewNextStepsForDate(sqldate); }
    QString getShortVersionString() const { return _relay.getShortVersionString(); }
    QString getFullVersionString() const { return _relay.getFullVersionString(); }
    QString getFullAppName() const { return _relay.getFullAppName(); }
    QString getAppSignatureColorCode() const { return _relay.getAppSignatureColorCode(); }
    bool featureCheckDebugMode() const { return _relay.featureCheckDebugMode(); }
    // The library side bar.
    int selectedLibraryTabIndex() const { return _librarySideBar.selectedLibraryTabIndex(); }
    void selectLibraryTab(int tab) { _librarySideBar.selectLibraryTab(tab); }
    void reloadFocus(const QString &uid) { _librarySideBar.reloadFocus(uid); }
    void reloadProject(const QString &uid) { _librarySideBar.reloadProject(uid); }
    void reloadContext(const QString &uid) { _librarySideBar.reloadContext(uid); }
    void reloadCalendar() { _librarySideBar.reloadCalendar(); }
    void reloadLibrary() { _librarySideBar.reloadLibrary(); }
    void updateProjectCounterForUID(const QString &uid) { _librarySideBar.updateProjectCounterForUID(uid); }
    void updateContextCounterForUID(const QString &uid) { _librarySideBar.updateContextCounterForUID(uid); }
    void updateInboxCounter() { _librarySideBar.updateInboxCounter(); }
    int libraryAuthenticationLevel() const { return _librarySideBar.libraryAuthenticationLevel(); }
    QString authorizeButtonPressed(const QString &password) { return _librarySideBar.authorizeButtonPressed(password); }
    void deauthorizeButtonPressed() { _librarySideBar.deauthorizeButtonPressed(); }
    void setLibraryAuthenticationLevel(int level) { _librarySideBar.setLibraryAuthenticationLevel(level); }
    void _setLibraryAuthenticationLevel() { _librarySideBar._setLibraryAuthenticationLevel(); }
    void qmlAuthorizeButtonPressed() { _librarySideBar.qmlAuthorizeButtonPressed(); }
    void _qmlAuthorizeButtonPressed() { _librarySideBar._qmlAuthorizeButtonPressed(); }
    void triggerProjectDockAutoHide() { _librarySideBar.triggerProjectDockAutoHide(); }
    void setLibraryUIStyle(int style) { _librarySideBar.setLibraryUIStyle(style); }
    void setLibraryUISize(int size) { _librarySideBar.setLibraryUISize(size); }
    void setGlobalEventStoreDisplayEnabled(bool enabled) { _librarySideBar.setGlobalEventStoreDisplayEnabled(enabled); }
    void expandLibrarySection(const QString &uid) { _librarySideBar.expandLibrarySection(uid); }
    void collapseLibrarySection(const QString &uid) { _librarySideBar.collapseLibrarySection(uid); }
    void libraryExpandAll() { _librarySideBar.libraryExpandAll(); }
    void libraryCollapseAll() { _librarySideBar.libraryCollapseAll(); }
    void libraryExpandActive() { _librarySideBar.libraryExpandActive(); }
    void projectTreeExpandAll() { _librarySideBar.projectTreeExpandAll(); }
    void projectTreeExpandActive() { _librarySideBar.projectTreeExpandActive(); }
    void projectTreeCollapseAll() { _librarySideBar.projectTreeCollapseAll(); }
    void contextTreeExpandAll() { _librarySideBar.contextTreeExpandAll(); }
    void contextTreeCollapseAll() { _librarySideBar.contextTreeCollapseAll(); }
    QStringList sortProjectsPickerList() const { return _librarySideBar.sortProjectsPickerList(); }
    int sortProjectsPickerSelection() const { return _librarySideBar.sortProjectsPickerSelection(); }
    void sortProjectsPickerSelectionChanged(int index) { _librarySideBar.sortProjectsPickerSelectionChanged(index); }
    QStringList sortContextsPickerList() const { return _librarySideBar.sortContextsPickerList(); }
    int sortContextsPickerSelection() const { return _librarySideBar.sortContextsPickerSelection(); }
    void sortContextsPickerSelectionChanged(int index) { _librarySideBar.sortContextsPickerSelectionChanged(index); }
    // The bars' list pickers.
    QStringList tabBarMenuPickerList() const { return _listPickers.tabBarMenuPickerList(); }
    QStringList taskStylePickerList() const { return _listPickers.taskStylePickerList(); }
    int taskStylePickerSelection() const { return _listPickers.taskStylePickerSelection(); }
    void taskStylePickerSelectionChanged(int index) { _listPickers.taskStylePickerSelectionChanged(index); }
    QStringList sortTasksPickerList() const { return _listPickers.sortTasksPickerList(); }
    int sortTasksPickerSelection() const { return _listPickers.sortTasksPickerSelection(); }
    void sortTasksPickerSelectionChanged(int index) { _listPickers.sortTasksPickerSelectionChanged(index); }
    QStringList taskFilterPickerList() const { return _listPickers.taskFilterPickerList(); }
    int taskFilterPickerSelection() const { return _listPickers.taskFilterPickerSelection(); }
    void taskFilterPickerSelectionChanged(int index) { _listPickers.taskFilterPickerSelectionChanged(index); }
    QStringList automatePickerList() const { return _listPickers.automatePickerList(); }
    int automatePickerSelection() const { return _listPickers.automatePickerSelection(); }
    void automatePickerSelectionChanged(int index) { _listPickers.automatePickerSelectionChanged(index); }
    QStringList importPickerList() const { return _listPickers.importPickerList(); }
    void importPickerSelectionChanged(int index, const QString &label)
    {
        _listPickers.importPickerSelectionChanged(index, label);
    }
    // The container's overlays.
    void showStartHerePicker() { _overlays.showStartHerePicker(); }
    void hideStartHerePicker() { _overlays.hideStartHerePicker(); }
    void disableFirstRun() { _overlays.disableFirstRun(); }
    void showHelpOverlay() { _overlays.showHelpOverlay(); }
    void hideHelpOverlay() { _overlays.hideHelpOverlay(); }
    QString shortCutHelpText() const { return _overlays.shortCutHelpText(); }
    void showLibraryInspector() { _overlays.showLibraryInspector(); }
    void hideLibraryInspector() { _overlays.hideLibraryInspector(); }
    bool isLibraryInspectorVisible() const { return _overlays.isLibraryInspectorVisible(); }
    void toggleLibraryInspector() { _overlays.toggleLibraryInspector(); }
    void projectSettingsInpectorDidHide() { _overlays.projectSettingsInpectorDidHide(); }
    void contextSettingsInpectorDidHide() { _overlays.contextSettingsInpectorDidHide(); }
    void dashboardSettingsInpectorDidHide() { _overlays.dashboardSettingsInpectorDidHide(); }
    void showBackstage(const QString &preselect = QString()) { _overlays.showBackstage(preselect); }
    void showBackstageSettingsPanel(const QString &preselect) { _overlays.showBackstageSettingsPanel(preselect); }
    void showShareOnCloudPicker() { _overlays.showShareOnCloudPicker(); }

signals:
    // Items and lists.
    void itemDateChanged();
    void itemNeedsReload(QString uid);
    void itemCountInListChanged(QString changedActionItemUID, QString sourceProjectUID);
    void itemCountInListChanged(QString changedActionItemUID);
    void itemCountForContextUIDChanged(QString contextUID);
    void itemListNeedsReload();
    void selectionChanged(QModelIndex index);
    void requestReload();
    void reloadAfterImportRequested();
    void reloadByDateBarSelection();
    void reloadByDurationBarSelection();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void actionListDisplayTypeChanged();
    void scrollDragViewUpdated();
    void newItemDropped(QDropEvent *event, bool dropOnTopView, QString overrideProject, QDateTime overrideReview,
                        QString overrideDuration);
    void escapePressed();
    // Attachments and notes.
    void attachmentsChangedForUID(QString uid);
    void openViewerForAttachment(QString uid);
    void saveAllAttachmentsRequested();
    void addAttachmentToItemRequested(QString uid);
    void goToAttachmentForItemRequested(QString uid);
    void addAttachmentToSelection();
    void showCommentInspectorRequested(QString uid);
    void showCommentInspectorForProjectRequested(QString uid);
    void showCommentInspectorForContextRequested(QString uid);
    // Library and navigation.
    void authenticationLevelChanged(int level);
    void toggleProjectDashboardRequested(int order);
    void projectInvalidated(QString projectUID);
    void contextInvalidated(QString contextUID);
    void contextModelInvalidated();
    void scopeBarNeedsReloadForContexts();
    void projectDashboardSettingsChanged();
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void taskSortOrderChanged(int sortorder);
    void aidFilterChanged(int filter);
    void showActionsCompact();
    void showActionsExpanded();
    void convertItemToProjectRequested(QString uid);
    void undoableActionTriggered(UndoRedoObject *undoObject);
    // Windows and panels.
    void deactivateFirstRun();
    void myDayViewRequested();
    void toggleQuicklook();
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void closeActionBarPickerRequested();
    void toggleViewLibrary();
    void toggleViewCalendar();
    void requestShowCalendarPreferences();
    void requestShowPreferences(int page);
    void uistylePickerRequested();
    void uistyleChanged(int newstyle);
    // Cloud.
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    // Ribbon commands.
    void requestDuplicate();
    void requestDuplicatePlain();
    void importFromOSXReminderButtonPressed();
    void importFromOutlookButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();
    void automateMoveAllOverdueToToday();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    // The docks and the ribbon.
    void projectDockResized();
    // A dock went off or came back on screen (calendarDockIsShown, projectDockIsShown).
    void sidePanelsShownChanged();
    // The commands relayed to the main controller.
    void addAndEditButtonPressed();
    void addPlainButtonPressed();
    void addTopLevelButtonPressed();
    void quickAddButtonPressed();
    void deleteButtonPressed();
    void showCompletedToggleButtonPressed();
    void printButtonPressed();
    void exitButtonPressed();
    void shareButtonPressed();
    void exportAsReportButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void sendListByMailButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void appWindowClosing();
    void goToProjectRequested(QString projectuid);
    void goToContextRequested(QString contextuid);
    void goToReviewNextStepsForDateRequested(QString sqldate);
    // The dock asks for the password (the slot of the same name takes it).
    void authorizeButtonPressed();

public:

    // State and life cycle (aiactionmapwidget_state.cpp).
    ActionModel *model() const;
    QItemSelectionModel *selectionModel() const;
    ProjectListModel *projectModel() const;
    ProjectListModel *contextModel() const;
    void changeDB(QSqlDatabase db);
    void setMapStyle(XA_MapStyles style);
    XA_MapStyles mapStyle() const;
    void setNodeStyle(int style);
    void setColorMarkerStyle(int style);
    int notePreviewLines() const;
    void setMemberAccessLevel(int level);
    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    // The private cloud's sync state in the action bar and the scenes' cloud handlers.
    CloudStatus *cloudStatus() const { return _cloudStatus.get(); }
    QPoint mapToGlobal(const QPoint &p) const;
    QString nodeComponentPath() const;
    // Folder (a URL ending in "/") the node, line and dashboard scenes load from.
    void setSceneComponentFolder(const QString &folder);

    // Scene set-up (aiactionmapwidget_scene.cpp); the fonts and metrics are TaskViewSceneMetrics'.
    // The library's models are made with the first set-up.
    void initSceneView(QQmlEngine *engine, QObject *mainSceneRoot);
    void setScaleFactor(double scale, bool reload);
    Q_INVOKABLE QString todayTitle() const;
    Q_INVOKABLE QString currentProjectUID() const;
    void applyTreeFontSettingsToNode(QQuickItem *node, bool isSectionHeader, bool isTopLevel, bool hasChildren,
                                     int level);

    // Nodes and connections (aiactionmapwidget_nodes.cpp).
    QQuickItem *createMapNode(const QModelIndex &index, const QString &uid, const QString &projectUID,
                              const QString &nodeType, const QString &title, int x, int y);
    QQuickItem *createMapConnection(int x1, int y1, int x2, int y2, int lineStyle);

    // Scene layout (aiactionmapwidget_layout.cpp).
    // Lets every row scene and line go, with the dashboard's panels, and
    // resets the overlays and bars.
    void resetSceneView();
    // The nodes on show in display order, the list's own node first: the
    // rows of the view and its margin (a row of the view without its scene
    // yet is given one now), or every row of the dashboard's panels.
    QList<QQuickItem *> nodeList() const;
    // The lines on show.
    QList<QQuickItem *> connectionList() const;
    QStringList collapsedItemKeys() const { return _collapsedItemKeys; }
    int mapWidth() const { return _mapWidth; }
    int mapHeight() const { return _mapHeight; }
    bool documentIsLoading() const { return _documentIsLoading; }
    // Sizing by style (aiactionmapwidget_geometry.cpp); the style table names them.
    void sizeTreeMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool forceXAdjust,
                     bool forceYAdjust);
    void sizeListMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool forceXAdjust,
                     bool forceYAdjust);
    void sizeDashboardMap(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY, bool forceXAdjust,
                          bool forceYAdjust);

    // Map geometry and scrolling (aiactionmapwidget_geometry.cpp).
    QQuickItem *nodeAtPos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    QQuickItem *nodeAbovePos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    QQuickItem *nodeBelowPos(const QPoint &pos, bool adjustScrollViewDisplacement, QQuickItem *ignoreNode) const;
    // The node of a row on show (see nodeList), null for a row not on show.
    QQuickItem *nodeForIndex(const QModelIndex &index) const;
    QQuickItem *nodeForUID(const QString &uid) const;
    QRect visualRect(QObject *node) const;
    QModelIndex indexAt(const QPoint &pos) const;
    QPoint adjustPointByScrollPosition(const QPoint &pos) const;
    void repaint();
    QImage grabMapImage();

    // Top bar and action bar (aiactionmapwidget_topbar.cpp); how they look is PanelLooks'.
    void setEnabled(AIActionBarButton button, bool enabled = true);
    void setChecked(AIActionBarButton button, bool checked = true);
    static QString objectNameForActionBarButton(AIActionBarButton button);

    // Selection and editing as the scene build needs them (aiactionmapwidget_selection.cpp).
    Q_INVOKABLE int selectionCount() const;
    QModelIndex currentIndex() const;
    QQuickItem *currentItem() const;
    Q_INVOKABLE bool isEditing() const;
    void setReadOnly(bool readOnly);
    QStringList selectedItemUIDs() const;
    QString currentUID() const;
    QString currentTitle() const;
    void selectIndex(const QModelIndex &index);
    // The next rebuild of the list selects this task alone, when it shows it.
    void selectTaskAfterRebuild(const QString &uid);
    // A reload from outside the view (a sync, an import) that would end the
    // in-place edit now open waits for its end; false when none is open.
    bool reloadWhenEditEnds(QObject *receiver, std::function<void()> reload);
    // The task selected alone stays selected through the next rebuild of
    // the list, and the list keeps its place.
    void keepSelectionThroughRebuild();
    // Selects the task alone after a rebuild, by uid; its new index.
    QModelIndex reselectTask(const QString &uid);
    void selectItem(QQuickItem *item);
    void selectAll();
    void focusItem(QQuickItem *item);
    int indexOfNextTaskInNodemap(int index, int breakIndex) const;
    int indexOfPrevTaskInNodemap(int index, int breakIndex) const;
    Q_INVOKABLE bool autohideTaskInspector() const;
    // Row pointer style and services of the task rows (aiactionmapwidget_rowpickers.cpp).
    Q_INVOKABLE bool autoshowTaskInspector() const;
    Q_INVOKABLE bool uiFeatureMobileDrag() const;

    // Edit gate and title edits (aiactionmapwidget_editing.cpp).
    Q_INVOKABLE bool makeEditable(const QModelIndex &index);
    // makeEditable for a change the user asked for; a refusal is shown in a
    // dialog of its own event loop, after which index may name no row.
    bool userMayChange(const QModelIndex &index);
    bool userMayChangeTask(const QString &uid);
    Q_INVOKABLE QString selectedText() const;

    // Completion, deletion and restore (aiactionmapwidget_completion.cpp).
    Q_INVOKABLE bool completeItemAtIndex(const QString &uid, bool autoCompleteSubs = false, const QString &review = {});
    Q_INVOKABLE void uncompleteItemAtIndex(const QString &uid, const QString &review = {});
    Q_INVOKABLE void deleteItem(const QString &uid);
    Q_INVOKABLE void deleteItemAtIndex(const QModelIndex &itemindex);
    Q_INVOKABLE void undeleteItem(const QString &uid);

    // Attachments (aiactionmapwidget_attachments.cpp).
    Q_INVOKABLE QList<QObject *> attachmentModel(const QString &uid);
    Q_INVOKABLE QStringList addAttachmentActionPickerList() const;
    Q_INVOKABLE int addAttachmentActionPickerSelection(int index, const QString &addToTaskUID);

    // Context menu (aiactionmapwidget_contextmenu.cpp).
    // The dock's menu proxy: answers createContextMenuForIndex(QModelIndex,
    // QItemSelectionModel*) with a QMenu* that the caller owns.
    void setContextMenuProxy(QObject *proxy);
    // The dock's library menu proxy, for the library's context menu.
    void setLibraryContextMenuProxy(QObject *proxy);
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);
    // The menu waiting, open, or kept after it closed; null when there is none.
    QMenu *contextMenu() const;
    QPoint contextMenuPosition() const { return _menus.position(); }

    // Drops (aiactionmapwidget_drops.cpp): an ActionModel::DroppedOnNodeSegment value.
    Q_INVOKABLE int getDropSegmentForNode(QQuickItem *dropTargetNode, int x, int y) const;

    // Drag sources, drop markers and drag scrolling (aiactionmapwidget_drops.cpp, served by MapDrops).
    Q_INVOKABLE void prepareMultiSelectionDrag();
    Q_INVOKABLE void clearMultiSelectionDrag();
    Q_INVOKABLE QVariantMap multiSelectionDragData();
    Q_INVOKABLE QStringList multiSelectionDragKeys();
    Q_INVOKABLE int multiSelectionDragSupportedActions();
    Q_INVOKABLE int multiSelectionDragPreferredAction();
    Q_INVOKABLE void endSwipeForAllNodes(QQuickItem *except);
    // The node that shows the drag-over marker, or null.
    QQuickItem *dropTargetNode() const;
    // Shows the drag-over marker on a node in a segment (0 on top, 1 above,
    // 2 below), or hides it for -1; its row keeps it.
    void setDropMarker(QQuickItem *node, int segment);

    // Library side (aiactionmapwidget_library.cpp).
    void setCurrentProjectUID(const QString &uid, int listType);
    QString rootItemSectionProjectUID() const;
    Q_INVOKABLE int onStartupShowTaskInspectorStyle() const;
    // The list header's history buttons; the search field and the scope bar are ScopeBar's.
    void setPrevHistoryCount(int count);
    void setNextHistoryCount(int count);

    // The review lists' filter bar.
    ReviewFilterBar *filterBar() const { return _filterBar.get(); }
    Q_INVOKABLE int reloadContextsForNode(QQuickItem *node, const QString &uid, const QString &containerName,
                                          const QString &typeFilter, bool forItem, bool pillActionEdit);

public slots:
    // State and life cycle.
    void setModel(ActionModel *model, bool restore = false);
    // While another list is read for the view, clicks in the list and keys
    // for it wait; once it is on show (or the switch is given up) they act on it.
    void holdInputForSwitch();
    void releaseInputAfterSwitch();
    // The scenes' script garbage is collected once the view and the user rest.
    void collectScriptGarbageAtRest();
    void prepareModelChange();
    void dbConnectionDidChange();
    void _dbConnectionDidChange();
    void setProjectModelInvalidated();
    void setContextModelInvalidated();
    void _requestReload();
    void _requestFullReload();
    void _reloadFromModel();
    void viewAsList();
    void viewAsMindMap();
    void viewAsWBS();

    // Scene set-up.
    void layoutChanged();

    // Node values and reloads.
    void loadValuesInNode(QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                          bool loadInspector = false);
    void reloadNode(const QModelIndex &index);
    void reloadNode(const QString &uid);
    void reloadRootNode();
    void reloadTask(const QString &uid);
    void reloadFromModel(ActionModel *model, bool restore = false);
    void reload(bool restore = true);
    void reloadAndFocusDocument();

    // Scene layout.
    void reloadTaskmap(bool restore);
    // Shows, presets or hides the left side bar for the list with that uid.
    // It resizes the map only when the list's rows are built.
    void setLeftSideBarForList(const QString &list);

    // Map geometry and scrolling.
    void setMapSizeByMax(int maxX, int maxY, bool forceXAdjust = false, bool forceYAdjust = false);
    void mapSizeChanged(int maxXOverride = -1, int maxYOverride = -1);
    void centerOn(int x, int y);
    void ensureVisible(QQuickItem *node);
    // Scrolls the map so that the rectangle (map coordinates) shows.
    void ensureVisible(const QRect &place);
    // Scrolls the map up or down only, until the rectangle shows.
    void ensureVisibleVertically(const QRect &place);
    // The part of the map the viewport shows; null without a scroll view.
    QRectF visibleMapRect() const;
    void adjustNodeToWidth(QQuickItem *node, int width = -1);
    void adjustNodemapToWidth(int width = -1);
    // The width of the list's scroll view, which rows are told.
    int listContainerWidth() const;
    void collapseItem(const QString &uid, const QString &projectuid);
    void expandItem(const QString &uid, const QString &projectuid);
    void setupFlickableForList();
    void setupFlickableForMap();
    void lockScrollInList();
    void unlockScrollInList();
    void scrollBarMoved(int value = 0);
    void zoomSliderValueChanged(int value);
    int rootObjectWidth() const;
    void update(const QModelIndex &index);
    void update();
    void syncDisplayWithSelectionModel();

    // Top bar and visual styles.
    void initTopBar();
    // The list's icon in the top bar; iconStyle 0 is the full-size set.
    QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                            const QString &flagged, int iconStyle, bool multiColorIcons) const;
    // My Day opens a moment later, after the click has ended.
    void viewMyDayPanel();
    void _viewMyDayPanel();
    void uiStyleSelectionChanged(int style);
    void hideAccessoryButtons();
    void toggleSideBarLeftTriggered();
    void toggleSideBarRightTriggered();

    // Selection and editing.
    void _syncDisplayWithSelectionModel();
    void deselectAll(const QString &except = QString());
    void setFocus(bool focus = true);
    void edit();
    void endEdit(bool success);
    void saveCachedUpdate();
    void hideContextMenu();
    void changeSelectionByIndex(const QString &type, const QString &uid, int modifiers, const QString &review = {});
    void clearSelection();
    void clearFocus();
    void selectionWillChange();
    void keysUpPressed(bool shiftModifier = false, bool altModifier = false);
    void keysDownPressed(bool shiftModifier = false, bool altModifier = false);
    // Home and End select the list's first or last task, Page Up and Page
    // Down the task a view's height away; with either flag the selection
    // reaches there from the current task.
    void keysHomePressed(bool shiftModifier = false, bool altModifier = false);
    void keysEndPressed(bool shiftModifier = false, bool altModifier = false);
    void keysPageUpPressed(bool shiftModifier = false, bool altModifier = false);
    void keysPageDownPressed(bool shiftModifier = false, bool altModifier = false);
    void keysEditPressed();
    void keysDeletePressed();
    void keysEscapePressed();
    void keysExpandPressed();
    void keysCollapsePressed();
    void keysToggleCompletedPressed();
    void keysToggleQuickLook();
    void keysSelectAll();
    void regularKeyPressed(const QString &text);
    int itemDoubleClickDefaultBehaviour();
    void _startEditCurrentItem();
    void editCurrentProject();
    void _startEditCurrentProject();
    void endMenuGridEdit(bool success);
    bool hasSelectedText() const;
    void copySelectedText();
    void cutSelectedText();
    void pasteText();
    void selectAllText();
    void undoText();
    void redoText();
    bool isUndoTextAvailable() const;
    bool isRedoTextAvailable() const;
    void copyTextToClipboard(const QString &text);

    // Field edits (aiactionmapwidget_fieldedits.cpp).
    void dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field, const QString &newValue,
                            const QString &review = {});
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject);
    void selectionSetFieldToValue(const QString &field, const QVariant &value);
    void setFlaggedForItem(const QString &uid, bool flagged, const QString &review = {});
    void addProgress(const QString &uid, int percent, const QString &results);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType, const QString &itemUID);
    void clearCommentForItem(const QString &uid);
    void _clearCommentForItem();
    void addPinchAction(int pinchCenterX, int pinchCenterY);

    // Notes cached until the next commit point (aiactionmapwidget_notes.cpp).
    void cachedCommentChangedByIndex(const QModelIndex &index, const QString &newValue);
    void cachedProjectCommentChanged(const QString &projectuid, const QString &newValue);
    void cachedContextCommentChanged(const QString &contextuid, const QString &newValue);

    // Completion, deletion and restore.
    void toggleCompletedForIndex(const QString &uid, const QString &review = {});
    void delSelectedItem();
    void duplicateCurrentItem(bool autoEdit = true);

    // Attachments.
    void removeAttachment(const QString &uid);
    void openExternalViewerForAttachment(const QString &uid);
    void saveAllAttachments();
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToCurrentItem();
    void goToAttachmentForItem(const QString &uid);
    void openUrl(const QString &url);

    // Context menu.
    void showContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid = {}, const QString &review = {});
    void _showContextMenu();
    void showContextMenu(const QPoint &pnt, bool actionWheelClicked = false);

    // Moves the next review of every overdue task to today.
    void moveAllOverdueToToday();

    // Drops of tasks (aiactionmapwidget_drops.cpp).
    void dropItemOnMap(int x, int y, QQuickItem *dragNode, const QString &itemUID,
                       const QString &projectUID = QString(), int modelType = 1);
    void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                     const QString &projectUID = QString(), int modelType = 1);
    void dropNodeAt(QQuickItem *node, int x, int y);
    // The task's row moved before nextUID's in the rows on show (an undo of a
    // drop), or last below its parent task's; false when they are not loaded.
    bool showTaskBefore(const QString &uid, const QString &nextUID);
    bool showTaskLastBelow(const QString &uid, const QString &parentUID);
    void dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                           const QString &itemUID, const QString &projectUID);
    void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                               const QString &oldprojectuid = QString());
    void _moveAIItemToAIProject();
    void reloadAfterDrag();

    // Drops of outside data (aiactionmapwidget_drops.cpp, served by MapDrops).
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname = QString(),
                      const QString &projectUID = QString(), int modelType = 1, const QString &comment = QString());
    void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                               const QString &encodedurls, const QString &projectUID = QString(), int modelType = 1);
    void dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                          const QString &url, const QString &urlname, const QString &comment);
    void dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                   const QString &urlcount, const QString &contenttype, const QString &encodedurls);
    void dropOutlookMailOnMap(int x, int y, const QString &projectUID = QString(), int modelType = 1);
    void dropXACALOnMap(int x, int y, const QString &uri, const QString &urlname,
                        const QString &projectUID = QString(), int modelType = 1);
    void dropContextOnMap(int x, int y, const QString &uri);
    void dropProjectOnMap(int x, int y, const QString &uri);

    // Drop markers and drag scrolling (aiactionmapwidget_drops.cpp, served by MapDrops).
    void initDropTargetMarker(int x, int y, QQuickItem *dragNode = nullptr);
    void updateDropTargetMarker(int x, int y, QQuickItem *dragNode = nullptr);
    void removeDropTargetMarker();
    void initMapDragSource(QQuickItem *dragNode);
    void updateMapDropTargetMarker(int x, int y, QQuickItem *dragNode);
    void removeMapDropTargetMarker();
    void dragScrollTrigger(QQuickItem *node, int x, int y, QQuickItem *adjustDragNode = nullptr);
    void dragScrollTreeTrigger();
    void updateDragNode(int x, int y, QQuickItem *dragNode);
    void startQMLDrag();

    // Library side.
    // The filter bar's reports of a picked bar or day.
    void pickerbarSelectionChanged(const QString &action, int index)
    {
        _filterBar->pickerbarSelectionChanged(action, index);
    }
    void pickerbarCalendarSelectionChanged(const QString &dts) { _filterBar->pickerbarCalendarSelectionChanged(dts); }
    void focusSearchField();
    // Ends a search the user ran (its text leaves the field), as Escape in the
    // field does; nothing happens without one.
    void endSearch();
    void goToPrevInHistory();
    void goToNextInHistory();
    void setProjectJoinedAsManager(bool joinedAsManager);
    void currentListNeedsRecount();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void loadInspectorValues();
    void reloadBackstageSettingsForCalendar();
    void updateRibbonAIDFilterIcon();

    // What the task rows ask of the inspectors (aiactionmapwidget_rowpickers.cpp).
    void showTaskInspector();
    void hideTaskInspector();
    void toggleTaskInspector();
    void inspectorStatusChanged(bool display);
    void showCommentInspectorForItem(const QString &uid);
    void _showCommentInspectorForItem();
    void showInputMethod();
    void hideInputMethod();
    // End of what the task rows ask.

    // Project and context settings inspectors (aiactionmapwidget_settingsinspector.cpp).
    void reloadValuesForProjectSettingsInspector();
    void reloadValuesForContextSettingsInspector();
    void reloadValuesForCurrentSettingsInspector();
    void loadRACIForProjectSettings();
    void loadRACIForProjectSettings(bool autoInit);
    void setNameForProject(const QString &projectuid, const QString &name);
    bool setNameForContext(const QString &contextuid, const QString &name);
    bool setTextFieldForContext(const QString &contextuid, const QString &field, const QString &name);
    // Why a typed text cannot be stored in that context column; empty when it can.
    QString contextFieldProblem(const QString &field, const QString &text) const;
    // How many characters a context column holds; 0 for no text limit.
    int contextFieldMaximumLength(const QString &field) const;
    void setFlaggedForProject(const QString &projectuid, bool flagged);
    bool setFlaggedForContext(const QString &contextuid, bool flagged);
    void setRunStatusForProject(const QString &projectuid, int status);
    void setStatusForProject(const QString &projectuid, int status);
    void setCategoryForProject(const QString &projectuid, int category);
    void setViewSettingsForProject(const QString &projectuid, int colorcode);
    bool setStatusForContext(const QString &contextuid, int contexttype);
    bool setTypeForContext(const QString &contextuid, int contexttype);
    bool setViewSettingsForContext(const QString &contextuid, int contexttype);
    void setDefaultsBehaviourForProject(const QString &projectuid, int category);
    void setDefaultsTaskAIDTypeForProject(const QString &projectuid, int category);
    void setDefaultsTaskPriorityForProject(const QString &projectuid, int category);
    void clearCommentForProjectOrContext(const QString &projectUID);
    void _clearCommentForProjectOrContext();
    void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType, const QString &itemUID);
    // The project dashboard (aiactionmapwidget_dashboard.cpp).
    void reloadDashboard();
    void loadProjectDashboardMenuFromSettings();
    void addProjectToDashboard(const QString &uid, int index = 0);
    void addDashboardPanel(const QString &paneluid, int top);
    void removeProjectFromDashboard(const QString &uid);
    void moveDashboardProjectUp(const QString &uid);
    void moveDashboardProjectDown(const QString &uid);
    // Answers from the tiles in memory, as last read or changed here.
    bool dashboardContainsProject(const QString &uid) const;
    void setProjectDashboard(const QString &uid, bool show);
    void toggleProjectDashboard(int order);
    void setupFlickableForDashboard();
    // End of settings inspectors and dashboard.

    // The task inspector's loading, visibility and title (aiactionmapwidget_inspector.cpp).
    bool useInplacePickers() const;
    bool isInspectorExpanded() const;
    int pickerButtonRadius() const;
    void editInspectorTitle();
    void _editInspectorTitle();
    void showCommentInspectorForProject(const QString &uid);
    void showCommentInspectorForContext(const QString &uid);
    // End of the task inspector.

    // Pop-over pickers of a task's fields (aiactionmapwidget_popovers.cpp, served by
    // FieldPickers); the values they report (aiactionmapwidget_pickervalues.cpp).
    void closeAllPickers(void *except = nullptr);
    bool isAnyPickerVisible(void *except = nullptr) const;
    void displayPriorityPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review = {});
    void displayAIDPickerAt(int x, int y, QQuickItem *item, const QString &uid, const QString &review = {});
    void selectedItemAIDChanged(int aid);
    void selectedItemPriorityChanged(int priority);
    void selectedItemDurationChanged(int minutes);
    void selectedItemProgressChanged(int progress);
    void selectedItemProtectionLevelChanged(int level);
    void repeatStringChanged(const QString &repeatString);
    // End of pop-over pickers.

    // Field pickers: the other pop-over openers (aiactionmapwidget_popovers.cpp), the dates and assignments
    // picked (aiactionmapwidget_pickervalues.cpp) and the scene pickers' context and project lists
    // (aiactionmapwidget_pickermodels.cpp); their tumbler lists are TumblerLists'.
    void displayDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector,
                             const QString &uid, const QString &review = {});
    void displayDurationPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid,
                                 const QString &review = {});
    void displayProgressPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid,
                                 const QString &review = {});
    void displayRepeatPickerAt(int x, int y, QQuickItem *item, bool displayForInspector, const QString &uid,
                               const QString &review = {});
    void displayContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType, bool displayForInspector,
                                const QString &uid, const QString &review = {});
    void displayProtectionLevelPickerAt(int x, int y, const QString &itemUID, bool displayForInspector,
                                        const QString &review = {});
    void displayProjectPickerAt(int x, int y, const QString &itemUID, const QString &itemProjectUID,
                                const QString &review = {});
    void displayProjectContextPickerAt(int x, int y, QQuickItem *item, const QString &raciType,
                                       bool displayForInspector, const QString &projectUID);
    void displayProjectDatePickerAt(const QString &field, int x, int y, QQuickItem *item, bool displayForInspector,
                                    const QString &projectUID);
    void calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerClearDate(const QString &fieldIndex);
    void calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay);
    void calendarPickerProjectClearDate(const QString &fieldIndex);
    void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes);
    void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex);
    void reviewDatePickerClearDate();
    void reviewDatePickerGoToToday();
    void contextAssignmentChanged(const QString &uid);
    void contextAssignmentForCurrentProjectChanged(const QString &contextType);
    void projectAssignmentChanged(const QString &uid);
    void resetContextModelForSelector(const QString &selector, const QString &contextType = QString(),
                                      const QString &filter = QString(), bool displayForTask = true);
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true);
    void resetProjectModelForSelector(const QString &selector, const QString &filter = QString());
    // End of field pickers.

    // The ribbon (aiactionmapwidget_ribbon.cpp); its window commands are CommandRelay's.
    void qmlShowWelcomeAssistantButtonPressed();
    void updateRibbonTaskStyleIcon();
    void showCalendarPreferences();
    void showPreferences(int page = 0);
    void _showPreferences();
    void setNotePreviewLines(int lines);
    // The library: picks, reloads and readers (aiactionmapwidget_librarypicks.cpp).
    void projectSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void contextSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void focusSelectionChanged(const QString &uid, bool ignoreAutoHide = false);
    void setItemCountInListChanged(const QString &itemUID, const QString &listUID);
    void setItemCountForContextUIDChanged(const QString &uid);
    // The library's structure (aiactionmapwidget_libraryedits.cpp).
    void addProject(int category = 0, bool createAsSubproject = false);
    void addProjectSibling();
    QString addSubprojectForProject(const QString &uid, const QString &title);
    void addContext(bool createAsSubcontext = false);
    void addFocus();
    void addProjectFromTemplate();
    void _addProjectFromTemplateOnMobile();
    // The desktop's template dialog over the templates beside the program.
    void _addProjectFromTemplateOnDesktop();
    void importProjectFromIncludedTemplateRequested(const QString &templateName);
    void importProjectFromTemplateFileRequested(const QString &fileName);
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    void selectedLibraryStartEdit();
    void deleteProject(const QString &uid);
    void deleteContext(const QString &uid);
    void _deleteProject(const QString &uid);
    void _deleteContext(const QString &uid);
    void deleteSelectedItemFromLibrary();
    void exportSelectedProject();
    void _exportSelectedProject();
    // The calendar of Outlook (aiactionmapwidget_library.cpp).
    void showEventInCalendar();
    void showEventInCalendar(const QString &itemIdentifier);
    // The library's action pickers and manual orders (aiactionmapwidget_actionpickers.cpp).
    QStringList focusActionPickerList() const;
    QStringList projectsActionPickerList() const;
    QStringList contextsActionPickerList() const;
    int focusActionPickerListSize() const;
    int projectsActionPickerListSize() const;
    int contextsActionPickerListSize() const;
    int focusActionPickerSelectionChanged(int index);
    int projectsActionPickerSelectionChanged(int index);
    int contextsActionPickerSelectionChanged(int index);
    void clearSortingForAll();
    void clearSortingForCurrentProject();
    // The library's context menu (aiactionmapwidget_librarymenu.cpp).
    void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid);
    void _showLibraryContextMenu();
    QMenu *createLibraryContextMenuForUID(const QString &uid);
    // End of the library.

signals:
    // Its slots of the same name take other arguments.
    void projectSelectionChanged(QString typeIdentifier, QString loadByUID);

private slots:
    // A model reset leaves every node's index stale until the rebuild.
    void markNodesStale();
    void modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    // Library structure (aiactionmapwidget_libraryedits.cpp).
    // The project a template import goes below; turns the library to its projects.
    QString templateImportParentUID();
    void renameLibraryEntry(ProjectListModel *library, const QString &uid, const QString &title);
    // Built-in lists and projects joined as a team member keep their title,
    // place and existence whatever the library asks.
    bool libraryEntryIsFixed(const QString &uid);
    // The trash commands (aiactionmapwidget_library.cpp): a list of the trash or completed tasks on show is read again.
    void reloadIfShowingTrashOrCompleted();
    // The action bar's button of that kind, or null.
    QObject *actionBarButton(AIActionBarButton button) const;

    // Nodes (aiactionmapwidget_nodes.cpp).
    // Writes every value of RowFields the node shows (the inspector's less
    // the row-only ones); a header's read-only state is that of
    // `rowProjectUID` when given.
    void writeValues(QQuickItem *node, const QString &nodetype, const QModelIndex &index, bool loadInspector,
                     const QString &rowProjectUID);
    // The values a header row or a task row shows, every field of RowFields.
    RowFields::Values headerValues(const QQuickItem *node, const QString &nodetype, const QModelIndex &index,
                                   const QString &rowProjectUID);
    RowFields::Values taskValues(QQuickItem *node, const QModelIndex &index, bool loadInspector);
    // What the inspector shows beyond a row's values.
    void loadInspectorOnlyValues(QQuickItem *node, const QString &uid, const QModelIndex &index);
    // Takes a node out of the scene; deleted once control returns to the event loop.
    static void retireNode(QQuickItem *node);
    // The note preview font of the settings, its weight 75 for bold notes, else 50.
    void applyNotesFontToNode(QQuickItem *node);
    // After a refused title edit the node shows the stored title again.
    void showStoredTitle(const QModelIndex &index);

    // Layout (aiactionmapwidget_layout.cpp); each style's functions are
    // listed in its row of ViewStyles.
    const ViewStyleRow &viewStyle() const;
    // Switches the style and rebuilds shortly (aiactionmapwidget_state.cpp).
    void switchViewStyle(XA_MapStyles style);
    // The overlays, bars and side bars a new build of the list resets.
    void resetSceneForList();
    // Dashboard panels and their rows leave the scene.
    void retireDashboardPanels();
    // The first record that hit tests see: the hidden root of a list is never hit.
    int firstHitRecord() const;
    // The record at, above or below a point of the map (container
    // coordinates), other than `ignore`; -1 when none.
    int recordAtPos(const QPoint &pos, int ignore) const;
    int recordAbovePos(const QPoint &pos, int ignore) const;
    int recordBelowPos(const QPoint &pos, int ignore) const;
    bool currentListIsBuiltIn() const;
    static QString collapsedKey(const QString &uid, const QString &projectUID);

    // Selection (aiactionmapwidget_selection.cpp).
    // The row a call names by its index (when a model this view holds still has it) or, without one, by
    // its uid (found now in the list on show or a panel's; of a repeating task's rows, the review date's);
    // else none, logged.
    QModelIndex rowFromScene(const QModelIndex &index, const QString &uid, const QString &review,
                             const char *call) const;
    // The model is the list on show or a dashboard panel's: compared, never read.
    bool holdsModel(const QAbstractItemModel *model) const;
    QString uidForIndex(const QModelIndex &index) const;
    // The selected rows, each once, in the selection's order.
    QModelIndexList selectedRowIndexes() const;
    void selectRangeToRecord(int clicked);
    // The current row's scene, scrolled into view and bound when it is not on show.
    QQuickItem *showCurrentItem();
    // The record of the next (or previous) task after `record` in display
    // order, wrapping at the ends; -1 when there is none.
    int nextTaskRecord(int record, bool down) const;
    // The task `steps` tasks after (or before) the current one in display
    // order, stopping at the list's ends; the first or last task without a
    // current one.
    int taskRecordAway(int steps, bool down) const;
    // Selects the task of `record` and brings it on show; with `extend` the
    // selection reaches there from the current task.
    void moveSelectionTo(int record, bool extend);
    // The tasks one view holds, for Page Up and Page Down.
    int tasksPerView() const;
    void walkSelection(bool down, bool extend);
    void callOnCurrentNode(const char *function, const QVariantList &arguments);
    // Editing (aiactionmapwidget_editing.cpp).
    // The task's own project allows changes: not a read-only share, not above the access level.
    bool taskAllowsChanges(const QString &uid) const;
    // Context menu (aiactionmapwidget_contextmenu.cpp).
    QObject *activeEditor() const;
    QObject *inspector() const;
    // Notes (aiactionmapwidget_notes.cpp).
    // The kind is fixed when the note is cached: the list shown may change before the commit.
    void cacheListComment(const QString &uid, const QString &newValue, bool isContext);
    // Field edits (aiactionmapwidget_fieldedits.cpp).
    void writeTextIfChanged(const QModelIndex &index, const QString &field, const QString &newValue);
    // A name a sync stored while the title was typed here: the user chooses
    // which one stays; false when the name was not changed meanwhile.
    bool askAboutNameChangedMeanwhile(const QModelIndex &index, const QString &typed);
    void setProjectDate(const QString &field, const QString &sqldts);
    void closeOpenPickers();
    // The scope bar's list, read again with the chosen entry (aiactionmapwidget_state.cpp).
    ActionModel *shownList() const;
    void reloadForScope();
    // Completion (aiactionmapwidget_completion.cpp): the commands are _commands'.
    QString fieldText(const QModelIndex &index, const char *fieldName) const;
    void connectTaskCommands();
    // Drops (aiactionmapwidget_drops.cpp): MapDrops serves them, over the view of the rows made for it there.
    class DropsView;
    std::unique_ptr<MapDrops> makeDrops();

    // The one context menu waiting or shown, where it opens, and who builds it.
    ContextMenus _menus;

    InputDuringSwitch _inputDuringSwitch{[this] { return sceneItem(QStringLiteral("mapScrollView")); },
                                         [this] { return rowsPending(); }};
    ScriptGarbageAtRest _garbageAtRest;

    // The review lists' filter bar, and the bars its side bar opens with.
    std::unique_ptr<ReviewFilterBar> _filterBar = std::make_unique<ReviewFilterBar>(_scene, [this] { return model(); });
    int _reviewPreSelection = 6;
    int _reviewByDurationPreSelection = 2;

    // Access and sync.
    int _memberAccessLevel = 0;
    bool _runsOnTinyScreen = true;
    XAPrivateCloudSyncController *_privateCloudSyncController = nullptr;

    QString _containerSceneFile;
    QItemSelectionModel *_selectionModel = nullptr;

    bool _projectJoinedAsManager = true;

    // View style.
    int _notePreviewLines = 0;
    const ViewStyleRow *_viewStyle = nullptr;
    int _nodeStyle = 0;
    int _colorMarkerStyle = 0;

    // Current list.
    QString _currentProjectUID;
    int _currentListKind = 0;
    bool _documentIsLoading = false;
    // A list build under way sizes the map at its end; the scene's resizes wait for it.
    bool _mapSizedAfterTheBuild = false;

    // Dashboard.
    int _dashboardPanelWidth = 480;

    // Layout state.
    int _mapWidth = 0;
    int _mapHeight = 0;

    bool _projectIsReadOnly = true;
    QString _selectionAnchorUID;
    // The task the next rebuild selects, whatever was selected at its start.
    QString _selectAfterRebuildUID;
    // The next rebuild keeps the list's place as well.
    bool _keepPlaceThroughRebuild = false;
    // A reload from outside waiting for the in-place edit's end.
    ReloadAfterEdit _reloadAfterEdit;
    // The question about a name changed meanwhile is open: the editor
    // losing the focus to it does not store the name a second time.
    bool _askingAboutName = false;
    // Completing, reopening and deleting tasks, with their checks and questions.
    TaskCommands *_commands = nullptr;

    // The task whose note the deferred clearing empties.
    QString _commentToClearUID;

    // Notes waiting for the next commit point.
    PendingNotes _pendingNotes;

    QStringList _collapsedItemKeys;

    QPointer<ActionModel> _model;

    // The scene files of rows, pills, lines and dashboard panels.
    SceneComponents _components{*this};
    // What the rows on show read of the database beyond the model's columns.
    RowFacts _rowFacts;

    // One rebuild for any number of resets before it runs.
    QTimer _staleRebuildTimer;

    // The task whose note the deferred request opens.
    QString _commentInspectorUID;

    std::unique_ptr<CloudStatus> _cloudStatus = std::make_unique<CloudStatus>(_scene);

    // Drags and drops, with the drop waiting for the dock.
    std::unique_ptr<MapDrops> _drops = makeDrops();

    // The pop-over pickers, each made on first use and then kept.
public:
    AIAIDInspector *aidPickerWindow();
    AIPriorityInspector *priorityPickerWindow();
    AIProtectionLevelInspector *protectionLevelPickerWindow();
    AIRepeatInspector *repeatPickerWindow();
    AIDurationInspector *durationPickerWindow();
    AIProgressInspector *progressPickerWindow();
    AICalendarInspector *calendarPickerWindow();
    AIContextInspector *contextPickerWindow();
    AIProjectInspector *projectPickerWindow();

private:
    bool showsDashboard() const;
    bool shownProjectIsReadOnly() const;
    // The current task's uid once makeEditable allows writing it (a computed
    // occurrence has been stored then); empty otherwise.
    QString editableCurrentUID();
    void setTaskField(const QString &uid, const QString &field, const QVariant &value);
    void writeCurrentTaskDate(const QString &field, const QDateTime &dateTime);
    void writeShownProjectDate(const QString &field, const QDateTime &dateTime);
    // A picked local review date and time; one the clocks skip is refused.
    void writeReviewDate(const QDate &date, const QTime &time);
    void writeFieldOfCurrentTask(const QString &field, const QVariant &value);

    // The pop-over pickers' windows and their openers, over the view of this controller made
    // for them (aiactionmapwidget_popovers.cpp).
    class PickerRows;
    std::unique_ptr<FieldPickers> makePickers();
    std::unique_ptr<FieldPickers> _pickers = makePickers();

    // The rows on show (aiactionmapwidget_rows.cpp): a record for every row
    // of the shown list, a scene for those in view and its margin.
public:
    const RowRecords &rowRecords() const;
    // Rows of the view or of its margin still wait for their scenes (or,
    // on the dashboard, for the panels' lists to be read).
    bool rowsPending() const;
    // On the dashboard, panels inside the view still wait for their charts,
    // their lists' first rows or the scenes of the rows they show.
    bool dashboardViewPending() const;
    // Row scenes made since the view began, and those alive (on show or spare).
    int rowScenesMade() const;
    int rowScenesAlive() const;
    // The task's row scrolled into view with its scene bound now, for
    // whatever must show it (an edit, a picker, a new task); null when the
    // list has no such row.
    QQuickItem *showNodeForUID(const QString &uid);

private:
    // The list and view style the scene was last built for.
    QString _placedView;

    RowsOnShow &rows() const;
    // A row scene of that kind (RowScenes' locks and header bit), not bound yet.
    QQuickItem *createRowScene(quint64 kind);
    // The list's own row at (x, y) and the walk of the model's rows.
    RowRecord rootRecord(int x, int y) const;
    QString rootTitle() const;
    // The model columns a record reads.
    static RowRecords::Columns recordColumns();
    RowRecords::Walk recordWalk() const;
    RowMetrics rowMetrics() const;
    // Starts the records of the shown list with the style's setup; false
    // when the list has no rows.
    bool buildRows(int rootX, int rootY);
    // The record of a row, -1 when the list has none.
    int recordOf(const QModelIndex &index) const;
    int recordOf(const QQuickItem *node) const;
    // The record's scene: bound already, or bound now when the row is in
    // view; null for a row not on show.
    QQuickItem *sceneOnShow(int record) const;
    // The record's row scrolled into view, with its scene bound now.
    QQuickItem *showRecord(int record);
    // Binds scenes for the rows the view reaches now.
    void showRowsInView();
    // The records again after the model's rows were inserted, removed or
    // moved, before anything reads them.
    void refreshRowsIfStale() const;
    void markRowsStale();
    // Rows the model inserted: those after every row recorded (a long list
    // coming in parts) are recorded and placed alone; any others, like rows
    // the model removed or moved, are followed by the records in place. A
    // change the records cannot follow makes them stale.
    void rowsArrived(const QModelIndex &parent, int first, int last);
    void rowsLeft(const QModelIndex &parent, int first, int last);
    void rowsMovedInModel(const QModelIndex &from, int first, int last, const QModelIndex &to, int row);
    // A layout change that moved no row keeps the records.
    void rowsLaidOutAgain();
    // Whether the records may follow a change of the model's rows now.
    bool rowsFollowable() const;
    // Runs a change of the records that follows the model (false: it could
    // not); the selection's marks stay with their rows.
    void followRows(const std::function<bool()> &follow);
    // The map's size after the last block of a list read in parts.
    void publishAwaitedMapSize();
    // The map takes the size of the records placed.
    void takeRecordedMapSize();
    // The same once the list has come in whole.
    void sizeMapToRecords();
    // The recently completed sections at or below the row start collapsed.
    void collapseRecentlyCompleted(const QModelIndex &row);
    // Makes the rows of a dashboard panel (or of the list in the dashboard
    // style) at once below `top`, kept with their panel; the rows' bottom.
    int makePanelRows(ActionModel &model, QQuickItem *panel, int top);
    bool showsPanelRows() const;
    // The row scenes that exist now, in display order: the rows of the
    // dashboard's panels, or the rows on show with their margin.
    QList<QQuickItem *> rowScenesOnShow() const;
    // The values of the row a new or rebound node shows.
    void fillNode(QQuickItem *node, const QString &nodeType, const QModelIndex &index, const QString &projectUID);

    // What the rows ask of their scenes, over the view of this controller made for it; it
    // outlives the rows.
    class RowScenesRows;
    std::unique_ptr<RowScenesView> makeRowScenesView();
    RowScenes _rowScenes{makeRowScenesView(), _scene, *this, [this] { return model(); }};
    std::unique_ptr<RowsOnShow> _rows;
    // The model's rows moved since the records were built.
    bool _rowsStale = false;
    // Blocks of a list read in parts came in since the map's size was set.
    bool _mapSizeAwaited = false;
    // The records the selection marked at its last showing.
    QSet<int> _markedRecords;
    QTimer _staleRowsTimer;
    // The rows of a list shown in panels by reloadTaskmap, made at once.
    QList<QPointer<QQuickItem>> _panelRows;
    // The scenes of every row shown in panels (reloadTaskmap's and the dashboard's).
    QList<QQuickItem *> panelRowScenes() const;
    // The pill containers of nodes, by node and name: found once per node.
    QQuickItem *pillContainer(QQuickItem *node, const QString &name);
    // A new pill in the container, not filled yet; null when none can be made.
    QQuickItem *makePill(QQuickItem *container);
    QHash<QPair<const QObject *, QString>, QPointer<QQuickItem>> _pillContainers;
    // Settings inspectors and the dashboard.
    bool settingsEditAllowed(const QString &uid) const;
    // A write of the settings inspectors; on success the library entry is told.
    bool editProject(const QString &uid, const std::function<bool()> &write);
    bool editContext(const QString &uid, const std::function<bool()> &write);
    void showNewListName();
    void editProjectDefaults(const QString &uid, const std::function<bool()> &write);

    // The note the deferred clearing empties, and whether it is a context's.
    QString _pendingClearCommentUID;
    bool _pendingClearCommentIsContext = false;
    // The dashboard's tiles and panels, over the view of this controller made for it
    // (aiactionmapwidget_dashboard.cpp).
    class DashboardRows;
    std::unique_ptr<ProjectDashboard> makeDashboard();
    std::unique_ptr<ProjectDashboard> _dashboard = makeDashboard();
};
