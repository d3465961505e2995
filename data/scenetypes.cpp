/*
 * Registers C++ classes with the QML engine through one macro, which derives module and type name
 * from the class name, so renaming a class changes what scenes must import.
 */
#include "scenetypes.h"

#include "calendarbarlist.h"
#include "calendarbarobject.h"
#include "dataobject.h"
#include "listmodelrelay.h"
#include "localehelper.h"

#include <QtQml>

// Module "com.zanderwick.<Type>", version 1.0, type name <Type>.
#define QUORVANE_REGISTER_SCENE_TYPE(Type) qmlRegisterType<Type>("com.zanderwick." #Type, 1, 0, #Type)

void registerDataSceneTypes()
{
    QUORVANE_REGISTER_SCENE_TYPE(LocaleHelper);
    QUORVANE_REGISTER_SCENE_TYPE(CalendarBarList);
    QUORVANE_REGISTER_SCENE_TYPE(CalendarBarObject);
    QUORVANE_REGISTER_SCENE_TYPE(DataObject);
    registerListModelRelay();
}

void registerListModelRelay()
{
    // The initializer of a local static runs once, at the first call; later calls skip the
    // registration.
    static const bool registered = [] {
        QUORVANE_REGISTER_SCENE_TYPE(ListModelRelay);
        return true;
    }();
    Q_UNUSED(registered)
}
