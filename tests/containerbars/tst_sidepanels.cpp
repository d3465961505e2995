#include "../container/containerscene.h"
#include "testenvironment.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {
// The rows' least and comfortable widths in view, at scale 1.
constexpr int ListFloor = 240;
constexpr int ComfortableList = 320;

// The item's rectangle in the window; empty while it does not show.
QRectF placed(const QQuickItem *item)
{
    if (!item->isVisible() || item->opacity() == 0)
        return QRectF();
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

// The task list beside the side panels (library, filter bar, inspector,
// calendar) at the window sizes of a small, the program's smallest start and
// a large window, at scales 1 and 2: the rows keep their least width in view,
// no panel lies over another or over the rows, and the panels narrow or give
// way only where the window is too small for them all.
class TestSidePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    void cleanupTestCase() { m_scenes.clear(); }
    void init() { SceneWarnings::take(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    void panelsLeaveTheListItsRoom_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("inspectorOpen");
        QTest::addColumn<QString>("filterBar");
        QTest::addColumn<bool>("calendar");
        for (int scale : {1, 2}) {
            for (const QSize &window : {QSize(800, 600), QSize(1100, 650), QSize(1600, 1000)}) {
                for (bool open : {true, false}) {
                    for (const char *filterBar : {"none", "collapsed", "expanded"}) {
                        for (bool calendar : {true, false}) {
                            QTest::addRow("%dx%d at %d, inspector %s, filter bar %s, calendar %s", window.width(),
                                          window.height(), scale, open ? "open" : "closed", filterBar,
                                          calendar ? "shown" : "hidden")
                                << scale << window << open << QString::fromLatin1(filterBar) << calendar;
                        }
                    }
                }
            }
        }
    }

    void panelsLeaveTheListItsRoom()
    {
        QFETCH(int, scale);
        QFETCH(QSize, window);
        QFETCH(bool, inspectorOpen);
        QFETCH(QString, filterBar);
        QFETCH(bool, calendar);
        ContainerScene &scene = sceneAtScale(scale);
        QVERIFY(scene.root);
        scene.resize(window * scale);
        scene.root->setProperty("calendarDockVisible", calendar);
        // The docks at the widths of a first start, 240 each.
        QQuickItem *library = scene.item("projectDock_");
        QQuickItem *calendarDock = scene.item("calendarDock_");
        QQuickItem *inspector = scene.item("mapSideBarRight");
        scene.call(inspector, "initSideBar", {inspectorOpen});
        QQuickItem *filter = scene.item("mapSideBarLeft");
        scene.call(filter, "collapseSideBarLeft");
        if (filterBar == QLatin1String("none"))
            scene.call(filter, "hideSideBarLeft");
        else if (filterBar == QLatin1String("expanded"))
            scene.call(filter, "expandSideBarLeft", {false, QString()});
        QTRY_VERIFY(inspectorOpen ? inspector->width() > 32 * scale : inspector->width() == 32 * scale);

        QQuickItem *rows = scene.item("mapScrollView");
        const QRectF list = placed(rows);
        QVERIFY2(list.width() >= ListFloor * scale, qPrintable(QString::number(list.width())));
        // From the smallest window of a start on, it keeps its comfortable width.
        if (window.width() >= 1100)
            QVERIFY2(list.width() >= ComfortableList * scale, qPrintable(QString::number(list.width())));
        const QRectF windowRect(QPointF(0, 0), QSizeF(window * scale));
        const QList<QPair<const char *, QRectF>> parts{{"library", placed(library)},
                                                        {"filter bar", placed(filter)},
                                                        {"rows", list},
                                                        {"inspector", placed(inspector)},
                                                        {"calendar", placed(calendarDock)}};
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].second.isEmpty())
                continue;
            QVERIFY2(windowRect.contains(parts[i].second), parts[i].first);
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i].second.intersects(parts[j].second),
                         qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(parts[i].first),
                                                                      QLatin1String(parts[j].first))));
        }

        // The inspector is never taken away, nor narrower than 240; the
        // calendar gives way before the library.
        if (inspectorOpen)
            QVERIFY(inspector->width() >= 240 * scale);
        if (placed(library).isEmpty())
            QVERIFY(placed(calendarDock).isEmpty());
        // A large window holds every panel at its width.
        if (window.width() == 1600) {
            QCOMPARE(library->width(), 240.0 * scale);
            QCOMPARE(placed(calendarDock).width(), calendar ? 240.0 * scale : 0.0);
            QCOMPARE(inspector->width(), (inspectorOpen ? 300.0 : 32.0) * scale);
        }
    }

private:
    // One container per scale, resized and set up for each case.
    ContainerScene &sceneAtScale(int scale)
    {
        std::unique_ptr<ContainerScene> &scene = m_scenes[scale];
        if (!scene) {
            ContainerOptions options;
            options.pixelScaleFactor = scale;
            scene = std::make_unique<ContainerScene>(options);
        }
        return *scene;
    }

    std::map<int, std::unique_ptr<ContainerScene>> m_scenes;
};

QUORVANE_TEST_MAIN(TestSidePanels)
#include "tst_sidepanels.moc"
