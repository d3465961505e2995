/*
 * Moves projects, contexts and tasks to the trash by setting deleted_flag, and purges the trash by
 * raising the flag to 2. Updates go through the change log, one entry for each row, which is why
 * lists of uids are gathered first and written one by one. The tree operations wrap their writes
 * in a transaction and rebuild the rows only after the commit, so a failure leaves both the stored
 * data and the list as they were.
 */
#include "projectlistmodel.h"

#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "xahelper.h"

namespace {
// Names the table for change-log entries; the SQL texts spell it out themselves and have to agree
// with it.
const QString Items = QStringLiteral("aiitems");
const QString Update = QStringLiteral("UPDATE");
} // namespace

// Marks the context row alone. Its subcontexts and its links to tasks and projects are left as
// they are; trashContextTree takes those along.
bool ProjectListModel::removeContext(const QString &uid)
{
    // A built-in list is never deleted.
    if (ReservedUID::isReserved(uid))
        return false;
    if (!changeLog().write(SqlStatement(QStringLiteral("update aicontexts set deleted_flag=1 where uid=?"), {uid}),
                           {Update, QStringLiteral("aicontexts"), uid}))
        return false;
    fullReloadFromDB();
    return true;
}

// Marks the project row alone, without its subprojects or tasks; trashProjectTree covers the whole
// subtree.
bool ProjectListModel::removeProject(const QString &uid)
{
    if (ReservedUID::isReserved(uid))
        return false;
    if (!changeLog().write(SqlStatement(QStringLiteral("update aiprojects set deleted_flag=1 where uid=?"), {uid}),
                           {Update, QStringLiteral("aiprojects"), uid}))
        return false;
    fullReloadFromDB();
    return true;
}

// Marks the context's links to tasks and to projects as deleted. Nothing is returned, so a caller
// learns of a failure only through a transaction of its own around the call.
void ProjectListModel::removeContextAssignments(const QString &uid)
{
    ScopedTransaction transaction(database);
    // Links already deleted are marked and logged again, as every link of the context goes.
    const QStringList taskLinks = SqlRunner::column(
        database, SqlStatement(QStringLiteral("select uid from aiitemcontext where contextuid=?"), {uid}));
    const QStringList projectLinks = SqlRunner::column(
        database, SqlStatement(QStringLiteral("select uid from aiprojectcontext where contextuid=?"), {uid}));
    // The commit comes last in the chain: if a task link fails, the project links are not tried
    // and nothing is committed.
    if (writeEachLogged(taskLinks, QStringLiteral("update aiitemcontext set deleted_flag = 1 where uid=?"), {}, Update,
                        QStringLiteral("aiitemcontext"))
        && writeEachLogged(projectLinks, QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?"), {},
                           Update, QStringLiteral("aiprojectcontext")))
        transaction.commit();
}

bool ProjectListModel::trashProjectTree(const QString &uid)
{
    if (ReservedUID::isReserved(uid))
        return false;
    QStringList projects = getSubprojectUIDListForProjectUID(uid);
    projects << uid;
    // Read once, so that all tasks trashed together carry the same deleted_dt.
    const QString now = XAHelper::currentSQLDateTime();
    {
        // Each early return inside this block leaves without a commit, so no part of the subtree
        // is trashed on its own.
        ScopedTransaction transaction(database);
        for (const QString &project : projects) {
            // The uid fills the last placeholder, after the values in the braces. Only tasks get a
            // deletion time; the project row gets just the flag.
            if (!writeEachLogged(getUndeletedTasksForProjectUID(project),
                                 QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?"), {now},
                                 Update, Items)
                || !changeLog().write(SqlStatement(QStringLiteral("update aiprojects set deleted_flag=1 where uid=?"),
                                                   {project}),
                                      {Update, QStringLiteral("aiprojects"), project}))
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    // The block above has closed the transaction by now, so the rows are rebuilt from committed
    // data.
    fullReloadFromDB();
    return true;
}

bool ProjectListModel::trashContextTree(const QString &uid)
{
    if (ReservedUID::isReserved(uid))
        return false;
    QStringList contexts = getSubcontextUIDListForContextUID(uid);
    contexts << uid;
    {
        ScopedTransaction transaction(database);
        for (const QString &context : contexts) {
            // A failed link write marks the shared transaction failed: the commit below refuses.
            removeContextAssignments(context);
            if (!changeLog().write(SqlStatement(QStringLiteral("update aicontexts set deleted_flag=1 where uid=?"),
                                                {context}),
                                   {Update, QStringLiteral("aicontexts"), context}))
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    fullReloadFromDB();
    return true;
}

// The condition also keeps the first deletion time of a trashed task and leaves a purged one at 2
// instead of bringing it back to 1.
void ProjectListModel::checkAndMarkItemAsDeleted(const QString &uid)
{
    // A task already deleted, or no task at all, changes no row and is not logged.
    changeLog().write(SqlStatement(QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=? and "
                                                  "(deleted_flag is null or deleted_flag = 0)"),
                                   {XAHelper::currentSQLDateTime(), uid}),
                      {Update, Items, uid, {QStringLiteral("deleted_flag"), QStringLiteral("deleted_dt")}});
}

// Removes a single project or context below a valid parent; a call for the root's own rows, or for
// a row of another type, returns false.
bool ProjectListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    if (!parent.isValid())
        return false;
    // Children hang on column 0, so a parent index from another column is moved there before it is
    // used or announced to views.
    const QModelIndex parentIndex = parent.sibling(parent.row(), 0);
    ProjectItem *parentNode = itemForIndex(parentIndex);
    ProjectItem *node = parentNode->child(row);
    if (!node)
        return false;
    const QString uid = node->data(IDColumn).toString();
    const QString kind = node->data(TypeColumn).toString();
    QString table;
    if (kind == QLatin1String("P"))
        table = QStringLiteral("aiprojects");
    else if (kind == QLatin1String("C"))
        table = QStringLiteral("aicontexts");
    else
        return false;
    // The database is written before the model changes, so a failed write leaves the row on show.
    if (!changeLog().write(SqlStatement(QStringLiteral("update ") + table + QStringLiteral(" set deleted_flag=1 where uid=?"),
                                        {uid}),
                           {Update, table, uid}))
        return false;
    // Only the one row goes, whatever count asks for.
    beginRemoveRows(parentIndex, row, row);
    parentNode->childItems.removeAt(row);
    // The node is kept rather than deleted here, because indexes handed out earlier still hold a
    // pointer to it.
    detachedNodes.emplace_back(node);
    endRemoveRows();
    return true;
}

void ProjectListModel::moveAllCompletedToTrash()
{
    qCDebug(lcData) << "Moving completed tasks to the trash";
    writeEachLogged(completedTaskUIDs(), QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), {}, Update,
                    Items);
}

// A failure in any step returns before the vacuum, with neither the flags nor the attachments
// changed.
void ProjectListModel::purgeDeletedItems()
{
    {
        // The attachment delete takes only those whose itemuid matches no task row, so attachments
        // of purged tasks stay. The "uid is not null" in its inner select matters: a single NULL
        // in the list would keep "not in" from ever being true, and nothing would be deleted.
        ScopedTransaction transaction(database);
        // Purged tasks stay as rows with deleted_flag 2; tasks above the
        // authentication level stay in the trash.
        if (!writeEachLogged(trashTaskUIDs(), QStringLiteral("update aiitems set deleted_flag=2 where uid=?"), {},
                             Update, Items)
            || !SqlRunner::exec(database, SqlStatement(QStringLiteral(
                                              "delete from aiattachments where uid in (select uid from aiattachments "
                                              "where itemuid not in (select uid from aiitems where uid is not null))")))
            || !transaction.commit())
            return;
    }
    // Compacting cannot run inside a transaction.
    SqlRunner::exec(database, SqlStatement(QStringLiteral("vacuum")));
}

void ProjectListModel::moveAllOverdueToToday()
{
    // One time for the whole batch, so all tasks moved by this call get the same review_dt.
    const QString now = XAHelper::currentSQLDateTime();
    writeEachLogged(itemsOverdue(), QStringLiteral("update aiitems set review_dt=? where uid=?"), {now}, Update, Items);
}
