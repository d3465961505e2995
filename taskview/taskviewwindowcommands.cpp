/*
 * Turns button calls from the scenes into signals, so the scenes need not know who handles them.
 * Button commands go through relay(), whose mode decides whether open pickers are closed first and
 * whether the signal waits. Navigation requests store their target and announce it after a short
 * delay. The remaining methods return product texts and settings.
 */
#include "taskviewwindowcommands.h"

#include "productidentity.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QTimer>

namespace {
const char SignatureColor[] = "#3e84d4";
constexpr int ActionBarDelayMs = 100;
constexpr int NavigationDelayMs = 50;
} // namespace

// Takes the signal as a member pointer, so one function serves all the commands. AtOnce leaves the
// pickers open and emits directly, ClosingPickers closes them and emits before returning, and
// AfterTheClick closes them and emits 100 ms later.
void TaskViewWindowCommands::relay(void (TaskViewWindowCommands::*signal)(), Relay how)
{
    // Runs ahead of the timer too: with AfterTheClick the pickers are told to close now, not when
    // the signal goes out.
    if (how != Relay::AtOnce)
        closeOpenPickers();
    // Lets the scene's click handler return before the command runs. The timer is bound to this
    // object, so nothing is emitted if it is destroyed in the meantime.
    if (how == Relay::AfterTheClick)
        QTimer::singleShot(ActionBarDelayMs, this, [this, signal] { emit(this->*signal)(); });
    else
        emit(this->*signal)();
}

void TaskViewWindowCommands::qmlAddButtonPressed(bool autoEdit)
{
    // The flag is spent on choosing between two signals; receivers get no argument.
    relay(autoEdit ? &TaskViewWindowCommands::addAndEditButtonPressed : &TaskViewWindowCommands::addPlainButtonPressed,
          Relay::AfterTheClick);
}

void TaskViewWindowCommands::qmlAddTopLevelButtonPressed()
{
    relay(&TaskViewWindowCommands::addTopLevelButtonPressed, Relay::AfterTheClick);
}

void TaskViewWindowCommands::qmlDeleteButtonPressed()
{
    relay(&TaskViewWindowCommands::deleteButtonPressed, Relay::AfterTheClick);
}

void TaskViewWindowCommands::qmlShowCompletedToggleButtonPressed()
{
    relay(&TaskViewWindowCommands::showCompletedToggleButtonPressed, Relay::AfterTheClick);
}

void TaskViewWindowCommands::qmlQuickAddButtonPressed()
{
    relay(&TaskViewWindowCommands::quickAddButtonPressed, Relay::ClosingPickers);
}

void TaskViewWindowCommands::qmlPrintButtonPressed()
{
    relay(&TaskViewWindowCommands::printButtonPressed, Relay::ClosingPickers);
}

void TaskViewWindowCommands::qmlExitButtonPressed()
{
    relay(&TaskViewWindowCommands::exitButtonPressed, Relay::ClosingPickers);
}

void TaskViewWindowCommands::qmlShareButtonPressed()
{
    relay(&TaskViewWindowCommands::shareButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlExportAsReportButtonPressed()
{
    relay(&TaskViewWindowCommands::exportAsReportButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlSendListByMailButtonPressed()
{
    relay(&TaskViewWindowCommands::sendListByMailButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlShareCurrentTaskButtonPressed()
{
    // Signal and slot differ in name here: this sends the current task, while
    // sendListByMailButtonPressed is for the whole list.
    relay(&TaskViewWindowCommands::sendCurrentTaskByMailButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlShowOnlineManualButtonPressed()
{
    relay(&TaskViewWindowCommands::showOnlineManualButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlShowOnlineSupportButtonPressed()
{
    relay(&TaskViewWindowCommands::showOnlineSupportButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::qmlCheckForUpdatesButtonPressed()
{
    relay(&TaskViewWindowCommands::checkForUpdatesButtonPressed, Relay::AtOnce);
}

void TaskViewWindowCommands::closingWindow()
{
    // Must not wait: emitted at once, the signal has run its directly connected slots before this
    // returns, so they can still act while the window is closing.
    relay(&TaskViewWindowCommands::appWindowClosing, Relay::AtOnce);
}

void TaskViewWindowCommands::goToContext(const QString &uid)
{
    m_goToContextUID = uid;
    // The UID is read from the member when the timer fires, not when it is set. Two calls within
    // 50 ms therefore give two signals, both with the later UID.
    QTimer::singleShot(NavigationDelayMs, this, [this] { emit goToContextRequested(m_goToContextUID); });
}

void TaskViewWindowCommands::goToProject(const QString &uid)
{
    m_goToProjectUID = uid;
    QTimer::singleShot(NavigationDelayMs, this, [this] { emit goToProjectRequested(m_goToProjectUID); });
}

void TaskViewWindowCommands::goToReviewNextStepsForDate(const QString &sqldate)
{
    // The text comes from stored (possibly synced) rows: only a readable date goes on.
    if (!XAHelper::dateTimeFromSQLString(sqldate).isValid()) {
        qCDebug(lcTaskView) << "goToReviewNextStepsForDate: unreadable date ignored";
        return;
    }
    m_goToReviewDate = sqldate;
    QTimer::singleShot(NavigationDelayMs, this,
                       [this] { emit goToReviewNextStepsForDateRequested(m_goToReviewDate); });
}

// Texts of the product for the scenes.

QString TaskViewWindowCommands::getShortVersionString() const
{
    return ProductIdentity::shortVersionString();
}

QString TaskViewWindowCommands::getFullVersionString() const
{
    return ProductIdentity::fullVersionString();
}

QString TaskViewWindowCommands::getFullAppName() const
{
    return ProductIdentity::fullProductLabel();
}

QString TaskViewWindowCommands::getAppSignatureColorCode() const
{
    return QLatin1String(SignatureColor);
}

bool TaskViewWindowCommands::featureCheckDebugMode() const
{
    return false;
}
