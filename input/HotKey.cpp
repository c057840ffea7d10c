// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/HotKey.h"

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
        // FatalError derives from Core::FatalError, not from RegisterError, so a caller that
        // tolerates a refused sequence still lets this one through.
        ThrowWithSequence<FatalError>();
    } catch (...) {
        ThrowWithSequence<RegisterError>();
    }
    registrationId_ = nextRegistrationId++;

    try {
        // The lambda captures this, which holds because the class cannot be copied and the
        // connection is cut in the destructor.
        pressConnection_ = SystemHotKeys::ConnectPressed([this](const KeySequence& pressed) { OnPressed(pressed); });
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the registration made
        // above has to be undone here.
        SystemHotKeys::Unregister(registrationId_);
        ThrowWithSequence<CreateError>();
    }
}

HotKey::~HotKey() {
    // Cut first, so that no press report reaches this object while it is being taken down.
    pressConnection_.disconnect();
    SystemHotKeys::Unregister(registrationId_);
}

template <class HotKeyError>
void HotKey::ThrowWithSequence() const {
    HotKeyError error;
    Core::SetCauseFromCurrentException(error);
    error << KeySequenceInfo(keySequence_);
    throw error;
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

void HotKey::OnPressed(const KeySequence& pressed) const {
    // Every hot key with this sequence fires, whichever registration the system reported.
    if (pressed != keySequence_) return;
    // A handler may destroy this hot key, so no member may be touched once the signal has run.
    const std::shared_ptr<PressedSignal> signal = pressed_;
    (*signal)();
}
