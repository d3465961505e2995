#pragma once

#include "taskviewpickerlists.h"

#include <QString>

// The window commands of the task view's scenes (the ribbon's and the main
// window scene's): relayed as signals to the main controller and the dock,
// with the product texts the scenes show. A layer of the task view
// controller: the scenes call these on it by name.
class TaskViewWindowCommands : public TaskViewPickerLists
{
    Q_OBJECT

public:
    using TaskViewPickerLists::TaskViewPickerLists;

public slots:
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

    QString getShortVersionString() const;
    QString getFullVersionString() const;
    QString getFullAppName() const;
    QString getAppSignatureColorCode() const;
    // Whether the ribbon offers its developer commands; this build never does.
    bool featureCheckDebugMode() const;

signals:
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

protected:
    // Printing and quitting close the open pop-over pickers first.
    virtual void closePickersForCommand() = 0;

private:
    void relay(void (TaskViewWindowCommands::*signal)(), bool closePickers);
};
