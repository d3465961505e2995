/*
 * Test scaffolding that loads the QML map node into a real window and replaces the object it talks
 * to. The node reaches the recorder through the context property QtHandler; its slots append a
 * line of text to one shared list, and a test empties that list with take() to compare it with
 * what it expected. Two slots also act back on the node, so a click or a title edit completes its
 * round trip. The order of use is prepareProcess(), then a host object, show() and create(), after
 * which part() and at() find where to send input.
 */
#pragma once

#include "scenewarnings.h"
#include "xaglobalshandler.h"

#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

// Stands in for the task view controller behind a map node: answers what the
// node asks and records every call as "name arguments".
class RecordingMapController : public QObject
{
    Q_OBJECT

public:
    QStringList calls;
    // Set by create() to the newest node, so with several nodes the select and title replies, and
    // the 1 or 0 identity flags in the records, refer to the last one made. QPointer turns null
    // when that node is deleted, which is why the slots test it before replying.
    QPointer<QObject> node;
    // Title commits are refused, as for a protected task.
    bool refuseEdits = false;
    int doubleClickBehaviour = 1;

    Q_INVOKABLE QFont lightFont(int pixelSize) { return font(pixelSize, QFont::Light); }
    Q_INVOKABLE QFont thinFont(int pixelSize) { return font(pixelSize, QFont::Thin); }
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const
    {
        QColor withAlpha(color);
        withAlpha.setAlpha(alpha);
        return withAlpha;
    }

    // Swapping with an empty list returns the calls so far and clears the record in one step, so
    // the next take() holds only what happened in between.
    QStringList take()
    {
        QStringList taken;
        taken.swap(calls);
        return taken;
    }

public slots:
    // Shows the new selection on the node, as the controller does.
    void changeSelectionByIndex(const QString &type, const QString &, int modifiers)
    {
        // Recorded before the node is called back, so anything that select triggers lands after
        // this entry.
        record(QStringLiteral("changeSelectionByIndex %1 %2").arg(type, QString::number(modifiers)));
        if (node)
            QMetaObject::invokeMethod(node, "select", Q_ARG(QVariant, false));
    }
    // Stores the title and refills the node, unless refused.
    void dataChangedByIndex(const QString &, const QString &type, const QString &field, const QString &value)
    {
        // The three values go into one arg() call, which substitutes them in a single pass: a
        // title that itself contains "%1" is recorded unchanged. A refused edit is still recorded;
        // only the write to itemTitle is skipped.
        record(QStringLiteral("dataChangedByIndex %1 %2 %3").arg(type, field, value));
        if (node && !refuseEdits)
            node->setProperty("itemTitle", value);
    }
    void toggleCompletedForIndex(const QString &) { record(QStringLiteral("toggleCompletedForIndex")); }
    void displayPriorityPickerAt(double x, double y, QObject *item, const QString &)
    {
        // The comparison is written as 1 or 0, so a call at 12.5, 3 with the current node reads
        // "displayPriorityPickerAt 12.5,3 1".
        record(QStringLiteral("displayPriorityPickerAt %1,%2 %3").arg(x).arg(y).arg(item == node));
    }
    void goToAttachmentForItem(const QString &uid) { record(QStringLiteral("goToAttachmentForItem ") + uid); }
    void showCommentInspectorForItem(const QString &uid)
    {
        record(QStringLiteral("showCommentInspectorForItem ") + uid);
    }
    void initDropTargetMarker(int x, int y, QObject *dragNode)
    {
        record(QStringLiteral("initDropTargetMarker %1,%2 %3").arg(x).arg(y).arg(dragNode == node));
    }
    void initMapDragSource(QObject *dragNode) { record(QStringLiteral("initMapDragSource %1").arg(dragNode == node)); }
    void updateMapDropTargetMarker(int x, int y, QObject *dragNode)
    {
        record(QStringLiteral("updateMapDropTargetMarker %1,%2 %3").arg(x).arg(y).arg(dragNode == node));
    }
    QObject *dragScrollTrigger(QObject *dragNode, int, int, QObject *frame)
    {
        // Only the identity of the node and the presence of a frame are recorded; the position is
        // left out, so tests can't check it here.
        record(QStringLiteral("dragScrollTrigger %1 %2").arg(dragNode == node).arg(frame != nullptr));
        return dragNode;
    }
    void removeMapDropTargetMarker() { record(QStringLiteral("removeMapDropTargetMarker")); }
    void dropNodeAt(QObject *dragNode, int x, int y)
    {
        record(QStringLiteral("dropNodeAt %1,%2 %3").arg(x).arg(y).arg(dragNode == node));
    }
    int itemDoubleClickDefaultBehaviour()
    {
        record(QStringLiteral("itemDoubleClickDefaultBehaviour"));
        return doubleClickBehaviour;
    }
    void showTaskInspector() { record(QStringLiteral("showTaskInspector")); }
    void showContextMenu(int x, int y, int nodeX, int nodeY, const QString &)
    {
        record(QStringLiteral("showContextMenu %1,%2 %3,%4").arg(x).arg(y).arg(nodeX).arg(nodeY));
    }
    void expandItem(const QString &uid, const QString &projectUID)
    {
        record(QStringLiteral("expandItem %1 %2").arg(uid, projectUID));
    }
    void collapseItem(const QString &uid, const QString &projectUID)
    {
        record(QStringLiteral("collapseItem %1 %2").arg(uid, projectUID));
    }
    void keysUpPressed(bool, bool) { record(QStringLiteral("keysUpPressed")); }

private:
    void record(const QString &call) { calls << call; }

    static QFont font(int pixelSize, QFont::Weight weight)
    {
        QFont f(QStringLiteral("Open Sans"));
        f.setWeight(weight);
        // QFont rejects pixel sizes of zero or less with a warning, so small requests are raised:
        // 0 gives 6, while 11 stays 11.
        f.setPixelSize(qMax(6, pixelSize));
        return f;
    }
};

// What a node is created with: its kind, the view's layout and the scale.
struct MapNodeSetup
{
    QString type;               // "" a task, "I" the header node
    QString uid = QStringLiteral("T1");
    QString projectUID = QStringLiteral("P1");
    // Any value above 0 also switches the expanded layout on; see create().
    int previewLines = 0;       // 0: the collapsed layout
    double scale = 1;
    QString platformID = QStringLiteral("WIN");
    int nodeStyle = 0;
    QString title = QStringLiteral("Write the report");
    int x = 40;
    int y = 40;
};

// Map nodes made as the controller makes them (own child context, the same
// calls in the same order) inside a real offscreen window. Every warning of
// the process is collected (SceneWarnings).
class MapNodeHost
{
public:
    MapNodeHost()
    {
        QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                SceneWarnings::add(error.toString());
        });
        window.resize(700, 420);
        window.setColor(QColor("#d0d0d0"));
        container = new QQuickItem(window.contentItem());
        container->setObjectName(QStringLiteral("mapContainer"));
        container->setSize(QSizeF(700, 420));
        // Context properties don't take ownership. Both objects are members declared before the
        // engine, so they are destroyed after it and stay valid for its bindings.
        engine.rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), &controller);
    }

    // The nodes have a visual parent but no QObject parent, so they are deleted here, while the
    // engine and window still exist. A node a test has already deleted reads as null, and deleting
    // null does nothing.
    ~MapNodeHost()
    {
        for (const QPointer<QQuickItem> &node : nodes)
            delete node.data();
    }

    // Call this before the first MapNodeHost: Qt accepts a scene graph backend only until the
    // first QQuickWindow is constructed, and the host contains one.
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
    }

    // Returns false if the window is not exposed or not activated within the default timeouts; the
    // second wait is skipped when the first fails.
    bool show()
    {
        window.show();
        window.requestActivate();
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
    }

    QQuickItem *create(const MapNodeSetup &setup)
    {
        // This lives in the root context, shared by all nodes of the host: creating a second node
        // at scale 2 also changes the value that an earlier node's bindings see.
        engine.rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), setup.scale);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/ItemViewBasic.qml")));
        auto *context = new QQmlContext(engine.rootContext());
        // Set before component.create() so the first evaluation of the bindings finds them. With
        // previewLines 0 this is false; with 3 it is true and the line count is 3.
        context->setContextProperty(QStringLiteral("qtLayoutExpanded"), setup.previewLines > 0);
        context->setContextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines"), setup.previewLines);
        context->setContextProperty(QStringLiteral("qtPlatformID"), setup.platformID);
        auto *node = qobject_cast<QQuickItem *>(component.create(context));
        if (!node) {
            SceneWarnings::add(component.errorString());
            // The context was built without a QObject parent, so on failure nothing else would
            // free it.
            delete context;
            return nullptr;
        }
        // Ties the context's life to the node, whose bindings need it until the end.
        context->setParent(node);
        // The row's identity, as the controller writes it for each row a node shows.
        node->setProperty("itemType", setup.type);
        node->setProperty("itemUID", setup.uid);
        node->setProperty("itemProjectUID", setup.projectUID);
        // Sets the visual parent, without which the node would not be drawn or receive input.
        node->setParentItem(container);
        node->setProperty("pixelScaleFactor", setup.scale);
        node->setProperty("_globalFontRenderType", 0);
        call(node, "setMapStyle", {0});
        call(node, "setNodeStyle", {setup.nodeStyle});
        call(node, "setColorMarkerStyle", {0});
        // The size follows the scale: 11 at scale 1, 16.5 at 1.5.
        call(node, "setNotesFont", {QStringLiteral("Liberation Sans"), 11 * setup.scale, 50});
        call(node, "setCollapsedIndicatorStyle", {1});
        call(node, "setTitle", {setup.title});
        node->setX(setup.x);
        node->setY(setup.y);
        controller.node = node;
        nodes << node;
        return node;
    }

    static QVariant call(QObject *node, const char *function, const QVariantList &arguments = {})
    {
        return callSceneFunction(node, function, arguments);
    }

    // An object of the node by its objectName (the same as its id).
    static QQuickItem *part(QQuickItem *node, const char *name)
    {
        return node->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    // A point of an item in window coordinates.
    static QPoint at(QQuickItem *item, qreal x, qreal y) { return item->mapToScene(QPointF(x, y)).toPoint(); }

    // The order of these members matters: they are destroyed from the bottom up, so the window
    // goes before the engine, and the engine before the two objects it exposes to QML.
    XAGlobalsHandler globals;
    RecordingMapController controller;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *container = nullptr;
    QList<QPointer<QQuickItem>> nodes;
};
