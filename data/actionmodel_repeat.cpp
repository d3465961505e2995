#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "xahelper.h"

namespace {
// The fields an occurrence copies from its repeating task: those of a task
// row up to protectionlevel, in select order.
const int OccurrenceFieldCount = 24;

enum OccurrenceField { UIDField = 0, StartField = 5, EndField = 6, ReviewField = 15, RepeatField = 20, SuperField = 22 };
} // namespace

bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)
{
    qCDebug(lcData) << "bool ActionModel::createRepeatPatternInstance(const QModelIndex &index)";
    if (!index.isValid())
        return false;
    ActionItem *node = itemForIndex(index);
    const QString repeatingUID = node->data(UIDColumn).toString();
    if (repeatingUID.isEmpty())
        return false;
    const QString occurrence = node->data(RepeatDateColumn).toString();

    const QStringList fields = ActionModelQuery::selectFieldNames().mid(0, OccurrenceFieldCount);
    SqlRows repeating;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select ") + fields.join(QStringLiteral(", "))
                                              + QStringLiteral(" from aiitems where uid=?"),
                                          {repeatingUID}),
                         &repeating)
        || !repeating.next())
        return false;
    QStringList values;
    for (int field = 0; field < fields.size(); ++field)
        values << repeating.value(field).toString();

    // The occurrence is a task of its own below the repeating task, reviewed
    // on the occurrence's date, without dates or a rule of its own.
    const QString uid = XAHelper::createUID(QString());
    values[UIDField] = uid;
    values[RepeatField].clear();
    values[ReviewField] = occurrence;
    values[StartField].clear();
    values[EndField].clear();
    values[SuperField] = repeatingUID;

    SqlStatement sql(QStringLiteral("insert into aiitems (") + fields.join(QStringLiteral(", "))
                     + QStringLiteral(", repeat_super_uid, repeat_dt, created_dt) values (")
                     + QStringLiteral("?, ").repeated(fields.size() + 2) + QStringLiteral("?)"));
    for (int field = 0; field < fields.size(); ++field) {
        const QString &value = values.at(field);
        sql.values << SqlDialect::boundValueForColumn(SqlDialect::of(db), QStringLiteral("aiitems"), fields.at(field),
                                                      SqlValues::textOrNull(value));
    }
    sql.values << repeatingUID << occurrence << XAHelper::currentSQLDateTime();
    qCDebug(lcData).noquote() << sql.text;
    if (!changeLog().write(sql, {QStringLiteral("INSERT"), QStringLiteral("aiitems"), uid},
                           ChangeLog::Unchanged::Skipped))
        return false;

    copyAllContextRolesFromUIDToUID(repeatingUID, uid);
    node->setData(UIDColumn, uid);
    reloadItemAtIndex(index.sibling(index.row(), 0));
    return true;
}
