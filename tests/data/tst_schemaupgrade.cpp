#include "dbhandler.h"
#include "dbschema.h"
#include "injecteddiskfull.h"
#include "itemname.h"
#include "lockholder.h"
#include "preferencestore.h"
#include "readonlypath.h"
#include "schemainspector.h"
#include "sqldialect.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "writekeeper.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <memory>

namespace {
const QString SideConnection = QStringLiteral("FIXTURE");

// Runs statements on an SQLite file through a connection of its own.
bool runOnFile(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), SideConnection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                qWarning() << statement << query.lastError().text();
                ok = false;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(SideConnection);
    return ok;
}

// Writes the statements of an SQL script into a new SQLite file.
bool buildFromScript(const QString &path, const QString &scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return false;
    QStringList statements;
    for (const QString &line : QString::fromUtf8(script.readAll()).split(QLatin1Char('\n'))) {
        const QString statement = line.trimmed();
        if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
            statements << statement;
    }
    return runOnFile(path, statements);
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

const QString NewerVersion = QStringLiteral("update aiconfig set value='99' where ckey='database.tables.version'");
const QString NewerVersionTitle = QStringLiteral("Database From a Newer Version");
const QString IncompleteTitle = QStringLiteral("Database Is Incomplete");
const QString ReadOnlyTitle = QStringLiteral("Database Is Read-Only");
const QString VersionNotKnownTitle = QStringLiteral("Database Version Not Known");
const QString OtherProgramTitle = QStringLiteral("Database of Another Program");
const QString DamagedTitle = QStringLiteral("Database Is Damaged");
const QString InUseTitle = QStringLiteral("Database In Use");
const QString NotADatabaseTitle = QStringLiteral("Not a Database");
const QString DiskFullTitle = QStringLiteral("Disk Full");
const QString EmptyFileTitle = QStringLiteral("Database File Is Empty");
const QString OtherProgramsTable = QStringLiteral("create table recipes (id integer primary key, title text)");

QString versionSetTo(const QString &text)
{
    return QStringLiteral("update aiconfig set value='%1' where ckey='database.tables.version'").arg(text);
}

// What a database file starts as before a case changes it.
enum class Base { EmptyFile, VersionOne, Current, RandomBytes };
// What loses its write permission before the open.
enum class Protection { None, File, Folder };
// What else stands in the way of the open: the file cut short (a copy that
// broke off), another program's lock held for longer than the open waits, or
// a full disk on which the database file cannot grow.
enum class Obstacle { None, CutOff, HeldByAnotherProgram, DiskFull };

// A database file alone in its folder, so that the folder can be protected.
QString pathInOwnFolder()
{
    const QString folder = QDir::homePath() + QStringLiteral("/cases/") + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/tasks.qvd");
}

bool buildBase(Base base, const QString &path)
{
    switch (base) {
    case Base::EmptyFile:
        return QFile(path).open(QIODevice::WriteOnly);
    case Base::RandomBytes: {
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    case Base::VersionOne:
        return buildFromScript(path, QFINDTESTDATA("fixtures/version1.sql"));
    case Base::Current: {
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
        const bool opened = TestDatabase::createSQLiteFile(path) && DBHandler().createAndOpenMasterDBConnection(nullptr);
        TestDatabase::closeMaster();
        return opened;
    }
    }
    return false;
}

// Tables, columns, the config rows and the reserved projects: what a refused
// server database must still hold, as one text.
QString serverContent(QSqlDatabase db)
{
    const SchemaInspector inspector(db);
    QStringList content;
    for (const QString &table : inspector.tables())
        content << table + QLatin1Char('(') + inspector.columns(table).join(QLatin1Char(',')) + QLatin1Char(')');
    QSqlQuery query(db);
    query.exec(QStringLiteral("select ckey, value from aiconfig order by id"));
    while (query.next())
        content << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    content << QString::number(inspector.rowCount(QStringLiteral("aiprojects")));
    return content.join(QLatin1Char('\n'));
}
} // namespace

Q_DECLARE_METATYPE(Base)
Q_DECLARE_METATYPE(Protection)
Q_DECLARE_METATYPE(Obstacle)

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
    void aLibraryOfThisVersionGetsTheIndexesAddedToIt_data();
    void aLibraryOfThisVersionGetsTheIndexesAddedToIt();
    void configValues();
    void columnCheckIsCaseSensitiveOnSQLite();
    void eachDatabaseFileGetsItsAnswer_data();
    void eachDatabaseFileGetsItsAnswer();
    void eachServerDatabaseGetsItsAnswer_data();
    void eachServerDatabaseGetsItsAnswer();
    void olderServerDatabaseTakesNamesAsLongAsAllowed();

private:
    QString openVersionOneFixture();
    void verifyAnswer(const FakeDialogPresenter &dialogs, bool opened, const QString &refusal,
                      const QString &named, const QString &databaseName);
};

void TestSchemaUpgrade::init()
{
    // Connections opened from now on write through the layer that can refuse growth.
    InjectedDiskFull::install();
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

void TestSchemaUpgrade::aLibraryOfThisVersionGetsTheIndexesAddedToIt_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("index");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const char *index :
             {"aiitems_list_order", "aiitems_open_review", "aiitems_repeat_occurrences", "aiitemsorting_list_tasks"})
            QTest::addRow("%s, %s", backend, index) << QString::fromLatin1(backend) << QString::fromLatin1(index);
    }
}

// A library of this version made before the index of the lists' first order
// (or that of the open tasks by their review dates) was added gets it at its
// next opening, on either backend, as a new library has it.
void TestSchemaUpgrade::aLibraryOfThisVersionGetsTheIndexesAddedToIt()
{
    QFETCH(QString, backend);
    QFETCH(QString, index);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const QStringList columns = SchemaInspector(TestDatabase::master()).indexColumns(index);
    QVERIFY(!columns.isEmpty());
    QSqlQuery query(TestDatabase::master());
    QVERIFY2(query.exec(QStringLiteral("drop index ") + index), qPrintable(query.lastError().text()));
    query.finish();
    QVERIFY(!SchemaInspector(TestDatabase::master()).indexes().contains(index));
    TestDatabase::closeMaster();

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    const SchemaInspector upgraded(TestDatabase::master());
    QVERIFY(upgraded.indexes().contains(index));
    QCOMPARE(upgraded.indexColumns(index), columns);
    QCOMPARE(upgraded.configVersion(), QStringLiteral("5"));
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

void TestSchemaUpgrade::verifyAnswer(const FakeDialogPresenter &dialogs, bool opened, const QString &refusal,
                                     const QString &named, const QString &databaseName)
{
    if (!refusal.isEmpty()) {
        QVERIFY(!opened);
        QCOMPARE(dialogs.askedTitles, QStringList({refusal}));
        QVERIFY2(dialogs.askedTexts.constFirst().contains(databaseName), qPrintable(dialogs.askedTexts.constFirst()));
        QVERIFY2(dialogs.askedTexts.constFirst().contains(named), qPrintable(dialogs.askedTexts.constFirst()));
        return;
    }
    QVERIFY(opened);
    QVERIFY(dialogs.askedTitles.isEmpty());
    QSqlDatabase db = TestDatabase::master();
    QCOMPARE(SchemaInspector(db).configVersion(), QStringLiteral("5"));
    QStringList expected;
    for (const DBTable &table : DBSchema::tables())
        expected << table.name;
    QCOMPARE(SchemaInspector(db).tables(), sorted(expected));
    // The trouble this guards against: an open that succeeds and then every write fails.
    QSqlQuery query(db);
    QVERIFY2(query.exec(QStringLiteral("insert into aisynclog (uid, changetype, tablename) "
                                       "values ('t1', 'INSERT', 'aiitems')")),
             qPrintable(query.lastError().text()));
    QVERIFY2(query.exec(QStringLiteral("insert into aiitems (uid, name) values ('t1', 'Task')")),
             qPrintable(query.lastError().text()));
}

void TestSchemaUpgrade::eachDatabaseFileGetsItsAnswer_data()
{
    QTest::addColumn<Base>("base");
    QTest::addColumn<QString>("change");   // run on the file before the open
    QTest::addColumn<Protection>("protection");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("refusal");  // title of the failure dialog; empty: the open succeeds
    QTest::addColumn<QString>("named");    // what the failure dialog names besides the file
    QTest::addColumn<bool>("untouched");

    const Protection none = Protection::None;
    const Obstacle clear = Obstacle::None;
    // A file of no bytes, or of no table, is asked about, not made a database unasked.
    QTest::newRow("empty file") << Base::EmptyFile << "" << none << clear << EmptyFileTitle << "no data" << true;
    QTest::newRow("SQLite file without tables") << Base::EmptyFile << "pragma user_version = 7" << none << clear
                                                << EmptyFileTitle << "\"Make It a Database\"" << true;
    QTest::newRow("version 1") << Base::VersionOne << "" << none << clear << "" << "" << false;
    QTest::newRow("current") << Base::Current << "" << none << clear << "" << "" << true;
    QTest::newRow("version 99") << Base::Current << NewerVersion << none << clear << NewerVersionTitle << "" << true;
    QTest::newRow("version 99.0") << Base::Current << versionSetTo("99.0") << none << clear << VersionNotKnownTitle
                                  << "\"99.0\"" << true;
    QTest::newRow("version beyond any number") << Base::Current << versionSetTo("99999999999") << none << clear
                                               << VersionNotKnownTitle << "\"99999999999\"" << true;
    QTest::newRow("version in words") << Base::Current << versionSetTo("five") << none << clear
                                      << VersionNotKnownTitle << "\"five\"" << true;
    QTest::newRow("change log lost") << Base::Current << "drop table aisynclog" << none << clear << "" << "" << false;
    QTest::newRow("dispatch log lost") << Base::Current << "drop table aisyncdispatch" << none << clear << "" << ""
                                       << false;
    QTest::newRow("projects lost") << Base::Current << "drop table aiprojects" << none << clear << IncompleteTitle
                                   << "aiprojects" << true;
    QTest::newRow("tasks lost") << Base::Current << "drop table aiitems" << none << clear << IncompleteTitle
                                << "aiitems" << true;
    QTest::newRow("column lost") << Base::Current << "alter table aiitems drop column location" << none << clear
                                 << IncompleteTitle << "aiitems.location" << true;
    QTest::newRow("version 1 lost contexts") << Base::VersionOne << "drop table aicontexts" << none << clear
                                             << IncompleteTitle << "aicontexts" << true;
    QTest::newRow("another program's database") << Base::EmptyFile << OtherProgramsTable << none << clear
                                                << OtherProgramTitle << "\"Add Tables\"" << true;
    QTest::newRow("cut off") << Base::Current << "" << none << Obstacle::CutOff << DamagedTitle << "damaged" << true;
    QTest::newRow("held by another program") << Base::Current << "" << none << Obstacle::HeldByAnotherProgram
                                             << InUseTitle << "in use by another program" << true;
    QTest::newRow("read-only file") << Base::Current << "" << Protection::File << clear << ReadOnlyTitle << ""
                                    << true;
    QTest::newRow("read-only folder") << Base::Current << "" << Protection::Folder << clear << ReadOnlyTitle << ""
                                      << true;
    QTest::newRow("read-only version 1") << Base::VersionOne << "" << Protection::File << clear << ReadOnlyTitle
                                         << "" << true;
    QTest::newRow("read-only empty file") << Base::EmptyFile << "" << Protection::File << clear << EmptyFileTitle
                                          << "" << true;
    QTest::newRow("read-only version 99") << Base::Current << NewerVersion << Protection::File << clear
                                          << NewerVersionTitle << "" << true;
    QTest::newRow("random bytes") << Base::RandomBytes << "" << none << clear << NotADatabaseTitle
                                  << "not a database" << true;
    QTest::newRow("empty file on a full disk") << Base::EmptyFile << "" << none << Obstacle::DiskFull
                                               << EmptyFileTitle << "no data" << true;
    QTest::newRow("version 1 on a full disk") << Base::VersionOne << "" << none << Obstacle::DiskFull
                                              << DiskFullTitle << "free some space" << true;
    // Nothing to write: it opens, and its writes are kept until there is room.
    QTest::newRow("current on a full disk") << Base::Current << "" << none << Obstacle::DiskFull << "" << ""
                                            << true;
}

void TestSchemaUpgrade::eachDatabaseFileGetsItsAnswer()
{
    QFETCH(Base, base);
    QFETCH(QString, change);
    QFETCH(Protection, protection);
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, refusal);
    QFETCH(QString, named);
    QFETCH(bool, untouched);

    const QString path = pathInOwnFolder();
    QVERIFY(buildBase(base, path));
    if (!change.isEmpty())
        QVERIFY(runOnFile(path, {change}));
    if (obstacle == Obstacle::CutOff) {
        // Enough pages for the schema to read, the rest gone.
        QVERIFY(runOnFile(path, {QStringLiteral("create table filler (text blob)"),
                                 QStringLiteral("insert into filler values (zeroblob(200000))")}));
        QFile file(path);
        QVERIFY(file.resize(file.size() / 2));
    }
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);

    std::unique_ptr<ReadOnlyPath> readOnly;
    if (protection != Protection::None) {
        const QString folder = QFileInfo(path).path();
        readOnly = std::make_unique<ReadOnlyPath>(protection == Protection::Folder ? folder : path);
        const QString written = protection == Protection::Folder ? folder + QStringLiteral("/other") : path;
        QVERIFY2(!QFile(written).open(QIODevice::WriteOnly | QIODevice::Append), "the protection does not hold");
    }
    std::unique_ptr<LockHolder> otherProgram;
    if (obstacle == Obstacle::HeldByAnotherProgram) {
        otherProgram = std::make_unique<LockHolder>(path, QStringLiteral("begin exclusive"),
                                                    SqlDialect::BusyTimeoutMs + 3000);
        otherProgram->hold();
    }
    const QByteArray before = fileDigest(path);

    FakeDialogPresenter dialogs;
    // As in the program, whose keeper of refused writes is there before the open.
    const WriteKeeper keeper(QString::fromLatin1(DBHandler::MasterConnectionName));
    InjectedDiskFull::setFull(obstacle == Obstacle::DiskFull);
    const bool opened = DBHandler().createAndOpenMasterDBConnection(nullptr);
    InjectedDiskFull::setFull(false);
    otherProgram.reset();
    const QByteArray after = fileDigest(path);
    QCOMPARE(after == before, untouched);
    verifyAnswer(dialogs, opened, refusal, named, path);
}

void TestSchemaUpgrade::eachServerDatabaseGetsItsAnswer_data()
{
    QTest::addColumn<QString>("change"); // run on the database before the open; %1: its name
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("named");

    QTest::newRow("current") << "" << "" << "";
    QTest::newRow("version 99") << NewerVersion << NewerVersionTitle << "";
    QTest::newRow("change log lost") << "drop table aisynclog" << "" << "";
    QTest::newRow("projects lost") << "drop table aiprojects" << IncompleteTitle << "aiprojects";
    QTest::newRow("column lost") << "alter table aiitems drop column location" << IncompleteTitle
                                 << "aiitems.location";
    QTest::newRow("read-only") << "alter database %1 set default_transaction_read_only = on" << ReadOnlyTitle << "";
}

void TestSchemaUpgrade::eachServerDatabaseGetsItsAnswer()
{
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    QFETCH(QString, named);
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));

    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::PostgreSQL)));
    QSqlDatabase db = TestDatabase::master();
    const QString name = db.databaseName();
    if (!change.isEmpty()) {
        QSqlQuery query(db);
        QVERIFY2(query.exec(change.arg(name)), qPrintable(query.lastError().text()));
    }
    const QString before = serverContent(db);
    TestDatabase::closeMaster();

    FakeDialogPresenter dialogs;
    const bool opened = DBHandler().createAndOpenMasterDBConnection(nullptr);
    verifyAnswer(dialogs, opened, refusal, named, name);
    if (!refusal.isEmpty()) {
        QVERIFY(TestDatabase::master().open());
        QCOMPARE(serverContent(TestDatabase::master()), before);
    }
}

// A server database of the current version made when names were at most
// 255 characters long: its next opening gives the name columns room for the
// longest name allowed, and what it holds stays.
void TestSchemaUpgrade::olderServerDatabaseTakesNamesAsLongAsAllowed()
{
    QUORVANE_REQUIRE_BACKEND(QString::fromLatin1(TestDatabase::PostgreSQL));
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::PostgreSQL)));
    const QString older = QString(255, QLatin1Char('o'));
    const QString longest = QString(ItemName::MaxLength, QLatin1Char('n'));
    const QList<QPair<QString, QString>> nameColumns = {
        {QStringLiteral("aiitems"), QStringLiteral("name")},
        {QStringLiteral("aiprojects"), QStringLiteral("name")},
        {QStringLiteral("aicontexts"), QStringLiteral("subject")}};
    {
        QSqlQuery query(TestDatabase::master());
        for (const auto &column : nameColumns) {
            QVERIFY2(query.exec(QStringLiteral("alter table %1 alter column %2 type varchar(255)")
                                    .arg(column.first, column.second)),
                     qPrintable(query.lastError().text()));
        }
        query.prepare(QStringLiteral("insert into aiitems (uid, name) values ('T1', ?)"));
        query.addBindValue(older);
        QVERIFY(query.exec());
        // The fault the older declaration makes.
        query.prepare(QStringLiteral("insert into aiitems (uid, name) values ('T2', ?)"));
        query.addBindValue(longest);
        QVERIFY(!query.exec());
    }
    TestDatabase::closeMaster();

    QVERIFY(DBHandler().createAndOpenMasterDBConnection(nullptr));
    QSqlDatabase db = TestDatabase::master();
    for (const auto &column : nameColumns) {
        QCOMPARE(valueOf(db, QStringLiteral("select character_maximum_length from information_schema.columns where "
                                            "table_schema = current_schema() and table_name = ? and column_name = ?"),
                         {column.first, column.second}),
                 QString::number(ItemName::MaxLength));
    }
    QCOMPARE(valueOf(db, QStringLiteral("select name from aiitems where uid = 'T1'")), older);
    QCOMPARE(valueOf(db, QStringLiteral("select value from aiconfig where ckey = 'database.tables.version'")),
             QStringLiteral("5"));
    QSqlQuery query(db);
    for (const auto &column : nameColumns) {
        query.prepare(QStringLiteral("insert into %1 (uid, %2) values ('L1', ?)").arg(column.first, column.second));
        query.addBindValue(longest);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
}

QUORVANE_TEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
