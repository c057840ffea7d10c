// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorString.h"

#include <cstring>
#include <new>
#include <ostream>

namespace Core {

ErrorString::ErrorString(const char* text) noexcept
    : ErrorString(text, text ? std::strlen(text) : 0) {}

ErrorString::ErrorString(std::string_view text) noexcept : ErrorString(text.data(), text.size()) {}

ErrorString::ErrorString(const char* text, std::size_t length) noexcept {
    if (length == 0) return;
    try {
        std::shared_ptr<char[]> buffer(new char[length + 1]);
        std::memcpy(buffer.get(), text, length);
        buffer[length] = '\0';
        buffer_ = std::move(buffer);
    } catch (...) {
        // Out of memory: stay null rather than replace the failure being reported.
    }
}

std::ostream& operator<<(std::ostream& stream, const ErrorString& text) { return stream << text.c_str(); }

}  // namespace Core
