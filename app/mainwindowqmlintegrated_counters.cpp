// The time- and count-driven services of the main controller: reminders at
// start, the library counters after a task changed, the refresh at local
// midnight, the badge notice and the quick-add hotkey; beside them the
// calendar access answers, the update check, About and the help links.
#include "mainwindowqmlintegrated.h"

#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "actionmodel.h"
#include "aiquickaddinspector.h"
#include "applogging.h"
#include "clock.h"
#include "dbhandler.h"
#include "librarycounter.h"
#include "preferencestore.h"
#include "webbrowser.h"
#include "reserveduids.h"
#include "xaupdatemanager.h"
#include "windowstaskbar.h"
#include "xahelper.h"
#include "xaloadremindersfromdatabase.h"
#include "xasendmessage.h"

#include <QKeySequence>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

namespace {
const QString CalendarAccessKey = QStringLiteral("calsidebarScopeSelection");

// The maker's pages are settings; the default is the translated address.
void openPageFromSetting(const QString &key, const QString &defaultAddress)
{
    const QUrl page(PreferenceStore::stringValue(key, defaultAddress), QUrl::StrictMode);
    qCDebug(lcApp) << "open page" << key << page;
    if (page.isValid() && !page.isRelative())
        WebBrowser::openOrTell(page);
}
} // namespace

void MainWindowQMLIntegrated::afterFirstFrame(const std::function<void()> &step)
{
    auto *window = qobject_cast<QQuickWindow *>(_rootObject);
    if (!window || !window->isVisible()) {
        step();
        return;
    }
    _stepsAfterFirstFrame << step;
    if (_stepsAfterFirstFrame.size() > 1)
        return;
    if (_firstFrameShown) {
        QTimer::singleShot(0, this, &MainWindowQMLIntegrated::runNextStepAfterFirstFrame);
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this, [this, connection] {
        disconnect(*connection);
        _firstFrameShown = true;
        QTimer::singleShot(0, this, &MainWindowQMLIntegrated::runNextStepAfterFirstFrame);
    });
}

void MainWindowQMLIntegrated::runNextStepAfterFirstFrame()
{
    if (_stepsAfterFirstFrame.isEmpty())
        return;
    const std::function<void()> step = _stepsAfterFirstFrame.takeFirst();
    step();
    // A step posted now runs in the next turn, after the input that waits.
    if (!_stepsAfterFirstFrame.isEmpty())
        QTimer::singleShot(0, this, &MainWindowQMLIntegrated::runNextStepAfterFirstFrame);
}

void MainWindowQMLIntegrated::startTimedServices()
{
    if (_reminderScheduler)
        return;
    _reminderScheduler = new XALoadRemindersFromDatabase(this);
    connect(_reminderScheduler, &XALoadRemindersFromDatabase::reminderPopupActivated, this,
            &MainWindowQMLIntegrated::goToReviewForTask);

    _dayBreakTimer.setSingleShot(true);
    _dayBreakTimer.setTimerType(Qt::PreciseTimer);
    connect(&_dayBreakTimer, &QTimer::timeout, this, &MainWindowQMLIntegrated::dayBreakUpdate);
    setNextDaybreakTimer();

    if (isWindows7OrLater()) {
        _taskBar = new WindowsTaskBar(this);
        _taskBar->setWindow(qobject_cast<QWindow *>(_rootObject.data()));
        connect(_taskBar, &WindowsTaskBar::activated, this, &MainWindowQMLIntegrated::showQuickAddWindow);
        setGlobalHotkey();
        updateAppBadge();
    }
    // Reading the day's reminders must not hold up the window's first paint.
    afterFirstFrame([this] { reloadReminders(); });
    // The desktop learns the program's types while the user can already work.
    afterFirstFrame([this] { registerWithTheDesktop(); });
    // The update check's first request sets up the network, which the first frame need not wait for.
    afterFirstFrame([this] { _updateManager->autocheckForUpdates(); });
}

WindowsTaskBar *MainWindowQMLIntegrated::taskBar() const
{
    return _taskBar;
}

void MainWindowQMLIntegrated::updateAppBadge()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::updateAppBadge()";
    if (!_taskBar)
        return;
    AIActionMapWidget *taskView = mapWidget();
    LibraryCountRequest request;
    request.authenticationLevel = taskView ? taskView->libraryAuthenticationLevel() : 0;
    request.badgeChoice = PreferenceStore::intValue(QStringLiteral("appIconBadge"), 1);
    if (request.badgeChoice == 0) {
        _badgeTicket = 0;
        _taskBar->setBadge(0);
        return;
    }
    // The count comes from a worker; the badge on show stays until it is in.
    if (!_badgeCounter) {
        _badgeCounter = new LibraryCounter(QString::fromLatin1(DBHandler::MasterConnectionName), this);
        connect(_badgeCounter, &LibraryCounter::counted, this, [this](const LibraryCounts &counts) {
            LibraryCounts answer = counts;
            if (_taskBar && _badgeCounter->takeLatest(&answer, &_badgeTicket, DBHandler::masterDatabase()))
                _taskBar->setBadge(answer.badge);
        });
    }
    _badgeTicket = _badgeCounter->count(request);
}

void MainWindowQMLIntegrated::itemCountInCurrentListChanged(const QString &updatedActionItemUID,
                                                             const QString &sourceProjectUID)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::itemCountInCurrentListChanged(QString updatedActionItemUID, "
                      "QString sourceProjectUID)"
                   << updatedActionItemUID << sourceProjectUID;
    AIActionMapWidget *taskView = mapWidget();
    if (taskView) {
        const QString selected = taskView->selectedLibraryUID();
        taskView->updateProjectCounterForUID(selected);
        ActionModel *model = _dock->actionModel();
        if (!updatedActionItemUID.isEmpty() && model) {
            const QString project = model->getProjectUIDForUID(updatedActionItemUID);
            if (!project.isEmpty() && project != selected)
                taskView->updateProjectCounterForUID(project);
            const QStringList contexts = model->getContextUIDListForUID(updatedActionItemUID, QString());
            for (const QString &context : contexts)
                taskView->updateProjectCounterForUID(context);
        }
        if (!sourceProjectUID.isEmpty() && sourceProjectUID != selected) {
            taskView->updateProjectCounterForUID(sourceProjectUID);
            if (sourceProjectUID == ReservedUID::Deleted)
                taskView->updateProjectCounterForUID(ReservedUID::Completed);
        }
    }
    updateMenuEdit();
}

void MainWindowQMLIntegrated::itemCountForContextUIDChanged(const QString &contextUID)
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::itemCountForContextUIDChanged(QString contextUID)" << contextUID;
    AIActionMapWidget *taskView = mapWidget();
    if (!taskView)
        return;
    taskView->updateContextCounterForUID(contextUID);
    taskView->repaint();
    taskView->reloadScopeBarAfterChanges(false, true);
}

qint64 MainWindowQMLIntegrated::msecsToNextDayBreak(const QDateTime &now)
{
    // Measured to the next midnight itself, so a daylight-saving change counts.
    QDateTime midnight = now;
    midnight.setDate(now.date().addDays(1));
    midnight.setTime(QTime(0, 0));
    return now.msecsTo(midnight);
}

void MainWindowQMLIntegrated::setNextDaybreakTimer()
{
    const QDateTime now = Clock::current()->now();
    const qint64 delay = msecsToNextDayBreak(now);
    _dayBreakTimer.start(int(delay));
    qCDebug(lcApp) << "Daybreak Timer in " << delay << " ms" << now << now.addMSecs(delay);
}

void MainWindowQMLIntegrated::dayBreakUpdate()
{
    _dayBreakTimer.stop();
    if (_dock) {
        _dock->dayBreakUpdate(true);
        _dock->mapWidget()->reloadCalendar();
    }
    setNextDaybreakTimer();
    // The reminders hold one day's dates.
    reloadReminders();
}

QString MainWindowQMLIntegrated::globalHotkeyText()
{
    if (PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAdd"), 1) == 0)
        return QString();
    QStringList keys;
    if (PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAddMeta"), 0) > 0)
        keys << QStringLiteral("Meta");
    if (PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAddAlt"), 0) > 0)
        keys << QStringLiteral("Alt");
    if (PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAddCtrl"), 1) > 0)
        keys << QStringLiteral("Ctrl");
    if (PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAddShift"), 1) > 0)
        keys << QStringLiteral("Shift");
    const QString letter = PreferenceStore::stringValue(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("A"));
    if (letter == QLatin1String(" "))
        keys << QStringLiteral("Space");
    else if (!letter.isEmpty())
        keys << letter;
    return keys.join(QLatin1Char('+'));
}

void MainWindowQMLIntegrated::setGlobalHotkey()
{
    const QString text = globalHotkeyText();
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::setGlobalHotkey()" << text;
    if (!_taskBar)
        return;
    if (!text.isEmpty())
        _taskBar->registerGlobalShortcut(QKeySequence(text, QKeySequence::NativeText));
    _taskBar->setEnabled(!text.isEmpty());
}

void MainWindowQMLIntegrated::showQuickAddWindow()
{
    if (!_dock)
        return;
    if (!_quickAddInspector)
        _quickAddInspector = makeQuickAdd(QStringLiteral("dialogQuickAddInspector"));
    QString target = ReservedUID::Inbox;
    if (AIActionMapWidget *taskView = mapWidget()) {
        const QString tabType = taskView->selectedLibraryTabType();
        const QString selected = taskView->selectedLibraryUID();
        if ((tabType == QLatin1String("P") || tabType == QLatin1String("S")) && !selected.isEmpty()
            && !XAHelper::isProjectReadOnly(_dock->actionModel(), false, selected))
            target = selected;
    }
    _quickAddInspector->showForProject(target, true, 0, 0, false);
}

void MainWindowQMLIntegrated::calSidebarRequestAccessGranted()
{
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_calSidebarRequestAccessGranted);
}

void MainWindowQMLIntegrated::calSidebarRequestAccessFailed()
{
    QTimer::singleShot(10, this, &MainWindowQMLIntegrated::_calSidebarRequestAccessFailed);
}

void MainWindowQMLIntegrated::_calSidebarRequestAccessGranted()
{
    PreferenceStore::setValue(CalendarAccessKey, 0);
}

void MainWindowQMLIntegrated::_calSidebarRequestAccessFailed()
{
    PreferenceStore::setValue(CalendarAccessKey, 1);
}

void MainWindowQMLIntegrated::eventStoreDidChangeInfo()
{
    if (AIActionMapWidget *taskView = mapWidget())
        taskView->reloadCalendar();
}

void MainWindowQMLIntegrated::spaceDidChangeInfo()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::spaceDidChangeInfo()";
}

void MainWindowQMLIntegrated::checkForUpdate()
{
    // Nothing is downloaded here: the maker's download page is offered when a newer release exists.
    if (_updateManager)
        _updateManager->checkForUpdate(true);
}

void MainWindowQMLIntegrated::showKeyboardShortcuts()
{
    if (AIActionMapWidget *taskView = mapWidget())
        taskView->showHelpOverlay();
}

void MainWindowQMLIntegrated::showOnlineManual()
{
    openPageFromSetting(QStringLiteral("onlineManualPageURL"), tr("https://www.zanderwick.example/quorvane/manual/"));
}

void MainWindowQMLIntegrated::showOnlineSupportSystem()
{
    openPageFromSetting(QStringLiteral("onlineSupportPageURL"), tr("https://www.zanderwick.example/support/"));
}

void MainWindowQMLIntegrated::openEmailToContactUs()
{
    XASendMessage message;
    message.setSubject(tr("Quorvane for Windows Support Request"));
    message.addRecipient(PreferenceStore::stringValue(QStringLiteral("supportEmailAddress"),
                                                      tr("support@zanderwick.example")));
    message.setBody(tr("Hi Quorvane Support Team,\n\nI have some questions/comments about Quorvane:\n\n"));
    message.send();
}

void MainWindowQMLIntegrated::openEmailToRecommendUs()
{
    XASendMessage message;
    message.setSubject(tr("Try Zanderwick to manage your tasks!"));
    message.setBody(tr("\nI'm managing my tasks with Zanderwick now. Try it - Zanderwick is easy to use and really helps "
                       "you to manage your stuff! \n\nAnd it's available for iPhone, iPad, Windows and Mac!\n\n\nGet "
                       "it from ")
                    + PreferenceStore::stringValue(QStringLiteral("productPageURL"),
                                                   tr("https://www.zanderwick.example/quorvane/")));
    message.send();
}

void MainWindowQMLIntegrated::openAppStoreToRateQuorvane()
{
    openPageFromSetting(QStringLiteral("appStoreRatingPageURL"), tr("https://www.zanderwick.example/quorvane/rate/"));
}

void MainWindowQMLIntegrated::openInfoQuorvaneForIOS()
{
    openPageFromSetting(QStringLiteral("infoPageURLForIOS"), tr("https://www.zanderwick.example/quorvane/ios/"));
}

void MainWindowQMLIntegrated::openInfoQuorvaneForMac()
{
    openPageFromSetting(QStringLiteral("infoPageURLForMac"), tr("https://www.zanderwick.example/quorvane/mac/"));
}

void MainWindowQMLIntegrated::openInfoQuorvaneForWindows()
{
    openPageFromSetting(QStringLiteral("infoPageURLForWindows"),
                        tr("https://www.zanderwick.example/quorvane/windows/"));
}

void MainWindowQMLIntegrated::openCloud()
{
    openPageFromSetting(QStringLiteral("privateCloudPageURL"), tr("https://www.zanderwick.example/cloud/"));
}

void MainWindowQMLIntegrated::openInfoQuorvaneForWeb()
{
    openCloud();
}
