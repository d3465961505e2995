#pragma once

#include "rowrecords.h"

#include <QRectF>
#include <QSize>
#include <functional>

// The metrics the layouts place rows by, in scene pixels (Part of the view's
// setup). The root record's place gives where the list's own row sits.
struct RowMetrics
{
    double pixelScale = 1;
    // Size of a map node and of a list row before it is fitted to the width.
    int nodeWidth = 0;
    int nodeHeight = 0;
    // List: indentation per level and the gap between rows.
    int treeIndent = 0;
    int rowInset = 0;
    // Mind map: the gaps between columns and rows.
    int itemSpacingX = 0;
    int itemSpacingY = 0;
    // WBS: indentation per level and the gap between rows.
    int wbsIndentX = 0;
    int wbsSpacingY = 0;
};

// The height a record takes in the list: measured or estimated.
using RowHeightOf = std::function<int(const RowRecord &)>;

// Places every record of the list's rows (and the lines of a map); the
// layouts write records only, never a scene. Each returns the laid-out
// size of the map.
namespace RowLayouts {
// The list and tree: rows stacked under a hidden root, indented by level.
QSize placeList(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf);
// The mind map: columns by level; a first child sits on its parent's row.
QSize placeMindMap(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf);
// The WBS: one column per top-level row below a centred root.
QSize placeWBS(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf);
// The rows of a dashboard panel: the top level only, stacked a pixel apart
// from the root's top, at the panel's left edge; the size is the rows'
// bottom (a panel keeps its own size).
QSize placePanelRows(RowRecords &records, const RowMetrics &metrics, const RowHeightOf &heightOf);

// The records of the list (from the first below the root) whose rows reach
// into [top, bottom); the list's rows are stacked, so a search finds them.
// An empty range has last < first.
struct Range
{
    int first = 0;
    int last = -1;
    bool contains(int record) const { return record >= first && record <= last; }
};
Range listRowsWithin(const RowRecords &records, double top, double bottom);
// The record whose row in the list covers y, or the nearest row above it
// when y falls in a gap; -1 above the first row or past the last.
int listRowAt(const RowRecords &records, double y);
} // namespace RowLayouts
