/*
 * Replaces the process's logging filter and message handler, and puts the earlier ones back on
 * destruction. Qt takes plain functions for both, so the state is static and only one capture may
 * live at a time.
 */
#include "logcapture.h"

#include "wiringfaults.h"

QStringList LogCapture::s_lines;
QLoggingCategory::CategoryFilter LogCapture::s_previousFilter = nullptr;
QtMessageHandler LogCapture::s_previousHandler = nullptr;

LogCapture::LogCapture()
{
    s_lines.clear();
    // Installing runs the filter at once: remember the previous one first.
    s_previousFilter = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter(&LogCapture::enableTraces);
    s_previousHandler = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
    QLoggingCategory::installFilter(s_previousFilter);
    s_previousFilter = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    s_lines << message;
    if (WiringFaults::isFault(context, message) && s_previousHandler)
        s_previousHandler(type, context, message);
}

void LogCapture::enableTraces(QLoggingCategory *category)
{
    // The previous filter goes first, so that its own rules cannot switch the traces off again.
    if (s_previousFilter)
        s_previousFilter(category);
    // The 9 characters include the dot: "quorvane.x" matches, plain "quorvane" does not.
    if (qstrncmp(category->categoryName(), "quorvane.", 9) == 0)
        category->setEnabled(QtDebugMsg, true);
}
