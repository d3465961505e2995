/*
 * Checks the two sets of bars that CalendarBarList builds, then the setters and defaults of a
 * single bar. The date tests hand a fixed "now" to the constructor, so the expected bounds are
 * literal dates that hold on whatever day the tests run. Bars are looked up by position, which
 * makes their order part of the contract: five range bars come first, then eight day bars starting
 * with yesterday.
 */
#include "calendarbarlist.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// value() yields a null pointer for an index past the end, and callers dereference the result at
// once. Comparing the list size first lets a short list fail cleanly in the two table tests.
CalendarBarObject *bar(const CalendarBarList &list, int index)
{
    return list.bars().value(index);
}
} // namespace

class TestCalendarBars : public QObject
{
    Q_OBJECT

private slots:
    void dateRangesOnAWednesday();
    void weekBar_data();
    void weekBar();
    void monthEndRollsIntoNextMonth();
    void durationRanges();
    void settersSignalOnlyOnChange();
    void defaultConstructedBarIsEmpty();
};

void TestCalendarBars::dateRangesOnAWednesday()
{
    const CalendarBarList list(CalendarBarList::DateRanges, at(2016, 10, 5, 10, 0));
    QCOMPARE(list.bars().size(), 13);

    // Titles and actions run parallel to the bars. TUE appears twice because the eight day bars
    // reach from yesterday, 4 October, to 11 October.
    const QStringList titles = {"Someday", "Month", "Week", "Overdue", "Upcoming", "TUE", "WED",
                                "THU",     "FRI",   "SAT",  "SUN",     "MON",      "TUE"};
    const QStringList actions = {"SOMEDAY", "MONTH", "WEEK", "OVERDUE", "UPCOMING", "DAY", "DAY",
                                 "DAY",     "DAY",   "DAY",  "DAY",     "DAY",      "DAY"};
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(bar(list, i)->title(), titles.at(i));
        QCOMPARE(bar(list, i)->action(), actions.at(i));
        QCOMPARE(bar(list, i)->duration(), 0);
        QCOMPARE(bar(list, i)->durationEnd(), 0);
        // Index 5 is yesterday, so index 6 is today and the one bar that carries the marker.
        QCOMPARE(bar(list, i)->marker(), i == 6);
    }

    QVERIFY(bar(list, 0)->smallDisplaySize());
    QVERIFY(!bar(list, 0)->start().isValid());
    QVERIFY(!bar(list, 0)->end().isValid());

    QCOMPARE(bar(list, 1)->number(), 10);
    QCOMPARE(bar(list, 1)->start(), at(2016, 10, 1));
    QCOMPARE(bar(list, 1)->end(), at(2016, 10, 31, 23, 59));

    // QDate::weekNumber() counts ISO weeks, which begin on Monday, while the bar's own range
    // begins on the Sunday before: 2 October to 9 October.
    QCOMPARE(bar(list, 2)->number(), QDate(2016, 10, 5).weekNumber());
    QCOMPARE(bar(list, 2)->start(), at(2016, 10, 2));
    QCOMPARE(bar(list, 2)->end(), at(2016, 10, 9, 23, 59));

    QCOMPARE(bar(list, 3)->start(), at(1901, 1, 1));
    // Overdue ends before today begins: a task of today's first minute is today's.
    QCOMPARE(bar(list, 3)->end(), at(2016, 10, 5).addSecs(-1));
    QVERIFY(bar(list, 3)->smallDisplaySize());

    // Upcoming starts at midnight but ends at the time of day of "now", fourteen days on: 5
    // October 10:00 becomes 19 October 10:00.
    QCOMPARE(bar(list, 4)->start(), at(2016, 10, 5));
    QCOMPARE(bar(list, 4)->end(), at(2016, 10, 19, 10, 0));

    // Bar 5 maps to 4 October and bar 12 to 11 October. A day ends at 23:59, not at the next
    // midnight.
    for (int i = 5; i < 13; ++i) {
        const QDate day = QDate(2016, 10, 4).addDays(i - 5);
        QCOMPARE(bar(list, i)->number(), day.day());
        QCOMPARE(bar(list, i)->start(), QDateTime(day, QTime(0, 0)));
        QCOMPARE(bar(list, i)->end(), QDateTime(day, QTime(23, 59)));
        QVERIFY(!bar(list, i)->smallDisplaySize());
    }
}

// The week bar covers eight dates, Sunday to Sunday. A Sunday still belongs to the week it closes,
// so 9 October gives 2 to 9 October, and only Monday the 10th moves the range on to 9 to 16
// October.
void TestCalendarBars::weekBar_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");

    QTest::newRow("Sunday") << at(2016, 10, 9, 18, 30) << at(2016, 10, 2) << at(2016, 10, 9, 23, 59);
    QTest::newRow("Monday") << at(2016, 10, 10, 8, 0) << at(2016, 10, 9) << at(2016, 10, 16, 23, 59);
    QTest::newRow("Saturday over a year end") << at(2016, 12, 31) << at(2016, 12, 25) << at(2017, 1, 1, 23, 59);
}

void TestCalendarBars::weekBar()
{
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);

    const CalendarBarList list(CalendarBarList::DateRanges, now);
    QCOMPARE(bar(list, 2)->start(), start);
    QCOMPARE(bar(list, 2)->end(), end);
}

void TestCalendarBars::monthEndRollsIntoNextMonth()
{
    const CalendarBarList list(CalendarBarList::DateRanges, at(2017, 1, 31, 12, 0));
    QCOMPARE(bar(list, 1)->number(), 1);
    QCOMPARE(bar(list, 1)->start(), at(2017, 1, 1));
    QCOMPARE(bar(list, 1)->end(), at(2017, 1, 31, 23, 59));

    // Yesterday is 30 January, and the day numbers restart at 1 after the 31st, so the last bar is
    // 6 February.
    const QList<int> days = {30, 31, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < days.size(); ++i)
        QCOMPARE(bar(list, 5 + i)->number(), days.at(i));
    QCOMPARE(bar(list, 12)->start(), at(2017, 2, 6));
    QVERIFY(bar(list, 6)->marker());
    QCOMPARE(bar(list, 4)->end(), at(2017, 2, 14, 12, 0));
}

void TestCalendarBars::durationRanges()
{
    const CalendarBarList list(CalendarBarList::DurationRanges);
    // The from and till values are minutes, while number is the figure in the unit of the title:
    // "Hours" with 2 covers 61 to 120 minutes.
    struct Row { const char *title; const char *action; bool small; int number; int from; int till; };
    const Row rows[] = {
        {"Open", "OPEN", true, 0, 0, 0},         {"Mins", "MIN", false, 10, 1, 10},
        {"Mins", "MIN", false, 30, 11, 30},      {"Hour", "MIN", false, 1, 31, 60},
        {"Hours", "MIN", false, 2, 61, 120},     {"Hours", "MIN", false, 4, 121, 240},
        {"Day", "MIN", false, 1, 241, 1440},     {"Days", "MIN", false, 2, 1441, 2880},
        {"Longer", "LONGER", true, 0, 2881, 525600},
    };
    QCOMPARE(list.bars().size(), int(sizeof(rows) / sizeof(rows[0])));
    for (int i = 0; i < list.bars().size(); ++i) {
        const CalendarBarObject *object = bar(list, i);
        QCOMPARE(object->title(), QLatin1String(rows[i].title));
        QCOMPARE(object->action(), QLatin1String(rows[i].action));
        QCOMPARE(object->smallDisplaySize(), rows[i].small);
        QCOMPARE(object->number(), rows[i].number);
        QCOMPARE(object->duration(), rows[i].from);
        QCOMPARE(object->durationEnd(), rows[i].till);
        QVERIFY(!object->start().isValid());
        QVERIFY(!object->marker());
        // The ranges follow one another without gaps.
        if (i > 1)
            QCOMPARE(object->duration(), bar(list, i - 1)->durationEnd() + 1);
    }
}

void TestCalendarBars::settersSignalOnlyOnChange()
{
    CalendarBarObject object;
    QSignalSpy titleSpy(&object, &CalendarBarObject::titleChanged);
    QSignalSpy startSpy(&object, &CalendarBarObject::startChanged);
    QSignalSpy markerSpy(&object, &CalendarBarObject::markerChanged);

    object.setTitle(QStringLiteral("Week"));
    object.setTitle(QStringLiteral("Week"));
    object.setStart(at(2016, 10, 2));
    object.setStart(at(2016, 10, 2));
    // False is already the default, so this call must stay silent; the single marker signal comes
    // from the next one.
    object.setMarker(false);
    object.setMarker(true);

    QCOMPARE(titleSpy.count(), 1);
    QCOMPARE(startSpy.count(), 1);
    QCOMPARE(markerSpy.count(), 1);
    QCOMPARE(object.title(), QStringLiteral("Week"));
    QVERIFY(object.marker());
}

void TestCalendarBars::defaultConstructedBarIsEmpty()
{
    const CalendarBarObject object;
    QVERIFY(object.title().isEmpty());
    QVERIFY(object.action().isEmpty());
    QVERIFY(!object.smallDisplaySize());
    QCOMPARE(object.number(), 0);
    QVERIFY(!object.start().isValid());
    QVERIFY(!object.end().isValid());
    QCOMPARE(object.duration(), 0);
    QCOMPARE(object.durationEnd(), 0);
    QVERIFY(!object.marker());
}

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included here, after
// the class.
QUORVANE_TEST_MAIN(TestCalendarBars)
#include "tst_calendarbars.moc"
