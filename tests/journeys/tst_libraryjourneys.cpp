/*
 * Drives the task view's library sidebar by clicks, keys and drags, then checks the result on two
 * sides: what the window shows and what the stored rows hold. Each test starts the program itself,
 * prepares its projects through the controller or the add button, and looks up items by uid or
 * title just before using them. Projects sit behind the "project" tab and the Inbox row behind the
 * "focus" tab, so a test has to open the right tab before it can find a row. Uids tie the two
 * sides together, because titles change during the tests.
 */
#include "journeytest.h"
#include "libraryscreen.h"
#include "reserveduids.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace LibraryScreen;

namespace {
// The focus row is highlighted: it wears the library's selection colour.
bool isHighlighted(QQuickWindow *window, const QString &uid)
{
    // A missing row gives false before any colour is read, so false alone does not tell an absent
    // row from an unhighlighted one.
    QQuickItem *row = focusRow(window, uid);
    return row && row->property("color") == library(window)->property("selectionBackgroundColor");
}
} // namespace

// The library sidebar at the left of the task view: its tabs, its focus list
// and its list of projects, used the way a user does.
class LibraryJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void freshStartShowsTheLibraryWithTheInboxSelected()
    {
        STEP(m_journey->start(Journey::Launch::First));
        SEEN(library(m_journey->window()) && isShown(library(m_journey->window())));
        SEEN(focusRow(m_journey->window(), ReservedUID::Inbox));
        SEEN(isHighlighted(m_journey->window(), ReservedUID::Inbox));
        QVERIFY(!isHighlighted(m_journey->window(), ReservedUID::ReviewNextSteps));
        // The explicit QString gives QCOMPARE the same type on both sides.
        QCOMPARE(m_journey->screen().list().uid, QString(ReservedUID::Inbox));
        QVERIFY(m_journey->screen().text(QStringLiteral("REVIEW")));
    }

    void projectsTabListsProjectsAndAClickShowsOne()
    {
        STEP(m_journey->start());
        // The returned uids are what the shown list is compared with after each click below.
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        const QString house = keptProject(m_journey->controller(), QStringLiteral("House"));

        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Garden")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("House")));
        // The focus list belongs to the first tab only.
        QVERIFY(!focusRow(m_journey->window(), ReservedUID::Inbox));

        // House comes first and Garden second, so the last checks pass only if the second click
        // replaced the list that the first one opened.
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("House"))));
        SEEN(m_journey->screen().list().uid == house);
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        SEEN(m_journey->screen().list().uid == garden);
        SEEN(m_journey->screen().list().title == QStringLiteral("Garden"));

        // Back on the first tab the Inbox is one click away.
        STEP(m_journey->click(tab(m_journey->window(), "focus")));
        SEEN(focusRow(m_journey->window(), ReservedUID::Inbox));
        STEP(m_journey->click(focusRow(m_journey->window(), ReservedUID::Inbox)));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));
        SEEN(isHighlighted(m_journey->window(), ReservedUID::Inbox));
    }

    void renameSurvivesARestart()
    {
        // The apostrophe and the space have to come through typing, storing and loading unchanged.
        const QString renamed = QStringLiteral("Bob's garden");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Garden")));

        STEP(m_journey->doubleClick(libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        // The editor must hold the old title before any key is sent, since keys go to whatever has
        // the focus.
        SEEN(editor() && editor()->property("text").toString() == QStringLiteral("Garden"));
        // The whole title is selected: typing replaces it.
        STEP(m_journey->type(renamed));
        STEP(m_journey->press(QStringLiteral("Return")));
        // The uid stays the same through the rename, so the stored row is found by uid, while the
        // sidebar row is found by its new title.
        SEEN(m_journey->rows().projectName(garden) == renamed);
        SEEN(libraryRow(m_journey->window(), renamed));

        // A uid is plain text and outlives the restart; the window and its items are fetched again
        // afterwards.
        STEP(m_journey->restart());
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), renamed));
        QCOMPARE(m_journey->rows().projectName(garden), renamed);
    }

    void projectCountsShowAfterARestart()
    {
        STEP(m_journey->start());
        keptProject(m_journey->controller(), QStringLiteral("Garden"));
        keptProject(m_journey->controller(), QStringLiteral("House"));
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Garden")));
        // Garden has to be the open list before tasks are added: both then count for it, giving 2,
        // while House stays at 0.
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        THEN(addTaskWithButton(QStringLiteral("Buy seeds")));
        THEN(addTaskWithButton(QStringLiteral("Mend the fence")));
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 2);

        // The library counts its rows again once the new window shows them.
        STEP(m_journey->restart());
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 2);
        // House's 0 is read only after Garden shows 2; read earlier, it would not tell an empty
        // project from one not counted yet.
        QCOMPARE(shownCount(libraryRow(m_journey->window(), QStringLiteral("House"))), 0);

        // Another order builds the rows again; their counts stay.
        STEP(m_journey->click(descendantNamed(library(m_journey->window()), QStringLiteral("sort_button_"))));
        SEEN(m_journey->screen().text(QStringLiteral("Manual")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Manual"))));
        // The counts already read 2 and 0 before the click, so the new order is confirmed first;
        // otherwise the old rows could satisfy the next two checks.
        SEEN(library(m_journey->window())->property("projectSortOrder").toInt() == 0);
        SEEN(shownCount(libraryRow(m_journey->window(), QStringLiteral("Garden"))) == 2);
        QCOMPARE(shownCount(libraryRow(m_journey->window(), QStringLiteral("House"))), 0);
    }

    void addButtonOpensANewProjectForItsTitle()
    {
        STEP(m_journey->start());
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        QQuickItem *add = descendantNamed(library(m_journey->window()), QStringLiteral("add_button_"));
        SEEN(add && isShown(add));
        STEP(m_journey->click(add));
        SEEN(editor() && editor()->property("text").toString() == QStringLiteral("untitled"));
        // Taken before the new title is typed, so the checks below prove that this same project
        // was renamed and no second one was added.
        const QString uid = m_journey->screen().list().uid;
        QCOMPARE(m_journey->rows().projectName(uid), QStringLiteral("untitled"));

        STEP(m_journey->type(QStringLiteral("Holiday")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().projectName(uid) == QStringLiteral("Holiday"));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Holiday")));
        SEEN(m_journey->screen().list().title == QStringLiteral("Holiday"));
    }

    void taskDraggedOntoTheInboxLandsThere()
    {
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        const QString garden = keptProject(m_journey->controller(), QStringLiteral("Garden"));
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Garden")));
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        SEEN(m_journey->screen().list().uid == garden);
        THEN(addTaskWithButton(seeds));
        // On an empty result value(0) returns a default-constructed entry instead of reading out
        // of range. The uid follows this one task through the move.
        const QString uid = m_journey->rows().tasksNamed(seeds).value(0).uid;
        QCOMPARE(m_journey->rows().task(uid).projectUID, garden);

        // Changing the tab swaps only the sidebar's rows: the task view still lists Garden, so the
        // task can be dragged from it.
        STEP(m_journey->click(tab(m_journey->window(), "focus")));
        SEEN(focusRow(m_journey->window(), ReservedUID::Inbox));
        // Fetched after the wait, because its width and height are read for the drop point: a row
        // of 200 by 30 gives (100, 15), its middle.
        QQuickItem *inbox = focusRow(m_journey->window(), ReservedUID::Inbox);
        STEP(m_journey->drag(m_journey->screen().task(seeds).titleItem, inbox,
                             QPointF(inbox->width() / 2, inbox->height() / 2)));
        SEEN(m_journey->rows().task(uid).projectUID == QString(ReservedUID::Inbox));
        // Garden is still the open list here, so the moved task has to disappear from it.
        SEEN(!m_journey->screen().task(seeds).isShown());

        STEP(m_journey->click(focusRow(m_journey->window(), ReservedUID::Inbox)));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));
        SEEN(m_journey->screen().task(seeds).isShown());
    }

private:
    // Stays outside the private slots, which Qt Test would run as tests. It copes with a journey,
    // window or sidebar that does not exist.
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QQuickItem *sidebar = library(m_journey->window());
        // All five values go into one arg() call, which replaces the markers in a single pass, so
        // a title containing "%5" is printed as it is.
        return QStringLiteral("The library shows tab %1 with selection %2; the task view shows list %3 (\"%4\"); "
                              "texts: %5")
            .arg(sidebar ? sidebar->property("selectedTab").toString() : QStringLiteral("(none)"),
                 sidebar ? sidebar->property("selectedUID").toString() : QString(), m_journey->screen().list().uid,
                 m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(" | ")));
    }

    // The library's in-place title editor, while it has the keyboard.
    QQuickItem *editor() const
    {
        // Another focused text field, such as a task's title, gives nullptr just as no focus does,
        // so callers test the result before reading its text.
        QQuickItem *field = m_journey->screen().focusedTextField();
        return field && field->objectName() == QLatin1String("menu_item_title_edit_") ? field : nullptr;
    }
};

JOURNEY_MAIN(LibraryJourneys)

#include "tst_libraryjourneys.moc"
