#pragma once

#include <QSqlDatabase>
#include <QString>

// Where a database connection points, in the terms of the database
// preferences, so that a failed switch can return to the database before.
class DatabaseLocation
{
public:
    static DatabaseLocation ofConnection(const QSqlDatabase &db);
    bool isValid() const { return !_databaseName.isEmpty(); }
    void writeToPreferences() const;

private:
    bool _server = false;
    QString _serverAddress;
    QString _databaseName;
    QString _user;
    QString _password;
};
