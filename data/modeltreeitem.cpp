/*
 * Implements a tree node that owns its children and finds its own row through a cached position.
 */
#include "modeltreeitem.h"

ModelTreeItem::ModelTreeItem(const QList<QVariant> &data, ModelTreeItem *parent)
    : ModelTreeItem(PackedRow(data.toVector()), parent)
{
}

ModelTreeItem::ModelTreeItem(std::initializer_list<QVariant> data, ModelTreeItem *parent)
    : ModelTreeItem(PackedRow(RowValues(data)), parent)
{
}

ModelTreeItem::ModelTreeItem(PackedRow data, ModelTreeItem *parent)
    : parentNode(parent), m_values(std::move(data))
{
}

// Deletes the whole subtree, but does not take this node out of its parent's list; remove it there
// before deleting it alone, or the parent deletes it again.
ModelTreeItem::~ModelTreeItem()
{
    qDeleteAll(childItems);
}

void ModelTreeItem::appendChild(ModelTreeItem *child)
{
    // The child lands at the index equal to the old size, so its first row() call needs no search.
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
    return m_values.size();
}

QVariant ModelTreeItem::data(int column) const
{
    return column >= 0 && column < m_values.size() ? m_values.at(column) : QVariant();
}

void ModelTreeItem::setData(int column, const QVariant &value)
{
    if (column >= 0 && column < m_values.size())
        m_values.set(column, value);
}

int ModelTreeItem::row() const
{
    if (!parentNode)
        return 0;
    // The models change the children lists in place: the position last found
    // is checked first, so that a lookup per row stays linear over a list.
    const QList<ModelTreeItem *> &siblings = parentNode->childItems;
    // If the sibling at row 0 is removed, a node with hint 3 is now at 2: the check fails and
    // indexOf stores 2. A node no longer in the list gets -1 and is searched for again on the next
    // call.
    if (rowHint < 0 || rowHint >= siblings.size() || siblings.at(rowHint) != this)
        rowHint = siblings.indexOf(const_cast<ModelTreeItem *>(this));
    return rowHint;
}

ModelTreeItem *ModelTreeItem::parentItem() const
{
    return parentNode;
}
