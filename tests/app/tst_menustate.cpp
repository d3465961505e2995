/*
 * Checks which menu and tool bar commands are enabled or marked for a given focus, selection,
 * list, clipboard and window width. A fixture starts the application once and provides the
 * controller, while init() puts the undo history, the clipboard and the list back before each test
 * function and each table row. The helpers at the end bring about a selection or a library entry
 * and confirm that it has taken effect, and the tests then call updateMenuEdit() or wait for the
 * controller to react by itself. The window and the view style are not reset by init(), so they
 * carry over from one row to the next.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "viewstyles.h"

#include <QAction>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

namespace {
// Which widget has the keyboard focus when the menu is updated. None means that the test gives the
// focus to no widget of its own.
enum class Focus { None, Button, LineEditWithSelection };
enum class List { Inbox, Dashboard, ReadOnlyShare };

// The commands whose state the table checks, by name.
const QList<QPair<QString, Controller::MenuAction>> &checkedCommands()
{
    static const QList<QPair<QString, Controller::MenuAction>> commands = {
        {QStringLiteral("Undo"), Controller::ActionUndo},
        {QStringLiteral("Cut"), Controller::ActionCut},
        {QStringLiteral("Copy"), Controller::ActionCopy},
        {QStringLiteral("Paste"), Controller::ActionPaste},
        {QStringLiteral("PasteAsTask"), Controller::ActionPasteAsTask},
        {QStringLiteral("Duplicate"), Controller::ActionDuplicate},
        {QStringLiteral("SelectAll"), Controller::ActionSelectAll},
        {QStringLiteral("Delete"), Controller::ActionDelete},
        {QStringLiteral("Deselect"), Controller::ActionDeselect},
        {QStringLiteral("AddAttachment"), Controller::ActionAddAttachment},
        {QStringLiteral("Convert"), Controller::ActionConvertToProject},
        {QStringLiteral("AddTask"), Controller::ActionAddTask},
        {QStringLiteral("AddDecision"), Controller::ActionAddDecision},
        {QStringLiteral("DeleteItem"), Controller::ActionDeleteItem},
    };
    return commands;
}
} // namespace

// Registers the enums with Qt's meta type system, so that they can be columns of a test table. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Focus)
Q_DECLARE_METATYPE(List)

class TestMenuState : public QObject
{
    Q_OBJECT

private slots:
    // Adds two Inbox tasks, the largest selection that the tests use, and one project that belongs
    // to somebody else.
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
        m_tasks << m_fixture.addInboxTask(QStringLiteral("First")) << m_fixture.addInboxTask(QStringLiteral("Second"));
        // An empty uid would mean that a task was not created, and the later lookups by uid depend
        // on both.
        QVERIFY(!m_tasks.contains(QString()));

        QSqlQuery insert(TestDatabase::master());
        QVERIFY(insert.prepare(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, "
                                              "deleted_flag) values (?, ?, ?, ?, 0)")));
        // The row names an owner in informonprogress and has a publish_flag of 0, and the cases
        // for a read-only share rest on this pair of values.
        insert.addBindValue(m_sharedProject);
        insert.addBindValue(QStringLiteral("Shared with me"));
        insert.addBindValue(QStringLiteral("owner@example.com"));
        insert.addBindValue(QStringLiteral("0"));
        QVERIFY(insert.exec());
    }

    // The expected lists depend on this state: with the history cleared, undo is in none of them,
    // and the text on the clipboard is what enables pasting as a task. Opening the Inbox makes the
    // two tasks available to selectTasks().
    void init()
    {
        m_controller->clearUndoHistory();
        QGuiApplication::clipboard()->setText(QStringLiteral("clipboard text"));
        m_controller->goToInbox();
    }

    // Each row names every command of checkedCommands() that must be enabled, and one that isn't
    // named must be disabled. The three commands in "adding" are available in all lists except the
    // read-only share, whatever the focus or selection.
    void updateMenuEdit_data()
    {
        QTest::addColumn<Focus>("focus");
        QTest::addColumn<int>("selectedTasks");
        QTest::addColumn<List>("list");
        QTest::addColumn<QStringList>("enabled");

        const QStringList adding = {QStringLiteral("AddTask"), QStringLiteral("AddDecision"), QStringLiteral("DeleteItem")};
        QTest::newRow("nothing focused or selected")
            << Focus::None << 0 << List::Inbox
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("SelectAll")} + adding);
        // Adding an attachment and converting to a project need exactly one task. Both are missing
        // from the next row, where two are selected, while duplicating and deleting work for any
        // number of selected tasks.
        QTest::newRow("one task selected")
            << Focus::None << 1 << List::Inbox
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("Duplicate"), QStringLiteral("SelectAll"),
                            QStringLiteral("Delete"), QStringLiteral("Deselect"), QStringLiteral("AddAttachment"),
                            QStringLiteral("Convert")}
                + adding);
        QTest::newRow("two tasks selected")
            << Focus::None << 2 << List::Inbox
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("Duplicate"), QStringLiteral("SelectAll"),
                            QStringLiteral("Delete"), QStringLiteral("Deselect")}
                + adding);
        // With a button focused, the list is the same as with nothing selected: the edit commands
        // act on the focused widget, and the selected task in the background doesn't count.
        QTest::newRow("another widget focused ignores the selection")
            << Focus::Button << 1 << List::Inbox
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("SelectAll")} + adding);
        // The only row with plain paste enabled. The clipboard has text in all rows, but it can be
        // pasted directly only into a text field, whereas pasting as a task needs no field.
        QTest::newRow("line edit with selected text")
            << Focus::LineEditWithSelection << 0 << List::Inbox
            << (QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                            QStringLiteral("PasteAsTask"), QStringLiteral("SelectAll"), QStringLiteral("Delete"),
                            QStringLiteral("Deselect")}
                + adding);
        // The dashboard differs from the Inbox in two ways. Duplicating is off even with a task
        // selected, and, as the next row shows, adding an attachment and converting stay on even
        // with nothing selected.
        QTest::newRow("dashboard with a task selected")
            << Focus::None << 1 << List::Dashboard
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("SelectAll"), QStringLiteral("Delete"),
                            QStringLiteral("Deselect"), QStringLiteral("AddAttachment"), QStringLiteral("Convert")}
                + adding);
        QTest::newRow("dashboard with nothing selected")
            << Focus::None << 0 << List::Dashboard
            << (QStringList{QStringLiteral("PasteAsTask"), QStringLiteral("SelectAll"),
                            QStringLiteral("AddAttachment"), QStringLiteral("Convert")}
                + adding);
        QTest::newRow("read-only shared project")
            << Focus::None << 1 << List::ReadOnlyShare << QStringList{QStringLiteral("SelectAll")};
        // Cut and copy work on the text field and stay enabled, but paste, delete and deselect are
        // off here, although the same field has them in the Inbox.
        QTest::newRow("read-only shared project, line edit keeps cut and copy")
            << Focus::LineEditWithSelection << 0 << List::ReadOnlyShare
            << QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("SelectAll")};
    }
    // Sets up the selection, the list and then the focus, and compares the enabled commands as a
    // whole. The focus comes last, directly before the update, so that no other step can take it
    // away again.
    void updateMenuEdit()
    {
        QFETCH(Focus, focus);
        QFETCH(int, selectedTasks);
        QFETCH(List, list);
        QFETCH(QStringList, enabled);

        // The tasks are selected while the Inbox opened by init() is the current list, as
        // selectTasks() looks them up in the dock's model.
        selectTasks(selectedTasks);
        if (list == List::Dashboard)
            chooseLibraryEntry(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        else if (list == List::ReadOnlyShare)
            chooseLibraryEntry(m_sharedProject);
        else
            chooseLibraryEntry(QStringLiteral("GLOBAL INBOX"));

        // Both widgets live on the stack and go away at the end of the row, so neither can keep
        // the focus for the next one.
        QPushButton button(QStringLiteral("other"));
        QLineEdit lineEdit(QStringLiteral("some typed text"));
        QWidget *focused = nullptr;
        if (focus == Focus::Button)
            focused = &button;
        if (focus == Focus::LineEditWithSelection) {
            lineEdit.selectAll();
            focused = &lineEdit;
        }
        if (focused) {
            focused->show();
            // A widget can hold the application's focus only in an active window, and activation
            // may arrive later through the event loop. So the test waits until the focus is really
            // there, since an update made too early would see the wrong widget.
            QApplication::setActiveWindow(focused);
            focused->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focused);
        }

        m_controller->updateMenuEdit();

        QStringList actual;
        for (const auto &command : checkedCommands()) {
            if (m_controller->menuAction(command.second)->isEnabled())
                actual << command.first;
        }
        // The comparison is sensitive to order, and the rows list their commands in a different
        // order from checkedCommands(). Sorting both sides leaves only the contents to matter.
        enabled.sort();
        actual.sort();
        QCOMPARE(actual, enabled);
    }

    // With nothing selected, undo depends on the history alone. One recorded change enables it,
    // while redo stays off because nothing has been undone yet.
    void undoHistoryKeepsUndoEnabled()
    {
        selectTasks(0);
        m_controller->gotNewUndoObject(new UndoRedoObject(3, m_tasks.first(), QStringLiteral("name"),
                                                          QStringLiteral("old"), QStringLiteral("new")));
        m_controller->updateMenuEdit();
        QVERIFY(m_controller->menuAction(Controller::ActionUndo)->isEnabled());
        QVERIFY(!m_controller->menuAction(Controller::ActionRedo)->isEnabled());
    }

    // On the dashboard an update leaves this command as it was. The three steps build on each
    // other: a selected task in the Inbox enables it, the dashboard keeps it enabled although the
    // selection is gone, and an update back in the Inbox disables it. Without the first step there
    // would be no enabled state to keep.
    void sendItemKeepsItsStateOnTheDashboard()
    {
        selectTasks(1);
        chooseLibraryEntry(QStringLiteral("GLOBAL INBOX"));
        m_controller->updateMenuEdit();
        QVERIFY(m_controller->menuAction(Controller::ActionSendItemByEmail)->isEnabled());
        selectTasks(0);
        chooseLibraryEntry(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        m_controller->updateMenuEdit();
        QVERIFY(m_controller->menuAction(Controller::ActionSendItemByEmail)->isEnabled());
        chooseLibraryEntry(QStringLiteral("GLOBAL INBOX"));
        m_controller->updateMenuEdit();
        QVERIFY(!m_controller->menuAction(Controller::ActionSendItemByEmail)->isEnabled());
    }

    // updateMenuEdit() is deliberately not called here: the controller has to notice the clipboard
    // by itself. The waiting checks run the event loop, so a change that is reported late still
    // counts.
    void clipboardChangeRefreshesTheMenu()
    {
        selectTasks(0);
        QGuiApplication::clipboard()->clear();
        QTRY_VERIFY(!m_controller->menuAction(Controller::ActionPasteAsTask)->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("again"));
        QTRY_VERIFY(m_controller->menuAction(Controller::ActionPasteAsTask)->isEnabled());
    }

    // The queries answer with a QVariant, and an invalid one means that there is no answer. Asked
    // for the view switch as a whole, the selected state is invalid, while the halves ending in -0
    // and -1 give true or false, as viewStyleCommandsShowTheirStyle() checks. On the dashboard the
    // AID filter is disabled and the sort button has no menu.
    void toolbarQueries()
    {
        chooseLibraryEntry(QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(m_controller->validateToolbarItemEnabled(QStringLiteral("XATB-QtMainTBIdentifierViewAs")),
                 QVariant(true));
        QVERIFY(!m_controller->validateToolbarItemSelected(QStringLiteral("XATB-QtMainTBIdentifierViewAs")).isValid());
        QCOMPARE(m_controller->validateToolbarItemToggleState(QStringLiteral("QtMainTBIdentifierAlignedSpacer")),
                 QVariant(400));
        QCOMPARE(m_controller->validateToolbarItemToggleState(QStringLiteral("QtMainTBIdentifierViewAIDFilter")),
                 QVariant(0));
        chooseLibraryEntry(QStringLiteral("INTERNAL PROJECT DASHBOARD"));
        QCOMPARE(m_controller->validateToolbarItemEnabled(QStringLiteral("XATB-QtMainTBIdentifierViewAIDFilter-2")),
                 QVariant(false));
        QCOMPARE(m_controller->validateToolbarItemEnabled(QStringLiteral("QtMainTBIdentifierChangePerspective")),
                 QVariant(true));
        QVERIFY(!m_controller->validateToolbarItemMenu(QStringLiteral("QtMainTBIdentifierSortMenu")));
    }

    // "Show Calendar", "Show Library" and the ribbon's calendar button are
    // marked while their dock is on screen: one that gave way for the task
    // list in a narrow window is not, and comes back marked as it widens.
    void sidePanelMarksFollowTheScreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("library");
        QTest::newRow("wide") << 1400 << true << true;
        QTest::newRow("the calendar gave way") << 700 << false << true;
        QTest::newRow("both gave way") << 400 << false << false;
        QTest::newRow("wide again") << 1400 << true << true;
    }
    void sidePanelMarksFollowTheScreen()
    {
        QFETCH(int, width);
        QFETCH(bool, calendar);
        QFETCH(bool, library);
        AIActionMapWidget *taskView = m_controller->mapWidget();
        // These calls say that a panel is wanted, which is separate from whether there is room for
        // it. Both are requested in each row, so only the width decides what is on screen.
        taskView->setCalendarDockVisible(true);
        taskView->setProjectDockVisible(true);
        QObject *ribbon = m_fixture.root()->findChild<QObject *>(QStringLiteral("mapExtRibbonBar"));
        QVERIFY(ribbon);
        m_fixture.root()->setProperty("width", width);
        // The marks may change only after the new layout has reached the controller, so they are
        // waited for. The ribbon's property is compared directly afterwards and must agree by
        // then.
        QTRY_COMPARE(m_controller->menuAction(Controller::ActionShowCalendar)->isChecked(), calendar);
        QTRY_COMPARE(m_controller->menuAction(Controller::ActionShowLibrary)->isChecked(), library);
        QCOMPARE(ribbon->property("calendarSidebarVisible").toBool(), calendar);
        // Both are still asked for: a wider window shows them again.
        QVERIFY(taskView->calendarDockIsVisible() && taskView->projectDockIsVisible());
    }

    // The rows come from the table of styles, so a new style is tested without a change here. A
    // null title means that the style has no command for that preview setting, and no row is made
    // for it.
    void viewStyleCommandsShowTheirStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("withPreview");
        for (const ViewStyleRow &row : ViewStyles::rows()) {
            for (const bool withPreview : {false, true}) {
                if (const char *title = row.menuTitleFor(withPreview))
                    QTest::newRow(title) << int(row.style) << withPreview;
            }
        }
    }

    void viewStyleCommandsShowTheirStyle()
    {
        QFETCH(int, style);
        QFETCH(bool, withPreview);
        const ViewStyleRow &row = ViewStyles::of(style);
        QAction *command = m_controller->viewStyleAction(row, withPreview);
        QVERIFY(command);
        QCOMPARE(command->text(), QString::fromLatin1(row.menuTitleFor(withPreview)));

        // Triggers the action as a click in the menu would, so the connection to the task view is
        // tested too and not just the lookup.
        command->trigger();
        const AIActionMapWidget *taskView = m_controller->mapWidget();
        QCOMPARE(int(taskView->mapStyle()), style);
        // Any number of preview lines other than 0 counts as having the preview.
        QCOMPARE(taskView->notePreviewLines() != 0, withPreview);
        // The menu marks this command alone; the tool bar its half of the switch.
        for (const ViewStyleRow &other : ViewStyles::rows()) {
            for (const bool preview : {false, true}) {
                // A style without a command for this preview setting gives a null action and is
                // skipped. For the others the mark must be on exactly when the action is the
                // triggered one, which makes the commands exclusive across styles and preview
                // settings.
                if (const QAction *action = m_controller->viewStyleAction(other, preview))
                    QCOMPARE(action->isChecked(), action == command);
            }
        }
        QCOMPARE(m_controller->validateToolbarItemSelected(QStringLiteral("XATB-QtMainTBIdentifierViewAs-0")),
                 QVariant(!withPreview));
        QCOMPARE(m_controller->validateToolbarItemSelected(QStringLiteral("XATB-QtMainTBIdentifierViewAs-1")),
                 QVariant(withPreview));

        // A reload keeps the style.
        m_controller->dock()->reload();
        QCOMPARE(int(taskView->mapStyle()), style);
        QCOMPARE(taskView->notePreviewLines() != 0, withPreview);
        QVERIFY(command->isChecked());
    }

    // Complements the test above, which starts from the style table and can't notice a command
    // that the table lacks. Here each command is looked up in the table: one left out would have 0
    // owners, and one used for two styles would have 2.
    void everyViewStyleCommandBelongsToOneStyle()
    {
        const Controller::MenuAction commands[] = {Controller::ActionTaskList, Controller::ActionTaskListWithPreview,
                                                   Controller::ActionTaskMap,  Controller::ActionTaskMapWithPreview,
                                                   Controller::ActionTaskWBS,  Controller::ActionTaskWBSWithPreview};
        for (const Controller::MenuAction command : commands) {
            int owners = 0;
            for (const ViewStyleRow &row : ViewStyles::rows()) {
                // The comparison gives 0 or 1 and is added to the count. A combination without a
                // command yields null, which is equal to none of the existing actions.
                for (const bool withPreview : {false, true})
                    owners += m_controller->viewStyleAction(row, withPreview) == m_controller->menuAction(command);
            }
            QVERIFY2(owners == 1, qPrintable(m_controller->menuAction(command)->text()));
        }
    }

private:
    // Replaces the selection in the task view with the first count tasks. The count can't be more
    // than the two tasks in m_tasks, and the list that holds them must be loaded, or the lookup
    // gives an invalid index. A count of 0 just clears the selection.
    void selectTasks(int count)
    {
        AIActionMapWidget *taskView = m_controller->mapWidget();
        ActionModel *model = m_controller->dock()->actionModel();
        QItemSelectionModel *selection = taskView->selectionModel();
        QVERIFY(selection);
        selection->clear();
        for (int i = 0; i < count; ++i) {
            const QModelIndex row = model->indexForUID(m_tasks.at(i), QString());
            QVERIFY(row.isValid());
            // Select without clearing adds each row to those already chosen, so the selection has
            // to be cleared once before the loop and not inside it.
            selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QCOMPARE(taskView->selectedItemUIDs().size(), count);
    }

    // Chooses an entry by setting the property on the QML library itself, so the uid takes the
    // same way to the task view as in the running scene. The comparison is made at once and needs
    // the binding to have passed the value on by then.
    void chooseLibraryEntry(const QString &uid)
    {
        QObject *library = m_fixture.root()->findChild<QObject *>(QStringLiteral("menu_content_"));
        QVERIFY(library);
        library->setProperty("selectedUID", uid);
        QCOMPARE(m_controller->mapWidget()->selectedLibraryUID(), uid);
    }

    ControllerFixture m_fixture;
    // Null until initTestCase() has started the fixture and taken the controller from it. The
    // tests don't delete it.
    Controller *m_controller = nullptr;
    QStringList m_tasks;
    const QString m_sharedProject = QStringLiteral("SHARED-PROJECT-1");
};

// The generated moc code follows the class, as the Q_OBJECT class is defined in this source file
// and not in a header.
QUORVANE_TEST_MAIN(TestMenuState)
#include "tst_menustate.moc"
