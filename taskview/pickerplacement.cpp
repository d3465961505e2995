#include "pickerplacement.h"

#include "aipickerpopover.h"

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
    return int(pixels * scale);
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

Placement place(const QPoint &anchor, const QSize &windowSize, const QSize &popOverSize, int screenHeight,
                double scale, int gapWhenAbove)
{
    Placement placement;
    placement.direction = AIPickerPopOver::PopDirectionUp;
    int top = anchor.y() + scaled(BelowAnchorGap, scale);
    // Below only where the whole window, as it will be shown, stays on the screen.
    if (qMax(anchor.y() + windowSize.height(), top + popOverSize.height()) > screenHeight) {
        top = anchor.y() - windowSize.height() - gapWhenAbove;
        placement.direction = AIPickerPopOver::PopDirectionDown;
    }
    placement.geometry = QRect(QPoint(anchor.x() - windowSize.width() / 2, top), popOverSize);
    return placement;
}

} // namespace PickerPlacement
