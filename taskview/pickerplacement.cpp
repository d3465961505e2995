/*
 * Works out where a picker opens: the scene point functions add up the insets and offsets of a
 * button, and place builds one rectangle below and one above an anchor. fit then picks one of
 * them, sets the direction that goes with it and moves the rectangle into the given area. The
 * functions share no state, and turning a scene point into a screen point is left to the caller.
 */
#include "pickerplacement.h"

#include "aipickerpopover.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

namespace {
// Distances in unscaled pixels.
constexpr int NodeButtonShiftX = 9;
constexpr int InspectorAnchorShiftX = 10;
constexpr int InspectorAnchorShiftY = 6;
constexpr int BelowAnchorGap = 16;
constexpr int AboveAnchorGap = 8;

int scaled(int pixels, double scale)
{
    // Truncates: 6 at a scale of 1.25 is 7.5 and gives 7.
    return int(pixels * scale);
}

// The start of a span of that length moved into [first, first + length of
// the room); a span longer than the room starts at the room's start.
int movedInto(int start, int length, int first, int roomLength)
{
    // The outer max decides for an oversized span. In a room of 100 from 0, start 90 with length
    // 30 moves to 70; with length 120 the min gives -20 and the max 0.
    return std::max(first, std::min(start, first + roomLength - length));
}

bool fitsVertically(const QRect &rect, const QRect &area)
{
    return rect.top() >= area.top() && rect.bottom() <= area.bottom();
}
} // namespace

namespace PickerPlacement {

QPoint inspectorScenePoint(const QPoint &inspectorOffset, int leftInset, int topInset, const QPoint &button)
{
    return QPoint(std::abs(inspectorOffset.x()) + leftInset + button.x(),
                  std::abs(inspectorOffset.y()) + topInset + button.y());
}

QPoint nodeScenePoint(const QRect &node, int leftInset, int topInset, const QPoint &button)
{
    return QPoint(leftInset + node.x() + button.x() + NodeButtonShiftX, topInset + node.y() + button.y());
}

QPoint projectInspectorScenePoint(int inspectorY, int leftInset, const QPoint &button)
{
    return QPoint(leftInset + button.x(), std::abs(inspectorY) + button.y());
}

QPoint projectNodeScenePoint(const QRect &node, int leftInset, const QPoint &button)
{
    return QPoint(leftInset + node.x() + button.x() + NodeButtonShiftX, node.y() + button.y());
}

QPoint inspectorAnchor(const QPoint &screenPoint, double scale)
{
    return QPoint(screenPoint.x() + InspectorAnchorShiftX, screenPoint.y() + scaled(InspectorAnchorShiftY, scale));
}

int upwardGap(bool forInspector, bool alwaysGap, double scale)
{
    return forInspector || alwaysGap ? scaled(AboveAnchorGap, scale) : 0;
}

Placement fit(const QRect &below, const QRect &above, const QRect &area)
{
    Placement placement{below, AIPickerPopOver::PopDirectionUp};
    // Without a valid area nothing can be compared, so the picker stays below, unmoved.
    if (!area.isValid())
        return placement;
    // If neither fits, the side with more room wins, below on a tie. In an area of rows 0 to 999,
    // a below rectangle from 616 scores 383 and an above one ending at 591 scores 591, so above is
    // taken.
    const bool useBelow = fitsVertically(below, area)
                          || (!fitsVertically(above, area) && area.bottom() - below.top() >= above.bottom() - area.top());
    if (!useBelow)
        placement = {above, AIPickerPopOver::PopDirectionDown};
    QRect &rect = placement.geometry;
    rect.moveLeft(movedInto(rect.left(), rect.width(), area.left(), area.width()));
    rect.moveTop(movedInto(rect.top(), rect.height(), area.top(), area.height()));
    return placement;
}

Placement place(const QPoint &anchor, const QSize &windowSize, const QSize &popOverSize, const QRect &area,
                double scale, int gapWhenAbove)
{
    // windowSize centres the picker and lifts it above the anchor, while popOverSize is the size
    // of the resulting rectangle.
    const int left = anchor.x() - windowSize.width() / 2;
    const QRect below(QPoint(left, anchor.y() + scaled(BelowAnchorGap, scale)), popOverSize);
    const QRect above(QPoint(left, anchor.y() - windowSize.height() - gapWhenAbove), popOverSize);
    return fit(below, above, area);
}

QRect availableAreaAt(const QPoint &point)
{
    const QScreen *screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace PickerPlacement
