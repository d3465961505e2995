/*
 * Registers the C++ types that the scenes import, with the creatable items each in a module of
 * their own. An import of one of these modules fails if its scene loads before this has run.
 */
#include "taskviewscenetypes.h"

#include "calendarbarlist.h"
#include "xagraphicslineitem.h"
#include "xapopoveritem.h"
#include "xaquickitemswipehandler.h"
#include "xaquickitemviewdrag.h"

#include <QtQml>

void registerTaskViewSceneTypes()
{
    qmlRegisterType<XAPopOverItem>("com.zanderwick.XAPopOverItem", 1, 0, "XAPopOverItem");
    qmlRegisterType<XAGraphicsLineItem>("com.zanderwick.XAGraphicsLineItem", 1, 0, "XAGraphicsLineItem");
    qmlRegisterType<XAQuickItemViewDrag>("com.zanderwick.XAQuickItemViewDrag", 1, 0, "XAQuickItemViewDrag");
    qmlRegisterType<XAQuickItemSwipeHandler>("com.zanderwick.XAQuickItemSwipeHandler", 1, 0,
                                             "XAQuickItemSwipeHandler");
    // The filter bar's scenes read the bars of the published lists.
    qmlRegisterAnonymousType<CalendarBarList>("com.zanderwick.CalendarBarList", 1);
    // Bars share the list's module. Anonymous types cannot be created in QML; scenes can only use
    // instances handed over from C++.
    qmlRegisterAnonymousType<CalendarBarObject>("com.zanderwick.CalendarBarList", 1);
}
