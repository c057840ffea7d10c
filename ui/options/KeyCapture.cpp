// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyCapture.h"

namespace {

// The modifier a key stands for, either side of the keyboard; 0 for other keys.
std::uint16_t ModifierOf(VirtualKey key) noexcept {
    switch (key.Code()) {
    case 0x10:  // Shift
    case 0xA0:  // left Shift
    case 0xA1:  // right Shift
        return Modifiers::Shift;
    case 0x11:  // Ctrl
    case 0xA2:
    case 0xA3:
        return Modifiers::Ctrl;
    case 0x12:  // Alt
    case 0xA4:
    case 0xA5:
        return Modifiers::Alt;
    case 0x5B:  // left Windows key
    case 0x5C:  // right Windows key
        return Modifiers::Win;
    default:
        return 0;
    }
}

}  // namespace

std::optional<KeySequence> KeyCapture::Press(VirtualKey key) noexcept {
    if (const std::uint16_t modifier = ModifierOf(key)) {
        held_ = Modifiers(held_.Value() | modifier);
        return std::nullopt;
    }
    return KeySequence(held_, key);
}

void KeyCapture::Release(VirtualKey key) noexcept {
    if (const std::uint16_t modifier = ModifierOf(key)) held_ = Modifiers(held_.Value() & ~modifier);
}
