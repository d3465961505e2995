#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Short texts the cloud client keeps about single records, in the database's
// aiconfig table under one key prefix: they outlive the program, and they
// commit with the write that made them. Read once per database, so that a
// record without any costs no statement.
class CloudRecordNotes
{
public:
    // aiconfig's value column holds this much on a server.
    static constexpr int MaxText = 255;

    explicit CloudRecordNotes(const QString &prefix);

    // False when the notes cannot be read.
    bool isReadable(const QSqlDatabase &db);
    // The record's note; false when there is none or the notes cannot be read.
    bool find(const QSqlDatabase &db, const QString &table, const QString &uid, QString *text);
    // False when it could not be stored.
    bool write(const QSqlDatabase &db, const QString &table, const QString &uid, const QString &text);
    void remove(const QSqlDatabase &db, const QString &table, const QString &uid);
    void removeAll(const QSqlDatabase &db);
    // Removes every note whose text the test names.
    void removeWhere(const QSqlDatabase &db, const std::function<bool(const QString &text)> &test);

private:
    QString keyOf(const QString &table, const QString &uid) const;

    QString m_prefix;
    // The notes by key, for the database m_database names, as this program
    // read and wrote them.
    QString m_database;
    bool m_loaded = false;
    QHash<QString, QString> m_known;
};
