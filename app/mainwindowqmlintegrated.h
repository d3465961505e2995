#pragma once

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <memory>

class AIActionDockWidget;
class AIActionMapWidget;
class AIQuickAddInspector;
class ActionModel;
class PreferencesHandler;
class QAction;
class QMimeData;
class QQmlApplicationEngine;
class UndoRedoObject;
class XAPrivateCloudSyncController;

// The main controller: lives for the whole run behind the main window scene,
// owns the task dock and the quick-add window, completes the start-up, keeps
// the command registry and relays navigation and settings changes.
class MainWindowQMLIntegrated : public QObject
{
    Q_OBJECT

public:
    // The command registry, in creation order.
    enum MenuAction {
        ActionAbout, ActionOptions, ActionNewWindow,
        ActionAddProject, ActionAddProjectFromTemplate, ActionAddContext, ActionImportFromFile,
        ActionImportFromOSXReminders, ActionImportFromOutlook, ActionImportFromGoogleTasks,
        ActionImportMindMapMM, ActionImportMindMapMMAP,
        ActionCloseWindow, ActionPageSetup, ActionPrint, ActionQuit,
        ActionUndo, ActionRedo, ActionCut, ActionCopy, ActionPaste, ActionPasteAsTask, ActionDuplicate,
        ActionSelectAll, ActionDeselect, ActionDelete, ActionAddAttachment, ActionConvertToProject, ActionFind,
        ActionShowLibrary, ActionTaskList, ActionTaskListWithPreview, ActionTaskMap, ActionTaskMapWithPreview,
        ActionTaskWBS, ActionTaskWBSWithPreview, ActionShowCalendar,
        ActionShowOnHold, ActionShowCancelled, ActionShowCompletedProjects,
        ActionProjectSortName, ActionProjectSortPriority, ActionProjectSortStatus, ActionProjectSortStartDate,
        ActionProjectSortDueDate, ActionProjectSortManually,
        ActionContextSortName, ActionContextSortContact, ActionContextSortLocation, ActionContextSortManually,
        ActionGoInbox, ActionGoReviewNextSteps, ActionGoProjectDashboard, ActionGoReviewNextStepsToday,
        ActionGoReviewDuration, ActionGoReviewFlagged, ActionGoReviewEverything, ActionGoReviewPriority,
        ActionGoReviewRepeating, ActionGoProjects, ActionGoContexts, ActionGoCompleted, ActionGoTrash,
        ActionAIDFilterOff, ActionAIDFilterIntelligent, ActionAIDFilterActions, ActionAIDFilterInformation,
        ActionAIDFilterDecisions,
        ActionSortFlagged, ActionSortPrioritized, ActionSortMostRecent, ActionSortDueNext,
        ActionSortAlphabetically, ActionSortManually,
        ActionDashboardDaily, ActionDashboardWeekly, ActionDashboardInbox, ActionDashboardOverdue,
        ActionDashboardToday, ActionDashboardThisWeek, ActionDashboardFlagged, ActionDashboardSomeday,
        ActionDashboardEverything, ActionDashboardPriority,
        ActionExpandAllProjects, ActionExpandActive, ActionCollapseSubprojects, ActionExpandAllContexts,
        ActionCollapseSubcontexts,
        ActionReloadAndSort, ActionShowCompleted, ActionShowStructure, ActionInPlaceSubprojects,
        ActionInPlaceSubcontexts, ActionAuthorize, ActionEnterFullScreen,
        ActionFlagFolder, ActionKindProject, ActionKindFolder, ActionKindMeeting, ActionLightGreen,
        ActionLightYellow, ActionLightRed, ActionStatusActive, ActionStatusOnHold, ActionStatusCanceled,
        ActionStatusCompleted, ActionSaveAsTemplate,
        ActionAddCollection, ActionAddSubCollection, ActionRemoveCollection,
        ActionAddTask, ActionAddTaskAtSublevel, ActionAddTaskAtCurrentLevel, ActionAddTaskAtTopLevel,
        ActionAddAction, ActionAddInformation, ActionAddDecision, ActionAddSubItem, ActionDeleteItem,
        ActionDeleteTag,
        ActionReenableFirstRun, ActionCheckForUpdate, ActionWelcomeAssistant, ActionOnlineManuals,
        ActionCreateTutorial, ActionShowTutorial, ActionKeyboardShortcuts, ActionContactUs, ActionRecommend,
        ActionOnlineSupport, ActionOpenCloud,
        ActionEmptyTrash, ActionMoveCompletedToTrash, ActionMoveOverdueToToday,
        ActionShareProject, ActionSendItemByEmail, ActionSendListByEmail, ActionOpenCloudWithIcon,
        ActionCreateReport, ActionExportAsImage,
        ActionMinimize, ActionTaskInspector, ActionQuickAdd,
        MenuActionCount
    };
    Q_ENUM(MenuAction)

    // A menu action standing for a stored code (sort orders).
    struct CodedAction
    {
        int code;
        MenuAction action;
    };

    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);
    ~MainWindowQMLIntegrated() override;

    void setEngine(QQmlApplicationEngine *engine);
    void setSplashView(QQuickView *view);

    QAction *menuAction(MenuAction action) const;
    AIActionDockWidget *dock() const;
    AIActionMapWidget *mapWidget() const;
    bool isFirstRun() const;

    Q_INVOKABLE bool windowShowFrameOnStartup() const;
    Q_INVOKABLE bool windowEnableVibrancy() const;
    Q_INVOKABLE QString windowTitle() const;
    Q_INVOKABLE QRect savedWindowRect() const;
    Q_INVOKABLE bool hasFullScreenSupport() const;
    Q_INVOKABLE bool isWindows7OrLater() const;
    Q_INVOKABLE bool parseStartupParameter(const QString &parameter);
    Q_INVOKABLE int itemSorting() const;
    Q_INVOKABLE int onStartupShowCalendarStyle() const;
    Q_INVOKABLE int onStartupShowLibraryStyle() const;
    Q_INVOKABLE int onStartupShowRibbonStyle() const;

    // The window at start: the stored size, or half the screen, at least
    // 1100 by 650 (times the scale), centred a little above the middle.
    static QRect windowRectForScreen(const QRect &screen, const QVariant &storedWidth, const QVariant &storedHeight,
                                     qreal scale);
    // The first window: the screen less 120 left and right and 100 top and
    // bottom, at most 1480 by 880 (times the scale).
    static QRect firstRunWindowRect(const QRect &screen, qreal scale);

    // Title and note of a task pasted from the clipboard.
    struct PastedTask
    {
        QString title;
        QString note;
    };
    static PastedTask pastedTaskFromMimeData(const QMimeData *data);

    // The history of undoable changes; records name rows of one database.
    void clearUndoHistory();
    int undoStackSize() const;
    int redoStackSize() const;

signals:
    void propagateChangesToTask(QString modifiedTaskUID);
    void propagateChangesToAllProjects();
    void propagateChangesToProject(QString modifiedProjectUID);

public slots:
    // Start-up.
    void mainQMLObjectCreated(QObject *qmlObject, const QUrl &qmlUrl);
    void splashQMLStatusChanged(QQuickView::Status status);
    void loadAppFrontend();
    void finalizeStartup();
    void _finalizeStartup();
    void closeSplashView();
    void delayedStartupOptions();
    void delayedStartupOptionsPhase2();
    void disableFirstRun();
    void reenableFirstRun();
    void showWelcomeDialog();

    // Window state and exit.
    void readWindowSettings();
    void writeSettings();
    void readSidebarSettings();
    void raise();
    void minimizeWindow();
    void maximizeToggle();
    void mapRequestsClosePicker();
    void minimizationChanged(bool minimized);
    void viewShowFullScreenTriggered();
    void viewFullScreenChanged();
    void setWindowTitleBarColor(const QColor &backgroundColor);
    void setUIStyle(int style);
    void setUIStyle();
    void quit();
    void closingAppWindow();
    void close();
    void closeActiveWindow();

    // The scene's file browser, reached by name, and its two answers.
    void _addAttachmentOnMobileToItem(const QString &uid);
    void _saveAttachmentsForSelectionOnMobile();
    void _addAttachmentWithPathToItem(const QString &filename, const QString &uid);
    void _saveAttachmentsForSelectionWithPath(const QString &dir);

    // Navigation.
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID,
                                 const QString &loadFilter = QString());
    void projectSelectionChanged(const QModelIndex &qmi, const QString &uid);
    void projectSelectionChanged(const QModelIndex &qmi);
    void projectSelectionChanged(const QModelIndex &qmi, const QModelIndex &old);
    void goToUID(const QString &projectUID, const QString &selectionOptions = QString(),
                 bool selectFirstChild = false);
    void _reloadCurrentProjectSelection();
    void reloadCurrentProjectSelection();
    void selectLibraryTab(int tab);
    void goToProject(const QString &uid);
    void goToContext(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqlDate);
    void goToInbox();
    void goToProjectDashboard();
    void goToReviewNextSteps();
    void goToReviewNextStepsToday();
    void goToReviewForTask(const QString &uid);
    void goToReviewDuration();
    void goToReviewEverything();
    void goToReviewFlagged();
    void goToReviewPriority();
    void goToReviewRepeating();
    void goToProjects();
    void goToCompleted();
    void goToTrash();
    void goToContexts();

    // Change relays.
    void projectDataChanged(const QString &uid);
    void projectDataChanged(const QModelIndex &qmi, const QModelIndex &old);
    void contextDataChanged(const QString &uid);
    void projectWithUIDInvalidated(const QString &projectUID);
    void contextWithUIDInvalidated(const QString &contextuid);
    void recountItemsForAllContexts();
    void reloadContexts();
    void changePropagatorForTasks(const QString &modifiedTaskUID);
    void changePropagatorForProjects(const QString &modifiedProjectUID = QString());
    void changeModel(ActionModel *newModel);
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void contextTreeExpandAll();
    void contextTreeCollapseAll();

    // Settings propagation.
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void displaySettingsChanged();
    void databasePreferencesChanged();

    // Library view options.
    void loadLibrarySettings();
    void reloadLibraryWithViewOptions(bool reloadProjects = true, bool reloadContexts = false);
    void setProjectsSortOrder(int sortorder);
    void setContextsSortOrder(int sortorder);
    void toggleToggleProjectsSortOrder();
    void toggleToggleContextsSortOrder();
    void toggleToggleShowPausedProjects();
    void toggleToggleShowCanceledProjects();
    void toggleToggleShowCompletedProjects();

    // Task list view options.
    void loadTaskListSettings();
    void setItemSorting(int order);
    void viewChangeSortToFlagged();
    void viewChangeSortToPrioritized();
    void viewChangeSortToMostRecent();
    void viewChangeSortToDueNext();
    void viewChangeSortToAlphabetically();
    void viewChangeSortToManually();
    void setAIDFilter(int filter, bool reload = true);
    void viewToggleAIDFilter();
    void viewToggleCompletedButtonTriggered();
    void viewToggleCompletedTriggered();
    void viewToggleTaskStructureButtonTriggered();
    void viewToggleTaskStructureTriggered();
    void viewToggleInPlaceSubprojectsTriggered();
    void viewToggleInPlaceSubcontextsTriggered();
    void filterCompletedRefresh();
    void filterTaskStructureRefresh();
    void filterInPlaceSubfoldersRefresh();
    void filterShareRefresh();

    // Project dashboard.
    void loadProjectDashboardMenuFromSettings();
    void toggleProjectDashboard(int order);
    void viewChangeProjectDashboardCompstatsDaily();
    void viewChangeProjectDashboardCompstatsWeekly();
    void viewChangeProjectDashboardInbox();
    void viewChangeProjectDashboardOverdue();
    void viewChangeProjectDashboardToday();
    void viewChangeProjectDashboardThisWeek();
    void viewChangeProjectDashboardFlagged();
    void viewChangeProjectDashboardSomeday();
    void viewChangeProjectDashboardEverything();
    void viewChangeProjectDashboardByPriority();

    // Display style, docks and window chrome.
    void showActionsAsDidChange();
    void toggleShowActionsCompact();
    void toggleShowActionsExpanded();
    void toggleShowActionsAsList();
    void toggleShowActionsAsMap();
    void toggleShowActionsAsWBS();
    void toggleShowActionsAsListWithPreview();
    void toggleShowActionsAsMapWithPreview();
    void toggleShowActionsAsWBSWithPreview();
    void toggleCalendarDock();
    void toggleProjectDock();
    void togglePerspective();
    void toggleRibbonUI();
    void setCalendarDockWidth(int width);
    void projectDockResized();

    // Task commands.
    void cut();
    void copy();
    void paste();
    void selectAll();
    void deleteItem();
    void pasteAsTask();
    bool duplicate(bool autoEdit = true);
    void duplicatePlain();
    void delSelectedItem();
    void endEdit(bool success);
    void _endEditSuccess();
    void convertItemToProject(const QString &uid = QString());
    void _convertItemToProject(const QString &uid);
    void addURLToDatabase(const QUrl &url);

    // Undo and redo.
    void gotNewUndoObject(UndoRedoObject *undoObject);
    void undo();
    void redo();

private:
    void connectPreferenceSignals();
    void createMenuActions();
    void createUIConnections();
    void closeAllPickers();
    void sizeWindowAtStart();
    void setRootContextProperties();
    void selectCodedAction(const CodedAction *begin, const CodedAction *end, int code);
    const CodedAction *sendingAction(const CodedAction *begin, const CodedAction *end) const;
    void setAIDFilterActions(int filter);
    bool reopenDatabase();
    void openFilePicker(const QString &mode, const QString &uid);
    QStringList selectedTaskUIDs() const;
    bool titleIsEdited() const;
    bool routeToTextEditor(bool isUndo);
    void replay(UndoRedoObject *record, bool isUndo);
    void replayCompletion(ActionModel *model, const QString &uid, const QVariant &target, bool isUndo);
    void replayParentMove(ActionModel *model, const QString &uid, const QString &parent, const QStringList &projects,
                          bool isUndo);
    void reloadAfterReplay();

    bool _startingUp = false;
    QQmlApplicationEngine *_engine = nullptr;
    QPointer<QObject> _rootObject;
    QPointer<QQuickView> _splashView;
    bool _firstRun = false;
    XAPrivateCloudSyncController *_privateCloudSyncController = nullptr;
    AIActionDockWidget *_dock = nullptr;
    std::unique_ptr<AIQuickAddInspector> _quickAddInspector;
    std::unique_ptr<PreferencesHandler> _preferencesHandler;
    std::array<QAction *, MenuActionCount> _menuActions{};
    QList<UndoRedoObject *> _undoStack;
    QList<UndoRedoObject *> _redoStack;
    QStringList _temporaryFiles;
};
