// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPlatform.h"

#include "input/DesktopShortcuts.h"

#include <wx/translation.h>
#include <wx/utils.h>

wxString GetHelpPageCharset() { return "UTF-8"; }

// X11 lets another client watch the mouse but not take an event away from the
// window under the pointer while that window holds the pointer because one of
// its buttons is down.
wxString GetMouseLimitNote() {
    return wxGetTranslation(
        "With X11, a wheel turn or click made while a mouse button is held also reaches the window under the "
        "pointer; use the modifier keys when that window must not see it.");
}

// In a Wayland session Sonari runs through XWayland, and the compositor keeps
// the keyboard and the pointer from X11 programs unless one of theirs has the focus.
namespace {

bool InWaylandSession() {
    wxString wayland;
    return wxGetEnv("WAYLAND_DISPLAY", &wayland) && !wayland.empty();
}

}  // namespace

// Keys bound in the desktop's own settings to the command line's actions
// work whatever has the focus.
wxString GetSessionNote() {
    if (!InWaylandSession()) return "";
    if (DesktopShortcuts::AnyInUse()) {
        return wxGetTranslation(
                   "In this Wayland session Sonari runs through XWayland, and the desktop binds its hot keys as global "
                   "shortcuts: they work whatever window has the focus, on the keys the desktop's own shortcut settings "
                   "show for Sonari. The mouse wheel with keys or buttons held reaches Sonari only over the windows of "
                   "X11 programs; the wheel over the tray icon works everywhere.") +
               " " +
               wxGetTranslation(
                   "The desktop binds each key as it is, so the finer steps of the increase and decrease keys with "
                   "Shift held work over the windows of X11 programs only.");
    }
    return wxGetTranslation(
               "In this Wayland session Sonari runs through XWayland. Its tray icon with the menu and the wheel over "
               "it, the on-screen display and the following of every volume change work as under X11. The hot keys "
               "and the mouse wheel with keys or buttons held reach Sonari only while a window of an X11 program "
               "has the focus, unless the desktop passes them on to X11 programs.") +
           " " +
           wxGetTranslation(
               "To have keys that work everywhere, bind them in the desktop's own keyboard settings to commands "
               "such as \"sonari --volume-up\"; \"sonari --help\" lists them all.");
}

wxString GetMouseSessionNote() {
    if (!InWaylandSession()) return "";
    return wxGetTranslation(
        "In this Wayland session the mouse wheel and buttons with these keys held reach Sonari only over the "
        "windows of X11 programs. The wheel over the tray icon works everywhere.");
}
