#pragma once

#include "sceneitems.h"

#include <QDateTime>
#include <QQuickItem>

// The parts of an in-place month calendar that a journey clicks and reads.

inline QList<QQuickItem *> visibleDescendants(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->isVisible())
            found << child << visibleDescendants(child);
    }
    return found;
}

// A day of the month the calendar shows (not one of a neighbouring month).
inline QQuickItem *calendarDay(QQuickItem *calendar, const QString &day)
{
    for (QQuickItem *item : visibleDescendants(calendar)) {
        if (item->objectName() == QLatin1String("dayNumber") && item->property("text").toString() == day)
            return item;
    }
    return nullptr;
}

// A day of the month before or after the one the calendar shows.
inline QQuickItem *neighbourMonthDay(QQuickItem *calendar, const QString &day)
{
    for (QQuickItem *item : visibleDescendants(calendar)) {
        if (item->objectName() == QLatin1String("neighbourMonthDay") && item->property("text").toString() == day)
            return item;
    }
    return nullptr;
}

// Whether the calendar marks this day of the shown month as selected.
inline bool markedSelected(QQuickItem *calendar, const QString &day)
{
    QQuickItem *number = calendarDay(calendar, day);
    QQuickItem *circle = number ? descendantNamed(number->parentItem(), QStringLiteral("selectedCircle")) : nullptr;
    return circle && circle->isVisible();
}

// How a stored moment is written: UTC text.
inline QString storedForm(const QDateTime &local)
{
    return local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}
