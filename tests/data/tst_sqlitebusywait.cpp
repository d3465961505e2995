#include "lockholder.h"
#include "sqlitebusywait.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {
const QString Connection = QStringLiteral("WAITING");
constexpr int LongHoldMs = 20000;
// The wait set where a test tells a wait that ended early from one that
// lasted: it ended early when it took less than half of it, however late a
// busy machine lets the thread go on.
constexpr int SetWaitMs = 5000;
constexpr qint64 EndedEarlyMs = SetWaitMs / 2;

// A write of the waiting connection, and how long it took.
bool timedWrite(qint64 *elapsedMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    QSqlQuery query(QSqlDatabase::database(Connection));
    const bool done = query.exec(QStringLiteral("insert into t (v) values (1)"));
    *elapsedMs = elapsed.elapsed();
    return done;
}
} // namespace

// A connection's wait for another program's lock on an SQLite file: it
// lasts as long as it was set to, ends when the lock goes, and ends early
// when another thread says so.
class TestSqliteBusyWait : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_path = m_folder.filePath(QStringLiteral("wait.qvd"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table t (v integer)")));
    }

    void cleanup()
    {
        SqliteBusyWait::endWaitsNever();
        QSqlDatabase::database(Connection).close();
        QSqlDatabase::removeDatabase(Connection);
        QFile::remove(m_path);
    }

    void waitsAsLongAsSet_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("short") << 200;
        QTest::newRow("longer") << 1200;
    }

    void waitsAsLongAsSet()
    {
        QFETCH(int, waitMs);
        SqliteBusyWait::set(QSqlDatabase::database(Connection), waitMs);
        LockHolder otherProgram(m_path, QStringLiteral("begin immediate"), LongHoldMs);
        otherProgram.hold();
        qint64 elapsed = 0;
        QVERIFY(!timedWrite(&elapsed));
        otherProgram.letGo();
        QVERIFY2(elapsed >= waitMs * 9 / 10 && elapsed < waitMs + 1000, qPrintable(QString::number(elapsed)));
    }

    void writesOnceTheLockGoes()
    {
        SqliteBusyWait::set(QSqlDatabase::database(Connection), SetWaitMs);
        LockHolder otherProgram(m_path, QStringLiteral("begin immediate"), 300);
        otherProgram.hold();
        qint64 elapsed = 0;
        QVERIFY(timedWrite(&elapsed));
        QVERIFY2(elapsed < EndedEarlyMs, qPrintable(QString::number(elapsed)));
    }

    // Another thread ends the wait under way, and the waits after it, until
    // waits take their time again.
    void endsWhenAnotherThreadSays()
    {
        SqliteBusyWait::set(QSqlDatabase::database(Connection), SetWaitMs);
        LockHolder otherProgram(m_path, QStringLiteral("begin immediate"), LongHoldMs);
        otherProgram.hold();
        std::thread ender([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SqliteBusyWait::endWaitsBy(SqliteBusyWait::Clock::now());
        });
        qint64 elapsed = 0;
        QVERIFY(!timedWrite(&elapsed));
        ender.join();
        QVERIFY2(elapsed >= 250 && elapsed < EndedEarlyMs, qPrintable(QString::number(elapsed)));
        QVERIFY(!timedWrite(&elapsed));
        QVERIFY2(elapsed < EndedEarlyMs, qPrintable(QString::number(elapsed)));

        // A time to come: the wait lasts until then.
        SqliteBusyWait::endWaitsBy(SqliteBusyWait::Clock::now() + std::chrono::milliseconds(400));
        QVERIFY(!timedWrite(&elapsed));
        QVERIFY2(elapsed >= 350 && elapsed < EndedEarlyMs, qPrintable(QString::number(elapsed)));

        SqliteBusyWait::endWaitsNever();
        SqliteBusyWait::set(QSqlDatabase::database(Connection), 600);
        QVERIFY(!timedWrite(&elapsed));
        otherProgram.letGo();
        QVERIFY2(elapsed >= 540, qPrintable(QString::number(elapsed)));
    }

private:
    QTemporaryDir m_folder;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSqliteBusyWait)
#include "tst_sqlitebusywait.moc"
