#pragma once

// The few Windows message types and constants that portable code speaks in:
// message records, message numbers and hot-key registration flags. On Windows
// they come from the system's headers; elsewhere they are defined here with the
// same names and values so that the portable logic reads the same everywhere.

#if defined(_WIN32)
#include <windows.h>
#else
#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using HWND = void*;

struct POINT {
    long x;
    long y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HOTKEY = 0x0312;
inline constexpr UINT MM_MIXM_CONTROL_CHANGE = 0x03D1;
inline constexpr UINT WM_USER = 0x0400;

inline constexpr UINT MOD_ALT = 0x1;
inline constexpr UINT MOD_CONTROL = 0x2;
inline constexpr UINT MOD_SHIFT = 0x4;
inline constexpr UINT MOD_WIN = 0x8;

constexpr std::uint16_t LOWORD(std::uintptr_t value) { return static_cast<std::uint16_t>(value & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t value) { return static_cast<std::uint16_t>((value >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(std::uint16_t low, std::uint16_t high) {
    return static_cast<LPARAM>(static_cast<std::uint32_t>(low) | (static_cast<std::uint32_t>(high) << 16));
}
#endif
