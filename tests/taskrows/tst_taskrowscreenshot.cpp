/*
 * Fills a fresh master database with one project, two contexts and four tasks, then lists that
 * project, selects a task and samples the colours of the grabbed window. Qt Test runs initTestCase
 * before listOfTasks, and the two meet only through the database, by uids such as P-SHOT and S2.
 * No reference picture is compared.
 */
#include "../taskview/taskviewactions.h"
#include "../taskview/taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QDir>
#include <QQmlContext>
#include <QSet>
#include <QtTest>

using namespace TaskViewActions;

// A task list built by the task view controller from a real database, in a
// real window on an X display, saved as "taskrows.png" in the build folder.
class TestTaskRowScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
        using namespace TaskFixture;
        QSqlDatabase db = TestDatabase::master();
        Task task;
        task.project = QStringLiteral("P-SHOT");
        // Captures task by reference and replaces only uid and name, so other fields carry over to
        // the next row until reset. S4, for example, keeps priority 1 and duration 45 from S3, as
        // only start is cleared between them.
        const auto add = [&](const char *uid, const char *name) {
            task.uid = QString::fromLatin1(uid);
            task.name = QString::fromLatin1(name);
            return insertTask(db, task);
        };
        QVERIFY(insertProject(db, QStringLiteral("P-SHOT"), QStringLiteral("Garden")));
        QVERIFY(insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home")));
        QVERIFY(insertContext(db, QStringLiteral("C-ANNA"), QStringLiteral("Anna")));
        task.review = at(1, 9);
        QVERIFY(add("S1", "Order seeds"));
        task.review = QDateTime();
        task.end = at(-1, 17);
        task.priority = 3;
        task.flagged = 1;
        task.comment = QStringLiteral("<p>Tomatoes, basil and two kinds of beans</p>");
        QVERIFY(add("S2", "Plan the beds"));
        task.end = QDateTime();
        task.priority = 1;
        task.flagged = 0;
        task.comment.clear();
        task.start = at(-1, 8);
        task.duration = 45;
        QVERIFY(add("S3", "Mow the lawn"));
        task.start = QDateTime();
        task.completed = at(0, 7);
        QVERIFY(add("S4", "Buy a rake"));
        // S2 gets two links, S1 one, S3 and S4 none, so the list covers each case.
        QVERIFY(linkContext(db, QStringLiteral("S2"), QStringLiteral("C-HOME")));
        QVERIFY(linkContext(db, QStringLiteral("S2"), QStringLiteral("C-ANNA"), QStringLiteral("R")));
        QVERIFY(linkContext(db, QStringLiteral("S1"), QStringLiteral("C-HOME")));
    }

    void listOfTasks()
    {
        // Declared before the scene so that it outlives it: setContextProperty takes no ownership
        // of the object.
        XAGlobalsHandler globals;
        globals.setPlatformName(QStringLiteral("windows"));
        TaskViewScene scene;
        scene.controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        scene.view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        scene.controller.setNotePreviewLines(1);
        scene.controller.setNodeStyle(0);
        ViewCase view;
        view.uid = QStringLiteral("P-SHOT");
        view.sortOrder = 4;
        showList(scene, view);
        QVERIFY(scene.controller.nodeForUID(QStringLiteral("S2")));
        scene.controller.changeSelectionByIndex(QString(), QStringLiteral("S1"), 0);
        // Runs the event loop for a fixed time, letting posted events and timers be handled before
        // the grab.
        QTest::qWait(300);

        const QImage image = scene.view.grabWindow();
        QVERIFY(!image.isNull());
        const QString path = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(QStringLiteral("taskrows.png"));
        // Saved before the colour check, so a picture that fails it can still be looked at.
        QVERIFY(image.save(path));
        // Rows, pills and tags make a picture of many colours, not an empty window.
        QSet<QRgb> colours;
        // Every third pixel both ways, about a ninth of them: 300 x 300 gives 10,000 samples.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
        SceneWarnings::verifyNone();
    }
};

QUORVANE_TEST_MAIN(TestTaskRowScreenshot)
#include "tst_taskrowscreenshot.moc"
