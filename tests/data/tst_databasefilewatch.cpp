#include "actionmodel.h"
#include "backgroundreader.h"
#include "databasefilewatch.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "testdatabase.h"
#include "writekeeper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString ReadConnection = QStringLiteral("stored names");

std::unique_ptr<ActionModel> inboxModel()
{
    return std::make_unique<ActionModel>(TestDatabase::master(), QString(ReservedUID::Inbox),
                                         ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1, 0,
                                         QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
}

QString addTask(ActionModel &model, const QString &name)
{
    return model.appendRowToCollection(ReservedUID::Inbox, name, QString(), QString(), QString(), QString(), QString(),
                                       QString());
}

// The task names a file stores, read through a connection of its own that
// creates nothing where there is no file.
QStringList storedNames(const QString &path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ReadConnection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select name from aiitems where aiprojects_uid = 'GLOBAL INBOX' order by id"),
                            db);
            while (query.next())
                names << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(ReadConnection);
    return names;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

enum class Change { Moved, Deleted, Replaced };
} // namespace

Q_DECLARE_METATYPE(Change)

// The open database file moved, deleted or replaced under the program: a
// rename and a task written afterwards are kept, not dropped; a moved file is
// followed to its new path and takes them there; a lost one is copied from
// the open connection to a new file, which takes them. No new connection
// makes an empty file where the database was.
class TestDatabaseFileWatch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestDatabase::closeMaster();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        m_path = QFileInfo(TestDatabase::masterDatabaseName()).absoluteFilePath();
        m_keeper = std::make_unique<WriteKeeper>(QString::fromLatin1(DBHandler::MasterConnectionName));
        m_inbox = inboxModel();
        m_watch = std::make_unique<DatabaseFileWatch>();
        m_watch->watchMasterFile();
    }

    void cleanup()
    {
        m_watch.reset();
        m_inbox.reset();
        m_keeper.reset();
        TestDatabase::closeMaster();
    }

    void changesAfterTheFileWentAreKeptAndStored_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("moved") << Change::Moved;
        QTest::newRow("deleted") << Change::Deleted;
        QTest::newRow("replaced") << Change::Replaced;
    }

    void changesAfterTheFileWentAreKeptAndStored()
    {
        QFETCH(Change, change);
        const QString uid = addTask(*m_inbox, QStringLiteral("Call Anna"));
        QVERIFY(!uid.isEmpty());
        QCOMPARE(storedNames(m_path), QStringList{QStringLiteral("Call Anna")});

        QTemporaryDir folder;
        const QString elsewhere = folder.path();
        const QString movedTo = elsewhere + QStringLiteral("/moved.qvd");
        const QString other = elsewhere + QStringLiteral("/other.qvd");
        QByteArray replacement;
        switch (change) {
        case Change::Moved:
            QVERIFY(QFile::rename(m_path, movedTo));
            break;
        case Change::Deleted:
            QVERIFY(QFile::remove(m_path));
            break;
        case Change::Replaced: {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Another program's file, not ours");
            file.close();
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(m_path).constData()) == 0);
            replacement = digestOf(m_path);
            break;
        }
        }
        QSignalSpy moved(m_watch.get(), &DatabaseFileWatch::fileMoved);
        QSignalSpy lost(m_watch.get(), &DatabaseFileWatch::fileLost);

        // A rename and a new task after the file went: both are acknowledged and kept.
        QVERIFY(m_inbox->setValueForUID(uid, QStringLiteral("name"), QStringLiteral("Call Anna at noon")));
        QVERIFY(!addTask(*m_inbox, QStringLiteral("Typed afterwards")).isEmpty());
        QVERIFY(m_keeper->isKeeping());
        QCOMPARE(m_keeper->keptCount(), 2);

        const QStringList expected{QStringLiteral("Call Anna at noon"), QStringLiteral("Typed afterwards")};
        QString storedAt;
        if (change == Change::Moved) {
            QCOMPARE(m_watch->check(), DatabaseFileWatch::Situation::Moved);
            QCOMPARE(moved.size(), 1);
            QCOMPARE(moved.at(0).at(1).toString(), movedTo);
            storedAt = movedTo;
        } else {
            QCOMPARE(m_watch->check(),
                     change == Change::Deleted ? DatabaseFileWatch::Situation::Deleted
                                               : DatabaseFileWatch::Situation::Replaced);
            QCOMPARE(lost.size(), 1);
            // Told once, however often it is looked at.
            m_watch->check();
            QCOMPARE(lost.size(), 1);
            storedAt = elsewhere + QStringLiteral("/saved.qvd");
            QString error;
            QVERIFY2(DBHandler::copyMasterTo(storedAt, &error), qPrintable(error));
        }
        QVERIFY(DBHandler::reopenMasterAt(storedAt));
        QVERIFY(m_keeper->storeKeptWrites());
        QCOMPARE(storedNames(storedAt), expected);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), storedAt);
        // Nothing is left or made where the database was, and a replacement stays as it was.
        if (change == Change::Replaced)
            QCOMPARE(digestOf(m_path), replacement);
        else
            QVERIFY2(!QFileInfo::exists(m_path), "a file was made where the database was");

        // The database goes on at its new place.
        m_watch->watchMasterFile();
        QVERIFY(!addTask(*m_inbox, QStringLiteral("Written later")).isEmpty());
        QVERIFY(!m_keeper->isKeeping());
        QCOMPARE(storedNames(storedAt), expected + QStringList{QStringLiteral("Written later")});
        QCOMPARE(m_watch->check(), DatabaseFileWatch::Situation::InPlace);
    }

    void aBackgroundReadAfterTheFileWentOpensNothing_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("deleted") << false;
        QTest::newRow("replaced") << true;
    }

    // A read in the background after the file went opens nothing: it makes
    // no empty database where the file was, and reads no file put there.
    void aBackgroundReadAfterTheFileWentOpensNothing()
    {
        QFETCH(bool, replaced);
        addTask(*m_inbox, QStringLiteral("Call Anna"));
        QVERIFY(QFile::remove(m_path));
        QByteArray replacement;
        if (replaced) {
            QVERIFY(TestDatabase::createSQLiteFile(m_path));
            replacement = digestOf(m_path);
        }
        BackgroundReader reader(QString::fromLatin1(DBHandler::MasterConnectionName));
        int answers = 0;
        bool opened = true;
        reader.read<bool>([](QSqlDatabase db) { return db.isOpen(); }, this, [&](const bool &open) {
            opened = open;
            ++answers;
        });
        QTRY_COMPARE(answers, 1);
        QVERIFY(!opened);
        if (replaced)
            QCOMPARE(digestOf(m_path), replacement);
        else
            QVERIFY2(!QFileInfo::exists(m_path), "a file was made where the database was");
    }

private:
    QString m_path;
    std::unique_ptr<WriteKeeper> m_keeper;
    std::unique_ptr<ActionModel> m_inbox;
    std::unique_ptr<DatabaseFileWatch> m_watch;
};

QTEST_MAIN(TestDatabaseFileWatch)
#include "tst_databasefilewatch.moc"
