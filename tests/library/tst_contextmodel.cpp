/*
 * Tests ContextModel, the list of contexts that can be ticked for a task or a project, against a
 * real database. A test opens a fresh database, adds rows with LibraryFixture, builds the model on
 * them and then checks three sides: the rows and signals of the model, the stored tables, and the
 * change log with the requests sent to the sync client. The model reads its rows when it is built,
 * so the contexts go in first. Where filters are applied in place, a second model built with the
 * same filter gives the expected rows. Some tests run on SQLite and PostgreSQL, the others on
 * SQLite alone.
 */
#include "contextmodel.h"
#include "libraryfixture.h"
#include "sqlrunner.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>

using namespace LibraryFixture;

namespace {
// Subjects with their levels, in row order.
QStringList rowsOf(const ContextModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // Subject and level are joined, as in "A1/1", so one comparison covers the order and the
        // nesting.
        rows << index.data(ContextModel::SubjectRole).toString() + QLatin1Char('/')
                    + index.data(ContextModel::LevelRole).toString();
    }
    return rows;
}

// Gives -1 when no row has the uid, which is not a valid row for model.index().
int rowOf(const ContextModel &model, const QString &uid)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(ContextModel::UidRole).toString() == uid)
            return row;
    }
    return -1;
}
} // namespace

// Qt Test runs the private slots as tests, with init() before and cleanup() after each of them and
// each of their data rows. A slot ending in _data is not a test but supplies the rows for the slot
// of the same name.
class TestContextModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsFollowTheirParentsInSubjectOrder_data();
    void rowsFollowTheirParentsInSubjectOrder();
    void searchListsMatchesFlat_data();
    void searchListsMatchesFlat();
    void filterInPlaceKeepsTheRowsThatStay_data();
    void filterInPlaceKeepsTheRowsThatStay();
    void sameMatchesKeepTheirRowsAndShowChanges();
    void longerTextsMatchAsTheDatabaseDoes_data();
    void longerTextsMatchAsTheDatabaseDoes();
    void tickingWritesAndLogsTheLink_data();
    void tickingWritesAndLogsTheLink();
    void onlyLinksOfTheModelsRoleTick();
    void placeholderLinksAreNeverLogged();
    void rowOutsideTheListChangesNothing();
    void refusedOwnerWritesNothing_data();
    void refusedOwnerWritesNothing();
    void setDataRenamesTheContext();
    void blankNameKeepsTheOldName();
    void removeRowsDetachesOnlyOneRow();
    void appendContextInsertsAndLogs();
    void contextMadeInAPeopleRoleIsAPerson_data();
    void contextMadeInAPeopleRoleIsAPerson();
    void failedInsertGivesNoUid();
    void rolesReadTheRowValues();
};

// Settings outlive a test, so they are cleared first to keep one test's values from reaching the
// next.
void TestContextModel::init()
{
    QSettings().clear();
}

// This runs after a failed check too, since QVERIFY and QCOMPARE just return from the test
// function. The models are locals of that function and are gone by now, so none still uses the
// connection that is closed here.
void TestContextModel::cleanup()
{
    TestDatabase::closeMaster();
}

void TestContextModel::rowsFollowTheirParentsInSubjectOrder_data()
{
    TestDatabase::addBackendRows();
}

void TestContextModel::rowsFollowTheirParentsInSubjectOrder()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // B goes in before A and A2 before A1, so rows merely listed in the order of insertion would
    // fail the check below.
    QVERIFY(addContext("b", "B"));
    QVERIFY(addContext("a", "A"));
    QVERIFY(addContext("a2", "A2", "a"));
    QVERIFY(addContext("a1", "A1", "a"));
    QVERIFY(addContext("a1x", "A1x", "a1"));
    QVERIFY(addContext("gone", "Gone"));
    // The row stays in the table with its flag set, and the model must leave it out.
    QVERIFY(run("update aicontexts set deleted_flag=1 where uid='gone'"));
    // A parent cycle is not reachable from the top level and must not hang the build.
    QVERIFY(addContext("x", "X", "y"));
    QVERIFY(addContext("y", "Y", "x"));

    ContextModel model(TestDatabase::master(), "task", QString());
    // A comes with its whole subtree before B: A1, then A1's own child A1x, then A2. Gone, X and Y
    // are missing.
    QCOMPARE(rowsOf(model), QStringList({"A/0", "A1/1", "A1x/2", "A2/1", "B/0"}));
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("isSelected"));
}

void TestContextModel::searchListsMatchesFlat_data()
{
    TestDatabase::addBackendRows();
}

void TestContextModel::searchListsMatchesFlat()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addContext("home", "Home"));
    QVERIFY(addContext("work", "Work"));
    QVERIFY(addContext("office", "Home office", "work"));
    QVERIFY(addContext("desk", "Desk", "office"));

    ContextModel model(TestDatabase::master(), "task", QString(), nullptr, false, "home");
    // A search looks at each context by itself. "Home office" is listed at level 0 although its
    // parent Work does not match, and Desk is left out although its parent does. Case makes no
    // difference: "home" finds "Home".
    QCOMPARE(rowsOf(model), QStringList({"Home/0", "Home office/0"}));
}

void TestContextModel::filterInPlaceKeepsTheRowsThatStay_data()
{
    // The filters are set one after the other on one model; `rows` is the list after the last one.
    // `kept` tells whether the index of Home outlives them all, and `resets` how often the model
    // was reset on the way.
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("resets");
    // "Desk lamp" is a top-level context and stands first, while "Desk" comes last, two levels
    // below Work. The flat list for "desk" puts "Desk" first, which swaps the two.
    const QStringList tree{"Desk lamp/0", "Home/0", "Work/0", "Home office/1", "Desk/2"};
    QTest::newRow("narrowed") << QStringList{"h"} << QStringList{"Home/0", "Home office/0"} << true << 0;
    QTest::newRow("narrowed further, then the whole tree") << QStringList{"h", "ho", ""} << tree << true << 0;
    // Home's index is lost here because its row is removed, not because of a reset.
    QTest::newRow("no match") << QStringList{"zz"} << QStringList{} << false << 0;
    // As many matches, but other ones: neither text holds the other.
    QTest::newRow("as many other matches") << QStringList{"hom", "desk"} << QStringList{"Desk/0", "Desk lamp/0"}
                                           << false << 0;
    // Sorted by name, the rows that stay change their order: the list is rebuilt.
    QTest::newRow("rows that change order") << QStringList{"desk"} << QStringList{"Desk/0", "Desk lamp/0"} << false
                                            << 1;
}

// Each filter gives the rows a fresh model of that filter gives, and a row
// that stays keeps its index, so that a view keeps its delegate.
void TestContextModel::filterInPlaceKeepsTheRowsThatStay()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, rows);
    QFETCH(bool, kept);
    QFETCH(int, resets);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("home", "Home"));
    QVERIFY(addContext("work", "Work"));
    QVERIFY(addContext("office", "Home office", "work"));
    QVERIFY(addContext("desk", "Desk", "office"));
    QVERIFY(addContext("lamp", "Desk lamp"));

    ContextModel model(TestDatabase::master(), "task", QString());
    // A persistent index follows its row while others come and go, and turns invalid when the row
    // is removed or the model is reset. That makes it a witness for a row that was kept rather
    // than removed and added again.
    const QPersistentModelIndex home = model.index(rowOf(model, "home"), 0);
    QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
    for (const QString &filter : qAsConst(filters)) {
        model.setFilter(filter);
        ContextModel fresh(TestDatabase::master(), "task", QString(), nullptr, false, filter);
        // Compared after each filter, so a wrong step in between is not hidden by a right last
        // one.
        QCOMPARE(rowsOf(model), rowsOf(fresh));
    }
    // The written-out rows are needed as well: the model and the fresh one run the same code and
    // could agree on a wrong list.
    QCOMPARE(rowsOf(model), rows);
    QCOMPARE(home.isValid(), kept);
    if (kept)
        QCOMPARE(home.data(ContextModel::UidRole).toString(), QStringLiteral("home"));
    QCOMPARE(resetSpy.count(), resets);
}

// A key that leaves the same contexts matching keeps every row in place; a
// link and a new name written meanwhile show in their rows at that key, and a
// context made meanwhile that matches joins the rows.
void TestContextModel::sameMatchesKeepTheirRowsAndShowChanges()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("home", "Home"));
    QVERIFY(addContext("work", "Work"));
    QVERIFY(addContext("office", "Home office", "work"));
    ContextModel model(TestDatabase::master(), "task", QString());
    model.setFilter("h");
    QCOMPARE(rowsOf(model), QStringList({"Home/0", "Home office/0"}));
    const QPersistentModelIndex office = model.index(1, 0);
    QVERIFY(!office.data(ContextModel::IsSelectedRole).toBool());
    // The spies start after the first filter, so they count only what the later ones cause.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setFilter("ho");
    QCOMPARE(rowsOf(model), QStringList({"Home/0", "Home office/0"}));
    // "ho" matches the same two contexts as "h" and nothing was written in between, so a view gets
    // no signal at all.
    QCOMPARE(reset.count() + removed.count() + inserted.count() + changed.count(), 0);

    // Written as the program writes: through the statement runner.
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) "
                                                        "values ('l1', 'task', 'office', '')"))));
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("update aicontexts set subject='Home Office' where uid='office'"))));
    // The way back from "ho" to "h" also matches the same contexts, but the row of "office" now
    // has a link and a new name to show.
    model.setFilter("h");
    QCOMPARE(rowsOf(model), QStringList({"Home/0", "Home Office/0"}));
    QCOMPARE(reset.count() + removed.count() + inserted.count(), 0);
    // Both changes belong to one row and arrive as one dataChanged; Home is unchanged and adds
    // none.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(office.row(), 1);
    QVERIFY(office.data(ContextModel::IsSelectedRole).toBool());

    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("insert into aicontexts (uid, subject) values ('hot', 'Hot water')"))));
    // "Hot water" is in no row on show, so picking from the rows of "h" those that also match "ho"
    // would miss it. The model has to notice that the contexts were written to.
    model.setFilter("ho");
    QCOMPARE(rowsOf(model), QStringList({"Home/0", "Home Office/0", "Hot water/0"}));
}

void TestContextModel::longerTextsMatchAsTheDatabaseDoes_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("filters");
    const QStringList backends{QString::fromLatin1(TestDatabase::SQLite), QString::fromLatin1(TestDatabase::PostgreSQL)};
    for (const QString &backend : backends) {
        const QByteArray name = backend.toLatin1();
        QTest::newRow(name + ": as typed") << backend << QStringList{"Ho", "Hom", "Home"};
        // "o" matches Home, HOME office and Work; "ho" drops Work; "hOM" keeps the other two
        // although neither holds it in that case.
        QTest::newRow(name + ": other Latin case") << backend << QStringList{"o", "ho", "hOM"};
        // SQLite's LIKE by default ignores case for ASCII letters only, while PostgreSQL follows
        // the database's locale, so the rows for "ärg" may depend on the backend. The test
        // therefore takes them from a fresh model and names none itself.
        QTest::newRow(name + ": other case past Latin") << backend << QStringList{"rg", "ärg", "RG", "ÄRG"};
        // "e" matches four of the five contexts, all but Work; "er" leaves Ärger and ärgerlich,
        // and "ger" keeps both.
        QTest::newRow(name + ": fewer rows") << backend << QStringList{"e", "er", "ger"};
    }
}

// Each longer text, whether or not the rows on show hold it as typed, leaves
// the rows a fresh model of that text reads.
void TestContextModel::longerTextsMatchAsTheDatabaseDoes()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, filters);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addContext("home", "Home"));
    QVERIFY(addContext("office", "HOME office"));
    QVERIFY(addContext("anger", QString::fromUtf8("Ärger")));
    QVERIFY(addContext("lower", QString::fromUtf8("ärgerlich")));
    QVERIFY(addContext("work", "Work"));
    ContextModel model(TestDatabase::master(), "task", QString());
    // One model goes through all the filters, so each starts from the rows the one before it left.
    for (const QString &filter : qAsConst(filters)) {
        model.setFilter(filter);
        ContextModel fresh(TestDatabase::master(), "task", QString(), nullptr, false, filter);
        QCOMPARE(rowsOf(model), rowsOf(fresh));
    }
}

void TestContextModel::tickingWritesAndLogsTheLink_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("forProject");
    QTest::addColumn<QString>("table");
    // The backend stays a plain C string here because addRow() formats the row name in the manner
    // of printf.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s task", backend) << QString::fromLatin1(backend) << false << "aiitemcontext";
        QTest::addRow("%s project", backend) << QString::fromLatin1(backend) << true << "aiprojectcontext";
    }
}

void TestContextModel::tickingWritesAndLogsTheLink()
{
    QFETCH(QString, backend);
    QFETCH(bool, forProject);
    QFETCH(QString, table);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(addContext("c1", "Home"));
    RecordingDispatcher dispatcher;
    // The apostrophe in the owner's uid would break any statement that pastes it in between quotes
    // instead of binding it.
    ContextModel model(TestDatabase::master(), "owner's item", QString(), nullptr, forProject);
    model.setCloudSyncController(&dispatcher);
    model.setDarkCheckBoxes(true);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // A plain index will do, since ticking changes the row's values but moves no rows.
    const QModelIndex row = model.index(0, 0);
    QVERIFY(!row.data(ContextModel::IsSelectedRole).toBool());

    model.switchSelectionOnItem(0);
    const QString ownerColumn = forProject ? "projectuid" : "itemuid";
    // A link counts as live when its flag is 0 or NULL, so the check does not depend on which of
    // the two the insert leaves.
    const QStringList links = column("select uid from " + table + " where " + ownerColumn
                                     + "=? and contextuid='c1' and type='' and (deleted_flag=0 or deleted_flag is null)",
                                     {"owner's item"});
    QCOMPARE(links.size(), 1);
    QVERIFY(row.data(ContextModel::IsSelectedRole).toBool());
    QVERIFY(row.data(ContextModel::IsSelectedImagePathRole).toString().startsWith(
        "qrc:/QMLUI/Map/pics/CheckBox2DarkChecked16px"));
    // The log and the sync client must both name the uid of the stored link, and each must hear of
    // it exactly once.
    QCOMPARE(changeLog(), QStringList({"INSERT " + table + " " + links.first()}));
    QCOMPARE(dispatcher.requests, QStringList({"INSERT " + table + " " + links.first()}));
    QCOMPARE(changed.count(), 1);

    model.switchSelectionOnItem(0);
    // The query selects the flag itself, not a count: the link row is still there and is marked
    // deleted, so that the change can be logged as an UPDATE of the same uid.
    QCOMPARE(countRows("select deleted_flag from " + table + " where uid=?", {links.first()}), 1);
    QVERIFY(!row.data(ContextModel::IsSelectedRole).toBool());
    QVERIFY(row.data(ContextModel::IsSelectedImagePathRole).toString().contains("DarkUnchecked16px"));
    QCOMPARE(changeLog().last(), "UPDATE " + table + " " + links.first());
    QCOMPARE(changeLog().size(), 2);

    // A model built afterwards reads the same state.
    ContextModel again(TestDatabase::master(), "owner's item", QString(), nullptr, forProject);
    QVERIFY(!again.index(0, 0).data(ContextModel::IsSelectedRole).toBool());
}

void TestContextModel::onlyLinksOfTheModelsRoleTick()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("plain", "Plain"));
    QVERIFY(addContext("acc", "Accountable"));
    QVERIFY(addContext("resp", "Responsible"));
    QVERIFY(addLink("l1", "t1", "plain", ""));
    QVERIFY(addLink("l2", "t1", "acc", "A"));
    QVERIFY(addLink("l3", "t1", "resp", "R"));
    // A deleted link of the right role: it must not tick "plain", and neither must that context's
    // live link without a role.
    QVERIFY(addLink("l4", "t1", "plain", "R", 1));

    ContextModel model(TestDatabase::master(), "t1", "R");
    QVERIFY(!model.index(rowOf(model, "plain"), 0).data(ContextModel::IsSelectedRole).toBool());
    QVERIFY(!model.index(rowOf(model, "acc"), 0).data(ContextModel::IsSelectedRole).toBool());
    QVERIFY(model.index(rowOf(model, "resp"), 0).data(ContextModel::IsSelectedRole).toBool());

    // The "A" link of this context does not stand in for the model's role: ticking writes a link
    // of type "R".
    model.switchSelectionOnItem(rowOf(model, "acc"));
    QCOMPARE(countRows("select count(*) from aiitemcontext where contextuid='acc' and type='R'"), 1);
}

void TestContextModel::placeholderLinksAreNeverLogged()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    QVERIFY(addContext("c2", "Work"));
    RecordingDispatcher dispatcher;
    // The placeholder owner has the uid 'QUICK ADD TEMP', under which its links are found below.
    ContextModel model(TestDatabase::master(), ContextModel::QuickAddPlaceholderUID, QString());
    model.setCloudSyncController(&dispatcher);

    model.switchSelectionOnItem(0);
    QCOMPARE(countRows("select count(*) from aiitemcontext where itemuid='QUICK ADD TEMP'"), 1);
    QVERIFY(model.index(0, 0).data(ContextModel::IsSelectedRole).toBool());
    model.switchSelectionOnItem(0);
    // Really deleted, not flagged.
    QCOMPARE(countRows("select count(*) from aiitemcontext"), 0);
    QVERIFY(!model.index(0, 0).data(ContextModel::IsSelectedRole).toBool());

    // This links by context uid instead of by row. The link is left in place so that
    // removeQuickAddTemps() has something to clear.
    model.assignContextToSelectedTask("c2");
    QCOMPARE(countRows("select count(*) from aiitemcontext where itemuid='QUICK ADD TEMP'"), 1);
    model.removeQuickAddTemps();
    QCOMPARE(countRows("select count(*) from aiitemcontext"), 0);
    // The links made and removed above, in both ways, must leave no trace in the log or with the
    // sync client.
    QVERIFY(changeLog().isEmpty());
    QVERIFY(dispatcher.requests.isEmpty());

    // For a project the placeholder writes nothing at all.
    ContextModel projectModel(TestDatabase::master(), ContextModel::QuickAddPlaceholderUID, QString(), nullptr, true);
    projectModel.switchSelectionOnItem(0);
    projectModel.assignContextToSelectedTask("c1");
    QCOMPARE(countRows("select count(*) from aiprojectcontext"), 0);
}

void TestContextModel::rowOutsideTheListChangesNothing()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), "t1", QString());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // rowCount() is the first row past the end and -1 the one before the start, the two nearest
    // values that must be refused.
    model.switchSelectionOnItem(model.rowCount());
    model.switchSelectionOnItem(-1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(countRows("select count(*) from aiitemcontext"), 0);
    QVERIFY(changeLog().isEmpty());
}

// A read-only owner ticks nothing, links nothing and makes no context; a
// model without an owner links nothing but makes contexts.
void TestContextModel::refusedOwnerWritesNothing_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("forProject");
    QTest::newRow("read-only task") << "t1" << true << false;
    QTest::newRow("read-only project") << "p1" << true << true;
    QTest::newRow("no task") << "" << false << false;
    QTest::newRow("no project") << "" << false << true;
}

void TestContextModel::refusedOwnerWritesNothing()
{
    QFETCH(QString, owner);
    QFETCH(bool, readOnly);
    QFETCH(bool, forProject);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), owner, "C", nullptr, forProject);
    model.setReadOnly(readOnly);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Both ways to link are tried, by row and by uid, as each has to refuse the owner on its own.
    model.switchSelectionOnItem(0);
    model.assignContextToSelectedTask("c1");
    // The sum over both link tables also catches a link written to the table of the other kind of
    // owner.
    QCOMPARE(countRows("select count(*) from aiitemcontext") + countRows("select count(*) from aiprojectcontext"), 0);
    QCOMPARE(changed.count(), 0);
    const QString created = model.appendContext("New");
    // An empty uid is how appendContext() reports that it made nothing; this happens for the
    // read-only owner but not for a missing one.
    QCOMPARE(created.isEmpty(), readOnly);
    QCOMPARE(countRows("select count(*) from aicontexts"), readOnly ? 1 : 2);
    QCOMPARE(changeLog(), readOnly ? QStringList() : QStringList{"INSERT aicontexts " + created});
    QVERIFY(!model.index(0, 0).data(ContextModel::IsSelectedRole).toBool());

    // Writable again, the same model links.
    if (readOnly) {
        model.setReadOnly(false);
        model.switchSelectionOnItem(0);
        // One link in the two tables together: the refused attempts left nothing behind that comes
        // through now.
        QCOMPARE(countRows("select count(*) from aiitemcontext") + countRows("select count(*) from aiprojectcontext"), 1);
    }
}

void TestContextModel::setDataRenamesTheContext()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), "t1", QString());

    // Whatever the column, the subject is what gets written.
    QVERIFY(model.setData(model.index(0, 5), "Home's desk"));
    QCOMPARE(value("select subject from aicontexts where uid='c1'").toString(), QStringLiteral("Home's desk"));
    // Column 5 was edited and reads back the subject too, so the value shown agrees with the one
    // stored.
    QCOMPARE(model.index(0, 5).data(Qt::EditRole).toString(), QStringLiteral("Home's desk"));
    QCOMPARE(changeLog(), QStringList({"UPDATE aicontexts c1"}));
    QCOMPARE(model.contextNameForUID("c1"), QStringLiteral("Home's desk"));
}

void TestContextModel::blankNameKeepsTheOldName()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), "t1", QString());
    // Text of spaces alone counts as blank, the same as a null string. setData() gives false, so
    // the view knows that the edit was not taken.
    QVERIFY(!model.setData(model.index(0, 0), "   "));
    QVERIFY(!model.setData(model.index(0, 0), QString()));
    QCOMPARE(value("select subject from aicontexts where uid='c1'").toString(), QStringLiteral("Home"));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Home"));
    QVERIFY(changeLog().isEmpty());
}

void TestContextModel::removeRowsDetachesOnlyOneRow()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    for (const char *subject : {"A", "B", "C", "D"})
        QVERIFY(addContext(QString::fromLatin1(subject).toLower(), subject));
    ContextModel model(TestDatabase::master(), "t1", QString());
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Two rows are asked for, but only row 1 goes. The call still gives true.
    QVERIFY(model.removeRows(1, 2));
    QCOMPARE(rowsOf(model), QStringList({"A/0", "C/0", "D/0"}));
    QCOMPARE(removed.count(), 1);
    // The arguments of rowsRemoved are the parent, the first and the last row; first and last are
    // both 1, so views drop exactly the row the model dropped.
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(removed.first().at(2).toInt(), 1);
    // The context is marked deleted and stays in the table, which is why the log shows an UPDATE.
    QCOMPARE(column("select uid from aicontexts where deleted_flag=1"), QStringList({"b"}));
    QCOMPARE(changeLog(), QStringList({"UPDATE aicontexts b"}));
    // Three rows are left, so row 7 does not exist and the call is refused.
    QVERIFY(!model.removeRows(7, 1));
}

void TestContextModel::appendContextInsertsAndLogs()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), "t1", QString());
    // Without arguments the context gets the name "untitled" and no parent.
    const QString top = model.appendContext();
    const QString child = model.appendContext("O'Hara", "c1");
    QVERIFY(!top.isEmpty());
    QCOMPARE(value("select subject from aicontexts where uid=?", {top}).toString(), QStringLiteral("untitled"));
    // A missing row would read as null as well; the check before has shown that this one exists.
    QVERIFY(value("select super_uid from aicontexts where uid=?", {top}).isNull());
    QCOMPARE(value("select subject from aicontexts where uid=?", {child}).toString(), QStringLiteral("O'Hara"));
    QCOMPARE(value("select super_uid from aicontexts where uid=?", {child}).toString(), QStringLiteral("c1"));
    QCOMPARE(changeLog(), QStringList({"INSERT aicontexts " + top, "INSERT aicontexts " + child}));
    // The rows stay as built; a new model shows the new contexts.
    QCOMPARE(model.rowCount(), 1);
}

void TestContextModel::contextMadeInAPeopleRoleIsAPerson_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("forProject");
    // The type expected in the new context's row: an invalid QVariant stands for NULL, a context
    // that is no person, and "1" for a person.
    QTest::addColumn<QVariant>("kind");
    QTest::newRow("plain context") << "" << false << QVariant();
    QTest::newRow("responsible") << "R" << false << QVariant(QStringLiteral("1"));
    QTest::newRow("informed") << "I" << false << QVariant(QStringLiteral("1"));
    QTest::newRow("project default consulted") << "C" << true << QVariant(QStringLiteral("1"));
    QTest::newRow("project owner") << "O" << true << QVariant(QStringLiteral("1"));
    QTest::newRow("project team member") << "T" << true << QVariant(QStringLiteral("1"));
}

void TestContextModel::contextMadeInAPeopleRoleIsAPerson()
{
    QFETCH(QString, role);
    QFETCH(bool, forProject);
    QFETCH(QVariant, kind);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    ContextModel model(TestDatabase::master(), "t1", role, nullptr, forProject);
    const QString uid = model.appendContext("Anna");
    const QVariant stored = value("select type from aicontexts where uid=?", {uid});
    // Null is compared first, because toString() would turn a NULL into an empty text and hide the
    // difference.
    QCOMPARE(stored.isNull(), kind.isNull());
    if (!kind.isNull())
        QCOMPARE(stored.toString().trimmed(), kind.toString());
}

void TestContextModel::failedInsertGivesNoUid()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    ContextModel model(TestDatabase::master(), "t1", QString());
    // The table is dropped after the model was built on it, so that the insert is the statement
    // that fails.
    QVERIFY(run("drop table aicontexts"));
    QCOMPARE(model.appendContext("Lost"), QString());
    // A context that was not stored must not be logged either, or the log would name a uid without
    // a row.
    QVERIFY(changeLog().isEmpty());
}

void TestContextModel::rolesReadTheRowValues()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addContext("c1", "Home"));
    ContextModel model(TestDatabase::master(), "t1", QString());
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), 9);
    // Custom roles start after Qt::UserRole, which is 256: 257 is the first and 265 the ninth. The
    // numbers are written out so that a role put in between, which would shift the later ones, is
    // noticed.
    QCOMPARE(roles.value(257), QByteArray("subject"));
    QCOMPARE(roles.value(265), QByteArray("viewsettings"));
    const QModelIndex row = model.index(0, 0);
    QCOMPARE(row.data(ContextModel::IsOpenedRole).toBool(), false);
    QCOMPARE(row.data(ContextModel::HasChildrenRole).toBool(), false);
    // Without setDarkCheckBoxes() the path names the white image; only its start and end are
    // checked, not what stands between them.
    QVERIFY(row.data(ContextModel::IsSelectedImagePathRole).toString().startsWith(
        "qrc:/QMLUI/Map/pics/CheckBox2WhiteUnchecked16px"));
    QVERIFY(row.data(ContextModel::IsSelectedImagePathRole).toString().endsWith(".png"));
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
}

// The test class is defined in this .cpp, so the code moc generates for its Q_OBJECT is included
// right after, where the class is known.
QUORVANE_TEST_MAIN(TestContextModel)
#include "tst_contextmodel.moc"
