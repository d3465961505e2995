/*
 * Checks that ProgressModel lists the progress entries of one task, newest first, and stores no
 * edits. The tests insert aiitemprogress rows through addEntry() into a freshly opened master
 * database, then build the model on it and compare its roles and columns with what was inserted.
 * The rows have to be there before the model is constructed, as no test reloads it. cleanup()
 * closes the database after every test.
 */
#include "libraryfixture.h"
#include "progressmodel.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QSettings>
#include <QSignalSpy>

using namespace LibraryFixture;

namespace {
// Percent is bound before entrydts, following the placeholders and not the parameters. An empty
// entrydts is bound as nullText(), the case emptyEntryTimeReadsEmpty() is about.
bool addEntry(const QString &uid, const QString &item, const QString &entrydts, int percent)
{
    return run(QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, nextsteps, progresspercent, "
                              "entrydts) values (?, ?, 'Ann', 'done', 'more', ?, ?)"),
               {uid, item, percent, entrydts.isEmpty() ? nullText() : entrydts});
}
} // namespace

class TestProgressModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeMaster(); }

    void entriesAreListedNewestFirst_data() { TestDatabase::addBackendRows(); }
    void entriesAreListedNewestFirst();
    void taskWithoutEntriesHasNoRows();
    void emptyEntryTimeReadsEmpty();
    void modelIsReadOnly();
};

void TestProgressModel::entriesAreListedNewestFirst()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // The later day comes first even though its time of day is earlier.
    QVERIFY(addEntry("e1", "t1", "2024-03-01 22:00:00 +0000", 20));
    QVERIFY(addEntry("e2", "t1", "2024-03-02 08:00:00 +0000", 60));
    // Belongs to another task and has the newest time: without the filter on t1 it would make
    // three rows and lead the list.
    QVERIFY(addEntry("other", "t2", "2024-03-03 08:00:00 +0000", 90));

    ProgressModel model(TestDatabase::master(), "t1");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data(ProgressModel::UidRole).toString(), QStringLiteral("e2"));
    QCOMPARE(model.index(1, 0).data(ProgressModel::UidRole).toString(), QStringLiteral("e1"));
    QCOMPARE(model.index(0, 0).data(ProgressModel::ProgressPercentRole).toString(), QStringLiteral("60"));
    QCOMPARE(model.index(0, 0).data(ProgressModel::ProcessedByRole).toString(), QStringLiteral("Ann"));
    // The expected text comes from the same helper, so the check does not depend on the machine's
    // locale.
    QCOMPARE(model.index(0, 0).data(ProgressModel::EntryDTSRole).toString(),
             XAHelper::localeStringFromSQLString("2024-03-02 08:00:00 +0000"));
    QCOMPARE(model.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("done"));
}

void TestProgressModel::taskWithoutEntriesHasNoRows()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    ProgressModel model(TestDatabase::master(), "nothing");
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 7);
    QCOMPARE(model.headerData(6, Qt::Horizontal).toString(), QStringLiteral("entrydts"));
    // The bare number 263 makes a shift in the role numbering fail here, even if the enum shifts
    // along.
    QCOMPARE(model.roleNames().value(263), QByteArray("entryDTS"));
}

void TestProgressModel::emptyEntryTimeReadsEmpty()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addEntry("e1", "t1", QString(), 10));
    ProgressModel model(TestDatabase::master(), "t1");
    QCOMPARE(model.index(0, 0).data(ProgressModel::EntryDTSRole).toString(), QString());
}

void TestProgressModel::modelIsReadOnly()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(addEntry("e1", "t1", "2024-03-01 22:00:00 +0000", 20));
    ProgressModel model(TestDatabase::master(), "t1");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setData() returns true and emits dataChanged once, yet model and table both keep "done": the
    // return value does not mean that the text was stored.
    QVERIFY(model.setData(model.index(0, 3), "rewritten"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("done"));
    QCOMPARE(value("select results from aiitemprogress where uid='e1'").toString(), QStringLiteral("done"));
    QVERIFY(!model.removeRows(0, 1));
    QCOMPARE(model.rowCount(), 1);
}

QUORVANE_TEST_MAIN(TestProgressModel)
#include "tst_progressmodel.moc"
