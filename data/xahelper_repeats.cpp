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

QDateTime firstOfMonth(const QDateTime &dateTime)
{
    return dateTime.addDays(1 - dateTime.date().day());
}

// The monthly and yearly "C-th weekday D" walk: forward a day at a time to
// weekday D (stopping once past the upper limit), then C - 1 weeks on.
QDateTime walkToWeekday(QDateTime cursor, int ordinal, int weekday, const QDateTime &upperLimit)
{
    while (weekdayNumber(cursor.date()) != weekday && !(cursor > upperLimit)) {
        cursor = cursor.addDays(1);
        qCDebug(lcData) << "DAY OF WEEK: " << weekdayNumber(cursor.date()) << " FOR REPEATER: " << cursor;
    }
    return cursor.addDays(7 * (ordinal - 1));
}

} // namespace

bool XAHelper::repeatsInTimespan(const QDateTime &start, const QDateTime &end, const QString &repeat,
                                 const QDateTime &from, const QDateTime &till, QDateTime *nextRepeatFoundAt,
                                 bool excludeFromDate)
{
    qCDebug(lcData) << "bool XAHelper::repeatsInTimespan" << "START: " << start << " END: " << end
                    << " REPEAT: " << repeat << "FROM: " << from << " TILL: " << till;

    if (repeat.length() < 3)
        return false;
    if (!till.isValid() && !end.isValid())
        return true;

    QDateTime cursor = start.isValid() ? start : QDateTime::currentDateTime();

    QDateTime upperLimit;
    if (till.isValid() && end.isValid())
        upperLimit = qMin(till, end);
    else if (end.isValid())
        upperLimit = end;
    else
        upperLimit = till;

    // Without a start the cursor (now) stands in for it.
    const QDateTime base = start.isValid() ? start : cursor;
    const QDateTime lowerLimit = (!from.isValid() || from < base) ? base : from;

    const int interval = repeat.mid(1, 2).toInt();
    if (interval < 1)
        return false;
    qCDebug(lcData) << "REPEATER: " << cursor << " WITH LOWERLIMIT: " << lowerLimit
                    << " AND UPPERLIMIT: " << upperLimit << " COUNT: " << interval;

    if (upperLimit < cursor)
        return false;

    const QChar kind = repeat.at(0);
    int step = 0;
    bool found = false;
    bool noCandidate = false;

    // the step cap would end the search long before the window for a rule
    // started long ago. Jump to the last step before the lower limit's date;
    // the steps skipped all lie before it and can neither match nor end the loop
    // differently, so every result the capped search finds stays the same.
    const qint64 daysToLower = cursor.date().daysTo(lowerLimit.date());
    if (kind == QLatin1Char('d') && daysToLower > 1) {
        const qint64 skipped = (daysToLower - 1) / interval;
        cursor = cursor.addDays(skipped * interval);
        qCDebug(lcData) << "DAY REPEATER JUMPED TO: " << cursor;
    } else if (kind == QLatin1Char('w') && repeat.length() == 11) {
        const QDate firstSunday = cursor.date().addDays(-weekdayNumber(cursor.date()));
        const QDate lowerSunday = lowerLimit.date().addDays(-weekdayNumber(lowerLimit.date()));
        const qint64 weeks = firstSunday.daysTo(lowerSunday) / 7;
        const qint64 periods = weeks / interval;
        if (periods >= 2) {
            // Stand on the Sunday of the period before, as if it had been
            // searched; the next step moves on to the lower limit's period.
            cursor = cursor.addDays(-weekdayNumber(cursor.date())).addDays(7 * interval * (periods - 1));
            step = 1;
            noCandidate = true;
            qCDebug(lcData) << "WEEK REPEATER JUMPED TO: " << cursor;
        }
    }

    while (!found && step < kMaxSteps) {
        if (!noCandidate) {
            const bool inWindow = excludeFromDate ? cursor.date() > lowerLimit.date()
                                                  : cursor.date() >= lowerLimit.date();
            if (inWindow) {
                qCDebug(lcData) << (excludeFromDate ? "FOUND LOOP OCCURANCE! " : "FOUND OCCURANCE! ") << cursor;
                found = true;
                break;
            }
        }
        noCandidate = false;

        if (kind == QLatin1Char('d')) {
            cursor = cursor.addDays(interval);
            qCDebug(lcData) << "DAY REPEATER INCREASED TO: " << cursor;
        } else if (kind == QLatin1Char('w')) {
            if (step >= 1)
                cursor = cursor.addDays(7 * interval);
            const int weekday = weekdayNumber(cursor.date());
            cursor = cursor.addDays(-weekday);
            qCDebug(lcData) << "REPEATER WITH TEMPLATE: " << repeat << " AT WEEKDAY: " << weekday << " ON "
                            << cursor;
            if (till.isValid() && cursor.date() > till.date())
                return false;
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return false;
            }
            noCandidate = true;
            for (int day = 0; day < 7; ++day) {
                if (repeat.at(4 + day) != QLatin1Char('1'))
                    continue;
                const QDateTime candidate = cursor.addDays(day);
                // Inclusive lower limit here, whatever excludeFromDate says.
                if (candidate.date() >= lowerLimit.date() && candidate.date() <= upperLimit.date()) {
                    qCDebug(lcData) << "FOUND OCCURANCE: " << candidate;
                    cursor = candidate;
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
            const int day = repeat.mid(6, 2).toInt();
            // A weekday outside 0 to 6 is never reached: the walk would run
            // past the upper limit, which ends the search without a find.
            if (ordinal != 0 && (day < 0 || day > 6))
                return false;
            cursor = firstOfMonth(base.addMonths(step * interval));
            qCDebug(lcData) << "REPEAT AT DAY IN MONTH: " << day << " FOR REPEATER: " << cursor;
            if (ordinal == 0) {
                if (cursor.date().daysInMonth() >= day + 1) {
                    cursor = cursor.addDays(day);
                    qCDebug(lcData) << "SCHEDULE FOR DAY IN MONTH: " << day;
                } else {
                    noCandidate = true;
                }
            } else {
                cursor = walkToWeekday(cursor, ordinal, day, upperLimit);
            }
        } else if (kind == QLatin1Char('y')) {
            if (repeat.length() != 11) {
                qCDebug(lcData) << "not loaded - illegal string length" << repeat;
                return false;
            }
            const int ordinal = repeat.mid(4, 1).toInt();
            const int month = repeat.mid(6, 2).toInt();
            const int day = repeat.mid(9, 2).toInt();
            if (month < 0 || month > 11 || (ordinal != 0 && (day < 0 || day > 6)))
                return false;
            const int year = base.date().year() + step * interval;
            const QTime timeOfDay = cursor.time();
            if (ordinal == 0) {
                const QDate date(year, month + 1, day + 1);
                if (date.isValid()) {
                    cursor = QDateTime(date, timeOfDay, Qt::LocalTime);
                } else {
                    // 29 February in a common year: the first of the month stands in.
                    cursor = QDateTime(QDate(year, month + 1, 1), timeOfDay, Qt::LocalTime);
                    noCandidate = true;
                }
            } else {
                cursor = walkToWeekday(QDateTime(QDate(year, month + 1, 1), timeOfDay, Qt::LocalTime), ordinal,
                                       day, upperLimit);
            }
        } else {
            return false;
        }

        ++step;
        if (cursor > upperLimit)
            break;
    }

    if (found && nextRepeatFoundAt) {
        nextRepeatFoundAt->setDate(cursor.date());
        nextRepeatFoundAt->setTime(start.isValid() ? start.time() : cursor.time());
        qCDebug(lcData) << "nextRepeatFoundAt: " << *nextRepeatFoundAt;
    }
    return found;
}
