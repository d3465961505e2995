/*
 * Turns mouse events on a plain widget into signals and places a pop-over picker next to the
 * button. The button does not own the picker: the guarded pointer turns null when it is deleted
 * elsewhere, and showing or closing then does nothing.
 */
#include "xaactionbarbutton.h"

#include "aipickerpopover.h"

#include <QMouseEvent>

namespace {
// From the anchor to the pop-over's edge, opening upwards or downwards.
constexpr int UpwardsGap = 14;
constexpr int DownwardsOverlap = 18;
} // namespace

void XAActionBarButton::setPicker(AIPickerPopOver *picker)
{
    _picker = picker;
}

AIPickerPopOver *XAActionBarButton::picker() const
{
    return _picker;
}

void XAActionBarButton::showPicker()
{
    if (!_picker)
        return;
    _picker->setShowHandle(true);
    const QSize size = _picker->popOverSize();
    const QPoint anchor = mapToGlobal(QPoint(width() / 2, height()));
    const int left = anchor.x() - size.width() / 2;
    // For a button 40 high whose bottom is at y 340 and a picker 200 high, the downward rectangle
    // starts at 340 - 40 + 18 = 318 and the upward one at 340 - 200 - 14 = 126.
    _picker->setPlacement(PickerPlacement::fit(QRect(QPoint(left, anchor.y() - height() + DownwardsOverlap), size),
                                               QRect(QPoint(left, anchor.y() - size.height() - UpwardsGap), size),
                                               PickerPlacement::availableAreaAt(anchor)));
    _picker->update();
    _picker->show();
}

void XAActionBarButton::closePicker()
{
    if (_picker)
        _picker->hide();
}

void XAActionBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    // Pickers are asked to close first, so that one opened by a triggered() handler can stay open.
    emit closeAllPickers();
    emit triggered();
    emit triggered(this);
}

void XAActionBarButton::enterEvent(QEvent *)
{
    emit mouseEntered();
}

void XAActionBarButton::leaveEvent(QEvent *)
{
    emit mouseLeft();
}
