/*
 * Plays through the calendar preview and the rating prompt in the running program and checks what
 * the scene shows and what the preferences hold. A journey first stores its settings and installs
 * its calendar, then starts the program, since both have to be in place when it reads them. After
 * that it clicks, drags or hovers and looks the items up again by object name or type. The private
 * helpers turn the scene into plain values, such as a list of row texts, a segment number or a
 * list of colours, which the journeys compare. Restarts keep the stored preferences, which is how
 * the count of starts and the end of the prompt are tested.
 */
#include "calendareventstore.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace {
// Holds 0 when the preview shows entries and 1 when the notice stands in its place; the notice
// journey stores nothing and reads the key with 1 as its default.
const QString CalendarAccessKey = QStringLiteral("calsidebarScopeSelection");
// Goes up by one with a start of the program: three starts from nothing give 3, and a stored 2
// becomes 3 at the next start, which is when the prompt appears.
const QString OpenCounterKey = QStringLiteral("currentVersionOpenCounter");
const QString Notice = QStringLiteral("Calendar integration disabled. Click to change settings.");
const QString SendRating = QStringLiteral("Send Rating");
// How often a journey looks for a form that waits for its answer.
constexpr int AnswerPollMs = 200;
constexpr int StarCount = 5;

// Walks from the item up through its parents, because an item with opacity 1 inside a parent with
// opacity 0 cannot be seen although its own values look fine. For null the loop does not run and
// the result is false, so a failed lookup can be passed in directly and counts as not shown.
bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
    }
    return item != nullptr;
}

// Compares the start of the name because QML types carry a generated suffix, as in
// MenuGridStar_QMLTYPE_12. A longer type name with the same beginning matches too. The item must
// not be null.
bool isOfType(const QQuickItem *item, const char *type)
{
    return QByteArray(item->metaObject()->className()).startsWith(type);
}

// Global coordinates, since the rating form is a window of its own and its button is clicked with
// the same helper. An item of 40 by 20 whose corner is at (100, 200) on the screen gives (120,
// 210).
QPoint centreOnScreen(const QQuickItem *item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Hours run from 0 to 23, as QTime(24, 0) is invalid. An event that ends at midnight therefore
// needs its end set afterwards to hour 0 of the next day.
CalendarEvent appointment(const QString &subject, const QDate &day, int fromHour, int toHour, const QString &id)
{
    CalendarEvent event;
    event.subject = subject;
    event.entryId = id;
    event.start = QDateTime(day, QTime(fromHour, 0));
    event.end = QDateTime(day, QTime(toHour, 0));
    return event;
}

// The program reads this calendar while the object lives.
class InstalledCalendar
{
public:
    // Keeps no ownership of the store. Declare the store first and this object after it: locals
    // are destroyed in reverse order, so the calendar is uninstalled while the store still exists.
    explicit InstalledCalendar(CalendarEventStore *store) { CalendarEventStore::install(store); }
    ~InstalledCalendar() { CalendarEventStore::install(nullptr); }
    InstalledCalendar(const InstalledCalendar &) = delete;
    InstalledCalendar &operator=(const InstalledCalendar &) = delete;
};

// Star colours, left to right.
QStringList starColours(QQuickItem *stars)
{
    // The names have the form #rrggbb, without alpha, so two colours that differ in transparency
    // alone count as the same here.
    QStringList colours;
    for (QQuickItem *item : descendantItems(stars)) {
        if (isOfType(item, "MenuGridStar"))
            colours << item->property("color").value<QColor>().name();
    }
    return colours;
}
} // namespace

// The calendar preview at the task view's right edge, and the library's
// rating prompt, as a user meets them.
class CalendarPreviewJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void calendarNoticeOpensTheBackstageOnIntegration()
    {
        STEP(m_journey->start());
        SEEN(isShown(m_journey->screen().text(Notice)));
        QVERIFY(!isShown(calendarPart("rootScrollViewBackground")));
        m_journey->picture(QStringLiteral("calendar-notice"));

        STEP(m_journey->click(m_journey->screen().text(Notice)));
        SEEN(isShown(backstage()));
        SEEN(integrationPanel());
        SEEN(m_journey->screen().text(QStringLiteral("Calendar Preview Options")));
        // Its calendar row, captioned for the desktop's calendar, shows "Disabled" chosen.
        SEEN(m_journey->screen().text(QStringLiteral("Outlook Calendar")));
        // The helper gives -1 while the row cannot be found, so a missing row cannot pass for the
        // chosen segment 1.
        SEEN(calendarRowSegment() == 1);
        m_journey->picture(QStringLiteral("calendar-notice-integration"));
        // Nothing was switched on by the way.
        QCOMPARE(PreferenceStore::intValue(CalendarAccessKey, 1), 1);
        QVERIFY(m_journey->allWell());
    }

    void calendarPreviewShowsTheStoresEntries()
    {
        // Read once, so that the entries and the expected headings are built from the same day.
        const QDate today = QDate::currentDate();
        // The titles come from the calendar: shown as they are, never as markup.
        const QString call = QStringLiteral("<b>Team</b> call");
        InMemoryCalendarEventStore store;
        store.entries = {appointment(QStringLiteral("Dentist"), today, 9, 10, QStringLiteral("e1")),
                         appointment(call, today, 14, 15, QStringLiteral("e2")),
                         appointment(QStringLiteral("Mum's birthday"), today.addDays(1), 0, 0, QStringLiteral("e3"))};
        // Entry e3 was made with start and end both at 0:00 tomorrow. Moving the end to the
        // following midnight makes it span the whole day, which the preview labels "All Day".
        store.entries[2].end = QDateTime(today.addDays(2), QTime(0, 0));
        const InstalledCalendar installed(&store);
        // 0 switches the preview on; without it the notice would show and shownRows() would stay
        // empty.
        THEN(storeBeforeStart(CalendarAccessKey, 0));

        STEP(m_journey->start());
        const QString todayHeading = heading(today);
        const QString tomorrowHeading = heading(today.addDays(1));
        // Two headings and three entries make five rows; whatever the preview lists below them is
        // not compared. A list that is still too short gives fewer rows from mid() and simply does
        // not match.
        SEEN(shownRows().mid(0, 5)
             == QStringList({todayHeading, QStringLiteral("Dentist"), call, tomorrowHeading,
                             QStringLiteral("Mum's birthday")}));
        QVERIFY(!isShown(m_journey->screen().text(Notice)));
        SEEN(isShown(m_journey->screen().text(QStringLiteral("All Day"))));
        m_journey->picture(QStringLiteral("calendar-preview"));

        // A new appointment shows after the reload button.
        store.entries.append(appointment(QStringLiteral("Plumber"), today, 12, 13, QStringLiteral("e4")));
        STEP(m_journey->click(calendarPart("reload_button_")));
        // The plumber was appended last to the store but is expected between 9 and 14 o'clock, as
        // its start is at 12: the preview orders by time, not by the store's order.
        SEEN(shownRows().mid(0, 6)
             == QStringList({todayHeading, QStringLiteral("Dentist"), QStringLiteral("Plumber"), call,
                             tomorrowHeading, QStringLiteral("Mum's birthday")}));

        // Dragged onto the task view, an appointment becomes a task.
        const QString slides = QStringLiteral("Prepare slides");
        THEN(addTaskWithButton(slides));
        // The drag below reads the size of this task's title item, so the task has to be on the
        // screen first.
        SEEN(m_journey->screen().task(slides).isShown());
        QQuickItem *row = m_journey->screen().task(slides).titleItem;
        // The drop point is halfway across the title and a quarter down, in the title's own
        // coordinates: (100, 6) for a title of 200 by 24.
        STEP(m_journey->drag(m_journey->screen().text(call), row, QPointF(row->width() / 2, row->height() / 4)));
        // Exactly one stored row, so a drop that made the task twice would fail here; the next
        // check is for the screen.
        SEEN(m_journey->rows().tasksNamed(call).size() == 1);
        SEEN(m_journey->screen().task(call).isShown());
        // The calendar keeps its entries.
        QCOMPARE(store.entries.size(), 4);
        SEEN(isShown(m_journey->screen().text(QStringLiteral("Plumber"))));
    }

    void anAppointmentAddedInOutlookShowsAtOnce()
    {
        const QDate today = QDate::currentDate();
        InMemoryCalendarEventStore store;
        store.entries = {appointment(QStringLiteral("Dentist"), today, 9, 10, QStringLiteral("e1"))};
        const InstalledCalendar installed(&store);
        THEN(storeBeforeStart(CalendarAccessKey, 0));
        STEP(m_journey->start());
        SEEN(shownRows().mid(0, 2) == QStringList({heading(today), QStringLiteral("Dentist")}));

        // Outlook tells of the new appointment: the preview reads it, no reload asked.
        store.entries.append(appointment(QStringLiteral("Plumber"), today, 12, 13, QStringLiteral("e2")));
        // The entry list is changed before the report, because the preview reads the store in
        // answer to it; the other way round it would read the old list.
        store.report(InMemoryCalendarEventStore::Change::Added);
        SEEN(shownRows().mid(0, 3) == QStringList({heading(today), QStringLiteral("Dentist"), QStringLiteral("Plumber")}));
        // Takes out the dentist, the first entry, and leaves the plumber as the one row under
        // today's heading.
        store.entries.removeFirst();
        store.report(InMemoryCalendarEventStore::Change::Removed);
        SEEN(shownRows().mid(0, 2) == QStringList({heading(today), QStringLiteral("Plumber")}));
    }

    void ratingPromptIsDueAfterTheThirdStartAndRatesWithAStar()
    {
        // The rating goes to a service on this machine that is not there.
        THEN(storeBeforeStart(QStringLiteral("ratingServiceHost"), QStringLiteral("127.0.0.1:9")));
        THEN(storeBeforeStart(QStringLiteral("ratingServiceUseSSL"), false));
        STEP(m_journey->start());
        // The prompt is looked up inside the library. Waiting for the library first keeps the next
        // check from passing merely because nothing has been built yet.
        SEEN(library());
        QVERIFY(!isShown(ratePanel()));
        STEP(m_journey->restart());
        SEEN(library());
        QVERIFY(!isShown(ratePanel()));
        STEP(m_journey->restart());
        // One start and two restarts. The two earlier checks at counts 1 and 2 show that the
        // prompt does not come too soon.
        QCOMPARE(PreferenceStore::intValue(OpenCounterKey, 0), 3);
        SEEN(isShown(ratePanel()));
        SEEN(m_journey->screen().text(QStringLiteral("Rate ") + ProductIdentity::shortVersionString()));
        m_journey->picture(QStringLiteral("rate-me-panel"));

        // The pointer lights the stars up to the one it is over.
        const QList<QQuickItem *> cells = starCells();
        // Guards the at() calls below, which need indices 0 to 4 to exist.
        QCOMPARE(cells.size(), StarCount);
        // The unlit colour is taken from the first star before the pointer goes over any of them.
        const QString dark = starColours(stars()).value(0);
        for (int lit = 1; lit <= StarCount; ++lit) {
            ON_WINDOW(m_journey->input().hover(centreOnScreen(cells.at(lit - 1))));
            // With three lit stars the colours are lit, lit, lit, dark, dark, so the first dark
            // one is at index 3, equal to the number lit. With all five lit there is no dark one
            // and indexOf() gives -1.
            SEEN(starColours(stars()).indexOf(dark) == (lit < StarCount ? lit : -1));
        }
        // Off the stars, none is lit.
        ON_WINDOW(m_journey->input().hover(centreOnScreen(ratePanel()) + QPoint(0, -ratePanel()->height() / 4)));
        SEEN(starColours(stars()).count(dark) == StarCount);

        // The third star opens the rating form with three stars; sending it
        // ends the prompt for this version.
        int presetRating = 0;
        bool sent = false;
        // The form is answered from a timer started before the click, so it gets its answer even
        // if the click does not return while the form is open. The lambda refers to locals by
        // reference; the timer is declared after the two results and so is destroyed before them.
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            // Null until the form is up; the next tick, 200 ms later, looks again.
            QQuickWindow *form = m_journey->windowShowing(SendRating);
            if (!form)
                return;
            for (QQuickItem *formButton : ShownScreen(form).itemsOfType("XADialogButton")) {
                if (formButton->property("text").toString() != SendRating)
                    continue;
                // Stopped before the click, as events handled during the click could otherwise
                // fire the timer again and press the button a second time.
                answer.stop();
                // Read before the form is sent, while it still holds the preset value.
                presetRating = ratingForm()->property("currentRating").toInt();
                sent = m_journey->input().click(centreOnScreen(formButton));
            }
        });
        answer.start();
        STEP(m_journey->click(cells.at(2)));
        SEEN(sent);
        // cells.at(2) is the third star; the starting value 0 could not be mistaken for it.
        QCOMPARE(presetRating, 3);
        SEEN(!isShown(ratePanel()));
        QVERIFY(PreferenceStore::value(QStringLiteral("rateMeDisabled"), false).toBool());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("lastRatedVersion")),
                 ProductIdentity::shortVersionString());

        // Shows that the end of the prompt was stored and does not just last for the running
        // session.
        STEP(m_journey->restart());
        SEEN(library());
        QVERIFY(!isShown(ratePanel()));
    }

    void ratingPromptsCrossEndsItForThisVersion()
    {
        // Two starts of this version so far.
        THEN(storeBeforeStart(OpenCounterKey, 2));
        // Stored along with the counter, so that the two starts belong to the version now running.
        THEN(storeBeforeStart(QStringLiteral("lastOpenedVersion"), ProductIdentity::shortVersionString()));
        STEP(m_journey->start());
        SEEN(isShown(ratePanel()));

        // Only on the Focus tab.
        STEP(m_journey->click(libraryTab("menu_left_projectTab_")));
        // Confirms that the tab has changed before the prompt's absence is checked.
        SEEN(library()->property("selectedTab").toInt() == 1);
        QVERIFY(!isShown(ratePanel()));
        STEP(m_journey->click(libraryTab("menu_left_focusTab_")));
        SEEN(isShown(ratePanel()));

        QQuickItem *cross = descendantNamed(ratePanel(), QStringLiteral("rateMePanelHide_"));
        ON_WINDOW(m_journey->input().hover(centreOnScreen(cross)));
        // The colour is written as #AARRGGBB: black with alpha 0x20, which is 32 of 255. Comparing
        // QColor values takes the alpha into account, unlike the names from starColours().
        SEEN(cross->property("color").value<QColor>() == QColor(QStringLiteral("#20000000")));
        STEP(m_journey->click(cross));
        SEEN(!isShown(ratePanel()));
        QVERIFY(PreferenceStore::value(QStringLiteral("rateMeDisabled"), false).toBool());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("lastRatedVersion")),
                 ProductIdentity::shortVersionString());
        m_journey->picture(QStringLiteral("rate-me-closed"));

        STEP(m_journey->restart());
        SEEN(library());
        // The count has passed 3, so the prompt stays away because it was closed and not because
        // too few starts were counted.
        QVERIFY(PreferenceStore::intValue(OpenCounterKey, 0) > 3);
        QVERIFY(!isShown(ratePanel()));
    }

private:
    QString report() const override
    {
        // The row and text lookups below go through the window, so without one a fixed text is
        // returned.
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The calendar preview shows: %1; the screen shows the texts: %2")
            .arg(shownRows().join(QStringLiteral(" | ")), m_journey->screen().texts().join(QStringLiteral(", ")));
    }

    // A setting the program finds at its start: stored under the program's
    // name, which is known once the program is named.
    void storeBeforeStart(const QString &key, const QVariant &value)
    {
        // Has to come before the write, or the value would be stored under another name than the
        // one the program reads.
        Journey::markReturningUser();
        PreferenceStore::setValue(key, value);
        // Reads the value back, so a setting that was not stored fails here and not later as a
        // puzzling scene.
        QCOMPARE(PreferenceStore::value(key), value);
    }

    // Narrows the search to the calendar's subtree, so that equal object names elsewhere in the
    // window cannot be found. Needs an open window.
    QQuickItem *calendarPart(const char *name) const
    {
        QQuickItem *calendar = descendantNamed(m_journey->window()->contentItem(), QStringLiteral("calendar_content_"));
        return descendantNamed(calendar, QString::fromLatin1(name));
    }

    // A day heading as the preview shows it: day number, month, weekday.
    static QString heading(const QDate &day)
    {
        // The C locale gives English names whatever the machine's language is: 5 March 2024
        // becomes "5 MARCH TUESDAY", with no leading zero.
        return QStringLiteral("%1 %2 %3")
            .arg(day.day())
            .arg(QLocale::c().monthName(day.month()).toUpper(), QLocale::c().dayName(day.dayOfWeek()).toUpper());
    }

    // The rows of the calendar preview, top to bottom: headings as
    // "day MONTH WEEKDAY", entries by their title.
    QStringList shownRows() const
    {
        // A hidden grid gives an empty list, so a comparison with expected rows fails while the
        // notice shows.
        QQuickItem *grid = calendarPart("calendarGrid_");
        if (!isShown(grid))
            return {};
        QList<QQuickItem *> cells;
        for (QQuickItem *item : descendantItems(grid)) {
            if (item->objectName() == QLatin1String("actionCell") && isShown(item))
                cells << item;
        }
        // Child order need not be screen order, so the cells are sorted by height; scene
        // coordinates make them comparable even under different parents.
        std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList rows;
        for (QQuickItem *cell : qAsConst(cells)) {
            // A cell with a day label is a heading and is expected to have month and weekday
            // labels as well. A cell with neither a day label nor a title adds no row.
            if (QQuickItem *day = descendantNamed(cell, QStringLiteral("header_day_"))) {
                rows << QStringLiteral("%1 %2 %3").arg(
                    day->property("text").toString(),
                    descendantNamed(cell, QStringLiteral("header_month_"))->property("text").toString(),
                    descendantNamed(cell, QStringLiteral("header_weekday_"))->property("text").toString());
            } else if (QQuickItem *title = descendantNamed(cell, QStringLiteral("menu_item_title_"))) {
                rows << title->property("text").toString();
            }
        }
        return rows;
    }

    QQuickItem *backstage() const
    {
        return descendantNamed(m_journey->window()->contentItem(), QStringLiteral("mapExtRibbonBackstage"));
    }

    // The backstage's Integration panel, when it shows.
    // The segment the Integration page's calendar preview row shows as chosen.
    int calendarRowSegment() const
    {
        for (QQuickItem *item : descendantItems(integrationPanel())) {
            if (isOfType(item, "SettingsOptionIntegratonCalPreviewEnabled"))
                return item->property("picker").value<QQuickItem *>()->property("segmentSelected").toInt();
        }
        return -1;
    }

    // Checks isShown() as well as the type, since a panel can exist in the scene while another
    // page is in front. Null means it does not show.
    QQuickItem *integrationPanel() const
    {
        for (QQuickItem *item : descendantItems(backstage())) {
            if (isOfType(item, "SettingsPanelIntegration") && isShown(item))
                return item;
        }
        return nullptr;
    }

    QQuickItem *library() const
    {
        return descendantNamed(m_journey->window()->contentItem(), QStringLiteral("menu_content_"));
    }

    QQuickItem *libraryTab(const char *name) const { return descendantNamed(library(), QString::fromLatin1(name)); }
    // Goes through library(), and stars() goes through this one, so a lookup always starts from
    // the current scene and no item pointer is kept over a restart.
    QQuickItem *ratePanel() const { return descendantNamed(library(), QStringLiteral("rateMePanel_")); }
    QQuickItem *stars() const { return descendantNamed(ratePanel(), QStringLiteral("rateMeStars_")); }

    // The five star cells, left to right.
    QList<QQuickItem *> starCells() const
    {
        QList<QQuickItem *> cells;
        // Takes direct children alone, which share one parent, so their x values can be compared
        // for the sort below. Without stars the list is empty.
        for (QQuickItem *item : stars() ? stars()->childItems() : QList<QQuickItem *>()) {
            if (isOfType(item, "QQuickMouseArea"))
                cells << item;
        }
        std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        return cells;
    }

    // The rating form of the main window's scene; it shows in a window of its own.
    QObject *ratingForm() const
    {
        // Follows QObject ownership, not the visual tree, and so finds the form although it is
        // drawn in another window. The caller uses the result unchecked, so ask when the form is
        // known to show.
        return m_journey->window()->findChild<QObject *>(QStringLiteral("ratingInputDialog_"));
    }
};

JOURNEY_MAIN(CalendarPreviewJourneys)

#include "tst_calendarpreviewjourneys.moc"
