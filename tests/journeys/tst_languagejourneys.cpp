#include "journeytest.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>

namespace {
// How the database stores a moment, whatever the language on the screen.
const QRegularExpression StoredMoment(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
} // namespace

// The program on a German desktop: the window speaks German, and the
// database holds the same rows an English desktop writes.
class TestLanguageJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void germanDesktopShowsGermanAndStoresTheSame()
    {
        const QString milk = QStringLiteral("Milch kaufen");
        STEP(m_journey->start());
        SEEN(m_journey->screen().list().title == QStringLiteral("Eingang"));
        QCOMPARE(m_journey->screen().list().uid, QString(ReservedUID::Inbox));
        SEEN(m_journey->screen().text(QStringLiteral("Aufgabendetails")));

        THEN(addTaskWithButton(milk));
        SEEN(m_journey->rows().tasksNamed(milk).size() == 1);
        const StoredTask added = m_journey->rows().tasksNamed(milk).value(0);
        QCOMPARE(added.projectUID, QString(ReservedUID::Inbox));

        STEP(m_journey->click(m_journey->screen().task(milk).checkbox));
        SEEN(m_journey->rows().task(added.uid).isCompleted());
        const QString completed = m_journey->rows().task(added.uid).completed;
        QVERIFY2(StoredMoment.match(completed).hasMatch(), qPrintable(completed));
        SEEN(m_journey->screen().task(milk).ticked || m_journey->screen().text(QStringLiteral("Kürzlich erledigt")));

        // The built-in list keeps its stored name; only the window translates it.
        QCOMPARE(m_journey->rows().projectName(ReservedUID::Inbox), QStringLiteral("Inbox"));
    }

    // Each review list the sidebar offers opens under the name the sidebar
    // gives it, the folded ones too.
    void germanSidebarNamesEachListAsItsHeading()
    {
        STEP(m_journey->start());
        // The review section's header unfolds it; under the pointer it offers "Weniger" then.
        SEEN(m_journey->screen().text(QStringLiteral("ÜBERPRÜFEN")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("ÜBERPRÜFEN"))));
        SEEN(m_journey->screen().text(QStringLiteral("Weniger")));
        const QList<QPair<QString, QString>> lists = {
            {QStringLiteral("Nächste Schritte"), ReservedUID::ReviewNextSteps},
            {QStringLiteral("Nach Dauer"), ReservedUID::ReviewDuration},
            {QStringLiteral("Markierte"), ReservedUID::ReviewFlagged},
            {QStringLiteral("Alles"), ReservedUID::ReviewEverything},
            {QStringLiteral("Nach Priorität"), ReservedUID::ReviewPriority},
            {QStringLiteral("Wiederkehrende"), ReservedUID::ReviewRepeating}};
        for (const auto &list : lists) {
            QQuickItem *row = m_journey->screen().itemOfTypeWith("MenuFocusItemView", "itemUID", list.second);
            SEEN(row && row->property("itemLabel").toString() == list.first);
            STEP(m_journey->click(row));
            SEEN(m_journey->screen().list().uid == list.second);
            SEEN(m_journey->screen().list().title == list.first);
            if (list.second == ReservedUID::ReviewNextSteps)
                m_journey->picture(QStringLiteral("german-next-steps"));
        }
    }

    // A German user's inspector: its pickers tell the time on a 24-hour
    // clock, and its month calendar is German and starts its weeks on Monday.
    void germanInspectorShowsTheGermanClockAndWeek()
    {
        const QString dentist = QStringLiteral("Zahnarzt anrufen");
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("displayInspectorPickerStyle"), 0);
        STEP(m_journey->start());
        SEEN(m_journey->screen().text(QStringLiteral("Kontexte")));
        SEEN(m_journey->screen().text(QStringLiteral("Unteraufgabe")));
        THEN(addAndSelect(dentist));
        SEEN(inspector()->property("useInPlacePickers").toBool());

        // The review time: hours of a 24-hour day, no half of the day to choose.
        THEN(clickInInspector(inspectorPart("extInspectorReviewDatePicker")));
        QQuickItem *review = inspectorPart("extInspectorReviewDateInPlacePicker");
        SEEN(review && review->isVisible());
        QQuickItem *hour = descendantNamed(review, QStringLiteral("timeSelectorHour"));
        SEEN(hour && hour->property("mainLabel").toString() == QLatin1String("09"));
        QVERIFY(!descendantNamed(review, QStringLiteral("timeSelectorAMPM"))->isVisible());
        m_journey->picture(QStringLiteral("journey-german-review-time"));
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));

        // The start date's calendar: this month's German name, Monday first.
        THEN(clickInInspector(inspectorPart("extInspectorStartDatePicker")));
        QQuickItem *calendar = inspectorPart("extInspectorTimelineInPlacePickerCalendar");
        SEEN(calendar && calendar->isVisible());
        const QDate today = QDate::currentDate();
        SEEN(descendantNamed(calendar, QStringLiteral("dateText"))->property("text").toString()
             == QLocale(QLocale::German).toString(today, QStringLiteral("MMMM yyyy")));
        QCOMPARE(columnOfTheFirst(calendar), QDate(today.year(), today.month(), 1).dayOfWeek() - 1);
        m_journey->picture(QStringLiteral("journey-german-calendar"));
    }

protected:
    // The column, counted from 0, in which the calendar shows the month's first day.
    static int columnOfTheFirst(QQuickItem *calendar)
    {
        QList<qreal> columns;
        qreal first = -1;
        for (QQuickItem *item : descendantItems(calendar)) {
            if (item->objectName() != QLatin1String("dayNumber") || !item->isVisible())
                continue;
            const qreal x = item->mapToScene(QPointF(item->width() / 2, 0)).x();
            if (!columns.contains(x))
                columns << x;
            if (first < 0 && item->property("text").toString() == QLatin1String("1"))
                first = x;
        }
        std::sort(columns.begin(), columns.end());
        return columns.indexOf(first);
    }

    QString report() const override
    {
        const ShownScreen screen = m_journey->screen();
        return QStringLiteral("The screen shows list \"%1\" with the texts: %2")
            .arg(screen.list().title, screen.texts().join(QStringLiteral(" | ")));
    }
};

JOURNEY_MAIN(TestLanguageJourneys)
#include "tst_languagejourneys.moc"
