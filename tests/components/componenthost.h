#pragma once

#include "sceneitems.h"
#include "xaglobalshandler.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

#include <memory>

// A scene engine with the context objects the components read, loading small
// scenes written by the tests. The scenes sit in QMLUI/ so that they import
// the component folders as the program's own scenes do; their root is a
// Window, so items can be clicked and grabbed.
class ComponentHost
{
public:
    ComponentHost()
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                warnings << error.toString();
        });
        QQmlContext *context = engine.rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        context->setContextProperty(QStringLiteral("QtHandler"), static_cast<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("QtWindowHandler"), static_cast<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("contextModel"), static_cast<QObject *>(nullptr));
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    }

    void setContextObject(const QString &name, QObject *object)
    {
        engine.rootContext()->setContextProperty(name, object);
    }

    // Creates and shows the scene; nullptr (with the errors in warnings) when it fails.
    QQuickWindow *load(const QByteArray &scene)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.7\nimport QtQuick.Window 2.2\nimport \"imports/XAComponents\"\n"
                          "import \"Map\"\n" + scene,
                          QUrl(QStringLiteral("qrc:/QMLUI/ComponentTestScene.qml")));
        root.reset(component.create());
        window = qobject_cast<QQuickWindow *>(root.get());
        if (!window) {
            warnings << component.errorString();
            return nullptr;
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    // The scene's item with that objectName.
    QQuickItem *item(const QString &name) const
    {
        if (!window)
            return nullptr;
        for (QQuickItem *candidate : descendantItems(window->contentItem())) {
            if (candidate->objectName() == name)
                return candidate;
        }
        return nullptr;
    }

    // An item inside a component, by its id in the component's own file.
    static QQuickItem *part(QQuickItem *component, const char *id)
    {
        for (QQuickItem *candidate : descendantItems(component)) {
            QQmlContext *context = qmlContext(candidate);
            if (context && context->nameForObject(candidate) == QLatin1String(id))
                return candidate;
        }
        return nullptr;
    }

    // The window's pixels as the platform shows them, once the latest
    // changes have been drawn.
    QImage grab()
    {
        window->update();
        QTest::qWait(50);
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    XAGlobalsHandler globals;
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QObject> root;
    QQuickWindow *window = nullptr;
};
