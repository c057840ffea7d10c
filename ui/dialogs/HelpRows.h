// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/HotKeyIds.h"
#include "input/KeySequence.h"

#include <wx/string.h>

#include <array>
#include <utility>
#include <vector>

// One line of the hot-key table: the command and what triggers it. Both
// texts are HTML fragments.
using HelpRow = std::pair<wxString, wxString>;
using HelpRows = std::vector<HelpRow>;

// The seventeen rows of the hot-key table: the wheel first, then each command
// with its key sequence and, for the increase, decrease and mute commands,
// the mouse button that does the same with `mouseModifiers` held. The mouse
// parts are listed whether or not the mouse is in use. `keys` are the
// sequences in force: the registered hot key's, or the configured one.
HelpRows MakeHelpRows(const std::array<KeySequence, HotKeyCount>& keys, const Modifiers& mouseModifiers);
// The same with each command's trigger given as plain text (escaped here),
// such as a key the desktop bound in its own words.
HelpRows MakeHelpRows(const std::array<wxString, HotKeyCount>& keyTexts, const Modifiers& mouseModifiers);
