#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one definition of the database: tables in order of creation, their
// columns with declared types, their indexes, and what the synchronisations
// need to know of them.
struct DBColumn
{
    QString name;
    QString declaration; // declared type, default and constraint as written for SQLite
    // Synchronised empty text means "no value": it is stored as NULL, and a
    // NULL travels to the phone as an empty attribute.
    bool emptyMeansNull = false;
};

struct DBIndex
{
    QString name;
    QString columns; // as written between the parentheses
    // Then the terms of a list's order and its row id column, as
    // SqlDialect::orderBy places them: the index reads the rows of one value
    // of the columns in that list's order.
    QStringList order = {};
    QString orderRowId = {};
};

// The private cloud's scripts for a record's changes; no script, no push of
// that change.
struct DBCloudScripts
{
    QString insert;
    QString update;
    QString remove;
};

struct DBSync
{
    // Places count from 1; NotSynchronised keeps a table out.
    static constexpr int NotSynchronised = 0;

    int phoneOrder = NotSynchronised;    // place in the phone's change document
    int fullPushOrder = NotSynchronised; // place in a full push to the private cloud
    DBCloudScripts cloud;                // a table with an insert script is pushed to the cloud
    QString phoneElement;                // the phone format's name of the table, where it differs
};

struct DBTable
{
    QString name;
    QString createPrefix; // the statement text up to the column list
    QList<DBColumn> columns;
    QList<DBIndex> indexes;
    DBSync sync;

    QStringList columnNames() const;
    bool hasColumn(const QString &column) const;
    // The column of that name in any case, or null.
    const DBColumn *column(const QString &name) const;
    bool isCloudSynchronised() const;
    // The table's element name in the phone's change document.
    QString phoneElement() const;
};

class DBSchema
{
public:
    static const QList<DBTable> &tables();
    static const DBTable *table(const QString &name);
    // True when the table exists in the schema and has that column; names that
    // come from callers are checked here before they reach SQL text.
    static bool isKnownColumn(const QString &table, const QString &column);

    // The synchronisations read their tables here, so that marking a table
    // is the only edit a new synchronised table needs.
    // Element names of the phone's change document, in document order.
    static QStringList phoneDocumentElements(const QList<DBTable> &tables = DBSchema::tables());
    // Tables of a full push to the private cloud, in push order.
    static QStringList fullPushTables(const QList<DBTable> &tables = DBSchema::tables());
};
