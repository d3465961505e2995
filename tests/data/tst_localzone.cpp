// Local clock conversions without a zone lookup per conversion give what
// QDateTime gives, and the date texts stay as they were: around midnight,
// across the clock changes of the local zone, on the hour a change skips and
// on the hour it shows twice. Registered with TZ unset and once per zone.
#include "localzone.h"
#include "repeatwindow.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QLocale>
#include <QTimeZone>
#include <QtTest>

#include <ctime>

namespace {
constexpr qint64 QuarterHourMSecs = 15 * 60 * 1000;
constexpr qint64 DayMSecs = 24 * 3600 * 1000;

// The clock changes of the local zone in a year, as QDateTime sees them: the
// UTC moments where the offset of the hour before differs from the hour after.
QList<qint64> clockChangesIn(int year)
{
    QList<qint64> changes;
    const qint64 first = QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 last = QDateTime(QDate(year + 1, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    int before = QDateTime::fromMSecsSinceEpoch(first, Qt::UTC).toLocalTime().offsetFromUtc();
    for (qint64 at = first + QuarterHourMSecs; at <= last; at += QuarterHourMSecs) {
        const int offset = QDateTime::fromMSecsSinceEpoch(at, Qt::UTC).toLocalTime().offsetFromUtc();
        if (offset != before)
            changes << at;
        before = offset;
    }
    return changes;
}

// The stored text of a UTC moment, as the database holds it.
QString storedText(qint64 utcMSecs)
{
    return XAHelper::sqlStringFromDateTime(QDateTime::fromMSecsSinceEpoch(utcMSecs, Qt::UTC));
}

// The texts as they were made before: through a local QDateTime.
QString referenceLocaleText(const QString &stored)
{
    const QDateTime local = XAHelper::dateTimeFromSQLString(stored);
    const QLocale locale;
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(local.time(), QLocale::ShortFormat);
}
} // namespace

class TestLocalZone : public QObject
{
    Q_OBJECT

private slots:
    void init() { LocalZone::forget(); }

    void conversionsMatchQDateTime_data();
    void conversionsMatchQDateTime();
    void clockTimeNearAChangeIsTheFirstOrAfterTheGap();
    void occurrenceTextsAcrossAChange();
    void followsAChangeOfTheZone();
    void noUtcDayHoldsTwoChangesThatCancel();
};

// Each row names a UTC moment around which two days are walked in quarter
// hours (and a second either side of each step).
void TestLocalZone::conversionsMatchQDateTime_data()
{
    QTest::addColumn<qint64>("around");
    const auto at = [](int y, int m, int d, int h = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC).toMSecsSinceEpoch();
    };
    QTest::newRow("a winter midnight") << at(2027, 1, 15);
    QTest::newRow("a summer midnight") << at(2027, 7, 15);
    QTest::newRow("new year's eve") << at(2026, 12, 31, 23);
    QTest::newRow("a leap day") << at(2028, 2, 29, 12);
    QTest::newRow("before 1970") << at(1969, 12, 31, 12);
    QTest::newRow("the time_t limit of 2038") << at(2038, 1, 19, 3);
    const QList<qint64> changes2027 = clockChangesIn(2027);
    const QList<qint64> changes2040 = clockChangesIn(2040);
    for (int i = 0; i < changes2027.size(); ++i)
        QTest::addRow("change %d of 2027", i + 1) << changes2027.at(i);
    for (int i = 0; i < changes2040.size(); ++i)
        QTest::addRow("change %d of 2040", i + 1) << changes2040.at(i);
}

void TestLocalZone::conversionsMatchQDateTime()
{
    QFETCH(qint64, around);
    const QLocale locale;
    for (qint64 step = around - DayMSecs; step <= around + DayMSecs; step += QuarterHourMSecs) {
        for (qint64 utc : {step - 1000, step, step + 1000}) {
            const QDateTime reference = QDateTime::fromMSecsSinceEpoch(utc, Qt::UTC).toLocalTime();
            QDate date;
            QTime time;
            LocalZone::clockTimeAt(utc, &date, &time);
            QCOMPARE(date, reference.date());
            QCOMPARE(time, reference.time());

            // The clock time read back, with a skipped hour and a doubled one as before.
            const QDateTime occurrence = XAHelper::repeatOccurrenceAt(reference.date(), reference.time());
            QCOMPARE(LocalZone::utcMSecsAt(reference.date(), reference.time()), occurrence.toMSecsSinceEpoch());

            const QString stored = storedText(utc);
            QCOMPARE(XAHelper::localeStringFromSQLString(stored), referenceLocaleText(stored));
            QCOMPARE(XAHelper::localeStringFromSQLString(stored, true),
                     locale.toString(reference.time(), QLocale::ShortFormat));
            QCOMPARE(XAHelper::localeDateStringFromSQLString(stored),
                     locale.toString(reference.date(), QLocale::ShortFormat));
            QCOMPARE(XAHelper::localDateTimeStringFromSQLString(stored),
                     reference.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
}

// Clock times that a change day skips or shows twice, by the minute.
void TestLocalZone::clockTimeNearAChangeIsTheFirstOrAfterTheGap()
{
    const QList<qint64> changes = clockChangesIn(2027) + clockChangesIn(2040);
    if (changes.isEmpty())
        QSKIP("the local zone has no clock change");
    for (qint64 change : changes) {
        const QDateTime before = QDateTime::fromMSecsSinceEpoch(change - 1000, Qt::UTC).toLocalTime();
        for (int minute = -180; minute <= 180; ++minute) {
            const QDateTime wall = QDateTime(before.date(), before.time(), Qt::UTC).addSecs(60 * minute);
            const QDateTime occurrence = XAHelper::repeatOccurrenceAt(wall.date(), wall.time());
            QCOMPARE(LocalZone::utcMSecsAt(wall.date(), wall.time()), occurrence.toMSecsSinceEpoch());
        }
    }
}

// A daily rule through a window that holds the year's changes: each
// occurrence's stored text is the one its local day and clock time gave.
void TestLocalZone::occurrenceTextsAcrossAChange()
{
    const QList<qint64> changes = clockChangesIn(2027);
    const QDate firstDay =
        changes.isEmpty() ? QDate(2027, 3, 20) : QDateTime::fromMSecsSinceEpoch(changes.first()).date().addDays(-3);
    for (const QTime clock : {QTime(0, 0), QTime(1, 30), QTime(2, 30), QTime(3, 0), QTime(23, 59, 59)}) {
        const QDateTime from(firstDay, QTime(0, 0));
        const QDateTime till(firstDay.addDays(7), QTime(23, 59));
        RepeatWindow window(from, till);
        QStringList found;
        QVERIFY(window.occurrences(
            XAHelper::sqlStringFromDateTime(QDateTime(firstDay.addDays(-400), clock)), QString(), QStringLiteral("d01"),
            &found));
        // Every day of the window, the last one up to its end's clock time.
        QStringList expected;
        for (int day = 0; day < 8; ++day) {
            if (day < 7 || clock <= till.time())
                expected << XAHelper::sqlStringFromDateTime(XAHelper::repeatOccurrenceAt(firstDay.addDays(day), clock));
        }
        QCOMPARE(found, expected);
    }
}

// A program that runs while the user travels meets a new zone: TZ set in
// the process stands for it here.
void TestLocalZone::followsAChangeOfTheZone()
{
    const QByteArray zone = qgetenv("TZ");
    const bool zoneWasSet = qEnvironmentVariableIsSet("TZ");
    const qint64 noon = QDateTime(QDate(2027, 7, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    QDate date;
    QTime time;
    LocalZone::clockTimeAt(noon, &date, &time);

    qputenv("TZ", "Asia/Kolkata");
    tzset();
    // The zone is looked at once a second at most.
    QTest::qWait(1100);
    LocalZone::clockTimeAt(noon, &date, &time);
    QCOMPARE(time, QTime(17, 30));

    if (zoneWasSet)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
    QTest::qWait(1100);
    LocalZone::clockTimeAt(noon, &date, &time);
    QCOMPARE(time, QDateTime::fromMSecsSinceEpoch(noon, Qt::UTC).toLocalTime().time());
}

// A UTC day's offset is read at its first and its last second: a zone whose
// clock went forth and back within one UTC day would be misread. None does
// in the zone data of this machine.
void TestLocalZone::noUtcDayHoldsTwoChangesThatCancel()
{
    const QDateTime from(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime till(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC);
    int zones = 0;
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone::OffsetDataList transitions = QTimeZone(id).transitions(from, till);
        ++zones;
        for (int i = 2; i < transitions.size(); ++i) {
            const int offsetBefore = transitions.at(i - 2).offsetFromUtc;
            const QTimeZone::OffsetData &first = transitions.at(i - 1);
            const QTimeZone::OffsetData &second = transitions.at(i);
            const bool sameDay =
                first.atUtc.toMSecsSinceEpoch() / DayMSecs == second.atUtc.toMSecsSinceEpoch() / DayMSecs;
            const bool cancels = first.offsetFromUtc != offsetBefore && second.offsetFromUtc == offsetBefore;
            QVERIFY2(!sameDay || !cancels,
                     qPrintable(QString::fromLatin1(id) + QLatin1Char(' ') + first.atUtc.toString(Qt::ISODate)));
        }
    }
    QVERIFY(zones > 100);
}

QUORVANE_TEST_MAIN(TestLocalZone)
#include "tst_localzone.moc"
