/*
 * Keeps a cycle of reading, waiting and showing. registerNotifications() reads the day's events,
 * takeEventsOfDay() queues them, and the reminder timer is armed for the earliest date after
 * _lastScan. When it fires, the dates between _lastScan and now are shown, _lastScan moves up and
 * the timer is armed again. _lastScan never moves back, which keeps a reminder from being shown
 * twice across reloads.
 */
#include "xaloadremindersfromdatabase.h"

#include "applogging.h"
#include "clock.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "taskchanges.h"
#include "xaofficepopupwindow.h"

#include <QIcon>
#include <QSqlDatabase>

namespace {
const QString ReviewSetting = QStringLiteral("notifyOnNextReviewDate");
const QString StartSetting = QStringLiteral("notifyOnStartDate");
const QString DueSetting = QStringLiteral("notifyOnDueDate");
const QString NotificationIcon = QStringLiteral(":/IC/icons/DialogIcon72px.png");

// A setting that was never stored counts as on.
bool settingIsOn(const QString &key)
{
    return PreferenceStore::intValue(key, 1) > 0;
}

// Open at the start and closed at the end, so scans that follow each other neither miss nor repeat
// a date: 09:00 belongs to (08:55, 09:00] and not to (09:00, 09:05].
bool inSpan(const QDateTime &date, const QDateTime &after, const QDateTime &until)
{
    return date.isValid() && date > after && date <= until;
}

// A repeat date has no setting of its own and follows the one for review dates.
QString settingForDate(XALoadRemindersFromDatabase::DateKind kind)
{
    switch (kind) {
    case XALoadRemindersFromDatabase::StartDate:
        return StartSetting;
    case XALoadRemindersFromDatabase::DueDate:
        return DueSetting;
    default:
        return ReviewSetting;
    }
}

QDateTime nextMidnight(const QDateTime &now)
{
    return QDateTime(now.date().addDays(1), QTime(0, 0));
}
} // namespace

XALoadRemindersFromDatabase::XALoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
    , _reader(QString::fromLatin1(DBHandler::MasterConnectionName))
{
    _reminderTimer.setSingleShot(true);
    _reminderTimer.setTimerType(Qt::PreciseTimer);
    connect(&_reminderTimer, &QTimer::timeout, this, &XALoadRemindersFromDatabase::nextReminderTimerFired);
    // Read once the write has committed, and once for a change of many tasks.
    _replanTimer.setSingleShot(true);
    _replanTimer.setInterval(0);
    connect(&_replanTimer, &QTimer::timeout, this, &XALoadRemindersFromDatabase::registerNotifications);
    connect(&TaskChanges::instance(), &TaskChanges::tasksChanged, &_replanTimer, qOverload<>(&QTimer::start));
}

XALoadRemindersFromDatabase::~XALoadRemindersFromDatabase() = default;

// A value outside 0 to 7 gives 200 seconds.
int XALoadRemindersFromDatabase::onScreenSeconds(int setting)
{
    switch (setting) {
    case 0:
        return -1;
    case 1:
        return 600;
    case 2:
        return 300;
    case 3:
        return 120;
    case 4:
        return 60;
    case 5:
        return 30;
    case 6:
        return 10;
    case 7:
        return 5;
    default:
        return 200;
    }
}

// The order of the checks decides, not the earlier time: with a start at 09:00 and a review at
// 10:00 both in the span, the answer is ReviewDate.
XALoadRemindersFromDatabase::DateKind
XALoadRemindersFromDatabase::firstDateInSpan(const ActionModel::NotificationEvent &event, const QDateTime &after,
                                             const QDateTime &until)
{
    if (inSpan(event.repeatDT, after, until))
        return RepeatDate;
    if (inSpan(event.reviewDT, after, until))
        return ReviewDate;
    if (inSpan(event.startDT, after, until))
        return StartDate;
    if (inSpan(event.endDT, after, until))
        return DueDate;
    return NoDate;
}

void XALoadRemindersFromDatabase::registerNotifications()
{
    qCDebug(lcApp) << "void XALoadRemindersFromDatabase::registerNotifications()";
    // This reading covers a change still waiting for its turn, so a second one is not needed.
    _replanTimer.stop();
    // One bit for each setting: review and due on with start off gives 1 + 4 = 5.
    const int mask = (settingIsOn(ReviewSetting) ? 1 : 0) | (settingIsOn(StartSetting) ? 2 : 0)
                     | (settingIsOn(DueSetting) ? 4 : 0);
    const QDateTime now = Clock::current()->now();
    // Numbers the readings so that an overtaken one is dropped: if 5 is requested while 4 is under
    // way, the result of 4 finds _readTicket at 5 and is ignored.
    const quint64 ticket = ++_readTicket;
    struct Reading
    {
        bool connected = false;
        QList<ActionModel::NotificationEvent> events;
    };
    // The reading function captures copies and not this, since it runs in the worker thread. Both
    // functions use the same now, so the events and the moment they are measured against belong
    // together.
    _reader.read<Reading>(
        [now, mask](QSqlDatabase db) {
            Reading reading;
            reading.connected = db.isOpen();
            if (reading.connected)
                reading.events = eventsOfDay(db, now, mask);
            return reading;
        },
        this,
        [this, ticket, now, mask](const Reading &reading) {
            if (ticket != _readTicket)
                return;
            // Set before the events are taken, so that replanPending() no longer counts this
            // reading when notificationsRegistered() is emitted.
            _takenTicket = ticket;
            // Without a connection of its own the day is read here.
            const QSqlDatabase master =
                QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
            // With neither connection open the list is empty, which leaves the timer stopped.
            takeEventsOfDay(reading.connected ? reading.events
                            : master.isOpen() ? eventsOfDay(master, now, mask)
                                              : QList<ActionModel::NotificationEvent>(),
                            now);
        });
}

QList<ActionModel::NotificationEvent> XALoadRemindersFromDatabase::eventsOfDay(QSqlDatabase db, const QDateTime &now,
                                                                            int mask)
{
    // The whole local day is asked for, even in the afternoon; dates already past are passed over
    // later by means of _lastScan.
    const QDateTime dayStart(now.date(), QTime(0, 0));
    const QDateTime dayEnd(now.date(), QTime(23, 59));
    ActionModel model(db, ReservedUID::ReviewNextSteps, ActionModel::LoadByProjectUID, QString(), dayStart, dayEnd, 7,
                      1, 0, QString(), QString(), 3, 0, 3, mask, -1, -1, 0, true);
    return model.getNotificationListForModel();
}

void XALoadRemindersFromDatabase::takeEventsOfDay(const QList<ActionModel::NotificationEvent> &events,
                                                  const QDateTime &now)
{
    _queue = events;
    // A date at this very moment is still ahead; one dealt with before a
    // reload is not shown again. Kept in UTC, as the events' dates are: a
    // comparison with a local time asks the C library for the zone.
    const QDateTime handled = now.toUTC().addMSecs(-1);
    // A timer that fired during the reading has moved _lastScan beyond handled. The later moment
    // is kept, or its reminders would come up again.
    if (!_lastScan.isValid() || _lastScan < handled)
        _lastScan = handled;
    loadNextReminderTimerFromQueue();
    emit notificationsRegistered();
}

// Looks for the earliest date strictly after _lastScan among all four dates of every event: with
// _lastScan at 09:00 and dates at 08:30, 09:00, 11:00 and 14:00 it is 11:00. The settings are not
// asked here, so the timer may fire for a date that shows nothing.
void XALoadRemindersFromDatabase::loadNextReminderTimerFromQueue()
{
    QDateTime next;
    for (const ActionModel::NotificationEvent &event : qAsConst(_queue)) {
        for (const QDateTime &date : {event.repeatDT, event.reviewDT, event.startDT, event.endDT}) {
            if (date.isValid() && date > _lastScan && (!next.isValid() || date < next))
                next = date;
        }
        qCDebug(lcApp) << "parsed: " << event.uid << next << event.reviewDT << event.repeatDT << event.startDT
                       << event.endDT;
    }
    _reminderTimer.stop();
    if (next.isValid())
        setNextReminderTimer(next);
}

void XALoadRemindersFromDatabase::setNextReminderTimer(const QDateTime &next)
{
    // A date already past gives 0 and fires at once. At 22:00 a date at 23:30 gives 5,400,000 ms,
    // and one at 01:00 is cut to midnight, 7,200,000 ms. The cut also keeps the delay within an
    // int.
    const QDateTime now = Clock::current()->now();
    // The day's reminders are loaded again at midnight, so no wait is longer.
    const qint64 delay = qBound<qint64>(0, now.msecsTo(next), now.msecsTo(nextMidnight(now)));
    _nextReminder = next;
    _reminderTimer.start(int(delay));
    qCDebug(lcApp) << "Next Reminder Timer in " << delay << " ms" << now << " to " << next;
}

// Firing before a date is reached does no harm: nothing is in the span, and the timer is armed
// again for the rest of the wait.
void XALoadRemindersFromDatabase::nextReminderTimerFired()
{
    qCDebug(lcApp) << "void XALoadRemindersFromDatabase::nextReminderTimerFired()";
    _reminderTimer.stop();
    const QDateTime now = Clock::current()->now().toUTC();
    for (const ActionModel::NotificationEvent &event : qAsConst(_queue)) {
        // The first date reached decides, even when its setting is off.
        const DateKind kind = firstDateInSpan(event, _lastScan, now);
        if (kind != NoDate && settingIsOn(settingForDate(kind)))
            showNotification(event);
    }
    // After the clock was set back, the later moment stays.
    if (now > _lastScan)
        _lastScan = now;
    loadNextReminderTimerFromQueue();
}

void XALoadRemindersFromDatabase::showNotification(const ActionModel::NotificationEvent &event)
{
    showNotification(event.name.isEmpty() ? tr("untitled") : event.name,
                     event.projectName.isEmpty() ? tr("No project assigned.") : event.projectName,
                     event.comment.isEmpty() ? tr("No description available.") : event.comment, event.uid,
                     event.projectuid);
}

void XALoadRemindersFromDatabase::showNotification(const QString &title, const QString &subtitle,
                                                   const QString &content, const QString &taskuid,
                                                   const QString &)
{
    qCDebug(lcApp) << "void XALoadRemindersFromDatabase::showNotification(QString title, QString subtitle, "
                      "QString content, QString taskuid, QString projectuid)"
                   << taskuid;
    // Setting 1, the default, gives 600 s or 600,000 ms; setting 0 passes -1000.
    const int seconds = onScreenSeconds(PreferenceStore::intValue(QStringLiteral("notificationOnScreenTime"), 1));
    XAOfficePopupWindow *popup = popUpNotification(QIcon(NotificationIcon), title, subtitle, content, seconds * 1000,
                                                   true);
    // The object name carries the task's uid to officePopupClicked().
    popup->setObjectName(taskuid);
    connect(popup, &XAOfficePopupWindow::popupClicked, this, &XALoadRemindersFromDatabase::officePopupClicked);
}

void XALoadRemindersFromDatabase::officePopupClicked(XAOfficePopupWindow *popup)
{
    if (!popup)
        return;
    // Read before closing, so the uid does not depend on what closePopup() does to the pop-up.
    const QString uid = popup->objectName();
    popup->closePopup();
    emit reminderPopupActivated(uid);
}
