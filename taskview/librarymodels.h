#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class BackgroundReader;
class LibraryCounter;
struct LibraryCounts;
class ProjectListModel;
class QSqlDatabase;
class XACalendarModel;
class XAPrivateCloudSyncController;

// The library's models as the task view hands them to its scenes: the focus
// lists, the projects and the contexts with the calendar, the projects' and
// contexts' sort orders and the project filters their reads take, the reads
// and counts a start holds back, and the Inbox's count. The task view owns
// it; the main controller's start reaches it through the task view.
class LibraryModels : public QObject
{
    Q_OBJECT

public:
    // The models are children of `owner`, the task view, as its scenes' models are.
    explicit LibraryModels(QObject &owner);
    ~LibraryModels() override;

    // Makes the models on the first call; false on any later one.
    bool makeModels(const QSqlDatabase &db, XAPrivateCloudSyncController *syncController);
    ProjectListModel *focusLists() const { return m_focusLists; }
    ProjectListModel *projects() const { return m_projects; }
    ProjectListModel *contexts() const { return m_contexts; }
    XACalendarModel *calendar() const { return m_calendar; }
    // The three library models (null before they are made).
    std::array<ProjectListModel *, 3> all() const { return {m_focusLists, m_projects, m_contexts}; }

    // The models made after this leave their task counts until
    // releaseCounts() of their tab (LibraryTab), which has them counted off
    // the GUI thread: a start shows its window first and never waits for
    // the counts.
    void holdCounts();
    void releaseCounts(int tab);
    // The models made after this read no rows until releaseReads(): then
    // each reads them once, the project and context trees on a reader of
    // their own, and rowsIn() tells when all are in.
    void holdReads();
    void releaseReads();
    bool isAwaitingRows() const;

    int projectSortOrder() const { return m_projectSortOrder; }
    int contextSortOrder() const { return m_contextSortOrder; }
    void setProjectSortOrder(int order) { m_projectSortOrder = order; }
    void setContextSortOrder(int order) { m_contextSortOrder = order; }
    void setProjectFilters(bool showOnHold, bool showCancelled, bool showCompleted);

    // Reads one entry again, or the whole tree for an empty uid, in the
    // sort order and with the filters set.
    void reloadProject(const QString &uid);
    void reloadContext(const QString &uid);
    void reloadFocus(const QString &uid);
    void reloadCalendar();
    // Recounts the entry of uid in whichever model holds it (a reserved
    // list, a project or a context); false when none does.
    bool recount(const QString &uid);
    void recountContext(const QString &uid);
    // The Inbox's open tasks at that protection level: told by
    // inboxCounted(), at once or, with a counter, once its worker is done.
    void countInbox(int authenticationLevel);

signals:
    void rowsIn();
    void inboxCounted(const QString &count);

private:
    ProjectListModel *makeModel(const QSqlDatabase &db, int kind, XAPrivateCloudSyncController *syncController);
    void takeInboxCount(const LibraryCounts &counts);

    QObject &m_owner;
    ProjectListModel *m_focusLists = nullptr;
    ProjectListModel *m_projects = nullptr;
    ProjectListModel *m_contexts = nullptr;
    XACalendarModel *m_calendar = nullptr;
    bool m_countsHeld = false;
    bool m_readsHeld = false;
    bool m_rowsAwaited = false;
    std::unique_ptr<BackgroundReader> m_reader;
    // Counts the held models' tasks, and the Inbox's, on a connection of its own.
    LibraryCounter *m_counter = nullptr;
    quint64 m_inboxCountTicket = 0;
    int m_projectSortOrder = 0;
    int m_contextSortOrder = 0;
    bool m_showPausedProjects = true;
    bool m_showCanceledProjects = true;
    bool m_showCompletedProjects = true;
};
