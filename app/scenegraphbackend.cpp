#include "scenegraphbackend.h"

#include "applogging.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {
// Creating a context is not enough on some platforms: it must also become
// current on a surface, as the scene graph's render loop makes it.
bool openGLContextWorks()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

bool rendererChosenElsewhere()
{
    return !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE")
        || !QQuickWindow::sceneGraphBackend().isEmpty();
}
} // namespace

void chooseSceneGraphBackend()
{
    if (rendererChosenElsewhere() || openGLContextWorks())
        return;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    qCInfo(lcApp) << "No OpenGL context available: the scenes are drawn by the software renderer";
}
