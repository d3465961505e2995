#pragma once

#include <QString>

// Memory over random input: the real program on a long-time user's library,
// driven by the team's random-input tool (one seed for every round) until it
// has taken a number of actions; resident memory once the program has
// started and after the last action.
class MonkeyMemory
{
public:
    MonkeyMemory(const QString &monkey, const QString &program, const QString &library);

    struct Figures
    {
        double startMiB = 0;
        double afterMiB = 0;
    };
    // One run in the folder given (made anew); false, with the reason on
    // standard error, when the program died, hung or the run never reached
    // the actions.
    bool run(const QString &folder, int seed, int actions, Figures *figures) const;

private:
    QString m_monkey;
    QString m_program;
    QString m_library;
};
