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
QByteArray digest(const QString &password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
}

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
        PreferenceStore::setValue(QStringLiteral("PWLevel3"), digest(QStringLiteral("level three")));
        PreferenceStore::setValue(QStringLiteral("PWLevel99"), digest(QStringLiteral("universal")));
        PreferenceStore::setValue(QStringLiteral("PWLevel1"), digest(QStringLiteral("universal")));
        PreferenceStore::setValue(QStringLiteral("PWLevel2"), digest(QStringLiteral("shared")));
        PreferenceStore::setValue(QStringLiteral("PWLevel5"), digest(QStringLiteral("shared")));
        // Not a digest: it never matches.
        PreferenceStore::setValue(QStringLiteral("PWLevel4"), QByteArrayLiteral("corrupt"));
    }

    void hashMatchesOnlyItsLevel()
    {
        QVERIFY(XAAuthenticateDialog::passwordHashMatchesLevel(digest(QStringLiteral("level three")), 3));
        QVERIFY(!XAAuthenticateDialog::passwordHashMatchesLevel(digest(QStringLiteral("level three")), 2));
        QVERIFY(!XAAuthenticateDialog::passwordHashMatchesLevel(digest(QStringLiteral("level thre")), 3));
        QVERIFY(!XAAuthenticateDialog::passwordHashMatchesLevel(QByteArray(), 3));
        QVERIFY(!XAAuthenticateDialog::passwordHashMatchesLevel(digest(QStringLiteral("x")), 4));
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
        XAAuthenticateDialog dialog;
        dialog.show();
        dialog.findChild<QLineEdit *>()->setText(password);
        button(dialog, dialog.tr("&Authorize"))->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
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
