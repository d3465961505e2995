/*
 * Runs read queries over the task, project, context, attachment and sync tables and turns the rows
 * into plain values for the journey tests. One of the two public open calls must succeed first: it
 * registers a named connection, and each query looks that connection up again by the name in
 * m_connection. The list readers go through tasksWhere, firstColumn or progressEntries, which keep
 * a failure's text for error(). The single-value readers leave error() alone and answer a failed
 * query like a missing row, with an empty string or -1.
 */
#include "storedrows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The order matters: tasksWhere reads these columns by position, from uid at 0 to protectionlevel
// at 18. A column added in the middle shifts every later index there, so add new ones at the end.
const QString TaskColumns =
    QStringLiteral("uid, name, completed_dt, deleted_flag, super_uid, aiprojects_uid, priority, task_type, review_dt, duration, "
    "url, comment, delegatedto, flagged, consulted, repeat, start_dt, end_dt, protectionlevel");
}

StoredRows::~StoredRows()
{
    // An empty name means that no open call was made, so there is no connection to remove.
    if (m_connection.isEmpty())
        return;
    // The false keeps the lookup from opening a closed connection. The handle is a temporary that
    // is gone after this statement, because removeDatabase must not run while a handle to the
    // connection is still alive.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool StoredRows::open(const QString &databaseFile)
{
    // The name is fixed, and adding a connection under a name already in use replaces the earlier
    // one, so keep only one of these objects open at a time.
    m_connection = QStringLiteral("journey rows");
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(databaseFile);
    // Connect options count only if set before the connection opens. With read-only access a
    // missing file makes open fail instead of creating an empty database.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    return openConnection(db);
}

bool StoredRows::open(const QSqlDatabase &program)
{
    // A file database is opened anew by its path, which applies the read-only option; a clone
    // would take over the program's own options.
    if (program.driverName() == QLatin1String("QSQLITE"))
        return open(program.databaseName());
    m_connection = QStringLiteral("journey rows");
    return openConnection(QSqlDatabase::cloneDatabase(program, m_connection));
}

// The handle is passed by value but shares the registered connection, so opening it here opens it
// for the later lookups by name. After a failure m_connection stays set, and the destructor still
// removes the connection.
bool StoredRows::openConnection(QSqlDatabase db)
{
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    return true;
}

// A placeholder can stand for a value but not for a column name, so the column is put into the
// text and the value is bound. Null columns become empty strings: a null completed_dt gives "",
// and isCompleted() is then false.
QList<StoredTask> StoredRows::tasksWhere(const QString &column, const QString &value) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The column is one of this class's own, never an outside text.
    query.prepare(QStringLiteral("select %1 from aiitems where %2 = ? order by id").arg(TaskColumns, column));
    query.addBindValue(value);
    QList<StoredTask> tasks;
    if (!query.exec()) {
        // An empty list can mean no match or a failed query; this text tells them apart. It is not
        // cleared by a later query that succeeds.
        m_error = query.lastError().text();
        return tasks;
    }
    while (query.next()) {
        StoredTask task;
        task.uid = query.value(0).toString();
        task.name = query.value(1).toString();
        task.completed = query.value(2).toString();
        task.deleted = query.value(3).toString();
        task.superUID = query.value(4).toString();
        task.projectUID = query.value(5).toString();
        task.priority = query.value(6).toString();
        task.aidType = query.value(7).toString();
        task.reviewDate = query.value(8).toString();
        task.duration = query.value(9).toString();
        task.url = query.value(10).toString();
        task.note = query.value(11).toString();
        task.noteIsHTML = query.value(12).toInt() == 1;
        task.flagged = query.value(13).toString();
        task.colorMarker = query.value(14).toString();
        task.repeatRule = query.value(15).toString();
        task.startDate = query.value(16).toString();
        task.dueDate = query.value(17).toString();
        task.protectionLevel = query.value(18).toString();
        tasks << task;
    }
    return tasks;
}

StoredTask StoredRows::task(const QString &uid) const
{
    // Without a match, value(0) gives a default StoredTask, whose exists() is false.
    return tasksWhere(QStringLiteral("uid"), uid).value(0);
}

QList<StoredTask> StoredRows::tasksNamed(const QString &name) const
{
    // Rows marked as deleted are included, so callers that care must check isDeleted().
    return tasksWhere(QStringLiteral("name"), name);
}

QList<StoredTask> StoredRows::tasksLinkedTo(const QString &url) const
{
    return tasksWhere(QStringLiteral("url"), url);
}

QString StoredRows::projectName(const QString &uid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select name from aiprojects where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

int StoredRows::projectNumber(const QString &uid, const QString &column) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A null column reads as 0, which keeps it distinct from the -1 for no row. The column name
    // goes into the statement unescaped, so pass only fixed names.
    query.prepare(QStringLiteral("select coalesce(%1, 0) from aiprojects where uid = ?").arg(column));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString StoredRows::projectText(const QString &uid, const QString &column) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select coalesce(%1, '') from aiprojects where uid = ?").arg(column));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

QString StoredRows::contextText(const QString &uid, const QString &column) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select %1 from aicontexts where uid = ?").arg(column));
    query.addBindValue(uid);
    // Null is tested after reading, so the column need not be of a text type, as a '' fallback in
    // the SQL could require.
    return query.exec() && query.next() && !query.value(0).isNull() ? query.value(0).toString() : QString();
}

QStringList StoredRows::projectPeople(const QString &projectUID, const QString &role) const
{
    // A null deleted_flag counts as not deleted; testing for 0 alone would drop those links. The
    // join leaves out links whose context row is missing.
    return firstColumn(QStringLiteral("select c.subject from aiprojectcontext l join aicontexts c on c.uid = l.contextuid "
                                      "where l.projectuid = ? and l.type = ? "
                                      "and (l.deleted_flag is null or l.deleted_flag = 0) order by c.subject"),
                       {projectUID, role});
}

QString StoredRows::projectParent(const QString &uid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

QStringList StoredRows::projectsNamed(const QString &name) const
{
    // The uid settles ties between equal creation times, so the order stays repeatable.
    return firstColumn(QStringLiteral("select uid from aiprojects where name = ? order by created_dt, uid"), {name});
}

QString StoredRows::contextName(const QString &uid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select subject from aicontexts where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// If a task has several positions, the smallest counts: 5 and 2 sort as 2. With no position min
// gives null, which becomes 999999999. Completed tasks are listed too.
QStringList StoredRows::manualOrderOf(const QString &projectUID) const
{
    // As the list's query orders them: tasks without a stored position last.
    return firstColumn(QStringLiteral("select i.name from aiitems i where i.aiprojects_uid = ? "
                                      "and (i.deleted_flag = 0 or i.deleted_flag is null) order by coalesce("
                                      "(select min(s.sorting) from aiitemsorting s where s.aitype = 'P' "
                                      "and s.aiprojects_uid = i.aiprojects_uid and s.itemuid = i.uid), 999999999)"),
                       {projectUID});
}

QStringList StoredRows::contextsOf(const QString &itemUID) const
{
    return firstColumn(QStringLiteral("select c.subject from aiitemcontext l join aicontexts c on c.uid = l.contextuid "
                                      "where l.itemuid = ? and (l.type is null or l.type = '') "
                                      "and (l.deleted_flag is null or l.deleted_flag = 0) order by c.subject"),
                       {itemUID});
}

QStringList StoredRows::attachmentsOf(const QString &taskUID) const
{
    // Sorted by link but returning uids: for links ending in "draft" and "final", the uid of
    // "draft" comes first.
    return firstColumn(QStringLiteral("select uid from aiattachments where itemuid = ? order by link"), {taskUID});
}

// Values are bound in list order, so they must follow the question marks in the statement. A null
// in a row still adds an empty string, keeping one entry per row.
QStringList StoredRows::firstColumn(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList texts;
    if (!query.exec()) {
        m_error = query.lastError().text();
        return texts;
    }
    while (query.next())
        texts << query.value(0).toString();
    return texts;
}

int StoredRows::changesLoggedOn(const QString &table) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select count(*) from aisynclog where tablename = ?"));
    query.addBindValue(table);
    // A count yields a row even when nothing matches, so no log entries give 0 and -1 means the
    // query failed.
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString StoredRows::partnerLastSync(const QString &partner) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A partner whose row holds any other success value also gives an empty string.
    query.prepare(QStringLiteral("select lastsync from aisync where syncpartner = ? and success = 'YES'"));
    query.addBindValue(partner);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

QList<StoredProgress> StoredRows::progressEntries(const QString &taskUID) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("select processedby, results, progresspercent from aiitemprogress where itemuid = ? "
                                 "order by id"));
    query.addBindValue(taskUID);
    QList<StoredProgress> entries;
    if (!query.exec()) {
        m_error = query.lastError().text();
        return entries;
    }
    // The selected columns follow the field order of StoredProgress, which is filled by position;
    // a null percentage becomes 0.
    while (query.next())
        entries << StoredProgress{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()};
    return entries;
}
