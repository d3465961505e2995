/*
 * Fills in the counts shown on the rows of the library tree and answers count and uid queries over
 * tasks and projects. A count comes either straight from a query on the master connection or
 * later, by signal, from a LibraryCounter. While countsHeld is set, projectCounts and
 * contextCounts hand out empty tables; releaseCounts then asks the counter, and takeCounts accepts
 * the answer that belongs to the current ticket, clears the flag, fills the rows and tells the
 * views. The completed and deleted lists can also be asked for alone, under a ticket of their own.
 * The period counts share one select, to which each adds its condition and the values bound to it.
 */
#include "projectlistmodel.h"

#include "dbhandler.h"
#include "librarycounter.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "xahelper.h"

namespace {
const QString OpenTaskCondition = QStringLiteral(" and (completed_dt = '' or completed_dt is null) ");

// The stored date-time texts of a period, or none when either end is unset.
bool periodBounds(const QDateTime &startdts, const QDateTime &enddts, QVariantList *values)
{
    // On false the list is left as it was, so a caller that adds its placeholders only on true
    // keeps question marks and bound values equal in number.
    if (!startdts.isValid() || !enddts.isValid())
        return false;
    *values << XAHelper::sqlStringFromDateTime(startdts) << XAHelper::sqlStringFromDateTime(enddts);
    return true;
}

QString firstValueText(const QVariant &count)
{
    // No value from the query gives an empty text, which a row shows differently from a counted
    // "0".
    return count.isValid() ? count.toString() : QString(QLatin1String(""));
}
} // namespace

// The second argument, false, has Qt hand back the connection as it is, without opening it when it
// is closed.
QSqlDatabase ProjectListModel::countDatabase() const
{
    // Counts follow the connection by name, so a re-opened database is counted.
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}

QString ProjectListModel::countItemsForProject(const QString &uid, int authenticationLevel)
{
    qCDebug(lcData) << "QString ProjectListModel::countItemsForProject(QString uid, int authenticationLevel)" << uid
                    << authenticationLevel;
    return firstValueText(SqlRunner::value(countDatabase(), LibraryCountQueries::projectCount(uid, authenticationLevel)));
}

QString ProjectListModel::countItemsForContext(const QString &uid, int authenticationLevel)
{
    qCDebug(lcData) << "QString ProjectListModel::countItemsForContext(QString uid, int authenticationLevel)" << uid
                    << authenticationLevel;
    return firstValueText(SqlRunner::value(countDatabase(), LibraryCountQueries::contextCount(uid, authenticationLevel)));
}

LibraryCountTable ProjectListModel::projectCounts(int level)
{
    // Held counts cost no query while the tree is built: the rows go without them until takeCounts
    // fills them in.
    if (countsHeld)
        return LibraryCountTable();
    return LibraryCountTable::readFrom(countDatabase(), LibraryCountQueries::projectCounts(level));
}

LibraryCountTable ProjectListModel::contextCounts(int level)
{
    if (countsHeld)
        return LibraryCountTable();
    return LibraryCountTable::readFrom(countDatabase(), LibraryCountQueries::contextCounts(level));
}

void ProjectListModel::updateCountForIndex(const QModelIndex &index)
{
    qCDebug(lcData) << "void ProjectListModel::updateCountForIndex(const QModelIndex &index)";
    if (!index.isValid())
        return;
    ProjectItem *node = itemForIndex(index);
    const QString uid = node->data(IDColumn).toString();
    const bool builtInList = uid == ReservedUID::Completed || uid == ReservedUID::Deleted;
    // These count over every task of the library: with a counter, off this
    // thread; the numbers on show stay until they are in.
    if (builtInList && libraryCounter) {
        askForBuiltInListCounts();
        return;
    }
    // A built-in list takes the project count even if its type column says "C". It comes this far
    // only when no counter is set, and is then counted here and now.
    const bool context = node->data(TypeColumn).toString() == QLatin1String("C") && !builtInList;
    node->setData(CountColumn, context ? countItemsForContext(uid, authenticationLevel)
                                       : countItemsForProject(uid, authenticationLevel));
    emit dataChanged(index, index);
}

// The two tables are read once for the whole subtree and each row is looked up in them by uid;
// only the built-in lists are counted one by one, through the callback. dataChanged is not emitted
// here.
void ProjectListModel::recountNodes(ProjectItem *node)
{
    recountRows(node, projectCounts(authenticationLevel), contextCounts(authenticationLevel),
                [this](const QString &uid) { return builtInListCount(uid); });
}

// Sets the counts of everything below the node, not of the node itself. The numbers are passed in,
// so the same walk serves both a direct recount and an answer from the counter. A row that is
// neither "C", "P" nor a built-in list keeps the count it had.
void ProjectListModel::recountRows(ProjectItem *node, const LibraryCountTable &projects,
                                   const LibraryCountTable &contexts,
                                   const std::function<QString(const QString &)> &builtInCount)
{
    for (ProjectItem *child : qAsConst(node->childItems)) {
        const QString kind = child->data(TypeColumn).toString();
        const QString uid = child->data(IDColumn).toString();
        if (kind == QLatin1String("C"))
            child->setData(CountColumn, contexts.text(uid));
        else if (kind == QLatin1String("P"))
            child->setData(CountColumn, projects.text(uid));
        else if (uid == ReservedUID::Completed || uid == ReservedUID::Deleted)
            child->setData(CountColumn, builtInCount(uid));
        if (child->childCount() > 0)
            recountRows(child, projects, contexts, builtInCount);
    }
}

QString ProjectListModel::builtInListCount(const QString &uid)
{
    return countsHeld ? QString(QLatin1String("")) : countItemsForProject(uid, authenticationLevel);
}

void ProjectListModel::setLibraryCounter(LibraryCounter *counter)
{
    // Setting the same counter twice must not connect it twice, or each answer would reach
    // takeCounts two times.
    if (libraryCounter == counter)
        return;
    // The old counter is only disconnected, not deleted; its later answers no longer reach this
    // model.
    if (libraryCounter)
        disconnect(libraryCounter, nullptr, this, nullptr);
    libraryCounter = counter;
    if (libraryCounter)
        connect(libraryCounter, &LibraryCounter::counted, this, &ProjectListModel::takeCounts);
}

void ProjectListModel::releaseCounts()
{
    // Calls after the first do nothing while its answer is awaited, and once the answer has
    // cleared countsHeld there is nothing left to release.
    if (!countsHeld || countsAsked)
        return;
    countsAsked = true;
    // The counter made here has the model as its Qt parent, so it is deleted along with the model.
    if (!libraryCounter)
        setLibraryCounter(new LibraryCounter(QString::fromLatin1(DBHandler::MasterConnectionName), this));
    askForCounts();
}

void ProjectListModel::askForCounts()
{
    // Each model counts the kinds of rows it holds: a focus list only its shared projects.
    LibraryCountRequest request;
    request.authenticationLevel = authenticationLevel;
    request.contexts = modelType == ContextModelType;
    // A context model asks for contexts only. A focus model asks for projects only if it has a
    // joinedProjectsNode, and any other model asks for projects.
    request.projects = !request.contexts && (modelType != FocusModelType || joinedProjectsNode);
    request.builtInLists = completedNode || trashNode;
    countTicket = libraryCounter->count(request);
}

void ProjectListModel::askForBuiltInListCounts()
{
    LibraryCountRequest request;
    request.authenticationLevel = authenticationLevel;
    request.builtInLists = true;
    // Kept apart from countTicket, so takeCounts can tell this small answer from a full one and a
    // full count under way keeps its ticket.
    builtInCountTicket = libraryCounter->count(request);
}

void ProjectListModel::takeBuiltInListCounts(const LibraryCounts &counts)
{
    for (ProjectItem *node : {completedNode, trashNode}) {
        if (!node)
            continue;
        const bool completed = node == completedNode;
        node->setData(CountColumn, completed ? counts.completed : counts.deleted);
        // The index is looked up by uid, because the node pointer alone does not tell the views
        // where the row is. Without a valid index the node still gets its count, but no signal is
        // sent.
        const QModelIndex index = indexForUID(completed ? ReservedUID::Completed : ReservedUID::Deleted);
        if (index.isValid())
            emit dataChanged(index, index);
    }
}

void ProjectListModel::takeCounts(const LibraryCounts &answer)
{
    // An answer for rows built since, or asked for again, is not for the rows on show.
    LibraryCounts counts = answer;
    // A ticket of 0 means that no built-in count is awaited. This test comes before the one on
    // countsHeld, since these answers also arrive long after the full counts were released.
    if (builtInCountTicket != 0 && counts.ticket == builtInCountTicket) {
        if (libraryCounter->takeLatest(&counts, &builtInCountTicket, countDatabase()))
            takeBuiltInListCounts(counts);
        return;
    }
    if (!countsHeld || !libraryCounter->takeLatest(&counts, &countTicket, countDatabase()))
        return;
    // Cleared before the rows are filled, so rows built from now on get their counts by direct
    // query again.
    countsHeld = false;
    // The callback refers to the local counts; that holds because recountRows has finished with it
    // before this method returns.
    recountRows(rootItem, counts.projects, counts.contexts, [&counts](const QString &uid) {
        return uid == ReservedUID::Completed ? counts.completed : counts.deleted;
    });
    // A recount leaves the shared rows, all at the top, as they were; these were built without a count.
    for (ProjectItem *row : qAsConst(rootItem->childItems)) {
        if (row->data(TypeColumn).toString() == QLatin1String("S"))
            row->setData(CountColumn, counts.projects.text(row->data(IDColumn).toString()));
    }
    announceCounts(QModelIndex());
}

// Keyed by uid rather than by node, so the counts outlive the nodes they came from. If a uid is on
// show twice, the row visited later gives the count.
void ProjectListModel::collectCounts(const ProjectItem *node, QHash<QString, QVariant> *counts)
{
    for (const ProjectItem *child : node->childItems) {
        counts->insert(child->data(IDColumn).toString(), child->data(CountColumn));
        collectCounts(child, counts);
    }
}

void ProjectListModel::keepCounts(ProjectItem *node, const QHash<QString, QVariant> &counts)
{
    for (ProjectItem *child : qAsConst(node->childItems)) {
        const auto shown = counts.constFind(child->data(IDColumn).toString());
        // Only a row whose count is still empty takes the earlier one, so a fresh count is not
        // overwritten by an old one.
        if (shown != counts.constEnd() && child->data(CountColumn).toString().isEmpty())
            child->setData(CountColumn, *shown);
        keepCounts(child, counts);
    }
}

void ProjectListModel::announceCounts(const QModelIndex &parent)
{
    const int rows = rowCount(parent);
    if (rows == 0)
        return;
    // One dataChanged can only span rows with the same parent, so each group of siblings gets its
    // own: five children give rows 0 to 4 in one signal, then each child is asked for its own
    // rows.
    emit dataChanged(index(0, 0, parent), index(rows - 1, 0, parent), {CountRole});
    for (int row = 0; row < rows; ++row)
        announceCounts(index(row, 0, parent));
}

void ProjectListModel::recountItemsForAllProjects()
{
    qCDebug(lcData) << "void ProjectListModel::recountItemsForAllProjects()";
    // The inbox is counted by itself, through its node, as the walk below picks rows by type or by
    // the two built-in uids.
    if (inboxNode)
        inboxNode->setData(CountColumn, countItemsForProject(ReservedUID::Inbox, authenticationLevel));
    // Every project row is a child of the root.
    recountNodes(rootItem);
}

void ProjectListModel::recountItemsForAllContexts()
{
    qCDebug(lcData) << "void ProjectListModel::recountItemsForAllContexts()";
    recountNodes(rootItem);
}

void ProjectListModel::recountItemsForAllArchives()
{
    qCDebug(lcData) << "void ProjectListModel::recountItemsForAllArchives()";
    // Recounts the rows below the archives node; the node's own count stays as it is.
    if (archivesNode)
        recountNodes(archivesNode);
}

int ProjectListModel::periodCount(QSqlDatabase db, const QString &signature, const QString &condition,
                                  const QVariantList &values)
{
    qCDebug(lcData).noquote() << signature;
    // Nearly every task is live: the condition's own terms pick the rows.
    const QString deleted = SqlDialect::unindexed(SqlDialect::of(db), QStringLiteral("deleted_flag"));
    // The condition is added as plain text, so it must be empty or start with " and ", and its
    // question marks must match the values in number and order. It joins after arg() has run,
    // which leaves a percent sign in it alone.
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select count(*) from aiitems where  (%1=0 or %1 "
                                                            "is null) ")
                                                     .arg(deleted)
                                                 + condition,
                                             values))
        .toInt();
}

int ProjectListModel::countCompletedTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts,
                                          bool onlyCountActions)
{
    QString condition = QStringLiteral(" and (completed_dt is not null) ");
    QVariantList values;
    // Both ends belong to the period. With either end unset the limit is left out and the count
    // covers all time.
    if (periodBounds(startdts, enddts, &values))
        condition += QStringLiteral(" and ( ( completed_dt >= ? and completed_dt <=? ) )");
    if (onlyCountActions)
        condition += QStringLiteral(" and task_type = 0");
    return periodCount(db, QStringLiteral("int ProjectListModel::countCompletedTasks(QDateTime startdts, QDateTime enddts, "
                                      "bool onlyCountActions)"),
                       condition, values);
}

int ProjectListModel::countDueTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts,
                                    bool includeCompleted, bool onlyCountActions)
{
    // Tasks due in a period are found by their dates, not among every open task.
    const QString completed = SqlDialect::unindexed(SqlDialect::of(db), QStringLiteral("completed_dt"));
    QString condition =
        includeCompleted ? QString() : QStringLiteral(" and (%1 = '' or %1 is null) ").arg(completed);
    QVariantList values;
    if (periodBounds(startdts, enddts, &values)) {
        condition += QStringLiteral(" and ( ( review_dt >= ? and review_dt <=? )  or  ( end_dt >= ? and end_dt <=? ) )");
        // The condition has four placeholders but periodBounds gave two values: bounds A and B
        // become A, B, A, B. A task with both dates inside the period still counts once, as the
        // two tests are joined by "or" in one select.
        values << values.at(0) << values.at(1); // the due date is checked in the same period
    }
    if (onlyCountActions)
        condition += QStringLiteral(" and task_type = 0");
    return periodCount(db, QStringLiteral("int ProjectListModel::countDueTasks(QDateTime startdts, QDateTime enddts, bool "
                                      "includeCompleted, bool onlyCountActions) "),
                       condition, values);
}

int ProjectListModel::countOpenTasks(QSqlDatabase db, const QDateTime &startdts, const QDateTime &enddts)
{
    QString condition = OpenTaskCondition;
    QVariantList values;
    // Unlike the due count, this one looks at review_dt alone within the period.
    if (periodBounds(startdts, enddts, &values))
        condition += QStringLiteral(" and ( ( review_dt >= ? and review_dt <=? ) )");
    return periodCount(db, QStringLiteral("int ProjectListModel::countOpenTasks(QDateTime startdts, QDateTime enddts) "),
                       condition, values);
}

int ProjectListModel::countDeletedTasks(QSqlDatabase db)
{
    qCDebug(lcData) << "int ProjectListModel::countDeletedTasks()";
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select count(*) from aiitems where deleted_flag=1"))).toInt();
}

int ProjectListModel::countSharedProjects()
{
    qCDebug(lcData) << "int ProjectListModel::countSharedProjects()";
    // A project counts as shared when informonprogress holds a text; uids that start with GLOBAL
    // are left out.
    return queryValue(SqlStatement(QStringLiteral("select count(*) from aiprojects where uid not like 'GLOBAL%' and "
                                                  "(deleted_flag=0 or deleted_flag is null) and (informonprogress is "
                                                  "not null and informonprogress <> '') ")))
        .toInt();
}

QStringList ProjectListModel::completedTaskUIDs()
{
    return SqlRunner::column(database, SqlStatement(QStringLiteral("select uid from aiitems where completed_dt is not "
                                                                   "null and (deleted_flag=0 or deleted_flag is null)")));
}

QStringList ProjectListModel::trashTaskUIDs()
{
    // The values are bound by position: the reserved uid twice for the two parent columns, then
    // the level for the protection clause, which is why that clause must stay at the end of the
    // statement.
    return SqlRunner::column(
        database,
        SqlStatement(QStringLiteral("select distinct ai.uid from aiitems ai where "
                                    "(ai.super_uid=? or (ai.deleted_flag=1) or "
                                    "ai.aiprojects_uid=?)")
                         + LibraryCountQueries::protectionClause(),
                     {QString(ReservedUID::Deleted), QString(ReservedUID::Deleted), authenticationLevel}));
}

QList<QString> ProjectListModel::itemsOverdue()
{
    qCDebug(lcData) << "QList<QString> ProjectListModel::itemsOverdue()";
    // Overdue means before today began: on the 10th, a task dated the 9th at 23:59 is listed, one
    // dated the 10th at 00:00 is not. A task without a review date fails the comparison and is
    // left out.
    const QDateTime startOfToday(QDate::currentDate(), QTime(0, 0));
    return SqlRunner::column(database,
                             SqlStatement(QStringLiteral("select uid from aiitems where review_dt < ? and completed_dt "
                                                         "is null and (deleted_flag=0 or deleted_flag is null)"),
                                          {XAHelper::sqlStringFromDateTime(startOfToday)}));
}
