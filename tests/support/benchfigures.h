#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVector>

// What the benchmarks share: the median of interleaved runs with its spread,
// each figure printed beside its target, the machine's load at the time, and
// a measurement run in a fresh process of its own, its resident memory.
namespace BenchFigures {

double median(QVector<double> values);

// "2.31x (1.98x-2.60x over 5 rounds)": the median with the lowest and the highest.
QString spreadText(const QVector<double> &values, const char *unit);

// Prints one figure line: its name, the median of the runs with their spread,
// and the target it must not exceed, with "met" or "NOT met" once there are
// RoundsForVerdict runs: one run (the test command's quick pass) on a shared
// machine tells its figure, not whether the program meets the target.
constexpr int RoundsForVerdict = 3;
void printAgainstTarget(const QString &figure, const QVector<double> &values, double target,
                        const char *unit = "x");

// How many interleaved rounds a benchmark takes: the usual number, or the
// one QUORVANE_BENCH_ROUNDS asks for (the test command's quick run takes one).
int rounds(int usual);

// The machine's load averages and its cores, for the header of a run: the
// machine is shared, so a figure is read with the load it was taken under.
QString machineLoadText();
void printMachineLoad(const char *when);

// The resident memory in KiB of this process (or of the one named); -1 where
// the system does not say.
long residentKB(qint64 pid = 0);

// Runs this program again with the arguments (and environment, when given)
// and returns its standard output; standard error is passed on. An empty
// result when it could not start or failed.
QByteArray runOwnProcess(const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The numbers of the output's lines that start with the key: "key 1.5 2.5".
QVector<double> valuesOfLine(const QByteArray &output, const QByteArray &key);

} // namespace BenchFigures
