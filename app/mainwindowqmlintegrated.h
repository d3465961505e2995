#pragma once

#include <QClipboard>
#include <QColor>
#include <QDeadlineTimer>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QDateTime>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include "aibonjourrecord.h"
#include "databasefilewatch.h"
#include "programrest.h"
#include "reserveduids.h"
#include "singleinstance.h"
#include "sqldialect.h"
#include "undohistory.h"

#include <array>
#include <vector>
#include <functional>
#include <memory>

class AIActionDockWidget;
class AIBonjourBrowser;
class AIBonjourRegistrar;
class AICommentInspector;
class AICommentInspectorHandler;
class PreferencesDialog;
class QMenu;
class QWidget;
class SyncServer;
class XAGoogleTasksImportManager;
class XAImportManager;
class XAPrintManager;
class XATutorialManager;
class XAUpdateManager;
class XAWinSupport;
class ModelTreeItem;
using CalendarItem = ModelTreeItem;
class AIActionMapWidget;
class LibraryCounter;
class AIQuickAddInspector;
class ActionModel;
class PreferencesHandler;
class QAction;
class QDropEvent;
class QMimeData;
class QQmlApplicationEngine;
class QWindow;
class WindowShortcuts;
class DialogPresenter;
class WriteKeeper;
class UndoRedoObject;
class XAPrivateCloudSyncController;
class WindowsTaskBar;
class XALoadRemindersFromDatabase;
class XAMyDayHandler;
class XADropTargetWindow;
class AIAboutDialog;
struct ViewStyleRow;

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

    // The program's exit code when its main window scene could not load the task view.
    static constexpr int FrontendFailedExitCode = 2;

    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);
    ~MainWindowQMLIntegrated() override;

    void setEngine(QQmlApplicationEngine *engine);
    void setSplashView(QQuickView *view);

    QAction *menuAction(MenuAction action) const;
    // The View menu command that shows a view style with or without note
    // previews; null when the menu offers none.
    QAction *viewStyleAction(const ViewStyleRow &style, bool withPreview) const;
    WindowShortcuts *windowShortcuts() const;
    AIActionDockWidget *dock() const;
    AIActionMapWidget *mapWidget() const;
    bool isFirstRun() const;

    Q_INVOKABLE bool windowShowFrameOnStartup() const;
    Q_INVOKABLE bool windowEnableVibrancy() const;
    Q_INVOKABLE QString windowTitle() const;
    Q_INVOKABLE QRect savedWindowRect() const;
    // Where the main window shows at start: the first run's rectangle on a
    // first run, else the saved one.
    QRect windowRectAtStart() const;
    Q_INVOKABLE bool hasFullScreenSupport() const;
    Q_INVOKABLE bool isWindows7OrLater() const;
    Q_INVOKABLE bool parseStartupParameter(const QString &parameter);
    // A second start's first argument: an add link's task added to the Inbox
    // and stored before the answer, or the reason why not. Anything else is
    // taken and left alone.
    SingleInstance::Answer addHandedOverLink(const QString &message);
    // What writeSettings() stores at the close: the window's size.
    QVariantMap closingSettings() const;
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

    // Rows of the signal wiring that did not connect at start-up, and the
    // rows marked as waiting for a class that will offer their missing end.
    struct UnresolvedConnection
    {
        QString row;
        QString pendingOn;
    };
    using PendingConnection = UnresolvedConnection;
    QList<UnresolvedConnection> unresolvedConnections() const;
    static QList<PendingConnection> pendingConnections();

    // Temporary copies of opened attachments, removed at exit.
    QStringList temporaryAttachmentFiles() const;

signals:
    void propagateChangesToTask(QString modifiedTaskUID);
    void requestUpdateAppBadgeOnUIThread();
    void propagateChangesToAllProjects();
    void propagateChangesToProject(QString modifiedProjectUID);
    // The task view has asked for its first list: it takes handed-over links.
    void startupFinished();
    // The user closed the first-run hints.
    void firstRunHintsClosed();

public slots:
    // Start-up.
    void mainQMLObjectCreated(QObject *qmlObject, const QUrl &qmlUrl);
    void loadAppFrontend();
    void finalizeStartup();
    void _finalizeStartup();
    // The main window scene could not load its task view (the loader's error
    // text): the user is told, and the program ends with FrontendFailedExitCode.
    void frontendLoadFailed(const QString &text);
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

    // Attachment commands.
    void addAttachmentToItem(const QString &uid);
    void addAttachmentToSelection();
    void _addAttachmentOnDesktopToItem(const QString &uid);
    void saveAttachmentsForSelection();
    void _saveAttachmentsForSelectionOnDesktop();
    // The tasks' attachments into a folder the user picks, which then opens.
    void saveAttachmentsOfTasks(const QStringList &uids);
    void openViewerForAttachment(const QString &uid);
    void attachmentsChangedForUID(const QString &uid);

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
    // Reads the task again into the task view's model (the whole list when
    // it is not found there and fullReloadIfNotFound).
    void taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound = false);
    // The My Day window, asked for from the task view's top bar.
    void showMyDayView();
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
    void viewShowRefreshAllTriggered();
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
    // Shows the view style of the View menu command that sent it.
    void viewAsStyleOfCommand();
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
    // The check marks of "Show Calendar" and "Show Library": the docks on screen.
    void updateSidePanelChecks();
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
    void duplicatePlain(bool autoEditInInspector = true);
    void delSelectedItem();
    void endEdit(bool success);
    void _endEditSuccess();
    void convertItemToProject(const QString &uid = QString());
    void _convertItemToProject(const QString &uid);
    void addURLToDatabase(const QUrl &url);
    void addNewItemAsDefault(int addAtLevel = -1);
    void addNewItemAsAction(int addAtLevel = -1);
    void addNewItemAsInformation(int addAtLevel = -1);
    void addNewItemAsDecision(int addAtLevel = -1);
    void addNewItemAtSublevelAsDefault();
    void addNewItemAtCurrentLevelAsDefault();
    void addNewItemAtTopLevelAsDefault();
    void deselectItem();
    void startInlineEditForSelection();
    void findItem();
    void sendCurrentItemByEmail();
    void moveAllOverdueToToday();
    void addNewDropItem(QDropEvent *event, const QString &targetUID = ReservedUID::Inbox);
    void addItemRequestedByOSService(const QString &title, const QString &note, const QString &targetUID, int option);
    void addDroppedFileRequestedByOSService(const QString &title, const QString &filepath, const QString &targetUID,
                                            int option);
    void stackTraceForItem(QWidget *parent);
    void clipboardContentChanged(QClipboard::Mode clipboardMode);

    // Undo and redo.
    void gotNewUndoObject(UndoRedoObject *undoObject);
    void undo();
    void redo();

    // Reminders, badge, day break and the quick-add hotkey.
    void reloadReminders();
    void updateAppBadge();
    void setNextDaybreakTimer();
    void dayBreakUpdate();
    void setGlobalHotkey();
    void showQuickAddWindow();
    // The quick-add window from the task view's button, and the quick-add
    // pop-over at a point of the screen: each hides when it is shown.
    void toggleQuickAddWindow();
    void toggleQuickAddPopover(int x, int y);

    // Library counters after a task changed.
    void itemCountInCurrentListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID = QString());
    void itemCountForContextUIDChanged(const QString &contextUID);
    // End of library counters.

    // Calendar access answers, the update check, About and the help links.
    void calSidebarRequestAccessGranted();
    void calSidebarRequestAccessFailed();
    void _calSidebarRequestAccessGranted();
    void _calSidebarRequestAccessFailed();
    void eventStoreDidChangeInfo();
    void spaceDidChangeInfo();
    void checkForUpdate();
    void about();
    void showKeyboardShortcuts();
    void showOnlineManual();
    void showOnlineSupportSystem();
    void openEmailToContactUs();
    void openEmailToRecommendUs();
    void openAppStoreToRateQuorvane();
    void openInfoQuorvaneForIOS();
    void openInfoQuorvaneForMac();
    void openInfoQuorvaneForWindows();
    void openCloud();
    void openInfoQuorvaneForWeb();
    // End of calendar access, update check, About and help links.

    // Menu and tool bar state.
    void updateMenuEdit();
    void updateMenuProject();
    void updateMenuView();
    void updateStatusbar();
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection);
    void itemSelectionChanged(const QModelIndex &qmi);
    void itemSelectionChanged(const QString &itemuid, bool singleSelection);
    Q_INVOKABLE QVariant validateToolbarItemEnabled(const QVariant &identifier);
    Q_INVOKABLE QVariant validateToolbarItemSelected(const QVariant &identifier);
    Q_INVOKABLE QVariant validateToolbarItemToggleState(const QVariant &identifier);
    Q_INVOKABLE QMenu *validateToolbarItemMenu(const QVariant &identifier);

    // Preferences and protection levels.
    void preferences(int preselect = 0);
    void showCalendarPreferences();
    void showCloudSyncPreferences();
    void viewAuthenticateTriggered();

    // Sync and network.
    void reloadWiFiSettings();
    void reloadNetworkSettings();
    void updateBonjourBrowserRecords(const QList<AIBonjourRecord> &list);
    void newSyncConnection();
    void closeSyncConnection();
    void reloadAfterSync();
    void privateCloudSyncConnectionChanged();
    void privatecloudSyncStarted();
    void privatecloudSyncCompleted(int errorCode = 0);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(const QString &syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void cloudSyncIconRotate();

    // Imports.
    void importFromOSXReminders();
    void importFromOutlookTasks();
    void importFromGoogleTasks();
    void importMindMap();
    void importMindManagerMap();
    void import();
    void createTutorial(QWidget *parent = nullptr);
    void showTutorial();

    // Note windows and side panels.
    void showCommentInspector(const QString &uid, int itemType = 0);
    void showCommentInspectorForProject(const QString &uid);
    void showCommentInspectorForContext(const QString &uid);
    void closeCommentInspector(const QString &uid);
    void _closeCommentInspector();
    void closeAllCommentInspectors();
    void loadAppCommentInspector(const QString &uid, int itemType = 0);
    void hideCommentInspector();
    void unloadAppCommentInspector();
    void closeInputPicker();
    void showActionDetailsWindow(bool startEdit = false);
    void toggleActionDetailsWindow();
    void showCollectionDetailsEditor();
    void toggleCollectionDetailsEditor();

    // Print and share.
    void print();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void printPageSetup();
    void shareCurrentListOnCloud();
    void _shareCurrentListOnCloud();

private:
    void connectPreferenceSignals();
    // A quick-add window adding to the dock's lists. Each is made when first
    // shown: its scenes would hold the start for longer than a user waits.
    std::unique_ptr<AIQuickAddInspector> makeQuickAdd(const QString &objectName) const;

    // The settings-change signals shared by the preferences handler and dialog.
    void connectSettingsSignals(QObject *settingsSource);
    void createMenuActions();
    void connectMenuActions();
    // The commands' shortcuts work anywhere in the main window.
    void bindWindowShortcuts(QWindow *window);
    void createUIConnections();
    void closeAllPickers();
    void sizeWindowAtStart();
    void setRootContextProperties();
    void selectCodedAction(const CodedAction *begin, const CodedAction *end, int code);
    const CodedAction *sendingAction(const CodedAction *begin, const CodedAction *end) const;
    void setAIDFilterActions(int filter);
    bool reopenDatabase();
    void openFilePicker(const QString &mode, const QString &uid);
    // The dock's task model; before the dock exists, a model of the open
    // database that shows no list.
    ActionModel *attachmentModel();
    // Stores a file or link as an attachment of the task when its project
    // allows changes, then shows the task again.
    bool storeAttachment(const QString &link, const QString &uid);
    bool saveAttachmentsTo(const QStringList &uids, const QString &folder);
    void reportAttachmentSave(bool saved, const QString &folder);
    void reloadTaskNode(const QString &uid);
    QStringList selectedTaskUIDs() const;
    bool titleIsEdited() const;
    bool routeToTextEditor(bool isUndo);
    void replay(UndoRedoObject *record, bool isUndo);
    bool followsInPlace(ActionModel &model, const UndoRedoObject &record, bool isUndo);
    void refreshCountsAfterReplay(const UndoRedoObject *record);
    void reloadAfterReplay();
    // Preloads the start's remaining scene parts from `part` on, each once
    // the program rests.
    void preloadAtRest(int part);
    // Has the task inspector built once the start's first frame is out and
    // the program rests, ahead of the first click on a task.
    void preloadInspectorAtRest();
    // The container scene the preloads go to (null before it is made).
    QObject *containerRoot() const;

    bool _startingUp = false;
    std::unique_ptr<ProgramRest> _preloadRest;
    std::unique_ptr<ProgramRest> _inspectorRest;
    QQmlApplicationEngine *_engine = nullptr;
    QPointer<QObject> _rootObject;
    QPointer<QQuickView> _splashView;
    bool _firstRun = false;
    XAPrivateCloudSyncController *_privateCloudSyncController = nullptr;
    AIActionDockWidget *_dock = nullptr;
    std::unique_ptr<AIQuickAddInspector> _quickAddInspector;
    std::unique_ptr<AIQuickAddInspector> _quickAddPopover;
    std::unique_ptr<PreferencesHandler> _preferencesHandler;
    std::array<QAction *, MenuActionCount> _menuActions{};
    std::unique_ptr<WindowShortcuts> _windowShortcuts;
    QList<UnresolvedConnection> _unresolvedConnections;
    UndoHistory _history;
    QStringList _temporaryFiles;
    ActionModel *_standaloneAttachmentModel = nullptr;

    // Sync and network.
    void registerBonjourService();
    void deregisterBonjourService();
    void enableBonjourBrowser();
    void disableBonjourBrowser();
    void setCloudStatus(int status);
    void createSyncServer();
    void connectCloudSyncSignals();
    std::unique_ptr<SyncServer> _syncServer;
    AIBonjourRegistrar *_bonjourRegistrar = nullptr;
    AIBonjourBrowser *_bonjourBrowser = nullptr;
    int _cloudSyncIconFrame = 0;

    // Managers and dialogs made at start or on first use.
    void createManagers();
    void mindMapImported(const QString &projectUID);
    std::unique_ptr<XAImportManager> _importManager;
    std::unique_ptr<XATutorialManager> _tutorialManager;
    std::unique_ptr<XAPrintManager> _printManager;
    std::unique_ptr<XAUpdateManager> _updateManager;
    // The desktop integration: the document type and link scheme, registered
    // once the window shows, and the Outlook import.
    std::unique_ptr<XAWinSupport> _winSupport;
    void registerWithTheDesktop();
    // The calendar sidebar shows Outlook's calendar ("calsidebarScopeSelection" 0).
    static bool showsOutlookCalendar();
    // One Outlook task record into the project made for its folder.
    void importOutlookTask(const CalendarItem &task, const QString &project);
    static std::vector<std::unique_ptr<CalendarItem>> owned(const QList<CalendarItem *> &items);
    std::unique_ptr<XAGoogleTasksImportManager> _googleTasksImportManager;
    std::unique_ptr<PreferencesDialog> _preferencesDialog;

    // Note windows by item uid, and the item of the in-window editor.
    QObject *inlineCommentEditor() const;
    // False when the note stays in the editor: it was changed elsewhere and
    // the user keeps editing it, or asked to see the stored one.
    bool saveInlineComment();
    // A task protected above the authorised level shows no note.
    bool isNoteHiddenAtLevel(const QString &uid, int itemType, int level) const;
    void closeNotesAboveLevel(int level);
    void showStoredNote(const QString &uid, int itemType);
    AICommentInspectorHandler *_commentHandler = nullptr;
    QMap<QString, AICommentInspector *> _commentInspectors;
    QMap<QString, AICommentInspector *> _closedCommentInspectors;
    QString _inlineCommentUID;
    // The note the in-window editor opened: its save writes over it only.
    QString _inlineCommentAsOpened;

public:
    // Sync and network, for the preferences and their tests.
    SyncServer *syncServer() const;
    AIBonjourRegistrar *bonjourRegistrar() const;
    AIBonjourBrowser *bonjourBrowser() const;
    // The program's one cloud client, also the edition's.
    XAPrivateCloudSyncController *privateCloudSyncController() const { return _privateCloudSyncController; }
    XAPrintManager *printManager() const;
    // Whether the list shown can be printed; the Project Dashboard cannot,
    // and the user is told so.
    bool showsAListToPrint() const;
    AICommentInspector *commentInspectorForUID(const QString &uid) const;
    static AIBonjourRecord bonjourServiceRecord();

    // Reminders, day break, hotkey and My Day.
public:
    // Milliseconds from now to the next local midnight.
    static qint64 msecsToNextDayBreak(const QDateTime &now);
    // The quick-add hotkey from the settings ("Ctrl+Shift+A"); empty when off.
    static QString globalHotkeyText();
    XALoadRemindersFromDatabase *reminderScheduler() const;
    WindowsTaskBar *taskBar() const;
    const QTimer &dayBreakTimer() const { return _dayBreakTimer; }
    // Gives the My Day handler the cloud client and the change notices.
    void attachMyDayHandler(XAMyDayHandler *handler);

private:
    // The desktop drop target, made at construction on a desktop, and the
    // About window, made on first use.
    void createDropTarget();
    std::unique_ptr<XADropTargetWindow> _dropTarget;
    std::unique_ptr<AIAboutDialog> _aboutDialog;

    void startTimedServices();
    // The window goes on show with the first list's rows (or after a while without them).
    void showMainWindowWithTheFirstList();
    void showMainWindow();
    // Runs step once the window has shown its first frame, each step in its
    // own turn of the event loop so that input is handled between them; at
    // once when no shown window is there to wait for.
    void afterFirstFrame(const std::function<void()> &step);
    void runNextStepAfterFirstFrame();
    QList<std::function<void()>> _stepsAfterFirstFrame;
    bool _firstFrameShown = false;
    XALoadRemindersFromDatabase *_reminderScheduler = nullptr;
    QTimer _dayBreakTimer;
    WindowsTaskBar *_taskBar = nullptr;
    // Counts the badge's tasks on a connection of its own.
    LibraryCounter *_badgeCounter = nullptr;
    quint64 _badgeTicket = 0;
    QPointer<XAMyDayHandler> _myDayHandler;

public:
    // The keeper of the writes the database refuses for a while.
    WriteKeeper *writeKeeper() const { return _writeKeeper.get(); }
    // Until when a close may write, asked again at each try: the system may
    // shorten the time while the close runs.
    using WriteDeadline = std::function<QDeadlineTimer()>;
    // Ends the program the way Quit does, asking nothing: the system's
    // request to end (a logout, a shutdown, Ctrl+C in a terminal). Writes
    // the database does not take are tried again until the deadline, and
    // those still not taken then are kept on disk for the next start.
    void closeOnRequestOfTheSystem(const WriteDeadline &writeDeadline);
    // The writes kept on disk when the program last ended on the open
    // database: stored now, before anything else, and the user told once the
    // window is up; kept on as the other kept writes when the database still
    // refuses them.
    void storeWritesKeptAtTheLastEnd();

private:
    // The orderly end: notes in progress, kept writes, window size; false
    // when the user chose to wait for the kept writes instead.
    bool closeProgram(bool mayAsk, const WriteDeadline &writeDeadline = {});
    // What the windows hold and have not written yet: the note being
    // typed, in a note window or in the main window, and the task view's.
    void writeOpenEdits();
    void watchKeptWrites();
    void tellWritesKept(const QStringList &changes, SqlDialect::Trouble why);
    void tellKeptWritesStored(int count, bool reconnected);
    // Before the end: true when nothing is kept any longer or the user
    // chose to end without it. Without asking, the writes are tried until
    // the deadline, and those still kept then are logged and kept on disk.
    bool storeKeptWritesBeforeClose(bool mayAsk, const WriteDeadline &writeDeadline);
    void keepWritesForTheNextStart();
    void tellEarlierRunWritesStored(int count);
    // Shown once the start has finished, in the turn after.
    void tellOnceStarted(const std::function<void()> &tell);
    static QString keptChangesText(const QStringList &changes);
    static QString troubleText(SqlDialect::Trouble trouble);
    std::unique_ptr<WriteKeeper> _writeKeeper;
    // The database file moved, deleted or replaced under the program: it
    // follows a moved file, and offers to save a lost one elsewhere.
    void watchDatabaseFile();
    void followMovedDatabase(const QString &movedFrom, const QString &movedTo);
    // True once the library is saved in a new file, which is then the
    // database; the asker puts the question.
    bool offerToSaveLostDatabase(const QString &lostPath, DatabaseFileWatch::Situation situation,
                                 DialogPresenter *asker);
    std::unique_ptr<DatabaseFileWatch> _databaseFileWatch;
    // The program is ending: what the keeper reports is no longer shown.
    bool _closing = false;
    // Writes that found their task changed elsewhere: told once a turn.
    void watchStaleWrites();
    void tellStaleWrites();
    QList<QPair<QString, int>> _staleWrites;
};
