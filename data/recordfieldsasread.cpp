/*
 * Keeps field values in a hash per thread, under keys joined from connection name, table, column
 * and uid. Writing, finding and forgetting one field build the same key; forgetting a connection
 * walks the hash by key prefix.
 */
#include "recordfieldsasread.h"

#include <QHash>

namespace {
QHash<QString, QString> &fieldsAsRead()
{
    // Being thread-local, the hash needs no lock, but a value remembered on one thread is not
    // found on another.
    thread_local QHash<QString, QString> fields;
    return fields;
}

QString keyOf(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid)
{
    // "Title" and "title" share an entry; table and uid count as spelled.
    return db.connectionName() + QLatin1Char('\n') + table + QLatin1Char('\n') + column.toLower() + QLatin1Char('\n')
           + uid;
}
} // namespace

void RecordFieldsAsRead::remember(const QSqlDatabase &db, const QString &table, const QString &column,
                                  const QString &uid, const QString &value)
{
    fieldsAsRead().insert(keyOf(db, table, column, uid), value);
}

bool RecordFieldsAsRead::find(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid,
                              QString *value)
{
    const auto found = fieldsAsRead().constFind(keyOf(db, table, column, uid));
    if (found == fieldsAsRead().constEnd())
        return false;
    *value = *found;
    return true;
}

void RecordFieldsAsRead::forget(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid)
{
    fieldsAsRead().remove(keyOf(db, table, column, uid));
}

void RecordFieldsAsRead::forgetConnection(const QString &connectionName)
{
    // The line feed ends the name, so forgetting "db1" keeps the entries of "db10".
    const QString prefix = connectionName + QLatin1Char('\n');
    for (auto it = fieldsAsRead().begin(); it != fieldsAsRead().end();) {
        if (it.key().startsWith(prefix))
            it = fieldsAsRead().erase(it);
        else
            ++it;
    }
}
