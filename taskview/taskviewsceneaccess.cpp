/*
 * Finds the scene's items by object name and turns their geometry into whole-pixel insets.
 * bindScene() has to run first, because it fills the engine and root pointers and the two lookups
 * that the other queries read. Names inside the task view are searched below mapLayoutItem, while
 * libraryScene() searches from the main scene's root. A missing item is an ordinary case: the
 * finders then return null and the geometry queries 0.
 */
#include "taskviewsceneaccess.h"

#include "namedcalls.h"
#include "pixelscale.h"
#include "wiringlogging.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace {
constexpr int WideDeviceMinimum = 700;
} // namespace

void TaskViewSceneAccess::bindScene(QQmlEngine *engine, QObject *mainSceneRoot)
{
    _engine = engine;
    _mainSceneRoot = mainSceneRoot;
    // _sceneRoot has to be set before _sceneLookup takes it as its root below. A null main root,
    // or one without a mapLayoutItem among its descendants, leaves it null.
    _sceneRoot = mainSceneRoot ? mainSceneRoot->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
    _mainSceneLookup.setRoot(mainSceneRoot);
    _sceneLookup.setRoot(_sceneRoot);
}

QQuickItem *TaskViewSceneAccess::sceneItem(const QString &objectName) const
{
    // The cast gives null for an object that is not a visual item as well as for a missing one;
    // sceneObject() still returns the former.
    return qobject_cast<QQuickItem *>(_sceneLookup.find(objectName));
}

QObject *TaskViewSceneAccess::sceneObject(const QString &objectName) const
{
    return _sceneLookup.find(objectName);
}

QVariant TaskViewSceneAccess::callScene(QObject *target, const char *function, const QVariantList &arguments)
{
    QVariant answer;
    invokeSceneFunction(target, function, arguments, &answer);
    return answer;
}

int TaskViewSceneAccess::callSceneInt(QObject *target, const char *function, const QVariantList &arguments)
{
    // Goes through double, so a fraction is cut towards zero: 12.9 gives 12 and -12.9 gives -12. A
    // call that did not run also gives 0, so callers cannot tell it from a real 0.
    return int(callScene(target, function, arguments).toDouble());
}

QObject *TaskViewSceneAccess::globalsHandlerObject() const
{
    if (!_engine)
        return nullptr;
    // A context property that was never set reads as an invalid QVariant, which becomes a null
    // pointer here.
    return _engine->rootContext()->contextProperty(QStringLiteral("XAGlobalsHandler")).value<QObject *>();
}

int TaskViewSceneAccess::globalFontRenderType() const
{
    int renderType = 0;
    QObject *globals = globalsHandlerObject();
    // The globals handler lives in the application layer: reached by name.
    if (globals && !QMetaObject::invokeMethod(globals, "uiFeatureRenderStyle", Q_RETURN_ARG(int, renderType)))
        qCWarning(lcWiring) << "no uiFeatureRenderStyle() on" << globals->metaObject()->className();
    return renderType;
}

QObject *TaskViewSceneAccess::libraryScene() const
{
    return _mainSceneLookup.find(QStringLiteral("menu_content_"));
}

QQuickItem *TaskViewSceneAccess::sceneRoot() const
{
    return _sceneRoot;
}

QQmlEngine *TaskViewSceneAccess::engine() const
{
    return _engine;
}

int TaskViewSceneAccess::leftMapInset() const
{
    const QQuickItem *background = sceneItem(QStringLiteral("mapBackground"));
    return background ? int(background->x()) : 0;
}

int TaskViewSceneAccess::topMapInset() const
{
    const QQuickItem *ribbon = sceneItem(QStringLiteral("mapExtRibbonBar"));
    // A hidden ribbon keeps its height but takes no room, so it counts as 0.
    return ribbon && ribbon->isVisible() ? int(ribbon->height()) : 0;
}

int TaskViewSceneAccess::actionBarTop() const
{
    const QQuickItem *bar = sceneItem(QStringLiteral("mapExtActionBar"));
    return bar ? int(bar->y()) : 0;
}

int TaskViewSceneAccess::topBarBottom() const
{
    const QQuickItem *bar = sceneItem(QStringLiteral("mapExtTopBar"));
    // Adds before cutting to whole pixels: y 10.5 and height 30.5 give 41, where cutting each one
    // first would give 40.
    return bar ? int(bar->y() + bar->height()) : 0;
}

bool TaskViewSceneAccess::isWideDevice() const
{
    if (!_sceneRoot)
        return false;
    // The minimum grows with the pixel scale, and both sides must exceed it: at scale 1.5 it is
    // 1050, so a scene of 1400 by 900 is not wide.
    const double minimum = WideDeviceMinimum * pixelScaleFactor();
    return _sceneRoot->width() > minimum && _sceneRoot->height() > minimum;
}
