#include "logcapture.h"

QStringList LogCapture::s_lines;
QLoggingCategory::CategoryFilter LogCapture::s_previousFilter = nullptr;

LogCapture::LogCapture()
{
    s_lines.clear();
    // Installing runs the filter at once: remember the previous one first.
    s_previousFilter = QLoggingCategory::installFilter(nullptr);
    QLoggingCategory::installFilter(&LogCapture::enableTraces);
    m_previousHandler = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previousHandler);
    QLoggingCategory::installFilter(s_previousFilter);
    s_previousFilter = nullptr;
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_lines << message;
}

void LogCapture::enableTraces(QLoggingCategory *category)
{
    if (s_previousFilter)
        s_previousFilter(category);
    if (qstrncmp(category->categoryName(), "quorvane.", 9) == 0)
        category->setEnabled(QtDebugMsg, true);
}
