#pragma once

#include "sqlrunner.h"

#include <QElapsedTimer>
#include <QtTest>

// Counts the statements the data layer runs while it lives, on every
// connection, as the one place that runs them counts them: those run and,
// of them, those that had to be prepared first (each one more round trip to
// a server).
class StatementCounter
{
public:
    StatementCounter() { reset(); }

    int count() const { return int(SqlRunner::totals().statements - m_start.statements); }
    int prepares() const { return int(SqlRunner::totals().prepares - m_start.prepares); }
    // Of them, those run on the application's thread.
    int onApplicationThread() const
    {
        return int(SqlRunner::totals().applicationThreadStatements - m_start.applicationThreadStatements);
    }
    void reset() { m_start = SqlRunner::totals(); }

    // Waits, running the event loop, until no statement has run for quietMs
    // and at least minimumMs have passed; false when that takes past timeoutMs.
    static bool waitUntilQuiet(int quietMs, int minimumMs, int timeoutMs)
    {
        const StatementCounter counter;
        QElapsedTimer since;
        since.start();
        QElapsedTimer quiet;
        quiet.start();
        int last = counter.count();
        return QTest::qWaitFor(
            [&] {
                if (counter.count() != last) {
                    last = counter.count();
                    quiet.restart();
                }
                return quiet.elapsed() >= quietMs && since.elapsed() >= minimumMs;
            },
            timeoutMs);
    }

private:
    SqlRunner::Totals m_start;
};
