#pragma once

#include <QRect>

// Where the desktop's drop target lies: at the left or right edge of the
// primary screen as the setting "dropFramePosition" says, or nowhere. Its
// window stays on top of all others, so a window of the program keeps its
// buttons out of the area.
namespace DropTargetArea {

enum Position { Left = 0, Right = 1, Hidden = 2 };

// The stored position; an unknown value is the default, the left edge.
Position storedPosition();

// The part of a screen of that geometry the drop target covers, collapsed
// to its tab or expanded to its frames; empty while hidden.
QRect area(const QRect &screen, bool expanded);

} // namespace DropTargetArea
