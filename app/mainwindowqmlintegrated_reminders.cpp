// Reminders of the day's task dates.
#include "mainwindowqmlintegrated.h"

#include "applogging.h"
#include "xaloadremindersfromdatabase.h"

// Hands out the reminder scheduler and registers the notifications anew on request; as long as
// there is no scheduler, a reload does nothing but log.
XALoadRemindersFromDatabase *MainWindowQMLIntegrated::reminderScheduler() const
{
    return _reminderScheduler;
}

void MainWindowQMLIntegrated::reloadReminders()
{
    qCDebug(lcApp) << "void MainWindowQMLIntegrated::reloadReminders()";
    if (_reminderScheduler)
        _reminderScheduler->registerNotifications();
}
