/*
 * Turns lists of measured runs into printed figures with a verdict, and gathers what surrounds
 * them: the round count from the environment, the load and memory figures from /proc, and the
 * output of a child run. A benchmark can start itself again with runOwnProcess and pick the
 * child's numbers out of the returned text with valuesOfLine, by key.
 */
#include "benchfigures.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace BenchFigures {

// Takes a copy because it sorts. An even count gives the mean of the two middle values: 1, 2, 4, 8
// give 3. An empty list gives 0.
double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

namespace {
// Ratios to two places, times to one.
int usualPlaces(const char *unit)
{
    return QLatin1String(unit) == QLatin1String("x") ? 2 : 1;
}

QString spreadText(const QVector<double> &values, const char *unit, int places)
{
    if (values.isEmpty())
        return QStringLiteral("no runs");
    // The empty list has to be gone by here, as both iterators are dereferenced below.
    const auto range = std::minmax_element(values.begin(), values.end());
    const QString u = QString::fromLatin1(unit);
    // The single arg(u) fills both places of %2. Runs of 1, 2 and 4 with "x" and two places read
    // "2.00x (1.00-4.00x over 3 runs)".
    return QStringLiteral("%1%2 (%3-%4%2 over %5 runs)")
        .arg(median(values), 0, 'f', places)
        .arg(u)
        .arg(*range.first, 0, 'f', places)
        .arg(*range.second, 0, 'f', places)
        .arg(values.size());
}

// The decimals that show a figure on the side of its target it lies on: a
// figure written as its target, or as on the target's other side, gets
// more places (up to six).
int decidingPlaces(double figure, double target, int places)
{
    const auto shown = [figure](int digits) { return QString::number(figure, 'f', digits).toDouble(); };
    // For a target of 2, a figure of 2.004 reads 2.00 at two places, which equals the target
    // though the figure does not, so a third place is added and 2.004 ends the loop. A figure
    // exactly on its target needs no more places.
    while (places < 6 && (shown(places) == target ? figure != target : (shown(places) <= target) != (figure <= target)))
        ++places;
    return places;
}
} // namespace

QString spreadText(const QVector<double> &values, const char *unit)
{
    return spreadText(values, unit, usualPlaces(unit));
}

void printAgainstTarget(const QString &figure, const QVector<double> &values, double target, const char *unit)
{
    const int places = values.isEmpty() ? usualPlaces(unit) : decidingPlaces(median(values), target, usualPlaces(unit));
    // A run asked for fewer rounds (QUORVANE_BENCH_ROUNDS) gives none, even
    // from a figure whose runs do not follow the rounds.
    const bool decides = values.size() >= RoundsForVerdict && rounds(RoundsForVerdict) >= RoundsForVerdict;
    // With the variable unset, rounds(3) gives 3 and the number of values decides. A median equal
    // to the target counts as met.
    const char *verdict = !decides ? "no verdict from fewer than 3 rounds" : median(values) <= target ? "met" : "NOT met";
    std::printf("%s: %s, target <= %g%s: %s\n", qPrintable(figure), qPrintable(spreadText(values, unit, places)),
                target, unit, verdict);
    std::fflush(stdout);
}

int rounds(int usual)
{
    // Unset, not a number, zero or negative: each falls back to the usual count.
    bool given = false;
    const int asked = qEnvironmentVariableIntValue("QUORVANE_BENCH_ROUNDS", &given);
    return given && asked > 0 ? asked : usual;
}

QString machineLoadText()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    QByteArray load = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("unknown");
    // Keeps the three averages and drops the fields after them; "unknown" has one part and stays
    // as it is.
    const QList<QByteArray> parts = load.split(' ');
    if (parts.size() >= 3)
        load = parts.at(0) + ' ' + parts.at(1) + ' ' + parts.at(2);
    return QStringLiteral("load average %1 (1, 5, 15 min) on %2 cores")
        .arg(QString::fromLatin1(load))
        .arg(QThread::idealThreadCount());
}

void printMachineLoad(const char *when)
{
    std::printf("machine %s: %s\n", when, qPrintable(machineLoadText()));
    std::fflush(stdout);
}

long residentKB(qint64 pid)
{
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QByteArray runOwnProcess(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    // Standard error goes straight to this process's own, so the bytes returned hold standard
    // output alone.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // Waits without a time limit. A crash and a non-zero exit code both count as failure.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "the run %s failed\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QVector<double> valuesOfLine(const QByteArray &output, const QByteArray &key)
{
    QVector<double> values;
    for (const QByteArray &line : output.split('\n')) {
        // The key must equal the whole first word, so "key2 7" does not match "key". Several
        // matching lines add their numbers in order.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2 || words.first() != key)
            continue;
        for (int i = 1; i < words.size(); ++i)
            values << words.at(i).toDouble();
    }
    return values;
}

} // namespace BenchFigures
