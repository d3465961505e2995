/*
 * Drives the context menu of the task list from end to end: it builds a list over a fresh SQLite
 * database, selects rows, has the proxy create a menu and triggers entries by their visible text.
 * The results are read from three sides: the stored task rows, the signals the proxy sends, and
 * the titles of the dialogs it asks for. showList must run before openMenu, because the menu is
 * built over the model and selection that showList creates. Both leave their objects in members
 * that cleanup releases after each test, while the proxy itself lives on through the whole run.
 * Tests about dates install a manual clock first, so that the menu's texts and dates are fixed.
 */
#include "aiactiondockcontextmenuproxy.h"
#include "clock.h"
#include "storedtask.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {
const QString OwnProject = QStringLiteral("P-OWN");
const QString ReadOnlyProject = QStringLiteral("P-READONLY");
// The uid of a list that shows tasks of several projects together, so own and read-only tasks can
// be selected at once.
const QString ReviewList = QStringLiteral("INTERNAL REVIEW EVERYTHING");
// Compared with the titles recorded by the fake dialog presenter, so it has to match the warning's
// title exactly.
const QString ReadOnlyWarning = QStringLiteral("Read Only Access");
const QString Separator = QStringLiteral("-");

// The entries of a menu in order; separators as "-", submenus by title.
QStringList layout(const QMenu *menu)
{
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << (action->isSeparator() ? Separator : action->text());
    return entries;
}

// Finds the first entry with exactly this text, submenus included by their title. Returns null
// when there is none, which most callers rely on not happening, as they trigger the result
// directly.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// An entry of a submenu found by its object name ("" for the menu itself).
QAction *entry(const QMenu *menu, const QString &submenu, const QString &text)
{
    // findChild searches all levels below the menu, so a nested hour menu such as
    // "nextReviewTodayMenu" is found from the top menu too.
    const QMenu *owner = submenu.isEmpty() ? menu : menu->findChild<QMenu *>(submenu);
    return owner ? entry(owner, text) : nullptr;
}

// The uid is read from its own column of the same row, so an index of whichever column a signal
// carries will do.
QString uidOf(const QModelIndex &row)
{
    return row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
}

// QIcon has no comparison of its own, so icons are compared as pixels; the fixed size and format
// make two renderings of the same icon equal.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The submenu titles that appear both for one own task and for several, as one block in this
// order.
const QStringList TaskEntries = {"Set Next Review", "Item Priority", "Item Type", "Color Marker", "Set Duration",
                                 "Set Progress"};
} // namespace

// Most cases come in pairs: a _data method supplies the rows, and the method of the same name runs
// once per row, with init and cleanup around each run.
class TestAIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class: the projects stay, while init puts the tasks back for every
    // run.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, OwnProject, QStringLiteral("Own")));
        // This project differs from the own one by the values in these columns, and the tests
        // expect its tasks to be treated as read-only. Inserted by hand so that the columns can be
        // given.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, "
                                                     "type) values (?, 'Read only', 'owner', '0', 'P')"),
                                  {ReadOnlyProject}));
    }

    // Restores the same three tasks before each run. T1 is flagged, has priority 3, colour 5,
    // progress 20 and duration 30; T2 is unflagged, lasts 45 minutes and has the one attachment;
    // R1 belongs to the read-only project. Many expected values below depend on these, so changing
    // one here means going through the data rows.
    void init()
    {
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiitems")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("delete from aiattachments")));
        TaskFixture::Task t1 = TaskFixture::task("T1", "P-OWN");
        t1.priority = 3;
        t1.flagged = 1;
        t1.duration = 30;
        TaskFixture::Task t2 = TaskFixture::task("T2", "P-OWN");
        t2.duration = 45;
        TaskFixture::Task r1 = TaskFixture::task("R1", "P-READONLY");
        r1.duration = 30;
        QVERIFY(TaskFixture::insertTask(db, t1) && TaskFixture::insertTask(db, t2) && TaskFixture::insertTask(db, r1));
        // The rows have to exist before this update; an update that matches no row succeeds
        // silently. Colour 5 is "Blue" and priority 3 is "High", as the menu positions count from
        // 0.
        QVERIFY(TaskFixture::exec(db, QStringLiteral("update aiitems set consulted='5', progresspercent=20 where uid='T1'")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                                     "values ('ATT-1', 'T2', 'https://example.org/', 'URL')")));
        // A new presenter per run starts with no recorded titles, so the checks on askedTitles see
        // the current run only.
        m_dialogs = std::make_unique<FakeDialogPresenter>();
    }

    // Runs after a failed check as well, so nothing of one run reaches the next.
    void cleanup()
    {
        // Released from the dependent object to the one it depends on: the menu first, then the
        // selection, which points into the model, then the model.
        m_menu.reset();
        m_selection.reset();
        m_model.reset();
        m_dialogs.reset();
        // The installed clock is a local variable of the test and is already gone here, so the
        // pointer to it must not stay installed for the next run.
        Clock::install(nullptr);
    }

    // Each row names the list, how it is loaded, the task clicked (empty for empty space), the
    // selected tasks and the full menu expected.
    void menuLayout_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("loadflag");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("expected");

        // The head of the menu for one own task. Rows with an attachment put "Save Attachments..."
        // between this head and the tail, which is why the two are kept apart.
        const QStringList single = QStringList{"Edit", "Task Inspector", "Note Editor", Separator} + TaskEntries
            + QStringList{"Add Attachment..."};
        const QStringList singleTail = {Separator, "Go to Project", Separator, "Convert to Project...", Separator,
                                        "Add Action", Separator, "Delete"};
        QTest::newRow("empty space, nothing selected")
            << OwnProject << 0 << QString() << QStringList() << QStringList{"Task Inspector", Separator, "Add Action"};
        // The click hits no task but one is selected: the entries for editing a single task
        // appear, and the submenus that change fields do not.
        QTest::newRow("empty space, one selected")
            << OwnProject << 0 << QString() << QStringList{"T1"}
            << QStringList{"Edit", "Task Inspector", "Note Editor", Separator, "Add Action"};
        QTest::newRow("one task") << OwnProject << 0 << "T1" << QStringList{"T1"} << single + singleTail;
        // T2 has the attachment stored by init, which brings in the additional entry and its
        // separator.
        QTest::newRow("one task with an attachment")
            << OwnProject << 0 << "T2" << QStringList{"T2"}
            << single + QStringList{Separator, "Save Attachments..."} + singleTail;
        // Entries that need exactly one task fall away: Edit, Note Editor, Add Attachment, Go to
        // Project and Convert. The save entry is there because T2, one of the two, has an
        // attachment.
        QTest::newRow("two tasks")
            << OwnProject << 0 << "T1" << QStringList{"T1", "T2"}
            << QStringList{"Task Inspector", Separator} + TaskEntries
                   + QStringList{Separator, "Save Attachments...", Separator, "Add Action", Separator, "Delete"};
        QTest::newRow("read-only shared project")
            << ReadOnlyProject << int(ActionModel::LoadBySharedProjectUID) << "R1" << QStringList{"R1"}
            << QStringList{"Task Inspector", "Note Editor"};
        // Here the list itself is not the shared project; the menu is short because of the project
        // the clicked task belongs to. The next row shows an own task in the same list getting the
        // full menu.
        QTest::newRow("read-only task in a review list")
            << ReviewList << 0 << "R1" << QStringList{"R1"} << QStringList{"Task Inspector", "Note Editor"};
        QTest::newRow("own task in a review list")
            << ReviewList << 0 << "T1" << QStringList{"T1"} << single + singleTail;
    }

    void menuLayout()
    {
        QFETCH(QString, list);
        QFETCH(int, loadflag);
        QFETCH(QString, clicked);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, expected);
        showList(list, loadflag);
        QMenu *menu = openMenu(clicked, selected);
        QCOMPARE(layout(menu), expected);
        // The menu must come without a parent, because m_menu owns it; a parent would be a second
        // owner that deletes it as well.
        QVERIFY(!menu->parent());
        // Building a menu, even for a read-only task, must not raise the warning; that belongs to
        // triggering an entry.
        QVERIFY(m_dialogs->askedTitles.isEmpty());
        for (const QAction *action : menu->actions())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    }

    void submenus()
    {
        // The clock goes in before the menu is built, because the day names come from the current
        // date: from 10 March the third and fourth entries are the weekdays of 12 and 13 March.
        ManualClock clock(QDateTime(QDate(2027, 3, 10), QTime(11, 5)));
        Clock::install(&clock);
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T1"), {"T1"});
        const QLocale locale;
        QCOMPARE(layout(menu->findChild<QMenu *>("nextReviewMenu")),
                 (QStringList{"Today", "Tomorrow", locale.dayName(QDate(2027, 3, 12).dayOfWeek()),
                              locale.dayName(QDate(2027, 3, 13).dayOfWeek()), "By Days", "By Weeks", "By Months",
                              "Someday"}));
        // The position in an hour menu is the hour of the day: 0 is "12 AM", 11 is "11 AM", 12 is
        // "12 PM", 13 is "01 PM" and 23 is "11 PM".
        const QStringList hours = layout(menu->findChild<QMenu *>("nextReviewPlus3DaysMenu"));
        QCOMPARE(hours.size(), 24);
        QCOMPARE(hours.mid(0, 2), (QStringList{"12 AM", "01 AM"}));
        QCOMPARE(hours.mid(11, 3), (QStringList{"11 AM", "12 PM", "01 PM"}));
        QCOMPARE(hours.constLast(), QStringLiteral("11 PM"));
        QCOMPARE(menu->findChild<QMenu *>("nextReviewByDaysMenu")->actions().size(), 14);
        QCOMPARE(menu->findChild<QMenu *>("nextReviewByWeeksMenu")->actions().size(), 14);
        QCOMPARE(menu->findChild<QMenu *>("nextReviewByMonthsMenu")->actions().size(), 12);
        QCOMPARE(layout(menu->findChild<QMenu *>("itemPriorityMenu")), (QStringList{"Low", "Normal", "Medium", "High"}));
        QCOMPARE(layout(menu->findChild<QMenu *>("itemTypeMenu")), QStringList{"Flagged"});
        QCOMPARE(layout(menu->findChild<QMenu *>("colormenu")),
                 (QStringList{"None", "Yellow", "Red", "Brown", "Green", "Blue", "Pink", "Magenta"}));
        QCOMPARE(layout(menu->findChild<QMenu *>("itemDurationMenu")),
                 (QStringList{"10 min", "15 min", "20 min", "30 min", "45 min", "1 hour", "1,5 hours", "2 hours",
                              "3 hours", "4 hours", "6 hours", "1 day", "2 days", "3 days", "1 week"}));
        QCOMPARE(layout(menu->findChild<QMenu *>("itemProgressMenu")),
                 (QStringList{"00% - Not started", "05% - Started", "10% - Ongoing", "20% - Ongoing", "30% - Ongoing",
                              "40% - Ongoing", "50% - Half done", "60% - Ongoing", "70% - Ongoing", "80% - Ongoing",
                              "90% - Nearly completed", "95% - Finishing", "100% - Completed"}));
    }

    // An empty text means that no entry may be marked. With two tasks that differ, nothing is:
    // T1's "High" and "Blue" must not be shown as if they held for T2 too.
    void currentValuesAreMarked_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("checkedPriority");
        QTest::addColumn<bool>("flagChecked");
        QTest::addColumn<QString>("framedColor");

        QTest::newRow("one task") << QStringList{"T1"} << "High" << true << "Blue";
        QTest::newRow("another task") << QStringList{"T2"} << "Low" << false << "None";
        QTest::newRow("two tasks") << QStringList{"T1", "T2"} << QString() << false << QString();
    }

    void currentValuesAreMarked()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, checkedPriority);
        QFETCH(bool, flagChecked);
        QFETCH(QString, framedColor);
        showList(OwnProject);
        QMenu *menu = openMenu(selected.constFirst(), selected);
        // All checked entries are collected instead of looking at the expected one, so that a
        // second check mark fails the comparison.
        QStringList checked;
        for (const QAction *action : menu->findChild<QMenu *>("itemPriorityMenu")->actions()) {
            QVERIFY(action->isCheckable());
            if (action->isChecked())
                checked << action->text();
        }
        QCOMPARE(checked, checkedPriority.isEmpty() ? QStringList() : QStringList{checkedPriority});
        QCOMPARE(entry(menu, "itemTypeMenu", "Flagged")->isChecked(), flagChecked);
        QStringList framed;
        // Colours have no check mark; the current one is shown by a framed icon. The position in
        // the menu is the stored value, so counting along gives the code whose framed and plain
        // icons this entry is compared with.
        int value = 0;
        for (const QAction *action : menu->findChild<QMenu *>("colormenu")->actions()) {
            const QString color = XAHelper::colorMarkerColorCode(value++);
            // Without this setting a platform may hide icons in menus, and with them the only sign
            // of the current colour.
            QVERIFY(action->isIconVisibleInMenu());
            if (iconImage(action->icon()) == iconImage(XAHelper::colorMarkerIcon(color, true)))
                framed << action->text();
            else
                QCOMPARE(iconImage(action->icon()), iconImage(XAHelper::colorMarkerIcon(color, false)));
        }
        QCOMPARE(framed, framedColor.isEmpty() ? QStringList() : QStringList{framedColor});
    }

    // The stored column is the text expected in the database: "Red" is the third colour and gives
    // 2, "1,5 hours" gives 90 minutes, "1 week" gives 7 x 24 x 60 = 10080. The redraws column
    // counts updateItemDisplay signals: one for each of the two tasks, but none for a duration.
    void fieldEntriesWriteEverySelectedTask_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("redraws");

        QTest::newRow("priority") << "itemPriorityMenu" << "Medium" << "priority" << "2" << 2;
        QTest::newRow("colour") << "colormenu" << "Red" << "consulted" << "2" << 2;
        QTest::newRow("no colour") << "colormenu" << "None" << "consulted" << "0" << 2;
        QTest::newRow("1,5 hours") << "itemDurationMenu" << "1,5 hours" << "duration" << "90" << 0;
        QTest::newRow("1 week") << "itemDurationMenu" << "1 week" << "duration" << "10080" << 0;
        QTest::newRow("progress") << "itemProgressMenu" << "50% - Half done" << "progresspercent" << "50" << 2;
        QTest::newRow("completed") << "itemProgressMenu" << "100% - Completed" << "progresspercent" << "100" << 2;
    }

    void fieldEntriesWriteEverySelectedTask()
    {
        QFETCH(QString, submenu);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(int, redraws);
        showList(OwnProject);
        // R1 is neither selected nor shown in this list; its value is noted beforehand to show
        // that the write reaches the selected tasks alone.
        const QString untouched = storedTaskValue("R1", field);
        QMenu *menu = openMenu(QStringLiteral("T1"), {"T1", "T2"});
        // The proxy outlives the single run, but a spy counts only from its creation, so signals
        // of earlier runs do not matter.
        QSignalSpy redrawn(m_proxy.get(), &AIActionDockContextMenuProxy::updateItemDisplay);
        QSignalSpy durations(m_proxy.get(), &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy progress(m_proxy.get(), &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
        QAction *action = entry(menu, submenu, text);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(storedTaskValue("T1", field), stored);
        QCOMPARE(storedTaskValue("T2", field), stored);
        QCOMPARE(storedTaskValue("R1", field), untouched);
        QCOMPARE(redrawn.count(), redraws);
        // The model shows the new value at once.
        const QModelIndex row = m_model->indexForUID("T2", QString());
        // Read through the model without a reload, in the column that belongs to the field name.
        QCOMPARE(row.sibling(row.row(), ActionModel::columnForFieldName(field)).data().toString(), stored);
        // The dock is told about a duration once for the whole selection, not once per task, and
        // the signal carries the same value that was stored. Progress below works the same way.
        QCOMPARE(durations.count(), field == "duration" ? 1 : 0);
        if (!durations.isEmpty())
            QCOMPARE(durations.at(0).at(0).toString(), stored);
        QCOMPARE(progress.count(), field == "progresspercent" ? 1 : 0);
        if (!progress.isEmpty())
            QCOMPARE(progress.at(0).at(0).toInt(), stored.toInt());
    }

    // Texts outside the tables write 0, or an empty duration.
    void unknownEntryTexts_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");

        QTest::newRow("colour") << "colorMarkerSelected" << "consulted" << "0";
        // The field may be an SQL expression: coalesce turns a null duration into the text "none",
        // so the check is for null and not for 0.
        QTest::newRow("duration") << "durationSelected" << "coalesce(duration, 'none')" << "none";
        QTest::newRow("progress") << "progressSelected" << "progresspercent" << "0";
    }

    void unknownEntryTexts()
    {
        QFETCH(QString, handler);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        showList(OwnProject);
        openMenu(QStringLiteral("T1"), {"T1"});
        // An action that was not taken from the menu, with a text found in none of the tables.
        QAction foreign(QStringLiteral("Plum"));
        // The handler is called by its name, so a data row can choose it. Proxy and test share a
        // thread, so the call has finished before the value is read.
        QVERIFY(QMetaObject::invokeMethod(m_proxy.get(), handler.toLatin1(), Q_ARG(QAction *, &foreign)));
        QCOMPARE(storedTaskValue("T1", field), stored);
    }

    // An argument of -1 means that the slot takes none; other values are handed to it.
    void fieldSlots_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QString>("stored");

        QTest::newRow("information") << "selectedItemMakeInformation" << -1 << "1";
        QTest::newRow("decision") << "selectedItemMakeDecision" << -1 << "2";
        QTest::newRow("action") << "selectedItemMakeAction" << -1 << "0";
        QTest::newRow("by value") << "selectedItemAIDChanged" << 2 << "2";
        QTest::newRow("low") << "selectedItemMakePriorityLow" << -1 << "0";
    }

    void fieldSlots()
    {
        QFETCH(QString, slot);
        QFETCH(int, argument);
        QFETCH(QString, stored);
        // Stored before the list reads it: a value changed behind the list is not written over.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set task_type=1 where uid='T2'")));
        showList(OwnProject);
        openMenu(QStringLiteral("T1"), {"T1", "T2"});
        if (argument < 0)
            QVERIFY(QMetaObject::invokeMethod(m_proxy.get(), slot.toLatin1()));
        else
            QVERIFY(QMetaObject::invokeMethod(m_proxy.get(), slot.toLatin1(), Q_ARG(int, argument)));
        // The field follows from the slot's name, so a new data row whose name contains "Priority"
        // is checked against the priority, and one without it against task_type.
        const QString field = slot.contains("Priority") ? QStringLiteral("priority") : QStringLiteral("task_type");
        QCOMPARE(storedTaskValue("T1", field), stored);
        QCOMPARE(storedTaskValue("T2", field), stored);
    }

    // The flags column holds T1's flag and then T2's after the click. A mixed pair is flagged as a
    // whole instead of each flag being turned over, which would give "0 1".
    void flagToggle_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("flags");

        // T1 starts flagged, T2 not.
        QTest::newRow("one flagged task is unflagged") << QStringList{"T1"} << "0 0";
        // T1 is not selected here and merely keeps the flag it starts with.
        QTest::newRow("one plain task is flagged") << QStringList{"T2"} << "1 1";
        QTest::newRow("two tasks are both flagged") << QStringList{"T1", "T2"} << "1 1";
    }

    void flagToggle()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, flags);
        showList(OwnProject);
        QMenu *menu = openMenu(selected.constFirst(), selected);
        QSignalSpy redrawn(m_proxy.get(), &AIActionDockContextMenuProxy::updateItemDisplay);
        entry(menu, "itemTypeMenu", "Flagged")->trigger();
        QCOMPARE(storedTaskValue("T1", "flagged") + ' ' + storedTaskValue("T2", "flagged"), flags);
        // The signals are compared by uid and in order: one redraw per selected task, even for T1
        // in the mixed pair, whose flag was set already.
        QStringList redrawnUIDs;
        for (const QList<QVariant> &signal : qAsConst(redrawn))
            redrawnUIDs << uidOf(qvariant_cast<QModelIndex>(signal.at(0)));
        QCOMPARE(redrawnUIDs, selected);
    }

    // A review list mixes projects: tasks of a read-only shared project stay
    // as they are, with one warning for the whole pick.
    void readOnlyTasksAreLeftOut_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");

        QTest::newRow("priority") << "itemPriorityMenu" << "High" << "priority" << "3";
        QTest::newRow("flag") << "itemTypeMenu" << "Flagged" << "flagged" << "1";
        QTest::newRow("colour") << "colormenu" << "Magenta" << "consulted" << "7";
        QTest::newRow("duration") << "itemDurationMenu" << "1 day" << "duration" << "1440";
        QTest::newRow("progress") << "itemProgressMenu" << "95% - Finishing" << "progresspercent" << "95";
    }

    void readOnlyTasksAreLeftOut()
    {
        QFETCH(QString, submenu);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, written);
        // A second read-only task is needed to tell one warning per pick from one per task.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, duration) "
                                                 "values ('R2', 'P-READONLY', 'Second shared', 30)")));
        showList(ReviewList);
        // Noted before the click, since R1 and R2 need not start with the same values.
        const QStringList shared = {storedTaskValue("R1", field), storedTaskValue("R2", field)};
        // The own task is selected between the two read-only ones, so that stopping at the first
        // read-only task would show as a missing write to T2.
        QMenu *menu = openMenu(QStringLiteral("T2"), {"R1", "T2", "R2"});
        QSignalSpy redrawn(m_proxy.get(), &AIActionDockContextMenuProxy::updateItemDisplay);
        entry(menu, submenu, text)->trigger();
        QCOMPARE(storedTaskValue("T2", field), written);
        QCOMPARE((QStringList{storedTaskValue("R1", field), storedTaskValue("R2", field)}), shared);
        QCOMPARE(m_dialogs->askedTitles, QStringList{ReadOnlyWarning});
        // A duration sends no redraw, and the loop then has nothing to check; for the other fields
        // a redraw may name T2 only.
        for (const QList<QVariant> &signal : qAsConst(redrawn))
            QCOMPARE(uidOf(qvariant_cast<QModelIndex>(signal.at(0))), QStringLiteral("T2"));
    }

    // With only read-only tasks left nothing is asked of the dock.
    void readOnlySelectionSendsNothing_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("text");

        QTest::newRow("review date") << "nextReviewTodayMenu" << "09 AM";
        QTest::newRow("someday") << "nextReviewMenu" << "Someday";
        QTest::newRow("duration") << "itemDurationMenu" << "1 hour";
        QTest::newRow("progress") << "itemProgressMenu" << "10% - Ongoing";
    }

    // Covers the entries that hand work to the dock by signal. With no writable task in the
    // selection the signal must stay away too, or the dock would act on a selection that the proxy
    // has just refused.
    void readOnlySelectionSendsNothing()
    {
        QFETCH(QString, submenu);
        QFETCH(QString, text);
        showList(ReviewList);
        // Clicked on an own task while only the shared one is selected.
        QMenu *menu = openMenu(QStringLiteral("T2"), {"R1"});
        QSignalSpy reviews(m_proxy.get(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        QSignalSpy durations(m_proxy.get(), &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy progress(m_proxy.get(), &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
        entry(menu, submenu, text)->trigger();
        // The three counts are summed because whichever entry was picked, none of the signals may
        // be sent.
        QCOMPARE(reviews.count() + durations.count() + progress.count(), 0);
        QCOMPARE(m_dialogs->askedTitles, QStringList{ReadOnlyWarning});
        // The progress of R1 was not set by init, so coalesce gives 0 for it; together with the
        // duration of 30 this shows an untouched row.
        QCOMPARE(storedTaskValue("R1", "coalesce(duration, 0) || ' ' || coalesce(progresspercent, 0)"),
                 QStringLiteral("30 0"));
    }

    // builtAt is the time when the menu is created and pickedAt the time of the click; the rows
    // keep them apart to show which of the two each part of the date comes from. The position
    // finds the entry and the text then confirms that it is the right one.
    void reviewEntries_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QDateTime>("builtAt");
        QTest::addColumn<QDateTime>("pickedAt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");

        const QDateTime lateEvening(QDate(2027, 3, 10), QTime(23, 30));
        // Shortly before midnight a day is still a calendar day: "Tomorrow" on 10 March is 11
        // March, with the hour of the entry.
        QTest::newRow("Tomorrow 09 AM at 23:30")
            << "nextReviewTomorrowMenu" << 9 << lateEvening << lateEvening << "09 AM"
            << QDateTime(QDate(2027, 3, 11), QTime(9, 0));
        // An hour that has already passed today is still offered and gives today's date, here
        // 00:00 seen from 23:30.
        QTest::newRow("Today 12 AM")
            << "nextReviewTodayMenu" << 0 << lateEvening << lateEvening << "12 AM"
            << QDateTime(QDate(2027, 3, 10), QTime(0, 0));
        QTest::newRow("in two days 11 PM")
            << "nextReviewPlus2DaysMenu" << 23 << lateEvening << lateEvening << "11 PM"
            << QDateTime(QDate(2027, 3, 12), QTime(23, 0));
        QTest::newRow("in three days 12 PM")
            << "nextReviewPlus3DaysMenu" << 12 << lateEvening << lateEvening << "12 PM"
            << QDateTime(QDate(2027, 3, 13), QTime(12, 0));
        // The hour of the click counts, the date of the menu.
        const QLocale locale;
        const QDateTime morning(QDate(2027, 1, 31), QTime(10, 15));
        // Menu at 10:15 and click at 14:40: the relative entries below must give 14:00, the full
        // hour of the click.
        const QDateTime afternoon(QDate(2027, 1, 31), QTime(14, 40));
        const QString shortFeb28 = locale.toString(QDate(2027, 2, 28), QLocale::ShortFormat);
        // One month after 31 January does not exist as a date and falls back to the last day of
        // February: the 28th in 2027 and, in the next row, the 29th in 2028.
        QTest::newRow("first month on 31 January")
            << "nextReviewByMonthsMenu" << 0 << morning << afternoon << "+01 Month - " + shortFeb28
            << QDateTime(QDate(2027, 2, 28), QTime(14, 0));
        QTest::newRow("first month on 31 January of a leap year")
            << "nextReviewByMonthsMenu" << 0 << morning.addYears(1) << afternoon.addYears(1)
            << "+01 Month - " + locale.toString(QDate(2028, 2, 29), QLocale::ShortFormat)
            << QDateTime(QDate(2028, 2, 29), QTime(14, 0));
        QTest::newRow("twelve months")
            << "nextReviewByMonthsMenu" << 11 << morning << afternoon
            << "+12 Months - " + locale.toString(QDate(2028, 1, 31), QLocale::ShortFormat)
            << QDateTime(QDate(2028, 1, 31), QTime(14, 0));
        QTest::newRow("one day")
            << "nextReviewByDaysMenu" << 0 << morning << afternoon
            << "+01 Day - " + locale.toString(QDate(2027, 2, 1), QStringLiteral("ddd")) + " "
                   + locale.toString(QDate(2027, 2, 1), QLocale::ShortFormat)
            << QDateTime(QDate(2027, 2, 1), QTime(14, 0));
        QTest::newRow("fourteen days")
            << "nextReviewByDaysMenu" << 13 << morning << afternoon
            << "+14 Days - " + locale.toString(QDate(2027, 2, 14), QStringLiteral("ddd")) + " "
                   + locale.toString(QDate(2027, 2, 14), QLocale::ShortFormat)
            << QDateTime(QDate(2027, 2, 14), QTime(14, 0));
        QTest::newRow("one week")
            << "nextReviewByWeeksMenu" << 0 << morning << afternoon
            << "+01 Week - " + locale.toString(QDate(2027, 2, 7), QLocale::ShortFormat)
            << QDateTime(QDate(2027, 2, 7), QTime(14, 0));
        // Midnight passes while the menu is open. Two weeks are counted from 31 January, when it
        // was built, giving 14 February as its text promises; counting from the click on 1
        // February would give the 15th. The hour 0 still comes from the click at 00:20.
        QTest::newRow("two weeks picked after midnight")
            << "nextReviewByWeeksMenu" << 1 << morning << QDateTime(QDate(2027, 2, 1), QTime(0, 20))
            << "+02 Weeks - " + locale.toString(QDate(2027, 2, 14), QLocale::ShortFormat)
            << QDateTime(QDate(2027, 2, 14), QTime(0, 0));
        // Submenus count as entries, which puts "Someday" at position 7. It asks for a null date,
        // meaning no date at all.
        QTest::newRow("someday") << "nextReviewMenu" << 7 << morning << afternoon << "Someday" << QDateTime();
    }

    void reviewEntries()
    {
        QFETCH(QString, submenu);
        QFETCH(int, position);
        QFETCH(QDateTime, builtAt);
        QFETCH(QDateTime, pickedAt);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        ManualClock clock(builtAt);
        Clock::install(&clock);
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T1"), {"T1"});
        // value() gives null for a position beyond the end, so a menu that is too short fails the
        // check below instead of crashing.
        QAction *action = menu->findChild<QMenu *>(submenu)->actions().value(position);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        // The proxy reads the installed clock again at the click, so moving it here separates the
        // time of the click from the time the menu was built.
        clock.setNow(pickedAt);
        QSignalSpy reviews(m_proxy.get(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        action->trigger();
        QCOMPARE(reviews.count(), 1);
        const QDateTime review = reviews.at(0).at(0).toDateTime();
        QCOMPARE(review, expected);
        // A date can be invalid without being null, so "no date" is checked on its own.
        QCOMPARE(review.isNull(), expected.isNull());
        // Two dates compare equal when they mean the same moment, even if one is in UTC; the time
        // specification therefore needs its own check.
        if (!expected.isNull())
            QCOMPARE(review.timeSpec(), Qt::LocalTime);
        // The menu leaves the write to the dock.
        QCOMPARE(storedTaskValue("T1", "coalesce(review_dt, 'none')"), QStringLiteral("none"));
    }

    // The data text is a segment and an hour, joined by a colon: "4:8" is segment 4, one week
    // ahead, at 08:00.
    void reviewSegments_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QDateTime>("expected");

        // Has to be the same day as the clock set in reviewSegments, as the expected dates are
        // counted from it.
        const QDate today(2027, 1, 31);
        QTest::newRow("one week") << "4:8" << QDateTime(today.addDays(7), QTime(8, 0));
        QTest::newRow("two weeks") << "5:17" << QDateTime(today.addDays(14), QTime(17, 0));
        QTest::newRow("one month") << "6:9" << QDateTime(QDate(2027, 2, 28), QTime(9, 0));
        // An unknown or unreadable segment still sends the signal once, with a null date, the same
        // as "Someday" does.
        QTest::newRow("outside the table") << "7:9" << QDateTime();
        QTest::newRow("not a segment") << "x:9" << QDateTime();
    }

    // Offsets the menu does not offer, handed in by other callers.
    void reviewSegments()
    {
        QFETCH(QString, data);
        QFETCH(QDateTime, expected);
        ManualClock clock(QDateTime(QDate(2027, 1, 31), QTime(22, 10)));
        Clock::install(&clock);
        showList(OwnProject);
        openMenu(QStringLiteral("T1"), {"T1"});
        QSignalSpy reviews(m_proxy.get(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        // Only the data of the action matters to this handler, so one without a text or a menu is
        // enough.
        QAction action;
        action.setData(data);
        m_proxy->clickedReviewSegmentRescheduleToHourMenu(&action);
        QCOMPARE(reviews.count(), 1);
        QCOMPARE(reviews.at(0).at(0).toDateTime(), expected);
        QCOMPARE(reviews.at(0).at(0).toDateTime().isNull(), expected.isNull());
    }

    // The signals are kept as SIGNAL() texts because the rows name signals with different
    // parameters, which one column of method pointers could not hold. An invalid argument means
    // that the signal carries nothing to compare.
    void forwardingEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument");

        QTest::newRow("edit") << "Edit" << QByteArray(SIGNAL(editSelectedItemRequested())) << QVariant();
        QTest::newRow("inspector") << "Task Inspector" << QByteArray(SIGNAL(showTaskInspectorRequested())) << QVariant();
        QTest::newRow("note") << "Note Editor" << QByteArray(SIGNAL(showCommentInspectorRequested(QString)))
                              << QVariant("T1");
        QTest::newRow("attach") << "Add Attachment..." << QByteArray(SIGNAL(addAttachmentToSelection())) << QVariant();
        QTest::newRow("project") << "Go to Project" << QByteArray(SIGNAL(goToProjectRequested(QString)))
                                 << QVariant(OwnProject);
        QTest::newRow("convert") << "Convert to Project..."
                                 << QByteArray(SIGNAL(convertItemToProjectRequested(QString))) << QVariant("T1");
        QTest::newRow("delete") << "Delete" << QByteArray(SIGNAL(delSelectedItemRequested())) << QVariant();
        QTest::newRow("add action") << "Add Action" << QByteArray(SIGNAL(newItemAsAction())) << QVariant();
    }

    void forwardingEntries()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T1"), {"T1"});
        QSignalSpy spy(m_proxy.get(), signal.constData());
        entry(menu, text)->trigger();
        // Some entries may send their signal only after returning to the event loop; this check
        // keeps it running until the signal arrives or the time is up, so it fits both kinds.
        QTRY_COMPARE(spy.count(), 1);
        if (argument.isValid())
            QCOMPARE(spy.at(0).at(0), argument);
    }

    // Uses T2 because the entry exists only for a selection with an attachment; for T1 alone the
    // lookup would give null.
    void saveAttachmentsEntry()
    {
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T2"), {"T2"});
        QSignalSpy spy(m_proxy.get(), &AIActionDockContextMenuProxy::saveAttachmentsForSelectionRequested);
        entry(menu, "Save Attachments...")->trigger();
        QCOMPARE(spy.count(), 1);
    }

    // Reached by name only; each new task waits until the menu has closed.
    void addItemSlots_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QByteArray>("signal");

        QTest::newRow("information") << QByteArray("contextMenuAddInformation")
                                     << QByteArray(SIGNAL(newItemAsInformation()));
        QTest::newRow("decision") << QByteArray("contextMenuAddDecision") << QByteArray(SIGNAL(newItemAsDecision()));
    }

    void addItemSlots()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QByteArray, signal);
        QSignalSpy spy(m_proxy.get(), signal.constData());
        QVERIFY(QMetaObject::invokeMethod(m_proxy.get(), slot.constData()));
        // Right after the call nothing may have been sent yet. The signal comes from the event
        // loop, which wait() then runs for up to a second, and the last check rules out a second
        // one.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(1000));
        QCOMPARE(spy.count(), 1);
    }

    // The menu runs its own event loop: a reload meanwhile must not make its
    // entries act on the task that now holds the row.
    void entriesFollowTheTaskAcrossAReload()
    {
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T2"), {"T2"});
        // The row is noted so that the test can prove that the reload moved the task; without a
        // move the rest would pass for entries bound to a row as well.
        const int rowBefore = m_model->indexForUID("T2", QString()).row();
        // Flagged tasks come first: T2 and T1 swap rows.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set flagged=1-flagged")));
        m_model->reloadItems();
        QVERIFY(m_model->indexForUID("T2", QString()).row() != rowBefore);
        // Triggered from the menu built before the reload. Bound to the old row it would write to
        // T1, so T1 keeping priority 3 matters as much as T2 getting 2.
        entry(menu, "itemPriorityMenu", "Medium")->trigger();
        QCOMPARE(storedTaskValue("T2", "priority"), QStringLiteral("2"));
        QCOMPARE(storedTaskValue("T1", "priority"), QStringLiteral("3"));
        QSignalSpy goTo(m_proxy.get(), &AIActionDockContextMenuProxy::goToProjectRequested);
        entry(menu, "Go to Project")->trigger();
        QCOMPARE(goTo.count(), 1);
        QCOMPARE(goTo.at(0).at(0).toString(), OwnProject);
    }

    // An empty submenu name means an entry of the menu itself.
    void entriesOfAVanishedTaskDoNothing_data()
    {
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("text");

        QTest::newRow("note") << QString() << "Note Editor";
        QTest::newRow("project") << QString() << "Go to Project";
        QTest::newRow("convert") << QString() << "Convert to Project...";
        QTest::newRow("flag") << "itemTypeMenu" << "Flagged";
        QTest::newRow("priority") << "itemPriorityMenu" << "High";
    }

    void entriesOfAVanishedTaskDoNothing()
    {
        QFETCH(QString, submenu);
        QFETCH(QString, text);
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T2"), {"T2"});
        // The task is only marked as deleted: the list drops it on reload, but the row stays in
        // the table, so its fields can still be read at the end.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set deleted_flag=1 where uid='T2'")));
        m_model->reloadItems();
        QVERIFY(!m_model->indexForUID("T2", QString()).isValid());
        QSignalSpy uids(m_proxy.get(), &AIActionDockContextMenuProxy::showCommentInspectorRequested);
        QSignalSpy projects(m_proxy.get(), &AIActionDockContextMenuProxy::goToProjectRequested);
        QSignalSpy conversions(m_proxy.get(), &AIActionDockContextMenuProxy::convertItemToProjectRequested);
        QSignalSpy redrawn(m_proxy.get(), &AIActionDockContextMenuProxy::updateItemDisplay);
        // The menu is still the one built while the task was listed. Its entries must neither pass
        // on a uid or project that is gone from the list nor write to the hidden row.
        entry(menu, submenu, text)->trigger();
        QCOMPARE(uids.count() + projects.count() + conversions.count() + redrawn.count(), 0);
        QCOMPARE(storedTaskValue("T2", "flagged || ' ' || priority"), QStringLiteral("0 0"));
    }

    // A menu for empty space does not offer these entries, so the handlers are called directly,
    // with no clicked task and nothing selected. They have to return without a signal and without
    // a write.
    void emptySpaceHandlersDoNothing()
    {
        showList(OwnProject);
        openMenu(QString(), {});
        QSignalSpy uids(m_proxy.get(), &AIActionDockContextMenuProxy::showCommentInspectorRequested);
        QSignalSpy projects(m_proxy.get(), &AIActionDockContextMenuProxy::goToProjectRequested);
        QSignalSpy reviews(m_proxy.get(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        m_proxy->showCommentInspector();
        m_proxy->gotoSelectedItemsProject();
        m_proxy->selectedItemToggleFlagging();
        m_proxy->selectedItemMakePriorityHigh();
        m_proxy->clickedReviewSegmentRescheduleToSomeday();
        QCOMPARE(uids.count() + projects.count() + reviews.count(), 0);
        QCOMPARE(storedTaskValue("T2", "flagged || ' ' || priority"), QStringLiteral("0 0"));
    }

    // The entries are matched by their translated texts.
    void translatedEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("submenu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("title");

        // The same stored values as in the untranslated rows: 90 minutes, half done, and colour 2
        // for red. The title shows that the submenu itself was translated.
        QTest::newRow("German duration") << "de" << "itemDurationMenu" << "1,5 Stunden" << "duration" << "90"
                                         << "Dauer festlegen";
        QTest::newRow("French progress") << "fr" << "itemProgressMenu" << "50 % - À moitié fait" << "progresspercent"
                                         << "50" << "Définir l'avancement";
        QTest::newRow("French colour") << "fr" << "colormenu" << "Rouge" << "consulted" << "2"
                                       << "Marqueur de couleur";
    }

    void translatedEntries()
    {
        QFETCH(QString, language);
        QFETCH(QString, submenu);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        QFETCH(QString, title);
        // Has to be installed before the menu is built, since the entries take their texts at that
        // point.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/i18n/quorvane_") + language + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
        showList(OwnProject);
        QMenu *menu = openMenu(QStringLiteral("T1"), {"T1"});
        QCOMPARE(menu->findChild<QMenu *>(submenu)->title(), title);
        QAction *action = entry(menu, submenu, text);
        // On failure the texts actually in the submenu are printed, which shows how the
        // translation differs from the expected text.
        QVERIFY2(action, qPrintable(layout(menu->findChild<QMenu *>(submenu)).join(" | ")));
        action->trigger();
        // Taken out only after the click, because the handler looks the text up among the
        // translated ones; without the translator "Rouge" would be an unknown text and store 0.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(storedTaskValue("T1", field), stored);
    }

private:
    // Builds the list from the database as it is now, so rows a test needs must be stored before
    // this call. The selection starts empty and belongs to the new model.
    void showList(const QString &uid, int loadflag = 0)
    {
        ViewCase view;
        view.uid = uid;
        view.loadflag = loadflag;
        m_model = view.build(TestDatabase::master());
        m_selection = std::make_unique<QItemSelectionModel>(m_model.get());
    }

    // Selects the given tasks and has the proxy build the menu for the clicked one, which need not
    // be among them. The returned pointer stays owned by m_menu and is valid until the next call
    // or until cleanup.
    QMenu *openMenu(const QString &clicked, const QStringList &selected)
    {
        for (const QString &uid : selected) {
            const QModelIndex row = m_model->indexForUID(uid, QString());
            // An unknown uid selects nothing, and the menu would then be built for fewer tasks
            // than the test names; the warning makes such a mistake in the data visible.
            if (!row.isValid())
                qWarning() << "not in the list:" << uid;
            // Select adds to what is already selected, so the rows pile up in the order given.
            m_selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        // Row -1 lies outside the list and stands for a click on empty space.
        const QModelIndex index = clicked.isEmpty() ? m_model->index(-1, 0) : m_model->indexForUID(clicked, QString());
        m_menu.reset(m_proxy->createContextMenuForIndex(index, m_selection.get()));
        return m_menu.get();
    }

    // Created once with the test object and not renewed by init. Declared first, it is also
    // destroyed last, after the menu whose entries call it.
    std::unique_ptr<AIActionDockContextMenuProxy> m_proxy = std::make_unique<AIActionDockContextMenuProxy>();
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<QItemSelectionModel> m_selection;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<FakeDialogPresenter> m_dialogs;
};

QUORVANE_TEST_MAIN(TestAIActionDockContextMenuProxy)
#include "tst_aiactiondockcontextmenuproxy.moc"
