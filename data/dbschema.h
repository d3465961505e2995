#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one definition of the database: tables in order of creation, their
// columns with declared types, and their indexes.
struct DBColumn
{
    QString name;
    QString declaration; // declared type, default and constraint as written for SQLite
};

struct DBIndex
{
    QString name;
    QString columns; // as written between the parentheses
};

struct DBTable
{
    QString name;
    QString createPrefix; // the statement text up to the column list
    QList<DBColumn> columns;
    QList<DBIndex> indexes;

    QStringList columnNames() const;
    bool hasColumn(const QString &column) const;
};

class DBSchema
{
public:
    static const QList<DBTable> &tables();
    static const DBTable *table(const QString &name);
    // True when the table exists in the schema and has that column; names that
    // come from callers are checked here before they reach SQL text.
    static bool isKnownColumn(const QString &table, const QString &column);
};
