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

// The rule walks local dates at a fixed clock time: every local QDateTime
// step would ask the C library for the zone, which reads the zone file again
// on each call when TZ is unset. Only the limits are converted, once.
class LocalLimit
{
public:
    explicit LocalLimit(const QDateTime &limit)
    {
        const QDateTime local = limit.timeSpec() == Qt::LocalTime ? limit : limit.toLocalTime();
        m_date = local.date();
        m_time = local.time();
    }
    bool isPassedBy(const QDate &date, const QTime &time) const
    {
        return date != m_date ? date > m_date : time > m_time;
    }

private:
    QDate m_date;
    QTime m_time;
};

// The monthly and yearly "C-th weekday D" walk: forward a day at a time to
// weekday D (stopping once past the upper limit), then C - 1 weeks on.
QDate walkToWeekday(QDate day, const QTime &time, int ordinal, int weekday, const LocalLimit &upperLimit)
{
    while (weekdayNumber(day) != weekday && !upperLimit.isPassedBy(day, time)) {
        day = day.addDays(1);
        qCDebug(lcData) << "DAY OF WEEK: " << weekdayNumber(day) << " FOR REPEATER: " << day;
    }
    return day.addDays(7 * (ordinal - 1));
}

// The occurrence on a day at the rule's clock time. A clock time the day
// skips (the hour the clocks go forward) is taken as the same time span after
// midnight, which lands after the change.
QDateTime occurrenceAt(const QDate &day, const QTime &time, Qt::TimeSpec spec)
{
    const QDateTime occurrence(day, time, spec);
    if (occurrence.isValid())
        return occurrence;
    return QDateTime(day, QTime(0, 0), spec).addSecs(QTime(0, 0).secsTo(time));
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

    const int interval = repeat.mid(1, 2).toInt();
    if (interval < 1)
        return false;
    qCDebug(lcData) << "REPEATER: " << first << " WITH LOWERLIMIT: " << lowerLimit
                    << " AND UPPERLIMIT: " << upperLimit << " COUNT: " << interval;

    if (upperLimit < first)
        return false;

    const LocalLimit upper(upperLimit);
    const QDate baseDay = first.date();
    QDate day = baseDay;
    QTime time = first.time();
    const QChar kind = repeat.at(0);
    int step = 0;
    bool found = false;
    bool noCandidate = false;

    // the step cap would end the search long before the window for a rule
    // started long ago. Jump to the last step before the lower limit's date;
    // the steps skipped all lie before it and can neither match nor end the loop
    // differently, so every result the capped search finds stays the same.
    const qint64 daysToLower = day.daysTo(lowerLimit.date());
    if (kind == QLatin1Char('d') && daysToLower > 1) {
        const qint64 skipped = (daysToLower - 1) / interval;
        day = day.addDays(skipped * interval);
        qCDebug(lcData) << "DAY REPEATER JUMPED TO: " << day;
    } else if (kind == QLatin1Char('w') && repeat.length() == 11) {
        const QDate firstSunday = day.addDays(-weekdayNumber(day));
        const QDate lowerSunday = lowerLimit.date().addDays(-weekdayNumber(lowerLimit.date()));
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

    while (!found && step < kMaxSteps) {
        if (!noCandidate) {
            const bool inWindow = excludeFromDate ? day > lowerLimit.date() : day >= lowerLimit.date();
            if (inWindow) {
                qCDebug(lcData) << (excludeFromDate ? "FOUND LOOP OCCURANCE! " : "FOUND OCCURANCE! ") << day;
                found = true;
                break;
            }
        }
        noCandidate = false;

        if (kind == QLatin1Char('d')) {
            day = day.addDays(interval);
            qCDebug(lcData) << "DAY REPEATER INCREASED TO: " << day;
        } else if (kind == QLatin1Char('w')) {
            if (step >= 1)
                day = day.addDays(7 * interval);
            const int weekday = weekdayNumber(day);
            day = day.addDays(-weekday);
            qCDebug(lcData) << "REPEATER WITH TEMPLATE: " << repeat << " AT WEEKDAY: " << weekday << " ON " << day;
            if (till.isValid() && day > till.date())
                return false;
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return false;
            }
            noCandidate = true;
            for (int offset = 0; offset < 7; ++offset) {
                if (repeat.at(4 + offset) != QLatin1Char('1'))
                    continue;
                const QDate candidate = day.addDays(offset);
                // Inclusive lower limit here, whatever excludeFromDate says.
                if (candidate >= lowerLimit.date() && candidate <= upperLimit.date()) {
                    qCDebug(lcData) << "FOUND OCCURANCE: " << candidate;
                    day = candidate;
                    found = true;
                    noCandidate = false;
                    break;
                }
            }
        } else if (kind == QLatin1Char('m')) {
            if (repeat.length() != 8) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return false;
            }
            const int ordinal = repeat.mid(4, 1).toInt();
            const int dayInMonth = repeat.mid(6, 2).toInt();
            // A weekday outside 0 to 6 is never reached: the walk would run
            // past the upper limit, which ends the search without a find.
            if (ordinal != 0 && (dayInMonth < 0 || dayInMonth > 6))
                return false;
            const QDate month = baseDay.addMonths(step * interval);
            day = QDate(month.year(), month.month(), 1);
            time = first.time();
            qCDebug(lcData) << "REPEAT AT DAY IN MONTH: " << dayInMonth << " FOR REPEATER: " << day;
            if (ordinal == 0) {
                if (day.daysInMonth() >= dayInMonth + 1) {
                    day = day.addDays(dayInMonth);
                    qCDebug(lcData) << "SCHEDULE FOR DAY IN MONTH: " << dayInMonth;
                } else {
                    noCandidate = true;
                }
            } else {
                day = walkToWeekday(day, time, ordinal, dayInMonth, upper);
            }
        } else if (kind == QLatin1Char('y')) {
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return false;
            }
            const int ordinal = repeat.mid(4, 1).toInt();
            const int month = repeat.mid(6, 2).toInt();
            const int dayInMonth = repeat.mid(9, 2).toInt();
            if (month < 0 || month > 11 || (ordinal != 0 && (dayInMonth < 0 || dayInMonth > 6)))
                return false;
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
                day = walkToWeekday(QDate(year, month + 1, 1), time, ordinal, dayInMonth, upper);
            }
        } else {
            return false;
        }

        ++step;
        if (upper.isPassedBy(day, time))
            break;
    }

    if (found && nextRepeatFoundAt) {
        *nextRepeatFoundAt =
            occurrenceAt(day, start.isValid() ? start.time() : time, nextRepeatFoundAt->timeSpec());
        qCDebug(lcData) << "nextRepeatFoundAt: " << *nextRepeatFoundAt;
    }
    return found;
}
