// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/EndpointVolumeCallback.h"

#include "audio/tests/windows/FakeAudioEndpoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// Drives the endpoint's volume callback by hand, with no audio device behind it. The fixture wraps
// a filter that starts at level 40, unmuted, and whose two handlers append text to a shared list.
// A notification passed to the callback therefore shows up in that list only if the filter sees a
// change. The tests check the COM identity and reference count, then which notifications get
// through.
class EndpointVolumeCallbackTest : public testing::Test {
protected:
    std::vector<std::string> reports;
    ComPtr<EndpointVolumeCallback> callback = MakeFake<EndpointVolumeCallback>(VolumeChangeFilter(
        40, false, [this](unsigned level) { reports.push_back("level " + std::to_string(level)); },
        [this](bool muted) { reports.push_back(muted ? "muted" : "unmuted"); }));
};

TEST_F(EndpointVolumeCallbackTest, AnswersForItsOwnInterfacesOnly) {
    const struct {
        IID iid;
        HRESULT result;
    } cases[] = {
        {__uuidof(IUnknown), S_OK},
        {__uuidof(IAudioEndpointVolumeCallback), S_OK},
        {__uuidof(IAudioEndpointVolume), E_NOINTERFACE},
        {__uuidof(IMMNotificationClient), E_NOINTERFACE},
    };
    for (const auto& query : cases) {
        // Starts non-null so that the null check below proves a refused query clears the pointer.
        void* object = reinterpret_cast<void*>(1);
        EXPECT_EQ(query.result, callback->QueryInterface(query.iid, &object));
        if (query.result == S_OK) {
            EXPECT_EQ(static_cast<IAudioEndpointVolumeCallback*>(callback.Get()), object);
            // A successful query added a reference; without this release the count check after the
            // loop would fail.
            callback->Release();
        } else {
            EXPECT_EQ(nullptr, object);
        }
    }
    // The count is back where it was: the test's reference and one more.
    EXPECT_EQ(2u, callback->AddRef());
    EXPECT_EQ(1u, callback->Release());
}

TEST_F(EndpointVolumeCallbackTest, AMissingRecordIsRefusedAndChangesNothing) {
    EXPECT_EQ(E_INVALIDARG, callback->OnNotify(nullptr));
    AUDIO_VOLUME_NOTIFICATION_DATA data{};
    // 0.4 is level 40, which the filter already holds, so only the mute flag can cause a report.
    data.fMasterVolume = 0.4f;
    data.bMuted = TRUE;
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    data.bMuted = 7;  // any non-zero flag means muted
    EXPECT_EQ(S_OK, callback->OnNotify(&data));
    // Two accepted notifications give one entry, because 7 and TRUE are the same muted state; the
    // null record added nothing either.
    EXPECT_EQ((std::vector<std::string>{"muted"}), reports);
    EXPECT_EQ(40u, callback->Filter().LastLevel());
}

}  // namespace
