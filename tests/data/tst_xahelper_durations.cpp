#include "logcapture.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QtTest>

class TestXAHelperDurations : public QObject
{
    Q_OBJECT

private slots:
    void durationParts_data();
    void durationParts();
    void durationTextFromMinutes_data();
    void durationTextFromMinutes();
    void durationTextFromMinutes_readsBack();
    void durationText_data();
    void durationText();

    void repeatPatternText_data();
    void repeatPatternText();
    void repeatPatternText_logsIllegalLength_data();
    void repeatPatternText_logsIllegalLength();

    void ordinalText_data();
    void ordinalText();
    void monthNameForIndex_data();
    void monthNameForIndex();
    void weekdayNameForIndex_data();
    void weekdayNameForIndex();
};

namespace {


} // namespace

void TestXAHelperDurations::durationParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("total");

    QTest::newRow("1:2:30") << "1:2:30" << 1 << 2 << 30 << 1590;
    QTest::newRow("2:15") << "2:15" << 0 << 2 << 15 << 135;
    QTest::newRow("1.5") << "1.5" << 0 << 1 << 30 << 90;
    QTest::newRow("1,5") << "1,5" << 0 << 1 << 30 << 90;
    QTest::newRow("1.25") << "1.25" << 0 << 1 << 15 << 75;
    // More of the readers' rules.
    QTest::newRow("1.1 truncates") << "1.1" << 0 << 1 << 6 << 66;
    QTest::newRow("0.75") << "0.75" << 0 << 0 << 45 << 45;
    QTest::newRow("2,05") << "2,05" << 0 << 2 << 3 << 123;
    QTest::newRow("comma wins over stop") << "1.5,5" << 0 << 0 << 30 << 30;
    QTest::newRow("two stops") << "1.5.5" << 0 << 1 << 0 << 60;
    QTest::newRow("leading zeros") << "01:02:03" << 1 << 2 << 3 << 1563;
    QTest::newRow("0:0:0") << "0:0:0" << 0 << 0 << 0 << 0;
    QTest::newRow("empty parts") << "::" << 0 << 0 << 0 << 0;
    QTest::newRow("part not a number") << "1:x:30" << 1 << 0 << 30 << 1470;
    QTest::newRow("four parts") << "1:2:3:4" << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0;
    QTest::newRow("not a number") << "abc" << 0 << 0 << 0 << 0;
    // Left to the implementer: a plain number is whole hours.
    QTest::newRow("plain number is hours") << "2" << 0 << 2 << 0 << 120;
}

void TestXAHelperDurations::durationParts()
{
    QFETCH(QString, text);
    QFETCH(int, days);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, total);
    QCOMPARE(XAHelper::durationDaysPart(text), days);
    QCOMPARE(XAHelper::durationHoursPart(text), hours);
    QCOMPARE(XAHelper::durationMinutesPart(text), minutes);
    QCOMPARE(XAHelper::durationMinutesFromText(text), total);
}

void TestXAHelperDurations::durationTextFromMinutes_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("90") << 90 << "0:1:30";
    QTest::newRow("0") << 0 << "0:0:0";
    QTest::newRow("59") << 59 << "0:0:59";
    QTest::newRow("1440") << 1440 << "1:0:0";
    QTest::newRow("1590") << 1590 << "1:2:30";
    QTest::newRow("10 days and a minute") << 14401 << "10:0:1";
}

void TestXAHelperDurations::durationTextFromMinutes()
{
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::durationTextFromMinutes(minutes), expected);
}

void TestXAHelperDurations::durationTextFromMinutes_readsBack()
{
    for (int minutes : {0, 1, 59, 60, 61, 1439, 1440, 1441, 1590, 100000})
        QCOMPARE(XAHelper::durationMinutesFromText(XAHelper::durationTextFromMinutes(minutes)), minutes);
}

void TestXAHelperDurations::durationText_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("compact");
    QTest::addColumn<QString>("full");

    QTest::newRow("0") << "0" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("0:0:0") << "0:0:0" << "" << "";
    QTest::newRow("1440: trailing blank") << "1440" << "1d " << "1 days";
    QTest::newRow("1590") << "1590" << "1d 02:30h" << "1 days, 2 hours, 30 minutes";
    QTest::newRow("45") << "45" << "00:45h" << "45 minutes";
    QTest::newRow("120") << "120" << "02:00h" << "2 hours";
    QTest::newRow("days and minutes") << "1:0:5" << "1d 00:05h" << "1 days, 5 minutes";
    QTest::newRow("two days two hours") << "2:2:0" << "2d 02:00h" << "2 days, 2 hours";
    QTest::newRow("hours and minutes form") << "3:07" << "03:07h" << "3 hours, 7 minutes";
    QTest::newRow("text form") << "0:1:30" << "01:30h" << "1 hours, 30 minutes";
    QTest::newRow("many hours") << "0:36:0" << "36:00h" << "36 hours";
}

void TestXAHelperDurations::durationText()
{
    QFETCH(QString, duration);
    QFETCH(QString, compact);
    QFETCH(QString, full);
    QCOMPARE(XAHelper::durationText(duration, true), compact);
    QCOMPARE(XAHelper::durationText(duration, false), full);
}

void TestXAHelperDurations::repeatPatternText_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("two characters") << "d1" << "";
    QTest::newRow("every day") << "d01" << "Every day";
    QTest::newRow("every 3 days") << "d03" << "Every 3 days";
    QTest::newRow("daily longer text") << "d14:xyz" << "Every 14 days";
    QTest::newRow("daily interval 0") << "d00" << "";
    QTest::newRow("daily not a number") << "dxx" << "";

    QTest::newRow("weekly") << "w01:0100010" << "Every week on Monday Friday";
    QTest::newRow("every 2 weeks") << "w02:0100010" << "Every 2 weeks on Monday Friday";
    QTest::newRow("weekly all days") << "w01:1111111"
                                     << "Every week on Sunday Monday Tuesday Wednesday Thursday Friday Saturday";
    QTest::newRow("weekly no day") << "w03:0000000" << "Every 3 weeks on";
    // 10 characters give no days.
    QTest::newRow("weekly 10 characters") << "w01:010001" << "Every week on";
    QTest::newRow("weekly 12 characters") << "w01:01000100" << "Every week on";
    QTest::newRow("weekly interval 0") << "w00:0100010" << "";

    QTest::newRow("second Tuesday") << "m01:2:02" << "Every month on the second Tuesday";
    QTest::newRow("15th") << "m01:0:14" << "Every month on the 15th";
    QTest::newRow("every 3 months on the 1st") << "m03:0:00" << "Every 3 months on the 1st";
    // ordinalText's rule: every index from 3 on is "%1th", so 30 is 31th.
    QTest::newRow("31th") << "m01:0:30" << "Every month on the 31th";
    QTest::newRow("fifth Saturday") << "m02:5:06" << "Every 2 months on the fifth Saturday";
    QTest::newRow("monthly ordinal 6") << "m01:6:02" << "Every month on the  Tuesday";
    QTest::newRow("monthly 7 characters") << "m01:2:0" << "Every month on the second";
    QTest::newRow("monthly 5 characters") << "m01:2" << "";
    QTest::newRow("monthly interval 0") << "m00:0:14" << "";

    QTest::newRow("15 March") << "y01:0:02:14" << "Every year on the 15th of March";
    QTest::newRow("first Monday of January") << "y02:1:00:01" << "Every 2 years on the first Monday of January";
    QTest::newRow("fourth Thursday of November") << "y01:4:10:04"
                                                 << "Every year on the fourth Thursday of November";
    QTest::newRow("29 February") << "y04:0:01:28" << "Every 4 years on the 29th of February";
    QTest::newRow("yearly 10 characters") << "y01:0:02:1" << "Every year on the ";
    QTest::newRow("yearly 5 characters") << "y01:0" << "";

    QTest::newRow("other letter") << "x01:0100010" << "";
    QTest::newRow("upper case letter") << "D01" << "";
}

void TestXAHelperDurations::repeatPatternText()
{
    QFETCH(QString, repeat);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::repeatPatternText(repeat), expected);
}

void TestXAHelperDurations::repeatPatternText_logsIllegalLength_data()
{
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<bool>("logged");
    QTest::newRow("weekly 10") << "w01:010001" << true;
    QTest::newRow("monthly 5") << "m01:2" << true;
    QTest::newRow("monthly 7") << "m01:2:0" << true;
    QTest::newRow("yearly 10") << "y01:0:02:1" << true;
    QTest::newRow("weekly 11") << "w01:0100010" << false;
    QTest::newRow("monthly 8") << "m01:2:02" << false;
    QTest::newRow("yearly 11") << "y01:0:02:14" << false;
}

void TestXAHelperDurations::repeatPatternText_logsIllegalLength()
{
    QFETCH(QString, repeat);
    QFETCH(bool, logged);
    LogCapture log;
    XAHelper::repeatPatternText(repeat);
    QCOMPARE(log.text().contains(QStringLiteral("not loaded - illegal string length")), logged);
}

void TestXAHelperDurations::ordinalText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("0") << 0 << "1st";
    QTest::newRow("1") << 1 << "2nd";
    QTest::newRow("2") << 2 << "3rd";
    QTest::newRow("3") << 3 << "4th";
    QTest::newRow("10") << 10 << "11th";
    QTest::newRow("20") << 20 << "21th";
    QTest::newRow("21") << 21 << "22th";
    QTest::newRow("30") << 30 << "31th";
}

void TestXAHelperDurations::ordinalText()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::ordinalText(index), expected);
}

void TestXAHelperDurations::monthNameForIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << "";
    const char *names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int i = 0; i < 12; ++i)
        QTest::newRow(names[i]) << i << QString::fromLatin1(names[i]);
    QTest::newRow("12") << 12 << "";
}

void TestXAHelperDurations::monthNameForIndex()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::monthNameForIndex(index), expected);
}

void TestXAHelperDurations::weekdayNameForIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-1") << -1 << "";
    const char *names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(names[i]) << i << QString::fromLatin1(names[i]);
    QTest::newRow("7") << 7 << "";
}

void TestXAHelperDurations::weekdayNameForIndex()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::weekdayNameForIndex(index), expected);
}

QUORVANE_TEST_MAIN(TestXAHelperDurations)
#include "tst_xahelper_durations.moc"
