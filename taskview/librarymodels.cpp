// The library's models: made once for the scenes, read and counted when a
// start lets them, and read again or recounted one entry at a time after
// changes.
#include "librarymodels.h"

#include "backgroundreader.h"
#include "dbhandler.h"
#include "librarycounter.h"
#include "librarylists.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "typedname.h"
#include "xaprivatecloudsynccontroller.h"
#include "xacalendarmodel.h"
#include "xawinhelper.h"

#include <utility>

namespace {
// Passed to ProjectListModel as its kind; the numbers match those of LibraryTab.
enum LibraryKind { FocusLists = 0, Projects = 1, Contexts = 2 };

// Recounts the row of uid when the library model holds one.
bool recountRow(ProjectListModel *library, const QString &uid)
{
    if (!library)
        return false;
    const QModelIndex index = library->indexForUID(uid);
    if (!index.isValid())
        return false;
    library->updateCountForIndex(index);
    return true;
}
} // namespace

LibraryModels::LibraryModels(QObject &owner)
    : m_owner(owner)
{
}

LibraryModels::~LibraryModels() = default;

// Makes the models once: a set m_focusLists marks them as made, and a later call returns false and
// changes nothing. holdCounts() and holdReads() must come before this, because each model takes
// its counting and reading mode when it is constructed.
bool LibraryModels::makeModels(const QSqlDatabase &db, XAPrivateCloudSyncController *syncController)
{
    if (m_focusLists)
        return false;
    m_focusLists = makeModel(db, FocusLists, syncController);
    m_projects = makeModel(db, Projects, syncController);
    m_contexts = makeModel(db, Contexts, syncController);
    m_calendar = new XACalendarModel(std::make_unique<XAWinHelper>(), &m_owner);
    return true;
}

ProjectListModel *LibraryModels::makeModel(const QSqlDatabase &db, int kind,
                                           XAPrivateCloudSyncController *syncController)
{
    auto *library = new ProjectListModel(
        db, QString(), QString(), 0, 0, kind, &m_owner,
        m_countsHeld ? ProjectListModel::Counting::OnRelease : ProjectListModel::Counting::WithRows,
        m_readsHeld ? ProjectListModel::Reading::OnRelease : ProjectListModel::Reading::AtOnce);
    library->setCloudSyncController(syncController);
    connect(library, &ProjectListModel::nameRefused, &m_owner, &TypedName::tellRefusal);
    // One counter serves all three models: the first one made creates it and the others get the
    // same. Without held counts there is no counter, and countInbox() then counts directly.
    if (m_countsHeld) {
        if (!m_counter) {
            m_counter = new LibraryCounter(QString::fromLatin1(DBHandler::MasterConnectionName), &m_owner);
            connect(m_counter, &LibraryCounter::counted, this, &LibraryModels::takeInboxCount);
        }
        library->setLibraryCounter(m_counter);
    }
    return library;
}

void LibraryModels::holdCounts()
{
    m_countsHeld = true;
}

// Lets the counts of one tab's model go. A tab other than Projects or Contexts falls to the focus
// lists, so 0 and an unknown number do the same.
void LibraryModels::releaseCounts(int tab)
{
    ProjectListModel *library = tab == LibraryTab::Projects ? m_projects
        : tab == LibraryTab::Contexts                       ? m_contexts
                                                            : m_focusLists;
    if (library)
        library->releaseCounts();
}

void LibraryModels::holdReads()
{
    m_readsHeld = true;
}

// Starts the held reads of the models and arranges for a single rowsIn once none of them awaits
// rows.
void LibraryModels::releaseReads()
{
    // Clearing the flag here lets the release happen once; a second pass would connect every model
    // again.
    if (!std::exchange(m_readsHeld, false))
        return;
    if (!m_reader)
        m_reader = std::make_unique<BackgroundReader>(QString::fromLatin1(DBHandler::MasterConnectionName));
    for (ProjectListModel *library : all()) {
        if (!library)
            continue;
        // Each model's reload comes here, but rowsIn waits for the last: while one of three still
        // awaits rows, the reloads of the other two emit nothing. Clearing m_rowsAwaited keeps
        // later, ordinary reloads from emitting it again.
        connect(library, &ProjectListModel::projectListDidReload, this, [this] {
            if (m_rowsAwaited && !isAwaitingRows()) {
                m_rowsAwaited = false;
                emit rowsIn();
            }
        });
    }
    // Set before the first read is let go, since the handler above ignores reloads while this is
    // false.
    m_rowsAwaited = true;
    for (ProjectListModel *library : all()) {
        if (library)
            library->releaseReads(*m_reader);
    }
}

bool LibraryModels::isAwaitingRows() const
{
    for (const ProjectListModel *library : all()) {
        if (library && library->isAwaitingRows())
            return true;
    }
    return false;
}

// Only stores the choice; the project list gets it with the next reloadProject().
void LibraryModels::setProjectFilters(bool showOnHold, bool showCancelled, bool showCompleted)
{
    m_showPausedProjects = showOnHold;
    m_showCanceledProjects = showCancelled;
    m_showCompletedProjects = showCompleted;
}

// Reads one project again, or the whole list when uid is empty. Sort order and filters are handed
// over before either read, so changed settings go with it.
void LibraryModels::reloadProject(const QString &uid)
{
    if (!m_projects)
        return;
    m_projects->setSortOrder(m_projectSortOrder);
    m_projects->setProjectFilterFlags(m_showPausedProjects, m_showCanceledProjects, m_showCompletedProjects);
    if (uid.isEmpty())
        m_projects->reloadProjects();
    else
        m_projects->reloadProjectFromDatabaseForUID(uid);
}

void LibraryModels::reloadContext(const QString &uid)
{
    if (!m_contexts)
        return;
    m_contexts->setContextSortOrder(m_contextSortOrder);
    if (uid.isEmpty())
        m_contexts->reloadContexts();
    else
        m_contexts->reloadContextFromDatabaseForUID(uid);
}

// A call with a uid does nothing.
void LibraryModels::reloadFocus(const QString &uid)
{
    // The focus entries are built in: only the shared projects among them change.
    if (uid.isEmpty() && m_focusLists)
        m_focusLists->reloadSharedProjects();
}

void LibraryModels::reloadCalendar()
{
    if (!m_calendar)
        return;
    m_calendar->reloadFromCalendarStore();
    m_calendar->reload();
}

// Stops at the first model that holds uid, so an entry found in two models is recounted in one.
// False means that no model has it.
bool LibraryModels::recount(const QString &uid)
{
    for (ProjectListModel *library : all()) {
        if (recountRow(library, uid))
            return true;
    }
    return false;
}

// Asks the context model alone, unlike recount(), so a row with this uid in another model is left
// as it is.
void LibraryModels::recountContext(const QString &uid)
{
    recountRow(m_contexts, uid);
}

// Reports the inbox count through inboxCounted: later when a counter exists, before this returns
// when none does. Without a project model nothing is emitted.
void LibraryModels::countInbox(int authenticationLevel)
{
    if (!m_projects)
        return;
    // With a counter the count comes from its worker; the number on show
    // stays until it is in.
    if (m_counter) {
        LibraryCountRequest request;
        request.authenticationLevel = authenticationLevel;
        request.inbox = true;
        // A new request replaces the ticket of the one before, so the ticket kept belongs to the
        // latest call.
        m_inboxCountTicket = m_counter->count(request);
    } else {
        emit inboxCounted(m_projects->countItemsForProject(ReservedUID::Inbox, authenticationLevel));
    }
}

void LibraryModels::takeInboxCount(const LibraryCounts &counts)
{
    // takeLatest() works on a pointer, so the signal's const counts are copied first. The number
    // is emitted only when it accepts the answer for the ticket kept.
    LibraryCounts answer = counts;
    if (m_counter->takeLatest(&answer, &m_inboxCountTicket, DBHandler::masterDatabase()))
        emit inboxCounted(answer.inbox);
}
