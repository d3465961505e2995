#include "xahelper.h"

#include "logging.h"

#include <QDate>
#include <QTime>

namespace {

constexpr int kMaxSteps = 500;

// Weekday number with Sunday 0 to Saturday 6.
int weekdayNumber(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

// A local moment compared by calendar day and clock time.
bool passes(const QDate &date, const QTime &time, const QDate &limitDate, const QTime &limitTime)
{
    return date != limitDate ? date > limitDate : time > limitTime;
}

// The monthly and yearly "C-th weekday D" walk: forward a day at a time to
// weekday D (stopping once past the upper limit), then C - 1 weeks on.
QDate walkToWeekday(QDate day, int ordinal, int weekday, const XAHelper::RepeatSearch &search)
{
    while (weekdayNumber(day) != weekday && !passes(day, search.clockTime, search.upperDay, search.upperTime)) {
        day = day.addDays(1);
        qCDebug(lcData) << "DAY OF WEEK: " << weekdayNumber(day) << " FOR REPEATER: " << day;
    }
    return day.addDays(7 * (ordinal - 1));
}

} // namespace

bool XAHelper::repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &repeat,
                                 const QDateTime &from, const QDateTime &till, QDateTime *nextRepeatFoundAt,
                                 bool excludeFromDate)
{
    qCDebug(lcData) << "bool XAHelper::repeatsInTimespan" << "START: " << start << " END: " << end
                    << " REPEAT: " << repeat << "FROM: " << from << " TILL: " << till;

    if (repeat.length() < MinimumRepeatRuleLength)
        return false;
    if (!till.isValid() && !end.isValid())
        return true;

    const QDateTime first = start.isValid() ? start : QDateTime::currentDateTime();

    QDateTime upperLimit;
    if (till.isValid() && end.isValid())
        upperLimit = qMin(till, end);
    else if (end.isValid())
        upperLimit = end;
    else
        upperLimit = till;

    // Without a start the first moment (now) stands in for it.
    const QDateTime lowerLimit = (!from.isValid() || from < first) ? first : from;
    qCDebug(lcData) << "REPEATER: " << first << " WITH LOWERLIMIT: " << lowerLimit
                    << " AND UPPERLIMIT: " << upperLimit;
    if (upperLimit < first)
        return false;

    // The walk runs on local dates: every local QDateTime step would ask the
    // C library for the zone, which reads the zone file again on each call
    // when TZ is unset. Only the limits are converted, once.
    const QDateTime upperLocal = upperLimit.timeSpec() == Qt::LocalTime ? upperLimit : upperLimit.toLocalTime();
    RepeatSearch search;
    search.firstDay = first.date();
    search.clockTime = first.time();
    search.lowerDay = lowerLimit.date();
    search.upperDay = upperLocal.date();
    search.upperTime = upperLocal.time();
    search.tillDay = till.isValid() ? till.date() : QDate();
    search.excludeFromDate = excludeFromDate;
    const QDate day = repeatDayInTimespan(repeat, search);
    if (!day.isValid())
        return false;
    if (nextRepeatFoundAt) {
        *nextRepeatFoundAt = repeatOccurrenceAt(day, occurrenceClockTime(start), nextRepeatFoundAt->timeSpec());
        qCDebug(lcData) << "nextRepeatFoundAt: " << *nextRepeatFoundAt;
    }
    return true;
}

QDate XAHelper::repeatDayInTimespan(const QString &repeat, const RepeatSearch &search)
{
    if (repeat.length() < MinimumRepeatRuleLength)
        return QDate();
    const int interval = repeat.mid(1, 2).toInt();
    if (interval < 1)
        return QDate();

    const QDate baseDay = search.firstDay;
    const QTime time = search.clockTime;
    const QDate lowerDay = search.lowerDay;
    QDate day = baseDay;
    const QChar kind = repeat.at(0);
    int step = 0;
    bool noCandidate = false;

    // the step cap would end the search long before the window for a rule
    // started long ago. Jump to the last step before the lower limit's date;
    // the steps skipped all lie before it and can neither match nor end the loop
    // differently, so every result the capped search finds stays the same.
    const qint64 daysToLower = day.daysTo(lowerDay);
    if (kind == QLatin1Char('d') && daysToLower > 1) {
        const qint64 skipped = (daysToLower - 1) / interval;
        day = day.addDays(skipped * interval);
        qCDebug(lcData) << "DAY REPEATER JUMPED TO: " << day;
    } else if (kind == QLatin1Char('w') && repeat.length() == 11) {
        const QDate firstSunday = day.addDays(-weekdayNumber(day));
        const QDate lowerSunday = lowerDay.addDays(-weekdayNumber(lowerDay));
        const qint64 weeks = firstSunday.daysTo(lowerSunday) / 7;
        const qint64 periods = weeks / interval;
        if (periods >= 2) {
            // Stand on the Sunday of the period before, as if it had been
            // searched; the next step moves on to the lower limit's period.
            day = firstSunday.addDays(7 * interval * (periods - 1));
            step = 1;
            noCandidate = true;
            qCDebug(lcData) << "WEEK REPEATER JUMPED TO: " << day;
        }
    }

    while (step < kMaxSteps) {
        if (!noCandidate) {
            const bool inWindow = search.excludeFromDate ? day > lowerDay : day >= lowerDay;
            if (inWindow) {
                qCDebug(lcData) << (search.excludeFromDate ? "FOUND LOOP OCCURANCE! " : "FOUND OCCURANCE! ") << day;
                return day;
            }
        }
        noCandidate = false;
        bool found = false;

        if (kind == QLatin1Char('d')) {
            day = day.addDays(interval);
            qCDebug(lcData) << "DAY REPEATER INCREASED TO: " << day;
        } else if (kind == QLatin1Char('w')) {
            if (step >= 1)
                day = day.addDays(7 * interval);
            const int weekday = weekdayNumber(day);
            day = day.addDays(-weekday);
            qCDebug(lcData) << "REPEATER WITH TEMPLATE: " << repeat << " AT WEEKDAY: " << weekday << " ON " << day;
            if (search.tillDay.isValid() && day > search.tillDay)
                return QDate();
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return QDate();
            }
            noCandidate = true;
            for (int offset = 0; offset < 7; ++offset) {
                if (repeat.at(4 + offset) != QLatin1Char('1'))
                    continue;
                const QDate candidate = day.addDays(offset);
                // Inclusive lower limit here, whatever excludeFromDate says,
                // and the upper limit by date alone.
                if (candidate >= lowerDay && candidate <= search.upperDay) {
                    qCDebug(lcData) << "FOUND OCCURANCE: " << candidate;
                    day = candidate;
                    found = true;
                    break;
                }
            }
        } else if (kind == QLatin1Char('m')) {
            if (repeat.length() != 8) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return QDate();
            }
            const int ordinal = repeat.mid(4, 1).toInt();
            const int dayInMonth = repeat.mid(6, 2).toInt();
            // A weekday outside 0 to 6 is never reached: the walk would run
            // past the upper limit, which ends the search without a find.
            if (ordinal != 0 && (dayInMonth < 0 || dayInMonth > 6))
                return QDate();
            const QDate month = baseDay.addMonths(step * interval);
            day = QDate(month.year(), month.month(), 1);
            qCDebug(lcData) << "REPEAT AT DAY IN MONTH: " << dayInMonth << " FOR REPEATER: " << day;
            if (ordinal == 0) {
                if (day.daysInMonth() >= dayInMonth + 1) {
                    day = day.addDays(dayInMonth);
                    qCDebug(lcData) << "SCHEDULE FOR DAY IN MONTH: " << dayInMonth;
                } else {
                    noCandidate = true;
                }
            } else {
                day = walkToWeekday(day, ordinal, dayInMonth, search);
            }
        } else if (kind == QLatin1Char('y')) {
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return QDate();
            }
            const int ordinal = repeat.mid(4, 1).toInt();
            const int month = repeat.mid(6, 2).toInt();
            const int dayInMonth = repeat.mid(9, 2).toInt();
            if (month < 0 || month > 11 || (ordinal != 0 && (dayInMonth < 0 || dayInMonth > 6)))
                return QDate();
            const int year = baseDay.year() + step * interval;
            if (ordinal == 0) {
                const QDate date(year, month + 1, dayInMonth + 1);
                if (date.isValid()) {
                    day = date;
                } else {
                    // 29 February in a common year: the first of the month stands in.
                    day = QDate(year, month + 1, 1);
                    noCandidate = true;
                }
            } else {
                day = walkToWeekday(QDate(year, month + 1, 1), ordinal, dayInMonth, search);
            }
        } else {
            return QDate();
        }

        // A weekly find counts even past the upper limit's clock time.
        if (found)
            return day;
        ++step;
        if (passes(day, time, search.upperDay, search.upperTime))
            break;
    }
    return QDate();
}

QTime XAHelper::occurrenceClockTime(const QDateTime &start)
{
    return start.isValid() ? start.time() : QTime(0, 0);
}

// A clock time the day skips (the hour the clocks go forward) is taken as the
// same time span after midnight, which lands after the change. A clock time
// the day shows twice (the hour the clocks go back) is the first of the two:
// the C library's choice would depend on the conversions made before.
QDateTime XAHelper::repeatOccurrenceAt(const QDate &day, const QTime &clockTime, Qt::TimeSpec spec)
{
    const QDateTime occurrence(day, clockTime, spec);
    if (!occurrence.isValid())
        return QDateTime(day, QTime(0, 0), spec).addSecs(QTime(0, 0).secsTo(clockTime));
    if (spec != Qt::LocalTime)
        return occurrence;
    static const int kClockChangesInSeconds[] = {1800, 3600, 7200};
    const QDateTime utc = occurrence.toUTC();
    for (int change : kClockChangesInSeconds) {
        const QDateTime earlier = utc.addSecs(-change).toLocalTime();
        if (earlier.date() == day && earlier.time() == clockTime)
            return earlier;
    }
    return occurrence;
}
