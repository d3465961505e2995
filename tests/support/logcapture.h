#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>

// Collects every message of the process, with all quorvane debug traces on
// (whatever QT_LOGGING_RULES says). Wiring faults still reach the previous
// handler, so that they keep failing the test.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QString text() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void enableTraces(QLoggingCategory *category);

    static QStringList s_lines;
    static QLoggingCategory::CategoryFilter s_previousFilter;
    static QtMessageHandler s_previousHandler;
};
