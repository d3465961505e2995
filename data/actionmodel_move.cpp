/*
 * Moves tasks between projects and parent tasks in storage and in the displayed tree, and turns a
 * task into a project. The stored and displayed sides are separate: the single-task setters write
 * the row and then reload the list unless told not to, while showRowAt rearranges the ActionItem
 * nodes in place and issues no statement itself. Work that touches several rows runs in a
 * ScopedTransaction, and its success is the result of the commit. Parent links are followed
 * upwards by superChain, one query per level.
 */
#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "storagenames.h"
#include "xahelper.h"

#include <QSet>

namespace {
using StorageNames::Projects;
} // namespace

// Over the place the list shows: a task another program moved or changed
// since stays where it was put, and the user is told.
bool ActionModel::writeProjectOfTask(const QString &uid, const QString &projectuid)
{
    return writeTaskFieldsByUID(uid, {{QStringLiteral("aiprojects_uid"), projectuid}});
}

// An empty projectuid is written as given, unlike in setSuperUIDForUID, where it leaves the
// project alone. With disableReload set, resetInformOnProgress has no effect, because the layout
// signals are sent only after a reload.
bool ActionModel::setProjectUIDForUID(const QString &uid, const QString &projectuid, bool resetInformOnProgress,
                                      bool disableReload)
{
    qCDebug(lcData) << "bool ActionModel::setProjectUIDForUID(QString uid, QString projectuid, bool resetInformOnProgress)"
                    << uid << projectuid << resetInformOnProgress << disableReload;
    // The task's own subtasks keep their project: moving a branch is the
    // caller's walk.
    if (!writeProjectOfTask(uid, projectuid))
        return false;
    if (!disableReload) {
        reloadItems();
        if (resetInformOnProgress) {
            emit layoutAboutToBeChanged();
            emit layoutChanged();
        }
    }
    return true;
}

// Neither reloads nor emits layout signals, so the displayed rows are left to the caller. An empty
// list still goes through the commit and returns its result.
bool ActionModel::setProjectUIDForTasks(const QStringList &uids, const QString &projectuid)
{
    // Leaving the loop early skips the commit, so one failed write keeps the whole batch from
    // being committed.
    ScopedTransaction transaction(db);
    for (const QString &uid : uids) {
        // One another program changed since stays where it was put (the user
        // is told); the rest go on.
        if (writeTaskFieldsOverLoadedRow(uid, {{QStringLiteral("aiprojects_uid"), projectuid}})
            == GuardedWrite::Outcome::Failed)
            return false;
    }
    return transaction.commit();
}

// With B below A, a request to put A below B is refused, since the chain upwards from B contains
// A. The check runs before the write, so a refused move changes nothing. The return value reports
// the check and the write, not the reload.
bool ActionModel::setSuperUIDForUID(const QString &super_uid, const QString &uid, const QString &projectuid,
                                    bool disableReload)
{
    qCDebug(lcData) << "bool ActionModel::setSuperUIDForUID(QString super_uid, QString uid, QString projectuid, bool disableReload)"
                    << super_uid << uid << projectuid << disableReload;
    // A task never hangs below itself or below one of its own subtasks.
    if (superChainOf(super_uid).contains(uid)) {
        qCDebug(lcData) << "REFUSED: the new parent lies in the task's own subtree";
        return false;
    }
    if (!writeSuperUID(super_uid, uid, projectuid))
        return false;
    if (!disableReload) {
        reloadItems();
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    return true;
}

bool ActionModel::superChainReaches(const QString &ancestorUID, const QString &uid, bool openOnly)
{
    return superChain(uid, openOnly).contains(ancestorUID);
}

// The result includes uid itself, even when no row matches it. For C below B below A it is {C, B,
// A}. With openOnly and B completed it is {C, B}: B is inserted before its own row is looked up,
// that lookup finds nothing, and A is never reached.
QSet<QString> ActionModel::superChain(const QString &uid, bool openOnly)
{
    SqlStatement parentOf(QStringLiteral("select super_uid from aiitems where uid=?"));
    if (openOnly)
        parentOf.text += QStringLiteral(" and completed_dt is null and (deleted_flag=0 or deleted_flag is null)");
    QSet<QString> chain;
    QString current = uid;
    // A uid met twice is a stored cycle: the walk ends there.
    while (!current.isEmpty() && !chain.contains(current)) {
        chain.insert(current);
        parentOf.values = {current};
        const QVariant parent = runQuery(parentOf);
        // No matching row ends the walk here; a stored parent that is null or empty ends it
        // through the loop condition.
        if (!parent.isValid())
            break;
        current = parent.toString();
    }
    return chain;
}

// An empty projectuid leaves the project column out of the write, so the task keeps its project
// while its parent changes.
bool ActionModel::writeSuperUID(const QString &super_uid, const QString &uid, const QString &projectuid)
{
    QList<QPair<QString, QVariant>> fields{{QStringLiteral("super_uid"), SqlValues::textOrNull(super_uid)}};
    if (!projectuid.isEmpty())
        fields << qMakePair(QStringLiteral("aiprojects_uid"), QVariant(projectuid));
    return writeTaskFieldsByUID(uid, fields);
}

// Position -1 makes showRowAt append the row as the last child. An invalid parent is refused here,
// although showRowAt itself takes it to mean the top level.
bool ActionModel::showRowBelow(const QModelIndex &row, const QModelIndex &newParent)
{
    return newParent.isValid() && showRowAt(row, newParent, -1);
}

// The position counts the new parent's children before the row is taken out; a negative or too
// large one means the end. All refusals come before the tree is touched, so false means nothing
// moved.
bool ActionModel::showRowAt(const QModelIndex &row, const QModelIndex &newParent, int position)
{
    if (!row.isValid() || row.model() != this || (newParent.isValid() && newParent.model() != this))
        return false;
    // Starting at the new parent itself also refuses a row dropped on itself. Comparing internal
    // pointers rather than indexes makes the column irrelevant.
    for (QModelIndex above = newParent; above.isValid(); above = above.parent()) {
        if (above.internalPointer() == row.internalPointer())
            return false;
    }
    ActionItem *node = itemForIndex(row);
    ActionItem *parentNode = newParent.isValid() ? itemForIndex(newParent) : rootItem;
    // Children hang below column 0, while newParent may point at another column of the same row.
    const QModelIndex destination = newParent.isValid() ? newParent.sibling(newParent.row(), 0) : QModelIndex();
    const int from = node->row();
    const bool sameParent = node->parentNode == parentNode;
    const int to = position < 0 || position > parentNode->childCount() ? parentNode->childCount() : position;
    // Already there: a move onto its own place is no move.
    if (sameParent && (to == from || to == from + 1))
        return true;
    // Qt must hear of the move before the child lists change, and endMoveRows must follow once
    // they have, or views and persistent indexes go out of step with the tree.
    if (!beginMoveRows(row.parent(), from, from, destination, to))
        return false;
    node->parentNode->childItems.removeAt(from);
    // Taking the row out shifts later siblings up by one. With children a, b, c, d, moving b from
    // 1 to 3 leaves a, c, d, and inserting at 2 gives a, c, b, d. Moves upwards or to another
    // parent need no correction.
    parentNode->childItems.insert(sameParent && to > from ? to - 1 : to, node);
    node->parentNode = parentNode;
    if (!sameParent) {
        // An empty type marks a task row. Below any other row, or at the top level, the parent uid
        // is emptied and the node's project is left as it was.
        const bool belowTask = parentNode != rootItem && parentNode->data(TypeColumn).toString().isEmpty();
        node->setData(SuperUIDColumn, belowTask ? parentNode->data(UIDColumn) : QVariant(QString()));
        if (belowTask)
            node->setData(ProjectUIDColumn, parentNode->data(ProjectUIDColumn));
    }
    endMoveRows();
    return true;
}

// A non-empty uid counts as being above itself, because the chain starts with dropTargetUID.
bool ActionModel::isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID)
{
    qCDebug(lcData) << "bool isUIDSuperOfUID(QString dropUID, QString dropTargetUID)" << dropUID << dropTargetUID;
    // The walk upwards stops at the first completed or deleted task.
    return superChainReaches(dropUID, dropTargetUID, true);
}

// An empty result means the insert failed. No transaction is opened here, so convertUIDToProject
// can make the insert part of its own.
QString ActionModel::createProjectWithUID(const QString &name)
{
    qCDebug(lcData) << "QString ActionModel::createProjectWithUID(QString name)";
    const QString uid = XAHelper::createUID(QString());
    if (!changeLog().write(SqlStatement(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                        {uid, SqlValues::textOrEmpty(name)}),
                           {QStringLiteral("INSERT"), Projects, uid}, ChangeLog::Unchanged::Skipped))
        return QString();
    return uid;
}

// Returns the new project's uid, or an empty string if the task isn't found or a checked step
// fails.
QString ActionModel::convertUIDToProject(const QString &uid)
{
    qCDebug(lcData) << "QString ActionModel::convertUIDToProject(QString uid)" << uid;
    SqlRows task;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select name, priority, protectionlevel, flagged, task_type, "
                                                         "consulted, start_dt, end_dt, comment from aiitems where uid=?"),
                                          {uid}),
                         &task)
        || !task.next()) {
        qCDebug(lcData) << "NO TASK TO CONVERT";
        return QString();
    }
    // Project columns and the task's columns they take over.
    static const QList<QPair<QString, int>> takenOver = {
        {QStringLiteral("task_priority"), 1}, {QStringLiteral("task_protectionlevel"), 2},
        {QStringLiteral("flagged"), 3},       {QStringLiteral("task_type"), 4},
        {QStringLiteral("viewsettings"), 5},  {QStringLiteral("start_dt"), 6},
        {QStringLiteral("end_dt"), 7},        {QStringLiteral("comment"), 8}};
    SqlStatement update(QStringLiteral("update aiprojects set "));
    QStringList assignments;
    for (const auto &column : takenOver) {
        assignments << column.first + QStringLiteral("=?");
        // An empty value of the task is stored as the empty text.
        const QString value = task.value(column.second).toString();
        // Values are bound in the order of the assignments; the project's uid for the where clause
        // is appended last, once the project exists.
        update.values << SqlDialect::boundValueForColumn(SqlDialect::of(db), Projects, column.first,
                                                         SqlValues::textOrEmpty(value));
    }
    update.text += assignments.join(QStringLiteral(", ")) + QStringLiteral(" where uid=?");
    const QString name = task.value(0).toString();
    // Collected before any write, because clearing super_uid further down removes the link that
    // ties the direct subtasks to this task.
    const QStringList subtasks = hasSubtasks(uid) ? getSubtasksUIDListForTaskUID(uid, QString()) : QStringList();

    // The project, the moved subtasks and the deleted task commit together:
    // a failed step leaves the task and its subtasks as they were.
    ScopedTransaction transaction(db);
    const QString project = createProjectWithUID(name);
    if (project.isEmpty())
        return QString();
    update.values << project;
    if (!changeLog().write(update, {QStringLiteral("UPDATE"), Projects, project}, ChangeLog::Unchanged::Skipped))
        return QString();
    for (const QString &subtask : subtasks) {
        if (!writeProjectOfTask(subtask, project))
            return QString();
    }
    // The direct subtasks become top-level tasks; deeper levels keep their parents.
    if (!subtasks.isEmpty()
        && !runCommand(SqlStatement(QStringLiteral("update aiitems set super_uid=NULL where super_uid=?"), {uid})))
        return QString();
    // Comes after the subtasks are detached, so those moved to the top level no longer point at
    // the task when it is marked.
    checkAndMarkAsDeleted(uid);
    if (!transaction.commit())
        return QString();
    // Reloading waits for the commit, so the list is not rebuilt from a conversion that could
    // still fail.
    if (!subtasks.isEmpty())
        reloadItems();
    return project;
}
