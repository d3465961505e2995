// A library row dragged to a new place in the hand-made order of its tree:
// the order and the row's new parent, written together or not at all.
#include "projectlistmodel.h"

#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"

QString ProjectListModel::storedParent(const TreeKind &tree, const QString &uid)
{
    if (uid.isEmpty())
        return QString();
    return queryValue(SqlStatement(QStringLiteral("select super_uid from ") + tree.table + QStringLiteral(" where uid=?"),
                                   {uid}))
        .toString();
}

bool ProjectListModel::isFixedEntry(const TreeKind &tree, const QString &uid)
{
    // A built-in list is no entry of the user's; a joined project keeps its
    // owner's place.
    return ReservedUID::isReserved(uid) || isJoinedAsTeamMember(tree, uid);
}

bool ProjectListModel::refusesParent(const TreeKind &tree, const QString &uid, const QString &parentUID)
{
    // Under itself or its own subtree the row and its subtree would leave the tree.
    return (!parentUID.isEmpty() && (parentUID == uid || isDescendantOf(tree.table, parentUID, uid, database)))
           || isFixedEntry(tree, uid);
}

bool ProjectListModel::writeParent(const TreeKind &tree, const QString &uid, const QString &parentUID)
{
    return changeLog().write(SqlStatement(QStringLiteral("update ") + tree.table
                                              + QStringLiteral(" set super_uid=? where uid=?"),
                                          {parentUID.isEmpty() ? QVariant(QVariant::String) : QVariant(parentUID), uid}),
                             {QStringLiteral("UPDATE"), tree.table, uid, {QStringLiteral("super_uid")}});
}

bool ProjectListModel::writeOrderAndParent(const TreeKind &tree, const QStringList &order, const QString &uid,
                                           const QString &parentUID)
{
    // A parent that stays is not written again: no change-log row for it.
    const bool parentStays = storedParent(tree, uid) == parentUID;
    ScopedTransaction transaction(database);
    return replaceSortOrder(tree.sortPrefix, order) && (parentStays || writeParent(tree, uid, parentUID))
           && transaction.commit();
}

bool ProjectListModel::reorder(const TreeKind &tree, const QStringList &order, const QString &uid,
                               const QString &followingUID)
{
    qCDebug(lcData) << "reorder" << tree.table << uid << "before" << followingUID;
    if (uid.isEmpty() || isFixedEntry(tree, uid)) {
        qCDebug(lcData).noquote() << tree.reloadTrace;
        reloadAndAnnounce();
        return false;
    }
    // The last entry keeps its parent: only the order changes, and the list
    // already shows it.
    if (followingUID.isEmpty())
        return replaceSortOrder(tree.sortPrefix, order);
    const QString parentUID = storedParent(tree, followingUID);
    const bool written = !refusesParent(tree, uid, parentUID) && writeOrderAndParent(tree, order, uid, parentUID);
    // Refused or not, the rows go back to what is stored.
    showAsWritten(tree, written, order, uid, parentUID);
    return written;
}

void ProjectListModel::showAsWritten(const TreeKind &tree, bool written, const QStringList &order, const QString &uid,
                                     const QString &parentUID)
{
    if (written && placeRowsAsWritten(tree, order, uid, parentUID))
        return;
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
}

bool ProjectListModel::placeRowsAsWritten(const TreeKind &tree, const QStringList &order, const QString &uid,
                                          const QString &parentUID)
{
    // The stored order now follows the order written, so its places tell a
    // row's place among its siblings as a new read would; a row on show that
    // the order leaves out cannot be placed so.
    QHash<QString, int> places;
    places.reserve(order.size());
    for (int place = 0; place < order.size(); ++place) {
        if (!places.contains(order.at(place)))
            places.insert(order.at(place), place);
    }
    const QString kind = tree.table == projectTree().table ? QStringLiteral("P") : QStringLiteral("C");
    for (const ProjectItem *row : qAsConst(rootItem->childItems)) {
        if (row->data(TypeColumn).toString() == kind && row->data(LevelColumn).toInt() >= 0
            && !places.contains(row->data(IDColumn).toString()))
            return false;
    }
    for (auto place = places.cbegin(); place != places.cend(); ++place)
        readOrder.insert(place.key(), place.value());
    return moveRowsInPlace(tree, uid, parentUID);
}

bool ProjectListModel::refusesDropTarget(const TreeKind &tree, const QString &uid, const QString &droptargetUID)
{
    const bool reservedTarget = ReservedUID::isReserved(droptargetUID) && droptargetUID != tree.groupNodeUID;
    return isDescendantOf(tree.table, droptargetUID, uid, database) || isFixedEntry(tree, uid) || reservedTarget;
}

bool ProjectListModel::dropUnder(const TreeKind &tree, const QStringList &order, const QString &uid,
                                 const QString &targetUID)
{
    qCDebug(lcData) << "dropUnder" << tree.table << uid << "under" << targetUID;
    const bool toTopLevel = targetUID == tree.groupNodeUID || targetUID == uid;
    const QString parentUID = toTopLevel ? QString() : targetUID;
    const bool written = !uid.isEmpty() && !refusesDropTarget(tree, uid, targetUID)
                         && writeOrderAndParent(tree, order, uid, parentUID);
    // Refused or not, the rows go back to what is stored.
    showAsWritten(tree, written, order, uid, parentUID);
    return written;
}

bool ProjectListModel::dropProjectUnder(const QStringList &order, const QString &uid, const QString &targetUID)
{
    return dropUnder(projectTree(), order, uid, targetUID);
}

bool ProjectListModel::dropContextUnder(const QStringList &order, const QString &uid, const QString &targetUID)
{
    return dropUnder(contextTree(), order, uid, targetUID);
}

bool ProjectListModel::reorderProjects(const QStringList &order, const QString &uid, const QString &followingUID)
{
    return reorder(projectTree(), order, uid, followingUID);
}

bool ProjectListModel::reorderContexts(const QStringList &order, const QString &uid, const QString &followingUID)
{
    return reorder(contextTree(), order, uid, followingUID);
}

bool ProjectListModel::isArrangedRow(int row, const QString &kind) const
{
    const ProjectItem *item = rootItem->childItems.at(row);
    return item->data(TypeColumn).toString() == kind && item->data(LevelColumn).toInt() >= 0
           && !ReservedUID::isReserved(item->data(IDColumn).toString());
}

int ProjectListModel::blockEnd(int row) const
{
    const QList<ProjectItem *> &rows = rootItem->childItems;
    const QString kind = rows.at(row)->data(TypeColumn).toString();
    const int level = rows.at(row)->data(LevelColumn).toInt();
    int last = row;
    while (last + 1 < rows.size() && rows.at(last + 1)->data(TypeColumn).toString() == kind
           && rows.at(last + 1)->data(LevelColumn).toInt() > level)
        ++last;
    return last;
}

bool ProjectListModel::move(int from, int to)
{
    qCDebug(lcData) << "move" << from << to;
    const QList<ProjectItem *> &rows = rootItem->childItems;
    if (from < 0 || to < 0 || from >= rows.size() || to >= rows.size() || from == to)
        return false;
    const QString kind = rows.at(from)->data(TypeColumn).toString();
    if (kind != QLatin1String("P") && kind != QLatin1String("C"))
        return false;
    const TreeKind &tree = kind == QLatin1String("P") ? projectTree() : contextTree();
    const QString uid = rows.at(from)->data(IDColumn).toString();
    const int last = blockEnd(from);
    // Into its own subtree the row would leave the tree.
    if (!isArrangedRow(from, kind) || isFixedEntry(tree, uid) || (to > from && to <= last))
        return false;

    // The rows in their new order: the block before the row at to, or after
    // that row's own block.
    QList<int> sequence;
    for (int row = 0; row < rows.size(); ++row) {
        if (row < from || row > last)
            sequence << row;
    }
    const int blockSize = last - from + 1;
    const int at = to < from ? to : blockEnd(to) + 1 - blockSize;
    for (int i = 0; i < blockSize; ++i)
        sequence.insert(at + i, from + i);

    QStringList order;
    for (int row : qAsConst(sequence)) {
        if (isArrangedRow(row, kind))
            order << rows.at(row)->data(IDColumn).toString();
    }
    const int following = at + blockSize < sequence.size() ? sequence.at(at + blockSize) : -1;
    const QString parentUID = following >= 0 && isArrangedRow(following, kind)
                                  ? storedParent(tree, rows.at(following)->data(IDColumn).toString())
                                  : QString();
    if (refusesParent(tree, uid, parentUID) || !writeOrderAndParent(tree, order, uid, parentUID))
        return false;
    showAsWritten(tree, true, order, uid, parentUID);
    return true;
}
