// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseEventSource.h"

#include "core/windows/WindowsError.h"
#include "input/MouseHook.h"

#include <windows.h>

// A low-level mouse hook, called on the installing (GUI) thread inside its
// message retrieval. It reads the settings at every event, so Apply has
// nothing to do.
namespace {

// The system calls the hook procedure without any context pointer, so the owner is reached through
// this global. It holds one owner at a time; while it is null, events are passed on.
MouseHook* hookOwner = nullptr;

// GetKeyState sets the top bit of its 16-bit result for a key that is down, which makes the value
// negative.
bool IsDown(int key) noexcept { return GetKeyState(key) < 0; }

MouseInputState HeldNow() noexcept {
    std::uint16_t held = 0;
    if (IsDown(VK_CONTROL)) held |= Modifiers::Ctrl;
    if (IsDown(VK_SHIFT)) held |= Modifiers::Shift;
    if (IsDown(VK_MENU)) held |= Modifiers::Alt;
    if (IsDown(VK_LWIN) || IsDown(VK_RWIN)) held |= Modifiers::Win;
    return {Modifiers(held), IsDown(VK_LBUTTON), IsDown(VK_RBUTTON)};
}

LRESULT CALLBACK OnMouseEvent(int code, WPARAM wParam, LPARAM lParam) {
    // Windows requires a negative code to be passed on without processing.
    if (code < 0 || !hookOwner) return CallNextHookEx(nullptr, code, wParam, lParam);
    MouseEventKind kind = MouseEventKind::Other;
    int delta = 0;
    switch (wParam) {
        case WM_LBUTTONDOWN: kind = MouseEventKind::LeftButtonDown; break;
        case WM_RBUTTONDOWN: kind = MouseEventKind::RightButtonDown; break;
        case WM_MBUTTONDOWN: kind = MouseEventKind::MiddleButtonDown; break;
        case WM_MOUSEWHEEL:
            kind = MouseEventKind::Wheel;
            // The high word is a signed distance: one notch down arrives as 0xFF88, which the cast
            // turns into -120 instead of 65416.
            delta = static_cast<short>(HIWORD(reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->mouseData));
            break;
        default: break;
    }
    switch (hookOwner->Process(kind, delta, HeldNow()).result) {
        // A nonzero result keeps the event from the target window.
        case MouseDecision::Swallow: return 1;
        // Zero without CallNextHookEx lets the window have the event but skips the other hooks in
        // the chain.
        case MouseDecision::Deliver: return 0;
        case MouseDecision::PassOn: break;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

struct MouseEventSource::Impl {
    HHOOK hook = nullptr;
};

MouseEventSource::MouseEventSource(MouseHook& hook, const MouseSettings&) : impl_(std::make_unique<Impl>()) {
    impl_->hook = SetWindowsHookExW(WH_MOUSE_LL, OnMouseEvent, GetModuleHandleW(nullptr), 0);
    if (!impl_->hook) throw WinUtil::WindowsError();
    // Set only once the hook is installed, so a failed construction leaves no pointer to its
    // MouseHook here.
    hookOwner = &hook;
}

MouseEventSource::~MouseEventSource() {
    hookOwner = nullptr;
    UnhookWindowsHookEx(impl_->hook);
}

void MouseEventSource::Apply(const MouseSettings&) noexcept {}
