#include "scenegraphbackend.h"

#include "applogging.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QOffscreenSurface>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>
#include <private/qopenglcontext_p.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
bool drawnInSoftware = false;
bool openGLOnTheProcessor = false;
// The thread that loads the OpenGL driver, while it runs.
std::unique_ptr<QThread> driverLoader;

// The renderer of the platform's OpenGL, empty when no context works.
// Creating a context is not enough on some platforms: it must also become
// current on a surface, as the scene graph's render loop makes it.
QByteArray openGLRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return QByteArray();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QByteArray();
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = name && *name ? QByteArray(name) : QByteArrayLiteral("unnamed");
    context.doneCurrent();
    return renderer;
}

// The glyphs of text live in textures that grow as new glyphs come. Copying
// a grown texture's old content over takes a shader program of its own and a
// drawing pass, which an OpenGL driver that draws on the processor compiles
// for each window anew, in the middle of a frame the window's thread waits
// for. Qt skips the pass, keeping the glyphs on the processor as well and
// uploading the grown texture whole, for a context whose framebuffers cannot
// be read back: native text asks each context, distance-field text the first
// one that grows a texture. Nothing public serves: Qt's own switch for
// distance fields is a variable of the environment, which every program
// started from this one would inherit.
void keepGlyphTexturesOnTheProcessor(QOpenGLContext *context)
{
    QOpenGLContextPrivate::get(context)->workaround_brokenFBOReadBack = true;
}

// Mesa lays out the vertex arrays of a context's default vertex array object
// one way for its first few changes, then another for good; the code it
// generates to fetch and shade vertices depends on that layout, so every
// program drawn before the turn is compiled twice (about 20 ms each on a
// driver that draws on the processor, a first start's largest share). The
// array is changed past the turn before the scene's first draw, by draws of
// nothing that compile nothing; the context's state is left as it was.
void settleDefaultVertexArray(QOpenGLContext *context)
{
    // Mesa turns after more than four changes.
    constexpr int Changes = 8;
    QOpenGLFunctions *gl = context->functions();
    GLuint buffer = 0;
    gl->glGenBuffers(1, &buffer);
    gl->glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl->glEnableVertexAttribArray(0);
    for (int change = 0; change < Changes; ++change) {
        gl->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat),
                                  reinterpret_cast<const void *>(qintptr(change * sizeof(GLfloat))));
        gl->glDrawArrays(GL_POINTS, 0, 0);
    }
    gl->glDisableVertexAttribArray(0);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glDeleteBuffers(1, &buffer);
    // A profile that wants a program for every draw notes an error, which
    // is not the scene's to find (a lost context may keep one: a bound).
    for (int flag = 0; flag < 8 && gl->glGetError() != GL_NO_ERROR; ++flag) {
    }
}

// Sets up every Quick window's context for a driver that draws on the
// processor, once its scene graph is set up, before its first glyph texture
// and its first draw.
class SoftwareDriverContexts : public QObject
{
public:
    static void setUpForEveryWindow()
    {
        static QPointer<SoftwareDriverContexts> kept;
        if (!kept)
            kept = new SoftwareDriverContexts(qApp);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::PlatformSurface
            || static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
            return false;
        if (auto *window = qobject_cast<QQuickWindow *>(watched))
            connect(window, &QQuickWindow::sceneGraphInitialized, window, &setUpCurrentContext, Qt::DirectConnection);
        return false;
    }

private:
    explicit SoftwareDriverContexts(QCoreApplication *application)
        : QObject(application)
    {
        application->installEventFilter(this);
    }

    // On the window's render thread, its context current.
    static void setUpCurrentContext()
    {
        QOpenGLContext *context = QOpenGLContext::currentContext();
        if (!context)
            return;
        keepGlyphTexturesOnTheProcessor(context);
        settleDefaultVertexArray(context);
    }
};

// Waits for the driver's loading, when it was started. Meanwhile what was
// posted to this thread goes on (the scene documents' loader thread has it
// set up their plug-ins); input and sockets wait for the start's next turn.
void waitForTheDriver()
{
    if (!driverLoader)
        return;
    const QEventLoop::ProcessEventsFlags posted = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;
    QEventLoop loop;
    QObject::connect(driverLoader.get(), &QThread::finished, &loop, &QEventLoop::quit);
    if (driverLoader->isFinished())
        loop.processEvents(posted);
    else
        loop.exec(posted);
    driverLoader->wait();
    driverLoader.reset();
}

bool rendererChosenElsewhere()
{
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")
        || !QQuickWindow::sceneGraphBackend().isEmpty();
}
} // namespace

bool openGLRendersInSoftware(const QByteArray &renderer)
{
    // Mesa's llvmpipe, softpipe and swrast, and the generic renderer of Windows.
    static const char *const software[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast", "gdi generic"};
    const QByteArray name = renderer.toLower();
    return std::any_of(std::begin(software), std::end(software),
                       [&name](const char *kind) { return name.contains(kind); });
}

void startLoadingOpenGLDriver()
{
    // X11's GLX makes contexts on any thread (Qt Quick's render thread makes
    // its own there). Asking another platform whether it can would load the
    // driver on this thread: it loads there as before.
    if (driverLoader || rendererChosenElsewhere() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The first context of the process loads the driver's libraries, which
    // stay loaded for the display; later contexts only use them.
    driverLoader.reset(QThread::create([] {
        QOpenGLContext context;
        context.create();
    }));
    driverLoader->start();
}

void chooseSceneGraphBackend()
{
    waitForTheDriver();
    if (rendererChosenElsewhere()) {
        const QString software = QStringLiteral("software");
        drawnInSoftware = QQuickWindow::sceneGraphBackend() == software
            || qEnvironmentVariable("QT_QUICK_BACKEND") == software
            || qEnvironmentVariable("QMLSCENE_DEVICE") == software;
        return;
    }
    const QByteArray renderer = openGLRenderer();
    if (renderer.isEmpty()) {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        drawnInSoftware = true;
        qCInfo(lcApp) << "No OpenGL context available: the scenes are drawn by the software renderer";
        return;
    }
    drawnInSoftware = openGLRendersInSoftware(renderer);
    openGLOnTheProcessor = drawnInSoftware;
    if (drawnInSoftware)
        SoftwareDriverContexts::setUpForEveryWindow();
}

bool openGLDrawsOnTheProcessor()
{
    return openGLOnTheProcessor;
}

bool scenesDrawnInSoftware()
{
    return drawnInSoftware || QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}
