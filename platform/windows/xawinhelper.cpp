#include "xawinhelper.h"

#include "calendareventstore.h"
#include "outlookstore.h"
#include "preferencestore.h"
#include "windowslogging.h"
#include "xahelper.h"

namespace {
const QString RangeFormat = QStringLiteral("yyyy-MM-dd HH:mm");

// From midnight to the next midnight; the seconds are not looked at.
bool isAllDay(const CalendarEvent &event)
{
    const auto atMidnight = [](const QTime &time) { return time.hour() == 0 && time.minute() == 0; };
    return event.start.isValid() && event.end.isValid() && event.start.addDays(1) == event.end
        && atMidnight(event.start.time()) && atMidnight(event.end.time());
}

bool isTakenOver(int itemClass)
{
    return itemClass == OutlookMail::Mail || itemClass == OutlookMail::Appointment || itemClass == OutlookMail::Task
        || itemClass == OutlookMail::Note || itemClass == OutlookMail::Contact;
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

QString XAWinHelper::runningAtStartFilter(const QDateTime &start)
{
    // The start day's midnight in the start's own time, not converted.
    const QString midnight = start.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00");
    return QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" < '%1' and \"urn:schemas:calendar:dtend\" > '%2'")
        .arg(start.toUTC().toString(RangeFormat), midnight);
}

QString XAWinHelper::beginningWithinFilter(const QDateTime &start, const QDateTime &end)
{
    // From the start on: an appointment at the very start (midnight, all day)
    // is matched here, and the first filter leaves it out.
    return QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" >= '%1' and \"urn:schemas:calendar:dtstart\" < '%2'")
        .arg(start.toUTC().toString(RangeFormat), end.toUTC().toString(RangeFormat));
}

QList<CalendarItem *> XAWinHelper::calendarEventList(const QDateTime &start, const QDateTime &end)
{
    qCDebug(lcWindows) << "QList<CalendarItem *> XAWinHelper::calendarEventList(QDateTime start, QDateTime end)";
    if (!start.isValid() || !end.isValid())
        return {};
    CalendarEventStore *store = CalendarEventStore::current();
    if (!store->isAvailable()) {
        qCDebug(lcWindows) << "NO Outlook ActiveX Control found.";
        return {};
    }
    QList<CalendarItem *> items;
    for (const QString &filter : {runningAtStartFilter(start), beginningWithinFilter(start, end)}) {
        qCDebug(lcWindows).noquote() << "DASL filter:" << filter;
        const QList<CalendarEvent> events = store->restrict(filter);
        for (const CalendarEvent &event : events)
            items.append(new CalendarItem(parseAppointmentItem(event)));
    }
    return items;
}

QList<QVariant> XAWinHelper::parseAppointmentItem(const CalendarEvent &event) const
{
    // Each occurrence of a series keeps its own start and end.
    return {event.subject, event.categories, event.entryId, event.entryId, event.body, event.location, QString(),
            isAllDay(event) ? QStringLiteral("1") : QStringLiteral("0"), XAHelper::sqlStringFromDateTime(event.start),
            XAHelper::sqlStringFromDateTime(event.end), QStringLiteral("0"), QString::number(event.timeZoneBiasMinutes),
            event.color};
}

QList<QStringList> XAWinHelper::currentOutlookSelection()
{
    QList<QStringList> selection;
    const QList<OutlookMail> items = OutlookStore::current()->currentSelection();
    for (const OutlookMail &item : items) {
        qCDebug(lcWindows) << "selected Outlook item of class" << item.itemClass;
        if (isTakenOver(item.itemClass))
            selection.append({item.entryId, item.subject, item.body});
    }
    qCDebug(lcWindows) << "currentOutlookSelection." << selection.size() << "items";
    return selection;
}

bool XAWinHelper::eventShowInCalendar(const QDateTime &when)
{
    qCDebug(lcWindows) << "void XAWinHelper::eventShowInCalendar(QDateTime start)" << when;
    return OutlookStore::current()->showCalendarAt(when);
}
