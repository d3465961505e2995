#include "testenvironment.h"
#include "treeitemmodel.h"

namespace {
// A three-column tree: A (with children A1, A2) and B.
class SampleModel : public TreeItemModel
{
public:
    SampleModel()
    {
        rootItem = new ModelTreeItem({"Name", "Kind", "Extra"});
        a = new ModelTreeItem({"A", "folder", 1}, rootItem);
        rootItem->appendChild(a);
        a->appendChild(new ModelTreeItem({"A1", "task"}, a));
        a->appendChild(new ModelTreeItem({"A2", "task"}, a));
        rootItem->appendChild(new ModelTreeItem({"B", "task", 2}, rootItem));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? itemForIndex(index)->data(index.column()) : QVariant();
    }

    ModelTreeItem *a = nullptr;
};
} // namespace

class TestModelTreeItem : public QObject
{
    Q_OBJECT

private slots:
    void childAndDataOutsideTheirRange();
    void rowOfRootAndDetachedNodes();
    void rowFollowsChangesInPlace();
    void sharedModelOperations();
    void headerDataOnlyForHorizontalDisplay_data();
    void headerDataOnlyForHorizontalDisplay();
};

void TestModelTreeItem::childAndDataOutsideTheirRange()
{
    ModelTreeItem root({"x", "y"});
    root.appendChild(new ModelTreeItem({"child"}, &root));
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(1));
    QVERIFY(root.child(0));
    QVERIFY(!root.data(-1).isValid());
    QVERIFY(!root.data(2).isValid());
    QCOMPARE(root.data(1).toString(), QStringLiteral("y"));
    root.setData(5, QStringLiteral("ignored"));
    QCOMPARE(root.columnCount(), 2);
}

void TestModelTreeItem::rowOfRootAndDetachedNodes()
{
    ModelTreeItem root({"root"});
    auto *first = new ModelTreeItem({"1"}, &root);
    auto *second = new ModelTreeItem({"2"}, &root);
    root.appendChild(first);
    root.appendChild(second);
    QCOMPARE(root.row(), 0);
    QCOMPARE(second->row(), 1);

    root.childItems.removeAll(second);
    QCOMPARE(second->row(), -1);
    QCOMPARE(second->parentItem(), &root);
    delete second;
}

void TestModelTreeItem::rowFollowsChangesInPlace()
{
    // The models insert, take and move children in the list itself; every
    // row asked after each change is the child's position.
    ModelTreeItem root({"root"});
    for (int i = 0; i < 4; ++i)
        root.appendChild(new ModelTreeItem({QString::number(i)}, &root));
    const auto rowsAreTheirPositions = [&root] {
        for (int i = 0; i < root.childItems.size(); ++i) {
            if (root.childItems.at(i)->row() != i)
                return false;
        }
        return true;
    };
    QVERIFY(rowsAreTheirPositions());

    root.childItems.insert(0, new ModelTreeItem({"front"}, &root));
    QVERIFY(rowsAreTheirPositions());
    ModelTreeItem *taken = root.childItems.takeAt(2);
    QCOMPARE(taken->row(), -1);
    QVERIFY(rowsAreTheirPositions());
    root.childItems.move(0, 3);
    QVERIFY(rowsAreTheirPositions());
    root.childItems.insert(1, taken);
    QCOMPARE(taken->row(), 1);
    QVERIFY(rowsAreTheirPositions());
}

void TestModelTreeItem::sharedModelOperations()
{
    SampleModel model;
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    const QModelIndex a = model.index(0, 0);
    QCOMPARE(model.rowCount(a), 2);
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QVERIFY(!model.parent(a).isValid());

    const QModelIndex a2 = model.index(1, 0, a);
    QCOMPARE(TreeItemModel::itemForIndex(a2)->data(0).toString(), QStringLiteral("A2"));
    QCOMPARE(model.parent(a2), model.index(0, 0));
    QVERIFY(!model.index(2, 0, a).isValid());
    QVERIFY(!model.index(0, 3).isValid());

    QCOMPARE(int(model.flags(QModelIndex())), 0);
    QCOMPARE(int(model.flags(a2)), 35);
}

void TestModelTreeItem::headerDataOnlyForHorizontalDisplay_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("horizontal display") << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Kind");
    QTest::newRow("vertical display") << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("horizontal edit") << int(Qt::Horizontal) << int(Qt::EditRole) << QVariant();
}

void TestModelTreeItem::headerDataOnlyForHorizontalDisplay()
{
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    SampleModel model;
    QCOMPARE(model.headerData(1, Qt::Orientation(orientation), role), expected);
}

QUORVANE_TEST_MAIN(TestModelTreeItem)
#include "tst_modeltreeitem.moc"
