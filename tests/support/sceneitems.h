#pragma once

#include <QList>
#include <QQmlContext>
#include <QQuickItem>

// Every item below an item, in the item tree (views and repeaters parent
// their delegates as items only); none below no item.
inline QList<QQuickItem *> descendantItems(QQuickItem *item)
{
    QList<QQuickItem *> items;
    if (!item)
        return items;
    for (QQuickItem *child : item->childItems())
        items << child << descendantItems(child);
    return items;
}

// The first item below an item with that objectName, in the item tree.
inline QQuickItem *descendantNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *candidate : descendantItems(item)) {
        if (candidate->objectName() == name)
            return candidate;
    }
    return nullptr;
}

// Whether a context is `outer` or lies within it: a scene's ids, also those of
// the parts it makes on demand.
inline bool withinContext(const QQmlContext *context, const QQmlContext *outer)
{
    for (; context; context = context->parentContext()) {
        if (context == outer)
            return true;
    }
    return false;
}
