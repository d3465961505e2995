#include "quorvanemain.h"

#include "applogging.h"
#include "dbhandler.h"
#include "dialogpresenter.h"
#include "mainwindowqmlintegrated.h"
#include "scenetypes.h"
#include "singleinstance.h"
#include "pixelscale.h"
#include "startup.h"
#include "startupvalues.h"
#include "taskviewscenetypes.h"
#include "xapopoveritem.h"
#include "xatexteditorhandler.h"
#include "xadbhelper.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"

#include <QApplication>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>

#ifdef QT_QML_DEBUG
#include <QQmlDebuggingEnabler>
#endif

namespace {
const QString ApplicationVersion = QStringLiteral("4.0.6.0");
const QString SplashScene = QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml");
constexpr int HandOverTimeoutMs = 5000;

QFont splashFont(const QString &style, int pixelSize)
{
    QFont font = QFontDatabase().font(QStringLiteral("Segoe UI"), style, 11);
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

QQuickView *showSplash(MainWindowQMLIntegrated *controller, qreal scale)
{
    auto *splash = new QQuickView;
    splash->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler());
    QObject::connect(splash, &QQuickView::statusChanged, controller, &MainWindowQMLIntegrated::splashQMLStatusChanged);
    qCDebug(lcApp) << "LOADING SPLASH FROM " << SplashScene;
    splash->setSource(QUrl(SplashScene));
    if (!splash->errors().isEmpty())
        qCWarning(lcApp) << "SPLASH ERROR ++++++++++++" << splash->errors().constFirst().toString();
    splash->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::processEvents();

    const int width = int(517 * scale);
    const int height = int(210 * scale);
    const QRect screen = splash->screen() ? splash->screen()->geometry() : QRect();
    splash->setGeometry((screen.width() - width) / 2, (screen.height() - height) / 2, width, height);
    splash->setResizeMode(QQuickView::SizeRootObjectToView);
    if (QObject *root = splash->rootObject()) {
        root->setProperty("pixelScaleFactor", scale);
        root->setProperty("baseColor", QStringLiteral("#3e84d4"));
        root->setProperty("productLabel", fullProductLabel());
        root->setProperty("productLabelFont", splashFont(QStringLiteral("Thin"), int(48 * scale)));
        root->setProperty("startupCompanyFont", splashFont(QStringLiteral("Normal"), int(18 * scale)));
        root->setProperty("startupInfoFont", splashFont(QStringLiteral("Normal"), int(14 * scale)));
    }
    splash->show();
    QCoreApplication::processEvents();
    return splash;
}

void showSplashMessage(QQuickView *splash, const QString &message)
{
    qCDebug(lcApp) << "SPLASH MESSAGE " << message;
    if (QObject *root = splash->rootObject())
        root->setProperty("displayMessage", message);
    QCoreApplication::processEvents();
}

void registerSceneTypes()
{
    registerNotesSceneTypes();
    registerDataSceneTypes();
    registerWidgetSceneTypes();
    registerTaskViewSceneTypes();
}

int quorvaneMain(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SingleInstance instance(XADBHelper::baseName());
    if (argc > 1) {
        if (instance.sendMessage(QString::fromUtf8(argv[1]), HandOverTimeoutMs))
            return 0;
    } else if (instance.isRunning()) {
        return 0;
    }
    qCDebug(lcApp) << "+ With " << argc - 1 << " startup parameters";
    for (int i = 1; i < argc; ++i)
        qCDebug(lcApp) << "++ Parameter " << i << ": " << QString::fromUtf8(argv[i]);
    QObject::connect(&instance, &SingleInstance::messageReceived, [](const QString &message) {
        qCDebug(lcApp) << "+ Message from a second start: " << message;
    });

    setApplicationDirectory(QCoreApplication::applicationDirPath());
    for (const char *folder : {"", "/platforms", "/plugins", "/QMLUI/imports"})
        QCoreApplication::addLibraryPath(applicationDirectory() + QLatin1String(folder));

    QCoreApplication::setApplicationVersion(ApplicationVersion);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QQuickWindow::setDefaultAlphaBuffer(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zanderwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zanderwick.example"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());

    const int appLanguage = QSettings().value(QStringLiteral("appLanguage"), 0).toInt();
    setActiveLanguageCode(languageCodeForSetting(appLanguage, QLocale::system().language()));
    installTranslators(activeLanguageCode());
    chooseDefaultFontFamily();

    const qreal scale = pixelScaleFactor();
    auto *globals = new XAGlobalsHandler;
    setGlobalsHandler(globals);
    auto *controller = new MainWindowQMLIntegrated;

    QQuickView *splash = showSplash(controller, scale);
    showSplashMessage(splash, QCoreApplication::translate("main", "Establishing Database Connections..."));
    if (!DBHandler().createAndOpenMasterDBConnection(nullptr)) {
        qCDebug(lcApp) << "db connection failed.";
        // Without this the program would vanish with no word to the user.
        DialogPresenter::current()->showMessage(
            QCoreApplication::translate("main", "Database connection failed"),
            QCoreApplication::translate("main", "The program cannot work without its database and will close now."),
            QCoreApplication::translate("main", "Close"));
        return -1;
    }

    // The My Day handler lives for the whole run, like the controller.
    controller->attachMyDayHandler(new XAMyDayHandler);

    showSplashMessage(splash, QCoreApplication::translate("main", "Loading Resources..."));
#ifdef QT_QML_DEBUG
    QQmlDebuggingEnabler enabler;
#endif
    registerSceneTypes();

    showSplashMessage(splash, QCoreApplication::translate("main", "Loading Preferences..."));
    updateLaunchCounters();

    showSplashMessage(splash, QCoreApplication::translate("main", "Setting up the main window..."));
    auto *engine = new QQmlApplicationEngine;
    controller->setEngine(engine);
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, controller,
                     &MainWindowQMLIntegrated::mainQMLObjectCreated);
    controller->setSplashView(splash);

    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("__showOnStartup"), controller->windowShowFrameOnStartup());
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), controller->windowEnableVibrancy());
    const QRect window = controller->savedWindowRect();
    context->setContextProperty(QStringLiteral("__x"), window.x());
    context->setContextProperty(QStringLiteral("__y"), window.y());
    context->setContextProperty(QStringLiteral("__width"), window.width());
    context->setContextProperty(QStringLiteral("__height"), window.height());
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
    engine->load(QUrl(mainQMLFileURL()));

    delete splash;
    return application.exec();
}
