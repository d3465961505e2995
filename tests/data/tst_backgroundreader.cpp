// Reads on a worker's own connection: each read finds the database as the
// program's connection left it, however much it grew since the last read,
// and on SQLite reads the file through a memory map.
#include "backgroundreader.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "testdatabase.h"

#include <QEventLoop>
#include <QtTest>

#include <optional>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {
// The answer of one read on a new reader, once it has come.
template<typename Result>
std::optional<Result> readOnce(const std::function<Result(QSqlDatabase)> &work, bool behindOtherThreads = false)
{
    BackgroundReader reader(TestDatabase::master().connectionName());
    if (behindOtherThreads)
        reader.readBehindOtherThreads();
    QObject receiver;
    QEventLoop loop;
    std::optional<Result> answer;
    reader.read<Result>(work, &receiver, [&answer, &loop](const Result &result) {
        answer = result;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return answer;
}

// Tasks with names long enough that a few thousand of them take megabytes.
bool insertTasks(QSqlDatabase db, int from, int count)
{
    ScopedTransaction transaction(db);
    const QString padding(400, QLatin1Char('x'));
    for (int i = from; i < from + count; ++i) {
        if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                              {QStringLiteral("T%1").arg(i), QStringLiteral("Task %1 ").arg(i) + padding})))
            return false;
    }
    return transaction.commit();
}

#ifdef Q_OS_LINUX
// The niceness of the thread that calls.
int ownNiceness()
{
    return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
}
#endif

int countOfTasks(QSqlDatabase db)
{
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select count(*) from aiitems where uid like 'T%'"))).toInt();
}

QString nameOf(QSqlDatabase db, const QString &uid)
{
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select name from aiitems where uid=?"), {uid})).toString();
}
} // namespace

class TestBackgroundReader : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeMaster(); }

    void eachReadFindsWhatWasWrittenBeforeIt_data() { TestDatabase::addBackendRows(); }
    void eachReadFindsWhatWasWrittenBeforeIt();
    void aReadOfAnSQLiteFileGoesThroughAMemoryMap();
    void aReaderBehindOtherThreadsReadsNicerThanTheAsker_data();
    void aReaderBehindOtherThreadsReadsNicerThanTheAsker();
};

void TestBackgroundReader::eachReadFindsWhatWasWrittenBeforeIt()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertTasks(db, 0, 10));
    QCOMPARE(readOnce<int>(countOfTasks), std::optional<int>(10));
    // The file grows by megabytes past what the last read saw, and a task it
    // read is changed in place.
    QVERIFY(insertTasks(db, 10, 5000));
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"),
                                             {QStringLiteral("Renamed"), QStringLiteral("T3")})));
    const auto read = readOnce<QStringList>([](QSqlDatabase reading) {
        return QStringList{QString::number(countOfTasks(reading)), nameOf(reading, QStringLiteral("T3")),
                           nameOf(reading, QStringLiteral("T5009")).left(9)};
    });
    QCOMPARE(read, std::optional<QStringList>({QStringLiteral("5010"), QStringLiteral("Renamed"),
                                               QStringLiteral("Task 5009")}));
}

void TestBackgroundReader::aReadOfAnSQLiteFileGoesThroughAMemoryMap()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(insertTasks(TestDatabase::master(), 0, 10));
    const auto mapped = readOnce<qint64>([](QSqlDatabase reading) {
        return SqlRunner::value(reading, SqlStatement(QStringLiteral("pragma mmap_size"))).toLongLong();
    });
    QCOMPARE(mapped, std::optional<qint64>(SqlDialect::ReaderMapBytes));
    // The program's own connection, which writes, is left as it was.
    QCOMPARE(SqlRunner::value(TestDatabase::master(), SqlStatement(QStringLiteral("pragma mmap_size"))).toLongLong(),
             0);
}

void TestBackgroundReader::aReaderBehindOtherThreadsReadsNicerThanTheAsker_data()
{
    QTest::addColumn<bool>("behind");
    QTest::newRow("behind other threads") << true;
    QTest::newRow("beside them") << false;
}

// A reader behind the other threads yields the processor to the thread
// that asks; any other reads at that thread's own niceness.
void TestBackgroundReader::aReaderBehindOtherThreadsReadsNicerThanTheAsker()
{
#ifdef Q_OS_LINUX
    QFETCH(bool, behind);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const int asker = ownNiceness();
    if (behind && asker >= 19)
        QSKIP("this process is as nice as a thread can be");
    const auto reading = readOnce<int>([](QSqlDatabase) { return ownNiceness(); }, behind);
    QVERIFY(reading);
    if (behind)
        QVERIFY2(*reading > asker, qPrintable(QStringLiteral("%1 against %2").arg(*reading).arg(asker)));
    else
        QCOMPARE(*reading, asker);
#else
    QSKIP("the worker's niceness is Linux's");
#endif
}

QTEST_GUILESS_MAIN(TestBackgroundReader)
#include "tst_backgroundreader.moc"
