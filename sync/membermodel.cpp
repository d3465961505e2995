/*
 * Loads the live members of one access uid into a flat list under the root item and writes edits
 * back to aisyncmembers. Loading happens once, in the constructor; later changes are made to the
 * database first and to the tree items only if that write succeeded. Inserts, edits and removals
 * share one path, a ChangeLog built for that single write from the current database and
 * controller, which takes the statement together with the entry describing it. The access kind and
 * the member type share one database column, so they are split on loading and joined on writing.
 */
#include "membermodel.h"

#include "changelog.h"
#include "logging.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "xahelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QPixmap>

namespace {
const QString MembersTable = QStringLiteral("aisyncmembers");
const QString Unverified = QStringLiteral("UNVERIFIED");
// Appended to a where clause that already has a condition. A null flag counts as live, so rows
// inserted without setting deleted_flag are found.
const QString LiveRow = QStringLiteral(" and (deleted_flag=0 or deleted_flag is null)");

// The kind as it begins the accesstype column; loading and inserting both take it from here, so
// the filter matches what was stored.
QString accessKind(bool isContext)
{
    return isContext ? QStringLiteral("CONTEXT") : QStringLiteral("PROJECT");
}
} // namespace

MemberModel::MemberModel(QSqlDatabase database, const QString &selectedUID, MemberOptions option, QObject *parent)
    : TreeItemModel(parent)
    , _database(database)
    , _thisModelSelectedItemUID(selectedUID)
    , _option(option)
{
    // The titles stand in the order of the Columns enum, as must the values of each row, because
    // data and setData address them by those numbers.
    rootItem = new ModelTreeItem({QStringLiteral("AccessType"), QStringLiteral("AccessUID"), QStringLiteral("UID"),
                                  QStringLiteral("Name"), QStringLiteral("Email"), QStringLiteral("Status"),
                                  QStringLiteral("MemberType")});
    // No insert signals are sent while loading, which is fine only because no view can be attached
    // during construction. A second call would append the same members again.
    setupModelDataFromDatabase();
}

void MemberModel::setCloudSyncController(XAPrivateCloudSyncController *controller)
{
    // The pointer is held, not owned, and is null until this call; each write passes on the value
    // it has at that moment.
    _cloudSyncController = controller;
}

void MemberModel::setupModelDataFromDatabase()
{
    // The percent sign lets the filter match the kind with or without a member type behind it:
    // PROJECT% finds both PROJECT and PROJECT;2.
    const SqlStatement statement(
        QStringLiteral("select uid, accesstype, accessuid, name, email, status from aisyncmembers where accesstype ")
            + SqlDialect::caseInsensitiveLike(_database) + QStringLiteral(" ? and accessuid=?") + LiveRow
            + QStringLiteral(" order by name"),
        {accessKind(_option != ProjectMembers) + QStringLiteral("%"), _thisModelSelectedItemUID});
    SqlRows query;
    if (SqlRunner::exec(_database, statement, &query)) {
        while (query.next()) {
            const QString accessType = query.value(1).toString();
            // For PROJECT;2 the separator is at 7, giving the kind PROJECT and the member type 2.
            // Without a separator the whole text is the kind and the member type is empty.
            const int separator = accessType.indexOf(QLatin1Char(';'));
            rootItem->appendChild(new ModelTreeItem(
                {accessType.left(separator < 0 ? accessType.size() : separator), query.value(2).toString(),
                 query.value(0).toString(), query.value(3).toString(), query.value(4).toString(),
                 query.value(5).toString(), separator < 0 ? QString() : accessType.mid(separator + 1)},
                rootItem));
        }
    } else {
        qCDebug(lcSync) << "MemberModel::setupModelDataFromDatabase" << SqlRunner::lastFailure(_database).text();
    }
    qCDebug(lcSync) << "MemberModel::setupModelDataFromDatabase done.";
}

QVariant MemberModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ModelTreeItem *node = itemForIndex(index);
    switch (role) {
    case Qt::DisplayRole:
        return node->data(NameColumn);
    case Qt::DecorationRole:
        // Items directly under the root get one image, deeper ones the other.
        return QPixmap(node->parentItem() == rootItem ? QStringLiteral(":images/FocusActivityLevel-2-12.png")
                                                      : QStringLiteral(":images/FocusActivity-2-12.png"));
    // The one role that depends on the index's column; the named roles answer the same for every
    // column of a row. setData reads the uid through it.
    case Qt::EditRole:
        return node->data(index.column());
    case UidRole:
        return node->data(UIDColumn);
    case NameRole:
        return node->data(NameColumn);
    case EmailRole:
        return node->data(EmailColumn);
    case AccessTypeRole:
        return node->data(AccessTypeColumn);
    case AccessUIDRole:
        return node->data(AccessUIDColumn);
    case StatusRole:
        return node->data(StatusColumn);
    case MemberTypeRole:
        return node->data(MemberTypeColumn);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> MemberModel::roleNames() const
{
    return {{UidRole, "uid"},           {NameRole, "name"},           {EmailRole, "email"},
            {AccessTypeRole, "accesstype"}, {AccessUIDRole, "accessuid"}, {StatusRole, "status"},
            {MemberTypeRole, "membertype"}};
}

bool MemberModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    const QVariant uid = index.sibling(index.row(), UIDColumn).data(Qt::EditRole);
    // An invalid index has no valid sibling, so this check also keeps itemForIndex below from
    // being called with one.
    if (!uid.isValid())
        return false;
    ModelTreeItem *node = itemForIndex(index);
    QString column;
    QString stored = value.toString();
    switch (index.column()) {
    case NameColumn:
        column = QStringLiteral("name");
        break;
    case EmailColumn:
        column = QStringLiteral("email");
        break;
    case MemberTypeColumn:
        // The member type has no database column of its own: setting 3 on a PROJECT row stores
        // PROJECT;3, while the item keeps the bare 3.
        column = QStringLiteral("accesstype");
        stored = node->data(AccessTypeColumn).toString() + QLatin1Char(';') + value.toString();
        break;
    default:
        break;
    }
    if (!column.isEmpty()) {
        // The column name is put into the text because it cannot be bound; it comes only from the
        // literals above, never from the caller. The values are bound.
        const SqlStatement update(QStringLiteral("update aisyncmembers set ") + column + QStringLiteral("=? where uid=?"),
                                  {stored, uid.toString()});
        // The item takes the value only after the write succeeded, so the tree does not show an
        // edit the database refused.
        if (ChangeLog(_database, _cloudSyncController)
                .write(update, {QStringLiteral("UPDATE"), MembersTable, uid.toString()}))
            node->setData(index.column(), value);
        else
            qCDebug(lcSync) << "MemberModel::setData" << SqlRunner::lastFailure(_database).text();
    }
    emit dataChanged(index, index);
    return true;
}

bool MemberModel::markRemoved(const QString &uid)
{
    // The record is flagged rather than deleted, so it is logged as an UPDATE; the live-row
    // condition then hides it from later loads and lookups.
    const bool done = ChangeLog(_database, _cloudSyncController)
                          .write(SqlStatement(QStringLiteral("update aisyncmembers set deleted_flag=1 where uid=?"), {uid}),
                                 {QStringLiteral("UPDATE"), MembersTable, uid});
    if (!done)
        qCDebug(lcSync) << "MemberModel: removing a member failed" << SqlRunner::lastFailure(_database).text();
    return done;
}

bool MemberModel::removeRow(const QString &uid)
{
    return markRemoved(uid);
}

bool MemberModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    ModelTreeItem *parentItem = parent.isValid() ? itemForIndex(parent) : rootItem;
    ModelTreeItem *node = parentItem->child(row);
    // The database comes first: if the record cannot be marked, the item stays in the tree.
    if (!node || !markRemoved(node->data(UIDColumn).toString()))
        return false;
    // Views must be told before the child list changes. The list holds plain pointers, so the item
    // is taken out and then deleted.
    beginRemoveRows(parent, row, row);
    parentItem->childItems.removeAt(row);
    delete node;
    endRemoveRows();
    return true;
}

QString MemberModel::appendRowAsSibling(const QModelIndex &index, const QString &accessUID, const QString &name,
                                        const QString &email, bool isContext, int memberType)
{
    ModelTreeItem *parentItem = rootItem;
    QModelIndex parentIndex;
    // A top-level index has an invalid parent, whose row is -1, so its new sibling goes under the
    // root, as it does when the index itself is invalid.
    if (index.isValid() && index.parent().row() >= 0) {
        parentIndex = index.parent();
        parentItem = itemForIndex(parentIndex);
    }
    const QString uid = XAHelper::createUID(QString());
    const QString kind = accessKind(isContext);
    const QString accessType = kind + QLatin1Char(';') + QString::number(memberType);
    // A driver that cannot report the new row's id has the database return it.
    const SqlStatement insert(QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid, name, email, status) "
                                             "values (?, ?, ?, ?, ?, ?)")
                                  + SqlDialect::returningId(_database),
                              {uid, accessType, accessUID, name, email, Unverified});
    if (!ChangeLog(_database, _cloudSyncController).write(insert, {QStringLiteral("INSERT"), MembersTable, uid})) {
        qCDebug(lcSync) << "MemberModel::appendRowAsSibling" << SqlRunner::lastFailure(_database).text();
        return uid;
    }
    // The new row goes last, whatever its name: with three children it becomes row 3. Name order
    // returns when the model is built again.
    const int row = parentItem->childCount();
    beginInsertRows(parentIndex, row, row);
    // Column 0 holds the kind alone, as rows loaded from the database do.
    parentItem->appendChild(
        new ModelTreeItem({kind, accessUID, uid, name, email, Unverified, memberType}, parentItem));
    endInsertRows();
    return uid;
}

bool MemberModel::isEmailMemberOfProject(const QString &projectUID, const QString &email) const
{
    // Both sides are lowered, so the letter case of the address does not matter. The kind filter
    // keeps context memberships from counting.
    const SqlStatement query(QStringLiteral("select uid from aisyncmembers where accessuid=? and lower(email)=lower(?)")
                                 + LiveRow + QStringLiteral(" and accesstype ") + SqlDialect::caseInsensitiveLike(_database)
                                 + QStringLiteral(" ?"),
                             {projectUID, email, QStringLiteral("PROJECT%")});
    return !SqlRunner::value(_database, query).toString().isEmpty();
}

bool MemberModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    if (uid.isEmpty())
        return false;
    // Only the entry is handed over here, with no data statement, for changes the caller makes
    // elsewhere.
    return ChangeLog(_database, _cloudSyncController).record({changetype, table, uid});
}

void MemberModel::setNeedsRefresh()
{
    emit layoutChanged();
    // Repaints what is in memory without querying the database. An empty model has no first or
    // last row to name, hence the check.
    if (rootItem->childCount() > 0)
        emit dataChanged(index(0, 0), index(rootItem->childCount() - 1, 0));
}
