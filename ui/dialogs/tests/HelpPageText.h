// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help pages' text as the user sees it, in the pieces each platform's
// page is made of, and a guard for the session variable the pages look at.
#include <wx/string.h>
#include <wx/utils.h>

namespace HelpPageText {

inline wxString Head(const wxString& charset) {
    return "<html><header><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset +
           "\"/></header>"
           "<body style={font-family: Helvetica, Tahoma, Verdana, sans-serif; font-size: 12px}>"
           "<font color=#001b6c><center><h3><font color=#2A63F3>";
}

const wxString OptionsLink =
    "<p>You can change any hot-key with <a href='emit:OptionsLinkClicked'>\"Options\"</a> dialog.</p>";

// The guide up to the end of its first paragraph, where a platform may add a note.
const wxString GuideStart =
    "How To Use</font></h3></center><p><font color=#2A63F3><b>1. Using mouse wheel as volume control."
    "</b></font></p><p>&nbsp;&nbsp;&nbsp;&nbsp;Press and hold down <i>Left (or Right) Mouse Button</i> "
    "(or <i>Ctrl+Alt</i> key sequence) \t\t\t\tthen just scroll mouse wheel to adjust volume level."
    "</p>";

// The rest of the guide after the first paragraph.
const wxString GuideRest =
    "<p><font color=#2A63F3><b>2. Seting volume level by single press of hot key.</b></font></p>"
    "<p>&nbsp;&nbsp;&nbsp;&nbsp;To set volume level by only single press of hotkey you can use "
    "<i>Ctrl+Alt+&lt;Number&gt;</i> key sequence. Where is the <i>&lt;Number&gt;</i> is a one of keys with "
    "numbers from \"1\" to \"9\" or \"0\". Thus, the hot key ending with \"1\" sets the volume to 10% of the "
    "maximum, the hot key, ending with \"2\" sets the volume to 20% of the maximum and so on. The hot key "
    "ending with \"0\" key sets the maximum volume level.</p><p>&nbsp;&nbsp;&nbsp;&nbsp;For example, to set "
    "volume to 50% from maximal level just press <i>Ctrl+Alt+5</i> hotkey.</p><p><font color=#2A63F3><b>3. "
    "And one more way to control the volume.</b></font></p><p>&nbsp;&nbsp;&nbsp;&nbsp;Use "
    "<i>Ctrl+Alt+Add</i> hotkey to increase the volume, and <i>Ctrl+Alt+Subtract</i> to decrease.</p><p>"
    "&nbsp;&nbsp;&nbsp;&nbsp;If you want to mute sound press <i>Ctrl+Alt+Numpad 0</i>.</p><p><font "
    "color=#2A63F3><b>Enjoy:)</b></font></p><p>All available hot keys you can see on "
    "<a href='hotKeysPage'>\"Hot-key list\"</a> page.</p>";

// The hot-key list holding the rows One, Two and Three, without its head.
const wxString ThreeRowList =
    "Hot-Key List</font></h3><p><table cellpadding='3' border='0' cellspacing='2'><th bgcolor=#2B9900><b>"
    "<font color=#ffffff>Command</font></b></th><th bgcolor=#2B9900><b><font color=#ffffff>Hot-key</font>"
    "</b></th>"
    "<tr bgcolor=#ffffff><td>One</td><td>Ctrl&nbsp;+&nbsp;A</td></tr>"
    "<tr bgcolor=#f6faff><td>Two</td><td>Ctrl&nbsp;+&nbsp;B</td></tr>"
    "<tr bgcolor=#ffffff><td>Three</td><td>Ctrl&nbsp;+&nbsp;C</td></tr>"
    "</table></p></center>" +
    OptionsLink + "<p>Back to <a href='howToUsePage'>\"How To Use\"</a> page.</p></font></body></html>";

// Sets or clears WAYLAND_DISPLAY for as long as it lives, as the caller's desktop may have it.
class WaylandSession {
public:
    explicit WaylandSession(const char* display) : had_(wxGetEnv("WAYLAND_DISPLAY", &old_)) {
        display ? wxSetEnv("WAYLAND_DISPLAY", display) : wxUnsetEnv("WAYLAND_DISPLAY");
    }
    ~WaylandSession() { had_ ? wxSetEnv("WAYLAND_DISPLAY", old_) : wxUnsetEnv("WAYLAND_DISPLAY"); }

private:
    wxString old_;
    bool had_;
};

}  // namespace HelpPageText
