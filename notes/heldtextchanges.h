#pragma once

#include <QPointer>

class QQuickItem;

// Qt Quick's text editor answers every change of its text by drawing its
// whole document anew: at the next frame the render thread rebuilds the
// scene nodes of every paragraph while the window's thread waits for it,
// about half a second for a note near its bound. While held, the editor
// redraws only the paragraphs that changed, and its answer to the changes
// (its text, its size, its text's change signal) runs once, when the hold
// ends.
// Nor is the editor drawn while held: Qt Quick draws every glyph of the
// document each frame, off the screen too, and a window drawn without a
// graphics card takes longer for a long note than the window's thread may
// wait for it.
class HeldTextChanges
{
public:
    // Holds the changes of editor when it is Qt Quick's text editor, with
    // the inner workings this relies on; otherwise holds nothing.
    explicit HeldTextChanges(QQuickItem *editor);
    ~HeldTextChanges();
    HeldTextChanges(const HeldTextChanges &) = delete;
    HeldTextChanges &operator=(const HeldTextChanges &) = delete;

    bool holds() const { return m_editor && m_control; }
    bool holds(const QQuickItem *editor) const { return holds() && m_editor == editor; }

private:
    QPointer<QQuickItem> m_editor;
    // The editor's own text control, which tells it of each change.
    QPointer<QObject> m_control;
    qreal m_opacity = 1;
};
