#include "input/MouseHook.h"

#include "app/WindowsMessageMonitor.h"
#include "core/Connect.h"
#include "input/MouseEventSource.h"

MouseHook& MouseHook::Instance() {
    // A failed construction leaves no instance, so the next call tries again.
    // Finished after the X connection and the monitor it uses, so it is also
    // destroyed before them at exit.
    static const std::unique_ptr<MouseHook> hook(new MouseHook());
    return *hook;
}

MouseHook::MouseHook() {
    try {
        source_ = std::make_unique<MouseEventSource>(*this, GetSettings());
    } catch (...) {
        CreateError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
    try {
        monitorConnection_ =
            WindowsMessageMonitor::Instance().Connect(WM_MOUSEHOOK, [this](const MSG& message) { OnMouseMessage(message); });
    } catch (...) {
        CreateError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
}

MouseHook::~MouseHook() {
    monitorConnection_.disconnect();
    source_.reset();
}

MouseSettings MouseHook::GetSettings() const noexcept {
    return {IsMouseEnabled.Get(), UseMouseButtons.Get(), Modifiers.Get()};
}

void MouseHook::OnSettingsChanged() noexcept {
    if (source_) source_->Apply(GetSettings());
}

MouseDecision MouseHook::Process(MouseEventKind kind, int wheelDelta, const MouseInputState& state) const noexcept {
    const MouseDecision decision = FilterMouseEvent(GetSettings(), kind, wheelDelta, state);
    if (decision.IsMeantForProgram())
        PostGuiThreadMessage(WM_MOUSEHOOK, static_cast<WPARAM>(decision.eventCode),
                             static_cast<LPARAM>(state.held.ToRegistrationFlags()));
    return decision;
}

void MouseHook::OnMouseMessage(const MSG& message) {
    const ::Modifiers held = ::Modifiers::FromRegistrationFlags(static_cast<unsigned int>(message.lParam));
    switch (message.wParam) {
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
