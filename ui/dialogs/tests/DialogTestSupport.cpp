/*
 * Drives wxWidgets dialogs from tests with simulated pointer input and reads the outcome back from
 * the screen. RunModal blocks in ShowModal while a timer waits for the dialog to appear, then runs
 * the test's action inside that modal loop. Click works both there and outside, because Settle
 * takes events from the active loop and makes one of its own when there is none. UseCatalogue
 * replaces the translations of the whole process, so its effect lasts until the next call.
 */
#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/translation.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>
#include <string>

namespace DialogTest {

void Settle(int rounds) {
    // Outside a modal run there is no loop to take the events from.
    std::unique_ptr<wxEventLoop> own;
    // Declared after `own` so that it is destroyed first: the previously active loop is put back
    // before the temporary one is deleted.
    std::unique_ptr<wxEventLoopActivator> active;
    if (!wxEventLoopBase::GetActive()) {
        own = std::make_unique<wxEventLoop>();
        active = std::make_unique<wxEventLoopActivator>(own.get());
    }
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        while (loop->Pending()) loop->Dispatch();
        // Gives the display time to answer with new events before the next round; the default 20
        // rounds take at least 100 ms.
        wxMilliSleep(5);
    }
}

int RunModal(wxDialog& dialog, const std::function<void()>& act) {
    wxTimer timer;
    int ticks = 0;
    bool acted = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        // At 20 ms a tick, the sixth tick is the earliest that can act, about 120 ms after the
        // start.
        if (!acted && dialog.IsModal() && dialog.IsShownOnScreen() && ticks > 5) {
            acted = true;
            // Stopped before `act` runs, since `act` may dispatch events itself, as Click does
            // through Settle, and the timer would then fire again in the middle of it.
            timer.Stop();
            act();
        } else if (ticks > 400) {
            // Reached at tick 401, after about 8 seconds. Ending the modal run lets ShowModal
            // return, so the test fails instead of hanging.
            timer.Stop();
            ADD_FAILURE() << "the dialog never showed";
            if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
        }
    });
    timer.Start(20);
    return dialog.ShowModal();
}

void Click(wxWindow& window) {
    wxUIActionSimulator simulator;
    simulator.MouseMove(window.GetScreenRect().GetPosition() + window.GetSize() / 2);
    Settle(5);
    simulator.MouseClick();
    Settle(5);
}

wxButton* FindButton(wxWindow& parent, const wxString& label) {
    for (wxWindow* child : parent.GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        // A button labelled "&Close" is found as "Close". Only direct children are looked at, not
        // buttons inside nested panels.
        if (button && wxStripMenuCodes(button->GetLabel()) == label) return button;
    }
    return nullptr;
}

wxColour ScreenPixel(const wxPoint& screen) {
    const wxString command =
        wxString::Format("import -window root -crop 1x1+%d+%d -depth 8 txt:- 2>/dev/null", screen.x, screen.y);
    FILE* pipe = popen(command.utf8_str(), "r");
    if (!pipe) return wxColour();
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    // "0,0: (224,234,255)  #E0EAFF  srgb(224,234,255)"
    const std::size_t hash = output.find('#', output.find('\n'));
    // The search starts at the first line break because the header line also begins with '#'. The
    // '#' and its six digits must fit: from "#E0EAFF" the digits "E0EAFF" are taken.
    if (hash == std::string::npos || hash + 7 > output.size()) return wxColour();
    return wxColour(wxString("#") + output.substr(hash + 1, 6));
}

namespace {

// Finds catalogues as plain files in the test's data folder.
class FileLoader : public wxTranslationsLoader {
public:
    explicit FileLoader(wxString name) : name_(std::move(name)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        // The language asked for plays no part: `name_` alone picks the file.
        return wxMsgCatalog::CreateFromFile(wxString(SONARI_TEST_CATALOGUES) + "/" + name_ + ".mo", domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "de"); }

private:
    wxString name_;
};

}  // namespace

void UseCatalogue(const wxString& name) {
    if (name.empty()) {
        wxTranslations::Set(nullptr);
        return;
    }
    auto* translations = new wxTranslations;
    // The translations object now belongs to wxWidgets, which deletes it at the next Set; the
    // loader below passes to the translations object in the same way.
    wxTranslations::Set(translations);
    translations->SetLoader(new FileLoader(name));
    translations->SetLanguage("de");
    ASSERT_TRUE(translations->AddCatalog("test", wxLANGUAGE_ENGLISH_US)) << name;
}

}  // namespace DialogTest
