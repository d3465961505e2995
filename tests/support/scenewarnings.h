#pragma once

#include <QStringList>
#include <QVariant>
#include <QtTest>

// Every warning of the process, QML ones included, for the scene tests: the
// collector is installed once per process (before any scene exists) and each
// test function takes what gathered while it ran. Messages still reach the
// previous handler.
class SceneWarnings
{
public:
    static void install()
    {
        if (!s_previousHandler)
            s_previousHandler = qInstallMessageHandler(collect);
    }

    static void add(const QString &warning) { s_warnings << warning; }

    static QStringList take()
    {
        QStringList taken;
        taken.swap(s_warnings);
        return taken;
    }

    // Fails the running test on any warning gathered since the last take.
    static void verifyNone()
    {
        const QStringList warnings = take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

private:
    // Qt 5.15's animation timer says this when a window goes while the only
    // animations still running are pauses (a scroll bar waiting to fade):
    // its own bookkeeping, nothing a scene did.
    static bool isQtTimerNoise(const QString &message)
    {
        return message == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running");
    }

    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && !isQtTimerNoise(message))
            s_warnings << message;
        s_previousHandler(type, context, message);
    }

    static inline QStringList s_warnings;
    static inline QtMessageHandler s_previousHandler = nullptr;
};

// Calls a scene function with up to five arguments and returns its answer;
// a function the scene lacks counts as a warning.
inline QVariant callSceneFunction(QObject *target, const char *function, const QVariantList &arguments = {})
{
    QVariant answer;
    constexpr int MostArguments = 5;
    QGenericArgument args[MostArguments];
    for (int i = 0; i < arguments.size() && i < MostArguments; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    if (!QMetaObject::invokeMethod(target, function, Q_RETURN_ARG(QVariant, answer), args[0], args[1], args[2],
                                   args[3], args[4]))
        SceneWarnings::add(QStringLiteral("no scene function %1").arg(QLatin1String(function)));
    return answer;
}
