#include "taskviewscene.h"
#include "testenvironment.h"
#include "viewstyles.h"

#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>

namespace {
QMetaEnum styleEnum()
{
    return QMetaEnum::fromType<AIActionMapWidget::XA_MapStyles>();
}

bool isOfScene(const QObject *node, const QByteArray &sceneFile)
{
    // A node made from "ItemViewBasic.qml" has the type "ItemViewBasic_QMLTYPE_<n>".
    const QByteArray type = sceneFile.left(sceneFile.lastIndexOf('.'));
    return QByteArray(node->metaObject()->className()).startsWith(type + "_QMLTYPE_");
}
} // namespace

// The table of view styles is complete and consistent: each style of the task
// view has one row with its layout and sizing, its node scene loads in the
// real QML engine, and the real controller lays out a list in that style with
// nodes of that scene.
class TestViewStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build));
    }

    void cleanup() { SceneWarnings::verifyNone(); }

    void everyStyleHasItsOwnRow_data() { styleRows(); }

    void everyStyleHasItsOwnRow()
    {
        QFETCH(int, style);
        const ViewStyleRow &row = ViewStyles::of(style);
        QCOMPARE(int(row.style), style);
        QVERIFY(row.placeRows);
        QVERIFY(row.sizeMap);
        QVERIFY(row.nodeScene && *row.nodeScene);
        // A style the View menu offers has both of its commands.
        QCOMPARE(row.previewMenuTitle != nullptr, row.inViewMenu());
    }

    void rowsNameEachStyleAndCommandOnce()
    {
        QSet<int> styles;
        QSet<QByteArray> titles;
        for (const ViewStyleRow &row : ViewStyles::rows()) {
            QVERIFY2(styleEnum().valueToKey(row.style), qPrintable(QString::number(row.style)));
            QVERIFY(!styles.contains(row.style));
            styles << row.style;
            for (const char *title : {row.menuTitle, row.previewMenuTitle}) {
                if (!title)
                    continue;
                QVERIFY2(!titles.contains(title), title);
                titles << title;
            }
        }
        QCOMPARE(styles.size(), styleEnum().keyCount());
    }

    void unknownStyleShowsAsTheList()
    {
        QCOMPARE(ViewStyles::of(7).style, AIActionMapWidget::XA_MapStyleList);
        AIActionMapWidget controller;
        controller.setMapStyle(AIActionMapWidget::XA_MapStyles(7));
        QCOMPARE(controller.mapStyle(), AIActionMapWidget::XA_MapStyleList);
    }

    void nodeSceneLoads_data() { styleRows(); }

    void nodeSceneLoads()
    {
        QFETCH(int, style);
        QQmlEngine engine;
        const QUrl scene(QStringLiteral("qrc:/QMLUI/Map/") + QLatin1String(ViewStyles::of(style).nodeScene));
        QQmlComponent component(&engine, scene);
        QVERIFY2(component.status() == QQmlComponent::Ready, qPrintable(component.errorString()));
    }

    void styleLaysOutTheListWithItsNodeScene_data() { styleRows(); }

    // With the stand-in node scenes of the same names, which take any placement.
    void styleLaysOutTheListWithItsNodeScene()
    {
        QFETCH(int, style);
        const ViewStyleRow &row = ViewStyles::of(style);
        TaskViewScene scene;
        const ViewCase project = TaskViewFixture::project();
        scene.controller.setCurrentProjectUID(project.uid, project.loadflag);
        scene.controller.setMapStyle(AIActionMapWidget::XA_MapStyles(style));
        scene.controller.setModel(scene.load(project));

        const QList<QQuickItem *> &nodes = scene.controller.nodeList();
        // The root and the top-level tasks at least.
        QVERIFY2(nodes.size() > 2, qPrintable(scene.nodePositions().join(QLatin1Char(';'))));
        for (const QQuickItem *node : nodes)
            QVERIFY2(isOfScene(node, row.nodeScene), node->metaObject()->className());
        QCOMPARE(nodes.constFirst()->isVisible(), !row.listsRows);
        QCOMPARE(scene.controller.connectionList().isEmpty(), !row.drawsMap);
    }

private:
    static void styleRows()
    {
        QTest::addColumn<int>("style");
        const QMetaEnum styles = styleEnum();
        for (int i = 0; i < styles.keyCount(); ++i)
            QTest::newRow(styles.key(i)) << styles.value(i);
    }
};

QUORVANE_TEST_MAIN(TestViewStyles)
#include "tst_viewstyles.moc"
