// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsCommands.h"

#include "app/FeedbackCommands.h"
#include "app/VolumeCommands.h"
#include "audio/VolumeControl.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "input/MouseHook.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"
#include "settings/PathText.h"
#include "ui/OnscreenDisplay.h"
#include "ui/ReportError.h"
#include "ui/SystemTrayIcon.h"
#include "ui/TrayIconList.h"
#include "ui/options/EditHotKeyDialog.h"
#include "ui/options/FillOptionsDialog.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/ModifiersGroup.h"
#include "ui/options/MouseHotKeysGroup.h"
#include "ui/options/MousePage.h"
#include "ui/options/OptionsDialog.h"

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>

namespace {

// Carries the choices made in the options dialog into the running program and its configuration.
// ApplyOptionsCommand takes the general, hot key and mouse pages in turn, changes the
// application's objects through OptionsTargets, and has the file written if the configuration came
// out different. The edit and restore commands change only the hot keys page: new keys wait there
// as pending until ApplyHotKeysPage assigns them. FillOptionsDialog has to run while the dialog is
// open, as it also connects the transparency preview.
void ApplyGeneralPage(const OptionsTargets& targets, GeneralPage& page) {
    GeneralConfig& general = targets.settings.general;
    if (page.AutorunBox().GetValue() != general.AutorunAtStartup) {
        if (page.AutorunBox().GetValue()) {
            targets.host.EnableAutorun();
        } else {
            targets.host.DisableAutorun();
        }
        // Set only after the host call has returned: if that throws, the configuration keeps the
        // old value and the next Apply tries again.
        general.AutorunAtStartup = page.AutorunBox().GetValue();
    }
    if (page.DisplayTrayIconBox().GetValue() != general.DisplayTrayIcon) {
        if (page.DisplayTrayIconBox().GetValue()) {
            targets.trayIcon.Show();
        } else {
            targets.trayIcon.Hide();
        }
        general.DisplayTrayIcon = page.DisplayTrayIconBox().GetValue();
    }
    if (page.ShowPercentageBox().GetValue() != general.ShowPercentageInTrayIcon) {
        targets.trayIcons.SetShowPercentage(page.ShowPercentageBox().GetValue());
        general.ShowPercentageInTrayIcon = page.ShowPercentageBox().GetValue();
        VolumeControl& volume = targets.volumeControl;
        // While muted the icon is left alone, as a level icon would hide the muted state.
        if (!volume.IsMuted()) targets.trayIcon.SetIcon(targets.trayIcons.GetIcon(volume.GetLevel()));
    }
    // A negative id means no language to apply. The choice is compared with the language shown,
    // not with LanguageId itself, so a stored id stays untouched unless the user picks another
    // language.
    if (const int language = page.GetSelectedLanguageId(); language >= 0 && language != GetShownLanguageId(general)) {
        general.LanguageId = language;
        targets.host.SetLanguage(language);
    }
    general.OnScreenTransparency = static_cast<std::uint8_t>(page.TransparencySlider().GetValue());
    general.PlaySound = page.PlaySoundBox().GetValue();
    general.ShowOnScreenDisplay = page.ShowOnscreenDisplayBox().GetValue();
    general.VolumeChangeStep = page.VolumeChangeStepControl().GetValue();
    targets.onscreenDisplay.SetTransparency(general.OnScreenTransparency);

    // The commands keep their own copies of these settings, so without these four lines a new step
    // or flag would reach the configuration but not the hot keys and the mouse.
    targets.showOnscreenDisplay.enabled = general.ShowOnScreenDisplay;
    targets.testVolume.enabled = general.PlaySound;
    targets.incVolume.step = general.VolumeChangeStep;
    targets.decVolume.step = general.VolumeChangeStep;
}

void ApplyHotKeysPage(HotKeyList& hotKeys, HotKeysConfig& configured, HotKeysPage& page) {
    for (const auto& [id, hotKey] : page.GetPendingHotKeys()) {
        hotKeys.Assign(id, hotKey);
        // Follows Assign, so that a throw there leaves the configured key of this row as it was.
        configured[id] = hotKey->GetKeySequence();
        page.SetHotKeyState(id, HotKeysPage::Registered);
    }
    // Reached only when the whole loop went through. After a throw the pending keys stay on the
    // page, and the next Apply goes over them again.
    page.ClearPendingHotKeys();
}

void ApplyMousePage(MouseConfig& mouse, MouseHook& mouseHook, MousePage& page) {
    // The box asks for the opposite of the setting, hence the negation. The hook works from its
    // own copies, updated below.
    mouse.IsMouseEnabled = !page.DontUseMouseBox().GetValue();
    mouse.Modifiers = page.HotKeysGroup().GetShownModifiers();
    mouse.UseMouseButtons = page.KeysGroup().MouseButtonsBox().GetValue();
    mouseHook.IsMouseEnabled = mouse.IsMouseEnabled;
    mouseHook.Modifiers = mouse.Modifiers;
    mouseHook.UseMouseButtons = mouse.UseMouseButtons;
}

// Names the file, so the user knows where to look.
wxString SaveFailureMessage(const std::filesystem::path& path) {
    wxString where;
    try {
        where = wxString(WideFromPath(path));
    } catch (...) {
        where = wxString::FromUTF8Unchecked(path.string());  // not valid text: the bytes as they are
    }
    // xgettext:c-format
    return wxString::Format(wxGetTranslation("Can't save settings to \"%s\"."), where);
}

}  // namespace

bool ApplyOptionsCommand::operator()() const {
    Config& settings = targets.settings;
    // A full copy, taken before any page is applied, since `settings` refers to the live
    // configuration. Comparing the two afterwards spares the file a write when OK is pressed with
    // nothing changed.
    const Config snapshot = settings;
    bool applied = true;
    try {
        // A throw from one page skips the pages after it: if the autorun entry can't be changed,
        // neither the hot keys nor the mouse settings are applied.
        ApplyGeneralPage(targets, optionsDialog.General());
        ApplyHotKeysPage(targets.hotKeys, settings.hotKeys, optionsDialog.HotKeys());
        ApplyMousePage(settings.mouse, targets.mouseHook, optionsDialog.Mouse());
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't apply all settings."), Core::GetDetails(error));
        applied = false;
    }
    // What was applied before a failure is kept, so it is saved too.
    if (!(settings == snapshot)) {
        try {
            targets.host.SaveSettings();
        } catch (const ConfigFile::SaveError& error) {
            ReportError(SaveFailureMessage(error.path), Core::GetDetails(error));
            applied = false;
        }
    }
    return applied;
}

void EditHotKeyCommand::operator()() const {
    const int row = hotKeysPage.GetSelectedRow();
    if (row < 0 || row >= static_cast<int>(HotKeyCount)) return;  // nothing selected: nothing to edit
    // The page's rows stand in the order of HotKeyIds, so a row number converts straight to an id.
    const auto id = static_cast<HotKeyIds>(row);
    try {
        EditHotKeyDialog dialog(&hotKeysPage, hotKeysPage.GetCommandName(id), hotKeysPage.GetKeySequence(id));
        if (dialog.ShowModal() != wxID_OK) return;
        // Caught apart from the outer handler, so that the user learns whether the dialog could
        // not be made or the captured key could not be set.
        try {
            hotKeysPage.SetHotKey(id, dialog.GetHotKey());
            hotKeysPage.SetHotKeyState(id, HotKeysPage::Modified);
        } catch (const HotKeysPage::SetHotKeyError& error) {
            ReportError(wxGetTranslation("Can't set new hot key."), Core::GetDetails(error));
        }
    } catch (const EditHotKeyDialog::CreateError& error) {
        ReportError(wxGetTranslation("Can't create dialog to edit hot key."), Core::GetDetails(error));
    }
}

void RestoreDefaultHotKeysCommand::operator()() const {
    try {
        const auto& defaults = GetDefaultHotKeys();
        // Drops keys captured earlier in this dialog, which would otherwise still be applied for
        // rows whose default is already in force.
        hotKeysPage.ClearPendingHotKeys();
        for (std::size_t index = 0; index < HotKeyCount; ++index) {
            const auto id = static_cast<HotKeyIds>(index);
            const KeySequence& wanted = defaults[index];
            // The default is already in force for this row, so no second HotKey is made for the
            // same combination and nothing is left to apply.
            if (const auto current = hotKeys.GetHotKey(id); current && current->GetKeySequence() == wanted) {
                hotKeysPage.SetHotKey(id, wanted);
                hotKeysPage.SetHotKeyState(id, HotKeysPage::Registered);
                continue;
            }
            // Each row has its own try block, so one default that can't be had doesn't keep the
            // remaining rows from being restored.
            std::shared_ptr<HotKey> hotKey;
            try {
                hotKey = std::make_shared<HotKey>(wanted);
            } catch (...) {
                // Another program holds it: the row shows the default as not registered.
            }
            if (hotKey) {
                hotKeysPage.SetHotKey(id, hotKey);
                hotKeysPage.SetHotKeyState(id, HotKeysPage::Modified);
            } else {
                // Only the key sequence is handed over, for display: there is no HotKey object
                // that could be assigned later.
                hotKeysPage.SetHotKey(id, wanted);
                hotKeysPage.SetHotKeyState(id, HotKeysPage::NotRegistered);
            }
        }
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't restore default hot keys."), Core::GetDetails(error));
    }
}

void FillOptionsDialog(const OptionsTargets& targets, OptionsDialog& dialog) {
    FillOptionsDialog(dialog, targets.settings, targets.hotKeys);
    // The callback captures the application's command, which outlives the dialog, rather than the
    // `targets` parameter.
    ShowOnscreenDisplayCommand& preview = targets.showOnscreenDisplay;
    dialog.General().ConnectTransparencyChanged([&preview](int percent) { preview(static_cast<std::uint8_t>(percent)); });
}
