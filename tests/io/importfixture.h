/*
 * Helpers for import tests: they write or find an input file, run the import that fits its format
 * and read the stored rows back as plain values to compare. The readers all go through rows(),
 * which queries the master connection of TestDatabase, so a test has to open that database first.
 * installFaultOnTaskName() plants a failing trigger before an import, and comparing snapshot()
 * from before and after then shows whether anything stayed behind.
 */
#pragma once

#include "peakmemory.h"
#include "testdatabase.h"
#include "xaimportmanager.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>
#include <QtTest>

// Reads back what an import wrote on "MASTER".
namespace ImportFixture {

inline QList<QVariantMap> rows(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // A failing statement only logs a warning and gives an empty list, so to the caller it looks
    // like a query without matches.
    if (!query.exec())
        qWarning() << sql << query.lastError().text();
    QList<QVariantMap> result;
    while (query.next()) {
        QVariantMap row;
        // Keyed by column name, so of two selected columns with the same name only the last value
        // survives.
        for (int i = 0; i < query.record().count(); ++i)
            row.insert(query.record().fieldName(i), query.value(i));
        result << row;
    }
    return result;
}

inline QVariant value(const QString &sql, const QVariantList &values = {})
{
    const QList<QVariantMap> found = rows(sql, values);
    // A QVariantMap is sorted by key, so first() is the alphabetically first column, not the first
    // selected: "select uid, name" would give the name. Select a single column here. No row gives
    // an invalid QVariant.
    return found.isEmpty() ? QVariant() : found.first().first();
}

inline int count(const QString &table)
{
    // A table name cannot be bound as a value, so it is joined into the statement. A table that
    // cannot be read counts as 0.
    return value(QStringLiteral("select count(*) from ") + table).toInt();
}

// The tasks keyed by name (unique in the fixtures), with their parent's name
// and the columns the imports write.
struct Task
{
    QString uid;
    QString project;
    QString parentName;
    QString comment;
    QString delegatedto;
    QString startDT;
    QString endDT;
    QString completedDT;
    // Kept as a QVariant so that a null duration can be told from a stored 0.
    QVariant duration;
    int flagged = 0;
    QStringList links;
    QStringList contexts;
};

inline QMap<QString, Task> tasksByName()
{
    // Filled in a pass of its own, because a subtask may be read before its parent.
    QMap<QString, QString> nameForUID;
    const QList<QVariantMap> all = rows(QStringLiteral(
        "select uid, name, aiprojects_uid, super_uid, comment, delegatedto, start_dt, end_dt, completed_dt, duration, "
        "flagged from aiitems"));
    for (const QVariantMap &row : all)
        nameForUID.insert(row.value("uid").toString(), row.value("name").toString());
    QMap<QString, Task> tasks;
    for (const QVariantMap &row : all) {
        Task task;
        task.uid = row.value("uid").toString();
        task.project = row.value("aiprojects_uid").toString();
        // A top-level task gets a null string, while a parent uid that matches no task gives "?",
        // so a dangling link does not pass for a top-level task.
        task.parentName = row.value("super_uid").isNull() ? QString() : nameForUID.value(row.value("super_uid").toString(), "?");
        task.comment = row.value("comment").toString();
        task.delegatedto = row.value("delegatedto").toString();
        task.startDT = row.value("start_dt").toString();
        task.endDT = row.value("end_dt").toString();
        task.completedDT = row.value("completed_dt").toString();
        task.duration = row.value("duration");
        task.flagged = row.value("flagged").toInt();
        for (const QVariantMap &link : rows(QStringLiteral("select link from aiattachments where itemuid=? and att_type='URL'"), {task.uid}))
            task.links << link.value("link").toString();
        // The join drops a link whose context row does not exist, so a missing context shows as a
        // missing subject.
        for (const QVariantMap &context : rows(QStringLiteral("select c.subject from aiitemcontext ic, aicontexts c "
                                                              "where ic.contextuid=c.uid and ic.itemuid=?"),
                                               {task.uid}))
            task.contexts << context.value("subject").toString();
        // A second task of the same name would replace the first, so compare the size with
        // count("aiitems") where duplicates matter.
        tasks.insert(row.value("name").toString(), task);
    }
    return tasks;
}

// One change-log row per written row: "INSERT aiitems" -> count.
inline QMap<QString, int> changeLog()
{
    QMap<QString, int> log;
    for (const QVariantMap &row : rows(QStringLiteral("select changetype, tablename from aisynclog")))
        ++log[row.value("changetype").toString() + QLatin1Char(' ') + row.value("tablename").toString()];
    return log;
}

// Every uid of the written tables and of the change log, for "nothing changed".
inline QStringList snapshot()
{
    QStringList lines;
    for (const QString &table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiattachments", "aisynclog"}) {
        // Sorting by uid makes two snapshots comparable line by line. A change to another column
        // leaves the row's line as it was and shows only if it adds a change-log row.
        for (const QVariantMap &row : rows(QStringLiteral("select uid from %1 order by uid").arg(table)))
            lines << table + QLatin1Char(':') + row.value("uid").toString();
    }
    return lines;
}

// A statement fault on the task named BOOM, raised by the database itself.
inline bool installFaultOnTaskName(const QString &backend)
{
    QSqlQuery query(TestDatabase::master());
    // PostgreSQL triggers call a function, so that is created first, and the trigger only if this
    // succeeded.
    if (backend == QLatin1String(TestDatabase::PostgreSQL)) {
        return query.exec(QStringLiteral("create function import_fault() returns trigger as $$ begin "
                                         "if new.name = 'BOOM' then raise exception 'injected fault'; end if; "
                                         "return new; end $$ language plpgsql"))
            && query.exec(QStringLiteral("create trigger import_fault before insert on aiitems for each row "
                                         "execute procedure import_fault()"));
    }
    // In SQLite, abort undoes the failing statement but leaves the transaction open, so rows
    // inserted earlier in it stay until the import rolls back.
    return query.exec(QStringLiteral("create trigger import_fault before insert on aiitems when new.name = 'BOOM' "
                                     "begin select raise(abort, 'injected fault'); end"));
}

inline QString fixturePath(const QString &name)
{
    // Gives an empty string when the fixture is not found.
    return QFINDTESTDATA(QStringLiteral("fixtures/imports/") + name);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The file is flushed and closed as it goes out of scope, so the caller can import it right
    // after the return.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class Format { FreeMind, MindManager, OmniFocus };

inline QString importFile(XAImportManager &manager, Format format, const QString &path)
{
    // Without a default branch, the compiler can warn when a new Format has no case.
    switch (format) {
    case Format::FreeMind:
        return manager.processMindMapFile(path);
    case Format::MindManager:
        return manager.processMindManagerMapFile(path);
    case Format::OmniFocus:
        return manager.processOmniFocusCSVFile(path);
    }
    return QString();
}

// Ends with a line break so that rows can be appended directly.
constexpr char OmniFocusHeader[] =
    "Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,Notes\n";

// An OmniFocus export whose every action names a project and a context no
// other action names.
inline QByteArray distinctNamesCSV(int rows)
{
    QByteArray text = OmniFocusHeader;
    for (int i = 0; i < rows; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Row 0 becomes "1000.1,Action,Task 0,Project 0,Context 0" and six empty fields, which
        // makes the eleven columns of the header.
        text += QByteArray::number(1000 + i) + ".1,Action,Task " + n + ",Project " + n + ",Context " + n + ",,,,,,\n";
    }
    return text;
}

} // namespace ImportFixture

// Lets a test take the format from a data column. Like the enum's other uses in Qt templates, it
// needs the full name at global scope.
Q_DECLARE_METATYPE(ImportFixture::Format)
