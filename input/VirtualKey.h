// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "core/ErrorInfo.h"

#include <wx/string.h>

#include <cstdint>

// One key, as a Windows virtual-key code; the configuration stores this code.
class VirtualKey {
public:
    SONARI_ERROR(VirtualKey, ConvertError, Core::RuntimeError);

    constexpr VirtualKey() noexcept = default;
    constexpr explicit VirtualKey(std::uint16_t code) noexcept : code_(code) {}

    constexpr std::uint16_t Code() const noexcept { return code_; }
    constexpr bool operator==(const VirtualKey&) const noexcept = default;

    // The key's display name; "Unknown Key" for codes without one.
    wxString ToString() const;

private:
    std::uint16_t code_ = 0;
};

struct VirtualKeyInfoTag;
using VirtualKeyInfo = boost::error_info<VirtualKeyInfoTag, VirtualKey>;
