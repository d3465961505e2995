/*
 * Drives the in-place pickers in a real window with mouse clicks and script calls, then reads the
 * task's database row to see what arrived. init() gives each test a new scene; a test then usually
 * selects a task, builds one picker with load(), presets it, clicks its buttons and compares
 * storedTask() and the change log. Values travel from the picker to the scene's controller,
 * exposed to QML as QtHandler, and from there to the selected task, so selectTask() has to come
 * before a click that stores. The lookup helpers search m_window, which load() fills. Expected UTC
 * times depend on the process's TZ.
 */
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "xaglobalshandler.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
const QString PickerProject = QStringLiteral("P-PICK");
const QString StartField = QStringLiteral("start_dt");
const QString EndField = QStringLiteral("end_dt");
// The day wheel's row for today. Tomorrow is therefore row 701, and reviewWheelRows() checks the
// number against the picker's own todayIndex.
constexpr int TumblerToday = 700;
// Far enough to leave the day wheel: 700 + 800 gives index 1500, a row the wheel does not have.
constexpr int ReviewDaysAhead = 800;
constexpr int TopSecretLevel = 5;
// Which days of the calendar: the shown month's own, or those of the months beside it.
enum class Month { Shown, Neighbour };

// A task starting late on 4 March 2017 (UTC), one plain, one reviewed
// further ahead than the review wheel reaches, one of a project shared to
// read only.
bool buildPickerFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    Task farReview = task("R1", "P-PICK");
    farReview.review = at(ReviewDaysAhead, 10);
    Task readOnly = task("RO1", "P-RO");
    // Level 2 differs from both values readOnlyTaskKeepsItsLevel() tries to write, 4 by "Set" and
    // 0 by "Clear", so either write would show.
    readOnly.protection = 2;
    bool ok = insertProject(db, PickerProject, QStringLiteral("Pickers"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"));
    // Once one insert fails, ok stays false and the remaining tasks are skipped, so the caller
    // sees the failure.
    for (const Task &t : {task("C1", "P-PICK"), task("D1", "P-PICK"), farReview, readOnly})
        ok = ok && insertTask(db, t);
    // The moment is chosen to fall on different local days: 23:30 UTC on 4 March is 00:30 on 5
    // March in Berlin and 13:30 on 4 March in Honolulu. calendarOpensOnTheLocalDay() rests on that
    // difference.
    return ok && exec(db, QStringLiteral("update aiitems set start_dt='2017-03-04 23:30:00 +0000' where uid='C1'"));
}

// Reads one column of a task as text. SQL null comes back as "<null>", and a failed query or an
// unknown uid as "<missing>", so a comparison can tell an emptied column from an absent row.
QString storedTask(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    // A placeholder can bind a value but not a column name, so the column is pasted into the
    // statement and has to be a literal from the tests; the uid is bound.
    query.prepare(QStringLiteral("select coalesce(%1, '<null>') from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// Tests that expect UTC times take the Honolulu value whenever this is false, which holds because
// initTestCase() admits just these two zones.
bool inBerlin()
{
    return qgetenv("TZ") == "Europe/Berlin";
}

// Lists the visual children depth first, a parent before its own children and without the item
// itself. Helpers that return the first match depend on this order.
QList<QQuickItem *> descendants(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems())
        found << child << descendants(child);
    return found;
}

// The visible rows of a wheel's style that show this text in the label font.
QQuickItem *wheelLabel(QQuickItem *picker, const QString &text)
{
    // Items named "focusText", which tumblerStyle() looks up separately, are passed over even when
    // they show the same text. The result is null while no row matches, so a caller can poll for
    // it.
    for (QQuickItem *item : descendants(picker)) {
        if (item->objectName() == QLatin1String("label") && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}
} // namespace

// The inspector's in-place calendar, wheels and protection picker in a real
// scene, handing their values to the real task view controller over a real
// database, in zones east and west of UTC.
class TestInPlacePickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt can queue or record a signal argument only if it knows the type, so the pointer type
        // is registered before the first scene exists.
        qRegisterMetaType<UndoRedoObject *>();
        // A failure here makes Qt Test skip the test functions, so none runs in a zone for which
        // it has no expected values.
        QVERIFY(inBerlin() || qgetenv("TZ") == "Pacific/Honolulu");
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildPickerFixture));
    }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        showList(*m_scene, TaskViewFixture::project(qPrintable(PickerProject)));
        // Cleared after the list is shown, so that the change log compared in a test starts empty
        // and holds just what the test itself caused.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
    }

    // Tears down in order of dependence: the window's items need the engine, and the engine's
    // context holds a plain pointer to the scene's controller. The check for warnings comes last
    // so that it also covers those raised during teardown.
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // Presets select a day and show its month; values outside their ranges roll over.
    void calendarGoesToDate_data()
    {
        QTest::addColumn<QList<int>>("preset");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QString>("title");
        QTest::newRow("31 January 2016") << QList<int>{2016, 0, 31} << QDate(2016, 1, 31) << "January 2016";
        // Months count from 0, so 11 is December and 12 rolls over to January of the next year.
        QTest::newRow("month 12 of 2016") << QList<int>{2016, 12, 1} << QDate(2017, 1, 1) << "January 2017";
        // Month 2 is March, and day 0 is the day before its first: 28 February, as 2017 is no leap
        // year.
        QTest::newRow("day 0 of March 2017") << QList<int>{2017, 2, 0} << QDate(2017, 2, 28) << "February 2017";
        const QDate today = QDate::currentDate();
        QTest::newRow("0, 0, 0 is today") << QList<int>{0, 0, 0} << today
                                          << QLocale(QStringLiteral("en_US")).toString(today, "MMMM yyyy");
    }

    void calendarGoesToDate()
    {
        QFETCH(QList<int>, preset);
        QFETCH(QDate, selected);
        QFETCH(QString, title);
        QQuickItem *picker = load(calendarScene(StartField));
        QVERIFY(picker);
        // A QML function with untyped parameters takes each one as a QVariant. Passing a plain int
        // would match no signature, and invokeMethod() would return false.
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, preset[0]), Q_ARG(QVariant, preset[1]),
                                          Q_ARG(QVariant, preset[2])));
        QCOMPARE(selectedDate(), selected);
        QCOMPARE(part("dateText")->property("text").toString(), title);
        QVERIFY(part("weekNumbers")->isVisible());
    }

    // The arrows move the shown month across the year's end; the selection stays.
    void calendarMonthArrows()
    {
        QQuickItem *picker = load(calendarScene(StartField));
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, 2016), Q_ARG(QVariant, 11),
                                          Q_ARG(QVariant, 24)));
        click(part("nextMonth"));
        QCOMPARE(part("dateText")->property("text").toString(), QStringLiteral("January 2017"));
        click(part("previousMonth"));
        click(part("previousMonth"));
        // Starting from December 2016 (month 11), one step forward and two back end in November,
        // while the selected 24 December is now outside the shown month.
        QCOMPARE(part("dateText")->property("text").toString(), QStringLiteral("November 2016"));
        QCOMPARE(selectedDate(), QDate(2016, 12, 24));
    }

    // A day of the next month selects it and brings its month into view.
    void calendarNeighbourMonthDay()
    {
        QQuickItem *picker = load(calendarScene(StartField));
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, 2017), Q_ARG(QVariant, 0),
                                          Q_ARG(QVariant, 10)));
        // 31 January 2017 is a Tuesday, so 1 February shares its week row. The December days
        // beside January are from the end of that month, so a neighbouring "1" can only be 1
        // February.
        QQuickItem *first = dayNumber(QStringLiteral("1"), Month::Neighbour);
        QVERIFY(first);
        click(first);
        QCOMPARE(selectedDate(), QDate(2017, 2, 1));
        QCOMPARE(part("dateText")->property("text").toString(), QStringLiteral("February 2017"));
        // The same day now carries the object name of the shown month's own days, which proves
        // that the grid moved along with the title.
        QVERIFY(dayNumber(QStringLiteral("1"), Month::Shown));
    }

    // "Set" and "Clear" carry the field's name; "Set" the selected day, month from 0.
    void calendarSetAndClear_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("start") << StartField;
        QTest::newRow("due") << EndField;
    }

    void calendarSetAndClear()
    {
        QFETCH(QString, field);
        QQuickItem *picker = load(calendarScene(field));
        QVERIFY(picker);
        // These signals are declared in QML and have no C++ member to point to, so the spy finds
        // them by their signature text.
        QSignalSpy set(picker, SIGNAL(calendarPickerSetDate(QString, int, int, int)));
        QSignalSpy cleared(picker, SIGNAL(calendarPickerClearDate(QString)));
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, 2017), Q_ARG(QVariant, 2),
                                          Q_ARG(QVariant, 1)));
        click(dayNumber(QStringLiteral("5"), Month::Shown));
        // Browsing away changes nothing of what "Set" sends.
        click(part("nextMonth"));
        click(part("setButton"));
        QCOMPARE(set.size(), 1);
        // The 5 comes from the clicked day rather than from the preset 1, and month 2 is still
        // March although the calendar shows April by then.
        QCOMPARE(set.first(), (QVariantList{field, 2017, 2, 5}));
        click(part("clearButton"));
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.first(), QVariantList{field});
    }

    // A picked day is 09:00 local time, stored in UTC; "Clear" removes it.
    void calendarDayIsStoredAtNineLocal()
    {
        selectTask(QStringLiteral("D1"));
        QQuickItem *picker = load(calendarScene(EndField));
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, 2027), Q_ARG(QVariant, 0),
                                          Q_ARG(QVariant, 1)));
        click(dayNumber(QStringLiteral("15"), Month::Shown));
        click(part("setButton"));
        // January is winter time in Berlin, so 09:00 there is 08:00 UTC; Honolulu is ten hours
        // behind UTC, which makes it 19:00 on the same date.
        QCOMPARE(storedTask(QStringLiteral("D1"), "end_dt"),
                 inBerlin() ? QStringLiteral("2027-01-15 08:00:00 +0000") : QStringLiteral("2027-01-15 19:00:00 +0000"));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems D1"});
        click(part("clearButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "end_dt"), QStringLiteral("<null>"));
        // "Clear" logs an update of its own; the two changes to one task are not merged into one
        // entry.
        QCOMPARE(SyncRows::changeLog(), (QStringList{"UPDATE aiitems D1", "UPDATE aiitems D1"}));
    }

    // The stored moment opens on its local day and is stored back as that
    // day at 09:00 local time.
    void calendarOpensOnTheLocalDay()
    {
        const QModelIndex index = selectTask(QStringLiteral("C1"));
        QQuickItem values;
        // A bare item stands in for the inspector's node: the controller sets the task's values on
        // it as properties, which are then read back by name.
        m_scene->controller.loadValuesInNode(&values, QString(), index);
        const QList<int> local{values.property("itemStartYear").toInt(), values.property("itemStartMonth").toInt(),
                               values.property("itemStartDay").toInt()};
        // The month is counted from 0 here too, so these three numbers can go straight into
        // goToDate().
        QCOMPARE(local, inBerlin() ? (QList<int>{2017, 2, 5}) : (QList<int>{2017, 2, 4}));

        QQuickItem *picker = load(calendarScene(StartField));
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "goToDate", Q_ARG(QVariant, local[0]), Q_ARG(QVariant, local[1]),
                                          Q_ARG(QVariant, local[2])));
        click(part("setButton"));
        // The original 23:30 UTC is gone although the day was not changed: 09:00 on 5 March in
        // Berlin is 08:00 UTC, and 09:00 on 4 March in Honolulu is 19:00 UTC.
        QCOMPARE(storedTask(QStringLiteral("C1"), "start_dt"),
                 inBerlin() ? QStringLiteral("2017-03-05 08:00:00 +0000") : QStringLiteral("2017-03-04 19:00:00 +0000"));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems C1"});
    }

    // Rows fade with their distance from the band; the band's row takes the
    // larger font.
    void tumblerStyle_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("labelFontSize");
        QTest::addColumn<int>("blockPixels");
        QTest::addColumn<int>("labelPixels");
        QTest::newRow("scale 1") << 1.0 << 11 << 11 << 9;
        // Scale and font size double together, and both expected pixel sizes double with them.
        QTest::newRow("scale 2") << 2.0 << 22 << 22 << 18;
    }

    void tumblerStyle()
    {
        QFETCH(qreal, scale);
        QFETCH(int, labelFontSize);
        QFETCH(int, blockPixels);
        QFETCH(int, labelPixels);
        QQuickItem *picker = load(QByteArrayLiteral("PickerSecurityLevel { pixelScaleFactor: %1; labelFontSize: %2 }")
                                      .replace("%1", QByteArray::number(scale))
                                      .replace("%2", QByteArray::number(labelFontSize)));
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "loadProtectionLevel", Q_ARG(QVariant, 0)));
        // The wheel's rows may appear only after the event loop has run, so the lookup is repeated
        // until it succeeds or times out.
        QTRY_VERIFY(wheelLabel(picker, QStringLiteral("L2: Restricted")));
        QQuickItem *twoAway = wheelLabel(picker, QStringLiteral("L2: Restricted"));
        // With L0 in the band, L2 is two rows away, and the formula gives about 0.378. The
        // tolerance absorbs floating-point rounding.
        QVERIFY(qAbs(twoAway->property("opacity").toReal() - (1.1 - 0.8 * 230 / 255)) < 0.001);
        QCOMPARE(twoAway->property("font").value<QFont>().pixelSize(), labelPixels);
        // The row in the band is looked up under its own object name, "focusText", because its
        // font differs from that of the "label" rows.
        QQuickItem *inBand = nullptr;
        for (QQuickItem *item : descendants(picker)) {
            if (item->objectName() == QLatin1String("focusText")
                && item->property("text").toString() == QLatin1String("L0: Unclassified"))
                inBand = item;
        }
        QVERIFY(inBand);
        QCOMPARE(inBand->property("font").value<QFont>().pixelSize(), blockPixels);
        QCOMPARE(picker->width(), 320 * scale);
    }

    // The review wheels take the preset's rows; the minute is the minute itself.
    void reviewWheelRows_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("today at 14:35") << QByteArray("goToIndex(700, 14, 35)") << QList<int>{700, 14, 35};
        // Tomorrow is one row past today, 700 + 1 = 701.
        QTest::newRow("no review date") << QByteArray("goToTomorrow(9, 0)") << QList<int>{701, 9, 0};
        // Only the time of the given date counts: the day row is today's 700 whatever the date,
        // and the 40 seconds are dropped rather than rounded up to the next minute.
        QTest::newRow("now at 23:59:40") << QByteArray("goToTime_(new Date(2026, 5, 15, 23, 59, 40))")
                                         << QList<int>{700, 23, 59};
        // Minute 7 has a row of its own here, unlike on the duration wheel, whose minute rows are
        // five minutes apart.
        QTest::newRow("08:07 shown exactly") << QByteArray("goToIndex(702, 8, 7)") << QList<int>{702, 8, 7};
    }

    void reviewWheelRows()
    {
        QFETCH(QByteArray, call);
        QFETCH(QList<int>, rows);
        QQuickItem *picker = load("PickerReviewDateTumbler {}");
        QVERIFY(picker);
        QCOMPARE(picker->property("todayIndex").toInt(), TumblerToday);
        evaluate(call);
        QCOMPARE(wheelRows("dateTimePickerTumbler", 3), rows);
    }

    // An untouched "Set" stores the preset again: tomorrow at 09:00 for a
    // task without a review date, nothing new for a date beyond the wheel.
    void reviewSetUntouched()
    {
        selectTask(QStringLiteral("D1"));
        QQuickItem *picker = load("PickerReviewDateTumbler {}");
        QVERIFY(picker);
        evaluate("goToTomorrow(9, 0)");
        click(part("setButton"));
        // Built in local time and converted afterwards, so the expected text follows the zone of
        // the run and any clock change before tomorrow.
        const QDateTime tomorrow(QDate::currentDate().addDays(1), QTime(9, 0), Qt::LocalTime);
        QCOMPARE(storedTask(QStringLiteral("D1"), "review_dt"),
                 tomorrow.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000"));

        // The picker is kept and just the selected task changes, so the day wheel still stands on
        // tomorrow's row 701 when the far date is loaded.
        const QModelIndex far = selectTask(QStringLiteral("R1"));
        QQuickItem values;
        m_scene->controller.loadValuesInNode(&values, QString(), far);
        const QString before = storedTask(QStringLiteral("R1"), "review_dt");
        evaluate(QByteArrayLiteral("goToIndex(%1, 10, 0)")
                     .replace("%1", QByteArray::number(values.property("itemReviewDayIndex").toInt())));
        // 700 for today plus 800 days gives 1500, which confirms that the preset really lies
        // beyond the wheel.
        QCOMPARE(values.property("itemReviewDayIndex").toInt(), TumblerToday + ReviewDaysAhead);
        // The day wheel keeps its row; the others move.
        QCOMPARE(wheelRows("dateTimePickerTumbler", 3), (QList<int>{TumblerToday + 1, 10, 0}));
        click(part("setButton"));
        // Had "Set" read the wheels, it would have stored tomorrow at 10:00. The unchanged column
        // shows that an untouched picker sends its preset.
        QCOMPARE(storedTask(QStringLiteral("R1"), "review_dt"), before);
        click(part("clearButton"));
        QCOMPARE(storedTask(QStringLiteral("R1"), "review_dt"), QStringLiteral("<null>"));
    }

    void durationWheelRows_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("0") << 0 << QList<int>{0, 0, 0};
        // The rows are days, hours and steps of five minutes: 90 minutes is 1 hour and 30 minutes,
        // and 30 / 5 is row 6.
        QTest::newRow("90") << 90 << QList<int>{0, 1, 6};
        // 16 hours take 960 of the 1000 minutes, and the remaining 40 are row 8.
        QTest::newRow("1000") << 1000 << QList<int>{0, 16, 8};
        // One day is 1440 minutes, which leaves 60, one full hour.
        QTest::newRow("1500") << 1500 << QList<int>{1, 1, 0};
        // 7 / 5 is rounded down to row 1, so the wheel shows 5 although the preset is 7.
        QTest::newRow("7 shows 5") << 7 << QList<int>{0, 0, 1};
        // The day count is past the end of the wheel, so its row stays at 0 instead of moving to
        // the last one.
        QTest::newRow("200 days keeps the day row") << 200 * 1440 << QList<int>{0, 0, 0};
    }

    void durationWheelRows()
    {
        QFETCH(int, minutes);
        QFETCH(QList<int>, rows);
        QQuickItem *picker = load("PickerDurationTumbler {}");
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "loadDuration", Q_ARG(QVariant, minutes)));
        QCOMPARE(wheelRows("durationPickerTumbler", 3), rows);
        QVERIFY(wheelLabel(picker, QStringLiteral("2 days")) || wheelLabel(picker, QStringLiteral("2 hours")));
    }

    // "Set" stores what the turned wheels show, or the untouched preset;
    // "Clear" stores 0.
    void durationSet_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QList<int>>("turnedTo");
        QTest::addColumn<QString>("stored");
        // 89 days, 23 hours and 55 minutes: 128160 + 1380 + 55 = 129595.
        QTest::newRow("largest") << 0 << QList<int>{89, 23, 11} << "129595";
        // Turning the wheels discards the preset altogether: the result is 2 × 60 = 120, with
        // nothing left of the 7.
        QTest::newRow("turned after 7") << 7 << QList<int>{0, 2, 0} << "120";
        QTest::newRow("untouched 7") << 7 << QList<int>() << "7";
        // 130000 minutes is more than the largest value the wheels can show, 129595, and still has
        // to come back unchanged.
        QTest::newRow("untouched 130000") << 130000 << QList<int>() << "130000";
    }

    void durationSet()
    {
        QFETCH(int, preset);
        QFETCH(QList<int>, turnedTo);
        QFETCH(QString, stored);
        selectTask(QStringLiteral("D1"));
        QQuickItem *picker = load("PickerDurationTumbler {}");
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "loadDuration", Q_ARG(QVariant, preset)));
        // An empty list turns no wheel, which is how the "untouched" rows leave the picker at its
        // preset.
        for (int column = 0; column < turnedTo.size(); ++column)
            turnWheel("durationPickerTumbler", column, turnedTo[column]);
        click(part("setButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "duration"), stored);
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems D1"});
        click(part("clearButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "duration"), QStringLiteral("0"));
    }

    // The level in the band is stored; "Clear" stores L0; no password is asked.
    void protectionLevel()
    {
        // The library is unlocked to L5: the task stays in the list at every level.
        ViewCase unlocked = TaskViewFixture::project(qPrintable(PickerProject));
        unlocked.authenticationLevel = TopSecretLevel;
        // Replaces the list that init() showed, so the selection has to be made after this call.
        showList(*m_scene, unlocked);
        selectTask(QStringLiteral("D1"));
        QQuickItem *picker = load("PickerSecurityLevel {}");
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "loadProtectionLevel", Q_ARG(QVariant, 3)));
        QCOMPARE(wheelRows("securityPickerTumbler", 1), QList<int>{3});
        click(part("setButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "protectionlevel"), QStringLiteral("3"));
        turnWheel("securityPickerTumbler", 0, 5);
        click(part("setButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "protectionlevel"), QStringLiteral("5"));
        click(part("clearButton"));
        QCOMPARE(storedTask(QStringLiteral("D1"), "protectionlevel"), QStringLiteral("0"));
        // One entry for each stored level: 3, 5 and 0.
        QCOMPARE(SyncRows::changeLog().size(), 3);

        // A level beyond the wheel leaves it on its row; the controller
        // refuses such a level.
        QVERIFY(QMetaObject::invokeMethod(picker, "loadProtectionLevel", Q_ARG(QVariant, 7)));
        QCOMPARE(picker->property("protectionLevel").toInt(), 7);
        // The wheel is still on the 5 it was last turned to. "Clear" stored 0 without moving it,
        // and the 7 changes just the picker's property.
        QCOMPARE(wheelRows("securityPickerTumbler", 1), QList<int>{5});
        // Called directly, without the picker, so that the refusal tested is the controller's own.
        // Neither the column nor the count of log entries may change.
        m_scene->controller.selectedItemProtectionLevelChanged(7);
        QCOMPARE(storedTask(QStringLiteral("D1"), "protectionlevel"), QStringLiteral("0"));
        QCOMPARE(SyncRows::changeLog().size(), 3);
    }

    // Both buttons are pressed on the task of the read-only project; its level must stay at 2, and
    // the empty log shows that no change was recorded either.
    void readOnlyTaskKeepsItsLevel()
    {
        showList(*m_scene, TaskViewFixture::project("P-RO"));
        selectTask(QStringLiteral("RO1"));
        QQuickItem *picker = load("PickerSecurityLevel {}");
        QVERIFY(picker);
        QVERIFY(QMetaObject::invokeMethod(picker, "loadProtectionLevel", Q_ARG(QVariant, 4)));
        click(part("setButton"));
        click(part("clearButton"));
        QCOMPARE(storedTask(QStringLiteral("RO1"), "protectionlevel"), QStringLiteral("2"));
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

private:
    // Returns QML text that connects the picker's two signals to the controller. The names
    // dateYear, dateMonth and dateDay are the signal's own parameters, and the field is pasted
    // between quotes, so it must not contain a quote itself.
    QByteArray calendarScene(const QString &field) const
    {
        return "PickerCalendarDate {\n"
               "    fieldIndex: \"" + field.toLatin1() + "\"\n"
               "    onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)\n"
               "    onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)\n"
               "}";
    }

    // The picker in a window whose root holds the inspector's style names,
    // with the real controller as its handler.
    QQuickItem *load(const QByteArray &picker)
    {
        m_engine = std::make_unique<QQmlEngine>();
        QQmlContext *context = m_engine->rootContext();
        // The context does not take ownership of these objects, so the scene and m_globals must
        // outlive the engine. The names are set before the component is created because the
        // picker's bindings look them up at that point.
        context->setContextProperty(QStringLiteral("QtHandler"), &m_scene->controller);
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        QQmlComponent component(m_engine.get());
        // The URL gives the text a place in the resource tree: QML finds the picker types in the
        // directory of that address without an import. The picker is the window's sole child item,
        // which picker_() relies on.
        component.setData("import QtQuick 2.7\nimport QtQuick.Window 2.2\n"
                          "Window {\n"
                          "    property font labelFont: Qt.font({\"pixelSize\": 13})\n"
                          "    property color markerActiveColor: \"#4d9ade\"\n"
                          "    property color markerTextColor: \"#2b6cb0\"\n"
                          "    property color activatedTextColor: \"black\"\n"
                          "    width: 700; height: 480; visible: true\n"
                          + picker + "\n}",
                          QUrl(QStringLiteral("qrc:/QMLUI/Map/InPlacePickerTestScene.qml")));
        // Creation yields null for faulty QML, and the cast yields null if the root is not a
        // window. In both cases the test gets a null picker, with the component's errors printed.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Clicks are aimed at positions in the window, so it has to be on screen before the test
        // goes on.
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return picker_();
    }

    // Gives null both without a window and for a window without items, since value(0) returns a
    // default for an empty list.
    QQuickItem *picker_() const { return m_window ? m_window->contentItem()->childItems().value(0) : nullptr; }

    // Script run in the picker's own scope, as its host runs it.
    void evaluate(const QByteArray &script)
    {
        // With the picker as scope object, a bare call such as goToIndex(700, 14, 35) finds the
        // picker's own function.
        QQmlExpression expression(m_engine->rootContext(), picker_(), QString::fromLatin1(script));
        expression.evaluate();
        // In a helper, a failed check marks the test as failed but returns from the helper alone;
        // the calling test runs on. The same holds for turnWheel() and click().
        QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
    }

    // Finds the first item of that name that is visible together with its parents. Hidden items
    // are skipped, so null can mean either hidden or absent.
    QQuickItem *part(const char *name) const
    {
        for (QQuickItem *item : descendants(m_window->contentItem())) {
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                return item;
        }
        return nullptr;
    }

    QDate selectedDate() const
    {
        return part("datePickerCalendar")->property("selectedDate").toDateTime().date();
    }

    // The calendar's day of the shown month, or of a month beside it, showing this text.
    QQuickItem *dayNumber(const QString &text, Month month) const
    {
        // The calendar names its own days and those of neighbouring months differently, which
        // keeps two days with the same number apart.
        const QLatin1String name(month == Month::Shown ? "dayNumber" : "neighbourMonthDay");
        for (QQuickItem *item : descendants(m_window->contentItem())) {
            if (item->objectName() == name && item->property("text").toString() == text)
                return item;
        }
        return nullptr;
    }

    // Reads the current row of each of the first columns, from 0 upwards; for the review picker
    // these are day, hour and minute.
    QList<int> wheelRows(const char *tumbler, int columns) const
    {
        QList<int> rows;
        for (int column = 0; column < columns; ++column) {
            QVariant row;
            QMetaObject::invokeMethod(part(tumbler), "currentIndexAt", Q_RETURN_ARG(QVariant, row),
                                      Q_ARG(QVariant, column));
            rows << row.toInt();
        }
        return rows;
    }

    // The user turns a wheel to a row.
    void turnWheel(const char *tumbler, int column, int row)
    {
        // The row is set by a call instead of a drag, so the test does not depend on row heights
        // or on where a wheel comes to rest.
        QVERIFY(QMetaObject::invokeMethod(part(tumbler), "setCurrentIndexAt", Q_ARG(QVariant, column),
                                          Q_ARG(QVariant, row), Q_ARG(QVariant, 0)));
    }

    void click(QQuickItem *item)
    {
        // A part that was not found ends here as a failed check instead of a null access below.
        QVERIFY(item);
        // Aims at the item's centre in window coordinates, so the item must lie within the 700 by
        // 480 window and must not be covered there.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Makes the task the one the controller writes to and returns its row, which
    // loadValuesInNode() needs to read the task's values.
    QModelIndex selectTask(const QString &uid)
    {
        m_scene->controller.changeSelectionByIndex(QString(), uid, 0);
        return rowOf(*m_scene, uid);
    }

    // Members are destroyed in reverse order, so the window goes before the engine, and the engine
    // before the globals and the scene it points to. This matches cleanup() and has to be kept
    // when members are added.
    std::unique_ptr<TaskViewScene> m_scene;
    XAGlobalsHandler m_globals;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

QUORVANE_TEST_MAIN(TestInPlacePickers)
#include "tst_inplacepickers.moc"
