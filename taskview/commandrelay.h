#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The commands of the task view's scenes that the main controller and the
// dock carry out (the ribbon's, the action bar's, the main window scene's
// and the rows' pills, which lead to a list), relayed as signals, with the
// product texts the scenes show. The controller passes the signals on
// under the same names.
class CommandRelay : public QObject
{
    Q_OBJECT

public:
    // The open pop-over pickers close before the action bar's buttons,
    // printing and quitting are relayed.
    explicit CommandRelay(std::function<void()> closeOpenPickers, QObject *parent = nullptr);

    // The action bar's buttons, once the click has ended.
    void qmlAddButtonPressed(bool autoEdit = true);
    void qmlAddTopLevelButtonPressed();
    void qmlQuickAddButtonPressed();
    void qmlDeleteButtonPressed();
    void qmlShowCompletedToggleButtonPressed();

    void qmlPrintButtonPressed();
    void qmlExitButtonPressed();
    void qmlShareButtonPressed();
    void qmlExportAsReportButtonPressed();
    void qmlSendListByMailButtonPressed();
    void qmlShareCurrentTaskButtonPressed();
    void qmlShowOnlineManualButtonPressed();
    void qmlShowOnlineSupportButtonPressed();
    void qmlCheckForUpdatesButtonPressed();
    // The main window is closing: the main controller saves and quits.
    void closingWindow();
    // A pill's list is shown once the click has returned.
    void goToContext(const QString &uid);
    void goToProject(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqldate);

    static QString getShortVersionString();
    static QString getFullVersionString();
    static QString getFullAppName();
    static QString getAppSignatureColorCode();
    // Whether the ribbon offers its developer commands; this build never does.
    static bool featureCheckDebugMode();

signals:
    void addAndEditButtonPressed();
    void addPlainButtonPressed();
    void addTopLevelButtonPressed();
    void quickAddButtonPressed();
    void deleteButtonPressed();
    void showCompletedToggleButtonPressed();
    void printButtonPressed();
    void exitButtonPressed();
    void shareButtonPressed();
    void exportAsReportButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void sendListByMailButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void appWindowClosing();
    void goToProjectRequested(QString projectuid);
    void goToContextRequested(QString contextuid);
    void goToReviewNextStepsForDateRequested(QString sqldate);

private:
    enum class Relay { AtOnce, ClosingPickers, AfterTheClick };
    void relay(void (CommandRelay::*signal)(), Relay how);

    std::function<void()> m_closeOpenPickers;
    // Where a pill click leads, once the click has returned.
    QString m_goToContextUID;
    QString m_goToProjectUID;
    QString m_goToReviewDate;
};
