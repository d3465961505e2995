#pragma once

#include <QList>
#include <QPoint>

class XAOfficePopupWindow;

// Keeps the notification pop-ups on screen so that a new one stacks above
// the visible ones instead of covering them. One instance for the program.
class ManagerPopup
{
public:
    virtual ~ManagerPopup() = default;

    static ManagerPopup &instance();

    // The visible pop-ups, in the order they were shown (not owned).
    QList<XAOfficePopupWindow *> popups() const { return _popups; }
    void add(XAOfficePopupWindow *popup);
    void remove(XAOfficePopupWindow *popup);

    // Where a dragged pop-up was left; later pop-ups appear there.
    // (-1, -1) when none was dragged.
    QPoint sharedAnchor() const { return _sharedAnchor; }
    void setSharedAnchor(const QPoint &anchor) { _sharedAnchor = anchor; }

    // The bottom-right corner for a pop-up about to be shown: its own
    // anchor (or the shared one), moved up past every visible pop-up it
    // would overlap, and 10 pixels higher.
    QPoint placement(const XAOfficePopupWindow *popup) const;

private:
    ManagerPopup() = default;

    QList<XAOfficePopupWindow *> _popups;
    QPoint _sharedAnchor{-1, -1};
};
