#pragma once

// Drives real windows in tests: input goes through the X server (XTest) and
// the toolkit's own event loop delivers it.

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>
#include <functional>
#include <thread>

namespace GuiDriver {

// Lets the toolkit handle what is pending for about `ms` milliseconds.
inline void Pump(int ms = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
}

inline bool WaitFor(const std::function<bool()>& condition, int ms = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Pump(10);
    }
    return true;
}

// Shows a top-level window and waits until it is on the screen and has settled.
inline bool ShowAndWait(wxWindow& window) {
    window.Show();
    window.Raise();
    const bool shown = WaitFor([&] { return window.IsShownOnScreen(); });
    Pump(300);
    return shown;
}

// Clicks at `offset` from the window's top-left corner (default: its middle).
inline void Click(wxWindow& window, wxPoint offset = wxDefaultPosition) {
    const wxRect rect = window.GetScreenRect();
    if (offset == wxDefaultPosition) offset = wxPoint(rect.width / 2, rect.height / 2);
    wxUIActionSimulator simulator;
    simulator.MouseMove(rect.GetPosition() + offset);
    Pump(30);
    simulator.MouseClick();
    Pump(120);
}

// A check box is clicked on its box, at the left.
inline void ClickCheckBox(wxWindow& box) { Click(box, wxPoint(8, box.GetSize().y / 2)); }

inline void PressKey(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator simulator;
    simulator.Char(key, modifiers);
    Pump(80);
}

// Runs `steps` inside the modal loop that `run` starts, then closes whatever
// modal dialog is still open so that `run` returns.
inline void DuringModal(const std::function<void()>& run, const std::function<void()>& steps) {
    bool done = false;
    wxTheApp->CallAfter([&] {
        steps();
        done = true;
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
                dialog->EndModal(wxID_CANCEL);
            }
        }
    });
    run();
    (void)done;
}

}  // namespace GuiDriver
