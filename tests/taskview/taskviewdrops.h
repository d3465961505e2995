#pragma once

#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "undoredoobject.h"

#include <QDropEvent>
#include <QSignalSpy>
#include <QSqlQuery>

Q_DECLARE_METATYPE(QDropEvent *)

// Tasks to drag around: a three-level branch and two plain tasks in P-WORK,
// a task in P-OTHER, a read-only shared project, a project above the access
// level, and tasks no drop may use (deleted, protected, shared).
namespace TaskViewDrops {

inline bool build(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task deleted = task("X-DEL", "P-MISC");
    deleted.deleted = 1;
    Task secret = task("X-SECRET", "P-MISC");
    secret.protection = 5;
    bool ok = insertProject(db, QStringLiteral("P-WORK"), QStringLiteral("Work"))
        && insertProject(db, QStringLiteral("P-OTHER"), QStringLiteral("Other"))
        && insertProject(db, QStringLiteral("P-MISC"), QStringLiteral("Misc"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-SHARED', 'Shared', 'owner', '0', 'P')"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, protectionlevel, type) "
                                   "values ('P-SECRET', 'Secret', '5', 'P')"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"));
    for (const Task &t : {task("W1", "P-WORK"), task("W1a", "P-WORK", "W1"), task("W1a1", "P-WORK", "W1a"),
                          task("W2", "P-WORK"), task("W3", "P-WORK"), task("O1", "P-OTHER"),
                          task("S1", "P-SHARED"), deleted, secret})
        ok = ok && insertTask(db, t);
    return ok && linkContext(db, QStringLiteral("W2"), QStringLiteral("C-HOME"))
        && linkContext(db, QStringLiteral("W3"), QStringLiteral("C-HOME"))
        && exec(db, QStringLiteral("delete from aisynclog"));
}

inline void reset()
{
    QSqlDatabase db = TestDatabase::master();
    for (const char *table : {"aiitems", "aiitemsorting", "aiitemcontext", "aicontexts"})
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from %1").arg(QLatin1String(table))));
    QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiprojects where uid like 'P-%'")));
    QVERIFY(build(db));
}

inline ViewCase work(int sortOrder = 5)
{
    ViewCase view = TaskViewFixture::project(QStringLiteral("P-WORK"));
    view.sortOrder = sortOrder;
    return view;
}

inline ViewCase home(int sortOrder = 5)
{
    ViewCase view = TaskViewFixture::context();
    view.sortOrder = sortOrder;
    return view;
}

inline QString stored(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// "uid parent project" of each task, by uid.
inline QStringList tree()
{
    QSqlQuery query(TestDatabase::master());
    QStringList rows;
    if (query.exec(QStringLiteral("select uid, coalesce(super_uid, ''), aiprojects_uid from aiitems order by uid"))) {
        while (query.next())
            rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                   query.value(2).toString());
    }
    return rows;
}

// The tasks of one level of a project, in the order the project's list in
// the user's order shows them.
inline QStringList manualOrder(const QString &kind, const QString &list, const QString &parent)
{
    QSqlQuery query(TestDatabase::master());
    // A context's list is flat: its tasks are those linked to it.
    if (kind == QLatin1String("C")) {
        query.prepare(QStringLiteral("select distinct ai.uid, ai.id from aiitems ai join aiitemcontext ac on "
                                     "ac.itemuid=ai.uid where ac.contextuid=? and (ai.deleted_flag=0 or "
                                     "ai.deleted_flag is null) order by ai.id"));
        query.addBindValue(list);
    } else {
        query.prepare(QStringLiteral("select uid from aiitems where aiprojects_uid=? and coalesce(super_uid, '')=? "
                                     "and (deleted_flag=0 or deleted_flag is null) order by id"));
        query.addBindValue(list);
        query.addBindValue(parent.isNull() ? QStringLiteral("") : parent);
    }
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return TaskFixture::inStoredOrder(TestDatabase::master(), kind, list, uids);
}

// The tasks of the order rows a reorder record holds, by position; the
// tasks of one level when the rows hold one.
// The tasks of order rows as an undo record holds them, by their positions.
inline QStringList orderTasks(const QVariant &rows)
{
    QMultiMap<int, QString> byPosition;
    for (const QVariant &row : rows.toList())
        byPosition.insert(row.toStringList().value(2).toInt(), row.toStringList().value(1));
    return byPosition.values();
}

// "kind uid field value1 value2 value3" of each undo record handed over.
inline QStringList records(const QSignalSpy &spy)
{
    auto text = [](const QVariant &value) {
        return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    };
    QStringList texts;
    for (const QList<QVariant> &arguments : spy) {
        const auto *record = arguments.at(0).value<UndoRedoObject *>();
        texts << QStringLiteral("%1 %2 %3 [%4] [%5] [%6]")
                     .arg(record->kind())
                     .arg(record->text1(), record->text2(), text(record->value1()), text(record->value2()),
                          text(record->value3()));
    }
    return texts;
}

// The second argument of each two-argument counter signal, sorted.
inline QStringList countedProjects(const QSignalSpy &spy)
{
    QStringList projects;
    for (const QList<QVariant> &arguments : spy)
        projects << arguments.at(1).toString();
    projects.sort();
    return projects;
}

inline QQuickItem *node(const TaskViewScene &scene, const QString &uid)
{
    return scene.controller.nodeForUID(uid);
}

} // namespace TaskViewDrops
