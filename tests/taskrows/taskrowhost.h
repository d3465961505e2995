#pragma once

#include "sceneitems.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "xaglobalshandler.h"

#include <QFont>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

// Stands in for the task view controller: every call a row makes is recorded
// as one line "name arg arg...". A title commit can be refused the way the
// controller does it, by giving the row its stored title again.
class RecordingTaskHandler : public QObject
{
    Q_OBJECT

public:
    QStringList calls;
    QPointer<QObject> refusingNode;
    QString storedTitle;

    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font;
        font.setPixelSize(qMax(6, pixelSize));
        return font;
    }
    Q_INVOKABLE bool uiFeatureMobileDrag() const { return false; }
    Q_INVOKABLE int treeItemSpacingX() const { return 20; }
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const
    {
        QColor result = color;
        result.setAlpha(alpha);
        return result;
    }

public slots:
    void changeSelectionByIndex(const QString &type, const QString &uid, int modifiers, const QString &review)
    {
        record({"changeSelectionByIndex", type, key(uid, review), QString::number(modifiers)});
    }
    void dataChangedByIndex(const QString &uid, const QString &itemType, const QString &field, const QString &value,
                            const QString &review)
    {
        record({"dataChangedByIndex", key(uid, review), itemType, field, value});
        if (refusingNode)
            QMetaObject::invokeMethod(refusingNode, "setTitle", Q_ARG(QVariant, storedTitle));
    }
    void toggleCompletedForIndex(const QString &uid, const QString &review)
    {
        record({"toggleCompletedForIndex", key(uid, review)});
    }
    void setFlaggedForItem(const QString &uid, bool flagged, const QString &review)
    {
        record({"setFlaggedForItem", key(uid, review), flagged ? "true" : "false"});
    }
    void displayPriorityPickerAt(int x, int y, QObject *, const QString &uid, const QString &review)
    {
        record({"displayPriorityPickerAt", QString::number(x), QString::number(y), key(uid, review)});
    }
    void displayAIDPickerAt(int x, int y, QObject *, const QString &uid, const QString &review)
    {
        record({"displayAIDPickerAt", QString::number(x), QString::number(y), key(uid, review)});
    }
    void showContextMenu(int, int, int, int, const QString &uid, const QString &review)
    {
        record({"showContextMenu", key(uid, review)});
    }
    void goToProject(const QString &uid) { record({"goToProject", uid}); }
    void goToContext(const QString &uid) { record({"goToContext", uid}); }
    void goToReviewNextStepsForDate(const QString &sqldate) { record({"goToReviewNextStepsForDate", sqldate}); }
    void showCommentInspectorForItem(const QString &uid) { record({"showCommentInspectorForItem", uid}); }
    void goToAttachmentForItem(const QString &uid) { record({"goToAttachmentForItem", uid}); }
    void expandItem(const QString &uid, const QString &projectUID) { record({"expandItem", uid, projectUID}); }
    void collapseItem(const QString &uid, const QString &projectUID) { record({"collapseItem", uid, projectUID}); }
    void keysUpPressed(bool shift = false, bool alt = false)
    {
        record({"keysUpPressed", shift ? "true" : "false", alt ? "true" : "false"});
    }
    void removeContextForTypeFromItem(const QString &uid, const QString &type, const QString &item)
    {
        record({"removeContextForTypeFromItem", uid, type, item});
    }
    void removeContextForTypeFromProject(const QString &uid, const QString &type, const QString &item)
    {
        record({"removeContextForTypeFromProject", uid, type, item});
    }
    void showInputMethod() { record({"showInputMethod"}); }
    void hideInputMethod() { record({"hideInputMethod"}); }
    // Double clicks, drags and swipes of a row.
    int itemDoubleClickDefaultBehaviour()
    {
        record({"itemDoubleClickDefaultBehaviour"});
        return doubleClickBehaviour;
    }
    bool autoshowTaskInspector() { return autoshowInspector; }
    void showTaskInspector() { record({"showTaskInspector"}); }
    void showLibraryInspector() { record({"showLibraryInspector"}); }
    QVariantMap multiSelectionDragData() { return selectionDragData; }
    QStringList multiSelectionDragKeys() { return selectionDragKeys; }
    void reloadAfterDrag() { record({"reloadAfterDrag"}); }
    void dragScrollTreeTrigger() { record({"dragScrollTreeTrigger"}); }
    void displayContextPickerAt(int x, int y, QObject *, const QString &type, bool inspector, const QString &uid,
                                const QString &review)
    {
        record({"displayContextPickerAt", QString::number(x), QString::number(y), type, inspector ? "true" : "false",
                key(uid, review)});
    }
    void displayDatePickerAt(const QString &field, int x, int y, QObject *, bool inspector, const QString &uid,
                             const QString &review)
    {
        record({"displayDatePickerAt", field, QString::number(x), QString::number(y), inspector ? "true" : "false",
                key(uid, review)});
    }
    void displayRepeatPickerAt(int x, int y, QObject *, bool inspector, const QString &uid, const QString &review)
    {
        record({"displayRepeatPickerAt", QString::number(x), QString::number(y), inspector ? "true" : "false",
                key(uid, review)});
    }
    void completeItemAtIndex(const QString &uid, bool subs, const QString &review)
    {
        record({"completeItemAtIndex", key(uid, review), subs ? "true" : "false"});
    }
    void uncompleteItemAtIndex(const QString &uid, const QString &review)
    {
        record({"uncompleteItemAtIndex", key(uid, review)});
    }
    void deleteItem(const QString &uid) { record({"deleteItem", uid}); }
    void undeleteItem(const QString &uid) { record({"undeleteItem", uid}); }
    void hideAccessoryButtons() { record({"hideAccessoryButtons"}); }
    void endSwipeForAllNodes(QObject *) { record({"endSwipeForAllNodes"}); }
    void lockScrollInList() { record({"lockScrollInList"}); }
    void unlockScrollInList() { record({"unlockScrollInList"}); }
    void endEdit(bool success) { record({"endEdit", success ? "true" : "false"}); }

public:
    int doubleClickBehaviour = 1;
    bool autoshowInspector = false;
    QVariantMap selectionDragData;
    QStringList selectionDragKeys;

public slots:

private:
    void record(const QStringList &parts) { calls << parts.join(QLatin1Char(' ')); }
    // A row names its task by uid, and an occurrence of a repeating task by its review date too.
    static QString key(const QString &uid, const QString &review)
    {
        return review.isEmpty() ? uid : uid + QLatin1Char('@') + review;
    }
};

// An item's rectangle in the row, and what of it shows: the lines that clip it cut it.
inline QRectF inRow(const QQuickItem *item, const QQuickItem *row)
{
    return item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
}

inline QRectF shownInRow(const QQuickItem *item, const QQuickItem *row)
{
    QRectF shown = inRow(item, row);
    for (const QQuickItem *line = item->parentItem(); line && line != row; line = line->parentItem()) {
        if (line->clip())
            shown &= inRow(line, row);
    }
    return shown;
}

// A window with the task row scenes in it, each created in a child context
// of its own as the controller makes them. Every warning of the process
// (QML ones included) is collected (SceneWarnings).
class TaskRowHost
{
public:
    TaskRowHost()
    {
        QQmlContext *root = engine.rootContext();
        root->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        root->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        window.resize(700, 400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the task row window was not exposed");
    }

    ~TaskRowHost() { qDeleteAll(window.contentItem()->childItems()); }

    // Once per process, before any scene exists.
    static void prepareProcess()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        registerTaskViewSceneTypes();
        SceneWarnings::install();
    }

    // A list row in a context with the values the rows share, and the row's
    // identity written as the controller writes it; the handler may be null.
    QQuickItem *createRow(const QString &uid = QStringLiteral("T1"), const QString &type = QString(),
                          QObject *handler = nullptr, bool expanded = false, int previewLines = 0)
    {
        auto *context = new QQmlContext(engine.rootContext());
        context->setContextProperty(QStringLiteral("QtHandler"), handler ? handler : &this->handler);
        context->setContextProperty(QStringLiteral("qtCurrentProjectType"), QVariant(0));
        context->setContextProperty(QStringLiteral("qtLayoutExpanded"), expanded);
        context->setContextProperty(QStringLiteral("qtLayoutDisplayNotePreviewLines"), previewLines);
        auto *row = qobject_cast<QQuickItem *>(create("qrc:/QMLUI/Map/ItemViewTree.qml", context));
        if (row) {
            row->setProperty("itemUID", uid);
            row->setProperty("itemType", type);
            row->setParentItem(window.contentItem());
            row->setWidth(600);
        }
        return row;
    }

    // A context pill as the controller creates it.
    QQuickItem *createPill(QQuickItem *parentItem)
    {
        auto *context = new QQmlContext(engine.rootContext());
        context->setContextProperty(QStringLiteral("QtHandler"), &handler);
        auto *pill = qobject_cast<QQuickItem *>(create("qrc:/QMLUI/Map/ItemContextPill.qml", context));
        if (pill) {
            pill->setParent(parentItem);
            pill->setParentItem(parentItem);
        }
        return pill;
    }

    // A part of a list row's scene by itself, reading the given row as the
    // row's own scene hands it over, in the window beside the row.
    QQuickItem *createRowPart(const char *url, QQuickItem *row)
    {
        auto *context = new QQmlContext(engine.rootContext());
        context->setContextProperty(QStringLiteral("QtHandler"), &handler);
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
        QObject *object = component.beginCreate(context);
        if (!object) {
            SceneWarnings::add(component.errorString());
            delete context;
            return nullptr;
        }
        // Given before the bindings run, so the part makes no row of its own.
        QQmlProperty(object, QStringLiteral("row"), context).write(QVariant::fromValue(row));
        component.completeCreate();
        context->setParent(object);
        auto *part = qobject_cast<QQuickItem *>(object);
        if (part)
            part->setParentItem(window.contentItem());
        return part;
    }

    // The title editor alone, in a plain host item.
    QQuickItem *createEditor()
    {
        auto *context = new QQmlContext(engine.rootContext());
        context->setContextProperty(QStringLiteral("QtHandler"), &handler);
        auto *editor = qobject_cast<QQuickItem *>(create("qrc:/QMLUI/Map/ItemViewTextInput.qml", context));
        if (editor) {
            editor->setParentItem(window.contentItem());
            editor->setSize(QSizeF(300, 30));
        }
        return editor;
    }

    // An item inside a scene, by its id in the scene's own file (also inside
    // a part the scene makes on demand).
    static QQuickItem *part(QQuickItem *scene, const char *id)
    {
        const QQmlContext *sceneContext = qmlContext(scene);
        for (QQuickItem *candidate : descendantItems(scene)) {
            QQmlContext *context = qmlContext(candidate);
            if (context && context->nameForObject(candidate) == QLatin1String(id)
                && withinContext(context, sceneContext))
                return candidate;
        }
        return nullptr;
    }

    // A non-visual object of a scene (a pointer handler), by its id.
    static QObject *pointerHandler(QQuickItem *scene, const char *id)
    {
        const QQmlContext *sceneContext = qmlContext(scene);
        for (QObject *candidate : scene->findChildren<QObject *>()) {
            QQmlContext *context = qmlContext(candidate);
            if (context == sceneContext && context->nameForObject(candidate) == QLatin1String(id))
                return candidate;
        }
        return nullptr;
    }

    // Lets the window lay out its rows and positioners.
    void settle()
    {
        window.update();
        QTest::qWait(40);
    }

    // Moves the pointer from outside onto the middle of an item.
    void hover(QQuickItem *item)
    {
        QTest::mouseMove(&window, QPoint(window.width() - 2, window.height() - 2));
        QTest::mouseMove(&window, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QTest::qWait(20);
    }

    // Types text into the focused item of a window.
    static void type(QWindow *window, const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }

    // Clicks the middle of an item (or a point in it) with the real window.
    void click(QQuickItem *item, Qt::MouseButton button = Qt::LeftButton, QPointF at = QPointF(-1, -1))
    {
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(&window, button, Qt::NoModifier, item->mapToScene(at).toPoint());
    }

    // Calls a scene function with up to three arguments and returns its answer.
    static QVariant call(QObject *target, const char *function, const QVariantList &arguments = {})
    {
        return callSceneFunction(target, function, arguments);
    }

    XAGlobalsHandler globals;
    RecordingTaskHandler handler;
    QQmlEngine engine;
    QQuickWindow window;

private:
    QObject *create(const char *url, QQmlContext *context)
    {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
        QObject *object = component.create(context);
        if (!object) {
            SceneWarnings::add(component.errorString());
            delete context;
            return nullptr;
        }
        context->setParent(object);
        return object;
    }
};
