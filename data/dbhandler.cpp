#include "dbhandler.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "preferencestore.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "xadbhelper.h"

#include <QSqlDriver>
#include <QSqlError>

const char *const DBHandler::MasterConnectionName = "MASTER";

namespace {
const QString SelectionKey = QStringLiteral("prefDBDatabaseSelection");
const QString ServerAddressKey = QStringLiteral("prefDBServerAddress");
const QString DatabaseNameKey = QStringLiteral("prefDBDatabaseName");
const QString LoginUserKey = QStringLiteral("prefDBLoginUser");
const QString LoginPasswordKey = QStringLiteral("prefDBLoginPassword");
const int DefaultPostgresPort = 5432;

QString masterName()
{
    return QString::fromLatin1(DBHandler::MasterConnectionName);
}

void writeConnectionDefaults(const QString &defaultPath)
{
    const QList<QPair<QString, QVariant>> defaults = {
        {SelectionKey, 0},
        {ServerAddressKey, defaultPath},
        {DatabaseNameKey, defaultPath},
        {LoginUserKey, QStringLiteral("ai1")},
    };
    // The password has no stored default: an absent secret reads as empty.
    for (const auto &entry : defaults) {
        if (!PreferenceStore::contains(entry.first))
            PreferenceStore::setValue(entry.first, entry.second);
    }
}

// Closes and forgets an earlier "MASTER" so the new one replaces it cleanly.
void dropMasterConnection()
{
    if (!QSqlDatabase::contains(masterName()))
        return;
    {
        QSqlDatabase old = QSqlDatabase::database(masterName(), false);
        old.close();
    }
    QSqlDatabase::removeDatabase(masterName());
}

void splitServerAddress(const QString &address, QString *host, int *port)
{
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    bool numeric = false;
    const int parsedPort = colon > 0 ? address.mid(colon + 1).toInt(&numeric) : 0;
    *host = numeric ? address.left(colon) : address;
    *port = numeric ? parsedPort : DefaultPostgresPort;
}
} // namespace

QString escapeSQLQuotes(const QString &value)
{
    QString escaped = value;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

bool DBHandler::createAndOpenMasterDBConnection(QWidget *)
{
    for (;;) {
        if (openMasterConnection() == OpenOutcome::Opened)
            return true;

        const int answer = DialogPresenter::current()->execDialog(
            tr("Database Not Accessible"), tr("Database Not Accessible"),
            tr("Your previously selected database file cannot be accessed. Please select the file location "
               "(if you moved the file) or create a new database file.\nIf you get this message after "
               "upgrading make sure you installed the correct edition."),
            QString(), tr("Create..."), tr("Quit"), tr("Select..."));
        qCDebug(lcData) << "DIALOG RETURN VALUE: " << answer;
        if (answer == DialogPresenter::Confirm)
            XADBHelper::selectDatabaseFile(nullptr);
        else if (answer == DialogPresenter::Info)
            XADBHelper::createDatabaseFile(nullptr);
        else
            return false;
    }
}

DBHandler::OpenOutcome DBHandler::openMasterConnection()
{
    qCDebug(lcData) << "+ drivers available: " << QSqlDatabase::drivers();
    const QString defaultPath = XADBHelper::defaultDatabaseFilePath(true);
    qCDebug(lcData) << "DEFAULT PATH: " << defaultPath;
    writeConnectionDefaults(defaultPath);

    const int selection = PreferenceStore::intValue(SelectionKey, 0);
    const QString user = PreferenceStore::stringValue(LoginUserKey, QStringLiteral("ai1"));

    dropMasterConnection();
    if (selection != 0 && selection != 1) {
        qCWarning(lcData) << "DB open error: unknown database selection" << selection;
        return OpenOutcome::Failed;
    }
    const SqlDialect::Kind kind = selection == 1 ? SqlDialect::PostgreSQL : SqlDialect::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(SqlDialect::driverName(kind), masterName());
    if (kind == SqlDialect::PostgreSQL) {
        QString host;
        int port = DefaultPostgresPort;
        splitServerAddress(PreferenceStore::stringValue(ServerAddressKey), &host, &port);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(PreferenceStore::stringValue(DatabaseNameKey));
        db.setUserName(user);
        db.setPassword(PreferenceStore::stringValue(LoginPasswordKey));
    } else {
        db.setDatabaseName(XADBHelper::pathForActiveDatabaseFile(true));
    }
    qCDebug(lcData) << "OPENING " << db.hostName() << db.databaseName() << user;

    if (!db.open() || !isUsableDatabase(db) || !prepareSchema(db)) {
        qCWarning(lcData) << "DB open error:" << db.lastError().text();
        db.close();
        return OpenOutcome::Failed;
    }
    qCDebug(lcData) << "DB connection opened to: " << db.hostName() << "/" << db.databaseName();
    qCDebug(lcData) << (db.driver()->hasFeature(QSqlDriver::LastInsertId) ? "LastInsertID supported."
                                                                          : "LastInsertID not supported.");
    return OpenOutcome::Opened;
}

bool DBHandler::isUsableDatabase(QSqlDatabase db)
{
    // SQLite opens any file lazily; only a real read tells a database from other data.
    if (SqlDialect::of(db) == SqlDialect::PostgreSQL)
        return SqlRunner::exec(db, SqlStatement(QStringLiteral("select 1")));
    return SqlRunner::exec(db, SqlStatement(QStringLiteral("select count(*) from sqlite_master")));
}

bool DBHandler::prepareSchema(QSqlDatabase db)
{
    if (checkTableExists(db, QStringLiteral("aiitems"))) {
        qCDebug(lcData) << "ActionItem tables found at DB connection";
        return fixupDB(db);
    }
    qCDebug(lcData) << "DB connection does not contain ActionItem tables. Creating tables.\n\n";
    ScopedTransaction transaction(db);
    return createSQLiteTablesOnConnection(db) && preloadTablesOnConnection(db) && transaction.commit();
}
