// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <windows.h>

namespace WinUtil {

// A failed Windows call; its text is the system's description of the code.
class WindowsError : public Core::ErrorImpl<WindowsError, Core::Error> {
public:
    WindowsError() noexcept;  // takes the calling thread's last-error value
    explicit WindowsError(DWORD code) noexcept;

    DWORD Code() const noexcept { return code_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    DWORD code_;
    Core::ErrorString text_;
};

}  // namespace WinUtil
