/*
 * Compares ScreenFit::fitted() with a table of rectangles: each row gives a window's client area,
 * its frame margins and the screen's available area, then the client area expected back. The
 * result leaves out the frame, yet client and frame together must fit the available area.
 */
#include "screenfit.h"
#include "testenvironment.h"

#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

// A window kept from a larger screen, or the least size on a small one,
// fitted into the screen's free area with its frame.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fitted_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QMargins none;
        const QMargins openbox(1, 21, 1, 4);
        QTest::newRow("fits: unchanged") << QRect(410, 155, 1100, 650) << none << QRect(0, 0, 1920, 1080)
                                         << QRect(410, 155, 1100, 650);
        QTest::newRow("least size on a 1100x650 screen")
            << QRect(0, 30, 1100, 650) << none << QRect(0, 0, 1100, 650) << QRect(0, 0, 1100, 650);
        // The frame takes 1 + 1 of the width and 21 + 4 of the height, leaving 1098 by 625, and
        // the client's corner moves in to (1, 21).
        QTest::newRow("with its frame") << QRect(0, 30, 1100, 650) << openbox << QRect(0, 0, 1100, 650)
                                        << QRect(1, 21, 1098, 625);
        QTest::newRow("below a panel") << QRect(0, 0, 800, 600) << openbox << QRect(0, 32, 800, 568)
                                       << QRect(1, 53, 798, 543);
        // The right edge would be at 900 + 800 = 1700, so x drops to 1366 - 800 = 566 and the size
        // stays.
        QTest::newRow("moved back from the right") << QRect(900, 100, 800, 500) << none << QRect(0, 0, 1366, 768)
                                                   << QRect(566, 100, 800, 500);
        QTest::newRow("off the left, scale 2") << QRect(-140, 60, 2200, 1300) << none << QRect(0, 0, 1920, 1080)
                                               << QRect(0, 0, 1920, 1080);
        // An empty available area leaves the client as it is, even with a frame.
        QTest::newRow("no screen known") << QRect(0, 30, 1100, 650) << openbox << QRect() << QRect(0, 30, 1100, 650);
    }
    void fitted()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenFit::fitted(client, frame, available), expected);
    }
};

QUORVANE_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
