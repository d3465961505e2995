#include "actionmodel.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSettings>

using namespace TaskFixture;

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
};

void TestActionModelRepeats::init()
{
    QSettings().clear();
}

void TestActionModelRepeats::cleanup()
{
    TestDatabase::closeMaster();
}

namespace {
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
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: weekly, three weeks", backend)
            << name << repeatingTask(QStringLiteral("W"), weeklyRuleForToday(), -14) << 21
            << QStringList{"W@14", "W@7", "W@0"};
        QTest::addRow("%s: daily, seven days", backend)
            << name << repeatingTask(QStringLiteral("D"), QStringLiteral("d01"), -30) << 7
            << QStringList{"D@6", "D@5", "D@4", "D@3", "D@2", "D@1", "D@0"};
        QTest::addRow("%s: every other day", backend)
            << name << repeatingTask(QStringLiteral("E"), QStringLiteral("d02"), -10) << 7
            << QStringList{"E@6", "E@4", "E@2", "E@0"};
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
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(insertTask(TestDatabase::master(), task));

    const auto model = nextSteps(windowDays).build(TestDatabase::master());
    QCOMPARE(describe(*model), expected);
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
    QTest::newRow("weekly") << weeklyRuleForToday() << -7 << 22 << 4;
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
    task.review = at(startDays, 9);
    // The due date ends the series, after the window.
    task.end = at(windowDays + 60, 17);
    QVERIFY(insertTask(TestDatabase::master(), task));

    const auto model = nextSteps(windowDays).build(TestDatabase::master());
    QSet<QString> dates;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString occurrence = index.sibling(row, ActionModel::RepeatDateColumn).data().toString();
        if (occurrence.isEmpty())
            continue;
        QCOMPARE(index.sibling(row, ActionModel::ReviewColumn).data().toString(), occurrence);
        QCOMPARE(index.sibling(row, ActionModel::StartColumn).data().toString(), QString());
        QCOMPARE(index.sibling(row, ActionModel::EndColumn).data().toString(), QString());
        dates << occurrence;
    }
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
    done.repeatSuperUID = QStringLiteral("D");
    done.repeatDate = at(1, 9);
    done.review = at(1, 9);
    QVERIFY(insertTask(db, done));

    ViewCase view = nextSteps(3);
    view.showRepeatTemplates = 1;
    const auto model = view.build(db);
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
    QCOMPARE(model->rowCount(), 3);

    QVERIFY(model->setData(model->index(1, 0), QStringLiteral("Renamed")));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model->data(model->index(row, 0)).toString(), QStringLiteral("Renamed"));
    QCOMPARE(model->getNameForUID(QStringLiteral("D")), QStringLiteral("Renamed"));
}

QUORVANE_TEST_MAIN(TestActionModelRepeats)
#include "tst_actionmodel_repeats.moc"
