#include "barsscene.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QtTest>

// In a real X display (Xvfb): the task view container with its ribbon, top
// bar, library dock, calendar dock and action bar, written into the build
// folder as a picture.
class TestContainerBarsScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ContainerScene::prepareProcess();
        // Drawn with OpenGL, so the frosted glass shows as it does for the user.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    }

    void barsAndDocksPicture()
    {
        TaskViewContainer container;
        QVERIFY(container.ready());
        QQuickWindow *window = container.scene->window;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        container.scene->root->setProperty("uiStyle", 0);
        container.controller()->setBackgroundColor(QColor(QStringLiteral("#e8eef4")));
        container.showInbox();
        // The docks fade in.
        QTest::qWait(500);

        const QImage picture = window->grabWindow();
        QCOMPARE(picture.size(), QSize(1100, 700));
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/containerbars.png")));

        // The floating add button's green sits over the action bar's left end,
        // its white plus sign in the middle.
        QCOMPARE(picture.pixelColor(240 + 16 + 6, 700 - 8 - 30).name(), QStringLiteral("#5dc15d"));
        QCOMPARE(picture.pixelColor(240 + 16 + 21, 700 - 8 - 21).name(), QStringLiteral("#ffffff"));
        // The docks' handles draw the outer division line of the light style.
        QCOMPARE(picture.pixelColor(239, 400).name(), QStringLiteral("#7f7f7f"));
        QCOMPARE(picture.pixelColor(860, 400).name(), QStringLiteral("#7f7f7f"));
        // The top side bar's lower line, below the ribbon and the scope bar.
        QCOMPARE(picture.pixelColor(500, 54 + 24 + 81).name(), QStringLiteral("#c8c7cc"));
        SceneWarnings::verifyNone();
    }
};

QUORVANE_TEST_MAIN(TestContainerBarsScreenshot)
#include "tst_containerbarsscreenshot.moc"
