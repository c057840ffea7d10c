// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"
#include "ui/options/Page.h"

class ModifiersGroup;
class MouseHotKeysGroup;
class wxCheckBox;
class wxStaticText;

// The third options page: whether and with which held keys the mouse changes
// the volume, with the resulting mouse commands shown live. It refuses an
// empty key choice and warns when fewer than two keys are chosen.
class MousePage : public Page {
public:
    explicit MousePage(wxWindow* parent);

    // Brings the controls into the state the "Don't use mouse" box and the
    // shown modifiers require: the key group's enabling, the texts, the warning.
    void ApplyRules();

    wxCheckBox& DontUseMouseBox() const { return *dontUseMouse_; }
    ModifiersGroup& KeysGroup() const { return *keys_; }
    MouseHotKeysGroup& HotKeysGroup() const { return *hotKeys_; }
    wxStaticText& WarningText() const { return *warning_; }

private:
    void OnDontUseMouseClicked();
    void OnModifiersChanged(Modifiers chosen);
    void ApplyWarningRule();

    wxCheckBox* dontUseMouse_ = nullptr;
    ModifiersGroup* keys_ = nullptr;
    MouseHotKeysGroup* hotKeys_ = nullptr;
    wxStaticText* warning_ = nullptr;
};
