#include "programstart.h"

#include "aiactionmapwidget.h"
#include "applogging.h"
#include "closerequests.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "mainwindowqmlintegrated.h"
#include "mydaywindow.h"
#include "pixelscale.h"
#include "quorvanemain.h"
#include "quorvaneversion.h"
#include "scenegraphbackend.h"
#include "singleinstance.h"
#include "splashasidedialogs.h"
#include "startup.h"
#include "startupvalues.h"
#include "systemlanguage.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickView>
#include <QQuickWindow>
#include <QSettings>

#ifdef QT_QML_DEBUG
#include <QQmlDebuggingEnabler>
#endif

namespace {
const QString ApplicationVersion = QStringLiteral(QUORVANE_VERSION);
constexpr int HandOverTimeoutMs = 5000;
// Loader.Loading, the status of a scene part still being built.
constexpr int LoaderStillLoading = 2;
} // namespace

ProgramStart::ProgramStart() = default;

ProgramStart::~ProgramStart()
{
    releaseTaskViewNodes(m_controller.get());
    finishPendingBuilds(m_engine.get());
    m_engine.reset();
    setMainWindowRootObject(nullptr);
    if (::myDayWindow() == m_myDayWindow.get())
        setMyDayWindow(nullptr);
    m_myDayWindow.reset();
    if (globalsHandler() == m_globals.get())
        setGlobalsHandler(nullptr);
}

void ProgramStart::releaseTaskViewNodes(MainWindowQMLIntegrated *controller)
{
    // Freed while their scene still holds them; freed with the scene, each
    // would read its parent's gone geometry as it goes.
    if (controller && controller->mapWidget())
        controller->mapWidget()->resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramStart::finishPendingBuilds(QQmlApplicationEngine *engine)
{
    // Parts of a scene built in steps between frames, such as the inspectors
    // made ahead of their first showing, are finished before their engine
    // goes: torn down half-made, their controls would read styles that never
    // loaded.
    if (!engine)
        return;
    QList<QPointer<QObject>> loaders;
    for (QObject *root : engine->rootObjects()) {
        for (QObject *object : root->findChildren<QObject *>()) {
            if (object->inherits("QQuickLoader"))
                loaders << object;
        }
    }
    for (const QPointer<QObject> &loader : qAsConst(loaders)) {
        if (loader && loader->property("status").toInt() == LoaderStillLoading)
            loader->setProperty("asynchronous", false);
    }
}

QQuickWindow *ProgramStart::mainWindow() const
{
    return m_engine ? qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0)) : nullptr;
}

bool ProgramStart::handOverToRunningInstance(const QStringList &parameters)
{
    m_instance = std::make_unique<SingleInstance>(XADBHelper::baseName());
    if (!parameters.isEmpty())
        return m_instance->sendMessage(parameters.constFirst(), HandOverTimeoutMs);
    return m_instance->isRunning();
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
    if (handOverToRunningInstance(parameters)) {
        m_exitCode = 0;
        return false;
    }
    qCDebug(lcApp) << "+ With " << parameters.size() << " startup parameters";
    // A parameter can be a link from any web page: its size is traced, never its text.
    for (int i = 0; i < parameters.size(); ++i)
        qCDebug(lcApp) << "++ Parameter " << i + 1 << ": " << parameters.at(i).size() << "characters";

    setApplicationIdentity();
    const int appLanguage = QSettings().value(QStringLiteral("appLanguage"), 0).toInt();
    setActiveLanguageCode(languageCodeForSetting(appLanguage, systemInterfaceLanguage()));
    installTranslators(activeLanguageCode());
    QLocale::setDefault(localeForLanguage(activeLanguageCode(), QLocale::system()));
    chooseDefaultFontFamily();
    // Before the splash, the first window of Qt Quick.
    chooseSceneGraphBackend();

    const qreal scale = pixelScaleFactor();
    m_globals = std::make_unique<XAGlobalsHandler>();
    if (!m_platformName.isEmpty())
        m_globals->setPlatformName(m_platformName);
    setGlobalsHandler(m_globals.get());
    m_controller = std::make_unique<MainWindowQMLIntegrated>();
    // A second start hands over its first argument: an add link adds its task here.
    QObject::connect(m_instance.get(), &SingleInstance::messageReceived, m_controller.get(),
                     [this](const QString &message) {
                         qCDebug(lcApp) << "+ Message from a second start of" << message.size() << "characters";
                         m_controller->parseStartupParameter(message);
                     });

    const std::unique_ptr<QQuickView> splash(showSplash(m_controller.get(), scale));
    showSplashMessage(splash.get(), QCoreApplication::translate("main", "Establishing Database Connections..."));
    if (!openDatabase(splash.get())) {
        m_exitCode = -1;
        return false;
    }

    createMyDayView();

    showSplashMessage(splash.get(), QCoreApplication::translate("main", "Loading Resources..."));
#ifdef QT_QML_DEBUG
    QQmlDebuggingEnabler enabler;
#endif
    registerSceneTypes();

    showSplashMessage(splash.get(), QCoreApplication::translate("main", "Loading Preferences..."));
    updateLaunchCounters();

    showSplashMessage(splash.get(), QCoreApplication::translate("main", "Setting up the main window..."));
    m_controller->setSplashView(splash.get());
    loadMainWindowScene(scale);
    // From here on the end the system asks for runs the orderly close.
    m_closeRequests = std::make_unique<CloseRequests>();
    QObject::connect(m_closeRequests.get(), &CloseRequests::closeRequested, m_controller.get(),
                     &MainWindowQMLIntegrated::closeOnRequestOfTheSystem);
    m_exitCode = 0;
    return true;
}

bool ProgramStart::openDatabase(QWindow *splash)
{
    const SplashAsideDialogs dialogs(splash);
    if (DBHandler().createAndOpenMasterDBConnection(nullptr))
        return true;
    qCDebug(lcApp) << "db connection failed.";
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
    showMyDayOverlay(QString());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void ProgramStart::loadMainWindowScene(qreal scale)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_controller->setEngine(m_engine.get());
    QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_controller.get(),
                     &MainWindowQMLIntegrated::mainQMLObjectCreated);

    setMainSceneContext(m_engine->rootContext(), *m_controller, m_globals.get(), scale);
    m_engine->load(QUrl(mainQMLFileURL()));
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
