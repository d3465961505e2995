/*
 * Works out where each record's row, and in the maps its line, goes in scene pixels. The layouts
 * walk the records in order from 1, with a cursor that moves down as rows are placed. They read
 * the parent's place for each row, so a parent has to come before its children in the records. The
 * two searches at the end rely on rows stacked from top to bottom, as placeList and placePanelRows
 * leave them; the maps put rows side by side.
 */
#include "rowlayouts.h"

#include <algorithm>

namespace {
// The cursor moves by a scaled gap, truncated as the scene's own arithmetic does.
int step(double gap, int size, int from)
{
    // The whole sum is truncated, not the gap alone: a gap of 7.5, a size of 40 and a start of 10
    // give 57.
    return int(gap + size + from);
}
} // namespace

namespace RowLayouts {

QSize placeList(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf)
{
    if (records.isEmpty())
        return QSize();
    RowRecord &root = records[0];
    // The root is hidden, so the first row takes the root's own y.
    int cursorY = root.place.y();
    int columnX = root.place.x();
    QSize size;
    for (int record = 1; record < records.size(); ++record) {
        RowRecord &row = records[record];
        const int x = records.at(row.parent).place.x() + metrics.treeIndent;
        const int height = heightOf(row);
        row.place = QRect(x, cursorY, metrics.nodeWidth, height);
        // The width keeps one indent free at the right. With the root at 0, an indent of 20 and a
        // node width of 300, a top-level row sits at 20 and the width becomes 340.
        if (columnX < metrics.nodeWidth + x)
            columnX = metrics.nodeWidth + x + metrics.treeIndent;
        cursorY += metrics.rowInset + height;
        size = size.expandedTo(QSize(columnX, cursorY));
    }
    return size;
}

QSize placeMindMap(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &)
{
    if (records.isEmpty())
        return QSize(metrics.nodeWidth, metrics.nodeHeight);
    const int w = metrics.nodeWidth;
    const int h = metrics.nodeHeight;
    RowRecord &root = records[0];
    root.place.setSize(QSize(w, h));
    int cursorY = root.place.y();
    QSize size;
    // With a height of 40 and a scaled gap of 10, a row A with children B and C, followed by D,
    // gives A and B y 0, C 50 and D 100.
    for (int record = 1; record < records.size(); ++record) {
        RowRecord &row = records[record];
        const QRect parent = records.at(row.parent).place;
        // The lines to a row's children start at its right edge, halfway down.
        const QPoint from(parent.x() + w, parent.y() + h / 2);
        // The column depends on the level alone: with a gap of 40 and a width of 200, level 2
        // starts at 480.
        const int x = (metrics.itemSpacingX + w) * row.level;
        row.place = QRect(x, cursorY, w, h);
        row.line = QLine(from, QPoint(x, cursorY + h / 2));
        row.lineStyle = 0;
        // Only top left corners are collected here; the node's own size is added once at the end.
        size = size.expandedTo(QSize(x, cursorY));
        // The first child sits on its parent's row; the children move the cursor.
        if (!records.showsChildren(record))
            cursorY = step(metrics.pixelScale * metrics.itemSpacingY, h, cursorY);
    }
    // Room for the last node's own size right and below.
    return size + QSize(w, h);
}

// Each top-level row opens a new column to the right and its descendants stack below it. The root
// can be centred only when the full width is known, so it is moved after all rows are placed.
QSize placeWBS(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &)
{
    if (records.isEmpty())
        return QSize();
    const double psf = metrics.pixelScale;
    const int w = metrics.nodeWidth;
    const int h = metrics.nodeHeight;
    RowRecord &root = records[0];
    root.place.setSize(QSize(w, h));
    const int firstRowY = metrics.itemSpacingY + root.place.y() + h;
    int cursorY = root.place.y();
    // From the origin: the root itself moved to the centre the last time.
    int columnX = records.origin().x();
    QSize size;
    for (int record = 1; record < records.size(); ++record) {
        RowRecord &row = records[record];
        const RowRecord &parent = records.at(row.parent);
        // The lines start below the root's centre, and left below any other row.
        const QPoint from = row.parent == 0 ? QPoint(parent.place.x() + w / 2, parent.place.y() + h)
                                            : QPoint(int(parent.place.x() + psf * 16), parent.place.y() + h);
        int x;
        int y;
        if (row.level == 1) {
            x = columnX;
            // Comes to the node height plus the scaled sum of the spacing and the root's y. With
            // the root at 0, a spacing of 20, a height of 40 and a scale of 1.5, that is 0.5 * 20
            // + 60 = 70.
            y = int((psf - 1) * (firstRowY - h) + firstRowY);
            // Back to the top for the new column; without this it would start below the previous
            // column's last row.
            cursorY = y;
            row.line = QLine(from, QPoint(x + w / 2, y));
            // Style 1 goes with a line to the middle of the row's top edge, style 2 with one to
            // its left edge, halfway down.
            row.lineStyle = 1;
        } else {
            x = parent.place.x() + metrics.wbsIndentX;
            y = cursorY;
            row.line = QLine(from, QPoint(x, y + h / 2));
            row.lineStyle = 2;
        }
        row.place = QRect(x, y, w, h);
        // Keeps the next column right of the widest row so far. With a width of 200 and an indent
        // of 30, a row at 0 sets it to 230, and one at 60 moves it to 290.
        if (columnX < w + x)
            columnX = metrics.wbsIndentX + w + x;
        cursorY = step(psf * metrics.wbsSpacingY, h, cursorY);
        size = size.expandedTo(QSize(columnX, cursorY));
    }
    // The root is centred over the map; the lines to the top-level rows keep their far ends.
    root.place.moveLeft(size.width() / 2 - w / 2);
    // Only these lines start at the root, which has just moved; deeper lines start at rows that
    // stay where they are.
    for (int record = 1; record < records.size(); ++record) {
        RowRecord &row = records[record];
        if (row.level == 1)
            row.line.setP1(QPoint(size.width() / 2, row.line.y1()));
    }
    return size;
}

QSize placePanelRows(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf)
{
    if (records.isEmpty())
        return QSize();
    int cursorY = records.at(0).place.y();
    for (int record = 1; record < records.size(); ++record) {
        RowRecord &row = records[record];
        const int height = heightOf(row);
        row.place = QRect(1, cursorY, metrics.nodeWidth, height);
        cursorY += height + 1;
    }
    // The pixel after the last row is included: two rows of 30 from 0 lie at 0 and 31 and give 62.
    return QSize(0, cursorY);
}

Range listRowsWithin(const RowRecords &records, double top, double bottom)
{
    const QVector<RowRecord> &all = records.all();
    if (all.size() < 2 || bottom <= top)
        return Range();
    // The first row whose bottom lies below `top`.
    const auto first = std::partition_point(all.cbegin() + 1, all.cend(), [top](const RowRecord &row) {
        return row.place.y() + row.place.height() <= top;
    });
    // Rows that only touch an edge are left out. With rows of 30 at 0, 32 and 64, the range from
    // 30 to 64 holds record 2 alone. When no row is reached, both searches stop at the same
    // record, and last comes out one below first.
    const auto end = std::partition_point(first, all.cend(), [bottom](const RowRecord &row) {
        return row.place.y() < bottom;
    });
    return Range{int(first - all.cbegin()), int(end - all.cbegin()) - 1};
}

int listRowAt(const RowRecords &records, double y)
{
    const QVector<RowRecord> &all = records.all();
    if (all.size() < 2 || y < all.at(1).place.y())
        return -1;
    const auto after = std::partition_point(all.cbegin() + 1, all.cend(),
                                            [y](const RowRecord &row) { return row.place.y() <= y; });
    // The check above guarantees that at least the first row starts at or before y, so this is
    // never the root.
    const int record = int(after - all.cbegin()) - 1;
    const RowRecord &row = all.at(record);
    // Only the last row has its bottom checked. With rows of 30 at 0 and 32, y 31 gives record 1,
    // 62 still gives record 2, and 63 gives -1.
    return record == all.size() - 1 && y > row.place.y() + row.place.height() ? -1 : record;
}

} // namespace RowLayouts
