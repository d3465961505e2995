/*
 * Installs a message handler that stores each message with its category in a static list, then
 * passes it on. The list is shared and guarded by a mutex, since messages can come from different
 * threads.
 */
#include "programlog.h"

#include <QLoggingCategory>

QList<QPair<QString, QString>> ProgramLog::s_messages;
QMutex ProgramLog::s_mutex;
QtMessageHandler ProgramLog::s_previousHandler = nullptr;

ProgramLog::ProgramLog()
{
    s_previousHandler = qInstallMessageHandler(collect);
}

ProgramLog::~ProgramLog()
{
    // The handler is put back before the list is emptied, so the next log starts without old
    // messages.
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
    const QMutexLocker lock(&s_mutex);
    s_messages.clear();
}

QStringList ProgramLog::linesWith(const QString &text) const
{
    const QMutexLocker lock(&s_mutex);
    QStringList lines;
    for (const auto &message : qAsConst(s_messages)) {
        if (message.second.contains(text))
            lines << message.first + QStringLiteral(": ") + message.second;
    }
    return lines;
}

QStringList ProgramLog::messagesOf(const QString &category) const
{
    const QMutexLocker lock(&s_mutex);
    QStringList messages;
    for (const auto &message : qAsConst(s_messages)) {
        if (message.first == category)
            messages << message.second;
    }
    return messages;
}

void ProgramLog::enableTraces()
{
    // Replaces rules set by an earlier setFilterRules call.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.*.debug=true"));
}

void ProgramLog::collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker lock(&s_mutex);
        s_messages.append({QString::fromLatin1(context.category), message});
    }
    // Runs outside the lock: the mutex is not recursive, and a handler reading this log would
    // block.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
