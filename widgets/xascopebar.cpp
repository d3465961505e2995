/*
 * Makes the segment chosen in a context menu the selected one.
 */
#include "xascopebar.h"

#include <QAction>

void XAScopeBar::filterSelectedFromContextMenu(QAction *menuAction)
{
    if (!menuAction)
        return;
    // Data that is no integer gives segment 0.
    _selectedFilterSegment = menuAction->data().toInt();
    repaint();
}
