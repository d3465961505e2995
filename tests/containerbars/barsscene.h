#pragma once

#include "../container/containerscene.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "pixelscale.h"
#include "testdatabase.h"

#include <QQmlComponent>
#include <QtTest>

#include <memory>

// The container with the real task view controller and the dock window that
// owns it, over the open "MASTER" database (a fresh SQLite file, opened once
// per process): the controller binds itself to the scene as the program's
// start-up does. The scene's scale is the screen's, as the controller writes it.
class TaskViewContainer
{
public:
    explicit TaskViewContainer(ContainerOptions options = {})
    {
        options.pixelScaleFactor = pixelScaleFactor();
        scene = std::make_unique<ContainerScene>(options);
        dock = std::make_unique<AIActionDockWidget>(TestDatabase::master(), &owner);
        if (!scene->root)
            return;
        controller()->initSceneView(&scene->engine, scene->window);
    }

    // The Inbox, loaded by the dock as a library selection loads it.
    void showInbox()
    {
        dock->reloadItemsBySelection(QStringLiteral("GLOBAL INBOX"), true, 0, 0, 0, QString());
    }

    ~TaskViewContainer()
    {
        if (dock) {
            controller()->resetSceneView();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The scene calls the controller until it is gone.
        scene.reset();
        dock.reset();
    }

    bool ready() const { return scene && scene->root; }
    AIActionMapWidget *controller() const { return dock->mapWidget(); }
    QQuickItem *item(const char *name) const { return scene->item(name); }
    double scale() const { return pixelScaleFactor(); }

    // Owns the controller, as the main controller does in the program.
    QObject owner;
    std::unique_ptr<ContainerScene> scene;
    std::unique_ptr<AIActionDockWidget> dock;
};

// One bar scene of the program's resources, made in the container's engine
// (the real task view controller as QtHandler) and laid over its window, so
// its width is the test's to choose.
class LooseScene
{
public:
    LooseScene(TaskViewContainer &container, const char *file)
    {
        QQmlComponent component(&container.scene->engine,
                                QUrl(QStringLiteral("qrc:/QMLUI/Map/") + QLatin1String(file)));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root)
            qWarning().noquote() << component.errorString();
        else
            root->setParentItem(container.scene->window->contentItem());
    }

    // Searched along the visual tree: a repeater's items are not its QObject children.
    QQuickItem *item(const char *name) const { return find(root.get(), QLatin1String(name)); }

    void click(const char *name) const
    {
        QQuickItem *target = item(name);
        QTest::mouseClick(target->window(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    static QQuickItem *find(QQuickItem *item, QLatin1String name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    std::unique_ptr<QQuickItem> root;
};

// Real mouse events on a scene window: press, moves and release.
namespace Pointer {

// The window point of a spot inside an item, in item coordinates.
inline QPoint at(const QQuickItem *item, qreal x, qreal y)
{
    return item->mapToScene(QPointF(x, y)).toPoint();
}

inline void drag(QQuickWindow *window, const QPoint &from, const QList<QPoint> &moves)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (const QPoint &to : moves)
        QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, moves.isEmpty() ? from : moves.constLast());
}

} // namespace Pointer
