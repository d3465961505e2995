#pragma once

#include "namedobjectlookup.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

class QQmlEngine;
class QQuickItem;

// The scene the task view controller works on: the main window's scene,
// the task view's part of it, their engine, the objects below them found by
// name, and the places of the bars the controller's pop-overs and tool tips
// are put by. The bottom layer of the task view controller: the scenes call
// these on it by name.
class TaskViewSceneAccess : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QQuickItem *sceneRoot() const;
    // Where the map starts in the scene: right of the library, below the ribbon.
    Q_INVOKABLE int leftMapInset() const;
    Q_INVOKABLE int topMapInset() const;
    int actionBarTop() const;
    int topBarBottom() const;

    // The engine the scenes run in; null before the scene is bound.
    QQmlEngine *engine() const;
    // Below _sceneRoot, or null.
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

public slots:
    bool isWideDevice() const;

protected:
    // The task view's part of the main window's scene; null for none.
    void bindScene(QQmlEngine *engine, QObject *mainSceneRoot);

    QPointer<QObject> _mainSceneRoot;
    QPointer<QQuickItem> _sceneRoot;
    QPointer<QQmlEngine> _engine;

private:
    NamedObjectLookup _sceneLookup;
    NamedObjectLookup _mainSceneLookup;
};
