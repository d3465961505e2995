#include "managerpopup.h"

#include "xaofficepopupwindow.h"

namespace {
constexpr int StackGap = 10;
} // namespace

ManagerPopup &ManagerPopup::instance()
{
    static ManagerPopup manager;
    return manager;
}

void ManagerPopup::add(XAOfficePopupWindow *popup)
{
    if (!_popups.contains(popup))
        _popups.append(popup);
}

void ManagerPopup::remove(XAOfficePopupWindow *popup)
{
    _popups.removeAll(popup);
}

QPoint ManagerPopup::placement(const XAOfficePopupWindow *popup) const
{
    QPoint anchor = _sharedAnchor != QPoint(-1, -1) ? _sharedAnchor : popup->anchor();
    const QSize size = popup->sizeHint();
    // Each move lifts the anchor to the top of a pop-up below it, so the
    // passes end once nothing overlaps.
    bool moved = true;
    while (moved) {
        moved = false;
        for (const XAOfficePopupWindow *other : _popups) {
            if (other == popup)
                continue;
            const QRect occupied = XAOfficePopupWindow::rectWithBottomRight(other->anchor(), other->sizeHint());
            if (occupied.intersects(XAOfficePopupWindow::rectWithBottomRight(anchor, size))) {
                anchor.setY(occupied.top());
                moved = true;
            }
        }
    }
    anchor.ry() -= StackGap;
    return anchor;
}
