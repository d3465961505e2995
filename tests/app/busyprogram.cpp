#include "mainwindowqmlintegrated.h"
#include "programstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QTextDocument>
#include <QTimer>

namespace {
constexpr int BusyAfterMs = 500;
constexpr int LongestBusyMs = 60000;

// How long the turn lasts: BUSY_FOR_MS, a minute unless it says otherwise.
int busyForMs()
{
    bool given = false;
    const int ms = qEnvironmentVariableIntValue("BUSY_FOR_MS", &given);
    return given ? ms : LongestBusyMs;
}

// Lays a long text out again and again at changing widths, as a window
// laying out a very long note does.
void layOutForLong()
{
    const int busyMs = busyForMs();
    QTextDocument document;
    document.setPlainText(QStringLiteral("A long note to lay out. ").repeated(20000));
    QElapsedTimer elapsed;
    elapsed.start();
    for (int width = 200; elapsed.elapsed() < busyMs; width = 200 + (width + 37) % 800) {
        document.setTextWidth(width);
        document.size();
    }
}

// Script of the main scene's engine that runs for long.
void runScriptForLong(QQmlApplicationEngine *engine)
{
    engine->evaluate(QStringLiteral("var end = Date.now() + %1; while (Date.now() < end) {}").arg(busyForMs()));
}
} // namespace

// The real program, started as main starts it, that keeps its GUI thread
// busy for a minute (or BUSY_FOR_MS) once it shows the Inbox:
// BUSY_WITH=layout lays out text (C++), BUSY_WITH=script runs script in the
// main scene's engine.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ProgramStart program;
    if (!program.start(QCoreApplication::arguments().mid(1)))
        return program.exitCode();
    const bool script = qgetenv("BUSY_WITH") == "script";
    QObject::connect(program.controller(), &MainWindowQMLIntegrated::startupFinished, [&program, script] {
        QTimer::singleShot(BusyAfterMs, [&program, script] {
            qInfo("busy from now");
            if (script)
                runScriptForLong(program.engine());
            else
                layOutForLong();
            qInfo("busy no more");
        });
    });
    return application.exec();
}
