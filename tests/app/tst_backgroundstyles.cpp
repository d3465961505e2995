/*
 * Applies styles through the dock of a running controller and reads the resulting colours from two
 * named items of the QML scene. The controller is started once and shared, so each row simply
 * overrides the style set before it.
 */
#include "aiactiondockwidget.h"
#include "preferencestore.h"
#include "runningcontroller.h"
#include "testenvironment.h"

#include <QColor>
#include <QQuickItem>
#include <QtTest>

// Background styles applied by the dock reach the task view's scene.
class TestBackgroundStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        // Both items must exist before a test runs, since the tests use what sceneItem() returns
        // without a null check.
        QVERIFY(QTest::qWaitFor([this] { return sceneItem("contentAreaBackgroundColor") && sceneItem("mapExtTopBar"); }));
    }

    void styleTable_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("barColor");
        QTest::addColumn<bool>("darkText");

        // Bar colours with eight digits are written as alpha, red, green, blue; "c0" is 192 of
        // 255, about three quarters opaque. Dark text goes with the light styles 0 and 4.
        QTest::newRow("0 grey") << 0 << QColor(128, 132, 143) << "#f6f6fa" << true;
        QTest::newRow("4 white") << 4 << QColor(Qt::white) << "#f6f6fa" << true;
        QTest::newRow("3 steel blue") << 3 << QColor(0x46, 0x5a, 0x78) << "#c0151650" << false;
        QTest::newRow("7 boat") << 7 << QColor(0x25, 0x25, 0x25) << "#c0183677" << false;
        QTest::newRow("8 forest") << 8 << QColor(0x25, 0x25, 0x25) << "#c0252525" << false;
        QTest::newRow("9 london") << 9 << QColor(0x25, 0x25, 0x25) << "#c0322317" << false;
        // A number outside the table, too high or negative, falls back to the colours style 8 has.
        QTest::newRow("37 unknown") << 37 << QColor(0x25, 0x25, 0x25) << "#c0252525" << false;
        QTest::newRow("-1 unknown") << -1 << QColor(0x25, 0x25, 0x25) << "#c0252525" << false;
    }

    void styleTable()
    {
        QFETCH(int, style);
        QFETCH(QColor, background);
        QFETCH(QString, barColor);
        QFETCH(bool, darkText);

        // False applies the style without storing it, so the rows leave the preference untouched.
        m_app.controller->dock()->setUIStyle(style, false);

        QCOMPARE(sceneItem("contentAreaBackgroundColor")->property("color").value<QColor>(), background);
        QCOMPARE(sceneItem("mapExtTopBar")->property("backgroundColor").toString(), barColor);
        QCOMPARE(sceneItem("mapExtTopBar")->property("darkColorMode").toBool(), darkText);
    }

    void savingIsOnlyWithTheDefaultFlag()
    {
        // 25 differs from both styles used below, so an unwanted write would show. Style 5 must
        // leave it at 25; style 4, with the flag left at its default, must replace it.
        PreferenceStore::setValue(QStringLiteral("displayTaskUIStyle2Selection"), 25);
        m_app.controller->dock()->setUIStyle(5, false);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskUIStyle2Selection"), -1), 25);
        m_app.controller->dock()->setUIStyle(4);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("displayTaskUIStyle2Selection"), -1), 4);
    }

private:
    // Returns null while the engine has no root object or the name is not found, which lets
    // initTestCase() poll it.
    QQuickItem *sceneItem(const char *objectName) const
    {
        QObject *root = m_app.engine->rootObjects().value(0);
        return root ? root->findChild<QQuickItem *>(QString::fromLatin1(objectName)) : nullptr;
    }

    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestBackgroundStyles)
#include "tst_backgroundstyles.moc"
