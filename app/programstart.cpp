#include "programstart.h"

#include "aiactionmapwidget.h"
#include "applogging.h"
#include "closerequests.h"
#include "databasefilelock.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "editioncontroller.h"
#include "editionkeys.h"
#include "handedoverlinks.h"
#include "mainwindowqmlintegrated.h"
#include "mydaywindow.h"
#include "pixelscale.h"
#include "programrest.h"
#include "quorvanemain.h"
#include "quorvaneversion.h"
#include "renderthreadoverlap.h"
#include "sceneincubation.h"
#include "scenegraphbackend.h"
#include "singleinstance.h"
#include "splashasidedialogs.h"
#include "startup.h"
#include "startupvalues.h"
#include "systemlanguage.h"
#include "turnmeter.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickView>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTextStream>

#ifdef QT_QML_DEBUG
#include <QQmlDebuggingEnabler>
#endif

namespace {
const QString ApplicationVersion = QStringLiteral(QUORVANE_VERSION);
constexpr int HandOverTimeoutMs = 5000;
// How long the start rests before its windows pace their frames as Qt does.
constexpr int FramesRestMs = 100;
// Loader.Loading, the status of a scene part still being built.
constexpr int LoaderStillLoading = 2;
} // namespace

ProgramStart::ProgramStart()
    : m_turnMeter(std::make_unique<TurnMeter>())
{
}

ProgramStart::~ProgramStart()
{
    // Signals take their course from before again before the parts they would reach go.
    m_closeRequests.reset();
    if (m_instance)
        m_instance->setMessageHandler(nullptr);
    releaseTaskViewNodes(m_controller.get());
    if (m_edition)
        m_edition->releaseTaskMap();
    finishPendingBuilds(m_mainSceneRoot.get());
    m_mainSceneRoot.reset();
    m_incubation.reset();
    m_engine.reset();
    setMainWindowRootObject(nullptr);
    if (::myDayWindow() == m_myDayWindow.get())
        setMyDayWindow(nullptr);
    m_myDayWindow.reset();
    if (globalsHandler() == m_globals.get())
        setGlobalsHandler(nullptr);
    // Done with its database: another program may have it now.
    DatabaseFileLock::release();
}

void ProgramStart::releaseTaskViewNodes(MainWindowQMLIntegrated *controller)
{
    // Freed while their scene still holds them; freed with the scene, each
    // would read its parent's gone geometry as it goes.
    if (controller && controller->mapWidget())
        controller->mapWidget()->resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramStart::finishPendingBuilds(QObject *root)
{
    // Parts of a scene built in steps between frames, such as the inspectors
    // made ahead of their first showing, are finished before their engine
    // goes: torn down half-made, their controls would read styles that never
    // loaded.
    if (!root)
        return;
    QList<QPointer<QObject>> loaders;
    for (QObject *object : root->findChildren<QObject *>()) {
        if (object->inherits("QQuickLoader"))
            loaders << object;
    }
    for (const QPointer<QObject> &loader : qAsConst(loaders)) {
        if (loader && loader->property("status").toInt() == LoaderStillLoading)
            loader->setProperty("asynchronous", false);
    }
}

QQuickWindow *ProgramStart::mainWindow() const
{
    return qobject_cast<QQuickWindow *>(m_mainSceneRoot.get());
}

void ProgramStart::setMainScene(const QString &name)
{
    m_mainSceneName = name;
    m_mainSceneAsked = true;
}

void ProgramStart::chooseMainScene(const QStringList &parameters)
{
    QStringList rest = parameters;
    QString asked;
    if (MainScene::takeOption(rest, &asked))
        setMainScene(asked);
    if (!m_mainSceneAsked)
        return;
    m_mainScene = MainScene::kindOf(m_mainSceneName);
    if (!MainScene::names().contains(m_mainSceneName))
        qCWarning(lcApp).noquote() << QStringLiteral("%1 \"%2\" names no scene (%3): the main window opens")
                                          .arg(QLatin1String(MainScene::OptionName), m_mainSceneName,
                                               MainScene::names().join(QStringLiteral(", ")));
}

bool ProgramStart::handOverToRunningInstance(const QStringList &parameters)
{
    m_instance = std::make_unique<SingleInstance>(XADBHelper::baseName());
    if (!m_instance->isRunning())
        return false;
    m_exitCode = 0;
    if (parameters.isEmpty())
        return true;
    const SingleInstance::Answer answer = m_instance->sendMessage(parameters.constFirst(), HandOverTimeoutMs);
    switch (answer.kind) {
    case SingleInstance::Answer::Kind::Taken:
        return true;
    case SingleInstance::Answer::Kind::NotSavedYet:
        tellTheSender(QCoreApplication::translate("main", "Task Not Saved Yet"), answer.reason);
        break;
    case SingleInstance::Answer::Kind::Refused:
        tellWhyNothingWasDone(answer.reason);
        break;
    case SingleInstance::Answer::Kind::NoAnswer:
        // Starting anyway would make a second program on the same database.
        tellWhyNothingWasDone(QCoreApplication::translate(
            "main", "Quorvane is running, but it did not answer within %1 seconds. Nothing was added; please "
                    "try again once Quorvane answers.")
                                  .arg(HandOverTimeoutMs / 1000));
        break;
    }
    m_exitCode = 1;
    return true;
}

void ProgramStart::tellWhyNothingWasDone(const QString &reason)
{
    tellTheSender(QCoreApplication::translate("main", "Link Not Added"), reason);
}

void ProgramStart::tellTheSender(const QString &title, const QString &text)
{
    QTextStream(stderr) << text << '\n';
    WidgetDialogPresenter().showMessage(title, text, QCoreApplication::translate("main", "OK"));
}

SingleInstance::Answer ProgramStart::takeHandedOverMessage(const QString &message)
{
    qCDebug(lcApp) << "+ Message from a second start of" << message.size() << "characters";
    if (m_takesLinks)
        return addHandedOverLink(message);
    return m_keptLinks->keep(message);
}

SingleInstance::Answer ProgramStart::addHandedOverLink(const QString &message)
{
    if (!m_edition)
        return m_controller->addHandedOverLink(message);
    return HandedOverLinks::add(message, [this](const AddLink &link) { return m_edition->addLinkedTask(link); });
}

void ProgramStart::addKeptLinks()
{
    // Those kept so far first, in their order; from now on each goes straight in.
    m_keptLinks->addKept([this](const QString &message) {
        if (addHandedOverLink(message).kind == SingleInstance::Answer::Kind::Refused)
            qCWarning(lcApp) << "A kept link was not added";
    });
    m_takesLinks = true;
}

void ProgramStart::closeOnRequestOfTheSystem()
{
    if (!m_closeRequests->closeBegun())
        return;
    if (m_started) {
        endStartedProgram();
        return;
    }
    // Questions of the start end now, and the start ends at its next step.
    m_closeRequested = true;
    QCoreApplication::exit(0);
}

void ProgramStart::endStartedProgram()
{
    // The edition keeps nothing to store on its way out.
    if (m_edition)
        QCoreApplication::exit(0);
    else
        m_controller->closeOnRequestOfTheSystem([this] { return m_closeRequests->writeDeadline(); });
}

bool ProgramStart::endsOnRequest()
{
    if (m_closeRequested) {
        qCInfo(lcApp) << "Start ended on the system's request";
        m_exitCode = 0;
    }
    return m_closeRequested;
}

void ProgramStart::setApplicationIdentity()
{
    setApplicationDirectory(QCoreApplication::applicationDirPath());
    for (const char *folder : {"", "/platforms", "/plugins", "/QMLUI/imports"})
        QCoreApplication::addLibraryPath(applicationDirectory() + QLatin1String(folder));

    QCoreApplication::setApplicationVersion(ApplicationVersion);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zanderwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zanderwick.example"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());
}

bool ProgramStart::start(const QStringList &parameters)
{
    setApplicationIdentity();
    quietUncategorizedSceneTraces();
    const int appLanguage = QSettings().value(QStringLiteral("appLanguage"), 0).toInt();
    setActiveLanguageCode(languageCodeForSetting(appLanguage, systemInterfaceLanguage()));
    installTranslators(activeLanguageCode());
    // The option is this start's own: what a running program is handed is
    // what remains, and a hand-over never chooses a scene.
    QStringList links = parameters;
    QString scene;
    MainScene::takeOption(links, &scene);
    if (handOverToRunningInstance(links))
        return false;
    chooseMainScene(parameters);
    startLoadingOpenGLDriver();
    readMainSceneAhead();
    qCDebug(lcApp) << "+ With " << parameters.size() << " startup parameters";
    // A parameter can be a link from any web page: its size is traced, never its text.
    for (int i = 0; i < parameters.size(); ++i)
        qCDebug(lcApp) << "++ Parameter " << i + 1 << ": " << parameters.at(i).size() << "characters";
    // From here on the end the system asks for ends the start, or the program in its orderly close.
    m_closeRequests = std::make_unique<CloseRequests>();
    QObject::connect(m_closeRequests.get(), &CloseRequests::closeRequested, [this] { closeOnRequestOfTheSystem(); });
    // A second start hands over its first argument: an add link adds its task
    // here, kept on disk until the task view is ready.
    m_keptLinks = std::make_unique<HandedOverLinks>(HandedOverLinks::defaultFolder());
    m_instance->setMessageHandler([this](const QString &message) { return takeHandedOverMessage(message); });

    QLocale::setDefault(localeForLanguage(activeLanguageCode(), QLocale::system(), systemDateLanguage()));
    chooseDefaultFontFamily();

    const qreal scale = pixelScaleFactor();
    m_globals = std::make_unique<XAGlobalsHandler>();
    if (!m_platformName.isEmpty())
        m_globals->setPlatformName(m_platformName);
    setGlobalsHandler(m_globals.get());
    // Before the splash, the first window of Qt Quick.
    chooseSceneGraphBackend();

    m_splash.reset(showSplash(scale));
    QQuickView *splash = m_splash.get();
    const auto splashGoesUnlessStarted = qScopeGuard([this] {
        if (!m_started)
            m_splash.reset();
    });
    // The controller after the splash, which shows the start is under way.
    m_controller = std::make_unique<MainWindowQMLIntegrated>();
    QObject::connect(m_controller.get(), &MainWindowQMLIntegrated::startupFinished, [this] { addKeptLinks(); });
    showSplashMessage(splash, QCoreApplication::translate("main", "Establishing Database Connections..."));
    const bool opened = openDatabase(splash);
    if (endsOnRequest())
        return false;
    if (!opened) {
        m_exitCode = -1;
        return false;
    }
    m_controller->storeWritesKeptAtTheLastEnd();

    // The edition is a window of its own, without My Day.
    if (MainScene::drivenByMainController(m_mainScene))
        createMyDayView();

    showSplashMessage(splash, QCoreApplication::translate("main", "Loading Resources..."));
    showSplashMessage(splash, QCoreApplication::translate("main", "Loading Preferences..."));
    updateLaunchCounters();

    showSplashMessage(splash, QCoreApplication::translate("main", "Setting up the main window..."));
    if (endsOnRequest())
        return false;
    if (m_mainScene == MainScene::Kind::Edition) {
        if (!loadEditionScene(scale) && endsOnRequest())
            return false;
    } else {
        m_controller->setSplashView(splash);
        if (!loadMainWindowScene(scale) && endsOnRequest())
            return false;
    }
    // Deleted while its frame is drawn, it would hold the start until then.
    RenderThreadOverlap::whenNoFrameIsDrawn(splash, [this] { m_splash.reset(); });
    // From here on a request to end runs the orderly close, also one that came meanwhile.
    m_started = true;
    if (m_closeRequested)
        endStartedProgram();
    m_exitCode = 0;
    return true;
}

void ProgramStart::readMainSceneAhead()
{
#ifdef QT_QML_DEBUG
    QQmlDebuggingEnabler enabler;
#endif
    registerSceneTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QList<QUrl> parts;
    for (const QString &part : MainScene::partURLs(m_mainScene))
        parts << QUrl(part);
    m_incubation = std::make_unique<SceneIncubation>(m_engine.get(), QUrl(MainScene::sceneURL(m_mainScene)), parts);
    // Read while the driver loads, the database opens and the splash and My
    // Day show; made once the start comes to it.
    m_incubation->startReading();
}

bool ProgramStart::openDatabase(QWindow *splash)
{
    const SplashAsideDialogs dialogs(splash);
    if (DBHandler().createAndOpenMasterDBConnection(nullptr))
        return true;
    qCDebug(lcApp) << "db connection failed.";
    if (m_closeRequested)
        return false;
    // Without this the program would vanish with no word to the user.
    DialogPresenter::current()->showMessage(
        QCoreApplication::translate("main", "Database connection failed"),
        QCoreApplication::translate("main", "The program cannot work without its database and will close now."),
        QCoreApplication::translate("main", "Close"));
    return false;
}

void ProgramStart::createMyDayView()
{
    // The handler and its window live for the whole run, like the controller.
    m_myDayHandler = std::make_unique<XAMyDayHandler>();
    m_myDayWindow =
        std::make_unique<MyDayWindow>(m_globals.get(), m_myDayHandler.get(), m_controller->windowRectAtStart());
    setMyDayWindow(m_myDayWindow.get());
    m_controller->attachMyDayHandler(m_myDayHandler.get());
    // Without room beside the main window it would cover the first-run
    // cards: it opens once the user has closed them.
    if (m_controller->isFirstRun()
        && m_myDayWindow->view()->geometry().intersects(m_controller->windowRectAtStart())) {
        auto closed = std::make_shared<QMetaObject::Connection>();
        *closed = QObject::connect(m_controller.get(), &MainWindowQMLIntegrated::firstRunHintsClosed,
                                   m_myDayHandler.get(), [closed] {
                                       QObject::disconnect(*closed);
                                       showMyDayOverlay(QString());
                                   });
        return;
    }
    // My Day's first frames are drawn while the start goes on, after the
    // splash's (the driver builds one window's code at a time), and the
    // main window is shown after them.
    RenderThreadOverlap::follow(m_myDayWindow->view());
    RenderThreadOverlap::whenNoFrameIsDrawn(m_myDayHandler.get(), [] { showMyDayOverlay(QString()); });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

bool ProgramStart::loadMainWindowScene(qreal scale)
{
    m_controller->setEngine(m_engine.get());
    setMainSceneContext(m_engine->rootContext(), *m_controller, m_globals.get(), scale);
    // The main window's variants hold a My Day panel of their own, hidden,
    // over the same handler as the My Day window.
    if (m_mainScene != MainScene::Kind::MainWindow)
        m_engine->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), m_myDayHandler.get());
    if (!makeMainScene())
        return false;
    m_controller->mainQMLObjectCreated(m_mainSceneRoot.get(), QUrl(MainScene::sceneURL(m_mainScene)));

    // An end that cannot wait for a busy window still stores its size.
    if (QQuickWindow *window = mainWindow()) {
        const auto keepSize = [this] { m_closeRequests->keepSettingsForAnEnd(m_controller->closingSettings()); };
        QObject::connect(window, &QWindow::widthChanged, m_controller.get(), keepSize);
        QObject::connect(window, &QWindow::heightChanged, m_controller.get(), keepSize);
        keepSize();
    }
    return true;
}

bool ProgramStart::makeMainScene(const std::function<void(QObject *)> &created)
{
    m_closeRequests->watchEngine(m_engine.get());
    // Made over many turns: the splash and My Day answer meanwhile, and so
    // does a request to end, which ends the start instead.
    m_mainSceneRoot = m_incubation->make([this] { return !m_closeRequested; }, created);
    if (m_closeRequested)
        return false;
    for (const QQmlError &error : m_incubation->errors())
        qCWarning(lcApp).noquote() << error.toString();
    return true;
}

bool ProgramStart::loadEditionScene(qreal scale)
{
    m_edition = std::make_unique<EditionController>();
    m_edition->setCloudSyncController(m_controller->privateCloudSyncController());
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), m_globals.get());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
    m_edition->setSceneContext(context);
    // The scene asks for its window to show as it completes. Followed from
    // its creation, the window's first frames are drawn while the start goes
    // on; it shows once no other window draws a frame (the driver builds one
    // window's code at a time: on a first start the splash's first frame
    // would hold the window's, and the GUI thread with it).
    QPointer<QQuickWindow> window;
    if (!makeMainScene([&window](QObject *root) {
            window = qobject_cast<QQuickWindow *>(root);
            RenderThreadOverlap::follow(window);
            if (window)
                window->setProperty("visible", false);
        }))
        return false;
    if (window)
        RenderThreadOverlap::whenNoFrameIsDrawn(window, [window] { window->setProperty("visible", true); });
    stopFollowingFramesAtRest();
    m_edition->attachWindow(mainWindow(), scale);
    m_editionKeys = std::make_unique<EditionKeys>(mainWindow(), m_edition.get());
    // Its window is the program's: closing it ends the program, although the
    // desktop's drop target still shows at the screen's edge.
    QObject::connect(m_edition.get(), &EditionController::windowClosed, m_edition.get(),
                     [this] { endStartedProgram(); });
    // Attachments open and are saved as the main window opens and saves them.
    QObject::connect(m_edition.get(), &EditionController::openViewerForAttachment, m_controller.get(),
                     &MainWindowQMLIntegrated::openViewerForAttachment);
    QObject::connect(m_edition.get(), &EditionController::saveAttachmentsOfTasks, m_controller.get(),
                     &MainWindowQMLIntegrated::saveAttachmentsOfTasks);
    // Links handed over while the edition runs go into its Inbox, those kept so far first.
    addKeptLinks();
    return true;
}

void ProgramStart::stopFollowingFramesAtRest()
{
    m_framesRest = std::make_unique<ProgramRest>(FramesRestMs);
    m_framesRest->wait(&RenderThreadOverlap::stopFollowing, &RenderThreadOverlap::anyFrameDrawn);
}

void ProgramStart::setMainSceneContext(QQmlContext *context, const MainWindowQMLIntegrated &controller,
                                       XAGlobalsHandler *globals, qreal scale)
{
    context->setContextProperty(QStringLiteral("__showOnStartup"), controller.windowShowFrameOnStartup());
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), controller.windowEnableVibrancy());
    const QRect window = controller.savedWindowRect();
    context->setContextProperty(QStringLiteral("__x"), window.x());
    context->setContextProperty(QStringLiteral("__y"), window.y());
    context->setContextProperty(QStringLiteral("__width"), window.width());
    context->setContextProperty(QStringLiteral("__height"), window.height());
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
}
