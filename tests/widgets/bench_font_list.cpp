// How long the font family pop-over takes to open with a small and a large
// list of families: from handing the window its list to the first frame
// drawn, against drawing the same window's frame again with nothing
// changed. Two sizes on the command line (default 500 2000), taken in
// interleaved rounds of many openings each (the average opening is shown);
// prints the figures with their spread, and fails only
// when the window does not open or shows a wrong number of rows.
#include "ailistpopovers.h"
#include "benchfigures.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>
#include <cstdio>

namespace {
constexpr int WaitForFrameMs = 30000;
constexpr int OpeningsPerRound = 20;

// Families named as installed ones are, each a different text.
QStringList families(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Family %1 Sans").arg(i, 5, 10, QLatin1Char('0'));
    return names;
}

// The entries the shown list holds (its rows are made as they come into view).
int entryCount(QQuickItem *form)
{
    QQuickItem *view = form ? form->findChild<QQuickItem *>(QStringLiteral("themeGridScrollView")) : nullptr;
    QQuickItem *list = view ? view->property("flickableItem").value<QQuickItem *>() : nullptr;
    return list ? list->property("count").toInt() : -1;
}

bool nextFrame(QQuickWindow &window)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    return swapped.wait(WaitForFrameMs);
}

// Milliseconds from the list handed over to the first frame of the shown
// window; negative when it never came or the list does not hold them all.
double openMs(AIFontPickerInspector &window, const QStringList &entries)
{
    window.hide();
    QCoreApplication::processEvents();
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    window.setEntries(entries);
    window.show();
    if (!swapped.wait(WaitForFrameMs))
        return -1;
    const double ms = timer.nsecsElapsed() / 1e6;
    return entryCount(window.rootObject()) == entries.size() ? ms : -1;
}

double redrawMs(AIFontPickerInspector &window)
{
    QElapsedTimer timer;
    timer.start();
    return nextFrame(window) ? timer.nsecsElapsed() / 1e6 : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    environment.configureApplication();
    registerTaskViewSceneTypes();

    const int small = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const int large = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    BenchFigures::printMachineLoad("before");

    XAGlobalsHandler globals;
    AIFontPickerInspector window(&globals);
    window.setGeometry(QRect(QPoint(100, 100), window.popOverSize()));
    QVector<double> smallMs, largeMs, ratios, redraws;
    const QStringList smallList = families(small);
    const QStringList largeList = families(large);
    // A first opening warms the caches of the scene and its fonts.
    if (openMs(window, smallList) < 0) {
        std::fprintf(stderr, "the pop-over did not open\n");
        return 1;
    }
    for (int round = 0; round < BenchFigures::rounds(5); ++round) {
        // An opening takes a few milliseconds, of the order of a pause the
        // machine makes: a round opens each list many times, interleaved,
        // so that the ratio is of the openings' work, not of a pause.
        double a = 0;
        double b = 0;
        double r = 0;
        for (int opening = 0; opening < OpeningsPerRound; ++opening) {
            const double smallOpen = openMs(window, smallList);
            const double redraw = redrawMs(window);
            const double largeOpen = openMs(window, largeList);
            if (smallOpen < 0 || largeOpen < 0 || redraw < 0) {
                std::fprintf(stderr, "the pop-over did not open with all its rows\n");
                return 1;
            }
            a += smallOpen;
            b += largeOpen;
            r += redraw;
        }
        smallMs << a / OpeningsPerRound;
        largeMs << b / OpeningsPerRound;
        redraws << r / OpeningsPerRound;
        ratios << b / a;
    }
    std::printf("redraw of the open pop-over: %s\n", qPrintable(BenchFigures::spreadText(redraws, " ms")));
    BenchFigures::printAgainstTarget(QStringLiteral("open with %1 families, ms").arg(small), smallMs, 100, " ms");
    std::printf("open with %d families: %s\n", large, qPrintable(BenchFigures::spreadText(largeMs, " ms")));
    BenchFigures::printAgainstTarget(QStringLiteral("%1 against %2 families (%3x the rows)")
                                         .arg(large)
                                         .arg(small)
                                         .arg(double(large) / small),
                                     ratios, 1.1 * large / small);
    BenchFigures::printMachineLoad("after");
    return 0;
}
