#include "repeatwindow.h"

#include "logging.h"

RepeatWindow::RepeatWindow(const QDateTime &from, const QDateTime &till)
    : m_from(from)
    , m_till(till)
    , m_fromMSecs(from.isValid() ? from.toMSecsSinceEpoch() : 0)
    , m_tillMSecs(till.isValid() ? till.toMSecsSinceEpoch() : 0)
    , m_tillLocal(till.timeSpec() == Qt::LocalTime ? till : till.toLocalTime())
{
}

RepeatWindow::Moment RepeatWindow::momentOf(const QString &stored)
{
    const auto known = m_moments.constFind(stored);
    if (known != m_moments.constEnd())
        return *known;
    Moment moment;
    const QDateTime utc = XAHelper::utcDateTimeFromSQLString(stored);
    if (utc.isValid()) {
        moment.local = utc.toLocalTime();
        moment.utcMSecs = utc.toMSecsSinceEpoch();
    }
    m_moments.insert(stored, moment);
    return moment;
}

QString RepeatWindow::storedTextAt(const QDate &day, const QTime &clockTime)
{
    const QPair<qint64, int> key(day.toJulianDay(), clockTime.msecsSinceStartOfDay());
    const auto known = m_storedTexts.constFind(key);
    if (known != m_storedTexts.constEnd())
        return *known;
    const QString text = XAHelper::sqlStringFromDateTime(XAHelper::repeatOccurrenceAt(day, clockTime));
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
    if (!m_till.isValid() && !end.isValid())
        return true;

    Moment first = momentOf(startText);
    if (!first.isValid()) {
        // Without a start the first moment (now) stands in for it.
        first.local = QDateTime::currentDateTime();
        first.utcMSecs = first.local.toMSecsSinceEpoch();
    }

    XAHelper::RepeatSearch search;
    qint64 upperMSecs = 0;
    if (m_till.isValid() && (!end.isValid() || m_tillMSecs <= end.utcMSecs)) {
        upperMSecs = m_tillMSecs;
        search.upperDay = m_tillLocal.date();
        search.upperTime = m_tillLocal.time();
    } else {
        upperMSecs = end.utcMSecs;
        search.upperDay = end.local.date();
        search.upperTime = end.local.time();
    }
    if (upperMSecs < first.utcMSecs)
        return false;

    search.firstDay = first.local.date();
    search.clockTime = first.local.time();
    const bool fromFirst = !m_from.isValid() || m_fromMSecs < first.utcMSecs;
    search.lowerDay = fromFirst ? search.firstDay : m_from.date();
    search.tillDay = m_till.isValid() ? m_till.date() : QDate();

    QDate day = XAHelper::repeatDayInTimespan(repeat, search);
    if (!day.isValid())
        return false;
    // Each search past the last find starts on the day after it.
    while (day.isValid()) {
        found->append(storedTextAt(day, search.clockTime));
        search.lowerDay = day.addDays(1);
        day = XAHelper::repeatDayInTimespan(repeat, search);
    }
    qCDebug(lcData) << "REPEAT OCCURRENCES FOR" << repeat << ":" << *found;
    return true;
}
