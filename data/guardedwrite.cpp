#include "guardedwrite.h"

#include "dbschema.h"
#include "logging.h"
#include "sqlrunner.h"
#include "xahelper.h"

#include <algorithm>

namespace {
const QString DeletedFlag = QStringLiteral("deleted_flag");

QString textOf(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The same value however it was written: no value and the empty text, a
// number and its text, a date in either stored form.
bool sameStoredValue(const QVariant &a, const QVariant &b)
{
    const QString left = textOf(a);
    const QString right = textOf(b);
    if (left == right)
        return true;
    bool leftNumber = false;
    bool rightNumber = false;
    const double leftValue = left.toDouble(&leftNumber);
    const double rightValue = right.toDouble(&rightNumber);
    if (leftNumber && rightNumber)
        return leftValue == rightValue;
    const QDateTime leftDate = XAHelper::dateTimeFromSQLString(left);
    const QDateTime rightDate = XAHelper::dateTimeFromSQLString(right);
    return leftDate.isValid() && rightDate.isValid() && leftDate == rightDate;
}

} // namespace

bool GuardedWrite::isLive(const QVariant &deletedFlag)
{
    // A loaded row keeps no difference between no value and the empty text.
    if (deletedFlag.isNull() || deletedFlag.toString().isEmpty())
        return true;
    bool number = false;
    const int flag = deletedFlag.toString().toInt(&number);
    return number && flag == 0;
}

GuardedWrite::GuardedWrite(const QString &table, const QString &uid)
    : m_table(table)
    , m_uid(uid)
{
}

void GuardedWrite::set(const QString &column, const QVariant &value)
{
    m_set << qMakePair(column, value);
}

void GuardedWrite::expect(const QString &column, const QVariant &value)
{
    m_expected << qMakePair(column, value);
}

void GuardedWrite::expectLive()
{
    m_live = true;
}

bool GuardedWrite::isRefusal(Outcome outcome)
{
    return outcome == Outcome::ChangedElsewhere || outcome == Outcome::Trashed || outcome == Outcome::Gone;
}

bool GuardedWrite::isStored(Outcome outcome)
{
    return outcome == Outcome::Written || outcome == Outcome::AlreadyStored;
}

int GuardedWrite::write(QSqlDatabase db, const ChangeLog &log, const Values &expected, bool *logged) const
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    QStringList assignments;
    QStringList columns;
    QVariantList values;
    for (const auto &column : m_set) {
        assignments << column.first + QStringLiteral("=?");
        columns << column.first;
        values << column.second;
    }
    QStringList conditions{QStringLiteral("uid=?")};
    values << m_uid;
    // SQLite keeps no statistics: beside the guards no index serves (see
    // SqlDialect::holdsValue), it may still find the row through the index of
    // a guarded number or of the Trash mark, walking every task that shares
    // the value. The row's rowid keeps the write to the row itself.
    if (kind == SqlDialect::SQLite && (!expected.isEmpty() || m_live)) {
        conditions << QStringLiteral("rowid in (select rowid from %1 where uid=?)").arg(m_table);
        values << m_uid;
    }
    for (const auto &column : expected) {
        // A loaded row keeps no difference between no value and the empty text.
        if (textOf(column.second).isEmpty()) {
            conditions << SqlDialect::holdsNoValue(kind, m_table, column.first);
            continue;
        }
        conditions << SqlDialect::holdsValue(kind, m_table, column.first);
        values << column.second;
    }
    if (m_live)
        conditions << QStringLiteral("(deleted_flag=0 or deleted_flag is null)");
    SqlStatement sql(QStringLiteral("update %1 set %2 where %3")
                         .arg(m_table, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" and "))),
                     values);
    sql.rowsOverReadValues = !expected.isEmpty() || m_live ? 1 : 0;
    int changed = -1;
    *logged = log.write(sql, {QStringLiteral("UPDATE"), m_table, m_uid, columns}, ChangeLog::Unchanged::Skipped,
                        &changed);
    return changed;
}

GuardedWrite::Outcome GuardedWrite::run(QSqlDatabase db, const ChangeLog &log) const
{
    bool logged = false;
    const int changed = write(db, log, m_expected, &logged);
    if (changed > 0)
        return logged ? Outcome::Written : Outcome::Failed;
    if (changed < 0)
        return Outcome::Failed;
    return explain(db, log);
}

// No row matched: the row is gone, in the Trash, changed, already holds
// the new values, or holds what was read in another form.
GuardedWrite::Outcome GuardedWrite::explain(QSqlDatabase db, const ChangeLog &log) const
{
    QStringList columns;
    for (const Values *values : {&m_set, &m_expected}) {
        for (const auto &column : *values) {
            if (!columns.contains(column.first))
                columns << column.first;
        }
    }
    const bool hasDeletedFlag = DBSchema::isKnownColumn(m_table, DeletedFlag);
    if (hasDeletedFlag)
        columns << DeletedFlag;
    SqlRows stored;
    if (!SqlRunner::exec(db,
                         SqlStatement(QStringLiteral("select %1 from %2 where uid=?")
                                          .arg(columns.join(QStringLiteral(", ")), m_table),
                                      {m_uid}),
                         &stored))
        return Outcome::Failed;
    if (!stored.next())
        return Outcome::Gone;
    const auto storedValue = [&](const QString &column) { return stored.value(columns.indexOf(column)); };
    if (m_live && hasDeletedFlag && !isLive(storedValue(DeletedFlag)))
        return Outcome::Trashed;
    const auto holds = [&](const Values &values) {
        return std::all_of(values.cbegin(), values.cend(), [&](const auto &column) {
            return sameStoredValue(storedValue(column.first), column.second);
        });
    };
    if (!holds(m_expected)) {
        if (holds(m_set))
            return Outcome::AlreadyStored;
        qCInfo(lcData) << "A write over values changed elsewhere was refused:" << m_table;
        return Outcome::ChangedElsewhere;
    }
    // What was read is stored, written in another form: write over the stored form.
    Values exact;
    for (const auto &column : m_expected)
        exact << qMakePair(column.first, storedValue(column.first));
    bool logged = false;
    const int changed = write(db, log, exact, &logged);
    if (changed > 0)
        return logged ? Outcome::Written : Outcome::Failed;
    return changed < 0 ? Outcome::Failed : Outcome::ChangedElsewhere;
}
