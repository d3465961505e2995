#include "journeytest.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The item of that name that is on show: a scene may hold hidden twins.
QQuickItem *shownNamed(QQuickWindow *window, const QString &name)
{
    if (!window)
        return nullptr;
    for (QQuickItem *item : descendantsNamed(window->contentItem(), name)) {
        if (item->isVisible() && item->width() > 0 && item->height() > 0)
            return item;
    }
    return nullptr;
}
} // namespace

// A new user's first start on a screen with no room beside the main window
// (each journey runs on an 800 by 600 screen).
class TestFirstStartNarrowJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // My Day would cover the first-run cards: it opens once they are closed.
    void myDayOpensOnceTheFirstRunCardsAreClosed()
    {
        STEP(m_journey->start(Journey::Launch::First));
        SEEN(shownNamed(m_journey->window(), QStringLiteral("firstRunScrollView")));
        QVERIFY2(!myDay(), qPrintable(report()));
        STEP(m_journey->click(shownNamed(m_journey->window(), QStringLiteral("firstRunOverlayCloseButton_"))));
        SEEN(!shownNamed(m_journey->window(), QStringLiteral("firstRunOverlay_")));
        SEEN(myDay() && myDay()->isExposed());
        m_journey->screenPicture(QStringLiteral("first-start-narrow-myday"));
    }

private:
    QQuickWindow *myDay() const { return m_journey->windowShowing(QStringLiteral("OVERDUE")); }

    QString report() const override
    {
        return QStringLiteral("My Day: %1")
            .arg(myDay() ? QStringLiteral("shown") : QStringLiteral("not shown"));
    }
};

JOURNEY_MAIN(TestFirstStartNarrowJourneys)
#include "tst_firststartnarrowjourneys.moc"
