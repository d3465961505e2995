// The project dashboard alone, without the task view: the tiles kept in the
// settings, and the panels the program's frame scene draws in a real scene
// for lists read from a real SQLite file, their rows bound through a view
// that records them.
#include "../taskmodel/taskfixture.h"
#include "dashboardtiles.h"
#include "projectdashboard.h"
#include "scenecomponents.h"
#include "scenewarnings.h"
#include "taskviewsceneaccess.h"
#include "taskviewscenemetrics.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString Garden = QStringLiteral("P-GARDEN");
const QString Kitchen = QStringLiteral("P-KITCHEN");
const QString Shed = QStringLiteral("P-SHED");
constexpr int RowSceneHeight = 30;
// A panel's frame with the gap to the next one, at scale 1.
constexpr int PanelPitch = 363;

bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = insertProject(db, Garden, QStringLiteral("Garden")) && insertProject(db, Kitchen, QStringLiteral("Kitchen"))
        && insertProject(db, Shed, QStringLiteral("Shed"));
    for (const Task &t : {task("G1", "P-GARDEN", "", "Water the roses"), task("G2", "P-GARDEN", "", "Cut the hedge"),
                          task("G2a", "P-GARDEN", "G2", "Sharpen the shears"), task("K1", "P-KITCHEN", "", "Descale")})
        ok = ok && insertTask(db, t);
    return ok;
}

// The part of the main window's scene the dashboard draws in: the task
// view's layout item with its container.
const char *const SceneText = R"(import QtQuick 2.7
Item {
    width: 900; height: 800
    Item {
        objectName: "mapLayoutItem"
        anchors.fill: parent
        Item { objectName: "mapContainer"; width: 900; height: 2000 }
    }
}
)";

// What the frames ask of the task view's controller as they are made: the
// font of their titles.
class FrameHandler : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QFont lightFont(int pixelSize) { return TaskViewSceneMetrics::lightFont(pixelSize); }
};

// Row scenes as plain items, kept as spares when a panel lets them go, and
// the rows bound into them, by uid.
class RecordingDashboardView final : public DashboardView
{
public:
    RowsOnShow::Owner rowOwner() override
    {
        RowsOnShow::Owner owner;
        owner.rowKind = [](const RowRecord &) { return quint64(0); };
        owner.rowBusy = [](const QQuickItem *) { return false; };
        owner.parkRow = [](QQuickItem *scene) { scene->setVisible(false); };
        owner.shownHeightKey = [](const QQuickItem *, const RowRecord &) { return RowHeights::Key(); };
        owner.expectedHeightKey = [](const RowRecord &) { return RowHeights::Key(); };
        return owner;
    }
    void bindRow(QQuickItem *scene, const RowRecord &record, bool) override
    {
        scene->setProperty("itemUID", record.uid);
        bound << record.uid;
    }
    QQuickItem *takeRowScene(quint64) override
    {
        if (!spares.isEmpty())
            return spares.takeLast();
        auto *scene = new QQuickItem;
        scene->setHeight(RowSceneHeight);
        ++made;
        return scene;
    }
    void keepSpareRowScene(QQuickItem *scene, quint64) override { spares << scene; }
    void letSpareRowScenesGo(int count) override
    {
        while (count-- > 0 && !spares.isEmpty())
            delete spares.takeLast();
    }
    int spareRowScenes() const override { return spares.size(); }
    RowRecords::Walk recordWalk() const override { return RowRecords::Walk(); }
    RowMetrics rowMetrics() const override
    {
        RowMetrics metrics;
        metrics.nodeHeight = RowSceneHeight;
        return metrics;
    }
    int panelWidth() const override { return 800; }
    QRectF shownArea() const override { return QRectF(); }
    bool libraryReady() const override { return true; }
    bool documentIsLoading() const override { return loading; }
    void setDocumentIsLoading(bool value) override { loading = value; }
    void reloadDashboard() override { ++reloads; }

    QStringList bound;
    QList<QQuickItem *> spares;
    int made = 0;
    int reloads = 0;
    bool loading = false;
};

QStringList uidsOf(const QList<QQuickItem *> &scenes)
{
    QStringList uids;
    for (const QQuickItem *scene : scenes)
        uids << scene->property("itemUID").toString();
    return uids;
}
} // namespace

class TestProjectDashboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
        QVERIFY(m_folder.isValid());
        QFile scene(m_folder.filePath(QStringLiteral("Scene.qml")));
        QVERIFY(scene.open(QIODevice::WriteOnly));
        scene.write(SceneText);
    }

    void init()
    {
        m_view = std::make_unique<QQuickView>();
        m_view->setSource(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("Scene.qml"))));
        QVERIFY(m_view->rootObject());
        m_view->show();
        m_scene = std::make_unique<TaskViewSceneAccess>();
        m_scene->bindScene(m_view->engine(), m_view->rootObject());
        m_components = std::make_unique<SceneComponents>(m_handler);
        auto view = std::make_unique<RecordingDashboardView>();
        m_rows = view.get();
        m_dashboard = std::make_unique<ProjectDashboard>(std::move(view), *m_scene, m_metrics, *m_components, m_handler);
    }

    void cleanup()
    {
        m_dashboard.reset();
        m_components.reset();
        m_scene.reset();
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SceneWarnings::verifyNone();
    }

    // Each change starts from the stored tiles, stores them, tells of the
    // change and rebuilds the dashboard a moment later; a change that
    // changes nothing does none of that.
    void tileChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("tiles");

        const QStringList three{Garden, Kitchen, Shed};
        QTest::newRow("add first") << "add" << "P-NEW" << 0 << QStringList{"P-NEW", Garden, Kitchen, Shed};
        QTest::newRow("add past the end") << "add" << "P-NEW" << 99 << QStringList{Garden, Kitchen, Shed, "P-NEW"};
        QTest::newRow("add one there") << "add" << Kitchen << 0 << three;
        QTest::newRow("add nothing") << "add" << "" << 0 << three;
        QTest::newRow("remove") << "remove" << Kitchen << 0 << QStringList{Garden, Shed};
        QTest::newRow("remove one not there") << "remove" << "P-NEW" << 0 << three;
        QTest::newRow("up") << "up" << Kitchen << 0 << QStringList{Kitchen, Garden, Shed};
        QTest::newRow("first up becomes last") << "up" << Garden << 0 << QStringList{Kitchen, Shed, Garden};
        QTest::newRow("down") << "down" << Garden << 0 << QStringList{Kitchen, Garden, Shed};
        QTest::newRow("last down becomes first") << "down" << Shed << 0 << QStringList{Shed, Garden, Kitchen};
    }

    void tileChanges()
    {
        QFETCH(QString, change);
        QFETCH(QString, uid);
        QFETCH(int, index);
        QFETCH(QStringList, tiles);

        const QStringList before{Garden, Kitchen, Shed};
        DashboardTiles::store(before);
        QSignalSpy changed(m_dashboard.get(), &ProjectDashboard::tilesChanged);
        if (change == QLatin1String("add"))
            m_dashboard->addTile(uid, index);
        else if (change == QLatin1String("remove"))
            m_dashboard->removeTile(uid);
        else if (change == QLatin1String("up"))
            m_dashboard->moveTileUp(uid);
        else
            m_dashboard->moveTileDown(uid);

        QCOMPARE(m_dashboard->tiles(), tiles);
        QCOMPARE(DashboardTiles::stored(), tiles);
        const bool changes = tiles != before;
        QCOMPARE(changed.size(), changes ? 1 : 0);
        if (changes)
            QTRY_COMPARE(m_rows->reloads, 1);
    }

    // A tile changed elsewhere since this dashboard read them is kept.
    void changeStartsFromTheStoredTiles()
    {
        DashboardTiles::store({Garden});
        m_dashboard->loadTilesFromSettings();
        DashboardTiles::store({Garden, Kitchen});
        m_dashboard->addTile(Shed, 99);
        QCOMPARE(DashboardTiles::stored(), (QStringList{Garden, Kitchen, Shed}));
    }

    // A panel for each stored tile, one below the other in the container,
    // named after its list, with the top-level rows of the list bound once
    // it is read; retired, their row scenes go back to the view's spares.
    void panelsOfTheStoredTiles()
    {
        DashboardTiles::store({Garden, Kitchen});
        m_dashboard->loadTilesFromSettings();
        QCOMPARE(m_dashboard->buildPanels(), 2 * PanelPitch);

        QQuickItem *container = m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
        QVERIFY(container);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dashboard->pending(), 20000);
        QList<QQuickItem *> frames;
        for (QQuickItem *child : container->childItems()) {
            if (!child->property("uid").toString().isEmpty())
                frames << child;
        }
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames.at(0)->property("uid").toString(), Garden);
        QCOMPARE(frames.at(0)->property("label").toString(), QStringLiteral("Garden"));
        QCOMPARE(frames.at(1)->property("uid").toString(), Kitchen);
        QCOMPARE(frames.at(1)->property("label").toString(), QStringLiteral("Kitchen"));
        QVERIFY(frames.at(1)->y() > frames.at(0)->y() + frames.at(0)->height());

        // A panel shows no subtasks.
        QStringList shown = uidsOf(m_dashboard->rowScenes());
        shown.sort();
        QCOMPARE(shown, (QStringList{"G1", "G2", "K1"}));
        const QModelIndex row = m_dashboard->rowOfTask(QStringLiteral("K1"));
        QVERIFY(row.isValid());
        QVERIFY(m_dashboard->holdsModel(row.model()));
        QVERIFY(!m_dashboard->rowOfTask(QStringLiteral("G2a")).isValid());

        const int made = m_rows->made;
        m_dashboard->retirePanels();
        QCOMPARE(m_rows->spares.size(), made);
        QVERIFY(m_dashboard->rowScenes().isEmpty());
        QVERIFY(!m_dashboard->holdsModel(row.model()));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<TaskViewSceneAccess> m_scene;
    TaskViewSceneMetrics m_metrics;
    FrameHandler m_handler;
    std::unique_ptr<SceneComponents> m_components;
    RecordingDashboardView *m_rows = nullptr;
    std::unique_ptr<ProjectDashboard> m_dashboard;
};

QUORVANE_TEST_MAIN(TestProjectDashboard)
#include "tst_projectdashboard.moc"
