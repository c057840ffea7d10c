// SPDX-License-Identifier: GPL-3.0-or-later
// Shows each dialog of ui/dialogs in turn and saves a screenshot of it, so
// their look can be judged:
//
//   sonari-dialogs-demo OUTPUT_FOLDER [CATALOGUE.mo]
//
// With a catalogue the dialogs are built in its language. The screenshots
// are taken with ImageMagick's import from the root window.
#include "ui/ImageLoader.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"

#include "tools/demos/ScreenshotSupport.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

int main(int argc, char** argv) {
    const wxString folder = StartScreenshotDemo(argc, argv);
    if (folder.empty()) return 2;

    bool ok = true;
    try {
        const HelpRows rows = MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt));
        {
            HelpDialog help(rows);
            ok &= Capture(help, folder + "/help-how-to-use.png");
            help.GetHtmlView()->OnLinkClicked(wxHtmlLinkInfo(HotKeysPageName));
            ok &= Capture(help, folder + "/help-hot-key-list.png");
        }
        {
            AboutDialog about(wxBitmap(ImageLoader::Load(":/Logo")), "Sonari", MakeVersionText(1, 7, 1),
                              AboutNoticeLine, AboutAddressLine);
            ok &= Capture(about, folder + "/about.png");
        }
        const std::pair<const char*, std::vector<wxString>> warnings[] = {
            {"warning-none", {}},
            {"warning-one", {GetTranslatedHotKeyDescription(MuteSound)}},
            {"warning-three",
             {GetTranslatedHotKeyDescription(IncVolume), GetTranslatedHotKeyDescription(MuteSound),
              GetTranslatedHotKeyDescription(Exit)}},
        };
        for (const auto& [name, names] : warnings) {
            NonregisteredHotKeysDialog warning(names);
            ok &= Capture(warning, folder + "/" + name + ".png");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        ok = false;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
