/*
 * Turns the left button's presses and releases into signals for a row that cannot be dragged,
 * using the press state and timing of the base class.
 */
#include "xaquickitemswipehandler.h"

#include <QMouseEvent>
#include <QSGNode>

XAQuickItemSwipeHandler::XAQuickItemSwipeHandler(QQuickItem *parent)
    : XAQuickItemClickBase(parent)
{
}

void XAQuickItemSwipeHandler::mousePressEvent(QMouseEvent *event)
{
    stopLongPress();
    XAQuickItemClickBase::mousePressEvent(event);
    beginPress(event);
    emit pressed(int(event->modifiers()));
    // Comes after the base handler, which ignores the event; an ignored press would bring no move
    // or release.
    event->accept();
}

void XAQuickItemSwipeHandler::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    stopLongPress();
}

void XAQuickItemSwipeHandler::mouseReleaseEvent(QMouseEvent *event)
{
    stopLongPress();
    emit longPressReleased();
    forgetPress();
    // A double click replaces the second click signal; the first click has already been sent.
    if (takeDoubleClick()) {
        emit doubleClicked(int(event->modifiers()));
    } else {
        XAQuickItemClickBase::mouseReleaseEvent(event);
        emit clicked(int(event->modifiers()));
    }
}

QSGNode *XAQuickItemSwipeHandler::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    delete oldNode;
    return nullptr;
}
