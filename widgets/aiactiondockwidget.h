#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "aiactionmapwidget.h"
#include "keptlists.h"
#include "reserveduids.h"

class ActionModel;
class AIActionDockContextMenuProxy;
class BackgroundReader;
class AIProjectDockContextMenuProxy;
class QDropEvent;
class QMimeData;
class UndoRedoObject;
class XAPrivateCloudSyncController;

// The command hub of the shown task list: owns the task model the task view
// shows, decides which list is shown with which filters, keeps the back and
// forward history and carries out the commands on the list as a whole. It is
// no window; its only face is the task view of the controller it creates.
class AIActionDockWidget : public QObject
{
    Q_OBJECT

public:
    // Which filter bar a review list shows.
    enum AIDockDisplayPicker { NoPickerBar = 0, DatePickerBar = 1, DurationPickerBar = 2 };

    // The task view controller is created with the dock's own parent, the main
    // controller, so both live as long as it does.
    AIActionDockWidget(QSqlDatabase database, QObject *parent);
    ~AIActionDockWidget() override;

    // The database the next lists load from, after the program switched to another one.
    void changeDB(QSqlDatabase database)
    {
        _database = database;
        _keptLists.clear();
    }

    AIActionMapWidget *mapWidget() const;
    ActionModel *actionModel() const;
    AIActionDockContextMenuProxy *contextMenuProxy() const;
    AIProjectDockContextMenuProxy *projectDockContextMenuProxy() const;

    // The task view's selection and the shown list.
    QModelIndex currentIndex() const;
    QString currentUID() const;
    QString currentListUID() const;
    QModelIndexList selectedRows() const;
    QStringList selectedUIDs() const;
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget);

    void setCloudSyncController(XAPrivateCloudSyncController *controller);
    int authenticationLevel() const { return _authenticationLevel; }
    int rescheduleDisplayBarType() const { return _rescheduleDisplayBarType; }
    int dashboardScope() const { return _dashboardScope; }
    int loadFlag() const { return _loadFlag; }
    int completedFilter() const { return _completedFilter; }
    QDateTime reviewRangeStart() const { return _reviewStart; }
    QDateTime reviewRangeEnd() const { return _reviewEnd; }
    int durationRangeLower() const { return _durationLower; }
    int durationRangeUpper() const { return _durationUpper; }
    // History entries: uid, selection flag, load flag, AID filter, sort order, date text.
    QList<QStringList> backHistory() const { return projectUIDHistory; }
    QList<QStringList> forwardHistory() const { return _forwardHistory; }

    // Adds a task from a link: an add link of the program's own scheme puts
    // its task into the Inbox, any other link becomes a task of the shown
    // list named title (else the link). Returns the new uid, or empty.
    QString addNewItem(const QUrl &url, const QString &title);
    // An Inbox task with a note (rich text when isHTML); empty title adds nothing.
    QString addItemWithNote(const QString &title, const QString &note, bool isHTML);
    // The review date and duration that tasks dropped on the shown review
    // list get from its selected segment; null and empty for other lists.
    QDateTime dropDateForCurrentView() const;
    QString dropDurationForCurrentView() const;
    // The shown list filled into a report template (##...## markers).
    QString composeHTMLFromTemplate(const QString &html, bool removeCommentFormatting = false) const;
    // Where the report of a list goes in that folder: its file name keeps
    // only safe characters of the list's title.
    static QString reportFilePath(const QString &exportdest, const QString &title, const QDateTime &now);
    // The shown list's mail: subject and an outline of its rows.
    QString currentListMailSubject() const;
    QString currentListMailBody() const;
    // Adds a task of the AID type (0 Action, 1 Information, 2 Decision, -1
    // default) at a level (0 below the selected task, 1 beside it, 2 at the
    // top, -1 the stored default) to the list shown; returns its uid.
    QString addNewItem(int aidType, int addAtLevel, bool autoEdit);

    bool displaysAsList() const;
    bool displaysAsListWithPreview() const;
    bool displaysAsMap() const;
    bool displaysAsMapWithPreview() const;
    bool displaysAsWBS() const;
    bool displaysAsWBSWithPreview() const;
    bool displaysAs(AIActionMapWidget::XA_MapStyles style, bool withPreview) const;
    // A style the View menu offers, shown with or without note previews.
    bool displaysMenuStyle(bool withPreview) const;
    int defaultViewStyleForProject(const QString &projectUID) const;
    bool defaultHasPreviewForProject(const QString &projectUID) const;

    bool completedFilterMenuEnabled() const { return _completedFilterMenuEnabled; }
    bool taskStructureFilterMenuEnabled() const { return _taskStructureFilterMenuEnabled; }
    bool inPlaceSubfoldersFilterMenuEnabled() const { return _inPlaceSubfoldersFilterMenuEnabled; }
    bool shareListMenuEnabled() const { return _shareListMenuEnabled; }
    bool shareProjectMenuEnabled() const { return _shareProjectMenuEnabled; }

public slots:
    // View styles.
    void viewAsMap(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyleMindMap);
    void viewAsMapWithPreview(AIActionMapWidget::XA_MapStyles style = AIActionMapWidget::XA_MapStyleMindMap);
    void viewAsList();
    void viewAsListWithPreview();
    void viewAsListWithCurrentPreviewStyle();
    void viewAsMapWithCurrentPreviewStyle();
    void viewAsWBSWithCurrentPreviewStyle();
    void viewAsViewStyle(AIActionMapWidget::XA_MapStyles viewStyle, bool withPreview);
    // Shows a style as its View menu command does; a style the menu does not
    // offer shows the plain list.
    void viewAsMenuStyle(AIActionMapWidget::XA_MapStyles style, bool withPreview);

    // Pickers and relays.
    void closeAllPicker();
    void closeActionBarPicker();
    void closeInputPicker();
    void eventForwarderQuickAddTriggered();
    void eventForwarderUIStyleChanged(int style);
    void eventForwarderShareTriggered();
    void eventForwarderSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void eventCollapseLeftTriggered();
    void eventCollapseRightTriggered();

    // List loading, filters and history (aiactiondockwidget_lists.cpp).
    void reloadItemsBySelection(const QString &uid, bool selectionFlag, int loadFlag, int aidFilter, int sortOrder,
                                const QString &dateText);
    // From then on a list asked for in the library is read on a connection
    // of its own (a database in a file or on a server only); the list on
    // show stays, and takes writes, until the new one is in. Asking for
    // another list, or any reload, drops a list still coming.
    void setLoadsListsInBackground(bool inBackground);
    // A list asked for is still being read, or its rows after the first ones
    // are still coming.
    bool isLoadingList() const;
    // The list asked for last is being read and not yet on show.
    bool isAwaitingList() const;
    // While held, a list asked for is not read; the one asked for last is
    // read when they are released. The settings applied at start each ask
    // for the list again: held, the first list is read once.
    void holdListReads();
    void releaseListReads();
    void reload();
    void reloadWithFilterApplied(bool rebuildDynamicFilter = false, bool savePosition = false);
    void reloadAndRebuildFilter();
    void reloadWithFilterAppliedSavePosition();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void updateHistoryStatus();
    void startSearch();
    void resetSearch(bool reload = true);
    void scopebarSelectionChanged();
    void scopebarFilterChanged();
    void updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision, bool showIntelligentAction);
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateTaskStructureByMenuSelection(bool showStructure);
    void updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts);
    void updateDashboardScopeByMenuSelection(int scope);
    void updateDateSegment(int newseg = -1);
    void updateDurationSegment(int newseg = -1);
    void updateTopView();
    void updateTopViewTotals();
    void dayBreakUpdate(bool reloadListIfDisplayed = false);
    void composeAndSetLayout(int filterBy);

    // Background styles (aiactiondockwidget_styles.cpp).
    void setUIStyle(int backgroundStyle, bool saveAsDefault);
    void setUIStyle(int backgroundStyle);
    void setUIStyle();

    // Selection, trash and settings (aiactiondockwidget_commands.cpp).
    void setAuthenticationLevel(int level, bool reload = true);
    void setLibraryVisible(bool visible);
    void setCalendarDockVisible(bool visible);
    void setRescheduleDisplayBarType(int type);
    void showStartHerePicker();
    void hideStartHerePicker();
    void edit();
    void editCurrentSelection();
    void update(const QModelIndex &index);
    void updateAndSelect(const QModelIndex &index, bool enableEdit = false);
    void delSelectedItem();
    void deselectAll();
    void toggleViewCompleted();
    void toggleViewTaskStructure();
    void requestViewAuthentication();
    void deleteItemWithUID(const QString &uid);
    void undoDeleteItemWithUID(const QString &uid);
    void emptyTrash();
    void moveAllCompletedToTrash();
    void setReviewDateForSelection(const QDateTime &nextReviewDate);
    void updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT, bool createUndoObject);
    void updateDurationForSelection(const QString &durationString);
    void updateProgressForSelection(int progress);

    // Adding tasks and drops (aiactiondockwidget_adding.cpp).
    void addAndEdit();
    void addPlain(bool autoEditInInspector = true);
    void addTopLevelAndEdit();
    void addItemByOSService(const QString &title, const QString &note, const QString &targetUID = ReservedUID::Inbox,
                            int option = 0, bool parseNoteAsFilepath = false);
    // From the quick-add window: one task with its fields (dates as stored
    // texts in any offset), or one task per non-empty line of text.
    QString addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                            const QString &review_dts = QString(), const QString &start_dts = QString(),
                            const QString &end_dts = QString());
    void addNewQuickList(const QString &projectuid, const QString &text);
    // Mails selected in Outlook dropped on the list uid: one task each, with
    // the review date and, when given, a plain link to the context.
    void addOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid,
                                         const QString &nextReview = QString(),
                                         const QString &addContextUID = QString());
    // A drop on the task view (or, with dropOnTopView, on an entry naming
    // overrideProject): Outlook mails, a context, a calendar entry, a
    // multi-selection move, links or text. True when it created a task.
    bool addNewDropItem(QDropEvent *event, bool dropOnTopView = false, const QString &overrideProject = QString(),
                        const QDateTime &overrideReview = QDateTime(), const QString &overrideDuration = QString());
    // Tasks dropped on a date or duration segment of the shown review list
    // get the date or duration of its selected segment.
    void moveDropItemToDateSegment(QDropEvent *event, int segment);
    void moveDropItemToDurationSegment(QDropEvent *event, int segment);
    // Segment clicks of the trash and completed bars; nothing while no bar is attached.
    void clickedReviewTrashSegment(int newseg);
    void clickedReviewCompletedSegment(int newseg);

    // Report, picture and mail of the shown list (aiactiondockwidget_export.cpp).
    // Opens the report manager, which hands its template to the slot below.
    void exportWithManager();
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);
    void sendCurrentListByEmail();
    void sendCurrentTaskByEmail();
    // Style 0 a PNG picture, 1 a PDF document of the task view.
    void exportCurrentListAsImage(int style = 0);

signals:
    void actionListDisplayTypeChanged();
    void rescheduleDisplayBarTypeChanged();
    void restoreItemFromTrash();
    void archiveCompleted();
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    void requestAuthenticationTriggered();
    void shareTriggered();
    void previewQuickAdd();
    void uistyleChanged(int style);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void itemCountInListChanged(QString changedActionItemUID, QString sourceProjectUID = QString());
    void itemCountForContextUIDChanged(QString contextUID);
    void itemSelectionChanged(QModelIndex qmi, bool singleSelection = true, bool startEdit = false);
    void itemDateChanged();
    void itemListNeedsReload();
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterInPlaceSubfoldersMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void deactivateFirstRun();
    void undoableActionTriggered(UndoRedoObject *event);
    void actionModelChanged(ActionModel *model);
    void closeInputPickerRequested();
    void toggleViewLibrary();
    void toggleViewCalendar();

private:
    // Lists kept besides the one on show: Inbox, Next Steps and back again.
    static constexpr int KeptListCount = 2;
    // A fresh model of the shown list with every filter of the view state.
    ActionModel *buildModel(const QString &loadUID) const;
    // The list of the view state, read now or in the background.
    void showCurrentList(bool inBackground);
    // Puts the model on show in the next turn of the event loop, when it is
    // still the list awaited then.
    void showPendingListLater(ActionModel *model);
    void dropPendingList();
    // Reloads the list for the segment picked in its bar: in the next turn,
    // once the scene's click or the library selection that picked it is
    // done; segments picked one after the other within 100 ms of the last
    // reload are read together, after those 100 ms.
    void scheduleSegmentReload();
    // Makes model the shown one; the one it replaces is freed once every
    // holder has been told.
    void replaceModel(ActionModel *model);
    void connectTaskView();
    void connectContextMenuProxy();
    static int notePreviewLinesForStyle(bool withPreview);
    void setNotePreviewForStyle(bool withPreview);
    void showStyle(AIActionMapWidget::XA_MapStyles style, bool withPreview);
    static QStringList historyEntry(const QString &uid, bool selectionFlag, int loadFlag, int aidFilter,
                                    int sortOrder, const QString &dateText);
    void replayHistoryEntry(const QStringList &entry);
    void setDateBarEntry(int entry);
    // The model's check before a new task, asked first where a refusal must
    // come before a batch of tasks; says a refusal.
    bool acceptsNewTasksIn(const QString &projectUID) const;
    // The uid of a row of the task model; empty for no row.
    static QString uidOfRow(const QModelIndex &index);
    // Parts of addNewDropItem (aiactiondockwidget_drops.cpp).
    bool dropOutlookMails(QDropEvent *event, const QModelIndex &target, const QString &project,
                          const QDateTime &review);
    bool dropContext(QDropEvent *event, const QModelIndex &target);
    bool dropMultiSelection(QDropEvent *event, const QModelIndex &target, int segment, const QString &project);
    bool selectDropResult(const QModelIndex &created, const QString &project);
    bool dropIntoOtherList(const QMimeData *data, const QString &project, const QDateTime &review,
                           const QString &duration);
    // Sets a field of the dropped tasks to one value, one undo record each.
    void moveDropItemsToSegment(QDropEvent *event, int segment, const QString &list, const QString &field);
    // Shows a failure of an export; false, for the caller to return.
    bool reportExportFailure(const QString &what) const;
    // Hands a written file to the program that opens its kind; where none
    // does, the user is told where the file is.
    void openWrittenFile(const QString &path, const QString &heading, const QString &where) const;
    // A task in the project without showing it; the empty uid when refused.
    QString addTaskToProject(const QString &projectUID, const QString &title, const QString &url,
                             const QDateTime &review, const QString &duration);

    QList<QStringList> projectUIDHistory;
    QList<QStringList> _forwardHistory;
    QPointer<XAPrivateCloudSyncController> _cloudSyncController;
    int _completedFilter = 1;
    int _taskStructureFilter = 0;
    int _inPlaceSubfoldersFilter = 3;
    int _loadFlag = 0;
    int _authenticationLevel = 0;
    int _dashboardScope = 0;
    int _publishFlag = -1;
    QDateTime _reviewStart;
    QDateTime _reviewEnd;
    int _durationLower = -1;
    int _durationUpper = -1;
    // The reload of a segment picked in the date or duration bar, and when
    // the last one ran.
    QTimer _segmentReload;
    QElapsedTimer _lastSegmentReload;
    AIActionMapWidget *_mapWidget = nullptr;
    QPointer<ActionModel> _model;
    // The list asked for while it is read; null once it is shown.
    QPointer<ActionModel> _pendingModel;
    bool _listReadsHeld = false;
    // A list was asked for while the reads were held, and how.
    bool _listAskedWhileHeld = false;
    bool _heldListInBackground = false;
    std::unique_ptr<BackgroundReader> _listReader;
    // The lists shown before the one on show, for a return to them.
    KeptLists _keptLists{KeptListCount};
    QSqlDatabase _database;
    QString _currentListUID;
    AIActionDockContextMenuProxy *_contextMenuProxy = nullptr;
    AIProjectDockContextMenuProxy *_projectDockContextMenuProxy = nullptr;
    bool _completedFilterMenuEnabled = true;
    bool _taskStructureFilterMenuEnabled = true;
    bool _inPlaceSubfoldersFilterMenuEnabled = true;
    bool _shareListMenuEnabled = true;
    bool _shareProjectMenuEnabled = true;
    int _rescheduleDisplayBarType = 0;
};
