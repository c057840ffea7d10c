// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class GeneralPage;
class HotKeyList;
class HotKeysPage;
class MousePage;
class OptionsDialog;
struct Config;
struct GeneralConfig;
struct HotKeysConfig;
struct MouseConfig;

// Shows the settings in the options dialog's pages. The program fills the
// dialog it opens with these, and the options demo fills its screenshots.

// The languages with a catalogue in the settings' folder, the chosen one
// selected (English when its catalogue is gone), and the general choices.
// Throws std::filesystem::filesystem_error when the folder cannot be read.
void FillGeneralPage(GeneralPage& page, const GeneralConfig& general);
// The language the General page shows for these settings: the configured one
// where its catalogue is in the folder, else English, which is built in (and
// the configured one when the folder cannot be read). A page showing it is
// unchanged, whatever variant of English is configured.
int GetShownLanguageId(const GeneralConfig& general) noexcept;
// Each command's hot key in force, or its configured sequence marked as not
// registered when the command has none. Throws HotKeysPage::SetHotKeyError.
void FillHotKeysPage(HotKeysPage& page, const HotKeysConfig& configured, const HotKeyList& inForce);
void FillMousePage(MousePage& page, const MouseConfig& mouse);

// All three pages.
void FillOptionsDialog(OptionsDialog& dialog, const Config& settings, const HotKeyList& hotKeys);
