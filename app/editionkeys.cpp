/*
 * Gives each standard key an action that calls the controller's command when triggered, and hands
 * the action to the window's shortcuts.
 */
#include "editionkeys.h"

#include "editioncontroller.h"
#include "windowshortcuts.h"

#include <QAction>
#include <QQuickWindow>

EditionKeys::EditionKeys(QQuickWindow *window, EditionController *edition)
    : m_shortcuts(std::make_unique<WindowShortcuts>(window))
{
    const struct
    {
        QKeySequence::StandardKey key;
        void (EditionController::*command)();
    } bindings[] = {{QKeySequence::Undo, &EditionController::undo}, {QKeySequence::Redo, &EditionController::redo}};
    for (const auto &binding : bindings) {
        // Owned by this object and deleted with its children, after the destructor body has run.
        auto *action = new QAction(this);
        // Sets every key the platform has for the command, not just the first.
        action->setShortcuts(binding.key);
        connect(action, &QAction::triggered, edition, binding.command);
        m_shortcuts->add(action);
    }
}

// The bindings go before their actions do.
EditionKeys::~EditionKeys()
{
    m_shortcuts.reset();
}
