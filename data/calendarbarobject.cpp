/*
 * Holds the values of one filter button and announces their changes. The setters share one helper
 * that compares, stores and then emits the property's own signal, so that setting an equal value
 * is silent.
 */
#include "calendarbarobject.h"

namespace {
// Stores the value and emits the signal only when the value changes.
template <typename T, typename Signal>
void assign(CalendarBarObject *object, T &member, const T &value, Signal signal)
{
    // Without this check, taking over the values of an unchanged bar would make its bindings
    // evaluate again.
    if (member == value)
        return;
    // Stored before the signal goes out, since a slot that reads the property in reply must find
    // the new value.
    member = value;
    emit(object->*signal)();
}
} // namespace

CalendarBarObject::CalendarBarObject(const QString &title, const QString &action, bool smallDisplaySize, int number,
                                     const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                     bool marker, QObject *parent)
    : QObject(parent)
    , m_title(title)
    , m_action(action)
    , m_smallDisplaySize(smallDisplaySize)
    , m_number(number)
    , m_start(start)
    , m_end(end)
    , m_duration(duration)
    , m_durationEnd(durationEnd)
    , m_marker(marker)
{
}

// The values come from the member initialisers in the header and are filled in later through the
// setters.
CalendarBarObject::CalendarBarObject(QObject *parent)
    : QObject(parent)
{
}

void CalendarBarObject::setTitle(const QString &title)
{
    assign(this, m_title, title, &CalendarBarObject::titleChanged);
}

void CalendarBarObject::setAction(const QString &action)
{
    assign(this, m_action, action, &CalendarBarObject::actionChanged);
}

void CalendarBarObject::setSmallDisplaySize(bool smallDisplaySize)
{
    assign(this, m_smallDisplaySize, smallDisplaySize, &CalendarBarObject::smallDisplaySizeChanged);
}

void CalendarBarObject::setNumber(int number)
{
    assign(this, m_number, number, &CalendarBarObject::numberChanged);
}

// QDateTime compares moments: the same instant given in another time zone counts as unchanged.
void CalendarBarObject::setStart(const QDateTime &start)
{
    assign(this, m_start, start, &CalendarBarObject::startChanged);
}

// Start and end are set one after the other, so a slot of the first signal can meet a new start
// with an old end.
void CalendarBarObject::setEnd(const QDateTime &end)
{
    assign(this, m_end, end, &CalendarBarObject::endChanged);
}

void CalendarBarObject::setDuration(int duration)
{
    assign(this, m_duration, duration, &CalendarBarObject::durationChanged);
}

void CalendarBarObject::setDurationEnd(int durationEnd)
{
    assign(this, m_durationEnd, durationEnd, &CalendarBarObject::durationEndChanged);
}

void CalendarBarObject::setMarker(bool marker)
{
    assign(this, m_marker, marker, &CalendarBarObject::markerChanged);
}
