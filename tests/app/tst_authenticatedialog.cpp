/*
 * Types passwords into XAAuthenticateDialog, presses its buttons and checks which level is
 * unlocked and what the preferences hold afterwards. initTestCase() stores a mix of salted
 * passwords, plain digests and one unusable value, which the tests share. Level 0 is left out
 * there because the test for replacing a digest sets and changes it itself.
 */
#include "levelpasswords.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xaauthenticatedialog.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// The unsalted form an earlier version stored.
QByteArray oldDigest(const QString &password)
{
    // The raw 20 bytes of the SHA-1, not their hex text.
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
}

// Compares the whole label, including the "&" of the shortcut. Callers use the result without a
// check, so the text they pass must match exactly.
QPushButton *button(XAAuthenticateDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}
} // namespace

class TestAuthenticateDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Stored by an earlier version and by this one.
        PreferenceStore::setValue(QStringLiteral("PWLevel3"), oldDigest(QStringLiteral("level three")));
        // Two pairs share a password across both storage forms: 99 with 1, and 2 with 5. The
        // salted entry is the higher one in the first pair and the lower one in the second, so the
        // level decides and not the form.
        QVERIFY(LevelPasswords::setPassword(99, QStringLiteral("universal")));
        PreferenceStore::setValue(QStringLiteral("PWLevel1"), oldDigest(QStringLiteral("universal")));
        QVERIFY(LevelPasswords::setPassword(2, QStringLiteral("shared")));
        PreferenceStore::setValue(QStringLiteral("PWLevel5"), oldDigest(QStringLiteral("shared")));
        // Neither form: it never matches.
        PreferenceStore::setValue(QStringLiteral("PWLevel4"), QByteArrayLiteral("corrupt"));
    }

    void passwordUnlocksItsLevel_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("level");
        QTest::newRow("level password") << QStringLiteral("level three") << true << 3;
        QTest::newRow("universal wins over a level sharing it") << QStringLiteral("universal") << true << 99;
        QTest::newRow("the higher of two levels sharing it") << QStringLiteral("shared") << true << 5;
        QTest::newRow("wrong password") << QStringLiteral("guess") << false << 0;
        QTest::newRow("the text of a corrupt stored value") << QStringLiteral("corrupt") << false << 0;
        QTest::newRow("empty password") << QString() << false << 0;
    }
    void passwordUnlocksItsLevel()
    {
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        QFETCH(int, level);
        // A new dialog per row starts without a result or an old message. click() runs the handler
        // before it returns, so the outcome can be read on the next line.
        XAAuthenticateDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit *>()->setText(password);
        button(dialog, dialog.tr("&Authorize"))->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // An untouched dialog also reports Rejected, so visibility is what proves that a refusal
        // keeps it open for another try.
        QCOMPARE(dialog.isVisible(), !accepted);
        if (accepted) {
            QCOMPARE(dialog.authenticationLevel(), level);
        } else {
            bool refused = false;
            for (QLabel *label : dialog.findChildren<QLabel *>())
                refused |= label->text().startsWith(QStringLiteral("Password does not match"));
            QVERIFY(refused);
        }
    }

    // The first right entry stores an old digest anew, salted; a wrong one
    // leaves it.
    void anOldDigestIsReplacedAtTheFirstRightEntry()
    {
        PreferenceStore::setValue(QStringLiteral("PWLevel0"), oldDigest(QStringLiteral("zero")));
        XAAuthenticateDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("zer0"));
        button(dialog, dialog.tr("&Authorize"))->click();
        // The wrong entry must leave the stored bytes alone; the second attempt then uses the
        // same, still open dialog.
        QCOMPARE(PreferenceStore::value(QStringLiteral("PWLevel0")).toByteArray(), oldDigest(QStringLiteral("zero")));

        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("zero"));
        button(dialog, dialog.tr("&Authorize"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.authenticationLevel(), 0);
        const QString stored = PreferenceStore::stringValue(QStringLiteral("PWLevel0"));
        // On failure just the first 14 characters are printed, the length of "pbkdf2-sha256$",
        // which keeps salt and hash out of the log.
        QVERIFY2(stored.startsWith(QLatin1String("pbkdf2-sha256$")), qPrintable(stored.left(14)));
        QVERIFY(LevelPasswords::matches(0, QStringLiteral("zero")));
        QVERIFY(!LevelPasswords::matches(0, QStringLiteral("zer0")));
    }

    // Needs no password: the dialog is accepted with level 0.
    void deauthorizeDropsToLevelZero()
    {
        XAAuthenticateDialog dialog;
        dialog.show();
        button(dialog, dialog.tr("&De-Authorize"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.authenticationLevel(), 0);
    }
};

QUORVANE_TEST_MAIN(TestAuthenticateDialog)
#include "tst_authenticatedialog.moc"
