#include "xawinhelper.h"

#include "calendareventstore.h"
#include "outlookstore.h"
#include "preferencestore.h"
#include "windowslogging.h"
#include "xahelper.h"

namespace {
// From midnight to the next midnight.
bool isAllDay(const CalendarEvent &event)
{
    return event.start.time() == QTime(0, 0) && event.end.time() == QTime(0, 0)
        && event.end == event.start.addDays(1);
}
} // namespace

XAWinHelper::XAWinHelper(QObject *parent)
    : QObject(parent)
{
}

bool XAWinHelper::hasEventStore()
{
    qCDebug(lcWindows) << "void XAWinHelper::hasEventStore()";
    if (PreferenceStore::intValue(QStringLiteral("calsidebarScopeSelection"), 1) != 0)
        return false;
    return CalendarEventStore::current()->isAvailable();
}

QList<CalendarItem *> XAWinHelper::calendarEventList(const QDateTime &start, const QDateTime &end)
{
    CalendarEventStore *store = CalendarEventStore::current();
    if (!store->isAvailable()) {
        qCDebug(lcWindows) << "NO Outlook ActiveX Control found.";
        return {};
    }
    QList<CalendarItem *> items;
    const QList<CalendarEvent> events = store->events(start, end);
    for (const CalendarEvent &event : events) {
        items.append(new CalendarItem({event.subject, event.categories, event.entryId, event.entryId, event.body,
                                       event.location, QString(),
                                       isAllDay(event) ? QStringLiteral("1") : QStringLiteral("0"),
                                       XAHelper::sqlStringFromDateTime(event.start),
                                       XAHelper::sqlStringFromDateTime(event.end), QStringLiteral("0"),
                                       QString::number(event.timeZoneBiasMinutes), event.color}));
    }
    return items;
}

QList<QStringList> XAWinHelper::currentOutlookSelection()
{
    QList<QStringList> selection;
    const QList<OutlookMail> mails = OutlookStore::current()->currentSelection();
    for (const OutlookMail &mail : mails)
        selection.append({mail.entryId, mail.subject, mail.body});
    qCDebug(lcWindows) << "Outlook selection:" << selection.size() << "mails";
    return selection;
}

bool XAWinHelper::eventShowInCalendar(const QDateTime &when)
{
    qCDebug(lcWindows) << "bool XAWinHelper::eventShowInCalendar(QDateTime)" << when;
    return OutlookStore::current()->showCalendarAt(when);
}
