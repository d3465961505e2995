/*
 * Fills the library tests' tables and reads them back through small helpers that share the
 * "MASTER" connection of TestDatabase, so a fresh database has to be open before a call. The
 * writers give false when a statement fails, for the tests to check with QVERIFY. The readers hide
 * a failed query behind an empty result, and on top of them stand helpers for stored parents, the
 * manual order and the change log. RecordingDispatcher takes the sync client's place and notes
 * requests in the same text form as the change log, so a test can compare both with one expected
 * list.
 */
#pragma once

#include "countrows.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "../taskmodel/taskfixture.h"
#include "syncdispatcher.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QtTest>

// Rows for the library tests, written with bound values on "MASTER".
namespace LibraryFixture {

inline bool run(const QString &sql, const QVariantList &values = {})
{
    return TaskFixture::exec(TestDatabase::master(), sql, values);
}

// A null with a type, which is bound as SQL NULL. The add functions use it for an empty parent
// uid, so that a top-level row holds NULL and not an empty text.
inline QVariant nullText()
{
    return QVariant(QVariant::String);
}

inline QVariant nullInt()
{
    return QVariant(QVariant::Int);
}

inline bool addProject(const QString &uid, const QString &name, const QString &superUID = QString(), int runstatus = 0,
                       const QString &informonprogress = QString())
{
    return run(QStringLiteral("insert into aiprojects (uid, name, super_uid, runstatus, informonprogress, category, "
                              "flagged, status) values (?, ?, ?, ?, ?, 0, 0, 0)"),
               {uid, name, superUID.isEmpty() ? nullText() : superUID, runstatus,
                informonprogress.isEmpty() ? nullText() : informonprogress});
}

inline bool addContext(const QString &uid, const QString &subject, const QString &superUID = QString())
{
    return run(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
               {uid, subject, superUID.isEmpty() ? nullText() : superUID});
}

// The defaults describe an open, undeleted task without a protection level, parent or review date,
// so a test sets just the fields it is about.
struct Task
{
    QString uid;
    QString project;
    bool completed = false;
    int deleted = 0;
    QVariant protection = nullInt();
    QString superUID;
    QString reviewDate;
};

// The name is made from the uid: "t1" becomes "Task t1". Empty parent and review date go in as
// NULL, but the project is bound as it stands.
inline bool addTask(const Task &task)
{
    return run(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, completed_dt, deleted_flag, "
                              "protectionlevel, super_uid, review_dt) values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {task.uid, QStringLiteral("Task ") + task.uid, task.project,
                task.completed ? QVariant(QStringLiteral("2024-01-02 10:00:00 +0000")) : nullText(), task.deleted,
                task.protection, task.superUID.isEmpty() ? nullText() : task.superUID,
                task.reviewDate.isEmpty() ? nullText() : task.reviewDate});
}

inline bool addLink(const QString &uid, const QString &item, const QString &context, const QString &type = QString(),
                    int deleted = 0)
{
    // A type left out is a null string, which would be bound as NULL. It is turned into an empty
    // text because a plain link is looked up with type='', which NULL does not match.
    return run(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                              "values (?, ?, ?, ?, ?)"),
               {uid, item, context, type.isNull() ? QStringLiteral("") : type, deleted});
}

// Gives the first column of the first row. A failed query, no row and a stored NULL all make
// isNull() true, so a test for NULL should also make sure that the row exists.
inline QVariant value(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// A failed query gives the same empty list as one without rows, and a NULL value comes back as an
// empty string.
inline QStringList column(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    QStringList result;
    if (query.exec()) {
        while (query.next())
            result << query.value(0).toString();
    }
    return result;
}

// The stored parent of a project or context ("" at the top level).
inline QString parentOf(const QString &table, const QString &uid)
{
    // The table name is joined into the text because a placeholder can stand for a value only. An
    // unknown uid gives "" too, just like a top-level entry.
    return value(QStringLiteral("select coalesce(super_uid, '') from ") + table + QStringLiteral(" where uid=?"), {uid})
        .toString();
}

// The stored hand-made order of a tree, as uids by position.
inline QStringList storedOrder(const QString &prefix)
{
    // substr counts from 1 and "PSORT " has six characters, so position 7 starts the uid: "PSORT
    // p0003" gives "p0003". Any other prefix needs the same length.
    return column(QStringLiteral("select substr(aiprojects_uid, 7) from aiitemsorting where aiprojects_uid like ? "
                                 "order by sorting"),
                  {prefix + QLatin1Char('%')});
}

// A long library: top-level projects p0000, p0001, ... in that order, their
// positions with room between them (1024 apart from 1024), or 0 to n-1 as older files
// hold them; `tight` gets the position right after the one of the project
// before it.
enum class Spacing { Roomy, Dense };

inline bool addLongLibrary(int projects, Spacing spacing, const QString &tight = QString())
{
    QSqlDatabase db = TestDatabase::master();
    if (!db.transaction())
        return false;
    QSqlQuery project(db);
    QSqlQuery sorting(db);
    project.prepare(QStringLiteral("insert into aiprojects (uid, name, category, flagged, status) values (?, ?, 0, 0, 0)"));
    sorting.prepare(QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)"));
    // Each step adds to the position before it is stored, so a dense library starts at -1 to give
    // its first project 0.
    qint64 position = spacing == Spacing::Dense ? -1 : 0;
    for (int i = 0; i < projects; ++i) {
        const QString uid = QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'));
        // The || binds tighter than the ?:, so either condition gives a step of 1. Roomy with
        // `tight` p0002 stores 1024, 2048, 2049, 3073.
        position += uid == tight || spacing == Spacing::Dense ? 1 : 1024;
        project.addBindValue(uid);
        project.addBindValue(uid.toUpper());
        sorting.addBindValue(QStringLiteral("s") + uid);
        sorting.addBindValue(QStringLiteral("PSORT ") + uid);
        sorting.addBindValue(position);
        if (!project.exec() || !sorting.exec())
            return false;
    }
    // The log is emptied after the commit, so that changeLog() then lists just what the test
    // itself causes.
    return db.commit() && run("delete from aisynclog");
}

// The deck's entries as the model shows them, "uid:level", built-in rows left out.
inline QStringList shownEntries(const ProjectListModel &model)
{
    QStringList entries;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString uid = index.data(ProjectListModel::UidRole).toString();
        const int level = index.data(ProjectListModel::LevelRole).toInt();
        // Rows with a negative level are left out as well, whatever their uid.
        if (level >= 0 && !ReservedUID::isReserved(uid))
            entries << uid + QLatin1Char(':') + QString::number(level);
    }
    return entries;
}

// Change-log rows as "changetype table uid", oldest first.
inline QStringList changeLog()
{
    return column(QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog order by id"));
}

// Records every change a model hands to the sync client.
class RecordingDispatcher : public SyncDispatcher
{
public:
    QStringList requests;
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override
    {
        requests << changetype + QLatin1Char(' ') + table + QLatin1Char(' ') + uid;
    }
};

} // namespace LibraryFixture
