/*
 * Checks XAHelper::repeatsInTimespan, which looks for the first occurrence of a repeat rule inside
 * a window, and RepeatWindow, which lists the occurrences of one. Tables of fixed cases pin down
 * the rule syntax, the limits and the logged text. Rules that began years earlier are also
 * compared with uncappedOccurrence, a second implementation in this file that handles daily and
 * weekly rules. The longAgo table checks that second implementation too, and the random comparison
 * then relies on it. The last test walks the search from find to find and expects RepeatWindow to
 * return the same list.
 */
#include "logcapture.h"
#include "repeatwindow.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QRandomGenerator>
#include <QtTest>

// Runs under TZ=UTC, Europe/Berlin, Asia/Kolkata and America/St_Johns. All
// date-times are local clock times away from daylight-saving changes (09:00),
// so the expectations are the same in every zone.
class TestXAHelperRepeats : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except that a slot ending in _data fills the table
    // for the slot of the same name without the suffix. Rename the two together, or the test runs
    // without its rows and QFETCH fails.
    void repeatsInTimespan_data();
    void repeatsInTimespan();
    void repeatsInTimespan_noLimitsIsTrueAndUntouched();
    void repeatsInTimespan_nullResultPointer();
    void repeatsInTimespan_withoutStart();
    void repeatsInTimespan_keepsTimeOfStart();
    void repeatsInTimespan_logs_data();
    void repeatsInTimespan_logs();

    // rules started long before the window.
    void longAgo_data();
    void longAgo();
    void longAgo_dailyThreeYearsToday();
    void longAgo_everyThirdDayPhase();
    void longAgo_everySecondWeekTwoYears();
    void matchesUncappedSearch_data();
    void matchesUncappedSearch();
    void windowPlacesTheStepwiseOccurrences_data();
    void windowPlacesTheStepwiseOccurrences();
};

namespace {


// The default time is 09:00, not midnight. A till written as local(2016, 10, 31) therefore ends at
// 09:00 that day, which still admits an occurrence at 09:00 because the upper limit is inclusive.
// Cases that need the whole day pass 0 or 23, 59 themselves.
QDateTime local(int year, int month, int day, int hour = 9, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

QDateTime local(const QDate &date, int hour = 9, int minute = 0, int second = 0)
{
    return QDateTime(date, QTime(hour, minute, second), Qt::LocalTime);
}

// QDate counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the other
// days alone. That is the order of the seven flags in a weekly rule, so the number is also the
// offset of the day's flag.
int weekdayNumber(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

// Holds the arguments of one search so that both implementations get the same input. longAgo fills
// it by position, and four of the members share one type, so reordering them would still compile
// but mix up the dates.
struct Window
{
    QDateTime start;
    QDateTime end;
    QString repeat;
    QDateTime from;
    QDateTime till;
    bool excludeFromDate = false;
};

// The plain search for daily and weekly rules in closed form, without the
// step cap: what the search must give however long ago the rule started.
QDate uncappedOccurrence(const Window &w)
{
    // A null date stands for no occurrence throughout this function, so callers compare isValid()
    // with the result of the real search.
    if (w.repeat.length() < 3)
        return QDate();
    // The earlier of till and end is the limit when both are set, otherwise whichever one is
    // valid. Callers must set at least one of them; the case without limits has its own test and
    // is not modelled here.
    QDateTime upper;
    if (w.till.isValid() && w.end.isValid())
        upper = qMin(w.till, w.end);
    else
        upper = w.end.isValid() ? w.end : w.till;
    // A missing from, or one before the start, is raised to the start, so lower never lies before
    // the first possible occurrence.
    const QDateTime lower = (!w.from.isValid() || w.from < w.start) ? w.start : w.from;
    // toInt() gives 0 for text that is not a number, so "dxx" and "d00" both fail the interval
    // check below. This also keeps the division and the weekly loop from running with a step of
    // zero.
    const int interval = w.repeat.mid(1, 2).toInt();
    if (interval < 1 || upper < w.start)
        return QDate();
    const QDate lowerDate = lower.date();
    // The start counts as an occurrence whatever the rule says, and only dates are compared. With
    // a start on 1 October 09:00 and from on 1 October 12:00, the start still matches; with
    // excludeFromDate the comparison is strict and it does not.
    const bool startMatches = w.excludeFromDate ? w.start.date() > lowerDate : w.start.date() >= lowerDate;
    if (startMatches)
        return w.start.date();

    if (w.repeat.at(0) == QLatin1Char('d')) {
        // First step n whose date passes the lower test; it counts if it is
        // still within the upper limit.
        const QDate first = w.excludeFromDate ? lowerDate.addDays(1) : lowerDate;
        // The start failed the test above, so it lies before first and days is at least 1. The
        // division then rounds up to the next whole step: for d03 from 6 January 2013 and a window
        // from 3 October 2016, days is 1366, steps is (1366 + 2) / 3 = 456, and 456 * 3 = 1368
        // days lead to 5 October.
        const qint64 days = w.start.date().daysTo(first);
        const qint64 steps = (days + interval - 1) / interval;
        // addDays keeps the clock time of the start, and the upper limit is compared with that
        // time included. An occurrence at 09:00 is thus outside a window that closes at 08:00 on
        // the same day.
        const QDateTime cursor = w.start.addDays(steps * interval);
        return cursor <= upper ? cursor.date() : QDate();
    }

    // A weekly rule has a letter, two digits, a colon and seven flags, 11 characters in all. A
    // yearly rule such as y01:0:01:28 has the same length and would have its tail read as flags,
    // so callers must pass daily and weekly rules only.
    if (w.repeat.length() != 11)
        return QDate();
    // Weeks are counted from the Sunday on or before the start, not from the start itself. For
    // Wednesday 5 October 2016 that is 2 October, so with interval 2 the next week that counts
    // begins on 16 October.
    const QDate firstSunday = w.start.date().addDays(-weekdayNumber(w.start.date()));
    // The loop has no bound of its own. It ends because interval is at least 1, so sunday moves
    // forward on each pass until it is beyond the upper limit.
    for (qint64 week = 0;; ++week) {
        const QDate sunday = firstSunday.addDays(7 * interval * week);
        if (week > 0) {
            const QDate previousSunday = firstSunday.addDays(7 * interval * (week - 1));
            if (QDateTime(previousSunday, w.start.time(), Qt::LocalTime) > upper)
                return QDate();
        }
        if (w.till.isValid() && sunday > w.till.date())
            return QDate();
        if (sunday > upper.date())
            return QDate();
        // Days are tried in calendar order, so the first hit is the earliest one. Both limits are
        // compared by date here, unlike the daily branch, and excludeFromDate plays no part: for
        // Mondays with from on Monday 10 October 2016 the answer is that day even when it is to be
        // excluded.
        for (int day = 0; day < 7; ++day) {
            const QDate candidate = sunday.addDays(day);
            // The flags begin at index 4, after the letter, two digits and colon: index 4 is
            // Sunday and index 10 is Saturday. The test against lowerDate also drops flagged days
            // of the first week that come before the start.
            if (w.repeat.at(4 + day) == QLatin1Char('1') && candidate >= lowerDate && candidate <= upper.date())
                return candidate;
        }
    }
}

} // namespace

// Each row is one call and its answer. An invalid expected value means that the call must return
// false and leave the result invalid. Unless a row gives a time, occurrences carry the 09:00 of
// the start.
void TestXAHelperRepeats::repeatsInTimespan_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<bool>("excludeFromDate");
    QTest::addColumn<QDateTime>("expected"); // invalid: no occurrence

    const QDateTime none;

    // The steps are 1, 4, 7 and 10 October, so the tenth lies on the first day of the window. The
    // next row excludes that day and gets the following step.
    QTest::newRow("d03 finds 10 October at 09:00")
        << local(2016, 10, 1) << none << "d03" << local(2016, 10, 10, 0) << local(2016, 10, 31, 23, 59) << false
        << local(2016, 10, 10);
    QTest::newRow("d03 excluding the from date finds 13 October")
        << local(2016, 10, 1) << none << "d03" << local(2016, 10, 10, 0) << local(2016, 10, 31, 23, 59) << true
        << local(2016, 10, 13);
    QTest::newRow("w01 Mondays from Thursday finds Monday 10 October")
        << local(2016, 10, 5) << none << "w01:0100000" << local(2016, 10, 6, 0) << local(2016, 10, 31, 23, 59)
        << false << local(2016, 10, 10);
    QTest::newRow("weekly without till finds up to the end")
        << local(2016, 10, 5) << local(2016, 10, 20, 18) << "w01:0100000" << local(2016, 10, 15, 0) << none
        << false << local(2016, 10, 17);
    // The Monday after 18 October is the 24th, beyond the end on the 20th. With till null, end
    // alone has to close the window.
    QTest::newRow("weekly without till stops at the end")
        << local(2016, 10, 5) << local(2016, 10, 20, 18) << "w01:0100000" << local(2016, 10, 18, 0) << none
        << false << none;
    // With 0 in the middle field the last field is a day of the month counted from zero, so 30
    // means the 31st. A month without that day is skipped.
    QTest::newRow("m01 31st: not in November")
        << local(2016, 10, 31) << none << "m01:0:30" << local(2016, 11, 1, 0) << local(2016, 11, 30, 23, 59)
        << false << none;
    // The window includes 1 December, so a search that let 31 November roll over into the next
    // month would find that day first and fail here.
    QTest::newRow("m01 31st: 31 December in November and December")
        << local(2016, 10, 31) << none << "m01:0:30" << local(2016, 11, 1, 0) << local(2016, 12, 31, 23, 59)
        << false << local(2016, 12, 31);
    // A middle field other than 0 picks the nth weekday of the month, and the last field is then
    // the weekday with Sunday as 0. October's first Sunday, the 2nd, is before the window, so
    // November's is the answer.
    QTest::newRow("m01 first Sunday in November")
        << local(2016, 10, 1) << none << "m01:1:00" << local(2016, 10, 3, 0) << local(2016, 11, 30, 23, 59)
        << false << local(2016, 11, 6);
    QTest::newRow("m01 first Sunday in December")
        << local(2016, 10, 1) << none << "m01:1:00" << local(2016, 12, 1, 0) << local(2016, 12, 31, 23, 59)
        << false << local(2016, 12, 4);
    QTest::newRow("m01 first Sunday on the 1st of January")
        << local(2016, 10, 1) << none << "m01:1:00" << local(2017, 1, 1, 0) << local(2017, 1, 31, 23, 59) << false
        << local(2017, 1, 1);
    // Yearly rules add a month field, also counted from zero: 01 is February and 28 is the 29th.
    // Years without that date are passed over, as the next row shows by reaching 2020.
    QTest::newRow("y01 29 February: not in 2017")
        << local(2016, 2, 29) << none << "y01:0:01:28" << local(2017, 1, 1, 0) << local(2017, 12, 31, 23, 59)
        << false << none;
    QTest::newRow("y01 29 February: 2020 in 2017 to 2020")
        << local(2016, 2, 29) << none << "y01:0:01:28" << local(2017, 1, 1, 0) << local(2020, 12, 31, 23, 59)
        << false << local(2020, 2, 29);
    QTest::newRow("w01 Tuesdays: Sunday and Monday window finds nothing")
        << local(2016, 9, 27) << none << "w01:0010000" << local(2016, 10, 2, 0) << local(2016, 10, 3, 23, 59)
        << false << none;
    QTest::newRow("upper limit before the start")
        << local(2016, 10, 10) << none << "d01" << local(2016, 10, 1, 0) << local(2016, 10, 5, 23, 59) << false
        << none;
    QTest::newRow("end before the start")
        << local(2016, 10, 10) << local(2016, 10, 9) << "d01" << local(2016, 10, 1, 0) << none << false << none;
    QTest::newRow("interval 00") << local(2016, 10, 1) << none << "d00" << local(2016, 10, 1, 0)
                                 << local(2016, 10, 31, 23, 59) << false << none;
    QTest::newRow("weekly interval 00") << local(2016, 10, 1) << none << "w00:1111111" << local(2016, 10, 1, 0)
                                        << local(2016, 10, 31, 23, 59) << false << none;

    // Further rules of the algorithm.
    QTest::newRow("rule shorter than 3") << local(2016, 10, 1) << none << "d1" << local(2016, 10, 1, 0)
                                         << local(2016, 10, 31) << false << none;
    QTest::newRow("empty rule") << local(2016, 10, 1) << none << "" << local(2016, 10, 1, 0)
                                << local(2016, 10, 31) << false << none;
    QTest::newRow("interval not a number") << local(2016, 10, 1) << none << "dxx" << local(2016, 10, 1, 0)
                                           << local(2016, 10, 31) << false << none;
    // The first Sunday of October 2016 is the 2nd, yet the 1st is expected: a start inside the
    // window wins before the rule is looked at.
    QTest::newRow("start inside the window, whatever the rule")
        << local(2016, 10, 1) << none << "m01:1:00" << local(2016, 9, 1, 0) << local(2016, 10, 31, 23, 59) << false
        << local(2016, 10, 1);
    QTest::newRow("start on a weekday the rule lacks")
        << local(2016, 10, 5) << none << "w01:0100000" << local(2016, 10, 1, 0) << local(2016, 10, 31) << false
        << local(2016, 10, 5);
    QTest::newRow("null from counts as before the start")
        << local(2016, 10, 5) << none << "d07" << none << local(2016, 10, 31) << false << local(2016, 10, 5);
    // Without from, the lower limit is the start itself, so excluding its date moves the answer
    // one step of seven days on.
    QTest::newRow("null from, excluded: next step")
        << local(2016, 10, 5) << none << "d07" << none << local(2016, 10, 31) << true << local(2016, 10, 12);
    QTest::newRow("from later on the start's date")
        << local(2016, 10, 1) << none << "d03" << local(2016, 10, 1, 12) << local(2016, 10, 31) << false
        << local(2016, 10, 1);
    QTest::newRow("from later on the start's date, excluded")
        << local(2016, 10, 1) << none << "d03" << local(2016, 10, 1, 12) << local(2016, 10, 31) << true
        << local(2016, 10, 4);
    QTest::newRow("lower limit compares dates, not times")
        << local(2016, 10, 1) << none << "d03" << local(2016, 10, 10, 18) << local(2016, 10, 31) << false
        << local(2016, 10, 10);
    // This window opens at midnight but closes at 08:00, an hour before the occurrence. The next
    // row closes at 10:00 and admits it.
    QTest::newRow("upper limit compares date-times: too early")
        << local(2016, 10, 1) << none << "d01" << local(2016, 10, 5, 0) << local(2016, 10, 5, 8) << false << none;
    QTest::newRow("upper limit compares date-times: in time")
        << local(2016, 10, 1) << none << "d01" << local(2016, 10, 5, 0) << local(2016, 10, 5, 10) << false
        << local(2016, 10, 5);
    // end on 16 October is earlier than till on the 31st, and it cuts off Monday the 17th.
    QTest::newRow("earlier of till and end")
        << local(2016, 10, 5) << local(2016, 10, 16, 18) << "w01:0100000" << local(2016, 10, 15, 0)
        << local(2016, 10, 31) << false << none;
    QTest::newRow("weekly step ignores excludeFromDate")
        << local(2016, 10, 5) << none << "w01:0100000" << local(2016, 10, 10, 0) << local(2016, 10, 31) << true
        << local(2016, 10, 10);
    QTest::newRow("weekly several days: first in the window")
        << local(2016, 10, 5) << none << "w01:0100010" << local(2016, 10, 8, 0) << local(2016, 10, 31) << false
        << local(2016, 10, 10);
    // Week 0 begins on Sunday 2 October, so the week of the 9th is skipped and the Monday of the
    // week of the 16th is found.
    QTest::newRow("every second week skips a week")
        << local(2016, 10, 5) << none << "w02:0100000" << local(2016, 10, 6, 0) << local(2016, 10, 31) << false
        << local(2016, 10, 17);
    QTest::newRow("weekly beyond till") << local(2016, 10, 5) << none << "w01:0000001" << local(2016, 10, 9, 0)
                                        << local(2016, 10, 14, 23, 59) << false << none;
    QTest::newRow("m01 second Tuesday") << local(2016, 10, 1) << none << "m01:2:02" << local(2016, 10, 2, 0)
                                        << local(2016, 10, 31) << false << local(2016, 10, 11);
    // November 2016 has four Sundays, the 6th, 13th, 20th and 27th. The fifth is counted on past
    // the month's end, to 4 December, whereas a missing day of the month is skipped.
    QTest::newRow("m01 fifth Sunday falls into the next month")
        << local(2016, 11, 1) << none << "m01:5:00" << local(2016, 11, 2, 0) << local(2016, 12, 31) << false
        << local(2016, 12, 4);
    // The 15th of January is already before the start on the 20th, and the interval counts months
    // from the start's month, so March is next.
    QTest::newRow("m02 15th every second month")
        << local(2016, 1, 20) << none << "m02:0:14" << local(2016, 1, 21, 0) << local(2016, 12, 31) << false
        << local(2016, 3, 15);
    QTest::newRow("y01 15 March") << local(2016, 1, 10) << none << "y01:0:02:14" << local(2016, 2, 1, 0)
                                  << local(2016, 12, 31) << false << local(2016, 3, 15);
    // The fields are the fourth, month 10 counted from zero, and weekday 4: Thursdays in November
    // 2016 are the 3rd, 10th, 17th and 24th.
    QTest::newRow("y01 fourth Thursday of November")
        << local(2016, 1, 5) << none << "y01:4:10:04" << local(2016, 2, 1, 0) << local(2016, 12, 31) << false
        << local(2016, 11, 24);
    QTest::newRow("y04 29 February") << local(2016, 2, 29) << none << "y04:0:01:28" << local(2017, 1, 1, 0)
                                     << local(2021, 12, 31) << false << local(2020, 2, 29);
    QTest::newRow("monthly wrong length") << local(2016, 10, 1) << none << "m01:0:3" << local(2016, 10, 2, 0)
                                          << local(2016, 12, 31) << false << none;
    QTest::newRow("yearly wrong length") << local(2016, 10, 1) << none << "y01:0:02:1" << local(2016, 10, 2, 0)
                                         << local(2018, 12, 31) << false << none;
    QTest::newRow("weekly wrong length") << local(2016, 10, 1) << none << "w01:010000" << local(2016, 10, 2, 0)
                                         << local(2016, 12, 31) << false << none;
    QTest::newRow("other letter") << local(2016, 10, 1) << none << "x01" << local(2016, 10, 2, 0)
                                  << local(2016, 12, 31) << false << none;
    // Even an unknown letter gives the start when it lies in the window. The row above puts the
    // start before the window, so the rule is needed and there is no occurrence.
    QTest::newRow("other letter, start in the window")
        << local(2016, 10, 1) << none << "x01" << local(2016, 10, 1, 0) << local(2016, 12, 31) << false
        << local(2016, 10, 1);
    // Counted from zero, 40 would be the 41st, which no month has. The search has to come to an
    // end without a find although the window spans fourteen years.
    QTest::newRow("day of month never reached") << local(2016, 10, 1) << none << "m01:0:40"
                                                << local(2016, 10, 2, 0) << local(2030, 12, 31) << false << none;
}

void TestXAHelperRepeats::repeatsInTimespan()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, repeat);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(bool, excludeFromDate);
    QFETCH(QDateTime, expected);

    // The result starts out null, so the check at the end also notices a date written by a call
    // that returned false.
    QDateTime found;
    const bool result = XAHelper::repeatsInTimespan(start, end, repeat, from, till, &found, excludeFromDate);
    QCOMPARE(result, expected.isValid());
    if (expected.isValid())
        QCOMPARE(found, expected);
    else
        QVERIFY(!found.isValid());
}

void TestXAHelperRepeats::repeatsInTimespan_noLimitsIsTrueAndUntouched()
{
    // The odd time 01:02:03 matches no occurrence in this test, so any write to found would show.
    const QDateTime sentinel = local(2000, 1, 1, 1, 2, 3);
    QDateTime found = sentinel;
    QVERIFY(XAHelper::repeatsInTimespan(local(2016, 10, 1), QDateTime(), QStringLiteral("d01"),
                                        local(2016, 10, 5), QDateTime(), &found, false));
    QCOMPARE(found, sentinel);
    // Even a rule that could never occur: without limits the answer is true.
    QVERIFY(XAHelper::repeatsInTimespan(local(2016, 10, 1), QDateTime(), QStringLiteral("d00"),
                                        local(2016, 10, 5), QDateTime(), &found, false));
    QCOMPARE(found, sentinel);
    // A rule shorter than three characters is still false.
    QVERIFY(!XAHelper::repeatsInTimespan(local(2016, 10, 1), QDateTime(), QStringLiteral("d"), local(2016, 10, 5),
                                         QDateTime(), &found, false));
}

void TestXAHelperRepeats::repeatsInTimespan_nullResultPointer()
{
    // The pointer is optional. One call finds an occurrence and the other does not, so both
    // outcomes are run with nowhere to store a date.
    QVERIFY(XAHelper::repeatsInTimespan(local(2016, 10, 1), QDateTime(), QStringLiteral("d03"),
                                        local(2016, 10, 10, 0), local(2016, 10, 31), nullptr, false));
    QVERIFY(!XAHelper::repeatsInTimespan(local(2016, 10, 31), QDateTime(), QStringLiteral("m01:0:30"),
                                         local(2016, 11, 1, 0), local(2016, 11, 30), nullptr, false));
}

void TestXAHelperRepeats::repeatsInTimespan_withoutStart()
{
    // Without a start the search begins now; today is then an occurrence, at
    // the day's beginning whatever the time now.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime found;
    QVERIFY(XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("d01"), QDateTime(),
                                        now.addDays(2), &found, false));
    QCOMPARE(found, QDateTime(now.date(), QTime(0, 0)));
    // A window that ended before now has none.
    QVERIFY(!XAHelper::repeatsInTimespan(QDateTime(), QDateTime(), QStringLiteral("d01"), QDateTime(),
                                         now.addSecs(-60), &found, false));
}

void TestXAHelperRepeats::repeatsInTimespan_keepsTimeOfStart()
{
    QDateTime found;
    // The 15th is worked out from the month and day fields, not by adding days to the start, so
    // this checks that hours, minutes and seconds are carried over.
    QVERIFY(XAHelper::repeatsInTimespan(local(2016, 10, 1, 17, 45, 12), QDateTime(), QStringLiteral("m01:0:14"),
                                        local(2016, 10, 2, 0), local(2016, 10, 31), &found, false));
    QCOMPARE(found, local(2016, 10, 15, 17, 45, 12));
}

// The trace column holds pieces of the log text that must appear letter for letter, spelling and
// punctuation included. Daily and weekly finds are logged with different wording, hence a row for
// each.
void TestXAHelperRepeats::repeatsInTimespan_logs_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("trace");
    QTest::newRow("weekly wrong length") << "w01:010000" << "not loaded - illegal string length";
    QTest::newRow("monthly wrong length") << "m01:0:3" << "not loaded - illegal string length";
    QTest::newRow("yearly wrong length") << "y01:0:02:1" << "not loaded - illegal string length";
    QTest::newRow("daily step") << "d01" << "DAY REPEATER INCREASED TO: ";
    QTest::newRow("found") << "d01" << "FOUND OCCURANCE! ";
    QTest::newRow("found weekly") << "w01:1111111" << "FOUND OCCURANCE: ";
    QTest::newRow("signature") << "d01" << "bool XAHelper::repeatsInTimespan";
    QTest::newRow("limits") << "d01" << " WITH LOWERLIMIT: ";
}

void TestXAHelperRepeats::repeatsInTimespan_logs()
{
    QFETCH(QString, repeat);
    QFETCH(QString, trace);
    // The capture has to exist before the search runs, as its text is examined afterwards.
    LogCapture log;
    // The window opens the day after the start. With the start inside it, the search could answer
    // at once and the step messages would not be reached.
    XAHelper::repeatsInTimespan(local(2016, 10, 1), QDateTime(), repeat, local(2016, 10, 2, 0),
                                local(2016, 10, 31), nullptr, false);
    QVERIFY2(log.text().contains(trace), qPrintable(log.text()));
}

// There is no column for end: longAgo passes a null one, so till is the only upper limit.
void TestXAHelperRepeats::longAgo_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("till");
    QTest::addColumn<bool>("excludeFromDate");
    QTest::addColumn<QDateTime>("expected");

    const QDateTime none;
    // More than 500 steps after the start, where a capped search would give up.
    QTest::newRow("d01 from 2013") << local(2013, 1, 1) << "d01" << local(2016, 10, 3, 0)
                                   << local(2016, 10, 3, 23, 59) << false << local(2016, 10, 3);
    QTest::newRow("d01 from 2013, excluded") << local(2013, 1, 1) << "d01" << local(2016, 10, 3, 12)
                                             << local(2016, 10, 5) << true << local(2016, 10, 4);
    // 1366 days from 6 January 2013 to 3 October 2016: the phase day is 5 October.
    QTest::newRow("d03 phase day") << local(2013, 1, 6) << "d03" << local(2016, 10, 3, 0)
                                   << local(2016, 10, 5, 23, 59) << false << local(2016, 10, 5);
    // The same rule as in the row above, but the window closes one day before the phase day. A
    // jump that lands on a wrong phase would report a date here.
    QTest::newRow("d03 off phase") << local(2013, 1, 6) << "d03" << local(2016, 10, 3, 0)
                                   << local(2016, 10, 4, 23, 59) << false << none;
    QTest::newRow("d03 phase day equals from, excluded") << local(2013, 1, 6) << "d03" << local(2016, 10, 5, 0)
                                                         << local(2016, 10, 12) << true << local(2016, 10, 8);
    // From 2 October 2006 to 3 October 2016 there are 3654 days, exactly 522 steps of seven.
    QTest::newRow("d07 ten years") << local(2006, 10, 2) << "d07" << local(2016, 10, 1, 0) << local(2016, 10, 31)
                                   << false << local(2016, 10, 3);
    // Sunday 28 September 2014 is week 0; 2 October 2016 is week 105 (off),
    // 9 October week 106: every second week's Monday is 10 October.
    QTest::newRow("w02 two years, correct week") << local(2014, 10, 1) << "w02:0100010" << local(2016, 10, 3, 0)
                                                 << local(2016, 10, 16) << false << local(2016, 10, 10);
    // Monday 3 and Friday 7 October both carry a flag, but they belong to week 105, which the
    // interval of 2 leaves out.
    QTest::newRow("w02 two years, off week") << local(2014, 10, 1) << "w02:0100010" << local(2016, 10, 3, 0)
                                             << local(2016, 10, 8, 23, 59) << false << none;
    QTest::newRow("w02 two years, Friday of the week") << local(2014, 10, 1) << "w02:0100010"
                                                       << local(2016, 10, 11, 0) << local(2016, 10, 31) << false
                                                       << local(2016, 10, 14);
    QTest::newRow("w01 ten years") << local(2006, 10, 4) << "w01:0000010" << local(2016, 10, 1, 0)
                                   << local(2016, 10, 31) << false << local(2016, 10, 7);
    // Here from is later than till. No date can satisfy both limits, and the search must still
    // return.
    QTest::newRow("w03 window beyond till") << local(2010, 1, 6) << "w03:0100000" << local(2016, 10, 3, 0)
                                            << local(2016, 10, 1) << false << none;
}

void TestXAHelperRepeats::longAgo()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, repeat);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, till);
    QFETCH(bool, excludeFromDate);
    QFETCH(QDateTime, expected);

    QDateTime found;
    QCOMPARE(XAHelper::repeatsInTimespan(start, QDateTime(), repeat, from, till, &found, excludeFromDate),
             expected.isValid());
    if (expected.isValid())
        QCOMPARE(found, expected);
    // The reference implementation is held to the same hand-worked dates, because
    // matchesUncappedSearch has no other source for its expectations. A null date equals the date
    // of an invalid expected value.
    const Window window{start, QDateTime(), repeat, from, till, excludeFromDate};
    QCOMPARE(uncappedOccurrence(window), expected.date());
}

void TestXAHelperRepeats::longAgo_dailyThreeYearsToday()
{
    const QDate today = QDate::currentDate();
    // Three years are more than 1000 daily steps, and the window is just today, so landing a
    // single day off would be noticed.
    const QDateTime start = local(today.addYears(-3));
    QDateTime found;
    QVERIFY(XAHelper::repeatsInTimespan(start, QDateTime(), QStringLiteral("d01"), local(today, 0),
                                        local(today, 23, 59, 59), &found, false));
    QCOMPARE(found, local(today));
}

void TestXAHelperRepeats::longAgo_everyThirdDayPhase()
{
    const QDate today = QDate::currentDate();
    const QDate startDate = today.addDays(-1000);
    // The steps fall on startDate + 3n; 1000 = 3 * 333 + 1, so today + 2.
    const QDate phaseDay = today.addDays((3 - startDate.daysTo(today) % 3) % 3);
    QCOMPARE(phaseDay, today.addDays(2));
    QDateTime found;
    QVERIFY(XAHelper::repeatsInTimespan(local(startDate, 8), QDateTime(), QStringLiteral("d03"), local(today, 0),
                                        local(today.addDays(3), 23, 59), &found, false));
    QCOMPARE(found, local(phaseDay, 8));
    // The phase day is the day after tomorrow, so a window that closes tomorrow must stay empty.
    QVERIFY(!XAHelper::repeatsInTimespan(local(startDate, 8), QDateTime(), QStringLiteral("d03"), local(today, 0),
                                         local(today.addDays(1), 23, 59), &found, false));
}

void TestXAHelperRepeats::longAgo_everySecondWeekTwoYears()
{
    const QDate today = QDate::currentDate();
    const QDate startDate = today.addDays(-730);
    const QDate firstSunday = startDate.addDays(-weekdayNumber(startDate));
    // Mondays and Fridays of the weeks an even number of weeks after the start's.
    QDate expected;
    // Walks day by day to the first one that fits, as a check that shares no code with the search.
    // It ends within days: the longest wait is nine, from a Saturday in a matching week to the
    // Monday after the skipped week. The 21-day window below is therefore long enough.
    for (QDate day = today; !expected.isValid(); day = day.addDays(1)) {
        const QDate sunday = day.addDays(-weekdayNumber(day));
        // Both dates are Sundays, so their distance is a whole number of weeks and the division
        // loses nothing.
        const bool onWeek = (firstSunday.daysTo(sunday) / 7) % 2 == 0;
        if (onWeek && (weekdayNumber(day) == 1 || weekdayNumber(day) == 5))
            expected = day;
    }
    QDateTime found;
    QVERIFY(XAHelper::repeatsInTimespan(local(startDate), QDateTime(), QStringLiteral("w02:0100010"),
                                        local(today, 0), local(today.addDays(21)), &found, false));
    QCOMPARE(found, local(expected));
}

void TestXAHelperRepeats::matchesUncappedSearch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("daily") << "d";
    QTest::newRow("weekly") << "w";
}

void TestXAHelperRepeats::matchesUncappedSearch()
{
    // Random windows near and far from the start: the jump ahead must give
    // exactly the occurrence of the uncapped search, found or not.
    QFETCH(QString, kind);
    // The fixed seed lets the same build draw the same cases on each run, so a failure can be
    // repeated. Adding or moving a call to random changes the cases that follow it.
    QRandomGenerator random(20161003);
    const QDate base(2012, 1, 1);
    for (int i = 0; i < 2000; ++i) {
        Window w;
        w.start = local(base.addDays(random.bounded(1500)), 6 + random.bounded(14), random.bounded(60));
        // About a third of the windows open near the start, from 10 days before to 29 days after
        // it; the others may open almost 2500 days after it, where the search has far to go.
        const int fromOffset = random.bounded(3) == 0 ? random.bounded(-10, 30) : random.bounded(-10, 2500);
        w.from = random.bounded(10) == 0 ? QDateTime()
                                          : local(w.start.date().addDays(fromOffset), random.bounded(24));
        const QDate windowStart = w.from.isValid() ? w.from.date() : w.start.date();
        // The limit falls between 3 days before and 39 days after the opening day, so windows that
        // close before they open are drawn as well.
        const QDateTime limit = local(windowStart.addDays(random.bounded(-3, 40)), random.bounded(24),
                                      random.bounded(60));
        // The three cases are till alone, end alone and both. At least one is needed, since
        // uncappedOccurrence does not cover a search without limits.
        switch (random.bounded(3)) {
        case 0:
            w.till = limit;
            break;
        case 1:
            w.end = limit;
            break;
        default:
            w.till = limit;
            // end lies 5 days before to 4 days after till, so either of them can be the one that
            // counts.
            w.end = limit.addDays(random.bounded(-5, 5));
            break;
        }
        w.excludeFromDate = random.bounded(2) == 1;
        if (kind == QLatin1String("d")) {
            w.repeat = QStringLiteral("d%1").arg(1 + random.bounded(40), 2, 10, QLatin1Char('0'));
        } else {
            QString flags;
            // Each day is flagged with a chance of one in three. Now and then no flag is set,
            // which gives a rule that matches no weekday.
            for (int day = 0; day < 7; ++day)
                flags += random.bounded(3) == 0 ? QLatin1Char('1') : QLatin1Char('0');
            w.repeat = QStringLiteral("w%1:%2").arg(1 + random.bounded(10), 2, 10, QLatin1Char('0')).arg(flags);
        }

        QDateTime found;
        const bool result =
            XAHelper::repeatsInTimespan(w.start, w.end, w.repeat, w.from, w.till, &found, w.excludeFromDate);
        const QDate expected = uncappedOccurrence(w);
        // The message contains the whole input, so that a failing case can be copied into a row of
        // the tables above.
        const QString context = QStringLiteral("%1 start %2 from %3 till %4 end %5 exclude %6")
                                    .arg(w.repeat, w.start.toString(Qt::ISODate), w.from.toString(Qt::ISODate),
                                         w.till.toString(Qt::ISODate), w.end.toString(Qt::ISODate))
                                    .arg(w.excludeFromDate);
        QVERIFY2(result == expected.isValid(), qPrintable(context));
        // The reference gives a date only, so the time of the start is added: an occurrence must
        // keep it.
        if (result)
            QVERIFY2(found == QDateTime(expected, w.start.time(), Qt::LocalTime), qPrintable(context));
    }
}

void TestXAHelperRepeats::windowPlacesTheStepwiseOccurrences_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("daily") << "d";
    QTest::newRow("weekly") << "w";
    QTest::newRow("monthly") << "m";
    QTest::newRow("yearly") << "y";
}

// A review window places in one pass the occurrences that the search, called
// again from the day after each find, gives one by one.
void TestXAHelperRepeats::windowPlacesTheStepwiseOccurrences()
{
    QFETCH(QString, kind);
    QRandomGenerator random(20270328);
    for (int i = 0; i < 400; ++i) {
        // One case in twelve has no start, so the rule begins today; the others start between 2020
        // and early 2028, before, inside or after the window.
        const QDateTime start = random.bounded(12) == 0
            ? QDateTime()
            : local(QDate(2020, 1, 1).addDays(random.bounded(3000)), 6 + random.bounded(14), random.bounded(60));
        // Stands in for a missing start, so that end can still be drawn relative to the day on
        // which the rule begins.
        const QDate startDay = start.isValid() ? start.date() : QDate::currentDate();
        const QDateTime end = random.bounded(3) == 0
            ? local(startDay.addDays(random.bounded(-10, 2000)), 6 + random.bounded(14), random.bounded(60))
            : QDateTime();
        const QDateTime from = local(QDate(2024, 1, 1).addDays(random.bounded(1500)), random.bounded(24));
        const QDateTime till = local(from.date().addDays(random.bounded(0, 120)), random.bounded(24), random.bounded(60));
        // Other kinds than daily get intervals up to 4, so that windows of at most 119 days beyond
        // the opening day still have a fair chance of a find.
        const int interval = 1 + random.bounded(kind == QLatin1String("d") ? 40 : 4);
        QString repeat = kind + QStringLiteral("%1:").arg(interval, 2, 10, QLatin1Char('0'));
        // 0 selects a day of the month and 1 to 5 the nth weekday. The last field is drawn to
        // suit: 0 to 30 for a day, 0 to 6 for a weekday.
        const int ordinal = random.bounded(6);
        const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
        if (kind == QLatin1String("w")) {
            for (int day = 0; day < 7; ++day)
                repeat += random.bounded(3) == 0 ? QLatin1Char('1') : QLatin1Char('0');
        } else if (kind == QLatin1String("m")) {
            repeat += QString::number(ordinal) + QLatin1Char(':')
                + twoDigits(ordinal == 0 ? random.bounded(31) : random.bounded(7));
        } else if (kind == QLatin1String("y")) {
            // Month and day are drawn independently, so dates that do not exist, such as 30
            // February as 01 and 29, are among the rules.
            repeat += QString::number(ordinal) + QLatin1Char(':') + twoDigits(random.bounded(12)) + QLatin1Char(':')
                + twoDigits(ordinal == 0 ? random.bounded(31) : random.bounded(7));
        } else {
            // A daily rule has no fields after the interval, so the colon added above is removed:
            // "d05:" becomes "d05".
            repeat.chop(1);
        }

        QStringList stepwise;
        QDateTime occurrence;
        const bool repeats = XAHelper::repeatsInTimespan(start, end, repeat, from, till, &occurrence, false);
        // Without a start the rule goes on from its first occurrence.
        const QDateTime series = start.isValid() ? start : occurrence;
        QDateTime previous;
        // Going on only while the date grows guards against an endless loop: should the search
        // return the same or an earlier date again, the walk stops and the list comparison
        // decides.
        while (occurrence.isValid() && (!previous.isValid() || occurrence > previous)) {
            stepwise << XAHelper::sqlStringFromDateTime(occurrence);
            previous = occurrence;
            // Cleared before each call, so that an old date cannot pass for a new find.
            occurrence = QDateTime();
            // The lower limit works by date, so one day after the last find is enough to leave
            // that find out. With d03 and a find on 10 October, the search resumes on the 11th and
            // gives the 13th.
            if (!XAHelper::repeatsInTimespan(series, end, repeat, previous.addDays(1), till, &occurrence, false))
                occurrence = QDateTime();
        }

        RepeatWindow window(from, till);
        QStringList found;
        const QString context = QStringLiteral("%1 start %2 end %3 from %4 till %5")
                                    .arg(repeat, start.toString(Qt::ISODate), end.toString(Qt::ISODate),
                                         from.toString(Qt::ISODate), till.toString(Qt::ISODate));
        // This interface takes the start and end as SQL text and returns its finds as text, which
        // is why the stepwise dates were converted with the same helper.
        const bool placed = window.occurrences(XAHelper::sqlStringFromDateTime(start),
                                               XAHelper::sqlStringFromDateTime(end), repeat, &found);
        // Whether anything was placed must agree with the first search, which covered the same
        // window.
        QVERIFY2(placed == repeats, qPrintable(context));
        // Comparing the lists also checks order and duplicates, not just which dates occur.
        QVERIFY2(found == stepwise, qPrintable(context + QLatin1Char(' ') + found.join(QLatin1Char(','))
                                               + QStringLiteral(" / ") + stepwise.join(QLatin1Char(','))));
    }
}

// The class is declared in a source file, so its moc output has to be included here, after the
// declaration, for the Q_OBJECT members to be defined.
QUORVANE_TEST_MAIN(TestXAHelperRepeats)
#include "tst_xahelper_repeats.moc"
