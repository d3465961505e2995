#include "treeitemmodel.h"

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
