// One generated library written into an SQLite file and into a PostgreSQL
// server database: every view, list and count is built on each and must
// come out the same, row for row.
#include "actionmodel.h"
#include "contextmodel.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QRandomGenerator>
#include <QSettings>
#include <functional>

using namespace TaskFixture;

namespace {
const int ProjectCount = 24;
const int ContextCount = 10;
// A multiple of GroupSize, so the library holds 480 / 6 = 80 complete groups. The three digits in
// taskUID() are enough for numbers up to 999.
const int TaskCount = 480;
// Members of a task group: a task, two subtasks, two sub-subtasks and one below them.
const int GroupSize = 6;

QString projectUID(int number)
{
    // Padding to two digits keeps text order equal to number order: 3 gives "P03", which sorts
    // before "P12".
    return QStringLiteral("P%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString contextUID(int number)
{
    return QStringLiteral("C%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString taskUID(int number)
{
    return QStringLiteral("T%1").arg(number, 3, 10, QLatin1Char('0'));
}

// The rules repeating tasks take turns with: daily, every third day, weekdays,
// every other week, monthly on the 15th and on the 1st, yearly.
const QStringList RepeatRules = {QStringLiteral("d01"),         QStringLiteral("d03"),
                                 QStringLiteral("w01:0111110"), QStringLiteral("w02:1000001"),
                                 QStringLiteral("m01:0:14"),    QStringLiteral("m01:0:00"),
                                 QStringLiteral("y01:0:05:09")};

// The rows of the library, built once from a fixed seed: nested projects and
// contexts (people among them), task trees three levels deep, repeating tasks
// with materialised occurrences, context and people links (some deleted),
// completed, deleted, trashed and protected tasks, and manual order rows.
struct Library
{
    QList<Task> tasks;
    QList<QStringList> links; // task, context, role, deleted flag

    static Library generate()
    {
        Library library;
        // The fixed seed makes the draws repeatable. They all come from one sequence, so adding,
        // removing or moving a draw changes the values of everything generated after it.
        QRandomGenerator random(4711);
        // bounded(100) yields 0 to 99, so chance(20) is true for the 20 values 0 to 19.
        auto chance = [&](int percent) { return int(random.bounded(100)) < percent; };
        for (int i = 0; i < TaskCount; ++i) {
            const int group = i / GroupSize;
            const int member = i % GroupSize;
            // Position of the parent within the group, by member. In group 2 (T012 to T017), T013
            // and T014 hang under T012, T015 and T016 under T013, and T017 under T015. The -1 of
            // member 0 is not used, because the superUID line below runs for member > 0 alone.
            static const int parentMember[GroupSize] = {-1, 0, 0, 1, 1, 3};
            Task t;
            t.uid = taskUID(i);
            // Names repeat, so that name orders meet ties.
            t.name = QStringLiteral("%1 task %2").arg(i % 3 ? QStringLiteral("Plan") : QStringLiteral("call"))
                         .arg(i % 40);
            // Capitalised here and lower case in the comment text further down, so the search rows
            // meet both spellings.
            if (i % 29 == 0)
                t.name += QStringLiteral(" with the Needle");
            // Decided by group, so a whole tree shares one project. Groups 16, 33, 50 and 67 go to
            // the inbox; the others go round the 24 projects. Each project still keeps at least
            // two groups, which matters because compareViews() rejects an empty view.
            t.project = group % 17 == 16 ? QString(ReservedUID::Inbox) : projectUID(group % ProjectCount);
            if (member > 0)
                t.superUID = taskUID(group * GroupSize + parentMember[member]);
            t.priority = int(random.bounded(4));
            t.flagged = chance(20) ? 1 : 0;
            if (chance(65))
                t.review = at(int(random.bounded(70)) - 25, 8 + int(random.bounded(3)) * 4);
            if (chance(20))
                t.start = at(int(random.bounded(40)) - 20, 9);
            if (chance(15))
                t.end = at(int(random.bounded(60)) - 10, 17);
            // 60 is one of the values on purpose of the duration rows: it is the upper limit of
            // one and the lower limit of the other.
            if (chance(30))
                t.duration = QList<int>{5, 15, 30, 60, 90, 240}.at(int(random.bounded(6)));
            if (chance(25))
                t.taskType = int(random.bounded(3));
            if (chance(10))
                t.protection = 1 + int(random.bounded(5));
            if (chance(12))
                t.completed = at(-int(random.bounded(30)), 12);
            // A task marked deleted is not also moved to the trash. The trash branch replaces the
            // parent set above, while the task's own subtasks go on pointing to it.
            if (chance(6))
                t.deleted = 1;
            else if (chance(2))
                t.superUID = QString(ReservedUID::Deleted);
            if (i % 3 == 0)
                t.comment = QStringLiteral("A note about the needle in %1").arg(t.uid);
            if (i % 11 == 0)
                t.location = QStringLiteral("Harbour Street %1").arg(i);
            // Three consecutive tasks share a creation time, so this column has ties too. The days
            // run from -200 for T000 to -41 for T479.
            t.created = at(-200 + i / 3, 8);
            // Roots of every third group become repeating tasks, 27 in all. This block must come
            // after the random draws, because it overwrites the start, end, completion and deleted
            // flag they may have set.
            if (member == 0 && group % 3 == 0) {
                // group / 3 counts the repeating roots, so the rules rotate evenly: group 0 takes
                // the first, group 3 the second, and group 21 (21 / 3 = 7) the first again.
                t.repeat = RepeatRules.at((group / 3) % RepeatRules.size());
                t.start = at(-150 + group, 9);
                // Series in groups 0, 12, 24 and so on stop at day 200, the others have no end.
                // The view that looks 365 days ahead covers both kinds.
                t.end = group % 4 == 0 ? at(200, 9) : QDateTime();
                t.completed = QDateTime();
                // A null integer rather than 0, so both databases hold rows with an empty flag.
                t.deleted = QVariant(QVariant::Int);
            }
            library.tasks << t;

            // Plain links draw from C00 to C05 and people links from C06 to C08. A task therefore
            // gets at most one link of each kind, and the key write() joins from task and context,
            // such as T012-C03, stays unique.
            if (chance(40))
                library.links << QStringList{t.uid, contextUID(int(random.bounded(6))), QString(),
                                             chance(15) ? QStringLiteral("1") : QStringLiteral("0")};
            if (chance(20))
                library.links << QStringList{t.uid, contextUID(6 + int(random.bounded(3))),
                                             QStringList{"R", "A", "C", "I"}.at(int(random.bounded(4))),
                                             QStringLiteral("0")};
        }
        // Occurrences already done as tasks of their own, in the coming days.
        for (int i = 0; i < TaskCount; i += GroupSize * 3) {
            // Tasks were appended in number order, so index i is the task with taskUID(i). The
            // step of 18 lands on the repeating roots. The reference must not be used after the
            // append below, which may move the list's storage.
            const Task &repeating = library.tasks.at(i);
            Task done = repeating;
            done.uid = repeating.uid + QStringLiteral("-M");
            // Without a rule the copy is an ordinary task; repeatSuperUID and repeatDate alone tie
            // it to its series and day. The other values, such as name and project, stay those of
            // the root.
            done.repeat.clear();
            done.repeatSuperUID = repeating.uid;
            // Days 2 to 6: T000 gets day 2, T018 gets 2 + 18 % 5 = 5. That places the copies
            // inside the views that start today and reach a week or more ahead.
            done.repeatDate = at(2 + i % 5, 9);
            done.review = done.repeatDate;
            done.start = QDateTime();
            done.end = QDateTime();
            library.tasks << done;
        }
        return library;
    }

    bool write(QSqlDatabase db) const
    {
        // One transaction holds the whole library. ok carries the first failure through the loops:
        // later statements are skipped, commit() is not reached and the result is false.
        bool ok = db.transaction();
        for (int p = 0; ok && p < ProjectCount; ++p) {
            // Six top projects, each with a sub-project, four of those with one more.
            const QString super = p >= 6 && p < 12 ? projectUID(p - 6) : p >= 12 && p < 16 ? projectUID(p - 6) : QString();
            // Three projects shared by others; dates and states left empty on some.
            const bool shared = p >= 16 && p < 19;
            // Names and colorder repeat across projects (P03, P13 and P23 are all "Project 3"),
            // and some states and dates are null. Ties and nulls are where the backends can part:
            // by default an ascending sort puts nulls first in SQLite and last in PostgreSQL.
            ok = exec(db, QStringLiteral("insert into aiprojects (uid, name, super_uid, colorder, type, runstatus, "
                                         "category, flagged, status, informonprogress, start_dt, end_dt) "
                                         "values (?, ?, ?, ?, 'P', ?, ?, ?, ?, ?, ?, ?)"),
                      {projectUID(p), QStringLiteral("Project %1").arg(p % 10), textOrNull(super), p % 5,
                       p % 7 == 6 ? QVariant(QVariant::Int) : QVariant(p == 20 ? 1 : 0), p % 3,
                       p % 4 == 0 ? 1 : 0, p % 5 == 4 ? QVariant(QVariant::Int) : QVariant(p % 2),
                       shared ? QVariant(QStringLiteral("owner@example.org")) : nullText(),
                       p % 3 == 0 ? nullText() : dateValue(at(-p, 9)), p % 4 == 0 ? nullText() : dateValue(at(p % 6, 9))});
        }
        for (int c = 0; ok && c < ContextCount; ++c) {
            // C00 to C05 get type 0, C06 to C08 type 1 and C09 type 2. generate() relies on this
            // split when it draws plain and people links, so the ranges must change together.
            const QString type = c >= 6 && c < 9 ? QStringLiteral("1") : c == 9 ? QStringLiteral("2") : QStringLiteral("0");
            // Subjects repeat after seven, so C00 and C07 are both "Context 0". C04 lies under C00
            // and C05 under C01, which gives the sub-context views something to show.
            ok = exec(db, QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, ?)"),
                      {contextUID(c), QStringLiteral("Context %1").arg(c % 7),
                       textOrNull(c == 4 || c == 5 ? contextUID(c - 4) : QString()), type});
        }
        // Parents precede their subtasks in the list, and the materialised copies come after all
        // 480 tasks.
        for (const Task &task : tasks)
            ok = ok && insertTask(db, task);
        for (const QStringList &link : links)
            ok = ok && exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                                               "values (?, ?, ?, ?, ?)"),
                            {link.at(0) + QLatin1Char('-') + link.at(1), link.at(0), link.at(1), link.at(2),
                             link.at(3).toInt()});
        // Positions count down while uids go up, T000 getting 12 and T066 getting 1, so manual
        // order cannot be mistaken for uid order.
        for (int i = 0; ok && i < 12; ++i)
            ok = insertSorting(db, QStringLiteral("P"), projectUID(0), taskUID(i * GroupSize), 12 - i);
        return ok && db.commit();
    }
};

// Every row in pre-order: ">" per level, the uid, and an occurrence's date.
QStringList taskRows(const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = QString(depth, QLatin1Char('>')) + index.sibling(row, ActionModel::UIDColumn).data().toString();
        // mid(depth) cuts the level marks off again to test the bare uid. Made-up rows get their
        // project uid appended, which tells apart rows that would otherwise read the same.
        if (ReservedUID::isMadeUpRow(text.mid(depth)))
            text += QLatin1Char(':') + index.sibling(row, ActionModel::ProjectUIDColumn).data().toString();
        const QString occurrence = index.sibling(row, ActionModel::RepeatDateColumn).data().toString();
        // Both a date and a rule are required. A materialised copy has a repeatDate but no rule,
        // so it gets no "@", and the occurrence check in compareViews() does not count it.
        if (!occurrence.isEmpty() && !index.sibling(row, ActionModel::RepeatColumn).data().toString().isEmpty())
            text += QLatin1Char('@') + occurrence;
        rows << text;
        rows += taskRows(model, index, depth + 1);
    }
    return rows;
}

ViewCase list(const QString &uid, int loadflag = ActionModel::LoadByProjectUID)
{
    // Fields not set here keep the defaults of ViewCase; callers change the returned copy for
    // their own case.
    ViewCase view;
    view.uid = uid;
    view.loadflag = loadflag;
    return view;
}

ViewCase nextSteps(int firstDay, int lastDay, int reviewScope)
{
    ViewCase view = list(ReservedUID::ReviewNextSteps);
    // Both days are included in full, from 00:00 of the first to 23:59 of the last: nextSteps(0,
    // 6, 7) spans seven days, nextSteps(0, 0, 1) just today.
    view.from = at(firstDay, 0);
    view.till = at(lastDay, 23, 59);
    view.reviewScope = reviewScope;
    return view;
}
} // namespace

// Compares the two backends through plain strings. initTestCase() writes one library into both
// databases, onBothBackends() reopens each in turn and has a callback describe it, and the test
// functions compare the two descriptions with SQLite as the expected side.
class TestBackendParity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyViewListsTheSameRows_data();
    void everyViewListsTheSameRows();
    void everyProjectAndContextListsTheSameRows_data();
    void everyProjectAndContextListsTheSameRows();
    void libraryListsTheSameRowsAndCounts_data();
    void libraryListsTheSameRowsAndCounts();
    void dashboardCountsAreTheSame();
    void contextPickersMarkTheSameLinks();

private:
    // What describe() makes of the library on each backend, SQLite first.
    QPair<QStringList, QStringList> onBothBackends(const std::function<QStringList(QSqlDatabase)> &describe);
    // With showsOccurrences the view must also contain an occurrence of a repeating task. False
    // makes no such demand, but occurrences that do appear are still compared.
    void compareViews(const ViewCase &view, bool showsOccurrences);

    // Backend name to the name of its database, filled by initTestCase() and used by
    // onBothBackends() to reopen the library.
    QHash<QString, QString> m_databases;
};

void TestBackendParity::initTestCase()
{
    QSettings().clear();
    // Generated once, outside the loop, so both databases receive the very same rows and a
    // difference can't come from the generator.
    const Library library = Library::generate();
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // PostgreSQL comes second, so without it the SQLite library has been written but
        // m_databases lacks an entry. The test functions therefore ask for PostgreSQL before they
        // open anything.
        if (!TestDatabase::backendAvailable(name))
            return;
        QVERIFY(TestDatabase::openFreshMaster(name));
        QVERIFY(library.write(TestDatabase::master()));
        // The name has to be recorded now, while this master is the current one; the next round
        // opens another.
        m_databases.insert(name, TestDatabase::masterDatabaseName());
    }
    TestDatabase::closeMaster();
}

void TestBackendParity::init()
{
    // Qt Test calls this before each data row, so settings left by one row do not reach the next.
    QSettings().clear();
}

void TestBackendParity::cleanup()
{
    TestDatabase::closeMaster();
}

QPair<QStringList, QStringList>
TestBackendParity::onBothBackends(const std::function<QStringList(QSqlDatabase)> &describe)
{
    QStringList described[2];
    int side = 0;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // QVERIFY can't stand here, since it leaves the function with a bare return and this one
        // returns a pair. A failed open is therefore printed.
        if (!TestDatabase::openMaster(name, m_databases.value(name)))
            qWarning() << "cannot open the" << name << "library";
        // The callback must return finished text and keep no model or query, because the database
        // is closed right after it.
        described[side++] = describe(TestDatabase::master());
        TestDatabase::closeMaster();
    }
    return {described[0], described[1]};
}

void TestBackendParity::compareViews(const ViewCase &view, bool showsOccurrences)
{
    const auto rows = onBothBackends([&](QSqlDatabase db) { return taskRows(*view.build(db)); });
    // Two empty lists would compare equal, so a case that shows nothing has to fail on its own.
    // Checking SQLite is enough, as the comparison below holds PostgreSQL to the same rows. A
    // failure returns from this helper alone, so callers make it their last statement.
    QVERIFY2(!rows.first.isEmpty(), "the view shows no row: the case tests nothing");
    if (showsOccurrences)
        QVERIFY2(!rows.first.filter(QStringLiteral("@")).isEmpty(), "no occurrence of a repeating task on SQLite");
    QCOMPARE(rows.second, rows.first);
}

void TestBackendParity::everyViewListsTheSameRows_data()
{
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<bool>("showsOccurrences");

    const QList<QLatin1String> reviews = {
        ReservedUID::ReviewToday,    ReservedUID::ReviewTomorrow, ReservedUID::ReviewThisWeek,
        ReservedUID::ReviewOverdue,  ReservedUID::ReviewSomeday,  ReservedUID::ReviewFlagged,
        ReservedUID::ReviewPriority, ReservedUID::ReviewRepeating, ReservedUID::ReviewEverything};
    for (const QLatin1String &uid : reviews) {
        QTest::addRow("list %s", uid.data()) << list(uid) << false;
        // Panels of the review windows must show occurrences; for the other panels, and for the
        // plain lists, none are demanded.
        const bool window = ActionModelQuery::isReviewWindowUID(uid);
        QTest::addRow("panel %s", uid.data()) << list(uid, ActionModel::LoadDashboardList) << window;
    }
    ViewCase everything = list(ReservedUID::ReviewEverything);
    // The row keeps a copy of the view, so the same object can be changed and added again.
    for (int order = 0; order <= 6; ++order) {
        everything.sortOrder = order;
        QTest::addRow("everything in sort order %d", order) << everything << false;
    }
    // The loop leaves sortOrder at 6; it goes back to 0 so that the next rows differ in aidflag
    // alone.
    everything.sortOrder = 0;
    everything.aidflag = 2;
    QTest::newRow("everything, information only") << everything << false;
    everything.aidflag = 8;
    QTest::newRow("everything, actions due today") << everything << false;

    QTest::newRow("next steps today") << nextSteps(0, 0, 1) << true;
    QTest::newRow("next steps tomorrow") << nextSteps(1, 1, 1) << true;
    QTest::newRow("next steps this week, every date") << nextSteps(0, 6, 7) << true;
    QTest::newRow("next steps over a month") << nextSteps(0, 30, 1) << true;
    QTest::newRow("next steps over a year, every date") << nextSteps(-3, 365, 7) << true;
    ViewCase templates = nextSteps(0, 13, 1);
    templates.showRepeatTemplates = 1;
    QTest::newRow("next steps with repeat templates") << templates << true;
    ViewCase scoped = nextSteps(0, 13, 1);
    scoped.scopeContext = contextUID(1);
    QTest::newRow("next steps scoped to a context") << scoped << true;
    // Without this the next row would be scoped to the context and the project at once.
    scoped.scopeContext.clear();
    // P03 holds groups 3, 27, 51 and 75, all divisible by 3 and so all with a repeating root. P04,
    // with groups 4, 28, 52 and 76, has none and could not meet the demand for occurrences.
    scoped.scopeProject = projectUID(3);
    QTest::newRow("next steps scoped to a project") << scoped << true;
    ViewCase hidden = nextSteps(0, 30, 7);
    // Level 0 lies below the protection values 1 to 5 that generate() hands out.
    hidden.authenticationLevel = 0;
    QTest::newRow("next steps without protected tasks") << hidden << true;

    ViewCase duration = list(ReservedUID::ReviewDuration);
    duration.durationMin = 0;
    duration.durationMax = 60;
    QTest::newRow("duration up to an hour") << duration << false;
    // 60 ends the previous range and starts this one, so tasks of exactly 60 test how both
    // backends treat the limit.
    duration.durationMin = 60;
    duration.durationMax = 240;
    QTest::newRow("duration over an hour") << duration << false;
    ViewCase completed = list(ReservedUID::Completed);
    completed.completedflag = 2;
    QTest::newRow("completed") << completed << false;
    completed = list(ReservedUID::ReviewEverything, ActionModel::LoadDashboardList);
    // The assignment above replaced the whole case, so the flag has to be set again.
    completed.completedflag = 2;
    QTest::newRow("panel of the last completed") << completed << false;
    QTest::newRow("trash") << list(ReservedUID::Deleted) << false;
    QTest::newRow("inbox") << list(ReservedUID::Inbox) << false;

    // The texts differ in case from the stored ones: "Needle" in names, "needle" in comments,
    // "Harbour Street" in locations. LIKE ignores ASCII case in SQLite but not in PostgreSQL, so a
    // search that leans on it would differ here. "plan task 1" also fits "Plan task 10" to "Plan
    // task 19".
    for (const char *text : {"needle", "NEEDLE", "harbour street", "plan task 1"}) {
        ViewCase search = list(ReservedUID::ReviewEverything);
        search.search = QString::fromLatin1(text);
        QTest::addRow("search \"%s\"", text) << search << false;
    }
    ViewCase searchInProject = list(projectUID(0));
    searchInProject.search = QStringLiteral("needle");
    QTest::newRow("search in a project") << searchInProject << false;
}

void TestBackendParity::everyViewListsTheSameRows()
{
    QFETCH(ViewCase, view);
    QFETCH(bool, showsOccurrences);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    compareViews(view, showsOccurrences);
}

void TestBackendParity::everyProjectAndContextListsTheSameRows_data()
{
    QTest::addColumn<ViewCase>("view");
    for (int p = 0; p < ProjectCount; ++p) {
        ViewCase project = list(projectUID(p));
        QTest::addRow("project %s", qPrintable(project.uid)) << project;
    }
    // P00 contains P06, which contains P12, so this covers two levels of nesting.
    ViewCase folders = list(projectUID(0));
    folders.inPlaceSubfolders = 1;
    QTest::newRow("project with its sub-projects in place") << folders;
    ViewCase flat = list(projectUID(1));
    flat.structure = 1;
    flat.sortOrder = 4;
    QTest::newRow("project flat by name") << flat;
    // P00 is the project for which write() stores manual order rows.
    ViewCase manual = list(projectUID(0));
    manual.sortOrder = 5;
    QTest::newRow("project in manual order") << manual;
    ViewCase scoped = list(projectUID(2));
    scoped.scopeContext = contextUID(2);
    QTest::newRow("project scoped to a context") << scoped;
    scoped.scopeContext = QString(ReservedUID::DisplayNoContext);
    QTest::newRow("project tasks without context") << scoped;
    ViewCase panel = list(projectUID(0), ActionModel::LoadDashboardList);
    panel.inPlaceSubfolders = 1;
    QTest::newRow("project panel with sub-projects") << panel;

    for (int c = 0; c < ContextCount; ++c) {
        // The location context has no links.
        if (c == 9)
            continue;
        ViewCase context = list(contextUID(c), ActionModel::LoadByContextUID);
        QTest::addRow("context %s", qPrintable(context.uid)) << context;
    }
    ViewCase subcontexts = list(contextUID(0), ActionModel::LoadByContextUID);
    subcontexts.inPlaceSubfolders = 2;
    QTest::newRow("context with its sub-contexts in place") << subcontexts;
    subcontexts.scopeProject = projectUID(4);
    // Back to 0, so that this row tests the project scope without sub-contexts in place.
    subcontexts.inPlaceSubfolders = 0;
    QTest::newRow("context scoped to a project") << subcontexts;
}

void TestBackendParity::everyProjectAndContextListsTheSameRows()
{
    QFETCH(ViewCase, view);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    compareViews(view, false);
}

void TestBackendParity::libraryListsTheSameRowsAndCounts_data()
{
    QTest::addColumn<int>("modelType");
    QTest::addColumn<int>("sortOrder");
    QTest::addColumn<int>("authenticationLevel");
    for (int order = 0; order <= 5; ++order) {
        QTest::addRow("focus in sort order %d", order) << int(ProjectListModel::FocusModelType) << order << 3;
        QTest::addRow("projects in sort order %d", order) << int(ProjectListModel::ProjectModelType) << order << 3;
    }
    QTest::newRow("projects, every level") << int(ProjectListModel::ProjectModelType) << 1 << 5;
    QTest::newRow("project picker") << int(ProjectListModel::ProjectPickerModelType) << 0 << 0;
    for (int order : {0, 1, 7, 8})
        QTest::addRow("contexts in sort order %d", order) << int(ProjectListModel::ContextModelType) << order << 3;
}

void TestBackendParity::libraryListsTheSameRowsAndCounts()
{
    QFETCH(int, modelType);
    QFETCH(int, sortOrder);
    QFETCH(int, authenticationLevel);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));

    const auto rows = onBothBackends([&](QSqlDatabase db) {
        // The model lives inside the callback and is gone before onBothBackends() closes the
        // database.
        ProjectListModel model(db, QString(), QString(), sortOrder, authenticationLevel, modelType);
        QStringList described;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            // One line per row: a ">" per level, the uid, "=" and the count. A wrong order,
            // nesting or number each changes the text.
            described << QString(index.data(ProjectListModel::LevelRole).toInt(), QLatin1Char('>'))
                             + model.index(row, ProjectListModel::IDColumn).data().toString() + QLatin1Char('=')
                             + index.data(ProjectListModel::CountRole).toString();
        }
        return described;
    });
    QVERIFY2(rows.first.size() >= 3, "the library shows too few rows: the case tests little");
    QCOMPARE(rows.second, rows.first);
}

void TestBackendParity::dashboardCountsAreTheSame()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const auto counts = onBothBackends([](QSqlDatabase db) {
        ProjectListModel model(db, QString(), QString(), 0, 3, ProjectListModel::FocusModelType);
        // Completion days are drawn from -29 to 0, so this window, which opens at day -30, takes
        // in all of them.
        const QDateTime monthAgo = at(-30, 0);
        const QDateTime weekAhead = at(7, 23, 59);
        // Lists of uids that the program uses as sets.
        auto sorted = [](QStringList uids) {
            // Sorted because row order carries no meaning here and may differ between the
            // databases; a missing or extra uid still shows. The list is taken by value, so
            // sorting leaves the model's result alone.
            uids.sort();
            return uids.join(QLatin1Char(' '));
        };
        // The labels tell which figure differs. The completed count must stay first, since the
        // check below reads entry 0.
        return QStringList{
            QStringLiteral("completed %1").arg(model.countCompletedTasks(monthAgo, weekAhead, false)),
            QStringLiteral("completed actions %1").arg(model.countCompletedTasks(monthAgo, weekAhead, true)),
            QStringLiteral("due %1").arg(model.countDueTasks(monthAgo, weekAhead, false, false)),
            QStringLiteral("due or done actions %1").arg(model.countDueTasks(monthAgo, weekAhead, true, true)),
            QStringLiteral("open %1").arg(model.countOpenTasks(monthAgo, weekAhead)),
            QStringLiteral("deleted %1").arg(model.countDeletedTasks()),
            QStringLiteral("completed uids ") + sorted(model.completedTaskUIDs()),
            QStringLiteral("trash uids ") + sorted(model.trashTaskUIDs()),
            QStringLiteral("overdue ") + sorted(model.itemsOverdue()),
        };
    });
    // Equal zeros on both sides would prove nothing, so at least one completed task is required.
    QVERIFY(counts.first.at(0) != QLatin1String("completed 0"));
    QCOMPARE(counts.second, counts.first);
}

void TestBackendParity::contextPickersMarkTheSameLinks()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    const auto rows = onBothBackends([](QSqlDatabase db) {
        QStringList described;
        // Steps of 7 against groups of 6 give nine tasks, T000 to T056, that between them take
        // every position in a group.
        for (int task = 0; task < 60; task += 7) {
            for (const QString &type : {QString(), QStringLiteral("R"), QStringLiteral("A")}) {
                ContextModel model(db, taskUID(task), type);
                QStringList marked;
                for (int row = 0; row < model.rowCount(); ++row) {
                    const QModelIndex index = model.index(row, 0);
                    if (index.data(ContextModel::IsSelectedRole).toBool())
                        marked << index.data(ContextModel::UidRole).toString();
                }
                // Marked uids keep the order of the model's rows, so that order is compared as
                // well. The row count catches a picker that offers different contexts though the
                // marks agree. An unlinked task reads like "T007/R  of 10", with nothing between
                // the spaces.
                described << taskUID(task) + QLatin1Char('/') + type + QLatin1Char(' ') + marked.join(QLatin1Char(','))
                                 + QStringLiteral(" of %1").arg(model.rowCount());
            }
        }
        return described;
    });
    QCOMPARE(rows.second, rows.first);
}

// A Q_OBJECT class declared in a source file needs its .moc file included there, after the class.
QUORVANE_TEST_MAIN(TestBackendParity)
#include "tst_backendparity.moc"
