#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWindow>

// Real input through the X server, sent by xdotool to whatever has the
// keyboard focus or lies under the pointer, as a user's keyboard and mouse
// would. While xdotool runs this process keeps handling its events: the
// program under test may live in it. Each gesture returns false when xdotool
// failed; error() says why.
class XInput
{
public:
    XInput() = default;
    // Waits for the xdotool runs it started without waiting.
    ~XInput();
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;

    // Keys in xdotool's names: "ctrl+n", "Return", "Delete", "x".
    bool key(const QString &keys);
    bool type(const QString &text);
    enum class Button { Left = 1, Middle = 2, Right = 3 };
    // With the left button unless another is named.
    bool click(const QPoint &screenPoint, Button button = Button::Left);
    // Keys, then at once a click: both reach the program before it is done
    // with what the keys asked for.
    bool keyThenClick(const QString &keys, const QPoint &screenPoint);
    bool doubleClick(const QPoint &screenPoint);
    // The pointer moved there without a button: what lies under it is hovered.
    bool hover(const QPoint &screenPoint);
    // Press, move in steps, release: slow enough for a drag to start. With
    // the left button unless another is named.
    bool drag(const QPoint &from, const QPoint &to, Button button = Button::Left);
    // The xdotool arguments of that gesture, for a caller that starts it
    // without waiting (start).
    static QStringList dragArguments(const QPoint &from, const QPoint &to, Button button = Button::Left);
    // Wheel turns at a point, one notch per turn, in the X server's directions.
    enum class Wheel { Up = 4, Down = 5, Left = 6, Right = 7 };
    bool turnWheel(const QPoint &screenPoint, Wheel direction, int notches);

    // Window manager requests, by X window id.
    bool activate(WId window);
    bool resize(WId window, const QSize &size);
    // The window manager's close key, as the user presses it on that window.
    bool pressCloseKey(WId window);
    // The visible top-level window of a process whose title matches the
    // pattern; 0 when none shows up in time.
    WId findWindow(qint64 pid, const QString &titlePattern);
    // The process's top-level windows that show now, with a title or without.
    QList<WId> visibleWindows(qint64 pid);
    // The window's place on the screen as the X server has it; invalid when
    // it cannot be read.
    QRect geometryOf(WId window);
    // A window as the X server shows it: how a user sees another process's
    // window. Waits until it shows more than one colour, differs from the
    // given picture and stops changing; returns the picture (null when it
    // does not come to rest in time).
    QImage waitForStillPicture(WId window, const QImage &changedFrom = QImage());

    // Starts xdotool with these arguments and returns at once, for a caller
    // that runs its own event loop meanwhile (the gestures above spin the
    // events while they wait, with pauses between their looks).
    bool start(const QStringList &arguments);

    QString error() const { return m_error; }

private:
    bool run(const QStringList &arguments, QByteArray *output = nullptr);

    QString m_error;
    QVector<qint64> m_started;
};
