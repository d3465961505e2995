/*
 * Follows calendar events from a fake store up to the rows and roles that a view reads. The fake
 * is installed globally, the Windows helper handed to the model reads from it, and a refill turns
 * the events into one heading row per day with that day's entries below it. Preferences and the
 * installed store have to be in place before a model is built, because the constructor already
 * fills it. Tests that depend on dates then set a fixed clock and refill. Rows are told apart by
 * level: -2 for a day, 0 for an entry, -3 for the disabled notice.
 */
#include "calendareventstore.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xacalendarmodel.h"
#include "xahelper.h"
#include "xawinhelper.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSettings>
#include <QSignalSpy>

namespace {
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Each text field is built from the id, so a value that turns up under the wrong role is easy to
// recognise. The transparent default stands for an event without a colour, for which the model
// reports an empty colour marker.
CalendarEvent calendarEvent(const QString &id, const QDateTime &start, const QDateTime &end,
                    const QColor &color = Qt::transparent)
{
    CalendarEvent entry;
    entry.subject = QStringLiteral("Subject ") + id;
    entry.categories = QStringLiteral("Work");
    entry.entryId = id;
    entry.body = QStringLiteral("Body ") + id;
    entry.location = QStringLiteral("Room ") + id;
    entry.start = start;
    entry.end = end;
    entry.timeZoneBiasMinutes = -60;
    entry.color = color;
    return entry;
}

// Looks the role number up backwards from its name. A name that the model lacks gives 0, which is
// Qt::DisplayRole, so a misspelt role reads the display text instead of failing.
QVariant roleOf(const XACalendarModel &model, int row, const char *name)
{
    return model.data(model.index(row, 0), model.roleNames().key(name));
}

// The rows whose level is -2, in order.
QStringList dayUids(const XACalendarModel &model)
{
    QStringList uids;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (roleOf(model, row, "level").toInt() == -2)
            uids << roleOf(model, row, "uid").toString();
    }
    return uids;
}

// The Windows integration's calendar, reading the installed event store.
std::unique_ptr<CalendarStore> windowsCalendar()
{
    // The model takes ownership through the unique_ptr, so each model gets a helper of its own.
    return std::make_unique<XAWinHelper>();
}

// Gives the first matching row, or -1 if there is none.
int rowOfUid(const XACalendarModel &model, const QString &uid)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (roleOf(model, row, "uid").toString() == uid)
            return row;
    }
    return -1;
}
} // namespace

class TestCalendarModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void disabledWithoutStore_data();
    void disabledWithoutStore();
    void dayCountPerPeriod_data();
    void dayCountPerPeriod();
    void titlesRollIntoNextMonth();
    void entriesFollowTheirDay();
    void subtitles_data();
    void subtitles();
    void entryRoles();
    void twoRefillsLeaveOneSetAndReset();
    void storeRecordsCarryThirteenValues();

private:
    void refillAt(XACalendarModel &model, const QDateTime &now);

    // Installed by address, so events that a test appends after init() are still seen by the next
    // refill.
    InMemoryCalendarEventStore m_store;
};

// Runs before each test function and each data row. Clearing the settings drops preferences left
// by the row before, and a scope of 0 is the value with which the calendar is shown.
void TestCalendarModel::init()
{
    QSettings().clear();
    PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
    // The assignment empties the store but keeps its address, which is what gets installed next.
    m_store = InMemoryCalendarEventStore();
    CalendarEventStore::install(&m_store);
}

void TestCalendarModel::cleanup()
{
    // The installed pointer refers to a member of this object, so it is withdrawn before the next
    // test sets things up again.
    CalendarEventStore::install(nullptr);
}

// The clock goes in first because the refill derives the day rows from it. The lambda holds its
// own copy of the time and stays valid after this call returns.
void TestCalendarModel::refillAt(XACalendarModel &model, const QDateTime &now)
{
    model.setClock([now] { return now; });
    model.reloadFromCalendarStore();
}

// The last three rows each break one condition: the store is unavailable, the scope is 1, or the
// model receives no helper. The first row installs null in place of the fake.
void TestCalendarModel::disabledWithoutStore_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<bool>("storeAvailable");
    QTest::addColumn<bool>("installFake");
    QTest::addColumn<bool>("handInStore");

    QTest::newRow("system store of this platform") << 0 << true << false << true;
    QTest::newRow("store not reachable") << 0 << false << true << true;
    QTest::newRow("scope switched off") << 1 << true << true << true;
    QTest::newRow("no store handed to the model") << 0 << true << true << false;
}

void TestCalendarModel::disabledWithoutStore()
{
    QFETCH(int, scope);
    QFETCH(bool, storeAvailable);
    QFETCH(bool, installFake);
    QFETCH(bool, handInStore);

    PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), scope);
    m_store.available = storeAvailable;
    // This event lies at the real current time, as the model's clock is not replaced here. A model
    // that wrongly counted as enabled would show day rows and this entry, not a single row.
    m_store.entries << calendarEvent(QStringLiteral("e1"), QDateTime::currentDateTime(), QDateTime::currentDateTime().addSecs(60));
    CalendarEventStore::install(installFake ? &m_store : nullptr);

    // There is no refill in this test, so the notice row has to come from the constructor.
    const XACalendarModel model(handInStore ? windowsCalendar() : nullptr);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(roleOf(model, 0, "name").toString(), QStringLiteral("Calendar disabled."));
    QCOMPARE(roleOf(model, 0, "level").toInt(), -3);
    QCOMPARE(roleOf(model, 0, "uid").toString(), QStringLiteral("INTERNAL REVIEW FAILURE"));
    QVERIFY(model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
}

// An invalid QVariant stands for a preference that was never stored. That case, 0 and the unknown
// value 9 give five days; 1 to 4 give whole weeks.
void TestCalendarModel::dayCountPerPeriod_data()
{
    QTest::addColumn<QVariant>("period");
    QTest::addColumn<int>("days");
    QTest::newRow("missing") << QVariant() << 5;
    QTest::newRow("0") << QVariant(0) << 5;
    QTest::newRow("1") << QVariant(1) << 7;
    QTest::newRow("2") << QVariant(2) << 14;
    QTest::newRow("3") << QVariant(3) << 21;
    QTest::newRow("4") << QVariant(4) << 28;
    QTest::newRow("9") << QVariant(9) << 5;
}

void TestCalendarModel::dayCountPerPeriod()
{
    QFETCH(QVariant, period);
    QFETCH(int, days);
    // Storing nothing for the invalid value keeps the "missing" row distinct from a stored 0.
    if (period.isValid())
        PreferenceStore::setValue(QStringLiteral("calsidebarPeriodeSelection"), period);

    XACalendarModel model(windowsCalendar());
    refillAt(model, at(2016, 10, 5, 10, 0));
    QStringList expected = {QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW TOMORROW")};
    // The first two days have uids of their own; later ones are numbered from one, so offset 2 is
    // DAY 3 and a seven day period ends with DAY 7.
    for (int d = 2; d < days; ++d)
        expected << QStringLiteral("INTERNAL REVIEW DAY %1").arg(d + 1);
    QCOMPARE(dayUids(model), expected);
    // The store is empty, so the day headings are the only rows.
    QCOMPARE(model.rowCount(), days);
}

void TestCalendarModel::titlesRollIntoNextMonth()
{
    XACalendarModel model(windowsCalendar());
    // Half an hour before midnight on the last day of a month, a Monday. Days have to advance by
    // date and carry into November, whatever the time of day.
    refillAt(model, at(2016, 10, 31, 23, 30));
    QCOMPARE(roleOf(model, 0, "name").toString(), QStringLiteral("31 TODAY"));
    QCOMPARE(roleOf(model, 1, "name").toString(), QStringLiteral("1 TOMORROW"));
    QCOMPARE(roleOf(model, 2, "name").toString(), QStringLiteral("2 WEDNESDAY"));
    QCOMPARE(roleOf(model, 2, "uid").toString(), QStringLiteral("INTERNAL REVIEW DAY 3"));
    QCOMPARE(roleOf(model, 4, "name").toString(), QStringLiteral("4 FRIDAY"));

    QCOMPARE(roleOf(model, 0, "day").toInt(), 31);
    QCOMPARE(roleOf(model, 0, "month").toString(), QStringLiteral("OCTOBER"));
    QCOMPARE(roleOf(model, 1, "month").toString(), QStringLiteral("NOVEMBER"));
    // The weekday role keeps the real name even where the title says TOMORROW.
    QCOMPARE(roleOf(model, 1, "weekday").toString(), QStringLiteral("TUESDAY"));
    QCOMPARE(roleOf(model, 0, "subtitle").toString(), QString());
    QCOMPARE(roleOf(model, 0, "level").toInt(), -2);
    // Columns 8 and 9 bound the day. The end is the following midnight, so 31 October ends at 1
    // November 0:00.
    QCOMPARE(model.data(model.index(0, 8)).toDateTime(), at(2016, 10, 31));
    QCOMPARE(model.data(model.index(0, 9)).toDateTime(), at(2016, 11, 1));
}

void TestCalendarModel::entriesFollowTheirDay()
{
    // The later event is added first, so the expected order shows that entries are sorted by start
    // within their day.
    m_store.entries << calendarEvent(QStringLiteral("late"), at(2016, 10, 5, 15, 0), at(2016, 10, 5, 16, 0))
                    << calendarEvent(QStringLiteral("early"), at(2016, 10, 5, 9, 0), at(2016, 10, 5, 10, 0))
                    << calendarEvent(QStringLiteral("friday"), at(2016, 10, 7, 9, 0), at(2016, 10, 7, 9, 30));
    XACalendarModel model(windowsCalendar());
    refillAt(model, at(2016, 10, 5, 8, 0));

    QStringList uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids << roleOf(model, row, "uid").toString();
    // Days without entries keep their heading, which makes eight rows out of five days and three
    // events.
    QCOMPARE(uids, (QStringList{"INTERNAL REVIEW TODAY", "early", "late", "INTERNAL REVIEW TOMORROW",
                                "INTERNAL REVIEW DAY 3", "friday", "INTERNAL REVIEW DAY 4", "INTERNAL REVIEW DAY 5"}));
    QCOMPARE(roleOf(model, 1, "level").toInt(), 0);
}

void TestCalendarModel::subtitles_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("subtitle");

    // The expected texts use the same default locale and short format as the running system, so
    // the rows do not depend on one regional setting.
    const auto time = [](const QDateTime &value) { return QLocale().toString(value.time(), QLocale::ShortFormat); };
    const auto date = [](const QDateTime &value) { return QLocale().toString(value.date(), QLocale::ShortFormat); };
    const auto dateTime = [&](const QDateTime &value) { return date(value) + QLatin1Char(' ') + time(value); };

    const QDateTime nine = at(2016, 10, 5, 9, 0);
    const QDateTime ten = at(2016, 10, 5, 10, 0);
    QTest::newRow("no length") << nine << nine << time(nine);
    QTest::newRow("same day") << nine << ten << time(nine) + " - " + time(ten);
    // Midnight to the next midnight is one whole day and gets a fixed text in place of times.
    QTest::newRow("all day") << at(2016, 10, 5) << at(2016, 10, 6) << "All Day";
    const QDateTime nextEleven = at(2016, 10, 6, 11, 0);
    QTest::newRow("over midnight") << ten << nextEleven << dateTime(ten) + " - " + dateTime(nextEleven);
    // Several whole days show dates without times. The end is printed as stored, so three days
    // from the 5th read as the 5th to the 8th.
    QTest::newRow("three whole days") << at(2016, 10, 5) << at(2016, 10, 8)
                                      << date(at(2016, 10, 5)) + " - " + date(at(2016, 10, 8));
    const QDateTime later = at(2016, 10, 8, 12, 0);
    QTest::newRow("days apart") << ten << later << dateTime(ten) + " - " + dateTime(later);
}

void TestCalendarModel::subtitles()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, subtitle);

    m_store.entries << calendarEvent(QStringLiteral("e"), start, end);
    XACalendarModel model(windowsCalendar());
    refillAt(model, at(2016, 10, 5, 6, 0));
    const int row = rowOfUid(model, QStringLiteral("e"));
    // Row 0 is the heading for today. An event that spans several days must therefore appear first
    // directly under its starting day.
    QCOMPARE(row, 1);
    QCOMPARE(roleOf(model, row, "subtitle").toString(), subtitle);
}

void TestCalendarModel::entryRoles()
{
    m_store.entries << calendarEvent(QStringLiteral("red"), at(2016, 10, 5, 9, 0), at(2016, 10, 5, 10, 0), QColor(255, 0, 0))
                    << calendarEvent(QStringLiteral("clear"), at(2016, 10, 5, 11, 0), at(2016, 10, 5, 12, 0));
    XACalendarModel model(windowsCalendar());
    // The tester is attached before the refill so that it also checks the signals sent while rows
    // are replaced.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    refillAt(model, at(2016, 10, 5, 6, 0));

    QCOMPARE(roleOf(model, 1, "subject").toString(), QStringLiteral("Subject red"));
    QCOMPARE(roleOf(model, 1, "name").toString(), QStringLiteral("Subject red"));
    // Rows follow the start times: row 1 is the red event at 9:00, row 2 the one without a colour
    // at 11:00, and row 0 the day heading.
    QCOMPARE(roleOf(model, 1, "realColorMarker").toString(), QStringLiteral("#ff0000"));
    QCOMPARE(roleOf(model, 2, "realColorMarker").toString(), QString());
    QCOMPARE(roleOf(model, 0, "realColorMarker").toString(), QString());
    QCOMPARE(roleOf(model, 1, "iconpath"), roleOf(model, 1, "iconpathSelected"));
    QCOMPARE(roleOf(model, 1, "isOpened").toBool(), false);
    QCOMPARE(roleOf(model, 1, "hasChildren").toBool(), false);
    QCOMPARE(model.data(model.index(1, 0), 263).toString(), QStringLiteral("Work"));
    // Column 7 tells whole-day events apart: "0" here, "1" for the midnight to midnight event in
    // the record test below.
    QCOMPARE(model.data(model.index(1, 7)).toString(), QStringLiteral("0"));
    QCOMPARE(model.data(model.index(1, 8)).toString(), XAHelper::sqlStringFromDateTime(at(2016, 10, 5, 9, 0)));
    // The day is cut from the converted text, characters 8 and 9, and not written as 5, so the
    // expectation follows the same conversion as the start column.
    QCOMPARE(roleOf(model, 1, "day").toInt(), XAHelper::sqlStringFromDateTime(at(2016, 10, 5, 9, 0)).mid(8, 2).toInt());

    QVERIFY(!model.data(model.index(1, 0), Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model.data(model.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    QCOMPARE(model.data(model.index(1, 0), Qt::SizeHintRole).toSize(), QSize(-1, 26));
    model.sizeSelection = 2;
    QCOMPARE(model.data(model.index(1, 0), Qt::SizeHintRole).toSize(), QSize(-1, 30));
    // A selection without a row height gives an invalid size, which leaves the height to the view.
    model.sizeSelection = 5;
    QCOMPARE(model.data(model.index(1, 0), Qt::SizeHintRole).toSize(), QSize());
    QCOMPARE(model.flags(model.index(1, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("itemIdentifier"));
    QCOMPARE(model.columnCount(), 14);
    QCOMPARE(model.roleNames().size(), 13);
}

// A refill must replace the rows, not append to them: five headings and one entry stay six rows
// after the second pass.
void TestCalendarModel::twoRefillsLeaveOneSetAndReset()
{
    m_store.entries << calendarEvent(QStringLiteral("e"), at(2016, 10, 5, 9, 0), at(2016, 10, 5, 10, 0));
    XACalendarModel model(windowsCalendar());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies are attached after construction, so the constructor's own filling is not counted
    // and each refill adds exactly one of each signal.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy reloaded(&model, &XACalendarModel::calendarListDidReload);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);

    refillAt(model, at(2016, 10, 5, 6, 0));
    refillAt(model, at(2016, 10, 5, 6, 0));
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(reloaded.count(), 2);
    QCOMPARE(layouts.count(), 2);

    // A plain reload announces a new layout and leaves the rows as they are.
    model.reload();
    QCOMPARE(layouts.count(), 3);
    QCOMPARE(model.rowCount(), 6);
}

void TestCalendarModel::storeRecordsCarryThirteenValues()
{
    m_store.entries << calendarEvent(QStringLiteral("allday"), at(2016, 10, 5), at(2016, 10, 6), QColor(Qt::blue))
                    << calendarEvent(QStringLiteral("meeting"), at(2016, 10, 5, 9, 0), at(2016, 10, 5, 10, 0));
    XAWinHelper helper;
    QVERIFY(helper.hasEventStore());
    // Calls the helper without a model. The whole-day event ends exactly on the upper bound and is
    // still returned, ahead of the 9:00 meeting.
    const QList<CalendarItem *> records = helper.calendarEventList(at(2016, 10, 5), at(2016, 10, 6));
    QCOMPARE(records.size(), 2);
    const CalendarItem *allDay = records.at(0);
    QCOMPARE(allDay->columnCount(), 13);
    QCOMPARE(allDay->data(0).toString(), QStringLiteral("Subject allday"));
    QCOMPARE(allDay->data(2).toString(), QStringLiteral("allday"));
    QCOMPARE(allDay->data(3).toString(), QStringLiteral("allday"));
    QCOMPARE(allDay->data(6).toString(), QString());
    QCOMPARE(allDay->data(7).toString(), QStringLiteral("1"));
    // Dates travel as text at this level and carry a zero offset; the bias of -60 minutes stays in
    // a column of its own.
    QCOMPARE(allDay->data(8).toString(), XAHelper::sqlStringFromDateTime(at(2016, 10, 5)));
    QVERIFY(allDay->data(8).toString().endsWith(QLatin1String(" +0000")));
    QCOMPARE(allDay->data(10).toString(), QStringLiteral("0"));
    QCOMPARE(allDay->data(11).toString(), QStringLiteral("-60"));
    QCOMPARE(allDay->data(12).value<QColor>(), QColor(Qt::blue));
    QCOMPARE(records.at(1)->data(7).toString(), QStringLiteral("0"));
    // The records belong to the caller.
    qDeleteAll(records);

    // The same helper must change its answer, so the scope has to be read on each call and not
    // remembered from construction.
    PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 1);
    QVERIFY(!helper.hasEventStore());
}

// As Q_OBJECT is used in this .cpp file, the moc output is included after the class.
QUORVANE_TEST_MAIN(TestCalendarModel)
#include "tst_calendarmodel.moc"
