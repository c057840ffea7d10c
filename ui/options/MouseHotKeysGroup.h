// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

#include <wx/statbox.h>

#include <array>

class wxStaticText;
class wxStaticBoxSizer;

// The live list of what the mouse does with the chosen keys: the wheel, the
// left, right and middle buttons, each with the shown modifiers.
class MouseHotKeysGroup : public wxStaticBox {
public:
    static constexpr std::size_t RowCount = 4;

    MouseHotKeysGroup(Modifiers initial, wxWindow* parent);

    Modifiers GetShownModifiers() const noexcept { return shownModifiers_; }
    // Stores the set whose texts the group stands for; call ShowModifiers to show it.
    void SetShownModifiers(Modifiers modifiers) noexcept { shownModifiers_ = modifiers; }

    // Rewrites the four hot-key texts for the given keys.
    void ShowModifiers(Modifiers modifiers);
    // With true every row reads "Currently Is Not Used"; with false the texts
    // are rebuilt from the shown modifiers.
    void SetNotUsed(bool notUsed);

    wxString GetHotKeyText(std::size_t row) const;
    wxStaticBoxSizer* BoxSizer() const { return boxSizer_; }

private:
    Modifiers shownModifiers_;
    std::array<wxStaticText*, RowCount> hotKeyTexts_{};
    wxStaticBoxSizer* boxSizer_ = nullptr;
};
