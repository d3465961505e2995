#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of the test's own, on a free port of 127.0.0.1, that
// the test stops and starts again while the program uses it; the shared test
// server is never touched. Its one user logs in without a password. Made
// with the server's own tools (initdb, pg_ctl), run as "postgres" when the
// test runs as root.
class PrivatePostgres
{
public:
    PrivatePostgres();
    ~PrivatePostgres();
    PrivatePostgres(const PrivatePostgres &) = delete;
    PrivatePostgres &operator=(const PrivatePostgres &) = delete;

    // The server's tools are installed; when not, error() says what is missing.
    bool isInstalled() const { return !m_binaries.isEmpty(); }
    QString error() const { return m_error; }

    // initdb on the first start; each waits until the server answers or is down.
    bool start();
    bool stop();

    int port() const { return m_port; }
    static QString user() { return QStringLiteral("quorvane"); }
    // A new, empty database; empty when the server refused it.
    QString createDatabase();
    // The program's database preferences name this server and database.
    void pointPreferencesAt(const QString &database) const;

private:
    bool run(const QStringList &command);

    QString m_binaries;
    QTemporaryDir m_folder;
    int m_port = 0;
    bool m_initialised = false;
    bool m_running = false;
    QString m_error;
};
