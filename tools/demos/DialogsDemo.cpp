// SPDX-License-Identifier: GPL-3.0-or-later
// Shows each dialog of ui/dialogs, the error dialog and the quit question in
// turn and saves a screenshot of each, so their look can be judged:
//
//   sonari-dialogs-demo OUTPUT_FOLDER [CATALOGUE.mo]
//
// With a catalogue the dialogs are built in its language. The screenshots
// are taken with ImageMagick's import from the root window.
#include "ui/ErrorDialog.h"
#include "ui/ImageLoader.h"
#include "ui/ModalWindows.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"
#include "ui/dialogs/QuitQuestion.h"

#include "tools/demos/ScreenshotSupport.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/html/htmlwin.h>
#include <wx/init.h>
#include <wx/timer.h>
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
                              wxGetTranslation(AboutNoticeLine), wxGetTranslation(AboutAddressLine));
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
        {
            ErrorDialog error(wxGetTranslation("Can't set volume level.").utf8_string().c_str(),
                              "VolumeControl::SetLevelError\n  cause: PulseVolumeBackend::SetLevelError\n"
                              "    cause: Connection refused");
            ok &= Capture(error, folder + "/error.png");
            error.ToggleDetails();
            ok &= Capture(error, folder + "/error-details.png");
        }
        {
            // The quit question is the platform's own message box, run modally:
            // a timer inside its loop takes the screen and then closes it.
            wxTimer shot;
            shot.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                ok &= CaptureScreen(folder + "/quit-question.png");
                CloseNativeModalWindows();
            });
            shot.StartOnce(1000);
            AskToQuit();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failed: %s\n", error.what());
        ok = false;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return ok ? 0 : 1;
}
