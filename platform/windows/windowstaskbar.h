#pragma once

#include <QKeySequence>
#include <QObject>

// The taskbar integration: a system-wide hotkey that brings up quick add.
// This desktop offers no global hotkey to programs, so the registration is
// kept and reported as not available, and `activated` comes only from a
// desktop that does offer one.
class WindowsTaskBar : public QObject
{
    Q_OBJECT

public:
    explicit WindowsTaskBar(QObject *parent = nullptr);

    void registerGlobalShortcut(const QKeySequence &sequence);
    void setEnabled(bool enabled);

    QKeySequence globalShortcut() const { return _shortcut; }
    bool isEnabled() const { return _enabled; }

signals:
    void activated();

private:
    QKeySequence _shortcut;
    bool _enabled = false;
};
