#include "taskviewscenetypes.h"

#include "xagraphicslineitem.h"
#include "xaquickitemswipehandler.h"
#include "xaquickitemviewdrag.h"

#include <QtQml>

void registerTaskViewSceneTypes()
{
    qmlRegisterType<XAGraphicsLineItem>("com.zanderwick.XAGraphicsLineItem", 1, 0, "XAGraphicsLineItem");
    qmlRegisterType<XAQuickItemViewDrag>("com.zanderwick.XAQuickItemViewDrag", 1, 0, "XAQuickItemViewDrag");
    qmlRegisterType<XAQuickItemSwipeHandler>("com.zanderwick.XAQuickItemSwipeHandler", 1, 0,
                                             "XAQuickItemSwipeHandler");
}
