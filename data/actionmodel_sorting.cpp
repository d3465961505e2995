#include "actionmodel.h"

#include "logging.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "xahelper.h"

namespace {
const QString Sorting = QStringLiteral("aiitemsorting");

enum InjectPosition { InjectBefore = 0, InjectAfter = 1, InjectFirst = 2, InjectLast = 3 };

// The numbers of one renumbered level: each task with its position, all
// below one parent task (empty for the top level).
struct ManualOrderPlan
{
    QString superUID;
    QList<QPair<QString, int>> rows;
};

// Works out where the moved tasks go among the loaded rows of their level,
// without writing anything. Nothing is planned when the reference task is
// not loaded.
ManualOrderPlan planInjection(ActionModel &model, const QString &aitype, const QStringList &moved,
                              const QString &reference, int requestedPosition)
{
    ManualOrderPlan plan;
    if (moved.isEmpty())
        return plan;
    int position = requestedPosition;
    if (reference.isEmpty() && position != InjectFirst)
        position = InjectLast;

    QModelIndex owner; // the top level
    if (!reference.isEmpty()) {
        const QModelIndex found = model.indexForUID(reference, QString());
        if (!found.isValid())
            return plan;
        if (position == InjectFirst || position == InjectLast) {
            owner = found;
            plan.superUID = reference;
        } else {
            owner = found.parent();
            if (aitype == QLatin1String("P"))
                plan.superUID = model.getSuperUIDForUID(reference);
        }
    }
    qCDebug(lcData) << "PARSE CHILDREN " << model.rowCount(owner);
    qCDebug(lcData) << "MOVING " << moved.first() << " TO " << position << " RELATIVE TO " << reference;

    int n = 0;
    auto injectMoved = [&](const char *trace) {
        qCDebug(lcData) << trace;
        for (const QString &uid : moved)
            plan.rows.append({uid, n});
        ++n;
    };
    for (int row = 0; row < model.rowCount(owner); ++row) {
        if (position == InjectFirst && row == 0)
            injectMoved("+++ inject first");
        const QString uid = model.index(row, ActionModel::UIDColumn, owner).data().toString();
        qCDebug(lcData) << "+++ GOT CHILD " << "+++ WITH UID " << uid;
        if (uid.isEmpty())
            continue;
        // The recently-completed section and what follows it get no numbers.
        if (uid == ReservedUID::RecentlyCompleted)
            break;
        // Other section rows are not tasks and keep no order rows.
        if (ReservedUID::isMadeUpRow(uid))
            continue;
        const bool isReference = uid == reference;
        if (isReference && position == InjectBefore)
            injectMoved("+++ inject before");
        if (!moved.contains(uid))
            plan.rows.append({uid, n++});
        if (isReference && position == InjectAfter)
            injectMoved("+++ inject after");
    }
    if (position == InjectLast)
        injectMoved("+++ inject last");
    return plan;
}

// All rows of one renumbering commit together; false when nothing was written.
bool writePlan(ActionModel &model, const ActionModel::ManualOrderScope &scope, const ManualOrderPlan &plan)
{
    if (plan.rows.isEmpty())
        return false;
    return model.saveManualSortOrderRows(scope, plan.superUID, plan.rows);
}
} // namespace

ActionModel::ManualOrderScope ActionModel::manualOrderScopeForProject(const QString &projectUID) const
{
    ManualOrderScope scope;
    const bool reviewList = m_selectedProjectUID.startsWith(ReservedUID::InternalPrefix);
    if (reviewList) {
        scope.aitype = QStringLiteral("I");
    } else {
        switch (m_loadflag) {
        case LoadByProjectUID: scope.aitype = QStringLiteral("P"); break;
        case LoadByContextUID: scope.aitype = QStringLiteral("C"); break;
        case LoadDashboardList: scope.aitype = QStringLiteral("I"); break;
        case LoadBySharedProjectUID: scope.aitype = QStringLiteral("S"); break;
        default: break;
        }
    }
    scope.aitypeUID = reviewList || m_loadflag == LoadByContextUID ? m_selectedProjectUID : projectUID;
    if (m_selectedProjectUID == ReservedUID::ReviewNextSteps) {
        if (m_fromDate.isValid())
            scope.aiFrom = m_fromDate.toString(QStringLiteral("yyyyMMdd"));
        if (m_tillDate.isValid())
            scope.aiTill = m_tillDate.toString(QStringLiteral("yyyyMMdd"));
    } else if (m_selectedProjectUID == ReservedUID::ReviewDuration) {
        if (durationMin > 0)
            scope.aiFrom = QString::number(durationMin);
        if (durationMax > 0)
            scope.aiTill = QString::number(durationMax);
    }
    return scope;
}

bool ActionModel::saveManualSortOrderIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                        const QString &ai_till, const QString &super_uid, const QString &uid,
                                        int sorting)
{
    qCDebug(lcData) << "void ActionModel::saveManualSortOrderIn(QString aitype, QString aitype_uid, QString ai_from, QString ai_till, QString super_uid, QString uid, int sorting)"
                    << aitype << aitype_uid << ai_from << ai_till << super_uid << uid << sorting;
    return saveManualSortOrderRows({aitype, aitype_uid, ai_from, ai_till}, super_uid, {{uid, sorting}});
}

bool ActionModel::saveManualSortOrderRows(const ManualOrderScope &scope, const QString &super_uid,
                                          const QList<QPair<QString, int>> &rows)
{
    if (rows.isEmpty())
        return false;
    // The table has no key besides id: every row is added, on both backends.
    QList<QVariantList> values;
    QList<RecordChange> changes;
    for (const auto &row : rows) {
        const QString rowUID = XAHelper::createUID(QString());
        values << QVariantList{rowUID,
                               scope.aitype,
                               scope.aitypeUID,
                               SqlValues::textOrNull(scope.aiFrom),
                               SqlValues::textOrNull(scope.aiTill),
                               SqlValues::textOrEmpty(super_uid),
                               row.first,
                               row.second};
        changes << RecordChange{QStringLiteral("INSERT"), Sorting, rowUID};
    }
    return changeLog().writeAll(
        SqlInList::insertStatements(QStringLiteral("insert into aiitemsorting(uid, AITYPE, aiprojects_uid, AI_FROM, "
                                                   "AI_TILL, super_uid, itemuid, sorting) values %1"),
                                    values),
        changes);
}

bool ActionModel::saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QStringList &inject_uid_list,
                                                const QString &inject_relative_to_uid, int inject_position)
{
    qCDebug(lcData) << "void ActionModel::saveManualSortOrderForTasksIn(QString aitype, QString aitype_uid, QString ai_from, QString ai_till, QStringList inject_uid_list, QString inject_relative_to_uid, int inject_position)"
                    << aitype << aitype_uid << ai_from << ai_till << inject_uid_list.size() << inject_relative_to_uid
                    << inject_position;
    const ManualOrderPlan plan = planInjection(*this, aitype, inject_uid_list, inject_relative_to_uid, inject_position);
    return writePlan(*this, {aitype, aitype_uid, ai_from, ai_till}, plan);
}

bool ActionModel::removeManualSortingRows(const SqlStatement &select)
{
    qCDebug(lcData).noquote() << select.text;
    QStringList rows;
    QList<RecordChange> changes;
    for (const QString &uid : SqlRunner::column(db, select)) {
        if (uid.isEmpty())
            continue;
        rows << uid;
        // Logged also when another removal took the row first, so that the peers learn of it.
        changes << RecordChange{QStringLiteral("DELETE"), Sorting, uid};
    }
    return changeLog().writeAll(
        SqlInList::statements(db, QStringLiteral("delete from aiitemsorting where uid in (%1)"), rows), changes);
}

namespace {
// Every order row of one list; the range only where the list has one.
SqlStatement manualOrderOfScope(const char *columns, const ActionModel::ManualOrderScope &scope)
{
    SqlStatement select(QStringLiteral("select %1 from aiitemsorting where AITYPE=? and aiprojects_uid=?")
                            .arg(QLatin1String(columns)),
                        {scope.aitype, scope.aitypeUID});
    if (!scope.aiFrom.isEmpty()) {
        select.text += QStringLiteral(" and AI_FROM=?");
        select.values << scope.aiFrom;
    }
    if (!scope.aiTill.isEmpty()) {
        select.text += QStringLiteral(" and AI_TILL=?");
        select.values << scope.aiTill;
    }
    return select;
}
} // namespace

QVariantList ActionModel::manualOrderRows(const ManualOrderScope &scope)
{
    SqlStatement select = manualOrderOfScope("coalesce(super_uid, ''), itemuid, sorting", scope);
    select.text += QStringLiteral(" order by sorting");
    QVariantList rows;
    SqlRows query;
    if (SqlRunner::exec(db, select, &query)) {
        while (query.next())
            rows << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    }
    return rows;
}

bool ActionModel::restoreManualOrderRows(const ManualOrderScope &scope, const QVariantList &rows)
{
    qCDebug(lcData) << "bool ActionModel::restoreManualOrderRows" << scope.aitype << scope.aitypeUID << rows.size();
    QMap<QString, QList<QPair<QString, int>>> levels;
    for (const QVariant &row : rows) {
        const QStringList texts = row.toStringList();
        if (texts.size() == 3)
            levels[texts.at(0)].append({texts.at(1), texts.at(2).toInt()});
    }
    ScopedTransaction transaction(db);
    if (!removeManualSortingRows(manualOrderOfScope("uid", scope)))
        return false;
    for (auto level = levels.cbegin(); level != levels.cend(); ++level) {
        if (!saveManualSortOrderRows(scope, level.key(), level.value()))
            return false;
    }
    return transaction.commit();
}

void ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QString &super_uid, const QString &itemUID)
{
    qCDebug(lcData) << "void ActionModel::removeManualSortingForTasksIn(QString aitype, QString aitype_uid, QString ai_from, QString ai_till, QString super_uid, QString itemUID)"
                    << aitype << aitype_uid << ai_from << ai_till << super_uid << itemUID;
    SqlStatement select(QStringLiteral("select uid from aiitemsorting where  (AITYPE=? and aiprojects_uid=? "),
                        {aitype, aitype_uid});
    if (!ai_from.isEmpty()) {
        select.text += QStringLiteral(" and (AI_FROM = ?)");
        select.values << ai_from;
    }
    if (!ai_till.isEmpty()) {
        select.text += QStringLiteral(" and (AI_TILL = ?)");
        select.values << ai_till;
    }
    if (aitype == QLatin1String("P") || aitype == QLatin1String("S")) {
        if (!super_uid.isEmpty()) {
            select.text += QStringLiteral(" and super_uid=?");
            select.values << super_uid;
        } else {
            select.text += QStringLiteral(" and (super_uid is null or super_uid = '')");
        }
    }
    select.text += QStringLiteral(" ) ");
    // In project and context lists the moved task's own rows go at any level.
    if (!itemUID.isEmpty() && aitype == QLatin1String("P")) {
        select.text += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?) ");
        select.values << aitype << aitype_uid << itemUID;
    } else if (!itemUID.isEmpty() && aitype == QLatin1String("C")) {
        select.text += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?) ");
        select.values << aitype << aitype_uid << itemUID;
    }
    removeManualSortingRows(select);
}

void ActionModel::removeManualSortingForProjectUID(const QString &aitype_uid)
{
    qCDebug(lcData) << "void ActionModel::removeManualSortingForProjectUID(QString aitype_uid)" << aitype_uid;
    removeManualSortingRows(SqlStatement(QStringLiteral("select uid from aiitemsorting where aiprojects_uid=?"), {aitype_uid}));
}

void ActionModel::removeAllManualSorting()
{
    qCDebug(lcData) << "void ActionModel::removeAllManualSorting()";
    removeManualSortingRows(SqlStatement(QStringLiteral("select uid from aiitemsorting")));
}

bool ActionModel::reorderManualSortingForTasksIn(const ManualOrderScope &scope, const QString &super_uid,
                                                 const QStringList &inject_uid_list,
                                                 const QString &inject_relative_to_uid, int inject_position)
{
    // The old order of the level stays unless a new one can be written: the
    // numbers are worked out before anything is removed.
    const ManualOrderPlan plan = planInjection(*this, scope.aitype, inject_uid_list, inject_relative_to_uid,
                                               inject_position);
    if (plan.rows.isEmpty())
        return false;
    ScopedTransaction transaction(db);
    removeManualSortingForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill, super_uid, QString());
    return writePlan(*this, scope, plan) && transaction.commit();
}
