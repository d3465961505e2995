#include "logcapture.h"
#include "preferencestore.h"
#include "secretstore.h"
#include "settingspagehost.h"
#include "testenvironment.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>

namespace {
const QString ModeKey = QStringLiteral("networkUseSystemProxy");
const QString LoginKey = QStringLiteral("networkManualProxyConnectionNeedsAuthentication");
const QString PortKey = QStringLiteral("networkManualProxyConnectionPort");
const QString PasswordKey = QStringLiteral("networkManualProxyConnectionPassword");

// The manual rows of the page, the two login rows last.
const QList<QByteArray> ManualRows{"SettingsOptionNetworkProxyConfigType", "SettingsOptionNetworkProxyConfigIPAddress",
                                   "SettingsOptionNetworkProxyConfigIPPort",
                                   "SettingsOptionNetworkProxyConfigLoginSelector",
                                   "SettingsOptionNetworkProxyConfigLoginUser",
                                   "SettingsOptionNetworkProxyConfigLoginPassword"};

// Every text any item of the scene holds in a property.
QStringList sceneTexts(QQuickItem *scope)
{
    QStringList texts;
    for (QQuickItem *item : descendantItems(scope)) {
        const QMetaObject *meta = item->metaObject();
        for (int k = 0; k < meta->propertyCount(); ++k) {
            const QVariant value = meta->property(k).read(item);
            if (value.type() == QVariant::String)
                texts << value.toString();
        }
    }
    return texts;
}
} // namespace

// The Network page over the real preference store: which rows each proxy
// choice shows, the port rule, and the proxy password that never comes back
// into the scene.
class TestNetworkPanel : public QObject
{
    Q_OBJECT

private:
    SettingsPageHost m_page;

    void openPage(qreal scale = 1) { m_page.open("SettingsPanelNetwork", scale, 900, "Network"); }

    QQuickItem *row(const char *type) const { return PanelScene::ofType(m_page.panel, type); }

    QQuickItem *fieldOf(const char *type) const
    {
        return descendantNamed(row(type), QStringLiteral("itemTitleInput"));
    }

    // Types into a row's field and keeps the edit with Return.
    void typeInto(const char *type, const QString &text)
    {
        QQuickItem *field = fieldOf(type);
        QVERIFY(PanelScene::isShown(field));
        m_page.scene->click(field);
        QTRY_VERIFY(row(type)->property("field").value<QObject *>()->property("isEditing").toBool());
        QTest::keyClick(&m_page.scene->view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_page.scene->view, Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(&m_page.scene->view, c.toLatin1());
        QTest::keyClick(&m_page.scene->view, Qt::Key_Return);
    }

    QString shownText(const char *type) const { return fieldOf(type)->property("text").toString(); }

private slots:
    void initTestCase() { SettingsPageHost::prepareProcess(); }
    void init() { SettingsPageHost::clearStore(); }
    void cleanup() { m_page.close(); }

    // The rows each stored choice shows: the manual ones for "Manual", the
    // login ones only with "Login" too.
    void rowsByMode_data()
    {
        QTest::addColumn<QVariant>("mode");
        QTest::addColumn<int>("login");
        QTest::addColumn<int>("shownManualRows");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("nothing stored") << QVariant() << 1 << 0 << 1;
        QTest::newRow("Disabled") << QVariant(0) << 1 << 0 << 0;
        QTest::newRow("System") << QVariant(1) << 1 << 0 << 1;
        QTest::newRow("Manual") << QVariant(2) << 0 << 4 << 2;
        QTest::newRow("Manual with Login") << QVariant(2) << 1 << 6 << 2;
    }
    void rowsByMode()
    {
        QFETCH(QVariant, mode);
        QFETCH(int, login);
        QFETCH(int, shownManualRows);
        QFETCH(int, highlighted);
        if (mode.isValid())
            PreferenceStore::setValue(ModeKey, mode);
        PreferenceStore::setValue(LoginKey, login);
        openPage();
        QQuickItem *selector = row("SettingsOptionNetworkProxySelector");
        QTRY_COMPARE(PanelScene::highlighted(selector), QList<int>{highlighted});
        for (int k = 0; k < ManualRows.size(); ++k)
            QCOMPARE(PanelScene::isShown(row(ManualRows.at(k))), k < shownManualRows);
    }

    // Choosing a mode stores it, announces it and shows or hides the manual
    // rows at once; the manual values stay stored while hidden.
    void choosingModes()
    {
        PreferenceStore::setValue(PortKey, QStringLiteral("3128"));
        openPage();
        QSignalSpy announced(&m_page.scene->preferences, &PreferencesHandler::networkSettingsChanged);
        QQuickItem *selector = row("SettingsOptionNetworkProxySelector");
        QCOMPARE(PanelScene::picker(selector)->objectName(), QStringLiteral("proxyTypeSelector"));
        m_page.scene->click(PanelScene::segment(selector, 2));
        QCOMPARE(PreferenceStore::intValue(ModeKey), 2);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(selector->property("currentProxySelection").toInt(), 2);
        QTRY_VERIFY(PanelScene::isShown(row("SettingsOptionNetworkProxyConfigIPPort")));
        QCOMPARE(shownText("SettingsOptionNetworkProxyConfigIPPort"), QStringLiteral("3128"));
        QVERIFY(!PanelScene::isShown(row("SettingsOptionNetworkProxyConfigLoginUser")));

        m_page.scene->click(PanelScene::segment(row("SettingsOptionNetworkProxyConfigLoginSelector"), 1));
        QCOMPARE(PreferenceStore::intValue(LoginKey), 1);
        QTRY_VERIFY(PanelScene::isShown(row("SettingsOptionNetworkProxyConfigLoginPassword")));

        m_page.scene->click(PanelScene::segment(selector, 0));
        QCOMPARE(PreferenceStore::intValue(ModeKey), 0);
        QCOMPARE(announced.count(), 3);
        for (const QByteArray &type : ManualRows)
            QVERIFY(!PanelScene::isShown(row(type)));
        QCOMPARE(PreferenceStore::stringValue(PortKey), QStringLiteral("3128"));
        QCOMPARE(PreferenceStore::intValue(LoginKey), 1);
    }

    // Only a port a proxy can have is stored; anything else is refused in
    // the row with a message, and the stored port shows again.
    void portRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("0") << "0" << "3128" << true;
        QTest::newRow("8080") << "8080" << "8080" << false;
        QTest::newRow("65535") << "65535" << "65535" << false;
        QTest::newRow("65536") << "65536" << "3128" << true;
        QTest::newRow("abc") << "abc" << "3128" << true;
        QTest::newRow("with a space") << " 8080" << "3128" << true;
        QTest::newRow("signed") << "+80" << "3128" << true;
    }
    void portRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        PreferenceStore::setValue(ModeKey, 2);
        PreferenceStore::setValue(PortKey, QStringLiteral("3128"));
        openPage();
        QSignalSpy announced(&m_page.scene->preferences, &PreferencesHandler::networkSettingsChanged);
        QQuickItem *portRow = row("SettingsOptionNetworkProxyConfigIPPort");
        const qreal restingHeight = portRow->height();
        typeInto("SettingsOptionNetworkProxyConfigIPPort", typed);
        QCOMPARE(PreferenceStore::stringValue(PortKey, QStringLiteral("absent")), stored);
        QCOMPARE(announced.count(), refused ? 0 : 1);
        QQuickItem *message = descendantNamed(portRow, QStringLiteral("settingsRowRefusal"));
        QCOMPARE(message->isVisible(), refused);
        QCOMPARE(message->property("text").toString(),
                 refused ? QStringLiteral("The port must be a number from 1 to 65535.") : QString());
        QCOMPARE(portRow->height(), restingHeight + (refused ? 32 : 0));
        // The message takes the line the row grew by, below the field.
        if (refused) {
            const QRectF placed(message->mapToItem(portRow, QPointF(0, 0)), message->size());
            QCOMPARE(placed, QRectF(12, restingHeight, portRow->width() - 24, 32));
        }
        QCOMPARE(shownText("SettingsOptionNetworkProxyConfigIPPort"), stored);
    }

    // A typed password goes to the secret store only: never into the
    // settings file, a log, or back into any property of the scene, which
    // shows a mask while one is stored. Clearing the field removes it.
    void passwordNeverComesBack()
    {
        PreferenceStore::setValue(ModeKey, 2);
        PreferenceStore::setValue(LoginKey, 1);
        const QString password = QStringLiteral("Pr0xy-s3cret");
        LogCapture log;
        openPage();
        const char *passwordRow = "SettingsOptionNetworkProxyConfigLoginPassword";
        QTRY_VERIFY(PanelScene::isShown(row(passwordRow)));
        QCOMPARE(fieldOf(passwordRow)->property("echoMode").toInt(), 2); // TextInput.Password
        QCOMPARE(shownText(passwordRow), QString());
        typeInto(passwordRow, password);

        QCOMPARE(PreferenceStore::stringValue(PasswordKey), password);
        QCOMPARE(m_page.scene->preferences.getStringFromSettings(PasswordKey, QString()), QString());
        QVERIFY(m_page.scene->preferences.hasProxyPassword());
        QCOMPARE(shownText(passwordRow), QStringLiteral("********"));
        QVERIFY(!sceneTexts(m_page.panel).contains(password));
        QSettings().sync();
        QFile ini(QSettings().fileName());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(password.toUtf8()));

        // Leaving the mask as it is keeps the password.
        m_page.scene->click(fieldOf(passwordRow));
        QTest::keyClick(&m_page.scene->view, Qt::Key_Return);
        QCOMPARE(PreferenceStore::stringValue(PasswordKey), password);

        typeInto(passwordRow, QString());
        QVERIFY(!m_page.scene->preferences.hasProxyPassword());
        QCOMPARE(shownText(passwordRow), QString());
        QVERIFY(!log.text().contains(password));
    }

    // A password an older version left in the settings file moves to the
    // secret store as soon as the page asks for it.
    void legacyPasswordMovesToTheSecretStore()
    {
        PreferenceStore::setValue(ModeKey, 2);
        PreferenceStore::setValue(LoginKey, 1);
        QSettings().setValue(PasswordKey, QStringLiteral("left-in-clear"));
        QSettings().sync();
        openPage();
        const char *passwordRow = "SettingsOptionNetworkProxyConfigLoginPassword";
        QTRY_VERIFY(PanelScene::isShown(row(passwordRow)));
        QCOMPARE(shownText(passwordRow), QStringLiteral("********"));
        QVERIFY(!QSettings().contains(PasswordKey));
        bool ok = false;
        QCOMPARE(SecretStore::current()->readSecret(PasswordKey, &ok), QStringLiteral("left-in-clear"));
        QVERIFY(ok);
    }

    // The page loads without a warning at both scales, all rows shown.
    void loadsCleanly_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }
    void loadsCleanly()
    {
        QFETCH(qreal, scale);
        PreferenceStore::setValue(ModeKey, 2);
        PreferenceStore::setValue(LoginKey, 1);
        openPage(scale);
        QTRY_VERIFY(PanelScene::isShown(row("SettingsOptionNetworkProxyConfigLoginPassword")));
        QCOMPARE(row("SettingsOptionNetworkProxyConfigIPPort")->height(), 80 * scale);
        QCOMPARE(fieldOf("SettingsOptionNetworkProxyConfigIPPort")->height(), 26 * scale);
    }
};

QUORVANE_TEST_MAIN(TestNetworkPanel)
#include "tst_networkpanel.moc"
