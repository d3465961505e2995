#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QPair>

// Holds system-wide hot keys, each known by its pair of virtual key and
// modifier flags. On an X11 desktop a pair becomes a key grab on the root
// window; a press of a held pair is reported through `pressed`. Elsewhere
// nothing can be held and every registration reports "not available".
class GlobalHotkeyService : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    static GlobalHotkeyService *instance();

    // False when the pair is already held, when the key has no place on
    // this keyboard or when the desktop offers no hot keys.
    bool registerHotkey(int virtualKey, int flags);
    void unregisterHotkey(int virtualKey, int flags);
    bool isHeld(int virtualKey, int flags) const;
    // Whether this desktop lets a program hold keys at all.
    bool isAvailable() const { return _onX11; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    void pressed(int virtualKey, int flags);

private:
    GlobalHotkeyService();

    struct Grab {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };
    using Pair = QPair<int, int>;
    bool grab(const Grab &grab, bool on) const;
    QHash<Pair, Grab> _held;
    bool _onX11 = false;
};
