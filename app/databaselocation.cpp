/*
 * Takes a connection's settings into plain members, so that they can be written back as
 * preferences after the connection itself is gone.
 */
#include "databaselocation.h"

#include "preferencestore.h"

DatabaseLocation DatabaseLocation::ofConnection(const QSqlDatabase &db)
{
    DatabaseLocation location;
    location._server = db.driverName() == QLatin1String("QPSQL");
    location._databaseName = db.databaseName();
    if (location._server) {
        // Host and port share one text: host "db" with port 5433 gives "db:5433". Qt reports an
        // unset port as -1, which leaves the host alone.
        location._serverAddress =
            db.port() > 0 ? db.hostName() + QLatin1Char(':') + QString::number(db.port()) : db.hostName();
        location._user = db.userName();
        location._password = db.password();
    }
    return location;
}

void DatabaseLocation::writeToPreferences() const
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), _server ? 1 : 0);
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), _databaseName);
    // For a file database the stored server address and login stay as they are.
    if (!_server)
        return;
    PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), _serverAddress);
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), _user);
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), _password);
}
