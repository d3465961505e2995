#pragma once

#include <QList>
#include <QQuickItem>

// Every item below an item, in the item tree (views and repeaters parent
// their delegates as items only).
inline QList<QQuickItem *> descendantItems(QQuickItem *item)
{
    QList<QQuickItem *> items;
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
