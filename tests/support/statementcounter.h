#pragma once

#include "sqlrunner.h"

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
    void reset() { m_start = SqlRunner::totals(); }

private:
    SqlRunner::Totals m_start;
};
