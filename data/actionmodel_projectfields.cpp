/*
 * Answers questions about single project and context rows, the folder trees below them and the
 * tasks linked to them. Names of built-in lists come from a table in the code, which is asked
 * before the database, so a translated title wins over a stored name. Project labels (name and
 * category) are gathered in bulk: takeProjectLabels keeps labels together with the stamp of the
 * read they came from, and getProjectLabelsForProjectUIDs uses them while the data stamp is
 * unchanged and selects the rest. The folder and task walks carry a set of visited uids, so stored
 * cycles end.
 */
#include "actionmodel.h"

#include "dbschema.h"
#include "logging.h"
#include "recordfieldsasread.h"
#include "reserveduids.h"
#include "sqldialect.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "storagenames.h"

namespace {
using StorageNames::Contexts;
using StorageNames::Projects;

// The view lists that have no project row of their own.
bool isViewUID(const QString &uid)
{
    // Built once, on the first call. Inbox, Completed and Deleted are left out although viewNames
    // has titles for them: their category, flag and status are still looked up in aiprojects.
    static const QStringList uids = {
        ReservedUID::ReviewOverdue, ReservedUID::ProjectDashboard, ReservedUID::ReviewNextSteps,
        ReservedUID::ReviewToday, ReservedUID::ReviewTomorrow, ReservedUID::ReviewThisWeek,
        ReservedUID::ReviewNextWeek, ReservedUID::ReviewDuration, ReservedUID::ReviewFlagged,
        ReservedUID::ReviewPriority, ReservedUID::ReviewRepeating, ReservedUID::ReviewSomeday,
        ReservedUID::ReviewEverything};
    return uids.contains(uid);
}

// The two untranslated titles of one built-in list. QT_TRANSLATE_NOOP just marks the texts for
// extraction; builtInListName translates them at each call. The context "ActionModel" has to be
// the one tr() uses there, or the translations are not found.
struct ViewName
{
    QLatin1String uid;
    // Used when shorttext is set: ReviewDuration gives "Duration" here and "Review by Duration" as
    // the long name.
    const char *shortName;
    const char *longName;
};

// Searched from the top by builtInListName. A uid that isViewUID knows needs an entry here too:
// its row is not read for a label, so without one its name would stay empty.
const ViewName viewNames[] = {
    {ReservedUID::Inbox, QT_TRANSLATE_NOOP("ActionModel", "Inbox"), QT_TRANSLATE_NOOP("ActionModel", "Inbox")},
    {ReservedUID::Completed, QT_TRANSLATE_NOOP("ActionModel", "COMPLETED"),
     QT_TRANSLATE_NOOP("ActionModel", "COMPLETED")},
    {ReservedUID::Deleted, QT_TRANSLATE_NOOP("ActionModel", "TRASH"), QT_TRANSLATE_NOOP("ActionModel", "TRASH")},
    {ReservedUID::ReviewOverdue, QT_TRANSLATE_NOOP("ActionModel", "Overdue"),
     QT_TRANSLATE_NOOP("ActionModel", "Overdue")},
    {ReservedUID::ProjectDashboard, QT_TRANSLATE_NOOP("ActionModel", "Dashboard"),
     QT_TRANSLATE_NOOP("ActionModel", "Project Dashboard")},
    {ReservedUID::ReviewNextSteps, QT_TRANSLATE_NOOP("ActionModel", "Next Steps"),
     QT_TRANSLATE_NOOP("ActionModel", "Next Actions")},
    {ReservedUID::ReviewToday, QT_TRANSLATE_NOOP("ActionModel", "Today"), QT_TRANSLATE_NOOP("ActionModel", "Today")},
    {ReservedUID::ReviewTomorrow, QT_TRANSLATE_NOOP("ActionModel", "Tomorrow"),
     QT_TRANSLATE_NOOP("ActionModel", "Tomorrow")},
    {ReservedUID::ReviewThisWeek, QT_TRANSLATE_NOOP("ActionModel", "This Week"),
     QT_TRANSLATE_NOOP("ActionModel", "This Week")},
    {ReservedUID::ReviewNextWeek, QT_TRANSLATE_NOOP("ActionModel", "Next Week"),
     QT_TRANSLATE_NOOP("ActionModel", "Next Week")},
    {ReservedUID::ReviewDuration, QT_TRANSLATE_NOOP("ActionModel", "Duration"),
     QT_TRANSLATE_NOOP("ActionModel", "Review by Duration")},
    {ReservedUID::ReviewFlagged, QT_TRANSLATE_NOOP("ActionModel", "Flagged"),
     QT_TRANSLATE_NOOP("ActionModel", "Review Flagged")},
    {ReservedUID::ReviewPriority, QT_TRANSLATE_NOOP("ActionModel", "Priority"),
     QT_TRANSLATE_NOOP("ActionModel", "Review by Priority")},
    {ReservedUID::ReviewRepeating, QT_TRANSLATE_NOOP("ActionModel", "Repeating"),
     QT_TRANSLATE_NOOP("ActionModel", "Review Repeating")},
    {ReservedUID::ReviewSomeday, QT_TRANSLATE_NOOP("ActionModel", "Someday"),
     QT_TRANSLATE_NOOP("ActionModel", "Review Someday")},
    {ReservedUID::ReviewEverything, QT_TRANSLATE_NOOP("ActionModel", "Everything"),
     QT_TRANSLATE_NOOP("ActionModel", "Review Everything")},
};
} // namespace

// Reduces a stored code to exactly one character: "3" stays "3", while an empty text and "12" both
// become "0".
QString ActionModel::singleCharacterOrZero(const QString &value)
{
    return value.size() == 1 ? value : QStringLiteral("0");
}

// The name to show above the list. While a filter title applies, it is returned whatever the uid
// is, and the project's own name is not looked up.
QString ActionModel::getProjectNameForProjectUID(const QString &uid, bool shorttext)
{
    qCDebug(lcData) << "QString ActionModel::getProjectNameForProjectUID(QString uid, bool shorttext)" << uid
                    << shorttext;
    const QString title = filteredListTitle(shorttext);
    return title.isEmpty() ? getOwnProjectNameForProjectUID(uid, shorttext) : title;
}

// The bulk form of getProjectNameForProjectUID, which spares a lookup per uid. Duplicate uids
// share one entry.
QHash<QString, QString> ActionModel::getProjectNameForProjectUIDs(const QStringList &uids, bool shorttext)
{
    QHash<QString, QString> names;
    const QString title = filteredListTitle(shorttext);
    // A filter title covers the whole list, so each uid gets the same text and the database is not
    // read.
    if (!title.isEmpty()) {
        for (const QString &uid : uids)
            names.insert(uid, title);
        return names;
    }
    // The labels hold an entry for each uid asked for, so a project without a row appears in the
    // result with an empty name instead of being absent.
    const QHash<QString, ProjectLabel> labels = getProjectLabelsForProjectUIDs(uids, shorttext);
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        names.insert(label.key(), label->name);
    return names;
}

// The order of the tests is the precedence: context, then project, then search. The first two
// count for short texts only. With a context filter and a search string both set, the short title
// is "Filtered by Context" and the long one "Search Results".
QString ActionModel::filteredListTitle(bool shorttext) const
{
    if (!m_scopebarContextUID.isEmpty() && shorttext)
        return tr("Filtered by Context");
    if (!m_scopebarProjectUID.isEmpty() && shorttext)
        return tr("Filtered by Project");
    if (!m_searchstring.isEmpty())
        return tr("Search Results");
    // Empty tells the callers that no filter title applies and the project's own name is wanted.
    return QString();
}

// Unlike getProjectNameForProjectUIDs this ignores the scope bar and the search, and it takes the
// long form of the built-in names.
QHash<QString, QString> ActionModel::getProjectNamesForProjectUIDs(const QStringList &uids)
{
    QHash<QString, QString> names;
    const QHash<QString, ProjectLabel> labels = getProjectLabelsForProjectUIDs(uids, false);
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        names.insert(label.key(), label->name);
    return names;
}

// Fills each label from up to three sources: the built-in table, the labels kept by
// takeProjectLabels, and a select for the uids still open. The result has one entry per distinct
// uid, even where no source knows it.
QHash<QString, ActionModel::ProjectLabel> ActionModel::getProjectLabelsForProjectUIDs(const QStringList &uids,
                                                                                   bool shorttext)
{
    // Those read with the rows count while nothing was written since.
    const bool readWithRows = !m_projectLabelsRead.isEmpty() && DataStamp::of(db) == m_projectLabelsStamp;
    QHash<QString, ProjectLabel> labels;
    QStringList stored;
    for (const QString &uid : uids) {
        // A repeated uid must not overwrite the label already filled in, nor go into the select
        // twice.
        if (labels.contains(uid))
            continue;
        // A built-in list has its own name; a view list has no row at all.
        labels.insert(uid, {builtInListName(uid, shorttext), QString()});
        // View lists end here with their built-in name and an empty category. Inbox, Completed and
        // Deleted go on, since their category comes from the row.
        if (isViewUID(uid))
            continue;
        // The end iterator stands for both "the kept labels are out of date" and "this uid is not
        // among them", so one test below sends either case to the select. Outdated labels are
        // passed over here, not cleared.
        const auto read = readWithRows ? m_projectLabelsRead.constFind(uid) : m_projectLabelsRead.constEnd();
        if (read == m_projectLabelsRead.constEnd()) {
            stored << uid;
            continue;
        }
        ProjectLabel &label = labels[uid];
        // A built-in title set above stays: a row for the Inbox contributes its category, but its
        // stored name is not shown.
        if (label.name.isEmpty())
            label.name = read->name;
        label.category = read->category;
    }
    const QHash<QString, ProjectLabel> rows = storedProjectLabels(db, stored);
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        // The same rule as for the kept labels: the stored name fills an empty name only, the
        // category is taken over in any case. Uids for which no row came back keep what was set
        // above.
        ProjectLabel &label = labels[row.key()];
        if (label.name.isEmpty())
            label.name = row->name;
        label.category = row->category;
    }
    return labels;
}

// Works on the connection passed in and uses no state of the model. The names are those stored in
// the rows, without the built-in titles; getProjectLabelsForProjectUIDs adds these.
QHash<QString, ActionModel::ProjectLabel> ActionModel::storedProjectLabels(QSqlDatabase db, const QStringList &uids)
{
    // Filtered here as well, because a caller may pass view uids, which have no row to find.
    QStringList stored;
    for (const QString &uid : uids) {
        if (!isViewUID(uid))
            stored << uid;
    }
    QHash<QString, ProjectLabel> labels;
    // The uids may be spread over several statements, and the results are merged into one hash.
    for (const SqlStatement &sql : SqlInList::statements(
             db, QStringLiteral("select uid, name, category from aiprojects where uid in (%1)"), stored)) {
        SqlRows query;
        // A failed statement costs its own uids only, the others are still read. A uid absent from
        // the result therefore means either no row or a failed read.
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next())
            labels.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString()});
    }
    return labels;
}

// Keeps labels that came along with a read of rows. m_readStamp must already belong to that read
// when this is called, because the labels are filed under it and later compared with the stamp of
// the database.
void ActionModel::takeProjectLabels(const QHash<QString, ProjectLabel> &labels)
{
    // Several calls within one read add up. With a new stamp the older labels have to go first, or
    // they would pass as current under the new stamp.
    if (m_projectLabelsStamp != m_readStamp)
        m_projectLabelsRead.clear();
    m_projectLabelsStamp = m_readStamp;
    for (auto label = labels.cbegin(); label != labels.cend(); ++label)
        m_projectLabelsRead.insert(label.key(), label.value());
}


// The name without regard to filters: the built-in title if there is one, else the name column.
QString ActionModel::getOwnProjectNameForProjectUID(const QString &uid, bool shorttext)
{
    const QString viewName = builtInListName(uid, shorttext);
    if (!viewName.isEmpty())
        return viewName;
    return readRecordField(Projects, QStringLiteral("name"), uid);
}

// The title of a built-in list in the current language. Empty means the uid has no entry, and the
// callers then turn to the stored row.
QString ActionModel::builtInListName(const QString &uid, bool shorttext)
{
    for (const ViewName &view : viewNames) {
        if (uid == view.uid)
            return tr(shorttext ? view.shortName : view.longName);
    }
    return QString();
}

QString ActionModel::getProjectCommentForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("comment"), uid);
}

// Read with a statement of its own, not through readRecordField as the start, end and review dates
// are; the same holds for modified_dt.
QString ActionModel::getProjectCreatedDTSForProjectUID(const QString &uid)
{
    return lastText(byUID("select created_dt from aiprojects where uid=?", uid));
}

QString ActionModel::getProjectModifiedDTSForProjectUID(const QString &uid)
{
    return lastText(byUID("select modified_dt from aiprojects where uid=?", uid));
}

QString ActionModel::getProjectStartDTSForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("start_dt"), uid);
}

QString ActionModel::getProjectEndDTSForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("end_dt"), uid);
}

QString ActionModel::getProjectReviewDTSForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("review_dt"), uid);
}

// A view list has no category and is answered without a lookup.
QString ActionModel::getProjectCategoryForProjectUID(const QString &uid)
{
    if (isViewUID(uid))
        return QStringLiteral("");
    return readRecordField(Projects, QStringLiteral("category"), uid);
}

QString ActionModel::getProjectFlaggedForProjectUID(const QString &uid)
{
    if (isViewUID(uid))
        return QStringLiteral("");
    return readRecordField(Projects, QStringLiteral("flagged"), uid);
}

// Returns -1 for a view list, which has no status. Text that is not a number, the empty text
// included, becomes 0, so 0 does not prove that a status was stored.
int ActionModel::getProjectStatusForProjectUID(const QString &uid)
{
    if (isViewUID(uid))
        return -1;
    return readRecordField(Projects, QStringLiteral("status"), uid).toInt(nullptr, 10);
}

int ActionModel::getProjectRunstatusForProjectUID(const QString &uid)
{
    if (isViewUID(uid))
        return -1;
    return readRecordField(Projects, QStringLiteral("runstatus"), uid).toInt(nullptr, 10);
}

// View uids are not singled out here: they are looked up like other uids and do not yield -1 as
// the status does.
int ActionModel::getProjectViewSettingsForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("viewsettings"), uid).toInt(nullptr, 10);
}

int ActionModel::getProjectDefaultsBehaviourForProjectUID(const QString &uid)
{
    return readRecordField(Projects, QStringLiteral("defaults_behaviour"), uid).toInt(nullptr, 10);
}

// A priority of more than one character is not shortened but replaced: "10" gives "0", not "1".
QString ActionModel::getDefaultTaskPriorityForProjectUID(const QString &uid)
{
    return singleCharacterOrZero(readRecordField(Projects, QStringLiteral("task_priority"), uid));
}

QString ActionModel::getDefaultTaskTypeForProjectUID(const QString &uid)
{
    return singleCharacterOrZero(readRecordField(Projects, QStringLiteral("task_type"), uid));
}

QString ActionModel::getProjectProtectionLevelForProjectUID(const QString &uid)
{
    return singleCharacterOrZero(readRecordField(Projects, QStringLiteral("protectionlevel"), uid));
}

// Returns -1 for reserved lists and for projects that are not shared, that is, whose
// informonprogress is empty. An empty informonprogress with publish_flag "1" gives -1; a filled
// one gives 1 for " 1 " and 0 for an empty flag.
int ActionModel::getProjectPublishFlagForProjectUID(const QString &uid)
{
    if (ReservedUID::isReserved(uid))
        return -1;
    SqlRows query;
    QString shared;
    QString publishFlag;
    if (SqlRunner::exec(db, byUID("select informonprogress, publish_flag from aiprojects where uid=?", uid), &query)) {
        // Should several rows carry the uid, the last one read decides both values.
        while (query.next()) {
            shared = query.value(0).toString();
            publishFlag = query.value(1).toString();
        }
    }
    // A missing row and a failed select also end here, as both leave the text empty.
    if (shared.isEmpty())
        return -1;
    return publishFlag.trimmed().toInt(nullptr, 10);
}

// "I" for reserved lists, "P" when informonprogress is empty, which includes a project without a
// row, and "S" otherwise.
QString ActionModel::getProjectShareTypeForProjectUID(const QString &uid)
{
    if (ReservedUID::isReserved(uid))
        return QStringLiteral("I");
    return lastText(byUID("select informonprogress from aiprojects where uid=?", uid)).isEmpty() ? QStringLiteral("P")
                                                                                               : QStringLiteral("S");
}

// Combines the membership row with the project row. No access type gives an empty text before the
// project is looked at; an access type on a project with empty informonprogress gives "2". A null
// deleted_flag counts as not deleted in both selects.
QString ActionModel::getSyncAccessTypeForProjectUID(const QString &uid)
{
    const QString access = runQuery(byUID("select accesstype from aisyncmembers  where accessuid=? "
                                          " and (deleted_flag=0 or deleted_flag is null) ",
                                          uid))
                               .toString();
    if (access.isEmpty())
        return QStringLiteral("");
    const QString shared = runQuery(byUID("select informonprogress from aiprojects where uid=?"
                                          " and (deleted_flag=0 or deleted_flag is null) ",
                                          uid))
                               .toString();
    if (shared.isEmpty())
        return QStringLiteral("2");
    // The last character counts only in texts of eight or more characters: one of eight ending in
    // 3 gives "3", one of seven gives "1" whatever it ends in.
    return access.size() > 7 ? access.right(1) : QStringLiteral("1");
}

// Reserved uids count as existing without a lookup. The select does not test deleted_flag, so a
// project marked as deleted still exists for this method.
bool ActionModel::projectExists(const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::projectExists(QString uid)";
    if (ReservedUID::isReserved(uid))
        return true;
    return runQuery(byUID("select uid from aiprojects where uid=?", uid)).isValid();
}

QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(const QString &uid, const QString &contextType)
{
    qCDebug(lcData) << "QList<QStringList> ActionModel::getContextRACIUIDListForProjectUID(QString uid, QString contextType)"
                    << uid << contextType;
    return contextRoleList(QStringLiteral("aiprojectcontext"), QStringLiteral("projectuid"), uid, contextType);
}

QStringList ActionModel::getSubprojectsUIDListForProjectUID(const QString &uid, bool directChildrenOnly)
{
    return subfolderUIDs(db, true, uid, directChildrenOnly);
}

QStringList ActionModel::getSubcontextsUIDListForContextUID(const QString &uid, bool directChildrenOnly)
{
    return subfolderUIDs(db, false, uid, directChildrenOnly);
}

// Shared by projects and contexts, which differ in table and sort order. The starting folder
// itself is not part of the result.
QStringList ActionModel::subfolderUIDs(QSqlDatabase db, bool projects, const QString &uid, bool directChildrenOnly)
{
    // The starting uid counts as visited from the outset: if A holds B and B holds A, the result
    // for A is just B.
    QSet<QString> visited{uid};
    QStringList result;
    if (projects)
        collectFolders(db, QStringLiteral("aiprojects"), QStringLiteral("colorder, name"), uid, directChildrenOnly,
                       visited, result);
    else
        collectFolders(db, QStringLiteral("aicontexts"), QStringLiteral("subject"), uid, directChildrenOnly, visited,
                       result);
    return result;
}

// Lists each folder directly before its own subfolders: with B and C below A and D below B, the
// result is B, D, C. A folder marked as deleted is not entered, so what lies below it is left out
// too.
void ActionModel::collectFolders(QSqlDatabase db, const QString &table, const QString &orderBy, const QString &uid,
                                 bool directChildrenOnly, QSet<QString> &visited, QStringList &result)
{
    // Only the uid is bound. The table and the sort order become part of the statement text, so
    // they have to be fixed names from the code, as in both calls in subfolderUIDs.
    const SqlStatement sql(QStringLiteral("select uid from %1 where super_uid=? and (deleted_flag=0 or deleted_flag is null)")
                                   .arg(table)
                               + SqlDialect::orderBy(SqlDialect::of(db), {orderBy}, QStringLiteral("id")),
                           {uid});
    qCDebug(lcData).noquote() << sql.text;
    for (const QString &child : SqlRunner::column(db, sql)) {
        // A folder met before ends the walk there: stored cycles stay finite.
        if (visited.contains(child))
            continue;
        visited.insert(child);
        result << child;
        if (!directChildrenOnly)
            collectFolders(db, table, orderBy, child, false, visited, result);
    }
}

// Lists the tasks of a project with their subtasks at any depth. An invalid connection stands for
// the model's own. Unlike the folder walk, this one neither leaves out rows marked as deleted nor
// asks for a sort order.
QStringList ActionModel::getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase connection)
{
    qCDebug(lcData) << "bool ActionModel::getTasksUIDListForProjectUID(QString uid)" << uid;
    QSet<QString> visited{uid};
    QStringList result;
    collectProjectTasks(uid, connection.isValid() ? connection : db, visited, result);
    return result;
}

// Subtasks name their parent task in the same column in which top tasks name their project, so one
// select serves every level, with the task's uid in place of the project's.
void ActionModel::collectProjectTasks(const QString &uid, QSqlDatabase connection, QSet<QString> &visited,
                                      QStringList &result)
{
    for (const QString &task : SqlRunner::column(connection, byUID("select uid from aiitems where aiprojects_uid=?", uid))) {
        // An empty uid must not be followed, as the next select would then gather all rows whose
        // aiprojects_uid is empty. The visited test ends cycles among tasks.
        if (task.isEmpty() || visited.contains(task))
            continue;
        visited.insert(task);
        result << task;
        collectProjectTasks(task, connection, visited, result);
    }
}

QString ActionModel::getContextNameForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("subject"), uid);
}

QString ActionModel::getContextCommentForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("comment"), uid);
}

QString ActionModel::getContextCreatedDTSForContextUID(const QString &uid)
{
    return lastText(byUID("select created_dt from aicontexts where uid=?", uid));
}

QString ActionModel::getContextModifiedDTSForContextUID(const QString &uid)
{
    return lastText(byUID("select modified_dt from aicontexts where uid=?", uid));
}

QString ActionModel::getContextFlaggedForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("flagged"), uid);
}

// As with project numbers, text that is not a number becomes 0; the type and the view settings
// below behave alike.
int ActionModel::getContextStatusForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("status"), uid).toInt(nullptr, 10);
}

int ActionModel::getContextTypeForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("type"), uid).toInt(nullptr, 10);
}

int ActionModel::getContextViewSettingsForContextUID(const QString &uid)
{
    return readRecordField(Contexts, QStringLiteral("viewsettings"), uid).toInt(nullptr, 10);
}

// An unknown column gives an empty text without a query, which the caller cannot tell from an
// empty value.
QString ActionModel::getContextValueForContextUID(const QString &uid, const QString &field)
{
    // The column name reaches the statement text: only columns of aicontexts pass.
    if (!DBSchema::isKnownColumn(QStringLiteral("aicontexts"), field))
        return QStringLiteral("");
    return readRecordField(QStringLiteral("aicontexts"), field, uid);
}

// Reads several columns of one context with a single select. Unknown columns are dropped without
// notice, and the hash is empty when there is no row or the read fails, so callers should expect
// missing keys.
QHash<QString, QString> ActionModel::getContextValuesForContextUID(const QString &uid, const QStringList &fields)
{
    // The column names reach the statement text: only columns of aicontexts pass.
    QStringList known;
    // The order of the known names is the order of the selected columns; the loop over the row
    // below relies on it to match values with names.
    for (const QString &field : fields) {
        if (DBSchema::isKnownColumn(QStringLiteral("aicontexts"), field))
            known << field;
    }
    QHash<QString, QString> values;
    SqlRows row;
    // The order of these tests matters: without a known column there is no valid select to run,
    // and the row can be read only after next() has moved onto it.
    if (known.isEmpty()
        || !SqlRunner::exec(db,
                            SqlStatement(QStringLiteral("select %1 from aicontexts where uid=?")
                                             .arg(known.join(QStringLiteral(", "))),
                                         {uid}),
                            &row)
        || !row.next())
        return values;
    for (int i = 0; i < known.size(); ++i) {
        // A database null is kept as a null QString, so that callers can still tell it from a
        // stored empty text with isNull().
        const QString value = row.value(i).isNull() ? QString() : row.value(i).toString();
        values.insert(known.at(i), value);
        RecordFieldsAsRead::remember(db, Contexts, known.at(i), uid, value);
    }
    return values;
}

// Lists the tasks linked to the context itself and does not descend into subcontexts. A task
// linked twice appears twice, since no visited set is kept here.
QStringList ActionModel::getTasksUIDListForContextUID(const QString &uid, QSqlDatabase connection)
{
    qCDebug(lcData) << "bool ActionModel::getTasksUIDListForContextUID(QString uid)" << uid;
    QStringList tasks;
    for (const QString &task : SqlRunner::column(connection.isValid() ? connection : db,
                                                 byUID("select itemuid from aiitemcontext where contextuid=?", uid))) {
        if (!task.isEmpty())
            tasks << task;
    }
    return tasks;
}
