// Window size, sidebars, window requests of the scenes and the orderly exit.
#include "mainwindowqmlintegrated.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "aicommentinspector.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "handedoverlinks.h"
#include "namedcalls.h"
#include "pixelscale.h"
#include "preferencesdialog.h"
#include "preferencestore.h"
#include "screenfit.h"
#include "startup.h"
#include "syncserver.h"
#include "xadbhelper.h"
#include "xaprivatecloudsynccontroller.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {
// Width and height belong together: closingSettings() returns both or neither, and
// savedWindowRect() uses them only when both are stored. No position is kept; it is worked out
// again at each start.
const QString WidthKey = QStringLiteral("MainWindow/width");
const QString HeightKey = QStringLiteral("MainWindow/height");
const QString ProjectDockKey = QStringLiteral("MainWindow/projectDock");
const QString CalendarDockKey = QStringLiteral("MainWindow/calendarDock");

// Ends the program's event loop with 0, nested loops included. Before the
// event loop runs (start-up processes events itself) there is none to end
// yet: the end waits for it.
void endEventLoop()
{
    // A loop level of 0 means that no exec() runs in this thread, so an exit() now would end
    // nothing.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        return;
    }
    // The queued call tests the level again. If start-up delivers it while processing events
    // itself, the level is still 0 and the call queues itself once more, until a running loop
    // takes it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), endEventLoop, Qt::QueuedConnection);
}
} // namespace

// Works from its arguments alone, in pixels. On a 1920 x 1080 screen with nothing stored and scale
// 1, half the screen gives 960 x 540, the minimum lifts that to 1100 x 650, and the window lands
// at x 410, y 155.
QRect MainWindowQMLIntegrated::windowRectForScreen(const QRect &screen, const QVariant &storedWidth,
                                                   const QVariant &storedHeight, qreal scale)
{
    const double screenWidth = screen.width();
    const double screenHeight = screen.height();
    double width = screenWidth / 2;
    double height = screenHeight / 2;
    if (storedWidth.isValid() && storedHeight.isValid()) {
        width = storedWidth.toDouble();
        height = storedHeight.toDouble();
    }
    // The minimum applies to a stored size too, and it may exceed the screen; savedWindowRect()
    // fits the result afterwards.
    width = qMax(width, 1100 * scale);
    height = qMax(height, 650 * scale);
    const double x = screenWidth / 2 - width / 2;
    // The window sits 60 scaled pixels above the middle, but its top never goes above 30. With
    // height 1000 on a 1080 screen at scale 1, 540 - 500 - 60 gives -20, so y becomes 30.
    const double y = qMax(screenHeight / 2 - height / 2 - 60 * scale, 30 * scale);
    return QRect(int(x), int(y), int(width), int(height));
}

QRect MainWindowQMLIntegrated::savedWindowRect() const
{
    // Without a primary screen the empty QRect counts as 0 x 0, so a missing stored size falls
    // back to the minimum.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const bool stored = PreferenceStore::contains(WidthKey) && PreferenceStore::contains(HeightKey);
    // The stored size may be larger than this screen, and even the smallest
    // size larger than a small screen: fitted, every control stays on it.
    return ScreenFit::fitted(windowRectForScreen(screen ? screen->geometry() : QRect(),
                                                 stored ? PreferenceStore::value(WidthKey) : QVariant(),
                                                 stored ? PreferenceStore::value(HeightKey) : QVariant(),
                                                 pixelScaleFactor()),
                             QMargins(), ScreenFit::primaryAvailableGeometry());
}

void MainWindowQMLIntegrated::readWindowSettings()
{
    if (!_rootObject)
        return;
    const QRect rect = savedWindowRect();
    _rootObject->setProperty("x", rect.x());
    _rootObject->setProperty("y", rect.y());
    _rootObject->setProperty("width", rect.width());
    _rootObject->setProperty("height", rect.height());
}

void MainWindowQMLIntegrated::writeSettings()
{
    const QVariantMap settings = closingSettings();
    for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
        PreferenceStore::setValue(it.key(), it.value());
}

// Without a root object the map is empty, so writeSettings() leaves the stored size as it was
// instead of overwriting it with invalid values.
QVariantMap MainWindowQMLIntegrated::closingSettings() const
{
    if (!_rootObject)
        return {};
    return {{WidthKey, _rootObject->property("width")}, {HeightKey, _rootObject->property("height")}};
}

// The two sidebars treat a missing key differently: without one the library keeps its present
// width and visibility, while the calendar keeps its width but is shown. The menu checks are
// updated last, once both states are set.
void MainWindowQMLIntegrated::readSidebarSettings()
{
    if (!_dock)
        return;
    AIActionMapWidget *taskView = _dock->mapWidget();
    if (PreferenceStore::contains(ProjectDockKey)) {
        const bool visible = PreferenceStore::value(ProjectDockKey, true).toBool();
        taskView->loadProjectDockWidth(taskView->getProjectDockWidthFromSettings());
        _dock->setLibraryVisible(visible);
    }
    const bool calendarVisible = PreferenceStore::value(CalendarDockKey, true).toBool();
    if (PreferenceStore::contains(CalendarDockKey))
        taskView->loadCalendarDockWidth(taskView->getCalendarDockWidthFromSettings());
    _dock->setCalendarDockVisible(calendarVisible);
    updateSidePanelChecks();
}

void MainWindowQMLIntegrated::closeAllPickers()
{
    if (_quickAddInspector)
        _quickAddInspector->closeAllPicker();
    if (_dock) {
        _dock->closeAllPicker();
        _dock->mapWidget()->hideContextMenu();
    }
}

void MainWindowQMLIntegrated::raise()
{
    closeAllPickers();
    invokeSceneFunction(_rootObject, "raise");
}

void MainWindowQMLIntegrated::minimizeWindow()
{
    closeAllPickers();
    invokeSceneFunction(_rootObject, "showMinimized");
}

void MainWindowQMLIntegrated::maximizeToggle()
{
    closeAllPickers();
}

// Closes the pickers of the quick-add window only; the task view sends this request, and the
// dock's own pickers stay as they are.
void MainWindowQMLIntegrated::mapRequestsClosePicker()
{
    if (_quickAddInspector)
        _quickAddInspector->closeAllPicker();
}

void MainWindowQMLIntegrated::minimizationChanged(bool minimized)
{
    PreferenceStore::setValue(QStringLiteral("ribbonUIMinimized"), minimized);
}

bool MainWindowQMLIntegrated::hasFullScreenSupport() const
{
    return false;
}

// Full screen is not offered on this desktop (hasFullScreenSupport).
void MainWindowQMLIntegrated::viewShowFullScreenTriggered()
{
}

void MainWindowQMLIntegrated::viewFullScreenChanged()
{
}

// The title bar is the window system's: the colour is only traced.
void MainWindowQMLIntegrated::setWindowTitleBarColor(const QColor &backgroundColor)
{
    qCDebug(lcApp) << "setWindowTitleBarColor" << backgroundColor;
}

void MainWindowQMLIntegrated::setUIStyle(int style)
{
    if (_dock)
        _dock->setUIStyle(style);
}

void MainWindowQMLIntegrated::setUIStyle()
{
    setUIStyle(0);
}

bool MainWindowQMLIntegrated::isWindows7OrLater() const
{
    // The taskbar layer answers for itself on this desktop; only the old
    // Windows releases the check was made for are excluded, and none run here.
    return true;
}

// The prefix has 11 characters, so the limit of 12 demands at least one character after it. True
// means that the parameter is such a link, not that an item was added: without a dock it is still
// true.
bool MainWindowQMLIntegrated::parseStartupParameter(const QString &parameter)
{
    if (parameter.size() < 12 || !parameter.startsWith(QLatin1String("quorvane://")))
        return false;
    if (_dock)
        _dock->addNewItem(QUrl(parameter), QString());
    return true;
}

SingleInstance::Answer MainWindowQMLIntegrated::addHandedOverLink(const QString &message)
{
    return HandedOverLinks::add(message, [this](const AddLink &link) {
        return _dock ? _dock->addItemWithNote(link.name, link.note, link.noteIsHTML) : QString();
    });
}

void MainWindowQMLIntegrated::quit()
{
    closingAppWindow();
}

void MainWindowQMLIntegrated::closingAppWindow()
{
    closeProgram(true);
}

void MainWindowQMLIntegrated::closeOnRequestOfTheSystem(const WriteDeadline &writeDeadline)
{
    qCInfo(lcApp) << "Ending on the system's request";
    closeProgram(false, writeDeadline);
}

// Returns false when the kept writes stop the close; the open edits are written by then, but no
// window is closed and no setting saved. Past that point the steps run through to the end of the
// event loop.
bool MainWindowQMLIntegrated::closeProgram(bool mayAsk, const WriteDeadline &writeDeadline)
{
    // Nobody may be asked while the program ends without asking.
    _closing = !mayAsk;
    // Written first, so that what the database does not take yet waits with the rest.
    writeOpenEdits();
    if (!storeKeptWritesBeforeClose(mayAsk, writeDeadline))
        return false;
    _closing = true;
    // A question of the sync server would show again as each window closes.
    if (_syncServer)
        _syncServer->stopPairing();
    _privateCloudSyncController->disableAutoUpdate();
    // The size is read from the root object, so this comes before the windows are closed.
    writeSettings();
    if (_quickAddInspector)
        _quickAddInspector->hide();
    // keys() returns a list of its own, so the loop does not depend on the map staying unchanged
    // while inspectors close.
    for (const QString &uid : _commentInspectors.keys())
        closeCommentInspector(uid);
    if (_preferencesDialog)
        _preferencesDialog->close();
    for (const QString &path : qAsConst(_temporaryFiles)) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    _temporaryFiles.clear();
    if (PreferenceStore::intValue(QStringLiteral("prefBackupFrequencySelection"), 0) == 1)
        XADBHelper::backupDatabase();
    // closeAllWindows() stops at a window that refuses to close; the event loop is ended
    // explicitly, so the program ends even then.
    QApplication::closeAllWindows();
    endEventLoop();
    return true;
}

void MainWindowQMLIntegrated::writeOpenEdits()
{
    if (_dock)
        _dock->mapWidget()->saveCachedUpdate();
    saveInlineComment();
    for (AICommentInspector *inspector : qAsConst(_commentInspectors))
        inspector->saveCachedUpdate();
}

void MainWindowQMLIntegrated::close()
{
    saveInlineComment();
    closeAllCommentInspectors();
    QCoreApplication::exit(0);
}

// Widget windows are asked first. A Qt Quick window is a QWindow without a QWidget, so
// activeWindow() does not report it and the focus window is the second choice. With neither,
// close() ends the program.
void MainWindowQMLIntegrated::closeActiveWindow()
{
    if (QWidget *active = QApplication::activeWindow()) {
        active->close();
        return;
    }
    if (QWindow *focused = QGuiApplication::focusWindow()) {
        focused->close();
        return;
    }
    close();
}
