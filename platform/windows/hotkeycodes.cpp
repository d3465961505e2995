#include "hotkeycodes.h"

#include <Qt>

namespace HotkeyCodes {

int virtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return 0x6B;
    case Qt::Key_Comma: return 0x6C;
    case Qt::Key_Minus: return 0x6D;
    case Qt::Key_Slash: return 0x6F;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_Print: return 0x2A;
    case Qt::Key_Clear: return 0x0C;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_VolumeDown: return 0xAE;
    case Qt::Key_VolumeMute: return 0xAD;
    case Qt::Key_VolumeUp: return 0xAF;
    case Qt::Key_MediaPlay: return 0xB3;
    case Qt::Key_MediaStop: return 0xB2;
    case Qt::Key_MediaPrevious: return 0xB1;
    case Qt::Key_MediaNext: return 0xB0;
    default: return 0;
    }
}

int modifierFlags(int qtModifiers)
{
    int flags = 0;
    if (qtModifiers & Qt::AltModifier)
        flags |= Alt;
    if (qtModifiers & Qt::ControlModifier)
        flags |= Control;
    if (qtModifiers & Qt::ShiftModifier)
        flags |= Shift;
    if (qtModifiers & Qt::MetaModifier)
        flags |= Win;
    return flags;
}

} // namespace HotkeyCodes
