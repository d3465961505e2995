/*
 * Runs the program's start inside the current process and waits in short nested event loops, first
 * for the controller's signal that startup finished, then for enough swapped frames on each
 * exposed Quick window. Both waits run against one clock, so time used by the first is no longer
 * there for the second. The other two functions serve a start in a separate process: one prepares
 * its environment and folders, the other finds the database file the driver left behind.
 */
#include "startuntildrawn.h"

#include "mainwindowqmlintegrated.h"
#include "programstart.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace {
constexpr int StartLimitMs = 120000;
constexpr int LookMs = 20;
// A window's first frames meet other kinds of drawing than its later ones.
constexpr int FramesAfterTheStart = 3;
// Frames drawn a little later, such as My Day's, come in this time.
constexpr int SettleMs = 1000;

void runLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Frames each window swapped; counted on the windows' render threads.
class SwappedFrames
{
public:
    void watch(QQuickWindow *window)
    {
        if (m_counts.contains(window))
            return;
        // The map and the lambda below share the counter, so a late swap still increments live
        // memory after this object is gone.
        auto count = std::make_shared<std::atomic<int>>(0);
        m_counts.insert(window, count);
        // The direct connection counts on whichever thread emits the signal, without waiting for
        // this thread's event loop; that is why the counter is atomic.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [count] { ++*count; }, Qt::DirectConnection);
    }
    // Counts from now, for every window on show.
    void countFromNow()
    {
        // Called only for its side effect of registering the exposed windows: no count is below 0,
        // so no redraw is requested.
        drawn(0);
        for (const auto &count : qAsConst(m_counts))
            *count = 0;
    }
    // Every window on show drew that many frames since the reset.
    bool drawn(int frames)
    {
        bool all = true;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            // Hidden and non-Quick windows do not hold up the result; with no exposed Quick window
            // at all it is true at once.
            if (!quick || !quick->isExposed())
                continue;
            // A window that appears after the reset joins here with a count of 0 and has to draw
            // the full number of frames as well.
            watch(quick);
            if (*m_counts.value(quick) < frames) {
                all = false;
                // An idle window swaps nothing, so without this request its count could stand
                // still until the time limit.
                quick->update();
            }
        }
        return all;
    }

private:
    QHash<QQuickWindow *, std::shared_ptr<std::atomic<int>>> m_counts;
};
} // namespace

bool runStartUntilDrawn(QString *error)
{
    QElapsedTimer clock;
    clock.start();
    const auto waitFor = [&clock](const std::function<bool()> &condition) {
        // The condition is tested before the clock, so one that came true during the last short
        // loop still counts as success.
        while (!condition()) {
            if (clock.elapsed() > StartLimitMs)
                return false;
            runLoop(LookMs);
        }
        return true;
    };
    ProgramStart program;
    if (!program.start({}) || !program.controller()) {
        *error = QStringLiteral("the program did not start (exit code %1)").arg(program.exitCode());
        return false;
    }
    bool finished = false;
    QObject::connect(program.controller(), &MainWindowQMLIntegrated::startupFinished, [&finished] { finished = true; });
    if (!waitFor([&finished] { return finished; })) {
        *error = QStringLiteral("the start did not finish within %1 s").arg(StartLimitMs / 1000);
        return false;
    }
    SwappedFrames frames;
    frames.countFromNow();
    if (!waitFor([&frames] { return frames.drawn(FramesAfterTheStart); })) {
        *error = QStringLiteral("the windows did not draw within %1 s").arg(StartLimitMs / 1000);
        return false;
    }
    runLoop(SettleMs);
    return true;
}

QProcessEnvironment firstStartEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that settings inherited from this process cannot move, replace or switch off the
    // cache below the new home.
    for (const char *name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE",
                             "MESA_DISK_CACHE_SINGLE_FILE", "MESA_DISK_CACHE_READ_ONLY_FOZ_DBS",
                             "MESA_DISK_CACHE_DATABASE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        // With the home "/tmp/h", XDG_CACHE_HOME becomes "/tmp/h/xdg_cache_home".
        const QString folder = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(name), folder);
    }
    // The runtime folder has to be accessible to its owner alone; the name is the lower-case one
    // the loop above made.
    QFile::setPermissions(home + QStringLiteral("/xdg_runtime_dir"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return environment;
}

QString writtenDriverDatabase(const QString &folder)
{
    QDirIterator files(folder, {QStringLiteral("foz_cache.foz")}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return QString();
    QString file = files.next();
    // Turns ".../foz_cache.foz" into ".../foz_cache", the stem that the index file's name can be
    // built from too.
    file.chop(int(qstrlen(".foz")));
    return file;
}
