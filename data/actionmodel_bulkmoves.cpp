// Reads and writes for a whole dragged selection: the same answers and rows
// as the per-task calls, with a few statements for all the tasks.
#include "actionmodel.h"

#include "logging.h"
#include "sqlinlist.h"
#include "sqlvalues.h"
#include "stalewrites.h"
#include "storagenames.h"

#include <QMap>
#include <QSet>

namespace {
using StorageNames::Tasks;
} // namespace

QHash<QString, ActionModel::TaskPlace> ActionModel::getPlacesForUIDs(const QStringList &uids)
{
    QHash<QString, TaskPlace> places;
    const QString select = QStringLiteral("select uid, super_uid, aiprojects_uid, protectionlevel, "
                                          "coalesce(deleted_flag, 0) from aiitems where uid in (%1)");
    for (const SqlStatement &sql : SqlInList::statements(db, select, uids)) {
        SqlRows query;
        if (!SqlRunner::exec(db, sql, &query))
            continue;
        while (query.next()) {
            places.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString(),
                                                      query.value(3).toString(), query.value(4).toInt() == 1});
        }
    }
    return places;
}

QHash<QString, QStringList> ActionModel::getChildUIDsBelowUIDs(const QStringList &uids)
{
    QHash<QString, QStringList> childrenOf;
    QSet<QString> read;
    QStringList level = uids;
    while (!level.isEmpty()) {
        QStringList unread;
        for (const QString &uid : qAsConst(level)) {
            // A uid met before ends the walk there: stored cycles stay finite.
            if (!uid.isEmpty() && !read.contains(uid)) {
                read.insert(uid);
                unread << uid;
            }
        }
        level.clear();
        const QString select = QStringLiteral("select super_uid, uid from aiitems where super_uid in (%1)");
        for (const SqlStatement &sql : SqlInList::statements(db, select, unread)) {
            SqlRows query;
            if (!SqlRunner::exec(db, sql, &query))
                continue;
            while (query.next()) {
                const QString child = query.value(1).toString();
                childrenOf[query.value(0).toString()] << child;
                level << child;
            }
        }
    }
    return childrenOf;
}

QStringList ActionModel::subtaskUIDsIn(const QHash<QString, QStringList> &childrenOf, const QString &uid)
{
    // Depth first, as collectSubtasks walks the stored rows.
    QSet<QString> visited{uid};
    QStringList result;
    std::function<void(const QString &)> collect = [&](const QString &parent) {
        for (const QString &child : childrenOf.value(parent)) {
            if (child.isEmpty() || visited.contains(child))
                continue;
            visited.insert(child);
            result << child;
            collect(child);
        }
    };
    collect(uid);
    return result;
}

QSet<QString> ActionModel::superChainOf(const QString &uid)
{
    return superChain(uid, false);
}

bool ActionModel::writeTaskMoves(const TaskMoves &moves)
{
    const SqlDialect::Kind kind = SqlDialect::of(db);
    // Tasks read at the same place move in one statement, which changes each
    // only while it is still stored there.
    const auto overPlaces = [&](const QString &assignments, const QVariantList &values, const QStringList &uids,
                                bool expectParent) {
        QMap<QPair<QString, QString>, QStringList> byPlace;
        // Subtasks carried along were not read: they go wherever their parent goes.
        QStringList unread;
        for (const QString &uid : uids) {
            const auto place = moves.readPlaces.constFind(uid);
            if (place == moves.readPlaces.constEnd())
                unread << uid;
            else
                byPlace[qMakePair(expectParent ? place->superUID : QString(), place->projectUID)] << uid;
        }
        // "%1" stays for the list of uids.
        const auto update = [&assignments](const QString &conditions) {
            return QStringLiteral("update aiitems set %1 where uid in (%2)%3")
                .arg(assignments, QStringLiteral("%1"), conditions);
        };
        QList<SqlStatement> statements = SqlInList::statements(db, update(QString()), unread, values);
        for (auto group = byPlace.cbegin(); group != byPlace.cend(); ++group) {
            QString conditions;
            QVariantList expected;
            const auto holds = [&](const QString &column, const QString &value) {
                if (value.isEmpty()) {
                    conditions += QStringLiteral(" and ") + SqlDialect::holdsNoValue(kind, Tasks, column);
                } else {
                    conditions += QStringLiteral(" and ") + SqlDialect::holdsValue(kind, Tasks, column);
                    expected << value;
                }
            };
            if (expectParent)
                holds(QStringLiteral("super_uid"), group.key().first);
            holds(QStringLiteral("aiprojects_uid"), group.key().second);
            for (SqlStatement sql : SqlInList::statements(db, update(conditions), group.value(), values)) {
                sql.values += expected;
                sql.rowsOverReadValues = group.value().size();
                statements << sql;
            }
        }
        return statements;
    };
    QString hang = QStringLiteral("super_uid = ?");
    QVariantList hangValues{SqlValues::textOrNull(moves.superUID)};
    if (!moves.projectUID.isEmpty()) {
        hang += QStringLiteral(", aiprojects_uid=?");
        hangValues << moves.projectUID;
    }
    QList<SqlStatement> statements = overPlaces(hang, hangValues, moves.hung, true);
    // A subtask that is hung itself takes its new project with its new parent.
    const QSet<QString> hung(moves.hung.cbegin(), moves.hung.cend());
    QStringList carried;
    for (const QString &uid : moves.carried) {
        if (!hung.contains(uid))
            carried << uid;
    }
    if (!moves.projectUID.isEmpty())
        statements += overPlaces(QStringLiteral("aiprojects_uid=?"), {moves.projectUID}, carried, false);
    // A task carried along changes its project only; one hung elsewhere its parent too.
    QStringList fields{QStringLiteral("aiprojects_uid")};
    if (!moves.hung.isEmpty())
        fields << QStringLiteral("super_uid");
    QList<RecordChange> changes;
    for (const QString &uid : moves.changed)
        changes << taskUpdate(uid, fields);

    ScopedTransaction transaction(db);
    for (const SqlStatement &statement : qAsConst(statements)) {
        const int changed = SqlRunner::execCountingRows(db, statement);
        if (changed < 0)
            return false;
        if (changed < statement.rowsOverReadValues) {
            tellTaskMovedElsewhere(moves);
            return false;
        }
    }
    return changeLog().recordAll(changes) && transaction.commit();
}

// The first of the moved tasks that is no longer where the move found it.
void ActionModel::tellTaskMovedElsewhere(const TaskMoves &moves)
{
    const QHash<QString, TaskPlace> stored = getPlacesForUIDs(moves.changed);
    for (const QString &uid : moves.changed) {
        const auto read = moves.readPlaces.constFind(uid);
        const auto now = stored.constFind(uid);
        if (read == moves.readPlaces.constEnd()
            || (now != stored.constEnd() && now->superUID == read->superUID && now->projectUID == read->projectUID))
            continue;
        StaleWrites::announceRecord(db, Tasks, uid, QString(),
                                    now == stored.constEnd() ? GuardedWrite::Outcome::Gone
                                                             : GuardedWrite::Outcome::ChangedElsewhere);
        return;
    }
}
