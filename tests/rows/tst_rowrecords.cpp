#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "rowtree.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QIdentityProxyModel>
#include <QtTest>

namespace {
// A parent with two children, one of them with a child, a task without
// children, and a recently completed section with one task.
const QStringList Tree = {"A -",     "A1 A", "A1a A1 - note", "A2 A", "B -", "DONE - I",
                          "B0 DONE"};

// Every field a walk reads, of every record, root first.
QStringList fields(const RowRecords &records)
{
    QStringList rows;
    for (const RowRecord &row : records.all()) {
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                    .arg(row.uid, row.projectUID, row.type)
                    .arg(row.level)
                    .arg(row.parent)
                    .arg(row.hasChildren)
                    .arg(row.collapsed)
                    .arg(row.hasNote);
    }
    return rows;
}

} // namespace

class TestRowRecords : public QObject
{
    Q_OBJECT

private slots:
    // The walk lists the rows as the tree shows them: each below its parent, in order.
    void recordsFollowTheTreeInDisplayOrder()
    {
        const RowTree tree(Tree);
        const RowRecords records = tree.records();
        QCOMPARE(RowTree::shape(records), (QStringList{"ROOT 0 -", "A 1 ROOT", "A1 2 A", "A1a 3 A1", "A2 2 A", "B 1 ROOT",
                                              "DONE 1 ROOT", "B0 2 DONE"}));
        QVERIFY(records.at(1).hasChildren);
        QVERIFY(!records.at(5).hasChildren);
        QVERIFY(records.at(3).hasNote);
        QVERIFY(!records.at(2).hasNote);
        QCOMPARE(records.at(6).type, QStringLiteral("I"));
        QVERIFY(!records.at(6).isTask());
        QCOMPARE(records.at(3).index, tree.indexOf(QStringLiteral("A1a")));
        QVERIFY(records.showsChildren(1));
        QVERIFY(!records.showsChildren(3));
    }

    // A collapsed row keeps its mark of children but shows none; a left-out
    // uid goes with its subtree; a walk of the top level shows no children.
    void walksStopWhereAsked_data()
    {
        QTest::addColumn<QStringList>("collapsed");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<bool>("topLevelOnly");
        QTest::addColumn<QStringList>("uids");
        QTest::newRow("collapsed parent") << QStringList{"A;P"} << QString() << false
                                          << QStringList{"ROOT", "A", "B", "DONE", "B0"};
        QTest::newRow("collapsed child") << QStringList{"A1;P"} << QString() << false
                                         << QStringList{"ROOT", "A", "A1", "A2", "B", "DONE", "B0"};
        QTest::newRow("collapsed key of another project") << QStringList{"A;Q"} << QString() << false
                                                          << QStringList{"ROOT", "A", "A1", "A1a", "A2", "B", "DONE",
                                                                         "B0"};
        QTest::newRow("section left out") << QStringList() << "DONE" << false
                                          << QStringList{"ROOT", "A", "A1", "A1a", "A2", "B"};
        QTest::newRow("top level only") << QStringList() << QString() << true
                                        << QStringList{"ROOT", "A", "B", "DONE"};
    }
    void walksStopWhereAsked()
    {
        QFETCH(QStringList, collapsed);
        QFETCH(QString, leftOut);
        QFETCH(bool, topLevelOnly);
        QFETCH(QStringList, uids);
        RowRecords::Walk walk;
        walk.collapsedKeys = QSet<QString>(collapsed.cbegin(), collapsed.cend());
        walk.leftOutUID = leftOut;
        walk.topLevelOnly = topLevelOnly;
        const RowRecords records = RowTree(Tree).records(walk);
        QStringList shown;
        for (const RowRecord &row : records.all())
            shown << row.uid;
        QCOMPARE(shown, uids);
        const int a = records.find(QStringLiteral("A"));
        QCOMPARE(records.at(a).hasChildren, !topLevelOnly);
        QCOMPARE(records.at(a).collapsed, collapsed.contains(QStringLiteral("A;P")));
    }

    // Rows the model adds after every row recorded are recorded alone, as a
    // walk of the whole model records them; rows added anywhere else, or
    // after a row the walk left out, are not.
    void rowsAddedAfterTheLastAreRecordedAlone_data()
    {
        QTest::addColumn<QStringList>("collapsed");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<int>("insertAt");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("after the last row") << QStringList() << QString() << 2 << true;
        QTest::newRow("after the last row, a section collapsed")
            << QStringList{"DONE;P"} << QString() << 2 << true;
        QTest::newRow("before the last row") << QStringList() << QString() << 1 << false;
        QTest::newRow("after a row left out") << QStringList() << QStringLiteral("B") << 2 << false;
    }
    void rowsAddedAfterTheLastAreRecordedAlone()
    {
        QFETCH(QStringList, collapsed);
        QFETCH(QString, leftOut);
        QFETCH(int, insertAt);
        QFETCH(bool, recorded);
        RowRecords::Walk walk;
        walk.collapsedKeys = QSet<QString>(collapsed.cbegin(), collapsed.cend());
        walk.leftOutUID = leftOut;
        // The first two top-level rows, then the others as the model adds them.
        RowTree tree(Tree.mid(0, 5));
        RowRecords records = tree.records(walk);
        const QStringList before = fields(records);
        tree.insert(QStringLiteral("DONE - I"), insertAt);
        tree.insert(QStringLiteral("B0 DONE"));
        tree.insert(QStringLiteral("C -"), insertAt + 1);
        QCOMPARE(records.appendTopLevel(tree.model, insertAt, walk), recorded);
        if (!recorded) {
            QCOMPARE(fields(records), before);
            return;
        }
        QCOMPARE(fields(records), fields(tree.records(walk)));
        QCOMPARE(records.find(QStringLiteral("C")), records.size() - 1);
        QCOMPARE(records.find(QStringLiteral("DONE"), QStringLiteral("P")), 6);
        QCOMPARE(records.find(QStringLiteral("A1a")), 3);
    }

    void emptyModelHasNoRecords()
    {
        const RowRecords records = RowTree({}).records();
        QVERIFY(records.isEmpty());
        QCOMPARE(records.find(QStringLiteral("ROOT")), -1);
    }

    // Tasks by uid, headers by uid and project, rows by model index; the root by its own.
    void rowsAreFoundAgain()
    {
        const RowTree tree(Tree);
        const RowRecords records = tree.records();
        QCOMPARE(records.find(QStringLiteral("A1a")), 3);
        QCOMPARE(records.find(QStringLiteral("DONE"), QStringLiteral("P")), 6);
        QCOMPARE(records.find(QStringLiteral("DONE")), 6);
        QCOMPARE(records.find(QStringLiteral("DONE"), QStringLiteral("OTHER")), -1);
        QCOMPARE(records.find(QStringLiteral("ROOT"), QStringLiteral("P")), 0);
        QCOMPARE(records.find(QStringLiteral("NOT THERE")), -1);
        QCOMPARE(records.find(tree.indexOf(QStringLiteral("B0"))), 7);
        QCOMPARE(records.find(QModelIndex()), -1);
        QCOMPARE(records.subtreeEnd(1), 4);
        QCOMPARE(records.subtreeEnd(5), 5);
        QCOMPARE(records.subtreeEnd(0), 7);
    }

    // A row whose uid changed in the model since the build is found at its place.
    void aRowWithANewUIDIsFoundAtItsPlace()
    {
        RowTree tree(Tree);
        const RowRecords records = tree.records();
        const QModelIndex a2 = tree.indexOf(QStringLiteral("A2"));
        tree.model.itemFromIndex(a2.sibling(a2.row(), 2))->setText(QStringLiteral("A2-STORED"));
        QCOMPARE(records.find(a2), 4);
    }

    // Collapsing in place takes the subtree out; later rows keep their parents and are found again.
    void collapseTakesTheSubtreeOut()
    {
        RowRecords records = RowTree(Tree).records();
        QCOMPARE(records.collapse(1), 3);
        QCOMPARE(RowTree::shape(records), (QStringList{"ROOT 0 -", "A 1 ROOT", "B 1 ROOT", "DONE 1 ROOT", "B0 2 DONE"}));
        QVERIFY(records.at(1).collapsed);
        QCOMPARE(records.find(QStringLiteral("B0")), 4);
        QCOMPARE(records.find(QStringLiteral("A1a")), -1);
        // A row without children shown collapses to nothing.
        QCOMPARE(records.collapse(2), 0);
        QVERIFY(!records.at(2).collapsed);
    }

    // Expanding in place puts the subtree back as a build would walk it,
    // rows folded inside it staying folded; the rows after it keep their
    // parents and are found again.
    void expandPutsTheSubtreeBackAsABuildWalksIt_data()
    {
        QTest::addColumn<QString>("expanded");
        QTest::addColumn<QStringList>("folded");
        QTest::newRow("a parent of a parent") << "A" << QStringList{"A;P"};
        QTest::newRow("with a child folded") << "A" << QStringList{"A;P", "A1;P"};
        QTest::newRow("the child below it") << "A1" << QStringList{"A1;P"};
        QTest::newRow("the last row's section") << "DONE" << QStringList{"DONE;P"};
    }
    void expandPutsTheSubtreeBackAsABuildWalksIt()
    {
        QFETCH(QString, expanded);
        QFETCH(QStringList, folded);
        const RowTree tree(Tree);
        RowRecords::Walk walk;
        walk.collapsedKeys = QSet<QString>(folded.cbegin(), folded.cend());
        RowRecords records = tree.records(walk);
        const int record = records.find(expanded);
        walk.collapsedKeys.remove(expanded + QStringLiteral(";P"));
        const RowRecords built = tree.records(walk);
        QCOMPARE(records.expand(tree.model, record, walk), built.size() - records.size());
        QCOMPARE(fields(records), fields(built));
        for (int row = 1; row < built.size(); ++row)
            QCOMPARE(records.find(built.at(row).uid), row);
        // Expanded already: nothing comes in twice.
        QCOMPARE(records.expand(tree.model, record, walk), 0);
        QCOMPARE(fields(records), fields(built));
    }

    // Rows the model adds, takes away or moves are followed in place: the
    // records are those a build of the changed model gives, each naming its
    // row's index now, found again by uid, and the records of the rows
    // around them are not walked again.
    void recordsFollowRowsInPlace_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("folded");
        QTest::addColumn<int>("walked");
        const QStringList none;
        QTest::newRow("a task at the top") << "insert" << "N" << "-" << 0 << none << 1;
        QTest::newRow("a task between two") << "insert" << "N" << "-" << 1 << none << 1;
        QTest::newRow("a task after the last") << "insert" << "N" << "-" << 3 << none << 1;
        QTest::newRow("a subtask between two") << "insert" << "N" << "A" << 1 << none << 1;
        QTest::newRow("the first subtask of a task") << "insert" << "N" << "B" << 0 << none << 1;
        QTest::newRow("the first subtask of a folded task") << "insert" << "N" << "B" << 0 << QStringList{"B;P"} << 0;
        QTest::newRow("a subtask of a folded parent") << "insert" << "N" << "A" << 0 << QStringList{"A;P"} << 0;
        QTest::newRow("below a row inside a fold") << "insert" << "N" << "A1" << 0 << QStringList{"A;P"} << 0;
        QTest::newRow("a parent and its subtree") << "remove" << "A" << "-" << 0 << none << 0;
        QTest::newRow("a subtask with its own") << "remove" << "A1" << "A" << 0 << none << 0;
        QTest::newRow("the only task of a section") << "remove" << "B0" << "DONE" << 0 << none << 0;
        QTest::newRow("a subtask inside a fold") << "remove" << "A2" << "A" << 1 << QStringList{"A;P"} << 0;
        QTest::newRow("a task onto a later one") << "move" << "A" << "B" << 0 << none << 4;
        QTest::newRow("a task onto an earlier one's subtask") << "move" << "B" << "A2" << 0 << none << 1;
        QTest::newRow("a subtask to the end of the top level") << "move" << "A1" << "-" << 3 << none << 2;
        QTest::newRow("down its own parent") << "move" << "A" << "-" << 3 << none << 4;
        QTest::newRow("up its own parent") << "move" << "DONE" << "-" << 0 << none << 2;
        QTest::newRow("a subtask down its parent") << "move" << "A1" << "A" << 2 << none << 2;
        QTest::newRow("into a folded task") << "move" << "B" << "A" << 0 << QStringList{"A;P"} << 0;
        QTest::newRow("out of a folded task") << "move" << "A2" << "-" << 1 << QStringList{"A;P"} << 1;
        QTest::newRow("onto a task folded without children") << "move" << "B" << "A2" << 0 << QStringList{"A2;P"} << 0;
    }
    void recordsFollowRowsInPlace()
    {
        QFETCH(QString, change);
        QFETCH(QString, uid);
        QFETCH(QString, parent);
        QFETCH(int, row);
        QFETCH(QStringList, folded);
        QFETCH(int, walked);
        RowTree tree(Tree);
        RowRecords::Walk walk;
        walk.collapsedKeys = QSet<QString>(folded.cbegin(), folded.cend());
        RowRecords records = tree.records(walk);
        const quint64 walkedBefore = records.walkedCount();
        const auto itemOf = [&tree](const QString &name) {
            return name == QLatin1String("-") ? tree.model.invisibleRootItem() : tree.items.value(name);
        };
        const auto indexOf = [&tree](const QString &name) {
            return name == QLatin1String("-") ? QModelIndex() : tree.indexOf(name);
        };
        bool followed = false;
        if (change == QLatin1String("insert")) {
            tree.insert(uid + QLatin1Char(' ') + parent, row);
            followed = records.insertRows(tree.model, indexOf(parent), row, row, walk);
        } else if (change == QLatin1String("remove")) {
            itemOf(parent)->removeRow(row);
            followed = records.removeRows(tree.model, indexOf(parent), row, row, walk);
        } else {
            QStandardItem *moved = tree.items.value(uid);
            QStandardItem *from = moved->parent() ? moved->parent() : tree.model.invisibleRootItem();
            const int first = moved->row();
            // The row as a move names it: before the move, in the rows of its new parent.
            const int at = from == itemOf(parent) && row > first ? row - 1 : row;
            itemOf(parent)->insertRow(at, from->takeRow(first));
            const QString source = from == tree.model.invisibleRootItem() ? QStringLiteral("-") : tree.items.key(from);
            followed = records.moveRows(tree.model, indexOf(source), first, first, indexOf(parent), row, walk);
        }
        QVERIFY(followed);
        const RowRecords built = tree.records(walk);
        QCOMPARE(RowTree::shape(records), RowTree::shape(built));
        QCOMPARE(fields(records), fields(built));
        for (int record = 1; record < built.size(); ++record) {
            QCOMPARE(records.at(record).index, built.at(record).index);
            QCOMPARE(records.find(built.at(record).uid, built.at(record).projectUID), record);
        }
        QVERIFY(records.followModel(tree.model, walk));
        QCOMPARE(int(records.walkedCount() - walkedBefore), walked);
    }

    // Records that missed a change of the model's rows, or were built with
    // other folds, no longer follow it; those that saw every change do.
    void recordsThatMissedAChangeDoNotFollow()
    {
        RowTree tree(Tree);
        RowRecords::Walk walk;
        const RowRecords records = tree.records(walk);
        QVERIFY(records.followModel(tree.model, walk));
        RowRecords::Walk folded = walk;
        folded.collapsedKeys.insert(QStringLiteral("A;P"));
        QVERIFY(!records.followModel(tree.model, folded));
        tree.insert(QStringLiteral("N A2"));
        QVERIFY(!records.followModel(tree.model, walk));
        RowTree swapped(Tree);
        const RowRecords before = swapped.records(walk);
        QStandardItem *root = swapped.model.invisibleRootItem();
        root->insertRow(0, root->takeRow(1));
        QVERIFY(!before.followModel(swapped.model, walk));
        // A row the walk leaves out needs no record.
        RowRecords::Walk leavingB = walk;
        leavingB.leftOutUID = QStringLiteral("B");
        const RowTree leaving(Tree);
        QVERIFY(leaving.records(leavingB).followModel(leaving.model, leavingB));
    }

    // A task model's rows are read from its items: the records are those a
    // walk through the model's indexes gives (a proxy hides the items).
    void aTaskModelIsRecordedAsAnyModel()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(TaskFixture::buildViewFixture(TestDatabase::master()));
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set comment='a note' where uid='T-A1a'")));
        ViewCase projectTree;
        projectTree.uid = QStringLiteral("P-ALPHA");
        projectTree.inPlaceSubfolders = 1;
        const auto model = projectTree.build(TestDatabase::master());
        QIdentityProxyModel proxy;
        proxy.setSourceModel(model.get());
        RowRecords::Walk walk;
        walk.columns.note = ActionModel::CommentColumn;
        walk.collapsedKeys << RowRecords::collapsedKey(QStringLiteral("T-A1a"), QStringLiteral("P-ALPHA"));
        walk.leftOutUID = QStringLiteral("T-A4");
        RowRecords fromItems;
        fromItems.build(*model, RowTree::root(), walk);
        RowRecords fromIndexes;
        fromIndexes.build(proxy, RowTree::root(), walk);
        QVERIFY(fromItems.size() > 8);
        QCOMPARE(fields(fromItems), fields(fromIndexes));
        QVERIFY(fields(fromItems).contains(QStringLiteral("T-A1a|P-ALPHA||2|1|1|1|1")));
        TestDatabase::closeMaster();
    }

    // A row whose values changed has its type and note read again: its
    // record is then the one a build gives, a task that became a header is
    // found as a header, and a change of another cell changes nothing.
    void factsAreReadAgainForAChangedRow_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("changed");
        QTest::newRow("note added") << "A2" << 14 << "a note" << true;
        QTest::newRow("note cleared") << "A1a" << 14 << "" << true;
        QTest::newRow("title") << "A2" << 0 << "Another title" << false;
        QTest::newRow("note edited") << "A1a" << 14 << "another note" << false;
        QTest::newRow("task to header") << "B" << 1 << "C" << true;
        QTest::newRow("header to task") << "DONE" << 1 << "" << true;
    }
    void factsAreReadAgainForAChangedRow()
    {
        QFETCH(QString, uid);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(bool, changed);
        RowTree tree(Tree);
        RowRecords records = tree.records();
        const QModelIndex row = tree.indexOf(uid);
        tree.model.itemFromIndex(row.sibling(row.row(), column))->setText(value);
        const int record = records.find(row);
        QCOMPARE(records.readFacts(record, row), changed);
        QCOMPARE(fields(records), fields(tree.records()));
        // A task is found by its uid alone, a header with its project.
        QCOMPARE(records.find(uid), record);
        QCOMPARE(records.find(uid, QStringLiteral("P")), record);
        QCOMPARE(records.find(uid, QStringLiteral("OTHER")), records.at(record).isTask() ? record : -1);
        QVERIFY(!records.readFacts(record, row));
    }

    // A note stored through a task model is read into its row's record.
    void aStoredNoteIsReadIntoTheRecord()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(TaskFixture::buildViewFixture(TestDatabase::master()));
        ViewCase projectTree;
        projectTree.uid = QStringLiteral("P-ALPHA");
        projectTree.inPlaceSubfolders = 1;
        const auto model = projectTree.build(TestDatabase::master());
        RowRecords::Walk walk;
        walk.columns.note = ActionModel::CommentColumn;
        RowRecords records;
        records.build(*model, RowTree::root(), walk);
        const int record = records.find(QStringLiteral("T-A1"));
        QVERIFY(record > 0);
        QVERIFY(!records.at(record).hasNote);
        const QModelIndex row = records.at(record).index;
        QVERIFY(model->setData(row.sibling(row.row(), ActionModel::CommentColumn), QStringLiteral("a note")));
        QVERIFY(records.readFacts(record, row));
        QVERIFY(records.at(record).hasNote);
        RowRecords rebuilt;
        rebuilt.build(*model, RowTree::root(), walk);
        QCOMPARE(fields(records), fields(rebuilt));
        TestDatabase::closeMaster();
    }

    // A long list's records come in one pass without a scene: 20,000 rows,
    // each found again by its uid.
    void longListIsRecordedInOnePass()
    {
        constexpr int Rows = 20000;
        const RowTree tree(RowTree::flat(Rows));
        QElapsedTimer clock;
        clock.start();
        const RowRecords records = tree.records();
        qInfo("%d records in %lld ms", Rows, clock.elapsed());
        QCOMPARE(records.size(), Rows + 1);
        QCOMPARE(records.find(QStringLiteral("T19999")), Rows);
        QCOMPARE(records.at(Rows).parent, 0);
    }

    // Tasks added in runs are found with the ones before; a uid recorded
    // twice finds its last record, a header's uid none.
    void theUIDTableFindsEveryTaskAdded()
    {
        QVector<RowRecord> records(1);
        RecordUIDTable table;
        QCOMPARE(table.find(records, QStringLiteral("T0")), -1);
        for (int run = 0; run < 3; ++run) {
            const int from = records.size();
            for (int i = 0; i < 700; ++i) {
                RowRecord row;
                row.uid = QStringLiteral("T%1").arg(records.size());
                records << row;
            }
            table.add(records, from);
        }
        RowRecord again;
        again.uid = QStringLiteral("T5");
        RowRecord header;
        header.uid = QStringLiteral("H");
        header.type = QStringLiteral("I");
        records << again << header;
        table.add(records, records.size() - 2);
        for (int record = 1; record < records.size() - 2; ++record) {
            if (record != 5)
                QCOMPARE(table.find(records, records.at(record).uid), record);
        }
        QCOMPARE(table.find(records, QStringLiteral("T5")), records.size() - 2);
        QCOMPARE(table.find(records, QStringLiteral("H")), -1);
        QCOMPARE(table.find(records, QStringLiteral("T99999")), -1);
        table.add(records, 1);
        QCOMPARE(table.find(records, QStringLiteral("T5")), records.size() - 2);
        QCOMPARE(table.find(records, QStringLiteral("T6")), 6);
        table.clear();
        QCOMPARE(table.find(records, QStringLiteral("T6")), -1);
    }
};

QUORVANE_TEST_MAIN(TestRowRecords)
#include "tst_rowrecords.moc"
