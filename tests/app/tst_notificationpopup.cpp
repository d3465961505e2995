/*
 * Shows notification pop-ups on a made-up desktop of 1920 by 1080 pixels and checks their place,
 * fading, reaction to the pointer and painting. The expected coordinates thus do not depend on the
 * machine's real screen. The pop-up manager is one shared instance that keeps the list of pop-ups
 * and the anchor set by dragging, so both are reset around each test. Pop-ups delete themselves
 * after closing, which is why the tests hold them through guarded pointers.
 */
#include "managerpopup.h"
#include "taskbargeometry.h"
#include "testenvironment.h"
#include "xaofficepopupwindow.h"

#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QRect Screen(0, 0, 1920, 1080);

// The long default display time keeps fading out of tests that are about something else; tests of
// the fade pass a short time of their own.
QPointer<XAOfficePopupWindow> showPopup(int displayTime = 60000)
{
    return popUpNotification(QIcon(), QStringLiteral("Title"), QStringLiteral("Subtitle"), QStringLiteral("Content"),
                             displayTime, true);
}

// Delivers the event directly and at once, without moving the real pointer, so the result can be
// checked on the next line.
void sendPointer(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

class TestNotificationPopup : public QObject
{
    Q_OBJECT

private:
    // The geometry source is installed by address, so changing its fields is enough to alter the
    // desktop for the next pop-up. It has to be uninstalled before this object is destroyed.
    FixedTaskbarGeometry m_desktop;

    void bottomTaskbar()
    {
        m_desktop.screen = Screen;
        m_desktop.work = QRect(0, 0, 1920, 1040);
        m_desktop.taskbar = QRect(0, 1040, 1920, 40);
    }

private slots:
    void initTestCase() { TaskbarGeometry::install(&m_desktop); }
    void cleanupTestCase() { TaskbarGeometry::install(nullptr); }

    void init()
    {
        bottomTaskbar();
        // This value stands for "no shared anchor". Without the reset, a place set by dragging
        // would shift the pop-ups of the following tests.
        ManagerPopup::instance().setSharedAnchor(QPoint(-1, -1));
    }

    void cleanup()
    {
        for (XAOfficePopupWindow *popup : ManagerPopup::instance().popups())
            popup->closePopup();
        // Closing leaves the deletion to a posted event. Handling it here empties the manager's
        // list, so the next test's first pop-up starts at the bottom place and does not stack on a
        // leftover.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ManagerPopup::instance().popups().size(), 0);
    }

    void placementBesideTheTaskbar_data()
    {
        QTest::addColumn<QRect>("taskbar");
        QTest::addColumn<QRect>("work");
        QTest::addColumn<QRect>("expected");
        // The pop-up is 360 by 80 and keeps 10 pixels from the bottom of the work area: x is 1920
        // - 360 = 1560, y is 1040 - 10 - 80 = 950.
        QTest::newRow("bottom") << QRect(0, 1040, 1920, 40) << QRect(0, 0, 1920, 1040) << QRect(1560, 950, 360, 80);
        // Placed by the pop-up's own width, not by a new widget's default size.
        QTest::newRow("left") << QRect(0, 0, 40, 1080) << QRect(40, 0, 1880, 1080) << QRect(40, 990, 360, 80);
        QTest::newRow("top") << QRect(0, 0, 1920, 40) << QRect(0, 40, 1920, 1040) << QRect(1560, 30, 360, 80);
        QTest::newRow("right") << QRect(1880, 0, 40, 1080) << QRect(0, 0, 1880, 1080) << QRect(1520, 990, 360, 80);
        // Without a taskbar the place is 10 pixels further in both ways: x 1550 and not 1560, y
        // 980 and not 990.
        QTest::newRow("no taskbar: screen corner") << QRect() << Screen << QRect(1550, 980, 360, 80);
    }
    void placementBesideTheTaskbar()
    {
        QFETCH(QRect, taskbar);
        QFETCH(QRect, work);
        QFETCH(QRect, expected);
        m_desktop.taskbar = taskbar;
        m_desktop.work = work;
        const QPointer<XAOfficePopupWindow> popup = showPopup();
        QCOMPARE(popup->geometry(), expected);
        // QRect::bottomRight() names the last pixel inside, hence the added point. For the bottom
        // row that gives (1919, 1029) + (1, 1) = (1920, 1030).
        QCOMPARE(popup->anchor(), expected.bottomRight() + QPoint(1, 1));
        QCOMPARE(popup->windowFlags() & (Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }

    void popupsStackUpwards()
    {
        const QPointer<XAOfficePopupWindow> first = showPopup();
        const QPointer<XAOfficePopupWindow> second = showPopup();
        const QPointer<XAOfficePopupWindow> third = showPopup();
        // Each pop-up stands 90 pixels above the one before, its height of 80 plus a gap of 10:
        // 950, 860, 770.
        QCOMPARE(first->geometry(), QRect(1560, 950, 360, 80));
        QCOMPARE(second->geometry(), QRect(1560, 860, 360, 80));
        QCOMPARE(third->geometry(), QRect(1560, 770, 360, 80));

        // A freed place at the bottom is taken again.
        first->closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        const QPointer<XAOfficePopupWindow> fourth = showPopup();
        QCOMPARE(fourth->geometry(), QRect(1560, 950, 360, 80));
        // The list keeps the order of showing, not of place: the fourth is last although it stands
        // lowest.
        QCOMPARE(ManagerPopup::instance().popups(),
                 (QList<XAOfficePopupWindow *>{second.data(), third.data(), fourth.data()}));
    }

    void fadesInThenOutAndCloses()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup(1500);
        QCOMPARE(popup->state(), XAOfficePopupWindow::Showing);
        QVERIFY(popup->windowOpacity() < 0.05);
        // The fade-in ends at an opacity of 200 out of 255, about 0.78; full opacity is kept for
        // hovering. The display time of 1500 leaves room to see this before the fade-out begins.
        QTRY_COMPARE(popup->windowOpacity(), 200 / 255.0);
        QTRY_COMPARE(popup->state(), XAOfficePopupWindow::Hiding);
        QTRY_VERIFY(popup.isNull());
    }

    void noDisplayTimeKeepsThePopup()
    {
        // A negative display time means that no fade-out is started, so the pop-up is still in its
        // showing state after the wait.
        const QPointer<XAOfficePopupWindow> popup = showPopup(-1000);
        QTest::qWait(600);
        QVERIFY(!popup.isNull());
        QCOMPARE(popup->state(), XAOfficePopupWindow::Showing);
    }

    void hoverPostponesTheFade()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup(100);
        sendPointer(popup, QEvent::Enter);
        QVERIFY(popup->isHovered());
        QCOMPARE(popup->windowOpacity(), 1.0);
        // Waits well past the display time of 100; the pop-up would be fading by now if the
        // pointer were not over it.
        QTest::qWait(450);
        QCOMPARE(popup->state(), XAOfficePopupWindow::Showing);
        sendPointer(popup, QEvent::Leave);
        QCOMPARE(popup->windowOpacity(), 200 / 255.0);
        QTRY_VERIFY(popup.isNull());
    }

    void hoverStopsTheFadeOut()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup(100);
        QTRY_COMPARE(popup->state(), XAOfficePopupWindow::Hiding);
        sendPointer(popup, QEvent::Enter);
        QCOMPARE(popup->windowOpacity(), 1.0);
        QTest::qWait(600);
        QVERIFY(!popup.isNull());
        // Hovering stops the fade-out but does not turn the state back, so Hiding alone does not
        // mean that the pop-up is about to vanish.
        QCOMPARE(popup->state(), XAOfficePopupWindow::Hiding);
        // After the pointer leaves it stays, at its usual opacity, until closed.
        sendPointer(popup, QEvent::Leave);
        QCOMPARE(popup->windowOpacity(), 200 / 255.0);
        QTest::qWait(400);
        QVERIFY(!popup.isNull());
        QVERIFY(popup->isVisible());
    }

    void clickReportsOnce()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup();
        QSignalSpy clicked(popup.data(), &XAOfficePopupWindow::popupClicked);
        // The point lies in the body, away from the close glyph at the right edge and from the top
        // strip used for dragging.
        QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(200, 50));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.constFirst().constFirst().value<XAOfficePopupWindow *>(), popup.data());
        QTest::mouseClick(popup.data(), Qt::RightButton, {}, QPoint(200, 50));
        QCOMPARE(clicked.size(), 1);
    }

    void closeGlyphClosesWithoutClick()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup();
        QSignalSpy clicked(popup.data(), &XAOfficePopupWindow::popupClicked);
        QSignalSpy hidden(popup.data(), &XAOfficePopupWindow::aboutToHide);
        QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(popup->width() - 7, 14));
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(hidden.size(), 1);
        QTRY_VERIFY(popup.isNull());
    }

    void dragMovesAndSetsTheSharedAnchor()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup();
        QSignalSpy clicked(popup.data(), &XAOfficePopupWindow::popupClicked);
        QTest::mousePress(popup.data(), Qt::LeftButton, {}, QPoint(20, 5));
        // In the pop-up's own coordinates the pointer goes from (20, 5) to (-280, -195), a move by
        // (-300, -200). The corner thus goes from (1560, 950) to (1260, 750).
        const QPoint target(20 - 300, 5 - 200);
        // Built by hand so that the event says the left button is held down during the move, as in
        // a real drag.
        QMouseEvent move(QEvent::MouseMove, target, popup->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(popup.data(), &move);
        QTest::mouseRelease(popup.data(), Qt::LeftButton, {}, QPoint(20 - 300, 5 - 200));
        QCOMPARE(clicked.size(), 0);
        QCOMPARE(popup->geometry(), QRect(1260, 750, 360, 80));
        // The shared anchor is the outer bottom right corner of the dragged pop-up: 1260 + 360 =
        // 1620 and 750 + 80 = 830.
        QCOMPARE(ManagerPopup::instance().sharedAnchor(), QPoint(1620, 830));

        // Later pop-ups appear at the dragged one, stacked above it while it is shown.
        const QPointer<XAOfficePopupWindow> next = showPopup();
        QCOMPARE(next->geometry(), QRect(1260, 660, 360, 80));
        popup->closePopup();
        const QPointer<XAOfficePopupWindow> after = showPopup();
        // The place at the anchor is free again: 830 - 10 - 80 = 740. The pop-up shown before
        // covers 660 up to 740, so the two touch without overlapping.
        QCOMPARE(after->geometry(), QRect(1260, 740, 360, 80));
    }

    void paintsTheNotification()
    {
        const QPointer<XAOfficePopupWindow> popup = showPopup();
        // No child widgets: the pop-up draws its texts and close glyph itself, so grabbing this
        // one widget gives the complete picture.
        QVERIFY(popup->findChildren<QWidget *>().isEmpty());
        const QImage image = popup->grab().toImage();
        QCOMPARE(image.size(), QSize(360, 80));
        // One sample near the top left corner and one low in the body show the two background
        // colours, at points chosen away from the texts.
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(image.pixelColor(200, 75), QColor(QStringLiteral("#f1f1f1")));
    }
};

QUORVANE_TEST_MAIN(TestNotificationPopup)
#include "tst_notificationpopup.moc"
