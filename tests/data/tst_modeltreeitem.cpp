/*
 * Checks the tree items that hold a model's rows: the values packed in them, their position among
 * siblings, the model operations built on them and the building of a tree from flat rows. Values
 * go in through ModelTreeItem or PackedRow, are read back, changed, copied or swapped, and
 * compared by same(), which also looks at type and nullness. Trees are put together by hand or
 * through TaskTreeRows, and outline() turns the result into one line of text to compare. A
 * function ending in _data fills the table that the function of the same name then runs through,
 * row by row.
 */
#include "tasktreerows.h"
#include "testenvironment.h"
#include "treeitemmodel.h"

#include <QDateTime>

namespace {
// A three-column tree: A (with children A1, A2) and B.
class SampleModel : public TreeItemModel
{
public:
    // The rows differ in length on purpose: the root has three values, and its row gives the
    // column count and the header texts, while A1 and A2 have two. Asking those for column 2 is
    // then a read past their end.
    SampleModel()
    {
        // The root is never shown as a row. It stands for the invalid index, so A and B, its
        // children, are the top level.
        rootItem = new ModelTreeItem({"Name", "Kind", "Extra"});
        // An item has to know its parent and also stand in the parent's list. The constructor
        // argument does the first and appendChild() the second, so both name the same parent.
        a = new ModelTreeItem({"A", "folder", 1}, rootItem);
        rootItem->appendChild(a);
        a->appendChild(new ModelTreeItem({"A1", "task"}, a));
        a->appendChild(new ModelTreeItem({"A2", "task"}, a));
        rootItem->appendChild(new ModelTreeItem({"B", "task", 2}, rootItem));
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // An invalid QVariant for the other roles tells a view that there is nothing special to
        // use for them.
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
    void valuesReadBackAsGiven_data();
    void valuesReadBackAsGiven();
    void setValueOfAnotherKindKeepsTheOthers_data();
    void setValueOfAnotherKindKeepsTheOthers();
    void textsKeptAsBytesReadBackAsGiven_data();
    void textsKeptAsBytesReadBackAsGiven();
    void copiesAndSwapsKeepTheValues();
    void rowsCompareAsTheirValues_data();
    void rowsCompareAsTheirValues();
    void treeRowsGoUnderTheirParents_data();
    void treeRowsGoUnderTheirParents();
    void treeOfManyParentsKeepsEachOnesChildren();
};

namespace {
// A value of every kind a row holds, each between texts.
RowValues sampleValues(const QVariant &value)
{
    return {QStringLiteral("before"), value, QStringLiteral("after")};
}

// Several tests share these rows, so a kind of value added here is tried for whole items, for
// changes in place and for texts kept as bytes.
void addValueRows()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("no value") << QVariant();
    QTest::newRow("null text") << QVariant(QString());
    // A null QVariant that still has a type: isValid() is true and isNull() is true, unlike "no
    // value" above, where isValid() is false.
    QTest::newRow("null text by type") << QVariant(QVariant::String);
    QTest::newRow("empty text") << QVariant(QString(QLatin1String("")));
    // The text "0", the number 0 and the null integer all convert to 0, so a row that kept just
    // the number would mix them up.
    QTest::newRow("zero text") << QVariant(QStringLiteral("0"));
    QTest::newRow("text") << QVariant(QStringLiteral("Zürich ✓ <p>note</p>"));
    QTest::newRow("integer") << QVariant(42);
    QTest::newRow("zero integer") << QVariant(0);
    QTest::newRow("null integer") << QVariant(QVariant::Int);
    // 1 << 40 is 1099511627776, which does not fit in 32 bits. A row that stored it as an int
    // would lose it.
    QTest::newRow("long long") << QVariant(qlonglong(1) << 40);
    QTest::newRow("double") << QVariant(1.5);
    QTest::newRow("bool") << QVariant(true);
    // In zones with Central European time this local time lies in the hour skipped in spring, so a
    // date-time taken apart and put together again could come back changed.
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 3, 29), QTime(2, 30)));
    QTest::newRow("text list") << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    QTest::newRow("bytes") << QVariant(QByteArray("0"));
}

// The same value, type and nullness included.
bool same(const QVariant &one, const QVariant &other)
{
    // The == of QVariant is not enough here: a null and an empty text compare equal, so type,
    // validity and nullness are asked for separately.
    return one.userType() == other.userType() && one.isValid() == other.isValid() && one.isNull() == other.isNull()
        && one == other;
}
} // namespace

void TestModelTreeItem::valuesReadBackAsGiven_data()
{
    addValueRows();
}

void TestModelTreeItem::valuesReadBackAsGiven()
{
    QFETCH(QVariant, value);
    const ModelTreeItem item(sampleValues(value));
    QCOMPARE(item.columnCount(), 3);
    // On failure the message names the type that came back as well as its text, since two values
    // of different type can print alike.
    QVERIFY2(same(item.data(1), value), qPrintable(item.data(1).typeName() + QStringLiteral(" ") + item.data(1).toString()));
    QVERIFY(same(item.data(0), QStringLiteral("before")));
    QVERIFY(same(item.data(2), QStringLiteral("after")));
    // values() has to agree with reading column by column; the list is a second way out of the
    // same packed row.
    const RowValues back = item.values().values();
    QCOMPARE(back.size(), 3);
    QVERIFY(same(back.at(1), value));
}

void TestModelTreeItem::setValueOfAnotherKindKeepsTheOthers_data()
{
    addValueRows();
}

void TestModelTreeItem::setValueOfAnotherKindKeepsTheOthers()
{
    // From and to a value that takes room in the row and one that does not.
    QFETCH(QVariant, value);
    // The three starting values are a text, no value at all and a number, so each row of the table
    // is tried as a replacement for all of them. The texts in columns 0 and 3 and the number in
    // column 2 show whether the change disturbed what lies before or behind it.
    for (const QVariant &before : {QVariant(QStringLiteral("a text")), QVariant(), QVariant(7)}) {
        ModelTreeItem item(RowValues{QStringLiteral("first"), before, QVariant(3), QStringLiteral("last")});
        item.setData(1, value);
        QVERIFY(same(item.data(0), QStringLiteral("first")));
        QVERIFY2(same(item.data(1), value), qPrintable(before.toString()));
        QVERIFY(same(item.data(2), 3));
        QVERIFY(same(item.data(3), QStringLiteral("last")));
        // The way back matters too: a long text replaced by nothing, for example, has to make room
        // again without harming "last".
        item.setData(1, before);
        QVERIFY(same(item.data(1), before));
        QVERIFY(same(item.data(3), QStringLiteral("last")));
    }
}

void TestModelTreeItem::textsKeptAsBytesReadBackAsGiven_data()
{
    addValueRows();
    QTest::newRow("Latin-1 text") << QVariant(QStringLiteral("Café crème, 100 °C"));
    QTest::newRow("text beyond Latin-1") << QVariant(QStringLiteral("Zürich 東京 ✓"));
    // 13 characters repeated 40 times make 520, longer than a length kept in a single byte could
    // express.
    QTest::newRow("long text") << QVariant(QStringLiteral("<p>a note</p>").repeated(40));
}

void TestModelTreeItem::textsKeptAsBytesReadBackAsGiven()
{
    // Every column may keep its text as bytes; the texts around the value
    // come before and after it in the block.
    QFETCH(QVariant, value);
    const RowValues values = sampleValues(value);
    // The return type is written out because the lambda would otherwise return a copy of the
    // QVariant. The reference points into values, which outlives the row's construction.
    const auto valueOf = [&values](int column) -> const QVariant & { return values.at(column); };
    PackedRow row(values.size(), valueOf, ~quint64(0));
    QVERIFY(same(row.at(0), QStringLiteral("before")));
    QVERIFY2(same(row.at(1), value), qPrintable(row.at(1).toString()));
    QVERIFY(same(row.at(2), QStringLiteral("after")));
    // The second row is built from the list without the last argument, so how a text is kept must
    // not show when rows are compared.
    QVERIFY(row == PackedRow(values));
    const PackedRow copy(row);
    QVERIFY(same(copy.at(1), value));
    QVERIFY(same(copy.at(2), QStringLiteral("after")));

    // Set to a text, to no value and back: the others stay.
    row.set(1, QStringLiteral("a longer text than it was"));
    QVERIFY(same(row.at(1), QStringLiteral("a longer text than it was")));
    // Dropping the middle value leaves the first and last text in place, and the next call has to
    // fit the value in again between them.
    row.set(1, QVariant());
    QVERIFY(same(row.at(1), QVariant()));
    row.set(1, value);
    QVERIFY(same(row.at(1), value));
    // "first" is shorter than "before", so whatever lies behind it in the block must still be
    // found after the length changed.
    row.set(0, QStringLiteral("first"));
    QVERIFY(same(row.at(0), QStringLiteral("first")));
    QVERIFY(same(row.at(1), value));
    QVERIFY(same(row.at(2), QStringLiteral("after")));
    // The copy was taken before the changes above, so it must still hold "before": a change to one
    // row may not reach another made from it.
    QVERIFY(same(copy.at(0), QStringLiteral("before")));
}

void TestModelTreeItem::copiesAndSwapsKeepTheValues()
{
    const RowValues values = {QStringLiteral("name"), QVariant(), 5, QString(), QStringLiteral("0"), 2.5};
    const PackedRow row(values);
    PackedRow copy(row);
    // A text and a number are checked after this change, on both rows, to see that copying did not
    // leave them sharing storage that set() writes to.
    copy.set(0, QStringLiteral("changed"));
    QCOMPARE(row.values(), values);
    QVERIFY(same(row.at(2), 5));
    QCOMPARE(copy.at(0).toString(), QStringLiteral("changed"));
    QVERIFY(same(copy.at(5), 2.5));

    ModelTreeItem one(values);
    ModelTreeItem other({QStringLiteral("other")});
    // Items of six columns and one column trade rows. Afterwards one has 1 column and other has
    // the 6 values, so the column count travels with the values.
    one.swapValues(other);
    QCOMPARE(one.columnCount(), 1);
    QCOMPARE(other.values().values(), values);
    // A row without columns is valid in both forms, built from nothing and built from an empty
    // list.
    QCOMPARE(PackedRow().size(), 0);
    QCOMPARE(PackedRow(RowValues()).values(), RowValues());
}

// The table holds no expected result: the test compares the two plain lists and asks the packed
// rows for the same answer. Pairs that look alike but differ in type or nullness are therefore
// judged by the rules of QVariant, whatever those are.
void TestModelTreeItem::rowsCompareAsTheirValues_data()
{
    QTest::addColumn<RowValues>("one");
    QTest::addColumn<RowValues>("other");
    const QString text = QStringLiteral("x");
    QTest::newRow("same texts") << RowValues{text, QString()} << RowValues{QStringLiteral("x"), QString()};
    QTest::newRow("other text") << RowValues{text, QString()} << RowValues{QStringLiteral("y"), QString()};
    QTest::newRow("null and empty text") << RowValues{QString()} << RowValues{QString(QLatin1String(""))};
    QTest::newRow("text and number") << RowValues{QStringLiteral("1")} << RowValues{1};
    QTest::newRow("zero text and number") << RowValues{QStringLiteral("0")} << RowValues{0};
    QTest::newRow("numbers") << RowValues{1, 2.5} << RowValues{1, 2.5};
    QTest::newRow("other number") << RowValues{1, 2.5} << RowValues{1, 3.5};
    QTest::newRow("no value and null text") << RowValues{QVariant()} << RowValues{QString()};
    QTest::newRow("fewer columns") << RowValues{text} << RowValues{text, text};
}

void TestModelTreeItem::rowsCompareAsTheirValues()
{
    QFETCH(RowValues, one);
    QFETCH(RowValues, other);
    QCOMPARE(PackedRow(one) == PackedRow(other), one == other);
    // Checked as well as ==, since an operator of its own could disagree with it.
    QCOMPARE(PackedRow(one) != PackedRow(other), one != other);
}

void TestModelTreeItem::childAndDataOutsideTheirRange()
{
    ModelTreeItem root({"x", "y"});
    // One child and two columns: the first indexes past the end are child(1) and data(2), and -1
    // is the one before the start.
    root.appendChild(new ModelTreeItem({"child"}, &root));
    QVERIFY(!root.child(-1));
    QVERIFY(!root.child(1));
    QVERIFY(root.child(0));
    QVERIFY(!root.data(-1).isValid());
    QVERIFY(!root.data(2).isValid());
    QCOMPARE(root.data(1).toString(), QStringLiteral("y"));
    // Writing past the end must neither fail nor widen the row, so the column count stays 2.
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
    // An item without a parent answers 0, not -1; -1 is kept for an item whose parent does not
    // list it.
    QCOMPARE(root.row(), 0);
    QCOMPARE(second->row(), 1);

    // This takes the item out of the list but leaves its parent pointer as it was, so row() can't
    // conclude from the parent alone that the item is listed.
    root.childItems.removeAll(second);
    QCOMPARE(second->row(), -1);
    QCOMPARE(second->parentItem(), &root);
    // No longer in the parent's list, the item has to be deleted here.
    delete second;
}

void TestModelTreeItem::rowFollowsChangesInPlace()
{
    // The models insert, take and move children in the list itself; every
    // row asked after each change is the child's position.
    ModelTreeItem root({"root"});
    for (int i = 0; i < 4; ++i)
        root.appendChild(new ModelTreeItem({QString::number(i)}, &root));
    // Compares each child's own answer with its index in the list, and stops at the first one that
    // differs.
    const auto rowsAreTheirPositions = [&root] {
        for (int i = 0; i < root.childItems.size(); ++i) {
            if (root.childItems.at(i)->row() != i)
                return false;
        }
        return true;
    };
    QVERIFY(rowsAreTheirPositions());

    // Nothing tells the children that the list changed, so a position remembered from an earlier
    // call must be noticed as outdated. The list runs from 0 1 2 3 to front 0 1 2 3, then
    // takeAt(2) removes "1", move(0, 3) gives 0 2 3 front, and inserting the taken item at 1 gives
    // 0 1 2 3 front.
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
    // Children hang below column 0 alone. The same row asked through its column 1 has none, or
    // views would see them once per column.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    QVERIFY(!model.parent(a).isValid());

    const QModelIndex a2 = model.index(1, 0, a);
    QCOMPARE(TreeItemModel::itemForIndex(a2)->data(0).toString(), QStringLiteral("A2"));
    // A parent index is given in column 0 whichever child it was asked for, so it equals the index
    // the model makes itself.
    QCOMPARE(model.parent(a2), model.index(0, 0));
    // Row 2 is the first past A's two children, and column 3 the first past the root's three
    // values. Both give an invalid index.
    QVERIFY(!model.index(2, 0, a).isValid());
    QVERIFY(!model.index(0, 3).isValid());

    QCOMPARE(int(model.flags(QModelIndex())), 0);
    // 35 is 32 + 2 + 1 in Qt's item flags: enabled, editable and selectable. An invalid index has
    // none.
    QCOMPARE(int(model.flags(a2)), 35);
}

void TestModelTreeItem::headerDataOnlyForHorizontalDisplay_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // Section 1 is "Kind", the root item's second value. The other rows change one thing each,
    // orientation or role, and expect no value.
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

namespace {
// The items below parent as "uid(children) uid ..."; "!" marks an item
// that names another parent.
QString outline(const ModelTreeItem &parent)
{
    // A branch is written by calling this function again for the child. An item A with children A1
    // and A2, where A1 has a child A11, gives "A(A1(A11) A2)". Parentheses depend on the number of
    // children, not on their text, so "A()" means one child with an empty uid.
    QStringList rows;
    for (const ModelTreeItem *child : parent.childItems) {
        rows << (child->parentItem() == &parent ? QString() : QStringLiteral("!")) + child->data(0).toString()
                    + (child->childCount() ? QLatin1Char('(') + outline(*child) + QLatin1Char(')') : QString());
    }
    return rows.join(QLatin1Char(' '));
}
} // namespace

void TestModelTreeItem::treeRowsGoUnderTheirParents_data()
{
    // Rows as "uid:super uid", in the order read.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("expected");
    QTest::newRow("levels in the order read") << QStringList{"A:", "B:", "A1:A", "A2:A", "A11:A1", "B1:B"}
                                              << QString() << "A(A1(A11) A2) B(B1)";
    QTest::newRow("children read before their parent")
        << QStringList{"A11:A1", "A1:A", "A2:A", "A:"} << QString() << "A(A1(A11) A2)";
    QTest::newRow("below a task") << QStringList{"A:", "A1:A", "A11:A1", "A2:A"} << "A" << "A1(A11) A2";
    // X and Y name each other as parent and O names a uid that was never read. No way leads down
    // to them from the top, so they are left out.
    QTest::newRow("rows no path reaches") << QStringList{"A:", "X:Y", "Y:X", "O:gone"} << QString() << "A";
    // The second A is kept below B but gets no children of its own. Expanding it again would go on
    // without end: A, B, A, B.
    QTest::newRow("a uid again below itself") << QStringList{"A:", "B:A", "A:B", "C:A"} << QString() << "A(B(A) C)";
    // The first row has neither uid nor parent and stands at the top as an empty text, hence the
    // blank before A. Rows with an empty parent uid belong to the top and must not be hung below
    // it.
    QTest::newRow("rows without uid") << QStringList{":", "A:", ":A"} << QString() << " A()";
    QTest::newRow("nothing below the top") << QStringList{"A:B"} << QString() << QString();
    QTest::newRow("no rows") << QStringList() << QString() << QString();
}

void TestModelTreeItem::treeRowsGoUnderTheirParents()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, top);
    QFETCH(QString, expected);
    ModelTreeItem root({QStringLiteral("root")});
    {
        // The arguments are the columns of the uid and of the parent's uid. The block ends the
        // collector's life before the outline is taken, so the finished items may not depend on
        // it.
        TaskTreeRows tree(0, 1);
        // "A1:A" is split into uid "A1" and parent "A"; for "A:" the parent is an empty text, the
        // same as the top used by most rows.
        for (const QString &row : rows)
            tree.append(RowValues{row.section(QLatin1Char(':'), 0, 0), row.section(QLatin1Char(':'), 1)});
        tree.appendTo(&root, top);
    }
    QCOMPARE(outline(root), expected);
}

void TestModelTreeItem::treeOfManyParentsKeepsEachOnesChildren()
{
    // Children read interleaved, before and after their parents.
    const int parents = 3000;
    // 3000 parents with two children each make 9000 rows, enough to show children ending up below
    // the wrong parent when many are collected at once.
    TaskTreeRows tree(0, 1);
    for (int i = 0; i < parents; ++i) {
        tree.append(RowValues{QStringLiteral("C%1-a").arg(i), QStringLiteral("P%1").arg(i)});
        tree.append(RowValues{QStringLiteral("P%1").arg(i), QString()});
    }
    // The second children come in backwards, so the order of the children can't be had from the
    // order of the parents.
    for (int i = parents - 1; i >= 0; --i)
        tree.append(RowValues{QStringLiteral("C%1-b").arg(i), QStringLiteral("P%1").arg(i)});
    ModelTreeItem root({QStringLiteral("root")});
    tree.appendTo(&root, QString());
    // Must hold before the loop, which uses root.child(i) without asking whether there is one.
    QCOMPARE(root.childCount(), parents);
    for (int i = 0; i < parents; ++i) {
        const ModelTreeItem *parent = root.child(i);
        QCOMPARE(parent->data(0).toString(), QStringLiteral("P%1").arg(i));
        // For i = 7 this is "C7-a C7-b": children stay in the order they were read, although one
        // came before its parent and the other long after.
        QCOMPARE(outline(*parent), QStringLiteral("C%1-a C%1-b").arg(i));
    }
}

QUORVANE_TEST_MAIN(TestModelTreeItem)
#include "tst_modeltreeitem.moc"
