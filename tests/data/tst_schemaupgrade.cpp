#include "dbhandler.h"
#include "dbschema.h"
#include "preferencestore.h"
#include "schemainspector.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString SideConnection = QStringLiteral("FIXTURE");

// Writes the statements of an SQL script into a new SQLite file.
bool buildFromScript(const QString &path, const QString &scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return false;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SideConnection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
            const QString statement = line.trimmed();
            if (statement.isEmpty() || statement.startsWith(QLatin1String("--")))
                continue;
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(SideConnection);
    return ok;
}

QString valueOf(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
}

QByteArray fileDigest(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void versionOneUpgradesToTheCurrentSchema();
    void versionOneValuesAreConverted_data();
    void versionOneValuesAreConverted();
    void readOnlyDatabaseIsNotRaised();
    void failedStepKeepsTheVersion();
    void creatingTwiceChangesNothing();
    void configValues();
    void columnCheckIsCaseSensitiveOnSQLite();

private:
    QString openVersionOneFixture();
};

void TestSchemaUpgrade::init()
{
    TestDatabase::closeMaster();
    QSettings().clear();
}

void TestSchemaUpgrade::cleanup()
{
    TestDatabase::closeMaster();
}

QString TestSchemaUpgrade::openVersionOneFixture()
{
    const QString path = TestDatabase::freshSQLitePath();
    if (!buildFromScript(path, QFINDTESTDATA("fixtures/version1.sql")))
        return QString();
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
    return DBHandler().createAndOpenMasterDBConnection(nullptr) ? path : QString();
}

void TestSchemaUpgrade::versionOneUpgradesToTheCurrentSchema()
{
    QVERIFY(!openVersionOneFixture().isEmpty());
    const SchemaInspector upgraded(TestDatabase::master());
    QCOMPARE(upgraded.configVersion(), QStringLiteral("5"));

    for (const DBTable &table : DBSchema::tables()) {
        QStringList expected;
        for (const QString &name : table.columnNames())
            expected << name.toLower();
        QCOMPARE(sorted(upgraded.columns(table.name)), sorted(expected));
    }
    QStringList expectedIndexes;
    for (const DBTable &table : DBSchema::tables()) {
        for (const DBIndex &index : table.indexes)
            expectedIndexes << index.name.toLower();
    }
    QCOMPARE(upgraded.indexes(), sorted(expectedIndexes));
    // The manual order table keeps its older form, with the later columns at the end.
    QCOMPARE(upgraded.columns(QStringLiteral("aiitemsorting")),
             QStringList({"id", "uid", "aiprojects_uid", "super_uid", "itemuid", "sorting", "aitype", "ai_from",
                          "ai_till"}));
    QCOMPARE(upgraded.indexColumns(QStringLiteral("aiitemsorting_manualOrder")),
             QStringList({"aiprojects_uid", "super_uid", "uid"}));

    QCOMPARE(upgraded.rowCount(QStringLiteral("aiitems")), 6);
    QCOMPARE(upgraded.rowCount(QStringLiteral("aiprojects")), 4);
    QCOMPARE(upgraded.rowCount(QStringLiteral("aisynclog")), 0);
    QCOMPARE(valueOf(TestDatabase::master(), QStringLiteral("select defaults_behaviour from aiprojects where id=-1")),
             QStringLiteral("0"));
}

void TestSchemaUpgrade::versionOneValuesAreConverted_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected");
    QTest::newRow("short form is UTC") << "short-form" << "start_dt" << "2015-03-01 10:00:00 +0000";
    QTest::newRow("offset moves to UTC") << "offset-form" << "start_dt" << "2015-03-01 08:00:00 +0000";
    QTest::newRow("date alone stays") << "date-only" << "start_dt" << "2015-03-01";
    QTest::newRow("quoted uid converted") << "it's-quoted" << "start_dt" << "2015-03-02 08:30:00 +0000";
    QTest::newRow("empty stays empty") << "it's-quoted" << "end_dt" << "";
    QTest::newRow("stored form untouched") << "stored-form" << "review_dt" << "2015-03-03 09:00:00 +0000";
    QTest::newRow("null stays null") << "no-dates" << "start_dt" << "";
    QTest::newRow("days hours minutes") << "short-form" << "duration" << "1590";
    QTest::newRow("minutes only") << "offset-form" << "duration" << "45";
    QTest::newRow("plain number stays") << "date-only" << "duration" << "90";
}

void TestSchemaUpgrade::versionOneValuesAreConverted()
{
    QFETCH(QString, uid);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QVERIFY(!openVersionOneFixture().isEmpty());
    QCOMPARE(valueOf(TestDatabase::master(), QStringLiteral("select %1 from aiitems where uid=?").arg(column), {uid}),
             expected);
}

void TestSchemaUpgrade::readOnlyDatabaseIsNotRaised()
{
    const QString path = TestDatabase::freshSQLitePath();
    QVERIFY(buildFromScript(path, QFINDTESTDATA("fixtures/version1.sql")));
    const QByteArray before = fileDigest(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SideConnection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QVERIFY(!DBHandler().fixupDB(db));
        QVERIFY(!DBHandler().checkTableExists(db, QStringLiteral("aiconfig")));
        db.close();
    }
    QSqlDatabase::removeDatabase(SideConnection);
    QCOMPARE(fileDigest(path), before);
}

void TestSchemaUpgrade::failedStepKeepsTheVersion()
{
    // A version-4 database that lost its manual order table: the version-5
    // step cannot add its columns, so the version stays and the open fails.
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    DBHandler handler;
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("drop table aiitemsorting")));
    handler.setConfigValue(db, QStringLiteral("4"), QStringLiteral("database.tables.version"));
    QVERIFY(query.exec(QStringLiteral("insert into aiitems (uid, name) values ('kept', 'Kept task')")));
    query.finish();

    QVERIFY(!handler.fixupDB(db));
    QCOMPARE(handler.getConfigValue(db, QStringLiteral("database.tables.version")), QStringLiteral("4"));
    QCOMPARE(valueOf(db, QStringLiteral("select name from aiitems where uid='kept'")), QStringLiteral("Kept task"));

    TestDatabase::closeMaster();
    QVERIFY(!DBHandler().createAndOpenMasterDBConnection(nullptr));
}

void TestSchemaUpgrade::creatingTwiceChangesNothing()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')")));
    query.finish();
    const QString path = db.databaseName();
    TestDatabase::closeMaster();
    const QByteArray before = fileDigest(path);

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QVERIFY(!DBHandler().createSQLiteTablesOnConnection(TestDatabase::master()));
    TestDatabase::closeMaster();
    QCOMPARE(fileDigest(path), before);
}

void TestSchemaUpgrade::configValues()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    DBHandler handler;
    QCOMPARE(handler.getConfigValue(db, QStringLiteral("missing.key")), QString());
    QCOMPARE(handler.setConfigValue(db, QStringLiteral("first"), QStringLiteral("some.key")), QString());
    QCOMPARE(handler.setConfigValue(db, QStringLiteral("second"), QStringLiteral("some.key")),
             QStringLiteral("first"));
    QCOMPARE(handler.getConfigValue(db, QStringLiteral("some.key")), QStringLiteral("second"));
    QCOMPARE(valueOf(db, QStringLiteral("select count(*) from aiconfig where ckey='some.key'")), QStringLiteral("1"));
}

void TestSchemaUpgrade::columnCheckIsCaseSensitiveOnSQLite()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    DBHandler handler;
    QVERIFY(handler.checkColumnExists(db, QStringLiteral("aiitemsorting"), QStringLiteral("AITYPE")));
    QVERIFY(!handler.checkColumnExists(db, QStringLiteral("aiitemsorting"), QStringLiteral("aitype")));
    QVERIFY(!handler.checkColumnExists(db, QStringLiteral("no_such_table"), QStringLiteral("id")));
    QVERIFY(handler.checkTableExists(db, QStringLiteral("aikanbanstreams")));
    QVERIFY(!handler.checkTableExists(db, QStringLiteral("aikanban")));
}

QUORVANE_TEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
