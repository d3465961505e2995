#include "controllerfixture.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// Starts the program's main window on a new database in a real X display and
// takes a picture of the task view container inside it.
class TestContainerScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY(m_program.start());
        m_window = qobject_cast<QQuickWindow *>(m_program.root());
        QVERIFY(m_window);
    }

    void containerShowsInTheMainWindow()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_window->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QQuickItem *container = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((container = m_window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"))), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(container->isVisible(), 10000);
        QCOMPARE(container->size(), m_window->contentItem()->size());
        // Let the start-up's delayed steps and the first frames pass.
        QTest::qWait(1500);
        const QImage picture = m_window->grabWindow();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), m_window->size() * m_window->devicePixelRatio());
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/taskviewcontainer.png")));

        // The caption strip of the task inspector at the window's right side.
        QQuickItem *sideBar = container->findChild<QQuickItem *>(QStringLiteral("mapSideBarRight"));
        QVERIFY(sideBar && sideBar->isVisible());
        const QRectF strip = sideBar->mapRectToScene(QRectF(0, 0, sideBar->width(), sideBar->height()));
        QVERIFY(m_window->contentItem()->boundingRect().contains(strip));
        QVERIFY(strip.width() > 0 && strip.height() > 100);
    }

private:
    ControllerFixture m_program;
    QQuickWindow *m_window = nullptr;
};

QUORVANE_TEST_MAIN(TestContainerScreenshot)
#include "tst_containerscreenshot.moc"
