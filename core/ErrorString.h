// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace Core {

// Immutable UTF-8 text carried by errors. Copies share one buffer, so copying
// never allocates or throws; that matters while an error is being thrown with
// memory already short. A null value has no buffer and reads as "".
class ErrorString {
public:
    ErrorString() noexcept = default;
    ErrorString(const char* text) noexcept;  // NOLINT: implicit from literals is intended
    ErrorString(const char* text, std::size_t length) noexcept;
    explicit ErrorString(std::string_view text) noexcept;

    bool IsNull() const noexcept { return !buffer_; }
    const char* c_str() const noexcept { return buffer_ ? buffer_.get() : ""; }
    std::string_view View() const noexcept { return c_str(); }

    friend bool operator==(const ErrorString& a, const ErrorString& b) noexcept { return a.View() == b.View(); }

private:
    std::shared_ptr<const char[]> buffer_;
};

std::ostream& operator<<(std::ostream& stream, const ErrorString& text);

}  // namespace Core
