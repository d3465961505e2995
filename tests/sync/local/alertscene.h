#pragma once

#include "sceneitems.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

// The scene of an alert window: the view whose handler the window is.
inline QQuickView *alertSceneOf(QObject *alertWindow)
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *view = qobject_cast<QQuickView *>(window);
        if (view && view->rootContext()->contextProperty(QStringLiteral("QtHandler")).value<QObject *>() == alertWindow)
            return view;
    }
    return nullptr;
}

inline QQuickItem *alertSceneItem(QQuickView *view, const QString &objectName)
{
    for (QQuickItem *item : descendantItems(view->rootObject())) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

// The centre of a named item in the scene's coordinates, for a click.
inline QPoint alertSceneCentre(QQuickView *view, const QString &objectName)
{
    QQuickItem *item = alertSceneItem(view, objectName);
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
}
