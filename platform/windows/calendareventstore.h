#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

// One appointment as the calendar store reports it.
struct CalendarEvent
{
    QString subject;
    QString categories;
    QString entryId;
    QString body;
    QString location;
    QDateTime start;
    QDateTime end;
    int timeZoneBiasMinutes = 0;
    QColor color = Qt::transparent;
};

// The user's calendar (Outlook's on the Windows desktop). The program reads
// it and never writes to it.
class CalendarEventStore
{
public:
    virtual ~CalendarEventStore() = default;

    virtual bool isAvailable() = 0;
    // The appointments that overlap [start, end), in start order.
    virtual QList<CalendarEvent> events(const QDateTime &start, const QDateTime &end) = 0;

    static CalendarEventStore *current();
    // Takes no ownership; nullptr restores the system store.
    static void install(CalendarEventStore *store);
};

// This build has no Outlook to read: the calendar sidebar shows its
// "Calendar disabled." row.
class UnavailableCalendarEventStore : public CalendarEventStore
{
public:
    bool isAvailable() override { return false; }
    QList<CalendarEvent> events(const QDateTime &, const QDateTime &) override { return {}; }
};

// Appointments kept in memory: tests, and runs that supply their own entries.
class InMemoryCalendarEventStore : public CalendarEventStore
{
public:
    bool isAvailable() override { return available; }
    QList<CalendarEvent> events(const QDateTime &start, const QDateTime &end) override;

    bool available = true;
    QList<CalendarEvent> entries;
};
