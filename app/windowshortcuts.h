#pragma once

#include <QObject>
#include <QPointer>
#include <QKeySequence>
#include <QVector>

class QAction;
class QWindow;

// Makes the shortcuts of actions work in one Qt Quick window, the way a
// widget window's actions work: a key goes to the focused text input first,
// and otherwise triggers the enabled action that owns it. A key owned by an
// earlier action is not given to a later one.
class WindowShortcuts : public QObject
{
    Q_OBJECT

public:
    explicit WindowShortcuts(QWindow *window, QObject *parent = nullptr);
    ~WindowShortcuts() override;

    // False when the action has no shortcut or each of its keys is taken.
    bool add(QAction *action);
    QList<QAction *> actionsForKey(const QKeySequence &key) const;
    // Every key bound, in the order the actions were added.
    QList<QKeySequence> keys() const;

private:
    struct Binding
    {
        int id;
        QKeySequence key;
        QAction *action;
    };
    void release(const QObject *action);
    QPointer<QWindow> _window;
    QVector<Binding> _bindings;
};
