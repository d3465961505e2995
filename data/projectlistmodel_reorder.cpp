// A library row dragged to a new place in the hand-made order of its tree:
// the order and the row's new parent, written together or not at all.
#include "projectlistmodel.h"

#include "logging.h"
#include "sqlrunner.h"

QString ProjectListModel::storedParent(const TreeKind &tree, const QString &uid)
{
    if (uid.isEmpty())
        return QString();
    return queryValue(SqlStatement(QStringLiteral("select super_uid from ") + tree.table + QStringLiteral(" where uid=?"),
                                   {uid}))
        .toString();
}

bool ProjectListModel::refusesParent(const TreeKind &tree, const QString &uid, const QString &parentUID)
{
    // Under itself or its own subtree the row and its subtree would leave the
    // tree; a joined project keeps its owner's place.
    return (!parentUID.isEmpty()
            && (parentUID == uid || isDescendantOf(tree.table, parentUID, uid, database)))
           || isJoinedAsTeamMember(tree, uid);
}

bool ProjectListModel::writeParent(const TreeKind &tree, const QString &uid, const QString &parentUID)
{
    return changeLog().write(SqlStatement(QStringLiteral("update ") + tree.table
                                              + QStringLiteral(" set super_uid=? where uid=?"),
                                          {parentUID.isEmpty() ? QVariant(QVariant::String) : QVariant(parentUID), uid}),
                             {QStringLiteral("UPDATE"), tree.table, uid});
}

bool ProjectListModel::reorder(const TreeKind &tree, const QStringList &order, const QString &uid,
                               const QString &followingUID)
{
    qCDebug(lcData) << "reorder" << tree.table << uid << "before" << followingUID;
    // The last entry keeps its parent: only the order changes, and the list
    // already shows it.
    if (followingUID.isEmpty())
        return replaceSortOrder(tree.sortPrefix, order);
    const QString parentUID = storedParent(tree, followingUID);
    bool written = false;
    if (!uid.isEmpty() && !refusesParent(tree, uid, parentUID)) {
        ScopedTransaction transaction(database);
        written = replaceSortOrder(tree.sortPrefix, order) && writeParent(tree, uid, parentUID) && transaction.commit();
    }
    // Refused or not, the rows go back to what is stored.
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
    return written;
}

bool ProjectListModel::reorderProjects(const QStringList &order, const QString &uid, const QString &followingUID)
{
    return reorder(projectTree(), order, uid, followingUID);
}

bool ProjectListModel::reorderContexts(const QStringList &order, const QString &uid, const QString &followingUID)
{
    return reorder(contextTree(), order, uid, followingUID);
}
