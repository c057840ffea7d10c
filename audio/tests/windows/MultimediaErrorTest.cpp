// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/MultimediaError.h"

#include "audio/windows/BackendChoice.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <string>

namespace {

// Checks two pure mappings that need no audio device: multimedia result codes to error texts, and
// the Windows major version to a volume backend. Both use tables of inputs with expected results,
// and a failing row prints its code or version. Another test holds two errors at once to show that
// their texts are independent.
TEST(MultimediaErrorTest, EachCodeHasItsOwnText) {
    const struct {
        unsigned code;
        const char* text;
    } cases[] = {
        {MMSYSERR_NOERROR, ""},
        {MMSYSERR_ERROR, "Unspecified error."},
        {MMSYSERR_BADDEVICEID, "Device ID out of range."},
        {MMSYSERR_INVALHANDLE, "Device handle is invalid."},
        {MMSYSERR_NOTSUPPORTED, "Function isn't supported."},
        {MMSYSERR_INVALPARAM, "Invalid parameter passed."},
        {MMSYSERR_HANDLEBUSY, "Handle being used simultaneously on another thread."},
        {MMSYSERR_MOREDATA, "More data to be returned."},
        {MMSYSERR_MOREDATA + 1, "Unknown mixer error."},
        {MIXERR_INVALLINE, "Unknown mixer error."},
        {MIXERR_INVALCONTROL, "Unknown mixer error."},
        {MIXERR_INVALVALUE, "Unknown mixer error."},
    };
    // The temporary error lives until the end of the full expression, so the text it returns is
    // still valid during the comparison.
    for (const auto& entry : cases) EXPECT_STREQ(entry.text, MultimediaError(entry.code).what()) << entry.code;
}

TEST(MultimediaErrorTest, TwoErrorsKeepTheirOwnTexts) {
    // Both errors exist before either text is read; if they shared one buffer, the first would
    // show the second's message.
    const MultimediaError first(MMSYSERR_NODRIVER);
    const MultimediaError second(MMSYSERR_NOMEM);
    const std::string secondText = second.what();
    EXPECT_STREQ("No device driver present.", first.what());
    EXPECT_EQ("Memory allocation error.", secondText);
    EXPECT_EQ(MMSYSERR_NODRIVER, first.Code());
    // The clone must carry the same text as its source, and it is a separate object from the one
    // read above.
    EXPECT_STREQ("Memory allocation error.", second.Clone()->what());
}

TEST(BackendChoiceTest, TheEndpointServiceFromMajorVersion6On) {
    // 5 and 6 sit on either side of the switch, and 10 shows that the endpoint choice holds for
    // later versions rather than for 6 alone.
    const struct {
        unsigned long major;
        WindowsVolumeBackend backend;
    } cases[] = {
        {4, WindowsVolumeBackend::WaveMixer},
        {5, WindowsVolumeBackend::WaveMixer},
        {6, WindowsVolumeBackend::Endpoint},
        {10, WindowsVolumeBackend::Endpoint},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.backend, BackendForMajorVersion(entry.major)) << entry.major;
}

}  // namespace
