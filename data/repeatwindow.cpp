/*
 * Turns a repeat rule into the stored texts of its occurrences inside a window. Start and end
 * texts become moments holding both local clock time and UTC; the search works on local days, the
 * limits are compared in UTC, and each day found is converted back to stored text. The moments,
 * texts and "now" are cached in the object, so one instance serves many tasks with the same
 * limits.
 */
#include "repeatwindow.h"

#include "localzone.h"
#include "logging.h"

RepeatWindow::RepeatWindow(const QDateTime &from, const QDateTime &till)
    : m_from(from)
    , m_till(till)
    , m_fromMSecs(from.isValid() ? from.toMSecsSinceEpoch() : 0)
    , m_tillMSecs(till.isValid() ? till.toMSecsSinceEpoch() : 0)
    , m_tillLocal(till.timeSpec() == Qt::LocalTime ? till : till.toLocalTime())
{
}

RepeatWindow::Moment RepeatWindow::momentAt(qint64 utcMSecs)
{
    Moment moment;
    moment.utcMSecs = utcMSecs;
    LocalZone::clockTimeAt(utcMSecs, &moment.localDate, &moment.localTime);
    return moment;
}

RepeatWindow::Moment RepeatWindow::momentOf(const QString &stored)
{
    // Unreadable texts are cached too, as invalid moments, so they are parsed once like the
    // others.
    const auto known = m_moments.constFind(stored);
    if (known != m_moments.constEnd())
        return *known;
    const QDateTime utc = XAHelper::utcDateTimeFromSQLString(stored);
    const Moment moment = utc.isValid() ? momentAt(utc.toMSecsSinceEpoch()) : Moment();
    m_moments.insert(stored, moment);
    return moment;
}

RepeatWindow::Moment RepeatWindow::now()
{
    // Fixed at the first use: all undated tasks of this window are measured from the same moment.
    if (!m_now.isValid())
        m_now = momentAt(QDateTime::currentMSecsSinceEpoch());
    return m_now;
}

QString RepeatWindow::storedTextAt(const QDate &day, const QTime &clockTime)
{
    const QPair<qint64, int> key(day.toJulianDay(), clockTime.msecsSinceStartOfDay());
    const auto known = m_storedTexts.constFind(key);
    if (known != m_storedTexts.constEnd())
        return *known;
    const QString text = XAHelper::sqlStringFromDateTime(
        QDateTime::fromMSecsSinceEpoch(LocalZone::utcMSecsAt(day, clockTime), Qt::UTC));
    m_storedTexts.insert(key, text);
    return text;
}

bool RepeatWindow::occurrences(const QString &startText, const QString &endText, const QString &repeat,
                               QStringList *found)
{
    // The same steps as repeatsInTimespan, with its comparisons made in UTC.
    if (repeat.length() < XAHelper::MinimumRepeatRuleLength)
        return false;
    const Moment end = momentOf(endText);
    // With neither a window limit nor a task end the search would have no upper bound; the rule
    // counts as repeating and found stays as it was.
    if (!m_till.isValid() && !end.isValid())
        return true;

    // Without a start the first moment (now) stands in for it; the rule's
    // occurrences then follow from the first one found, as if the task had
    // started that day (at the day's beginning, XAHelper::occurrenceClockTime).
    Moment first = momentOf(startText);
    const bool undated = !first.isValid();
    if (undated)
        first = now();

    XAHelper::RepeatSearch search;
    qint64 upperMSecs = 0;
    // The earlier of the two upper limits wins: a window till the 10th and an end on the 7th
    // search up to the 7th.
    if (m_till.isValid() && (!end.isValid() || m_tillMSecs <= end.utcMSecs)) {
        upperMSecs = m_tillMSecs;
        search.upperDay = m_tillLocal.date();
        search.upperTime = m_tillLocal.time();
    } else {
        upperMSecs = end.utcMSecs;
        search.upperDay = end.localDate;
        search.upperTime = end.localTime;
    }
    if (upperMSecs < first.utcMSecs)
        return false;

    search.firstDay = first.localDate;
    search.clockTime = first.localTime;
    // The search never begins before the first moment: a window from the 1st and a start on the
    // 5th begin on the 5th.
    const bool fromFirst = !m_from.isValid() || m_fromMSecs < first.utcMSecs;
    search.lowerDay = fromFirst ? search.firstDay : m_from.date();
    search.tillDay = m_till.isValid() ? m_till.date() : QDate();

    QDate day = XAHelper::repeatDayInTimespan(repeat, search);
    if (!day.isValid())
        return false;
    if (undated) {
        search.firstDay = day;
        search.clockTime = XAHelper::occurrenceClockTime(QDateTime());
    }
    // Each search past the last find starts on the day after it.
    while (day.isValid()) {
        found->append(storedTextAt(day, search.clockTime));
        // Without moving past the find, the search would return the same day again and the loop
        // would not end.
        search.lowerDay = day.addDays(1);
        day = XAHelper::repeatDayInTimespan(repeat, search);
    }
    qCDebug(lcData) << "REPEAT OCCURRENCES FOR" << repeat << ":" << *found;
    return true;
}
