/*
 * Measures whether the window showing OVERDUE leaves the first-run cards uncovered on a first
 * launch. The slot waits for both windows to have frames, then compares rectangles in global
 * coordinates: each frame against the free area of the screen, and the two against each other. The
 * cards live in the scene of the main window, so onScreen() first brings them into the same
 * coordinates. The failure text looks up and measures the same items afresh.
 */
#include "journeytest.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {
// The item's rectangle on the screen.
QRect onScreen(const QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}
} // namespace

// A new user's first start: My Day and the main window's first-run cards are
// both to be read at once (each journey runs on a 1400 by 900 and a 1100 by
// 650 screen).
class TestFirstStartMyDayJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void myDayStandsBesideTheFirstRunCards()
    {
        STEP(m_journey->start(Journey::Launch::First));
        SEEN(cards());
        QQuickWindow *myDay = m_journey->windowShowing(QStringLiteral("OVERDUE"));
        SEEN(myDay && myDay->isExposed());
        QQuickWindow *window = m_journey->window();
        // Without margins frameGeometry() is the bare client area, and the checks below would
        // leave out title bar and borders.
        SEEN(!window->frameMargins().isNull() && !myDay->frameMargins().isNull());
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(report()));
        QVERIFY2(available.contains(myDay->frameGeometry()), qPrintable(report()));
        QVERIFY(myDay->width() >= myDay->minimumWidth());
        // Touching edges pass: a frame whose last column is 699 does not intersect cards that
        // begin at 700.
        QVERIFY2(!myDay->frameGeometry().intersects(onScreen(cards())), qPrintable(report()));
        m_journey->screenPicture(QStringLiteral("first-start-myday"));
    }

private:
    // The strip of first-run cards on show in the main window.
    QQuickItem *cards() const
    {
        QQuickWindow *window = m_journey->window();
        if (!window)
            return nullptr;
        // An item can be visible and still have no area; such a strip would tell the overlap check
        // nothing.
        for (QQuickItem *item : descendantsNamed(window->contentItem(), QStringLiteral("firstRunScrollView"))) {
            if (item->isVisible() && item->width() > 0 && item->height() > 0)
                return item;
        }
        return nullptr;
    }

    QString report() const override
    {
        QQuickWindow *window = m_journey->window();
        QQuickWindow *myDay = m_journey->windowShowing(QStringLiteral("OVERDUE"));
        QQuickItem *strip = cards();
        // Each part may be missing, as a step can fail before its window or the cards are up.
        return QStringLiteral("main window %1, My Day %2, cards %3, free area %4")
            .arg(window ? describe(window->frameGeometry()) : QStringLiteral("none"),
                 myDay ? describe(myDay->frameGeometry()) : QStringLiteral("none"),
                 strip ? describe(onScreen(strip)) : QStringLiteral("none"),
                 window ? describe(window->screen()->availableGeometry()) : QStringLiteral("none"));
    }
};

JOURNEY_MAIN(TestFirstStartMyDayJourneys)
#include "tst_firststartmydayjourneys.moc"
