/*
 * Hands out the calendar store the program reads from and answers date filters over an in-memory
 * list of entries. current() returns whatever install() last set and falls back to the unavailable
 * store when that is null. A query spreads each series into occurrences, tests every occurrence
 * against the filter and sorts what is left by start. Watches belong to their callers; the
 * in-memory store only remembers them weakly, so that report() can signal those still alive.
 */
#include "calendareventstore.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// Returns a reference to the one static pointer, so install() writes the same variable that
// current() reads.
CalendarEventStore *&installedStore()
{
    static CalendarEventStore *store = nullptr;
    return store;
}

// Every occurrence of the entries, a series spread out week by week.
QList<CalendarEvent> occurrences(const QList<CalendarEvent> &entries)
{
    QList<CalendarEvent> all;
    for (const CalendarEvent &entry : entries) {
        // A count of zero or less still yields the entry once. A count of 3 starting on the 3rd
        // gives the 3rd, the 10th and the 17th. Adding days rather than seconds keeps the local
        // time of day across a clock change.
        for (int week = 0; week < qMax(1, entry.weeklyOccurrences); ++week) {
            CalendarEvent occurrence = entry;
            occurrence.start = entry.start.addDays(7 * week);
            occurrence.end = entry.end.addDays(7 * week);
            all << occurrence;
        }
    }
    return all;
}

// An unknown comparison text gives false, so it excludes the entry.
bool compare(const QDateTime &value, const QString &comparison, const QDateTime &limit)
{
    if (comparison == QLatin1String("<"))
        return value < limit;
    if (comparison == QLatin1String("<="))
        return value <= limit;
    if (comparison == QLatin1String(">"))
        return value > limit;
    if (comparison == QLatin1String(">="))
        return value >= limit;
    return comparison == QLatin1String("=") && value == limit;
}

// False for an entry the filter excludes, and for every entry of a filter
// of another shape.
bool matches(const CalendarEvent &event, const QString &filter)
{
    static const QRegularExpression term(
        QStringLiteral("^\"urn:schemas:calendar:(dtstart|dtend)\" (<|<=|>|>=|=) '(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)'$"));
    if (!filter.startsWith(QLatin1String("@SQL=")))
        return false;
    // A bare "@SQL=" leaves one empty term, which fails the pattern and matches nothing.
    const QStringList terms = filter.mid(5).split(QStringLiteral(" and "));
    for (const QString &text : terms) {
        const QRegularExpressionMatch match = term.match(text);
        if (!match.hasMatch())
            return false;
        QDateTime limit = QDateTime::fromString(match.captured(3), QStringLiteral("yyyy-MM-dd HH:mm"));
        // The parsed text comes back as local time. This relabels it as UTC without moving the
        // clock: '2024-03-05 09:00' stays 09:00, and an event at 10:00 in UTC+1 equals it.
        limit.setTimeSpec(Qt::UTC);
        const QDateTime value = (match.captured(1) == QLatin1String("dtstart") ? event.start : event.end).toUTC();
        if (!compare(value, match.captured(2), limit))
            return false;
    }
    return true;
}
} // namespace

CalendarEventStore *CalendarEventStore::current()
{
    static UnavailableCalendarEventStore systemStore;
    CalendarEventStore *store = installedStore();
    return store ? store : &systemStore;
}

void CalendarEventStore::install(CalendarEventStore *store)
{
    // The store must stay alive while installed, because current() hands out this bare pointer.
    installedStore() = store;
}

QList<CalendarEvent> InMemoryCalendarEventStore::restrict(const QString &filter)
{
    filters << filter;
    QList<CalendarEvent> found;
    for (const CalendarEvent &event : occurrences(entries)) {
        if (matches(event, filter))
            found << event;
    }
    // Stable, so occurrences with the same start keep the order of the entries.
    std::stable_sort(found.begin(), found.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    return found;
}

std::unique_ptr<CalendarWatch> InMemoryCalendarEventStore::watch()
{
    if (!available)
        return nullptr;
    auto watch = std::make_unique<CalendarWatch>();
    // The caller owns the watch; the QPointer kept here turns null once the watch is destroyed,
    // and report() skips it.
    m_watches << watch.get();
    return watch;
}

void InMemoryCalendarEventStore::report(Change change)
{
    for (const QPointer<CalendarWatch> &watch : qAsConst(m_watches)) {
        if (!watch)
            continue;
        switch (change) {
        case Change::Added: emit watch->itemAdded(); break;
        case Change::Changed: emit watch->itemChanged(); break;
        case Change::Removed: emit watch->itemRemoved(); break;
        }
    }
}
