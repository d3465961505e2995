#include "sqlitesteps.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QtTest>

namespace {
constexpr int InboxTasks = 5000;
// What SQLite does to write one row it finds by its uid, with the checks of
// the values the list read (some 150 steps); a walk of the Inbox's rows
// takes five steps for each of its tasks.
constexpr int MostStepsOfAWrite = 500;
const QString Inbox = QStringLiteral("GLOBAL INBOX");
const QString Garden = QStringLiteral("P-GARDEN");
const QString SharedDueDate = QStringLiteral("2026-03-01 17:00:00");

QString inboxTask(int i)
{
    return QStringLiteral("T-%1").arg(i, 5, 10, QLatin1Char('0'));
}

enum class Write { ToProject, BelowTask, DueDate };
} // namespace
Q_DECLARE_METATYPE(Write)

// A write over the values the list read finds its row by the task's uid,
// however many tasks share those values: moving one task of an Inbox of
// thousands reads that task's row, not the Inbox's rows, and is stored
// with its change-log row.
class TestGuardedWriteReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, Garden, QStringLiteral("Garden")));
        QVERIFY(db.transaction());
        TaskFixture::TaskInserter inserter(db);
        for (int i = 0; i < InboxTasks; ++i) {
            TaskFixture::Task task = TaskFixture::task("", "GLOBAL INBOX");
            task.uid = inboxTask(i);
            task.name = QStringLiteral("Inbox task %1").arg(i);
            task.end = QDateTime::fromString(SharedDueDate, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            QVERIFY(inserter.insert(task));
        }
        QVERIFY(db.commit());
    }
    void cleanupTestCase() { TestDatabase::closeMaster(); }

    void aWriteReadsOnlyItsOwnRow_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("written");
        QTest::newRow("to another project") << Write::ToProject << 4999 << "aiprojects_uid" << Garden;
        QTest::newRow("below another task") << Write::BelowTask << 4998 << "super_uid" << inboxTask(0);
        QTest::newRow("a due date the whole Inbox shares")
            << Write::DueDate << 4997 << "end_dt" << QStringLiteral("2026-03-02 17:00:00");
    }
    void aWriteReadsOnlyItsOwnRow()
    {
        QFETCH(Write, write);
        QFETCH(int, task);
        QFETCH(QString, column);
        QFETCH(QString, written);
        const auto inbox = WritesFixture::projectView(Inbox);
        const QString uid = inboxTask(task);
        QVERIFY(inbox->indexForUID(uid, QString()).isValid());
        WritesFixture::clearChangeLog();

        const SQLiteSteps steps(TestDatabase::master(), QStringLiteral("update aiitems"));
        QVERIFY(steps.isWatching());
        bool stored = false;
        switch (write) {
        case Write::ToProject:
            stored = inbox->setProjectUIDForUID(uid, Garden, false, true);
            break;
        case Write::BelowTask:
            stored = inbox->setSuperUIDForUID(written, uid, Inbox, true);
            break;
        case Write::DueDate:
            stored = inbox->setEndDateForUID(written, uid);
            break;
        }

        QVERIFY(stored);
        QCOMPARE(WritesFixture::task(uid, column), written);
        QCOMPARE(SyncRows::changeLog(), QStringList{QStringLiteral("UPDATE aiitems %1").arg(uid)});
        QCOMPARE(steps.statements(), 1);
        QVERIFY2(steps.steps() <= MostStepsOfAWrite, qPrintable(QString::number(steps.steps())));
    }
};

QUORVANE_TEST_MAIN(TestGuardedWriteReach)
#include "tst_guardedwritereach.moc"
