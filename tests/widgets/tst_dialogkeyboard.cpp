/*
 * Works the dialogs with key presses and checks where the focus goes, how a dialog closes and what
 * it leaves behind. A name from the data tables becomes a dialog together with a function that
 * tells its outcome, and the focused widget becomes the word the tables use for it. Keys go to
 * whatever has the focus, so a test shows its dialog and waits for the active window before it
 * types. Settings are emptied before each row, and what a dialog has to find stored is written
 * before it is created.
 */
#include "cloudpage.h"
#include "levelpasswords.h"
#include "preferencesdialog.h"
#include "preferencestore.h"
#include "securitypage.h"
#include "startupvalues.h"
#include "testenvironment.h"
#include "xaauthenticatedialog.h"
#include "xachangepassworddialog.h"
#include "xaexportmanager.h"
#include "xaimportfromtemplatemanager.h"
#include "xamessagebox.h"
#include "xaprintmanager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The tables compare buttons and labels by their English texts, so this language is set before
// each row.
constexpr int EnglishLanguage = 1;
// With this choice the network page lets the Tab key reach the address, port and login fields.
constexpr int ManualProxy = 2;
// Typed as well as stored: the "authorize" rows reach level 3 only because both are the same text.
const QString StoredLevel3Password = QStringLiteral("three");
// Typed into the focused field: a Tab or a Shift+Tab between the parts.
const QString TabPress = QStringLiteral("<Tab>");
// Parts are compared with these markers as a whole, so a text that merely contains one is still
// typed letter by letter.
const QString BacktabPress = QStringLiteral("<Backtab>");

// A dialog as the program opens it, and what it leaves behind after its
// keys: what it emitted, what it stored.
struct OpenedDialog
{
    // Owns the dialog and, through the dialog, the spy that the outcome may read.
    std::unique_ptr<QDialog> dialog;
    // Holds plain pointers to the dialog or its spy, so it may be called only while the dialog
    // lives. Dialogs without an outcome of their own keep this default, which the tables match
    // with an empty string.
    std::function<QString()> outcome = [] { return QString(); };
};

OpenedDialog openDialog(const QString &name)
{
    // A name that no branch knows leaves the dialog empty, and the table tests check for that
    // first.
    OpenedDialog opened;
    if (name == QLatin1String("authorize")) {
        auto *dialog = new XAAuthenticateDialog;
        opened.dialog.reset(dialog);
        // Asked after the dialog has closed: closing only hides it, and it is deleted with its
        // owner.
        opened.outcome = [dialog] { return QStringLiteral("level %1").arg(dialog->authenticationLevel()); };
    } else if (name.startsWith(QLatin1String("new password"))) {
        auto *dialog = new XAChangePasswordDialog;
        // The level is set before the dialog is shown; whether that level already has a password
        // decides which fields the tables expect.
        dialog->setLevel(3);
        opened.dialog.reset(dialog);
    } else if (name == QLatin1String("report")) {
        auto *dialog = new XAExportManager;
        // The list is loaded before the dialog opens, so that there is something for Return to
        // accept.
        dialog->loadTemplateList(TemplateCatalogueDialog::CurrentViewMode);
        auto *spy = new QSignalSpy(dialog, &XAExportManager::exportWithTemplateRequested);
        // The dialog becomes the parent of the spy and deletes it, which keeps the pointer in the
        // outcome valid exactly as long as the dialog.
        spy->setParent(dialog);
        opened.dialog.reset(dialog);
        opened.outcome = [spy] {
            if (spy->isEmpty())
                return QStringLiteral("no report");
            // A request with nothing in it is told apart from no request at all, so a report sent
            // empty cannot pass as a report.
            return spy->first().first().toString().isEmpty() ? QStringLiteral("empty report") : QStringLiteral("report");
        };
    } else if (name == QLatin1String("project template")) {
        auto *dialog = new XAImportFromTemplateManager;
        dialog->loadTemplateList(TemplateCatalogueDialog::CurrentViewMode);
        auto *spy = new QSignalSpy(dialog, &XAImportFromTemplateManager::importProjectFromTemplateFileRequested);
        spy->setParent(dialog);
        opened.dialog.reset(dialog);
        // The path differs from one installation to another, so only the suffix of the chosen file
        // is compared.
        opened.outcome = [spy] {
            return spy->isEmpty() ? QStringLiteral("no project") : QFileInfo(spy->first().first().toString()).suffix();
        };
    } else if (name == QLatin1String("message")) {
        auto *dialog = new XAMessageBox;
        // All three buttons get texts of their own, because the tables tell the focused button by
        // its text.
        dialog->setText(QStringLiteral("Delete the backup?"));
        dialog->setInfoButtonText(QStringLiteral("Info"));
        dialog->setCancelButtonText(QStringLiteral("Keep"));
        dialog->setConfirmButtonText(QStringLiteral("Delete"));
        opened.dialog.reset(dialog);
    } else if (name == QLatin1String("print")) {
        opened.dialog = std::make_unique<XAPrintManager>();
    } else if (name.startsWith(QLatin1String("options "))) {
        auto *dialog = new PreferencesDialog;
        // The page number follows the space: "options 5" opens page 5.
        dialog->selectPage(name.section(QLatin1Char(' '), 1).toInt());
        auto *spy = new QSignalSpy(dialog, &PreferencesDialog::iconSettingsChanged);
        spy->setParent(dialog);
        opened.dialog.reset(dialog);
        // The options dialog is expected to tell the icon settings when it closes, even when
        // Escape closes it.
        opened.outcome = [spy] { return spy->isEmpty() ? QStringLiteral("icons not told") : QStringLiteral("icons told"); };
    }
    return opened;
}

// A control as the user tells it: a button by its text, a named control by
// its name, a field by the label on its left.
QString described(QWidget *widget)
{
    // The order of the checks matters: a button is named by its text even if it has an object
    // name, and the label is searched only when both are missing.
    if (!widget)
        return QStringLiteral("nothing");
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text().isEmpty() ? QStringLiteral("icon button") : button->text().remove(QLatin1Char('&'));
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    // Field and labels are converted to window coordinates, since they may sit in different
    // containers and their own positions could not be compared.
    const QRect field(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    const QLabel *nearest = nullptr;
    for (const QLabel *label : widget->window()->findChildren<QLabel *>()) {
        const QRect at(label->mapTo(widget->window(), QPoint(0, 0)), label->size());
        // A label counts when it is visible, its height covers the middle line of the field, and
        // it ends before the field starts.
        if (label->isVisible() && at.top() <= field.center().y() && at.bottom() >= field.center().y()
            && at.right() <= field.left() && (!nearest || at.right() > nearest->mapTo(widget->window(), QPoint()).x()))
            nearest = label;
    }
    // The class name is the last resort. The page list of the options dialog is recognised that
    // way, as "QListWidget".
    return nearest ? nearest->text() : QString::fromLatin1(widget->metaObject()->className());
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Without a focused widget the key goes to the active window. The options dialog may open like
    // that, and its first Tab then still has somewhere to go.
    QTest::keyClick(focused() ? focused() : QApplication::activeWindow(), key, modifiers);
}

void typeInto(const QStringList &typed)
{
    // The focus is looked up again for each part, so text after a Tab goes to the field the Tab
    // led to.
    for (const QString &part : typed) {
        if (part == TabPress)
            press(Qt::Key_Tab);
        else if (part == BacktabPress)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClicks(focused(), part);
    }
}

void storePasswordOfLevel3()
{
    // In a helper a failed check returns from the helper only; the test is marked as failed, but
    // its caller goes on.
    QVERIFY(LevelPasswords::setPassword(3, StoredLevel3Password));
}
} // namespace

// The widget dialogs with the keyboard alone: Tab and Shift+Tab walk their
// controls in the order they are shown, Return does the default action and
// Escape closes them without it.
class TestDialogKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row. The language is written after the clearing, which would otherwise
    // be free to remove it.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
        PreferenceStore::setValue(QStringLiteral("appLanguage"), EnglishLanguage);
        setApplicationDirectory(QStringLiteral(PROGRAM_DIR));
    }

    void tabFollowsTheShownOrder_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("level3Stored");
        QTest::addColumn<QString>("opensOn");
        // The focus after each Tab, once round.
        QTest::addColumn<QStringList>("tabs");
        // The page list has neither an object name nor a label beside it, so described gives its
        // class name.
        const QString strip = QStringLiteral("QListWidget");
        // The last entry is the control the dialog opened on, so the list also proves that the
        // walk closes into a circle.
        QTest::newRow("authorize") << "authorize" << false << "Password:"
                                   << QStringList{"Authorize", "De-Authorize", "Cancel", "Password:"};
        QTest::newRow("first password of a level")
            << "new password" << false << "New Password:"
            << QStringList{"Confirm Password:", "Set new Password", "Cancel", "New Password:"};
        // Once the level has a password, the dialog asks for the current one first, and the walk
        // is one field longer than in the row above.
        QTest::newRow("changed password of a level")
            << "new password" << true << "Current Password:"
            << QStringList{"New Password:", "Confirm Password:", "Set new Password", "Cancel", "Current Password:"};
        QTest::newRow("report") << "report" << false << "Create Report"
                                << QStringList{"Reveal", "Select...", "User Defined Template...", "Cancel", "Create Report"};
        QTest::newRow("project template") << "project template" << false << "Create Project"
                                          << QStringList{"User Defined Template...", "Cancel", "Create Project"};
        // The message box opens on its default button.
        QTest::newRow("message") << "message" << false << "Delete" << QStringList{"Info", "Keep", "Delete"};
        QTest::newRow("print") << "print" << false << "listTypeBox"
                               << QStringList{"Save as PDF...", "Cancel", "Print", "listTypeBox"};
        // The opening focus is left open for the options pages. The walk begins where the first
        // Tab lands, and that control stands at the end again to close the circle.
        QTest::newRow("options, generic")
            << "options 0" << false << QString()
            << QStringList{"appIconBadge",
                           "Enable Global Shortcut",
                           "CTRL",
                           "ALT",
                           "Windows Key",
                           "SHIFT",
                           "globalHotkeyQuickAddLetter",
                           "Next Review Date",
                           "Start Date",
                           "Due Date",
                           "notificationOnScreenTime",
                           "dropFramePosition",
                           "dropFrameTimeOffsetToday",
                           "dropFrameTimeOffsetTomorrow",
                           "appLanguage",
                           "Close",
                           strip,
                           "appIconBadge"};
        QTest::newRow("options, manual proxy with login")
            << "options 5" << false << QString()
            << QStringList{"networkUseSystemProxy",
                           "networkManualProxyConnectionType",
                           "networkManualProxyConnectionAddress",
                           "networkManualProxyConnectionPort",
                           "Requires Login",
                           "networkManualProxyConnectionUser",
                           "networkManualProxyConnectionPassword",
                           "Test Connection",
                           "Close",
                           strip,
                           "networkUseSystemProxy"};
        // The button without a text lies between the two credentials, so two Tabs lead from the
        // address to the password.
        QTest::newRow("options, cloud")
            << "options 6" << false << QString()
            << QStringList{"Email:", "icon button", "Password:", "Info...", "Instant Sign Up", "Log In", "Forgot...",
                           "About Zanderwick SKARNEL4", "Close", strip, "Email:"};
    }

    void tabFollowsTheShownOrder()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, level3Stored);
        QFETCH(QString, opensOn);
        QFETCH(QStringList, tabs);
        // Set for all rows and before the dialog is created. The network row depends on both
        // values, because its table includes the manual fields and the login.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), ManualProxy);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        if (level3Stored)
            storePasswordOfLevel3();
        OpenedDialog opened = openDialog(dialog);
        QVERIFY(opened.dialog);
        opened.dialog->show();
        // A window that is not active has no focused widget, and the walk below would then measure
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(opened.dialog.get()));
        if (!opensOn.isEmpty())
            QCOMPARE(described(focused()), opensOn);

        QStringList walked;
        // The whole walk is collected before it is compared, so a failure shows the complete lists
        // and not just the first wrong step.
        for (int tab = 0; tab < tabs.size(); ++tab) {
            press(Qt::Key_Tab);
            walked << described(focused());
        }
        QCOMPARE(walked, tabs);
        QStringList back;
        // The focus now stands on the last entry, so the way back needs one step less. For
        // "authorize" it passes "Cancel", "De-Authorize" and "Authorize"; prepending turns that
        // round, and it must equal the list without its last entry.
        for (int tab = tabs.size() - 2; tab >= 0; --tab) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(described(focused()));
        }
        QCOMPARE(back, tabs.mid(0, tabs.size() - 1));
    }

    void returnAcceptsAndEscapeCancels_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("outcome");
        // The same password is typed for Return and for Escape, so level 3 against level 0 comes
        // from the key alone.
        const QStringList password{StoredLevel3Password};
        QTest::newRow("authorize, Return") << "authorize" << password << int(Qt::Key_Return) << int(QDialog::Accepted)
                                           << "level 3";
        QTest::newRow("authorize, Escape") << "authorize" << password << int(Qt::Key_Escape) << int(QDialog::Rejected)
                                           << "level 0";
        QTest::newRow("report, Return") << "report" << QStringList() << int(Qt::Key_Return) << int(QDialog::Accepted)
                                        << "report";
        QTest::newRow("report, Escape") << "report" << QStringList() << int(Qt::Key_Escape) << int(QDialog::Rejected)
                                        << "no report";
        // The suffix shows that a template file was chosen without anything being selected by
        // hand.
        QTest::newRow("project template, Return") << "project template" << QStringList() << int(Qt::Key_Return)
                                                  << int(QDialog::Accepted) << "qvt";
        QTest::newRow("project template, Escape") << "project template" << QStringList() << int(Qt::Key_Escape)
                                                  << int(QDialog::Rejected) << "no project";
        QTest::newRow("message, Return") << "message" << QStringList() << int(Qt::Key_Return) << int(QDialog::Accepted)
                                         << QString();
        QTest::newRow("message, Escape") << "message" << QStringList() << int(Qt::Key_Escape) << int(QDialog::Rejected)
                                         << QString();
        // On a button the message box's keys press that button.
        QTest::newRow("message, Return on Info") << "message" << QStringList{TabPress} << int(Qt::Key_Return)
                                                 << int(XAMessageBox::InfoChosen) << QString();
        // One step back from the default button "Delete" is "Keep", so Return there rejects: the
        // focused button goes before the default one.
        QTest::newRow("message, Return on Keep") << "message" << QStringList{BacktabPress} << int(Qt::Key_Return)
                                                 << int(QDialog::Rejected) << QString();
        // Tab leads from "Delete" to "Info" and then to "Keep". The Enter key of the number pad
        // has to act like Return.
        QTest::newRow("message, Enter on Keep") << "message" << QStringList{TabPress, TabPress} << int(Qt::Key_Enter)
                                                << int(QDialog::Rejected) << QString();
        // Three Tabs go round once and end on "Delete" again, where Space presses the button.
        QTest::newRow("message, Space on Delete, round")
            << "message" << QStringList{TabPress, TabPress, TabPress} << int(Qt::Key_Space) << int(QDialog::Accepted)
            << QString();
        QTest::newRow("message, Escape on Info") << "message" << QStringList{TabPress} << int(Qt::Key_Escape)
                                                 << int(QDialog::Rejected) << QString();
        // Rejected is the expected result here, yet the icon settings are still told.
        QTest::newRow("options, Escape") << "options 0" << QStringList() << int(Qt::Key_Escape)
                                         << int(QDialog::Rejected) << "icons told";
    }

    void returnAcceptsAndEscapeCancels()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, typed);
        QFETCH(int, key);
        QFETCH(int, result);
        QFETCH(QString, outcome);
        // Stored for all rows, though only the "authorize" rows type it.
        storePasswordOfLevel3();
        OpenedDialog opened = openDialog(dialog);
        QVERIFY(opened.dialog);
        QSignalSpy finished(opened.dialog.get(), &QDialog::finished);
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(opened.dialog.get()));
        // Without templates Return would have nothing to choose, so an empty list is reported here
        // and not as a wrong result later.
        if (dialog == QLatin1String("report") || dialog == QLatin1String("project template"))
            QVERIFY(opened.dialog->findChild<QListWidget *>()->count() > 0);
        typeInto(typed);
        press(Qt::Key(key));

        QVERIFY(!opened.dialog->isVisible());
        // Exactly one signal: a key handled by both the focused button and the dialog would close
        // it twice.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        // Read while the opened dialog is still in scope, since the function points into it.
        QCOMPARE(opened.outcome(), outcome);
    }

    // Return in an option page's control changes nothing but that control:
    // no button of the page, shown or hidden, is pressed for it.
    void optionsReturnPressesNoPageButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("storage, backup frequency") << 4 << "prefBackupFrequencySelection";
        QTest::newRow("network, proxy address") << 5 << "networkManualProxyConnectionAddress";
    }

    void optionsReturnPressesNoPageButton()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), ManualProxy);
        // Has to exist before Return is pressed. It records the captions of file choosers, so a
        // button that opens one is noticed.
        FakeFileChooser files;
        OpenedDialog opened = openDialog(QStringLiteral("options %1").arg(page));
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(opened.dialog.get()));
        // Stops at the wanted control or after ten Tabs; the comparison that follows tells which
        // of the two it was.
        for (int tab = 0; tab < 10 && described(focused()) != control; ++tab)
            press(Qt::Key_Tab);
        QCOMPARE(described(focused()), control);
        press(Qt::Key_Return);
        // No caption means that no file chooser was asked for by this key.
        QCOMPARE(files.captions, QStringList());
        QVERIFY(opened.dialog->isVisible());
        QCOMPARE(described(focused()), control);
    }

    // Return in the Cloud page's credentials logs in as its Log In button
    // does: a password too short is refused with the page's word.
    void cloudCredentialsLogInWithReturn()
    {
        OpenedDialog opened = openDialog(QStringLiteral("options 6"));
        auto *page = opened.dialog->findChild<CloudPage *>();
        opened.dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(opened.dialog.get()));
        // Kept from before the typing, so that the last comparison can prove the refusal was not
        // already on the page.
        const QString greeting = page->statusText();
        // The options dialog need not open with the focus in the page; the first Tab leads to the
        // address.
        press(Qt::Key_Tab);
        QCOMPARE(described(focused()), QStringLiteral("Email:"));
        // The second Tab passes the icon button. The password has five characters, one less than
        // the six the message asks for, so the answer comes as a refusal on the page.
        typeInto({QStringLiteral("walker@example.org"), TabPress, TabPress, QStringLiteral("short")});
        QCOMPARE(described(focused()), QStringLiteral("Password:"));
        press(Qt::Key_Return);
        QCOMPARE(page->statusText(),
                 QStringLiteral("Enter valid email address and a password with at least 6 characters."));
        QVERIFY(page->statusText() != greeting);
        QVERIFY(opened.dialog->isVisible());
    }

    // The Security page's password dialog typed through: Return stores the
    // new password, Escape stores nothing.
    void securityPagePasswordByKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }

    void securityPagePasswordByKeyboard()
    {
        QFETCH(int, key);
        QFETCH(bool, stored);
        SecurityPage page;
        page.show();
        bool typed = false;
        // The timer is started first because showPasswordDialogForLevel does not return until its
        // dialog is closed. The function runs inside that modal loop, and the local variables it
        // refers to are still alive then.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog)
                QApplication::setActiveWindow(dialog);
            // If the dialog cannot be typed into, it is rejected; otherwise the modal loop would
            // wait for ever. The flag then stays false, and the test fails instead of hanging.
            if (!dialog || !QTest::qWaitForWindowActive(dialog) || !focused() || focused()->window() != dialog) {
                if (dialog)
                    dialog->reject();
                return;
            }
            // Typed twice, for the new password and its confirmation. No password is stored for
            // the level here, so there is no field for a current one.
            typeInto({QStringLiteral("new one"), TabPress, QStringLiteral("new one")});
            // Set before the last key, which closes the dialog and ends the loop.
            typed = true;
            press(Qt::Key(key));
        });
        page.showPasswordDialogForLevel(3);
        QVERIFY(typed);
        // Both questions must agree: after Escape the typed text does not match, and the level has
        // no password at all.
        QCOMPARE(LevelPasswords::matches(3, QStringLiteral("new one")), stored);
        QCOMPARE(LevelPasswords::hasPassword(3), stored);
    }
};

// Provides the start of the program for the class above, whose moc output is included last because
// the class is defined here.
QUORVANE_TEST_MAIN(TestDialogKeyboard)
#include "tst_dialogkeyboard.moc"
