#include "taskviewscenetypes.h"

#include "xagraphicslineitem.h"

#include <QtQml>

void registerTaskViewSceneTypes()
{
    qmlRegisterType<XAGraphicsLineItem>("com.zanderwick.XAGraphicsLineItem", 1, 0, "XAGraphicsLineItem");
}
