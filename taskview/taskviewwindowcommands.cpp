#include "taskviewwindowcommands.h"

#include "productidentity.h"

namespace {
const char SignatureColor[] = "#3e84d4";
} // namespace

void TaskViewWindowCommands::relay(void (TaskViewWindowCommands::*signal)(), bool closePickers)
{
    if (closePickers)
        closePickersForCommand();
    emit(this->*signal)();
}

void TaskViewWindowCommands::qmlPrintButtonPressed()
{
    relay(&TaskViewWindowCommands::printButtonPressed, true);
}

void TaskViewWindowCommands::qmlExitButtonPressed()
{
    relay(&TaskViewWindowCommands::exitButtonPressed, true);
}

void TaskViewWindowCommands::qmlShareButtonPressed()
{
    relay(&TaskViewWindowCommands::shareButtonPressed, false);
}

void TaskViewWindowCommands::qmlExportAsReportButtonPressed()
{
    relay(&TaskViewWindowCommands::exportAsReportButtonPressed, false);
}

void TaskViewWindowCommands::qmlSendListByMailButtonPressed()
{
    relay(&TaskViewWindowCommands::sendListByMailButtonPressed, false);
}

void TaskViewWindowCommands::qmlShareCurrentTaskButtonPressed()
{
    relay(&TaskViewWindowCommands::sendCurrentTaskByMailButtonPressed, false);
}

void TaskViewWindowCommands::qmlShowOnlineManualButtonPressed()
{
    relay(&TaskViewWindowCommands::showOnlineManualButtonPressed, false);
}

void TaskViewWindowCommands::qmlShowOnlineSupportButtonPressed()
{
    relay(&TaskViewWindowCommands::showOnlineSupportButtonPressed, false);
}

void TaskViewWindowCommands::qmlCheckForUpdatesButtonPressed()
{
    relay(&TaskViewWindowCommands::checkForUpdatesButtonPressed, false);
}

void TaskViewWindowCommands::closingWindow()
{
    relay(&TaskViewWindowCommands::appWindowClosing, false);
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
