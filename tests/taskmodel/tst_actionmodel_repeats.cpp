/*
 * Checks how repeating tasks show in the review lists: which occurrences a window of days holds,
 * when a stored occurrence or the series' own row takes the place of a computed one, what a search
 * keeps and how long a dashboard list gets. Each test opens a fresh database, inserts Task values,
 * builds a model from a ViewCase and reads its rows back, mostly as the texts describe() returns.
 * In those texts "D@2" is the occurrence of D two days from today, a plain uid is a task's own
 * row, and each ">" is one level of nesting. The helpers in the unnamed namespace make the tasks
 * and views that the tests share.
 */
#include "actionmodel.h"
#include "actionmodelquery.h"
#include "backgroundreader.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TaskFixture;

// Test data columns keep their values in QVariant, so Task has to be a metatype before
// addColumn<Task>() and QFETCH can use it.
Q_DECLARE_METATYPE(Task)

class TestActionModelRepeats : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void occurrencesFillTheNextStepsWindow_data();
    void occurrencesFillTheNextStepsWindow();
    void eachOccurrenceShowsItsOwnDate_data();
    void eachOccurrenceShowsItsOwnDate();
    void repeatTemplatesGetASectionOfTheirOwn_data();
    void repeatTemplatesGetASectionOfTheirOwn();
    void editingARepeatingTaskUpdatesItsOccurrences_data();
    void editingARepeatingTaskUpdatesItsOccurrences();
    void oneRowPerTaskAndDay_data();
    void oneRowPerTaskAndDay();
    void anUndatedTaskRepeatsFromToday_data();
    void anUndatedTaskRepeatsFromToday();
    void searchInReviewListsFindsOnlyMatches_data();
    void searchInReviewListsFindsOnlyMatches();
    void aDashboardListOfOccurrencesStaysShort_data();
    void aDashboardListOfOccurrencesStaysShort();
    void aDashboardListTakesOutTheOwnRowsOfItsRepeatingTasks_data();
    void aDashboardListTakesOutTheOwnRowsOfItsRepeatingTasks();
};

void TestActionModelRepeats::init()
{
    // QtTest calls init() before every data row and not just once per test, so a setting left by
    // one row cannot change the next.
    QSettings().clear();
}

void TestActionModelRepeats::cleanup()
{
    // Called after failed rows too, so a test may return early at any check. The models are locals
    // of the tests and are already destroyed at this point.
    TestDatabase::closeMaster();
}

namespace {
// Makes a series whose uid is also its name. startDays counts from today, so -14 is two weeks ago.
// Review and due date stay unset, and tests that need them fill them in afterwards. The start hour
// matters: occurrences take it over, which is why a stored occurrence of such a series is dated
// at(day, 9).
Task repeatingTask(const QString &uid, const QString &rule, int startDays)
{
    Task task;
    task.uid = uid;
    task.name = uid;
    task.project = QStringLiteral("P-ONE");
    task.repeat = rule;
    task.start = at(startDays, 9);
    return task;
}

// A repeating task the user gave neither a start nor a review date.
Task undatedTask(const QString &uid, const QString &rule)
{
    Task task = repeatingTask(uid, rule, 0);
    // Takes back the start that repeatingTask() set from the 0 above; a null QDateTime means no
    // date.
    task.start = QDateTime();
    return task;
}

// An occurrence the user changed: a task of its own below its series,
// reviewed on the occurrence's date, without dates or a rule of its own.
Task storedOccurrence(const QString &uid, const QString &series, const QDateTime &occurrence)
{
    // The empty rule keeps the stored occurrence from being a series itself.
    Task stored = undatedTask(uid, QString());
    stored.repeatSuperUID = series;
    // Has to be the exact moment of the occurrence it stands for: at(0, 9) for a series that
    // starts at nine, at(0, 0) for an undated one, whose occurrences lie at the beginning of the
    // day.
    stored.repeatDate = occurrence;
    stored.review = occurrence;
    stored.superUID = series;
    return stored;
}

// A review list in its dashboard form, the one whose length the tests compare with
// DashboardListRows. Without this load flag the view would not be cut short in the same way.
ViewCase reviewList(const char *uid)
{
    ViewCase view;
    view.uid = QString::fromLatin1(uid);
    view.loadflag = ActionModel::LoadDashboardList;
    return view;
}

// A Next Steps window that counts today as its first day. With days = 3 it runs from at(0, 0) to
// at(2, 23, 59), so a daily series gives D@2, D@1 and D@0, and days = 1 covers today alone.
ViewCase nextSteps(int days)
{
    ViewCase view;
    view.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    view.from = at(0, 0);
    view.till = at(days - 1, 23, 59);
    view.reviewScope = 1;
    return view;
}
} // namespace

void TestActionModelRepeats::occurrencesFillTheNextStepsWindow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Task>("task");
    QTest::addColumn<int>("windowDays");
    QTest::addColumn<QStringList>("expected");
    // Every case is added once per backend, with the backend in the row's name, so a failure tells
    // which database it came from.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // The window covers days 0 to 20. Of the weekly dates -14, -7, 0, 7, 14 and 21 only three
        // fall inside, and they are listed latest first.
        QTest::addRow("%s: weekly, three weeks", backend)
            << name << repeatingTask(QStringLiteral("W"), weeklyRuleForToday(), -14) << 21
            << QStringList{"W@14", "W@7", "W@0"};
        QTest::addRow("%s: daily, seven days", backend)
            << name << repeatingTask(QStringLiteral("D"), QStringLiteral("d01"), -30) << 7
            << QStringList{"D@6", "D@5", "D@4", "D@3", "D@2", "D@1", "D@0"};
        // Counted from day -10 in steps of two, the occurrences fall on even days, so days 0 to 6
        // hold four of them. An odd start such as -9 would move them to 1, 3 and 5.
        QTest::addRow("%s: every other day", backend)
            << name << repeatingTask(QStringLiteral("E"), QStringLiteral("d02"), -10) << 7
            << QStringList{"E@6", "E@4", "E@2", "E@0"};
        // The series begins on day 30 and the window ends on day 6, so not even the series' own
        // row is expected.
        QTest::addRow("%s: starts after the window", backend)
            << name << repeatingTask(QStringLiteral("L"), QStringLiteral("d01"), 30) << 7 << QStringList{};
    }
}

void TestActionModelRepeats::occurrencesFillTheNextStepsWindow()
{
    QFETCH(QString, backend);
    QFETCH(Task, task);
    QFETCH(int, windowDays);
    QFETCH(QStringList, expected);
    // Stands before the open, so a row whose backend is not at hand ends here and touches no
    // database.
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(insertTask(TestDatabase::master(), task));

    const auto model = nextSteps(windowDays).build(TestDatabase::master());
    QCOMPARE(describe(*model), expected);
    // With nothing listed there is no row to look up, so the lookup is left to the cases that
    // expect rows.
    if (!expected.isEmpty()) {
        // The first occurrence row is found before any other row of the task.
        QCOMPARE(model->indexForUID(task.uid, QString()).row(), 0);
    }
}

void TestActionModelRepeats::eachOccurrenceShowsItsOwnDate_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("startDays");
    QTest::addColumn<int>("windowDays");
    QTest::addColumn<int>("occurrences");
    QTest::newRow("daily") << "d01" << -3 << 4 << 4;
    // Twenty-two days are days 0 to 21, which takes in the fourth weekly date: 0, 7, 14 and 21.
    // With 21 days there would be three.
    QTest::newRow("weekly") << weeklyRuleForToday() << -7 << 22 << 4;
    // Sixty-two days is the shortest window that holds two firsts of a month whatever today is.
    // Seen from 2 July, 1 August is day 30 and 1 September is day 61, the last day of the window.
    QTest::newRow("monthly on the 1st") << "m01:0:00" << -40 << 62 << 2;
}

// Every occurrence row carries its own date as its review date, and none
// of the series' start and due dates, as the task it becomes once stored.
void TestActionModelRepeats::eachOccurrenceShowsItsOwnDate()
{
    QFETCH(QString, rule);
    QFETCH(int, startDays);
    QFETCH(int, windowDays);
    QFETCH(int, occurrences);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    Task task = repeatingTask(QStringLiteral("R"), rule, startDays);
    // The series gets a review, a start and a due date of its own, so an occurrence row that
    // copied one of them would be noticed below.
    task.review = at(startDays, 9);
    // The due date ends the series, after the window.
    task.end = at(windowDays + 60, 17);
    QVERIFY(insertTask(TestDatabase::master(), task));

    const auto model = nextSteps(windowDays).build(TestDatabase::master());
    // A set, so two rows with the same date count once and cannot hide a missing occurrence.
    QSet<QString> dates;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString occurrence = index.sibling(row, ActionModel::RepeatDateColumn).data().toString();
        // Rows without a repeat date are no occurrences, so the rule about dates does not apply to
        // them.
        if (occurrence.isEmpty())
            continue;
        QCOMPARE(index.sibling(row, ActionModel::ReviewColumn).data().toString(), occurrence);
        QCOMPARE(index.sibling(row, ActionModel::StartColumn).data().toString(), QString());
        QCOMPARE(index.sibling(row, ActionModel::EndColumn).data().toString(), QString());
        dates << occurrence;
    }
    // At least, not exactly: from 1 January the monthly window also reaches 1 February and 1 March
    // and holds three dates. The check also keeps the loop above from passing when it met no
    // occurrence at all.
    QVERIFY2(dates.size() >= occurrences, qPrintable(QStringList(dates.values()).join(QLatin1Char(' '))));
}

void TestActionModelRepeats::repeatTemplatesGetASectionOfTheirOwn_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelRepeats::repeatTemplatesGetASectionOfTheirOwn()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTask(db, repeatingTask(QStringLiteral("D"), QStringLiteral("d01"), -5)));
    // Materialised occurrence of tomorrow: a task of its own, not a second row.
    Task done = repeatingTask(QStringLiteral("D-1"), QString(), 1);
    // The link to the series and the date of tomorrow's occurrence, nine o'clock like the series'
    // start, are what let this task stand for D@1.
    done.repeatSuperUID = QStringLiteral("D");
    done.repeatDate = at(1, 9);
    done.review = at(1, 9);
    QVERIFY(insertTask(db, done));

    ViewCase view = nextSteps(3);
    // Asks for the series themselves in addition to their occurrences.
    view.showRepeatTemplates = 1;
    const auto model = view.build(db);
    // Computed occurrences come first, without D@1 because D-1 stands for that day. Then come the
    // stored task and a section row with the series D one level below it. That nesting is why the
    // model must not call itself flat in the next check.
    QCOMPARE(describe(*model), QStringList({"D@2", "D@0", "D-1", "TASKS:NOPROJECTUID", ">D"}));
    QVERIFY(!model->isFlatModel());
}

void TestActionModelRepeats::editingARepeatingTaskUpdatesItsOccurrences_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelRepeats::editingARepeatingTaskUpdatesItsOccurrences()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTask(db, repeatingTask(QStringLiteral("D"), QStringLiteral("d01"), -5)));
    const auto model = nextSteps(3).build(db);
    // The loop below goes over exactly three rows, so their number is settled first.
    QCOMPARE(model->rowCount(), 3);

    // Renames through the middle row, the occurrence of tomorrow. The new name has to reach the
    // rows before and after it, and the lookup by the series' uid as well, since all of them show
    // one stored task.
    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("Renamed")));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->data(model->index(row, 0)).toString(), QStringLiteral("Renamed"));
    QCOMPARE(model->getNameForUID(QStringLiteral("D")), QStringLiteral("Renamed"));
}

// A repeating task reviewed on a day one of its occurrences falls on is
// listed once that day; a review on a day of no occurrence keeps its row.
void TestActionModelRepeats::oneRowPerTaskAndDay_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("reviewDay");
    QTest::addColumn<bool>("storedToday");
    QTest::addColumn<QStringList>("expected");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // The review at nine today falls on the day of D@0, so the series' own row "D" is left out
        // and the day is listed once. The rule is a plain C string here, which QtTest turns into
        // the column's QString.
        QTest::addRow("%s: daily, reviewed today", backend)
            << name << "d01" << 0 << false << QStringList{"D@2", "D@1", "D@0"};
        // Three candidates meet today: the series' own row, the computed D@0 and the stored D-0.
        // Only D-0 is listed.
        QTest::addRow("%s: daily, reviewed today, today's stored", backend)
            << name << "d01" << 0 << true << QStringList{"D@2", "D@1", "D-0"};
        // Within days 0 to 2 the weekly rule gives today alone. The review is tomorrow, a day
        // without an occurrence, so the own row "D" stays, and being later it comes before D@0.
        QTest::addRow("%s: weekly, reviewed on a free day", backend)
            << name << weeklyRuleForToday() << 1 << false << QStringList{"D", "D@0"};
    }
}

void TestActionModelRepeats::oneRowPerTaskAndDay()
{
    QFETCH(QString, backend);
    QFETCH(QString, rule);
    QFETCH(int, reviewDay);
    QFETCH(bool, storedToday);
    QFETCH(QStringList, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // Fourteen days back is two whole weeks, so the weekly rule starts on its own weekday.
    Task repeating = repeatingTask(QStringLiteral("D"), rule, -14);
    repeating.review = at(reviewDay, 9);
    QVERIFY(insertTask(db, repeating));
    if (storedToday)
        QVERIFY(insertTask(db, storedOccurrence(QStringLiteral("D-0"), QStringLiteral("D"), at(0, 9))));
    const auto model = nextSteps(3).build(db);
    QCOMPARE(describe(*model), expected);
}

// A repeating task with neither a start nor a review date shows its rule's
// occurrences from today on, each at the day's beginning: one stored text all
// day, so an occurrence once stored as a task stands for it.
void TestActionModelRepeats::anUndatedTaskRepeatsFromToday_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Task>("task");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<bool>("storedToday");
    QTest::addColumn<QStringList>("expected");
    QString tomorrow = QStringLiteral("w01:0000000");
    // The seven flags follow the four characters "w01:" and begin with Sunday. dayOfWeek() runs
    // from 1 for Monday to 7 for Sunday, so % 7 gives Sunday 0 and Monday 1: if tomorrow is a
    // Monday, the character at index 5 is set.
    tomorrow[4 + QDate::currentDate().addDays(1).dayOfWeek() % 7] = QLatin1Char('1');
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        const Task daily = undatedTask(QStringLiteral("U"), QStringLiteral("d01"));
        Task ended = daily;
        // The due date ends the series. An undated one begins today, so a due date of yesterday
        // leaves it no day to fall on.
        ended.end = at(-1, 17);
        QTest::addRow("%s: Next Steps, three days", backend)
            << name << daily << nextSteps(3) << false << QStringList{"U@2", "U@1", "U@0"};
        QTest::addRow("%s: Next Steps, today's stored", backend)
            << name << daily << nextSteps(3) << true << QStringList{"U@2", "U@1", "U-0"};
        // As a task started today: today, then the rule's own days.
        QTest::addRow("%s: weekly on tomorrow's weekday", backend)
            << name << undatedTask(QStringLiteral("U"), tomorrow) << nextSteps(9) << false
            << QStringList{"U@8", "U@1", "U@0"};
        QTest::addRow("%s: ended yesterday", backend) << name << ended << nextSteps(3) << false << QStringList{};
        QTest::addRow("%s: Today", backend)
            << name << daily << reviewList("INTERNAL REVIEW TODAY") << false << QStringList{"U@0"};
        QTest::addRow("%s: Today, today's stored", backend)
            << name << daily << reviewList("INTERNAL REVIEW TODAY") << true << QStringList{"U-0"};
        // The occurrences begin with today, so there are none in the past that an overdue list
        // could show.
        QTest::addRow("%s: never overdue", backend)
            << name << daily << reviewList("INTERNAL REVIEW OVERDUE") << false << QStringList{};
    }
}

void TestActionModelRepeats::anUndatedTaskRepeatsFromToday()
{
    QFETCH(QString, backend);
    QFETCH(Task, task);
    QFETCH(ViewCase, view);
    QFETCH(bool, storedToday);
    QFETCH(QStringList, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTask(db, task));
    // Midnight and not nine o'clock, because the occurrences of an undated series begin with the
    // day and the stored date has to match.
    if (storedToday)
        QVERIFY(insertTask(db, storedOccurrence(QStringLiteral("U-0"), task.uid, at(0, 0))));
    const auto model = view.build(db);
    QCOMPARE(describe(*model), expected);
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        const QString occurrence = index.sibling(index.row(), ActionModel::RepeatDateColumn).data().toString();
        // Only occurrence rows carry a repeat date. A stored occurrence such as U-0 is checked as
        // well if its row shows the date it was stored with.
        if (!occurrence.isEmpty())
            QCOMPARE(XAHelper::dateTimeFromSQLString(occurrence).time(), QTime(0, 0));
    }
}

// A search in a review list keeps the rows that match, ordinary tasks and
// subtasks alike, and the occurrences of the repeating tasks that match.
void TestActionModelRepeats::searchInReviewListsFindsOnlyMatches_data()
{
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QStringList>("expected");
    // Fifteen days take in T10, which is reviewed on day 2. The one-day window below does not, yet
    // the same matches are expected there: a search is not held back by the list's dates.
    ViewCase upcoming = nextSteps(15);
    upcoming.search = QStringLiteral("Task 10");
    ViewCase today = nextSteps(1);
    today.search = upcoming.search;
    ViewCase dashboardToday;
    dashboardToday.uid = QStringLiteral("INTERNAL REVIEW TODAY");
    dashboardToday.loadflag = ActionModel::LoadDashboardList;
    dashboardToday.search = upcoming.search;
    ViewCase everything;
    everything.uid = QStringLiteral("INTERNAL REVIEW EVERYTHING");
    everything.search = upcoming.search;
    ViewCase repeatingList;
    repeatingList.uid = QStringLiteral("INTERNAL REVIEW REPEATING");
    repeatingList.search = upcoming.search;
    // The comparison ignores case, so "Task 10" is also found inside "Subtask 101 draft" and "Task
    // 106 weekly call", but not in "Task 2". The uids are in sorted order because the test sorts
    // what it finds.
    const QStringList matches{"S101", "T10", "T106"};
    QTest::newRow("Next Steps, upcoming") << upcoming << matches;
    QTest::newRow("Next Steps, today") << today << matches;
    QTest::newRow("Today") << dashboardToday << matches;
    QTest::newRow("Everything") << everything << matches;
    QTest::newRow("Repeating") << repeatingList << matches;
}

void TestActionModelRepeats::searchInReviewListsFindsOnlyMatches()
{
    QFETCH(ViewCase, view);
    QFETCH(QStringList, expected);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    Task parent = task("T10", "P-ONE", "", "Task 10");
    parent.review = at(2, 10);
    // Has no review date, so a review list can hold it only because of the search.
    Task subtask = task("S101", "P-ONE", "T10", "Subtask 101 draft");
    Task other = task("T2", "P-ONE", "", "Task 2");
    other.review = at(0, 10);
    Task matching = repeatingTask(QStringLiteral("T106"), QStringLiteral("d01"), -20);
    matching.name = QStringLiteral("Task 106 weekly call");
    // A daily series reviewed today, which these lists would show if the search did not reach
    // repeating tasks.
    Task unrelated = repeatingTask(QStringLiteral("R-WATER"), QStringLiteral("d01"), -20);
    unrelated.name = QStringLiteral("Water the plants");
    unrelated.review = at(0, 8);
    for (const Task &each : {parent, subtask, other, matching, unrelated})
        QVERIFY(insertTask(db, each));

    const auto model = view.build(db);
    QStringList uids;
    for (const QModelIndex &index : model->flatListOfAllIndexes(QModelIndex())) {
        const QString uid = index.sibling(index.row(), ActionModel::UIDColumn).data().toString();
        // Section rows carry internal uids and are no tasks, so their titles need not match.
        if (uid.startsWith(QLatin1String("INTERNAL")))
            continue;
        QVERIFY2(index.sibling(index.row(), 0).data().toString().contains(view.search, Qt::CaseInsensitive),
                 qPrintable(index.sibling(index.row(), 0).data().toString()));
        uids << uid;
    }
    // The occurrences of T106 all carry the uid of their series, so a window of fifteen days
    // returns it many times. Sorting makes up for the different row orders of the views.
    uids.removeDuplicates();
    uids.sort();
    QCOMPARE(uids, expected);
}

void TestActionModelRepeats::aDashboardListOfOccurrencesStaysShort_data()
{
    TestDatabase::addBackendRows();
}

// A dashboard list holds at most seven rows, occurrences of repeating tasks
// included (the occurrences it begins with), in the background as when
// loaded now.
void TestActionModelRepeats::aDashboardListOfOccurrencesStaysShort()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // Thirty daily series have far more occurrences in a week than the list may hold, so the limit
    // has to take effect.
    constexpr int DailyTasks = 30;
    for (int i = 0; i < DailyTasks; ++i)
        QVERIFY(insertTask(db, repeatingTask(QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')),
                                             QStringLiteral("d01"), -30)));
    const ViewCase thisWeek = reviewList("INTERNAL REVIEW THIS WEEK");
    const QStringList now = describe(*thisWeek.build(db));
    QCOMPARE(now.size(), ActionModelQuery::DashboardListRows);
    // The length alone would not tell occurrences from the series' own rows; the "@" does.
    for (const QString &row : now)
        QVERIFY2(row.contains(QLatin1Char('@')), qPrintable(now.join(QLatin1Char(' '))));

    BackgroundReader reader(db.connectionName());
    // Same view and data, but the rows are not read until loadInBackground() is called. The reader
    // is declared first and so outlives the model.
    const auto model = thisWeek.build(db, ActionModel::LoadTime::Later);
    // Has to listen before the load starts, or the signal could be missed.
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    model->loadInBackground(reader);
    // Runs the event loop until the signal arrives and gives up after ten seconds.
    QVERIFY(loaded.wait(10000));
    QCOMPARE(describe(*model), now);
}

void TestActionModelRepeats::aDashboardListTakesOutTheOwnRowsOfItsRepeatingTasks_data()
{
    TestDatabase::addBackendRows();
}

// The occurrences a dashboard list begins with come from the tasks read last
// (the newest); a repeating task of the list's own rows, read before them,
// still gives way to its occurrences, and a task that does not repeat stays.
void TestActionModelRepeats::aDashboardListTakesOutTheOwnRowsOfItsRepeatingTasks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // A-OWN and A-PLAIN go in before the thirty daily series, so they are read ahead of them. Both
    // have a review date in the past and thus a row of their own in the overdue list.
    Task own = repeatingTask(QStringLiteral("A-OWN"), QStringLiteral("d01"), -30);
    own.review = at(-3, 9);
    Task plain;
    plain.uid = QStringLiteral("A-PLAIN");
    plain.name = plain.uid;
    plain.project = QStringLiteral("P-ONE");
    plain.review = at(-2, 9);
    QVERIFY(insertTask(db, own));
    QVERIFY(insertTask(db, plain));
    constexpr int DailyTasks = 30;
    for (int i = 0; i < DailyTasks; ++i)
        QVERIFY(insertTask(db, repeatingTask(QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')),
                                             QStringLiteral("d01"), -30)));
    const ViewCase overdue = reviewList("INTERNAL REVIEW OVERDUE");
    const QStringList now = describe(*overdue.build(db));
    // Seven occurrences and one own row. A-OWN repeats, so its row is taken out although none of
    // its occurrences is among the seven; A-PLAIN has no rule and stays.
    QCOMPARE(now.size(), ActionModelQuery::DashboardListRows + 1);
    // D29 was inserted last. Daily since day -30, it has more than seven past days and fills the
    // whole share of occurrences by itself.
    for (int row = 0; row < ActionModelQuery::DashboardListRows; ++row)
        QVERIFY2(now.at(row).startsWith(QLatin1String("D29@")), qPrintable(now.join(QLatin1Char(' '))));
    QCOMPARE(now.last(), QStringLiteral("A-PLAIN"));

    BackgroundReader reader(db.connectionName());
    const auto model = overdue.build(db, ActionModel::LoadTime::Later);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    model->loadInBackground(reader);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(describe(*model), now);
}

QUORVANE_TEST_MAIN(TestActionModelRepeats)
#include "tst_actionmodel_repeats.moc"
