#pragma once

#include <QMargins>
#include <QRect>

class QWindow;

// Keeps a window inside its screen's free area (the desktop's panels left
// out), its frame included: a window taller than the screen would hide its
// bottom bar below the screen's edge.
namespace ScreenFit {
// The client rectangle of `client` shrunk to the free area less the frame
// and moved into it; unchanged where it fits or the area is unknown.
QRect fitted(const QRect &client, const QMargins &frame, const QRect &available);

// The free area of the primary screen beside the drop target's tab; empty
// without a screen, or where the screen is made up (an offscreen run).
QRect primaryAvailableGeometry();

// Fits a shown window on the primary screen once its frame is known: after
// the first frame it draws with the window manager's frame around it (none
// without one).
void fitOnceFramed(QWindow *window);
} // namespace ScreenFit
