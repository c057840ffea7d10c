// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the options dialog on each of its pages and the hot-key edit dialog,
// filled by the code the show-options command uses, and saves a screenshot of
// each, so their look can be judged:
//
//   sonari-options-demo OUTPUT_FOLDER [CATALOGUE.mo]
//
// With a catalogue the dialogs are built in its language. The screenshots
// are taken with ImageMagick's import from the root window.
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "settings/Config.h"
#include "settings/LanguageList.h"
#include "ui/options/EditHotKeyDialog.h"
#include "ui/options/FillOptionsDialog.h"
#include "ui/options/HotKeyEdit.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/OptionsDialog.h"

#include "tools/demos/ScreenshotSupport.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The default settings, every hot key registered but the show-options one
// (as when another program holds it), the languages of the build's catalogues.
void Fill(OptionsDialog& dialog, HotKeyList& hotKeys) {
    Config settings;
    settings.general.LanguageId = GetBuiltInLanguage().id;
    settings.general.LanguagesPath = wxString::FromUTF8(SONARI_LANGUAGES_DIR).ToStdWstring();
    for (std::size_t index = 0; index < HotKeyCount; ++index) {
        const auto id = static_cast<HotKeyIds>(index);
        if (id != ShowOptions) hotKeys.Assign(id, settings.hotKeys[id]);
    }
    FillOptionsDialog(dialog, settings, hotKeys);
}

MouseConfig Mouse(bool enabled, Modifiers modifiers) {
    MouseConfig mouse;
    mouse.IsMouseEnabled = enabled;
    mouse.Modifiers = modifiers;
    return mouse;
}

}  // namespace

int main(int argc, char** argv) {
    const wxString folder = StartScreenshotDemo(argc, argv);
    if (folder.empty()) return 2;

    bool ok = true;
    try {
        {
            HotKeyList hotKeys;
            OptionsDialog dialog;
            Fill(dialog, hotKeys);
            // One hot key edited but not applied yet.
            dialog.HotKeys().SetHotKey(MuteSound, KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Shift), VirtualKey('M')));
            dialog.HotKeys().SetHotKeyState(MuteSound, HotKeysPage::Modified);
            const char* names[] = {"options-general", "options-hot-keys", "options-mouse"};
            for (int page = 0; page < 3; ++page) {
                dialog.Notebook().SetSelection(page);
                ok &= Capture(dialog, folder + "/" + names[page] + ".png");
            }
            FillMousePage(dialog.Mouse(), Mouse(true, Modifiers(Modifiers::Ctrl)));
            ok &= Capture(dialog, folder + "/options-mouse-one-key.png");
            FillMousePage(dialog.Mouse(), Mouse(false, Modifiers(Modifiers::Ctrl | Modifiers::Alt)));
            ok &= Capture(dialog, folder + "/options-mouse-not-used.png");
            dialog.Hide();
        }
        {
            const KeySequence current(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(0x60));
            const HotKey held(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('J')));
            EditHotKeyDialog edit(nullptr, GetTranslatedHotKeyDescription(MuteSound), current);
            ok &= Capture(edit, folder + "/edit-hot-key.png");
            // Capture hides the dialog afterwards; the keys go to it shown.
            const auto press = [&](char key) {
                edit.Show();
                edit.Raise();
                edit.Edit().SetFocus();
                Settle(500);
                wxUIActionSimulator().Char(key, wxMOD_CONTROL | wxMOD_ALT);
            };
            press('J');
            ok &= Capture(edit, folder + "/edit-hot-key-used.png");
            press('K');
            ok &= Capture(edit, folder + "/edit-hot-key-free.png");
            edit.Hide();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        ok = false;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
