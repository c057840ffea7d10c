#include "audio/linux/EPVolumeControl.h"

#include "app/WindowsMessageMonitor.h"
#include "audio/VolumeControl.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/linux/SinkConnection.h"
#include "audio/linux/SinkVolume.h"

#include <pulse/error.h>

#include <atomic>

namespace {

// Messages that carry the backend's reports to the GUI thread: wParam is the
// backend's token, lParam the new level or mute state.
constexpr UINT EndpointLevelMessage = WM_USER + 0x100;
constexpr UINT EndpointMuteMessage = WM_USER + 0x101;

std::uintptr_t NextToken() {
    static std::atomic<std::uintptr_t> last{0};
    return ++last;
}

}  // namespace

EPVolumeControl::EPVolumeControl() : token_(NextToken()) {
    sink_ = Core::WrapFailures<VolumeControl::CreateError>([] { return std::make_unique<SinkConnection>(); });
    // In this order; their own errors leave the constructor as they are.
    const unsigned level = GetLevel();
    const bool muted = IsMuted();
    const std::uintptr_t token = token_;
    callback_ = std::make_unique<AudioEndpointVolumeCallback>(
        level, muted,
        [token](unsigned changed) { PostGuiThreadMessage(EndpointLevelMessage, token, static_cast<LPARAM>(changed)); },
        [token](bool changed) { PostGuiThreadMessage(EndpointMuteMessage, token, changed ? 1 : 0); });

    WindowsMessageMonitor* monitor = nullptr;
    try {
        monitor = &WindowsMessageMonitor::Instance();
    } catch (...) {
        VolumeControl::FatalError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
    Core::WrapFailures<VolumeControl::CreateError>([&] {
        levelConnection_ = monitor->Connect(EndpointLevelMessage, [this](const MSG& message) {
            if (message.wParam == token_) NotifyLevelChanged(static_cast<unsigned>(message.lParam));
        });
        muteConnection_ = monitor->Connect(EndpointMuteMessage, [this](const MSG& message) {
            if (message.wParam == token_) NotifySoundMuted(message.lParam != 0);
        });
        sink_->Subscribe([this](const SinkReading& reading, bool reconnected) {
            OnSinkChanged(ScalarFromSinkVolume(reading.volume), reading.muted, reconnected);
        });
    });
}

EPVolumeControl::~EPVolumeControl() {
    // The library's thread must stop before the rule it feeds goes away.
    sink_.reset();
}

// On the client library's thread.
void EPVolumeControl::OnSinkChanged(float scalar, bool muted, bool reconnected) {
    const EndpointVolumeRecord record{scalar, muted};
    callback_->OnNotify(&record);
    // After the server came back both may have changed meanwhile: the second
    // pass reports the level that the first one left for later.
    if (reconnected) callback_->OnNotify(&record);
}

void EPVolumeControl::SetLevel(unsigned level) {
    Core::WrapFailures<VolumeControl::SetLevelError>([&] {
        // The server would take volumes above the normal one; the endpoint refuses them.
        if (level > 100) throw Core::SystemError(PA_ERR_INVALID, PulseAudioCategory());
        sink_->SetVolume(SinkVolumeFromLevel(level));
    });
}

unsigned EPVolumeControl::GetLevel() {
    return Core::WrapFailures<VolumeControl::GetLevelError>([&] { return LevelFromSinkVolume(sink_->Read().volume); });
}

bool EPVolumeControl::IsMuted() {
    return Core::WrapFailures<VolumeControl::IsMutedError>([&] { return sink_->Read().muted; });
}

void EPVolumeControl::Mute(bool mute) {
    Core::WrapFailures<VolumeControl::MuteError>([&] { sink_->SetMute(mute); });
}
