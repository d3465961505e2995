#pragma once

#include "editiontasklist.h"
#include "editiontaskmap.h"
#include "taskcommands.h"
#include "undohistory.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <memory>

class AIAttachmentsPreview;
class AICloudLoginInspectorHandler;
class BackgroundReader;
class LibraryCounter;
class ProjectListModel;
class QQmlContext;
class XAPrivateCloudSyncController;
struct AddLink;

// The controller of the edition's window scene (Zan/Zanwick/main), its
// "QtHandler". The scene calls it by name and never reads an answer; the
// controller writes the window's properties and calls its functions. It
// moves, resizes, minimizes, zooms and closes the window for the scene's own
// title bar and edges, holds the three library models the deck shows, and
// hosts the task map: the list on show (the Inbox) with a record for every
// row and task nodes only for the rows on show. The nodes' selections, keys,
// edits and drags work on the records; every write to a task goes through
// the list's ActionModel after the task view's checks (a read-only shared
// project, a protection level above the one unlocked), and a change the
// user asked for and may not make says why. Completing, reopening and
// deleting are the task view's own commands, with their questions and undo
// records, undone and made again on the list. A task's context menu, its
// attachments in the attachment preview window, new tasks from "+" and from
// the links other programs hand over come the main window's ways. The deck's
// picks show their list in the task map; its titles and deletions go the live
// library's way (LibraryEntryEdits). The settings menu opens the panels;
// the cloud login panel logs in and out through the program's one cloud
// login handler, and sees the account as the handler shows it (a token is
// only ever a marker); a login or logout reloads the program's cloud
// connection as the main window's does. The touch-only gestures with no
// work of their own (a tap, a pinch, the title) are traced.
class EditionController : public QObject
{
    Q_OBJECT
    // The colour of the deck's captions.
    Q_PROPERTY(QColor fontColor READ fontColor CONSTANT)
    // The maker's pages the panels link to, from the settings.
    Q_PROPERTY(QString termsPageAddress READ termsPageAddress CONSTANT)
    Q_PROPERTY(QString productSiteAddress READ productSiteAddress CONSTANT)
    // The product site's domain as the panels show it ("zanwick.example").
    Q_PROPERTY(QString productSiteDomain READ productSiteDomain CONSTANT)

public:
    // The window never gets smaller than this.
    static constexpr int MinimumWidth = 320;
    static constexpr int MinimumHeight = 180;

    explicit EditionController(QObject *parent = nullptr);
    ~EditionController() override;

    // What the edition's scene reads from its engine's root context: this
    // controller, the library models over the database "MASTER" and the
    // caption colour.
    void setSceneContext(QQmlContext *context);
    // The scene's window, once made: the controller sets its scale, mode,
    // account and the title of the list on show.
    void attachWindow(QQuickWindow *window, double scale);
    // The task nodes and what makes them go before their engine does.
    void releaseTaskMap();
    // The program's cloud client: the login panel's logins and logouts
    // reload its connection, as the main window's do, and the end of its
    // sync (a logout's clean-up among them) reads the deck again.
    void setCloudSyncController(XAPrivateCloudSyncController *client);
    QQuickWindow *window() const { return m_window; }
    EditionTaskMap &taskMap() { return m_taskMap; }
    EditionTaskList &taskList() { return m_taskList; }

    QColor fontColor() const { return QColor(QStringLiteral("white")); }
    static QString termsPageAddress();
    static QString productSiteAddress();
    static QString productSiteDomain();

    // The task of an add link another program handed over, into the Inbox
    // as the main window adds it (shown when the Inbox is on show); its uid,
    // empty when nothing was stored.
    QString addLinkedTask(const AddLink &link);

signals:
    // The window was closed: by its close button or the window manager.
    void windowClosed();
    // The attachment preview window asks for an attachment opened with the
    // desktop's viewer, and for a task's attachments saved into a folder.
    void openViewerForAttachment(const QString &attachmentUID);
    void saveAttachmentsOfTasks(const QStringList &taskUIDs);

public slots:
    // The scene's title bar and edges.
    void closeWindow();
    void minimizeWindow();
    void zoomWindow();
    void setWindowPosition(double x, double y);
    void setWindowSize(double width, double height);

    // The deck and the menu bar. A new project or context "untitled" shows
    // current in the deck with its title open, as the library adds one. A
    // new task goes to the list on show (the Inbox for a built-in list),
    // selected with its title open; Escape before a title is stored takes it
    // away again.
    void addFocus();
    void addProject();
    void addContext();
    void addTask();
    void titleClicked();
    void showSettings();
    // Shows the list of a project or built-in list in the task map, its
    // title in the title bar.
    void projectSelectionChanged(const QString &uid);
    // A library entry's title as typed; a blank one keeps the old, and a
    // built-in list or a project joined read-only keeps its own.
    void updateProjectTitle(const QString &uid, const QString &title);
    void updateContextTitle(const QString &uid, const QString &title);
    // Asks first when the entry holds tasks or sub-entries, then moves it to
    // the trash; the Inbox shows when the list on show went with it.
    void deleteProject(const QString &uid);
    void deleteContext(const QString &uid);
    // The deck marks its drop areas in a debug mode, which this program has not.
    bool featureCheckDebugMode() const;
    // Opens the panel of "BACKGROUND", "SKARNEL2LOGIN", "HOWITWORKS" or "ABOUT".
    void settingsActionSelected(const QString &actionId);

    // The task map: the width its items get (the height is not used).
    void setMapSizeByMax(double width, double height);
    void tapAction(double x, double y, bool doubleTap = false);
    void addPinchAction(double x, double y);
    void flagOrAddPinchAction(double x, double y, int level);
    void completePinchAction(double x, double y);
    void deselectAll();
    void keysUpPressed();
    void keysDownPressed();
    void keysEditPressed();
    // The selected tasks to the trash, after the task view's questions.
    void keysDeletePressed();
    // Ends a title edit (a new task without a title goes), else deselects.
    void keysEscapePressed();
    // The selected task's note, or its attachments when it has no note.
    void keysToggleQuickLook();
    void keysExpandPressed();
    void keysCollapsePressed();

    // The task nodes: selections (the modifiers of a tap extend or toggle
    // one), a node's new height, editing the selected row's title.
    void selectionChanged(const QString &type, const QString &uid, bool selected, int modifiers = 0);
    void adjustNodemapToActualNodeHeight();
    void edit();
    void endEdit(bool success, bool hideKeyboard);
    void expandItem(const QString &uid, const QString &projectUID);
    void collapseItem(const QString &uid, const QString &projectUID);
    // A row moved by press-and-hold: the node and the pointer's y in it; a
    // task dropped on another task becomes its subtask.
    void dragStarted(QObject *node, const QString &uid, double y);
    void dragItemMovedToPos(QObject *node, const QString &uid, double y);
    void dropItemOnPos(int ordinal, const QString &uid, int position);
    void toggleCompletedForItem(const QString &uid);
    // The two bits of the flag value: 1 flagged, 2 burning.
    void setFlaggedForItem(const QString &uid, int value);
    // The sheets of the window's dialog layer for a task, opened at its row
    // (the point in the row's action strip is not used).
    void displayMoveToPickerAt(double x, double y, const QString &uid);
    void displayDatePickerAt(const QString &field, double x, double y, const QString &uid);
    void displayCommentPickerAt(double x, double y, const QString &uid);
    // A swipe completes the task, or reopens a completed one, as its checkbox does.
    void completeSwipeAction(const QString &uid);
    // The task's menu at that point of its row (in the row's coordinates;
    // the row's place in the map): the main window's entries for one task.
    void showContextMenu(double x, double y, double nodeX, double nodeY, const QString &uid);
    // The task's attachments in the attachment preview window; a task
    // without any says so.
    void goToAttachmentForItem(const QString &uid);

    // The last change to a task taken back, and made again.
    void undo();
    void redo();

    // What the nodes, the dialogs and the pills hand back. A task's new
    // title ("name") is stored; an empty or blank one keeps the old. The
    // note sheet's "comment", without kind or uid, is its task's new note.
    void dataChanged(const QString &type, const QString &uid, const QString &field, const QString &value);
    // The reminder sheet's date ("review_dt") for the task it was opened
    // for, in the stored form; an empty one takes the review date away.
    void dateChanged(const QString &field, const QString &dts);
    // The "move to project" sheet's pick: the task it was opened for goes
    // to the top level of that project ("GLOBAL INBOX": the Inbox), its
    // subtasks with it, when the task view would let it; the sheet closes.
    // A refused pick (another built-in list among them) leaves the task and
    // the sheet as they were.
    void moveToProject(const QString &projectUID);
    // The colour sheet's hue (0 to 255). The library keeps no colour of a
    // project, so it closes the sheet and stores nothing.
    void colorSelectionChanged(int hue);
    void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType, const QString &itemUID);
    // The About layer opened: the screen's figures into the trace.
    void debugScreen();

    // The cloud login panel. A login is answered by the account's marker
    // or by a message and the panel's reset; a resync starts the account's
    // next sync from its first change; hide() closes the panel after its
    // terms link went to the browser.
    void loginButtonPressed(const QString &email, const QString &password);
    void logoutButtonPressed();
    void signupButtonPressed(const QString &email, const QString &password);
    void resyncButtonPressed();
    void hide();
    QString getFullVersionString() const;

private:
    // The cloud login handler's answers into the window and its login panel.
    void connectCloudLogin();
    void replaceLocalData();
    // The deck's libraries read again; the Inbox shows when the list on
    // show went with its project.
    void reloadAfterSync();
    void reloadLibraries();
    void callLoginPanel(const char *function, const QVariantList &arguments = {});
    void callWindow(const char *function, const QVariantList &arguments = {});
    // Opens a sheet of the window's dialog layer for a task; one still open
    // is closed first, which hands back what it holds.
    void openDialog(const QString &action, const QString &option, const QString &taskUID = QString());
    void closeDialog();
    // The task's row of the list, found by its record when it has one.
    QModelIndex taskIndex(const QString &uid) const;
    QString taskCell(const QString &uid, int column) const;
    // The task may be changed: the task view's checks on its stored row.
    bool mayChange(const QString &uid) const;
    // The same for a change the user asked for: a refusal says why.
    bool userMayChange(const QString &uid);
    // The task view's commands, on the list on show.
    TaskCommands &commands();
    // Writes one cell of a task the user may change; false when nothing was stored.
    bool writeTaskCell(const QString &uid, int column, const QVariant &value);
    // The history's last change taken back or made again; the task it
    // changed selected once the list is read again.
    void replayHistory(bool isUndo);
    // The task's menu for the row that asked, shown once the node's own
    // handler has returned; what is picked acts on that task.
    void runContextMenu(const QString &uid, const QPointF &globalPosition);
    // The new task, put into the list on show and opened for its title.
    void editNewTask(const QString &uid);
    // The new task goes again: Escape came before it had a title.
    bool cancelNewTask(QQuickItem *editing);
    AIAttachmentsPreview &attachmentsPreview();
    // The note sheet's text, for the task it was opened for: the note and
    // its HTML mark in one write, when the user may change the task.
    void storeOpenNote(const QString &text);
    // The task next to the current one (or the first or last) alone selected and on show.
    void selectNextTask(bool down);
    // The keys go to the task map unless a title is being typed.
    void keepKeysInTheMap();
    // The selected row brought on show, for a picker or an edit.
    QQuickItem *showTask(const QString &uid);
    // The title of the list on show in the window's title bar.
    void showListTitle();
    // The Inbox shows when the list on show went with a deleted entry.
    void showInboxInstead(const QString &deletedUID);
    // The deck button at the left end of the menu bar moves clear of the
    // desktop's drop target where the window lies under it.
    void keepDeckButtonClear();
    // The library's lists read, their rows first, then their counts.
    void readLibraries();

    QPointer<QQuickWindow> m_window;
    EditionTaskMap m_taskMap;
    EditionTaskList m_taskList{m_taskMap};
    // The task a press-and-hold moves.
    QString m_draggedUID;
    // The task the open sheet was opened for: its note, review date or project.
    QString m_sheetTaskUID;
    // The note the note sheet opened: it is stored over that note only.
    QString m_sheetNoteAsOpened;
    // The task "+" added, until its title is stored.
    QString m_newTaskUID;
    TaskCommands m_commands;
    UndoHistory m_history;
    // The program's global scene object, for the windows the controller opens.
    QPointer<QObject> m_globals;
    std::unique_ptr<AIAttachmentsPreview> m_attachments;
    // The library's lists are made without their rows and counts, which
    // these read off the window's thread once the window is there.
    std::unique_ptr<LibraryCounter> m_libraryCounter;
    std::unique_ptr<BackgroundReader> m_libraryReader;
    std::unique_ptr<ProjectListModel> m_focusModel;
    std::unique_ptr<ProjectListModel> m_projectModel;
    std::unique_ptr<ProjectListModel> m_contextModel;
    std::unique_ptr<AICloudLoginInspectorHandler> m_cloudLogin;
    QPointer<XAPrivateCloudSyncController> m_cloudClient;
};
