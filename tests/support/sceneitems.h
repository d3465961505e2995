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

// The items below an item with that objectName, in the item tree's order.
inline QList<QQuickItem *> descendantsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> named;
    for (QQuickItem *candidate : descendantItems(item)) {
        if (candidate->objectName() == name)
            named << candidate;
    }
    return named;
}

// The first item below an item with that objectName, in the item tree.
inline QQuickItem *descendantNamed(QQuickItem *item, const QString &name)
{
    return descendantsNamed(item, name).value(0);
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

// The row items of a string-list pop-over, in model order.
inline QList<QQuickItem *> listPickerRows(QQuickItem *picker)
{
    QList<QQuickItem *> rows;
    QQuickItem *repeater = descendantNamed(picker, QStringLiteral("scopeFieldSelectionRepeater"));
    for (int i = 0; repeater && i < repeater->property("count").toInt(); ++i) {
        QQuickItem *row = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, i));
        rows << row;
    }
    return rows;
}

// The indexes of the rows a string-list pop-over shows marked.
inline QList<int> markedListRows(QQuickItem *picker)
{
    QList<int> marked;
    const QList<QQuickItem *> rows = listPickerRows(picker);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->property("selected").toBool())
            marked << i;
    }
    return marked;
}

// The first marked row of a string-list pop-over; -1 with none.
inline int firstMarkedListRow(QQuickItem *picker)
{
    const QList<int> marked = markedListRows(picker);
    return marked.isEmpty() ? -1 : marked.first();
}
