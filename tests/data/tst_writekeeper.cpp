#include "actionmodel.h"
#include "dbhandler.h"
#include "injecteddiskfull.h"
#include "keptwritesfile.h"
#include "lockholder.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "privatepostgres.h"
#include "reserveduids.h"
#include "smallfilesystem.h"
#include "sqlrunner.h"
#include "stalewrites.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "writekeeper.h"
#include "xahelper.h"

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
// With this much left, an add's journal no longer fits: its statement is refused.
constexpr qint64 FreeBytesForAStatement = 48 * 1024;
// With this much, an add's journal fits but the pages it adds do not: its
// commit is refused.
constexpr qint64 FreeBytesForACommit = 150 * 1024;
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

// Where the database meets a full disk.
enum class Storage {
    SmallFileSystem, // a real one, filled to the given free bytes
    PageLimit,       // the database's own page limit: refused at a statement
    InjectedFull,    // the database file may not grow: refused at the commit
    StoppedServer,   // not a disk: the database server goes away
};

// The kept add of these tests, renamed and noted while it waited, stored
// whole: its last name and note, and every change in the change log, in order.
void checkKeptAddStoredWhole(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select name, comment from aiitems where uid = ?"));
    query.addBindValue(uid);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Kept add renamed"));
    QCOMPARE(query.value(1).toString(), QStringLiteral("second note"));
    query.prepare(QStringLiteral("select changetype from aisynclog where uid = ? order by id"));
    query.addBindValue(uid);
    QVERIFY(query.exec());
    QStringList changes;
    while (query.next())
        changes << query.value(0).toString();
    QCOMPARE(changes, QStringList({"INSERT", "UPDATE", "UPDATE"}));
}
} // namespace

Q_DECLARE_METATYPE(Storage)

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
    void refusedCommitKeepsTheWholeTransaction_data();
    void refusedCommitKeepsTheWholeTransaction();
    void lostServerKeepsEveryAddAndConnectsAgain();
    void keptWriteOverAValueChangedMeanwhileIsToldNotStored_data();
    void keptWriteOverAValueChangedMeanwhileIsToldNotStored();
    void shortLockIsWaitedFor_data();
    void shortLockIsWaitedFor();
    void lockLongerThanTheWaitIsKeptThenStored();
    void peerWritesFailWhileLockedOrBehindKeptWrites();
    void keptWritesAreStoredInTheirOrder();
    void keptWriteRefusedForGoodIsTold();
    void writesKeptOnDiskAreStoredByTheNextRun();
    void aWriteWithoutANameIsRefusedNotKept();
    void shownRowsStayWhileWritesAreKept();

private:
    // The database accepts no more pages: a real full disk where a small file
    // system can be mounted, else the database's own page limit, which SQLite
    // answers with the same "disk full", or a database file that may not grow.
    // A stopped server refuses them as well.
    bool fillStorage(qint64 bytesLeftFree = FreeBytesForAStatement);
    bool freeStorage();
    void limitPages(int extraPages);
    bool openMasterIn(const QString &folder);
    // The master connection on a storage of that kind; skipped where the
    // machine has none.
    void openMasterOn(Storage storage);

    Storage m_storage = Storage::PageLimit;
    std::unique_ptr<SmallFilesystem> m_disk;
    std::unique_ptr<PrivatePostgres> m_server;
    std::unique_ptr<WriteKeeper> m_keeper;
    std::unique_ptr<ActionModel> m_inbox;
};

void TestWriteKeeper::init()
{
    // Connections opened from now on write through the layer that can refuse growth.
    InjectedDiskFull::install();
    TestDatabase::closeMaster();
    m_storage = Storage::PageLimit;
}

void TestWriteKeeper::cleanup()
{
    m_inbox.reset();
    m_keeper.reset();
    TestDatabase::closeMaster();
    InjectedDiskFull::setFull(false);
    m_disk.reset();
    m_server.reset();
}

bool TestWriteKeeper::openMasterIn(const QString &folder)
{
    const QString path = folder + QStringLiteral("/tasks.qvd");
    if (!TestDatabase::createSQLiteFile(path))
        return false;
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

bool TestWriteKeeper::fillStorage(qint64 bytesLeftFree)
{
    switch (m_storage) {
    case Storage::SmallFileSystem:
        return m_disk->fill(bytesLeftFree);
    case Storage::PageLimit:
        limitPages(int(bytesLeftFree / 4096));
        return true;
    case Storage::InjectedFull:
        InjectedDiskFull::setFull(true);
        return true;
    case Storage::StoppedServer:
        return m_server->stop();
    }
    return false;
}

bool TestWriteKeeper::freeStorage()
{
    switch (m_storage) {
    case Storage::SmallFileSystem:
        m_disk->free();
        return true;
    case Storage::PageLimit:
        return QSqlQuery(TestDatabase::master()).exec(QStringLiteral("pragma max_page_count = 1073741823"));
    case Storage::InjectedFull:
        InjectedDiskFull::setFull(false);
        return true;
    case Storage::StoppedServer:
        return m_server->start();
    }
    return false;
}

void TestWriteKeeper::openMasterOn(Storage storage)
{
    m_storage = storage;
    switch (storage) {
    case Storage::SmallFileSystem:
        m_disk = std::make_unique<SmallFilesystem>(SmallDiskBytes);
        if (!m_disk->isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system: ") + m_disk->error()));
        QVERIFY(openMasterIn(m_disk->path()));
        return;
    case Storage::PageLimit:
    case Storage::InjectedFull:
        QVERIFY(openMasterIn(QDir::homePath()));
        return;
    case Storage::StoppedServer:
        m_server = std::make_unique<PrivatePostgres>();
        if (!m_server->isInstalled()) {
            if (!qEnvironmentVariableIsEmpty("QUORVANE_REQUIRE_PG"))
                QFAIL(qPrintable(m_server->error()));
            QSKIP(qPrintable(m_server->error()));
        }
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        const QString database = m_server->createDatabase();
        QVERIFY2(!database.isEmpty(), qPrintable(m_server->error()));
        m_server->pointPreferencesAt(database);
        QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
        m_keeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
        m_inbox = inboxModel();
        return;
    }
}

void TestWriteKeeper::fullDiskKeepsEveryAdd_data()
{
    QTest::addColumn<Storage>("storage");
    QTest::addColumn<qint64>("bytesLeftFree");
    QTest::addColumn<bool>("refusedAtCommit");
    QTest::newRow("small file system, refused at a statement")
        << Storage::SmallFileSystem << FreeBytesForAStatement << false;
    QTest::newRow("small file system, refused at the commit")
        << Storage::SmallFileSystem << FreeBytesForACommit << true;
    QTest::newRow("page limit") << Storage::PageLimit << FreeBytesForAStatement << false;
    QTest::newRow("injected, refused at the commit") << Storage::InjectedFull << qint64(0) << true;
}

void TestWriteKeeper::fullDiskKeepsEveryAdd()
{
    QFETCH(Storage, storage);
    QFETCH(qint64, bytesLeftFree);
    QFETCH(bool, refusedAtCommit);
    openMasterOn(storage);
    if (QTest::currentTestFailed() || !m_keeper)
        return;
    const LogCapture log;
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    QSignalSpy refused(m_keeper.get(), &WriteKeeper::keptWriteRefused);
    QVERIFY(fillStorage(bytesLeftFree));

    QStringList acknowledged;
    for (int add = 0; add < Adds; ++add) {
        const QString uid = addTask(*m_inbox, add);
        QVERIFY2(!uid.isEmpty(), qPrintable(QStringLiteral("add %1 was refused").arg(add)));
        acknowledged << uid;
        QCoreApplication::processEvents();
    }
    QVERIFY2(m_keeper->isKeeping(), "the disk never filled up");
    QCOMPARE(log.text().contains(QStringLiteral("COMMIT failed")), refusedAtCommit);
    QVERIFY(stored.isEmpty());
    // Told once, with what was not saved and why.
    QTRY_COMPARE(kept.size(), 1);
    QVERIFY2(kept.constFirst().at(0).toStringList().constFirst().contains(QStringLiteral("Kept add")),
             qPrintable(kept.constFirst().at(0).toStringList().join(QStringLiteral(", "))));
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), SqlDialect::Trouble::DiskFull);
    // A try while the disk is still full keeps everything.
    QVERIFY(!m_keeper->storeKeptWrites());
    QCOMPARE(m_keeper->keptCount() + storedNotes(TestDatabase::master()).size(), Adds);
    QVERIFY(refused.isEmpty());

    QVERIFY(freeStorage());
    QVERIFY(stored.wait(StoredWithinMs));
    QCOMPARE(stored.constFirst().at(1).toBool(), false);
    QVERIFY(!m_keeper->isKeeping());
    const QHash<QString, QString> notes = storedNotes(TestDatabase::master());
    QCOMPARE(notes.size(), Adds);
    for (int add = 0; add < Adds; ++add)
        QCOMPARE(notes.value(acknowledged.at(add)), noteOf(add));
    QCOMPARE(kept.size(), 1);
}

void TestWriteKeeper::refusedCommitKeepsTheWholeTransaction_data()
{
    QTest::addColumn<Storage>("storage");
    QTest::addColumn<SqlDialect::Trouble>("why");
    QTest::newRow("small file system") << Storage::SmallFileSystem << SqlDialect::Trouble::DiskFull;
    QTest::newRow("injected disk full") << Storage::InjectedFull << SqlDialect::Trouble::DiskFull;
    QTest::newRow("stopped server") << Storage::StoppedServer << SqlDialect::Trouble::ServerGone;
}

// A bulk write (an import, say) runs its adds in one transaction; the
// storage fails after its statements, so that only its commit is refused.
void TestWriteKeeper::refusedCommitKeepsTheWholeTransaction()
{
    QFETCH(Storage, storage);
    QFETCH(SqlDialect::Trouble, why);
    openMasterOn(storage);
    if (QTest::currentTestFailed() || !m_keeper)
        return;
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    QSignalSpy refused(m_keeper.get(), &WriteKeeper::keptWriteRefused);
    QSqlDatabase db = TestDatabase::master();

    constexpr int Before = 5;
    constexpr int InTheTransaction = 10;
    constexpr int After = 10;
    QStringList acknowledged;
    for (int add = 0; add < Before; ++add)
        acknowledged << addTask(*m_inbox, add);
    {
        ScopedTransaction bulk(db);
        QVERIFY(bulk.isActive());
        for (int add = Before; add < Before + InTheTransaction; ++add)
            acknowledged << addTask(*m_inbox, add);
        QVERIFY(!m_keeper->isKeeping());
        QVERIFY(fillStorage(0));
        QVERIFY2(bulk.commit(), "the refused commit was dropped");
    }
    QVERIFY(m_keeper->isKeeping());
    QCOMPARE(m_keeper->keptCount(), 1);
    for (int add = Before + InTheTransaction; add < Before + InTheTransaction + After; ++add)
        acknowledged << addTask(*m_inbox, add);
    QVERIFY(!acknowledged.contains(QString()));
    QTRY_COMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), why);
    // A try while the storage still fails, its commit refused again, keeps everything.
    QVERIFY(!m_keeper->storeKeptWrites());
    QCOMPARE(m_keeper->keptCount(), 1 + After);
    QVERIFY(refused.isEmpty());

    QVERIFY(freeStorage());
    QVERIFY(stored.wait(StoredWithinMs));
    QCOMPARE(stored.constFirst().at(0).toInt(), 1 + After);
    QVERIFY(!m_keeper->isKeeping());
    const QHash<QString, QString> notes = storedNotes(db);
    QCOMPARE(notes.size(), acknowledged.size());
    for (int add = 0; add < acknowledged.size(); ++add)
        QCOMPARE(notes.value(acknowledged.at(add)), noteOf(add));
    QCOMPARE(kept.size(), 1);
    QVERIFY(refused.isEmpty());
}

void TestWriteKeeper::lostServerKeepsEveryAddAndConnectsAgain()
{
    openMasterOn(Storage::StoppedServer);
    if (QTest::currentTestFailed() || !m_keeper)
        return;
    PrivatePostgres &server = *m_server;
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
}

void TestWriteKeeper::keptWriteOverAValueChangedMeanwhileIsToldNotStored_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("task renamed") << "aiitems" << "name";
    QTest::newRow("task moved to a project") << "aiitems" << "aiprojects_uid";
    QTest::newRow("project note") << "aiprojects" << "comment";
    QTest::newRow("tasks moved together to a project") << "aiitems" << "several aiprojects_uid";
}

// A write kept while the server was gone is stored over the values the
// program read: another program's newer value, stored before the server
// let the kept write in, stays, and the user is told as of any stale write.
void TestWriteKeeper::keptWriteOverAValueChangedMeanwhileIsToldNotStored()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    openMasterOn(Storage::StoppedServer);
    if (QTest::currentTestFailed() || !m_keeper)
        return;
    PrivatePostgres &server = *m_server;
    const QString taskUID = addTask(*m_inbox, 0);
    const QString secondTaskUID = addTask(*m_inbox, 1);
    const bool together = column.startsWith(QLatin1String("several "));
    if (together)
        column = column.mid(int(strlen("several ")));
    const QString projectUID = QStringLiteral("P-GARDEN");
    QSqlQuery project(TestDatabase::master());
    QVERIFY(project.exec(QStringLiteral("insert into aiprojects (uid, name) values ('P-GARDEN', 'Garden')")));
    const bool onTask = table == QLatin1String("aiitems");
    const QString uid = onTask ? taskUID : projectUID;
    m_inbox->reloadItems();
    QCOMPARE(m_inbox->getProjectCommentForProjectUID(projectUID), QString());
    const auto garden = std::make_unique<ActionModel>(
        TestDatabase::master(), projectUID, ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1, 0,
        QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
    const SelectionReads reads{garden->getPlacesForUIDs({taskUID, secondTaskUID}),
                               garden->getChildUIDsBelowUIDs({taskUID, secondTaskUID})};
    QSignalSpy kept(m_keeper.get(), &WriteKeeper::writesKept);
    QSignalSpy stored(m_keeper.get(), &WriteKeeper::keptWritesStored);
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);

    QVERIFY2(server.stop(), qPrintable(server.error()));
    bool written = false;
    if (column == QLatin1String("name")) {
        const QModelIndex row = m_inbox->indexForUID(taskUID, QString());
        written = m_inbox->setData(row.sibling(row.row(), ActionModel::NameColumn), QStringLiteral("Mine"));
    } else if (together) {
        // Dropped on the project's list, which read the tasks while the server was there.
        written = XAHelper::moveUIDListToIndex({taskUID, secondTaskUID}, QModelIndex(), 0, garden.get(), &reads);
    } else if (column == QLatin1String("aiprojects_uid")) {
        written = m_inbox->setProjectUIDForUID(taskUID, projectUID, false, true);
    } else {
        written = m_inbox->setProjectCommentForProjectUID(projectUID, QStringLiteral("Mine"));
    }
    QVERIFY(written);
    QVERIFY(m_keeper->isKeeping());
    QTRY_COMPARE(kept.size(), 1);

    // The other program is first on the server once it is back.
    QVERIFY2(server.start(), qPrintable(server.error()));
    const QString theirs = column == QLatin1String("aiprojects_uid") ? QStringLiteral("GLOBAL COMPLETED")
                                                                     : QStringLiteral("Theirs");
    {
        QSqlDatabase other = QSqlDatabase::cloneDatabase(TestDatabase::master(), QStringLiteral("OTHER_PROGRAM"));
        QVERIFY2(other.open(), qPrintable(other.lastError().text()));
        QSqlQuery update(other);
        update.prepare(QStringLiteral("update %1 set %2=? where uid=?").arg(table, column));
        update.addBindValue(theirs);
        update.addBindValue(uid);
        QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
        QCOMPARE(update.numRowsAffected(), 1);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("OTHER_PROGRAM"));

    QVERIFY(stored.wait(StoredWithinMs));
    QVERIFY(!m_keeper->isKeeping());
    QSqlQuery now(TestDatabase::master());
    now.prepare(QStringLiteral("select %1 from %2 where uid=?").arg(column, table));
    now.addBindValue(uid);
    QVERIFY(now.exec() && now.next());
    QCOMPARE(now.value(0).toString(), theirs);
    // A move of several tasks is written whole or not at all.
    if (together) {
        QSqlQuery second(TestDatabase::master());
        second.prepare(QStringLiteral("select aiprojects_uid from aiitems where uid=?"));
        second.addBindValue(secondTaskUID);
        QVERIFY(second.exec() && second.next());
        QCOMPARE(second.value(0).toString(), QStringLiteral("GLOBAL INBOX"));
    }
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.constFirst().at(0).toString(),
             column == QLatin1String("name") ? theirs : onTask ? nameOf(0) : QStringLiteral("Garden"));
    QCOMPARE(told.constFirst().at(1).toInt(), int(GuardedWrite::Outcome::ChangedElsewhere));
    // The lost write left no change-log row for the peers.
    QSqlQuery logged(TestDatabase::master());
    logged.prepare(QStringLiteral("select count(*) from aisynclog where uid=? and changetype='UPDATE'"));
    logged.addBindValue(uid);
    QVERIFY(logged.exec() && logged.next());
    QCOMPARE(logged.value(0).toInt(), 0);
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
    // Held until let go, so that a second wait for it would last its whole time.
    LockHolder holder(TestDatabase::master().databaseName(), QStringLiteral("begin immediate"),
                      SqlDialect::BusyTimeoutMs * 3);
    holder.hold();
    const QString first = addTask(*m_inbox, 1);
    QVERIFY(m_keeper->isKeeping());
    // Behind the kept one, at once: no second wait for the lock. Half the
    // wait leaves a loaded machine room for an add of a few milliseconds.
    QElapsedTimer second;
    second.start();
    const QString next = addTask(*m_inbox, 2);
    QVERIFY2(second.elapsed() < SqlDialect::BusyTimeoutMs / 2, qPrintable(QString::number(second.elapsed())));
    QCOMPARE(m_keeper->keptCount(), 2);
    QTRY_COMPARE(kept.size(), 1);
    QCOMPARE(kept.constFirst().at(1).value<SqlDialect::Trouble>(), SqlDialect::Trouble::InUse);
    holder.letGo();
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
        const WriteKeeper::UnkeptWrites peer(db);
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
        const WriteKeeper::UnkeptWrites peer(db);
        QVERIFY(!SqlRunner::exec(db, push));
        ScopedTransaction transaction(db);
        QVERIFY(!transaction.isActive());
    }
    QVERIFY(m_keeper->storeKeptWrites());
    {
        const WriteKeeper::UnkeptWrites peer(db);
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
    checkKeptAddStoredWhole(uid);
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

// The program ends with the writes kept: on disk, they are stored by the
// next run's keeper before its own, in their order, and it tells once they are.
void TestWriteKeeper::writesKeptOnDiskAreStoredByTheNextRun()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    limitPages(0);
    const QString uid = addTask(*m_inbox, 1);
    QVERIFY(m_inbox->setValueForUID(uid, QStringLiteral("name"), QStringLiteral("Kept add renamed")));
    QCOMPARE(m_keeper->keptCount(), 2);
    const QString folder = QDir::homePath() + QStringLiteral("/kept writes");
    KeptWritesFile file(folder, TestDatabase::master());
    QVERIFY2(file.save(m_keeper->takeKeptWrites()), qPrintable(file.error()));
    QVERIFY(!m_keeper->isKeeping());
    // Taken out, the ending keeper stores none of them itself.
    QVERIFY(freeStorage());
    QVERIFY(m_keeper->storeKeptWrites());
    QVERIFY(storedNotes(TestDatabase::master()).isEmpty());

    m_keeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
    QSignalSpy earlierStored(m_keeper.get(), &WriteKeeper::earlierRunWritesStored);
    limitPages(0);
    m_keeper->keepWritesOfAnEarlierRun(KeptWritesFile(folder, TestDatabase::master()).read());
    QCOMPARE(m_keeper->keptCount(), 2);
    QVERIFY(!m_keeper->storeKeptWrites());
    // A change of this run waits behind them.
    QVERIFY(m_inbox->setCommentForUID(uid, QStringLiteral("second note")));
    QCOMPARE(m_keeper->keptCount(), 3);
    QVERIFY(freeStorage());
    QVERIFY(m_keeper->storeKeptWrites());
    QCOMPARE(earlierStored.size(), 1);
    QCOMPARE(earlierStored.constFirst().at(0).toInt(), 2);
    checkKeptAddStoredWhole(uid);
}

// Kept, it would be stored later past the check of names.
void TestWriteKeeper::aWriteWithoutANameIsRefusedNotKept()
{
    QVERIFY(openMasterIn(QDir::homePath()));
    limitPages(0);
    QVERIFY(!addTask(*m_inbox, 1).isEmpty());
    QCOMPARE(m_keeper->keptCount(), 1);
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(!SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiitems (uid, name) values (?, ?)"),
                                              {QStringLiteral("T-NAMELESS"), QString()})));
    QCOMPARE(m_keeper->keptCount(), 1);
    QVERIFY(freeStorage());
    QVERIFY(m_keeper->storeKeptWrites());
    QCOMPARE(storedNotes(db).size(), 1);
    QCOMPARE(SqlRunner::value(db, SqlStatement(QStringLiteral("select count(*) from aiitems where name is null")))
                 .toInt(),
             0);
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
