/*
 * Drives the running task window with key presses, clicks and one drag, and checks which tasks the
 * list shows once a search, a calendar day, a day bar or a context narrows it. Each journey starts
 * the program and adds its tasks through the window, while dates, durations, contexts and the
 * project are set straight on the models. Results are read from two sides: screen() tells what the
 * window shows, rows() what the tasks hold. The private lookups find QML items by object name,
 * type, property or model value and give null when nothing matches, so checks test for null before
 * reading an item.
 */
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "projectlistmodel.h"
#include "reserveduids.h"

#include <QLocale>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The duration list must show exactly this many bars; the Next Steps list must show more, so ten
// or above.
constexpr int DurationBarCount = 9;
const char *const BarType = "MapExtButtonFilterBarItemView";

// Takes the list by value and sorts that copy, so titles can be compared where the order on screen
// is not what is being tested.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A value of a delegate's model entry, as the bar reads it.
QVariant barValue(QQuickItem *bar, const QString &name)
{
    // Evaluated in the item's own QML context, so a name such as "end" resolves to the delegate's
    // model data even where the item has no property of that name. A name that fails to evaluate
    // gives an invalid QVariant, which converts to an empty string or an invalid date and so
    // matches nothing.
    QQmlExpression expression(qmlContext(bar), bar, name);
    return expression.evaluate();
}

// Builds the text a review date is expected to have in the rows. The offset is literal text, so
// the conversion to UTC must come first: 10:00 in a UTC+2 zone becomes "08:00:00 +0000". Near
// midnight the date part can differ from the local day.
QString storedDate(const QDateTime &local)
{
    return local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}
} // namespace

// Narrowing the task view: the search field, the review lists' bars and
// their month calendar, and a task dropped on a bar.
class ScopeBarJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void searchListsTasksOfEveryProjectAndEscapeRestores()
    {
        // Two titles hold "seeds" and two do not, with one of each kind in either list. The result
        // then proves both that the other project is searched and that tasks without the word drop
        // out.
        const QString seeds = QStringLiteral("Buy seeds");
        const QString roses = QStringLiteral("Water roses");
        const QString catalogue = QStringLiteral("Order seeds catalogue");
        const QString plumber = QStringLiteral("Call plumber");
        STEP(m_journey->start());
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString garden = library->appendProject(QStringLiteral("Garden"));
        library->reloadProjects();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == garden);
        THEN(addTaskWithButton(seeds));
        THEN(addTaskWithButton(roses));
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        THEN(addTaskWithButton(catalogue));
        THEN(addTaskWithButton(plumber));
        SEEN(sorted(m_journey->screen().titles()) == sorted({catalogue, plumber}));

        // The placeholder gives way to the typed word; Return searches every project.
        SEEN(shown("searchFieldPlaceholder"));
        STEP(m_journey->click(item("searchFieldFrame")));
        SEEN(!shown("searchFieldPlaceholder"));
        STEP(m_journey->type(QStringLiteral("seeds")));
        // Typing alone leaves the list as it is, and the field says what runs the search.
        SEEN(shown("searchFieldReturnHint"));
        SEEN(m_journey->screen().text(QStringLiteral("Return to search")));
        // Compared after the hint has been seen, so the typed word has already reached the field
        // when the unchanged list is checked.
        QCOMPARE(sorted(m_journey->screen().titles()), sorted({catalogue, plumber}));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(sorted(m_journey->screen().titles()) == sorted({seeds, catalogue}));
        SEEN(!shown("searchFieldReturnHint"));
        SEEN(item("searchFieldInput")->property("text").toString() == QLatin1String("seeds"));
        // The match from the other project is listed here but still belongs to Garden. Were the
        // task missing, value(0) would give a default row and the comparison would fail without
        // reading past the end.
        QCOMPARE(m_journey->rows().tasksNamed(seeds).value(0).projectUID, garden);
        m_journey->picture(QStringLiteral("search-seeds"));

        // Back into the field, Escape: the list as it was, the field empty.
        STEP(m_journey->click(item("searchFieldFrame")));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(sorted(m_journey->screen().titles()) == sorted({catalogue, plumber}));
        SEEN(shown("searchFieldPlaceholder"));
        // Neither the search nor leaving it may move a task, not even one the search did not
        // match.
        QCOMPARE(m_journey->rows().tasksNamed(roses).value(0).projectUID, garden);
    }

    // A search that finds no open task says so in the field; the next one
    // that finds a task takes the note away.
    void searchThatFindsNothingSaysSo()
    {
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        THEN(addTaskWithButton(seeds));
        STEP(m_journey->click(item("searchFieldFrame")));
        STEP(m_journey->type(QStringLiteral("zebra")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(shown("searchFieldNothingFoundHint"));
        SEEN(m_journey->screen().text(QStringLiteral("Nothing found")));
        QVERIFY(m_journey->screen().titles().isEmpty());
        m_journey->picture(QStringLiteral("search-nothing-found"));

        STEP(m_journey->click(item("searchFieldFrame")));
        SEEN(!shown("searchFieldNothingFoundHint"));
        // Selects what the field still holds, so the next word replaces "zebra" instead of being
        // added to it.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(QStringLiteral("seeds")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().titles() == QStringList{seeds});
        SEEN(!shown("searchFieldNothingFoundHint"));
        QVERIFY(m_journey->allWell());
    }

    // Two tasks get different review days, so a list holding just one of them shows that the
    // picked day was applied.
    void nextActionsCalendarNarrowsToAPickedDay()
    {
        const QString dentist = QStringLiteral("Call dentist");
        const QString trip = QStringLiteral("Plan trip");
        STEP(m_journey->start());
        THEN(addTaskWithButton(dentist));
        THEN(addTaskWithButton(trip));
        // A day of this month other than today, and today.
        const QDate today = QDate::currentDate();
        // Tomorrow, or yesterday on the last day of a month: the 12th gives the 13th, the 30th of
        // April gives the 29th. The day thus stays within the month the calendar opens on, and no
        // paging is needed.
        const QDate picked = today.addDays(today.day() < today.daysInMonth() ? 1 : -1);
        ActionModel *tasks = m_journey->controller()->mapWidget()->model();
        // Kept from before the list is narrowed, so the stored date can be checked at the end by
        // uid instead of by title.
        const QString dentistUID = m_journey->rows().tasksNamed(dentist).value(0).uid;
        QVERIFY(tasks->setReviewDateForUID(QDateTime(picked, QTime(10, 0)), dentistUID));
        QVERIFY(tasks->setReviewDateForUID(QDateTime(today, QTime(10, 0)),
                                           m_journey->rows().tasksNamed(trip).value(0).uid));

        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        SEEN(m_journey->screen().text(QStringLiteral("Someday")));
        SEEN(m_journey->screen().itemsOfType(BarType).size() > DurationBarCount);

        // The navigation bar expands the sidebar into this month's calendar.
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Next"))));
        // The month name is taken in English whatever the system's locale, giving for example "May
        // 2026".
        const QString title = QLocale(QLocale::English).standaloneMonthName(today.month()) + QLatin1Char(' ')
            + QString::number(today.year());
        SEEN(m_journey->screen().text(title));
        SEEN(m_journey->screen().text(QStringLiteral("Calendar")));
        SEEN(dayCell(picked.day()));
        // The cell must start unselected; otherwise finding it selected later would not prove that
        // the click did it.
        QCOMPARE(dayCell(picked.day())->property("selected").toBool(), false);

        STEP(m_journey->click(dayCell(picked.day())));
        SEEN(m_journey->screen().titles() == QStringList{dentist});
        // The rebuilt view keeps the calendar open on the picked day.
        SEEN(dayCell(picked.day()) && dayCell(picked.day())->property("selected").toBool());
        SEEN(m_journey->screen().text(title));
        // Picking a day filters the list and leaves the task's own date as it was set, 10:00 local
        // time included.
        QCOMPARE(m_journey->rows().task(dentistUID).reviewDate, storedDate(QDateTime(picked, QTime(10, 0))));
        m_journey->picture(QStringLiteral("next-actions-picked-day"));
    }

    // The count is exact here, unlike in the calendar journey, and a task with a duration of 20
    // must be among those listed.
    void reviewByDurationShowsNineBars()
    {
        const QString email = QStringLiteral("Quick email");
        STEP(m_journey->start());
        THEN(addTaskWithButton(email));
        const QString uid = m_journey->rows().tasksNamed(email).value(0).uid;
        QVERIFY(m_journey->controller()->mapWidget()->model()->setDurationForUID(QStringLiteral("20"), uid));

        STEP(m_journey->press(QStringLiteral("ctrl+4")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewDuration);
        SEEN(m_journey->screen().itemsOfType(BarType).size() == DurationBarCount);
        // Duration bars cannot expand into the calendar.
        SEEN(!m_journey->screen().text(QStringLiteral("Next")));
        SEEN(m_journey->screen().titles() == QStringList{email});
        QCOMPARE(m_journey->rows().task(uid).duration, QStringLiteral("20"));
        m_journey->picture(QStringLiteral("duration-bars"));
    }

    // The task starts on today at 08:00 and is dropped on tomorrow's bar, so both its day and its
    // hour have to change for the check to pass.
    void taskDroppedOnWeekdayBarKeepsItsDateAfterRestart()
    {
        const QString passport = QStringLiteral("Renew passport");
        STEP(m_journey->start());
        THEN(addTaskWithButton(passport));
        const QString uid = m_journey->rows().tasksNamed(passport).value(0).uid;
        const QDate today = QDate::currentDate();
        const QDate tomorrow = today.addDays(1);
        QVERIFY(m_journey->controller()->mapWidget()->model()->setReviewDateForUID(QDateTime(today, QTime(8, 0)), uid));

        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().task(passport).isShown());
        SEEN(dayBar(tomorrow));
        // This pointer serves the drag alone. After the restart the bar is looked up again, since
        // the items of the earlier window cannot be relied on.
        QQuickItem *bar = dayBar(tomorrow);
        STEP(m_journey->drag(m_journey->screen().task(passport).titleItem, bar,
                             QPointF(bar->width() / 2, bar->height() / 2)));
        // The drop gives the bar's day at 09:00 and does not keep the earlier 08:00. In a UTC+1
        // zone the stored text ends in "08:00:00 +0000".
        const QString expected = storedDate(QDateTime(tomorrow, QTime(9, 0)));
        SEEN(m_journey->rows().task(uid).reviewDate == expected);

        STEP(m_journey->restart());
        // Compared with the text worked out before the restart, so a date that lived in memory
        // alone would fail here.
        QCOMPARE(m_journey->rows().task(uid).reviewDate, expected);
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        SEEN(dayBar(tomorrow));
        STEP(m_journey->click(dayBar(tomorrow)));
        SEEN(m_journey->screen().titles() == QStringList{passport});
    }

    // Contexts in the scope bar offers the contexts of the list's tasks
    // beside All and None, and one of them narrows the list to its tasks.
    void contextsOfTheListNarrowIt()
    {
        const QString groceries = QStringLiteral("Buy groceries");
        const QString letter = QStringLiteral("Post the letter");
        STEP(m_journey->start());
        THEN(addTaskWithButton(groceries));
        THEN(addTaskWithButton(letter));
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        // The new context's uid is what the assignment below needs; an empty one is ruled out
        // first. The letter gets no context, so it must vanish when Errands is chosen.
        const QString errands = taskView->contextModel()->appendContext(QStringLiteral("Errands"));
        QVERIFY(!errands.isEmpty());
        QVERIFY(taskView->model()->assignContextToUID(errands, m_journey->rows().tasksNamed(groceries).value(0).uid,
                                                      QString()));

        SEEN(shown("scopeSelectorButtonContexts"));
        STEP(m_journey->click(item("scopeSelectorButtonContexts")));
        // Compared unsorted, because the order of the buttons counts too: All and None come before
        // the list's own contexts.
        SEEN(scopeNames() == (QStringList{QStringLiteral("All"), QStringLiteral("None"), QStringLiteral("Errands")}));
        STEP(m_journey->click(scopeButton(QStringLiteral("Errands"))));
        SEEN(m_journey->screen().titles() == QStringList{groceries});
        // The lookup is tested for null before "selected" is read, as the click may have had the
        // buttons made anew.
        SEEN(scopeButton(QStringLiteral("Errands")) && scopeButton(QStringLiteral("Errands"))->property("selected").toBool());
        STEP(m_journey->click(scopeButton(QStringLiteral("All"))));
        SEEN(sorted(m_journey->screen().titles()) == sorted({groceries, letter}));
        // The letter was filtered out and came back; it must still be a single task.
        QCOMPARE(m_journey->rows().tasksNamed(letter).size(), 1);
    }

private:
    // Describes the screen for a failure message. It tests for a missing journey or window first,
    // so it can also be called before the program has started. The three values go into one arg()
    // call, so a title containing something like "%3" is not taken for a placeholder.
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks: %2; texts: %3")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 m_journey->screen().texts().join(QStringLiteral(" | ")));
    }

    // The scope bar's parts carry the names the controller finds them by.
    QQuickItem *item(const char *name) const { return named(m_journey->window()->contentItem(), QLatin1String(name)); }

    // Depth first, testing the item itself before its children, so with several items of one name
    // the first in child order wins. Hidden items are found too; callers that care about
    // visibility use shown().
    static QQuickItem *named(QQuickItem *item, QLatin1String name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = named(child, name))
                return found;
        }
        return nullptr;
    }

    // False both for a part that is missing and for one that is hidden, so a negated check accepts
    // either. An item under a hidden parent counts as hidden as well.
    bool shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }

    // The names on the scope bar's buttons, in their order.
    QStringList scopeNames() const
    {
        QStringList names;
        // A missing row leaves the list of names empty, so the caller's comparison fails instead
        // of a null pointer being followed.
        QQuickItem *row = item("scopeFieldSelectionRow");
        for (QQuickItem *button : row ? row->childItems() : QList<QQuickItem *>()) {
            // The row may hold children that are not buttons, and buttons that are hidden; neither
            // belongs in the list of names.
            if (button->objectName() == QLatin1String("scopeFieldSelectionButton") && button->isVisible())
                names << button->property("text").toString();
        }
        return names;
    }

    // Matches on the button's text and, unlike scopeNames(), does not ask whether the button is
    // visible.
    QQuickItem *scopeButton(const QString &name) const
    {
        QQuickItem *row = item("scopeFieldSelectionRow");
        for (QQuickItem *button : row ? row->childItems() : QList<QQuickItem *>()) {
            if (button->objectName() == QLatin1String("scopeFieldSelectionButton")
                && button->property("text").toString() == name)
                return button;
        }
        return nullptr;
    }

    // The shown day bar of the filter sidebar for this date.
    QQuickItem *dayBar(const QDate &day) const
    {
        for (QQuickItem *bar : m_journey->screen().itemsOfType(BarType)) {
            // Both conditions are needed: other kinds of bar may have an end on the same date. The
            // time of day is dropped, so a bar ending at any hour of that day matches.
            if (barValue(bar, QStringLiteral("action")).toString() == QLatin1String("DAY")
                && barValue(bar, QStringLiteral("end")).toDateTime().date() == day)
                return bar;
        }
        return nullptr;
    }

    // The shown calendar cell of this day of the month on show.
    QQuickItem *dayCell(int day) const
    {
        for (QQuickItem *cell : m_journey->screen().itemsOfType("MapExtBarCalendarPickerButton")) {
            // The opcode keeps out buttons of the same type that do something else. The day is
            // compared as text without a leading zero, so 5 matches "5" and not "05".
            if (cell->property("opcode").toString() == QLatin1String("d")
                && cell->property("operation").toString() == QString::number(day))
                return cell;
        }
        return nullptr;
    }
};

JOURNEY_MAIN(ScopeBarJourneys)

#include "tst_scopebarjourneys.moc"
