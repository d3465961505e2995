/*
 * Helpers for checking what a task write left in the database: readers that return stored values
 * as text, statements that change or break the schema, and builders for a project view and a plain
 * task. The database helpers work on TestDatabase::master(), so that database must be open before
 * they are called. The readers turn an SQL null into "<null>", which keeps it apart from an empty
 * text in a plain string comparison.
 */
#pragma once

#include "countrows.h"
#include "syncrows.h"
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QStringList>

// Readers of the stored state after task writes, on "MASTER".
namespace WritesFixture {


// Empties the log, so that rows found afterwards come from later writes.
inline void clearChangeLog()
{
    QSqlQuery(TestDatabase::master()).exec(QStringLiteral("delete from aisynclog"));
}

// One field of one row by uid: "<no row>", "<null>" or the value as text.
inline QString stored(const QString &table, const QString &uid, const QString &field)
{
    QSqlQuery query(TestDatabase::master());
    // Table and field are pasted into the text because placeholders bind values, not names; the
    // uid is bound.
    query.prepare(QStringLiteral("select %1 from %2 where uid=?").arg(field, table));
    query.addBindValue(uid);
    query.exec();
    // A statement that failed has no row either, so a misspelt field also reads as "<no row>".
    if (!query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? QStringLiteral("<null>") : query.value(0).toString().trimmed();
}

inline QString task(const QString &uid, const QString &field)
{
    return stored(QStringLiteral("aiitems"), uid, field);
}

// Returns the first column of the result in row order, binding the values to the placeholders in
// turn. A failed statement gives an empty list, just like one that matches nothing.
inline QStringList column(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    QStringList result;
    while (query.next())
        result << (query.isNull(0) ? QStringLiteral("<null>") : query.value(0).toString().trimmed());
    return result;
}

// Statements without values, DDL included (PostgreSQL prepares no DDL).
inline bool execDirect(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    if (!query.exec(sql)) {
        qWarning() << "fixture statement failed:" << sql << query.lastError().text();
        return false;
    }
    return true;
}

// The change log can no longer take rows: every logged write must fail whole.
inline bool breakChangeLog()
{
    return execDirect(QStringLiteral("drop table aisynclog"));
}

inline std::unique_ptr<ActionModel> projectView(const QString &uid, int sortOrder = 0, bool showRecentlyCompleted = false,
                                                int structure = 0)
{
    ViewCase view;
    view.uid = uid;
    view.sortOrder = sortOrder;
    view.structure = structure;
    view.showRecentlyCompleted = showRecentlyCompleted;
    return view.build(TestDatabase::master());
}

inline bool setProjectPresets(const QString &uid, int behaviour, const QVariant &taskType, const QVariant &priority,
                              const QVariant &protection)
{
    return TaskFixture::exec(TestDatabase::master(),
                             QStringLiteral("update aiprojects set defaults_behaviour=?, task_type=?, task_priority=?, "
                                            "protectionlevel=? where uid=?"),
                             {behaviour, taskType, priority, protection, uid});
}

// Fills the struct without storing anything; uid "A" gets the name "Task A".
inline TaskFixture::Task plainTask(const QString &uid, const QString &project, const QString &superUID = QString())
{
    TaskFixture::Task task;
    task.uid = uid;
    task.name = QStringLiteral("Task ") + uid;
    task.project = project;
    task.superUID = superUID;
    return task;
}

} // namespace WritesFixture
