// SPDX-License-Identifier: GPL-3.0-or-later
// The notification area of the shell's taskbar: the shell draws the icons and
// passes the mouse on them to their owners as the icons' callback messages.
// Input goes in through SendInput; popped-up menus are the system's.

#include "ui/tests/TrayArea.h"

#include "testing/windows/KeyPresses.h"
#include "ui/tests/windows/ScreenPixels.h"

#include <wx/menu.h>

#include <windows.h>
#include <shellapi.h>

#include <set>
#include <string>
#include <vector>

namespace TrayArea {

namespace {

// The toolkit gives every tray icon of its hidden window this id.
constexpr UINT ToolkitIconId = 99;

HWND Taskbar() {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    return taskbar && IsWindowVisible(taskbar) ? taskbar : nullptr;
}

// Where the shell says it shows an icon of one of this thread's windows.
bool PlaceFromShell(RECT& place) {
    struct Search {
        RECT* place;
        bool found;
    } search{&place, false};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            NOTIFYICONIDENTIFIER icon{};
            icon.cbSize = sizeof icon;
            icon.hWnd = window;
            icon.uID = ToolkitIconId;
            search.found = Shell_NotifyIconGetRect(&icon, search.place) == S_OK;
            return !search.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Wine's shell does not say where its icons are: its taskbar draws them in a
// row from its right end, each a small icon inside a border of two pixels.
// The test's icon is the only one there, so it is at that end.
RECT RightmostPlace(HWND taskbar) {
    RECT bar{};
    GetWindowRect(taskbar, &bar);
    const int width = GetSystemMetrics(SM_CXSMICON) + 4, height = GetSystemMetrics(SM_CYSMICON) + 4;
    return {bar.right - width, bar.top, bar.right, bar.top + height};
}

// An icon's place shows a picture, not the taskbar's one plain colour.
bool ShowsPicture(const RECT& place) {
    const std::vector<DWORD> pixels = ScreenPixels(place);
    return std::set<DWORD>(pixels.begin(), pixels.end()).size() > 2;
}

INPUT Mouse(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = x;
    input.mi.dy = y;
    return input;
}

// A move to the middle of `place`, in the normalised coordinates absolute moves take.
INPUT MoveTo(const wxRect& place) {
    const LONG x = place.x + place.width / 2, y = place.y + place.height / 2;
    return Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1),
                 y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1));
}

WORD VirtualKeyOf(const std::string& name) {
    if (name == "Escape") return VK_ESCAPE;
    if (name == "Return") return VK_RETURN;
    if (name == "Down") return VK_DOWN;
    if (name == "Up") return VK_UP;
    if (name == "Right") return VK_RIGHT;
    if (name == "Left") return VK_LEFT;
    return 0;
}

// The system's window that shows `menu` popped up, or nullptr.
HWND PopupWindowOf(HMENU menu) {
    struct Search {
        HMENU menu;
        HWND window;
    } search{menu, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wstring(name) == L"#32768" && IsWindowVisible(window) &&
                reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) == search.menu) {
                search.window = window;
            }
            return !search.window;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}

}  // namespace

wxRect IconPlace() {
    RECT place{};
    if (!PlaceFromShell(place)) {
        HWND taskbar = Taskbar();
        if (!taskbar) return {};
        place = RightmostPlace(taskbar);
    }
    if (!ShowsPicture(place)) return {};
    return {place.left, place.top, place.right - place.left, place.bottom - place.top};
}

bool ShowsNoIcon() { return IconPlace().IsEmpty(); }

void Click(const wxRect& place, Button button) {
    const bool left = button == Button::Left;
    SendInputs({MoveTo(place), Mouse(left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN),
          Mouse(left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP)});
}

// Both clicks at once: well within the system's double-click time.
void DoubleClick(const wxRect& place) {
    SendInputs({MoveTo(place), Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP), Mouse(MOUSEEVENTF_LEFTDOWN),
          Mouse(MOUSEEVENTF_LEFTUP)});
}

void Type(const std::vector<std::string>& keys) {
    std::vector<INPUT> inputs;
    for (const std::string& key : keys) {
        const std::vector<INPUT> pressed = KeyPresses({VirtualKeyOf(key)});
        inputs.insert(inputs.end(), pressed.begin(), pressed.end());
    }
    SendInputs(inputs);
}

std::vector<std::string> ShownEntries(wxMenu& menu) {
    const auto handle = static_cast<HMENU>(menu.GetHMenu());
    if (!handle || !PopupWindowOf(handle)) return {};
    std::vector<std::string> labels;
    const int count = GetMenuItemCount(handle);
    for (int position = 0; position < count; ++position) {
        wchar_t label[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = label;
        item.cch = 255;
        GetMenuItemInfoW(handle, static_cast<UINT>(position), TRUE, &item);
        labels.push_back(item.fType & MFT_SEPARATOR ? "" : wxString(label).utf8_string());
    }
    return labels;
}

}  // namespace TrayArea
