/*
 * Builds the SQL that counts tasks, runs it on a worker's connection or the caller's own, and
 * decides whether an answer is still wanted. count() stamps a request with a ticket and the write
 * generation and hands it to the reader, where countOn() fills the answer that counted() brings
 * back. The receiver passes it to takeLatest(), which drops it, asks again or accepts it. The
 * statements share the two text fragments below, which rely on aiitems having the alias "ai".
 */
#include "librarycounter.h"

#include "actionmodelquery.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "xahelper.h"


namespace {
const QString LiveTasks = QStringLiteral("(ai.deleted_flag=0 or ai.deleted_flag is null)");

const QString ProtectionClause = LibraryCountQueries::protectionClause();

// An invalid value becomes the empty text, not "0", so a count that was not obtained does not look
// like a count of none.
QString firstValue(QSqlDatabase db, const SqlStatement &statement)
{
    const QVariant count = SqlRunner::value(db, statement);
    return count.isValid() ? count.toString() : QString(QLatin1String(""));
}

} // namespace

// Fills just the parts asked for. A table not asked for keeps read false, and its text() stays
// empty.
void LibraryCounter::countOn(QSqlDatabase db, LibraryCounts *answer)
{
    const LibraryCountRequest &request = answer->request;
    const int level = request.authenticationLevel;
    if (request.projects)
        answer->projects = LibraryCountTable::readFrom(db, LibraryCountQueries::projectCounts(level));
    if (request.contexts)
        answer->contexts = LibraryCountTable::readFrom(db, LibraryCountQueries::contextCounts(level));
    if (request.builtInLists) {
        answer->completed = firstValue(db, LibraryCountQueries::projectCount(ReservedUID::Completed, level));
        answer->deleted = firstValue(db, LibraryCountQueries::projectCount(ReservedUID::Deleted, level));
    }
    if (request.inbox)
        answer->inbox = firstValue(db, LibraryCountQueries::projectCount(ReservedUID::Inbox, level));
    if (request.badgeChoice != 0)
        answer->badge = LibraryCountQueries::badgeCount(db, request.badgeChoice, level);
}

// An accepted answer sets the ticket to 0. Tickets start at 1, so the same answer handed in twice
// is refused the second time.
bool LibraryCounter::takeLatest(LibraryCounts *answer, quint64 *latestTicket, QSqlDatabase db)
{
    if (answer->ticket != *latestTicket)
        return false;
    // Asked at generation 7 and taken at 8, the counts may miss a write: the request goes out
    // again, its new ticket replaces the old one, and the caller waits for that answer.
    if (answer->connected && answer->askedAtGeneration != SqlRunner::writeGeneration()) {
        *latestTicket = count(answer->request);
        return false;
    }
    *latestTicket = 0;
    // An unconnected answer holds no counts that could be out of date, so it skips the generation
    // check and is read now.
    if (!answer->connected)
        countOn(db, answer);
    return true;
}

// Begins with "and" and holds one placeholder: it must follow a complete condition, with the level
// bound at its place, after the values of earlier placeholders.
QString LibraryCountQueries::protectionClause()
{
    // A task without a level is always counted. The level column is an
    // integer on PostgreSQL, so the empty text is found through its text form.
    return QStringLiteral(" and (ai.protectionlevel <= ? or ai.protectionlevel is null "
                          "or cast(ai.protectionlevel as text)='')");
}

SqlStatement LibraryCountQueries::projectCounts(int authenticationLevel)
{
    // A project without open tasks gets no row from the grouping; LibraryCountTable::text()
    // supplies its "0".
    return SqlStatement(QStringLiteral("select ai.aiprojects_uid, count(distinct ai.uid) from aiitems ai where ")
                            + LiveTasks + QStringLiteral(" and ai.completed_dt is null") + ProtectionClause
                            + QStringLiteral(" group by ai.aiprojects_uid"),
                        {authenticationLevel});
}

SqlStatement LibraryCountQueries::contextCounts(int authenticationLevel)
{
    // The link and the task each have a deleted_flag, and both must be live. Counting distinct
    // uids makes a task linked twice to one context count once there, while a task in two contexts
    // counts in both.
    return SqlStatement(QStringLiteral("select ac.contextuid, count(distinct ai.uid) from aiitemcontext ac, aiitems ai "
                                       "where ac.itemuid=ai.uid and ")
                            + LiveTasks
                            + QStringLiteral(" and (ac.deleted_flag=0 or ac.deleted_flag is null) and "
                                             "ai.completed_dt is null")
                            + ProtectionClause + QStringLiteral(" group by ac.contextuid"),
                        {authenticationLevel});
}

SqlStatement LibraryCountQueries::projectCount(const QString &uid, int authenticationLevel)
{
    SqlStatement statement;
    if (uid == ReservedUID::Completed) {
        statement.text = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (completed_dt is not null "
                                        "and ")
                         + LiveTasks + QLatin1Char(')');
    } else if (uid == ReservedUID::Deleted) {
        // The parentheses hold the alternatives together: "and" binds tighter than "or", so
        // without them the protection term would limit the last alternative alone. Completed tasks
        // count here too.
        statement.text = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (deleted_flag = 1 or "
                                        "super_uid=? or aiprojects_uid=?)");
        statement.values << QString(ReservedUID::Deleted) << QString(ReservedUID::Deleted);
    } else {
        statement.text = QStringLiteral("select count(distinct ai.uid) from aiitems ai where (ai.aiprojects_uid=? and ")
                         + LiveTasks + QStringLiteral(" and ai.completed_dt is null)");
        statement.values << uid;
    }
    statement.text += ProtectionClause;
    // Bound last, as its placeholder comes last. For the Trash at level 3 the values are the
    // Deleted uid twice, then 3.
    statement.values << authenticationLevel;
    return statement;
}

SqlStatement LibraryCountQueries::reviewCount(const QDateTime &from, const QDateTime &till, int authenticationLevel)
{
    // Both ends are included. A null review_dt fails the comparisons, and the empty text is
    // excluded by name.
    return SqlStatement(QStringLiteral("select count(distinct ai.uid) from aiitems ai where ")
                            + LiveTasks
                            + QStringLiteral(" and ai.completed_dt is null and ai.review_dt >= ? and ai.review_dt <= ? "
                                             "and ai.review_dt <> ''")
                            + ProtectionClause,
                        {XAHelper::sqlStringFromDateTime(from), XAHelper::sqlStringFromDateTime(till),
                         authenticationLevel});
}

int LibraryCountQueries::badgeCount(QSqlDatabase db, int choice, int authenticationLevel)
{
    SqlStatement statement;
    if (choice == 1 || choice == 2) {
        const QString list = choice == 1 ? QString(ReservedUID::ReviewToday) : QString(ReservedUID::ReviewOverdue);
        statement = reviewCount(ActionModelQuery::reviewStartDateForReviewUID(list),
                                ActionModelQuery::reviewEndDateForReviewUID(list), authenticationLevel);
    } else if (choice == 3) {
        statement = projectCount(ReservedUID::Inbox, authenticationLevel);
    } else {
        return 0;
    }
    // The empty text of a count that was not obtained converts to 0, so the badge cannot tell it
    // from no tasks.
    return firstValue(db, statement).toInt();
}

// Counts one context by the same conditions as contextCounts(); a change to one belongs in the
// other, or a row's number would depend on which was used.
SqlStatement LibraryCountQueries::contextCount(const QString &uid, int authenticationLevel)
{
    return SqlStatement(
        QStringLiteral("select count(distinct ai.uid) from aiitemcontext ac, aiitems ai where ac.contextuid=? and "
                       "ac.itemuid=ai.uid and ")
            + LiveTasks + QStringLiteral(" and (ac.deleted_flag=0 or ac.deleted_flag is null) and ai.completed_dt is null")
            + ProtectionClause,
        {uid, authenticationLevel});
}

QString LibraryCountTable::text(const QString &uid) const
{
    if (!read)
        return QString(QLatin1String(""));
    return counts.value(uid, QStringLiteral("0"));
}

LibraryCountTable LibraryCountTable::readFrom(QSqlDatabase db, const SqlStatement &statement)
{
    LibraryCountTable table;
    SqlRows query;
    // When the statement fails, read stays false and the rows are skipped, so text() gives the
    // empty text instead of a "0" for each uid.
    table.read = SqlRunner::exec(db, statement, &query);
    while (table.read && query.next())
        table.counts.insert(query.value(0).toString(), query.value(1).toString());
    return table;
}

LibraryCounter::LibraryCounter(const QString &sourceConnection, QObject *parent)
    : QObject(parent)
    , m_reader(sourceConnection)
{
    // Qt 5 needs the type registered at run time to carry it through a queued signal between
    // threads.
    qRegisterMetaType<LibraryCounts>();
}

quint64 LibraryCounter::count(const LibraryCountRequest &request)
{
    LibraryCounts asked;
    asked.ticket = ++m_lastTicket;
    // Taken before the read is handed over, so that a write made while the request waits or runs
    // shows as a changed generation.
    asked.askedAtGeneration = SqlRunner::writeGeneration();
    asked.request = request;
    // The worker's function captures a copy of the request and calls a static method, so it
    // touches no member of the counter. Without a connection it still answers, with connected
    // false, which lets takeLatest() read the counts itself.
    m_reader.read<LibraryCounts>(
        [asked](QSqlDatabase db) {
            LibraryCounts answer = asked;
            answer.connected = db.isOpen();
            if (answer.connected)
                countOn(db, &answer);
            return answer;
        },
        this, [this](const LibraryCounts &answer) { emit counted(answer); });
    return asked.ticket;
}
