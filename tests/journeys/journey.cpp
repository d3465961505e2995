/*
 * Runs the program inside the test process and turns gestures into X input or menu commands, each
 * followed by a check. start() and restart() both go through launch(), which builds the program,
 * waits until its main window has drawn and sees that it gets the keyboard; start() alone opens
 * the stored rows. A gesture that was attempted ends in finish(), which lets events run and then
 * has allWell() collect scene errors. Meanwhile a timer calls watchNestedLoops(), which adds to
 * the same m_problems list when the program stays in a dialog.
 */
#include "journey.h"

#include "dbhandler.h"
#include "preferencestore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int StartTimeoutMs = 30000;
// Input reaches the scene through the X server: let it arrive and act.
constexpr int SettleMs = 150;
constexpr int LoopWatchIntervalMs = 250;
// Longer than any drag; a dialog or menu left open this long waits for a user.
constexpr int NestedLoopLimitMs = 6000;
constexpr int FrameTimeoutMs = 2000;

QPoint screenCentre(const QQuickItem *item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A window inside another one (a scene in a widget) shows only while every
// window around it does.
bool isOnScreen(QWindow *window)
{
    for (QWindow *shown = window; shown; shown = shown->parent()) {
        if (!shown->isVisible() || !shown->isExposed())
            return false;
    }
    return true;
}

QList<QQuickWindow *> scenesOnScreen()
{
    QList<QQuickWindow *> scenes;
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *scene = qobject_cast<QQuickWindow *>(window);
        if (scene && isOnScreen(scene))
            scenes << scene;
    }
    return scenes;
}

// A repeated name overwrites the earlier picture: the loop watch passes "waiting" each time, so
// journey-waiting.png shows the last wait.
QString picturePath(const QString &name)
{
    return QDir(QStringLiteral(JOURNEY_PICTURES)).filePath(QStringLiteral("journey-%1.png").arg(name));
}

QString modalDescription()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return QStringLiteral("no modal window");
    QString description = QStringLiteral("modal window \"%1\"").arg(modal->windowTitle());
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        description += QStringLiteral(": ") + box->text() + QLatin1Char(' ') + box->informativeText();
    return description;
}
} // namespace

Journey::Journey()
{
    m_loopWatch.setInterval(LoopWatchIntervalMs);
    // No context object is given, as Journey is no QObject; the timer is a member, so the
    // connection ends with it and "this" stays valid.
    QObject::connect(&m_loopWatch, &QTimer::timeout, [this] { watchNestedLoops(); });
}

Journey::~Journey() = default;

QQuickWindow *Journey::window() const
{
    return m_program ? m_program->mainWindow() : nullptr;
}

QQuickWindow *Journey::windowShowing(const QString &text) const
{
    for (QQuickWindow *other : scenesOnScreen()) {
        if (other != window() && ShownScreen(other).text(text))
            return other;
    }
    return nullptr;
}

QWindow *Journey::splashWindow()
{
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *view = qobject_cast<QQuickView *>(window);
        if (view && view->source().toString().endsWith(QLatin1String("Splash.qml")))
            return view;
    }
    return nullptr;
}

void Journey::markReturningUser()
{
    // The program's settings live under its own name, known once it is named.
    ProgramStart::setApplicationIdentity();
    PreferenceStore::setValue(QStringLiteral("firstRunDialog2Disabled"), QStringLiteral("1"));
}

bool Journey::start(Launch launch)
{
    if (launch == Launch::Returning)
        markReturningUser();
    if (!this->launch())
        return false;
    // The false keeps Qt from opening the program's connection here; it is looked up only to learn
    // which database file m_rows has to read.
    const QSqlDatabase program = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
    if (!m_rows.open(program)) {
        m_problems << QStringLiteral("the database %1 does not open: %2").arg(program.databaseName(), m_rows.error());
        return false;
    }
    return allWell();
}

bool Journey::restart()
{
    m_loopWatch.stop();
    // Destroyed before launch() builds the next one; assigning over it there would have two
    // programs alive at once.
    m_program.reset();
    return launch() && allWell();
}

bool Journey::launch()
{
    m_program = std::make_unique<ProgramStart>();
    // The exchange clears the request, so a later restart() is not watched, while
    // m_turnsFromLaunch keeps this launch's watch. It has to begin before start() below, or the
    // start-up work would be missed.
    if (std::exchange(m_watchesFromLaunch, false))
        m_turnsFromLaunch = m_program->turnMeter()->watchFromNow();
    m_program->setPlatformName(m_platformName);
    if (!m_mainScene.isEmpty())
        m_program->setMainScene(m_mainScene);
    if (!m_program->start({})) {
        m_problems << QStringLiteral("the program did not start (exit code %1)").arg(m_program->exitCode());
        return false;
    }
    m_loopWatch.start();
    // The edition's window shows no list until its task map has one. The
    // window is taken to the front after what its first frame brings: the
    // My Day window comes in front of it then.
    const bool edition = m_program->editionController() != nullptr;
    // Shared with the lambdas because the frameSwapped connection outlives this function and still
    // writes the flag at later frames.
    const auto drawn = std::make_shared<bool>(false);
    if (QQuickWindow *main = window()) {
        QObject::connect(main, &QQuickWindow::frameSwapped, main, [main, drawn] {
            QTimer::singleShot(0, main, [drawn] { *drawn = true; });
        });
    }
    // The window is looked up anew at each poll. Without an edition, a drawn window is not enough:
    // the list on the screen must also have a uid.
    const auto shown = [this, edition, drawn] {
        QQuickWindow *main = window();
        return main && main->isVisible() && main->isExposed() && *drawn
               && (edition || !screen().list().uid.isEmpty());
    };
    if (!QTest::qWaitFor(shown, StartTimeoutMs)) {
        m_problems << QStringLiteral("the main window did not show a list");
        return false;
    }
    // With m_focusByItself the activation is skipped and only the wait for the focus remains.
    if ((!m_focusByItself && !m_input.activate(window()->winId()))
        || !QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window(); })) {
        m_problems << QStringLiteral("the main window did not get the keyboard focus: ") + m_input.error();
        return false;
    }
    return true;
}

// The scene errors are taken anew each time, but m_problems is never emptied: after one recorded
// problem every later check returns false, even when the step itself went well.
bool Journey::allWell()
{
    const QStringList errors = m_sceneErrors.take();
    for (const QString &error : errors)
        m_problems << QStringLiteral("scene error: ") + error;
    return errors.isEmpty() && m_problems.isEmpty();
}

bool Journey::finish(bool done, const char *gesture)
{
    if (!done)
        m_problems << QStringLiteral("%1: %2").arg(QLatin1String(gesture), m_input.error());
    // Waits even after a failed gesture, so that scene errors it caused are still collected.
    // Events run meanwhile, which also lets the loop watch tick.
    QTest::qWait(SettleMs);
    return allWell();
}

bool Journey::press(const QString &keys)
{
    return finish(m_input.key(keys), "key");
}

bool Journey::type(const QString &text)
{
    return finish(m_input.type(text), "typing");
}

bool Journey::click(QQuickItem *item, XInput::Button button)
{
    if (!item) {
        m_problems << QStringLiteral("click: nothing to click on is shown");
        return false;
    }
    return finish(m_input.click(screenCentre(item), button), "click");
}

bool Journey::pressThenClick(const QString &keys, QQuickItem *item)
{
    if (!item) {
        m_problems << QStringLiteral("key and click: nothing to click on is shown");
        return false;
    }
    // The click point is computed before the keys go out, so an item that the keys move is clicked
    // at its old place.
    return finish(m_input.keyThenClick(keys, screenCentre(item)), "key and click");
}

bool Journey::doubleClick(QQuickItem *item)
{
    if (!item) {
        m_problems << QStringLiteral("double click: nothing to click on is shown");
        return false;
    }
    return finish(m_input.doubleClick(screenCentre(item)), "double click");
}

bool Journey::drag(QQuickItem *from, QQuickItem *onto, const QPointF &where)
{
    if (!from || !onto) {
        m_problems << QStringLiteral("drag: the start or the end is not shown");
        return false;
    }
    return finish(m_input.drag(screenCentre(from), onto->mapToGlobal(where).toPoint()), "drag");
}

bool Journey::turnWheel(QQuickItem *item, XInput::Wheel direction, int notches)
{
    if (!item) {
        m_problems << QStringLiteral("wheel: nothing to turn it over is shown");
        return false;
    }
    return finish(m_input.turnWheel(screenCentre(item), direction, notches), "wheel");
}

bool Journey::runCommand(MainWindowQMLIntegrated::MenuAction command)
{
    QAction *action = controller()->menuAction(command);
    // Triggering a disabled QAction does nothing, so without this check the step would pass
    // although no command ran. The program must have been started, as controller() is null before
    // that.
    if (!action->isEnabled()) {
        m_problems << QStringLiteral("command \"%1\" is disabled").arg(action->text());
        return false;
    }
    // If the command opens a dialog with its own event loop, this returns only once that dialog
    // closes; the loop watch ends one that nobody answers.
    action->trigger();
    return finish(true, "command");
}

QString Journey::picture(const QString &name) const
{
    const QString path = picturePath(name);
    QQuickWindow *main = window();
    // An empty path tells the caller that there was no window or that saving failed.
    return main && main->grabWindow().save(path) ? path : QString();
}

QString Journey::screenPicture(const QString &name) const
{
    // A scene changes its items at once and its pixels at the next frame:
    // every scene on the screen draws once more before the picture.
    std::vector<std::unique_ptr<QSignalSpy>> frames;
    for (QQuickWindow *scene : scenesOnScreen()) {
        // The spy is connected before the update is requested, so the frame it brings cannot be
        // missed. If one scene does not draw within FrameTimeoutMs, no picture is saved and the
        // path returned is empty.
        frames.push_back(std::make_unique<QSignalSpy>(scene, &QQuickWindow::frameSwapped));
        scene->update();
    }
    const bool drawn = QTest::qWaitFor([&frames] {
        return std::all_of(frames.cbegin(), frames.cend(), [](const auto &spy) { return !spy->isEmpty(); });
    }, FrameTimeoutMs);
    const QString path = picturePath(name);
    QScreen *screen = QGuiApplication::primaryScreen();
    return drawn && screen && screen->grabWindow(0).save(path) ? path : QString();
}

// A dialog, menu or drag holds the program in a nested event loop; journey
// steps wait inside it. One that lasts must wait for a user's answer.
void Journey::watchNestedLoops()
{
    // Level 0 means that no QEventLoop is running: QTest's waits process events without entering
    // one, so an ordinary wait of a journey does not count. A tick at level 0 starts the count
    // afresh, so two short dialogs are added up only if no tick falls between them.
    if (QThread::currentThread()->loopLevel() == 0) {
        m_nestedTicks = 0;
        return;
    }
    // At 250 ms a tick, ticks 1 to 23 return here (23 * 250 = 5750); the 24th reaches 6000 and
    // goes on.
    if (++m_nestedTicks * LoopWatchIntervalMs < NestedLoopLimitMs)
        return;
    // Counting starts again, so a loop that outlasts the Escape gets another one after 24 more
    // ticks.
    m_nestedTicks = 0;
    // Described and pictured before the Escape goes out, while the modal window is still there to
    // be named. The entry also makes the next allWell() fail, even if the Escape lets the program
    // go on.
    m_problems << QStringLiteral("the program waits for an answer (%1); a picture is in %2")
                      .arg(modalDescription(), picture(QStringLiteral("waiting")));
    if (!m_input.start({QStringLiteral("key"), QStringLiteral("Escape")}))
        m_problems << QStringLiteral("the Escape key could not be sent: %1").arg(m_input.error());
}
