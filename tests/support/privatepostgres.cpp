/*
 * Drives the installed PostgreSQL tools to create, start and stop a server whose data, socket and
 * log lie in one temporary folder. Every initdb and pg_ctl call goes through run(), which quotes
 * the words for a shell, switches user under root and leaves the tool's output in m_error on
 * failure. The first start() creates the data and picks the port, so it comes before
 * createDatabase() and pointPreferencesAt(). Later starts reuse both, so databases and addresses
 * stay valid across a stop.
 */
#include "privatepostgres.h"

#include "preferencestore.h"

#include <QCollator>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUuid>

#include <unistd.h>

namespace {
constexpr int ToolTimeoutMs = 60000;
const QString AdminConnection = QStringLiteral("PRIVATEPGADMIN");

// The newest installed server's tools.
QString serverBinaries()
{
    QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compares digits as numbers: plain text order would put "9" after "16" and pick the older
    // server.
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(versions.begin(), versions.end(), numeric);
    for (auto version = versions.crbegin(); version != versions.crend(); ++version) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*version);
        // A version folder without both tools is passed over for the next older one.
        if (QFile::exists(bin + QStringLiteral("/pg_ctl")) && QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return QString();
}

int freePort()
{
    // The probe closes on return, which frees the port for the server to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

QString quoted(const QString &argument)
{
    QString text = argument;
    // Within single quotes a shell takes everything literally except the quote itself, which is
    // closed, escaped and reopened: it's becomes 'it'\''s'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}
} // namespace

PrivatePostgres::PrivatePostgres()
    : m_binaries(serverBinaries())
    , m_folder(QDir::tempPath() + QStringLiteral("/quorvane-private-pg-XXXXXX"))
{
    if (m_binaries.isEmpty())
        m_error = QStringLiteral("no PostgreSQL server installed under /usr/lib/postgresql");
    // The server runs as "postgres" when the test is root: it must reach the folder.
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                               | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

PrivatePostgres::~PrivatePostgres()
{
    // The folder is deleted after this body, as a member, so the server using it has to be down
    // first.
    stop();
    QSqlDatabase::removeDatabase(AdminConnection);
}

bool PrivatePostgres::run(const QStringList &command)
{
    QStringList words;
    for (const QString &word : command)
        words << quoted(word);
    QProcess process;
    // PostgreSQL's tools refuse to run as root. su takes the command as one string, which is why
    // the words are quoted and joined; the other branch uses the same form.
    if (::getuid() == 0)
        process.start(QStringLiteral("su"), {QStringLiteral("postgres"), QStringLiteral("-s"), QStringLiteral("/bin/sh"),
                                             QStringLiteral("-c"), words.join(QLatin1Char(' '))});
    else
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), words.join(QLatin1Char(' '))});
    // A tool that does not start, takes over a minute, crashes or exits with a non-zero code
    // counts as failed.
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
        return false;
    }
    return true;
}

bool PrivatePostgres::start()
{
    if (!isInstalled())
        return false;
    const QString data = m_folder.filePath(QStringLiteral("data"));
    if (!m_initialised) {
        // initdb runs as "postgres" here and has to create the data folder inside this one.
        if (::getuid() == 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres"), m_folder.path()});
        if (!run({m_binaries + QStringLiteral("/initdb"), QStringLiteral("-D"), data, QStringLiteral("-U"), user(),
                  QStringLiteral("--auth=trust"), QStringLiteral("--no-sync")}))
            return false;
        // Set only after initdb succeeded. The port is chosen once, so a program that was
        // connected finds the restarted server at the same address.
        m_initialised = true;
        m_port = freePort();
    }
    // The server ends with the test: it need not wait for the disk, its
    // clean stops keep everything it wrote.
    const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                           "-c synchronous_commit=off -c full_page_writes=off")
                                .arg(m_port)
                                .arg(m_folder.path());
    // The options are a single word for pg_ctl, which passes them on to the server; the quoting in
    // run() keeps them together. With -w the call waits until the server accepts connections.
    m_running = run({m_binaries + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), data, QStringLiteral("-l"),
                     m_folder.filePath(QStringLiteral("log")), QStringLiteral("-w"), QStringLiteral("-o"), options,
                     QStringLiteral("start")});
    return m_running;
}

bool PrivatePostgres::stop()
{
    // A server that is not running counts as stopped, so the destructor can call this at any time.
    if (!m_running)
        return true;
    // Fast mode disconnects the clients instead of waiting for them to leave, so the program's
    // open connections do not block the stop. After a failure m_running stays true, and a later
    // call tries again.
    m_running = !run({m_binaries + QStringLiteral("/pg_ctl"), QStringLiteral("-D"),
                      m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"), QStringLiteral("fast"),
                      QStringLiteral("-w"), QStringLiteral("stop")});
    return !m_running;
}

QString PrivatePostgres::createDatabase()
{
    // The prefix and 16 hexadecimal digits make 22 characters, all lower-case letters, digits or
    // an underscore, so the name needs no quoting in the SQL below.
    const QString name = QStringLiteral("qtest_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    bool created = false;
    {
        // The connection is reused between calls. The false keeps database() from opening it
        // before the settings below are in place.
        QSqlDatabase admin = QSqlDatabase::contains(AdminConnection)
            ? QSqlDatabase::database(AdminConnection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), AdminConnection);
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(m_port);
        admin.setUserName(user());
        admin.setDatabaseName(QStringLiteral("postgres"));
        QSqlQuery query(admin);
        // The statement runs only if the connection opened; m_error joins both error texts, as
        // either step can fail.
        created = admin.open() && query.exec(QStringLiteral("create database ") + name);
        if (!created)
            m_error = admin.lastError().text() + query.lastError().text();
        query.finish();
        admin.close();
    }
    return created ? name : QString();
}

void PrivatePostgres::pointPreferencesAt(const QString &database) const
{
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    // Needs the port that the first start() chose; before that it is 0.
    PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("127.0.0.1:%1").arg(m_port));
    PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), database);
    PreferenceStore::setValue(QStringLiteral("prefDBLoginUser"), user());
    PreferenceStore::setValue(QStringLiteral("prefDBLoginPassword"), QString());
}
