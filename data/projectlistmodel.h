#pragma once

#include "changelog.h"
#include "librarycounter.h"
#include "sqlstatement.h"
#include "treeitemmodel.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BackgroundReader;
class SyncDispatcher;

// The library: projects, contexts and built-in lists with a task count per
// row. A flat list behind a tree interface: every row is a child of the root,
// the nesting is the LEVEL column, and the sub-rows of an opened row follow it.
// The model also writes the user's structural edits of projects and contexts.
class ProjectListModel : public TreeItemModel
{
    Q_OBJECT

public:
    enum ModelType { FocusModelType = 0, ProjectModelType = 1, ContextModelType = 2, ProjectPickerModelType = 3 };
    enum Columns {
        ProjectColumn,
        TypeColumn,
        IDColumn,
        CountColumn,
        CategoryColumn,
        FlaggedColumn,
        StatusColumn,
        RunStatusColumn,
        TaskPriorityColumn,
        TaskTypeColumn,
        ViewSettingsColumn,
        InformOnProgressColumn,
        PublishFlagColumn,
        ISharedItColumn,
        LevelColumn,
        SuperUIDColumn,
        HasChildrenColumn,
        IsOpenedColumn,
        ColumnCount
    };
    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        NameRole = Qt::UserRole + 4,
        SubtitleRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UidRole,
        SuperUidRole,
        CountRole,
        IconPathRole,
        IconPathSelectedRole,
        StatusRole,
        RunStatusRole,
        ViewSettingsRole,
        InformOnProgressRole,
        PublishFlagRole,
        ISharedItRole,
        ModelTypeRole
    };

    // When the builds count the tasks of their rows: with the rows, or once
    // releaseCounts() is called (rows on show before their counts), and from
    // then on, in every build, on the counter's worker.
    enum class Counting { WithRows, OnRelease };
    // When the rows are read: as the model is made, or once releaseReads()
    // is called (the builds asked for until then come to one read).
    enum class Reading { AtOnce, OnRelease };

    ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring, int sortOrder,
                     int authenticationLevel, int modelType, QObject *parent = nullptr,
                     Counting counting = Counting::WithRows, Reading reading = Reading::AtOnce);
    ~ProjectListModel() override;

    // Rows and roles.
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QModelIndex indexForUID(const QString &uid) const;
    QModelIndex findIndexForUID(ProjectItem *node, const QString &uid) const;
    void setDatabase(QSqlDatabase db, bool reload);
    // A project picker's list for another search text, in place: the rows
    // come from the picker's first read, the match from the database, and
    // rows that stay keep their index. Other lists are read again.
    void setSearchStringInPlace(const QString &searchstring);
    // The same for a project picker, its rows read again first.
    void rereadInPlace(const QString &searchstring);
    void setAuthenticationLevel(int level, bool reload);
    // A project tree whose only library is this tree (the edition's deck)
    // lists the projects joined from other members after the own ones,
    // under the header the focus list gives them. Takes effect at the next build.
    void setListsJoinedProjects(bool lists) { listsJoinedProjects = lists; }
    void setCheckedStyleFlag(bool flag);
    void setUIStyle(int style);
    void setCloudSyncController(SyncDispatcher *controller);
    void setProjectFilterFlags(bool showPaused, bool showCanceled, bool showCompleted);
    void setSortOrder(int order);
    void setContextSortOrder(int order);
    bool runCommand(const SqlStatement &sql);
    QVariant queryValue(const SqlStatement &sql);
    static QString fieldNameForColumn(int column);
    static QString escapeSQLQuotes(const QString &value);
    void printModel(ProjectItem *node, int depth) const;

    // Builds and single-row refreshes.
    bool hasSubprojects(const QString &uid);
    bool hasSubcontexts(const QString &uid);
    QString sharingStateForProjectUID(const QString &uid);
    Q_INVOKABLE void reloadProjects();
    Q_INVOKABLE void reloadContexts();
    Q_INVOKABLE void reloadSharedProjects();
    void reloadItems(QSqlDatabase db);
    void reloadProjectFromDatabaseForUID(const QString &uid);
    void reloadContextFromDatabaseForUID(const QString &uid);
    void reloadIndex(const QModelIndex &index);

    // Counts and task lists.
    QString countItemsForProject(const QString &uid, int authenticationLevel);
    QString countItemsForContext(const QString &uid, int authenticationLevel);
    void updateCountForIndex(const QModelIndex &index);
    void recountNodes(ProjectItem *node);
    // Has the rows built without counts counted off this thread, by the
    // library counter (the model's own unless one is set): their counts show
    // when the answer comes. Every later build counts there too; until its
    // answer comes, its rows show the counts of the rows they replace.
    void releaseCounts();
    void setLibraryCounter(LibraryCounter *counter);
    // The rows of a model made with its reads held, read once: the project
    // and context trees on the reader's thread, shown when they are in (a
    // build asked for before then replaces that read), the others here.
    void releaseReads(BackgroundReader &reader);
    // Held, or read on the reader and not in yet.
    bool isAwaitingRows() const;
    // The task counts of the statistics, on this model's connection or on
    // any other (a worker's).
    int countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts, bool onlyCountActions)
    {
        return countCompletedTasks(database, startdts, enddts, onlyCountActions);
    }
    int countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted, bool onlyCountActions)
    {
        return countDueTasks(database, startdts, enddts, includeCompleted, onlyCountActions);
    }
    int countOpenTasks(const QDateTime &startdts, const QDateTime &enddts)
    {
        return countOpenTasks(database, startdts, enddts);
    }
    int countDeletedTasks() { return countDeletedTasks(database); }
    static int countCompletedTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts,
                                   bool onlyCountActions);
    static int countDueTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                             bool onlyCountActions);
    static int countOpenTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts);
    static int countDeletedTasks(QSqlDatabase db);
    int countSharedProjects();
    QStringList completedTaskUIDs();
    QStringList trashTaskUIDs();
    QList<QString> itemsOverdue();

    // Collapse state and uid lists.
    void collapseProject(const QString &uid);
    void collapseContext(const QString &uid);
    void expandProject(const QString &uid);
    void expandContext(const QString &uid);
    void collapseAllProjects();
    void collapseAllContexts();
    void expandAllProjects();
    void expandAllContexts();
    void collapseInactiveProjects();
    QStringList collapsedProjectUIDList() const;
    QStringList collapsedContextUIDList() const;
    void setCollapsedProjectUIDList(const QStringList &list, bool reload);
    void setCollapsedContextUIDList(const QStringList &list, bool reload);
    void loadProjectTreeCollapsedState(bool reload);
    void loadContextTreeCollapsedState(bool reload);
    void saveProjectTreeCollapsedState();
    void saveContextTreeCollapsedState();
    QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db = QSqlDatabase());
    QStringList getSubcontextUIDListForContextUID(const QString &uid);
    // The live descendants of a project in db, each followed by its own.
    static QStringList subprojectUIDsOnDatabase(const QString &uid, QSqlDatabase db);
    QStringList inactiveProjectUIDList();
    QStringList getUndeletedTasksForProjectUID(const QString &uid);

    // Adding and change logging.
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendProject(const QString &tag, const QString &super_uid = QString());
    QString appendRowAsChildReturningUID(const QModelIndex &parent, const QString &name, const QString &type,
                                         int category);
    bool appendRowAsSibling(const QModelIndex &sibling, const QString &name, const QString &type, int category);
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID);

    // Moving, order and renaming. A built-in or reserved entry and a project
    // joined as a team member are neither moved nor given a new parent, and no
    // entry goes under a built-in list other than its tree's top.
    Q_INVOKABLE bool transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID);
    Q_INVOKABLE bool moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid);
    Q_INVOKABLE bool transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID);
    Q_INVOKABLE bool moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid);
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Deleting and the trash. A built-in or reserved entry is never deleted.
    bool removeContext(const QString &uid);
    bool removeProject(const QString &uid);
    void removeContextAssignments(const QString &uid);
    // A project with its live sub-projects and their open tasks, or a context
    // with its sub-contexts and every link to them, marked deleted with their
    // change-log rows in one transaction; false and no change when a write fails.
    bool trashProjectTree(const QString &uid);
    bool trashContextTree(const QString &uid);
    void checkAndMarkItemAsDeleted(const QString &uid);
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    void moveAllCompletedToTrash();
    void purgeDeletedItems();
    void moveAllOverdueToToday();

public slots:
    void fullReloadFromDB();
    void recountItemsForAllProjects();
    void recountItemsForAllContexts();
    void recountItemsForAllArchives();
    void removeProjectSortOrder();
    void saveProjectSortOrder(const QString &aiprojects_uid, int sorting);
    void removeContextSortOrder();
    void saveContextSortOrder(const QString &aicontexts_uid, int sorting);
    // The whole manual order of the tree, replaced in one transaction: the
    // stored positions go and each uid is stored at its place in the list.
    // False, with the old order kept, when a write fails.
    bool replaceProjectSortOrder(const QStringList &uids);
    bool replaceContextSortOrder(const QStringList &uids);
    // A row dragged to a new place in the hand-made order: the order stored
    // as replace*SortOrder does, and uid given the parent of followingUID (the
    // entry that now follows it; none when empty) in the same transaction.
    // Refused whole, with the tree read again, when that parent is uid itself
    // or lies below it, or uid is a project joined as a team member.
    // Refused as well for a built-in or reserved entry, and for a joined
    // project also when it is the last entry.
    bool reorderProjects(const QStringList &order, const QString &uid, const QString &followingUID);
    bool reorderContexts(const QStringList &order, const QString &uid, const QString &followingUID);
    // A row dropped onto another as its sub-entry: the order stored as
    // replace*SortOrder does, and uid made a sub-entry of targetUID (the top
    // level for the tree's own top or uid itself) in the same transaction,
    // the tree read again. Refused whole as moveAI…UIDToAI…UID refuses.
    bool dropProjectUnder(const QStringList &order, const QString &uid, const QString &targetUID);
    bool dropContextUnder(const QStringList &order, const QString &uid, const QString &targetUID);
    // The row at from, with its sub-rows, put in the place of the row at to:
    // before it when it goes up, after it and its sub-rows when it goes down.
    // The entry takes the parent of the row that then follows it, the top
    // level before a built-in row or at the end; the order of the tree's rows
    // and the parent are stored in one transaction, and the tree is read
    // again. False, with nothing written, for an index out of range, a
    // built-in or reserved row, a project joined as a team member or a place
    // inside the row's own subtree.
    Q_INVOKABLE bool move(int from, int to);
    // A project joined from another member with team-member rights, whose
    // title, place and existence are the owner's.
    bool projectIsJoinedAsTeamMember(const QString &uid);

signals:
    void projectListDidReload();
    // A new entry's name was refused: why, as a sentence for the user.
    void nameRefused(const QString &reason);

private:
    struct SectionRows;
    struct SectionAsk;
    struct SectionRead;
    // What differs between the project tree and the context tree.
    struct TreeKind
    {
        QString table;
        QStringList ProjectListModel::*collapsed;
        QString settingsArray;
        QString settingsKey;
        QString settingsCountKey;
        QString reloadTrace;
        QString groupNodeUID;
        QString sortPrefix;
    };

    // Builds.
    void setupModelDataFromDatabase(ProjectItem *parent);
    void setupModelDataForProjectsFromDatabase(ProjectItem *parent, const QString &super_uid, int level);
    void setupModelDataForContextsFromDatabase(ProjectItem *parent, const QString &super_uid, int level);
    void setupModelDataForSharedProjectsFromDatabase(ProjectItem *parent);
    // The header of the joined projects and their rows, when there are any.
    void appendJoinedProjects(ProjectItem *parent);
    void appendSectionRows(const SectionRows &listed, const QList<int> &rows, const SectionRows &live,
                           ProjectItem *parent, int level, QSet<QString> *visited);
    void rememberReadOrder(const SectionRows &live);
    ProjectItem *appendBuiltInRow(ProjectItem *parent, const QString &title, const QString &kind,
                                  const QString &uid, const QVariant &count, const QString &level);
    QString projectOrderClause() const;
    QString sharedProjectOrderClause() const;
    QString contextOrderClause() const;
    static QString manualOrderJoin(const QString &table, const QString &prefix);
    QString runStatusFilter() const;
    void reloadAndAnnounce();
    QString projectSelect() const;
    QString projectFrom() const;
    QString contextSelect() const;
    SectionAsk sectionAsk(bool projects) const;
    // What a build of a tree reads, on any thread (counts on countDb): with
    // the live rows, or only what the rows of another statement need.
    static SectionRead readSection(QSqlDatabase db, QSqlDatabase countDb, const SectionAsk &ask, bool withLiveRows);
    static void readSectionRows(QSqlDatabase db, const SectionAsk &ask, const SectionRead &read,
                                const SqlStatement &statement, SectionRows *section);
    // The read of the worker for this build, else one made now.
    SectionRead takeSectionRead(const SectionAsk &ask, bool withLiveRows);
    void readInBackground(BackgroundReader &reader, int reads);

    // Counts.
    QSqlDatabase countDatabase() const;
    LibraryCountTable projectCounts(int level);
    LibraryCountTable contextCounts(int level);
    QString builtInListCount(const QString &uid);
    void askForCounts();
    void takeCounts(const LibraryCounts &answer);
    // The Completed and Trash rows' counts, asked again after a change.
    void askForBuiltInListCounts();
    void takeBuiltInListCounts(const LibraryCounts &counts);
    void announceCounts(const QModelIndex &parent);
    // The counts of the rows below node by uid, and those put back in the rows of a build.
    static void collectCounts(const ProjectItem *node, QHash<QString, QVariant> *counts);
    static void keepCounts(ProjectItem *node, const QHash<QString, QVariant> &counts);
    static QSet<QString> uidsWithLiveChildren(QSqlDatabase database, const QString &table);
    static QHash<QString, QString> memberAccessTypes(QSqlDatabase database);
    static QString sharingStateCode(const QString &accesstype, const QString &informonprogress);
    void recountRows(ProjectItem *node, const LibraryCountTable &projects, const LibraryCountTable &contexts,
                     const std::function<QString(const QString &)> &builtInCount);
    static int periodCount(QSqlDatabase db, const QString &signature, const QString &condition,
                           const QVariantList &values);

    // Collapse state.
    const TreeKind &projectTree() const;
    const TreeKind &contextTree() const;
    void collapse(const TreeKind &tree, const QString &uid);
    void expand(const TreeKind &tree, const QString &uid);
    void replaceCollapsedList(const TreeKind &tree, const QStringList &list);
    void loadTreeCollapsedState(const TreeKind &tree, bool reload);
    void saveTreeCollapsedState(const TreeKind &tree);
    static QStringList descendantUIDs(const QString &table, const QString &uid, QSqlDatabase db);
    // Whether uid lies in the live subtree of ancestor.
    static bool isDescendantOf(const QString &table, const QString &uid, const QString &ancestor, QSqlDatabase db);
    bool isJoinedAsTeamMember(const TreeKind &tree, const QString &uid);

    // Edits. A statement that fails or changes no row is no change, and
    // nothing is logged.
    ChangeLog changeLog() const;
    QString insertRow(const QString &type, const QString &name, const QString &parentUID, const QVariant &category);
    bool moveUnderDropTarget(const TreeKind &tree, const QString &droptargetUID, const QString &uid);
    // The rows on show after uid took parentUID (empty: the top level) as its
    // parent, moved in place with their sub-rows: the rows a rebuild would
    // make of what the list last read. False, with nothing changed, when the
    // rows on show do not hold all it takes (a search, a filtered or hidden
    // row, a row added or renamed since the read).
    bool moveRowsInPlace(const TreeKind &tree, const QString &uid, const QString &parentUID);
    bool transferSuperUID(const TreeKind &tree, const QString &targetUID, const QString &sourceUID);
    bool reorder(const TreeKind &tree, const QStringList &order, const QString &uid, const QString &followingUID);
    bool dropUnder(const TreeKind &tree, const QStringList &order, const QString &uid, const QString &targetUID);
    // Whether uid may not go under the drop target: into its own subtree, a
    // fixed entry, or under a built-in list other than the tree's top.
    bool refusesDropTarget(const TreeKind &tree, const QString &uid, const QString &droptargetUID);
    // The stored parent of uid; empty when it has none or uid is empty.
    QString storedParent(const TreeKind &tree, const QString &uid);
    // Whether uid may not take parentUID: the parent would be uid itself or
    // one of its descendants, or uid is a built-in or reserved entry or a
    // project joined as a team member.
    bool refusesParent(const TreeKind &tree, const QString &uid, const QString &parentUID);
    // Whether the user's structural edits leave uid alone: a built-in or
    // reserved entry, or a project joined as a team member.
    bool isFixedEntry(const TreeKind &tree, const QString &uid);
    // The order and uid's new parent, stored together or not at all.
    bool writeOrderAndParent(const TreeKind &tree, const QStringList &order, const QString &uid,
                             const QString &parentUID);
    // The last row of a row's block: the row with the sub-rows that follow it.
    int blockEnd(int row) const;
    // A row of the tree the user arranges: a project or context, not a built-in row.
    bool isArrangedRow(int row, const QString &kind) const;
    bool writeParent(const TreeKind &tree, const QString &uid, const QString &parentUID);
    // The uids of the stored sort rows of a tree.
    QStringList storedSortRows(const QString &prefix);
    bool removeSortOrder(const QString &prefix);
    bool saveSortOrder(const QString &prefix, const QString &uid, int sorting);
    bool replaceSortOrder(const QString &prefix, const QStringList &uids);
    // The rows on show after a drop's write: moved where they are when the
    // order written places them, else read again (also after a refusal).
    void showAsWritten(const TreeKind &tree, bool written, const QStringList &order, const QString &uid,
                       const QString &parentUID);
    bool placeRowsAsWritten(const TreeKind &tree, const QStringList &order, const QString &uid,
                            const QString &parentUID);
    // The order rows of one tree: each entry's row uids and its position.
    struct StoredSortOrder
    {
        QMultiHash<QString, QString> rows;
        QHash<QString, qint64> positions;
    };
    std::optional<StoredSortOrder> readSortOrder(const QString &prefix);
    bool writeEachLogged(const QStringList &uids, const QString &statement, const QVariantList &leadingValues,
                         const QString &changetype, const QString &table);
    void appendNode(ProjectItem *parentNode, const QModelIndex &parentIndex, const QList<QVariant> &values);
    void releaseDetachedNodes();

    QSqlDatabase database;
    QString searchstring;
    QStringList collapsedProjectUIDs;
    QStringList collapsedContextUIDs;
    int authenticationLevel = 0;
    int textSizeStyle = 0;
    int uiStyle = 0;
    bool showPausedProjects = true;
    bool showCanceledProjects = true;
    bool showCompletedProjects = true;
    int projectSortOrder = 0;
    int contextSortOrder = 0;
    int modelType = ProjectModelType;
    bool checkedStyleFlag = true;
    bool countsHeld = false;
    bool countsAsked = false;
    bool readsHeld = false;
    bool awaitingRows = false;
    // Grows with every build: a background read answers only the build it was asked for.
    quint64 backgroundReadTicket = 0;
    // The worker's read, for the build that takes it in.
    std::shared_ptr<const SectionRead> sectionReadAhead;
    // The ticket of the counts asked for the rows on show.
    quint64 countTicket = 0;
    // The ticket of the Completed and Trash counts asked after a change.
    quint64 builtInCountTicket = 0;
    QPointer<LibraryCounter> libraryCounter;
    ProjectItem *inboxNode = nullptr;
    ProjectItem *joinedProjectsNode = nullptr;
    bool listsJoinedProjects = false;
    ProjectItem *archivesNode = nullptr;
    ProjectItem *completedNode = nullptr;
    ProjectItem *trashNode = nullptr;
    SyncDispatcher *cloudSyncController = nullptr;
    // Rows taken out by removeRows live until the next rebuild, since views
    // may still hold their indexes until then.
    std::vector<std::unique_ptr<ProjectItem>> detachedNodes;
    // A project picker's rows of its first read, which its searches show.
    std::shared_ptr<const SectionRows> pickerRows;
    // The place of each live row of the tree in the last full read: siblings
    // are shown in that order.
    QHash<QString, int> readOrder;
};
