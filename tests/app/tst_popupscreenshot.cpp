/*
 * Follows two reminders from showNotification through the pop-up manager to painted windows on the
 * screen. The manager lists the pop-ups in the order they were shown; the first sits lowest and
 * the second above it. The steps depend on each other: the windows have to be exposed and fully
 * faded in before their places and pixels are checked, and closing them comes last.
 */
#include "managerpopup.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xaloadremindersfromdatabase.h"
#include "xaofficepopupwindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// In a real X display: two reminders shown as notification pop-ups, placed
// by the desktop's own geometry, pictured into the build folder.
class TestPopupScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // When this fails, Qt Test skips the test below, which needs real windows and a real screen to
    // grab.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void twoRemindersStackInTheBottomRightCorner()
    {
        // Keep the pop-ups on screen until the picture is taken.
        PreferenceStore::setValue(QStringLiteral("notificationOnScreenTime"), 0);
        XALoadRemindersFromDatabase reminders;
        reminders.showNotification(QStringLiteral("Call the printer about the proofs"),
                                   QStringLiteral("Spring catalogue"),
                                   QStringLiteral("Ask for the second proof before Friday."),
                                   QStringLiteral("uid-first"));
        reminders.showNotification(QStringLiteral("Book the meeting room"), QStringLiteral("Team offsite"),
                                   QStringLiteral("Room for twelve, with a projector."),
                                   QStringLiteral("uid-second"));

        const QList<XAOfficePopupWindow *> shown = ManagerPopup::instance().popups();
        QCOMPARE(shown.size(), 2);
        // A QPointer becomes null when its window is deleted, which is how the end of the test
        // sees that closing destroyed the pop-ups.
        const QPointer<XAOfficePopupWindow> first = shown.at(0);
        const QPointer<XAOfficePopupWindow> second = shown.at(1);
        QCOMPARE(first->objectName(), QStringLiteral("uid-first"));
        QCOMPARE(second->objectName(), QStringLiteral("uid-second"));
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QVERIFY(QTest::qWaitForWindowExposed(second));
        // Both have faded in completely.
        QTRY_COMPARE(first->windowOpacity(), 200 / 255.0);
        // The fade ends at 200 of 255, an opacity of about 0.78, and not at 1.
        QTRY_COMPARE(second->windowOpacity(), 200 / 255.0);
        QCOMPARE(first->state(), XAOfficePopupWindow::Showing);
        QCOMPARE(second->state(), XAOfficePopupWindow::Showing);
        QTest::qWait(300);

        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect available = screen->availableGeometry();
        const QRect lower = first->geometry();
        const QRect upper = second->geometry();
        for (const QRect &popup : {lower, upper}) {
            QVERIFY2(available.contains(popup), qPrintable(QStringLiteral("pop-up off the work area")));
            QVERIFY(popup.center().x() > available.center().x());
            QVERIFY(popup.center().y() > available.center().y());
            // Together with the contains check this allows a margin of 0 to 20 pixels: with the
            // work area ending at 1919, a pop-up ending at 1905 leaves 14 and passes.
            QVERIFY(available.right() - popup.right() <= 20);
        }
        QVERIFY(available.bottom() - lower.bottom() <= 20);
        QVERIFY(!lower.intersects(upper));
        QCOMPARE(upper.right(), lower.right());
        // Screen y grows downwards, so the upper pop-up ends at a smaller y than the one where the
        // lower begins.
        QVERIFY(upper.bottom() < lower.top());
        QVERIFY(lower.top() - upper.bottom() <= 20);

        // Window id 0 grabs the whole screen, not a single window.
        const QImage picture = screen->grabWindow(0).toImage();
        QVERIFY(!picture.isNull());
        // The picture is measured in device pixels: a 1280 by 800 screen with a ratio of 2 gives
        // 2560 by 1600.
        QCOMPARE(picture.size(), screen->geometry().size() * screen->devicePixelRatio());
        // The pop-ups are painted: their areas are not the bare root window.
        const QColor background = picture.pixelColor(available.topLeft() + QPoint(5, 5));
        QVERIFY(picture.pixelColor(lower.center()) != background);
        QVERIFY(picture.pixelColor(upper.center()) != background);
        const QString path = QStringLiteral(SCREENSHOT_DIR "/notificationpopups.png");
        QVERIFY(picture.save(path));
        qInfo("Screenshot saved to %s", qPrintable(path));

        // With an on-screen time of 0 the pop-ups stay up, so the test closes them itself; the
        // wait below lets the event loop delete them.
        first->closePopup();
        second->closePopup();
        QTRY_VERIFY(first.isNull() && second.isNull());
        QCOMPARE(ManagerPopup::instance().popups().size(), 0);
    }
};

QUORVANE_TEST_MAIN(TestPopupScreenshot)
#include "tst_popupscreenshot.moc"
