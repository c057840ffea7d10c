// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TraySize.h"

#include <windows.h>

// The notification area shows small icons at the system's size for the
// primary screen's resolution, which a program aware of the resolution is
// told; the picture is drawn at that size instead of stretched from 16.
namespace {

constexpr UINT NormalDpi = 96;

// Windows 10 1607 and later tell the system's resolution directly.
UINT SystemDpi() {
    using GetDpiForSystemFunction = UINT(WINAPI*)();
    static const auto getDpiForSystem = reinterpret_cast<GetDpiForSystemFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    if (getDpiForSystem) return getDpiForSystem();
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : NormalDpi;
}

}  // namespace

struct TraySize::Impl {};

TraySize::TraySize(Handler) {}
TraySize::~TraySize() = default;

int TraySize::Pixels() const {
    using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
    static const auto getSystemMetricsForDpi = reinterpret_cast<GetSystemMetricsForDpiFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    const int pixels =
        getSystemMetricsForDpi ? getSystemMetricsForDpi(SM_CXSMICON, SystemDpi()) : GetSystemMetrics(SM_CXSMICON);
    return pixels > 0 ? pixels : Default;
}

double TraySize::Scale() const { return static_cast<double>(SystemDpi()) / NormalDpi; }

void TraySize::Attach() noexcept {}
