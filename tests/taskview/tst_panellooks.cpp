/*
 * Checks how the looks of bars, inspector and background are worked out and reach the scene.
 * Values from the dock go in through the setters, user settings come from the preference store,
 * and the result is read back as properties of the scene's items. The preferences are written
 * before the looks are made and removed after each run. The looks object outlives a scene, so one
 * test binds a second scene and has the kept values shown there.
 */
#include "panellooks.h"
#include "partscene.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QtTest>

// The bars' and panels' looks alone over the stand-in scene: the user's
// setting against the dock's style, and the looks handed over kept for the
// next scene.
class TestPanelLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaskViewScene::prepareProcess(); }
    void cleanup()
    {
        // The settings would otherwise carry over to the next data row, and the rows that follow
        // the dock depend on there being none of the user's own.
        for (const char *key : {"itemInspectorUIStyle", "itemInspectorUIBackgroundStyle"})
            PreferenceStore::remove(QString::fromLatin1(key));
    }

    // 1 forces a light panel, 2 a dark one; anything else follows the dock.
    void inspectorStyle_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("dockStyle");
        QTest::addColumn<bool>("dark");
        QTest::newRow("follows a light dock") << 0 << 0 << false;
        QTest::newRow("follows a dark dock") << 0 << 1 << true;
        QTest::newRow("forced light") << 1 << 1 << false;
        QTest::newRow("forced dark") << 2 << 0 << true;
    }

    void inspectorStyle()
    {
        QFETCH(int, setting);
        QFETCH(int, dockStyle);
        QFETCH(bool, dark);
        PreferenceStore::setValue(QStringLiteral("itemInspectorUIStyle"), setting);
        PartScene scene;
        PanelLooks looks(scene.access);
        looks.setInspectorUiStyle(dockStyle);
        // The getter returns the dock's style, not the outcome: with setting 2 and dock style 0 it
        // gives 0 while the panel is dark.
        QCOMPARE(looks.inspectorUiStyle(), dockStyle);
        QCOMPARE(scene.container()->property("inspectorDarkUIStyle").toBool(), dark);
        QCOMPARE(scene.item("mapExtInspector")->property("inspectorDarkUIStyle").toBool(), dark);
    }

    // A background style of the user's own wins over the dock's.
    void inspectorBackground_data()
    {
        // A QVariant rather than an int, so that an invalid value can mean that the user has set
        // nothing.
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("shown");
        QTest::newRow("dock's") << QVariant() << 3;
        QTest::newRow("user's") << QVariant(1) << 1;
    }

    void inspectorBackground()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, shown);
        // Without a setting the key stays absent, and the dock's 3 is shown; with 1 stored, the
        // same call shows 1.
        if (setting.isValid())
            PreferenceStore::setValue(QStringLiteral("itemInspectorUIBackgroundStyle"), setting);
        PartScene scene;
        PanelLooks looks(scene.access);
        looks.setInspectorUiBackgroundStyle(3);
        QCOMPARE(scene.container()->property("inspectorSolidBackgroundColor_").toInt(), shown);
    }

    // A new scene (the main window's built again) shows what was handed over before.
    void looksReachTheNextScene()
    {
        // Access and looks are declared outside the block, so they survive the first scene and can
        // be bound to the next.
        TaskViewSceneAccess access;
        PanelLooks looks(access);
        {
            PartScene first;
            access.bindScene(first.view.engine(), first.view.rootObject());
            looks.setTopBarBackgroundColor(QStringLiteral("#123456"));
            looks.setTopBarDarkColorMode(false);
            looks.setDuration(QStringLiteral("2h"));
            looks.setProgress(40);
            looks.setBackgroundImage(QStringLiteral("qrc:/paper.png"), true);
            // The value arrives with its label already added, so the scene has only to show the
            // text.
            QCOMPARE(first.item("mapExtTopBar")->property("projectDuration").toString(),
                     QStringLiteral("Duration: 2h"));
        }
        PartScene next;
        access.bindScene(next.view.engine(), next.view.rootObject());
        // The new scene's items have not seen the earlier calls, so the kept values are pushed
        // once the scene is bound.
        looks.showBarLooks();
        looks.showBackground();
        QQuickItem *topBar = next.item("mapExtTopBar");
        QCOMPARE(topBar->property("backgroundColor").toString(), QStringLiteral("#123456"));
        // The mode was set through the top bar's setter, yet it holds for the action bar too.
        QCOMPARE(next.item("mapExtActionBar")->property("darkColorMode").toBool(), false);
        QCOMPARE(topBar->property("projectProgress").toString(), QStringLiteral("Progress: 40 %"));
        // The inspector takes the top bar's colour as its base, so one setter feeds both.
        QCOMPARE(next.container()->property("inspectorBackgroundBaseColor_").toString(), QStringLiteral("#123456"));
        QQuickItem *background = next.item("mapBackground");
        // Style 2 goes with an image and style 0, below, with a plain colour.
        QCOMPARE(background->property("backgroundStyle").toInt(), 2);
        QCOMPARE(background->property("backgroundImage").toString(), QStringLiteral("qrc:/paper.png"));
        QCOMPARE(background->property("backgroundRepeat").toBool(), true);

        // A colour after the image replaces it.
        looks.setBackgroundColor(QColor(Qt::red));
        // Shown again so that the colour, now the latest choice, is what the scene gets.
        looks.showBackground();
        QCOMPARE(background->property("backgroundStyle").toInt(), 0);
        QCOMPARE(next.item("contentAreaBackgroundColor")->property("color").value<QColor>(), QColor(Qt::red));
    }

    // The style the user picked is kept for the bar without pushing it now.
    void keptBarStyle()
    {
        PartScene scene;
        PanelLooks looks(scene.access);
        looks.keepUiStyle(2);
        // Still -1, so keeping the style has not touched the bar; loadBarUIStyle() is the step
        // that hands it over.
        QCOMPARE(scene.item("mapExtActionBar")->property("taskUIStyle").toInt(), -1);
        looks.loadBarUIStyle();
        QCOMPARE(scene.item("mapExtActionBar")->property("taskUIStyle").toInt(), 2);
    }
};

QUORVANE_TEST_MAIN(TestPanelLooks)
#include "tst_panellooks.moc"
