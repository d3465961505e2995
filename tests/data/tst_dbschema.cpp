/*
 * Checks how DBSchema builds its synchronisation lists from the places marked on each table, and
 * which tables and columns carry the marks. The list functions are called in two ways: with a
 * table list built by the test, and without one, which then serves as the reference for the real
 * schema. The changed tables are copies made by markedCopy, so the schema's own entries stay as
 * they are. Slots ending in _data run first and supply the rows for the slot of the same name.
 */
#include "dbschema.h"
#include "testenvironment.h"

#include <QTest>

namespace {
// A copy of a real table under a new name, placed where a test wants it.
DBTable markedCopy(const QString &name, int phoneOrder, int fullPushOrder)
{
    // The dereference copies the schema's entry, so the settings below change only the copy. What
    // is not set here stays as in aikanbanstreams, and that table has to exist in the schema for
    // the copy to work.
    DBTable table = *DBSchema::table(QStringLiteral("aikanbanstreams"));
    table.name = name;
    table.sync.phoneOrder = phoneOrder;
    table.sync.fullPushOrder = fullPushOrder;
    return table;
}
} // namespace

// The lists the synchronisations read are the schema's marked tables.
class TestDBSchema : public QObject
{
    Q_OBJECT

private slots:
    void markedTableJoinsTheLists_data();
    void markedTableJoinsTheLists();
    void listsFollowThePlacesNotTheTableOrder();
    void cloudTablesAreThoseWithScripts();
    void emptyMeansNullColumnsOfSynchronisedTables_data();
    void emptyMeansNullColumnsOfSynchronisedTables();
};

void TestDBSchema::markedTableJoinsTheLists_data()
{
    QTest::addColumn<int>("phoneOrder");
    QTest::addColumn<int>("fullPushOrder");
    QTest::addColumn<int>("phoneIndex"); // -1: not in the list
    QTest::addColumn<int>("pushIndex");
    // Qt Test checks each value's type against its column, so the mark is held as a plain int.
    const int none = DBSync::NotSynchronised;
    QTest::newRow("unmarked") << none << none << -1 << -1;
    QTest::newRow("phone only, first") << 1 << none << 0 << -1;
    // Place 100 has to lie behind the places of the real tables. The expected index is then the
    // length of the reference list: with five real elements at 0 to 4, the new one lands at 5.
    QTest::newRow("both, last") << 100 << 100 << DBSchema::phoneDocumentElements().size()
                                << DBSchema::fullPushTables().size();
}

void TestDBSchema::markedTableJoinsTheLists()
{
    QFETCH(int, phoneOrder);
    QFETCH(int, fullPushOrder);
    QFETCH(int, phoneIndex);
    QFETCH(int, pushIndex);
    // Earlier places win ties, so the new table goes before the real first one.
    QList<DBTable> tables = DBSchema::tables();
    tables.prepend(markedCopy(QStringLiteral("aiextra"), phoneOrder, fullPushOrder));

    const QStringList phone = DBSchema::phoneDocumentElements(tables);
    const QStringList push = DBSchema::fullPushTables(tables);
    QCOMPARE(phone.indexOf(QStringLiteral("aiextra")), phoneIndex);
    QCOMPARE(push.indexOf(QStringLiteral("aiextra")), pushIndex);
    // The others keep their order around it.
    QStringList phoneWithout = phone;
    // For the unmarked row nothing is removed here, so the comparison then covers the untouched
    // list.
    phoneWithout.removeAll(QStringLiteral("aiextra"));
    QCOMPARE(phoneWithout, DBSchema::phoneDocumentElements());
    QStringList pushWithout = push;
    pushWithout.removeAll(QStringLiteral("aiextra"));
    QCOMPARE(pushWithout, DBSchema::fullPushTables());
}

void TestDBSchema::listsFollowThePlacesNotTheTableOrder()
{
    // The numbers are phone place, then push place. Phone places 3, 1, 2 sort to first, second,
    // third; push places 1, 3, 2 sort to third, second, first. Neither result matches the order of
    // this list.
    QList<DBTable> tables = {markedCopy(QStringLiteral("third"), 3, 1), markedCopy(QStringLiteral("first"), 1, 3),
                             markedCopy(QStringLiteral("second"), 2, 2)};
    // The phone list shows phoneElement in place of the table's name, while the push list below
    // still expects the name "third".
    tables[0].sync.phoneElement = QStringLiteral("the third");
    QCOMPARE(DBSchema::phoneDocumentElements(tables), QStringList({"first", "second", "the third"}));
    QCOMPARE(DBSchema::fullPushTables(tables), QStringList({"third", "second", "first"}));
}

void TestDBSchema::cloudTablesAreThoseWithScripts()
{
    QStringList cloud;
    for (const DBTable &table : DBSchema::tables()) {
        if (table.isCloudSynchronised())
            cloud << table.name;
    }
    // A table of a full push is pushed one record at a time as well.
    for (const QString &table : DBSchema::fullPushTables())
        QVERIFY2(cloud.contains(table), qPrintable(table));
    // As the loop above ties the full push to this list, these three are kept out of the full push
    // as well.
    QVERIFY(!cloud.contains(QStringLiteral("aiconfig")));
    QVERIFY(!cloud.contains(QStringLiteral("aisynclog")));
    QVERIFY(!cloud.contains(QStringLiteral("aisyncdispatch")));
}

void TestDBSchema::emptyMeansNullColumnsOfSynchronisedTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("emptyMeansNull");
    QTest::newRow("task completion") << "aiitems" << "completed_dt" << true;
    QTest::newRow("task repeat") << "aiitems" << "repeat" << true;
    QTest::newRow("task name") << "aiitems" << "name" << false;
    QTest::newRow("project parent, any case") << "aiprojects" << "SUPER_UID" << true;
    QTest::newRow("project review") << "aiprojects" << "review_dt" << true;
    QTest::newRow("context parent") << "aicontexts" << "super_uid" << true;
    QTest::newRow("sorting parent") << "aiitemsorting" << "super_uid" << true;
    QTest::newRow("member deletion") << "aisyncmembers" << "deleted_flag" << true;
    QTest::newRow("attachment link") << "aiattachments" << "link" << false;
    QTest::newRow("task creation time") << "aiitems" << "created_dt" << false;
}

void TestDBSchema::emptyMeansNullColumnsOfSynchronisedTables()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, emptyMeansNull);
    // The column is checked before it is read, so a row with an unknown column fails here instead
    // of dereferencing null. The "SUPER_UID" row needs this lookup to ignore case.
    const DBColumn *found = DBSchema::table(table)->column(column);
    QVERIFY(found);
    QCOMPARE(found->emptyMeansNull, emptyMeansNull);
}

QUORVANE_TEST_MAIN(TestDBSchema)
#include "tst_dbschema.moc"
