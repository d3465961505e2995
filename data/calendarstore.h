#pragma once

#include "modeltreeitem.h"

#include <QDateTime>
#include <QList>

// The user's calendar as the calendar sidebar reads it. The Windows
// integration provides it (Outlook's calendar); the data layer only sees
// this interface. The program never writes to the calendar.
class CalendarStore
{
public:
    virtual ~CalendarStore() = default;

    // False when the calendar cannot or may not be read.
    virtual bool hasEventStore() = 0;
    // One record of 13 values per entry of the span, in start order:
    // subject, categories, entry id (twice), body, location, URL, all-day flag,
    // start and end as stored UTC texts, alarms, time-zone bias, colour.
    // The caller owns the returned items.
    virtual QList<CalendarItem *> calendarEventList(const QDateTime &start, const QDateTime &end) = 0;
};
