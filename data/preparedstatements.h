#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlQuery>
#include <QString>

class QSqlDatabase;

// The statements prepared on one connection, kept by their text: a statement
// run again is only executed again (one round trip to a server) instead of
// being prepared, executed and released each time. It is a child of the
// connection's driver, so it lives exactly as long as the connection, and it
// is made and used only by the thread the connection belongs to, as Qt asks
// of every use of a connection: one connection, one thread, one cache.
class PreparedStatements : public QObject
{
    Q_OBJECT

public:
    // The most statements kept per connection; the least recently run goes first.
    static constexpr int Capacity = 256;

    // The connection's statements; none (nothing is kept) when the calling
    // thread is not the connection's own or the connection has no driver.
    static PreparedStatements *of(const QSqlDatabase &db);
    // Sets every statement of the connection aside; call it when the
    // connection is closed to be opened again. A connection opened again
    // without it heals as each kept statement fails once and is prepared
    // anew, but on PostgreSQL such a failure inside a transaction fails
    // the whole transaction.
    static void forget(const QSqlDatabase &db);

    // The kept query of that text, or false when there is none.
    bool find(const QString &text, QSqlQuery *query);
    void keep(const QString &text, const QSqlQuery &query);
    // A kept statement that failed is set aside: it may belong to an earlier
    // session of the connection whose server statement no longer exists, and
    // releasing it now would address that name on the new session (inside a
    // transaction, the failed release would end the transaction). Statements
    // set aside are freed with the connection, when nothing is addressed.
    void retire(const QString &text);

    int size() const { return m_kept.size(); }

private:
    explicit PreparedStatements(QObject *driver);

    struct Kept
    {
        QSqlQuery query;
        quint64 lastRun = 0;
    };
    QHash<QString, Kept> m_kept;
    QList<QSqlQuery> m_retired;
    quint64 m_runs = 0;
};
