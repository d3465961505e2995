#pragma once

#include <QtGlobal>

// The system-wide hot key is known by a pair: a Windows virtual key and the
// Windows modifier flags. These functions turn a Qt key combination into that
// pair, so the pair is the same on every desktop.
namespace HotkeyCodes {

enum ModifierFlag { Alt = 1, Control = 2, Shift = 4, Win = 8 };

// The Qt modifier bits that belong to a hot key: Shift, Control, Alt, Meta.
constexpr int QtModifierMask = 0x1e000000;

// The virtual key for a Qt key without modifier bits; 0 for a key without one.
int virtualKey(int qtKey);
// The modifier flags for the Qt modifier bits of a key combination.
int modifierFlags(int qtModifiers);
// The identifier under which the pair is held.
inline int identifier(int virtualKey, int flags) { return virtualKey ^ flags; }

} // namespace HotkeyCodes
