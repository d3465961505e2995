#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a field's pop-over picker opens: the anchor points the opening slots
// derive from the control that asked, and the window's rectangle and handle
// side for an anchor inside a screen's available area. Pure arithmetic but
// for availableAreaAt; every fraction is truncated toward zero.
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

// The rectangle below the anchor when it lies inside the area, else the one
// above it, else the one with more room, moved up or down into the area.
// Either is moved sideways into the area. A pop-over larger than the area
// keeps its top left corner inside it.
Placement fit(const QRect &below, const QRect &above, const QRect &area);

// Centred horizontally on the anchor: 16 pixels below it, or, where that
// would leave the area, above it with the gap; always inside the area.
Placement place(const QPoint &anchor, const QSize &windowSize, const QSize &popOverSize, const QRect &area,
                double scale, int gapWhenAbove);

// The free area (without panels and task bars) of the screen that shows the
// point; the primary screen's when no screen does.
QRect availableAreaAt(const QPoint &point);

} // namespace PickerPlacement
