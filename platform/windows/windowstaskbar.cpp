#include "windowstaskbar.h"

#include "windowslogging.h"

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
{
}

void WindowsTaskBar::registerGlobalShortcut(const QKeySequence &sequence)
{
    _shortcut = sequence;
    qCDebug(lcWindows) << "global hotkey not available on this desktop:" << sequence.toString();
}

void WindowsTaskBar::setEnabled(bool enabled)
{
    _enabled = enabled;
}
