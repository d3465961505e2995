#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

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
    // A weekly series: this many occurrences, a week apart.
    int weeklyOccurrences = 1;

    bool isRecurring() const { return weeklyOccurrences > 1; }
};

// Outlook's change signals of the watched calendar collection.
class CalendarWatch : public QObject
{
    Q_OBJECT

signals:
    void itemAdded();
    void itemChanged();
    void itemRemoved();
};

// The user's calendar (Outlook's on the Windows desktop). The program reads
// it and never writes to it.
class CalendarEventStore
{
public:
    virtual ~CalendarEventStore() = default;

    virtual bool isAvailable() = 0;
    // The appointments of the default calendar that match an Outlook DASL
    // filter, in start order, each occurrence of a series an item of its own.
    virtual QList<CalendarEvent> restrict(const QString &filter) = 0;
    // The default calendar's change signals; null when there is no calendar.
    virtual std::unique_ptr<CalendarWatch> watch() = 0;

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
    QList<CalendarEvent> restrict(const QString &) override { return {}; }
    std::unique_ptr<CalendarWatch> watch() override { return nullptr; }
};

// Appointments kept in memory: tests, and runs that supply their own entries.
// Understands the filters of the calendar's range, comparisons of
// "urn:schemas:calendar:dtstart" and "urn:schemas:calendar:dtend" with
// 'yyyy-MM-dd HH:mm' UTC texts joined by "and", and keeps every filter asked.
class InMemoryCalendarEventStore : public CalendarEventStore
{
public:
    enum class Change { Added, Changed, Removed };

    bool isAvailable() override { return available; }
    QList<CalendarEvent> restrict(const QString &filter) override;
    std::unique_ptr<CalendarWatch> watch() override;
    // What Outlook does when the calendar changes: every live watch signals.
    void report(Change change);

    bool available = true;
    QList<CalendarEvent> entries;
    QStringList filters;

private:
    QList<QPointer<CalendarWatch>> m_watches;
};
