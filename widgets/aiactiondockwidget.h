#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "aiactiondockcontextmenuproxy.h"

class ActionModel;
class AIActionMapWidget;
class QDropEvent;
class QItemSelectionModel;
class QMenu;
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
    AIActionDockContextMenuProxy *contextMenuProxy() const;
    // Adds a task from a link of the program's URL scheme; returns its uid.
    QString addNewItem(const QUrl &url, const QString &text);
    // Adds a task of the AID type (0 Action, 1 Information, 2 Decision, -1
    // default) at a level (0 below the selected task, 1 beside it, 2 at the
    // top, -1 the stored default) to the list shown; returns its uid.
    QString addNewItem(int aidType, int addAtLevel, bool autoEdit);
    QModelIndex currentIndex() const;
    QString currentUID() const;
    QStringList selectedUIDs() const;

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
    void addAndEdit();
    void addPlain(bool autoEditInInspector = true);
    void addTopLevelAndEdit();
    void updateAndSelect(const QModelIndex &index, bool enableEdit);
    void deselectAll();
    void delSelectedItem();
    void editCurrentSelection();
    void addItemByOSService(const QString &title, const QString &note,
                            const QString &targetUID = QStringLiteral("GLOBAL INBOX"), int option = 0,
                            bool parseNoteAsFilepath = false);
    // Tasks from dropped links and text, in overrideProject (else the list
    // shown), with the review date and duration given.
    void addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                        const QDateTime &overrideReview, const QString &overrideDuration);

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
    void itemCountInListChanged(QString changedActionItemUID, QString sourceProjectUID);

private:
    enum class DisplayStyle { List, ListWithPreview, Map, MapWithPreview, WBS, WBSWithPreview };

    bool acceptsNewTasksIn(const QString &projectUID) const;
    // A task in the project without showing it; the empty uid when refused.
    QString addTaskToProject(const QString &projectUID, const QString &title, const QString &url,
                             const QDateTime &review, const QString &duration);

    AIActionMapWidget *_mapWidget = nullptr;
    AIActionDockContextMenuProxy *_contextMenuProxy = nullptr;
    XAPrivateCloudSyncController *_cloudSyncController = nullptr;
    QString _currentListUID;
    DisplayStyle _displayStyle = DisplayStyle::List;
};
