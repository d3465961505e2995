#pragma once

#include "namedobjectlookup.h"

#include <QPointer>
#include <QVariantList>

class QObject;
class QQmlEngine;
class QQuickItem;

// The scene the task view controller works on: the main window's scene,
// the task view's part of it, their engine, the objects below them found by
// name, and the places of the bars the controller's pop-overs and tool tips
// are put by. The parts of the task view are handed it to reach their
// scenes without reaching the controller.
class TaskViewSceneAccess
{
public:
    // The task view's part of the main window's scene; null for none.
    void bindScene(QQmlEngine *engine, QObject *mainSceneRoot);
    QQmlEngine *engine() const;
    QObject *mainSceneRoot() const;
    QQuickItem *sceneRoot() const;

    // Below sceneRoot(), or null.
    QQuickItem *sceneItem(const QString &objectName) const;
    QObject *sceneObject(const QString &objectName) const;
    // The library's grid, in the main window's scene.
    QObject *libraryScene() const;
    // A scene function called by name; an invalid answer when it did not run.
    static QVariant callScene(QObject *target, const char *function, const QVariantList &arguments = {});
    static int callSceneInt(QObject *target, const char *function, const QVariantList &arguments = {});
    QObject *globalsHandlerObject() const;
    // The font render type the globals handler chooses for the scenes; 0 without one.
    int globalFontRenderType() const;

    // Where the map starts in the scene: right of the library, below the ribbon.
    int leftMapInset() const;
    int topMapInset() const;
    int actionBarTop() const;
    int topBarBottom() const;
    bool isWideDevice() const;

private:
    QPointer<QObject> m_mainSceneRoot;
    QPointer<QQuickItem> m_sceneRoot;
    QPointer<QQmlEngine> m_engine;
    NamedObjectLookup m_sceneLookup;
    NamedObjectLookup m_mainSceneLookup;
};
