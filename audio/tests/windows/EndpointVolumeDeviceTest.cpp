// SPDX-License-Identifier: GPL-3.0-or-later
// The endpoint backend on the system's own default output.
#include "audio/windows/EndpointVolumeBackend.h"
#include "audio/windows/WaveMixerBackend.h"

#include "audio/VolumeControl.h"
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs volume control against the real default output, so these tests need a working audio
// endpoint and change its level and mute state. Each fixture test opens its own control on the
// endpoint backend, writes through it and reads the result back. The remaining tests let the
// program choose the backend and compare that choice with the version the system reports.
class EndpointVolumeDeviceTest : public testing::Test {
protected:
    VolumeControl control{std::make_unique<EndpointVolumeBackend>()};
};

TEST_F(EndpointVolumeDeviceTest, MutingKeepsTheLevel) {
    const unsigned level = control.GetLevel();
    EXPECT_LE(level, 100u);
    control.Mute(true);
    EXPECT_TRUE(control.IsMuted());
    EXPECT_EQ(level, control.GetLevel());
    control.Mute(false);
    EXPECT_FALSE(control.IsMuted());
}

TEST_F(EndpointVolumeDeviceTest, LevelsAbove100AreRefused) {
    const unsigned level = control.GetLevel();
    // 101 is the first value out of range; the level read before must still be there after the
    // throw.
    EXPECT_THROW(control.SetLevel(101), VolumeControl::SetLevelError);
    EXPECT_EQ(level, control.GetLevel());
}

TEST_F(EndpointVolumeDeviceTest, EveryLevelSurvivesTheRoundTrip) {
    // Covers both ends and uneven values between them; a conversion that loses a step, such as 13
    // coming back as 12, fails here.
    for (const unsigned level : {0u, 13u, 37u, 50u, 99u, 100u}) {
        try {
            control.SetLevel(level);
        } catch (const VolumeControl::SetLevelError& error) {
            // The cast gives null when the cause is absent or of another type, and such an error
            // is rethrown below.
            const auto* cause = dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
            // Only an endpoint that doesn't implement setting the level skips the test; any other
            // failure fails it.
            if (cause && cause->Code() == static_cast<DWORD>(E_NOTIMPL))
                GTEST_SKIP() << "this system's endpoint does not set its level";
            throw;
        }
        EXPECT_EQ(level, control.GetLevel());
    }
}

// The version this system reports picks a backend that opens.
TEST(VolumeControlOnThisSystem, ChoosesABackendThatWorks) {
    VolumeControl control;
    EXPECT_LE(control.GetLevel(), 100u);
}

// The mixer before version 6, the endpoint service from 6 on, as the system
// reports its version; run also with Wine reporting Windows XP.
TEST(VolumeControlOnThisSystem, TakesTheMixerBeforeVersion6) {
    OSVERSIONINFOW version{};
    // GetVersionExW requires the structure's size to be filled in before the call.
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(GetVersionExW(&version));
    std::unique_ptr<VolumeBackend> backend = CreateVolumeBackend();
    if (version.dwMajorVersion < 6) {
        // The cast yields null for any other backend type, so this checks the concrete class
        // chosen.
        EXPECT_TRUE(dynamic_cast<WaveMixerBackend*>(backend.get())) << "version " << version.dwMajorVersion;
    } else {
        EXPECT_TRUE(dynamic_cast<EndpointVolumeBackend*>(backend.get())) << "version " << version.dwMajorVersion;
    }
    // Ownership moves to the control here, so the type checks on the pointer have to come first.
    VolumeControl control(std::move(backend));
    EXPECT_LE(control.GetLevel(), 100u);
}

}  // namespace
