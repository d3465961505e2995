/*
 * Drives the running application with clicks, typed text and key presses, then checks the outcome
 * on the screen and in the stored rows or preferences. Each test starts the application through
 * the shared m_journey, which also gives access to the window, the controller and the rows, so
 * nothing can be looked up before that start. Items are found by object name in the live item
 * tree, from the window's content item downwards, and their state is read through Qt properties.
 * Several tests restart the application to prove that a choice was stored and not merely
 * displayed; item pointers taken before a restart are not used after it.
 */
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "calendarparts.h"
#include "libraryscreen.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"

#include <QAction>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Long enough for the start-up's deferred steps to have shown what they show.
constexpr int StartupSettleMs = 1500;
// The photo style next to a new user's Hong Kong.
constexpr int LavenderStyle = 26;
// The number at the end of this object name is the style's own number, so it has to change
// together with LavenderStyle: the test clicks cell 26 and then expects 26 in the preferences.
const char *const LavenderCell = "uiStyleCell26";
// The key is absent until the hints are closed and holds "1" afterwards, so the test checks for
// its presence first and for its value later.
const QString FirstRunKey = QStringLiteral("firstRunDialog2Disabled");
const QString TaskStyleKey = QStringLiteral("displayTaskUIStyle2Selection");

// Searches depth first and returns the first match in child order, or null. Where a name occurs
// more than once, pass the nearest enclosing item as the root, or the match may belong to another
// control.
QQuickItem *findShown(QQuickItem *item, const QString &name)
{
    // In Qt Quick an item under a hidden parent reports itself as not visible too, so leaving the
    // whole branch here loses no visible item. Visible does not mean in view: an item scrolled out
    // of its panel is still found.
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findShown(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

// The bars around the task view and the first-run hints, as a user meets them.
class TestBarJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void firstStartShowsHintsUntilClosed()
    {
        STEP(m_journey->start(Journey::Launch::First));
        SEEN(shown("firstRunOverlay_"));
        SEEN(m_journey->screen().text(QStringLiteral("Show again from Help > Assistant")));
        SEEN(m_journey->screen().text(QStringLiteral("Right-Click for Context Menu")));
        QVERIFY(contentIsBlurred());
        // The first start's window on this screen is narrower than the
        // cards: the strip opens with its first card whole.
        SEEN(wholeInStrip(shown("firstRunCard0")));
        SEEN(shown("scrollArrowRight") && !shown("scrollArrowLeft"));
        m_journey->picture(QStringLiteral("first-run-hints"));

        // The shade takes the click meant for the add button.
        STEP(m_journey->click(m_journey->screen().addButton()));
        // An absence proves nothing if it is checked at once. The pause gives a click that got
        // through the shade time to open a text field before the next line looks for one.
        QTest::qWait(StartupSettleMs);
        QVERIFY2(!m_journey->screen().focusedTextField(), qPrintable(report()));
        // A click on the shade must not count as closing the hints. If the key were written here,
        // the hints would stay away although the user never dismissed them.
        QVERIFY(!PreferenceStore::contains(FirstRunKey));

        STEP(m_journey->click(shown("firstRunOverlayCloseButton_")));
        SEEN(!shown("firstRunOverlay_"));
        SEEN(!contentIsBlurred());
        QCOMPARE(PreferenceStore::value(FirstRunKey).toString(), QStringLiteral("1"));
        THEN(addTaskWithButton(QStringLiteral("After the hints")));

        STEP(m_journey->restart());
        // The hints may appear only in the deferred steps of the start-up, so their absence is
        // checked after those have had time to run.
        QTest::qWait(StartupSettleMs);
        QVERIFY2(!shown("firstRunOverlay_"), qPrintable(report()));
        SEEN(m_journey->screen().task(QStringLiteral("After the hints")).isShown());
    }

    void topBarNamesTheListAndBackReturnsToTheInbox()
    {
        STEP(m_journey->start());
        SEEN(titleShown() == QStringLiteral("Inbox"));
        QQuickItem *icon = shown("mapExtTopBarProjectIcon");
        QVERIFY2(icon, qPrintable(report()));
        QVERIFY(icon->property("source").toString().contains(QStringLiteral("isbInbox")));
        // The source only says which picture was asked for. The status tells whether it was
        // loaded, so a wrong path that still contains "isbInbox" fails here.
        SEEN(icon->property("status").toInt() == ImageReady);
        // Nothing to go back to yet: Back is dimmed.
        SEEN(shown("mapExtTopBarHistoryBackIcon")->opacity() < 1);

        // The project is added through the model and not by hand, because this test is about the
        // bar and not about creating projects. The reload comes after the row exists and before
        // the shortcut that opens the project.
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString garden = library->appendProject(QStringLiteral("Garden"));
        QVERIFY(!m_journey->rows().projectName(garden).isEmpty());
        library->reloadProjects();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == garden);
        SEEN(titleShown() == m_journey->rows().projectName(garden));
        SEEN(shown("mapExtTopBarHistoryBackIcon")->opacity() == 1);

        // The click goes to the button, while the dimming is read from the icon inside the bar,
        // which has its own object name. Going back must also light up the way forward, which the
        // last check of this test covers.
        STEP(m_journey->click(shown("mapExtTopBarHistoryBack")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox);
        SEEN(titleShown() == QStringLiteral("Inbox"));
        SEEN(shown("mapExtTopBarHistoryNextIcon")->opacity() == 1);
    }

    void viewButtonsSwitchToTheMindMapAndBack()
    {
        // Keep these titles in alphabetical order. The map's titles are sorted before they are
        // compared with this list, so that the order in which the map gives them does not matter.
        const QStringList titles = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
        STEP(m_journey->start());
        for (const QString &title : titles)
            THEN(addTaskWithButton(title));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::List);

        STEP(m_journey->click(shown("mapExtTopBarPickerMindMapView")));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::Map);
        SEEN(sorted(m_journey->screen().titles()) == titles);
        // The border width marks the chosen view button: 1 when chosen, 0 when not. A missing
        // button gives -1, so it can pass for neither.
        SEEN(selectionBorder("mapExtTopBarPickerMindMapView") == 1);
        // The same choice exists as a menu action, which has to follow a switch made in the top
        // bar.
        QVERIFY(m_journey->controller()->menuAction(MainWindowQMLIntegrated::ActionTaskMap)->isChecked());
        m_journey->picture(QStringLiteral("mind-map-from-the-top-bar"));

        STEP(m_journey->click(shown("mapExtTopBarPickerListView")));
        SEEN(m_journey->screen().viewStyle() == ViewStyle::List);
        SEEN(selectionBorder("mapExtTopBarPickerListView") == 1);
        SEEN(selectionBorder("mapExtTopBarPickerMindMapView") == 0);
        QVERIFY(m_journey->controller()->menuAction(MainWindowQMLIntegrated::ActionTaskList)->isChecked());
    }

    void addSubtaskFromTheActionBar()
    {
        const QString trip = QStringLiteral("Plan trip");
        const QString hotel = QStringLiteral("Book hotel");
        STEP(m_journey->start());
        THEN(addTaskWithButton(trip));
        // Checked before the uid is taken, because value(0) on an empty list gives a default row
        // without complaint, and the comparison of parents at the end would then mean nothing.
        SEEN(m_journey->rows().tasksNamed(trip).size() == 1);
        const QString tripUID = m_journey->rows().tasksNamed(trip).value(0).uid;

        // The click selects the trip, so that the action bar's button adds the new task beneath
        // it.
        STEP(m_journey->click(m_journey->screen().task(trip).titleItem));
        STEP(m_journey->click(shown("addSubtaskButton")));
        THEN(typeTitle(hotel));
        SEEN(m_journey->rows().tasksNamed(hotel).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(hotel).value(0).superUID, tripUID);
    }

    // The project's settings open at the top bar's title; each choice is
    // stored, shows in the top bar and is there again after a restart.
    void projectSettingsFromTheTopBar()
    {
        const QString renamed = QStringLiteral("Garden plans");
        STEP(m_journey->start());
        QString garden;
        THEN(showKeptProject(QStringLiteral("Garden"), &garden));

        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(shown("mapExtPSInspectorDetails"));
        QVERIFY2(settled(shown("mapExtPSInspectorDetails")), qPrintable(report()));
        SEEN(shown("extInspectorTitleInput")->property("itemTitle").toString() == QStringLiteral("Garden"));

        // The click goes to the inner text item, but the editing state is a property of the
        // surrounding title input. Typing starts only once that state is on, so that no key press
        // goes elsewhere.
        STEP(m_journey->click(shown("itemTitleInput")));
        SEEN(shown("extInspectorTitleInput")->property("isEditing").toBool());
        STEP(m_journey->type(renamed));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().projectName(garden) == renamed);
        SEEN(titleShown() == renamed);

        // Each line ties one segment of a picker to the column it writes and the number expected
        // there. For example, "tab5" of the marker colour picker has to leave 5 in "viewsettings".
        const struct {
            const char *control;
            const char *segment;
            const char *column;
            int stored;
        } choices[] = {
            {"extInspectorProjectStatusPicker", "segment1", "runstatus", 1},  // On Hold
            {"extInspectorTypePicker", "segment1", "category", 1},            // Folder
            {"extInspectorMarkerColorPicker", "tab5", "viewsettings", 5},     // blue
            {"extInspectorTrafficLightPicker", "segment2", "status", 2},      // Red
        };
        for (const auto &choice : choices) {
            // The segment is searched inside its own picker because the names repeat: "segment1"
            // exists in both the status and the type picker, and a search of the whole window
            // would return whichever comes first.
            QQuickItem *control = shown(choice.control);
            QVERIFY2(control, choice.control);
            STEP(m_journey->click(findShown(control, QString::fromLatin1(choice.segment))));
            // Only the lowest four bits are compared, so other bits in the same column do not
            // disturb the check. A stored 37, for instance, gives 37 & 15 = 5 and would match the
            // marker colour's 5.
            SEEN((m_journey->rows().projectNumber(garden, QString::fromLatin1(choice.column)) & 0xf) == choice.stored);
        }
        m_journey->picture(QStringLiteral("project-settings"));

        // Start and end dates in the in-place calendar: 09:00 local time of the day.
        const QDate today = QDate::currentDate();
        STEP(m_journey->click(shown("extInspectorStartDatePicker")));
        QQuickItem *calendar = shown("extInspectorTimelineInPlacePickerCalendar");
        SEEN(calendar && calendar->isVisible());
        // The 12th and the 25th exist in every month, so the test can run on any day of the year,
        // and the start stays before the end.
        STEP(m_journey->click(calendarDay(calendar, QStringLiteral("12"))));
        STEP(m_journey->click(findShown(calendar, QStringLiteral("setButton"))));
        const QString start = storedForm(QDateTime(QDate(today.year(), today.month(), 12), QTime(9, 0)));
        SEEN(m_journey->rows().projectText(garden, QStringLiteral("start_dt")) == start);
        STEP(m_journey->click(shown("extInspectorEndDatePicker")));
        // One calendar serves both dates, and fieldIndex names the one it is about to write.
        // Waiting for "end_dt" keeps the 25th from being set as the start date.
        SEEN(calendar->property("fieldIndex").toString() == QLatin1String("end_dt"));
        STEP(m_journey->click(calendarDay(calendar, QStringLiteral("25"))));
        STEP(m_journey->click(findShown(calendar, QStringLiteral("setButton"))));
        const QString end = storedForm(QDateTime(QDate(today.year(), today.month(), 25), QTime(9, 0)));
        SEEN(m_journey->rows().projectText(garden, QStringLiteral("end_dt")) == end);
        // The end button again closes the calendar; the lines show both dates.
        STEP(m_journey->click(shown("extInspectorEndDatePicker")));
        SEEN(shown("extInspectorTimelineStartPreviewLabel") && shown("extInspectorTimelineEndPreviewLabel"));
        SEEN(shown("extInspectorTimelineStartPreviewLabel")->property("text").toString().startsWith(QLatin1String("Start: ")));

        // An owner typed into the owner's picker is made and linked; the
        // owner's pill, clicked, unlinks the owner again.
        STEP(m_journey->click(shown("extInspectorRACI_O_Picker")));
        SEEN(shown("extProjectInspectorRACIInPlacePickerSelector"));
        // The selector's filter field has to be clicked first, so that the name typed next goes
        // into it.
        STEP(m_journey->click(findShown(shown("extProjectInspectorRACIInPlacePickerSelector"), QStringLiteral("filterBarFrame"))));
        STEP(m_journey->type(QStringLiteral("Anna")));
        STEP(m_journey->press(QStringLiteral("Return")));
        // Comparing the whole list also rules out a second link: "Anna" has to be the only entry.
        SEEN(m_journey->rows().projectPeople(garden, QStringLiteral("O")) == QStringList{QStringLiteral("Anna")});
        STEP(m_journey->click(shown("extInspectorRACI_O_Picker")));
        SEEN(shown("extInspectorRACI_O_PreviewLabel")
             && shown("extInspectorRACI_O_PreviewLabel")->property("text").toString() == QLatin1String("Owner:"));
        QQuickItem *owners = shown("extProjectInspectorRACI_O_PillRect");
        // The count is checked before first() is called below, since first() on an empty list is
        // undefined. It also shows that one owner makes exactly one pill.
        SEEN(owners && owners->childItems().size() == 1);
        m_journey->picture(QStringLiteral("project-settings-owner"));
        STEP(m_journey->click(owners->childItems().first()));
        SEEN(m_journey->rows().projectPeople(garden, QStringLiteral("O")).isEmpty());
        SEEN(!shown("extInspectorRACI_O_PreviewLabel"));

        STEP(m_journey->restart());
        // The shortcut opens the first project, which is still the same one after the restart, as
        // the uid on the next line confirms.
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == garden);
        SEEN(titleShown() == renamed);
        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(shown("mapExtPSInspectorDetails"));
        // The controls report their state under different property names: the segment pickers give
        // an index, the colour and traffic light pickers the value itself. The numbers are those
        // of the choices table above.
        SEEN(shown("extInspectorProjectStatusPicker")->property("segmentSelected").toInt() == 1);
        SEEN(shown("extInspectorTypePicker")->property("segmentSelected").toInt() == 1);
        SEEN(shown("extInspectorMarkerColorPicker")->property("itemColor").toInt() == 5);
        SEEN(shown("extInspectorTrafficLightPicker")->property("itemTrafficLight").toInt() == 2);
        // Two entries stand for the start and the end date; the owner was unlinked before the
        // restart and must not come back.
        SEEN(shown("extInspectorTimeline")->property("timelineEntries").toInt() == 2);
        SEEN(!shown("extInspectorRACI_O_PreviewLabel"));
    }

    // A project renamed in its settings shows the new name at once on the
    // rows of the open list and in the scope bar.
    void projectRenamedInItsSettingsShowsOnTheOpenList()
    {
        const QString renamed = QStringLiteral("Garden plans");
        const QString seeds = QStringLiteral("Buy seeds");
        STEP(m_journey->start());
        QString garden;
        THEN(showKeptProject(QStringLiteral("Garden"), &garden));
        THEN(addTaskWithButton(seeds));
        // The old name has to be seen here first. Otherwise its absence after the renaming could
        // simply mean that the pill or the scope bar never showed a name.
        SEEN(pillTexts(seeds).contains(QStringLiteral("Garden")));
        SEEN(scopeBarNames().contains(QStringLiteral("Garden")));

        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(shown("mapExtPSInspectorDetails"));
        QVERIFY2(settled(shown("mapExtPSInspectorDetails")), qPrintable(report()));
        // The task's own inspector shows beside it: the title is the project's one.
        QQuickItem *title = findShown(shown("mapExtPSInspectorDetails"), QStringLiteral("extInspectorTitleInput"));
        QVERIFY2(title, qPrintable(report()));
        // Searched within the project's title, because the task's inspector may hold an item of
        // the same name and the wrong title would be renamed.
        STEP(m_journey->click(findShown(title, QStringLiteral("itemTitleInput"))));
        SEEN(title->property("isEditing").toBool());
        STEP(m_journey->type(renamed));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().projectName(garden) == renamed);
        SEEN(titleShown() == renamed);
        SEEN(pillTexts(seeds).contains(renamed));
        SEEN(scopeBarNames().contains(renamed));
        // contains() on a string list compares whole entries, so "Garden plans" does not count as
        // "Garden". The new name has been seen already, so an old one left beside it would be a
        // stale entry.
        QVERIFY2(!pillTexts(seeds).contains(QStringLiteral("Garden")), qPrintable(report()));
        QVERIFY2(!scopeBarNames().contains(QStringLiteral("Garden")), qPrintable(report()));
        // The settings closed, the row shows in full.
        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(!shown("mapExtPSInspectorDetails"));
        SEEN(pillTexts(seeds).contains(renamed));
        m_journey->picture(QStringLiteral("project-renamed-on-the-open-list"));
    }

    // A context's settings open at the top bar's title: its kind, contact
    // fields, a coordinate, its name and its note are stored and shown again
    // after a restart; Escape in a field keeps what is stored.
    void contextSettingsFromTheTopBar()
    {
        STEP(m_journey->start());
        const QString maria = LibraryScreen::keptContext(m_journey->controller(), QStringLiteral("Maria"));
        QVERIFY(!maria.isEmpty());
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "context")));
        STEP(m_journey->click(LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Maria"))));
        SEEN(m_journey->screen().list().uid == maria);

        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(shown("mapExtCSInspectorDetails"));
        QVERIFY2(settled(shown("mapExtCSInspectorDetails")), qPrintable(report()));
        SEEN(shown("extInspectorTitleInput")->property("itemTitle").toString() == QStringLiteral("Maria"));
        // The person rows must be hidden before the kind is chosen; only then does their
        // appearance below show the effect of that choice.
        SEEN(!shown("extInspectorAddressFirstName"));

        // People: the person rows show.
        STEP(m_journey->click(findShown(shown("extInspectorContextTypeSelector"), QStringLiteral("segment1"))));
        SEEN(m_journey->rows().contextText(maria, QStringLiteral("type")) == QStringLiteral("1"));
        SEEN(shown("extInspectorAddressFirstName") && shown("extInspectorAddressPhone"));

        // The row name is a common stem: "extInspectorEmail" gives "extInspectorEmailLabel", which
        // is clicked to begin editing, and "extInspectorEmailInput", which holds the field's
        // state.
        const struct {
            const char *row;
            const char *column;
            const char *typed;
        } fields[] = {
            {"extInspectorEmail", "adr_email", "maria@example.org"},
            {"extInspectorAddressFirstName", "adr_name", "Maria"},
            {"extInspectorAddressPhone", "adr_phone", "+49 89 123"},
        };
        for (const auto &field : fields) {
            // The pointer from qPrintable lives only until the end of the full expression, so it
            // is passed on directly. Kept in a variable, it would dangle by the next line.
            STEP(m_journey->click(shown(qPrintable(QString::fromLatin1(field.row) + QStringLiteral("Label")))));
            SEEN(shown(qPrintable(QString::fromLatin1(field.row) + QStringLiteral("Input")))->property("isEditing").toBool());
            STEP(m_journey->type(QString::fromLatin1(field.typed)));
            STEP(m_journey->press(QStringLiteral("Return")));
            SEEN(m_journey->rows().contextText(maria, QString::fromLatin1(field.column)) == QString::fromLatin1(field.typed));
        }
        // Escape in a field puts the stored value back and stores nothing.
        STEP(m_journey->click(shown("extInspectorEmailLabel")));
        STEP(m_journey->type(QStringLiteral("typo")));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(shown("extInspectorEmailInput")->property("shownText").toString() == QStringLiteral("maria@example.org"));
        SEEN(m_journey->rows().contextText(maria, QStringLiteral("adr_email")) == QStringLiteral("maria@example.org"));
        // Escape may end the editing but must not close the settings panel along with it.
        SEEN(shown("mapExtCSInspectorDetails"));

        // Location: a latitude typed with a comma is stored with a point.
        STEP(m_journey->click(findShown(shown("extInspectorContextTypeSelector"), QStringLiteral("segment2"))));
        SEEN(shown("extInspectorMapLatitude"));
        STEP(m_journey->click(shown("extInspectorMapLatitudeLabel")));
        STEP(m_journey->type(QStringLiteral("48,13")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().contextText(maria, QStringLiteral("location_latitude")) == QStringLiteral("48.13"));
        SEEN(shown("extInspectorMapLatitudeInput")->property("shownText").toString() == QStringLiteral("48.13"));
        // The kind goes back to segment1 for two reasons: the wheel is turned over the phone row
        // further down, and the restart has to show this kind while the latitude entered under the
        // other one is kept.
        STEP(m_journey->click(findShown(shown("extInspectorContextTypeSelector"), QStringLiteral("segment1"))));

        // The name, in the title band.
        STEP(m_journey->click(shown("itemTitleInput")));
        SEEN(shown("extInspectorTitleInput")->property("isEditing").toBool());
        STEP(m_journey->type(QStringLiteral("Maria Huber")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().contextName(maria) == QStringLiteral("Maria Huber"));

        // The note, written earlier in the note window: "X" asks first, and
        // "Clear comment" empties it. The question waits in a loop of its
        // own, so the answer is given from there.
        QVERIFY(m_journey->controller()->mapWidget()->model()->setContextCommentForContextUID(
            maria, QStringLiteral("<p>Bring the plans</p>")));
        // The note was written straight into the model while the panel was open, so the panel is
        // told to read its values again before the preview is checked.
        m_journey->controller()->mapWidget()->reloadValuesForContextSettingsInspector();
        SEEN(shown("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Bring the plans")));
        m_journey->picture(QStringLiteral("context-settings"));
        const QString question = QStringLiteral(
            "Do you really want to clear the comment field for this context? This action cannot be undone.");
        // The lambda holds references to this flag and to the timer. Both are locals of this test,
        // and the timer is destroyed first, so no tick can reach them after the test has returned,
        // even when a check ends it early.
        bool answered = false;
        QTimer answer;
        answer.setInterval(200);
        connect(&answer, &QTimer::timeout, this, [&] {
            // No dialog yet simply means waiting for the next tick, 200 ms later.
            QQuickWindow *dialog = m_journey->windowShowing(question);
            if (!dialog)
                return;
            for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (button->property("text").toString() == QLatin1String("Clear comment")) {
                    // Stopped before the click, so that no later tick can answer a second time,
                    // even if events are handled while the click is being made.
                    answer.stop();
                    // The question is a window of its own, so the click is given in global
                    // coordinates at the button's centre: a button of 80 by 30 is hit at its local
                    // point (40, 15).
                    answered = m_journey->input().click(
                        button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                }
            }
        });
        // The timer has to run before the clear control is clicked, because that click opens the
        // question, and nothing after it could answer while the question waits.
        answer.start();
        // The note lies below the fields: the column scrolls up to it.
        STEP(m_journey->turnWheel(shown("extInspectorAddressPhoneLabel"), XInput::Wheel::Down, 2));
        // Being found by name is not enough for a click here, since an item scrolled out of the
        // panel is found as well; it must lie inside the scrolled area.
        SEEN(withinView(shown("extInspectorNoteClearPicker"), shown("extInspectorScrollView")));
        STEP(m_journey->click(shown("extInspectorNoteClearPicker")));
        // The flag shows that the question was really asked and answered. An empty comment alone
        // would also result from clearing without asking.
        SEEN(answered);
        SEEN(m_journey->rows().contextText(maria, QStringLiteral("comment")).isEmpty());
        SEEN(!shown("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Bring the plans")));

        STEP(m_journey->restart());
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "context")));
        STEP(m_journey->click(LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Maria Huber"))));
        // Found under the new name but with the old uid: renaming has changed the context itself
        // and not made a second one.
        SEEN(m_journey->screen().list().uid == maria);
        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        SEEN(shown("mapExtCSInspectorDetails"));
        SEEN(shown("extInspectorContextTypeSelector")->property("segmentSelected").toInt() == 1);
        SEEN(shown("extInspectorEmailInput")->property("shownText").toString() == QStringLiteral("maria@example.org"));
        SEEN(shown("extInspectorAddressFirstNameInput")->property("shownText").toString() == QStringLiteral("Maria"));
        SEEN(shown("extInspectorAddressPhoneInput")->property("shownText").toString() == QStringLiteral("+49 89 123"));
        // Read from the panel's own property and not from the latitude field, since the stored
        // kind is the one with the person rows.
        SEEN(shown("mapExtCSInspectorDetails")->property("context_latitude").toString() == QStringLiteral("48.13"));
        SEEN(shown("extInspectorTitleInput")->property("itemTitle").toString() == QStringLiteral("Maria Huber"));
    }

    void styleShownAtTheSwatchSurvivesARestart()
    {
        STEP(m_journey->start());
        // A new user's style is a photo wallpaper: the swatch shows its thumbnail.
        SEEN(shown("uiStylePickerButton"));
        QQuickItem *swatch = shown("uiStylePickerButton");
        SEEN(swatch->property("buttonType").toInt() == 1);
        // The leading slash makes the comparison cover the whole file name, while the folder in
        // front of it may differ.
        QVERIFY(swatch->property("image").toString().endsWith(QStringLiteral("/hongkong01_thumb.jpg")));

        // The swatch opens the style pop-over above the bar, at the current
        // style; a click on a neighbour applies it at once.
        STEP(m_journey->click(swatch));
        SEEN(shown("uiStylePicker"));
        SEEN(shown("footerLabel") && shown("footerLabel")->property("text").toString() == QStringLiteral("Hong Kong"));
        STEP(m_journey->click(shown(LavenderCell)));
        SEEN(swatch->property("image").toString().endsWith(QStringLiteral("/lavender01_thumb.jpg")));
        SEEN(shown("footerLabel")->property("text").toString() == QStringLiteral("Lavender"));
        // The fallback of -1 is no style number used here, so a missing preference cannot pass for
        // the chosen style.
        SEEN(PreferenceStore::intValue(TaskStyleKey, -1) == LavenderStyle);
        // Escape comes after the stored value has been checked, so leaving the pop-over is not
        // what saves the style, and it must not undo it either.
        STEP(m_journey->press(QStringLiteral("Escape")));

        STEP(m_journey->restart());
        SEEN(shown("uiStylePickerButton"));
        // The button is looked up afresh, as the earlier swatch pointer belongs to the window from
        // before the restart.
        SEEN(shown("uiStylePickerButton")->property("image").toString().endsWith(QStringLiteral("/lavender01_thumb.jpg")));
    }

private:
    // The value of Image.Ready in Qt Quick; a picture that is still loading or has failed has a
    // different status.
    static constexpr int ImageReady = 1;

    QString report() const override
    {
        // All three texts go into one arg() call, which fills the places in a single pass. With
        // chained calls, a list title containing "%2" would be filled in as well.
        return QStringLiteral("list \"%1\" (%2); texts: %3")
            .arg(m_journey->screen().list().title, m_journey->screen().list().uid,
                 m_journey->screen().texts().join(QStringLiteral(" | ")));
    }

    // A hint card lies wholly inside the card strip.
    bool wholeInStrip(QQuickItem *card) const
    {
        QQuickItem *strip = shown("firstRunScrollView");
        if (!card || !strip)
            return false;
        // The card's rectangle is converted to the strip's coordinates, and only left and right
        // are compared. In a strip 600 wide, a card at 400 with a width of 250 ends at 650 and is
        // not whole.
        const QRectF place = card->mapRectToItem(strip, QRectF(0, 0, card->width(), card->height()));
        return place.left() >= 0 && place.right() <= strip->width();
    }

    // Null stands for no window, no such item or a hidden one. The item belongs to the scene, so
    // callers must not delete it or keep it across a restart.
    QQuickItem *shown(const char *name) const
    {
        QQuickWindow *window = m_journey->window();
        return window ? findShown(window->contentItem(), QString::fromLatin1(name)) : nullptr;
    }

    // Whether the item lies wholly inside the view's shown part.
    static bool withinView(QQuickItem *item, QQuickItem *view)
    {
        if (!item || !view)
            return false;
        // Only top and bottom count, as the panel scrolls up and down. In a view 500 high, an item
        // at 480 with a height of 30 ends at 510 and is not within it.
        const QRectF place = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        return place.top() >= 0 && place.bottom() <= view->height();
    }

    // A project kept from earlier work, shown as the first project (Ctrl+5).
    void showKeptProject(const QString &name, QString *uid)
    {
        // The uid is handed out before the shortcut is pressed, because the check at the end
        // compares the open list with it.
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        *uid = library->appendProject(name);
        library->reloadProjects();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == *uid);
    }

    // The texts the project pill of the task's row shows.
    QStringList pillTexts(const QString &title) const
    {
        QStringList texts;
        QQuickItem *pill = findShown(m_journey->screen().task(title).node, QStringLiteral("projectPillRect"));
        for (QQuickItem *item : descendantItems(pill)) {
            // An item without a text property gives an empty string here, so shapes and containers
            // inside the pill drop out together with empty labels.
            if (LibraryScreen::isShown(item) && !item->property("text").toString().isEmpty())
                texts << item->property("text").toString();
        }
        return texts;
    }

    // The names the scope bar offers to narrow the list to.
    QStringList scopeBarNames() const
    {
        QStringList names;
        for (QQuickItem *item : descendantItems(shown("scopeFieldFrame"))) {
            // Both conditions are needed: the name picks the scope buttons out of everything in
            // the frame, and the visibility test leaves out buttons that exist but are not on
            // display.
            if (item->objectName() == QLatin1String("scopeFieldSelectionButton") && LibraryScreen::isShown(item))
                names << item->property("text").toString();
        }
        return names;
    }

    QString titleShown() const
    {
        QQuickItem *title = shown("mapExtTopBarProjectTitle");
        // Without a title item the result is empty, so a comparison with an expected name fails as
        // a normal check and does not crash.
        return title ? title->property("text").toString() : QString();
    }

    int selectionBorder(const char *button) const
    {
        QQuickItem *item = shown(button);
        // The border is a grouped QML property and arrives as an object of its own, whose width is
        // then read by name. Should either step find nothing, the result is -1.
        QObject *border = item ? item->property("border").value<QObject *>() : nullptr;
        return border ? border->property("width").toInt() : -1;
    }

    // The task view under the hints is drawn through its blur layer.
    bool contentIsBlurred() const
    {
        // Walks the tree level by level, taking from the front and adding children at the back.
        // Hidden items are visited too, unlike in findShown, and one enabled layer anywhere is
        // enough; which effect it carries is not examined.
        QList<QQuickItem *> pending = {m_journey->window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeFirst();
            const auto *layer = item->property("layer").value<QObject *>();
            if (layer && layer->property("enabled").toBool())
                return true;
            pending << item->childItems();
        }
        return false;
    }

    // Works on a copy, so the caller's list keeps its order. The sort is case-sensitive: "Beta"
    // comes before "alpha".
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

// The class is declared with Q_OBJECT in a source file, so the moc output has to be included
// below, after the full class definition; without it the test's meta-object would be missing at
// link time.
JOURNEY_MAIN(TestBarJourneys)

#include "tst_barjourneys.moc"
