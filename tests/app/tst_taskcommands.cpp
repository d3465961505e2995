/*
 * Runs the main window's task commands against a fresh SQLite database and checks the rows they
 * leave behind. One running application serves the whole class: initTestCase opens the database,
 * starts the application and adds two projects, then init empties the task and attachment tables
 * and loads the same four tasks before each test function and each data row. A test selects tasks,
 * calls the controller or triggers an entry of a context menu, and then reads the result through
 * SQL of its own. Dialogs are answered by a fake presenter that also records their titles, so that
 * refusals and questions can be compared by title.
 */
#include "aiactiondockcontextmenuproxy.h"
#include "aiactiondockwidget.h"
#include "aidesktopinfoviewer.h"
#include "preferencestore.h"
#include "runningcontroller.h"
#include "storedtask.h"
#include "testenvironment.h"
#include "xahelper.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The expected strings of the data rows and the insert statements spell this uid out, so a change
// here has to be made there too.
const QString Project = QStringLiteral("P-COMMANDS");

// Runs one statement on the master connection. A failure is logged with the statement and the
// driver's error, because the QVERIFY around the call would only report that it was false.
bool exec(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    if (query.exec(sql))
        return true;
    qWarning() << "statement failed:" << sql << query.lastError().text();
    return false;
}

// "super_uid task_type project name" of every task not in the fixture.
QStringList newTasks()
{
    QSqlQuery query(TestDatabase::master());
    // Every uid the fixture inserts has to stand in this list, or each test that counts new tasks
    // would count it as well. Null columns become '' or -1, so a task without a parent or a type
    // still gives a comparable row, and the order by name makes the result independent of the
    // insert order.
    query.exec(QStringLiteral("select coalesce(super_uid, ''), coalesce(task_type, -1), aiprojects_uid, "
                              "coalesce(name, '') from aiitems where uid not in ('T1', 'T1a', 'T2', 'R1', 'OLD') "
                              "order by name"));
    QStringList rows;
    // A top level task has an empty super_uid, which would leave a blank in front, and an unnamed
    // one leaves a blank behind. Trimming turns " 0 P-COMMANDS " into "0 P-COMMANDS", the form the
    // expected values are written in.
    while (query.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString())
                    .trimmed();
    return rows;
}

// The texts of the info windows on the screen.
QStringList infoWindowTexts()
{
    QStringList texts;
    // Qt lists hidden top level widgets too, so a window that was closed but not yet deleted is
    // left out by the visibility test.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *info = qobject_cast<AIDesktopInfoViewer *>(widget);
        if (info && info->isVisible())
            texts << info->text();
    }
    return texts;
}

// Finds an entry by its exact text, including dots such as those in "Convert to Project...". The
// tests trigger the result at once, so the text passed in has to be one the menu holds.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Separators are left out, so the comparisons cover the entries and their order but not how they
// are grouped.
QStringList actionTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    return texts;
}

// Names the controller method a data row calls. The first four take the row's level; the last
// three carry the level in the method itself and ignore the column, which holds -1 for them.
enum class AddCommand { AsDefault, AsAction, AsInformation, AsDecision, AtSublevel, AtCurrentLevel, AtTopLevel };
} // namespace

// Makes the enum usable as a test data column and in QFETCH. The macro specializes a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AddCommand)

class TestTaskCommands : public QObject
{
    Q_OBJECT

private slots:
    // The database is opened before the application starts, as the application works on that
    // connection. The projects added here stay for the whole run, since init deletes only tasks
    // and attachments.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('P-COMMANDS', 'Commands', 'P')")));
        // This project differs from the first in informonprogress and publish_flag. The tests that
        // use it also pass 3 and 4 to showList.
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values ('P-READONLY', 'Read only', 'owner', '0', 'P')")));
    }

    // Qt Test calls this before each test function and before each data row, so no row sees the
    // tasks another one added.
    void init()
    {
        QVERIFY(exec(QStringLiteral("delete from aiitems")));
        QVERIFY(exec(QStringLiteral("delete from aiattachments")));
        // T1a lies below T1, which gives the level tests a task whose parent, siblings and top
        // level differ. T2 has neither parent nor children, and R1 is the one task of the
        // read-only project.
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid) values "
                                    "('T1', 'P-COMMANDS', 'First', null), ('T1a', 'P-COMMANDS', 'Below', 'T1'), "
                                    "('T2', 'P-COMMANDS', 'Second', null), ('R1', 'P-READONLY', 'Shared', null)")));
        // Without a stored behaviour the default command starts from the same state each time,
        // whatever ran before.
        PreferenceStore::remove(QStringLiteral("displayTaskListAddTaskBehaviour"));
        // Comes last, so that the list is loaded from the rows just inserted.
        m_app.showList(Project);
    }

    // The expected text is the start of a newTasks row: parent uid, task type, project. With T1a
    // selected, level 0 means below it, 1 beside it and 2 at the top.
    void addingByTypeAndLevel_data()
    {
        QTest::addColumn<AddCommand>("command");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");

        QTest::newRow("action below") << AddCommand::AsAction << 0 << "T1" << "T1 0 P-COMMANDS";
        // T1a has the parent T1, so a task beside it gets T1 as its super_uid as well; information
        // is stored as type 1, which gives "T1 1 P-COMMANDS".
        QTest::newRow("information beside") << AddCommand::AsInformation << 1 << "T1a" << "T1 1 P-COMMANDS";
        QTest::newRow("decision at the top") << AddCommand::AsDecision << 2 << "T1a" << "2 P-COMMANDS";
        // init removed the stored behaviour, and the task is then expected below the selected T2.
        // The type is left out of the expected text.
        QTest::newRow("default uses the stored level") << AddCommand::AsDefault << -1 << "T2" << "T2";
        QTest::newRow("at sublevel") << AddCommand::AtSublevel << -1 << "T2" << "T2";
        QTest::newRow("at current level") << AddCommand::AtCurrentLevel << -1 << "T1a" << "T1";
        QTest::newRow("at top level") << AddCommand::AtTopLevel << -1 << "T1a" << "";
        // Without a selected task the level does not apply.
        QTest::newRow("nothing selected") << AddCommand::AsAction << 0 << "" << "0 P-COMMANDS";
    }

    void addingByTypeAndLevel()
    {
        QFETCH(AddCommand, command);
        QFETCH(int, level);
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        // An empty cell has to become an empty list; a list holding one empty string would ask for
        // a task with an empty uid.
        m_app.select(selected.isEmpty() ? QStringList() : QStringList{selected});
        MainWindowQMLIntegrated *controller = m_app.controller.get();
        switch (command) {
        case AddCommand::AsDefault: controller->addNewItemAsDefault(level); break;
        case AddCommand::AsAction: controller->addNewItemAsAction(level); break;
        case AddCommand::AsInformation: controller->addNewItemAsInformation(level); break;
        case AddCommand::AsDecision: controller->addNewItemAsDecision(level); break;
        case AddCommand::AtSublevel: controller->addNewItemAtSublevelAsDefault(); break;
        case AddCommand::AtCurrentLevel: controller->addNewItemAtCurrentLevelAsDefault(); break;
        case AddCommand::AtTopLevel: controller->addNewItemAtTopLevelAsDefault(); break;
        }
        const QStringList added = newTasks();
        QCOMPARE(added.size(), 1);
        // Compared up to the known part: the default type is the project's.
        QVERIFY2(added.constFirst().startsWith(expected), qPrintable(added.constFirst()));
        // The rows for the default commands expect no more than a parent, so the project is
        // checked separately for all rows.
        QVERIFY(added.constFirst().contains(Project));
        // The new task is the selection.
        QCOMPARE(m_app.taskView()->selectionCount(), 1);
        // Looking the selected uid up in the database shows that the selection names a stored task
        // and not just a row of the view.
        QCOMPARE(storedTaskValue(m_app.taskView()->selectedItemUIDs().constFirst(), QStringLiteral("aiprojects_uid")), Project);
    }

    // Each refusal is said.
    void noTaskIntoAReadOnlyShare()
    {
        // Has to be alive before the first command, as it records the titles of the dialogs the
        // commands raise.
        FakeDialogPresenter dialogs;
        m_app.showList(QStringLiteral("P-READONLY"), 3, 4);
        m_app.select({QStringLiteral("R1")});
        // Three ways in are tried: below the selected task, at the top level, and by default with
        // nothing selected. Each has to be refused with a dialog of its own, hence three equal
        // titles and no new row.
        m_app.controller->addNewItemAsAction(0);
        m_app.controller->addNewItemAsAction(2);
        m_app.taskView()->clearSelection();
        m_app.controller->addNewItemAsDefault();
        QVERIFY(newTasks().isEmpty());
        QCOMPARE(dialogs.askedTitles, QStringList({"Read Only Access", "Read Only Access", "Read Only Access"}));
    }

    void deselecting()
    {
        // Two tasks are selected so that the check covers clearing the whole selection, not just
        // one entry of it.
        m_app.select({QStringLiteral("T1"), QStringLiteral("T2")});
        m_app.controller->deselectItem();
        QCOMPARE(m_app.taskView()->selectionCount(), 0);
    }

    void overdueToToday_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("moved");
        QTest::newRow("cancelled") << int(DialogPresenter::Cancel) << false;
        QTest::newRow("confirmed") << int(DialogPresenter::Confirm) << true;
    }

    void overdueToToday()
    {
        QFETCH(int, answer);
        QFETCH(bool, moved);
        // A date in 2001 is overdue whenever the test runs. The fixture tasks have no review date,
        // so OLD is the one task with something to move.
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, review_dt) values "
                                    "('OLD', 'P-COMMANDS', 'Overdue', '2001-02-03 09:00:00')")));
        FakeDialogPresenter dialogs;
        // The answer is queued before the command, because the question is asked and answered
        // within the call.
        dialogs.answers << answer;
        QSignalSpy badge(m_app.controller.get(), &MainWindowQMLIntegrated::requestUpdateAppBadgeOnUIThread);
        m_app.controller->moveAllOverdueToToday();
        QCOMPARE(dialogs.askedTitles, QStringList{"Move all Overdue items to Today"});
        // The date is taken after the change to local time, since QDate::currentDate() is local
        // and near midnight the two can fall on different days.
        const QDate review = XAHelper::dateTimeFromSQLString(storedTaskValue(QStringLiteral("OLD"), QStringLiteral("review_dt")))
                                 .toLocalTime()
                                 .date();
        QCOMPARE(review, moved ? QDate::currentDate() : QDate(2001, 2, 3));
        // Cancelling must leave both the date and the badge alone; confirming asks for one badge
        // update.
        QCOMPARE(badge.count(), moved ? 1 : 0);
    }

    // The hours ahead are derived from the offsets dropFrame stores: 2 for today, and 24 + 3 = 27
    // for tomorrow. A value of -1 means that the task gets no review date.
    void dropFrame_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("hoursAhead");
        QTest::addColumn<QString>("info");
        QTest::newRow("inbox") << "GLOBAL INBOX" << -1 << "URL added to Inbox";
        QTest::newRow("today in two hours") << "INTERNAL REVIEW TODAY" << 2 << "URL added to Inbox for review today";
        QTest::newRow("tomorrow three hours later") << "INTERNAL REVIEW TOMORROW" << 27
                                                    << "URL added to Inbox for review tomorrow";
    }

    void dropFrame()
    {
        QFETCH(QString, target);
        QFETCH(int, hoursAhead);
        QFETCH(QString, info);
        PreferenceStore::setValue(QStringLiteral("dropFrameTimeOffsetToday"), 2);
        PreferenceStore::setValue(QStringLiteral("dropFrameTimeOffsetTomorrow"), 3);
        QMimeData data;
        // The blank line and the trailing line break must not become tasks: the text holds two
        // names, and two rows are expected.
        data.setText(QStringLiteral("Dropped one\n\nDropped two\n"));
        QDropEvent event(QPointF(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The times before and after enclose the call, so the check below needs no assumption
        // about how long the drop takes.
        const QDateTime before = QDateTime::currentDateTime();
        m_app.controller->addNewDropItem(&event, target);
        const QDateTime after = QDateTime::currentDateTime();
        // A QDropEvent starts out ignored, so being accepted is the controller's doing.
        QVERIFY(event.isAccepted());
        // The drag offers both a move and a copy. A source may delete what was moved, so the drop
        // has to end as a copy.
        QCOMPARE(event.dropAction(), Qt::CopyAction);
        const QStringList added = newTasks();
        QCOMPARE(added, (QStringList{"0 GLOBAL INBOX Dropped one", "0 GLOBAL INBOX Dropped two"}));
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select coalesce(review_dt, '') from aiitems where name='Dropped one'")));
        QVERIFY(query.next());
        if (hoursAhead < 0) {
            QCOMPARE(query.value(0).toString(), QString());
        } else {
            const QDateTime review = XAHelper::dateTimeFromSQLString(query.value(0).toString());
            // The window is a second wider on both sides, which leaves room for a stored time
            // without milliseconds. For two hours ahead and a call between 10:00:00.4 and
            // 10:00:00.6, it reaches from 11:59:59.4 to 12:00:01.6.
            QVERIFY(review >= before.addSecs(3600 * hoursAhead).addSecs(-1));
            QVERIFY(review <= after.addSecs(3600 * hoursAhead).addSecs(1));
        }
        // A fading info window says where the drop went, and then goes away.
        QCOMPARE(infoWindowTexts(), QStringList{info});
        // Waiting for the window to go also clears the screen for the next row, which compares the
        // full list of visible texts.
        QTRY_VERIFY_WITH_TIMEOUT(infoWindowTexts().isEmpty(), 3 * AIDesktopInfoViewer::ShownMs);
    }

    // Drops that yield no new task: two of the program's own formats, and text that is nothing but
    // white space.
    void dropFrameConfirmsOnlyWhatItAdded_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("a task") << "vellomarin/aiitems_id" << QByteArray("T1");
        QTest::newRow("a context") << "vellomarin/aicontexts_uid" << QByteArray("C1");
        QTest::newRow("blank text") << "text/plain" << QByteArray("  \n ");
    }

    void dropFrameConfirmsOnlyWhatItAdded()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, value);
        QMimeData data;
        data.setData(format, value);
        QDropEvent event(QPointF(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        m_app.controller->addNewDropItem(&event, QStringLiteral("INTERNAL REVIEW TODAY"));
        // All three have to agree: the event stays ignored, no row is written, and no window
        // claims that something was added.
        QVERIFY(!event.isAccepted());
        QVERIFY(newTasks().isEmpty());
        QVERIFY(infoWindowTexts().isEmpty());
    }

    void requestsFromOutside()
    {
        QTemporaryDir files;
        // The blank in the file name makes the form of the stored link matter, so it is compared
        // with what QUrl makes of the same path.
        const QString path = files.filePath(QStringLiteral("dropped file.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("dropped");
        // Closing writes the buffered content out, so the file is complete before the controller
        // is given its path.
        file.close();
        m_app.controller->addItemRequestedByOSService(QStringLiteral("From a service"), QStringLiteral("its note"),
                                                      QStringLiteral("GLOBAL INBOX"), 0);
        m_app.controller->addDroppedFileRequestedByOSService(QStringLiteral("A file"), path,
                                                             QStringLiteral("GLOBAL INBOX"), 0);
        QCOMPARE(newTasks(), (QStringList{"0 GLOBAL INBOX A file", "0 GLOBAL INBOX From a service"}));
        QSqlQuery query(TestDatabase::master());
        // The left join keeps the task that has no attachment. Sorted by name, "A file" is the
        // first row, where link and type are read, and "From a service" the second, where the note
        // is read.
        QVERIFY(query.exec(QStringLiteral("select i.comment, a.link, a.att_type from aiitems i left join aiattachments a "
                                          "on a.itemuid = i.uid where i.name in ('From a service', 'A file') "
                                          "order by i.name")));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toString(), QUrl::fromLocalFile(path).toString());
        QCOMPARE(query.value(2).toString(), QStringLiteral("FILE"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("its note"));
    }

    // The menu runs its own event loop: a reload meanwhile must not make its
    // commands act on another task.
    void contextMenuCarriesUIDsAcrossAReload()
    {
        FakeDialogPresenter dialogs;
        AIActionMapWidget *taskView = m_app.taskView();
        AIActionDockContextMenuProxy *proxy = m_app.controller->dock()->contextMenuProxy();
        m_app.select({QStringLiteral("T2")});
        // The menu is built but not shown, so the test can reload the list while the menu exists,
        // without an event loop to work around. The unique_ptr deletes it at the end.
        std::unique_ptr<QMenu> menu(taskView->createContextMenuForIndex(taskView->model()->indexForUID(
            QStringLiteral("T2"), QString())));
        QCOMPARE(actionTexts(menu.get()),
                 (QStringList{"Edit", "Task Inspector", "Note Editor", "Set Next Review", "Item Priority", "Item Type",
                              "Color Marker", "Set Duration", "Set Progress", "Add Attachment...", "Go to Project",
                              "Convert to Project...", "Add Action", "Delete"}));
        // A sync pass reloads the list, and another task now holds the row.
        QVERIFY(exec(QStringLiteral("update aiitems set name='AAA first now' where uid='T2'")));
        // The new name sorts before "First", so T2 moves away from the place it had when the menu
        // was made for it.
        taskView->model()->reloadItems();

        QSignalSpy convert(proxy, &AIActionDockContextMenuProxy::convertItemToProjectRequested);
        QSignalSpy goTo(proxy, &AIActionDockContextMenuProxy::goToProjectRequested);
        actionNamed(menu.get(), QStringLiteral("Convert to Project..."))->trigger();
        QCOMPARE(convert.count(), 1);
        // The argument is the uid of the task the menu was opened for, not of whatever is now at
        // its old place.
        QCOMPARE(convert.at(0).at(0).toString(), QStringLiteral("T2"));
        // Wired to the controller, which asks before converting.
        QCOMPARE(dialogs.askedTitles, QStringList{"Convert to Project"});
        actionNamed(menu.get(), QStringLiteral("Go to Project"))->trigger();
        // This signal carries the uid of the project, not that of the task.
        QCOMPARE(goTo.at(0).at(0).toString(), Project);

        // Delete takes the task view's selection, which the reload emptied:
        // the task that now holds the row is not deleted.
        actionNamed(menu.get(), QStringLiteral("Delete"))->trigger();
        // Deleting sets a flag and keeps the row, so the value can still be read afterwards; a
        // flag never written is null and counts as 0. T1 is checked along with T2 to catch a
        // deletion of the wrong task.
        QCOMPARE(storedTaskValue(QStringLiteral("T1"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
        QCOMPARE(storedTaskValue(QStringLiteral("T2"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
        // With T2 selected again, the same menu entry does delete it, so the check before did not
        // pass because the entry does nothing.
        m_app.select({QStringLiteral("T2")});
        actionNamed(menu.get(), QStringLiteral("Delete"))->trigger();
        QCOMPARE(storedTaskValue(QStringLiteral("T2"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("1"));
        QCOMPARE(storedTaskValue(QStringLiteral("T1"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
    }

    void readOnlyShareOffersOnlyTheInspectors()
    {
        m_app.showList(QStringLiteral("P-READONLY"), 3, 4);
        m_app.select({QStringLiteral("R1")});
        std::unique_ptr<QMenu> menu(m_app.taskView()->createContextMenuForIndex(
            m_app.taskView()->model()->indexForUID(QStringLiteral("R1"), QString())));
        QVERIFY(menu);
        // The full list is compared, so an editing entry that turns up for a shared task fails the
        // test.
        QCOMPARE(actionTexts(menu.get()), (QStringList{"Task Inspector", "Note Editor"}));
    }

    void listMenuWithoutASelection()
    {
        m_app.taskView()->clearSelection();
        // An invalid index stands for a click beside the tasks.
        std::unique_ptr<QMenu> menu(m_app.taskView()->createContextMenuForIndex(QModelIndex()));
        QCOMPARE(actionTexts(menu.get()), (QStringList{"Task Inspector", "Add Action"}));
        // Wired to the controller, which adds the task once the menu is gone.
        actionNamed(menu.get(), QStringLiteral("Add Action"))->trigger();
        QTRY_COMPARE(newTasks().size(), 1);
    }

private:
    // Shared by all tests, so the selection and the list shown carry over until init shows the
    // project again.
    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestTaskCommands)
#include "tst_taskcommands.moc"
