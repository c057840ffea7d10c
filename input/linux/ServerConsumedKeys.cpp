// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/linux/ServerConsumedKeys.h"

#include <X11/XKBlib.h>

// Fetches the current keyboard map, finds the shift level that the held modifiers select for this
// key, and tests the type of the action bound there. A failed fetch, a keycode outside the map's
// range or a key without actions or groups yields false.
bool IsConsumedByServer(Display* display, KeyCode key, unsigned int modifiers, int group) noexcept {
    // Asked afresh each time: only presses of our own keys get here, and the map
    // may have changed (setxkbmap) since the last one.
    XkbDescPtr keyboard = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbKeyActionsMask, XkbUseCoreKbd);
    if (!keyboard) return false;
    bool consumed = false;
    if (key >= keyboard->min_key_code && key <= keyboard->max_key_code && XkbKeyHasActions(keyboard, key)) {
        const int groups = XkbKeyNumGroups(keyboard, key);
        if (groups > 0) {
            // Wraps a group the key lacks: group 3 on a key with 2 groups reads group 1.
            const int effectiveGroup = group % groups;
            const XkbKeyTypePtr type = XkbKeyKeyType(keyboard, key, effectiveGroup);
            // Modifiers the key type ignores are dropped, since entries are compared for equality.
            // If none matches, level 0 stands.
            const unsigned int relevant = modifiers & type->mods.mask;
            int level = 0;
            for (int i = 0; i < type->map_count; ++i) {
                const XkbKTMapEntryRec& entry = type->map[i];
                if (entry.active && entry.mods.mask == relevant) level = entry.level;
            }
            const XkbAction* action = XkbKeyActionEntry(keyboard, key, level, effectiveGroup);
            consumed = action && (action->type == XkbSA_XFree86Private || action->type == XkbSA_Terminate ||
                                  action->type == XkbSA_SwitchScreen);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return consumed;
}
