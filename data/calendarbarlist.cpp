/*
 * Builds one row of filter buttons at construction, either from the fixed table of minute ranges
 * or from dates worked out around a given moment, and offers it to QML as a list property. Both
 * build methods pass their buttons through addBar, which makes each one a child of the list and
 * appends it to m_bars, the one store that the QML callbacks and takeValuesOf work on too.
 * takeValuesOf lets a freshly built list hand its values to one already in use, so that the bar
 * objects stay and only changed properties notify.
 */
#include "calendarbarlist.h"

#include <algorithm>

#include "xahelper.h"

namespace {

// Local time with the seconds at zero: a range that ends at 23:59 ends at 23:59:00.
QDateTime atTime(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute));
}

// The title is kept untranslated and goes through tr() when the row is built, in the language
// installed by then.
struct DurationRange
{
    const char *title;
    const char *action;
    // True in this table exactly where number is 0, for Open and Longer.
    bool smallDisplaySize;
    int number;
    // First and last minute of the range: 60 belongs to the row 31 to 60, 61 to the next one,
    // which shows 2 Hours.
    int duration;
    int durationEnd;
};

// Inclusive minute ranges without gaps; 525600 minutes is one year.
const DurationRange kDurationRanges[] = {
    {QT_TRANSLATE_NOOP("CalendarBarList", "Open"), "OPEN", true, 0, 0, 0},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Mins"), "MIN", false, 10, 1, 10},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Mins"), "MIN", false, 30, 11, 30},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Hour"), "MIN", false, 1, 31, 60},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Hours"), "MIN", false, 2, 61, 120},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Hours"), "MIN", false, 4, 121, 240},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Day"), "MIN", false, 1, 241, 1440},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Days"), "MIN", false, 2, 1441, 2880},
    {QT_TRANSLATE_NOOP("CalendarBarList", "Longer"), "LONGER", true, 0, 2881, 525600},
};

} // namespace

// Reads the time once, so that all ranges of the row derive from the same moment even around
// midnight.
CalendarBarList::CalendarBarList(int kind, QObject *parent)
    : CalendarBarList(kind, QDateTime::currentDateTime(), parent)
{
}

CalendarBarList::CalendarBarList(int kind, const QDateTime &now, QObject *parent)
    : QObject(parent)
{
    // Any number other than DurationRanges, an unknown one included, gives the date ranges.
    if (kind == DurationRanges)
        buildDurationRanges();
    else
        buildDateRanges(now);
    emit listChanged();
}

void CalendarBarList::addBar(const QString &title, const QString &action, bool smallDisplaySize, int number,
                             const QDateTime &start, const QDateTime &end, int duration, int durationEnd, bool marker)
{
    // The list is the bar's QObject parent and so deletes it; m_bars holds plain pointers.
    m_bars.append(new CalendarBarObject(title, action, smallDisplaySize, number, start, end, duration, durationEnd,
                                        marker, this));
}

void CalendarBarList::buildDateRanges(const QDateTime &now)
{
    const QDate today = now.date();
    const QDate firstOfMonth(today.year(), today.month(), 1);
    // The first plus the month's length less one: in a month of 30 days, the 1st plus 29 days is
    // the 30th.
    const QDate lastOfMonth = firstOfMonth.addDays(today.daysInMonth() - 1);
    // From the Sunday before this week's Monday to the Sunday that ends it.
    const int weekday = today.dayOfWeek();

    // Someday names no span, so its start and end stay null.
    addBar(tr("Someday"), QStringLiteral("SOMEDAY"), true, 0, QDateTime(), QDateTime(), 0, 0, false);
    addBar(tr("Month"), QStringLiteral("MONTH"), false, today.month(), atTime(firstOfMonth, 0, 0),
           atTime(lastOfMonth, 23, 59), 0, 0, false);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. On a Wednesday the span goes from 3 days
    // back to 4 days ahead, both Sundays; on a Sunday from 7 days back to today.
    addBar(tr("Week"), QStringLiteral("WEEK"), false, today.weekNumber(), atTime(today.addDays(-weekday), 0, 0),
           atTime(today.addDays(7 - weekday), 23, 59), 0, 0, false);
    // Up to the last second before today, as the Overdue list.
    addBar(tr("Overdue"), QStringLiteral("OVERDUE"), true, 0, atTime(QDate(1901, 1, 1), 0, 0),
           atTime(today, 0, 0).addSecs(-1), 0, 0, false);
    // The end keeps the time of day of now: at 15:20 the range ends at 15:20, fourteen days on.
    addBar(tr("Upcoming"), QStringLiteral("UPCOMING"), true, 0, atTime(today, 0, 0), now.addDays(14), 0, 0, false);
    // Eight bars, from yesterday to six days ahead. The first and the last fall on the same
    // weekday and are told apart by number and dates; only today's has the marker.
    for (int offset = -1; offset <= 6; ++offset) {
        const QDate day = today.addDays(offset);
        addBar(XAHelper::shortWeekdayName(day), QStringLiteral("DAY"), false, day.day(), atTime(day, 0, 0),
               atTime(day, 23, 59), 0, 0, offset == 0);
    }
}

void CalendarBarList::buildDurationRanges()
{
    // tr() looks the titles up in the CalendarBarList context, the one the table marks them with,
    // so the two have to stay equal.
    for (const DurationRange &range : kDurationRanges)
        addBar(tr(range.title), QLatin1String(range.action), range.smallDisplaySize, range.number, QDateTime(),
               QDateTime(), range.duration, range.durationEnd, false);
}

QQmlListProperty<CalendarBarObject> CalendarBarList::list()
{
    // The list passes itself as the data pointer, which the static callbacks cast back to reach
    // m_bars.
    return QQmlListProperty<CalendarBarObject>(this, this, &CalendarBarList::appendBar, &CalendarBarList::barCount,
                                               &CalendarBarList::barAt, &CalendarBarList::clearBars);
}

void CalendarBarList::appendBar(QQmlListProperty<CalendarBarObject> *property, CalendarBarObject *bar)
{
    auto *self = static_cast<CalendarBarList *>(property->data);
    // Null entries are kept out because takeValuesOf dereferences the bars unchecked.
    if (!bar)
        return;
    self->m_bars.append(bar);
    emit self->listChanged();
}

int CalendarBarList::barCount(QQmlListProperty<CalendarBarObject> *property)
{
    return static_cast<CalendarBarList *>(property->data)->m_bars.count();
}

CalendarBarObject *CalendarBarList::barAt(QQmlListProperty<CalendarBarObject> *property, int index)
{
    // value() answers null for an index out of range, where at() would not check it in a release
    // build.
    return static_cast<CalendarBarList *>(property->data)->m_bars.value(index);
}

void CalendarBarList::clearBars(QQmlListProperty<CalendarBarObject> *property)
{
    // Bars built here stay children of the list; scene objects stay the scene's.
    auto *self = static_cast<CalendarBarList *>(property->data);
    self->m_bars.clear();
    emit self->listChanged();
}

// Number is no part of the comparison: from May to June the Month bar keeps title and action while
// its number goes from 5 to 6, and that is a value to take over.
bool CalendarBarList::takeValuesOf(const CalendarBarList &other)
{
    const auto sameBar = [](const CalendarBarObject *one, const CalendarBarObject *two) {
        return one->title() == two->title() && one->action() == two->action();
    };
    // This form of std::equal compares the lengths too, so the loop below can use one index for
    // both lists.
    if (!std::equal(m_bars.cbegin(), m_bars.cend(), other.m_bars.cbegin(), other.m_bars.cend(), sameBar))
        return false;
    for (int bar = 0; bar < m_bars.size(); ++bar) {
        CalendarBarObject *mine = m_bars.at(bar);
        const CalendarBarObject *theirs = other.m_bars.at(bar);
        mine->setSmallDisplaySize(theirs->smallDisplaySize());
        mine->setNumber(theirs->number());
        mine->setStart(theirs->start());
        mine->setEnd(theirs->end());
        mine->setDuration(theirs->duration());
        mine->setDurationEnd(theirs->durationEnd());
        mine->setMarker(theirs->marker());
    }
    return true;
}
