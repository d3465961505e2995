// Reads and writes for a whole dragged selection: the same answers and rows
// as the per-task calls, with a few statements for all the tasks.
#include "actionmodel.h"

#include "logging.h"
#include "sqlinlist.h"
#include "sqlvalues.h"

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
    SqlStatement hang(QStringLiteral("update aiitems set super_uid = ?"), {SqlValues::textOrNull(moves.superUID)});
    if (!moves.projectUID.isEmpty()) {
        hang.text += QStringLiteral(", aiprojects_uid=?");
        hang.values << moves.projectUID;
    }
    hang.text += QStringLiteral(" where uid in (%1)");
    QList<SqlStatement> statements = SqlInList::statements(db, hang.text, moves.hung, hang.values);
    if (!moves.projectUID.isEmpty()) {
        statements += SqlInList::statements(db, QStringLiteral("update aiitems set aiprojects_uid=? where uid in (%1)"),
                                            moves.carried, {moves.projectUID});
    }
    // A task carried along changes its project only; one hung elsewhere its parent too.
    QStringList fields{QStringLiteral("aiprojects_uid")};
    if (!moves.hung.isEmpty())
        fields << QStringLiteral("super_uid");
    QList<RecordChange> changes;
    for (const QString &uid : moves.changed)
        changes << taskUpdate(uid, fields);
    return changeLog().writeAll(statements, changes);
}
