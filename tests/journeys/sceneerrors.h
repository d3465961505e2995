#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the messages that tell of a scene calling a controller in vain
// (a missing method, a wrong argument list, a name that is not there), or of
// a controller calling a scene or wiring a connection in vain: the user's
// gesture then did nothing. Every message still reaches the previous
// handler. One watch at a time.
class SceneErrors
{
public:
    SceneErrors();
    ~SceneErrors();

    // The messages gathered since the last call.
    QStringList take();
    // The lines of another process's log that tell the same.
    static QStringList inLog(const QByteArray &log);

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static bool isCallFailure(const QString &message);

    static QStringList s_errors;
    static QtMessageHandler s_previousHandler;
};
