#pragma once

#include "modeltreeitem.h"

#include <QAbstractItemModel>

// The item-model operations that most models of the program share: rows come
// from a ModelTreeItem tree under rootItem, whose values are the headers.
// Models override what they do differently.
class TreeItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit TreeItemModel(QObject *parent = nullptr);
    ~TreeItemModel() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;

    static ModelTreeItem *itemForIndex(const QModelIndex &index);

protected:
    ModelTreeItem *nodeForIndex(const QModelIndex &index) const;
    // Makes the given rows (the children of rows, a flat list named by
    // uidColumn) the model's rows. Rows that stay keep their index, so that
    // a view keeps their delegates: the others are removed and inserted
    // around them; when the rows that stay change order the model is reset.
    void takeRowsFrom(ModelTreeItem *rows, int uidColumn);

    ModelTreeItem *rootItem = nullptr;
};
