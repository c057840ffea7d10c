#include "app/OptionsCommands.h"

#include "app/Application.h"
#include "app/Commands.h"
#include "audio/VolumeControl.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "input/MouseHook.h"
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

void ApplyGeneralPage(Application& app, GeneralPage& page) {
    GeneralConfig& general = app.settings.general;
    if (page.AutorunBox().GetValue() != general.AutorunAtStartup) {
        if (page.AutorunBox().GetValue()) {
            app.EnableAutorun();
        } else {
            app.DisableAutorun();
        }
        general.AutorunAtStartup = page.AutorunBox().GetValue();
    }
    if (page.DisplayTrayIconBox().GetValue() != general.DisplayTrayIcon) {
        if (page.DisplayTrayIconBox().GetValue()) {
            app.trayIcon->Show();
        } else {
            app.trayIcon->Hide();
        }
        general.DisplayTrayIcon = page.DisplayTrayIconBox().GetValue();
    }
    if (page.ShowPercentageBox().GetValue() != general.ShowPercentageInTrayIcon) {
        app.trayIcons->SetShowPercentage(page.ShowPercentageBox().GetValue());
        general.ShowPercentageInTrayIcon = page.ShowPercentageBox().GetValue();
        if (!app.volumeControl->IsMuted()) app.trayIcon->SetIcon(app.trayIcons->GetIcon(app.volumeControl->GetLevel()));
    }
    if (const int language = page.GetSelectedLanguageId(); language >= 0 && language != general.LanguageId) {
        general.LanguageId = language;
        app.SetLanguage(language);
    }
    general.OnScreenTransparency = static_cast<std::uint8_t>(page.TransparencySlider().GetValue());
    general.PlaySound = page.PlaySoundBox().GetValue();
    general.ShowOnScreenDisplay = page.ShowOnscreenDisplayBox().GetValue();
    general.VolumeChangeStep = page.VolumeChangeStepControl().GetValue();
    app.onscreenDisplay->SetTransparency(general.OnScreenTransparency);

    Commands& commands = *app.commands;
    commands.showOnscreenDisplay.enabled = general.ShowOnScreenDisplay;
    commands.testVolume.enabled = general.PlaySound;
    commands.incVolume.step = general.VolumeChangeStep;
    commands.decVolume.step = general.VolumeChangeStep;
}

void ApplyHotKeysPage(Application& app, HotKeysPage& page) {
    for (const auto& [id, hotKey] : page.GetPendingHotKeys()) {
        app.hotKeys->Assign(id, hotKey);
        app.settings.hotKeys[id] = hotKey->GetKeySequence();
        page.SetHotKeyState(id, HotKeysPage::Registered);
    }
    page.ClearPendingHotKeys();
}

void ApplyMousePage(Application& app, MousePage& page) {
    MouseConfig& mouse = app.settings.mouse;
    mouse.IsMouseEnabled = !page.DontUseMouseBox().GetValue();
    mouse.Modifiers = page.HotKeysGroup().GetShownModifiers();
    mouse.UseMouseButtons = page.KeysGroup().MouseButtonsBox().GetValue();
    app.mouseHook->IsMouseEnabled = mouse.IsMouseEnabled;
    app.mouseHook->Modifiers = mouse.Modifiers;
    app.mouseHook->UseMouseButtons = mouse.UseMouseButtons;
}

}  // namespace

bool ApplyOptionsCommand::operator()() const {
    const Config snapshot = application.settings;
    bool applied = true;
    try {
        ApplyGeneralPage(application, optionsDialog.General());
        ApplyHotKeysPage(application, optionsDialog.HotKeys());
        ApplyMousePage(application, optionsDialog.Mouse());
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't apply all settings."), Core::GetDetails(error));
        applied = false;
    }
    // What was applied before a failure is kept, so it is saved too.
    if (!(application.settings == snapshot)) application.configFile.Save(application.settings);
    return applied;
}

void EditHotKeyCommand::operator()() const {
    const int row = hotKeysPage.GetSelectedRow();
    if (row < 0 || row >= static_cast<int>(HotKeyCount)) return;  // nothing selected: nothing to edit
    const auto id = static_cast<HotKeyIds>(row);
    try {
        EditHotKeyDialog dialog(&hotKeysPage, hotKeysPage.GetCommandName(id), hotKeysPage.GetKeySequence(id));
        if (dialog.ShowModal() != wxID_OK) return;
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
        hotKeysPage.ClearPendingHotKeys();
        for (std::size_t index = 0; index < HotKeyCount; ++index) {
            const auto id = static_cast<HotKeyIds>(index);
            const KeySequence& wanted = defaults[index];
            if (const auto current = application.hotKeys->GetHotKey(id); current && current->GetKeySequence() == wanted) {
                hotKeysPage.SetHotKey(id, wanted);
                hotKeysPage.SetHotKeyState(id, HotKeysPage::Registered);
                continue;
            }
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
                hotKeysPage.SetHotKey(id, wanted);
                hotKeysPage.SetHotKeyState(id, HotKeysPage::NotRegistered);
            }
        }
    } catch (const Core::Error& error) {
        ReportError(wxGetTranslation("Can't restore default hot keys."), Core::GetDetails(error));
    }
}

void FillOptionsDialog(Application& application, OptionsDialog& dialog) {
    FillOptionsDialog(dialog, application.settings, *application.hotKeys);
    ShowOnscreenDisplayCommand& preview = application.commands->showOnscreenDisplay;
    dialog.General().ConnectTransparencyChanged([&preview](int percent) { preview(static_cast<std::uint8_t>(percent)); });
}
