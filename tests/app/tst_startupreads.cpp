// The start of the real main controller over an Inbox of 100,000 tasks and a
// library of a long-time user's size. The reads run on workers: the Inbox's
// rows, its count, the badge's count, the recently completed tasks after the
// rows, the library's project and context trees (each read once). So the
// window's thread spends little time in statements however long the Inbox
// and the library are; the window goes on show with the Inbox's own first
// rows and the library, not with empty lists before them; and once
// everything is in, the library, the Inbox, its count and the badge show
// what is stored.
#include "../taskmodel/longtimeuser.h"
#include "../taskmodel/taskfixture.h"
#include "librarycounter.h"
#include "projectlistmodel.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "windowstaskbar.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <limits>

namespace {
constexpr int InboxTasks = 100000;
// Every tenth task after the first is done: the Inbox counts the others.
constexpr int DoneEvery = 10;
constexpr int OpenInboxTasks = InboxTasks - (InboxTasks - 1) / DoneEvery;
const QStringList ProjectNames{QStringLiteral("Garden"), QStringLiteral("Taxes"), QStringLiteral("Trip to Lyon")};
// Start-up is done when no statement ran for this long.
constexpr int QuietMs = 400;
constexpr int StartTimeoutMs = 30000;

QString taskUID(int i)
{
    return QStringLiteral("T%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The columns of a task the copies of the first task take from it: all but
// the row id, the uid and the name, and those the copies set themselves.
QString copiedColumns(QSqlDatabase db, const QStringList &setByTheCopies)
{
    QStringList copied;
    const QSqlRecord columns = db.record(QStringLiteral("aiitems"));
    for (int column = 0; column < columns.count(); ++column) {
        const QString name = columns.fieldName(column);
        if (!(QStringList{QStringLiteral("id"), QStringLiteral("uid"), QStringLiteral("name")} + setByTheCopies)
                 .contains(name))
            copied << name;
    }
    return copied.join(QLatin1Char(','));
}

// The Inbox's tasks in one statement: a first task as the program stores
// one, then copies of it under their own uid and name (and row id), every
// tenth one done.
bool fillInbox(QSqlDatabase db)
{
    TaskFixture::Task first;
    first.uid = taskUID(0);
    first.name = QStringLiteral("Inbox task 000000");
    first.project = QString(ReservedUID::Inbox);
    if (!TaskFixture::insertTask(db, first))
        return false;
    const QString list = copiedColumns(db, {QStringLiteral("completed_dt")});
    return TaskFixture::exec(
        db,
        QStringLiteral("insert into aiitems (uid, name, completed_dt, %1) "
                       "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                       "select printf('T%06d', i), printf('Inbox task %06d', i), "
                       "case when i % ? = 0 then ? end, %1 from n, aiitems where aiitems.uid = ?")
            .arg(list),
        {InboxTasks - 1, DoneEvery, TaskFixture::dateValue(TaskFixture::at(-2, 9)), first.uid});
}

// Tasks in two top projects of the library and in every project below
// them, copies of the Inbox's first task.
constexpr int TasksPerProject = 60;
const QStringList ProjectsWithSubprojects{QStringLiteral("P0"), QStringLiteral("P1")};

bool fillProjectTrees(QSqlDatabase db)
{
    const QString list = copiedColumns(db, {QStringLiteral("aiprojects_uid")});
    for (const QString &top : ProjectsWithSubprojects) {
        const QStringList projects = QStringList(top) + ProjectListModel::subprojectUIDsOnDatabase(top, db);
        for (const QString &project : qAsConst(projects)) {
            if (!TaskFixture::exec(
                    db,
                    QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, %1) "
                                   "with recursive n(i) as (select 1 union all select i + 1 from n where i < ?) "
                                   "select ? || '-' || i, ? || ' task ' || i, ?, %1 from n, aiitems "
                                   "where aiitems.uid = ?")
                        .arg(list),
                    {TasksPerProject, project, project, project, taskUID(0)}))
                return false;
        }
    }
    return true;
}

bool fillLibrary(QSqlDatabase db)
{
    for (int p = 0; p < ProjectNames.size(); ++p) {
        if (!TaskFixture::insertProject(db, QStringLiteral("NAMED%1").arg(p), ProjectNames.at(p)))
            return false;
    }
    return LongTimeUser::insertLibrary(db, LongTimeUser::RealisticLibrary);
}

// The subprojects right below a project, in the order their sections show.
QStringList directSubprojects(const QString &project)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiprojects where super_uid = ? order by colorder, name, id"));
    query.addBindValue(project);
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}

// Every row of a library model with every value it holds, in row order.
QStringList libraryRows(const QAbstractItemModel *model)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < ProjectListModel::ColumnCount; ++column)
            values << model->index(row, column).data(Qt::EditRole).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList namesIn(const QAbstractItemModel *model, int column, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, column, parent).data(Qt::EditRole).toString();
    return names;
}

// The rows of a library tree as a build on this thread makes them, counts
// and all, in the shape the stored settings and the tree on show give it.
QStringList builtHere(int tree, const ProjectListModel &shown)
{
    const auto stored = [](const char *key, int fallback) {
        return PreferenceStore::intValue(QString::fromLatin1(key), fallback);
    };
    ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, tree);
    model.setSortOrder(stored("libraryProjectsSortOrder", 1));
    model.setContextSortOrder(stored("libraryContextsSortOrder", 6));
    model.setProjectFilterFlags(stored("libraryShowPausedProjects", 0) > 0, stored("libraryShowCanceledProjects", 0) > 0,
                                stored("libraryShowCompletedProjects", 0) > 0);
    if (tree == ProjectListModel::ContextModelType)
        model.setCollapsedContextUIDList(shown.collapsedContextUIDList(), true);
    else
        model.setCollapsedProjectUIDList(shown.collapsedProjectUIDList(), true);
    return libraryRows(&model);
}

// What the window showed as it went on show.
struct FirstShow
{
    bool seen = false;
    QString listUID;
    int rows = -1;
    QStringList libraryProjects;
};
// The CPU time the window's thread spends in statements for the counts
// asked, read there: the cheapest of three reads. The start and the
// rebuilds are held to such a read measured on the same machine in the same
// run, so that a slow or busy machine moves the limit with the figure.
double countedHereMs(const LibraryCountRequest &request)
{
    double cheapest = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        LibraryCounts answer;
        answer.request = request;
        const quint64 before = SqlRunner::totals().applicationThreadNs;
        LibraryCounter::countOn(TestDatabase::master(), &answer);
        cheapest = qMin(cheapest, (SqlRunner::totals().applicationThreadNs - before) / 1e6);
    }
    return cheapest;
}
} // namespace

class TestStartupReads : public QObject
{
    Q_OBJECT

private:
    RunningController m_running;
    FirstShow m_firstShow;
    double m_applicationThreadMs = -1;
    quint64 m_applicationThreadRows = 0;

    AIActionMapWidget *taskView() const { return m_running.taskView(); }
    ActionModel *shownList() const { return m_running.controller->dock()->actionModel(); }

    void watchFirstShow(QObject *scene)
    {
        auto *window = qobject_cast<QQuickWindow *>(scene);
        QVERIFY(window);
        QObject::connect(window, &QWindow::visibleChanged, window, [this](bool visible) {
            if (!visible || m_firstShow.seen)
                return;
            m_firstShow.seen = true;
            const ActionModel *list = shownList();
            m_firstShow.listUID = list ? list->selectedProjectUID() : QString();
            m_firstShow.rows = list ? list->rowCount(QModelIndex()) : -1;
            if (const ProjectListModel *projects = taskView()->projectModel())
                m_firstShow.libraryProjects = namesIn(projects, ProjectListModel::ProjectColumn);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fillInbox(TestDatabase::master()));
        QVERIFY(fillLibrary(TestDatabase::master()));
        QVERIFY(fillProjectTrees(TestDatabase::master()));
        // The badge counts the Inbox's open tasks.
        PreferenceStore::setValue(QStringLiteral("appIconBadge"), 3);

        m_running.sceneCreated = [this](QObject *scene) { watchFirstShow(scene); };
        const SqlRunner::Totals before = SqlRunner::totals();
        QVERIFY(m_running.start(StartTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(taskView()->sceneRoot()->property("itemInboxCount").toInt(), OpenInboxTasks,
                                  StartTimeoutMs);
        QVERIFY(StatementCounter::waitUntilQuiet(QuietMs, 0, StartTimeoutMs));
        m_applicationThreadMs = (SqlRunner::totals().applicationThreadNs - before.applicationThreadNs) / 1e6;
        m_applicationThreadRows = SqlRunner::totals().applicationThreadRows - before.applicationThreadRows;
        std::printf("statements on the window's thread from the start until all is in: %.1f ms of its CPU, "
                    "%llu rows read\n",
                    m_applicationThreadMs, static_cast<unsigned long long>(m_applicationThreadRows));
    }

    // From the start until everything is in, the window's thread spends
    // less time in statements than one count of the Inbox takes there (the
    // count, the badge's and the recently completed tasks are such reads).
    void theWindowsThreadReadsLittleAtStart()
    {
        LibraryCountRequest inbox;
        inbox.inbox = true;
        const double inboxCountMs = countedHereMs(inbox);
        std::printf("one count of the Inbox on the window's thread: %.1f ms of its CPU\n", inboxCountMs);
        QVERIFY2(m_applicationThreadMs < inboxCountMs,
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(m_applicationThreadMs).arg(inboxCountMs)));
    }

    void theWindowGoesOnShowWithTheInboxsRows()
    {
        QVERIFY(m_firstShow.seen);
        QCOMPARE(m_firstShow.listUID, QString(ReservedUID::Inbox));
        QVERIFY(m_firstShow.rows > 0);
        for (const QString &project : ProjectNames)
            QVERIFY2(m_firstShow.libraryProjects.contains(project), qPrintable(project));
    }

    // Read once on the window's thread as the start reads them (their
    // counts after), the library's trees read more rows there than the
    // whole start did: its reads at the start ran on the worker. Rows, not
    // CPU time: the start's own reads for the rows on show and the top bar
    // take about as much of that thread's time as the trees at a long-time
    // user's size, and far fewer rows. And the trees
    // made the rows the window's thread makes.
    void theLibraryWasReadOnTheWorker()
    {
        const SqlRunner::Totals before = SqlRunner::totals();
        for (int tree : {ProjectListModel::ProjectModelType, ProjectListModel::ContextModelType})
            ProjectListModel(TestDatabase::master(), QString(), QString(), 1, 0, tree, nullptr,
                             ProjectListModel::Counting::OnRelease);
        const quint64 treeRows = SqlRunner::totals().applicationThreadRows - before.applicationThreadRows;
        std::printf("one read of the library's trees on the window's thread: %.1f ms of its CPU, %llu rows read\n",
                    (SqlRunner::totals().applicationThreadNs - before.applicationThreadNs) / 1e6,
                    static_cast<unsigned long long>(treeRows));
        QVERIFY2(m_applicationThreadRows < treeRows,
                 qPrintable(QStringLiteral("start %1 rows, library %2 rows").arg(m_applicationThreadRows).arg(treeRows)));

        const QStringList projects = libraryRows(taskView()->projectModel());
        const QStringList contexts = libraryRows(taskView()->contextModel());
        QCOMPARE(projects.size(), ProjectNames.size() + LongTimeUser::RealisticLibrary.projects + 3);
        QCOMPARE(contexts.size(), LongTimeUser::RealisticLibrary.contexts);
        taskView()->reloadLibrary();
        QTRY_COMPARE(libraryRows(taskView()->projectModel()), projects);
        QTRY_COMPARE(libraryRows(taskView()->contextModel()), contexts);
    }

    // After the start, a change of the library's order and the other
    // rebuilds count the rows' tasks on the library counter's worker, not
    // here: the window's thread spends only the rows' few statements on
    // them. A rename changes its row in place. And the trees show the rows
    // and counts a build here makes.
    void aRebuildOfTheLibraryCountsOnTheWorker_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"projects by status", "projects by name again", "contexts by name",
                                   "a project renamed in the library", "the whole library read again"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void aRebuildOfTheLibraryCountsOnTheWorker()
    {
        QFETCH(QString, change);
        MainWindowQMLIntegrated *controller = m_running.controller.get();
        const QHash<QString, std::function<void()>> changes{
            {QStringLiteral("projects by status"), [&] { controller->setProjectsSortOrder(2); }},
            {QStringLiteral("projects by name again"), [&] { controller->setProjectsSortOrder(1); }},
            {QStringLiteral("contexts by name"), [&] { controller->setContextsSortOrder(1); }},
            {QStringLiteral("the whole library read again"), [&] { taskView()->reloadLibrary(); }},
            {QStringLiteral("a project renamed in the library"),
             [&] { taskView()->updateProjectTitle(QStringLiteral("P7"), QStringLiteral("Renamed project")); }},
        };
        QVERIFY(StatementCounter::waitUntilQuiet(QuietMs, 0, StartTimeoutMs));
        const quint64 before = SqlRunner::totals().applicationThreadNs;
        changes.value(change)();
        QVERIFY(StatementCounter::waitUntilQuiet(QuietMs, 0, StartTimeoutMs));
        const double ms = (SqlRunner::totals().applicationThreadNs - before) / 1e6;
        // Less than one count of the projects' tasks there takes (a rebuild
        // that counted on the window's thread took two or three).
        LibraryCountRequest projectCounts;
        projectCounts.projects = true;
        const double projectCountMs = countedHereMs(projectCounts);
        std::printf("%s: %.1f ms of the window's thread's CPU in statements, one count of the projects' tasks "
                    "%.1f ms\n",
                    QTest::currentDataTag(), ms, projectCountMs);
        QVERIFY2(ms < projectCountMs, qPrintable(QStringLiteral("%1 ms against %2 ms").arg(ms).arg(projectCountMs)));

        // The counts come in from the worker, however late a busy machine
        // lets it answer.
        const ProjectListModel *projects = taskView()->projectModel();
        const ProjectListModel *contexts = taskView()->contextModel();
        // A renamed row keeps its place until the next rebuild.
        const bool renamed = change == QLatin1String("a project renamed in the library");
        const auto shownProjects = [&] {
            QStringList rows = libraryRows(projects);
            if (renamed)
                rows.sort();
            return rows;
        };
        QStringList expected = builtHere(ProjectListModel::ProjectModelType, *projects);
        QCOMPARE(expected.size(), ProjectNames.size() + LongTimeUser::RealisticLibrary.projects + 3);
        if (renamed) {
            QVERIFY(libraryRows(projects).join(QLatin1Char('\n')).contains(QLatin1String("Renamed project|P|P7|")));
            expected.sort();
        }
        QTRY_COMPARE_WITH_TIMEOUT(shownProjects(), expected, StartTimeoutMs);
        const QStringList expectedContexts = builtHere(ProjectListModel::ContextModelType, *contexts);
        QTRY_COMPARE_WITH_TIMEOUT(libraryRows(contexts), expectedContexts, StartTimeoutMs);
    }

    void theLibraryAndTheInboxShowWhatIsStored()
    {
        const ActionModel *inbox = shownList();
        QCOMPARE(inbox->selectedProjectUID(), QString(ReservedUID::Inbox));
        QVERIFY(!m_running.controller->dock()->isLoadingList());
        const QStringList uids = namesIn(inbox, ActionModel::UIDColumn);
        // Every open task once, then the recently completed ones in their section.
        QCOMPARE(uids.size(), OpenInboxTasks + 1);
        QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), uids.size());
        QCOMPARE(uids.constLast(), QString(ReservedUID::RecentlyCompleted));
        for (int i = 0; i < InboxTasks; i += 997)
            QCOMPARE(uids.contains(taskUID(i)), i == 0 || i % DoneEvery != 0);
        const QModelIndex section = inbox->index(uids.size() - 1, 0);
        const QStringList done = namesIn(inbox, ActionModel::UIDColumn, section);
        QVERIFY(!done.isEmpty());
        for (const QString &uid : done)
            QVERIFY2(uid.midRef(1).toInt() % DoneEvery == 0 && uid != taskUID(0), qPrintable(uid));

        const QStringList projects = namesIn(taskView()->projectModel(), ProjectListModel::ProjectColumn);
        for (const QString &project : ProjectNames)
            QVERIFY2(projects.contains(project), qPrintable(project));
        QCOMPARE(m_running.controller->taskBar()->overlay().toImage(),
                 WindowsTaskBar::createBadge(OpenInboxTasks).toImage());
    }

    // A project with its subprojects in place (the setting's default) runs
    // no more statements on the window's thread than one shown without
    // them: the sections' folders, titles, rows and recently completed
    // tasks are read on the list's worker. The sections come in the order
    // of the subprojects, each with its own tasks.
    void aProjectsSubfolderSectionsAreReadOnTheWorker()
    {
        AIActionDockWidget *dock = m_running.controller->dock();
        const auto openHere = [&](const QString &project, double *ms) {
            const StatementCounter counter;
            const quint64 before = SqlRunner::totals().applicationThreadNs;
            m_running.controller->goToUID(project);
            if (!QTest::qWaitFor([&] { return shownList()->selectedProjectUID() == project && !dock->isLoadingList(); },
                                 StartTimeoutMs))
                return -1;
            *ms = (SqlRunner::totals().applicationThreadNs - before) / 1e6;
            return counter.onApplicationThread();
        };
        double withoutMs = 0;
        double withMs = 0;
        dock->updateInPlaceSubfoldersByMenuSelection(false, false);
        const int without = openHere(ProjectsWithSubprojects.at(1), &withoutMs);
        QVERIFY(without >= 0);
        QVERIFY(!shownList()->indexForUID(ReservedUID::SectionHeader, QString()).isValid());
        dock->updateInPlaceSubfoldersByMenuSelection(true, true);
        QVERIFY(StatementCounter::waitUntilQuiet(QuietMs, 0, StartTimeoutMs));
        const QString project = ProjectsWithSubprojects.at(0);
        const int with = openHere(project, &withMs);
        std::printf("a project opened on the window's thread: %d statements, %.1f ms of its CPU; with its %d "
                    "subprojects in place: %d statements, %.1f ms\n",
                    without, withoutMs, int(ProjectListModel::subprojectUIDsOnDatabase(project, TestDatabase::master()).size()),
                    with, withMs);

        QStringList sections;
        const ActionModel *list = shownList();
        for (int row = 0; row < list->rowCount(QModelIndex()); ++row) {
            const QModelIndex index = list->index(row, 0);
            if (index.sibling(row, ActionModel::UIDColumn).data(Qt::EditRole).toString() != ReservedUID::SectionHeader)
                continue;
            sections << index.sibling(row, ActionModel::ProjectUIDColumn).data(Qt::EditRole).toString();
            QVERIFY(list->rowCount(index) >= TasksPerProject);
        }
        QVERIFY(!sections.isEmpty());
        QCOMPARE(sections, directSubprojects(project));
        QCOMPARE(with, without);
    }
};

QUORVANE_TEST_MAIN(TestStartupReads)
#include "tst_startupreads.moc"
