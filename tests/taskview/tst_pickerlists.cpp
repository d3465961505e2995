/*
 * Compares the string lists and names that one TumblerLists object returns with fixed
 * expectations, covering days, months, years, hours, minutes and durations. Two pieces of
 * process-wide state feed the results: the installed Clock and the default QLocale. A test that
 * changes either leaves it changed, and cleanup() puts both back before the next test or data row
 * starts.
 */
#include "clock.h"
#include "tumblerlists.h"
#include "testenvironment.h"

#include <QLocale>
#include <QtTest>

// The lists of the inspector's in-place review-date and duration pickers.
class TestPickerLists : public QObject
{
    Q_OBJECT

private slots:
    // Day and month names are compared in English, so the machine's own locale must not decide
    // them.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Runs after each data row as well, and also after a failed check. The clock that dayList()
    // installs is a local of that function, so its pointer must not stay installed for the next
    // test.
    void cleanup()
    {
        Clock::install(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // 700 days before today, "Today" at 700, 699 days after it.
    void dayList()
    {
        // One minute before midnight, so the list has to count calendar days from the 10th;
        // rounding the time up would put "Today" on the 11th.
        ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(23, 59)));
        Clock::install(&clock);
        const QStringList days = m_lists.dayPickerModel();
        QCOMPARE(days.size(), 1400);
        QCOMPARE(m_lists.dayPickerMaxDelta(), 700);
        QCOMPARE(days.at(700), QStringLiteral("Today"));
        // 700 days are exactly 100 weeks, so the first entry falls on a Tuesday like today: 9
        // April 2024.
        QCOMPARE(days.at(0), QStringLiteral("Tue 9. Apr"));
        QCOMPARE(days.at(699), QStringLiteral("Mon 9. Mar"));
        QCOMPARE(days.at(701), QStringLiteral("Wed 11. Mar"));
        // Index 1399 lies 699 days ahead, on 7 February 2028. That is 99 weeks and 6 days, which
        // turns Tuesday into Monday.
        QCOMPARE(days.last(), QStringLiteral("Mon 7. Feb"));
    }

    void daysOfMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("count");
        QTest::newRow("leap February") << 2016 << 2 << 29;
        QTest::newRow("February") << 2015 << 2 << 28;
        QTest::newRow("January") << 2015 << 1 << 31;
        QTest::newRow("April") << 2015 << 4 << 30;
        // A month outside 1 to 12 still yields 31 entries, where QDate would count 0 days, so the
        // picker's column is not empty.
        QTest::newRow("no month 13") << 2016 << 13 << 31;
        QTest::newRow("no month 0") << 2016 << 0 << 31;
    }

    void daysOfMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, count);
        const QStringList days = m_lists.dayPickerModel_Days(year, month);
        QCOMPARE(days.size(), count);
        QCOMPARE(days.first(), QStringLiteral("01"));
        // The unpadded number is enough here, since every expected count has two digits.
        QCOMPARE(days.last(), QString::number(count));
    }

    void years_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("years");
        QTest::newRow("three") << 2014 << 2016 << QStringList{"2014", "2015", "2016"};
        QTest::newRow("padded to four") << 5 << 7 << QStringList{"0005", "0006", "0007"};
        QTest::newRow("one") << 2020 << 2020 << QStringList{"2020"};
        // Both ends belong to the range; when the first year is past the last one the list is
        // empty.
        QTest::newRow("reversed range") << 2016 << 2014 << QStringList();
    }

    void years()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, years);
        QCOMPARE(m_lists.dayPickerModel_Years(from, to), years);
    }

    void names_data()
    {
        QTest::addColumn<bool>("weekday");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Weekday codes run from 0 for Sunday to 6 for Saturday, unlike Qt's 1 for Monday to 7 for
        // Sunday. Month codes start at 0 too, and a code outside its range gives an empty name.
        QTest::newRow("Sunday") << true << 0 << "Sunday";
        QTest::newRow("Saturday") << true << 6 << "Saturday";
        QTest::newRow("weekday 7") << true << 7 << "";
        QTest::newRow("weekday -1") << true << -1 << "";
        QTest::newRow("January") << false << 0 << "January";
        QTest::newRow("December") << false << 11 << "December";
        QTest::newRow("month -1") << false << -1 << "";
        QTest::newRow("month 12") << false << 12 << "";
    }

    void names()
    {
        QFETCH(bool, weekday);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(weekday ? m_lists.weekdayHRForCode(code) : m_lists.monthHRForCode(code), name);
    }

    void months()
    {
        const QStringList months = m_lists.dayPickerModel_Months();
        QCOMPARE(months.size(), 12);
        QCOMPARE(months.first(), QStringLiteral("January"));
        QCOMPARE(months.at(4), QStringLiteral("May"));
        QCOMPARE(months.last(), QStringLiteral("December"));
    }

    void minutesInSteps()
    {
        const QStringList minutes{"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
        QCOMPARE(m_lists.dayPickerModel_Minutes(), minutes);
        QCOMPARE(m_lists.durationPickerModel_Minutes(), minutes);
        QCOMPARE(m_lists.dayPickerModel_AMPM(), (QStringList{"AM", "PM"}));
    }

    void durationLists()
    {
        const QStringList days = m_lists.durationPickerModel_Days();
        // Both 0 and 420 are included, which makes 421 entries, and an entry's index equals its
        // number of days. Padding is to two digits at least: 9 becomes "09", 100 stays "100".
        QCOMPARE(days.size(), 421);
        QCOMPARE(days.first(), QStringLiteral("00"));
        QCOMPARE(days.at(9), QStringLiteral("09"));
        QCOMPARE(days.at(100), QStringLiteral("100"));
        QCOMPARE(days.last(), QStringLiteral("420"));
        const QStringList hours = m_lists.durationPickerModel_Hours();
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.first(), QStringLiteral("00"));
        QCOMPARE(hours.last(), QStringLiteral("23"));
    }

    // The clock face of the locale's long time format: "AP" written in upper case.
    void hoursByLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("ampm");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        // A 12-hour face runs from "01" to "12" and has no "00"; a 24-hour face runs from "00" to
        // "23".
        QTest::newRow("English (US)") << "en_US" << true << "01" << "12" << 12;
        QTest::newRow("German") << "de_DE" << false << "00" << "23" << 24;
        QTest::newRow("French") << "fr_FR" << false << "00" << "23" << 24;
    }

    void hoursByLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, ampm);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        QLocale::setDefault(QLocale(locale));
        // Checks Qt's own data for the locale first, so that a differing time format fails here
        // with the format printed, not further down as a puzzling hour list.
        QVERIFY2(QLocale().timeFormat(QLocale::LongFormat).contains(QLatin1String("AP")) == ampm,
                 qPrintable(QLocale().timeFormat(QLocale::LongFormat)));
        QCOMPARE(m_lists.dayPickerModel_HasAMPM(), ampm);
        const QStringList hours = m_lists.dayPickerModel_Hours();
        QCOMPARE(hours.size(), count);
        QCOMPARE(hours.first(), first);
        QCOMPARE(hours.last(), last);
    }

private:
    // One object serves all tests and rows, so a list remembered from an earlier locale or clock
    // would show as a wrong result.
    TumblerLists m_lists;
};

QUORVANE_TEST_MAIN(TestPickerLists)
#include "tst_pickerlists.moc"
