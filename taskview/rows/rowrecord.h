#pragma once

#include <QLine>
#include <QModelIndex>
#include <QRect>
#include <QString>

// One row of the shown list as the task view keeps it whether or not a scene
// shows it: which task or header it is, where it sits in the tree, the
// user's marks on it, and its place in the map (scene pixels of the
// container). Light enough for every task of a long list.
struct RowRecord
{
    // A drag over the row shows its marker on the row's top, above or below it.
    enum DropMarker : qint8 { NoDropMarker = 0, DropOnTop = 1, DropAbove = 2, DropBelow = 3 };

    QString uid;
    QString projectUID;
    // Empty for a task; a header's type otherwise ("I" for the list's own
    // row and the recently completed section, "C" for a context's).
    QString type;
    // The model row at the last build of the records; the uid is what
    // identifies the row, the index where the model is read.
    QModelIndex index;
    // 0 for the list's own (root) row, 1 for the top level.
    int level = 0;
    // The record of the parent row; -1 for the root.
    int parent = -1;
    bool hasChildren = false;
    bool collapsed = false;
    // The stored note is not empty: such a row may show a preview.
    bool hasNote = false;
    bool selected = false;
    // Selected together with other rows.
    bool inMultiSelection = false;
    DropMarker dropMarker = NoDropMarker;
    // The height is one a scene of this row had, not an estimate.
    bool heightMeasured = false;
    QRect place;
    // The line from the parent in the mind map and the WBS, and its style;
    // none (-1) in the list.
    QLine line;
    int lineStyle = -1;

    bool isTask() const { return type.isEmpty(); }
    bool hasLine() const { return lineStyle >= 0; }
    // The rectangle the line covers (a line may run right to left or up).
    QRect lineRect() const { return QRect(line.p1(), line.p2()).normalized(); }
};
// Its members move as bytes: a long list's records grow without copies.
Q_DECLARE_TYPEINFO(RowRecord, Q_MOVABLE_TYPE);
