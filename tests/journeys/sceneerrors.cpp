/*
 * Filters the process's log messages for failed calls and wiring faults, and keeps them in a
 * static list until take empties it. The same tests serve inLog, which reads another process's
 * output line by line.
 */
#include "sceneerrors.h"

#include "wiringfaults.h"

#include <QMutex>

namespace {
// Parts of the QML engine's messages, matched with case anywhere in the text.
const char *const CallFailures[] = {"TypeError", "ReferenceError", "is not a function", "Insufficient arguments",
                                     "Cannot call method"};
QMutex s_mutex;
} // namespace

QStringList SceneErrors::s_errors;
QtMessageHandler SceneErrors::s_previousHandler = nullptr;

SceneErrors::SceneErrors()
{
    s_previousHandler = qInstallMessageHandler(collect);
}

SceneErrors::~SceneErrors()
{
    qInstallMessageHandler(s_previousHandler);
    s_previousHandler = nullptr;
}

QStringList SceneErrors::take()
{
    const QMutexLocker lock(&s_mutex);
    QStringList taken;
    // The swap hands over the list and empties it under one lock, so a message logged meanwhile is
    // neither lost nor returned twice.
    taken.swap(s_errors);
    return taken;
}

bool SceneErrors::isCallFailure(const QString &message)
{
    for (const char *failure : CallFailures) {
        if (message.contains(QLatin1String(failure)))
            return true;
    }
    return false;
}

QStringList SceneErrors::inLog(const QByteArray &log)
{
    QStringList failures;
    for (const QString &line : QString::fromLocal8Bit(log).split(QLatin1Char('\n'))) {
        if (isCallFailure(line) || WiringFaults::isFaultLine(line))
            failures << line;
    }
    return failures;
}

void SceneErrors::collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isCallFailure(message) || WiringFaults::isFault(context, message)) {
        const QMutexLocker lock(&s_mutex);
        s_errors << message;
    }
    // Called after the lock has ended, so a slow handler does not hold up take.
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}
