// The edition's start over a long-time user's library (1,000 projects, 200
// contexts, 100,000 tasks): the window's thread makes the library's lists
// without reading them, their rows come from a worker and their counts from
// another, and no turn of the event loop until all is in keeps the thread
// at work for longer than a user notices. Once in, the lists hold what a
// list read at once holds.
#include "../taskmodel/longtimeuser.h"
#include "editioncontroller.h"
#include "projectlistmodel.h"
#include "quorvanemain.h"
#include "scenewarnings.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "turnmeter.h"
#include "userbounds.h"
#include "xaglobalshandler.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
constexpr int LibraryTasks = 100000;
constexpr int InTimeoutMs = 60000;
constexpr int LookMs = 10;
const char *const Lists[] = {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"};

// Each row of a list as the scenes show it: its uid, name, level and count.
QStringList shownRows(const ProjectListModel &list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        QStringList values;
        for (int role : {ProjectListModel::UidRole, ProjectListModel::NameRole, ProjectListModel::LevelRole,
                         ProjectListModel::CountRole})
            values << list.data(index, role).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// Runs the event loop, as the program's own loop runs, until done() holds
// (false when it did not in time).
bool runLoopUntil(const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer looks;
    QObject::connect(&looks, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    looks.start(LookMs);
    QTimer::singleShot(InTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}
} // namespace

class TestEditionStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSceneTypes();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(LongTimeUser::generate(TestDatabase::master(), LibraryTasks, LongTimeUser::RealisticLibrary));
        SceneWarnings::install();
    }

    void theLibraryComesInWithoutANoticedTurn()
    {
        // A list read at once, read before the start: what each must show once all is in.
        std::vector<QStringList> expected;
        for (int type : {int(ProjectListModel::FocusModelType), int(ProjectListModel::ProjectModelType),
                         int(ProjectListModel::ContextModelType)}) {
            const ProjectListModel reference(TestDatabase::master(), QString(), QString(), 0, 0, type);
            expected.push_back(shownRows(reference));
        }
        QVERIFY(expected.at(1).size() > LongTimeUser::RealisticLibrary.projects / 10);
        TurnMeter meter;
        const TurnMeter::Watch turns = meter.watch();
        XAGlobalsHandler globals;
        auto engine = std::make_unique<QQmlApplicationEngine>();
        auto edition = std::make_unique<EditionController>();
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        // The start is one turn: what the lists take of it is held to the
        // same bound.
        const qint64 before = ThreadClock::nowNs();
        edition->setSceneContext(context);
        const qint64 listsMs = (ThreadClock::nowNs() - before) / 1000000;
        engine->load(QUrl(QStringLiteral("qrc:///Zan/Zanwick/main.qml")));
        auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
        QVERIFY(window);
        edition->attachWindow(window, 1.0);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        std::vector<ProjectListModel *> lists;
        for (const char *name : Lists)
            lists.push_back(
                qobject_cast<ProjectListModel *>(context->contextProperty(QLatin1String(name)).value<QObject *>()));
        const auto allIn = [&] {
            for (size_t i = 0; i < lists.size(); ++i) {
                if (!lists.at(i) || lists.at(i)->isAwaitingRows() || shownRows(*lists.at(i)) != expected.at(i))
                    return false;
            }
            return true;
        };
        QVERIFY(runLoopUntil(allIn));
        const qint64 longestMs = turns.longestCpuNs() / 1000000;
        qInfo().noquote() << QStringLiteral("the lists took %1 ms of the start; of %2 turns the longest %3 ms of CPU")
                                 .arg(listsMs)
                                 .arg(turns.turns())
                                 .arg(longestMs);
        QVERIFY2(listsMs < UserBounds::TurnWithRoomMs, qPrintable(QString::number(listsMs)));
        QVERIFY2(longestMs < UserBounds::TurnWithRoomMs, qPrintable(QString::number(longestMs)));
        edition.reset();
        engine.reset();
        SceneWarnings::verifyNone();
    }
};

QUORVANE_TEST_MAIN(TestEditionStart)
#include "tst_editionstart.moc"
