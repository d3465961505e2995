/*
 * Checks that changes made through ActionModel reach the aiitems table, the change log and the
 * model's signals in the expected form. A test opens a fresh master database, fills it with tasks,
 * builds a model over one view, attaches signal spies and then makes its change. Results are read
 * back with plain SQL as well as through the model, so a value that exists only in the loaded rows
 * can't pass for a stored one. Most tests run once per backend, because SQLite and PostgreSQL are
 * expected to differ in places. The order matters: the view is loaded before the change, and the
 * spies come last so that they count nothing from the setup.
 */
#include "syncrows.h"
#include "actionmodel.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TaskFixture;

namespace {
// Reads one column of a task straight from the database, bypassing the model. The two markers keep
// cases apart that toString() would turn into the same empty text: no such row, a null column and
// a stored empty string. The column name is pasted into the statement because SQL can bind values
// but not identifiers.
QString stored(const QString &uid, const QString &field)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(field));
    query.addBindValue(uid);
    query.exec();
    if (!query.next())
        return QStringLiteral("<no row>");
    return query.isNull(0) ? QStringLiteral("<null>") : query.value(0).toString();
}

// "uid<parent" of every loaded row, depth first.
QStringList treeShape(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, ActionModel::UIDColumn, parent);
        // For a top-level row the parent is invalid, so its sibling and data are empty and the
        // entry ends at the sign: "A<" at the top, "C1<C" below C.
        rows << index.data().toString() + QLatin1Char('<') + parent.sibling(parent.row(), ActionModel::UIDColumn).data().toString();
        // By Qt convention children hang below column 0, so the recursion steps from the UID cell
        // to the first cell of the same row.
        rows << treeShape(model, index.sibling(index.row(), 0));
    }
    return rows;
}

// Builds the view of P-ALPHA that most tests share. Subtasks appear as top-level rows here: the
// removal test finds T-A1a1 at row 3 without a parent. Recently completed tasks are switched off,
// which is why a completed T-A2 drops out after a whole reload.
std::unique_ptr<ActionModel> alphaFlat()
{
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    view.structure = 1;
    view.sortOrder = 4;
    view.showRecentlyCompleted = false;
    return view.build(TestDatabase::master());
}
} // namespace

// Qt Test runs the private slots as tests and pairs a slot with its namesake ending in _data,
// which supplies the rows. init() and cleanup() run around each data row, so every row starts from
// its own database.
class TestActionModelWrites : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setDataWritesTheStoredForm_data();
    void setDataWritesTheStoredForm();
    void setDataOnAMissingTaskChangesNothing_data();
    void setDataOnAMissingTaskChangesNothing();
    void setValueForUIDTakesKnownColumnsOnly_data();
    void setValueForUIDTakesKnownColumnsOnly();
    void completingDeletingAndRestoring_data();
    void completingDeletingAndRestoring();
    void removeRowsSoftDeletesTheTask_data();
    void removeRowsSoftDeletesTheTask();
    void controllerHearsOfEveryChange_data();
    void controllerHearsOfEveryChange();
    void singleRowReloadShowsTheStoredState_data();
    void singleRowReloadShowsTheStoredState();
    void rowShownBelowItsNewParentAsAReadShowsIt();
};

void TestActionModelWrites::init()
{
    // Settings persist between tests and program runs, so leftovers could otherwise change how a
    // view loads.
    QSettings().clear();
    // layoutChanged carries these two types, and QSignalSpy can record only argument types known
    // to the meta-type system.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestActionModelWrites::cleanup()
{
    // Runs even when a check fails and leaves the test early. The test's local models are already
    // destroyed by then, so none of them outlives the connection.
    TestDatabase::closeMaster();
}

// expectedStored is what the table holds and expectedNode what the model shows. They differ only
// for a null, which reads "<null>" from the table and empty from the model. The last two columns
// count the extra signals: a review date announces itself once, while both a start date and a
// repeat rule announce a changed repeat pattern.
void TestActionModelWrites::setDataWritesTheStoredForm_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expectedStored");
    QTest::addColumn<QString>("expectedNode");
    QTest::addColumn<int>("reviewSignals");
    QTest::addColumn<int>("repeatSignals");

    QDateTime local(QDate(2024, 3, 5), QTime(14, 30));
    // The expected text is computed instead of written out, because a local 14:30 is a different
    // instant in different time zones.
    const QString utc = XAHelper::sqlStringFromDateTime(local);
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: title with a quote", backend)
            << name << "name" << QVariant(QStringLiteral("O'Brien's plan")) << "O'Brien's plan" << "O'Brien's plan" << 0
            << 0;
        QTest::addRow("%s: review date", backend) << name << "review_dt" << QVariant(local) << utc << utc << 1 << 0;
        QTest::addRow("%s: start date", backend) << name << "start_dt" << QVariant(local) << utc << utc << 0 << 1;
        QTest::addRow("%s: repeat rule", backend) << name << "repeat" << QVariant(QStringLiteral("d01")) << "d01"
                                                  << "d01" << 0 << 1;
        QTest::addRow("%s: flag as boolean", backend) << name << "flagged" << QVariant(true) << "1" << "1" << 0 << 0;
        QTest::addRow("%s: flag off", backend) << name << "flagged" << QVariant(false) << "0" << "0" << 0 << 0;
        QTest::addRow("%s: priority as number", backend) << name << "priority" << QVariant(4) << "4" << "4" << 0 << 0;
        // A typed null, not an empty string: the column must end up null.
        QTest::addRow("%s: cleared completion", backend)
            << name << "completed_dt" << QVariant(QVariant::String) << "<null>" << "" << 0 << 0;
    }
}

void TestActionModelWrites::setDataWritesTheStoredForm()
{
    QFETCH(QString, backend);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, expectedStored);
    QFETCH(QString, expectedNode);
    QFETCH(int, reviewSignals);
    QFETCH(int, repeatSignals);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    const QModelIndex row = model->indexForUID(QStringLiteral("T-A2"), QString());
    // indexForUID() finds the row; the edit goes to the cell of the tested field in that row.
    const QModelIndex cell = row.sibling(row.row(), ActionModel::columnForFieldName(field));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy review(model.get(), &ActionModel::reviewDateChanged);
    QSignalSpy repeat(model.get(), &ActionModel::repeatPatternChanged);

    QVERIFY(model->setData(cell, value));

    QCOMPARE(stored(QStringLiteral("T-A2"), field), expectedStored);
    QCOMPARE(model->data(cell).toString(), expectedNode);
    // Comparing the whole list proves two things at once: the edit is logged once, and loading the
    // fixture left no entries behind.
    QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-A2"});
    // One edit gives two notices. The first starts at the edited cell; the second ends at column
    // 21, so it reaches beyond that cell.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.at(1).at(1).toModelIndex().column(), 21);
    QCOMPARE(review.size(), reviewSignals);
    QCOMPARE(repeat.size(), repeatSignals);
}

void TestActionModelWrites::setDataOnAMissingTaskChangesNothing_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelWrites::setDataOnAMissingTaskChangesNothing()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    const QModelIndex row = model->indexForUID(QStringLiteral("T-A2"), QString());
    // Another device removed the row since the view was loaded.
    QVERIFY(exec(TestDatabase::master(), QStringLiteral("delete from aiitems where uid='T-A2'")));
    // The delete went around the model, which still shows the row, so the writes below aim at a
    // task that exists only in memory.
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(!model->setData(row, QStringLiteral("Lost")));
    QVERIFY(!model->setData(row, QVariant()));
    // A refused write must leave the loaded row alone too, otherwise the view would show a title
    // that was never stored.
    QCOMPARE(model->data(row).toString(), QStringLiteral("Call supplier"));
    QVERIFY(SyncRows::changeLog().isEmpty());
    QVERIFY(changed.isEmpty());
}

void TestActionModelWrites::setValueForUIDTakesKnownColumnsOnly_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("expectedStored");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: location", backend) << name << "location" << QVariant(QStringLiteral("Pier 4")) << true
                                               << "Pier 4";
        QTest::addRow("%s: null duration", backend) << name << "duration" << QVariant() << true << "<null>";
        // The backends differ here: SQLite keeps the empty text, while PostgreSQL is expected to
        // hold null.
        QTest::addRow("%s: empty duration", backend)
            << name << "duration" << QVariant(QString(QLatin1String(""))) << true
            << QString(name == QLatin1String(TestDatabase::SQLite) ? "" : "<null>");
        QTest::addRow("%s: unknown column", backend) << name << "nosuchfield" << QVariant(1) << false << "";
        // A column name carrying a second assignment. Pasted into an update it would set name as
        // well as location, so it has to be refused as a whole.
        QTest::addRow("%s: injected column", backend)
            << name << "name='x', location" << QVariant(QStringLiteral("y")) << false << "";
    }
}

void TestActionModelWrites::setValueForUIDTakesKnownColumnsOnly()
{
    QFETCH(QString, backend);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, expectedStored);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);

    QCOMPARE(model->setValueForUID(QStringLiteral("T-A2"), field, value), written);
    // A successful write resets the model once, so indexes taken before the call can't be used
    // after it. A refused one leaves the model as it was.
    QCOMPARE(reset.size(), written ? 1 : 0);
    QCOMPARE(SyncRows::changeLog(), written ? QStringList{"UPDATE aiitems T-A2"} : QStringList());
    // Refused rows have no stored value to compare, and a column such as nosuchfield couldn't even
    // be selected.
    if (written)
        QCOMPARE(stored(QStringLiteral("T-A2"), field), expectedStored);
    // Checked for every row, written or not: the title must survive a write to another column.
    QCOMPARE(stored(QStringLiteral("T-A2"), QStringLiteral("name")), QStringLiteral("Call supplier"));
}

void TestActionModelWrites::completingDeletingAndRestoring_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelWrites::completingDeletingAndRestoring()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    // Kept to prove that completing a completed task doesn't replace its original time.
    const QString completedBefore = stored(QStringLiteral("T-A5"), QStringLiteral("completed_dt"));

    model->checkAndMarkAsCompleted(QStringLiteral("T-A5")); // already completed: nothing
    model->checkAndMarkAsCompleted(QStringLiteral("T-A1"));
    model->checkAndMarkAsCompleted(QStringLiteral("NO-SUCH-TASK"));
    QCOMPARE(stored(QStringLiteral("T-A5"), QStringLiteral("completed_dt")), completedBefore);
    // The time is the moment of the call, so only its length is checked: "2020-01-02 03:04:05
    // +0000" has 10 + 1 + 8 + 1 + 5 = 25 characters.
    QCOMPARE(stored(QStringLiteral("T-A1"), QStringLiteral("completed_dt")).size(), 25);
    // Completing T-A1 doesn't carry over to T-A1a.
    QCOMPARE(stored(QStringLiteral("T-A1a"), QStringLiteral("completed_dt")), QStringLiteral("<null>"));

    // Unlike checkAndMarkAsCompleted(), completeItem() overwrites an existing completion time.
    model->completeItem(QStringLiteral("T-A5"), QStringLiteral("2020-01-02 03:04:05 +0000"));
    QCOMPARE(stored(QStringLiteral("T-A5"), QStringLiteral("completed_dt")), QStringLiteral("2020-01-02 03:04:05 +0000"));
    model->uncompleteItem(QStringLiteral("T-A5"));
    QCOMPARE(stored(QStringLiteral("T-A5"), QStringLiteral("completed_dt")), QStringLiteral("<null>"));

    model->checkAndMarkAsDeleted(QStringLiteral("T-A7")); // already deleted: nothing
    model->checkAndMarkAsDeleted(QStringLiteral("T-A6"));
    QCOMPARE(stored(QStringLiteral("T-A6"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
    QCOMPARE(stored(QStringLiteral("T-A6"), QStringLiteral("deleted_dt")).size(), 25);
    model->undeleteItem(QStringLiteral("T-A6"));
    // Restoring sets the flag back to null, not to 0, and clears the deletion time with it.
    QCOMPARE(stored(QStringLiteral("T-A6"), QStringLiteral("deleted_flag")), QStringLiteral("<null>"));
    QCOMPARE(stored(QStringLiteral("T-A6"), QStringLiteral("deleted_dt")), QStringLiteral("<null>"));
    // T-A6 was completed before it was deleted, and that has to survive the round trip.
    QVERIFY(stored(QStringLiteral("T-A6"), QStringLiteral("completed_dt")) != QLatin1String("<null>"));

    // Five entries for eight calls: one for T-A1, two for T-A5 and two for T-A6. The calls for the
    // completed T-A5, the unknown task and the deleted T-A7 log nothing.
    QCOMPARE(SyncRows::changeLog(), QStringList({"UPDATE aiitems T-A1", "UPDATE aiitems T-A5", "UPDATE aiitems T-A5",
                                           "UPDATE aiitems T-A6", "UPDATE aiitems T-A6"}));
}

void TestActionModelWrites::removeRowsSoftDeletesTheTask_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelWrites::removeRowsSoftDeletesTheTask()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    const int rows = model->rowCount();
    // Pins down which task sits at row 3, so a changed fixture or sort order fails here and not in
    // the checks on the removal.
    QCOMPARE(model->data(model->index(3, 2)).toString(), QStringLiteral("T-A1a1"));
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);

    QVERIFY(model->removeRows(3, 1));

    QCOMPARE(model->rowCount(), rows - 1);
    QCOMPARE(removed.size(), 1);
    // The row is still in the table and only flagged, so the removal is logged as an UPDATE, not
    // as a DELETE.
    QCOMPARE(stored(QStringLiteral("T-A1a1"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
    QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-A1a1"});
    QVERIFY(!model->indexForUID(QStringLiteral("T-A1a1"), QString()).isValid());
}

void TestActionModelWrites::controllerHearsOfEveryChange_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelWrites::controllerHearsOfEveryChange()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    XAPrivateCloudSyncController controller;
    model->setSyncController(&controller);
    QCOMPARE(model->cloudSyncController(), &controller);

    // A change without a UID is refused, and the single dispatched row below shows that it left
    // nothing behind.
    QVERIFY(!model->addChangeOnTableForUID(QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QString()));
    model->completeItem(QStringLiteral("T-A2"), QString());

    QSqlQuery query(TestDatabase::master());
    QVERIFY(query.exec(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id")));
    QStringList dispatched;
    while (query.next())
        dispatched << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                + query.value(2).toString();
    // With a controller set, the change lands in aisyncdispatch as well as in the change log, once
    // in each.
    QCOMPARE(dispatched, QStringList{"UPDATE aiitems T-A2"});
    QCOMPARE(SyncRows::changeLog(), QStringList{"UPDATE aiitems T-A2"});
}

void TestActionModelWrites::singleRowReloadShowsTheStoredState_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelWrites::singleRowReloadShowsTheStoredState()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const auto model = alphaFlat();
    // Done before the spies exist, so they count only what the reload sends.
    model->checkAndMarkAsCompleted(QStringLiteral("T-A2"));
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);

    model->reloadItemWithUID(QStringLiteral("T-A2"), true);
    const QModelIndex row = model->indexForUID(QStringLiteral("T-A2"), QString());
    // Column 7 now holds the 25-character completion time. The completed task keeps its row,
    // because a single-row reload refreshes the row without filtering the view again.
    QCOMPARE(model->data(row.sibling(row.row(), 7)).toString().size(), 25);
    QCOMPARE(changed.size(), 1);
    QVERIFY(layout.isEmpty());

    // A task outside the view asks for a whole reload.
    model->reloadItemWithUID(QStringLiteral("T-B1"), true);
    // The whole reload shows up as a layout change. It applies the view's filter again, so the
    // completed T-A2 is gone.
    QCOMPARE(layout.size(), 1);
    QVERIFY(!model->indexForUID(QStringLiteral("T-A2"), QString()).isValid());
}


// A stored move below a new parent shows in the loaded rows as one move,
// the rows as a read of the list gives them; a parent below the row itself
// is refused.
void TestActionModelWrites::rowShownBelowItsNewParentAsAReadShowsIt()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QString inbox = QStringLiteral("GLOBAL INBOX");
    for (const char *uid : {"A", "B", "C"})
        QVERIFY(insertTask(TestDatabase::master(), task(uid, "GLOBAL INBOX")));
    // C gets a subtask so that the move has to carry a whole branch, not just one row.
    QVERIFY(insertTask(TestDatabase::master(), task("C1", "GLOBAL INBOX", "C")));
    ViewCase view;
    view.uid = inbox;
    const std::unique_ptr<ActionModel> model = view.build(TestDatabase::master());
    QSignalSpy moves(model.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
    const QModelIndex a = model->indexForUID(QStringLiteral("A"), QString());
    const QModelIndex c = model->indexForUID(QStringLiteral("C"), QString());
    // Stores the new parent first; the arguments name the parent A before the moved task C. The
    // loaded rows follow only with showRowBelow(), which takes the moved row first.
    QVERIFY(model->setSuperUIDForUID(QStringLiteral("A"), QStringLiteral("C"), inbox, true));
    QVERIFY(model->showRowBelow(c, a));
    QCOMPARE(moves.count(), 1);
    QCOMPARE(resets.count(), 0);
    // A second model read fresh from the database is the reference, so the moved rows must match
    // in order as well as in parentage, with "C<A" and "C1<C" among them.
    QCOMPARE(treeShape(*model), treeShape(*view.build(TestDatabase::master())));
    QCOMPARE(stored(QStringLiteral("C"), QStringLiteral("super_uid")), QStringLiteral("A"));
    // Below its own subtask: refused, nothing moves.
    const QModelIndex c1 = model->indexForUID(QStringLiteral("C1"), QString());
    const QStringList before = treeShape(*model);
    // C already holds C1, so placing it below C1 would close a loop and cut both off from the
    // tree.
    QVERIFY(!model->showRowBelow(model->indexForUID(QStringLiteral("C"), QString()), c1));
    // An invalid parent is refused as well, so this call can't be used to lift a row to the top
    // level.
    QVERIFY(!model->showRowBelow(a, QModelIndex()));
    QCOMPARE(treeShape(*model), before);
    QCOMPARE(moves.count(), 1);
}

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QUORVANE_TEST_MAIN(TestActionModelWrites)
#include "tst_actionmodel_writes.moc"
