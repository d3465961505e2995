#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "sceneitems.h"
#include "storedrows.h"
#include "xadroptargetwindow.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace {
// A size kept from a larger screen.
const QSize StoredSize(1480, 880);

QRectF inWindow(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The text an item draws, on the screen.
QRect textOnScreen(const QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(
        QRectF(0, 0, item->property("contentWidth").toReal(), item->property("contentHeight").toReal()));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

// The item of that name that is on show: a scene may hold hidden twins.
QQuickItem *shownNamed(QQuickWindow *window, const char *name)
{
    for (QQuickItem *item : descendantsNamed(window->contentItem(), QLatin1String(name))) {
        if (item->isVisible() && item->width() > 0 && item->height() > 0)
            return item;
    }
    return nullptr;
}
} // namespace

// The main window on a screen smaller than the window's least size (each
// journey runs on a 1100 by 650 and an 800 by 600 screen).
class TestSmallScreenJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The window and its frame fit the screen's free area, whatever size was
    // kept, and every control of the bottom bar can be clicked.
    void theWindowFitsTheScreenAndTheBottomBarAnswers()
    {
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("MainWindow/width"), StoredSize.width());
        PreferenceStore::setValue(QStringLiteral("MainWindow/height"), StoredSize.height());
        STEP(m_journey->start());
        QQuickWindow *window = m_journey->window();
        const QRect available = window->screen()->availableGeometry();
        QVERIFY(available.width() < StoredSize.width());
        SEEN(!window->frameMargins().isNull() && available.contains(window->frameGeometry()));
        // Beside the desktop's drop target, whose tab stays on top at the screen's edge.
        XADropTargetWindow *dropTarget = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<XADropTargetWindow *>(widget))
                dropTarget = found;
        }
        SEEN(dropTarget && dropTarget->isVisible());
        QVERIFY2(!dropTarget->frameGeometry().intersects(window->frameGeometry()), qPrintable(report()));
        m_journey->picture(QStringLiteral("small-screen"));

        const QRectF content(QPointF(), window->size());
        // The green "+" whole, and the bar's buttons.
        SEEN(m_journey->screen().addButton());
        QVERIFY(content.contains(inWindow(m_journey->screen().addButton())));
        for (const char *name : {"addSubtaskButton", "privateCloudButton", "uiStylePickerButton"}) {
            QVERIFY2(QTest::qWaitFor([&] { return shownNamed(window, name) != nullptr; }, StepTimeoutMs),
                     qPrintable(QLatin1String(name) + report()));
            QVERIFY2(content.contains(inWindow(shownNamed(window, name))), name);
        }

        const QString title = QStringLiteral("Fits the screen");
        THEN(addTaskWithButton(title));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const QString subtask = QStringLiteral("Below it");
        STEP(m_journey->click(shownNamed(window, "addSubtaskButton")));
        THEN(typeTitle(subtask));
        SEEN(m_journey->rows().tasksNamed(subtask).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(subtask).constFirst().superUID,
                 m_journey->rows().tasksNamed(title).constFirst().uid);

        STEP(m_journey->click(shownNamed(window, "privateCloudButton")));
        QQuickItem *login = part("cloudLoginPicker");
        SEEN(login && login->isVisible());
        QVERIFY(content.contains(inWindow(login)));
        STEP(m_journey->click(part("mapScrollView")));
        SEEN(!login->isVisible());

        STEP(m_journey->click(shownNamed(window, "uiStylePickerButton")));
        QQuickItem *styles = part("uiStylePickerStrip");
        SEEN(styles && styles->isVisible());
        QVERIFY(m_journey->allWell());
    }

    // The inspector beside the list shows a task's review date whole, short
    // of its buttons, on the small screen as on a large one.
    void theInspectorShowsTheReviewDateBesideItsButtons()
    {
        Journey::markReturningUser();
        const QString title = QStringLiteral("Review the budget");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).constFirst().uid;
        const QDateTime review(QDate(2026, 12, 22), QTime(10, 24));
        QVERIFY(m_journey->controller()->mapWidget()->model()->setReviewDateForUID(review, uid));
        QQuickItem *label = inspectorPart("extInspectorReviewDateLabel");
        QQuickItem *clock = inspectorPart("extInspectorReviewDatePicker");
        // The date and time, to the minute at least.
        const QString minute = QStringLiteral("10:24");
        // Its whole text fits the label, which ends short of the clock button.
        SEEN(label && clock && label->property("text").toString().contains(minute)
             && label->implicitWidth() <= label->width() && inWindow(label).right() <= inWindow(clock).left());
        m_journey->picture(QStringLiteral("small-screen-inspector"));
    }

    // The inspector's fold handle lies over none of the task's details: the
    // creation date at the end of the column shows whole where it shows.
    void theFoldHandleLeavesTheCreationDateFree()
    {
        Journey::markReturningUser();
        const QString title = QStringLiteral("When was I made");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        QQuickItem *created = inspectorPart("extInspectorHistoryLabel");
        QQuickItem *handle = inspectorPart("extInspectorFooterFlap");
        QQuickItem *scroller = inspectorPart("extInspectorScrollView");
        SEEN(created && handle && scroller && handle->isVisible()
             && created->property("text").toString().startsWith(QStringLiteral("Created: ")));
        // Of the text, the part the scrolled column lets through.
        const QRectF text = created->mapRectToScene(QRectF(0, 0, created->property("contentWidth").toReal(),
                                                           created->property("contentHeight").toReal()));
        const QRectF shownText = text.intersected(inWindow(scroller));
        QVERIFY2(!shownText.intersects(inWindow(handle)),
                 qPrintable(QStringLiteral("handle %1,%2 %3x%4 over the text at %5,%6 %7x%8")
                                .arg(inWindow(handle).x())
                                .arg(inWindow(handle).y())
                                .arg(inWindow(handle).width())
                                .arg(inWindow(handle).height())
                                .arg(shownText.x())
                                .arg(shownText.y())
                                .arg(shownText.width())
                                .arg(shownText.height())));
        m_journey->picture(QStringLiteral("small-screen-fold-handle"));
    }

    // My Day, shown at start, leaves the list's task titles uncovered where
    // no side of the main window has room for it, and stays on the screen.
    void myDayLeavesTheListReadable()
    {
        Journey::markReturningUser();
        STEP(m_journey->start());
        const QString title = QStringLiteral("Read me beside My Day");
        THEN(addTaskWithButton(title));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        QQuickWindow *myDay = m_journey->windowShowing(QStringLiteral("OVERDUE"));
        SEEN(myDay && myDay->isExposed());
        QQuickItem *shownTitle = m_journey->screen().text(title);
        SEEN(shownTitle);
        const QRect available = myDay->screen()->availableGeometry();
        QVERIFY2(available.contains(myDay->geometry()), qPrintable(report()));
        QVERIFY(myDay->width() >= myDay->minimumWidth());
        QVERIFY2(!myDay->frameGeometry().intersects(textOnScreen(shownTitle)),
                 qPrintable(QStringLiteral("My Day %1,%2 %3x%4 over the title at %5,%6\n%7")
                                .arg(myDay->frameGeometry().x())
                                .arg(myDay->frameGeometry().y())
                                .arg(myDay->frameGeometry().width())
                                .arg(myDay->frameGeometry().height())
                                .arg(textOnScreen(shownTitle).x())
                                .arg(textOnScreen(shownTitle).y())
                                .arg(report())));
        m_journey->screenPicture(QStringLiteral("small-screen-myday"));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const QQuickWindow *window = m_journey->window();
        const QScreen *screen = window->screen();
        return QStringLiteral("window %1,%2 %3x%4 with frame %5,%6 %7x%8 on free area %9x%10; texts: %11")
            .arg(window->x())
            .arg(window->y())
            .arg(window->width())
            .arg(window->height())
            .arg(window->frameGeometry().x())
            .arg(window->frameGeometry().y())
            .arg(window->frameGeometry().width())
            .arg(window->frameGeometry().height())
            .arg(screen ? screen->availableGeometry().width() : 0)
            .arg(screen ? screen->availableGeometry().height() : 0)
            .arg(m_journey->screen().texts().join(QStringLiteral(", ")));
    }
};

JOURNEY_MAIN(TestSmallScreenJourneys)
#include "tst_smallscreenjourneys.moc"
