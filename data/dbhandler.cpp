#include "dbhandler.h"

#include "dialogpresenter.h"
#include "logging.h"
#include "preferencestore.h"
#include "sqldialect.h"
#include "sqlrunner.h"
#include "storagenames.h"
#include "xadbhelper.h"

#include <QSqlDriver>
#include <QSqlError>

const char *const DBHandler::MasterConnectionName = "MASTER";

namespace {
const QString SelectionKey = QStringLiteral("prefDBDatabaseSelection");
const QString ServerAddressKey = QStringLiteral("prefDBServerAddress");
using StorageNames::DatabaseNameKey;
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

QSqlDatabase DBHandler::masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(MasterConnectionName), false);
}


bool DBHandler::createAndOpenMasterDBConnection(QWidget *)
{
    for (;;) {
        const OpenResult result = openMasterConnection();
        if (result.state == DatabaseState::Usable)
            return true;

        const int answer = askAfterFailedOpen(result);
        qCDebug(lcData) << "DIALOG RETURN VALUE: " << answer;
        if (answer == DialogPresenter::Confirm)
            XADBHelper::selectDatabaseFile(nullptr);
        else if (answer == DialogPresenter::Info)
            XADBHelper::createDatabaseFile(nullptr);
        else
            return false;
    }
}

// Every refusal offers the same three ways on; only the explanation differs.
int DBHandler::askAfterFailedOpen(const OpenResult &result)
{
    QString title = tr("Database Not Accessible");
    QString text = tr("Your previously selected database file cannot be accessed. Please select the file location "
                      "(if you moved the file) or create a new database file.\nIf you get this message after "
                      "upgrading make sure you installed the correct edition.");
    switch (result.state) {
    case DatabaseState::MadeByNewerVersion:
        title = tr("Database From a Newer Version");
        text = tr("The database \"%1\" was made by a newer version of this program, which this version cannot "
                  "read safely. It has been left exactly as it was.\nPlease install the newer version, or select "
                  "another database file or create a new one.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::ReadOnly:
        title = tr("Database Is Read-Only");
        text = tr("The database \"%1\" can be read but not changed, so none of your changes could be saved. "
                  "The file or its folder may be read-only, or you may lack the right to change it. It has been "
                  "left exactly as it was.\nPlease allow changes to it and select it again, or select another "
                  "database file or create a new one.")
                   .arg(result.databaseName);
        break;
    case DatabaseState::Incomplete:
        title = tr("Database Is Incomplete");
        text = tr("The database \"%1\" lacks parts that this program needs (%2), so none of your changes could "
                  "be saved. It has been left exactly as it was.\nPlease select a backup or another database "
                  "file, or create a new one.")
                   .arg(result.databaseName, result.missingParts.join(QStringLiteral(", ")));
        break;
    case DatabaseState::Usable:
    case DatabaseState::NotAccessible:
        break;
    }
    return DialogPresenter::current()->execDialog(title, title, text, QString(), tr("Create..."), tr("Quit"),
                                                  tr("Select..."));
}

DBHandler::OpenResult DBHandler::openMasterConnection()
{
    qCDebug(lcData) << "+ drivers available: " << QSqlDatabase::drivers();
    const QString defaultPath = XADBHelper::defaultDatabaseFilePath(true);
    qCDebug(lcData) << "DEFAULT PATH: " << defaultPath;
    writeConnectionDefaults(defaultPath);
    // Start-up reads its preferences here first: secrets that an older version
    // left in the settings file move to the secret store now.
    PreferenceStore::protectLegacySecrets();

    const int selection = PreferenceStore::intValue(SelectionKey, 0);
    const QString user = PreferenceStore::stringValue(LoginUserKey, QStringLiteral("ai1"));

    dropMasterConnection();
    if (selection != 0 && selection != 1) {
        qCWarning(lcData) << "DB open error: unknown database selection" << selection;
        return {DatabaseState::NotAccessible, QString(), {}};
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

    OpenResult result{DatabaseState::NotAccessible, db.databaseName(), {}};
    if (db.open() && isUsableDatabase(db))
        result.state = prepareSchema(db, &result.missingParts);
    if (result.state != DatabaseState::Usable) {
        qCWarning(lcData) << "DB open error:" << int(result.state) << result.missingParts << db.lastError().text();
        db.close();
        return result;
    }
    qCDebug(lcData) << "DB connection opened to: " << db.hostName() << "/" << db.databaseName();
    qCDebug(lcData) << (db.driver()->hasFeature(QSqlDriver::LastInsertId) ? "LastInsertID supported."
                                                                          : "LastInsertID not supported.");
    return result;
}

bool DBHandler::isUsableDatabase(QSqlDatabase db)
{
    // SQLite opens any file lazily; only a real read tells a database from other data.
    if (SqlDialect::of(db) == SqlDialect::PostgreSQL)
        return SqlRunner::exec(db, SqlStatement(QStringLiteral("select 1")));
    return SqlRunner::exec(db, SqlStatement(QStringLiteral("select count(*) from sqlite_master")));
}

DBHandler::DatabaseState DBHandler::prepareSchema(QSqlDatabase db, QStringList *missingParts)
{
    // A file that lost its task table but kept its version key is still ours:
    // the upgrade's schema check names what is missing.
    const bool existing = checkTableExists(db, QStringLiteral("aiitems"))
                          || checkTableExists(db, QStringLiteral("aiconfig"));
    // Settled before the first write, so a newer program's file keeps every byte.
    if (existing && storedSchemaVersion(db) > CurrentSchemaVersion)
        return DatabaseState::MadeByNewerVersion;
    if (!acceptsWrites(db))
        return DatabaseState::ReadOnly;
    if (existing) {
        qCDebug(lcData) << "ActionItem tables found at DB connection";
        return upgradeSchema(db, missingParts);
    }
    qCDebug(lcData) << "DB connection does not contain ActionItem tables. Creating tables.\n\n";
    ScopedTransaction transaction(db);
    const bool created = createSQLiteTablesOnConnection(db) && preloadTablesOnConnection(db) && transaction.commit();
    return created ? DatabaseState::Usable : DatabaseState::NotAccessible;
}

// SQLite opens a read-only file, or a file in a read-only folder, without a
// word and refuses only the first write. A write rolled back at once finds
// out and leaves the file as it was.
bool DBHandler::acceptsWrites(QSqlDatabase db)
{
    ScopedTransaction probe(db);
    if (!probe.isActive())
        return false;
    const bool written =
        checkTableExists(db, QStringLiteral("aiconfig"))
            ? SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                               {QStringLiteral("write.probe"), QString()}))
            : SqlRunner::exec(db, SqlStatement(QStringLiteral("create table aiwriteprobe (id integer)")));
    probe.rollback();
    return written;
}
