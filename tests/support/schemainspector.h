#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

// Reads what a database really holds, through the driver's own catalogue.
class SchemaInspector
{
public:
    explicit SchemaInspector(QSqlDatabase db) : m_db(db) {}

    QStringList tables() const;                        // sorted, without the engine's own tables
    QStringList columns(const QString &table) const;   // in table order, lower case
    QStringList indexes() const;                       // sorted, lower case, without primary keys
    QStringList indexColumns(const QString &index) const;
    int rowCount(const QString &table) const;
    QString configVersion() const;

private:
    bool isPostgres() const;
    QStringList column(const QString &sql, const QVariantList &values = {}) const;

    QSqlDatabase m_db;
};
