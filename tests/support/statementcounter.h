#pragma once

#include <QtGlobal>

// Counts the statements the data layer runs while it lives: each leaves one
// "SQL" trace in the quorvane.data category, turned on for the time. The
// category's other traces are dropped; every other message reaches the
// handler that was there before.
class StatementCounter
{
public:
    StatementCounter();
    ~StatementCounter();
    StatementCounter(const StatementCounter &) = delete;
    StatementCounter &operator=(const StatementCounter &) = delete;

    int count() const { return s_count; }
    void reset() { s_count = 0; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static int s_count;
    static QtMessageHandler s_previousHandler;
};
