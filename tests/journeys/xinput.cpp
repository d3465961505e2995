#include "xinput.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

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
} // namespace

bool XInput::run(const QStringList &arguments, QByteArray *output)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted()) {
        m_error = QStringLiteral("xdotool does not start: ") + xdotool.errorString();
        return false;
    }
    // Spinning the events lets the program take the input as it arrives,
    // also when a gesture opens a nested event loop (a drag, a dialog).
    if (!QTest::qWaitFor([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, XdotoolTimeoutMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        m_error = QStringLiteral("xdotool did not finish: ") + arguments.join(QLatin1Char(' '));
        return false;
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        m_error = QStringLiteral("xdotool %1 failed: %2")
                      .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(xdotool.readAllStandardError()));
        return false;
    }
    if (output)
        *output = xdotool.readAllStandardOutput();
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

bool XInput::drag(const QPoint &from, const QPoint &to, Button button)
{
    // One xdotool run for the whole gesture: a drag may hold this process in
    // its own event loop until the button is released.
    const QString held = QString::number(int(button));
    QStringList arguments = moveTo(from);
    arguments << QStringLiteral("mousedown") << held;
    for (int step = 1; step <= DragSteps; ++step) {
        const QPoint point = from + (to - from) * step / DragSteps;
        arguments << moveTo(point) << QStringLiteral("sleep") << DragStepPause;
    }
    arguments << QStringLiteral("sleep") << DropPause << QStringLiteral("mouseup") << held;
    return run(arguments);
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
