#include "aiactionmapwidget.h"
#include "aifieldpopovers.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "xahelper.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The wheel notches a list may need to bring a row into view.
constexpr int MaxScrollNotches = 12;
// Long enough for a click that should store nothing to have stored it.
constexpr int SettleMs = 500;
// A wheel notch sets the list moving a moment later.
constexpr int ScrollStartMs = 200;

AIRepeatInspector *shownRepeatPopOver()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *popOver = qobject_cast<AIRepeatInspector *>(window);
        if (popOver && popOver->isVisible() && popOver->isExposed())
            return popOver;
    }
    return nullptr;
}

// A visible text item below root showing exactly this text.
QQuickItem *textBelow(QQuickItem *root, const QString &shown)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->inherits("QQuickText") && root->property("text").toString() == shown)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = textBelow(child, shown))
            return found;
    }
    return nullptr;
}

// Whether an item lies wholly inside another one and inside its window.
bool liesInside(QQuickItem *item, QQuickItem *frame)
{
    const QRectF inFrame = item->mapRectToItem(frame, item->boundingRect());
    const QRectF inWindow = item->mapRectToScene(item->boundingRect());
    return QRectF(0, 0, frame->width(), frame->height()).contains(inFrame)
        && QRectF(0, 0, item->window()->width(), item->window()->height()).contains(inWindow);
}
} // namespace

// Giving a task a repeat rule, changing and clearing it, in the repeat
// pop-over and with the inspector's pickers in place.
class RepeatPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void giveAYearlyRuleInThePopOver()
    {
        const QString title = QStringLiteral("Renew the insurance");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        QQuickItem *picker = nullptr;
        THEN(openRepeatPopOver(&picker));

        // Every click stores the rule it builds at once.
        THEN(clickCell(picker, "segmentGrid", QStringLiteral("Yearly")));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("y01:1:00:00"));
        // On a day of the month: until the day is chosen the rule is not whole
        // and the stored one stays.
        THEN(clickCell(picker, "segmentGridYearlyCycle", QStringLiteral("Day")));
        THEN(tickRow(picker, "treeViewMonthInYearly", QStringLiteral("December")));
        QTest::qWait(SettleMs);
        QCOMPARE(m_journey->rows().task(uid).repeatRule, QStringLiteral("y01:1:00:00"));
        THEN(tickRow(picker, "treeViewYearly", QStringLiteral("25")));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("y01:0:11:24"));
        m_journey->screenPicture(QStringLiteral("journey-repeat-popover"));

        // The pop-over's button closes it; the inspector and the row name the rule.
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(!shownRepeatPopOver());
        THEN(ruleShown(title, QStringLiteral("y01:0:11:24")));
    }

    // A daily rule given in the pop-over to a task with no date at all: Next
    // Actions shows the task today, while only its rule is stored.
    void aDailyTaskWithoutDatesIsInNextActions()
    {
        const QString title = QStringLiteral("Feed the cat");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        QQuickItem *picker = nullptr;
        THEN(openRepeatPopOver(&picker));
        THEN(clickCell(picker, "segmentGrid", QStringLiteral("Daily")));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("d01"));
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(!shownRepeatPopOver());

        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        // Today's occurrence, at the day's beginning.
        const QString today = XAHelper::localeStringFromSQLString(
            XAHelper::sqlStringFromDateTime(QDateTime(QDate::currentDate(), QTime(0, 0))), false, false);
        SEEN(occurrenceDates(title) == QStringList{today});
        m_journey->picture(QStringLiteral("next-actions-daily-without-dates"));
        const StoredTask stored = m_journey->rows().task(uid);
        QCOMPARE(stored.repeatRule, QStringLiteral("d01"));
        QCOMPARE(stored.startDate, QString());
        QCOMPARE(stored.reviewDate, QString());
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
    }

    void weeklyThenMonthlyThenClearedInPlace()
    {
        const QString title = QStringLiteral("Water the plants");
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("displayInspectorPickerStyle"), 0);
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        QQuickItem *picker = inspectorPart("extInspectorRepeatInPlacePicker");
        SEEN(picker && picker->isVisible());
        QVERIFY(!shownRepeatPopOver());

        // Every two weeks on Monday and Friday: clicks build it, "Set" stores it.
        THEN(clickCell(picker, "segmentGrid", QStringLiteral("Weekly")));
        THEN(tickRow(picker, "treeView", QStringLiteral("Sunday")));
        THEN(tickRow(picker, "treeView", QStringLiteral("Monday")));
        THEN(tickRow(picker, "treeView", QStringLiteral("Friday")));
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("repeatDaySpecifierButtonRightControl"))));
        SEEN(descendantNamed(picker, QStringLiteral("repeatDaySpecifierInputNumber"))->property("text").toString()
             == QLatin1String("2"));
        QTest::qWait(SettleMs);
        QCOMPARE(m_journey->rows().task(uid).repeatRule, QString());
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("repeatSetButton"))));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("w02:0100010"));
        m_journey->picture(QStringLiteral("journey-repeat-inplace-weekly"));
        THEN(closeAndSeeRule(picker, title, QStringLiteral("w02:0100010")));

        // Monthly on the 2nd Friday, every month.
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(picker->isVisible());
        THEN(clickCell(picker, "segmentGrid", QStringLiteral("Monthly")));
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("repeatDaySpecifierButtonLeftControl"))));
        THEN(clickCell(picker, "segmentGridMonthlyCycle", QStringLiteral("2nd")));
        THEN(tickRow(picker, "treeViewMonthly", QStringLiteral("Friday")));
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("repeatSetButton"))));
        SEEN(m_journey->rows().task(uid).repeatRule == QLatin1String("m01:2:05"));
        THEN(closeAndSeeRule(picker, title, QStringLiteral("m01:2:05")));

        // Cleared: the picker stays open and shows no repeat.
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(picker->isVisible());
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("repeatClearButton"))));
        SEEN(m_journey->rows().task(uid).repeatRule.isEmpty());
        SEEN(descendantNamed(picker, QStringLiteral("segmentGrid"))->property("currentIndex").toInt() == 0);
        SEEN(!descendantNamed(picker, QStringLiteral("repeatDaySpecifierControl"))->isVisible());
        QVERIFY(picker->isVisible());
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(!picker->isVisible());
        SEEN(!inspectorPart("extInspectorReviewDateRepeatPreviewLabel")->isVisible());
        SEEN(m_journey->screen().task(title).isShown()
             && !rowShows(title, XAHelper::repeatPatternText(QStringLiteral("m01:2:05"))));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2; the repeat pop-over is %3")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 shownRepeatPopOver() ? QStringLiteral("open") : QStringLiteral("closed"));
    }

    // The inspector's repeat button opens the pop-over with its picker.
    void openRepeatPopOver(QQuickItem **picker)
    {
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(shownRepeatPopOver());
        *picker = descendantNamed(shownRepeatPopOver()->contentItem(), QStringLiteral("xaqmlrepeatdatepicker"));
        SEEN(*picker && (*picker)->isVisible());
    }

    // A cell of one of the picker's strips, by its label.
    void clickCell(QQuickItem *picker, const char *strip, const QString &label)
    {
        QQuickItem *cell = textBelow(descendantNamed(picker, QString::fromLatin1(strip)), label);
        SEEN(cell);
        STEP(m_journey->click(cell));
    }

    // The row of a picker's list showing this name, scrolled into view with
    // the wheel, then its check box ticked or cleared.
    void tickRow(QQuickItem *picker, const char *listName, const QString &name)
    {
        QQuickItem *list = descendantNamed(picker, QString::fromLatin1(listName));
        SEEN(list && list->isVisible());
        QQuickItem *label = textBelow(list, name);
        for (int notch = 0; notch < MaxScrollNotches && !(label && liesInside(label, list)); ++notch) {
            STEP(m_journey->turnWheel(list, XInput::Wheel::Down, 1));
            QTest::qWait(ScrollStartMs);
            SEEN(!list->property("moving").toBool());
            label = textBelow(list, name);
        }
        QVERIFY2(label && liesInside(label, list), qPrintable(name + QStringLiteral(" is not shown")));
        const bool wasTicked = label->parentItem()->property("checked").toBool();
        STEP(m_journey->click(descendantNamed(label->parentItem(), QStringLiteral("checkBox"))));
        SEEN(label->parentItem()->property("checked").toBool() != wasTicked);
    }

    bool rowShows(const QString &title, const QString &caption) const
    {
        return textBelow(m_journey->screen().task(title).node, caption);
    }

    // The inspector and the row name the stored rule, in the data layer's words.
    void ruleShown(const QString &title, const QString &rule)
    {
        const QString caption = XAHelper::repeatPatternText(rule);
        QVERIFY(!caption.isEmpty());
        SEEN(inspectorPart("extInspectorReviewDateRepeatPreviewLabel")->isVisible()
             && inspectorPart("extInspectorReviewDateRepeatPreviewLabel")->property("text").toString()
                    == QStringLiteral("Repeat: ") + caption);
        SEEN(rowShows(title, caption));
    }

    // The repeat button closes the in-place picker, which the rule's caption replaces.
    void closeAndSeeRule(QQuickItem *picker, const QString &title, const QString &rule)
    {
        STEP(m_journey->click(inspectorPart("extInspectorRepeatPicker")));
        SEEN(!picker->isVisible());
        THEN(ruleShown(title, rule));
    }
};

JOURNEY_MAIN(RepeatPickerJourneys)

#include "tst_repeatpickerjourneys.moc"
