/*
 * Enters the shortcuts of actions directly in the application's private QShortcutMap and keeps
 * account of them. For each bound key there is a map entry and a record in _bindings, while a
 * table shared by all instances tells the map's callback which window an action serves. add()
 * fills the three together and release() empties them together, so neither may be changed for one
 * of them alone.
 */
#include "windowshortcuts.h"

#include "applogging.h"

#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qshortcutmap_p.h>

namespace {
// The window whose shortcuts each bound action serves.
QHash<const QObject *, QPointer<QWindow>> &windowOfAction()
{
    static QHash<const QObject *, QPointer<QWindow>> windows;
    return windows;
}

// The map asks this when a key matches. A window that has been destroyed reads as null through its
// QPointer, so its actions no longer apply even while their entries remain.
bool actionShortcutApplies(QObject *owner, Qt::ShortcutContext)
{
    const auto *action = qobject_cast<const QAction *>(owner);
    const QWindow *window = windowOfAction().value(owner);
    return action && action->isEnabled() && window && window == QGuiApplication::focusWindow();
}
} // namespace

WindowShortcuts::WindowShortcuts(QWindow *window, QObject *parent)
    : QObject(parent)
    , _window(window)
{
}

WindowShortcuts::~WindowShortcuts()
{
    // release() takes out every binding of the action, so each pass shortens the list and the loop
    // ends.
    while (!_bindings.isEmpty())
        release(_bindings.constFirst().action);
}

// The map holds raw owners: a binding goes before its action does.
void WindowShortcuts::release(const QObject *action)
{
    QShortcutMap &map = QGuiApplicationPrivate::instance()->shortcutMap;
    // Backwards, because removeAt() shifts only the entries already visited.
    for (int i = _bindings.size() - 1; i >= 0; --i) {
        if (_bindings.at(i).action != action)
            continue;
        map.removeShortcut(_bindings.at(i).id, _bindings.at(i).action);
        _bindings.removeAt(i);
    }
    windowOfAction().remove(action);
}

bool WindowShortcuts::add(QAction *action)
{
    bool bound = false;
    for (const QKeySequence &key : action->shortcuts()) {
        if (key.isEmpty())
            continue;
        // Also skips a key that the same action lists twice.
        if (!actionsForKey(key).isEmpty()) {
            qCDebug(lcApp) << "key taken by an earlier command:" << key << action->text();
            continue;
        }
        const int id = QGuiApplicationPrivate::instance()->shortcutMap.addShortcut(action, key, Qt::WindowShortcut,
                                                                                  actionShortcutApplies);
        _bindings.append({id, key, action});
        windowOfAction().insert(action, _window);
        bound = true;
    }
    // One connection for each call that bound something, however many keys it bound.
    if (bound)
        connect(action, &QObject::destroyed, this, [this, action] { release(action); });
    return bound;
}

QList<QAction *> WindowShortcuts::actionsForKey(const QKeySequence &key) const
{
    QList<QAction *> actions;
    for (const Binding &binding : _bindings) {
        if (binding.key == key)
            actions << binding.action;
    }
    return actions;
}

QList<QKeySequence> WindowShortcuts::keys() const
{
    QList<QKeySequence> bound;
    for (const Binding &binding : _bindings)
        bound << binding.key;
    return bound;
}
