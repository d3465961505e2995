#include "projectlistmodel.h"

#include "dbschema.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "xahelper.h"

namespace {
using StorageNames::Projects;
using StorageNames::Contexts;

QVariant parentValue(const QString &parentUID)
{
    return parentUID.isEmpty() ? QVariant(QVariant::String) : QVariant(parentUID);
}
} // namespace

ChangeLog ProjectListModel::changeLog() const
{
    return ChangeLog(database, cloudSyncController);
}

bool ProjectListModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID)
{
    const RecordChange change{changetype, table, UID};
    return !change.namesRecord() || changeLog().record(change);
}

bool ProjectListModel::writeEachLogged(const QStringList &uids, const QString &statement,
                                       const QVariantList &leadingValues, const QString &changetype,
                                       const QString &table)
{
    // A bulk change commits whole or not at all.
    ScopedTransaction transaction(database);
    for (const QString &uid : uids) {
        if (uid.isEmpty())
            continue;
        if (!changeLog().write(SqlStatement(statement, QVariantList(leadingValues) << uid), {changetype, table, uid}))
            return false;
    }
    return transaction.commit();
}

QString ProjectListModel::insertRow(const QString &type, const QString &name, const QString &parentUID,
                                    const QVariant &category)
{
    const QString uid = XAHelper::createUID(QString());
    SqlStatement insert;
    QString table;
    if (type == QLatin1String("P") && category.isValid()) {
        table = Projects;
        insert = SqlStatement(QStringLiteral("insert into aiprojects (uid, name, super_uid, category) values (?, ?, ?, ?)"),
                              {uid, name, parentValue(parentUID), category});
    } else if (type == QLatin1String("P")) {
        table = Projects;
        insert = SqlStatement(QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)"),
                              {uid, name, parentValue(parentUID)});
    } else if (type == QLatin1String("C")) {
        table = Contexts;
        insert = SqlStatement(QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
                              {uid, name, parentValue(parentUID)});
    } else {
        return QString();
    }
    // A failed insert made no row: its uid would name nothing.
    return changeLog().write(insert, {QStringLiteral("INSERT"), table, uid}) ? uid : QString();
}

QString ProjectListModel::appendContext(const QString &tag, const QString &super_uid)
{
    return insertRow(QStringLiteral("C"), tag, super_uid, QVariant());
}

QString ProjectListModel::appendProject(const QString &tag, const QString &super_uid)
{
    return insertRow(QStringLiteral("P"), tag, super_uid, QVariant());
}

void ProjectListModel::appendNode(ProjectItem *parentNode, const QModelIndex &parentIndex,
                                  const QList<QVariant> &values)
{
    const int row = parentNode->childCount();
    beginInsertRows(parentIndex, row, row);
    parentNode->appendChild(new ProjectItem(values, parentNode));
    endInsertRows();
}

QString ProjectListModel::appendRowAsChildReturningUID(const QModelIndex &parent, const QString &name,
                                                       const QString &type, int category)
{
    ProjectItem *parentNode = rootItem;
    QModelIndex parentIndex;
    QString parentUID;
    QString rowType = type;
    int level = 0;
    if (parent.isValid()) {
        parentIndex = parent.sibling(parent.row(), 0);
        parentNode = itemForIndex(parentIndex);
        parentUID = parentNode->data(IDColumn).toString();
        rowType = parentNode->data(TypeColumn).toString();
        level = parentNode->data(LevelColumn).toInt() + 1;
        if (parentUID.length() > 6) {
            if (parentUID == ReservedUID::Projects)
                rowType = QStringLiteral("P");
            else if (parentUID == ReservedUID::Contexts)
                rowType = QStringLiteral("C");
            // A group node stands for the top level.
            if (parentUID.startsWith(ReservedUID::InternalPrefix))
                parentUID.clear();
        }
    }
    const QString uid = insertRow(rowType, name, parentUID, rowType == QLatin1String("P") ? QVariant(category)
                                                                                          : QVariant());
    if (!uid.isEmpty()) {
        const QString zero = QStringLiteral("0");
        const QString empty = QStringLiteral("");
        appendNode(parentNode, parentIndex,
                   {name, rowType, uid, zero, category, zero, zero, zero, zero, zero, zero, empty, empty, empty, level,
                    parentUID.isEmpty() ? empty : parentUID, false, false});
    }
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    return uid;
}

bool ProjectListModel::appendRowAsSibling(const QModelIndex &sibling, const QString &name, const QString &type,
                                          int category)
{
    ProjectItem *parentNode = rootItem;
    QModelIndex parentIndex;
    QString parentUID;
    QString rowType = type;
    if (sibling.isValid()) {
        ProjectItem *siblingNode = itemForIndex(sibling);
        parentNode = siblingNode->parentItem();
        parentIndex = sibling.parent();
        if (parentNode == rootItem) {
            // The root holds the header texts, not a row: a library row's
            // parent is the row named by its super_uid.
            parentUID = siblingNode->data(SuperUIDColumn).toString();
        } else {
            parentUID = parentNode->data(IDColumn).toString();
            rowType = parentNode->data(TypeColumn).toString();
        }
        if (parentUID.length() > 6) {
            const QString groupUID =
                parentUID == ReservedUID::Focus ? sibling.data(Qt::EditRole).toString() : parentUID;
            if (groupUID == ReservedUID::Projects)
                rowType = QStringLiteral("P");
            else if (groupUID == ReservedUID::Contexts)
                rowType = QStringLiteral("C");
            if (parentUID.startsWith(ReservedUID::InternalPrefix))
                parentUID.clear();
        }
    }
    const QString uid = insertRow(rowType, name, parentUID, rowType == QLatin1String("P") ? QVariant(category)
                                                                                          : QVariant());
    if (uid.isEmpty())
        return false;
    const QString zero = QStringLiteral("0");
    const QString empty = QStringLiteral("");
    appendNode(parentNode, parentIndex,
               {name, rowType, uid, zero, zero, zero, zero, zero, zero, zero, zero, empty, empty, empty, zero,
                parentUID.isEmpty() ? empty : parentUID, false, false});
    return true;
}

bool ProjectListModel::isJoinedAsTeamMember(const TreeKind &tree, const QString &uid)
{
    return tree.table == Projects
           && queryValue(SqlStatement(QStringLiteral("select count(*) from aiprojects where uid=? and "
                                                     "coalesce(informonprogress, '')<>'' and trim(publish_flag)='0'"),
                                      {uid}))
                      .toInt()
                  > 0;
}

bool ProjectListModel::projectIsJoinedAsTeamMember(const QString &uid)
{
    return isJoinedAsTeamMember(projectTree(), uid);
}

bool ProjectListModel::moveUnderDropTarget(const TreeKind &tree, const QString &droptargetUID, const QString &uid)
{
    if (descendantUIDs(tree.table, uid, database).contains(droptargetUID) || isJoinedAsTeamMember(tree, uid)) {
        // Under its own descendant the row would leave the tree, and a joined
        // project keeps its owner's place: refused, and the rebuild puts the
        // dragged row back in place.
        qCDebug(lcData).noquote() << tree.reloadTrace;
        reloadAndAnnounce();
        return false;
    }
    const bool toTopLevel = droptargetUID == tree.groupNodeUID || droptargetUID == uid;
    const SqlStatement update =
        toTopLevel ? SqlStatement(QStringLiteral("update ") + tree.table + QStringLiteral(" set super_uid=null where uid=?"),
                                  {uid})
                   : SqlStatement(QStringLiteral("update ") + tree.table + QStringLiteral(" set super_uid=? where uid=?"),
                                  {droptargetUID, uid});
    if (!changeLog().write(update, {QStringLiteral("UPDATE"), tree.table, uid}))
        return false;
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
    return true;
}

bool ProjectListModel::moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid)
{
    return moveUnderDropTarget(projectTree(), droptargetUID, projectuid);
}

bool ProjectListModel::moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid)
{
    const bool moved = moveUnderDropTarget(contextTree(), droptargetUID, contextuid);
    if (moved)
        printModel(rootItem, 0);
    return moved;
}

bool ProjectListModel::transferSuperUID(const TreeKind &tree, const QString &targetUID, const QString &sourceUID)
{
    if (targetUID.isEmpty())
        return false;
    const QString parentUID = storedParent(tree, sourceUID);
    const bool written = !refusesParent(tree, targetUID, parentUID) && writeParent(tree, targetUID, parentUID);
    qCDebug(lcData).noquote() << tree.reloadTrace;
    reloadAndAnnounce();
    return written;
}

bool ProjectListModel::transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID)
{
    return transferSuperUID(projectTree(), targetProjectUID, sourceProjectUID);
}

bool ProjectListModel::transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID)
{
    return transferSuperUID(contextTree(), targetContextUID, sourceContextUID);
}

bool ProjectListModel::saveSortOrder(const QString &prefix, const QString &uid, int sorting)
{
    const QString rowUID = XAHelper::createUID(QString());
    return changeLog().write(SqlStatement(QStringLiteral("insert into aiitemsorting(uid, aiprojects_uid, sorting) values (?, ?, ?)"),
                                   {rowUID, prefix + uid, sorting}),
                      {QStringLiteral("INSERT"), QStringLiteral("aiitemsorting"), rowUID});
}

bool ProjectListModel::removeSortOrder(const QString &prefix)
{
    const QStringList uids = SqlRunner::column(
        database, SqlStatement(QStringLiteral("select uid from aiitemsorting where aiprojects_uid like ?"),
                               {prefix.trimmed() + QLatin1Char('%')}));
    return writeEachLogged(uids, QStringLiteral("delete from aiitemsorting where uid=?"), {}, QStringLiteral("DELETE"),
                    QStringLiteral("aiitemsorting"));
}

void ProjectListModel::saveProjectSortOrder(const QString &aiprojects_uid, int sorting)
{
    saveSortOrder(projectTree().sortPrefix, aiprojects_uid, sorting);
}

void ProjectListModel::saveContextSortOrder(const QString &aicontexts_uid, int sorting)
{
    saveSortOrder(contextTree().sortPrefix, aicontexts_uid, sorting);
}

bool ProjectListModel::replaceSortOrder(const QString &prefix, const QStringList &uids)
{
    ScopedTransaction transaction(database);
    PreparedWrites preparedWrites(database);
    if (!removeSortOrder(prefix))
        return false;
    for (int position = 0; position < uids.size(); ++position) {
        if (!saveSortOrder(prefix, uids.at(position), position))
            return false;
    }
    return transaction.commit();
}

bool ProjectListModel::replaceProjectSortOrder(const QStringList &uids)
{
    return replaceSortOrder(projectTree().sortPrefix, uids);
}

bool ProjectListModel::replaceContextSortOrder(const QStringList &uids)
{
    return replaceSortOrder(contextTree().sortPrefix, uids);
}

void ProjectListModel::removeProjectSortOrder()
{
    removeSortOrder(projectTree().sortPrefix);
}

void ProjectListModel::removeContextSortOrder()
{
    removeSortOrder(contextTree().sortPrefix);
}

bool ProjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ProjectItem *node = itemForIndex(index);
    const QString uid = node->data(IDColumn).toString();
    const QString kind = node->data(TypeColumn).toString();
    qCDebug(lcData) << "setData(" << kind << "): " << uid << "column" << index.column();
    QString table;
    QString field;
    if (kind == QLatin1String("P")) {
        table = Projects;
        field = fieldNameForColumn(index.column());
    } else if (kind == QLatin1String("C")) {
        table = Contexts;
        field = index.column() == ViewSettingsColumn ? QStringLiteral("viewsettings") : QStringLiteral("subject");
    } else {
        return false;
    }
    // Columns without a database field (the count, level and state columns) are not written.
    if (!DBSchema::isKnownColumn(table, field))
        return false;
    // A blank name is a cancelled rename: the old name stays.
    if ((field == QLatin1String("name") || field == QLatin1String("subject")) && value.toString().trimmed().isEmpty())
        return false;
    if (!changeLog().write(SqlStatement(QStringLiteral("update ") + table + QStringLiteral(" set ") + field
                                            + QStringLiteral("=? where uid=?"),
                                        {value.toString(), uid}),
                           {QStringLiteral("UPDATE"), table, uid}))
        return false;
    node->setData(index.column(), value);
    emit dataChanged(index, index);
    if (index.column() != ProjectColumn)
        emit dataChanged(index.sibling(index.row(), ProjectColumn), index.sibling(index.row(), ViewSettingsColumn));
    return true;
}
