/*
 * Runs the task view's controller against a real test database and checks which values its picker
 * slots store. A test shows a project through showList, makes one row current with select, calls
 * the slot a picker would call, then reads the column back with stored or storedTask and compares
 * the change log. The log matters as much as the value: an empty one proves that a refused call
 * wrote nothing, and a single entry proves that one task alone was touched. init builds a new
 * scene before every test function and data row, while the fixture rows are written once in
 * initTestCase, so tests that need a certain starting value set it themselves. Expected times
 * exist for Berlin and Honolulu, chosen by the TZ variable of the process.
 */
#include "clock.h"
#include "contextmodel.h"
#include "fakedialogs.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewdrops.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QItemSelectionModel>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// V1 to V3 in one project, V1 with a subtask; RO1 in a project shared
// read-only; W1 repeating weekly on today's weekday; P-TO to move tasks into;
// two contexts.
bool buildValuesFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The start lies two full weeks back, so it falls on the weekday the rule repeats on and the
    // series is already running when the tests look for an occurrence.
    Task repeating = task("W1", "P-V", "", "Weekly");
    repeating.start = at(-14, 9);
    repeating.repeat = weeklyRuleForToday();
    Task repeated = task("V3", "P-V");
    repeated.repeat = QStringLiteral("d01");
    // The chain stops at the first insert that fails, and the false result then fails
    // initTestCase, so no test runs on half a fixture. P-RO is inserted with plain SQL because it
    // needs columns beyond the uid and name that insertProject is given.
    bool ok = insertProject(db, QStringLiteral("P-V"), QStringLiteral("Values"))
        && insertProject(db, QStringLiteral("P-TO"), QStringLiteral("Target"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"));
    // V1 comes before V1a, so the parent row exists when its subtask is inserted. Once ok is
    // false, the remaining tasks are skipped.
    for (const Task &t : {task("V1", "P-V"), task("V1a", "P-V", "V1"), task("V2", "P-V"), repeated,
                          task("RO1", "P-RO"), repeating})
        ok = ok && insertTask(db, t);
    return ok && insertContext(db, QStringLiteral("C-DESK"), QStringLiteral("Desk"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"));
}

// Reads one column as text and keeps three cases apart: a value, '<null>' for a row whose column
// is null, and '<missing>' when the row does not exist or the query fails. Without the coalesce, a
// null and an empty text would look the same in a comparison.
QString stored(const QString &table, const QString &uid, const QString &column)
{
    // Column and table names cannot be bound as parameters, so they are put into the text and have
    // to be names the tests themselves supply. The uid is bound.
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(%1, '<null>') from %2 where uid=?").arg(column, table));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// Takes plain char pointers so that literals and qPrintable results can be passed directly.
// Latin-1 is enough, as the fixture's uids and the column names are ASCII.
QString storedTask(const char *uid, const char *column)
{
    return stored(QStringLiteral("aiitems"), QString::fromLatin1(uid), QString::fromLatin1(column));
}

ViewCase valuesProject(const char *uid = "P-V")
{
    return TaskViewFixture::project(QString::fromLatin1(uid));
}

// The zone the process runs in, as the test registration sets it.
QString zone()
{
    // Tests compare this with Europe/Berlin and take anything else to be Honolulu; only
    // pickedDayIsStoredInUTC checks first that it is one of the two. A further zone would need
    // expected values in each of these tests.
    return QString::fromLocal8Bit(qgetenv("TZ"));
}
} // namespace

// What the pickers write: dates in UTC, the current task only, never a
// read-only one, and a computed occurrence stored before it changes.
class TestTaskViewPickerValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariant, which needs the pointer type registered
        // before a spy records a signal that carries it.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildValuesFixture));
    }

    // Runs before each test function and again before each data row. The log is emptied after the
    // scene has been built, so that entries left from earlier or made while building do not count
    // as the test's own.
    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
    }

    // The order matters. The clock goes first, because tumbler installs one that lives on its own
    // stack and has ended by now. The scene is destroyed before the warnings are checked, so that
    // those given while it is torn down count too.
    void cleanup()
    {
        Clock::install(nullptr);
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // A picked day is 09:00 local time, stored in UTC.
    void pickedDayIsStoredInUTC_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("berlin");
        QTest::addColumn<QString>("honolulu");
        // 09:00 in Berlin is 08:00 UTC in winter and 07:00 in summer; Honolulu, ten hours behind
        // UTC all year, gives 19:00 on the same date. On both days when Berlin changes its clocks,
        // 09:00 comes after the change, so the new offset applies: 07:00 on 29 March, 08:00 on 25
        // October.
        QTest::newRow("31 January, due") << "end_dt" << QDate(2027, 1, 31) << "2027-01-31 08:00:00 +0000"
                                         << "2027-01-31 19:00:00 +0000";
        QTest::newRow("summer time begins, start") << "start_dt" << QDate(2026, 3, 29) << "2026-03-29 07:00:00 +0000"
                                                   << "2026-03-29 19:00:00 +0000";
        QTest::newRow("summer time ends, due") << "end_dt" << QDate(2026, 10, 25) << "2026-10-25 08:00:00 +0000"
                                               << "2026-10-25 19:00:00 +0000";
    }

    void pickedDayIsStoredInUTC()
    {
        QFETCH(QString, field);
        QFETCH(QDate, day);
        QFETCH(QString, berlin);
        QFETCH(QString, honolulu);
        // Without this check, a run in another zone would be compared with the Honolulu column and
        // fail with a misleading difference.
        QVERIFY2(zone() == QLatin1String("Europe/Berlin") || zone() == QLatin1String("Pacific/Honolulu"),
                 "registered for Berlin and Honolulu only");
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        // Counts announcements to the outside: one after the date is set, two after it is cleared,
        // so each write is announced exactly once.
        QSignalSpy dated(&m_scene->controller, &AIActionMapWidget::itemDateChanged);
        // The calendar counts months from 0.
        m_scene->controller.calendarPickerSetDate(field, day.year(), day.month() - 1, day.day());
        const QString expected = zone() == QLatin1String("Europe/Berlin") ? berlin : honolulu;
        QCOMPARE(storedTask("V2", qPrintable(field)), expected);
        QCOMPARE(dated.size(), 1);
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems V2"});
        // The row shows what was stored.
        QCOMPARE(m_scene->controller.model()->indexForUID(QStringLiteral("V2"), QString())
                     .sibling(rowOf(*m_scene, QStringLiteral("V2")).row(), ActionModel::columnForFieldName(field))
                     .data(Qt::EditRole)
                     .toString(),
                 expected);

        m_scene->controller.calendarPickerClearDate(field);
        QCOMPARE(storedTask("V2", qPrintable(field)), QStringLiteral("<null>"));
        QCOMPARE(dated.size(), 2);
    }

    // The shown project's dates: a picked day in UTC, and the date pop-over's
    // local text with its offset stored in UTC as well.
    void projectDates()
    {
        showList(*m_scene, valuesProject());
        AIActionMapWidget &c = m_scene->controller;
        // No project uid is passed: the slot writes to the project on show. Month 0 is January, so
        // 09:00 on 31 January 2027 becomes 08:00 UTC in Berlin and 19:00 UTC in Honolulu.
        c.calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2027, 0, 31);
        QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("P-V"), QStringLiteral("start_dt")),
                 zone() == QLatin1String("Europe/Berlin") ? QStringLiteral("2027-01-31 08:00:00 +0000")
                                                          : QStringLiteral("2027-01-31 19:00:00 +0000"));
        c.calendarPickerProjectClearDate(QStringLiteral("start_dt"));
        QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("P-V"), QStringLiteral("start_dt")),
                 QStringLiteral("<null>"));
        // The text carries its own offset, so the result does not depend on the process zone:
        // 09:30 at +0100 is 08:30 UTC in both runs.
        c.dateChanged(QStringLiteral("end_dt"), QStringLiteral("2027-02-01 09:30:00 +0100"), true);
        QCOMPARE(stored(QStringLiteral("aiprojects"), QStringLiteral("P-V"), QStringLiteral("end_dt")),
                 QStringLiteral("2027-02-01 08:30:00 +0000"));
        // The accepted changes above went through the controller. Clearing the log here leaves
        // only what the refused calls below might add.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));

        // A project shared to read only keeps its dates.
        showList(*m_scene, valuesProject("P-RO"));
        c.calendarPickerProjectSetDate(QStringLiteral("start_dt"), 2027, 0, 31);
        c.calendarPickerProjectClearDate(QStringLiteral("end_dt"));
        c.dateChanged(QStringLiteral("end_dt"), QStringLiteral("2027-02-01 09:30:00 +0100"), true);
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    // Each call breaks a different limit. Month 1 counted from 0 is February, which has no day 30;
    // month 13 counted from 1 does not exist; hour 24 is past 23; and day index 1400 is one beyond
    // the last valid index, 1399. None may be rolled over to a neighbouring date, which would show
    // as an entry in the log.
    void impossibleDayWritesNothing()
    {
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        m_scene->controller.calendarPickerSetDate(QStringLiteral("end_dt"), 2027, 1, 30);
        m_scene->controller.reviewDatePickerSetDate(2027, 13, 1, 9, 0);
        m_scene->controller.reviewDatePickerTumblerSetDate(700, 24, 0);
        m_scene->controller.reviewDatePickerTumblerSetDate(1400, 9, 0);
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    // 02:30 on the day summer time begins does not exist in Berlin: refused
    // with a word to the user, the stored review date kept. Elsewhere it is
    // an ordinary time.
    void skippedLocalTimeIsRefused()
    {
        // Collects the headings of messages to the user, so the test can tell a refusal with a
        // word from a silent one. It has to exist before the slot that may show a message is
        // called.
        FakeDialogPresenter dialogs;
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        AIActionMapWidget &c = m_scene->controller;
        // Gives V2 a valid review date first, so that "kept" can be told from "cleared" below. The
        // value is read back instead of spelled out, as it differs between the zones, and the log
        // is then emptied of this write.
        c.reviewDatePickerSetDate(2027, 7, 4, 12, 0);
        const QString before = storedTask("V2", "review_dt");
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));

        // Berlin's clocks jump from 02:00 to 03:00 on this day, so 02:30 has no UTC equivalent
        // there. In Honolulu the same call is valid and gives 12:30 UTC.
        c.reviewDatePickerSetDate(2026, 3, 29, 2, 30);
        if (zone() == QLatin1String("Europe/Berlin")) {
            QCOMPARE(storedTask("V2", "review_dt"), before);
            QCOMPARE(SyncRows::changeLog(), QStringList());
            QCOMPARE(dialogs.messageHeadings.size(), 1);
        } else {
            QCOMPARE(storedTask("V2", "review_dt"), QStringLiteral("2026-03-29 12:30:00 +0000"));
            QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems V2"});
            QCOMPARE(dialogs.messageHeadings.size(), 0);
        }
    }

    // The tumbler's day 700 is today; its hour and minute columns are the time.
    void tumbler_data()
    {
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("berlin");
        QTest::addColumn<QString>("honolulu");
        // Today is 15 June 2026.
        QTest::newRow("today 17:45") << 700 << 17 << 45 << "2026-06-15 15:45:00 +0000" << "2026-06-16 03:45:00 +0000";
        // The index is an offset from today: index minus 700 days. Index 0 is 15 June 2026 less
        // 700 days, which is 15 July 2024; midnight there in Berlin is 22:00 UTC on the day
        // before, so the stored date differs from the picked one. Index 1399 is 14 May 2028, and
        // 23:59 in Honolulu falls on 15 May in UTC.
        QTest::newRow("700 days ago at midnight") << 0 << 0 << 0 << "2024-07-14 22:00:00 +0000"
                                                  << "2024-07-15 10:00:00 +0000";
        QTest::newRow("699 days ahead at 23:59") << 1399 << 23 << 59 << "2028-05-14 21:59:00 +0000"
                                                 << "2028-05-15 09:59:00 +0000";
    }

    void tumbler()
    {
        QFETCH(int, dayIndex);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, berlin);
        QFETCH(QString, honolulu);
        // The tumbler counts from the current day, so the expected dates hold only with a fixed
        // clock. It is a local object, and cleanup takes it out again. 11:00 keeps the day away
        // from midnight.
        ManualClock clock(QDateTime(QDate(2026, 6, 15), QTime(11, 0)));
        Clock::install(&clock);
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        m_scene->controller.reviewDatePickerTumblerSetDate(dayIndex, hour, minute);
        QCOMPARE(storedTask("V2", "review_dt"), zone() == QLatin1String("Europe/Berlin") ? berlin : honolulu);
        m_scene->controller.reviewDatePickerClearDate();
        QCOMPARE(storedTask("V2", "review_dt"), QStringLiteral("<null>"));
    }

    // Unlike calendarPickerSetDate, this slot takes 7 as July. Counted from 0 it would be August,
    // and the stored date would show it. 13:30 is 11:30 UTC in Berlin's summer time and 23:30 UTC
    // in Honolulu, still the same date.
    void reviewDateCountsMonthsFromOne()
    {
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        m_scene->controller.reviewDatePickerSetDate(2027, 7, 4, 13, 30);
        const QString expected = zone() == QLatin1String("Europe/Berlin") ? QStringLiteral("2027-07-04 11:30:00 +0000")
                                                                          : QStringLiteral("2027-07-04 23:30:00 +0000");
        QCOMPARE(storedTask("V2", "review_dt"), expected);
    }

    // Every value goes to the current task, however many are selected.
    void onlyTheCurrentTaskChanges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("priority") << "priority" << "3";
        QTest::newRow("duration") << "duration" << "95";
        QTest::newRow("progress") << "progresspercent" << "40";
        QTest::newRow("protection") << "protectionlevel" << "2";
        QTest::newRow("review date") << "review_dt" << "2027-07-04";
    }

    // The values passed to the slots repeat those of the data rows, so the two have to be changed
    // together. Any column without a branch of its own ends up at the review date.
    void onlyTheCurrentTaskChanges()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        showList(*m_scene, valuesProject());
        // Three tasks are selected and V2 is current. A slot that wrote to the whole selection
        // would log V1 and V3 as well.
        select({"V1", "V2", "V3"}, "V2");
        AIActionMapWidget &c = m_scene->controller;
        if (column == QLatin1String("priority"))
            c.selectedItemPriorityChanged(3);
        else if (column == QLatin1String("duration"))
            c.selectedItemDurationChanged(95);
        else if (column == QLatin1String("progresspercent"))
            c.selectedItemProgressChanged(40);
        else if (column == QLatin1String("protectionlevel"))
            c.selectedItemProtectionLevelChanged(2);
        else
            c.reviewDatePickerSetDate(2027, 7, 4, 12, 0);
        // A prefix is compared because the review date is stored with a time that depends on the
        // zone: 12:00 local is 10:00 UTC in Berlin and 22:00 UTC in Honolulu, both on 4 July.
        QVERIFY2(storedTask("V2", qPrintable(column)).startsWith(value), qPrintable(storedTask("V2", qPrintable(column))));
        QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems V2"});
    }

    void protectionLevelOutsideTheLevelsIsIgnored_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("-1") << -1;
        QTest::newRow("6") << 6;
        QTest::newRow("99") << 99;
    }

    // The empty log is the whole check: a level of 99 clamped to an allowed one and stored would
    // leave an UPDATE entry.
    void protectionLevelOutsideTheLevelsIsIgnored()
    {
        QFETCH(int, level);
        showList(*m_scene, valuesProject());
        select({"V1"}, "V1");
        m_scene->controller.selectedItemProtectionLevelChanged(level);
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    // A read-only task, or no task at all, takes no value.
    void nothingWritten_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("task");
        QTest::newRow("read-only shared project") << "P-RO" << "RO1";
        QTest::newRow("no current task") << "P-V" << "";
    }

    void nothingWritten()
    {
        QFETCH(QString, project);
        QFETCH(QString, task);
        showList(*m_scene, valuesProject(qPrintable(project)));
        // For the row without a task nothing is selected, so the slots run with no current row.
        // The qPrintable pointers last until the end of the statement, which covers the call to
        // select; they must not be kept in a variable.
        if (!task.isEmpty())
            select({qPrintable(task)}, qPrintable(task));
        AIActionMapWidget &c = m_scene->controller;
        c.calendarPickerSetDate(QStringLiteral("start_dt"), 2027, 0, 31);
        c.calendarPickerClearDate(QStringLiteral("end_dt"));
        c.reviewDatePickerSetDate(2027, 7, 4, 12, 0);
        c.reviewDatePickerTumblerSetDate(701, 9, 0);
        c.reviewDatePickerClearDate();
        c.selectedItemPriorityChanged(2);
        c.selectedItemProgressChanged(50);
        c.selectedItemDurationChanged(75);
        c.selectedItemProtectionLevelChanged(1);
        c.repeatStringChanged(QStringLiteral("d02"));
        // One comparison covers all ten calls above. If it fails, the logged entry names the row
        // that was written, not the slot that wrote it.
        QCOMPARE(SyncRows::changeLog(), QStringList());
        if (!task.isEmpty())
            QCOMPARE(storedTask(qPrintable(task), "priority"), QStringLiteral("0"));
    }

    // A computed occurrence of a repeating task is stored as a task of its
    // own, and the value lands on that one.
    void occurrenceIsStoredFirst()
    {
        ActionModel *model = showList(*m_scene, TaskViewFixture::nextSteps());
        const int repeatDate = ActionModel::columnForFieldName(QStringLiteral("repeat_dt"));
        QModelIndex occurrence;
        // An occurrence shares the uid W1 with its repeating task and differs by a filled
        // repeat_dt, so both are tested. With several occurrences in the view, the last one found
        // is used.
        for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
            if (index.sibling(index.row(), ActionModel::UIDColumn).data().toString() == QLatin1String("W1")
                && !index.sibling(index.row(), repeatDate).data().toString().isEmpty())
                occurrence = index;
        }
        QVERIFY(occurrence.isValid());
        // The select helper finds rows by uid alone, which cannot single out an occurrence. This
        // call also passes the review value read from its row.
        m_scene->controller.changeSelectionByIndex(QString(), uidOf(occurrence), 0, reviewOf(occurrence));
        m_scene->controller.selectedItemPriorityChanged(3);

        // The new row has a uid of its own and points back through repeat_super_uid. It must hold
        // the 3 while W1 stays at 0, and its INSERT must be the first log entry, so that the
        // change never goes out ahead of the task it belongs to.
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select uid, priority from aiitems where repeat_super_uid='W1'")));
        QVERIFY(query.next());
        const QString stored = query.value(0).toString();
        QCOMPARE(query.value(1).toString(), QStringLiteral("3"));
        QCOMPARE(storedTask("W1", "priority"), QStringLiteral("0"));
        QCOMPARE(SyncRows::changeLog().value(0), QStringLiteral("INSERT aiitems ") + stored);
    }

    // The stored and logged columns work together: an unchanged rule must also leave the log
    // empty, so setting "d01" over "d01" counts as no change. The refused texts go to V3, whose
    // rule is d01 at the start, so a refusal can be told from a rule that was cleared.
    void repeatRule_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("no rule cleared: nothing") << "V1" << "" << "<null>" << QStringList();
        QTest::newRow("rule cleared") << "V3" << "" << "<null>" << QStringList{"UPDATE aiitems V3"};
        QTest::newRow("same rule: nothing") << "V3" << "d01" << "d01" << QStringList();
        QTest::newRow("new rule") << "V1" << "w01:1000000" << "w01:1000000" << QStringList{"UPDATE aiitems V1"};
        // The seven marks run from Sunday to Saturday: in 0100010 the second is Monday and the
        // sixth Friday. The number after the w is the interval in weeks.
        QTest::newRow("every two weeks on Monday and Friday")
            << "V1" << "w02:0100010" << "w02:0100010" << QStringList{"UPDATE aiitems V1"};
        QTest::newRow("monthly on the 2nd Friday") << "V3" << "m03:2:05" << "m03:2:05" << QStringList{"UPDATE aiitems V3"};
        // Month and day are both counted from 0 here: 11 is December and 24 the 25th.
        QTest::newRow("yearly on 25 December") << "V3" << "y01:0:11:24" << "y01:0:11:24"
                                               << QStringList{"UPDATE aiitems V3"};
        // What a picker holds before its day is chosen, and texts the readers
        // would take wrongly, leave the stored rule.
        QTest::newRow("monthly without a day") << "V3" << "m01:2:" << "d01" << QStringList();
        QTest::newRow("yearly without a day") << "V3" << "y01:2:02:" << "d01" << QStringList();
        QTest::newRow("three-digit interval") << "V3" << "d100" << "d01" << QStringList();
        QTest::newRow("weekday mark not 0 or 1") << "V3" << "w01:1200000" << "d01" << QStringList();
        QTest::newRow("letter in a number field") << "V3" << "m0a:1:05" << "d01" << QStringList();
        // U+0663 counts as a digit for QChar::isDigit, so this row passes only if the check
        // accepts nothing but 0 to 9.
        QTest::newRow("digit of another script") << "V3" << QString::fromUtf8("d0\u0663") << "d01" << QStringList();
        QTest::newRow("unknown kind") << "V3" << "x05" << "d01" << QStringList();
        QTest::newRow("upper-case kind") << "V3" << "D01" << "d01" << QStringList();
    }

    void repeatRule()
    {
        QFETCH(QString, task);
        QFETCH(QString, rule);
        QFETCH(QString, stored);
        QFETCH(QStringList, logged);
        // Rows run one after another on the same database, and a row may leave a changed rule
        // behind. Both tasks are therefore put back before showList, so that the view loads the
        // starting values.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set repeat='d01' where uid='V3'")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set repeat=null where uid='V1'")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
        showList(*m_scene, valuesProject());
        select({qPrintable(task)}, qPrintable(task));
        m_scene->controller.repeatStringChanged(rule);
        QCOMPARE(storedTask(qPrintable(task), "repeat"), stored);
        QCOMPARE(SyncRows::changeLog(), logged);
    }

    // Every two weeks on Monday and Friday, as the pickers hand it over: its
    // node names it in the data layer's words, and its next occurrence
    // after a Monday start is that week's Friday.
    void weeklyRuleIsNamedAndRepeats()
    {
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set repeat=null where uid='V1'")));
        showList(*m_scene, valuesProject());
        select({"V1"}, "V1");
        m_scene->controller.repeatStringChanged(QStringLiteral("w02:0100010"));
        const QString rule = storedTask("V1", "repeat");
        QCOMPARE(rule, QStringLiteral("w02:0100010"));
        // The loop leaves the pointer null if V1 has no node on show, which the check after it
        // reports before any property is read.
        QQuickItem *node = nullptr;
        for (QQuickItem *shown : m_scene->controller.nodeList()) {
            if (shown->property("itemUID").toString() == QLatin1String("V1"))
                node = shown;
        }
        QVERIFY(node);
        QCOMPARE(node->property("itemRepeatReviewDTS").toString(), XAHelper::repeatPatternText(rule));
        QCOMPARE(node->property("itemRepeatPattern").toString(), rule);

        // 4 January 2027 is a Monday. The search starts a day later, so the start itself cannot be
        // the answer, and runs to 3 February. Friday the 8th belongs to the same week as the
        // start; a rule that applied the two-week step to each single occurrence would miss it.
        const QDateTime monday(QDate(2027, 1, 4), QTime(9, 0));
        QDateTime next;
        QVERIFY(XAHelper::repeatsInTimespan(monday, QDateTime(), rule, monday.addDays(1), monday.addDays(30), &next,
                                            false));
        QCOMPARE(next, QDateTime(QDate(2027, 1, 8), QTime(9, 0)));
    }

    // A task whose protection was raised above the unlocked level while it
    // was selected keeps its rule.
    void repeatRuleKeptAboveUnlockedLevel()
    {
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set repeat=null where uid='V2'")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
        showList(*m_scene, valuesProject());
        select({"V2"}, "V2");
        // Written with plain SQL behind the controller's back, after the task was loaded and
        // selected, so only a check made at the time of the change can notice the level.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set protectionlevel=4 where uid='V2'")));
        m_scene->controller.repeatStringChanged(QStringLiteral("d02"));
        // Put back before the comparisons, because a failed QCOMPARE returns at once and would
        // leave V2 protected for later tests. The log is expected to be empty in spite of both
        // updates: plain SQL from a test leaves no entry there.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set protectionlevel=0 where uid='V2'")));
        QCOMPARE(storedTask("V2", "repeat"), QStringLiteral("<null>"));
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }

    // A scene picker keeps one context list while its filter changes; a list
    // for another owner replaces it, and the replaced one goes.
    void contextListOfASelector()
    {
        showList(*m_scene, valuesProject());
        select({"V1"}, "V1");
        // Stands in for a picker of the scene: the controller is given its object name and sets
        // its contextModel property. As a child of the container it can be found there, and as a
        // local object it goes before the scene does.
        QQuickItem selector(m_scene->container());
        selector.setObjectName(QStringLiteral("extInspectorContextInPlacePickerSelector"));
        selector.setProperty("contextModel", QVariant::fromValue<QObject *>(nullptr));
        AIActionMapWidget &c = m_scene->controller;

        c.resetContextModelForSelector(selector.objectName());
        // A QPointer turns null when its object is destroyed, which is how the test later sees
        // that the replaced list is really gone.
        QPointer<ContextModel> first = qobject_cast<ContextModel *>(selector.property("contextModel").value<QObject *>());
        QVERIFY(first);
        QVERIFY(first->showsLinksOf(QStringLiteral("V1"), QString(), false));
        QCOMPARE(first->rowCount(), 2);

        // The filter ignores case, as "des" finds Desk, and leaves one of the two rows. The
        // property still holds the same object: filtering must not build a new list.
        c.filterDisplayContentBy(selector.objectName(), QString(), QStringLiteral("des"));
        QCOMPARE(selector.property("contextModel").value<QObject *>(), first.data());
        QCOMPARE(first->rowCount(), 1);
        QCOMPARE(first->index(0, 0).data(ContextModel::NameRole).toString(), QStringLiteral("Desk"));

        select({"V2"}, "V2");
        c.resetContextModelForSelector(selector.objectName(), QStringLiteral("R"));
        auto *second = qobject_cast<ContextModel *>(selector.property("contextModel").value<QObject *>());
        // The addresses are compared while the first list still exists, since deletion is
        // deferred; afterwards its memory could be reused and the comparison would say nothing.
        QVERIFY(second && second != first);
        QVERIFY(second->showsLinksOf(QStringLiteral("V2"), QStringLiteral("R"), false));
        // Objects handed to deleteLater go only when the event loop gets to them. Sending these
        // events by hand destroys the replaced list now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // The shown project owns the list of a project's picker.
        c.resetContextModelForSelector(selector.objectName(), QStringLiteral("A"), QString(), false);
        // With false as the last argument the owner is no longer the current task V2 but the shown
        // project P-V.
        second = qobject_cast<ContextModel *>(selector.property("contextModel").value<QObject *>());
        QVERIFY(second->showsLinksOf(QStringLiteral("P-V"), QStringLiteral("A"), true));

        // No such picker in the scene: no list.
        c.resetContextModelForSelector(QStringLiteral("noSuchPicker"));
        c.resetProjectModelForSelector(QStringLiteral("noSuchPicker"));
        // Pending deletions are carried out first, so that the lists replaced above are not
        // counted. The one left is the project's list, still held by the picker.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_scene->container()->findChildren<ContextModel *>().size(), 1);
    }

    void projectListOfASelector()
    {
        showList(*m_scene, valuesProject());
        QQuickItem selector(m_scene->container());
        selector.setObjectName(QStringLiteral("extInspectorProjectInPlacePickerSelector"));
        selector.setProperty("projectModel", QVariant::fromValue<QObject *>(nullptr));
        AIActionMapWidget &c = m_scene->controller;
        c.resetProjectModelForSelector(selector.objectName());
        QPointer<QAbstractItemModel> first =
            qobject_cast<QAbstractItemModel *>(selector.property("projectModel").value<QObject *>());
        QVERIFY(first);
        // The unfiltered count is the base for both checks below: fewer rows with "Targ", one more
        // after P-NEW has been added.
        const int allRows = first->rowCount();
        // Typing filters the list the picker holds.
        c.resetProjectModelForSelector(selector.objectName(), QStringLiteral("Targ"));
        // Had the controller replaced the list and deferred the old one's deletion, it would be
        // destroyed here, and the comparisons through first would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(selector.property("projectModel").value<QObject *>(), first.data());
        QVERIFY(first->rowCount() < allRows);
        // Its text cleared, it reads the projects again, new ones included.
        QVERIFY(TaskFixture::insertProject(TestDatabase::master(), QStringLiteral("P-NEW"), QStringLiteral("Fresh")));
        c.resetProjectModelForSelector(selector.objectName());
        // The count is taken while P-NEW exists and compared after its removal, so a failed check
        // does not leave the extra project in the database for other tests.
        const int rowsWithNew = first->rowCount();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojects where uid='P-NEW'")));
        QCOMPARE(selector.property("projectModel").value<QObject *>(), first.data());
        QCOMPARE(rowsWithNew, allRows + 1);
    }

    // The scene moves the task at once and asks for the move of its subtasks,
    // with the undo record, a moment later: the end state counts.
    void projectPickMovesTaskAndSubtasksWithOneUndoRecord()
    {
        showList(*m_scene, valuesProject());
        select({"V1"}, "V1");
        QSignalSpy undoRecords(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        // These are the two steps the scene takes: the move itself, then the report that
        // aiprojects_uid has changed, which brings the subtask along. The test does not move V1
        // back to P-V, and it stands after the tests that look for V1 there.
        m_scene->controller.moveAIItemToAIProject(QStringLiteral("V1"), QStringLiteral("P-TO"), QStringLiteral("P-V"));
        m_scene->controller.dataChangedByIndex(QStringLiteral("V1"), QString(),
                                               QStringLiteral("aiprojects_uid"), QStringLiteral("P-TO"));
        QTRY_COMPARE(undoRecords.size(), 1);
        // QTRY_COMPARE stops at the first record. The extra wait gives a second one, for instance
        // for the subtask, time to arrive, and the repeated count would show it.
        QTest::qWait(100);
        QCOMPARE(undoRecords.size(), 1);
        QCOMPARE(storedTask("V1", "aiprojects_uid"), QStringLiteral("P-TO"));
        QCOMPARE(storedTask("V1a", "aiprojects_uid"), QStringLiteral("P-TO"));
        // The subtask changes its project but keeps its parent; it must not become a top-level
        // task of P-TO.
        QCOMPARE(storedTask("V1a", "super_uid"), QStringLiteral("V1"));
        // Undo puts the task back into the project it came from.
        QCOMPARE(TaskViewDrops::records(undoRecords), QStringList{"8 V1 super_uid [] [] [P-V,P-TO]"});
    }

private:
    // Selects the rows and makes one of them current.
    void select(std::initializer_list<const char *> uids, const char *current)
    {
        // The old selection is cleared first, and each row is then added with Select. NoUpdate
        // makes a row current without touching the selection, so {V1, V2, V3} with V2 current
        // stays a selection of three. The final check makes sure the controller has followed the
        // selection model.
        QItemSelectionModel *selection = m_scene->controller.selectionModel();
        selection->clearSelection();
        for (const char *uid : uids)
            selection->select(rowOf(*m_scene, QString::fromLatin1(uid)),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->setCurrentIndex(rowOf(*m_scene, QString::fromLatin1(current)), QItemSelectionModel::NoUpdate);
        QCOMPARE(m_scene->controller.currentUID(), QString::fromLatin1(current));
    }

    // Set only between init and cleanup. A pointer rather than a plain member, so that each test
    // gets a new scene and cleanup decides when the old one ends.
    std::unique_ptr<TaskViewScene> m_scene;
};

// The class uses Q_OBJECT inside a source file, so the output of moc has to be included after its
// definition; without it the program does not link.
QUORVANE_TEST_MAIN(TestTaskViewPickerValues)
#include "tst_taskviewpickervalues.moc"
