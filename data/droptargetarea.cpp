/*
 * Computes the drop target's rectangle from the stored edge and the expanded state, asking the
 * preference store again on each call.
 */
#include "droptargetarea.h"

#include "pixelscale.h"
#include "preferencestore.h"

namespace {
constexpr int CollapsedWidth = 20;
constexpr int ExpandedWidth = 200;
constexpr int WindowHeight = 120;
constexpr int WindowTop = 40;
} // namespace

namespace DropTargetArea {

Position storedPosition()
{
    const int stored = PreferenceStore::intValue(QStringLiteral("dropFramePosition"), Left);
    return stored == Right || stored == Hidden ? Position(stored) : Left;
}

QRect area(const QRect &screen, bool expanded)
{
    const Position position = storedPosition();
    if (position == Hidden)
        return QRect();
    const QSize size(scaledPixels(expanded ? ExpandedWidth : CollapsedWidth), scaledPixels(WindowHeight));
    // QRect::right() is left plus width minus one, hence the added pixel: unscaled, on a screen
    // spanning 0 to 1919, the collapsed tab starts at 1919 - 20 + 1 = 1900.
    const int x = position == Left ? 0 : screen.right() - size.width() + scaledPixels(1);
    return QRect(QPoint(x, scaledPixels(WindowTop)), size);
}

} // namespace DropTargetArea
