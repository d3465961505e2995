#pragma once

#include <QList>
#include <QVariant>
#include <QVector>

// The column values of one row, in one block (a list would hold each value
// in an allocation of its own).
using RowValues = QVector<QVariant>;

// One row of a model tree: its column values, its children (owned) and its
// parent. Every item model of the program builds its rows from this node.
class ModelTreeItem
{
public:
    explicit ModelTreeItem(const QList<QVariant> &data, ModelTreeItem *parent = nullptr);
    explicit ModelTreeItem(RowValues data, ModelTreeItem *parent = nullptr);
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
    // Position in the parent's children; 0 without a parent, -1 when detached.
    int row() const;
    ModelTreeItem *parentItem() const;

    QList<ModelTreeItem *> childItems;
    RowValues itemData;
    ModelTreeItem *parentNode;

private:
    mutable int rowHint = -1;
};

using ActionItem = ModelTreeItem;
using ProjectItem = ModelTreeItem;
using TemplateItem = ModelTreeItem;
using CalendarItem = ModelTreeItem;
