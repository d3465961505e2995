#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWindow>

class JumpListsMenuExporter;
class QMenu;

// Ties the main window to the desktop's taskbar: a badge (a number or a short
// text), a progress bar, a flash of the window's button, and a system-wide
// hot key that brings up quick add. The count and the progress go to the
// desktop's launcher entry, the flash asks the window manager for attention,
// and the hot key is held through the desktop's key grabs.
class WindowsTaskBar : public QObject
{
    Q_OBJECT

public:
    explicit WindowsTaskBar(QObject *parent = nullptr);
    ~WindowsTaskBar() override;

    void setWindow(QWindow *window);
    bool registerGlobalShortcut(const QKeySequence &sequence);

    virtual bool isUsable() const;
    // The jump list of the window's button is made from the menu.
    virtual void setMenu(QMenu *menu);
    JumpListsMenuExporter *jumpListExporter() const { return _exporter; }
    virtual void setBadge(int number);
    virtual void setBadge(const QString &text);
    virtual void setProgress(int value);
    virtual void flash(bool on);

    static QPixmap createBadge(int number);
    static QPixmap createTextBadge(const QString &text);

    // Runs a press of a held pair: the instance that holds it emits
    // `activated` when it is enabled.
    static void deliver(int virtualKey, int flags);

    // What the taskbar shows now: the badge (null when none) and the progress.
    QPixmap overlay() const { return _overlay; }
    int progress() const { return _progress; }
    QKeySequence globalShortcut() const { return QKeySequence(_hotkeyKey | _hotkeyModifiers); }
    bool isEnabled() const { return _enabled; }

public slots:
    void setEnabled(bool enabled = true);
    void setDisabled(bool disabled = true);
    void onAboutToQuit();

signals:
    void activated();

private:
    void showOverlay(const QPixmap &badge);
    void releaseGlobalShortcut();

    JumpListsMenuExporter *_exporter;
    bool _enabled = false;
    int _hotkeyKey = 0;
    int _hotkeyModifiers = 0;
    QPointer<QWindow> _window;
    QPixmap _overlay;
    int _progress = 0;
};
