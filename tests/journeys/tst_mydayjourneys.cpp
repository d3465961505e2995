#include "journeytest.h"
#include "mydaywindow.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "xahelper.h"
#include "xamydayhandler.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTimer>

namespace {
QQuickItem *named(QQuickWindow *window, const char *objectName)
{
    if (!window || !window->contentItem())
        return nullptr;
    return descendantNamed(window->contentItem(), QString::fromLatin1(objectName));
}

// The rows of My Day's task list on show, by their titles.
QQuickItem *myDayRow(QQuickWindow *window, const QString &title)
{
    if (!window || !window->contentItem())
        return nullptr;
    for (QQuickItem *row : descendantItems(window->contentItem())) {
        if (row->objectName() != QLatin1String("taskListViewItem_") || !row->isVisible())
            continue;
        QQuickItem *label = descendantNamed(row, QStringLiteral("itemTitle_"));
        if (label && label->property("text").toString() == title)
            return row;
    }
    return nullptr;
}

// The item's rectangle on the screen.
QRect onScreen(const QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

// The text an item draws, on the screen.
QRect textOnScreen(const QQuickItem *item)
{
    const QRectF scene = item->mapRectToScene(
        QRectF(0, 0, item->property("contentWidth").toReal(), item->property("contentHeight").toReal()));
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

// Whether the X screen shows the item as its window draws it: nothing lies
// over it. A few pixels may differ (the frame edge, antialiasing).
bool uncoveredOnScreen(const QQuickItem *item)
{
    QQuickWindow *window = item->window();
    const QRect global = onScreen(item);
    const QRect local(window->mapFromGlobal(global.topLeft()), global.size());
    const QImage own = window->grabWindow().copy(local).convertToFormat(QImage::Format_RGB32);
    const QImage seen = QGuiApplication::primaryScreen()
                            ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    if (own.isNull() || own.size() != seen.size())
        return false;
    int differing = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            const QRgb a = own.pixel(x, y);
            const QRgb b = seen.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    }
    return differing * 20 < own.width() * own.height();
}
} // namespace

// The My Day window beside the main window: today's tasks, added and ticked
// there, shown again from the task view's top bar, its size kept.
class TestMyDayJourneys : public JourneyTest
{
    Q_OBJECT

private:
    QString report() const override
    {
        QQuickWindow *myDay = myDayWindow();
        return QStringLiteral("main window: %1\nMy Day: %2")
            .arg(m_journey->screen().titles().join(QStringLiteral(", ")),
                 myDay ? ShownScreen(myDay).texts().join(QStringLiteral(", ")) : QStringLiteral("not shown"));
    }
    // The My Day window while it shows its tabs.
    QQuickWindow *myDayWindow() const { return m_journey->windowShowing(QStringLiteral("OVERDUE")); }

private slots:
    void startShowsTodayAddTickAndShowAgain()
    {
        // The strip shows while the main window is built, then goes.
        bool loadingSeen = false;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (m_journey->windowShowing(QStringLiteral("LOADING")))
                loadingSeen = true;
        });
        watch.start();
        STEP(m_journey->start());
        watch.stop();
        QVERIFY(loadingSeen);
        SEEN(myDayWindow());
        QQuickWindow *myDay = myDayWindow();
        SEEN(!ShownScreen(myDay).text(QStringLiteral("LOADING")));
        QVERIFY(myDay->flags().testFlag(Qt::Tool));
        SEEN(ShownScreen(myDay).text(QStringLiteral("No tasks")));
        m_journey->screenPicture(QStringLiteral("journey-myday-start"));

        // The main window shows the Inbox, where My Day's tasks go.
        SEEN(m_journey->screen().list().uid == QString(ReservedUID::Inbox));

        // A task typed into My Day's field is due today, in both windows. The
        // main window has the focus: the top bar's My Day button brings the
        // open My Day window to the front.
        SEEN(QGuiApplication::focusWindow() != myDay);
        STEP(m_journey->click(named(m_journey->window(), "mapExtTopBarPickerMyDay")));
        SEEN(QGuiApplication::focusWindow() == myDay);
        const QString title = QStringLiteral("Water the roses");
        const QDateTime due = XAMyDayHandler::nextReviewForTab(XAMyDayHandler::TodayTab, QDateTime::currentDateTime());
        STEP(m_journey->click(named(myDay, "inputBox_")));
        SEEN(named(myDay, "addInput_")->hasActiveFocus());
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const StoredTask task = m_journey->rows().tasksNamed(title).value(0);
        QCOMPARE(task.reviewDate, XAHelper::sqlStringFromDateTime(due));
        QCOMPARE(task.projectUID, QString(ReservedUID::Inbox));
        SEEN(myDayRow(myDay, title));
        SEEN(ShownScreen(myDay).text(QStringLiteral("Click to add task")));
        SEEN(m_journey->screen().task(title).isShown());

        // Ticked in My Day, it is completed, and the main window shows it so.
        STEP(m_journey->click(myDayRow(myDay, title)));
        SEEN(!m_journey->rows().tasksNamed(title).value(0).completed.isEmpty());
        // The change comes back to My Day as a new list, without the task.
        SEEN(!myDayRow(myDay, title));
        SEEN(m_journey->screen().task(title).ticked);
        m_journey->screenPicture(QStringLiteral("journey-myday-ticked"));

        // Closed through its frame, the top bar's My Day button shows it again.
        ON_WINDOW(m_journey->input().activate(myDay->winId()));
        ON_WINDOW(m_journey->input().pressCloseKey(myDay->winId()));
        SEEN(!myDayWindow());
        STEP(m_journey->click(named(m_journey->window(), "mapExtTopBarPickerMyDay")));
        SEEN(myDayWindow());
        SEEN(myDayWindow()->isExposed());
    }

    // Names copied from elsewhere, with characters no name shows: pasted into
    // My Day's add field and into a new task's title, each is stored and
    // shown clean, whole after a NUL.
    void pastedNamesAreStoredClean()
    {
        STEP(m_journey->start());
        SEEN(myDayWindow());
        QQuickWindow *myDay = myDayWindow();
        STEP(m_journey->click(named(m_journey->window(), "mapExtTopBarPickerMyDay")));
        SEEN(QGuiApplication::focusWindow() == myDay);

        const QString roses = QStringLiteral("Water the roses");
        QGuiApplication::clipboard()->setText(QStringLiteral("Water") + QChar(0) + QStringLiteral(" the")
                                              + QChar(0x202e) + QStringLiteral("\troses\n"));
        STEP(m_journey->click(named(myDay, "inputBox_")));
        SEEN(named(myDay, "addInput_")->hasActiveFocus());
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(roses).size() == 1);
        SEEN(myDayRow(myDay, roses));
        SEEN(m_journey->screen().task(roses).isShown());

        // A new task of the main window, its title pasted.
        const QString cat = QStringLiteral("Feed the cat");
        QGuiApplication::clipboard()->setText(QStringLiteral("Feed\nthe") + QChar(0x200b) + QStringLiteral(" cat")
                                              + QChar(0x85));
        ON_WINDOW(m_journey->input().activate(m_journey->window()->winId()));
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(m_journey->screen().focusedTextField());
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(cat).size() == 1);
        SEEN(m_journey->screen().task(cat).isShown());
    }

    // At start My Day stands beside the main window or in front of it, inside
    // the screen, with the time and the weekday readable and apart, at its
    // opening size and widened.
    void placeAndClockAtStart()
    {
        m_journey->setFocusByItself(true);
        STEP(m_journey->start());
        SEEN(myDayWindow() && myDayWindow()->isExposed());
        QQuickWindow *myDay = myDayWindow();
        QQuickWindow *main = m_journey->window();
        QCOMPARE(myDay->size(), QSize(320, 460));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(myDay->geometry()));
        QVERIFY(screen.contains(main->geometry()));
        // The main window keeps the keyboard.
        SEEN(QGuiApplication::focusWindow() == main);
        const QString weekday = QLocale().dayName(QDate::currentDate().dayOfWeek()).toUpper();
        for (const QSize &size : {QSize(320, 460), QSize(1000, 700)}) {
            if (myDay->size() != size) {
                ON_WINDOW(m_journey->input().resize(myDay->winId(), size));
                SEEN(myDay->size() == size);
            }
            QQuickItem *time = named(myDay, "timeLabel_");
            QQuickItem *day = named(myDay, "dayOfWeekLabel_");
            SEEN(time->isVisible() && day->isVisible());
            SEEN(time->property("text").toString() == QTime::currentTime().toString(QStringLiteral("HH:mm")));
            QCOMPARE(day->property("text").toString(), weekday);
            QVERIFY(!textOnScreen(time).intersects(textOnScreen(day)));
            QVERIFY(myDay->geometry().contains(textOnScreen(day)));
            // Where the two windows overlap, My Day is the one seen.
            if (myDay->geometry().intersects(main->geometry())) {
                SEEN(uncoveredOnScreen(time));
                SEEN(uncoveredOnScreen(day));
            }
            m_journey->screenPicture(QStringLiteral("journey-myday-clock-%1").arg(size.width()));
        }
    }

    void sizeAndTodaysTasksSurviveARestart()
    {
        STEP(m_journey->start());
        SEEN(myDayWindow());
        // A task for today, there at the next start.
        const QString title = QStringLiteral("Call the plumber");
        ON_WINDOW(m_journey->input().activate(myDayWindow()->winId()));
        SEEN(QGuiApplication::focusWindow() == myDayWindow());
        STEP(m_journey->click(named(myDayWindow(), "inputBox_")));
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const QSize size(700, 420);
        ON_WINDOW(m_journey->input().resize(myDayWindow()->winId(), size));
        SEEN(myDayWindow()->size() == size);
        // Wide enough for the clock.
        SEEN(named(myDayWindow(), "dtsPanel_")->isVisible());
        STEP(m_journey->restart());
        SEEN(myDayWindow());
        QCOMPARE(myDayWindow()->size(), size);
        SEEN(myDayRow(myDayWindow(), title));
        SEEN(named(myDayWindow(), "dtsPanel_")->isVisible());
        m_journey->screenPicture(QStringLiteral("journey-myday-wide"));
    }
};

JOURNEY_MAIN(TestMyDayJourneys)
#include "tst_mydayjourneys.moc"
