// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/OptionsTargets.h"

class HotKeysPage;
class OptionsDialog;

// The commands that live only while the options dialog is open.

// Applies the dialog's settings in order; stops at the first failure, reports
// it, and saves whatever changed before it. True when everything was applied.
class ApplyOptionsCommand {
public:
    ApplyOptionsCommand(const OptionsTargets& targets, OptionsDialog& optionsDialog)
        : targets(targets), optionsDialog(optionsDialog) {}

    bool operator()() const;

    OptionsTargets targets;
    OptionsDialog& optionsDialog;
};

// Lets the user capture a new hot key for the selected row.
class EditHotKeyCommand {
public:
    explicit EditHotKeyCommand(HotKeysPage& hotKeysPage) : hotKeysPage(hotKeysPage) {}

    void operator()() const;

    HotKeysPage& hotKeysPage;
};

// Puts the default hot keys on the page, pending where they differ from those in force.
class RestoreDefaultHotKeysCommand {
public:
    RestoreDefaultHotKeysCommand(const HotKeyList& hotKeys, HotKeysPage& hotKeysPage)
        : hotKeys(hotKeys), hotKeysPage(hotKeysPage) {}

    void operator()() const;

    const HotKeyList& hotKeys;
    HotKeysPage& hotKeysPage;
};

// Fills the open dialog from the settings in force and connects the transparency preview.
void FillOptionsDialog(const OptionsTargets& targets, OptionsDialog& dialog);
