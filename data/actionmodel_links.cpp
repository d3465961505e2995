/*
 * Links tasks to contexts, retires such links and records progress entries for tasks. New task
 * links go through assignContextToUID, whether asked for one at a time, inherited from a template
 * task or a project, or copied from another task, so its rule against duplicates holds for them
 * all. Links are retired by setting deleted_flag, and readers must therefore filter on it. Inserts
 * and updates of these tables go through changeLog().write, which is also handed the operation,
 * table and row uid; the plain selects bypass it.
 */
#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "xahelper.h"

namespace {
// PostgreSQL pads char(1) roles; a plain link reads back as one blank there.
QString roleLetter(const QVariant &stored)
{
    // A role such as "R" passes unchanged, while a padded blank or a null value becomes the empty
    // string, the form in which assignContextToUID stores a plain link.
    return stored.toString().trimmed();
}

} // namespace

// Returns true when a live link exists afterwards, whether it was just inserted or already there.
// False means an empty uid or a failed insert.
bool ActionModel::assignContextToUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    qCDebug(lcData) << "bool ActionModel::assignContextToUID(QString contextuid, QString itemuid, QString type)"
                    << contextuid << itemuid << type;
    if (contextuid.isEmpty() || itemuid.isEmpty())
        return false;
    // The test and the insert see the same state.
    ScopedTransaction transaction(db);
    // One live link per task and context, whatever its role.
    const int live = lastNumber(SqlStatement(QStringLiteral("select count(*) from aiitemcontext where itemuid=? and contextuid=?"
                                                            " and (deleted_flag=0 or deleted_flag is null)"),
                                             {itemuid, contextuid}));
    // The role of an existing link is not changed: with a live "R" link, a call for "A" returns
    // true and leaves "R". The commit here only ends the transaction, as nothing was written.
    if (live > 0)
        return transaction.commit();
    // The uid is made before the insert because the row and its change log entry must carry the
    // same one.
    const QString uid = XAHelper::createUID(QString());
    if (!changeLog().write(SqlStatement(QStringLiteral("insert into aiitemcontext (itemuid, contextuid, uid, type) "
                                                       "values (?, ?, ?, ?)"),
                                        {itemuid, contextuid, uid, SqlValues::textOrEmpty(type)}),
                           {QStringLiteral("INSERT"), QStringLiteral("aiitemcontext"), uid},
                           ChangeLog::Unchanged::Skipped))
        return false;
    return transaction.commit();
}

// The role must match exactly: removing "A" leaves an "R" link of the same task and context alone.
bool ActionModel::removeContextForTypeFromUID(const QString &contextuid, const QString &itemuid, const QString &type)
{
    qCDebug(lcData) << "bool ActionModel::removeContextForTypeFromUID(QString contextuid, QString itemuid, QString type)"
                    << contextuid << itemuid << type;
    // The empty role matches only links stored with the empty role.
    const QString uid = lastText(SqlStatement(QStringLiteral("select uid from aiitemcontext where itemuid=? and contextuid=? and type=?"),
                                              {itemuid, contextuid, SqlValues::textOrEmpty(type)}));
    if (!uid.isEmpty()) {
        // The row stays, marked as deleted. The live count in assignContextToUID skips it, so
        // assigning the context again inserts a new row with a new uid.
        changeLog().write(SqlStatement(QStringLiteral("update aiitemcontext set deleted_flag=1 where uid=?"), {uid}),
                          {QStringLiteral("UPDATE"), QStringLiteral("aiitemcontext"), uid},
                          ChangeLog::Unchanged::Skipped);
    }
    // Finding no link to remove counts as success too.
    return true;
}

// Works as removeContextForTypeFromUID does, on the project's own links. Tasks that took over the
// context earlier keep it, since theirs are separate rows in aiitemcontext.
bool ActionModel::removeContextForTypeFromProjectUID(const QString &contextuid, const QString &projectuid,
                                                     const QString &type)
{
    qCDebug(lcData) << "bool ActionModel::removeContextForTypeFromProjectUID(QString contextuid, QString projectuid, QString type)"
                    << contextuid << projectuid << type;
    const QString uid = lastText(SqlStatement(QStringLiteral("select uid from aiprojectcontext where projectuid=? and contextuid=? and type=?"),
                                              {projectuid, contextuid, SqlValues::textOrEmpty(type)}));
    if (!uid.isEmpty()) {
        changeLog().write(SqlStatement(QStringLiteral("update aiprojectcontext set deleted_flag=1 where uid=?"), {uid}),
                          {QStringLiteral("UPDATE"), QStringLiteral("aiprojectcontext"), uid},
                          ChangeLog::Unchanged::Skipped);
    }
    return true;
}

// Adds the template's live links to those the task has already. A context the task is linked to
// keeps its present role, and a failed select copies nothing.
void ActionModel::transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid)
{
    qCDebug(lcData) << "void ActionModel::transferInheritedContextsToItemUID(QString templatetaskuid, QString itemuid)"
                    << templatetaskuid << itemuid;
    SqlRows query;
    QList<QPair<QString, QString>> links;
    if (SqlRunner::exec(db, SqlStatement(QStringLiteral("select contextuid, type from aiitemcontext where itemuid=?"
                                                        " and (deleted_flag=0 or deleted_flag is null)"),
                                         {templatetaskuid}),
                        &query)) {
        // All links are collected before the first is assigned, so no insert runs while the result
        // is still being stepped through.
        while (query.next())
            links.append({query.value(0).toString(), roleLetter(query.value(1))});
    }
    for (const auto &link : qAsConst(links))
        assignContextToUID(link.first, itemuid, link.second);
}

// The project's links are copied at the time of the call; later changes to them do not reach the
// task through this method.
void ActionModel::transferProjectContextsToItemUID(const QString &projectuid, const QString &itemuid)
{
    qCDebug(lcData) << "void ActionModel::transferProjectContextsToItemUID(QString projectuid, QString itemuid)"
                    << projectuid << itemuid;
    SqlRows query;
    QList<QPair<QString, QString>> links;
    if (SqlRunner::exec(db, SqlStatement(QStringLiteral("select contextuid, type from aiprojectcontext where projectuid=?"
                                                        " and (deleted_flag=0 or deleted_flag is null)"),
                                         {projectuid}),
                        &query)) {
        while (query.next())
            links.append({query.value(0).toString(), roleLetter(query.value(1))});
    }
    for (const auto &link : qAsConst(links))
        assignContextToUID(link.first, itemuid, link.second);
}

void ActionModel::copyContextsFromUIDToUID(const QString &fromuid, const QString &touid, const QString &type)
{
    qCDebug(lcData) << "void ActionModel::copyContextsFromUIDToUID(QString fromuid, QString touid, QString type)"
                    << fromuid << touid << type;
    // The same type selects the source links and becomes the role of the new ones.
    for (const QString &context : getContextUIDListForUID(fromuid, type))
        assignContextToUID(context, touid, type);
}

// The order of the roles matters: once a role has linked a context to the target, a later role
// finds that live link and adds nothing. A context found under both "R" and "A" arrives as "R".
void ActionModel::copyAllContextRolesFromUIDToUID(const QString &fromuid, const QString &touid)
{
    static const QStringList roles = {QString(QLatin1String("")), QStringLiteral("R"), QStringLiteral("A"),
                                      QStringLiteral("C"), QStringLiteral("I")};
    for (const QString &role : roles)
        copyContextsFromUIDToUID(fromuid, touid, role);
}

// The history entry is written first; if that fails, the task's percentage is left untouched. Each
// call adds an entry, even with an unchanged percentage.
bool ActionModel::addProgressForUID(const QString &uid, const QString &processedby, const QString &results,
                                    const QString &nextsteps, int progress)
{
    qCDebug(lcData) << "bool ActionModel::addProgressForUID(QString uid, QString processedby, QString results, QString nextsteps, int progress)"
                    << uid << progress;
    const QString entryUID = XAHelper::createUID(QString());
    if (!changeLog().write(SqlStatement(QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                                       "nextsteps, progresspercent, entrydts) values (?, ?, ?, ?, ?, ?, ?)"),
                                        {entryUID, uid, processedby, results, nextsteps, progress,
                                         XAHelper::currentSQLDateTime()}),
                           {QStringLiteral("INSERT"), QStringLiteral("aiitemprogress"), entryUID},
                           ChangeLog::Unchanged::Skipped))
        return false;
    // The task's own percentage follows only where the task is loaded.
    const QModelIndex found = indexForUID(uid, QString());
    // The index found may stand on another column, so sibling moves to the percentage within the
    // same row and parent.
    if (found.isValid())
        setData(found.sibling(found.row(), columnForFieldName(QStringLiteral("progresspercent"))), progress, Qt::EditRole);
    // The result speaks for the history entry alone: it is true as well when the task is not
    // loaded and only the entry was written.
    return true;
}
