// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/linux/XModifierMasks.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

// The mask of the modifier that one of `symbols` is mapped to, or 0.
unsigned int MaskHolding(Display* display, const XModifierKeymap* map, std::initializer_list<KeySym> symbols) {
    // The map is a flat table of eight rows, one per modifier bit, each max_keypermod keycodes
    // wide. A match in row 6 returns 1 << 6, which is Mod4Mask.
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            // Zero marks an unused slot in the row.
            if (!code) continue;
            const KeySym symbol = XkbKeycodeToKeysym(display, code, 0, 0);
            for (KeySym wanted : symbols)
                if (symbol == wanted) return 1u << modifier;
        }
    }
    return 0;
}

}  // namespace

XModifierMasks XModifierMasks::Read(Display* display) noexcept {
    XModifierMasks masks;
    XModifierKeymap* map = XGetModifierMapping(display);
    // With all masks zero, Caps Lock is the only lock known and ToX refuses Win.
    if (!map) return masks;
    masks.super = MaskHolding(display, map, {XK_Super_L, XK_Super_R});
    masks.numLock = MaskHolding(display, map, {XK_Num_Lock});
    masks.scrollLock = MaskHolding(display, map, {XK_Scroll_Lock});
    XFreeModifiermap(map);
    // A lock that shares a bit with a real modifier would hide that modifier.
    const unsigned int fixed = ShiftMask | ControlMask | Mod1Mask | masks.super;
    if (masks.numLock & fixed) masks.numLock = 0;
    if (masks.scrollLock & fixed) masks.scrollLock = 0;
    return masks;
}

std::vector<unsigned int> XModifierMasks::LockCombinations() const {
    std::vector<unsigned int> bits;
    // A lock without a bit is skipped, as it would only duplicate combinations.
    for (unsigned int lock : {static_cast<unsigned int>(LockMask), numLock, scrollLock})
        if (lock) bits.push_back(lock);
    std::vector<unsigned int> combinations;
    // Each bit of subset switches one lock on. With Caps Lock 0x02 and Num Lock 0x10, subsets 0 to
    // 3 give 0, 0x02, 0x10 and 0x12.
    for (unsigned int subset = 0; subset < (1u << bits.size()); ++subset) {
        unsigned int mask = 0;
        for (std::size_t i = 0; i < bits.size(); ++i)
            if (subset & (1u << i)) mask |= bits[i];
        combinations.push_back(mask);
    }
    return combinations;
}

bool XModifierMasks::ToX(Modifiers modifiers, unsigned int& mask) const noexcept {
    mask = 0;
    if (modifiers.Has(Modifiers::Ctrl)) mask |= ControlMask;
    if (modifiers.Has(Modifiers::Alt)) mask |= Mod1Mask;
    if (modifiers.Has(Modifiers::Shift)) mask |= ShiftMask;
    if (modifiers.Has(Modifiers::Win)) {
        // On false, mask may already hold the other modifiers' bits, so callers must not use it.
        if (!super) return false;
        mask |= super;
    }
    return true;
}

// Reverses ToX: state 0x05 is Shift (0x01) with Control (0x04) and gives Ctrl and Shift.
Modifiers XModifierMasks::FromX(unsigned int state) const noexcept {
    std::uint16_t value = 0;
    if (state & ControlMask) value |= Modifiers::Ctrl;
    if (state & Mod1Mask) value |= Modifiers::Alt;
    if (state & ShiftMask) value |= Modifiers::Shift;
    if (super && (state & super)) value |= Modifiers::Win;
    return Modifiers(value);
}
