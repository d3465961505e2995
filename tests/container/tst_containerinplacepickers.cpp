/*
 * Drives two in-place pickers of the task inspector, one for the review date and one for the
 * duration, with real mouse clicks, and checks the outcome both on screen and in the database. One
 * SQLite database, filled once, serves the whole run; before each test two of its tasks are put
 * back and the container is opened anew, and afterwards it is closed and leftover scene warnings
 * fail the test. A typical test shows a task in the inspector, clicks a section button to open a
 * picker, opens a value list, clicks a row and then clicks Set or Clear. Database reads that
 * follow a click mostly poll, because the write may come a little after the click.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "fakedialogs.h"
#include "sceneitems.h"
#include "syncrows.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QLocale>
#include <QSqlQuery>
#include <QtTest>

namespace {
// The project and task uids are spelled out again as plain literals in fill(), so a change here
// has to be made there too.
const QString Project = QStringLiteral("P-PICK");
const QString SharedProject = QStringLiteral("P-SHARED");
const QString Plain = QStringLiteral("T-PLAIN");
const QString Reviewed = QStringLiteral("T-REVIEWED");
const QString Shared = QStringLiteral("T-RO");
const QString Protected = QStringLiteral("T-PROT");
// Written in the same UTC text form that storedForm() builds, because the tests compare the
// column's text and not a parsed date.
const QString StoredReview = QStringLiteral("2030-05-06 07:00:00 +0000");
// Kept as text because stored() returns text; fill() converts it where the fixture's task needs a
// number. 95 minutes is 1 hour and 35 minutes.
const QString StoredDuration = QStringLiteral("95");
// The lists are shown unlocked up to level 3: a task raised above that
// after it was shown (by a sync, say) is no longer the user's to change.
constexpr int ProtectionAboveUnlocked = 4;
// Rows 0 to 420. A duration of 421 days is therefore the first one without a row, which
// durationShownAndSet uses as its edge case.
constexpr int DaysListRows = 421;
// Row 0 is 2010, as the index 2029 - 2010 in dayFollowsTheMonth_data shows, so 51 rows run up to
// 2060 and 2009 lies just before the list.
constexpr int YearListRows = 51;
constexpr int MinutesPerDay = 1440;
constexpr int MinutesPerHour = 60;
// Dividing a minute by this gives its row in the minute list: 37 / 5 is row 7, the row of 35.
constexpr int MinuteStep = 5;
// The bottoms of the review-date panel's date and time rows, and of the
// duration picker's buttons, in their own coordinates at scale 1.
constexpr int DateRowBottom = 80;
// Applies only to the buttons whose names start with "time"; the duration picker's buttons all
// carry "date" names and so use DateRowBottom.
constexpr int TimeRowBottom = 124;

// Builds the starting data, once per process. The && chain stops at the first statement that
// fails, so initTestCase reports any failure at all. The projects go in before the tasks that name
// them, and the later updates need the task rows to be there. T-PROT gets no raised protection
// here; its test does that itself, after the task is on show.
bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task reviewed = task("T-REVIEWED", "P-PICK", "", "Reviewed and timed");
    reviewed.duration = StoredDuration.toInt();
    Task shared = task("T-RO", "P-SHARED", "", "Not mine");
    Task guarded = task("T-PROT", "P-PICK", "", "Guarded");
    return insertProject(db, Project, QStringLiteral("Home"))
        && insertProject(db, SharedProject, QStringLiteral("Shared with me"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='owner@example.org', publish_flag=0 "
                                   "where uid=?"),
                {SharedProject})
        && insertTask(db, task("T-PLAIN", "P-PICK", "", "Plain task")) && insertTask(db, reviewed)
        && insertTask(db, shared) && insertTask(db, guarded)
        && exec(db, QStringLiteral("update aiitems set review_dt=? where uid in (?, ?, ?)"),
                {StoredReview, Reviewed, Shared, Protected})
        && exec(db, QStringLiteral("update aiitems set duration=? where uid in (?, ?)"),
                {StoredDuration, Shared, Protected});
}

// Reads one column of a task straight from the database, past every model. A NULL comes back as
// "<null>", while a failed query or an unknown uid gives "<missing>", so a comparison can tell an
// emptied value from a lost row.
QString stored(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    // A column name cannot be bound like a value, so it is put into the SQL text; callers pass
    // fixed literals only.
    query.prepare(QStringLiteral("select coalesce(%1, '<null>') from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// Undoes what a test did to T-PLAIN or T-REVIEWED. It must not be used for another uid, since
// anything but T-PLAIN is given the name and values meant for T-REVIEWED or loses its own.
bool restore(const QString &uid)
{
    // Both tasks are first emptied and renamed, then T-REVIEWED alone gets its date and duration
    // back. The change log is cleared last, so that a later changeLog() lists only what the test
    // caused.
    return TaskFixture::exec(TestDatabase::master(),
                             QStringLiteral("update aiitems set review_dt=null, duration=null, name=? where uid=?"),
                             {uid == Plain ? QStringLiteral("Plain task") : QStringLiteral("Reviewed and timed"), uid})
        && (uid != Reviewed
            || TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set review_dt=?, duration=? "
                                                                       "where uid=?"),
                                 {StoredReview, StoredDuration, Reviewed}))
        && TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog"));
}

// The stored form of a local date and time: UTC text.
QString storedForm(const QDate &date, const QTime &time)
{
    // The appended offset is plain text and is right only because toUTC() comes first. In
    // Europe/Berlin, 30 April 2027 10:15 is summer time and gives "2027-04-30 08:15:00 +0000"; 28
    // February 2029 10:15 gives 09:15.
    return QDateTime(date, time, Qt::LocalTime).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
}

// Reads the default locale's long time format, where Qt marks a 12-hour clock with AP. The data
// functions use it to choose their expected values.
bool clockHasAMPM()
{
    return QLocale().timeFormat(QLocale::LongFormat).contains(QLatin1String("AP"));
}

// Gives at least two digits, the way the buttons show numbers: 7 becomes "07" and 12 stays "12".
QString padded(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Scene coordinates make items with different parents comparable, such as a list and the button it
// belongs to.
QPointF sceneTopLeft(QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0));
}
} // namespace

// The inspector's in-place review-date and duration pickers in the real
// container, over the real task view controller and a real SQLite file:
// what they show, where their lists open, and what Set and Clear store.
class TestContainerInplacePickers : public QObject
{
    Q_OBJECT

private slots:
    // The process is prepared before any scene is opened. The database made here stays for all
    // tests, which is why init() has to repair its rows each time.
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        // Takes away warnings collected earlier, so that the check in cleanup() concerns this test
        // alone.
        SceneWarnings::take();
        QVERIFY(restore(Plain));
        QVERIFY(restore(Reviewed));
        // Opened only after the rows are restored, so the new models cannot load values left by
        // the test before.
        openScene(QSize(1100, 900));
    }

    // Qt Test runs this after a failed test too. The scene is closed before the warnings are
    // checked, so warnings raised while it is torn down also count.
    void cleanup()
    {
        closeScene();
        SceneWarnings::verifyNone();
    }

    // The review date's hour button, its list and the half-day: a 12-hour
    // clock shows 12 for 0 and noon, with AM or PM; a 24-hour clock the hour.
    void hourButtonAndList_data()
    {
        // Row positions differ by clock. The 12-hour list starts at "01", so "12" is its last row,
        // 11, and 15:00 shows "03" in row 2. The 24-hour list starts at "00", so the row equals
        // the hour.
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("hourLabel");
        QTest::addColumn<QString>("halfDay");
        QTest::addColumn<int>("markedRow");
        const bool twelve = clockHasAMPM();
        // Looked up in the context "TumblerLists" so that the expected text follows whatever
        // translation is loaded. The half-day column is compared only on a 12-hour clock.
        const QString am = QCoreApplication::translate("TumblerLists", "AM");
        const QString pm = QCoreApplication::translate("TumblerLists", "PM");
        QTest::newRow("0") << 0 << (twelve ? "12" : "00") << am << (twelve ? 11 : 0);
        QTest::newRow("12") << 12 << "12" << pm << (twelve ? 11 : 12);
        QTest::newRow("13") << 13 << (twelve ? "01" : "13") << pm << (twelve ? 0 : 13);
        QTest::newRow("15") << 15 << (twelve ? "03" : "15") << pm << (twelve ? 2 : 15);
    }

    void hourButtonAndList()
    {
        QFETCH(int, hour);
        QFETCH(QString, hourLabel);
        QFETCH(QString, halfDay);
        QFETCH(int, markedRow);
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        const bool twelve = clockHasAMPM();
        // The registration runs a 12-hour English and a 24-hour German clock.
        QCOMPARE(twelve, qgetenv("LC_ALL").startsWith("en_US"));
        QCOMPARE(panel->property("hasAMPM").toBool(), twelve);
        // The arguments are year, month, day, hour and minute, with the month counted from 1: 6 is
        // June.
        m_scene->call(panel, "goToDateTime", {2026, 6, 15, hour, 30});
        QCOMPARE(label(panel, "timeSelectorHour"), hourLabel);
        // The half-day button must be hidden on a 24-hour clock, not merely left blank.
        QCOMPARE(panelPart(panel, "timeSelectorAMPM")->isVisible(), twelve);
        if (twelve)
            QCOMPARE(label(panel, "timeSelectorAMPM"), halfDay);
        // Checked on both clocks: the panel keeps its half-day, 0 before noon and 1 from noon on,
        // even when no button shows it.
        QCOMPARE(panel->property("ampm").toInt(), hour >= 12 ? 1 : 0);

        // The list's model is read only after the list has opened; its size and first entry prove
        // that the right clock's list was built.
        QQuickItem *list = openList(panel, "timeSelectorHour");
        QVERIFY(list);
        QCOMPARE(list->property("model").toStringList().size(), twelve ? 12 : 24);
        QCOMPARE(list->property("model").toStringList().value(0), twelve ? QStringLiteral("01") : QStringLiteral("00"));
        QCOMPARE(firstMarkedListRow(list), markedRow);
        QCOMPARE(list->property("lineCount").toInt(), 5);
        // A second click on any button only closes the list.
        clickItem(panelPart(panel, "timeSelectorMinutes"));
        QTRY_VERIFY(!openedList());
    }

    // Choosing from the hour and AM/PM lists: the half-day shown stays when
    // the hour changes; the half-day list moves the hour by twelve.
    void hourChoices_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");
        if (clockHasAMPM()) {
            // Row 3 of the 12-hour list is "04"; with PM kept, that is 4 + 12 = 16.
            QTest::newRow("03 PM, choose 04") << 15 << "timeSelectorHour" << 3 << 16;
            // Row 11 is "12", and 12 AM is hour 0, not 12. The next case is its counterpart: 12 PM
            // stays 12.
            QTest::newRow("09 AM, choose 12") << 9 << "timeSelectorHour" << 11 << 0;
            QTest::newRow("12 PM, choose 12") << 12 << "timeSelectorHour" << 11 << 12;
            // In the half-day list row 0 is AM and row 1 is PM. Choosing the half already shown
            // must leave the hour alone, so noon with PM stays 12 and 9 with AM stays 9.
            QTest::newRow("noon, choose PM") << 12 << "timeSelectorAMPM" << 1 << 12;
            QTest::newRow("noon, choose AM") << 12 << "timeSelectorAMPM" << 0 << 0;
            QTest::newRow("midnight, choose PM") << 0 << "timeSelectorAMPM" << 1 << 12;
            QTest::newRow("09 AM, choose AM") << 9 << "timeSelectorAMPM" << 0 << 9;
        } else {
            // On a 24-hour clock the row is the hour itself, and there is no half-day list to
            // test.
            QTest::newRow("choose 15") << 9 << "timeSelectorHour" << 15 << 15;
            QTest::newRow("choose 00") << 9 << "timeSelectorHour" << 0 << 0;
        }
    }

    void hourChoices()
    {
        QFETCH(int, hour);
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(int, expected);
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        m_scene->call(panel, "goToDateTime", {2026, 6, 15, hour, 0});
        QQuickItem *list = openList(panel, qPrintable(button));
        QVERIFY(list);
        QVERIFY(chooseRow(list, row));
        // The list closes once a row is taken; the panel's values are read after that, when the
        // choice has gone through.
        QTRY_VERIFY(!openedList());
        QCOMPARE(panel->property("hour").toInt(), expected);
        QCOMPARE(panel->property("ampm").toInt(), expected >= 12 ? 1 : 0);
        // Nothing is stored before Set.
        QCOMPARE(stored(Plain, "review_dt"), QStringLiteral("<null>"));
    }

    // The day list has the days of the month shown on the panel.
    void dayList_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // A leap year and a common year are both covered, so a fixed length for February would
        // fail one of them.
        QTest::newRow("February 2016") << 2016 << 2 << 29;
        QTest::newRow("February 2017") << 2017 << 2 << 28;
        QTest::newRow("April") << 2026 << 4 << 30;
        QTest::newRow("January") << 2026 << 1 << 31;
    }

    void dayList()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        m_scene->call(panel, "goToDateTime", {year, month, 10, 9, 0});
        QCOMPARE(label(panel, "dateSelectorMonth"), padded(month));
        // The controller counts months from 0 while the panel counts from 1, hence the - 1: April
        // is 4 on the panel and code 3 here.
        QCOMPARE(infoLabel(panel, "dateSelectorMonth"), m_controller->monthHRForCode(month - 1));
        // QDate numbers Monday 1 to Sunday 7, whereas the controller's codes have Sunday as 0; the
        // remainder turns 7 into 0 and leaves the rest. 10 April 2026 is a Friday, code 5.
        QCOMPARE(infoLabel(panel, "dateSelectorDay"),
                 m_controller->weekdayHRForCode(QDate(year, month, 10).dayOfWeek() % 7));
        QCOMPARE(infoLabel(panel, "dateSelectorYear"), QString());
        QQuickItem *list = openList(panel, "dateSelectorDay");
        QVERIFY(list);
        const QStringList rows = list->property("model").toStringList();
        QCOMPARE(rows.size(), days);
        QCOMPARE(rows.last(), QString::number(days));
        // The panel shows the 10th, and day 1 is row 0.
        QCOMPARE(firstMarkedListRow(list), 9);
    }

    // A month or year without the day shown brings the day to the month's
    // last, and Set stores that real date.
    void dayFollowsTheMonth_data()
    {
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<QDate>("expected");
        // Row 3 of the month list is April, which has no 31st, so the day falls to 30.
        QTest::newRow("31 March, April") << QDate(2027, 3, 31) << "dateSelectorMonth" << 3 << QDate(2027, 4, 30);
        // The row is the distance from 2010, the list's first year: 2029 is row 19. That year has
        // no 29 February, so the day falls to 28.
        QTest::newRow("29 February 2028, 2029") << QDate(2028, 2, 29) << "dateSelectorYear" << 2029 - 2010
                                                << QDate(2029, 2, 28);
    }

    void dayFollowsTheMonth()
    {
        QFETCH(QDate, shown);
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(QDate, expected);
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        m_scene->call(panel, "goToDateTime", {shown.year(), shown.month(), shown.day(), 10, 15});
        QQuickItem *list = openList(panel, qPrintable(button));
        QVERIFY(list);
        QVERIFY(chooseRow(list, row));
        // The corrected day must be on the button before Set is clicked, so the test sees the day
        // change on the panel itself and not only in what is stored.
        QTRY_COMPARE(label(panel, "dateSelectorDay"), padded(expected.day()));
        clickItem(footerPart(panel, "setButton"));
        QTRY_COMPARE(stored(Plain, "review_dt"), storedForm(expected, QTime(10, 15)));
        // The list must match exactly: a second write, or a write to another task, would add a row
        // and fail here.
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-PLAIN"});
    }

    // "Now" keeps the minute as it is; the minute list marks its 5-minute row.
    void nowKeepsTheExactMinute()
    {
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        // The clock is read on both sides of the click because the minute may turn in between; the
        // panel may match either reading.
        const QDateTime before = QDateTime::currentDateTime();
        clickItem(panelPart(panel, "nowStrip_"));
        const QDateTime after = QDateTime::currentDateTime();
        const int minutes = panel->property("minutes").toInt();
        QVERIFY(minutes == before.time().minute() || minutes == after.time().minute());
        QCOMPARE(label(panel, "timeSelectorMinutes"), padded(minutes));
        QQuickItem *list = openList(panel, "timeSelectorMinutes");
        QVERIFY(list);
        // Whole-number division finds the row below an uneven minute: at minute 37 the button
        // shows "37" and the list marks row 7, which is 35.
        QCOMPARE(firstMarkedListRow(list), minutes / MinuteStep);
        clickItem(panelPart(panel, "timeSelectorMinutes"));
        QTRY_VERIFY(!openedList());
        clickItem(footerPart(panel, "setButton"));
        // The exact time is not known beforehand, so this waits for any value to replace the NULL.
        QTRY_VERIFY(stored(Plain, "review_dt") != QLatin1String("<null>"));
        // The first 19 characters are the date and time without the offset. The text is parsed
        // without converting from UTC, so only the minute may be compared; it agrees because the
        // time zone used here is whole hours from UTC.
        const QDateTime storedAt = QDateTime::fromString(stored(Plain, "review_dt").left(19),
                                                         QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(storedAt.time().minute(), minutes);
    }

    // A stored year outside the list shows, and marks no row of the list.
    void yearOutsideTheListMarksNoRow()
    {
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        m_scene->call(panel, "goToDateTime", {2009, 3, 1, 9, 0});
        QCOMPARE(label(panel, "dateSelectorYear"), QStringLiteral("2009"));
        QQuickItem *list = openList(panel, "dateSelectorYear");
        QVERIFY(list);
        QCOMPARE(list->property("model").toStringList().size(), YearListRows);
        // firstMarkedListRow gives -1 when no row is marked. 2009 is one year before the first
        // row, so a list that marked its nearest row would be caught.
        QCOMPARE(firstMarkedListRow(list), -1);
    }

    // A task without a review date opens on tomorrow at 09:00; Set stores
    // that in UTC, Clear empties it; one change-log row for each.
    void setTomorrowThenClear()
    {
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        const QDate tomorrow = QDate::currentDate().addDays(1);
        QCOMPARE(label(panel, "dateSelectorDay"), padded(tomorrow.day()));
        QCOMPARE(label(panel, "dateSelectorMonth"), padded(tomorrow.month()));
        QCOMPARE(label(panel, "dateSelectorYear"), QString::number(tomorrow.year()));
        // The hour is read from the property because the button's label depends on the clock in
        // use.
        QCOMPARE(panel->property("hour").toInt(), 9);
        QCOMPARE(label(panel, "timeSelectorMinutes"), QStringLiteral("00"));
        clickItem(footerPart(panel, "setButton"));
        // storedForm() does the same local-to-UTC conversion, so the expected text is right in
        // both summer and winter.
        QTRY_COMPARE(stored(Plain, "review_dt"), storedForm(tomorrow, QTime(9, 0)));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-PLAIN"});
        // The inspector shows the stored date, and the panel stays open on it.
        QTRY_VERIFY(m_scene->item("mapExtInspector")->property("itemReviewDTS").toString().size() > 0);
        QCOMPARE(part("extInspectorReviewDateLabel")->property("text"),
                 m_scene->item("mapExtInspector")->property("itemReviewDTS"));
        QVERIFY(panel->isVisible());

        clickItem(footerPart(panel, "clearButton"));
        QTRY_COMPARE(stored(Plain, "review_dt"), QStringLiteral("<null>"));
        // The log is not emptied between the two clicks, so the Set's row is still there and the
        // Clear's row follows it.
        QCOMPARE(SyncRows::changeLog(), (QStringList{"UPDATE aiitems T-PLAIN", "UPDATE aiitems T-PLAIN"}));
    }

    // A time the clocks skip (02:30 when summer time begins) is refused with
    // a word to the user; the stored review date stays.
    void skippedTimeIsRefused()
    {
        // The dates below depend on the zone. On 28 March 2027 Berlin's clocks go from 02:00
        // straight to 03:00, so 02:30 does not exist there; in a zone without that jump the test
        // would mean nothing.
        QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
        // Has to exist before Set is clicked, since it collects the message headings that the test
        // counts.
        FakeDialogPresenter dialogs;
        QQuickItem *panel = openReviewDatePanel(Reviewed);
        QVERIFY(panel);
        m_scene->call(panel, "goToDateTime", {2027, 3, 28, 2, 30});
        clickItem(footerPart(panel, "setButton"));
        // The message is awaited first. It shows that Set has been dealt with, and only then does
        // an unchanged row mean a refusal and not a write still to come.
        QTRY_COMPARE(dialogs.messageHeadings.size(), 1);
        QCOMPARE(stored(Reviewed, "review_dt"), StoredReview);
        QCOMPARE(SyncRows::changeLog(), QStringList());
        // An hour later exists.
        m_scene->call(panel, "goToDateTime", {2027, 3, 28, 3, 30});
        clickItem(footerPart(panel, "setButton"));
        // 03:30 is already summer time, two hours ahead of UTC, which gives 01:30.
        QTRY_COMPARE(stored(Reviewed, "review_dt"), QStringLiteral("2027-03-28 01:30:00 +0000"));
        // Still the one message from the refused time: the accepted one raised none.
        QCOMPARE(dialogs.messageHeadings.size(), 1);
    }

    // The duration's three buttons show a loaded duration; Set sends the
    // whole 5-minute steps.
    void durationShownAndSet_data()
    {
        // The labels are days, hours and minutes. 1500 is 1 day (1440) and 1 hour (60) with 0
        // minutes left; 7 shows as "05", and Set then sends 5.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("sent");
        QTest::newRow("0") << 0 << QStringList{"00", "00", "00"} << 0;
        QTest::newRow("90") << 90 << QStringList{"00", "01", "30"} << 90;
        QTest::newRow("1500") << 1500 << QStringList{"01", "01", "00"} << 1500;
        QTest::newRow("7") << 7 << QStringList{"00", "00", "05"} << 5;
        QTest::newRow("421 days") << 421 * MinutesPerDay << QStringList{"421", "00", "00"} << 421 * MinutesPerDay;
    }

    void durationShownAndSet()
    {
        QFETCH(int, minutes);
        QFETCH(QStringList, labels);
        QFETCH(int, sent);
        // Written before the picker is opened, because selecting the task is what loads the
        // duration into the inspector.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set duration=? where uid=?"),
                                  {minutes, Plain}));
        QQuickItem *picker = openDurationPicker(Plain);
        QVERIFY(picker);
        // The picker keeps the exact loaded value, 7 for instance, even though its minute button
        // shows the lower step.
        QCOMPARE(picker->property("durationInMinutes").toInt(), minutes);
        // The duration picker uses the date picker's button names: Day holds the days, Month the
        // hours and Year the minutes.
        QCOMPARE(label(picker, "dateSelectorDay"), labels.at(0));
        QCOMPARE(label(picker, "dateSelectorMonth"), labels.at(1));
        QCOMPARE(label(picker, "dateSelectorYear"), labels.at(2));
        QCOMPARE(infoLabel(picker, "dateSelectorDay"), QCoreApplication::translate("PickerDuration", "Days"));
        QQuickItem *list = openList(picker, "dateSelectorDay");
        QVERIFY(list);
        QCOMPARE(list->property("model").toStringList().size(), DaysListRows);
        // 421 days is one more than the last row, 420, so nothing may be marked although the
        // button shows "421".
        QCOMPARE(firstMarkedListRow(list), minutes / MinutesPerDay < DaysListRows
                                                               ? minutes / MinutesPerDay : -1);
        clickItem(panelPart(picker, "dateSelectorDay"));
        QTRY_VERIFY(!openedList());
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));

        clickItem(footerPart(picker, "setButton"));
        QTRY_COMPARE(stored(Plain, "duration").toInt(), sent);
    }

    // Days, hours and steps chosen from their lists make the total; Clear
    // sends 0 whatever the buttons show.
    void durationChosenThenCleared()
    {
        QQuickItem *picker = openDurationPicker(Reviewed);
        QVERIFY(picker);
        // Each number is a row: row 2 is 2 days, row 3 is 3 hours and row 4 is the fifth step, 20
        // minutes. All three buttons are set, so nothing of the 95 minutes loaded remains.
        const QList<QPair<const char *, int>> choices{{"dateSelectorDay", 2}, {"dateSelectorMonth", 3},
                                                      {"dateSelectorYear", 4}};
        for (const auto &choice : choices) {
            QQuickItem *list = openList(picker, choice.first);
            QVERIFY(list);
            QVERIFY(chooseRow(list, choice.second));
            QTRY_VERIFY(!openedList());
        }
        QCOMPARE(label(picker, "dateSelectorYear"), QStringLiteral("20"));
        // Choosing rows changes only the picker; the stored value stays until Set.
        QCOMPARE(stored(Reviewed, "duration"), StoredDuration);
        clickItem(footerPart(picker, "setButton"));
        // 2 * 1440 + 3 * 60 + 4 * 5 = 2880 + 180 + 20 = 3080.
        const int total = 2 * MinutesPerDay + 3 * MinutesPerHour + 4 * MinuteStep;
        QCOMPARE(total, 3080);
        QTRY_COMPARE(stored(Reviewed, "duration"), QString::number(total));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-REVIEWED"});
        // The timeline names the stored duration again.
        QTRY_VERIFY(part("extInspectorTimelineDurationLabel")->property("text").toString().size() > 0);

        clickItem(footerPart(picker, "clearButton"));
        QTRY_COMPARE(stored(Reviewed, "duration").toInt(), 0);
        // One row for Set and one for Clear.
        QCOMPARE(SyncRows::changeLog().size(), 2);
    }

    // Set and Clear of both pickers write nothing for a task of a read-only
    // project or above the unlocked protection level.
    void guardedTasksKeepTheirValues_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("raisedProtection");
        // 0 means that the protection level is left as it is; the project alone has to stop the
        // write.
        QTest::newRow("read-only shared project") << Shared << 0;
        QTest::newRow("protected above the unlocked level") << Protected << ProtectionAboveUnlocked;
    }

    // Calls the pickers' handlers and the controller directly instead of clicking, so the refusal
    // is tested without any button having to be on show.
    void guardedTasksKeepTheirValues()
    {
        QFETCH(QString, uid);
        QFETCH(int, raisedProtection);
        // The task is shown first and its level raised afterwards. The other way round, the list
        // would be loaded with a task already above the unlocked level, which is a different case.
        QVERIFY(showInInspector(uid));
        if (raisedProtection > 0)
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set protectionlevel=? where uid=?"),
                                      {raisedProtection, uid}));
        // Empties the log so that the comparison with an empty list at the end covers only the
        // calls below.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
        QQuickItem *reviewPanel = part("extInspectorReviewDateInPlacePicker");
        QQuickItem *durationPicker = part("extInspectorDurationInPlacePickerSelector");
        // This date, and the 120 minutes loaded below, differ from the stored values, so a write
        // that got through would show in the columns.
        m_scene->call(reviewPanel, "goToDateTime", {2031, 1, 2, 9, 0});
        m_scene->call(reviewPanel, "setDateClicked_");
        m_controller->reviewDatePickerClearDate();
        m_scene->call(durationPicker, "loadDuration", {120});
        m_scene->call(durationPicker, "setDurationFromPicker");
        m_scene->call(durationPicker, "clearDuration");
        QCOMPARE(stored(uid, "review_dt"), StoredReview);
        QCOMPARE(stored(uid, "duration"), StoredDuration);
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    // Opening a list first commits a title being typed.
    void openingAListCommitsTheTitle()
    {
        QQuickItem *panel = openReviewDatePanel(Plain);
        QVERIFY(panel);
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        m_scene->call(inspector, "editTitle");
        QTRY_VERIFY(part("extInspectorTitleInput")->property("isEditing").toBool());
        // Moves the cursor behind the text, so that the typed " soon" is added to the title and
        // gives "Plain task soon".
        QTest::keyClick(m_scene->window, Qt::Key_End);
        for (const char key : QByteArray(" soon"))
            QTest::keyClick(m_scene->window, key);
        QQuickItem *list = openList(panel, "dateSelectorMonth");
        QVERIFY(list);
        // Nothing in the test ends the editing, neither Enter nor a click elsewhere; opening the
        // list is the only thing that can have saved the name.
        QTRY_COMPARE(stored(Plain, "name"), QStringLiteral("Plain task soon"));
        QVERIFY(list->isVisible());
    }

    // Each value button of both pickers opens its own list, as wide as its
    // values need, marked on the value shown; a second click closes it.
    void everyValueButtonOpensItsList_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("width");
        // Widths are for scale 1 and are multiplied by the picker's pixelScaleFactor when
        // compared.
        QTest::newRow("review day") << "review" << "dateSelectorDay" << "day" << 72;
        QTest::newRow("review month") << "review" << "dateSelectorMonth" << "month" << 112;
        QTest::newRow("review year") << "review" << "dateSelectorYear" << "year" << 72;
        QTest::newRow("review hour") << "review" << "timeSelectorHour" << "hour" << 64;
        QTest::newRow("review minutes") << "review" << "timeSelectorMinutes" << "minutes" << 64;
        QTest::newRow("duration days") << "duration" << "dateSelectorDay" << "days" << 72;
        QTest::newRow("duration hours") << "duration" << "dateSelectorMonth" << "hours" << 64;
        // Both pickers have a list of type "minutes" with the same width, though it opens from a
        // differently named button in each.
        QTest::newRow("duration minutes") << "duration" << "dateSelectorYear" << "minutes" << 64;
    }

    void everyValueButtonOpensItsList()
    {
        QFETCH(QString, picker);
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(int, width);
        QQuickItem *shown = picker == QLatin1String("review") ? openReviewDatePanel(Plain) : openDurationPicker(Plain);
        QVERIFY(shown);
        QQuickItem *list = openList(shown, qPrintable(button));
        QVERIFY(list);
        // The lists share one object name, so the type is what tells whether this button opened
        // its own list.
        QCOMPARE(list->property("pickerType").toString(), type);
        QCOMPARE(list->width(), width * shown->property("pixelScaleFactor").toReal());
        QVERIFY(list->property("lineCount").toInt() > 0);
        clickItem(panelPart(shown, qPrintable(button)));
        QTRY_VERIFY(!openedList());
    }

    // A list opens right under its button, scrolled or not, and below a
    // title that takes two lines.
    void listSitsUnderItsButton_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<bool>("longTitle");
        QTest::newRow("review day") << "review" << "dateSelectorDay" << 0 << false;
        QTest::newRow("review minutes") << "review" << "timeSelectorMinutes" << 0 << false;
        QTest::newRow("review minutes, two-line title") << "review" << "timeSelectorMinutes" << 0 << true;
        QTest::newRow("duration hours") << "duration" << "dateSelectorMonth" << 0 << false;
        // The scroll is in pixels of the inspector's sections and is applied after the picker is
        // open, before its list is.
        QTest::newRow("duration hours, scrolled") << "duration" << "dateSelectorMonth" << 100 << false;
        QTest::newRow("duration minutes, scrolled, two-line title") << "duration" << "dateSelectorYear" << 100 << true;
    }

    void listSitsUnderItsButton()
    {
        QFETCH(QString, picker);
        QFETCH(QString, button);
        QFETCH(int, scroll);
        QFETCH(bool, longTitle);
        // A short window, so that the sections scroll.
        closeScene();
        // init() has already opened the taller window, so that scene must be closed before this
        // one takes its place.
        openScene(QSize(1100, 600));
        QQuickItem *shown = picker == QLatin1String("review") ? openReviewDatePanel(Plain) : openDurationPicker(Plain);
        QVERIFY(shown);
        if (longTitle) {
            // Measured before the name changes; a higher header later on proves that the title
            // really takes a second line.
            const qreal oneLine = part("extInspectorHeader")->height();
            // The name is changed in the database directly, so the task has to be shown again for
            // the inspector to pick it up.
            QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set name=? where uid=?"),
                                      {QStringLiteral("A title long enough to need a second line in the inspector's "
                                                      "header, and then some more words to be sure of it"),
                                       Plain}));
            // The open picker stays open for the reloaded task.
            QVERIFY(showInInspector(Plain));
            QTRY_VERIFY(part("extInspectorHeader")->height() > oneLine);
            QVERIFY(shown->isVisible());
        }
        QObject *flickable = part("extInspectorScrollView")->property("flickableItem").value<QObject *>();
        QVERIFY(flickable);
        if (scroll > 0) {
            // Makes sure there is enough content to scroll by this much; otherwise the position
            // set below would lie beyond the end.
            QVERIFY(flickable->property("contentHeight").toReal() - flickable->property("height").toReal() >= scroll);
            flickable->setProperty("contentY", scroll);
        }
        // Also checks the unscrolled cases: opening the picker must not have moved the sections.
        QCOMPARE(flickable->property("contentY").toInt(), scroll);
        QQuickItem *opener = panelPart(shown, qPrintable(button));
        QQuickItem *list = openList(shown, qPrintable(button));
        QVERIFY(list);
        // Taken after the list has opened, so that button and list are measured in the same layout
        // even if opening the list moved something.
        const QPointF buttonBottomLeft = opener->mapToScene(QPointF(0, opener->height()));
        QCOMPARE(sceneTopLeft(list), buttonBottomLeft);
        // The row's bottom is measured within the picker, so neither the scroll position nor a
        // two-line title changes it: 80 for "date" buttons and 124 for "time" buttons.
        const int rowBottom = button.startsWith(QLatin1String("time")) ? TimeRowBottom : DateRowBottom;
        QCOMPARE(opener->mapToItem(shown, QPointF(0, opener->height())).y(), qreal(rowBottom));
    }

private:
    void openScene(const QSize &windowSize)
    {
        ContainerOptions options;
        options.windowSize = windowSize;
        // Fills the controller and the scene; the model comes later, when showInInspector first
        // shows a task.
        QVERIFY(openControlledContainer(m_controller, m_scene, options));
    }

    void closeScene()
    {
        // The model is handed over together with the scene and controller that it was used with,
        // so the three end together.
        closeControlledContainer(m_controller, m_scene, m_model);
    }

    // Shows the task's project and selects the task, which loads the inspector.
    QQuickItem *showInInspector(const QString &uid)
    {
        ViewCase view;
        // T-RO is the only task in the shared project; each other task is looked for in P-PICK.
        view.uid = uid == Shared ? SharedProject : Project;
        QQuickItem *inspector = showTaskInInspector(*m_controller, *m_scene, m_model, view, uid);
        // setProperty returns true only for a property the inspector really declares, so a renamed
        // property gives null here and the test fails at once. It is set on each call, before any
        // picker is opened.
        return inspector && inspector->setProperty("useInPlacePickers", true) ? inspector : nullptr;
    }

    // The section's button opens its in-place picker; null when it does not show.
    QQuickItem *openPicker(const QString &uid, const char *button, const char *picker)
    {
        // The task has to be loaded before the section button is clicked, or the picker would open
        // on another task's values.
        if (!showInInspector(uid))
            return nullptr;
        clickItem(part(button));
        QQuickItem *shown = part(picker);
        // Visible alone is not enough: the height must be above 0 and the place steady, because
        // the next clicks go to positions worked out from it. Each wait gives up after 5 seconds.
        return shown && QTest::qWaitFor([shown] { return shown->isVisible() && shown->height() > 0; }, 5000)
                   && cameToRest(shown)
               ? shown
               : nullptr;
    }

    // The section grown by the picker may bring the scroll bar, which
    // narrows the picker a frame later: waits until it keeps its place.
    static bool cameToRest(QQuickItem *item)
    {
        // Starts as an empty rectangle, so the first look cannot match an item that has a size; at
        // least two looks, 50 ms apart, have to agree.
        QRectF last;
        return QTest::qWaitFor([&] {
            QTest::qWait(50);
            // Mapped to the scene so that a move of any parent item counts as well, not just a
            // change of the item's own geometry.
            const QRectF now = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const bool still = now == last;
            last = now;
            return still;
        }, 5000);
    }

    QQuickItem *openReviewDatePanel(const QString &uid)
    {
        return openPicker(uid, "extInspectorReviewDatePicker", "extInspectorReviewDateInPlacePicker");
    }

    QQuickItem *openDurationPicker(const QString &uid)
    {
        return openPicker(uid, "extInspectorDurationPicker", "extInspectorDurationInPlacePickerSelector");
    }

    // Searches the whole inspector by object name, and gives null when the inspector or the named
    // item is not there.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        return inspector ? descendantNamed(inspector, QString::fromLatin1(name)) : nullptr;
    }

    static QQuickItem *panelPart(QQuickItem *panel, const char *name)
    {
        return descendantNamed(panel, QString::fromLatin1(name));
    }

    // Does the same search as panelPart, so it finds any descendant of that name and not only one
    // in the footer.
    static QQuickItem *footerPart(QQuickItem *panel, const char *name) { return panelPart(panel, name); }

    // A missing button gives a text that no real label has, so the comparison fails with a
    // readable reason and does not crash on a null pointer.
    static QString label(QQuickItem *panel, const char *button)
    {
        QQuickItem *shown = panelPart(panel, button);
        return shown ? shown->property("mainLabel").toString() : QStringLiteral("(no button)");
    }

    static QString infoLabel(QQuickItem *panel, const char *button)
    {
        QQuickItem *shown = panelPart(panel, button);
        return shown ? shown->property("infoLabel").toString() : QStringLiteral("(no button)");
    }

    // The value list on show over the inspector; null when none is.
    QQuickItem *openedList() const
    {
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        // Every value list has the same object name and closed ones may still exist, so visibility
        // decides. The first visible one is returned, which relies on no more than one being open.
        for (QQuickItem *item : descendantItems(inspector)) {
            if (item->objectName() == QLatin1String("genericPicker_") && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // A click on the button opens its list.
    QQuickItem *openList(QQuickItem *panel, const char *button)
    {
        // No list may be open beforehand, since a click on a button would then only close it.
        clickItem(panelPart(panel, button));
        return QTest::qWaitFor([this] { return openedList() != nullptr; }, 5000) ? openedList() : nullptr;
    }

    // A missing or hidden item records a failure and no click is sent. QVERIFY leaves only this
    // function, so the caller goes on to its own checks.
    void clickItem(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY2(item->isVisible(), qPrintable(item->objectName()));
        // Scene coordinates are the window's own, which is what mouseClick expects.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre);
    }

    // Scrolls the list to the row and clicks it.
    // Scrolls the list to the row as the wheel would and clicks it.
    bool chooseRow(QQuickItem *list, int row)
    {
        // value() gives null for an index outside the list, which is turned into false below.
        QQuickItem *shownRow = listPickerRows(list).value(row);
        auto *flickable = list->property("flickableItem").value<QQuickItem *>();
        if (!shownRow || !flickable)
            return false;
        // The column lays out its rows when the window is next drawn.
        QPointF centre;
        const auto inView = [&] {
            // The last position that still fills the view, or 0 when the whole list fits. With 240
            // of content in a view of 100, a row at 220 scrolls to 140 and not past the end.
            const qreal furthest = qMax<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
            // Scrolled again on every try, because the row's position and the content height can
            // still change while the list is being laid out.
            flickable->setProperty("contentY", qMin(shownRow->y(), furthest));
            const QRectF shown = flickable->mapRectToScene(QRectF(0, 0, flickable->width(), flickable->height()));
            // Kept outside the lambda because the click below uses the last centre found. The row
            // counts as reachable only if this point lies inside the visible part of the list.
            centre = shownRow->mapToScene(QPointF(shownRow->width() / 2, shownRow->height() / 2));
            return shownRow->isVisible() && shown.contains(centre);
        };
        // Settled: in view at the same place a moment later.
        QPointF before;
        const auto settled = [&] {
            if (!inView())
                return false;
            // Two looks 50 ms apart must give the same centre, otherwise the click could land on a
            // neighbouring row.
            before = centre;
            QTest::qWait(50);
            return inView() && centre == before;
        };
        if (!QTest::qWaitFor(settled, 3000))
            return false;
        // True means that the click was sent; whether the choice took effect is for the caller to
        // check.
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    // All three are made anew for each test: openScene fills the controller and scene,
    // showInInspector passes the model on to be set, and closeScene gives them all up.
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
};

// The class has Q_OBJECT inside a source file, so the moc file has to be included below, after the
// class is complete, for its slots to be found as tests.
QUORVANE_TEST_MAIN(TestContainerInplacePickers)

#include "tst_containerinplacepickers.moc"
