/*
 * Runs ProjectListModel's hand-made order against real SQLite files, for projects and contexts
 * alike, and checks each result in the stored order rows, the change log and the rows on show. The
 * tests open a fresh master, store or build a starting order, clear or measure the change log, and
 * then make one reorder call whose writes are counted from that point. The same table holds both
 * trees' orders, told apart by a five-letter prefix before the entry's uid. Refused or failing
 * calls are compared with snapshots taken just before them, and the long-library test also replays
 * the logged changes on a copy of the file made before the drop.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "testenvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace LibraryFixture;

namespace {
// Travels through the test tables as an int and is cast back in each test, which keeps the type
// out of Qt's metatype system.
enum class Tree { Projects, Contexts };

// Stored manual positions under one prefix, as "uid=position" in position order.
QStringList storedPositions(const QString &prefix)
{
    // The key is prefix, space, uid, and SQL's substr counts from 1, so with five-letter prefixes
    // the uid starts at 7: "PSORT other" at position 0 comes back as "other=0". Both trees use the
    // aiprojects_uid column for this key, contexts included. The positions are part of the result,
    // so a write that shifts numbers without changing the order still shows up in a comparison.
    return column(QStringLiteral("select substr(aiprojects_uid, 7) || '=' || sorting from aiitemsorting "
                                 "where aiprojects_uid like ? order by sorting"),
                  {prefix + QLatin1Char('%')});
}

bool replaceOrder(ProjectListModel &model, Tree tree, const QStringList &uids)
{
    return tree == Tree::Projects ? model.replaceProjectSortOrder(uids) : model.replaceContextSortOrder(uids);
}

// The order is the whole list as it looks after the drop, not before it. following names the entry
// right after the dropped one in that list and is empty when the entry was dropped last.
bool reorder(ProjectListModel &model, Tree tree, const QStringList &order, const QString &uid, const QString &following)
{
    return tree == Tree::Projects ? model.reorderProjects(order, uid, following)
                                  : model.reorderContexts(order, uid, following);
}

QString tableOf(Tree tree)
{
    // A table name cannot be bound as a query value, so callers splice this fixed text into their
    // SQL and into the change-log lines they look for.
    return tree == Tree::Projects ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");
}

// Top-level a and b; a holds c and d, d holds e.
bool addTree(Tree tree)
{
    // Each entry's name is its uid in capitals. The chain below stops at the first insert that
    // fails, and it ends by clearing the change log, so a test that calls this sees only the rows
    // its own calls log.
    const auto add = [tree](const QString &uid, const QString &parent) {
        return tree == Tree::Projects ? addProject(uid, uid.toUpper(), parent) : addContext(uid, uid.toUpper(), parent);
    };
    return add("a", {}) && add("b", {}) && add("c", "a") && add("d", "a") && add("e", "d") && run("delete from aisynclog");
}

QString parentOf(Tree tree, const QString &uid)
{
    // A top-level entry may have null or an empty text as its parent; coalesce makes both compare
    // equal to an empty string.
    return value(QStringLiteral("select coalesce(super_uid, '') from ") + tableOf(tree) + QStringLiteral(" where uid=?"),
                 {uid})
        .toString();
}

int rowOf(const ProjectListModel &model, const QString &uid)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(ProjectListModel::UidRole).toString() == uid)
            return row;
    }
    return -1;
}

// Opens the file as the master, so the caller must have closed its own master first; it is closed
// again on the way out. A file that does not open gives a one-entry list that matches no expected
// order, so the caller's comparison fails with a readable reason.
QStringList shownEntriesOf(const QString &path)
{
    if (!TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path))
        return {QStringLiteral("not opened")};
    QStringList entries;
    {
        // Lives in its own block so that the model is gone before closeMaster() takes the
        // connection away from under it.
        const ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                                     ProjectListModel::ProjectModelType);
        entries = shownEntries(model);
    }
    TestDatabase::closeMaster();
    return entries;
}

// A peer that had the file as it was is sent what the change log names, as
// a sync client sends it: the deleted rows go, the added order rows and the
// updated parents are copied. False on a change it does not expect.
bool sendChangesToPeer(const QStringList &changes, const QString &peerPath)
{
    // Kept outside the block because the connection's name is needed after the block ends.
    // QSqlDatabase::removeDatabase() requires that no database handle or query on that connection
    // is still alive, and the closing brace is what destroys them.
    QString peerName;
    bool sent = true;
    {
        QSqlDatabase peer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peer"));
        peerName = peer.connectionName();
        peer.setDatabaseName(peerPath);
        sent = peer.open();
        // Changes are applied in the order they were logged. The log names only operation, table
        // and uid, so the values of added and updated rows are read from the master as it stands
        // now; the master must therefore be open on the changed file while this runs.
        for (const QString &change : changes) {
            // A row's uid may hold spaces: it is the rest of the text.
            const QStringList parts = {change.section(QLatin1Char(' '), 0, 0), change.section(QLatin1Char(' '), 1, 1),
                                       change.section(QLatin1Char(' '), 2)};
            QSqlQuery write(peer);
            if (parts.value(0) == QLatin1String("DELETE") && parts.value(1) == QLatin1String("aiitemsorting")) {
                write.prepare(QStringLiteral("delete from aiitemsorting where uid=?"));
                write.addBindValue(parts.value(2));
            } else if (parts.value(0) == QLatin1String("INSERT") && parts.value(1) == QLatin1String("aiitemsorting")) {
                write.prepare(QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)"));
                write.addBindValue(parts.value(2));
                write.addBindValue(value("select aiprojects_uid from aiitemsorting where uid=?", {parts.value(2)}));
                write.addBindValue(value("select sorting from aiitemsorting where uid=?", {parts.value(2)}));
            } else if (parts.value(0) == QLatin1String("UPDATE") && parts.value(1) == QLatin1String("aiprojects")) {
                write.prepare(QStringLiteral("update aiprojects set super_uid=? where uid=?"));
                write.addBindValue(value("select super_uid from aiprojects where uid=?", {parts.value(2)}));
                write.addBindValue(parts.value(2));
            } else {
                qWarning() << "unexpected change" << change;
                sent = false;
                continue;
            }
            // exec() stands first so that the write is still tried after an earlier one failed;
            // with the operands swapped, the first failure would skip all later writes.
            sent = write.exec() && sent;
        }
        peer.close();
    }
    QSqlDatabase::removeDatabase(peerName);
    return sent;
}

// The model call a long-library row makes: Before is reorderProjects(), Under is
// dropProjectUnder(), StoreOrder is replaceProjectSortOrder() with the finished order, and RowMove
// is move() with row numbers.
enum class DeckDrop { Before, Under, StoreOrder, RowMove };

// The shown entries ("uid:level") with an entry and the deeper ones that
// follow it taken out and put back before another (at the end before none).
QStringList blockMovedBefore(QStringList entries, const QString &uid, const QString &following)
{
    // The block is the entry and the run of deeper levels right after it. In a:0 c:1 d:1 e:2 b:0,
    // moving d before c finds first=2 and end=4, since e is deeper than d and b is not; what is
    // left is a c b, and the block goes in at 1: a d e c b. Levels are carried along unchanged, so
    // this suits only moves that keep the parent. The uid must be among the entries.
    const auto uidAt = [&](int at) { return entries.at(at).section(QLatin1Char(':'), 0, 0); };
    const auto levelAt = [&](int at) { return entries.at(at).section(QLatin1Char(':'), 1).toInt(); };
    int first = 0;
    while (first < entries.size() && uidAt(first) != uid)
        ++first;
    int end = first + 1;
    while (end < entries.size() && levelAt(end) > levelAt(first))
        ++end;
    const QStringList block = entries.mid(first, end - first);
    entries.erase(entries.begin() + first, entries.begin() + end);
    // Searched for after the block was taken out, so the index already fits the shortened list. An
    // empty following entry, or one that is not found, leaves the insertion point at the end.
    int at = entries.size();
    for (int i = 0; i < entries.size() && !following.isEmpty(); ++i) {
        if (uidAt(i) == following)
            at = i;
    }
    for (int i = 0; i < block.size(); ++i)
        entries.insert(at + i, block.at(i));
    return entries;
}

// The list with the entry taken out and put back before another (at the end
// before none).
QStringList movedBefore(QStringList list, const QString &entry, const QString &following)
{
    // Has to come before indexOf(), which then counts in the shortened list: moving a before c in
    // a b c leaves b c, finds c at 1 and gives b a c. The following entry must be another entry of
    // the list.
    list.removeOne(entry);
    list.insert(following.isEmpty() ? list.size() : list.indexOf(following), entry);
    return list;
}
} // namespace

// The library list's visual order kept as the manual order of its tree: the
// entries whose place changes in one transaction, with the change-log rows of
// each write.
class TestLibrarySortOrder : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row, also when a check ended the test early. The test's local model is
    // already destroyed by then, so nothing still uses the connection being closed.
    void cleanup() { TestDatabase::closeMaster(); }

    void replaceWritesTheEntriesThatMove_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("otherPrefix");
        QTest::newRow("projects") << int(Tree::Projects) << "PSORT" << "CSORT";
        QTest::newRow("contexts") << int(Tree::Contexts) << "CSORT" << "PSORT";
    }

    // Only the entry moved to the top and the one new to the order get rows;
    // the moved entry's old row goes.
    void replaceWritesTheEntriesThatMove()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QFETCH(QString, otherPrefix);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        QVERIFY(replaceOrder(model, Tree(tree), {"a", "b", "c"}));
        // A row of the other tree in the shared table, there to show that a replace confines
        // itself to its own prefix.
        QVERIFY(run(QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('x', ?, 0)"),
                    {otherPrefix + QStringLiteral(" other")}));
        // Remembered by row uid because the moved entry's row is replaced rather than updated; the
        // log must name this very row as deleted.
        const QString movedRow = value(QStringLiteral("select uid from aiitemsorting where aiprojects_uid=?"),
                                       {prefix + QStringLiteral(" c")})
                                     .toString();
        // The kept entries' row uids. Comparing them afterwards proves that a and b were left
        // alone, and not deleted and written again at the same position.
        const QStringList keptRows = column(QStringLiteral("select uid from aiitemsorting where aiprojects_uid in (?, ?)"),
                                            {prefix + QStringLiteral(" a"), prefix + QStringLiteral(" b")});
        // The first replace and the foreign row may have logged changes of their own, so only what
        // is added beyond this count is looked at.
        const int logged = changeLog().size();

        // Going from a b c to c a b d, a and b keep their relative order and can keep their rows.
        // c needs a place ahead of a, and d needs one after b.
        QVERIFY(replaceOrder(model, Tree(tree), {"c", "a", "b", "d"}));

        QCOMPARE(storedOrder(prefix), QStringList({"c", "a", "b", "d"}));
        // The other tree's order is not touched.
        QCOMPARE(storedPositions(otherPrefix), QStringList({"other=0"}));
        QCOMPARE(column(QStringLiteral("select uid from aiitemsorting where aiprojects_uid in (?, ?)"),
                        {prefix + QStringLiteral(" a"), prefix + QStringLiteral(" b")}),
                 keptRows);
        const QStringList log = changeLog().mid(logged);
        // One delete and two inserts: c's old row goes and c and d are written. d had no row
        // before, so nothing is deleted for it.
        QCOMPARE(log.size(), 3);
        QVERIFY2(log.contains(QStringLiteral("DELETE aiitemsorting ") + movedRow), qPrintable(log.join('\n')));
        QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting ")).size(), 2);
    }

    void faultMidwayKeepsTheOldOrder_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("projects") << int(Tree::Projects) << "PSORT";
        QTest::newRow("contexts") << int(Tree::Contexts) << "CSORT";
    }

    void faultMidwayKeepsTheOldOrder()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        QVERIFY(replaceOrder(model, Tree(tree), {"a", "b", "c"}));
        // Positions and log are both kept, since a write that was only partly undone could leave
        // the order right but the numbers or the log changed.
        const QStringList before = storedPositions(prefix);
        const QStringList logBefore = changeLog();
        // The second moved entry's row cannot be written, after the first one's was.
        QVERIFY(run(QStringLiteral("create trigger refuse_b before insert on aiitemsorting "
                                   "when new.aiprojects_uid like '% b' begin select raise(abort, 'refused'); end")));

        // Turning a b c round leaves room for just one entry to keep its place, so two have to be
        // written. SQLite's raise(abort) undoes only the statement that failed; the row written
        // before it disappears only if the model rolls back its whole transaction.
        QVERIFY(!replaceOrder(model, Tree(tree), {"c", "b", "a"}));

        QCOMPARE(storedPositions(prefix), before);
        QCOMPARE(changeLog(), logBefore);
    }

    // A row dropped at a new place of the hand-made order takes the parent of
    // the entry that now follows it.
    void reorderTakesTheFollowingEntrysParent_data()
    {
        // order is the list after the drop, parent the one expected afterwards, and parentWritten
        // tells whether an UPDATE of the entry must be logged. The tree is the one from addTree():
        // c and d under a, e under d, and b at the top.
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("following");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("parentWritten");
        for (const Tree tree : {Tree::Projects, Tree::Contexts}) {
            const char *name = tree == Tree::Projects ? "projects" : "contexts";
            const QString prefix = tree == Tree::Projects ? QStringLiteral("PSORT") : QStringLiteral("CSORT");
            // b lands before d, whose parent is a, so b becomes a child of a.
            QTest::addRow("%s: top-level entry between two children", name)
                << int(tree) << prefix << QStringList{"a", "c", "b", "d", "e"} << "b" << "d" << "a" << true;
            QTest::addRow("%s: child before a top-level entry", name)
                << int(tree) << prefix << QStringList{"a", "d", "e", "c", "b"} << "c" << "b" << "" << true;
            // The built-in row has no parent to hand on, so c moves to the top level.
            QTest::addRow("%s: before a built-in row", name)
                << int(tree) << prefix << QStringList{"a", "d", "e", "b", "c", "INTERNAL ARCHIVES"} << "c"
                << "INTERNAL ARCHIVES" << "" << true;
            // Nothing follows c, so there is no parent to take: c stays under a although it now
            // stands after the top-level b.
            QTest::addRow("%s: last entry keeps its parent", name)
                << int(tree) << prefix << QStringList{"a", "d", "e", "b", "c"} << "c" << "" << "a" << false;
        }
    }

    void reorderTakesTheFollowingEntrysParent()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QFETCH(QStringList, order);
        QFETCH(QString, uid);
        QFETCH(QString, following);
        QFETCH(QString, parent);
        QFETCH(bool, parentWritten);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addTree(Tree(tree)));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        // Created after the model, so the model's first read is not counted among the resets.
        QSignalSpy reloads(&model, &QAbstractItemModel::modelReset);

        QVERIFY(reorder(model, Tree(tree), order, uid, following));

        QCOMPARE(parentOf(Tree(tree), uid), parent);
        QCOMPARE(storedOrder(prefix), order);
        const QStringList log = changeLog();
        // No order was stored before this drop, so every entry in the list gets its first row, the
        // built-in one included.
        QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting ")).size(), order.size());
        QCOMPARE(log.contains(QStringLiteral("UPDATE ") + tableOf(Tree(tree)) + QLatin1Char(' ') + uid), parentWritten);
        // Only a new parent makes the tree read again.
        QCOMPARE(reloads.size(), parentWritten ? 1 : 0);
        // The rows on show are those a new read gives.
        if (!following.isEmpty()) {
            // A second model reads the tree from the database afresh, which shows whether the
            // reset left the first one up to date. The row without a following entry is left out:
            // it expects no reset, so its model still shows the rows from before the call.
            const ProjectListModel reread(TestDatabase::master(), QString(), QString(), 0, 0,
                                          Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                                       : ProjectListModel::ContextModelType);
            QCOMPARE(shownEntries(model), shownEntries(reread));
        }
    }

    // The parent of the following entry lies in the dragged entry's own
    // subtree (a parent dragged one place down, past its first child), or the
    // entry is a project joined as a team member: nothing is written.
    void reorderIsRefusedWhole_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("following");
        QTest::addColumn<bool>("joined");
        for (const Tree tree : {Tree::Projects, Tree::Contexts}) {
            const char *name = tree == Tree::Projects ? "projects" : "contexts";
            const QString prefix = tree == Tree::Projects ? QStringLiteral("PSORT") : QStringLiteral("CSORT");
            // d's parent is a itself, so taking it would make a its own parent.
            QTest::addRow("%s: parent one place down, past its first child", name)
                << int(tree) << prefix << QStringList{"c", "a", "d", "e", "b"} << "a" << "d" << false;
            // e's parent is d, and d is a child of a, so a would end up below its own child.
            QTest::addRow("%s: parent below its grandchild's parent", name)
                << int(tree) << prefix << QStringList{"c", "d", "a", "e", "b"} << "a" << "e" << false;
        }
        // The same drop of b before d is accepted in the test above, so here only the joined state
        // can be the cause of the refusal. It applies to projects alone and therefore stands
        // outside the loop over both trees.
        QTest::addRow("projects: joined as a team member")
            << int(Tree::Projects) << "PSORT" << QStringList{"a", "c", "d", "e", "b"} << "b" << "d" << true;
    }

    void reorderIsRefusedWhole()
    {
        QFETCH(int, tree);
        QFETCH(QString, prefix);
        QFETCH(QStringList, order);
        QFETCH(QString, uid);
        QFETCH(QString, following);
        QFETCH(bool, joined);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addTree(Tree(tree)));
        if (joined) {
            // These two columns are what makes b a joined project in this test: another owner is
            // named and the publish flag is off.
            QVERIFY(run("update aiprojects set informonprogress='owner', publish_flag='0' where uid=?", {uid}));
            QVERIFY(run("delete from aisynclog"));
        }
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                               Tree(tree) == Tree::Projects ? ProjectListModel::ProjectModelType
                                                            : ProjectListModel::ContextModelType);
        // An order is stored beforehand so that a refused drop has positions it could spoil; with
        // an empty table only added rows would show.
        QVERIFY(replaceOrder(model, Tree(tree), {"a", "c", "d", "e", "b"}));
        const QStringList before = storedPositions(prefix);
        const QStringList logBefore = changeLog();
        const QString parentBefore = parentOf(Tree(tree), uid);
        // Starts after the stored order, so the one reset expected below belongs to the refused
        // call.
        QSignalSpy reloads(&model, &QAbstractItemModel::modelReset);

        QVERIFY(!reorder(model, Tree(tree), order, uid, following));

        QCOMPARE(parentOf(Tree(tree), uid), parentBefore);
        QCOMPARE(storedPositions(prefix), before);
        QCOMPARE(changeLog(), logBefore);
        // The list is read again, so the rows leave the places the drag gave them.
        QCOMPARE(reloads.size(), 1);
    }

    // A drop in a long library writes the order rows of the entries whose
    // place changes (and of a few neighbours where there is no room), with
    // their change-log rows and nothing else for the sync client; the deck,
    // the reopened file and a peer that receives just those rows show the
    // same order.
    void aDropInALongLibraryWritesTheEntriesThatMove_data()
    {
        // mostWritten is an upper bound on the order rows written, not an exact count, and tight
        // names the entry that the library is built with no room in front of. moves is read in
        // pairs, except that for a drop under a project the second uid is the new parent.
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("tight");
        QTest::addColumn<int>("drop");
        QTest::addColumn<QStringList>("moves"); // entry, following entry (or the new parent), ...
        QTest::addColumn<int>("mostWritten");
        QTest::addColumn<int>("subProjects"); // of p0000: the projects after it
        QTest::newRow("to the top") << int(Spacing::Roomy) << "" << int(DeckDrop::Before)
                                    << QStringList{"p2500", "p0000"} << 1 << 0;
        QTest::newRow("to the bottom") << int(Spacing::Roomy) << "" << int(DeckDrop::Before)
                                       << QStringList{"p0010", ""} << 1 << 0;
        QTest::newRow("between two with no room left") << int(Spacing::Roomy) << "p1001" << int(DeckDrop::Before)
                                                       << QStringList{"p4000", "p1001"} << 2 << 0;
        QTest::newRow("under another project") << int(Spacing::Roomy) << "" << int(DeckDrop::Under)
                                               << QStringList{"p0100", "p3000"} << 1 << 0;
        // p0005 goes to the end and then p4000 to the front, but just one order is stored at the
        // close, so two entries are written at most.
        QTest::newRow("several moves, then the order stored") << int(Spacing::Roomy) << "" << int(DeckDrop::StoreOrder)
                                                              << QStringList{"p0005", "", "p4000", "p0000"} << 2 << 0;
        QTest::newRow("a row moved up") << int(Spacing::Roomy) << "" << int(DeckDrop::RowMove)
                                        << QStringList{"p2500", "p0100"} << 1 << 0;
        // p0000 takes p0001 to p0003 along, so four entries change place.
        QTest::newRow("a project with its sub-projects moved down") << int(Spacing::Roomy) << "" << int(DeckDrop::RowMove)
                                                                    << QStringList{"p0000", "p3000"} << 4 << 3;
        // The drag passes p2490 to p2499, ten entries, and with p2500 itself that makes eleven.
        QTest::newRow("older file: a few places up") << int(Spacing::Dense) << "" << int(DeckDrop::Before)
                                                     << QStringList{"p2500", "p2490"} << 11 << 0;
        QTest::newRow("older file: to the bottom") << int(Spacing::Dense) << "" << int(DeckDrop::Before)
                                                   << QStringList{"p0100", ""} << 1 << 0;
        // p0020 comes to stand right after p0007 and so passes p0008 to p0019: twelve entries,
        // thirteen with itself, and the bound leaves one to spare.
        QTest::newRow("older file: under another project") << int(Spacing::Dense) << "" << int(DeckDrop::Under)
                                                           << QStringList{"p0020", "p0007"} << 14 << 0;
    }

    void aDropInALongLibraryWritesTheEntriesThatMove()
    {
        QFETCH(int, spacing);
        QFETCH(QString, tight);
        QFETCH(int, drop);
        QFETCH(QStringList, moves);
        QFETCH(int, mostWritten);
        QFETCH(int, subProjects);
        constexpr int Projects = 5000;
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addLongLibrary(Projects, Spacing(spacing), tight));
        // Written straight to the table, with the number padded to four digits, so child 1 is
        // p0001. They follow p0000 in the order already, so the tree shows them below it without
        // any order row changing.
        for (int child = 1; child <= subProjects; ++child)
            QVERIFY(run("update aiprojects set super_uid='p0000' where uid=?",
                        {QStringLiteral("p%1").arg(child, 4, 10, QLatin1Char('0'))}));
        // From here on the log holds what the drop writes and nothing of how the library was
        // built.
        QVERIFY(run("delete from aisynclog"));
        const QString path = TestDatabase::masterDatabaseName();
        TestDatabase::closeMaster();
        const QTemporaryDir peerFolder;
        const QString peerPath = peerFolder.filePath(QStringLiteral("peer.qvd"));
        // Copied while the master is closed, so the copy has everything written so far, and before
        // the drop, so the peer can get the new order only from the changes sent to it.
        QVERIFY(QFile::copy(path, peerPath));
        QVERIFY(TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path));

        // Declared ahead of the model, which is given its address, so that it outlives the model
        // also when a failed check leaves the test early.
        RecordingDispatcher dispatcher;
        auto model = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 0,
                                                        ProjectListModel::ProjectModelType);
        model->setCloudSyncController(&dispatcher);
        const QStringList entries = shownEntries(*model);
        QStringList order;
        for (const QString &entry : entries)
            order << entry.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(order.size(), Projects);
        // The entries as they should show: each "uid:level".
        QStringList expected;
        bool dropped = false;
        if (DeckDrop(drop) == DeckDrop::Under) {
            // Dragged next to the new parent on the way, then dropped onto it.
            order = movedBefore(order, moves.at(0), order.value(order.indexOf(moves.at(1)) + 1));
            dropped = model->dropProjectUnder(order, moves.at(0), moves.at(1));
            // All projects are at level 0 in the rows that use this drop, as none of them has
            // sub-projects, so only the moved entry shows one level deeper.
            for (const QString &uid : qAsConst(order))
                expected << uid + (uid == moves.at(0) ? QStringLiteral(":1") : QStringLiteral(":0"));
        } else {
            expected = entries;
            // Each pair works on the result of the one before it, so the order of the pairs
            // matters.
            for (int move = 0; move + 1 < moves.size(); move += 2)
                expected = blockMovedBefore(expected, moves.at(move), moves.at(move + 1));
            order.clear();
            for (const QString &entry : qAsConst(expected))
                order << entry.section(QLatin1Char(':'), 0, 0);
            if (DeckDrop(drop) == DeckDrop::Before) {
                dropped = model->reorderProjects(order, moves.at(0), moves.at(1));
            } else if (DeckDrop(drop) == DeckDrop::RowMove) {
                // Down, the row goes after the one before the following entry.
                const int from = rowOf(*model, moves.at(0));
                const int following = rowOf(*model, moves.at(1));
                // The target is the row's place once it has been taken out. Moving down from row 0
                // to stand before row 3000 means 2999, because the rows between slide up by one;
                // moving up from 2500 to stand before row 100 means 100.
                dropped = model->move(from, following > from ? following - 1 : following);
            } else {
                dropped = model->replaceProjectSortOrder(order);
            }
        }
        QVERIFY(dropped);
        // A drop after the last entry and a stored order leave the list as the deck shows it.
        if (DeckDrop(drop) == DeckDrop::StoreOrder || moves.at(1).isEmpty())
            model->reloadProjects();
        QCOMPARE(shownEntries(*model), expected);

        const QStringList log = changeLog();
        const int written = log.filter(QStringLiteral("INSERT aiitemsorting ")).size();
        // At least one row, so that a drop which stored nothing cannot pass on the strength of
        // what the model shows.
        QVERIFY2(written >= 1 && written <= mostWritten, qPrintable(QString::number(written)));
        // Each written entry's one old row goes; a new parent is the one other change.
        QCOMPARE(log.filter(QStringLiteral("DELETE aiitemsorting ")).size(), written);
        const int parents = DeckDrop(drop) == DeckDrop::Under ? 1 : 0;
        // Each written entry costs a delete and an insert, so the four of the sub-project row make
        // at most eight log rows. This also rules out changes to any other table.
        QCOMPARE(log.size(), 2 * written + parents);
        // The sync client is asked for the same changes, in the same sequence, as the log holds.
        QCOMPARE(dispatcher.requests, log);
        // Still one order row per project: none lost, and none left behind beside its replacement.
        QCOMPARE(value("select count(*) from aiitemsorting").toInt(), Projects);
        // The model goes before the connection it reads through is closed.
        model.reset();
        TestDatabase::closeMaster();

        QCOMPARE(shownEntriesOf(path), expected);
        // The master is open again because sendChangesToPeer() looks up the values of the logged
        // rows in it, and is closed before shownEntriesOf() opens the peer's file as the master.
        QVERIFY(TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path));
        QVERIFY(sendChangesToPeer(log, peerPath));
        TestDatabase::closeMaster();
        QCOMPARE(shownEntriesOf(peerPath), expected);
    }

    void reorderFaultKeepsOrderAndParent()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addTree(Tree::Projects));
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        QVERIFY(model.replaceProjectSortOrder({"a", "c", "d", "e", "b"}));
        const QStringList before = storedPositions(QStringLiteral("PSORT"));
        const QStringList logBefore = changeLog();
        // The parent cannot be written, after the whole order was.
        QVERIFY(run(QStringLiteral("create trigger refuse_parent before update of super_uid on aiprojects "
                                   "begin select raise(abort, 'refused'); end")));

        // Without the trigger this drop would put b under a. Order and parent have to share one
        // transaction: otherwise the new order would stay while b kept its old parent.
        QVERIFY(!model.reorderProjects({"a", "c", "b", "d", "e"}, "b", "d"));

        QCOMPARE(parentOf(Tree::Projects, "b"), QString());
        QCOMPARE(storedPositions(QStringLiteral("PSORT")), before);
        QCOMPARE(changeLog(), logBefore);
    }
};

QUORVANE_TEST_MAIN(TestLibrarySortOrder)
#include "tst_librarysortorder.moc"
