/*
 * Runs the structural edits of ProjectListModel (moves by row, drops under a parent, re-ordering,
 * re-parenting, trashing, removing) on a small SQLite library. Accepted edits are judged by the
 * order, parents and log entries read back from the database, refused ones by comparing a digest
 * of the database file taken before with one taken after. init() builds a fresh library ahead of
 * every data row, so a case may leave its database changed. Cases name entries by uid, and rowOf()
 * turns these into the row numbers that move() takes, just before the call, because rows shift
 * with the order.
 */
#include "libraryfixture.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>

using namespace LibraryFixture;

namespace {
// Three levels of projects and of contexts beside a top-level entry, and a
// project shared with us read-only:
//   projects  a > b > c, d, and r joined read-only (a row of the focus lists)
//   contexts  ka > kb > kc, kd
bool addFixture()
{
    // The chain stops at the first step that fails, and init() then fails on the false result.
    // Clearing aisynclog has to come last: entries left there by the inserts would otherwise still
    // be present when a test starts.
    return addProject("a", "A") && addProject("b", "B", "a") && addProject("c", "C", "b") && addProject("d", "D")
           && addProject("r", "R", {}, 0, "owner") && run("update aiprojects set publish_flag='0' where uid='r'")
           && addContext("ka", "KA") && addContext("kb", "KB", "ka") && addContext("kc", "KC", "kb")
           && addContext("kd", "KD") && run("delete from aisynclog");
}

// The stored file's bytes: a refused change leaves every one of them as it was.
QByteArray fileDigest()
{
    QFile file(TestDatabase::masterDatabaseName());
    // An empty array marks a file that could not be opened. It can't be mistaken for a digest,
    // since SHA-256 gives 32 bytes even for an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Includes the built-in rows, which follow the tree, so callers cut the list with mid() or filter
// it before comparing it with fixture uids.
QStringList rowUIDs(const ProjectListModel &model)
{
    QStringList uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids << model.index(row, 0).data(ProjectListModel::UidRole).toString();
    return uids;
}

// Gives -1 for a uid the model has no row for; move() takes that as out of range and refuses it.
int rowOf(const ProjectListModel &model, const QString &uid)
{
    return rowUIDs(model).indexOf(uid);
}

// Every table name other than "aiprojects" selects the contexts.
ProjectListModel::ModelType modelTypeOf(const QString &table)
{
    return table == QLatin1String("aiprojects") ? ProjectListModel::ProjectModelType
                                                : ProjectListModel::ContextModelType;
}
} // namespace

// Makes the function type known to Qt's meta-type system, so that addColumn() and QFETCH can carry
// the edits of fixedEntriesAreLeftAlone() as test data. The macro has to stand at global scope,
// outside the anonymous namespace.
Q_DECLARE_METATYPE(std::function<bool(ProjectListModel &)>)

// The library's entries moved by their rows, the way the edition's deck tree
// hands a drop to its model, and the entries the model never lets a user
// move, re-parent or delete.
class TestLibraryMoves : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addFixture());
    }

    // Runs after the test function has returned, when the models, which are locals there, are
    // already destroyed and no longer use the connection being closed.
    void cleanup() { TestDatabase::closeMaster(); }

    // The rows as the model shows them: every level opened, the built-in rows after the tree.
    void fixtureRowsComeInTreeOrder()
    {
        ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0,
                                  ProjectListModel::ProjectModelType);
        QCOMPARE(rowUIDs(projects).mid(0, 4), QStringList({"a", "b", "c", "d"}));
        ProjectListModel contexts(TestDatabase::master(), QString(), QString(), 0, 0,
                                  ProjectListModel::ContextModelType);
        QCOMPARE(rowUIDs(contexts).mid(0, 4), QStringList({"ka", "kb", "kc", "kd"}));
    }

    // A row moved up lands before the target row, one moved down lands after it, and sub-rows
    // travel along. The "parent" column holds the parent expected afterwards, empty for the top
    // level; "parentWritten" tells whether that differs from the parent before.
    void moveStoresOrderAndParent_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("parentWritten");
        // With rows a, b, c, d at 0 to 3, d goes from 3 to 1 and now precedes b, whose parent is
        // a, so d becomes a child of a as well.
        QTest::newRow("up into a sub-tree: takes the parent of the row it now precedes")
            << "aiprojects" << "PSORT" << "d" << "b" << QStringList{"a", "d", "b", "c"} << "a" << true;
        // Row 0 goes to row 3 and takes b and c with it. a was at the top level and stays there,
        // so no parent is written.
        QTest::newRow("down, with its sub-rows, past the next top-level row")
            << "aiprojects" << "PSORT" << "a" << "d" << QStringList{"d", "a", "b", "c"} << "" << false;
        // c goes from row 2 to row 3 and leaves its parent b. No project row follows it there from
        // which a parent could be taken.
        QTest::newRow("a grandchild past the last project, before the built-in rows: the top level")
            << "aiprojects" << "PSORT" << "c" << "d" << QStringList{"a", "b", "d", "c"} << "" << true;
        QTest::newRow("contexts: up into a sub-tree")
            << "aicontexts" << "CSORT" << "kd" << "kc" << QStringList{"ka", "kb", "kd", "kc"} << "kb" << true;
        // kc moves with kb but keeps kb as its parent, so kb's own change from ka to the top level
        // is the one parent write.
        QTest::newRow("contexts: a child to the end")
            << "aicontexts" << "CSORT" << "kb" << "kd" << QStringList{"ka", "kd", "kb", "kc"} << "" << true;
    }

    void moveStoresOrderAndParent()
    {
        QFETCH(QString, table);
        QFETCH(QString, prefix);
        QFETCH(QString, moved);
        QFETCH(QString, onto);
        QFETCH(QStringList, order);
        QFETCH(QString, parent);
        QFETCH(bool, parentWritten);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelTypeOf(table));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        QVERIFY(model.move(rowOf(model, moved), rowOf(model, onto)));

        // The stored order holds just the four tree entries; neither the built-in rows nor the
        // read-only project r get a place in it.
        QCOMPARE(storedOrder(prefix), order);
        QCOMPARE(parentOf(table, moved), parent);
        const QStringList log = changeLog();
        // The whole order is written anew, not just the moved entry: four entries, four logged
        // inserts.
        QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting ")).size(), order.size());
        // The parent is written, and logged, once and only when it changes.
        QCOMPARE(log.filter(QStringLiteral("UPDATE ")).size(), parentWritten ? 1 : 0);
        // Together with the count above, this shows that the single UPDATE belongs to the moved
        // entry and not to one of its sub-rows.
        QCOMPARE(log.contains(QStringLiteral("UPDATE ") + table + QLatin1Char(' ') + moved), parentWritten);
        // The list shows the stored order, read once.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(rowUIDs(model).mid(0, order.size()), order);
    }

    // The order held after the program starts again: a new model over the same file.
    void movedOrderHoldsInANewModel()
    {
        {
            // The inner scope destroys this model before the next one is built, so the order seen
            // there comes from the database and not from this model's memory.
            ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0,
                                   ProjectListModel::ProjectModelType);
            QVERIFY(model.move(rowOf(model, "d"), rowOf(model, "a")));
        }
        ProjectListModel again(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        QCOMPARE(rowUIDs(again).mid(0, 4), QStringList({"d", "a", "b", "c"}));
    }

    // The model type of each case is chosen so that both entries have a row in it: the shared
    // project is moved in the focus list, the Inbox in the project picker.
    void moveIsRefusedWithTheFileUntouched_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("onto");
        QTest::newRow("into its own subtree") << int(ProjectListModel::ProjectModelType) << "a" << "c";
        QTest::newRow("onto its own sub-row") << int(ProjectListModel::ProjectModelType) << "b" << "c";
        QTest::newRow("the read-only shared project") << int(ProjectListModel::FocusModelType) << "r"
                                                      << "INTERNAL JOINED PROJECTS";
        QTest::newRow("the Inbox") << int(ProjectListModel::ProjectPickerModelType) << "GLOBAL INBOX" << "d";
        QTest::newRow("the trash row") << int(ProjectListModel::ProjectModelType) << "GLOBAL DELETED" << "a";
        QTest::newRow("onto itself") << int(ProjectListModel::ProjectModelType) << "d" << "d";
        QTest::newRow("contexts: into its own subtree") << int(ProjectListModel::ContextModelType) << "ka" << "kc";
    }

    void moveIsRefusedWithTheFileUntouched()
    {
        QFETCH(int, modelType);
        QFETCH(QString, moved);
        QFETCH(QString, onto);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        const int from = rowOf(model, moved);
        const int to = rowOf(model, onto);
        // Without this check a uid missing from the list would give row -1, and move() would
        // refuse it for the wrong reason. On failure the message lists the uids that are there.
        QVERIFY2(from >= 0 && to >= 0, qPrintable(rowUIDs(model).join(' ')));
        const QByteArray before = fileDigest();
        QVERIFY(!before.isEmpty());

        QVERIFY(!model.move(from, to));

        QCOMPARE(fileDigest(), before);
        // The log can be compared with an empty list because the fixture cleared it as its last
        // step.
        QCOMPARE(changeLog(), QStringList());
    }

    // One index is wrong in each case while the other is 0, a valid row, so both bounds of both
    // arguments are tested separately. 99 lies well past the fixture's few rows.
    void moveOutOfRangeIsRefused_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("from below 0") << -1 << 0;
        QTest::newRow("to below 0") << 0 << -1;
        QTest::newRow("from past the rows") << 99 << 0;
        QTest::newRow("to past the rows") << 0 << 99;
    }

    void moveOutOfRangeIsRefused()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        const QByteArray before = fileDigest();
        QVERIFY(!model.move(from, to));
        QCOMPARE(fileDigest(), before);
    }

    // A fault in the parent's write, after the whole order was written, keeps both.
    void moveFaultKeepsOrderAndParent()
    {
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        // Stores a full order first, so that the comparison below proves the old entries came
        // back, not merely that no new ones appeared. This call may log entries itself, which is
        // why the log is compared with a copy and not with an empty list.
        QVERIFY(model.replaceProjectSortOrder({"a", "b", "c", "d"}));
        const QStringList before = storedOrder("PSORT");
        const QStringList logBefore = changeLog();
        // In SQLite, raise(abort) undoes just the failing statement and leaves the transaction
        // open with its earlier writes. The order written before it therefore disappears only if
        // the model rolls back.
        QVERIFY(run(QStringLiteral("create trigger refuse_parent before update of super_uid on aiprojects "
                                   "begin select raise(abort, 'refused'); end")));

        // The move has to change the parent or the trigger would not fire: d leaves the top level
        // for a, the parent of b.
        QVERIFY(!model.move(rowOf(model, "d"), rowOf(model, "b")));

        QCOMPARE(parentOf("aiprojects", "d"), QString());
        QCOMPARE(storedOrder("PSORT"), before);
        QCOMPARE(changeLog(), logBefore);
    }

    // A row dropped onto another as its sub-entry: the order and the parent
    // in one transaction, one logged UPDATE; into its own subtree nothing.
    void dropUnderStoresOrderAndParent_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a project under another") << "aiprojects" << "PSORT" << "d" << "b" << "b" << true;
        // The same uid as moved and target asks for the top level: c leaves its parent b.
        QTest::newRow("onto its own row: the top level") << "aiprojects" << "PSORT" << "c" << "c" << "" << true;
        QTest::newRow("into its own subtree") << "aiprojects" << "PSORT" << "a" << "c" << "" << false;
        QTest::newRow("under a built-in list") << "aiprojects" << "PSORT" << "d" << "GLOBAL INBOX" << "" << false;
        QTest::newRow("a context under another") << "aicontexts" << "CSORT" << "kd" << "kc" << "kc" << true;
        QTest::newRow("a context into its own subtree") << "aicontexts" << "CSORT" << "ka" << "kb" << "" << false;
    }

    void dropUnderStoresOrderAndParent()
    {
        QFETCH(QString, table);
        QFETCH(QString, prefix);
        QFETCH(QString, moved);
        QFETCH(QString, target);
        QFETCH(QString, parent);
        QFETCH(bool, stored);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelTypeOf(table));
        // Keeps the lower-case fixture uids and drops built-in ones such as "GLOBAL INBOX", which
        // contain capitals and a space. The order is handed over as it stands, so in the stored
        // cases the drop changes the parent but not the sequence.
        const QStringList order = rowUIDs(model).filter(QRegularExpression(QStringLiteral("^[a-z]+$")));
        const QByteArray before = fileDigest();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        const bool dropped = table == QLatin1String("aiprojects") ? model.dropProjectUnder(order, moved, target)
                                                                  : model.dropContextUnder(order, moved, target);

        QCOMPARE(dropped, stored);
        // The list is read again once whether the drop was stored or refused.
        QCOMPARE(resets.size(), 1);
        // A refused case ends here; its "parent" column is a filler that is not compared.
        if (!stored) {
            QCOMPARE(fileDigest(), before);
            return;
        }
        QCOMPARE(parentOf(table, moved), parent);
        QCOMPARE(storedOrder(prefix), order);
        QCOMPARE(changeLog().filter(QStringLiteral("UPDATE ")).size(), 1);
        QCOMPARE(changeLog().filter(QStringLiteral("INSERT aiitemsorting ")).size(), order.size());
    }

    // The other structural edits leave built-in lists and the read-only
    // project alone as well, and write nothing.
    void fixedEntriesAreLeftAlone_data()
    {
        using Edit = std::function<bool(ProjectListModel &)>;
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("modelType");
        const int projects = ProjectListModel::ProjectModelType;
        const int contexts = ProjectListModel::ContextModelType;
        // The lambdas below capture this by value because they run after this function has
        // returned; a reference to it would dangle by then.
        const QString inbox = ReservedUID::Inbox;
        // The first argument is the new parent and the second the entry put under it, so swapping
        // them gives the next case. The context method takes its arguments in the same order.
        QTest::newRow("Inbox made a sub-project")
            << Edit([=](ProjectListModel &m) { return m.moveAIProjectUIDToAIProjectUID("a", inbox); }) << projects;
        QTest::newRow("a project put under the Inbox")
            << Edit([=](ProjectListModel &m) { return m.moveAIProjectUIDToAIProjectUID(inbox, "d"); }) << projects;
        QTest::newRow("a context put under a built-in list")
            << Edit([](ProjectListModel &m) { return m.moveAIContextUIDToAIContextUID("INTERNAL FOCUS", "kd"); })
            << contexts;
        // The first entry would receive the parent of the second: b lies under a, so the Inbox
        // would end up there too.
        QTest::newRow("Inbox given another's parent")
            << Edit([=](ProjectListModel &m) { return m.transferAIProjectSuperUID(inbox, "b"); }) << projects;
        QTest::newRow("Inbox re-ordered")
            << Edit([=](ProjectListModel &m) { return m.reorderProjects({"a", inbox, "b"}, inbox, "b"); })
            << projects;
        // An empty last argument stands for the end of the list, where the Inbox case above names
        // the entry b.
        QTest::newRow("read-only project re-ordered to the end")
            << Edit([](ProjectListModel &m) { return m.reorderProjects({"a", "b", "c", "d", "r"}, "r", ""); })
            << projects;
        QTest::newRow("read-only project made a sub-project")
            << Edit([](ProjectListModel &m) { return m.moveAIProjectUIDToAIProjectUID("a", "r"); }) << projects;
        QTest::newRow("Inbox removed") << Edit([=](ProjectListModel &m) { return m.removeProject(inbox); })
                                       << projects;
        QTest::newRow("Inbox trashed") << Edit([=](ProjectListModel &m) { return m.trashProjectTree(inbox); })
                                       << projects;
        QTest::newRow("built-in context list trashed")
            << Edit([](ProjectListModel &m) { return m.trashContextTree("INTERNAL CONTEXTS"); }) << contexts;
        QTest::newRow("built-in context list removed")
            << Edit([](ProjectListModel &m) { return m.removeContext("INTERNAL CONTEXTS"); }) << contexts;
    }

    void fixedEntriesAreLeftAlone()
    {
        using Edit = std::function<bool(ProjectListModel &)>;
        QFETCH(Edit, edit);
        QFETCH(int, modelType);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, modelType);
        // Read beforehand instead of being assumed, so the comparison at the end holds whatever
        // parent value the Inbox row is created with.
        const QString inboxParent = parentOf("aiprojects", ReservedUID::Inbox);
        const QByteArray before = fileDigest();

        QVERIFY(!edit(model));

        QCOMPARE(fileDigest(), before);
        QCOMPARE(changeLog(), QStringList());
        QCOMPARE(parentOf("aiprojects", ReservedUID::Inbox), inboxParent);
    }
};

QUORVANE_TEST_MAIN(TestLibraryMoves)
#include "tst_librarymoves.moc"
