#pragma once

#include "aiactionmapwidget.h"
#include "preferenceshandler.h"
#include "sceneitems.h"
#include "startup.h"
#include "xaglobalshandler.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

// Backstage panels and their rows in a window of their own, over the real
// task view controller and the real preference object, for a platform
// name. The scene is written by the test; it sits in QMLUI/Map/Settings, so
// it names the rows, the panels of the other folders and the components as
// the panels do.
class PanelScene
{
public:
    explicit PanelScene(const QString &platform, qreal scale = 1)
    {
        globals.setPlatformName(platform);
        setGlobalsHandler(&globals);
        QQmlContext *context = view.rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        context->setContextProperty(QStringLiteral("QtHandler"), &controller);
        context->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
    }

    // The scene's root item, shown in the window at its own size; null with
    // the errors reported when it does not load.
    QQuickItem *load(const QByteArray &scene)
    {
        const QUrl url(QStringLiteral("qrc:/QMLUI/Map/Settings/PanelTestScene.qml"));
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.7\nimport \"..\"\nimport \"../PrintAndExport\"\n"
                          "import \"../Information\"\n" + scene,
                          url);
        root.reset(qobject_cast<QQuickItem *>(component.create(view.rootContext())));
        if (!root) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        view.setContent(url, &component, root.get());
        view.resize(int(root->width()), int(root->height()));
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return nullptr;
        return root.get();
    }

    QQuickItem *named(const QString &name) const { return descendantNamed(root.get(), name); }

    // The first item below scope whose type is that scene document.
    static QQuickItem *ofType(QQuickItem *scope, const char *type)
    {
        for (QQuickItem *item : descendantItems(scope)) {
            if (isOfType(item, type))
                return item;
        }
        return nullptr;
    }

    static bool isOfType(const QObject *item, const char *type)
    {
        const QByteArray name = item->metaObject()->className();
        return name == type || name.startsWith(QByteArray(type) + "_QMLTYPE_");
    }

    static bool isShown(const QQuickItem *item)
    {
        for (const QQuickItem *it = item; it; it = it->parentItem()) {
            if (!it->isVisible())
                return false;
        }
        return item != nullptr;
    }

    // The selector of a segmented row.
    static QQuickItem *picker(QQuickItem *row) { return row->property("picker").value<QQuickItem *>(); }

    // The segments a row's selector shows highlighted.
    static QList<int> highlighted(QQuickItem *row)
    {
        QList<int> found;
        for (int k = 0; k < 8; ++k) {
            QQuickItem *segment = descendantNamed(picker(row), QStringLiteral("segment%1").arg(k));
            if (segment && segment->property("color").value<QColor>() == QColor(QStringLiteral("#1f6fbf")))
                found << k;
        }
        return found;
    }

    static QQuickItem *segment(QQuickItem *row, int k)
    {
        return descendantNamed(picker(row), QStringLiteral("segment%1").arg(k));
    }

    void click(QQuickItem *item, QPointF at = QPointF(-1, -1))
    {
        QVERIFY2(item, "nothing to click on");
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
    }

    void wheel(QQuickItem *item, int notches = -1)
    {
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QWheelEvent event(at, view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
    }

    XAGlobalsHandler globals;
    AIActionMapWidget controller;
    PreferencesHandler preferences;
    QQuickView view;
    std::unique_ptr<QQuickItem> root;
};
