/*
 * Runs the real program in a child process whose home and XDG folders all lie in a folder of the
 * caller's. The constructor builds that environment once, start launches with it, and
 * waitUntilReady polls the collected error channel until the start-up trace names the Inbox.
 */
#include "programprocess.h"

#include <QDir>
#include <QFile>
#include <QtTest>

ProgramProcess::ProgramProcess(const QString &home)
    : m_home(home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const QString &name : {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                                QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_RUNTIME_DIR")}) {
        // The lower-cased variable name becomes the folder: XDG_CONFIG_HOME gives xdg_config_home
        // under the home, the path settingsFile relies on.
        const QString path = QDir(home).filePath(name.toLower());
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(name, path);
    }
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.app.debug=true"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

ProgramProcess::~ProgramProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

void ProgramProcess::start(const QStringList &arguments, const QString &program)
{
    // Text kept from an earlier run could hold the Inbox marker and make waitUntilReady return at
    // once.
    m_output.clear();
    m_process.start(program, arguments);
}

bool ProgramProcess::waitUntilReady(int timeoutMs)
{
    return QTest::qWaitFor([this] { return output().contains("\"GLOBAL INBOX\""); }, timeoutMs);
}

QByteArray ProgramProcess::output()
{
    // Reading drains the channel, so the pieces are gathered in m_output; a marker split over two
    // reads is still found.
    m_output.append(m_process.readAllStandardError());
    return m_output;
}

QString ProgramProcess::settingsFile() const
{
    return QDir(m_home).filePath(QStringLiteral("xdg_config_home/zanderwick/QuorvaneMe.conf"));
}

QString ProgramProcess::databaseFile() const
{
    return QDir(m_home).filePath(QStringLiteral("Documents/QuorvaneMe/quorvaneme.qvd"));
}
