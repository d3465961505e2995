#pragma once

#include "actionmodel.h"
#include "backgroundreader.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

class XAOfficePopupWindow;

// Reminds the user of the tasks whose review, repeat, start or due date falls
// on the current day: loads the day's tasks, arms one timer for the earliest
// date still ahead and shows a notification pop-up for each date reached.
// The day's tasks are read on a connection of their own in a worker thread,
// so that the window never waits for them. Every stored change of a task
// plans the day again, once per turn of the event loop however many tasks
// the change wrote.
class XALoadRemindersFromDatabase : public QObject
{
    Q_OBJECT

public:
    // Which date of a task a reminder stands for.
    enum DateKind { NoDate, RepeatDate, ReviewDate, StartDate, DueDate };

    explicit XALoadRemindersFromDatabase(QObject *parent = nullptr);
    ~XALoadRemindersFromDatabase() override;

    // Seconds a notification stays for the setting "notificationOnScreenTime";
    // -1 keeps it until it is clicked or closed.
    static int onScreenSeconds(int setting);
    // The first of the event's dates in (after, until], in the order repeat,
    // review, start, due; NoDate when none is.
    static DateKind firstDateInSpan(const ActionModel::NotificationEvent &event, const QDateTime &after,
                                    const QDateTime &until);

    QList<ActionModel::NotificationEvent> queue() const { return _queue; }
    // The moment the next reminder is due; invalid when none is armed.
    QDateTime nextReminder() const { return _reminderTimer.isActive() ? _nextReminder : QDateTime(); }
    int reminderTimerInterval() const { return _reminderTimer.interval(); }
    // A stored change waits for the day to be planned again, or the day is being read.
    bool replanPending() const { return _replanTimer.isActive() || _takenTicket != _readTicket; }

signals:
    void reminderPopupActivated(QString uid);
    // The day's tasks of the last registerNotifications() are read and the timer is armed.
    void notificationsRegistered();

public slots:
    // Reads the day's tasks in the background; the timer is armed when they come.
    void registerNotifications();
    void nextReminderTimerFired();
    void showNotification(const ActionModel::NotificationEvent &event);
    void showNotification(const QString &title, const QString &subtitle, const QString &content,
                          const QString &taskuid = QString(), const QString &projectuid = QString());
    void officePopupClicked(XAOfficePopupWindow *popup);

private:
    // The day's tasks with a reminder, as events.
    static QList<ActionModel::NotificationEvent> eventsOfDay(QSqlDatabase db, const QDateTime &now, int mask);
    void takeEventsOfDay(const QList<ActionModel::NotificationEvent> &events, const QDateTime &now);
    void loadNextReminderTimerFromQueue();
    void setNextReminderTimer(const QDateTime &next);

    BackgroundReader _reader;
    // The reading whose events are taken; earlier ones still on their way are not.
    quint64 _readTicket = 0;
    quint64 _takenTicket = 0;
    QTimer _reminderTimer;
    QTimer _replanTimer;
    QDateTime _nextReminder;
    std::unique_ptr<ActionModel> _model;
    QList<ActionModel::NotificationEvent> _queue;
    // Every date up to this moment has been dealt with.
    QDateTime _lastScan;
};
