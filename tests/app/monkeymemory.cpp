#include "monkeymemory.h"

#include "benchfigures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>
#include <sched.h>

namespace {
// Random input takes about 300 actions a minute; a run that has not reached
// its actions by then is stuck.
constexpr int RunLimitMinutes = 30;
constexpr int LookMs = 500;
// The tool starts an X server of its own on a display of its choosing.
constexpr int FirstDisplay = 150;
constexpr int LastDisplay = 199;

int freeDisplay()
{
    for (int display = FirstDisplay; display <= LastDisplay; ++display) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(display)))
            return display;
    }
    return -1;
}

// The first two processors this process may run on, as taskset names them:
// the tool pins the program, and its default pair need not exist here.
QString twoProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QStringList two;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE && two.size() < 2; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                two << QString::number(cpu);
        }
    }
    return two.join(QLatin1Char(','));
}

// The actions the tool has taken: one "act" line each in its log.
int actionsTaken(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int actions = 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        actions += line.contains("\"kind\": \"act\"") ? 1 : 0;
    return actions;
}
} // namespace

MonkeyMemory::MonkeyMemory(const QString &monkey, const QString &program, const QString &library)
    : m_monkey(monkey)
    , m_program(program)
    , m_library(library)
{
}

bool MonkeyMemory::run(const QString &folder, int seed, int actions, Figures *figures) const
{
    const int display = freeDisplay();
    if (display < 0) {
        std::fprintf(stderr, "no free X display between %d and %d\n", FirstDisplay, LastDisplay);
        return false;
    }
    QDir(folder).removeRecursively();
    QProcess monkey;
    monkey.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    monkey.start(QStringLiteral("python3"),
                 {m_monkey, m_program, folder, m_library, QStringLiteral("--seed"), QString::number(seed),
                  QStringLiteral("--minutes"), QString::number(RunLimitMinutes), QStringLiteral("--display"),
                  QString::number(display), QStringLiteral("--cores"), twoProcessors()});
    if (!monkey.waitForStarted()) {
        std::fprintf(stderr, "python3 %s did not start\n", qPrintable(m_monkey));
        return false;
    }
    qint64 pid = 0;
    bool reached = false;
    QString fault;
    QElapsedTimer clock;
    clock.start();
    while (fault.isEmpty() && !reached && monkey.state() == QProcess::Running
           && clock.elapsed() < qint64(RunLimitMinutes) * 60000) {
        monkey.waitForReadyRead(LookMs);
        while (monkey.canReadLine()) {
            const QJsonObject line = QJsonDocument::fromJson(monkey.readLine()).object();
            const QString kind = line.value(QStringLiteral("kind")).toString();
            if (kind == QLatin1String("start") && pid == 0)
                pid = line.value(QStringLiteral("pid")).toVariant().toLongLong();
            else if (kind == QLatin1String("start"))
                fault = QStringLiteral("the program started again");
            else if (kind == QLatin1String("rss") && figures->startMiB == 0)
                figures->startMiB = line.value(QStringLiteral("mib")).toDouble();
            else if (kind == QLatin1String("death") || kind == QLatin1String("hang"))
                fault = QStringLiteral("the program's %1").arg(kind);
        }
        if (pid != 0 && figures->startMiB > 0 && actionsTaken(folder + QStringLiteral("/out/monkey.log")) >= actions) {
            figures->afterMiB = BenchFigures::residentKB(pid) / 1024.0;
            reached = figures->afterMiB > 0;
        }
    }
    // The tool ends the program and its X server when it is told to end.
    monkey.terminate();
    if (!monkey.waitForFinished(60000))
        monkey.kill();
    if (!reached) {
        std::fprintf(stderr, "the random input of seed %d did not reach %d actions: %s\n", seed, actions,
                     qPrintable(fault.isEmpty() ? QStringLiteral("it ended or ran out of time") : fault));
        return false;
    }
    return true;
}
