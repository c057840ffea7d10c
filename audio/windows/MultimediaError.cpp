// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/MultimediaError.h"

#include <array>

namespace {

// Indexed by the result code, 0 (success) to MMSYSERR_MOREDATA.
constexpr std::array<const char*, 22> texts = {
    "",
    "Unspecified error.",
    "Device ID out of range.",
    "Driver failed enable.",
    "Device already allocated.",
    "Device handle is invalid.",
    "No device driver present.",
    "Memory allocation error.",
    "Function isn't supported.",
    "Error value out of range.",
    "Invalid flag passed.",
    "Invalid parameter passed.",
    "Handle being used simultaneously on another thread.",
    "Specified alias not found.",
    "Bad registry database.",
    "Registry key not found.",
    "Registry read error.",
    "Registry write error.",
    "Registry delete error.",
    "Registry value not found.",
    "Driver does not call DriverCallback.",
    "More data to be returned.",
};

}  // namespace

// The code is the index, so the table must keep its order without gaps, or every later text
// shifts. Codes 0 to 21 find their entry, 0 giving the empty string; 22 and above fail the bounds
// check and get the fallback.
const char* MultimediaErrorText(unsigned code) noexcept {
    return code < texts.size() ? texts[code] : "Unknown mixer error.";
}

// The text is a string literal, so the pointer stays valid after the exception is gone.
const char* MultimediaError::what() const noexcept {
    return MultimediaErrorText(code_);
}
