#pragma once

#include "taskviewwindowcommands.h"

#include <QDateTime>
#include <QModelIndex>
#include <QString>

class QDropEvent;
class UndoRedoObject;

// What the task view tells the dock and the main controller: the items and
// lists that changed, and the reloads, panels, windows and commands it asks
// them for, as signals. A layer of the task view controller: the dock, the
// main controller and the scenes connect to these on it by name.
class TaskViewRequests : public TaskViewWindowCommands
{
    Q_OBJECT

public:
    using TaskViewWindowCommands::TaskViewWindowCommands;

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
};
