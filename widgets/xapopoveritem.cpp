/*
 * Holds the colour, direction and handle properties of a Qt Quick item and registers the item as a
 * QML type.
 */
#include "xapopoveritem.h"

#include <QtQml>

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not ask the item for anything to draw.
    setFlag(QQuickItem::ItemHasContents);
}

void XAPopOverItem::setColor(const QColor &color)
{
    _color = color;
    emit colorChanged();
}

void XAPopOverItem::setDirection(int direction)
{
    if (direction == _direction)
        return;
    _direction = direction;
    update();
    emit directionChanged();
}

void XAPopOverItem::setShowHandle(bool show)
{
    if (show == _showHandle)
        return;
    _showHandle = show;
    emit showHandleChanged();
}

// Must run before QML that imports this module is loaded.
void registerWidgetSceneTypes()
{
    qmlRegisterType<XAPopOverItem>("com.zanderwick.XAPopOverItem", 1, 0, "XAPopOverItem");
}
