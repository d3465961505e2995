/*
 * Drives the program's Options window with clicks and key presses, then checks the outcome on the
 * screen, in the stored preferences and in the database. A test starts the program through
 * m_journey, prepares its tasks or settings, and calls openPreferences, which sets m_dialog. The
 * helpers for pages, buttons and combo boxes work on that pointer, so they have to come after it.
 * A modal dialog holds up the code that opens it, so its answer is prepared before the click or
 * command: by a timer for password dialogs, by FileDialogAnswer for file dialogs.
 */
#include "dbhandler.h"
#include "filedialoganswer.h"
#include "journeytest.h"
#include "levelpasswords.h"
#include "preferencesdialog.h"
#include "preferencestore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>

namespace {
// How often, in milliseconds, typeIntoPasswordDialog looks whether its dialog is ready for typing.
constexpr int AnswerPollMs = 100;

// Gives global screen coordinates, as the clicks need. The widget is dereferenced unchecked, so
// callers test a looked-up button or combo box for null first.
QPoint centreOf(QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The rows of the tasks table of a database file, by name, through a connection of its own.
QStringList taskNamesIn(const QString &file)
{
    // The name keeps this connection apart from the program's own, so opening and removing it
    // leaves that one alone.
    const QString name = QStringLiteral("journey file check");
    QStringList names;
    {
        // The inner block makes the query and the handle go away before removeDatabase is called;
        // Qt warns about a connection still in use if either of them is alive by then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Read only, so the check can't change the file or create one that doesn't exist.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // A file that can't be opened gives an empty list, just as a table without named rows
        // does.
        if (db.open()) {
            QSqlQuery query(QStringLiteral("select name from aiitems where name is not null and name <> ''"), db);
            while (query.next())
                names << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return names;
}
} // namespace

// The preferences window, as a user opens and uses it over the real program.
class PreferencesJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The tasks are added in reverse alphabetical order, "Banana bread" before "Apple pie", so
    // choosing "Alphabetically" has to swap them. Added the other way round, they would prove
    // nothing about the sort.
    void ctrlCommaOpensThePreferencesAndASortOrderShowsAtOnce()
    {
        const QString banana = QStringLiteral("Banana bread");
        const QString apple = QStringLiteral("Apple pie");
        STEP(m_journey->start());
        THEN(addTaskWithButton(banana));
        THEN(addTaskWithButton(apple));
        // indexOf gives -1 for a title that isn't shown, and -1 is less than any real position.
        // The comparison after the sort therefore also asks that the apple's index is at least 0.
        SEEN(m_journey->screen().titles().indexOf(banana) < m_journey->screen().titles().indexOf(apple));

        THEN(openPreferences());
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Options"));
        THEN(choosePage(QStringLiteral("Display")));
        THEN(chooseInComboBox(QStringLiteral("itemSortOrder2"), QStringLiteral("Alphabetically")));
        // 4 is the value stored for "Alphabetically". The fallback of -1 differs from it, so a
        // preference that was never written can't pass.
        SEEN(PreferenceStore::intValue(QStringLiteral("itemSortOrder2"), -1) == 4);
        // The list follows while the window is still open.
        SEEN(m_journey->screen().titles().indexOf(apple) >= 0
             && m_journey->screen().titles().indexOf(apple) < m_journey->screen().titles().indexOf(banana));
        qInfo().noquote() << "picture:" << m_journey->screenPicture(QStringLiteral("preferences-display"));

        THEN(clickButton(QStringLiteral("Close")));
        SEEN(!m_dialog->isVisible());
    }

    // Goes from the old database to a new one and back. The task "Pay the rent" tells the two
    // apart: it must vanish with the new file and return with the old one.
    void storageCreatesANewDatabaseAndSelectReturnsToTheOldOne()
    {
        const QString kept = QStringLiteral("Pay the rent");
        STEP(m_journey->start());
        THEN(addTaskWithButton(kept));
        // Passing false asks for the connection without opening it, as just its file name is
        // wanted. The name is read before the switch, because the same connection names the new
        // file afterwards.
        const QString old = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false)
                                .databaseName();
        const QString fresh = QDir::home().filePath(QStringLiteral("second tasks.qvd"));

        THEN(openPreferences());
        THEN(choosePage(QStringLiteral("Storage")));
        THEN(answerFileDialogWith(fresh, QStringLiteral("Create new...")));
        SEEN(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")) == fresh);
        SEEN(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false).databaseName()
             == fresh);
        // The new database is shown, empty.
        SEEN(!m_journey->screen().task(kept).isShown());
        // Read from the file itself, so a task merely hidden on the screen would still be found
        // here.
        QCOMPARE(taskNamesIn(fresh), QStringList());
        // The page is compared with the platform's own separators, while the preference above is
        // compared with Qt's forward slashes.
        QVERIFY(currentPageShows(QDir::toNativeSeparators(fresh)));

        THEN(answerFileDialogWith(old, QStringLiteral("Select...")));
        SEEN(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")) == old);
        SEEN(m_journey->screen().task(kept).isShown());
        // Exactly one named row may be left, so a task lost or doubled by switching back and forth
        // shows up here.
        QCOMPARE(taskNamesIn(old), QStringList{kept});
    }

    // Follows a task through three states: shown without a level, hidden once it has level 3, and
    // shown again after the level's password has been set and then entered for the authorisation.
    void aLevelThreePasswordSetUnderSecurityUnlocksLevelThreeTasks()
    {
        const QString secret = QStringLiteral("Merger memo");
        const QString password = QStringLiteral("vertraulich");
        STEP(m_journey->start());
        THEN(addTaskWithButton(secret));
        {
            // The task carries level 3, as a task from a colleague's database does.
            QSqlQuery query(QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName)));
            // The row is changed by SQL through the program's own connection, not through its task
            // model. The test therefore leaves the list with Ctrl+8 and comes back with Ctrl+1
            // before it expects the task to be hidden.
            query.prepare(QStringLiteral("update aiitems set protectionlevel = 3 where name = ?"));
            query.addBindValue(secret);
            QVERIFY(query.exec());
        }
        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().title == QLatin1String("Inbox"));
        SEEN(!m_journey->screen().task(secret).isShown());

        THEN(openPreferences());
        THEN(choosePage(QStringLiteral("Security")));
        QPushButton *levelThree = passwordButtonOfLevel(3);
        QVERIFY(levelThree);
        // The label tells whether the level has a password: "Set..." without one, "Change..." once
        // it is stored.
        QCOMPARE(levelThree->text(), QStringLiteral("Set..."));

        // Answered from inside the dialog's own loop, which the click starts.
        THEN(typeIntoPasswordDialog(levelThree, {password, QStringLiteral("Tab"), password, QStringLiteral("Return")}));
        SEEN(!QApplication::activeModalWidget());
        SEEN(levelThree->text() == QLatin1String("Change..."));
        QVERIFY(LevelPasswords::matches(3, password));
        QVERIFY(!QSettings().allKeys().join(QLatin1Char(' ')).contains(password));

        // The authorisation takes the new password, and the task shows.
        bool answered = false;
        // Queued before the command runs, because the authorisation asks in a modal dialog and the
        // lines after runCommand aren't reached until that is answered. The timer fires inside the
        // dialog's event loop. It may fire before the dialog is active, hence the wait inside.
        QTimer::singleShot(0, [&] {
            const auto asked = [] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                return dialog && dialog->isActiveWindow();
            };
            answered = QTest::qWaitFor(asked, StepTimeoutMs) && m_journey->type(password)
                       && m_journey->press(QStringLiteral("Return"));
        });
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionAuthorize));
        // answered is filled in by the timer's function, so it can be read no earlier than after
        // runCommand has returned. It stays false if the dialog didn't come up in time or a key
        // press failed.
        QVERIFY2(answered, qPrintable(m_journey->problem()));
        SEEN(m_journey->screen().task(secret).isShown());
    }

    // The Options window and its password dialog with the keyboard alone:
    // Tab and Shift+Tab walk the Network page's controls in the order they
    // are shown, what is typed is stored, Escape closes the window; in the
    // password dialog Escape stores nothing and Return stores the password.
    void optionsAndTheirPasswordDialogWithTheKeyboard()
    {
        const QString password = QStringLiteral("keys only");
        Journey::markReturningUser();
        // Stored before the program starts, so the Network page opens with this choice already
        // made and the manual proxy controls are there to be reached by Tab.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        STEP(m_journey->start());
        THEN(openPreferences());
        THEN(choosePage(QStringLiteral("Network")));
        // The walk starts from the page list, which the click in choosePage has left with the
        // focus. The first Tab must then land on the page's first control.
        SEEN(QApplication::focusWidget() == m_dialog->pageList());
        for (const char *control : {"networkUseSystemProxy", "networkManualProxyConnectionType",
                                    "networkManualProxyConnectionAddress"}) {
            STEP(m_journey->press(QStringLiteral("Tab")));
            // Waits for each control by name before the next Tab is sent, so a slow focus change
            // can't make the walk skip ahead. On failure the message names both the control that
            // has the focus and the expected one.
            QVERIFY2(QTest::qWaitFor([&] { return focusedName() == QLatin1String(control); }, StepTimeoutMs),
                     qPrintable(QStringLiteral("%1 has the focus, not %2").arg(focusedName(), QLatin1String(control))));
        }
        STEP(m_journey->type(QStringLiteral("127.0.0.1")));
        STEP(m_journey->press(QStringLiteral("Tab")));
        SEEN(focusedName() == QLatin1String("networkManualProxyConnectionPort"));
        STEP(m_journey->type(QStringLiteral("3128")));
        // Leaves the port field before the stored values are read, and checks the way back at the
        // same time.
        STEP(m_journey->press(QStringLiteral("shift+Tab")));
        SEEN(focusedName() == QLatin1String("networkManualProxyConnectionAddress"));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress"))
             == QLatin1String("127.0.0.1"));
        SEEN(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")) == QLatin1String("3128"));
        qInfo().noquote() << "picture:" << m_journey->screenPicture(QStringLiteral("preferences-network-keys"));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!m_dialog->isVisible());
        // Escape closes this window but takes nothing back: the port typed before is still stored.
        // In the password dialog below, Escape does discard the input.
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")),
                 QStringLiteral("3128"));

        THEN(openPreferences());
        THEN(choosePage(QStringLiteral("Security")));
        QPushButton *levelThree = passwordButtonOfLevel(3);
        QVERIFY(levelThree);
        // Escape after both fields are typed: nothing is stored.
        THEN(typeIntoPasswordDialog(levelThree, {password, QStringLiteral("Tab"), password,
                                                 QStringLiteral("shift+Tab"), QStringLiteral("Escape")}));
        SEEN(!QApplication::activeModalWidget());
        QVERIFY(!LevelPasswords::hasPassword(3));
        QCOMPARE(levelThree->text(), QStringLiteral("Set..."));
        // The same button is used again, because Escape closed just the password dialog and left
        // the Options window open.
        THEN(typeIntoPasswordDialog(levelThree, {password, QStringLiteral("Tab"), password, QStringLiteral("Return")}));
        SEEN(!QApplication::activeModalWidget());
        SEEN(levelThree->text() == QLatin1String("Change..."));
        QVERIFY(LevelPasswords::matches(3, password));
        QVERIFY(m_dialog->isVisible());
    }

private:
    // The menu's shortcut over the task view: Ctrl+,.
    void openPreferences(const QString &shortcut = QStringLiteral("ctrl+comma"))
    {
        STEP(m_journey->press(shortcut));
        // The assignment is part of the condition, so m_dialog is looked up afresh whenever the
        // condition is evaluated. It is null if no Options window is visible.
        SEEN((m_dialog = shownDialog()) && m_dialog->isActiveWindow());
    }

    // Searches the application's top-level widgets rather than asking the program for the window.
    // A hidden instance is passed over, so a window closed earlier doesn't count as open.
    static PreferencesDialog *shownDialog()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<PreferencesDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    void choosePage(const QString &label)
    {
        QListWidget *strip = m_dialog->pageList();
        const QList<QListWidgetItem *> items = strip->findItems(label, Qt::MatchExactly);
        // The label must match one row exactly; with none, items.first() below would have nothing
        // to return.
        QCOMPARE(items.size(), 1);
        // visualItemRect is relative to the list's viewport, not to the list widget, so the
        // viewport has to do the mapping to the screen.
        const QRect rect = strip->visualItemRect(items.first());
        ON_WINDOW(m_journey->input().click(strip->viewport()->mapToGlobal(rect.center())));
        // Also checks that the page number equals the row number, so the pages must stay in the
        // order of the list.
        SEEN(strip->currentItem() == items.first() && m_dialog->currentPage() == strip->row(items.first()));
    }

    // Takes the first stacked widget found in the window and expects it to be the one holding the
    // pages. m_dialog must be set.
    QWidget *currentPage() const { return m_dialog->findChild<QStackedWidget *>()->currentWidget(); }

    // A control's name, else its class.
    static QString focusedName()
    {
        const QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return QStringLiteral("nothing");
        return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                               : focused->objectName();
    }

    // The Security page's buttons read from the universal password's down to L5's.
    QPushButton *passwordButtonOfLevel(int level) const
    {
        QList<QPushButton *> buttons;
        for (QPushButton *button : currentPage()->findChildren<QPushButton *>()) {
            if (button->isVisible())
                buttons << button;
        }
        // findChildren follows the object tree, not the layout, so the buttons are sorted by
        // height. Mapping to the dialog makes the heights comparable even when the buttons have
        // different parents.
        std::sort(buttons.begin(), buttons.end(), [this](QPushButton *a, QPushButton *b) {
            return a->mapTo(m_dialog, QPoint()).y() < b->mapTo(m_dialog, QPoint()).y();
        });
        // Index 0 is the universal password's button, so level 0 is at 1, level 3 at 4 and level 5
        // at 6. With any other number of buttons this reckoning would point at the wrong one, so
        // the result is null and the caller's check fails.
        return buttons.size() == 7 ? buttons.value(level + 1) : nullptr;
    }

    // Clicks the button and, once its dialog has the focus, types each entry:
    // "Tab", "shift+Tab", "Return" and "Escape" as keys, the rest as text.
    // Shift+Tab must come back to the new password's field.
    void typeIntoPasswordDialog(QPushButton *button, const QStringList &entries)
    {
        const QStringList keys = {QStringLiteral("Tab"), QStringLiteral("shift+Tab"), QStringLiteral("Return"),
                                  QStringLiteral("Escape")};
        bool typed = false;
        QString wrongFocus;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        // The function uses this method's local variables by reference. That holds because the
        // timer is a local too: when the method returns, the timer and its connection go with it.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Not ready yet: the timer keeps running and looks again at the next tick.
            if (!dialog || !dialog->isActiveWindow() || !dialog->focusWidget())
                return;
            // Stopped before typing, since typing and waiting can process events, and another tick
            // would then start the entries a second time.
            answer.stop();
            // The field that has the focus when the dialog opens is taken as the new password's;
            // Shift+Tab is measured against it.
            QWidget *newPassword = dialog->focusWidget();
            typed = true;
            for (const QString &entry : entries) {
                // Once an entry fails, typed stays false and the remaining entries aren't sent.
                typed = typed && (keys.contains(entry) ? m_journey->press(entry) : m_journey->type(entry));
                if (typed && entry == QLatin1String("shift+Tab")
                    && !QTest::qWaitFor([&] { return dialog->focusWidget() == newPassword; }, StepTimeoutMs))
                    wrongFocus = QStringLiteral("Shift+Tab did not come back to the new password");
            }
        });
        // Started before the click, which may not return until the modal dialog has been closed.
        answer.start();
        ON_WINDOW(m_journey->input().click(centreOf(button)));
        // Still false if no dialog ever became ready, so a button that opens nothing fails here.
        SEEN(typed);
        QVERIFY2(wrongFocus.isEmpty(), qPrintable(wrongFocus));
    }

    bool currentPageShows(const QString &text) const
    {
        for (QLineEdit *field : currentPage()->findChildren<QLineEdit *>()) {
            if (field->isVisible() && field->text() == text)
                return true;
        }
        return false;
    }

    void chooseInComboBox(const QString &key, const QString &item)
    {
        // The combo box carries the preference's key as its object name.
        auto *combo = m_dialog->findChild<QComboBox *>(key);
        QVERIFY(combo && combo->isVisible());
        ON_WINDOW(m_journey->input().click(centreOf(combo)));
        SEEN(combo->view()->isVisible());
        const int row = combo->findText(item);
        QVERIFY(row >= 0);
        // The popup's rows are laid out in its viewport, so the rectangle is mapped through that,
        // as in choosePage.
        const QRect rect = combo->view()->visualRect(combo->model()->index(row, 0));
        ON_WINDOW(m_journey->input().click(combo->view()->viewport()->mapToGlobal(rect.center())));
        SEEN(!combo->view()->isVisible() && combo->currentText() == item);
    }

    QPushButton *buttonOnPage(const QString &label) const
    {
        // Searches the whole window, not just the page, which is how "Close" is found as well.
        // Visibility rules out buttons on the other pages; the first match wins.
        for (QPushButton *button : m_dialog->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text() == label)
                return button;
        }
        return nullptr;
    }

    void clickButton(const QString &label)
    {
        QPushButton *button = buttonOnPage(label);
        QVERIFY2(button, qPrintable(label));
        ON_WINDOW(m_journey->input().click(centreOf(button)));
    }

    // The button opens a file dialog, answered with the path typed and Return.
    void answerFileDialogWith(const QString &path, const QString &button)
    {
        // Made before the click, so that it is in place when the file dialog opens.
        FileDialogAnswer answer(m_journey->input(), path);
        THEN(clickButton(button));
        // Either outcome ends the wait, so a reported problem is shown by the next line instead of
        // running into the time limit.
        SEEN(answer.answered() || !answer.problem().isEmpty());
        QVERIFY2(answer.answered(), qPrintable(answer.problem()));
        SEEN(!QApplication::activeModalWidget());
    }

    QString report() const override
    {
        // A test may fail before the program has a window, so both pointers are checked before the
        // screen is read.
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The screen shows list %1 with tasks: %2")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    // Not owned here. Set by openPreferences and used without a null check by most helpers.
    PreferencesDialog *m_dialog = nullptr;
};

// The .moc file has to be included below because the Q_OBJECT class is declared in a .cpp file.
JOURNEY_MAIN(PreferencesJourneys)
#include "tst_preferencesjourneys.moc"
