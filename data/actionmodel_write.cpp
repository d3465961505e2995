#include "actionmodel.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "writekeeper.h"
#include "xahelper.h"

namespace {
using StorageNames::Tasks;
const int LastColumnOfRowSignal = ActionModel::DurationColumn;
const QString CompletedField = QStringLiteral("completed_dt");
// A task sent to the Trash or taken back from it.
const QStringList TrashFields{QStringLiteral("deleted_flag"), QStringLiteral("deleted_dt")};
} // namespace

void ActionModel::checkAndMarkAsCompleted(const QString &uid)
{
    qCDebug(lcData) << "void ActionModel::checkAndMarkAsCompleted(QString uid)";
    ScopedTransaction transaction(db);
    if (!runQuery(SqlStatement(QStringLiteral("select uid from aiitems where uid=? and completed_dt is null"), {uid}))
             .isValid())
        return;
    if (changeLog().write(SqlStatement(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                       {XAHelper::currentSQLDateTime(), uid}),
                          taskUpdate(uid, {CompletedField}), ChangeLog::Unchanged::Logged))
        transaction.commit();
}

void ActionModel::checkAndMarkAsDeleted(const QString &uid)
{
    qCDebug(lcData) << "void ActionModel::checkAndMarkAsDeleted(QString uid)";
    ScopedTransaction transaction(db);
    if (!runQuery(SqlStatement(QStringLiteral("select uid from aiitems where uid=? and (deleted_flag is null or deleted_flag = 0)"),
                               {uid}))
             .isValid())
        return;
    if (changeLog().write(SqlStatement(QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?"),
                                       {XAHelper::currentSQLDateTime(), uid}),
                          taskUpdate(uid, TrashFields), ChangeLog::Unchanged::Logged))
        transaction.commit();
}

void ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    qCDebug(lcData) << "void ActionModel::completeItem(QString uid, QString completionDate)" << uid << completionDate;
    const QString completed = completionDate.isEmpty() ? XAHelper::currentSQLDateTime() : completionDate;
    if (changeLog().write(SqlStatement(QStringLiteral("update aiitems set completed_dt = ? where uid=?"), {completed, uid}),
                          taskUpdate(uid, {CompletedField}), ChangeLog::Unchanged::Logged))
        showKeptValue(uid, CompletedColumn, completed);
}

void ActionModel::uncompleteItem(const QString &uid)
{
    qCDebug(lcData) << "void ActionModel::uncompleteItem(QString uid)";
    if (changeLog().write(SqlStatement(QStringLiteral("update aiitems set completed_dt = null where uid=?"), {uid}),
                          taskUpdate(uid, {CompletedField}), ChangeLog::Unchanged::Logged))
        showKeptValue(uid, CompletedColumn, QString());
}

// While writes wait in the keeper, the rows on show are not read again (the
// database lacks the kept changes, or cannot be read): a write shows itself.
void ActionModel::showKeptValue(const QString &uid, int column, const QVariant &value)
{
    if (column < 0 || column >= ColumnCount || !WriteKeeper::holdsBackReloads(db))
        return;
    const QVariant shown = nodeTextForValue(value);
    forEachNode(rootItem, [&](ActionItem *node, int) {
        if (node->data(UIDColumn).toString() != uid)
            return;
        node->setData(column, shown);
        const QModelIndex index = indexForNode(node);
        emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), LastColumnOfRowSignal));
    });
}

void ActionModel::undeleteItem(const QString &uid)
{
    qCDebug(lcData) << "void undeleteItem(QString uid)";
    changeLog().write(SqlStatement(QStringLiteral("update aiitems set deleted_flag = null, deleted_dt=null where uid=?"),
                                   {uid}),
                      taskUpdate(uid, TrashFields), ChangeLog::Unchanged::Logged);
}

QVariant ActionModel::boundValueForField(const QString &field, const QVariant &value) const
{
    QVariant stored;
    if (!value.isValid() || value.isNull())
        stored = QVariant(QVariant::String);
    else if (value.type() == QVariant::DateTime)
        stored = XAHelper::sqlStringFromDateTime(value.toDateTime());
    else if (value.type() == QVariant::Bool)
        stored = QString::number(value.toBool() ? 1 : 0); // the integer columns test 1 and 0
    else
        stored = value.toString();
    return SqlDialect::boundValueForColumn(SqlDialect::of(db), Tasks, field, stored);
}

QString ActionModel::nodeTextForValue(const QVariant &value) const
{
    if (value.type() == QVariant::DateTime)
        return XAHelper::sqlStringFromDateTime(value.toDateTime());
    if (value.type() == QVariant::Bool)
        return QString::number(value.toBool() ? 1 : 0);
    return value.toString();
}

bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role) // every role writes the field
    qCDebug(lcData) << "bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)";
    if (!value.isValid() || !index.isValid())
        return false;
    ActionItem *node = itemForIndex(index);
    const QString uid = node->data(UIDColumn).toString();
    qCDebug(lcData) << "ActionModel::setData for uid: " << uid;
    const QString field = fieldNameForColumn(index.column());
    if (field.isEmpty())
        return false;
    const SqlStatement sql(QStringLiteral("update aiitems set ") + field + QStringLiteral(" = ? where uid=?"),
                           {boundValueForField(field, value), uid});
    if (!changeLog().write(sql, taskUpdate(uid, {field}), ChangeLog::Unchanged::Skipped)) {
        qCDebug(lcData) << "SQL NOT VALID";
        return false;
    }
    qCDebug(lcData) << "UPDATE SUCCESSFUL - creating log entries";
    const bool plainValue = value.type() != QVariant::DateTime && value.type() != QVariant::Bool;
    node->setData(index.column(), plainValue ? value : QVariant(nodeTextForValue(value)));

    emit dataChanged(index, index);
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), LastColumnOfRowSignal));
    if (!node->data(RepeatColumn).toString().isEmpty())
        setDataForVisibleInstances(rootItem, uid, index.column(), nodeTextForValue(value));
    if (index.column() == ReviewColumn)
        emit reviewDateChanged();
    if (index.column() == StartColumn || index.column() == EndColumn || index.column() == RepeatColumn)
        emit repeatPatternChanged();
    qCDebug(lcData) << "UPDATE SUCCESSFUL - log entries created";
    return true;
}

bool ActionModel::setValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    qCDebug(lcData) << "bool ActionModel::setValueForUID(QString uid, QString field, QVariant value)";
    if (!storeValueForUID(uid, field, value))
        return false;
    reloadItems();
    return true;
}

bool ActionModel::storeValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    // The field name reaches the statement text: only columns of aiitems pass.
    if (!DBSchema::isKnownColumn(Tasks, field))
        return false;
    const SqlStatement sql(QStringLiteral("update aiitems set ") + field + QStringLiteral("=? where uid=?"),
                           {boundValueForField(field, value), uid});
    if (!changeLog().write(sql, taskUpdate(uid, {field}), ChangeLog::Unchanged::Skipped))
        return false;
    showKeptValue(uid, columnForFieldName(field), value);
    return true;
}
