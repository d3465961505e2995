#include "genericpage.h"
#include "levelpasswords.h"
#include "preferencesdialog.h"
#include "preferencestore.h"
#include "reviewpage.h"
#include "securitypage.h"
#include "stylepage.h"
#include "testenvironment.h"
#include "xachangepassworddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Every signal of the dialog, by name, with the times it was emitted.
class DialogSignals
{
public:
    explicit DialogSignals(PreferencesDialog *dialog)
    {
        const QMetaObject *meta = dialog->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.emplace_back(QString::fromLatin1(method.name()),
                                     std::make_unique<QSignalSpy>(dialog, ("2" + method.methodSignature()).constData()));
        }
    }
    QStringList emitted() const
    {
        QStringList names;
        for (const auto &spy : m_spies) {
            for (int i = 0; i < spy.second->count(); ++i)
                names << spy.first;
        }
        return names;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

QWidget *control(PreferencesDialog &dialog, const QString &key)
{
    return dialog.findChild<QWidget *>(key);
}

// What a control shows: a combo box its index, a check box its checked state, a field its text.
QString shown(QWidget *widget)
{
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return QString::number(combo->currentIndex());
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("cleared");
    if (auto *field = qobject_cast<QLineEdit *>(widget))
        return field->text();
    return QStringLiteral("no control");
}

void answerNextModal(std::function<void(QWidget *)> answer)
{
    QTimer::singleShot(0, [answer] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        answer(QApplication::activeModalWidget());
    });
}
} // namespace

class TestPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    void buildingWritesNothing()
    {
        PreferencesDialog dialog;
        QCOMPARE(QSettings().allKeys(), QStringList());
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QList<QPair<const char *, const char *>> rows = {
            {"appIconBadge", "1"}, {"globalHotkeyQuickAdd", "checked"}, {"globalHotkeyQuickAddCtrl", "checked"},
            {"globalHotkeyQuickAddAlt", "cleared"}, {"globalHotkeyQuickAddMeta", "cleared"},
            {"globalHotkeyQuickAddShift", "checked"}, {"globalHotkeyQuickAddLetter", "0"},
            {"notifyOnNextReviewDate", "checked"}, {"notifyOnStartDate", "checked"}, {"notifyOnDueDate", "checked"},
            {"notificationOnScreenTime", "1"}, {"dropFramePosition", "0"}, {"dropFrameTimeOffsetToday", "0"},
            {"dropFrameTimeOffsetTomorrow", "0"}, {"appLanguage", "0"},
            {"libraryShowPausedProjects", "cleared"}, {"libraryShowCanceledProjects", "cleared"},
            {"libraryShowCompletedProjects", "cleared"}, {"itemListDisplayDate", "0"},
            {"displayTaskNumberOfPreviewLinesSelection", "1"}, {"itemListInPlaceSubfolders", "3"},
            {"itemListInPlaceCompleted", "0"}, {"itemSortOrder2", "5"}, {"itemDefaultEditor", "1"},
            {"displayInspectorPickerStyle", "1"},
            {"displayLibraryUIStyle2Selection", "0"}, {"displayLibraryUISize2Selection", "1"},
            {"displayTaskStyleSet4", "0"},
            {"reviewPreSelection", "6"}, {"reviewScopeOnNextReviewDate", "checked"},
            {"reviewScopeOnStartDate", "cleared"}, {"reviewScopeOnDueDate", "cleared"},
            {"reviewShowRepeatTemplates", "cleared"}, {"reviewByDurationPreSelection", "2"},
            {"calsidebarScopeSelection", "1"}, {"calsidebarPeriodeSelection", "0"}, {"dashboardScopeSelection", "0"},
            {"prefBackupFrequencySelection", "0"},
            {"networkUseSystemProxy", "1"}, {"networkManualProxyConnectionType", "0"},
            {"networkManualProxyConnectionAddress", ""}, {"networkManualProxyConnectionPort", ""},
            {"networkManualProxyConnectionNeedsAuthentication", "cleared"},
            {"prefPrivateCloudIgnoreProxy", "checked"}, {"prefPrivateCloudUseSSL", "checked"},
            {"enableWiFiServer", "0"}, {"updateCheckFrequency", "1"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
    }
    void defaults()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        PreferencesDialog dialog;
        QCOMPARE(shown(control(dialog, key)), expected);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("check state 1 shows checked") << "notifyOnDueDate" << QVariant(1) << "checked";
        QTest::newRow("check state 0 shows cleared") << "globalHotkeyQuickAdd" << QVariant(0) << "cleared";
        QTest::newRow("index beyond the list") << "itemSortOrder2" << QVariant(6) << "-1";
        QTest::newRow("negative index") << "appIconBadge" << QVariant(-1) << "-1";
        QTest::newRow("key 9 is not offered") << "globalHotkeyQuickAddLetter" << QVariant("9") << "0";
        QTest::newRow("space is not offered") << "globalHotkeyQuickAddLetter" << QVariant(" ") << "0";
        QTest::newRow("key Q") << "globalHotkeyQuickAddLetter" << QVariant("Q") << "16";
    }
    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        PreferenceStore::setValue(key, stored);
        PreferencesDialog dialog;
        QCOMPARE(shown(control(dialog, key)), expected);
        // Nothing is corrected behind the user's back.
        QCOMPARE(PreferenceStore::value(key), stored);
    }

    void writeTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("choice"); // an index for a combo box, a bool for a check box
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("announced");
        const QStringList none;
        QTest::newRow("badge") << "appIconBadge" << QVariant(3) << QVariant(3) << QStringList{"iconSettingsChanged"};
        QTest::newRow("hot key off") << "globalHotkeyQuickAdd" << QVariant(false) << QVariant(0)
                                     << QStringList{"quickAddSettingsChanged"};
        QTest::newRow("ALT on") << "globalHotkeyQuickAddAlt" << QVariant(true) << QVariant(2)
                                << QStringList{"quickAddSettingsChanged"};
        QTest::newRow("hot key letter") << "globalHotkeyQuickAddLetter" << QVariant(27) << QVariant("1")
                                        << QStringList{"quickAddSettingsChanged"};
        QTest::newRow("due date notice") << "notifyOnDueDate" << QVariant(false) << QVariant(0)
                                         << QStringList{"notificationSettingsChanged"};
        QTest::newRow("on-screen time") << "notificationOnScreenTime" << QVariant(7) << QVariant(7) << none;
        QTest::newRow("drop window right") << "dropFramePosition" << QVariant(1) << QVariant(1)
                                           << QStringList{"dropFrameSettingsChanged"};
        QTest::newRow("drop tomorrow") << "dropFrameTimeOffsetTomorrow" << QVariant(4) << QVariant(4)
                                       << QStringList{"dropFrameSettingsChanged"};
        QTest::newRow("language") << "appLanguage" << QVariant(2) << QVariant(2) << none;
        QTest::newRow("on hold projects") << "libraryShowPausedProjects" << QVariant(true) << QVariant(2) << none;
        QTest::newRow("display date") << "itemListDisplayDate" << QVariant(2) << QVariant(2)
                                      << QStringList{"reviewSettingsChanged"};
        QTest::newRow("note preview") << "displayTaskNumberOfPreviewLinesSelection" << QVariant(0) << QVariant(0)
                                      << QStringList{"displaySettingsChanged"};
        QTest::newRow("sort alphabetically") << "itemSortOrder2" << QVariant(4) << QVariant(4)
                                             << QStringList{"reviewSettingsChanged"};
        QTest::newRow("default editor") << "itemDefaultEditor" << QVariant(0) << QVariant(0) << none;
        QTest::newRow("picker") << "displayInspectorPickerStyle" << QVariant(0) << QVariant(0) << none;
        QTest::newRow("library style") << "displayLibraryUIStyle2Selection" << QVariant(1) << QVariant(1)
                                       << QStringList{"displaySettingsChanged"};
        QTest::newRow("style set manual") << "displayTaskStyleSet4" << QVariant(4) << QVariant(4)
                                          << QStringList{"displaySettingsChanged"};
        QTest::newRow("review week") << "reviewPreSelection" << QVariant(2) << QVariant(2)
                                     << QStringList{"reviewSettingsChanged"};
        QTest::newRow("repeat templates") << "reviewShowRepeatTemplates" << QVariant(true) << QVariant(2)
                                          << QStringList{"reviewSettingsChanged"};
        QTest::newRow("duration") << "reviewByDurationPreSelection" << QVariant(8) << QVariant(8)
                                  << QStringList{"reviewSettingsChanged"};
        QTest::newRow("calendar access") << "calsidebarScopeSelection" << QVariant(0) << QVariant(0)
                                         << QStringList{"calSidebarSettingsChanged"};
        QTest::newRow("dashboard scope") << "dashboardScopeSelection" << QVariant(1) << QVariant(1)
                                         << QStringList{"reviewSettingsChanged"};
        QTest::newRow("backup on shutdown") << "prefBackupFrequencySelection" << QVariant(1) << QVariant(1) << none;
        QTest::newRow("manual proxy") << "networkUseSystemProxy" << QVariant(2) << QVariant(2)
                                      << QStringList{"networkSettingsChanged"};
        QTest::newRow("SOCKS5") << "networkManualProxyConnectionType" << QVariant(1) << QVariant(1)
                                << QStringList{"networkSettingsChanged"};
        QTest::newRow("login needed stores 1") << "networkManualProxyConnectionNeedsAuthentication" << QVariant(true)
                                               << QVariant(1) << QStringList{"networkSettingsChanged"};
        QTest::newRow("secure connection off") << "prefPrivateCloudUseSSL" << QVariant(false) << QVariant(0) << none;
        QTest::newRow("monthly updates") << "updateCheckFrequency" << QVariant(3) << QVariant(3) << none;
    }
    void writeTable()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, choice);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, announced);
        PreferencesDialog dialog;
        DialogSignals signalsSeen(&dialog);
        QWidget *widget = control(dialog, key);
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            combo->setCurrentIndex(choice.toInt());
        else if (auto *box = qobject_cast<QCheckBox *>(widget))
            box->setChecked(choice.toBool());
        else
            QFAIL("no control for the key");
        QCOMPARE(PreferenceStore::value(key).toString(), stored.toString());
        QCOMPARE(QSettings().allKeys(), QStringList{key});
        QCOMPARE(signalsSeen.emitted(), announced);
    }

    void languageChoiceAsksForRestart()
    {
        PreferencesDialog dialog;
        qobject_cast<QComboBox *>(control(dialog, QStringLiteral("appLanguage")))->setCurrentIndex(2);
        QVERIFY(!dialog.findChildren<QLabel *>(QString()).isEmpty());
        bool noteShown = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            noteShown = noteShown || label->text() == QLatin1String("Restart for changes to take effect");
        QVERIFY(noteShown);
    }

    void hotkeyWithoutSupportIsSwitchedOff()
    {
        PreferenceStore::setValue(QStringLiteral("globalHotkeyQuickAdd"), 2);
        GenericPage page(false);
        auto *enable = page.findChild<QCheckBox *>(QStringLiteral("globalHotkeyQuickAdd"));
        QVERIFY(!enable->isEnabled());
        QCOMPARE(enable->text(), QStringLiteral("Enable Global Shortcut (Windows 7+)"));
        QVERIFY(!page.findChild<QComboBox *>(QStringLiteral("globalHotkeyQuickAddLetter"))->isEnabled());
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("globalHotkeyQuickAdd")), 0);
    }

    void reviewPreselectionFollowsReviewTime_data()
    {
        QTest::addColumn<QVariant>("reviewTime");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
    }
    void reviewPreselectionFollowsReviewTime()
    {
        QFETCH(QVariant, reviewTime);
        QFETCH(bool, enabled);
        if (reviewTime.isValid())
            PreferenceStore::setValue(QStringLiteral("reviewTimeSelection"), reviewTime);
        ReviewPage page;
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("reviewPreSelection"))->isEnabled(), enabled);
    }

    void fontChoices_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("storedSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("36 points bold italic") << 36 << int(QFont::Bold) << true << 24 << true;
        QTest::newRow("4 points") << 4 << int(QFont::Normal) << false << 6 << false;
        QTest::newRow("demi-bold counts as bold") << 12 << int(QFont::DemiBold) << false << 12 << true;
        QTest::newRow("medium does not") << 12 << int(QFont::Medium) << false << 12 << false;
    }
    void fontChoices()
    {
        QFETCH(int, size);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(int, storedSize);
        QFETCH(bool, bold);
        QFont font(QStringLiteral("Open Sans"), size, weight, italic);
        const StylePage::FontChoice choice = StylePage::fontChoice(font);
        QCOMPARE(choice.size, storedSize);
        QCOMPARE(choice.bold, bold);
        QCOMPARE(choice.italic, italic);
        QCOMPARE(choice.weight, weight);
    }

    void manualStyleSetEnablesTheFontRows()
    {
        PreferencesDialog dialog;
        auto taskFontButtons = [&dialog] {
            int enabled = 0;
            for (QPushButton *button : dialog.findChild<StylePage *>()->findChildren<QPushButton *>())
                enabled += button->text() == QLatin1String("Select...") && button->isEnabled();
            return enabled;
        };
        QCOMPARE(taskFontButtons(), 2); // the notes row and the map title row, which is never shown
        qobject_cast<QComboBox *>(control(dialog, QStringLiteral("displayTaskStyleSet4")))->setCurrentIndex(4);
        QCOMPARE(taskFontButtons(), 6);
    }

    void frame()
    {
        PreferencesDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(dialog.pageList()->count(), int(PreferencesDialog::PageCount));
        QCOMPARE(dialog.pageList()->item(PreferencesDialog::Security)->text(), QStringLiteral("Security"));
        dialog.selectPage(PreferencesDialog::Storage);
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Storage));
        dialog.selectPage(PreferencesDialog::PageCount);
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Storage));
        dialog.selectPage(-1);
        QCOMPARE(dialog.pageList()->currentRow(), -1);
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Storage));
        dialog.toolbarDialogSelectedReview();
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Review));
        QCOMPARE(dialog.pageList()->currentRow(), -1);
        dialog.toolbarDialogSelectedSecurity();
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Security));
        dialog.pageList()->setCurrentRow(PreferencesDialog::Network);
        QCOMPARE(dialog.currentPage(), int(PreferencesDialog::Network));
    }

    void closingAnnouncesTheIconSettings()
    {
        PreferencesDialog dialog;
        QSignalSpy icon(&dialog, &PreferencesDialog::iconSettingsChanged);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton *close = nullptr;
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            close = button->text() == QLatin1String("Close") ? button : close;
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(icon.count(), 2);
        dialog.show();
        QCloseEvent event;
        QApplication::sendEvent(&dialog, &event);
        QCOMPARE(icon.count(), 3);
    }

    void securityLevelPasswords()
    {
        SecurityPage page;
        QCOMPARE(page.buttonForLevel(3)->text(), QStringLiteral("Set..."));
        QCOMPARE(page.buttonForLevel(SecurityPage::UniversalLevel)->text(), QStringLiteral("Set..."));
        const QString password = QStringLiteral("pässwort");

        // Set: no password is asked for first, the new one twice.
        answerNextModal([&](QWidget *modal) {
            auto fields = modal->findChildren<QLineEdit *>();
            QCOMPARE(fields.size(), 3);
            QVERIFY(!fields.at(0)->isEnabled());
            fields.at(1)->setText(password);
            fields.at(2)->setText(password);
            QMetaObject::invokeMethod(modal, "verifyInputAndAccept");
        });
        page.showPasswordDialogForLevel(3);
        QVERIFY(PreferenceStore::stringValue(QStringLiteral("PWLevel3")).startsWith(QLatin1String("pbkdf2-sha256$")));
        QCOMPARE(page.buttonForLevel(3)->text(), QStringLiteral("Change..."));
        QVERIFY(LevelPasswords::matches(3, password));

        // Change needs the current one.
        answerNextModal([&](QWidget *modal) {
            auto fields = modal->findChildren<QLineEdit *>();
            QVERIFY(fields.at(0)->isEnabled());
            fields.at(0)->setText(password);
            fields.at(1)->setText(QStringLiteral("anders"));
            fields.at(2)->setText(QStringLiteral("anders"));
            QMetaObject::invokeMethod(modal, "verifyInputAndAccept");
        });
        page.showPasswordDialogForLevel(3);
        QVERIFY(LevelPasswords::matches(3, QStringLiteral("anders")));
        QVERIFY(!LevelPasswords::matches(3, password));

        // Empty new password after the right current one removes it.
        answerNextModal([&](QWidget *modal) {
            modal->findChildren<QLineEdit *>().at(0)->setText(QStringLiteral("anders"));
            QMetaObject::invokeMethod(modal, "verifyInputAndAccept");
        });
        page.showPasswordDialogForLevel(3);
        QVERIFY(!PreferenceStore::contains(QStringLiteral("PWLevel3")));
        QCOMPARE(page.buttonForLevel(3)->text(), QStringLiteral("Set..."));
    }

    void emptyPasswordIsRefusedWhenSetting()
    {
        FakeDialogPresenter dialogs;
        SecurityPage page;
        int shown = 0;
        std::function<void()> accept = [&] {
            QTimer::singleShot(0, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal) {
                    QTimer::singleShot(10, accept);
                    return;
                }
                if (++shown == 1) {
                    QMetaObject::invokeMethod(modal, "verifyInputAndAccept");
                    accept();
                } else {
                    qobject_cast<QDialog *>(modal)->reject();
                }
            });
        };
        accept();
        page.showPasswordDialogForLevel(SecurityPage::UniversalLevel);
        QCOMPARE(dialogs.messageHeadings, QStringList{"Enter a password"});
        QVERIFY(!PreferenceStore::contains(QStringLiteral("PWLevel99")));
    }
};

QUORVANE_TEST_MAIN(TestPreferencesDialog)
#include "tst_preferencesdialog.moc"
