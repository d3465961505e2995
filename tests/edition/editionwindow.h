#pragma once

#include "editioncontroller.h"
#include "xaglobalshandler.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The edition's window scene from the program's resources over its real
// controller, made as start-up makes them (the controller and the global
// scene object in the engine's root context), waited for until it is
// exposed (a warning says it did not show); null without a window. The
// controller is let go before the engine.
inline QQuickWindow *openEditionWindow(std::unique_ptr<QQmlApplicationEngine> &engine,
                                       std::unique_ptr<EditionController> &edition, XAGlobalsHandler *globals)
{
    edition.reset();
    engine = std::make_unique<QQmlApplicationEngine>();
    edition = std::make_unique<EditionController>();
    engine->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    edition->setSceneContext(engine->rootContext());
    engine->load(QUrl(QStringLiteral("qrc:///Zan/Zanwick/main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    edition->attachWindow(window, 1.0);
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("the edition's window did not show");
    return window;
}
