#pragma once

#include "packedrow.h"

#include <QList>

// One row of a model tree: its column values, its children (owned) and its
// parent. Every item model of the program builds its rows from this node.
class ModelTreeItem
{
public:
    explicit ModelTreeItem(const QList<QVariant> &data, ModelTreeItem *parent = nullptr);
    explicit ModelTreeItem(PackedRow data, ModelTreeItem *parent = nullptr);
    explicit ModelTreeItem(std::initializer_list<QVariant> data, ModelTreeItem *parent = nullptr);
    ~ModelTreeItem();
    ModelTreeItem(const ModelTreeItem &) = delete;
    ModelTreeItem &operator=(const ModelTreeItem &) = delete;

    // The caller built the child with this node as its parent.
    void appendChild(ModelTreeItem *child);
    ModelTreeItem *child(int row) const;
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    void setData(int column, const QVariant &value);
    const PackedRow &values() const { return m_values; }
    void swapValues(ModelTreeItem &other) { m_values.swap(other.m_values); }
    // Position in the parent's children; 0 without a parent, -1 when detached.
    int row() const;
    ModelTreeItem *parentItem() const;

    QList<ModelTreeItem *> childItems;
    ModelTreeItem *parentNode;

private:
    PackedRow m_values;
    mutable int rowHint = -1;
};

using ActionItem = ModelTreeItem;
using ProjectItem = ModelTreeItem;
using TemplateItem = ModelTreeItem;
using CalendarItem = ModelTreeItem;
