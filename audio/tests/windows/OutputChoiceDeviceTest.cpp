// SPDX-License-Identifier: GPL-3.0-or-later
// Listing and choosing outputs on the system's own render endpoints.
#include "audio/windows/EndpointVolumeBackend.h"
#include "audio/windows/RenderEndpoints.h"

#include "audio/VolumeControl.h"
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <wrl/client.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// Runs a VolumeControl over an EndpointVolumeBackend on the system's own outputs and compares
// three views of the output in use: the backend's ControlledOutputId, the entry listed as default,
// and the id just chosen. SetUp builds both objects afresh for each test. The last test really
// changes the system's default output, so its list of choices begins and ends with the original.
class OutputChoiceDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<EndpointVolumeBackend>();
        // Taken before the move, because owned is empty afterwards.
        backend = owned.get();
        control = std::make_unique<VolumeControl>(std::move(owned));
    }

    // The id of the one output listed as the default; empty, with a
    // failure, when there is not exactly one.
    std::string ListedDefault() {
        const std::vector<OutputDevice> outputs = control->GetOutputDevices();
        const auto defaults = std::count_if(outputs.begin(), outputs.end(), [](auto& o) { return o.isDefault; });
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this method returns
        // a string. The dereference of found below is guarded by the same count, as found is the
        // end iterator when no output is the default.
        EXPECT_EQ(1, defaults);
        const auto found = std::find_if(outputs.begin(), outputs.end(), [](auto& o) { return o.isDefault; });
        return defaults == 1 ? found->id : std::string();
    }

    EndpointVolumeBackend* backend = nullptr;
    std::unique_ptr<VolumeControl> control;
};

// The ids of the system's active capture endpoints, asked of the system directly.
std::vector<std::string> ActiveCaptureIds() {
    std::vector<std::string> ids;
    ComPtr<IMMDeviceEnumerator> enumerator;
    ComPtr<IMMDeviceCollection> devices;
    UINT count = 0;
    // COM must already be initialised on the calling thread. The chain stops at the first failure,
    // so no call is made through a pointer that an earlier step left null.
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&enumerator))) ||
        FAILED(enumerator->EnumAudioEndpoints(eCapture, DEVICE_STATE_ACTIVE, &devices)) ||
        FAILED(devices->GetCount(&count))) {
        ADD_FAILURE() << "the capture endpoints could not be listed";
        return ids;
    }
    for (UINT i = 0; i < count; ++i) {
        ComPtr<IMMDevice> device;
        LPWSTR id = nullptr;
        // A device that cannot be fetched is left out rather than failing the test. GetId
        // allocates the string with the COM task allocator, so it is freed here once it has been
        // converted.
        if (FAILED(devices->Item(i, &device)) || FAILED(device->GetId(&id))) continue;
        ids.push_back(Utf8FromWide(id));
        CoTaskMemFree(id);
    }
    return ids;
}

DWORD CauseCode(const VolumeControl::SetOutputDeviceError& error) {
    // Also null when there is no cause at all. The 0 returned then matches neither code the tests
    // look for, so an error of another kind still fails them.
    const auto* cause = dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
    return cause ? cause->Code() : 0;
}

TEST_F(OutputChoiceDeviceTest, ListsTheOutputsWithTheOneInUseAsTheOnlyDefault) {
    const std::vector<OutputDevice> outputs = control->GetOutputDevices();
    ASSERT_FALSE(outputs.empty()) << "the backend opened an output, but none is listed";
    std::set<std::string> ids;
    for (const OutputDevice& output : outputs) {
        EXPECT_FALSE(output.id.empty());
        EXPECT_FALSE(output.name.empty()) << output.id;
        // insert gives false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(output.id).second) << "listed twice: " << output.id;
    }
    EXPECT_EQ(backend->ControlledOutputId(), ListedDefault());
}

// Ids that are no active output's, a capture endpoint's among them.
TEST_F(OutputChoiceDeviceTest, OutputsThatAreNotThereAreRefusedAndTheBackendCarriesOn) {
    const std::string inUse = backend->ControlledOutputId();
    ASSERT_FALSE(inUse.empty());
    // The id in use with one more character would slip through a comparison by prefix, and the
    // bytes ff and fe never occur in valid UTF-8.
    std::vector<std::string> unknown = {"", inUse + "0", "{0.0.0.00000000}.{00000000-0000-0000-0000-000000000000}",
                                        "\xff\xfe"};
    for (const std::string& capture : ActiveCaptureIds()) unknown.push_back(capture);
    for (const std::string& id : unknown) {
        SCOPED_TRACE(id);
        try {
            control->SetDefaultOutputDevice(id);
            // Not FAIL, which would leave the test here: the checks below and the remaining ids
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const VolumeControl::SetOutputDeviceError& error) {
            // The macro turns the Win32 code 1168 (0x490) into 0x80070490, a negative HRESULT,
            // hence the cast to compare it with a DWORD.
            EXPECT_EQ(static_cast<DWORD>(HRESULT_FROM_WIN32(ERROR_NOT_FOUND)), CauseCode(error));
        }
        EXPECT_EQ(inUse, backend->ControlledOutputId());
        EXPECT_LE(control->GetLevel(), 100u);
    }
    EXPECT_EQ(inUse, ListedDefault());
}

// The one in use first, then every other output, and the one in use again,
// so that the system ends as it began.
TEST_F(OutputChoiceDeviceTest, AChosenOutputBecomesTheDefaultInUse) {
    const std::string original = backend->ControlledOutputId();
    // With outputs A, B and C and B in use, the choices become B, A, C, B; with B alone, just B.
    std::vector<std::string> choices = {original};
    for (const OutputDevice& output : control->GetOutputDevices())
        if (output.id != original) choices.push_back(output.id);
    if (choices.size() > 1) choices.push_back(original);
    for (const std::string& id : choices) {
        SCOPED_TRACE(id);
        try {
            control->SetDefaultOutputDevice(id);
        } catch (const VolumeControl::SetOutputDeviceError& error) {
            // Any other cause is rethrown and fails the test. As the original is the first choice,
            // a missing class shows up before another output has been chosen.
            if (CauseCode(error) != static_cast<DWORD>(REGDB_E_CLASSNOTREG)) throw;
            ASSERT_EQ(original, backend->ControlledOutputId());
            GTEST_SKIP() << "this system has no audio policy-configuration object (Wine has none): making an "
                            "output the default, even the one in use, fails with SetOutputDeviceError, class not "
                            "registered";
        }
        // No messages are pumped before these checks, so the switch must be complete when the call
        // returns.
        EXPECT_EQ(id, backend->ControlledOutputId());
        EXPECT_EQ(id, ListedDefault());
        EXPECT_LE(control->GetLevel(), 100u);
    }
}

}  // namespace
