// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemoteControl.h"

#include "core/GuiThread.h"
#include "core/Log.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

// A message-only window of its own class receives WM_COPYDATA from another
// start of the program. Windows finds such windows only among those of the
// caller's own session and desktop, so no other user's Sonari is reached.
namespace {

constexpr const wchar_t* WindowClass = L"SonariRemoteControl";
constexpr ULONG_PTR RequestMark = 0x534F4E31;  // "SON1": the layout below
constexpr DWORD SendTimeout = 10000;          // ms; the receiver answers at once

// What travels in the message: the action and the level, as two 32-bit numbers.
struct Message {
    std::uint32_t action;
    std::uint32_t level;
};

RemoteControl::Handler* handler = nullptr;
std::weak_ptr<bool> handlerAlive;

LRESULT CALLBACK OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA) return DefWindowProcW(hwnd, message, wParam, lParam);
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    Message received{};
    if (data.dwData != RequestMark || data.cbData != sizeof received || !data.lpData) return FALSE;
    std::memcpy(&received, data.lpData, sizeof received);
    const auto action = static_cast<RemoteRequest::Action>(received.action);
    if (received.action > static_cast<std::uint32_t>(RemoteRequest::Action::Quit) || received.level > 100 || !handler)
        return FALSE;
    // After the answer: the options dialog runs a modal loop, and the sender waits for the answer.
    GuiThread::PostWhileAlive(handlerAlive, [request = RemoteRequest{action, received.level}] {
        if (handler) (*handler)(request);
    });
    return TRUE;
}

}  // namespace

struct RemoteControl::Impl {
    Handler handler;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    HWND window = nullptr;
};

RemoteControl::RemoteControl(Handler onRequest) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(onRequest);
    handler = &impl_->handler;
    handlerAlive = impl_->alive;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = OnWindowMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = WindowClass;
    if (RegisterClassExW(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
        impl_->window = CreateWindowExW(0, WindowClass, L"Sonari", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        windowClass.hInstance, nullptr);
    }
    if (!impl_->window) Core::LogWarning("no window for requests from the command line; sonari.exe --volume-up and the like will not reach this Sonari");
}

RemoteControl::~RemoteControl() {
    *impl_->alive = false;
    handler = nullptr;
    if (impl_->window) DestroyWindow(impl_->window);
}

SendResult SendToRunningSonari(const RemoteRequest& request, std::string& error) {
    const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, WindowClass, nullptr);
    if (!window) return SendResult::NoneRunning;
    Message message{static_cast<std::uint32_t>(request.action), request.level};
    COPYDATASTRUCT data{RequestMark, sizeof message, &message};
    DWORD_PTR answer = FALSE;
    if (!SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, SendTimeout,
                             &answer)) {
        error = "the running Sonari did not answer";
        return SendResult::Failed;
    }
    if (answer != TRUE) {
        error = "the running Sonari refused the request";
        return SendResult::Failed;
    }
    return SendResult::Delivered;
}
