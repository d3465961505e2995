/*
 * Drives the reminder scheduler against a fresh database and a clock moved by hand, and checks
 * which popups appear. A typical test adds dated tasks through an ActionModel, waits until the
 * scheduler has read them, moves the clock and calls nextReminderTimerFired() itself in place of
 * waiting for the timer. The clock, the preferences and the popup list are shared by the whole
 * process, so init() and cleanup() reset them around each test. The clock must stand right before
 * a scheduler loads, because the dates already past are judged by it.
 */
#include "actionmodel.h"
#include "clock.h"
#include "logcapture.h"
#include "managerpopup.h"
#include "preferencestore.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "xaloadremindersfromdatabase.h"
#include "xaofficepopupwindow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A fixed day keeps the results independent of the day the tests run on; the dates in the tests
// are derived from it.
const QDate Today(2026, 5, 12);

QDateTime at(int hour, int minute = 0)
{
    return QDateTime(Today, QTime(hour, minute));
}

// Gives the text form in which dates are stored. addTask() also sends dates that are not set
// through it, as invalid QDateTime values.
QString stored(const QDateTime &dt)
{
    return XAHelper::sqlStringFromDateTime(dt);
}

// Counts the popups of the whole process, not those of one scheduler, so a popup left open by an
// earlier test would be counted too.
int visiblePopups()
{
    return ManagerPopup::instance().popups().size();
}

// The day's tasks are read in the background: registered once they are in.
bool registered(XALoadRemindersFromDatabase &scheduler)
{
    // The spy is set up before the call, so the signal can't slip by unseen.
    QSignalSpy done(&scheduler, &XALoadRemindersFromDatabase::notificationsRegistered);
    scheduler.registerNotifications();
    // False after ten seconds without the signal, and also when it came more than once by the time
    // the wait ends.
    return done.wait(10000) && done.count() == 1;
}
} // namespace

// The schedulers are local to their test function and gone before cleanup() runs; popups still
// open are then reached through ManagerPopup.
class TestReminders : public QObject
{
    Q_OBJECT

private:
    ManualClock m_clock{at(8)};

    // Returns the new task's uid, which the popup later carries as its object name. A date that is
    // not wanted is passed as QDateTime().
    QString addTask(const QString &title, const QDateTime &review, const QDateTime &start, const QDateTime &due,
                    const QString &note = QString())
    {
        // Adding through the model, not by plain SQL, is what lets a running scheduler notice the
        // new task. The model lives only for this call, so the replanning must not depend on it
        // afterwards.
        ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID,
                          QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0,
                          true);
        return inbox.appendRowToCollection(QStringLiteral("GLOBAL INBOX"), title, QString(), stored(review),
                                           stored(start), stored(due), note, QString());
    }

    void setNotify(bool review, bool start, bool due)
    {
        PreferenceStore::setValue(QStringLiteral("notifyOnNextReviewDate"), review ? 1 : 0);
        PreferenceStore::setValue(QStringLiteral("notifyOnStartDate"), start ? 1 : 0);
        PreferenceStore::setValue(QStringLiteral("notifyOnDueDate"), due ? 1 : 0);
    }

private slots:
    void initTestCase() { Clock::install(&m_clock); }
    // The clock is installed as a pointer to a member, so it is taken out before this object is
    // destroyed.
    void cleanupTestCase() { Clock::install(nullptr); }

    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        m_clock.setNow(at(8));
        setNotify(true, true, true);
        // onScreenTime() stores this setting; without the removal its last value would carry over
        // into later tests.
        PreferenceStore::remove(QStringLiteral("notificationOnScreenTime"));
    }

    void cleanup()
    {
        for (XAOfficePopupWindow *popup : ManagerPopup::instance().popups())
            popup->closePopup();
        // Objects given to deleteLater() wait for an event loop. Their deletion is carried out
        // here, so the check below sees the final list and the next test starts with none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(visiblePopups(), 0);
    }

    void reviewAndStartInOneSpanGiveOnePopup_data() { TestDatabase::addBackendRows(); }
    void reviewAndStartInOneSpanGiveOnePopup()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        // Replaces the SQLite database opened in init() with the one of this row, and so must come
        // before the task is added.
        QVERIFY(TestDatabase::openFreshMaster(backend));
        const QString uid = addTask(QStringLiteral("Call the printer"), at(10), at(10, 30), QDateTime());
        QVERIFY(!uid.isEmpty());

        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        // One entry for the task, although it has two dates.
        QCOMPARE(scheduler.queue().size(), 1);
        QCOMPARE(scheduler.nextReminder(), at(10));
        // From 8:00 to the review at 10:00 is two hours, 7,200,000 ms.
        QCOMPARE(scheduler.reminderTimerInterval(), 2 * 3600 * 1000);

        // By 11:00 both 10:00 and 10:30 have been passed since loading, yet a single firing shows
        // the task once.
        m_clock.setNow(at(11));
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 1);
        XAOfficePopupWindow *popup = ManagerPopup::instance().popups().constFirst();
        QCOMPARE(popup->objectName(), uid);
        QCOMPARE(popup->title(), QStringLiteral("Call the printer"));
        // Both dates are behind: nothing is armed any more.
        QVERIFY(!scheduler.nextReminder().isValid());
    }

    // The first date reached decides; its setting off shows nothing.
    void settingOffShowsNothing_data()
    {
        // The has... columns say which dates the task gets: review 9:10, start 9:20, due 9:30. The
        // next three say which settings are on.
        QTest::addColumn<bool>("hasReview");
        QTest::addColumn<bool>("hasStart");
        QTest::addColumn<bool>("hasDue");
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("due");
        QTest::addColumn<int>("popups");
        QTest::newRow("review date, review off") << true << false << false << false << true << true << 0;
        QTest::newRow("start date, start off") << false << true << false << true << false << true << 0;
        QTest::newRow("due date, due off") << false << false << true << true << true << false << 0;
        // The review at 9:10 decides and its setting is off, so nothing is shown, even though the
        // start at 9:20 has its setting on: there is no falling back to the next date.
        QTest::newRow("review and start, review off") << true << true << false << false << true << true << 0;
        QTest::newRow("start and due, start off") << false << true << true << true << false << true << 0;
        QTest::newRow("review and start, review on") << true << true << false << true << false << false << 1;
        QTest::newRow("start date, only start on") << false << true << false << false << true << false << 1;
        QTest::newRow("due date, only due on") << false << false << true << false << false << true << 1;
        QTest::newRow("due date, all off") << false << false << true << false << false << false << 0;
    }
    void settingOffShowsNothing()
    {
        QFETCH(bool, hasReview);
        QFETCH(bool, hasStart);
        QFETCH(bool, hasDue);
        QFETCH(bool, review);
        QFETCH(bool, start);
        QFETCH(bool, due);
        QFETCH(int, popups);
        addTask(QStringLiteral("Dated task"), hasReview ? at(9, 10) : QDateTime(), hasStart ? at(9, 20) : QDateTime(),
                hasDue ? at(9, 30) : QDateTime());
        setNotify(review, start, due);

        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        // 9:45 lies behind all three possible dates, so only the settings can keep the popup away.
        m_clock.setNow(at(9, 45));
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), popups);
    }

    // The settings are no filter on loading: the task is queued and 11:00 is armed as usual. They
    // count only when the date is reached, where no popup comes.
    void allSettingsOffStillLoadsEveryDate()
    {
        addTask(QStringLiteral("Due later"), QDateTime(), QDateTime(), at(11));
        setNotify(false, false, false);
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        QCOMPARE(scheduler.queue().size(), 1);
        QCOMPARE(scheduler.nextReminder(), at(11));
        m_clock.setNow(at(11));
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 0);
    }

    // A date equal to the current time still counts as ahead when the day is loaded.
    void reminderDueNowFires()
    {
        m_clock.setNow(at(9));
        addTask(QStringLiteral("Due right now"), QDateTime(), QDateTime(), at(9));
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        QCOMPARE(scheduler.nextReminder(), at(9));
        // 9:00 minus 9:00 leaves no delay, so the timer fires as soon as events are processed.
        // This test doesn't call nextReminderTimerFired() itself.
        QCOMPARE(scheduler.reminderTimerInterval(), 0);
        // The real timer fires; the clock still reads the due moment.
        QTRY_COMPARE(visiblePopups(), 1);
        QCOMPARE(ManagerPopup::instance().popups().constFirst()->title(), QStringLiteral("Due right now"));
    }

    void pastDatesAreNotShown()
    {
        addTask(QStringLiteral("This morning"), at(7), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        // 7:00 is past at the 8:00 load: the task is read as one of today's, but no time is armed
        // for it.
        QCOMPARE(scheduler.queue().size(), 1);
        QVERIFY(!scheduler.nextReminder().isValid());
        m_clock.setNow(at(9));
        // Moving on to 9:00 must not reach back to the date before loading.
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 0);
    }

    void reloadDoesNotRepeatShownReminders()
    {
        addTask(QStringLiteral("Once only"), at(10), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        m_clock.setNow(at(10));
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 1);

        // A settings change reloads at the same moment.
        QVERIFY(registered(scheduler));
        // The clock still reads 10:00, and a date equal to now would normally be armed. That it
        // isn't shows that the reload keeps track of what was already dealt with.
        QVERIFY(!scheduler.nextReminder().isValid());
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 1);
    }

    // A timer may fire before its time. The call at 9:59 then shows nothing and arms the remaining
    // minute, 60,000 ms, rather than losing the reminder.
    void earlyFiringRearms()
    {
        addTask(QStringLiteral("Later"), at(10), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        m_clock.setNow(at(9, 59));
        scheduler.nextReminderTimerFired();
        QCOMPARE(visiblePopups(), 0);
        QCOMPARE(scheduler.nextReminder(), at(10));
        QCOMPARE(scheduler.reminderTimerInterval(), 60 * 1000);
    }

    void delayStopsAtMidnight()
    {
        // Loaded for today's review; the due date lies weeks ahead.
        addTask(QStringLiteral("Long run"), at(7), QDateTime(), at(8).addDays(30));
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        // The real date is still reported; only the timer's delay is cut short.
        QCOMPARE(scheduler.nextReminder(), at(8).addDays(30));
        // 8:00 to midnight is 16 hours, 57,600,000 ms. The full 30 days would be 2,592,000,000 ms,
        // more than the int that QTimer takes can hold.
        QCOMPARE(scheduler.reminderTimerInterval(), 16 * 3600 * 1000);
    }

    void registeringTwiceArmsOnce()
    {
        addTask(QStringLiteral("First"), at(10), QDateTime(), QDateTime());
        addTask(QStringLiteral("Second"), at(9), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        // The first reading is still on its way when the second is asked for.
        scheduler.registerNotifications();
        // Makes the second request and accepts one signal only, so the overtaken reading must not
        // report on its own as well.
        QVERIFY(registered(scheduler));
        // Added last but due first: the order of time decides, not the order of adding.
        QCOMPARE(scheduler.nextReminder(), at(9));
        m_clock.setNow(at(9));
        scheduler.nextReminderTimerFired();
        // Had both readings filled the queue, the 9:00 task would show up twice here.
        QCOMPARE(visiblePopups(), 1);
        QCOMPARE(scheduler.nextReminder(), at(10));
    }

    // A change made while the program runs plans the day again, as a start
    // would: the edit's own date is reminded, a done or deleted task is not.
    void editsReplanTheDay_data()
    {
        // "edit" is a key for the chain of comparisons in the test. An invalid "next" means that
        // nothing may be armed after the edit.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<QString>("shown"); // the task reminded at next
        QTest::newRow("a task added") << "add" << at(9, 30) << "Added later";
        QTest::newRow("review time set") << "review" << at(9, 15) << "Planned";
        // The review stays at 10:00, but the new due time of 9:05 comes earlier and takes over.
        QTest::newRow("due time set") << "due" << at(9, 5) << "Planned";
        // Planned moves from 10:00 to 11:00 while Other is added at 10:00. The next time is
        // unchanged, so only the popup's title tells whether the right task is reminded.
        QTest::newRow("review moved past the other") << "review later" << at(10) << "Other";
        QTest::newRow("completed") << "complete" << QDateTime() << "";
        QTest::newRow("deleted") << "delete" << QDateTime() << "";
    }
    void editsReplanTheDay()
    {
        QFETCH(QString, edit);
        QFETCH(QDateTime, next);
        QFETCH(QString, shown);
        const QString uid = addTask(QStringLiteral("Planned"), at(10), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        // Each row starts from the same plan, so a different time further down comes from the
        // edit.
        QCOMPARE(scheduler.nextReminder(), at(10));

        ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID,
                          QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0,
                          true);
        if (edit == QLatin1String("add")) {
            addTask(QStringLiteral("Added later"), at(9, 30), QDateTime(), QDateTime());
        } else if (edit == QLatin1String("review")) {
            QVERIFY(inbox.setReviewDateForUID(stored(at(9, 15)), uid));
        } else if (edit == QLatin1String("due")) {
            QVERIFY(inbox.setEndDateForUID(stored(at(9, 5)), uid));
        } else if (edit == QLatin1String("review later")) {
            addTask(QStringLiteral("Other"), at(10), QDateTime(), QDateTime());
            QVERIFY(inbox.setReviewDateForUID(stored(at(11)), uid));
        } else if (edit == QLatin1String("complete")) {
            inbox.checkAndMarkAsCompleted(uid);
        } else {
            // Takes "delete" and any key not named above, so a new kind of row needs its own
            // branch.
            inbox.checkAndMarkAsDeleted(uid);
        }
        // The edit only marks the plan as outdated; the reading follows once events run. Checked
        // at once, before the wait below, which would otherwise pass without any replanning having
        // been asked for.
        QVERIFY(scheduler.replanPending());
        QTRY_VERIFY(!scheduler.replanPending());
        QCOMPARE(scheduler.nextReminder(), next);
        // Completed and deleted tasks leave no time to move to, and "shown" is then not used.
        if (next.isValid()) {
            m_clock.setNow(next);
            scheduler.nextReminderTimerFired();
            QCOMPARE(visiblePopups(), 1);
            QCOMPARE(ManagerPopup::instance().popups().constFirst()->title(), shown);
        }
    }

    // Completing three tasks at once reads the day once.
    void manyChangesReplanOnce()
    {
        QStringList uids;
        // Reminders at 10:00, 11:00 and 12:00, one for each task.
        for (int i = 0; i < 3; ++i)
            uids << addTask(QStringLiteral("Batch %1").arg(i), at(10 + i), QDateTime(), QDateTime());
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        QCOMPARE(scheduler.queue().size(), 3);
        ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID,
                          QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0,
                          true);
        // Starts after the first load, so that the registration made by registered() is not
        // counted.
        LogCapture log;
        // No events run between the three changes, so they can gather into one pending replan.
        for (const QString &uid : qAsConst(uids))
            inbox.checkAndMarkAsCompleted(uid);
        QTRY_VERIFY(!scheduler.replanPending());
        // Proves that the replan really took place: the queue held three entries before.
        QVERIFY(scheduler.queue().isEmpty());
        // Counts the line logged on each registration. It holds the function's full signature, so
        // renaming the function or changing its parameters breaks this check.
        QCOMPARE(log.text().count(QStringLiteral("void XALoadRemindersFromDatabase::registerNotifications()")), 1);
    }

    void firstDateInSpan_data()
    {
        // The span runs from 8:00 to 10:00, as passed in the test below. An unset date is an
        // invalid QDateTime.
        QTest::addColumn<QDateTime>("repeat");
        QTest::addColumn<QDateTime>("review");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<int>("kind");
        const QDateTime none;
        // Both at 9:00: on a tie the repeat date wins.
        QTest::newRow("repeat before review") << at(9) << at(9) << none << none
                                              << int(XALoadRemindersFromDatabase::RepeatDate);
        // The start at 9:00 is the earlier one, yet the review at 10:00 is chosen. Within the span
        // the kind of date ranks first, not the time.
        QTest::newRow("review before start") << none << at(10) << at(9) << none
                                             << int(XALoadRemindersFromDatabase::ReviewDate);
        QTest::newRow("start before due") << none << none << at(9) << at(9, 30)
                                          << int(XALoadRemindersFromDatabase::StartDate);
        QTest::newRow("only due") << none << none << none << at(10) << int(XALoadRemindersFromDatabase::DueDate);
        // The start of the span is excluded and its end included, so spans that follow each other
        // handle a shared moment once, in the earlier one.
        QTest::newRow("at the span's start: already dealt with") << none << at(8) << none << none
                                                                  << int(XALoadRemindersFromDatabase::NoDate);
        QTest::newRow("at the span's end: due") << none << at(10) << none << none
                                                << int(XALoadRemindersFromDatabase::ReviewDate);
        QTest::newRow("after the span") << none << at(10, 1) << none << none
                                        << int(XALoadRemindersFromDatabase::NoDate);
        // Rank counts only inside the span: the repeat at 11:00 is passed over and the review at
        // 9:00 taken.
        QTest::newRow("repeat after, review within") << at(11) << at(9) << none << none
                                                     << int(XALoadRemindersFromDatabase::ReviewDate);
    }
    void firstDateInSpan()
    {
        QFETCH(QDateTime, repeat);
        QFETCH(QDateTime, review);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, due);
        QFETCH(int, kind);
        ActionModel::NotificationEvent event;
        event.repeatDT = repeat;
        event.reviewDT = review;
        event.startDT = start;
        // The due date travels in endDT.
        event.endDT = due;
        // Needs neither a scheduler object nor stored tasks. The enum is compared as int, the type
        // of the table's column.
        QCOMPARE(int(XALoadRemindersFromDatabase::firstDateInSpan(event, at(8), at(10))), kind);
    }

    void onScreenTime_data()
    {
        // The setting is a choice from a list, not a duration: 1 gives ten minutes, 6 ten seconds
        // and 7 five seconds.
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("displayTime");
        // A negative time marks a popup that stays open.
        QTest::newRow("0 stays") << 0 << -1000;
        QTest::newRow("1") << 1 << 600000;
        QTest::newRow("6") << 6 << 10000;
        QTest::newRow("7") << 7 << 5000;
        QTest::newRow("9 is the fallback") << 9 << 200000;
    }
    void onScreenTime()
    {
        QFETCH(int, setting);
        QFETCH(int, displayTime);
        // Stored before the popup is made, since its time is fixed from the setting then.
        PreferenceStore::setValue(QStringLiteral("notificationOnScreenTime"), setting);
        XALoadRemindersFromDatabase scheduler;
        scheduler.showNotification(QStringLiteral("Title"), QStringLiteral("Project"), QStringLiteral("Note"));
        QCOMPARE(visiblePopups(), 1);
        QCOMPARE(ManagerPopup::instance().popups().constFirst()->displayTime(), displayTime);
    }

    void fallbackTexts()
    {
        XALoadRemindersFromDatabase scheduler;
        ActionModel::NotificationEvent event;
        // Only the uid is filled in, so title, project and note each have to come from the
        // fallback texts.
        event.uid = QStringLiteral("some-task");
        scheduler.showNotification(event);
        const XAOfficePopupWindow *popup = ManagerPopup::instance().popups().constFirst();
        QCOMPARE(popup->title(), QStringLiteral("untitled"));
        QCOMPARE(popup->subtitle(), QStringLiteral("No project assigned."));
        QCOMPARE(popup->content(), QStringLiteral("No description available."));
        QCOMPARE(popup->objectName(), QStringLiteral("some-task"));
    }

    void noteTextIsShownAsPlainText()
    {
        addTask(QStringLiteral("Noted"), at(10), QDateTime(), QDateTime(), QStringLiteral("<b>bring</b> the key"));
        XALoadRemindersFromDatabase scheduler;
        QVERIFY(registered(scheduler));
        m_clock.setNow(at(10));
        scheduler.nextReminderTimerFired();
        const XAOfficePopupWindow *popup = ManagerPopup::instance().popups().constFirst();
        // A task in the inbox does have a project, so the fallback must not appear.
        QVERIFY(popup->subtitle() != QLatin1String("No project assigned."));
        // The tags are removed, not shown as characters, and the words between them stay.
        QCOMPARE(popup->content(), QStringLiteral("bring the key"));
    }

    void clickActivatesTheTask()
    {
        XALoadRemindersFromDatabase scheduler;
        QSignalSpy activated(&scheduler, &XALoadRemindersFromDatabase::reminderPopupActivated);
        scheduler.showNotification(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("task-1"));
        // A QPointer turns null when its object is deleted, which is how the test sees that the
        // click also closes the popup.
        QPointer<XAOfficePopupWindow> popup = ManagerPopup::instance().popups().constFirst();
        // A point away from the close glyph, which sits at the top right.
        QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(150, 50));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.constFirst().constFirst().toString(), QStringLiteral("task-1"));
        // The deletion may come only after the click has returned, so events are processed while
        // waiting.
        QTRY_VERIFY(popup.isNull());
    }

    void closeGlyphActivatesNothing()
    {
        XALoadRemindersFromDatabase scheduler;
        QSignalSpy activated(&scheduler, &XALoadRemindersFromDatabase::reminderPopupActivated);
        scheduler.showNotification(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("task-2"));
        QPointer<XAOfficePopupWindow> popup = ManagerPopup::instance().popups().constFirst();
        // Eight pixels from the right edge and twelve down, measured from the popup's width. A
        // moved glyph needs a new point here, or the click counts as one on the task.
        QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(popup->width() - 8, 12));
        QTRY_VERIFY(popup.isNull());
        // Checked only after the popup is gone, so an activation sent while closing would be
        // caught too.
        QCOMPARE(activated.size(), 0);
    }
};

QUORVANE_TEST_MAIN(TestReminders)
#include "tst_reminders.moc"
