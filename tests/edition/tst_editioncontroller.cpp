#include "../taskmodel/taskfixture.h"
#include "cloudaccountsettings.h"
#include "cloudtestsupport.h"
#include "droptargetarea.h"
#include "editioncontroller.h"
#include "editionrecorder.h"
#include "editionwindow.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "quorvanemain.h"
#include "reserveduids.h"
#include "rows/rowlayouts.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xaprivatecloudsynccontroller.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {
const QString Email = QStringLiteral("ann@example.org");
const QString Password = QStringLiteral("garden-path");
const QString Token = QStringLiteral("token-ann");
const QString OwnProject = QStringLiteral("P-OWN");
const QString JoinedProject = QStringLiteral("P-JOINED");
constexpr int ReplyWaitMs = 5000;
const QUrl MapContainerScene(QStringLiteral("qrc:///Zan/Zanwick/Container/Map/MapContainer.qml"));
constexpr int RowHeight = 40;

// A list of tasks as the row records read it: type, uid and project in
// columns 1 to 3, the note in column 14.
std::unique_ptr<QStandardItemModel> taskList(int tasks)
{
    auto model = std::make_unique<QStandardItemModel>(0, 15);
    for (int task = 0; task < tasks; ++task) {
        QList<QStandardItem *> row;
        for (int column = 0; column < 15; ++column)
            row << new QStandardItem;
        row[0]->setText(QStringLiteral("Task %1").arg(task));
        row[2]->setText(QStringLiteral("uid-%1").arg(task));
        row[3]->setText(QStringLiteral("GLOBAL INBOX"));
        model->appendRow(row);
    }
    return model;
}
} // namespace

// The edition's controller over its real window scene and a real SQLite
// file: the window operations the scene asks for, the library models and
// the account it shows, and the task map it hosts for the row lifecycle.
class TestEditionController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestCloudServer::trustCertificate(true);
        registerSceneTypes();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        SceneWarnings::install();
    }

    void init() { SceneWarnings::take(); }

    void cleanup()
    {
        m_edition.reset();
        m_engine.reset();
        m_server.reset();
        forgetAccount();
        SceneWarnings::verifyNone();
    }

    void windowTakesTheSizeAskedForButNeverLessThanItsMinimum_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("larger") << QSize(500, 700) << QSize(500, 700);
        QTest::newRow("too narrow") << QSize(100, 700) << QSize(320, 700);
        QTest::newRow("too low") << QSize(500, 20) << QSize(500, 180);
        QTest::newRow("the minimum") << QSize(320, 180) << QSize(320, 180);
    }
    void windowTakesTheSizeAskedForButNeverLessThanItsMinimum()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        QQuickWindow *window = openEdition();
        m_edition->setWindowSize(asked.width(), asked.height());
        QCOMPARE(window->size(), expected);
    }

    void windowMovesZoomsMinimizesAndCloses()
    {
        QQuickWindow *window = openEdition();
        m_edition->setWindowPosition(140, 90);
        QCOMPARE(window->position(), QPoint(140, 90));
        m_edition->zoomWindow();
        QVERIFY(window->windowStates() & Qt::WindowMaximized);
        m_edition->zoomWindow();
        QVERIFY(!(window->windowStates() & Qt::WindowMaximized));
        m_edition->minimizeWindow();
        QVERIFY(window->windowStates() & Qt::WindowMinimized);
        window->showNormal();
        m_edition->closeWindow();
        QVERIFY(!window->isVisible());
    }

    // The desktop's drop target stays on top of every window at its edge of
    // the screen: a window moved under it keeps its deck button clear of it.
    void deckButtonKeepsClearOfTheDropTarget_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("moved");
        QTest::newRow("at the left edge under the tab") << int(DropTargetArea::Left) << QPoint(0, 0) << true;
        QTest::newRow("half under the tab") << int(DropTargetArea::Left) << QPoint(8, 20) << true;
        QTest::newRow("away from the edge") << int(DropTargetArea::Left) << QPoint(200, 0) << false;
        QTest::newRow("below the tab") << int(DropTargetArea::Left) << QPoint(0, 300) << false;
        QTest::newRow("the tab at the right edge") << int(DropTargetArea::Right) << QPoint(0, 0) << false;
        QTest::newRow("no drop target") << int(DropTargetArea::Hidden) << QPoint(0, 0) << false;
    }
    void deckButtonKeepsClearOfTheDropTarget()
    {
        QFETCH(int, position);
        QFETCH(QPoint, at);
        QFETCH(bool, moved);
        PreferenceStore::setValue(QStringLiteral("dropFramePosition"), position);
        QQuickWindow *window = openEdition();
        QQuickItem *button = descendantNamed(window->contentItem(), QStringLiteral("menu_button_"));
        QQuickItem *bar = descendantNamed(window->contentItem(), QStringLiteral("menu_bar_"));
        QVERIFY(button && bar);
        m_edition->setWindowPosition(at.x(), at.y());
        const QRect tab = DropTargetArea::area(QGuiApplication::primaryScreen()->geometry(), false);
        const auto onScreen = [](QQuickItem *item) {
            return QRectF(item->mapToGlobal(QPointF(0, 0)), QSizeF(item->width(), item->height()));
        };
        QTRY_VERIFY2(!onScreen(button).intersects(tab), qPrintable(QStringLiteral("button at %1, tab to %2")
                                                                       .arg(onScreen(button).left())
                                                                       .arg(tab.right())));
        QTRY_COMPARE(button->x() > 0, moved);
        // Back away from the edge, the button comes back to the bar's end.
        m_edition->setWindowPosition(300, 300);
        QTRY_COMPARE(button->x(), 0.0);
        PreferenceStore::remove(QStringLiteral("dropFramePosition"));
    }

    // Each move of the drag is measured from the press point, which moves
    // with the window: the window ends where all the moves took it.
    void titleBarDragMovesTheWindowByTheSummedMoves()
    {
        QQuickWindow *window = openEdition();
        window->setPosition(200, 100);
        QQuickItem *bar = descendantNamed(window->contentItem(), QStringLiteral("window_bar_decoration_"));
        QVERIFY(bar && bar->isVisible());
        const QPoint press = bar->mapToScene(QPointF(120, 10)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
        for (const QPoint &move : {QPoint(10, 4), QPoint(7, -2), QPoint(-3, 9)})
            QTest::mouseMove(window, press + move);
        // The pointer stood still while the window followed it: released where it was pressed.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, press);
        QCOMPARE(window->position(), QPoint(200 + 10 + 7 - 3, 100 + 4 - 2 + 9));
    }

    void deckShowsTheLibraryModelsOfTheDatabase()
    {
        QQuickWindow *window = openEdition();
        auto *projects = qobject_cast<ProjectListModel *>(
            m_engine->rootContext()->contextProperty(QStringLiteral("projectSelectionModel")).value<QObject *>());
        QVERIFY(projects);
        // The database's built-in lists are its rows, read on a worker.
        QTRY_VERIFY(projects->rowCount() > 0);
        for (const char *name : {"focusSelectionModel", "contextSelectionModel"})
            QVERIFY(qobject_cast<ProjectListModel *>(
                m_engine->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>()));
        QVERIFY(window->property("operationMode").toString() == QLatin1String("ZANWICK"));
        QCOMPARE(descendantNamed(window->contentItem(), QStringLiteral("menu_title_"))->property("text").toString(),
                 QStringLiteral("Inbox"));
    }

    // The scene learns whether an account is logged in, never its token.
    void accountReachesTheSceneAsAMarker_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("shown");
        QTest::newRow("logged in") << "0123456789abcdef-secret" << "SIGNED-IN";
        QTest::newRow("deactivated") << "deactivated" << "";
        QTest::newRow("never logged in") << "" << "";
    }
    void accountReachesTheSceneAsAMarker()
    {
        QFETCH(QString, token);
        QFETCH(QString, shown);
        CloudAccountSettings::storeOrRemove(CloudAccountSettings::TokenKey, token);
        CloudAccountSettings::storeOrRemove(CloudAccountSettings::EmailKey, QStringLiteral("ann@example.org"));
        QQuickWindow *window = openEdition();
        QCOMPARE(window->property("baseToken").toString(), shown);
        QCOMPARE(window->property("baseEmail").toString(), QStringLiteral("ann@example.org"));
        CloudAccountSettings::storeOrRemove(CloudAccountSettings::TokenKey, QString());
    }

    // However often the window's size changes between two frames, the task
    // map is laid out once, for the last width.
    void resizeLaysTheMapOutOncePerFrame()
    {
        QQuickWindow *window = openEdition();
        QSignalSpy layouts(&m_edition->taskMap(), &EditionTaskMap::laidOut);
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        for (int step = 1; step <= 200; step += 20)
            m_edition->setWindowSize(380 + step, 640);
        QVERIFY(frames.wait());
        QTRY_COMPARE(layouts.count(), 1);
        QCOMPARE(layouts.constFirst().at(0).toInt(), window->property("effectiveItemWidth").toInt());
        QQuickItem *nodes = m_edition->taskMap().nodeParent();
        QCOMPARE(qRound(nodes->width()), window->property("effectiveItemWidth").toInt());
    }

    // The rows of a long list live in the container only while on show: the
    // container tells the row lifecycle the part on show, scrolls it and
    // takes the map's size.
    void containerServesTheRowLifecycle()
    {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.engine()->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_recorder);
        view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        view.setSource(MapContainerScene);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        EditionTaskMap map;
        map.attach(view.rootObject());
        QQuickItem *nodes = map.nodeParent();
        QVERIFY(nodes);

        RowsOnShow::Owner owner;
        owner.createRow = [nodes](quint64) {
            auto *row = new QQuickItem(nodes);
            row->setHeight(RowHeight);
            return row;
        };
        owner.rowKind = [](const RowRecord &) { return quint64(1); };
        owner.bindRow = [](QQuickItem *row, const RowRecord &, bool) { row->setVisible(true); };
        owner.placeRow = [](QQuickItem *row, const RowRecord &record) { row->setPosition(record.place.topLeft()); };
        owner.rowBusy = [](const QQuickItem *) { return false; };
        owner.parkRow = [](QQuickItem *row) { row->setVisible(false); };
        owner.shownHeightKey = [](const QQuickItem *, const RowRecord &) { return RowHeights::Key(); };
        owner.expectedHeightKey = [](const RowRecord &) { return RowHeights::Key(); };
        map.serve(owner);
        RowsOnShow rows(owner);
        rows.resetHeights(RowHeight);
        map.setLayout([&rows](int width) {
            RowMetrics metrics;
            metrics.nodeWidth = width;
            metrics.nodeHeight = RowHeight;
            rows.setLayout(&RowLayouts::placeList, RowsOnShow::Arrangement::List, metrics);
            return rows.place();
        });
        const auto model = taskList(2000);
        RowRecord root;
        rows.rebuild(*model, root, RowRecords::Walk());
        map.setColumnWidth(280);
        QTRY_VERIFY(nodes->height() >= 2000 * RowHeight);
        const QRectF shown = map.viewport();
        QCOMPARE(shown.topLeft(), QPointF(0, 0));
        QVERIFY(shown.width() > 250 && shown.width() <= 300 && shown.height() > 350 && shown.height() <= 400);
        rows.show();
        rows.completeView();
        // The view and half a view each side at most, never the whole list.
        const int reach = 2 * int(shown.height()) / RowHeight + 2;
        QVERIFY2(rows.rowScenesAlive() <= reach, qPrintable(QString::number(rows.rowScenesAlive())));
        QVERIFY(rows.inView(1) && !rows.inView(500));

        map.scrollToTop(20000);
        QCOMPARE(map.viewport().top(), 20000.0);
        rows.show();
        rows.completeView();
        QVERIFY(rows.inView(505) && !rows.inView(1));
        QVERIFY(rows.sceneOf(505));
        QVERIFY(!rows.sceneOf(1));
        QVERIFY2(rows.rowScenesMade() <= 2 * reach, qPrintable(QString::number(rows.rowScenesMade())));
    }

    // Two fingers on the map: the finished gesture's angle and scale choose
    // the call. The fingers start 100 apart around (200, 200), along `along`
    // (a unit step); the gesture starts once their distance changed past the
    // drag threshold (at `first`), and its scale is the last distance over that.
    void pinches_data()
    {
        QTest::addColumn<QPoint>("along");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("expected");
        const QPoint vertical(0, 1);
        const QPoint horizontal(1, 0);
        QTest::newRow("vertical 1.8") << vertical << 120 << 216 << QStringList();
        QTest::newRow("vertical above 1.8") << vertical << 120 << 218 << QStringList{"addPinchAction(200, 250)"};
        QTest::newRow("vertical 0.8") << vertical << 80 << 64 << QStringList();
        QTest::newRow("vertical below 0.8") << vertical << 80 << 62 << QStringList{"deselectAll()"};
        QTest::newRow("vertical 1.2") << vertical << 120 << 144 << QStringList();
        QTest::newRow("horizontal 1.2") << horizontal << 120 << 144 << QStringList{"flagOrAddPinchAction(200, 200, 1)"};
        QTest::newRow("horizontal 2.5") << horizontal << 120 << 300 << QStringList{"flagOrAddPinchAction(200, 200, 1)"};
        QTest::newRow("horizontal 2.6") << horizontal << 120 << 312 << QStringList{"flagOrAddPinchAction(200, 200, 3)"};
        QTest::newRow("horizontal 0.8") << horizontal << 80 << 64 << QStringList();
        QTest::newRow("horizontal 0.5") << horizontal << 80 << 40 << QStringList{"completePinchAction(200, 200)"};
        // Exactly 45 degrees is a horizontal gesture.
        QTest::newRow("diagonal 45, spread") << QPoint(1, -1) << 120 << 144
                                             << QStringList{"flagOrAddPinchAction(200, 200, 1)"};
    }
    void pinches()
    {
        QFETCH(QPoint, along);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, expected);
        QQuickView view;
        view.engine()->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &m_recorder);
        view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(MapContainerScene);
        view.resize(400, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        static QTouchDevice *device = QTest::createTouchDevice();
        // The two fingers at a distance from the centre, the second one below or right.
        const double unit = std::hypot(along.x(), along.y());
        const auto fingers = [&along, unit](int distance) {
            const QPointF half = QPointF(along) * (distance / 2.0 / unit);
            return qMakePair((QPointF(200, 200) - half).toPoint(), (QPointF(200, 200) + half).toPoint());
        };
        m_calls.take();
        QPair<QPoint, QPoint> at = fingers(100);
        QTest::touchEvent(&view, device).press(0, at.first, &view).press(1, at.second, &view);
        for (const int distance : {first, last}) {
            at = fingers(distance);
            QTest::touchEvent(&view, device).move(0, at.first, &view).move(1, at.second, &view);
        }
        QTest::touchEvent(&view, device).release(0, at.first, &view).release(1, at.second, &view);
        QCoreApplication::processEvents();
        QCOMPARE(m_calls.take(), expected);
    }

    // A login from the edition's panel reloads the program's cloud
    // connection, as one from the main window does: the account's first
    // sync starts at once, by a merge sending the local records, or, after
    // the local data were replaced, by asking the cloud for its changes.
    void loginFromThePanelReloadsTheCloudConnection_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("firstScript");
        QTest::addColumn<bool>("ownProjectSent");
        QTest::newRow("merge") << int(DialogPresenter::Confirm) << "/list/create.php" << true;
        QTest::newRow("replace") << int(DialogPresenter::Info) << "/updatecheck.php" << false;
    }
    void loginFromThePanelReloadsTheCloudConnection()
    {
        QFETCH(int, answer);
        QFETCH(QString, firstScript);
        QFETCH(bool, ownProjectSent);
        QVERIFY(startCloud());
        XAPrivateCloudSyncController client;
        QVERIFY(!client.hasValidConnection());
        openEdition();
        m_edition->setCloudSyncController(&client);
        FakeDialogPresenter dialogs;
        dialogs.answers.enqueue(answer);
        m_edition->loginButtonPressed(Email, Password);
        QTRY_VERIFY2_WITH_TIMEOUT(!m_server->requestsTo(firstScript).isEmpty(),
                                  qPrintable(m_server->requestPaths().join(QLatin1Char(' '))), ReplyWaitMs);
        QCOMPARE(m_server->requestsTo(firstScript).constFirst().query.queryItemValue(QStringLiteral("TOKEN")), Token);
        QVERIFY(client.hasValidConnection());
        if (ownProjectSent)
            QTRY_VERIFY_WITH_TIMEOUT(m_server->hasRecord(QStringLiteral("aiprojects"), OwnProject), ReplyWaitMs);
        else
            QCOMPARE(CloudTest::columnValue(QStringLiteral("aiprojects"), OwnProject, QStringLiteral("uid")), QVariant());
    }

    // A logout from the edition's panel clears what the main window's
    // does: the changes waiting for the cloud, the sync members and the
    // projects shared with the account, which leave the deck; the own
    // project stays.
    void logoutFromThePanelClearsTheAccountsSyncData()
    {
        QVERIFY(startCloud());
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, JoinedProject, QStringLiteral("Club rota")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("update aiprojects set informonprogress = ? where uid = ?"),
                                  {QStringLiteral("db-owner"), JoinedProject}));
        QVERIFY(TaskFixture::insertTask(db, TaskFixture::task("T-JOINED", "P-JOINED")));
        QVERIFY(CloudTest::insertRow(QStringLiteral("aisyncdispatch"), {{QStringLiteral("action"), QStringLiteral("UPDATE")},
                                                                       {QStringLiteral("tablename"), QStringLiteral("aiprojects")},
                                                                       {QStringLiteral("uid"), OwnProject}}));
        QVERIFY(CloudTest::insertRow(QStringLiteral("aisyncmembers"), {{QStringLiteral("uid"), QStringLiteral("M-1")},
                                                                      {QStringLiteral("accessuid"), JoinedProject},
                                                                      {QStringLiteral("status"), QStringLiteral("ACCEPTED")}}));
        CloudTest::configureClient(*m_server, Token, QStringLiteral("DESKTOP/ann"));
        PreferenceStore::setValue(CloudAccountSettings::EmailKey, Email);
        XAPrivateCloudSyncController client;
        QVERIFY(client.hasValidConnection());
        openEdition();
        m_edition->setCloudSyncController(&client);
        QVERIFY(deckShows(JoinedProject));

        FakeDialogPresenter dialogs;
        // A change waits: the user logs out without sending it.
        dialogs.answers.enqueue(DialogPresenter::Info);
        m_edition->logoutButtonPressed();
        QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Logout from Cloud")});
        QCOMPARE(dialogs.askedButtons.value(0).value(0), QStringLiteral("Log Out Anyway"));
        QVERIFY(!client.hasValidConnection());
        QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncdispatch")), 0);
        QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncmembers")), 0);
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aiprojects"), JoinedProject, QStringLiteral("uid")), QVariant());
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aiitems"), QStringLiteral("T-JOINED"), QStringLiteral("uid")),
                 QVariant());
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aiprojects"), OwnProject, QStringLiteral("uid")).toString(),
                 OwnProject);
        QTRY_VERIFY_WITH_TIMEOUT(!deckShows(JoinedProject), ReplyWaitMs);
        QVERIFY(deckShows(OwnProject));
    }

private:
    QQuickWindow *openEdition() { return openEditionWindow(m_engine, m_edition, &m_globals); }
    // A fresh database with an own project, and the test cloud on
    // 127.0.0.1 that knows the account; nobody logged in.
    bool startCloud()
    {
        QSettings().clear();
        forgetAccount();
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
            || !TaskFixture::insertProject(TestDatabase::master(), OwnProject, QStringLiteral("Garden")))
            return false;
        m_server = std::make_unique<TestCloudServer>(true);
        if (!m_server->start())
            return false;
        m_server->addUser(Email, Password, Token);
        m_server->addAccount(Token, QString());
        PreferenceStore::setValue(QStringLiteral("cloudAccountHost"), m_server->address());
        return true;
    }
    // The token lives in the secret store, not in the settings.
    static void forgetAccount()
    {
        for (const QString &key : {CloudAccountSettings::TokenKey, CloudAccountSettings::EmailKey})
            CloudAccountSettings::storeOrRemove(key, QString());
    }
    // One of the deck's libraries lists the project.
    bool deckShows(const QString &uid) const
    {
        for (const char *name : {"focusSelectionModel", "projectSelectionModel"}) {
            auto *library = qobject_cast<ProjectListModel *>(
                m_engine->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>());
            if (library && library->indexForUID(uid).isValid())
                return true;
        }
        return false;
    }

    XAGlobalsHandler m_globals;
    EditionCallLog m_calls;
    RecordingEditionController m_recorder{&m_calls};
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<EditionController> m_edition;
    std::unique_ptr<TestCloudServer> m_server;
};

QUORVANE_TEST_MAIN(TestEditionController)
#include "tst_editioncontroller.moc"
