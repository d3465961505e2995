#include "aiactionmapwidget.h"
#include "calendarparts.h"
#include "journeytest.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "readablecolours.h"
#include "sceneitems.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace {
const QString InPlacePickerStyle = QStringLiteral("displayInspectorPickerStyle");
const QString TaskViewStyle = QStringLiteral("displayTaskUIStyle2Selection");
const QString TopSecretPassword = QStringLiteral("granite-5-river");
constexpr int TopSecretLevel = 5;
constexpr int TumblerToday = 700;
constexpr int MinutesPerHour = 60;
constexpr int MaxScrollTurns = 30;

// The wheels of a tumbler, left to right.
QList<QQuickItem *> wheels(QQuickItem *tumbler)
{
    QList<QQuickItem *> views;
    for (QQuickItem *item : visibleDescendants(tumbler)) {
        if (QByteArray(item->metaObject()->className()).startsWith("QQuickPathView"))
            views << item;
    }
    std::sort(views.begin(), views.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    return views;
}

QList<int> wheelRows(QQuickItem *tumbler)
{
    QList<int> rows;
    for (QQuickItem *wheel : wheels(tumbler))
        rows << wheel->property("currentIndex").toInt();
    return rows;
}

} // namespace

// Setting a task's dates, protection level, review date and duration with
// the inspector's in-place calendar and wheels.
class CalendarPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void setStartAndDueDatesInTheCalendar()
    {
        const QString title = QStringLiteral("Plan the harbour trip");
        useInPlacePickers();
        // The task view's first style, whose inspector panel is light.
        PreferenceStore::setValue(TaskViewStyle, 0);
        STEP(m_journey->start());
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The start button opens the calendar on this month, today selected.
        THEN(clickShown(inspectorPart("extInspectorStartDatePicker")));
        QQuickItem *calendar = inspectorPart("extInspectorTimelineInPlacePickerCalendar");
        SEEN(calendar && calendar->isVisible());
        const QDate today = QDate::currentDate();
        SEEN(descendantNamed(calendar, QStringLiteral("dateText"))->property("text").toString()
             == QLocale(QStringLiteral("en_US")).toString(today, QStringLiteral("MMMM yyyy")));
        SEEN(markedSelected(calendar, QString::number(today.day())));
        // Its "Today" and "Set" read on the inspector's panel.
        QQuickItem *setButton = descendantNamed(calendar, QStringLiteral("setButton"));
        THEN(scrollIntoView(setButton));
        const QImage shown = m_journey->window()->grabWindow();
        for (QQuickItem *button : {descendantNamed(calendar, QStringLiteral("todayButton")), setButton}) {
            const QStringList unreadable = ReadableColours::unreadableTexts(shown, button);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
        }
        m_journey->picture(QStringLiteral("inspector-calendar"));

        // A day of this month, then "Set": 09:00 local time of that day.
        THEN(clickShown(calendarDay(calendar, QStringLiteral("20"))));
        SEEN(markedSelected(calendar, QStringLiteral("20")));
        THEN(clickShown(descendantNamed(calendar, QStringLiteral("setButton"))));
        const QDate start(today.year(), today.month(), 20);
        SEEN(m_journey->rows().task(uid).startDate == storedForm(QDateTime(start, QTime(9, 0))));
        // The reloaded inspector presets the open calendar with the stored day.
        SEEN(markedSelected(calendar, QStringLiteral("20")));

        // The due button turns the calendar to the due date: next month's 10th.
        THEN(clickShown(inspectorPart("extInspectorEndDatePicker")));
        SEEN(calendar->property("fieldIndex").toString() == QLatin1String("end_dt"));
        THEN(clickShown(descendantNamed(calendar, QStringLiteral("nextMonth"))));
        const QDate due(today.addMonths(1).year(), today.addMonths(1).month(), 10);
        SEEN(descendantNamed(calendar, QStringLiteral("dateText"))->property("text").toString()
             == QLocale(QStringLiteral("en_US")).toString(due, QStringLiteral("MMMM yyyy")));
        THEN(clickShown(calendarDay(calendar, QStringLiteral("10"))));
        THEN(clickShown(descendantNamed(calendar, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).dueDate == storedForm(QDateTime(due, QTime(9, 0))));
        QCOMPARE(m_journey->rows().task(uid).startDate, storedForm(QDateTime(start, QTime(9, 0))));

        // "Clear" removes the due date only.
        THEN(clickShown(descendantNamed(calendar, QStringLiteral("clearButton"))));
        SEEN(m_journey->rows().task(uid).dueDate.isEmpty());
        QCOMPARE(m_journey->rows().task(uid).startDate, storedForm(QDateTime(start, QTime(9, 0))));

        // Closed, the section shows the start date and no due date.
        THEN(clickShown(inspectorPart("extInspectorEndDatePicker")));
        SEEN(!calendar->isVisible());
        SEEN(inspectorLabel("extInspectorTimelineStartLabel").startsWith(QLatin1String("Start: ")));
        QVERIFY(inspectorLabel("extInspectorTimelineEndLabel").isEmpty());
    }

    // The calendar's days of the next month show smaller than the month's
    // own, as dark as them; a click on one picks it and turns the calendar
    // to its month.
    void pickADayOfTheNextMonthInTheCalendar()
    {
        const QString title = QStringLiteral("Book the ferry");
        useInPlacePickers();
        STEP(m_journey->start());
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        THEN(clickShown(inspectorPart("extInspectorStartDatePicker")));
        QQuickItem *calendar = inspectorPart("extInspectorTimelineInPlacePickerCalendar");
        SEEN(calendar && calendar->isVisible());

        // A month's grid of six weeks always ends in days of the next month.
        QQuickItem *nextFirst = neighbourMonthDay(calendar, QStringLiteral("1"));
        QQuickItem *ownFirst = calendarDay(calendar, QStringLiteral("1"));
        SEEN(nextFirst && ownFirst);
        QVERIFY(nextFirst->property("font").value<QFont>().pixelSize()
                < ownFirst->property("font").value<QFont>().pixelSize());
        QCOMPARE(nextFirst->property("color").value<QColor>(), ownFirst->property("color").value<QColor>());
        QCOMPARE(nextFirst->opacity(), 1.0);
        m_journey->screenPicture(QStringLiteral("calendar-days-of-the-next-month"));

        THEN(clickShown(nextFirst));
        const QDate next = QDate::currentDate().addMonths(1);
        SEEN(descendantNamed(calendar, QStringLiteral("dateText"))->property("text").toString()
             == QLocale(QStringLiteral("en_US")).toString(next, QStringLiteral("MMMM yyyy")));
        SEEN(markedSelected(calendar, QStringLiteral("1")));
        THEN(clickShown(descendantNamed(calendar, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).startDate
             == storedForm(QDateTime(QDate(next.year(), next.month(), 1), QTime(9, 0))));
    }

    void setAndClearTheProtectionLevel()
    {
        const QString title = QStringLiteral("Draft the merger memo");
        useInPlacePickers();
        PreferencesHandler().setPasswordForLevel(TopSecretPassword, TopSecretLevel);
        STEP(m_journey->start());
        THEN(unlockLibrary(TopSecretPassword));
        SEEN(m_journey->controller()->mapWidget()->libraryAuthenticationLevel() == TopSecretLevel);
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The lock button opens the wheel on the task's level, L0.
        THEN(clickShown(inspectorPart("extInspectorSecurityPicker")));
        QQuickItem *picker = inspectorPart("extInspectorSecurityInPlacePickerTumbler");
        SEEN(picker && picker->isVisible());
        QQuickItem *tumbler = descendantNamed(picker, QStringLiteral("securityPickerTumbler"));
        SEEN(wheelRows(tumbler) == QList<int>{0});

        // Turned up the wheel, "Set" stores the level in the band, with no password asked.
        THEN(turnUp(wheels(tumbler).value(0), 2));
        const int level = wheelRows(tumbler).value(0);
        QVERIFY(level > 0);
        THEN(clickShown(descendantNamed(picker, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).protectionLevel == QString::number(level));
        SEEN(inspectorLabel("extInspectorSecurityLabel").startsWith(QStringLiteral("L%1: ").arg(level)));
        // Unlocked to L5, the task stays in the list.
        QVERIFY(m_journey->screen().task(title).isShown());

        // "Clear" stores L0, and the wheel shows it again.
        THEN(clickShown(descendantNamed(picker, QStringLiteral("clearButton"))));
        SEEN(m_journey->rows().task(uid).protectionLevel == QLatin1String("0"));
        SEEN(wheelRows(tumbler) == QList<int>{0});
        QVERIFY(m_journey->screen().task(title).isShown());
    }

    void setReviewDateAndDurationWithTheWheels()
    {
        const QString title = QStringLiteral("Service the boat engine");
        useInPlacePickers();
        m_journey->setPlatformName(QStringLiteral("android"));
        STEP(m_journey->start());
        // A phone starts with the library drawer open; a tap on its header closes it.
        SEEN(m_journey->screen().text(QStringLiteral("QUORVANE")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("QUORVANE"))));
        SEEN(!m_journey->screen().text(QStringLiteral("QUORVANE")));
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // Without a review date the wheels open on tomorrow at 09:00.
        THEN(clickShown(inspectorPart("extInspectorReviewDatePicker")));
        QQuickItem *review = inspectorPart("extInspectorReviewDateInPlaceTumblerPicker");
        SEEN(review && review->isVisible());
        QQuickItem *reviewWheels = descendantNamed(review, QStringLiteral("dateTimePickerTumbler"));
        SEEN(wheelRows(reviewWheels) == (QList<int>{TumblerToday + 1, 9, 0}));
        // The hour turned later, "Set" stores that time of the day.
        THEN(turnUp(wheels(reviewWheels).value(1), 2));
        const QList<int> chosen = wheelRows(reviewWheels);
        QVERIFY(chosen.value(1) > 9);
        THEN(clickShown(descendantNamed(review, QStringLiteral("setButton"))));
        const QDateTime reviewAt(QDate::currentDate().addDays(chosen.value(0) - TumblerToday),
                                 QTime(chosen.value(1), chosen.value(2)));
        SEEN(m_journey->rows().task(uid).reviewDate == storedForm(reviewAt));
        SEEN(wheelRows(reviewWheels) == chosen);

        // The duration wheels open on 0; an hour or more turned, "Set" stores it in minutes.
        THEN(clickShown(inspectorPart("extInspectorDurationPicker")));
        QQuickItem *duration = inspectorPart("extInspectorDurationInPlacePickerTumbler");
        SEEN(duration && duration->isVisible());
        QQuickItem *durationWheels = descendantNamed(duration, QStringLiteral("durationPickerTumbler"));
        SEEN(wheelRows(durationWheels) == (QList<int>{0, 0, 0}));
        THEN(turnUp(wheels(durationWheels).value(1), 2));
        const int hours = wheelRows(durationWheels).value(1);
        QVERIFY(hours > 0);
        THEN(clickShown(descendantNamed(duration, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).duration == QString::number(hours * MinutesPerHour));

        // Closed, the section names the duration.
        THEN(clickShown(inspectorPart("extInspectorDurationPicker")));
        SEEN(!duration->isVisible());
        SEEN(inspectorLabel("extInspectorTimelineDurationLabel").startsWith(QLatin1String("Duration: ")));
    }

private:
    // A new task of the inbox, selected, with the inspector's pickers in place.
    void addAndSelectInPlace(const QString &title)
    {
        THEN(addAndSelect(title));
        SEEN(inspector()->property("useInPlacePickers").toBool());
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    // The user has chosen in-place pickers in the preferences.
    static void useInPlacePickers()
    {
        Journey::markReturningUser();
        PreferenceStore::setValue(InPlacePickerStyle, 0);
    }

    // Turns the mouse wheel over the inspector until the item shows whole in
    // it, as a user scrolls to a control before using it.
    void scrollIntoView(QQuickItem *item)
    {
        QVERIFY(item);
        QQuickItem *scroller = inspectorPart("extInspectorScrollView");
        QVERIFY(scroller);
        const auto place = [&] {
            const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
            const QRectF wanted = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return wanted.top() < shown.top() ? -1 : wanted.bottom() > shown.bottom() ? 1 : 0;
        };
        for (int turn = 0; turn < MaxScrollTurns && place() != 0; ++turn)
            STEP(m_journey->turnWheel(scroller, place() > 0 ? XInput::Wheel::Down : XInput::Wheel::Up, 1));
        SEEN(place() == 0);
    }

    void clickShown(QQuickItem *item)
    {
        THEN(scrollIntoView(item));
        STEP(m_journey->click(item));
    }

    // Drags a wheel up by about this many rows and waits until it rests on
    // another row.
    void turnUp(QQuickItem *wheel, int rows)
    {
        THEN(scrollIntoView(wheel));
        const int before = wheel->property("currentIndex").toInt();
        const qreal rowHeight = wheel->height() / 5;
        const QPointF centre(wheel->width() / 2, wheel->height() / 2);
        STEP(m_journey->drag(wheel, wheel, centre - QPointF(0, rows * rowHeight)));
        SEEN(!wheel->property("moving").toBool() && wheel->property("currentIndex").toInt() != before);
    }

    // Authorize from the menu: the password typed into the dialog that asks for it.
    void unlockLibrary(const QString &password)
    {
        bool answered = false;
        QTimer::singleShot(0, [this, &answered, password] {
            const auto asked = [] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                return dialog && dialog->isActiveWindow();
            };
            answered = QTest::qWaitFor(asked, StepTimeoutMs) && m_journey->type(password)
                && m_journey->press(QStringLiteral("Return"));
        });
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionAuthorize));
        QVERIFY2(answered, qPrintable(m_journey->problem()));
        SEEN(!QApplication::activeModalWidget());
    }
};

JOURNEY_MAIN(CalendarPickerJourneys)

#include "tst_calendarpickerjourneys.moc"
