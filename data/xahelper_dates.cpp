#include "xahelper.h"

#include "localzone.h"
#include "logging.h"

#include <QDate>
#include <QHostInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

namespace {

const QString kStoredPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss +0000");
const QString kLocalPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr int kLongFormLength = 25;
constexpr int kShortFormLength = 19;

// Quotes a text for a QDateTime pattern so that every character is copied
// unchanged. Inside quotes "''" is a quote; a quote right after the opening
// quote would read as an empty quoted run, so leading quotes go outside.
QString quotedForDatePattern(QString text)
{
    QString quoted;
    while (text.startsWith(QLatin1Char('\''))) {
        quoted += QStringLiteral("''");
        text.remove(0, 1);
    }
    if (!text.isEmpty())
        quoted += QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return quoted;
}

// The offset of a long stored text in seconds east of UTC: sign, two hour
// digits and two minute digits (the minutes count). Unreadable parts are 0.
int offsetSecondsOfStoredText(const QString &offsetText)
{
    const int sign = offsetText.startsWith(QLatin1Char('-')) ? -1 : 1;
    const int hours = qAbs(offsetText.left(3).toInt());
    const int minutes = qAbs(offsetText.mid(3, 2).toInt());
    return sign * (hours * 3600 + minutes * 60);
}

// The number written by the digits at [first, first + count); -1 when one
// of them is not a digit.
int fixedNumber(const QString &text, int first, int count)
{
    int value = 0;
    for (int i = first; i < first + count; ++i) {
        const ushort digit = text.at(i).unicode() - '0';
        if (digit > 9)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

// Reads "yyyy-MM-dd HH:mm:ss" by position: the stored form is fixed, and
// pattern parsing cost a fifth of loading a review list. Date and time are
// read apart, so a UTC clock time in a local daylight-saving gap still reads.
QDateTime utcFromShortForm(const QString &text)
{
    if (text.length() != kShortFormLength || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-')
        || text.at(10) != QLatin1Char(' ') || text.at(13) != QLatin1Char(':') || text.at(16) != QLatin1Char(':'))
        return QDateTime();
    const int year = fixedNumber(text, 0, 4);
    const int month = fixedNumber(text, 5, 2);
    const int day = fixedNumber(text, 8, 2);
    const int hour = fixedNumber(text, 11, 2);
    const int minute = fixedNumber(text, 14, 2);
    const int second = fixedNumber(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return QDateTime();
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QString offsetText(int offsetSeconds)
{
    const int totalMinutes = offsetSeconds / 60;
    const int absMinutes = qAbs(totalMinutes);
    return QStringLiteral("%1%2%3")
        .arg(totalMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(absMinutes / 60, 2, 10, QLatin1Char('0'))
        .arg(absMinutes % 60, 2, 10, QLatin1Char('0'));
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// an AM/PM marker counts only as a token of its own, not as a letter of
// another word. "10:30PM" (time and marker joined) still has the token.
const QRegularExpression &morningMarker()
{
    static const QRegularExpression re(QStringLiteral("(?<!\\p{L})(AM|am|A\\.M\\.|a\\.m\\.)(?!\\p{L})"));
    return re;
}

const QRegularExpression &afternoonMarker()
{
    static const QRegularExpression re(QStringLiteral("(?<!\\p{L})(PM|pm|P\\.M\\.|p\\.m\\.)(?!\\p{L})"));
    return re;
}

} // namespace

QString XAHelper::createUID(const QString &suffix)
{
    // uids stay unique within the process. The last time handed out is
    // remembered; a clock that has not moved on gets one millisecond past it.
    static QMutex mutex;
    static QDateTime lastTime;

    QDateTime now = QDateTime::currentDateTimeUtc();
    {
        QMutexLocker lock(&mutex);
        if (lastTime.isValid() && now <= lastTime)
            now = lastTime.addMSecs(1);
        lastTime = now;
    }
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss zzz +0000/") + quotedForDatePattern(suffix);
    return now.toString(pattern) + QHostInfo::localHostName();
}

QString XAHelper::sqlStringFromDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    const QDateTime utc = dateTime.toUTC();
    const QDate date = utc.date();
    // Written by position, as it is read; the pattern's locale machinery cost
    // more than the rest of placing a repeat occurrence.
    if (date.year() < 1 || date.year() > 9999)
        return utc.toString(kStoredPattern);
    const QTime time = utc.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d +0000", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second());
}

QString XAHelper::currentSQLDateTime()
{
    return sqlStringFromDateTime(QDateTime::currentDateTimeUtc());
}

QDateTime XAHelper::dateTimeFromSQLString(const QString &stored)
{
    const QDateTime utc = utcDateTimeFromSQLString(stored);
    return utc.isValid() ? utc.toLocalTime() : QDateTime();
}

QDateTime XAHelper::utcDateTimeFromSQLString(const QString &stored)
{
    QDateTime utc;
    int offsetSeconds = 0;
    if (stored.length() == kLongFormLength) {
        utc = utcFromShortForm(stored.left(kShortFormLength));
        offsetSeconds = offsetSecondsOfStoredText(stored.right(5));
    } else if (stored.length() == kShortFormLength) {
        utc = utcFromShortForm(stored);
    }
    if (!utc.isValid())
        return QDateTime();
    return utc.addSecs(-offsetSeconds);
}

bool XAHelper::localDateAndTimeFromSQLString(const QString &stored, QDate *date, QTime *time)
{
    const QDateTime utc = utcDateTimeFromSQLString(stored);
    if (!utc.isValid())
        return false;
    LocalZone::clockTimeAt(utc.toMSecsSinceEpoch(), date, time);
    return true;
}

QString XAHelper::localDateTimeStringFromSQLString(const QString &stored)
{
    QDate date;
    QTime time;
    if (!localDateAndTimeFromSQLString(stored, &date, &time))
        return QString();
    return QDateTime(date, time, Qt::UTC).toString(kLocalPattern);
}

QString XAHelper::localeStringFromSQLString(const QString &stored, bool timeOnly, bool dateOnly)
{
    QDate date;
    QTime time;
    if (stored.isEmpty() || !localDateAndTimeFromSQLString(stored, &date, &time))
        return QString();
    const QLocale locale;
    if (timeOnly)
        return locale.toString(time, QLocale::ShortFormat);
    if (dateOnly)
        return locale.toString(date, QLocale::ShortFormat);
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(time, QLocale::ShortFormat);
}

QString XAHelper::localeDateStringFromSQLString(const QString &stored)
{
    QDate date;
    QTime time;
    if (!localDateAndTimeFromSQLString(stored, &date, &time))
        return QString();
    return QLocale().toString(date, QLocale::ShortFormat);
}

int XAHelper::dateStateForSQLDates(const QString &first, const QString &second)
{
    // Moments compare alike in UTC: no local clock is needed.
    const QDateTime firstDateTime = utcDateTimeFromSQLString(first);
    // no first date, no state.
    if (!firstDateTime.isValid())
        return 0;
    if (second.isEmpty())
        return firstDateTime < QDateTime::currentDateTimeUtc() ? 1 : 0;
    const QDateTime secondDateTime = utcDateTimeFromSQLString(second);
    // An unreadable second text is no later date: the first is not before it.
    if (!secondDateTime.isValid())
        return 2;
    return firstDateTime < secondDateTime ? 3 : 2;
}

QString XAHelper::getLocaleTimeZoneOffset()
{
    // the full offset, minutes included (India +0530, St John's -0330).
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc();
    const QString text = offsetText(offsetSeconds);
    qCDebug(lcData) << "OFFSET STRING: " << text << " COMPOSED FROM OFFSET: " << offsetSeconds / 60 << "minutes";
    return text;
}

QString XAHelper::convertLocaleDateToSQLNotation(const QString &localeDate)
{
    qCDebug(lcData) << "QString XAHelper::convertLocaleDateToSQLNotation(QString localeDate)" << localeDate;

    if (!localeDate.contains(QLatin1Char('-'))) {
        // The order of the deprecated Qt::DateFormat values to try:
        // text, default locale short and long, system locale short and long, ISO.
        const QLocale defaultLocale;
        const QLocale systemLocale = QLocale::system();
        const QDate candidates[] = {
            QDate::fromString(localeDate, Qt::TextDate),
            defaultLocale.toDate(localeDate, QLocale::ShortFormat),
            defaultLocale.toDate(localeDate, QLocale::LongFormat),
            systemLocale.toDate(localeDate, QLocale::ShortFormat),
            systemLocale.toDate(localeDate, QLocale::LongFormat),
            QDate::fromString(localeDate, Qt::ISODate),
            QDate::fromString(localeDate, QStringLiteral("d.M.yyyy")),
        };
        for (const QDate &date : candidates) {
            if (date.isValid())
                return date.toString(QStringLiteral("yyyy-MM-dd"));
        }
        return QString();
    }

    const QStringList parts = localeDate.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return QString();
    // No calendar check: 2016-2-30 gives 2016-02-30.
    return QStringLiteral("%1-%2-%3")
        .arg(parts.at(0).toInt(), 4, 10, QLatin1Char('0'))
        .arg(parts.at(1).toInt(), 2, 10, QLatin1Char('0'))
        .arg(parts.at(2).toInt(), 2, 10, QLatin1Char('0'));
}

QString XAHelper::convertLocaleTimeToSQLNotation(const QString &localeTime)
{
    qCDebug(lcData) << "QString XAHelper::convertLocaleTimeToSQLNotation(QString localeTime)" << localeTime;

    const QString text = localeTime.trimmed();
    const QRegularExpressionMatch morning = morningMarker().match(text);
    const QRegularExpressionMatch afternoon = afternoonMarker().match(text);
    bool isAfternoon = afternoon.hasMatch();
    bool isMorning = morning.hasMatch();
    if (isMorning && isAfternoon) {
        // Both markers: the first one decides.
        isAfternoon = afternoon.capturedStart() < morning.capturedStart();
        isMorning = !isAfternoon;
    }

    // The time ends at the first blank or at the marker.
    static const QRegularExpression blank(QStringLiteral("\\s"));
    int cut = text.indexOf(blank);
    if (cut < 0)
        cut = text.length();
    if (isMorning)
        cut = qMin(cut, morning.capturedStart());
    if (isAfternoon)
        cut = qMin(cut, afternoon.capturedStart());
    const QString time = text.left(cut).trimmed();

    const QStringList parts = time.split(QLatin1Char(':'));
    if (parts.size() > 3)
        return QString();

    int hour = parts.at(0).toInt();
    // 12 AM is midnight, 12 PM noon; afternoon hours 1 to 11 move by 12.
    if (isMorning && hour == 12)
        hour = 0;
    else if (isAfternoon && hour < 12)
        hour += 12;
    const int minute = parts.size() > 1 ? parts.at(1).toInt() : 0;
    const int second = parts.size() > 2 ? parts.at(2).toInt() : 0;
    return twoDigits(hour) + QLatin1Char(':') + twoDigits(minute) + QLatin1Char(':') + twoDigits(second);
}

QString XAHelper::convertLocaleDateTimeToSQLNotation(const QString &localeDateTime)
{
    qCDebug(lcData) << "QString XAHelper::convertLocaleDateTimeToSQLNotation(QString localeDateTime)"
                    << localeDateTime;
    if (localeDateTime.isEmpty())
        return QString();

    const QStringList parts = localeDateTime.split(QLatin1Char(' '));
    if (parts.size() > 3)
        return QStringLiteral("  ");
    const QString date = convertLocaleDateToSQLNotation(parts.at(0));
    QString time = QStringLiteral("00:00:00");
    if (parts.size() == 2)
        time = convertLocaleTimeToSQLNotation(parts.at(1));
    else if (parts.size() == 3)
        time = convertLocaleTimeToSQLNotation(parts.at(1) + parts.at(2));
    // The offset in force on that date, so a winter date read in summer keeps its clock time.
    const QDateTime local = QDateTime::fromString(date + QLatin1Char(' ') + time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString offset = local.isValid() ? offsetText(local.offsetFromUtc()) : getLocaleTimeZoneOffset();
    return date + QLatin1Char(' ') + time + QLatin1Char(' ') + offset;
}
