/*
 * Journeys through the project dashboard and the inspector's links, driven by keys and clicks and
 * checked on screen, in the settings and in the database. Panels are found by walking the visible
 * scene for items made from the frame's scene file, and tasks, charts and header buttons are then
 * searched within a panel. Several journeys store the tiles they want before ctrl+3 opens the
 * dashboard, as the panels come from that stored list. Links and attachments are read over a
 * second connection, opened on first use and removed in cleanup.
 */
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicontextinspector.h"
#include "dashboardtiles.h"
#include "filedialoganswer.h"
#include "journeytest.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sceneitems.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Opened by storedLinks on first use, kept for the rest of the journey and removed in cleanup.
const QString StoredLinksConnection = QStringLiteral("dashboard journeys");

// Every visible item below root made from this scene file (its type name).
QList<QQuickItem *> itemsMadeFrom(QQuickItem *root, const char *scene)
{
    QList<QQuickItem *> found;
    // A hidden item ends the search in its branch, so panels of a view that is not showing are not
    // counted.
    if (!root || !root->isVisible())
        return found;
    // Qt names the class of a scene file's item after the file and adds a suffix of its own, so
    // only the start can be compared. The underscore in "DashboardFrame_" keeps out types whose
    // names merely begin with DashboardFrame.
    if (QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String(scene)))
        found << root;
    // The search goes on below a match too, so nested items of the same type are found as well.
    for (QQuickItem *child : root->childItems())
        found << itemsMadeFrom(child, scene);
    return found;
}

// Depth first, beginning with the item itself, and the first match wins. Null is accepted and
// gives null, so a lookup such as shownNamed(panel(uid), name) needs no check in between.
QQuickItem *shownNamed(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownNamed(child, name))
            return found;
    }
    return nullptr;
}

// Day with two digits and the short month name, so 5 March reads "05 Mar". It has to match the
// format the daily chart uses for its labels.
QString todaysBarLabel()
{
    return QDate::currentDate().toString(QStringLiteral("dd MMM"));
}

// The pop-over is a window of its own and not an item of the main scene, so it is looked for among
// the top-level windows by type. It counts once it is exposed, that is, actually on screen.
AIContextInspector *shownContextPopOver()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *popOver = qobject_cast<AIContextInspector *>(window);
        if (popOver && popOver->isVisible() && popOver->isExposed())
            return popOver;
    }
    return nullptr;
}
} // namespace

// The project dashboard and the task inspector's links: contexts, people and
// attachments.
class DashboardJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The connection belongs to this journey's database, so it goes before the base class ends the
    // journey, and the next one clones afresh. Removing a name that was never opened does nothing.
    void cleanup()
    {
        QSqlDatabase::removeDatabase(StoredLinksConnection);
        JourneyTest::cleanup();
    }

    // One task due today is enough to tell the panels apart: it belongs in two of them and must
    // stay out of the overdue one.
    void dashboardShowsTheDefaultPanels()
    {
        const QString title = QStringLiteral("Water the roses");
        STEP(m_journey->start());
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        // Kept from earlier work: the task is due today.
        QVERIFY(m_journey->controller()->mapWidget()->model()->setReviewDateForUID(
            QDateTime(QDate::currentDate(), QTime(10, 0)), uid));

        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::ProjectDashboard));
        // The order counts as well, because panelUIDs lists the panels from top to bottom.
        const QStringList defaults{ReservedUID::ReviewCompletedDaily, ReservedUID::ReviewCompletedWeekly,
                                   ReservedUID::ReviewOverdue, ReservedUID::ReviewToday, ReservedUID::ReviewThisWeek};
        SEEN(panelUIDs() == defaults);
        // Opening the dashboard for the first time also writes the default tiles to the settings;
        // the count matches the five panels above.
        SEEN(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt() == 5);
        m_journey->picture(QStringLiteral("journey-dashboard"));

        // The panels of today and of this week list the task due today.
        SEEN(titlesIn(ReservedUID::ReviewToday) == QStringList{title});
        // Today is part of this week, so the same task shows in both panels.
        SEEN(titlesIn(ReservedUID::ReviewThisWeek) == QStringList{title});
        // The task is set for 10:00, which may have passed when the journey runs. It still must
        // not count as overdue on its own day.
        QCOMPARE(titlesIn(ReservedUID::ReviewOverdue), QStringList());

        // Back in the Inbox the panels are gone and the task is a row of the list again.
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));
        // panels() sees only visible frames, so an empty list means the dashboard is hidden or
        // gone.
        SEEN(panels().isEmpty());
        SEEN(m_journey->screen().titles() == QStringList{title});
        QCOMPARE(m_journey->screen().viewStyle(), ViewStyle::List);
    }

    void ctrlThreeShowsTheDailyAndWeeklyCharts()
    {
        STEP(m_journey->start());
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        // Only the first two panels matter here, so the rest of the defaults is cut off.
        SEEN(panelUIDs().mid(0, 2)
             == (QStringList{ReservedUID::ReviewCompletedDaily, ReservedUID::ReviewCompletedWeekly}));
        SEEN(m_journey->screen().text(QStringLiteral("Daily Statistics")));
        SEEN(m_journey->screen().text(QStringLiteral("Weekly Statistics")));
        // Seven pairs of bars under the periods' labels, the newest today.
        QQuickItem *daily = nullptr;
        // The assignment inside the check keeps the item that was found, for the lines that
        // follow.
        SEEN((daily = chartPart(ReservedUID::ReviewCompletedDaily, "completionChartMonthBar_")));
        SEEN(daily->property("drawnLabels").toStringList().size() == 7);
        // Labels run from oldest to newest, so the last of the seven is today.
        QCOMPARE(daily->property("drawnLabels").toStringList().last(), todaysBarLabel());
        // Two series, one value per label in each: tasks due and tasks completed, as todaysBars
        // reads them.
        QCOMPARE(daily->property("drawnValues").toList().size(), 2);
        QQuickItem *weekly = nullptr;
        SEEN((weekly = chartPart(ReservedUID::ReviewCompletedWeekly, "completionChartMonthBar_")));
        // The number of weeks is left open; the journey asks only that there are some.
        SEEN(!weekly->property("drawnLabels").toStringList().isEmpty());
        // A weekly label contains a hyphen, which the daily format of day and month does not.
        QVERIFY(weekly->property("drawnLabels").toStringList().last().contains(QLatin1Char('-')));
        // With no tasks to count the scale still ends at 10, so an empty chart keeps a usable
        // axis.
        QCOMPARE(weekly->property("drawnScaleEnd").toDouble(), 10.0);
        SEEN(m_journey->screen().text(QStringLiteral("Open Tasks: 0<br/>Completed Tasks: 0<br/>Deleted Tasks: 0")));
        m_journey->picture(QStringLiteral("journey-dashboard-charts"));
    }

    // The chart at the top is made with the panels' frames: the first frame
    // drawn with the panels shows it.
    void theFirstFrameWithThePanelsShowsTheChartOnTop()
    {
        STEP(m_journey->start());
        QQuickWindow *window = m_journey->window();
        QVERIFY(window);
        // Both flags are written by the handler below, which holds references to them.
        bool panelsDrawn = false;
        bool chartDrawnWithThem = false;
        // Before each frame is handed to the render thread, on this thread.
        const QMetaObject::Connection frames = connect(window, &QQuickWindow::afterAnimating, this, [&] {
            // Acts on one frame only, the first in which the daily panel exists. Later frames are
            // skipped, since a chart that arrives late would otherwise hide the gap.
            if (panelsDrawn || panel(ReservedUID::ReviewCompletedDaily) == nullptr)
                return;
            panelsDrawn = true;
            // Noted at the moment the frame is made. Asking after the key press would be too late
            // to tell the first frame from the second.
            chartDrawnWithThem = chartPart(ReservedUID::ReviewCompletedDaily, "completionChartMonthBar_") != nullptr;
        });
        // The handler refers to local variables, so it must be cut off however the journey ends,
        // including an early return from a failed check. Declared after the flags, the guard runs
        // before they go out of scope.
        const auto disconnect = qScopeGuard([&frames] { QObject::disconnect(frames); });
        // The handler is connected before this key, or the first frame could pass unseen.
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(panelsDrawn);
        QVERIFY2(chartDrawnWithThem, "the first frame with the panels showed no chart");
        SEEN(m_journey->screen().text(QStringLiteral("Daily Statistics")));
    }

    // Follows one task from the due bar to the completed bar of the same day, with the list and
    // the chart on the dashboard together.
    void completingATaskRaisesTodaysCompletedBar()
    {
        const QString title = QStringLiteral("Sweep the porch");
        STEP(m_journey->start());
        // Kept from earlier work: the dashboard shows today's list above the daily chart.
        DashboardTiles::store({ReservedUID::ReviewToday, ReservedUID::ReviewCompletedDaily});
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        QVERIFY(m_journey->controller()->mapWidget()->model()->setReviewDateForUID(
            QDateTime(QDate::currentDate(), QTime(10, 0)), uid));

        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(titlesIn(ReservedUID::ReviewToday) == QStringList{title});
        // One task due today and none completed.
        SEEN(todaysBars() == (QList<int>{1, 0}));

        ShownTask shown;
        // The task is looked up within its panel, and the check passes once its check box is there
        // to be clicked.
        SEEN((shown = taskIn(ReservedUID::ReviewToday, title)).checkbox);
        STEP(m_journey->click(shown.checkbox));
        SEEN(m_journey->rows().task(uid).isCompleted());
        // The task moves from one bar to the other, from 1 and 0 to 0 and 1, so it is not counted
        // twice.
        SEEN(todaysBars() == (QList<int>{0, 1}));
        SEEN(m_journey->screen().text(QStringLiteral("Open Tasks: 0<br/>Completed Tasks: 1<br/>Deleted Tasks: 0")));
        m_journey->picture(QStringLiteral("journey-dashboard-completed"));
    }

    void dashboardSettingsAddAndRemoveTheFlaggedPanel()
    {
        STEP(m_journey->start());
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(panelUIDs().size() == 5);
        // On the dashboard a click on the title in the top bar opens the settings with a switch
        // per tile.
        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        QQuickItem *flagged = nullptr;
        SEEN((flagged = shown("extInspectorDashboardDefaultsPicker4")));
        // The flagged tile is not among the defaults and starts off. A second switch, which is on,
        // shows that the test for the colour can tell the two states apart.
        SEEN(!switchIsOn(flagged) && switchIsOn(shown("extInspectorDashboardDefaultsPicker2")));
        m_journey->picture(QStringLiteral("journey-dashboard-settings"));

        STEP(m_journey->click(flagged));
        // Index 5 is the sixth place: a tile that is switched on goes to the end, after the five
        // defaults. With five panels, value(5) is an empty string and the check does not pass.
        SEEN(panelUIDs().value(5) == QString(ReservedUID::ReviewFlagged));
        QCOMPARE(DashboardTiles::stored().last(), QString(ReservedUID::ReviewFlagged));
        // The switch is looked up again after each change, as the settings may have been built
        // anew with the tiles.
        SEEN(switchIsOn(shown("extInspectorDashboardDefaultsPicker4")));

        STEP(m_journey->click(shown("extInspectorDashboardDefaultsPicker4")));
        SEEN(panelUIDs().size() == 5 && !panelUIDs().contains(ReservedUID::ReviewFlagged));
        // The tile has to leave the stored list too, or it would be back at the next start.
        QVERIFY(!DashboardTiles::stored().contains(ReservedUID::ReviewFlagged));
        SEEN(!switchIsOn(shown("extInspectorDashboardDefaultsPicker4")));

        // Another list closes the dashboard's settings, and its title opens none.
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));
        SEEN(!shown("mapExtDashboardInspectorDetails"));
        STEP(m_journey->click(shown("mapExtTopBarProjectTitlePickerMouseArea")));
        // Nothing appears when all is well, so there is no event to wait for. The pause gives the
        // settings time to open, as a check right after the click could pass too early.
        QTest::qWait(300);
        QVERIFY(!shown("mapExtDashboardInspectorDetails"));
    }

    // The new order is checked on screen, in the store and again after a restart, which leaves the
    // stored list as its only source.
    void aPanelMovedUpKeepsItsPlaceAfterARestart()
    {
        STEP(m_journey->start());
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        // The defaults with the first two exchanged; the other three keep their places.
        const QStringList moved{ReservedUID::ReviewCompletedWeekly, ReservedUID::ReviewCompletedDaily,
                                ReservedUID::ReviewOverdue, ReservedUID::ReviewToday, ReservedUID::ReviewThisWeek};
        SEEN(panelUIDs().size() == 5);
        // The weekly panel is second, so one step up puts it on top and pushes the daily one down.
        THEN(clickHeaderAction(ReservedUID::ReviewCompletedWeekly, "dashboardActionUp_"));
        SEEN(panelUIDs() == moved);
        QCOMPARE(DashboardTiles::stored(), moved);

        STEP(m_journey->restart());
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(panelUIDs() == moved);
        // The uids could be right over the wrong content, so the titles drawn in the first two
        // panels are compared as well.
        SEEN(panelTitles().mid(0, 2) == (QStringList{QStringLiteral("Weekly Statistics"), QStringLiteral("Daily Statistics")}));
    }

    void aPanelsTitleAndTaskOpenWhatTheyShow()
    {
        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        // An ordinary list such as the Inbox can be a tile too. The new task lands there, which
        // gives this journey a panel with a known task.
        DashboardTiles::store({ReservedUID::Inbox, ReservedUID::ReviewCompletedDaily});
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        STEP(m_journey->press(QStringLiteral("ctrl+3")));
        SEEN(panelTitles() == (QStringList{QStringLiteral("Inbox"), QStringLiteral("Daily Statistics")}));

        // A task of a panel is selected and shown in the inspector.
        ShownTask shownTask;
        // The title also exists outside the panel's items in principle, so the lookup is tied to
        // the panel.
        SEEN((shownTask = taskIn(ReservedUID::Inbox, title)).titleItem);
        STEP(m_journey->click(shownTask.titleItem));
        SEEN(inspector() && inspector()->isVisible() && inspector()->property("itemTitle").toString() == title);
        // The inspector shows the title and the model's selection holds the uid; both must name
        // the same task.
        QCOMPARE(m_journey->controller()->mapWidget()->selectedItemUIDs(), QStringList{uid});

        // The panel's title opens its list.
        STEP(m_journey->click(shownNamed(panel(ReservedUID::Inbox), QStringLiteral("dashboardTitle_"))));
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));
        SEEN(panels().isEmpty());
        SEEN(m_journey->screen().titles() == QStringList{title});
    }

    // A context without a role and a person with one are linked side by side, then removed one
    // after the other through their pills.
    void linkAContextAndAPersonThenUnlinkWithThePill()
    {
        const QString title = QStringLiteral("Plan the harvest");
        STEP(m_journey->start());
        ProjectListModel *contexts = m_journey->controller()->mapWidget()->contextModel();
        // appendContext returns the new uid, or an empty string if nothing was made. The person's
        // uid is needed later, because linkedInRole returns uids while contextsOf returns names.
        const QString office = contexts->appendContext(QStringLiteral("Home office"));
        const QString maria = contexts->appendContext(QStringLiteral("Maria"));
        QVERIFY(!office.isEmpty() && !maria.isEmpty());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // "@" opens the context pop-over; a click on a context links it.
        THEN(pickInPopOver("extInspectorContextDefaultPicker", QStringLiteral("Home office")));
        SEEN(pillSubjects("extInspectorContextPillRect") == QStringList{QStringLiteral("Home office")});
        SEEN(m_journey->rows().contextsOf(uid) == QStringList{QStringLiteral("Home office")});
        SEEN(inspector()->property("contextPillCount").toInt() == 1);

        // "R" does the same for the Responsible role.
        THEN(pickInPopOver("extInspectorRACI_R_Picker", QStringLiteral("Maria")));
        SEEN(pillSubjects("extInspectorRACI_R_PillRect") == QStringList{QStringLiteral("Maria")});
        // The link is found under role R by uid, so it is the same entry that was made above and
        // not a new one of the same name.
        SEEN(linkedInRole(uid, QStringLiteral("R")) == QStringList{maria});
        SEEN(inspectorPart("extInspectorRACI_R_PillRect")->isVisible());
        m_journey->picture(QStringLiteral("journey-inspector-pills"));

        // A click on a pill removes its link, and only that one.
        STEP(m_journey->click(pill("extInspectorRACI_R_PillRect", QStringLiteral("Maria"))));
        SEEN(linkedInRole(uid, QStringLiteral("R")).isEmpty());
        SEEN(pillSubjects("extInspectorRACI_R_PillRect").isEmpty());
        // This pill must still be there to be clicked, which shows that the first click left the
        // context's link alone.
        STEP(m_journey->click(pill("extInspectorContextPillRect", QStringLiteral("Home office"))));
        SEEN(m_journey->rows().contextsOf(uid).isEmpty());
        SEEN(pillSubjects("extInspectorContextPillRect").isEmpty());
    }

    // The section starts without a count in its label, and the new attachment is then checked in
    // the database, the label and the opened list.
    void addAnAttachmentWithThePlusButton()
    {
        const QString title = QStringLiteral("File the invoice");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        SEEN(inspectorLabel("extInspectorAttachmentsLabel") == QLatin1String("Attachment"));

        // The folder and the file in it are deleted when the journey's scope ends, so both last
        // until the final check.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("invoice.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("Invoice 42\n") > 0);
        // Closing writes the buffered text out, so the program finds a complete file when it is
        // picked.
        file.close();

        // The file dialog waits in a loop of its own: the path is typed there.
        FileDialogAnswer answer(m_journey->input(), path);
        STEP(m_journey->click(inspectorPart("extInspectorAttachmentAddPicker")));
        // Either outcome ends the wait. The next line then fails with the reported problem as its
        // message, which says more than a timeout.
        SEEN(answer.answered() || !answer.problem().isEmpty());
        QVERIFY2(answer.answered(), qPrintable(answer.problem()));
        SEEN(attachmentsOf(uid) == 1);
        SEEN(inspectorLabel("extInspectorAttachmentsLabel") == QLatin1String("1 Attachment"));

        // The list button opens the section's list below the row.
        const qreal closedHeight = inspectorPart("extInspectorAttachments")->height();
        STEP(m_journey->click(inspectorPart("extInspectorAttachmentPicker")));
        SEEN(inspectorPart("extInspectorAttachments")->height() > closedHeight);
        // The height shows that something opened; the model's size shows that it holds the one
        // attachment.
        SEEN(inspectorPart("extInspectorAttachmentsInPlacePickerTumbler")->property("attachmentModel").toList().size()
             == 1);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks %2 and panels %3")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 panelUIDs().join(QStringLiteral(", ")));
    }

    // Searches the visible scene of the main window, and gives null when there is no window or no
    // such item.
    QQuickItem *shown(const char *name) const
    {
        QQuickWindow *window = m_journey->window();
        return window ? shownNamed(window->contentItem(), QString::fromLatin1(name)) : nullptr;
    }

    QQuickItem *chartPart(const QString &uid, const char *name) const
    {
        return shownNamed(panel(uid), QString::fromLatin1(name));
    }

    // The daily chart's newest pair of bars: due, completed.
    QList<int> todaysBars() const
    {
        // A missing chart leaves the list of sets empty, which takes the early return below.
        QQuickItem *bars = chartPart(ReservedUID::ReviewCompletedDaily, "completionChartMonthBar_");
        const QVariantList sets = bars ? bars->property("drawnValues").toList() : QVariantList();
        // The empty result differs from any expected pair, so a chart that is not drawn yet cannot
        // be taken for one with zeros.
        if (sets.size() != 2)
            return {};
        // Index 6 is the last of the seven days. With the sets 0,0,0,0,0,0,1 and 0,0,0,0,0,0,0 the
        // result is 1 and 0: one task due today, none completed.
        return {sets.at(0).toList().value(6).toInt(), sets.at(1).toList().value(6).toInt()};
    }

    QStringList panelTitles() const
    {
        QStringList titles;
        for (QQuickItem *item : panels()) {
            QQuickItem *title = shownNamed(item, QStringLiteral("dashboardTitle_"));
            // A panel without a title still adds an empty entry, so positions in the list stay
            // those of the panels.
            titles << (title ? title->property("text").toString() : QString());
        }
        return titles;
    }

    // The same task may show in several panels at once, so a match needs the right panel as
    // ancestor as well as the title. Without one, the empty result has no items to click.
    ShownTask taskIn(const QString &panelUID, const QString &title) const
    {
        QQuickItem *shownPanel = panel(panelUID);
        for (const ShownTask &task : m_journey->screen().tasks()) {
            if (shownPanel && shownPanel->isAncestorOf(task.node) && task.title == title)
                return task;
        }
        return {};
    }

    // A dashboard settings switch shows its tile on the dashboard.
    static bool switchIsOn(QQuickItem *button)
    {
        // The state is read from the colour of the first segment, so a change of that colour in
        // the scene has to be made here too. A missing segment reads as off.
        QQuickItem *segment = shownNamed(button, QStringLiteral("segment0"));
        return segment && segment->property("color").value<QColor>() == QColor("#1f6fbf");
    }

    // The pointer rests on a panel's header until its actions show, then clicks one.
    void clickHeaderAction(const QString &uid, const char *action)
    {
        QQuickItem *header = nullptr;
        SEEN((header = shownNamed(panel(uid), QStringLiteral("dashboardHeader_"))));
        // Hovering needs a point on the screen, so the middle of the header is mapped out of the
        // item's own coordinates.
        ON_WINDOW(m_journey->input().hover(header->mapToGlobal(QPointF(header->width() / 2, header->height() / 2)).toPoint()));
        QQuickItem *button = nullptr;
        // shownNamed skips hidden items, so the button is found only once the hover has made it
        // visible.
        SEEN((button = shownNamed(panel(uid), QString::fromLatin1(action))));
        STEP(m_journey->click(button));
    }

    // The dashboard's panels, top to bottom.
    QList<QQuickItem *> panels() const
    {
        // Accepts a missing journey or window and then finds no panels, so report() and the frame
        // handler can call it at any time.
        QQuickWindow *window = m_journey ? m_journey->window() : nullptr;
        QList<QQuickItem *> shown = itemsMadeFrom(window ? window->contentItem() : nullptr, "DashboardFrame_");
        // The order in the scene tree need not be that on screen, and the journeys compare the
        // order from top to bottom.
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return shown;
    }

    QStringList panelUIDs() const
    {
        QStringList uids;
        for (const QQuickItem *item : panels())
            uids << item->property("uid").toString();
        return uids;
    }

    // Searches the scene again on each call, so the result is current after panels were moved or
    // rebuilt. Null means that no visible panel has this uid.
    QQuickItem *panel(const QString &uid) const
    {
        for (QQuickItem *item : panels()) {
            if (item->property("uid").toString() == uid)
                return item;
        }
        return nullptr;
    }

    // The titles of the tasks a panel shows.
    QStringList titlesIn(const QString &uid) const
    {
        QQuickItem *shown = panel(uid);
        QStringList titles;
        for (const ShownTask &task : m_journey->screen().tasks()) {
            // The screen lists the tasks of all panels together, and the ancestor test picks those
            // drawn inside this one.
            if (shown && shown->isAncestorOf(task.node))
                titles << task.title;
        }
        return titles;
    }

    // Pills of removed links may stay in the scene hidden, so only visible ones count.
    QStringList pillSubjects(const char *row) const
    {
        QStringList subjects;
        QQuickItem *pills = inspectorPart(row);
        for (const QQuickItem *item : pills ? pills->childItems() : QList<QQuickItem *>()) {
            if (item->isVisible())
                subjects << item->property("pillSubject").toString();
        }
        return subjects;
    }

    // Matches the exact subject among the visible pills of one row, so the same name linked in
    // another role is not touched.
    QQuickItem *pill(const char *row, const QString &subject) const
    {
        QQuickItem *pills = inspectorPart(row);
        for (QQuickItem *item : pills ? pills->childItems() : QList<QQuickItem *>()) {
            if (item->isVisible() && item->property("pillSubject").toString() == subject)
                return item;
        }
        return nullptr;
    }

    // The inspector's button opens the context pop-over, where the context's row is clicked.
    void pickInPopOver(const char *button, const QString &context)
    {
        STEP(m_journey->click(inspectorPart(button)));
        SEEN(shownContextPopOver());
        QQuickItem *row = nullptr;
        // The pop-over is a separate window, so its texts are read through a ShownScreen of its
        // own and not through the journey's.
        SEEN((row = ShownScreen(shownContextPopOver()).text(context)));
        STEP(m_journey->click(row));
        // Escape closes the pop-over, which holds the keyboard for its filter.
        STEP(m_journey->press(QStringLiteral("Escape")));
        // The pop-over must be gone before the next step, or it would still take the keys and
        // clicks meant for the inspector.
        SEEN(!shownContextPopOver());
    }

    // Clones the program's connection on the first call and reuses it by name afterwards. A clone
    // starts closed, hence the open() below.
    QSqlDatabase storedLinks() const
    {
        QSqlDatabase db = QSqlDatabase::contains(StoredLinksConnection)
                              ? QSqlDatabase::database(StoredLinksConnection)
                              : QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                            StoredLinksConnection);
        if (!db.isOpen())
            db.open();
        return db;
    }

    // The contexts linked to a task in a role and not unlinked.
    QStringList linkedInRole(const QString &uid, const QString &role) const
    {
        QSqlQuery query(storedLinks());
        // A link that was never removed may have no deleted flag, so null counts as live along
        // with 0. The values are bound in the order of the question marks, the task first and the
        // role second.
        query.prepare(QStringLiteral("select contextuid from aiitemcontext where itemuid=? and type=? "
                                     "and (deleted_flag=0 or deleted_flag is null)"));
        query.addBindValue(uid);
        query.addBindValue(role);
        QStringList contexts;
        if (query.exec()) {
            while (query.next())
                contexts << query.value(0).toString();
        }
        return contexts;
    }

    int attachmentsOf(const QString &uid) const
    {
        QSqlQuery query(storedLinks());
        query.prepare(QStringLiteral("select count(*) from aiattachments where itemuid=?"));
        query.addBindValue(uid);
        // A failed query gives -1, which cannot be mistaken for a task without attachments.
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }
};

JOURNEY_MAIN(DashboardJourneys)

#include "tst_dashboardjourneys.moc"
