/*
 * Keeps one postponed reload and runs it from the event loop once the watched editor reports the
 * end of its edit or is destroyed. Both ends lead to runAfterTheEdit, which stops watching and
 * queues the call. A question under way leaves the reload stored until waitDuringQuestion(false)
 * queues it again.
 */
#include "reloadafteredit.h"

#include "taskviewlogging.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {
const char EditingProperty[] = "isEditing";
} // namespace

bool ReloadAfterEdit::holdWhileEditing(QObject *editor, QObject *receiver, std::function<void()> reload)
{
    if (!editor || !editor->property(EditingProperty).toBool())
        return false;
    const QMetaObject *type = editor->metaObject();
    const QMetaProperty editing = type->property(type->indexOfProperty(EditingProperty));
    // Without a notify signal the end of the edit would go unseen, so the caller reloads at once.
    if (!editing.hasNotifySignal())
        return false;
    m_receiver = receiver;
    m_reload = std::move(reload);
    // Already watched: connecting again would call the slots twice per change.
    if (m_editor == editor)
        return true;
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = editor;
    const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSlot("editorChanged()"));
    connect(editor, editing.notifySignal(), this, changed);
    // A row scene that goes ends its edit with it.
    connect(editor, &QObject::destroyed, this, &ReloadAfterEdit::runAfterTheEdit);
    qCDebug(lcTaskView) << "a reload waits for the in-place edit to end";
    return true;
}

void ReloadAfterEdit::editorChanged()
{
    if (m_editor && !m_editor->property(EditingProperty).toBool())
        runAfterTheEdit();
}

void ReloadAfterEdit::waitDuringQuestion(bool asking)
{
    m_asking = asking;
    if (!asking && m_reload && !m_editor)
        runAfterTheEdit();
}

void ReloadAfterEdit::runAfterTheEdit()
{
    if (m_editor)
        disconnect(m_editor, nullptr, this, nullptr);
    m_editor = nullptr;
    // After the scene's edit handler is done: its text is stored by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_asking)
                return;
            // Emptied before the call, so that a second queued run finds nothing and the reload
            // may hold a new one.
            const std::function<void()> reload = std::exchange(m_reload, nullptr);
            if (reload && m_receiver)
                reload();
        },
        Qt::QueuedConnection);
}
