#include "aicalendarinspector.h"
#include "clock.h"
#include "journeytest.h"
#include "mainwindowqmlintegrated.h"
#include "managerpopup.h"
#include "reserveduids.h"
#include "xaloadremindersfromdatabase.h"
#include "sceneitems.h"
#include "xaofficepopupwindow.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickItem>

namespace {
// The review time the journey picks: 2:30 PM of today.
const QTime ReviewTime(14, 30);
// Waiting for a reminder one minute ahead, and a little more for a busy machine.
constexpr int ReminderWaitMs = 75 * 1000;

AICalendarInspector *shownCalendar()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *calendar = qobject_cast<AICalendarInspector *>(window);
        if (calendar && calendar->isVisible() && calendar->isExposed())
            return calendar;
    }
    return nullptr;
}

// A button of the date pop-over's clock, by its form name's prefix ("xlt2"
// afternoon hours, "xlm" minutes) and its label.
QQuickItem *clockButton(AICalendarInspector *calendar, const QString &prefix, const QString &label)
{
    for (QQuickItem *button : ShownScreen(calendar).itemsOfType("XAQMLDatePickerButton")) {
        if (button->objectName().startsWith(prefix) && button->property("operation").toString() == label)
            return button;
    }
    return nullptr;
}

XAOfficePopupWindow *shownReminder()
{
    const QList<XAOfficePopupWindow *> popups = ManagerPopup::instance().popups();
    return popups.isEmpty() ? nullptr : popups.constFirst();
}
} // namespace

// Reminders of the review times a user sets while the program runs.
class ReminderJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void reviewTimeSetAMinuteAheadReminds()
    {
        // The program's clock reads a minute before the time picked, whatever
        // the hour of the run; it runs on as the system's does.
        ShiftedClock clock;
        clock.setNow(QDateTime(QDate::currentDate(), ReviewTime).addSecs(-90));
        Clock::install(&clock);
        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        SEEN(shownCalendar());
        AICalendarInspector *calendar = shownCalendar();
        // The minute first: the hour of today it lands on meanwhile is not
        // between the clock and the time picked.
        STEP(m_journey->click(clockButton(calendar, QStringLiteral("xlm"), QStringLiteral("30"))));
        clock.setNow(QDateTime(QDate::currentDate(), ReviewTime).addSecs(-60));
        STEP(m_journey->click(clockButton(calendar, QStringLiteral("xlt2"), QStringLiteral("2"))));
        const QDateTime review(clock.now().date(), ReviewTime);
        SEEN(m_journey->rows().task(uid).reviewDate
             == review.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000"));
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        SEEN(!shownCalendar());
        QVERIFY2(!shownReminder(), "a reminder came before its time");

        QVERIFY2(QTest::qWaitFor([] { return shownReminder() != nullptr; }, ReminderWaitMs),
                 qPrintable(report()));
        const QDateTime shownAt = clock.now();
        Clock::install(nullptr);
        m_journey->screenPicture(QStringLiteral("journey-reminder"));
        QVERIFY2(shownAt >= review && shownAt < review.addSecs(60), qPrintable(shownAt.toString()));
        XAOfficePopupWindow *reminder = shownReminder();
        QCOMPARE(reminder->title(), title);
        QCOMPARE(reminder->objectName(), uid);
        QVERIFY(reminder->isVisible());
    }

    // A click on a reminder while a search is on shows Next Actions, the
    // search ended, not the search's results under its heading.
    void aReminderClickedDuringASearchShowsNextActions()
    {
        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        STEP(m_journey->click(part("searchFieldFrame")));
        STEP(m_journey->type(QStringLiteral("plumber")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().list().title == QLatin1String("Search Results"));

        // The reminder of its review time, as the scheduler shows it when reached.
        m_journey->controller()->reminderScheduler()->showNotification(title, QString(), QString(), uid);
        XAOfficePopupWindow *reminder = nullptr;
        SEEN((reminder = shownReminder()) && reminder->isVisible());
        ON_WINDOW(m_journey->input().click(reminder->mapToGlobal(reminder->rect().center())));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::ReviewNextSteps)
             && m_journey->screen().list().title == QLatin1String("Next Actions"));
        SEEN(part("searchFieldInput")->property("text").toString().isEmpty());
        QVERIFY(m_journey->allWell());
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2; %3 reminders shown")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")))
            .arg(ManagerPopup::instance().popups().size());
    }
};

JOURNEY_MAIN(ReminderJourneys)

#include "tst_reminderjourneys.moc"
