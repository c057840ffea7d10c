// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "core/ErrorInfo.h"

#include <wx/string.h>

#include <cstdint>

// The set of held modifier keys, stored as a 16-bit value. Bits without a
// meaning are kept but ignored by the text and by the system's registration.
class Modifiers {
public:
    SONARI_ERROR(Modifiers, ConvertError, Core::RuntimeError);

    static constexpr std::uint16_t Ctrl = 0x1;
    static constexpr std::uint16_t Win = 0x2;
    static constexpr std::uint16_t Alt = 0x4;
    static constexpr std::uint16_t Shift = 0x8;

    constexpr Modifiers() noexcept = default;
    constexpr explicit Modifiers(std::uint16_t value) noexcept : value_(value) {}

    constexpr std::uint16_t Value() const noexcept { return value_; }
    constexpr bool Has(std::uint16_t bits) const noexcept { return (value_ & bits) == bits; }
    constexpr bool operator==(const Modifiers&) const noexcept = default;

    // "Ctrl + Win + Alt + Shift" for the set bits, in that order; "" for none.
    wxString ToString() const;

private:
    std::uint16_t value_ = 0;
};

struct ModifiersInfoTag;
using ModifiersInfo = boost::error_info<ModifiersInfoTag, Modifiers>;
