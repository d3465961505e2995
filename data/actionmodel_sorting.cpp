/*
 * Keeps the order that users give their tasks by hand, as rows of aiitemsorting. A
 * ManualOrderScope names the list, and each row gives a task an integer position below a
 * super_uid. A move finds its place in the loaded tree, lets OrderSpacing::place choose positions
 * from those of the neighbours, then replaces the old rows of the affected tasks within one
 * transaction. It also returns the rows before and after, in the form that restoreManualOrderRows
 * takes to undo it. Inserts and deletes go through the change log, one record per row.
 */
#include "actionmodel.h"

#include "logging.h"
#include "orderspacing.h"
#include "reserveduids.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "xahelper.h"

#include <cmath>
#include <optional>

namespace {
const QString Sorting = QStringLiteral("aiitemsorting");

// Callers pass these as plain numbers. Before and After are relative to a sibling, First and Last
// are among the children of the reference, or at the top level without one. With a reference,
// findPlace treats any other number like InjectBefore.
enum InjectPosition { InjectBefore = 0, InjectAfter = 1, InjectFirst = 2, InjectLast = 3 };

// Every order row of one list; the range only where the list has one.
SqlStatement manualOrderOfScope(const char *columns, const ActionModel::ManualOrderScope &scope)
{
    // The columns become part of the statement text, so they have to be literals from the code;
    // the values of the scope are bound.
    SqlStatement select(QStringLiteral("select %1 from aiitemsorting where AITYPE=? and aiprojects_uid=?")
                            .arg(QLatin1String(columns)),
                        {scope.aitype, scope.aitypeUID});
    // An empty bound adds no condition and so matches rows with any bound. With aiFrom "15" and an
    // empty aiTill, only AI_FROM is compared. Each value is appended together with its
    // placeholder, which keeps both in the same order.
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

// The same rows, of the given tasks only.
SqlStatement manualOrderOfTasks(const QSqlDatabase &db, const char *columns, const ActionModel::ManualOrderScope &scope,
                                const QStringList &tasks)
{
    const SqlStatement select = manualOrderOfScope(columns, scope);
    return SqlInList::statements(db, select.text + QStringLiteral(" and itemuid in (%1)"), tasks, select.values)
        .value(0);
}

// One stored order row, as an undo of a move puts it back.
struct StoredOrderRow
{
    // The uid of the order row, not of the task; a move deletes the row by it.
    QString uid;
    QString superUID;
    QString task;
    // Kept as the text that was read. StoredOrder::position and restoreManualOrderRows round it
    // down to an integer when they need a number.
    QString sorting;
};

// The order of the three texts is a contract: manualOrderRows delivers the same one, and
// restoreManualOrderRows reads them by index.
QVariant undoForm(const QString &superUID, const QString &task, const QString &sorting)
{
    return QStringList{superUID, task, sorting};
}

// The stored order rows of the tasks of one list, read as a move asks for
// them; a task's position is its least, as the list's query takes it.
class StoredOrder
{
public:
    StoredOrder(QSqlDatabase db, const ActionModel::ManualOrderScope &scope)
        : m_db(db)
        , m_scope(scope)
    {
    }

    // Reads the rows of those tasks that were not asked for before, so repeated and overlapping
    // calls cost no second query.
    bool read(const QStringList &tasks)
    {
        QStringList missing;
        for (const QString &task : tasks) {
            if (!m_rows.contains(task))
                missing << task;
        }
        if (missing.isEmpty())
            return true;
        // The empty entries are made before the query, so a task without a row counts as known and
        // is not asked for again. The same happens when the query fails, so the caller must hold
        // on to a false result.
        for (const QString &task : qAsConst(missing))
            m_rows.insert(task, {});
        return SqlRunner::readEach(
            m_db, manualOrderOfTasks(m_db, "uid, itemuid, coalesce(super_uid, ''), sorting", m_scope, missing),
            [this](const SqlTextRow &row) {
                // The select delivers uid, itemuid, super_uid and sorting, whereas the struct
                // wants super_uid before the task; hence the index order 0, 2, 1, 3.
                m_rows[row.text(1).toString()].append(
                    {row.text(0).toString(), row.text(2).toString(), row.text(1).toString(), row.text(3).toString()});
            });
    }

    // Unplaced for a task without a row; a stored fraction counts as the
    // integer below it, which keeps every bound on its side.
    qint64 position(const QString &task) const
    {
        // Also the starting value of the minimum. For rows with "7.8" and "12" the result is 7; a
        // single "-0.5" gives -1, as floor rounds down and not towards zero.
        qint64 least = OrderSpacing::Unplaced;
        for (const StoredOrderRow &row : m_rows.value(task))
            least = std::min(least, qint64(std::floor(row.sorting.toDouble())));
        return least;
    }

    QList<StoredOrderRow> rows(const QString &task) const { return m_rows.value(task); }
    // True once the task was asked for, even if it has no rows.
    bool knows(const QString &task) const { return m_rows.contains(task); }

private:
    QSqlDatabase m_db;
    ActionModel::ManualOrderScope m_scope;
    // By task uid. An empty list means asked for and nothing found; a missing key means not asked
    // for yet.
    QHash<QString, QList<StoredOrderRow>> m_rows;
};

// The task rows of one level of the loaded tree on either side of the place
// where moved tasks go, walked only as far as asked: section rows and the
// moved tasks are passed over, and the recently-completed section ends the
// level.
class LevelAroundPlace
{
public:
    // The place lies between two rows: for row 3 the walk back starts at 2 and the walk forward at
    // 3. The model is held by reference, so it must outlive this object and keep its rows while
    // the walk lasts.
    LevelAroundPlace(const ActionModel &model, const QModelIndex &owner, int row, const QStringList &moved)
        : m_model(model)
        , m_owner(owner)
        , m_moved(moved)
        , m_nextBefore(row - 1)
        , m_nextAfter(row)
    {
    }

    // The task `distance` rows away on that side, nothing past the level's end.
    std::optional<QString> task(OrderSpacing::Side side, int distance)
    {
        QStringList &tasks = side == OrderSpacing::Side::Before ? m_before : m_after;
        // Distance 0 is the nearest task. The walk goes on only until the wanted distance is
        // reached, and what it found is kept, so a repeated question is answered from the list.
        while (tasks.size() <= distance) {
            const QString next = side == OrderSpacing::Side::Before ? walk(m_nextBefore, -1) : walk(m_nextAfter, 1);
            if (next.isEmpty())
                return std::nullopt;
            tasks << next;
        }
        return tasks.at(distance);
    }

    // The tasks already walked past and the next few on that side, so
    // that their stored rows are read a batch at a time.
    QStringList aheadOf(OrderSpacing::Side side, int distance)
    {
        // Asked at distance 10, this returns the tasks at distances 10 to 73, or fewer when the
        // level ends earlier.
        constexpr int Batch = 64;
        QStringList ahead;
        for (int i = distance; i < distance + Batch; ++i) {
            const std::optional<QString> next = task(side, i);
            if (!next)
                break;
            ahead << *next;
        }
        return ahead;
    }

private:
    // Returns the next task uid in the direction of step, or an empty text at the end. The row is
    // passed by reference and remembers where the next call resumes.
    QString walk(int &row, int step)
    {
        // Both bounds are tested because the same loop runs backwards below 0 and forwards past
        // the last row.
        for (; row >= 0 && row < m_model.rowCount(m_owner); row += step) {
            const QString uid = m_model.index(row, ActionModel::UIDColumn, m_owner).data().toString();
            if (uid == ReservedUID::RecentlyCompleted) {
                // Nothing from the section on belongs to the order.
                if (step > 0)
                    row = m_model.rowCount(m_owner);
                continue;
            }
            // The moved tasks are about to leave their old rows, so their old positions must not
            // count as those of neighbours.
            if (uid.isEmpty() || ReservedUID::isMadeUpRow(uid) || m_moved.contains(uid))
                continue;
            // The return skips the loop's own step; without this one the next call would deliver
            // the same task again.
            row += step;
            return uid;
        }
        return QString();
    }

    const ActionModel &m_model;
    QModelIndex m_owner;
    QStringList m_moved;
    int m_nextBefore;
    int m_nextAfter;
    // Nearest first: the index in the list is the distance from the place. The same goes for the
    // tasks after it.
    QStringList m_before;
    QStringList m_after;
};

// Where the moved tasks go: the level (its parent in the loaded tree and the
// parent's uid) and the row of that level they go before. Nothing when the
// reference task is not loaded, or has no children to go first or last among.
struct InjectionPlace
{
    // Set as the last step of findPlace, so each early return there reports that no place was
    // found.
    bool found = false;
    QModelIndex owner;
    // Goes into super_uid of the new rows. For a place before or after a task it is filled in
    // project lists only.
    QString superUID;
    int row = 0;
};

// The row before which "last" inserts. With five rows and the section at row 3 this is 3; without
// a section it is 5, behind the last row.
int rowOfSection(const ActionModel &model, const QModelIndex &owner)
{
    for (int row = model.rowCount(owner) - 1; row >= 0; --row) {
        if (model.index(row, ActionModel::UIDColumn, owner).data().toString() == ReservedUID::RecentlyCompleted)
            return row;
    }
    return model.rowCount(owner);
}

InjectionPlace findPlace(ActionModel &model, const QString &aitype, const QString &reference, int requestedPosition)
{
    InjectionPlace place;
    int position = requestedPosition;
    // Without a reference there is no sibling to stand before or after, so such a request becomes
    // "last at the top level".
    if (reference.isEmpty() && position != InjectFirst)
        position = InjectLast;
    QModelIndex found;
    if (!reference.isEmpty()) {
        // A reference that is not in the loaded tree ends the search without a place, and the move
        // then writes nothing.
        found = model.indexForUID(reference, QString());
        if (!found.isValid())
            return place;
    }
    if (position == InjectFirst || position == InjectLast) {
        // For first and last the reference is the parent. If it is empty, found is still an
        // invalid index, which in a Qt model stands for the top level.
        place.owner = found;
        place.superUID = reference;
        if (model.rowCount(place.owner) == 0)
            return place;
        place.row = position == InjectFirst ? 0 : rowOfSection(model, place.owner);
    } else {
        // For before and after the reference is a sibling, so the level is that of its parent.
        place.owner = found.parent();
        if (aitype == QLatin1String("P"))
            place.superUID = model.getSuperUIDForUID(reference);
        // With the reference in row 4, before gives 4 and after gives 5, as the place is the row
        // that the moved tasks go in front of.
        place.row = found.row() + (position == InjectAfter ? 1 : 0);
    }
    qCDebug(lcData) << "MOVING TO " << position << " RELATIVE TO " << reference << "AT ROW" << place.row;
    place.found = true;
    return place;
}
} // namespace

// Derives from the current view which rows of aiitemsorting belong to the list shown. Reading and
// writing have to use the same scope, because rows are found by comparing its texts for equality.
ActionModel::ManualOrderScope ActionModel::manualOrderScopeForProject(const QString &projectUID) const
{
    ManualOrderScope scope;
    // A selected uid with the internal prefix decides the type by itself; the load flag is then
    // not looked at.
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
    // The projectUID passed in counts only outside review and context lists; those are filed under
    // the selected uid.
    scope.aitypeUID = reviewList || m_loadflag == LoadByContextUID ? m_selectedProjectUID : projectUID;
    // Two lists have an order of their own per range. The dates are written as yyyyMMdd, so 5
    // March 2024 becomes "20240305"; an invalid date leaves its bound empty.
    if (m_selectedProjectUID == ReservedUID::ReviewNextSteps) {
        if (m_fromDate.isValid())
            scope.aiFrom = m_fromDate.toString(QStringLiteral("yyyyMMdd"));
        if (m_tillDate.isValid())
            scope.aiTill = m_tillDate.toString(QStringLiteral("yyyyMMdd"));
    } else if (m_selectedProjectUID == ReservedUID::ReviewDuration) {
        // A duration of 0 or less means no bound on that side, and the text stays empty.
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

// Adds one row per task, all below the same super_uid. Older rows of these tasks stay, and
// StoredOrder::position takes the least, so whoever replaces a position has to delete the old rows
// first. An empty list returns false, as nothing is written.
bool ActionModel::saveManualSortOrderRows(const ManualOrderScope &scope, const QString &super_uid,
                                          const QList<QPair<QString, int>> &rows)
{
    if (rows.isEmpty())
        return false;
    // The table has no key besides id: every row is added, on both backends.
    QList<QVariantList> values;
    QList<RecordChange> changes;
    for (const auto &row : rows) {
        // The same uid goes into the row and into its change record, which ties the two together.
        const QString rowUID = XAHelper::createUID(QString());
        // The values follow the column list of the insert below. An empty bound is passed through
        // textOrNull, but super_uid through textOrEmpty.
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
    return moveInManualOrder({aitype, aitype_uid, ai_from, ai_till}, inject_uid_list, inject_relative_to_uid,
                             inject_position)
        .written;
}

// Moves tasks to a new place and gives new positions to neighbours too where the placement asks
// for it. Nothing is written until the place, the stored rows and the placement are all settled.
ActionModel::ManualOrderChange ActionModel::moveInManualOrder(const ManualOrderScope &scope, const QStringList &moved,
                                                              const QString &reference, int position)
{
    ManualOrderChange change;
    if (moved.isEmpty())
        return change;
    const InjectionPlace place = findPlace(*this, scope.aitype, reference, position);
    if (!place.found)
        return change;

    // The positions of the neighbours are read a batch at a time, as far
    // as the placement looks.
    LevelAroundPlace level(*this, place.owner, place.row, moved);
    StoredOrder stored(db, scope);
    // The moved tasks are read here because the walk over the level passes them over; their old
    // rows are needed for the delete and for the undo.
    bool readable = stored.read(moved);
    const OrderSpacing::Placement placement =
        OrderSpacing::place([&](OrderSpacing::Side side, int distance) -> std::optional<qint64> {
            // No value tells the placement that the level ends on that side, unlike Unplaced,
            // which stands for a task without an order row.
            const std::optional<QString> task = level.task(side, distance);
            if (!task)
                return std::nullopt;
            // Once a read has failed, readable stays false and no further reads are tried.
            if (!stored.knows(*task))
                readable = readable && stored.read(level.aheadOf(side, distance));
            return stored.position(*task);
        }, moved.size());
    // After a failed read, tasks may look unplaced although they have rows, so nothing is written
    // on that basis.
    if (!readable)
        return change;

    // The tasks given new positions, in the list's order.
    QStringList tasks;
    // Counts down because distance 0 is next to the place. With two tasks before, one after and M
    // moved, the list is: before at 1, before at 0, M, after at 0. The positions of the placement
    // are taken by the same index below.
    for (int distance = placement.before - 1; distance >= 0; --distance)
        tasks << *level.task(OrderSpacing::Side::Before, distance);
    tasks += moved;
    for (int distance = 0; distance < placement.after; ++distance)
        tasks << *level.task(OrderSpacing::Side::After, distance);
    qCDebug(lcData) << "NEW POSITIONS FOR" << tasks.size() << "TASKS," << placement.before << "BEFORE AND"
                    << placement.after << "AFTER THE PLACE";

    // Each task's old rows go (at whatever level they were) and one row at its new place comes.
    QStringList oldRows;
    QList<RecordChange> changes;
    QList<QPair<QString, int>> rows;
    for (int i = 0; i < tasks.size(); ++i) {
        // A task may have several rows in this scope. All of them go, and all are kept for the
        // undo.
        for (const StoredOrderRow &row : stored.rows(tasks.at(i))) {
            oldRows << row.uid;
            changes << RecordChange{QStringLiteral("DELETE"), Sorting, row.uid};
            change.before << undoForm(row.superUID, row.task, row.sorting);
        }
        const int sorting = int(placement.positions.at(i));
        rows.append({tasks.at(i), sorting});
        change.after << undoForm(place.superUID, tasks.at(i), QString::number(sorting));
    }
    // The deletes and the inserts belong together: the commit is reached only when both were
    // written, and written is true only if the commit succeeds as well.
    ScopedTransaction transaction(db);
    change.written =
        changeLog().writeAll(SqlInList::statements(db, QStringLiteral("delete from aiitemsorting where uid in (%1)"),
                                                   oldRows),
                             changes)
        && saveManualSortOrderRows(scope, place.superUID, rows) && transaction.commit();
    return change;
}

// The select has to deliver the uids of order rows. They are read first and then deleted by uid,
// which allows a change record for each row.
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


// Returns the order of a list as triples of super_uid, task and position, in the form of undoForm.
// A failed read gives an empty list, like a list without an order.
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

// Takes away the rows of all tasks named in either list and writes back those in rows. To undo a
// move with before {A at 10} and after {A at 20, B at 30}, both tasks lose their rows, A returns
// to 10, and B is without a row again.
bool ActionModel::restoreManualOrderRows(const ManualOrderScope &scope, const QVariantList &rows,
                                         const QVariantList &replaced)
{
    qCDebug(lcData) << "bool ActionModel::restoreManualOrderRows" << scope.aitype << scope.aitypeUID << rows.size();
    // Grouped by super_uid, because saveManualSortOrderRows writes rows for one super_uid per
    // call.
    QMap<QString, QList<QPair<QString, int>>> levels;
    QStringList tasks;
    for (const QVariantList *list : {&rows, &replaced}) {
        for (const QVariant &row : *list) {
            const QStringList texts = row.toStringList();
            // Entries that are not triples are left out, since the texts are read by index.
            if (texts.size() != 3)
                continue;
            tasks << texts.at(1);
            // The tasks of both lists were noted above for removal, but only those from rows are
            // written again.
            if (list == &rows)
                levels[texts.at(0)].append({texts.at(1), int(std::floor(texts.at(2).toDouble()))});
        }
    }
    tasks.removeDuplicates();
    // Nothing to restore counts as success.
    if (tasks.isEmpty())
        return true;
    ScopedTransaction transaction(db);
    if (!removeManualSortingRows(manualOrderOfTasks(db, "uid", scope, tasks)))
        return false;
    for (auto level = levels.cbegin(); level != levels.cend(); ++level) {
        if (!saveManualSortOrderRows(scope, level.key(), level.value()))
            return false;
    }
    return transaction.commit();
}

// Removes the rows of one whole level of a list, not just those of itemUID, which only widens the
// selection.
void ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QString &super_uid, const QString &itemUID)
{
    qCDebug(lcData) << "void ActionModel::removeManualSortingForTasksIn(QString aitype, QString aitype_uid, QString ai_from, QString ai_till, QString super_uid, QString itemUID)"
                    << aitype << aitype_uid << ai_from << ai_till << super_uid << itemUID;
    // The parenthesis opened here is closed after the last condition on the level, so that the
    // alternatives for the moved task stand beside the whole group.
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
    // The level matters for the types "P" and "S" only. For other types super_uid is not compared,
    // and rows at every level go.
    if (aitype == QLatin1String("P") || aitype == QLatin1String("S")) {
        if (!super_uid.isEmpty()) {
            select.text += QStringLiteral(" and super_uid=?");
            select.values << super_uid;
        } else {
            // The top level may be stored as null or as an empty text, and an equality test alone
            // would not find the nulls.
            select.text += QStringLiteral(" and (super_uid is null or super_uid = '')");
        }
    }
    select.text += QStringLiteral(" ) ");
    // In project and context lists the moved task's own rows go at any level.
    if (!itemUID.isEmpty() && aitype == QLatin1String("P")) {
        // Neither the level nor the range is tested here, and rows with an empty AITYPE are taken
        // along.
        select.text += QStringLiteral(" or ((AITYPE=? or AITYPE='') and aiprojects_uid=? and itemuid=?) ");
        select.values << aitype << aitype_uid << itemUID;
    } else if (!itemUID.isEmpty() && aitype == QLatin1String("C")) {
        select.text += QStringLiteral(" or (AITYPE=? and aiprojects_uid=? and itemuid=?) ");
        select.values << aitype << aitype_uid << itemUID;
    }
    removeManualSortingRows(select);
}

// Goes by the list's uid alone, so rows of every type, range and level filed under it are removed.
void ActionModel::removeManualSortingForProjectUID(const QString &aitype_uid)
{
    qCDebug(lcData) << "void ActionModel::removeManualSortingForProjectUID(QString aitype_uid)" << aitype_uid;
    removeManualSortingRows(SqlStatement(QStringLiteral("select uid from aiitemsorting where aiprojects_uid=?"), {aitype_uid}));
}

// Empties the whole table, yet still row by row through the change log and not with one
// unconditional delete.
void ActionModel::removeAllManualSorting()
{
    qCDebug(lcData) << "void ActionModel::removeAllManualSorting()";
    removeManualSortingRows(SqlStatement(QStringLiteral("select uid from aiitemsorting")));
}

// Does the same as saveManualSortOrderForTasksIn, but takes the scope as a whole. Both drop the
// rows that moveInManualOrder returns for an undo.
bool ActionModel::reorderManualSortingForTasksIn(const ManualOrderScope &scope, const QStringList &inject_uid_list,
                                                 const QString &inject_relative_to_uid, int inject_position)
{
    return moveInManualOrder(scope, inject_uid_list, inject_relative_to_uid, inject_position).written;
}
