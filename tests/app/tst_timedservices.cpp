/*
 * Checks the services that the main window starts or drives by time: the update check, reminders,
 * the day break timer, the taskbar badge and the global hotkey. The application runs on a manual
 * clock set to 08:00 of a fixed day, with a local HTTP server in place of the update service, so
 * delays and reminder times can be written as plain numbers. The tests share one application and
 * one database and run in the order they are declared. Reminders added by one test are still
 * queued in the next, and the last two tests move the clock to the next day and change the
 * database.
 */
#include "actionmodel.h"
#include "clock.h"
#include "localhttpserver.h"
#include "librarycounter.h"
#include "mainwindowqmlintegrated.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "runningcontroller.h"
#include "syncserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "windowstaskbar.h"
#include "xahelper.h"
#include "xaloadremindersfromdatabase.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <atomic>

using Controller = MainWindowQMLIntegrated;

namespace {
const QDate Today(2026, 5, 12);

// Whether the main window had swapped its first frame when the program sent
// its update check, as its trace of the request says: -1 before it is sent.
std::atomic<bool> s_firstFrameSwapped{false};
std::atomic<int> s_updateCheckAfterTheFirstFrame{-1};
// Set when initTestCase installs the watcher. It gets all messages other than the update check's
// trace and is put back at the end.
QtMessageHandler s_previousHandler = nullptr;

// Learns the moment of the update check from its log line, which it swallows. This works only
// while debug output of the category quorvane.windows is switched on.
void watchUpdateCheck(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "quorvane.windows") == 0 && message.startsWith(QLatin1String("update check:"))) {
        int unset = -1;
        // The exchange succeeds only while the value is still -1, so the first trace decides and a
        // later check cannot turn a 0 into a 1.
        s_updateCheckAfterTheFirstFrame.compare_exchange_strong(unset, int(s_firstFrameSwapped.load()));
        return;
    }
    s_previousHandler(type, context, message);
}

// Adds an inbox task through the model the program uses and returns its uid. The tests take an
// empty uid as a failure to add it.
QString addReviewTask(const QString &title, const QDateTime &review)
{
    ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID, QString(),
                      QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, true);
    return inbox.appendRowToCollection(QStringLiteral("GLOBAL INBOX"), title, QString(),
                                       XAHelper::sqlStringFromDateTime(review), QString(), QString(), QString(),
                                       QString());
}
} // namespace

// The order of the slots matters: the expected queue sizes build on tasks added by earlier tests,
// so a test put in between that adds a review for the same day changes them.
class TestTimedServices : public QObject
{
    Q_OBJECT

private:
    // The clock and the server are declared before the application, so they are destroyed after
    // it.
    ManualClock m_clock{QDateTime(Today, QTime(8, 0))};
    LocalHttpServer m_updates;
    RunningController m_running;

    Controller *controller() const { return m_running.controller.get(); }

private slots:
    void initTestCase()
    {
        // Installed before anything reads the time, so that the start already sees 08:00.
        Clock::install(&m_clock);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // Added before the start, so the first load of the reminders has to find it.
        QVERIFY(!addReviewTask(QStringLiteral("Mid-morning review"), QDateTime(Today, QTime(10, 0))).isEmpty());
        // An update check is due at this start, and goes to a server of the test's own.
        QVERIFY(m_updates.start());
        PreferenceStore::setValue(QStringLiteral("webServiceBaseURL"), m_updates.baseAddress());
        PreferenceStore::remove(QStringLiteral("lastUpdateCheckDate"));
        // The trace has to be on and the handler in place before the start, or the first update
        // check could pass unseen.
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.windows.debug=true"));
        s_previousHandler = qInstallMessageHandler(watchUpdateCheck);
        m_running.sceneCreated = [](QObject *scene) {
            // With a threaded render loop frameSwapped is emitted on the render thread. The direct
            // connection sets the flag there and then; a queued one would set it some turns later,
            // and a check sent in between would be recorded as too early. That is also why the
            // flag is atomic.
            if (auto *window = qobject_cast<QQuickWindow *>(scene))
                QObject::connect(window, &QQuickWindow::frameSwapped, window, [] { s_firstFrameSwapped = true; },
                                 Qt::DirectConnection);
        };
        QVERIFY(m_running.start());
        // The scheduler does not have to exist when start returns, and the tests after this one
        // use the pointer without a check.
        QTRY_VERIFY(controller()->reminderScheduler());
    }

    void cleanupTestCase()
    {
        // Both globals refer to things of this test, so they are reset while its members still
        // exist.
        qInstallMessageHandler(s_previousHandler);
        Clock::install(nullptr);
    }

    // Its first request sets up the network: the update check goes out once
    // the main window has shown its first frame, not in the turns before it.
    void theUpdateCheckGoesOutAfterTheFirstFrame()
    {
        // Waits until the request has reached the server; by then its trace has been written and
        // the category can be switched off again.
        QTRY_VERIFY(!m_updates.requests().isEmpty());
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(s_updateCheckAfterTheFirstFrame.load(), 1);
    }

    void remindersAreLoadedAfterTheFirstFrame()
    {
        const XALoadRemindersFromDatabase *scheduler = controller()->reminderScheduler();
        // At 08:00 the 10:00 review is still ahead and is the only task so far.
        QTRY_COMPARE(scheduler->queue().size(), 1);
        QCOMPARE(scheduler->queue().constFirst().name, QStringLiteral("Mid-morning review"));
        QCOMPARE(scheduler->nextReminder(), QDateTime(Today, QTime(10, 0)));
    }

    void dayBreakIsArmedAtStart()
    {
        QVERIFY(controller()->dayBreakTimer().isActive());
        QVERIFY(controller()->dayBreakTimer().isSingleShot());
        // From 08:00 to midnight it is 16 hours, or 57,600,000 ms.
        QCOMPARE(controller()->dayBreakTimer().interval(), 16 * 3600 * 1000);
    }

    void hotkeyIsRegisteredAtStart()
    {
        QVERIFY(controller()->taskBar());
        // No hotkey preference is stored at this point, so this is the default combination.
        QCOMPARE(controller()->taskBar()->globalShortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
        QVERIFY(controller()->taskBar()->isEnabled());
    }

    // The badge follows the "appIconBadge" choice: none, or the count of
    // one list.
    void badgeShowsTheChosenCount()
    {
        // The count is read on a worker: the badge shows it once it is in.
        auto choose = [this](int choice) {
            PreferenceStore::setValue(QStringLiteral("appIconBadge"), choice);
            controller()->updateAppBadge();
        };
        // Badges are compared as images, pixel by pixel, with one drawn for the expected number.
        auto shown = [this] { return controller()->taskBar()->overlay().toImage(); };
        const QSqlDatabase db = TestDatabase::master();
        // The count is taken first and then compared as a difference, because tasks from earlier
        // may already be in it. The new review lies three days before the system's date, not
        // before the manual clock's day.
        const int overdue = LibraryCountQueries::badgeCount(db, 2, 0);
        QVERIFY(!addReviewTask(QStringLiteral("Late reply"),
                               QDateTime(QDate::currentDate().addDays(-3), QTime(9, 0))).isEmpty());
        QCOMPARE(LibraryCountQueries::badgeCount(db, 2, 0), overdue + 1);
        choose(2);
        QTRY_COMPARE(shown(), WindowsTaskBar::createBadge(overdue + 1).toImage());

        const int inbox = LibraryCountQueries::badgeCount(db, 3, 0);
        // The inbox holds at least the task from initTestCase and the one added above.
        QVERIFY(inbox >= 2);
        choose(3);
        QTRY_COMPARE(shown(), WindowsTaskBar::createBadge(inbox).toImage());
        choose(0);
        // Checked without waiting, as choice 0 has no count to read. The badge was visible just
        // before, so a null image shows that it was taken away.
        QVERIFY(shown().isNull());
        PreferenceStore::remove(QStringLiteral("appIconBadge"));
    }

    void hotkeySwitchedOffRegistersNothing()
    {
        // While switched off, the stored letter Q is not taken over: the shortcut object is
        // disabled and keeps Ctrl+Shift+A. Switching on again enables it and only then brings in
        // the new letter.
        PreferenceStore::setValue(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("Q"));
        PreferenceStore::setValue(QStringLiteral("globalHotkeyQuickAdd"), 0);
        controller()->setGlobalHotkey();
        QVERIFY(!controller()->taskBar()->isEnabled());
        QCOMPARE(controller()->taskBar()->globalShortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));

        PreferenceStore::setValue(QStringLiteral("globalHotkeyQuickAdd"), 1);
        controller()->setGlobalHotkey();
        QVERIFY(controller()->taskBar()->isEnabled());
        QCOMPARE(controller()->taskBar()->globalShortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
        PreferenceStore::remove(QStringLiteral("globalHotkeyQuickAddLetter"));
    }

    void settingsNoticesReachTheServices()
    {
        // Taken from the QML context, so the notices go out from the very object the settings
        // pages use and travel over the program's own connections.
        auto *preferences = qobject_cast<PreferencesHandler *>(
            m_running.engine->rootContext()->contextProperty(QStringLiteral("QtPreferencesHandler")).value<QObject *>());
        QVERIFY(preferences);
        QVERIFY(!addReviewTask(QStringLiteral("Late morning review"), QDateTime(Today, QTime(11, 0))).isEmpty());
        preferences->defaultNotificationSettingsChanged();
        // The new task counts once the notice has led to a reload: 10:00 and 11:00 make two.
        QTRY_COMPARE(controller()->reminderScheduler()->queue().size(), 2);

        PreferenceStore::setValue(QStringLiteral("globalHotkeyQuickAddLetter"), QStringLiteral("Z"));
        preferences->defaultQuickAddSettingsChanged();
        // No wait here, since the shortcut has to be changed by the time the signal returns.
        QCOMPARE(controller()->taskBar()->globalShortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        PreferenceStore::remove(QStringLiteral("globalHotkeyQuickAddLetter"));
    }

    // A phone's push writes the rows itself; the end of the exchange plans
    // the day again.
    void phonePushReplansTheDay()
    {
        XALoadRemindersFromDatabase *scheduler = controller()->reminderScheduler();
        QSignalSpy planned(scheduler, &XALoadRemindersFromDatabase::notificationsRegistered);
        // A complete planning pass comes first, so that the size taken as the starting point is
        // not that of a load still under way.
        scheduler->registerNotifications();
        QVERIFY(planned.wait());
        const int before = scheduler->queue().size();
        // Earlier than the 10:00 review, so after the reload it has to be the next reminder and
        // not merely one more in the queue.
        const QDateTime review(Today, QTime(9, 40));
        QSqlQuery insert(TestDatabase::master());
        // Written with plain SQL, past the models, so nothing but the end of the exchange can tell
        // the scheduler about the row.
        QVERIFY(insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt, priority, "
                                              "flagged) values (?, ?, 'GLOBAL INBOX', ?, 1, 0)")));
        insert.addBindValue(QStringLiteral("PHONE-TASK"));
        insert.addBindValue(QStringLiteral("Sent from the phone"));
        insert.addBindValue(XAHelper::sqlStringFromDateTime(review));
        QVERIFY(insert.exec());
        // The signal is emitted by hand; no phone and no connection are involved.
        emit controller()->syncServer()->closeConnection();
        QTRY_COMPARE(scheduler->queue().size(), before + 1);
        QCOMPARE(scheduler->nextReminder(), review);
    }

    void hotkeyText_data()
    {
        QTest::addColumn<QVariantList>("settings"); // on, meta, alt, ctrl, shift, letter; invalid = not stored
        QTest::addColumn<QString>("text");
        QTest::newRow("defaults") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}
                                  << "Ctrl+Shift+A";
        // A blank as the letter stands for the space bar and is written out as "Space", while the
        // empty letter further down adds no key and leaves no trailing plus sign.
        QTest::newRow("blank letter, only Ctrl") << QVariantList{1, 0, 0, 1, 0, " "} << "Ctrl+Space";
        QTest::newRow("no modifiers, Q") << QVariantList{1, 0, 0, 0, 0, "Q"} << "Q";
        QTest::newRow("all modifiers in order") << QVariantList{1, 1, 1, 1, 1, "B"} << "Meta+Alt+Ctrl+Shift+B";
        QTest::newRow("empty letter adds nothing") << QVariantList{1, 0, 1, 0, 0, ""} << "Alt";
        QTest::newRow("switched off") << QVariantList{0, 1, 1, 1, 1, "A"} << "";
    }
    void hotkeyText()
    {
        QFETCH(QVariantList, settings);
        QFETCH(QString, text);
        const QStringList keys = {"globalHotkeyQuickAdd", "globalHotkeyQuickAddMeta", "globalHotkeyQuickAddAlt",
                                  "globalHotkeyQuickAddCtrl", "globalHotkeyQuickAddShift",
                                  "globalHotkeyQuickAddLetter"};
        // An invalid value means that the key is removed, so that the default applies. That
        // differs from a stored 0 or an empty letter, both of which are choices.
        for (int i = 0; i < keys.size(); ++i) {
            if (settings.at(i).isValid())
                PreferenceStore::setValue(keys.at(i), settings.at(i));
            else
                PreferenceStore::remove(keys.at(i));
        }
        QCOMPARE(Controller::globalHotkeyText(), text);
        // Leaves no hotkey settings behind for the tests that follow.
        for (const QString &key : keys)
            PreferenceStore::remove(key);
    }

    // The delay runs to the next local midnight: 30 seconds from 23:59:30, and one millisecond
    // less than a full day from 00:00:00.001.
    void dayBreakDelay_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("23:59:30") << QDateTime(Today, QTime(23, 59, 30)) << qint64(30000);
        QTest::newRow("just after midnight") << QDateTime(Today, QTime(0, 0, 0, 1)) << qint64(86399999);
        QTest::newRow("noon") << QDateTime(Today, QTime(12, 0)) << qint64(43200000);
        // Europe/Berlin: the spring day has 23 hours, the autumn day 25.
        QTest::newRow("spring forward") << QDateTime(QDate(2026, 3, 29), QTime(0, 30)) << qint64(81000000);
        // From 00:30 there are 24.5 hours left of a 25 hour day, or 88,200,000 ms; in spring it is
        // 22.5 hours, or 81,000,000 ms. The times are built as local time, so both rows need the
        // process to run in that time zone.
        QTest::newRow("fall back") << QDateTime(QDate(2026, 10, 25), QTime(0, 30)) << qint64(88200000);
    }
    void dayBreakDelay()
    {
        QFETCH(QDateTime, now);
        QFETCH(qint64, delay);
        QCOMPARE(Controller::msecsToNextDayBreak(now), delay);
    }

    void dayBreakReloadsReminders()
    {
        const QDate tomorrow = Today.addDays(1);
        QVERIFY(!addReviewTask(QStringLiteral("Tomorrow's review"), QDateTime(tomorrow, QTime(9, 0))).isEmpty());
        // The clock is moved first and the handler then called directly, in place of waiting for
        // the timer. Both the reload and the new delay have to be worked out from the new day.
        m_clock.setNow(QDateTime(tomorrow, QTime(0, 0)));
        controller()->dayBreakUpdate();

        const XALoadRemindersFromDatabase *scheduler = controller()->reminderScheduler();
        // The reviews of the day before drop out, and only the one at 09:00 is left.
        QTRY_COMPARE(scheduler->queue().size(), 1);
        QTRY_COMPARE(scheduler->queue().constFirst().name, QStringLiteral("Tomorrow's review"));
        QCOMPARE(scheduler->nextReminder(), QDateTime(tomorrow, QTime(9, 0)));
        // Armed at midnight exactly, the timer runs for a full 24 hours, 86,400,000 ms.
        QCOMPARE(controller()->dayBreakTimer().interval(), 24 * 3600 * 1000);
        QVERIFY(controller()->dayBreakTimer().isActive());
    }

    void databaseSwitchReloadsReminders()
    {
        // A queue that was empty from the start would make the check at the end meaningless.
        QVERIFY(!controller()->reminderScheduler()->queue().isEmpty());
        const QString path = TestDatabase::freshSQLitePath();
        QVERIFY(TestDatabase::createSQLiteFile(path));
        // The path is stored before the notice, which carries no argument of its own. The new file
        // holds no tasks with a review, so the queue has to become empty.
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), path);
        controller()->databasePreferencesChanged();
        QTRY_VERIFY(controller()->reminderScheduler()->queue().isEmpty());
    }
};

QUORVANE_TEST_MAIN(TestTimedServices)
#include "tst_timedservices.moc"
