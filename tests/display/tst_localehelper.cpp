/*
 * Pins down how LocaleHelper turns dates, times and stored SQL texts into display text, chosen by
 * numeric format keys. The default locale is fixed once before all tests, and the expected texts
 * rely on it. Some expectations are literal, others are computed with QLocale or XAHelper so that
 * they follow the locale data and time zone of the machine.
 */
#include "localehelper.h"
#include "logcapture.h"
#include "testenvironment.h"
#include "xahelper.h"

class TestLocaleHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pickerDates();
    void dateKeys_data();
    void dateKeys();
    void wrongKeysWarnAndGiveNothing_data();
    void wrongKeysWarnAndGiveNothing();
    void timeAndDateTimeKeys();
    void untranslatedLocaleDecisions();
    void storedTexts();
};

void TestLocaleHelper::initTestCase()
{
    // QtTest runs this before the other slots, the _data ones included, so expected texts built
    // there with QLocale() use this locale as well.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestLocaleHelper::pickerDates()
{
    const LocaleHelper helper;
    QCOMPARE(helper.pickerDateByDaysFromNow(0), QStringLiteral("Today"));
    QCOMPARE(helper.pickerDate(QDate::currentDate()), QStringLiteral("Today"));
    QCOMPARE(helper.pickerDate(QDate(2016, 10, 4)), QStringLiteral("Tue 4 Oct"));
    // Only the current day gets a word of its own; tomorrow already appears as weekday, day and
    // month.
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QCOMPARE(helper.pickerDateByDaysFromNow(1), QLocale().toString(tomorrow, QStringLiteral("ddd d MMM")));
}

void TestLocaleHelper::dateKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    const QDate date(2016, 10, 5);
    // Keys 1 and 2 follow the locale's own long and short formats, so the expected text is taken
    // from QLocale. Keys 3 to 9 have fixed patterns and literal texts.
    QTest::newRow("1 long") << 1 << QLocale().toString(date, QLocale::LongFormat);
    QTest::newRow("2 short") << 2 << QLocale().toString(date, QLocale::ShortFormat);
    QTest::newRow("3") << 3 << "Wednesday, October 5";
    QTest::newRow("4") << 4 << "Wed 5";
    QTest::newRow("5") << 5 << "October 2016";
    QTest::newRow("6") << 6 << "5";
    QTest::newRow("7") << 7 << "October";
    QTest::newRow("8") << 8 << "Oct";
    QTest::newRow("9") << 9 << "2016";
}

void TestLocaleHelper::dateKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(LocaleHelper().localDate(QDate(2016, 10, 5), key), text);
}

void TestLocaleHelper::wrongKeysWarnAndGiveNothing_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("warning");

    // Each kind of value has its own keys. 19 is valid for a date with time and 14 for a time, but
    // neither works for the kind tried here.
    QTest::newRow("time key 19") << "time" << 19 << "LocaleHelper: invalid time format: 19";
    QTest::newRow("date key 14") << "date" << 14 << "LocaleHelper: invalid date format: 14";
    QTest::newRow("date key 0") << "date" << 0 << "LocaleHelper: invalid date format: 0";
    QTest::newRow("datetime key 2") << "datetime" << 2 << "LocaleHelper: invalid datetime format: 2";
    // Keys 10 and 11 get a different warning: they are not refused as invalid, but no format
    // string belongs to them.
    QTest::newRow("date key 10 has no format") << "date" << 10 << "LocaleHelper: unexpected format string";
    QTest::newRow("date key 11 has no format") << "date" << 11 << "LocaleHelper: unexpected format string";
}

void TestLocaleHelper::wrongKeysWarnAndGiveNothing()
{
    QFETCH(QString, call);
    QFETCH(int, key);
    QFETCH(QString, warning);

    const LocaleHelper helper;
    // The capture has to exist before the call, or the warning would be missed.
    const LogCapture log;
    // Starts non-empty, so an empty result can only come from the helper.
    QString result = QStringLiteral("unset");
    if (call == QLatin1String("time"))
        result = helper.localTime(QTime(9, 30), key);
    else if (call == QLatin1String("date"))
        result = helper.localDate(QDate(2016, 10, 5), key);
    else
        result = helper.localDateTime(QDateTime(QDate(2016, 10, 5), QTime(9, 30)), key);
    QCOMPARE(result, QString());
    QVERIFY2(log.text().contains(warning), qPrintable(log.text()));
}

void TestLocaleHelper::timeAndDateTimeKeys()
{
    const LocaleHelper helper;
    const QTime time(9, 30, 15);
    const QDateTime dateTime(QDate(2016, 10, 5), time);
    QCOMPARE(helper.localTime(time, 15), QLocale().toString(time, QLocale::ShortFormat));
    QCOMPARE(helper.localTime(time, 14), QLocale().toString(time, QLocale().timeFormat(QLocale::LongFormat)));
    QCOMPARE(helper.localDateTime(dateTime, 19), QLocale().toString(dateTime, QLocale::ShortFormat));
    QCOMPARE(helper.localDateTime(dateTime, 18), QLocale().toString(dateTime, QLocale::LongFormat));
    QCOMPARE(helper.currentDate(9), QString::number(QDate::currentDate().year()));
    // Key 3 is a date key, so asking for a time with it gives an empty text.
    QCOMPARE(helper.currentTime(3), QString());
    QVERIFY(!helper.currentDateTime(19).isEmpty());
}

void TestLocaleHelper::untranslatedLocaleDecisions()
{
    const LocaleHelper helper;
    // The order is month first although the default locale is British, so it does not come from
    // QLocale. It agrees with "Wednesday, October 5" for key 3.
    QCOMPARE(helper.numericDateOrder(), QStringLiteral("mdy"));
    QCOMPARE(helper.firstDayOfWeek(), 1);
    QCOMPARE(helper.decimalPoint(), QStringLiteral("."));
}

void TestLocaleHelper::storedTexts()
{
    const LocaleHelper helper;
    // An empty stored value means no date and must stay empty.
    QCOMPARE(helper.sqlDateToLocaleDate(QString()), QString());
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate(QString()), QString());
    const QString stored = QStringLiteral("2016-10-05 09:30:00 +0000");
    // The stored text is in UTC, so the local result depends on the machine. Comparing with
    // XAHelper avoids fixing a time zone.
    QCOMPARE(helper.sqlDateToLocaleAdjustedDate(stored), XAHelper::localDateTimeStringFromSQLString(stored));
    QCOMPARE(helper.sqlDateToLocaleDate(stored), XAHelper::localeStringFromSQLString(stored));
    QCOMPARE(helper.sqlDateToLocaleDate(stored, true), XAHelper::localeStringFromSQLString(stored, true));
    // Two empty results would also compare equal above; this shows that there is real text.
    QVERIFY(!helper.sqlDateToLocaleDate(stored, true).isEmpty());
}

QUORVANE_TEST_MAIN(TestLocaleHelper)
#include "tst_localehelper.moc"
