#include "xinput.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

extern char **environ;

namespace {
constexpr int XdotoolTimeoutMs = 20000;
constexpr int FindWindowLooks = 60;
constexpr int FindWindowPauseMs = 500;
constexpr int TypingDelayMs = 15;
constexpr int DragSteps = 6;
// Long enough for a press-and-move to count as a drag and for drop markers to follow.
const QString DragStepPause = QStringLiteral("0.08");
const QString DropPause = QStringLiteral("0.3");
constexpr int StillPictureTimeoutMs = 20000;
constexpr int PictureIntervalMs = 250;
constexpr int PixelSampleStep = 8;

// A window that is mapped but not drawn yet shows one colour.
bool showsSomething(const QImage &picture)
{
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += PixelSampleStep) {
        for (int x = 0; x < picture.width(); x += PixelSampleStep) {
            if (picture.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

// The X server takes one client's requests in order: the button goes where
// the pointer was moved. (This xdotool's "--sync" waits for ever when the
// pointer is already there.)
QStringList moveTo(const QPoint &point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

// What a finished xdotool run gave: its exit, and what it wrote.
struct XdotoolRun
{
    bool finished = false;
    int status = 0;
    QByteArray output;
    QByteArray errors;
};

// Reads what a pipe holds now, without waiting.
void drain(int fd, QByteArray *into)
{
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0)
        into->append(buffer, int(got));
}

// Starts xdotool with posix_spawn rather than QProcess: QProcess forks, which
// copies the page tables of this process (the program under test, often
// hundreds of megabytes) and leaves every page copy-on-write, so that the
// program's next turns pay for faults that are none of its work. Spawning
// shares the address space until xdotool runs. An error number, 0 when it started.
int spawnXdotool(const QStringList &arguments, const posix_spawn_file_actions_t *actions, pid_t *pid)
{
    QList<QByteArray> words{QByteArrayLiteral("xdotool")};
    for (const QString &argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return posix_spawnp(pid, "xdotool", actions, nullptr, argv.data(), environ);
}

QString notStarted(int spawned)
{
    return QStringLiteral("xdotool does not start: ") + QString::fromLocal8Bit(strerror(spawned));
}

// Runs xdotool to its end. The events keep being spun meanwhile, so the
// program takes the input as it arrives, also when a gesture opens a nested
// event loop (a drag, a dialog).
bool runXdotool(const QStringList &arguments, XdotoolRun *run, QString *error)
{
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC | O_NONBLOCK) != 0)
        return *error = QStringLiteral("no pipe for xdotool"), false;
    if (pipe2(err, O_CLOEXEC | O_NONBLOCK) != 0) {
        close(out[0]);
        close(out[1]);
        return *error = QStringLiteral("no pipe for xdotool"), false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = spawnXdotool(arguments, &actions, &pid);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        *error = notStarted(spawned);
        return false;
    }
    const auto ended = [&] {
        drain(out[0], &run->output);
        drain(err[0], &run->errors);
        const pid_t reaped = waitpid(pid, &run->status, WNOHANG);
        // Reaped elsewhere: its exit is unknown, and counts as a failure.
        if (reaped < 0)
            run->status = -1;
        return reaped != 0;
    };
    run->finished = QTest::qWaitFor(ended, XdotoolTimeoutMs);
    if (!run->finished) {
        kill(pid, SIGKILL);
        waitpid(pid, &run->status, 0);
    }
    drain(out[0], &run->output);
    drain(err[0], &run->errors);
    close(out[0]);
    close(err[0]);
    return true;
}
} // namespace

XInput::~XInput()
{
    for (const qint64 pid : qAsConst(m_started))
        waitpid(pid_t(pid), nullptr, 0);
}

bool XInput::start(const QStringList &arguments)
{
    // Those that ended go, so that no run leaves a process behind.
    m_started.erase(std::remove_if(m_started.begin(), m_started.end(),
                                   [](qint64 pid) { return waitpid(pid_t(pid), nullptr, WNOHANG) != 0; }),
                    m_started.end());
    pid_t pid = 0;
    const int spawned = spawnXdotool(arguments, nullptr, &pid);
    if (spawned != 0) {
        m_error = notStarted(spawned);
        return false;
    }
    m_started.append(pid);
    return true;
}

bool XInput::run(const QStringList &arguments, QByteArray *output)
{
    XdotoolRun xdotool;
    if (!runXdotool(arguments, &xdotool, &m_error))
        return false;
    if (!xdotool.finished) {
        m_error = QStringLiteral("xdotool did not finish: ") + arguments.join(QLatin1Char(' '));
        return false;
    }
    if (!WIFEXITED(xdotool.status) || WEXITSTATUS(xdotool.status) != 0) {
        m_error = QStringLiteral("xdotool %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(xdotool.errors));
        return false;
    }
    if (output)
        *output = xdotool.output;
    return true;
}

bool XInput::key(const QString &keys)
{
    return run({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
}

bool XInput::type(const QString &text)
{
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QString::number(TypingDelayMs), text});
}

bool XInput::click(const QPoint &screenPoint, Button button)
{
    return run(moveTo(screenPoint) << QStringLiteral("click") << QString::number(int(button)));
}

bool XInput::keyThenClick(const QString &keys, const QPoint &screenPoint)
{
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys} + moveTo(screenPoint)
               << QStringLiteral("click") << QStringLiteral("1"));
}

bool XInput::doubleClick(const QPoint &screenPoint)
{
    return run(moveTo(screenPoint) << QStringLiteral("click") << QStringLiteral("--repeat") << QStringLiteral("2")
                                   << QStringLiteral("--delay") << QStringLiteral("80") << QStringLiteral("1"));
}

bool XInput::hover(const QPoint &screenPoint)
{
    return run(moveTo(screenPoint));
}

QStringList XInput::dragArguments(const QPoint &from, const QPoint &to, Button button)
{
    const QString held = QString::number(int(button));
    QStringList arguments = moveTo(from);
    arguments << QStringLiteral("mousedown") << held;
    for (int step = 1; step <= DragSteps; ++step) {
        const QPoint point = from + (to - from) * step / DragSteps;
        arguments << moveTo(point) << QStringLiteral("sleep") << DragStepPause;
    }
    arguments << QStringLiteral("sleep") << DropPause << QStringLiteral("mouseup") << held;
    return arguments;
}

bool XInput::drag(const QPoint &from, const QPoint &to, Button button)
{
    // One xdotool run for the whole gesture: a drag may hold this process in
    // its own event loop until the button is released.
    return run(dragArguments(from, to, button));
}

bool XInput::turnWheel(const QPoint &screenPoint, Wheel direction, int notches)
{
    return run(moveTo(screenPoint) << QStringLiteral("click") << QStringLiteral("--repeat") << QString::number(notches)
                                   << QString::number(int(direction)));
}

bool XInput::activate(WId window)
{
    return run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

bool XInput::resize(WId window, const QSize &size)
{
    return run({QStringLiteral("windowsize"), QStringLiteral("--sync"), QString::number(window),
                QString::number(size.width()), QString::number(size.height())});
}

bool XInput::pressCloseKey(WId window)
{
    return activate(window) && key(QStringLiteral("alt+F4"));
}

WId XInput::findWindow(qint64 pid, const QString &titlePattern)
{
    for (int look = 0; look < FindWindowLooks; ++look) {
        QByteArray found;
        // "--all": both conditions, not either.
        if (run({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), titlePattern},
                &found))
            return found.split('\n').constFirst().toULongLong();
        QTest::qWait(FindWindowPauseMs);
    }
    m_error = QStringLiteral("no visible window \"%1\" of process %2").arg(titlePattern).arg(pid);
    return 0;
}

QList<WId> XInput::visibleWindows(qint64 pid)
{
    QList<WId> windows;
    QByteArray found;
    // Every window has a class; xdotool ends with 1 when none matches.
    if (!run({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
              QString::number(pid), QStringLiteral("--class"), QStringLiteral(".")},
             &found))
        return windows;
    for (const QByteArray &line : found.split('\n')) {
        if (!line.trimmed().isEmpty())
            windows << line.trimmed().toULongLong();
    }
    return windows;
}

QRect XInput::geometryOf(WId window)
{
    QByteArray shown;
    if (!run({QStringLiteral("getwindowgeometry"), QString::number(window)}, &shown))
        return QRect();
    static const QRegularExpression place(QStringLiteral("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = place.match(QString::fromLatin1(shown));
    if (!found.hasMatch()) {
        m_error = QStringLiteral("no geometry of window %1 in: %2").arg(window).arg(QString::fromLatin1(shown));
        return QRect();
    }
    return QRect(found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(),
                 found.captured(4).toInt());
}

QImage XInput::waitForStillPicture(WId window, const QImage &changedFrom)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage previous;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < StillPictureTimeoutMs) {
        const QImage picture = screen->grabWindow(window).toImage();
        if (!picture.isNull() && picture == previous && picture != changedFrom && showsSomething(picture))
            return picture;
        previous = picture;
        QTest::qWait(PictureIntervalMs);
    }
    m_error = QStringLiteral("window %1 did not come to rest").arg(window);
    return QImage();
}
