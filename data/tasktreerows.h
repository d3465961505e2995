#pragma once

#include "modeltreeitem.h"

#include <QVector>

// The rows of every level of a tree, read in one statement in its order,
// put under their parents by their super uid once all are read. Each row
// becomes its item as it is read, and the rows are found by uid and by
// parent in tables of a few blocks: a long list leaves no small blocks of
// its reading behind in the heap.
class TaskTreeRows
{
public:
    TaskTreeRows(int uidColumn, int superColumn);
    ~TaskTreeRows();
    TaskTreeRows(const TaskTreeRows &) = delete;
    TaskTreeRows &operator=(const TaskTreeRows &) = delete;

    void append(PackedRow values);
    // Appends the rows below superUID to parent, each with the rows below it,
    // in the order read. Each uid is expanded once: a super uid cycle cannot
    // repeat a subtree, and each row goes into one item. Rows no path from
    // superUID reaches are dropped.
    void appendTo(ModelTreeItem *parent, const QString &superUID);

private:
    struct Group
    {
        int first = -1;
        int last = -1;
        bool expanded = false;
    };
    QString superOf(int row) const;
    // The group of rows below superUID, or the free place for it.
    Group &groupOf(const QString &superUID);
    void group();
    // The place of the row read of that uid, or the free place for it.
    int &readRowOf(const QString &uid);
    void growReadRows();

    int m_uidColumn;
    int m_superColumn;
    // In the order read; owned here until placed (given a parent).
    QVector<ModelTreeItem *> m_items;
    // The next row of the same parent, in the order read.
    QVector<int> m_next;
    // Open addressing by the super uid's hash; a power of two long.
    QVector<Group> m_groups;
    // The rows read so far by uid, the same way: a row whose parent came
    // before it holds the parent's own text as its super uid.
    QVector<int> m_readRows;
};
