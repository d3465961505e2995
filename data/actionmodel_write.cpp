/*
 * Stores changes to tasks and keeps the loaded rows in step with them. Field edits go through a
 * GuardedWrite, which is told the value the row shows and can so refuse to overwrite a newer one;
 * the Trash and check-and-mark methods send their own update to the change log. setValueForUID
 * passes down through storeValueForUID and the loaded row to writeTaskFieldsOver, where setData
 * joins with the row being edited. A refusal there is announced and leads to one delayed reload. A
 * value has two forms: a bound one for the statement and a text for the row.
 */
#include "actionmodel.h"

#include "dbschema.h"
#include "itemname.h"
#include "logging.h"
#include "stalewrites.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "writekeeper.h"
#include "xahelper.h"

#include <QTimer>

namespace {
using StorageNames::Tasks;
// Row signals run from column 0 to this one; later columns are announced only by a signal of their
// own.
const int LastColumnOfRowSignal = ActionModel::DurationColumn;
const QString CompletedField = QStringLiteral("completed_dt");
// A task sent to the Trash or taken back from it.
const QStringList TrashFields{QStringLiteral("deleted_flag"), QStringLiteral("deleted_dt")};
} // namespace

// Does nothing for an unknown or already completed task, so an existing completion date survives.
// completeItem, by contrast, replaces it.
void ActionModel::checkAndMarkAsCompleted(const QString &uid)
{
    qCDebug(lcData) << "void ActionModel::checkAndMarkAsCompleted(QString uid)";
    ScopedTransaction transaction(db);
    if (!runQuery(SqlStatement(QStringLiteral("select uid from aiitems where uid=? and completed_dt is null"), {uid}))
             .isValid())
        return;
    // The field list given to taskUpdate repeats the columns the statement sets; change both
    // together. The commit comes only after the change log has accepted the write.
    if (changeLog().write(SqlStatement(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                                       {XAHelper::currentSQLDateTime(), uid}),
                          taskUpdate(uid, {CompletedField}), ChangeLog::Unchanged::Logged))
        transaction.commit();
}

// True means the task was live, the update was written and the commit succeeded. An unknown task,
// one already in the Trash and a failed write all give false.
bool ActionModel::checkAndMarkAsDeleted(const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::checkAndMarkAsDeleted(QString uid)";
    ScopedTransaction transaction(db);
    if (!runQuery(SqlStatement(QStringLiteral("select uid from aiitems where uid=? and (deleted_flag is null or deleted_flag = 0)"),
                               {uid}))
             .isValid())
        return false;
    return changeLog().write(SqlStatement(QStringLiteral("update aiitems set deleted_flag=1, deleted_dt=? where uid=?"),
                                          {XAHelper::currentSQLDateTime(), uid}),
                             taskUpdate(uid, TrashFields), ChangeLog::Unchanged::Logged)
        && transaction.commit();
}

void ActionModel::completeItem(const QString &uid, const QString &completionDate)
{
    qCDebug(lcData) << "void ActionModel::completeItem(QString uid, QString completionDate)" << uid << completionDate;
    // An empty date stands for the current time.
    const QString completed = completionDate.isEmpty() ? XAHelper::currentSQLDateTime() : completionDate;
    writeTaskFieldsByUID(uid, {{CompletedField, completed}});
}

void ActionModel::uncompleteItem(const QString &uid)
{
    qCDebug(lcData) << "void ActionModel::uncompleteItem(QString uid)";
    // A null, not an empty text: checkAndMarkAsCompleted and most list queries take a task as open
    // only when completed_dt is null.
    writeTaskFieldsByUID(uid, {{CompletedField, QVariant(QVariant::String)}});
}

// shown is the row the user saw when editing, or null when none is loaded; without it the write
// carries no expected values.
GuardedWrite::Outcome ActionModel::writeTaskFieldsOver(const QString &uid, const ActionItem *shown,
                                                       const QList<QPair<QString, QVariant>> &fields)
{
    GuardedWrite write(Tasks, uid);
    for (const auto &field : fields) {
        write.set(field.first, boundValueForField(field.first, field.second));
        // A field without a column has no shown value to compare. An occurrence's date is left out
        // because it belongs to that occurrence and would not match the task's stored date. The
        // expected value takes the same way through boundValueForField as the new one, so both
        // have the form the column is compared in.
        const int column = columnForFieldName(field.first);
        if (shown && column >= 0 && !showsOccurrenceDate(shown, column))
            write.expect(field.first, boundValueForField(field.first, shown->data(column)));
    }
    // A task the list shows in the Trash may be changed there.
    if (shown && GuardedWrite::isLive(shown->data(DeletedFlagColumn)))
        write.expectLive();
    const GuardedWrite::Outcome outcome = write.run(db, changeLog());
    // Stored and failed writes return here; only a refusal is announced and followed by a reload.
    if (!GuardedWrite::isRefusal(outcome))
        return outcome;
    const QString name = outcome == GuardedWrite::Outcome::Gone && shown ? shown->data(NameColumn).toString()
                                                                        : getNameForUID(uid);
    StaleWrites::announce(name, outcome);
    // Read again once the caller is done with the rows it holds.
    if (!m_rereadScheduled) {
        // Keeps it to one reload: three refused writes before the event loop runs again start a
        // single timer.
        m_rereadScheduled = true;
        // The zero delay lets the whole call stack finish first, since a reload may replace the
        // nodes that callers still point to. With this as context the timer is dropped if the
        // model is destroyed.
        QTimer::singleShot(0, this, [this] {
            // Cleared before the reload, so that a refusal during it can schedule the next one.
            m_rereadScheduled = false;
            reloadItems();
        });
    }
    return outcome;
}

GuardedWrite::Outcome ActionModel::writeTaskFieldsOverLoadedRow(const QString &uid,
                                                                const QList<QPair<QString, QVariant>> &fields)
{
    const GuardedWrite::Outcome outcome = writeTaskFieldsOver(uid, loadedRowOf(uid), fields);
    if (!GuardedWrite::isStored(outcome))
        return outcome;
    // Reached only when the write was stored. A field without a column gives a negative number,
    // which showStoredValue ignores.
    for (const auto &field : fields)
        showStoredValue(uid, columnForFieldName(field.first), field.second);
    return outcome;
}

bool ActionModel::writeTaskFieldsByUID(const QString &uid, const QList<QPair<QString, QVariant>> &fields)
{
    const GuardedWrite::Outcome outcome = writeTaskFieldsOverLoadedRow(uid, fields);
    // Refused and failed writes look alike to callers of this method.
    return GuardedWrite::isStored(outcome);
}

// The caller supplies the name it expects to find, so the task needs no loaded row. The new name
// is written as given, without takesName, and a refusal is announced without scheduling a reload.
GuardedWrite::Outcome ActionModel::writeNameOver(const QString &uid, const QString &name, const QString &storedName)
{
    const QString field = QStringLiteral("name");
    GuardedWrite write(Tasks, uid);
    write.set(field, boundValueForField(field, name));
    write.expect(field, boundValueForField(field, storedName));
    const GuardedWrite::Outcome outcome = write.run(db, changeLog());
    if (GuardedWrite::isRefusal(outcome))
        StaleWrites::announce(getNameForUID(uid), outcome);
    else if (outcome != GuardedWrite::Outcome::Failed)
        showStoredValue(uid, NameColumn, name);
    return outcome;
}

// Occurrence rows are passed over, because their dates are not the stored ones. StartColumn stands
// for the date columns in general: the test depends on the row alone once the column is a date.
// Null means that the task has no row of its own here.
ActionItem *ActionModel::loadedRowOf(const QString &uid) const
{
    // The walk ends at the first row of the task itself.
    std::function<ActionItem *(const ActionItem *)> search = [&](const ActionItem *start) -> ActionItem * {
        for (ActionItem *child : start->childItems) {
            if (child->data(UIDColumn).toString() == uid && !showsOccurrenceDate(child, StartColumn))
                return child;
            if (ActionItem *found = search(child))
                return found;
        }
        return nullptr;
    };
    return search(rootItem);
}

// Both a repeat date and a rule are needed. A stored occurrence with a repeat date but no rule
// shows dates of its own record, and other columns such as the name are never affected.
bool ActionModel::showsOccurrenceDate(const ActionItem *row, int column)
{
    const bool dateColumn = column == StartColumn || column == EndColumn || column == ReviewColumn
                            || column == RepeatDateColumn;
    // An occurrence not yet stored keeps its task's uid and rule beside a date of its own.
    return dateColumn && !row->data(RepeatDateColumn).toString().isEmpty()
           && !row->data(RepeatColumn).toString().isEmpty();
}

// The rows hold what is stored, so that the next write over them finds it.
// Callers read the rows again after their writes, which announces them;
// while writes wait in the keeper the rows on show are not read again, and
// a write announces itself.
void ActionModel::showStoredValue(const QString &uid, int column, const QVariant &value)
{
    if (column < 0 || column >= ColumnCount)
        return;
    const bool announce = WriteKeeper::holdsBackReloads(db);
    // Nodes hold texts, so the value is compared and set as text; a null stays a null instead of
    // becoming "".
    const QVariant shown = value.isNull() ? QVariant(QVariant::String) : QVariant(nodeTextForValue(value));
    forEachNode(rootItem, [&](ActionItem *node, int) {
        // Rows that already show the value are skipped, which also spares their signal.
        if (node->data(UIDColumn).toString() != uid || showsOccurrenceDate(node, column)
            || node->data(column) == shown)
            return;
        node->setData(column, shown);
        if (!announce)
            return;
        const QModelIndex index = indexForNode(node);
        emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), LastColumnOfRowSignal));
    });
}

// Runs without checking whether the task is in the Trash and leaves the loaded rows as they are.
void ActionModel::undeleteItem(const QString &uid)
{
    qCDebug(lcData) << "void undeleteItem(QString uid)";
    changeLog().write(SqlStatement(QStringLiteral("update aiitems set deleted_flag = null, deleted_dt=null where uid=?"),
                                   {uid}),
                      taskUpdate(uid, TrashFields), ChangeLog::Unchanged::Logged);
}

// A new title is stored, and shown, cleaned; a blank or too long one is
// refused: a blank new title is a cancel that keeps the old one.
bool ActionModel::takesName(const QString &field, QVariant *value)
{
    if (!ItemName::isNameColumn(Tasks, field))
        return true;
    // The cleaned name replaces the caller's value even when it is then refused, so callers pass a
    // copy of what they were given.
    const ItemName name = ItemName::clean(value->toString());
    *value = name.text();
    return name.isUsable();
}

QVariant ActionModel::boundValueForField(const QString &field, const QVariant &value) const
{
    // Null is tested first, since a null date or boolean still has its type and would otherwise be
    // formatted as a value. Everything else becomes a text, true for instance "1", before the
    // dialect adapts it to the column.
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

// Has to format dates and booleans as boundValueForField does: the text put into a row comes back
// as the expected value of the next write. A null gives an empty text.
QString ActionModel::nodeTextForValue(const QVariant &value) const
{
    if (value.type() == QVariant::DateTime)
        return XAHelper::sqlStringFromDateTime(value.toDateTime());
    if (value.type() == QVariant::Bool)
        return QString::number(value.toBool() ? 1 : 0);
    return value.toString();
}

bool ActionModel::setData(const QModelIndex &index, const QVariant &given, int role)
{
    Q_UNUSED(role) // every role writes the field
    qCDebug(lcData) << "bool ActionModel::setData(const QModelIndex &index, const QVariant &value, int role)";
    // An invalid value is refused, while a null one with a type is accepted and clears the field.
    if (!given.isValid() || !index.isValid())
        return false;
    ActionItem *node = itemForIndex(index);
    const QString uid = node->data(UIDColumn).toString();
    qCDebug(lcData) << "ActionModel::setData for uid: " << uid;
    const QString field = fieldNameForColumn(index.column());
    QVariant value = given;
    if (field.isEmpty() || !takesName(field, &value))
        return false;
    // Over the value this row shows: one another program stored since stays.
    const GuardedWrite::Outcome outcome = writeTaskFieldsOver(uid, node, {{field, value}});
    if (!GuardedWrite::isStored(outcome)) {
        qCDebug(lcData) << "NOT WRITTEN";
        return false;
    }
    qCDebug(lcData) << "UPDATE SUCCESSFUL - creating log entries";
    // Dates and booleans go into the node as the text that a reload would show; other values are
    // kept as they are.
    const bool plainValue = value.type() != QVariant::DateTime && value.type() != QVariant::Bool;
    node->setData(index.column(), plainValue ? value : QVariant(nodeTextForValue(value)));

    // The cell has a signal of its own because its column can lie beyond LastColumnOfRowSignal,
    // where the row signal ends.
    emit dataChanged(index, index);
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), LastColumnOfRowSignal));
    // Occurrences are nodes of their own with the same uid, so the new text has to be copied into
    // them.
    if (!node->data(RepeatColumn).toString().isEmpty())
        setDataForVisibleInstances(rootItem, uid, index.column(), nodeTextForValue(value));
    if (index.column() == ReviewColumn)
        emit reviewDateChanged();
    // Sent for these columns whether or not the task repeats, since a start or end also counts as
    // part of the pattern.
    if (index.column() == StartColumn || index.column() == EndColumn || index.column() == RepeatColumn)
        emit repeatPatternChanged();
    qCDebug(lcData) << "UPDATE SUCCESSFUL - log entries created";
    return true;
}

// Reloads only after a successful write. storeValueForUID does the same without the reload, for
// callers that have more to store first.
bool ActionModel::setValueForUID(const QString &uid, const QString &field, const QVariant &value)
{
    qCDebug(lcData) << "bool ActionModel::setValueForUID(QString uid, QString field, QVariant value)";
    if (!storeValueForUID(uid, field, value))
        return false;
    reloadItems();
    return true;
}

bool ActionModel::storeValueForUID(const QString &uid, const QString &field, const QVariant &given)
{
    // The field name reaches the statement text: only columns of aiitems pass.
    QVariant value = given;
    if (!DBSchema::isKnownColumn(Tasks, field) || !takesName(field, &value))
        return false;
    return writeTaskFieldsByUID(uid, {{field, value}});
}
