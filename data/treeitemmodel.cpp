#include "treeitemmodel.h"

#include <QSet>

TreeItemModel::TreeItemModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

TreeItemModel::~TreeItemModel()
{
    delete rootItem;
}

ModelTreeItem *TreeItemModel::itemForIndex(const QModelIndex &index)
{
    return index.isValid() ? static_cast<ModelTreeItem *>(index.internalPointer()) : nullptr;
}

ModelTreeItem *TreeItemModel::nodeForIndex(const QModelIndex &index) const
{
    return index.isValid() ? itemForIndex(index) : rootItem;
}

Qt::ItemFlags TreeItemModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

int TreeItemModel::columnCount(const QModelIndex &parent) const
{
    const ModelTreeItem *node = nodeForIndex(parent);
    return node ? node->columnCount() : 0;
}

QVariant TreeItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && rootItem)
        return rootItem->data(section);
    return QVariant();
}

int TreeItemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const ModelTreeItem *node = nodeForIndex(parent);
    return node ? node->childCount() : 0;
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const ModelTreeItem *node = nodeForIndex(parent);
    ModelTreeItem *child = node ? node->child(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeItemModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    ModelTreeItem *parentNode = itemForIndex(index)->parentItem();
    if (!parentNode || parentNode == rootItem)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

namespace {
// Whether the shown rows that are also given come in the order given.
bool stayingRowsKeepTheirOrder(const QList<ModelTreeItem *> &shown, const QList<ModelTreeItem *> &given,
                               const QSet<QString> &wanted, int uidColumn)
{
    int next = 0;
    for (const ModelTreeItem *row : shown) {
        const QString uid = row->data(uidColumn).toString();
        if (!wanted.contains(uid))
            continue;
        while (next < given.size() && given.at(next)->data(uidColumn).toString() != uid)
            ++next;
        if (next == given.size())
            return false;
        ++next;
    }
    return true;
}
} // namespace

void TreeItemModel::takeRowsFrom(ModelTreeItem *rows, int uidColumn)
{
    QList<ModelTreeItem *> &shown = rootItem->childItems;
    QList<ModelTreeItem *> &given = rows->childItems;
    QSet<QString> wanted;
    for (const ModelTreeItem *row : qAsConst(given))
        wanted.insert(row->data(uidColumn).toString());
    if (!stayingRowsKeepTheirOrder(shown, given, wanted, uidColumn)) {
        beginResetModel();
        qDeleteAll(shown);
        shown.clear();
        for (ModelTreeItem *row : qAsConst(given)) {
            row->parentNode = rootItem;
            shown.append(row);
        }
        given.clear();
        endResetModel();
        return;
    }

    // Rows that go, as runs from the end so that the rows before keep their place.
    for (int last = shown.size() - 1; last >= 0; --last) {
        if (wanted.contains(shown.at(last)->data(uidColumn).toString()))
            continue;
        int first = last;
        while (first > 0 && !wanted.contains(shown.at(first - 1)->data(uidColumn).toString()))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        for (int row = first; row <= last; ++row)
            delete shown.at(row);
        shown.erase(shown.begin() + first, shown.begin() + last + 1);
        endRemoveRows();
        last = first;
    }

    // New rows around the ones that stay, as runs; the ones that stay take the given values.
    int row = 0;
    while (!given.isEmpty()) {
        if (row < shown.size() && shown.at(row)->data(uidColumn) == given.first()->data(uidColumn)) {
            ModelTreeItem *fresh = given.takeFirst();
            if (shown.at(row)->itemData != fresh->itemData) {
                shown.at(row)->itemData = fresh->itemData;
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            }
            delete fresh;
            ++row;
            continue;
        }
        const QString stays = row < shown.size() ? shown.at(row)->data(uidColumn).toString() : QString();
        int count = 1;
        while (count < given.size() && given.at(count)->data(uidColumn).toString() != stays)
            ++count;
        beginInsertRows(QModelIndex(), row, row + count - 1);
        for (int i = 0; i < count; ++i) {
            ModelTreeItem *fresh = given.takeFirst();
            fresh->parentNode = rootItem;
            shown.insert(row + i, fresh);
        }
        endInsertRows();
        row += count;
    }
}
