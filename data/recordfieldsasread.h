#pragma once

#include <QSqlDatabase>
#include <QString>

// The fields of projects and contexts as this program last read or wrote
// them, per connection: a write of one from any list or inspector expects it
// still stored, so that a newer value another program stored since stays.
// Used on the connection's thread.
class RecordFieldsAsRead
{
public:
    static void remember(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid,
                         const QString &value);
    // False when the field was never read or written here.
    static bool find(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid,
                     QString *value);
    static void forget(const QSqlDatabase &db, const QString &table, const QString &column, const QString &uid);
    // A connection opened anew (another file, or a new one at the same path)
    // has read nothing yet.
    static void forgetConnection(const QString &connectionName);
};
