// Shows the options dialog on each of its pages and the hot-key edit dialog,
// filled as the show-options command fills them, and saves a screenshot of
// each, so their look can be judged:
//
//   sonari-options-demo OUTPUT_FOLDER [CATALOGUE.mo]
//
// With a catalogue the dialogs are built in its language. The screenshots
// are taken with ImageMagick's import from the root window.
#include "input/HotKey.h"
#include "ui/options/EditHotKeyDialog.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/ModifiersGroup.h"
#include "ui/options/MouseHotKeysGroup.h"
#include "ui/options/MousePage.h"
#include "ui/options/OptionsDialog.h"

#include "tools/demos/ScreenshotSupport.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>

namespace {

// What the show-options command puts into the pages for the default settings,
// with one hot key another program holds and one edited but not applied.
void Fill(OptionsDialog& dialog) {
    GeneralPage& general = dialog.General();
    general.AppendLanguage(56, "English");
    general.AppendLanguage(87, "German");
    general.SelectLanguage(56);
    for (wxCheckBox* box : {&general.AutorunBox(), &general.DisplayTrayIconBox(), &general.ShowPercentageBox(),
                            &general.PlaySoundBox(), &general.ShowOnscreenDisplayBox()}) {
        box->SetValue(true);
    }
    general.ApplyEnablingRules();
    general.TransparencySlider().SetValue(40);
    general.VolumeChangeStepControl().SetValue(4);

    HotKeysPage& hotKeys = dialog.HotKeys();
    for (std::size_t row = 0; row < HotKeyCount; ++row) {
        const auto id = static_cast<HotKeyIds>(row);
        hotKeys.SetHotKey(id, GetDefaultHotKeys()[row]);
        hotKeys.SetHotKeyState(id, id == ShowOptions ? HotKeysPage::NotRegistered : HotKeysPage::Registered);
    }
    hotKeys.SetHotKey(MuteSound, KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Shift), VirtualKey('M')));
    hotKeys.SetHotKeyState(MuteSound, HotKeysPage::Modified);
}

void FillMouse(MousePage& page, bool enabled, Modifiers modifiers) {
    page.DontUseMouseBox().SetValue(!enabled);
    page.KeysGroup().SetModifiers(modifiers);
    page.HotKeysGroup().SetShownModifiers(modifiers);
    page.HotKeysGroup().ShowModifiers(modifiers);
    page.KeysGroup().MouseButtonsBox().SetValue(true);
    page.ApplyRules();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [CATALOGUE.mo]\n", argv[0]);
        return 2;
    }
    const wxString folder = wxString::FromUTF8(argv[1]);
    wxApp::SetInstance(new wxApp());
    int toolkitArgc = 1;  // the toolkit would take our arguments for its own options
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit()) return 2;
    if (argc > 2) UseCatalogue(wxString::FromUTF8(argv[2]));

    bool ok = true;
    try {
        {
            OptionsDialog dialog;
            Fill(dialog);
            FillMouse(dialog.Mouse(), true, Modifiers(Modifiers::Ctrl | Modifiers::Alt));
            const char* names[] = {"options-general", "options-hot-keys", "options-mouse"};
            for (int page = 0; page < 3; ++page) {
                dialog.Notebook().SetSelection(page);
                ok &= Capture(dialog, folder + "/" + names[page] + ".png");
            }
            FillMouse(dialog.Mouse(), true, Modifiers(Modifiers::Ctrl));
            ok &= Capture(dialog, folder + "/options-mouse-one-key.png");
            FillMouse(dialog.Mouse(), false, Modifiers(Modifiers::Ctrl | Modifiers::Alt));
            ok &= Capture(dialog, folder + "/options-mouse-not-used.png");
            dialog.Hide();
        }
        {
            const KeySequence current(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(0x60));
            const HotKey held(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('J')));
            EditHotKeyDialog edit(nullptr, GetTranslatedHotKeyDescription(MuteSound), current);
            ok &= Capture(edit, folder + "/edit-hot-key.png");
            wxUIActionSimulator().Char('J', wxMOD_CONTROL | wxMOD_ALT);
            ok &= Capture(edit, folder + "/edit-hot-key-used.png");
            wxUIActionSimulator().Char('K', wxMOD_CONTROL | wxMOD_ALT);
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
