#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a field's pop-over picker opens: the anchor points the opening slots
// derive from the control that asked, and the window's rectangle and handle
// side for an anchor on a screen. Pure arithmetic; every fraction is
// truncated toward zero.
namespace PickerPlacement {

// The window's rectangle and its handle side, an AIPickerPopOver direction:
// up (the window below its anchor) or down (above it).
struct Placement
{
    QRect geometry;
    int direction = 0;
};

// The scene point of a button inside the task inspector: the inspector's
// offset from the document (the sign dropped), the view's insets and the
// button's offset inside the inspector.
QPoint inspectorScenePoint(const QPoint &inspectorOffset, int leftInset, int topInset, const QPoint &button);
// The scene point of a button inside a task node whose rectangle is given.
QPoint nodeScenePoint(const QRect &node, int leftInset, int topInset, const QPoint &button);
// The scene point of a button of the project settings inspector, which
// stands at the given y.
QPoint projectInspectorScenePoint(int inspectorY, int leftInset, const QPoint &button);
// The scene point of a project button inside a node: no top inset.
QPoint projectNodeScenePoint(const QRect &node, int leftInset, const QPoint &button);
// The anchor of an inspector button, from its point on the screen.
QPoint inspectorAnchor(const QPoint &screenPoint, double scale);

// The gap left between anchor and window when the window opens upward.
int upwardGap(bool forInspector, bool alwaysGap, double scale);

// Below the anchor unless the window, or the pop-over as it is shown below,
// would pass the screen's height; then above it, the gap away. Centred
// horizontally on the anchor.
Placement place(const QPoint &anchor, const QSize &windowSize, const QSize &popOverSize, int screenHeight,
                double scale, int gapWhenAbove);

} // namespace PickerPlacement
