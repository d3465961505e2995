#include "calendareventstore.h"

#include <algorithm>

namespace {
CalendarEventStore *&installedStore()
{
    static CalendarEventStore *store = nullptr;
    return store;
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
    installedStore() = store;
}

QList<CalendarEvent> InMemoryCalendarEventStore::events(const QDateTime &start, const QDateTime &end)
{
    QList<CalendarEvent> found;
    for (const CalendarEvent &event : qAsConst(entries)) {
        // An entry without length counts at its start.
        const QDateTime eventEnd = event.end > event.start ? event.end : event.start.addMSecs(1);
        if (event.start < end && eventEnd > start)
            found.append(event);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    return found;
}
