#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// "displayInspectorPickerStyle": pickers open inside the inspector.
constexpr int InplacePickerStyle = 0;
constexpr int MaxWheelTurns = 20;
constexpr int TwoDays = 2 * 1440;
constexpr int ThreeHours = 3 * 60;
constexpr int TwentyMinutes = 20;

// The stored form of a local date and time: UTC text.
QString storedForm(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::LocalTime).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
}

QPointF sceneCentre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}
} // namespace

// A task's review date and time, and its duration, set and cleared with the
// pickers that open inside the task inspector.
class InplacePickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void setAndClearAReviewDateInPlace()
    {
        const QString title = QStringLiteral("Call the landlord");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The clock button opens the panel on tomorrow at 09:00.
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        QQuickItem *panel = inspectorPart("extInspectorReviewDateInPlacePicker");
        SEEN(panel && panel->isVisible());
        const QDate tomorrow = QDate::currentDate().addDays(1);
        SEEN(buttonLabel(panel, "dateSelectorDay") == QStringLiteral("%1").arg(tomorrow.day(), 2, 10, QLatin1Char('0')));
        QCOMPARE(buttonLabel(panel, "dateSelectorYear"), QString::number(tomorrow.year()));
        QCOMPARE(buttonLabel(panel, "timeSelectorMinutes"), QStringLiteral("00"));

        // Eleven o'clock from the hour list, a quarter past from the minute list.
        THEN(choose(panel, "timeSelectorHour", QStringLiteral("11")));
        THEN(choose(panel, "timeSelectorMinutes", QStringLiteral("15")));
        SEEN(buttonLabel(panel, "timeSelectorMinutes") == QLatin1String("15"));
        QCOMPARE(m_journey->rows().task(uid).reviewDate, QString());
        m_journey->picture(QStringLiteral("journey-inplace-review-date"));

        STEP(m_journey->click(descendantNamed(panel, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).reviewDate == storedForm(tomorrow, QTime(11, 15)));
        // The inspector's caption and the task's row both name the date.
        SEEN(reviewCaption() != QLatin1String("Review Date") && !reviewCaption().isEmpty());
        SEEN(rowShows(title, reviewCaption()));
        QVERIFY(reviewCaption().contains(QLocale().toString(QTime(11, 15), QLocale::ShortFormat)));

        STEP(m_journey->click(descendantNamed(panel, QStringLiteral("clearButton"))));
        SEEN(m_journey->rows().task(uid).reviewDate.isEmpty());
        SEEN(reviewCaption() == QLatin1String("Review Date"));
        SEEN(!rowShowsReviewDate(title));
        QVERIFY(m_journey->rows().task(uid).exists());
    }

    void setAndClearADurationInPlace()
    {
        const QString title = QStringLiteral("Paint the fence");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        STEP(m_journey->click(inspectorPart("extInspectorDurationPicker")));
        QQuickItem *picker = inspectorPart("extInspectorDurationInPlacePickerSelector");
        SEEN(picker && picker->isVisible());
        // Days, hours and minutes, each from its list.
        THEN(choose(picker, "dateSelectorDay", QStringLiteral("02")));
        THEN(choose(picker, "dateSelectorMonth", QStringLiteral("03")));
        THEN(choose(picker, "dateSelectorYear", QStringLiteral("20")));
        SEEN(buttonLabel(picker, "dateSelectorYear") == QLatin1String("20"));
        m_journey->picture(QStringLiteral("journey-inplace-duration"));

        THEN(reveal(descendantNamed(picker, QStringLiteral("setButton"))));
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("setButton"))));
        SEEN(m_journey->rows().task(uid).duration.toInt() == TwoDays + ThreeHours + TwentyMinutes);
        // Closed, the timeline names the stored duration.
        STEP(m_journey->click(inspectorPart("extInspectorDurationPicker")));
        SEEN(!picker->isVisible());
        QQuickItem *line = inspectorPart("extInspectorTimelineDurationLabel");
        SEEN(line && line->isVisible());
        const QString duration = inspector()->property("itemDuration").toString();
        QVERIFY(!duration.isEmpty());
        QCOMPARE(line->property("text").toString(), QStringLiteral("Duration: ") + duration);

        // Opened again it shows the stored duration; Clear empties it.
        STEP(m_journey->click(inspectorPart("extInspectorDurationPicker")));
        SEEN(picker->isVisible());
        SEEN(buttonLabel(picker, "dateSelectorDay") == QLatin1String("02")
             && buttonLabel(picker, "dateSelectorMonth") == QLatin1String("03"));
        THEN(reveal(descendantNamed(picker, QStringLiteral("clearButton"))));
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("clearButton"))));
        SEEN(m_journey->rows().task(uid).duration.toInt() == 0);
        STEP(m_journey->click(inspectorPart("extInspectorDurationPicker")));
        SEEN(!picker->isVisible());
        SEEN(inspector()->property("itemDuration").toString().isEmpty() && !line->isVisible());
    }

private:
    // A new task of the inbox, selected, with the inspector's pickers in place.
    void addAndSelectInPlace(const QString &title)
    {
        THEN(addAndSelect(title));
        SEEN(inspector()->property("useInPlacePickers").toBool());
    }

    // The setting a user changes before the program starts, under the
    // program's own name.
    static void chooseInplacePickers()
    {
        ProgramStart::setApplicationIdentity();
        PreferenceStore::setValue(QStringLiteral("displayInspectorPickerStyle"), InplacePickerStyle);
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QQuickItem *shown = inspector();
        return QStringLiteral("The screen shows tasks %1; the inspector shows \"%2\", review \"%3\", duration \"%4\"; "
                              "texts: %5")
            .arg(m_journey->screen().titles().join(QStringLiteral(", ")),
                 shown ? shown->property("itemTitle").toString() : QString(), reviewCaption(),
                 shown ? shown->property("itemDuration").toString() : QString(),
                 m_journey->screen().texts().join(QStringLiteral(" | ")));
    }

    QString reviewCaption() const
    {
        QQuickItem *caption = inspectorPart("extInspectorReviewDateLabel");
        return caption ? caption->property("text").toString() : QString();
    }

    static QString buttonLabel(QQuickItem *picker, const char *button)
    {
        QQuickItem *shown = descendantNamed(picker, QString::fromLatin1(button));
        return shown ? shown->property("mainLabel").toString() : QString();
    }

    // The task's row shows the text among its visible texts.
    bool rowShows(const QString &title, const QString &text) const
    {
        QQuickItem *node = m_journey->screen().task(title).node;
        if (!node || text.isEmpty())
            return false;
        for (QQuickItem *item : descendantItems(node)) {
            if (item->isVisible() && item->property("text").toString() == text)
                return true;
        }
        return false;
    }

    bool rowShowsReviewDate(const QString &title) const
    {
        QQuickItem *node = m_journey->screen().task(title).node;
        QQuickItem *pill = node ? descendantNamed(node, QStringLiteral("reviewDatePillRect")) : nullptr;
        return pill && pill->isVisible();
    }

    // The value list open over the inspector.
    QQuickItem *openList() const
    {
        QQuickItem *shown = inspector();
        if (!shown)
            return nullptr;
        for (QQuickItem *item : descendantItems(shown)) {
            if (item->objectName() == QLatin1String("genericPicker_") && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // The row of the open list showing the text, when it is in view: inside
    // the list and inside the window.
    QQuickItem *rowInView(QQuickItem *list, const QString &text) const
    {
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()))
                                 .intersected(QRectF(QPointF(0, 0), m_journey->window()->size()));
        for (QQuickItem *item : descendantItems(list)) {
            if (item->isVisible() && item->property("text").toString() == text && shown.contains(sceneCentre(item)))
                return item;
        }
        return nullptr;
    }

    // Opens the button's list, turns the wheel until the row shows and clicks it.
    void choose(QQuickItem *picker, const char *button, const QString &row)
    {
        STEP(m_journey->click(descendantNamed(picker, QString::fromLatin1(button))));
        SEEN(openList());
        QQuickItem *list = openList();
        for (int turn = 0; !rowInView(list, row) && turn < MaxWheelTurns; ++turn) {
            STEP(m_journey->turnWheel(list, XInput::Wheel::Down, 1));
            QTest::qWait(StepTimeoutMs / 50);
        }
        STEP(m_journey->click(rowInView(list, row)));
        SEEN(!openList());
    }

    bool inWindow(QQuickItem *item) const
    {
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(QPointF(0, 0), m_journey->window()->size()).contains(shown);
    }

    // Turns the wheel over the inspector until the item is inside the window.
    void reveal(QQuickItem *item)
    {
        QVERIFY(item);
        for (int turn = 0; !inWindow(item) && turn < MaxWheelTurns; ++turn) {
            STEP(m_journey->turnWheel(inspectorPart("extInspectorScrollView"), XInput::Wheel::Down, 1));
            QTest::qWait(StepTimeoutMs / 50);
        }
        SEEN(inWindow(item));
    }

};

JOURNEY_MAIN(InplacePickerJourneys)

#include "tst_inplacepickerjourneys.moc"
