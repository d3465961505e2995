// The lists the inspector's in-place review-date and duration pickers fill
// their columns from. Computed on every call; the indexes the pickers send
// back are read by the review-date slots with the same day numbering.
#include "tumblerlists.h"

#include "clock.h"

#include <QDate>
#include <QLocale>

namespace {
// The review-date tumbler's day column: this many days before today, today,
// and one less after it.
constexpr int DayPickerMaxDelta = 700;
// Sets how many codes dayPickerModel_Months() asks monthHRForCode() for, so the two must cover the
// same range.
constexpr int MonthsInYear = 12;
constexpr int HoursInDay = 24;
constexpr int HoursOnClockFace = 12;
constexpr int MinuteStep = 5;
constexpr int MinutesInHour = 60;
constexpr int LongestDuration = 420;
constexpr int DaysInLongestMonth = 31;
constexpr int YearWidth = 4;
constexpr int TwoDigits = 2;
const char DayLabelFormat[] = "ddd d. MMM";

QString padded(int number, int width)
{
    // The width is a minimum and cuts nothing off: with width 2, 7 becomes 07 and 120 stays 120.
    return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
}

// Each number from first to last, left-padded with zeros to the width.
QStringList numbers(int first, int last, int width, int step = 1)
{
    QStringList list;
    // Both ends are included, and the step must be positive for the loop to end. A first above
    // last gives an empty list.
    for (int number = first; number <= last; number += step)
        list << padded(number, width);
    return list;
}
} // namespace

// Doubles as the index of today in dayPickerModel(): index minus 700 is the offset in days, so 699
// is yesterday and 701 tomorrow.
int TumblerLists::dayPickerMaxDelta() const
{
    return DayPickerMaxDelta;
}

QStringList TumblerLists::dayPickerModel() const
{
    // Read once before the loop, so a list built across midnight still counts all its days from
    // the same date.
    const QDate today = Clock::current()->now().date();
    const QLocale locale;
    QStringList days;
    days.reserve(2 * DayPickerMaxDelta);
    // The open upper end gives 1400 entries, the number reserved above, with offsets -700 to 699.
    for (int delta = -DayPickerMaxDelta; delta < DayPickerMaxDelta; ++delta) {
        // The label carries no year, so the date has to be worked out from the position in the
        // list.
        days << (delta == 0 ? tr("Today")
                            : locale.toString(today.addDays(delta), QString::fromLatin1(DayLabelFormat)));
    }
    return days;
}

// Sunday is 0 here but 7 in QDate::dayOfWeek(); a 7 passed in gives the null string.
QString TumblerLists::weekdayHRForCode(int code) const
{
    switch (code) {
    case 0: return tr("Sunday");
    case 1: return tr("Monday");
    case 2: return tr("Tuesday");
    case 3: return tr("Wednesday");
    case 4: return tr("Thursday");
    case 5: return tr("Friday");
    case 6: return tr("Saturday");
    default: return QString();
    }
}

// Zero-based, unlike QDate months: March is 2 here and 3 there.
QString TumblerLists::monthHRForCode(int code) const
{
    switch (code) {
    case 0: return tr("January");
    case 1: return tr("February");
    case 2: return tr("March");
    case 3: return tr("April");
    case 4: return tr("May");
    case 5: return tr("June");
    case 6: return tr("July");
    case 7: return tr("August");
    case 8: return tr("September");
    case 9: return tr("October");
    case 10: return tr("November");
    case 11: return tr("December");
    default: return QString();
    }
}

// Here the month counts from 1. February 2024 gives 01 to 29; an impossible month such as 0 gives
// 01 to 31 rather than an empty column.
QStringList TumblerLists::dayPickerModel_Days(int year, int month) const
{
    const QDate first(year, month, 1);
    return numbers(1, first.isValid() ? first.daysInMonth() : DaysInLongestMonth, TwoDigits);
}

QStringList TumblerLists::dayPickerModel_Months() const
{
    QStringList months;
    for (int code = 0; code < MonthsInYear; ++code)
        months << monthHRForCode(code);
    return months;
}

QStringList TumblerLists::dayPickerModel_Years(int yearmin, int yearmax) const
{
    return numbers(yearmin, yearmax, YearWidth);
}

bool TumblerLists::dayPickerModel_HasAMPM() const
{
    return QLocale().timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"));
}

// On the 12-hour clock index 0 is one o'clock; on the 24-hour clock the index is the hour itself.
QStringList TumblerLists::dayPickerModel_Hours() const
{
    return dayPickerModel_HasAMPM() ? numbers(1, HoursOnClockFace, TwoDigits) : numbers(0, HoursInDay - 1, TwoDigits);
}

QStringList TumblerLists::dayPickerModel_Minutes() const
{
    // Stops at 55, since 60 would belong to the next hour; index 3 stands for minute 15.
    return numbers(0, MinutesInHour - MinuteStep, TwoDigits, MinuteStep);
}

QStringList TumblerLists::dayPickerModel_AMPM() const
{
    return {tr("AM"), tr("PM")};
}

QStringList TumblerLists::durationPickerModel_Days() const
{
    // From 100 on the entries are three digits wide, and the index equals the number of days.
    return numbers(0, LongestDuration, TwoDigits);
}

QStringList TumblerLists::durationPickerModel_Hours() const
{
    return numbers(0, HoursInDay - 1, TwoDigits);
}

QStringList TumblerLists::durationPickerModel_Minutes() const
{
    return dayPickerModel_Minutes();
}
