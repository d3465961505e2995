#include "taskviewwindowcommands.h"

#include "productidentity.h"

#include <QTimer>

namespace {
const char SignatureColor[] = "#3e84d4";
constexpr int ActionBarDelayMs = 100;
} // namespace

void TaskViewWindowCommands::relay(void (TaskViewWindowCommands::*signal)(), Relay how)
{
    if (how != Relay::AtOnce)
        closePickersForCommand();
    if (how == Relay::AfterTheClick)
        QTimer::singleShot(ActionBarDelayMs, this, [this, signal] { emit(this->*signal)(); });
    else
        emit(this->*signal)();
}

void TaskViewWindowCommands::qmlAddButtonPressed(bool autoEdit)
{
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
    relay(&TaskViewWindowCommands::appWindowClosing, Relay::AtOnce);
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
