/*
 * Drives the title bars with simulated mouse input and checks both the controller's list of calls
 * and the window's position. A controller is registered under the handler name the bar uses, then
 * the QML is loaded, and only then can the controller be given the window, which did not exist
 * before. From there a press or move reaches the bar, the bar calls the controller, and the
 * controller moves the window. Expected positions count from the starting one, so the tests that
 * press the drag strip first wait for the window to settle there.
 */
#include "componenthost.h"
#include "testenvironment.h"
#include "windowcontroller.h"

#include <memory>

namespace {
// The window behind the title bar: the note window's, the attachment
// preview's or the quick-add window's.
std::unique_ptr<MovingWindowController> controllerFor(const QString &handler, const QByteArray &bar = QByteArray())
{
    // The handler decides first; the bar's text matters only for the other handlers.
    if (handler == QLatin1String("QtWindowHandler"))
        return std::make_unique<NoteWindowController>();
    // The bar's QML text starts with its type name. "XAWindowTitleBar" is itself a prefix of the
    // white bar's name, so the longer name has to be the one tested. An empty text falls through
    // to the quick-add controller.
    if (bar.startsWith("XAWindowTitleBarWhite"))
        return std::make_unique<AttachmentsPreviewWindowController>();
    return std::make_unique<QuickAddWindowController>();
}
} // namespace

// The title bars in real frameless windows on an X server: a press and moves
// on the strip move the window by the pointer's offset; the close control
// calls the window's controller and never starts a move.
class TestTitleBarMoves : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesTheWindow_data()
    {
        QTest::addColumn<QByteArray>("bar");
        QTest::addColumn<QString>("handler");
        QTest::newRow("tool window") << QByteArray("XAWindowTitleBar { platformID: \"WIN\"; windowTitle: \"Add\" }")
                                     << "QtHandler";
        QTest::newRow("tool window, Mac look") << QByteArray("XAWindowTitleBar { windowTitle: \"Add\" }")
                                               << "QtHandler";
        QTest::newRow("note window") << QByteArray("XAWindowTitleBarNotepad { width: 300; windowTitle: \"Notes\" }")
                                     << "QtWindowHandler";
        QTest::newRow("white tool window")
            << QByteArray("XAWindowTitleBarWhite { platformID: \"WIN\"; windowTitle: \"Invoice\" }") << "QtHandler";
        QTest::newRow("white tool window, Mac look") << QByteArray("XAWindowTitleBarWhite { windowTitle: \"Invoice\" }")
                                                     << "QtHandler";
    }
    void dragMovesTheWindow()
    {
        QFETCH(QByteArray, bar);
        QFETCH(QString, handler);
        ComponentHost host;
        const std::unique_ptr<MovingWindowController> controller = controllerFor(handler, bar);
        host.setContextObject(handler, controller.get());
        QQuickWindow *window = host.load("Window { x: 200; y: 150; width: 300; height: 120; "
                                         "flags: Qt.FramelessWindowHint\n" + bar + " }");
        QVERIFY2(window, qPrintable(host.warnings.join('\n')));
        controller->window = window;
        QTRY_COMPARE(window->position(), QPoint(200, 150));

        // The title text lets presses through to the drag area. The pointer
        // stays where it is on the screen while the window follows it, so
        // after each move it is over the press point again.
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(150, 8));
        QTest::mouseMove(window, QPoint(180, 12));
        // The offset from the press point is (180, 12) - (150, 8) = (30, 4), which takes (200,
        // 150) to (230, 154).
        QTRY_COMPARE(window->position(), QPoint(230, 154));
        QTest::mouseMove(window, QPoint(140, 18));
        // Measured from the press point again, not from the last move: (140, 18) - (150, 8) =
        // (-10, 10), which takes (230, 154) to (220, 164).
        QTRY_COMPARE(window->position(), QPoint(220, 164));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 8));
        // With the button up this must do nothing; if the drag were still on, the window would go
        // to (170, 166).
        QTest::mouseMove(window, QPoint(100, 10));
        // A move that should not happen cannot be polled for, so a fixed wait gives a late one
        // time to show.
        QTest::qWait(50);
        QCOMPARE(window->position(), QPoint(220, 164));
        // moveTrigger records its call before it compares the point with the press point, so the
        // exact list also rules out calls that left the window where it was.
        QCOMPARE(controller->calls,
                 QStringList({"startMoveTrigger 150 8", "moveTrigger 180 12", "moveTrigger 140 18"}));
    }

    void pressAndReleaseOnlyStarts()
    {
        ComponentHost host;
        QuickAddWindowController controller;
        host.setContextObject(QStringLiteral("QtHandler"), &controller);
        QQuickWindow *window = host.load("Window { x: 40; y: 40; width: 300; height: 120; flags: Qt.FramelessWindowHint\n"
                                         "XAWindowTitleBar { platformID: \"WIN\" } }");
        QVERIFY(window);
        controller.window = window;
        QTRY_COMPARE(window->position(), QPoint(40, 40));
        // A click is a press and a release at one point with no move between, so startMoveTrigger
        // alone is expected.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(60, 5));
        QCOMPARE(controller.calls, QStringList({"startMoveTrigger 60 5"}));
        // Below the strip is the window's ground: nothing there moves it.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(controller.calls.size(), 1);
        QCOMPARE(window->position(), QPoint(40, 40));
    }

    void closeCallsTheController_data()
    {
        QTest::addColumn<QByteArray>("bar");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QPoint>("close");
        QTest::addColumn<QStringList>("calls");
        // The lists are compared in order: reviewDataChanged has to come before hide.
        QTest::newRow("Windows look") << QByteArray("XAWindowTitleBar { platformID: \"WIN\" }") << "QtHandler"
                                      << QPoint(280, 9) << QStringList({"reviewDataChanged", "hide"});
        QTest::newRow("Mac look") << QByteArray("XAWindowTitleBar { platformID: \"MAC\" }") << "QtHandler"
                                  << QPoint(11, 10) << QStringList({"reviewDataChanged", "hide"});
        QTest::newRow("note window") << QByteArray("XAWindowTitleBarNotepad { width: 300 }") << "QtWindowHandler"
                                     << QPoint(280, 9) << QStringList({"hideCommentInspector"});
        QTest::newRow("note in place") << QByteArray("XAWindowTitleBarNotepad { width: 300; displayInplace: true }")
                                       << "QtWindowHandler" << QPoint(280, 15)
                                       << QStringList({"hideCommentInspector"});
        // The white bar's controller has no reviewDataChanged, so closing must call hide alone.
        QTest::newRow("white, Windows look") << QByteArray("XAWindowTitleBarWhite { platformID: \"WIN\" }")
                                             << "QtHandler" << QPoint(278, 10) << QStringList({"hide"});
        QTest::newRow("white, Mac look") << QByteArray("XAWindowTitleBarWhite { platformID: \"MAC\" }") << "QtHandler"
                                         << QPoint(11, 10) << QStringList({"hide"});
    }
    void closeCallsTheController()
    {
        QFETCH(QByteArray, bar);
        QFETCH(QString, handler);
        QFETCH(QPoint, close);
        QFETCH(QStringList, calls);
        ComponentHost host;
        const std::unique_ptr<MovingWindowController> controller = controllerFor(handler, bar);
        host.setContextObject(handler, controller.get());
        QQuickWindow *window = host.load("Window { x: 40; y: 40; width: 300; height: 120; "
                                         "flags: Qt.FramelessWindowHint\n" + bar + " }");
        QVERIFY(window);
        controller->window = window;
        // The note bars log this text when closed. ignoreMessage has to come before the press, and
        // it fails the test if the message never arrives, so it is set for these rows only.
        if (handler == QLatin1String("QtWindowHandler"))
            QTest::ignoreMessage(QtDebugMsg, "titlebarCloseImageMouseArea");
        QTest::mousePress(window, Qt::LeftButton, {}, close);
        // A small move with the button held, such as (11, 10) to (13, 11), would show a press that
        // leaked to the drag area: the list would gain move calls and the window would shift to
        // (42, 41).
        QTest::mouseMove(window, close + QPoint(2, 1));
        QTest::mouseRelease(window, Qt::LeftButton, {}, close + QPoint(2, 1));
        QCOMPARE(controller->calls, calls);
        QCOMPARE(window->position(), QPoint(40, 40));
    }

    void onlyTheLeftButtonMoves_data()
    {
        QTest::addColumn<QByteArray>("bar");
        QTest::addColumn<int>("button");
        QTest::newRow("white, right button") << QByteArray("XAWindowTitleBarWhite { platformID: \"WIN\" }")
                                             << int(Qt::RightButton);
        QTest::newRow("white, middle button") << QByteArray("XAWindowTitleBarWhite { platformID: \"WIN\" }")
                                              << int(Qt::MiddleButton);
        QTest::newRow("white Mac look, right button") << QByteArray("XAWindowTitleBarWhite { }") << int(Qt::RightButton);
        QTest::newRow("tool window, right button") << QByteArray("XAWindowTitleBar { platformID: \"WIN\" }")
                                                   << int(Qt::RightButton);
    }
    void onlyTheLeftButtonMoves()
    {
        QFETCH(QByteArray, bar);
        QFETCH(int, button);
        ComponentHost host;
        const std::unique_ptr<MovingWindowController> controller = controllerFor(QStringLiteral("QtHandler"), bar);
        host.setContextObject(QStringLiteral("QtHandler"), controller.get());
        QQuickWindow *window = host.load("Window { x: 40; y: 40; width: 300; height: 120; "
                                         "flags: Qt.FramelessWindowHint\n" + bar + " }");
        QVERIFY(window);
        controller->window = window;
        QTRY_COMPARE(window->position(), QPoint(40, 40));
        const auto held = Qt::MouseButton(button);
        QTest::mousePress(window, held, {}, QPoint(150, 8));
        // If the press had started a drag, the offset (40, 6) would take the window to (80, 46).
        QTest::mouseMove(window, QPoint(190, 14));
        QTest::mouseRelease(window, held, {}, QPoint(190, 14));
        QTest::qWait(50);
        // Even startMoveTrigger must be absent: a press of another button may not set a press
        // point.
        QCOMPARE(controller->calls, QStringList());
        QCOMPARE(window->position(), QPoint(40, 40));
    }
};

QUORVANE_TEST_MAIN(TestTitleBarMoves)
#include "tst_titlebarmoves.moc"
