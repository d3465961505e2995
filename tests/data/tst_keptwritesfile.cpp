/*
 * Saves kept writes through KeptWritesFile and reads them back through a new object, which has
 * only the disk to go by. A file is found from a folder and a database connection, so objects made
 * with the same pair meet at the same file. The connections here just name a database path, and no
 * slot opens them. Qt holds them in a registry for the whole process, so cleanup() empties it
 * after each run of a slot.
 */
#include "keptwritesfile.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {
// A connection that points at a database file; the file need not exist.
QSqlDatabase pointingAt(const QString &name, const QString &path)
{
    // Adding a name that is already registered replaces the earlier connection, so a test with two
    // databases gives them different names.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    return db;
}

// The statement has two placeholders, so the values are the comment and then the task's uid, in
// that order.
QList<WriteKeeper::KeptWrite> oneWrite(const QVariantList &values)
{
    const SqlStatement statement(QStringLiteral("update aiitems set comment = ? where uid = ?"), values);
    return {WriteKeeper::KeptWrite{{statement}, QStringLiteral("a change to the task \"Call Anna\""),
                                   SqlDialect::Trouble::InUse}};
}
} // namespace

// The writes a program ends with while its database refuses them, on disk
// until its next start: they come back as they were bound, only for their
// own database, and a file that cannot be read is never overwritten.
class TestKeptWritesFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // connectionNames() returns a list of its own, so removing connections does not disturb
        // the loop. The QSqlDatabase objects of the slot are gone by now; Qt warns when a removed
        // connection is still in use.
        for (const QString &name : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(name);
    }

    void valuesComeBackAsBound_data()
    {
        QTest::addColumn<QVariant>("value");
        // Null text and empty text are separate rows because a database tells them apart: the
        // first is a null QVariant of type String, the second a string of length 0 that is not
        // null.
        QTest::newRow("null text") << QVariant(QVariant::String);
        QTest::newRow("empty text") << QVariant(QString(""));
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien \"quoted\" \u00e9\u4e2d ; drop table aiitems"));
        // The cast comes before the shift, giving 1,099,511,627,776, which a 32-bit integer cannot
        // hold.
        QTest::newRow("64-bit number") << QVariant(qlonglong(1) << 40);
        QTest::newRow("fraction") << QVariant(2.5);
        // The length 3 is given because the constructor would otherwise stop at the zero byte and
        // keep only "a".
        QTest::newRow("bytes with a zero") << QVariant(QByteArray("a\0b", 3));
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC));
    }

    void valuesComeBackAsBound()
    {
        QFETCH(QVariant, value);
        QTemporaryDir folder;
        const QSqlDatabase db = pointingAt(QStringLiteral("A"), folder.filePath(QStringLiteral("a.qvd")));
        const QVariantList values = {value, QStringLiteral("T-1")};
        KeptWritesFile file(folder.filePath(QStringLiteral("kept")), db);
        QVERIFY2(file.save(oneWrite(values)), qPrintable(file.error()));

        const QList<WriteKeeper::KeptWrite> read = KeptWritesFile(folder.filePath(QStringLiteral("kept")), db).read();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.constFirst().description, QStringLiteral("a change to the task \"Call Anna\""));
        QCOMPARE(read.constFirst().why, SqlDialect::Trouble::InUse);
        QCOMPARE(read.constFirst().statements.size(), 1);
        const QVariant back = read.constFirst().statements.constFirst().values.constFirst();
        // Type and nullness are compared on their own, since QVariant's equality alone treats a
        // null string and an empty one as equal.
        QCOMPARE(back.type(), value.type());
        QCOMPARE(back.isNull(), value.isNull());
        QCOMPARE(back, value);
        // The user's data: the file is the user's alone.
        QCOMPARE(QFile::permissions(file.path()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void aFileBelongsToItsDatabase()
    {
        QTemporaryDir folder;
        const QString kept = folder.filePath(QStringLiteral("kept"));
        const QSqlDatabase first = pointingAt(QStringLiteral("A"), folder.filePath(QStringLiteral("a.qvd")));
        const QSqlDatabase second = pointingAt(QStringLiteral("B"), folder.filePath(QStringLiteral("b.qvd")));
        QVERIFY(KeptWritesFile(kept, first).save(oneWrite({QStringLiteral("for a"), QStringLiteral("T-1")})));
        // Both files share one folder, so this second save must leave the first database's writes
        // in place.
        QVERIFY(KeptWritesFile(kept, second).save(oneWrite({QStringLiteral("for b"), QStringLiteral("T-1")})));

        KeptWritesFile ofFirst(kept, first);
        const QList<WriteKeeper::KeptWrite> read = ofFirst.read();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.constFirst().statements.constFirst().values.constFirst().toString(), QStringLiteral("for a"));
        ofFirst.remove();
        QVERIFY(KeptWritesFile(kept, first).read().isEmpty());
        QCOMPARE(KeptWritesFile(kept, second).read().size(), 1);
    }

    void aDamagedFileIsPutAside()
    {
        QTemporaryDir folder;
        const QString kept = folder.filePath(QStringLiteral("kept"));
        const QSqlDatabase db = pointingAt(QStringLiteral("A"), folder.filePath(QStringLiteral("a.qvd")));
        KeptWritesFile file(kept, db);
        QVERIFY(file.save(oneWrite({QStringLiteral("a long note"), QStringLiteral("T-1")})));
        QFile written(file.path());
        QVERIFY(written.open(QIODevice::ReadWrite));
        // The full content is read before the cut, as the yardstick for what has to be found
        // beside it at the end.
        const QByteArray whole = written.readAll();
        // Losing the last five bytes stands for a write that broke off.
        QVERIFY(written.resize(whole.size() - 5));
        written.close();

        KeptWritesFile damaged(kept, db);
        QVERIFY(damaged.read().isEmpty());
        // An empty list is also what read() gives when nothing was kept, so the error text is what
        // marks the damage.
        QVERIFY(!damaged.error().isEmpty());
        // What it holds stays on disk, beside the place of the next file.
        QVERIFY(!QFile::exists(file.path()));
        const QStringList aside = QDir(kept).entryList({QStringLiteral("*.unreadable")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The next save in the same folder has to succeed and must not touch the file set aside,
        // whose bytes are compared after it.
        QVERIFY(KeptWritesFile(kept, db).save(oneWrite({QStringLiteral("later"), QStringLiteral("T-1")})));
        QFile setAside(QDir(kept).filePath(aside.constFirst()));
        QVERIFY(setAside.open(QIODevice::ReadOnly));
        QCOMPARE(setAside.readAll(), whole.left(whole.size() - 5));
    }
};

QUORVANE_TEST_MAIN(TestKeptWritesFile)
#include "tst_keptwritesfile.moc"
