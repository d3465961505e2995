#pragma once

#include <QObject>

#include <memory>

class EditionController;
class QQuickWindow;
class WindowShortcuts;

// The edition window's undo and redo keys (the platform's: Ctrl+Z and
// Ctrl+Shift+Z or Ctrl+Y here), bound as the main window binds its
// commands' keys: a title being typed takes them first.
class EditionKeys : public QObject
{
    Q_OBJECT

public:
    EditionKeys(QQuickWindow *window, EditionController *edition);
    ~EditionKeys() override;

private:
    std::unique_ptr<WindowShortcuts> m_shortcuts;
};
