/*
 * Checks that ListModelRelay shows the rows of the model set as its source, and that it reports a
 * switch of models as rows removed, inserted and changed instead of as a reset. texts() reads what
 * the relay shows and Heard records what it announces; the slots compare the two with what a view
 * should see. Heard counts from its construction, so it is built after the starting model is set,
 * or that first filling would be counted too.
 */
#include "listmodelrelay.h"
#include "testenvironment.h"

#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest>

namespace {
QStringList texts(const QAbstractItemModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data().toString();
    return shown;
}

// What a view is told: rows removed and inserted (first, last), rows changed
// (first, last) and resets.
struct Heard
{
    explicit Heard(ListModelRelay &relay)
        : removed(&relay, &QAbstractItemModel::rowsRemoved),
          inserted(&relay, &QAbstractItemModel::rowsInserted),
          changed(&relay, &QAbstractItemModel::dataChanged),
          resets(&relay, &QAbstractItemModel::modelReset)
    {
    }
    static QList<QPair<int, int>> ranges(const QSignalSpy &spy, int first, int last)
    {
        QList<QPair<int, int>> found;
        for (const QList<QVariant> &call : spy) {
            // The row signals carry plain numbers and dataChanged carries model indexes. An int
            // does not convert to QModelIndex, so this test picks the right reading for both.
            const QVariant a = call.at(first);
            const QVariant b = call.at(last);
            found << qMakePair(a.canConvert<QModelIndex>() ? a.toModelIndex().row() : a.toInt(),
                               b.canConvert<QModelIndex>() ? b.toModelIndex().row() : b.toInt());
        }
        return found;
    }
    // Argument 0 of rowsRemoved and rowsInserted is the parent index, so the first and last row
    // are at 1 and 2.
    QList<QPair<int, int>> removedRows() const { return ranges(removed, 1, 2); }
    QList<QPair<int, int>> insertedRows() const { return ranges(inserted, 1, 2); }
    // dataChanged starts with the top-left and bottom-right index, whose rows give the range.
    QList<QPair<int, int>> changedRows() const { return ranges(changed, 0, 1); }

    QSignalSpy removed;
    QSignalSpy inserted;
    QSignalSpy changed;
    QSignalSpy resets;
};

using Ranges = QList<QPair<int, int>>;
} // namespace

class TestListModelRelay : public QObject
{
    Q_OBJECT

private slots:
    void nextModelChangesTheRowsBothHave_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<Ranges>("removed");
        QTest::addColumn<Ranges>("inserted");
        QTest::addColumn<Ranges>("changed");
        const QStringList three{"a", "b", "c"};
        QTest::newRow("same size") << three << QStringList{"c", "a", "b"} << Ranges{} << Ranges{}
                                   << Ranges{{0, 2}};
        // From three rows to five, rows 0 to 2 count as changed and 3 to 4 as inserted. The first
        // three texts are the same in both models, so the change is expected without regard to
        // content.
        QTest::newRow("longer") << three << QStringList{"a", "b", "c", "d", "e"} << Ranges{} << Ranges{{3, 4}}
                                << Ranges{{0, 2}};
        QTest::newRow("shorter") << three << QStringList{"x"} << Ranges{{1, 2}} << Ranges{} << Ranges{{0, 0}};
        // With no row in common, no change may be announced, only the removal of rows 0 to 2.
        QTest::newRow("to empty") << three << QStringList{} << Ranges{{0, 2}} << Ranges{} << Ranges{};
        QTest::newRow("from empty") << QStringList{} << three << Ranges{} << Ranges{{0, 2}} << Ranges{};
    }
    void nextModelChangesTheRowsBothHave()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        // The alias also keeps the comma of QPair<int, int> out of the macro's arguments.
        QFETCH(Ranges, removed);
        QFETCH(Ranges, inserted);
        QFETCH(Ranges, changed);
        // Both models are declared before the relay, so they are destroyed after it.
        QStringListModel first(before);
        QStringListModel second(after);
        ListModelRelay relay;
        relay.setSource(&first);
        QCOMPARE(texts(relay), before);

        Heard heard(relay);
        // Listening starts after the first setSource, so the count of 1 below belongs to the
        // switch alone.
        QSignalSpy sourceChanged(&relay, &ListModelRelay::sourceChanged);
        relay.setSource(&second);
        QCOMPARE(texts(relay), after);
        QCOMPARE(heard.removedRows(), removed);
        QCOMPARE(heard.insertedRows(), inserted);
        QCOMPARE(heard.changedRows(), changed);
        QCOMPARE(heard.resets.count(), 0);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(relay.source(), &second);
    }

    void changesOfTheRelayedModelArriveAsChanges()
    {
        QStringListModel source({"a", "b"});
        ListModelRelay relay;
        relay.setSource(&source);
        Heard heard(relay);

        source.setData(source.index(1), QStringLiteral("B"));
        QCOMPARE(heard.changedRows(), (Ranges{{1, 1}}));
        source.insertRows(0, 1);
        source.setData(source.index(0), QStringLiteral("new"));
        QCOMPARE(texts(relay), (QStringList{"new", "a", "B"}));
        // The arguments are start and count: two rows from row 1 on, "a" and "B", go and "new"
        // stays.
        source.removeRows(1, 2);
        QCOMPARE(texts(relay), QStringList{"new"});
        // QStringListModel resets itself here, yet the relay's own reset count has to stay at 0.
        source.setStringList({"p", "q"});
        QCOMPARE(texts(relay), (QStringList{"p", "q"}));
        QCOMPARE(heard.resets.count(), 0);
    }

    // Only the top-level rows are relayed: a change below them is no row's.
    void rowsBelowTheTopLevelAreNotRelayed()
    {
        QStandardItemModel source;
        auto *parent = new QStandardItem(QStringLiteral("parent"));
        source.appendRow(parent);
        ListModelRelay relay;
        relay.setSource(&source);
        Heard heard(relay);
        // The child is row 0 of its parent, the same number as the parent's own row. Only the
        // parent index in the signal shows that it is no top-level row.
        parent->appendRow(new QStandardItem(QStringLiteral("child")));
        parent->child(0)->setText(QStringLiteral("renamed"));
        QCOMPARE(texts(relay), QStringList{"parent"});
        QVERIFY(heard.insertedRows().isEmpty());
        QVERIFY(heard.changedRows().isEmpty());
    }

    void goneOrNoModelShowsAnEmptyList()
    {
        ListModelRelay relay;
        // Created on the heap so that it can be deleted while the relay still has it as its
        // source.
        auto *source = new QStringListModel({"a", "b"});
        relay.setSource(source);
        QCOMPARE(relay.roleNames(), source->roleNames());
        delete source;
        QCOMPARE(relay.rowCount(), 0);
        QVERIFY(!relay.source());

        // setSource also accepts an object that is no model, and the relay then has to show an
        // empty list.
        QObject notAModel;
        relay.setSource(&notAModel);
        QCOMPARE(relay.rowCount(), 0);
        // The list has no row 0 now, so data() has to answer with an invalid QVariant.
        QVERIFY(!relay.data(relay.index(0), Qt::DisplayRole).isValid());
    }
};

QUORVANE_TEST_MAIN(TestListModelRelay)
#include "tst_listmodelrelay.moc"
