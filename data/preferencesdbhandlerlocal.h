#pragma once

#include <QObject>
#include <QString>

class QSqlDatabase;

// Creates a new database file with the whole schema and the reserved rows.
class PreferencesDBHandlerLocal : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesDBHandlerLocal(QObject *parent = nullptr);

    // True when the file at path is an SQLite database with the task tables
    // afterwards. A file that is not an SQLite database is left as it was.
    bool createDatabaseWithPath(const QString &path);

private:
    bool prepareDatabase(QSqlDatabase db);
};
