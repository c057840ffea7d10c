// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpRows.h"

#include <wx/translation.h>

namespace {

// Turns the hot keys and mouse modifiers into the rows of the help table, as pairs of HTML
// fragments. The KeySequence overload of MakeHelpRows only converts each sequence to text and
// passes on to the text overload, which sets the order of the rows. Key texts go through
// EscapeHtml there, while the button phrases are added as they stand because their &nbsp; is
// already markup.
wxString EscapeHtml(const wxString& text) {
    wxString escaped;
    for (const wxUniChar c : text) {
        // Each character is replaced once in a single pass, so "<" becomes "&lt;" and the new
        // ampersand is not escaped again.
        if (c == '&') escaped += "&amp;";
        else if (c == '<') escaped += "&lt;";
        else if (c == '>') escaped += "&gt;";
        else if (c == '"') escaped += "&quot;";
        else escaped += c;
    }
    return escaped;
}

}  // namespace

HelpRows MakeHelpRows(const std::array<KeySequence, HotKeyCount>& keys, const Modifiers& mouseModifiers) {
    std::array<wxString, HotKeyCount> texts;
    // The index is the HotKeyIds value, and the other overload looks the texts up by it.
    for (std::size_t id = 0; id < HotKeyCount; ++id) texts[id] = keys[id].ToString();
    return MakeHelpRows(texts, mouseModifiers);
}

HelpRows MakeHelpRows(const std::array<wxString, HotKeyCount>& keyTexts, const Modifiers& mouseModifiers) {
    const wxString mouse = mouseModifiers.ToString();
    const auto keyText = [&](HotKeyIds id) { return EscapeHtml(keyTexts[id]); };
    const auto withButton = [&](HotKeyIds id, const wxString& button) {
        // With key text K and mouse text M, the mute row reads "K, M + Middle&nbsp;Button".
        return keyText(id) + ", " + mouse + button;
    };

    HelpRows rows;
    // One row for each command, plus the wheel row, which has no id.
    rows.reserve(HotKeyCount + 1);
    rows.emplace_back(wxGetTranslation("Volume Up/Down"), mouse + wxGetTranslation(" + Mouse&nbsp;Wheel"));
    rows.emplace_back(GetTranslatedHotKeyDescription(IncVolume),
                      withButton(IncVolume, wxGetTranslation(" + Left&nbsp;Button")));
    rows.emplace_back(GetTranslatedHotKeyDescription(DecVolume),
                      withButton(DecVolume, wxGetTranslation(" + Right&nbsp;Button")));
    // Relies on the ids from SetVolume10 to SetVolume100 being consecutive.
    for (int id = SetVolume10; id <= SetVolume100; ++id) {
        const auto setVolume = static_cast<HotKeyIds>(id);
        rows.emplace_back(GetTranslatedHotKeyDescription(setVolume), keyText(setVolume));
    }
    rows.emplace_back(GetTranslatedHotKeyDescription(MuteSound),
                      withButton(MuteSound, wxGetTranslation(" + Middle&nbsp;Button")));
    rows.emplace_back(GetTranslatedHotKeyDescription(ShowOptions), keyText(ShowOptions));
    rows.emplace_back(GetTranslatedHotKeyDescription(Exit), keyText(Exit));
    rows.emplace_back(GetTranslatedHotKeyDescription(NextOutputDevice), keyText(NextOutputDevice));
    return rows;
}
