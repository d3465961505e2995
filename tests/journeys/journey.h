#pragma once

#include "mainwindowqmlintegrated.h"
#include "programlog.h"
#include "programstart.h"
#include "sceneerrors.h"
#include "shownscreen.h"
#include "storedrows.h"
#include "turnmeter.h"
#include "xinput.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class QQuickItem;
class QQuickWindow;
class QWindow;

// The real program, started in this process by main's own start-up over the
// process's private HOME, in a real X display with a window manager, driven
// like a user drives it: keys and clicks through the X server, the screen
// read from the scene, the stored rows read from the database file.
//
// Every gesture returns false when it could not be made or when the program
// did something no user may meet: a scene calling a controller in vain, a
// dialog or menu left waiting (answered with Escape after a while, so the
// journey goes on to fail instead of hanging). problem() says what.
class Journey
{
public:
    Journey();
    ~Journey();

    // A returning user has closed the first-run hints before; a first start
    // shows them over the task view.
    enum class Launch { Returning, First };

    // Starts the program and waits until its main window is shown, drawn and
    // has the keyboard focus.
    bool start(Launch launch = Launch::Returning);
    // Stores that the first-run hints were closed, for programs started on
    // this HOME: start() of a returning user, or a program run as a process.
    static void markReturningUser();
    // The start's splash window while it is there.
    static QWindow *splashWindow();
    // The platform name the scenes of the next start branch on, so that a
    // journey reaches another platform's scenes; the desktop's by default.
    void setPlatformName(const QString &name) { m_platformName = name; }
    // The next starts wait for the window manager to give the main window
    // the keyboard instead of asking for it, which would also raise the main
    // window over the program's other windows, as no user's start does.
    void setFocusByItself(bool byItself) { m_focusByItself = byItself; }
    // The main scene of the next start, as "--main-scene NAME" names it:
    // the start then waits for that scene's window, not for a list.
    void setMainScene(const QString &name) { m_mainScene = name; }
    // The next start's turns are watched from its launch in this process
    // on: its work before its event loop first runs is one turn. Only that
    // start's program has them.
    void watchTurnsFromLaunch() { m_watchesFromLaunch = true; }
    std::optional<TurnMeter::Watch> turnsFromLaunch() const { return m_turnsFromLaunch; }
    // Ends the program as quitting does and starts it again over the same
    // HOME, settings and database file.
    bool restart();

    QQuickWindow *window() const;
    // Another window of the program on the screen (an alert, a dialog of its
    // own scene) showing this text; null when none does.
    QQuickWindow *windowShowing(const QString &text) const;
    MainWindowQMLIntegrated *controller() const { return m_program ? m_program->controller() : nullptr; }
    EditionController *editionController() const { return m_program ? m_program->editionController() : nullptr; }
    QQmlApplicationEngine *engine() const { return m_program ? m_program->engine() : nullptr; }
    // How long the program's turns take; null before the start.
    TurnMeter *turnMeter() const { return m_program ? m_program->turnMeter() : nullptr; }
    ShownScreen screen() const { return ShownScreen(window()); }
    const StoredRows &rows() const { return m_rows; }
    // Every message of the program since the journey began.
    const ProgramLog &log() const { return m_log; }
    XInput &input() { return m_input; }

    bool press(const QString &keys);
    bool type(const QString &text);
    // In the item's middle, with the left button unless another is named.
    bool click(QQuickItem *item, XInput::Button button = XInput::Button::Left);
    // Keys, then at once a click where the item is now, before the program
    // is done with the keys (a list switch still under way, say).
    bool pressThenClick(const QString &keys, QQuickItem *item);
    bool doubleClick(QQuickItem *item);
    // From the middle of one item to a point of another, in its own coordinates.
    bool drag(QQuickItem *from, QQuickItem *onto, const QPointF &where);
    // Wheel notches with the pointer over the item's centre.
    bool turnWheel(QQuickItem *item, XInput::Wheel direction, int notches);
    // A command of the program's command registry, as its menu entry runs it.
    bool runCommand(MainWindowQMLIntegrated::MenuAction command);

    // What went wrong in the last failed step, with everything met so far.
    QString problem() const { return m_problems.join(QLatin1Char('\n')); }
    // False, with the scene errors and waits met since the last check.
    bool allWell();

    // The window as it is now, saved as a PNG into the build folder.
    QString picture(const QString &name) const;
    // The whole X screen as the user sees it, every window in its place.
    QString screenPicture(const QString &name) const;

private:
    bool launch();
    bool finish(bool done, const char *gesture);
    void watchNestedLoops();

    SceneErrors m_sceneErrors;
    ProgramLog m_log;
    std::unique_ptr<ProgramStart> m_program;
    StoredRows m_rows;
    XInput m_input;
    QStringList m_problems;
    QString m_platformName;
    bool m_focusByItself = false;
    QString m_mainScene;
    bool m_watchesFromLaunch = false;
    std::optional<TurnMeter::Watch> m_turnsFromLaunch;
    QTimer m_loopWatch;
    int m_nestedTicks = 0;
};
