/*
 * Triggers on a left release inside the button; releasing outside cancels the click.
 */
#include "xascopebarbutton.h"

#include <QMouseEvent>

void XAScopeBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit triggered();
}
