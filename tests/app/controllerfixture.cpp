/*
 * Brings up the main controller and its QML scene in the test's own process, over a fresh SQLite
 * master database. start() has to return true before addInboxTask() is called, since that works
 * through the controller's dock and counts on lists loading in the foreground. The globals handler
 * is shared by all fixtures of the process.
 */
#include "controllerfixture.h"

#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "mainwindowqmlintegrated.h"
#include "programstart.h"
#include "quorvanemain.h"
#include "startup.h"
#include "testdatabase.h"
#include "xaglobalshandler.h"

#include <QQmlApplicationEngine>
#include <QtTest>

namespace {
XAGlobalsHandler *globals()
{
    static XAGlobalsHandler handler;
    return &handler;
}
} // namespace

ControllerFixture::ControllerFixture() = default;

// After this body the members go in reverse order of declaration, so the engine and its scene are
// destroyed while the controller still exists.
ControllerFixture::~ControllerFixture()
{
    ProgramStart::releaseTaskViewNodes(m_controller.get());
    setMainWindowRootObject(nullptr);
}

bool ControllerFixture::start()
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return false;
    registerSceneTypes();
    setGlobalsHandler(globals());
    m_controller = std::make_unique<MainWindowQMLIntegrated>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_controller->setEngine(m_engine.get());
    // Connected before load(), which can emit objectCreated before it returns; a later connection
    // would miss the scene.
    QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_controller.get(),
                     &MainWindowQMLIntegrated::mainQMLObjectCreated);
    ProgramStart::setMainSceneContext(m_engine->rootContext(), *m_controller, globals(), 1.0);
    m_engine->load(QUrl(mainQMLFileURL()));
    // value(0) gives null while there is no root object, so a scene that failed to load ends in
    // the timeout.
    const auto shown = [this] {
        return m_engine->rootObjects().value(0) && m_engine->rootObjects().constFirst()->property("visible").toBool();
    };
    if (!QTest::qWaitFor(shown, 20000))
        return false;
    m_root = m_engine->rootObjects().constFirst();
    // The first list is in; from here a list asked for is shown at once, for
    // the commands run right after it (the journeys take the program's way).
    AIActionDockWidget *dock = m_controller->dock();
    if (!QTest::qWaitFor([dock] { return !dock->isLoadingList(); }, 20000))
        return false;
    dock->setLoadsListsInBackground(false);
    return true;
}

QString ControllerFixture::addInboxTask(const QString &title, const QString &note)
{
    ActionModel *model = m_controller->dock()->actionModel();
    const QString uid = model->appendRowToCollection(QStringLiteral("GLOBAL INBOX"), title, QString(), QString(),
                                                     QString(), QString(), note, QString());
    // The dock loads the Inbox afresh, the new task with it.
    m_controller->goToInbox();
    return uid;
}
