// The edit gate and in-place title edits: whether a task may be changed, the
// start and end of an edit, and the text commands relayed to the editor.
#include "aiactionmapwidget.h"

#include "actionmodel.h"
#include "taskcommands.h"
#include "taskmoves.h"
#include "taskviewlogging.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

namespace {
constexpr int StartEditDelayMs = 10;
constexpr int StartProjectEditDelayMs = 150;
} // namespace

bool AIActionMapWidget::taskAllowsChanges(const QString &uid) const
{
    return TaskMoves::taskAllowsChanges(_model, uid);
}

bool AIActionMapWidget::makeEditable(const QModelIndex &sceneIndex)
{
    // Scenes ask too: followed by the model while an occurrence is stored.
    const QPersistentModelIndex index = rowFromScene(sceneIndex, {}, {}, "makeEditable");
    return index.isValid() && _commands->makeEditable(index) && index.isValid();
}

// A change the user asked for by a click or a key: a refusal is said, not
// swallowed.
bool AIActionMapWidget::userMayChange(const QModelIndex &sceneIndex)
{
    const QPersistentModelIndex index = rowFromScene(sceneIndex, {}, {}, "userMayChange");
    return index.isValid() && _commands->userMayChange(index) && index.isValid();
}

bool AIActionMapWidget::userMayChangeTask(const QString &uid)
{
    return _commands->userMayChangeTask(uid);
}

void AIActionMapWidget::edit()
{
    // The row is edited in place: it is brought on show.
    QQuickItem *node = showCurrentItem();
    if (!node)
        return;
    const QModelIndex index = node->property("itemModelIndex").value<QModelIndex>();
    if (!_projectIsReadOnly)
        saveCachedUpdate();
    if (!userMayChange(index))
        return;
    ensureVisible(node);
    callScene(node, "select", {false});
    QTimer::singleShot(StartEditDelayMs, this, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::_startEditCurrentItem()
{
    callScene(showCurrentItem(), "startEdit");
}

void AIActionMapWidget::editCurrentProject()
{
    if (_projectIsReadOnly)
        return;
    saveCachedUpdate();
    QTimer::singleShot(StartProjectEditDelayMs, this, &AIActionMapWidget::_startEditCurrentProject);
}

void AIActionMapWidget::_startEditCurrentProject()
{
    QQuickItem *grid = sceneItem(QStringLiteral("menu_content_"));
    if (!grid)
        return;
    setFocus(true);
    callScene(grid, "startEdit");
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    callScene(sceneRoot(), "endMenuGridEdit", {success});
}

void AIActionMapWidget::endEdit(bool success)
{
    endMenuGridEdit(success);
    if (!currentIndex().isValid())
        return;
    // A row not on show has no edit open: a row being edited keeps its scene.
    if (QQuickItem *node = currentItem())
        callScene(node, "endEdit", {success});
    callScene(inspector(), "deactivateEdit");
}

bool AIActionMapWidget::isEditing() const
{
    return activeEditor() != nullptr;
}

// The node's own title editor, else the inspector's; none without a current row.
// A row not on show has no editor open: a row being edited keeps its scene.
QObject *AIActionMapWidget::activeEditor() const
{
    if (!currentIndex().isValid())
        return nullptr;
    QQuickItem *node = currentItem();
    if (node && node->property("isEditing").toBool())
        return node;
    QObject *editor = inspector();
    return editor && editor->property("isEditing").toBool() ? editor : nullptr;
}

QObject *AIActionMapWidget::inspector() const
{
    return sceneItem(QStringLiteral("mapExtInspector"));
}

bool AIActionMapWidget::hasSelectedText() const
{
    if (!currentIndex().isValid())
        return false;
    QQuickItem *node = currentItem();
    return (node && callScene(node, "hasSelectedText").toBool()) || callScene(inspector(), "hasSelectedText").toBool();
}

QString AIActionMapWidget::selectedText() const
{
    if (!currentIndex().isValid())
        return QString();
    QQuickItem *node = currentItem();
    const QString text = node ? callScene(node, "selectedText").toString() : QString();
    return text.isEmpty() ? callScene(inspector(), "selectedText").toString() : text;
}

void AIActionMapWidget::copySelectedText()
{
    if (hasSelectedText())
        copyTextToClipboard(selectedText());
}

void AIActionMapWidget::cutSelectedText()
{
    if (!currentIndex().isValid())
        return;
    QQuickItem *node = currentItem();
    QObject *source = node && callScene(node, "hasSelectedText").toBool() ? node : inspector();
    const QString text = callScene(source, "selectedText").toString();
    callScene(source, "deleteSelectedText");
    if (!text.isEmpty())
        copyTextToClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    const QString text = QGuiApplication::clipboard()->text();
    callScene(activeEditor(), "pasteText", {text});
}

void AIActionMapWidget::selectAllText()
{
    callScene(activeEditor(), "selectAll");
}

void AIActionMapWidget::undoText()
{
    callScene(activeEditor(), "undo");
}

void AIActionMapWidget::redoText()
{
    callScene(activeEditor(), "redo");
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    return callScene(activeEditor(), "isUndoAvailable").toBool();
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    return callScene(activeEditor(), "isRedoAvailable").toBool();
}

void AIActionMapWidget::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}
