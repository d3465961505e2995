#include "barsscene.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// The window at the scale of the run: 1100 by 700 logical pixels, the
// program's smallest window at start.
int windowWidth()
{
    return int(1100 * pixelScaleFactor());
}

ContainerOptions startWindow()
{
    ContainerOptions options;
    options.windowSize = QSize(windowWidth(), int(700 * pixelScaleFactor()));
    return options;
}
} // namespace

// The library and calendar docks with the real task view controller: widths
// dragged with the mouse, stored unscaled, restored within what the window
// allows and shown as wide as the task list leaves room for; showing, hiding
// and the library's shade. Runs at the screen's scale (the suite runs it at 1
// and at 2).
class TestContainerDocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ContainerScene::prepareProcess();
    }
    void init()
    {
        for (const char *key : {"MainWindow/projectDock", "MainWindow/projectDockWidth", "MainWindow/calendarDock",
                                "MainWindow/calendarDockWidth"})
            PreferenceStore::remove(QString::fromLatin1(key));
        SceneWarnings::take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }

    // Pointer positions are window x coordinates; the press is on the
    // handle's outer edge, so the dock's edge follows the pointer exactly.
    void projectDockFollowsTheHandle_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stored");

        const int s = int(pixelScaleFactor());
        const int w = 240 * s;
        // The task list keeps 320, the closed inspector 32, the calendar
        // narrows to 200: the library stops there, and that width is kept.
        const int limit = windowWidth() - (320 + 32 + 200) * s;
        QTest::newRow("60 to the right") << QList<int>{w + 60} << w + 60 << (w + 60) / s;
        QTest::newRow("30 to the left") << QList<int>{w - 30} << w - 30 << (w - 30) / s;
        QTest::newRow("on to the floor keeps the last width") << QList<int>{w - 10, 200 * s} << w - 10 << (w - 10) / s;
        QTest::newRow("one pixel above the floor") << QList<int>{200 * s + 1} << 200 * s + 1 << (200 * s + 1) / s;
        QTest::newRow("past the task list's floor") << QList<int>{windowWidth() - 10} << limit << limit / s;
        QTest::newRow("pressed and released") << QList<int>{} << w << 240;
        if (s == 2)
            QTest::newRow("481 wide at scale 2") << QList<int>{481} << 481 << 240;
    }
    void projectDockFollowsTheHandle()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, width);
        QFETCH(int, stored);
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        QQuickItem *dock = container.item("projectDock_");
        const int y = int(dock->y() + dock->height() / 2);
        QList<QPoint> points;
        for (int x : moves)
            points << QPoint(x, y);

        LogCapture log;
        Pointer::drag(container.scene->window, QPoint(int(dock->width()), y), points);

        QCOMPARE(int(dock->width()), width);
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/projectDockWidth")).toInt(), stored);
        // The task area starts at the dock's right edge.
        QCOMPARE(int(container.item("mapBackground")->x()), width);
        // The controller hears each accepted step before the window's limit.
        if (!moves.isEmpty() && moves.constLast() > 200 * container.scale())
            QVERIFY2(log.text().contains(QStringLiteral("updateLayoutForProjectDockWidth %1").arg(moves.constLast())),
                     qPrintable(log.text()));
    }

    void movesWithinTheHandleDoNothing()
    {
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        QQuickItem *dock = container.item("projectDock_");
        const int w = int(dock->width());
        const int y = int(dock->height() / 2 + dock->y());
        // Hovering over the handle never resizes; a move that reports x = 0
        // on the handle changes nothing.
        QTest::mouseMove(container.scene->window, QPoint(w + 40, y));
        QTest::mouseMove(container.scene->window, QPoint(w, y));
        QTest::mouseMove(container.scene->window, QPoint(w - 40, y));
        QCOMPARE(int(dock->width()), w);
        const int handleLeft = w - int(container.scale());
        Pointer::drag(container.scene->window, QPoint(handleLeft, y), {QPoint(handleLeft, y)});
        QCOMPARE(int(dock->width()), w);
    }

    void calendarDockFollowsTheHandle_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stored");

        const int s = int(pixelScaleFactor());
        const int w = 240 * s;
        QTest::newRow("60 to the left") << QList<int>{-60} << w + 60 << (w + 60) / s;
        QTest::newRow("30 to the right") << QList<int>{30} << w - 30 << (w - 30) / s;
        QTest::newRow("on to the floor keeps the last width")
            << QList<int>{10, w - 200 * s} << w - 10 << (w - 10) / s;
        // No wider than the room the task list (320), the closed inspector
        // (32) and the library (240) leave.
        const int limit = windowWidth() - (320 + 32 + 240) * s;
        QTest::newRow("past the task list's floor") << QList<int>{w + 10 - windowWidth()} << limit << limit / s;
        QTest::newRow("pressed and released") << QList<int>{} << w << 240;
        if (s == 2)
            QTest::newRow("481 wide at scale 2") << QList<int>{-1} << 481 << 240;
    }
    void calendarDockFollowsTheHandle()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(int, width);
        QFETCH(int, stored);
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        QQuickItem *dock = container.item("calendarDock_");
        const int y = int(dock->y() + dock->height() / 2);
        // Each offset is from the press point, the dock's left edge.
        const QPoint press(int(dock->x()), y);
        QList<QPoint> points;
        for (int offset : offsets)
            points << press + QPoint(offset, 0);

        Pointer::drag(container.scene->window, press, points);

        QCOMPARE(int(dock->width()), width);
        QCOMPARE(int(dock->x() + dock->width()), windowWidth());
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/calendarDockWidth")).toInt(), stored);
        // The task area ends at the dock's left edge.
        QQuickItem *background = container.item("mapBackground");
        QCOMPARE(int(background->x() + background->width()), windowWidth() - width);
    }

    // A stored width becomes the user's width of the dock, kept over the drag
    // floor and within the window; the docks show it as far as the task list
    // leaves room: for two huge widths the calendar narrows to 200 and the
    // library to what the list's 320 and the closed inspector's 32 leave.
    void storedWidthsAreRestoredWithinTheWindow_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("projectWidth");
        QTest::addColumn<int>("calendarWidth");
        QTest::addColumn<int>("projectShown");
        QTest::addColumn<int>("calendarShown");

        const int s = int(pixelScaleFactor());
        const int floor = 200 * s + 1;
        const int cap = windowWidth() - 56 * s;
        QTest::newRow("300") << QVariant(300) << 300 * s << 300 * s << 300 * s << 300 * s;
        QTest::newRow("0") << QVariant(0) << floor << floor << floor << floor;
        QTest::newRow("negative") << QVariant(-40) << floor << floor << floor << floor;
        QTest::newRow("99999") << QVariant(99999) << cap << cap << windowWidth() - (320 + 32 + 200) * s << 200 * s;
        QTest::newRow("not a number") << QVariant(QStringLiteral("wide")) << floor << floor << floor << floor;
        // The calendar's default is the drag floor itself.
        QTest::newRow("absent") << QVariant() << 240 * s << floor << 240 * s << floor;
    }
    void storedWidthsAreRestoredWithinTheWindow()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, projectWidth);
        QFETCH(int, calendarWidth);
        QFETCH(int, projectShown);
        QFETCH(int, calendarShown);
        if (stored.isValid()) {
            PreferenceStore::setValue(QStringLiteral("MainWindow/projectDockWidth"), stored);
            PreferenceStore::setValue(QStringLiteral("MainWindow/calendarDockWidth"), stored);
        }
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        AIActionMapWidget *controller = container.controller();

        controller->loadProjectDockWidth(controller->getProjectDockWidthFromSettings());
        controller->loadCalendarDockWidth(controller->getCalendarDockWidthFromSettings());

        QQuickItem *library = container.item("projectDock_");
        QQuickItem *calendar = container.item("calendarDock_");
        QCOMPARE(library->property("userWidth").toInt(), projectWidth);
        QCOMPARE(calendar->property("userWidth").toInt(), calendarWidth);
        QCOMPARE(int(library->width()), projectShown);
        QCOMPARE(int(calendar->width()), calendarShown);
        QQuickItem *background = container.item("mapBackground");
        QCOMPARE(int(background->x()), projectShown);
        QCOMPARE(int(background->width()), windowWidth() - projectShown - calendarShown);
    }

    void hidingIsImmediateAndShowingFadesIn()
    {
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        AIActionMapWidget *controller = container.controller();
        for (const char *name : {"calendarDock_", "projectDock_"}) {
            QQuickItem *dock = container.item(name);
            const bool calendar = qstrcmp(name, "calendarDock_") == 0;
            const auto setVisible = [&](bool visible) {
                if (calendar)
                    controller->setCalendarDockVisible(visible);
                else
                    controller->setProjectDockVisible(visible);
            };
            setVisible(false);
            QVERIFY(!dock->isVisible());
            QCOMPARE(PreferenceStore::value(QString::fromLatin1(calendar ? "MainWindow/calendarDock"
                                                                         : "MainWindow/projectDock"))
                         .toBool(),
                     false);
            QTest::qWait(350);
            QElapsedTimer clock;
            clock.start();
            setVisible(true);
            QVERIFY(dock->isVisible());
            QVERIFY2(dock->opacity() < 0.5, name);
            QTRY_COMPARE(dock->opacity(), 1.0);
            QVERIFY2(clock.elapsed() >= 250, name);
        }
    }

    void ribbonShowsWhichDocksAreOpen()
    {
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        AIActionMapWidget *controller = container.controller();
        QQuickItem *ribbon = container.item("mapExtRibbonBar");
        controller->setCalendarDockVisible(false);
        QCOMPARE(ribbon->property("calendarSidebarVisible").toBool(), false);
        QCOMPARE(ribbon->property("currentPerspective").toInt(), 1);
        controller->setCalendarDockVisible(true);
        QCOMPARE(ribbon->property("calendarSidebarVisible").toBool(), true);
        QCOMPARE(ribbon->property("currentPerspective").toInt(), 0);
        controller->setProjectDockVisible(false);
        QCOMPARE(ribbon->property("currentPerspective").toInt(), 1);
        QCOMPARE(controller->projectDockIsVisible(), false);
    }

    // The ribbon's library command toggles the dock and stores nothing.
    void libraryCommandTogglesTheDock()
    {
        TaskViewContainer container(startWindow());
        QVERIFY(container.ready());
        QQuickItem *ribbon = container.item("mapExtRibbonBar");
        QQuickItem *dock = container.item("projectDock_");
        QVERIFY(dock->isVisible());
        QMetaObject::invokeMethod(ribbon, "showLibrary");
        QVERIFY(!dock->isVisible());
        QCOMPARE(container.controller()->projectDockIsVisible(), false);
        QMetaObject::invokeMethod(ribbon, "showLibrary");
        QVERIFY(dock->isVisible());
        QVERIFY(!PreferenceStore::contains(QStringLiteral("MainWindow/projectDock")));
        container.controller()->toggleProjectDockVisible(true);
        QVERIFY(dock->isVisible());
    }

    // Where the library floats over the tasks, its shade takes every press
    // and a click on it closes the library for good.
    void shadeClickClosesTheFloatingLibrary()
    {
        ContainerOptions options;
        options.platformName = QStringLiteral("linux");
        TaskViewContainer container(options);
        QVERIFY(container.ready());
        QQuickItem *dock = container.item("projectDock_");
        QQuickWindow *window = container.scene->window;
        QCOMPARE(int(dock->y()), 0);
        const QPoint onShade(800, 400);
        QTest::mousePress(window, Qt::LeftButton, {}, onShade);
        QVERIFY(dock->isVisible());
        QTest::mouseRelease(window, Qt::LeftButton, {}, onShade);
        QVERIFY(!dock->isVisible());
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/projectDock")).toBool(), false);
    }
};

QUORVANE_TEST_MAIN(TestContainerDocks)
#include "tst_containerdocks.moc"
