/*
 * Checks the date and uid functions of XAHelper with QTest, mostly as tables of rows: a function
 * ending in _data fills the columns, and the slot of the same name fetches one row at a time and
 * compares the result. Expected values come from Qt's own conversions where the zone of the run
 * matters, or are fixed texts guarded by the TZ variable. The helpers in the unnamed namespace
 * build UTC times and stored texts and take uids apart. The tests share the default locale, which
 * has to be set before the rows that format with it are built.
 */
#include "logcapture.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QHostInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

// Runs under TZ=UTC, Europe/Berlin, Asia/Kolkata and America/St_Johns:
// expectations are computed in local time, or given per zone.
class TestXAHelperDates : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this once before the other slots and their data functions, then runs the tests
    // in the order declared here.
    void initTestCase();

    // QTest pairs a test with its table by name, so renaming a test means renaming its _data slot
    // too; otherwise the test runs without rows and QFETCH fails.
    void createUID_form_data();
    void createUID_form();
    void createUID_suffixesDiffer();
    void createUID_sameSuffixTightLoopDistinct();
    void createUID_threadsDistinct();

    void sqlStringFromDateTime_data();
    void sqlStringFromDateTime();
    void sqlStringFromDateTime_roundTrip();
    void currentSQLDateTime();

    void dateTimeFromSQLString_data();
    void dateTimeFromSQLString();
    void dateTimeFromSQLString_localClock_data();
    void dateTimeFromSQLString_localClock();

    void localDateTimeStringFromSQLString_data();
    void localDateTimeStringFromSQLString();
    void localeStringFromSQLString_data();
    void localeStringFromSQLString();
    void localeStringFromSQLString_enUSInUTC_data();
    void localeStringFromSQLString_enUSInUTC();
    void localeDateStringFromSQLString_data();
    void localeDateStringFromSQLString();

    void dateStateForSQLDates_data();
    void dateStateForSQLDates();

    void getLocaleTimeZoneOffset();
    void getLocaleTimeZoneOffset_perZone();

    void convertLocaleDateToSQLNotation_data();
    void convertLocaleDateToSQLNotation();
    void convertLocaleTimeToSQLNotation_data();
    void convertLocaleTimeToSQLNotation();
    void convertLocaleDateTimeToSQLNotation_data();
    void convertLocaleDateTimeToSQLNotation();
    void convertLocaleDateTimeToSQLNotation_readsBack_data();
    void convertLocaleDateTimeToSQLNotation_readsBack();
};

namespace {

// 23 characters of date, time and milliseconds, a blank, five of offset and the slash make 30.
// What follows is the suffix and the host name.
const int kUidPrefixLength = 30; // "yyyy-MM-dd HH:mm:ss zzz +0000/"


// Gives the raw TZ text, not the zone Qt has resolved. With TZ unset this is empty, matches no
// zone name in this file, and the zone-bound tests skip.
QString currentZone()
{
    return QString::fromLocal8Bit(qgetenv("TZ"));
}

// The suffix and host name are escaped because they may hold characters with a meaning in a
// pattern, such as the dot of a host name. The anchors at both ends reject extra text around the
// uid.
QRegularExpression uidPattern(const QString &suffix)
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\d{3} \\+0000/")
                              + QRegularExpression::escape(suffix + QHostInfo::localHostName()) + QLatin1Char('$'));
}

// Reads the first 23 characters, which carry the milliseconds, and leaves out the offset text.
QDateTime uidTime(const QString &uid)
{
    QDateTime time = QDateTime::fromString(uid.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss zzz"));
    // fromString yields a local time. Setting the spec relabels the same clock digits as UTC,
    // whereas toUTC() would shift them by the zone's offset.
    time.setTimeSpec(Qt::UTC);
    return time;
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// Builds the expected stored form without calling XAHelper. The +0000 in the format is literal
// text, so it is right only because toUTC() comes first.
QString storedText(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

} // namespace

void TestXAHelperDates::initTestCase()
{
    // A QLocale built without arguments copies this default, so short dates and times do not
    // depend on the machine's settings. The data functions create such locales while filling their
    // rows, so setting it later would give other expectations.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The suffixes hold letters and quotes that mean something in a Qt date format. If a suffix were
// made part of the format string, "MM" would turn into a month and quotes would vanish; the rows
// demand that it comes out unchanged.
void TestXAHelperDates::createUID_form_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("empty") << QString();
    QTest::newRow("private cloud") << QStringLiteral("DESKTOP/");
    QTest::newRow("template number") << QStringLiteral("12/");
    QTest::newRow("pattern letters") << QStringLiteral("yyyy MM dd HH hh mm ss zzz AP ap t/");
    QTest::newRow("single quote") << QStringLiteral("'");
    QTest::newRow("two quotes") << QStringLiteral("''");
    QTest::newRow("leading quote") << QStringLiteral("'d/");
    QTest::newRow("inner quote") << QStringLiteral("a'd'M/");
    QTest::newRow("trailing quotes") << QStringLiteral("yd''");
}

void TestXAHelperDates::createUID_form()
{
    QFETCH(QString, suffix);
    // Taken before the call, so that it is a true lower bound for the time inside the uid. Both
    // have millisecond precision, so no rounding allowance is needed.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QString uid = XAHelper::createUID(suffix);

    QVERIFY2(uidPattern(suffix).match(uid).hasMatch(), qPrintable(uid));
    // Compares the tail as plain text, so this check does not rest on the escaping done in
    // uidPattern.
    QCOMPARE(uid.mid(kUidPrefixLength), suffix + QHostInfo::localHostName());
    const QDateTime made = uidTime(uid);
    QVERIFY(made.isValid());
    // Never earlier than the clock; uniqueness may push it a little ahead of it.
    QVERIFY2(made >= before, qPrintable(uid));
    // The upper bound reads the clock after the call and leaves a minute, because a uid's time may
    // run ahead of the clock.
    QVERIFY2(made <= QDateTime::currentDateTimeUtc().addSecs(60), qPrintable(uid));
}

void TestXAHelperDates::createUID_suffixesDiffer()
{
    // suffixes 0/ and 1/ in the same millisecond differ.
    const QString first = XAHelper::createUID(QStringLiteral("0/"));
    const QString second = XAHelper::createUID(QStringLiteral("1/"));
    QVERIFY(first != second);
    // the same suffix twice in a row gives two uids as well.
    const QString third = XAHelper::createUID(QString());
    const QString fourth = XAHelper::createUID(QString());
    QVERIFY(third != fourth);
    // With equal suffixes only the time part can differ, and the second has to be at least one
    // millisecond later.
    QVERIFY(uidTime(fourth) > uidTime(third));
}

// 10000 strictly rising stamps with millisecond precision span at least 9.999 seconds. A loop that
// finishes sooner can pass only if the stamps run ahead of the clock.
void TestXAHelperDates::createUID_sameSuffixTightLoopDistinct()
{
    const int count = 10000;
    for (const QString &suffix : {QString(), QStringLiteral("DESKTOP/"), QStringLiteral("12/")}) {
        const QRegularExpression pattern = uidPattern(suffix);
        QSet<QString> seen;
        // Starts empty, and an empty string sorts before any uid, so the first comparison holds.
        QString previous;
        for (int i = 0; i < count; ++i) {
            const QString uid = XAHelper::createUID(suffix);
            QVERIFY2(pattern.match(uid).hasMatch(), qPrintable(uid));
            // The fixed-width form sorts by time; each uid is later than the last.
            QVERIFY2(uid > previous, qPrintable(previous + QStringLiteral(" / ") + uid));
            previous = uid;
            seen.insert(uid);
        }
        QCOMPARE(seen.size(), count);
    }
}

// Four threads ask for uids with the same empty suffix, so nothing but the time part can keep the
// 10000 results apart.
void TestXAHelperDates::createUID_threadsDistinct()
{
    const int threadCount = 4;
    const int perThread = 2500;
    // Guards the set alone. The uids are made before the lock is taken, so the createUID calls of
    // different threads can overlap, which is the case under test.
    QMutex mutex;
    QSet<QString> seen;
    // Declared after the mutex and the set, which the thread functions use by reference, so the
    // thread objects are destroyed before them.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // QThread::create returns a thread that is not yet running and belongs to the caller; the
        // unique_ptr takes it over.
        threads.emplace_back(QThread::create([&] {
            QStringList made;
            for (int i = 0; i < perThread; ++i)
                made << XAHelper::createUID(QString());
            QMutexLocker lock(&mutex);
            for (const QString &uid : qAsConst(made))
                seen.insert(uid);
        }));
        threads.back()->start();
    }
    // All threads must have ended before the set is read below, since that read takes no lock.
    // wait() returns false after 60 seconds, which fails the test instead of hanging it.
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));
    // A uid handed out twice is stored once in the set, so a single duplicate gives 9999 instead
    // of 10000.
    QCOMPARE(seen.size(), threadCount * perThread);
}

void TestXAHelperDates::sqlStringFromDateTime_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("expected");
    // The offsets in these rows are seconds east of UTC and are subtracted to get the stored time:
    // 7200 is two hours, so 14:00 becomes 12:00.
    QTest::newRow("utc") << utc(2016, 10, 3, 12, 0) << QStringLiteral("2016-10-03 12:00:00 +0000");
    QTest::newRow("offset +2") << QDateTime(QDate(2016, 10, 3), QTime(14, 0), Qt::OffsetFromUTC, 7200)
                               << QStringLiteral("2016-10-03 12:00:00 +0000");
    // -12600 seconds is -3:30, so 22:45:09 plus 3:30 is 02:15:09 on the next day, here also in the
    // next month and year.
    QTest::newRow("offset -3:30 across midnight")
        << QDateTime(QDate(2016, 12, 31), QTime(22, 45, 9), Qt::OffsetFromUTC, -12600)
        << QStringLiteral("2017-01-01 02:15:09 +0000");
    const QDateTime local(QDate(2016, 10, 3), QTime(14, 0), Qt::LocalTime);
    QTest::newRow("local") << local << storedText(local);
    // An invalid date-time has to give an empty text. QString's comparison treats null and empty
    // as equal, so the row does not tell the two apart.
    QTest::newRow("invalid") << QDateTime() << QString();
}

void TestXAHelperDates::sqlStringFromDateTime()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::sqlStringFromDateTime(dateTime), expected);
}

void TestXAHelperDates::sqlStringFromDateTime_roundTrip()
{
    // A winter day, a summer day and the two days on which Berlin changes its clocks in 2016. At
    // noon the change is over, so the local time is unambiguous.
    for (const QDate &date : {QDate(2016, 1, 15), QDate(2016, 7, 15), QDate(2016, 3, 27), QDate(2016, 10, 30)}) {
        const QDateTime local(date, QTime(12, 34, 56), Qt::LocalTime);
        const QString stored = XAHelper::sqlStringFromDateTime(local);
        // 19 characters of date and time, a blank and five of offset.
        QCOMPARE(stored.length(), 25);
        QVERIFY(stored.endsWith(QLatin1String(" +0000")));
        QCOMPARE(XAHelper::dateTimeFromSQLString(stored), local);
    }
}

void TestXAHelperDates::currentSQLDateTime()
{
    // The stored text has whole seconds, so reading it back can give a time up to 999 milliseconds
    // before the call. The second subtracted here allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString stored = XAHelper::currentSQLDateTime();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    QCOMPARE(stored.length(), 25);
    QVERIFY(stored.endsWith(QLatin1String(" +0000")));
    const QDateTime read = XAHelper::dateTimeFromSQLString(stored);
    QVERIFY(read >= before && read <= after);
}

// Two lengths are readable: 19 characters, taken as UTC, and 25 with an offset. The UTC time is
// the clock time minus the offset, so 12:00 at -0530 is 12:00 + 5:30 = 17:30.
void TestXAHelperDates::dateTimeFromSQLString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDateTime>("expectedUtc"); // invalid: no date-time

    QTest::newRow("long form utc") << QStringLiteral("2016-10-03 12:00:00 +0000") << utc(2016, 10, 3, 12, 0);
    QTest::newRow("short form is utc") << QStringLiteral("2016-10-03 12:00:00") << utc(2016, 10, 3, 12, 0);
    QTest::newRow("offset +0200") << QStringLiteral("2016-10-03 12:00:00 +0200") << utc(2016, 10, 3, 10, 0);
    QTest::newRow("offset -0500") << QStringLiteral("2016-10-03 12:00:00 -0500") << utc(2016, 10, 3, 17, 0);
    // the offset's minutes count.
    QTest::newRow("offset -0530") << QStringLiteral("2016-10-03 12:00:00 -0530") << utc(2016, 10, 3, 17, 30);
    QTest::newRow("offset +0530") << QStringLiteral("2016-10-03 12:00:00 +0530") << utc(2016, 10, 3, 6, 30);
    // 23:00 plus 3:30 passes midnight, so the date has to move as well.
    QTest::newRow("offset -0330") << QStringLiteral("2016-10-03 23:00:00 -0330") << utc(2016, 10, 4, 2, 30);
    // The hours are zero here, so the sign is lost if it is taken from the hour number: -00 is
    // just 0. The result would then be 11:30 instead of 12:30.
    QTest::newRow("offset -0030") << QStringLiteral("2016-10-03 12:00:00 -0030") << utc(2016, 10, 3, 12, 30);
    QTest::newRow("offset +0045") << QStringLiteral("2016-10-03 12:00:00 +0045") << utc(2016, 10, 3, 11, 15);
    // A UTC time that is a local clock time skipped by a daylight-saving change.
    QTest::newRow("berlin gap") << QStringLiteral("2016-03-27 02:30:00 +0000") << utc(2016, 3, 27, 2, 30);
    // Going through local time first would shift these readings on a machine in that zone, because
    // 02:30 does not exist there on that day.
    QTest::newRow("st johns gap") << QStringLiteral("2016-03-13 02:30:00") << utc(2016, 3, 13, 2, 30);
    QTest::newRow("leap day") << QStringLiteral("2016-02-29 00:00:00 +0000") << utc(2016, 2, 29, 0, 0);

    // These three lengths lie next to the accepted 19 and 25; a reader that cut or padded the text
    // would wrongly accept them.
    QTest::newRow("20 characters") << QStringLiteral("2016-10-03 12:00:00 ") << QDateTime();
    QTest::newRow("24 characters") << QStringLiteral("2016-10-03 12:00:00 +000") << QDateTime();
    QTest::newRow("26 characters") << QStringLiteral("2016-10-03 12:00:00 +00000") << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
    // Has exactly 19 characters, so the length alone does not reject it and the content has to.
    QTest::newRow("19 garbage") << QStringLiteral("abcdefghijklmnopqrs") << QDateTime();
    QTest::newRow("T separator") << QStringLiteral("2016-10-03T12:00:00") << QDateTime();
    QTest::newRow("month 13") << QStringLiteral("2016-13-03 12:00:00 +0000") << QDateTime();
    QTest::newRow("30 February") << QStringLiteral("2016-02-30 12:00:00") << QDateTime();
    QTest::newRow("hour 24") << QStringLiteral("2016-10-03 24:00:00") << QDateTime();
    QTest::newRow("slashes") << QStringLiteral("2016/10/03 12:00:00") << QDateTime();
    // QString::toInt accepts "+016" and " 0", so a reader that relies on number conversion alone
    // would let this row and the next one through.
    QTest::newRow("sign in the year") << QStringLiteral("+016-10-03 12:00:00") << QDateTime();
    QTest::newRow("space in the minutes") << QStringLiteral("2016-10-03 12: 0:00") << QDateTime();
    // QDate has no year 0; the year before 1 is -1.
    QTest::newRow("year 0") << QStringLiteral("0000-10-03 12:00:00") << QDateTime();
    // Arabic-Indic digits for 2016. Unicode counts them as digits, so a check with QChar::isDigit
    // would let them pass; the format takes 0 to 9.
    QTest::newRow("other digits") << QString::fromUtf8("\u0662\u0660\u0661\u0666-10-03 12:00:00") << QDateTime();
}

void TestXAHelperDates::dateTimeFromSQLString()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, expectedUtc);
    const QDateTime read = XAHelper::dateTimeFromSQLString(stored);
    // An invalid expected value marks the rows that must not be readable. They end here, as the
    // conversions below need a valid time.
    if (!expectedUtc.isValid()) {
        QVERIFY(!read.isValid());
        return;
    }
    QVERIFY(read.isValid());
    // QDateTime's comparison looks at the instant and not at the spec, so a result left in UTC
    // would pass the two comparisons below. The spec is therefore checked on its own.
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
    QCOMPARE(read.toUTC(), expectedUtc);
    QCOMPARE(read, expectedUtc.toLocalTime());
}

// Fixed clock times per zone, which do not depend on Qt's conversion being used for the
// expectation too. Rows of the other zones are skipped when the test runs.
void TestXAHelperDates::dateTimeFromSQLString_localClock_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedLocal");

    const QString noon = QStringLiteral("2016-10-03 12:00:00 +0000");
    const QString noonShort = QStringLiteral("2016-10-03 12:00:00");
    // two hours east of UTC gives 14:00, long or short form.
    QTest::newRow("berlin long") << "Europe/Berlin" << noon << "2016-10-03 14:00:00";
    QTest::newRow("berlin short") << "Europe/Berlin" << noonShort << "2016-10-03 14:00:00";
    QTest::newRow("berlin winter") << "Europe/Berlin" << "2016-12-03 12:00:00 +0000" << "2016-12-03 13:00:00";
    QTest::newRow("utc") << "UTC" << noon << "2016-10-03 12:00:00";
    // India is 5:30 ahead all year, so 12:00 UTC is 17:30; dropping the half hour would show
    // 17:00.
    QTest::newRow("kolkata") << "Asia/Kolkata" << noon << "2016-10-03 17:30:00";
    QTest::newRow("kolkata own offset") << "Asia/Kolkata" << "2016-10-03 17:30:00 +0530" << "2016-10-03 17:30:00";
    // St. John's is 2:30 behind UTC in summer and 3:30 in winter, so noon UTC is 09:30 in October
    // and 08:30 in December. The offset follows the stored date, not the day of the run.
    QTest::newRow("st johns summer") << "America/St_Johns" << noon << "2016-10-03 09:30:00";
    QTest::newRow("st johns winter") << "America/St_Johns" << "2016-12-03 12:00:00" << "2016-12-03 08:30:00";
    QTest::newRow("st johns own offset") << "America/St_Johns" << "2016-10-03 09:30:00 -0230"
                                         << "2016-10-03 09:30:00";
}

void TestXAHelperDates::dateTimeFromSQLString_localClock()
{
    QFETCH(QString, zone);
    QFETCH(QString, stored);
    QFETCH(QString, expectedLocal);
    // QSKIP leaves the current row and QTest goes on with the next one.
    if (zone != currentZone())
        QSKIP("row for another zone");
    QCOMPARE(XAHelper::dateTimeFromSQLString(stored).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), expectedLocal);
    QCOMPARE(XAHelper::localDateTimeStringFromSQLString(stored), expectedLocal);
}

void TestXAHelperDates::localDateTimeStringFromSQLString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    QTest::newRow("long") << QStringLiteral("2016-10-03 12:00:00 +0000")
                          << utc(2016, 10, 3, 12, 0).toLocalTime().toString(pattern);
    QTest::newRow("short") << QStringLiteral("2016-10-03 12:00:00")
                           << utc(2016, 10, 3, 12, 0).toLocalTime().toString(pattern);
    QTest::newRow("offset") << QStringLiteral("2016-10-03 12:00:00 -0530")
                            << utc(2016, 10, 3, 17, 30).toLocalTime().toString(pattern);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("24 characters") << QStringLiteral("2016-10-03 12:00:00 +000") << QString();
    // Also 19 characters long, so it gets past a check of the length and must fail on its content.
    QTest::newRow("garbage") << QStringLiteral("not a date at all!!") << QString();
}

void TestXAHelperDates::localDateTimeStringFromSQLString()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::localDateTimeStringFromSQLString(stored), expected);
}

void TestXAHelperDates::localeStringFromSQLString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("timeOnly");
    QTest::addColumn<bool>("dateOnly");
    QTest::addColumn<QString>("expected");

    const QString stored = QStringLiteral("2016-10-03 12:00:00 +0000");
    const QDateTime local = utc(2016, 10, 3, 12, 0).toLocalTime();
    // Copies the en_US default set in initTestCase.
    const QLocale locale;
    const QString date = locale.toString(local.date(), QLocale::ShortFormat);
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    QTest::newRow("date and time") << stored << false << false << date + QLatin1Char(' ') + time;
    QTest::newRow("time only") << stored << true << false << time;
    QTest::newRow("date only") << stored << false << true << date;
    // With both flags set the result is the time alone, neither an empty text nor the two joined.
    QTest::newRow("both flags: time wins") << stored << true << true << time;
    QTest::newRow("short form") << QStringLiteral("2016-10-03 12:00:00") << false << false
                                << date + QLatin1Char(' ') + time;
    QTest::newRow("empty") << QString() << false << false << QString();
    QTest::newRow("empty time only") << QString() << true << false << QString();
    // A date without a time is not a stored form, so it gives an empty text even though a date
    // could be read from it.
    QTest::newRow("unreadable") << QStringLiteral("2016-10-03") << false << false << QString();
}

void TestXAHelperDates::localeStringFromSQLString()
{
    QFETCH(QString, stored);
    QFETCH(bool, timeOnly);
    QFETCH(bool, dateOnly);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::localeStringFromSQLString(stored, timeOnly, dateOnly), expected);
}

// The other table builds its expectations with QLocale. These literal texts also pin down the form
// itself: no padding, a two-digit year, no seconds and a 12-hour clock, so 21:05 reads 9:05 PM.
void TestXAHelperDates::localeStringFromSQLString_enUSInUTC_data()
{
    QTest::addColumn<bool>("timeOnly");
    QTest::addColumn<bool>("dateOnly");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date and time") << false << false << QStringLiteral("10/3/16 9:05 PM");
    QTest::newRow("time only") << true << false << QStringLiteral("9:05 PM");
    QTest::newRow("date only") << false << true << QStringLiteral("10/3/16");
    QTest::newRow("both flags") << true << true << QStringLiteral("9:05 PM");
}

void TestXAHelperDates::localeStringFromSQLString_enUSInUTC()
{
    QFETCH(bool, timeOnly);
    QFETCH(bool, dateOnly);
    QFETCH(QString, expected);
    if (currentZone() != QLatin1String("UTC"))
        QSKIP("fixed texts hold in UTC");
    QCOMPARE(XAHelper::localeStringFromSQLString(QStringLiteral("2016-10-03 21:05:00 +0000"), timeOnly, dateOnly),
             expected);
}

void TestXAHelperDates::localeDateStringFromSQLString_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // 23:30 UTC is already the next day east of UTC and still the day in the west.
    const QDateTime late = utc(2016, 10, 3, 23, 30);
    // In Berlin it is then 01:30 and in Kolkata 05:00 on 4 October, in St. John's 21:00 on the
    // 3rd. Taking the date from the stored text without converting it would fail in the first two
    // zones.
    QTest::newRow("late evening utc") << QStringLiteral("2016-10-03 23:30:00 +0000")
                                      << QLocale().toString(late.toLocalTime().date(), QLocale::ShortFormat);
    QTest::newRow("short form") << QStringLiteral("2016-10-03 23:30:00")
                                << QLocale().toString(late.toLocalTime().date(), QLocale::ShortFormat);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("unreadable") << QStringLiteral("2016-10-03 23:30") << QString();
}

void TestXAHelperDates::localeDateStringFromSQLString()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::localeDateStringFromSQLString(stored), expected);
}

// Without a second date the result is 1 for a past first date and 0 for a future one. With a
// second date it is 3 when that is later than the first, and 2 when it is equal or earlier.
void TestXAHelperDates::dateStateForSQLDates_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expected");

    // The rows are built before they are run, so the times keep a distance from now: an hour ahead
    // is still in the future when its row is checked.
    const QDateTime now = QDateTime::currentDateTime();
    const QString minuteAgo = XAHelper::sqlStringFromDateTime(now.addSecs(-60));
    const QString hourAhead = XAHelper::sqlStringFromDateTime(now.addSecs(3600));
    QTest::newRow("past, no second") << minuteAgo << QString() << 1;
    QTest::newRow("future, no second") << hourAhead << QString() << 0;
    // Cutting the text to 19 characters drops " +0000". The short form counts as UTC, so the
    // instant stays the same.
    QTest::newRow("past short form") << minuteAgo.left(19) << QString() << 1;
    QTest::newRow("equal") << minuteAgo << minuteAgo << 2;
    // 14:00 at +0200 is 12:00 UTC, so the instants are equal although the texts differ.
    QTest::newRow("equal in other forms") << QStringLiteral("2016-10-03 12:00:00")
                                          << QStringLiteral("2016-10-03 14:00:00 +0200") << 2;
    QTest::newRow("before") << QStringLiteral("2016-10-03 12:00:00 +0000")
                            << QStringLiteral("2016-10-03 12:00:01 +0000") << 3;
    QTest::newRow("after") << QStringLiteral("2016-10-04 12:00:00 +0000")
                           << QStringLiteral("2016-10-03 12:00:00 +0000") << 2;
    // 17:29 at +0530 is 11:59 UTC, one minute before the first date, hence 2. Ignoring the 30
    // minutes would make it 12:29 and give 3. The next row, 17:31, is 12:01 UTC and gives 3.
    QTest::newRow("before by offset minutes") << QStringLiteral("2016-10-03 12:00:00 +0000")
                                              << QStringLiteral("2016-10-03 17:29:00 +0530") << 2;
    QTest::newRow("after by offset minutes") << QStringLiteral("2016-10-03 12:00:00 +0000")
                                             << QStringLiteral("2016-10-03 17:31:00 +0530") << 3;
    // no readable first date gives 0.
    QTest::newRow("empty first") << QString() << QString() << 0;
    QTest::newRow("empty first, second set") << QString() << hourAhead << 0;
    QTest::newRow("unreadable first") << QStringLiteral("yesterday") << QString() << 0;
    QTest::newRow("unreadable first, second set") << QStringLiteral("2016-10-03 12:00:00 +000") << minuteAgo << 0;
    // A second date that is set but unreadable gives 2, not the 1 that this past first date gets
    // with an empty second.
    QTest::newRow("unreadable second") << minuteAgo << QStringLiteral("garbage") << 2;
}

void TestXAHelperDates::dateStateForSQLDates()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expected);
    QCOMPARE(XAHelper::dateStateForSQLDates(first, second), expected);
}

void TestXAHelperDates::getLocaleTimeZoneOffset()
{
    // Has to exist before the call below, because the last checks look for the logged offset in
    // its text.
    LogCapture log;
    const int offsetMinutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
    const QString text = XAHelper::getLocaleTimeZoneOffset();
    QVERIFY2(QRegularExpression(QStringLiteral("^[+-]\\d{4}$")).match(text).hasMatch(), qPrintable(text));
    // The sign applies to hours and minutes together: -0330 is -(3 * 60 + 30) = -210 minutes.
    // Reading "-03" as a number and adding 30 would give -150.
    const int sign = text.startsWith(QLatin1Char('-')) ? -1 : 1;
    QCOMPARE(sign * (text.mid(1, 2).toInt() * 60 + text.mid(3, 2).toInt()), offsetMinutes);
    QVERIFY(log.text().contains(QStringLiteral("OFFSET STRING: ")));
    QVERIFY(log.text().contains(text));
}

// The function reports the offset in force now, so zones with daylight-saving time accept two
// values, while UTC and Kolkata have one.
void TestXAHelperDates::getLocaleTimeZoneOffset_perZone()
{
    const QString zone = currentZone();
    const QString text = XAHelper::getLocaleTimeZoneOffset();
    if (zone == QLatin1String("UTC"))
        QCOMPARE(text, QStringLiteral("+0000"));
    else if (zone == QLatin1String("Asia/Kolkata"))
        QCOMPARE(text, QStringLiteral("+0530")); // not +0500
    else if (zone == QLatin1String("America/St_Johns"))
        QVERIFY2(text == QLatin1String("-0330") || text == QLatin1String("-0230"), qPrintable(text));
    else if (zone == QLatin1String("Europe/Berlin"))
        QVERIFY2(text == QLatin1String("+0100") || text == QLatin1String("+0200"), qPrintable(text));
    else
        QSKIP("no fixed expectation for this zone");
}

// Text that reads as a date is converted. Otherwise three parts split at hyphens are padded to 4,
// 2 and 2 digits, and any other number of parts gives an empty text.
void TestXAHelperDates::convertLocaleDateToSQLNotation_data()
{
    QTest::addColumn<QString>("localeDate");
    QTest::addColumn<QString>("expected");
    // en_US reads neither 3.10.2016 nor its long form; the "d.M.yyyy" pattern does.
    QTest::newRow("d.M.yyyy fallback") << QStringLiteral("3.10.2016") << QStringLiteral("2016-10-03");
    QTest::newRow("dd.MM.yyyy") << QStringLiteral("03.10.2016") << QStringLiteral("2016-10-03");
    QTest::newRow("text date") << QStringLiteral("Mon Oct 3 2016") << QStringLiteral("2016-10-03");
    QTest::newRow("locale long") << QStringLiteral("Monday, October 3, 2016") << QStringLiteral("2016-10-03");
    QTest::newRow("two parts") << QStringLiteral("2016-10") << QString();
    QTest::newRow("four parts") << QStringLiteral("2016-10-03-01") << QString();
    QTest::newRow("iso") << QStringLiteral("2016-10-03") << QStringLiteral("2016-10-03");
    QTest::newRow("no padding") << QStringLiteral("2016-2-5") << QStringLiteral("2016-02-05");
    // The parts are copied as numbers, so a day that does not exist stays in the result, and
    // dateTimeFromSQLString would refuse it later.
    QTest::newRow("no calendar check") << QStringLiteral("2016-2-30") << QStringLiteral("2016-02-30");
    QTest::newRow("short year") << QStringLiteral("16-1-5") << QStringLiteral("0016-01-05");
    // Parts that are not numbers count as 0; the result keeps the SQL shape but is no real date.
    QTest::newRow("not numbers") << QStringLiteral("a-b-c") << QStringLiteral("0000-00-00");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("unreadable") << QStringLiteral("someday") << QString();
}

void TestXAHelperDates::convertLocaleDateToSQLNotation()
{
    QFETCH(QString, localeDate);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::convertLocaleDateToSQLNotation(localeDate), expected);
}

// One to three parts split at colons are padded to two digits, and missing ones become 00. A PM
// marker adds 12 to the hour, so 10:30 PM is 22:30:00.
void TestXAHelperDates::convertLocaleTimeToSQLNotation_data()
{
    QTest::addColumn<QString>("localeTime");
    QTest::addColumn<QString>("expected");
    QTest::newRow("10:30 PM") << QStringLiteral("10:30 PM") << QStringLiteral("22:30:00");
    QTest::newRow("9 am") << QStringLiteral("9 am") << QStringLiteral("09:00:00");
    QTest::newRow("14:05") << QStringLiteral("14:05") << QStringLiteral("14:05:00");
    QTest::newRow("seconds") << QStringLiteral("1:02:03") << QStringLiteral("01:02:03");
    QTest::newRow("hour only") << QStringLiteral("7") << QStringLiteral("07:00:00");
    QTest::newRow("joined marker") << QStringLiteral("10:30PM") << QStringLiteral("22:30:00");
    QTest::newRow("p.m.") << QStringLiteral("10:30 p.m.") << QStringLiteral("22:30:00");
    QTest::newRow("P.M. with seconds") << QStringLiteral("1:02:03 P.M.") << QStringLiteral("13:02:03");
    QTest::newRow("A.M.") << QStringLiteral("11:59 A.M.") << QStringLiteral("11:59:00");
    QTest::newRow("joined am") << QStringLiteral("6am") << QStringLiteral("06:00:00");
    QTest::newRow("surrounding blanks") << QStringLiteral("  9 am ") << QStringLiteral("09:00:00");
    // 12 AM is midnight, 12 PM noon.
    QTest::newRow("12 AM") << QStringLiteral("12 AM") << QStringLiteral("00:00:00");
    QTest::newRow("12:30 a.m.") << QStringLiteral("12:30 a.m.") << QStringLiteral("00:30:00");
    // Noon is the exception to adding 12: the hour stays 12, as 24 would be out of range.
    QTest::newRow("12 PM") << QStringLiteral("12 PM") << QStringLiteral("12:00:00");
    QTest::newRow("12:45 pm") << QStringLiteral("12:45 pm") << QStringLiteral("12:45:00");
    // a or p inside another word is no marker.
    QTest::newRow("p in a word") << QStringLiteral("7:45 Spät") << QStringLiteral("07:45:00");
    QTest::newRow("a in a word") << QStringLiteral("7:45 abends") << QStringLiteral("07:45:00");
    // A marker needs its m: a single a or p leaves the hour as it is, so "8:15 P" is 08:15 and not
    // 20:15.
    QTest::newRow("lone letter a") << QStringLiteral("8:15 a") << QStringLiteral("08:15:00");
    QTest::newRow("lone letter P") << QStringLiteral("8:15 P") << QStringLiteral("08:15:00");
    QTest::newRow("word Uhr") << QStringLiteral("8:15 Uhr") << QStringLiteral("08:15:00");
    QTest::newRow("marker after word") << QStringLiteral("8:15 Uhr PM") << QStringLiteral("20:15:00");
    // An empty time means midnight, while too many parts give an empty text.
    // convertLocaleDateTimeToSQLNotation shows the same midnight for a date given alone.
    QTest::newRow("empty") << QString() << QStringLiteral("00:00:00");
    QTest::newRow("four parts") << QStringLiteral("1:2:3:4") << QString();
    QTest::newRow("four parts pm") << QStringLiteral("1:2:3:4 PM") << QString();
}

void TestXAHelperDates::convertLocaleTimeToSQLNotation()
{
    QFETCH(QString, localeTime);
    QFETCH(QString, expected);
    QCOMPARE(XAHelper::convertLocaleTimeToSQLNotation(localeTime), expected);
}

void TestXAHelperDates::convertLocaleDateTimeToSQLNotation_data()
{
    QTest::addColumn<QString>("localeDateTime");
    QTest::addColumn<QString>("expected"); // date and time; the offset of that local time follows

    QTest::newRow("date alone") << QStringLiteral("2016-10-03") << QStringLiteral("2016-10-03 00:00:00");
    QTest::newRow("date and time") << QStringLiteral("2016-10-03 22:30") << QStringLiteral("2016-10-03 22:30:00");
    QTest::newRow("date, time, marker") << QStringLiteral("2016-10-03 10:30 PM")
                                        << QStringLiteral("2016-10-03 22:30:00");
    QTest::newRow("dotted date and am") << QStringLiteral("3.10.2016 9am") << QStringLiteral("2016-10-03 09:00:00");
    // The empty date leaves its separating blank in place, hence the leading blank in the expected
    // text.
    QTest::newRow("unreadable date") << QStringLiteral("someday") << QStringLiteral(" 00:00:00");
}

void TestXAHelperDates::convertLocaleDateTimeToSQLNotation()
{
    QFETCH(QString, localeDateTime);
    QFETCH(QString, expected);
    const QDateTime local = QDateTime::fromString(expected, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Uses the offset valid on the given date, which may differ from today's in a zone with
    // daylight-saving time. The text of the unreadable row does not parse, so the current offset
    // is expected there.
    const int offsetMinutes = (local.isValid() ? local : QDateTime::currentDateTime()).offsetFromUtc() / 60;
    // Sign, hours and minutes are formatted apart because / and % on a negative number give
    // negative parts: -150 has to become "-", 02 and 30, so "-0230".
    const QString offset = QStringLiteral("%1%2%3")
                               .arg(offsetMinutes < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                               .arg(qAbs(offsetMinutes) / 60, 2, 10, QLatin1Char('0'))
                               .arg(qAbs(offsetMinutes) % 60, 2, 10, QLatin1Char('0'));
    QCOMPARE(XAHelper::convertLocaleDateTimeToSQLNotation(localeDateTime), expected + QLatin1Char(' ') + offset);

    // An empty input gives an empty text, without blanks or an offset. This and the next check do
    // not use the row, so they simply repeat for each one.
    QCOMPARE(XAHelper::convertLocaleDateTimeToSQLNotation(QString()), QString());
    // More than three parts: all three pieces stay empty.
    QCOMPARE(XAHelper::convertLocaleDateTimeToSQLNotation(QStringLiteral("2016-10-03 10 30 PM")),
             QStringLiteral("  "));
}

// Has summer and winter dates, so in Berlin or St. John's at least one row has an offset other
// than today's. Appending the current offset to each date would move that row by an hour.
void TestXAHelperDates::convertLocaleDateTimeToSQLNotation_readsBack_data()
{
    QTest::addColumn<QString>("localeDateTime");
    QTest::addColumn<QDateTime>("clock");
    QTest::newRow("autumn evening") << QStringLiteral("2016-10-03 10:30 PM") << QDateTime(QDate(2016, 10, 3), QTime(22, 30));
    QTest::newRow("winter midnight") << QStringLiteral("2017-01-15") << QDateTime(QDate(2017, 1, 15), QTime(0, 0));
    QTest::newRow("summer noon") << QStringLiteral("2017-07-15 12:00") << QDateTime(QDate(2017, 7, 15), QTime(12, 0));
}

void TestXAHelperDates::convertLocaleDateTimeToSQLNotation_readsBack()
{
    // Whatever the season now, the stored text reads back as the same local clock time.
    QFETCH(QString, localeDateTime);
    // Built without a spec, so it is a local time like the one read back.
    QFETCH(QDateTime, clock);
    const QString stored = XAHelper::convertLocaleDateTimeToSQLNotation(localeDateTime);
    QCOMPARE(stored.length(), 25);
    QCOMPARE(XAHelper::dateTimeFromSQLString(stored), clock);
}

// The include after this line brings in the meta-object code that Q_OBJECT needs for a class
// defined in a .cpp file.
QUORVANE_TEST_MAIN(TestXAHelperDates)
#include "tst_xahelper_dates.moc"
