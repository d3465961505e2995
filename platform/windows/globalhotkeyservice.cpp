/*
 * Translates a virtual key and its flags into a keycode and an X11 modifier mask, asks the X
 * server for the grabs and remembers them in _held. The event filter searches that same table, so
 * a press is reported with the pair the caller registered, not with X11 values. An entry gets into
 * _held only on X11 and only after the server granted its grabs, which lets unregisterHotkey() use
 * the connection without testing _onX11 again.
 */
#include "globalhotkeyservice.h"

#include "hotkeycodes.h"
#include "windowslogging.h"

#include <QGuiApplication>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// The key symbol of a virtual key; 0 for one without.
KeySym keySymbol(int virtualKey)
{
    // The range tests keep the offsets valid: 0x43 gives XK_a + 2, which is XK_c, and 0x87 gives
    // XK_F1 + 23, which is XK_F24. The lower-case symbol is enough because it only serves to find
    // the key; Shift is asked for through the modifiers.
    if (virtualKey >= 0x41 && virtualKey <= 0x5A)
        return XK_a + (virtualKey - 0x41);
    if (virtualKey >= 0x30 && virtualKey <= 0x39)
        return XK_0 + (virtualKey - 0x30);
    if (virtualKey >= 0x70 && virtualKey <= 0x87)
        return XK_F1 + (virtualKey - 0x70);
    switch (virtualKey) {
    case 0x20: return XK_space;
    case 0x6A: return XK_KP_Multiply;
    case 0x6B: return XK_KP_Add;
    case 0x6C: return XK_KP_Separator;
    case 0x6D: return XK_KP_Subtract;
    case 0x6F: return XK_KP_Divide;
    case 0x1B: return XK_Escape;
    case 0x09: return XK_Tab;
    case 0x08: return XK_BackSpace;
    case 0x0D: return XK_Return;
    case 0x2D: return XK_Insert;
    case 0x2E: return XK_Delete;
    case 0x13: return XK_Pause;
    case 0x2A: return XK_Print;
    case 0x0C: return XK_Clear;
    case 0x24: return XK_Home;
    case 0x23: return XK_End;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    case 0x21: return XK_Page_Up;
    case 0x22: return XK_Page_Down;
    default: return 0;
    }
}

quint16 x11Modifiers(int flags)
{
    quint16 modifiers = 0;
    if (flags & HotkeyCodes::Alt)
        modifiers |= Mod1Mask;
    if (flags & HotkeyCodes::Control)
        modifiers |= ControlMask;
    if (flags & HotkeyCodes::Shift)
        modifiers |= ShiftMask;
    if (flags & HotkeyCodes::Win)
        modifiers |= Mod4Mask;
    return modifiers;
}

// The state of a key event also carries lock and mouse button bits. This mask leaves the four
// modifiers a hot key can ask for, so Control+Alt pressed with Num Lock on, 0x1C, compares as
// 0x0C.
constexpr quint16 HotkeyModifierMask = Mod1Mask | ControlMask | ShiftMask | Mod4Mask;
// Caps Lock and Num Lock must not keep a hot key from working.
const quint16 LockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

} // namespace

GlobalHotkeyService *GlobalHotkeyService::instance()
{
    static GlobalHotkeyService *service = new GlobalHotkeyService;
    return service;
}

// The application object must exist before the first instance() call, since the platform name and
// the filter both depend on it.
GlobalHotkeyService::GlobalHotkeyService()
    : _onX11(QGuiApplication::platformName() == QLatin1String("xcb") && QX11Info::connection())
{
    if (_onX11)
        qApp->installNativeEventFilter(this);
}

// X11 matches a grab's modifiers exactly, so one hot key takes four grabs: Control+Alt, 0x0C, is
// also grabbed as 0x0E, 0x1C and 0x1E. After a refusal the loop still tries the rest, so the
// caller has to release all four.
bool GlobalHotkeyService::grab(const Grab &grab, bool on) const
{
    xcb_connection_t *connection = QX11Info::connection();
    const xcb_window_t root = QX11Info::appRootWindow();
    bool granted = true;
    for (quint16 lock : LockVariants) {
        const quint16 modifiers = grab.modifiers | lock;
        if (on) {
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection, 1, root, modifiers, grab.keycode,
                                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // Waits for the server's answer, the only way to learn of a refusal here; the error
            // belongs to the caller and must be freed.
            if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
                granted = false;
                free(error);
            }
        } else {
            xcb_ungrab_key(connection, grab.keycode, root, modifiers);
        }
    }
    xcb_flush(connection);
    return granted;
}

bool GlobalHotkeyService::registerHotkey(int virtualKey, int flags)
{
    const Pair pair(virtualKey, flags);
    if (!_onX11 || _held.contains(pair))
        return false;
    const KeySym symbol = keySymbol(virtualKey);
    Grab wanted;
    // Keycode 0 stands for "no such key", both for a virtual key without a symbol and for a symbol
    // this keyboard lacks.
    wanted.keycode = symbol ? XKeysymToKeycode(QX11Info::display(), symbol) : 0;
    wanted.modifiers = x11Modifiers(flags);
    if (!wanted.keycode)
        return false;
    if (!grab(wanted, true)) {
        // Another program holds the combination; give back what was granted.
        grab(wanted, false);
        return false;
    }
    _held.insert(pair, wanted);
    return true;
}

void GlobalHotkeyService::unregisterHotkey(int virtualKey, int flags)
{
    const auto found = _held.constFind(Pair(virtualKey, flags));
    if (found == _held.constEnd())
        return;
    grab(found.value(), false);
    _held.erase(found);
}

bool GlobalHotkeyService::isHeld(int virtualKey, int flags) const
{
    return _held.contains(Pair(virtualKey, flags));
}

bool GlobalHotkeyService::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks an event as sent by a client; the rest is the event type.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    auto *press = static_cast<xcb_key_press_event_t *>(message);
    const quint16 modifiers = press->state & HotkeyModifierMask;
    for (auto held = _held.constBegin(); held != _held.constEnd(); ++held) {
        if (held.value().keycode == press->detail && held.value().modifiers == modifiers) {
            // Copied before the signal, because a slot may unregister this very pair and so
            // invalidate the iterator; the loop is left without touching it again.
            const Pair pair = held.key();
            emit pressed(pair.first, pair.second);
            return true;
        }
    }
    return false;
}
