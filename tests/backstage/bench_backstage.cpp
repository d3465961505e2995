// Figures of the backstage's first opening: from making the backstage (its
// three sections with all ten panels and their rows) to the Task List page
// drawn with the values its rows read, in a fresh scene engine as at the
// first opening in a run. Timed against making and drawing as many plain
// rectangles in the same kind of window, the two interleaved over the rounds.
// Prints figures, never fails on time.
#include "benchfigures.h"
#include "panelscene.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <cstdio>

namespace {
constexpr int Rounds = 5;
// A user waits for the page, so it should come within a frame or two of a
// slow machine.
constexpr double TargetMs = 200;
constexpr double RatioTarget = 10;

// Makes the scene, shows it and draws one frame; the milliseconds taken.
double openAndDraw(PanelScene &scene, const QByteArray &qml, const std::function<void(QQuickItem *)> &then = {})
{
    QElapsedTimer timer;
    timer.start();
    QQuickItem *root = scene.load(qml);
    if (!root)
        return -1;
    if (then)
        then(root);
    scene.view.grabWindow();
    return timer.nsecsElapsed() / 1e6;
}

int itemCount(QQuickItem *root)
{
    return descendantItems(root).size();
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    environment.configureApplication();
    BenchFigures::printMachineLoad("start");

    const QByteArray backstage("Item { width: 1000; height: 700\nRibbonBackstage { objectName: \"backstage\"; "
                               "anchors.fill: parent } }");
    const auto toTaskList = [](QQuickItem *root) {
        QQuickItem *item = descendantNamed(root, QStringLiteral("backstage"));
        QMetaObject::invokeMethod(item, "preselectSection", Q_ARG(QVariant, QStringLiteral("SETTINGS")));
        QMetaObject::invokeMethod(item, "preselectSettingsSection", Q_ARG(QVariant, QStringLiteral("TASKLIST")));
    };
    int items = 0;
    {
        PanelScene counting(QStringLiteral("windows"));
        if (openAndDraw(counting, backstage, toTaskList) < 0)
            return 1;
        items = itemCount(counting.root.get());
    }
    const QByteArray plain = "Item { width: 1000; height: 700\nRepeater { model: " + QByteArray::number(items)
                             + "; Rectangle { x: index % 100; y: index % 70; width: 20; height: 20; "
                               "color: \"white\" } } }";

    QVector<double> openMs;
    QVector<double> ratios;
    for (int round = 0; round < Rounds; ++round) {
        PanelScene opened(QStringLiteral("windows"));
        const double open = openAndDraw(opened, backstage, toTaskList);
        PanelScene raw(QStringLiteral("windows"));
        const double rectangles = openAndDraw(raw, plain);
        if (open < 0 || rectangles <= 0)
            return 1;
        openMs << open;
        ratios << open / rectangles;
    }
    std::printf("backstage with its ten panels: %d items\n", items);
    BenchFigures::printAgainstTarget(QStringLiteral("first opening to the drawn Task List page"), openMs, TargetMs,
                                     "ms");
    BenchFigures::printAgainstTarget(QStringLiteral("against as many plain rectangles"), ratios, RatioTarget);
    BenchFigures::printMachineLoad("end");
    return 0;
}
