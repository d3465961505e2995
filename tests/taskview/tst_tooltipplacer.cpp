#include "partscene.h"
#include "pixelscale.h"
#include "scenefonts.h"
#include "testenvironment.h"
#include "tooltipplacer.h"

#include <QToolTip>
#include <QtTest>

// The scenes' native tool tips alone over the stand-in scene.
class TestToolTipPlacer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaskViewScene::prepareProcess(); }
    void cleanup()
    {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // The offscreen platform cannot raise the tip's window; nothing else may complain.
        for (const QString &warning : SceneWarnings::take())
            QVERIFY2(warning.contains(QLatin1String("does not support raise()")), qPrintable(warning));
    }

    // The inspector's tips set the process's tool tip font, the header's keep it.
    void tipsShowTheText()
    {
        PartScene scene;
        ToolTipPlacer tips(scene.access);
        tips.showProjectInspectorToolTip(4, 5, QStringLiteral("Project tip"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Project tip"));
        const int fontSize = SceneFonts::semiLight(int(12 * pixelScaleFactor())).pixelSize();
        QCOMPARE(QToolTip::font().pixelSize(), fontSize);

        QToolTip::setFont(QFont());
        tips.showHeaderToolTip(4, 5, QStringLiteral("Header tip"));
        QCOMPARE(QToolTip::text(), QStringLiteral("Header tip"));
        QVERIFY(QToolTip::font().pixelSize() != fontSize);
        tips.showBarToolTip(1, 2, QStringLiteral("Bar tip"));
        QCOMPARE(QToolTip::text(), QStringLiteral("Bar tip"));
        tips.showSceneToolTip(30, 40, QStringLiteral("Scene tip"));
        QCOMPARE(QToolTip::text(), QStringLiteral("Scene tip"));
        tips.hideToolTip();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // Without a scene in a window there is nowhere to put a tip.
    void noTipWithoutAScene()
    {
        TaskViewSceneAccess noScene;
        ToolTipPlacer tips(noScene);
        tips.showSceneToolTip(10, 10, QStringLiteral("Nowhere"));
        QVERIFY(!QToolTip::isVisible());
        QVERIFY(QToolTip::text().isEmpty());
    }
};

QUORVANE_TEST_MAIN(TestToolTipPlacer)
#include "tst_tooltipplacer.moc"
