// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/demos/ScreenshotSupport.h"

#include "app/LayoutDirection.h"
#include "settings/InterfaceLanguage.h"
#include "settings/Wx28Languages.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Lays windows out as the program's application object does, so that a
// right-to-left catalogue mirrors them the same way.
class DemoApp : public wxApp {
public:
    wxLayoutDirection GetLayoutDirection() const override { return DefaultLayoutDirection(*this); }
};

}  // namespace

wxMsgCatalog* CatalogueFile::LoadCatalog(const wxString& domain, const wxString&) {
    return wxMsgCatalog::CreateFromFile(path_, domain);
}

void UseCatalogue(const wxString& path) {
    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->SetLoader(new CatalogueFile(path));
    translations->SetLanguage("de");
    translations->AddCatalog("sonari", wxLANGUAGE_ENGLISH_US);
    // Mirrored as the program mirrors an interface in a right-to-left
    // language, known by the catalogue's name as the program knows it.
    const Wx28Language* language = FindWx28LanguageByName(wxFileName(path).GetName().utf8_string());
    FollowInterfaceDirection(language && IsRightToLeftLanguage(language->canonicalName));
}

wxString StartScreenshotDemo(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [CATALOGUE.mo]\n", argv[0]);
        return {};
    }
    wxApp::SetInstance(new DemoApp());
    int toolkitArgc = 1;  // the toolkit would take our arguments for its own options
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->CallOnInit()) return {};
    if (argc > 2) UseCatalogue(wxString::FromUTF8(argv[2]));
    return wxString::FromUTF8(argv[1]);
}

void Settle(int milliseconds) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int waited = 0; waited < milliseconds; waited += 10) {
        wxTheApp->ProcessPendingEvents();
        while (loop.Pending()) loop.Dispatch();
        wxMilliSleep(10);
    }
}

namespace {

bool Import(const wxString& arguments, const wxString& file) {
    const bool saved = std::system(("import -window root " + arguments + " '" + file + "'").utf8_str()) == 0;
    std::printf("%s %s\n", saved ? "saved" : "FAILED", static_cast<const char*>(file.utf8_str()));
    return saved;
}

}  // namespace

bool CaptureScreen(const wxString& file) { return Import("", file); }

bool Capture(wxTopLevelWindow& window, const wxString& file) {
    window.Show();
    window.Raise();
    Settle(800);
    // The toolkit places windows in logical pixels; the screen has GDK_SCALE
    // physical ones for each.
    const double scale = window.GetContentScaleFactor();
    const wxRect logical = window.GetScreenRect();
    const wxRect rect(wxPoint(logical.x * scale, logical.y * scale), wxSize(logical.width * scale, logical.height * scale));
    const bool saved =
        Import(wxString::Format("-crop %dx%d+%d+%d +repage", rect.width, rect.height, rect.x, rect.y), file);
    window.Hide();
    Settle(100);
    return saved;
}
