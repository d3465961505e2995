#pragma once

#include "taskviewscene.h"
#include "taskviewsceneaccess.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

// The stand-in container scene in a real offscreen window with only the
// scene access a part of the task view is handed: no controller is made.
// Objects a part needs beyond the stand-in's are added below the container
// from QML text before the access is bound.
class PartScene
{
public:
    explicit PartScene(const QByteArray &extraObjects = {})
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setSource(QUrl(QStringLiteral("qrc:/fixtures/TaskViewFixture.qml")));
        view.resize(1000, 700);
        view.show();
        if (!extraObjects.isEmpty())
            addBelowContainer(extraObjects);
        access.bindScene(view.engine(), view.rootObject());
    }

    QQuickItem *item(const char *name) const
    {
        return view.rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    QQuickItem *container() const { return item("mapLayoutItem"); }
    // The container's recorded scene calls, in order.
    QStringList calls() const { return container()->property("calls").toStringList(); }

    QQuickView view;
    TaskViewSceneAccess access;

private:
    void addBelowContainer(const QByteArray &qml)
    {
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.12\nItem {\n" + qml + "\n}", QUrl());
        extras.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(extras, qPrintable(component.errorString()));
        extras->setParent(container());
        extras->setParentItem(container());
    }

    std::unique_ptr<QQuickItem> extras;
};
