#pragma once

#include "aiactionmapwidget.h"
#include "rows/rowsonshow.h"

#include <QPoint>
#include <vector>

// What makes one view style of the task view: how its rows are placed and the
// scene sized, which scene draws a node, and which View menu commands show
// it. A new style is one row of ViewStyles plus its layout code.
struct ViewStyleRow
{
    // Fits the container and the nodes to the laid-out size and the viewport.
    using SizeMap = void (AIActionMapWidget::*)(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY,
                                                bool forceXAdjust, bool forceYAdjust);

    // The value the scenes and the dock know the style by.
    AIActionMapWidget::XA_MapStyles style;
    // The node scene, a file of the scene folder.
    const char *nodeScene;
    // Places the rows' records (and the lines of a map).
    RowsOnShow::Layout placeRows;
    SizeMap sizeMap;
    // Nodes keep their own width and hang on lines from their parents; only
    // a map has lines.
    bool drawsMap;
    // Full-width rows under a hidden root: the view scrolls only up and down,
    // collapses rows in place and marks drop targets between rows.
    bool listsRows;
    // The View menu commands (their untranslated titles) that show the style
    // without and with note previews; null when the menu does not offer it.
    const char *menuTitle;
    const char *previewMenuTitle;

    bool inViewMenu() const { return menuTitle != nullptr; }
    const char *menuTitleFor(bool withPreview) const { return withPreview ? previewMenuTitle : menuTitle; }
};

class ViewStyles
{
public:
    static const std::vector<ViewStyleRow> &rows();
    // The row of a style; a value this build does not know shows as the list.
    static const ViewStyleRow &of(int style);
};
