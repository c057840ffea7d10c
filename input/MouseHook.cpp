// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseHook.h"

#include "core/Connect.h"
#include "core/GuiThread.h"
#include "input/MouseEventSource.h"

// Takes mouse events from the platform source, answers each with a decision and passes the
// program's own ones on as signals. Process filters an event against the current settings and
// returns at once; for an event meant for the program it also posts Report, which later raises the
// signal matching the event code. In the other direction, a changed setting goes through
// OnSettingsChanged to the source.
MouseHook& MouseHook::Instance() {
    // A failed construction leaves no instance, so the next call tries again.
    // Finished after the platform's connection it uses, so it is also
    // destroyed before that at exit.
    static const std::unique_ptr<MouseHook> hook(new MouseHook());
    return *hook;
}

MouseHook::MouseHook() {
    // Built in the body, not in the initialiser list: Modifiers is declared after source_, so
    // GetSettings would otherwise read it before it was constructed.
    source_ = Core::WrapFailures<CreateError>([this] { return std::make_unique<MouseEventSource>(*this, GetSettings()); });
}

// Defaulted here because destroying source_ needs the complete MouseEventSource, which the header
// only forward-declares.
MouseHook::~MouseHook() = default;

MouseSettings MouseHook::GetSettings() const noexcept {
    return {IsMouseEnabled.Get(), UseMouseButtons.Get(), Modifiers.Get()};
}

void MouseHook::OnSettingsChanged() noexcept {
    // source_ stays null until the constructor has finished building the source.
    if (source_) source_->Apply(GetSettings());
}

MouseDecision MouseHook::Process(MouseEventKind kind, int wheelDelta, const MouseInputState& state) const noexcept {
    // Settings are read afresh for each event. The posted work copies the code and the held
    // modifiers, since state is a reference it may outlive.
    const MouseDecision decision = FilterMouseEvent(GetSettings(), kind, wheelDelta, state);
    // The hook lives until the process ends, so the posted work may keep a plain pointer.
    if (decision.IsMeantForProgram())
        GuiThread::Post([this, code = decision.eventCode, held = state.held] { Report(code, held); });
    return decision;
}

void MouseHook::Report(int eventCode, const ::Modifiers& held) const {
    switch (eventCode) {
        case MouseLeftButton: leftButtonClicked_(held); break;
        case MouseMiddleButton: middleButtonClicked_(held); break;
        case MouseRightButton: rightButtonClicked_(held); break;
        case MouseWheelUp: wheelScrolledUp_(held); break;
        case MouseWheelDown: wheelScrolledDown_(held); break;
        default: break;
    }
}

boost::signals2::connection MouseHook::ConnectLeftButtonClicked(const ClickHandler& handler) {
    return Core::ConnectSignal<ConnectError>(leftButtonClicked_, handler, "LeftButtonClicked");
}

boost::signals2::connection MouseHook::ConnectMiddleButtonClicked(const ClickHandler& handler) {
    return Core::ConnectSignal<ConnectError>(middleButtonClicked_, handler, "MiddleButtonClicked");
}

boost::signals2::connection MouseHook::ConnectRightButtonClicked(const ClickHandler& handler) {
    return Core::ConnectSignal<ConnectError>(rightButtonClicked_, handler, "RightButtonClicked");
}

boost::signals2::connection MouseHook::ConnectWheelScrolledUp(const ClickHandler& handler) {
    return Core::ConnectSignal<ConnectError>(wheelScrolledUp_, handler, "WheelScrolledUp");
}

boost::signals2::connection MouseHook::ConnectWheelScrolledDown(const ClickHandler& handler) {
    return Core::ConnectSignal<ConnectError>(wheelScrolledDown_, handler, "WheelScrolledDown");
}
