/*
 * Lists the cloud's invitations as rows under the root item, with one column and one role per
 * entry of ListKeys. The controller drives it: checkForInvitations() asks for the list,
 * invitationListUpdated brings the JSON that _setupModelFromCloud() turns into rows, and
 * invitationListChanged empties the model and asks again. Answers to an invitation are passed to
 * the controller and leave the rows alone until a new list arrives.
 */
#include "invitationmodel.h"

#include "json.h"
#include "logging.h"
#include "xaprivatecloudsynccontroller.h"

#include <QPixmap>

namespace {
// The order is a contract with the column and role enums: data() and roleNames() reckon a role as
// InvitedByRole plus the position here, and the member type has to stay last because
// _setupModelFromCloud() fills it apart from the others.
const char *const ListKeys[] = {"invitedby", "name", "invited", "status", "accessuid", "targetdbname",
                                "aisyncmembers_uid", "membertype"};
constexpr int ColumnCount = int(sizeof(ListKeys) / sizeof(ListKeys[0]));
} // namespace

InvitationModel::InvitationModel(XAPrivateCloudSyncController *controller, QObject *parent)
    : TreeItemModel(parent)
{
    QList<QVariant> headers;
    for (const char *key : ListKeys)
        headers << QString::fromLatin1(key);
    rootItem = new ModelTreeItem(headers);
    // Rows are replaced by a model reset, so the count has to follow modelReset as well as
    // inserted and removed rows.
    connect(this, &InvitationModel::modelReset, this, &InvitationModel::countChanged);
    connect(this, &InvitationModel::layoutChanged, this, &InvitationModel::countChanged);
    connect(this, &InvitationModel::rowsInserted, this, &InvitationModel::countChanged);
    connect(this, &InvitationModel::rowsRemoved, this, &InvitationModel::countChanged);
    // Connected before the list is asked for, so that the reply finds its slot.
    setCloudSyncController(controller);
    if (_controller)
        _controller->checkForInvitations();
}

void InvitationModel::setCloudSyncController(XAPrivateCloudSyncController *controller)
{
    // Connecting the same controller twice would handle each of its replies twice.
    if (controller == _controller)
        return;
    // Cuts only the connections from the old controller to this model; its other receivers keep
    // theirs.
    if (_controller)
        disconnect(_controller, nullptr, this, nullptr);
    _controller = controller;
    if (!_controller)
        return;
    connect(_controller, &XAPrivateCloudSyncController::invitationListUpdated, this,
            &InvitationModel::_setupModelFromCloud);
    connect(_controller, &XAPrivateCloudSyncController::invitationListChanged, this, &InvitationModel::reloadItems);
}

void InvitationModel::_setupModelFromCloud(const QByteArray &json)
{
    const QVariantMap reply = Json::rawdecode(json);
    // A reply without success leaves the rows shown so far in place.
    if (!reply.value(QStringLiteral("success")).toBool())
        return;
    // Each reply is the whole list: replies to two requests in flight (two
    // openings, or an answer's reload) must not add up.
    const QVariantList list = reply.value(QStringLiteral("list")).toList();
    // The reset has to begin before the items are deleted, since views may still hold indexes to
    // them. childItems is cleared after qDeleteAll(), which frees the items but leaves their
    // pointers in the list.
    beginResetModel();
    qDeleteAll(rootItem->childItems);
    rootItem->childItems.clear();
    for (const QVariant &entry : list) {
        const QVariantMap invitation = entry.toMap();
        QList<QVariant> values;
        // Stops short of the member type, which gets its own default below. A key the reply lacks
        // gives an empty text, so each row still has a value in every column.
        for (int column = 0; column < MemberTypeColumn; ++column)
            values << invitation.value(QString::fromLatin1(ListKeys[column])).toString();
        // "-1" for an invitation whose reply names no member type.
        const QString memberType = invitation.value(QString::fromLatin1(ListKeys[MemberTypeColumn])).toString();
        values << (memberType.isEmpty() ? QStringLiteral("-1") : memberType);
        rootItem->appendChild(new ModelTreeItem(values, rootItem));
    }
    endResetModel();
    qCDebug(lcSync) << "invitations listed:" << list.size();
}

void InvitationModel::reloadItems()
{
    // The list stays empty until the controller's reply arrives; without a controller it is just
    // emptied.
    beginResetModel();
    qDeleteAll(rootItem->childItems);
    rootItem->childItems.clear();
    if (_controller)
        _controller->checkForInvitations();
    endResetModel();
    emit layoutChanged();
}

void InvitationModel::setNeedsRefresh()
{
    emit layoutChanged();
    // With no rows the last index would be row -1, so dataChanged is left out then.
    if (rootItem->childCount() > 0)
        emit dataChanged(index(0, 0), index(rootItem->childCount() - 1, 0));
}

bool InvitationModel::acceptRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    // The result is false whether or not a controller took the request, so it says nothing about
    // the outcome; the same holds for declineRow() and removeRow().
    if (_controller)
        _controller->acceptInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

bool InvitationModel::declineRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (_controller)
        _controller->declineInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

bool InvitationModel::removeRow(const QString &aisyncmembers_uid, const QString &targetdbname)
{
    if (_controller)
        _controller->removeInvitation(aisyncmembers_uid, targetdbname);
    return false;
}

QVariant InvitationModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const ModelTreeItem *node = itemForIndex(index);
    // Gives the name whatever the index's column is, while EditRole below gives the cell's own
    // value.
    if (role == Qt::DisplayRole)
        return node->data(NameColumn);
    if (role == Qt::DecorationRole)
        return QPixmap(QStringLiteral(":images/FocusActivityLevel-2-12.png"));
    if (role == Qt::EditRole)
        return node->data(index.column());
    // The role picks the column, not the index: InvitedByRole + 1 reads column 1, the name. A
    // delegate can thus read a whole row through one index.
    if (role >= InvitedByRole && role <= MemberTypeRole)
        return node->data(role - InvitedByRole);
    return QVariant();
}

QHash<int, QByteArray> InvitationModel::roleNames() const
{
    QHash<int, QByteArray> names;
    // Delegates see the reply's own keys as role names, so renaming a key in ListKeys renames the
    // role for them too.
    for (int column = 0; column < ColumnCount; ++column)
        names.insert(InvitedByRole + column, ListKeys[column]);
    return names;
}

bool InvitationModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    // The rows are the server's: nothing is stored here.
    qCDebug(lcSync) << "InvitationModel::setData:" << value << " oldValue:" << index.data(Qt::EditRole);
    return true;
}

bool InvitationModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    qCDebug(lcSync) << "InvitationModel::removeRows: delete uid " << index(row, InvitedColumn, parent).data(Qt::EditRole)
                    << "from parent " << parent.row() << parent.column();
    // No row is removed through this call; removeRow() with the member uid is the way that reaches
    // the controller.
    return false;
}
