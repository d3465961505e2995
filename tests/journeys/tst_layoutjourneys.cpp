#include "journeytest.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The rows' least width in view.
constexpr int ListFloor = 240;

// The item's rectangle in its window; empty while it does not show.
QRectF placed(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return QRectF();
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

// The task view in the window sizes a user gives it: a small window, the
// smallest of a start and a large one. The rows stay in view beside the open
// inspector, a click on a row reaches it, and the calendar gives way while
// the window is small and comes back when it grows.
class TestLayoutJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void smallWindowKeepsTheRowsInView()
    {
        const QString plumber = QStringLiteral("Call the plumber about the leak");
        const QString passport = QStringLiteral("Renew passport");
        STEP(m_journey->start());
        THEN(addTaskWithButton(plumber));
        THEN(addAndSelect(passport));

        QString selected = passport;
        for (const QSize &size : {QSize(800, 600), QSize(1100, 650), QSize(1600, 1000), QSize(800, 600)}) {
            ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), size));
            SEEN(m_journey->window()->size() == size);
            SEEN(placed(named("mapScrollView")).width() >= ListFloor);
            // The calendar gives way in the small window and fades in again.
            SEEN(placed(named("calendarDock_")).isEmpty() == (size.width() == 800));
            const QRectF rows = placed(named("mapScrollView"));
            const QRectF inspectorBar = placed(named("mapSideBarRight"));
            const QRectF library = placed(named("projectDock_"));
            const QRectF calendar = placed(named("calendarDock_"));
            QVERIFY(inspectorBar.width() >= ListFloor);
            for (const QRectF &panel : {inspectorBar, library, calendar})
                QVERIFY(!panel.intersects(rows));
            // Every row shows its title's start and end, none under a panel.
            for (const QString &title : {plumber, passport}) {
                const ShownTask task = m_journey->screen().task(title);
                SEEN(task.isShown());
                QVERIFY(rows.contains(placed(task.titleItem)));
            }
            // A click on the other row selects it: nothing lies over it.
            selected = selected == passport ? plumber : passport;
            THEN(selectTask(selected));
            m_journey->picture(QStringLiteral("layout-%1x%2").arg(size.width()).arg(size.height()));
        }

        // A review list shows its filter bar beside the rows.
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().title == QStringLiteral("Next Actions"));
        SEEN(placed(named("mapSideBarLeft")).width() > 0);
        SEEN(placed(named("mapScrollView")).width() >= ListFloor);
        QVERIFY(!placed(named("mapSideBarLeft")).intersects(placed(named("mapScrollView"))));
        QVERIFY(!placed(named("mapSideBarRight")).intersects(placed(named("mapScrollView"))));
        m_journey->picture(QStringLiteral("layout-800x600-review"));
    }

private:
    QQuickItem *named(const char *name) const
    {
        QQuickWindow *window = m_journey->window();
        return window ? descendantNamed(window->contentItem(), QString::fromLatin1(name)) : nullptr;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QStringList places;
        for (const char *name :
             {"projectDock_", "mapSideBarLeft", "mapScrollView", "mapSideBarRight", "calendarDock_"}) {
            const QRectF place = placed(named(name));
            places << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(QLatin1String(name))
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height());
        }
        return QStringLiteral("window %1x%2; %3; tasks %4")
            .arg(m_journey->window()->width())
            .arg(m_journey->window()->height())
            .arg(places.join(QStringLiteral(", ")), m_journey->screen().titles().join(QStringLiteral(", ")));
    }
};

JOURNEY_MAIN(TestLayoutJourneys)
#include "tst_layoutjourneys.moc"
