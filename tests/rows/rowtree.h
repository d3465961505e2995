#pragma once

#include "rows/rowrecords.h"

#include <QStandardItemModel>

// A tree of rows in the columns the task view reads (type 1, uid 2, project
// 3, note 14), built from lines "uid parent [type] [note]": a parent "-"
// for the top level, a type "-" for a task.
class RowTree
{
public:
    static constexpr int Columns = 15;

    explicit RowTree(const QStringList &rows)
    {
        model.setColumnCount(Columns);
        for (const QString &line : rows)
            insert(line);
    }

    // Adds the row of a line below its parent, at `row` (-1: after the others).
    void insert(const QString &line, int row = -1)
    {
        const QStringList words = line.split(QLatin1Char(' '));
        const QString uid = words.value(0);
        const QString parent = words.value(1);
        const QString type = words.value(2) == QLatin1String("-") ? QString() : words.value(2);
        QList<QStandardItem *> cells;
        for (int column = 0; column < Columns; ++column)
            cells << new QStandardItem();
        cells[0]->setText(QStringLiteral("Title of ") + uid);
        cells[1]->setText(type);
        cells[2]->setText(uid);
        cells[3]->setText(QStringLiteral("P"));
        cells[14]->setText(words.value(3));
        QStandardItem *under = parent == QLatin1String("-") ? model.invisibleRootItem() : items.value(parent);
        if (row < 0)
            under->appendRow(cells);
        else
            under->insertRow(row, cells);
        items.insert(uid, cells.first());
    }

    // A list of n top-level tasks "T0", "T1", ...
    static QStringList flat(int n)
    {
        QStringList rows;
        for (int i = 0; i < n; ++i)
            rows << QStringLiteral("T%1 -").arg(i);
        return rows;
    }

    static RowRecord root()
    {
        RowRecord root;
        root.uid = QStringLiteral("ROOT");
        root.projectUID = QStringLiteral("P");
        root.type = QStringLiteral("I");
        root.place = QRect(10, 12, 0, 0);
        return root;
    }

    RowRecords records(const RowRecords::Walk &walk = RowRecords::Walk()) const
    {
        RowRecords built;
        built.build(model, root(), walk);
        return built;
    }

    QModelIndex indexOf(const QString &uid) const { return items.value(uid)->index(); }

    // "uid level parent-uid" of every record, root first.
    static QStringList shape(const RowRecords &records)
    {
        QStringList rows;
        for (const RowRecord &row : records.all()) {
            const QString parent = row.parent < 0 ? QStringLiteral("-") : records.at(row.parent).uid;
            rows << QStringLiteral("%1 %2 %3").arg(row.uid).arg(row.level).arg(parent);
        }
        return rows;
    }

    QStandardItemModel model;
    QHash<QString, QStandardItem *> items;
};
