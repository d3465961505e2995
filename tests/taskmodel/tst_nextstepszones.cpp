// The Next Steps review over a window holding a daylight-saving change day
// gives the same rows, on the same local days, whatever the local time zone:
// registered once with TZ unset and once per zone.
#include "actionmodel.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"
#include "xahelper.h"

#include <QSettings>

using namespace TaskFixture;

namespace {
// Europe's spring change in 2027 falls on Sunday 28 March, at 02:00 local.
const QDate ChangeDay(2027, 3, 28);

QDateTime local(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(ChangeDay.addDays(dayOffset), QTime(hour, minute));
}

Task task(const QString &uid, const QString &rule, const QDateTime &start, const QDateTime &review = {})
{
    Task t;
    t.uid = uid;
    t.name = uid;
    t.project = QStringLiteral("P-ZONES");
    t.repeat = rule;
    t.start = start;
    t.review = review;
    return t;
}

// Each row as uid@local day of its occurrence or review date, sections by name.
QStringList rowsByLocalDay(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const QString uid = model.data(index.sibling(row, 2)).toString();
        if (uid.startsWith(QLatin1String("INTERNAL "))) {
            rows << uid.section(QLatin1Char(' '), -1);
        } else {
            const QString occurrence = model.data(index.sibling(row, 26)).toString();
            const QString stored = occurrence.isEmpty() ? model.data(index.sibling(row, 15)).toString() : occurrence;
            const QDateTime when = XAHelper::dateTimeFromSQLString(stored).toLocalTime();
            rows << uid + QLatin1Char('@') + when.date().toString(Qt::ISODate);
        }
        rows += rowsByLocalDay(model, index);
    }
    return rows;
}
} // namespace

class TestNextStepsZones : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { TestDatabase::closeMaster(); }

    void rowsAreTheSameInEveryZone()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(insertProject(db, QStringLiteral("P-ZONES"), QStringLiteral("Zones")));
        // Daily at nine, and daily at half past two, an hour that does not
        // exist on the change day where the clocks skip it.
        QVERIFY(insertTask(db, task(QStringLiteral("NINE"), QStringLiteral("d01"), local(-10, 9))));
        QVERIFY(insertTask(db, task(QStringLiteral("GAP"), QStringLiteral("d01"), local(-10, 2, 30))));
        // Every Sunday, the change day among them.
        QVERIFY(insertTask(db, task(QStringLiteral("SUNDAY"), QStringLiteral("w01:1000000"), local(-14, 18))));
        // Plain review dates at the edges of the change day and of the window.
        QVERIFY(insertTask(db, task(QStringLiteral("EARLY"), QString(), {}, local(0, 1, 30))));
        QVERIFY(insertTask(db, task(QStringLiteral("LATE"), QString(), {}, local(0, 23, 30))));
        QVERIFY(insertTask(db, task(QStringLiteral("FIRST"), QString(), {}, local(-2, 0, 0))));
        QVERIFY(insertTask(db, task(QStringLiteral("AFTER"), QString(), {}, local(3, 0, 0))));

        ViewCase view;
        view.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
        view.from = local(-2, 0);
        view.till = local(2, 23, 59);
        view.reviewScope = 1;
        const auto model = view.build(db);
        // Occurrences come first, newest first, each task's in a run.
        QCOMPARE(rowsByLocalDay(*model),
                 QStringList({"SUNDAY@2027-03-28", "GAP@2027-03-30", "GAP@2027-03-29", "GAP@2027-03-28",
                              "GAP@2027-03-27", "GAP@2027-03-26", "NINE@2027-03-30", "NINE@2027-03-29",
                              "NINE@2027-03-28", "NINE@2027-03-27", "NINE@2027-03-26", "FIRST@2027-03-26",
                              "EARLY@2027-03-28", "LATE@2027-03-28"}));
    }

    // Europe's autumn change in 2027 falls on Sunday 31 October, St John's on
    // 7 November: there the clock shows the hour before it twice.
    void clockTimeShownTwiceIsTheFirst_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("clockTime");
        QTest::newRow("Europe, 02:30") << QDate(2027, 10, 31) << QTime(2, 30);
        QTest::newRow("St John's, 01:30") << QDate(2027, 11, 7) << QTime(1, 30);
        QTest::newRow("an ordinary day") << QDate(2027, 10, 20) << QTime(2, 30);
    }

    void clockTimeShownTwiceIsTheFirst()
    {
        QFETCH(QDate, day);
        QFETCH(QTime, clockTime);
        const QDateTime occurrence = XAHelper::repeatOccurrenceAt(day, clockTime);
        QCOMPARE(occurrence.toLocalTime().date(), day);
        QCOMPARE(occurrence.toLocalTime().time(), clockTime);
        // No earlier moment of the day shows the same clock time.
        const QDateTime utc = occurrence.toUTC();
        for (int minutes = 30; minutes <= 120; minutes += 30) {
            const QDateTime earlier = utc.addSecs(-60 * minutes).toLocalTime();
            QVERIFY2(earlier.date() != day || earlier.time() != clockTime, qPrintable(earlier.toString(Qt::ISODate)));
        }
        // Asked again, after conversions of other days, the answer stays.
        QDateTime(day.addDays(-60), clockTime).toMSecsSinceEpoch();
        QCOMPARE(XAHelper::repeatOccurrenceAt(day, clockTime).toUTC(), utc);
    }
};

QUORVANE_TEST_MAIN(TestNextStepsZones)
#include "tst_nextstepszones.moc"
