#include "xaactionbarbutton.h"

#include "aipickerpopover.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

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
    const QScreen *screen = QGuiApplication::screenAt(anchor);
    const QRect available = screen ? screen->geometry() : QRect();
    int top = 0;
    if (anchor.y() + size.height() > available.height()) {
        _picker->setPickerDirection(AIPickerPopOver::PopDirectionDown);
        top = anchor.y() - size.height() - UpwardsGap;
    } else {
        _picker->setPickerDirection(AIPickerPopOver::PopDirectionUp);
        top = anchor.y() - height() + DownwardsOverlap;
    }
    _picker->setGeometry(QRect(anchor.x() - size.width() / 2, top, size.width(), size.height()));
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
