/*
 * Carries the process from its arguments to its exit code, and provides the splash window and the
 * QML type registration. The splash is built and updated on the GUI thread before the event loop
 * runs, so its functions pump events themselves to get it on screen and repainted. Its QML root is
 * the only channel for text, fonts and scale: they are written as properties by name, and skipped
 * when the scene failed to load.
 */
#include "quorvanemain.h"

#include "applogging.h"
#include "googleoauthsession.h"
#include "programstart.h"
#include "renderthreadoverlap.h"
#include "scenetypes.h"
#include "startup.h"
#include "taskviewscenetypes.h"
#include "xapopoveritem.h"
#include "xaglobalshandler.h"
#include "xatexteditorhandler.h"

#include <QApplication>
#include <QFontDatabase>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

namespace {
const QString SplashScene = QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml");

QFont splashFont(const QString &style, int pixelSize)
{
    // The 11 points only satisfy the call: the pixel size set next replaces them. Qt refuses a
    // pixel size of zero or less, and the 11 points would then stay.
    QFont font = QFontDatabase().font(QStringLiteral("Segoe UI"), style, 11);
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

QQuickView *showSplash(qreal scale)
{
    auto *splash = new QQuickView;
    // Set before the source, because the scene's bindings look the name up while it is being
    // created.
    splash->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), globalsHandler());
    QObject::connect(splash, &QQuickView::statusChanged, splash,
                     [](QQuickView::Status status) { qCDebug(lcApp) << "splash status" << status; });
    qCDebug(lcApp) << "LOADING SPLASH FROM " << SplashScene;
    splash->setSource(QUrl(SplashScene));
    if (!splash->errors().isEmpty())
        qCWarning(lcApp) << "SPLASH ERROR ++++++++++++" << splash->errors().constFirst().toString();
    splash->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    QCoreApplication::processEvents();

    // Fractions are cut off: at scale 1.5 the splash is 775 by 315, which a 1920 by 1080 screen
    // places at 572, 382.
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
    // Its first frames are drawn while the start goes on.
    RenderThreadOverlap::follow(splash);
    splash->show();
    QCoreApplication::processEvents();
    return splash;
}

void showSplashMessage(QQuickView *splash, const QString &message)
{
    qCDebug(lcApp) << "SPLASH MESSAGE " << message;
    if (QObject *root = splash->rootObject())
        root->setProperty("displayMessage", message);
    // Any pending event may be handled in here, not just the repaint, so program state can change
    // before this returns.
    QCoreApplication::processEvents();
}

void registerSceneTypes()
{
    registerNotesSceneTypes();
    registerDataSceneTypes();
    registerTaskViewSceneTypes();
    // What the Google Tasks sign-in form's script needs of the program.
    qmlRegisterType<GoogleOAuthSession>("com.zanderwick.GoogleOAuthSession", 1, 0, "GoogleOAuthSession");
}

int quorvaneMain(int argc, char *argv[])
{
    // Declared before the program object so that it is destroyed after it: the windows and engine
    // held there need a living application.
    QApplication application(argc, argv);
    ProgramStart program;
    if (!program.start(QCoreApplication::arguments().mid(1)))
        return program.exitCode();
    return application.exec();
}
