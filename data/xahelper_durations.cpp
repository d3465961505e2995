/*
 * Converts duration texts and repeat rules into numbers and translated phrases. A duration is
 * "days:hours:minutes", "hours:minutes", decimal hours or a plain number; three part readers each
 * split the text on their own, and durationMinutesFromText adds up their results. Repeat rules are
 * read by fixed character positions, so their length is checked before the later positions are
 * used. The month and weekday lookups take zero-based indexes and also serve the date functions in
 * xahelper_display.cpp.
 */
#include "xahelper.h"

#include "logging.h"

#include <QStringList>

namespace {

// Decimal hours use "," when the text has a comma, else "."; empty when neither.
QString decimalSeparatorOf(const QString &text)
{
    // The comma is tested first and wins when a text holds both signs.
    if (text.contains(QLatin1Char(',')))
        return QStringLiteral(",");
    if (text.contains(QLatin1Char('.')))
        return QStringLiteral(".");
    return QString();
}

// Characters 1-2 of a repeat rule; 0 when they are not a number.
int repeatInterval(const QString &repeat)
{
    return repeat.mid(1, 2).toInt();
}

void logIllegalLength(const QString &repeat)
{
    qCDebug(lcData) << "not loaded - illegal string length" << repeat;
}

// January is 0, so callers holding a calendar month subtract 1.
const char *const kMonthNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "January"),   QT_TRANSLATE_NOOP("XAHelper", "February"),
    QT_TRANSLATE_NOOP("XAHelper", "March"),     QT_TRANSLATE_NOOP("XAHelper", "April"),
    QT_TRANSLATE_NOOP("XAHelper", "May"),       QT_TRANSLATE_NOOP("XAHelper", "June"),
    QT_TRANSLATE_NOOP("XAHelper", "July"),      QT_TRANSLATE_NOOP("XAHelper", "August"),
    QT_TRANSLATE_NOOP("XAHelper", "September"), QT_TRANSLATE_NOOP("XAHelper", "October"),
    QT_TRANSLATE_NOOP("XAHelper", "November"),  QT_TRANSLATE_NOOP("XAHelper", "December"),
};

// Sunday must stay first: both the day flags of weekly rules and weekdayName rely on this order.
const char *const kWeekdayNames[] = {
    QT_TRANSLATE_NOOP("XAHelper", "Sunday"),   QT_TRANSLATE_NOOP("XAHelper", "Monday"),
    QT_TRANSLATE_NOOP("XAHelper", "Tuesday"),  QT_TRANSLATE_NOOP("XAHelper", "Wednesday"),
    QT_TRANSLATE_NOOP("XAHelper", "Thursday"), QT_TRANSLATE_NOOP("XAHelper", "Friday"),
    QT_TRANSLATE_NOOP("XAHelper", "Saturday"),
};

const char *const kOrdinalWords[] = {
    QT_TRANSLATE_NOOP("XAHelper", "first"),  QT_TRANSLATE_NOOP("XAHelper", "second"),
    QT_TRANSLATE_NOOP("XAHelper", "third"),  QT_TRANSLATE_NOOP("XAHelper", "fourth"),
    QT_TRANSLATE_NOOP("XAHelper", "fifth"),
};

} // namespace

// "1:02:30" gives 1440 + 120 + 30 = 1590, and "1,5" gives 90. A plain "2" is two hours here,
// whereas durationText reads it as two minutes.
int XAHelper::durationMinutesFromText(const QString &text)
{
    return durationDaysPart(text) * 1440 + durationHoursPart(text) * 60 + durationMinutesPart(text);
}

// Only the three-part form has days; every other form gives 0.
int XAHelper::durationDaysPart(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    return parts.size() == 3 ? parts.at(0).toInt() : 0;
}

int XAHelper::durationHoursPart(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 3)
        return parts.at(1).toInt();
    if (parts.size() == 2)
        return parts.at(0).toInt();
    const QString separator = decimalSeparatorOf(text);
    // Left to the implementer: a plain number without separator is whole hours.
    if (separator.isEmpty())
        return text.toInt();
    return text.section(separator, 0, 0).toInt();
}

int XAHelper::durationMinutesPart(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() == 3)
        return parts.at(2).toInt();
    if (parts.size() == 2)
        return parts.at(1).toInt();
    const QString separator = decimalSeparatorOf(text);
    if (separator.isEmpty())
        return 0;
    // More than one separator, as in "1.2.3", leaves no clear fraction, so the minutes are 0.
    const QStringList pieces = text.split(separator);
    if (pieces.size() != 2)
        return 0;
    const double fraction = (QStringLiteral("0.") + pieces.at(1)).toDouble();
    return static_cast<int>(qAbs(fraction * 60.0));
}

// Writes the three-part form without padding, which the part readers accept: 1590 becomes
// "1:2:30".
QString XAHelper::durationTextFromMinutes(int minutes)
{
    return QStringLiteral("%1:%2:%3").arg(minutes / 1440).arg((minutes % 1440) / 60).arg((minutes % 1440) % 60);
}

// For "2:2:30" the compact form is "2d 02:30h" and the long one "2 days, 2 hours, 30 minutes". A
// zero duration gives an empty text in both.
QString XAHelper::durationText(const QString &duration, bool compact)
{
    // Without a colon the text is a whole number of minutes: "150" becomes "0:2:30".
    const QString text = duration.contains(QLatin1Char(':')) ? duration : durationTextFromMinutes(duration.toInt());
    const int days = durationDaysPart(text);
    const int hours = durationHoursPart(text);
    const int minutes = durationMinutesPart(text);

    QString result;
    if (days >= 1)
        result += compact ? tr("%1d ").arg(days) : tr("%1 days").arg(days);

    if (compact) {
        if (hours > 0 || minutes > 0)
            result += tr("%1:%2h").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
        return result;
    }
    if (hours >= 1) {
        if (days >= 1)
            result += QStringLiteral(", ");
        result += tr("%1 hours").arg(hours);
    }
    if (minutes > 0) {
        if (!result.isEmpty())
            result += QStringLiteral(", ");
        result += tr("%1 minutes").arg(minutes);
    }
    return result;
}

// Character 0 is the kind, 1-2 the interval, and details start at 4; character 3 is not read. A
// rule too short for its interval, or of unknown kind, gives an empty text.
QString XAHelper::repeatPatternText(const QString &repeat)
{
    if (repeat.length() <= 2)
        return QString();
    const int interval = repeatInterval(repeat);
    // An interval below 1 is no repeat for every rule
    // (the search gives false for it too), so no partial sentence is shown.
    if (interval < 1)
        return QString();

    const QChar kind = repeat.at(0);
    if (kind == QLatin1Char('d'))
        return interval > 1 ? tr("Every %1 days").arg(interval) : tr("Every day");

    if (kind == QLatin1Char('w')) {
        QString result = interval > 1 ? tr("Every %1 weeks on").arg(interval) : tr("Every week on");
        // The length test keeps the seven flag reads below in range; with any other length only
        // the opening words are returned.
        if (repeat.length() != 11) {
            logIllegalLength(repeat);
            return result;
        }
        // Flags run from Sunday to Saturday: "w02-0100010" gives "Every 2 weeks on Monday Friday".
        for (int day = 0; day < 7; ++day) {
            if (repeat.at(4 + day) == QLatin1Char('1'))
                result += QLatin1Char(' ') + weekdayNameForIndex(day);
        }
        return result;
    }

    if (kind != QLatin1Char('m') && kind != QLatin1Char('y'))
        return QString();
    if (repeat.length() < 6) {
        logIllegalLength(repeat);
        return QString();
    }
    // 0 means a day of the month, 1 to 5 pick which weekday of the month: "m01-2-02" gives "Every
    // month on the second Tuesday".
    const int ordinal = repeat.mid(4, 1).toInt();
    const QString ordinalWord = (ordinal >= 1 && ordinal <= 5) ? tr(kOrdinalWords[ordinal - 1]) : QString();
    // The day part: the weekday for "on the second Tuesday", else the day's
    // ordinal directly after the (then empty) ordinal word: "on the 15th".
    const auto dayText = [ordinal](int day) {
        return ordinal != 0 ? QStringLiteral(" %1").arg(weekdayNameForIndex(day)) : ordinalText(day);
    };

    if (kind == QLatin1Char('m')) {
        QString result = interval > 1 ? tr("Every %1 months on the %2").arg(interval).arg(ordinalWord)
                                      : tr("Every month on the %1").arg(ordinalWord);
        if (repeat.length() != 8) {
            logIllegalLength(repeat);
            return result;
        }
        return result + dayText(repeat.mid(6, 2).toInt());
    }

    QString result = interval > 1 ? tr("Every %1 years on the %2").arg(interval).arg(ordinalWord)
                                  : tr("Every year on the %1").arg(ordinalWord);
    if (repeat.length() != 11) {
        logIllegalLength(repeat);
        return result;
    }
    // Month and day both count from 0 here: "y01-0-02-00" gives "Every year on the 1st of March".
    const int month = repeat.mid(6, 2).toInt();
    const int day = repeat.mid(9, 2).toInt();
    return result + dayText(day) + tr(" of %1").arg(monthNameForIndex(month));
}

// Takes a zero-based day, so 14 gives "15th"; a negative index gives an empty text.
QString XAHelper::ordinalText(int index)
{
    switch (index) {
    case 0:
        return tr("1st");
    case 1:
        return tr("2nd");
    case 2:
        return tr("3rd");
    default:
        break;
    }
    if (index < 0)
        return QString();
    return tr("%1th").arg(index + 1);
}

QString XAHelper::monthNameForIndex(int index)
{
    if (index < 0 || index > 11)
        return QString();
    return tr(kMonthNames[index]);
}

// An index outside 0 to 6, which a stored rule can contain, gives an empty name instead of reading
// past the table.
QString XAHelper::weekdayNameForIndex(int index)
{
    if (index < 0 || index > 6)
        return QString();
    return tr(kWeekdayNames[index]);
}
