/*
 * Turns dates and times into text by numeric format keys, and reads a few locale conventions from
 * translations. The local and current methods pass their key through checkedFormat, which tests
 * the range for that kind of value before formatForKey picks the pattern. An unusable key ends as
 * a logged warning and an empty text. Stored date strings take another path and are left to
 * XAHelper.
 */
#include "localehelper.h"

#include "clock.h"
#include "logging.h"
#include "xahelper.h"

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}

// Keys 3 to 9 go through tr(), so a translation can reorder a pattern, but its letters must stay
// QLocale's codes: "dddd, MMMM d" gives "Tuesday, March 4" in English. A key without a case warns
// and gives an empty pattern.
QString LocaleHelper::formatForKey(int key) const
{
    switch (key) {
    case 1:
        return m_locale.dateFormat(QLocale::LongFormat);
    case 2:
        return m_locale.dateFormat(QLocale::ShortFormat);
    case 3:
        return tr("dddd, MMMM d");
    case 4:
        return tr("ddd d");
    case 5:
        return tr("MMMM yyyy");
    case 6:
        return tr("d");
    case 7:
        return tr("MMMM");
    case 8:
        return tr("MMM");
    case 9:
        return tr("yyyy");
    case 14:
        return m_locale.timeFormat(QLocale::LongFormat);
    case 15:
        return m_locale.timeFormat(QLocale::ShortFormat);
    case 18:
        return m_locale.dateTimeFormat(QLocale::LongFormat);
    case 19:
        return m_locale.dateTimeFormat(QLocale::ShortFormat);
    default:
        qCWarning(lcData) << "LocaleHelper: unexpected format string";
        return QString();
    }
}

// The format of a key within [firstKey, lastKey]; other keys give the warning
// and the empty text.
QString LocaleHelper::checkedFormat(int key, int firstKey, int lastKey, const char *warning) const
{
    if (key < firstKey || key > lastKey) {
        qCWarning(lcData).noquote().nospace() << warning << key;
        return QString();
    }
    return formatForKey(key);
}

QString LocaleHelper::pickerDateByDaysFromNow(int days) const
{
    return pickerDate(Clock::current()->now().date().addDays(days));
}

// Today is judged by Clock, the same source pickerDateByDaysFromNow counts from, so an offset of 0
// gives the translated "Today" and not a date.
QString LocaleHelper::pickerDate(const QDate &date) const
{
    if (date == Clock::current()->now().date())
        return tr("Today");
    return m_locale.toString(date, QStringLiteral("ddd d MMM"));
}

QString LocaleHelper::localDate(const QDate &date, int key) const
{
    // The range keeps the kinds apart: key 14 is a valid time format, but here it warns and gives
    // an empty text.
    const QString format = checkedFormat(key, 1, 11, "LocaleHelper: invalid date format: ");
    return format.isEmpty() ? QString() : m_locale.toString(date, format);
}

QString LocaleHelper::localTime(const QTime &time, int key) const
{
    const QString format = checkedFormat(key, 14, 15, "LocaleHelper: invalid time format: ");
    return format.isEmpty() ? QString() : m_locale.toString(time, format);
}

QString LocaleHelper::localDateTime(const QDateTime &dateTime, int key) const
{
    const QString format = checkedFormat(key, 18, 19, "LocaleHelper: invalid datetime format: ");
    return format.isEmpty() ? QString() : m_locale.toString(dateTime, format);
}

QString LocaleHelper::currentDate(int key) const
{
    return localDate(QDate::currentDate(), key);
}

QString LocaleHelper::currentTime(int key) const
{
    return localTime(QTime::currentTime(), key);
}

QString LocaleHelper::currentDateTime(int key) const
{
    return localDateTime(QDateTime::currentDateTime(), key);
}

QString LocaleHelper::numericDateOrder() const
{
    // A translator sets the order of day, month and year in numeric dates.
    const QString order = tr("mdy");
    // Three characters that include m, d and y can only be an ordering of them: "dmy" passes,
    // while "dd/mm" fails on its length and "ddy" lacks the m. A translation that fails gives an
    // empty text, which callers must expect.
    if (order.length() == 3 && order.contains(QLatin1Char('m')) && order.contains(QLatin1Char('d'))
        && order.contains(QLatin1Char('y')))
        return order;
    return QString();
}

int LocaleHelper::firstDayOfWeek() const
{
    // A translator sets the number of the first weekday (1 Monday ... 7 Sunday).
    const QString day = tr("1");
    // Only the first character counts, and the range test keeps the result within 1 to 7: "7"
    // gives 7, while "0" or an empty translation falls back to 1, Monday.
    if (!day.isEmpty() && day.at(0) >= QLatin1Char('1') && day.at(0) <= QLatin1Char('7'))
        return day.at(0).digitValue();
    return 1;
}

QString LocaleHelper::decimalPoint() const
{
    return QString(m_locale.decimalPoint());
}

QString LocaleHelper::sqlDateToLocaleAdjustedDate(const QString &stored) const
{
    return XAHelper::localDateTimeStringFromSQLString(stored);
}

QString LocaleHelper::sqlDateToLocaleDate(const QString &stored, bool timeOnly) const
{
    return XAHelper::localeStringFromSQLString(stored, timeOnly, false);
}
