// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/FillOptionsDialog.h"

#include "input/DesktopShortcuts.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "settings/Config.h"
#include "settings/LanguageList.h"
#include "settings/NativeLanguageNames.h"
#include "settings/PathText.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/ModifiersGroup.h"
#include "ui/options/MouseHotKeysGroup.h"
#include "ui/options/MousePage.h"
#include "ui/options/OptionsDialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

namespace {

// Copies the settings into the three pages of the options dialog, one filler for each, with
// FillOptionsDialog calling them in turn. The hot keys page also draws on the hot keys in force,
// to tell a registered key from one that is only configured. One rule picks the language for both
// the general page and GetShownLanguageId: the configured id if the list has it, otherwise the
// built-in language.
int ShownLanguageId(const GeneralConfig& general, const LanguageList& languages) {
    return ContainsLanguage(languages, general.LanguageId) ? general.LanguageId : GetBuiltInLanguage().id;
}

}  // namespace

int GetShownLanguageId(const GeneralConfig& general) noexcept {
    try {
        return ShownLanguageId(general, GetAvailableLanguages(PathFromWide(general.LanguagesPath)));
    } catch (...) {
        // If the list cannot be read, the configured id is returned unchecked.
        return general.LanguageId;
    }
}

void FillGeneralPage(GeneralPage& page, const GeneralConfig& general) {
    const LanguageList languages = GetAvailableLanguages(PathFromWide(general.LanguagesPath));
    for (const LanguageEntry& language : languages)
        page.AppendLanguage(language.id, GetNativeLanguageName(language.id, language.name));
    // Decided from the same list that was just appended, so a configured id is selected only if
    // the page offers it.
    page.SelectLanguage(ShownLanguageId(general, languages));

    page.AutorunBox().SetValue(general.AutorunAtStartup);
    page.DisplayTrayIconBox().SetValue(general.DisplayTrayIcon);
    page.ShowPercentageBox().SetValue(general.ShowPercentageInTrayIcon);
    page.PlaySoundBox().SetValue(general.PlaySound);
    page.ShowOnscreenDisplayBox().SetValue(general.ShowOnScreenDisplay);
    // SetValue on a wxCheckBox sends no event, so rules that depend on the boxes have to be
    // applied by hand once they are set.
    page.ApplyEnablingRules();
    page.TransparencySlider().SetValue(general.OnScreenTransparency);
    page.VolumeChangeStepControl().SetValue(general.VolumeChangeStep);
}

void FillHotKeysPage(HotKeysPage& page, const HotKeysConfig& configured, const HotKeyList& inForce) {
    for (std::size_t index = 0; index < HotKeyCount; ++index) {
        const auto id = static_cast<HotKeyIds>(index);
        // A hot key in force is shown with its own keys, even where the configured ones differ;
        // the configured keys fill in only when none is registered.
        if (const auto hotKey = inForce.GetHotKey(id)) {
            page.SetHotKey(id, hotKey->GetKeySequence());
            page.SetHotKeyState(id, HotKeysPage::Registered);
        } else {
            page.SetHotKey(id, configured[id]);
            page.SetHotKeyState(id, HotKeysPage::NotRegistered);
        }
    }
    if (DesktopShortcuts::AnyInUse())
        page.ShowDesktopKeys(DesktopKeyTexts(DesktopShortcuts::BoundTriggers(), configured.keys));
}

void FillMousePage(MousePage& page, const MouseConfig& mouse) {
    // The box is worded the other way round: an enabled mouse leaves it unticked.
    page.DontUseMouseBox().SetValue(!mouse.IsMouseEnabled);
    page.KeysGroup().SetModifiers(mouse.Modifiers);
    // The group is rebuilt only if its modifiers differ from the configured ones.
    if (!(mouse.Modifiers == page.HotKeysGroup().GetShownModifiers())) {
        page.HotKeysGroup().SetShownModifiers(mouse.Modifiers);
        page.HotKeysGroup().ShowModifiers(mouse.Modifiers);
    }
    page.KeysGroup().MouseButtonsBox().SetValue(mouse.UseMouseButtons);
    // Last, when the values above are all in place.
    page.ApplyRules();
}

void FillOptionsDialog(OptionsDialog& dialog, const Config& settings, const HotKeyList& hotKeys) {
    FillGeneralPage(dialog.General(), settings.general);
    FillHotKeysPage(dialog.HotKeys(), settings.hotKeys, hotKeys);
    FillMousePage(dialog.Mouse(), settings.mouse);
    // The filled pages may need more room than the empty ones it was fitted to.
    dialog.GetSizer()->SetSizeHints(&dialog);
}
