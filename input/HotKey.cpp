#include "input/HotKey.h"

#include "app/WindowsMessageMonitor.h"
#include "input/SystemHotKeys.h"

namespace {

// The next registration id of the process; only a successful registration uses one.
int nextRegistrationId = 0;

}  // namespace

HotKey::HotKey(const KeySequence& sequence)
    : keySequence_(sequence), pressed_(std::make_shared<PressedSignal>()) {
    try {
        SystemHotKeys::Register(nextRegistrationId, keySequence_);
    } catch (const SystemHotKeys::UnavailableError&) {
        FatalError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(keySequence_);
        throw error;
    } catch (...) {
        RegisterError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(keySequence_);
        throw error;
    }
    registrationId_ = nextRegistrationId++;

    try {
        monitorConnection_ = WindowsMessageMonitor::Instance().Connect(
            WM_HOTKEY, [this](const MSG& message) { OnHotKeyMessage(message); });
    } catch (const WindowsMessageMonitor::CreateError&) {
        SystemHotKeys::Unregister(registrationId_);
        FatalError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(keySequence_);
        throw error;
    } catch (...) {
        SystemHotKeys::Unregister(registrationId_);
        CreateError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(keySequence_);
        throw error;
    }
}

HotKey::~HotKey() {
    monitorConnection_.disconnect();
    SystemHotKeys::Unregister(registrationId_);
}

boost::signals2::connection HotKey::ConnectPressed(const PressedHandler& handler) {
    try {
        return pressed_->connect(handler);
    } catch (const std::exception&) {
        ConnectError error;
        Core::SetCauseFromStdException(error);
        error << SignalNameInfo("Pressed") << KeySequenceInfo(keySequence_);
        throw error;
    }
}

void HotKey::OnHotKeyMessage(const MSG& message) const {
    // Every hot key with this sequence fires, whatever id the message names.
    const KeySequence pressed(Modifiers::FromRegistrationFlags(LOWORD(message.lParam)),
                              VirtualKey(HIWORD(message.lParam)));
    if (pressed != keySequence_) return;
    const std::shared_ptr<PressedSignal> signal = pressed_;
    (*signal)();
}
