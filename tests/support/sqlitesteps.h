#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

// The work SQLite does for the statements one connection runs while this
// lives, in steps of its virtual machine: a statement that walks a list's
// rows takes steps by the row, one that goes straight to its row a few
// dozen. Only statements whose text starts with the prefix count.
class SQLiteSteps
{
public:
    SQLiteSteps(const QSqlDatabase &db, const QString &prefix);
    ~SQLiteSteps();
    SQLiteSteps(const SQLiteSteps &) = delete;
    SQLiteSteps &operator=(const SQLiteSteps &) = delete;

    bool isWatching() const { return m_handle != nullptr; }
    qint64 steps() const { return m_steps; }
    int statements() const { return m_statements; }

private:
    static int profiled(unsigned type, void *self, void *statement, void *elapsed);

    sqlite3 *m_handle = nullptr;
    QByteArray m_prefix;
    qint64 m_steps = 0;
    int m_statements = 0;
};
