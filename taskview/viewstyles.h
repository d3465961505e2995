#pragma once

#include "aiactionmapwidget.h"

#include <QPoint>
#include <vector>

// What makes one view style of the task view: how its rows are placed and the
// scene sized, which scene draws a node, and which View menu commands show
// it. A new style is one row of ViewStyles plus its layout code.
struct ViewStyleRow
{
    // Places one row of the model below its parent's node (and walks on into
    // its children); parentX/parentY is where the line to it starts.
    using LayoutRow = void (AIActionMapWidget::*)(const QModelIndex &child, QQuickItem *parentNode, int level,
                                                  int parentX, int parentY);
    // Fits the container and the nodes to the laid-out size and the viewport.
    using SizeMap = void (AIActionMapWidget::*)(QQuickItem *container, QQuickItem *scrollView, int maxX, int maxY,
                                                bool forceXAdjust, bool forceYAdjust);
    // Where the lines to the top-level rows start, given the root node.
    using LineStart = QPoint (AIActionMapWidget::*)(const QQuickItem *root) const;
    // Runs once all rows are placed, with the lines' start.
    using FinishLayout = void (AIActionMapWidget::*)(const QPoint &lineStart);

    // The value the scenes and the dock know the style by.
    AIActionMapWidget::XA_MapStyles style;
    // The node scene, a file of the scene folder.
    const char *nodeScene;
    LayoutRow layoutRow;
    SizeMap sizeMap;
    // Null when no lines join the rows to the root.
    LineStart lineStart;
    // Null when nothing follows the placement.
    FinishLayout finishLayout;
    // Nodes keep their own width and hang on lines from their parents.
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
