#include "modeltreeitem.h"

ModelTreeItem::ModelTreeItem(const QList<QVariant> &data, ModelTreeItem *parent)
    : ModelTreeItem(data.toVector(), parent)
{
}

ModelTreeItem::ModelTreeItem(std::initializer_list<QVariant> data, ModelTreeItem *parent)
    : ModelTreeItem(RowValues(data), parent)
{
}

ModelTreeItem::ModelTreeItem(RowValues data, ModelTreeItem *parent)
    : itemData(std::move(data)), parentNode(parent)
{
}

ModelTreeItem::~ModelTreeItem()
{
    qDeleteAll(childItems);
}

void ModelTreeItem::appendChild(ModelTreeItem *child)
{
    child->rowHint = childItems.size();
    childItems.append(child);
}

ModelTreeItem *ModelTreeItem::child(int row) const
{
    return row >= 0 && row < childItems.size() ? childItems.at(row) : nullptr;
}

int ModelTreeItem::childCount() const
{
    return childItems.size();
}

int ModelTreeItem::columnCount() const
{
    return itemData.size();
}

QVariant ModelTreeItem::data(int column) const
{
    return column >= 0 && column < itemData.size() ? itemData.at(column) : QVariant();
}

void ModelTreeItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < itemData.size())
        itemData[column] = value;
}

int ModelTreeItem::row() const
{
    if (!parentNode)
        return 0;
    // The models change the children lists in place: the position last found
    // is checked first, so that a lookup per row stays linear over a list.
    const QList<ModelTreeItem *> &siblings = parentNode->childItems;
    if (rowHint < 0 || rowHint >= siblings.size() || siblings.at(rowHint) != this)
        rowHint = siblings.indexOf(const_cast<ModelTreeItem *>(this));
    return rowHint;
}

ModelTreeItem *ModelTreeItem::parentItem() const
{
    return parentNode;
}
