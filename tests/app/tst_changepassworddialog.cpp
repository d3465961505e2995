/*
 * Fills in XAChangePasswordDialog, presses its button and checks whether it closes or shows a
 * message. The rule behind most rows is that, once a password is stored, the current one must
 * belong to the same or a higher level. The dialog only hands the new password back through
 * newPassword(), so the tests also compare the stored values before and after. init() removes all
 * passwords before each row, and storePasswords() puts in those the row needs.
 */
#include "levelpasswords.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xachangepassworddialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// All levels that can hold a password, with 99 for the universal one. Both the clean-up and the
// before and after comparison walk this list, so a level missing here would be neither reset nor
// watched.
const QList<int> Levels = {0, 1, 2, 3, 4, 5, 99};
const QString Mismatch = QStringLiteral("New Password and Confirmation do not match. Pleasy verify.");
const QString WrongCurrent = QStringLiteral("Input for Current Password is wrong. Please verify.");

// "3=three" stores the password "three" for level 3.
void storePasswords(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // QVERIFY leaves just this helper when it fails, which is why the helper returns void; the
        // test is still marked as failed.
        QVERIFY(LevelPasswords::setPassword(parts.at(0).toInt(), parts.at(1)));
    }
}

// The fields top to bottom: current, new, confirmation.
QList<QLineEdit *> fields(XAChangePasswordDialog &dialog)
{
    // findChildren() follows the object tree, not the screen, so the fields are sorted by their
    // vertical position. Positions are settled by the layout, hence callers show the dialog first.
    QList<QLineEdit *> found = dialog.findChildren<QLineEdit *>();
    std::sort(found.begin(), found.end(), [](QLineEdit *a, QLineEdit *b) { return a->y() < b->y(); });
    return found;
}

// Returns whichever of the two messages a label carries, or an empty string, which the rows use
// for "no complaint".
QString shownMessage(XAChangePasswordDialog &dialog)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == Mismatch || label->text() == WrongCurrent)
            return label->text();
    }
    return QString();
}
} // namespace

class TestChangePasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        for (int level : Levels)
            PreferenceStore::remove(QStringLiteral("PWLevel%1").arg(level));
    }

    void checksBeforeAccepting_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        const QStringList three{"3=three"};
        QTest::newRow("first password") << QStringList() << 3 << "" << "new" << "new" << "";
        QTest::newRow("first password, two empty fields") << QStringList() << 3 << "" << "" << "" << "";
        QTest::newRow("mismatch is checked first") << three << 3 << "three" << "new" << "neu" << Mismatch;
        QTest::newRow("wrong current password") << three << 3 << "thre" << "new" << "new" << WrongCurrent;
        QTest::newRow("change with the right password") << three << 3 << "three" << "new" << "new" << "";
        QTest::newRow("removal by two empty fields") << three << 3 << "three" << "" << "" << "";
        // Level 99 has no password yet, but level 3 has one, so an empty current password is
        // refused. The next row passes with "three", the highest one stored.
        QTest::newRow("universal set-up refused without an existing password")
            << three << 99 << "" << "u" << "u" << WrongCurrent;
        QTest::newRow("universal set-up with the highest stored password")
            << three << 99 << "three" << "u" << "u" << "";
        QTest::newRow("lower level with a higher password") << three << 1 << "three" << "one" << "one" << "";
        QTest::newRow("lower level without a password") << three << 1 << "" << "one" << "one" << WrongCurrent;
        // With passwords at levels 2 and 4 and level 3 to be set, "two" comes from below and is
        // refused, while "four" comes from above and is accepted in the next row.
        QTest::newRow("lower password for a higher level")
            << QStringList{"2=two", "4=four"} << 3 << "two" << "x" << "x" << WrongCurrent;
        QTest::newRow("higher password for a lower level")
            << QStringList{"2=two", "4=four"} << 3 << "four" << "x" << "x" << "";
        QTest::newRow("universal password for any level") << QStringList{"99=all"} << 5 << "all" << "x" << "x" << "";
    }

    void checksBeforeAccepting()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, level);
        QFETCH(QString, current);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        storePasswords(stored);
        // Takes the stored text of every level, not just of the one being changed, so a write to
        // any of them would be noticed.
        QStringList storedBefore;
        for (int each : Levels)
            storedBefore << PreferenceStore::stringValue(LevelPasswords::key(each));
        XAChangePasswordDialog dialog;
        dialog.setLevel(level);
        dialog.show();
        const QList<QLineEdit *> edits = fields(dialog);
        QCOMPARE(edits.size(), 3);
        // There is nothing to ask for while no level has a password, so the field for the current
        // one is enabled only when something is stored. setText() below works on a disabled field
        // too.
        QCOMPARE(edits.at(0)->isEnabled(), !stored.isEmpty());
        for (QLineEdit *edit : edits)
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
        edits.at(0)->setText(current);
        edits.at(1)->setText(newPassword);
        edits.at(2)->setText(confirmation);

        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("&Set new Password"))
                button->click();
        }
        // An empty expected message means acceptance: the dialog closes and offers the new
        // password. Otherwise it stays open with the message.
        QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
        QCOMPARE(shownMessage(dialog), message);
        if (message.isEmpty())
            QCOMPARE(dialog.newPassword(), newPassword);
        // The dialog itself stores nothing.
        QStringList storedAfter;
        for (int each : Levels)
            storedAfter << PreferenceStore::stringValue(LevelPasswords::key(each));
        QCOMPARE(storedAfter, storedBefore);
    }

    void titleNamesTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::newRow("level 3") << 3 << "Set new Password for Classification L3";
        QTest::newRow("level 0") << 0 << "Set new Password for Classification L0";
        QTest::newRow("universal") << 99 << "Set new Universal Password";
        // 7 is not a known level, so setLevel() leaves the title a new dialog starts with, that of
        // L0.
        QTest::newRow("unknown level keeps the title") << 7 << "Set new Password for Classification L0";
    }

    void titleNamesTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, title);
        XAChangePasswordDialog dialog;
        // The dialog is not shown here: setLevel() alone has to change the label. On failure all
        // label texts are listed.
        dialog.setLevel(level);
        QStringList texts;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY2(texts.contains(title), qPrintable(texts.join(QLatin1String(" | "))));
    }

    void cancelChangesNothing()
    {
        storePasswords({"3=three"});
        XAChangePasswordDialog dialog;
        dialog.setLevel(3);
        dialog.show();
        // Escape is how QDialog rejects by default; the old password must still match afterwards.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(LevelPasswords::matches(3, QStringLiteral("three")));
    }
};

QUORVANE_TEST_MAIN(TestChangePasswordDialog)
#include "tst_changepassworddialog.moc"
