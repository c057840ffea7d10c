// SPDX-License-Identifier: GPL-3.0-or-later
// Both backends on a system without any sound device.
#include "audio/VolumeControl.h"
#include "audio/windows/EndpointVolumeBackend.h"
#include "audio/windows/MultimediaError.h"
#include "audio/windows/WaveMixerBackend.h"
#include "core/ErrorInfo.h"
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

namespace {

// The system may make windows of its own on the thread (input method, COM);
// the backend's window is a button.
int ButtonsOfThisThread() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (lstrcmpiW(name, L"BUTTON") == 0) ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(NoSoundDeviceTest, TheEndpointBackendCannotBeCreated) {
    try {
        EndpointVolumeBackend backend;
        FAIL() << "created without a device";
    } catch (const VolumeControl::CreateError& error) {
        EXPECT_NE(nullptr, boost::get_error_info<ComErrorInfo>(error));
        const auto* cause = dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
        ASSERT_NE(nullptr, cause);
        EXPECT_STRNE("", cause->what());
    }
}

// Nothing stays behind: the backend's window is gone again.
TEST(NoSoundDeviceTest, TheMixerBackendCannotBeCreatedAndLeavesNoWindow) {
    const int buttonsBefore = ButtonsOfThisThread();
    try {
        WaveMixerBackend backend;
        FAIL() << "created without a device";
    } catch (const VolumeControl::CreateError& error) {
        const auto* cause = dynamic_cast<const MultimediaError*>(error.cause.get());
        ASSERT_NE(nullptr, cause);
        EXPECT_NE(0u, cause->Code());
        EXPECT_STRNE("", cause->what());
    }
    EXPECT_EQ(buttonsBefore, ButtonsOfThisThread());
}

}  // namespace
