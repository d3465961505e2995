#include "commandrelay.h"

#include "productidentity.h"
#include "taskviewlogging.h"
#include "xahelper.h"

#include <QTimer>

namespace {
const char SignatureColor[] = "#3e84d4";
constexpr int ActionBarDelayMs = 100;
constexpr int NavigationDelayMs = 50;
} // namespace

CommandRelay::CommandRelay(std::function<void()> closeOpenPickers, QObject *parent)
    : QObject(parent)
    , m_closeOpenPickers(std::move(closeOpenPickers))
{
}

void CommandRelay::relay(void (CommandRelay::*signal)(), Relay how)
{
    if (how != Relay::AtOnce)
        m_closeOpenPickers();
    if (how == Relay::AfterTheClick)
        QTimer::singleShot(ActionBarDelayMs, this, [this, signal] { emit(this->*signal)(); });
    else
        emit(this->*signal)();
}

void CommandRelay::qmlAddButtonPressed(bool autoEdit)
{
    relay(autoEdit ? &CommandRelay::addAndEditButtonPressed : &CommandRelay::addPlainButtonPressed,
          Relay::AfterTheClick);
}

void CommandRelay::qmlAddTopLevelButtonPressed()
{
    relay(&CommandRelay::addTopLevelButtonPressed, Relay::AfterTheClick);
}

void CommandRelay::qmlDeleteButtonPressed()
{
    relay(&CommandRelay::deleteButtonPressed, Relay::AfterTheClick);
}

void CommandRelay::qmlShowCompletedToggleButtonPressed()
{
    relay(&CommandRelay::showCompletedToggleButtonPressed, Relay::AfterTheClick);
}

void CommandRelay::qmlQuickAddButtonPressed()
{
    relay(&CommandRelay::quickAddButtonPressed, Relay::ClosingPickers);
}

void CommandRelay::qmlPrintButtonPressed()
{
    relay(&CommandRelay::printButtonPressed, Relay::ClosingPickers);
}

void CommandRelay::qmlExitButtonPressed()
{
    relay(&CommandRelay::exitButtonPressed, Relay::ClosingPickers);
}

void CommandRelay::qmlShareButtonPressed()
{
    relay(&CommandRelay::shareButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlExportAsReportButtonPressed()
{
    relay(&CommandRelay::exportAsReportButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlSendListByMailButtonPressed()
{
    relay(&CommandRelay::sendListByMailButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlShareCurrentTaskButtonPressed()
{
    relay(&CommandRelay::sendCurrentTaskByMailButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlShowOnlineManualButtonPressed()
{
    relay(&CommandRelay::showOnlineManualButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlShowOnlineSupportButtonPressed()
{
    relay(&CommandRelay::showOnlineSupportButtonPressed, Relay::AtOnce);
}

void CommandRelay::qmlCheckForUpdatesButtonPressed()
{
    relay(&CommandRelay::checkForUpdatesButtonPressed, Relay::AtOnce);
}

void CommandRelay::closingWindow()
{
    relay(&CommandRelay::appWindowClosing, Relay::AtOnce);
}

void CommandRelay::goToContext(const QString &uid)
{
    m_goToContextUID = uid;
    QTimer::singleShot(NavigationDelayMs, this, [this] { emit goToContextRequested(m_goToContextUID); });
}

void CommandRelay::goToProject(const QString &uid)
{
    m_goToProjectUID = uid;
    QTimer::singleShot(NavigationDelayMs, this, [this] { emit goToProjectRequested(m_goToProjectUID); });
}

void CommandRelay::goToReviewNextStepsForDate(const QString &sqldate)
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

QString CommandRelay::getShortVersionString()
{
    return ProductIdentity::shortVersionString();
}

QString CommandRelay::getFullVersionString()
{
    return ProductIdentity::fullVersionString();
}

QString CommandRelay::getFullAppName()
{
    return ProductIdentity::fullProductLabel();
}

QString CommandRelay::getAppSignatureColorCode()
{
    return QLatin1String(SignatureColor);
}

bool CommandRelay::featureCheckDebugMode()
{
    return false;
}
