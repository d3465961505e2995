/*
 * Turns an occurrence of a repeating task into a row of its own in aiitems, and removes such rows
 * again. The model row supplies the repeating task's uid and the date; materialiseOccurrence
 * copies the stored task, adapts the copy and inserts it through the change log, after which the
 * model row takes the new uid. The column repeat_super_uid ties the copy to its origin, and
 * removal depends on it.
 */
#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "xahelper.h"

namespace {
// The fields an occurrence copies from its repeating task: those of a task
// row up to protectionlevel, in select order.
const int OccurrenceFieldCount = 24;

// Positions within the field names that selectFieldNames() returns. They must follow that order,
// and each must lie below OccurrenceFieldCount, or the wrong column would be cleared or
// overwritten.
enum OccurrenceField { UIDField = 0, StartField = 5, EndField = 6, ReviewField = 15, RepeatField = 20, SuperField = 22 };
} // namespace

bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)
{
    qCDebug(lcData) << "bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)";
    if (!index.isValid())
        return false;
    ActionItem *node = itemForIndex(index);
    const QString uid = materialiseOccurrence(node->data(UIDColumn).toString(), node->data(RepeatDateColumn).toString());
    if (uid.isEmpty())
        return false;
    // Up to here the node carries the uid of the repeating task. It has to take the new one before
    // the reload, so that the item is reloaded as the occurrence.
    node->setData(UIDColumn, uid);
    reloadItemAtIndex(index.sibling(index.row(), 0));
    return true;
}

// Returns the uid of the new row, or an empty text if the repeating task is not found or the
// insert fails. A caller may prescribe the uid; otherwise one is created.
QString ActionModel::materialiseOccurrence(const QString &repeatingUID, const QString &occurrence,
                                           const QString &uid)
{
    if (repeatingUID.isEmpty())
        return QString();
    const QStringList fields = ActionModelQuery::selectFieldNames().mid(0, OccurrenceFieldCount);
    SqlRows repeating;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select ") + fields.join(QStringLiteral(", "))
                                              + QStringLiteral(" from aiitems where uid=?"),
                                          {repeatingUID}),
                         &repeating)
        || !repeating.next())
        return QString();
    QStringList values;
    for (int field = 0; field < fields.size(); ++field)
        values << repeating.value(field).toString();

    // The occurrence is a task of its own below the repeating task, reviewed
    // on the occurrence's date, without dates or a rule of its own.
    const QString occurrenceUID = uid.isEmpty() ? XAHelper::createUID(QString()) : uid;
    values[UIDField] = occurrenceUID;
    values[RepeatField].clear();
    values[ReviewField] = occurrence;
    values[StartField].clear();
    values[EndField].clear();
    values[SuperField] = repeatingUID;

    // The number of placeholders has to equal the number of columns: with 24 copied fields, 26
    // repeated "?, " and the closing "?" make 27, for the 24 fields plus repeat_super_uid,
    // repeat_dt and created_dt.
    SqlStatement sql(QStringLiteral("insert into aiitems (") + fields.join(QStringLiteral(", "))
                     + QStringLiteral(", repeat_super_uid, repeat_dt, created_dt) values (")
                     + QStringLiteral("?, ").repeated(fields.size() + 2) + QStringLiteral("?)"));
    const QString tasks = QStringLiteral("aiitems");
    for (int field = 0; field < fields.size(); ++field) {
        const QString &name = fields.at(field);
        sql.values << SqlDialect::boundValueForColumn(SqlDialect::of(db), tasks, name,
                                                      SqlValues::copiedText(tasks, name, values.at(field)));
    }
    // Bound in the order in which the last three columns are named in the statement.
    sql.values << repeatingUID << occurrence << XAHelper::currentSQLDateTime();
    qCDebug(lcData).noquote() << sql.text;
    if (!changeLog().write(sql, {QStringLiteral("INSERT"), QStringLiteral("aiitems"), occurrenceUID},
                           ChangeLog::Unchanged::Skipped))
        return QString();
    // Copied after the insert, so that a failed insert leaves no roles for a task that does not
    // exist.
    copyAllContextRolesFromUIDToUID(repeatingUID, occurrenceUID);
    return occurrenceUID;
}

bool ActionModel::removeMaterialisedOccurrence(const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::removeMaterialisedOccurrence(QString uid)" << uid;
    const QString repeating =
        lastText(SqlStatement(QStringLiteral("select repeat_super_uid from aiitems where uid=?"), {uid}));
    // An ordinary task has no repeat_super_uid and is refused here, so this method cannot delete
    // one.
    if (uid.isEmpty() || repeating.isEmpty())
        return false;
    // The peers learn of the removal as they learnt of the occurrence.
    QList<RecordChange> changes;
    // The uids of the links have to be collected before the deletes run, as afterwards they can no
    // longer be read.
    for (const QString &link :
         SqlRunner::column(db, SqlStatement(QStringLiteral("select uid from aiitemcontext where itemuid=?"), {uid})))
        changes << RecordChange{QStringLiteral("DELETE"), QStringLiteral("aiitemcontext"), link};
    changes << RecordChange{QStringLiteral("DELETE"), QStringLiteral("aiitems"), uid};
    // The second delete repeats the link to the repeating task, so the row goes only if it still
    // belongs to the task found above.
    return changeLog().writeAll(
        {SqlStatement(QStringLiteral("delete from aiitemcontext where itemuid=?"), {uid}),
         SqlStatement(QStringLiteral("delete from aiitems where uid=? and repeat_super_uid=?"), {uid, repeating})},
        changes);
}
