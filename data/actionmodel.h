#pragma once

#include "actionmodelquery.h"
#include "changelog.h"
#include "datastamp.h"
#include "guardedwrite.h"
#include "sqlrows.h"
#include "treeitemmodel.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackgroundReader;
class DataObject;
class ScopedTransaction;
class SyncDispatcher;

// The item model of tasks for one view: a project, a context, a reserved or
// review list, or a search. It loads the matching tasks into a tree of
// ActionItem nodes, answers questions about single records by uid and writes
// every change together with its change-log row.
class ActionModel : public TreeItemModel
{
    Q_OBJECT

public:
    enum LoadFlag { LoadByProjectUID = 0, LoadByContextUID = 1, LoadDashboardList = 2, LoadBySharedProjectUID = 4 };
    // One column per task field: name, type and uid first, then the select
    // list's order (see ActionModelQuery::selectFieldNames()).
    enum Column {
        NameColumn,
        TypeColumn,
        UIDColumn,
        ProjectUIDColumn,
        PriorityColumn,
        StartColumn,
        EndColumn,
        CompletedColumn,
        FlaggedColumn,
        CategoryColumn,
        TaskTypeColumn,
        TaskOwnerColumn,
        DelegatedToColumn,
        InformOnProgressColumn,
        CommentColumn,
        ReviewColumn,
        ConsultedColumn,
        LocationColumn,
        URLColumn,
        DeletedFlagColumn,
        RepeatColumn,
        DurationColumn,
        SuperUIDColumn,
        ProtectionLevelColumn,
        ProgressPercentColumn,
        RepeatSuperUIDColumn,
        RepeatDateColumn,
        ColumnCount
    };
    enum Role { NameRole = 257, UIDRole, ReviewTextRole, ReviewDateRole };
    // Where on a task row a drop landed; None when no row was hit.
    enum DroppedOnNodeSegment : int {
        DroppedOnNodeSegmentNone = -1,
        DroppedOnNodeSegmentOnTop = 0,
        DroppedOnNodeSegmentAbove = 1,
        DroppedOnNodeSegmentBelow = 2,
    };
    // When a new model reads its rows: in its constructor, or when asked to
    // (reloadItems or loadInBackground).
    enum class LoadTime { Now, Later };
    // Files above this size are not read into an attachment.
    static constexpr qint64 MaxAttachmentBytes = 256 * 1024 * 1024;

    // The key under which one list keeps its manual order (aiitemsorting).
    struct ManualOrderScope
    {
        QString aitype;
        QString aitypeUID;
        QString aiFrom;
        QString aiTill;
    };

    struct NotificationEvent
    {
        QString uid;
        QString name;
        QString projectuid;
        QString projectName;
        QString comment;
        QDateTime reviewDT;
        QDateTime startDT;
        QDateTime endDT;
        QDateTime repeatDT;
        bool flag = false;
    };

    ActionModel(QSqlDatabase database, const QString &selectedProjectUID, int loadflag, const QString &searchstring,
                const QDateTime &fromDate, const QDateTime &tillDate, int aidflag, int completedflag,
                int showTaskStructureFlag, const QString &scopebarProjectUID, const QString &scopebarContextUID,
                int taskSortOrder, int authenticationLevel, int inPlaceSubfoldersFilter, int reviewScope,
                int durationMin, int durationMax, int showRepeatTemplates, bool showRecentlyCompleted,
                QObject *parent = nullptr, LoadTime loadTime = LoadTime::Now);
    ~ActionModel() override;

    // Item model.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &given, int role = Qt::EditRole) override;
    // Sends the row's task to the Trash and takes the row out; a mark not
    // stored leaves the row, and gives false.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    // View parameters and columns.
    ActionModel *cloneForPrint(bool showRecentlyCompleted) const;
    int loadflag() const { return m_loadflag; }
    QString selectedProjectUID() const { return m_selectedProjectUID; }
    QString scopebarProjectUID() const { return m_scopebarProjectUID; }
    QString scopebarContextUID() const { return m_scopebarContextUID; }
    QString searchstring() const { return m_searchstring; }
    QDateTime fromDate() const { return m_fromDate; }
    QDateTime tillDate() const { return m_tillDate; }
    int reviewScope() const { return m_reviewScope; }
    // The review scope the settings choose: 1 the review date, 2 the start
    // date, 4 the due date count for a review list.
    static int reviewScopeFromSettings();
    QString insertProjectUID() const { return m_insertProjectUID; }
    // The connection every write of this model runs on; bulk callers open
    // one transaction on it around several writes.
    QSqlDatabase database() const { return db; }
    static int columnForFieldName(const QString &fieldName);
    static QString fieldNameForColumn(int column);
    // First column of the first row, or an invalid value.
    QVariant runQuery(const SqlStatement &sql);

    // The composer of this model's view statements.
    ActionModelQuery queryComposer() const;
    ActionModelQuery::Level topLevel() const;

    // Tree building and reloads.
    void reloadItems();
    // Reads the list's task rows on the reader's connection and builds
    // their tree there; its sections and occurrences follow on this thread
    // once they are in, then loaded(). Rows read while this process wrote
    // are read again. A reload or the model's end drops the load.
    void loadInBackground(BackgroundReader &reader);
    bool isLoading() const { return m_loading; }
    // Names what the model reads: two models of the same key, read from the
    // same data on the same day, hold the same rows.
    QString readKey() const;
    // The data as it was when the rows on hand were asked for (invalid
    // before any read, and while one is under way).
    DataStamp readStamp() const { return m_loading ? DataStamp() : m_readStamp; }
    void setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, const ActionModelQuery::Level &level);
    static RowValues itemDataFromQuery(const SqlRows &query, const QString &repeatDate);
    void reloadIndex(const QModelIndex &index);
    void reloadItemAtIndex(const QModelIndex &index);
    void reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound);
    bool removeRowFromView(int row, const QModelIndex &parent);
    QModelIndex sectionHeaderForIndex(const QModelIndex &index) const;
    bool isFlatModel() const;
    void _isFlatModelCheck();

    // Queries over the loaded tree.
    QModelIndex indexForUID(const QString &uid, const QString &projectuid) const;
    QModelIndexList flatListOfAllIndexes(const QModelIndex &index) const;
    QModelIndexList listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const;
    QStringList getUIDListForModel() const;
    QStringList getProjectUIDListForModel() const;
    QStringList getContextUIDListForModel(bool includeRoles);
    // Names read together, for lists of many rows (the scope bar).
    QHash<QString, QString> getProjectNamesForProjectUIDs(const QStringList &uids);
    // What rows show of their projects, read in one statement for all of
    // them: the name (a built-in list's own, short or long) and the category.
    struct ProjectLabel
    {
        QString name;
        QString category;
    };
    QHash<QString, ProjectLabel> getProjectLabelsForProjectUIDs(const QStringList &uids, bool shorttext);
    // The stored name and category of those projects, on any connection
    // (built-in lists without a row of their own are left out).
    static QHash<QString, ProjectLabel> storedProjectLabels(QSqlDatabase db, const QStringList &uids);
    QHash<QString, QString> getContextNamesForContextUIDs(const QStringList &uids);
    // The contexts linked to the rows on show, with their names, as the scope
    // bar offers them: the rows are taken now, the read itself runs on any
    // connection (a worker's), so that the thread that asks never waits for it.
    struct ContextNames
    {
        QStringList uids;
        QHash<QString, QString> names;
        // False when the connection could not be opened: nothing was read.
        bool read = false;
    };
    std::function<ContextNames(QSqlDatabase)> contextNamesOfRowsRead(bool includeRoles) const;
    QList<NotificationEvent> getNotificationListForModel();
    QList<QVariant> loadItemByUID(const QString &uid);
    // The task's row as stored; while writes wait in the keeper and the
    // database cannot give it (its server away, the task's add still kept),
    // the row as this model shows it.
    QList<QVariant> storedOrShownItemByUID(const QString &uid);
    int firstSectionRowForIndex(const QModelIndex &index, bool asChild) const;
    void setDataForVisibleInstances(ActionItem *start, const QString &uid, int column, const QVariant &value);

    // Change logging.
    // True when the aisynclog row was written.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID);
    void setSyncController(SyncDispatcher *controller);
    SyncDispatcher *cloudSyncController() const { return m_syncController; }
    bool runCommand(const SqlStatement &sql);

    // Completing, deleting and restoring.
    void checkAndMarkAsCompleted(const QString &uid);
    // True when this call sent the live task to the Trash: false for a task
    // the Trash held already, or none, and for a mark the database refused.
    bool checkAndMarkAsDeleted(const QString &uid);
    void completeItem(const QString &uid, const QString &completionDate);
    void uncompleteItem(const QString &uid);
    void undeleteItem(const QString &uid);

    // Writing task fields.
    bool setValueForUID(const QString &uid, const QString &field, const QVariant &value);
    // The same write without refreshing the loaded tree, for callers that
    // write many tasks and reload once.
    bool storeValueForUID(const QString &uid, const QString &field, const QVariant &given);

    // Whether a new task may go into the project: a joined share its owner
    // left read-only takes none. Every insert below asks it before it writes
    // anything; a caller asks it first only to refuse before a question or a
    // batch. A refusal is said to the user.
    bool acceptsNewTaskIn(const QString &projectUID);
    // Inserting tasks. Each returns the new uid, or the empty text when no
    // row was written.
    QString appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag, const QString &url,
                             const QString &nextReview, const QString &addToProject, bool addToCurrentView);
    QString appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType, const QString &tag,
                               const QString &url, const QString &nextReview, const QString &addToProject,
                               bool addToCurrentView);
    QString appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID);
    QString appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                  const QString &nextReview, const QString &startdts, const QString &enddts,
                                  const QString &comment, const QString &superuid);

    // Moving, re-parenting and converting tasks.
    bool setProjectUIDForUID(const QString &uid, const QString &projectuid, bool resetInformOnProgress,
                             bool disableReload = false);
    // The tasks go to the project together, in one commit (a repeating task
    // brings years of completed occurrences along), but one another program
    // changed since it was read; none when a write fails. The rows are not
    // read again.
    bool setProjectUIDForTasks(const QStringList &uids, const QString &projectuid);
    // Refuses a parent that is the task itself or lies below it.
    bool setSuperUIDForUID(const QString &super_uid, const QString &uid, const QString &projectuid,
                           bool disableReload);
    bool isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID);
    // Shows a stored change of a task's parent in the loaded rows: the row
    // moves below its new parent's, after its children, announced as one
    // move, without a reload. False (nothing moved) when either index is no
    // loaded row or the new parent is the row itself or lies below it.
    bool showRowBelow(const QModelIndex &row, const QModelIndex &newParent);
    // The same below a parent (the list's own root when invalid) at a
    // position among its children (after them when -1), or among the row's
    // own siblings for a stored change of its place in a manual order. A
    // task row below a task takes that task's uid and project; one below
    // the root or a section keeps its project and has no parent task.
    bool showRowAt(const QModelIndex &row, const QModelIndex &newParent, int position);
    // A dragged selection read and moved as a whole: the answers of the
    // per-task calls above in a few statements for all the tasks.
    struct TaskPlace
    {
        QString superUID;
        QString projectUID;
        QString protection;
        bool deleted = false;
    };
    QHash<QString, TaskPlace> getPlacesForUIDs(const QStringList &uids);
    // The children of every task below the given ones, all levels, one read
    // per level; each parent's children in the order a read of it gives.
    QHash<QString, QStringList> getChildUIDsBelowUIDs(const QStringList &uids);
    // getSubtasksUIDListForTaskUID (without project) walked in such children.
    static QStringList subtaskUIDsIn(const QHash<QString, QStringList> &childrenOf, const QString &uid);
    // The task and its parents upwards; a parent in it would close a cycle.
    QSet<QString> superChainOf(const QString &uid);
    // Tasks of a selection moved as a whole, written in a few statements:
    // each hung task below the one new parent (and into the project when one
    // is given), each carried task into that project, and one change-log row
    // for each changed task, in that order. Every task named must exist.
    struct TaskMoves
    {
        QString superUID;
        QString projectUID;
        QStringList hung;
        QStringList carried;
        QStringList changed;
        // The places the moves were planned from: a task stored elsewhere
        // since is not moved.
        QHash<QString, TaskPlace> readPlaces;
    };
    // The moves over the places they were planned from, in one transaction:
    // none is written when a task was moved elsewhere since, and the user is told.
    bool writeTaskMoves(const TaskMoves &moves);
    // The new project's uid; the empty text when nothing was converted.
    QString convertUIDToProject(const QString &uid);
    QString createProjectWithUID(const QString &name);

    // Repeat occurrences.
    bool createRepeatPatternInstance(const QModelIndex &index);
    // Stores the occurrence (a stored date-time text) of a repeating task as a
    // task of its own, under uid or a new one; its uid, or the empty text.
    QString materialiseOccurrence(const QString &repeatingUID, const QString &occurrence,
                                  const QString &uid = QString());
    // Takes a stored occurrence and its context links out of the database
    // again, as an undo of the change that stored it; false for any other task.
    bool removeMaterialisedOccurrence(const QString &uid);

    // Attachments. With linkOnly a "file://" link is stored as a link and the
    // file is not read (links from imports and sync).
    bool addAttachmentToUID(const QString &link, const QString &toUID, bool linkOnly = false);
    void removeAttachment(const QString &uid);
    QString saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool createTempFile);
    QString saveAttachmentToTempForUID(const QString &uid);
    // The task an attachment belongs to; empty when there is no such attachment.
    QString getTaskUIDForAttachmentUID(const QString &uid);
    // A stored attachment name reduced to a plain file name inside any folder:
    // no folder part, no drive colon, never "." or "..".
    static QString plainAttachmentFileName(const QString &name);

    // Context links and progress entries.
    bool assignContextToUID(const QString &contextuid, const QString &itemuid, const QString &type);
    bool removeContextForTypeFromUID(const QString &contextuid, const QString &itemuid, const QString &type);
    bool removeContextForTypeFromProjectUID(const QString &contextuid, const QString &projectuid, const QString &type);
    void transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid);
    void transferProjectContextsToItemUID(const QString &projectuid, const QString &itemuid);
    void copyContextsFromUIDToUID(const QString &fromuid, const QString &touid, const QString &type);
    // Every role in the order "", "R", "A", "C", "I".
    void copyAllContextRolesFromUIDToUID(const QString &fromuid, const QString &touid);
    bool addProgressForUID(const QString &uid, const QString &processedby, const QString &results,
                           const QString &nextsteps, int progress);

    // Manual sort order.
    bool isManuallySorted() const { return taskSortOrder == 5; }
    // The scope of this view for tasks of the given project.
    ManualOrderScope manualOrderScopeForProject(const QString &projectUID) const;
    // False when no row was written.
    bool saveManualSortOrderIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                               const QString &ai_till, const QString &super_uid, const QString &uid, int sorting);
    // The order rows of one level, each task with its position, written and
    // logged in order, many rows a statement; false when none was written.
    bool saveManualSortOrderRows(const ManualOrderScope &scope, const QString &super_uid,
                                 const QList<QPair<QString, int>> &rows);
    // False when nothing was written (empty list, reference not loaded, a failed row).
    bool saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QStringList &inject_uid_list,
                                       const QString &inject_relative_to_uid, int inject_position);
    void removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QString &super_uid, const QString &itemUID);
    void removeManualSortingForProjectUID(const QString &aitype_uid);
    void removeAllManualSorting();
    // What one move in the user's order wrote: the order rows of the tasks
    // given new positions, before and after, as manualOrderRows gives them;
    // an undo puts back just these.
    struct ManualOrderChange
    {
        bool written = false;
        QVariantList before;
        QVariantList after;
    };
    // Puts the moved tasks at the place (positions as saveManualSortOrderForTasksIn
    // takes them), giving new positions to them and to as few neighbours as
    // leave room, all in one transaction; nothing is written (and the old
    // rows stay) when the reference task is not loaded.
    ManualOrderChange moveInManualOrder(const ManualOrderScope &scope, const QStringList &moved,
                                        const QString &reference, int position);
    // The same move, for callers that keep no undo of it.
    bool reorderManualSortingForTasksIn(const ManualOrderScope &scope, const QStringList &inject_uid_list,
                                        const QString &inject_relative_to_uid, int inject_position);
    // The stored manual order of one list, each row as the texts parent,
    // task and position.
    QVariantList manualOrderRows(const ManualOrderScope &scope);
    // Replaces the stored order rows of the tasks named in rows or replaced
    // with rows, in one transaction: replaced names the rows the undone step
    // wrote, so that tasks it placed anew lose their rows.
    bool restoreManualOrderRows(const ManualOrderScope &scope, const QVariantList &rows,
                                const QVariantList &replaced = {});

    // Field updates by uid: true when a row was changed (and logged). A
    // task's field is written over the value its loaded row shows, when the
    // model has one (see setData).
    bool setCommentForUID(const QString &uid, const QString &comment);
    // The note of a task, project or context (table) over the note the
    // writer opened; a task's note with its HTML mark ("delegatedto" 1) in
    // one statement with one change-log row, the task's row, when loaded,
    // then reloaded. A note changed elsewhere meanwhile is not replaced.
    GuardedWrite::Outcome writeNoteOver(const QString &table, const QString &uid, const QString &note,
                                        const QString &noteAsOpened);
    // A task's name over the name stored now, which the user chose to
    // replace; the loaded rows show it. One changed again meanwhile stays,
    // and the user is told as for any write over a newer value.
    GuardedWrite::Outcome writeNameOver(const QString &uid, const QString &name, const QString &storedName);
    bool setFlagForUID(const QString &uid, bool flag);
    bool setPriorityForUID(const QString &uid, int priority);
    bool setDurationForUID(const QString &duration, const QString &uid);
    bool setReviewDateForUID(const QString &date, const QString &uid);
    bool setReviewDateForUID(const QDateTime &date, const QString &uid);
    bool setStartDateForUID(const QString &date, const QString &uid);
    bool setStartDateForUID(const QDateTime &date, const QString &uid);
    bool setEndDateForUID(const QString &date, const QString &uid);
    bool setEndDateForUID(const QDateTime &date, const QString &uid);
    bool setInformOnProgressForUID(const QString &informOnProgress, const QString &uid);
    bool setProjectNameForProjectUID(const QString &uid, const QString &name);
    bool setProjectTitleForProjectUID(const QString &title, const QString &projectuid, bool invalidatesModel);
    bool setProjectCommentForProjectUID(const QString &uid, const QString &comment);
    bool setProjectCategoryForProjectUID(const QString &uid, int category);
    bool setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour);
    bool detDefaultTaskPriorityForProjectUID(const QString &uid, int priority);
    bool setDefaultTaskTypeForProjectUID(const QString &uid, int taskType);
    bool setProjectStatusForProjectUID(const QString &uid, int status);
    bool setProjectRunStatusForProjectUID(const QString &uid, int status);
    // The level new tasks of the project take; callers check the range.
    bool setProjectProtectionLevelForProjectUID(const QString &uid, int level);
    bool setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings);
    bool setFlagForProjectUID(const QString &uid, bool flag);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QString &sqldts);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QString &sqldts);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date);
    bool setProjectReviewDTSForProjectUID(const QString &uid, const QString &sqldts);
    void setProjectViewSettingsHighBitsForProjectUID(const QString &uid, int value);
    bool setContextNameForContextUID(const QString &uid, const QString &name);
    // Any column of aicontexts but its keys.
    bool setContextNameForContextUID(const QString &uid, const QString &field, const QString &name);
    bool setContextCommentForContextUID(const QString &uid, const QString &comment);
    bool setContextStatusForContextUID(const QString &uid, int status);
    bool setContextTypeForContextUID(const QString &uid, int contexttype);
    bool setContextViewSettingsForContextUID(const QString &uid, int viewsettings);
    bool setFlagForContextUID(const QString &uid, bool flag);

    // Task queries by uid.
    QString getNameForUID(const QString &uid);
    QString getCreatedDateForUID(const QString &uid);
    QString getEndDateForUID(const QString &uid);
    QString getReviewDateForUID(const QString &uid);
    QString getDurationForUID(const QString &uid);
    QString getProjectUIDForUID(const QString &uid);
    // 0 (none) to 5; 0 for an unknown task.
    int getProtectionLevelForUID(const QString &uid);
    QString getSuperUIDForUID(const QString &uid);
    QString getCommentForUID(const QString &uid);
    bool hasSubtasks(const QString &uid);
    bool hasOpenSubtasks(const QString &uid);
    bool hasUndeletedSubtasks(const QString &uid);
    QStringList getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid);
    int getAttachmentCountForUID(const QString &uid);
    // The same answers for many tasks at once, for building a whole view.
    QHash<QString, int> getAttachmentCountsForUIDs(const QStringList &uids);
    QHash<QString, QString> getCreatedDatesForUIDs(const QStringList &uids);
    // The number of open subtasks (hasOpenSubtasks) of each task that has any.
    QHash<QString, int> getOpenSubtaskCountsForUIDs(const QStringList &uids);
    QStringList getAttachmentListForUID(const QString &uid, bool filesOnly);
    QString getAttachmentLinkForUID(const QString &uid);
    QList<DataObject *> getAttachmentNameListForUID(const QString &uid);
    QList<QStringList> getContextRACIUIDListForUID(const QString &uid, const QString &contextType);
    // The "ALL" answer of getContextRACIUIDListForUID for many tasks at once, by task uid.
    QHash<QString, QList<QStringList>> getContextRACIUIDListsForUIDs(const QStringList &uids);
    QStringList getContextUIDListForUID(const QString &uid, const QString &contextType);
    QString getContextsForUID(const QString &uid, const QString &contextType);

    // Project queries by uid.
    QString getProjectNameForProjectUID(const QString &uid, bool shorttext);
    // The same answers for many projects at once, by project uid.
    QHash<QString, QString> getProjectNameForProjectUIDs(const QStringList &uids, bool shorttext);
    // The name of a project or built-in list itself, whatever the view
    // searches or filters by: what a task's row and inspector show.
    QString getOwnProjectNameForProjectUID(const QString &uid, bool shorttext);
    QString getProjectCommentForProjectUID(const QString &uid);
    QString getProjectCreatedDTSForProjectUID(const QString &uid);
    QString getProjectModifiedDTSForProjectUID(const QString &uid);
    QString getProjectStartDTSForProjectUID(const QString &uid);
    QString getProjectEndDTSForProjectUID(const QString &uid);
    QString getProjectReviewDTSForProjectUID(const QString &uid);
    QString getProjectCategoryForProjectUID(const QString &uid);
    QString getProjectFlaggedForProjectUID(const QString &uid);
    int getProjectStatusForProjectUID(const QString &uid);
    int getProjectRunstatusForProjectUID(const QString &uid);
    int getProjectViewSettingsForProjectUID(const QString &uid);
    int getProjectDefaultsBehaviourForProjectUID(const QString &uid);
    QString getDefaultTaskPriorityForProjectUID(const QString &uid);
    QString getDefaultTaskTypeForProjectUID(const QString &uid);
    QString getProjectProtectionLevelForProjectUID(const QString &uid);
    int getProjectPublishFlagForProjectUID(const QString &uid);
    QString getProjectShareTypeForProjectUID(const QString &uid);
    QString getSyncAccessTypeForProjectUID(const QString &uid);
    bool projectExists(const QString &uid);
    QList<QStringList> getContextRACIUIDListForProjectUID(const QString &uid, const QString &contextType);
    QStringList getSubprojectsUIDListForProjectUID(const QString &uid, bool directChildrenOnly);
    QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase connection = QSqlDatabase());

    // Context queries by uid.
    QString getContextNameForContextUID(const QString &uid);
    QString getContextCommentForContextUID(const QString &uid);
    QString getContextCreatedDTSForContextUID(const QString &uid);
    QString getContextModifiedDTSForContextUID(const QString &uid);
    QString getContextFlaggedForContextUID(const QString &uid);
    int getContextStatusForContextUID(const QString &uid);
    int getContextTypeForContextUID(const QString &uid);
    int getContextViewSettingsForContextUID(const QString &uid);
    QString getContextValueForContextUID(const QString &uid, const QString &field);
    // Columns of one context's row in one statement, each as text (empty for
    // no value); no entry for a column aicontexts lacks, none at all without a row.
    QHash<QString, QString> getContextValuesForContextUID(const QString &uid, const QStringList &fields);
    QStringList getSubcontextsUIDListForContextUID(const QString &uid, bool directChildrenOnly);
    QStringList getTasksUIDListForContextUID(const QString &uid, QSqlDatabase connection = QSqlDatabase());

signals:
    void repeatPatternChanged();
    // The first rows of a background load are the model's, in their place;
    // the others follow in later turns of the event loop, after them.
    void firstRowsLoaded();
    // The rows a background load read are the model's, every one of them.
    void loaded();
    void reviewDateChanged();

private:
    struct LoadRun;
    struct TaskRowsAsk;
    struct RepeatAsk;
    struct RepeatPlacement;
    struct RepeatReach;
    struct ReadRows;
    struct SubfolderAsk;

    // Loading.
    void appendLevel(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level);
    // The level as its rows are read: a scope-bar context flat, a panel's subprojects named.
    ActionModelQuery::Level levelToRead(const ActionModelQuery::Level &requested);
    // The part of it that needs no read: a scope-bar context flat.
    static ActionModelQuery::Level flatForScopeBar(const ActionModelQuery::Level &requested);
    TaskRowsAsk taskRowsAsk(const ActionModelQuery::Level &level) const;
    static TaskRowsAsk taskRowsAsk(const ActionModelQuery &composer, const ActionModelQuery::Level &level);
    // The level's own task rows, on any thread with a connection of its own.
    static void appendTaskRowsOf(QSqlDatabase db, const TaskRowsAsk &ask, ActionItem *parent);
    // What follows a level's task rows: subfolder sections, repeat
    // occurrences (unless placed as the rows were read), recently completed tasks.
    void appendLevelExtras(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level,
                           bool occurrencesPlaced = false);
    // Lets go of the rows on show (reloadItems) before new ones come in.
    void retireRows();
    void readInBackground(BackgroundReader &reader, int reads);
    // The rows of one statement below a root of their own, on the reader's thread.
    static ReadRows readTaskRows(QSqlDatabase db, const SqlStatement &statement, const TaskRowsAsk &ask,
                                 const std::atomic_bool &dropped);
    void dropBackgroundLoad();
    // The rows of a whole read become the model's, at once.
    void takeAllRows(ActionItem *readRoot, const ActionModelQuery::Level &level);
    // Reads the first rows of the list ahead of the whole read, when it has them.
    // A review window's first part has its occurrences placed, worked out
    // into placement for the whole read after it.
    void readFirstRowsInBackground(BackgroundReader &reader, const TaskRowsAsk &ask, const RepeatAsk &repeats,
                                   const std::shared_ptr<std::optional<RepeatPlacement>> &placement,
                                   const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                                   const std::shared_ptr<std::atomic_bool> &dropped);
    // The whole read follows the first rows on show: the rows after them are
    // added over the next turns; false (nothing done) when the rows on show
    // are not those the whole read begins with.
    bool addRowsAfterFirst(BackgroundReader &reader, int reads, const std::shared_ptr<ActionItem> &readRoot,
                           const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                           const std::shared_ptr<std::atomic_bool> &dropped);
    // A long list read whole, none of it on show yet (no first part was read
    // ahead): its first rows go on show, the others follow as after a first
    // part; false (nothing done) for a short list.
    bool showWholeReadInParts(BackgroundReader &reader, int reads, const std::shared_ptr<ActionItem> &readRoot,
                              int firstRows, const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                              const std::shared_ptr<std::atomic_bool> &dropped);
    // The first rows (taken from `from`) replace the rows on show, announced once.
    void showFirstRows(ActionItem *from, int count);
    void takeWholeRead(BackgroundReader &reader, int reads, const ReadRows &read, int firstRows,
                       const ActionModelQuery::Level &level, quint64 askedAtGeneration,
                       const std::shared_ptr<std::atomic_bool> &dropped);
    void takeWholeReadAfterFirstRows(quint64 shown);
    void addNextRows(const QPointer<BackgroundReader> &reader, int reads, const ActionModelQuery::Level &level,
                     quint64 askedAtGeneration, const std::shared_ptr<std::atomic_bool> &dropped);
    void addNextRowsLater(const QPointer<BackgroundReader> &reader, int reads, const ActionModelQuery::Level &level,
                          quint64 askedAtGeneration, const std::shared_ptr<std::atomic_bool> &dropped);
    // Appends the first top-level rows below `from` (taken from it), as rows
    // inserted or (within a reset) silently.
    void appendTopLevelRowsOf(ActionItem *from, int count);
    void moveTopLevelRows(ActionItem *from, int count);
    static void moveRows(ActionItem *from, int count, ActionItem *to);
    // The run that takes in a background read: what the worker read with the rows goes into it.
    LoadRun runOfBackgroundRead(const ActionModelQuery::Level &level);
    void announceLoaded();
    void appendSubfolderSections(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level);
    // Whether a list shows sections of its subprojects (subcontexts) after its own rows.
    static bool showsSubfolderSections(int inPlaceSubfoldersFilter, const ActionModelQuery::Level &level);
    SubfolderAsk subfolderAsk() const;
    // The sections below parent, each with its folder's own rows and
    // sections, on any thread with a connection of its own; a folder in
    // visited is left out (a cycle among folders ends there).
    static void appendSubfolderSectionsOf(QSqlDatabase db, const SubfolderAsk &ask, ActionItem *parent,
                                          const ActionModelQuery::Level &level, QSet<QString> &visited);
    // The live subprojects (subcontexts) below uid, in the order the sections show them.
    static QStringList subfolderUIDs(QSqlDatabase db, bool projects, const QString &uid, bool directChildrenOnly);
    // Not wanted unless the level is a review window.
    RepeatAsk repeatAsk(const ActionModelQuery::Level &level) const;
    // Into the tree below root, on any thread with a connection of its own;
    // the nodes it takes out go to detached.
    static void placeRepeatOccurrences(QSqlDatabase db, const RepeatAsk &ask, ActionItem *root, ActionItem *parent,
                                       std::vector<std::unique_ptr<ActionItem>> &detached);
    static RepeatPlacement repeatPlacement(QSqlDatabase db, const RepeatAsk &ask, const RepeatReach &reach);
    // What a placement over a whole list's rows needs to look at.
    static RepeatReach wholeListReach(const RepeatAsk &ask, const QSet<QString> &ownRowsRead);
    static QSet<QString> repeatingUIDsBelow(const ActionItem *root);
    // The contexts linked to the rows' tasks, read now.
    QStringList contextUIDsOfRows(bool includeRoles);
    // The contexts linked to those tasks, and the contexts' names, on any connection.
    static QStringList contextUIDsOfTasks(QSqlDatabase db, const QStringList &taskUIDs, bool includeRoles);
    static QHash<QString, QString> contextNamesOf(QSqlDatabase db, const QStringList &uids);
    // The rows before the others: the tasks' own rows read below root go
    // (to detached) and the occurrences come on top.
    static void placeRepeatRowsFirst(const RepeatPlacement &placement, ActionItem *root,
                                     std::vector<std::unique_ptr<ActionItem>> &detached);
    // The rows after the others, below parent.
    static void placeRepeatRowsAfter(const RepeatPlacement &placement, ActionItem *parent);
    static RowValues occurrenceRowValues(const RowValues &taskValues, const QString &occurrenceText);
    void appendRecentlyCompletedSection(LoadRun &run, ActionItem *parent, const ActionModelQuery::Level &level);
    // The section with its rows below parent; none when it has no row.
    static void appendRecentlyCompletedRows(ActionItem *parent, const QString &title, const QString &ownerUID,
                                            const std::optional<QVector<RowValues>> &rows,
                                            std::vector<std::unique_ptr<ActionItem>> &detached);
    bool showsRecentlyCompleted(const ActionModelQuery::Level &level) const;
    static bool showsRecentlyCompleted(bool shown, const ActionModelQuery::Level &level);
    // The rows of the recently completed section, on any thread; none when the statement fails.
    static std::optional<QVector<RowValues>> readRecentlyCompleted(QSqlDatabase db, const SqlStatement &statement);
    static ActionItem *appendNode(ActionItem *parent, PackedRow values);
    static ActionItem *insertNode(ActionItem *parent, int row, const RowValues &values);
    static ActionItem *appendSectionRow(ActionItem *parent, const QString &title, const QString &sectionUID,
                                        const QString &ownerUID);
    // Takes a node out of the tree; it stays alive until the reload after next.
    void detachNode(ActionItem *node);
    static void detachNodeInto(ActionItem *node, std::vector<std::unique_ptr<ActionItem>> &detached);
    QModelIndex indexForNode(ActionItem *node) const;
    // Depth-first below start, each node (with its row) before its children.
    static void forEachNode(const ActionItem *start, const std::function<void(ActionItem *, int)> &visit);
    static bool isSectionUID(const QString &uid);
    // The translated name of a built-in list; empty for any other uid.
    static QString builtInListName(const QString &uid, bool shorttext);
    // The title a searched or filtered list shows instead of its projects'
    // names; empty for any other list.
    QString filteredListTitle(bool shorttext) const;

    // Writes, each with the change-log row of its record.
    ChangeLog changeLog() const;
    // An update of the task that wrote these columns (none named: every column).
    static RecordChange taskUpdate(const QString &uid, const QStringList &fields = {});
    // Writes a task's fields (field name, value) over the values the row
    // shows as read, when there is one: a row another program changed since,
    // or sent to the Trash, is not written, the user is told and the list
    // is read again.
    GuardedWrite::Outcome writeTaskFieldsOver(const QString &uid, const ActionItem *shown,
                                              const QList<QPair<QString, QVariant>> &fields);
    // The same over the task's loaded row, when there is one, which then
    // shows the values written.
    GuardedWrite::Outcome writeTaskFieldsOverLoadedRow(const QString &uid,
                                                       const QList<QPair<QString, QVariant>> &fields);
    // That, true when the values are stored.
    bool writeTaskFieldsByUID(const QString &uid, const QList<QPair<QString, QVariant>> &fields);
    // Tells of the first task of the moves that is no longer where they found it.
    void tellTaskMovedElsewhere(const TaskMoves &moves);
    // The task's note as the editors open it (a plain-text note as HTML) and
    // as it is stored; false when the task cannot be read.
    bool readTaskNote(const QString &uid, QString *opened, QVariant *stored);
    // The loaded row of the stored task; null when none is loaded.
    ActionItem *loadedRowOf(const QString &uid) const;
    // The row shows a repeating task's occurrence: its dates are not the task's.
    static bool showsOccurrenceDate(const ActionItem *row, int column);
    // The loaded rows of the task show the value now stored.
    void showStoredValue(const QString &uid, int column, const QVariant &value);
    // One column of a record by uid, with its "UPDATE" row; the column is
    // named by this class, never by a caller. A project's or context's field
    // is written over the value this program last read of it: one another
    // program stored since stays, and the user is told.
    bool updateFieldForUID(const QString &table, const QString &column, const QVariant &value, const QString &uid);
    // A project's or context's field as stored ("" for none), remembered as
    // read (RecordFieldsAsRead) when the record exists.
    QString readRecordField(const QString &table, const QString &column, const QString &uid);
    // Row of the first section among the node's children; -1 when none.
    static int firstSectionRowOf(const ActionItem *owner);
    // A node put into the loaded tree with the insert signals; a position
    // outside the children appends.
    ActionItem *insertNodeAnnounced(ActionItem *parent, int position, const QList<QVariant> &values);
    struct NewTaskRow;
    QString insertNewTask(const NewTaskRow &task);
    // Names the new task's write for the user, should it have to wait.
    void describeNewTask(const QString &name) const;
    QString commitNewTask(ScopedTransaction &transaction, const QString &uid, bool shown);
    // The project of a new task: the forced one, else the reference's, else
    // the Inbox for lists that are not projects.
    QString projectForNewTask(const QString &addToProject, const QString &firstProject) const;
    // True when uid is ancestorUID or lies below it; openOnly stops at the
    // first completed or deleted task. A stored cycle ends the walk.
    bool superChainReaches(const QString &ancestorUID, const QString &uid, bool openOnly);
    QSet<QString> superChain(const QString &uid, bool openOnly);
    bool writeSuperUID(const QString &super_uid, const QString &uid, const QString &projectuid);
    bool writeProjectOfTask(const QString &uid, const QString &projectuid);
    bool removeManualSortingRows(const SqlStatement &select);
    QVariant boundValueForField(const QString &field, const QVariant &value) const;
    // For the task's name: the value cleaned, and whether it may be stored.
    static bool takesName(const QString &field, QVariant *value);
    QString nodeTextForValue(const QVariant &value) const;

    // Reads by uid.
    QString lastText(const SqlStatement &sql);
    static QString lastTextOn(QSqlDatabase db, const SqlStatement &sql);
    int lastNumber(const SqlStatement &sql);
    bool hasRowWithUID(const SqlStatement &sql);
    static QString singleCharacterOrZero(const QString &value);
    QList<QStringList> contextRoleList(const QString &linkTable, const QString &ownerColumn, const QString &uid,
                                       const QString &contextType);
    QString contextRoleOrder() const;
    void collectSubtasks(const QString &uid, const QString &projectuid, QSet<QString> &visited,
                         QStringList &result);
    static void collectFolders(QSqlDatabase db, const QString &table, const QString &orderBy, const QString &uid,
                               bool directChildrenOnly, QSet<QString> &visited, QStringList &result);
    void collectProjectTasks(const QString &uid, QSqlDatabase connection, QSet<QString> &visited,
                             QStringList &result);

    QSqlDatabase db;
    bool plainLikeSearch = false;
    SyncDispatcher *m_syncController = nullptr;
    QSqlDatabase loadDb;
    QString rootSuperUID;
    QString m_selectedProjectUID;
    int m_loadflag;
    int options = 0;
    QDateTime m_fromDate;
    QDateTime m_tillDate;
    int aidflag;
    int completedflag;
    int showTaskStructureFlag;
    int inPlaceSubfoldersFilter;
    QString m_scopebarProjectUID;
    QString m_scopebarContextUID;
    int authenticationLevel;
    int m_reviewScope;
    int durationMin;
    int durationMax;
    int showRepeatTemplates;
    bool showRecentlyCompleted;
    QString m_insertProjectUID;
    QString m_searchstring;
    int taskSortOrder;
    bool flatModel = true;
    // Rows were read once: from then on a reload may keep them.
    bool m_loaded = false;
    bool m_loading = false;
    // A write met its task changed elsewhere: the rows are read again soon.
    bool m_rereadScheduled = false;
    // Top-level rows of a background load's first part on show (0: none),
    // the rows still to add after them, and whether the first rows were announced.
    int m_firstRows = 0;
    std::shared_ptr<ActionItem> m_rowsToAdd;
    // The recently completed rows and the subfolder sections read on the worker with the list's rows.
    std::optional<QVector<RowValues>> m_recentlyCompletedRead;
    std::shared_ptr<ActionItem> m_subfolderSectionsRead;
    bool m_firstRowsAnnounced = false;
    // The whole read waits for the turn after its first rows went on show,
    // so that whoever shows them has taken them before the rest comes,
    // however soon the worker was done.
    quint64 m_firstRowsShown = 0;
    bool m_firstRowsTaken = true;
    std::function<void()> m_wholeReadAfterFirstRows;
    DataStamp m_readStamp;
    // What views ask of every row, worked out once for the rows as they are
    // (a list shown again asks again): the recently completed sections at the
    // top, the projects and contexts the scope bar lists (contexts for the
    // data as stamped).
    struct RowFacts
    {
        std::optional<QModelIndexList> recentlyCompleted;
        std::optional<QStringList> projects;
        std::optional<QStringList> contexts[2];
        DataStamp contextsStamp[2];
    };
    mutable RowFacts m_rowFacts;
    // The projects of the rows read on a worker, read there with them (the
    // scope bar's names, the rows' project pills): taken while the data is
    // as stamped.
    QHash<QString, ProjectLabel> m_projectLabelsRead;
    DataStamp m_projectLabelsStamp;
    void takeProjectLabels(const QHash<QString, ProjectLabel> &labels);
    // Raised when the background load in progress is dropped.
    std::shared_ptr<std::atomic_bool> m_loadDropped;

    // Nodes taken out of the tree: views may still hold them until they
    // rebuild, so each generation is freed at the reload after the next one.
    std::vector<std::unique_ptr<ActionItem>> m_detachedNodes;
    std::vector<std::unique_ptr<ActionItem>> m_retiredNodes;
};

// What a drop read of its dragged tasks before moving them: their places and
// the children below them, all levels. The move takes them instead of
// reading the same rows again.
struct SelectionReads
{
    QHash<QString, ActionModel::TaskPlace> places;
    QHash<QString, QStringList> childrenOf;
};

Q_DECLARE_METATYPE(ActionModel::NotificationEvent)
