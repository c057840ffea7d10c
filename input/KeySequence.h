// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"
#include "input/VirtualKey.h"

// A hot key: modifiers plus one key, a plain 4-byte value.
class KeySequence {
public:
    SONARI_ERROR(KeySequence, ConvertError, Core::RuntimeError);

    constexpr KeySequence() noexcept = default;
    constexpr KeySequence(Modifiers modifiers, VirtualKey key) noexcept : modifiers(modifiers), key(key) {}

    constexpr bool operator==(const KeySequence&) const noexcept = default;

    // For example "Ctrl + Alt + Add", or the key alone without modifiers.
    wxString ToString() const;

    Modifiers modifiers;
    VirtualKey key;
};

static_assert(sizeof(KeySequence) == 4);

struct KeySequenceInfoTag;
using KeySequenceInfo = boost::error_info<KeySequenceInfoTag, KeySequence>;
