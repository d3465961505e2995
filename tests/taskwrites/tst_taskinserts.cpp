/*
 * Checks the functions of ActionModel that create tasks: as a child, as a sibling, from a
 * template, in a collection without a view, as an occurrence, and by turning a task into a
 * project. Each test opens a fresh master database for its backend, writes projects and tasks
 * directly with the fixture helpers and only then builds the model, which shows what was stored
 * when it was loaded. It then calls the model and compares the returned uid with the stored
 * columns, the context links and attachments, the change log and the rows on view. A failed insert
 * is reported by an empty uid, so the uid doubles as the result of the call.
 */
#include "reserveduids.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
const QString Project = QStringLiteral("P-PRE");
const QString Parent = QStringLiteral("T-PARENT");

// A project with presets and one top-level task that differs from them.
bool buildPresetFixture(int behaviour)
{
    // The parent holds 1/5/3/1 for type, priority, protection and flag, while the project's
    // presets are 2/4/2. No field has the same value in both, so each stored value shows where it
    // came from.
    QSqlDatabase db = TestDatabase::master();
    Task parent = plainTask(Parent, Project);
    parent.taskType = 1;
    parent.priority = 5;
    parent.protection = 3;
    parent.flagged = 1;
    // The project must exist before its presets can be set. The chain stops at the first step that
    // fails, and the callers check the result with QVERIFY.
    return insertProject(db, Project, QStringLiteral("Presets")) && setProjectPresets(Project, behaviour, 2, 4, 2)
        && insertTask(db, parent);
}

// The ways the program makes a record that has no name yet.
enum class Nameless { AddButton, CollectionInsert, CopyOfANamelessTask, Occurrence, TaskMadeAProject };

// Joins the four fields that presets can fill, so that one comparison covers them all. The parent
// of the preset fixture would give "1/5/3/1".
QString fieldsOf(const QString &uid)
{
    return QStringList{task(uid, QStringLiteral("task_type")), task(uid, QStringLiteral("priority")),
                       task(uid, QStringLiteral("protectionlevel")), task(uid, QStringLiteral("flagged"))}
        .join(QLatin1Char('/'));
}
} // namespace

// Lets the enum be used as a column type of a data table. It has to stand outside the namespace
// and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(Nameless)

class TestTaskInserts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void presetsFollowTheProjectDefaults_data();
    void presetsFollowTheProjectDefaults();
    void contextLinksFollowTheDefaults_data();
    void contextLinksFollowTheDefaults();
    void failedInsertReturnsNothingAndLogsNothing_data();
    void failedInsertReturnsNothingAndLogsNothing();
    void childOfACompletedTaskGoesToTheTopLevel_data();
    void childOfACompletedTaskGoesToTheTopLevel();
    void childOfASubprojectSectionStaysInTheSection_data();
    void childOfASubprojectSectionStaysInTheSection();
    void taskOutsideTheViewGoesToTheInbox_data();
    void taskOutsideTheViewGoesToTheInbox();
    void taskAddedToTheViewOfAReviewListGoesToTheInbox_data();
    void taskAddedToTheViewOfAReviewListGoesToTheInbox();
    void siblingInAContextViewJoinsTheSectionContext_data();
    void siblingInAContextViewJoinsTheSectionContext();
    void linksBecomeAttachments_data();
    void linksBecomeAttachments();
    void duplicateCopiesTheTemplate_data();
    void duplicateCopiesTheTemplate();
    void collectionInsertWritesOnlyWhatIsGiven_data();
    void collectionInsertWritesOnlyWhatIsGiven();
    void aRecordWithoutANameStoresTheEmptyName_data();
    void aRecordWithoutANameStoresTheEmptyName();
};

void TestTaskInserts::init()
{
    // Runs before each data row, so a setting left by one row cannot influence the next.
    QSettings().clear();
}

void TestTaskInserts::cleanup()
{
    // Runs after the test function has returned, also after a failed check, when the models it
    // held are already destroyed.
    TestDatabase::closeMaster();
}

// Crosses the three behaviours (0 none, 1 inherit, 2 values) with child or sibling and with a
// given type. A type of -1 means that none was given and the preset applies, so it must stay
// distinct from 0, which is a real type.
void TestTaskInserts::presetsFollowTheProjectDefaults_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<int>("aidType");
    QTest::addColumn<bool>("child");
    QTest::addColumn<QString>("expected"); // task_type/priority/protectionlevel/flagged

    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // None: children get nothing, siblings still take the project's presets.
        QTest::addRow("%s: none, preset type, child", backend) << name << 0 << -1 << true << "0/0/0/0";
        // Even a type that was asked for is dropped here: 2 goes in and 0 is stored.
        QTest::addRow("%s: none, decision, child", backend) << name << 0 << 2 << true << "0/0/0/0";
        // The behaviour rules only children. A sibling takes 2/4/2 from the project under each of
        // the three behaviours, although its neighbour holds 1/5/3/1.
        QTest::addRow("%s: none, preset type, sibling", backend) << name << 0 << -1 << false << "2/4/2/0";
        // A given type replaces the first field alone: type 1 turns "2/4/2/0" into "1/4/2/0". The
        // flag stays 0, as it is no project preset.
        QTest::addRow("%s: none, information, sibling", backend) << name << 0 << 1 << false << "1/4/2/0";
        // Inherit: children take the parent's values, whatever the AID type.
        QTest::addRow("%s: inherit, preset type, child", backend) << name << 1 << -1 << true << "1/5/3/1";
        // Type 2 is asked for, but the parent's type 1 wins.
        QTest::addRow("%s: inherit, decision, child", backend) << name << 1 << 2 << true << "1/5/3/1";
        QTest::addRow("%s: inherit, preset type, sibling", backend) << name << 1 << -1 << false << "2/4/2/0";
        // Type 0 has to be stored as given. If it were taken for "no type", the result would be
        // "2/4/2/0".
        QTest::addRow("%s: inherit, action, sibling", backend) << name << 1 << 0 << false << "0/4/2/0";
        // Values: the project's presets, the AID type when one is given.
        QTest::addRow("%s: values, preset type, child", backend) << name << 2 << -1 << true << "2/4/2/0";
        QTest::addRow("%s: values, information, child", backend) << name << 2 << 1 << true << "1/4/2/0";
        QTest::addRow("%s: values, preset type, sibling", backend) << name << 2 << -1 << false << "2/4/2/0";
        QTest::addRow("%s: values, action, sibling", backend) << name << 2 << 0 << false << "0/4/2/0";
    }
}

void TestTaskInserts::presetsFollowTheProjectDefaults()
{
    QFETCH(QString, backend);
    QFETCH(int, behaviour);
    QFETCH(int, aidType);
    QFETCH(bool, child);
    QFETCH(QString, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildPresetFixture(behaviour));
    const auto model = projectView(Project);
    const QModelIndex parent = model->indexForUID(Parent, QString());
    QVERIFY(parent.isValid());
    // Attached after the model is loaded, so that it counts only the rows the insert announces.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

    // The same index plays two parts: for a child it is the parent, for a sibling the neighbour.
    // The apostrophe in the name would break a statement that pastes the text in without quoting
    // it.
    const QString uid = child ? model->appendRowAsChild(-1, parent, aidType, QStringLiteral("O'Neill's task"), QString(),
                                                        QString(), QString(), true)
                              : model->appendRowAsSibling(-1, parent, aidType, QStringLiteral("O'Neill's task"),
                                                          QString(), QString(), QString(), true);

    QVERIFY(!uid.isEmpty());
    QCOMPARE(fieldsOf(uid), expected);
    QCOMPARE(task(uid, QStringLiteral("name")), QStringLiteral("O'Neill's task"));
    QCOMPARE(task(uid, QStringLiteral("aiprojects_uid")), Project);
    QCOMPARE(task(uid, QStringLiteral("super_uid")), child ? Parent : QStringLiteral("<null>"));
    // With no link the url is stored as an empty text; a NULL would read as "<null>" and fail
    // here.
    QCOMPARE(task(uid, QStringLiteral("url")), QString());
    // The time of creation differs from run to run, so only the length of its text is compared.
    QCOMPARE(task(uid, QStringLiteral("created_dt")).size(), 25);
    QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiitems " + uid});
    // The loaded tree shows the new row where it belongs, announced.
    const QModelIndex shown = model->indexForUID(uid, QString());
    QVERIFY(shown.isValid());
    // The parent of a top-level row is the invalid index, so a sibling of the parent task compares
    // equal to QModelIndex().
    QCOMPARE(shown.parent(), child ? model->indexForUID(Parent, QString()) : QModelIndex());
    QCOMPARE(inserted.size(), 1);
    // The loaded row must carry the presets too, not just the stored one. Column 10 is compared
    // with the task type and column 4 with the priority: for "2/4/2/0" that is 2 and 4.
    QCOMPARE(model->data(shown.sibling(shown.row(), 10)).toString(), expected.section(QLatin1Char('/'), 0, 0));
    QCOMPARE(model->data(shown.sibling(shown.row(), 4)).toString(), expected.section(QLatin1Char('/'), 1, 1));
}

void TestTaskInserts::contextLinksFollowTheDefaults_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QString>("expectedLinks");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: none", backend) << name << 0 << "";
        QTest::addRow("%s: inherit takes the parent's links", backend) << name << 1 << "C-PARENT:R";
        // The expected text is "uid:type". The project's link has an empty type, so nothing
        // follows the colon.
        QTest::addRow("%s: values take the project's links", backend) << name << 2 << "C-PROJECT:";
    }
}

void TestTaskInserts::contextLinksFollowTheDefaults()
{
    QFETCH(QString, backend);
    QFETCH(int, behaviour);
    QFETCH(QString, expectedLinks);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildPresetFixture(behaviour));
    QVERIFY(insertContext(db, QStringLiteral("C-PARENT"), QStringLiteral("Anna")));
    QVERIFY(insertContext(db, QStringLiteral("C-PROJECT"), QStringLiteral("Office")));
    QVERIFY(insertContext(db, QStringLiteral("C-TRASHED"), QStringLiteral("Old")));
    QVERIFY(linkContext(db, Parent, QStringLiteral("C-PARENT"), QStringLiteral("R")));
    // The second link is marked as deleted. It must not reach the new task, or the values case
    // would show two links.
    QVERIFY(exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, deleted_flag) "
                                    "values ('pc1', ?, 'C-PROJECT', '', 0), ('pc2', ?, 'C-TRASHED', '', 1)"),
                 {Project, Project}));
    const auto model = projectView(Project);

    const QString uid = model->appendRowAsChild(-1, model->indexForUID(Parent, QString()), -1, QStringLiteral("Child"),
                                                QString(), QString(), QString(), true);

    // In SQL, joining a text with NULL gives NULL, so coalesce keeps a link without a type from
    // losing its uid as well.
    const QStringList links = column(QStringLiteral("select contextuid || ':' || coalesce(type, '') from aiitemcontext "
                                                    "where itemuid=? and (deleted_flag=0 or deleted_flag is null)"),
                                     {uid});
    QCOMPARE(links.join(QLatin1Char(',')), expectedLinks);
    // One log row per written row: the task, then each new link.
    const QStringList log = SyncRows::changeLog();
    QCOMPARE(log.first(), QStringLiteral("INSERT aiitems ") + uid);
    // With no links the log has one entry; in the inherit and values cases it has two. An entry
    // for a link that was not written would break the count.
    QCOMPARE(log.size(), 1 + links.size());
    for (int row = 1; row < log.size(); ++row)
        QVERIFY(log.at(row).startsWith(QLatin1String("INSERT aiitemcontext ")));
}

// The two rows fail at different moments: one at the insert of the task itself, the other when the
// insert has to be logged. The second shows that a task without its log entry is not kept.
void TestTaskInserts::failedInsertReturnsNothingAndLogsNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("broken");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s: the insert fails", backend) << QString::fromLatin1(backend) << "insert";
        QTest::addRow("%s: the change log fails", backend) << QString::fromLatin1(backend) << "log";
    }
}

void TestTaskInserts::failedInsertReturnsNothingAndLogsNothing()
{
    QFETCH(QString, backend);
    QFETCH(QString, broken);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildPresetFixture(2));
    const auto model = projectView(Project);
    const QModelIndex parent = model->indexForUID(Parent, QString());
    // Row count and index are read while the database still works, and the spy is attached before
    // anything is broken, so the later comparison covers all four calls.
    const int rows = model->rowCount(parent);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    // Renaming the table makes statements on aiitems fail while the loaded model keeps its rows,
    // so the parent index stays usable. The table can be renamed back afterwards to look inside.
    if (broken == QLatin1String("insert"))
        QVERIFY(execDirect(QStringLiteral("alter table aiitems rename to aiitems_away")));
    else
        QVERIFY(breakChangeLog());

    // A link is passed along, so that an attachment written for a task that failed would show up
    // in the count at the end.
    QCOMPARE(model->appendRowAsChild(-1, parent, -1, QStringLiteral("Lost"), QStringLiteral("https://example.org"),
                                     QString(), QString(), true),
             QString());
    QCOMPARE(model->appendRowAsSibling(-1, parent, -1, QStringLiteral("Lost"), QString(), QString(), QString(), true),
             QString());
    QCOMPARE(model->appendRowToCollection(Project, QStringLiteral("Lost"), QString(), QString(), QString(), QString(),
                                          QString(), QString()),
             QString());
    QCOMPARE(model->appendRowAsSiblingUsingTemplate(-1, parent, Parent), QString());

    QCOMPARE(model->rowCount(parent), rows);
    QVERIFY(inserted.isEmpty());
    // The counts below need the table under its own name again. The log is compared only in this
    // case, because in the other one it is the broken part.
    if (broken == QLatin1String("insert")) {
        QVERIFY(execDirect(QStringLiteral("alter table aiitems_away rename to aiitems")));
        QCOMPARE(SyncRows::changeLog(), QStringList());
    }
    // The one task left is the parent from the fixture. When the log fails, this holds only if the
    // insert of the task is undone too.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), 1);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiattachments")), 0);
}

void TestTaskInserts::childOfACompletedTaskGoesToTheTopLevel_data()
{
    TestDatabase::addBackendRows();
}

// A task added below a completed one must not disappear with it. It is placed at the top level,
// right after the completed task.
void TestTaskInserts::childOfACompletedTaskGoesToTheTopLevel()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-A"), QStringLiteral("A")));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-1"), QStringLiteral("P-A"))));
    Task done = plainTask(QStringLiteral("T-DONE"), QStringLiteral("P-A"));
    done.completed = at(-1, 10);
    QVERIFY(insertTask(db, done));
    // Completed tasks show in the view (completed filter 3) and in its section.
    ViewCase view;
    view.uid = QStringLiteral("P-A");
    view.completedflag = 3;
    view.showRecentlyCompleted = true;
    const auto model = view.build(db);
    // The completed task shows twice, in the list and inside the section. The test asks for its
    // index by uid and relies on the new row ending up behind the one in the list.
    QCOMPARE(describe(*model), QStringList({"T-1", "T-DONE", "COMPLETED:P-A", ">T-DONE"}));

    // P-OTHER is handed over as the project to add to, but the task is stored in P-A: for a task
    // added to the view, the view decides. In taskOutsideTheViewGoesToTheInbox the last argument
    // is false, and there the given project counts.
    const QString uid = model->appendRowAsChild(-1, model->indexForUID(QStringLiteral("T-DONE"), QString()), -1,
                                                QStringLiteral("After done"), QString(), QString(),
                                                QStringLiteral("P-OTHER"), true);

    QCOMPARE(task(uid, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    QCOMPARE(task(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("P-A"));
    QCOMPARE(describe(*model), QStringList({"T-1", "T-DONE", uid, "COMPLETED:P-A", ">T-DONE"}));
}

void TestTaskInserts::childOfASubprojectSectionStaysInTheSection_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskInserts::childOfASubprojectSectionStaysInTheSection()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // Three levels are needed, so that the section of P-SUB has both a task and a further section
    // inside, and the place of a new row between them can be checked.
    QVERIFY(insertProject(db, QStringLiteral("P-TOP"), QStringLiteral("Top")));
    QVERIFY(insertProject(db, QStringLiteral("P-SUB"), QStringLiteral("Sub"), QStringLiteral("P-TOP")));
    QVERIFY(insertProject(db, QStringLiteral("P-SUBSUB"), QStringLiteral("Subsub"), QStringLiteral("P-SUB")));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-TOP"), QStringLiteral("P-TOP"))));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-SUB"), QStringLiteral("P-SUB"))));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-SUBSUB"), QStringLiteral("P-SUBSUB"))));
    ViewCase view;
    view.uid = QStringLiteral("P-TOP");
    view.inPlaceSubfolders = 1;
    view.showRecentlyCompleted = false;
    const auto model = view.build(db);
    QCOMPARE(describe(*model), QStringList({"T-TOP", "HEADER:P-SUB", ">T-SUB", ">HEADER:P-SUBSUB", ">>T-SUBSUB"}));
    // Row 1 of the top level is the header of P-SUB, as the comparison above has just confirmed.
    const QModelIndex section = model->index(1, 0);

    const QString uid = model->appendRowAsChild(-1, section, -1, QStringLiteral("In the section"), QString(), QString(),
                                                QString(), true);

    // The header is the parent in the tree but not in the database. It gives the task its project,
    // P-SUB, and no parent uid.
    QCOMPARE(task(uid, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    QCOMPARE(task(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("P-SUB"));
    // The new row goes behind the last task of the section and before the nested section, not to
    // the very end.
    QCOMPARE(describe(*model),
             QStringList({"T-TOP", "HEADER:P-SUB", ">T-SUB", ">" + uid, ">HEADER:P-SUBSUB", ">>T-SUBSUB"}));

    // A sibling of a row inside the section lies at the top level of the subproject.
    const QString sibling = model->appendRowAsSibling(-1, model->indexForUID(QStringLiteral("T-SUB"), QString()), -1,
                                                      QStringLiteral("Beside"), QString(), QString(), QString(), true);
    QCOMPARE(task(sibling, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    QCOMPARE(task(sibling, QStringLiteral("aiprojects_uid")), QStringLiteral("P-SUB"));
}

// The three views are copies of one ViewCase with the uid, and for the context the load flag,
// changed. Without a given project all of them lead to the inbox, even the view of P-A.
void TestTaskInserts::taskOutsideTheViewGoesToTheInbox_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QString>("addToProject");
    QTest::addColumn<QString>("expectedProject");
    ViewCase project;
    project.uid = QStringLiteral("P-A");
    ViewCase context = project;
    context.uid = QStringLiteral("C-OFFICE");
    context.loadflag = ActionModel::LoadByContextUID;
    ViewCase review = project;
    review.uid = QStringLiteral("INTERNAL REVIEW TODAY");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: project view", backend) << name << project << "" << "GLOBAL INBOX";
        QTest::addRow("%s: context view", backend) << name << context << "" << "GLOBAL INBOX";
        QTest::addRow("%s: review list", backend) << name << review << "" << "GLOBAL INBOX";
        // The test creates only P-A, so P-B is a mere uid here. It is expected in the task exactly
        // as it was passed in.
        QTest::addRow("%s: forced project", backend) << name << project << "P-B" << "P-B";
    }
}

void TestTaskInserts::taskOutsideTheViewGoesToTheInbox()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QFETCH(QString, addToProject);
    QFETCH(QString, expectedProject);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-A"), QStringLiteral("A")));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-1"), QStringLiteral("P-A"))));
    const auto model = view.build(db);
    const int rows = model->rowCount();
    // The row count alone would not show a view that was sorted or built anew, so the layout
    // signal is watched as well.
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);

    // Written only: the parent index is not looked at.
    const QString uid = model->appendRowAsChild(-1, model->indexForUID(QStringLiteral("T-1"), QString()), -1,
                                                QStringLiteral("Quick"), QString(), QString(), addToProject, false);

    QCOMPARE(task(uid, QStringLiteral("aiprojects_uid")), expectedProject);
    // T-1 was passed as the parent, but with the last argument false it is not used and the task
    // has no parent.
    QCOMPARE(task(uid, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    QCOMPARE(model->rowCount(), rows);
    QVERIFY(layout.isEmpty());
}

void TestTaskInserts::taskAddedToTheViewOfAReviewListGoesToTheInbox_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expectedProject");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // The reserved uid is wrapped in QString because the column was added as QString and QTest
        // compares the types strictly.
        QTest::addRow("%s: today", backend) << name << QString(ReservedUID::ReviewToday) << "GLOBAL INBOX";
        QTest::addRow("%s: overdue", backend) << name << QString(ReservedUID::ReviewOverdue) << "GLOBAL INBOX";
        QTest::addRow("%s: flagged", backend) << name << QString(ReservedUID::ReviewFlagged) << "GLOBAL INBOX";
        QTest::addRow("%s: a project", backend) << name << "P-A" << "P-A";
    }
}

// Added at the top of the list shown, as My Day and the add button do.
void TestTaskInserts::taskAddedToTheViewOfAReviewListGoesToTheInbox()
{
    QFETCH(QString, backend);
    QFETCH(QString, list);
    QFETCH(QString, expectedProject);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-A"), QStringLiteral("A")));
    ViewCase view;
    view.uid = list;
    const auto model = view.build(db);

    // With an invalid index there is no neighbour or parent to take a project from. The list
    // decides by itself: a project gives its own uid, a review list gives the inbox.
    const QString sibling = model->appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("Beside"), QString(),
                                                      QString(), QString(), true);
    const QString child = model->appendRowAsChild(-1, QModelIndex(), -1, QStringLiteral("Below"), QString(), QString(),
                                                  QString(), true);

    QCOMPARE(task(sibling, QStringLiteral("aiprojects_uid")), expectedProject);
    QCOMPARE(task(child, QStringLiteral("aiprojects_uid")), expectedProject);
}

void TestTaskInserts::siblingInAContextViewJoinsTheSectionContext_data()
{
    TestDatabase::addBackendRows();
}

// In a context view with sections, a new task is linked to the context of the section it is added
// in, not to that of the whole view. One sibling is made inside a section and one beside T-A2,
// which lies outside it.
void TestTaskInserts::siblingInAContextViewJoinsTheSectionContext()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    ViewCase view;
    view.uid = QStringLiteral("C-OFFICE");
    view.loadflag = ActionModel::LoadByContextUID;
    view.inPlaceSubfolders = 2;
    view.showRecentlyCompleted = false;
    const auto model = view.build(db);
    const QModelIndex inSection = model->indexForUID(QStringLiteral("T-G1"), QString());
    QVERIFY(inSection.isValid());
    // Makes sure that T-G1 really lies below a section header. Without a section the first insert
    // would test the same thing as the second.
    QCOMPARE(model->data(inSection.parent().sibling(inSection.parent().row(), 2)).toString(),
             QStringLiteral("INTERNAL SECTION HEADER"));

    const QString inDesk = model->appendRowAsSibling(-1, inSection, -1, QStringLiteral("Desk work"), QString(),
                                                     QString(), QString(), true);
    const QString inOffice = model->appendRowAsSibling(-1, model->indexForUID(QStringLiteral("T-A2"), QString()), -1,
                                                       QStringLiteral("Office work"), QString(), QString(), QString(),
                                                       true);

    const QString links = QStringLiteral("select contextuid from aiitemcontext where itemuid=?");
    // The whole list is compared, so a second link to C-OFFICE, the context of the view, would
    // fail.
    QCOMPARE(column(links, {inDesk}), QStringList{"C-DESK"});
    QCOMPARE(column(links, {inOffice}), QStringList{"C-OFFICE"});
    // The context decides only the link; the task still needs a project, and P-GAMMA is expected.
    QCOMPARE(task(inDesk, QStringLiteral("aiprojects_uid")), QStringLiteral("P-GAMMA"));
}

// The web link has "&" and quotes in it to show that it is stored unchanged. A file that does not
// exist is kept in url but gives no attachment, so its expected type is empty.
void TestTaskInserts::linksBecomeAttachments_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expectedType");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: web link", backend) << name << "https://example.org/a?b=1&c='2'" << "URL";
        QTest::addRow("%s: missing file", backend) << name << "file:///nowhere/missing.txt" << "";
        QTest::addRow("%s: no link", backend) << name << "" << "";
    }
}

void TestTaskInserts::linksBecomeAttachments()
{
    QFETCH(QString, backend);
    QFETCH(QString, url);
    QFETCH(QString, expectedType);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildPresetFixture(0));
    const auto model = projectView(Project);

    const QString uid = model->appendRowAsSibling(-1, QModelIndex(), -1, QStringLiteral("Linked"), url, QString(),
                                                  QString(), true);

    QCOMPARE(task(uid, QStringLiteral("url")), url);
    const QStringList types = column(QStringLiteral("select att_type from aiattachments where itemuid=?"), {uid});
    // The types are joined, so the number counts too: two attachments would read "URL,URL" and
    // fail.
    QCOMPARE(types.join(QLatin1Char(',')), expectedType);
    if (!expectedType.isEmpty())
        QCOMPARE(column(QStringLiteral("select link from aiattachments where itemuid=?"), {uid}), QStringList{url});
}

void TestTaskInserts::duplicateCopiesTheTemplate_data()
{
    TestDatabase::addBackendRows();
}

// Copies a task with a comment, priority, duration, review date and two context links, then checks
// that a template that cannot be found writes nothing.
void TestTaskInserts::duplicateCopiesTheTemplate()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-A"), QStringLiteral("A")));
    Task original = plainTask(QStringLiteral("T-ORIG"), QStringLiteral("P-A"));
    original.comment = QStringLiteral("Don't forget");
    original.priority = 3;
    original.duration = 45;
    original.review = at(2, 9);
    QVERIFY(insertTask(db, original));
    // The task behind the original shows whether the copy is placed directly after it or at the
    // end of the list.
    QVERIFY(insertTask(db, plainTask(QStringLiteral("T-NEXT"), QStringLiteral("P-A"))));
    QVERIFY(insertContext(db, QStringLiteral("C-X"), QStringLiteral("X")));
    QVERIFY(insertContext(db, QStringLiteral("C-Y"), QStringLiteral("Y")));
    QVERIFY(linkContext(db, QStringLiteral("T-ORIG"), QStringLiteral("C-X")));
    // One link has a type and the other has none, so the copy must take over the type and not just
    // the context.
    QVERIFY(linkContext(db, QStringLiteral("T-ORIG"), QStringLiteral("C-Y"), QStringLiteral("A")));
    const auto model = projectView(QStringLiteral("P-A"));
    QCOMPARE(describe(*model), QStringList({"T-ORIG", "T-NEXT"}));
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

    // The first argument is 7 although the view has two rows. The copy still goes directly behind
    // its neighbour, at row 1.
    const QString copy = model->appendRowAsSiblingUsingTemplate(7, model->indexForUID(QStringLiteral("T-ORIG"), QString()),
                                                                QStringLiteral("T-ORIG"));

    QVERIFY(!copy.isEmpty());
    QCOMPARE(describe(*model), QStringList({"T-ORIG", copy, "T-NEXT"}));
    QCOMPARE(inserted.size(), 1);
    // The second argument of rowsInserted is the first new row. Here it is 1, between T-ORIG at 0
    // and T-NEXT, which moves to 2.
    QCOMPARE(inserted.first().at(1).toInt(), 1);
    QCOMPARE(task(copy, QStringLiteral("comment")), QStringLiteral("Don't forget"));
    QCOMPARE(task(copy, QStringLiteral("priority")), QStringLiteral("3"));
    // Compared as a number, because the text of a stored number may be "45" or "45.0".
    QCOMPARE(task(copy, QStringLiteral("duration")).toDouble(), 45.0);
    QCOMPARE(task(copy, QStringLiteral("review_dt")), task(QStringLiteral("T-ORIG"), QStringLiteral("review_dt")));
    QCOMPARE(task(copy, QStringLiteral("completed_dt")), QStringLiteral("<null>"));
    QCOMPARE(column(QStringLiteral("select contextuid || ':' || coalesce(type, '') from aiitemcontext where itemuid=? "
                                   "order by contextuid"),
                    {copy}),
             QStringList({"C-X:", "C-Y:A"}));
    QCOMPARE(SyncRows::changeLog().first(), QStringLiteral("INSERT aiitems ") + copy);
    // One entry for the task and one for each of its two links.
    QCOMPARE(SyncRows::changeLog().size(), 3);

    // A template that names no task makes nothing.
    QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, QModelIndex(), QStringLiteral("NO-SUCH-TASK")), QString());
    QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, QModelIndex(), QString()), QString());
    // Still 3: the unknown uid and the empty uid have not only returned nothing but also logged
    // nothing.
    QCOMPARE(SyncRows::changeLog().size(), 3);
}

void TestTaskInserts::collectionInsertWritesOnlyWhatIsGiven_data()
{
    TestDatabase::addBackendRows();
}

// Adds one task with all but a few values given and one with only a name. Empty arguments must end
// up as NULL or as the default, and the loaded view must not change.
void TestTaskInserts::collectionInsertWritesOnlyWhatIsGiven()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildPresetFixture(0));
    QVERIFY(insertContext(db, QStringLiteral("C-PROJECT"), QStringLiteral("Office")));
    // The behaviour of the project is 0, which gives a child in a view no links. A collection
    // insert still takes the project's link, with its type "R".
    QVERIFY(exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('pc1', ?, 'C-PROJECT', 'R')"),
                 {Project}));
    const auto model = projectView(Project);
    const int rows = model->rowCount();
    // Only the start is passed on, so end_dt has to stay NULL rather than become an empty text or
    // a copy of the start.
    const QString start = XAHelper::sqlStringFromDateTime(at(1, 9));

    // The path names a file that usually exists on Linux. If the import read files here, its
    // content would turn up as an attachment, which the checks below rule out.
    const QString withNote = model->appendRowToCollection(Project, QStringLiteral("Imported"),
                                                          QStringLiteral("file:///etc/hostname"), QString(), start,
                                                          QString(), QStringLiteral("<p>Note</p>"), Parent);
    const QString plain = model->appendRowToCollection(QString(), QStringLiteral("Quick"), QString(), QString(),
                                                       QString(), QString(), QString(), QString());

    QCOMPARE(model->rowCount(), rows);
    // The task with a note has 1 in this column, the one without a note has NULL.
    QCOMPARE(task(withNote, QStringLiteral("delegatedto")), QStringLiteral("1"));
    QCOMPARE(task(withNote, QStringLiteral("comment")), QStringLiteral("<p>Note</p>"));
    QCOMPARE(task(withNote, QStringLiteral("start_dt")), start);
    QCOMPARE(task(withNote, QStringLiteral("end_dt")), QStringLiteral("<null>"));
    QCOMPARE(task(withNote, QStringLiteral("super_uid")), Parent);
    // The task lies below Parent, yet its priority is 4, the project's preset. With behaviour 0,
    // appendRowAsChild would store 0 here.
    QCOMPARE(task(withNote, QStringLiteral("priority")), QStringLiteral("4"));
    // A link handed over by an import is stored as a link: no file is read.
    QCOMPARE(column(QStringLiteral("select att_type from aiattachments where itemuid=?"), {withNote}),
             QStringList{"URL"});
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiattachments where attachment is not null")), 0);
    QCOMPARE(column(QStringLiteral("select type from aiitemcontext where itemuid=?"), {withNote}), QStringList{"R"});
    QCOMPARE(task(plain, QStringLiteral("delegatedto")), QStringLiteral("<null>"));
    QCOMPARE(task(plain, QStringLiteral("comment")), QStringLiteral("<null>"));
    // An empty project uid leads to the inbox.
    QCOMPARE(task(plain, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
}

// Goes through each way on each backend. The table is part of the row because turning a task into
// a project creates a record in aiprojects, while the other ways create one in aiitems.
void TestTaskInserts::aRecordWithoutANameStoresTheEmptyName_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Nameless>("way");
    QTest::addColumn<QString>("table");
    const QList<QPair<const char *, Nameless>> ways = {
        {"new task of the add button", Nameless::AddButton},
        {"collection insert", Nameless::CollectionInsert},
        {"copy of a task stored without a name", Nameless::CopyOfANamelessTask},
        {"occurrence of a repeating task stored without a name", Nameless::Occurrence},
        {"task stored without a name made a project", Nameless::TaskMadeAProject},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &way : ways) {
            const char *table = way.second == Nameless::TaskMadeAProject ? "aiprojects" : "aiitems";
            QTest::addRow("%s, %s", backend, way.first) << QString::fromLatin1(backend) << way.second
                                                        << QString::fromLatin1(table);
        }
    }
}

// A name is never stored as NULL: what the program makes without a name
// (the user types it next, or the original had none, as older versions
// stored it) has the empty text.
void TestTaskInserts::aRecordWithoutANameStoresTheEmptyName()
{
    QFETCH(QString, backend);
    QFETCH(Nameless, way);
    QFETCH(QString, table);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, Project, QStringLiteral("Names")));
    TaskFixture::Task nameless = plainTask(QStringLiteral("T-NAMELESS"), Project);
    // A null QString is stored as NULL, not as an empty text. The rule and the review date give
    // the task a repetition from which an occurrence can be made.
    nameless.name = QString();
    nameless.repeat = QStringLiteral("FREQ=DAILY");
    nameless.review = at(2, 9);
    QVERIFY(insertTask(db, nameless));
    // The cases that start from this task prove something only if its name really is NULL, so this
    // is checked first.
    QCOMPARE(task(nameless.uid, QStringLiteral("name")), QStringLiteral("<null>"));
    const auto model = projectView(Project);

    QString uid;
    switch (way) {
    case Nameless::AddButton:
        // The name is null here as well. The empty name has to be made on the way into the
        // database, as the caller does not provide one.
        uid = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(), QString(), QString(), Project, true);
        break;
    case Nameless::CollectionInsert:
        uid = model->appendRowToCollection(Project, QString(), QString(), QString(), QString(), QString(), QString(),
                                           QString());
        break;
    case Nameless::CopyOfANamelessTask:
        uid = model->appendRowAsSiblingUsingTemplate(0, model->indexForUID(nameless.uid, QString()), nameless.uid);
        break;
    case Nameless::Occurrence:
        // Asks for the occurrence at(3, 9), one day after the review date at(2, 9), which fits the
        // daily rule.
        uid = model->materialiseOccurrence(nameless.uid, XAHelper::sqlStringFromDateTime(at(3, 9)));
        break;
    case Nameless::TaskMadeAProject:
        uid = model->convertUIDToProject(nameless.uid);
        break;
    }
    // Comes before the name check, because an empty uid would mean that nothing was made and there
    // would be no record to read.
    QVERIFY(!uid.isEmpty());
    // QString() compares equal to an empty text, so this accepts an empty name.
    QCOMPARE(stored(table, uid, QStringLiteral("name")), QString());
}

QUORVANE_TEST_MAIN(TestTaskInserts)
#include "tst_taskinserts.moc"
