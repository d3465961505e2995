#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

class ActionModel;
class ProjectListModel;
class QQmlEngine;
class QQuickItem;
class XAPrivateCloudSyncController;

// The task view controller: builds the task view scene from the task model
// and keeps the library sidebar. Only the members the main controller uses
// exist so far; the scene side and the library side grow here.
class AIActionMapWidget : public QObject
{
    Q_OBJECT

public:
    explicit AIActionMapWidget(QObject *parent = nullptr);

    void setPrivateCloudSyncController(XAPrivateCloudSyncController *controller);
    void initSceneView(QQmlEngine *engine, QObject *mainSceneRoot);
    void setModel(ActionModel *model, bool restore = false);
    ActionModel *model() const;
    void changeDB(QSqlDatabase db);
    // The library's project tree; exists once the scene is set up.
    ProjectListModel *projectModel() const;

    // Current list options held for the loaders.
    int itemSortOrder() const;
    void setItemSortOrder(int order);
    int aidFilter() const;
    void setAIDFilter(int filter);

    // Library sidebar.
    QString selectedLibraryTabType() const;
    QString selectedLibraryUID() const;
    void presetProjectLoadOptions(bool showOnHold, bool showCancelled, bool showCompleted);
    void presetProjectSortOrder(int order);
    void presetContextSortOrder(int order);
    QString rootItemSectionProjectUID() const;
    bool calendarDockIsVisible() const;
    bool projectDockIsVisible() const;
    int getProjectDockWidthFromSettings() const;
    int getCalendarDockWidthFromSettings() const;
    int qmlPerspectiveButtonState() const;
    bool qmlRibbonUIVisible() const;

public slots:
    void selectLibraryTab(int tab);
    void prepareModelChange();
    void deselectAll(const QString &except);
    void reloadRootNode();
    void reloadValuesForCurrentSettingsInspector();
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadCalendar();
    void reloadBackstageSettingsForCalendar();
    void setGlobalEventStoreDisplayEnabled(bool enabled);
    void setLibraryUIStyle(int style);
    void setLibraryUISize(int size);
    void updateRibbonAIDFilterIcon();
    void loadProjectDashboardMenuFromSettings();
    void setCalendarDockVisible(bool visible);
    void setProjectDockVisible(bool visible);
    void loadProjectDockWidth(int width);
    void loadCalendarDockWidth(int width);
    void qmlPerspectiveButtonPressed(int perspective);
    void setQMLRibbonUIVisible(bool visible);
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();
    void showStartHerePicker();
    void saveCachedUpdate();
    void hideContextMenu();

signals:
    void itemNeedsReload(QString uid);
    void itemListNeedsReload();
    void reloadAfterImportRequested();
    void actionListDisplayTypeChanged();
    void toggleProjectDashboardRequested(int order);
    void projectInvalidated(QString projectUID);
    void contextInvalidated(QString contextUID);
    void contextModelInvalidated();
    void projectDashboardSettingsChanged();
    void goToProjectRequested(QString projectuid);
    void goToContextRequested(QString contextuid);
    void goToReviewNextStepsForDateRequested(QString sqldate);
    void projectSelectionChanged(QString typeIdentifier, QString loadByUID);
    void projectSortOrderChanged(int sortorder);
    void contextSortOrderChanged(int sortorder);
    void taskSortOrderChanged(int sortorder);
    void aidFilterChanged(int filter);
    void showActionsCompact();
    void showActionsExpanded();
    void deactivateFirstRun();
    void closeActionBarPickerRequested();
    void toggleViewLibrary();
    void toggleViewCalendar();
    void appWindowClosing();
    void exitButtonPressed();

private:
    QObject *libraryScene() const;

    QPointer<QObject> _mainSceneRoot;
    QQmlEngine *_engine = nullptr;
    ActionModel *_model = nullptr;
    ProjectListModel *_projectModel = nullptr;
    XAPrivateCloudSyncController *_privateCloudSyncController = nullptr;
    int _itemSortOrder = 5;
    int _aidFilter = 7;
    bool _calendarDockVisible = true;
    bool _projectDockVisible = true;
    int _perspective = 0;
    bool _ribbonVisible = true;
};
