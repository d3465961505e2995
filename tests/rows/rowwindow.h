#pragma once

#include "scenewarnings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

// A window in the real QML engine with a scrolling area and row scenes made
// from a small component: a row shows its record's uid and takes a height
// of its own when it shows a note (as the task rows do).
class RowWindow
{
public:
    RowWindow()
    {
        window.resize(400, 300);
        QQmlComponent flickable(&engine);
        flickable.setData("import QtQuick 2.12\n"
                          "Flickable {\n"
                          "    signal scrollViewMoved()\n"
                          "    width: 400; height: 300\n"
                          "    contentWidth: content.width; contentHeight: content.height\n"
                          "    onContentYChanged: scrollViewMoved()\n"
                          "    onContentXChanged: scrollViewMoved()\n"
                          "    Item { id: content; objectName: \"content\"; width: 400; height: 300 }\n"
                          "}\n",
                          QUrl());
        view = qobject_cast<QQuickItem *>(flickable.create());
        if (!view)
            SceneWarnings::add(flickable.errorString());
        view->setParentItem(window.contentItem());
        content = view->findChild<QQuickItem *>(QStringLiteral("content"));
        row.setData("import QtQuick 2.12\n"
                    "Rectangle {\n"
                    "    property string uid: \"\"\n"
                    "    property bool noted: false\n"
                    "    property bool busy: false\n"
                    "    property int binds: 0\n"
                    "    width: 200; height: noted ? 50 : 20\n"
                    "    color: \"lightsteelblue\"\n"
                    "    Text { text: parent.uid }\n"
                    "}\n",
                    QUrl());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the rows' window was not exposed");
    }

    ~RowWindow()
    {
        // The rows go before the window they are shown in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete view;
    }

    // Once per process, before any scene exists.
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
    }

    // A new row scene in the scrolling area, hidden until it is bound.
    QQuickItem *makeRow()
    {
        auto *scene = qobject_cast<QQuickItem *>(row.create());
        if (!scene) {
            SceneWarnings::add(row.errorString());
            return nullptr;
        }
        scene->setParent(content);
        scene->setParentItem(content);
        scene->setVisible(false);
        return scene;
    }

    QRectF viewport() const
    {
        return QRectF(view->property("contentX").toDouble(), view->property("contentY").toDouble(), view->width(),
                      view->height());
    }

    void scrollTo(double y) { view->setProperty("contentY", y); }

    // The row scenes alive in the area (shown or spare).
    int rowsAlive() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return content->childItems().size();
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent row{&engine};
    QQuickItem *view = nullptr;
    QQuickItem *content = nullptr;
};
