// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the tray icon and the on-screen display at a given level so their
// look can be judged, then runs a command (a screenshot) and quits.
//
//   sonari-presentation-demo LEVEL [muted] -- COMMAND...
#include "ui/Icon.h"
#include "ui/OnscreenDisplay.h"
#include "ui/SystemTrayIcon.h"
#include "ui/TrayIconList.h"

#include <glib.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void RunLoopFor(long ms) {
    wxStopWatch watch;
    while (watch.Time() < ms) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0) ++separator;
    if (argc < 2 || separator >= argc - 1) {
        std::fprintf(stderr, "usage: %s LEVEL [muted] -- COMMAND...\n", argv[0]);
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const bool muted = separator > 2 && std::strcmp(argv[2], "muted") == 0;
    std::string command;
    for (int i = separator + 1; i < argc; ++i) command += std::string(i > separator + 1 ? " " : "") + "'" + argv[i] + "'";

    int wxArgc = 1;
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(wxArgc, argv) || !wxTheApp->CallOnInit()) return 2;
    int status = 0;
    {
        TrayIconList icons(true);
        SystemTrayIcon tray(muted ? icons.GetMutedIcon() : icons.GetIcon(static_cast<unsigned>(level)), "Sonari", true);
        auto* display = new OnscreenDisplay(muted, level);
        display->SetTransparency(40);
        display->Show();
        RunLoopFor(700);  // the tray embeds the icon, the display paints; well within the hold
        status = std::system(command.c_str());
        display->Destroy();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status == 0 ? 0 : 1;
}
