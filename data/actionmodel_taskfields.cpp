/*
 * Answers questions about tasks from the database: single fields, notes, subtasks, attachments and
 * linked contexts. Each method builds a select, runs it on the model's connection and turns the
 * rows into text, numbers, lists or hashes. Single-value getters funnel through lastText, so a
 * missing row, a NULL and a failed query look the same to their callers. Methods that take a list
 * of uids let SqlInList spread it over "in (...)" queries instead of asking once per task. The
 * context queries are pieced together from shared SQL fragments, so the order of the fragments and
 * of the bound values must stay in step.
 */
#include "actionmodel.h"

#include "dataobject.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "xadbhelper.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// The name is already translated, while the icon is an unfinished path:
// getAttachmentNameListForUID appends the scale suffix and ".png".
struct AttachmentLook
{
    QString name;
    QString icon;
};

const QString ImageIcon = QStringLiteral("qrc:/QMLUI/Map/pics/1191-file-type-image");
const QString LinkIcon = QStringLiteral("qrc:/QMLUI/Map/pics/1195-file-type-html");
const QString PaperclipIcon = QStringLiteral("qrc:/QMLUI/Map/pics/770-paperclip20px");

// The stored type decides first; the link is looked at only for URL and FILE. An unknown or empty
// type still gets a usable look from the last line.
AttachmentLook attachmentLook(const QString &type, const QString &link)
{
    if (type == QLatin1String("PictureMemo"))
        return {ActionModel::tr("Image"), ImageIcon};
    if (type == QLatin1String("VoiceMemo"))
        return {ActionModel::tr("Audio"), QStringLiteral("qrc:/QMLUI/Map/pics/1194-file-type-sound-recording")};
    if (type == QLatin1String("URL")) {
        static const QList<QPair<QString, const char *>> schemes = {
            {QStringLiteral("http:"), QT_TRANSLATE_NOOP("ActionModel", "Web Link")},
            {QStringLiteral("https:"), QT_TRANSLATE_NOOP("ActionModel", "SSL Link")},
            {QStringLiteral("message:"), QT_TRANSLATE_NOOP("ActionModel", "Mail Link")},
            {QStringLiteral("ical:"), QT_TRANSLATE_NOOP("ActionModel", "iCal Link")}};
        for (const auto &scheme : schemes) {
            if (link.startsWith(scheme.first))
                return {ActionModel::tr(scheme.second), LinkIcon};
        }
        // Reached by links with a scheme that is not in the table, and by empty links.
        return {ActionModel::tr("URL"), LinkIcon};
    }
    if (type == QLatin1String("FILE")) {
        // Takes what follows the last dot: "scan.tar.png" gives "png". Without a dot lastIndexOf
        // returns -1, so mid(0) yields the whole link.
        const QString extension = link.mid(link.lastIndexOf(QLatin1Char('.')) + 1);
        static const QStringList images = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("gif"),
                                           QStringLiteral("jpeg")};
        if (images.contains(extension))
            return {ActionModel::tr("Image"), ImageIcon};
        if (extension == QLatin1String("eml"))
            return {ActionModel::tr("Mail"), QStringLiteral("qrc:/QMLUI/Map/pics/730-envelope20px")};
        return {ActionModel::tr("File"), PaperclipIcon};
    }
    return {ActionModel::tr("Attachment"), PaperclipIcon};
}
} // namespace

QString ActionModel::lastText(const SqlStatement &sql)
{
    return lastTextOn(db, sql);
}

// Reads the first column and lets the last row win, so a query that can match several rows needs
// an "order by" to have a defined answer. No rows, a NULL in the last row and a failed query all
// give the empty text.
QString ActionModel::lastTextOn(QSqlDatabase db, const SqlStatement &sql)
{
    SqlRows query;
    QString value = QStringLiteral("");
    if (SqlRunner::exec(db, sql, &query)) {
        // A NULL is no value, whatever the column's type (the server's
        // driver would turn a NULL number into "0").
        while (query.next())
            value = query.value(0).isNull() ? QStringLiteral("") : query.value(0).toString();
    }
    return value;
}

// Empty or non-numeric text converts to 0, so a failed query can't be told from a real count of 0.
int ActionModel::lastNumber(const SqlStatement &sql)
{
    return lastText(sql).toInt(nullptr, 10);
}

// Rows whose first column is NULL or empty don't count, and the loop stops at the first real uid.
// A failed query also gives false, so false is no proof that nothing is there.
bool ActionModel::hasRowWithUID(const SqlStatement &sql)
{
    SqlRows query;
    if (!SqlRunner::exec(db, sql, &query))
        return false;
    while (query.next()) {
        if (!query.value(0).toString().isEmpty())
            return true;
    }
    return false;
}

// There is no condition on deleted_flag, so a task marked as deleted still answers. The getters
// for the other columns below read in the same way.
QString ActionModel::getNameForUID(const QString &uid)
{
    return lastText(byUID("select name from aiitems where uid=?", uid));
}

QString ActionModel::getCreatedDateForUID(const QString &uid)
{
    return lastText(byUID("select created_dt from aiitems where uid=?", uid));
}

QString ActionModel::getEndDateForUID(const QString &uid)
{
    return lastText(byUID("select end_dt from aiitems where uid=?", uid));
}

QString ActionModel::getReviewDateForUID(const QString &uid)
{
    return lastText(byUID("select review_dt from aiitems where uid=?", uid));
}

// Stays text so that a task without a duration (empty) differs from one with a stored "0".
QString ActionModel::getDurationForUID(const QString &uid)
{
    return lastText(byUID("select duration from aiitems where uid=?", uid));
}

// An unset level and an unknown uid both come out as 0.
int ActionModel::getProtectionLevelForUID(const QString &uid)
{
    return lastText(byUID("select protectionlevel from aiitems where uid=?", uid)).toInt();
}

QString ActionModel::getProjectUIDForUID(const QString &uid)
{
    return lastText(byUID("select aiprojects_uid from aiitems where uid=?", uid));
}

QString ActionModel::getSuperUIDForUID(const QString &uid)
{
    return lastText(byUID("select super_uid from aiitems where uid=?", uid));
}

// The result of readTaskNote can be ignored because it leaves note untouched when it finds no row,
// and the empty text set beforehand is returned.
QString ActionModel::getCommentForUID(const QString &uid)
{
    QString note = QStringLiteral("");
    readTaskNote(uid, &note, nullptr);
    return note;
}

// Returns true only if a row was read; otherwise neither output is written. opened must point to a
// string, while stored may be null.
bool ActionModel::readTaskNote(const QString &uid, QString *opened, QVariant *stored)
{
    SqlRows query;
    if (!SqlRunner::exec(db, byUID("select comment, delegatedto from aiitems where uid=?", uid), &query))
        return false;
    bool found = false;
    while (query.next()) {
        found = true;
        const QString comment = query.value(0).toString();
        // delegatedto other than 0 marks a rich-text note.
        *opened = query.value(1).toString().toInt() != 0 ? comment : XADBHelper::plainTextToHTML(comment);
        // Hands over the column as it was read, before any conversion to HTML, so the caller can
        // still tell NULL from an empty note.
        if (stored)
            *stored = query.value(0);
    }
    return found;
}

// Counts completed and deleted subtasks too, unlike the two checks that follow.
bool ActionModel::hasSubtasks(const QString &uid)
{
    return hasRowWithUID(byUID("select uid from aiitems where super_uid=?", uid));
}

// The NULL test beside deleted_flag=0 is needed because in SQL a comparison with NULL is not true,
// and rows that never had the flag set would drop out.
bool ActionModel::hasOpenSubtasks(const QString &uid)
{
    return hasRowWithUID(byUID("select uid from aiitems where completed_dt is null and (deleted_flag=0 or deleted_flag is null)"
                               " and super_uid=?",
                               uid));
}

// Completed subtasks count here; only deleted ones are left out.
bool ActionModel::hasUndeletedSubtasks(const QString &uid)
{
    return hasRowWithUID(byUID("select uid from aiitems where (deleted_flag=0 or deleted_flag is null) and super_uid=?", uid));
}

QStringList ActionModel::getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid)
{
    qCDebug(lcData) << "bool ActionModel::getSubtasksUIDListForTaskUID(QString uid, QString projectuid)" << uid
                    << projectuid;
    // The starting uid is marked as visited first, so a cycle leading back to it can't put the
    // task into its own list of subtasks.
    QSet<QString> visited{uid};
    QStringList result;
    collectSubtasks(uid, projectuid, visited, result);
    return result;
}

// Walks depth first with one query per task found, adding each child before its own subtasks: if A
// has B and C, and B has D, the result is B, D, C. Siblings come in whatever order the database
// returns, and deleted or completed tasks are included.
void ActionModel::collectSubtasks(const QString &uid, const QString &projectuid, QSet<QString> &visited,
                                  QStringList &result)
{
    SqlStatement sql;
    // For the section header the first level is every task of the project, not the children of a
    // parent. A nested task is then met twice, once through its parent and once in this list, and
    // visited keeps it from being added again.
    if (uid == ReservedUID::SectionHeader) {
        sql = byUID("select uid from aiitems where aiprojects_uid=?", projectuid);
    } else {
        sql = byUID("select uid from aiitems where super_uid=?", uid);
        // An empty projectuid follows subtasks into any project. The value is appended after the
        // uid because placeholders are filled in order.
        if (!projectuid.isEmpty()) {
            sql.text += QStringLiteral(" and aiprojects_uid=?");
            sql.values << projectuid;
        }
    }
    for (const QString &child : SqlRunner::column(db, sql)) {
        // A uid met before ends the walk there: stored cycles stay finite.
        if (child.isEmpty() || visited.contains(child))
            continue;
        // Must happen before the recursive call: with A under B and B under A, marking afterwards
        // would never end.
        visited.insert(child);
        result << child;
        collectSubtasks(child, projectuid, visited, result);
    }
}

int ActionModel::getAttachmentCountForUID(const QString &uid)
{
    return lastNumber(byUID("select count(*) from aiattachments where itemuid=?", uid));
}

// The grouping yields no row for a task without attachments. The %1 is left in the text for
// SqlInList to fill with the uids.
QHash<QString, int> ActionModel::getAttachmentCountsForUIDs(const QStringList &uids)
{
    return SqlInList::valuesByUID<int>(
        db, QStringLiteral("select itemuid, count(*) from aiattachments where itemuid in (%1) group by itemuid"), uids);
}

QHash<QString, int> ActionModel::getOpenSubtaskCountsForUIDs(const QStringList &uids)
{
    // Only the parent link narrows the rows: a condition on the other columns
    // would let the database scan every open task instead of the subtasks.
    QHash<QString, int> counts;
    for (const SqlStatement &sql : SqlInList::statements(
             db, QStringLiteral("select super_uid, completed_dt, deleted_flag from aiitems where super_uid in (%1)"),
             uids)) {
        SqlRows rows;
        // A failed batch is skipped and the others still count, so its tasks are absent from the
        // result, just like tasks without open subtasks.
        if (!SqlRunner::exec(db, sql, &rows))
            continue;
        while (rows.next()) {
            // A NULL flag converts to 0, which matches the SQL condition in hasOpenSubtasks. Of
            // three subtasks, one open, one completed and one open but deleted, only the first is
            // counted.
            if (rows.value(1).isNull() && rows.value(2).toInt() == 0)
                ++counts[rows.value(0).toString()];
        }
    }
    return counts;
}

QHash<QString, QString> ActionModel::getCreatedDatesForUIDs(const QStringList &uids)
{
    return SqlInList::valuesByUID<QString>(db, QStringLiteral("select uid, created_dt from aiitems where uid in (%1)"),
                                           uids);
}

QStringList ActionModel::getAttachmentListForUID(const QString &uid, bool filesOnly)
{
    qCDebug(lcData) << "QStringList ActionModel::getAttachmentListForUID(QString uid, bool filesOnly)" << uid
                    << filesOnly;
    // Returns the uids of attachments, not their links; getAttachmentLinkForUID takes such a uid.
    SqlStatement sql = byUID("select uid from aiattachments where itemuid=?", uid);
    if (filesOnly)
        sql.text += QStringLiteral(" and att_type <> 'URL'");
    return SqlRunner::column(db, sql);
}

QString ActionModel::getAttachmentLinkForUID(const QString &uid)
{
    qCDebug(lcData) << "getAttachmentLinkForUID:" << uid;
    // Since lastText keeps the last row, the sorting makes the highest link win should several
    // rows share the uid.
    return lastText(byUID("select link from aiattachments where uid=? order by link", uid));
}

// The objects are created here and no pointer to them is kept, so they pass to the caller. A
// failed query gives an empty list.
QList<DataObject *> ActionModel::getAttachmentNameListForUID(const QString &uid)
{
    qCDebug(lcData) << "getAttachmentNameListForUID:" << uid;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QString suffix = screen && screen->logicalDotsPerInch() > 148 ? QStringLiteral("@2x") : QString();
    QList<DataObject *> attachments;
    SqlRows query;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select uid, link, rating, comment, att_type from aiattachments where itemuid=?")
                                          + SqlDialect::orderBy(SqlDialect::of(db), {QStringLiteral("link")},
                                                                QStringLiteral("id")),
                                      {uid}),
                         &query))
        return attachments;
    while (query.next()) {
        const QString link = query.value(1).toString();
        const QString type = query.value(4).toString();
        const AttachmentLook look = attachmentLook(type, link);
        attachments << new DataObject(look.name, link, look.icon + suffix + QStringLiteral(".png"),
                                      query.value(0).toString(), type, nullptr);
    }
    return attachments;
}

namespace {
// Contexts joined to their links, live ones only; the link table is "ic",
// whose deleted flag is the column named.
QString contextRoleJoin(const QString &linkTable, const QString &linkDeleted = QStringLiteral("ic.deleted_flag"))
{
    // Ends inside the where clause, so callers can append further " and ..." conditions. Both %2
    // places receive the same column expression.
    return QStringLiteral("from aicontexts cs, %1 ic "
                          " where cs.uid = ic.contextuid and (cs.deleted_flag=0 or cs.deleted_flag is null)"
                          " and (%2=0 or %2 is null)")
        .arg(linkTable, linkDeleted);
}

// Contexts by name, in the order they were stored where names are the same.
QString subjectOrder(const QSqlDatabase &db)
{
    return SqlDialect::orderBy(SqlDialect::of(db), {QStringLiteral("cs.subject")}, QStringLiteral("cs.id"));
}

// Links of every role, by the type column named.
QString allRolesFilter(const QString &type = QStringLiteral("ic.type"))
{
    // The outer parentheses keep the "or" chain from swallowing the conditions around it. Links
    // with any other type are left out.
    return QStringLiteral(" and (%1 = '' or %1 is null or %1 ='R' or %1='A' or %1 ='C' or %1='I') ").arg(type);
}
} // namespace

// Descending type puts R first, then I, C, A and the empty type; within a role the contexts go by
// name.
QString ActionModel::contextRoleOrder() const
{
    return SqlDialect::orderBy(SqlDialect::of(db), {QStringLiteral("ic.type desc"), QStringLiteral("cs.subject")},
                               QStringLiteral("cs.id"));
}

// Each entry is context uid, role, subject. linkTable and ownerColumn become part of the SQL text,
// since names can't be bound, so they must be fixed names from the code and not user input. "ALL"
// takes every known role, an empty contextType only links without a role.
QList<QStringList> ActionModel::contextRoleList(const QString &linkTable, const QString &ownerColumn,
                                                const QString &uid, const QString &contextType)
{
    QString sql = QStringLiteral("select cs.uid, ic.type, cs.subject ") + contextRoleJoin(linkTable);
    QVariantList values;
    if (contextType == QLatin1String("ALL")) {
        sql += allRolesFilter();
    } else if (contextType.isEmpty()) {
        sql += QStringLiteral(" and (ic.type = '' or ic.type is null) ");
    } else {
        sql += QStringLiteral(" and ic.type = ? ");
        values << contextType;
    }
    sql += QStringLiteral(" and ic.%1=?").arg(ownerColumn) + contextRoleOrder();
    // The uid goes last because its placeholder follows the optional one for the type.
    values << uid;
    QList<QStringList> links;
    SqlRows query;
    if (SqlRunner::exec(db, SqlStatement(sql, values), &query)) {
        while (query.next())
            links << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    }
    return links;
}

QList<QStringList> ActionModel::getContextRACIUIDListForUID(const QString &uid, const QString &contextType)
{
    return contextRoleList(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), uid, contextType);
}

QHash<QString, QList<QStringList>> ActionModel::getContextRACIUIDListsForUIDs(const QStringList &uids)
{
    // The order within one task is the order of the single-task answer. The
    // links are found by their tasks: SQLite would otherwise walk the index
    // of the deleted flag or of the role through every link.
    const SqlDialect::Kind kind = SqlDialect::of(db);
    // The final "in (%1)" is joined on after the helpers have filled in their own placeholders, so
    // it survives for SqlInList. Calling arg() on the whole text here would use it up.
    const QString text = QStringLiteral("select ic.itemuid, cs.uid, ic.type, cs.subject ")
        + contextRoleJoin(QStringLiteral("aiitemcontext"), SqlDialect::unindexed(kind, QStringLiteral("ic.deleted_flag")))
        + allRolesFilter(SqlDialect::unindexed(kind, QStringLiteral("ic.type"))) + QStringLiteral(" and ic.itemuid in (%1)")
        + contextRoleOrder();
    QHash<QString, QList<QStringList>> links;
    for (const SqlStatement &sql : SqlInList::statements(db, text, uids)) {
        SqlRows query;
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next()) {
            // Rows of different tasks arrive mixed, sorted by role and name; appending each to its
            // own task's list keeps that order within the task. Tasks without links get no entry.
            links[query.value(0).toString()]
                << QStringList{query.value(1).toString(), query.value(2).toString(), query.value(3).toString()};
        }
    }
    return links;
}

// Here "ALL" adds no condition on the type at all, so links of any type are returned, and the
// order is by name alone, not by role.
QStringList ActionModel::getContextUIDListForUID(const QString &uid, const QString &contextType)
{
    SqlStatement sql(QStringLiteral("select cs.uid from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                                    " and (cs.deleted_flag=0 or cs.deleted_flag is null)"
                                    " and (ic.deleted_flag=0 or ic.deleted_flag is null) and "));
    // The text so far ends in "and", and each branch must end in "and" as well, because the
    // itemuid condition is appended directly behind it.
    if (contextType.isEmpty()) {
        sql.text += QStringLiteral("(ic.type = '' or ic.type is null) and");
    } else if (contextType != QLatin1String("ALL")) {
        sql.text += QStringLiteral(" ic.type = ? and");
        sql.values << contextType;
    }
    sql.text += QStringLiteral(" ic.itemuid=?") + subjectOrder(db);
    sql.values << uid;
    return SqlRunner::column(db, sql);
}

// Gives the names as one text for display, such as "Home, Phone", or an empty text when there are
// no links. contextType is compared literally, with empty meaning links without a role.
QString ActionModel::getContextsForUID(const QString &uid, const QString &contextType)
{
    SqlStatement sql(QStringLiteral("select cs.subject from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                                    " and (ic.deleted_flag=0 or ic.deleted_flag is null) and "));
    if (contextType.isEmpty()) {
        sql.text += QStringLiteral("(ic.type = '' or ic.type is null)");
    } else {
        sql.text += QStringLiteral(" ic.type = ?");
        sql.values << contextType;
    }
    sql.text += QStringLiteral(" and ic.itemuid=?") + subjectOrder(db);
    sql.values << uid;
    return SqlRunner::column(db, sql).join(QStringLiteral(", "));
}
