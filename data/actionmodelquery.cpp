/*
 * Composes the statements that load task lists; nothing is run here. Text is built from fragments,
 * with uids, dates and search patterns beside it as bound values, so the order of the values has
 * to follow the order of the question marks. composeModelSQL chooses between a search, a
 * project-like list and a context list; projectLikeBody supplies the source and main condition for
 * the second, and projectRows adds the filters. firstTaskRowsSQL builds on the same parts to fetch
 * the beginning of such a list early. Level says what to load, m_view how it is shown and sorted.
 * An empty statement means that there is nothing to run.
 */
#include "actionmodelquery.h"

#include "logging.h"
#include "reserveduids.h"
#include "xahelper.h"

namespace {
// A null flag counts as live. The blanks on both sides let fragments be joined to it directly.
const QString LiveRow = QStringLiteral(" (deleted_flag=0 or deleted_flag is null) ");

// Text and values have to grow together, as the markers are matched by position: "a=?" with 1
// followed by " and b=?" with 2 must end up with the values 1, 2.
void append(SqlStatement &into, const SqlStatement &part)
{
    into.text += part.text;
    into.values += part.values;
}

// For literal fragments: values needs one entry for each question mark in text, in the same order.
void append(SqlStatement &into, const QString &text, const QVariantList &values = {})
{
    into.text += text;
    into.values += values;
}

// The reserved and review uids with a body of their own; every other uid
// loads like a project.
bool hasListBody(const QString &uid)
{
    // These are the uids that projectLikeBody answers before its general project part. A uid that
    // gets a body there belongs in this list too, or composeModelSQL returns nothing for it when
    // options are set.
    static const QStringList uids = {
        ReservedUID::Deleted, ReservedUID::Completed, ReservedUID::ReviewNextSteps,
        ReservedUID::ReviewOverdue, ReservedUID::ReviewToday, ReservedUID::ReviewTomorrow,
        ReservedUID::ReviewThisWeek, ReservedUID::ReviewSomeday, ReservedUID::ReviewDuration,
        ReservedUID::ReviewFlagged, ReservedUID::ReviewPriority, ReservedUID::ReviewRepeating,
        ReservedUID::ReviewEverything};
    return uids.contains(uid);
}

QString sqlDate(const QDateTime &dateTime)
{
    return XAHelper::sqlStringFromDateTime(dateTime);
}

// Completion terms: A (open/completed), B (open also when ''), C (leading blank).
QString completionTermA(int completedflag, const QString &column = QStringLiteral("completed_dt"))
{
    // 1 asks for open tasks and 2 for completed ones. Any other flag adds no term, so both kinds
    // come. The column can be an expression, which the review windows use to keep it away from an
    // index.
    if (completedflag == 1)
        return QStringLiteral("and %1 is null ").arg(column);
    if (completedflag == 2)
        return QStringLiteral("and %1 is not null ").arg(column);
    return QString();
}

QString completionTermB(int completedflag)
{
    if (completedflag == 1)
        return QStringLiteral("and (completed_dt='' or completed_dt is null) ");
    if (completedflag == 2)
        return QStringLiteral("and completed_dt is not null ");
    return QString();
}

// The prefix is used as it stands, so it must bring its dot ("ai."), while the functions that call
// dotted() take a bare "ai".
QString completionTermC(int completedflag, const QString &prefix = QString())
{
    if (completedflag == 1)
        return QStringLiteral(" and %1completed_dt is null ").arg(prefix);
    if (completedflag == 2)
        return QStringLiteral(" and %1completed_dt is not null ").arg(prefix);
    return QString();
}

QString dotted(const QString &prefix)
{
    // An empty prefix must not leave a lone dot: "ai" gives "ai.", nothing gives nothing.
    return prefix.isEmpty() ? QString() : prefix + QLatin1Char('.');
}

} // namespace

ActionModelQuery::ActionModelQuery(SqlDialect::Kind dialect, const View &view)
    : m_dialect(dialect), m_view(view)
{
}

// Both the lists and taskByUIDSQL take their columns from here, so a row has the same layout
// whichever of them read it. New columns change all of these statements together.
const QStringList &ActionModelQuery::selectFieldNames()
{
    static const QStringList names = {
        QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("type"), QStringLiteral("aiprojects_uid"),
        QStringLiteral("priority"), QStringLiteral("start_dt"), QStringLiteral("end_dt"),
        QStringLiteral("completed_dt"), QStringLiteral("flagged"), QStringLiteral("category"),
        QStringLiteral("task_type"), QStringLiteral("task_owner"), QStringLiteral("delegatedto"),
        QStringLiteral("informonprogress"), QStringLiteral("comment"), QStringLiteral("review_dt"),
        QStringLiteral("consulted"), QStringLiteral("location"), QStringLiteral("url"),
        QStringLiteral("deleted_flag"), QStringLiteral("repeat"), QStringLiteral("duration"),
        QStringLiteral("super_uid"), QStringLiteral("protectionlevel"), QStringLiteral("progresspercent"),
        QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt")};
    return names;
}

// The review lists bounded by dates. ReviewSomeday isn't one of them: it asks for tasks that have
// no review date.
bool ActionModelQuery::isReviewWindowUID(const QString &uid)
{
    return uid == ReservedUID::ReviewToday || uid == ReservedUID::ReviewTomorrow || uid == ReservedUID::ReviewThisWeek
        || uid == ReservedUID::ReviewOverdue;
}

// Searches, reserved lists and context scopes pick tasks by their own properties wherever they
// stand in the tree, so no level below is loaded for them. A scope by project alone does not
// prevent it.
bool ActionModelQuery::loadsSubtasks(const Level &level)
{
    return level.searchstring.isEmpty() && (level.loadflag == 0 || level.loadflag == 4)
        && level.selectedProjectUID != ReservedUID::Completed && level.selectedProjectUID != ReservedUID::Deleted
        && !level.selectedProjectUID.startsWith(ReservedUID::InternalPrefix) && level.showTaskStructureFlag == 0
        && level.scopebarContextUID.isEmpty();
}

SqlStatement ActionModelQuery::composeSQLColumns(bool justCount, const QString &prefix,
                                                 bool includeManualOrderColumn) const
{
    const QString p = dotted(prefix);
    SqlStatement columns;
    // A count still returns a row per task, only with two columns instead of the full set.
    if (justCount) {
        columns.text = p + QStringLiteral("uid, ") + p + QStringLiteral("repeat_super_uid ");
        return columns;
    }
    QStringList fields;
    for (const QString &field : selectFieldNames())
        fields << p + field;
    columns.text = fields.join(QStringLiteral(", ")) + QLatin1Char(' ');
    if (!includeManualOrderColumn)
        return columns;

    // The manual position comes as a value in the select list, so that both
    // backends can order by its name (PostgreSQL cannot use an alias inside an
    // expression of the order clause).
    append(columns, QStringLiteral(", coalesce((select min(sorting) from aiitemsorting aso where "));
    if (m_view.selectedProjectUID.startsWith(ReservedUID::InternalPrefix)) {
        append(columns, QStringLiteral(" aso.aitype='I' and aso.aiprojects_uid=?"), {m_view.selectedProjectUID});
        // A next-steps list keeps a separate order for each date range, and a duration list one
        // for each pair of limits. Both use the columns ai_from and ai_till: as days in the first
        // case, as numbers in the second, so limits of 15 and 30 bind "15" and "30".
        if (m_view.selectedProjectUID == ReservedUID::ReviewNextSteps) {
            if (m_view.fromDate.isValid())
                append(columns, QStringLiteral(" and aso.ai_from=?"), {m_view.fromDate.toString(QStringLiteral("yyyyMMdd"))});
            if (m_view.tillDate.isValid())
                append(columns, QStringLiteral(" and aso.ai_till=?"), {m_view.tillDate.toString(QStringLiteral("yyyyMMdd"))});
        } else if (m_view.selectedProjectUID == ReservedUID::ReviewDuration) {
            // Limits of 0 or below add no term here.
            if (m_view.durationMin > 0)
                append(columns, QStringLiteral(" and aso.ai_from=?"), {QString::number(m_view.durationMin)});
            if (m_view.durationMax > 0)
                append(columns, QStringLiteral(" and aso.ai_till=?"), {QString::number(m_view.durationMax)});
        }
    } else if (m_view.loadflag == 1) {
        append(columns, QStringLiteral(" aso.aitype='C' and aso.aiprojects_uid=?"), {m_view.selectedProjectUID});
    } else {
        // The row's own project is compared rather than the selected one. The prefix is essential:
        // aiitemsorting has a column aiprojects_uid too, and an unqualified name inside this
        // subselect would mean that one and compare it with itself.
        append(columns, QStringLiteral(" aso.aitype='P' and aso.aiprojects_uid=") + p + QStringLiteral("aiprojects_uid"));
    }
    // min() guarantees a single value even if several positions match, and 999999999 places tasks
    // without a position after the sorted ones.
    append(columns, QStringLiteral(" and aso.itemuid=") + p + QStringLiteral("uid), 999999999) as manualOrder "));
    return columns;
}

// Bit 1 lets in type 0 or null, 2 type 1, 4 type 2, and 8 those of type 0 or null that have
// started or are due for review by the end of today. Flag 5 gives "(task_type=0 or task_type is
// null or task_type=2)". At least one of these bits must be set, or the brackets stay empty and
// the SQL is invalid; callers leave the filter out for 0.
SqlStatement ActionModelQuery::composeAIDFilterSQL(int aidflag, const QString &prefix) const
{
    const QString p = dotted(prefix);
    QString term = QStringLiteral(" (");
    bool any = false;
    // Returns nothing for the first term and " or " for later ones, so no term needs to know which
    // bits came before it.
    auto next = [&]() -> QString {
        const QString joint = any ? QStringLiteral(" or ") : QString();
        any = true;
        return joint;
    };
    SqlStatement statement;
    if (aidflag & 1)
        term += next() + p + QStringLiteral("task_type=0 or ") + p + QStringLiteral("task_type is null ");
    if (aidflag & 2)
        term += next() + p + QStringLiteral("task_type=1 ");
    if (aidflag & 4)
        term += next() + p + QStringLiteral("task_type=2 ");
    // The inner brackets are needed because "and" binds closer than "or": without them the date
    // test would apply only to the null types. The end of today is bound twice, once for each date
    // column.
    if (aidflag & 8) {
        const QString endOfToday = sqlDate(QDateTime(QDate::currentDate(), QTime(23, 59)));
        term += next() + QStringLiteral("( ") + p + QStringLiteral("task_type=0 or ") + p
            + QStringLiteral("task_type is null ) and (start_dt <= ? or review_dt <= ?)");
        statement.values << endOfToday << endOfToday;
    }
    statement.text = term + QStringLiteral(") ");
    return statement;
}

// Returns one bracketed condition, so that windows for several date fields can be joined by "or".
// The completion test is part of it, which spares the caller a separate term.
SqlStatement ActionModelQuery::composeDateRangeSQL(const QString &field, const QDateTime &fromDate,
                                                   const QDateTime &tillDate, int completedflag) const
{
    const bool fromValid = fromDate.isValid();
    const bool tillValid = tillDate.isValid();
    // A till of 9999-12-31 means an open end: tasks without the date count too.
    const bool openEnd = tillValid && tillDate == QDateTime(QDate(9999, 12, 31), QTime(0, 0));
    // Converted in any case, but bound only in the branches where the date is valid.
    const QString from = sqlDate(fromDate);
    const QString till = sqlDate(tillDate);

    SqlStatement range(QStringLiteral(" ("));
    if (completedflag == 1 || completedflag == 2) {
        append(range, completedflag == 1 ? QStringLiteral("completed_dt is null ")
                                         : QStringLiteral("completed_dt is not null "));
        if (!fromValid && !tillValid) {
            append(range, QStringLiteral("and ") + field + QStringLiteral(" is null "));
        } else {
            // With both limits, flag 1 and review_dt this gives "(completed_dt is null and
            // (review_dt >= ? and review_dt <= ? and review_dt <>''))". The test for '' matters
            // because an empty text sorts before every date and would pass the upper limit.
            if (fromValid)
                append(range, QStringLiteral("and (") + field + QStringLiteral(" >= ? "), {from});
            // An open end binds no second value: tasks from the first date on and tasks without a
            // date both pass.
            if (openEnd)
                append(range, QStringLiteral("or ") + field + QStringLiteral(" is null"));
            else if (tillValid)
                append(range, QStringLiteral("and ") + field + QStringLiteral(" <= ? and ") + field
                                  + QStringLiteral(" <>'' "),
                       {till});
            if (fromValid)
                append(range, QStringLiteral(")"));
        }
    } else if (completedflag == 3) {
        // A completed task counts by its completion date.
        if (!fromValid && !tillValid) {
            append(range, QStringLiteral("and ") + field + QStringLiteral(" is null "));
        } else {
            // The field and the completion date are both held against the limit, so the same value
            // is bound twice.
            if (fromValid)
                append(range, QStringLiteral(" ((") + field + QStringLiteral(" >= ? or completed_dt >=?) "),
                       {from, from});
            if (openEnd)
                append(range, QStringLiteral("or ") + field + QStringLiteral(" is null"));
            else if (tillValid)
                append(range, QStringLiteral("and ((") + field + QStringLiteral(" <= ? and ") + field
                                  + QStringLiteral(" <>'') or (completed_dt <= ? and completed_dt <>'') )"),
                       {till, till});
            if (fromValid)
                append(range, QStringLiteral(")"));
        }
    }
    append(range, QStringLiteral(")"));
    return range;
}

SqlStatement ActionModelQuery::composeSearchSQL(const QString &text) const
{
    // The text is searched for literally: wildcard characters typed by the user are escaped, which
    // works only together with the likeEscape() clause added to each term below.
    const QString pattern = SqlDialect::literalContainsPattern(text);
    static const QStringList fields = {QStringLiteral("name"), QStringLiteral("location"), QStringLiteral("task"),
                                       QStringLiteral("comment")};
    QStringList terms;
    SqlStatement search;
    for (const QString &field : fields) {
        // Two ways to ignore case: the dialect's own operator on the bare column, or upper() on
        // both sides.
        if (m_view.plainLikeSearch)
            terms << field + QLatin1Char(' ') + SqlDialect::caseInsensitiveLike(m_dialect)
                    + QStringLiteral(" ?") + SqlDialect::likeEscape();
        else
            terms << QStringLiteral("upper(%1) like upper(?)").arg(field) + SqlDialect::likeEscape();
        // Bound once per field, as every term has a question mark of its own.
        search.values << pattern;
    }
    // The brackets keep the alternatives together; otherwise the conditions joined by "and"
    // afterwards would apply to the last field only.
    search.text = QStringLiteral(" ( ") + terms.join(QStringLiteral(" or ")) + QStringLiteral(" ) ");
    return search;
}

// Start of a review window at 0:00. An invalid result, as for ReviewSomeday, means no limit, and
// an unlisted uid gets today.
QDateTime ActionModelQuery::reviewStartDateForReviewUID(const QString &uid)
{
    const QDate today = QDate::currentDate();
    if (uid == ReservedUID::ReviewToday)
        return QDateTime(today, QTime(0, 0));
    if (uid == ReservedUID::ReviewTomorrow)
        return QDateTime(today.addDays(1), QTime(0, 0));
    // dayOfWeek() counts from Monday as 1 to Sunday as 7, so on a Wednesday this goes three days
    // back, to a Sunday.
    if (uid == ReservedUID::ReviewThisWeek)
        return QDateTime(today.addDays(-today.dayOfWeek()), QTime(0, 0));
    if (uid == ReservedUID::ReviewOverdue)
        return QDateTime(QDate(1901, 1, 1), QTime(0, 0));
    if (uid == ReservedUID::ReviewSomeday)
        return QDateTime();
    return QDateTime(today, QTime(0, 0));
}

// Windows end at 23:59 of their last day, and the limit itself belongs to them. ReviewOverdue ends
// one second before today begins, so it does not overlap with ReviewToday. Unlisted uids end at
// the current moment.
QDateTime ActionModelQuery::reviewEndDateForReviewUID(const QString &uid)
{
    const QDate today = QDate::currentDate();
    if (uid == ReservedUID::ReviewToday)
        return QDateTime(today, QTime(23, 59));
    if (uid == ReservedUID::ReviewTomorrow)
        return QDateTime(today.addDays(1), QTime(23, 59));
    // On a Wednesday, 7 - 3 = 4 days ahead is the coming Sunday; on a Sunday it is the same day.
    if (uid == ReservedUID::ReviewThisWeek)
        return QDateTime(today.addDays(7 - today.dayOfWeek()), QTime(23, 59));
    // A task reviewed on today's first minute is today's, as its row shows it
    // (a date without a clock time is overdue once its day is over).
    if (uid == ReservedUID::ReviewOverdue)
        return QDateTime(today, QTime(0, 0)).addSecs(-1);
    if (uid == ReservedUID::ReviewSomeday)
        return QDateTime();
    return QDateTime::currentDateTime();
}

QString ActionModelQuery::emptyNumberTerm(const QString &column) const
{
    return SqlDialect::isEmptyNumber(m_dialect, column);
}

QString ActionModelQuery::presentNumberTerm(const QString &column) const
{
    return SqlDialect::isPresentNumber(m_dialect, column);
}

// A task without a protection level is visible to everyone; others need a level no higher than the
// one given: 1 shows 0 and 1 but hides 2. The text starts with "and", so a condition has to
// precede it, and any "or" in that condition must be in brackets, or this term would not cover all
// rows.
SqlStatement ActionModelQuery::protectionTerm(int authenticationLevel, const QString &prefix) const
{
    const QString column = dotted(prefix) + QStringLiteral("protectionlevel");
    const QString empty = emptyNumberTerm(column);
    return SqlStatement(QStringLiteral(" and (") + column + QStringLiteral(" <= ? or ") + empty + QStringLiteral(")"),
                        {authenticationLevel});
}

// Project and context scope apply together when both are set. The column names carry no prefix, so
// this suits statements whose only table at that level is aiitems; the context list writes its own
// terms.
SqlStatement ActionModelQuery::scopeFilter(const Level &level) const
{
    SqlStatement filter;
    if (!level.scopebarProjectUID.isEmpty())
        append(filter, QStringLiteral(" and aiprojects_uid=?"), {level.scopebarProjectUID});
    // The three selects are worked off from left to right. A task with one deleted and one live
    // link enters through the first and is taken out by the second. A task without links has a
    // null contextuid after the outer join and is added by the third.
    if (level.scopebarContextUID == ReservedUID::DisplayNoContext) {
        // Tasks whose every context link is deleted, and tasks without links.
        append(filter, QStringLiteral(
            " and uid in ( select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc"
            " on aill.uid=aillc.itemuid where (contextuid is not null and aillc.deleted_flag = 1)"
            " except select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc"
            " on aill.uid=aillc.itemuid where (contextuid is not null and (aillc.deleted_flag = 0 or aillc.deleted_flag is null))"
            " union select distinct aill.uid from aiitems aill left outer join aiitemcontext aillc"
            " on aill.uid=aillc.itemuid where (aillc.contextuid is null and (aillc.deleted_flag=0 or aillc.deleted_flag is null)) )"));
    } else if (!level.scopebarContextUID.isEmpty()) {
        // Written as a subselect rather than a join, so a task linked twice to the context is
        // still listed once.
        append(filter, QStringLiteral(" and uid in (select itemuid from aiitemcontext aillc where contextuid=? "
                                      " and (aillc.deleted_flag = 0 or aillc.deleted_flag is null))"),
               {level.scopebarContextUID});
    }
    return filter;
}

QStringList ActionModelQuery::sortTerms(int taskSortOrder, const QString &p)
{
    auto column = [&](const char *name) { return p + QLatin1String(name); };
    // Open tasks get a text that sorts after any date, so the descending order puts them first and
    // the completed ones after them, latest completion first.
    const QString open = QStringLiteral("coalesce(%1completed_dt, 'ZZZZZZ') desc").arg(p);
    QStringList terms;
    switch (taskSortOrder) {
    case 0:
        terms = QStringList{open, column("flagged desc"), column("priority desc"), column("review_dt")};
        break;
    case 1:
        terms = QStringList{open, column("priority desc"), column("review_dt")};
        break;
    case 2:
        terms = QStringList{open, column("created_dt desc")};
        break;
    case 3:
        // The review date counts first, then the end date; tasks with neither sort to the end of
        // their group.
        terms = QStringList{open, QStringLiteral("coalesce(%1review_dt, %1end_dt, 'ZZZZZ')").arg(p)};
        break;
    case 4:
        terms = QStringList{open, QStringLiteral("upper(%1name)").arg(p), column("flagged desc"),
                            column("priority desc")};
        break;
    case 5:
        // The alias made by composeSQLColumns, so it takes no prefix, and the select list has to
        // include it whenever this order is used. Without the term for open tasks, completed ones
        // keep their place among the others.
        terms = QStringList{QStringLiteral("manualOrder")};
        break;
    case 6:
        // The reverse of order 3, which also brings tasks without any date to the front of their
        // group.
        terms = QStringList{open, QStringLiteral("coalesce(%1review_dt, %1end_dt, 'ZZZZZ') desc").arg(p)};
        break;
    default:
        break;
    }
    return terms;
}

QString ActionModelQuery::orderClause(bool contextQuery) const
{
    const QString p = contextQuery ? QStringLiteral("ai.") : QString();
    // The id settles ties, so equal rows come in the same order at every load. That matters to
    // firstTaskRowsSQL, whose rows must be the ones the whole list begins with.
    return SqlDialect::orderBy(m_dialect, sortTerms(m_view.taskSortOrder, p), p + QStringLiteral("id"));
}

// -1 for both limits asks for tasks without a duration; a limit of 0 asks for any duration at all.
// Otherwise the lower limit is excluded and the upper included: with 15 and 30 a task of 30 is
// listed and one of 15 is not, so neighbouring ranges share no task. A single -1 adds no term for
// its side.
SqlStatement ActionModelQuery::durationTerms(int durationMin, int durationMax) const
{
    SqlStatement terms;
    if (durationMin == -1 && durationMax == -1)
        return SqlStatement(QStringLiteral("and ") + emptyNumberTerm(QStringLiteral("duration")) + QLatin1Char(' '));
    if (durationMin == 0)
        append(terms, QStringLiteral("and ") + presentNumberTerm(QStringLiteral("duration")) + QLatin1Char(' '));
    else if (durationMin > 0)
        append(terms, QStringLiteral("and duration > ? "), {durationMin});
    if (durationMax == 0)
        append(terms, QStringLiteral("and ") + presentNumberTerm(QStringLiteral("duration")) + QLatin1Char(' '));
    else if (durationMax > 0)
        append(terms, QStringLiteral("and duration <= ? "), {durationMax});
    return terms;
}

// reviewScope is a sum of bits: 5, for example, looks at review_dt and end_dt. With dates, one
// matching field is enough; without dates, every chosen field has to be null.
SqlStatement ActionModelQuery::nextStepsTerms(const Level &level) const
{
    SqlStatement terms;
    const int scope = m_view.reviewScope;
    static const QList<QPair<int, QString>> fields = {
        {1, QStringLiteral("review_dt")}, {2, QStringLiteral("start_dt")}, {4, QStringLiteral("end_dt")}};
    if (!level.fromDate.isValid() && !level.tillDate.isValid()) {
        for (const auto &field : fields) {
            if (scope & field.first)
                append(terms, QStringLiteral(" and %1 is null ").arg(field.second));
        }
        // Needed only here: with dates the completion test sits inside each window made by
        // composeDateRangeSQL.
        append(terms, completionTermC(level.completedflag));
        return terms;
    }
    SqlStatement windows;
    for (const auto &field : fields) {
        if (!(scope & field.first))
            continue;
        if (!windows.text.isEmpty())
            append(windows, QStringLiteral(" or "));
        append(windows, composeDateRangeSQL(field.second, level.fromDate, level.tillDate, level.completedflag));
    }
    // A scope with none of the three bits leaves no window, and empty brackets would be invalid
    // SQL.
    if (!windows.text.isEmpty()) {
        append(terms, QStringLiteral(" and ("));
        append(terms, windows);
        append(terms, QStringLiteral(")"));
    }
    return terms;
}

// Every body starts with exactly "from aiitems ai where", which firstTaskRowsSQL cuts off to reuse
// the rest. It must end as a complete condition with its alternatives in brackets, because
// projectRows goes on with "and".
SqlStatement ActionModelQuery::projectLikeBody(const Level &level) const
{
    const QString uid = level.selectedProjectUID;
    const QString live = QStringLiteral("from aiitems ai where") + LiveRow;
    const QString a = completionTermA(level.completedflag);
    SqlStatement body;
    if (uid == ReservedUID::Deleted) {
        // The whole condition in parentheses: the terms that follow (protection
        // above all) apply to every row of the trash.
        if (level.superUID.isEmpty())
            return SqlStatement(QStringLiteral("from aiitems ai where (super_uid=? or deleted_flag=1)"),
                                {QString(ReservedUID::Deleted)});
        // Below a trashed row only its deleted children are listed.
        return SqlStatement(QStringLiteral("from aiitems ai where super_uid=? and deleted_flag=1"), {level.superUID});
    }
    // completedflag has no say here, since the list itself asks for completed tasks.
    if (uid == ReservedUID::Completed)
        return SqlStatement(QStringLiteral("from aiitems ai where completed_dt is not null and (deleted_flag=0 or deleted_flag is null)"));
    if (uid == ReservedUID::ReviewNextSteps) {
        body.text = live;
        append(body, nextStepsTerms(level));
        return body;
    }
    // A review window's tasks are found by their review dates: few rows pass
    // the window, and only those meet the other terms.
    const QString deleted = SqlDialect::unindexed(m_dialect, QStringLiteral("deleted_flag"));
    // The same test as LiveRow, but with the column written so that no index on it is chosen in
    // place of the one on review dates.
    const QString windowLive = QStringLiteral(" (%1=0 or %1 is null) ").arg(deleted);
    const QString windowOpen =
        completionTermA(level.completedflag, SqlDialect::unindexed(m_dialect, QStringLiteral("completed_dt")));
    // Years of done occurrences lie before today: the open overdue tasks
    // are found along the index of open tasks by their review dates.
    if (uid == ReservedUID::ReviewOverdue) {
        // Only the open case leaves completed_dt plain, so that an index can serve it; other flags
        // use the wrapped form, as the other windows do. No start date is needed, and a null
        // review_dt fails the comparison by itself.
        const QString overdueOpen = level.completedflag == 1 ? completionTermA(level.completedflag) : windowOpen;
        return SqlStatement(QStringLiteral("from aiitems ai where") + windowLive + overdueOpen
                                + QStringLiteral("and review_dt <= ?"),
                            {sqlDate(reviewEndDateForReviewUID(uid))});
    }
    // Both limits are included. The values are bound in the order start, end, ahead of terms that
    // have no markers.
    if (uid == ReservedUID::ReviewToday || uid == ReservedUID::ReviewTomorrow || uid == ReservedUID::ReviewThisWeek)
        return SqlStatement(QStringLiteral("from aiitems ai where review_dt >= ? and review_dt <= ? and") + windowLive
                                + windowOpen,
                            {sqlDate(reviewStartDateForReviewUID(uid)), sqlDate(reviewEndDateForReviewUID(uid))});
    if (uid == ReservedUID::ReviewSomeday)
        return SqlStatement(live + a + QStringLiteral("and review_dt is null"));
    if (uid == ReservedUID::ReviewDuration) {
        body.text = live;
        append(body, durationTerms(level.durationMin, level.durationMax));
        append(body, a);
        return body;
    }
    if (uid == ReservedUID::ReviewFlagged)
        return SqlStatement(live + QStringLiteral("and flagged=1 ") + a);
    // A null priority is left out as well, as comparing it with 0 isn't true.
    if (uid == ReservedUID::ReviewPriority)
        return SqlStatement(live + QStringLiteral("and priority>0 ") + a);
    if (uid == ReservedUID::ReviewRepeating)
        return SqlStatement(live + QStringLiteral("and (repeat is not null and repeat <> '') ") + a);
    if (uid == ReservedUID::ReviewEverything)
        return SqlStatement(live + a);

    // A project, a shared project, the inbox or another reserved uid.
    body.text = QStringLiteral("from aiitems ai where");
    // Flag 0 loads one level of the tree: the top-level tasks, or the children of superUID when
    // one is given. With any other flag super_uid isn't tested and tasks of all depths come in one
    // result. Both terms end in "and" because the live test always follows.
    if (level.showTaskStructureFlag == 0) {
        if (level.superUID.isEmpty())
            append(body, QStringLiteral(" (super_uid='' or super_uid is null) and"));
        else
            append(body, QStringLiteral(" (super_uid=?) and"), {level.superUID});
    }
    append(body, LiveRow + completionTermB(level.completedflag));
    // The selected project is listed with its subprojects: two of them give three question marks
    // and three values, the selected uid first.
    if (level.loadflag == 2 && !level.subprojectUIDs.isEmpty()) {
        const QStringList uids = QStringList(uid) + level.subprojectUIDs;
        QStringList marks;
        QVariantList values;
        for (const QString &member : uids) {
            marks << QStringLiteral("?");
            values << member;
        }
        append(body, QStringLiteral(" and aiprojects_uid in (") + marks.join(QStringLiteral(", ")) + QStringLiteral(") "),
               values);
    } else {
        append(body, QStringLiteral(" and aiprojects_uid=?"), {uid});
    }
    return body;
}

// The shared part of the project lists, without columns or order. The steps follow the text: the
// values of the body come first, then those of scope, protection and type filter.
SqlStatement ActionModelQuery::projectRows(const Level &level) const
{
    SqlStatement rows = projectLikeBody(level);
    append(rows, scopeFilter(level));
    append(rows, protectionTerm(level.authenticationLevel, QString()));
    // 7 lets in all three types and 0 means no filter; for 0 the filter would also come out as
    // empty brackets.
    if (level.aidflag != 0 && level.aidflag != 7) {
        append(rows, QStringLiteral(" and "));
        append(rows, composeAIDFilterSQL(level.aidflag, QString()));
    }
    return rows;
}

// Gives the first rows of the list composeModelSQL would load, or an empty statement where no such
// part can be formed. For a tree the limit counts top-level tasks only, so more rows than that can
// come back. With SQLite the tree form names the index aiitems_uid, and SQLite rejects the
// statement if that index does not exist.
SqlStatement ActionModelQuery::firstTaskRowsSQL(const Level &level, bool tree, int rows) const
{
    const SqlStatement whole = composeModelSQL(false, level);
    // A list cut short already has no first part.
    if (whole.text.isEmpty() || whole.text.contains(QLatin1String(" limit ")) || level.loadflag == 2)
        return SqlStatement();
    if (!tree) {
        // The same statement with a limit after its order, so these are exactly the rows the full
        // list starts with.
        SqlStatement first = whole;
        first.text += QStringLiteral(" limit %1").arg(rows);
        return first;
    }
    // The first top-level rows and every row below them, each level in the
    // list's order: the tree of those rows as the whole statement gives it.
    const QString from = QStringLiteral("from aiitems ai where");
    const SqlStatement body = projectRows(level);
    // Checked before the text is cut: mid() below removes a fixed number of characters and would
    // damage a body that began differently.
    if ((level.loadflag != 0 && level.loadflag != 4) || !body.text.startsWith(from))
        return SqlStatement();
    // These terms are used three times, each time with their values. They also filter the rows
    // below the top level, so the level must be one whose showTaskStructureFlag isn't 0: a test
    // for an empty super_uid among them would drop every child.
    SqlStatement terms(body.text.mid(from.size()), body.values);
    const bool manualOrder = m_view.taskSortOrder == 5;
    const SqlStatement columns = composeSQLColumns(false, QStringLiteral("ai"), manualOrder);
    const QString order = orderClause(false);
    // With two rows wanted from A, B and C, where A1 is below A and A1a below A1, the inner select
    // gives A and B, the recursion adds A1 and then A1a, and C stays out.
    SqlStatement sql(QStringLiteral("with recursive shown(shown_uid) as (select uid from (select "));
    // The top-level rows are sorted with their uids alone; a manual position
    // is a value of the select list, so that order takes the whole list.
    append(sql, manualOrder ? columns : SqlStatement(QStringLiteral("ai.uid ")));
    // From here the fragments must be appended in reading order, since the bound values of the
    // columns and of each copy of the terms are matched by position.
    append(sql, from);
    append(sql, terms);
    // Order and limit sit in a subselect of their own, as in a compound select they would apply to
    // the whole union. "union" rather than "union all" drops uids already found, so the recursion
    // ends even if tasks refer to each other in a circle.
    append(sql, QStringLiteral(" and (ai.super_uid='' or ai.super_uid is null)") + order
                    + QStringLiteral(" limit %1) firsts union select ai.uid from shown join aiitems ai on "
                                     "ai.super_uid=shown.shown_uid where")
                          .arg(rows));
    // A row below must pass the same terms as the top level. A child of a row that was filtered
    // out is not reached, even if it would pass itself.
    append(sql, terms);
    append(sql, QStringLiteral(") select "));
    append(sql, columns);
    // The rows picked are looked up by their uids: SQLite would rather walk
    // every row of the project and keep those picked.
    append(sql, m_dialect == SqlDialect::SQLite ? QStringLiteral("from aiitems ai indexed by aiitems_uid where") : from);
    append(sql, terms);
    // The uids picked decide which rows come, while the order is applied again over all levels:
    // the order inside the recursion doesn't carry over to the result.
    append(sql, QStringLiteral(" and ai.uid in (select shown_uid from shown)") + order);
    return sql;
}

// A search text takes precedence over everything else; after that loadflag decides. 0, 2 and 4
// load project-like lists, 1 loads a context, and any other value gives an empty statement.
SqlStatement ActionModelQuery::composeModelSQL(bool justCount, const Level &level) const
{
    qCDebug(lcData) << "QString ActionModel::composeModelSQL" << level.selectedProjectUID << level.fromDate
                    << level.tillDate << m_view.reviewScope;
    qCDebug(lcData) << "using sort order: " << m_view.taskSortOrder;
    const bool manualOrder = m_view.taskSortOrder == 5;
    SqlStatement sql(QStringLiteral("select "));

    if (!level.searchstring.isEmpty()) {
        qCDebug(lcData) << "LOAD FOR SEARCH";
        // A search covers all projects and both tree levels and reserved lists play no part in it.
        // It has no order clause, so the manual position isn't selected either.
        append(sql, composeSQLColumns(justCount, QString(), false));
        append(sql, QStringLiteral("from aiitems where "));
        append(sql, composeSearchSQL(level.searchstring));
        append(sql, QStringLiteral("and (deleted_flag=0 or deleted_flag is null) ") + completionTermA(level.completedflag));
        append(sql, scopeFilter(level));
        append(sql, protectionTerm(level.authenticationLevel, QString()));
        return sql;
    }

    const bool hasAIDTerm = level.aidflag != 0 && level.aidflag != 7;
    if (level.loadflag == 0 || level.loadflag == 2 || level.loadflag == 4) {
        qCDebug(lcData) << "LOAD FOR PROJECT " << level.selectedProjectUID << level.loadflag << m_view.taskSortOrder;
        // With options set only the lists with a body of their own are loaded; a plain project
        // gives an empty statement.
        if (level.options != 0 && !hasListBody(level.selectedProjectUID))
            return SqlStatement();
        // The manual position costs a subselect per row, so it is included only when the list is
        // sorted by it.
        append(sql, composeSQLColumns(justCount, QStringLiteral("ai"), manualOrder));
        append(sql, projectRows(level));
        const QString id = QStringLiteral("id");
        // The completed list runs from the latest completion back, whatever order the view has.
        // Lists for load flag 2 have a fixed order too and stop at DashboardListRows;
        // firstTaskRowsSQL recognises such a list by its limit and doesn't shorten it again.
        if (level.selectedProjectUID == ReservedUID::Completed)
            append(sql, SqlDialect::orderBy(m_dialect, {QStringLiteral("completed_dt desc")}, id));
        else if (level.loadflag == 2 && level.completedflag == 2)
            append(sql, SqlDialect::orderBy(m_dialect, {QStringLiteral("completed_dt desc")}, id)
                            + QStringLiteral(" limit %1").arg(DashboardListRows));
        else if (level.loadflag == 2)
            append(sql, SqlDialect::orderBy(m_dialect,
                                            {QStringLiteral("completed_dt"), QStringLiteral("flagged desc"),
                                             QStringLiteral("priority desc"), QStringLiteral("end_dt")},
                                            id)
                            + QStringLiteral(" limit %1").arg(DashboardListRows));
        else
            append(sql, orderClause(false));
        return sql;
    }

    // The selected uid is a context here. super_uid isn't tested, so linked tasks of any depth
    // come in one flat list.
    if (level.loadflag == 1) {
        // Every task linked to the context once; written without "distinct"
        // so that PostgreSQL accepts the order clause's expressions.
        qCDebug(lcData) << "LOAD FOR CONTEXT";
        append(sql, composeSQLColumns(justCount, QStringLiteral("ai"), manualOrder));
        append(sql, QStringLiteral("from aiitems ai where (ai.deleted_flag=0 or ai.deleted_flag is null) ")
                        + completionTermC(level.completedflag, QStringLiteral("ai."))
                        + QStringLiteral(" and ai.uid in (select ac.itemuid from aiitemcontext ac where"
                                         " (ac.deleted_flag=0 or ac.deleted_flag is null) and ac.contextuid=?)"),
               {level.selectedProjectUID});
        // The scope terms are written out with the ai prefix instead of using scopeFilter, whose
        // columns have none.
        if (!level.scopebarProjectUID.isEmpty())
            append(sql, QStringLiteral(" and ai.aiprojects_uid=?"), {level.scopebarProjectUID});
        if (!level.scopebarContextUID.isEmpty())
            append(sql, QStringLiteral(" and ai.uid in (select itemuid from aiitemcontext where contextuid=?"
                                       " and (deleted_flag=0 or deleted_flag is null))"),
                   {level.scopebarContextUID});
        append(sql, protectionTerm(level.authenticationLevel, QStringLiteral("ai")));
        if (hasAIDTerm) {
            append(sql, QStringLiteral(" and "));
            append(sql, composeAIDFilterSQL(level.aidflag, QStringLiteral("ai")));
        }
        append(sql, orderClause(true));
        return sql;
    }
    return SqlStatement();
}

// Finds the tasks whose repetitions may fall into the window; the rows are the tasks themselves,
// not their occurrences. With SQLite the statement names the index aiitems_repeat and is rejected
// if it does not exist.
SqlStatement ActionModelQuery::repeatingTasksSQL(const QDateTime &fromDate, const QDateTime &tillDate,
                                                 int completedflag, int authenticationLevel,
                                                 const QString &searchstring) const
{
    const QString from = sqlDate(fromDate);
    const QString till = sqlDate(tillDate);
    SqlStatement sql(QStringLiteral("select "));
    append(sql, composeSQLColumns(false, QString(), false));
    // A task with neither a start nor a review date repeats from now on.
    // SQLite would rather walk every open task than the few that repeat.
    append(sql, m_dialect == SqlDialect::SQLite ? QStringLiteral(" from aiitems indexed by aiitems_repeat")
                                                : QStringLiteral(" from aiitems"));
    // A task qualifies in one of three ways. For a window from day 10 to 20, one starting on day 3
    // and ending on day 12 passes the first test, as 3 <= 20 and 12 >= 10; ending on day 8 it
    // would need a review date inside the window. The third covers tasks without start and review
    // date that have not ended before the window. The bound values follow the markers: till, from,
    // from, till, from.
    append(sql, QStringLiteral(" where (( start_dt <= ? and (end_dt is null or end_dt = '' or end_dt >= ?) ) "
                               " or ( review_dt >= ? and review_dt <=? )"
                               " or ( (start_dt is null or start_dt = '') and (review_dt is null or review_dt = '')"
                               " and (end_dt is null or end_dt = '' or end_dt >= ?) ))"
                               " and repeat is not null and repeat <> ''"),
           {till, from, from, till, from});
    append(sql, completionTermC(completedflag) + QStringLiteral(" and (deleted_flag=0 or deleted_flag is null)"));
    if (!searchstring.isEmpty()) {
        append(sql, QStringLiteral(" and "));
        append(sql, composeSearchSQL(searchstring));
    }
    append(sql, protectionTerm(authenticationLevel, QString()));
    // The newest task first: a later task's occurrences go on top of those
    // of the tasks before it, so the rows a list begins with come first.
    append(sql, SqlDialect::orderBy(m_dialect, {}, QStringLiteral("id desc")));
    return sql;
}

// Lists which occurrences already have a record of their own, as pairs of task and date. Deleted
// ones are included, since deleted_flag isn't tested.
SqlStatement ActionModelQuery::materialisedOccurrencesSQL(const QDateTime &fromDate, const QDateTime &tillDate,
                                                          const QString &taskUID)
{
    // A day on either side: occurrences keep their task's time of day.
    SqlStatement sql(QStringLiteral("select repeat_super_uid, repeat_dt from aiitems where "));
    // An empty uid asks for the occurrences of all tasks; records that aren't occurrences have to
    // be excluded then.
    if (taskUID.isEmpty())
        append(sql, QStringLiteral("repeat_super_uid is not null and repeat_super_uid <> ''"));
    else
        append(sql, QStringLiteral("repeat_super_uid = ?"), {taskUID});
    // For a window from day 10 to 20 the limits are day 9 and day 22, both at 0:00, so that all of
    // day 21 is covered.
    append(sql, QStringLiteral(" and repeat_dt >= ? and repeat_dt <= ?"),
           {sqlDate(QDateTime(fromDate.date().addDays(-1), QTime(0, 0))),
            sqlDate(QDateTime(tillDate.date().addDays(2), QTime(0, 0)))});
    return sql;
}

// The 14 tasks of one project completed last, narrowed by the search text if there is one.
// Subprojects are not included, as only the given uid is compared.
SqlStatement ActionModelQuery::recentlyCompletedSQL(const QString &projectUID, const QString &searchstring,
                                                    int authenticationLevel) const
{
    SqlStatement sql(QStringLiteral("select "));
    append(sql, composeSQLColumns(false, QString(), false));
    append(sql, QStringLiteral(" from aiitems where completed_dt is not null and (deleted_flag=0 or deleted_flag is null)"
                               " and aiprojects_uid=?"),
           {projectUID});
    if (!searchstring.isEmpty()) {
        append(sql, QStringLiteral(" and "));
        append(sql, composeSearchSQL(searchstring));
    }
    // Hidden levels stay hidden here as in the view itself.
    append(sql, protectionTerm(authenticationLevel, QString()));
    // The limit counts after sorting and filtering, so hidden or unmatched tasks do not use up any
    // of the 14 places.
    append(sql, SqlDialect::orderBy(m_dialect, {QStringLiteral("completed_dt desc")}, QStringLiteral("id"))
                    + QStringLiteral(" limit 14"));
    return sql;
}

// Joins the context itself because a link can still be live after its context was deleted; both
// have to be live for the task to count.
SqlStatement ActionModelQuery::tasksLinkedToContextSQL(const QString &contextUID) const
{
    return SqlStatement(QStringLiteral("select ic.itemuid from aicontexts cs, aiitemcontext ic where cs.uid = ic.contextuid"
                                       " and (cs.deleted_flag=0 or cs.deleted_flag is null)"
                                       " and (ic.deleted_flag=0 or ic.deleted_flag is null) and ic.contextuid=?"),
                        {contextUID});
}

// Finds the task in any state: there are no terms for the Trash, completion or protection, so
// callers that care have to test the row.
SqlStatement ActionModelQuery::taskByUIDSQL(const QString &uid)
{
    return SqlStatement(QStringLiteral("select ") + selectFieldNames().join(QStringLiteral(", "))
                            + QStringLiteral(" from aiitems where uid=?"),
                        {uid});
}
