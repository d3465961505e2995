#include "actionmodel.h"
#include "dbhandler.h"
#include "lockholder.h"
#include "preferencestore.h"
#include "privatepostgres.h"
#include "reserveduids.h"
#include "smallfilesystem.h"
#include "sqlrunner.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "writekeeper.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {
constexpr int Adds = 120;
// Big enough that a few kilobytes of free space hold only a few of them.
constexpr int NoteBytes = 4096;
constexpr qint64 SmallDiskBytes = 4 * 1024 * 1024;
constexpr qint64 FreeBytesWhenFull = 48 * 1024;
// Kept writes are stored within a retry of the space or server coming back,
// with room for a loaded machine.
constexpr int StoredWithinMs = WriteKeeper::LongestRetryMs + 6000;

QString noteOf(int add)
{
    return QStringLiteral("<p>Note %1 </p>").arg(add) + QString(NoteBytes, QLatin1Char('n'));
}

QString nameOf(int add)
{
    return QStringLiteral("Kept add %1").arg(add);
}

std::unique_ptr<ActionModel> inboxModel()
{
    return std::make_unique<ActionModel>(TestDatabase::master(), QString(ReservedUID::Inbox),
                                         ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                                         QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
}

// An add as quick add and imports make it: the task with its note in one write.
QString addTask(ActionModel &model, int add)
{
    return model.appendRowToCollection(ReservedUID::Inbox, nameOf(add), QString(), QString(), QString(), QString(),
                                       noteOf(add), QString());
}

// The stored tasks of the adds by uid, each with its note.
QHash<QString, QString> storedNotes(QSqlDatabase db)
{
    QHash<QString, QString> notes;
    QSqlQuery query(db);
    query.exec(QStringLiteral("select uid, comment from aiitems where name like 'Kept add %'"));
    while (query.next())
        notes.insert(query.value(0).toString(), query.value(1).toString());
    return notes;
}

} // namespace

// Writes the database refuses for a while (the disk full, the server gone,
// the file locked by another program): no write acknowledged is lost, the
// user is told once, the writes are stored in their order once the database
// takes them, and a server connection is made anew.
class TestWriteKeeper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullDiskKeepsEveryAdd_data();
    void fullDiskKeepsEveryAdd();
    void lostServerKeepsEveryAddAndConnectsAgain();
    void shortLockIsWaitedFor_data();
    void shortLockIsWaitedFor();
    void lockLongerThanTheWaitIsKeptThenStored();
    void peerWritesFailWhileLockedOrBehindKeptWrites();
    void keptWritesAreStoredInTheirOrder();
    void keptWriteRefusedForGoodIsTold();
    void shownRowsStayWhileWritesAreKept();

private:
    // The database accepts no more pages: a real full disk where a small file
    // system can be mounted, else the database's own page limit, which SQLite
    // answers with the same "disk full".
    bool fillStorage();
    void freeStorage();
    void limitPages(int extraPages);
    bool openMasterIn(const QString &folder);

    std::unique_ptr<SmallFilesystem> m_disk;
    std::unique_ptr<WriteKeeper> m_keeper;
    std::unique_ptr<ActionModel> m_inbox;
};

void TestWriteKeeper::init()
{
    TestDatabase::closeMaster();
}

void TestWriteKeeper::cleanup()
{
    m_inbox.reset();
    m_keeper.reset();
    TestDatabase::closeMaster();
    m_disk.reset();
}

bool TestWriteKeeper::openMasterIn(const QString &folder)
{
    const QString path = folder + QStringLiteral("/tasks.qvd");
    QFile(path).open(QIODevice::WriteOnly);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    if (!DBHandler().createAndOpenMasterDBConnection(nullptr))
        return false;
    m_keeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
    m_inbox = inboxModel();
    return true;
}

void TestWriteKeeper::limitPages(int extraPages)
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("pragma page_count"));
    query.next();
    const int pages = query.value(0).toInt();
    QVERIFY(query.exec(QStringLiteral("pragma max_page_count = %1").arg(pages + extraPages)));
}

bool TestWriteKeeper::fillStorage()
{
    if (m_disk)
        return m_disk->fill(FreeBytesWhenFull);
    limitPages(int(FreeBytesWhenFull / 4096));
    return true;
}

void TestWriteKeeper::freeStorage()
{
    if (m_disk)
        m_disk->free();
    else
        QSqlQuery(TestDatabase::master()).exec(QStringLiteral("pragma max_page_count = 1073741823"));
}

void TestWriteKeeper::fullDiskKeepsEveryAdd_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::newRow("small file system") << true;
    QTest::newRow("page limit") << false;
}

void TestWriteKeeper::fullDiskKeepsEveryAdd()
{
    QFETCH(bool, realDisk);
    if (realDisk) {
        m_disk = std::make_unique<SmallFilesystem>(SmallDiskBytes);
        if (!m_disk->isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system: ") + m_disk->error()));
        QVERIFY(openMasterIn(m_disk->path()));
    } else {
        QVERIFY(openMasterIn(QDir::homePath()));
    }
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    QVERIFY(fillStorage());

    QStringList acknowledged;
    for (int add = 0; add < Adds; ++add) {
        const QString uid = addTask(*m_inbox, add);
        QVERIFY2(!uid.isEmpty(), qPrintable(QStringLiteral("add %1 was refused").arg(add)));
        acknowledged << uid;
        QCoreApplication::processEvents();
    }
    QVERIFY2(m_keeper->isKeeping(), "the disk never filled up");
    QVERIFY(stored.isEmpty());
    // Told once, with what was not saved and why.
    QTRY_COMPARE(kept.size(), 1);
    QVERIFY2(kept.constFirst().at(0).toStringList().constFirst().contains(QStringLiteral("Kept add")),
             qPrintable(kept.constFirst().at(0).toStringList().join(QStringLiteral(", "))));
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), SqlDialect::Trouble::DiskFull);

    freeStorage();
    QVERIFY(stored.wait(StoredWithinMs));
    QCOMPARE(stored.constFirst().at(1).toBool(), false);
    QVERIFY(!m_keeper->isKeeping());
    const QHash<QString, QString> notes = storedNotes(TestDatabase::master());
    QCOMPARE(notes.size(), Adds);
    for (int add = 0; add < Adds; ++add)
        QCOMPARE(notes.value(acknowledged.at(add)), noteOf(add));
    QCOMPARE(kept.size(), 1);
}

void TestWriteKeeper::lostServerKeepsEveryAddAndConnectsAgain()
{
    PrivatePostgres server;
    if (!server.isInstalled()) {
        if (!qEnvironmentVariableIsEmpty("QUORVANE_REQUIRE_PG"))
            QFAIL(qPrintable(server.error()));
        QSKIP(qPrintable(server.error()));
    }
    QVERIFY2(server.start(), qPrintable(server.error()));
    const QString database = server.createDatabase();
    QVERIFY2(!database.isEmpty(), qPrintable(server.error()));
    server.pointPreferencesAt(database);
    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    m_keeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
    m_inbox = inboxModel();
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);

    // The adds keep their prepared statements on the connection; the
    // reconnect must not hand them the dead session's.
    QStringList acknowledged;
    for (int add = 0; add < 10; ++add)
        acknowledged << addTask(*m_inbox, add);
    QVERIFY2(server.stop(), qPrintable(server.error()));
    for (int add = 10; add < 40; ++add) {
        const QString uid = addTask(*m_inbox, add);
        QVERIFY2(!uid.isEmpty(), qPrintable(QStringLiteral("add %1 was refused").arg(add)));
        acknowledged << uid;
    }
    QVERIFY(m_keeper->isConnectionLost());
    QTRY_COMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), SqlDialect::Trouble::ServerGone);
    // Retries meanwhile find the server gone; none is told.
    QTest::qWait(2 * WriteKeeper::FirstRetryMs);
    QVERIFY(stored.isEmpty());

    QVERIFY2(server.start(), qPrintable(server.error()));
    QElapsedTimer back;
    back.start();
    QVERIFY(stored.wait(StoredWithinMs));
    qInfo("stored %lld ms after the server was back", back.elapsed());
    QCOMPARE(stored.constFirst().at(0).toInt(), 30);
    QCOMPARE(stored.constFirst().at(1).toBool(), true);
    QVERIFY(!m_keeper->isConnectionLost());

    // The same prepared write runs again, on the new session.
    for (int add = 40; add < 45; ++add) {
        acknowledged << addTask(*m_inbox, add);
        QVERIFY(!m_keeper->isKeeping());
    }
    const QHash<QString, QString> notes = storedNotes(TestDatabase::master());
    QCOMPARE(notes.size(), 45);
    for (int add = 0; add < 45; ++add)
        QCOMPARE(notes.value(acknowledged.at(add)), noteOf(add));
    QCOMPARE(kept.size(), 1);
    m_inbox.reset();
    TestDatabase::closeMaster();
}

void TestWriteKeeper::shortLockIsWaitedFor_data()
{
    QTest::addColumn<QString>("begin");
    QTest::newRow("write lock") << "begin immediate";
    QTest::newRow("exclusive lock") << "begin exclusive";
}

// A transaction that reads before it writes, as many of the program's writes
// do (a link is looked for before it is made): another program's lock of a
// moment is waited for, not refused at once.
void TestWriteKeeper::shortLockIsWaitedFor()
{
    QFETCH(QString, begin);
    QVERIFY(openMasterIn(QDir::homePath()));
    const QString uid = addTask(*m_inbox, 1);
    constexpr int HoldMs = 1500;
    LockHolder holder(TestDatabase::master().databaseName(), begin, HoldMs);
    holder.hold();
    QElapsedTimer waited;
    waited.start();
    const bool linked = m_inbox->assignContextToUID(QStringLiteral("C-WAITED"), uid, QString());
    holder.wait();
    QVERIFY(linked);
    QVERIFY2(!m_keeper->isKeeping(), "the write was kept instead of waiting");
    QVERIFY(waited.elapsed() >= HoldMs / 2);
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select contextuid from aiitemcontext where itemuid = ?"));
    query.addBindValue(uid);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("C-WAITED"));
}

void TestWriteKeeper::lockLongerThanTheWaitIsKeptThenStored()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    LockHolder holder(TestDatabase::master().databaseName(), QStringLiteral("begin immediate"),
                      SqlDialect::BusyTimeoutMs + 2000);
    holder.hold();
    const QString first = addTask(*m_inbox, 1);
    QVERIFY(m_keeper->isKeeping());
    // Behind the kept one, at once: no second wait for the lock.
    QElapsedTimer second;
    second.start();
    const QString next = addTask(*m_inbox, 2);
    QVERIFY(second.elapsed() < SqlDialect::BusyTimeoutMs / 2);
    QTRY_COMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), SqlDialect::Trouble::InUse);
    holder.wait();
    QVERIFY(stored.wait(StoredWithinMs));
    const QHash<QString, QString> notes = storedNotes(TestDatabase::master());
    QCOMPARE(notes.value(first), noteOf(1));
    QCOMPARE(notes.value(next), noteOf(2));
}

// A phone's push is answered: a refused write fails, and nothing is kept for it.
void TestWriteKeeper::peerWritesFailWhileLockedOrBehindKeptWrites()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    QSqlDatabase db = TestDatabase::master();
    const SqlStatement push(QStringLiteral("insert into aisync (syncpartner, lastsync) values (?, ?)"),
                            {QStringLiteral("PHONE"), QStringLiteral("2026-01-02 03:04:05 +0000")});
    {
        LockHolder holder(db.databaseName(), QStringLiteral("begin immediate"), SqlDialect::BusyTimeoutMs + 2000);
        holder.hold();
        const WriteKeeper::PeerWrites peer(db);
        ScopedTransaction transaction(db);
        QVERIFY(!(transaction.isActive() && SqlRunner::exec(db, push) && transaction.commit()));
        QCOMPARE(SqlDialect::troubleOf(SqlDialect::SQLite, SqlRunner::lastFailure(db)), SqlDialect::Trouble::InUse);
        QVERIFY(!m_keeper->isKeeping());
        holder.wait();
    }
    // The user's writes wait; a peer's may not overtake them.
    limitPages(0);
    QVERIFY(!addTask(*m_inbox, 1).isEmpty());
    QVERIFY(m_keeper->isKeeping());
    freeStorage();
    {
        const WriteKeeper::PeerWrites peer(db);
        QVERIFY(!SqlRunner::exec(db, push));
        ScopedTransaction transaction(db);
        QVERIFY(!transaction.isActive());
    }
    QVERIFY(m_keeper->storeKeptWrites());
    {
        const WriteKeeper::PeerWrites peer(db);
        QVERIFY(SqlRunner::exec(db, push));
    }
}

void TestWriteKeeper::keptWritesAreStoredInTheirOrder()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    limitPages(0);
    const QString uid = addTask(*m_inbox, 1);
    QVERIFY(m_keeper->isKeeping());
    freeStorage();
    // Room again, yet the later writes queue behind the kept add.
    QVERIFY(m_inbox->setValueForUID(uid, QStringLiteral("name"), QStringLiteral("Kept add renamed")));
    QVERIFY(m_inbox->setCommentForUID(uid, QStringLiteral("second note")));
    QCOMPARE(m_keeper->keptCount(), 3);
    QVERIFY(m_keeper->storeKeptWrites());
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name, comment from aiitems where uid = ?"));
    query.addBindValue(uid);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Kept add renamed"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("second note"));
    // Every change reached the change log, in order.
    query.prepare(QStringLiteral("select changetype from aisynclog where uid = ? order by id"));
    query.addBindValue(uid);
    QVERIFY(query.exec());
    QStringList changes;
    while (query.next())
        changes << query.value(0).toString();
    QCOMPARE(changes, QStringList({"INSERT", "UPDATE", "UPDATE"}));
}

void TestWriteKeeper::keptWriteRefusedForGoodIsTold()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    QSignalSpy refused(m_keeper.get(), &WriteKeeper::keptWriteRefused);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    limitPages(0);
    const QString uid = addTask(*m_inbox, 1);
    QVERIFY(m_keeper->isKeeping());
    // Meanwhile another program takes the table away: the kept add can never be stored.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("OTHER"));
        other.setDatabaseName(TestDatabase::master().databaseName());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("alter table aiitems rename to aiitems_gone")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("OTHER"));
    freeStorage();
    QVERIFY(m_keeper->storeKeptWrites());
    QTRY_COMPARE(refused.size(), 1);
    QVERIFY2(refused.constFirst().at(0).toString().contains(nameOf(1)), qPrintable(refused.constFirst().at(0).toString()));
    QVERIFY(!refused.constFirst().at(1).toString().isEmpty());
    QTRY_COMPARE(stored.size(), 1);
    QCOMPARE(stored.constFirst().at(0).toInt(), 0);
    QVERIFY(!uid.isEmpty());
}

void TestWriteKeeper::shownRowsStayWhileWritesAreKept()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    limitPages(0);
    QVERIFY(!addTask(*m_inbox, 1).isEmpty());
    QVERIFY(m_keeper->isKeeping());
    const QString uid = m_inbox->appendRowAsSibling(-1, QModelIndex(), -1, nameOf(2), QString(), QString(),
                                                    QString(ReservedUID::Inbox), true);
    QVERIFY(!uid.isEmpty());
    QVERIFY(m_inbox->indexForUID(uid, QString()).isValid());
    // A reload would read a database without the task.
    m_inbox->reloadItems();
    QVERIFY(m_inbox->indexForUID(uid, QString()).isValid());
    freeStorage();
    QVERIFY(stored.wait(StoredWithinMs));
    m_inbox->reloadItems();
    QVERIFY(m_inbox->indexForUID(uid, QString()).isValid());
}

QUORVANE_TEST_MAIN(TestWriteKeeper)
#include "tst_writekeeper.moc"
