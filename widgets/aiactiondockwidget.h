#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

class ActionModel;
class AIActionMapWidget;
class XAPrivateCloudSyncController;

// The task dock: hosts the task view controller and loads the lists it shows.
// Only the members the main controller uses exist so far.
class AIActionDockWidget : public QObject
{
    Q_OBJECT

public:
    // The task view controller is created with the dock's own parent, the main
    // controller, so both live as long as it does.
    AIActionDockWidget(QSqlDatabase db, QObject *parent);

    AIActionMapWidget *mapWidget() const;
    ActionModel *actionModel() const;
    void setCloudSyncController(XAPrivateCloudSyncController *controller);
    QString currentListUID() const;
    // Adds a task from a link of the program's URL scheme; returns its uid.
    QString addNewItem(const QUrl &url, const QString &text);

    bool displaysAsList() const;
    bool displaysAsListWithPreview() const;
    bool displaysAsMap() const;
    bool displaysAsMapWithPreview() const;
    bool displaysAsWBS() const;
    bool displaysAsWBSWithPreview() const;

    bool completedFilterMenuEnabled() const;
    bool taskStructureFilterMenuEnabled() const;
    bool inPlaceSubfoldersFilterMenuEnabled() const;
    bool shareProjectMenuEnabled() const;
    bool shareListMenuEnabled() const;

public slots:
    void reloadItemsBySelection(const QString &uid, bool addToHistory, int loadKind, int aidFilter,
                                int sortOrder, const QString &loadFilter);
    void resetSearch(bool reload);
    void reload();
    void reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition);
    void dayBreakUpdate(bool reload);
    void setUIStyle(int style, bool saveAsDefault = true);
    void setLibraryVisible(bool visible);
    void setCalendarDockVisible(bool visible);
    void setRescheduleDisplayBarType(int type);
    void updateTopView();
    void closeAllPicker();
    void showStartHerePicker();
    void viewAsList();
    void viewAsListWithPreview();
    void viewAsMap(int style);
    void viewAsMapWithPreview(int style);
    void updateAIDByMenuSelection(bool actions, bool information, bool decisions, bool intelligent);
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateTaskStructureByMenuSelection(bool showStructure);
    void updateInPlaceSubfoldersByMenuSelection(bool subprojects, bool subcontexts);
    void updateDashboardScopeByMenuSelection(int scope);

signals:
    void actionModelChanged(ActionModel *model);
    void uistyleChanged(int style);
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void deactivateFirstRun();
    void itemListNeedsReload();
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    void actionListDisplayTypeChanged();

private:
    enum class DisplayStyle { List, ListWithPreview, Map, MapWithPreview, WBS, WBSWithPreview };

    AIActionMapWidget *_mapWidget = nullptr;
    XAPrivateCloudSyncController *_cloudSyncController = nullptr;
    QString _currentListUID;
    DisplayStyle _displayStyle = DisplayStyle::List;
};
