/*
 * Tests how one occurrence of a repeating task, which the view only computes, becomes a stored
 * task. buildWeeklyTask() stores the weekly task W, nextSteps() opens a range in which it shows
 * more than once, and occurrenceIn() finds the row for a given day. The first test turns an
 * occurrence into a task and checks the row, its links, the change log and the view before and
 * after a reload. The second checks that unsuitable rows are refused without a trace in the
 * database.
 */
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSettings>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
ViewCase nextSteps(int days)
{
    ViewCase view;
    view.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    // The range covers whole days and includes today. With 14 days it ends on day 13 at 23:59, so
    // a weekly task shows on days 0 and 7 but not on day 14.
    view.from = at(0, 0);
    view.till = at(days - 1, 23, 59);
    view.reviewScope = 1;
    return view;
}

// The weekly task W (started two weeks ago) with a note
// and links of every role.
bool buildWeeklyTask()
{
    QSqlDatabase db = TestDatabase::master();
    Task weekly = plainTask(QStringLiteral("W"), QStringLiteral("P-ONE"));
    weekly.repeat = weeklyRuleForToday();
    weekly.start = at(-14, 9);
    // The apostrophe shows whether the text survives being copied into the new row.
    weekly.comment = QStringLiteral("Bring O'Hara's list");
    weekly.priority = 2;
    bool ok = insertProject(db, QStringLiteral("P-ONE"), QStringLiteral("One")) && insertTask(db, weekly);
    // One link without a role and one for each of R, A, C and I. These five and the task itself
    // make up the six log entries the first test expects.
    const QList<QPair<const char *, const char *>> links = {
        {"C-PLAIN", ""}, {"C-R", "R"}, {"C-A", "A"}, {"C-C", "C"}, {"C-I", "I"}};
    for (const auto &link : links) {
        ok = ok && insertContext(db, QString::fromLatin1(link.first), QString::fromLatin1(link.first))
            && linkContext(db, QStringLiteral("W"), QString::fromLatin1(link.first), QString::fromLatin1(link.second));
    }
    return ok;
}

QModelIndex occurrenceIn(const ActionModel &model, int days)
{
    // W can stand in several rows with the same uid, so only the repeat date tells them apart.
    // Rows without that date are passed over before it is parsed. The result is in column 0, or
    // invalid if no row matches.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString date = model.data(index.sibling(row, ActionModel::RepeatDateColumn)).toString();
        if (model.data(index.sibling(row, ActionModel::UIDColumn)).toString() == QLatin1String("W") && !date.isEmpty()
            && QDate::currentDate().daysTo(XAHelper::dateTimeFromSQLString(date).date()) == days)
            return index;
    }
    return QModelIndex();
}
} // namespace

class TestRepeatOccurrences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void occurrenceBecomesATaskOfItsOwn_data();
    void occurrenceBecomesATaskOfItsOwn();
    void rowsThatAreNoOccurrenceStayVirtual_data();
    void rowsThatAreNoOccurrenceStayVirtual();
};

void TestRepeatOccurrences::init()
{
    QSettings().clear();
}

void TestRepeatOccurrences::cleanup()
{
    TestDatabase::closeMaster();
}

void TestRepeatOccurrences::occurrenceBecomesATaskOfItsOwn_data()
{
    TestDatabase::addBackendRows();
}

void TestRepeatOccurrences::occurrenceBecomesATaskOfItsOwn()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildWeeklyTask());
    const auto model = nextSteps(14).build(TestDatabase::master());
    QCOMPARE(describe(*model), QStringList({"W@7", "W@0"}));
    const QModelIndex occurrence = occurrenceIn(*model, 7);
    // Read before the call, because the same node shows the new task afterwards.
    const QString occurrenceDate = model->data(occurrence.sibling(occurrence.row(), ActionModel::RepeatDateColumn)).toString();

    // Passes a cell of column 5, so the call can't depend on getting the first column.
    QVERIFY(model->createRepeatPatternInstance(occurrence.sibling(occurrence.row(), 5)));

    // The index is still used after the call: the row is changed in place and now carries a new
    // uid.
    const QString uid = model->data(occurrence.sibling(occurrence.row(), ActionModel::UIDColumn)).toString();
    QVERIFY(uid != QLatin1String("W"));
    // The date of the occurrence goes to review_dt and repeat_dt. Start, end and the repeat rule
    // stay NULL, so the copy doesn't repeat itself, and both parent columns lead back to W.
    QCOMPARE(task(uid, QStringLiteral("review_dt")), occurrenceDate);
    QCOMPARE(task(uid, QStringLiteral("repeat_dt")), occurrenceDate);
    QCOMPARE(task(uid, QStringLiteral("start_dt")), QStringLiteral("<null>"));
    QCOMPARE(task(uid, QStringLiteral("end_dt")), QStringLiteral("<null>"));
    QCOMPARE(task(uid, QStringLiteral("repeat")), QStringLiteral("<null>"));
    QCOMPARE(task(uid, QStringLiteral("super_uid")), QStringLiteral("W"));
    QCOMPARE(task(uid, QStringLiteral("repeat_super_uid")), QStringLiteral("W"));
    QCOMPARE(task(uid, QStringLiteral("comment")), QStringLiteral("Bring O'Hara's list"));
    QCOMPARE(task(uid, QStringLiteral("priority")), QStringLiteral("2"));
    QCOMPARE(task(uid, QStringLiteral("created_dt")).size(), 25);
    // The node shows the stored task now.
    QCOMPARE(model->data(occurrence.sibling(occurrence.row(), ActionModel::ReviewColumn)).toString(), occurrenceDate);
    QCOMPARE(model->data(occurrence.sibling(occurrence.row(), 25)).toString(), QStringLiteral("W"));
    // Each link has to be copied with its role. coalesce() keeps the one without a role from
    // turning the whole text into NULL.
    QCOMPARE(column(QStringLiteral("select contextuid || ':' || coalesce(type, '') from aiitemcontext where itemuid=? "
                                   "order by contextuid"),
                    {uid}),
             QStringList({"C-A:A", "C-C:C", "C-I:I", "C-PLAIN:", "C-R:R"}));
    const QStringList log = SyncRows::changeLog();
    QCOMPARE(log.size(), 6);
    QCOMPARE(log.first(), QStringLiteral("INSERT aiitems ") + uid);
    QCOMPARE(log.filter(QStringLiteral("INSERT aiitemcontext")).size(), 5);

    // Reloaded, the occurrence shows once: from its own row.
    model->reloadItems();
    // The stored task takes the place of W@7, so two rows remain and not three. Their order is
    // left open.
    QStringList rows = describe(*model);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.contains(QStringLiteral("W@0")));
    QVERIFY(rows.contains(uid));
}

void TestRepeatOccurrences::rowsThatAreNoOccurrenceStayVirtual_data()
{
    TestDatabase::addBackendRows();
}

void TestRepeatOccurrences::rowsThatAreNoOccurrenceStayVirtual()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildWeeklyTask());
    const auto model = nextSteps(14).build(TestDatabase::master());
    const QModelIndex occurrence = occurrenceIn(*model, 0);
    QVERIFY(occurrence.isValid());
    // Taken before the attempts; the test itself adds one task later, hence tasks + 1 at the end.
    const int tasks = countRows(QStringLiteral("select count(*) from aiitems"));

    QVERIFY(!model->createRepeatPatternInstance(QModelIndex()));
    // The repeating task is gone from the database meanwhile.
    QVERIFY(exec(TestDatabase::master(), QStringLiteral("update aiitems set uid='W-MOVED' where uid='W'")));
    QVERIFY(!model->createRepeatPatternInstance(occurrence));
    QCOMPARE(model->data(occurrence.sibling(occurrence.row(), ActionModel::UIDColumn)).toString(), QStringLiteral("W"));
    // A row without a uid.
    QVERIFY(insertTask(TestDatabase::master(), plainTask(QString(QLatin1String("")), QStringLiteral("P-ONE"))));
    // The new row is looked up in a project view, opened after the insert so that it is loaded.
    const auto project = projectView(QStringLiteral("P-ONE"));
    QModelIndex unnamed;
    for (int row = 0; row < project->rowCount(); ++row) {
        if (project->data(project->index(row, ActionModel::UIDColumn)).toString().isEmpty())
            unnamed = project->index(row, 0);
    }
    QVERIFY(unnamed.isValid());
    QVERIFY(!project->createRepeatPatternInstance(unnamed));
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), tasks + 1);
    // The log is never cleared here, so it also shows that the setup writes no entries of its own.
    QVERIFY(SyncRows::changeLog().isEmpty());
}

QUORVANE_TEST_MAIN(TestRepeatOccurrences)
#include "tst_repeatoccurrences.moc"
