/*
 * Checks, against real databases, that uid lists handed to SqlInList reach exactly the rows they
 * name, in reads and in writes. The tests that touch rows open a fresh master database, fill
 * aiitems through insertTasks and read back with valuesByUID, so inserting by chunks and reading
 * by list are exercised together. What should come back is worked out in plain C++ from the uid
 * lists and nameFor. The reading and writing tests run once for each backend; the one for an empty
 * list needs only SQLite.
 */
#include "itemname.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
// Uids that a list written into the SQL text or a JSON value could break.
const QStringList AwkwardUIDs = {
    QStringLiteral("O'Brien"),         QStringLiteral("say \"hi\""), QStringLiteral("back\\slash"),
    QStringLiteral("a, b"),            QStringLiteral("%1 ?"),       QStringLiteral("Grüße 日本"),
    QStringLiteral("line\nbreak\ttab"), QStringLiteral("[\"x\"]"),
};

// The name of each task: stored as every name is, cleaned.
QString nameFor(const QString &uid)
{
    // insertTasks hands over the raw name and storing it cleans it, so the raw text would not
    // compare equal for a uid such as the one with a line break and a tab.
    return ItemName::clean(QStringLiteral("Task ") + uid).text();
}

bool insertTasks(QSqlDatabase db, const QStringList &uids)
{
    // Each inner list holds one row's values in the column order of the insert text, uid before
    // name.
    QList<QVariantList> rows;
    for (const QString &uid : uids)
        rows << QVariantList{uid, QStringLiteral("Task ") + uid};
    for (const SqlStatement &insert :
         SqlInList::insertStatements(QStringLiteral("insert into aiitems (uid, name) values %1"), rows)) {
        // Rows of the inserts that ran before a failed one stay stored, as no transaction is
        // opened here.
        if (!SqlRunner::exec(db, insert))
            return false;
    }
    return true;
}

QStringList numbered(int count)
{
    // numbered(3) gives T0, T1 and T2, so a T9 asked for beside them is not stored.
    QStringList uids;
    for (int i = 0; i < count; ++i)
        uids << QStringLiteral("T%1").arg(i);
    return uids;
}
} // namespace

class TestSqlInList : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    void initTestCase() { environment.configureApplication(); }

    // Each uid asked for finds its own row and no other, in one statement
    // however long the list; uids stored but not asked for stay out.
    void readsExactlyTheListedRows_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("asked");
        for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
            const QString b = QString::fromLatin1(backend);
            QTest::addRow("%s: awkward uids", backend) << b << AwkwardUIDs + QStringList{QStringLiteral("other")}
                                                      << AwkwardUIDs;
            QTest::addRow("%s: one", backend) << b << numbered(3) << QStringList{QStringLiteral("T1")};
            QTest::addRow("%s: some not stored", backend)
                << b << numbered(3) << QStringList{QStringLiteral("T0"), QStringLiteral("T9")};
            // For a chunk size of c this stores 3c tasks and asks for 2c + 1, one more than two
            // full chunks, which leaves c - 1 stored uids that must not be read.
            QTest::addRow("%s: more than one insert binds", backend)
                << b << numbered(3 * SqlInList::ChunkSize) << numbered(2 * SqlInList::ChunkSize + 1);
        }
    }

    void readsExactlyTheListedRows()
    {
        QFETCH(QString, backend);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, asked);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(insertTasks(db, stored));

        // The count is checked by itself because the names read below would be the same if the
        // list were split over several statements.
        QCOMPARE(SqlInList::statements(db, QStringLiteral("select uid from aiitems where uid in (%1)"), asked).size(),
                 1);
        const QHash<QString, QString> names = SqlInList::valuesByUID<QString>(
            db, QStringLiteral("select uid, name from aiitems where uid in (%1)"), asked);
        // A uid that was asked for but not stored must have no entry at all, not one with an empty
        // name.
        QHash<QString, QString> expected;
        for (const QString &uid : asked) {
            if (stored.contains(uid))
                expected.insert(uid, nameFor(uid));
        }
        QCOMPARE(names, expected);
    }

    // The list's value comes after those bound before it; the rows not listed keep theirs.
    void writesBindTheListAfterTheLeadingValues_data() { TestDatabase::addBackendRows(); }

    void writesBindTheListAfterTheLeadingValues()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(insertTasks(db, AwkwardUIDs));
        const QStringList renamed = AwkwardUIDs.mid(0, 4);

        // The text has one placeholder before the list and one after it. The leading value goes in
        // through statements(), the trailing one is appended to update.values, so the values stand
        // in the order of the text. No task has the trailing name, so that condition holds no row
        // back.
        for (const SqlStatement &update :
             SqlInList::statements(db, QStringLiteral("update aiitems set name=? where uid in (%1) and name<>?"),
                                   renamed, {QStringLiteral("Renamed")}))
            QVERIFY(SqlRunner::exec(db, SqlStatement(update.text, update.values + QVariantList{QStringLiteral("No such name")})));

        const QHash<QString, QString> names = SqlInList::valuesByUID<QString>(
            db, QStringLiteral("select uid, name from aiitems where uid in (%1)"), AwkwardUIDs);
        // A uid missing from the hash reads as an empty text, which equals neither expected name,
        // so a lost row fails here too.
        for (const QString &uid : AwkwardUIDs)
            QCOMPARE(names.value(uid), renamed.contains(uid) ? QStringLiteral("Renamed") : nameFor(uid));
    }

    void noUIDsNoStatement()
    {
        // An empty list would leave "in ()", which PostgreSQL rejects. With no statement returned,
        // a caller that loops over the result runs nothing and deletes nothing.
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(SqlInList::statements(TestDatabase::master(), QStringLiteral("delete from aiitems where uid in (%1)"),
                                      {})
                    .isEmpty());
    }
};

QUORVANE_TEST_MAIN(TestSqlInList)
#include "tst_sqlinlist.moc"
