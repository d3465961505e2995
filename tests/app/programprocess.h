#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// The real program as a process of its own, in a HOME of the caller's
// choosing with private XDG folders, drawn offscreen, its start-up traced so
// that the caller can tell when it shows the Inbox.
class ProgramProcess
{
public:
    explicit ProgramProcess(const QString &home);
    ~ProgramProcess();

    // The program, or another build of it.
    void start(const QStringList &arguments = {}, const QString &program = QStringLiteral(QUORVANE_BINARY));
    // The main scene shows the Inbox: the program takes commands.
    bool waitUntilReady(int timeoutMs);
    QProcess &process() { return m_process; }
    QProcessEnvironment environment() const { return m_process.processEnvironment(); }
    // Everything the program wrote to its error channel so far.
    QByteArray output();

    QString settingsFile() const;
    QString databaseFile() const;

private:
    QString m_home;
    QProcess m_process;
    QByteArray m_output;
};
