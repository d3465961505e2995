/*
 * Plays user gestures on the program's main window and polls the screen until their effect shows.
 * init and cleanup run around each test function, so the helpers work on a fresh Journey held in
 * m_journey. The void helpers check with STEP and SEEN, which on failure return from the helper
 * itself and not from its caller, so a caller with more to do wraps them in THEN. The item
 * look-ups give null while an item is not there, so SEEN can repeat them until it is.
 */
#include "journeytest.h"

#include "aiactionmapwidget.h"
#include "editioncontroller.h"
#include "sceneitems.h"
#include "shownscreen.h"
#include "xamessagebox.h"

#include <QAbstractButton>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

void JourneyTest::init()
{
    m_journey = std::make_unique<Journey>();
}

void JourneyTest::cleanup()
{
    if (m_journey->window())
        qInfo().noquote() << "picture of the end:" << m_journey->picture(QString::fromLatin1(QTest::currentTestFunction()));
    // The verdict is read before the journey goes and judged after: QVERIFY2 returns on failure,
    // and by then the Journey is already destroyed.
    const bool allWell = m_journey->allWell();
    const QString problem = m_journey->problem();
    m_journey.reset();
    // A test function that has failed keeps its own message; the journey's problem is reported
    // only when the steps themselves passed.
    if (!QTest::currentTestFailed())
        QVERIFY2(allWell, qPrintable(problem));
}

void JourneyTest::typeTitle(const QString &title)
{
    // Keys go to whatever has the focus, so nothing is typed before a text field has it.
    SEEN(m_journey->screen().focusedTextField());
    STEP(m_journey->type(title));
    STEP(m_journey->press(QStringLiteral("Return")));
    // ShownScreen::task gives an empty task for a title shown twice, so this wait times out if
    // another row on show already has the title.
    SEEN(m_journey->screen().task(title).isShown());
}

void JourneyTest::addTaskWithButton(const QString &title)
{
    STEP(m_journey->click(m_journey->screen().addButton()));
    typeTitle(title);
}

void JourneyTest::selectTask(const QString &title)
{
    STEP(m_journey->click(m_journey->screen().task(title).titleItem));
    SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
    SEEN(inspector() && inspector()->isVisible() && inspector()->property("itemTitle").toString() == title);
}

void JourneyTest::answerDialog(QTimer &timer, const QString &title, const QString &button, QStringList *answered,
                               const std::function<void()> &beforeTheAnswer)
{
    timer.setInterval(100);
    // Drops the connections of an earlier question, so a timer used again answers just the new
    // one.
    timer.disconnect();
    // A question's window may still be placed by the window manager when it
    // first shows: the button is clicked once it has stayed where it is for
    // one poll, as a user's pointer finds it.
    auto lastAim = std::make_shared<QPoint>(-1, -1);
    // Runs on later timeouts, so timer and answered must outlive the polling. With an aim of (400,
    // 300) on one poll and (400, 320) on the next, the click waits for a third poll that finds
    // (400, 320) again.
    const auto answerAt = [this, &timer, title, button, answered, beforeTheAnswer, lastAim](const QPoint &aim) {
        if (*lastAim != aim) {
            *lastAim = aim;
            return;
        }
        *answered << title + QStringLiteral(": ") + button;
        // Stopped before the callback and the click, so a timeout delivered while either runs the
        // event loop cannot answer twice.
        timer.stop();
        if (beforeTheAnswer)
            beforeTheAnswer();
        m_journey->input().click(aim);
    };
    connect(&timer, &QTimer::timeout, this, [this, title, button, answerAt] {
        // A window without a scene for its questions asks in a message box.
        auto *box = qobject_cast<XAMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->windowTitle() == title) {
            for (QAbstractButton *candidate : box->findChildren<QAbstractButton *>()) {
                if (candidate->isVisible() && candidate->text() == button) {
                    answerAt(candidate->mapToGlobal(candidate->rect().center()));
                    return;
                }
            }
        }
        // Also reached when a message box of that title is open but shows no button with this
        // label.
        QQuickWindow *dialog = m_journey->windowShowing(title);
        if (!dialog)
            return;
        for (QQuickItem *candidate : ShownScreen(dialog).itemsOfType("XADialogButton")) {
            if (candidate->property("text").toString() == button) {
                answerAt(candidate->mapToGlobal(QPointF(candidate->width() / 2, candidate->height() / 2)).toPoint());
                return;
            }
        }
    });
    timer.start();
}

QStringList JourneyTest::occurrenceDates(const QString &title) const
{
    QStringList dates;
    for (const ShownTask &task : m_journey->screen().tasks()) {
        if (task.title != title)
            continue;
        QQuickItem *pill = descendantNamed(task.node, QStringLiteral("reviewDatePillRect"));
        // A row whose pill is missing or hidden adds no date, so the result can be shorter than
        // the number of rows.
        for (QQuickItem *item : pill && pill->isVisible() ? descendantItems(pill) : QList<QQuickItem *>()) {
            if (item->property("pillSubject").isValid())
                dates << item->property("pillSubject").toString();
        }
    }
    return dates;
}

void JourneyTest::addAndSelect(const QString &title)
{
    THEN(addTaskWithButton(title));
    THEN(selectTask(title));
}

QQuickItem *JourneyTest::ribbonTab(const QString &label) const
{
    return m_journey->screen().itemOfTypeWith("RibbonBarContentTab", "text", label);
}

QQuickItem *JourneyTest::ribbonPanelButton(const QString &label) const
{
    return m_journey->screen().itemOfTypeWith("RibbonBarPanelButton", "label", label);
}

void JourneyTest::runRibbonCommand(const QString &tabLabel, const QString &button)
{
    SEEN(ribbonTab(tabLabel));
    STEP(m_journey->click(ribbonTab(tabLabel)));
    // The panel button is waited for after the tab is clicked, since its panel may show only then.
    SEEN(ribbonPanelButton(button));
    STEP(m_journey->click(ribbonPanelButton(button)));
}

QQuickItem *JourneyTest::part(const char *name) const
{
    QQuickWindow *window = m_journey->window();
    return window ? descendantNamed(window->contentItem(), QLatin1String(name)) : nullptr;
}

QQuickItem *JourneyTest::editionNode(const QString &title) const
{
    EditionController *edition = m_journey->editionController();
    if (!edition)
        return nullptr;
    for (QQuickItem *shown : edition->taskList().rows().rowScenes()) {
        if (shown->isVisible() && shown->property("itemTitle").toString() == title)
            return shown;
    }
    return nullptr;
}

QQuickItem *JourneyTest::inspector() const
{
    QQuickWindow *window = m_journey->window();
    return window ? descendantNamed(window->contentItem(), QStringLiteral("mapExtInspector")) : nullptr;
}

QQuickItem *JourneyTest::inspectorPart(const char *name) const
{
    QQuickItem *shown = inspector();
    return shown ? descendantNamed(shown, QString::fromLatin1(name)) : nullptr;
}

QString JourneyTest::inspectorLabel(const char *name) const
{
    QQuickItem *label = inspectorPart(name);
    // An empty result means a missing label, a hidden one or one without text; the caller cannot
    // tell which.
    return label && label->isVisible() ? label->property("text").toString() : QString();
}

void JourneyTest::clickInInspector(QQuickItem *item)
{
    constexpr int MostTurns = 30;
    QVERIFY(item);
    QQuickItem *scroller = inspectorPart("extInspectorScrollView");
    QVERIFY(scroller);
    // Tells where to scroll: with a view from 100 to 500, an item from 480 to 520 gives 1 (down),
    // one from 90 to 130 gives -1 (up). An item taller than the view never gives 0, so it cannot
    // be clicked this way.
    const auto place = [&] {
        const QRectF shown = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
        const QRectF wanted = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return wanted.top() < shown.top() ? -1 : wanted.bottom() > shown.bottom() ? 1 : 0;
    };
    for (int turn = 0; turn < MostTurns && place() != 0; ++turn)
        STEP(m_journey->turnWheel(scroller, place() > 0 ? XInput::Wheel::Down : XInput::Wheel::Up, 1));
    // Checked again with a wait, as the last turn may still be moving the content.
    SEEN(place() == 0);
    STEP(m_journey->click(item));
}

bool JourneyTest::settled(QQuickItem *item)
{
    QPointF last = item->mapToScene(QPointF(0, 0));
    int still = 0;
    // At rest means five readings in a row, 20 ms apart, equal to the one before; a move sets the
    // count back to 0. Position alone is compared, not size.
    for (int waited = 0; waited < 3000 && still < 5; waited += 20) {
        QTest::qWait(20);
        const QPointF now = item->mapToScene(QPointF(0, 0));
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return still >= 5;
}
