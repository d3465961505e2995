/*
 * Drives settings pages in a Qt Quick window with synthesized key events, then compares the focus
 * position and the stored values with what each data row expects. Focus is turned into a short
 * text built from QML type and object names, so a whole Tab order can be written as a list of
 * strings. The tests share one page host and the process-wide preference store: init() clears the
 * store, a test writes its presets, opens the page, presses keys, and cleanup() closes the page.
 * Presets have to be written before the page is opened, since the page is meant to come up already
 * showing them.
 */
#include "levelpasswords.h"
#include "preferencestore.h"
#include "settingspagehost.h"
#include "testenvironment.h"


namespace {
// The QML engine appends "_QMLTYPE_" and a number to the class name of a type defined in QML, and
// that number can differ between runs. Cutting there gives a stable name:
// "SettingsOptionUIStyle_QMLTYPE_12" becomes "SettingsOptionUIStyle". A class name without the
// marker, such as that of a plain C++ item, is returned whole.
QByteArray typeName(const QObject *item)
{
    const QByteArray name = item->metaObject()->className();
    const int cut = name.indexOf("_QMLTYPE_");
    return cut < 0 ? name : name.left(cut);
}

using Presets = QList<QPair<QString, QVariant>>;
} // namespace
// Lets the alias travel through QVariant as a test data column. The macro must stand at global
// scope, outside the unnamed namespace. The alias itself is needed because the commas in the full
// template type would split the arguments of QFETCH.
Q_DECLARE_METATYPE(Presets)

// The backstage settings pages from the keyboard alone: Tab and Shift+Tab
// walk every control a page shows in the order it stands, with a focus mark,
// and Space, Return and the arrows work the focused selector or button.
class TestBackstageKeys : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and reopened for each data row. The helpers below read its scene and
    // panel, so they may be called only between openPage() and cleanup().
    SettingsPageHost m_page;

    void openPage(const QByteArray &type) { m_page.open(type, 1, 900, "Page"); }

    // The page of the current row of tabWalksEveryControl_data() opened on
    // the row's presets; the row's Tab stops in their order.
    QStringList openTheRowsPage()
    {
        // QFETCH looks the columns up by name in the row now running, so this helper works only in
        // a test whose data function declares "pageType", "presets" and "stops".
        QFETCH(QByteArray, pageType);
        QFETCH(Presets, presets);
        QFETCH(QStringList, stops);
        for (const auto &preset : presets)
            PreferenceStore::setValue(preset.first, preset.second);
        openPage(pageType);
        return stops;
    }

    // The focused control, as "<row type>" or "<row type>.<control name>":
    // the nearest keyboard stop holding the focus, and the row it sits in.
    QString focused() const
    {
        QQuickItem *item = m_page.scene->view.activeFocusItem();
        // The item with the active focus may lie inside the control, as a text input does, so the
        // walk climbs to the nearest ancestor marked as a stop. An item without the property
        // yields an invalid QVariant, which reads as false and lets the climb go on.
        while (item && item->property("keyboardStop_").toBool() != true)
            item = item->parentItem();
        if (!item)
            return QStringLiteral("(none)");
        QQuickItem *row = item->parentItem();
        while (row && !typeName(row).startsWith("SettingsOption"))
            row = row->parentItem();
        const QString rowName = row ? QString::fromLatin1(typeName(row)) : QStringLiteral("(no row)");
        // A control without an object name is reported by its row alone, which is why some
        // expected stops have no dot. "(none)" and "(no row)" match no expected stop, so a lost
        // focus shows up readably in the failure message.
        return item->objectName().isEmpty() ? rowName : rowName + QLatin1Char('.') + item->objectName();
    }

    QQuickItem *focusMark() const
    {
        // The search goes down from the item that really has the active focus, not from the stop
        // that focused() climbs to, so the mark must be that item's descendant. With no focus the
        // result is null, hence the callers test the pointer before its visibility.
        QQuickItem *item = m_page.scene->view.activeFocusItem();
        return item ? descendantNamed(item, QStringLiteral("keyboardFocusMark")) : nullptr;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the window rather than to an item, so Qt Quick's own focus handling
        // decides who receives it. That routing is what these tests exercise.
        QTest::keyClick(&m_page.scene->view, key, modifiers);
    }

    void type(const char *text)
    {
        // Sends one key click per char, so the text should be plain ASCII.
        for (const char *c = text; *c; ++c)
            QTest::keyClick(&m_page.scene->view, *c);
    }

    QQuickItem *row(const char *type) const { return PanelScene::ofType(m_page.panel, type); }

private slots:
    void initTestCase() { SettingsPageHost::prepareProcess(); }
    // Runs before every data row, not just once per test function, so presets of one row can't
    // leak into the next.
    void init() { SettingsPageHost::clearStore(); }
    // Qt Test calls this even after a failed check. A failing QVERIFY or QCOMPARE returns from the
    // test function at once, so closing the page at the end of a test body would be skipped.
    void cleanup() { m_page.close(); }

    // Clicking the first control, then Tab through every shown control and
    // round to the first again, then Shift+Tab all the way back.
    void tabWalksEveryControl_data()
    {
        // These rows also feed pageTakesTheKeyboardWhenShown(), so a page added here is covered by
        // both tests. The order of the stops is the expected Tab order, and a control added to a
        // page or moved on it needs the same change here.
        QTest::addColumn<QByteArray>("pageType");
        QTest::addColumn<Presets>("presets");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("Network, manual with login")
            << QByteArray("SettingsPanelNetwork")
            << Presets{{QStringLiteral("networkUseSystemProxy"), 2},
                       {QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1}}
            << QStringList{QStringLiteral("SettingsOptionNetworkProxySelector.proxyTypeSelector"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigType"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigIPAddress.settingsInlineTextInput"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigIPPort.settingsInlineTextInput"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigLoginSelector.proxyTypeSelector"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigLoginUser.settingsInlineTextInput"),
                           QStringLiteral("SettingsOptionNetworkProxyConfigLoginPassword.settingsInlineTextInput")};
        // With the stored mode 1 the selector is the only stop, while mode 2 above brings in the
        // proxy fields. This shows that hidden controls are left out of the walk, and covers the
        // case where Tab leads back to the same control.
        QTest::newRow("Network, system proxy")
            << QByteArray("SettingsPanelNetwork") << Presets{{QStringLiteral("networkUseSystemProxy"), 1}}
            << QStringList{QStringLiteral("SettingsOptionNetworkProxySelector.proxyTypeSelector")};
        QTest::newRow("Storage") << QByteArray("SettingsPanelStorage") << Presets{}
                                 << QStringList{QStringLiteral("SettingsOptionStorageDatabase.createDatabaseButton"),
                                                QStringLiteral("SettingsOptionStorageDatabase.revealDatabaseButton"),
                                                QStringLiteral("SettingsOptionStorageDatabase.selectDatabaseButton"),
                                                QStringLiteral("SettingsOptionStorageBackup.revealBackupButton"),
                                                QStringLiteral("SettingsOptionStorageBackup.backupNowButton")};
        QTest::newRow("Task list") << QByteArray("SettingsPanelTasklist") << Presets{}
                                   << QStringList{QStringLiteral("SettingsOptionTasklistNotePreviewLines"),
                                                  QStringLiteral("SettingsOptionTasklistDefaultEditor"),
                                                  QStringLiteral("SettingsOptionTasklistInspectorUIStyle"),
                                                  QStringLiteral("SettingsOptionTasklistInspectorShowOnStartup"),
                                                  QStringLiteral("SettingsOptionTasklistInspectorAutoshow"),
                                                  QStringLiteral("SettingsOptionTasklistInspectorAutohide")};
        QTest::newRow("General") << QByteArray("SettingsPanelGeneral") << Presets{}
                            << QStringList{QStringLiteral("SettingsOptionUIStyle"),
                                           QStringLiteral("SettingsOptionUIRibbonShowOnStartup"),
                                           QStringLiteral("SettingsOptionUIRibbonAutoHideOnSmallScreen"),
                                           QStringLiteral("SettingsOptionAppIconBadge")};
        QTest::newRow("Library") << QByteArray("SettingsPanelLibrary") << Presets{}
                            << QStringList{QStringLiteral("SettingsOptionLibraryUIFontSize"),
                                           QStringLiteral("SettingsOptionLibrarySidebarShowOnStartup"),
                                           QStringLiteral("SettingsOptionLibrarySidebarAutohide")};
        QTest::newRow("Integration") << QByteArray("SettingsPanelIntegration") << Presets{}
                            << QStringList{QStringLiteral("SettingsOptionIntegratonCalPreviewEnabled"),
                                           QStringLiteral("SettingsOptionIntegratonCalPreviewPeriode"),
                                           QStringLiteral("SettingsOptionIntegrationCalSidebarShowOnStartup")};
        QTest::newRow("Review") << QByteArray("SettingsPanelReview") << Presets{}
                            << QStringList{QStringLiteral("SettingsOptionNextActionsPreselection"),
                                           QStringLiteral("SettingsOptionNextByDurationPreselection")};
        QTest::newRow("Security at rest")
            << QByteArray("SettingsPanelSecurity") << Presets{}
            << QStringList{QStringLiteral("SettingsOptionSecuritySetOrChangePassword.settingsButton1")};
    }
    void tabWalksEveryControl()
    {
        const QStringList stops = openTheRowsPage();

        // The walk starts on the first stop.
        QQuickItem *first = nullptr;
        // Stops that exist but aren't shown are passed over, because focusing one would start the
        // walk outside the expected list.
        for (QQuickItem *item : descendantItems(m_page.panel)) {
            if (item->property("keyboardStop_").toBool() && PanelScene::isShown(item)) {
                first = item;
                break;
            }
        }
        QVERIFY(first);
        first->forceActiveFocus();
        QTRY_COMPARE(focused(), stops.first());
        QVERIFY(focusMark() && focusMark()->isVisible());

        // The last round checks the wrap. With seven stops k runs from 1 to 7, and 7 % 7 = 0
        // expects the first stop again; with a single stop, 1 % 1 = 0 expects the focus to stay.
        for (int k = 1; k <= stops.size(); ++k) {
            press(Qt::Key_Tab);
            QTRY_COMPARE(focused(), stops.at(k % stops.size()));
        }
        // The forward walk ended on the first stop, so the first step back must wrap to the last
        // one, and the loop ends on the first again.
        for (int k = stops.size() - 1; k >= 0; --k) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so both are
            // sent.
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(focused(), stops.at(k));
        }
    }

    // A page shown takes the keyboard on its first control, without a
    // click: the first Tab goes on to the second.
    void pageTakesTheKeyboardWhenShown_data() { tabWalksEveryControl_data(); }
    void pageTakesTheKeyboardWhenShown()
    {
        const QStringList stops = openTheRowsPage();
        // Nothing here clicks or forces the focus, unlike in tabWalksEveryControl(); the page has
        // to take it by itself. The check retries because that may happen only after some events
        // have run.
        QTRY_COMPARE(focused(), stops.first());
        QVERIFY(focusMark() && focusMark()->isVisible());
        press(Qt::Key_Tab);
        QTRY_COMPARE(focused(), stops.at(1 % stops.size()));
    }

    // A key on the focused selector stores the choice it makes.
    void keysChooseOnASelector_data()
    {
        QTest::addColumn<QByteArray>("pageType");
        QTest::addColumn<QByteArray>("rowType");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("storedAfter");
        // The proxy selector has the choices 0 to 2. The arrows stop at the ends, so Right on 2
        // stays 2, while Space and Return go on to the next choice and wrap, so Return on 2 gives
        // 0.
        const QByteArray network("SettingsPanelNetwork");
        const QByteArray proxy("SettingsOptionNetworkProxySelector");
        const QString mode = QStringLiteral("networkUseSystemProxy");
        QTest::newRow("Right") << network << proxy << mode << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("Left") << network << proxy << mode << 1 << int(Qt::Key_Left) << 0;
        QTest::newRow("Right at the end stays") << network << proxy << mode << 2 << int(Qt::Key_Right) << 2;
        QTest::newRow("Space goes to the next") << network << proxy << mode << 1 << int(Qt::Key_Space) << 2;
        QTest::newRow("Return goes round") << network << proxy << mode << 2 << int(Qt::Key_Return) << 0;
        QTest::newRow("Note preview, Space")
            << QByteArray("SettingsPanelTasklist") << QByteArray("SettingsOptionTasklistNotePreviewLines")
            << QStringLiteral("displayTaskNumberOfPreviewLinesSelection") << 2 << int(Qt::Key_Space) << 3;
    }
    void keysChooseOnASelector()
    {
        QFETCH(QByteArray, pageType);
        QFETCH(QByteArray, rowType);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, pressed);
        QFETCH(int, storedAfter);
        PreferenceStore::setValue(key, stored);
        openPage(pageType);
        QQuickItem *picker = PanelScene::picker(row(rowType.constData()));
        QVERIFY(picker);
        // The click stores the choice already shown, and gives the focus.
        m_page.scene->click(PanelScene::segment(row(rowType.constData()), picker->property("selectedIndex_").toInt()));
        QTRY_VERIFY(picker->hasActiveFocus());
        QCOMPARE(PreferenceStore::intValue(key), stored);
        press(Qt::Key(pressed));
        // Compared without retrying: the choice has to be in the store by the time the key click
        // returns.
        QCOMPARE(PreferenceStore::intValue(key), storedAfter);
    }

    // Setting the universal password with the keyboard alone: Return on
    // Set Password leads into the new password's field, Tab on to the
    // confirmation and the Save button, Return there stores the password and
    // the focus comes back to the button that starts a flow.
    void securityFlowByKeys()
    {
        openPage("SettingsPanelSecurity");
        descendantNamed(m_page.panel, QStringLiteral("settingsButton1"))->forceActiveFocus();
        press(Qt::Key_Return);
        const QString newPassword = QStringLiteral("SettingsOptionSecurityEnterPassword.settingsInlineTextInput");
        QTRY_COMPARE(focused(), newPassword);
        type("s3cret");
        press(Qt::Key_Tab);
        // The confirmation has the same row type and control name as the first field, so the
        // expected text is unchanged. That the focus did move on shows in the next step, where one
        // more Tab reaches the Save button.
        QTRY_COMPARE(focused(), newPassword);
        type("s3cret");
        press(Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("SettingsOptionSecuritySavePassword.savePasswordButton"));
        // Typing both fields must store nothing by itself. This also makes sure that the password
        // found below comes from this run's Return and wasn't there before.
        QVERIFY(!LevelPasswords::hasPassword(99));
        press(Qt::Key_Return);
        QTRY_VERIFY(LevelPasswords::hasPassword(99));
        QVERIFY(LevelPasswords::matches(99, QStringLiteral("s3cret")));
        QTRY_COMPARE(focused(), QStringLiteral("SettingsOptionSecuritySetOrChangePassword.settingsButton1"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code has to be included here,
// after the class definition; without it the meta object would be missing at link time.
QUORVANE_TEST_MAIN(TestBackstageKeys)
#include "tst_backstagekeys.moc"
