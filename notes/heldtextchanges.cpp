/*
 * Takes the editor's own change slot off its text control for as long as the object lives, then
 * reconnects it and calls it once.
 */
#include "heldtextchanges.h"

#include "noteslogging.h"

#include <QQuickItem>

namespace {
const char *const TextControlClass = "QQuickTextControl";
}

HeldTextChanges::HeldTextChanges(QQuickItem *editor)
{
    if (!editor)
        return;
    QObject *control = nullptr;
    for (QObject *child : editor->children()) {
        if (child->inherits(TextControlClass)) {
            control = child;
            break;
        }
    }
    // The disconnect fails when no such connection exists; the members then stay null, so the
    // destructor changes nothing.
    if (!control || !QObject::disconnect(control, SIGNAL(textChanged()), editor, SLOT(q_textChanged()))) {
        qCDebug(lcNotes) << "the editor's text changes cannot be held";
        return;
    }
    m_editor = editor;
    m_control = control;
    // Transparent, not hidden: the editor keeps the keyboard, and what is
    // typed meanwhile goes in.
    m_opacity = editor->opacity();
    editor->setOpacity(0);
}

HeldTextChanges::~HeldTextChanges()
{
    // An editor destroyed during the hold leaves null pointers, with nothing to restore.
    if (!holds())
        return;
    QObject::connect(m_control, SIGNAL(textChanged()), m_editor, SLOT(q_textChanged()));
    m_editor->setOpacity(m_opacity);
    QMetaObject::invokeMethod(m_editor, "q_textChanged");
}
