/*
 * Sets up the databases that tests run on and opens "MASTER" on them. A test takes a backend from
 * the rows of addBackendRows() and passes it to openFreshMaster(), which makes a file or a server
 * database, writes its place into the preferences and lets DBHandler open it. The names of server
 * databases and roles gather in process-wide lists, and a routine run at the application's end
 * drops them.
 */
#include "testdatabase.h"

#include "databasefilelock.h"
#include "dbhandler.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

const char *const TestDatabase::SQLite = "sqlite";
const char *const TestDatabase::PostgreSQL = "postgres";

namespace {
QString env(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}
} // namespace

void TestDatabase::addBackendRows()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow(SQLite) << QString::fromLatin1(SQLite);
    QTest::newRow(PostgreSQL) << QString::fromLatin1(PostgreSQL);
}

bool TestDatabase::postgresConfigured()
{
    return !env("QUORVANE_TEST_PG_HOST").isEmpty();
}

bool TestDatabase::backendAvailable(const QString &backend)
{
    if (backend != QLatin1String(PostgreSQL) || postgresConfigured())
        return true;
    // qFail() and qSkip() only record the outcome and the test function goes on, so the caller has
    // to return on false, as QUORVANE_REQUIRE_BACKEND does.
    if (!qEnvironmentVariableIsEmpty("QUORVANE_REQUIRE_PG")) {
        QTest::qFail("PostgreSQL server required but QUORVANE_TEST_PG_HOST is not set", __FILE__, __LINE__);
        return false;
    }
    QTest::qSkip("no PostgreSQL test server configured", __FILE__, __LINE__);
    return false;
}

namespace {

QStringList &createdServerDatabases()
{
    static QStringList names;
    return names;
}

QStringList &createdServerRoles()
{
    static QStringList names;
    return names;
}

// Runs one statement on the server's maintenance database.
void runOnServer(const QString &statement)
{
    TestDatabase::runOnServerDatabase(QStringLiteral("postgres"), statement);
}

// Called while the application object is torn down: the test's own
// connections may still be open, so the drop forces them closed.
void dropCreatedServerDatabases()
{
    // Databases go first: the server refuses to drop a role while objects in a database still
    // belong to it or grant it rights.
    for (const QString &name : qAsConst(createdServerDatabases()))
        runOnServer(QStringLiteral("drop database if exists ") + name + QStringLiteral(" with (force)"));
    createdServerDatabases().clear();
    for (const QString &name : qAsConst(createdServerRoles()))
        runOnServer(QStringLiteral("drop role if exists ") + name);
    createdServerRoles().clear();
}

} // namespace

bool TestDatabase::runOnServerDatabase(const QString &database, const QString &statement)
{
    bool ran = false;
    {
        // The inner block ends the lives of admin and query before removeDatabase(), which would
        // otherwise warn that the connection is still in use. The next call can then add the same
        // name again.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("TESTADMIN"));
        admin.setHostName(env("QUORVANE_TEST_PG_HOST"));
        admin.setPort(env("QUORVANE_TEST_PG_PORT").toInt());
        admin.setUserName(env("QUORVANE_TEST_PG_USER"));
        admin.setPassword(env("QUORVANE_TEST_PG_PASSWORD"));
        admin.setDatabaseName(database);
        if (!admin.open())
            qWarning() << "cannot reach the test server:" << admin.lastError().text();
        QSqlQuery query(admin);
        // No transaction is started, as PostgreSQL does not create or drop databases inside one.
        // After a failed open this fails too, so the result is false.
        ran = query.exec(statement);
        if (!ran)
            qWarning() << "test server statement failed:" << query.lastError().text();
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("TESTADMIN"));
    return ran;
}

QString TestDatabase::createServerRole(const QString &password)
{
    // Random hex digits keep the names of separate runs apart. Id128 has no braces or dashes, so
    // the name needs no quotes in SQL.
    const QString name = QStringLiteral("qtest_role_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    runOnServer(QStringLiteral("create role %1 login password '%2'").arg(name, password));
    // Tested before the append, so that only the first name of either kind registers the routine:
    // a role followed by a database registers it once.
    if (createdServerDatabases().isEmpty() && createdServerRoles().isEmpty())
        qAddPostRoutine(dropCreatedServerDatabases);
    createdServerRoles().append(name);
    return name;
}

QString TestDatabase::createServerDatabase()
{
    const QString name = QStringLiteral("qtest_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    runOnServer(QStringLiteral("create database ") + name);
    if (createdServerDatabases().isEmpty() && createdServerRoles().isEmpty())
        qAddPostRoutine(dropCreatedServerDatabases);
    createdServerDatabases().append(name);
    return name;
}

void TestDatabase::pointPreferencesAtServer(const QString &databaseName)
{
    // 1 selects the server; openMaster() writes 0 for a file.
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"),
                              env("QUORVANE_TEST_PG_HOST") + QLatin1Char(':') + env("QUORVANE_TEST_PG_PORT"));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), databaseName);
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), env("QUORVANE_TEST_PG_USER"));
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), env("QUORVANE_TEST_PG_PASSWORD"));
}

QString TestDatabase::freshSQLitePath()
{
    const QString folder = QDir::homePath() + QStringLiteral("/databases");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".qvd");
}

bool TestDatabase::openFreshMaster(const QString &backend)
{
    closeMaster();
    if (backend == QLatin1String(PostgreSQL))
        return openMaster(backend, createServerDatabase());
    const QString path = freshSQLitePath();
    return createSQLiteFile(path) && openMaster(backend, path);
}

bool TestDatabase::createSQLiteFile(const QString &path)
{
    QFile::remove(path);
    return PreferencesDBHandlerLocal().createDatabaseWithPath(path);
}

bool TestDatabase::openMaster(const QString &backend, const QString &databaseName)
{
    closeMaster();
    if (backend == QLatin1String(PostgreSQL)) {
        pointPreferencesAtServer(databaseName);
    } else {
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), databaseName);
    }
    // The call is given no database name, so the preferences have to be written before it.
    return DBHandler().createAndOpenMasterDBConnection(nullptr);
}

QString TestDatabase::masterDatabaseName()
{
    // Read from the preferences, not from the connection, so it follows any later change of that
    // value.
    return PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName"));
}

QSqlDatabase TestDatabase::master()
{
    // False keeps Qt from opening a closed connection on the way.
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}

void TestDatabase::closeMaster()
{
    // The test is done with the file: another program may have it.
    DatabaseFileLock::release();
    const QString name = QString::fromLatin1(DBHandler::MasterConnectionName);
    if (!QSqlDatabase::contains(name))
        return;
    // The temporary handle dies with this statement, so it is no longer in use when
    // removeDatabase() runs. Handles and queries a test took from master() must be gone by then as
    // well.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}
