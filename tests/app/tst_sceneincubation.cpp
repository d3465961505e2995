#include "sceneincubation.h"
#include "testenvironment.h"
#include "threadtimes.h"
#include "turnmeter.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Enough objects, each with a binding of some work, that making them at
// once takes many slices.
constexpr int SceneObjects = 2000;

// A window of many items, each with a binding, written where the engine reads it.
QUrl writeScene(const QTemporaryDir &folder, const QString &name, const QString &body)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QUrl();
    file.write("import QtQuick 2.7\nimport QtQuick.Window 2.2\nimport \"logic.js\" as Logic\nWindow {\n    id: root\n");
    file.write(body.toUtf8());
    file.write("}\n");
    return QUrl::fromLocalFile(path);
}

QString manyItems()
{
    QString body;
    for (int i = 0; i < SceneObjects; ++i)
        body += QStringLiteral("    Item { objectName: \"item%1\"; width: Logic.work(root.width) }\n").arg(i);
    return body;
}
} // namespace

// A main scene made in slices: the GUI thread's turns stay short while it
// is made, its loaders are made by the slices until its window shows, the
// documents it loads later are read with it, a start that is asked to end
// stops waiting for it, and a scene with errors says which.
class TestSceneIncubation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QFile logic(m_folder.filePath(QStringLiteral("logic.js")));
        QVERIFY(logic.open(QIODevice::WriteOnly));
        logic.write(".pragma library\nfunction work(w) { var s = 0; for (var i = 0; i < 4000; ++i) s += i % 7; "
                    "return w / 2 + s % 3 }\n");
        logic.close();
        m_large = writeScene(m_folder, QStringLiteral("Large.qml"), manyItems());
        QVERIFY(!m_large.isEmpty());
        m_small = writeScene(m_folder, QStringLiteral("Small.qml"), QStringLiteral("    Item {}\n"));
        QVERIFY(!m_small.isEmpty());
        QFile part(m_folder.filePath(QStringLiteral("Part.qml")));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("import QtQuick 2.7\nimport \"logic.js\" as Logic\nItem {\n    id: root\n");
        part.write(manyItems().toUtf8());
        part.write("}\n");
        part.close();
        m_withLoader = writeScene(m_folder, QStringLiteral("WithLoader.qml"),
                                  QStringLiteral("    Loader { objectName: \"partLoader\"; asynchronous: true; "
                                                 "source: \"Part.qml\" }\n"));
        QVERIFY(!m_withLoader.isEmpty());
    }

    void theSceneIsMadeInShortTurns()
    {
        // The same scene made in one piece, for the measure of the work.
        qint64 wholeNs = 0;
        {
            QQmlApplicationEngine engine;
            QQmlComponent component(&engine, m_large);
            const qint64 before = ThreadClock::nowNs();
            std::unique_ptr<QObject> whole(component.create());
            wholeNs = ThreadClock::nowNs() - before;
            QVERIFY2(whole, qPrintable(component.errorString()));
        }
        QVERIFY2(wholeNs > 8 * SceneIncubation::SliceMs * 1000000LL,
                 qPrintable(QStringLiteral("the scene is made in %1 ms: too small to need slices").arg(wholeNs / 1e6)));

        QQmlApplicationEngine engine;
        TurnMeter meter;
        const TurnMeter::Watch turns = meter.watchFromNow();
        SceneIncubation incubation(&engine, m_large);
        std::unique_ptr<QObject> root = incubation.make([] { return true; });
        // The turn that made the last part ends once the loop waits again.
        QCoreApplication::processEvents();
        QVERIFY(root);
        QVERIFY(incubation.errors().isEmpty());
        QVERIFY(root->findChild<QObject *>(QStringLiteral("item%1").arg(SceneObjects - 1)));
        const QString figures = QStringLiteral("%1 turns, the longest %2 ms of the CPU, the scene %3 ms at once")
                                    .arg(turns.turns())
                                    .arg(turns.longestCpuNs() / 1e6)
                                    .arg(wholeNs / 1e6);
        qInfo().noquote() << figures;
        QVERIFY2(turns.longestCpuNs() * 4 < wholeNs, qPrintable(figures));
    }

    // Until its window is first shown, the scene's asynchronous loaders are
    // made by the start's slices; once it shows, the window's frames pace the
    // engine's incubations.
    void theSlicesMakeTheLoadersUntilTheWindowShows()
    {
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, m_withLoader);
        std::unique_ptr<QObject> root = incubation.make([] { return true; });
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QVERIFY(engine.incubationController());
        QVERIFY(engine.incubationController() != window->incubationController());
        QObject *loader = root->findChild<QObject *>(QStringLiteral("partLoader"));
        QVERIFY(loader);
        QTRY_VERIFY(loader->property("item").value<QObject *>());
        QVERIFY(root->findChild<QObject *>(QStringLiteral("item%1").arg(SceneObjects - 1)));
        QVERIFY(!window->isVisible());

        window->show();
        QCOMPARE(engine.incubationController(), window->incubationController());
    }

    // The documents a scene loads later are read with it: by the time the
    // scene is made, a component of one is ready at once.
    void thePartsAreReadWithTheScene()
    {
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, m_small, {m_large});
        std::unique_ptr<QObject> root = incubation.make([] { return true; });
        QVERIFY(root);
        QQmlComponent part(&engine, m_large, QQmlComponent::Asynchronous);
        QVERIFY2(part.isReady(), "the part is still to be read");
    }

    // A window the scene shows itself is handed over before it is shown, so
    // that its first frame can be prepared for.
    void theRootIsHandedOverBeforeTheSceneShowsIt()
    {
        const QUrl shown = writeScene(m_folder, QStringLiteral("Shown.qml"), QStringLiteral("    visible: true\n"));
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, shown);
        QObject *created = nullptr;
        bool visibleWhenCreated = true;
        std::unique_ptr<QObject> root = incubation.make([] { return true; }, [&](QObject *object) {
            created = object;
            const auto *window = qobject_cast<QQuickWindow *>(object);
            visibleWhenCreated = !window || window->isVisible();
        });
        QVERIFY(root);
        QCOMPARE(created, root.get());
        QVERIFY(!visibleWhenCreated);
        QVERIFY(qobject_cast<QQuickWindow *>(root.get())->isVisible());
    }

    // Made hidden, the scene lays out at its window's size, and showing the
    // window lays out nothing again.
    void aHiddenWindowsSceneLaysOutAtTheWindowsSize()
    {
        const QUrl sized = writeScene(m_folder, QStringLiteral("Sized.qml"),
                                      QStringLiteral("    width: 300\n    height: 200\n"
                                                     "    Item { objectName: \"filling\"; anchors.fill: parent }\n"));
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, sized);
        std::unique_ptr<QObject> root = incubation.make([] { return true; });
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        auto *filling = root->findChild<QQuickItem *>(QStringLiteral("filling"));
        QVERIFY(filling);
        QCOMPARE(filling->size(), QSizeF(300, 200));

        window->resize(320, 240);
        QCOMPARE(filling->size(), QSizeF(320, 240));

        QSignalSpy widths(filling, &QQuickItem::widthChanged);
        QSignalSpy heights(filling, &QQuickItem::heightChanged);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(filling->size(), QSizeF(window->size()));
        QCOMPARE(widths.count() + heights.count(), 0);
    }

    void aStartThatStopsWaitingGetsNoScene()
    {
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, m_large);
        int turns = 0;
        std::unique_ptr<QObject> root = incubation.make([&turns] { return ++turns < 3; });
        QVERIFY(!root);
        QVERIFY(incubation.errors().isEmpty());
        QVERIFY(engine.incubationController() == nullptr);
    }

    // Stopped once the scene is read and being made: the half-made scene
    // goes, and so does the controller that paced it.
    void aStartThatStopsWhileTheSceneIsMadeGetsNoScene()
    {
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, m_large);
        std::unique_ptr<QObject> root = incubation.make([&engine] { return engine.incubationController() == nullptr; });
        QVERIFY(!root);
        QVERIFY(incubation.errors().isEmpty());
        QVERIFY(engine.incubationController() == nullptr);
    }

    void aSceneWithErrorsNamesThem()
    {
        const QUrl broken = writeScene(m_folder, QStringLiteral("Broken.qml"), QStringLiteral("    NoSuchType {}\n"));
        QQmlApplicationEngine engine;
        SceneIncubation incubation(&engine, broken);
        std::unique_ptr<QObject> root = incubation.make([] { return true; });
        QVERIFY(!root);
        QVERIFY(!incubation.errors().isEmpty());
        QVERIFY2(incubation.errors().constFirst().toString().contains(QStringLiteral("NoSuchType")),
                 qPrintable(incubation.errors().constFirst().toString()));
    }

private:
    QTemporaryDir m_folder;
    QUrl m_large;
    QUrl m_small;
    QUrl m_withLoader;
};

QUORVANE_TEST_MAIN(TestSceneIncubation)
#include "tst_sceneincubation.moc"
